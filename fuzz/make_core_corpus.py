#!/usr/bin/env python3
"""Writes the core fuzzer's seed corpus (fuzz/core_corpus), one file per seed.

Each seed is a short sequence of events for two core views in the fuzzer's
input format (see LLVMFuzzerTestOneInput in core_fuzzer.cpp): an operation
byte (bit 0 the view, the rest the kind), a modifier byte (0xff: any int
follows), then the kind's own bytes.  The seeds walk up to the limits the
core guards, so the fuzzer starts from them: a zoom into the subnormal range,
to zero and to infinity; pans before any size, after sizes of 0 and less and
through host projections the pan must refuse; sizes at both ends of the int
range; every volume; Escape to one view only; drags in both views at once.

Run it after changing the input format: python3 fuzz/make_core_corpus.py
"""
import struct

from make_corpus import coordinate, i32, pick, write_seeds

SHIFT, CTRL, ALT = 1, 2, 4
INT_MAX, INT_MIN = 2**31 - 1, -2**31

# First kind of each share of the 32 (see core_fuzzer.cpp).
BUTTON, MOTION, CHAR, KEY, RESIZE, VOLUME, PAN_FACTOR, HOST = 0, 4, 16, 20, 24, 27, 29, 31

# The fuzzer's tables, for their indices.
BUTTONS = [0, 0, 0, 1, 2, 3, 4, 7]
ACTIONS = [1, 0]  # press, release
KEYS = [100, 101, 102, 103, 104, 105, 0, 1, 12, 27, 99, 106, 112, ord("x")]
SIZES = [0, 1, 2, 300, 480, 640, 4096, INT_MAX, -1, INT_MIN]
DEFAULT, VIEWER, LOPSIDED, INVERTED, EMPTY_X, EMPTY_Y, EMPTY_Z, ALL_EMPTY, TINY, HUGE, HUGER = range(11)
PAN_FACTORS = [1, 0.5, 2, 0, -1, 100, 1e-3, 1e38]
ONE, MINUS_ONE, HALF, VIEWER_SCALE, MILLI, KILO, ZERO, MINUS_ZERO, INF, NAN, TINY_SCALE = range(11)
OFFSET_0, OFFSET_HALF, OFFSET_MINUS_1 = range(3)

LEFT, MIDDLE, WHEEL_UP = 0, 1, 3
PRESS, RELEASE = 1, 0


def head(kind, view, mods):
    mod_bytes = bytes([mods]) if 0 <= mods < 0xFF else bytes([0xFF]) + i32(mods)
    return bytes([kind << 1 | view]) + mod_bytes


def button(view, b, action, x, y, mods=0):
    return head(BUTTON, view, mods) + pick(BUTTONS, b) + pick(ACTIONS, action) + coordinate(x) + coordinate(y)


def motion(view, x, y):
    return head(MOTION, view, 0) + coordinate(x) + coordinate(y)


def char(view, c, mods=0):
    c = ord(c) if isinstance(c, str) else c
    if c < 256:
        return head(CHAR, view, mods) + bytes([0, c])
    return head(CHAR, view, mods) + bytes([224]) + struct.pack(">I", c)


def key(view, k, mods=0):
    return head(KEY, view, mods) + pick(KEYS, k)


def resize(view, w, h):
    return head(RESIZE, view, 0) + pick(SIZES, w) + pick(SIZES, h)


def volume(view, index):
    return head(VOLUME, view, 0) + bytes([index])


def pan_factor(view, factor):
    return head(PAN_FACTOR, view, 0) + bytes([PAN_FACTORS.index(factor)])


def host(view, width, sx, sy=ONE, ox=OFFSET_0, oy=OFFSET_0):
    return head(HOST, view, 0) + pick(SIZES, width) + bytes([sx, sy, ox, oy])


def drag(view, mods, x0, y0, x1, y1):
    return button(view, LEFT, PRESS, x0, y0, mods) + motion(view, x1, y1) + button(view, LEFT, RELEASE, x1, y1, mods)


