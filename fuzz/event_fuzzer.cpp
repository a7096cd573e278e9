// Feeds arbitrary sequences of GLUT events through the viewer's real
// callbacks, with the GL/GLUT double standing in, and checks after each one
// that GL only ever gets finite numbers, balanced matrix stacks and closed
// glBegin/glEnd pairs, and that drawing keeps no allocation past its call.
#include <GL/glut.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fresh_start.h"

// Linked with --wrap=calloc,--wrap=free: every block the drawing code takes
// is counted, and must be given back before the frame ends.
extern "C" void *__real_calloc(size_t count, size_t size);
extern "C" void __real_free(void *p);
static long long liveBlocks = 0;
extern "C" void *__wrap_calloc(size_t count, size_t size)
{
    void *p = __real_calloc(count, size);
    if (p) liveBlocks++;
    return p;
}
extern "C" void __wrap_free(void *p)
{
    if (p) liveBlocks--;
    __real_free(p);
}

namespace
{

// Reads the input as a stream; past its end every read yields zero.
struct Bytes {
    const uint8_t *p;
    size_t n;
    uint8_t u8()
    {
        if (!n) return 0;
        n--;
        return *p++;
    }
    int32_t i32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++)
            v = v << 8 | u8();
        return static_cast<int32_t>(v);
    }
    // Mostly in and around a window (-64 .. 639), sometimes anywhere in
    // the int range.
    int coordinate()
    {
        const uint8_t kind = u8();
        if (kind < 200) return (kind % 8) * 64 + u8() - 64;
        return i32();
    }
};

const int SIZES[] = {0, 1, 2, 300, 600, 4096, INT_MAX, -1, INT_MIN};

void check(const char *event)
{
    if (gldNonFinite() || gldMisuse() || gldModelviewDepth() != 1 || gldProjectionDepth() != 1 ||
        gldInsideBegin()) {
        fprintf(stderr, "after %s: nonFinite %lld misuse %lld depths %d/%d inside %d\n", event,
                gldNonFinite(), gldMisuse(), gldModelviewDepth(), gldProjectionDepth(), gldInsideBegin());
        abort();
    }
}

void start(void)
{
    startViewerOnDouble();
    gldSetRecording(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    start();
    const GldCallbacks cb = gldCallbacks();
    Bytes in{data, size};
    while (in.n) {
        const uint8_t op = in.u8();
        gldSetModifiers(in.u8() & 7);
        switch (op % 8) {
        case 0: {
            const int button = in.u8() % 4, state = in.u8() % 2;
            const int x = in.coordinate(), y = in.coordinate();
            cb.mouse(button, state, x, y);
            check("mouse");
            break;
        }
        case 1: {
            const int x = in.coordinate(), y = in.coordinate();
            cb.motion(x, y);
            check("motion");
            break;
        }
        case 2: {
            unsigned char k = in.u8();
            if (k == 27) k = 'x'; // Escape ends the process
            cb.keyboard(k, in.coordinate(), in.coordinate());
            check("key");
            break;
        }
        case 3: {
            const uint8_t k = in.u8();
            cb.special(k < 128 ? 100 + k % 10 : in.i32(), 0, 0);
            check("special");
            break;
        }
        case 4: {
            const uint8_t a = in.u8(), b = in.u8();
            const int w = a < 128 ? SIZES[a % 9] : in.i32(), h = b < 128 ? SIZES[b % 9] : in.i32();
            gldSetWindowSize(w, h);
            cb.reshape(w, h);
            check("reshape");
            break;
        }
        case 5:
        case 6: {
            // Many + or - presses at once, so large facet counts are reached.
            const int times = in.u8() * 64;
            const unsigned char k = op % 8 == 5 ? '+' : '-';
            for (int i = 0; i < times; i++)
                cb.keyboard(k, 0, 0);
            check("plus/minus");
            break;
        }
        default: {
            const long long before = liveBlocks;
            cb.display();
            if (liveBlocks != before) {
                fprintf(stderr, "display kept %lld blocks\n", liveBlocks - before);
                abort();
            }
            check("display");
            break;
        }
        }
    }
    return 0;
}
