// Weston on its x11 backend at scale 2, for native Wayland clients.
#include "native_weston.h"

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

// PATH is split on ':' and each non-empty directory is checked for an executable of that name; an
// unset PATH checks nothing and returns false.
bool onPath(const std::string &program)
{
    const char *path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace

// Weston's backends live in libweston-<major>/ under the library directory.
bool nativeWestonInstalled()
{
    if (!onPath("weston")) return false;
    for (const char *dir :
         {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib"}) {
        // With the error_code form, a directory that does not exist iterates as empty instead of
        // throwing.
        std::error_code missing;
        for (const auto &entry : std::filesystem::directory_iterator(dir, missing))
            if (entry.path().filename().string().rfind("libweston-", 0) == 0 &&
                std::filesystem::exists(entry.path() / "x11-backend.so"))
                return true;
    }
    return false;
}

// The desktop shell with a black background, no panel and no animations,
// so that a client's window is all there is and shows at once.
NativeWeston::NativeWeston() : host_(std::make_unique<Xvfb>())
{
    // mkdtemp replaces the XXXXXX in place and creates the directory, so dir_ is a fresh path used
    // as Weston's runtime directory.
    char tmpl[] = "/tmp/weston-native-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("cannot make Weston's runtime directory");
    dir_ = tmpl;
    // Putting the process id in the socket name keeps test processes that run at the same time
    // apart.
    socket_ = "viewkit-native-" + std::to_string(getpid());
    const std::string config = dir_ + "/weston.ini";
    std::ofstream(config) << "[shell]\nbackground-color=0xff000000\npanel-position=none\nlocking=false\n"
                             "animation=none\nstartup-animation=none\nclose-animation=none\n";
    // A separate connection to the host X server, used for the readiness check, screen grabs and
    // faked input.
    input_ = XOpenDisplay(host_->display().c_str());
    if (!input_) fail("cannot open Weston's host display");
    park();
    // A scale of 2 with a 496x368 output makes Weston's host window 992x736, the size the
    // readiness check looks for.
    pid_ = startProgram(host_->display(),
                        {"env", "XDG_RUNTIME_DIR=" + dir_, "weston", "--backend=x11-backend.so", "--scale=2",
                         "--width=496", "--height=368", "--use-pixman", "--idle-time=0",
                         "--socket=" + socket_, "--config=" + config, "--log=" + dir_ + "/weston.log"});
    // Ready: its socket is there and its output covers the screen.
    bool gone = false;
    const bool ready = waitUntil([&] {
        // WNOHANG reaps Weston if it has already exited without blocking, which ends the wait
        // early instead of waiting out the timeout.
        gone = waitpid(pid_, nullptr, WNOHANG) == pid_;
        if (gone || !std::filesystem::exists(dir_ + "/" + socket_)) return false;
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        bool shown = false;
        if (XQueryTree(input_, DefaultRootWindow(input_), &root, &parent, &children, &n) && children) {
            for (unsigned int i = 0; i < n && !shown; i++) {
                XWindowAttributes a;
                shown = XGetWindowAttributes(input_, children[i], &a) && a.map_state == IsViewable &&
                        a.width == 992 && a.height == 736;
            }
            XFree(children);
        }
        return shown || gone;
    });
    // A reaped process id may be reused, so it is cleared before fail tries to stop it.
    if (gone) pid_ = -1;
    if (!ready || gone) fail("Weston did not come up on its x11 backend");
}

void NativeWeston::fail(const std::string &what)
{
    // The log is read before remove_all deletes the directory that holds it.
    const std::string text = log();
    if (input_) XCloseDisplay(input_);
    input_ = nullptr;
    // A throwing constructor never runs the destructor, so fail releases the display, the process
    // and the directory itself.
    stopProgram(pid_);
    pid_ = -1;
    std::filesystem::remove_all(dir_);
    throw std::runtime_error(what + "; Weston's log:\n" + text);
}

NativeWeston::~NativeWeston()
{
    if (input_) XCloseDisplay(input_);
    stopProgram(pid_);
    std::filesystem::remove_all(dir_);
}

std::string NativeWeston::log() const
{
    std::ifstream in(dir_ + "/weston.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t NativeWeston::startClient(const std::vector<std::string> &argv) const
{
    // Unsetting DISPLAY leaves the client no X server to fall back to; SDL is sent to Wayland, and
    // the socket and runtime directory point at this Weston.
    std::vector<std::string> command = {"env",
                                        "-u",
                                        "DISPLAY",
                                        "SDL_VIDEODRIVER=wayland",
                                        "WAYLAND_DISPLAY=" + socket_,
                                        "XDG_RUNTIME_DIR=" + dir_};
    command.insert(command.end(), argv.begin(), argv.end());
    return startProgram("", command);
}

Picture NativeWeston::grab() const { return grabWindow(input_, DefaultRootWindow(input_)); }

void NativeWeston::move(int x, int y) const
{
    // Screen -1 means the current screen, and XSync waits until the server has handled the event
    // before returning.
    XTestFakeMotionEvent(input_, -1, x, y, CurrentTime);
    XSync(input_, False);
}

void NativeWeston::button(int number, bool down) const
{
    XTestFakeButtonEvent(input_, unsigned(number), down, CurrentTime);
    XSync(input_, False);
}

void NativeWeston::key(const std::string &keysym, bool down) const
{
    // The keysym name is turned into a keysym and then into a keycode on the host display's
    // keyboard map.
    XTestFakeKeyEvent(input_, XKeysymToKeycode(input_, XStringToKeysym(keysym.c_str())), down, CurrentTime);
    XSync(input_, False);
}
