// The callbacks the GLFW adapter installs: the kit's part of the event,
// then the callback the program had before attaching, unless the kit took
// the event and the program asked to keep those (viewGlfwSetKeepTaken).
// The previous callback is read before the call and the attachment not
// touched after it: the program's callback may detach the window.
#include "attachment.h"

// Whether the program's own callback hears an event the kit's part judged.
static bool passOn(const GlfwAttachment *a, int taken) { return !(taken && a->keepTaken); }

void glfwChainButton(GLFWwindow *window, int button, int action, int mods)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWmousebuttonfun next = a->prevButton;
    if (passOn(a, glfwGiveButton(a, button, action, mods)) && next) next(window, button, action, mods);
}

void glfwChainCursor(GLFWwindow *window, double x, double y)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWcursorposfun next = a->prevCursor;
    if (passOn(a, glfwGiveCursor(a, x, y)) && next) next(window, x, y);
}

void glfwChainKey(GLFWwindow *window, int key, int scancode, int action, int mods)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWkeyfun next = a->prevKey;
    if (passOn(a, glfwGiveKey(a, key, action, mods)) && next) next(window, key, scancode, action, mods);
}

#ifdef __EMSCRIPTEN__
void glfwChainChar(GLFWwindow *window, unsigned int codepoint)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GlfwCharFn next = a->prevChar;
    if (passOn(a, glfwGiveChar(a, codepoint, a->mods)) && next) next(window, codepoint);
}
#else
void glfwChainChar(GLFWwindow *window, unsigned int codepoint, int mods)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GlfwCharFn next = a->prevChar;
    if (passOn(a, glfwGiveChar(a, codepoint, mods)) && next) next(window, codepoint, mods);
}
#endif

void glfwChainScroll(GLFWwindow *window, double xoffset, double yoffset)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWscrollfun next = a->prevScroll;
    if (passOn(a, glfwGiveScroll(a, yoffset)) && next) next(window, xoffset, yoffset);
}

// Sizes are never taken: the program always hears them.
void glfwChainWindowSize(GLFWwindow *window, int width, int height)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWwindowsizefun next = a->prevWindowSize;
    glfwTakeSizes(a);
    if (next) next(window, width, height);
}

void glfwChainBufferSize(GLFWwindow *window, int width, int height)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWframebuffersizefun next = a->prevBufferSize;
    glfwTakeSizes(a);
    if (next) next(window, width, height);
}

#ifndef __EMSCRIPTEN__
void glfwChainContentScale(GLFWwindow *window, float xscale, float yscale)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return;
    const GLFWwindowcontentscalefun next = a->prevContentScale;
    glfwTakeSizes(a);
    if (next) next(window, xscale, yscale);
}
#endif
