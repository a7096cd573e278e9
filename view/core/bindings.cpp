// Single bindings: one drag or one key moved to another action or to
// nobody, winning over the scheme and the binding groups.
#include <cmath>

#include "core_view.h"

// Keeps two small fixed tables of single bindings: drags keyed by button and modifiers, keys keyed
// by the char flag, key and modifiers. Each pair appears at most once, so a lookup returns its
// only match, or VIEW_DO_DEFAULT when there is none. Binding a pair to VIEW_DO_DEFAULT deletes it.
// coreKeyAction yields an action and its amount, which coreDoKey then carries out through the
// controllers.
static const int ALL_MODS = VIEW_MOD_SHIFT | VIEW_MOD_CTRL | VIEW_MOD_ALT;

int coreDragBinding(const ViewCore *view, int button, int mods)
{
    for (int i = 0; i < view->dragBindingCount; i++) {
        const DragBinding &b = view->dragBindings[i];
        if (b.button == button && b.mods == mods) return b.action;
    }
    return VIEW_DO_DEFAULT;
}

int viewCoreBindDrag(ViewCore *view, int button, int mods, int action)
{
    // Any modifier bit other than Shift, Ctrl or Alt refuses the binding rather than being masked
    // off.
    if (!view || button < 0 || mods < 0 || (mods & ~ALL_MODS) != 0) return 0;
    if (action < VIEW_DO_DEFAULT || action > VIEW_DO_IDLE) return 0;
    DragBinding *list = view->dragBindings;
    int &count = view->dragBindingCount;
    for (int i = 0; i < count; i++) {
        if (list[i].button != button || list[i].mods != mods) continue;
        if (action == VIEW_DO_DEFAULT) {
            // Deletion moves the last entry into the freed slot, so table order is not kept;
            // lookups do not depend on it.
            list[i] = list[--count];
        } else {
            list[i].action = action;
        }
        return 1;
    }
    if (action == VIEW_DO_DEFAULT) return 1; // nothing bound: already the default
    // A full table refuses only new pairs; existing ones can still be changed or deleted.
    if (count == MAX_DRAG_BINDINGS) return 0;
    list[count++] = DragBinding{button, mods, action};
    return 1;
}

int coreKeyAction(const ViewCore *view, int isChar, int key, int mods, float *amount)
{
    // Unlike viewCoreBindKey, extra modifier bits are dropped here, so a key with another modifier
    // held still matches.
    mods &= ALL_MODS;
    for (int i = 0; i < view->keyBindingCount; i++) {
        const KeyBinding &b = view->keyBindings[i];
        if (b.isChar == isChar && b.key == key && b.mods == mods) {
            *amount = b.amount;
            return b.action;
        }
    }
    return VIEW_DO_DEFAULT;
}

static bool keyAction(int action)
{
    return action == VIEW_DO_DEFAULT || action == VIEW_DO_NOTHING ||
           (action >= VIEW_DO_TURN_X && action <= VIEW_DO_QUIT);
}

int viewCoreBindKey(ViewCore *view, int isChar, int key, int mods, int action, float amount)
{
    if (!view || (isChar != 0 && isChar != 1) || mods < 0 || (mods & ~ALL_MODS) != 0 || !keyAction(action)) return 0;
    if (action >= VIEW_DO_TURN_X && action <= VIEW_DO_TURN_Z && !std::isfinite(amount)) return 0;
    // coreDoKey casts the amount to int as the preset key, so only whole numbers in the key range
    // are accepted.
    if (action == VIEW_DO_PRESET && !(amount >= VIEW_KEY_LEFT && amount <= VIEW_KEY_PAGE_DOWN && amount == std::floor(amount)))
        return 0;
    KeyBinding *list = view->keyBindings;
    int &count = view->keyBindingCount;
    const KeyBinding next = {isChar, key, mods, action, amount};
    for (int i = 0; i < count; i++) {
        if (list[i].isChar != isChar || list[i].key != key || list[i].mods != mods) continue;
        if (action == VIEW_DO_DEFAULT) {
            list[i] = list[--count];
        } else {
            list[i] = next;
        }
        return 1;
    }
    if (action == VIEW_DO_DEFAULT) return 1;
    if (count == MAX_KEY_BINDINGS) return 0;
    list[count++] = next;
    return 1;
}

int coreDoKey(ViewCore *view, int action, float amount)
{
    switch (action) {
    case VIEW_DO_TURN_X: coreTurnBy(view, VIEW_AXIS_X, amount); return 1;
    case VIEW_DO_TURN_Y: coreTurnBy(view, VIEW_AXIS_Y, amount); return 1;
    case VIEW_DO_TURN_Z: coreTurnBy(view, VIEW_AXIS_Z, amount); return 1;
    case VIEW_DO_PRESET: corePreset(view, static_cast<int>(amount)); return 1;
    case VIEW_DO_RESET: viewCoreReset(view); return 1;
    case VIEW_DO_QUIT: coreRequestQuit(view); return 1;
    // Actions without a case here leave the view unchanged and report unhandled.
    default: return 0;
    }
}
