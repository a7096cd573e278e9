// Bad input to every function since 1.3: a NULL view, NaN, infinities, a
// zero or negative field of view, distance or radius, an eye at its target,
// an up along the line of sight or of no length, near >= far, min > max and
// unknown values.  Each is refused (0) and the view is as it was, bit for
// bit: its matrices, camera, orbit, pose, record and every setting.
#include "camera_geometry.h"

#include <cfloat>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

// A short name for the NaN used throughout the tables.
const float NaN = NAN_F;

// Everything a getter says about a view, in one comparable block.
struct Everything {
    // Everything a getter reports, held in one block so a single memcmp compares a view before and
    // after a call.
    float modelview[16], projection[16];
    float eye[3], target[3], up[3];
    ViewOrbit orbit;
    ViewPose pose;
    ViewState state;
    float fovy, zNear, zFar;
    float pitchMin, pitchMax, distanceMin, distanceMax, zoomMin, zoomMax;
    float pivot[3];
    float smoothing, transition;
    int control, scheme, zoomToPointer, moving, bindings, centredBox;
    int viewport[4];
    double ortho[6];
};

Everything everything(const ViewCore *view)
{
    Everything e;
    memset(&e, 0, sizeof e); // padding too, for memcmp
    viewCoreModelview(view, e.modelview);
    viewCoreProjection(view, e.projection);
    viewCoreGetCamera(view, e.eye, e.target, e.up);
    viewCoreGetOrbit(view, &e.orbit);
    viewCoreGetPose(view, &e.pose);
    // viewCoreState takes a non-const view, hence the cast.
    e.state = *viewCoreState(const_cast<ViewCore *>(view));
    viewCoreGetPerspective(view, &e.fovy, &e.zNear, &e.zFar);
    viewCoreGetPitchLimits(view, &e.pitchMin, &e.pitchMax);
    viewCoreGetDistanceLimits(view, &e.distanceMin, &e.distanceMax);
    viewCoreGetZoomLimits(view, &e.zoomMin, &e.zoomMax);
    viewCoreGetPivot(view, e.pivot);
    e.smoothing = viewCoreSmoothing(view);
    e.transition = viewCoreTransitionMs(view);
    e.control = viewCoreControl(view);
    e.scheme = viewCoreScheme(view);
    e.zoomToPointer = viewCoreZoomToPointer(view);
    e.moving = viewCoreMoving(view);
    e.bindings = viewCoreBindings(view);
    e.centredBox = viewCoreCentredBox(view);
    viewCoreGetViewport(view, e.viewport);
    viewCoreOrtho(view, e.ortho);
    return e;
}

// name becomes the test's name; call returns the function's result, which must be 0.
struct BadCase {
    std::string name;
    std::function<int(ViewCore *)> call;
};

// A view in the middle of things: the orbit control in a perspective,
// placed, turned, limited, with a pivot, smoothing off so nothing moves
// between the two looks.
ViewCore *busyView(int control)
{
    // Each step leaves a non-default value behind, so a refusal that reset any of them would show
    // in the memcmp.
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 800, 600);
    viewCoreSetViewport(view, 0, 0, 600, 600);
    viewCoreSetPerspective(view, 45, 0.1f, 100);
    const float eye[3] = {3, 4, 8}, target[3] = {0.5f, 1, -1}, pivot[3] = {0.25f, 0, 0};
    viewCoreLookAt(view, eye, target, nullptr);
    viewCoreSetPitchLimits(view, -60, 70);
    viewCoreSetDistanceLimits(view, 0.5f, 50);
    viewCoreSetPivot(view, pivot);
    // One turn comes before the control is chosen and one after, so the pose carries turns under
    // either control.
    viewCoreRotate(view, VIEW_AXIS_DRAG_Y, 25);
    viewCoreSetControl(view, control);
    viewCoreRotate(view, VIEW_AXIS_DRAG_X, -15);
    viewCoreSetScheme(view, VIEW_SCHEME_PLAIN);
    // A transition of 0 lets nothing animate between the two snapshots.
    viewCoreSetTransitionMs(view, 0);
    return view;
}

