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

void coreRequestQuit(ViewCore *view)
{
    if (!view->quitRequested) view->changed = 1;
    view->quitRequested = 1; // the host decides how to end
}

// A single binding wins over the groups; VIEW_DO_NOTHING leaves the key to
// the program.  0 when none is set.
static int bound(ViewCore *view, int isChar, int key, int mods, int *handled)
{
    float amount = 0.0f;
    const int action = coreKeyAction(view, isChar, key, mods, &amount);
    if (action == VIEW_DO_DEFAULT) return 0;
    *handled = 0;
    if (action == VIEW_DO_NOTHING) return 1;
    view->state.mode = viewCoreMode(mods);
    *handled = coreDoKey(view, action, amount);
    return 1;
}

int viewCoreChar(ViewCore *view, unsigned int ch, int mods)
{
    if (!view) return 0;
    int handled;
    if (bound(view, 1, static_cast<int>(ch), mods, &handled)) return handled;
    const int mode = viewCoreMode(mods);
    const int group = charGroup(ch, mode);
    if (group != 0 && !(view->bindings & group)) return 0; // left to the program
    view->state.mode = mode;
    switch (group) {
    case VIEW_BIND_SHIFT_ENTER: return 1;
    case VIEW_BIND_ESCAPE: coreRequestQuit(view); return 1;
    case VIEW_BIND_LETTERS: {
        const int axis = ch == 'x' || ch == 'X' ? VIEW_AXIS_X : ch == 'y' || ch == 'Y' ? VIEW_AXIS_Y : VIEW_AXIS_Z;
        coreTurnBy(view, axis, ch >= 'a' ? LETTER_STEP : -LETTER_STEP);
        return 1;
    }
    default: return 0;
    }
}

static bool isViewKey(int key) { return key >= VIEW_KEY_LEFT && key <= VIEW_KEY_PAGE_DOWN; }

static void turn(ViewCore *view, int key, float step)
{
    switch (key) {
    case VIEW_KEY_LEFT: coreTurnBy(view, VIEW_AXIS_Y, -step); break;
    case VIEW_KEY_RIGHT: coreTurnBy(view, VIEW_AXIS_Y, step); break;
    case VIEW_KEY_UP: coreTurnBy(view, VIEW_AXIS_X, -step); break;
    case VIEW_KEY_DOWN: coreTurnBy(view, VIEW_AXIS_X, step); break;
    case VIEW_KEY_PAGE_UP: coreTurnBy(view, VIEW_AXIS_Z, -step); break;
    case VIEW_KEY_PAGE_DOWN: coreTurnBy(view, VIEW_AXIS_Z, step); break;
    default: break;
    }
}

int viewCoreKey(ViewCore *view, int key, int mods)
{
    if (!view) return 0;
    int handled;
    if (bound(view, 0, key, mods, &handled)) return handled;
    const int mode = viewCoreMode(mods);
    const int group = mode == VIEW_MODE_CTRL ? VIEW_BIND_PRESETS : VIEW_BIND_ARROWS;
    if (isViewKey(key) && !(view->bindings & group)) return 0; // left to the program
    view->state.mode = mode;
    if (!isViewKey(key)) return 0;
    switch (mode) {
    case VIEW_MODE_CTRL: corePreset(view, key); break;
    case VIEW_MODE_NONE: turn(view, key, ARROW_STEP); break;
    case VIEW_MODE_ALT: turn(view, key, ALT_STEP); break;
    default: break; // Shift, Shift+Ctrl, Ctrl+Alt: consumed, view unchanged
    }
    return 1;
}
