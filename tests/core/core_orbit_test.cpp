// The orbit control: the camera placed and read back, the view matrix it
// gives (gluLookAt's), turns in the model control's directions at a fixed
// distance, the pitch limits, the dolly and its limits, a z-up world, and a
// new orbit point.
#include "camera_geometry.h"

namespace
{

const Area AREA{800, 600};
const Vec3 Y_UP{0, 1, 0};

ViewCore *orbitView(bool perspective)
{
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, AREA);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    if (perspective) viewCoreSetPerspective(view, 45, 0.1f, 100);
    return view;
}

int lookAt(ViewCore *view, Vec3 eye, Vec3 target, const Vec3 *up)
{
    float e[3], t[3], u[3];
    toFloats(eye, e);
    toFloats(target, t);
    if (up) toFloats(*up, u);
    return viewCoreLookAt(view, e, t, up ? u : nullptr);
}

void shiftDrag(ViewCore *view, int dx, int dy)
{
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 400, 300, VIEW_MOD_SHIFT);
    viewCoreMotion(view, 400 + dx, 300 + dy);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 400 + dx, 300 + dy, VIEW_MOD_SHIFT);
}

Matrix translation(Vec3 t) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t.x, t.y, t.z, 1}; }

// Elevation of the eye above the target's horizon (the plane at right
// angles to up), degrees.
double elevation(const Camera &c) { return degreesOf(std::asin(dot(unit(c.eye - c.target), unit(c.up)))); }

struct LookCase {
    const char *name;
    Vec3 eye, target, up;
    bool defaultUp; // pass NULL for up
};

class OrbitLookAt : public ::testing::TestWithParam<LookCase>
{
};

// The model-view is gluLookAt's matrix, and the camera reads back as given,
// up made unit length.
TEST_P(OrbitLookAt, ModelviewIsTheLookAtMatrixAndTheCameraReadsBack)
{
    const LookCase &c = GetParam();
    ViewCore *view = orbitView(true);
    ASSERT_EQ(lookAt(view, c.eye, c.target, c.defaultUp ? nullptr : &c.up), 1);
    EXPECT_TRUE(
        matricesClose(lookAtMatrix(c.eye, c.target, c.up), coreMatrix(viewCoreModelview, view), 1e-6));
    const Camera got = cameraOf(view);
    EXPECT_TRUE(nearVec(c.eye, got.eye, 1e-5));
    EXPECT_TRUE(nearVec(c.target, got.target, 1e-5));
    EXPECT_TRUE(nearVec(unit(c.up), got.up, 1e-6));
    viewCoreDestroy(view);
}

const LookCase LOOKS[] = {
    {"header_example", {4, 4, 6}, {4, 1, -3}, Y_UP, true},
    {"from_below_behind", {-2, -3, -8}, {1, 0.5f, 2}, Y_UP, false},
    {"z_up", {6, -4, 3}, {0, 0, 1}, {0, 0, 1}, false},
    {"up_long_and_slanted", {0, 2, 10}, {0, 0, 0}, {0, 5, 1}, false},
};
INSTANTIATE_TEST_SUITE_P(Orbit, OrbitLookAt, ::testing::ValuesIn(LOOKS), CaseName());

struct TurnCase {
    const char *name;
    int dx, dy;
};

class OrbitTurn : public ::testing::TestWithParam<TurnCase>
{
};

