// GLFW events into the core: positions in framebuffer pixels, GLFW's keys
// as the kit's, Escape as the window's close flag.  Each returns and
// records whether the kit took the event.
#include <cfloat>
#include <climits>
#include <cmath>

#include "adapter/resize.h"
#include "adapter/taken_buttons.h"
#include "attachment.h"
#include "viewkit/glfw.h"

// GLFW's mods go to the core whole: its GLFW_MOD_SHIFT, _CONTROL and _ALT
// are the core's VIEW_MOD_* bits, and the core ignores the others.

// Screen coordinates to framebuffer pixels, per axis; a position far
// outside any window (or not a number) still has to be an int.
static int toPixels(double v, int buffer, int window)
{
    const double scaled = window > 0 ? v * buffer / window : v;
    if (!(scaled > INT_MIN)) return INT_MIN;
    if (scaled >= INT_MAX) return INT_MAX;
    return static_cast<int>(std::floor(scaled));
}

static int pixelX(const GlfwAttachment *a) { return toPixels(a->pointerX, a->bufferWidth, a->windowWidth); }
static int pixelY(const GlfwAttachment *a) { return toPixels(a->pointerY, a->bufferHeight, a->windowHeight); }

static int record(GlfwAttachment *a, int taken)
{
    a->lastTaken = taken;
    return taken;
}

void glfwTakeSizes(GlfwAttachment *a)
{
    a->lastTaken = 0; // sizes are watched, never taken
    glfwGetWindowSize(a->window, &a->windowWidth, &a->windowHeight);
    glfwGetFramebufferSize(a->window, &a->bufferWidth, &a->bufferHeight);
    viewResizeFromWindow(a->view, a->windowWidth, a->bufferWidth, a->bufferHeight);
}

// GLFW numbers its right button 1 and its middle one 2; the core, as GLUT,
// the other way round.  Any other button keeps its number: another button.
static int viewButton(int button)
{
    switch (button) {
    case GLFW_MOUSE_BUTTON_RIGHT: return VIEW_BUTTON_RIGHT;
    case GLFW_MOUSE_BUTTON_MIDDLE: return VIEW_BUTTON_MIDDLE;
    default: return button;
    }
}

int glfwGiveButton(GlfwAttachment *a, int button, int action, int mods)
{
    if (action != GLFW_PRESS && action != GLFW_RELEASE) return record(a, 0);
    const int bit = button >= 0 && button < 31 ? 1 << button : 0;
    if (action == GLFW_PRESS)
        a->buttonsHeld |= bit;
    else
        a->buttonsHeld &= ~bit;
    const int taken =
        viewCoreButton(a->view, viewButton(button), action == GLFW_PRESS ? VIEW_PRESS : VIEW_RELEASE,
                       pixelX(a), pixelY(a), mods);
    return record(a, viewButtonTaken(&a->buttonsTaken, bit, action == GLFW_PRESS, taken));
}

int glfwGiveCursor(GlfwAttachment *a, double x, double y)
{
    a->pointerX = x;
    a->pointerY = y;
    // Motion with no button held is not a drag's, as with GLUT's motion callback.
    return record(a, a->buttonsHeld ? viewCoreMotion(a->view, pixelX(a), pixelY(a)) : 0);
}

static int viewKey(int key)
{
    switch (key) {
    case GLFW_KEY_LEFT: return VIEW_KEY_LEFT;
    case GLFW_KEY_UP: return VIEW_KEY_UP;
    case GLFW_KEY_RIGHT: return VIEW_KEY_RIGHT;
    case GLFW_KEY_DOWN: return VIEW_KEY_DOWN;
    case GLFW_KEY_PAGE_UP: return VIEW_KEY_PAGE_UP;
    case GLFW_KEY_PAGE_DOWN: return VIEW_KEY_PAGE_DOWN;
    default: return 0;
    }
}

int glfwGiveKey(GlfwAttachment *a, int key, int action, int mods)
{
    a->mods = mods;
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return record(a, 0);
    // Escape and Enter come as keys only; letters come as characters.
    // Every other key still sets the mode a running drag uses.
    if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER)
        return record(a, viewCoreChar(a->view, VIEW_CHAR_ENTER, mods));
    if (key != GLFW_KEY_ESCAPE) return record(a, viewCoreKey(a->view, viewKey(key), mods));
    const int taken = viewCoreChar(a->view, VIEW_CHAR_ESCAPE, mods);
    // The close flag is set on the Escape itself, and the request is then
    // done with: a program that cancels the close is not closed again by
    // a later key.
    if (taken && viewCoreQuitRequested(a->view)) {
        glfwSetWindowShouldClose(a->window, GLFW_TRUE);
        viewCoreClearQuit(a->view);
    }
    return record(a, taken);
}

int glfwGiveChar(GlfwAttachment *a, unsigned int codepoint, int mods)
{
    return record(a, viewCoreChar(a->view, codepoint, mods));
}

int glfwGiveScroll(GlfwAttachment *a, double yoffset)
{
    // Out of a float's range is no number of notches the core could use.
    const float notches = std::fabs(yoffset) <= FLT_MAX ? static_cast<float>(yoffset) : NAN;
    return record(a, viewCoreWheel(a->view, notches, pixelX(a), pixelY(a)));
}

// ---- the public forwarders: the kit's part only, no chaining ----

void viewGlfwMouseButtonCallback(GLFWwindow *window, int button, int action, int mods)
{
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveButton(a, button, action, mods);
}

void viewGlfwCursorPosCallback(GLFWwindow *window, double x, double y)
{
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveCursor(a, x, y);
}

void viewGlfwKeyCallback(GLFWwindow *window, int key, int scancode, int action, int mods)
{
    (void)scancode; // the kit binds keys by name
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveKey(a, key, action, mods);
}

// A plain character callback has no modifiers: those of the last key event
// stand in for them.
void viewGlfwCharCallback(GLFWwindow *window, unsigned int codepoint)
{
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveChar(a, codepoint, a->mods);
}

#ifndef __EMSCRIPTEN__
void viewGlfwCharModsCallback(GLFWwindow *window, unsigned int codepoint, int mods)
{
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveChar(a, codepoint, mods);
}
#endif

void viewGlfwScrollCallback(GLFWwindow *window, double xoffset, double yoffset)
{
    (void)xoffset; // the kit's wheel is one axis
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwGiveScroll(a, yoffset);
}

// The sizes are read again rather than taken from the arguments: the window
// and framebuffer callbacks come in either order, and density needs both.
void viewGlfwWindowSizeCallback(GLFWwindow *window, int width, int height)
{
    (void)width, (void)height;
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwTakeSizes(a);
}

void viewGlfwFramebufferSizeCallback(GLFWwindow *window, int width, int height)
{
    (void)width, (void)height;
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwTakeSizes(a);
}

void viewGlfwWindowContentScaleCallback(GLFWwindow *window, float xscale, float yscale)
{
    (void)xscale, (void)yscale;
    if (GlfwAttachment *a = glfwAttachmentOf(window)) glfwTakeSizes(a);
}

int viewGlfwLastEventTaken(GLFWwindow *window)
{
    const GlfwAttachment *a = glfwAttachmentOf(window);
    return a ? a->lastTaken : 0;
}
