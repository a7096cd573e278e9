// Letter keys, Escape, and the arrow and page keys.
#include "core_view.h"

static const float LETTER_STEP = 2.0f; // degrees per letter key
static const float ARROW_STEP = 1.0f;  // degrees per arrow or page key
static const float ALT_STEP = 10.0f;   // degrees per Alt+arrow or page key

int viewCoreChar(ViewCore *view, unsigned int ch, int mods)
{
    ViewState *s = &view->state;
    s->mode = viewCoreMode(mods);
    if (s->mode == MODE_SHIFT && ch == VIEW_CHAR_ENTER) return 1;
    switch (ch) {
    case 'x': s->keyRotX += LETTER_STEP; return 1;
    case 'X': s->keyRotX -= LETTER_STEP; return 1;
    case 'y': s->keyRotY += LETTER_STEP; return 1;
    case 'Y': s->keyRotY -= LETTER_STEP; return 1;
    case 'z': s->keyRotZ += LETTER_STEP; return 1;
    case 'Z': s->keyRotZ -= LETTER_STEP; return 1;
    case VIEW_CHAR_ESCAPE: view->quitRequested = 1; return 1; // the host decides how to end
    default: return 0;
    }
}

static bool isViewKey(int key) { return key >= VIEW_KEY_LEFT && key <= VIEW_KEY_PAGE_DOWN; }

// Ctrl + key: a preset orientation.  Drag rotations are cleared; pan and
// zoom are the user's and stay.
static void snapToPreset(ViewState *s, int key)
{
    s->keyRotX = key == VIEW_KEY_DOWN ? 180.0f : 0.0f;
    s->keyRotY = key == VIEW_KEY_RIGHT ? 180.0f : 0.0f;
    s->keyRotZ = key == VIEW_KEY_PAGE_UP ? 180.0f : 0.0f;
    s->rotX = 0.0f;
    s->rotY = 0.0f;
    s->rotZ = 0.0f;
}

static void turn(ViewState *s, int key, float step)
{
    switch (key) {
    case VIEW_KEY_LEFT: s->keyRotY -= step; break;
    case VIEW_KEY_RIGHT: s->keyRotY += step; break;
    case VIEW_KEY_UP: s->keyRotX -= step; break;
    case VIEW_KEY_DOWN: s->keyRotX += step; break;
    case VIEW_KEY_PAGE_UP: s->keyRotZ -= step; break;
    case VIEW_KEY_PAGE_DOWN: s->keyRotZ += step; break;
    default: break;
    }
}

int viewCoreKey(ViewCore *view, int key, int mods)
{
    ViewState *s = &view->state;
    s->mode = viewCoreMode(mods);
    if (!isViewKey(key)) return 0;
    switch (s->mode) {
    case MODE_CTRL: snapToPreset(s, key); break;
    case MODE_NONE: turn(s, key, ARROW_STEP); break;
    case MODE_ALT: turn(s, key, ALT_STEP); break;
    default: break; // Shift, Shift+Ctrl, Ctrl+Alt: consumed, view unchanged
    }
    return 1;
}
