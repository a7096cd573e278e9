// End-to-end harness: a private Xvfb that admits only this process's
// clients, a program on it (the real viewer unless told otherwise), real
// input through XTEST and the window's pixels read back from the X server.
// Works on a bare server and under a reparenting window manager alike.
#ifndef XHARNESS_H
#define XHARNESS_H

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// The one bound every wait in the end-to-end tests uses.
const int WAIT_MS = 15000;

// Polls done() until it holds; false once timeoutMs have passed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = WAIT_MS);

// Starts argv[0] (looked up on PATH) with DISPLAY set to display, its output
// discarded; the child dies with the test.  stopProgram ends it for certain.
pid_t startProgram(const std::string &display, const std::vector<std::string> &argv);
void stopProgram(pid_t pid);

struct Rgb {
    int r, g, b;
};

// A snapshot of the window's pixels.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // row-major, row 0 at the top
    Rgb at(int col, int row) const { return pixels[size_t(row) * width + col]; }
    bool operator==(const Picture &o) const;
};

// The pixels window shows now, read back from the X server.
Picture grabWindow(Display *dpy, Window window);

enum class Shade { Grey, Blue, Red, Other };
Shade shadeOf(Rgb c);

// A private folder (0700) in /tmp for a server's cookie or session, named
// cylcone-KIND.NAMESPACE.PID.XXXXXX after the PID namespace and the number
// of the process that makes it, as scripts/xvfb.sh names its own.  Making
// one first removes the folders of such makers that have ended: those a
// test killed at its time limit leaves.  The servers this harness starts
// end with it (startProgram), so a maker's life bounds its servers'.
std::string makePrivateDir(const std::string &kind);
// That removal alone, in folder tmp: only real folders, this user's, mode
// 0700, named as above in this PID namespace, whose maker has ended and
// whose "servers" file, if any, lists only processes that have ended too.
void removeStaleDirs(const std::string &tmp);

// A fresh random cookie for one private X server, which reads it from
// serverFile() (its -auth file).  admit(display) adds it for that display to
// the authority file XAUTHORITY names, for this process and the programs it
// starts, while the cookie lives.  The files share a private directory
// (mode 0700), removed, and XAUTHORITY restored, when the last cookie goes.
class Cookie
{
  public:
    Cookie();
    ~Cookie();
    Cookie(const Cookie &) = delete;
    Cookie &operator=(const Cookie &) = delete;
    // Holds the cookie for every display: given as XAUTHORITY, it shows
    // this cookie to any server.
    const std::string &serverFile() const { return serverFile_; }
    void admit(const std::string &display);

  private:
    std::string serverFile_;
};

// Whether a client that takes its cookies from the file authority is let in.
bool admits(const std::string &display, const std::string &authority);

// A private X server on a free display number, stopped when this goes.
class Xvfb
{
  public:
    Xvfb();
    ~Xvfb();
    const std::string &display() const { return name_; }
    const std::string &cookieFile() const { return cookie_.serverFile(); }

  private:
    Cookie cookie_;
    pid_t pid_ = -1;
    std::string name_;
};

const char VIEWER_TITLE[] = "Cylindre et cone";

// A program with a window of the given title on a display, with an X
// connection to drive it.  An empty command runs the native viewer; the
// viewer's window counts as started once its first frame shows.
class Viewer
{
  public:
    explicit Viewer(const std::string &display, const std::vector<std::string> &command = {},
                    const std::string &title = VIEWER_TITLE);
    ~Viewer();

    bool started() const { return window_ != 0; }
    Window window() const { return window_; }
    std::string title();
    // The drawing area, in screen coordinates.
    void geometry(int *x, int *y, int *w, int *h);
    // The top-level window holding the drawing area: the window manager's
    // frame when there is one, else the drawing area itself.
    Window topLevel();
    // Whether the keyboard focus is on the window or its frame.
    bool focused();
    // Whether the window's display has the pointer at (x, y) in the window.
    bool pointerAt(int x, int y);

    Picture grab();
    // Grabs until the predicate holds; false after WAIT_MS.
    bool waitFor(const std::function<bool(const Picture &)> &ok, Picture *last = nullptr);
    bool waitForChange(const Picture &from, Picture *last = nullptr);

    // Input, in window coordinates.  Modifiers are keysym names held
    // around the action ("Shift_L", "Control_L", "Alt_L").  It goes to the
    // window's own display unless inputThrough names another: the one a
    // nested compositor's window is on, whose screen shows the window's
    // display's (0, 0) at (dx, dy).
    void inputThrough(const std::string &display, int dx, int dy);
    void move(int x, int y);
    // A window manager acts on a drag only while the button is still down
    // when it gets round to it: reached(x, y), when given, is polled after
    // each step until that step has taken effect.
    void drag(int x0, int y0, int x1, int y1, const std::vector<std::string> &mods = {}, int steps = 4,
              int button = 1, const std::function<bool(int x, int y)> &reached = {});
    void key(const std::string &keysym, const std::vector<std::string> &mods = {}, int times = 1);
    void press(int button, int x, int y);
    void release(int button, int x, int y);
    void resize(int width, int height);
    // Top-level windows on the screen other than the viewer's (menus).
    std::vector<Window> otherWindows();
    void windowRect(Window w, int *x, int *y, int *width, int *height);

    // Exit status once the process ends within WAIT_MS, else -1.
    int waitExit();

  private:
    void holdModifiers(const std::vector<std::string> &mods, bool down);
    void origin(int *x, int *y);
    void sync();
    ::Display *dpy_ = nullptr;
    ::Display *input_ = nullptr;
    int inputDx_ = 0, inputDy_ = 0;
    Window window_ = 0;
    pid_t pid_ = -1;
};

#endif
