// Viewport and the core's orthographic projection, loaded into GL.
#include "gl_headers.h"

#include "glut_view.h"
#include "view.h"

void viewReshape(int width, int height)
{
    // A minimised window reports 0; keep the last good viewport and
    // projection (the core would keep its box, but GL must not see a 0).
    if (width <= 0 || height <= 0) return;

    ViewCore *view = glutView();
    viewCoreResize(view, width, height);
    double box[6];
    viewCoreOrtho(view, box);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(box[0], box[1], box[2], box[3], box[4], box[5]);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
