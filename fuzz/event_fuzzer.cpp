// Feeds arbitrary sequences of GLUT events through the viewer's real
// callbacks, with the GL/GLUT double standing in.  After every event, and at
// the end of every sequence, it draws a frame and checks one table of
// invariants (INVARIANTS below) against the view state and that frame, so a
// guard that lets a bad value through is seen where it first shows, even
// when the event itself makes no GL call.
#include <GL/glut.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fresh_start.h"
#include "fuzz_bytes.h"
#include "fuzz_report.h"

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


const int ACTIVE_SUPER = 8; // freeglut's GLUT_ACTIVE_SUPER, not in GL/glut.h

const int SIZES[] = {0, 1, 2, 300, 600, 4096, INT_MAX, -1, INT_MIN};
// The facet counts either side of the cap and at the top of the int range.
const int FACETS[] = {MIN_FACETS, MAX_FACETS - 1, MAX_FACETS, MAX_FACETS + 1, INT_MAX - 1, INT_MAX};
// F1-F12, then the arrow, page, home, end and insert keys and the ones
// freeglut adds: num lock, begin, delete, and Shift, Ctrl, Alt and Super
// themselves, which it reports on every modifier press.
const int SPECIAL_KEYS[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  100, 101, 102, 103,
                            104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119};
// Left, middle, right, the wheel (3, 4) and the extra buttons up to 8.
const int BUTTONS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
// Menu values other than the quit entry (0), which ends the process.
const int MENU_VALUES[] = {1, 2, -1, INT_MAX, INT_MIN};

std::array<float, 6> angles(void)
{
    const ViewState *s = viewState();
    return {s->rotX, s->rotY, s->rotZ, s->keyRotX, s->keyRotY, s->keyRotZ};
}

// What the checks compare against: the facet count as the + and - presses
// since the last direct setting give it, and the last frame drawn.
int expectedFacets;
struct FrameInputs {
    int facets;
    std::array<float, 6> angles;
    float panX, panY, scale;
};
FrameInputs drawnFrom;
bool drawn;
long long frameVertices, frameKeptBlocks;

FrameInputs frameInputs(void)
{
    const ViewState *s = viewState();
    return FrameInputs{facetCountValue(), angles(), s->panX, s->panY, s->scale};
}

bool sameInputs(const FrameInputs &a, const FrameInputs &b)
{
    return a.facets == b.facets && a.angles == b.angles && a.panX == b.panX && a.panY == b.panY &&
           a.scale == b.scale;
}

// The frame depends only on these inputs, so an unchanged set is not drawn
// again.  A frame of many facets costs a tenth of a second here, so past
// CHEAP_FRAME_FACETS a frame is drawn only for a new facet count, after an
// event at most BIG_FRAMES times a sequence and always at its end.  The
// view's part of such a frame (the pan, rotation and scale handed to GL) is
// watched through the state rows of the table instead.
const int CHEAP_FRAME_FACETS = 4096;
const int BIG_FRAMES = 1;
int bigFrames;

void drawFrame(bool endOfSequence)
{
    const FrameInputs now = frameInputs();
    if (drawn && sameInputs(now, drawnFrom)) return;
    const bool big = now.facets > CHEAP_FRAME_FACETS;
    if (big && drawn && (now.facets == drawnFrom.facets || (!endOfSequence && bigFrames >= BIG_FRAMES)))
        return;
    if (big) bigFrames++;
    const long long vertices = gldVertexCount(), blocks = liveBlocks;
    gldCallbacks().display();
    frameVertices = gldVertexCount() - vertices;
    frameKeptBlocks = liveBlocks - blocks;
    drawnFrom = now;
    drawn = true;
}

// Cylinder: two caps of n vertices and n side quads; cone: one cap and n
// quads.  n is the facet count, never more than the cap.
long long verticesFor(int facets)
{
    const long long n = facets < MAX_FACETS ? facets : MAX_FACETS;
    return n > 0 ? (2 * n + 4 * n) + (n + 4 * n) : 0;
}

// Angles are never wrapped: they grow without bound, and that growth is the
// one way a GL argument may leave the finite numbers, as an infinite
// glRotatef angle while a state angle is itself infinite.  Single-precision
// sums stop growing near 2^57, so it is not seen in practice.
bool anglesGrownToInfinity(void)
{
    for (float a : angles())
        if (std::isinf(a)) return true;
    return false;
}

struct Invariant {
    const char *what;
    bool (*holds)(Detail detail);
};

