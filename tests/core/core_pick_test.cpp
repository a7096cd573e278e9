// Picking: viewCoreRay gives the line the view's own matrices put under a
// pixel (the events' pixels: (0, 0) the area's top-left corner, no
// half-pixel offset), starting on the near plane, with a unit direction;
// the ray through the viewport's centre passes through the target; and
// viewCoreProject is its inverse.
#include "camera_geometry.h"

namespace
{

struct PickCase {
    const char *name;
    int control;
    bool perspective;
    Area area;
};

class Pick : public ::testing::TestWithParam<PickCase>
{
  protected:
    void SetUp() override
    {
        const PickCase &c = GetParam();
        view = viewCoreCreate(nullptr);
        sizeView(view, c.area);
        viewCoreSetControl(view, c.control);
        if (c.perspective) viewCoreSetPerspective(view, 40, 0.5f, 60);
        if (c.control == VIEW_CONTROL_ORBIT) {
            const float eye[3] = {-3, 5, 8}, target[3] = {1, 0.5f, -2};
            viewCoreLookAt(view, eye, target, nullptr);
        } else {
            viewCoreRotate(view, VIEW_AXIS_DRAG_X, 20);
            viewCoreRotate(view, VIEW_AXIS_Y, 35);
            viewCoreZoom(view, 1.5f);
        }
    }
    void TearDown() override { viewCoreDestroy(view); }
    ViewCore *view = nullptr;
};

// Pixels at the corners, the centre, the edges' middles and in between.
const double PIXELS[][2] = {{0, 0}, {0.5, 0.5}, {1, 0}, {0.5, 0.3}, {0, 1}, {1, 1}, {0.25, 0.8}, {0.9, 0.1}};

TEST_P(Pick, TheRayIsTheLineUnderThePixel)
{
    const Area &a = GetParam().area;
    for (const auto &f : PIXELS) {
        const double x = a.left() + f[0] * a.w(), y = a.top() + f[1] * a.h();
        float o[3], d[3];
        ASSERT_EQ(viewCoreRay(view, static_cast<float>(x), static_cast<float>(y), o, d), 1);
        Vec3 n, far;
        lineUnder(view, a, x, y, &n, &far);
        const double scale = length(far - n);
        EXPECT_TRUE(nearVec(n, vec(o), 1e-5 * scale)) << "origin at " << x << ", " << y;
        EXPECT_TRUE(nearVec(unit(far - n), vec(d), 1e-5)) << "direction at " << x << ", " << y;
        EXPECT_NEAR(length(vec(d)), 1, 1e-6);
        // Back to where it came from, by the core and by the matrices.
        const Vec3 along = vec(o) + 0.37 * scale * vec(d);
        EXPECT_TRUE(nearPixel(x, y, coreProject(view, along), 1e-2));
        EXPECT_TRUE(nearPixel(x, y, pixelOf(view, a, along), 1e-2));
    }
}

TEST_P(Pick, TheCentresRayPassesThroughTheTarget)
{
    const PickCase &c = GetParam();
    float o[3], d[3];
    ASSERT_EQ(
        viewCoreRay(view, static_cast<float>(c.area.centreX()), static_cast<float>(c.area.centreY()), o, d),
        1);
    // The orbit's target; the model's origin, where its scene turns.
    const Vec3 target = c.control == VIEW_CONTROL_ORBIT ? cameraOf(view).target : Vec3{0, 0, 0};
    const Vec3 toTarget = target - vec(o);
    const double off = length(toTarget - dot(toTarget, vec(d)) * vec(d));
    EXPECT_LT(off, 1e-5 * length(toTarget));
    EXPECT_GT(dot(toTarget, vec(d)), 0) << "the target lies ahead";
}

TEST_P(Pick, ProjectShowsPointsWhereTheMatricesDo)
{
    const PickCase &c = GetParam();
    const Vec3 points[] = {{1, 0.5, -2}, {0, 0, 0}, {2, -1, 0.5}, {-0.7, 1.2, -1}};
    for (const Vec3 &p : points) {
        const Pixel want = pixelOf(view, c.area, p);
        ASSERT_TRUE(want.valid);
        EXPECT_TRUE(nearPixel(want.x, want.y, coreProject(view, p), 1e-2));
    }
}

const PickCase PICKS[] = {
    {"orbit_perspective", VIEW_CONTROL_ORBIT, true, {800, 600}},
    {"orbit_box", VIEW_CONTROL_ORBIT, false, {800, 600}},
    {"orbit_perspective_viewport", VIEW_CONTROL_ORBIT, true, {800, 600, 100, 50, 300, 400}},
    {"orbit_box_tall", VIEW_CONTROL_ORBIT, false, {300, 700}},
    {"model_perspective", VIEW_CONTROL_MODEL, true, {640, 480}},
    {"model_box_viewport", VIEW_CONTROL_MODEL, false, {800, 600, 400, 300, 400, 300}},
};
INSTANTIATE_TEST_SUITE_P(Core, Pick, ::testing::ValuesIn(PICKS), CaseName());

// The centre of an 800 x 600 area is (400, 300) exactly, and its corner
// (0, 0): their rays in a camera looking down -z from the origin-centred
// default box are the line of sight and the corner's.
TEST(PickPixels, NoHalfPixelOffset)
{
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 800, 600);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    viewCoreSetPerspective(view, 90, 1, 10);
    const float eye[3] = {0, 0, 0}, target[3] = {0, 0, -5};
    viewCoreLookAt(view, eye, target, nullptr);
    float o[3], d[3];
    ASSERT_EQ(viewCoreRay(view, 400, 300, o, d), 1);
    EXPECT_TRUE(nearVec({0, 0, -1}, vec(d), 1e-6));
    EXPECT_TRUE(nearVec({0, 0, -1}, vec(o), 1e-5)); // on the near plane
    // At 90 degrees the near plane's top is at y = 1, its right at 4/3.
    ASSERT_EQ(viewCoreRay(view, 0, 0, o, d), 1);
    EXPECT_TRUE(nearVec(unit({-4.0 / 3, 1, -1}), vec(d), 1e-6));
    EXPECT_TRUE(nearVec({-4.0 / 3, 1, -1}, vec(o), 1e-5));
    float xy[2];
    const float corner[3] = {-8.0f / 3, 2, -2};
    ASSERT_EQ(viewCoreProject(view, corner, xy), 1);
    EXPECT_NEAR(xy[0], 0, 1e-3);
    EXPECT_NEAR(xy[1], 0, 1e-3);
    viewCoreDestroy(view);
}

// Nothing to pick before a drawing area; a point behind the viewer or on
// its plane shows nowhere, and leaves xy as it was.
TEST(PickRefusals, NoAreaAndPointsBehind)
{
    ViewCore *view = viewCoreCreate(nullptr);
    float o[3] = {7, 7, 7}, d[3] = {7, 7, 7};
    EXPECT_EQ(viewCoreRay(view, 1, 1, o, d), 0);
    viewCoreResize(view, 800, 600);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    viewCoreSetPerspective(view, 60, 0.1f, 100);
    const float eye[3] = {0, 0, 5}, target[3] = {0, 0, 0};
    viewCoreLookAt(view, eye, target, nullptr);
    const float behind[3] = {0, 0, 9}, beside[3] = {3, 0, 5};
    float xy[2] = {-7, -7};
    EXPECT_EQ(viewCoreProject(view, behind, xy), 0);
    EXPECT_EQ(viewCoreProject(view, beside, xy), 0);
    EXPECT_EQ(xy[0], -7.0f);
    EXPECT_EQ(xy[1], -7.0f);
    viewCoreDestroy(view);
}

} // namespace
