// Framing: the viewing direction kept, the view aimed at the centre, and
// the distance (a perspective camera) or the scale (a box, or the model)
// chosen so the whole sphere or box is in view and touches the viewport's
// shorter side (for a box: the side its outline reaches first).
#include <cmath>

#include "core_view.h"

// What is framed: a sphere (radius > 0) or a box's corners, about a centre.
struct Shape {
    double centre[3];
    double radius;
    double corners[8][3];
    int count;
};

// The shape's corners in a rotation's axes (rows, or columns for the
// model's matrix), relative to the centre.
static void extents(const Shape *s, const double r[9], bool columns, double out[8][3])
{
    for (int i = 0; i < s->count; i++)
        for (int a = 0; a < 3; a++) {
            double v = 0.0;
            for (int c = 0; c < 3; c++)
                v += (columns ? r[c * 3 + a] : r[a * 3 + c]) * (s->corners[i][c] - s->centre[c]);
            out[i][a] = v;
        }
}

// The largest factor k for which every corner, scaled by k about the
// centre, fits half-extents hx, hy (a box), or a sphere's radius does.
static double fitScale(const Shape *s, const double e[8][3], double hx, double hy)
{
    if (s->count == 0) return (hx < hy ? hx : hy) / s->radius;
    double ex = 0.0, ey = 0.0;
    for (int i = 0; i < s->count; i++) {
        ex = std::fabs(e[i][0]) > ex ? std::fabs(e[i][0]) : ex;
        ey = std::fabs(e[i][1]) > ey ? std::fabs(e[i][1]) : ey;
    }
    const double kx = ex > 0.0 ? hx / ex : INFINITY, ky = ey > 0.0 ? hy / ey : INFINITY;
    return kx < ky ? kx : ky;
}

// The distance from which a perspective of half-angle tangents tx, ty
// shows the whole shape, looking along -z of its axes.
static double fitDistance(const Shape *s, const double e[8][3], double tx, double ty)
{
    if (s->count == 0) {
        const double t = tx < ty ? tx : ty;
        return s->radius * std::hypot(1.0, t) / t;
    }
    double d = 0.0;
    for (int i = 0; i < s->count; i++) {
        const double across = e[i][2] + std::fabs(e[i][0]) / tx, down = e[i][2] + std::fabs(e[i][1]) / ty;
        d = across > d ? across : d;
        d = down > d ? down : d;
    }
    return d;
}

// The half-angle tangents of the view's perspective, own or the host's.
static bool tangents(const ViewCore *view, double *tx, double *ty)
{
    if (view->hostProjection) {
        const float *p = view->hostMatrix;
        if (p[11] == 0.0f || !(p[0] > 0.0f) || !(p[5] > 0.0f)) return false;
        *tx = 1.0 / p[0];
        *ty = 1.0 / p[5];
        return true;
    }
    if (!corePerspective(view)) return false;
    double m[16];
    corePerspectiveMatrix(view, m);
    *tx = 1.0 / m[0];
    *ty = 1.0 / m[5];
    return true;
}

static bool fitOrbit(ViewCore *view, const Shape *s)
{
    ViewOrbit o = view->orbit;
    double r[9], e[8][3];
    coreOrbitBasis(&o, r);
    extents(s, r, false, e);
    double tx, ty;
    if (tangents(view, &tx, &ty)) {
        if (!coreFits(fitDistance(s, e, tx, ty), &o.distance) || !std::isnormal(o.distance)) return false;
    } else {
        const ViewState *st = &view->state;
        const double hx = (st->right - st->left) / 2, hy = (st->top - st->bottom) / 2;
        double box[4];
        coreWidenBox(-hx, hx, -hy, hy, view->boxWidth, view->boxHeight, true, box);
        const double k = fitScale(s, e, std::fabs(box[1]), std::fabs(box[3]));
        if (!std::isinf(k) && (!coreFits(k, &o.scale) || !std::isnormal(o.scale))) return false;
    }
    for (int i = 0; i < 3; i++)
        if (!coreFits(s->centre[i], &o.target[i])) return false;
    coreOrbitClamp(view, &o);
    return coreOrbitGo(view, &o);
}

