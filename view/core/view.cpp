// A view's life, its settings, the modifier mode and what it tells the host.
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "core_view.h"

// An axis the caller left empty (both bounds equal, as a zeroed description
// has them) gets -1 .. 1, so a view made from nothing still shows something;
// so does one given a bound that is not a number.
static void defaultAxis(float *low, float *high)
{
    if (*low == *high || !std::isfinite(*low) || !std::isfinite(*high)) {
        *low = -1.0f;
        *high = 1.0f;
    }
}

int viewCoreVersion(void)
{
    return VIEWKIT_VERSION_MAJOR * 10000 + VIEWKIT_VERSION_MINOR * 100 + VIEWKIT_VERSION_PATCH;
}

ViewCore *viewCoreCreate(const ViewCoreDesc *desc)
{
    ViewCoreDesc d = {};
    if (desc) d = *desc;
    defaultAxis(&d.left, &d.right);
    defaultAxis(&d.bottom, &d.top);
    defaultAxis(&d.zNear, &d.zFar);
    if (d.panFactor == 0.0f || !std::isfinite(d.panFactor)) d.panFactor = 1.0f;

    // calloc: every field starts at zero, the rest is set below.  The only
    // allocation a view ever makes.
    ViewCore *view = static_cast<ViewCore *>(calloc(1, sizeof(ViewCore)));
    if (!view) return nullptr;
    view->state.scale = 1.0f;
    view->density = 1.0f;
    view->bindings = VIEW_BIND_ALL;
    view->zoomMax = INFINITY;
    view->startPose = corePose(view);
    view->pitchMin = -89.9f;
    view->pitchMax = 89.9f;
    view->distanceMin = FLT_MIN;
    view->distanceMax = INFINITY;
    view->tickedAtRest = 1;
    viewCoreSetVolume(view, d.left, d.right, d.bottom, d.top, d.zNear, d.zFar);
    viewCoreSetPanFactor(view, d.panFactor);
    view->changed = 1; // nothing drawn yet
    return view;
}

void viewCoreDestroy(ViewCore *view) { free(view); }

ViewState *viewCoreState(ViewCore *view) { return view ? &view->state : nullptr; }

// Stored widened, so the doubles carry the single-precision rounding the
// caller's floats had.  A bound that is not finite is refused whole.
void viewCoreSetVolume(ViewCore *view, float left, float right, float bottom, float top, float zNear, float zFar)
{
    if (!view) return;
    const float all[] = {left, right, bottom, top, zNear, zFar};
    for (float f : all)
        if (!std::isfinite(f)) return;
    ViewState *s = &view->state;
    s->left = left;
    s->right = right;
    s->bottom = bottom;
    s->top = top;
    s->zNear = zNear;
    s->zFar = zFar;
    if (!view->orbitPlaced) coreOrbitFromBox(view);
}

void viewCoreSetPanFactor(ViewCore *view, float factor)
{
    if (view && std::isfinite(factor)) view->state.panFactor = factor;
}

int viewCoreQuitRequested(const ViewCore *view) { return view ? view->quitRequested : 0; }

void viewCoreClearQuit(ViewCore *view)
{
    if (!view || !view->quitRequested) return;
    view->quitRequested = 0;
    view->changed = 1;
}

int viewCoreMenuRequested(const ViewCore *view) { return view ? view->menuRequested : 0; }

void viewCoreClearMenu(ViewCore *view)
{
    if (!view || !view->menuRequested) return;
    view->menuRequested = 0;
    view->changed = 1;
}

int viewCoreSetBindings(ViewCore *view, int groups)
{
    if (!view || (groups & ~VIEW_BIND_ALL) != 0) return 0;
    view->bindings = groups;
    return 1;
}

int viewCoreBindings(const ViewCore *view) { return view ? view->bindings : 0; }

int viewCoreSetZoomLimits(ViewCore *view, float min, float max)
{
    // !(a <= b) also refuses NaN; max may be infinite, min may not.
    if (!view || !std::isnormal(min) || !(min > 0.0f) || !(min <= max)) return 0;
    view->zoomMin = min;
    view->zoomMax = max;
    coreScaleTo(view, view->state.scale); // clamps the scale now
    coreOrbitClamp(view, &view->orbit);   // the camera's box scale: no bearing on its eye
    return 1;
}

int viewCoreGetZoomLimits(const ViewCore *view, float *min, float *max)
{
    return view ? coreGetLimits(view->zoomMin, view->zoomMax, min, max) : 0;
}

int viewCoreSetWheelZoom(ViewCore *view, float factorPerNotch)
{
    if (!view || !(factorPerNotch >= 0.0f) || !std::isfinite(factorPerNotch)) return 0;
    view->wheelFactor = factorPerNotch;
    return 1;
}

int viewCoreSetControl(ViewCore *view, int control)
{
    if (!view || (control != VIEW_CONTROL_MODEL && control != VIEW_CONTROL_ORBIT)) return 0;
    view->control = control;
    return 1;
}

int viewCoreControl(const ViewCore *view) { return view ? view->control : -1; }

int viewCoreSetScheme(ViewCore *view, int scheme)
{
    if (!view || (scheme != VIEW_SCHEME_MODIFIERS && scheme != VIEW_SCHEME_PLAIN)) return 0;
    view->scheme = scheme;
    return 1;
}

int viewCoreScheme(const ViewCore *view) { return view ? view->scheme : -1; }

int viewCoreSetZoomToPointer(ViewCore *view, int on)
{
    if (!view || (on != 0 && on != 1)) return 0;
    view->zoomToPointer = on;
    return 1;
}

int viewCoreZoomToPointer(const ViewCore *view) { return view ? view->zoomToPointer : 0; }

// Order matters: Ctrl+Alt wins over Shift, and Shift over Ctrl or Alt alone.
int viewCoreMode(int mods)
{
    const bool shift = (mods & VIEW_MOD_SHIFT) != 0;
    const bool ctrl = (mods & VIEW_MOD_CTRL) != 0;
    const bool alt = (mods & VIEW_MOD_ALT) != 0;
    if (ctrl && alt) return VIEW_MODE_CTRL_ALT;
    if (shift) return ctrl ? VIEW_MODE_SHIFT_CTRL : VIEW_MODE_SHIFT;
    if (ctrl) return VIEW_MODE_CTRL;
    if (alt) return VIEW_MODE_ALT;
    return VIEW_MODE_NONE;
}
