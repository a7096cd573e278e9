// The change signal, apart from the handled flag: once per change of the
// pose, the projection or a request; never for an event taken that changes
// nothing.
#include "core_check.h"
#include "core_fixture.h"
#include "pose_check.h"

namespace
{

class CoreSignal : public CoreView
{
  protected:
    // Drains the signal raised by creation and the first size, so each test starts with nothing
    // pending.
    void SetUp() override
    {
        CoreView::SetUp();
        viewCoreTakeChanged(view); // creation and the first size
    }
    // Taking the signal clears it, so a second call returns 0 unless something changed in between.
    int changed() { return viewCoreTakeChanged(view); }
};

TEST(CoreSignalStart, ANewViewHasNotBeenDrawn)
{
    ViewCore *view = viewCoreCreate(nullptr);
    EXPECT_EQ(viewCoreTakeChanged(view), 1);
    EXPECT_EQ(viewCoreTakeChanged(view), 0);
    viewCoreDestroy(view);
}

TEST_F(CoreSignal, EveryPressOfXIsAChange)
{
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(viewCoreChar(view, 'x', 0), 1);
        EXPECT_EQ(changed(), 1) << "press " << i;
        EXPECT_EQ(changed(), 0) << "once per change";
    }
    // Ten presses ending at 20 mean each press of x adds 2 to keyRotX.
    EXPECT_EQ(state()->keyRotX, 20.0f);
}

// Handled, yet nothing a picture shows is different.
TEST_F(CoreSignal, TakenEventsThatChangeNothingAreNoChange)
{
    // Shift+Enter, Shift+Left, a Ctrl+Alt drag and a Shift press followed by a motion of zero
    // distance are all taken, and none of them raises the signal.
    EXPECT_EQ(viewCoreChar(view, VIEW_CHAR_ENTER, S), 1);
    EXPECT_EQ(viewCoreKey(view, VIEW_KEY_LEFT, S), 1);
    EXPECT_EQ(press(10, 10, C | A), 1);
    EXPECT_EQ(viewCoreMotion(view, 80, 90), 1);
    EXPECT_EQ(release(80, 90, C | A), 1);
    EXPECT_EQ(press(10, 10, S), 1);
    EXPECT_EQ(viewCoreMotion(view, 10, 10), 1); // no distance
    EXPECT_EQ(changed(), 0);
    // One pixel of motion in the Shift drag is enough to move the pose.
    EXPECT_EQ(viewCoreMotion(view, 11, 10), 1);
    EXPECT_EQ(changed(), 1);
}

TEST_F(CoreSignal, ProjectionSizeAndViewportChangesAreChanges)
{
    viewCoreResize(view, 300, 300);
    EXPECT_EQ(changed(), 0) << "the same size";
    viewCoreResize(view, 600, 300);
    EXPECT_EQ(changed(), 1);
    viewCoreResize(view, 0, 0);
    EXPECT_EQ(changed(), 0) << "minimised: the projection is kept";
    viewCoreResize(view, 1200, 600);
    EXPECT_EQ(changed(), 1) << "another size, the same shape and projection: drawn again at that size";
    viewCoreSetVolume(view, -1.3f, 1.3f, -1.3f, 1.3f, -500, 500);
    EXPECT_EQ(changed(), 0);
    viewCoreSetVolume(view, -2, 2, -1.3f, 1.3f, -500, 500);
    EXPECT_EQ(changed(), 1);
    viewCoreSetViewport(view, 0, 0, 600, 600);
    EXPECT_EQ(changed(), 1) << "a square half of the window, another projection";
    viewCoreSetViewport(view, 600, 0, 600, 600);
    EXPECT_EQ(changed(), 1) << "moved, the same size: drawn in another place";
    viewCoreSetViewport(view, 600, 0, 600, 600);
    EXPECT_EQ(changed(), 0) << "the same viewport again";
}

