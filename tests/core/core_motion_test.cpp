// Smooth motion: with a half-life the shown view chases its goal (half the
// way left per half-life, the first tick after rest counting one frame of
// 1000/60 ms, no tick more than 100 ms), reaches it exactly and then rests:
// viewCoreMoving 0, viewCoreNextTickMs -1; a transition arrives exactly at
// its time; a finger waiting for a long press leaves the time to it; and
// the change signal sees each tick that moves and a direct ViewState write.
#include "camera_geometry.h"

#include <functional>

namespace
{

const Area MOTION_AREA{800, 600};
const double FRAME = 1000.0 / 60;

ViewCore *made(int control)
{
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, MOTION_AREA);
    viewCoreSetControl(view, control);
    if (control == VIEW_CONTROL_ORBIT) {
        viewCoreSetPerspective(view, 45, 0.1f, 100);
        const float eye[3] = {2, 3, 9}, target[3] = {0, 1, 0};
        viewCoreLookAt(view, eye, target, nullptr);
    }
    viewCoreSetWheelZoom(view, 1.5f);
    return view;
}

void drag(ViewCore *view, int mods, int dx, int dy)
{
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 300, 200, mods);
    viewCoreMotion(view, 300 + dx / 2, 200 + dy / 2);
    viewCoreMotion(view, 300 + dx, 200 + dy);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 300 + dx, 200 + dy, mods);
}

struct Same {
    Matrix modelview, projection;
    float camera[9];
};
Same shown(const ViewCore *view)
{
    Same s;
    s.modelview = coreMatrix(viewCoreModelview, view);
    s.projection = coreMatrix(viewCoreProjection, view);
    viewCoreGetCamera(view, s.camera, s.camera + 3, s.camera + 6);
    return s;
}
bool operator==(const Same &a, const Same &b)
{
    return a.modelview == b.modelview && a.projection == b.projection &&
           memcmp(a.camera, b.camera, sizeof a.camera) == 0;
}

struct InputCase {
    const char *name;
    int control;
    std::function<void(ViewCore *)> input;
};

class Smoothing : public ::testing::TestWithParam<InputCase>
{
};

// The same input to a smoothed view and to one without: the smoothed one
// moves over several frames, then shows exactly what the other shows.
TEST_P(Smoothing, ReachesTheGoalExactlyThenRests)
{
    const InputCase &c = GetParam();
    ViewCore *smooth = made(c.control), *sharp = made(c.control);
    ASSERT_EQ(viewCoreSetSmoothing(smooth, 80), 1);
    EXPECT_EQ(viewCoreSmoothing(smooth), 80.0f);
    EXPECT_EQ(viewCoreMoving(smooth), 0);
    EXPECT_EQ(viewCoreNextTickMs(smooth, 0), -1.0);
    const Same start = shown(smooth);
    c.input(smooth);
    c.input(sharp);
    EXPECT_EQ(viewCoreMoving(sharp), 0) << "without smoothing the input shows at once";
    EXPECT_EQ(viewCoreNextTickMs(sharp, 0), -1.0);
    EXPECT_EQ(viewCoreMoving(smooth), 1);
    EXPECT_EQ(viewCoreNextTickMs(smooth, 1000), 0.0);
    EXPECT_TRUE(shown(smooth) == start) << "nothing shows before the first tick";

    double now = 1000;
    int frames = 0;
    viewCoreTakeChanged(smooth);
    while (viewCoreMoving(smooth) && frames < 2000) {
        viewCoreTick(smooth, now);
        EXPECT_EQ(viewCoreTakeChanged(smooth), 1)
            << "frame " << frames << ": each tick that moves is a change";
        now += FRAME;
        frames++;
    }
    EXPECT_GT(frames, 5) << "the motion took a few frames";
    EXPECT_EQ(viewCoreMoving(smooth), 0);
    EXPECT_EQ(viewCoreNextTickMs(smooth, now), -1.0);
    EXPECT_TRUE(shown(sharp) == shown(smooth)) << "the goal reached exactly";
    viewCoreTick(smooth, now + FRAME);
    EXPECT_EQ(viewCoreTakeChanged(smooth), 0) << "a tick at rest changes nothing";
    viewCoreDestroy(smooth);
    viewCoreDestroy(sharp);
}

const InputCase INPUTS[] = {
    {"model_turn", VIEW_CONTROL_MODEL, [](ViewCore *v) { drag(v, VIEW_MOD_SHIFT, 60, -30); }},
    {"model_pan", VIEW_CONTROL_MODEL, [](ViewCore *v) { drag(v, VIEW_MOD_ALT, 120, 45); }},
    {"model_wheel", VIEW_CONTROL_MODEL, [](ViewCore *v) { viewCoreWheel(v, 3, 200, 100); }},
    {"orbit_turn", VIEW_CONTROL_ORBIT, [](ViewCore *v) { drag(v, VIEW_MOD_SHIFT, -70, 25); }},
    {"orbit_pan", VIEW_CONTROL_ORBIT, [](ViewCore *v) { drag(v, VIEW_MOD_ALT, 90, -60); }},
    {"orbit_dolly", VIEW_CONTROL_ORBIT, [](ViewCore *v) { viewCoreWheel(v, -2, 500, 400); }},
    {"orbit_roll_and_keys", VIEW_CONTROL_ORBIT,
     [](ViewCore *v) {
         drag(v, VIEW_MOD_SHIFT | VIEW_MOD_CTRL, 30, 10);
         viewCoreChar(v, 'y', 0);
         viewCoreKey(v, VIEW_KEY_LEFT, VIEW_MOD_ALT);
     }},
};
INSTANTIATE_TEST_SUITE_P(Core, Smoothing, ::testing::ValuesIn(INPUTS), CaseName());

