// Left drags through viewCoreButton and viewCoreMotion: rotate, roll, zoom,
// pan or only track, as the modifiers at the press say.
#include <cmath>

#include "core_check.h"
#include "core_fixture.h"

namespace
{

struct DragCase {
    const char *name;
    int mods;
    int x0, y0, x1, y1;
    int taken; // what the press and the release return
    float rotX, rotY, rotZ;
    double scale, panX, panY;
    int lastX, lastY; // after the motion
};

void PrintTo(const DragCase &c, std::ostream *os) { *os << c.name; }

class DragModes : public CoreView, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(DragModes, PressArmsMotionActsReleaseDisarms)
{
    const DragCase &c = GetParam();
    const ViewState *s = state();
    EXPECT_EQ(press(c.x0, c.y0, c.mods), c.taken);
    EXPECT_EQ(s->dragging, c.taken);
    EXPECT_EQ(viewCoreMotion(view, c.x1, c.y1), c.taken);
    EXPECT_EQ(s->rotX, c.rotX);
    EXPECT_EQ(s->rotY, c.rotY);
    EXPECT_EQ(s->rotZ, c.rotZ);
    EXPECT_NEAR(s->scale, c.scale, 1e-6);
    EXPECT_NEAR(s->panX, c.panX, 1e-6);
    EXPECT_NEAR(s->panY, c.panY, 1e-6);
    EXPECT_EQ(s->lastX, c.lastX);
    EXPECT_EQ(s->lastY, c.lastY);

