// The SDL2 examples natively on Wayland at density 2: Weston's x11 backend
// at --scale=2 (see native_weston.h), where a 480 x 320 window has a
// 960 x 640 drawable and each logical pixel is two pixels of the screen.
// sdl2_box and sdl2_two_windows first, then sdl2_orbit.
// Weston places windows where it likes, so each case finds its window by
// the examples' clear colour.  In the window's 960 x 640 pixels the box's
// -1..1 square is 640 pixels high: 320 pixels a unit, centre (480, 320).
// The pictures compared leave out the window's outer 2 pixels, where the
// title bar SDL draws may blend into its top row.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>

#include "box_picture.h"
#include "native_weston.h"
#include "orbit_picture.h"

namespace
{

const int EDGE = 2;
const Frame DRAWABLE = {320, 480 - EDGE, 320 - EDGE};

// Where the clear colour is on the screen: its bounding box, and how much.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    long area = 0;
};

Rect clearColourIn(const Picture &p, Rgb colour = BACKGROUND)
{
    int left = p.width, top = p.height, right = -1, bottom = -1;
    Rect r;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            if (sameColour(p.at(x, y), colour)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                r.area++;
            }
    if (right < 0) return r;
    r.x = left, r.y = top, r.width = right - left + 1, r.height = bottom - top + 1;
    return r;
}

// The window's pixels but its outer EDGE.
Picture crop(const Picture &p, Rect r)
{
    r.x += EDGE, r.y += EDGE, r.width -= 2 * EDGE, r.height -= 2 * EDGE;
    Picture out;
    if (p.width < r.x + r.width || p.height < r.y + r.height) return out;
    out.width = r.width, out.height = r.height;
    for (int y = 0; y < r.height; y++)
        for (int x = 0; x < r.width; x++)
            out.pixels.push_back(p.at(r.x + x, r.y + y));
    return out;
}

::testing::AssertionResult onlyClearAndFront(const Picture &p)
{
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            if (!sameColour(p.at(x, y), BACKGROUND) && !sameColour(p.at(x, y), lit(1)))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << p.at(x, y);
    return ::testing::AssertionSuccess();
}

// Detail finer than a logical pixel along the middle row: a change of
// colour between columns 2k and 2k + 1.  A picture drawn at density 1 and
// scaled up twice has none.
bool finerThanLogicalPixels(const Picture &p)
{
    const int row = p.height / 2;
    for (int x = 0; x + 1 < p.width; x += 2)
        if (!sameColour(p.at(x, row), p.at(x + 1, row))) return true;
    return false;
}

// One session for the cases, started by the first that needs it.
std::unique_ptr<NativeWeston> session;

class Sdl2OnWayland : public ::testing::Test
{
  protected:
    static void TearDownTestSuite() { session.reset(); }
    void SetUp() override
    {
        if (!nativeWestonInstalled())
            GTEST_SKIP() << "Weston or its x11 backend is not installed (scripts/deps.sh wayland)";
        if (!session) session = std::make_unique<NativeWeston>();
    }
    void TearDown() override { stopProgram(pid); }

    // sdl2_box, its window found, clicked into (a plain click, which the
    // view does not take: Weston gives the window the keyboard) and its
    // first picture taken.  Called through ASSERT_NO_FATAL_FAILURE.
    void startBox()
    {
        pid = session->startClient({SDL2_BOX_PATH});
        ASSERT_TRUE(waitUntil([&] {
            window = clearColourIn(session->grab());
            return window.width == 960 && window.height == 640;
        })) << "no 960 x 640 window of the clear colour; found "
            << window.width << " x " << window.height << "; Weston's log:\n"
            << session->log();
        // Into the window once, so that Weston gives it the keyboard.
        click(240, 160);
        // Nothing but the clear colour and the lit front face.
        ASSERT_TRUE(waitUntil([&] {
            start = crop(session->grab(), window);
            return showsFrontFace(start, DRAWABLE) && onlyClearAndFront(start);
        })) << "no first picture: "
            << showsFrontFace(start, DRAWABLE).message() << "; " << onlyClearAndFront(start).message()
            << "; window at " << window.x << ", " << window.y;
    }
    // Screen pixels of a window's logical point.
    int hostX(int x) const { return window.x + 2 * x; }
    int hostY(int y) const { return window.y + 2 * y; }
    void click(int x, int y) const
    {
        session->move(hostX(x), hostY(y));
        session->button(1, true);
        session->button(1, false);
        session->park();
    }
    // A drag between logical points with a modifier key held (none for
    // nullptr), in steps; the left button unless told.
    void drag(const char *modifier, int x0, int y0, int x1, int y1, int button = 1) const
    {
        if (modifier) session->key(modifier, true);
        session->move(hostX(x0), hostY(y0));
        session->button(button, true);
        for (int i = 1; i <= 4; i++)
            session->move(hostX(x0 + (x1 - x0) * i / 4), hostY(y0 + (y1 - y0) * i / 4));
        session->button(button, false);
        if (modifier) session->key(modifier, false);
        session->park();
    }
    Picture grabWindow() const { return crop(session->grab(), window); }
    // The program's exit status once it ends within the bound; -1 if not.
    int exitStatus()
    {
        int status = 0;
        if (!waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; })) return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid = -1;
    Rect window;
    Picture start;
};