const Invariant INVARIANTS[] = {
    {"facet count at least 3",
     [](Detail d) {
         const int n = facetCountValue();
         return n >= MIN_FACETS || fail(d, "expected >= %d, observed %d", MIN_FACETS, n);
     }},
    {"facet count as the + and - presses give it",
     [](Detail d) {
         const int n = facetCountValue();
         return n == expectedFacets || fail(d, "expected %d, observed %d", expectedFacets, n);
     }},
    {"frame vertices as the facet count and the cap give them",
     [](Detail d) {
         const long long expected = verticesFor(drawnFrom.facets);
         return frameVertices == expected ||
                fail(d, "%d facets: expected %lld, observed %lld", drawnFrom.facets, expected, frameVertices);
     }},
    {"frame gives back every block it takes",
     [](Detail d) {
         return frameKeptBlocks == 0 || fail(d, "expected 0 kept, observed %lld", frameKeptBlocks);
     }},
    {"scale a positive normal float",
     [](Detail d) {
         const float scale = viewState()->scale;
         return (std::isnormal(scale) && scale > 0) || fail(d, "observed %a", static_cast<double>(scale));
     }},
    {"pan finite",
     [](Detail d) {
         const ViewState *s = viewState();
         return (std::isfinite(s->panX) && std::isfinite(s->panY)) ||
                fail(d, "observed %g, %g", static_cast<double>(s->panX), static_cast<double>(s->panY));
     }},
    {"angles a number (finite, or grown to infinity)",
     [](Detail d) {
         for (float a : angles())
             if (std::isnan(a)) return fail(d, "observed NaN");
         return true;
     }},
    {"no viewport of size 0 or less",
     [](Detail d) {
         return gldEmptyViewports() == 0 ||
                fail(d, "observed %lld such glViewport calls", gldEmptyViewports());
     }},
    {"every GL argument finite, but for angles grown to infinity",
     [](Detail d) {
         return (gldNonFinite() == gldNonFiniteAngles() &&
                 (gldNonFiniteAngles() == 0 || anglesGrownToInfinity())) ||
                fail(d, "%lld non-finite (%lld angles), the first in %s", gldNonFinite(),
                     gldNonFiniteAngles(), gldFirstNonFinite());
     }},
    {"matrix stacks balanced, glBegin and glEnd paired",
     [](Detail d) {
         return (gldMisuse() == 0 && gldModelviewDepth() == 1 && gldProjectionDepth() == 1 &&
                 !gldInsideBegin()) ||
                fail(d, "misuse %lld, depths %d/%d, inside %d", gldMisuse(), gldModelviewDepth(),
                     gldProjectionDepth(), gldInsideBegin());
     }},
};

enum Frame { NO_FRAME, FRAME, LAST_FRAME };

// The whole table; frame rows look at the last frame drawn, which is drawn
// anew first unless the event is one of a run checked as a whole.
void check(const char *event, Frame frame = FRAME)
{
    if (frame != NO_FRAME) drawFrame(frame == LAST_FRAME);
    for (const Invariant &invariant : INVARIANTS) {
        Detail detail;
        if (!invariant.holds(detail)) {
            fprintf(stderr, "after %s: %s: %s\n", event, invariant.what, detail);
            abort();
        }
    }
}

// The keyboard callback, with the facet count the + and - keys should leave.
void pressKey(unsigned char key, int x, int y)
{
    if (key == 27) key = 'x'; // Escape ends the process
    gldCallbacks().keyboard(key, x, y);
    if (key == '+' && expectedFacets < INT_MAX) expectedFacets++;
    if (key == '-' && expectedFacets > MIN_FACETS) expectedFacets--;
}

void start(void)
{
    startViewerOnDouble();
    gldSetRecording(false);
    expectedFacets = facetCountValue();
    drawn = false;
    bigFrames = 0;
    drawFrame(true); // the first frame, so the frame rows never look at an older one
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    start();
    const GldCallbacks cb = gldCallbacks();
    Bytes in{data, size};
    while (in.n) {
        const uint8_t op = in.u8();
        gldSetModifiers(in.u8() & (GLUT_ACTIVE_SHIFT | GLUT_ACTIVE_CTRL | GLUT_ACTIVE_ALT | ACTIVE_SUPER));
        switch (op % 10) {
        case 0: {
            const int button = in.pick(BUTTONS), state = in.u8() % 2;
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
            const unsigned char key = in.u8();
            const int x = in.coordinate(), y = in.coordinate();
            pressKey(key, x, y);
            check("key");
            break;
        }
        case 3: {
            const int key = in.pick(SPECIAL_KEYS);
            const int x = in.coordinate(), y = in.coordinate();
            cb.special(key, x, y);
            check("special key");
            break;
        }
        case 4: {
            const int w = in.pick(SIZES), h = in.pick(SIZES);
            gldSetWindowSize(w, h);
            cb.reshape(w, h);
            check("reshape");
            break;
        }
        case 5: {
            // GLUT may report a size the last reshape did not give (a resize
            // still on its way, a minimised window).
            const int w = in.pick(SIZES), h = in.pick(SIZES);
            gldSetWindowSize(w, h);
            check("window size");
            break;
        }
        case 6:
        case 7: {
            // A run of + or - presses; the facet count is checked after each,
            // the frame once at the end.
            const unsigned char key = op % 10 == 6 ? '+' : '-';
            const int times = 1 + in.u8() * 64;
            for (int i = 0; i < times; i++) {
                pressKey(key, 0, 0);
                check("+/- press", NO_FRAME);
            }
            check("+/- run");
            break;
        }
        case 8: {
            const int facets = in.pick(FACETS);
            setFacetCount(facets);
            expectedFacets = facets < MIN_FACETS ? MIN_FACETS : facets;
            check("facet count set");
            break;
        }
        default: {
            int value = in.pick(MENU_VALUES);
            if (value == 0) value = 1; // the quit entry ends the process
            cb.menu(value);
            check("menu");
            break;
        }
        }
    }
    check("end of sequence", LAST_FRAME);
    return 0;
}
