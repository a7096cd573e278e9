// Weston with XWayland for the tests, and its display's cookie.
#include "weston.h"

#include <X11/extensions/XTest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{

bool executableOnPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// The display Weston's log names, once its line is whole; else empty.
std::string displayIn(const std::string &log)
{
    const std::string said = "xserver listening on display :";
    const size_t at = log.find(said);
    if (at == std::string::npos) return "";
    const size_t from = at + said.size(), end = log.find_first_not_of("0123456789", from);
    if (end == std::string::npos || end == from || log[end] != '\n') return "";
    return log.substr(from - 1, end - from + 1);
}

} // namespace

bool westonInstalled() { return executableOnPath("weston") && executableOnPath("Xwayland"); }

// Weston 10 starts Xwayland without -auth: Xwayland then admits any client
// of its own user, on sockets in /tmp/.X11-unix and the abstract namespace
// however private the runtime directory is.  So Weston runs a wrapper in
// its place that adds this process's cookie, as the test's Xvfb has one.
Weston::Weston(Backend backend)
{
    if (backend == Backend::Headless) {
        start("", {"--backend=headless-backend.so"});
        return;
    }
    host_ = std::make_unique<Xvfb>();
    // The pointer starts off Weston's window (800 x 600 at the corner of the
    // 1024 x 768 screen) and enters it with the first input, as a user's does.
    if (Display *d = XOpenDisplay(host_->display().c_str())) {
        XTestFakeMotionEvent(d, -1, 1000, 740, CurrentTime);
        XSync(d, False);
        XCloseDisplay(d);
    }
    start(host_->display(), {"--backend=x11-backend.so", "--width=800", "--height=600"});
    findOwnWindow();
}

void Weston::start(const std::string &hostDisplay, const std::vector<std::string> &backendOptions)
{
    dir_ = makePrivateDir("weston");
    const std::string wrapper = dir_ + "/xwayland", config = dir_ + "/weston.ini";
    std::ofstream(wrapper) << "#!/bin/sh\nexec Xwayland \"$@\" -auth '" << cookie_.serverFile() << "'\n";
    chmod(wrapper.c_str(), 0700);
    std::ofstream(config) << "[xwayland]\npath=" << wrapper << "\n";

    std::vector<std::string> argv = {"env", "XDG_RUNTIME_DIR=" + dir_, "weston"};
    argv.insert(argv.end(), backendOptions.begin(), backendOptions.end());
    argv.insert(argv.end(), {"--use-pixman", "--xwayland", "--idle-time=0", "--socket=viewer-e2e",
                             "--config=" + config, "--log=" + dir_ + "/weston.log"});
    pid_ = startProgram(hostDisplay, argv);
    bool gone = false;
    waitUntil([&] {
        display_ = displayIn(log());
        gone = waitpid(pid_, nullptr, WNOHANG) == pid_;
        return !display_.empty() || gone;
    });
    if (gone) pid_ = -1;
    if (display_.empty()) fail("Weston named no X display");
    cookie_.admit(display_);
}

// Weston's output window is the one window on its host's screen.
void Weston::findOwnWindow()
{
    Display *d = XOpenDisplay(host_->display().c_str());
    if (!d) fail("cannot open Weston's host display");
    const Window root = DefaultRootWindow(d);
    const bool found = waitUntil([&] {
        Window r, parent, *children = nullptr;
        unsigned int n = 0;
        bool shown = false;
        if (XQueryTree(d, root, &r, &parent, &children, &n) && children) {
            for (unsigned int i = 0; i < n && !shown; i++) {
                XWindowAttributes a;
                Window child;
                shown = XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                        XTranslateCoordinates(d, children[i], root, 0, 0, &windowX_, &windowY_, &child);
            }
            XFree(children);
        }
        return shown;
    });
    XCloseDisplay(d);
    if (!found) fail("Weston's window did not show on its host display");
}

void Weston::fail(const std::string &what)
{
    const std::string text = log();
    stopProgram(pid_);
    pid_ = -1;
    std::filesystem::remove_all(dir_);
    throw std::runtime_error(what + "; Weston's log:\n" + text);
}

// Weston ends Xwayland and removes the display's socket and lock file.
Weston::~Weston()
{
    stopProgram(pid_);
    std::filesystem::remove_all(dir_);
}

std::string Weston::log() const
{
    std::ifstream in(dir_ + "/weston.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Weston::routeInput(Viewer &viewer) const
{
    if (host_) viewer.inputThrough(host_->display(), windowX_, windowY_);
}
