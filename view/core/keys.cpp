// Letter keys, Escape, and the arrow and page keys.
#include "core_view.h"

static const float LETTER_STEP = 2.0f; // degrees per letter key
static const float ARROW_STEP = 1.0f;  // degrees per arrow or page key
static const float ALT_STEP = 10.0f;   // degrees per Alt+arrow or page key

// The group a character belongs to; 0 for one that is not the kit's.
static int charGroup(unsigned int ch, int mode)
{
    if (mode == VIEW_MODE_SHIFT && ch == VIEW_CHAR_ENTER) return VIEW_BIND_SHIFT_ENTER;
    switch (ch) {
    case 'x': case 'X': case 'y': case 'Y': case 'z': case 'Z': return VIEW_BIND_LETTERS;
    case VIEW_CHAR_ESCAPE: return VIEW_BIND_ESCAPE;
    default: return 0;
    }
}

int viewCoreChar(ViewCore *view, unsigned int ch, int mods)
{
    if (!view) return 0;
    const int mode = viewCoreMode(mods);
    const int group = charGroup(ch, mode);
    if (group != 0 && !(view->bindings & group)) return 0; // left to the program
    view->state.mode = mode;
    const ViewPose before = corePose(view);
    switch (group) {
    case VIEW_BIND_SHIFT_ENTER: return 1;
    case VIEW_BIND_ESCAPE:
        if (!view->quitRequested) view->changed = 1;
        view->quitRequested = 1; // the host decides how to end
        return 1;
    case VIEW_BIND_LETTERS: {
        const int axis = ch == 'x' || ch == 'X' ? VIEW_AXIS_X : ch == 'y' || ch == 'Y' ? VIEW_AXIS_Y : VIEW_AXIS_Z;
        coreTurn(view, axis, ch >= 'a' ? LETTER_STEP : -LETTER_STEP);
        coreNoteChange(view, before);
        return 1;
    }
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

static void turn(ViewCore *view, int key, float step)
{
    switch (key) {
    case VIEW_KEY_LEFT: coreTurn(view, VIEW_AXIS_Y, -step); break;
    case VIEW_KEY_RIGHT: coreTurn(view, VIEW_AXIS_Y, step); break;
    case VIEW_KEY_UP: coreTurn(view, VIEW_AXIS_X, -step); break;
    case VIEW_KEY_DOWN: coreTurn(view, VIEW_AXIS_X, step); break;
    case VIEW_KEY_PAGE_UP: coreTurn(view, VIEW_AXIS_Z, -step); break;
    case VIEW_KEY_PAGE_DOWN: coreTurn(view, VIEW_AXIS_Z, step); break;
    default: break;
    }
}

int viewCoreKey(ViewCore *view, int key, int mods)
{
    if (!view) return 0;
    const int mode = viewCoreMode(mods);
    const int group = mode == VIEW_MODE_CTRL ? VIEW_BIND_PRESETS : VIEW_BIND_ARROWS;
    if (isViewKey(key) && !(view->bindings & group)) return 0; // left to the program
    view->state.mode = mode;
    if (!isViewKey(key)) return 0;
    const ViewPose before = corePose(view);
    switch (mode) {
    case VIEW_MODE_CTRL: snapToPreset(&view->state, key); break;
    case VIEW_MODE_NONE: turn(view, key, ARROW_STEP); break;
    case VIEW_MODE_ALT: turn(view, key, ALT_STEP); break;
    default: break; // Shift, Shift+Ctrl, Ctrl+Alt: consumed, view unchanged
    }
    coreNoteChange(view, before);
    return 1;
}