class BadInput : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(BadInput, RefusedAndTheViewAsItWas)
{
    // Every case runs under both controls on a fresh view.
    for (int control : {VIEW_CONTROL_MODEL, VIEW_CONTROL_ORBIT}) {
        ViewCore *view = busyView(control);
        const Everything before = everything(view);
        // Clears any pending change, so the check below sees only this call's.
        viewCoreTakeChanged(view);
        EXPECT_EQ(GetParam().call(view), 0) << "control " << control;
        const Everything after = everything(view);
        // Byte comparison holds because everything() zeroes the padding first.
        EXPECT_EQ(0, memcmp(&before, &after, sizeof before)) << "control " << control << ": the view changed";
        EXPECT_EQ(viewCoreTakeChanged(view), 0) << "control " << control << ": a change was signalled";
        viewCoreDestroy(view);
    }
}

const float OK3[3] = {1, 2, 3}, EYE[3] = {3, 4, 8}, AIM[3] = {0.5f, 1, -1};
// Each bad triple has one bad component, so a check of only the first component would miss it.
const float NAN3[3] = {1, NaN, 3}, INF3[3] = {INF, 0, 0}, NEG_INF3[3] = {0, 0, -INF}, ZERO3[3] = {0, 0, 0};
// Along the line of sight from EYE to AIM, both ways.
const float ALONG[3] = {2.5f, 3, 9}, AGAINST[3] = {-2.5f, -3, -9};

