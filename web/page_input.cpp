// Input the page makes itself (page_input.js): touch gestures as the mouse
// drags they stand for, the on-screen + and - buttons as those keys, and
// the characters typed on the keyboard.
// The program reads the modifier keys from GLUT, so a gesture's modifiers
// are what GLUT reports while its events are handled.
#include <emscripten.h>

#include "web_layer.h"

// Returns the modifiers GLUT reported before.
EM_JS(int, webSwapModifiers, (int modifiers), {
    var before = GLUT.modifiers;
    GLUT.modifiers = modifiers;
    return before;
});

extern "C" {

// A press or release of a mouse button at (x, y), buffer pixels, with the
// modifier keys `modifiers` (GLUT_ACTIVE_*) held.
EMSCRIPTEN_KEEPALIVE void webPageButton(int button, int state, int x, int y, int modifiers)
{
    const int before = webSwapModifiers(modifiers);
    webMouseEvent(button, state, x, y);
    webSwapModifiers(before);
}

// The held button moved to (x, y), buffer pixels.
EMSCRIPTEN_KEEPALIVE void webPageMotion(int x, int y) { webMotionEvent(x, y); }

// The character `key` typed with the modifier keys `modifiers` held.
EMSCRIPTEN_KEEPALIVE void webPageKey(int key, int modifiers)
{
    const int before = webSwapModifiers(modifiers);
    webKeyEvent(static_cast<unsigned char>(key));
    webSwapModifiers(before);
}

} // extern "C"
