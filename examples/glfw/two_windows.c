/* Two GLFW windows side by side, each with a view of its own: a drag in one
 * turns only that window's box.  Escape in either quits. */
#include <stdio.h>
#include <viewkit/glfw.h>

#include "box.h"

/* One window with its own view and its own box; the box is created with this window's context
   current, so it is drawn only with that context made current again. */
typedef struct Pane {
    GLFWwindow *window;
    ViewCore *view;
    Box box; /* GL objects belong to one context each */
} Pane;

/* Opens a 320 x 240 window at x on the top edge and makes its context current before the box is
   built. It then gives the window a view with the default volume and attaches that view. Returns 0
   at the first step that fails. */
static int openPane(Pane *pane, const char *title, int x)
{
    pane->window = glfwCreateWindow(320, 240, title, NULL, NULL);
    if (!pane->window) return 0;
    glfwSetWindowPos(pane->window, x, 0);
    glfwMakeContextCurrent(pane->window);
    if (!boxCreate(&pane->box)) return 0;
    ViewCoreDesc desc = {0}; /* -1..1 on every axis */
    pane->view = viewCoreCreate(&desc);
    return pane->view && viewGlfwAttach(pane->window, pane->view);
}

/* The matrices come from the view, not from GL, so they are read before the context switch. The
   context must be current before the framebuffer size is read and the box is drawn. */
static void drawPane(const Pane *pane)
{
    float modelview[16], projection[16];
    viewCoreModelview(pane->view, modelview);
    viewCoreProjection(pane->view, projection);
    int width, height;
    glfwMakeContextCurrent(pane->window);
    glfwGetFramebufferSize(pane->window, &width, &height);
    boxDraw(&pane->box, modelview, projection, width, height);
    glfwSwapBuffers(pane->window);
}

int main(void)
{
    if (!glfwInit()) {
        fprintf(stderr, "glfw_two_windows: GLFW could not start (no display?)\n");
        return 1;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    /* Zeroed, so the fields of a pane that was never opened stay null. */
    Pane panes[2] = {{0}};
    /* The second pane opens only if the first did; 340 leaves a 20-pixel gap after the first
       320-wide window. */
    if (!openPane(&panes[0], "Left box", 0) || !openPane(&panes[1], "Right box", 340)) {
        fprintf(stderr, "glfw_two_windows: no OpenGL 3.3 windows\n");
        glfwTerminate();
        return 1;
    }

    /* Both panes are redrawn after every wake, whichever one got the input; closing either window
       ends the loop for both. */
    while (!glfwWindowShouldClose(panes[0].window) && !glfwWindowShouldClose(panes[1].window)) {
        drawPane(&panes[0]);
        drawPane(&panes[1]);
        glfwWaitEvents();
    }
    /* Each view is detached before it is destroyed, so its window no longer reaches it;
       glfwTerminate then destroys the remaining windows. */
    for (int i = 0; i < 2; i++) {
        viewGlfwDetach(panes[i].window);
        viewCoreDestroy(panes[i].view);
    }
    glfwTerminate();
    return 0;
}
