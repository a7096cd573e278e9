// Actions (viewCoreRotate, Pan, Zoom, SetPose) mixed into seeded event
// streams on a core view, against a reference model written here from the
// documented rules: each sum or product worked in double and rounded once
// to float, refused (the pose kept) past the float range; the zoom factor
// 1.02 per 5 pixels in single precision.  Compared bit for bit after every
// step, with the handled flag or the action's result.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "core_check.h"
#include "event_stream.h"
#include "pose_check.h"

namespace
{


// Reference for the core view's pose and drag state. Each event or action method returns the
// handled flag or the action's result the core should give, so the test can subtract one from the
// other and expect 0. Refused sums leave the field they would have written.
struct Model {
    // The pose, in makePose's order.
    float rot[3] = {0, 0, 0}, key[3] = {0, 0, 0};
    float panX = 0, panY = 0, scale = 1;
    // Drag bookkeeping.
    int button = 0, mode = VIEW_MODE_NONE, dragging = 0, lastX = 0, lastY = 0;
    // Taken at every button event and used by the Alt drag's motion steps. A resize during a drag
    // therefore leaves the pan per pixel unchanged until the next button event.
    int sampledWidth = 0;
    float sampledM0 = 0;
    // The area.
    int width = 0;              // for the pan: 0 while there is no usable size
    int areaW = 0, areaH = 0;   // the last usable size
    // Divides the pixel steps of the Shift and Ctrl drags; the Alt pan uses raw pixels.
    double density = 1;
    // Neither box nor gain has a default: the test fills both from the case before the first
    // event.
    float box[4];               // left, right, bottom, top
    float gain;

    // samePose compares this with the core's pose bit for bit, so the field order must match
    // makePose's.
    ViewPose pose() const { return makePose(rot[0], rot[1], rot[2], key[0], key[1], key[2], panX, panY, scale); }

    // glOrtho's x scale for the box widened along the longer side.
    float m0() const
    {
        // With no usable size yet, w and h are 1 and nothing widens. Example: box -1.3..1.3 in a
        // 600x300 area widens x to -2.6..2.6, giving m0 = 2/5.2, about 0.385. At 300x300 it gives
        // 2/2.6, about 0.769.
        const double w = areaW > 0 ? areaW : 1, h = areaH > 0 ? areaH : 1;
        double l = box[0], r = box[1];
        if (w > h) l = box[0] * w / h, r = box[1] * w / h;
        return static_cast<float>(2 / (r - l));
    }

    // Ctrl+Alt is tested first, so Shift+Ctrl+Alt is CTRL_ALT and Shift+Alt without Ctrl is SHIFT.
    static int modeOf(int mods)
    {
        const bool s = mods & VIEW_MOD_SHIFT, c = mods & VIEW_MOD_CTRL, a = mods & VIEW_MOD_ALT;
        if (c && a) return VIEW_MODE_CTRL_ALT;
        if (s) return c ? VIEW_MODE_SHIFT_CTRL : VIEW_MODE_SHIFT;
        if (c) return VIEW_MODE_CTRL;
        return a ? VIEW_MODE_ALT : VIEW_MODE_NONE;
    }

    // The negated test also refuses NaN, because NaN <= FLT_MAX is false. The check is on the
    // double before rounding, so a sum just past FLT_MAX is refused even if it would round back to
    // FLT_MAX.
    static bool fits(double v, float *out)
    {
        if (!(std::fabs(v) <= FLT_MAX)) return false;
        *out = static_cast<float>(v);
        return true;
    }

    // Example: an angle of 3e38 plus 1e38 gives 4e38 in double, which is past FLT_MAX, so the
    // angle stays 3e38 and the result is false.
    bool add(float *angle, double degrees)
    {
        float next;
        if (!fits(static_cast<double>(*angle) + degrees, &next)) return false;
        *angle = next;
        return true;
    }

    // Refuses zero, denormal, negative and out-of-range results. Example: FLT_MIN times 0.5 is
    // denormal, so the scale stays FLT_MIN.
    bool scaleTo(double s)
    {
        float next;
        if (!fits(s, &next) || !std::isnormal(next) || next <= 0) return false;
        scale = next;
        return true;
    }

    // Both the step count pixels/5 and the base 1.02f are single precision. Only the power is
    // worked in double, then rounded to float. Example: 10 pixels gives 2 steps, so the factor is
    // 1.02f squared, about 1.0404.
    static double zoomFactor(double pixels)
    {
        const float steps = static_cast<float>(pixels / 5);
        return static_cast<float>(std::pow(static_cast<double>(1.02f), static_cast<double>(steps)));
    }

