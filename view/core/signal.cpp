// The change signal: what a picture shows, compared where it is read, so
// events, actions, motion ticks and direct ViewState writes all count.
#include <cstring>

#include "core_view.h"

void coreTakePicture(const ViewCore *view, Picture *p)
{
    memset(p, 0, sizeof *p);
    p->control = view->control;
    if (view->control == VIEW_CONTROL_ORBIT) {
        p->orbit = coreShownOrbit(view);
    } else {
        p->pose = coreShownPose(view);
        memcpy(p->pivot, view->pivot, sizeof p->pivot);
    }
    coreProjectionOf(view, p->projection);
    p->areaWidth = view->areaWidth;
    p->areaHeight = view->areaHeight;
    p->viewportSet = view->viewportSet;
    memcpy(p->viewport, view->viewport, sizeof p->viewport);
}

// Bit for bit: -0 after 0 is a change a program may want to save.  The
// requests keep a flag of their own: they are no part of a picture.
int viewCoreTakeChanged(ViewCore *view)
{
    if (!view) return 0;
    Picture now;
    coreTakePicture(view, &now);
    const int changed = view->changed || memcmp(&now, &view->drawn, sizeof now) != 0;
    view->drawn = now;
    view->changed = 0;
    return changed;
}
