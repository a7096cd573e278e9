// The projection keeps the requested square volume and pixels square.
#include <climits>
#include <cmath>

#include "support.h"

namespace
{

using ViewReshape = Fresh;

// The application's 1.3, as the kit stores it: the nearest single-precision
// value, widened.  Scaling it by whole ratios (2, 4, 1000) is exact in double.
const double V = 1.3f;

struct ReshapeCase {
    int width, height;
    double left, right, bottom, top; // exactly what glOrtho must receive
};

class ViewReshapeSizes : public Fresh, public ::testing::WithParamInterface<ReshapeCase>
{
  protected:
    void SetUp() override
    {
        Fresh::SetUp();
        viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    }
};

TEST_P(ViewReshapeSizes, LoadsViewportAndScaledOrtho)
{
    const ReshapeCase c = GetParam();
    viewReshape(c.width, c.height);
    const std::vector<std::string> expected = {"glViewport", "glMatrixMode", "glLoadIdentity",
                                               "glOrtho",    "glMatrixMode", "glLoadIdentity"};
    ASSERT_EQ(gldCallNames(), expected);
    const auto &calls = gldCalls();
    EXPECT_EQ(calls[0].args, (std::vector<double>{0, 0, double(c.width), double(c.height)}));
    EXPECT_EQ(calls[1].args[0], GL_PROJECTION);
    EXPECT_EQ(calls[4].args[0], GL_MODELVIEW);
    const std::vector<double> &o = calls[3].args;
    EXPECT_EQ(o[0], c.left);
    EXPECT_EQ(o[1], c.right);
    EXPECT_EQ(o[2], c.bottom);
    EXPECT_EQ(o[3], c.top);
    EXPECT_EQ(o[4], -500.0);
    EXPECT_EQ(o[5], 500.0);
    // One pixel spans the same distance across and down.
    EXPECT_NEAR((o[1] - o[0]) / c.width, (o[3] - o[2]) / c.height, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ViewReshapeSizes,
    ::testing::Values(ReshapeCase{300, 300, -V, V, -V, V}, ReshapeCase{600, 300, -2 * V, 2 * V, -V, V},
                      ReshapeCase{300, 600, -V, V, -2 * V, 2 * V},
                      ReshapeCase{1, 1000, -V, V, -1000 * V, 1000 * V},
                      ReshapeCase{400, 100, -4 * V, 4 * V, -V, V},
                      // V * 301 / 300; the ratio taken first,
                      // V * (301 / 300.0), is one bit further out.
                      ReshapeCase{301, 300, -1.3043332854906717, 1.3043332854906717, -V, V}),
    [](const ::testing::TestParamInfo<ReshapeCase> &i) {
        return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
    });

TEST_F(ViewReshape, SquareWindowGivesExactlyTheStoredVolume)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(300, 300);
    const std::vector<double> o = gldCallsNamed("glOrtho").at(0).args;
    EXPECT_EQ(o, (std::vector<double>{-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}));
}

// Bounds come from the stored request every time, never from the last result.
TEST_F(ViewReshape, RepeatedResizesDoNotDrift)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    for (int i = 0; i < 50; i++) {
        viewReshape(601 + i, 300);
        viewReshape(300, 777 + i);
    }
    gldClearLog();
    viewReshape(300, 300);
    EXPECT_EQ(gldCallsNamed("glOrtho").at(0).args,
              (std::vector<double>{-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}));
}

// A minimised window: the last good projection stays, nothing infinite reaches GL.
TEST_F(ViewReshape, ZeroSizeKeepsTheLastProjection)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(600, 300);
    const GldMatrix before = gldProjection();
    gldClearLog();
    for (auto size : {std::pair<int, int>{0, 300}, {300, 0}, {0, 0}, {-5, 300}}) {
        viewReshape(size.first, size.second);
        EXPECT_TRUE(gldCallsNamed("glOrtho").empty());
        EXPECT_EQ(gldProjection(), before);
    }
    EXPECT_EQ(gldNonFinite(), 0);
}

TEST_F(ViewReshape, ExtremeSizesStayFinite)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(INT_MAX, 1);
    viewReshape(1, INT_MAX);
    viewReshape(INT_MAX, INT_MAX);
    EXPECT_EQ(gldNonFinite(), 0);
    EXPECT_EQ(gldMisuse(), 0);
}

} // namespace
