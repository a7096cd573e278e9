// The Windows build under Wine, on a private X server, driven with real
// input.  Wine draws through the X server's own GL, so the expected pixels
// come from the same geometry as on Linux: the 300 x 300 client area shows
// the +-1.3 volume, 300 / 2.6 pixels a unit, origin at its centre.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "scene_picture.h"
#include "xharness.h"

namespace
{

// The smallest rectangle holding every pixel that is not background grey,
// edges as continuous coordinates (right and bottom one past the last).
struct Box {
    int left = -1, top = -1, right = -1, bottom = -1;
};

Box sceneBox(const Picture &p)
{
    Box b;
    for (int r = 0; r < p.height; r++)
        for (int c = 0; c < p.width; c++) {
            if (shadeOf(p.at(c, r)) == Shade::Grey) continue;
            if (b.left < 0) b = {c, r, c + 1, r + 1};
            b = {std::min(b.left, c), std::min(b.top, r), std::max(b.right, c + 1),
                 std::max(b.bottom, r + 1)};
        }
    return b;
}

// The scene spans x0..x1 by y0..y1 in volume units (y1 the top).
::testing::AssertionResult boxed(const Picture &p, double x0, double x1, double y0, double y1,
                                 double tol = TOL)
{
    const Box b = sceneBox(p);
    const double want[4] = {colOf(x0), rowOf(y1), colOf(x1), rowOf(y0)};
    const int got[4] = {b.left, b.top, b.right, b.bottom};
    for (int i = 0; i < 4; i++)
        if (b.left < 0 || std::abs(got[i] - want[i]) > tol)
            return ::testing::AssertionFailure()
                   << "scene in columns " << b.left << ".." << b.right << ", rows " << b.top << ".."
                   << b.bottom << "; expected " << want[0] << ".." << want[2] << ", " << want[1] << ".."
                   << want[3];
    return ::testing::AssertionSuccess();
}

// A window's corner on the screen and its size.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The clear colour, grey 0.5.
bool clearGrey(Rgb c)
{
    return std::abs(c.r - 127.5) <= 1.5 && std::abs(c.g - 127.5) <= 1.5 && std::abs(c.b - 127.5) <= 1.5;
}

// One X server for every case.
Xvfb *server = nullptr;

class PrivateDisplay : public ::testing::Environment
{
  public:
    void SetUp() override { server = new Xvfb(); }
    void TearDown() override
    {
        delete server;
        server = nullptr;
    }
};

const ::testing::Environment *const privateDisplay = ::testing::AddGlobalTestEnvironment(new PrivateDisplay);

// Starts an .exe under wine and clicks into its window: Wine passes on
// keys and modifiers only to the window that has the keyboard focus.
std::unique_ptr<Viewer> startUnderWine(const char *exe, const char *title, int clickX, int clickY)
{
    auto v = std::make_unique<Viewer>(server->display(), std::vector<std::string>{"wine", exe}, title);
    if (v->started()) {
        v->press(1, clickX, clickY);
        v->release(1, clickX, clickY);
    }
    return v;
}

class WineViewer : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        viewer = startUnderWine(VIEWER_PATH, "Cylindre et cone", 150, 150); // a plain click: no drag mode
        ASSERT_TRUE(viewer->started()) << "the viewer's window did not appear under wine";
        ASSERT_TRUE(viewer->waitFor(showsStartPicture, &start)) << boxed(start, -0.4, 0.4, -1.1, 1.1);
    }

    std::unique_ptr<Viewer> viewer;
    Picture start;
};

// The client area is 300 x 300 inside a frame whose corner Windows puts at
// (50, 50); grey corners, blue above the apex, red below it.
TEST_F(WineViewer, FirstPictureIsTheCylinderOnTheConeOnGrey)
{
    EXPECT_EQ(viewer->title(), "Cylindre et cone");
    Rect r;
    viewer->geometry(&r.x, &r.y, &r.w, &r.h);
    EXPECT_TRUE(r.w == 300 && r.h == 300) << r.w << " x " << r.h;
    // Left of it a border; above it a border and a title bar.
    EXPECT_TRUE(r.x >= 50 && r.x <= 60 && r.y > 50 && r.y <= 90) << "client area at " << r.x << ", " << r.y;
    for (const Rgb c : {start.at(0, 0), start.at(299, 0), start.at(0, 299), start.at(299, 299)})
        EXPECT_TRUE(clearGrey(c)) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(shadeAt(start, -0.2, 0.7), Shade::Blue);
    EXPECT_EQ(shadeAt(start, 0.1, -0.8), Shade::Red);
    EXPECT_EQ(shadeAt(start, -0.2, 0.1), Shade::Grey); // beside the apex
}

