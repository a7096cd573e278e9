// Feeds two views of the kit's core interleaved input decoded from the
// fuzzer's bytes: buttons, motion, characters, keys, sizes, and now and then
// a new volume, pan gain or host projection; operation bytes of 64 and more
// call the functions since 1.2 (poses, actions, wheel, touch, density,
// viewports, bindings, limits, the requests).  After every call one table
// of invariants (INVARIANTS below) is checked against both views, so a guard
// that lets a bad value through, or a call that reaches the wrong view or
// the heap, is seen at the call that did it.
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
const float FACTORS[] = {1.02f, 0.5f, 2, 10, 1e10f, 1e30f, 1e-10f, 1e-30f, 1e-40f, 0, -1, INF, NAN_F, FLT_MAX};
const float POSE_VALUES[] = {0, -0.0f, 1, -1, 0.1f, 1.0f / 3, 45, 1e30f, -1e38f, FLT_MAX, FLT_MIN, 1e-40f, INF, NAN_F};
const float DENSITIES[] = {1, 2, 1.5f, 3, 0.5f, 1e-30f, 1e30f, 0, -1, INF, NAN_F};
const int PHASES[] = {VIEW_TOUCH_DOWN, VIEW_TOUCH_MOVE, VIEW_TOUCH_MOVE, VIEW_TOUCH_UP, VIEW_TOUCH_CANCEL, 7};
const double TIME_STEPS[] = {0, 16, 100, 499, 500, 1000, 1e12};
const int VIEWPORT_VALUES[] = {0, 0, 1, 150, 300, 320, 640, -1, INT32_MAX};
const int GROUPS[] = {VIEW_BIND_ALL, 0, 1, 2, 4, 8, 16, 32, 62, 31, 64, -1};
const float LIMITS[] = {0.5f, 1, 2, 1e-30f, 1e30f, FLT_MIN, FLT_MAX, INF, 0, -1, NAN_F};

// What the checks know besides the views themselves: what each view was
// last told, and a snapshot of both taken before the event.
struct Snapshot {
    ViewState state;
    float modelview[16], projection[16];
    double ortho[6];
    int quit, menu;
};

struct Tracked {
    ViewCore *view;
    bool hostActive; // a viewCoreUseProjection not yet ended by a usable size
    float hostMatrix[16];
    bool escaped; // Escape has been taken by this view, and no clear since
    float zoomMin, zoomMax; // the limits last accepted
    double clock;           // the touch time last given, so it only goes forward
    Snapshot before;
};

Tracked views[2];
int target;            // the view the event went to
bool unusableResize;   // the event was a resize of 0 or less
const char *eventName; // for the report
long long eventAllocations;
bool refused; // the call was a 1.2 action or setter, and it returned 0

Snapshot snapshot(ViewCore *view)
{
    Snapshot s{};
    s.state = *viewCoreState(view);
    viewCoreModelview(view, s.modelview);
    viewCoreProjection(view, s.projection);
    viewCoreOrtho(view, s.ortho);
    s.quit = viewCoreQuitRequested(view);
    s.menu = viewCoreMenuRequested(view);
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
                 return fail(d, "expected finite, observed %g at %d (rotX..scale)", static_cast<double>(a[i]), i);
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
         if (viewPoseFormat(&p, text, sizeof text) <= 0) return fail(d, "expected a text, observed a refusal");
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
    {"projection the identity while an axis of the volume is empty",
     [](const Tracked &t, Detail d) {
         const ViewState *s = viewCoreState(t.view);
         if (t.hostActive || (s->left != s->right && s->bottom != s->top && s->zNear != s->zFar)) return true;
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
    float *fields[] = {&p.rotX, &p.rotY, &p.rotZ, &p.keyRotX, &p.keyRotY, &p.keyRotZ, &p.panX, &p.panY, &p.scale};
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
        if (op >= 64) {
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
            memcpy(t.hostMatrix, m, sizeof m);
            t.hostActive = true;
            beforeEvent(which, "host projection");
            viewCoreUseProjection(view, width, m);
        }
        check();
    }
    return 0;
}