std::vector<BadCase> badCases()
{
    std::vector<BadCase> out;
    auto add = [&out](std::string name, std::function<int(ViewCore *)> call) { out.push_back({name, call}); };
    // Names add 1000 so negative values put no minus sign in a test name.
    for (int control : {-1, 2, 100})
        add("control_" + std::to_string(control + 1000),
            [=](ViewCore *v) { return viewCoreSetControl(v, control); });

    add("look_at_eye_at_target", [](ViewCore *v) { return viewCoreLookAt(v, AIM, AIM, nullptr); });
    add("look_at_zero_up", [](ViewCore *v) { return viewCoreLookAt(v, EYE, AIM, ZERO3); });
    // ALONG is EYE minus AIM: (3-0.5, 4-1, 8+1).
    add("look_at_up_along_view", [](ViewCore *v) { return viewCoreLookAt(v, EYE, AIM, ALONG); });
    add("look_at_up_against_view", [](ViewCore *v) { return viewCoreLookAt(v, EYE, AIM, AGAINST); });
    add("look_at_nan_eye", [](ViewCore *v) { return viewCoreLookAt(v, NAN3, AIM, nullptr); });
    add("look_at_inf_target", [](ViewCore *v) { return viewCoreLookAt(v, EYE, INF3, nullptr); });
    add("look_at_inf_up", [](ViewCore *v) { return viewCoreLookAt(v, EYE, AIM, NEG_INF3); });
    add("look_at_null_eye", [](ViewCore *v) { return viewCoreLookAt(v, nullptr, AIM, nullptr); });
    add("look_at_null_target", [](ViewCore *v) { return viewCoreLookAt(v, EYE, nullptr, nullptr); });

    add("target_nan", [](ViewCore *v) { return viewCoreSetTarget(v, NAN3, 0); });
    add("target_inf_keep_eye", [](ViewCore *v) { return viewCoreSetTarget(v, INF3, 1); });
    add("target_null", [](ViewCore *v) { return viewCoreSetTarget(v, nullptr, 0); });

    // A valid orbit of eleven floats, copied and spoiled one part at a time below.
    const ViewOrbit good = {{0, 1, 0}, 5, 10, 20, 0, {0, 1, 0}, 1};
    // Each of the eleven floats gets NaN, +INF and -INF in turn, making 33 cases. b != b is true
    // only for NaN.
    for (int field = 0; field < 11; field++)
        for (float b : {NaN, INF, -INF}) {
            ViewOrbit o = good;
            reinterpret_cast<float *>(&o)[field] = b;
            add("orbit_field" + std::to_string(field) +
                    (b != b  ? "_nan"
                     : b > 0 ? "_inf"
                             : "_minus_inf"),
                [o](ViewCore *v) { return viewCoreSetOrbit(v, &o); });
        }
    // Zero, negative zero, negative and denormal, each as distance and as scale. out.size() keeps
    // the names unique.
    for (float d : {0.0f, -0.0f, -1.0f, 1e-40f}) {
        ViewOrbit o = good;
        o.distance = d;
        add("orbit_distance_" + std::to_string(out.size()),
            [o](ViewCore *v) { return viewCoreSetOrbit(v, &o); });
        o = good;
        o.scale = d;
        add("orbit_scale_" + std::to_string(out.size()),
            [o](ViewCore *v) { return viewCoreSetOrbit(v, &o); });
    }
    {
        ViewOrbit o = good;
        // good's up is (0,1,0), so this leaves an up of no length.
        o.up[1] = 0;
        add("orbit_zero_up", [o](ViewCore *v) { return viewCoreSetOrbit(v, &o); });
        add("orbit_null", [](ViewCore *v) { return viewCoreSetOrbit(v, nullptr); });
    }

    // Field of view out of range, near not positive, near at or past far, and non-finite values.
    const float perspectives[][3] = {
        {-10, 0.1f, 100}, {180, 0.1f, 100}, {200, 0.1f, 100},   {NaN, 0.1f, 100},   {INF, 0.1f, 100},
        {45, 0, 100},     {45, -1, 100},    {45, 10, 10},       {45, 10, 5},        {45, NaN, 100},
        {45, 0.1f, INF},  {45, 0.1f, NaN},  {-0.0f, 0.1f, 100}, {1e-40f, 0.1f, 100}};
    int i = 0;
    for (const auto &p : perspectives) {
        const float fovy = p[0], n = p[1], f = p[2];
        if (fovy == 0) continue; // -0 is 0: the box, which is no refusal
        // i counts only the added cases, so names stay contiguous after the skip.
        add("perspective_" + std::to_string(i++),
            [=](ViewCore *v) { return viewCoreSetPerspective(v, fovy, n, f); });
    }

    // Min above max, limits past ±90 and non-finite ends.
    const float PITCHES[][2] = {{30, -30}, {-91, 0}, {0, 91}, {NaN, 10}, {-10, NaN}, {-INF, 0}, {0, INF}};
    i = 0;
    for (const auto &p : PITCHES)
        add("pitch_limits_" + std::to_string(i++),
            [=](ViewCore *v) { return viewCoreSetPitchLimits(v, p[0], p[1]); });
    // Zero or negative min, min above max, non-finite ends and a denormal min.
    const float DISTANCES[][2] = {{0, 10}, {-1, 10}, {5, 2}, {NaN, 10}, {1, NaN}, {INF, INF}, {1e-40f, 10}};
    i = 0;
    for (const auto &d : DISTANCES)
        add("distance_limits_" + std::to_string(i++),
            [=](ViewCore *v) { return viewCoreSetDistanceLimits(v, d[0], d[1]); });
    // Values either side of 0 and 1.
    for (int on : {-1, 2})
        add("zoom_to_pointer_" + std::to_string(on + 10),
            [=](ViewCore *v) { return viewCoreSetZoomToPointer(v, on); });

    for (float r : {0.0f, -1.0f, NaN, INF, -INF})
        add("fit_sphere_radius_" + std::to_string(out.size()),
            [=](ViewCore *v) { return viewCoreFitSphere(v, OK3, r); });
    add("fit_sphere_nan_centre", [](ViewCore *v) { return viewCoreFitSphere(v, NAN3, 1); });
    add("fit_sphere_null_centre", [](ViewCore *v) { return viewCoreFitSphere(v, nullptr, 1); });
    // HIGH_BELOW's y of -2 lies below LOW's -1.
    const float LOW[3] = {-1, -1, -1}, HIGH[3] = {1, 1, 1}, HIGH_BELOW[3] = {1, -2, 1};
    add("fit_box_min_above_max", [=](ViewCore *v) { return viewCoreFitBox(v, LOW, HIGH_BELOW); });
    add("fit_box_nan", [=](ViewCore *v) { return viewCoreFitBox(v, NAN3, HIGH); });
    add("fit_box_inf", [=](ViewCore *v) { return viewCoreFitBox(v, LOW, INF3); });
    add("fit_box_null", [=](ViewCore *v) { return viewCoreFitBox(v, nullptr, HIGH); });

    for (int on : {-1, 2})
        add("centred_box_" + std::to_string(on + 10),
            [=](ViewCore *v) { return viewCoreSetCentredBox(v, on); });
    for (int scheme : {-1, 2})
        add("scheme_" + std::to_string(scheme + 10),
            [=](ViewCore *v) { return viewCoreSetScheme(v, scheme); });
    // Rows are button, mods, action: actions 6 and -2, a one-axis turn, button -1, mods 8 and mods
    // -1.
    const int DRAGS[][3] = {
        {VIEW_BUTTON_LEFT, 0, 6}, {VIEW_BUTTON_LEFT, 0, -2},           {VIEW_BUTTON_LEFT, 0, VIEW_DO_TURN_X},
        {-1, 0, VIEW_DO_TURN},    {VIEW_BUTTON_LEFT, 8, VIEW_DO_TURN}, {VIEW_BUTTON_LEFT, -1, VIEW_DO_PAN}};
    i = 0;
    for (const auto &d : DRAGS)
        add("bind_drag_" + std::to_string(i++),
            [=](ViewCore *v) { return viewCoreBindDrag(v, d[0], d[1], d[2]); });
    // Action 16, a drag-only action on a key, non-finite turn amounts, mods 8 and preset 7.
    add("bind_key_unknown_action", [](ViewCore *v) { return viewCoreBindKey(v, 1, 'a', 0, 16, 1); });
    add("bind_key_drag_action", [](ViewCore *v) { return viewCoreBindKey(v, 1, 'a', 0, VIEW_DO_PAN, 1); });
    add("bind_key_nan_turn", [](ViewCore *v) { return viewCoreBindKey(v, 1, 'a', 0, VIEW_DO_TURN_X, NaN); });
    add("bind_key_inf_turn",
        [](ViewCore *v) { return viewCoreBindKey(v, 0, VIEW_KEY_UP, 0, VIEW_DO_TURN_Y, INF); });
    add("bind_key_bad_mods", [](ViewCore *v) { return viewCoreBindKey(v, 1, 'a', 8, VIEW_DO_TURN_X, 1); });
    add("bind_key_bad_preset", [](ViewCore *v) { return viewCoreBindKey(v, 1, 'a', 0, VIEW_DO_PRESET, 7); });

    // Smoothing below zero, including -0.5, and non-finite values.
    for (float h : {-1.0f, NaN, INF, -0.5f})
        add("smoothing_" + std::to_string(out.size()),
            [=](ViewCore *v) { return viewCoreSetSmoothing(v, h); });
    for (float ms : {-1.0f, NaN, INF})
        add("transition_" + std::to_string(out.size()),
            [=](ViewCore *v) { return viewCoreSetTransitionMs(v, ms); });
    add("pivot_nan", [](ViewCore *v) { return viewCoreSetPivot(v, NAN3); });
    add("pivot_inf", [](ViewCore *v) { return viewCoreSetPivot(v, NEG_INF3); });
    add("pivot_null", [](ViewCore *v) { return viewCoreSetPivot(v, nullptr); });

    const float BEHIND[3] = {-1000, -1000, -1000};
    // Null inputs and outputs for project and ray, and a NaN ray coordinate.
    add("project_null_point", [](ViewCore *v) {
        float xy[2];
        return viewCoreProject(v, nullptr, xy);
    });
    add("project_null_xy", [](ViewCore *v) { return viewCoreProject(v, OK3, nullptr); });
    add("ray_nan", [](ViewCore *v) {
        float o[3], d[3];
        return viewCoreRay(v, NaN, 1, o, d);
    });
    add("ray_null", [](ViewCore *v) { return viewCoreRay(v, 1, 1, nullptr, nullptr); });
    (void)BEHIND;
    return out;
}
// CaseName turns each BadCase's name into the instance name.
INSTANTIATE_TEST_SUITE_P(Core, BadInput, ::testing::ValuesIn(badCases()), CaseName());

