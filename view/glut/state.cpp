// The GLUT kit's one view, its start-up setters and the modifier mode.
#include "gl_headers.h"

#include "glut_view.h"
#include "view.h"

ViewState *viewState(void) { return viewCoreState(glutView()); }

void viewSetVolume(float left, float right, float bottom, float top, float zNear, float zFar)
{
    viewCoreSetVolume(glutView(), left, right, bottom, top, zNear, zFar);
}

void viewSetPanFactor(float factor) { viewCoreSetPanFactor(glutView(), factor); }

// GLUT's GLUT_ACTIVE_SHIFT, _CTRL and _ALT are the core's VIEW_MOD_* bits.
int viewModifierMode(void) { return viewCoreMode(glutGetModifiers()); }
