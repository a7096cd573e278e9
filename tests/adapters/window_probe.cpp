// Top-level windows found by title, their places and their pixels.
#include "window_probe.h"

#include <X11/Xutil.h> // XGetPixel, XDestroyImage

// The display is opened through waitUntil, so opening is retried; if it never opens, dpy_ stays
// null and find returns 0.
WindowProbe::WindowProbe(const std::string &display)
{
    waitUntil([&] { return (dpy_ = XOpenDisplay(display.c_str())) != nullptr; });
}

WindowProbe::~WindowProbe()
{
    if (dpy_) XCloseDisplay(dpy_);
}

static bool titled(Display *d, Window w, const std::string &title)
{
    char *name = nullptr;
    // True only when a name was fetched and equals title; a window with no name never matches.
    const bool match = XFetchName(d, w, &name) && name && title == name;
    if (name) XFree(name);
    return match;
}

Window WindowProbe::find(const std::string &title)
{
    Window found = 0;
    if (!dpy_) return 0;
    // The root's children are listed again on each try, because the window may not yet be mapped
    // or named.
    waitUntil([&] {
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) return false;
        // The first viewable match wins; XQueryTree lists children bottom-most first.
        for (unsigned int i = 0; i < n && !found; i++) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy_, children[i], &a) && a.map_state == IsViewable &&
                titled(dpy_, children[i], title))
                found = children[i];
        }
        if (children) XFree(children);
        return found != 0;
    });
    return found;
}

void WindowProbe::origin(Window w, int *x, int *y)
{
    Window child;
    // The window's corner (0, 0) is translated into root coordinates; the child it lands in is not
    // used.
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, x, y, &child);
}

Picture WindowProbe::grab(Window w) { return grabWindow(dpy_, w); }
