// The plain scheme's drags each do what a modifiers-scheme drag does (left
// turns as Shift, right pans as Alt, middle zooms as Ctrl, Shift+left pans,
// the modifier drags as before), in both controls; single drags and keys
// move to another action or to nobody, win over the groups, and go back.
#include "camera_geometry.h"

#include <cstring>

namespace
{

const Area SCHEME_AREA{640, 480};

// Each view in this file is sized to the same 640 by 480 area, so two views that receive the same
// drag can only end with identical modelviews if they ran the same action.
ViewCore *schemeView(int control)
{
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, SCHEME_AREA);
    viewCoreSetControl(view, control);
    // Orbit views also get a perspective and an eye at (1, 2, 7) aimed at (0, 0.5, 0). Turns, pans
    // and zooms then start from an off-axis pose rather than from the identity.
    if (control == VIEW_CONTROL_ORBIT) {
        viewCoreSetPerspective(view, 45, 0.1f, 100);
        const float eye[3] = {1, 2, 7}, target[3] = {0, 0.5f, 0};
        viewCoreLookAt(view, eye, target, nullptr);
    }
    return view;
}

// Presses at (200, 150) and moves in two steps to (260, 205), a total of 60 pixels across and 55
// down. Only the press's handled flag is returned; the flags of the motions and the release are
// dropped.
int dragWith(ViewCore *view, int button, int mods)
{
    const int taken = viewCoreButton(view, button, VIEW_PRESS, 200, 150, mods);
    viewCoreMotion(view, 230, 160);
    viewCoreMotion(view, 260, 205);
    viewCoreButton(view, button, VIEW_RELEASE, 260, 205, mods);
    return taken;
}

// Compares the two matrices with memcmp, so any difference in rounding or a -0 against 0 counts as
// a mismatch. The two views must have run exactly the same arithmetic.
bool sameModelview(const ViewCore *a, const ViewCore *b)
{
    float ma[16], mb[16];
    viewCoreModelview(a, ma);
    viewCoreModelview(b, mb);
    return memcmp(ma, mb, sizeof ma) == 0;
}

struct PlainCase {
    const char *name;
    int button, mods;
    int equivalentMods; // a left drag with these in the modifiers scheme
};

class PlainScheme : public ::testing::TestWithParam<PlainCase>
{
};

TEST_P(PlainScheme, ActsAsTheModifierDrag)
{
    const PlainCase &c = GetParam();
    // Each case runs in both controls with three fresh views: the plain-scheme view under test, a
    // modifiers-scheme view given the equivalent left drag, and an untouched view kept as the
    // starting pose.
    for (int control : {VIEW_CONTROL_MODEL, VIEW_CONTROL_ORBIT}) {
        ViewCore *plain = schemeView(control), *modifiers = schemeView(control), *untouched = schemeView(control);
        ASSERT_EQ(viewCoreSetScheme(plain, VIEW_SCHEME_PLAIN), 1);
        EXPECT_EQ(viewCoreScheme(plain), VIEW_SCHEME_PLAIN);
        EXPECT_EQ(dragWith(plain, c.button, c.mods), 1);
        dragWith(modifiers, VIEW_BUTTON_LEFT, c.equivalentMods);
        EXPECT_TRUE(sameModelview(modifiers, plain)) << "control " << control;
        // Ctrl+Alt+left is the idle drag. It is taken but leaves the modelview where it was, so
        // only that row skips the check that the plain view moved.
        if (c.equivalentMods != (VIEW_MOD_CTRL | VIEW_MOD_ALT)) {
            EXPECT_FALSE(sameModelview(untouched, plain))
                << "control " << control << ": the drag moved the view";
        }
        viewCoreDestroy(plain);
        viewCoreDestroy(modifiers);
        viewCoreDestroy(untouched);
    }
}

