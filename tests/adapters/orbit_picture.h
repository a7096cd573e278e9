// Where the orbit examples' boxes fall in their pictures, worked out with
// a pinhole camera of our own: an eye looking at a target with y up, a
// vertical field of view of 45 degrees, and the window's pixels with (0, 0)
// at the top-left corner.  Each camera move the examples are driven
// through is written here as the geometry says it must be, so a picture
// can be compared with the camera it should show.
#ifndef ORBIT_PICTURE_H
#define ORBIT_PICTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "xharness.h"

struct Vec3 {
    double x, y, z;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(Vec3 a) { return a * (1 / length(a)); }

// The examples' scene: cubes of side 1 about the target (4, 1, -3); the
// red one at the target, the blue one 2.5 to its right, and the sphere
// about the target that holds all four (the farthest corner of the boxes
// 2.5 away: 2.5 + sqrt(3) / 2).
const Vec3 TARGET = {4, 1, -3};
const Vec3 RED_BOX = TARGET, BLUE_BOX = {6.5, 1, -3};
const double BOX_HALF = 0.5;
const double SCENE_RADIUS = 2.5 + 0.5 * std::sqrt(3.0);
const double FOVY_DEGREES = 45;

struct Camera {
    Vec3 eye, target;
    int width, height;  // the drawing area, pixels
    double density = 1; // pixels per logical pixel

    Vec3 forward() const { return unit(target - eye); }
    Vec3 right() const { return unit(cross(forward(), Vec3{0, 1, 0})); }
    Vec3 up() const { return cross(right(), forward()); }
    double tanHalf() const { return std::tan(FOVY_DEGREES * M_PI / 360); }
    double aspect() const { return double(width) / height; }
    // A pixel at the target's distance, in world units.
    double pixelAtTarget() const { return 2 * length(target - eye) * tanHalf() / height; }

    // Where p shows, in pixels.
    void project(Vec3 p, double *x, double *y) const
    {
        const Vec3 d = p - eye;
        const double z = dot(d, forward());
        *x = (1 + dot(d, right()) / (z * tanHalf() * aspect())) * width / 2;
        *y = (1 - dot(d, up()) / (z * tanHalf())) * height / 2;
    }
    // The point of the plane through the target, at right angles to the
    // view, that shows at (x, y).
    Vec3 onTargetPlane(double x, double y) const
    {
        const double nx = 2 * x / width - 1, ny = 1 - 2 * y / height;
        const Vec3 ray = forward() + right() * (nx * tanHalf() * aspect()) + up() * (ny * tanHalf());
        return eye + ray * length(target - eye);
    }

    // A plain left drag of dx logical pixels across: the scene turns dx
    // degrees to the right about the vertical through the target, so the
    // eye goes round the other way.
    Camera turned(double degrees) const
    {
        const double a = -degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        const Vec3 d = eye - target;
        Camera out = *this;
        out.eye = target + Vec3{d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
        return out;
    }
    // A right drag of (dx, dy) pixels: the target plane follows the pointer,
    // so eye and target move the other way.
    Camera panned(double dx, double dy) const
    {
        const Vec3 shift = right() * (-dx * pixelAtTarget()) + up() * (dy * pixelAtTarget());
        Camera out = *this;
        out.eye = eye + shift, out.target = target + shift;
        return out;
    }
    // The wheel toward the pointer at (x, y): everything moves toward the
    // target-plane point under it by the factor, which keeps the line of
    // sight through the pointer, and all on it, where it was.
    Camera zoomedAt(double x, double y, double factor) const
    {
        const Vec3 p = onTargetPlane(x, y);
        Camera out = *this;
        out.eye = p + (eye - p) * (1 / factor), out.target = p + (target - p) * (1 / factor);
        return out;
    }
    // Framing a sphere: the same direction, aimed at its centre, at the
    // distance where its outline touches the shorter side (the tangents
    // from the eye make half the field of view with the line of sight).
    Camera framed(Vec3 centre, double radius) const
    {
        const double halfAngle = std::min(std::atan(tanHalf()), std::atan(tanHalf() * aspect()));
        Camera out = *this;
        out.target = centre;
        out.eye = centre - forward() * (radius / std::sin(halfAngle));
        return out;
    }
};

// The boxes' colours under any light: one channel well above the others.
inline bool isRed(Rgb c) { return c.r > 40 && c.r > 2 * c.g && c.r > 2 * c.b; }
inline bool isBlue(Rgb c) { return c.b > 40 && 10 * c.b > 18 * c.r && 10 * c.b > 18 * c.g; }

struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0; // pixel edges; right and bottom exclusive
    bool empty = true;
};

inline std::ostream &operator<<(std::ostream &o, const Extent &e)
{
    if (e.empty) return o << "nothing";
    return o << "x " << e.left << ".." << e.right << ", y " << e.top << ".." << e.bottom;
}

// Where a cube shows: the bounds of its corners' images.
inline Extent boxExtent(const Camera &camera, Vec3 centre, double half = BOX_HALF)
{
    Extent e;
    for (int i = 0; i < 8; i++) {
        const Vec3 corner =
            centre + Vec3{(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half};
        double x, y;
        camera.project(corner, &x, &y);
        if (e.empty) e.left = e.right = x, e.top = e.bottom = y;
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        e.empty = false;
    }
    return e;
}

// The pixels of a colour in a picture (all of it, or the part from x0, y0
// of size width x height), as edges.
inline Extent colourExtent(const Picture &p, const std::function<bool(Rgb)> &is, int x0 = 0, int y0 = 0,
                           int width = -1, int height = -1)
{
    if (width < 0) width = p.width, height = p.height;
    Extent e;
    for (int y = y0; y < y0 + height; y++)
        for (int x = x0; x < x0 + width; x++) {
            if (!is(p.at(x, y))) continue;
            if (e.empty) e.left = x, e.right = x + 1, e.top = y, e.bottom = y + 1;
            e.left = std::min(e.left, double(x)), e.right = std::max(e.right, x + 1.0);
            e.top = std::min(e.top, double(y)), e.bottom = std::max(e.bottom, y + 1.0);
            e.empty = false;
        }
    return e;
}

// Each edge within tol pixels of where the geometry puts it; a pixel is
// drawn when its centre is covered, so an edge rounds by up to half a
// pixel, and the rest is the float arithmetic of two pipelines.
inline ::testing::AssertionResult sameExtent(const Extent &seen, const Extent &expected, double tol = 1.5)
{
    const bool ok = !seen.empty && std::abs(seen.left - expected.left) <= tol &&
                    std::abs(seen.right - expected.right) <= tol &&
                    std::abs(seen.top - expected.top) <= tol &&
                    std::abs(seen.bottom - expected.bottom) <= tol;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen " << seen << ", expected " << expected;
}

#endif
