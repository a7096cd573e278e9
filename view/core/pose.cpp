// The pose: a view's position as a value, put back, reset and compared.
#include <cmath>

#include "core_view.h"

ViewPose corePose(const ViewCore *view)
{
    const ViewState *s = &view->state;
    ViewPose p;
    p.rotX = s->rotX;
    p.rotY = s->rotY;
    p.rotZ = s->rotZ;
    p.keyRotX = s->keyRotX;
    p.keyRotY = s->keyRotY;
    p.keyRotZ = s->keyRotZ;
    p.panX = s->panX;
    p.panY = s->panY;
    p.scale = s->scale;
    return p;
}

static bool usable(const ViewPose *p)
{
    const float fields[] = {p->rotX, p->rotY, p->rotZ, p->keyRotX, p->keyRotY, p->keyRotZ, p->panX, p->panY};
    for (float f : fields)
        if (!std::isfinite(f)) return false;
    return std::isnormal(p->scale) && p->scale > 0.0f;
}

int viewCoreGetPose(const ViewCore *view, ViewPose *pose)
{
    if (!view || !pose) return 0;
    *pose = corePose(view);
    return 1;
}

// Only the position: the drag's own bookkeeping (armed, last pointer
// position, mode) stays, so a drag in progress goes on from here.
int viewCoreSetPose(ViewCore *view, const ViewPose *pose)
{
    if (!view || !pose || !usable(pose)) return 0;
    ViewState *s = &view->state;
    const ViewState before = *s;
    s->rotX = pose->rotX;
    s->rotY = pose->rotY;
    s->rotZ = pose->rotZ;
    s->keyRotX = pose->keyRotX;
    s->keyRotY = pose->keyRotY;
    s->keyRotZ = pose->keyRotZ;
    s->panX = pose->panX;
    s->panY = pose->panY;
    s->scale = pose->scale;
    coreScaleTo(view, pose->scale); // within the zoom limits
    if (!corePivotFits(view)) {
        *s = before;
        return 0;
    }
    const ViewState goal = *s;
    *s = before;
    coreBeginTransition(view); // from the pose shown before
    *s = goal;
    coreTravelled(view);
    return 1;
}

int viewCoreSetStartPose(ViewCore *view, const ViewPose *pose)
{
    if (!view || !pose || !usable(pose)) return 0;
    view->startPose = *pose;
    return 1;
}

// The orbit control takes the camera back to where viewCoreLookAt last put
// it (or to the box's first camera).
int viewCoreReset(ViewCore *view)
{
    if (!view) return 0;
    if (view->control == VIEW_CONTROL_ORBIT) {
        ViewOrbit o = view->startOrbit;
        coreOrbitClamp(view, &o);
        return coreOrbitGo(view, &o) ? 1 : 0;
    }
    return viewCoreSetPose(view, &view->startPose);
}
