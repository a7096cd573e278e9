// The GLFW adapter's own logic, against the GLFW stand-in: scaling at
// density 2, motion only while a button is held, what it took against what
// changed, Escape, callbacks set after attaching and given back, the
// buttons, key repeat, and a window address reused.  Expected values come from the window's geometry: a 480 x
// 320 window with a 960 x 640 framebuffer shows the default -1..1 box widened to -1.5..1.5 across, so one
// framebuffer pixel is 3/960 units across and 2/640 up.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "glfw_double.h"
#include "viewkit/glfw.h"

namespace
{

// What the program's own callbacks heard, and what the kit said it took
// when they ran.
struct Heard {
    int keys = 0, chars = 0, buttons = 0, moves = 0;
    std::vector<int> taken;
};
Heard heard;

void programKey(GLFWwindow *w, int, int, int, int)
{
    heard.keys++;
    heard.taken.push_back(viewGlfwLastEventTaken(w));
}
void programChar(GLFWwindow *w, unsigned int, int)
{
    heard.chars++;
    heard.taken.push_back(viewGlfwLastEventTaken(w));
}
void programButton(GLFWwindow *, int, int, int) { heard.buttons++; }
void programCursor(GLFWwindow *, double, double) { heard.moves++; }
// A program's callbacks set after attaching, forwarding to the kit.
void forwardingKey(GLFWwindow *w, int key, int scancode, int action, int mods)
{
    viewGlfwKeyCallback(w, key, scancode, action, mods);
    heard.keys++;
    heard.taken.push_back(viewGlfwLastEventTaken(w));
}
void forwardingChar(GLFWwindow *w, unsigned int c, int mods)
{
    viewGlfwCharModsCallback(w, c, mods);
    heard.chars++;
}
void forwardingButton(GLFWwindow *w, int button, int action, int mods)
{
    viewGlfwMouseButtonCallback(w, button, action, mods);
    heard.buttons++;
}
void forwardingCursor(GLFWwindow *w, double x, double y)
{
    viewGlfwCursorPosCallback(w, x, y);
    heard.moves++;
}

class GlfwAdapter : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        heard = Heard{};
        window = gfwCreate(0, 480, 320, 960, 640);
        view = viewCoreCreate(nullptr);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        viewGlfwDetach(window);
        viewCoreDestroy(view);
    }
    void setProgramCallbacks()
    {
        glfwSetKeyCallback(window, programKey);
        glfwSetCharModsCallback(window, programChar);
        glfwSetMouseButtonCallback(window, programButton);
        glfwSetCursorPosCallback(window, programCursor);
    }
    // A left drag with mods between two window positions (screen coordinates).
    void drag(int mods, double x0, double y0, double x1, double y1)
    {
        gfwCursor(window, x0, y0);
        gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, mods);
        gfwCursor(window, x1, y1);
        gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, mods);
    }
    ViewPose pose()
    {
        ViewPose p;
        viewCoreGetPose(view, &p);
        return p;
    }

    GLFWwindow *window = nullptr;
    ViewCore *view = nullptr;
};

TEST_F(GlfwAdapter, ScalesToFramebufferPixelsAtDensityTwo)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    double box[6];
    viewCoreOrtho(view, box);
    EXPECT_DOUBLE_EQ(box[0], -1.5);
    EXPECT_DOUBLE_EQ(box[3], 1.0);

    // 30 logical pixels right and 10 down: 60 and 20 framebuffer pixels.
    struct Row {
        const char *what;
        int mods;
        ViewPose expected; // rx ry rz kx ky kz px py s
    } rows[] = {
        {"Shift turns a degree per logical pixel", GLFW_MOD_SHIFT, {10, 30, 0, 0, 0, 0, 0, 0, 1}},
        {"Alt pans with the pointer", GLFW_MOD_ALT, {0, 0, 0, 0, 0, 0, 60 * 3.0f / 960, -20 * 2.0f / 640, 1}},
        {"Ctrl zooms 1.02 per 5 logical pixels", GLFW_MOD_CONTROL, {0, 0, 0, 0, 0, 0, 0, 0, 1.02f * 1.02f}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        viewCoreReset(view);
        drag(row.mods, 100, 100, 130, 110);
        const ViewPose p = pose();
        EXPECT_FLOAT_EQ(p.rotX, row.expected.rotX);
        EXPECT_FLOAT_EQ(p.rotY, row.expected.rotY);
        EXPECT_NEAR(p.panX, row.expected.panX, 1e-6);
        EXPECT_NEAR(p.panY, row.expected.panY, 1e-6);
        EXPECT_NEAR(p.scale, row.expected.scale, 1e-5);
    }
    EXPECT_EQ(viewCoreState(view)->lastX, 260);

    // The content scale alone changes: a 1440 x 960 framebuffer, density 3.
    // 10 logical pixels are 30 framebuffer pixels, still 10 degrees.
    gfwRescale(window, 1440, 960, 3.0f);
    viewCoreReset(view);
    drag(GLFW_MOD_SHIFT, 100, 100, 110, 100);
    EXPECT_FLOAT_EQ(pose().rotY, 10.0f);
    EXPECT_EQ(viewCoreState(view)->lastX, 330);
}

