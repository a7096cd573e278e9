// GLUT mouse and motion callbacks over the core's drags.
#include "gl_headers.h"

#include "glut_view.h"
#include "view.h"

static int coreAction(int state)
{
    if (state == GLUT_DOWN) return VIEW_PRESS;
    if (state == GLUT_UP) return VIEW_RELEASE;
    return -1; // neither: the drag stays as it is
}

int viewHandleMouse(int button, int state, int x, int y)
{
    ViewCore *view = glutView();
    // Sampled on every button event from GL and GLUT themselves: the pan
    // converts pixels with whatever projection the program has loaded.
    float projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    const int width = glutGet(GLUT_WINDOW_WIDTH);
    viewCoreUseProjection(view, width, projection);
    // The modifiers are GLUT's to give only for the left button's events.
    const int mods = button == GLUT_LEFT_BUTTON ? glutGetModifiers() : 0;
    return viewCoreButton(view, button, coreAction(state), x, y, mods);
}

int viewHandleMotion(int x, int y) { return viewCoreMotion(glutView(), x, y); }

void viewMouse(int button, int state, int x, int y)
{
    if (viewHandleMouse(button, state, x, y)) glutPostRedisplay();
}

void viewMotion(int x, int y)
{
    if (viewHandleMotion(x, y)) glutPostRedisplay();
}
