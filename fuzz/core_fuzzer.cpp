// Feeds two views of the kit's core interleaved input decoded from the
// fuzzer's bytes: buttons, motion, characters, keys, sizes, and now and then
// a new volume, pan gain or host projection; operation bytes of 64 and more
// call the functions since 1.2 (poses, actions, wheel, touch, density,
// viewports, bindings, limits, the requests); operation bytes of 128 and
// more call those since 1.3 (both controls, the camera, perspective,
// limits, fits, schemes and bindings, smoothing and transitions, ticks,
// the pivot, ray and project, and now and then ticks until rest).  After
// every call one table of invariants (INVARIANTS below) is checked against
// both views, so a guard that lets a bad value through, or a call that
// reaches the wrong view or the heap, is seen at the call that did it.
#include <viewkit/core.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "fuzz_bytes.h"
#include "fuzz_report.h"

// Linked with --wrap=malloc,--wrap=calloc,--wrap=realloc: a block taken on
// this thread while an event or a matrix request runs is counted.  Per
// thread, so libFuzzer's own threads cannot be blamed on the core.
extern "C" void *__real_malloc(size_t size);
extern "C" void *__real_calloc(size_t count, size_t size);
extern "C" void *__real_realloc(void *p, size_t size);
static thread_local bool counting = false;
static thread_local long long allocations = 0;
extern "C" void *__wrap_malloc(size_t size)
{
    if (counting) allocations++;
    return __real_malloc(size);
}
extern "C" void *__wrap_calloc(size_t count, size_t size)
{
    if (counting) allocations++;
    return __real_calloc(count, size);
}
extern "C" void *__wrap_realloc(void *p, size_t size)
{
    if (counting) allocations++;
    return __real_realloc(p, size);
}

