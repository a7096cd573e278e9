// Input the page makes itself (page_input.js): fingers and pens handed to
// the view kit's touch, the page's pixel density, the on-screen + and -
// buttons as those keys, and the characters typed on the keyboard.
// Touch goes to the GLUT kit's own core view, so a gesture and a mouse drag
// move the one view; the only GLUT event it makes is the menu's button for
// a long press, which opens the menu as the right button does.
#include <GL/glut.h>
#include <emscripten.h>

#include <cmath>

#include "glut_view.h"
#include "web_layer.h"

// Returns the modifiers GLUT reported before.
EM_JS(int, webSwapModifiers, (int modifiers), {
    var before = GLUT.modifiers;
    GLUT.modifiers = modifiers;
    return before;
});

static bool touchOn = false;
static int fingersDown = 0;        // fingers the core took and still follows
static int pressX = 0, pressY = 0; // where the gesture's first finger went down, buffer pixels
static bool menuPressed = false;   // the menu's button is down for a long press
static float density = 1.0f;       // the last one the core was given

// A long press opens the menu where the finger went down, as the right
// button opens it where it is pressed.
static void openMenuIfAsked(ViewCore *view)
{
    if (!viewCoreMenuRequested(view)) return;
    viewCoreClearMenu(view);
    menuPressed = true;
    webMouseEvent(GLUT_RIGHT_BUTTON, GLUT_DOWN, pressX, pressY);
}

// The menu's button goes up once the fingers of its long press have lifted.
static void releaseMenuIfDone(void)
{
    if (!menuPressed || fingersDown > 0) return;
    menuPressed = false;
    webMouseEvent(GLUT_RIGHT_BUTTON, GLUT_UP, pressX, pressY);
}

static void redrawIfChanged(ViewCore *view)
{
    if (viewCoreTakeChanged(view)) glutPostRedisplay();
}

extern "C" {

// Finger or pen `id` went down, moved, lifted or was cancelled (phase: the
// core's VIEW_TOUCH_*) at (x, y), buffer pixels, at timeMs on the page's
// clock.  Returns how many fingers the core follows: while any, the page
// calls webPageTick.
EMSCRIPTEN_KEEPALIVE int webPageTouch(int id, int phase, float x, float y, double timeMs)
{
    ViewCore *view = glutView();
    if (!touchOn) touchOn = viewCoreSetTouch(view, 1) == 1;
    const bool first = fingersDown == 0;
    if (viewCoreTouch(view, id, phase, x, y, timeMs)) {
        if (phase == VIEW_TOUCH_DOWN) {
            fingersDown++;
            if (first) {
                pressX = static_cast<int>(std::lround(x));
                pressY = static_cast<int>(std::lround(y));
            }
        } else if (phase == VIEW_TOUCH_UP) {
            fingersDown--;
        } else if (phase == VIEW_TOUCH_CANCEL) {
            fingersDown = 0; // the core ends the whole gesture
        }
    }
    openMenuIfAsked(view);
    releaseMenuIfDone();
    redrawIfChanged(view);
    return fingersDown;
}

// The time now, for a finger held still.  Returns as webPageTouch does.
EMSCRIPTEN_KEEPALIVE int webPageTick(double timeMs)
{
    ViewCore *view = glutView();
    viewCoreTick(view, timeMs);
    openMenuIfAsked(view);
    redrawIfChanged(view);
    return fingersDown;
}

// Drawing-buffer pixels per CSS pixel, so turns, zooms and a held finger's
// leeway count the pixels a person sees and moves.  The size stays GLUT's.
EMSCRIPTEN_KEEPALIVE void webPageDensity(float pixelsPerCssPixel)
{
    const int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    // No size yet: a 0 would leave the pan waiting for the next reshape.
    if (pixelsPerCssPixel == density || width <= 0 || height <= 0) return;
    ViewCore *view = glutView();
    // The same size: the picture stays as it is, nothing to draw.
    if (viewCoreResizeDensity(view, width, height, pixelsPerCssPixel)) density = pixelsPerCssPixel;
}

// The character `key` typed with the modifier keys `modifiers` held.
EMSCRIPTEN_KEEPALIVE void webPageKey(int key, int modifiers)
{
    const int before = webSwapModifiers(modifiers);
    webKeyEvent(static_cast<unsigned char>(key));
    webSwapModifiers(before);
}

} // extern "C"