// 480 x 320 logical, 960 x 640 drawn: the front face 160 logical pixels,
// 320 of the screen's, in the middle, all at full light.
TEST_F(Sdl2OnWayland, FirstPictureFillsTheDrawableAtDensityTwo)
{
    ASSERT_NO_FATAL_FAILURE(startBox());
    EXPECT_EQ(window.width, 960);
    EXPECT_EQ(window.height, 640);
    for (int row : {160, 320, 479})
        EXPECT_TRUE(rowCovers(start, row - EDGE, lit(1), 320 - EDGE, 640 - EDGE));
    for (int col : {320, 480, 639})
        EXPECT_TRUE(colCovers(start, col - EDGE, lit(1), 160 - EDGE, 480 - EDGE));
    for (auto corner : {std::pair<int, int>{0, 0}, {955, 0}, {0, 635}, {955, 635}})
        EXPECT_PRED2(sameColour, start.at(corner.first, corner.second), BACKGROUND);
}

// 30 logical pixels right and 20 down are 60 and 40 of the screen's: the
// picture follows the pointer pixel for pixel.
TEST_F(Sdl2OnWayland, AltDragPansWithThePointerExactly)
{
    ASSERT_NO_FATAL_FAILURE(startBox());
    drag("Alt_L", 200, 160, 230, 180);
    await([&] { return grabWindow(); }, [&](const Picture &q) { return shiftedBy(start, q, 60, 40); },
          "moved by (60, 40) pixels");
}

// 30 logical pixels across: 30 degrees, drawn with detail finer than a
// logical pixel (the turned edges fall between the screen's pixels).
TEST_F(Sdl2OnWayland, ShiftDragTurnsADegreePerLogicalPixel)
{
    ASSERT_NO_FATAL_FAILURE(startBox());
    drag("Shift_L", 200, 160, 230, 160);
    const Picture p =
        await([&] { return grabWindow(); },
              [](const Picture &q) { return showsTurnedAboutY(q, DRAWABLE, 30); }, "turned by 30 degrees");
    EXPECT_TRUE(finerThanLogicalPixels(p));
    EXPECT_FALSE(finerThanLogicalPixels(start)) << "the front face's edges fall on logical pixels";
}

// One notch away from the user (X's button 4): the example's 1.1, the face
// 320 * 1.1 = 352 pixels.
TEST_F(Sdl2OnWayland, TheWheelZoomsByANotch)
{
    ASSERT_NO_FATAL_FAILURE(startBox());
    session->move(hostX(240), hostY(160));
    session->button(4, true);
    session->button(4, false);
    session->park();
    await([&] { return grabWindow(); }, [](const Picture &q) { return showsFrontFace(q, DRAWABLE, 1.1); },
          "zoomed by 1.1");
}

// Two windows, 320 x 240 logical each (640 x 480 of the screen's): Escape
// in one closes it, and the program goes on with the other, which still
// turns, and ends with it.  Both windows show the clear colour, so one
// window's worth of it spans exactly 640 x 480.
TEST_F(Sdl2OnWayland, EscapeClosesOnlyItsWindow)
{
    pid = session->startClient({SDL2_TWO_WINDOWS_PATH});
    auto spans = [](const Rect &r, int width, int height) { return r.width == width && r.height == height; };
    Picture before;
    ASSERT_TRUE(waitUntil([&] {
        before = session->grab();
        window = clearColourIn(before);
        return window.area > 0 && !spans(window, 640, 480) && window.width >= 640 && window.height >= 480;
    })) << "not both windows; the clear colour spans "
        << window.width << " x " << window.height << "; Weston's log:\n"
        << session->log();
    // A point of the clear colour with 40 pixels of it to the right: in a window, room to drag.
    auto clearPoint = [](const Picture &p, int *x, int *y) {
        for (int r = 20; r < p.height; r++)
            for (int c = 0; c + 40 < p.width; c++)
                if (sameColour(p.at(c, r), BACKGROUND) && sameColour(p.at(c + 40, r), BACKGROUND) &&
                    sameColour(p.at(c, r - 20), BACKGROUND)) {
                    *x = c, *y = r;
                    return true;
                }
        return false;
    };
    int x = 0, y = 0;
    ASSERT_TRUE(clearPoint(before, &x, &y));
    session->move(x, y); // the window on top there takes the keyboard at the click
    session->button(1, true);
    session->button(1, false);
    session->key("Escape", true);
    session->key("Escape", false);
    session->park();

    Picture after;
    ASSERT_TRUE(waitUntil([&] {
        after = session->grab();
        return spans(clearColourIn(after), 640, 480);
    })) << "not one window left after Escape";
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "the program ended with a window left";
    ASSERT_TRUE(clearPoint(after, &x, &y));
    session->move(x, y);
    session->button(1, true);
    session->button(1, false);
    session->key("Shift_L", true);
    session->button(1, true);
    for (int i = 1; i <= 4; i++)
        session->move(x + 10 * i, y);
    session->button(1, false);
    session->key("Shift_L", false);
    session->park();
    EXPECT_TRUE(waitUntil([&] { return !(session->grab() == after); }))
        << "the other window's box did not turn";

    session->move(x, y);
    session->key("Escape", true);
    session->key("Escape", false);
    EXPECT_EQ(exitStatus(), 0) << "the program did not end with its last window";
}

