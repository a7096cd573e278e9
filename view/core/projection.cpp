// The drawing area, its density, the viewport, and the orthographic
// projection that keeps pixels square.
#include <cmath>
#include <cstring>

#include "core_view.h"

// The part the projection fits and the pan converts with: the viewport the
// program chose, else the whole area.
static void fitArea(ViewCore *view)
{
    if (view->viewportSet) {
        view->boxWidth = view->viewport[2];
        view->boxHeight = view->viewport[3];
    } else {
        view->boxWidth = view->areaWidth;
        view->boxHeight = view->areaHeight;
    }
    view->width = view->boxWidth;
}

void coreNoteProjection(ViewCore *view, const float before[16])
{
    float now[16];
    viewCoreProjection(view, now);
    if (memcmp(now, before, sizeof now) != 0) view->changed = 1;
}

void viewCoreResize(ViewCore *view, int width, int height)
{
    if (!view) return;
    float before[16];
    viewCoreProjection(view, before);
    // A minimised window reports 0; dividing by it would give infinite
    // bounds.  The last usable size stays, and the pan waits for a real one:
    // a width without a height would convert pixels at the wrong scale.
    if (width <= 0 || height <= 0) {
        view->width = 0;
        return;
    }
    // A new size needs drawing even where the projection stays the same.
    if (width != view->areaWidth || height != view->areaHeight) view->changed = 1;
    view->areaWidth = width;
    view->areaHeight = height;
    view->hostProjection = 0;
    fitArea(view);
    coreNoteProjection(view, before);
}

int viewCoreResizeDensity(ViewCore *view, int width, int height, float density)
{
    if (!view || !(density > 0.0f) || !std::isfinite(density)) return 0;
    view->density = density;
    viewCoreResize(view, width, height);
    return 1;
}

int viewCoreSetViewport(ViewCore *view, int x, int y, int width, int height)
{
    if (!view) return 0;
    const bool whole = x == 0 && y == 0 && width == 0 && height == 0;
    if (!whole && (width <= 0 || height <= 0)) return 0;
    float before[16];
    viewCoreProjection(view, before);
    const int next[4] = {x, y, width, height};
    if (view->viewportSet != !whole || memcmp(view->viewport, next, sizeof next) != 0) view->changed = 1;
    view->viewportSet = whole ? 0 : 1;
    view->viewport[0] = x;
    view->viewport[1] = y;
    view->viewport[2] = width;
    view->viewport[3] = height;
    const bool minimised = view->width <= 0 && view->areaWidth > 0;
    if (!view->hostProjection) fitArea(view);
    if (minimised) view->width = 0; // still waiting for a real size
    coreNoteProjection(view, before);
    return 1;
}

// The viewport counts rows from the bottom, the pointer from the top.  A
// whole-area view takes every position, as it always has.
bool coreInViewport(const ViewCore *view, double x, double y)
{
    if (!view->viewportSet) return true;
    const double height = view->areaHeight > 0 ? view->areaHeight : double(view->viewport[1]) + view->viewport[3];
    const double left = view->viewport[0], right = left + view->viewport[2];
    const double top = height - view->viewport[1] - view->viewport[3], bottom = height - view->viewport[1];
    return x >= left && x < right && y >= top && y < bottom;
}

void viewCoreUseProjection(ViewCore *view, int width, const float projection[16])
{
    if (!view || !projection) return;
    float before[16];
    viewCoreProjection(view, before);
    view->width = width;
    memcpy(view->hostMatrix, projection, sizeof view->hostMatrix);
    view->hostProjection = 1;
    coreNoteProjection(view, before);
}

// The requested volume is scaled about the origin along the area's longer
// side, so the whole volume stays visible and the scene is never stretched.
// Computed afresh from the request each time (no drift over resizes), in
// double, multiplying before dividing.  Before any size: a square area.
void viewCoreOrtho(const ViewCore *view, double box[6])
{
    if (!view || !box) return;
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
    if (!view || !m) return;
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