    EXPECT_EQ(release(c.x1, c.y1, c.mods), c.taken);
    EXPECT_EQ(s->dragging, 0);
    EXPECT_EQ(viewCoreMotion(view, c.x1 + 50, c.y1 + 50), 0); // released: nothing moves
    EXPECT_EQ(s->rotX, c.rotX);
    EXPECT_EQ(s->rotY, c.rotY);
    EXPECT_NEAR(s->panX, c.panX, 1e-6);
}

// One degree per pixel; zoom x1.02 per 5 pixels down; the pan moves the scene
// with the pointer: 300 pixels across the 300-pixel area span the box's 2.6.
INSTANTIATE_TEST_SUITE_P(
    CoreDrag, DragModes,
    ::testing::Values(
        DragCase{"ShiftRotates", S, 100, 100, 130, 110, 1, 10, 30, 0, 1, 0, 0, 130, 110},
        DragCase{"ShiftWinsOverAlt", S | A, 100, 100, 70, 60, 1, -40, -30, 0, 1, 0, 0, 70, 60},
        DragCase{"ShiftCtrlRolls", S | C, 50, 50, 75, 40, 1, -10, 0, 25, 1, 0, 0, 75, 40},
        // Zoom tracks only the vertical position.
        DragCase{"CtrlZoomsDown", C, 100, 100, 160, 105, 1, 0, 0, 0, 1.02, 0, 0, 100, 105},
        DragCase{"CtrlZoomsTwoSteps", C, 0, 0, 0, 10, 1, 0, 0, 0, 1.02 * 1.02, 0, 0, 0, 10},
        DragCase{"CtrlZoomsUp", C, 0, 5, 7, 0, 1, 0, 0, 0, 1 / 1.02, 0, 0, 0, 0},
        DragCase{"CtrlZoomsPartSteps", C, 0, 0, 0, 2, 1, 0, 0, 0, std::pow(1.02, 0.4), 0, 0, 0, 2},
        DragCase{"AltPansAcrossTheArea", A, 0, 0, 300, 300, 1, 0, 0, 0, 1, 2 * HALF, -2 * HALF, 300, 300},
        DragCase{"AltPansUpLeft", A, 150, 150, 75, 225, 1, 0, 0, 0, 1, -HALF / 2, -HALF / 2, 75, 225},
        DragCase{"CtrlAltTracks", C | A, 10, 10, 90, 70, 1, 0, 0, 0, 1, 0, 0, 90, 70},
        DragCase{"AllThreeTrack", S | C | A, 10, 10, 90, 70, 1, 0, 0, 0, 1, 0, 0, 90, 70},
        // A plain left press is not the kit's: nothing is armed or tracked.
        DragCase{"PlainIsNotTaken", 0, 120, 80, 200, 200, 0, 0, 0, 0, 1, 0, 0, 0, 0}),
    CaseName());

using CoreDrag = CoreView;

TEST_F(CoreDrag, ZoomComesBackExactlyWhenThePointerDoes)
{
    press(0, 0, C);
    viewCoreMotion(view, 0, 5);
    EXPECT_EQ(state()->scale, 1.02f);
    viewCoreMotion(view, 0, 0);
    EXPECT_EQ(state()->scale, 1.0f);
}

// A pan step past the float range would leave the scene at infinity for
// good: it is refused whole, and the pan goes on from where it was.
TEST_F(CoreDrag, PanStepPastTheFloatRangeIsRefused)
{
    viewCoreSetVolume(view, -1e30f, 1e30f, -1e30f, 1e30f, -1, 1);
    viewCoreResize(view, 1, 1); // 2e30 units a pixel
    press(0, 0, A);
    viewCoreMotion(view, 1000000000, 0); // 2e39: more than a float holds (3.4e38)
    EXPECT_EQ(state()->panX, 0.0f);
    EXPECT_EQ(state()->panY, 0.0f);
    EXPECT_EQ(state()->lastX, 1000000000); // the pointer is still followed
    viewCoreMotion(view, 1000000000, 1); // one pixel down: -2e30, within range
    EXPECT_EQ(state()->panX, 0.0f);
    EXPECT_FLOAT_EQ(state()->panY, -2e30f);
}

// A plain press still samples the area for the pan, as every button event does.
TEST_F(CoreDrag, EveryButtonEventSamplesTheArea)
{
    viewCoreResize(view, 600, 300);
    EXPECT_EQ(press(1, 2, 0), 0);
    EXPECT_EQ(state()->windowWidth, 600);
    EXPECT_FLOAT_EQ(state()->projection[0], static_cast<float>(2 / (4 * HALF)));
    viewCoreResize(view, 300, 600);
    EXPECT_EQ(viewCoreButton(view, 2, VIEW_PRESS, 0, 0, 0), 0);
    EXPECT_EQ(state()->windowWidth, 300);
    EXPECT_FLOAT_EQ(state()->projection[0], static_cast<float>(2 / (2 * HALF)));
}

struct PanCase {
    const char *name;
    int width, height;
    float gain;
    int x0, y0, x1, y1;
    double panX, panY;
};

void PrintTo(const PanCase &c, std::ostream *os) { *os << c.name; }

class PanAreas : public CoreView, public ::testing::WithParamInterface<PanCase>
{
};

// Square pixels: whatever the shape of the area, a pixel spans the box's
// 2.6 over the shorter side's 300 pixels, times the gain.
TEST_P(PanAreas, SceneFollowsThePointerTimesTheGain)
{
    const PanCase &c = GetParam();
    viewCoreResize(view, c.width, c.height);
    viewCoreSetPanFactor(view, c.gain);
    drag(A, c.x0, c.y0, c.x1, c.y1);
    EXPECT_NEAR(state()->panX, c.panX, 1e-6);
    EXPECT_NEAR(state()->panY, c.panY, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    CorePan, PanAreas,
    ::testing::Values(PanCase{"Square", 300, 300, 1, 0, 0, 300, 300, 2 * HALF, -2 * HALF},
                      PanCase{"Wide", 600, 300, 1, 10, 10, 70, 40, 60 * UNIT, -30 * UNIT},
                      PanCase{"Tall", 300, 600, 1, 0, 0, 150, 150, HALF, -HALF},
                      PanCase{"HalfGain", 300, 300, 0.5f, 0, 0, 150, 0, HALF / 2, 0},
                      PanCase{"GainTwoWide", 600, 300, 2, 50, 50, 20, 80, -60 * UNIT, -60 * UNIT}),
    CaseName());

// Shift released before the button: the release is not the kit's, so the
// drag stays armed with no mode, and moves again once a key sets one.
TEST_F(CoreDrag, ModifierReleasedFirstLeavesAStaleDrag)
{
    const ViewState *s = state();
    press(10, 20, S);
    EXPECT_EQ(release(40, 50, 0), 0);
    EXPECT_EQ(s->dragging, 1);
    EXPECT_EQ(s->mode, MODE_NONE);

    EXPECT_EQ(press(40, 50, 0), 0); // a later plain drag
    EXPECT_EQ(viewCoreMotion(view, 60, 80), 1);
    EXPECT_EQ(s->rotY, 0.0f);
    EXPECT_EQ(s->lastX, 10); // not even tracked

    EXPECT_EQ(viewCoreChar(view, 'a', S), 0); // not a kit key, yet it sets the mode
    viewCoreMotion(view, 25, 30);
    EXPECT_EQ(s->rotY, 15.0f); // from the stale (10, 20)
    EXPECT_EQ(s->rotX, 10.0f);

    drag(C, 0, 0, 0, 5); // a modified press re-arms, and its release disarms
    EXPECT_EQ(s->dragging, 0);
    EXPECT_EQ(s->scale, 1.02f);
}

// Another button holds an armed drag off until the next left-button event.
TEST_F(CoreDrag, OtherButtonStopsAnArmedDrag)
{
    const ViewState *s = state();
    press(0, 0, S);
    for (int button : {1, 2, 3, 7}) {
        EXPECT_EQ(viewCoreButton(view, button, VIEW_PRESS, 5, 5, S), 0);
        EXPECT_EQ(s->button, button);
        EXPECT_EQ(viewCoreMotion(view, 50, 60), 0);
        EXPECT_EQ(viewCoreButton(view, button, VIEW_RELEASE, 50, 60, S), 0);
        EXPECT_EQ(viewCoreMotion(view, 70, 80), 0);
        EXPECT_EQ(s->dragging, 1);
        EXPECT_EQ(s->rotX, 0.0f);
        EXPECT_EQ(s->rotY, 0.0f);
        EXPECT_EQ(s->lastX, 0);
    }
    press(100, 100, S);
    viewCoreMotion(view, 110, 90);
    EXPECT_EQ(s->rotY, 10.0f);
    EXPECT_EQ(s->rotX, -10.0f);
}

// The program takes the drags back in the middle of one: the rest of it is
// the program's, and a fresh drag is the view's again once they are on.
TEST_F(CoreDrag, DragBindingsTurnedOffMidDragStopIt)
{
    press(10, 10, S);
    viewCoreMotion(view, 40, 10);
    ASSERT_EQ(state()->rotY, 30.0f);
    ASSERT_EQ(viewCoreSetBindings(view, VIEW_BIND_ALL & ~VIEW_BIND_DRAGS), 1);
    EXPECT_EQ(viewCoreMotion(view, 90, 60), 0);
    EXPECT_EQ(release(90, 60, S), 0);
    EXPECT_EQ(state()->rotY, 30.0f);
    EXPECT_EQ(state()->rotX, 0.0f);
    ASSERT_EQ(viewCoreSetBindings(view, VIEW_BIND_ALL), 1);
    drag(S, 0, 0, 10, 5);
    EXPECT_EQ(state()->rotY, 40.0f);
    EXPECT_EQ(state()->rotX, 5.0f);
}

// Every key event rewrites the mode the drag in progress uses.
TEST_F(CoreDrag, KeysChangeTheModeOfARunningDrag)
{
    const ViewState *s = state();
    press(0, 0, S);
    EXPECT_EQ(viewCoreKey(view, 0, C), 0);
    viewCoreMotion(view, 0, 5); // now a zoom
    EXPECT_EQ(s->scale, 1.02f);
    EXPECT_EQ(s->rotX, 0.0f);
    EXPECT_EQ(viewCoreChar(view, 'q', A), 0);
    viewCoreMotion(view, 30, 5); // now a pan
    EXPECT_NEAR(s->panX, 30 * UNIT, 1e-6);
    EXPECT_EQ(viewCoreKey(view, VIEW_KEY_LEFT, S), 1); // taken, no turn
    viewCoreMotion(view, 40, 15);                      // a rotation again
    EXPECT_EQ(s->rotY, 10.0f);
    EXPECT_EQ(s->rotX, 10.0f);
    EXPECT_EQ(s->keyRotY, 0.0f);
}

} // namespace
