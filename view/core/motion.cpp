// Smooth motion: the goal is what input and actions set; the shown model or
// camera chases it (smoothing) or eases to it (transitions), one tick at a
// time, and snaps to it exactly once what is left is negligible.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core_view.h"

static const double FRAME_MS = 1000.0 / 60.0; // the first tick after rest
static const double MAX_TICK_MS = 100.0;       // a stalled program does not jump
static const double NEGLIGIBLE_DEGREES = 1e-4;
static const double NEGLIGIBLE_PART = 1e-6; // of the box, the distance or a ratio of 1

static bool live(const ViewCore *view) { return view->halfLifeMs > 0.0f || view->transition.active; }

ViewPose coreShownPose(const ViewCore *view) { return live(view) ? view->shownPose : corePose(view); }

ViewOrbit coreShownOrbit(const ViewCore *view) { return live(view) ? view->shownOrbit : view->orbit; }

void coreBeginTransition(ViewCore *view)
{
    if (!(view->transitionMs > 0.0f)) return;
    Transition *t = &view->transition;
    const ViewPose pose = coreShownPose(view);
    const ViewOrbit orbit = coreShownOrbit(view);
    t->fromPose = pose;
    t->fromOrbit = orbit;
    view->shownPose = pose;
    view->shownOrbit = orbit;
    t->active = 1;
    t->elapsedMs = 0.0;
}

void coreTravelled(ViewCore *view)
{
    if (view->transition.active && !viewCoreMoving(view)) view->transition.active = 0;
}

int viewCoreMoving(const ViewCore *view)
{
    if (!view || !live(view)) return 0; // a transition to where the view is moves nothing
    const ViewPose goal = corePose(view);
    return memcmp(&goal, &view->shownPose, sizeof goal) != 0 ||
           memcmp(&view->orbit, &view->shownOrbit, sizeof view->orbit) != 0;
}

// The float next to from on the way to to: a chase whose step rounds away
// to nothing still moves, so it always ends.
static float nextFloat(float from, float to)
{
    if (from == 0.0f) return to;
    uint32_t bits;
    memcpy(&bits, &from, sizeof bits);
    const bool away = (to > from) == (from > 0.0f); // away from zero
    bits = away ? bits + 1 : bits - 1;
    memcpy(&from, &bits, sizeof from);
    return from;
}

// One value toward its goal: keep is the part of the difference left.
// Negligible or not finite: the goal itself.
static float toward(float shown, float goal, double keep, double negligible)
{
    if (shown == goal) return goal;
    const double next = goal + (static_cast<double>(shown) - goal) * keep;
    if (!std::isfinite(next) || std::fabs(next - goal) < negligible) return goal;
    const float f = static_cast<float>(next);
    return f == shown ? nextFloat(shown, goal) : f;
}

// The same for a scale or a distance, in ratio.
static float towardRatio(float shown, float goal, double keep)
{
    if (shown == goal) return goal;
    const double next = goal * std::pow(static_cast<double>(shown) / goal, keep);
    if (!std::isfinite(next) || !(next > 0.0) || std::fabs(next / goal - 1.0) < NEGLIGIBLE_PART) return goal;
    const float f = static_cast<float>(next);
    return f == shown ? nextFloat(shown, goal) : f;
}

static double boxSpan(const ViewCore *view)
{
    const ViewState *s = &view->state;
    const double across = std::fabs(s->right - s->left), down = std::fabs(s->top - s->bottom);
    const double span = across > down ? across : down;
    return span > 0.0 && std::isfinite(span) ? span : 1.0;
}

// keep: the part of every difference left after this step (1 - the ease
// for a transition, 2^(-dt / half-life) for smoothing); from and goal for
// each field.
static void stepPose(const ViewCore *view, ViewPose *shown, const ViewPose goal, double keep)
{
    const double pan = NEGLIGIBLE_PART * boxSpan(view);
    shown->rotX = toward(shown->rotX, goal.rotX, keep, NEGLIGIBLE_DEGREES);
    shown->rotY = toward(shown->rotY, goal.rotY, keep, NEGLIGIBLE_DEGREES);
    shown->rotZ = toward(shown->rotZ, goal.rotZ, keep, NEGLIGIBLE_DEGREES);
    shown->keyRotX = toward(shown->keyRotX, goal.keyRotX, keep, NEGLIGIBLE_DEGREES);
    shown->keyRotY = toward(shown->keyRotY, goal.keyRotY, keep, NEGLIGIBLE_DEGREES);
    shown->keyRotZ = toward(shown->keyRotZ, goal.keyRotZ, keep, NEGLIGIBLE_DEGREES);
    shown->panX = toward(shown->panX, goal.panX, keep, pan);
    shown->panY = toward(shown->panY, goal.panY, keep, pan);
    shown->scale = towardRatio(shown->scale, goal.scale, keep);
}

