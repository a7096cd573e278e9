/* The GLFW adapter in a program of its own: a 300 x 100 window hands the
 * view its size, so the default -1..1 box is widened to -3..3 across. */
#include <GLFW/glfw3.h>
#include <stdio.h>
#include <viewkit/glfw.h>

int main(void)
{
    if (!glfwInit()) {
        fprintf(stderr, "glfw_attach: GLFW could not start (no display?)\n");
        return 1;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    GLFWwindow *window = glfwCreateWindow(300, 100, "embed", NULL, NULL);
    ViewCore *view = viewCoreCreate(NULL);
    int ok = window && view && viewGlfwAttach(window, view);
    if (ok) {
        float p[16];
        viewCoreProjection(view, p);
        printf("glfw: projection x %.4f, y %.4f (expected 0.3333, 1.0000)\n", p[0], p[5]);
        ok = p[0] > 0.3333f && p[0] < 0.3334f && p[5] == 1.0f;
        viewGlfwDetach(window);
    }
    viewCoreDestroy(view);
    glfwTerminate();
    printf("%s\n", ok ? "ok: glfw adapter" : "FAIL: glfw adapter");
    return ok ? 0 : 1;
}
