// What the core's tests share: its matrices widened to double, two view
// records compared field by field and two matrices within float rounding,
// each printing what differs, and the names of table cases.
#ifndef TESTS_CORE_CHECK_H
#define TESTS_CORE_CHECK_H

#include <gtest/gtest.h>
#include <viewkit/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

using Matrix = std::array<double, 16>; // column-major, as GL stores it

// The values no input may let through.
const float INF = std::numeric_limits<float>::infinity();
const float NAN_F = std::numeric_limits<float>::quiet_NaN();

// Table cases are named by their first field, in the test names ctest shows.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

inline Matrix widen(const float m[16])
{
    Matrix out;
    for (int i = 0; i < 16; i++)
        out[i] = m[i];
    return out;
}

// One of the core's matrices (viewCoreModelview, viewCoreProjection), widened.
inline Matrix coreMatrix(void (*get)(const ViewCore *, float *), const ViewCore *view)
{
    float m[16];
    get(view, m);
    return widen(m);
}

// Equal values (0 and -0 alike: GL's matrix product turns glOrtho's -0 into
// 0), or the very same bits, so a NaN matches only itself.
template <typename T> bool sameValue(T a, T b) { return a == b || std::memcmp(&a, &b, sizeof a) == 0; }

inline ::testing::AssertionResult sameState(const ViewState &want, const ViewState &got)
{
    std::ostringstream diff;
    diff << std::setprecision(17);
    auto field = [&diff](const char *name, auto a, auto b) {
        if (!sameValue(a, b)) diff << "\n  " << name << ": expected " << a << ", observed " << b;
    };
    field("button", want.button, got.button);
    field("mode", want.mode, got.mode);
    field("dragging", want.dragging, got.dragging);
    field("lastX", want.lastX, got.lastX);
    field("lastY", want.lastY, got.lastY);
    field("windowWidth", want.windowWidth, got.windowWidth);
    for (int i = 0; i < 16; i++) {
        const std::string name = "projection[" + std::to_string(i) + "]";
        field(name.c_str(), want.projection[i], got.projection[i]);
    }
    field("rotX", want.rotX, got.rotX);
    field("rotY", want.rotY, got.rotY);
    field("rotZ", want.rotZ, got.rotZ);
    field("panX", want.panX, got.panX);
    field("panY", want.panY, got.panY);
    field("scale", want.scale, got.scale);
    field("panFactor", want.panFactor, got.panFactor);
    field("keyRotX", want.keyRotX, got.keyRotX);
    field("keyRotY", want.keyRotY, got.keyRotY);
    field("keyRotZ", want.keyRotZ, got.keyRotZ);
    field("left", want.left, got.left);
    field("right", want.right, got.right);
    field("bottom", want.bottom, got.bottom);
    field("top", want.top, got.top);
    field("zNear", want.zNear, got.zNear);
    field("zFar", want.zFar, got.zFar);
    if (diff.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the records differ:" << diff.str();
}

// Every entry within tolerance times the matrix's largest entry (at least 1):
// the entries are sums of products of sines, cosines and the scale, so their
// rounding follows the size of the whole matrix, not of the entry itself.
inline ::testing::AssertionResult matricesClose(const Matrix &want, const Matrix &got, double tolerance)
{
    double size = 1.0;
    for (int i = 0; i < 16; i++)
        size = std::max({size, std::fabs(want[i]), std::fabs(got[i])});
    bool close = true;
    for (int i = 0; i < 16; i++)
        if (!(std::fabs(want[i] - got[i]) <= tolerance * size)) close = false;
    if (close) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << std::setprecision(9) << "matrices differ by more than " << tolerance * size
        << " (rows; expected | observed):";
    for (int row = 0; row < 4; row++) {
        out << "\n ";
        for (int c = 0; c < 4; c++)
            out << ' ' << std::setw(16) << want[c * 4 + row];
        out << "  |";
        for (int c = 0; c < 4; c++)
            out << ' ' << std::setw(16) << got[c * 4 + row];
    }
    return ::testing::AssertionFailure() << out.str();
}

#endif