// A Shift drag turns the picture as it turns the model: from a camera on +z
// of the target, the view is T(0, 0, -d) times the model control's turn
// times T(-target), so a drag right brings the scene's front to the right.
// The eye stays at its distance: for a drag of (dx, dy) logical pixels it is
// target + d (-cos dy sin dx, sin dy, cos dy cos dx).
TEST_P(OrbitTurn, TurnsAsTheModelControlAtAFixedDistance)
{
    const TurnCase &c = GetParam();
    const Vec3 target{4, 1, -3};
    const double d = 5;
    ViewCore *orbit = orbitView(true);
    lookAt(orbit, target + Vec3{0, 0, d}, target, nullptr);
    ViewCore *model = viewCoreCreate(nullptr);
    sizeView(model, AREA);

    shiftDrag(orbit, c.dx, c.dy);
    shiftDrag(model, c.dx, c.dy);

    Matrix turn = coreMatrix(viewCoreModelview, model);
    turn[12] = turn[13] = turn[14] = 0;
    const Matrix want = product(translation({0, 0, -d}), product(turn, translation(Vec3{0, 0, 0} - target)));
    EXPECT_TRUE(matricesClose(want, coreMatrix(viewCoreModelview, orbit), 1e-6));

    const double yaw = radians(c.dx), pitch = radians(c.dy);
    const Camera cam = cameraOf(orbit);
    EXPECT_TRUE(nearVec(
        target + d * Vec3{-std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)},
        cam.eye, 1e-5));
    EXPECT_TRUE(nearVec(target, cam.target, 1e-6));
    EXPECT_NEAR(length(cam.eye - cam.target), d, 1e-5);
    // In the orbit's own terms: a drag right lowers the yaw, a drag down
    // raises the pitch.
    ViewOrbit o;
    viewCoreGetOrbit(orbit, &o);
    EXPECT_NEAR(o.pitch, c.dy, 1e-4);
    EXPECT_NEAR(o.distance, d, 1e-5);
    EXPECT_NEAR(std::remainder(o.yaw + c.dx, 360.0), 0, 1e-3);

    // The scene's front (+z from the target) shows right of the centre after
    // a drag right, below it after a drag down, as the model's front does.
    const Pixel front = pixelOf(orbit, AREA, target + Vec3{0, 0, 1});
    if (c.dx != 0 && c.dx < 180) {
        EXPECT_EQ(front.x > AREA.centreX(), c.dx > 0) << front.x;
    }
    if (c.dy != 0) {
        EXPECT_EQ(front.y > AREA.centreY(), c.dy > 0) << front.y;
    }
    viewCoreDestroy(orbit);
    viewCoreDestroy(model);
}

const TurnCase TURNS[] = {
    {"right", 30, 0}, {"left", -45, 0},          {"down", 0, 20},
    {"up", 0, -35},   {"right_and_up", 25, -10}, {"round", 400, 0},
};
INSTANTIATE_TEST_SUITE_P(Orbit, OrbitTurn, ::testing::ValuesIn(TURNS), CaseName());

// At density 2 a drag turns a degree per logical pixel, as in the model.
TEST(OrbitTurnDensity, CountsLogicalPixels)
{
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, AREA, 2);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    lookAt(view, {0, 0, 5}, {0, 0, 0}, nullptr);
    shiftDrag(view, 60, 0);
    EXPECT_TRUE(
        nearVec(Vec3{-5 * std::sin(radians(30)), 0, 5 * std::cos(radians(30))}, cameraOf(view).eye, 1e-5));
    viewCoreDestroy(view);
}

// The turn stops at the pitch limits: 89.9 degrees by default, then any
// narrower pair; setting limits brings the camera inside them at once.  The
// orbit's pitch is the eye's elevation above the target's horizon.
TEST(OrbitPitch, StopsAtTheLimits)
{
    ViewCore *view = orbitView(true);
    lookAt(view, {0, 0, 5}, {0, 0, 0}, nullptr);
    shiftDrag(view, 0, 10);
    ViewOrbit o;
    ASSERT_EQ(viewCoreGetOrbit(view, &o), 1);
    EXPECT_NEAR(o.pitch, 10, 1e-4);
    EXPECT_NEAR(elevation(cameraOf(view)), 10, 1e-4);

    shiftDrag(view, 0, 300);
    EXPECT_NEAR(elevation(cameraOf(view)), 89.9, 1e-3);
    EXPECT_NEAR(length(cameraOf(view).eye), 5, 1e-5);
    shiftDrag(view, 0, -400);
    EXPECT_NEAR(elevation(cameraOf(view)), -89.9, 1e-3);

    ASSERT_EQ(viewCoreSetPitchLimits(view, -30, 60), 1);
    float min, max;
    ASSERT_EQ(viewCoreGetPitchLimits(view, &min, &max), 1);
    EXPECT_EQ(min, -30.0f);
    EXPECT_EQ(max, 60.0f);
    viewCoreGetOrbit(view, &o);
    EXPECT_EQ(o.pitch, -30.0f);
    EXPECT_NEAR(elevation(cameraOf(view)), -30, 1e-3);
    shiftDrag(view, 0, 500);
    viewCoreGetOrbit(view, &o);
    EXPECT_EQ(o.pitch, 60.0f);
    EXPECT_NEAR(elevation(cameraOf(view)), 60, 1e-3);
    EXPECT_NEAR(length(cameraOf(view).eye), 5, 1e-5);
    viewCoreDestroy(view);
}

