// Xvfb, the viewer process, XTEST input and pixel read-back.
#include "xharness.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

int elapsedMs(Clock::time_point since)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A window that vanished mid-grab must fail the test, not kill the runner.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

// Ends the child for certain; waits for it within a bound.
void stopChild(pid_t pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; i++) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        pause(20);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void quietOutput(void)
{
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

} // namespace

// ---- pictures ----------------------------------------------------------------

bool Picture::operator==(const Picture &o) const
{
    if (width != o.width || height != o.height) return false;
    for (size_t i = 0; i < pixels.size(); i++) {
        const Rgb a = pixels[i], b = o.pixels[i];
        if (a.r != b.r || a.g != b.g || a.b != b.b) return false;
    }
    return true;
}

Shade shadeOf(Rgb c)
{
    const int hi = std::max(c.r, std::max(c.g, c.b)), lo = std::min(c.r, std::min(c.g, c.b));
    if (lo >= 110 && hi <= 145 && hi - lo <= 12) return Shade::Grey;
    if (c.b > 60 && c.b > c.r + 40 && c.b > c.g + 40) return Shade::Blue;
    if (c.r > 60 && c.r > c.g + 40 && c.r > c.b + 40) return Shade::Red;
    return Shade::Other;
}

const char *shadeName(Shade s)
{
    switch (s) {
    case Shade::Grey: return "grey";
    case Shade::Blue: return "blue";
    case Shade::Red: return "red";
    default: return "other";
    }
}

// ---- Xvfb ----------------------------------------------------------------------

// A random display number from a large range, so a server that is still
// shutting down never shares a number (and its socket files) with this one.
Xvfb::Xvfb()
{
    std::srand(static_cast<unsigned>(getpid() ^ time(nullptr)));
    for (int attempt = 0; attempt < 20 && name_.empty(); attempt++) {
        const std::string name = ":" + std::to_string(100 + std::rand() % 30000);
        if (access(("/tmp/.X" + name.substr(1) + "-lock").c_str(), F_OK) == 0) continue;
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            quietOutput();
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        // Ready once it accepts a connection; gone means the number was taken.
        const auto start = Clock::now();
        while (elapsedMs(start) < 20000) {
            if (Display *d = XOpenDisplay(name.c_str())) {
                XCloseDisplay(d);
                name_ = name;
                break;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            pause(50);
        }
        if (name_.empty()) {
            stopChild(pid_);
            pid_ = -1;
        }
    }
    if (name_.empty()) throw std::runtime_error("Xvfb did not start");
}

Xvfb::~Xvfb() { stopChild(pid_); }

// ---- the viewer -----------------------------------------------------------------

Viewer::Viewer(const std::string &display) : Viewer(display, {VIEWER_PATH}, "Cylindre et cone")
{
    // Wait for the first frame: the clear colour shows in a corner.
    if (window_ &&
        !waitFor([](const Picture &p) { return p.width > 0 && shadeOf(p.at(2, 2)) == Shade::Grey; }, 20000))
        window_ = 0;
}

Viewer::Viewer(const std::string &display, const std::vector<std::string> &command, const std::string &title)
{
    XSetErrorHandler(ignoreXErrors);
    std::vector<char *> argv;
    for (const std::string &a : command)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    const auto start = Clock::now();
    while (!dpy_ && elapsedMs(start) < 10000) {
        dpy_ = XOpenDisplay(display.c_str());
        if (!dpy_) pause(50);
    }
    if (!dpy_) return;
    window_ = findWindow(title.c_str(), 20000);
    if (!window_) return;
    Window child;
    XTranslateCoordinates(dpy_, window_, DefaultRootWindow(dpy_), 0, 0, &ox_, &oy_, &child);
}

Viewer::~Viewer()
{
    stopChild(pid_);
    if (dpy_) XCloseDisplay(dpy_);
}

// Top-level windows that are on the screen: the viewer's and its menus.
static std::vector<Window> viewableTopLevels(Display *d)
{
    std::vector<Window> out;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return out;
    for (unsigned int i = 0; i < n; i++) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) out.push_back(children[i]);
    }
    if (children) XFree(children);
    return out;
}

