// End-to-end harness: a private Xvfb, the real viewer on it, real input
// through XTEST and the window's pixels read back from the X server.
#ifndef XHARNESS_H
#define XHARNESS_H

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

// A snapshot of the window's pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // row-major, row 0 at the top
    Rgb at(int col, int row) const { return pixels[size_t(row) * width + col]; }
    bool operator==(const Picture &o) const;
    bool operator!=(const Picture &o) const { return !(*this == o); }
};

enum class Shade { Grey, Blue, Red, Other };
Shade shadeOf(Rgb c);
const char *shadeName(Shade s);

// A private X server on a free display number, stopped when this goes.
class Xvfb
{
  public:
    Xvfb();
    ~Xvfb();
    const std::string &display() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

// The viewer running on a display, with an X connection to drive it.
class Viewer
{
  public:
    explicit Viewer(const std::string &display);
    // Any GLUT program: command[0] run with its arguments (a launcher such
    // as wine and the program, say), until its window titled `title` shows.
    Viewer(const std::string &display, const std::vector<std::string> &command, const std::string &title);
    ~Viewer();

    bool started() const { return window_ != 0; }
    Window window() const { return window_; }
    std::string title();
    void geometry(int *x, int *y, int *w, int *h);

    Picture grab();
    // Grabs until the predicate holds; false after timeoutMs.
    bool waitFor(const std::function<bool(const Picture &)> &ok, int timeoutMs = 15000,
                 Picture *last = nullptr);
    bool waitForChange(const Picture &from, int timeoutMs = 15000, Picture *last = nullptr);

    // Input, in window coordinates.  Modifiers are keysym names held
    // around the action ("Shift_L", "Control_L", "Alt_L").
    void move(int x, int y);
    void drag(int x0, int y0, int x1, int y1, const std::vector<std::string> &mods = {}, int steps = 4);
    void key(const std::string &keysym, const std::vector<std::string> &mods = {}, int times = 1);
    void press(int button, int x, int y);
    void release(int button, int x, int y);
    void resize(int width, int height);
    // Windows mapped on the screen other than the viewer's (menus).
    std::vector<Window> otherWindows();
    void windowRect(Window w, int *x, int *y, int *width, int *height);

    // Exit status once the process ends within timeoutMs, else -1.
    int waitExit(int timeoutMs = 10000);
    ::Display *x() { return dpy_; }

  private:
    void holdModifiers(const std::vector<std::string> &mods, bool down);
    void sync();
    Window findWindow(const char *title, int timeoutMs);
    ::Display *dpy_ = nullptr;
    Window window_ = 0;
    pid_t pid_ = -1;
    int ox_ = 0, oy_ = 0; // window origin on the screen
};

#endif