// Shift drag 60 pixels down turns 60 degrees about the screen's x axis: the
// cylinder's far rim rises to 1.1 cos 60 + 0.4 sin 60, the cone's base
// sinks as far.  Thirty x presses, 2 degrees each, make the same turn.
TEST_F(WineViewer, ShiftDragAndTheXKeyTurnTheScene)
{
    const double top = 1.1 * 0.5 + 0.4 * std::sqrt(3.0) / 2;
    viewer->drag(150, 150, 150, 210, {"Shift_L"});
    const Picture turned = await(
        *viewer, [&](const Picture &q) { return boxed(q, -0.4, 0.4, -top, top, 2); }, "turned by 60 degrees");
    EXPECT_TRUE(boxed(turned, -0.4, 0.4, -top, top, 2));
    viewer->drag(150, 210, 150, 150, {"Shift_L"});
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "turned back by the drag");

    viewer->key("x", {}, 30);
    await(
        *viewer, [&](const Picture &q) { return q == turned; }, "x x30 equal to the 60-degree drag");
}

// With 3 facets the ring points sit at 0, 120 and 240 degrees: the solids
// reach from x = 0.4 cos 120 = -0.2 to 0.4.  Never fewer; with 4, -0.4 again.
TEST_F(WineViewer, PlusAndMinusChangeTheFacets)
{
    viewer->key("minus", {}, 37);
    await(
        *viewer, [](const Picture &q) { return boxed(q, -0.2, 0.4, -1.1, 1.1); }, "3 facets");
    viewer->key("minus");
    viewer->key("plus");
    await(
        *viewer, [](const Picture &q) { return boxed(q, -0.4, 0.4, -1.1, 1.1); }, "4 facets");
}

TEST_F(WineViewer, EscapeQuitsWithStatusZero)
{
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

// Windows on the screen besides the program's own, once there are any:
// its menus.  Wine keeps 1 x 1 helper windows of its own there.
std::vector<Rect> awaitMenus(Viewer &v)
{
    std::vector<Rect> menus;
    waitUntil([&] {
        for (Window w : v.otherWindows()) {
            Rect r;
            v.windowRect(w, &r.x, &r.y, &r.w, &r.h);
            if (r.w > 1 && r.h > 1) menus.push_back(r);
        }
        return !menus.empty();
    });
    return menus;
}

// The right button opens a one-entry menu with its corner at the pointer;
// a click on the entry quits.
TEST_F(WineViewer, MenuEntryQuitsWithStatusZero)
{
    viewer->press(3, 200, 200);
    viewer->release(3, 200, 200);
    const std::vector<Rect> menus = awaitMenus(*viewer);
    ASSERT_EQ(menus.size(), 1u) << "menus on the screen";
    Rect window;
    viewer->geometry(&window.x, &window.y, &window.w, &window.h);
    const Rect m = menus[0];
    EXPECT_EQ(m.x - window.x, 200);
    EXPECT_EQ(m.y - window.y, 200);
    EXPECT_TRUE(m.h < 40 && m.w > m.h) << "one entry, a word wide: " << m.w << " x " << m.h;
    const int ex = m.x - window.x + m.w / 2, ey = m.y - window.y + m.h / 2;
    viewer->press(1, ex, ey);
    viewer->release(1, ex, ey);
    EXPECT_EQ(viewer->waitExit(), 0);
}

// examples/cube built by CMake against the installed Windows kit: a 200 x 200
// window showing the 2-unit volume, so the unit cube's face covers 50..150;
// an Alt drag of 40 pixels moves it along; Escape ends it.
TEST(WineKit, CubeBuiltAgainstTheInstalledKitDrawsPansAndQuits)
{
    auto cube = startUnderWine(CUBE_PATH, "Cube", 5, 5);
    ASSERT_TRUE(cube->started()) << "the cube's window did not appear under wine";
    const auto green = [](Rgb c) { return c.r == 0 && c.g == 153 && c.b == 0; };
    const auto white = [](Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; };
    Picture last;
    EXPECT_TRUE(cube->waitFor(
        [&](const Picture &p) {
            return p.width == 200 && green(p.at(51, 100)) && green(p.at(148, 100)) && white(p.at(48, 100)) &&
                   white(p.at(152, 100)) && green(p.at(100, 51)) && white(p.at(100, 48));
        },
        &last))
        << "no green face at 50..150";
    cube->drag(70, 110, 110, 110, {"Alt_L"});
    EXPECT_TRUE(cube->waitFor(
        [&](const Picture &p) {
            return green(p.at(91, 100)) && green(p.at(188, 100)) && white(p.at(88, 100));
        },
        &last))
        << "the face did not move to 90..190";
    cube->key("Escape");
    EXPECT_EQ(cube->waitExit(), 0);
}

} // namespace