// The model: the part of the pan's plane (eye z = 0) the viewport shows.
static bool visible(const ViewCore *view, double middle[2], double half[2])
{
    int vp[4];
    double areaHeight;
    if (!coreViewportOf(view, vp, &areaHeight)) return false;
    float proj[16];
    coreProjectionFor(view, &view->orbit, proj);
    const double left = vp[0], right = left + vp[2], bottom = areaHeight - vp[1], top = bottom - vp[3];
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    double l[3], r[3], t[3], b[3];
    if (!corePointerEye(view, proj, left, cy, 0.0, l) || !corePointerEye(view, proj, right, cy, 0.0, r) ||
        !corePointerEye(view, proj, cx, top, 0.0, t) || !corePointerEye(view, proj, cx, bottom, 0.0, b))
        return false;
    middle[0] = (l[0] + r[0]) / 2;
    middle[1] = (t[1] + b[1]) / 2;
    half[0] = std::fabs(r[0] - l[0]) / 2;
    half[1] = std::fabs(t[1] - b[1]) / 2;
    return half[0] > 0.0 && half[1] > 0.0;
}

static bool fitModel(ViewCore *view, const Shape *s)
{
    double middle[2], half[2];
    if (!visible(view, middle, half)) return false;
    ViewPose turned = corePose(view);
    turned.scale = 1.0f;
    double r[9], e[8][3];
    coreModelTurns(&turned, r);
    extents(s, r, true, e);
    double k;
    if (corePerspective(view)) {
        // The viewer stands d - p.z from the pivot and the centre qz in
        // front of it at scale 1: scaled by k, the shape fits from where a
        // camera at (d - p.z) / k from the pivot would fit it unscaled.
        const double d = coreModelDistance(view);
        double qz = 0.0;
        for (int c = 0; c < 3; c++)
            qz += r[c * 3 + 2] * (s->centre[c] - view->pivot[c]);
        k = (d - view->pivot[2]) / (qz + fitDistance(s, e, half[0] / d, half[1] / d));
        if (!(k > 0.0)) return false; // the scene's centre at or behind the viewer
    } else {
        k = fitScale(s, e, half[0], half[1]);
    }
    ViewState *st = &view->state;
    const ViewState before = *st;
    bool done = std::isinf(k) || coreScaleTo(view, k);
    // The centre to the middle: pan + p + S L (c - p) = middle.
    double shown[2] = {0.0, 0.0};
    for (int a = 0; a < 2; a++)
        for (int c = 0; c < 3; c++)
            shown[a] += r[c * 3 + a] * st->scale * (s->centre[c] - view->pivot[c]);
    float x, y;
    done = done && coreFits(middle[0] - view->pivot[0] - shown[0], &x) &&
           coreFits(middle[1] - view->pivot[1] - shown[1], &y) && corePanTo(view, x, y);
    const ViewState goal = *st;
    *st = before;
    if (!done) return false;
    coreBeginTransition(view); // from what was shown before
    *st = goal;
    coreTravelled(view);
    return true;
}

static int fit(ViewCore *view, const Shape *s)
{
    if (view->boxWidth <= 0 || view->boxHeight <= 0) return 0; // no drawing area yet
    return (view->control == VIEW_CONTROL_ORBIT ? fitOrbit(view, s) : fitModel(view, s)) ? 1 : 0;
}

int viewCoreFitSphere(ViewCore *view, const float centre[3], float radius)
{
    if (!view || !centre || !coreFinite3(centre) || !(radius > 0.0f) || !std::isfinite(radius)) return 0;
    Shape s = {};
    for (int i = 0; i < 3; i++)
        s.centre[i] = centre[i];
    s.radius = radius;
    return fit(view, &s);
}

int viewCoreFitBox(ViewCore *view, const float min[3], const float max[3])
{
    if (!view || !min || !max || !coreFinite3(min) || !coreFinite3(max)) return 0;
    for (int i = 0; i < 3; i++)
        if (!(min[i] <= max[i])) return 0;
    Shape s = {};
    for (int i = 0; i < 3; i++)
        s.centre[i] = (static_cast<double>(min[i]) + max[i]) / 2;
    s.count = 8;
    for (int c = 0; c < 8; c++)
        for (int i = 0; i < 3; i++)
            s.corners[c][i] = (c >> i) & 1 ? max[i] : min[i];
    return fit(view, &s);
}
