// The drawing area and its orthographic projection: the box widened along
// the longer side, glOrtho's matrix, sizes of 0 or less, and a host's own
// projection standing in for the pan.
#include "core_check.h"
#include "core_fixture.h"

namespace
{

struct OrthoCase {
    const char *name;
    int width, height;
    double box[4]; // left, right, bottom, top
};

void PrintTo(const OrthoCase &c, std::ostream *os) { *os << c.name; }

class OrthoSizes : public CoreView, public ::testing::WithParamInterface<OrthoCase>
{
};

// Exact: the box is scaled by whole ratios here, which doubles carry exactly.
TEST_P(OrthoSizes, WidensTheBoxAlongTheLongerSide)
{
    const OrthoCase &c = GetParam();
    viewCoreResize(view, c.width, c.height);
    double box[6];
    viewCoreOrtho(view, box);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(box[i], c.box[i]) << "bound " << i;
    EXPECT_EQ(box[4], -500.0);
    EXPECT_EQ(box[5], 500.0);
    // A pixel spans the same distance across and down.
    EXPECT_NEAR((box[1] - box[0]) / c.width, (box[3] - box[2]) / c.height, 1e-12);
}

const double H = HALF;

INSTANTIATE_TEST_SUITE_P(
    CoreOrtho, OrthoSizes,
    ::testing::Values(OrthoCase{"Square", 300, 300, {-H, H, -H, H}},
                      OrthoCase{"Wide", 600, 300, {-2 * H, 2 * H, -H, H}},
                      OrthoCase{"Tall", 300, 600, {-H, H, -2 * H, 2 * H}},
                      OrthoCase{"FourToOne", 400, 100, {-4 * H, 4 * H, -H, H}},
                      OrthoCase{"Needle", 1, 1000, {-H, H, -1000 * H, 1000 * H}},
                      // H * 301 is exact in double, so this is the nearest
                      // double to the true bound.
                      OrthoCase{"OnePixelWide", 301, 300, {-H * 301 / 300, H * 301 / 300, -H, H}}),
    CaseName());

struct MatrixCase {
    const char *name;
    float volume[6];
    int width, height; // 0: never resized, which counts as square
    float m[16];       // glOrtho(l, r, b, t, n, f), worked by hand
};

void PrintTo(const MatrixCase &c, std::ostream *os) { *os << c.name; }

class ProjectionMatrix : public ::testing::TestWithParam<MatrixCase>
{
};

// glOrtho: diagonal 2/(r-l), 2/(t-b), -2/(f-n); last column -(r+l)/(r-l),
// -(t+b)/(t-b), -(f+n)/(f-n), 1.
TEST_P(ProjectionMatrix, IsGlOrthoOfTheWidenedBox)
{
    const MatrixCase &c = GetParam();
    ViewCore *view = viewCoreCreate(nullptr);
    ASSERT_NE(view, nullptr);
    const float *v = c.volume;
    viewCoreSetVolume(view, v[0], v[1], v[2], v[3], v[4], v[5]);
    if (c.width) viewCoreResize(view, c.width, c.height);
    float m[16];
    viewCoreProjection(view, m);
    for (int i = 0; i < 16; i++)
        EXPECT_FLOAT_EQ(m[i], c.m[i]) << "entry " << i;
    viewCoreDestroy(view);
}

// Box 0..4 x -1..3 x 1..5: square gives 1/2, 1/2, -1/2 and -1, -1/2, -3/2;
// twice as wide: x 0..8, so 1/4 and -1; twice as tall: y -2..6, so 1/4, -1/2.
INSTANTIATE_TEST_SUITE_P(
    CoreProjection, ProjectionMatrix,
    ::testing::Values(
        MatrixCase{"Square",
                   {0, 4, -1, 3, 1, 5},
                   400,
                   400,
                   {.5f, 0, 0, 0, 0, .5f, 0, 0, 0, 0, -.5f, 0, -1, -.5f, -1.5f, 1}},
        MatrixCase{"Wide",
                   {0, 4, -1, 3, 1, 5},
                   800,
                   400,
                   {.25f, 0, 0, 0, 0, .5f, 0, 0, 0, 0, -.5f, 0, -1, -.5f, -1.5f, 1}},
        MatrixCase{"Tall",
                   {0, 4, -1, 3, 1, 5},
                   400,
                   800,
                   {.5f, 0, 0, 0, 0, .25f, 0, 0, 0, 0, -.5f, 0, -1, -.5f, -1.5f, 1}},
        MatrixCase{"BeforeAnySize",
                   {0, 4, -1, 3, 1, 5},
                   0,
                   0,
                   {.5f, 0, 0, 0, 0, .5f, 0, 0, 0, 0, -.5f, 0, -1, -.5f, -1.5f, 1}},
        MatrixCase{"Viewer",
                   {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500},
                   300,
                   300,
                   {1 / 1.3f, 0, 0, 0, 0, 1 / 1.3f, 0, 0, 0, 0, -.002f, 0, 0, 0, 0, 1}},
        // An empty axis is a box glOrtho refuses: the identity stays.
        MatrixCase{
            "EmptyAcross", {2, 2, -1, 1, -1, 1}, 300, 300, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        MatrixCase{
            "EmptyDepth", {-1, 1, -1, 1, 0, 0}, 300, 600, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}),
    CaseName());

using CoreResize = CoreView;

// A minimised area keeps the last projection; with no width the pan waits.
TEST_F(CoreResize, SizeOfZeroOrLessKeepsTheLastProjection)
{
    viewCoreResize(view, 600, 300);
    float before[16];
    viewCoreProjection(view, before);
    double boxBefore[6];
    viewCoreOrtho(view, boxBefore);
    const int sizes[][2] = {{0, 300}, {300, 0}, {0, 0}, {-5, 300}, {300, -5}, {-1, -1}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        viewCoreResize(view, size[0], size[1]);
        float m[16];
        viewCoreProjection(view, m);
        EXPECT_EQ(widen(m), widen(before));
        double box[6];
        viewCoreOrtho(view, box);
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(box[i], boxBefore[i]);
    }
}

// A width with no height must not pan either: the last usable projection
// is for another width, so pixels would convert at the wrong scale.
TEST_F(CoreResize, PanWaitsWhileTheSizeIsUnusable)
{
    const int sizes[][2] = {{0, 300}, {-5, 300}, {300, 0}, {300, -5}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        viewCoreResize(view, 600, 300);
        viewCoreResize(view, size[0], size[1]);
        drag(A, 0, 0, 100, 100);
        EXPECT_EQ(state()->windowWidth, 0);
        EXPECT_EQ(state()->panX, 0.0f);
        EXPECT_EQ(state()->panY, 0.0f);
    }
    viewCoreResize(view, 600, 300); // a real size again
    drag(A, 0, 0, 60, 0);
    EXPECT_NEAR(state()->panX, 60 * UNIT, 1e-6);
}

// A host that loads its own projection: the pan converts with its width and
// its matrix until the next resize, and the core hands that matrix back.
TEST_F(CoreResize, HostProjectionFeedsThePan)
{
    // glOrtho(-2, 2, -1, 1, -1, 1): x scale 1/2.
    const float host[16] = {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    viewCoreUseProjection(view, 400, host);
    float m[16];
    viewCoreProjection(view, m);
    EXPECT_EQ(widen(m), widen(host));

    // 400 pixels span the host's 4 units: 100 across is 1, 40 down is -0.4.
    drag(A, 0, 0, 100, 40);
    EXPECT_EQ(state()->windowWidth, 400);
    EXPECT_EQ(widen(state()->projection), widen(host));
    EXPECT_NEAR(state()->panX, 1.0, 1e-6);
    EXPECT_NEAR(state()->panY, -0.4, 1e-6);

    viewCoreResize(view, 300, 300); // the core's own projection again
    viewCoreProjection(view, m);
    EXPECT_FLOAT_EQ(m[0], static_cast<float>(1 / HALF));
    drag(A, 0, 0, 30, 0);
    EXPECT_NEAR(state()->panX, 1.0 + 30 * UNIT, 1e-6);
}

} // namespace
