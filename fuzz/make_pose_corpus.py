#!/usr/bin/env python3
"""Writes the pose fuzzer's orbit (pose2) seeds into fuzz/pose_corpus.

The pose1 seeds there are kept as they are.  Each orbit seed is either a
text, or eleven little-endian floats (target x y z, distance, yaw, pitch,
roll, up x y z, scale) as the fuzzer reads its first 44 bytes.

Run it after changing the orbit's text: python3 fuzz/make_pose_corpus.py
"""
import os
import struct

F32_MAX = 3.4028234663852886e38
F32_MIN = 1.1754943508222875e-38


def floats(*values):
    return struct.pack("<11f", *values)


SEEDS = {
    "orbit_example": b"pose2 tx=4 ty=1 tz=-3 d=9.5 yaw=30 pitch=20 roll=0 ux=0 uy=1 uz=0 s=1",
    # Every number at its longest: the text's longest form, near the limit.
    "orbit_longest": (b"pose2 tx=-1.17549435e-38 ty=-3.40282347e+38 tz=-1.17549421e-38 d=3.40282347e+38 "
                      b"yaw=-1.17549435e-38 pitch=-1.17549435e-38 roll=-1.17549435e-38 ux=1.17549435e-38 uy=-1 "
                      b"uz=-0 s=1.17549435e-38"),
    "orbit_errors": b"pose2 tx=4 ty=1 tz=-3 d=0 yaw=nan pitch=20 roll=0 ux=0 uy=1 uz=0 s=1",
    "orbit_floats_usable": floats(4, 1, -3, 9.5, 30, 20, -0.0, 0, 1, 0, 1),
    "orbit_floats_ends": floats(F32_MAX, -F32_MAX, 1e-45, F32_MIN, -F32_MAX, 89.9, F32_MAX, 0, 0, -1, F32_MAX),
    "orbit_floats_out_of_range": floats(0, 0, 0, 0, 0, 95, 0, 0, 0, 0, -1),
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pose_corpus")
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