namespace
{

const float INF = std::numeric_limits<float>::infinity();
const float NAN_F = std::numeric_limits<float>::quiet_NaN();

// Left three times over, so drags are common; middle, right, the wheel
// and an extra button.
const int BUTTONS[] = {VIEW_BUTTON_LEFT, VIEW_BUTTON_LEFT, VIEW_BUTTON_LEFT, 1, 2, 3, 4, 7};
const int ACTIONS[] = {VIEW_PRESS, VIEW_RELEASE};
// The kit's keys (VIEW_KEY_LEFT .. VIEW_KEY_PAGE_DOWN), their neighbours,
// and keys of no name (0) or another's.
const int KEYS[] = {100, 101, 102, 103, 104, 105, 0, 1, 12, 27, 99, 106, 112, 'x'};
const int SIZES[] = {0, 1, 2, 300, 480, 640, 4096, INT32_MAX, -1, INT32_MIN};

// Volumes a host may ask for: the default, the viewer's, lopsided, inverted,
// an empty axis each way, and very small and very large boxes (a box 2e30
// wide in a 1-pixel window takes the pan past the float range in one step,
// which the pan must refuse).
struct Volume {
    float left, right, bottom, top, zNear, zFar;
};
const Volume VOLUMES[] = {
    {-1, 1, -1, 1, -1, 1},
    {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500},
    {0, 10, -2, 5, 0.1f, 100},
    {1, -1, 1, -1, 1, -1},
    {0, 0, -1, 1, -1, 1},
    {-1, 1, 2, 2, -1, 1},
    {-1, 1, -1, 1, 3, 3},
    {0, 0, 0, 0, 0, 0},
    {-1e-6f, 1e-6f, -1e-6f, 1e-6f, -1, 1},
    {-1e9f, 1e9f, -1e9f, 1e9f, -1e9f, 1e9f},
    {-1e30f, 1e30f, -1e30f, 1e30f, -1, 1},
};
const float PAN_FACTORS[] = {1, 0.5f, 2, 0, -1, 100, 1e-3f, 1e38f};
// A host's own projection: an x and y scale (the pan divides by the x one,
// and refuses 0 and the non-finite ones) and an offset.
const float HOST_SCALES[] = {1, -1, 0.5f, 2 / 2.6f, 1e-3f, 1e3f, 0, -0.0f, INF, NAN_F, 1e-30f};
const float HOST_OFFSETS[] = {0, 0.5f, -1};

// What the 1.2 functions take: every axis and some unknown, angles, pixels
// and factors at the float range's ends, touch phases and times.
const int AXES[] = {0, 1, 2, 3, 4, 5, -1, 6};
const float DEGREES[] = {2, -2, 90, -0.5f, 1e-3f, 1e30f, -1e38f, 3e38f, FLT_MAX, -FLT_MAX, INF, NAN_F};
const float PIXELS[] = {1, -1, 60, -300, 0.5f, 1e6f, -1e20f, 1e38f, 3e38f, FLT_MAX, -FLT_MAX, INF, NAN_F, 0};
const float FACTORS[] = {1.02f,  0.5f,   2, 10, 1e10f, 1e30f, 1e-10f,
                         1e-30f, 1e-40f, 0, -1, INF,   NAN_F, FLT_MAX};
const float POSE_VALUES[] = {0,     -0.0f,  1,       -1,      0.1f,   1.0f / 3, 45,
                             1e30f, -1e38f, FLT_MAX, FLT_MIN, 1e-40f, INF,      NAN_F};
const float DENSITIES[] = {1, 2, 1.5f, 3, 0.5f, 1e-30f, 1e30f, 0, -1, INF, NAN_F};
const int PHASES[] = {VIEW_TOUCH_DOWN, VIEW_TOUCH_MOVE, VIEW_TOUCH_MOVE, VIEW_TOUCH_UP, VIEW_TOUCH_CANCEL, 7};
const double TIME_STEPS[] = {0, 16, 100, 499, 500, 1000, 1e12};
const int VIEWPORT_VALUES[] = {0, 0, 1, 150, 300, 320, 640, -1, INT32_MAX};
const int GROUPS[] = {VIEW_BIND_ALL, 0, 1, 2, 4, 8, 16, 32, 62, 31, 64, -1};
const float LIMITS[] = {0.5f, 1, 2, 1e-30f, 1e30f, FLT_MIN, FLT_MAX, INF, 0, -1, NAN_F};

// What the 1.3 functions take: controls, schemes and switches known and
// not; points usable, huge and not finite; fields of view, depths, limits,
// radii, half-lives and transition times at and past their ends; bindings'
// buttons, modifiers, actions and keys.  Half-lives stay at most 1000 ms and
// transitions at most 2000 ms, so rest comes within the settle's ticks.
const int CONTROLS[] = {VIEW_CONTROL_MODEL, VIEW_CONTROL_ORBIT, VIEW_CONTROL_ORBIT, -1, 2};
const float COORDS[] = {0,    1,      -1,    2.5f,    -4,     10,  0.1f, 1e-3f,
                        1e6f, -1e30f, 3e38f, FLT_MIN, 1e-40f, INF, NAN_F};
const float FOVS[] = {45, 0, 30, 90, 1e-3f, 179.9f, 180, -10, 1e-40f, INF, NAN_F};
const float DEPTHS[] = {0.1f, 100, 1, 1e-6f, 1e6f, 0, -1, 1e38f, INF, NAN_F};
const float PITCHES[] = {-89.9f, 89.9f, 0, -30, 60, -90, 90, -91, 1e30f, NAN_F};
const float DISTANCES[] = {0.5f, 2, 50, 1e-30f, FLT_MIN, 1e30f, INF, 0, -1, 1e-40f, NAN_F};
const float RADII[] = {1, 0.01f, 1000, 1e-30f, 1e30f, FLT_MAX, 0, -1, INF, NAN_F};
const float HALF_LIVES[] = {0, 16, 80, 250, 1000, 1e-3f, -1, INF, NAN_F};
const float TRANSITION_TIMES[] = {0, 100, 240, 2000, 1e-3f, -1, INF, NAN_F};
const double TICK_STEPS[] = {1000.0 / 60, 0, 5, 16, 33, 100, 250, 1000, -50};
const int DRAG_ACTIONS[] = {VIEW_DO_DEFAULT, VIEW_DO_NOTHING, VIEW_DO_TURN,   VIEW_DO_ROLL, VIEW_DO_ZOOM,
                            VIEW_DO_PAN,     VIEW_DO_IDLE,    VIEW_DO_TURN_X, -2,           6};
const int KEY_ACTIONS[] = {VIEW_DO_DEFAULT, VIEW_DO_NOTHING, VIEW_DO_TURN_X, VIEW_DO_TURN_Y, VIEW_DO_TURN_Z,
                           VIEW_DO_PRESET,  VIEW_DO_RESET,   VIEW_DO_QUIT,   VIEW_DO_PAN,    16};
const int BIND_KEYS[] = {'x', 'a', 'q', 'r', VIEW_KEY_LEFT, VIEW_KEY_UP, VIEW_KEY_PAGE_DOWN, 300, 0, -1};
const int SWITCHES[] = {0, 1, 1, 2, -1};

// What the checks know besides the views themselves: what each view was
// last told, and a snapshot of both taken before the event.
struct Snapshot {
    ViewState state;
    float modelview[16], projection[16];
    double ortho[6];
    int quit, menu;
    float camera[9];
    ViewOrbit orbit;
};

struct Tracked {
    ViewCore *view;
    bool hostActive; // a viewCoreUseProjection not yet ended by a usable size
    float hostMatrix[16];
    bool escaped;                              // Escape has been taken by this view, and no clear since
    float zoomMin, zoomMax;                    // the limits last accepted
    double clock;                              // the touch time last given, so it only goes forward
    float pitchMin = -89.9f, pitchMax = 89.9f; // the pitch limits last accepted
    float distanceMin = 0, distanceMax = INF;  // the distance limits last accepted
    Snapshot before;
};

Tracked views[2];
int target;            // the view the event went to
bool unusableResize;   // the event was a resize of 0 or less
const char *eventName; // for the report
long long eventAllocations;
bool refused;          // the call was a 1.2 or 1.3 action or setter, and it returned 0
bool settled;          // the call was a settle: ticks without input until rest, or a bound
const char *rayBroken; // what a ray or projection gave that it must not, or null

Snapshot snapshot(ViewCore *view)
{
    Snapshot s{};
    s.state = *viewCoreState(view);
    viewCoreModelview(view, s.modelview);
    viewCoreProjection(view, s.projection);
    viewCoreOrtho(view, s.ortho);
    s.quit = viewCoreQuitRequested(view);
    s.menu = viewCoreMenuRequested(view);
    viewCoreGetCamera(view, s.camera, s.camera + 3, s.camera + 6);
    viewCoreGetOrbit(view, &s.orbit);
    return s;
}

bool allFinite(const float *m, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(m[i])) return false;
    return true;
}

