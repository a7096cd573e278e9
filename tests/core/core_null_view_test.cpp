// Every function since 1.2 given no view: refused, or nothing, never a crash;
// each result as the header gives it.
#include "core_check.h"
#include "pose_check.h"

namespace
{

// Each call is given nullptr for the view, and the test passes only if none crashes. Every call
// that returns a value must return 0.
TEST(CoreNullView, EveryNewFunctionRefusesIt)
{
    ViewPose pose = makePose(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const ViewPose kept = pose;
    EXPECT_EQ(viewCoreGetPose(nullptr, &pose), 0);
    EXPECT_TRUE(samePose(kept, pose));
    EXPECT_EQ(viewCoreSetPose(nullptr, &pose), 0);
    EXPECT_EQ(viewCoreSetStartPose(nullptr, &pose), 0);
    EXPECT_EQ(viewCoreReset(nullptr), 0);
    EXPECT_EQ(viewCoreRotate(nullptr, VIEW_AXIS_X, 1), 0);
    EXPECT_EQ(viewCorePan(nullptr, 1, 1), 0);
    EXPECT_EQ(viewCoreZoom(nullptr, 2), 0);
    EXPECT_EQ(viewCoreSetWheelZoom(nullptr, 1.1f), 0);
    EXPECT_EQ(viewCoreWheel(nullptr, 1, 0, 0), 0);
    EXPECT_EQ(viewCoreSetTouch(nullptr, 1), 0);
    EXPECT_EQ(viewCoreTouch(nullptr, 0, VIEW_TOUCH_DOWN, 1, 1, 0), 0);
    EXPECT_EQ(viewCoreTick(nullptr, 1000), 0);
    EXPECT_EQ(viewCoreMenuRequested(nullptr), 0);
    // This call returns nothing, so reaching the next line without a crash is the whole check.
    viewCoreClearMenu(nullptr);
    EXPECT_EQ(viewCoreResizeDensity(nullptr, 300, 300, 2), 0);
    EXPECT_EQ(viewCoreSetViewport(nullptr, 0, 0, 10, 10), 0);
    EXPECT_EQ(viewCoreTakeChanged(nullptr), 0);
    EXPECT_EQ(viewCoreSetBindings(nullptr, VIEW_BIND_ALL), 0);
    EXPECT_EQ(viewCoreBindings(nullptr), 0);
    EXPECT_EQ(viewCoreSetZoomLimits(nullptr, 1, 2), 0);
    viewCoreClearQuit(nullptr);
}

// The 1.3 functions: setters, actions and getters give 0, the control and
// scheme getters -1, the orbit text the pose text's codes; no wait is due.
TEST(CoreNullView, EverySince13FunctionRefusesIt)
{
    // The eye, target and box corners are valid inputs, so a refusal can only come from the
    // missing view.
    const float eye[3] = {0, 0, 5}, target[3] = {0, 0, 0}, low[3] = {-1, -1, -1}, high[3] = {1, 1, 1};
    // out3 stands in for every three-float output at once; with no view, nothing is expected to be
    // written to it.
    float out3[3], a = 0, b = 0, c = 0;
    int viewport[4];
    EXPECT_EQ(viewCoreSetControl(nullptr, VIEW_CONTROL_ORBIT), 0);
    EXPECT_EQ(viewCoreControl(nullptr), -1);
    EXPECT_EQ(viewCoreLookAt(nullptr, eye, target, nullptr), 0);
    EXPECT_EQ(viewCoreGetCamera(nullptr, out3, out3, out3), 0);
    EXPECT_EQ(viewCoreSetTarget(nullptr, target, 1), 0);
    // The orbit is filled with plausible values, so any refusal below comes from the null view
    // rather than from the orbit's contents.
    ViewOrbit orbit = {{0, 0, 0}, 5, 30, -20, 0, {0, 1, 0}, 1};
    EXPECT_EQ(viewCoreGetOrbit(nullptr, &orbit), 0);
    EXPECT_EQ(viewCoreSetOrbit(nullptr, &orbit), 0);
    char text[16]; // no orbit: only the NUL is written
    text[0] = 'x';
    EXPECT_EQ(viewOrbitFormat(nullptr, text, sizeof text), -1);
    EXPECT_EQ(text[0], '\0') << "an empty string where there is room";
    // viewOrbitParse takes no view. A null text and a null output orbit each give
    // VIEW_POSE_ERROR_NULL.
    EXPECT_EQ(viewOrbitParse(nullptr, &orbit), VIEW_POSE_ERROR_NULL);
    EXPECT_EQ(viewOrbitParse("pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=-20 roll=0 ux=0 uy=1 uz=0 s=1", nullptr),
              VIEW_POSE_ERROR_NULL);
    EXPECT_EQ(viewCoreSetPerspective(nullptr, 45, 0.1f, 100), 0);
    EXPECT_EQ(viewCoreGetPerspective(nullptr, &a, &b, &c), 0);
    EXPECT_EQ(viewCoreSetPitchLimits(nullptr, -45, 45), 0);
    EXPECT_EQ(viewCoreGetPitchLimits(nullptr, &a, &b), 0);
    EXPECT_EQ(viewCoreSetDistanceLimits(nullptr, 1, 10), 0);
    EXPECT_EQ(viewCoreGetDistanceLimits(nullptr, &a, &b), 0);
    EXPECT_EQ(viewCoreGetZoomLimits(nullptr, &a, &b), 0);
    EXPECT_EQ(viewCoreSetZoomToPointer(nullptr, 1), 0);
    EXPECT_EQ(viewCoreZoomToPointer(nullptr), 0);
    EXPECT_EQ(viewCoreFitSphere(nullptr, target, 1), 0);
    EXPECT_EQ(viewCoreFitBox(nullptr, low, high), 0);
    EXPECT_EQ(viewCoreSetScheme(nullptr, VIEW_SCHEME_PLAIN), 0);
    EXPECT_EQ(viewCoreScheme(nullptr), -1);
    EXPECT_EQ(viewCoreBindDrag(nullptr, VIEW_BUTTON_LEFT, 0, VIEW_DO_PAN), 0);
    EXPECT_EQ(viewCoreBindKey(nullptr, 1, 'q', 0, VIEW_DO_QUIT, 0), 0);
    EXPECT_EQ(viewCoreSetSmoothing(nullptr, 100), 0);
    EXPECT_EQ(viewCoreSetTransitionMs(nullptr, 300), 0);
    EXPECT_EQ(viewCoreMoving(nullptr), 0);
    EXPECT_EQ(viewCoreNextTickMs(nullptr, 1000), -1.0) << "nothing pending";
    EXPECT_EQ(viewCoreSmoothing(nullptr), 0.0f);
    EXPECT_EQ(viewCoreTransitionMs(nullptr), 0.0f);
    // A single buffer serves as both the ray's origin and its direction, since nothing is written
    // with no view.
    EXPECT_EQ(viewCoreRay(nullptr, 10, 10, out3, out3), 0);
    float xy[2] = {0, 0};
    EXPECT_EQ(viewCoreProject(nullptr, target, xy), 0);
    EXPECT_EQ(viewCoreSetPivot(nullptr, target), 0);
    EXPECT_EQ(viewCoreGetPivot(nullptr, out3), 0);
    EXPECT_EQ(viewCoreGetViewport(nullptr, viewport), 0);
    // The float getters are compared with exact zeros: a refused read returns 0, not a value
    // worked out from a view.
    EXPECT_EQ(viewCoreDensity(nullptr), 0.0f);
    EXPECT_EQ(viewCoreWheelZoom(nullptr), 0.0f);
    EXPECT_EQ(viewCoreTouchEnabled(nullptr), 0);
    EXPECT_EQ(viewCoreFingers(nullptr), 0);
    EXPECT_EQ(viewCoreHoldPending(nullptr), 0);
    // As elsewhere in the file, every test here creates no view, so there is nothing to destroy
    // afterwards.
    EXPECT_EQ(viewCoreDragging(nullptr), 0);
}

} // namespace
