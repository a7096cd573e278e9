// A box that is not square, or does not straddle the origin, keeps pixels
// square and stays centred on its own centre: in the orbit control, and in
// the model control once asked (viewCoreSetCentredBox), which otherwise
// keeps 1.2's numbers; for the viewer's square box about the origin the two
// are the same, bit for bit.
#include "camera_geometry.h"

namespace
{

struct BoxCase {
    const char *name;
    float left, right, bottom, top;
    int width, height;
    double want[4]; // the box shown: left, right, bottom, top
};

class SquarePixels : public ::testing::TestWithParam<BoxCase>
{
};

// The box shown is the one asked for, widened about its own centre along
// one axis only, so a unit spans as many pixels across as down.
TEST_P(SquarePixels, WidenedAboutTheBoxsCentre)
{
    const BoxCase &c = GetParam();
    ViewCoreDesc desc = {};
    desc.left = c.left, desc.right = c.right, desc.bottom = c.bottom, desc.top = c.top;
    desc.zNear = -1, desc.zFar = 1;
    for (int control : {VIEW_CONTROL_MODEL, VIEW_CONTROL_ORBIT}) {
        ViewCore *view = viewCoreCreate(&desc);
        viewCoreResize(view, c.width, c.height);
        viewCoreSetControl(view, control);
        ASSERT_EQ(viewCoreSetCentredBox(view, 1), 1);
        EXPECT_EQ(viewCoreCentredBox(view), 1);
        const Matrix p = coreMatrix(viewCoreProjection, view);
        // Pixels per unit across and down.
        EXPECT_NEAR(p[0] * c.width, p[5] * c.height, 1e-5 * p[0] * c.width) << "control " << control;
        if (control == VIEW_CONTROL_MODEL) {
            double box[6];
            viewCoreOrtho(view, box);
            for (int i = 0; i < 4; i++)
                EXPECT_NEAR(box[i], c.want[i], 1e-6) << "side " << i;
            // The box's centre in the middle.
            EXPECT_NEAR(p[0] * (c.left + c.right) / 2 + p[12], 0, 1e-6);
            EXPECT_NEAR(p[5] * (c.bottom + c.top) / 2 + p[13], 0, 1e-6);
        }
        viewCoreDestroy(view);
    }
}

const BoxCase BOXES[] = {
    // 4 x 2 units in 800 x 600: 200 pixels a unit, so 3 units down.
    {"wide_box", -2, 2, -1, 1, 800, 600, {-2, 2, -1.5, 1.5}},
    // Off the origin, the same shape as the area: shown as asked.
    {"off_origin_same_shape", 0, 10, 0, 5, 800, 400, {0, 10, 0, 5}},
    // Off the origin in a square: 80 pixels a unit, 10 down about 2.5.
    {"off_origin_square_area", 0, 10, 0, 5, 800, 800, {0, 10, -2.5, 7.5}},
    // Tall box in a wide area: 600 / 4 = 150 pixels a unit, 800 / 150 across.
    {"tall_box", 1, 2, 0, 4, 800, 600, {1.5 - 8 / 3.0, 1.5 + 8 / 3.0, 0, 4}},
    // The viewer's box: as 1.2 widened it.
    {"viewer_box", -1.3f, 1.3f, -1.3f, 1.3f, 400, 300, {-1.3f * 4 / 3.0, 1.3f * 4 / 3.0, -1.3f, 1.3f}},
};
INSTANTIATE_TEST_SUITE_P(Core, SquarePixels, ::testing::ValuesIn(BOXES), CaseName());

// Not asked, the model control widens about the origin as 1.2 did: the
// 4 x 2 box at 800 x 600 shows x * 4 / 3 across.  The viewer's box gives
// the same projection either way, bit for bit.
TEST(SquarePixelsDefault, TheModelKeeps12sBox)
{
    ViewCoreDesc wide = {-2, 2, -1, 1, -1, 1, 0};
    ViewCore *view = viewCoreCreate(&wide);
    viewCoreResize(view, 800, 600);
    EXPECT_EQ(viewCoreCentredBox(view), 0);
    double box[6];
    viewCoreOrtho(view, box);
    EXPECT_NEAR(box[0], -8 / 3.0, 1e-12);
    EXPECT_NEAR(box[1], 8 / 3.0, 1e-12);
    EXPECT_EQ(box[2], -1.0);
    EXPECT_EQ(box[3], 1.0);
    viewCoreDestroy(view);

    ViewCoreDesc viewer = {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500, 0};
    const int sizes[][2] = {{400, 300}, {300, 700}, {300, 300}};
    for (const auto &size : sizes) {
        ViewCore *plain = viewCoreCreate(&viewer), *centred = viewCoreCreate(&viewer);
        viewCoreResize(plain, size[0], size[1]);
        viewCoreResize(centred, size[0], size[1]);
        viewCoreSetCentredBox(centred, 1);
        EXPECT_EQ(coreMatrix(viewCoreProjection, plain), coreMatrix(viewCoreProjection, centred))
            << size[0] << " x " << size[1];
        viewCoreDestroy(plain);
        viewCoreDestroy(centred);
    }
}

} // namespace