// Each row pairs a plain-scheme button and modifier set with the modifiers that a left drag needs
// for the same action in the modifiers scheme.
const PlainCase PLAIN[] = {
    {"left_turns", VIEW_BUTTON_LEFT, 0, VIEW_MOD_SHIFT},
    {"right_pans", VIEW_BUTTON_RIGHT, 0, VIEW_MOD_ALT},
    {"middle_zooms", VIEW_BUTTON_MIDDLE, 0, VIEW_MOD_CTRL},
    {"shift_left_pans", VIEW_BUTTON_LEFT, VIEW_MOD_SHIFT, VIEW_MOD_ALT},
    {"ctrl_left_zooms", VIEW_BUTTON_LEFT, VIEW_MOD_CTRL, VIEW_MOD_CTRL},
    {"shift_ctrl_left_rolls", VIEW_BUTTON_LEFT, VIEW_MOD_SHIFT | VIEW_MOD_CTRL,
     VIEW_MOD_SHIFT | VIEW_MOD_CTRL},
    {"alt_left_pans", VIEW_BUTTON_LEFT, VIEW_MOD_ALT, VIEW_MOD_ALT},
    {"ctrl_alt_left_idles", VIEW_BUTTON_LEFT, VIEW_MOD_CTRL | VIEW_MOD_ALT, VIEW_MOD_CTRL | VIEW_MOD_ALT},
};
INSTANTIATE_TEST_SUITE_P(Core, PlainScheme, ::testing::ValuesIn(PLAIN), CaseName());

// In the modifiers scheme (the default) a plain drag and a right drag are
// not the view's, as in 1.2.
TEST(ModifiersScheme, PlainAndRightDragsAreNotTaken)
{
    // Neither view is given a scheme, so both run the modifiers scheme; viewCoreScheme confirms it
    // on the first view.
    ViewCore *view = schemeView(VIEW_CONTROL_MODEL), *untouched = schemeView(VIEW_CONTROL_MODEL);
    EXPECT_EQ(viewCoreScheme(view), VIEW_SCHEME_MODIFIERS);
    EXPECT_EQ(dragWith(view, VIEW_BUTTON_LEFT, 0), 0);
    EXPECT_EQ(dragWith(view, VIEW_BUTTON_RIGHT, 0), 0);
    EXPECT_TRUE(sameModelview(untouched, view));
    viewCoreDestroy(view);
    viewCoreDestroy(untouched);
}

// The action is bound to this button and modifier set in the given scheme. The result must match a
// left drag with equivalentMods on a view left in the modifiers scheme.
struct BindDragCase {
    const char *name;
    int scheme;
    int button, mods, action;
    int equivalentMods; // -1: not taken, nothing moves
};

class BindDrag : public ::testing::TestWithParam<BindDragCase>
{
};

TEST_P(BindDrag, MovesOneDrag)
{
    const BindDragCase &c = GetParam();
    ViewCore *bound = schemeView(VIEW_CONTROL_ORBIT), *reference = schemeView(VIEW_CONTROL_ORBIT);
    viewCoreSetScheme(bound, c.scheme);
    ASSERT_EQ(viewCoreBindDrag(bound, c.button, c.mods, c.action), 1);
    const int taken = dragWith(bound, c.button, c.mods);
    if (c.equivalentMods < 0) {
        EXPECT_EQ(taken, 0);
    } else {
        EXPECT_EQ(taken, 1);
        dragWith(reference, VIEW_BUTTON_LEFT, c.equivalentMods);
    }
    EXPECT_TRUE(sameModelview(reference, bound));
    // Back to the default: the scheme's drag again.
    ViewCore *again = schemeView(VIEW_CONTROL_ORBIT), *scheme = schemeView(VIEW_CONTROL_ORBIT);
    viewCoreSetScheme(again, c.scheme);
    viewCoreSetScheme(scheme, c.scheme);
    // Binds the action and then sets the same pair back to VIEW_DO_DEFAULT. The view must then
    // match a fresh view of the same scheme in both its handled flag and its modelview.
    viewCoreBindDrag(again, c.button, c.mods, c.action);
    ASSERT_EQ(viewCoreBindDrag(again, c.button, c.mods, VIEW_DO_DEFAULT), 1);
    EXPECT_EQ(dragWith(again, c.button, c.mods), dragWith(scheme, c.button, c.mods));
    EXPECT_TRUE(sameModelview(scheme, again));
    for (ViewCore *v : {bound, reference, again, scheme})
        viewCoreDestroy(v);
}

