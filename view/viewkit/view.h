/* view.h - the view manipulation kit.
 *
 * The kit turns GLUT mouse drags, keys and window sizes into a model
 * transform and an aspect-preserving orthographic projection for whatever
 * scene the application draws.  It knows nothing of that scene.  This is the
 * GLUT kit's header; it needs no GL or GLUT header of its own.
 *
 * It is the GLUT adapter of the kit's core (<viewkit/core.h>): GLUT input
 * and GL calls here, everything else there.  For GLFW, SDL2, shaders or more
 * than one view, use the core and those adapters instead.
 *
 * Include it as <viewkit/view.h> (or <view.h>) from C99 or C++11 and later;
 * the functions have C linkage.  Link the library with the core, GLUT and
 * GL (the CMake target ViewKit::viewkit and the pkg-config module viewkit
 * bring all three, and libm).  Escape and the menu entry "Quitter" end the process with
 * exit(0).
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
 * that gets 1 must request a redraw with glutPostRedisplay; the callbacks
 * viewMouse, viewMotion and viewSpecial do that themselves.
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
#ifndef VIEWKIT_VIEW_H
#define VIEWKIT_VIEW_H

/* The version, VIEWKIT_API, the MODE_* constants and ViewState come from
 * the core, which this kit drives. */
#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The kit's one state record: a single view per process, reached through
 * viewState(); the kit's handlers write it, the apply functions read it.
 * Angles are never wrapped.  Fields: see ViewState in core.h.  For reading
 * (and for tests, which may reset it). */
VIEWKIT_API ViewState *viewState(void);

/* MODE_* from glutGetModifiers(); only valid inside an input callback. */
VIEWKIT_API int viewModifierMode(void);

/* ---- start-up, once, after glutCreateWindow and before glutMainLoop ---- */

/* Right-button pop-up menu with the one entry "Quitter" (exit status 0). */
VIEWKIT_API void viewCreateMenu(void);
/* The box the window must show, in view-volume units (kept with float
 * precision); used from the next reshape on. */
VIEWKIT_API void viewSetVolume(float left, float right, float bottom, float top, float zNear, float zFar);
/* Pan gain: 1 makes the scene follow the pointer exactly. */
VIEWKIT_API void viewSetPanFactor(float factor);

/* ---- each frame, in the display callback ---- */

/* Onto the current model-view matrix, between glPushMatrix and glPopMatrix:
 * viewApplyMouseTransform multiplies T(pan) Rx(rotX) Ry(rotY) Rz(rotZ)
 * S(scale); viewApplyKeyRotations then Rx Ry Rz of the key rotations, which
 * therefore act in the scene's own frame.  Call both, in this order. */
VIEWKIT_API void viewApplyMouseTransform(void);
VIEWKIT_API void viewApplyKeyRotations(void);

/* ---- GLUT callbacks: register these ---- */

/* Reshape: viewport over the whole window and an orthographic projection of
 * the volume, widened along the window's longer side so pixels stay square.
 * Leaves the model-view matrix at the identity.  A width or height of 0 or
 * less (a minimised window) keeps the last projection. */
VIEWKIT_API void viewReshape(int width, int height);
/* Mouse, motion and special keys: call the handler below and request a
 * redraw when it returns 1. */
VIEWKIT_API void viewMouse(int button, int state, int x, int y);
VIEWKIT_API void viewMotion(int x, int y);
VIEWKIT_API void viewSpecial(int key, int x, int y);
/* Menu: entry 0 ("Quitter") ends the process with exit(0). */
VIEWKIT_API void viewMenu(int value);

/* ---- handlers behind the callbacks; each returns the handled flag ---- */

/* Samples the projection and window width on every button event.  A left
 * press with a modifier arms a drag in that modifier's mode; a left release
 * with a modifier disarms it.  Other buttons are only recorded. */
VIEWKIT_API int viewHandleMouse(int button, int state, int x, int y);
/* While a drag is armed: rotate 1 degree per pixel, zoom by 1.02 per 5
 * pixels down (divide going up), or pan by the pointer's motion converted to
 * view-volume units, as the mode says.  Returns 1 whenever a drag is armed. */
VIEWKIT_API int viewHandleMotion(int x, int y);
/* Arrow and page keys: Left/Right turn about y, Up/Down about x, Page Up/Down
 * about z, by 1 degree (10 with Alt).  With Ctrl they snap to a preset and
 * clear the drag rotations, keeping pan and zoom: Right turns 180 about y,
 * Down 180 about x, Page Up 180 about z, the others face front.  Other keys:
 * 0. */
VIEWKIT_API int viewHandleSpecial(int key, int x, int y);
/* ASCII keys: x X y Y z Z turn +-2 degrees about the scene's own axes, Escape
 * (27) calls exit(0), Shift+Enter is taken and changes nothing; anything else
 * returns 0 for the application to use.  Call it first from your keyboard
 * callback.  Every key event also sets the mode a running drag uses. */
VIEWKIT_API int viewHandleKey(unsigned char key, int x, int y);

#ifdef __cplusplus
}
#endif
#endif
