// The orbit camera's geometry: the up axis's frame, the camera's axes, its
// eye and its view matrix.
#include <cmath>

#include "core_view.h"

static const double PI = 3.14159265358979323846;

// The frame the yaw and pitch count in: the turn that takes y to the up
// axis, applied to x and z, so y-up gives the plain axes and z-up looks at
// the front from -y.  Straight down (-y) turns half about x.
void coreUpFrame(const float up[3], double ex[3], double ey[3], double ez[3])
{
    const double v[3] = {up[0], up[1], up[2]};
    const double len = coreLength3(v);
    const double u0 = up[0] / len, u1 = up[1] / len, u2 = up[2] / len;
    ey[0] = u0;
    ey[1] = u1;
    ey[2] = u2;
    if (u1 < -1.0 + 1e-12) {
        ex[0] = 1, ex[1] = 0, ex[2] = 0;
        ez[0] = 0, ez[1] = 0, ez[2] = -1;
        return;
    }
    const double k = 1.0 / (1.0 + u1);
    ex[0] = u1 + u2 * u2 * k, ex[1] = -u0, ex[2] = -u0 * u2 * k;
    ez[0] = -u0 * u2 * k, ez[1] = -u2, ez[2] = u1 + u0 * u0 * k;
}

// rows of Rz(roll) Rx(pitch) Ry(-yaw), then expressed in world axes.
void coreOrbitBasis(const ViewOrbit *o, double r[9])
{
    const double y = -static_cast<double>(o->yaw) * PI / 180, p = static_cast<double>(o->pitch) * PI / 180,
                 z = static_cast<double>(o->roll) * PI / 180;
    const double cy = std::cos(y), sy = std::sin(y), cp = std::cos(p), sp = std::sin(p), cz = std::cos(z),
                 sz = std::sin(z);
    // Rx(p) Ry(y), row by row.
    const double a[9] = {cy, 0, sy, sp * sy, cp, -sp * cy, -cp * sy, sp, cp * cy};
    // Rz(z) mixes the first two rows.
    const double b[9] = {cz * a[0] - sz * a[3], cz * a[1] - sz * a[4], cz * a[2] - sz * a[5],
                         sz * a[0] + cz * a[3], sz * a[1] + cz * a[4], sz * a[2] + cz * a[5],
                         a[6],                  a[7],                  a[8]};
    double ex[3], ey[3], ez[3];
    coreUpFrame(o->up, ex, ey, ez);
    for (int row = 0; row < 3; row++)
        for (int c = 0; c < 3; c++)
            r[row * 3 + c] = b[row * 3] * ex[c] + b[row * 3 + 1] * ey[c] + b[row * 3 + 2] * ez[c];
}

void coreOrbitEye(const ViewOrbit *o, double eye[3])
{
    double r[9];
    coreOrbitBasis(o, r);
    for (int i = 0; i < 3; i++)
        eye[i] = o->target[i] + static_cast<double>(o->distance) * r[6 + i];
}

// Eye and view matrix both within the float range, so the camera can be
// read back and drawn with.
bool coreOrbitUsable(const ViewOrbit *o)
{
    if (!std::isnormal(o->distance) || !(o->distance > 0.0f)) return false;
    double r[9];
    coreOrbitBasis(o, r);
    float f;
    for (int row = 0; row < 3; row++) {
        double t = row == 2 ? -static_cast<double>(o->distance) : 0.0;
        for (int c = 0; c < 3; c++)
            t -= r[row * 3 + c] * o->target[c];
        if (!coreFits(t, &f) || !coreFits(o->target[row] + static_cast<double>(o->distance) * r[6 + row], &f))
            return false;
    }
    return true;
}

// The view matrix: R (p - target) - (0, 0, distance).
void coreOrbitModelview(const ViewOrbit *o, float m[16])
{
    double r[9];
    coreOrbitBasis(o, r);
    for (int row = 0; row < 3; row++) {
        double t = 0;
        for (int c = 0; c < 3; c++) {
            m[c * 4 + row] = static_cast<float>(r[row * 3 + c]);
            t -= r[row * 3 + c] * o->target[c];
        }
        if (row == 2) t -= o->distance;
        m[12 + row] = static_cast<float>(t);
    }
    m[3] = m[7] = m[11] = 0.0f;
    m[15] = 1.0f;
}
