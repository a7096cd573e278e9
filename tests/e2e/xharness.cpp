// Xvfb and its cookie, programs started on it, XTEST input and pixel read-back.
#include "xharness.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

int elapsedMs(Clock::time_point since)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// A window that vanished mid-grab must fail the test, not kill the runner.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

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

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const auto start = Clock::now();
    for (;;) {
        if (done()) return true;
        if (elapsedMs(start) >= timeoutMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

pid_t startProgram(const std::string &display, const std::vector<std::string> &argv)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        quietOutput();
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Asks politely, then for certain; never waits without a bound.
void stopProgram(pid_t pid)
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (waitUntil([pid] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 2000)) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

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

// ---- private folders -------------------------------------------------------------

namespace
{

// This process's PID namespace as a number; empty where it cannot be read.
std::string pidNamespace()
{
    char link[64];
    const ssize_t n = readlink("/proc/self/ns/pid", link, sizeof link);
    std::string digits;
    for (ssize_t i = 0; i < n; i++)
        if (link[i] >= '0' && link[i] <= '9') digits += link[i];
    return digits;
}

// Whether process pid of this namespace runs, as any user.
bool processRuns(long pid) { return kill(pid_t(pid), 0) == 0 || errno == EPERM; }

// Whether the folder's "servers" file names a process that runs, or holds
// what cannot be judged.  No file: no server outlives its maker.
bool serverRuns(const std::string &dir)
{
    const int fd = open((dir + "/servers").c_str(), O_RDONLY | O_NOFOLLOW);
    if (fd < 0) return errno != ENOENT;
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(fd);
    static const std::regex line("[1-9][0-9]{0,8}");
    std::stringstream lines(text);
    for (std::string pid; std::getline(lines, pid);)
        if (!std::regex_match(pid, line) || processRuns(std::stol(pid))) return true;
    return false;
}

} // namespace

void removeStaleDirs(const std::string &tmp)
{
    const std::string ns = pidNamespace();
    if (ns.empty()) return;
    static const std::regex ours("cylcone-(xauth|weston)\\.([0-9]+)\\.([1-9][0-9]{0,8})\\.[A-Za-z0-9]{6}");
    std::vector<std::string> stale;
    DIR *listing = opendir(tmp.c_str());
    if (!listing) return;
    while (const dirent *entry = readdir(listing)) {
        const std::string name = entry->d_name, path = tmp + "/" + name;
        std::smatch part;
        struct stat st;
        if (!std::regex_match(name, part, ours) || part[2] != ns) continue;
        if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
            (st.st_mode & 07777) != 0700)
            continue;
        if (!processRuns(std::stol(part[3])) && !serverRuns(path)) stale.push_back(path);
    }
    closedir(listing);
    // remove_all removes links, never what they point to.
    for (const std::string &path : stale) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

std::string makePrivateDir(const std::string &kind)
{
    removeStaleDirs("/tmp");
    std::string path = "/tmp/cylcone-" + kind + "." + pidNamespace() + "." + std::to_string(getpid()) + ".XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a private folder for " + kind);
    return path;
}

// ---- cookies -------------------------------------------------------------------

namespace
{

// The cookie of one live Cookie, and the display it was admitted for.
struct AuthEntry {
    const Cookie *owner;
    std::string number; // the display's number; empty until admitted
    std::string data;
};

// The private directory and its clients' file exist while entries is not
// empty; XAUTHORITY names that file meanwhile, and is restored after.
std::string cookieDir;
std::vector<AuthEntry> entries;
int serverFilesMade = 0;
bool hadAuthority = false;
std::string savedAuthority;

std::string clientsFile() { return cookieDir + "/clients"; }

// The format libXau reads and the server's -auth takes: a big-endian
// family, then address, display number, protocol name and data, each a
// big-endian length and its bytes.  FamilyWild matches the local machine
// under any of its names; an empty number matches every display.
void putCounted(std::string &out, const std::string &s)
{
    out += char(s.size() >> 8);
    out += char(s.size() & 0xff);
    out += s;
}

std::string authRecord(const std::string &number, const std::string &data)
{
    std::string out = "\xff\xff"; // FamilyWild
    putCounted(out, "");
    putCounted(out, number);
    putCounted(out, "MIT-MAGIC-COOKIE-1");
    putCounted(out, data);
    return out;
}

// Written aside and renamed into place: a client connecting meanwhile reads
// the old file or the new one, never half of one.
bool writeFile(const std::string &path, const std::string &contents)
{
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!(out << contents) || !out.flush()) return false;
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}

bool writeClientsFile()
{
    std::string all;
    for (const AuthEntry &e : entries)
        if (!e.number.empty()) all += authRecord(e.number, e.data);
    return writeFile(clientsFile(), all);
}

} // namespace

