// The core's cost per event, per action (turn, pan, zoom, wheel, touch,
// pose put back, pose text written and read), per 1.3 operation (an orbit
// drag event, a zoom toward the pointer, a tick while moving, a fit, a ray
// and a projection) and per matrix request,
// beside what the GLUT kit's frame costs in GL: glPushMatrix, viewApplyMouseTransform,
// viewApplyKeyRotations, glPopMatrix.  Built twice: core_bench_mesa runs the
// kit's GL calls in a real Mesa context (a freeglut window, on Xvfb under
// bench/run.sh) and also times the core's model-view handed to GL with
// glMultMatrixf; core_bench runs them against the GL/GLUT double, recording
// off.  The core's own figures are measured in both, so every ratio can be
// taken within one process.
#include <GL/gl.h>
#ifdef CORE_BENCH_MESA
#include <GL/freeglut.h>
#else
#include "gldouble.h"
#endif

#include <benchmark/benchmark.h>

#include <view.h>
#include <viewkit/core.h>

namespace
{

// A view part-way through a session: turned by drags and keys, panned and
// zoomed, so no rotation is the trivial one.
void midSession(ViewState *s)
{
    s->rotX = 30.0f;
    s->rotY = -20.0f;
    s->rotZ = 10.0f;
    s->panX = 0.2f;
    s->panY = -0.1f;
    s->scale = 1.5f;
    s->keyRotX = 12.0f;
    s->keyRotY = 24.0f;
    s->keyRotZ = 36.0f;
}

ViewCore *sizedView(void)
{
    ViewCoreDesc desc = {};
    desc.left = desc.bottom = -1.3f;
    desc.right = desc.top = 1.3f;
    desc.zNear = -500.0f;
    desc.zFar = 500.0f;
    ViewCore *view = viewCoreCreate(&desc);
    viewCoreResize(view, 640, 480);
    midSession(viewCoreState(view));
    return view;
}

// Events alternate between two values so the state stays where it started
// however many iterations run.

void coreButton(benchmark::State &state)
{
    ViewCore *view = sizedView();
    int action = VIEW_PRESS;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreButton(view, VIEW_BUTTON_LEFT, action, 100, 100, VIEW_MOD_SHIFT));
        action ^= 1;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreButton);

// A left drag armed with mods, the pointer going back and forth by 5 pixels
// each way (one zoom step).
void coreMotion(benchmark::State &state, int mods)
{
    ViewCore *view = sizedView();
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 100, 100, mods);
    int step = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreMotion(view, 100 + step, 100 + step));
        step = -step;
    }
    viewCoreDestroy(view);
}
BENCHMARK_CAPTURE(coreMotion, rotate_shift, VIEW_MOD_SHIFT);
BENCHMARK_CAPTURE(coreMotion, roll_shift_ctrl, VIEW_MOD_SHIFT | VIEW_MOD_CTRL);
BENCHMARK_CAPTURE(coreMotion, zoom_ctrl, VIEW_MOD_CTRL);
BENCHMARK_CAPTURE(coreMotion, pan_alt, VIEW_MOD_ALT);
BENCHMARK_CAPTURE(coreMotion, track_ctrl_alt, VIEW_MOD_CTRL | VIEW_MOD_ALT);

void coreChar(benchmark::State &state)
{
    ViewCore *view = sizedView();
    unsigned int ch = 'x';
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreChar(view, ch, 0));
        ch = ch == 'x' ? 'X' : 'x';
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreChar);

void coreKey(benchmark::State &state)
{
    ViewCore *view = sizedView();
    int key = VIEW_KEY_LEFT;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreKey(view, key, 0));
        key = key == VIEW_KEY_LEFT ? VIEW_KEY_RIGHT : VIEW_KEY_LEFT;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreKey);

void coreResize(benchmark::State &state)
{
    ViewCore *view = sizedView();
    bool wide = false;
    for (auto _ : state) {
        viewCoreResize(view, wide ? 640 : 480, wide ? 480 : 640);
        benchmark::ClobberMemory();
        wide = !wide;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreResize);

// The actions, each alternating two values so the pose stays put.
void coreRotate(benchmark::State &state)
{
    ViewCore *view = sizedView();
    float degrees = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreRotate(view, VIEW_AXIS_DRAG_Y, degrees));
        degrees = -degrees;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreRotate);