// Keeping the eye, a target at the eye is refused: a camera placed where
// its eye is exactly a float, so the test passes the very point.
TEST(BadInputTarget, ATargetAtTheEyeKeepingIt)
{
    // Eye (0,0,5) looking at the origin under the orbit control.
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 800, 600);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    const float eye[3] = {0, 0, 5}, target[3] = {0, 0, 0};
    viewCoreLookAt(view, eye, target, nullptr);
    float shown[3];
    viewCoreGetCamera(view, shown, nullptr, nullptr);
    // The getter must give back the eye's exact bits, so the target passed next is the very eye
    // point.
    ASSERT_EQ(0, memcmp(eye, shown, sizeof eye));
    const Everything before = everything(view);
    // A flag of 1 keeps the eye, so a target on it is refused.
    EXPECT_EQ(viewCoreSetTarget(view, eye, 1), 0);
    const Everything after = everything(view);
    EXPECT_EQ(0, memcmp(&before, &after, sizeof before));
    // A flag of 0 moves the eye with the target, so the same point is accepted.
    EXPECT_EQ(viewCoreSetTarget(view, eye, 0), 1) << "moving with it is no refusal";
    viewCoreDestroy(view);
}

// Before any drawing area nothing can be framed or picked.
TEST(BadInputNoArea, FitsAndPickingWaitForASize)
{
    // No resize is made, so the view has no drawing area.
    ViewCore *view = viewCoreCreate(nullptr);
    const Everything before = everything(view);
    const float c[3] = {0, 0, 0}, lo[3] = {-1, -1, -1}, hi[3] = {1, 1, 1};
    float o[3], d[3];
    EXPECT_EQ(viewCoreFitSphere(view, c, 1), 0);
    EXPECT_EQ(viewCoreFitBox(view, lo, hi), 0);
    EXPECT_EQ(viewCoreRay(view, 0, 0, o, d), 0);
    const Everything after = everything(view);
    EXPECT_EQ(0, memcmp(&before, &after, sizeof before));
    viewCoreDestroy(view);
}

