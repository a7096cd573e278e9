// The model-view matrix T(pan) Rx Ry Rz S(scale) Rx Ry Rz(keys), checked by
// where it sends the three unit points, each image worked out by hand.
#include <cmath>

#include "core_check.h"
#include "core_fixture.h"

namespace
{

struct Point {
    double x, y, z;
};

struct ComposeCase {
    const char *name;
    float rotX, rotY, rotZ, scale, keyRotX, keyRotY, keyRotZ, panX, panY;
    Point images[3]; // of (1,0,0), (0,1,0), (0,0,1)
};

void PrintTo(const ComposeCase &c, std::ostream *os) { *os << c.name; }

class Compose : public CoreView, public ::testing::WithParamInterface<ComposeCase>
{
};

Point transform(const float m[16], Point p)
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

TEST_P(Compose, MovesUnitPointsWhereTheTurnsPutThem)
{
    const ComposeCase &c = GetParam();
    ViewState *s = state();
    s->rotX = c.rotX, s->rotY = c.rotY, s->rotZ = c.rotZ, s->scale = c.scale;
    s->keyRotX = c.keyRotX, s->keyRotY = c.keyRotY, s->keyRotZ = c.keyRotZ;
    s->panX = c.panX, s->panY = c.panY;
    float m[16];
    viewCoreModelview(view, m);
    const Point unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; i++) {
        const Point got = transform(m, unit[i]), want = c.images[i];
        EXPECT_NEAR(got.x, want.x, 1e-6) << "point " << i;
        EXPECT_NEAR(got.y, want.y, 1e-6) << "point " << i;
        EXPECT_NEAR(got.z, want.z, 1e-6) << "point " << i;
    }
    // Affine: no perspective row, and the pan is the only translation.
    EXPECT_EQ(m[3], 0.0f);
    EXPECT_EQ(m[7], 0.0f);
    EXPECT_EQ(m[11], 0.0f);
    EXPECT_EQ(m[15], 1.0f);
    EXPECT_EQ(m[12], c.panX);
    EXPECT_EQ(m[13], c.panY);
    EXPECT_EQ(m[14], 0.0f);
}

const double COS30 = std::sqrt(3.0) / 2;

INSTANTIATE_TEST_SUITE_P(
    CoreModelview, Compose,
    ::testing::Values(
        // Ry(90) first: (1,0,0) -> (0,0,-1) -> x2 -> Rx(90) (0,2,0) -> +pan (1,4,0).
        ComposeCase{"DragXThenKeyY", 90, 0, 0, 2, 0, 90, 0, 1, 2, {{1, 4, 0}, {1, 2, 2}, {3, 2, 0}}},
        // Rx(90) key, then Rz(90), then Ry(90): x goes to y, y to x, z to -z.
        ComposeCase{"DragYZThenKeyX", 0, 90, 90, 1, 90, 0, 0, 0, 0, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}},
        // Key Rz(90) acts inside the drag's Rx(180): (1,0,0) -> (0,1,0) -> (0,-1/2,0).
        ComposeCase{"KeyTurnInsideTheDrag",
                    180,
                    0,
                    0,
                    0.5f,
                    0,
                    0,
                    90,
                    0,
                    0,
                    {{0, -0.5, 0}, {-0.5, 0, 0}, {0, 0, -0.5}}},
        // Ry(-90) then Rx(-90): (1,0,0) -> (0,0,1) -> (0,1,0).
        ComposeCase{"NegativeKeyTurns", 0, 0, 0, 1, -90, -90, 0, 0, 0, {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}},
        // Degrees, not radians, and the positive sense.
        ComposeCase{"RollThirty", 0, 0, 30, 1, 0, 0, 0, 0, 0, {{COS30, 0.5, 0}, {-0.5, COS30, 0}, {0, 0, 1}}},
        ComposeCase{"PanAndScaleOnly",
                    0,
                    0,
                    0,
                    3,
                    0,
                    0,
                    0,
                    -0.5f,
                    0.25f,
                    {{2.5, 0.25, 0}, {-0.5, 3.25, 0}, {-0.5, 0.25, 3}}}),
    CaseName());

using CoreModelview = CoreView;

TEST_F(CoreModelview, AtRestIsExactlyTheIdentity)
{
    float m[16];
    viewCoreModelview(view, m);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << "entry " << i;
}

} // namespace
