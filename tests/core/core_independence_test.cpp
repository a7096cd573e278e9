// Views share nothing: every event, setting and size given to one leaves the
// other's record, matrices, box and quit request as they were, and the other
// goes on as if it were alone.
#include "core_check.h"
#include "event_stream.h"

namespace
{

struct Snapshot {
    ViewState state;
    Matrix modelview, projection;
    double box[6];
    int quit;
};

Snapshot snapshot(ViewCore *view)
{
    Snapshot s;
    s.state = *viewCoreState(view);
    s.modelview = coreMatrix(viewCoreModelview, view);
    s.projection = coreMatrix(viewCoreProjection, view);
    viewCoreOrtho(view, s.box);
    s.quit = viewCoreQuitRequested(view);
    return s;
}

void expectSame(const Snapshot &want, const Snapshot &got)
{
    EXPECT_TRUE(sameState(want.state, got.state));
    EXPECT_EQ(want.modelview, got.modelview);
    EXPECT_EQ(want.projection, got.projection);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(want.box[i], got.box[i]) << "bound " << i;
    EXPECT_EQ(want.quit, got.quit);
}

// b and its twin get the same stream, a another one in between: b must not
// move while a takes its events, and must end each step as its twin does,
// which had no neighbour's event just before its own.
TEST(CoreViews, EventsOnOneLeaveTheOtherAsItWas)
{
    ViewCoreDesc descA = {}, descB = {};
    descA.left = -1.3f, descA.right = 1.3f, descA.panFactor = 0.5f;
    descB.bottom = -4, descB.top = 2, descB.zNear = 1, descB.zFar = 10, descB.panFactor = 3;
    ViewCore *a = viewCoreCreate(&descA);
    ViewCore *b = viewCoreCreate(&descB);
    ViewCore *twin = viewCoreCreate(&descB);
    ASSERT_TRUE(a && b && twin);

    // Settings, a host projection and Escape on a first.
    const Snapshot bAtRest = snapshot(b);
    viewCoreSetVolume(a, -3, 3, -2, 2, -9, 9);
    viewCoreSetPanFactor(a, 4);
    const float host[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    viewCoreUseProjection(a, 77, host);
    EXPECT_EQ(viewCoreChar(a, VIEW_CHAR_ESCAPE, 0), 1);
    EXPECT_EQ(viewCoreQuitRequested(a), 1);
    expectSame(bAtRest, snapshot(b));

    const std::vector<Event> forA = eventStream(21, 300), forB = eventStream(22, 300);
    for (size_t i = 0; i < forB.size() && !::testing::Test::HasFailure(); i++) {
        SCOPED_TRACE(::testing::Message()
                     << "step " << i << ": b " << describe(forB[i]) << ", a " << describe(forA[i]));
        feedCore(b, forB[i]);
        const Snapshot bNow = snapshot(b);
        feedCore(a, forA[i]);
        expectSame(bNow, snapshot(b));
        feedCore(twin, forB[i]);
        expectSame(bNow, snapshot(twin));
    }
    EXPECT_EQ(viewCoreQuitRequested(b), 0);
    viewCoreDestroy(a);
    viewCoreDestroy(b);
    viewCoreDestroy(twin);
}

} // namespace
