// The GLFW stand-in: a record per window, GLFW's setters and getters on it.
#include "glfw_double.h"

// Gives the type that glfw3.h only declares a body: the sizes and cursor a test sets, the close
// flag, and one callback per slot, with each slot null until a setter fills it.
struct GLFWwindow {
    int width, height, bufferWidth, bufferHeight;
    double cursorX, cursorY;
    int shouldClose;
    GLFWmousebuttonfun button;
    GLFWcursorposfun cursor;
    GLFWkeyfun key;
    GLFWcharmodsfun charMods;
    GLFWscrollfun scroll;
    GLFWwindowsizefun windowSize;
    GLFWframebuffersizefun bufferSize;
    GLFWwindowcontentscalefun contentScale;
};

// Fixed storage, so a slot passed to gfwCreate must be 0 to 3, and the same slot always yields the
// same address.
static GLFWwindow windows[4];

GLFWwindow *gfwCreate(int slot, int width, int height, int bufferWidth, int bufferHeight)
{
    GLFWwindow *w = &windows[slot];
    *w = GLFWwindow{};
    gfwSetSizes(w, width, height, bufferWidth, bufferHeight);
    return w;
}

void gfwDestroy(GLFWwindow *window) { *window = GLFWwindow{}; }

void gfwSetSizes(GLFWwindow *window, int width, int height, int bufferWidth, int bufferHeight)
{
    window->width = width, window->height = height;
    window->bufferWidth = bufferWidth, window->bufferHeight = bufferHeight;
}

int gfwShouldClose(GLFWwindow *window) { return window->shouldClose; }

void gfwCursor(GLFWwindow *window, double x, double y)
{
    // The position is stored before the callback runs, so a callback that calls glfwGetCursorPos
    // already reads the new position.
    window->cursorX = x, window->cursorY = y;
    if (window->cursor) window->cursor(window, x, y);
}
void gfwButton(GLFWwindow *window, int button, int action, int mods)
{
    if (window->button) window->button(window, button, action, mods);
}
void gfwKey(GLFWwindow *window, int key, int action, int mods)
{
    // The scancode is always passed as 0.
    if (window->key) window->key(window, key, 0, action, mods);
}
void gfwChar(GLFWwindow *window, unsigned int codepoint, int mods)
{
    if (window->charMods) window->charMods(window, codepoint, mods);
}
void gfwScroll(GLFWwindow *window, double yoffset)
{
    // Only vertical scrolling is played; the x offset is always 0.0.
    if (window->scroll) window->scroll(window, 0.0, yoffset);
}
void gfwResize(GLFWwindow *window, int width, int height, int bufferWidth, int bufferHeight)
{
    // The sizes are stored first, so both callbacks and any getter they call see the new values;
    // the window-size callback runs before the framebuffer one.
    gfwSetSizes(window, width, height, bufferWidth, bufferHeight);
    if (window->windowSize) window->windowSize(window, width, height);
    if (window->bufferSize) window->bufferSize(window, bufferWidth, bufferHeight);
}
void gfwRescale(GLFWwindow *window, int bufferWidth, int bufferHeight, float scale)
{
    // The logical size is kept and only the framebuffer changes, e.g. 480 x 320 with a 1440 x 960
    // framebuffer at scale 3.
    gfwSetSizes(window, window->width, window->height, bufferWidth, bufferHeight);
    if (window->contentScale) window->contentScale(window, scale, scale);
}

// ---- the GLFW calls the adapter makes ----

template <typename Fn> static Fn swap(Fn &slot, Fn callback)
{
    // Hands back the previous callback, as GLFW's setters do, which lets the adapter chain to the
    // program's callback and later restore it.
    const Fn old = slot;
    slot = callback;
    return old;
}

GLFWmousebuttonfun glfwSetMouseButtonCallback(GLFWwindow *w, GLFWmousebuttonfun f)
{
    return swap(w->button, f);
}
GLFWcursorposfun glfwSetCursorPosCallback(GLFWwindow *w, GLFWcursorposfun f) { return swap(w->cursor, f); }
GLFWkeyfun glfwSetKeyCallback(GLFWwindow *w, GLFWkeyfun f) { return swap(w->key, f); }
GLFWcharmodsfun glfwSetCharModsCallback(GLFWwindow *w, GLFWcharmodsfun f) { return swap(w->charMods, f); }
GLFWscrollfun glfwSetScrollCallback(GLFWwindow *w, GLFWscrollfun f) { return swap(w->scroll, f); }
GLFWwindowsizefun glfwSetWindowSizeCallback(GLFWwindow *w, GLFWwindowsizefun f)
{
    return swap(w->windowSize, f);
}
GLFWframebuffersizefun glfwSetFramebufferSizeCallback(GLFWwindow *w, GLFWframebuffersizefun f)
{
    return swap(w->bufferSize, f);
}
GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow *w, GLFWwindowcontentscalefun f)
{
    return swap(w->contentScale, f);
}

void glfwGetWindowSize(GLFWwindow *w, int *width, int *height) { *width = w->width, *height = w->height; }
void glfwGetFramebufferSize(GLFWwindow *w, int *width, int *height)
{
    *width = w->bufferWidth, *height = w->bufferHeight;
}
void glfwGetCursorPos(GLFWwindow *w, double *x, double *y) { *x = w->cursorX, *y = w->cursorY; }
// Only sets the flag that gfwShouldClose reads; nothing closes.
void glfwSetWindowShouldClose(GLFWwindow *w, int value) { w->shouldClose = value; }
