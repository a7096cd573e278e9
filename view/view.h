/* view.h - the view manipulation kit.
 *
 * The kit turns GLUT mouse drags, keys and window sizes into a model
 * transform and an aspect-preserving orthographic projection for whatever
 * scene the application draws.  It knows nothing of that scene.  This is the
 * kit's only header; it needs no GL or GLUT header of its own.
 *
 * Using it, in this order:
 *   1. create the GLUT window;
 *   2. viewCreateMenu(); viewSetVolume(...); viewSetPanFactor(...);
 *   3. register viewReshape, viewSpecial, viewMotion and viewMouse as the
 *      GLUT reshape, special, motion and mouse callbacks, and a keyboard
 *      callback of your own that calls viewHandleKey first;
 *   4. in your display callback, between glPushMatrix and glPopMatrix on the
 *      model-view matrix, call viewApplyMouseTransform() then
 *      viewApplyKeyRotations(), then draw.
 *
 * Handled flag: the viewHandle* functions return 1 when they take the event
 * (even if nothing changed) and 0 when the event is not theirs.  A caller
 * that gets 1 must request a redraw with glutPostRedisplay; the view*
 * callbacks below do that themselves.
 *
 * Units: angles in degrees; pointer positions in window pixels, y downwards
 * as GLUT reports them; pan and the view volume in view-volume units.
 *
 * Modifier modes, from the keys held at the last left-button, key or
 * special-key event:
 *
 *   mode             held                        left drag             arrow/page keys
 *   MODE_NONE        nothing                     no drag               turn 1 degree
 *   MODE_SHIFT       Shift (Alt may be held)     rotate about x and y  consumed, no change
 *   MODE_SHIFT_CTRL  Shift+Ctrl                  roll z, rotate x      consumed, no change
 *   MODE_CTRL        Ctrl                        zoom (x1.02 per 5px)  snap to presets
 *   MODE_ALT         Alt                         pan with the pointer  turn 10 degrees
 *   MODE_CTRL_ALT    Ctrl+Alt (Shift may be)     position tracked only consumed, no change
 *
 * Single-threaded: call everything from the GLUT thread.
 */
#ifndef VIEW_H
#define VIEW_H

constexpr int MODE_NONE = 0;
constexpr int MODE_SHIFT = 1;
constexpr int MODE_SHIFT_CTRL = 2;
constexpr int MODE_CTRL = 3;
constexpr int MODE_ALT = 4;
constexpr int MODE_CTRL_ALT = 5;

/* The kit's one state record.  There is a single instance per process,
 * reached through viewState(); the kit's handlers write it, the apply
 * functions read it.  Angles are never wrapped. */
struct ViewState {
    int button;           /* GLUT button number of the last button event */
    int mode;             /* MODE_* at the last left-button or key event */
    int dragging;         /* 1 while a left drag is armed */
    int lastX, lastY;     /* pointer at the last processed event, pixels */
    int windowWidth;      /* pixels, sampled at every button event */
    float projection[16]; /* projection matrix sampled at every button event */
    float rotX, rotY, rotZ;          /* drag rotations, degrees */
    float panX, panY;                /* drag translation, view-volume units */
    float scale;                     /* drag zoom factor, 1 = none */
    float panFactor;                 /* pan gain, 1 = follow the pointer */
    float keyRotX, keyRotY, keyRotZ; /* key rotations, degrees */
    double left, right, bottom, top, zNear, zFar; /* requested view volume */
};

/* The record itself, for reading (and for tests, which may reset it). */
ViewState *viewState(void);

/* MODE_* from glutGetModifiers(); only valid inside an input callback. */
int viewModifierMode(void);

/* Start-up, once, after the window exists. */
void viewCreateMenu(void); /* right-button menu with the one entry "Quitter" */
void viewSetVolume(float left, float right, float bottom, float top, float zNear,
                   float zFar);      /* used from the next reshape on */
void viewSetPanFactor(float factor); /* 1 = the scene follows the pointer */

/* Each frame, in this order, onto the current (model-view) matrix:
 * T(pan) Rx(rotX) Ry(rotY) Rz(rotZ) S(scale), then Rx Ry Rz of the keys. */
void viewApplyMouseTransform(void);
void viewApplyKeyRotations(void);

/* GLUT callbacks.  Each requests a redraw when its handler returns 1. */
void viewReshape(int width, int height); /* viewport + orthographic projection */
void viewMouse(int button, int state, int x, int y);
void viewMotion(int x, int y);
void viewSpecial(int key, int x, int y);
void viewMenu(int value); /* entry 0 ends the process with exit(0) */

/* Handlers behind the callbacks; return the handled flag. */
int viewHandleMouse(int button, int state, int x, int y);
int viewHandleMotion(int x, int y);
int viewHandleSpecial(int key, int x, int y);
/* ASCII keys: x X y Y z Z turn by 2 degrees, Escape (27) calls exit(0),
 * Shift+Enter is consumed.  Call it first from your keyboard callback. */
int viewHandleKey(unsigned char key, int x, int y);

#endif