// The idles row expects a Ctrl+Alt left drag: the binding makes a plain left drag taken while
// leaving the view still.
const BindDragCase BIND_DRAGS[] = {
    {"plain_left_turns_in_modifiers", VIEW_SCHEME_MODIFIERS, VIEW_BUTTON_LEFT, 0, VIEW_DO_TURN,
     VIEW_MOD_SHIFT},
    {"shift_left_to_nobody", VIEW_SCHEME_MODIFIERS, VIEW_BUTTON_LEFT, VIEW_MOD_SHIFT, VIEW_DO_NOTHING, -1},
    {"right_pans_in_modifiers", VIEW_SCHEME_MODIFIERS, VIEW_BUTTON_RIGHT, 0, VIEW_DO_PAN, VIEW_MOD_ALT},
    {"right_to_nobody_in_plain", VIEW_SCHEME_PLAIN, VIEW_BUTTON_RIGHT, 0, VIEW_DO_NOTHING, -1},
    {"alt_left_rolls", VIEW_SCHEME_MODIFIERS, VIEW_BUTTON_LEFT, VIEW_MOD_ALT, VIEW_DO_ROLL,
     VIEW_MOD_SHIFT | VIEW_MOD_CTRL},
    {"middle_ctrl_zooms", VIEW_SCHEME_PLAIN, VIEW_BUTTON_MIDDLE, VIEW_MOD_CTRL, VIEW_DO_ZOOM, VIEW_MOD_CTRL},
    {"plain_left_idles", VIEW_SCHEME_PLAIN, VIEW_BUTTON_LEFT, 0, VIEW_DO_IDLE, VIEW_MOD_CTRL | VIEW_MOD_ALT},
};
INSTANTIATE_TEST_SUITE_P(Core, BindDrag, ::testing::ValuesIn(BIND_DRAGS), CaseName());

// A drag binding wins over the drags group, and there is room for 16.
TEST(BindDragRoom, SixteenThenRefusedAndOverTheGroup)
{
    ViewCore *view = schemeView(VIEW_CONTROL_MODEL);
    // With the drags group off, a plain left drag is taken only because of the binding on the next
    // line.
    viewCoreSetBindings(view, VIEW_BIND_ALL & ~VIEW_BIND_DRAGS);
    ASSERT_EQ(viewCoreBindDrag(view, VIEW_BUTTON_LEFT, 0, VIEW_DO_TURN), 1);
    EXPECT_EQ(dragWith(view, VIEW_BUTTON_LEFT, 0), 1);
    ViewPose p;
    viewCoreGetPose(view, &p);
    // The drag's 60 pixels across and 55 down come out as 60 and 55 degrees on rotY and rotX.
    EXPECT_EQ(p.rotY, 60.0f);
    EXPECT_EQ(p.rotX, 55.0f);
    // Starts at 1 to count the left binding. The loops offer 7 buttons times 8 modifier sets, 56
    // new pairs, and only 15 are accepted before the table of 16 is full.
    int bound = 1;
    for (int button = 3; button < 10; button++)
        for (int mods = 0; mods < 8; mods++)
            bound += viewCoreBindDrag(view, button, mods, VIEW_DO_PAN);
    EXPECT_EQ(bound, 16);
    // Moving a bound one stays possible when full.
    EXPECT_EQ(viewCoreBindDrag(view, VIEW_BUTTON_LEFT, 0, VIEW_DO_ZOOM), 1);
    viewCoreDestroy(view);
}

struct BindKeyCase {
    const char *name;
    int isChar, key, mods, action;
    // For VIEW_DO_PRESET the amount carries the preset's arrow key, as the host_key_presets_right
    // row shows.
    float amount;
    ViewPose want; // after the key; quit for VIEW_DO_QUIT
};

class BindKey : public ::testing::TestWithParam<BindKeyCase>
{
};

TEST_P(BindKey, MovesOneKey)
{
    const BindKeyCase &c = GetParam();
    ViewCore *view = schemeView(VIEW_CONTROL_MODEL);
    // The turn leaves rotY at 5. Rows that neither reset nor preset keep it; the reset and preset
    // rows clear it.
    viewCoreRotate(view, VIEW_AXIS_DRAG_Y, 5); // something for the presets and the reset to clear
    ASSERT_EQ(viewCoreBindKey(view, c.isChar, c.key, c.mods, c.action, c.amount), 1);
    // isChar chooses the character path or the key-code path, matching how the key was bound.
    const int taken = c.isChar ? viewCoreChar(view, static_cast<unsigned int>(c.key), c.mods)
                               : viewCoreKey(view, c.key, c.mods);
    EXPECT_EQ(taken, c.action == VIEW_DO_NOTHING ? 0 : 1);
    ViewPose p;
    viewCoreGetPose(view, &p);
    // The whole pose is compared byte for byte, so every field in the row's want must match
    // exactly.
    EXPECT_EQ(0, memcmp(&p, &c.want, sizeof p)) << "rotY " << p.rotY << " keyRotX " << p.keyRotX
                                                << " keyRotY " << p.keyRotY << " keyRotZ " << p.keyRotZ;
    EXPECT_EQ(viewCoreQuitRequested(view), c.action == VIEW_DO_QUIT ? 1 : 0);
    viewCoreDestroy(view);
}

