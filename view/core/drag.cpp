// Drags.  The modifiers scheme (1.2's, the default): left-button drags,
// Shift rotates, Shift+Ctrl rolls, Ctrl zooms, Alt pans, in the mode of the
// last left-button or key event.  The plain scheme and single bindings
// start a drag of their own, which keeps its action until its button lifts.
#include "core_view.h"

// The plain scheme's own drags; the modifier drags of the left button stay
// the modifiers scheme's.
static int plainAction(int button, int mods)
{
    if (button == VIEW_BUTTON_RIGHT) return VIEW_DO_PAN;
    if (button == VIEW_BUTTON_MIDDLE) return VIEW_DO_ZOOM;
    if (button != VIEW_BUTTON_LEFT) return VIEW_DO_DEFAULT;
    if (mods == 0) return VIEW_DO_TURN;
    if (mods == VIEW_MOD_SHIFT) return VIEW_DO_PAN;
    return VIEW_DO_DEFAULT;
}

// Every button event samples the width and projection the pan converts with.
static void sample(ViewCore *view)
{
    ViewState *s = &view->state;
    viewCoreProjection(view, s->projection);
    s->windowWidth = view->width;
}

static int modifierButton(ViewCore *view, int button, int action, int x, int y, int mods)
{
    if (!(view->bindings & VIEW_BIND_DRAGS)) return 0;
    // A press outside the view's part of the window is another view's; a
    // release ends a drag wherever it happens.
    if (action == VIEW_PRESS && !coreInViewport(view, x, y)) return 0;
    ViewState *s = &view->state;
    sample(view);
    s->button = button;
    if (button != VIEW_BUTTON_LEFT) return 0;

    s->mode = viewCoreMode(mods);
    if (s->mode == VIEW_MODE_NONE) return 0;
    s->lastX = x;
    s->lastY = y;
    if (action == VIEW_PRESS) {
        s->dragging = 1;
        view->dragStartX = x;
        view->dragStartY = y;
    }
    if (action == VIEW_RELEASE) s->dragging = 0;
    return 1;
}

int viewCoreButton(ViewCore *view, int button, int action, int x, int y, int mods)
{
    if (!view) return 0;
    mods &= VIEW_MOD_SHIFT | VIEW_MOD_CTRL | VIEW_MOD_ALT;
    Drag *d = &view->drag;
    if (d->active && action == VIEW_RELEASE && button == d->button) {
        d->active = 0;
        return 1;
    }
    int act = coreDragBinding(view, button, mods);
    if (act == VIEW_DO_DEFAULT && view->scheme == VIEW_SCHEME_PLAIN && (view->bindings & VIEW_BIND_DRAGS))
        act = plainAction(button, mods);
    if (act == VIEW_DO_DEFAULT) return modifierButton(view, button, action, x, y, mods);
    if (act == VIEW_DO_NOTHING || action != VIEW_PRESS || !coreInViewport(view, x, y)) return 0;
    sample(view);
    view->state.button = button;
    view->state.dragging = 0; // the modifier drag, if one was armed, is over
    d->active = 1;
    d->button = button;
    d->action = act;
    d->lastX = x;
    d->lastY = y;
    view->dragStartX = x;
    view->dragStartY = y;
    return 1;
}

// One step of a drag's action.  Turns and zooms count logical pixels; the
// pan converts buffer pixels, to stay under the pointer.
static void act(ViewCore *view, int action, long long dx, long long dy)
{
    const double density = view->density;
    const ViewState *s = &view->state;
    switch (action) {
    case VIEW_DO_TURN:
        coreTurnBy(view, VIEW_AXIS_DRAG_Y, static_cast<double>(dx) / density);
        coreTurnBy(view, VIEW_AXIS_DRAG_X, static_cast<double>(dy) / density);
        break;
    case VIEW_DO_ROLL:
        coreTurnBy(view, VIEW_AXIS_DRAG_Z, static_cast<double>(dx) / density);
        coreTurnBy(view, VIEW_AXIS_DRAG_X, static_cast<double>(dy) / density);
        break;
    case VIEW_DO_ZOOM:
        coreZoomPixelsAt(view, static_cast<double>(dy) / density, view->zoomToPointer != 0, view->dragStartX,
                         view->dragStartY);
        break;
    case VIEW_DO_PAN:
        corePanBy(view, static_cast<double>(dx), static_cast<double>(dy), s->windowWidth, s->projection[0]);
        break;
    default: break; // idle: taken, changing nothing
    }
}

static int modeAction(int mode)
{
    switch (mode) {
    case VIEW_MODE_SHIFT: return VIEW_DO_TURN;
    case VIEW_MODE_SHIFT_CTRL: return VIEW_DO_ROLL;
    case VIEW_MODE_CTRL: return VIEW_DO_ZOOM;
    case VIEW_MODE_ALT: return VIEW_DO_PAN;
    case VIEW_MODE_CTRL_ALT: return VIEW_DO_IDLE;
    default: return VIEW_DO_NOTHING;
    }
}

int viewCoreMotion(ViewCore *view, int x, int y)
{
    if (!view) return 0;
    // 64-bit: any two ints differ by less than 2^32.
    Drag *d = &view->drag;
    if (d->active) {
        act(view, d->action, static_cast<long long>(x) - d->lastX, static_cast<long long>(y) - d->lastY);
        d->lastX = x;
        d->lastY = y;
        return 1;
    }
    if (!(view->bindings & VIEW_BIND_DRAGS)) return 0;
    ViewState *s = &view->state;
    if (s->button != VIEW_BUTTON_LEFT || s->dragging != 1) return 0;
    const int action = modeAction(s->mode);
    if (action == VIEW_DO_NOTHING) return 1; // no mode: nothing moves, not even the last position
    act(view, action, static_cast<long long>(x) - s->lastX, static_cast<long long>(y) - s->lastY);
    if (action != VIEW_DO_ZOOM) s->lastX = x; // the zoom tracks only the vertical position
    s->lastY = y;
    return 1;
}
