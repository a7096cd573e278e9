// A view's life, its settings and the modifier mode.
#include <cstdlib>

#include "core_view.h"

// An axis the caller left empty (both bounds equal, as a zeroed description
// has them) gets -1 .. 1, so a view made from nothing still shows something.
static void defaultAxis(float *low, float *high)
{
    if (*low == *high) {
        *low = -1.0f;
        *high = 1.0f;
    }
}

ViewCore *viewCoreCreate(const ViewCoreDesc *desc)
{
    ViewCoreDesc d = {};
    if (desc) d = *desc;
    defaultAxis(&d.left, &d.right);
    defaultAxis(&d.bottom, &d.top);
    defaultAxis(&d.zNear, &d.zFar);
    if (d.panFactor == 0.0f) d.panFactor = 1.0f;

    // calloc: every field starts at zero, the rest is set below.  The only
    // allocation a view ever makes.
    ViewCore *view = static_cast<ViewCore *>(calloc(1, sizeof(ViewCore)));
    if (!view) return nullptr;
    view->state.scale = 1.0f;
    viewCoreSetVolume(view, d.left, d.right, d.bottom, d.top, d.zNear, d.zFar);
    viewCoreSetPanFactor(view, d.panFactor);
    return view;
}

void viewCoreDestroy(ViewCore *view) { free(view); }

ViewState *viewCoreState(ViewCore *view) { return &view->state; }

// Stored widened, so the doubles carry the single-precision rounding the
// caller's floats had.
void viewCoreSetVolume(ViewCore *view, float left, float right, float bottom, float top, float zNear, float zFar)
{
    ViewState *s = &view->state;
    s->left = left;
    s->right = right;
    s->bottom = bottom;
    s->top = top;
    s->zNear = zNear;
    s->zFar = zFar;
}

void viewCoreSetPanFactor(ViewCore *view, float factor) { view->state.panFactor = factor; }

int viewCoreQuitRequested(const ViewCore *view) { return view->quitRequested; }

// Order matters: Ctrl+Alt wins over Shift, and Shift over Ctrl or Alt alone.
int viewCoreMode(int mods)
{
    const bool shift = (mods & VIEW_MOD_SHIFT) != 0;
    const bool ctrl = (mods & VIEW_MOD_CTRL) != 0;
    const bool alt = (mods & VIEW_MOD_ALT) != 0;
    if (ctrl && alt) return MODE_CTRL_ALT;
    if (shift) return ctrl ? MODE_SHIFT_CTRL : MODE_SHIFT;
    if (ctrl) return MODE_CTRL;
    if (alt) return MODE_ALT;
    return MODE_NONE;
}
