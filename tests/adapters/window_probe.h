// Any top-level window on a display, found by title, placed and read back
// through a connection of its own: for a program with more than one window,
// where the harness's Viewer holds only one.  With no window manager a
// top-level window is the program's own.
#ifndef WINDOW_PROBE_H
#define WINDOW_PROBE_H

#include <X11/Xlib.h>

#include <string>

#include "xharness.h"

class WindowProbe
{
  public:
    explicit WindowProbe(const std::string &display);
    ~WindowProbe();
    WindowProbe(const WindowProbe &) = delete;
    WindowProbe &operator=(const WindowProbe &) = delete;

    // The viewable top-level window titled title, waited for; 0 if none came.
    Window find(const std::string &title);
    // Its corner on the screen.
    void origin(Window w, int *x, int *y);
    Picture grab(Window w);

  private:
    ::Display *dpy_ = nullptr;
};

#endif
