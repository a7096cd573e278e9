// The wheel: a zoom per notch, off until the program turns it on.
#include <cmath>

#include "core_view.h"

int viewCoreWheel(ViewCore *view, float notches, int x, int y)
{
    if (!view || view->wheelFactor == 0.0f || !std::isfinite(notches)) return 0;
    if (!coreInViewport(view, x, y)) return 0;
    const double factor = std::pow(static_cast<double>(view->wheelFactor), static_cast<double>(notches));
    coreZoomFactorAt(view, factor, view->zoomToPointer != 0, x, y); // refused past the float range
    return 1;
}
