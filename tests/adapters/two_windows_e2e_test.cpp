// glfw_two_windows: two GLFW windows, a view each, in one program.  Input in
// one window must reach that window's view only.  Each window is 320 x 240
// with -1..1 on every axis, 120 pixels a unit: the front face covers
// x 100..220 and y 60..180 in both.
#include <gtest/gtest.h>

#include <memory>

#include "box_picture.h"
#include "private_display.h"
#include "window_probe.h"
#include "xharness.h"

namespace
{

struct Pane {
    const char *name, *title;
    int x; // where the program puts it; y is 0
};

const Pane PANES[] = {{"left", "Left box", 0}, {"right", "Right box", 340}};

// The parameter: the pane that gets the input.
class TwoWindows : public ::testing::TestWithParam<int>
{
  protected:
    void SetUp() override
    {
        viewer = std::make_unique<Viewer>(privateDisplay(), std::vector<std::string>{TWO_WINDOWS_PATH},
                                          "Left box");
        ASSERT_TRUE(viewer->started()) << "no left window";
        probe = std::make_unique<WindowProbe>(privateDisplay());
        for (int i = 0; i < 2; i++) {
            windows[i] = probe->find(PANES[i].title);
            ASSERT_NE(windows[i], 0u) << "no window " << PANES[i].title;
            // GLFW moves a window to its place after showing it.
            int x = -1, y = -1;
            EXPECT_TRUE(waitUntil([&] {
                probe->origin(windows[i], &x, &y);
                return x == PANES[i].x && y == 0;
            })) << PANES[i].title
                << " at (" << x << ", " << y << "), expected (" << PANES[i].x << ", 0)";
        }
        move(GetParam(), 160, 220); // focus follows the pointer
        for (int i = 0; i < 2; i++)
            starts[i] =
                await([&] { return grab(i); },
                      [](const Picture &q) { return showsFrontFace(q, PANE_WINDOW); }, PANES[i].title);
        ASSERT_FALSE(HasFailure());
    }

    Picture grab(int pane) { return probe->grab(windows[pane]); }

    // The harness drives input in the left window's coordinates, and that
    // window is at the screen's corner: a pane's x is at the pane's place
    // plus x on the screen.
    static int at(int pane, int x) { return PANES[pane].x + x; }
    void move(int pane, int x, int y) { viewer->move(at(pane, x), y); }

    std::unique_ptr<Viewer> viewer;
    std::unique_ptr<WindowProbe> probe;
    Window windows[2] = {0, 0};
    Picture starts[2];
};

// A Shift drag of 30 px turns the pane's box by 30 degrees; then an Alt
// drag moves that picture by exactly (20, 10).  Each window is drawn after
// every batch of events, so once the move shows, the other window has been
// drawn since the turn was taken in: it must be its first picture still.
TEST_P(TwoWindows, DragChangesOnlyItsOwnWindow)
{
    const int pane = GetParam(), other = 1 - pane;
    viewer->drag(at(pane, 130), 120, at(pane, 160), 120, {"Shift_L"});
    const Picture turned =
        await([&] { return grab(pane); },
              [](const Picture &q) { return showsTurnedAboutY(q, PANE_WINDOW, 30); }, "turned by 30 degrees");
    viewer->drag(at(pane, 100), 100, at(pane, 120), 110, {"Alt_L"});
    await([&] { return grab(pane); }, [&](const Picture &q) { return shiftedBy(turned, q, 20, 10); },
          "the turned picture moved by (20, 10)");
    EXPECT_TRUE(shiftedBy(starts[other], grab(other), 0, 0)) << PANES[other].title << " changed";
}

TEST_P(TwoWindows, EscapeInEitherWindowEndsWithStatusZero)
{
    move(GetParam(), 160, 200);
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AdaptersE2E, TwoWindows, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &row) {
                             return std::string(PANES[row.param].name);
                         });

} // namespace
