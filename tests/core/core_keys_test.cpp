// Characters (x X y Y z Z, Escape, Shift+Enter) and the arrow and page keys:
// turns, presets, keys taken without effect, and keys that are not the kit's.
#include <cstdlib>

#include "core_check.h"
#include "core_fixture.h"

namespace
{

struct Turn {
    float x, y, z;
};

struct CharCase {
    const char *name;
    unsigned int ch;
    int mods;
    int handled;
    Turn keyRot; // from none
};

void PrintTo(const CharCase &c, std::ostream *os) { *os << c.name; }

class CharKeys : public CoreView, public ::testing::WithParamInterface<CharCase>
{
};

TEST_P(CharKeys, TurnTwoDegreesOrPass)
{
    const CharCase &c = GetParam();
    const ViewState *s = state();
    EXPECT_EQ(viewCoreChar(view, c.ch, c.mods), c.handled);
    EXPECT_EQ(s->keyRotX, c.keyRot.x);
    EXPECT_EQ(s->keyRotY, c.keyRot.y);
    EXPECT_EQ(s->keyRotZ, c.keyRot.z);
    EXPECT_EQ(s->mode, viewCoreMode(c.mods)); // taken or not, the mode is rewritten
    EXPECT_EQ(viewCoreQuitRequested(view), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CoreChar, CharKeys,
    ::testing::Values(CharCase{"x", 'x', 0, 1, {2, 0, 0}}, CharCase{"ShiftCapitalX", 'X', S, 1, {-2, 0, 0}},
                      CharCase{"CtrlY", 'y', C, 1, {0, 2, 0}}, CharCase{"AltCapitalY", 'Y', A, 1, {0, -2, 0}},
                      CharCase{"ShiftCtrlZ", 'z', S | C, 1, {0, 0, 2}},
                      CharCase{"AllCapitalZ", 'Z', S | C | A, 1, {0, 0, -2}},
                      // Shift+Enter: taken, nothing changes; Alt may be held, Ctrl may not.
                      CharCase{"ShiftEnter", VIEW_CHAR_ENTER, S, 1, {0, 0, 0}},
                      CharCase{"ShiftAltEnter", VIEW_CHAR_ENTER, S | A, 1, {0, 0, 0}},
                      CharCase{"Enter", VIEW_CHAR_ENTER, 0, 0, {0, 0, 0}},
                      CharCase{"ShiftCtrlEnter", VIEW_CHAR_ENTER, S | C, 0, {0, 0, 0}},
                      CharCase{"CtrlAltShiftEnter", VIEW_CHAR_ENTER, S | C | A, 0, {0, 0, 0}},
                      CharCase{"OtherLetter", 'a', A, 0, {0, 0, 0}}, CharCase{"Nul", 0, 0, 0, {0, 0, 0}},
                      CharCase{"Byte255", 255, S, 0, {0, 0, 0}},
                      // 'x' + 256: a code point that only truncation would turn into 'x'.
                      CharCase{"BeyondAByte", 'x' + 256, 0, 0, {0, 0, 0}}),
    CaseName());

using CoreKeys = CoreView;

TEST_F(CoreKeys, ThreeXThenThreeCapitalXComeBack)
{
    for (int i = 0; i < 3; i++)
        viewCoreChar(view, 'x', 0);
    EXPECT_EQ(state()->keyRotX, 6.0f);
    for (int i = 0; i < 3; i++)
        viewCoreChar(view, 'X', 0);
    EXPECT_EQ(state()->keyRotX, 0.0f);
}

// Escape only asks: the record stays and the host decides how to end.
TEST_F(CoreKeys, EscapeSetsTheQuitRequestAndNothingElse)
{
    const ViewState before = *state();
    EXPECT_EQ(viewCoreQuitRequested(view), 0);
    for (int mods : {0, S | C | A}) {
        EXPECT_EQ(viewCoreChar(view, VIEW_CHAR_ESCAPE, mods), 1);
        EXPECT_EQ(viewCoreQuitRequested(view), 1);
    }
    ViewState after = *state();
    after.mode = before.mode; // the one field every key rewrites
    EXPECT_TRUE(sameState(before, after));
}

// A child that types Escape must carry on and end with its own status; an
// exit(0) inside the core would end it with 0 instead.
TEST_F(CoreKeys, EscapeEndsNothing)
{
    EXPECT_EXIT((viewCoreChar(view, VIEW_CHAR_ESCAPE, 0), std::_Exit(7)), ::testing::ExitedWithCode(7), "");
}

struct SpecialCase {
    const char *name;
    int key;
    int mods;
    int handled;
    Turn keyRot; // from (5, 6, 7)
    bool preset; // drag rotations cleared
};

void PrintTo(const SpecialCase &c, std::ostream *os) { *os << c.name; }

class SpecialKeys : public CoreView, public ::testing::WithParamInterface<SpecialCase>
{
};

// From a turned, panned and zoomed view; pan and zoom always stay.
TEST_P(SpecialKeys, TurnSnapOrPass)
{
    const SpecialCase &c = GetParam();
    ViewState *s = state();
    s->rotX = 11, s->rotY = 22, s->rotZ = 33, s->keyRotX = 5, s->keyRotY = 6, s->keyRotZ = 7;
    s->panX = 0.5f, s->panY = -0.25f, s->scale = 1.5f;
    EXPECT_EQ(viewCoreKey(view, c.key, c.mods), c.handled);
    EXPECT_EQ(s->keyRotX, c.keyRot.x);
    EXPECT_EQ(s->keyRotY, c.keyRot.y);
    EXPECT_EQ(s->keyRotZ, c.keyRot.z);
    const Turn dragRot = c.preset ? Turn{0, 0, 0} : Turn{11, 22, 33};
    EXPECT_EQ(s->rotX, dragRot.x);
    EXPECT_EQ(s->rotY, dragRot.y);
    EXPECT_EQ(s->rotZ, dragRot.z);
    EXPECT_EQ(s->panX, 0.5f);
    EXPECT_EQ(s->panY, -0.25f);
    EXPECT_EQ(s->scale, 1.5f);
    EXPECT_EQ(s->mode, viewCoreMode(c.mods));
}

const int LEFT = VIEW_KEY_LEFT, RIGHT = VIEW_KEY_RIGHT, UP = VIEW_KEY_UP, DOWN = VIEW_KEY_DOWN;
const int PAGE_UP = VIEW_KEY_PAGE_UP, PAGE_DOWN = VIEW_KEY_PAGE_DOWN;

INSTANTIATE_TEST_SUITE_P(CoreKey, SpecialKeys,
                         ::testing::Values(
                             // One degree: Left/Right about y, Up/Down about x, Page Up/Down about z.
                             SpecialCase{"Left", LEFT, 0, 1, {5, 5, 7}, false},
                             SpecialCase{"Right", RIGHT, 0, 1, {5, 7, 7}, false},
                             SpecialCase{"Up", UP, 0, 1, {4, 6, 7}, false},
                             SpecialCase{"Down", DOWN, 0, 1, {6, 6, 7}, false},
                             SpecialCase{"PageUp", PAGE_UP, 0, 1, {5, 6, 6}, false},
                             SpecialCase{"PageDown", PAGE_DOWN, 0, 1, {5, 6, 8}, false},
                             // Ten with Alt.
                             SpecialCase{"AltLeft", LEFT, A, 1, {5, -4, 7}, false},
                             SpecialCase{"AltRight", RIGHT, A, 1, {5, 16, 7}, false},
                             SpecialCase{"AltUp", UP, A, 1, {-5, 6, 7}, false},
                             SpecialCase{"AltDown", DOWN, A, 1, {15, 6, 7}, false},
                             SpecialCase{"AltPageUp", PAGE_UP, A, 1, {5, 6, -3}, false},
                             SpecialCase{"AltPageDown", PAGE_DOWN, A, 1, {5, 6, 17}, false},
                             // Ctrl: presets; the drag rotations go, pan and zoom stay.
                             SpecialCase{"CtrlLeft", LEFT, C, 1, {0, 0, 0}, true},
                             SpecialCase{"CtrlUp", UP, C, 1, {0, 0, 0}, true},
                             SpecialCase{"CtrlRight", RIGHT, C, 1, {0, 180, 0}, true},
                             SpecialCase{"CtrlDown", DOWN, C, 1, {180, 0, 0}, true},
                             SpecialCase{"CtrlPageUp", PAGE_UP, C, 1, {0, 0, 180}, true},
                             SpecialCase{"CtrlPageDown", PAGE_DOWN, C, 1, {0, 0, 0}, true},
                             // Shift (Alt may be held), Shift+Ctrl, Ctrl+Alt: taken, nothing changes.
                             SpecialCase{"ShiftLeft", LEFT, S, 1, {5, 6, 7}, false},
                             SpecialCase{"ShiftAltPageDown", PAGE_DOWN, S | A, 1, {5, 6, 7}, false},
                             SpecialCase{"ShiftCtrlUp", UP, S | C, 1, {5, 6, 7}, false},
                             SpecialCase{"ShiftCtrlRight", RIGHT, S | C, 1, {5, 6, 7}, false},
                             SpecialCase{"CtrlAltDown", DOWN, C | A, 1, {5, 6, 7}, false},
                             SpecialCase{"CtrlAltShiftPageUp", PAGE_UP, S | C | A, 1, {5, 6, 7}, false},
                             // Not the kit's, next to its codes and elsewhere, whatever is held.
                             SpecialCase{"Unnamed", 0, C, 0, {5, 6, 7}, false},
                             SpecialCase{"F1", 1, A, 0, {5, 6, 7}, false},
                             SpecialCase{"BelowLeft", LEFT - 1, 0, 0, {5, 6, 7}, false},
                             SpecialCase{"AbovePageDown", PAGE_DOWN + 1, C, 0, {5, 6, 7}, false},
                             SpecialCase{"Negative", -1, S, 0, {5, 6, 7}, false}),
                         CaseName());

} // namespace
