// Camera geometry worked out in double from the view's two matrices alone,
// so the 1.3 tests check picking, panning, zooming and framing against
// arithmetic of their own rather than against the core's ray and project:
// vectors, the 4 x 4 product and inverse, gluLookAt's and gluPerspective's
// matrices, and the events' pixels (y down, no half-pixel offset) for a
// drawing area with or without a viewport.
#ifndef TESTS_CORE_CAMERA_GEOMETRY_H
#define TESTS_CORE_CAMERA_GEOMETRY_H

#include <viewkit/core.h>

#include <cmath>

#include "core_check.h"

const double PI = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, Vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(Vec3 a) { return (1 / length(a)) * a; }
inline Vec3 vec(const float v[3]) { return {v[0], v[1], v[2]}; }
inline double radians(double degrees) { return degrees * PI / 180; }
inline double degreesOf(double r) { return r * 180 / PI; }

// a * b, column-major.
inline Matrix product(const Matrix &a, const Matrix &b)
{
    Matrix out{};
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++)
            for (int k = 0; k < 4; k++)
                out[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return out;
}

// The inverse by cofactors; the tests' matrices are far from singular.
inline Matrix inverse(const Matrix &m)
{
    Matrix inv;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    for (double &v : inv)
        v /= det;
    return inv;
}

struct Vec4 {
    double x, y, z, w;
};
inline Vec4 apply(const Matrix &m, Vec4 v)
{
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// gluLookAt's matrix.
inline Matrix lookAtMatrix(Vec3 eye, Vec3 target, Vec3 up)
{
    const Vec3 f = unit(target - eye), s = unit(cross(f, up)), u = cross(s, f);
    return {s.x, u.x, -f.x, 0, s.y,          u.y,          -f.y,        0,
            s.z, u.z, -f.z, 0, -dot(s, eye), -dot(u, eye), dot(f, eye), 1};
}

// gluPerspective's matrix.
inline Matrix perspectiveMatrix(double fovyDegrees, double aspect, double zNear, double zFar)
{
    const double f = 1 / std::tan(radians(fovyDegrees) / 2);
    Matrix m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (zFar + zNear) / (zNear - zFar);
    m[11] = -1;
    m[14] = 2 * zFar * zNear / (zNear - zFar);
    return m;
}

// The drawing area and the part of it the view draws in (x, y from the
// bottom-left, as glViewport takes them; the whole area when vw is 0).
struct Area {
    int width, height;
    int vx = 0, vy = 0, vw = 0, vh = 0;
    double left() const { return vx; }
    double top() const { return height - vy - (vh ? vh : height); }
    double w() const { return vw ? vw : width; }
    double h() const { return vh ? vh : height; }
    double centreX() const { return left() + w() / 2; }
    double centreY() const { return top() + h() / 2; }
};

// Sizes the view (with the density) and sets the viewport, if any.
inline void sizeView(ViewCore *view, const Area &a, float density = 1)
{
    viewCoreResizeDensity(view, a.width, a.height, density);
    if (a.vw) viewCoreSetViewport(view, a.vx, a.vy, a.vw, a.vh);
}

// Projection times model-view: world (or scene) to clip coordinates.
inline Matrix clipMatrix(const ViewCore *view)
{
    return product(coreMatrix(viewCoreProjection, view), coreMatrix(viewCoreModelview, view));
}

struct Pixel {
    double x, y;
    bool valid; // in front of the viewer
};

// Where a world point shows, in the events' pixels.
inline Pixel pixelOf(const ViewCore *view, const Area &a, Vec3 p)
{
    const Vec4 c = apply(clipMatrix(view), {p.x, p.y, p.z, 1});
    if (!(c.w > 0)) return {0, 0, false};
    return {a.left() + (c.x / c.w + 1) / 2 * a.w(), a.top() + (1 - c.y / c.w) / 2 * a.h(), true};
}

// The world points at the near and far planes under a pixel.
inline void lineUnder(const ViewCore *view, const Area &a, double x, double y, Vec3 *nearPoint,
                      Vec3 *farPoint)
{
    const Matrix inv = inverse(clipMatrix(view));
    const double nx = (x - a.left()) / a.w() * 2 - 1, ny = 1 - (y - a.top()) / a.h() * 2;
    const Vec4 n = apply(inv, {nx, ny, -1, 1}), f = apply(inv, {nx, ny, 1, 1});
    *nearPoint = {n.x / n.w, n.y / n.w, n.z / n.w};
    *farPoint = {f.x / f.w, f.y / f.w, f.z / f.w};
}

// The point of the plane (through point, at right angles to normal) under a pixel.
inline Vec3 pointUnder(const ViewCore *view, const Area &a, double x, double y, Vec3 point, Vec3 normal)
{
    Vec3 n, f;
    lineUnder(view, a, x, y, &n, &f);
    const double t = dot(point - n, normal) / dot(f - n, normal);
    return n + t * (f - n);
}

// The viewer's position in world coordinates: the point the clip matrix
// sends to x = y = w = 0.  Only for a perspective.
inline Vec3 viewerOf(const ViewCore *view)
{
    const Vec4 c = apply(inverse(clipMatrix(view)), {0, 0, 1, 0});
    return {c.x / c.w, c.y / c.w, c.z / c.w};
}

// The direction the viewer looks in, world coordinates.
inline Vec3 lineOfSight(const ViewCore *view)
{
    Vec3 n, f;
    const Area unitArea{2, 2};
    lineUnder(view, unitArea, 1, 1, &n, &f);
    return unit(f - n);
}

struct Camera {
    Vec3 eye, target, up;
};
inline Camera cameraOf(const ViewCore *view)
{
    float e[3], t[3], u[3];
    viewCoreGetCamera(view, e, t, u);
    return {vec(e), vec(t), vec(u)};
}

inline void toFloats(Vec3 v, float out[3])
{
    out[0] = static_cast<float>(v.x), out[1] = static_cast<float>(v.y), out[2] = static_cast<float>(v.z);
}

// Within tolerance, printing both when not.
inline ::testing::AssertionResult nearVec(Vec3 want, Vec3 got, double tolerance)
{
    if (length(want - got) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(9) << "expected (" << want.x << ", " << want.y << ", " << want.z
           << "), observed (" << got.x << ", " << got.y << ", " << got.z << ")";
}

inline ::testing::AssertionResult nearPixel(double wantX, double wantY, Pixel got, double tolerance)
{
    if (got.valid && std::hypot(got.x - wantX, got.y - wantY) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(9) << "expected (" << wantX << ", " << wantY << "), observed (" << got.x
           << ", " << got.y << ")" << (got.valid ? "" : " behind the viewer");
}

// The core's own projection of a point, as a Pixel.
inline Pixel coreProject(const ViewCore *view, Vec3 p)
{
    float in[3], xy[2] = {NAN, NAN};
    toFloats(p, in);
    const int ok = viewCoreProject(view, in, xy);
    return {xy[0], xy[1], ok == 1};
}

#endif
