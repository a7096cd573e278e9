// A seeded stream of input events, the same on every platform and compiler,
// for feeding one input to two implementations and comparing them event by
// event.  Values stay within what GLUT can deliver: buttons 0..4, characters
// that fit a byte (never Escape, which ends a GLUT program), sizes of 0 or more.
#ifndef TESTS_CORE_EVENT_STREAM_H
#define TESTS_CORE_EVENT_STREAM_H

#include <viewkit/core.h>

#include <cstdint>
#include <string>
#include <vector>

enum class EventKind { Button, Motion, Char, Key, Resize };

struct Event {
    EventKind kind;
    int button, action; // Button: number, VIEW_PRESS or VIEW_RELEASE
    int x, y;           // Button, Motion: pointer in pixels; Resize: width, height
    int code;           // Char: the character; Key: the key
    int mods;           // Button, Char, Key: VIEW_MOD_* bits
};

// splitmix64: tiny, and its sequence is fixed by the seed alone.
struct Random {
    uint64_t state;
};

inline uint64_t nextRandom(Random &r)
{
    uint64_t z = (r.state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

inline int below(Random &r, int n) { return static_cast<int>(nextRandom(r) % static_cast<uint64_t>(n)); }
inline int between(Random &r, int low, int high) { return low + below(r, high - low + 1); }

template <typename T, size_t N> T pick(Random &r, const T (&values)[N]) { return values[below(r, int(N))]; }

struct Size {
    int width, height;
};

inline Event randomSize(Random &r, int maxSide)
{
    // Minimised (no width), square, wide, tall, odd, tiny.  A window with a
    // width but no height is left out: GLUT reports its width, and no click
    // can land in it, while the core counts it as no width (its own tests).
    static const Size sizes[] = {{0, 300},   {0, 0},     {300, 300}, {600, 300},
                                 {300, 600}, {301, 300}, {1, 1},     {1000, 7}};
    Event e{EventKind::Resize, 0, 0, 0, 0, 0, 0};
    if (below(r, 2)) {
        const Size s = pick(r, sizes);
        e.x = s.width, e.y = s.height;
    } else {
        e.x = between(r, 1, maxSide), e.y = between(r, 1, maxSide);
    }
    return e;
}

// count events; the first a usable size, so both sides have a projection.
inline std::vector<Event> eventStream(uint64_t seed, int count, int maxSide = 1200)
{
    static const int letters[] = {'x', 'X', 'y', 'Y', 'z', 'Z'};
    static const int otherChars[] = {'a', 'q', ' ', '+', 'w', 0, 255};
    static const int otherKeys[] = {0, 1, 12, 99, 106, 108, 109, -1};
    Random r{seed};
    std::vector<Event> out;
    out.push_back(Event{EventKind::Resize, 0, 0, between(r, 1, maxSide), between(r, 1, maxSide), 0, 0});
    int x = 150, y = 150;
    while (int(out.size()) < count) {
        const int kind = below(r, 100);
        Event e{EventKind::Motion, 0, 0, 0, 0, 0, below(r, 8)};
        if (kind < 70) { // pointer: mostly small steps, sometimes a jump
            if (below(r, 10) == 0)
                x = between(r, -100, 1100), y = between(r, -100, 1100);
            else
                x += between(r, -40, 40), y += between(r, -40, 40);
            e.x = x, e.y = y;
            if (kind >= 45) {
                e.kind = EventKind::Button;
                e.button = below(r, 4) == 0 ? between(r, 1, 4) : VIEW_BUTTON_LEFT;
                e.action = below(r, 2) ? VIEW_PRESS : VIEW_RELEASE;
            }
        } else if (kind < 82) {
            e.kind = EventKind::Char;
            const int which = below(r, 10);
            e.code = which < 6 ? pick(r, letters) : which < 8 ? VIEW_CHAR_ENTER : pick(r, otherChars);
        } else if (kind < 94) {
            e.kind = EventKind::Key;
            e.code = below(r, 4) ? between(r, VIEW_KEY_LEFT, VIEW_KEY_PAGE_DOWN) : pick(r, otherKeys);
        } else {
            e = randomSize(r, maxSide);
        }
        out.push_back(e);
    }
    return out;
}

inline std::string describe(const Event &e)
{
    const std::string mods = " mods " + std::to_string(e.mods);
    switch (e.kind) {
    case EventKind::Button:
        return std::string(e.action == VIEW_PRESS ? "press" : "release") + " button " +
               std::to_string(e.button) + " at " + std::to_string(e.x) + "," + std::to_string(e.y) + mods;
    case EventKind::Motion: return "motion to " + std::to_string(e.x) + "," + std::to_string(e.y);
    case EventKind::Char: return "char " + std::to_string(e.code) + mods;
    case EventKind::Key: return "key " + std::to_string(e.code) + mods;
    case EventKind::Resize: return "resize " + std::to_string(e.x) + " x " + std::to_string(e.y);
    }
    return "?";
}

// The event given to a core view; its handled flag (0 for a resize).
inline int feedCore(ViewCore *view, const Event &e)
{
    switch (e.kind) {
    case EventKind::Button: return viewCoreButton(view, e.button, e.action, e.x, e.y, e.mods);
    case EventKind::Motion: return viewCoreMotion(view, e.x, e.y);
    case EventKind::Char: return viewCoreChar(view, static_cast<unsigned int>(e.code), e.mods);
    case EventKind::Key: return viewCoreKey(view, e.code, e.mods);
    case EventKind::Resize: viewCoreResize(view, e.x, e.y); return 0;
    }
    return 0;
}

#endif