// The first entry two matrices differ in, bit for bit; -1 if none.
int firstDifference(const float *a, const float *b)
{
    for (int i = 0; i < 16; i++)
        if (memcmp(&a[i], &b[i], sizeof a[i]) != 0) return i;
    return -1;
}

bool anglesFinite(const ViewState *s)
{
    const float a[] = {s->rotX, s->rotY, s->rotZ, s->keyRotX, s->keyRotY, s->keyRotZ};
    return allFinite(a, 6);
}

// Each row looks at one view (t) as it is now; `target` says whether the
// event was sent to it.
struct Invariant {
    const char *what;
    bool (*holds)(const Tracked &t, Detail detail);
};

// What a view shows now, for a report.
void describe(const Tracked &t)
{
    float fovy, zNear, zFar, p[16];
    viewCoreGetPerspective(t.view, &fovy, &zNear, &zFar);
    viewCoreProjection(t.view, p);
    int vp[4] = {0, 0, 0, 0};
    viewCoreGetViewport(t.view, vp);
    const ViewState *s = viewCoreState(t.view);
    fprintf(stderr,
            "  control %d, perspective %g %g %g, viewport %d %d %d %d, box %g %g %g %g %g %g, scale %g\n",
            viewCoreControl(t.view), static_cast<double>(fovy), static_cast<double>(zNear),
            static_cast<double>(zFar), vp[0], vp[1], vp[2], vp[3], s->left, s->right, s->bottom, s->top,
            s->zNear, s->zFar, static_cast<double>(s->scale));
    ViewOrbit o;
    viewCoreGetOrbit(t.view, &o);
    fprintf(stderr,
            "  smoothing %g ms, transition %g ms, moving %d; orbit target %g %g %g, distance %g, yaw %g, "
            "pitch %g, roll %g\n",
            static_cast<double>(viewCoreSmoothing(t.view)), static_cast<double>(viewCoreTransitionMs(t.view)),
            viewCoreMoving(t.view), static_cast<double>(o.target[0]), static_cast<double>(o.target[1]),
            static_cast<double>(o.target[2]), static_cast<double>(o.distance), static_cast<double>(o.yaw),
            static_cast<double>(o.pitch), static_cast<double>(o.roll));
    fprintf(stderr, "  projection diagonal %g %g %g %g, m[14] %g\n", static_cast<double>(p[0]),
            static_cast<double>(p[5]), static_cast<double>(p[10]), static_cast<double>(p[15]),
            static_cast<double>(p[14]));
}

