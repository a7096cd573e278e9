// A far pivot never takes the model-view past the float range: a pivot,
// turn or zoom that would is refused, as 1.2 refuses a step past the range.
#include "camera_geometry.h"

namespace
{

bool finite(const ViewCore *view)
{
    float m[16];
    viewCoreModelview(view, m);
    for (float v : m)
        if (!std::isfinite(v)) return false;
    return true;
}

TEST(PivotBounds, TheModelviewStaysFinite)
{
    ViewCore *view = viewCoreCreate(nullptr);
    viewCoreResize(view, 640, 480);
    const float far[3] = {3e38f, 3e38f, 3e38f}, wide[3] = {1e20f, 0, 0};
    viewCoreSetPivot(view, far);
    viewCoreRotate(view, VIEW_AXIS_DRAG_Y, 90); // p - A p = (0, 0, 6e38)
    EXPECT_TRUE(finite(view));
    viewCoreRotate(view, VIEW_AXIS_DRAG_Y, -90);
    viewCoreSetPivot(view, wide);
    viewCoreZoom(view, 1e30f); // |A p| = 1e50
    EXPECT_TRUE(finite(view));
    viewCoreDestroy(view);
}

} // namespace
