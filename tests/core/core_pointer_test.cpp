// What stays under the pointer: a pan keeps the point of the target's plane
// (the box centre's plane in the model control) under the pointer, and a
// zoom toward the pointer (wheel, pinch, Ctrl drag) keeps the point under
// the pointer there while the rest of that plane grows about it by the
// zoom's factor.  Both controls, both projections, densities 1 and 2, with
// and without a viewport; the points found and shown with the view's own
// matrices, and shown again with viewCoreProject.
#include "camera_geometry.h"

#include <string>
#include <vector>

namespace
{

const Vec3 TARGET{4, 1, -3};

struct Setting {
    int control;
    bool perspective;
    Area area;
    float density;
};

ViewCore *made(const Setting &s)
{
    ViewCore *view = viewCoreCreate(nullptr);
    sizeView(view, s.area, s.density);
    viewCoreSetControl(view, s.control);
    if (s.perspective) viewCoreSetPerspective(view, 50, 0.1f, 100);
    if (s.control == VIEW_CONTROL_ORBIT) {
        const float eye[3] = {6, 4, 5}, target[3] = {4, 1, -3};
        viewCoreLookAt(view, eye, target, nullptr);
    } else if (!s.perspective) {
        // Turned, so the plane is slanted; in a perspective the model stays
        // square on, so its z = 0 plane is the box centre's.
        viewCoreRotate(view, VIEW_AXIS_DRAG_X, 25);
        viewCoreRotate(view, VIEW_AXIS_DRAG_Y, -40);
    }
    return view;
}

// The plane the pointer holds: through the target, or through the scene's
// origin, at right angles to the line of sight.
Vec3 planePoint(const ViewCore *view, const Setting &s)
{
    return s.control == VIEW_CONTROL_ORBIT ? cameraOf(view).target : Vec3{0, 0, 0};
}

std::string setupName(const Setting &s)
{
    return std::string(s.control == VIEW_CONTROL_ORBIT ? "orbit" : "model") +
           (s.perspective ? "_perspective" : "_box") + (s.density == 2 ? "_density2" : "") +
           (s.area.vw ? "_viewport" : "");
}

// Pointer positions inside each area (the viewport is the right half's
// lower part: x 400 .. 800, y 250 .. 600 from the top).
const Area WHOLE{800, 600};
const Area PART{800, 600, 400, 0, 400, 350};
double startX(const Area &a) { return a.left() + a.w() * 0.3; }
double startY(const Area &a) { return a.top() + a.h() * 0.35; }

std::vector<Setting> setups()
{
    std::vector<Setting> out;
    for (int control : {VIEW_CONTROL_MODEL, VIEW_CONTROL_ORBIT})
        for (bool perspective : {false, true}) {
            out.push_back({control, perspective, WHOLE, 1});
            out.push_back({control, perspective, PART, 2});
        }
    return out;
}

// ---- pan ----

enum PanKind { ALT_DRAG, PLAIN_RIGHT_DRAG, PLAIN_SHIFT_DRAG, PAN_ACTION };
const char *const PAN_NAMES[] = {"alt_drag", "plain_right_drag", "plain_shift_drag", "pan_action"};

struct PanCase {
    Setting setup;
    PanKind kind;
    std::string name;
};

class PanUnderPointer : public ::testing::TestWithParam<PanCase>
{
};

void panBy(ViewCore *view, PanKind kind, int x0, int y0, int x1, int y1)
{
    switch (kind) {
    case ALT_DRAG:
        viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, x0, y0, VIEW_MOD_ALT);
        viewCoreMotion(view, (x0 + x1) / 2, y0);
        viewCoreMotion(view, x1, y1);
        viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_RELEASE, x1, y1, VIEW_MOD_ALT);
        break;
    case PLAIN_RIGHT_DRAG:
    case PLAIN_SHIFT_DRAG: {
        const int button = kind == PLAIN_RIGHT_DRAG ? VIEW_BUTTON_RIGHT : VIEW_BUTTON_LEFT;
        const int mods = kind == PLAIN_RIGHT_DRAG ? 0 : VIEW_MOD_SHIFT;
        viewCoreSetScheme(view, VIEW_SCHEME_PLAIN);
        viewCoreButton(view, button, VIEW_PRESS, x0, y0, mods);
        viewCoreMotion(view, x1, y1);
        viewCoreButton(view, button, VIEW_RELEASE, x1, y1, mods);
        break;
    }
    case PAN_ACTION: viewCorePan(view, static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)); break;
    }
}

TEST_P(PanUnderPointer, ThePointStaysUnderThePointer)
{
    const PanCase &c = GetParam();
    ViewCore *view = made(c.setup);
    const Area &a = c.setup.area;
    const int x0 = static_cast<int>(startX(a)), y0 = static_cast<int>(startY(a));
    const int x1 = x0 + 130, y1 = y0 + 95;
    const Vec3 held = pointUnder(view, a, x0, y0, planePoint(view, c.setup), lineOfSight(view));
    panBy(view, c.kind, x0, y0, x1, y1);
    EXPECT_TRUE(nearPixel(x1, y1, pixelOf(view, a, held), 0.5));
    EXPECT_TRUE(nearPixel(x1, y1, coreProject(view, held), 0.5));
    viewCoreDestroy(view);
}

