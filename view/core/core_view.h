// What a ViewCore holds, shared by the core's own files only: callers see
// an opaque handle, so this may grow.
#ifndef VIEW_CORE_VIEW_H
#define VIEW_CORE_VIEW_H

#include <cstddef>

#include "viewkit/core.h"

// The fingers a touch gesture follows, and what they are doing.
enum TouchKind { TOUCH_NONE, TOUCH_WAIT, TOUCH_TURN, TOUCH_HELD, TOUCH_TWO, TOUCH_REST };

struct Finger {
    int id;
    float x, y; // drawing-buffer pixels
};

struct Touch {
    int on;
    int count;         // fingers down in the gesture, 0 to 2
    Finger fingers[2]; // the first count are down
    TouchKind kind;
    float downX, downY; // where the first finger went down
    double downTime;    // and when, milliseconds
    float lastX, lastY; // one finger turning: the position last turned to
    float midX, midY;   // two fingers: the midpoint last panned to
    float spread;       // and the distance last zoomed to
};

// What a picture shows, compared bit for bit by viewCoreTakeChanged.  Only
// floats and ints, so no padding hides between the fields.
struct Picture {
    int control;
    ViewPose pose;   // the model as shown; zero in the orbit control
    float pivot[3];
    ViewOrbit orbit; // the camera as shown; zero in the model control
    float projection[16];
    int areaWidth, areaHeight;
    int viewportSet;
    int viewport[4];
};

// A drag under the plain scheme or a single binding: the 1.2 drags keep
// their own record in ViewState.
struct Drag {
    int active;
    int button;
    int action;         // VIEW_DO_*
    int lastX, lastY;   // pointer at the last motion
};

struct DragBinding {
    int button, mods, action;
};

struct KeyBinding {
    int isChar, key, mods, action;
    float amount;
};

// A transition: the shown state eases from where it was to the goal.
struct Transition {
    int active;
    double elapsedMs;
    ViewPose fromPose;
    ViewOrbit fromOrbit;
};

enum { MAX_DRAG_BINDINGS = 16, MAX_KEY_BINDINGS = 32 };

struct ViewCore {
    ViewState state;         // the model control's goal pose lives here
    int width;               // pixels the pan converts with (viewport width); 0 or less: none usable
    int boxWidth, boxHeight; // last usable size the projection is made for; 0: none yet
    int hostProjection;      // 1 while hostMatrix stands in for the computed projection
    float hostMatrix[16];    // from viewCoreUseProjection
    int quitRequested;
    int menuRequested;
    int changed; // a request changed, or nothing drawn yet, since viewCoreTakeChanged
    int areaWidth, areaHeight; // whole drawing area at the last usable size; 0: none yet
    int minimised;             // the last size given was 0 or less
    int viewportSet;           // 1 once the program chose a viewport
    int viewport[4];           // x, y (from the bottom), width, height
    float density;             // drawing-buffer pixels per logical pixel
    int bindings;              // VIEW_BIND_* the view takes
    float zoomMin, zoomMax;    // the scale's limits; 0 and infinity: none
    float wheelFactor;         // scale per wheel notch; 0: the wheel is off
    ViewPose startPose;
    Touch touch;

    // Since 1.3.
    int control;       // VIEW_CONTROL_*
    int scheme;        // VIEW_SCHEME_*
    int zoomToPointer; // 1: zooms keep the point under the pointer
    float fovy, perspNear, perspFar; // fovy 0: the box
    int centredBox;                  // 1: the model's box widens about its centre
    ViewOrbit orbit;                 // the orbit camera's goal
    ViewOrbit startOrbit;            // where viewCoreReset takes the camera
    int orbitPlaced;                 // 0: the camera still follows the box
    float pitchMin, pitchMax;        // degrees
    float distanceMin, distanceMax;
    float pivot[3];
    int dragStartX, dragStartY; // where the current drag began (the Ctrl drag zooms about it)
    Drag drag;
    DragBinding dragBindings[MAX_DRAG_BINDINGS];
    int dragBindingCount;
    KeyBinding keyBindings[MAX_KEY_BINDINGS];
    int keyBindingCount;
    // Motion: the goal is the state above, the shown state chases it.
    float halfLifeMs;     // 0: no smoothing
    float transitionMs;   // 0: transitions jump
    ViewPose shownPose;   // in use while smoothing or a transition runs
    ViewOrbit shownOrbit;
    Transition transition;
    double lastTickMs;
    int tickedAtRest; // the last tick found the view at rest (or none came yet)
    Picture drawn;    // what the last viewCoreTakeChanged saw
};

