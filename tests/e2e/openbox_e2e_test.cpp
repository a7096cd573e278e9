// The real viewer under a real window manager: Openbox as Debian installs
// it, started on a private Xvfb with a configuration this test writes.
// Openbox's own frame sits around the drawing area, and its mouse bindings
// see every press first.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "scene_picture.h"
#include "xharness.h"

namespace
{

// Debian's default configuration, the one a new user has.
const char DEFAULT_RC[] = "/etc/xdg/openbox/rc.xml";
// The README's change, word for word: in the Frame context, window moves
// go from Alt + left drag to Super + left drag.
const char FREE_ALT[] = "/<context name=\"Frame\">/,/<\\/context>/s/\"A-Left\"/\"W-Left\"/";

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int count(const std::string &text, const std::string &word)
{
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        n++;
    return n;
}

// Runs a program to its end within the harness's bound; its exit status, or -1.
int run(const std::string &display, const std::vector<std::string> &argv)
{
    const pid_t pid = startProgram(display, argv);
    int status = 0;
    if (!waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        stopProgram(pid);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class OpenboxE2E : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        viewer.reset();
        stopProgram(wm);
        if (!dir.empty()) {
            std::remove(rc.c_str());
            rmdir(dir.c_str());
        }
    }

    // Writes the configuration (Debian's, or with the README's change),
    // starts Openbox with it, waits until it manages windows, then starts
    // the viewer and waits for its first picture.  Tests call it through
    // ASSERT_NO_FATAL_FAILURE, so a failure here ends the test.
    void startUnderOpenbox(bool altFreed)
    {
        char tmpl[] = "/tmp/openbox-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        rc = dir + "/rc.xml";
        const std::string original = readFile(DEFAULT_RC);
        ASSERT_GT(count(original, "<context name=\"Frame\">"), 0) << DEFAULT_RC << " missing or changed";
        std::ofstream(rc) << original;
        if (altFreed) {
            ASSERT_EQ(run(server.display(), {"sed", "-i", FREE_ALT, rc}), 0);
            const std::string changed = readFile(rc);
            // Debian's Frame context binds Alt + left press, click and drag.
            ASSERT_EQ(count(changed, "\"W-Left\""), 3);
            ASSERT_EQ(count(changed, "\"A-Left\""), count(original, "\"A-Left\"") - 3);
        }
        wm = startProgram(server.display(), {"openbox", "--config-file", rc});
        ASSERT_TRUE(managing()) << "Openbox did not start";
        viewer = std::make_unique<Viewer>(server.display());
        ASSERT_TRUE(viewer->started()) << "viewer window did not appear";
        ASSERT_TRUE(viewer->waitFor(showsStartPicture, &start));
    }

    // Openbox is ready once it frames a window: a probe window of ours is
    // mapped and must end up inside a frame.  Its start-up (fonts, theme,
    // menus) can take seconds on a loaded machine, hence the longer bound.
    bool managing()
    {
        Display *d = XOpenDisplay(server.display().c_str());
        if (!d) return false;
        const Window root = DefaultRootWindow(d);
        const Window probe = XCreateSimpleWindow(d, root, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(d, probe);
        XSync(d, False);
        const bool up = waitUntil(
            [&] {
                Window r, parent, *children = nullptr;
                unsigned int n = 0;
                if (!XQueryTree(d, probe, &r, &parent, &children, &n)) return false;
                if (children) XFree(children);
                return parent != root;
            },
            4 * WAIT_MS);
        XDestroyWindow(d, probe);
        XCloseDisplay(d);
        return up;
    }

    void frameAt(int *x, int *y)
    {
        int w, h;
        viewer->windowRect(viewer->topLevel(), x, y, &w, &h);
    }

    Xvfb server;
    pid_t wm = -1;
    std::string dir, rc;
    std::unique_ptr<Viewer> viewer;
    Picture start;
};

// The position asked for is the frame's; the drawing area keeps its size.
TEST_F(OpenboxE2E, FramedAndTitledAtFiftyFiftyWithA300By300DrawingArea)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(false));
    EXPECT_EQ(viewer->title(), "Cylindre et cone");
    int fx, fy;
    frameAt(&fx, &fy);
    EXPECT_EQ(fx, 50);
    EXPECT_EQ(fy, 50);
    int x, y, w, h;
    viewer->geometry(&x, &y, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 300);
    EXPECT_GT(y, fy) << "no title bar above the drawing area: not framed";
}

