// Held modifier keys map to one of six modes, Ctrl+Alt first, then Shift.
#include "support.h"

namespace
{

using ViewModes = Fresh;

// A held-modifier bitmask and the mode constant it should map to.
struct ModeCase {
    int held;
    int mode;
};

class ViewModesFromModifiers : public Fresh, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ViewModesFromModifiers, MapsHeldKeysToMode)
{
    gldSetModifiers(GetParam().held);
    EXPECT_EQ(viewModifierMode(), GetParam().mode);
}


// Ctrl with Alt outranks Shift, so all three held give MODE_CTRL_ALT, while Shift with Alt alone
// gives MODE_SHIFT.
INSTANTIATE_TEST_SUITE_P(AllCombinations, ViewModesFromModifiers,
                         ::testing::Values(ModeCase{0, MODE_NONE}, ModeCase{S, MODE_SHIFT},
                                           ModeCase{S | A, MODE_SHIFT}, ModeCase{S | C, MODE_SHIFT_CTRL},
                                           ModeCase{C, MODE_CTRL}, ModeCase{A, MODE_ALT},
                                           ModeCase{C | A, MODE_CTRL_ALT},
                                           ModeCase{S | C | A, MODE_CTRL_ALT}));

TEST_F(ViewModes, ModeConstantsHaveTheirDocumentedValues)
{
    EXPECT_EQ(MODE_NONE, 0);
    EXPECT_EQ(MODE_SHIFT, 1);
    EXPECT_EQ(MODE_SHIFT_CTRL, 2);
    EXPECT_EQ(MODE_CTRL, 3);
    EXPECT_EQ(MODE_ALT, 4);
    EXPECT_EQ(MODE_CTRL_ALT, 5);
}

// What a new process starts with, read from the kit itself.
TEST_F(ViewModes, StateStartsWithTheDocumentedValues)
{
    // initialViewState is read directly, so the values checked do not depend on anything SetUp or
    // an earlier test changed.
    const ViewState &s = initialViewState();
    EXPECT_EQ(s.button, 0);
    EXPECT_EQ(s.mode, MODE_NONE);
    EXPECT_EQ(s.dragging, 0);
    EXPECT_EQ(s.lastX, 0);
    EXPECT_EQ(s.lastY, 0);
    EXPECT_EQ(s.windowWidth, 0);
    for (float m : s.projection)
        EXPECT_EQ(m, 0.0f);
    for (float a : {s.rotX, s.rotY, s.rotZ, s.panX, s.panY, s.keyRotX, s.keyRotY, s.keyRotZ})
        EXPECT_EQ(a, 0.0f);
    // Scale and pan gain start at 1 so that an untouched view neither zooms nor cancels panning;
    // everything else starts at zero.
    EXPECT_EQ(s.scale, 1.0f);
    EXPECT_EQ(s.panFactor, 1.0f);
    for (double v : {s.left, s.right, s.bottom, s.top, s.zNear, s.zFar})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(initialFacetCount(), 40);
}

TEST_F(ViewModes, SettersStoreVolumeWithSinglePrecisionRoundingAndPanGain)
{
    // The arguments are floats, so each bound is stored as the widened float; -1.3f as a double
    // differs from the double literal -1.3.
    viewSetVolume(-1.3f, 1.3f, -0.7f, 0.9f, -500.0f, 500.0f);
    viewSetPanFactor(0.5f);
    const ViewState *s = viewState();
    EXPECT_EQ(s->left, static_cast<double>(-1.3f));
    EXPECT_NE(s->left, -1.3); // the float's rounding is kept, not undone
    EXPECT_EQ(s->right, static_cast<double>(1.3f));
    EXPECT_EQ(s->bottom, static_cast<double>(-0.7f));
    EXPECT_EQ(s->top, static_cast<double>(0.9f));
    EXPECT_EQ(s->zNear, -500.0);
    EXPECT_EQ(s->zFar, 500.0);
    EXPECT_EQ(s->panFactor, 0.5f);
}

} // namespace
