// Where the scene's silhouettes fall in the viewer's pictures.  Expected
// pixels come from the geometry: with the 300 x 300 window the +-1.3 volume
// puts 300 / 2.6 pixels in one unit, origin at the window's centre.
#ifndef SCENE_PICTURE_H
#define SCENE_PICTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "xharness.h"

const double PX = 300.0 / 2.6; // pixels per view-volume unit
const double TOL = 1.5;        // pixels: rasterisation and edge shading

inline double colOf(double x, double centre = 150) { return centre + x * PX; }
inline double rowOf(double y, double centre = 150) { return centre - y * PX; }
// Where a silhouette leaves a 300-pixel window, the window's edge bounds it.
inline double inside(double v, double size = 300) { return std::min(std::max(v, 0.0), size); }

// Runs of pixels that are not the grey background along one row or column.
struct Stretch {
    int first, last; // inclusive
};

inline std::vector<Stretch> runs(const Picture &p, bool alongRow, int index)
{
    std::vector<Stretch> out;
    const int n = alongRow ? p.width : p.height;
    for (int i = 0; i < n; i++) {
        const Rgb c = alongRow ? p.at(i, index) : p.at(index, i);
        if (shadeOf(c) == Shade::Grey) continue;
        if (!out.empty() && out.back().last == i - 1)
            out.back().last = i;
        else
            out.push_back({i, i});
    }
    return out;
}

// The solid's silhouette along a line: from its first to its last pixel.
inline Stretch extent(const Picture &p, bool alongRow, int index)
{
    const std::vector<Stretch> r = runs(p, alongRow, index);
    if (r.empty()) return {-1, -1};
    return {r.front().first, r.back().last};
}
inline Stretch rowExtent(const Picture &p, double y, double centre = 150)
{
    return extent(p, true, int(rowOf(y, centre)));
}
inline Stretch colExtent(const Picture &p, double x, double centre = 150)
{
    return extent(p, false, int(colOf(x, centre)));
}

// Edges given as continuous coordinates: a run covers [first, last + 1).
inline ::testing::AssertionResult spans(Stretch r, double lo, double hi, double tol = TOL)
{
    if (r.first >= 0 && std::abs(r.first - lo) <= tol && std::abs(r.last + 1 - hi) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "run " << r.first << ".." << r.last + 1 << ", expected " << lo << ".." << hi;
}

inline Shade shadeAt(const Picture &p, double x, double y, double cx = 150, double cy = 150)
{
    return shadeOf(p.at(int(colOf(x, cx)), int(rowOf(y, cy))));
}

// Cylinder: x -0.4..0.4, y 0.3..1.1.  Cone: apex (0, 0.3), base y -1.1.
inline bool showsStartPicture(const Picture &p)
{
    return spans(rowExtent(p, 0.7), colOf(-0.4), colOf(0.4)) &&
           spans(colExtent(p, -0.2), rowOf(1.1), rowOf(-1.1), 2.0);
}

// Waits until the picture satisfies ok; fails the test with what it last saw.
inline Picture await(Viewer &v, const std::function<bool(const Picture &)> &ok, const char *what)
{
    Picture last;
    EXPECT_TRUE(v.waitFor(ok, &last)) << "timed out waiting for: " << what;
    return last;
}

// Alt drag 40 right and 30 down: the scene follows the pointer exactly.
inline void expectAltDragPansWithThePointer(Viewer &v)
{
    v.drag(100, 100, 140, 130, {"Alt_L"});
    const Picture p = await(
        v,
        [](const Picture &q) {
            return spans(extent(q, true, int(rowOf(0.7)) + 30), colOf(-0.4) + 40, colOf(0.4) + 40);
        },
        "panned by (40, 30)");
    EXPECT_TRUE(spans(extent(p, false, int(colOf(-0.2)) + 40), rowOf(1.1) + 30, inside(rowOf(-1.1) + 30), 2));
}

#endif
