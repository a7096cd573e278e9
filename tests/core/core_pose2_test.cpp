// The orbit's text, pose2: written and read back bit for bit (-0,
// subnormals and the float range's ends included), written again the same;
// the header's example read as it says; pose1 and pose2 each refused by the
// other's parser; the parser's error codes, leaving the output untouched.
#include <viewkit/core.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "core_check.h"

namespace
{

// 1e-40f is below FLT_MIN, so the "subnormals" case checks that values without a normal exponent
// survive the text exactly.
const float SUB = 1e-40f; // subnormal
const float MIN_NORMAL = FLT_MIN;

struct OrbitCase {
    const char *name;
    // Orbits are compared with memcmp, not ==, so a round trip must restore every bit, including
    // the sign of a zero, which == would not tell apart.
    ViewOrbit orbit; // target[3], distance, yaw, pitch, roll, up[3], scale
};

class Pose2RoundTrip : public ::testing::TestWithParam<OrbitCase>
{
};

TEST_P(Pose2RoundTrip, ReadsBackBitForBit)
{
    const ViewOrbit &o = GetParam().orbit;
    char text[512], again[512];
    // The return value is the text's length without the NUL, which the next line checks against
    // strlen.
    const int length = viewOrbitFormat(&o, text, sizeof text);
    ASSERT_GT(length, 0);
    EXPECT_EQ(static_cast<size_t>(length), strlen(text));
    EXPECT_EQ(std::string(text, 6), "pose2 ");
    ViewOrbit back;
    // Filling the output with 0x5A first means a field the parser failed to write would show up as
    // a byte mismatch.
    memset(&back, 0x5A, sizeof back);
    ASSERT_EQ(viewOrbitParse(text, &back), VIEW_POSE_OK) << text;
    EXPECT_EQ(0, memcmp(&o, &back, sizeof o)) << text;
    // Formatting the parsed orbit must give the same length and the same characters, so the text
    // depends only on the float bits.
    EXPECT_EQ(viewOrbitFormat(&back, again, sizeof again), length);
    EXPECT_STREQ(text, again);
    // It fits the size the header promises for an orbit's text.
    EXPECT_LT(length, VIEW_ORBIT_TEXT_SIZE) << text;
}

// "longest_fields" puts numbers with a sign, nine significant digits and a two-digit negative
// exponent in every field, so its text is the longest that the size check against
// VIEW_ORBIT_TEXT_SIZE meets.
const OrbitCase ORBITS[] = {
    {"plain", {{4, 1, -3}, 9.5f, 30, -20, 0, {0, 1, 0}, 1}},
    {"negative_zeros", {{-0.0f, 0, -0.0f}, 1, -0.0f, -0.0f, -0.0f, {-0.0f, 1, -0.0f}, 1}},
    {"subnormals", {{SUB, -SUB, 1e-45f}, MIN_NORMAL, SUB, -SUB, 1e-45f, {0, 0, 1}, MIN_NORMAL}},
    {"extremes", {{FLT_MAX, -FLT_MAX, FLT_MAX}, FLT_MAX, -FLT_MAX, -89.9f, FLT_MAX, {0, -1, 0}, FLT_MAX}},
    {"thirds", {{1.0f / 3, 2.0f / 3, -1.0f / 3}, 0.1f, 1.0f / 7, 1.0f / 9, -1.0f / 11, {1, 0, 0}, 1.0f / 3}},
    {"longest_fields",
     {{-1.17549435e-38f, -3.40282347e+38f, -1.17549421e-38f},
      3.40282347e+38f,
      -1.17549435e-38f,
      -1.17549435e-38f,
      -1.17549435e-38f,
      {1.17549435e-38f, -1, -0.0f},
      1.17549435e-38f}},
};
INSTANTIATE_TEST_SUITE_P(Core, Pose2RoundTrip, ::testing::ValuesIn(ORBITS), CaseName());

TEST(Pose2Text, TheHeadersExample)
{
    ViewOrbit o;
    ASSERT_EQ(viewOrbitParse("pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=20 roll=0 ux=0 uy=1 uz=0 s=1", &o),
              VIEW_POSE_OK);
    const ViewOrbit want = {{4, 1, -3}, 9.5f, 30, 20, 0, {0, 1, 0}, 1};
    EXPECT_EQ(0, memcmp(&want, &o, sizeof o));
    char text[VIEW_ORBIT_TEXT_SIZE];
    // Writing the parsed values back must give the example unchanged, e.g. d=9.5 rather than a
    // padded decimal.
    viewOrbitFormat(&o, text, sizeof text);
    EXPECT_STREQ(text, "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=20 roll=0 ux=0 uy=1 uz=0 s=1");
}

// The view's orbit through the text and back: the same camera, bit for bit.
TEST(Pose2Text, TheViewsOrbitGoesBackBitForBit)
{
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 640, 480);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    viewCoreSetPerspective(view, 45, 0.1f, 100);
    const float eye[3] = {1.1f, 2.3f, 7.7f}, target[3] = {0.3f, -0.2f, 0.1f};
    viewCoreLookAt(view, eye, target, nullptr);
    // The Shift drag is pressed and moved but never released, so the orbit is read in the middle
    // of a drag.
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 100, 100, VIEW_MOD_SHIFT);
    viewCoreMotion(view, 137, 81);
    ViewOrbit o, back;
    ASSERT_EQ(viewCoreGetOrbit(view, &o), 1);
    char text[VIEW_ORBIT_TEXT_SIZE];
    ASSERT_GT(viewOrbitFormat(&o, text, sizeof text), 0);
    float before[16], after[16];
    viewCoreModelview(view, before);
    // This further motion of the held drag changes the view after the modelview was saved, so the
    // later set has something to restore.
    viewCoreMotion(view, 300, 300);
    ASSERT_EQ(viewOrbitParse(text, &back), VIEW_POSE_OK);
    ASSERT_EQ(viewCoreSetOrbit(view, &back), 1);
    viewCoreModelview(view, after);
    EXPECT_EQ(0, memcmp(before, after, sizeof before)) << text;
    // The orbit read back after setting it must match the first one bit for bit, not only give the
    // same matrix.
    viewCoreGetOrbit(view, &back);
    EXPECT_EQ(0, memcmp(&o, &back, sizeof o)) << text;
    viewCoreDestroy(view);
}

