// Top-level windows found by title, their places and their pixels.
#include "window_probe.h"

#include <X11/Xutil.h> // XGetPixel, XDestroyImage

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
    const bool match = XFetchName(d, w, &name) && name && title == name;
    if (name) XFree(name);
    return match;
}

Window WindowProbe::find(const std::string &title)
{
    Window found = 0;
    if (!dpy_) return 0;
    waitUntil([&] {
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) return false;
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
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, x, y, &child);
}

Picture WindowProbe::grab(Window w)
{
    Picture p;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy_, w, &a)) return p;
    XImage *img = XGetImage(dpy_, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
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
