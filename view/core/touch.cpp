// Touch: one finger turns, two pan and pinch, a long press asks for the menu.
#include <cmath>

#include "core_view.h"

static const double HOLD_MS = 500.0; // a finger held still this long is a long press
static const double STILL = 8.0;     // logical pixels a held finger may wander

static int find(const Touch *t, int id)
{
    for (int i = 0; i < t->count; i++)
        if (t->fingers[i].id == id) return i;
    return -1;
}

static void forget(Touch *t)
{
    t->count = 0;
    t->kind = TOUCH_NONE;
}

static void pairOf(const Touch *t, float *midX, float *midY, float *spread)
{
    const Finger &a = t->fingers[0], &b = t->fingers[1];
    *midX = (a.x + b.x) / 2.0f;
    *midY = (a.y + b.y) / 2.0f;
    *spread = static_cast<float>(std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y));
}

double coreHoldDueMs(const ViewCore *view) { return view->touch.downTime + HOLD_MS; }

static void holdIfDue(ViewCore *view, double timeMs)
{
    Touch *t = &view->touch;
    if (t->kind != TOUCH_WAIT || !(timeMs - t->downTime >= HOLD_MS)) return;
    t->kind = TOUCH_HELD;
    if (!view->menuRequested) view->changed = 1;
    view->menuRequested = 1;
}

// One finger, as a Shift drag: across turns about y, down about x.
static void turnTo(ViewCore *view, float x, float y)
{
    Touch *t = &view->touch;
    const double density = view->density;
    coreTurnBy(view, VIEW_AXIS_DRAG_Y, (static_cast<double>(x) - t->lastX) / density);
    coreTurnBy(view, VIEW_AXIS_DRAG_X, (static_cast<double>(y) - t->lastY) / density);
    t->lastX = x;
    t->lastY = y;
}

static void moveOne(ViewCore *view, float x, float y, double timeMs)
{
    Touch *t = &view->touch;
    holdIfDue(view, timeMs);
    if (t->kind == TOUCH_WAIT) {
        const double moved = std::hypot(static_cast<double>(x) - t->downX, static_cast<double>(y) - t->downY);
        if (moved <= STILL * view->density) return;
        t->kind = TOUCH_TURN; // from where it went down: no motion is lost
        t->lastX = t->downX;
        t->lastY = t->downY;
    }
    if (t->kind == TOUCH_TURN) turnTo(view, x, y);
}

// Two fingers: the midpoint pans in buffer pixels, so the scene stays under
// the fingers; the spread zooms in logical pixels, as a Ctrl drag does.
static void moveTwo(ViewCore *view)
{
    Touch *t = &view->touch;
    float midX, midY, spread;
    pairOf(t, &midX, &midY, &spread);
    float projection[16];
    viewCoreProjection(view, projection);
    corePanBy(view, static_cast<double>(midX) - t->midX, static_cast<double>(midY) - t->midY, view->width,
              projection[0]);
    coreZoomPixelsAt(view, (static_cast<double>(spread) - t->spread) / view->density, view->zoomToPointer != 0, midX,
                     midY);
    t->midX = midX;
    t->midY = midY;
    t->spread = spread;
}

static int down(ViewCore *view, int id, float x, float y, double timeMs)
{
    Touch *t = &view->touch;
    if (find(t, id) >= 0 || t->count == 2) return 0; // a third finger plays no part
    if (t->count == 0) {
        if (!coreInViewport(view, x, y)) return 0;
        t->fingers[0] = Finger{id, x, y};
        t->count = 1;
        t->kind = TOUCH_WAIT;
        t->downX = x;
        t->downY = y;
        t->downTime = timeMs;
        return 1;
    }
    holdIfDue(view, timeMs);
    t->fingers[1] = Finger{id, x, y};
    t->count = 2;
    if (t->kind == TOUCH_WAIT || t->kind == TOUCH_TURN) {
        t->kind = TOUCH_TWO;
        pairOf(t, &t->midX, &t->midY, &t->spread);
    } else {
        t->kind = TOUCH_REST; // a menu already asked for keeps the fingers until they lift
    }
    return 1;
}

int viewCoreTouch(ViewCore *view, int id, int phase, float x, float y, double timeMs)
{
    if (!view || !view->touch.on || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(timeMs)) return 0;
    Touch *t = &view->touch;
    if (phase == VIEW_TOUCH_DOWN) return down(view, id, x, y, timeMs);
    const int i = find(t, id);
    if (i < 0 || phase < VIEW_TOUCH_MOVE || phase > VIEW_TOUCH_CANCEL) return 0;
    if (phase == VIEW_TOUCH_CANCEL) {
        forget(t); // what the gesture did stays
        return 1;
    }
    t->fingers[i].x = x;
    t->fingers[i].y = y;
    if (t->kind == TOUCH_WAIT || t->kind == TOUCH_TURN) moveOne(view, x, y, timeMs);
    if (t->kind == TOUCH_TWO) moveTwo(view);
    if (phase == VIEW_TOUCH_UP) {
        t->fingers[i] = t->fingers[t->count - 1];
        t->count--;
        // The finger left after a pinch does nothing until all have lifted:
        // it would otherwise turn the scene at the end of every pinch.
        t->kind = t->count == 0 ? TOUCH_NONE : TOUCH_REST;
    }
    return 1;
}

// The motion moves on, and a finger held still may become a long press.
int viewCoreTick(ViewCore *view, double timeMs)
{
    if (!view || !std::isfinite(timeMs)) return 0;
    coreAdvanceMotion(view, timeMs);
    if (!view->touch.on) return 0;
    const bool waiting = view->touch.kind == TOUCH_WAIT;
    holdIfDue(view, timeMs);
    return waiting && view->touch.kind == TOUCH_HELD;
}

int viewCoreSetTouch(ViewCore *view, int on)
{
    if (!view || (on != 0 && on != 1)) return 0;
    view->touch.on = on;
    forget(&view->touch);
    return 1;
}
