// Left-button drags: Shift rotates, Shift+Ctrl rolls, Ctrl zooms, Alt pans.
#include <cmath>

#include "core_view.h"

static const double ZOOM_PIXELS = 5.0; // pixels of vertical drag per zoom step
static const float ZOOM_STEP = 1.02f;  // scale factor per zoom step

int viewCoreButton(ViewCore *view, int button, int action, int x, int y, int mods)
{
    ViewState *s = &view->state;
    // Sampled on every button event: the pan converts pixels with these.
    viewCoreProjection(view, s->projection);
    s->windowWidth = view->width;
    s->button = button;
    if (button != VIEW_BUTTON_LEFT) return 0;

    s->mode = viewCoreMode(mods);
    if (s->mode == MODE_NONE) return 0;
    s->lastX = x;
    s->lastY = y;
    if (action == VIEW_PRESS) s->dragging = 1;
    if (action == VIEW_RELEASE) s->dragging = 0;
    return 1;
}

// 1.02 per 5 pixels, in single precision as the zoom has always been.
static float zoomFactor(double pixels)
{
    const float e = static_cast<float>(pixels / ZOOM_PIXELS);
    return static_cast<float>(std::pow(static_cast<double>(ZOOM_STEP), static_cast<double>(e)));
}

// A scale that overflowed to infinity or underflowed to zero could never be
// zoomed back; such a step is refused and the last usable scale kept.
static void setScale(ViewState *s, double scale)
{
    const float next = static_cast<float>(scale);
    if (std::isnormal(next)) s->scale = next; // not infinite, NaN, zero or subnormal
}

static void zoom(ViewState *s, long long dy, int y)
{
    if (dy > 0) setScale(s, static_cast<double>(s->scale) * zoomFactor(static_cast<double>(dy)));
    if (dy < 0) setScale(s, static_cast<double>(s->scale) / zoomFactor(static_cast<double>(-dy)));
    s->lastY = y;
}

// 2 * dx / w / m0 turns pixels into view-volume units; the width serves both
// axes because the projection keeps pixels square.
static void pan(ViewState *s, long long dx, long long dy)
{
    const float w = static_cast<float>(s->windowWidth);
    const float m0 = s->projection[0];
    if (!(w > 0.0f) || m0 == 0.0f || !std::isfinite(m0)) return; // nothing sane to convert with
    const double unitsX = (2.0 * static_cast<double>(dx) / w) / m0;
    const double unitsY = (2.0 * static_cast<double>(dy) / w) / m0;
    const float x = static_cast<float>(s->panX + s->panFactor * unitsX);
    const float y = static_cast<float>(s->panY - s->panFactor * unitsY); // window y grows down
    // A step past the float range could never be panned back, as with the
    // zoom: it is refused and the last usable pan kept.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    s->panX = x;
    s->panY = y;
}

int viewCoreMotion(ViewCore *view, int x, int y)
{
    ViewState *s = &view->state;
    if (s->button != VIEW_BUTTON_LEFT || s->dragging != 1) return 0;

    // 64-bit: any two ints differ by less than 2^32.
    const long long dx = static_cast<long long>(x) - s->lastX;
    const long long dy = static_cast<long long>(y) - s->lastY;
    switch (s->mode) {
    case MODE_SHIFT:
        s->rotY = static_cast<float>(s->rotY + static_cast<double>(dx));
        s->rotX = static_cast<float>(s->rotX + static_cast<double>(dy));
        break;
    case MODE_SHIFT_CTRL:
        s->rotZ = static_cast<float>(s->rotZ + static_cast<double>(dx));
        s->rotX = static_cast<float>(s->rotX + static_cast<double>(dy));
        break;
    case MODE_CTRL: zoom(s, dy, y); return 1; // zoom tracks only the vertical position
    case MODE_ALT: pan(s, dx, dy); break;
    case MODE_CTRL_ALT: break;
    default: return 1; // no mode: nothing moves, not even the last position
    }
    s->lastX = x;
    s->lastY = y;
    return 1;
}
