#!/usr/bin/env python3
"""binofun_reference.py: a second transcription of binofun's exp, sin, cos,
tan and sqrt in Python binary64 arithmetic, used to produce golden bits.

Python floats are IEEE binary64 and every operator below is one rounded
operation (an interpreter cannot fuse a*b+c), so this model computes the
same bits as the C++ library exactly when both follow the same sequence of
operations with the same operand order.  It is written apart from the C++
code on purpose: a slip in either (an operand order in a product, a swapped
sign in a combination) shows as a difference in the golden test.

The tables are recomputed here with exact rational arithmetic (1/k!) or
taken as the bit patterns of their definitions (pi multiples, sin/cos of
k pi/16, ln 2, e), which the C++ table test checks against MPFR.

Usage: python3 tools/binofun_reference.py > tests/binofun/golden_cases.hpp
"""
import math
import random
import struct
from fractions import Fraction


def H(u):
    return struct.unpack("<d", struct.pack("<Q", u))[0]


def bits(d):
    return struct.unpack("<Q", struct.pack("<d", d))[0]


def fdiv(a, b):
    """IEEE a / b, also for a zero divisor (Python raises there)."""
    if b != 0.0 or a != a or b != b:
        return a / b if b != 0.0 else math.nan
    if a == 0.0:
        return math.nan
    return math.copysign(math.inf, a) * math.copysign(1.0, b)


def floor(x):
    return x if (x != x or math.isinf(x)) else float(math.floor(x))


# --- error-free transformations and double-double operations ------------

def split(a):
    t = 134217729.0 * a
    ah = t - (t - a)
    return ah, a - ah


def two_sum(a, b):
    s = a + b
    v = s - a
    return s, (a - (s - v)) + (b - v)


def quick_two_sum(a, b):
    s = a + b
    return s, b - (s - a)


def two_prod(a, b):
    p = a * b
    ah, al = split(a)
    bh, bl = split(b)
    return p, (((ah * bh - p) + ah * bl) + al * bh) + al * bl


def two_sqr(a):
    p = a * a
    ah, al = split(a)
    return p, ((ah * ah - p) + (ah * al) * 2.0) + al * al


def dd_add(a, b):
    s, e = two_sum(a[0], b[0])
    e = e + (a[1] + b[1])
    return quick_two_sum(s, e)


def dd_sub(a, b):
    s, e = two_sum(a[0], -b[0])
    e = e + ((-b[1]) + a[1])
    return quick_two_sum(s, e)


def dd_add_d(a, b):
    s, e = two_sum(b, a[0])
    e = a[1] + e
    return quick_two_sum(s, e)


def dd_mul(a, b):
    p, e = two_prod(a[0], b[0])
    e = e + a[0] * b[1]
    e = e + a[1] * b[0]
    return quick_two_sum(p, e)


def dd_mul_d(a, b):
    p, e = two_prod(a[0], b)
    e = e + a[1] * b
    return quick_two_sum(p, e)


def dd_sqr(a):
    p, e = two_sqr(a[0])
    e = e + (a[0] * a[1]) * 2.0
    return quick_two_sum(p, e)


def dd_div(a, b):
    q1 = fdiv(a[0], b[0])
    p, e = two_prod(q1, b[0])
    s = (((a[0] - p) - e) + a[1]) - q1 * b[1]
    return quick_two_sum(q1, fdiv(s, b[0]))


def sqrt_steps(a):
    x = math.sqrt(a[0]) if a[0] >= 0.0 or a[0] != a[0] else math.nan
    p = x * x
    xh, xl = split(x)
    e = ((xh * xh - p) + (xh * 2.0) * xl) + xl * xl
    return quick_two_sum(x, fdiv(((a[0] - p) - e) + a[1], 2.0 * x))


def finite(x):
    return not (math.isinf(x) or x != x)


