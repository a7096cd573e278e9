// The orbit camera: placing it, reading it back, its target and its limits.
#include <cfloat>
#include <cmath>

#include "core_view.h"

static const double PI = 3.14159265358979323846;
static const double DEFAULT_FOVY = 45.0; // the field of view the first camera's distance is for

bool coreFinite3(const float v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

static double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void coreOrbitClamp(const ViewCore *view, ViewOrbit *o)
{
    if (o->pitch < view->pitchMin) o->pitch = view->pitchMin;
    if (o->pitch > view->pitchMax) o->pitch = view->pitchMax;
    if (o->distance < view->distanceMin) o->distance = view->distanceMin;
    if (o->distance > view->distanceMax) o->distance = view->distanceMax;
    if (o->scale < view->zoomMin) o->scale = view->zoomMin;
    if (o->scale > view->zoomMax) o->scale = view->zoomMax;
}

// Until something places it, the camera follows the box: down -z at its
// centre, as far as a 45 degree field of view needs to show its height.
void coreOrbitFromBox(ViewCore *view)
{
    const ViewState *s = &view->state;
    ViewOrbit o = {};
    o.target[0] = static_cast<float>((s->left + s->right) / 2);
    o.target[1] = static_cast<float>((s->bottom + s->top) / 2);
    double half = std::fabs(s->top - s->bottom) / 2;
    if (half == 0.0) half = 1.0;
    const double a = DEFAULT_FOVY * PI / 360.0;
    const double distance = half * std::cos(a) / std::sin(a);
    o.distance = distance < FLT_MAX ? static_cast<float>(distance) : FLT_MAX;
    o.up[1] = 1.0f;
    o.scale = view->orbit.scale > 0.0f ? view->orbit.scale : 1.0f;
    coreOrbitClamp(view, &o);
    if (!coreOrbitUsable(&o) && view->orbit.distance > 0.0f) return; // a box too far out: the last camera stays
    view->orbit = o;
    view->shownOrbit = o;
    view->startOrbit = o;
}

bool coreOrbitStep(ViewCore *view, const ViewOrbit *goal)
{
    if (!coreOrbitUsable(goal)) return false;
    view->orbit = *goal;
    view->orbitPlaced = 1;
    return true;
}

bool coreOrbitGo(ViewCore *view, const ViewOrbit *goal)
{
    if (!coreOrbitUsable(goal)) return false;
    coreBeginTransition(view);
    coreOrbitStep(view, goal);
    coreTravelled(view);
    return true;
}

// New limits apply to the camera now; refused when the camera they give
// could not be shown.
static bool clampNow(ViewCore *view)
{
    ViewOrbit o = view->orbit;
    coreOrbitClamp(view, &o);
    if (!coreOrbitUsable(&o)) return false;
    view->orbit = o;
    return true;
}

// Yaw, pitch and distance of an eye about a target in the up axis's frame
// (already in o->up); false when they are not a usable camera.
static bool aim(const double eye[3], const float target[3], ViewOrbit *o)
{
    double w[3] = {eye[0] - target[0], eye[1] - target[1], eye[2] - target[2]};
    const double d = coreLength3(w);
    float distance;
    if (!coreFits(d, &distance) || !std::isnormal(distance)) return false;
    for (double &c : w)
        c /= d;
    double ex[3], ey[3], ez[3];
    coreUpFrame(o->up, ex, ey, ez);
    const double x = dot3(w, ex), y = dot3(w, ey), z = dot3(w, ez);
    const double across = std::hypot(x, z);
    if (!(across > 1e-6)) return false; // looking along the up axis
    o->distance = distance;
    o->pitch = static_cast<float>(std::atan2(y, across) * 180 / PI);
    o->yaw = static_cast<float>(std::atan2(x, z) * 180 / PI);
    for (int i = 0; i < 3; i++)
        o->target[i] = target[i];
    return true;
}

// A unit up axis, or false for one of no length.
static bool unitUp(const float up[3], float out[3])
{
    if (!coreFinite3(up)) return false;
    const double u[3] = {up[0], up[1], up[2]};
    const double len = coreLength3(u);
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    for (int i = 0; i < 3; i++)
        out[i] = static_cast<float>(up[i] / len);
    return true;
}

int viewCoreLookAt(ViewCore *view, const float eye[3], const float target[3], const float up[3])
{
    static const float Y[3] = {0.0f, 1.0f, 0.0f};
    if (!view || !eye || !target || !coreFinite3(eye) || !coreFinite3(target)) return 0;
    ViewOrbit o = view->orbit;
    if (!unitUp(up ? up : Y, o.up)) return 0;
    const double e[3] = {eye[0], eye[1], eye[2]};
    if (!aim(e, target, &o)) return 0;
    o.roll = 0.0f;
    coreOrbitClamp(view, &o);
    if (!coreOrbitGo(view, &o)) return 0;
    view->startOrbit = o;
    return 1;
}

int viewCoreGetCamera(const ViewCore *view, float eye[3], float target[3], float up[3])
{
    if (!view) return 0;
    const ViewOrbit o = coreShownOrbit(view);
    double e[3];
    coreOrbitEye(&o, e);
    for (int i = 0; i < 3; i++) {
        if (eye) eye[i] = static_cast<float>(e[i]);
        if (target) target[i] = o.target[i];
        if (up) up[i] = o.up[i];
    }
    return 1;
}

int viewCoreSetTarget(ViewCore *view, const float target[3], int keepEye)
{
    if (!view || !target || !coreFinite3(target) || (keepEye != 0 && keepEye != 1)) return 0;
    ViewOrbit o = view->orbit;
    if (keepEye) {
        double eye[3];
        coreOrbitEye(&view->orbit, eye);
        if (!aim(eye, target, &o)) return 0;
    } else {
        for (int i = 0; i < 3; i++)
            o.target[i] = target[i];
    }
    coreOrbitClamp(view, &o);
    return coreOrbitGo(view, &o) ? 1 : 0;
}

int viewCoreGetOrbit(const ViewCore *view, ViewOrbit *orbit)
{
    if (!view || !orbit) return 0;
    *orbit = view->orbit;
    return 1;
}

int viewCoreSetOrbit(ViewCore *view, const ViewOrbit *orbit)
{
    if (!view || !orbit) return 0;
    const float angles[] = {orbit->yaw, orbit->pitch, orbit->roll};
    for (float a : angles)
        if (!std::isfinite(a)) return 0;
    if (!coreFinite3(orbit->target) || !std::isnormal(orbit->distance) || !(orbit->distance > 0.0f) ||
        !std::isnormal(orbit->scale) || !(orbit->scale > 0.0f))
        return 0;
    ViewOrbit o = *orbit;
    if (!unitUp(orbit->up, o.up)) return 0;
    coreOrbitClamp(view, &o);
    return coreOrbitGo(view, &o) ? 1 : 0;
}

// New limits, a pair of fields, apply to the camera now; refused (the old
// ones kept) when the camera they give could not be shown.
static int setLimits(ViewCore *view, float *low, float *high, float min, float max)
{
    const float before[2] = {*low, *high};
    *low = min;
    *high = max;
    if (clampNow(view)) return 1;
    *low = before[0];
    *high = before[1];
    return 0;
}

int coreGetLimits(float low, float high, float *min, float *max)
{
    if (min) *min = low;
    if (max) *max = high;
    return 1;
}

int viewCoreSetPitchLimits(ViewCore *view, float minDegrees, float maxDegrees)
{
    if (!view || !(minDegrees >= -90.0f) || !(maxDegrees <= 90.0f) || !(minDegrees <= maxDegrees)) return 0;
    return setLimits(view, &view->pitchMin, &view->pitchMax, minDegrees, maxDegrees);
}

int viewCoreGetPitchLimits(const ViewCore *view, float *minDegrees, float *maxDegrees)
{
    return view ? coreGetLimits(view->pitchMin, view->pitchMax, minDegrees, maxDegrees) : 0;
}

int viewCoreSetDistanceLimits(ViewCore *view, float min, float max)
{
    if (!view || !std::isnormal(min) || !(min > 0.0f) || !(min <= max)) return 0;
    return setLimits(view, &view->distanceMin, &view->distanceMax, min, max);
}

int viewCoreGetDistanceLimits(const ViewCore *view, float *min, float *max)
{
    return view ? coreGetLimits(view->distanceMin, view->distanceMax, min, max) : 0;
}
