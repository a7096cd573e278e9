// Left-button drags: Shift rotates, Shift+Ctrl rolls, Ctrl zooms, Alt pans.
#include "core_view.h"

int viewCoreButton(ViewCore *view, int button, int action, int x, int y, int mods)
{
    if (!view || !(view->bindings & VIEW_BIND_DRAGS)) return 0;
    // A press outside the view's part of the window is another view's; a
    // release ends a drag wherever it happens.
    if (action == VIEW_PRESS && !coreInViewport(view, x, y)) return 0;
    ViewState *s = &view->state;
    // Sampled on every button event: the pan converts pixels with these.
    viewCoreProjection(view, s->projection);
    s->windowWidth = view->width;
    s->button = button;
    if (button != VIEW_BUTTON_LEFT) return 0;

    s->mode = viewCoreMode(mods);
    if (s->mode == VIEW_MODE_NONE) return 0;
    s->lastX = x;
    s->lastY = y;
    if (action == VIEW_PRESS) s->dragging = 1;
    if (action == VIEW_RELEASE) s->dragging = 0;
    return 1;
}

int viewCoreMotion(ViewCore *view, int x, int y)
{
    if (!view || !(view->bindings & VIEW_BIND_DRAGS)) return 0;
    ViewState *s = &view->state;
    if (s->button != VIEW_BUTTON_LEFT || s->dragging != 1) return 0;

    // 64-bit: any two ints differ by less than 2^32.  Turns and zooms count
    // logical pixels; the pan converts buffer pixels, to stay under the pointer.
    const long long dx = static_cast<long long>(x) - s->lastX;
    const long long dy = static_cast<long long>(y) - s->lastY;
    const double density = view->density;
    const ViewPose before = corePose(view);
    switch (s->mode) {
    case VIEW_MODE_SHIFT:
        coreTurn(view, VIEW_AXIS_DRAG_Y, static_cast<double>(dx) / density);
        coreTurn(view, VIEW_AXIS_DRAG_X, static_cast<double>(dy) / density);
        break;
    case VIEW_MODE_SHIFT_CTRL:
        coreTurn(view, VIEW_AXIS_DRAG_Z, static_cast<double>(dx) / density);
        coreTurn(view, VIEW_AXIS_DRAG_X, static_cast<double>(dy) / density);
        break;
    case VIEW_MODE_CTRL: // zoom tracks only the vertical position
        coreZoomPixels(view, static_cast<double>(dy) / density);
        s->lastY = y;
        coreNoteChange(view, before);
        return 1;
    case VIEW_MODE_ALT:
        corePanWith(view, static_cast<double>(dx), static_cast<double>(dy), s->windowWidth, s->projection[0]);
        break;
    case VIEW_MODE_CTRL_ALT: break;
    default: return 1; // no mode: nothing moves, not even the last position
    }
    s->lastX = x;
    s->lastY = y;
    coreNoteChange(view, before);
    return 1;
}
