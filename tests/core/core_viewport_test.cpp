// Viewports and density: a view in part of a window takes presses in its
// part only, pans and projects with its own size; turns and zooms count
// logical pixels while the pan stays under the pointer in buffer pixels.
#include <cmath>
#include <limits>

#include "core_check.h"
#include "core_fixture.h"
#include "event_stream.h"
#include "pose_check.h"

namespace
{


// The right half of a 600 x 300 window: x 300 .. 599.
class CoreViewport : public CoreView
{
  protected:
    void SetUp() override
    {
        CoreView::SetUp();
        viewCoreResize(view, 600, 300);
        ASSERT_EQ(viewCoreSetViewport(view, 300, 0, 300, 300), 1);
    }
};

TEST_F(CoreViewport, PressOutsideIsNotTaken)
{
    EXPECT_EQ(press(299, 150, A), 0);
    EXPECT_EQ(viewCoreMotion(view, 250, 150), 0);
    EXPECT_EQ(state()->dragging, 0);
    EXPECT_EQ(press(300, 0, A), 1);
    EXPECT_EQ(release(300, 0, A), 1);
    EXPECT_EQ(press(599, 299, A), 1);
    EXPECT_EQ(release(599, 299, A), 1);
    EXPECT_EQ(press(600, 150, A), 0);
    EXPECT_EQ(press(450, 300, A), 0);
    EXPECT_EQ(press(450, -1, A), 0);
    EXPECT_TRUE(samePose(REST, poseOf(view)));
}

// The view is 300 pixels wide: 60 pixels span 60 / 300 of the box's 2.6,
// though the window is 600 wide.
TEST_F(CoreViewport, AltDragPansWithTheViewportsSize)
{
    press(400, 150, A);
    viewCoreMotion(view, 460, 150);
    EXPECT_NEAR(state()->panX, 2.6 * 60 / 300, 1e-6);
    viewCoreMotion(view, 100, 150); // out of the viewport: still the view's drag
    EXPECT_NEAR(state()->panX, 2.6 * -300 / 300, 1e-6);
    EXPECT_EQ(release(100, 150, A), 1) << "a release ends the drag wherever it is";
    EXPECT_EQ(state()->dragging, 0);
    EXPECT_EQ(viewCorePan(view, 30, 0), 1);
    EXPECT_NEAR(state()->panX, 2.6 * -270 / 300, 1e-6);
}

struct FitCase {
    const char *name;
    int viewport[4];
    double x, y; // projection's m[0] and m[5]
};

void PrintTo(const FitCase &c, std::ostream *os) { *os << c.name; }

class ViewportFit : public CoreView, public ::testing::WithParamInterface<FitCase>
{
};

// The box fits the viewport, widened along its longer side: a 300 x 150
// viewport shows 2.6 high and 5.2 across.
TEST_P(ViewportFit, ProjectionFitsTheViewport)
{
    const FitCase &c = GetParam();
    viewCoreResize(view, 600, 300);
    ASSERT_EQ(viewCoreSetViewport(view, c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]), 1);
    float m[16];
    viewCoreProjection(view, m);
    EXPECT_FLOAT_EQ(m[0], static_cast<float>(c.x));
    EXPECT_FLOAT_EQ(m[5], static_cast<float>(c.y));
    double box[6];
    viewCoreOrtho(view, box);
    EXPECT_NEAR(box[1] - box[0], 2 / c.x, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(CoreViewport, ViewportFit,
                         ::testing::Values(FitCase{"Square", {300, 0, 300, 300}, 2 / 2.6, 2 / 2.6},
                                           FitCase{"Wide", {0, 150, 300, 150}, 2 / 5.2, 2 / 2.6},
                                           FitCase{"Tall", {0, 0, 100, 300}, 2 / 2.6, 2 / 7.8},
                                           FitCase{"WholeAgain", {0, 0, 0, 0}, 2 / 5.2, 2 / 2.6}),
                         CaseName());

TEST_F(CoreViewport, EmptyOrNegativeSizesAreRefused)
{
    float before[16], after[16];
    viewCoreProjection(view, before);
    const int refused[][4] = {{0, 0, 0, 300}, {0, 0, 300, 0}, {0, 0, -300, 300}, {5, 5, 0, 0}, {0, 0, 10, -1}};
    for (const auto &v : refused)
        EXPECT_EQ(viewCoreSetViewport(view, v[0], v[1], v[2], v[3]), 0);
    viewCoreProjection(view, after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
    EXPECT_EQ(press(299, 150, A), 0) << "the viewport set last still holds";
}

// A minimised window has no size, whatever viewport is set meanwhile: the
// pan waits for a real size, and then converts with the viewport's: 15
// pixels of a 150-pixel viewport span 15 / 150 of the box's 2.6.
using CoreMinimised = CoreView;

TEST_F(CoreMinimised, ViewportSetWhileMinimisedKeepsThePanWaiting)
{
    viewCoreResize(view, 0, 0);
    EXPECT_EQ(viewCoreSetViewport(view, 0, 0, 150, 150), 1);
    EXPECT_EQ(viewCorePan(view, 15, 0), 0);
    EXPECT_TRUE(samePose(REST, poseOf(view)));
    viewCoreResize(view, 300, 300);
    EXPECT_EQ(viewCorePan(view, 15, 0), 1);
    EXPECT_NEAR(state()->panX, 2.6 * 15 / 150, 1e-6);
}

// GLFW's split view: four views, one per quarter of a 600 x 400 window,
// each given every event, as a program that does not sort them does.
TEST(CoreSplitView, ADragInOneQuarterMovesOnlyThatView)
{
    const int quarters[4][4] = {{0, 200, 300, 200}, {300, 200, 300, 200}, {0, 0, 300, 200}, {300, 0, 300, 200}};
    const int centres[4][2] = {{150, 100}, {450, 100}, {150, 300}, {450, 300}}; // y downwards
    for (int target = 0; target < 4; target++) {
        ViewCore *views[4];
        for (int i = 0; i < 4; i++) {
            views[i] = viewCoreCreate(nullptr);
            viewCoreResize(views[i], 600, 400);
            viewCoreSetViewport(views[i], quarters[i][0], quarters[i][1], quarters[i][2], quarters[i][3]);
        }
        const int x = centres[target][0], y = centres[target][1];
        const Event events[] = {{EventKind::Button, VIEW_BUTTON_LEFT, VIEW_PRESS, x, y, 0, S},
                                {EventKind::Motion, 0, 0, x + 40, y + 250, 0, 0},
                                {EventKind::Button, VIEW_BUTTON_LEFT, VIEW_RELEASE, x + 40, y + 250, 0, S},
                                {EventKind::Button, VIEW_BUTTON_LEFT, VIEW_PRESS, x, y, 0, A},
                                {EventKind::Motion, 0, 0, x - 30, y, 0, 0},
                                {EventKind::Button, VIEW_BUTTON_LEFT, VIEW_RELEASE, x - 30, y, 0, A}};
        for (const Event &e : events)
            for (ViewCore *v : views)
                feedCore(v, e);
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(::testing::Message() << "drag in quarter " << target << ", view " << i);
            const ViewPose p = poseOf(views[i]);
            if (i == target) {
                EXPECT_EQ(p.rotY, 40.0f);
                EXPECT_EQ(p.rotX, 250.0f);
                // 300 x 200 quarter: the box's 2 spans the 200-pixel height.
                EXPECT_NEAR(p.panX, -30 * 2.0 / 200, 1e-6);
            } else {
                EXPECT_TRUE(samePose(REST, p));
            }
            viewCoreDestroy(views[i]);
        }
    }
}

struct DensityCase {
    const char *name;
    float density;
    int mods, dx, dy; // buffer pixels
    float rotX, rotY, rotZ;
    double scale, panX;
};

void PrintTo(const DensityCase &c, std::ostream *os) { *os << c.name; }

class Density : public CoreView, public ::testing::WithParamInterface<DensityCase>
{
};

// A 600 x 600 buffer: at density 2 it is 300 logical pixels across.
TEST_P(Density, TurnsAndZoomsCountLogicalPixelsThePanBufferPixels)
{
    const DensityCase &c = GetParam();
    ASSERT_EQ(viewCoreResizeDensity(view, 600, 600, c.density), 1);
    drag(c.mods, 100, 100, 100 + c.dx, 100 + c.dy);
    EXPECT_EQ(state()->rotX, c.rotX);
    EXPECT_EQ(state()->rotY, c.rotY);
    EXPECT_EQ(state()->rotZ, c.rotZ);
    EXPECT_FLOAT_EQ(state()->scale, static_cast<float>(c.scale));
    EXPECT_NEAR(state()->panX, c.panX, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    CoreDensity, Density,
    ::testing::Values(DensityCase{"Turn60AtDensity2", 2, S, 60, 0, 0, 30, 0, 1, 0},
                      DensityCase{"Turn60AtDensity1", 1, S, 60, 0, 0, 60, 0, 1, 0},
                      DensityCase{"RollAtDensity3", 3, S | C, 30, -15, -5, 0, 10, 1, 0},
                      DensityCase{"Zoom10AtDensity2", 2, C, 0, 10, 0, 0, 0, 1.02, 0},
                      DensityCase{"Zoom10AtDensity1", 1, C, 0, 10, 0, 0, 0, 1.02 * 1.02, 0},
                      DensityCase{"PanAtDensity2", 2, A, 60, 0, 0, 0, 0, 1, 2.6 * 60 / 600},
                      DensityCase{"PanAtDensity1", 1, A, 60, 0, 0, 0, 0, 1, 2.6 * 60 / 600}),
    CaseName());

// Density 1, the X11 case, is the 1.1 core: the same seeded stream gives
// the same records bit for bit.
TEST(CoreDensity, DensityOneIsBitIdenticalToPlainResize)
{
    ViewCore *plain = viewCoreCreate(nullptr), *dense = viewCoreCreate(nullptr);
    for (const Event &e : eventStream(11, 2000)) {
        if (e.kind == EventKind::Resize) {
            viewCoreResize(plain, e.x, e.y);
            viewCoreResizeDensity(dense, e.x, e.y, 1);
        } else {
            EXPECT_EQ(feedCore(plain, e), feedCore(dense, e));
        }
        ASSERT_TRUE(sameState(*viewCoreState(plain), *viewCoreState(dense))) << describe(e);
    }
    viewCoreDestroy(plain);
    viewCoreDestroy(dense);
}

using CoreDensitySize = CoreView;

TEST_F(CoreDensitySize, DensityRefusedWithItsSizeAndKeptByResize)
{
    ASSERT_EQ(viewCoreResizeDensity(view, 300, 300, 2), 1);
    float before[16], after[16];
    viewCoreProjection(view, before);
    for (float bad : {0.0f, -1.0f, NAN_F, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(viewCoreResizeDensity(view, 600, 300, bad), 0) << bad;
    viewCoreProjection(view, after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0) << "the size came with the refused density";
    viewCoreResize(view, 300, 300);
    drag(S, 0, 0, 20, 0);
    EXPECT_EQ(state()->rotY, 10.0f) << "density 2 stays";
}

} // namespace
