// The orbit camera as short text, "pose2 tx=4 ty=1 ... s=1", written and
// read as the pose's pose1 text is, bit for bit.
#include <cmath>

#include "core_view.h"

static const char *const NAMES[11] = {"tx", "ty", "tz", "d", "yaw", "pitch", "roll", "ux", "uy", "uz", "s"};
static const TextForm POSE2 = {"pose2", NAMES, 11, VIEW_ORBIT_TEXT_SIZE};

static void fieldsOf(const ViewOrbit *o, float v[11])
{
    const float all[11] = {o->target[0], o->target[1], o->target[2], o->distance, o->yaw, o->pitch,
                           o->roll,      o->up[0],     o->up[1],     o->up[2],    o->scale};
    for (int i = 0; i < 11; i++)
        v[i] = all[i];
}

int viewOrbitFormat(const ViewOrbit *orbit, char *text, int size)
{
    if (text && size > 0) text[0] = '\0';
    if (!orbit || !text) return -1;
    float v[11];
    fieldsOf(orbit, v);
    return coreFormatFields(&POSE2, v, text, size);
}

// A text no camera could have written is out of range: a distance or scale
// not positive and normal, an up axis of no length, a pitch past a pole.
int viewOrbitParse(const char *text, ViewOrbit *orbit)
{
    if (!text || !orbit) return VIEW_POSE_ERROR_NULL;
    float v[11];
    const int status = coreParseFields(text, &POSE2, v);
    if (status != VIEW_POSE_OK) return status;
    if (!std::isnormal(v[3]) || !(v[3] > 0.0f) || !std::isnormal(v[10]) || !(v[10] > 0.0f))
        return VIEW_POSE_ERROR_RANGE;
    if (v[7] == 0.0f && v[8] == 0.0f && v[9] == 0.0f) return VIEW_POSE_ERROR_RANGE;
    if (!(std::fabs(v[5]) <= 90.0f)) return VIEW_POSE_ERROR_RANGE;
    ViewOrbit o;
    for (int i = 0; i < 3; i++) {
        o.target[i] = v[i];
        o.up[i] = v[7 + i];
    }
    o.distance = v[3];
    o.yaw = v[4];
    o.pitch = v[5];
    o.roll = v[6];
    o.scale = v[10];
    *orbit = o;
    return VIEW_POSE_OK;
}
