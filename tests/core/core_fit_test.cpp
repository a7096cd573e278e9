// Framing: after viewCoreFitSphere the sphere's centre shows in the middle
// of the viewport, the viewing direction is kept, and its silhouette
// touches the viewport's shorter side: in a perspective the tangent cone's
// half-angle asin(r / distance) equals the half field of view of that side;
// in the box the radius spans half that side.  After viewCoreFitBox every
// corner is in view and one reaches the edge.
#include "camera_geometry.h"

#include <algorithm>

namespace
{

const Vec3 CENTRE{4, 1, -3};
const double RADIUS = 2;

struct FitCase {
    const char *name;
    int control;
    bool perspective;
    Area area;
};

class Fit : public ::testing::TestWithParam<FitCase>
{
  protected:
    void SetUp() override
    {
        const FitCase &c = GetParam();
        view = viewCoreCreate(nullptr);
        sizeView(view, c.area);
        viewCoreSetControl(view, c.control);
        if (c.perspective) viewCoreSetPerspective(view, 50, 0.1f, 200);
        if (c.control == VIEW_CONTROL_ORBIT) {
            const float eye[3] = {-6, 7, 9}, target[3] = {0, 0, 0};
            viewCoreLookAt(view, eye, target, nullptr);
        } else {
            viewCoreRotate(view, VIEW_AXIS_DRAG_X, 30);
            viewCoreRotate(view, VIEW_AXIS_DRAG_Y, -20);
        }
        sight = lineOfSight(view);
    }
    void TearDown() override { viewCoreDestroy(view); }

    // Normalised device coordinates of a point.
    Vec3 ndc(Vec3 p) const
    {
        const Vec4 c = apply(clipMatrix(view), {p.x, p.y, p.z, 1});
        return {c.x / c.w, c.y / c.w, c.z / c.w};
    }
    ViewCore *view = nullptr;
    Vec3 sight{};
};

TEST_P(Fit, TheSphereTouchesTheShorterSide)
{
    const FitCase &c = GetParam();
    float centre[3];
    toFloats(CENTRE, centre);
    ASSERT_EQ(viewCoreFitSphere(view, centre, static_cast<float>(RADIUS)), 1);
    EXPECT_TRUE(nearVec(sight, lineOfSight(view), 1e-6)) << "the viewing direction is kept";
    EXPECT_TRUE(nearPixel(c.area.centreX(), c.area.centreY(), pixelOf(view, c.area, CENTRE), 1e-2));
    if (c.control == VIEW_CONTROL_ORBIT) {
        EXPECT_TRUE(nearVec(CENTRE, cameraOf(view).target, 1e-5));
    }

    const Matrix p = coreMatrix(viewCoreProjection, view);
    if (c.perspective) {
        // The half field of view of the shorter side has the smaller tangent.
        const double half = std::atan(1 / std::max(p[0], p[5]));
        const double distance = length(CENTRE - viewerOf(view));
        EXPECT_NEAR(std::asin(RADIUS / distance), half, 1e-6);
    } else {
        // The radius in device units along each axis; the shorter side's is 1.
        const Matrix m = clipMatrix(view);
        const double across = RADIUS * std::sqrt(m[0] * m[0] + m[4] * m[4] + m[8] * m[8]);
        const double down = RADIUS * std::sqrt(m[1] * m[1] + m[5] * m[5] + m[9] * m[9]);
        EXPECT_NEAR(std::max(across, down), 1, 1e-6);
    }
}

TEST_P(Fit, TheBoxIsInViewWithOneCornerAtTheEdge)
{
    const FitCase &c = GetParam();
    const float min[3] = {-1, 0, -4}, max[3] = {3, 1.5f, 2};
    ASSERT_EQ(viewCoreFitBox(view, min, max), 1);
    EXPECT_TRUE(nearVec(sight, lineOfSight(view), 1e-6)) << "the viewing direction is kept";
    EXPECT_TRUE(nearPixel(c.area.centreX(), c.area.centreY(), pixelOf(view, c.area, {1, 0.75, -1}), 1e-2))
        << "aimed at the box's centre";
    double reach = 0;
    for (int i = 0; i < 8; i++) {
        const Vec3 corner{i & 1 ? max[0] : min[0], i & 2 ? max[1] : min[1], i & 4 ? max[2] : min[2]};
        const Vec3 d = ndc(corner);
        reach = std::max({reach, std::fabs(d.x), std::fabs(d.y)});
        EXPECT_LE(std::max(std::fabs(d.x), std::fabs(d.y)), 1 + 1e-6) << "corner " << i;
        if (c.perspective) {
            EXPECT_GT(apply(clipMatrix(view), {corner.x, corner.y, corner.z, 1}).w, 0);
        }
    }
    EXPECT_NEAR(reach, 1, 1e-5);
}

const FitCase FITS[] = {
    {"orbit_perspective_wide", VIEW_CONTROL_ORBIT, true, {800, 600}},
    {"orbit_perspective_tall", VIEW_CONTROL_ORBIT, true, {300, 600}},
    {"orbit_perspective_viewport", VIEW_CONTROL_ORBIT, true, {800, 600, 400, 0, 400, 500}},
    {"orbit_box", VIEW_CONTROL_ORBIT, false, {800, 600}},
    {"orbit_box_tall", VIEW_CONTROL_ORBIT, false, {300, 600}},
    {"model_box", VIEW_CONTROL_MODEL, false, {800, 600}},
    {"model_box_viewport", VIEW_CONTROL_MODEL, false, {800, 600, 0, 100, 500, 300}},
    {"model_perspective", VIEW_CONTROL_MODEL, true, {800, 600}},
};
INSTANTIATE_TEST_SUITE_P(Core, Fit, ::testing::ValuesIn(FITS), CaseName());

} // namespace
