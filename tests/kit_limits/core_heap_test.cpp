// The core's heap use: one block per view, taken by viewCoreCreate and given
// back by viewCoreDestroy, and none for any event or matrix request.
// Linked with --wrap=malloc,--wrap=calloc,--wrap=realloc,--wrap=free, and
// with operator new and delete replaced here, so a block the core takes by
// either road is seen.
#include <viewkit/core.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <new>

#include <gtest/gtest.h>

extern "C" void *__real_malloc(size_t size);
extern "C" void *__real_calloc(size_t count, size_t size);
extern "C" void *__real_realloc(void *p, size_t size);
extern "C" void __real_free(void *p);

namespace
{

// Counted only while watching, so GoogleTest's own blocks are not.  The
// blocks themselves go to a fixed array: a std::set here would allocate
// inside the allocator.
bool watching = false;
bool failNext = false; // the next watched allocation returns NULL
int allocations = 0, frees = 0;
const int MAX_SEEN = 16;
void *taken[MAX_SEEN], *given[MAX_SEEN];

void *seen(void *p)
{
    if (p && allocations < MAX_SEEN) taken[allocations] = p;
    allocations++;
    return p;
}

bool failing(void)
{
    if (!failNext) return false;
    failNext = false;
    allocations++;
    return true;
}

} // namespace

extern "C" void *__wrap_malloc(size_t size)
{
    if (!watching) return __real_malloc(size);
    return failing() ? nullptr : seen(__real_malloc(size));
}
extern "C" void *__wrap_calloc(size_t count, size_t size)
{
    if (!watching) return __real_calloc(count, size);
    return failing() ? nullptr : seen(__real_calloc(count, size));
}
extern "C" void *__wrap_realloc(void *p, size_t size)
{
    if (!watching) return __real_realloc(p, size);
    return failing() ? nullptr : seen(__real_realloc(p, size));
}
extern "C" void __wrap_free(void *p)
{
    if (watching && p) {
        if (frees < MAX_SEEN) given[frees] = p;
        frees++;
    }
    __real_free(p);
}