// The viewport keeps its size and projection, but a taller window puts it
// elsewhere in the events' y-down pixels and is drawn again at its size.
TEST_F(CoreSignal, WithAViewportSetEitherSideOfTheAreaIsAChange)
{
    // The viewport keeps its size, so the projection stays the same. The signal comes from the
    // viewport's place in the y-down event pixels and from the area size it is drawn at.
    viewCoreResize(view, 600, 300);
    ASSERT_EQ(viewCoreSetViewport(view, 300, 0, 300, 300), 1);
    changed();
    viewCoreResize(view, 600, 400);
    EXPECT_EQ(changed(), 1) << "the height alone";
    viewCoreResize(view, 600, 400);
    EXPECT_EQ(changed(), 0);
    viewCoreResize(view, 700, 400);
    EXPECT_EQ(changed(), 1) << "the width alone";
}

TEST_F(CoreSignal, APanThatMovesTheSceneIsAChange)
{
    EXPECT_EQ(viewCorePan(view, 30, 0), 1);
    EXPECT_EQ(changed(), 1);
    // A pixel delta of -15 in y gives +15 units on panY: event pixels run down while the scene's y
    // runs up.
    EXPECT_EQ(viewCorePan(view, 0, -15), 1);
    EXPECT_EQ(changed(), 1) << "down only";
    EXPECT_NEAR(state()->panX, 30 * UNIT, 1e-6);
    EXPECT_NEAR(state()->panY, 15 * UNIT, 1e-6);
}

TEST_F(CoreSignal, RequestsSetAndClearedAreChanges)
{
    viewCoreChar(view, VIEW_CHAR_ESCAPE, 0);
    EXPECT_EQ(changed(), 1);
    viewCoreChar(view, VIEW_CHAR_ESCAPE, 0);
    EXPECT_EQ(changed(), 0) << "already requested";
    viewCoreClearQuit(view);
    EXPECT_EQ(changed(), 1);
    viewCoreClearQuit(view);
    viewCoreClearMenu(view);
    EXPECT_EQ(changed(), 0) << "nothing to clear";
}

TEST_F(CoreSignal, ActionsSignalOnlyWhatTheyChange)
{
    // Axis 9 and a zoom of 0 are refused. A pan of (0, 0), a rotation by 0, setting the current
    // pose and resetting an unmoved view are taken but leave every value as it was.
    EXPECT_EQ(viewCoreRotate(view, 9, 1), 0);
    EXPECT_EQ(viewCoreZoom(view, 0), 0);
    EXPECT_EQ(viewCorePan(view, 0, 0), 1);
    EXPECT_EQ(viewCoreRotate(view, VIEW_AXIS_X, 0), 1);
    const ViewPose same = poseOf(view);
    EXPECT_EQ(viewCoreSetPose(view, &same), 1);
    EXPECT_EQ(viewCoreReset(view), 1);
    EXPECT_EQ(changed(), 0);
    ViewPose minusZero = same;
    // The comparison is bitwise, so -0.0 counts as a different pose even though it equals 0.0.
    minusZero.panX = -0.0f; // another pose, bit for bit
    viewCoreSetPose(view, &minusZero);
    EXPECT_EQ(changed(), 1);
    viewCoreZoom(view, 3);
    EXPECT_EQ(changed(), 1);
    viewCoreSetZoomLimits(view, 0.1f, 10);
    EXPECT_EQ(changed(), 0) << "the scale is within them";
    viewCoreSetZoomLimits(view, 0.1f, 2);
    EXPECT_EQ(changed(), 1) << "the scale was clamped";
}

// Which groups the view takes: each group off in turn is not taken and
// changes nothing, not even the drag mode, while the others still work.
struct Group {
    const char *name;
    int bit;
    int (*event)(ViewCore *view); // the group's events; the sum of their handled flags
};

// A Shift+left press, motion and release: three events, each taken when the drags group is on.
int dragEvents(ViewCore *v)
{
    return viewCoreButton(v, VIEW_BUTTON_LEFT, VIEW_PRESS, 10, 10, S) + viewCoreMotion(v, 40, 50) +
           viewCoreButton(v, VIEW_BUTTON_LEFT, VIEW_RELEASE, 40, 50, S);
}
int letterEvents(ViewCore *v)
{
    int taken = 0;
    for (unsigned int ch : {'x', 'X', 'y', 'Y', 'z', 'Z'})
        taken += viewCoreChar(v, ch, A);
    return taken;
}
int arrowEvents(ViewCore *v)
{
    int taken = 0;
    // Five modifier sets over the keys from Left to Page Down; EVENTS_PER_GROUP counts 30 of them,
    // so each set covers six keys.
    for (int mods : {0, A, S, S | C, C | A})
        for (int key = VIEW_KEY_LEFT; key <= VIEW_KEY_PAGE_DOWN; key++)
            taken += viewCoreKey(v, key, mods);
    return taken;
}
int presetEvents(ViewCore *v)
{
    int taken = 0;
    for (int key = VIEW_KEY_LEFT; key <= VIEW_KEY_PAGE_DOWN; key++)
        taken += viewCoreKey(v, key, C);
    return taken;
}
int escapeEvents(ViewCore *v) { return viewCoreChar(v, VIEW_CHAR_ESCAPE, 0); }
int shiftEnterEvents(ViewCore *v) { return viewCoreChar(v, VIEW_CHAR_ENTER, S); }

