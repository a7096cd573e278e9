// GLUT keyboard and special-key handlers over the core's keys; Escape ends
// the process here, since the core only reports it.
#include "gl_headers.h"

#include <cstdlib>

#include "glut_view.h"
#include "view.h"

int viewHandleKey(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    ViewCore *view = glutView();
    const int handled = viewCoreChar(view, key, glutGetModifiers());
    if (key == VIEW_CHAR_ESCAPE) exit(0);
    return handled;
}

// GLUT_KEY_LEFT .. GLUT_KEY_PAGE_DOWN are the core's VIEW_KEY_* codes.
int viewHandleSpecial(int key, int x, int y)
{
    (void)x;
    (void)y;
    return viewCoreKey(glutView(), key, glutGetModifiers());
}

void viewSpecial(int key, int x, int y)
{
    if (viewHandleSpecial(key, x, y)) glutPostRedisplay();
}