    // Zero pixels leave the scale alone. scaleTo's refusal is ignored, so a step past the range
    // keeps the scale but the motion still counts as handled.
    void zoomPixels(double pixels)
    {
        if (pixels > 0) scaleTo(scale * zoomFactor(pixels));
        if (pixels < 0) scaleTo(scale / zoomFactor(-pixels));
    }

    // The scene follows the pointer: w pixels span the box's 2 / m0 units.
    bool pan(double dx, double dy, int w, float m)
    {
        if (w <= 0 || m == 0 || !std::isfinite(m)) return false;
        float x, y;
        if (!fits(panX + gain * (2 * dx / w / m), &x) || !fits(panY - gain * (2 * dy / w / m), &y)) return false;
        panX = x, panY = y;
        return true;
    }

    // The samples and the button are updated before the left-button check, so any other button
    // stops motion from dragging. Mode, last position and dragging change only for a left button
    // with a modifier. Any action other than press or release keeps the current dragging value.
    int buttonEvent(int b, int action, int x, int y, int mods)
    {
        sampledWidth = width;
        sampledM0 = m0();
        button = b;
        if (b != VIEW_BUTTON_LEFT) return 0;
        mode = modeOf(mods);
        if (mode == VIEW_MODE_NONE) return 0;
        lastX = x, lastY = y;
        dragging = action == VIEW_PRESS ? 1 : action == VIEW_RELEASE ? 0 : dragging;
        return 1;
    }

    // Shift turns the drag angle y by x movement and the drag angle x by y movement. Shift+Ctrl
    // uses the drag angle z for x movement. A refused pan still moves lastX and lastY, so the
    // refused pixels are lost rather than carried into the next step.
    int motion(int x, int y)
    {
        if (button != VIEW_BUTTON_LEFT || !dragging) return 0;
        const double dx = double(x) - lastX, dy = double(y) - lastY;
        switch (mode) {
        case VIEW_MODE_SHIFT: add(&rot[1], dx / density), add(&rot[0], dy / density); break;
        case VIEW_MODE_SHIFT_CTRL: add(&rot[2], dx / density), add(&rot[0], dy / density); break;
        // Only lastY moves, so horizontal travel during a Ctrl drag keeps piling up in dx.
        case VIEW_MODE_CTRL:
            zoomPixels(dy / density);
            lastY = y;
            return 1;
        case VIEW_MODE_ALT: pan(dx, dy, sampledWidth, sampledM0); break;
        case VIEW_MODE_CTRL_ALT: break;
        // Any other mode, NONE included once set by a key or character, is handled without
        // touching the last position.
        default: return 1;
        }
        lastX = x, lastY = y;
        return 1;
    }

    // The mode is set from mods even when the character is not taken. The ch < 128 guard keeps
    // strchr to ASCII; ch > 0 stops strchr from matching the terminator. Example: 'X' is index 1,
    // which gives key[0] minus 2; 'z' is index 4, which gives key[2] plus 2.
    int character(int ch, int mods)
    {
        mode = modeOf(mods);
        if (ch == VIEW_CHAR_ENTER && mode == VIEW_MODE_SHIFT) return 1;
        const char *letters = "xXyYzZ";
        const char *at = ch > 0 && ch < 128 ? std::strchr(letters, ch) : nullptr;
        if (!at) return 0;
        const int i = static_cast<int>(at - letters);
        add(&key[i / 2], i % 2 ? -2.0 : 2.0);
        return 1;
    }

    // With Ctrl, a key in the range picks a preset: down sets key x to 180, right sets key y to
    // 180 and page up sets key z to 180. All other key angles are set to 0 and the drag angles are
    // cleared. With no modifier the step is 1 degree; with Alt it is 10. Other modes are taken
    // with no change.
    int keyEvent(int k, int mods)
    {
        mode = modeOf(mods);
        if (k < VIEW_KEY_LEFT || k > VIEW_KEY_PAGE_DOWN) return 0;
        if (mode == VIEW_MODE_CTRL) {
            key[0] = k == VIEW_KEY_DOWN ? 180.0f : 0.0f;
            key[1] = k == VIEW_KEY_RIGHT ? 180.0f : 0.0f;
            key[2] = k == VIEW_KEY_PAGE_UP ? 180.0f : 0.0f;
            rot[0] = rot[1] = rot[2] = 0;
            return 1;
        }
        const double step = mode == VIEW_MODE_NONE ? 1 : mode == VIEW_MODE_ALT ? 10 : 0;
        if (step == 0) return 1;
        switch (k) {
        case VIEW_KEY_LEFT: add(&key[1], -step); break;
        case VIEW_KEY_RIGHT: add(&key[1], step); break;
        case VIEW_KEY_UP: add(&key[0], -step); break;
        case VIEW_KEY_DOWN: add(&key[0], step); break;
        case VIEW_KEY_PAGE_UP: add(&key[2], -step); break;
        // Any code in the range not listed above moves key z by +step, as page down does.
        default: add(&key[2], step); break;
        }
        return 1;
    }

