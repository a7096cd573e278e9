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

# The 1.2 functions: operation bytes of 64 and more, kinds by share of 32.
ROTATE, PAN, ZOOM, SET_POSE, START_POSE, RESET, WHEEL_ZOOM, WHEEL, TOUCH, TICK, SET_TOUCH = 0, 4, 7, 9, 11, 12, 13, 14, 16, 21, 22
RESIZE_DENSITY, VIEWPORT, BINDINGS, ZOOM_LIMITS, CLEAR, TAKE_CHANGED = 23, 25, 27, 28, 29, 30
F32_MAX = 3.4028234663852886e38
AXES = [0, 1, 2, 3, 4, 5, -1, 6]
DEGREES = [2, -2, 90, -0.5, 1e-3, 1e30, -1e38, 3e38, F32_MAX, -F32_MAX, "inf", "nan"]
PIXELS = [1, -1, 60, -300, 0.5, 1e6, -1e20, 1e38, 3e38, F32_MAX, -F32_MAX, "inf", "nan", 0]
FACTORS = [1.02, 0.5, 2, 10, 1e10, 1e30, 1e-10, 1e-30, 1e-40, 0, -1, "inf", "nan", F32_MAX]
POSE_VALUES = [0, -0.0, 1, -1, 0.1, 1 / 3, 45, 1e30, -1e38, F32_MAX, "min", 1e-40, "inf", "nan"]
DENSITIES = [1, 2, 1.5, 3, 0.5, 1e-30, 1e30, 0, -1, "inf", "nan"]
PHASES = [0, 1, 1, 2, 3, 7]  # down, move, move, up, cancel, unknown
DOWN, MOVE, UP, CANCEL = 0, 1, 3, 4  # their indices
TIME_STEPS = [0, 16, 100, 499, 500, 1000, 1e12]
VIEWPORT_VALUES = [0, 0, 1, 150, 300, 320, 640, -1, INT_MAX]
GROUPS = [63, 0, 1, 2, 4, 8, 16, 32, 62, 31, 64, -1]
LIMITS = [0.5, 1, 2, 1e-30, 1e30, "min", F32_MAX, "inf", 0, -1, "nan"]

# The 1.3 functions: operation bytes of 128 and more, kinds by share of 32.
(CONTROL, LOOK_AT, TARGET, ORBIT, PERSPECTIVE, PITCH_LIMITS, DISTANCE_LIMITS, ZOOM_TO_POINTER, FIT_SPHERE, FIT_BOX,
 SCHEME, BIND_DRAG, BIND_KEY, SMOOTHING, TRANSITION, PIVOT, PICK, SETTLE, TICK) = (
    0, 2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23)
CONTROLS = [0, 1, 1, -1, 2]
COORDS = [0, 1, -1, 2.5, -4, 10, 0.1, 1e-3, 1e6, -1e30, 3e38, "min", 1e-40, "inf", "nan"]
FOVS = [45, 0, 30, 90, 1e-3, 179.9, 180, -10, 1e-40, "inf", "nan"]
DEPTHS = [0.1, 100, 1, 1e-6, 1e6, 0, -1, 1e38, "inf", "nan"]
PITCHES = [-89.9, 89.9, 0, -30, 60, -90, 90, -91, 1e30, "nan"]
DISTANCES = [0.5, 2, 50, 1e-30, "min", 1e30, "inf", 0, -1, 1e-40, "nan"]
RADII = [1, 0.01, 1000, 1e-30, 1e30, F32_MAX, 0, -1, "inf", "nan"]
HALF_LIVES = [0, 16, 80, 250, 1000, 1e-3, -1, "inf", "nan"]
TRANSITION_TIMES = [0, 100, 240, 2000, 1e-3, -1, "inf", "nan"]
TICK_STEPS = ["frame", 0, 5, 16, 33, 100, 250, 1000, -50]
DRAG_ACTIONS = [-1, 0, 1, 2, 3, 4, 5, 10, -2, 6]
KEY_ACTIONS = [-1, 0, 10, 11, 12, 13, 14, 15, 4, 16]
BIND_KEYS = ["x", "a", "q", "r", 100, 101, 105, 300, 0, -1]
SWITCHES = [0, 1, 1, 2, -1]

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


