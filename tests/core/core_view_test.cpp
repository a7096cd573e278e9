// A view's start: what a description leaves empty gets its default, and the
// rest of the record starts at rest.  The modifier bits to mode table.
#include "core_check.h"
#include "core_fixture.h"

namespace
{

struct DescCase {
    const char *name;
    bool null; // viewCoreCreate(NULL)
    ViewCoreDesc desc;
    double box[6]; // left, right, bottom, top, near, far the record must hold
    float panFactor;
};

void PrintTo(const DescCase &c, std::ostream *os) { *os << c.name; }

class CreateDefaults : public ::testing::TestWithParam<DescCase>
{
};

TEST_P(CreateDefaults, EmptyAxesGetMinusOneToOneAndTheRestStaysAsGiven)
{
    const DescCase &c = GetParam();
    ViewCore *view = viewCoreCreate(c.null ? nullptr : &c.desc);
    ASSERT_NE(view, nullptr);
    const ViewState *s = viewCoreState(view);
    const double got[6] = {s->left, s->right, s->bottom, s->top, s->zNear, s->zFar};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(got[i], c.box[i]) << "bound " << i;
    EXPECT_EQ(s->panFactor, c.panFactor);

    // At rest whatever the description: no turn, no pan, scale 1, no drag.
    EXPECT_EQ(s->scale, 1.0f);
    for (float v : {s->rotX, s->rotY, s->rotZ, s->keyRotX, s->keyRotY, s->keyRotZ, s->panX, s->panY})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(s->dragging, 0);
    EXPECT_EQ(s->mode, MODE_NONE);
    EXPECT_EQ(viewCoreQuitRequested(view), 0);
    viewCoreDestroy(view);
}

ViewCoreDesc desc(float l, float r, float b, float t, float n, float f, float gain)
{
    ViewCoreDesc d = {};
    d.left = l, d.right = r, d.bottom = b, d.top = t, d.zNear = n, d.zFar = f, d.panFactor = gain;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    CoreCreate, CreateDefaults,
    ::testing::Values(
        DescCase{"Null", true, {}, {-1, 1, -1, 1, -1, 1}, 1.0f},
        DescCase{"Zeroed", false, {}, {-1, 1, -1, 1, -1, 1}, 1.0f},
        // Only the axis whose bounds are equal is filled in.
        DescCase{"AcrossGiven", false, desc(-2, 2, 0, 0, 0, 0, 0.5f), {-2, 2, -1, 1, -1, 1}, 0.5f},
        DescCase{"DepthGiven", false, desc(0, 0, 0, 0, -500, 500, 0), {-1, 1, -1, 1, -500, 500}, 1.0f},
        // Equal but not zero is as empty as zero.
        DescCase{"EqualNonZero", false, desc(3, 3, 1, 4, 5, 5, 2), {-1, 1, 1, 4, -1, 1}, 2.0f},
        // Reversed bounds are a box, mirrored: kept.
        DescCase{"Reversed", false, desc(1, -1, 2, -2, 3, -3, -1), {1, -1, 2, -2, 3, -3}, -1.0f},
        // Kept with float precision, widened.
        DescCase{"FloatBox",
                 false,
                 desc(-1.3f, 1.3f, -0.1f, 0.7f, -500, 500, 0),
                 {-1.3f, 1.3f, -0.1f, 0.7f, -500, 500},
                 1.0f}),
    CaseName());

TEST(CoreCreate, DestroyingNullIsIgnored) { viewCoreDestroy(nullptr); }

struct ModeCase {
    const char *name;
    int mods;
    int mode;
};

void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class ModeOfModifiers : public ::testing::TestWithParam<ModeCase>
{
};

// Ctrl+Alt first, then Shift (with Ctrl: Shift+Ctrl), then Ctrl, then Alt.
TEST_P(ModeOfModifiers, FollowsThePrecedence) { EXPECT_EQ(viewCoreMode(GetParam().mods), GetParam().mode); }

INSTANTIATE_TEST_SUITE_P(CoreMode, ModeOfModifiers,
                         ::testing::Values(ModeCase{"None", 0, MODE_NONE}, ModeCase{"Shift", S, MODE_SHIFT},
                                           ModeCase{"Ctrl", C, MODE_CTRL}, ModeCase{"Alt", A, MODE_ALT},
                                           ModeCase{"ShiftCtrl", S | C, MODE_SHIFT_CTRL},
                                           ModeCase{"ShiftAlt", S | A, MODE_SHIFT},
                                           ModeCase{"CtrlAlt", C | A, MODE_CTRL_ALT},
                                           ModeCase{"All", S | C | A, MODE_CTRL_ALT},
                                           // Bits the kit does not know play no part.
                                           ModeCase{"ShiftAndOthers", 8 | 16 | S, MODE_SHIFT},
                                           ModeCase{"OnlyOthers", ~7, MODE_NONE}),
                         CaseName());

} // namespace
