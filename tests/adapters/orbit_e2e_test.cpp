// The orbit examples, glfw_orbit and sdl2_orbit, built against the
// installed kit and driven with real input on a private Xvfb: each camera
// move shows the boxes where our own pinhole camera (orbit_picture.h)
// puts them, and at rest the program sleeps.  Each window is 480 x 320 at
// density 1; the camera starts at (4, 4, 6) looking at the red box at
// (4, 1, -3), the blue box 2.5 to its right.
#include <X11/Xatom.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "box_picture.h"
#include "example_program.h"
#include "orbit_picture.h"
#include "xharness.h"

namespace
{

const Program PROGRAMS[] = {{"glfw_orbit", GLFW_ORBIT_PATH, "GLFW orbit"},
                            {"sdl2_orbit", SDL2_ORBIT_PATH, "SDL2 orbit"}};

const Camera START = {{4, 4, 6}, TARGET, 480, 320};

// The red and blue boxes both where camera shows them.
::testing::AssertionResult shows(const Picture &p, const Camera &camera)
{
    ::testing::AssertionResult red = sameExtent(colourExtent(p, isRed), boxExtent(camera, RED_BOX));
    if (!red) return ::testing::AssertionFailure() << "red box: " << red.message();
    ::testing::AssertionResult blue = sameExtent(colourExtent(p, isBlue), boxExtent(camera, BLUE_BOX));
    if (!blue) return ::testing::AssertionFailure() << "blue box: " << blue.message();
    return ::testing::AssertionSuccess();
}

// The process that owns a window, as it says itself.
pid_t windowPid(const std::string &display, Window w)
{
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && count == 1)
        pid = pid_t(*reinterpret_cast<unsigned long *>(data));
    if (data) XFree(data);
    XCloseDisplay(dpy);
    return pid;
}

// CPU time a process has used, in clock ticks (user and system).
long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; i++) // state .. cmajflt: fields 3 to 13
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

class OrbitProgram : public ::testing::TestWithParam<Program>
{
  protected:
    void SetUp() override
    {
        viewer = startExample(GetParam());
        ASSERT_TRUE(viewer->started()) << GetParam().title << ": no window";
        start = await([&] { return viewer->grab(); }, [](const Picture &p) { return shows(p, START); },
                      "the first picture");
        ASSERT_TRUE(shows(start, START));
    }

    // Waits for the picture of camera; it fails the test if none comes.
    void awaitCamera(const Camera &camera, const char *what)
    {
        const Picture p =
            await([&] { return viewer->grab(); }, [&](const Picture &q) { return shows(q, camera); }, what);
        EXPECT_TRUE(shows(p, camera));
    }

    std::unique_ptr<Viewer> viewer;
    Picture start;
};

// 40 pixels right with no modifier: 40 degrees about the vertical through
// the target, which stays in the middle of the picture.
TEST_P(OrbitProgram, APlainLeftDragTurnsAboutTheTarget)
{
    viewer->drag(200, 160, 240, 160);
    awaitCamera(START.turned(40), "turned by 40 degrees about the target");
    EXPECT_TRUE(isRed(viewer->grab().at(240, 160))) << "the target's pixel";
}

// 60 right and 40 down with the right button: the plane through the
// target follows the pointer, the target itself to (300, 200).
TEST_P(OrbitProgram, ARightDragPansWithThePointer)
{
    viewer->drag(240, 160, 300, 200, {}, 4, 3);
    const Camera panned = START.panned(60, 40);
    double x, y;
    panned.project(TARGET, &x, &y);
    ASSERT_NEAR(x, 300, 1e-9) << "our own camera";
    ASSERT_NEAR(y, 200, 1e-9);
    awaitCamera(panned, "panned by (60, 40)");
}

// One notch away from the user over the blue box: 10% closer, toward the
// point under the pointer, which stays under it.
TEST_P(OrbitProgram, TheWheelMovesTowardWhatIsUnderThePointer)
{
    double x, y;
    START.project(BLUE_BOX, &x, &y);
    const int px = int(std::lround(x)), py = int(std::lround(y));
    viewer->press(4, px, py);
    viewer->release(4, px, py);
    awaitCamera(START.zoomedAt(px, py, 1.1), "a notch toward the blue box");
    EXPECT_TRUE(isBlue(viewer->grab().at(px, py))) << "still under the pointer";
}

// F frames the sphere about the target that holds every box: the same
// direction, the outline touching the top and bottom edges.
TEST_P(OrbitProgram, FFramesTheSceneToTheShorterSide)
{
    viewer->key("f");
    awaitCamera(START.framed(TARGET, SCENE_RADIUS), "the scene framed");
}

// Once the camera has come to rest the loop sleeps: a second with next to
// no CPU time and no new picture, where a loop that kept drawing would use
// most of it.  The camera glides on after a release, so seconds are
// measured one after another, within a bound, until one is quiet.  Checked
// at the start and after a drag.
TEST_P(OrbitProgram, SleepsAtRest)
{
    const pid_t pid = windowPid(privateDisplay(), viewer->window());
    ASSERT_GT(pid, 0) << "the window names no process";
    const long hz = sysconf(_SC_CLK_TCK);
    auto quietSecond = [&](const char *when) {
        long used = -1;
        for (int second = 0; second < 8; second++) {
            const long before = cpuTicks(pid);
            const Picture still = viewer->grab();
            usleep(1000 * 1000); // a measured second, not a wait for anything
            used = cpuTicks(pid) - before;
            if (used <= hz / 20 && viewer->grab() == still) return;
        }
        ADD_FAILURE() << when << ": no quiet second in 8; the last used " << used << " ticks of " << hz;
    };
    quietSecond("after the first picture");
    viewer->drag(200, 160, 240, 160);
    awaitCamera(START.turned(40), "turned by 40 degrees");
    quietSecond("after the drag");
}

// Escape ends the program as the close button does; sdl2_orbit watches
// only SDL_QUIT, which SDL sends for a last window's close button.
TEST_P(OrbitProgram, EscapeEndsTheProgramWithStatusZero)
{
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AdaptersE2E, OrbitProgram, ::testing::ValuesIn(PROGRAMS),
                         [](const ::testing::TestParamInfo<Program> &row) {
                             return std::string(row.param.name);
                         });

} // namespace
