// Letter keys turn by 2 degrees; arrows and page keys turn or snap to presets.
#include "support.h"

namespace
{

using ViewKeys = Fresh;


// An expected triple of key rotations in degrees.
struct Rot {
    float x, y, z;
};

Rot keyRot(void) { return {viewState()->keyRotX, viewState()->keyRotY, viewState()->keyRotZ}; }

// Floats are compared exactly; every expected value here is a small whole number, which a float
// holds exactly.
void expectKeyRot(Rot want)
{
    EXPECT_EQ(viewState()->keyRotX, want.x);
    EXPECT_EQ(viewState()->keyRotY, want.y);
    EXPECT_EQ(viewState()->keyRotZ, want.z);
}

struct LetterCase {
    unsigned char key;
    Rot after;
};

class ViewKeysLetter : public Fresh, public ::testing::WithParamInterface<LetterCase>
{
};

TEST_P(ViewKeysLetter, TurnsTwoDegreesWhateverTheModifiers)
{
    // resetViewState runs on each pass, so each modifier combination starts from zero rotation and
    // the results do not add up.
    for (int held : {0, S, C, A, S | C | A}) {
        resetViewState();
        gldSetModifiers(held);
        // A return of 1 means the key was taken; the pointer coordinates play no part in the
        // result.
        EXPECT_EQ(viewHandleKey(GetParam().key, 7, 9), 1);
        expectKeyRot(GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewKeysLetter,
                         ::testing::Values(LetterCase{'x', {2, 0, 0}}, LetterCase{'X', {-2, 0, 0}},
                                           LetterCase{'y', {0, 2, 0}}, LetterCase{'Y', {0, -2, 0}},
                                           LetterCase{'z', {0, 0, 2}}, LetterCase{'Z', {0, 0, -2}}));

TEST_F(ViewKeys, ThreeXThenThreeCapitalXComeBack)
{
    // Two-degree steps sum to exactly 6 and back to exactly 0 in float, so exact comparison holds.
    for (int i = 0; i < 3; i++)
        viewHandleKey('x', 0, 0);
    EXPECT_EQ(viewState()->keyRotX, 6.0f);
    for (int i = 0; i < 3; i++)
        viewHandleKey('X', 0, 0);
    EXPECT_EQ(viewState()->keyRotX, 0.0f);
}

TEST_F(ViewKeys, ShiftEnterIsTakenAndChangesNothing)
{
    gldSetModifiers(S);
    // 13 is the carriage-return code sent by Enter; only the Shift-held form is taken.
    EXPECT_EQ(viewHandleKey(13, 0, 0), 1);
    expectKeyRot({0, 0, 0});
    gldSetModifiers(0);
    EXPECT_EQ(viewHandleKey(13, 0, 0), 0); // Enter alone is not the kit's
}

TEST_F(ViewKeys, OtherAsciiKeysAreNotTakenButSetTheMode)
{
    // The list includes 0 and 255 to cover both ends of the unsigned char range.
    for (int k : {int('a'), int('+'), int('-'), int(' '), int('w'), 0, 255}) {
        gldSetModifiers(A);
        EXPECT_EQ(viewHandleKey(static_cast<unsigned char>(k), 0, 0), 0) << k;
        // A key that is not taken still records the mode of the held modifiers, here Alt.
        EXPECT_EQ(viewState()->mode, MODE_ALT);
    }
    expectKeyRot({0, 0, 0});
}

TEST_F(ViewKeys, EscapeEndsTheProcessWithStatusZero)
{
    // EXPECT_EXIT runs the call in a child process, so the exit on Escape (27) ends only that
    // child.
    EXPECT_EXIT(viewHandleKey(27, 0, 0), ::testing::ExitedWithCode(0), "");
}

struct TurnCase {
    int key;
    int held;
    Rot after;
};

class ViewKeysTurn : public Fresh, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(ViewKeysTurn, TurnsByTheStepOfTheMode)
{
    // Plain arrows and page keys turn by 1 degree and Alt ones by 10; the other combinations
    // listed are consumed without turning.
    gldSetModifiers(GetParam().held);
    EXPECT_EQ(viewHandleSpecial(GetParam().key, 0, 0), 1);
    expectKeyRot(GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    OneAndTenDegrees, ViewKeysTurn,
    ::testing::Values(TurnCase{GLUT_KEY_LEFT, 0, {0, -1, 0}}, TurnCase{GLUT_KEY_RIGHT, 0, {0, 1, 0}},
                      TurnCase{GLUT_KEY_UP, 0, {-1, 0, 0}}, TurnCase{GLUT_KEY_DOWN, 0, {1, 0, 0}},
                      TurnCase{GLUT_KEY_PAGE_UP, 0, {0, 0, -1}}, TurnCase{GLUT_KEY_PAGE_DOWN, 0, {0, 0, 1}},
                      TurnCase{GLUT_KEY_LEFT, A, {0, -10, 0}}, TurnCase{GLUT_KEY_RIGHT, A, {0, 10, 0}},
                      TurnCase{GLUT_KEY_UP, A, {-10, 0, 0}}, TurnCase{GLUT_KEY_DOWN, A, {10, 0, 0}},
                      TurnCase{GLUT_KEY_PAGE_UP, A, {0, 0, -10}}, TurnCase{GLUT_KEY_PAGE_DOWN, A, {0, 0, 10}},
                      // Shift, Shift+Ctrl and Ctrl+Alt: consumed, the view stays.
                      TurnCase{GLUT_KEY_LEFT, S, {0, 0, 0}}, TurnCase{GLUT_KEY_PAGE_DOWN, S | A, {0, 0, 0}},
                      TurnCase{GLUT_KEY_UP, S | C, {0, 0, 0}}, TurnCase{GLUT_KEY_PAGE_UP, S | C, {0, 0, 0}},
                      TurnCase{GLUT_KEY_RIGHT, C | A, {0, 0, 0}},
                      TurnCase{GLUT_KEY_DOWN, S | C | A, {0, 0, 0}}));

struct PresetCase {
    int key;
    Rot preset;
};

class ViewKeysPreset : public Fresh, public ::testing::WithParamInterface<PresetCase>
{
};

// Presets clear the drag rotations but keep the user's pan and zoom.
TEST_P(ViewKeysPreset, CtrlSnapsToThePreset)
{
    ViewState *s = viewState();
    // Drag rotations, key rotations, pan and scale are all set to non-default values first, so the
    // checks show which fields the preset overwrites and which it keeps.
    s->rotX = 11, s->rotY = 22, s->rotZ = 33, s->keyRotX = 5, s->keyRotY = 6, s->keyRotZ = 7;
    s->panX = 0.5f, s->panY = -0.25f, s->scale = 1.5f;
    gldSetModifiers(C);
    EXPECT_EQ(viewHandleSpecial(GetParam().key, 0, 0), 1);
    expectKeyRot(GetParam().preset);
    EXPECT_EQ(s->rotX, 0.0f);
    EXPECT_EQ(s->rotY, 0.0f);
    EXPECT_EQ(s->rotZ, 0.0f);
    EXPECT_EQ(s->panX, 0.5f);
    EXPECT_EQ(s->panY, -0.25f);
    EXPECT_EQ(s->scale, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    SixKeys, ViewKeysPreset,
    ::testing::Values(PresetCase{GLUT_KEY_LEFT, {0, 0, 0}}, PresetCase{GLUT_KEY_UP, {0, 0, 0}},
                      PresetCase{GLUT_KEY_RIGHT, {0, 180, 0}}, PresetCase{GLUT_KEY_DOWN, {180, 0, 0}},
                      PresetCase{GLUT_KEY_PAGE_UP, {0, 0, 180}}, PresetCase{GLUT_KEY_PAGE_DOWN, {0, 0, 0}}));

TEST_F(ViewKeys, OtherSpecialKeysAreNotTakenAndRequestNoRedraw)
{
    // A non-zero starting rotation makes any change by a refused key visible.
    viewState()->keyRotY = 3;
    for (int held : {0, S, C, A, S | C, C | A}) {
        gldSetModifiers(held);
        for (int k :
             {GLUT_KEY_F1, GLUT_KEY_F12, GLUT_KEY_HOME, GLUT_KEY_END, GLUT_KEY_INSERT, 99, 109, 112, -1}) {
            EXPECT_EQ(viewHandleSpecial(k, 0, 0), 0) << k << " held " << held;
            // The callback form is called too, so the redisplay count at the end covers it.
            viewSpecial(k, 0, 0);
        }
        // Even for refused keys, the stored mode follows the modifiers held at the time.
        EXPECT_EQ(viewState()->mode, viewModifierMode());
    }
    EXPECT_EQ(gldRedisplays(), 0);
    expectKeyRot({0, 3, 0});
}

TEST_F(ViewKeys, SpecialCallbackRedrawsWhenTaken)
{
    viewSpecial(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(gldRedisplays(), 1);
    gldSetModifiers(S);
    // After this consumed Shift press, y still holds the -1 from the first, unmodified press.
    viewSpecial(GLUT_KEY_LEFT, 0, 0); // consumed: redrawn all the same
    EXPECT_EQ(gldRedisplays(), 2);
    EXPECT_EQ(keyRot().y, -1.0f);
}

// A key during a drag changes the mode the rest of the drag uses.
TEST_F(ViewKeys, KeyEventsRewriteTheDragMode)
{
    // Shift arms a drag, then the Ctrl key event rewrites the mode, so the 5-pixel motion zooms by
    // 1.02 instead of rotating.
    gldSetModifiers(S);
    viewHandleMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 0, 0);
    gldSetModifiers(C);
    viewHandleSpecial(GLUT_KEY_F1, 0, 0);
    EXPECT_EQ(viewState()->mode, MODE_CTRL);
    viewHandleMotion(0, 5);
    EXPECT_EQ(viewState()->scale, 1.02f);
    EXPECT_EQ(viewState()->rotX, 0.0f);
}

} // namespace
