// The pose's text form under any bytes, with a round-trip oracle:
//   - the bytes as text: parsing never writes its output on an error; when
//     it reads a pose, writing that pose and reading it again gives the
//     same bits, and writing it again the same text;
//   - the first 36 bytes as nine floats: a usable pose (every field finite,
//     the scale positive and normal) is written, and reads back bit for bit.
//   - the nine floats unusable: not written when a field is not finite,
//     else written and refused by range when read.
// The same for the orbit's text, pose2: the bytes as text through
// viewOrbitParse, and the first 44 bytes as the orbit's eleven floats.  A
// text one parser reads the other refuses by version.
// Any break aborts with what was expected and what was observed.
#include <viewkit/core.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

[[noreturn]] void broken(const char *what, const char *text)
{
    fprintf(stderr, "pose text: %s (text \"%s\")\n", what, text);
    abort();
}

// Written, read back and written again: the same bits, the same text.
void roundTrip(const ViewPose &pose)
{
    char text[VIEW_POSE_TEXT_SIZE], again[VIEW_POSE_TEXT_SIZE];
    const int length = viewPoseFormat(&pose, text, sizeof text);
    if (length <= 0 || static_cast<size_t>(length) != strlen(text))
        broken("a usable pose was not written", text);
    ViewPose back;
    const int code = viewPoseParse(text, &back);
    if (code != VIEW_POSE_OK) broken(viewPoseErrorMessage(code), text);
    if (memcmp(&back, &pose, sizeof pose) != 0) broken("read back as other bits", text);
    if (viewPoseFormat(&back, again, sizeof again) != length || strcmp(text, again) != 0)
        broken("written again as another text", again);
}

bool usable(const ViewPose &p)
{
    const float fields[] = {p.rotX, p.rotY, p.rotZ, p.keyRotX, p.keyRotY, p.keyRotZ, p.panX, p.panY};
    for (float f : fields)
        if (!std::isfinite(f)) return false;
    return std::isnormal(p.scale) && p.scale > 0;
}

// The orbit written, read back and written again: the same bits and text.
void orbitRoundTrip(const ViewOrbit &orbit)
{
    char text[VIEW_ORBIT_TEXT_SIZE], again[VIEW_ORBIT_TEXT_SIZE];
    const int length = viewOrbitFormat(&orbit, text, sizeof text);
    if (length <= 0 || static_cast<size_t>(length) != strlen(text))
        broken("a usable orbit was not written", text);
    ViewOrbit back;
    const int code = viewOrbitParse(text, &back);
    if (code != VIEW_POSE_OK) broken(viewPoseErrorMessage(code), text);
    if (memcmp(&back, &orbit, sizeof orbit) != 0) broken("the orbit read back as other bits", text);
    if (viewOrbitFormat(&back, again, sizeof again) != length || strcmp(text, again) != 0)
        broken("the orbit written again as another text", again);
}

bool finite(const float *f, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(f[i])) return false;
    return true;
}

// What the orbit's parser may refuse by range though every field is finite:
// a distance or scale not positive and normal, an up of no length, a pitch
// past the poles.
bool orbitMayBeOutOfRange(const ViewOrbit &o)
{
    const bool distance = std::isnormal(o.distance) && o.distance > 0;
    const bool scale = std::isnormal(o.scale) && o.scale > 0;
    const bool up = o.up[0] != 0 || o.up[1] != 0 || o.up[2] != 0;
    return !distance || !scale || !up || !(std::fabs(o.pitch) <= 90);
}

void orbitFromBytes(const char *text, const uint8_t *data, size_t size)
{
    ViewOrbit out;
    memset(&out, 0xA5, sizeof out);
    const ViewOrbit untouched = out;
    const int code = viewOrbitParse(text, &out);
    if (code != VIEW_POSE_OK) {
        if (memcmp(&out, &untouched, sizeof out) != 0) broken("an orbit error wrote the output", text);
        if (code < VIEW_POSE_ERROR_NULL || code > VIEW_POSE_ERROR_RANGE)
            broken("an unknown orbit error code", text);
    } else {
        if (!finite(out.target, 11) || orbitMayBeOutOfRange(out)) broken("read an unusable orbit", text);
        // The pose1 reader measures a text before it reads the version: a
        // pose2 text past its size is too long for it first.
        ViewPose pose;
        const int expected = strlen(text) >= VIEW_POSE_TEXT_SIZE ? VIEW_POSE_ERROR_TOO_LONG : VIEW_POSE_ERROR_VERSION;
        if (viewPoseParse(text, &pose) != expected) broken("a pose2 text not refused by version or length", text);
        orbitRoundTrip(out);
    }

    ViewOrbit raw;
    if (size < sizeof raw) return;
    memcpy(&raw, data, sizeof raw);
    char written[VIEW_ORBIT_TEXT_SIZE];
    const int length = viewOrbitFormat(&raw, written, sizeof written);
    if (!finite(raw.target, 11)) {
        if (length != -1 || written[0] != '\0') broken("an orbit field not finite was written", written);
        return;
    }
    if (length <= 0) broken("a finite orbit was not written", written);
    ViewOrbit back;
    const int read = viewOrbitParse(written, &back);
    if (read == VIEW_POSE_OK && memcmp(&back, &raw, sizeof raw) != 0)
        broken("the orbit read back as other bits", written);
    if (read != VIEW_POSE_OK && !(read == VIEW_POSE_ERROR_RANGE && orbitMayBeOutOfRange(raw)))
        broken(viewPoseErrorMessage(read), written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a C string, one longer than the parser reads, so an
    // overlong text is seen as such.
    char text[VIEW_ORBIT_TEXT_SIZE + 2];
    const size_t n = size < sizeof text - 1 ? size : sizeof text - 1;
    memcpy(text, data, n);
    text[n] = '\0';

    orbitFromBytes(text, data, size);

    ViewPose out;
    memset(&out, 0xA5, sizeof out);
    ViewPose untouched = out;
    const int code = viewPoseParse(text, &out);
    if (code != VIEW_POSE_OK) {
        if (memcmp(&out, &untouched, sizeof out) != 0) broken("an error wrote the output", text);
        if (code < VIEW_POSE_ERROR_NULL || code > VIEW_POSE_ERROR_RANGE)
            broken("an unknown error code", text);
    } else {
        if (!usable(out)) broken("read an unusable pose", text);
        ViewOrbit orbit;
        if (viewOrbitParse(text, &orbit) != VIEW_POSE_ERROR_VERSION)
            broken("a pose1 text not refused by version", text);
        roundTrip(out);
    }

    ViewPose raw;
    if (size >= sizeof raw) {
        memcpy(&raw, data, sizeof raw);
        if (usable(raw)) {
            roundTrip(raw);
        } else {
            // Not finite: refused, leaving the empty string.  Finite with a
            // scale not positive and normal: written, and refused when read.
            char written[VIEW_POSE_TEXT_SIZE];
            const float fields[] = {raw.rotX,    raw.rotY, raw.rotZ, raw.keyRotX, raw.keyRotY,
                                    raw.keyRotZ, raw.panX, raw.panY, raw.scale};
            bool finite = true;
            for (float f : fields)
                finite = finite && std::isfinite(f);
            const int length = viewPoseFormat(&raw, written, sizeof written);
            if (!finite && (length != -1 || written[0] != '\0'))
                broken("a field not finite was written", written);
            if (finite && (length <= 0 || viewPoseParse(written, &out) != VIEW_POSE_ERROR_RANGE))
                broken("an unusable scale was not refused by range", written);
        }
    }
    return 0;
}
