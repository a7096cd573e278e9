// The GLUT kit's one view, its start-up setters and the modifier mode.
#include "gl_headers.h"

#include <cstdlib>

#include "glut_view.h"
#include "view.h"

ViewCore *glutView(void)
{
    // Made on first use, before any event, and kept for the whole process.
    static ViewCore *view = nullptr;
    if (!view) {
        view = viewCoreCreate(nullptr);
        if (!view) abort(); // no memory before the first event: nothing sane to do
        // The GLUT kit has always started with an empty volume, set by the
        // program with viewSetVolume; its callers rely on that record.
        viewCoreSetVolume(view, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    return view;
}

ViewState *viewState(void) { return viewCoreState(glutView()); }

void viewSetVolume(float left, float right, float bottom, float top, float zNear, float zFar)
{
    viewCoreSetVolume(glutView(), left, right, bottom, top, zNear, zFar);
}

void viewSetPanFactor(float factor) { viewCoreSetPanFactor(glutView(), factor); }

// GLUT's GLUT_ACTIVE_SHIFT, _CTRL and _ALT are the core's VIEW_MOD_* bits.
int viewModifierMode(void) { return viewCoreMode(glutGetModifiers()); }