    // A non-positive size clears only width, so pan refuses while m0 keeps the last usable area.
    void resize(int w, int h)
    {
        if (w <= 0 || h <= 0) {
            width = 0;
            return;
        }
        areaW = width = w;
        areaH = h;
    }

    // Axes 0 to 2 are the key angles and 3 to 5 the drag angles.
    int rotate(int axis, float degrees)
    {
        if (axis < 0 || axis > 5 || !std::isfinite(degrees)) return 0;
        return add(axis < 3 ? &key[axis] : &rot[axis - 3], degrees);
    }
    // Uses the current width and m0, unlike the Alt drag's sampled values.
    int panAction(float dx, float dy)
    {
        if (!std::isfinite(dx) || !std::isfinite(dy)) return 0;
        return pan(dx, dy, width, m0());
    }
    // !(f > 0) refuses NaN, 0, -0 and negatives in one test. Example: scale 1e38 times 10 is
    // refused by scaleTo.
    int zoom(float f)
    {
        if (!(f > 0) || !std::isfinite(f)) return 0;
        return scaleTo(static_cast<double>(scale) * f);
    }
    // The first eight fields must be finite, and the scale must also be normal and positive. Any
    // failure keeps the whole pose.
    int setPose(const ViewPose &p)
    {
        for (int i = 0; i < 8; i++)
            if (!std::isfinite(*poseField(p, i))) return 0;
        if (!std::isnormal(p.scale) || p.scale <= 0) return 0;
        rot[0] = p.rotX, rot[1] = p.rotY, rot[2] = p.rotZ;
        key[0] = p.keyRotX, key[1] = p.keyRotY, key[2] = p.keyRotZ;
        panX = p.panX, panY = p.panY, scale = p.scale;
        return 1;
    }
};

// Edge values (NaN, infinities, the float limits, denormals) mixed with ordinary ones, for pick to
// draw from.
const float DEGREES[] = {NAN_F, INF, -INF, FLT_MAX, -FLT_MAX, 1e38f, 0.5f, -0.5f, 15, -90, 360, 1e-7f};
const float PIXELS[] = {NAN_F, INF, 1e38f, -1e38f, 3e37f, 0.25f, -1, 7, 60, -300, 1e6f};
const float FACTORS[] = {0, -0.0f, -1, NAN_F, INF, 1e30f, 1e-30f, 1e-45f, 0.5f, 1.1f, 2, 0.9f, 1.02f};
const float POSE_VALUES[] = {0, -0.0f, 1, -45, 1e30f, -3e38f, FLT_MIN, 1e-40f, NAN_F, INF, 0.75f, 2};

// result is the view's answer minus the model's, so 0 when they agree.
struct Step {
    int result;
    std::string what;
};

// One action, chosen and made on both the model and the view.
Step act(Random &r, Model &m, ViewCore *view)
{
    switch (below(r, 4)) {
    case 0: {
        // The bounds -1 and 6 lie outside the six axes, so refused axes come up too.
        const int axis = between(r, -1, 6);
        const float d = below(r, 2) ? pick(r, DEGREES) : static_cast<float>(between(r, -720, 720)) / 8;
        const int want = m.rotate(axis, d);
        return {viewCoreRotate(view, axis, d) - want, "rotate " + std::to_string(axis) + " by " + std::to_string(d)};
    }
    case 1: {
        const float dx = below(r, 3) ? float(between(r, -400, 400)) : pick(r, PIXELS);
        const float dy = below(r, 3) ? float(between(r, -400, 400)) : pick(r, PIXELS);
        const int want = m.panAction(dx, dy);
        return {viewCorePan(view, dx, dy) - want, "pan " + std::to_string(dx) + ", " + std::to_string(dy)};
    }
    case 2: {
        const float f = pick(r, FACTORS);
        const int want = m.zoom(f);
        return {viewCoreZoom(view, f) - want, "zoom " + std::to_string(f)};
    }
    default: {
        ViewPose p;
        for (int i = 0; i < 9; i++)
            *poseField(p, i) = below(r, 8) ? float(between(r, -3600, 3600)) / 10 : pick(r, POSE_VALUES);
        p.scale = below(r, 6) ? float(between(r, 1, 400)) / 100 : p.scale;
        const int want = m.setPose(p);
        return {viewCoreSetPose(view, &p) - want, "set pose"};
    }
    }
}

// volume is left, right, bottom, top; gain is the pan factor; density is passed with every resize.
struct MixCase {
    const char *name;
    uint64_t seed;
    float volume[4];
    float gain, density;
};

// Names each instance after its case in test output.
void PrintTo(const MixCase &c, std::ostream *os) { *os << c.name; }

class ActionStreams : public ::testing::TestWithParam<MixCase>
{
};

TEST_P(ActionStreams, CoreMatchesTheReferenceModelStepByStep)
{
    const MixCase &c = GetParam();
    ViewCore *view = viewCoreCreate(nullptr);
    ASSERT_NE(view, nullptr);
    // The depth range -10..10 plays no part in the model: m0 uses only x.
    viewCoreSetVolume(view, c.volume[0], c.volume[1], c.volume[2], c.volume[3], -10, 10);
    viewCoreSetPanFactor(view, c.gain);
    Model m;
    std::memcpy(m.box, c.volume, sizeof m.box);
    m.gain = c.gain;
    m.density = c.density;
    // A generator of its own, seeded apart from the event stream, chooses when and what to act.
    Random r{c.seed * 7919};
    const std::vector<Event> events = eventStream(c.seed, 1500);
    for (size_t i = 0; i < events.size(); i++) {
        const Event &e = events[i];
        int differs = 0;
        std::string what;
        // This draw happens at every step, so the action choices stay in step with the seed.
        if (below(r, 3) == 0) {
            const Step s = act(r, m, view);
            differs = s.result, what = s.what;
        } else {
            what = describe(e);
            int want = 0;
            switch (e.kind) {
            case EventKind::Button: want = m.buttonEvent(e.button, e.action, e.x, e.y, e.mods); break;
            case EventKind::Motion: want = m.motion(e.x, e.y); break;
            case EventKind::Char: want = m.character(e.code, e.mods); break;
            case EventKind::Key: want = m.keyEvent(e.code, e.mods); break;
            // A resize has no handled flag, so differs stays 0 for it.
            case EventKind::Resize: m.resize(e.x, e.y); break;
            }
            if (e.kind == EventKind::Resize)
                viewCoreResizeDensity(view, e.x, e.y, c.density);
            else
                differs = feedCore(view, e) - want;
        }
        SCOPED_TRACE(::testing::Message() << "step " << i << ": " << what);
        EXPECT_EQ(differs, 0) << "handled flag or action result";
        EXPECT_TRUE(samePose(m.pose(), poseOf(view)));
        const ViewState *s = viewCoreState(view);
        EXPECT_EQ(s->dragging, m.dragging);
        EXPECT_EQ(s->mode, m.mode);
        EXPECT_EQ(s->lastX, m.lastX);
        EXPECT_EQ(s->lastY, m.lastY);
        // Later steps would only repeat the first mismatch's effects.
        if (HasFailure()) break; // the first difference is the one to read
    }
    viewCoreDestroy(view);
}

INSTANTIATE_TEST_SUITE_P(CoreActionStream, ActionStreams,
                         ::testing::Values(MixCase{"Viewer1", 1, {-1.3f, 1.3f, -1.3f, 1.3f}, 1, 1},
                                           MixCase{"Viewer2", 2, {-1.3f, 1.3f, -1.3f, 1.3f}, 1, 1},
                                           MixCase{"OffCentre3", 3, {0, 4, -1, 3}, 0.5f, 1},
                                           MixCase{"Density2", 4, {-1.3f, 1.3f, -1.3f, 1.3f}, 1, 2},
                                           MixCase{"Density1_5", 5, {-2, 2, -1, 1}, 2, 1.5f},
                                           MixCase{"HugeBox6", 6, {-1e37f, 1e37f, -1e37f, 1e37f}, 1, 1}),
                         CaseName());

} // namespace