const Invariant INVARIANTS[] = {
    {"no allocation during an event or a matrix request",
     [](const Tracked &t, Detail d) {
         return &t != &views[target] || eventAllocations == 0 ||
                fail(d, "expected 0, observed %lld", eventAllocations);
     }},
    {"scale a positive normal float",
     [](const Tracked &t, Detail d) {
         const float scale = viewCoreState(t.view)->scale;
         return (std::isnormal(scale) && scale > 0) ||
                fail(d, "expected a positive normal float, observed %a", static_cast<double>(scale));
     }},
    {"pan finite",
     [](const Tracked &t, Detail d) {
         const ViewState *s = viewCoreState(t.view);
         return (std::isfinite(s->panX) && std::isfinite(s->panY)) ||
                fail(d, "expected finite, observed %g, %g", static_cast<double>(s->panX),
                     static_cast<double>(s->panY));
     }},
    {"every pose field finite (a turn past the float range is refused)",
     [](const Tracked &t, Detail d) {
         ViewPose p;
         viewCoreGetPose(t.view, &p);
         const float a[] = {p.rotX, p.rotY, p.rotZ, p.keyRotX, p.keyRotY, p.keyRotZ, p.panX, p.panY, p.scale};
         for (int i = 0; i < 9; i++)
             if (!std::isfinite(a[i]))
                 return fail(d, "expected finite, observed %g at %d (rotX..scale)", static_cast<double>(a[i]),
                             i);
         return true;
     }},
    {"scale within the zoom limits",
     [](const Tracked &t, Detail d) {
         const float scale = viewCoreState(t.view)->scale;
         return (scale >= t.zoomMin && scale <= t.zoomMax) ||
                fail(d, "expected %g .. %g, observed %g", static_cast<double>(t.zoomMin),
                     static_cast<double>(t.zoomMax), static_cast<double>(scale));
     }},
    {"the pose's text reads back bit for bit, and writes again the same",
     [](const Tracked &t, Detail d) {
         ViewPose p, back;
         viewCoreGetPose(t.view, &p);
         char text[VIEW_POSE_TEXT_SIZE], again[VIEW_POSE_TEXT_SIZE];
         if (viewPoseFormat(&p, text, sizeof text) <= 0)
             return fail(d, "expected a text, observed a refusal");
         const int code = viewPoseParse(text, &back);
         if (code != VIEW_POSE_OK) return fail(d, "\"%s\": expected it read, observed code %d", text, code);
         if (memcmp(&p, &back, sizeof p) != 0) return fail(d, "\"%s\": read back other bits", text);
         viewPoseFormat(&back, again, sizeof again);
         return strcmp(text, again) == 0 || fail(d, "\"%s\" written again as \"%s\"", text, again);
     }},
    {"a refused action or setting leaves the view as it was",
     [](const Tracked &t, Detail d) {
         if (&t != &views[target] || !refused) return true;
         const Snapshot now = snapshot(t.view);
         if (memcmp(&now.state, &t.before.state, sizeof now.state) != 0)
             return fail(d, "expected its record unchanged, observed a change");
         if (firstDifference(now.projection, t.before.projection) >= 0)
             return fail(d, "expected its projection unchanged, observed a change");
         if (firstDifference(now.modelview, t.before.modelview) >= 0)
             return fail(d, "expected its model-view unchanged, observed a change");
         if (memcmp(now.camera, t.before.camera, sizeof now.camera) != 0 ||
             memcmp(&now.orbit, &t.before.orbit, sizeof now.orbit) != 0)
             return fail(d, "expected its camera unchanged, observed a change");
         return (now.quit == t.before.quit && now.menu == t.before.menu) ||
                fail(d, "expected its requests unchanged, observed a change");
     }},
    {"model-view finite while angles, pan and scale are",
     [](const Tracked &t, Detail d) {
         const ViewState *s = viewCoreState(t.view);
         const float inputs[] = {s->panX, s->panY, s->scale};
         if (!anglesFinite(s) || !allFinite(inputs, 3)) return true;
         float m[16];
         viewCoreModelview(t.view, m);
         for (int i = 0; i < 16; i++)
             if (!std::isfinite(m[i]))
                 return fail(d, "expected finite, observed m[%d] = %g", i, static_cast<double>(m[i]));
         return true;
     }},
    {"projection the host's own while it is in force",
     [](const Tracked &t, Detail d) {
         if (!t.hostActive) return true;
         float m[16];
         viewCoreProjection(t.view, m);
         const int i = firstDifference(m, t.hostMatrix);
         return i < 0 || fail(d, "m[%d]: expected %g, observed %g", i, static_cast<double>(t.hostMatrix[i]),
                              static_cast<double>(m[i]));
     }},
    {"projection finite while the volume is finite",
     [](const Tracked &t, Detail d) {
         const ViewState *s = viewCoreState(t.view);
         const double box[] = {s->left, s->right, s->bottom, s->top, s->zNear, s->zFar};
         for (double v : box)
             if (!std::isfinite(v)) return true;
         if (t.hostActive) return true;
         float m[16];
         viewCoreProjection(t.view, m);
         for (int i = 0; i < 16; i++)
             if (!std::isfinite(m[i]))
                 return fail(d, "expected finite, observed m[%d] = %g", i, static_cast<double>(m[i]));
         return true;
     }},
    {"projection the identity while an axis of the box is empty (no perspective)",
     [](const Tracked &t, Detail d) {
         const ViewState *s = viewCoreState(t.view);
         float fovy;
         viewCoreGetPerspective(t.view, &fovy, nullptr, nullptr);
         if (t.hostActive || fovy != 0 || (s->left != s->right && s->bottom != s->top && s->zNear != s->zFar))
             return true;
         float m[16];
         viewCoreProjection(t.view, m);
         for (int i = 0; i < 16; i++) {
             const float expected = i % 5 == 0 ? 1.0f : 0.0f;
             if (m[i] != expected)
                 return fail(d, "m[%d]: expected %g, observed %g", i, static_cast<double>(expected),
                             static_cast<double>(m[i]));
         }
         return true;
     }},
    {"projection kept by a size of 0 or less",
     [](const Tracked &t, Detail d) {
         if (&t != &views[target] || !unusableResize) return true;
         float m[16];
         viewCoreProjection(t.view, m);
         const int i = firstDifference(m, t.before.projection);
         return i < 0 || fail(d, "m[%d]: expected %g, observed %g", i,
                              static_cast<double>(t.before.projection[i]), static_cast<double>(m[i]));
     }},
    {"quit requested once Escape was typed to this view, never otherwise",
     [](const Tracked &t, Detail d) {
         const int quit = viewCoreQuitRequested(t.view);
         return quit == (t.escaped ? 1 : 0) || fail(d, "expected %d, observed %d", t.escaped ? 1 : 0, quit);
     }},
    {"model-view finite",
     [](const Tracked &t, Detail d) {
         float m[16];
         viewCoreModelview(t.view, m);
         for (int i = 0; i < 16; i++)
             if (!std::isfinite(m[i]))
                 return fail(d, "expected finite, observed m[%d] = %g", i, static_cast<double>(m[i]));
         return true;
     }},
    {"projection finite unless the host's own",
     [](const Tracked &t, Detail d) {
         if (t.hostActive) return true;
         float m[16];
         viewCoreProjection(t.view, m);
         for (int i = 0; i < 16; i++)
             if (!std::isfinite(m[i]))
                 return fail(d, "expected finite, observed m[%d] = %g", i, static_cast<double>(m[i]));
         return true;
     }},
    {"the orbit usable: finite, distance and scale positive and normal, up of length 1",
     [](const Tracked &t, Detail d) {
         ViewOrbit o;
         if (!viewCoreGetOrbit(t.view, &o)) return fail(d, "expected an orbit, observed a refusal");
         const float *f = o.target;
         for (int i = 0; i < 11; i++)
             if (!std::isfinite(f[i]))
                 return fail(d, "field %d: expected finite, observed %g", i, static_cast<double>(f[i]));
         if (!(std::isnormal(o.distance) && o.distance > 0))
             return fail(d, "distance: expected positive and normal, observed %a",
                         static_cast<double>(o.distance));
         if (!(std::isnormal(o.scale) && o.scale > 0))
             return fail(d, "scale: expected positive and normal, observed %a", static_cast<double>(o.scale));
         const double up =
             std::sqrt(static_cast<double>(o.up[0]) * o.up[0] + static_cast<double>(o.up[1]) * o.up[1] +
                       static_cast<double>(o.up[2]) * o.up[2]);
         return std::fabs(up - 1) < 1e-5 || fail(d, "up: expected length 1, observed %g", up);
     }},
    {"the distance within its limits, the pitch within its limits",
     [](const Tracked &t, Detail d) {
         ViewOrbit o;
         viewCoreGetOrbit(t.view, &o);
         if (!(o.distance >= t.distanceMin && o.distance <= t.distanceMax))
             return fail(d, "distance: expected %g .. %g, observed %g", static_cast<double>(t.distanceMin),
                         static_cast<double>(t.distanceMax), static_cast<double>(o.distance));
         return (o.pitch >= t.pitchMin && o.pitch <= t.pitchMax) ||
                fail(d, "pitch: expected %g .. %g, observed %g", static_cast<double>(t.pitchMin),
                     static_cast<double>(t.pitchMax), static_cast<double>(o.pitch));
     }},
    {"the camera finite",
     [](const Tracked &t, Detail d) {
         // Eye and target may round to one float far from the origin: the
         // orbit keeps the distance, the floats only show where they are.
         float c[9];
         viewCoreGetCamera(t.view, c, c + 3, c + 6);
         return allFinite(c, 9) || fail(d, "expected finite, observed a field that is not");
     }},
    {"the orbit's text reads back bit for bit",
     [](const Tracked &t, Detail d) {
         ViewOrbit o, back;
         viewCoreGetOrbit(t.view, &o);
         char text[VIEW_ORBIT_TEXT_SIZE];
         if (viewOrbitFormat(&o, text, sizeof text) <= 0)
             return fail(d, "expected a text, observed a refusal");
         const int code = viewOrbitParse(text, &back);
         if (code != VIEW_POSE_OK) return fail(d, "\"%s\": expected it read, observed code %d", text, code);
         return memcmp(&o, &back, sizeof o) == 0 || fail(d, "\"%s\": read back other bits", text);
     }},
    {"motion and the next tick agree: 0 while moving, else -1 or the time to a hold",
     [](const Tracked &t, Detail d) {
         const double next = viewCoreNextTickMs(t.view, t.clock);
         if (viewCoreMoving(t.view)) return next == 0 || fail(d, "moving: expected 0, observed %g", next);
         if (viewCoreHoldPending(t.view))
             return next >= 0 || fail(d, "a hold pending: expected >= 0, observed %g", next);
         return next == -1 || fail(d, "at rest: expected -1, observed %g", next);
     }},
    {"rest reached by ticks without input",
     [](const Tracked &t, Detail d) {
         return &t != &views[target] || !settled || !viewCoreMoving(t.view) ||
                fail(d, "expected at rest, observed still moving");
     }},
    {"a ray of unit length from a finite origin, a projection finite",
     [](const Tracked &, Detail d) { return !rayBroken || fail(d, "%s", rayBroken); }},
    {"the other view untouched by this view's event",
     [](const Tracked &t, Detail d) {
         if (&t == &views[target]) return true;
         const Snapshot now = snapshot(t.view);
         if (memcmp(&now.state, &t.before.state, sizeof now.state) != 0)
             return fail(d, "expected its record unchanged, observed a change");
         int i = firstDifference(now.modelview, t.before.modelview);
         if (i >= 0)
             return fail(d, "model-view m[%d]: expected %g, observed %g", i,
                         static_cast<double>(t.before.modelview[i]), static_cast<double>(now.modelview[i]));
         i = firstDifference(now.projection, t.before.projection);
         if (i >= 0)
             return fail(d, "projection m[%d]: expected %g, observed %g", i,
                         static_cast<double>(t.before.projection[i]), static_cast<double>(now.projection[i]));
         if (memcmp(now.ortho, t.before.ortho, sizeof now.ortho) != 0)
             return fail(d, "expected its box unchanged, observed a change");
         if (memcmp(now.camera, t.before.camera, sizeof now.camera) != 0 ||
             memcmp(&now.orbit, &t.before.orbit, sizeof now.orbit) != 0)
             return fail(d, "expected its camera unchanged, observed a change");
         if (now.menu != t.before.menu)
             return fail(d, "menu request: expected %d, observed %d", t.before.menu, now.menu);
         return now.quit == t.before.quit ||
                fail(d, "quit request: expected %d, observed %d", t.before.quit, now.quit);
     }},
};

