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
 *   if (viewCoreQuitRequested(view)) ...     Escape was pressed
 *   viewCoreModelview(view, m); viewCoreProjection(view, p);   then draw
 *   viewCoreDestroy(view);
 *
 * What it does:
 *   - Shift + left drag rotates (1 degree per pixel: across turns about y,
 *     down about x), Shift+Ctrl rolls about z and turns about x, Ctrl zooms
 *     (x1.02 per 5 pixels down, divided going up), Alt pans so the scene
 *     follows the pointer; Ctrl+Alt and plain drags change nothing;
 *   - x X y Y z Z turn +-2 degrees about the scene's own axes; the arrow and
 *     page keys turn 1 degree (10 with Alt), or with Ctrl snap to presets;
 *   - the projection shows the whole requested box, widened along the
 *     longer side of the drawing area so pixels stay square.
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
#define VIEWKIT_VERSION_MINOR 1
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
 *   - panFactor: pan gain, 0 means 1 (the scene follows the pointer). */
typedef struct ViewCoreDesc {
    float left, right, bottom, top, zNear, zFar;
    float panFactor;
} ViewCoreDesc;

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
 * the kit's.  Every call also sets the mode a running drag uses. */
VIEWKIT_API int viewCoreChar(ViewCore *view, unsigned int ch, int mods);
/* A key pressed: VIEW_KEY_* turn 1 degree (10 with Alt) or, with Ctrl, snap
 * to a preset (Right: 180 about y, Down: 180 about x, Page Up: 180 about z,
 * the others: facing front), clearing the drag rotations and keeping pan and
 * zoom; with Shift, Shift+Ctrl or Ctrl+Alt they are taken and change
 * nothing.  Any other key (pass 0 for keys with no VIEW_KEY_ name) is not
 * the kit's, but still sets the mode a running drag uses. */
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

#ifdef __cplusplus
}
#endif
#endif
