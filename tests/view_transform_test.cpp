// The accumulated view reaches GL as pan, drag rotations, scale, key rotations.
#include <cmath>

#include "support.h"

namespace
{

using ViewTransform = Fresh;

// The size check uses ASSERT, which returns only from this helper, so the loop never indexes past
// the shorter list.
void expectCall(const GldCall &c, const char *name, std::vector<double> args)
{
    EXPECT_EQ(c.name, name);
    ASSERT_EQ(c.args.size(), args.size()) << name;
    for (size_t i = 0; i < args.size(); i++)
        EXPECT_EQ(c.args[i], args[i]) << name << " arg " << i;
}

TEST_F(ViewTransform, MouseTransformIsTranslateRotateXYZThenScale)
{
    ViewState *s = viewState();
    s->panX = 0.25f, s->panY = -0.5f, s->rotX = 10, s->rotY = 20, s->rotZ = 30, s->scale = 1.5f;
    viewApplyMouseTransform();
    const auto &c = gldCalls();
    // Exactly five calls in a fixed order: the pan translation, rotations about x, y and z, then
    // one uniform scale.
    ASSERT_EQ(c.size(), 5u);
    expectCall(c[0], "glTranslatef", {0.25, -0.5, 0});
    expectCall(c[1], "glRotatef", {10, 1, 0, 0});
    expectCall(c[2], "glRotatef", {20, 0, 1, 0});
    expectCall(c[3], "glRotatef", {30, 0, 0, 1});
    expectCall(c[4], "glScalef", {1.5, 1.5, 1.5});
}

TEST_F(ViewTransform, KeyRotationsAreXYZInThatOrder)
{
    ViewState *s = viewState();
    s->keyRotX = 4, s->keyRotY = -6, s->keyRotZ = 180;
    viewApplyKeyRotations();
    const auto &c = gldCalls();
    ASSERT_EQ(c.size(), 3u);
    expectCall(c[0], "glRotatef", {4, 1, 0, 0});
    expectCall(c[1], "glRotatef", {-6, 0, 1, 0});
    expectCall(c[2], "glRotatef", {180, 0, 0, 1});
}

// T(1,2,0) Rx(90) S(2) Rx(0) Ry(90): the key rotation acts inside the scale.
// (1,0,0) -Ry(90)-> (0,0,-1) -S-> (0,0,-2) -Rx(90)-> (0,2,0) -T-> (1,4,0).
TEST_F(ViewTransform, ComposedTransformMovesAPointWhereTheRotationsPutIt)
{
    ViewState *s = viewState();
    // Only rotX, scale and keyRotY are given values; the other fields keep their fresh identity
    // values.
    s->panX = 1, s->panY = 2, s->rotX = 90, s->scale = 2, s->keyRotY = 90;
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    const GldMatrix m = gldModelview();
    const double p[3] = {1, 0, 0};
    // GL matrices are column-major, so for p = (1, 0, 0) only column 0 (m[0..2]) and the
    // translation (m[12..14]) contribute.
    const double out[3] = {m[0] * p[0] + m[12], m[1] * p[0] + m[13], m[2] * p[0] + m[14]};
    EXPECT_NEAR(out[0], 1, 1e-6);
    EXPECT_NEAR(out[1], 4, 1e-6);
    EXPECT_NEAR(out[2], 0, 1e-6);
}

TEST_F(ViewTransform, InitialStateIsTheIdentityTransform)
{
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    const GldMatrix m = gldModelview();
    for (int i = 0; i < 16; i++)
        EXPECT_NEAR(m[i], i % 5 == 0 ? 1.0 : 0.0, 1e-12) << i;
}

} // namespace