TEST_F(GlfwAdapter, PassesMotionOnlyWhileAButtonIsHeld)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    // Shift let go before the button: the core's drag stays armed, and a
    // later Shift sets its mode again.  The pointer then moves with no
    // button: GLUT would not report that motion, nor does the adapter.
    gfwCursor(window, 100, 100);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    gfwKey(window, GLFW_KEY_LEFT_SHIFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    gfwCursor(window, 150, 100);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 0);
    EXPECT_FLOAT_EQ(pose().rotY, 0.0f);

    // With the button held, the same motion turns.
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    gfwCursor(window, 170, 100);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 1);
    EXPECT_FLOAT_EQ(pose().rotY, 20.0f);
}

TEST_F(GlfwAdapter, TellsWhatItTookApartFromWhatChanged)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    struct Row {
        const char *what;
        std::function<void()> event;
        int taken, changed;
    } rows[] = {
        {"x turns", [&] { gfwChar(window, 'x', 0); }, 1, 1},
        {"a is not the kit's", [&] { gfwChar(window, 'a', 0); }, 0, 0},
        {"Up turns", [&] { gfwKey(window, GLFW_KEY_UP, GLFW_PRESS, 0); }, 1, 1},
        {"Up's release is not the kit's", [&] { gfwKey(window, GLFW_KEY_UP, GLFW_RELEASE, 0); }, 0, 0},
        {"Shift+Enter is taken and changes nothing",
         [&] { gfwKey(window, GLFW_KEY_ENTER, GLFW_PRESS, GLFW_MOD_SHIFT); }, 1, 0},
        {"a resize is watched, never taken", [&] { gfwResize(window, 600, 320, 1200, 640); }, 0, 1},
        {"the wheel, while off", [&] { gfwScroll(window, 1.0); }, 0, 0},
        {"the wheel, once on",
         [&] {
             viewCoreSetWheelZoom(view, 1.1f);
             gfwScroll(window, 1.0);
         },
         1, 1},
        {"a plain click", [&] { drag(0, 10, 10, 20, 20); }, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        viewCoreTakeChanged(view);
        row.event();
        EXPECT_EQ(viewGlfwLastEventTaken(window), row.taken);
        EXPECT_EQ(viewCoreTakeChanged(view), row.changed);
    }
    EXPECT_NEAR(pose().scale, 1.1f, 1e-6);
}

TEST_F(GlfwAdapter, KeepsTakenEventsFromTheProgramWhenAsked)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    auto play = [&] {
        gfwKey(window, GLFW_KEY_UP, GLFW_PRESS, 0); // the kit's
        gfwKey(window, GLFW_KEY_A, GLFW_PRESS, 0);  // the program's
        gfwChar(window, 'x', 0);                    // the kit's
        gfwChar(window, 'a', 0);                    // the program's
        drag(GLFW_MOD_SHIFT, 10, 10, 20, 20);       // the kit's, release included
        drag(0, 10, 10, 20, 20);                    // the program's
    };
    play();
    EXPECT_EQ(heard.keys, 2);
    EXPECT_EQ(heard.chars, 2);
    EXPECT_EQ(heard.buttons, 4);
    EXPECT_EQ(heard.taken, (std::vector<int>{1, 0, 1, 0}))
        << "what the kit took, as the program's callbacks read it";

    heard = Heard{};
    ASSERT_TRUE(viewGlfwSetKeepTaken(window, 1));
    play();
    EXPECT_EQ(heard.keys, 1);
    EXPECT_EQ(heard.chars, 1);
    EXPECT_EQ(heard.buttons, 2);
    EXPECT_EQ(heard.taken, (std::vector<int>{0, 0}));
    EXPECT_EQ(viewGlfwSetKeepTaken(gfwCreate(1, 10, 10, 10, 10), 1), 0) << "a window not attached";
}

