// Left-button drags: Shift rotates, Shift+Ctrl rolls, Ctrl zooms, Alt pans.
#include "gl_headers.h"

#include <cmath>

#include "view.h"

static const double ZOOM_PIXELS = 5.0; // pixels of vertical drag per zoom step
static const float ZOOM_STEP = 1.02f;  // scale factor per zoom step

int viewHandleMouse(int button, int state, int x, int y)
{
    ViewState *s = viewState();
    // Sampled on every button event: the pan converts pixels with these.
    glGetFloatv(GL_PROJECTION_MATRIX, s->projection);
    s->windowWidth = glutGet(GLUT_WINDOW_WIDTH);
    s->button = button;
    if (button != GLUT_LEFT_BUTTON) return 0;

    s->mode = viewModifierMode();
    if (s->mode == MODE_NONE) return 0;
    s->lastX = x;
    s->lastY = y;
    if (state == GLUT_DOWN) s->dragging = 1;
    if (state == GLUT_UP) s->dragging = 0;
    return 1;
}

// 1.02 per 5 pixels, in single precision as the zoom has always been.
static float zoomFactor(double pixels)
{
    const float e = static_cast<float>(pixels / ZOOM_PIXELS);
    return static_cast<float>(std::pow(static_cast<double>(ZOOM_STEP), static_cast<double>(e)));
}

// A scale that overflowed to infinity or underflowed to zero could never be
// zoomed back; such a step is refused and the last usable scale kept.
static void setScale(ViewState *s, double scale)
{
    const float next = static_cast<float>(scale);
    if (std::isnormal(next)) s->scale = next; // not infinite, NaN, zero or subnormal
}

static void zoom(ViewState *s, long long dy, int y)
{
    if (dy > 0) setScale(s, static_cast<double>(s->scale) * zoomFactor(static_cast<double>(dy)));
    if (dy < 0) setScale(s, static_cast<double>(s->scale) / zoomFactor(static_cast<double>(-dy)));
    s->lastY = y;
}

// 2 * dx / w / m0 turns pixels into view-volume units; the width serves both
// axes because the projection keeps pixels square.
static void pan(ViewState *s, long long dx, long long dy)
{
    const float w = static_cast<float>(s->windowWidth);
    const float m0 = s->projection[0];
    if (!(w > 0.0f) || m0 == 0.0f || !std::isfinite(m0)) return; // nothing sane to convert with
    const double unitsX = (2.0 * static_cast<double>(dx) / w) / m0;
    const double unitsY = (2.0 * static_cast<double>(dy) / w) / m0;
    s->panX = static_cast<float>(s->panX + s->panFactor * unitsX);
    s->panY = static_cast<float>(s->panY - s->panFactor * unitsY); // window y grows down
}

int viewHandleMotion(int x, int y)
{
    ViewState *s = viewState();
    if (s->button != GLUT_LEFT_BUTTON || s->dragging != 1) return 0;

    // 64-bit: any two ints GLUT may pass differ by less than 2^32.
    const long long dx = static_cast<long long>(x) - s->lastX;
    const long long dy = static_cast<long long>(y) - s->lastY;
    switch (s->mode) {
    case MODE_SHIFT:
        s->rotY = static_cast<float>(s->rotY + static_cast<double>(dx));
        s->rotX = static_cast<float>(s->rotX + static_cast<double>(dy));
        break;
    case MODE_SHIFT_CTRL:
        s->rotZ = static_cast<float>(s->rotZ + static_cast<double>(dx));
        s->rotX = static_cast<float>(s->rotX + static_cast<double>(dy));
        break;
    case MODE_CTRL: zoom(s, dy, y); return 1; // zoom tracks only the vertical position
    case MODE_ALT: pan(s, dx, dy); break;
    case MODE_CTRL_ALT: break;
    default: return 1; // no mode: nothing moves, not even the last position
    }
    s->lastX = x;
    s->lastY = y;
    return 1;
}

void viewMouse(int button, int state, int x, int y)
{
    if (viewHandleMouse(button, state, x, y)) glutPostRedisplay();
}

void viewMotion(int x, int y)
{
    if (viewHandleMotion(x, y)) glutPostRedisplay();
}