std::vector<PanCase> panCases()
{
    std::vector<PanCase> out;
    for (const Setting &s : setups())
        for (PanKind kind : {ALT_DRAG, PLAIN_RIGHT_DRAG, PLAIN_SHIFT_DRAG, PAN_ACTION})
            out.push_back({s, kind, setupName(s) + "_" + PAN_NAMES[kind]});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Core, PanUnderPointer, ::testing::ValuesIn(panCases()), CaseName());

// ---- zoom toward the pointer ----

enum ZoomKind { WHEEL, PINCH, CTRL_DRAG, PLAIN_MIDDLE_DRAG };
const char *const ZOOM_NAMES[] = {"wheel", "pinch", "ctrl_drag", "plain_middle_drag"};

struct ZoomCase {
    Setting setup;
    ZoomKind kind;
    std::string name;
};

class ZoomTowardPointer : public ::testing::TestWithParam<ZoomCase>
{
};

// Zooms about (x, y) and returns the factor the plane grows by: the wheel's
// 1.25 per notch for two notches; 1.02 per 5 logical pixels of Ctrl drag
// or of spread.
double zoomAt(ViewCore *view, ZoomKind kind, int x, int y, float density)
{
    switch (kind) {
    case WHEEL:
        viewCoreSetWheelZoom(view, 1.25f);
        viewCoreWheel(view, 2, x, y);
        return 1.25 * 1.25;
    case PINCH:
        viewCoreSetTouch(view, 1);
        viewCoreTouch(view, 1, VIEW_TOUCH_DOWN, x - 50.0f, static_cast<float>(y), 0);
        viewCoreTouch(view, 2, VIEW_TOUCH_DOWN, x + 50.0f, static_cast<float>(y), 0);
        viewCoreTouch(view, 1, VIEW_TOUCH_MOVE, x - 80.0f, static_cast<float>(y), 20);
        viewCoreTouch(view, 2, VIEW_TOUCH_MOVE, x + 80.0f, static_cast<float>(y), 20);
        return std::pow(1.02f, static_cast<float>(60 / density / 5)); // spread 100 -> 160
    case CTRL_DRAG:
    case PLAIN_MIDDLE_DRAG: {
        const int button = kind == CTRL_DRAG ? VIEW_BUTTON_LEFT : VIEW_BUTTON_MIDDLE;
        const int mods = kind == CTRL_DRAG ? VIEW_MOD_CTRL : 0;
        if (kind == PLAIN_MIDDLE_DRAG) viewCoreSetScheme(view, VIEW_SCHEME_PLAIN);
        // About where it began, wherever the pointer goes.
        viewCoreButton(view, button, VIEW_PRESS, x, y, mods);
        viewCoreMotion(view, x + 17, y + 20);
        viewCoreMotion(view, x - 9, y + 40);
        viewCoreButton(view, button, VIEW_RELEASE, x - 9, y + 40, mods);
        return std::pow(1.02f, static_cast<float>(40 / density / 5));
    }
    }
    return 0;
}

TEST_P(ZoomTowardPointer, ThePointStaysAndThePlaneGrowsAboutIt)
{
    const ZoomCase &c = GetParam();
    ViewCore *view = made(c.setup);
    const Area &a = c.setup.area;
    ASSERT_EQ(viewCoreSetZoomToPointer(view, 1), 1);
    EXPECT_EQ(viewCoreZoomToPointer(view), 1);
    const int x = static_cast<int>(startX(a)), y = static_cast<int>(startY(a));
    const Vec3 point = planePoint(view, c.setup), normal = lineOfSight(view);
    const Vec3 held = pointUnder(view, a, x, y, point, normal);
    const Vec3 beside = pointUnder(view, a, x + 60, y - 25, point, normal);
    const double k = zoomAt(view, c.kind, x, y, c.setup.density);
    EXPECT_TRUE(nearPixel(x, y, pixelOf(view, a, held), 0.5));
    EXPECT_TRUE(nearPixel(x, y, coreProject(view, held), 0.5));
    EXPECT_TRUE(nearPixel(x + 60 * k, y - 25 * k, pixelOf(view, a, beside), 0.5)) << "factor " << k;
    viewCoreDestroy(view);
}

std::vector<ZoomCase> zoomCases()
{
    std::vector<ZoomCase> out;
    for (const Setting &s : setups())
        for (ZoomKind kind : {WHEEL, PINCH, CTRL_DRAG, PLAIN_MIDDLE_DRAG})
            out.push_back({s, kind, setupName(s) + "_" + ZOOM_NAMES[kind]});
    return out;
}
INSTANTIATE_TEST_SUITE_P(Core, ZoomTowardPointer, ::testing::ValuesIn(zoomCases()), CaseName());

// Off (as at creation), the orbit zooms about the target: it stays in the
// middle however far from it the pointer is.
TEST(ZoomAboutTarget, TheTargetStaysInTheMiddle)
{
    const Setting s{VIEW_CONTROL_ORBIT, true, WHOLE, 1};
    ViewCore *view = made(s);
    EXPECT_EQ(viewCoreZoomToPointer(view), 0);
    zoomAt(view, WHEEL, 50, 40, 1);
    EXPECT_TRUE(nearPixel(400, 300, pixelOf(view, WHOLE, TARGET), 1e-3));
    EXPECT_TRUE(nearVec(TARGET, cameraOf(view).target, 1e-6));
    viewCoreDestroy(view);
}

} // namespace
