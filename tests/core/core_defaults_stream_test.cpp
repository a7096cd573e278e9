// Every 1.3 setting set to its default leaves the model control's event
// streams bit for bit as a view that never heard of them: the record, both
// matrices and every handled flag, event by event.  (The equivalence test
// holds that view to the GLUT kit.)
#include "core_check.h"
#include "event_stream.h"

#include <cstring>

namespace
{

// Each setting is first moved off its default and then set back, so the test covers a view
// returned to its defaults, not only one left untouched; a failed assertion here returns from this
// helper only.
void setDefaults(ViewCore *view)
{
    const float zero[3] = {0, 0, 0};
    ASSERT_EQ(viewCoreSetControl(view, VIEW_CONTROL_ORBIT), 1);
    ASSERT_EQ(viewCoreSetControl(view, VIEW_CONTROL_MODEL), 1);
    ASSERT_EQ(viewCoreSetPerspective(view, 45, 1, 10), 1);
    // Zero field of view, near and far are taken here as the default that leaves the perspective
    // off.
    ASSERT_EQ(viewCoreSetPerspective(view, 0, 0, 0), 1);
    ASSERT_EQ(viewCoreSetScheme(view, VIEW_SCHEME_PLAIN), 1);
    ASSERT_EQ(viewCoreSetScheme(view, VIEW_SCHEME_MODIFIERS), 1);
    ASSERT_EQ(viewCoreBindDrag(view, VIEW_BUTTON_LEFT, VIEW_MOD_SHIFT, VIEW_DO_PAN), 1);
    ASSERT_EQ(viewCoreBindDrag(view, VIEW_BUTTON_LEFT, VIEW_MOD_SHIFT, VIEW_DO_DEFAULT), 1);
    ASSERT_EQ(viewCoreBindKey(view, 1, 'x', 0, VIEW_DO_NOTHING, 0), 1);
    ASSERT_EQ(viewCoreBindKey(view, 1, 'x', 0, VIEW_DO_DEFAULT, 0), 1);
    ASSERT_EQ(viewCoreSetSmoothing(view, 0), 1);
    ASSERT_EQ(viewCoreSetTransitionMs(view, 0), 1);
    ASSERT_EQ(viewCoreSetZoomToPointer(view, 0), 1);
    ASSERT_EQ(viewCoreSetPivot(view, zero), 1);
    ASSERT_EQ(viewCoreSetCentredBox(view, 0), 1);
}

TEST(DefaultsStream, BitForBitAsAViewWithout13)
{
    // Three seeds of 3000 generated events each; both views are built from the same description,
    // so they start alike.
    for (uint64_t seed : {1u, 7u, 2024u}) {
        ViewCoreDesc desc = {-1.3f, 1.3f, -1.3f, 1.3f, -500, 500, 0};
        ViewCore *plain = viewCoreCreate(&desc), *defaults = viewCoreCreate(&desc);
        setDefaults(defaults);
        const std::vector<Event> events = eventStream(seed, 3000);
        for (size_t i = 0; i < events.size(); i++) {
            // The handled flags are compared first, since a differing flag would explain any later
            // difference in the record.
            const int a = feedCore(plain, events[i]), b = feedCore(defaults, events[i]);
            ASSERT_EQ(a, b) << "seed " << seed << ", event " << i << ": " << describe(events[i]);
            ASSERT_TRUE(sameState(*viewCoreState(plain), *viewCoreState(defaults)))
                << "seed " << seed << ", event " << i << ": " << describe(events[i]);
            float ma[16], mb[16], pa[16], pb[16];
            viewCoreModelview(plain, ma);
            viewCoreModelview(defaults, mb);
            viewCoreProjection(plain, pa);
            viewCoreProjection(defaults, pb);
            // memcmp is stricter than sameValue: a 0 against a -0, or NaNs with different bits,
            // count as a difference here.
            ASSERT_EQ(0, memcmp(ma, mb, sizeof ma)) << "seed " << seed << ", event " << i;
            ASSERT_EQ(0, memcmp(pa, pb, sizeof pa)) << "seed " << seed << ", event " << i;
        }
        viewCoreDestroy(plain);
        viewCoreDestroy(defaults);
    }
}

} // namespace
