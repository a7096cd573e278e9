/* One 640 x 320 GLFW window split in two: on the left the box the view kit
 * turns, on the right the same box as it started, to compare.  The view is
 * given the left half as its viewport, so a drag or the wheel there is its
 * own and a press on the right is not; keys turn it wherever the pointer
 * is.  Escape quits. */
#include <stdio.h>
#include <viewkit/glfw.h>

#include "box.h"

static ViewCore *view;  /* the left half's, driven by the window */
static ViewCore *still; /* the right half's, driven by nothing */
static int uncovered = 1;

/* The halves, in framebuffer pixels from the bottom-left corner.  Set as
 * the program's own framebuffer callback before attaching, so it runs after
 * the kit has given the view the new size. */
static void halve(GLFWwindow *window, int width, int height)
{
    (void)window;
    viewCoreSetViewport(view, 0, 0, width / 2, height);
    viewCoreResize(still, width, height);
    viewCoreSetViewport(still, width / 2, 0, width - width / 2, height);
}

static void refresh(GLFWwindow *window)
{
    (void)window;
    uncovered = 1;
}

static void drawHalf(const Box *box, ViewCore *half, int x, int width, int height)
{
    float modelview[16], projection[16];
    viewCoreModelview(half, modelview);
    viewCoreProjection(half, projection);
    boxDrawIn(box, modelview, projection, x, 0, width, height);
}

int main(void)
{
    if (!glfwInit()) {
        fprintf(stderr, "glfw_split: GLFW could not start (no display?)\n");
        return 1;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    GLFWwindow *window = glfwCreateWindow(640, 320, "GLFW split", NULL, NULL);
    if (!window) {
        fprintf(stderr, "glfw_split: no OpenGL 3.3 window\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    Box box;
    if (!boxCreate(&box)) {
        glfwTerminate();
        return 1;
    }

    /* Both halves show the square -1..1 around the box. */
    ViewCoreDesc desc = {0};
    desc.left = -1, desc.right = 1, desc.bottom = -1, desc.top = 1, desc.zNear = -10, desc.zFar = 10;
    view = viewCoreCreate(&desc);
    still = viewCoreCreate(&desc);
    glfwSetFramebufferSizeCallback(window, halve);
    glfwSetWindowRefreshCallback(window, refresh);
    if (!view || !still || !viewGlfwAttach(window, view)) {
        fprintf(stderr, "glfw_split: out of memory\n");
        glfwTerminate();
        return 1;
    }
    viewCoreSetWheelZoom(view, 1.1f);
    int width, height;
    glfwGetFramebufferSize(window, &width, &height);
    halve(window, width, height);

    while (!glfwWindowShouldClose(window)) {
        if (viewCoreTakeChanged(view) || uncovered) {
            uncovered = 0;
            glfwGetFramebufferSize(window, &width, &height);
            drawHalf(&box, view, 0, width / 2, height);
            drawHalf(&box, still, width / 2, width - width / 2, height);
            glfwSwapBuffers(window);
        }
        glfwWaitEvents();
    }
    viewGlfwDetach(window);
    viewCoreDestroy(view);
    viewCoreDestroy(still);
    glfwTerminate();
    return 0;
}
