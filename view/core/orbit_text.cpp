// The orbit camera as short text: "pose2 tx=4 ty=1 ... s=1".
#include "core_view.h"

int viewOrbitFormat(const ViewOrbit *orbit, char *text, int size)
{
    (void)orbit;
    if (text && size > 0) text[0] = '\0';
    return -1;
}

int viewOrbitParse(const char *text, ViewOrbit *orbit)
{
    if (!text || !orbit) return VIEW_POSE_ERROR_NULL;
    return VIEW_POSE_ERROR_VERSION;
}
