// Where the examples' box falls in their pictures, and what colour it is.
// The box spans -0.5..0.5 on every axis; a window shows the shorter side's
// -1..1 and widens the longer one, so one unit is (shorter side) / 2 pixels,
// origin at the window's centre.  A face is lit by the cosine between its
// normal and the view direction: colour (1, 0.6, 0.2) * (0.2 + 0.8 cos).
#ifndef BOX_PICTURE_H
#define BOX_PICTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "xharness.h"

// The clear colour (0.1, 0.1, 0.3) in 8 bits.
const Rgb BACKGROUND = {26, 26, 76};

// A face whose normal makes the given cosine with the view direction.
inline Rgb lit(double cosine)
{
    const double f = 0.2 + 0.8 * cosine;
    return Rgb{int(std::lround(255 * f)), int(std::lround(153 * f)), int(std::lround(51 * f))};
}

// 8-bit rounding of the shader's float colour.
inline bool sameColour(Rgb a, Rgb b)
{
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

inline std::ostream &operator<<(std::ostream &o, Rgb c)
{
    return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// A window's mapping from the box's units to pixels.
struct Frame {
    double unit, centreX, centreY;
    double col(double x) const { return centreX + x * unit; }
    double row(double y) const { return centreY - y * unit; }
};

// 480 x 320: 160 pixels a unit, x widened to -1.5..1.5.
const Frame BOX_WINDOW = {160, 240, 160};
// 320 x 240: 120 pixels a unit, x widened to -4/3..4/3.
const Frame PANE_WINDOW = {120, 160, 120};

// Every pixel of one colour along a row (or a column), edges as continuous
// coordinates: [lo, hi) must hold all of them and nothing else of that
// colour, each edge within tol of where the geometry puts it.  Where an edge
// falls on a pixel boundary, tol 0.5 leaves no pixel to spare.
inline ::testing::AssertionResult covers(const Picture &p, bool alongRow, int index, Rgb colour, double lo,
                                         double hi, double tol = 0.5)
{
    const int n = alongRow ? p.width : p.height;
    int first = -1, last = -1, matches = 0;
    for (int i = 0; i < n; i++) {
        if (!sameColour(alongRow ? p.at(i, index) : p.at(index, i), colour)) continue;
        if (first < 0) first = i;
        last = i;
        matches++;
    }
    const bool whole = first >= 0 && matches == last - first + 1;
    if (whole && std::abs(first - lo) <= tol && std::abs(last + 1 - hi) <= tol)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult out = ::testing::AssertionFailure();
    out << colour << " along " << (alongRow ? "row " : "column ") << index << ": ";
    if (first < 0) return out << "none, expected " << lo << ".." << hi;
    out << first << ".." << last + 1 << (whole ? "" : " with gaps") << ", expected " << lo << ".." << hi;
    const auto pixel = [&](int i) { return alongRow ? p.at(i, index) : p.at(index, i); };
    if (first > 0) out << "; before it " << pixel(first - 1);
    if (last + 1 < n) out << "; after it " << pixel(last + 1);
    return out;
}

inline ::testing::AssertionResult rowCovers(const Picture &p, int row, Rgb colour, double lo, double hi,
                                            double tol = 0.5)
{
    return covers(p, true, row, colour, lo, hi, tol);
}
inline ::testing::AssertionResult colCovers(const Picture &p, int col, Rgb colour, double lo, double hi,
                                            double tol = 0.5)
{
    return covers(p, false, col, colour, lo, hi, tol);
}

// The unturned box: its front face, at full light, from -0.5 to 0.5 scaled.
inline ::testing::AssertionResult showsFrontFace(const Picture &p, const Frame &f, double scale = 1)
{
    const double h = 0.5 * scale;
    const int midRow = int(f.centreY), midCol = int(f.centreX);
    ::testing::AssertionResult r = rowCovers(p, midRow, lit(1), f.col(-h), f.col(h));
    if (r) r = colCovers(p, midCol, lit(1), f.row(h), f.row(-h));
    return r;
}

// Turned by a degrees about the vertical axis (a > 0 brings the left face
// round): the front face's corners x = +-0.5, z = 0.5 go to
// x cos a + 0.5 sin a, the left face's x = -0.5, z = +-0.5 to
// -0.5 cos a +- 0.5 sin a.  The top and bottom stay at +-0.5.
inline ::testing::AssertionResult showsTurnedAboutY(const Picture &p, const Frame &f, double degrees)
{
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const int midRow = int(f.centreY);
    ::testing::AssertionResult r =
        rowCovers(p, midRow, lit(c), f.col(-0.5 * c + 0.5 * s), f.col(0.5 * c + 0.5 * s));
    if (r) r = rowCovers(p, midRow, lit(s), f.col(-0.5 * c - 0.5 * s), f.col(-0.5 * c + 0.5 * s));
    if (r) r = colCovers(p, int(f.col(0.4)), lit(c), f.row(0.5), f.row(-0.5));
    if (r) r = colCovers(p, int(f.col(-0.55)), lit(s), f.row(0.5), f.row(-0.5));
    return r;
}

// after is before moved by (dx, dy) pixels, pixel for pixel, with
// background where nothing of before came in.
inline ::testing::AssertionResult shiftedBy(const Picture &before, const Picture &after, int dx, int dy)
{
    if (before.width != after.width || before.height != after.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (int r = 0; r < after.height; r++)
        for (int c = 0; c < after.width; c++) {
            const int c0 = c - dx, r0 = r - dy;
            const bool inside = c0 >= 0 && c0 < before.width && r0 >= 0 && r0 < before.height;
            const Rgb want = inside ? before.at(c0, r0) : BACKGROUND;
            const Rgb got = after.at(c, r);
            if (inside ? (got.r != want.r || got.g != want.g || got.b != want.b) : !sameColour(got, want))
                return ::testing::AssertionFailure()
                       << "pixel (" << c << ", " << r << ") is " << got << ", expected " << want << " from ("
                       << c0 << ", " << r0 << ")";
        }
    return ::testing::AssertionSuccess();
}

// Grabs until ok holds, within the harness's bound; the test fails with
// what ok last said.
inline Picture await(const std::function<Picture()> &grab,
                     const std::function<::testing::AssertionResult(const Picture &)> &ok, const char *what)
{
    Picture last;
    ::testing::AssertionResult said = ::testing::AssertionFailure() << "no picture";
    waitUntil([&] {
        last = grab();
        if (last.width == 0) return false;
        said = ok(last);
        return bool(said);
    });
    EXPECT_TRUE(said) << "timed out waiting for: " << what;
    return last;
}

#endif
