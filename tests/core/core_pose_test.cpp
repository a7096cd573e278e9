// Poses as values: read, put back (during a drag too), the start pose and
// the reset that returns to it.
#include <cfloat>
#include <cmath>
#include <limits>

#include "core_check.h"
#include "core_fixture.h"
#include "pose_check.h"

namespace
{


using CorePose = CoreView;

TEST_F(CorePose, GetReadsTheRecordsPositionFields)
{
    ViewState *s = state();
    s->rotX = 1, s->rotY = 2, s->rotZ = 3, s->keyRotX = 4, s->keyRotY = 5, s->keyRotZ = 6;
    s->panX = 7, s->panY = 8, s->scale = 9;
    EXPECT_TRUE(samePose(makePose(1, 2, 3, 4, 5, 6, 7, 8, 9), poseOf(view)));
}

TEST_F(CorePose, SetPutsEveryFieldBackBitForBit)
{
    const ViewPose p = makePose(-0.0f, 1e-40f, FLT_MAX, -FLT_MAX, 0.1f, 1 / 3.0f, -1e30f, 2.5f, FLT_MIN);
    EXPECT_EQ(viewCoreSetPose(view, &p), 1);
    EXPECT_TRUE(samePose(p, poseOf(view)));
    float m[16];
    viewCoreModelview(view, m);
    EXPECT_EQ(m[12], -1e30f); // the matrix is made from it
    EXPECT_EQ(m[13], 2.5f);
}

// Each field in turn made unusable: refused, the view bit-identical.
TEST_F(CorePose, SetRefusesAnUnusableFieldAndKeepsThePose)
{
    const ViewPose good = makePose(10, 20, 30, 40, 50, 60, 0.5f, -0.5f, 1.5f);
    ASSERT_EQ(viewCoreSetPose(view, &good), 1);
    for (int i = 0; i < 9; i++)
        for (float bad : {NAN_F, INF, -INF}) {
            ViewPose p = good;
            *poseField(p, i) = bad;
            EXPECT_EQ(viewCoreSetPose(view, &p), 0) << "field " << i << " = " << bad;
        }
    for (float scale : {0.0f, -0.0f, -1.0f, 1e-40f, -FLT_MIN}) { // not positive and normal
        ViewPose p = good;
        p.scale = scale;
        EXPECT_EQ(viewCoreSetPose(view, &p), 0) << "scale " << scale;
    }
    EXPECT_TRUE(samePose(good, poseOf(view)));
}

// Setting a pose mid-drag leaves the drag armed and its last pointer
// position as it was: the next motion acts from the new pose.
TEST_F(CorePose, SetDuringADragKeepsTheDragGoingFromTheNewPose)
{
    ViewPose p = makePose(0, 0, 0, 0, 0, 0, 0, 0, 1);
    press(100, 100, S);
    viewCoreMotion(view, 110, 105);
    p.rotX = 50, p.rotY = -20;
    ASSERT_EQ(viewCoreSetPose(view, &p), 1);
    EXPECT_EQ(state()->dragging, 1);
    EXPECT_EQ(viewCoreMotion(view, 130, 125), 1); // 20 across, 20 down from (110, 105)
    EXPECT_EQ(state()->rotY, 0.0f);
    EXPECT_EQ(state()->rotX, 70.0f);
    release(130, 125, S);

    press(0, 0, C);
    p.scale = 2;
    viewCoreSetPose(view, &p);
    viewCoreMotion(view, 0, 5); // one zoom step, from 2
    EXPECT_FLOAT_EQ(state()->scale, 2 * 1.02f);
    release(0, 5, C);

    press(150, 150, A);
    p.panX = 1, p.panY = -1, p.scale = 1;
    viewCoreSetPose(view, &p);
    viewCoreMotion(view, 180, 120); // 30 right, 30 up
    EXPECT_NEAR(state()->panX, 1 + 30 * UNIT, 1e-6);
    EXPECT_NEAR(state()->panY, -1 + 30 * UNIT, 1e-6);
}

// The Ctrl presets keep pan and zoom; the reset returns them too.
TEST_F(CorePose, ResetReturnsToTheStartPosePanAndZoomIncluded)
{
    drag(S, 0, 0, 30, 40);
    drag(C, 0, 0, 0, 25);
    drag(A, 0, 0, 60, 90);
    viewCoreChar(view, 'y', 0);
    viewCoreKey(view, VIEW_KEY_RIGHT, C); // a preset: angles, not pan or zoom
    EXPECT_NE(state()->panX, 0.0f);
    EXPECT_NE(state()->scale, 1.0f);
    EXPECT_EQ(viewCoreReset(view), 1);
    EXPECT_TRUE(samePose(makePose(0, 0, 0, 0, 0, 0, 0, 0, 1), poseOf(view)));
}

TEST_F(CorePose, StartPoseDoesNotMoveTheViewAndIsWhereResetGoes)
{
    const ViewPose start = makePose(15, -30, 0, 90, 0, 0, 0.25f, -0.5f, 2);
    drag(S, 0, 0, 5, 5);
    const ViewPose now = poseOf(view);
    EXPECT_EQ(viewCoreSetStartPose(view, &start), 1);
    EXPECT_TRUE(samePose(now, poseOf(view)));
    viewCoreReset(view);
    EXPECT_TRUE(samePose(start, poseOf(view)));

    ViewPose bad = start;
    bad.panY = NAN_F;
    EXPECT_EQ(viewCoreSetStartPose(view, &bad), 0);
    bad = start;
    bad.scale = 0;
    EXPECT_EQ(viewCoreSetStartPose(view, &bad), 0);
    drag(S, 0, 0, 5, 5);
    viewCoreReset(view);
    EXPECT_TRUE(samePose(start, poseOf(view))); // the refused ones left it
}

TEST_F(CorePose, ResetDuringADragKeepsTheDragGoing)
{
    press(10, 10, S);
    viewCoreMotion(view, 20, 10);
    viewCoreReset(view);
    EXPECT_EQ(state()->rotY, 0.0f);
    viewCoreMotion(view, 25, 10);
    EXPECT_EQ(state()->rotY, 5.0f);
}

// Within zoom limits, a pose or a start pose outside them comes in clamped.
TEST_F(CorePose, SetAndResetClampTheScaleToTheLimits)
{
    ASSERT_EQ(viewCoreSetZoomLimits(view, 0.5f, 2), 1);
    const ViewPose big = makePose(1, 2, 3, 4, 5, 6, 7, 8, 100);
    EXPECT_EQ(viewCoreSetPose(view, &big), 1);
    EXPECT_EQ(state()->scale, 2.0f);
    EXPECT_EQ(state()->rotX, 1.0f);
    const ViewPose small = makePose(0, 0, 0, 0, 0, 0, 0, 0, 0.01f);
    viewCoreSetStartPose(view, &small);
    viewCoreReset(view);
    EXPECT_EQ(state()->scale, 0.5f);
}

TEST_F(CorePose, NullPoseIsRefused)
{
    EXPECT_EQ(viewCoreGetPose(view, nullptr), 0);
    EXPECT_EQ(viewCoreSetPose(view, nullptr), 0);
    EXPECT_EQ(viewCoreSetStartPose(view, nullptr), 0);
    EXPECT_TRUE(samePose(makePose(0, 0, 0, 0, 0, 0, 0, 0, 1), poseOf(view)));
}

} // namespace
