// Viewport and an orthographic projection that keeps pixels square.
#include "gl_headers.h"

#include "view.h"

// The requested volume is scaled about the origin along the window's longer
// side, so the whole volume stays visible and the scene is never stretched.
// Bounds are recomputed from the request each time: no drift over resizes.
void viewReshape(int width, int height)
{
    // A minimised window reports 0; dividing by it would hand glOrtho
    // infinities.  Keep the last good viewport and projection instead.
    if (width <= 0 || height <= 0) return;

    const ViewState *s = viewState();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double left = s->left, right = s->right, bottom = s->bottom, top = s->top;
    if (width <= height) {
        bottom = s->bottom * height / width;
        top = s->top * height / width;
    } else {
        left = s->left * width / height;
        right = s->right * width / height;
    }
    glOrtho(left, right, bottom, top, s->zNear, s->zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
