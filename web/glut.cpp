// GLUT as the native one behaves, on top of Emscripten's GLUT.
//
// Why each piece exists:
// - glutCreateMenu, glutAddMenuEntry, glutAttachMenu: Emscripten's GLUT has
//   no menus.  A press of the attached button opens the menu as a small
//   pop-up on the canvas (drawn by layer.js) and, as with a native menu,
//   the program's mouse callback never sees that button.
// - the motion callback: Emscripten's GLUT passes the pointer position of
//   the previous event, so every drag would lose its last step.  It is
//   called here with the position the pointer has now.
// - the display callback: it draws nothing while the WebGL context is
//   lost, and tells the page when a frame has been drawn (context.js waits
//   for the first one after a restore).  The frame itself is drawn by
//   webDrawFrame (frame.cpp; the tests' build times and counts it there).
// - glutInitWindowSize: the page sizes the canvas to the browser's window
//   (screen.js), so the program's size in pixels is not applied.
// - the keyboard callback: kept here too, so the page's own input
//   (page_input.cpp) can type a key as the keyboard does.
// The end of the program (exit) is handled on the page side, in layer.js.
#include <GL/glut.h>
#include <emscripten.h>

#include <cstdint>

#include "web_layer.h"

// Emscripten's GLUT keeps its callbacks as function-table indices.
EM_JS(void, webSetGlutMouse, (int fn), { GLUT.mouseFunc = fn; });
EM_JS(void, webSetGlutMotion, (int fn), { GLUT.motionFunc = fn; });
EM_JS(void, webSetGlutDisplay, (int fn), { GLUT.displayFunc = fn; });
EM_JS(void, webSetGlutKeyboard, (int fn), { GLUT.keyboardFunc = fn; });
EM_JS(int, webPointerX, (void), { return Browser.mouseX; });
EM_JS(int, webPointerY, (void), { return Browser.mouseY; });
EM_JS(void, webShowMenu, (int x, int y, const char *labels),
      { Module.webShowMenu(x, y, UTF8ToString(labels)); });
EM_JS(void, webFrameDrawn, (void), { Module.webFrameDrawn(); });
EM_JS(int, webContextLost, (void), { return Module.webContextLost ? 1 : 0; });

static const int MAX_MENUS = 4, MAX_ENTRIES = 8, MAX_LABEL = 64, BUTTONS = 3;

struct Menu {
    void (*callback)(int);
    int entries;
    int values[MAX_ENTRIES];
    char labels[MAX_ENTRIES * MAX_LABEL]; // one line per entry, for the pop-up
};

static Menu menus[MAX_MENUS];
static int menuCount = 0;
static int currentMenu = 0;         // GLUT menu ids start at 1; 0 is none
static int attached[BUTTONS] = {0}; // menu id per button
static int shownMenu = 0;

// A function pointer is a table index in WebAssembly.
template <typename F> static int tableIndex(F *fn)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(fn));
}

static void (*appMouse)(int, int, int, int) = nullptr;
static void (*appMotion)(int, int) = nullptr;
static void (*appDisplay)(void) = nullptr;
static void (*appKeyboard)(unsigned char, int, int) = nullptr;

static void mouseTrampoline(int button, int state, int x, int y)
{
    if (button >= 0 && button < BUTTONS && attached[button] != 0) {
        if (state == GLUT_DOWN) {
            shownMenu = attached[button];
            webShowMenu(x, y, menus[shownMenu - 1].labels);
        }
        return; // the menu's button is the menu's, not the program's
    }
    if (appMouse) appMouse(button, state, x, y);
}

static void motionTrampoline(int, int)
{
    if (appMotion) appMotion(webPointerX(), webPointerY());
}

static void displayTrampoline(void)
{
    if (webContextLost()) return; // drawn again once the context is back (context.cpp)
    if (appDisplay) webDrawFrame(appDisplay);
    webFrameDrawn();
}

void webMouseEvent(int button, int state, int x, int y) { mouseTrampoline(button, state, x, y); }

void webKeyEvent(unsigned char key)
{
    if (appKeyboard) appKeyboard(key, webPointerX(), webPointerY());
}

extern "C" {

// Called by layer.js when an entry of the shown menu is clicked.
EMSCRIPTEN_KEEPALIVE void webMenuChosen(int entry)
{
    if (shownMenu == 0) return;
    const Menu &m = menus[shownMenu - 1];
    shownMenu = 0;
    if (entry >= 0 && entry < m.entries && m.callback) m.callback(m.values[entry]);
}

int glutCreateMenu(void (*callback)(int))
{
    if (menuCount == MAX_MENUS) return 0;
    Menu &m = menus[menuCount++];
    m.callback = callback;
    m.entries = 0;
    m.labels[0] = '\0';
    currentMenu = menuCount;
    return currentMenu;
}

void glutAddMenuEntry(const char *label, int value)
{
    if (currentMenu == 0) return;
    Menu &m = menus[currentMenu - 1];
    if (m.entries == MAX_ENTRIES) return;
    char *out = m.labels;
    while (*out)
        out++;
    if (m.entries > 0) *out++ = '\n';
    // Each label gets at most MAX_LABEL - 1 bytes, so the lines always fit.
    for (int i = 0; i < MAX_LABEL - 1 && label[i] && label[i] != '\n'; i++)
        *out++ = label[i];
    *out = '\0';
    m.values[m.entries++] = value;
}

void glutAttachMenu(int button)
{
    if (button >= 0 && button < BUTTONS) attached[button] = currentMenu;
}

void glutMouseFunc(void (*callback)(int, int, int, int))
{
    appMouse = callback;
    webSetGlutMouse(tableIndex(mouseTrampoline));
}

void glutMotionFunc(void (*callback)(int, int))
{
    appMotion = callback;
    webSetGlutMotion(tableIndex(motionTrampoline));
}

void glutDisplayFunc(void (*callback)(void))
{
    appDisplay = callback;
    webSetGlutDisplay(tableIndex(displayTrampoline));
}

void glutKeyboardFunc(void (*callback)(unsigned char, int, int))
{
    appKeyboard = callback;
    webSetGlutKeyboard(tableIndex(callback));
}

void glutInitWindowSize(int, int) {}

} // extern "C"