// Shift + left drag is not Openbox's: 60 pixels down turn the scene 60
// degrees about x, raising the top cap's far rim to 1.1 cos 60 + 0.4 sin 60.
TEST_F(OpenboxE2E, ShiftDragTurnsTheScene)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(false));
    viewer->drag(150, 150, 150, 210, {"Shift_L"});
    const double top = 1.1 * 0.5 + 0.4 * std::sqrt(3.0) / 2;
    await(
        *viewer, [&](const Picture &q) { return spans(colExtent(q, 0), rowOf(top), rowOf(-top), 2); },
        "turned 60 degrees about x");
}

// Openbox's own resize: Alt + right drag near the right edge, 300 pixels
// to the right.  Openbox may count its drag from a step after the press, so
// each step is only required to widen the window; whatever width results,
// the scene keeps 300 / 2.6 pixels per unit both ways and stays centred.
TEST_F(OpenboxE2E, ResizeByTheWindowManagerKeepsTheSceneUndistortedAndCentred)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(false));
    int x, y, w = 300, h = 300, widest = 300;
    viewer->drag(290, 150, 590, 150, {"Alt_L"}, 5, 3, [&](int, int) {
        viewer->geometry(&x, &y, &w, &h);
        if (w <= widest) return false;
        widest = w;
        return true;
    });
    viewer->geometry(&x, &y, &w, &h);
    EXPECT_GE(w, 300 + 300 - 60 - 2) << "the window did not follow the pointer";
    EXPECT_EQ(h, 300);
    const double cx = w / 2.0;
    await(
        *viewer,
        [&](const Picture &q) {
            return q.width == w && q.height == 300 &&
                   spans(rowExtent(q, 0.7), colOf(-0.4, cx), colOf(0.4, cx)) &&
                   spans(colExtent(q, -0.2, cx), rowOf(1.1), rowOf(-1.1), 2);
        },
        "the scene centred and undistorted in the wider window");
}

TEST_F(OpenboxE2E, EscapeExitsWithStatusZero)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(false));
    viewer->key("Escape");
    EXPECT_EQ(viewer->waitExit(), 0);
}

// What a new user meets: Openbox takes Alt + left drag and moves the
// window along with the pointer (each step further right and down); the
// viewer never sees the drag, so its picture stays as it was.
TEST_F(OpenboxE2E, WithDebiansBindingsAltDragMovesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(false));
    int fx = 50, fy = 50, lastX = 50, lastY = 50;
    viewer->drag(100, 100, 140, 130, {"Alt_L"}, 4, 1, [&](int, int) {
        frameAt(&fx, &fy);
        if (fx <= lastX || fy <= lastY) return false;
        lastX = fx;
        lastY = fy;
        return true;
    });
    // 40 and 30 pixels of motion, less at most the first step Openbox may fold in.
    EXPECT_GE(fx, 50 + 40 - 10 - 2);
    EXPECT_GE(fy, 50 + 30 - 8);
    await(
        *viewer, [&](const Picture &q) { return q == start; }, "the start picture, unpanned");
}

// After the README's change, Alt + drag reaches the viewer and pans by
// exactly the pointer's motion, as on a bare server; the window stays put.
TEST_F(OpenboxE2E, WithMoveOffAltAltDragPansWithThePointer)
{
    ASSERT_NO_FATAL_FAILURE(startUnderOpenbox(true));
    expectAltDragPansWithThePointer(*viewer);
    int fx, fy;
    frameAt(&fx, &fy);
    EXPECT_EQ(fx, 50);
    EXPECT_EQ(fy, 50);
}

} // namespace
