// The controllers: each intent (turn, pan, zoom, preset) done by the model
// control with 1.2's steps, bit for bit, or by the orbit camera.
#include <cmath>

#include "core_view.h"

bool coreTurnBy(ViewCore *view, int axis, double degrees)
{
    if (view->control == VIEW_CONTROL_ORBIT) return coreOrbitTurn(view, axis, degrees);
    return coreTurn(view, axis, degrees);
}

// The model in the view's own perspective pans at the box centre's depth;
// otherwise with the width and x scale sampled as 1.2 did.
bool corePanBy(ViewCore *view, double dx, double dy, int width, float m0)
{
    if (view->control == VIEW_CONTROL_ORBIT) return coreOrbitPan(view, dx, dy);
    if (!corePerspective(view)) return corePanWith(view, dx, dy, width, m0);
    ViewState *s = &view->state;
    const double u = coreUnitsPerPixel(view, &view->orbit);
    if (!(u > 0.0)) return false;
    float x, y;
    if (!coreFits(s->panX + s->panFactor * dx * u, &x) || !coreFits(s->panY - s->panFactor * dy * u, &y)) return false;
    return corePanTo(view, x, y);
}

// After the model's scale went from before to now: the pan moves so the
// point of the pan's plane under the pointer stays there.  With the pivot
// c = pan + p shows p, so pan' = X - p - k (X - pan - p).
static void keepUnderPointer(ViewCore *view, const double eye[3], double before)
{
    ViewState *s = &view->state;
    const double k = s->scale / before;
    float x, y;
    if (!coreFits(eye[0] - view->pivot[0] - k * (eye[0] - s->panX - view->pivot[0]), &x) ||
        !coreFits(eye[1] - view->pivot[1] - k * (eye[1] - s->panY - view->pivot[1]), &y))
        return;
    corePanTo(view, x, y);
}

// Where the pointer meets the model's plane through the pan (eye z = 0).
static bool modelPoint(const ViewCore *view, double x, double y, double eye[3])
{
    float proj[16];
    coreProjectionFor(view, &view->orbit, proj);
    return corePointerEye(view, proj, x, y, 0.0, eye);
}

void coreZoomPixelsAt(ViewCore *view, double pixels, bool aboutPointer, double x, double y)
{
    if (pixels == 0) return;
    if (view->control == VIEW_CONTROL_ORBIT) {
        const double f = pixels > 0 ? coreZoomFactor(pixels) : 1.0 / coreZoomFactor(-pixels);
        coreOrbitZoom(view, f, aboutPointer, x, y);
        return;
    }
    double eye[3];
    const bool about = aboutPointer && modelPoint(view, x, y, eye);
    const double scale = view->state.scale;
    if (pixels > 0) coreScaleTo(view, scale * coreZoomFactor(pixels));
    if (pixels < 0) coreScaleTo(view, scale / coreZoomFactor(-pixels));
    if (about) keepUnderPointer(view, eye, scale);
}

bool coreZoomFactorAt(ViewCore *view, double factor, bool aboutPointer, double x, double y)
{
    if (view->control == VIEW_CONTROL_ORBIT) return coreOrbitZoom(view, factor, aboutPointer, x, y);
    double eye[3];
    const bool about = aboutPointer && modelPoint(view, x, y, eye);
    const double scale = view->state.scale;
    if (!coreScaleTo(view, scale * factor)) return false;
    if (about) keepUnderPointer(view, eye, scale);
    return true;
}

// The model's presets: Right 180 about y, Down 180 about x, Page Up 180
// about z, the others facing front; the drag angles cleared, pan and zoom
// kept.  The camera shows the same pictures: 180 about x is a yaw and a
// roll of 180 each.
void corePreset(ViewCore *view, int key)
{
    coreBeginTransition(view);
    if (view->control == VIEW_CONTROL_ORBIT) {
        ViewOrbit o = view->orbit;
        o.yaw = key == VIEW_KEY_RIGHT || key == VIEW_KEY_DOWN ? 180.0f : 0.0f;
        o.pitch = 0.0f;
        o.roll = key == VIEW_KEY_DOWN || key == VIEW_KEY_PAGE_UP ? 180.0f : 0.0f;
        coreOrbitClamp(view, &o);
        coreOrbitStep(view, &o);
        coreTravelled(view);
        return;
    }
    ViewState *s = &view->state;
    const ViewState before = *s;
    s->keyRotX = key == VIEW_KEY_DOWN ? 180.0f : 0.0f;
    s->keyRotY = key == VIEW_KEY_RIGHT ? 180.0f : 0.0f;
    s->keyRotZ = key == VIEW_KEY_PAGE_UP ? 180.0f : 0.0f;
    s->rotX = 0.0f;
    s->rotY = 0.0f;
    s->rotZ = 0.0f;
    if (!corePivotFits(view)) *s = before; // a far pivot would leave the float range
    coreTravelled(view);
}