// Snapshots both views and starts counting: the matrix requests of the
// snapshots are counted with the event's.
void beforeEvent(int which, const char *name)
{
    target = which;
    eventName = name;
    unusableResize = false;
    refused = false;
    settled = false;
    rayBroken = nullptr;
    allocations = 0;
    counting = true;
    for (Tracked &t : views)
        t.before = snapshot(t.view);
}

// The whole table, for both views.
void check(void)
{
    counting = false;
    eventAllocations = allocations;
    for (int v = 0; v < 2; v++)
        for (const Invariant &invariant : INVARIANTS) {
            Detail detail;
            if (!invariant.holds(views[v], detail)) {
                fprintf(stderr, "after %s to view %d, view %d: %s: %s\n", eventName, target, v,
                        invariant.what, detail);
                describe(views[v]);
                abort();
            }
        }
}

void start(void)
{
    for (Tracked &t : views) {
        viewCoreDestroy(t.view);
        t = Tracked{};
        t.view = viewCoreCreate(nullptr);
        t.zoomMin = 0;
        t.zoomMax = INF;
        if (!t.view) abort(); // out of memory before any input: nothing to fuzz
    }
}

ViewPose posePicked(Bytes &in)
{
    ViewPose p;
    float *fields[] = {&p.rotX,    &p.rotY, &p.rotZ, &p.keyRotX, &p.keyRotY,
                       &p.keyRotZ, &p.panX, &p.panY, &p.scale};
    for (float *f : fields)
        *f = in.entry(POSE_VALUES);
    return p;
}