// A look-at above the limits is brought inside them, keeping yaw and
// distance.
TEST(OrbitPitch, LookAtIsBroughtInside)
{
    ViewCore *view = orbitView(true);
    viewCoreSetPitchLimits(view, -10, 10);
    lookAt(view, {3, 4, 0}, {0, 0, 0}, nullptr); // 53.13 degrees up
    const Camera c = cameraOf(view);
    EXPECT_NEAR(std::fabs(elevation(c)), 10, 1e-3);
    EXPECT_NEAR(length(c.eye), 5, 1e-5);
    EXPECT_NEAR(c.eye.z, 0, 1e-5);
    EXPECT_GT(c.eye.x, 0);
    viewCoreDestroy(view);
}

// In a perspective the zoom is a dolly: the distance divided by the factor,
// within the distance limits; the target stays.  In the box it scales the
// box and the camera stays.
TEST(OrbitZoom, DollyInAPerspectiveAndScaleInTheBox)
{
    ViewCore *view = orbitView(true);
    lookAt(view, {0, 0, 5}, {1, 2, 3}, nullptr);
    const double d0 = length(Vec3{0, 0, 5} - Vec3{1, 2, 3});
    viewCoreSetWheelZoom(view, 2);
    ASSERT_EQ(viewCoreWheel(view, 1, 400, 300), 1);
    EXPECT_NEAR(length(cameraOf(view).eye - Vec3{1, 2, 3}), d0 / 2, 1e-5 * d0);
    EXPECT_TRUE(nearVec({1, 2, 3}, cameraOf(view).target, 1e-6));
    // A Ctrl drag 5 pixels down: 1.02 times nearer.
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 400, 300, VIEW_MOD_CTRL);
    viewCoreMotion(view, 400, 305);
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, 400, 305, VIEW_MOD_CTRL);
    EXPECT_NEAR(length(cameraOf(view).eye - Vec3{1, 2, 3}), d0 / 2 / 1.02, 1e-5 * d0);

    ASSERT_EQ(viewCoreSetDistanceLimits(view, 2, 8), 1);
    float min, max;
    viewCoreGetDistanceLimits(view, &min, &max);
    EXPECT_EQ(min, 2.0f);
    EXPECT_EQ(max, 8.0f);
    viewCoreWheel(view, 3, 400, 300);
    EXPECT_NEAR(length(cameraOf(view).eye - Vec3{1, 2, 3}), 2, 1e-5);
    viewCoreWheel(view, -10, 400, 300);
    EXPECT_NEAR(length(cameraOf(view).eye - Vec3{1, 2, 3}), 8, 1e-5);

    ViewCore *box = orbitView(false);
    lookAt(box, {0, 0, 5}, {0, 0, 0}, nullptr);
    const Matrix before = coreMatrix(viewCoreProjection, box);
    const Camera cam = cameraOf(box);
    viewCoreSetWheelZoom(box, 2);
    viewCoreWheel(box, 1, 400, 300);
    const Matrix after = coreMatrix(viewCoreProjection, box);
    EXPECT_NEAR(after[0], 2 * before[0], 1e-6 * before[0]);
    EXPECT_NEAR(after[5], 2 * before[5], 1e-6 * before[5]);
    EXPECT_TRUE(nearVec(cam.eye, cameraOf(box).eye, 1e-6));
    viewCoreDestroy(view);
    viewCoreDestroy(box);
}