void corePan(benchmark::State &state)
{
    ViewCore *view = sizedView();
    float dx = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCorePan(view, dx, dx));
        dx = -dx;
    }
    viewCoreDestroy(view);
}
BENCHMARK(corePan);

void coreZoom(benchmark::State &state)
{
    ViewCore *view = sizedView();
    float factor = 2; // and 0.5: exact in binary, so the scale comes back bit for bit
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreZoom(view, factor));
        factor = 1 / factor;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreZoom);

void coreWheel(benchmark::State &state)
{
    ViewCore *view = sizedView();
    viewCoreSetWheelZoom(view, 1.1f);
    float notches = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreWheel(view, notches, 100, 100));
        notches = -notches;
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreWheel);

// A touch move: one finger turning, or one of two pinching and panning.
void coreTouchMove(benchmark::State &state, int fingers)
{
    ViewCore *view = sizedView();
    viewCoreSetTouch(view, 1);
    viewCoreTouch(view, 1, VIEW_TOUCH_DOWN, 100, 100, 0);
    if (fingers == 2) viewCoreTouch(view, 2, VIEW_TOUCH_DOWN, 300, 100, 0);
    viewCoreTouch(view, 1, VIEW_TOUCH_MOVE, 130, 100, 10); // past the slop
    float x = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreTouch(view, 1, VIEW_TOUCH_MOVE, x, 100, 20));
        x = x == 100 ? 105 : 100;
    }
    viewCoreDestroy(view);
}
BENCHMARK_CAPTURE(coreTouchMove, one_finger_turn, 1);
BENCHMARK_CAPTURE(coreTouchMove, two_finger_pinch_pan, 2);

void coreSetPose(benchmark::State &state)
{
    ViewCore *view = sizedView();
    ViewPose pose;
    viewCoreGetPose(view, &pose);
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreSetPose(view, &pose));
        benchmark::DoNotOptimize(viewCoreGetPose(view, &pose));
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreSetPose);

// The mid-session pose as text and back.
void corePoseFormat(benchmark::State &state)
{
    ViewCore *view = sizedView();
    ViewPose pose;
    viewCoreGetPose(view, &pose);
    char text[VIEW_POSE_TEXT_SIZE];
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewPoseFormat(&pose, text, sizeof text));
        benchmark::ClobberMemory();
    }
    state.SetLabel(text);
    viewCoreDestroy(view);
}
BENCHMARK(corePoseFormat);

void corePoseParse(benchmark::State &state)
{
    ViewCore *view = sizedView();
    ViewPose pose;
    viewCoreGetPose(view, &pose);
    char text[VIEW_POSE_TEXT_SIZE];
    viewPoseFormat(&pose, text, sizeof text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewPoseParse(text, &pose));
        benchmark::ClobberMemory();
    }
    viewCoreDestroy(view);
}
BENCHMARK(corePoseParse);

// One matrix request: the model-view or the projection.
void coreMatrix(benchmark::State &state, void (*request)(const ViewCore *, float *))
{
    ViewCore *view = sizedView();
    float m[16];
    for (auto _ : state) {
        request(view, m);
        benchmark::DoNotOptimize(m);
    }
    viewCoreDestroy(view);
}
BENCHMARK_CAPTURE(coreMatrix, modelview, viewCoreModelview);
BENCHMARK_CAPTURE(coreMatrix, projection, viewCoreProjection);

// Since 1.3, beside today's drag event (coreMotion/rotate_shift above): an
// orbit camera in a perspective, placed at a point that is not the origin.
ViewCore *orbitView(void)
{
    ViewCore *view = sizedView();
    viewCoreSetControl(view, VIEW_CONTROL_ORBIT);
    viewCoreSetPerspective(view, 45, 0.1f, 100);
    const float eye[3] = {4, 4, 6}, target[3] = {4, 1, -3};
    viewCoreLookAt(view, eye, target, nullptr);
    return view;
}

