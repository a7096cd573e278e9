// The real viewer as users of a Wayland session run it: through XWayland,
// under Weston.  Two sessions: Weston on its headless backend, where XTEST
// input goes to Xwayland itself (Weston never gives the window the keyboard
// there, so the pointer stays over it and X delivers the keys to it); and
// Weston's window on a private Xvfb, where XTEST input on the Xvfb passes
// through Weston as a user's does.  Weston places the window where it
// likes, so positions are read from the window.  XTEST motion only: a
// pointer warp crashes this Xwayland on a headless Weston.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "scene_picture.h"
#include "weston.h"
#include "xharness.h"

namespace
{

// A session per backend, started by the first case that needs it.
std::unique_ptr<Weston> sessions[2];

class WestonViewer : public ::testing::Test
{
  protected:
    static void TearDownTestSuite()
    {
        for (auto &s : sessions)
            s.reset();
    }
    // Starts the viewer in the session, brings the pointer onto it and
    // clicks into it, as a user does; the pointer stays over the window.
    // Called through ASSERT_NO_FATAL_FAILURE.
    void startIn(Backend backend)
    {
        if (!westonInstalled())
            GTEST_SKIP() << "Weston or Xwayland is not installed (scripts/deps.sh wayland)";
        std::unique_ptr<Weston> &s = sessions[int(backend)];
        if (!s) s = std::make_unique<Weston>(backend);
        weston = s.get();
        viewer = std::make_unique<Viewer>(weston->display());
        ASSERT_TRUE(viewer->started()) << "viewer window did not appear; Weston's log:\n" << weston->log();
        weston->routeInput(*viewer);
        // A window that appears under a resting pointer gets it from Weston
        // only once the pointer moves: until then presses go to what was
        // there before.  So the pointer moves until the window has it.
        ASSERT_TRUE(waitUntil([&] {
            viewer->move(150, 151);
            viewer->move(150, 150);
            return viewer->pointerAt(150, 150);
        })) << "Weston did not give the window the pointer";
        viewer->press(1, 150, 150);
        viewer->release(1, 150, 150);
        // Keys reach the window only once Weston has given it the focus.
        if (backend == Backend::X11) {
            ASSERT_TRUE(waitUntil([&] { return viewer->focused(); })) << "Weston did not focus the window";
        }
        ASSERT_TRUE(viewer->waitFor(showsStartPicture, &start));
    }
    void TearDown() override { viewer.reset(); }

    Weston *weston = nullptr;
    std::unique_ptr<Viewer> viewer;
    Picture start;
};

// Both sessions: input straight to Xwayland, and through Weston.
class ViewerOnWeston : public WestonViewer, public ::testing::WithParamInterface<Backend>
{
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startIn(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Sessions, ViewerOnWeston, ::testing::Values(Backend::Headless, Backend::X11),
                         [](const ::testing::TestParamInfo<Backend> &row) {
                             return row.param == Backend::Headless ? "Headless" : "X11InXvfb";
                         });

// The same first picture as on a bare X server: 300 x 300, grey corners,
// the blue cylinder from x -0.4 to 0.4 above the apex at y 0.3, the red
// cone below it down to y -1.1.
TEST_P(ViewerOnWeston, FirstPictureIsTheCylinderOnTheConeOnGrey)
{
    EXPECT_EQ(viewer->title(), "Cylindre et cone");
    int x, y, w, h;
    viewer->geometry(&x, &y, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 300);
    for (const Rgb c : {start.at(0, 0), start.at(299, 0), start.at(0, 299), start.at(299, 299)})
        EXPECT_EQ(shadeOf(c), Shade::Grey) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(shadeAt(start, -0.2, 0.7), Shade::Blue);
    EXPECT_EQ(shadeAt(start, -0.1, -0.8), Shade::Red);
    EXPECT_EQ(shadeAt(start, -0.2, 0.1), Shade::Grey); // beside the apex
    EXPECT_TRUE(spans(rowExtent(start, -1.0), colOf(-0.4 * 1.3 / 1.4), colOf(0.4 * 1.3 / 1.4)));
}

// Shift drag 60 pixels down: 60 degrees about x, the top cap's far rim
// rises to y = 1.1 cos 60 + 0.4 sin 60 and the cone's base sinks as far.
TEST_P(ViewerOnWeston, ShiftDragTurnsTheScene)
{
    viewer->drag(150, 150, 150, 210, {"Shift_L"});
    const double top = 1.1 * 0.5 + 0.4 * std::sqrt(3.0) / 2;
    const Picture p = await(
        *viewer, [&](const Picture &q) { return spans(colExtent(q, 0), rowOf(top), rowOf(-top), 2); },
        "turned by 60 degrees about x");
    EXPECT_TRUE(spans(colExtent(p, 0), rowOf(top), rowOf(-top), 2));
}

// Weston binds nothing to Alt + drag: it reaches the viewer, which pans
// with the pointer.
TEST_P(ViewerOnWeston, AltDragPansWithThePointer) { expectAltDragPansWithThePointer(*viewer); }

TEST_P(ViewerOnWeston, EscapeQuitsWithStatusZero)
{
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

// Weston's own Xwayland would admit any client of the same user; the
// test's, like the private Xvfb, admits only clients with its cookie.
TEST_P(ViewerOnWeston, XwaylandAdmitsOnlyClientsWithTheCookie)
{
    EXPECT_TRUE(admits(weston->display(), std::getenv("XAUTHORITY")));
    EXPECT_FALSE(admits(weston->display(), "/dev/null")) << "a client without a cookie got in";
}

// Super + drag is Weston's own: it moves the window with the pointer from
// the press on, and leaves the picture as it was.
class ViewerThroughWeston : public WestonViewer
{
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startIn(Backend::X11)); }
};

TEST_F(ViewerThroughWeston, SuperDragMovesTheWindow)
{
    int x0, y0, w, h;
    viewer->geometry(&x0, &y0, &w, &h);
    const auto movedBy = [&](int dx, int dy) {
        int x, y;
        viewer->geometry(&x, &y, &w, &h);
        return x == x0 + dx && y == y0 + dy;
    };
    viewer->drag(150, 150, 250, 210, {"Super_L"});
    EXPECT_TRUE(waitUntil([&] { return movedBy(100, 60); })) << "the window did not move by (100, 60)";
    EXPECT_TRUE(viewer->waitFor([&](const Picture &q) { return q == start; })) << "the picture changed";
}

} // namespace