def head12(kind, view):
    return bytes([64 | kind << 1 | view, 0])


def index(table, v):
    return bytes([table.index(v)])


def rotate(view, axis, degrees):
    return head12(ROTATE, view) + index(AXES, axis) + index(DEGREES, degrees)


def pan(view, dx, dy):
    return head12(PAN, view) + index(PIXELS, dx) + index(PIXELS, dy)


def zoom(view, factor):
    return head12(ZOOM, view) + index(FACTORS, factor)


def set_pose(view, *values, start=False):
    return head12(START_POSE if start else SET_POSE, view) + b"".join(index(POSE_VALUES, v) for v in values)


def touch(view, finger, phase, x, y, step=16):
    return (head12(TOUCH, view) + bytes([finger]) + bytes([phase]) + coordinate(x) + b"\0" + coordinate(y) + b"\0"
            + index(TIME_STEPS, step))


def resize_density(view, w, h, density):
    return head12(RESIZE_DENSITY, view) + pick(SIZES, w) + pick(SIZES, h) + index(DENSITIES, density)


def viewport(view, x, y, w, h):
    return head12(VIEWPORT, view) + b"".join(pick(VIEWPORT_VALUES, v) for v in (x, y, w, h))


def head13(kind, view):
    return bytes([128 | kind << 1 | view, 0])


def plain_point(dx, dy, dz):
    """A point the fuzzer builds from its plain base: below 192, then three offsets."""
    return bytes([0, dx, dy, dz])


def any_point(x, y, z):
    return bytes([255]) + index(COORDS, x) + index(COORDS, y) + index(COORDS, z)


def control(view, c):
    return head13(CONTROL, view) + bytes([CONTROLS.index(c)])


def perspective(view, fovy, near, far):
    return head13(PERSPECTIVE, view) + index(FOVS, fovy) + index(DEPTHS, near) + index(DEPTHS, far)


def look_at(view, eye, target, up=None):
    """eye and target as plain_point offsets; up None (y), "z", or three COORDS."""
    tail = bytes([0]) if up is None else bytes([64]) if up == "z" else bytes([128]) + b"".join(index(COORDS, v) for v in up)
    return head13(LOOK_AT, view) + plain_point(*eye) + plain_point(*target) + tail


def tick(view, step="frame"):
    return head13(TICK, view) + index(TICK_STEPS, step)


def pick_at(view, x, y, point):
    return head13(PICK, view) + coordinate(x) + b"\0" + coordinate(y) + b"\0" + b"".join(index(COORDS, v) for v in point)


