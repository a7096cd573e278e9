// The projection keeps the requested square volume and pixels square.
#include <climits>
#include <cmath>

#include "support.h"

namespace
{

struct ReshapeCase {
    int width, height;
    double left, right, bottom, top; // the application's +-1.3 volume
};

class Reshape : public Fresh, public ::testing::WithParamInterface<ReshapeCase>
{
  protected:
    void SetUp() override
    {
        Fresh::SetUp();
        viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    }
};

TEST_P(Reshape, LoadsViewportAndScaledOrtho)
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
    // 1.3 is stored as a float: relative error up to about 4e-8.
    EXPECT_NEAR(o[0], c.left, 1e-7 * std::fabs(c.left));
    EXPECT_NEAR(o[1], c.right, 1e-7 * std::fabs(c.right));
    EXPECT_NEAR(o[2], c.bottom, 1e-7 * std::fabs(c.bottom));
    EXPECT_NEAR(o[3], c.top, 1e-7 * std::fabs(c.top));
    EXPECT_EQ(o[4], -500.0);
    EXPECT_EQ(o[5], 500.0);
    // One pixel spans the same distance across and down.
    EXPECT_NEAR((o[1] - o[0]) / c.width, (o[3] - o[2]) / c.height, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Reshape,
                         ::testing::Values(ReshapeCase{300, 300, -1.3, 1.3, -1.3, 1.3},
                                           ReshapeCase{600, 300, -2.6, 2.6, -1.3, 1.3},
                                           ReshapeCase{300, 600, -1.3, 1.3, -2.6, 2.6},
                                           ReshapeCase{1, 1000, -1.3, 1.3, -1300, 1300},
                                           ReshapeCase{400, 100, -5.2, 5.2, -1.3, 1.3}),
                         [](const ::testing::TestParamInfo<ReshapeCase> &i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

TEST_F(Fresh, SquareWindowGivesExactlyTheStoredVolume)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(300, 300);
    const std::vector<double> o = gldCallsNamed("glOrtho").at(0).args;
    EXPECT_EQ(o, (std::vector<double>{-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}));
}

// Bounds come from the stored request every time, never from the last result.
TEST_F(Fresh, RepeatedResizesDoNotDrift)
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
TEST_F(Fresh, ZeroSizeKeepsTheLastProjection)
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

TEST_F(Fresh, ExtremeSizesStayFinite)
{
    viewSetVolume(-1.3f, 1.3f, -1.3f, 1.3f, -500.0f, 500.0f);
    viewReshape(INT_MAX, 1);
    viewReshape(1, INT_MAX);
    viewReshape(INT_MAX, INT_MAX);
    EXPECT_EQ(gldNonFinite(), 0);
    EXPECT_EQ(gldMisuse(), 0);
}

} // namespace