Cookie::Cookie()
{
    char random[16];
    if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random))
        throw std::runtime_error("no random bytes for a cookie");
    if (entries.empty()) {
        cookieDir = makePrivateDir("xauth");
        const char *own = std::getenv("XAUTHORITY");
        hadAuthority = own != nullptr;
        savedAuthority = own ? own : "";
        setenv("XAUTHORITY", clientsFile().c_str(), 1);
    }
    entries.push_back({this, "", std::string(random, sizeof random)});
    serverFile_ = cookieDir + "/server" + std::to_string(++serverFilesMade);
    if (!writeFile(serverFile_, authRecord("", entries.back().data)) || !writeClientsFile())
        throw std::runtime_error("cannot write the cookie files in " + cookieDir);
}

Cookie::~Cookie()
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const AuthEntry &e) { return e.owner == this; }),
                  entries.end());
    std::remove(serverFile_.c_str());
    if (!entries.empty()) {
        writeClientsFile();
        return;
    }
    std::remove(clientsFile().c_str());
    rmdir(cookieDir.c_str());
    cookieDir.clear();
    if (hadAuthority)
        setenv("XAUTHORITY", savedAuthority.c_str(), 1);
    else
        unsetenv("XAUTHORITY");
}

// display is ":N" or ":N.S"; the authority file names the N.
void Cookie::admit(const std::string &display)
{
    const size_t colon = display.find(':'), dot = display.find('.', colon);
    for (AuthEntry &e : entries)
        if (e.owner == this)
            e.number = display.substr(colon + 1, dot == std::string::npos ? dot : dot - colon - 1);
    if (!writeClientsFile()) throw std::runtime_error("cannot write " + clientsFile());
}

// A client of its own, so this process's connections and environment stay
// as they are; Xlib's complaint about a refusal is not shown.
bool admits(const std::string &display, const std::string &authority)
{
    const pid_t pid = fork();
    if (pid == 0) {
        quietOutput();
        setenv("XAUTHORITY", authority.c_str(), 1);
        _exit(XOpenDisplay(display.c_str()) ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || !waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        stopProgram(pid);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
        cookie_.admit(name);
        pid_ = startProgram(name, {"Xvfb", name, "-auth", cookie_.serverFile(), "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp", "-noreset"});
        // Ready once it lets this process in; gone means the number was taken.
        bool gone = false;
        waitUntil(
            [&] {
                if (Display *d = XOpenDisplay(name.c_str())) {
                    XCloseDisplay(d);
                    name_ = name;
                    return true;
                }
                gone = waitpid(pid_, nullptr, WNOHANG) == pid_;
                return gone;
            },
            20000);
        if (gone) pid_ = -1;
        if (name_.empty()) {
            stopProgram(pid_);
            pid_ = -1;
        }
    }
    if (name_.empty()) throw std::runtime_error("Xvfb did not start");
}

Xvfb::~Xvfb() { stopProgram(pid_); }

// ---- the program and its window ---------------------------------------------------

namespace
{

std::vector<Window> childrenOf(Display *d, Window w)
{
    std::vector<Window> out;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n) && children) {
        out.assign(children, children + n);
        XFree(children);
    }
    return out;
}

// Top-level windows that are on the screen: the viewer's (or its frame) and menus.
std::vector<Window> viewableTopLevels(Display *d)
{
    std::vector<Window> out;
    for (Window w : childrenOf(d, DefaultRootWindow(d))) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) out.push_back(w);
    }
    return out;
}

bool titled(Display *d, Window w, const char *title)
{
    char *name = nullptr;
    const bool match = XFetchName(d, w, &name) && name && std::strcmp(name, title) == 0;
    if (name) XFree(name);
    return match;
}

// The titled window at or below w; a window manager puts it inside its frame.
Window findTitled(Display *d, Window w, const char *title, int depth)
{
    if (titled(d, w, title)) return w;
    if (depth == 0) return 0;
    for (Window c : childrenOf(d, w))
        if (Window found = findTitled(d, c, title, depth - 1)) return found;
    return 0;
}

} // namespace

Viewer::Viewer(const std::string &display, const std::vector<std::string> &command, const std::string &title)
{
    XSetErrorHandler(ignoreXErrors);
    pid_ = startProgram(display, command.empty() ? std::vector<std::string>{VIEWER_PATH} : command);
    waitUntil([&] { return (dpy_ = XOpenDisplay(display.c_str())) != nullptr; });
    if (!dpy_) return;
    input_ = dpy_;
    waitUntil([&] {
        for (Window w : viewableTopLevels(dpy_))
            if ((window_ = findTitled(dpy_, w, title.c_str(), 2))) return true;
        return false;
    });
    // The viewer's first frame: its grey clear colour shows in a corner.
    if (window_ && title == VIEWER_TITLE &&
        !waitFor([](const Picture &p) { return shadeOf(p.at(2, 2)) == Shade::Grey; }))
        window_ = 0;
}

