// What a program does without an event: turn, pan, zoom.  The drags, keys,
// wheel and touch are made of the same steps.
#include <cfloat>
#include <cmath>

#include "core_view.h"

static const double ZOOM_PIXELS = 5.0; // pixels of vertical drag per zoom step
static const float ZOOM_STEP = 1.02f;  // scale factor per zoom step

bool coreFits(double value, float *out)
{
    if (!(std::fabs(value) <= FLT_MAX)) return false; // also NaN
    *out = static_cast<float>(value);
    return true;
}

// A sum formed in double and rounded once to float, which is exactly the
// float sum the GLUT kit has always made.
bool coreTurn(ViewCore *view, int axis, double degrees)
{
    ViewState *s = &view->state;
    float *angles[] = {&s->keyRotX, &s->keyRotY, &s->keyRotZ, &s->rotX, &s->rotY, &s->rotZ};
    if (axis < 0 || axis > 5) return false;
    float next;
    if (!coreFits(static_cast<double>(*angles[axis]) + degrees, &next)) return false;
    const float before = *angles[axis];
    *angles[axis] = next;
    if (corePivotFits(view)) return true;
    *angles[axis] = before; // a far pivot would leave the float range
    return false;
}

// A scale that overflowed to infinity or underflowed to zero could never be
// zoomed back; such a step is refused and the last usable scale kept.
// Within the limits, a step past one stops at it.
bool coreScaleTo(ViewCore *view, double scale)
{
    float next;
    if (!coreFits(scale, &next) || !std::isnormal(next) || !(next > 0.0f)) return false;
    if (next < view->zoomMin) next = view->zoomMin;
    if (next > view->zoomMax) next = view->zoomMax;
    const float before = view->state.scale;
    view->state.scale = next;
    if (corePivotFits(view)) return true;
    view->state.scale = before;
    return false;
}

// 1.02 per 5 pixels, in single precision as the zoom has always been.
float coreZoomFactor(double pixels)
{
    const float e = static_cast<float>(pixels / ZOOM_PIXELS);
    return static_cast<float>(std::pow(static_cast<double>(ZOOM_STEP), static_cast<double>(e)));
}

// 2 * dx / w / m0 turns pixels into view-volume units; the width serves both
// axes because the projection keeps pixels square.
bool corePanWith(ViewCore *view, double dx, double dy, int width, float m0)
{
    ViewState *s = &view->state;
    const float w = static_cast<float>(width);
    if (!(w > 0.0f) || m0 == 0.0f || !std::isfinite(m0)) return false; // nothing sane to convert with
    const double unitsX = (2.0 * dx / w) / m0;
    const double unitsY = (2.0 * dy / w) / m0;
    // A step past the float range could never be panned back, as with the
    // zoom: it is refused and the last usable pan kept, on both axes.
    float x, y;
    if (!coreFits(s->panX + s->panFactor * unitsX, &x) || !coreFits(s->panY - s->panFactor * unitsY, &y)) return false;
    return corePanTo(view, x, y); // window y grows down
}

bool corePanTo(ViewCore *view, float x, float y)
{
    ViewState *s = &view->state;
    const float before[2] = {s->panX, s->panY};
    s->panX = x;
    s->panY = y;
    if (corePivotFits(view)) return true;
    s->panX = before[0];
    s->panY = before[1];
    return false;
}

int viewCoreRotate(ViewCore *view, int axis, float degrees)
{
    if (!view || !std::isfinite(degrees)) return 0;
    return coreTurnBy(view, axis, degrees);
}

int viewCorePan(ViewCore *view, float dx, float dy)
{
    if (!view || !std::isfinite(dx) || !std::isfinite(dy)) return 0;
    float projection[16];
    viewCoreProjection(view, projection);
    return corePanBy(view, dx, dy, view->width, projection[0]);
}

int viewCoreZoom(ViewCore *view, float factor)
{
    if (!view || !(factor > 0.0f) || !std::isfinite(factor)) return 0;
    return coreZoomFactorAt(view, factor, false, 0.0, 0.0);
}
