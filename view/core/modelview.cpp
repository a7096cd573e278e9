// The accumulated view as one model-view matrix, as GL would build it from
// glTranslatef, glRotatef and glScalef in the GLUT kit's order.
#include <cmath>
#include <cstring>

#include "core_view.h"

static const double PI = 3.14159265358979323846;

// out = a * b, 3 x 3, column-major.
static void multiply3(const double a[9], const double b[9], double out[9])
{
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < 3; r++)
            out[c * 3 + r] = a[r] * b[c * 3] + a[3 + r] * b[c * 3 + 1] + a[6 + r] * b[c * 3 + 2];
}

// m = m * R(angle about axis 0, 1 or 2), as glRotatef multiplies.
static void rotate(double m[9], float degrees, int axis)
{
    const double a = static_cast<double>(degrees) * PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const int i = (axis + 1) % 3, j = (axis + 2) % 3; // the plane the rotation turns
    double r[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    r[axis * 3 + axis] = 1;
    r[i * 3 + i] = c;
    r[i * 3 + j] = s;
    r[j * 3 + i] = -s;
    r[j * 3 + j] = c;
    double out[9];
    multiply3(m, r, out);
    memcpy(m, out, sizeof out);
}

// T(pan) Rx Ry Rz S(scale) Rx Ry Rz of the keys.  Only the 3 x 3 part turns
// and scales; the translation is the pan alone, unless a pivot moves the
// turns: T(pan) T(p) L T(-p) puts pan + p - L p there.
void coreModelTurns(const ViewPose *s, double r[9])
{
    for (int i = 0; i < 9; i++)
        r[i] = i % 4 == 0 ? 1.0 : 0.0;
    rotate(r, s->rotX, 0);
    rotate(r, s->rotY, 1);
    rotate(r, s->rotZ, 2);
    for (int i = 0; i < 9; i++)
        r[i] *= s->scale;
    rotate(r, s->keyRotX, 0);
    rotate(r, s->keyRotY, 1);
    rotate(r, s->keyRotZ, 2);
}

static void modelMatrix(const ViewPose *s, const float pivot[3], float m[16])
{
    double r[9];
    coreModelTurns(s, r);
    for (int c = 0; c < 3; c++) {
        for (int row = 0; row < 3; row++)
            m[c * 4 + row] = static_cast<float>(r[c * 3 + row]);
        m[c * 4 + 3] = 0.0f;
    }
    m[12] = s->panX;
    m[13] = s->panY;
    m[14] = 0.0f;
    m[15] = 1.0f;
    if (pivot[0] == 0.0f && pivot[1] == 0.0f && pivot[2] == 0.0f) return; // 1.2's matrix, -0 pans included
    const double pan[3] = {s->panX, s->panY, 0.0};
    for (int row = 0; row < 3; row++) {
        double t = pan[row] + pivot[row];
        for (int c = 0; c < 3; c++)
            t -= r[c * 3 + row] * pivot[c];
        m[12 + row] = static_cast<float>(t);
    }
}

bool corePivotFits(const ViewCore *view)
{
    const float *p = view->pivot;
    if (p[0] == 0.0f && p[1] == 0.0f && p[2] == 0.0f) return true;
    const ViewPose pose = corePose(view);
    double r[9];
    coreModelTurns(&pose, r);
    const double pan[3] = {pose.panX, pose.panY, 0.0};
    for (int row = 0; row < 3; row++) {
        double t = pan[row] + p[row];
        for (int c = 0; c < 3; c++)
            t -= r[c * 3 + row] * p[c];
        float f;
        if (!coreFits(t, &f)) return false;
    }
    return true;
}

void viewCoreModelview(const ViewCore *view, float m[16])
{
    if (!view || !m) return;
    if (view->control == VIEW_CONTROL_ORBIT) {
        const ViewOrbit o = coreShownOrbit(view);
        coreOrbitModelview(&o, m);
        return;
    }
    const ViewPose p = coreShownPose(view);
    modelMatrix(&p, view->pivot, m);
}

int viewCoreSetPivot(ViewCore *view, const float p[3])
{
    if (!view || !p || !coreFinite3(p)) return 0;
    float before[3];
    for (int i = 0; i < 3; i++) {
        before[i] = view->pivot[i];
        view->pivot[i] = p[i];
    }
    if (corePivotFits(view)) return 1;
    for (int i = 0; i < 3; i++)
        view->pivot[i] = before[i];
    return 0;
}

int viewCoreGetPivot(const ViewCore *view, float p[3])
{
    if (!view || !p) return 0;
    for (int i = 0; i < 3; i++)
        p[i] = view->pivot[i];
    return 1;
}
