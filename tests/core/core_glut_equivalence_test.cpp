// The GLUT kit and a core view given the same seeded event streams: after
// every event the two records agree bit for bit, the kit redraws exactly
// when the core takes the event, and the matrices the kit builds in GL (the
// double) are the core's.
#include <GL/glut.h>

#include <viewkit/view.h>

#include "core_check.h"
#include "event_stream.h"
#include "gldouble.h"

// The kit hands GLUT's codes to the core unchanged.
static_assert(GLUT_ACTIVE_SHIFT == VIEW_MOD_SHIFT && GLUT_ACTIVE_CTRL == VIEW_MOD_CTRL &&
                  GLUT_ACTIVE_ALT == VIEW_MOD_ALT,
              "modifier bits");
static_assert(GLUT_KEY_LEFT == VIEW_KEY_LEFT && GLUT_KEY_PAGE_DOWN == VIEW_KEY_PAGE_DOWN, "key codes");
static_assert(GLUT_LEFT_BUTTON == VIEW_BUTTON_LEFT, "left button");

namespace
{

// The kit's record as the process started, before any event reached it.
const ViewState glutInitial = *viewState();

struct StreamCase {
    const char *name;
    uint64_t seed;
    float volume[6];
    float gain;
};

void PrintTo(const StreamCase &c, std::ostream *os) { *os << c.name; }

class EventStreams : public ::testing::TestWithParam<StreamCase>
{
  protected:
    void SetUp() override
    {
        const StreamCase &c = GetParam();
        const float *v = c.volume;
        gldReset();
        *viewState() = glutInitial;
        viewSetVolume(v[0], v[1], v[2], v[3], v[4], v[5]);
        viewSetPanFactor(c.gain);
        core = viewCoreCreate(nullptr);
        ASSERT_NE(core, nullptr);
        viewCoreSetVolume(core, v[0], v[1], v[2], v[3], v[4], v[5]);
        viewCoreSetPanFactor(core, c.gain);
    }
    void TearDown() override { viewCoreDestroy(core); }
    ViewCore *core = nullptr;
};

// The event as GLUT delivers it to the kit's callbacks; the handled flag as
// the kit shows it: a redraw request, or viewHandleKey's result.
int feedGlut(const Event &e)
{
    const int redraws = gldRedisplays();
    switch (e.kind) {
    case EventKind::Button:
        gldSetModifiers(e.mods);
        viewMouse(e.button, e.action == VIEW_PRESS ? GLUT_DOWN : GLUT_UP, e.x, e.y);
        break;
    case EventKind::Motion: viewMotion(e.x, e.y); break;
    case EventKind::Char:
        gldSetModifiers(e.mods);
        return viewHandleKey(static_cast<unsigned char>(e.code), 0, 0);
    case EventKind::Key:
        gldSetModifiers(e.mods);
        viewSpecial(e.code, 0, 0);
        break;
    case EventKind::Resize:
        gldSetWindowSize(e.x, e.y); // what glutGet reports from now on
        viewReshape(e.x, e.y);
        return 0;
    }
    return gldRedisplays() - redraws;
}

// The model-view the kit's display path builds: pushed, applied, read, popped.
Matrix glutModelview(void)
{
    glPushMatrix();
    viewApplyMouseTransform();
    viewApplyKeyRotations();
    const GldMatrix m = gldModelview();
    glPopMatrix();
    return Matrix(m);
}

// Float rounding of the core's results against the double's double arithmetic.
const double TOLERANCE = 1e-6;

TEST_P(EventStreams, GlutKitMatchesTheCoreEventByEvent)
{
    ASSERT_TRUE(sameState(*viewCoreState(core), *viewState())) << "before any event";
    const std::vector<Event> events = eventStream(GetParam().seed, 400);
    for (size_t i = 0; i < events.size(); i++) {
        const Event &e = events[i];
        SCOPED_TRACE(::testing::Message() << "event " << i << ": " << describe(e));
        const int coreHandled = feedCore(core, e);
        const int glutHandled = feedGlut(e);
        if (e.kind != EventKind::Resize) {
            EXPECT_EQ(glutHandled, coreHandled);
        }
        EXPECT_TRUE(sameState(*viewCoreState(core), *viewState()));
        EXPECT_TRUE(matricesClose(coreMatrix(viewCoreModelview, core), glutModelview(), TOLERANCE));
        EXPECT_TRUE(matricesClose(coreMatrix(viewCoreProjection, core), Matrix(gldProjection()), TOLERANCE));
        if (HasFailure()) return; // the first difference is the one to read
    }
}

INSTANTIATE_TEST_SUITE_P(
    CoreGlutEquivalence, EventStreams,
    ::testing::Values(StreamCase{"Viewer1", 1, {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}, 1},
                      StreamCase{"Viewer2", 2, {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}, 1},
                      StreamCase{"Viewer3", 3, {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500}, 1},
                      StreamCase{"OffCentre4", 4, {0, 4, -1, 3, 1, 5}, 0.5f},
                      StreamCase{"OffCentre5", 5, {0, 4, -1, 3, 1, 5}, 0.5f},
                      // An empty axis: glOrtho refuses it, the identity stays on both sides.
                      StreamCase{"EmptyAxis6", 6, {-2, 2, 0.5f, 0.5f, -1, 1}, 2.5f},
                      StreamCase{"Gain7", 7, {-0.7f, 0.3f, -2, 2, -10, 10}, 3}),
    CaseName());

} // namespace
