// The drawing area and the orthographic projection that keeps pixels square.
#include <cstring>

#include "core_view.h"

void viewCoreResize(ViewCore *view, int width, int height)
{
    // A minimised window reports 0; dividing by it would give infinite
    // bounds.  The last usable size stays, and the pan waits for a real one:
    // a width without a height would convert pixels at the wrong scale.
    if (width <= 0 || height <= 0) {
        view->width = 0;
        return;
    }
    view->width = width;
    view->boxWidth = width;
    view->boxHeight = height;
    view->hostProjection = 0;
}

void viewCoreUseProjection(ViewCore *view, int width, const float projection[16])
{
    view->width = width;
    memcpy(view->hostMatrix, projection, sizeof view->hostMatrix);
    view->hostProjection = 1;
}

// The requested volume is scaled about the origin along the area's longer
// side, so the whole volume stays visible and the scene is never stretched.
// Computed afresh from the request each time (no drift over resizes), in
// double, multiplying before dividing.  Before any size: a square area.
void viewCoreOrtho(const ViewCore *view, double box[6])
{
    const ViewState *s = &view->state;
    const int width = view->boxWidth > 0 ? view->boxWidth : 1;
    const int height = view->boxHeight > 0 ? view->boxHeight : 1;
    double left = s->left, right = s->right, bottom = s->bottom, top = s->top;
    if (width <= height) {
        bottom = s->bottom * height / width;
        top = s->top * height / width;
    } else {
        left = s->left * width / height;
        right = s->right * width / height;
    }
    box[0] = left;
    box[1] = right;
    box[2] = bottom;
    box[3] = top;
    box[4] = s->zNear;
    box[5] = s->zFar;
}

// glOrtho's matrix, worked in double and stored as GL stores it.  A box with
// an empty axis is one glOrtho refuses, leaving the identity loaded before it.
void viewCoreProjection(const ViewCore *view, float m[16])
{
    if (view->hostProjection) {
        memcpy(m, view->hostMatrix, sizeof view->hostMatrix);
        return;
    }
    double b[6];
    viewCoreOrtho(view, b);
    const double l = b[0], r = b[1], bottom = b[2], t = b[3], n = b[4], f = b[5];
    for (int i = 0; i < 16; i++)
        m[i] = i % 5 == 0 ? 1.0f : 0.0f;
    if (l == r || bottom == t || n == f) return;
    m[0] = static_cast<float>(2 / (r - l));
    m[5] = static_cast<float>(2 / (t - bottom));
    m[10] = static_cast<float>(-2 / (f - n));
    m[12] = static_cast<float>(-(r + l) / (r - l));
    m[13] = static_cast<float>(-(t + bottom) / (t - bottom));
    m[14] = static_cast<float>(-(f + n) / (f - n));
}
