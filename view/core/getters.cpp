// What adapters read instead of keeping gesture state of their own.
#include "core_view.h"

int viewCoreGetViewport(const ViewCore *view, int viewport[4])
{
    if (!view || !viewport) return 0;
    int vp[4];
    double areaHeight;
    // The viewport goes through a local copy, so on failure the caller's array is left as it was;
    // the area height is not needed here.
    if (!coreViewportOf(view, vp, &areaHeight)) return 0;
    for (int i = 0; i < 4; i++)
        viewport[i] = vp[i];
    return 1;
}

float viewCoreDensity(const ViewCore *view) { return view ? view->density : 0.0f; }

float viewCoreWheelZoom(const ViewCore *view) { return view ? view->wheelFactor : 0.0f; }

int viewCoreTouchEnabled(const ViewCore *view) { return view ? view->touch.on : 0; }

int viewCoreFingers(const ViewCore *view) { return view ? view->touch.count : 0; }

int viewCoreHoldPending(const ViewCore *view) { return view && view->touch.kind == TOUCH_WAIT ? 1 : 0; }

int viewCoreDragging(const ViewCore *view)
{
    if (!view) return 0;
    const ViewState *s = &view->state;
    // True while a binding's or the plain scheme's drag holds its button, or while the modifiers
    // scheme's left-button drag is armed.
    return view->drag.active || (s->dragging == 1 && s->button == VIEW_BUTTON_LEFT) ? 1 : 0;
}
