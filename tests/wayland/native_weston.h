// A Wayland session for native clients at density 2: Weston on its x11
// backend with --scale=2, its output a 992 x 736 window (496 x 368 logical
// pixels) at the corner of a private Xvfb's 1024 x 768 screen.  XTEST input
// on that screen reaches Weston as a seat's pointer and keyboard, which
// Weston passes to its clients; the clients' pictures are read back from
// the screen.  No XWayland: the clients speak Wayland only.
//
// Weston's x11 backend moves its pointer by the X pointer's steps, and
// takes the X pointer's place only when it enters the window; so the
// pointer rests off the window (park) between actions, and every action
// enters it afresh.  Off the window, Weston draws no pointer either.
#ifndef NATIVE_WESTON_H
#define NATIVE_WESTON_H

#include <X11/Xlib.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "xharness.h"

// Whether Weston and its x11 backend are installed: without them the tests skip.
bool nativeWestonInstalled();

class NativeWeston
{
  public:
    NativeWeston(); // throws, with Weston's log, if the session does not come up
    ~NativeWeston();
    NativeWeston(const NativeWeston &) = delete;
    NativeWeston &operator=(const NativeWeston &) = delete;

    // Starts a Wayland client (argv[0] looked up on PATH, SDL told to use
    // Wayland), its output discarded; the caller ends it with stopProgram.
    pid_t startClient(const std::vector<std::string> &argv) const;
    std::string log() const;

    // The screen, in its pixels: two to a logical pixel.
    Picture grab() const;
    void move(int x, int y) const;
    // Off Weston's window, below and right of it.
    void park() const { move(1016, 760); }
    void button(int number, bool down) const;
    void key(const std::string &keysym, bool down) const;

  private:
    [[noreturn]] void fail(const std::string &what);
    std::unique_ptr<Xvfb> host_;
    Display *input_ = nullptr;
    std::string dir_, socket_;
    pid_t pid_ = -1;
};

#endif
