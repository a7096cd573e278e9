// Attaching views to GLFW windows: a short list of windows, one entry each,
// allocated at attach and freed at detach, never per event.
#include <cstdlib>

#include "attachment.h"
#include "viewkit/glfw.h"

static Attachment *attachments = nullptr;

// Desktop GLFW: the character callback with modifiers, since the plain one
// drops characters typed with Alt, which the kit binds as GLUT does.  The
// browser's GLFW has no such callback (it throws), and its plain one keeps
// Alt: the modifiers come from the last key event instead.
#ifdef __EMSCRIPTEN__
static const auto setCharCallback = glfwSetCharCallback;
#else
static const auto setCharCallback = glfwSetCharModsCallback;
#endif

Attachment *glfwAttachmentOf(GLFWwindow *window)
{
    for (Attachment *a = attachments; a; a = a->next)
        if (a->window == window) return a;
    return nullptr;
}

int viewGlfwAttach(GLFWwindow *window, ViewCore *view)
{
    Attachment *a = glfwAttachmentOf(window);
    if (a) {
        // Installing again would chain the kit's callbacks to themselves.
        a->view = view;
    } else {
        a = static_cast<Attachment *>(calloc(1, sizeof(Attachment)));
        if (!a) return 0;
        a->window = window;
        a->view = view;
        a->prevButton = glfwSetMouseButtonCallback(window, viewGlfwOnButton);
        a->prevCursor = glfwSetCursorPosCallback(window, viewGlfwOnCursor);
        a->prevKey = glfwSetKeyCallback(window, viewGlfwOnKey);
        a->prevChar = setCharCallback(window, viewGlfwOnChar);
        a->prevWindowSize = glfwSetWindowSizeCallback(window, viewGlfwOnWindowSize);
        a->prevBufferSize = glfwSetFramebufferSizeCallback(window, viewGlfwOnBufferSize);
        a->next = attachments;
        attachments = a;
    }
    glfwGetWindowSize(window, &a->windowWidth, &a->windowHeight);
    glfwGetFramebufferSize(window, &a->bufferWidth, &a->bufferHeight);
    glfwGetCursorPos(window, &a->pointerX, &a->pointerY);
    viewCoreResize(view, a->bufferWidth, a->bufferHeight);
    return 1;
}

// Each callback goes back to what the program had, unless the program has
// since set another one of its own, which stays.
template <typename Fn> static void restore(GLFWwindow *window, Fn (*set)(GLFWwindow *, Fn), Fn kits, Fn previous)
{
    const Fn current = set(window, previous);
    if (current != kits) set(window, current);
}

void viewGlfwDetach(GLFWwindow *window)
{
    for (Attachment **link = &attachments; *link; link = &(*link)->next) {
        Attachment *a = *link;
        if (a->window != window) continue;
        restore<GLFWmousebuttonfun>(window, glfwSetMouseButtonCallback, viewGlfwOnButton, a->prevButton);
        restore<GLFWcursorposfun>(window, glfwSetCursorPosCallback, viewGlfwOnCursor, a->prevCursor);
        restore<GLFWkeyfun>(window, glfwSetKeyCallback, viewGlfwOnKey, a->prevKey);
        restore<decltype(a->prevChar)>(window, setCharCallback, viewGlfwOnChar, a->prevChar);
        restore<GLFWwindowsizefun>(window, glfwSetWindowSizeCallback, viewGlfwOnWindowSize, a->prevWindowSize);
        restore<GLFWframebuffersizefun>(window, glfwSetFramebufferSizeCallback, viewGlfwOnBufferSize,
                                        a->prevBufferSize);
        *link = a->next;
        free(a);
        return;
    }
}
