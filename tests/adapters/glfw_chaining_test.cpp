// The GLFW adapter keeps a program's own callbacks: attached, it calls them
// after its own; detached, it puts back those it still holds and leaves one
// the program set since.  A real GLFW window on a private X server, real
// input through XTEST, events pumped in this process.
// GoogleTest before X11, whose macros (None, Bool) it would trip over.
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <functional>

#include "private_display.h"
#include "viewkit/glfw.h"

namespace
{

// What the program's own callbacks saw.
int keys, characters, buttons, moves, bufferSizes, windowSizes;

void programKey(GLFWwindow *, int, int, int action, int)
{
    if (action == GLFW_PRESS) keys++;
}
void programChar(GLFWwindow *, unsigned int, int) { characters++; }
void programButton(GLFWwindow *, int, int, int) { buttons++; }
void programCursor(GLFWwindow *, double, double) { moves++; }
void programBufferSize(GLFWwindow *, int, int) { bufferSizes++; }
void programWindowSize(GLFWwindow *, int, int) { windowSizes++; }
void laterKey(GLFWwindow *, int, int, int, int) {}

class AdaptersGlfw : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setenv("DISPLAY", privateDisplay().c_str(), 1);
        ASSERT_TRUE(glfwInit());
        glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
        window = glfwCreateWindow(200, 100, "chaining", nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        input = XOpenDisplay(privateDisplay().c_str());
        ASSERT_NE(input, nullptr);
        view = viewCoreCreate(nullptr);
        keys = characters = buttons = moves = bufferSizes = windowSizes = 0;
    }
    void TearDown() override
    {
        if (input) XCloseDisplay(input);
        viewCoreDestroy(view);
        glfwTerminate();
    }
    // Pumps GLFW's events until done() holds; false after 15 s.
    bool pumpUntil(const std::function<bool()> &done)
    {
        const double end = glfwGetTime() + 15.0;
        while (!done()) {
            if (glfwGetTime() > end) return false;
            glfwWaitEventsTimeout(0.01);
        }
        return true;
    }
    // The window sits at the screen's origin: no window manager moves it.
    void move(int x, int y)
    {
        XTestFakeMotionEvent(input, -1, x, y, CurrentTime);
        XFlush(input);
    }
    void key(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(input, XKeysymToKeycode(input, sym), down, CurrentTime);
        XFlush(input);
    }
    void button(bool down)
    {
        XTestFakeButtonEvent(input, 1, down, CurrentTime);
        XFlush(input);
    }
    void setProgramCallbacks()
    {
        glfwSetKeyCallback(window, programKey);
        glfwSetCharModsCallback(window, programChar);
        glfwSetMouseButtonCallback(window, programButton);
        glfwSetCursorPosCallback(window, programCursor);
        glfwSetFramebufferSizeCallback(window, programBufferSize);
        glfwSetWindowSizeCallback(window, programWindowSize);
    }

    GLFWwindow *window = nullptr;
    Display *input = nullptr;
    ViewCore *view = nullptr;
};

TEST_F(AdaptersGlfw, CallsTheProgramsCallbacksAfterItsOwn)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    const ViewState *s = viewCoreState(view);

    move(50, 50); // focus follows the pointer
    key(XK_x, true);
    key(XK_x, false);
    EXPECT_TRUE(pumpUntil([&] { return s->keyRotX == 2.0f && keys == 1 && characters == 1; }))
        << "keyRotX " << s->keyRotX << ", the program's keys " << keys << ", characters " << characters;

    key(XK_Shift_L, true);
    button(true);
    move(80, 60);
    button(false);
    key(XK_Shift_L, false);
    EXPECT_TRUE(pumpUntil([&] { return s->rotY == 30.0f && s->rotX == 10.0f && buttons == 2 && s->dragging == 0; }))
        << "rotY " << s->rotY << ", rotX " << s->rotX << ", the program's buttons " << buttons;
    EXPECT_GT(moves, 0);

    glfwSetWindowSize(window, 300, 100);
    EXPECT_TRUE(pumpUntil([&] { return bufferSizes > 0 && windowSizes > 0; }));
    double box[6];
    viewCoreOrtho(view, box);
    EXPECT_DOUBLE_EQ(box[0], -3.0); // 300 x 100 widens the default -1..1 three times
    EXPECT_DOUBLE_EQ(box[1], 3.0);
    viewGlfwDetach(window);
}

TEST_F(AdaptersGlfw, DetachPutsBackWhatTheProgramHadAndKeepsWhatItSetSince)
{
    setProgramCallbacks();
    ASSERT_TRUE(viewGlfwAttach(window, view));
    ASSERT_TRUE(viewGlfwAttach(window, view)); // again: must not chain the kit to itself
    glfwSetKeyCallback(window, laterKey);      // the program's own, set after attaching
    viewGlfwDetach(window);

    EXPECT_EQ(glfwSetKeyCallback(window, nullptr), laterKey);
    EXPECT_EQ(glfwSetCharModsCallback(window, nullptr), programChar);
    EXPECT_EQ(glfwSetMouseButtonCallback(window, nullptr), programButton);
    EXPECT_EQ(glfwSetCursorPosCallback(window, nullptr), programCursor);
    EXPECT_EQ(glfwSetFramebufferSizeCallback(window, nullptr), programBufferSize);
    EXPECT_EQ(glfwSetWindowSizeCallback(window, nullptr), programWindowSize);

    // Detached, input reaches the program only.
    setProgramCallbacks();
    move(50, 50);
    key(XK_x, true);
    key(XK_x, false);
    EXPECT_TRUE(pumpUntil([&] { return keys == 1; }));
    EXPECT_EQ(viewCoreState(view)->keyRotX, 0.0f);
}

} // namespace