// Shared steps the events and the actions are made of.  Each refuses a
// result past the float range, keeping the last usable value, and returns
// whether it acted.
bool coreTurn(ViewCore *view, int axis, double degrees);
bool coreScaleTo(ViewCore *view, double scale);
// Pixels of vertical Ctrl drag as a scale factor (logical pixels).
float coreZoomFactor(double pixels);
// Sets the model's pan, refused when a pivot would leave the float range.
bool corePanTo(ViewCore *view, float x, float y);
// Pixels to view-volume units with a width and a projection's x scale.
bool corePanWith(ViewCore *view, double dx, double dy, int width, float m0);
// Whether a pointer position (y downwards) lies in the viewport.
bool coreInViewport(const ViewCore *view, double x, double y);
// The pose the view is in (its goal).
ViewPose corePose(const ViewCore *view);
// A float from a double only when it fits.
bool coreFits(double value, float *out);
bool coreFinite3(const float v[3]);

// ---- the controllers: one intent, whichever control is active ----
// Turns degrees about a VIEW_AXIS_*: the model's angle, or the camera.
bool coreTurnBy(ViewCore *view, int axis, double degrees);
// Pans by buffer pixels (y downwards).  width and m0: the 1.2 model pan's
// sampled width and projection x scale.
bool corePanBy(ViewCore *view, double dx, double dy, int width, float m0);
// A zoom by drag pixels (logical; down enlarges) or by a factor (above 1
// enlarges), about the pointer at (x, y) when aboutPointer, else about the
// origin where the pan put it (model) or the target (orbit).
void coreZoomPixelsAt(ViewCore *view, double pixels, bool aboutPointer, double x, double y);
bool coreZoomFactorAt(ViewCore *view, double factor, bool aboutPointer, double x, double y);
// The Ctrl presets (a VIEW_KEY_*), for the model or the camera.
void corePreset(ViewCore *view, int key);

// ---- the orbit camera ----
// The up axis's frame (x, the up axis, z), which yaw and pitch count in.
void coreUpFrame(const float up[3], double ex[3], double ey[3], double ez[3]);
// The camera's rotation (rows: right, up, back in world coordinates).
void coreOrbitBasis(const ViewOrbit *o, double r[9]);
void coreOrbitEye(const ViewOrbit *o, double eye[3]);
void coreOrbitModelview(const ViewOrbit *o, float m[16]);
// The camera before any placement: down -z at the box's centre.
void coreOrbitFromBox(ViewCore *view);
// A pair of limits into *min and *max (either may be NULL); 1.
int coreGetLimits(float low, float high, float *min, float *max);
// Brings pitch, distance and scale within the limits.
void coreOrbitClamp(const ViewCore *view, ViewOrbit *o);
bool coreOrbitTurn(ViewCore *view, int axis, double degrees);
bool coreOrbitPan(ViewCore *view, double dx, double dy);
bool coreOrbitZoom(ViewCore *view, double factor, bool aboutPointer, double x, double y);
// Whether a camera's eye and view matrix stay within the float range.
bool coreOrbitUsable(const ViewOrbit *o);
// Sets the camera's goal, travelling there when a transition time is set
// (Go) or at once (Step); false, changing nothing, for an unusable camera.
bool coreOrbitGo(ViewCore *view, const ViewOrbit *goal);
bool coreOrbitStep(ViewCore *view, const ViewOrbit *goal);

