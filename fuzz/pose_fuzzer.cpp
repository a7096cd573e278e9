// The pose's text form under any bytes, with a round-trip oracle:
//   - the bytes as text: parsing never writes its output on an error; when
//     it reads a pose, writing that pose and reading it again gives the
//     same bits, and writing it again the same text;
//   - the first 36 bytes as nine floats: a usable pose (every field finite,
//     the scale positive and normal) is written, and reads back bit for bit.
//   - the nine floats unusable: not written when a field is not finite,
//     else written and refused by range when read.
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
    if (length <= 0 || static_cast<size_t>(length) != strlen(text)) broken("a usable pose was not written", text);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a C string, one longer than the parser reads, so an
    // overlong text is seen as such.
    char text[VIEW_POSE_TEXT_SIZE + 2];
    const size_t n = size < sizeof text - 1 ? size : sizeof text - 1;
    memcpy(text, data, n);
    text[n] = '\0';

    ViewPose out;
    memset(&out, 0xA5, sizeof out);
    ViewPose untouched = out;
    const int code = viewPoseParse(text, &out);
    if (code != VIEW_POSE_OK) {
        if (memcmp(&out, &untouched, sizeof out) != 0) broken("an error wrote the output", text);
        if (code < VIEW_POSE_ERROR_NULL || code > VIEW_POSE_ERROR_RANGE) broken("an unknown error code", text);
    } else {
        if (!usable(out)) broken("read an unusable pose", text);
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
            const float fields[] = {raw.rotX,     raw.rotY, raw.rotZ, raw.keyRotX, raw.keyRotY,
                                    raw.keyRotZ, raw.panX, raw.panY, raw.scale};
            bool finite = true;
            for (float f : fields)
                finite = finite && std::isfinite(f);
            const int length = viewPoseFormat(&raw, written, sizeof written);
            if (!finite && (length != -1 || written[0] != '\0')) broken("a field not finite was written", written);
            if (finite && (length <= 0 || viewPoseParse(written, &out) != VIEW_POSE_ERROR_RANGE))
                broken("an unusable scale was not refused by range", written);
        }
    }
    return 0;
}