// rotX rotY rotZ keyRotX keyRotY keyRotZ panX panY scale
const BindKeyCase BIND_KEYS[] = {
    {"char_a_turns_y", 1, 'a', 0, VIEW_DO_TURN_Y, 5, {0, 5, 0, 0, 5, 0, 0, 0, 1}},
    {"shift_left_turns_x",
     0,
     VIEW_KEY_LEFT,
     VIEW_MOD_SHIFT,
     VIEW_DO_TURN_X,
     -3,
     {0, 5, 0, -3, 0, 0, 0, 0, 1}},
    {"left_to_nobody", 0, VIEW_KEY_LEFT, 0, VIEW_DO_NOTHING, 0, {0, 5, 0, 0, 0, 0, 0, 0, 1}},
    {"x_to_nobody", 1, 'x', 0, VIEW_DO_NOTHING, 0, {0, 5, 0, 0, 0, 0, 0, 0, 1}},
    {"host_key_presets_right", 0, 300, 0, VIEW_DO_PRESET, VIEW_KEY_RIGHT, {0, 0, 0, 0, 180, 0, 0, 0, 1}},
    {"ctrl_r_resets", 1, 'r', VIEW_MOD_CTRL, VIEW_DO_RESET, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"q_quits", 1, 'q', 0, VIEW_DO_QUIT, 0, {0, 5, 0, 0, 0, 0, 0, 0, 1}},
    {"z_rolls_the_other_way", 1, 'z', 0, VIEW_DO_TURN_Z, -7, {0, 5, 0, 0, 0, -7, 0, 0, 1}},
};
INSTANTIATE_TEST_SUITE_P(Core, BindKey, ::testing::ValuesIn(BIND_KEYS), CaseName());

// A bound key is the view's whatever its group; the others of its group
// stay as the group says; back to the default it follows the group again.
TEST(BindKeyGroups, ABoundKeyIsTakenWithItsGroupOff)
{
    ViewCore *view = schemeView(VIEW_CONTROL_MODEL);
    // Letters and arrows are both off, so only a key bound on its own is taken.
    viewCoreSetBindings(view, VIEW_BIND_ALL & ~VIEW_BIND_LETTERS & ~VIEW_BIND_ARROWS);
    ASSERT_EQ(viewCoreBindKey(view, 1, 'x', 0, VIEW_DO_TURN_X, 2), 1);
    EXPECT_EQ(viewCoreChar(view, 'x', 0), 1);
    EXPECT_EQ(viewCoreChar(view, 'y', 0), 0);
    // The arrows group is off and Right has no binding of its own, so the key is refused.
    EXPECT_EQ(viewCoreKey(view, VIEW_KEY_RIGHT, 0), 0);
    ViewPose p;
    viewCoreGetPose(view, &p);
    EXPECT_EQ(p.keyRotX, 2.0f);
    EXPECT_EQ(p.keyRotY, 0.0f);
    // Returning 'x' to the default makes it follow the letters group again, and that group is off.
    ASSERT_EQ(viewCoreBindKey(view, 1, 'x', 0, VIEW_DO_DEFAULT, 0), 1);
    EXPECT_EQ(viewCoreChar(view, 'x', 0), 0);
    viewCoreDestroy(view);

    // Room for 32 key bindings.
    ViewCore *full = schemeView(VIEW_CONTROL_MODEL);
    int bound = 0;
    // Offers 40 distinct host key codes; only the first 32 fit.
    for (int key = 1000; key < 1040; key++)
        bound += viewCoreBindKey(full, 0, key, 0, VIEW_DO_TURN_Y, 1);
    EXPECT_EQ(bound, 32);
    viewCoreDestroy(full);
}

} // namespace
