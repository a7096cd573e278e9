// The model control's pivot: {0, 0, 0} is the 1.2 matrix bit for bit;
// another point turns and scales the scene about itself, so it stays where
// it shows at rest: the model-view is T(pan) T(p) A T(-p) for the 1.2
// matrix's turned and scaled 3 x 3 A.
#include "camera_geometry.h"

#include <cstring>

namespace
{

// A view part-way through a session, as 1.2 would have it.
ViewCore *midSession(void)
{
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 640, 480);
    const ViewPose pose = {30, -20, 10, 12, 24, 36, 0.2f, -0.1f, 1.5f};
    viewCoreSetPose(view, &pose);
    return view;
}

TEST(Pivot, ZeroIsThe12MatrixBitForBit)
{
    ViewCore *plain = midSession(), *pivoted = midSession();
    const float p[3] = {1, -2, 0.5f}, zero[3] = {0, 0, 0};
    float got[3];
    ASSERT_EQ(viewCoreGetPivot(pivoted, got), 1);
    EXPECT_EQ(0, memcmp(got, zero, sizeof got)) << "{0, 0, 0} at creation";
    ASSERT_EQ(viewCoreSetPivot(pivoted, p), 1);
    ASSERT_EQ(viewCoreSetPivot(pivoted, zero), 1);
    float a[16], b[16];
    viewCoreModelview(plain, a);
    viewCoreModelview(pivoted, b);
    EXPECT_EQ(0, memcmp(a, b, sizeof a));
    viewCoreDestroy(plain);
    viewCoreDestroy(pivoted);
}

TEST(Pivot, TheSceneTurnsAndScalesAboutIt)
{
    ViewCore *plain = midSession(), *pivoted = midSession();
    const Vec3 p{1, -2, 0.5};
    float pf[3];
    toFloats(p, pf);
    ASSERT_EQ(viewCoreSetPivot(pivoted, pf), 1);
    float back[3];
    viewCoreGetPivot(pivoted, back);
    EXPECT_EQ(0, memcmp(back, pf, sizeof back));

    const Matrix a = coreMatrix(viewCoreModelview, plain);
    const Matrix m = coreMatrix(viewCoreModelview, pivoted);
    // The same turn and scale; the translation pan + p - A p.
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < 3; r++)
            EXPECT_NEAR(m[c * 4 + r], a[c * 4 + r], 1e-6) << "entry " << c * 4 + r;
    const Vec3 ap{a[0] * p.x + a[4] * p.y + a[8] * p.z, a[1] * p.x + a[5] * p.y + a[9] * p.z,
                  a[2] * p.x + a[6] * p.y + a[10] * p.z};
    const Vec3 want = Vec3{a[12], a[13], a[14]} + p - ap;
    EXPECT_TRUE(nearVec(want, {m[12], m[13], m[14]}, 1e-5));
    // So the pivot stays where it shows at rest, panned: turns and zooms
    // leave it in place.
    const Vec4 shown = apply(m, {p.x, p.y, p.z, 1});
    EXPECT_TRUE(nearVec(Vec3{a[12], a[13], a[14]} + p, {shown.x, shown.y, shown.z}, 1e-5));
    viewCoreDestroy(plain);
    viewCoreDestroy(pivoted);
}

} // namespace