SEEDS = {
    # Ctrl drags up in 2000-pixel steps: each divides the scale by about
    # 10^3.44, so the 12th would land in the subnormal range; then steps to
    # zero and to infinity, and the same downwards in the other view.
    "zoom_limits": resize(0, 640, 480) + button(0, LEFT, PRESS, 0, 0, CTRL)
    + b"".join(motion(0, 0, -2000 * k) for k in range(1, 14))
    + motion(0, 0, INT_MIN) + motion(0, 0, INT_MAX) + button(0, LEFT, RELEASE, 0, 0, CTRL)
    + button(1, LEFT, PRESS, 0, 0, CTRL) + b"".join(motion(1, 0, 2000 * k) for k in range(1, 14))
    + motion(1, 0, INT_MAX),
    # Alt drags before any size, then after sizes of 0 and less, which keep
    # the last usable size but leave the pan nothing to convert with.
    "pan_without_size": drag(0, ALT, 10, 10, 100, 50) + resize(0, 0, 0) + drag(0, ALT, 10, 10, 200, 80)
    + resize(1, 640, 480) + resize(1, -1, 300) + drag(1, ALT, 10, 10, -64, 639)
    + resize(1, INT_MIN, INT_MIN) + drag(1, ALT, 0, 0, INT_MAX, INT_MIN),
    # Host projections the pan must refuse (x scale 0, -0, infinite, NaN)
    # and ones it may use, each with a drag; then sizes that end the host's
    # projection and one (0) that must not.
    "host_projection": host(0, 640, ZERO) + drag(0, ALT, 0, 0, 300, 300) + host(0, 640, MINUS_ZERO)
    + drag(0, ALT, 0, 0, 300, 300) + host(0, 640, INF) + drag(0, ALT, 0, 0, 300, 300)
    + host(0, 640, NAN, NAN) + drag(0, ALT, 0, 0, 300, 300) + host(0, 1, MILLI, KILO, OFFSET_HALF)
    + drag(0, ALT, 0, 0, INT_MAX, INT_MIN) + host(1, 0, VIEWER_SCALE) + drag(1, ALT, 5, 5, 50, 50)
    + resize(0, 0, 480) + resize(0, 640, 480) + host(1, -1, MINUS_ONE, HALF, OFFSET_MINUS_1)
    + drag(1, ALT, 5, 5, 50, 50),
    # Sizes of 0 and less on either side, then valid extremes, with pans.
    "resize_limits": resize(0, 0, 300) + resize(0, 300, 0) + resize(0, -1, -1) + resize(0, INT_MIN, 1)
    + resize(0, 1, INT_MIN) + resize(0, INT_MAX, 1) + drag(0, ALT, 0, 0, INT_MAX, INT_MIN)
    + resize(0, 1, INT_MAX) + drag(0, ALT, 0, 0, INT_MIN, INT_MAX) + resize(1, 2, 2) + resize(1, 4096, 1),
    # Every volume in turn, each with a resize and a pan at both gains' ends.
    "volumes": b"".join(volume(v % 2, i) + resize(v % 2, 640, 480) + drag(v % 2, ALT, 0, 0, 600, 400)
                        for v, i in enumerate(range(11)))
    + pan_factor(0, 100) + volume(0, HUGE) + resize(0, 1, 1) + drag(0, ALT, 0, 0, INT_MAX, INT_MIN)
    + pan_factor(1, 0) + pan_factor(1, -1) + volume(1, TINY) + drag(1, ALT, 0, 0, 3, 3)
    # Steps past the float range, which the pan must refuse: a box 2e30 wide
    # in a 1-pixel area, a gain of 1e38, a host scale of 1e-30.
    + volume(0, HUGER) + resize(0, 1, 1) + drag(0, ALT, 0, 0, INT_MAX, 0) + drag(0, ALT, 0, 0, 0, 1)
    + pan_factor(1, 1e38) + resize(1, 640, 480) + drag(1, ALT, 0, 0, 10, 10) + drag(1, ALT, 0, 0, 10, 10)
    + host(0, 1, TINY_SCALE) + drag(0, ALT, 0, 0, INT_MAX, INT_MIN),
    # The letters, Shift+Enter, characters of no meaning and past a byte,
    # and Escape to view 1 only: it asks, it does not end anything.
    "chars": b"".join(char(0, c) for c in "xXyYzZ") + char(0, 13, SHIFT) + char(0, 13) + char(0, 0)
    + char(0, 255) + char(0, 0x178) + char(0, 0xFFFFFFFF) + char(1, 27) + char(1, "x", CTRL | ALT)
    + char(1, 27, SHIFT),
    # The kit's keys under every modifier mix, with the Ctrl presets after
    # drags, and keys that are not the kit's, including any int.
    "keys": drag(0, SHIFT, 0, 0, 90, 45) + b"".join(key(0, k, m) for m in range(8) for k in range(100, 106))
    + key(1, 0) + key(1, 106, CTRL) + key(1, 112, ALT) + key(1, INT_MAX) + key(1, INT_MIN, CTRL)
    + key(1, -100, 0xFF) + key(1, 102, INT_MIN | CTRL),
    # Drags in both views at once, a key changing one drag's mode midway,
    # and other buttons cutting in.
    "two_views": resize(0, 640, 480) + resize(1, 300, 300) + button(0, LEFT, PRESS, 50, 50, SHIFT)
    + button(1, LEFT, PRESS, 50, 50, ALT) + motion(0, 80, 90) + motion(1, 80, 90)
    + key(0, 0, CTRL) + motion(0, 80, 200) + button(1, WHEEL_UP, PRESS, 80, 90) + motion(1, 200, 200)
    + button(1, LEFT, PRESS, 80, 90, SHIFT | CTRL) + motion(1, 120, 60) + button(0, MIDDLE, RELEASE, 1, 1)
    + motion(0, 9, 9) + button(0, LEFT, RELEASE, 9, 9, SHIFT) + motion(0, 300, 300)
    + button(0, 7, 12345, 1, 1, 0x7F) + button(1, LEFT, INT_MAX, 1, 1, CTRL | ALT) + motion(1, 500, 500),
}


def main():
    write_seeds("core_corpus", SEEDS)


if __name__ == "__main__":
    main()
