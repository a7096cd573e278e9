// The projections since 1.3: the perspective is gluPerspective's matrix for
// the area or viewport, the box comes back with a field of view of 0, the
// model control's viewer stands where the box's height fills the view.
#include "camera_geometry.h"

namespace
{

struct PerspectiveCase {
    const char *name;
    Area area;
    float fovy, zNear, zFar;
};

class Perspective : public ::testing::TestWithParam<PerspectiveCase>
{
};

TEST_P(Perspective, IsGluPerspectiveForTheViewport)
{
    const PerspectiveCase &c = GetParam();
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, c.area);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    const Matrix box = coreMatrix(viewCoreProjection, view);
    ASSERT_EQ(viewCoreSetPerspective(view, c.fovy, c.zNear, c.zFar), 1);
    EXPECT_TRUE(matricesClose(perspectiveMatrix(c.fovy, c.area.w() / c.area.h(), c.zNear, c.zFar),
                              coreMatrix(viewCoreProjection, view), 1e-6));
    float fovy, zNear, zFar;
    ASSERT_EQ(viewCoreGetPerspective(view, &fovy, &zNear, &zFar), 1);
    EXPECT_EQ(fovy, c.fovy);
    EXPECT_EQ(zNear, c.zNear);
    EXPECT_EQ(zFar, c.zFar);
    // 0 returns to the box, bit for bit.
    ASSERT_EQ(viewCoreSetPerspective(view, 0, 0, 0), 1);
    EXPECT_EQ(box, coreMatrix(viewCoreProjection, view));
    viewCoreGetPerspective(view, &fovy, nullptr, nullptr);
    EXPECT_EQ(fovy, 0.0f);
    viewCoreDestroy(view);
}

const PerspectiveCase PERSPECTIVES[] = {
    {"wide", {800, 600}, 45, 0.1f, 100},
    {"tall_narrows_across", {300, 600}, 60, 1, 50},
    {"viewport", {800, 600, 400, 0, 400, 200}, 30, 0.5f, 1000},
};
INSTANTIATE_TEST_SUITE_P(Core, Perspective, ::testing::ValuesIn(PERSPECTIVES), CaseName());

struct ViewerCase {
    const char *name;
    Area area;
    float left, right, bottom, top;
};

class ModelPerspective : public ::testing::TestWithParam<ViewerCase>
{
};

// The model control's viewer looks at the box's centre from the distance at
// which its height fills the field of view: the centre shows in the
// middle, the top and bottom edges' midpoints at the top and bottom.
TEST_P(ModelPerspective, TheBoxsHeightFillsTheView)
{
    const ViewerCase &c = GetParam();
    ViewCoreDesc desc = {};
    desc.left = c.left, desc.right = c.right, desc.bottom = c.bottom, desc.top = c.top;
    desc.zNear = -1, desc.zFar = 1;
    ViewCore *view = viewCoreCreate(&desc);
    sizeView(view, c.area);
    ASSERT_EQ(viewCoreSetPerspective(view, 45, 0.1f, 100), 1);
    const double cx = (c.left + c.right) / 2.0, cy = (c.bottom + c.top) / 2.0;
    EXPECT_TRUE(nearPixel(c.area.centreX(), c.area.centreY(), pixelOf(view, c.area, {cx, cy, 0}), 1e-3));
    EXPECT_TRUE(nearPixel(c.area.centreX(), c.area.top(), pixelOf(view, c.area, {cx, c.top, 0}), 1e-3));
    EXPECT_TRUE(nearPixel(c.area.centreX(), c.area.top() + c.area.h(),
                          pixelOf(view, c.area, {cx, c.bottom, 0}), 1e-3));
    viewCoreDestroy(view);
}

const ViewerCase VIEWERS[] = {
    {"unit_box", {800, 600}, -1, 1, -1, 1},
    {"off_origin", {800, 600}, 0, 10, 0, 5},
    {"viewport", {800, 600, 0, 300, 400, 300}, -2, 2, -1, 1},
};
INSTANTIATE_TEST_SUITE_P(Core, ModelPerspective, ::testing::ValuesIn(VIEWERS), CaseName());

} // namespace
