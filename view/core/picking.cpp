// Picking: a pointer position to a world ray and a world point to a
// pointer position, through the matrices a picture is drawn with.  Pointer
// positions are the events' buffer pixels: (0, 0) the area's top-left
// corner, no half-pixel offset.
#include <cmath>

#include "core_view.h"

// The pointer in normalised device coordinates of the viewport.
static bool toNdc(const ViewCore *view, double x, double y, double ndc[2])
{
    int vp[4];
    double areaHeight;
    if (!coreViewportOf(view, vp, &areaHeight)) return false;
    ndc[0] = 2.0 * (x - vp[0]) / vp[2] - 1.0;
    ndc[1] = 2.0 * ((areaHeight - y) - vp[1]) / vp[3] - 1.0;
    return true;
}

// inv (ndc x, ndc y, z, 1), divided through.
static bool unproject(const double inv[16], const double ndc[2], double z, double out[3])
{
    double v[4];
    for (int r = 0; r < 4; r++)
        v[r] = inv[r] * ndc[0] + inv[4 + r] * ndc[1] + inv[8 + r] * z + inv[12 + r];
    if (v[3] == 0.0 || !std::isfinite(v[3])) return false;
    for (int i = 0; i < 3; i++)
        out[i] = v[i] / v[3];
    return true;
}

static void widen(const float m[16], double out[16])
{
    for (int i = 0; i < 16; i++)
        out[i] = m[i];
}

bool corePointerEye(const ViewCore *view, const float proj[16], double x, double y, double zEye, double e[3])
{
    double ndc[2], p[16], inv[16], nearP[3], farP[3];
    widen(proj, p);
    if (!toNdc(view, x, y, ndc) || !coreInvert4(p, inv)) return false;
    if (!unproject(inv, ndc, -1.0, nearP) || !unproject(inv, ndc, 1.0, farP)) return false;
    const double dz = farP[2] - nearP[2];
    if (dz == 0.0) return false;
    const double t = (zEye - nearP[2]) / dz;
    for (int i = 0; i < 3; i++)
        e[i] = nearP[i] + t * (farP[i] - nearP[i]);
    return true;
}

// Projection times model-view, as a picture shows them now.
static void clipMatrix(const ViewCore *view, double out[16])
{
    float p[16], mv[16];
    coreProjectionOf(view, p);
    viewCoreModelview(view, mv);
    double a[16], b[16];
    widen(p, a);
    widen(mv, b);
    coreMultiply4(a, b, out);
}

int viewCoreRay(const ViewCore *view, float x, float y, float origin[3], float dir[3])
{
    if (!view || !origin || !dir || !std::isfinite(x) || !std::isfinite(y)) return 0;
    double ndc[2], m[16], inv[16], nearP[3], farP[3];
    if (!toNdc(view, x, y, ndc)) return 0;
    clipMatrix(view, m);
    if (!coreInvert4(m, inv)) return 0;
    if (!unproject(inv, ndc, -1.0, nearP) || !unproject(inv, ndc, 1.0, farP)) return 0;
    const double d[3] = {farP[0] - nearP[0], farP[1] - nearP[1], farP[2] - nearP[2]};
    const double len = coreLength3(d);
    if (!(len > 0.0) || !std::isfinite(len)) return 0;
    float o[3], u[3];
    for (int i = 0; i < 3; i++)
        if (!coreFits(nearP[i], &o[i]) || !coreFits(d[i] / len, &u[i])) return 0;
    for (int i = 0; i < 3; i++) {
        origin[i] = o[i];
        dir[i] = u[i];
    }
    return 1;
}

int viewCoreProject(const ViewCore *view, const float p[3], float xy[2])
{
    if (!view || !p || !xy || !coreFinite3(p)) return 0;
    int vp[4];
    double areaHeight;
    if (!coreViewportOf(view, vp, &areaHeight)) return 0;
    double m[16];
    clipMatrix(view, m);
    double c[4];
    for (int r = 0; r < 4; r++)
        c[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    if (!(c[3] > 0.0)) return 0; // behind the viewer or on its plane
    const double x = vp[0] + (c[0] / c[3] + 1.0) / 2.0 * vp[2];
    const double y = areaHeight - (vp[1] + (c[1] / c[3] + 1.0) / 2.0 * vp[3]);
    float fx, fy;
    if (!coreFits(x, &fx) || !coreFits(y, &fy)) return 0;
    xy[0] = fx;
    xy[1] = fy;
    return 1;
}