// ---- projection ----
// The projection a picture uses, for the shown state or for a camera.
void coreProjectionOf(const ViewCore *view, float m[16]);
void coreProjectionFor(const ViewCore *view, const ViewOrbit *o, float m[16]);
// 1 when the projection is the view's own perspective, and its matrix
// (for the model control with the viewer's place folded in).
bool corePerspective(const ViewCore *view);
void corePerspectiveMatrix(const ViewCore *view, double m[16]);
// The model control's viewer distance in a perspective.
double coreModelDistance(const ViewCore *view);
// World (or view-volume) units per buffer pixel at the target's (or the
// box centre's) depth; 0 when nothing sane is known.
double coreUnitsPerPixel(const ViewCore *view, const ViewOrbit *o);
// The viewport in buffer pixels (x, y from the bottom, w, h) and the whole
// area's height; false before any size.
bool coreViewportOf(const ViewCore *view, int vp[4], double *areaHeight);
// The orthographic box for a request widened to the area, about its centre
// unless the 1.2 arithmetic applies (equal extents straddling the origin).
void coreWidenBox(double l, double r, double b, double t, int width, int height, bool centred, double out[4]);

// ---- motion ----
// The model and the camera as a picture shows them now.
ViewPose coreShownPose(const ViewCore *view);
ViewOrbit coreShownOrbit(const ViewCore *view);
// Called before an action that travels (look-at, fits, reset, presets,
// poses): with a transition time, the shown state eases from where it is.
void coreBeginTransition(ViewCore *view);
// After the goal was set: a transition that has nowhere to go ends now, so
// later input shows at once.
void coreTravelled(ViewCore *view);
void coreAdvanceMotion(ViewCore *view, double timeMs);
// When a finger waiting for the long press gets it.
double coreHoldDueMs(const ViewCore *view);

// ---- bindings ----
// The action bound to a key, or VIEW_DO_DEFAULT; amount filled for turns.
int coreKeyAction(const ViewCore *view, int isChar, int key, int mods, float *amount);
// Does a key action (VIEW_DO_TURN_X .. VIEW_DO_QUIT); returns the handled flag.
int coreDoKey(ViewCore *view, int action, float amount);
// Escape's request: the host decides how to end.
void coreRequestQuit(ViewCore *view);
// The action bound to a drag, or VIEW_DO_DEFAULT.
int coreDragBinding(const ViewCore *view, int button, int mods);

// ---- the change signal ----
void coreTakePicture(const ViewCore *view, Picture *p);

// ---- picking ----
// The eye-space point at depth zEye (negative in front) under the pointer
// (x, y) in buffer pixels, through the projection proj; false before any
// drawing area or for a ray along that plane.
bool corePointerEye(const ViewCore *view, const float proj[16], double x, double y, double zEye, double e[3]);

// The model's 3 x 3 part: Rx Ry Rz S Rx Ry Rz of a pose, column-major.
void coreModelTurns(const ViewPose *pose, double r[9]);
// Whether the model-view's translation, pan + p - L p with a pivot p, stays
// within the float range (always, with no pivot).
bool corePivotFits(const ViewCore *view);

// ---- the pose texts ----
// A text's version word, its field names in order and its length limit.
struct TextForm {
    const char *header;
    const char *const *names;
    int count; // at most 16
    size_t limit;
};
int coreParseFields(const char *text, const TextForm *form, float *values);
int coreFormatFields(const TextForm *form, const float *values, char *text, int size);

// ---- matrices ----
// out = a * b, 4 x 4, column-major, in double.
void coreMultiply4(const double a[16], const double b[16], double out[16]);
bool coreInvert4(const double m[16], double out[16]);
double coreLength3(const double v[3]);

#endif