// new and delete through the wrapped functions, so C++ allocation in the
// core would be counted too.  Every form is replaced: a sanitizer's run-time
// brings its own of each, which would not come here.
void *operator new(size_t size)
{
    void *p = malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void *operator new[](size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }

namespace
{

class CoreHeap : public ::testing::Test
{
  protected:
    void SetUp() override { allocations = frees = 0; }
    void TearDown() override
    {
        watching = false;
        failNext = false;
    }
};

TEST_F(CoreHeap, CreateTakesOneBlockAndDestroyGivesThatBlockBack)
{
    ViewCoreDesc zeroed = {};
    ViewCoreDesc full = {-2, 2, -1, 1, -10, 10, 0.5f};
    const ViewCoreDesc *descs[] = {nullptr, &zeroed, &full};
    for (const ViewCoreDesc *desc : descs) {
        allocations = frees = 0;
        watching = true;
        ViewCore *view = viewCoreCreate(desc);
        const int afterCreate = allocations, freedByCreate = frees;
        void *block = taken[0];
        viewCoreDestroy(view);
        watching = false;
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(afterCreate, 1) << "allocations by viewCoreCreate";
        EXPECT_EQ(freedByCreate, 0) << "frees by viewCoreCreate";
        EXPECT_EQ(allocations, 1) << "viewCoreDestroy allocates nothing";
        ASSERT_EQ(frees, 1) << "frees by viewCoreDestroy";
        EXPECT_EQ(given[0], block) << "viewCoreDestroy frees the block viewCoreCreate took";
    }
}

TEST_F(CoreHeap, OutOfMemoryGivesNullAndDestroyingNullFreesNothing)
{
    watching = true;
    failNext = true;
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreDestroy(nullptr);
    watching = false;
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(allocations, 1) << "one attempt, refused";
    EXPECT_EQ(frees, 0);
}

// The values each event takes: every button (left, others, any int);
// press, release and neither; every mix of modifier bits and wild ones;
// pointer positions in the window and at the ends of the int range; wide
// characters past the bytes; the kit's keys and others; sizes usable and
// not; volumes empty and not; pan gains; a host projection.
const int BUTTONS[] = {VIEW_BUTTON_LEFT, 1, 2, 3, 4, 7, -1, INT_MAX, INT_MIN};
const int ACTIONS[] = {VIEW_PRESS, VIEW_RELEASE, 2, -1};
const int MODS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xff, INT_MIN, -1};
// Of MODS, those that give a mode (Shift, Ctrl or Alt among the bits): all
// but 0, 8 and INT_MIN; 1 and 5 (Shift, Shift+Alt) give MODE_SHIFT.
const int MODS_WITH_MODE = 9, MODS_SHIFT_MODE = 2;
const int POINTS[][2] = {{0, 0},      {320, 240},         {-64, 639},        {639, -64},
                         {5, 100000}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
const unsigned int WIDE_CHARS[] = {0x100, 0x178, 0xFFFFFFFFu};
// The kit's keys (VIEW_KEY_LEFT .. VIEW_KEY_PAGE_DOWN), then others.
const int KEYS[] = {100, 101, 102, 103, 104, 105, 0, 1, 99, 106, INT_MAX, INT_MIN};
const int VIEW_KEYS = 6;
const int SIZES[][2] = {{640, 480}, {480, 640},   {0, 0},       {0, 300},
                        {-1, -1},   {INT_MIN, 1}, {INT_MAX, 1}, {1, INT_MAX}};
const float VOLUMES[][6] = {{-1, 1, -1, 1, -1, 1}, {0, 0, 0, 0, 0, 0}, {-1e9f, 1e9f, -2, 2, 0, 100}};
const float GAINS[] = {0, -1, 100, 1};
const float HOST[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
const int ROUNDS = 2, VISITS_PER_ROUND = 4;

// How many events of each kind the handlers took.
struct Handled {
    long long buttons = 0, motions = 0, chars = 0, keys = 0;
};

// Every kind of event and request, to both views in turn, each event
// followed by every matrix request.
Handled sendEverything(ViewCore *views[2])
{
    Handled handled;
    float m[16];
    double box[6];
    auto requests = [&](ViewCore *view) {
        viewCoreModelview(view, m);
        viewCoreProjection(view, m);
        viewCoreOrtho(view, box);
        (void)viewCoreState(view);
        (void)viewCoreQuitRequested(view);
    };
    for (int round = 0; round < ROUNDS; round++)
        for (ViewCore *view : {views[0], views[1], views[1], views[0]}) {
            for (const auto &size : SIZES) {
                viewCoreResize(view, size[0], size[1]);
                requests(view);
                for (int mods : MODS) {
                    (void)viewCoreMode(mods);
                    for (int button : BUTTONS)
                        for (int action : ACTIONS) {
                            handled.buttons += viewCoreButton(view, button, action, 10, 20, mods);
                            requests(view);
                            for (const auto &p : POINTS) {
                                handled.motions += viewCoreMotion(view, p[0], p[1]);
                                requests(view);
                            }
                        }
                    for (unsigned int ch = 0; ch < 256; ch++)
                        handled.chars += viewCoreChar(view, ch, mods);
                    for (unsigned int ch : WIDE_CHARS)
                        handled.chars += viewCoreChar(view, ch, mods);
                    requests(view);
                    for (int key : KEYS) {
                        handled.keys += viewCoreKey(view, key, mods);
                        requests(view);
                    }
                }
            }
            for (const auto &v : VOLUMES) {
                viewCoreSetVolume(view, v[0], v[1], v[2], v[3], v[4], v[5]);
                requests(view);
            }
            for (float gain : GAINS) {
                viewCoreSetPanFactor(view, gain);
                requests(view);
            }
            viewCoreUseProjection(view, 300, HOST);
            requests(view);
        }
    return handled;
}

TEST_F(CoreHeap, NoEventOrMatrixRequestTouchesTheHeap)
{
    ViewCore *views[2] = {viewCoreCreate(nullptr), viewCoreCreate(nullptr)};
    ASSERT_NE(views[0], nullptr);
    ASSERT_NE(views[1], nullptr);
    watching = true;
    const Handled handled = sendEverything(views);
    watching = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(frees, 0);

    // The handlers took their share, so their working paths ran.  Per size
    // and modifier mix with a mode: the left button with every action; after
    // the left press (only) a drag is armed for all the motion; the six
    // letters and Escape, and Enter in the Shift mode; the six kit keys under
    // any mix at all.
    const long long perMods = static_cast<long long>(ROUNDS) * VISITS_PER_ROUND * std::size(SIZES);
    EXPECT_EQ(handled.buttons, perMods * MODS_WITH_MODE * std::size(ACTIONS));
    EXPECT_EQ(handled.motions, perMods * MODS_WITH_MODE * std::size(POINTS));
    EXPECT_EQ(handled.chars, perMods * (7 * std::size(MODS) + MODS_SHIFT_MODE));
    EXPECT_EQ(handled.keys, perMods * VIEW_KEYS * std::size(MODS));
    EXPECT_TRUE(viewCoreQuitRequested(views[0]) && viewCoreQuitRequested(views[1]));
    viewCoreDestroy(views[0]);
    viewCoreDestroy(views[1]);
}

// The functions since 1.2 with the values each takes: usable and not
// (NaN, infinities, huge counts, unknown axes, ids, phases and groups,
// zero and negative factors and sizes), on a view that is sized, mid-drag
// and touched, so their working paths run as well as their refusals.
const float FLOATS[] = {0, -0.0f, 1, -1, 0.5f, 2, 1e-40f, FLT_MAX, -FLT_MAX, INFINITY, -INFINITY, NAN};
const int AXES[] = {VIEW_AXIS_X, VIEW_AXIS_Y, VIEW_AXIS_Z, VIEW_AXIS_DRAG_X, VIEW_AXIS_DRAG_Y, VIEW_AXIS_DRAG_Z, -1, 6, INT_MAX};
const int PHASES[] = {VIEW_TOUCH_DOWN, VIEW_TOUCH_MOVE, VIEW_TOUCH_UP, VIEW_TOUCH_CANCEL, -1, 4};
const int IDS[] = {0, 1, 2, -1, INT_MAX};
const double TIMES[] = {0, 100, 600, 1e9, -1, NAN, INFINITY};
const int GROUPS[] = {VIEW_BIND_ALL, 0, VIEW_BIND_DRAGS, VIEW_BIND_ESCAPE | VIEW_BIND_LETTERS, 64, -1};
const char *const TEXTS[] = {"pose1 rx=30 ry=-15 rz=0 kx=2 ky=0 kz=0 px=0.25 py=-0.5 s=1.0404",
                             "pose1 rx=nan", "pose2", "", "pose1 rx=1e99999 ry=0", "pose1 rx=1 ry=2 rz=3 kx=4 ky=5 kz=6 px=7 py=8 s=-1"};

int sendEverythingNew(ViewCore *view)
{
    int accepted = 0;
    ViewPose pose;
    char text[VIEW_POSE_TEXT_SIZE];
    viewCoreResizeDensity(view, 640, 480, 2);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 100, 100, VIEW_MOD_SHIFT);
    for (float f : FLOATS) {
        accepted += viewCoreGetPose(view, &pose);
        pose.rotX = f;
        pose.scale = f;
        accepted += viewCoreSetPose(view, &pose);
        accepted += viewCoreSetStartPose(view, &pose);
        pose.scale = 1.5f;
        accepted += viewCoreSetPose(view, &pose);
        accepted += viewCoreSetStartPose(view, &pose);
        accepted += viewCoreReset(view) + viewCoreMotion(view, 120, 90);
        accepted += viewPoseFormat(&pose, text, sizeof text) > 0;
        accepted += viewPoseFormat(&pose, text, 8) > 0;
        accepted += viewPoseParse(text, &pose) == VIEW_POSE_OK;
        for (int axis : AXES)
            accepted += viewCoreRotate(view, axis, f);
        for (float g : FLOATS)
            accepted += viewCorePan(view, f, g);
        accepted += viewCoreZoom(view, f);
        accepted += viewCoreSetWheelZoom(view, f);
        accepted += viewCoreWheel(view, f, 10, 10) + viewCoreWheel(view, 1, 10, 10);
        accepted += viewCoreResizeDensity(view, 640, 480, f) + viewCoreResizeDensity(view, 0, -1, 2);
        accepted += viewCoreResizeDensity(view, 640, 480, 2);
        accepted += viewCoreSetZoomLimits(view, f, INFINITY) + viewCoreSetZoomLimits(view, 0.5f, f);
        accepted += viewCoreSetZoomLimits(view, FLT_MIN, INFINITY);
    }
    for (const char *t : TEXTS)
        accepted += viewPoseParse(t, &pose) == VIEW_POSE_OK;
    (void)viewPoseErrorMessage(VIEW_POSE_ERROR_RANGE);
    (void)viewPoseErrorMessage(-7);
    for (int on : {1, 0, 2, 1}) {
        accepted += viewCoreSetTouch(view, on);
        for (int id : IDS)
            for (int phase : PHASES)
                for (double t : TIMES) {
                    accepted += viewCoreTouch(view, id, phase, 100 + static_cast<float>(t) / 50, 120, t);
                    accepted += viewCoreTick(view, t);
                }
        accepted += viewCoreTouch(view, 1, VIEW_TOUCH_MOVE, NAN, 1, 0);
    }
    accepted += viewCoreMenuRequested(view);
    viewCoreClearMenu(view);
    const int viewports[][4] = {{0, 0, 320, 240}, {320, 240, 320, 240}, {0, 0, 0, 0}, {0, 0, -1, 5}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}};
    for (const auto &v : viewports) {
        accepted += viewCoreSetViewport(view, v[0], v[1], v[2], v[3]);
        accepted += viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 400, 100, VIEW_MOD_ALT);
        accepted += viewCoreMotion(view, 300, 300);
    }
    for (int groups : GROUPS) {
        accepted += viewCoreSetBindings(view, groups);
        accepted += viewCoreBindings(view) + viewCoreChar(view, 'x', 0) + viewCoreKey(view, VIEW_KEY_LEFT, 0);
    }
    accepted += viewCoreChar(view, VIEW_CHAR_ESCAPE, 0);
    viewCoreClearQuit(view);
    accepted += viewCoreTakeChanged(view);
    return accepted;
}