TEST_F(GlfwAdapter, EscapeSetsTheCloseFlagOnceOnTheEscapeItself)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    gfwKey(window, GLFW_KEY_ESCAPE, GLFW_PRESS, 0);
    EXPECT_EQ(gfwShouldClose(window), 1);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 1);
    EXPECT_EQ(viewCoreQuitRequested(view), 0) << "acted on, so cleared";

    // The program cancels the close; Shift to start a drag, a letter and a
    // drag leave it cancelled.
    glfwSetWindowShouldClose(window, 0);
    gfwKey(window, GLFW_KEY_LEFT_SHIFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    gfwKey(window, GLFW_KEY_A, GLFW_PRESS, 0);
    gfwChar(window, 'a', 0);
    drag(GLFW_MOD_SHIFT, 10, 10, 20, 20);
    EXPECT_EQ(gfwShouldClose(window), 0);

    gfwKey(window, GLFW_KEY_ESCAPE, GLFW_PRESS, 0);
    EXPECT_EQ(gfwShouldClose(window), 1) << "a second Escape closes again";

    // Escape the program keeps for itself: neither taken nor closing.
    glfwSetWindowShouldClose(window, 0);
    viewCoreSetBindings(view, VIEW_BIND_ALL & ~VIEW_BIND_ESCAPE);
    gfwKey(window, GLFW_KEY_ESCAPE, GLFW_PRESS, 0);
    EXPECT_EQ(gfwShouldClose(window), 0);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 0);
}

TEST_F(GlfwAdapter, CallbacksSetAfterAttachingForwardToTheKit)
{
    glfwSetKeyCallback(window, programKey); // before: the kit chains to it
    ASSERT_TRUE(viewGlfwAttach(window, view));
    glfwSetKeyCallback(window, forwardingKey);
    glfwSetCharModsCallback(window, forwardingChar);
    glfwSetMouseButtonCallback(window, forwardingButton);
    glfwSetCursorPosCallback(window, forwardingCursor);

    gfwKey(window, GLFW_KEY_UP, GLFW_PRESS, 0);
    EXPECT_FLOAT_EQ(pose().keyRotX, -1.0f);
    EXPECT_EQ(heard.keys, 1) << "the forwarder calls no other callback";
    EXPECT_EQ(heard.taken, (std::vector<int>{1}));
    gfwChar(window, 'y', 0);
    EXPECT_FLOAT_EQ(pose().keyRotY, 2.0f);
    drag(GLFW_MOD_SHIFT, 100, 100, 130, 100);
    EXPECT_FLOAT_EQ(pose().rotY, 30.0f) << "forwarded positions are scaled at density 2 too";

    // Attaching again puts the kit back in front and chains to the
    // program's callback in place; detaching puts that one back.
    glfwSetKeyCallback(window, programKey);
    heard = Heard{};
    ASSERT_TRUE(viewGlfwAttach(window, view));
    gfwKey(window, GLFW_KEY_UP, GLFW_PRESS, 0);
    EXPECT_FLOAT_EQ(pose().keyRotX, -2.0f);
    EXPECT_EQ(heard.keys, 1);
    viewGlfwDetach(window);
    EXPECT_EQ(glfwSetKeyCallback(window, nullptr), programKey);
    EXPECT_EQ(glfwSetCharModsCallback(window, nullptr), forwardingChar) << "set since attaching: kept";
}

