// Framing: the whole of a sphere or a box in view.
#include "core_view.h"

int viewCoreFitSphere(ViewCore *view, const float centre[3], float radius)
{
    (void)view, (void)centre, (void)radius;
    return 0;
}

int viewCoreFitBox(ViewCore *view, const float min[3], const float max[3])
{
    (void)view, (void)min, (void)max;
    return 0;
}
