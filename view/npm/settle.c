/* What the JavaScript asks the core after every event, in one call from
 * JavaScript into the WebAssembly instead of seven: whether Escape or a
 * long press asked for something (each cleared, so the page hears of it
 * once), whether a gesture is under way and whether the view still moves
 * (for onStart, onEnd and onRest), and, when anything a picture shows
 * changed, both matrices. */
#include "viewkit/core.h"

enum { SETTLED_CHANGED = 1, SETTLED_QUIT = 2, SETTLED_MENU = 4, SETTLED_DRAG = 8, SETTLED_MOVING = 16, SETTLED_FINGERS = 32 };

/* matrices: 32 floats, the model-view then the projection.  Returns the
 * SETTLED_* bits. */
int viewkitSettle(ViewCore *view, float *matrices);

int viewkitSettle(ViewCore *view, float *matrices)
{
    int settled = 0;
    if (viewCoreQuitRequested(view)) {
        viewCoreClearQuit(view);
        settled |= SETTLED_QUIT;
    }
    if (viewCoreMenuRequested(view)) {
        viewCoreClearMenu(view);
        settled |= SETTLED_MENU;
    }
    /* A gesture: a drag (while its button is down: the JavaScript knows
     * that), or fingers down. */
    if (viewCoreDragging(view)) settled |= SETTLED_DRAG;
    if (viewCoreFingers(view) > 0) settled |= SETTLED_FINGERS;
    if (viewCoreMoving(view)) settled |= SETTLED_MOVING;
    if (!viewCoreTakeChanged(view)) return settled;
    viewCoreModelview(view, matrices);
    viewCoreProjection(view, matrices + 16);
    return settled | SETTLED_CHANGED;
}