const Group GROUPS[] = {{"drags", VIEW_BIND_DRAGS, dragEvents},          {"letters", VIEW_BIND_LETTERS, letterEvents},
                        {"arrows", VIEW_BIND_ARROWS, arrowEvents},       {"presets", VIEW_BIND_PRESETS, presetEvents},
                        {"escape", VIEW_BIND_ESCAPE, escapeEvents},      {"shift enter", VIEW_BIND_SHIFT_ENTER, shiftEnterEvents}};
// Holds the number of events each group's function sends, in the order of GROUPS. With its group
// on, each of those events is taken, so the sum equals the count.
const int EVENTS_PER_GROUP[] = {3, 6, 30, 6, 1, 1};

TEST_F(CoreSignal, EachBindingGroupOffIsLeftToTheProgram)
{
    // A pose with every field off its default, so a reset or a preset slipping through would show
    // up in the state comparison.
    const ViewPose turned = makePose(10, 20, 30, 40, 50, 60, 0.5f, 0.25f, 1.5f);
    for (int g = 0; g < 6; g++) {
        SCOPED_TRACE(GROUPS[g].name);
        ViewCore *v = viewCoreCreate(nullptr);
        viewCoreResize(v, 300, 300);
        viewCoreSetPose(v, &turned);
        viewCoreChar(v, 'q', C); // a mode the group's events would overwrite
        ASSERT_EQ(viewCoreSetBindings(v, VIEW_BIND_ALL & ~GROUPS[g].bit), 1);
        EXPECT_EQ(viewCoreBindings(v), VIEW_BIND_ALL & ~GROUPS[g].bit);
        viewCoreTakeChanged(v);
        // A copy of the whole state, so that any field the refused events touched shows up in
        // sameState.
        const ViewState before = *viewCoreState(v);
        EXPECT_EQ(GROUPS[g].event(v), 0);
        EXPECT_TRUE(sameState(before, *viewCoreState(v)));
        EXPECT_EQ(viewCoreTakeChanged(v), 0);
        EXPECT_EQ(viewCoreQuitRequested(v), 0);
        // The other groups run in table order on the state the earlier ones left, and each must
        // still take every one of its events.
        for (int h = 0; h < 6; h++) {
            if (h != g) {
                EXPECT_EQ(GROUPS[h].event(v), EVENTS_PER_GROUP[h]) << "group " << GROUPS[h].name;
            }
        }
        viewCoreDestroy(v);
    }
}

TEST_F(CoreSignal, UnknownBindingBitsAreRefused)
{
    EXPECT_EQ(viewCoreBindings(view), VIEW_BIND_ALL);
    ASSERT_EQ(viewCoreSetBindings(view, VIEW_BIND_ESCAPE), 1);
    // Bit 64 alone, VIEW_BIND_ALL with 64 added, all bits set, bit 30 and the sign bit are each
    // refused, and the groups already set stay in place.
    for (int groups : {64, VIEW_BIND_ALL | 64, -1, 1 << 30, static_cast<int>(0x80000000u)})
        EXPECT_EQ(viewCoreSetBindings(view, groups), 0) << groups;
    EXPECT_EQ(viewCoreBindings(view), VIEW_BIND_ESCAPE);
    // Zero is accepted, which turns every group off, so even Escape is then left to the program.
    EXPECT_EQ(viewCoreSetBindings(view, 0), 1) << "none at all";
    EXPECT_EQ(viewCoreChar(view, VIEW_CHAR_ESCAPE, 0), 0);
}

} // namespace