TEST_F(GlfwAdapter, ANewWindowAtADestroyedOnesAddressIsAttachedAfresh)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    ASSERT_TRUE(viewGlfwSetKeepTaken(window, 1));
    gfwCursor(window, 10, 10);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, GLFW_MOD_SHIFT); // held as it goes
    gfwDestroy(window);                                                    // no detach

    GLFWwindow *again = gfwCreate(0, 320, 240, 640, 480);
    ASSERT_EQ(again, window);
    glfwSetKeyCallback(again, programKey);
    ViewCore *second = viewCoreCreate(nullptr);
    ASSERT_TRUE(viewGlfwAttach(again, second));
    EXPECT_EQ(viewGlfwLastEventTaken(again), 0);
    gfwChar(again, 'x', 0);
    EXPECT_FLOAT_EQ(viewCoreState(second)->keyRotX, 2.0f) << "the new window's input reaches its view";
    EXPECT_FLOAT_EQ(pose().keyRotX, 0.0f);
    double box[6];
    viewCoreOrtho(second, box);
    EXPECT_NEAR(box[0], -4.0 / 3.0, 1e-9) << "its own size";

    gfwKey(again, GLFW_KEY_UP, GLFW_PRESS, 0);
    EXPECT_EQ(heard.keys, 1) << "keeping taken events was the old window's choice";
    viewGlfwDetach(again);
    viewCoreDestroy(second);
}

// GLFW numbers its buttons left 0, right 1, middle 2; the core, as GLUT,
// left 0, middle 1, right 2.  In the modifiers scheme, the default, only
// left drags are the view's: a right or middle drag is recorded under the
// core's number, taken by nobody, and the program hears it, as in 1.2.  In
// the plain scheme the right drag pans and the middle drag zooms, at the
// rates of the Alt and Ctrl drags: 30 logical pixels right and 10 down are
// 60 and 20 framebuffer pixels.
TEST_F(GlfwAdapter, PassesTheRightAndMiddleButtonsUnderTheCoresNumbers)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    ASSERT_TRUE(viewGlfwSetKeepTaken(window, 1));
    struct Row {
        const char *what;
        int glfw, core, scheme, taken;
        float panX, panY, scale;
    } rows[] = {
        {"right, modifiers", GLFW_MOUSE_BUTTON_RIGHT, VIEW_BUTTON_RIGHT, VIEW_SCHEME_MODIFIERS, 0, 0, 0, 1},
        {"middle, modifiers", GLFW_MOUSE_BUTTON_MIDDLE, VIEW_BUTTON_MIDDLE, VIEW_SCHEME_MODIFIERS, 0, 0, 0,
         1},
        {"a fourth button, modifiers", GLFW_MOUSE_BUTTON_4, 3, VIEW_SCHEME_MODIFIERS, 0, 0, 0, 1},
        {"right, plain: pans", GLFW_MOUSE_BUTTON_RIGHT, VIEW_BUTTON_RIGHT, VIEW_SCHEME_PLAIN, 1,
         60 * 3.0f / 960, -20 * 2.0f / 640, 1},
        {"middle, plain: zooms", GLFW_MOUSE_BUTTON_MIDDLE, VIEW_BUTTON_MIDDLE, VIEW_SCHEME_PLAIN, 1, 0, 0,
         1.02f * 1.02f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        heard = Heard{};
        viewCoreReset(view);
        ASSERT_TRUE(viewCoreSetScheme(view, row.scheme));
        gfwCursor(window, 100, 100);
        gfwButton(window, row.glfw, GLFW_PRESS, 0);
        EXPECT_EQ(viewGlfwLastEventTaken(window), row.taken);
        EXPECT_EQ(viewCoreState(view)->button, row.core);
        gfwCursor(window, 130, 110);
        EXPECT_EQ(viewGlfwLastEventTaken(window), row.taken);
        gfwButton(window, row.glfw, GLFW_RELEASE, 0);
        EXPECT_EQ(viewGlfwLastEventTaken(window), row.taken);
        EXPECT_EQ(heard.buttons, row.taken ? 0 : 2) << "what the kit keeps, the program does not hear";
        const ViewPose p = pose();
        EXPECT_NEAR(p.panX, row.panX, 1e-6);
        EXPECT_NEAR(p.panY, row.panY, 1e-6);
        EXPECT_NEAR(p.scale, row.scale, 1e-5);
        EXPECT_FLOAT_EQ(p.rotX, 0.0f);
        EXPECT_FLOAT_EQ(p.rotY, 0.0f);
    }
}