// Operation bytes of 64 and more: one of the functions since 1.2, by kind.
// A 1.2 action or setter that returns 0 must have left the view as it was.
void since12(int which, int kind, Bytes &in)
{
    Tracked &t = views[which];
    ViewCore *view = t.view;
    int result = 1;
    bool judged = true; // the call's 0 is a refusal (not an event's "not taken")
    if (kind < 4) {
        const int axis = in.entry(AXES);
        const float degrees = in.entry(DEGREES);
        beforeEvent(which, "rotate");
        result = viewCoreRotate(view, axis, degrees);
    } else if (kind < 7) {
        const float dx = in.entry(PIXELS), dy = in.entry(PIXELS);
        beforeEvent(which, "pan");
        result = viewCorePan(view, dx, dy);
    } else if (kind < 9) {
        const float factor = in.entry(FACTORS);
        beforeEvent(which, "zoom");
        result = viewCoreZoom(view, factor);
    } else if (kind < 11) {
        const ViewPose p = posePicked(in);
        beforeEvent(which, "set pose");
        result = viewCoreSetPose(view, &p);
    } else if (kind < 12) {
        const ViewPose p = posePicked(in);
        beforeEvent(which, "set start pose");
        result = viewCoreSetStartPose(view, &p);
    } else if (kind < 13) {
        beforeEvent(which, "reset");
        result = viewCoreReset(view);
    } else if (kind < 14) {
        const float factor = in.entry(FACTORS);
        beforeEvent(which, "wheel zoom");
        result = viewCoreSetWheelZoom(view, factor);
    } else if (kind < 16) {
        const float notches = in.entry(PIXELS);
        const int x = in.coordinate(), y = in.coordinate();
        beforeEvent(which, "wheel");
        judged = false;
        viewCoreWheel(view, notches, x, y);
    } else if (kind < 21) {
        const int id = in.u8() % 4, phase = in.pick(PHASES);
        const float x = static_cast<float>(in.coordinate()) + in.u8() / 256.0f;
        const float y = static_cast<float>(in.coordinate()) + in.u8() / 256.0f;
        t.clock += in.entry(TIME_STEPS);
        beforeEvent(which, "touch");
        judged = false;
        viewCoreTouch(view, id, phase, x, y, t.clock);
    } else if (kind < 22) {
        t.clock += in.entry(TIME_STEPS);
        beforeEvent(which, "tick");
        judged = false;
        viewCoreTick(view, t.clock);
    } else if (kind < 23) {
        const int on = in.u8() % 3;
        beforeEvent(which, "set touch");
        judged = false; // turning touch off forgets fingers, which is no refusal
        viewCoreSetTouch(view, on);
    } else if (kind < 25) {
        const int w = in.pick(SIZES), h = in.pick(SIZES);
        const float density = in.entry(DENSITIES);
        beforeEvent(which, "resize with density");
        unusableResize = w <= 0 || h <= 0;
        result = viewCoreResizeDensity(view, w, h, density);
        if (result && !unusableResize) t.hostActive = false;
    } else if (kind < 27) {
        int v[4];
        for (int &c : v)
            c = in.pick(VIEWPORT_VALUES);
        beforeEvent(which, "viewport");
        result = viewCoreSetViewport(view, v[0], v[1], v[2], v[3]);
    } else if (kind < 28) {
        const int groups = in.pick(GROUPS);
        beforeEvent(which, "bindings");
        result = viewCoreSetBindings(view, groups);
    } else if (kind < 29) {
        const float min = in.entry(LIMITS), max = in.entry(LIMITS);
        beforeEvent(which, "zoom limits");
        result = viewCoreSetZoomLimits(view, min, max);
        if (result) t.zoomMin = min, t.zoomMax = max;
    } else if (kind < 30) {
        beforeEvent(which, "clear quit and menu");
        judged = false;
        viewCoreClearQuit(view);
        viewCoreClearMenu(view);
        t.escaped = false;
    } else {
        beforeEvent(which, "take changed");
        judged = false;
        viewCoreTakeChanged(view);
    }
    refused = judged && result == 0;
}