Viewer::~Viewer()
{
    stopProgram(pid_);
    if (input_ && input_ != dpy_) XCloseDisplay(input_);
    if (dpy_) XCloseDisplay(dpy_);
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

Window Viewer::topLevel()
{
    Window w = window_, root, parent, *children = nullptr;
    unsigned int n = 0;
    while (XQueryTree(dpy_, w, &root, &parent, &children, &n)) {
        if (children) XFree(children);
        if (parent == root) return w;
        w = parent;
    }
    return window_;
}

bool Viewer::focused()
{
    Window focus;
    int revert;
    XGetInputFocus(dpy_, &focus, &revert);
    return focus == window_ || focus == topLevel();
}

bool Viewer::pointerAt(int x, int y)
{
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned int mask;
    return XQueryPointer(dpy_, window_, &root, &child, &rootX, &rootY, &winX, &winY, &mask) && winX == x &&
           winY == y;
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

// Where input reaches the window's corner on the screen input goes to.
void Viewer::origin(int *x, int *y)
{
    Window child;
    XTranslateCoordinates(dpy_, window_, DefaultRootWindow(dpy_), 0, 0, x, y, &child);
    *x += inputDx_;
    *y += inputDy_;
}

void Viewer::inputThrough(const std::string &display, int dx, int dy)
{
    Display *other = nullptr;
    waitUntil([&] { return (other = XOpenDisplay(display.c_str())) != nullptr; });
    if (!other) throw std::runtime_error("cannot open " + display + " for input");
    if (input_ != dpy_) XCloseDisplay(input_);
    input_ = other;
    inputDx_ = dx;
    inputDy_ = dy;
}

Picture grabWindow(Display *dpy, Window window)
{
    Picture p;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy, window, &a)) return p;
    XImage *img = XGetImage(dpy, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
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

Picture Viewer::grab() { return grabWindow(dpy_, window_); }

bool Viewer::waitFor(const std::function<bool(const Picture &)> &ok, Picture *last)
{
    return waitUntil([&] {
        Picture p = grab();
        const bool done = p.width > 0 && ok(p);
        if (last) *last = std::move(p);
        return done;
    });
}

bool Viewer::waitForChange(const Picture &from, Picture *last)
{
    return waitFor([&](const Picture &p) { return !(p == from); }, last);
}

void Viewer::sync() { XSync(input_, False); }

// The window's origin is read afresh: a window manager may have moved it.
void Viewer::move(int x, int y)
{
    int ox, oy;
    origin(&ox, &oy);
    XTestFakeMotionEvent(input_, -1, ox + x, oy + y, CurrentTime);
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
        const KeyCode code = XKeysymToKeycode(input_, XStringToKeysym(m.c_str()));
        XTestFakeKeyEvent(input_, code, down ? True : False, CurrentTime);
    }
    sync();
}

void Viewer::key(const std::string &keysym, const std::vector<std::string> &mods, int times)
{
    const KeySym sym = XStringToKeysym(keysym.c_str());
    const KeyCode code = XKeysymToKeycode(input_, sym);
    std::vector<std::string> held = mods;
    if (needsShift(input_, sym, code)) held.push_back("Shift_L");
    holdModifiers(held, true);
    for (int i = 0; i < times; i++) {
        XTestFakeKeyEvent(input_, code, True, CurrentTime);
        XTestFakeKeyEvent(input_, code, False, CurrentTime);
        sync();
    }
    holdModifiers(held, false);
}

void Viewer::press(int button, int x, int y)
{
    move(x, y);
    XTestFakeButtonEvent(input_, unsigned(button), True, CurrentTime);
    sync();
}

void Viewer::release(int button, int x, int y)
{
    move(x, y);
    XTestFakeButtonEvent(input_, unsigned(button), False, CurrentTime);
    sync();
}

// The pointer's path is fixed on the screen when the drag starts, so a
// window that moves or grows under it does not bend the path.
void Viewer::drag(int x0, int y0, int x1, int y1, const std::vector<std::string> &mods, int steps, int button,
                  const std::function<bool(int x, int y)> &reached)
{
    int ox, oy;
    origin(&ox, &oy);
    const auto to = [&](int x, int y) {
        XTestFakeMotionEvent(input_, -1, ox + x, oy + y, CurrentTime);
        sync();
    };
    to(x0, y0);
    holdModifiers(mods, true);
    XTestFakeButtonEvent(input_, unsigned(button), True, CurrentTime);
    sync();
    // A window manager starts its move or resize at the first motion past
    // its threshold and may fold the motions queued by then into it; it
    // follows the pointer from the next motion on.  So a step not yet taken
    // is offered again, through a one-pixel detour, until it is.
    if (reached) to(x0 + 2, y0);
    for (int i = 1; i <= steps; i++) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        to(x, y);
        if (reached)
            waitUntil([&] {
                if (reached(x, y)) return true;
                to(x, y + 1);
                to(x, y);
                return false;
            });
    }
    XTestFakeButtonEvent(input_, unsigned(button), False, CurrentTime);
    sync();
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
    const Window own = topLevel();
    for (Window w : viewableTopLevels(dpy_))
        if (w != own) out.push_back(w);
    return out;
}

int Viewer::waitExit()
{
    int status = 0;
    if (!waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
