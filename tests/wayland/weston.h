// A Wayland session for the end-to-end tests: Weston with XWayland, as
// GNOME and KDE sessions run X programs.
#ifndef WESTON_H
#define WESTON_H

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "xharness.h"

// Whether Weston and Xwayland are installed: without them the tests skip.
bool westonInstalled();

enum class Backend {
    Headless, // no screen; XTEST input goes to Xwayland itself
    X11,      // a window on a private Xvfb; input passes through Weston
};

// Weston in a private runtime directory, stopped when this goes.  Weston
// picks the X display itself and names it in its log; Xwayland starts at
// the first X client and admits only clients with this process's cookie.
class Weston
{
  public:
    explicit Weston(Backend backend);
    ~Weston();
    Weston(const Weston &) = delete;
    Weston &operator=(const Weston &) = delete;
    const std::string &display() const { return display_; }
    std::string log() const;
    // Sends the viewer's input the way this session's input comes.
    void routeInput(Viewer &viewer) const;

  private:
    void start(const std::string &hostDisplay, const std::vector<std::string> &backendOptions);
    void findOwnWindow();
    [[noreturn]] void fail(const std::string &what);
    std::unique_ptr<Xvfb> host_; // the X11 backend's
    Cookie cookie_;
    std::string dir_;
    pid_t pid_ = -1;
    std::string display_;
    int windowX_ = 0, windowY_ = 0; // Weston's window on the host
};

#endif