TEST_F(CoreHeap, NoFunctionSince12TouchesTheHeap)
{
    ViewCore *view = viewCoreCreate(nullptr);
    ASSERT_NE(view, nullptr);
    int accepted = 0;
    watching = true;
    for (ViewCore *v : {view, static_cast<ViewCore *>(nullptr)})
        accepted += sendEverythingNew(v);
    watching = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(frees, 0);
    EXPECT_GT(accepted, 500) << "the working paths ran, not only the refusals";
    viewCoreDestroy(view);
}

// The functions since 1.3, usable values and refused ones, on a view in the
// orbit control and then the model control: a plain-scheme drag and a
// wheel toward the pointer while smoothing, ticks while it moves, a
// transition, fits, rays and projections, the pose2 text, bindings moved
// and put back, and every getter.
const float CONTROL_FLOATS[] = {0, -0.0f, 1, -1, 0.5f, 45, 179, 1e-40f, FLT_MAX, INFINITY, -INFINITY, NAN};

int sendEverything13(ViewCore *view)
{
    int accepted = 0;
    float a[3], b[3], c[3], xy[2], x, y;
    int viewport[4];
    const float eye[3] = {3, 4, 8}, target[3] = {0.5f, 1, -1}, up[3] = {0, 0, 1}, lo[3] = {-1, -1, -1}, hi[3] = {1, 2, 3};
    ViewOrbit orbit = {{0, 1, 0}, 5, 10, 20, 0, {0, 1, 0}, 1};
    char text[256];
    (void)viewCoreVersion();
    viewCoreResizeDensity(view, 800, 600, 2);
    for (int control : {int(VIEW_CONTROL_ORBIT), int(VIEW_CONTROL_MODEL), 7}) {
        accepted += viewCoreSetControl(view, control) + viewCoreControl(view);
        accepted += viewCoreSetScheme(view, VIEW_SCHEME_PLAIN) + viewCoreScheme(view);
        accepted += viewCoreSetCentredBox(view, 1) + viewCoreSetCentredBox(view, 2) + viewCoreCentredBox(view);
        accepted += viewCoreLookAt(view, eye, target, nullptr) + viewCoreLookAt(view, eye, target, up);
        accepted += viewCoreLookAt(view, eye, eye, nullptr);
        accepted += viewCoreGetCamera(view, a, b, c) + viewCoreGetCamera(view, nullptr, nullptr, nullptr);
        accepted += viewCoreSetTarget(view, target, 0) + viewCoreSetTarget(view, lo, 1);
        accepted += viewCoreGetOrbit(view, &orbit) + viewCoreSetOrbit(view, &orbit);
        accepted += viewOrbitFormat(&orbit, text, sizeof text) > 0;
        accepted += viewOrbitParse(text, &orbit) == VIEW_POSE_OK;
        accepted += viewOrbitParse("pose2 tx=nan", &orbit) == VIEW_POSE_OK;
        for (float f : CONTROL_FLOATS) {
            accepted += viewCoreSetPerspective(view, f, 0.1f, 100) + viewCoreSetPerspective(view, 45, f, 100);
            accepted += viewCoreSetPitchLimits(view, -f, f) + viewCoreSetDistanceLimits(view, f, 50);
            accepted += viewCoreFitSphere(view, target, f) + viewCoreSetSmoothing(view, f);
            accepted += viewCoreSetTransitionMs(view, f) + viewCoreBindKey(view, 1, 'a', 0, VIEW_DO_TURN_X, f);
            accepted += viewCoreRay(view, f, 300, a, b) + viewCoreSetZoomLimits(view, FLT_MIN, INFINITY);
            orbit.distance = f;
            accepted += viewCoreSetOrbit(view, &orbit);
            orbit.distance = 5;
        }
        accepted += viewCoreSetPerspective(view, 50, 0.1f, 100) + viewCoreSetPitchLimits(view, -80, 80);
        accepted += viewCoreSetDistanceLimits(view, 0.01f, INFINITY) + viewCoreSetZoomToPointer(view, 1);
        accepted += viewCoreSetWheelZoom(view, 1.25f) + viewCoreSetTouch(view, 1);
        accepted += viewCoreSetSmoothing(view, 60) + viewCoreSetTransitionMs(view, 0);
        for (int button : {VIEW_BUTTON_LEFT, VIEW_BUTTON_MIDDLE, VIEW_BUTTON_RIGHT})
            for (int mods : {0, int(VIEW_MOD_SHIFT), int(VIEW_MOD_CTRL), int(VIEW_MOD_ALT)}) {
                accepted += viewCoreButton(view, button, VIEW_PRESS, 300, 200, mods);
                accepted += viewCoreMotion(view, 340, 260) + viewCoreDragging(view);
                accepted += viewCoreButton(view, button, VIEW_RELEASE, 340, 260, mods);
            }
        accepted += viewCoreWheel(view, 2, 250, 350);
        accepted += viewCoreTouch(view, 1, VIEW_TOUCH_DOWN, 200, 200, 0) + viewCoreTouch(view, 2, VIEW_TOUCH_DOWN, 300, 200, 0);
        accepted += viewCoreTouch(view, 2, VIEW_TOUCH_MOVE, 360, 230, 10) + viewCoreFingers(view) + viewCoreHoldPending(view);
        accepted += viewCoreTouch(view, 1, VIEW_TOUCH_UP, 200, 200, 20) + viewCoreTouch(view, 2, VIEW_TOUCH_UP, 360, 230, 20);
        for (int tick = 0; tick < 400 && viewCoreMoving(view); tick++) {
            accepted += viewCoreTick(view, 100 + tick * 16.7);
            accepted += viewCoreNextTickMs(view, 100 + tick * 16.7) == 0;
        }
        accepted += viewCoreSetTransitionMs(view, 200) + viewCoreFitBox(view, lo, hi) + viewCoreFitBox(view, hi, lo);
        accepted += viewCoreReset(view) + viewCoreKey(view, VIEW_KEY_RIGHT, VIEW_MOD_CTRL);
        for (int tick = 0; tick < 40; tick++)
            accepted += viewCoreTick(view, 9000 + tick * 16.7);
        accepted += viewCoreSetPivot(view, lo) + viewCoreGetPivot(view, a) + viewCoreSetPivot(view, nullptr);
        accepted += viewCoreProject(view, target, xy) + viewCoreProject(view, eye, xy);
        for (int action = -2; action < 17; action++) {
            accepted += viewCoreBindDrag(view, VIEW_BUTTON_RIGHT, VIEW_MOD_CTRL, action);
            accepted += viewCoreBindKey(view, 0, VIEW_KEY_UP, VIEW_MOD_SHIFT, action, VIEW_KEY_DOWN);
            accepted += viewCoreKey(view, VIEW_KEY_UP, VIEW_MOD_SHIFT);
        }
        accepted += viewCoreBindDrag(view, VIEW_BUTTON_RIGHT, VIEW_MOD_CTRL, VIEW_DO_DEFAULT);
        accepted += viewCoreGetPerspective(view, &x, &y, nullptr) + viewCoreGetPitchLimits(view, &x, &y);
        accepted += viewCoreGetDistanceLimits(view, &x, &y) + viewCoreGetZoomLimits(view, &x, &y);
        accepted += viewCoreZoomToPointer(view) + viewCoreGetViewport(view, viewport) + viewCoreTouchEnabled(view);
        accepted += viewCoreSmoothing(view) > 0 && viewCoreTransitionMs(view) > 0 && viewCoreDensity(view) > 0;
        accepted += viewCoreWheelZoom(view) > 0;
        accepted += viewCoreTakeChanged(view);
        accepted += viewCoreSetSmoothing(view, 0) + viewCoreSetTransitionMs(view, 0) + viewCoreSetTouch(view, 0);
    }
    return accepted;
}

TEST_F(CoreHeap, NoFunctionSince13TouchesTheHeap)
{
    ViewCore *view = viewCoreCreate(nullptr);
    ASSERT_NE(view, nullptr);
    int accepted = 0;
    watching = true;
    for (ViewCore *v : {view, static_cast<ViewCore *>(nullptr)})
        accepted += sendEverything13(v);
    watching = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(frees, 0);
    EXPECT_GT(accepted, 300) << "the working paths ran, not only the refusals";
    viewCoreDestroy(view);
}

} // namespace
