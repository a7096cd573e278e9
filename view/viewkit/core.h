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
 * about the scene's own axes; both matrices are 16 floats, column-major, for glUniformMatrix4fv(..., GL_FALSE,
 * m) or glLoadMatrixf(m).
 */
#ifndef VIEWKIT_CORE_H
#define VIEWKIT_CORE_H

/* The kit's version; the build takes its own version from these lines. */
#define VIEWKIT_VERSION_MAJOR 1
#define VIEWKIT_VERSION_MINOR 2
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
enum { VIEW_BUTTON_LEFT = 0 }; /* any other number is another button */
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

#ifdef __cplusplus
}
#endif
#endif