// The model's turn about y, as the model-view shows it: atan2(m[8], m[0]).
double shownTurn(const ViewCore *view)
{
    const Matrix m = coreMatrix(viewCoreModelview, view);
    return degreesOf(std::atan2(m[8], m[0]));
}

// Half the way left per half-life: the first tick after rest counts one
// frame whatever its time, a later one its time since the last, at most
// 100 ms.
TEST(SmoothingRate, HalfTheWayPerHalfLife)
{
    ViewCore *view = made(VIEW_CONTROL_MODEL);
    const double h = 50;
    viewCoreSetSmoothing(view, static_cast<float>(h));
    viewCoreRotate(view, VIEW_AXIS_DRAG_Y, 60);
    viewCoreTick(view, 12345);
    double left = 60 * std::pow(2, -FRAME / h);
    EXPECT_NEAR(shownTurn(view), 60 - left, 1e-4);
    viewCoreTick(view, 12345 + 30);
    left *= std::pow(2, -30 / h);
    EXPECT_NEAR(shownTurn(view), 60 - left, 1e-4);
    viewCoreTick(view, 12345 + 30 + 5000); // a stalled program: 100 ms
    left *= std::pow(2, -100 / h);
    EXPECT_NEAR(shownTurn(view), 60 - left, 1e-4);
    viewCoreDestroy(view);
}

struct RestCase {
    const char *name;
    int control;
    float halfLife;
    double frame;
    float degrees;
};

class SmoothingRest : public ::testing::TestWithParam<RestCase>
{
};

// Half the way left per half-life: from any turn, after 64 half-lives what
// is left is below 2^-64 of it, far under a float's last digit, so the view
// has reached its goal exactly and rests, at any frame rate.
TEST_P(SmoothingRest, ComesToRestWithinSixtyFourHalfLives)
{
    const RestCase &c = GetParam();
    ViewCore *smooth = made(c.control), *sharp = made(c.control);
    viewCoreSetSmoothing(smooth, c.halfLife);
    for (ViewCore *v : {smooth, sharp})
        viewCoreRotate(v, VIEW_AXIS_DRAG_Y, c.degrees);
    const int frames = static_cast<int>(64 * c.halfLife / c.frame) + 2;
    double now = 0;
    for (int i = 0; i < frames && viewCoreMoving(smooth); i++)
        viewCoreTick(smooth, now += c.frame);
    EXPECT_EQ(viewCoreMoving(smooth), 0) << "after " << frames << " frames";
    EXPECT_TRUE(shown(sharp) == shown(smooth));
    viewCoreDestroy(smooth);
    viewCoreDestroy(sharp);
}

const RestCase RESTS[] = {
    {"model_1000ms_60fps", VIEW_CONTROL_MODEL, 1000, FRAME, 60},
    {"model_250ms_60fps_far", VIEW_CONTROL_MODEL, 250, FRAME, 290},
    {"model_80ms_60fps_turns", VIEW_CONTROL_MODEL, 80, FRAME, 3000},
    {"orbit_1000ms_60fps", VIEW_CONTROL_ORBIT, 1000, FRAME, 60},
    {"orbit_1000ms_10fps_far", VIEW_CONTROL_ORBIT, 1000, 100, 290},
    {"orbit_80ms_60fps_turns", VIEW_CONTROL_ORBIT, 80, FRAME, 3000},
};
INSTANTIATE_TEST_SUITE_P(Core, SmoothingRest, ::testing::ValuesIn(RESTS), CaseName());

struct TransitionCase {
    const char *name;
    int control;
    std::function<void(ViewCore *)> move;
};

class Transition : public ::testing::TestWithParam<TransitionCase>
{
};

