// What the 1.2 tests share: poses compared bit for bit, field by field,
// and a pose made from its nine values.
#ifndef TESTS_CORE_POSE_CHECK_H
#define TESTS_CORE_POSE_CHECK_H

#include <gtest/gtest.h>
#include <viewkit/core.h>

#include <cstring>
#include <iomanip>
#include <sstream>

inline ViewPose makePose(float rx, float ry, float rz, float kx, float ky, float kz, float px, float py, float s)
{
    ViewPose p;
    p.rotX = rx, p.rotY = ry, p.rotZ = rz;
    p.keyRotX = kx, p.keyRotY = ky, p.keyRotZ = kz;
    p.panX = px, p.panY = py, p.scale = s;
    return p;
}

// The pose of a view that has not moved.
const ViewPose REST = makePose(0, 0, 0, 0, 0, 0, 0, 0, 1);

inline const float *poseField(const ViewPose &p, int i)
{
    const float *fields[9] = {&p.rotX, &p.rotY, &p.rotZ, &p.keyRotX, &p.keyRotY, &p.keyRotZ, &p.panX, &p.panY, &p.scale};
    return fields[i];
}

inline float *poseField(ViewPose &p, int i) { return const_cast<float *>(poseField(static_cast<const ViewPose &>(p), i)); }

// Bit for bit: -0 is not 0 here, and a NaN matches only its own bits.
inline ::testing::AssertionResult samePose(const ViewPose &want, const ViewPose &got)
{
    static const char *const names[9] = {"rotX", "rotY", "rotZ", "keyRotX", "keyRotY", "keyRotZ", "panX", "panY", "scale"};
    std::ostringstream diff;
    diff << std::setprecision(9);
    for (int i = 0; i < 9; i++)
        if (std::memcmp(poseField(want, i), poseField(got, i), sizeof(float)) != 0)
            diff << "\n  " << names[i] << ": expected " << *poseField(want, i) << ", observed " << *poseField(got, i);
    if (diff.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the poses differ:" << diff.str();
}

inline ViewPose poseOf(const ViewCore *view)
{
    ViewPose p;
    std::memset(&p, 0xA5, sizeof p);
    viewCoreGetPose(view, &p);
    return p;
}

#endif
