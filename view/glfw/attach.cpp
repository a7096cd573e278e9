// Attaching views to GLFW windows: a short list of windows, one entry each,
// allocated at attach and freed at detach, never per event.
#include <cstdlib>

#include "attachment.h"
#include "viewkit/glfw.h"

static GlfwAttachment *attachments = nullptr;

#ifdef __EMSCRIPTEN__
static const auto setCharCallback = glfwSetCharCallback;
#else
static const auto setCharCallback = glfwSetCharModsCallback;
#endif

GlfwAttachment *glfwAttachmentOf(GLFWwindow *window)
{
    for (GlfwAttachment *a = attachments; a; a = a->next)
        if (a->window == window) return a;
    return nullptr;
}

// Puts the kit's callback in its slot.  What was there becomes the one to
// chain to, unless it was the kit's own (chaining the kit to itself): 1
// then, 0 when the slot held something else.
template <typename Fn>
static int install(GLFWwindow *window, Fn (*set)(GLFWwindow *, Fn), Fn kits, Fn *previous)
{
    const Fn current = set(window, kits);
    if (current == kits) return 1;
    *previous = current;
    return 0;
}

// Installs every callback; the number of slots that still held the kit's.
static int installAll(GlfwAttachment *a)
{
    GLFWwindow *w = a->window;
    int held =
        install<GLFWmousebuttonfun>(w, glfwSetMouseButtonCallback, glfwChainButton, &a->prevButton) +
        install<GLFWcursorposfun>(w, glfwSetCursorPosCallback, glfwChainCursor, &a->prevCursor) +
        install<GLFWkeyfun>(w, glfwSetKeyCallback, glfwChainKey, &a->prevKey) +
        install<GlfwCharFn>(w, setCharCallback, glfwChainChar, &a->prevChar) +
        install<GLFWscrollfun>(w, glfwSetScrollCallback, glfwChainScroll, &a->prevScroll) +
        install<GLFWwindowsizefun>(w, glfwSetWindowSizeCallback, glfwChainWindowSize, &a->prevWindowSize) +
        install<GLFWframebuffersizefun>(w, glfwSetFramebufferSizeCallback, glfwChainBufferSize,
                                        &a->prevBufferSize);
#ifndef __EMSCRIPTEN__ // the browser's GLFW has no content scale callback
    held += install<GLFWwindowcontentscalefun>(w, glfwSetWindowContentScaleCallback, glfwChainContentScale,
                                               &a->prevContentScale);
#endif
    return held;
}

int viewGlfwAttach(GLFWwindow *window, ViewCore *view)
{
    if (!window) return 0; // GLFW would stop the program on a NULL window
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) {
        a = static_cast<GlfwAttachment *>(calloc(1, sizeof(GlfwAttachment)));
        if (!a) return 0;
        a->window = window;
        a->next = attachments;
        attachments = a;
        installAll(a);
    } else if (installAll(a) == 0) {
        // None of the kit's callbacks was in place: a window destroyed without
        // detaching and a new one at its address, or a program that replaced
        // them all.  Either way a fresh attach: nothing held or kept carries on.
        a->buttonsHeld = a->buttonsTaken = a->mods = a->lastTaken = a->keepTaken = 0;
    }
    a->view = view;
    glfwGetCursorPos(window, &a->pointerX, &a->pointerY);
    glfwTakeSizes(a);
    return 1;
}

int viewGlfwSetKeepTaken(GLFWwindow *window, int keep)
{
    GlfwAttachment *a = glfwAttachmentOf(window);
    if (!a) return 0;
    a->keepTaken = keep != 0;
    return 1;
}

// Each callback goes back to what the program had, unless the program has
// since set another one of its own, which stays.
template <typename Fn>
static void restore(GLFWwindow *window, Fn (*set)(GLFWwindow *, Fn), Fn kits, Fn previous)
{
    const Fn current = set(window, previous);
    if (current != kits) set(window, current);
}

void viewGlfwDetach(GLFWwindow *window)
{
    for (GlfwAttachment **link = &attachments; *link; link = &(*link)->next) {
        GlfwAttachment *a = *link;
        if (a->window != window) continue;
        restore<GLFWmousebuttonfun>(window, glfwSetMouseButtonCallback, glfwChainButton, a->prevButton);
        restore<GLFWcursorposfun>(window, glfwSetCursorPosCallback, glfwChainCursor, a->prevCursor);
        restore<GLFWkeyfun>(window, glfwSetKeyCallback, glfwChainKey, a->prevKey);
        restore<GlfwCharFn>(window, setCharCallback, glfwChainChar, a->prevChar);
        restore<GLFWscrollfun>(window, glfwSetScrollCallback, glfwChainScroll, a->prevScroll);
        restore<GLFWwindowsizefun>(window, glfwSetWindowSizeCallback, glfwChainWindowSize, a->prevWindowSize);
        restore<GLFWframebuffersizefun>(window, glfwSetFramebufferSizeCallback, glfwChainBufferSize,
                                        a->prevBufferSize);
#ifndef __EMSCRIPTEN__
        restore<GLFWwindowcontentscalefun>(window, glfwSetWindowContentScaleCallback, glfwChainContentScale,
                                           a->prevContentScale);
#endif
        *link = a->next;
        free(a);
        return;
    }
}