// One orbit drag event: a turn (Shift) or a pan (Alt), back and forth.
void orbitMotion(benchmark::State &state, int mods)
{
    ViewCore *view = orbitView();
    viewCoreButton(view, VIEW_BUTTON_LEFT, VIEW_PRESS, 100, 100, mods);
    int step = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreMotion(view, 100 + step, 100 + step));
        step = -step;
    }
    viewCoreDestroy(view);
}
BENCHMARK_CAPTURE(orbitMotion, turn_shift, VIEW_MOD_SHIFT);
BENCHMARK_CAPTURE(orbitMotion, pan_alt, VIEW_MOD_ALT);

// A wheel notch toward the pointer, in and out, in either control.
void zoomToPointer(benchmark::State &state, int control)
{
    ViewCore *view = control == VIEW_CONTROL_ORBIT ? orbitView() : sizedView();
    viewCoreSetZoomToPointer(view, 1);
    viewCoreSetWheelZoom(view, 2);
    float notches = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreWheel(view, notches, 150, 120));
        notches = -notches;
    }
    viewCoreDestroy(view);
}
BENCHMARK_CAPTURE(zoomToPointer, orbit_perspective, VIEW_CONTROL_ORBIT);
BENCHMARK_CAPTURE(zoomToPointer, model_box, VIEW_CONTROL_MODEL);

// A tick while the smoothed camera chases a goal; the goal moves every
// tick, so the motion never settles however many iterations run.
void tickWhileMoving(benchmark::State &state)
{
    ViewCore *view = orbitView();
    viewCoreSetSmoothing(view, 1e6f);
    float degrees = 90;
    double now = 0;
    for (auto _ : state) {
        viewCoreRotate(view, VIEW_AXIS_DRAG_Y, degrees);
        benchmark::DoNotOptimize(viewCoreTick(view, now));
        degrees = -degrees;
        now += 1000.0 / 60;
    }
    state.SetLabel(viewCoreMoving(view) ? "moving" : "at rest");
    viewCoreDestroy(view);
}
BENCHMARK(tickWhileMoving);

void fitSphere(benchmark::State &state)
{
    ViewCore *view = orbitView();
    const float centre[3] = {1, 2, 3};
    float radius = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreFitSphere(view, centre, radius));
        radius = radius == 2 ? 3 : 2;
    }
    viewCoreDestroy(view);
}
BENCHMARK(fitSphere);

void ray(benchmark::State &state)
{
    ViewCore *view = orbitView();
    float origin[3], dir[3];
    float x = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreRay(view, x, 200, origin, dir));
        benchmark::ClobberMemory();
        x = x == 100 ? 400 : 100;
    }
    viewCoreDestroy(view);
}
BENCHMARK(ray);

void project(benchmark::State &state)
{
    ViewCore *view = orbitView();
    const float points[2][3] = {{4, 1, -3}, {5, 0, -2}};
    float xy[2];
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewCoreProject(view, points[i], xy));
        benchmark::ClobberMemory();
        i ^= 1;
    }
    viewCoreDestroy(view);
}
BENCHMARK(project);

// The GLUT kit's part of a frame, on the kit's own view.
void glutKitFrame(benchmark::State &state)
{
    midSession(viewState());
    glMatrixMode(GL_MODELVIEW);
    for (auto _ : state) {
        glPushMatrix();
        viewApplyMouseTransform();
        viewApplyKeyRotations();
        glPopMatrix();
    }
}
BENCHMARK(glutKitFrame);

#ifdef CORE_BENCH_MESA
// The same frame from the core: its model-view multiplied on in one call.
void coreFrameToGL(benchmark::State &state)
{
    ViewCore *view = sizedView();
    float m[16];
    glMatrixMode(GL_MODELVIEW);
    for (auto _ : state) {
        glPushMatrix();
        viewCoreModelview(view, m);
        glMultMatrixf(m);
        glPopMatrix();
    }
    viewCoreDestroy(view);
}
BENCHMARK(coreFrameToGL);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef CORE_BENCH_MESA
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(300, 300);
    glutCreateWindow("core_bench"); // its context is current from here on
    benchmark::AddCustomContext("gl_renderer", reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
#else
    gldReset();
    gldSetRecording(false);
    benchmark::AddCustomContext("gl_renderer", "GL/GLUT test double, recording off");
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
