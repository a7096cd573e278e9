// The tessellation: counts, ring positions, closure, normals and winding.
#include <cmath>

#include "support.h"

namespace
{

using SceneSolids = Fresh;

// With height 0.8, the cylinder's caps sit at y = ±0.4, and both solids have radius 0.4.
const double H = 0.8, R = 0.4;

class SceneSolidsCounts : public Fresh, public ::testing::WithParamInterface<int>
{
};

TEST_P(SceneSolidsCounts, CylinderHasTwoCapsAndAQuadPerFacet)
{
    const int n = GetParam();
    drawCylinder(H, R, n);
    const auto &p = gldPrimitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].mode, GLenum(GL_POLYGON));
    EXPECT_EQ(p[1].mode, GLenum(GL_POLYGON));
    EXPECT_EQ(p[2].mode, GLenum(GL_QUADS));
    EXPECT_EQ(p[0].vertices.size(), size_t(n));
    EXPECT_EQ(p[1].vertices.size(), size_t(n));
    EXPECT_EQ(p[2].vertices.size(), size_t(4 * n));
    // n vertices for each cap plus four for each side quad gives 6n. For n = 3 that is 18.
    EXPECT_EQ(gldVertexCount(), 6 * n);
}

TEST_P(SceneSolidsCounts, ConeHasABaseAndAQuadPerFacet)
{
    const int n = GetParam();
    drawCone(1.4, R, n);
    const auto &p = gldPrimitives();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].mode, GLenum(GL_POLYGON));
    EXPECT_EQ(p[1].mode, GLenum(GL_QUADS));
    // n base vertices plus 4n side vertices gives 5n.
    EXPECT_EQ(gldVertexCount(), 5 * n);
}

// The counts cover three, a square, the scene's starting 40, one more than that, and a fine ring
// of 1000.
INSTANTIATE_TEST_SUITE_P(Facets, SceneSolidsCounts, ::testing::Values(3, 4, 40, 41, 1000));

// Ring point i sits at i * 2 * 3.14159 / n, a hair short of the exact
// fraction of a turn; the closing point repeats point 0 exactly.
TEST_F(SceneSolids, RingUsesTheFiveDigitConstantAndClosesExactly)
{
    const int n = 3;
    drawCylinder(H, R, n);
    const auto &top = gldPrimitives()[0].vertices;
    for (int i = 0; i < n; i++) {
        // The angle is computed with the same expression and constant, so the expected positions
        // match to 1e-15.
        const double a = i * (2 * 3.14159 / n);
        EXPECT_NEAR(top[i].object[0], R * std::cos(a), 1e-15) << i;
        EXPECT_NEAR(top[i].object[2], R * std::sin(a), 1e-15) << i;
        EXPECT_EQ(top[i].object[1], H * 0.5);
    }
    const double exact = 2 * M_PI / 3; // about 6e-7 away at this radius
    EXPECT_GT(std::fabs(top[1].object[0] - R * std::cos(exact)), 1e-7);

    const auto &side = gldPrimitives()[2].vertices;
    // The last quad is number n - 1. Its corners 1 and 2 form the closing edge, which must land
    // exactly on angle zero, at (R, ±H/2, 0).
    const GldVertex &closeTop = side[4 * (n - 1) + 1], &closeBottom = side[4 * (n - 1) + 2];
    EXPECT_EQ(closeTop.object, (std::array<double, 3>{R, H * 0.5, 0}));
    EXPECT_EQ(closeBottom.object, (std::array<double, 3>{R, H * -0.5, 0}));
    EXPECT_EQ(closeTop.normal, (std::array<double, 3>{1, 0, 0}));
}

TEST_F(SceneSolids, NormalsAreCapAxesAndHorizontalOnTheSides)
{
    drawCylinder(H, R, 8);
    // Exactly two glNormal3f calls, one for each cap. The side normals go through other calls.
    EXPECT_EQ(gldCallsNamed("glNormal3f").size(), 2u); // caps, as floats
    const auto &p = gldPrimitives();
    for (const GldVertex &v : p[0].vertices)
        EXPECT_EQ(v.normal, (std::array<double, 3>{0, 1, 0}));
    for (const GldVertex &v : p[1].vertices)
        EXPECT_EQ(v.normal, (std::array<double, 3>{0, -1, 0}));
    for (size_t q = 0; q < 8; q++) {
        const auto &v = p[2].vertices;
        // Corners 2 and 3 share the normal of the facet's far edge.
        EXPECT_EQ(v[4 * q + 2].normal, v[4 * q + 1].normal);
        EXPECT_EQ(v[4 * q + 3].normal, v[4 * q].normal);
        for (int k = 0; k < 4; k++) {
            const GldVertex &c = v[4 * q + k];
            EXPECT_EQ(c.normal[1], 0.0);
            // The normal times R gives the vertex's x and z, so the side normal is unit length and
            // points radially out.
            EXPECT_NEAR(c.normal[0] * R, c.object[0], 1e-15); // points straight out
            EXPECT_NEAR(c.normal[2] * R, c.object[2], 1e-15);
        }
    }
}

