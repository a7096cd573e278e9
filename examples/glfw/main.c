/* A lit box in a 480 x 320 GLFW window (OpenGL 3.3 core, or WebGL 2 in a
 * browser), drawn from the view kit's matrices: Shift + drag turns it,
 * Ctrl + drag and the wheel zoom, Alt + drag pans, the arrow keys and x y z
 * turn it, Escape quits.  On the desktop it draws only when something
 * changed. */
#include <stdio.h>
#include <viewkit/glfw.h>

#include "box.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

static GLFWwindow *window;
static ViewCore *view;
static Box box;

static void draw(void)
{
    float modelview[16], projection[16];
    viewCoreModelview(view, modelview);
    viewCoreProjection(view, projection);
    int width, height;
    glfwGetFramebufferSize(window, &width, &height);
    boxDraw(&box, modelview, projection, width, height);
    glfwSwapBuffers(window);
}

static void finish(void)
{
    viewGlfwDetach(window);
    viewCoreDestroy(view);
    glfwTerminate();
}

#ifndef __EMSCRIPTEN__
static int uncovered = 1; /* GLFW asks for a picture again: first shown, uncovered, resized */

static void refresh(GLFWwindow *w)
{
    (void)w;
    uncovered = 1;
}
#endif

#ifdef __EMSCRIPTEN__
/* A page cannot block: one frame per animation frame, until Escape. */
static void browserFrame(void)
{
    draw();
    if (glfwWindowShouldClose(window)) {
        emscripten_cancel_main_loop();
        finish();
        emscripten_force_exit(0); /* main returned long ago: end here, and the page hears it */
    }
}
#endif

int main(void)
{
    if (!glfwInit()) {
        fprintf(stderr, "glfw_box: GLFW could not start (no display?)\n");
        return 1;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
#ifndef __EMSCRIPTEN__
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
#endif
    window = glfwCreateWindow(480, 320, "GLFW box", NULL, NULL);
    if (!window) {
        fprintf(stderr, "glfw_box: no OpenGL 3.3 window\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    if (!boxCreate(&box)) {
        glfwTerminate();
        return 1;
    }

    /* The view: the square -1..1 around the box stays whole in any window. */
    ViewCoreDesc desc = {0};
    desc.left = -1, desc.right = 1, desc.bottom = -1, desc.top = 1, desc.zNear = -10, desc.zFar = 10;
    view = viewCoreCreate(&desc);
    if (!view || !viewGlfwAttach(window, view)) {
        fprintf(stderr, "glfw_box: out of memory\n");
        glfwTerminate();
        return 1;
    }
    viewCoreSetWheelZoom(view, 1.1f); /* 10% per notch */

#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop(browserFrame, 0, 1);
#else
    glfwSetWindowRefreshCallback(window, refresh); /* the kit leaves this one alone */
    while (!glfwWindowShouldClose(window)) {
        /* A picture only when the view changed (input, a new shape) or GLFW asked. */
        if (viewCoreTakeChanged(view) || uncovered) {
            uncovered = 0;
            draw();
        }
        glfwWaitEvents();
    }
    finish();
#endif
    return 0;
}
