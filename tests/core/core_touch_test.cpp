// Touch: one finger turns past its slop, a held one asks for the menu, two
// pan under the fingers and pinch; third fingers, cancels and strangers.
#include <cmath>
#include <limits>

#include "core_check.h"
#include "core_fixture.h"
#include "pose_check.h"

namespace
{


class CoreTouch : public CoreView
{
  protected:
    void SetUp() override
    {
        CoreView::SetUp();
        ASSERT_EQ(viewCoreSetTouch(view, 1), 1);
    }
    int down(int id, float x, float y, double t = 0) { return viewCoreTouch(view, id, VIEW_TOUCH_DOWN, x, y, t); }
    int move(int id, float x, float y, double t = 0) { return viewCoreTouch(view, id, VIEW_TOUCH_MOVE, x, y, t); }
    int up(int id, float x, float y, double t = 0) { return viewCoreTouch(view, id, VIEW_TOUCH_UP, x, y, t); }
};

TEST_F(CoreTouch, OffByDefaultAndAfterTurningOff)
{
    ViewCore *fresh = viewCoreCreate(nullptr);
    viewCoreResize(fresh, 300, 300);
    EXPECT_EQ(viewCoreTouch(fresh, 1, VIEW_TOUCH_DOWN, 10, 10, 0), 0);
    EXPECT_EQ(viewCoreTick(fresh, 1000), 0);
    viewCoreDestroy(fresh);

    down(1, 100, 100);
    EXPECT_EQ(viewCoreSetTouch(view, 0), 1);
    EXPECT_EQ(move(1, 200, 200), 0);
    EXPECT_EQ(viewCoreSetTouch(view, 1), 1);
    EXPECT_EQ(move(1, 200, 200), 0) << "turning off forgot the finger";
    EXPECT_TRUE(samePose(REST, poseOf(view)));
    EXPECT_EQ(viewCoreSetTouch(view, 2), 0);
    EXPECT_EQ(viewCoreSetTouch(view, -1), 0);
}

struct SlopCase {
    const char *name;
    float density;
};

void PrintTo(const SlopCase &c, std::ostream *os) { *os << c.name; }

class OneFinger : public CoreTouch, public ::testing::WithParamInterface<SlopCase>
{
};

// 8 logical pixels (8 * density buffer pixels) of slop; past it the turn
// counts from where the finger went down, a degree per logical pixel.
TEST_P(OneFinger, TurnsPastEightLogicalPixelsCountingFromDown)
{
    const float d = GetParam().density;
    ASSERT_EQ(viewCoreResizeDensity(view, 300, 300, d), 1);
    EXPECT_EQ(down(1, 100, 100), 1);
    EXPECT_EQ(move(1, 100 + 8 * d, 100, 10), 1);
    EXPECT_EQ(move(1, 100, 100 - 8 * d, 20), 1);
    EXPECT_TRUE(samePose(REST, poseOf(view))) << "within the slop";
    move(1, 100 + 6 * d, 100 + 6 * d, 30); // 8.49 logical pixels away
    EXPECT_EQ(state()->rotY, 6.0f);
    EXPECT_EQ(state()->rotX, 6.0f);
    move(1, 100 + 20 * d, 100 - 4 * d, 40);
    EXPECT_EQ(state()->rotY, 20.0f);
    EXPECT_EQ(state()->rotX, -4.0f);
    EXPECT_EQ(viewCoreTick(view, 5000), 0) << "a turning finger is no long press";
    EXPECT_EQ(up(1, 100 + 20 * d, 100 - 4 * d, 50), 1);
    EXPECT_EQ(viewCoreMenuRequested(view), 0);
}

INSTANTIATE_TEST_SUITE_P(CoreTouch, OneFinger,
                         ::testing::Values(SlopCase{"Density1", 1}, SlopCase{"Density2", 2}), CaseName());

TEST_F(CoreTouch, LongPressByTickRaisesTheMenuAndNothingMore)
{
    down(1, 100, 100, 1000);
    move(1, 105, 100, 1200); // within 8 pixels
    EXPECT_EQ(viewCoreTick(view, 1499), 0);
    EXPECT_EQ(viewCoreMenuRequested(view), 0);
    viewCoreTakeChanged(view);
    EXPECT_EQ(viewCoreTick(view, 1500), 1);
    EXPECT_EQ(viewCoreMenuRequested(view), 1);
    EXPECT_EQ(viewCoreTakeChanged(view), 1);
    EXPECT_EQ(viewCoreTick(view, 1600), 0) << "raised once";
    move(1, 200, 250, 1700); // far, but held already
    EXPECT_TRUE(samePose(REST, poseOf(view)));
    up(1, 200, 250, 1800);
    EXPECT_EQ(viewCoreMenuRequested(view), 1) << "until the host clears it";
    viewCoreClearMenu(view);
    EXPECT_EQ(viewCoreMenuRequested(view), 0);
    EXPECT_EQ(viewCoreTakeChanged(view), 1);
}

// No timer: the next event is late, and the finger was still until then.
TEST_F(CoreTouch, LongPressByALateMove)
{
    down(1, 100, 100, 0);
    move(1, 130, 100, 600);
    EXPECT_EQ(viewCoreMenuRequested(view), 1);
    EXPECT_TRUE(samePose(REST, poseOf(view)));
}

TEST_F(CoreTouch, EarlyMoveIsNoLongPress)
{
    down(1, 100, 100, 0);
    move(1, 120, 100, 499);
    EXPECT_EQ(viewCoreTick(view, 2000), 0);
    EXPECT_EQ(viewCoreMenuRequested(view), 0);
    EXPECT_EQ(state()->rotY, 20.0f);
}

// Both fingers 30 pixels right and 15 down: the midpoint's path, so the
// scene stays under the fingers (300 pixels span the box's 2.6).
TEST_F(CoreTouch, TwoFingersPanExactlyUnderTheFingers)
{
    down(1, 100, 150);
    down(2, 200, 150);
    move(1, 130, 165);
    move(2, 230, 165);
    EXPECT_NEAR(state()->panX, 30 * UNIT, 1e-6);
    EXPECT_NEAR(state()->panY, -15 * UNIT, 1e-6);
    EXPECT_FLOAT_EQ(state()->scale, 1.0f) << "the spread is back to 100";
    EXPECT_EQ(state()->rotX, 0.0f);
    EXPECT_EQ(state()->rotY, 0.0f);
}

struct PinchCase {
    const char *name;
    float density, widen; // buffer pixels the spread grows by
    double scale;
};

void PrintTo(const PinchCase &c, std::ostream *os) { *os << c.name; }

class Pinch : public CoreTouch, public ::testing::WithParamInterface<PinchCase>
{
};

// d logical pixels wider zoom as a Ctrl drag of d pixels down: 1.02 per 5;
// the fingers widen symmetrically, so the midpoint stays and nothing pans.
TEST_P(Pinch, ZoomsAsACtrlDragOfTheSpread)
{
    const PinchCase &c = GetParam();
    viewCoreResizeDensity(view, 300, 300, c.density);
    down(7, 100, 150);
    down(9, 200, 150);
    move(7, 100 - c.widen / 2, 150);
    move(9, 200 + c.widen / 2, 150);
    EXPECT_FLOAT_EQ(state()->scale, static_cast<float>(c.scale));
    EXPECT_NEAR(state()->panX, 0.0, 1e-9); // half a step out and back, each rounded once
    EXPECT_EQ(state()->panY, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(CoreTouch, Pinch,
                         ::testing::Values(PinchCase{"Widen10", 1, 10, 1.02 * 1.02},
                                           PinchCase{"Narrow10", 1, -10, 1 / (1.02 * 1.02)},
                                           PinchCase{"Widen20AtDensity2", 2, 20, 1.02 * 1.02}),
                         CaseName());

TEST_F(CoreTouch, ThirdFingerIsNotTaken)
{
    down(1, 100, 150);
    down(2, 200, 150);
    EXPECT_EQ(down(3, 150, 50), 0);
    EXPECT_EQ(move(3, 10, 10), 0);
    EXPECT_EQ(up(3, 10, 10), 0);
    EXPECT_TRUE(samePose(REST, poseOf(view)));
    move(1, 110, 150); // the pair still works: 5 px of midpoint, 10 narrower
    EXPECT_NEAR(state()->panX, 5 * UNIT, 1e-6);
    EXPECT_FLOAT_EQ(state()->scale, static_cast<float>(1 / (1.02 * 1.02)));
}

TEST_F(CoreTouch, CancelEndsTheGestureKeepingWhatItDid)
{
    down(1, 100, 100);
    move(1, 130, 100);
    EXPECT_EQ(viewCoreTouch(view, 1, VIEW_TOUCH_CANCEL, 130, 100, 0), 1);
    const ViewPose after = poseOf(view);
    EXPECT_EQ(after.rotY, 30.0f);
    EXPECT_EQ(move(1, 200, 100), 0) << "gone with the cancel";
    EXPECT_EQ(up(1, 200, 100), 0);
    EXPECT_TRUE(samePose(after, poseOf(view)));
    EXPECT_EQ(down(1, 100, 100), 1) << "a new gesture may start";
}

TEST_F(CoreTouch, UnknownIdsPhasesAndNumbersAreNotTaken)
{
    EXPECT_EQ(move(4, 10, 10), 0);
    EXPECT_EQ(up(4, 10, 10), 0);
    EXPECT_EQ(viewCoreTouch(view, 4, VIEW_TOUCH_CANCEL, 10, 10, 0), 0);
    down(1, 100, 100);
    EXPECT_EQ(down(1, 120, 100), 0) << "already down";
    for (int phase : {-1, 4, 1 << 30})
        EXPECT_EQ(viewCoreTouch(view, 1, phase, 150, 150, 0), 0) << phase;
    EXPECT_EQ(move(1, NAN_F, 150), 0);
    EXPECT_EQ(move(1, 150, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(viewCoreTouch(view, 1, VIEW_TOUCH_MOVE, 150, 150, NAN_F), 0);
    EXPECT_EQ(viewCoreTick(view, NAN_F), 0);
    EXPECT_TRUE(samePose(REST, poseOf(view)));
    EXPECT_EQ(move(1, 150, 100), 1); // the finger is still followed
    EXPECT_EQ(state()->rotY, 50.0f);
}

// After a pinch, the finger left does nothing until it lifts: else every
// pinch would end in a turn.
TEST_F(CoreTouch, LiftingOneOfTwoLeavesTheOtherAtRest)
{
    down(1, 100, 150);
    down(2, 200, 150);
    EXPECT_EQ(up(2, 200, 150), 1);
    const ViewPose after = poseOf(view);
    move(1, 250, 50, 100);
    EXPECT_EQ(viewCoreTick(view, 5000), 0);
    EXPECT_TRUE(samePose(after, poseOf(view)));
    EXPECT_EQ(viewCoreMenuRequested(view), 0);
    EXPECT_EQ(up(1, 250, 50), 1);
    down(1, 100, 100);
    move(1, 120, 100);
    EXPECT_EQ(state()->rotY, 20.0f) << "a fresh finger turns again";
}

// The first finger lifts: the second, now the only one, is still followed
// as the pair's survivor (at rest) and its lift ends the gesture.
TEST_F(CoreTouch, LiftingTheFirstOfTwoLeavesTheSecondAtRestUntilItLifts)
{
    down(1, 100, 150);
    down(2, 200, 150);
    EXPECT_EQ(up(1, 100, 150), 1);
    const ViewPose after = poseOf(view);
    EXPECT_EQ(move(2, 250, 50, 100), 1);
    EXPECT_TRUE(samePose(after, poseOf(view)));
    EXPECT_EQ(up(2, 250, 50), 1);
    EXPECT_EQ(down(3, 100, 100), 1);
    EXPECT_EQ(move(3, 120, 90), 1);
    EXPECT_EQ(state()->rotY, 20.0f) << "a fresh finger turns again";
    EXPECT_EQ(state()->rotX, -10.0f);
}

// No tick came while the first finger was held still for 500 ms: the
// second finger's arrival shows it, so the menu is asked for before any
// pair forms, and the fingers then do nothing until they lift.
TEST_F(CoreTouch, ALongPressSeenOnlyWhenASecondFingerLandsRaisesTheMenuFirst)
{
    down(1, 100, 150, 1000);
    viewCoreTakeChanged(view);
    EXPECT_EQ(down(2, 200, 150, 1600), 1);
    EXPECT_EQ(viewCoreMenuRequested(view), 1);
    EXPECT_EQ(viewCoreTakeChanged(view), 1);
    move(1, 60, 150, 1700);
    move(2, 260, 100, 1700);
    EXPECT_TRUE(samePose(REST, poseOf(view))) << "no pan or pinch after the menu";
}

TEST_F(CoreTouch, FirstFingerOutsideTheViewportIsNotTheViews)
{
    viewCoreResize(view, 600, 300);
    viewCoreSetViewport(view, 0, 0, 300, 300); // the left half
    EXPECT_EQ(down(1, 450, 150), 0);
    EXPECT_EQ(move(1, 500, 150), 0);
    EXPECT_EQ(down(2, 150, 150), 1);
    EXPECT_EQ(down(3, 450, 150), 1) << "a second finger may land anywhere";
}

} // namespace