Window Viewer::findWindow(const char *title, int timeoutMs)
{
    const auto start = Clock::now();
    do {
        for (Window w : viewableTopLevels(dpy_)) {
            char *name = nullptr;
            const bool match = XFetchName(dpy_, w, &name) && name && std::strcmp(name, title) == 0;
            if (name) XFree(name);
            if (match) return w;
        }
        pause(50);
    } while (elapsedMs(start) < timeoutMs);
    return 0;
}

std::string Viewer::title()
{
    char *name = nullptr;
    std::string out;
    if (XFetchName(dpy_, window_, &name) && name) {
        out = name;
        XFree(name);
    }
    return out;
}

void Viewer::windowRect(Window w, int *x, int *y, int *width, int *height)
{
    XWindowAttributes a{};
    XGetWindowAttributes(dpy_, w, &a);
    Window child;
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, x, y, &child);
    *width = a.width;
    *height = a.height;
}

void Viewer::geometry(int *x, int *y, int *w, int *h) { windowRect(window_, x, y, w, h); }

Picture Viewer::grab()
{
    Picture p;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy_, window_, &a)) return p;
    XImage *img = XGetImage(dpy_, window_, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img) return p;
    p.width = a.width;
    p.height = a.height;
    p.pixels.resize(size_t(a.width) * size_t(a.height));
    for (int r = 0; r < a.height; r++)
        for (int c = 0; c < a.width; c++) {
            const unsigned long v = XGetPixel(img, c, r);
            p.pixels[size_t(r) * a.width + c] =
                Rgb{int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
        }
    XDestroyImage(img);
    return p;
}

bool Viewer::waitFor(const std::function<bool(const Picture &)> &ok, int timeoutMs, Picture *last)
{
    const auto start = Clock::now();
    for (;;) {
        Picture p = grab();
        const bool done = p.width > 0 && ok(p);
        if (last) *last = p;
        if (done) return true;
        if (elapsedMs(start) >= timeoutMs) return false;
        pause(25);
    }
}

bool Viewer::waitForChange(const Picture &from, int timeoutMs, Picture *last)
{
    return waitFor([&](const Picture &p) { return p != from; }, timeoutMs, last);
}

void Viewer::sync() { XSync(dpy_, False); }

void Viewer::move(int x, int y)
{
    XTestFakeMotionEvent(dpy_, -1, ox_ + x, oy_ + y, CurrentTime);
    sync();
}

// Keysyms on a key's shifted level (X, plus) are typed with Shift.
static bool needsShift(Display *d, KeySym sym, KeyCode code)
{
    return XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
}

void Viewer::holdModifiers(const std::vector<std::string> &mods, bool down)
{
    for (const std::string &m : mods) {
        const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(m.c_str()));
        XTestFakeKeyEvent(dpy_, code, down ? True : False, CurrentTime);
    }
    sync();
}

void Viewer::key(const std::string &keysym, const std::vector<std::string> &mods, int times)
{
    const KeySym sym = XStringToKeysym(keysym.c_str());
    const KeyCode code = XKeysymToKeycode(dpy_, sym);
    std::vector<std::string> held = mods;
    if (needsShift(dpy_, sym, code)) held.push_back("Shift_L");
    holdModifiers(held, true);
    for (int i = 0; i < times; i++) {
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        sync();
    }
    holdModifiers(held, false);
}

void Viewer::press(int button, int x, int y)
{
    move(x, y);
    XTestFakeButtonEvent(dpy_, unsigned(button), True, CurrentTime);
    sync();
}

void Viewer::release(int button, int x, int y)
{
    move(x, y);
    XTestFakeButtonEvent(dpy_, unsigned(button), False, CurrentTime);
    sync();
}

void Viewer::drag(int x0, int y0, int x1, int y1, const std::vector<std::string> &mods, int steps)
{
    move(x0, y0);
    holdModifiers(mods, true);
    press(1, x0, y0);
    for (int i = 1; i <= steps; i++)
        move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    release(1, x1, y1);
    holdModifiers(mods, false);
}

void Viewer::resize(int width, int height)
{
    XResizeWindow(dpy_, window_, unsigned(width), unsigned(height));
    sync();
}

std::vector<Window> Viewer::otherWindows()
{
    std::vector<Window> out;
    for (Window w : viewableTopLevels(dpy_))
        if (w != window_) out.push_back(w);
    return out;
}

int Viewer::waitExit(int timeoutMs)
{
    const auto start = Clock::now();
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        pause(20);
    } while (elapsedMs(start) < timeoutMs);
    return -1;
}