// Frames of 1000/60 ms: 14 of them (233 ms) fall short of a 240 ms
// transition, the 15th (250 ms) lands on its goal exactly.
TEST_P(Transition, ArrivesExactlyAtItsTime)
{
    const TransitionCase &c = GetParam();
    ViewCore *moving = made(c.control), *jumping = made(c.control);
    // Somewhere other than the goal first.
    for (ViewCore *v : {moving, jumping}) {
        drag(v, VIEW_MOD_SHIFT, 40, 20);
        drag(v, VIEW_MOD_ALT, -30, 50);
    }
    ASSERT_EQ(viewCoreSetTransitionMs(moving, 240), 1);
    EXPECT_EQ(viewCoreTransitionMs(moving), 240.0f);
    const Same start = shown(moving);
    c.move(moving);
    c.move(jumping);
    ASSERT_FALSE(shown(jumping) == start) << "the case moves the view";
    EXPECT_EQ(viewCoreMoving(moving), 1);
    EXPECT_TRUE(shown(moving) == start);
    const double t0 = 777;
    for (int k = 0; k < 14; k++)
        viewCoreTick(moving, t0 + k * FRAME);
    EXPECT_EQ(viewCoreMoving(moving), 1) << "233 ms into 240";
    EXPECT_FALSE(shown(moving) == shown(jumping));
    EXPECT_FALSE(shown(moving) == start);
    viewCoreTick(moving, t0 + 14 * FRAME);
    EXPECT_EQ(viewCoreMoving(moving), 0);
    EXPECT_EQ(viewCoreNextTickMs(moving, t0 + 14 * FRAME), -1.0);
    EXPECT_TRUE(shown(moving) == shown(jumping)) << "arrived exactly";
    viewCoreDestroy(moving);
    viewCoreDestroy(jumping);
}

const float FAR_EYE[3] = {-5, 2, -6}, NEW_TARGET[3] = {1, 1, 1}, NEW_CENTRE[3] = {2, 0, -1};
const TransitionCase TRANSITIONS[] = {
    {"orbit_look_at", VIEW_CONTROL_ORBIT,
     [](ViewCore *v) { viewCoreLookAt(v, FAR_EYE, NEW_TARGET, nullptr); }},
    {"orbit_fit_sphere", VIEW_CONTROL_ORBIT, [](ViewCore *v) { viewCoreFitSphere(v, NEW_CENTRE, 3); }},
    {"orbit_set_target", VIEW_CONTROL_ORBIT, [](ViewCore *v) { viewCoreSetTarget(v, NEW_TARGET, 1); }},
    {"orbit_reset", VIEW_CONTROL_ORBIT, [](ViewCore *v) { viewCoreReset(v); }},
    {"orbit_preset", VIEW_CONTROL_ORBIT, [](ViewCore *v) { viewCoreKey(v, VIEW_KEY_RIGHT, VIEW_MOD_CTRL); }},
    {"model_reset", VIEW_CONTROL_MODEL, [](ViewCore *v) { viewCoreReset(v); }},
    {"model_preset", VIEW_CONTROL_MODEL, [](ViewCore *v) { viewCoreKey(v, VIEW_KEY_DOWN, VIEW_MOD_CTRL); }},
    {"model_fit_sphere", VIEW_CONTROL_MODEL, [](ViewCore *v) { viewCoreFitSphere(v, NEW_CENTRE, 0.5f); }},
    {"model_set_pose", VIEW_CONTROL_MODEL,
     [](ViewCore *v) {
         ViewPose p = {10, 20, 30, 40, 50, 60, 0.5f, -0.25f, 2};
         viewCoreSetPose(v, &p);
     }},
};
INSTANTIATE_TEST_SUITE_P(Core, Transition, ::testing::ValuesIn(TRANSITIONS), CaseName());

// A finger waiting for the long press leaves the time to it (500 ms from
// its press); once the press is taken nothing is pending.
TEST(NextTick, TheTimeLeftToALongPress)
{
    ViewCore *view = made(VIEW_CONTROL_ORBIT);
    viewCoreSetTouch(view, 1);
    EXPECT_EQ(viewCoreNextTickMs(view, 0), -1.0);
    viewCoreTouch(view, 1, VIEW_TOUCH_DOWN, 100, 100, 1000);
    EXPECT_EQ(viewCoreHoldPending(view), 1);
    EXPECT_NEAR(viewCoreNextTickMs(view, 1000), 500, 1e-9);
    EXPECT_NEAR(viewCoreNextTickMs(view, 1320), 180, 1e-9);
    EXPECT_EQ(viewCoreTick(view, 1500), 1);
    EXPECT_EQ(viewCoreHoldPending(view), 0);
    EXPECT_EQ(viewCoreNextTickMs(view, 1500), -1.0);
    viewCoreDestroy(view);
}

// The change signal compares what a picture shows: a direct write to the
// record is a change once, and writing back what was there is none.
TEST(ChangeSignal, SeesDirectStateWrites)
{
    ViewCore *view = made(VIEW_CONTROL_MODEL);
    viewCoreTakeChanged(view);
    EXPECT_EQ(viewCoreTakeChanged(view), 0);
    viewCoreState(view)->rotY = 10;
    EXPECT_EQ(viewCoreTakeChanged(view), 1);
    EXPECT_EQ(viewCoreTakeChanged(view), 0);
    viewCoreState(view)->panX = 0.5f;
    viewCoreState(view)->panX = 0;
    EXPECT_EQ(viewCoreTakeChanged(view), 0) << "put back before anyone looked";
    viewCoreState(view)->left = -3;
    EXPECT_EQ(viewCoreTakeChanged(view), 1) << "the box, so the projection";
    viewCoreDestroy(view);
}

} // namespace