// A z-up world: a drag right turns about z, a drag down raises the eye
// along z, and the view stays gluLookAt's with that up.
TEST(OrbitZUp, TurnsAboutZ)
{
    ViewCore *view = orbitView(true);
    const Vec3 up{0, 0, 1};
    lookAt(view, {0, -5, 0}, {0, 0, 0}, &up);
    shiftDrag(view, 30, 0);
    const Vec3 turned{-5 * std::sin(radians(30)), -5 * std::cos(radians(30)), 0};
    EXPECT_TRUE(nearVec(turned, cameraOf(view).eye, 1e-5));
    EXPECT_TRUE(
        matricesClose(lookAtMatrix(turned, {0, 0, 0}, up), coreMatrix(viewCoreModelview, view), 1e-6));
    shiftDrag(view, 0, 20);
    const Camera c = cameraOf(view);
    EXPECT_NEAR(c.eye.z, 5 * std::sin(radians(20)), 1e-5);
    EXPECT_NEAR(std::hypot(c.eye.x, c.eye.y), 5 * std::cos(radians(20)), 1e-5);
    EXPECT_TRUE(nearVec(up, c.up, 1e-6));
    viewCoreDestroy(view);
}

// A new orbit point: keeping the eye turns the camera to face it; moving
// with it keeps direction and distance.
TEST(OrbitTarget, KeepsTheEyeOrMovesWithTheTarget)
{
    ViewCore *view = orbitView(true);
    lookAt(view, {0, 0, 5}, {0, 0, 0}, nullptr);
    const float moved[3] = {1, 2, -1};
    ASSERT_EQ(viewCoreSetTarget(view, moved, 0), 1);
    EXPECT_TRUE(nearVec({1, 2, 4}, cameraOf(view).eye, 1e-6));
    EXPECT_TRUE(nearVec({1, 2, -1}, cameraOf(view).target, 1e-6));

    const float other[3] = {4, 2, 0};
    ASSERT_EQ(viewCoreSetTarget(view, other, 1), 1);
    const Camera c = cameraOf(view);
    EXPECT_TRUE(nearVec({1, 2, 4}, c.eye, 1e-5));
    EXPECT_TRUE(nearVec({4, 2, 0}, c.target, 1e-6));
    EXPECT_TRUE(
        matricesClose(lookAtMatrix({1, 2, 4}, {4, 2, 0}, Y_UP), coreMatrix(viewCoreModelview, view), 1e-6));
    viewCoreDestroy(view);
}

// The default camera: down -z at the box's centre, from where a 45 degree
// field of view shows the box's height.
TEST(OrbitDefault, LooksDownMinusZAtTheBox)
{
    ViewCoreDesc desc = {};
    desc.left = 0, desc.right = 4, desc.bottom = 1, desc.top = 3, desc.zNear = -1, desc.zFar = 1;
    ViewCore *view = viewCoreCreate(&desc);
    sizeView(view, AREA);
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    const Camera c = cameraOf(view);
    EXPECT_TRUE(nearVec({2, 2, 0}, c.target, 1e-6));
    EXPECT_TRUE(nearVec({2, 2, 1 / std::tan(radians(22.5))}, c.eye, 1e-5));
    EXPECT_EQ(viewCoreControl(view), VIEW_CONTROL_ORBIT);
    // Back to the model: its 1.2 matrix, the camera kept for next time.
    viewCoreSetControl(view, VIEW_CONTROL_MODEL);
    ViewCore *plain = viewCoreCreate(&desc);
    sizeView(plain, AREA);
    EXPECT_EQ(coreMatrix(viewCoreModelview, plain), coreMatrix(viewCoreModelview, view));
    viewCoreDestroy(view);
    viewCoreDestroy(plain);
}

} // namespace
