// The orbit camera's steps: turn, pan and zoom, each within its limits.
#include <cmath>

#include "core_view.h"

// The keys and drags turn the picture as they turn the model: the scene's
// front follows a Shift drag to the right, so the eye goes the other way;
// a drag down raises the eye; a roll turns about the line of sight.
bool coreOrbitTurn(ViewCore *view, int axis, double degrees)
{
    ViewOrbit o = view->orbit;
    float *angle;
    double sign = 1.0;
    switch (axis) {
    case VIEW_AXIS_X:
    case VIEW_AXIS_DRAG_X: angle = &o.pitch; break;
    case VIEW_AXIS_Y:
    case VIEW_AXIS_DRAG_Y:
        angle = &o.yaw;
        sign = -1.0;
        break;
    case VIEW_AXIS_Z:
    case VIEW_AXIS_DRAG_Z: angle = &o.roll; break;
    default: return false;
    }
    if (!coreFits(static_cast<double>(*angle) + sign * degrees, angle)) return false;
    coreOrbitClamp(view, &o);
    return coreOrbitStep(view, &o);
}

// Eye and target move together, across the view, so the point of the
// target's plane under the pointer stays under it.
bool coreOrbitPan(ViewCore *view, double dx, double dy)
{
    const double u = coreUnitsPerPixel(view, &view->orbit) * view->state.panFactor;
    if (!(u != 0.0) || !std::isfinite(u)) return false;
    double r[9];
    coreOrbitBasis(&view->orbit, r);
    ViewOrbit o = view->orbit;
    for (int i = 0; i < 3; i++)
        if (!coreFits(o.target[i] - dx * u * r[i] + dy * u * r[3 + i], &o.target[i])) return false;
    return coreOrbitStep(view, &o);
}

// The world point on the target's plane under the pointer.
static bool underPointer(const ViewCore *view, double x, double y, double p[3])
{
    const ViewOrbit *o = &view->orbit;
    float proj[16];
    coreProjectionFor(view, o, proj);
    double e[3];
    if (!corePointerEye(view, proj, x, y, -static_cast<double>(o->distance), e)) return false;
    e[2] += o->distance;
    double r[9];
    coreOrbitBasis(o, r);
    for (int i = 0; i < 3; i++)
        p[i] = o->target[i] + r[i] * e[0] + r[3 + i] * e[1] + r[6 + i] * e[2];
    return true;
}

// A dolly in a perspective (the distance divided by the factor), a scale of
// the box otherwise.  About a point P: target' = P + k (target - P), with k
// the ratio the distance or the box's size changed by, which keeps P where
// it shows.
bool coreOrbitZoom(ViewCore *view, double factor, bool aboutPointer, double x, double y)
{
    ViewOrbit o = view->orbit;
    const bool dolly = corePerspective(view) || (view->hostProjection && view->hostMatrix[11] != 0.0f);
    double k;
    if (dolly) {
        if (!coreFits(o.distance / factor, &o.distance) || !std::isnormal(o.distance)) return false;
        coreOrbitClamp(view, &o);
        k = static_cast<double>(o.distance) / view->orbit.distance;
    } else {
        if (!coreFits(o.scale * factor, &o.scale) || !std::isnormal(o.scale)) return false;
        coreOrbitClamp(view, &o);
        k = static_cast<double>(view->orbit.scale) / o.scale;
    }
    double p[3];
    if (aboutPointer && underPointer(view, x, y, p)) {
        float next[3];
        for (int i = 0; i < 3; i++)
            if (!coreFits(p[i] + k * (o.target[i] - p[i]), &next[i])) return false;
        for (int i = 0; i < 3; i++)
            o.target[i] = next[i];
    }
    return coreOrbitStep(view, &o);
}