void point(Bytes &in, float p[3])
{
    for (int i = 0; i < 3; i++)
        p[i] = in.entry(COORDS);
}

// An eye, a target and an up mostly apart and usable, sometimes not: each
// byte below 192 takes a plain point, so the camera moves as a user's does.
void pointMostlyUsable(Bytes &in, float p[3], float plain0, float plain1, float plain2)
{
    if (in.u8() < 192) {
        p[0] = plain0 + in.u8() % 8, p[1] = plain1 + in.u8() % 8, p[2] = plain2 - in.u8() % 8;
        return;
    }
    point(in, p);
}

// Checks a ray and a projection at a pointer position.
void pick(ViewCore *view, Bytes &in)
{
    const float x = static_cast<float>(in.coordinate()) + in.u8() / 256.0f;
    const float y = static_cast<float>(in.coordinate()) + in.u8() / 256.0f;
    float o[3], dir[3], xy[2];
    if (viewCoreRay(view, x, y, o, dir)) {
        const double len =
            std::sqrt(static_cast<double>(dir[0]) * dir[0] + static_cast<double>(dir[1]) * dir[1] +
                      static_cast<double>(dir[2]) * dir[2]);
        if (!allFinite(o, 3) || !allFinite(dir, 3) || std::fabs(len - 1) > 1e-4)
            rayBroken = "ray: expected a finite origin and a unit direction";
    }
    float p[3];
    point(in, p);
    if (viewCoreProject(view, p, xy) && !allFinite(xy, 2))
        rayBroken = "project: expected finite, observed not";
}