// Shift let go between a taken press and its release: the release is the
// kit's too, so a program that keeps taken events never hears half a drag.
TEST_F(GlfwAdapter, ATakenPressCountsItsReleaseAsTakenWhenTheModifierWentFirst)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    ASSERT_TRUE(viewGlfwSetKeepTaken(window, 1));
    gfwCursor(window, 100, 100);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 1);
    gfwKey(window, GLFW_KEY_LEFT_SHIFT, GLFW_RELEASE, 0);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 1);
    EXPECT_EQ(heard.buttons, 0);
    // The next plain click is the program's, both halves.
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
    EXPECT_EQ(viewGlfwLastEventTaken(window), 0);
    EXPECT_EQ(heard.buttons, 2);
}

// A pointer move the kit did not take says so, whatever came before it.
TEST_F(GlfwAdapter, AMoveTheKitDidNotTakeResetsTheTakenFlag)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    struct Row {
        const char *what;
        std::function<void()> taken;
        std::function<void()> move;
    } rows[] = {
        {"after a key, no button held", [&] { gfwKey(window, GLFW_KEY_UP, GLFW_PRESS, 0); },
         [&] { gfwCursor(window, 50, 60); }},
        {"after a turning drag, a plain press held", [&] { drag(GLFW_MOD_SHIFT, 10, 10, 20, 10); },
         [&] {
             gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, 0);
             gfwCursor(window, 70, 60);
             gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE, 0);
             gfwCursor(window, 80, 60);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        row.taken();
        ASSERT_EQ(viewGlfwLastEventTaken(window), 1);
        row.move();
        EXPECT_EQ(viewGlfwLastEventTaken(window), 0);
    }
}

// GLFW repeats a held key as GLFW_REPEAT: each repeat turns a degree more.
TEST_F(GlfwAdapter, AHeldArrowKeyKeepsTurning)
{
    ASSERT_TRUE(viewGlfwAttach(window, view));
    gfwKey(window, GLFW_KEY_RIGHT, GLFW_PRESS, 0);
    for (int i = 0; i < 4; i++) {
        gfwKey(window, GLFW_KEY_RIGHT, GLFW_REPEAT, 0);
        EXPECT_EQ(viewGlfwLastEventTaken(window), 1);
    }
    gfwKey(window, GLFW_KEY_RIGHT, GLFW_RELEASE, 0);
    EXPECT_FLOAT_EQ(pose().keyRotY, 5.0f);
    gfwKey(window, GLFW_KEY_UP, GLFW_REPEAT, GLFW_MOD_ALT);
    EXPECT_FLOAT_EQ(pose().keyRotX, -10.0f) << "with Alt, 10 degrees a repeat";
}

// Detaching gives every slot back the callback the program had set before
// attaching, and the program's cursor callback then hears the pointer.
TEST_F(GlfwAdapter, DetachingGivesTheProgramItsCallbacksBack)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    gfwCursor(window, 10, 10);
    EXPECT_EQ(heard.moves, 1) << "chained while attached";
    viewGlfwDetach(window);
    gfwCursor(window, 20, 20);
    EXPECT_EQ(heard.moves, 2);
    gfwButton(window, GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    gfwCursor(window, 40, 20);
    EXPECT_EQ(heard.buttons, 1);
    EXPECT_FLOAT_EQ(pose().rotY, 0.0f) << "the view hears nothing once detached";
    EXPECT_EQ(glfwSetCursorPosCallback(window, nullptr), programCursor);
    EXPECT_EQ(glfwSetMouseButtonCallback(window, nullptr), programButton);
    EXPECT_EQ(glfwSetKeyCallback(window, nullptr), programKey);
    EXPECT_EQ(glfwSetCharModsCallback(window, nullptr), programChar);
    EXPECT_EQ(glfwSetScrollCallback(window, nullptr), nullptr) << "the program had none";
}

} // namespace

// GLFW stops the program on a NULL window; the kit refuses one first, and
// the view it was handed stays unsized.
TEST_F(GlfwAdapter, ANullWindowIsRefused)
{
    EXPECT_EQ(viewGlfwAttach(nullptr, view), 0);
    int viewport[4] = {-1, -1, -1, -1};
    EXPECT_EQ(viewCoreGetViewport(view, viewport), 0);
}
