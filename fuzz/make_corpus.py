#!/usr/bin/env python3
"""Writes the event fuzzer's seed corpus (fuzz/corpus), one file per seed.

Each seed is a short GLUT event sequence in the fuzzer's input format (see
LLVMFuzzerTestOneInput in event_fuzzer.cpp): an operation byte, a modifier
byte, then the operation's own bytes.  The seeds walk up to every limit the
viewer guards, so the fuzzer starts from them rather than having to find
them: the facet cap and the top of the int range, the minimum facet count,
a zoom into the subnormal range, to zero and to infinity, window sizes of 0
and less from reshape and from GLUT alone, and the wider events.

Run it after changing the input format: python3 fuzz/make_corpus.py
"""
import os
import struct

SHIFT, CTRL, ALT, SUPER = 1, 2, 4, 8
MOUSE, MOTION, KEY, SPECIAL, RESHAPE, WINDOW_SIZE, PLUS, MINUS, SET_FACETS, MENU = range(10)
INT_MAX, INT_MIN = 2**31 - 1, -2**31

# Indices into the fuzzer's tables.
SIZES = [0, 1, 2, 300, 600, 4096, INT_MAX, -1, INT_MIN]
FACETS_3, CAP_MINUS_1, CAP, CAP_PLUS_1, INT_MAX_MINUS_1, FACETS_INT_MAX = range(6)
SPECIAL_KEYS = list(range(1, 13)) + list(range(100, 120))
MENU_VALUES = [1, 2, -1, INT_MAX, INT_MIN]


def i32(v):
    return struct.pack(">i", v)


def coordinate(v):
    if -64 <= v <= 639:
        kind = (v + 64) // 64
        return bytes([kind, v + 64 - kind * 64])
    return bytes([200]) + i32(v)


def pick(table, v):
    return bytes([table.index(v)]) if v in table else bytes([224]) + i32(v)


def mouse(button, state, x, y, mods=0):
    return bytes([MOUSE, mods, button, state]) + coordinate(x) + coordinate(y)


def motion(x, y, mods=0):
    return bytes([MOTION, mods]) + coordinate(x) + coordinate(y)


def key(k, mods=0):
    return bytes([KEY, mods, ord(k) if isinstance(k, str) else k]) + coordinate(10) + coordinate(10)


def special(k, mods=0):
    return bytes([SPECIAL, mods]) + pick(SPECIAL_KEYS, k) + coordinate(10) + coordinate(10)


def reshape(w, h):
    return bytes([RESHAPE, 0]) + pick(SIZES, w) + pick(SIZES, h)


def window_size(w, h):
    return bytes([WINDOW_SIZE, 0]) + pick(SIZES, w) + pick(SIZES, h)


def presses(op, times_byte=0):  # 1 + 64 * times_byte presses
    return bytes([op, 0, times_byte])


def set_facets(index):
    return bytes([SET_FACETS, 0, index])


def menu(value):
    return bytes([MENU, 0]) + pick(MENU_VALUES, value)


LEFT, MIDDLE, RIGHT = 0, 1, 2
DOWN, UP = 0, 1

SEEDS = {
    # Over the cap and to the top of the int range, where + stops.
    "facets_cap": set_facets(CAP_PLUS_1) + presses(MINUS) + set_facets(INT_MAX_MINUS_1) + presses(PLUS)
    + presses(PLUS) + presses(MINUS) + set_facets(FACETS_INT_MAX) + presses(PLUS, 1),
    # Exactly at the cap.
    "facets_at_cap": set_facets(CAP),
    # Up to the cap one press at a time, and one past it.
    "facets_to_cap": set_facets(CAP_MINUS_1) + presses(PLUS) + presses(PLUS),
    # Down to the minimum and once more, singly and in a run.
    "facets_min": presses(MINUS, 1) + presses(MINUS) + presses(PLUS) + set_facets(FACETS_3)
    + presses(MINUS) + presses(MINUS),
    # A Ctrl drag up in 2000-pixel steps: each divides the scale by about
    # 10^3.44, so the 12th would land in the subnormal range; then a step to
    # zero and one to infinity.
    "zoom_limits": mouse(LEFT, DOWN, 0, 0, CTRL)
    + b"".join(motion(0, -2000 * k) for k in range(1, 14))
    + motion(0, INT_MIN) + motion(0, INT_MAX) + mouse(LEFT, UP, 0, 0, CTRL),
    # Alt drags while GLUT reports a width of 0, then of less, then none at
    # all after a minimised window's reshape.
    "pan_window_size": window_size(0, 0) + mouse(LEFT, DOWN, 10, 10, ALT) + motion(100, 50)
    + window_size(-1, 300) + mouse(LEFT, DOWN, 10, 10, ALT) + motion(200, 80)
    + window_size(INT_MIN, INT_MIN) + mouse(LEFT, DOWN, 10, 10, ALT) + motion(-64, 639)
    + reshape(0, 0) + mouse(LEFT, DOWN, 10, 10, ALT) + motion(300, 300),
    # Sizes of 0 and less on either side, then extremes that are valid.
    "reshape_limits": reshape(0, 300) + reshape(300, 0) + reshape(-1, -1) + reshape(INT_MIN, 1)
    + reshape(1, INT_MIN) + reshape(0, 0) + reshape(INT_MAX, 1) + mouse(LEFT, DOWN, 0, 0, ALT)
    + motion(INT_MAX, INT_MIN) + reshape(1, INT_MAX) + reshape(300, 300),
    # Wheel and extra buttons, with and without modifiers, inside a drag.
    "buttons": mouse(LEFT, DOWN, 50, 50, SHIFT) + motion(80, 90) + mouse(3, DOWN, 80, 90)
    + mouse(3, UP, 80, 90) + motion(100, 100) + mouse(4, DOWN, 0, 0, SHIFT | SUPER)
    + mouse(LEFT, DOWN, 50, 50, SHIFT) + mouse(5, DOWN, 1, 1) + mouse(8, UP, 1, 1, ALT)
    + mouse(7, DOWN, 1, 1) + mouse(MIDDLE, DOWN, 1, 1) + motion(9, 9) + mouse(RIGHT, UP, 2, 2),
    # F1-F12 and the modifier keys freeglut reports, amid the view keys.
    "special_keys": special(1) + special(12, SHIFT) + special(112, SHIFT) + special(114, CTRL)
    + special(102, CTRL) + special(116, ALT) + special(100, ALT) + special(118, SUPER)
    + special(104, CTRL | ALT) + special(105) + special(119) + special(103, SHIFT | CTRL),
    # Letter keys, Shift+Enter, Escape (kept from ending the run) and menu
    # values other than the quit entry.
    "keys_menu": key("x") + key("Y", SHIFT) + key("z") + key(13, SHIFT) + key(27) + key("a", CTRL)
    + menu(1) + menu(-1) + menu(INT_MAX) + menu(INT_MIN),
    # A key with Shift in the middle of a stale plain drag picks up from the
    # stale pointer position.
    "stale_drag": mouse(LEFT, DOWN, 10, 20, SHIFT) + mouse(LEFT, UP, 40, 50) + key("a", SHIFT)
    + motion(100, 100) + motion(-64, 639),
}


def write_seeds(folder, seeds):
    """Replaces fuzz/<folder> with one file per seed."""
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), folder)
    os.makedirs(here, exist_ok=True)
    for name in os.listdir(here):
        os.remove(os.path.join(here, name))
    for name, data in seeds.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)


def main():
    write_seeds("corpus", SEEDS)


if __name__ == "__main__":
    main()
