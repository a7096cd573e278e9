// Every function since 1.2 given no view: refused, or nothing, never a crash.
#include "core_check.h"
#include "pose_check.h"

namespace
{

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
    viewCoreClearMenu(nullptr);
    EXPECT_EQ(viewCoreResizeDensity(nullptr, 300, 300, 2), 0);
    EXPECT_EQ(viewCoreSetViewport(nullptr, 0, 0, 10, 10), 0);
    EXPECT_EQ(viewCoreTakeChanged(nullptr), 0);
    EXPECT_EQ(viewCoreSetBindings(nullptr, VIEW_BIND_ALL), 0);
    EXPECT_EQ(viewCoreBindings(nullptr), 0);
    EXPECT_EQ(viewCoreSetZoomLimits(nullptr, 1, 2), 0);
    viewCoreClearQuit(nullptr);
}

} // namespace
