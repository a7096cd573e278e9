// The kit's single state record, its start-up setters and the modifier mode.
#include "gl_headers.h"

#include "view.h"

// clang-format off
static ViewState state = {
    0, MODE_NONE, 0,                        // button, mode, dragging
    0, 0, 0,                                // lastX, lastY, windowWidth
    {0},                                    // projection
    0.0f, 0.0f, 0.0f,                       // rotX, rotY, rotZ
    0.0f, 0.0f,                             // panX, panY
    1.0f, 1.0f,                             // scale, panFactor
    0.0f, 0.0f, 0.0f,                       // keyRotX, keyRotY, keyRotZ
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0,           // left, right, bottom, top, zNear, zFar
};
// clang-format on

ViewState *viewState(void) { return &state; }

// Stored widened, so the doubles carry the single-precision rounding the
// caller's floats had.
void viewSetVolume(float left, float right, float bottom, float top, float zNear, float zFar)
{
    state.left = left;
    state.right = right;
    state.bottom = bottom;
    state.top = top;
    state.zNear = zNear;
    state.zFar = zFar;
}

void viewSetPanFactor(float factor) { state.panFactor = factor; }

// Order matters: Ctrl+Alt wins over Shift, and Shift over Ctrl or Alt alone.
int viewModifierMode(void)
{
    const int held = glutGetModifiers();
    const bool shift = (held & GLUT_ACTIVE_SHIFT) != 0;
    const bool ctrl = (held & GLUT_ACTIVE_CTRL) != 0;
    const bool alt = (held & GLUT_ACTIVE_ALT) != 0;
    if (ctrl && alt) return MODE_CTRL_ALT;
    if (shift) return ctrl ? MODE_SHIFT_CTRL : MODE_SHIFT;
    if (ctrl) return MODE_CTRL;
    if (alt) return MODE_ALT;
    return MODE_NONE;
}