// A NULL view: every function since 1.3 refuses, or says nothing.
TEST(BadInputNullView, EveryFunctionRefuses)
{
    // Setters and most getters return 0. viewCoreControl and viewCoreScheme return -1, and
    // viewCoreNextTickMs returns -1.0.
    const float p[3] = {1, 2, 3}, q[3] = {0, 0, 0};
    float a[3], b[3], c[3], xy[2];
    ViewOrbit o = {{0, 0, 0}, 1, 0, 0, 0, {0, 1, 0}, 1};
    int viewport[4];
    float x, y, z;
    EXPECT_EQ(viewCoreSetControl(nullptr, VIEW_CONTROL_ORBIT), 0);
    EXPECT_EQ(viewCoreControl(nullptr), -1);
    EXPECT_EQ(viewCoreLookAt(nullptr, p, q, nullptr), 0);
    EXPECT_EQ(viewCoreGetCamera(nullptr, a, b, c), 0);
    EXPECT_EQ(viewCoreSetTarget(nullptr, p, 0), 0);
    EXPECT_EQ(viewCoreGetOrbit(nullptr, &o), 0);
    EXPECT_EQ(viewCoreSetOrbit(nullptr, &o), 0);
    EXPECT_EQ(viewCoreSetPerspective(nullptr, 45, 1, 10), 0);
    EXPECT_EQ(viewCoreGetPerspective(nullptr, &x, &y, &z), 0);
    EXPECT_EQ(viewCoreSetPitchLimits(nullptr, -10, 10), 0);
    EXPECT_EQ(viewCoreGetPitchLimits(nullptr, &x, &y), 0);
    EXPECT_EQ(viewCoreSetDistanceLimits(nullptr, 1, 10), 0);
    EXPECT_EQ(viewCoreGetDistanceLimits(nullptr, &x, &y), 0);
    EXPECT_EQ(viewCoreGetZoomLimits(nullptr, &x, &y), 0);
    EXPECT_EQ(viewCoreSetZoomToPointer(nullptr, 1), 0);
    EXPECT_EQ(viewCoreZoomToPointer(nullptr), 0);
    EXPECT_EQ(viewCoreFitSphere(nullptr, p, 1), 0);
    EXPECT_EQ(viewCoreFitBox(nullptr, q, p), 0);
    EXPECT_EQ(viewCoreSetScheme(nullptr, VIEW_SCHEME_PLAIN), 0);
    EXPECT_EQ(viewCoreSetCentredBox(nullptr, 1), 0);
    EXPECT_EQ(viewCoreCentredBox(nullptr), 0);
    EXPECT_EQ(viewCoreScheme(nullptr), -1);
    EXPECT_EQ(viewCoreBindDrag(nullptr, 0, 0, VIEW_DO_TURN), 0);
    EXPECT_EQ(viewCoreBindKey(nullptr, 1, 'a', 0, VIEW_DO_TURN_X, 1), 0);
    EXPECT_EQ(viewCoreSetSmoothing(nullptr, 100), 0);
    EXPECT_EQ(viewCoreSetTransitionMs(nullptr, 100), 0);
    EXPECT_EQ(viewCoreMoving(nullptr), 0);
    EXPECT_EQ(viewCoreNextTickMs(nullptr, 0), -1.0);
    EXPECT_EQ(viewCoreSmoothing(nullptr), 0.0f);
    EXPECT_EQ(viewCoreTransitionMs(nullptr), 0.0f);
    EXPECT_EQ(viewCoreRay(nullptr, 1, 1, a, b), 0);
    EXPECT_EQ(viewCoreProject(nullptr, p, xy), 0);
    EXPECT_EQ(viewCoreSetPivot(nullptr, p), 0);
    EXPECT_EQ(viewCoreGetPivot(nullptr, a), 0);
    EXPECT_EQ(viewCoreGetViewport(nullptr, viewport), 0);
    EXPECT_EQ(viewCoreDensity(nullptr), 0.0f);
    EXPECT_EQ(viewCoreWheelZoom(nullptr), 0.0f);
    EXPECT_EQ(viewCoreTouchEnabled(nullptr), 0);
    EXPECT_EQ(viewCoreFingers(nullptr), 0);
    EXPECT_EQ(viewCoreHoldPending(nullptr), 0);
    EXPECT_EQ(viewCoreDragging(nullptr), 0);
    EXPECT_EQ(viewCoreVersion(), 10300);
}

// The 1.1 setters refuse what is not finite now, and say so.
TEST(BadInputOldSetters, VolumeAndPanGainRefuseNonFinite)
{
    // No result is read from these setters, so only the unchanged snapshot shows the refusal.
    ViewCore *view = busyView(VIEW_CONTROL_MODEL);
    const Everything before = everything(view);
    viewCoreSetVolume(view, NaN, 1, -1, 1, -1, 1);
    viewCoreSetVolume(view, -1, INF, -1, 1, -1, 1);
    viewCoreSetPanFactor(view, NaN);
    viewCoreSetPanFactor(view, -INF);
    const Everything after = everything(view);
    EXPECT_EQ(0, memcmp(&before, &after, sizeof before));
    viewCoreDestroy(view);
}

} // namespace