// Operation bytes of 128 and more: one of the functions since 1.3, by kind.
void since13(int which, int kind, Bytes &in)
{
    Tracked &t = views[which];
    ViewCore *view = t.view;
    int result = 1;
    bool judged = true;
    float a[3], b[3], c[3];
    if (kind < 2) {
        const int control = in.entry(CONTROLS);
        beforeEvent(which, "set control");
        result = viewCoreSetControl(view, control);
    } else if (kind < 4) {
        pointMostlyUsable(in, a, 0, 0, 10);
        pointMostlyUsable(in, b, -3, -3, 3);
        // Up: NULL (y), z, or any point.
        const uint8_t upKind = in.u8();
        c[0] = 0, c[1] = 0, c[2] = 1;
        if (upKind >= 128) point(in, c);
        beforeEvent(which, "look at");
        result = viewCoreLookAt(view, a, b, upKind < 64 ? nullptr : c);
    } else if (kind < 5) {
        pointMostlyUsable(in, a, -3, -3, 3);
        const int keepEye = in.entry(SWITCHES);
        beforeEvent(which, "set target");
        result = viewCoreSetTarget(view, a, keepEye);
    } else if (kind < 6) {
        ViewOrbit o;
        viewCoreGetOrbit(view, &o);
        float *fields = o.target;
        const int n = 1 + in.u8() % 3;
        for (int i = 0; i < n; i++) {
            const int field = in.u8() % 11;
            fields[field] = field == 5 ? in.entry(PITCHES) : in.entry(COORDS);
        }
        beforeEvent(which, "set orbit");
        result = viewCoreSetOrbit(view, &o);
    } else if (kind < 8) {
        const float fovy = in.entry(FOVS), zNear = in.entry(DEPTHS), zFar = in.entry(DEPTHS);
        beforeEvent(which, "set perspective");
        result = viewCoreSetPerspective(view, fovy, zNear, zFar);
    } else if (kind < 9) {
        const float min = in.entry(PITCHES), max = in.entry(PITCHES);
        beforeEvent(which, "pitch limits");
        result = viewCoreSetPitchLimits(view, min, max);
        if (result) t.pitchMin = min, t.pitchMax = max;
    } else if (kind < 10) {
        const float min = in.entry(DISTANCES), max = in.entry(DISTANCES);
        beforeEvent(which, "distance limits");
        result = viewCoreSetDistanceLimits(view, min, max);
        if (result) t.distanceMin = min, t.distanceMax = max;
    } else if (kind < 11) {
        const int on = in.entry(SWITCHES);
        beforeEvent(which, "zoom to pointer");
        result = viewCoreSetZoomToPointer(view, on);
    } else if (kind < 13) {
        pointMostlyUsable(in, a, -2, -2, -2);
        const float radius = in.entry(RADII);
        beforeEvent(which, "fit sphere");
        result = viewCoreFitSphere(view, a, radius);
    } else if (kind < 14) {
        pointMostlyUsable(in, a, -4, -4, -4);
        pointMostlyUsable(in, b, 0, 0, 4);
        beforeEvent(which, "fit box");
        result = viewCoreFitBox(view, a, b);
    } else if (kind < 15) {
        const int scheme = in.entry(SWITCHES);
        beforeEvent(which, "scheme");
        result = viewCoreSetScheme(view, scheme);
    } else if (kind < 16) {
        const int button = in.pick(BUTTONS), mods = in.u8() % 10, action = in.entry(DRAG_ACTIONS);
        beforeEvent(which, "bind drag");
        result = viewCoreBindDrag(view, button, mods, action);
    } else if (kind < 17) {
        const int isChar = in.u8() & 1, key = in.entry(BIND_KEYS), mods = in.u8() % 10;
        const int action = in.entry(KEY_ACTIONS);
        const float amount = action == VIEW_DO_PRESET ? VIEW_KEY_LEFT + in.u8() % 7 : in.entry(DEGREES);
        beforeEvent(which, "bind key");
        result = viewCoreBindKey(view, isChar, key, mods, action, amount);
    } else if (kind < 18) {
        const float h = in.entry(HALF_LIVES);
        beforeEvent(which, "smoothing");
        result = viewCoreSetSmoothing(view, h);
    } else if (kind < 19) {
        const float ms = in.entry(TRANSITION_TIMES);
        beforeEvent(which, "transition time");
        result = viewCoreSetTransitionMs(view, ms);
    } else if (kind < 20) {
        point(in, a);
        beforeEvent(which, "pivot");
        result = viewCoreSetPivot(view, a);
    } else if (kind < 22) {
        beforeEvent(which, "ray and project");
        judged = false;
        pick(view, in);
    } else if (kind < 23) {
        // Ticks without input, 100 ms apart, until rest: within the longest
        // transition and 200 of the longest half-lives.
        beforeEvent(which, "settle");
        judged = false;
        settled = true;
        for (int i = 0; i < 2100 && viewCoreMoving(view); i++) {
            t.clock += 100;
            viewCoreTick(view, t.clock);
        }
    } else {
        const double step = in.entry(TICK_STEPS);
        if (step > 0) t.clock += step;
        beforeEvent(which, "tick");
        judged = false;
        viewCoreTick(view, t.clock);
    }
    refused = judged && result == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    start();
    Bytes in{data, size};
    while (in.n) {
        const uint8_t op = in.u8();
        const int which = op & 1;
        Tracked &t = views[which];
        ViewCore *view = t.view;
        // Any mix of bits, now and then any int.
        const uint8_t modByte = in.u8();
        const int mods = modByte == 0xff ? in.i32() : modByte;
        // Shares out of 32: motion most, the settings least.
        const int kind = (op >> 1) % 32;
        if (op >= 128) {
            since13(which, kind, in);
        } else if (op >= 64) {
            since12(which, kind, in);
        } else if (kind < 4) {
            const int button = in.pick(BUTTONS), action = in.pick(ACTIONS);
            const int x = in.coordinate(), y = in.coordinate();
            beforeEvent(which, "button");
            viewCoreButton(view, button, action, x, y, mods);
        } else if (kind < 16) {
            const int x = in.coordinate(), y = in.coordinate();
            beforeEvent(which, "motion");
            viewCoreMotion(view, x, y);
        } else if (kind < 20) {
            // Any byte, now and then any unsigned int; Escape only asks.
            const unsigned int ch = in.u8() < 224 ? in.u8() : static_cast<uint32_t>(in.i32());
            if (ch == VIEW_CHAR_ESCAPE && (viewCoreBindings(view) & VIEW_BIND_ESCAPE)) t.escaped = true;
            beforeEvent(which, "char");
            viewCoreChar(view, ch, mods);
        } else if (kind < 24) {
            const int key = in.pick(KEYS);
            beforeEvent(which, "key");
            viewCoreKey(view, key, mods);
        } else if (kind < 27) {
            const int w = in.pick(SIZES), h = in.pick(SIZES);
            beforeEvent(which, "resize");
            unusableResize = w <= 0 || h <= 0;
            if (!unusableResize) t.hostActive = false;
            viewCoreResize(view, w, h);
        } else if (kind < 29) {
            const Volume &v = in.entry(VOLUMES);
            beforeEvent(which, "volume");
            viewCoreSetVolume(view, v.left, v.right, v.bottom, v.top, v.zNear, v.zFar);
        } else if (kind < 31) {
            const float factor = in.entry(PAN_FACTORS);
            beforeEvent(which, "pan factor");
            viewCoreSetPanFactor(view, factor);
        } else {
            const int width = in.pick(SIZES);
            const float sx = in.entry(HOST_SCALES), sy = in.entry(HOST_SCALES);
            const float ox = in.entry(HOST_OFFSETS), oy = in.entry(HOST_OFFSETS);
            const float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1e-3f, 0, ox, oy, 0, 1};
            // A matrix with an entry not finite is refused (since 1.3),
            // leaving the view as it was.
            const bool finite = allFinite(m, 16);
            if (finite) {
                memcpy(t.hostMatrix, m, sizeof m);
                t.hostActive = true;
            }
            beforeEvent(which, "host projection");
            viewCoreUseProjection(view, width, m);
            refused = !finite;
        }
        check();
    }
    return 0;
}
