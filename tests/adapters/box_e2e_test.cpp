// The one-window examples, glfw_box and sdl2_box, built against the
// installed kit and driven with real input: what each adapter hands the
// core shows in the picture.  Each window is 480 x 320 at (0, 0), so the
// box's front face, -0.5..0.5, covers x 160..320 and y 80..240.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "box_picture.h"
#include "example_program.h"
#include "xharness.h"

namespace
{

const Program PROGRAMS[] = {{"glfw_box", GLFW_BOX_PATH, "GLFW box"}, {"sdl2_box", SDL2_BOX_PATH, "SDL2 box"}};

class BoxProgram : public ::testing::TestWithParam<Program>
{
  protected:
    void SetUp() override
    {
        viewer = startExample(GetParam());
        ASSERT_TRUE(viewer->started()) << GetParam().title << ": no window";
        // Drawn: the clear colour in a corner and the face in the middle.
        ASSERT_TRUE(viewer->waitFor(
            [](const Picture &p) {
                return sameColour(p.at(2, 2), BACKGROUND) && sameColour(p.at(240, 160), lit(1));
            },
            &start))
            << "no first picture; centre " << start.at(240, 160);
    }

    Picture grab() { return viewer->grab(); }

    std::unique_ptr<Viewer> viewer;
    Picture start;
};

TEST_P(BoxProgram, FirstPictureShowsTheFrontFaceWhereTheGeometryPutsIt)
{
    int x, y, w, h;
    viewer->geometry(&x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
    ASSERT_EQ(start.width, 480);
    ASSERT_EQ(start.height, 320);
    for (auto corner : {std::pair<int, int>{0, 0}, {479, 0}, {0, 319}, {479, 319}})
        EXPECT_PRED2(sameColour, start.at(corner.first, corner.second), BACKGROUND);
    // Each edge: its first and last rows and columns, and the middle ones.
    for (int row : {80, 160, 239})
        EXPECT_TRUE(rowCovers(start, row, Rgb{255, 153, 51}, 160, 320));
    for (int col : {160, 240, 319})
        EXPECT_TRUE(colCovers(start, col, Rgb{255, 153, 51}, 80, 240));
    // Just outside each edge, the clear colour all along.
    for (int row : {79, 240})
        EXPECT_TRUE(rowCovers(start, row, BACKGROUND, 0, 480));
    for (int col : {159, 320})
        EXPECT_TRUE(colCovers(start, col, BACKGROUND, 0, 320));
}

// 30 pixels right: rotY 30.  The front face dims to cos 30 and moves right,
// the left face comes round at sin 30: x -0.683..-0.183..0.683, that is
// columns 130.7..210.7..349.3; the top and bottom edges stay.
TEST_P(BoxProgram, ShiftDragTurnsTheBoxAboutTheVerticalAxis)
{
    viewer->drag(200, 160, 230, 160, {"Shift_L"});
    const Picture p =
        await([&] { return grab(); }, [](const Picture &q) { return showsTurnedAboutY(q, BOX_WINDOW, 30); },
              "turned by 30 degrees");
    EXPECT_TRUE(showsTurnedAboutY(p, BOX_WINDOW, 30));
}

// 40 right and 30 down: the whole picture follows the pointer exactly.
TEST_P(BoxProgram, AltDragMovesThePictureWithThePointer)
{
    viewer->drag(200, 150, 240, 180, {"Alt_L"});
    await([&] { return grab(); }, [&](const Picture &q) { return shiftedBy(start, q, 40, 30); },
          "moved by (40, 30)");
}

// 50 pixels down: ten steps of 1.02, the face 160 * 1.02^10 = 195.0 pixels
// wide and high about the window's centre.
TEST_P(BoxProgram, CtrlDragZoomsByTwoPercentPerFivePixels)
{
    viewer->drag(240, 100, 240, 150, {"Control_L"});
    const double s = std::pow(1.02, 10);
    const Picture p =
        await([&] { return grab(); }, [&](const Picture &q) { return showsFrontFace(q, BOX_WINDOW, s); },
              "zoomed by 1.02^10");
    EXPECT_TRUE(showsFrontFace(p, BOX_WINDOW, s));
}

TEST_P(BoxProgram, EscapeEndsTheProgramWithStatusZero)
{
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AdaptersE2E, BoxProgram, ::testing::ValuesIn(PROGRAMS),
                         [](const ::testing::TestParamInfo<Program> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