def any_button(view, b, action, x, y, mods=0):
    return head(BUTTON, view, mods) + pick(BUTTONS, b) + pick(ACTIONS, action) + coordinate(x) + coordinate(y)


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
    # The actions up to the float range's ends without passing them (the
    # fuzzer is to find the step past), refused ones, poses and a reset.
    "actions": resize(0, 640, 480) + rotate(0, 3, 3e38) + rotate(0, 4, -F32_MAX) + rotate(0, 6, 2)
    + rotate(0, 0, "nan") + pan(0, 1e6, -1e20) + pan(0, "inf", 1) + zoom(0, 1e30) + zoom(0, 0) + zoom(0, 1e-30)
    + set_pose(0, 45, -1, 0, 1e30, 0.1, 1 / 3, -0.0, 1, 0.1) + set_pose(0, 0, 0, 0, 0, 0, 0, 0, 0, "nan")
    + set_pose(1, 1, 1, 1, 1, 1, 1, 1, 45, start=True) + rotate(1, 1, 90) + head12(RESET, 1)
    + head12(ZOOM_LIMITS, 1) + index(LIMITS, 0.5) + index(LIMITS, 2) + zoom(1, 10) + head12(WHEEL_ZOOM, 1)
    + index(FACTORS, 2) + head12(WHEEL, 1) + index(PIXELS, 60) + coordinate(10) + coordinate(10),
    # One finger turning, one held for the menu, a pinch with a third
    # finger, a cancel, at density 2 in a viewport of the left half.
    "touch": resize_density(0, 640, 480, 2) + viewport(0, 0, 0, 320, 480) + head12(SET_TOUCH, 0) + bytes([1])
    + touch(0, 1, DOWN, 100, 100) + touch(0, 1, MOVE, 110, 100) + touch(0, 1, MOVE, 140, 90)
    + touch(0, 1, UP, 140, 90) + touch(0, 2, DOWN, 100, 100) + head12(TICK, 0) + index(TIME_STEPS, 500)
    + touch(0, 2, UP, 100, 100) + head12(CLEAR, 0) + touch(0, 1, DOWN, 100, 100) + touch(0, 2, DOWN, 200, 100)
    + touch(0, 3, DOWN, 300, 100) + touch(0, 2, MOVE, 260, 130) + touch(0, 1, CANCEL, 100, 100)
    + touch(0, 2, MOVE, 300, 130) + touch(0, 1, DOWN, 500, 100),
    # Bindings off one group at a time with the group's event after, and
    # back; two views splitting one window, each dragged.
    "bindings_split": b"".join(head12(BINDINGS, 0) + pick(GROUPS, g) + drag(0, SHIFT, 10, 10, 50, 50)
                               + char(0, "x") + key(0, 100) + key(0, 102, CTRL) + char(0, 27) + char(0, 13, SHIFT)
                               + head12(CLEAR, 0) for g in (62, 61, 59, 55, 47, 31, 64, 63))
    + resize(1, 640, 480) + viewport(1, 0, 0, 320, 480) + drag(1, ALT, 100, 100, 500, 100)
    + drag(1, SHIFT, 400, 100, 300, 300) + viewport(1, 0, 0, 0, 0) + viewport(1, -1, 0, 0, 1)
    + head12(TAKE_CHANGED, 1),
    # The orbit camera in a perspective: placed, turned, panned, dollied by
    # Ctrl and the wheel (toward the pointer too), framed, picked, limited;
    # then the same in the box.
    "orbit_camera": control(0, 1) + perspective(0, 45, 0.1, 100) + look_at(0, (2, 3, 1), (3, 4, 2))
    + drag(0, SHIFT, 100, 100, 180, 60) + drag(0, ALT, 300, 200, 420, 260) + drag(0, CTRL, 300, 200, 300, 330)
    + head12(WHEEL_ZOOM, 0) + index(FACTORS, 2) + head12(WHEEL, 0) + index(PIXELS, 1) + coordinate(100) + coordinate(80)
    + head13(ZOOM_TO_POINTER, 0) + bytes([1]) + head12(WHEEL, 0) + index(PIXELS, -1) + coordinate(500)
    + coordinate(400) + head13(FIT_SPHERE, 0) + plain_point(1, 1, 1) + index(RADII, 1)
    + head13(FIT_BOX, 0) + plain_point(0, 0, 0) + plain_point(1, 2, 3) + pick_at(0, 320, 240, (1, -1, 0))
    + head13(DISTANCE_LIMITS, 0) + index(DISTANCES, 0.5) + index(DISTANCES, 50)
    + head13(PITCH_LIMITS, 0) + index(PITCHES, -30) + index(PITCHES, 60) + drag(0, SHIFT, 100, 100, 100, 600)
    + zoom(0, 1e30) + zoom(0, 1e-30) + perspective(0, 0, 0.1, 100) + drag(0, ALT, 10, 10, 200, 100)
    + head12(WHEEL, 0) + index(PIXELS, 60) + coordinate(10) + coordinate(10) + control(0, 0),
    # Smoothing and transitions with ticks, and ticks until rest; a second
    # view moved meanwhile.
    "orbit_motion": control(1, 1) + perspective(1, 30, 1, 1e6) + head13(SMOOTHING, 1) + index(HALF_LIVES, 80)
    + drag(1, SHIFT, 50, 50, 250, 90) + tick(1) + tick(1, 100) + tick(1, 1000) + drag(0, SHIFT, 5, 5, 60, 60)
    + head13(SETTLE, 1) + head13(TRANSITION, 1) + index(TRANSITION_TIMES, 240) + look_at(1, (7, 0, 7), (0, 7, 0))
    + b"".join(tick(1) for _ in range(8)) + head13(TARGET, 1) + plain_point(2, 2, 2) + bytes([SWITCHES.index(1)])
    + tick(1, 16) + head13(SMOOTHING, 1) + index(HALF_LIVES, 1000) + rotate(1, 4, 90) + head13(SETTLE, 1)
    + key(1, 102, CTRL) + tick(1) + head12(RESET, 1) + head13(SETTLE, 1),
    # The plain scheme's drags with every button, a drag and keys moved.
    "plain_scheme": head13(SCHEME, 0) + bytes([SWITCHES.index(1)]) + drag(0, 0, 100, 100, 160, 130)
    + any_button(0, 2, PRESS, 100, 100) + motion(0, 150, 170) + any_button(0, 2, RELEASE, 150, 170)
    + any_button(0, MIDDLE, PRESS, 100, 100) + motion(0, 100, 170) + any_button(0, MIDDLE, RELEASE, 100, 170)
    + head13(BIND_DRAG, 0) + pick(BUTTONS, 0) + bytes([0]) + index(DRAG_ACTIONS, 4) + drag(0, 0, 10, 10, 90, 50)
    + head13(BIND_KEY, 0) + bytes([1]) + index(BIND_KEYS, "a") + bytes([0]) + index(KEY_ACTIONS, 11) + bytes([0])
    + char(0, "a") + head13(BIND_KEY, 0) + bytes([0]) + index(BIND_KEYS, 100) + bytes([0]) + index(KEY_ACTIONS, 13)
    + bytes([3]) + key(0, 100),
    # The model control with a pivot, in a perspective, turned, framed and
    # picked; a z-up camera kept for later.
    "model_pivot": head13(PIVOT, 1) + index(COORDS, 1) + index(COORDS, 2.5) + index(COORDS, -1)
    + perspective(1, 45, 0.1, 100) + resize(1, 640, 480) + drag(1, SHIFT, 100, 100, 200, 150)
    + head13(FIT_SPHERE, 1) + plain_point(0, 0, 0) + index(RADII, 1) + pick_at(1, 10, 470, (0, 0, 0))
    + look_at(1, (1, 1, 1), (0, 0, 0), "z") + control(1, 1) + drag(1, SHIFT, 100, 100, 200, 150),
    # Limits at their ends: the smallest distance and a dolly to it, the
    # poles, an orbit put back field by field.
    "orbit_limits_ends": control(0, 1) + perspective(0, 179.9, 1e-6, 1e38) + head13(DISTANCE_LIMITS, 0)
    + index(DISTANCES, "min") + index(DISTANCES, "inf") + zoom(0, 1e30) + zoom(0, 1e30) + zoom(0, 1e-30)
    + head13(PITCH_LIMITS, 0) + index(PITCHES, -90) + index(PITCHES, 90) + drag(0, SHIFT, 0, 0, 0, 639)
    + head13(ORBIT, 0) + bytes([2, 3, COORDS.index(1e-40), 5, PITCHES.index(90), 1, COORDS.index(3e38)])
    + head13(DISTANCE_LIMITS, 0) + index(DISTANCES, 0) + index(DISTANCES, 2) + zoom(0, 1e30)
    # Each pair of limits at its narrowest, min equal to max, then turns
    # and zooms against them.
    + head13(PITCH_LIMITS, 1) + index(PITCHES, 60) + index(PITCHES, 60) + drag(1, SHIFT, 0, 0, 0, -300)
    + head13(DISTANCE_LIMITS, 1) + index(DISTANCES, 2) + index(DISTANCES, 2) + zoom(1, 10)
    + head12(ZOOM_LIMITS, 1) + index(LIMITS, 2) + index(LIMITS, 2) + zoom(1, 0.5),
}


def main():
    write_seeds("core_corpus", SEEDS)


if __name__ == "__main__":
    main()
