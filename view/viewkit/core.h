/* core.h - the view kit's core: input in, matrices out.
 *
 * A view turns pointer drags, keys and a drawing area's size into a model
 * transform and an aspect-preserving orthographic projection, for whatever
 * scene a program draws.  The core needs no GL, no GLUT and no window
 * toolkit: it links against libc and libm only, and any number of views may
 * live side by side, each an opaque ViewCore that the core creates and
 * destroys.  The GLUT kit (<viewkit/view.h>) and the GLFW and SDL2 adapters
 * (<viewkit/glfw.h>, <viewkit/sdl2.h>) are thin layers over it.
 *
 * Include it as <viewkit/core.h> from C99 or C++11 and later; the functions
 * have C linkage.  CMake: find_package(ViewKit COMPONENTS core), target
 * ViewKit::core.  pkg-config: viewkit-core.
 *
 * Using it:
 *   ViewCoreDesc desc = {0};                 zero means "the default" ({} in C++)
 *   desc.left = -2; desc.right = 2; ...      what the drawing area must show
 *   ViewCore *view = viewCoreCreate(&desc);
 *   viewCoreResize(view, width, height);     drawing-buffer pixels, and at every resize
 *   viewCoreButton / viewCoreMotion / viewCoreChar / viewCoreKey   as input comes
 *   if (viewCoreQuitRequested(view)) ...     Escape was pressed (viewCoreClearQuit forgets it)
 *   if (viewCoreTakeChanged(view)) ...       something changed since the last call: redraw
 *   viewCoreModelview(view, m); viewCoreProjection(view, p);   then draw
 *   viewCoreDestroy(view);
 * and, since 1.2, as needed:
 *   viewCoreGetPose / viewCoreSetPose / viewCoreReset   save, put back, start over
 *   viewPoseFormat / viewPoseParse            a pose as short text, bit-exact
 *   viewCoreRotate / viewCorePan / viewCoreZoom         act without an event
 *   viewCoreSetWheelZoom, viewCoreWheel       the wheel, off until turned on
 *   viewCoreSetTouch, viewCoreTouch, viewCoreTick       touch, off until turned on
 *   viewCoreResizeDensity                     the size with the screen's density
 *   viewCoreSetViewport                       the view in part of the window
 *   viewCoreSetBindings, viewCoreSetZoomLimits          keys left to the program, a bounded zoom
 * and, since 1.3 (all opt-in; the defaults behave exactly as 1.2):
 *   viewCoreSetControl(view, VIEW_CONTROL_ORBIT)   a camera orbiting a target,
 *       placed with viewCoreLookAt, framed with viewCoreFitSphere / FitBox
 *   viewCoreSetPerspective                    a perspective instead of the box
 *   viewCoreSetScheme(view, VIEW_SCHEME_PLAIN)     plain left drag turns, right pans
 *   viewCoreSetZoomToPointer                  wheel, pinch and Ctrl drag zoom about the pointer
 *   viewCoreSetSmoothing, viewCoreSetTransitionMs, viewCoreNextTickMs   smooth motion
 *   viewCoreRay / viewCoreProject             picking
 * A whole 1.3 program, a perspective camera on a scene about (4, 1, -3):
 *   ViewCore *view = viewCoreCreate(NULL);
 *   viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
 *   viewCoreSetPerspective(view, 45, 0.1f, 100);
 *   viewCoreSetScheme(view, VIEW_SCHEME_PLAIN);
 *   float eye[3] = {4, 4, 6}, target[3] = {4, 1, -3};
 *   viewCoreLookAt(view, eye, target, NULL);
 *   ... events as above; then, each frame:
 *   viewCoreTick(view, nowMs);               only needed with smoothing, transitions or touch
 *   if (viewCoreTakeChanged(view)) draw with viewCoreModelview (the view matrix:
 *       draw the scene in world coordinates) and viewCoreProjection;
 *   wait for events at most viewCoreNextTickMs(view, nowMs) ms (-1: until one comes)
 *
 * What it does:
 *   - Shift + left drag rotates (1 degree per pixel: across turns about y,
 *     down about x), Shift+Ctrl rolls about z and turns about x, Ctrl zooms
 *     (x1.02 per 5 pixels down, divided going up), Alt pans so the scene
 *     follows the pointer; Ctrl+Alt and plain drags change nothing;
 *   - x X y Y z Z turn +-2 degrees about the scene's own axes; the arrow and
 *     page keys turn 1 degree (10 with Alt), or with Ctrl snap to presets;
 *   - the projection shows the whole requested box, widened along the
 *     longer side of the drawing area (or of the viewport) so pixels stay
 *     square;
 *   - since 1.2: turns and zooms count logical pixels (density 1 unless
 *     told); the wheel zooms and touch turns, pans and pinches once turned
 *     on; a long touch raises a menu request; each binding group can be
 *     left to the program; the scale can be bounded.  At density 1 (plain
 *     viewCoreResize) every drag and key acts exactly as in 1.1.
 *
 * What it never does:
 *   - exit, or end anything: Escape only sets the quit request;
 *   - menus, windows, GL calls or any other output;
 *   - allocate, except once in viewCoreCreate; no event and no matrix
 *     request touches the heap;
 *   - keep global state: views share nothing, and each is for one thread at
 *     a time.
 *
 * Handled flag: the event functions return 1 when they take the event (even
 * if nothing changed: redraw then) and 0 when it is not theirs.
 *
 * Units: angles in degrees, stored as floats and never wrapped; pointer
 * positions in the drawing buffer's pixels, y downwards (scale a toolkit's
 * window coordinates by framebuffer size / window size first); pan and the
 * view box in view-volume units.
 *
 * The model-view matrix is
 *     T(pan) Rx(rotX) Ry(rotY) Rz(rotZ) S(scale) Rx(keyRotX) Ry(keyRotY) Rz(keyRotZ)
 * so the vertical drag (rotX) always turns about the screen's horizontal axis,
 * while rotY and rotZ act in the axes rotX has already turned (after a 90
 * degree vertical turn a horizontal drag rolls the picture), and keys turn
 * about the scene's own axes.  The scale zooms by scaling the scene: with
 * fixed-function lighting, enable GL_NORMALIZE (or renormalise normals in a
 * shader), or lit surfaces brighten and darken with the zoom.  The orbit
 * control (1.3) instead moves a camera and never scales.  Both matrices are 16 floats, column-major, for glUniformMatrix4fv(..., GL_FALSE,
 * m) or glLoadMatrixf(m).
 */