struct ErrorCase {
    const char *name;
    const char *text;
    int code;
};

class Pose2Errors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(Pose2Errors, RefusedWithItsCodeAndTheOutputUntouched)
{
    const ErrorCase &c = GetParam();
    ViewOrbit o, untouched;
    // The output is filled with 0xA5 and copied, so the memcmp below shows that a refused text
    // leaves no field written.
    memset(&o, 0xA5, sizeof o);
    untouched = o;
    EXPECT_EQ(viewOrbitParse(c.text, &o), c.code);
    EXPECT_EQ(0, memcmp(&o, &untouched, sizeof o));
}

// An empty text is a version error, not a truncation. A hex float is a syntax error even though
// C's strtof reads one. A value past the float range, a zero scale, and a zero or negative
// distance are range errors.
const ErrorCase ERRORS[] = {
    {"null_text", nullptr, VIEW_POSE_ERROR_NULL},
    {"pose1_text", "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404",
     VIEW_POSE_ERROR_VERSION},
    {"pose3_text", "pose3 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_VERSION},
    {"empty", "", VIEW_POSE_ERROR_VERSION},
    {"misnamed", "pose2 tx=4 ty=1 tz=-3 dist=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_SYNTAX},
    {"not_a_number", "pose2 tx=4 ty=one tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_SYNTAX},
    {"hex", "pose2 tx=0x1p2 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_SYNTAX},
    {"truncated", "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20", VIEW_POSE_ERROR_TRUNCATED},
    {"text_after", "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1 x",
     VIEW_POSE_ERROR_TOO_LONG},
    {"nan", "pose2 tx=nan ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_NOT_FINITE},
    {"inf", "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=-inf pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_NOT_FINITE},
    {"past_float", "pose2 tx=4e38 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_RANGE},
    {"zero_scale", "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=0",
     VIEW_POSE_ERROR_RANGE},
    {"zero_distance", "pose2 tx=4 ty=1 tz=-3 d=0 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_RANGE},
    {"negative_distance", "pose2 tx=4 ty=1 tz=-3 d=-2 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1",
     VIEW_POSE_ERROR_RANGE},
};
INSTANTIATE_TEST_SUITE_P(Core, Pose2Errors, ::testing::ValuesIn(ERRORS), CaseName());

// VIEW_ORBIT_TEXT_SIZE characters are too many, one fewer is not (leading
// zeros are no digits too many); a number with more digits than a float
// can use is too long wherever it stands.
TEST(Pose2Text, TheLengthLimit)
{
    // The base text is 69 characters long.
    const std::string base = "pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=20 roll=0 ux=0 uy=1 uz=0 s=1";
    std::string text = base;
    // Zeros go between "s=" and its final 1, so the text is exactly VIEW_ORBIT_TEXT_SIZE
    // characters long while the scale still reads as 1.
    text.insert(text.size() - 1, std::string(VIEW_ORBIT_TEXT_SIZE - text.size(), '0')); // s=000...01
    ASSERT_EQ(text.size(), static_cast<size_t>(VIEW_ORBIT_TEXT_SIZE));
    ViewOrbit o;
    EXPECT_EQ(viewOrbitParse(text.c_str(), &o), VIEW_POSE_ERROR_TOO_LONG);
    // Removing one of those zeros makes it one character shorter, and the text is then accepted.
    text.erase(text.size() - 2, 1);
    EXPECT_EQ(viewOrbitParse(text.c_str(), &o), VIEW_POSE_OK);
    EXPECT_EQ(o.scale, 1.0f);
    std::string digits = base;
    // This puts 61 digits after d=9.5; the test expects such a number to be refused as too long.
    digits.insert(digits.find(" yaw"), std::string(60, '0') + "1"); // d=9.5000...01
    EXPECT_EQ(viewOrbitParse(digits.c_str(), &o), VIEW_POSE_ERROR_TOO_LONG);
}

// Each parser refuses the other version; pose1 writes as before.
TEST(Pose2Text, Pose1StaysAsItWas)
{
    ViewPose p;
    // The pose1 parser refuses a pose2 text with the version code, just as the pose2 parser
    // refuses pose1.
    EXPECT_EQ(viewPoseParse("pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1", &p),
              VIEW_POSE_ERROR_VERSION);
    const ViewPose pose = {30, -15, 0, 2, 0, 0, 0.25f, -0.5f, 1.0404f};
    char text[VIEW_POSE_TEXT_SIZE];
    viewPoseFormat(&pose, text, sizeof text);
    EXPECT_STREQ(text, "pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404");
}

// A field not finite is not written: -1 and the empty string.
TEST(Pose2Text, NotFiniteIsNotWritten)
{
    const float bad[] = {NAN, INFINITY, -INFINITY};
    // ViewOrbit is read as 11 floats in a row: target 3, distance, yaw, pitch, roll, up 3 and
    // scale.
    for (int field = 0; field < 11; field++)
        for (float b : bad) {
            ViewOrbit o = {{4, 1, -3}, 9.5f, 30, -20, 0, {0, 1, 0}, 1};
            reinterpret_cast<float *>(&o)[field] = b;
            // The buffer starts as "x", so the empty-string check shows that a refused format
            // writes a NUL at the start.
            char text[VIEW_ORBIT_TEXT_SIZE] = "x";
            EXPECT_EQ(viewOrbitFormat(&o, text, sizeof text), -1) << "field " << field;
            EXPECT_STREQ(text, "");
        }
    const ViewOrbit o = {{4, 1, -3}, 9.5f, 30, -20, 0, {0, 1, 0}, 1};
    char small[10];
    // Ten bytes cannot hold the orbit's text, so format refuses it.
    EXPECT_EQ(viewOrbitFormat(&o, small, sizeof small), -1);
    EXPECT_EQ(viewOrbitFormat(nullptr, small, sizeof small), -1);
    EXPECT_EQ(viewOrbitFormat(&o, nullptr, 100), -1);
}

} // namespace