// sdl2_orbit at density 2: its 480 x 320 window draws 960 x 640 pixels,
// and our own camera (orbit_picture.h) at that size says where the red
// and blue boxes show.  Drags count logical pixels: a degree each, and a
// pan that follows the pointer over two pixels of the screen for each.
const Rgb ORBIT_CLEAR = {26, 26, 38}; // (0.1, 0.1, 0.15) in 8 bits
const Camera ORBIT_START = {{4, 4, 6}, TARGET, 960, 640, 2};

class Sdl2OrbitOnWayland : public Sdl2OnWayland
{
  protected:
    // The boxes where camera puts them in the window's pixels.
    ::testing::AssertionResult shows(const Camera &camera) const
    {
        const Picture p = session->grab();
        if (p.width < window.x + 960 || p.height < window.y + 640)
            return ::testing::AssertionFailure() << "no picture";
        const Extent red = colourExtent(p, isRed, window.x, window.y, 960, 640);
        const Extent blue = colourExtent(p, isBlue, window.x, window.y, 960, 640);
        auto local = [&](Extent e) {
            e.left -= window.x, e.right -= window.x, e.top -= window.y, e.bottom -= window.y;
            return e;
        };
        ::testing::AssertionResult r = sameExtent(local(red), boxExtent(camera, RED_BOX));
        if (!r) return ::testing::AssertionFailure() << "red box: " << r.message();
        r = sameExtent(local(blue), boxExtent(camera, BLUE_BOX));
        if (!r) return ::testing::AssertionFailure() << "blue box: " << r.message();
        return r;
    }
    void awaitCamera(const Camera &camera, const char *what) const
    {
        ::testing::AssertionResult last = ::testing::AssertionFailure();
        EXPECT_TRUE(waitUntil([&] { return bool(last = shows(camera)); })) << what << ": " << last.message();
    }
    // sdl2_orbit, its window found by its clear colour, clicked into (a
    // click that moves nothing) and its first picture checked.
    void startOrbit()
    {
        pid = session->startClient({SDL2_ORBIT_PATH});
        ASSERT_TRUE(waitUntil([&] {
            window = clearColourIn(session->grab(), ORBIT_CLEAR);
            return window.width == 960 && window.height == 640;
        })) << "no 960 x 640 window of the clear colour; found "
            << window.width << " x " << window.height << "; Weston's log:\n"
            << session->log();
        click(20, 20);
        awaitCamera(ORBIT_START, "the first picture");
    }
};

TEST_F(Sdl2OrbitOnWayland, FirstPictureIsTheCamerasAtDensityTwo) { ASSERT_NO_FATAL_FAILURE(startOrbit()); }

// 30 logical pixels across: 30 degrees about the vertical through the target.
TEST_F(Sdl2OrbitOnWayland, APlainDragTurnsADegreePerLogicalPixel)
{
    ASSERT_NO_FATAL_FAILURE(startOrbit());
    drag(nullptr, 200, 160, 230, 160);
    awaitCamera(ORBIT_START.turned(30), "turned by 30 degrees");
}

// 30 right and 20 down, logical: the target plane follows the pointer by
// 60 and 40 of the window's pixels.
TEST_F(Sdl2OrbitOnWayland, ARightDragPansWithThePointerExactly)
{
    ASSERT_NO_FATAL_FAILURE(startOrbit());
    drag(nullptr, 240, 160, 270, 180, 3);
    awaitCamera(ORBIT_START.panned(60, 40), "panned by (60, 40) pixels");
}

// sdl2_orbit watches only SDL_QUIT: Escape on its only window brings it,
// as the close button would.
TEST_F(Sdl2OrbitOnWayland, EscapeEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(startOrbit());
    session->move(hostX(20), hostY(20));
    session->key("Escape", true);
    session->key("Escape", false);
    session->park();
    EXPECT_EQ(exitStatus(), 0) << "the program did not end on Escape";
}

} // namespace
