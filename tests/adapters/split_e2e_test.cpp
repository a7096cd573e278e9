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

const Frame LEFT = {160, 160, 160}, RIGHT = {160, 480, 160};

class SplitWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        viewer = std::make_unique<Viewer>(privateDisplay(), std::vector<std::string>{SPLIT_PATH}, "GLFW split");
        ASSERT_TRUE(viewer->started()) << "no window";
        viewer->move(320, 300); // focus follows the pointer
        ASSERT_TRUE(viewer->waitFor(
            [](const Picture &p) { return showsFrontFace(p, LEFT) && showsFrontFace(p, RIGHT); }, &start))
            << "no first picture of both halves";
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
    const Picture p = await([&] { return grab(); },
                            [](const Picture &q) {
                                ::testing::AssertionResult r = showsTurnedAboutY(q, LEFT, 30);
                                return r ? showsFrontFace(q, RIGHT) : r;
                            },
                            "the left half turned by 30 degrees, the right as it was");
    EXPECT_TRUE(showsTurnedAboutY(p, LEFT, 30));
}

// One notch at 1.1 a notch: the left face 160 * 1.1 = 176 pixels wide.
TEST_F(SplitWindow, TheWheelZoomsOnlyInTheViewsHalf)
{
    wheelUp(480, 160);
    wheelUp(160, 160);
    await([&] { return grab(); },
          [](const Picture &q) {
              ::testing::AssertionResult r = showsFrontFace(q, LEFT, 1.1);
              return r ? showsFrontFace(q, RIGHT) : r;
          },
          "the left half zoomed by 1.1 once, the right as it was");
}

} // namespace