static void stepOrbit(const ViewCore *view, ViewOrbit *shown, const ViewOrbit goal, double keep)
{
    const double size = boxSpan(view) / goal.scale;
    const double reach = NEGLIGIBLE_PART * (goal.distance > size ? goal.distance : size);
    for (int i = 0; i < 3; i++) {
        shown->target[i] = toward(shown->target[i], goal.target[i], keep, reach);
        shown->up[i] = goal.up[i]; // a new up axis shows at once
    }
    shown->distance = towardRatio(shown->distance, goal.distance, keep);
    shown->yaw = toward(shown->yaw, goal.yaw, keep, NEGLIGIBLE_DEGREES);
    shown->pitch = toward(shown->pitch, goal.pitch, keep, NEGLIGIBLE_DEGREES);
    shown->roll = toward(shown->roll, goal.roll, keep, NEGLIGIBLE_DEGREES);
    shown->scale = towardRatio(shown->scale, goal.scale, keep);
}

void coreAdvanceMotion(ViewCore *view, double timeMs)
{
    double dt = view->tickedAtRest ? FRAME_MS : timeMs - view->lastTickMs;
    if (!(dt >= 0.0)) dt = 0.0;
    if (dt > MAX_TICK_MS) dt = MAX_TICK_MS;
    view->lastTickMs = timeMs;
    const ViewPose goal = corePose(view);
    Transition *t = &view->transition;
    if (t->active) {
        t->elapsedMs += dt;
        const double p = view->transitionMs > 0.0f ? t->elapsedMs / view->transitionMs : 1.0;
        if (p >= 1.0) {
            t->active = 0;
            view->shownPose = goal;
            view->shownOrbit = view->orbit;
        } else {
            const double ease = p * p * (3.0 - 2.0 * p);
            // From where the transition began, so the ease is the whole path's.
            view->shownPose = t->fromPose;
            view->shownOrbit = t->fromOrbit;
            stepPose(view, &view->shownPose, goal, 1.0 - ease);
            stepOrbit(view, &view->shownOrbit, view->orbit, 1.0 - ease);
        }
    } else if (view->halfLifeMs > 0.0f) {
        const double keep = std::pow(0.5, dt / view->halfLifeMs);
        stepPose(view, &view->shownPose, goal, keep);
        stepOrbit(view, &view->shownOrbit, view->orbit, keep);
    }
    view->tickedAtRest = !viewCoreMoving(view);
}

int viewCoreSetSmoothing(ViewCore *view, float halfLifeMs)
{
    if (!view || !(halfLifeMs >= 0.0f) || !std::isfinite(halfLifeMs)) return 0;
    if (!live(view)) {
        view->shownPose = corePose(view);
        view->shownOrbit = view->orbit;
    }
    view->halfLifeMs = halfLifeMs;
    return 1;
}

int viewCoreSetTransitionMs(ViewCore *view, float ms)
{
    if (!view || !(ms >= 0.0f) || !std::isfinite(ms)) return 0;
    view->transitionMs = ms;
    return 1;
}

float viewCoreSmoothing(const ViewCore *view) { return view ? view->halfLifeMs : 0.0f; }

float viewCoreTransitionMs(const ViewCore *view) { return view ? view->transitionMs : 0.0f; }

double viewCoreNextTickMs(const ViewCore *view, double nowMs)
{
    if (!view) return -1.0;
    if (viewCoreMoving(view)) return 0.0;
    if (view->touch.on && view->touch.kind == TOUCH_WAIT) {
        const double left = coreHoldDueMs(view) - nowMs;
        return left > 0.0 ? left : 0.0;
    }
    return -1.0;
}
