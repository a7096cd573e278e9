// Letter keys, Escape, and the arrow and page keys.
#include "gl_headers.h"

#include <cstdlib>

#include "view.h"

static const float LETTER_STEP = 2.0f; // degrees per letter key
static const float ARROW_STEP = 1.0f;  // degrees per arrow or page key
static const float ALT_STEP = 10.0f;   // degrees per Alt+arrow or page key
static const unsigned char KEY_ENTER = 13;
static const unsigned char KEY_ESCAPE = 27;

int viewHandleKey(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    ViewState *s = viewState();
    s->mode = viewModifierMode();
    if (s->mode == MODE_SHIFT && key == KEY_ENTER) return 1;
    switch (key) {
    case 'x': s->keyRotX += LETTER_STEP; return 1;
    case 'X': s->keyRotX -= LETTER_STEP; return 1;
    case 'y': s->keyRotY += LETTER_STEP; return 1;
    case 'Y': s->keyRotY -= LETTER_STEP; return 1;
    case 'z': s->keyRotZ += LETTER_STEP; return 1;
    case 'Z': s->keyRotZ -= LETTER_STEP; return 1;
    case KEY_ESCAPE: exit(0);
    default: return 0;
    }
}

static bool isViewKey(int key) { return key >= GLUT_KEY_LEFT && key <= GLUT_KEY_PAGE_DOWN; }

// Ctrl + key: a preset orientation.  Drag rotations are cleared; pan and
// zoom are the user's and stay.
static void snapToPreset(ViewState *s, int key)
{
    s->keyRotX = key == GLUT_KEY_DOWN ? 180.0f : 0.0f;
    s->keyRotY = key == GLUT_KEY_RIGHT ? 180.0f : 0.0f;
    s->keyRotZ = key == GLUT_KEY_PAGE_UP ? 180.0f : 0.0f;
    s->rotX = 0.0f;
    s->rotY = 0.0f;
    s->rotZ = 0.0f;
}

static void turn(ViewState *s, int key, float step)
{
    switch (key) {
    case GLUT_KEY_LEFT: s->keyRotY -= step; break;
    case GLUT_KEY_RIGHT: s->keyRotY += step; break;
    case GLUT_KEY_UP: s->keyRotX -= step; break;
    case GLUT_KEY_DOWN: s->keyRotX += step; break;
    case GLUT_KEY_PAGE_UP: s->keyRotZ -= step; break;
    case GLUT_KEY_PAGE_DOWN: s->keyRotZ += step; break;
    default: break;
    }
}

int viewHandleSpecial(int key, int x, int y)
{
    (void)x;
    (void)y;
    ViewState *s = viewState();
    s->mode = viewModifierMode();
    if (!isViewKey(key)) return 0;
    switch (s->mode) {
    case MODE_CTRL: snapToPreset(s, key); break;
    case MODE_NONE: turn(s, key, ARROW_STEP); break;
    case MODE_ALT: turn(s, key, ALT_STEP); break;
    default: break; // Shift, Shift+Ctrl, Ctrl+Alt: consumed, view unchanged
    }
    return 1;
}

void viewSpecial(int key, int x, int y)
{
    if (viewHandleSpecial(key, x, y)) glutPostRedisplay();
}
