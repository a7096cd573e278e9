// Left drags with modifiers: rotate, roll, zoom, pan, or only track.
#include <cfloat>
#include <climits>
#include <cmath>

#include "support.h"

namespace
{

const double VOLUME = 2.0 * 1.3; // width of the application's view volume

using ViewMouse = Started;

TEST_F(ViewMouse, PlainLeftPressIsSampledButNotTaken)
{
    press(GLUT_LEFT_BUTTON, 120, 80, 0);
    const ViewState *s = viewState();
    EXPECT_EQ(gldRedisplays(), 0);
    EXPECT_EQ(s->dragging, 0);
    EXPECT_EQ(s->lastX, 0);
    EXPECT_EQ(s->lastY, 0);
    EXPECT_EQ(s->windowWidth, 300);
    EXPECT_FLOAT_EQ(s->projection[0], static_cast<float>(2.0 / VOLUME)); // sampled anyway
    gldCallbacks().motion(200, 200);
    EXPECT_EQ(gldRedisplays(), 0); // no drag armed
}

TEST_F(ViewMouse, ShiftDragRotatesOneDegreePerPixel)
{
    press(GLUT_LEFT_BUTTON, 100, 100, S);
    EXPECT_EQ(gldRedisplays(), 1);
    EXPECT_EQ(viewState()->dragging, 1);
    gldCallbacks().motion(130, 110);
    EXPECT_EQ(gldRedisplays(), 2);
    EXPECT_EQ(viewState()->rotY, 30.0f);
    EXPECT_EQ(viewState()->rotX, 10.0f);
    gldCallbacks().motion(120, 90); // measured from the last position
    EXPECT_EQ(viewState()->rotY, 20.0f);
    EXPECT_EQ(viewState()->rotX, -10.0f);
    release(GLUT_LEFT_BUTTON, 120, 90, S);
    EXPECT_EQ(viewState()->dragging, 0);
    gldCallbacks().motion(500, 500);
    EXPECT_EQ(viewState()->rotY, 20.0f);
}

TEST_F(ViewMouse, ShiftCtrlDragRollsAboutZAndTurnsAboutX)
{
    drag(S | C, 50, 50, 75, 40);
    EXPECT_EQ(viewState()->rotZ, 25.0f);
    EXPECT_EQ(viewState()->rotX, -10.0f);
    EXPECT_EQ(viewState()->rotY, 0.0f);
}

TEST_F(ViewMouse, CtrlDragZoomsByTwoPercentPerFivePixels)
{
    press(GLUT_LEFT_BUTTON, 100, 100, C);
    gldCallbacks().motion(160, 105); // horizontal motion plays no part
    EXPECT_EQ(viewState()->scale, 1.02f);
    EXPECT_EQ(viewState()->lastX, 100); // zoom tracks y only
    EXPECT_EQ(viewState()->lastY, 105);
    gldCallbacks().motion(160, 100);
    EXPECT_FLOAT_EQ(viewState()->scale, 1.0f);
    gldCallbacks().motion(160, 110);
    EXPECT_NEAR(viewState()->scale, 1.02 * 1.02, 1e-6);
    gldCallbacks().motion(160, 110); // no vertical motion
    EXPECT_NEAR(viewState()->scale, 1.02 * 1.02, 1e-6);
    gldCallbacks().motion(160, 112); // fractional steps: 1.02^(2/5)
    EXPECT_NEAR(viewState()->scale, std::pow(1.02, 2.4), 1e-6);
}

TEST_F(ViewMouse, AltDragAcrossTheWindowPansTheWholeVolume)
{
    press(GLUT_LEFT_BUTTON, 0, 0, A);
    gldCallbacks().motion(300, 300);
    EXPECT_NEAR(viewState()->panX, VOLUME, 1e-5);
    EXPECT_NEAR(viewState()->panY, -VOLUME, 1e-5); // window y grows down
}

TEST_F(ViewMouse, AltDragInAWideWindowStillFollowsThePointer)
{
    gldCallbacks().reshape(600, 300);
    gldSetWindowSize(600, 300);
    press(GLUT_LEFT_BUTTON, 10, 10, A);
    gldCallbacks().motion(70, 40); // 60 px at 300 px per 2.6 units
    EXPECT_NEAR(viewState()->panX, 60 * VOLUME / 300, 1e-6);
    EXPECT_NEAR(viewState()->panY, -30 * VOLUME / 300, 1e-6);
}

TEST_F(ViewMouse, PanGainScalesThePan)
{
    viewSetPanFactor(0.5f);
    press(GLUT_LEFT_BUTTON, 0, 0, A);
    gldCallbacks().motion(150, 0);
    EXPECT_NEAR(viewState()->panX, 0.5 * VOLUME / 2, 1e-6);
}

TEST_F(ViewMouse, CtrlAltDragTracksThePointerAndChangesNothingElse)
{
    press(GLUT_LEFT_BUTTON, 10, 10, C | A);
    gldCallbacks().motion(90, 70);
    const ViewState *s = viewState();
    EXPECT_EQ(gldRedisplays(), 2);
    EXPECT_EQ(s->lastX, 90);
    EXPECT_EQ(s->lastY, 70);
    EXPECT_EQ(s->rotX, 0.0f);
    EXPECT_EQ(s->rotY, 0.0f);
    EXPECT_EQ(s->rotZ, 0.0f);
    EXPECT_EQ(s->panX, 0.0f);
    EXPECT_EQ(s->panY, 0.0f);
    EXPECT_EQ(s->scale, 1.0f);
}

// Releasing Shift before the button leaves the drag armed with no mode.
TEST_F(ViewMouse, ModifierReleasedFirstLeavesAStaleDrag)
{
    press(GLUT_LEFT_BUTTON, 10, 20, S);
    release(GLUT_LEFT_BUTTON, 40, 50, 0);
    EXPECT_EQ(gldRedisplays(), 1); // the release is not taken
    EXPECT_EQ(viewState()->dragging, 1);
    EXPECT_EQ(viewState()->mode, MODE_NONE);

    press(GLUT_LEFT_BUTTON, 40, 50, 0); // a later plain drag
    gldCallbacks().motion(60, 80);
    EXPECT_EQ(gldRedisplays(), 2); // redraws, but nothing moves
    EXPECT_EQ(viewState()->rotY, 0.0f);
    EXPECT_EQ(viewState()->lastX, 10);

    key('a', S); // not a kit key, but it sets the mode the drag now uses
    gldCallbacks().motion(25, 30);
    EXPECT_EQ(viewState()->rotY, 15.0f); // from the stale (10, 20)
    EXPECT_EQ(viewState()->rotX, 10.0f);

    drag(C, 0, 0, 0, 5); // a modified press re-arms and releases normally
    EXPECT_EQ(viewState()->dragging, 0);
    EXPECT_EQ(viewState()->scale, 1.02f);
}

TEST_F(ViewMouse, OtherButtonsAreOnlyRecorded)
{
    press(GLUT_LEFT_BUTTON, 0, 0, S);
    press(GLUT_MIDDLE_BUTTON, 0, 0, S);
    EXPECT_EQ(viewState()->button, GLUT_MIDDLE_BUTTON);
    EXPECT_EQ(gldRedisplays(), 1);
    gldCallbacks().motion(50, 50);
    EXPECT_EQ(viewState()->rotY, 0.0f); // the armed drag is held off
    EXPECT_EQ(gldRedisplays(), 1);
    press(GLUT_RIGHT_BUTTON, 0, 0, 0);
    EXPECT_EQ(viewState()->button, GLUT_RIGHT_BUTTON);
    EXPECT_EQ(gldRedisplays(), 1);
    EXPECT_EQ(viewState()->dragging, 1);
}

// Differences of any two ints GLUT can pass are exact.
TEST_F(ViewMouse, ExtremePointerPositionsDoNotOverflow)
{
    press(GLUT_LEFT_BUTTON, INT_MIN, INT_MAX, S);
    gldCallbacks().motion(INT_MAX, INT_MIN);
    EXPECT_EQ(viewState()->rotY, static_cast<float>(4294967295.0));
    EXPECT_EQ(viewState()->rotX, static_cast<float>(-4294967295.0));
    drag(A, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(std::isfinite(viewState()->panX));
    EXPECT_TRUE(std::isfinite(viewState()->panY));
}

// A scale of infinity or zero could never be zoomed back: such a step is refused.
TEST_F(ViewMouse, ZoomNeverLeavesTheUsableRange)
{
    drag(C, 0, INT_MIN, 0, INT_MAX);
    EXPECT_EQ(viewState()->scale, 1.0f);
    drag(C, 0, INT_MAX, 0, INT_MIN);
    EXPECT_EQ(viewState()->scale, 1.0f);
    for (int i = 0; i < 100; i++)
        drag(C, 0, 0, 0, 1000); // x1.02^200 each time
    EXPECT_TRUE(std::isfinite(viewState()->scale));
    EXPECT_GT(viewState()->scale, 1e30f);
    drag(C, 0, 1000, 0, 0); // and it still zooms back
    EXPECT_LT(viewState()->scale, FLT_MAX / 50);
}

TEST_F(ViewMouse, PanWithNoWindowWidthDoesNothing)
{
    gldSetWindowSize(0, 0);
    drag(A, 0, 0, 100, 100);
    EXPECT_EQ(viewState()->panX, 0.0f);
    EXPECT_EQ(viewState()->panY, 0.0f);
    EXPECT_EQ(viewState()->lastX, 100);
}

} // namespace
