// glfw_split: one 640 x 320 window, the kit's view in the left half (its
// viewport), the box as it started in the right.  Each half is 320 x 320,
// 160 pixels a unit, centred at x 160 and 480.  What happens on the right
// is not the view's: a drag or a wheel notch there must leave both halves
// as they were, which the next action on the left then shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "box_picture.h"
#include "private_display.h"
#include "xharness.h"

namespace
{

// Each half on its own, 320 x 320: the box's -1..1 square fills it.
const Frame HALF = {160, 160, 160};

Picture half(const Picture &p, int which)
{
    Picture out;
    if (p.width != 640) return out;
    out.width = 320, out.height = p.height;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < 320; x++)
            out.pixels.push_back(p.at(which * 320 + x, y));
    return out;
}

// Both halves as the geometry puts them: the left one turned (0 for not),
// the right one always facing front.
::testing::AssertionResult shows(const Picture &p, double leftDegrees, double leftScale = 1)
{
    ::testing::AssertionResult r = leftDegrees != 0 ? showsTurnedAboutY(half(p, 0), HALF, leftDegrees)
                                                    : showsFrontFace(half(p, 0), HALF, leftScale);
    return r ? showsFrontFace(half(p, 1), HALF) : r;
}

class SplitWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        viewer =
            std::make_unique<Viewer>(privateDisplay(), std::vector<std::string>{SPLIT_PATH}, "GLFW split");
        ASSERT_TRUE(viewer->started()) << "no window";
        viewer->move(320, 300); // focus follows the pointer
        ASSERT_TRUE(viewer->waitFor([](const Picture &p) { return bool(shows(p, 0)); }, &start))
            << "no first picture of both halves: " << shows(start, 0).message();
    }
    Picture grab() { return viewer->grab(); }
    void wheelUp(int x, int y)
    {
        viewer->press(4, x, y); // X's button 4: one notch away from the user
        viewer->release(4, x, y);
    }

    std::unique_ptr<Viewer> viewer;
    Picture start;
};

TEST_F(SplitWindow, ADragTurnsOnlyTheHalfItBeganIn)
{
    viewer->drag(440, 160, 470, 160, {"Shift_L"}); // the right half: not the view's
    viewer->drag(140, 160, 170, 160, {"Shift_L"});
    await([&] { return grab(); }, [](const Picture &q) { return shows(q, 30); },
          "the left half turned by 30 degrees, the right as it was");
}

// One notch at 1.1 a notch: the left face 160 * 1.1 = 176 pixels wide.
TEST_F(SplitWindow, TheWheelZoomsOnlyInTheViewsHalf)
{
    wheelUp(480, 160);
    wheelUp(160, 160);
    await([&] { return grab(); }, [](const Picture &q) { return shows(q, 0, 1.1); },
          "the left half zoomed by 1.1 once, the right as it was");
}

} // namespace
