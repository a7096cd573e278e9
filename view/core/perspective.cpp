// The perspective projection, and how many world units a pixel spans at
// the depth the pan follows.
#include <cfloat>
#include <climits>
#include <cmath>

#include "core_view.h"

static const double PI = 3.14159265358979323846;

int viewCoreSetPerspective(ViewCore *view, float fovyDegrees, float zNear, float zFar)
{
    if (!view) return 0;
    if (fovyDegrees == 0.0f) {
        view->fovy = 0.0f;
        return 1;
    }
    if (!(fovyDegrees > 0.0f && fovyDegrees < 180.0f) || !(zNear > 0.0f) || !(zNear < zFar) || !std::isfinite(zFar))
        return 0;
    // The matrix must stay finite in floats for any area, down to one pixel
    // across INT_MAX: refused are a field of view too narrow for that, and
    // a depth range whose terms overflow.
    const double a = static_cast<double>(fovyDegrees) * PI / 360.0;
    const double f = std::cos(a) / std::sin(a), n = zNear, far = zFar;
    if (!(f * INT_MAX <= FLT_MAX) || !(std::fabs((far + n) / (n - far)) <= FLT_MAX) ||
        !(std::fabs(2.0 * far * n / (n - far)) <= FLT_MAX))
        return 0;
    view->fovy = fovyDegrees;
    view->perspNear = zNear;
    view->perspFar = zFar;
    return 1;
}

int viewCoreGetPerspective(const ViewCore *view, float *fovyDegrees, float *zNear, float *zFar)
{
    if (!view) return 0;
    if (fovyDegrees) *fovyDegrees = view->fovy;
    if (zNear) *zNear = view->perspNear;
    if (zFar) *zFar = view->perspFar;
    return 1;
}

bool corePerspective(const ViewCore *view) { return view->fovy > 0.0f && !view->hostProjection; }

static double tanHalfFovy(const ViewCore *view)
{
    const double a = static_cast<double>(view->fovy) * PI / 360.0;
    return std::sin(a) / std::cos(a);
}

// The box's height fills the field of view from this far away.
double coreModelDistance(const ViewCore *view)
{
    const ViewState *s = &view->state;
    double half = std::fabs(s->top - s->bottom) / 2;
    if (half == 0.0) half = 1.0;
    return half / tanHalfFovy(view);
}

// gluPerspective's matrix; the model control's viewer stands on +z of the
// box's centre, which the matrix carries so the model-view stays 1.2's.
void corePerspectiveMatrix(const ViewCore *view, double m[16])
{
    const double aspect = view->boxWidth > 0 && view->boxHeight > 0 ? double(view->boxWidth) / view->boxHeight : 1.0;
    const double f = 1.0 / tanHalfFovy(view), n = view->perspNear, far = view->perspFar;
    for (int i = 0; i < 16; i++)
        m[i] = 0.0;
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (far + n) / (n - far);
    m[11] = -1.0;
    m[14] = 2.0 * far * n / (n - far);
    if (view->control == VIEW_CONTROL_ORBIT) return;
    const ViewState *s = &view->state;
    const double cx = (s->left + s->right) / 2, cy = (s->bottom + s->top) / 2, d = coreModelDistance(view);
    // m * T(-cx, -cy, -d): only the last column changes.
    for (int r = 0; r < 4; r++)
        m[12 + r] += -cx * m[r] - cy * m[4 + r] - d * m[8 + r];
}

double coreUnitsPerPixel(const ViewCore *view, const ViewOrbit *o)
{
    const bool orbit = view->control == VIEW_CONTROL_ORBIT;
    if (view->hostProjection) {
        // Where the target (or the scene's origin) lies in the host's clip space.
        const float *p = view->hostMatrix;
        const double z = orbit ? -static_cast<double>(o->distance) : 0.0;
        const double w = p[11] * z + p[15];
        if (!(w > 0.0) || p[0] == 0.0f || view->width <= 0) return 0.0;
        return 2.0 * w / (static_cast<double>(p[0]) * view->width);
    }
    if (view->boxWidth <= 0 || view->boxHeight <= 0) return 0.0;
    if (corePerspective(view)) {
        const double depth = orbit ? static_cast<double>(o->distance) : coreModelDistance(view);
        return 2.0 * depth * tanHalfFovy(view) / view->boxHeight;
    }
    float m[16];
    coreProjectionFor(view, o, m);
    return m[0] != 0.0f ? 2.0 / (static_cast<double>(m[0]) * view->boxWidth) : 0.0;
}