def dd_sqrt(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (a[0], 0.0)
    r = sqrt_steps(a)
    if 0.0 < a[0] <= DBL_MAX and not (finite(r[0]) and finite(r[1])):
        q = sqrt_steps((a[0] * 0.25, a[1] * 0.25))
        r = (q[0] * 2.0, q[1] * 2.0)
    return r


def nint_d(d):
    if d > 0.0:
        return floor(d + 0.5)
    return floor(abs(d) + 0.5) * -1.0


def dd_nint(a):
    h = nint_d(a[0])
    if h == a[0]:
        return quick_two_sum(a[0], nint_d(a[1]))
    if abs(h - a[0]) == 0.5:
        if a[1] < 0.0 and h > a[0]:
            h = h - 1.0
        elif a[1] > 0.0 and h < a[0]:
            h = h + 1.0
    return (h, 0.0)


def neg(a):
    return (-a[0], -a[1])


# --- constants and tables ---------------------------------------------------

def nearest_dd(x):
    hi = float(x)
    return (hi, float(x - Fraction(hi)))


INV_FACT = {k: nearest_dd(Fraction(1, math.factorial(k))) for k in range(3, 18)}
LN2 = (H(0x3FE62E42FEFA39EF), H(0x3C7ABC9E3B39803F))
E = (H(0x4005BF0A8B145769), H(0x3CA4D57EE2B1013A))
TWO_PI = (H(0x401921FB54442D18), H(0x3CB1A62633145C07))
PI_2 = (H(0x3FF921FB54442D18), H(0x3C91A62633145C07))
PI_16 = (H(0x3FC921FB54442D18), H(0x3C61A62633145C07))
SIN_TABLE = [None,
             (H(0x3FC8F8B83C69A60B), H(0xBC626D19B9FF8D82)),
             (H(0x3FD87DE2A6AEA963), H(0xBC672CEDD3D5A610)),
             (H(0x3FE1C73B39AE68C8), H(0x3C8B25DD267F6600)),
             (H(0x3FE6A09E667F3BCD), H(0xBC8BDD3413B26456))]
COS_TABLE = [None,
             (H(0x3FEF6297CFF75CB0), H(0x3C7562172A361FD3)),
             (H(0x3FED906BCF328D46), H(0x3C7457E610231AC2)),
             (H(0x3FEA9B66290EA1A3), H(0x3C39F630E8B6DAC8)),
             (H(0x3FE6A09E667F3BCD), H(0xBC8BDD3413B26456))]
EPS = H(0x396FFFFFFFFFFFF9)
NAN = (math.nan, math.nan)
DBL_MAX = H(0x7FEFFFFFFFFFFFFF)
TRIG_LIMIT = 2.0 ** 106


# --- exp ----------------------------------------------------------------------

def ddexp(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (1.0, 0.0)
    if a[0] == 1.0 and a[1] == 0.0:
        return E
    if a[0] <= -709.0:
        return (0.0, 0.0)
    if a[0] >= 709.0:
        return (0.0, 1.0)
    m = floor(a[0] / LN2[0] + 0.5)
    r = dd_sub(a, dd_mul_d(LN2, m))
    r = (r[0] * 0.001953125, r[1] * 0.001953125)
    p = dd_mul(r, r)
    s = dd_add(r, dd_mul_d(p, 0.5))
    p = dd_mul(p, r)
    t = dd_mul(p, INV_FACT[3])
    k = 3
    while abs(t[0]) > H(0x38DFFFFFFFFFFFF9) and k < 17:
        s = dd_add(s, t)
        p = dd_mul(p, r)
        k += 1
        t = dd_mul(p, INV_FACT[k])
    s = dd_add(s, t)
    for _ in range(9):
        s = dd_add((s[0] * 2.0, s[1] * 2.0), dd_sqr(s))
    s = dd_add_d(s, 1.0)
    if m != m:
        return NAN
    scale = math.ldexp(1.0, int(m))  # exact power of two
    return (s[0] * scale, s[1] * scale)


# --- trigonometric kernels ----------------------------------------------------

def trig_reduce(a):
    z = dd_nint(dd_div(a, TWO_PI))
    r = dd_sub(a, dd_mul(TWO_PI, z))
    j = floor(r[0] / PI_2[0] + 0.5)
    t = dd_sub(r, dd_mul_d(PI_2, j))
    k = floor(t[0] / PI_16[0] + 0.5)
    t = dd_sub(t, dd_mul_d(PI_16, k))
    return t, j, k


def sin_taylor(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (0.0, 0.0)
    thresh = (abs(a[0]) * 0.5) * EPS
    y = dd_mul(neg(a), a)
    s = a
    r = dd_mul(a, y)
    t = dd_mul(r, INV_FACT[3])
    s = dd_add(s, t)
    k = 3
    while abs(t[0]) > thresh and k < 17:
        r = dd_mul(r, y)
        k += 2
        t = dd_mul(r, INV_FACT[k])
        s = dd_add(s, t)
    return s


def cos_taylor(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (1.0, 0.0)
    thresh = H(0x395FFFFFFFFFFFF9)
    y = dd_mul(neg(a), a)
    h = (y[0] * 0.5, y[1] * 0.5)
    s = dd_add_d(h, 1.0)
    r = (h[0] + h[0], h[1] + h[1])
    r = dd_mul(r, y)
    t = dd_mul(r, INV_FACT[4])
    s = dd_add(s, t)
    k = 4
    while abs(t[0]) > thresh and k < 16:
        r = dd_mul(r, y)
        k += 2
        t = dd_mul(r, INV_FACT[k])
        s = dd_add(s, t)
    return s


def sincos_taylor(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (0.0, 0.0), (1.0, 0.0)
    s = sin_taylor(a)
    q = dd_mul(s, s)
    return s, dd_sqrt(dd_add_d(neg(q), 1.0))


def reduce_checked(a):
    """(t, j, k) as integers, or the fixed answer of a failed reduction:
    the quadrant marker without a reduction for a finite argument with
    |hi| >= 2^106."""
    if finite(a[0]) and finite(a[1]) and abs(a[0]) >= TRIG_LIMIT:
        return (0.0, 10.0)
    t, j, k = trig_reduce(a)
    if j != j or k != k:
        return NAN
    answer = None
    if j < -2.0 or j > 2.0:
        answer = (0.0, 10.0)
    if abs(k) > 4.0:
        answer = (0.0, 20.0)
    return answer if answer else (t, int(j), int(k))


def ddsin(a):
    if a[0] == 0.0:
        return (0.0, 0.0)
    red = reduce_checked(a)
    if len(red) == 2:
        return red
    t, j, k = red
    if k == 0:
        return {0: lambda: sin_taylor(t), 1: lambda: cos_taylor(t),
                -1: lambda: neg(cos_taylor(t))}.get(j, lambda: neg(sin_taylor(t)))()
    s, c = sincos_taylor(t)
    u, v = COS_TABLE[abs(k)], SIN_TABLE[abs(k)]
    if k > 0:
        if j == 0:
            return dd_add(dd_mul(u, s), dd_mul(v, c))
        if j == 1:
            return dd_sub(dd_mul(u, c), dd_mul(v, s))
        if j == -1:
            return dd_sub(dd_mul(v, s), dd_mul(u, c))
        return dd_sub(neg(dd_mul(u, s)), dd_mul(v, c))
    if j == 0:
        return dd_sub(dd_mul(u, s), dd_mul(v, c))
    if j == 1:
        return dd_add(dd_mul(u, c), dd_mul(v, s))
    if j == -1:
        return dd_sub(neg(dd_mul(u, c)), dd_mul(v, s))
    return dd_sub(dd_mul(v, c), dd_mul(u, s))


def ddcos(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (1.0, 0.0)
    red = reduce_checked(a)
    if len(red) == 2:
        return red
    t, j, k = red
    if k == 0:
        return {0: lambda: cos_taylor(t), 1: lambda: neg(sin_taylor(t)),
                -1: lambda: sin_taylor(t)}.get(j, lambda: neg(cos_taylor(t)))()
    s, c = sincos_taylor(t)
    u, v = COS_TABLE[abs(k)], SIN_TABLE[abs(k)]
    if k > 0:
        if j == 0:
            return dd_sub(dd_mul(u, c), dd_mul(v, s))
        if j == 1:
            return dd_sub(neg(dd_mul(u, s)), dd_mul(v, c))
        if j == -1:
            return dd_add(dd_mul(u, s), dd_mul(v, c))
        return dd_add(neg(dd_mul(u, c)), dd_mul(v, s))
    if j == 0:
        return dd_add(dd_mul(v, s), dd_mul(u, c))
    if j == 1:
        return dd_add(neg(dd_mul(u, s)), dd_mul(v, c))
    if j == -1:
        return dd_sub(dd_mul(u, s), dd_mul(v, c))
    return dd_sub(neg(dd_mul(u, c)), dd_mul(v, s))


def ddtan(a):
    if a[0] == 0.0 and a[1] == 0.0:
        return (0.0, 0.0)
    red = reduce_checked(a)
    if len(red) == 2:
        return red
    t, j, k = red
    s, c = sincos_taylor(t)
    sx, cx = s, c
    if k != 0:
        u, v = COS_TABLE[abs(k)], SIN_TABLE[abs(k)]
        if k > 0:
            sx = dd_add(dd_mul(u, s), dd_mul(v, c))
            cx = dd_sub(dd_mul(u, c), dd_mul(v, s))
        else:
            sx = dd_sub(dd_mul(u, s), dd_mul(v, c))
            cx = dd_add(dd_mul(u, c), dd_mul(v, s))
    if j == 0:
        return dd_div(sx, cx)
    if j == 1:
        return dd_div(cx, neg(sx))
    if j == -1:
        return dd_div(neg(cx), sx)
    return dd_div(neg(sx), neg(cx))


# --- golden cases ---------------------------------------------------------------

def arguments(rng, kind):
    """Arguments spread over the domain of each function, half of them with
    a low word (at most half an ulp of the high word)."""
    out = []
    big = 708.0 if kind == "exp" else 100.0
    for i in range(160):
        if i < 100:
            hi = rng.uniform(-big, big)
        elif i < 130:
            hi = rng.uniform(-1.0, 1.0) * 10.0 ** rng.uniform(-16.0, 0.0)
        elif kind == "exp":
            hi = -rng.uniform(671.0, 708.99)  # low word subnormal or lost
        else:
            hi = rng.uniform(-1.0, 1.0) * 10.0 ** rng.uniform(3.0, 30.0)
        lo = 0.0 if i % 2 == 0 else hi * 2.0 ** -54 * rng.uniform(-1.0, 1.0)
        out.append((hi, lo))
    return out


def ulp_steps(x, n):
    """The binary64 n steps from x (n > 0 up, n < 0 down)."""
    for _ in range(abs(n)):
        x = math.nextafter(x, math.inf if n > 0 else -math.inf)
    return x


def low_word(rng, hi):
    """A low word of at most half an ulp of hi, or zero."""
    if rng.random() < 0.3:
        return 0.0
    return math.ulp(hi) * 0.5 * rng.uniform(-1.0, 1.0)


def edge_arguments(rng, kind):
    """Arguments on both sides of the end of a range: 2^106 for the
    trigonometric functions (where the reduction's error reaches 1), the
    top binade from 0x1.ffffff7ffffffp+1023 to the largest binary64 for the
    square root (where the split square of the root overflows)."""
    out = []
    if kind == "sqrt":
        start = H(0x7FEFFFFF7FFFFFFF)
        for hi in (start, H(0x7FEFFFFF80000000), ulp_steps(DBL_MAX, -1), DBL_MAX):
            out.append((hi, 0.0))
            out.append((hi, math.ulp(hi) * 0.5))
            out.append((hi, -math.ulp(hi) * 0.5))
        for _ in range(24):
            hi = start + rng.random() * (DBL_MAX - start)
            out.append((hi, low_word(rng, hi)))
        for hi in (2.0 ** 900, H(0x7E37E43C8800759C), 2.0 ** 1000, ulp_steps(2.0 ** 1023, -1)):
            out.append((hi, low_word(rng, hi)))
        return out
    for sign in (1.0, -1.0):
        for n in (-2, -1, 0, 1):
            hi = sign * ulp_steps(TRIG_LIMIT, n)
            out.append((hi, 0.0))
            out.append((hi, low_word(rng, hi)))
        for _ in range(12):
            hi = sign * 2.0 ** rng.uniform(92.0, 106.0)
            out.append((hi, low_word(rng, hi)))
        for _ in range(6):
            hi = sign * 2.0 ** rng.uniform(106.0, 1023.9)
            out.append((hi, low_word(rng, hi)))
        for hi in (H(0x788488204BEB8AAB), 1e301, DBL_MAX):
            out.append((sign * hi, 0.0))
    return out


def print_table(name, f, args):
    print()
    print("inline golden_case const GOLDEN_%s[] = {" % name)
    for a in args:
        r = f(a)
        print("    {0x%016X, 0x%016X, 0x%016X, 0x%016X},"
              % (bits(a[0]), bits(a[1]), bits(r[0]), bits(r[1])))
    print("};")


def main():
    rng = random.Random(20240611)
    funcs = [("exp", ddexp), ("sin", ddsin), ("cos", ddcos), ("tan", ddtan)]
    print("// Generated by tools/binofun_reference.py; do not edit.")
    print("// Regenerate with: python3 tools/binofun_reference.py > tests/binofun/golden_cases.hpp")
    print("//")
    print("// Golden bits of ddexp, ddsin, ddcos and ddtan, computed by an independent")
    print("// transcription of their operation sequences in Python binary64 arithmetic,")
    print("// and of ddsin, ddcos, ddtan and ddsqrt at the ends of their ranges (_EDGE).")
    print("// Each row: argument (hi, lo) and result (hi, lo), as bit patterns.")
    print("#ifndef BINOTETRA_TESTS_BINOFUN_GOLDEN_CASES_HPP")
    print("#define BINOTETRA_TESTS_BINOFUN_GOLDEN_CASES_HPP")
    print()
    print("#include <cstdint>")
    print()
    print("namespace bt_test {")
    print()
    print("struct golden_case {")
    print("    std::uint64_t a_hi, a_lo, r_hi, r_lo;")
    print("};")
    for name, f in funcs:
        print_table(name.upper(), f, arguments(rng, name))
    # The ends of the ranges, from a stream of their own.
    edge = random.Random(106)
    trig_edge = edge_arguments(edge, "trig")
    for name, f in funcs[1:]:
        print_table(name.upper() + "_EDGE", f, trig_edge)
    print_table("SQRT_EDGE", dd_sqrt, edge_arguments(edge, "sqrt"))
    print()
    print("}  // namespace bt_test")
    print()
    print("#endif  // BINOTETRA_TESTS_BINOFUN_GOLDEN_CASES_HPP")


if __name__ == "__main__":
    main()