TEST_F(SceneSolids, ConeSideQuadsMeetAtTheApexWithHorizontalNormals)
{
    drawCone(1.4, R, 6);
    const auto &base = gldPrimitives()[0].vertices;
    const auto &side = gldPrimitives()[1].vertices;
    for (const GldVertex &v : base) {
        EXPECT_EQ(v.object[1], 1.4 * -0.5);
        EXPECT_EQ(v.normal, (std::array<double, 3>{0, -1, 0}));
    }
    for (size_t q = 0; q < 6; q++) {
        // Corners 0 and 1 of every cone quad both sit at the apex (0, 0.7, 0), making each quad a
        // triangle. Corner 2 lies on the base at -0.7.
        EXPECT_EQ(side[4 * q].object, (std::array<double, 3>{0, 0.7, 0}));
        EXPECT_EQ(side[4 * q + 1].object, (std::array<double, 3>{0, 0.7, 0}));
        EXPECT_EQ(side[4 * q + 2].object[1], -0.7);
        EXPECT_EQ(side[4 * q].normal[1], 0.0);
    }
}

// Newell's normal of a polygon: its direction tells the winding.
std::array<double, 3> newell(const std::vector<GldVertex> &v, size_t first, size_t count)
{
    // Summing these products over the edges gives a vector perpendicular to the polygon. By the
    // right-hand rule, it points toward the side from which the vertices run counter-clockwise.
    std::array<double, 3> n{0, 0, 0};
    for (size_t i = 0; i < count; i++) {
        const auto &a = v[first + i].object, &b = v[first + (i + 1) % count].object;
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    return n;
}

// Counter-clockwise seen from outside means the winding normal points out.
TEST_F(SceneSolids, WindingBottomCapAndSidesCounterClockwiseTopCapClockwise)
{
    drawCylinder(H, R, 12);
    const auto &p = gldPrimitives();
    // A negative y means the top cap's vertices run clockwise when seen from above, that is, from
    // outside.
    EXPECT_LT(newell(p[0].vertices, 0, 12)[1], 0); // top: winds inward, clockwise from above
    EXPECT_LT(newell(p[1].vertices, 0, 12)[1], 0); // bottom: outward, counter-clockwise from below
    for (size_t q = 0; q < 12; q++) {
        // A positive dot product with the outward side normal means the quad runs
        // counter-clockwise when seen from outside.
        const auto n = newell(p[2].vertices, 4 * q, 4);
        const auto &mid = p[2].vertices[4 * q].normal;
        EXPECT_GT(n[0] * mid[0] + n[2] * mid[2], 0) << q;
    }
    gldClearLog();
    drawCone(1.4, R, 12);
    for (size_t q = 0; q < 12; q++) {
        const auto n = newell(gldPrimitives()[1].vertices, 4 * q, 4);
        const auto &mid = gldPrimitives()[1].vertices[4 * q].normal;
        EXPECT_GT(n[0] * mid[0] + n[2] * mid[2], 0) << q;
    }
}

// Beyond MAX_FACETS the ring is already finer than any screen's pixels.
TEST_F(SceneSolids, HugeFacetCountsAreBounded)
{
    // With recording off, the vertex counter still counts, but the huge call log is not stored.
    gldSetRecording(false);
    drawCylinder(H, R, MAX_FACETS + 1);
    // A count one above the bound draws exactly MAX_FACETS facets, giving 6 × MAX_FACETS vertices.
    EXPECT_EQ(gldVertexCount(), 6LL * MAX_FACETS);
    gldClearLog();
    // INT_MAX facets are also clamped, to 5 × MAX_FACETS vertices, with no non-finite values and
    // no misuse.
    drawCone(1.4, R, 2147483647);
    EXPECT_EQ(gldVertexCount(), 5LL * MAX_FACETS);
    EXPECT_EQ(gldNonFinite(), 0);
    EXPECT_EQ(gldMisuse(), 0);
}

TEST_F(SceneSolids, NoFacetsDrawNothing)
{
    // Zero, negative counts and INT_MIN each make no GL call at all, not even an empty
    // glBegin/glEnd pair.
    for (int n : {0, -1, -2147483647 - 1}) {
        drawCylinder(H, R, n);
        drawCone(1.4, R, n);
    }
    EXPECT_TRUE(gldCalls().empty());
}

} // namespace
