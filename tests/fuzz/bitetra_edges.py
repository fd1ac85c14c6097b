#!/usr/bin/env python3
"""Writes the chosen inputs of bitetra's fuzz target at the ends of the
range into tests/fuzz/corpus/bitetra, each file named by the SHA-1 of its
bytes as libFuzzer names its inputs, so that the corpus replay of every test
run covers them.

An input is decoded as fuzz_shapes.hpp and fuzz_support.hpp read it: the
pick byte (the export's place among the target's picks, fuzz_picks.h: the
bitetra exports of a regular shape in the order of exports/exports.def),
the sizes m and n (two bytes each, the value + 6), then the words of each
element (of a, then of b for a binary export): a leading word as mode 0 and
its 8 bytes (a raw bit pattern), each lower word as mode 0, mode 0 and its 8
bytes.

    python3 tests/fuzz/bitetra_edges.py        # (re)writes the inputs
    python3 tests/fuzz/bitetra_edges.py --list # prints them, writes nothing
"""
import hashlib
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Each input: the export and its elements, each element the words of a (and
# of b for a binary export), as bit patterns or binary64 values.
h = float.fromhex
MAX = 0x7FEFFFFFFFFFFFFF
INF = 0x7FF0000000000000
NZ = 0x8000000000000000
PI2 = (0x3FF921FB54442D18, 0x3C91A62633145C07, 0xB91F1976B7ED8FBC, 0x35B4CF98E804177D)
NEAR_PI2 = h("0x1.6ac5b262ca1ffp+849")  # a binary64 within 2^-60 of a multiple of pi/2

INPUTS = [
    # Sums, products and quotients at 2^1024 - 2^970, and results below the
    # normal range.
    ("ddadd", [((MAX, 0), (h("0x1p970"), 0)), ((MAX, 0), (h("0x1p969"), 0)), ((1e308, 0), (1e308, 0)),
               ((MAX | NZ, 0), (MAX, 0)), ((h("0x1p-1074"), 0), (h("-0x1p-1074"), 0)), ((NZ, 0), (NZ, 0))]),
    ("ddsub", [((h("0x1.27457fa579b6bp+0"), h("0x1.ff79316a52c70p-54")), (h("0x1.27457fa579b6cp+0"), h("-0x1.fed5d2960e845p-54"))),
               ((MAX, h("0x1p969")), (h("-0x1p969"), 0)), ((h("0x1p-1022"), h("-0x1p-1074")), (h("0x1p-1022"), 0))]),
    ("ddmul", [((1.4e300, 0), (1.0, 0)), ((1e301, 0), (1e-10, 0)), ((h("0x1p-600"), 0), (h("-0x1p-600"), 0)),
               ((MAX, h("0x1p969")), (1.0, 0)), ((h("0x1p-537"), h("0x1p-600")), (h("0x1p-537"), 0)), ((MAX, 0), (-2.0, 0))]),
    ("dddiv", [((3.0, 0), (1e305, 0)), ((1.0, 0), (NZ, 0)), ((h("0x1p-1074"), 0), (h("-0x1p1000"), 0)),
               ((MAX, 0), (0.5, 0)), ((1e-300, 0), (1e300, 0)), ((MAX, h("0x1p969")), (MAX, h("0x1p969")))]),
    ("qdmul", [((MAX, h("0x1p969"), h("0x1p915"), h("0x1p861")), (1.0, 0, 0, 0)), ((h("0x1p-537"), 0, 0, 0), (h("0x1p-537"), h("0x1p-600"), 0, 0)),
               ((1e300, 0, 0, 0), (1e10, 0, 0, 0)), ((h("0x1p-1074"), 0, 0, 0), (0.5, 0, 0, 0))]),
    ("qddiv", [((3.0, 0, 0, 0), (1e305, 0, 0, 0)), ((MAX, 0, 0, 0), (h("0x1p-60"), 0, 0, 0)),
               ((h("0x1p-1074"), 0, 0, 0), (3.0, 0, 0, 0)), ((1.0, 0, 0, 0), (NZ, 0, 0, 0))]),
    # Square roots from the subnormals to DBL_MAX.
    ("ddsqrtv", [(MAX, 0), (h("0x1.ffffff8p+1023"), 0), (h("0x1p-1074"), 0), (h("0x1p-1022"), h("-0x1p-1074")),
                 (NZ, 0), (INF, 0)]),
    ("qdsqrtv", [(MAX, h("0x1.fffffffffffffp969"), 0, 0), (h("0x1p-1074"), 0, 0, 0), (1e-301, 0, 0, 0),
                 (1e301, 0, 0, 0), (1.0, 3.0, 0, 0)]),
    # Exponentials next to the overflow threshold 709.782712893384, where
    # the results leave the normal range and next to the smallest result.
    ("ddexpv", [(709.782712893384, 0), (709.7827128933839, 0), (709.5, 0), (-708.4, 0),
                (-745.13, 0), (-709.5, 0)]),
    ("qdexpv", [(709.782712893384, 0, 0, 0), (709.7827128933839, 0, 0, 0), (-708.4, 0, 0, 0),
                (-745.13, 0, 0, 0), (-600.0, 0, 0, 0), (32.0, h("-0x1p-48"), 0, 0)]),
    # Trigonometric functions at the largest arguments, next to multiples of
    # pi/2 and at the smallest.
    ("ddsinv", [(MAX, 0), (1e300, 0), (NEAR_PI2, 0), (2 * PI2[0], 2 * PI2[1]), (h("0x1p-1074"), 0), (1e22, 0)]),
    ("ddcosv", [(MAX, 0), (1e300, 0), (NEAR_PI2, 0), (PI2[0], PI2[1]), (h("0x1p106"), 0), (h("0x1p-1074"), 0)]),
    ("ddtanv", [(MAX, 0), (NEAR_PI2, 0), (PI2[0], PI2[1]), (PI2[0] | NZ, PI2[1] | NZ), (h("0x1p-1074"), 0), (1e30, 0)]),
    ("qdsinv", [(MAX, 0, 0, 0), (1e100, 0, 0, 0), (NEAR_PI2, 0, 0, 0), PI2, (h("0x1p212"), 0, 0, 0)]),
    ("qdcosv", [(MAX, 0, 0, 0), (NEAR_PI2, 0, 0, 0), PI2, (1e300, 0, 0, 0), (h("0x1p-1074"), 0, 0, 0)]),
    ("qdtanv", [(MAX, 0, 0, 0), (NEAR_PI2, 0, 0, 0), PI2, (1e299, 0, 0, 0), (h("0x1p-1074"), 0, 0, 0)]),
]


def bits(w):
    if isinstance(w, float):
        return struct.unpack(">Q", struct.pack(">d", w))[0]
    return w


def picks():
    """The bitetra exports the target picks among, in order."""
    shapes = {"elementwise", "binary", "dual", "power", "scalar", "convert", "compare"}
    out = []
    with open(os.path.join(ROOT, "exports", "exports.def")) as f:
        for line in f:
            m = re.match(r"BT_EXPORT\(bitetra, (\w+), (\w+),", line)
            if m and m.group(2) in shapes:
                out.append((m.group(1), m.group(2)))
    return out


def encode(name, elements):
    order = picks()
    index = [n for n, _ in order].index(name)
    binary = dict(order)[name] == "binary"
    out = bytearray([index])
    out += bytes([0, len(elements) + 6, 0, 1 + 6])  # m = count, n = 1
    for e in elements:
        for number in (e if binary else (e,)):
            for j, w in enumerate(number):
                out += bytes([0] if j == 0 else [0, 0]) + struct.pack(">Q", bits(w))
    return bytes(out)


def main():
    corpus = os.path.join(HERE, "corpus", "bitetra")
    for name, elements in INPUTS:
        data = encode(name, elements)
        sha = hashlib.sha1(data).hexdigest()
        print(sha, name, len(elements), "elements")
        if "--list" not in sys.argv:
            with open(os.path.join(corpus, sha), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