#ifndef VIEWKIT_CORE_H
#define VIEWKIT_CORE_H

/* The kit's version; the build takes its own version from these lines. */
#define VIEWKIT_VERSION_MAJOR 1
#define VIEWKIT_VERSION_MINOR 3
#define VIEWKIT_VERSION_PATCH 0

/* What a shared build of the kit exports: the view* functions, nothing else. */
#if defined(__GNUC__) && !defined(_WIN32)
#define VIEWKIT_API __attribute__((visibility("default")))
#else
#define VIEWKIT_API
#endif

/* Modifier modes: plain int constants in both languages; C has no
 * constexpr, and an enum would give C++ callers a type of its own. */
#ifdef __cplusplus
constexpr int MODE_NONE = 0;
constexpr int MODE_SHIFT = 1;
constexpr int MODE_SHIFT_CTRL = 2;
constexpr int MODE_CTRL = 3;
constexpr int MODE_ALT = 4;
constexpr int MODE_CTRL_ALT = 5;
extern "C" {
#else
enum { MODE_NONE = 0, MODE_SHIFT = 1, MODE_SHIFT_CTRL = 2, MODE_CTRL = 3, MODE_ALT = 4, MODE_CTRL_ALT = 5 };
#endif

/* The same modes under the kit's one prefix (1.2); MODE_* stay for the GLUT
 * kit's callers. */
enum {
    VIEW_MODE_NONE = 0,
    VIEW_MODE_SHIFT = 1,
    VIEW_MODE_SHIFT_CTRL = 2,
    VIEW_MODE_CTRL = 3,
    VIEW_MODE_ALT = 4,
    VIEW_MODE_CTRL_ALT = 5
};

/* Modifier bits (the values GLUT's and GLFW's masks use; any other bit in a
 * mods argument is ignored, so their masks may be passed whole), buttons,
 * actions, and the keys the kit binds. */
enum { VIEW_MOD_SHIFT = 1, VIEW_MOD_CTRL = 2, VIEW_MOD_ALT = 4 };
enum { VIEW_BUTTON_LEFT = 0, VIEW_BUTTON_MIDDLE = 1, VIEW_BUTTON_RIGHT = 2 }; /* GLUT's numbers; any other is another button */
enum { VIEW_RELEASE = 0, VIEW_PRESS = 1 };
enum {
    VIEW_KEY_LEFT = 100,
    VIEW_KEY_UP = 101,
    VIEW_KEY_RIGHT = 102,
    VIEW_KEY_DOWN = 103,
    VIEW_KEY_PAGE_UP = 104,
    VIEW_KEY_PAGE_DOWN = 105
};
enum { VIEW_CHAR_ENTER = 13, VIEW_CHAR_ESCAPE = 27 };

/* A view's state record: what the handlers write and the matrices are built
 * from.  Readable through viewCoreState; writing it (a test, a saved view
 * put back) is allowed between events. */
typedef struct ViewState {
    int button;                                   /* button number of the last button event */
    int mode;                                     /* MODE_* at the last left-button or key event */
    int dragging;                                 /* 1 while a left drag is armed */
    int lastX, lastY;                             /* pointer at the last processed event, pixels */
    int windowWidth;                              /* pixels, sampled at every button event */
    float projection[16];                         /* projection matrix sampled at every button event */
    float rotX, rotY, rotZ;                       /* drag rotations, degrees */
    float panX, panY;                             /* drag translation, view-volume units */
    float scale;                                  /* drag zoom factor, 1 = none */
    float panFactor;                              /* pan gain, 1 = follow the pointer */
    float keyRotX, keyRotY, keyRotZ;              /* key rotations, degrees */
    double left, right, bottom, top, zNear, zFar; /* requested view volume */
} ViewState;

/* One view.  Opaque: it may grow without breaking programs built against an
 * older kit. */
typedef struct ViewCore ViewCore;

/* How a view starts.  Zero-initialise it and set what you need:
 *   - the box the drawing area must show; an axis whose two bounds are
 *     equal (such as 0 and 0) gets -1 .. 1;
 *   - panFactor: pan gain, 0 means 1 (the scene follows the pointer).
 * Frozen: this struct never grows, so a program built against any 1.x
 * header passes exactly what every 1.x library reads.  Options added since
 * 1.1 are setters (viewCoreSetWheelZoom, viewCoreSetTouch, ...). */
typedef struct ViewCoreDesc {
    float left, right, bottom, top, zNear, zFar;
    float panFactor;
} ViewCoreDesc;

/* A view's position, and nothing else: the three drag angles, the three key
 * angles, the pan and the scale, as the model-view matrix uses them (see the
 * top of this file).  A plain value: copy it, keep it, put it back.  Frozen,
 * as ViewCoreDesc is. */
typedef struct ViewPose {
    float rotX, rotY, rotZ;          /* drag angles, degrees */
    float keyRotX, keyRotY, keyRotZ; /* key angles, degrees */
    float panX, panY;                /* view-volume units */
    float scale;                     /* 1 = none; always positive and normal */
} ViewPose;

/* Axes for viewCoreRotate.  VIEW_AXIS_X, _Y and _Z turn the key angles,
 * about the scene's own axes, as the letter keys do; VIEW_AXIS_DRAG_X, _Y
 * and _Z turn the drag angles, as a Shift (X, Y) or Shift+Ctrl (Z) drag
 * does: DRAG_X always turns about the screen's horizontal axis. */
enum {
    VIEW_AXIS_X = 0,
    VIEW_AXIS_Y = 1,
    VIEW_AXIS_Z = 2,
    VIEW_AXIS_DRAG_X = 3,
    VIEW_AXIS_DRAG_Y = 4,
    VIEW_AXIS_DRAG_Z = 5
};

/* Phases for viewCoreTouch. */
enum { VIEW_TOUCH_DOWN = 0, VIEW_TOUCH_MOVE = 1, VIEW_TOUCH_UP = 2, VIEW_TOUCH_CANCEL = 3 };

/* Binding groups for viewCoreSetBindings: what the view takes. */
enum {
    VIEW_BIND_DRAGS = 1,       /* left-button drags with a modifier */
    VIEW_BIND_LETTERS = 2,     /* x X y Y z Z */
    VIEW_BIND_ARROWS = 4,      /* arrow and page keys without Ctrl (alone, Alt, Shift, Shift+Ctrl, Ctrl+Alt) */
    VIEW_BIND_PRESETS = 8,     /* arrow and page keys with Ctrl alone */
    VIEW_BIND_ESCAPE = 16,     /* Escape: the quit request */
    VIEW_BIND_SHIFT_ENTER = 32, /* Shift+Enter, taken and changing nothing */
    VIEW_BIND_ALL = 63
};

/* What viewPoseParse returns. */
enum {
    VIEW_POSE_OK = 0,
    VIEW_POSE_ERROR_NULL = 1,       /* no text or no pose given */
    VIEW_POSE_ERROR_VERSION = 2,    /* not a pose text, or a version this kit does not know */
    VIEW_POSE_ERROR_SYNTAX = 3,     /* a field missing, misnamed or not a number */
    VIEW_POSE_ERROR_TRUNCATED = 4,  /* the text ends before its last field */
    VIEW_POSE_ERROR_TOO_LONG = 5,   /* longer than VIEW_POSE_TEXT_SIZE - 1, text after the last field, or a number with too many digits */
    VIEW_POSE_ERROR_NOT_FINITE = 6, /* nan or inf */
    VIEW_POSE_ERROR_RANGE = 7       /* beyond a float's range, or a scale not positive and normal */
};

/* Room for any pose text viewPoseFormat writes, its terminating NUL included. */
#define VIEW_POSE_TEXT_SIZE 192

/* ---- life ---- */

/* A new view with everything else at rest (no turn, no pan, scale 1) and no
 * drawing area yet.  desc may be NULL for all the defaults.  NULL if memory
 * ran out. */
VIEWKIT_API ViewCore *viewCoreCreate(const ViewCoreDesc *desc);
/* Ends a view; NULL is ignored. */
VIEWKIT_API void viewCoreDestroy(ViewCore *view);
/* The view's record (see ViewState). */
VIEWKIT_API ViewState *viewCoreState(ViewCore *view);

/* ---- settings, at any time ---- */

/* The box to show, kept with float precision and exactly as given (no
 * defaults here); the next matrix request and button event use it.  A box
 * with an empty axis gives the identity projection, as glOrtho refuses such
 * a box. */
VIEWKIT_API void viewCoreSetVolume(ViewCore *view, float left, float right, float bottom, float top, float zNear,
                                   float zFar);
/* Pan gain: 1 makes the scene follow the pointer exactly. */
VIEWKIT_API void viewCoreSetPanFactor(ViewCore *view, float factor);

/* ---- the drawing area ---- */

/* Its size in drawing-buffer pixels, first and after every change.  A width
 * or height of 0 or less (a minimised window) keeps the last projection and
 * counts as no width: the pan then waits for a real size. */
VIEWKIT_API void viewCoreResize(ViewCore *view, int width, int height);
/* For a host that loads a projection of its own (the GLUT kit reads GL's):
 * the pan converts pixels with this width and this matrix's x scale, and
 * viewCoreProjection returns it, until the next viewCoreResize. */
VIEWKIT_API void viewCoreUseProjection(ViewCore *view, int width, const float projection[16]);

/* ---- input; each returns the handled flag ---- */

/* A button pressed or released (VIEW_PRESS, VIEW_RELEASE) at (x, y) with
 * the modifiers mods (VIEW_MOD_* bits).  Every button event samples the
 * drawing area's width and projection for the pan.  A left press with a
 * modifier arms a drag in that modifier's mode, a left release with one
 * disarms it; other buttons are only recorded, and stop an armed drag from
 * acting until the next left-button event. */
VIEWKIT_API int viewCoreButton(ViewCore *view, int button, int action, int x, int y, int mods);
/* Pointer motion while a button is held.  Acts in the mode of the last
 * left-button or key event; 1 whenever a left drag is armed. */
VIEWKIT_API int viewCoreMotion(ViewCore *view, int x, int y);
/* A character typed: x X y Y z Z turn; Escape (27) sets the quit request;
 * Enter (13) with Shift is taken and changes nothing; anything else is not
 * the kit's.  Every call also sets the mode a running drag uses, except one
 * whose binding group is off (viewCoreSetBindings): that changes nothing. */
VIEWKIT_API int viewCoreChar(ViewCore *view, unsigned int ch, int mods);
/* A key pressed: VIEW_KEY_* turn 1 degree (10 with Alt) or, with Ctrl, snap
 * to a preset (Right: 180 about y, Down: 180 about x, Page Up: 180 about z,
 * the others: facing front), clearing the drag rotations and keeping pan and
 * zoom; with Shift, Shift+Ctrl or Ctrl+Alt they are taken and change
 * nothing.  Any other key (pass 0 for keys with no VIEW_KEY_ name) is not
 * the kit's, but still sets the mode a running drag uses; a key whose
 * binding group is off changes nothing (viewCoreSetBindings). */
VIEWKIT_API int viewCoreKey(ViewCore *view, int key, int mods);
/* 1 once Escape has been typed: the host decides how to end. */
VIEWKIT_API int viewCoreQuitRequested(const ViewCore *view);
/* The mode the modifier bits mods give: Ctrl+Alt first, then Shift (with
 * Ctrl: MODE_SHIFT_CTRL), then Ctrl, then Alt. */
VIEWKIT_API int viewCoreMode(int mods);

/* ---- output ---- */

/* The model transform (see the top of this file), column-major. */
VIEWKIT_API void viewCoreModelview(const ViewCore *view, float m[16]);
/* The orthographic projection for the last usable size (before any, for a
 * square area), column-major. */
VIEWKIT_API void viewCoreProjection(const ViewCore *view, float m[16]);
/* The box that projection shows: left, right, bottom, top, near, far, in
 * double precision, as glOrtho takes them. */
VIEWKIT_API void viewCoreOrtho(const ViewCore *view, double box[6]);


/* ==== Since 1.2 ====
 * Every function below takes a NULL view, NaN, infinities and unknown
 * axes, ids, phases or groups without harm: what it refuses it reports
 * (0, or an error code) and leaves the view as it was.  The actions and
 * setters return 1 when they took effect, 0 when refused; the event
 * functions return the handled flag, as those above do. */

/* ---- the pose ---- */

/* Copies the view's position into *pose.  0 if either is NULL. */
VIEWKIT_API int viewCoreGetPose(const ViewCore *view, ViewPose *pose);
/* Puts a position back.  A drag in progress is not cancelled: it goes on
 * from the new pose.  The scale is clamped to the zoom limits.  Refused: a
 * non-finite field, or a scale that is not positive and normal. */
VIEWKIT_API int viewCoreSetPose(ViewCore *view, const ViewPose *pose);
/* The pose viewCoreReset returns to (at creation: no turn, no pan, scale 1).
 * It does not move the view.  Refused as viewCoreSetPose refuses. */
VIEWKIT_API int viewCoreSetStartPose(ViewCore *view, const ViewPose *pose);
/* Back to the start pose, pan and zoom included (the Ctrl presets keep
 * them).  Like viewCoreSetPose, it leaves a drag in progress going on. */
VIEWKIT_API int viewCoreReset(ViewCore *view);

/* The pose as a short text, the same in every C locale, such as
 *     pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404
 * Each number is the shortest decimal that reads back as the same float,
 * bit for bit (-0 included).  Writes it and its NUL into text (size bytes;
 * VIEW_POSE_TEXT_SIZE always suffice) and returns its length; -1, writing
 * an empty string when size allows, if pose or text is NULL, a field is not
 * finite or size is too small. */
VIEWKIT_API int viewPoseFormat(const ViewPose *pose, char *text, int size);
/* Reads a text viewPoseFormat wrote (the fields in that order, separated by
 * single spaces, numbers as C writes them: -12.5, 1e-3, 0x... excepted).
 * VIEW_POSE_OK and *pose filled, or an error code and *pose untouched. */
VIEWKIT_API int viewPoseParse(const char *text, ViewPose *pose);
/* An English sentence for a viewPoseParse code; never NULL. */
VIEWKIT_API const char *viewPoseErrorMessage(int code);

/* ---- actions: what a program does without an event ---- */

/* Turns degrees about axis (VIEW_AXIS_*).  The letter keys are this with 2
 * and -2 degrees.  Refused: an unknown axis, a non-finite angle, or a sum
 * past the float range. */
VIEWKIT_API int viewCoreRotate(ViewCore *view, int axis, float degrees);
/* Moves the scene dx, dy drawing-buffer pixels (y downwards), as an Alt drag
 * of that many pixels would, with the current viewport and projection.
 * Refused: a non-finite amount, no drawing area yet (neither a size nor a
 * viewport given, or a minimised window), or a pan past the float range. */
VIEWKIT_API int viewCorePan(ViewCore *view, float dx, float dy);
/* Multiplies the scale by factor (above 1 enlarges), then clamps it to the
 * zoom limits.  Refused: a factor that is not positive and finite, or a
 * scale that would overflow or vanish. */
VIEWKIT_API int viewCoreZoom(ViewCore *view, float factor);

/* ---- wheel ---- */

/* Turns the wheel on: each notch away from the user multiplies the scale by
 * factorPerNotch (1.1, say; below 1 reverses it), about the scene's origin
 * where the pan has put it, as the Ctrl drag does.
 * 0 turns it off again, as it is at creation.  Refused: negative, NaN or
 * infinite. */
VIEWKIT_API int viewCoreSetWheelZoom(ViewCore *view, float factorPerNotch);
/* The wheel turned notches (fractions from touchpads welcome; positive away
 * from the user, as GLFW's and SDL's y offsets) with the pointer at (x, y).
 * Taken while the wheel is on and the pointer is in the viewport. */
VIEWKIT_API int viewCoreWheel(ViewCore *view, float notches, int x, int y);

/* ---- touch, off until turned on ---- */

/* on: 1 to take touch, 0 (the default) to leave it to the program.  Turning
 * it off forgets any fingers down. */
VIEWKIT_API int viewCoreSetTouch(ViewCore *view, int on);
/* A finger id went down, moved, lifted or was cancelled (VIEW_TOUCH_*) at
 * (x, y) drawing-buffer pixels, at timeMs milliseconds on any clock that
 * only goes forward (the core has none).
 *   - One finger turns as a Shift drag, once it has moved more than 8
 *     logical pixels from where it went down; the turn counts from there,
 *     so no motion is lost.
 *   - Held within those 8 pixels for 500 ms, it raises the menu request
 *     instead (viewCoreMenuRequested) and does nothing more until lifted.
 *   - Two fingers pan with their midpoint (the scene follows it exactly)
 *     and zoom with their spread: d pixels wider act as a Ctrl drag of d
 *     pixels downwards (enlarging).
 *   - Once one of two lifts, the other does nothing until it lifts too; a
 *     third finger is not taken; a cancel ends the gesture, keeping what it
 *     did; an id that is not down is not taken.
 * A first finger outside the viewport is not the view's. */
VIEWKIT_API int viewCoreTouch(ViewCore *view, int id, int phase, float x, float y, double timeMs);
/* The time now, for a finger held still: no event comes then, so call this
 * from a timer while a finger is down.  1 when it raised the menu request. */
VIEWKIT_API int viewCoreTick(ViewCore *view, double timeMs);
/* 1 once a long press asked for the menu, until viewCoreClearMenu. */
VIEWKIT_API int viewCoreMenuRequested(const ViewCore *view);
VIEWKIT_API void viewCoreClearMenu(ViewCore *view);

/* ---- density and viewport ---- */

/* viewCoreResize with the density: drawing-buffer pixels per logical pixel
 * (framebuffer width / window width; devicePixelRatio in a browser).
 * Turns and zooms count logical pixels, so a drag turns as far on every
 * screen; the pan still follows the pointer exactly.  The density stays
 * until given again (1 at creation; viewCoreResize keeps it).  Refused,
 * size included: a density that is not positive and finite. */
VIEWKIT_API int viewCoreResizeDensity(ViewCore *view, int width, int height, float density);
/* The part of the drawing area the view draws in, in drawing-buffer pixels
 * as glViewport takes them (x, y from the bottom-left corner).  The
 * projection fits it, the pan converts with its size, and a press, a wheel
 * or a first finger outside it is not the view's (a drag that began inside
 * goes on outside).  All four 0: the whole drawing area again, as at
 * creation.  Refused: a negative or empty size. */
VIEWKIT_API int viewCoreSetViewport(ViewCore *view, int x, int y, int width, int height);

/* ---- for the host ---- */

/* 1 once after the pose, the projection, the drawing area's size, the
 * viewport, the quit request or the menu request changed since the last
 * call (the first call after creation too), else 0: poll it
 * to redraw only when needed.  Not the handled flag: a key taken that
 * changes nothing (Shift+Enter) is handled but no change. */
VIEWKIT_API int viewCoreTakeChanged(ViewCore *view);
/* Which groups the view takes (VIEW_BIND_* bits; VIEW_BIND_ALL at
 * creation).  An event of a group that is off is not taken and changes
 * nothing.  Refused: unknown bits. */
VIEWKIT_API int viewCoreSetBindings(ViewCore *view, int groups);
VIEWKIT_API int viewCoreBindings(const ViewCore *view);
/* Clamps the scale to min .. max from now on, the current one included;
 * max may be infinite.  min must be positive and normal (at least FLT_MIN),
 * and min <= max; at creation there is no limit. */
VIEWKIT_API int viewCoreSetZoomLimits(ViewCore *view, float min, float max);
/* Forgets the quit request, for a host that cancelled the close. */
VIEWKIT_API void viewCoreClearQuit(ViewCore *view);

/* ==== Since 1.3 ====
 * Everything below is opt-in: a view that never calls it behaves exactly as
 * in 1.2.  The same rules hold as for 1.2: a NULL view, NaN, infinities,
 * unknown values, a zero or negative field of view, distance or radius, an
 * eye equal to its target, an up vector parallel to the view, near >= far
 * and min > max are refused (0, "nothing changed") and leave the view
 * exactly as it was. */

/* The library's own version, MAJOR * 10000 + MINOR * 100 + PATCH (10300 for
 * 1.3.0), for a program that loads the shared library and wants to know
 * which one it got; VIEWKIT_VERSION_* give the header's. */
VIEWKIT_API int viewCoreVersion(void);

/* ---- the control: what the input moves ---- */

/* VIEW_CONTROL_MODEL (at creation): the input turns, scales and pans the
 * scene in front of a fixed viewer, as the model-view at the top of this
 * file says.  VIEW_CONTROL_ORBIT: the input moves a camera about a target
 * point; viewCoreModelview is then the camera's view matrix, so a program
 * draws its scene in world coordinates, as it would with any camera.
 *
 * The orbit camera: an eye looking at a target, with an up axis for the
 * world (y unless viewCoreLookAt says otherwise; a z-up world works).  A
 * turn yaws about the up axis through the target and pitches about the
 * camera's right axis, within the pitch limits (-89.9 .. 89.9 degrees from
 * the target's horizon at creation, so it never flips over a pole); a roll
 * (Shift+Ctrl across, z keys, VIEW_AXIS_Z and _DRAG_Z) turns the camera
 * about its line of sight.  Every drag, key, preset, wheel, pinch and
 * action turns, pans and zooms the picture in the same direction and at the
 * same rate as in the model control: a Shift drag to the right turns the
 * scene's front to the right in both.  A pan moves eye and target
 * together; a zoom is a dolly in a perspective (the distance to the target
 * divided by the zoom factor, within the distance limits) and a scale of
 * the box in an orthographic projection (within the zoom limits).  The
 * presets look from the front (+z of the up axis's frame) and show the
 * pictures the model's presets show (Right: from behind; Down: from behind,
 * upside down, a yaw and a roll of 180; Page Up: a roll of 180), keeping
 * target and distance.
 *
 * Until viewCoreLookAt or a fit places it, the camera looks down -z at the
 * box's centre from a distance at which a 45 degree field of view shows
 * the box's height.  Switching the control keeps both the model's pose and
 * the camera; each is what it was when last used.  Refused: an unknown
 * control. */
enum { VIEW_CONTROL_MODEL = 0, VIEW_CONTROL_ORBIT = 1 };
VIEWKIT_API int viewCoreSetControl(ViewCore *view, int control);
VIEWKIT_API int viewCoreControl(const ViewCore *view); /* -1 for NULL */

/* Places the orbit camera: eye, target, and the world's up axis (NULL for
 * {0, 1, 0}).  The up axis needs no length of 1, and need not be at right
 * angles to the view; the pitch then counts from the plane at right angles
 * to it.  A pitch outside the limits is brought inside them.  With a
 * transition time set, the camera travels there.  Refused: eye == target,
 * a zero up, an up parallel to the view.  Works in either control; the
 * model control keeps the camera for when the orbit control is chosen. */
VIEWKIT_API int viewCoreLookAt(ViewCore *view, const float eye[3], const float target[3], const float up[3]);
/* The camera as shown now (mid-motion: where it is, not where it goes):
 * eye, target and up (the world's up axis, unit length).  Any pointer may
 * be NULL.  0 for a NULL view. */
VIEWKIT_API int viewCoreGetCamera(const ViewCore *view, float eye[3], float target[3], float up[3]);
/* Orbits about another point from now on (click to set the orbit point).
 * keepEye 1: the eye stays and the camera turns to face the new target
 * (the distance becomes the eye's distance to it); 0: the camera moves with
 * the target, keeping its direction and distance.  Refused: keepEye 1 with
 * a target at the eye. */
VIEWKIT_API int viewCoreSetTarget(ViewCore *view, const float target[3], int keepEye);

/* The orbit camera as a plain value (what viewCoreGetOrbit gives and the
 * pose2 text holds), for saving and putting back bit for bit.  Frozen, as
 * ViewPose is.  The eye is target + distance * the direction yaw and pitch
 * give in the up axis's frame. */
typedef struct ViewOrbit {
    float target[3];
    float distance;          /* eye to target, positive */
    float yaw, pitch, roll;  /* degrees; pitch within the pitch limits */
    /* yaw 0 and pitch 0 put the eye on +z of the up axis's frame (the
     * front); yaw > 0 moves it toward +x, pitch > 0 above the target's
     * horizon (looking down on it); roll > 0 turns the picture
     * anticlockwise.  The frame is the turn taking y to the up axis applied
     * to x and z: for a z-up world the front looks from -y. */
    float up[3];             /* the world's up axis, unit length */
    float scale;             /* the box's zoom in an orthographic projection, 1 = none */
} ViewOrbit;
VIEWKIT_API int viewCoreGetOrbit(const ViewCore *view, ViewOrbit *orbit);
/* Refused: a non-finite field, a distance or scale not positive and
 * normal, an up of zero length.  The distance, scale and pitch are brought
 * within their limits.  Travels with a transition time set. */
VIEWKIT_API int viewCoreSetOrbit(ViewCore *view, const ViewOrbit *orbit);
/* The orbit as text, as viewPoseFormat does the pose (viewOrbitParse: out
 * of range also a distance or scale not positive and normal, an up of no
 * length and a pitch past +-90):
 *     pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=20 roll=0 ux=0 uy=1 uz=0 s=1
 * viewOrbitParse returns viewPoseParse's codes (VIEW_POSE_ERROR_VERSION for
 * a pose1 text, as viewPoseParse gives it for a pose2 text that fits in
 * VIEW_POSE_TEXT_SIZE; a longer one is VIEW_POSE_ERROR_TOO_LONG to it). */
#define VIEW_ORBIT_TEXT_SIZE 256 /* room for any pose2 text and its NUL; the parser's length limit */
VIEWKIT_API int viewOrbitFormat(const ViewOrbit *orbit, char *text, int size);
VIEWKIT_API int viewOrbitParse(const char *text, ViewOrbit *orbit);

/* ---- projection ---- */

/* A perspective projection, fitted to the drawing area or viewport (the
 * field of view is vertical; a tall area narrows the horizontal one, as
 * gluPerspective does), instead of the box.  0 < fovyDegrees < 180,
 * 0 < zNear < zFar; fovyDegrees 0 (with any zNear, zFar) returns to the box.
 * Either control takes either projection.  In the model control the viewer
 * stands on +z at the distance at which the box's height fills the field
 * of view, looking at the box's centre; the pan follows the pointer at the
 * box's centre.  In the orbit control the pan follows the pointer on the
 * plane through the target, at right angles to the view. */
VIEWKIT_API int viewCoreSetPerspective(ViewCore *view, float fovyDegrees, float zNear, float zFar);
/* The field of view, near and far; fovy 0 for the box.  Any may be NULL. */
VIEWKIT_API int viewCoreGetPerspective(const ViewCore *view, float *fovyDegrees, float *zNear, float *zFar);
/* With the orbit control and the box, the box's x and y extents are centred
 * on the target and its depth range (zNear .. zFar) is counted from the
 * target, so the default -1 .. 1 keeps a unit around it, and the box is
 * widened about its centre, keeping pixels square.  A program that loads a
 * projection of its own (viewCoreUseProjection) still gets a pan that
 * follows the pointer at the target's depth, and ray and project use that
 * projection. */

/* The model control's box: on 1 widens a box whose x and y extents are not
 * equal, or that does not straddle the origin, about its own centre, so
 * pixels stay square and the box stays in the middle (viewCoreOrtho and
 * viewCoreProjection give that box).  0 (at creation): 1.2's widening about
 * the origin along the area's longer side, which the GLUT kit keeps; for a
 * box with equal extents straddling the origin, such as the viewer's, the
 * two are the same, bit for bit. */
VIEWKIT_API int viewCoreSetCentredBox(ViewCore *view, int on);
VIEWKIT_API int viewCoreCentredBox(const ViewCore *view); /* 0 for NULL */

/* ---- limits ---- */

/* The pitch limits of the orbit camera, degrees, within -90 .. 90;
 * min <= max.  The camera is brought inside them now. */
VIEWKIT_API int viewCoreSetPitchLimits(ViewCore *view, float minDegrees, float maxDegrees);
VIEWKIT_API int viewCoreGetPitchLimits(const ViewCore *view, float *minDegrees, float *maxDegrees);
/* The orbit camera's distance to its target: 0 < min <= max, max may be
 * infinite (none at creation: a tiny positive min and infinity).  Applied
 * now. */
VIEWKIT_API int viewCoreSetDistanceLimits(ViewCore *view, float min, float max);
VIEWKIT_API int viewCoreGetDistanceLimits(const ViewCore *view, float *min, float *max);
VIEWKIT_API int viewCoreGetZoomLimits(const ViewCore *view, float *min, float *max);

/* ---- zoom toward the pointer ---- */

/* on 1: the wheel zooms about the pointer, the pinch about the fingers'
 * midpoint, and the Ctrl drag about where it began: the scene point under
 * the pointer stays under it, in both controls and both projections.  0
 * (at creation): the model control zooms about the scene's origin where the
 * pan put it, the orbit control about the target. */
VIEWKIT_API int viewCoreSetZoomToPointer(ViewCore *view, int on);
VIEWKIT_API int viewCoreZoomToPointer(const ViewCore *view);

/* ---- framing ---- */

/* Keeps the viewing direction, aims at the centre and sets the distance
 * (perspective) or the zoom (box) so the whole sphere or box is in view
 * and touches the shorter side of the viewport (for a box: the side its
 * projection reaches first).  In the model control the pan brings the
 * centre to the middle and the scale does the fitting.  With a transition
 * time set, the view travels there.  Refused: a radius not positive and
 * finite, min > max on any axis, no drawing area yet. */
VIEWKIT_API int viewCoreFitSphere(ViewCore *view, const float centre[3], float radius);
VIEWKIT_API int viewCoreFitBox(ViewCore *view, const float min[3], const float max[3]);

/* ---- schemes and single bindings ---- */

/* VIEW_SCHEME_MODIFIERS (at creation): the drags described at the top of
 * this file.  VIEW_SCHEME_PLAIN, as most 3-D programs: left drag turns,
 * right drag pans, middle drag zooms (down enlarges, as Ctrl), Shift + left
 * drag pans (for one-button trackpads); Ctrl, Shift+Ctrl, Alt and Ctrl+Alt
 * left drags do what they do in the modifiers scheme.  A right press is
 * then the view's: a host with a right-button menu keeps the modifiers
 * scheme or moves the drag away with viewCoreBindDrag. */
enum { VIEW_SCHEME_MODIFIERS = 0, VIEW_SCHEME_PLAIN = 1 };
VIEWKIT_API int viewCoreSetScheme(ViewCore *view, int scheme);
VIEWKIT_API int viewCoreScheme(const ViewCore *view); /* -1 for NULL */

/* What a drag or a key does, for viewCoreBindDrag and viewCoreBindKey. */
enum {
    VIEW_DO_DEFAULT = -1, /* what the scheme and binding groups say */
    VIEW_DO_NOTHING = 0,  /* not the view's: left to the program */
    /* drags */
    VIEW_DO_TURN = 1,     /* as a Shift drag in the modifiers scheme */
    VIEW_DO_ROLL = 2,     /* as a Shift+Ctrl drag */
    VIEW_DO_ZOOM = 3,     /* as a Ctrl drag */
    VIEW_DO_PAN = 4,      /* as an Alt drag */
    VIEW_DO_IDLE = 5,     /* taken, changing nothing, as a Ctrl+Alt drag */
    /* keys: amount in degrees for the turns */
    VIEW_DO_TURN_X = 10,  /* viewCoreRotate(view, VIEW_AXIS_X, amount) */
    VIEW_DO_TURN_Y = 11,
    VIEW_DO_TURN_Z = 12,
    VIEW_DO_PRESET = 13,  /* amount: the VIEW_KEY_* whose Ctrl preset to snap to */
    VIEW_DO_RESET = 14,   /* viewCoreReset */
    VIEW_DO_QUIT = 15     /* the quit request */
};
/* Moves one drag, a button with exactly the modifiers mods (VIEW_MOD_*
 * bits), to another action (VIEW_DO_TURN .. VIEW_DO_IDLE), to nobody
 * (VIEW_DO_NOTHING) or back to the default.  Such a binding wins over the
 * scheme and the drags group.  Room for 16 drag bindings and 32 key
 * bindings; refused when full, for an unknown action, a negative button or
 * mods beyond the three bits. */
VIEWKIT_API int viewCoreBindDrag(ViewCore *view, int button, int mods, int action);
/* Moves one key with exactly the modifiers mods to an action: key is a
 * VIEW_KEY_* or another key code the host passes to viewCoreKey (key
 * 1) or a character as viewCoreChar takes it (isChar 1).  The turns take
 * amount degrees, VIEW_DO_PRESET takes the preset's VIEW_KEY_*; other
 * actions ignore it.  The key is then the view's whatever its group. */
VIEWKIT_API int viewCoreBindKey(ViewCore *view, int isChar, int key, int mods, int action, float amount);

/* ---- smooth motion, off at creation ---- */

/* With a half-life of halfLifeMs (0 < h, 0 turns it off), input moves a
 * goal and the shown camera or model chases it: half the way left in every
 * half-life, and after the release the motion glides on.  0 (at creation):
 * every input shows at once, exactly as in 1.2. */
VIEWKIT_API int viewCoreSetSmoothing(ViewCore *view, float halfLifeMs);
/* ms > 0: viewCoreLookAt, viewCoreSetTarget, the fits, viewCoreReset, the
 * presets, viewCoreSetPose and viewCoreSetOrbit travel to their goal over
 * that time, easing in and out.  0 (at creation): they jump. */
VIEWKIT_API int viewCoreSetTransitionMs(ViewCore *view, float ms);
/* viewCoreTick(view, nowMs) advances the motion as it does a touch hold
 * (its result stays "1 when it raised the menu request"); the first tick
 * after the view came to rest counts as one frame of 1000/60 ms, and a tick
 * counts at most 100 ms, so a stalled program does not jump.
 * viewCoreMoving is 1 from an input that moved the goal until the shown
 * state has reached it exactly; then the view is at rest. */
VIEWKIT_API int viewCoreMoving(const ViewCore *view);
/* How long a program may wait before it next calls viewCoreTick: 0 while
 * something moves (draw the next frame), the time left to a touch hold
 * while a finger waits for one, and -1 when nothing is pending (wait for
 * input).  For glfwWaitEventsTimeout, SDL_WaitEventTimeout or
 * requestAnimationFrame loops that draw only while needed. */
VIEWKIT_API double viewCoreNextTickMs(const ViewCore *view, double nowMs);
VIEWKIT_API float viewCoreSmoothing(const ViewCore *view);
VIEWKIT_API float viewCoreTransitionMs(const ViewCore *view);

/* ---- picking ---- */

/* The world ray under the pointer position (x, y) in the events' pixels:
 * (0, 0) is the drawing area's top-left corner, (400, 300) the centre of an
 * 800 x 600 area, with no half-pixel offset.  In the model control "world"
 * is the scene's own coordinates (the inverse of the model-view).  origin
 * is on the near plane; dir has length 1.  0 before any drawing area. */
VIEWKIT_API int viewCoreRay(const ViewCore *view, float x, float y, float origin[3], float dir[3]);
/* The pointer position a world point shows at, the inverse of viewCoreRay.
 * 0 for a point behind the viewer or on its plane (xy untouched). */
VIEWKIT_API int viewCoreProject(const ViewCore *view, const float p[3], float xy[2]);

/* ---- the model control's pivot ---- */

/* The point the model turns and scales about, in the scene's coordinates:
 * the model-view becomes T(pan) T(p) Rx Ry Rz S Rx Ry Rz T(-p), so p stays
 * where it is drawn at rest (moved by the pan only) while the scene turns
 * and scales about it.  {0, 0, 0} at creation, which is the 1.2 matrix
 * bit for bit. */
VIEWKIT_API int viewCoreSetPivot(ViewCore *view, const float p[3]);
VIEWKIT_API int viewCoreGetPivot(const ViewCore *view, float p[3]);

/* ---- what adapters read instead of keeping state ---- */

/* The part the view draws in (x, y from the bottom-left, width, height):
 * the viewport set, else the whole drawing area; 0 before any size. */
VIEWKIT_API int viewCoreGetViewport(const ViewCore *view, int viewport[4]);
VIEWKIT_API float viewCoreDensity(const ViewCore *view);   /* 0 for NULL */
VIEWKIT_API float viewCoreWheelZoom(const ViewCore *view); /* 0: the wheel is off */
VIEWKIT_API int viewCoreTouchEnabled(const ViewCore *view);
/* Fingers the touch gesture follows now, 0 to 2. */
VIEWKIT_API int viewCoreFingers(const ViewCore *view);
/* 1 while a finger waits for the long press (call viewCoreTick then). */
VIEWKIT_API int viewCoreHoldPending(const ViewCore *view);
/* 1 while a drag (any scheme, any button) is in progress. */
VIEWKIT_API int viewCoreDragging(const ViewCore *view);

/* ---- the change signal, since 1.3 ----
 * viewCoreTakeChanged compares what a picture shows (the pose or camera as
 * shown, the projection, the area, the viewport) with what it showed at
 * the last call, so it also sees a motion tick and a direct write to
 * ViewState; the quit and menu requests still count as changes.  New code
 * should read and write the view through poses, the camera and the
 * getters; ViewState stays for the GLUT kit's callers. */

#ifdef __cplusplus
}
#endif
#endif
