// The drawing area, its density, the viewport, and the orthographic
// projection that keeps pixels square.
#include <cfloat>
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

void viewCoreResize(ViewCore *view, int width, int height)
{
    if (!view) return;
    // A minimised window reports 0; dividing by it would give infinite
    // bounds.  The last usable size stays, and the pan waits for a real one:
    // a width without a height would convert pixels at the wrong scale.
    if (width <= 0 || height <= 0) {
        view->width = 0;
        view->minimised = 1;
        return;
    }
    view->minimised = 0;
    view->areaWidth = width;
    view->areaHeight = height;
    view->hostProjection = 0;
    fitArea(view);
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
    view->viewportSet = whole ? 0 : 1;
    view->viewport[0] = x;
    view->viewport[1] = y;
    view->viewport[2] = width;
    view->viewport[3] = height;
    if (!view->hostProjection) fitArea(view);
    if (view->minimised) view->width = 0; // still waiting for a real size
    return 1;
}

bool coreViewportOf(const ViewCore *view, int vp[4], double *areaHeight)
{
    if (view->viewportSet) {
        for (int i = 0; i < 4; i++)
            vp[i] = view->viewport[i];
        *areaHeight = view->areaHeight > 0 ? view->areaHeight : double(view->viewport[1]) + view->viewport[3];
        return true;
    }
    if (view->areaWidth <= 0) return false;
    vp[0] = 0;
    vp[1] = 0;
    vp[2] = view->areaWidth;
    vp[3] = view->areaHeight;
    *areaHeight = view->areaHeight;
    return true;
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
    for (int i = 0; i < 16; i++)
        if (!std::isfinite(projection[i])) return;
    view->width = width;
    memcpy(view->hostMatrix, projection, sizeof view->hostMatrix);
    view->hostProjection = 1;
}

// 1.2 scaled the box about the origin along the area's longer side, which
// keeps pixels square only for equal extents straddling the origin; the
// centred form widens the shorter extent about the box's own centre.  Both
// in double, multiplying before dividing.
void coreWidenBox(double l, double r, double b, double t, int width, int height, bool centred, double out[4])
{
    out[0] = l;
    out[1] = r;
    out[2] = b;
    out[3] = t;
    if (!centred) {
        if (width <= height) {
            out[2] = b * height / width;
            out[3] = t * height / width;
        } else {
            out[0] = l * width / height;
            out[1] = r * width / height;
        }
        return;
    }
    const double across = std::fabs(r - l) * height, down = std::fabs(t - b) * width;
    if (across == 0.0 || down == 0.0) return; // an empty axis: glOrtho refuses it anyway
    const double cx = (l + r) / 2, cy = (b + t) / 2;
    if (across >= down) {
        const double f = across / down;
        out[2] = cy + (b - cy) * f;
        out[3] = cy + (t - cy) * f;
    } else {
        const double f = down / across;
        out[0] = cx + (l - cx) * f;
        out[1] = cx + (r - cx) * f;
    }
}

int viewCoreSetCentredBox(ViewCore *view, int on)
{
    if (!view || (on != 0 && on != 1)) return 0;
    view->centredBox = on;
    return 1;
}

int viewCoreCentredBox(const ViewCore *view) { return view ? view->centredBox : 0; }

// Whether the model's box is widened about its centre: the 1.2 arithmetic
// stays for a box with equal extents straddling the origin, bit for bit.
static bool centredBox(const ViewCore *view)
{
    const ViewState *s = &view->state;
    return view->centredBox &&
           !(s->right - s->left == s->top - s->bottom && s->left == -s->right && s->bottom == -s->top);
}

// The box a picture shows, for the model or for a camera.
static void boxFor(const ViewCore *view, const ViewOrbit *o, double box[6])
{
    const ViewState *s = &view->state;
    const int width = view->boxWidth > 0 ? view->boxWidth : 1;
    const int height = view->boxHeight > 0 ? view->boxHeight : 1;
    if (view->control == VIEW_CONTROL_ORBIT) {
        const double hx = (s->right - s->left) / 2 / o->scale, hy = (s->top - s->bottom) / 2 / o->scale;
        coreWidenBox(-hx, hx, -hy, hy, width, height, true, box);
        box[4] = o->distance + s->zNear;
        box[5] = o->distance + s->zFar;
        return;
    }
    coreWidenBox(s->left, s->right, s->bottom, s->top, width, height, centredBox(view), box);
    box[4] = s->zNear;
    box[5] = s->zFar;
}

// Computed afresh from the request each time (no drift over resizes).
// Before any size: a square area.
void viewCoreOrtho(const ViewCore *view, double box[6])
{
    if (!view || !box) return;
    const ViewOrbit o = coreShownOrbit(view);
    boxFor(view, &o, box);
}

// glOrtho's matrix, worked in double and stored as GL stores it.  A box with
// an empty axis is one glOrtho refuses, leaving the identity loaded before it.
static void orthoMatrix(const double b[6], float m[16])
{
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

void coreProjectionFor(const ViewCore *view, const ViewOrbit *o, float m[16])
{
    if (view->hostProjection) {
        memcpy(m, view->hostMatrix, sizeof view->hostMatrix);
        return;
    }
    if (corePerspective(view)) {
        double p[16];
        corePerspectiveMatrix(view, p);
        // A huge box moves the model's viewer beyond the float range: the
        // matrix saturates rather than holding infinities.
        for (int i = 0; i < 16; i++)
            m[i] = static_cast<float>(p[i] > FLT_MAX ? FLT_MAX : p[i] < -FLT_MAX ? -FLT_MAX : p[i]);
        return;
    }
    double b[6];
    boxFor(view, o, b);
    orthoMatrix(b, m);
}

void coreProjectionOf(const ViewCore *view, float m[16])
{
    const ViewOrbit o = coreShownOrbit(view);
    coreProjectionFor(view, &o, m);
}

void viewCoreProjection(const ViewCore *view, float m[16])
{
    if (view && m) coreProjectionOf(view, m);
}
