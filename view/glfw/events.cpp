// GLFW events into the core: positions in framebuffer pixels, GLFW's keys
// as the kit's, Escape as the window's close flag.
#include <climits>
#include <cmath>

#include "attachment.h"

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

static int pixelX(const Attachment *a) { return toPixels(a->pointerX, a->bufferWidth, a->windowWidth); }
static int pixelY(const Attachment *a) { return toPixels(a->pointerY, a->bufferHeight, a->windowHeight); }

void viewGlfwOnButton(GLFWwindow *window, int button, int action, int mods)
{
    Attachment *a = glfwAttachmentOf(window);
    if (a && (action == GLFW_PRESS || action == GLFW_RELEASE)) {
        if (button >= 0 && button < 31) {
            if (action == GLFW_PRESS) a->buttonsHeld |= 1 << button;
            else a->buttonsHeld &= ~(1 << button);
        }
        // GLFW's left button is 0 and its others are not: the core's numbering.
        viewCoreButton(a->view, button, action == GLFW_PRESS ? VIEW_PRESS : VIEW_RELEASE, pixelX(a), pixelY(a),
                       mods);
    }
    if (a && a->prevButton) a->prevButton(window, button, action, mods);
}

void viewGlfwOnCursor(GLFWwindow *window, double x, double y)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    a->pointerX = x;
    a->pointerY = y;
    // Motion with no button held is not a drag's, as with GLUT's motion callback.
    if (a->buttonsHeld) viewCoreMotion(a->view, pixelX(a), pixelY(a));
    if (a->prevCursor) a->prevCursor(window, x, y);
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

void viewGlfwOnKey(GLFWwindow *window, int key, int scancode, int action, int mods)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    a->mods = mods;
    if (action == GLFW_PRESS || action == GLFW_REPEAT) {
        // Escape and Enter come as keys only; letters come as characters.
        // Every other key still sets the mode a running drag uses.
        if (key == GLFW_KEY_ESCAPE) viewCoreChar(a->view, VIEW_CHAR_ESCAPE, mods);
        else if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER)
            viewCoreChar(a->view, VIEW_CHAR_ENTER, mods);
        else viewCoreKey(a->view, viewKey(key), mods);
        if (viewCoreQuitRequested(a->view)) glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
    if (a->prevKey) a->prevKey(window, key, scancode, action, mods);
}

#ifdef __EMSCRIPTEN__
void viewGlfwOnChar(GLFWwindow *window, unsigned int codepoint)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    viewCoreChar(a->view, codepoint, a->mods);
    if (a->prevChar) a->prevChar(window, codepoint);
}
#else
void viewGlfwOnChar(GLFWwindow *window, unsigned int codepoint, int mods)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    viewCoreChar(a->view, codepoint, mods);
    if (a->prevChar) a->prevChar(window, codepoint, mods);
}
#endif

void viewGlfwOnWindowSize(GLFWwindow *window, int width, int height)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    a->windowWidth = width;
    a->windowHeight = height;
    if (a->prevWindowSize) a->prevWindowSize(window, width, height);
}

void viewGlfwOnBufferSize(GLFWwindow *window, int width, int height)
{
    Attachment *a = glfwAttachmentOf(window);
    if (!a) return;
    a->bufferWidth = width;
    a->bufferHeight = height;
    viewCoreResize(a->view, width, height);
    if (a->prevBufferSize) a->prevBufferSize(window, width, height);
}
