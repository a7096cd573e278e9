// Actions a program takes without an event (turn, pan, zoom), the wheel,
// zoom limits and the quit request cleared: what each does, and that what
// it refuses leaves the pose bit for bit as it was.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "core_check.h"
#include "core_fixture.h"
#include "pose_check.h"

namespace
{


using CoreActions = CoreView;

struct AxisCase {
    const char *name;
    int axis;
    int field; // of the pose, in makePose's order
};

void PrintTo(const AxisCase &c, std::ostream *os) { *os << c.name; }

class RotateAxes : public CoreView, public ::testing::WithParamInterface<AxisCase>
{
};

TEST_P(RotateAxes, TurnsItsOwnAngleOnly)
{
    const AxisCase &c = GetParam();
    const ViewPose start = makePose(1, 2, 3, 4, 5, 6, 0.5f, 0.25f, 2);
    viewCoreSetPose(view, &start);
    EXPECT_EQ(viewCoreRotate(view, c.axis, 15), 1);
    EXPECT_EQ(viewCoreRotate(view, c.axis, -0.5f), 1);
    ViewPose want = start;
    *poseField(want, c.field) += 14.5f;
    EXPECT_TRUE(samePose(want, poseOf(view)));
}

// Key axes are the key angles (the scene's own axes); drag axes the drag
// angles, DRAG_X being the screen's horizontal axis.
INSTANTIATE_TEST_SUITE_P(CoreRotate, RotateAxes,
                         ::testing::Values(AxisCase{"X", VIEW_AXIS_X, 3}, AxisCase{"Y", VIEW_AXIS_Y, 4},
                                           AxisCase{"Z", VIEW_AXIS_Z, 5}, AxisCase{"DragX", VIEW_AXIS_DRAG_X, 0},
                                           AxisCase{"DragY", VIEW_AXIS_DRAG_Y, 1},
                                           AxisCase{"DragZ", VIEW_AXIS_DRAG_Z, 2}),
                         CaseName());

// The letter keys are Rotate by 2 and -2 degrees; a Shift drag is the drag axes'.
TEST_F(CoreActions, KeysAndDragsAreTheActionsSteps)
{
    ViewCore *other = viewCoreCreate(nullptr);
    viewCoreResize(other, 300, 300);
    const struct {
        unsigned int ch;
        int axis;
        float degrees;
    } letters[] = {{'x', VIEW_AXIS_X, 2}, {'X', VIEW_AXIS_X, -2}, {'y', VIEW_AXIS_Y, 2},
                   {'Y', VIEW_AXIS_Y, -2}, {'z', VIEW_AXIS_Z, 2}, {'Z', VIEW_AXIS_Z, -2}};
    for (const auto &l : letters) {
        viewCoreChar(view, l.ch, 0);
        viewCoreChar(view, l.ch, 0);
        viewCoreRotate(other, l.axis, l.degrees);
        viewCoreRotate(other, l.axis, l.degrees);
    }
    drag(S, 10, 10, 47, 3);
    viewCoreRotate(other, VIEW_AXIS_DRAG_Y, 37);
    viewCoreRotate(other, VIEW_AXIS_DRAG_X, -7);
    drag(S | C, 10, 10, 21, 10);
    viewCoreRotate(other, VIEW_AXIS_DRAG_Z, 11);
    EXPECT_TRUE(samePose(poseOf(other), poseOf(view)));
    viewCoreDestroy(other);
}

// NaN, infinities, unknown axes, and sums past the float range.
TEST_F(CoreActions, RotateRefusalsLeaveThePose)
{
    const ViewPose start = makePose(FLT_MAX, -FLT_MAX, 0, 3e38f, 0, 0, 0, 0, 1);
    viewCoreSetPose(view, &start);
    viewCoreTakeChanged(view);
    const struct {
        int axis;
        float degrees;
    } refused[] = {{VIEW_AXIS_X, NAN_F},        {VIEW_AXIS_DRAG_Z, INF},      {VIEW_AXIS_Y, -INF},
                   {VIEW_AXIS_DRAG_X, FLT_MAX}, {VIEW_AXIS_DRAG_Y, -FLT_MAX}, {VIEW_AXIS_X, 1e38f},
                   {-1, 1},                     {6, 1},                       {INT_MAX, 1},
                   {INT_MIN, 1}};
    for (const auto &r : refused) {
        EXPECT_EQ(viewCoreRotate(view, r.axis, r.degrees), 0) << r.axis << " by " << r.degrees;
        EXPECT_TRUE(samePose(start, poseOf(view)));
    }
    EXPECT_EQ(viewCoreTakeChanged(view), 0);
    EXPECT_EQ(viewCoreRotate(view, VIEW_AXIS_DRAG_X, -FLT_MAX), 1); // back inside the range
    EXPECT_EQ(state()->rotX, 0.0f);
}

// 60 pixels across the 300-pixel area span 60 / 300 of the box's 2.6.
TEST_F(CoreActions, PanIsAnAltDragOfAsManyPixels)
{
    EXPECT_EQ(viewCorePan(view, 60, -30), 1);
    EXPECT_NEAR(state()->panX, 2.6 * 60 / 300, 1e-6);
    EXPECT_NEAR(state()->panY, 2.6 * 30 / 300, 1e-6);
    ViewCore *other = viewCoreCreate(nullptr);
    viewCoreSetVolume(other, -1.3f, 1.3f, -1.3f, 1.3f, -500, 500);
    viewCoreResize(other, 300, 300);
    viewCoreButton(other, VIEW_BUTTON_LEFT, VIEW_PRESS, 100, 100, A);
    viewCoreMotion(other, 160, 70);
    EXPECT_TRUE(samePose(poseOf(other), poseOf(view))) << "the drag's step and the action's, bit for bit";
    viewCoreDestroy(other);
}

TEST_F(CoreActions, PanRefusals)
{
    const ViewPose start = poseOf(view);
    for (float bad : {NAN_F, INF, -INF}) {
        EXPECT_EQ(viewCorePan(view, bad, 0), 0);
        EXPECT_EQ(viewCorePan(view, 0, bad), 0);
    }
    EXPECT_TRUE(samePose(start, poseOf(view)));

    ViewCore *unsized = viewCoreCreate(nullptr);
    EXPECT_EQ(viewCorePan(unsized, 10, 10), 0) << "no drawing area yet";
    viewCoreResize(unsized, 300, 300);
    viewCoreResize(unsized, 0, 0); // minimised
    EXPECT_EQ(viewCorePan(unsized, 10, 10), 0) << "no usable width";
    EXPECT_TRUE(samePose(start, poseOf(unsized)));
    viewCoreDestroy(unsized);
}

// A step that overflows only one of the two pans is refused whole: neither
// moves, though the other would have fitted.
TEST_F(CoreActions, PanOverflowingOneAxisOnlyMovesNeither)
{
    const ViewPose nearTop = makePose(0, 0, 0, 0, 0, 0, 1, 3.35e38f, 1);
    const ViewPose nearRight = makePose(0, 0, 0, 0, 0, 0, 3.35e38f, 1, 1);
    viewCoreSetVolume(view, -1e37f, 1e37f, -1e37f, 1e37f, -1, 1);
    viewCoreResize(view, 300, 300); // 2e37 / 300 units a pixel
    viewCoreSetPose(view, &nearTop);
    EXPECT_EQ(viewCorePan(view, 10, -300), 0); // up: panY + 2e37, past 3.4028e38
    EXPECT_TRUE(samePose(nearTop, poseOf(view)));
    viewCoreSetPose(view, &nearRight);
    EXPECT_EQ(viewCorePan(view, 300, 10), 0);
    EXPECT_TRUE(samePose(nearRight, poseOf(view)));
    EXPECT_EQ(viewCorePan(view, -300, 0), 1); // away from the edge: fine
    EXPECT_FLOAT_EQ(state()->panX, 3.15e38f);
}

// The same for the Alt drag's step, which the review found untested.
TEST_F(CoreActions, AltDragStepOverflowingOnlyTheVerticalPanIsRefusedWhole)
{
    viewCoreSetVolume(view, -1e37f, 1e37f, -1e37f, 1e37f, -1, 1);
    viewCoreResize(view, 300, 300);
    const ViewPose nearTop = makePose(0, 0, 0, 0, 0, 0, 1, 3.35e38f, 1);
    viewCoreSetPose(view, &nearTop);
    press(150, 150, A);
    viewCoreMotion(view, 160, -150); // 10 right (fits), 300 up (2e37 more: past 3.4028e38)
    EXPECT_TRUE(samePose(nearTop, poseOf(view)));
    viewCoreMotion(view, 160, -149); // one pixel down from there: both fit
    EXPECT_FLOAT_EQ(state()->panY, static_cast<float>(3.35e38 - 2e37 / 300));
    EXPECT_EQ(state()->panX, 1.0f) << "the refused step's 10 pixels across went with it";
}

TEST_F(CoreActions, ZoomMultipliesTheScale)
{
    EXPECT_EQ(viewCoreZoom(view, 1.5f), 1);
    EXPECT_EQ(viewCoreZoom(view, 0.25f), 1);
    EXPECT_EQ(state()->scale, 0.375f);
    press(0, 0, C);
    viewCoreMotion(view, 0, 5);
    ViewCore *other = viewCoreCreate(nullptr);
    viewCoreZoom(other, 0.375f);
    viewCoreZoom(other, 1.02f);
    EXPECT_EQ(state()->scale, viewCoreState(other)->scale) << "a Ctrl step is a zoom by 1.02";
    viewCoreDestroy(other);
}

TEST_F(CoreActions, ZoomRefusalsLeaveThePose)
{
    const ViewPose big = makePose(0, 0, 0, 0, 0, 0, 0, 0, 1e38f);
    viewCoreSetPose(view, &big);
    for (float factor : {0.0f, -0.0f, -2.0f, NAN_F, INF, -INF, 10.0f /* 1e39 */}) {
        EXPECT_EQ(viewCoreZoom(view, factor), 0) << factor;
        EXPECT_TRUE(samePose(big, poseOf(view)));
    }
    const ViewPose small = makePose(0, 0, 0, 0, 0, 0, 0, 0, FLT_MIN);
    viewCoreSetPose(view, &small);
    EXPECT_EQ(viewCoreZoom(view, 0.5f), 0) << "would leave the normal floats";
    EXPECT_TRUE(samePose(small, poseOf(view)));
    EXPECT_EQ(viewCoreZoom(view, 1e-40f), 0) << "a denormal factor takes the scale to 0";
    EXPECT_EQ(viewCoreZoom(view, 2), 1);
    EXPECT_EQ(state()->scale, 2 * FLT_MIN);
}

TEST_F(CoreActions, ZoomLimitsClampEveryRoad)
{
    ViewPose p = makePose(0, 0, 0, 0, 0, 0, 0, 0, 4);
    viewCoreSetPose(view, &p);
    EXPECT_EQ(viewCoreSetZoomLimits(view, 0.5f, 2), 1);
    EXPECT_EQ(state()->scale, 2.0f) << "the current scale is clamped at once";
    viewCoreZoom(view, 10);
    EXPECT_EQ(state()->scale, 2.0f);
    drag(C, 0, 500, 0, 0); // 100 steps up: 1.02^-100 = 0.14
    EXPECT_EQ(state()->scale, 0.5f);
    viewCoreSetWheelZoom(view, 1.1f);
    viewCoreWheel(view, -20, 10, 10);
    EXPECT_EQ(state()->scale, 0.5f);
    viewCoreWheel(view, 100, 10, 10);
    EXPECT_EQ(state()->scale, 2.0f);
    EXPECT_EQ(viewCoreSetZoomLimits(view, 1, INF), 1) << "no upper limit";
    viewCoreZoom(view, 1e30f);
    EXPECT_FLOAT_EQ(state()->scale, 2e30f);
}

// Equal limits are a fixed zoom, which the header allows (min <= max): the
// scale goes to 2 at once and no road moves it.
TEST_F(CoreActions, EqualZoomLimitsFixTheScale)
{
    EXPECT_EQ(viewCoreSetZoomLimits(view, 2, 2), 1);
    EXPECT_EQ(state()->scale, 2.0f);
    viewCoreZoom(view, 3);
    EXPECT_EQ(state()->scale, 2.0f);
    viewCoreZoom(view, 0.25f);
    EXPECT_EQ(state()->scale, 2.0f);
    drag(C, 0, 0, 0, 50);
    EXPECT_EQ(state()->scale, 2.0f);
    viewCoreSetWheelZoom(view, 1.1f);
    viewCoreWheel(view, -5, 150, 150);
    EXPECT_EQ(state()->scale, 2.0f);
    ViewPose p = poseOf(view);
    p.scale = 7;
    EXPECT_EQ(viewCoreSetPose(view, &p), 1);
    EXPECT_EQ(state()->scale, 2.0f);
}

TEST_F(CoreActions, ZoomLimitsRefused)
{
    const struct {
        float min, max;
    } refused[] = {{0, 1}, {-1, 1}, {2, 1}, {NAN_F, 1}, {1, NAN_F}, {INF, INF}};
    ASSERT_EQ(viewCoreSetZoomLimits(view, 0.5f, 2), 1);
    for (const auto &r : refused)
        EXPECT_EQ(viewCoreSetZoomLimits(view, r.min, r.max), 0) << r.min << " .. " << r.max;
    viewCoreZoom(view, 100);
    EXPECT_EQ(state()->scale, 2.0f) << "the last accepted limits stay";
}

// Off until turned on; then factor^notches about the centre, fractions
// too, in the viewport only.
TEST_F(CoreActions, WheelZoomsOnlyOnceTurnedOn)
{
    EXPECT_EQ(viewCoreWheel(view, 1, 150, 150), 0);
    EXPECT_EQ(state()->scale, 1.0f);
    ASSERT_EQ(viewCoreSetWheelZoom(view, 1.25f), 1);
    EXPECT_EQ(viewCoreWheel(view, 2, 150, 150), 1);
    EXPECT_FLOAT_EQ(state()->scale, 1.5625f);
    EXPECT_EQ(viewCoreWheel(view, -0.5f, 150, 150), 1);
    EXPECT_FLOAT_EQ(state()->scale, static_cast<float>(1.5625 / std::sqrt(1.25)));
    EXPECT_EQ(state()->panX, 0.0f) << "about the centre: no pan";
    EXPECT_EQ(viewCoreWheel(view, NAN_F, 150, 150), 0);
    EXPECT_EQ(viewCoreWheel(view, INF, 150, 150), 0);
    EXPECT_EQ(viewCoreSetWheelZoom(view, 0), 1);
    EXPECT_EQ(viewCoreWheel(view, 1, 150, 150), 0) << "off again";
    for (float bad : {-1.0f, NAN_F, INF})
        EXPECT_EQ(viewCoreSetWheelZoom(view, bad), 0);
}

TEST_F(CoreActions, WheelOutsideTheViewportIsNotTaken)
{
    viewCoreResize(view, 600, 300);
    viewCoreSetViewport(view, 300, 0, 300, 300); // the right half
    viewCoreSetWheelZoom(view, 2);
    EXPECT_EQ(viewCoreWheel(view, 1, 299, 150), 0);
    EXPECT_EQ(state()->scale, 1.0f);
    EXPECT_EQ(viewCoreWheel(view, 1, 300, 150), 1);
    EXPECT_EQ(state()->scale, 2.0f);
}

// Huge counts: a step past the float range is taken and keeps the scale.
TEST_F(CoreActions, WheelPastTheFloatRangeKeepsTheScale)
{
    viewCoreSetWheelZoom(view, 2);
    EXPECT_EQ(viewCoreWheel(view, 1e9f, 0, 0), 1);
    EXPECT_EQ(viewCoreWheel(view, -1e9f, 0, 0), 1);
    EXPECT_EQ(state()->scale, 1.0f);
}

// A host that cancelled the close: the next key does not close it again.
TEST_F(CoreActions, ClearQuitForgetsTheRequest)
{
    viewCoreChar(view, VIEW_CHAR_ESCAPE, 0);
    EXPECT_EQ(viewCoreQuitRequested(view), 1);
    viewCoreClearQuit(view);
    EXPECT_EQ(viewCoreQuitRequested(view), 0);
    viewCoreChar(view, 'x', 0);
    viewCoreKey(view, VIEW_KEY_LEFT, 0);
    EXPECT_EQ(viewCoreQuitRequested(view), 0);
    viewCoreChar(view, VIEW_CHAR_ESCAPE, 0);
    EXPECT_EQ(viewCoreQuitRequested(view), 1);
}

} // namespace
