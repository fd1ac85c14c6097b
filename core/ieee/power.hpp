// IEEE-grade cube roots, hypotenuses and powers of bitetra (the kernels
// ieee_dd_cbrt, ieee_qd_cbrt of ddcbrt, qdcbrt, ieee_dd_hypot,
// ieee_qd_hypot of ddhypot, qdhypot, ieee_dd_power of ddpower and
// ieee_qd_power of qdpower),
// following the conventions of core/ieee/ieee.hpp.  u = 2^-53 throughout.
//
// Cube root.  cbrt(x) of the exact sum of the words, odd, over the whole
// range (subnormals included); the results lie in [2^-358, 2^342) and are
// always normal.  Steps, every lane the same sequence:
//  1. x normalised exactly (two_sum of the words for a double-double, the
//     canonical form of ieee_qd_normalise for a quad-double).  +-0, +-inf
//     give themselves (lower words +0), NaN gives 0x7FF8000000000000 in
//     every word.
//  2. e = floor(log2 |x0|) from the bits, k = floor(e / 3), s = |x| 2^-3k in
//     [1, 8), by two exact factors 2^-3k = f1 f2 (a subnormal x scaled up
//     is exact; scaled down, a lower word can fall below 2^-1074, an
//     absolute change of at most 2^-1075 in s >= 1).
//  3. A binary64 start: a cubic in s0 (Chebyshev interpolation of s^(1/3)
//     on [1, 8], relative error 0.0132), then two Halley steps
//     y <- y (y^3 + 2 s0) / (2 y^3 + s0) in binary64 (cubic convergence:
//     0.0132 -> 1.5e-6 -> below 2^-51 with the roundings).
//  4. One Halley step on the full s in double-double:
//         y' = y - c,  c = y (y^3 - s) / (2 y^3 + s),
//     y^3 = two_sqr(y) y (relative error <= 2^-105), the difference y^3 - s
//     formed with the exact subtraction of the leading words (Sterbenz), c
//     by dd_mul_d and dd_div (relative error <= 2^-102 of c, and |c| <=
//     2^-51 y/3).  Halley's step leaves a relative error of order e^3
//     (e <= 2^-51: negligible); the rounding of y^3 gives at most 2^-105 s
//     absolute in y^3 - s, 2^-106.5 y in c; c's own error 2^-154 y; the
//     final sum y - c 2^-106 y.  So the double-double result is within
//     2^-104.5 of cbrt(s) relative.
//     The quad-double takes this result as Y = (y, y_lo) and makes one
//     Halley step more in quad-double: Y^3 by two products of qd_core::mul
//     (core/ieee/qd_arith.hpp: Y's lower word lies far below half an ulp of
//     y, a gap that qd_mul's and qd_sqr's shortened sums do not allow for;
//     relative error <= 2^-209), r = Y^3 - s by qd_sub (exact top words), and the
//     correction c = Y r / (2 Y^3 + s) in double-double from the leading
//     words of r (renormalised by two_sum: after the cancellation they
//     need not be) and of Y^3 (relative error <= 2^-102 of |c| <=
//     2^-104.5 Y, that is 2^-206.5 Y), Y - c by qd_sub (2^-211).  The
//     cubic term is 2^-313; with the 2^-209 s of Y^3 (2^-210.6 Y in c) the
//     quad-double result is within 2^-206.3 of cbrt(s).
//  5. Exact cubes.  When cbrt(x) is a number of the format (a double-double
//     x = q^3 has q of at most 36 significant bits, a quad-double q of at
//     most 71 bits, two words), the result of step 4 is q within the
//     error above, its leading word(s) are q's and the words below are at
//     most 2^-104.5 (2^-206.3) of the leading word.  So every lower word of
//     magnitude at most 2^-103 |c0| (double-double) or 2^-206 |c0|
//     (quad-double) is set to +0: exact cubes give their root exactly
//     (cbrt(8) = 2, cbrt(-27) = -3, cbrt(2^-1074) = 2^-358), and any other
//     result moves by at most 2^-103 (2^-206) relative, which the bounds
//     below include.
//  6. The root scaled back by 2^k (exact: the results are normal) and the
//     sign of x given to it.
// Error bounds: 2^-104.5 + 2^-103 < 2^-102.4 relative (double-double),
// 2^-206.3 + 2^-206 < 2^-205.1 (quad-double), for every finite x != 0.
//
// Hypotenuse.  hypot(x, y) = sqrt(x^2 + y^2) of the exact sums of the
// words, without overflow or underflow of the squares:
//  1. x and y normalised exactly; either of them +-inf gives +inf (even
//     with a NaN), else a NaN gives 0x7FF8000000000000 in every word.
//  2. u = the larger of |x|, |y| by leading words, v the other; a zero v
//     gives u exactly (hypot(x, +-0) = |x|, its lower words +0).
//  3. e = floor(log2 u0), both scaled by 2^-e (two exact factors): u in
//     [1, 2); a v below 2^-240 after the scaling is replaced by zero (its
//     contribution to the root is below 2^-481 relative).  The squares and
//     their sum t in [1, 5) by dd_sqr, dd_add (qd_core::mul and
//     qd_core::add, which allow for gaps between the words): relative
//     error <= 2^-104.4 (2^-209); the root by the IEEE-grade square root
//     (core/ieee/dd_arith.hpp, qd_arith.hpp: <= 2^-103, 2^-206 relative),
//     the error of t halved by the root: <= 2^-102.6 (dd), 2^-205.8 (qd).
//  4. The root scaled back by 2^e: exact in the normal range; a result at
//     or beyond 2^1024 - 2^970 is +inf; a subnormal result has each word
//     rounded once to a multiple of 2^-1074 and is renormalised, an error
//     of a few units of 2^-1074.
//
// Power.  x^y of the exact sums of the words, y real (ieee_dd_power):
//  1. x and y normalised exactly; the special cases of C99's pow decided on
//     the values by masks (dd_power_cases), in this precedence: y = +-0 and
//     x = +1 give 1 (even with a NaN); a NaN gives NaN; y = +-inf gives 1 at
//     |x| = 1, else 0 or +inf by |x| against 1 and the sign of y; x = +-0
//     or +-inf gives 0 or +inf by the sign of y, with the sign of x for an
//     odd integer y; a finite x < 0 with a finite non-integer y gives NaN.
//     y is an integer when each of its normalised words is (a lower word
//     of a normalised number is at most half an ulp of the word above, so
//     it cannot cancel a fraction of it); odd when an odd number of its
//     words is odd (above 2^53 the lower word decides).  A negative x with
//     an integer y takes |x| and the sign by parity.
//  2. t = y log |x| carried in quad-double: log |x| by the quad-double
//     logarithm (core/fun/log.hpp, relative error <= 2^-204, no loss next
//     to 1 since y - c is formed exactly), the product by qd_core::mul.
//     Next to 1, where |x| = 1 + u with |u| < 2^-400 (the leading word is 1),
//     t = y u instead (log(1 + u) = u (1 - u/2 + ...), a relative change
//     below 2^-400), formed as (y 2^-600) (u 2^600) so that no split
//     overflows; for |x| farther from 1, |log x| > 2^-401 and
//     |y| <= 1500 / |log x| < 2^412 keeps every product in range.  A
//     |y log x| beyond 1500 saturates to +-1500 (+inf or +0 below).  So t
//     carries an absolute error of at most 1500 2^-204 + 2^-212 < 2^-193.
//  3. e^t = e^h (1 + l), h = (t0, t1), l = t2 + t3 (|l| <= 2^-96): e^h by
//     the IEEE-grade exponential (core/ieee/exp.hpp, whole range, relative
//     error <= 2^-101.1, +inf and +0 decided on h), times 1 + l by one
//     binary64 product e0 l added with dd_add_d (its rounding 2^-149, the
//     term l^2/2 below 2^-192).  Relative error <= 2^-101.1 + 2^-192 +
//     2^-193 (from t) < 2^-101 in the normal range; below, the
//     exponential's own few units of 2^-1074.
//  4. An integer y with 1 <= |y| <= 512 (y's leading word alone) whose
//     power lies in the normal range takes the exact path instead
//     (dd_integer_power), for a block only where some lane needs it: m^|y|
//     in quad-double by repeated squaring, m = |x| 2^-e in [1, 2), error
//     <= 2^-203 relative, rounded once to the nearest double-double (2^-106)
//     and scaled back exactly.  Where x^y is a double-double D, the
//     quad-double power lies within 2^-203 |D| of D, and the words of a
//     power of a double-double leave no gap of 150 bits ((1 + d)^n with a
//     non-zero d below 2^-53 has the term n d next to 1 and n(n-1)/2 d^2
//     next to it), so rounding it to the nearest double-double gives D
//     itself: 3^20, 10^22 and (1 + 2^-52)^2 = 1 + 2^-51 + 2^-104 come out
//     exactly.
// Error bound of ddpower: 2^-100 relative for results >= 2^-969 (measured
// worst 2^-103.6 by tests/bitetra/test_power.cpp), a few units of 2^-1074
// below.
//
// Quad-double power.  x^y of the exact sums of four words (ieee_qd_power).
// e^t has the relative error of the absolute error of t = y log |x|, and
// |t| reaches 745 before the result leaves the range: a quad-double
// logarithm (2^-208 relative) times y (2^-209) would leave 2^-199 of the
// result.  So t is formed to about 2^-216 |t| from pieces whose large
// parts are exact, and e^t from its nearest quad-double and what is left:
//  1. x and y normalised exactly; the special cases as for the
//     double-double (power_cases_of on the words: y is an integer when each
//     of its four words is, odd when an odd number of them is odd).
//  2. Away from 1 (|x| not of leading word 1 with the next below 2^-300):
//     the reduction of core/fun/log.hpp, |x| = 2^k y', c = 1 + j/64,
//         log |x| = k ln2 + log c + 2s + 2s q,  s = d / n,
//     d = y' - c exact in four words, n = y' + c exact in five (a two_sum
//     chain), q = s^2 (1/3 + s^2/5 + ... + s^24/27).
//     - k ln2 = sum of k L_i over the six words L_i of ln 2 of at most 42
//       bits (core/ieee/ieee_exp_tables.hpp): exact products for
//       |k| <= 1074 < 2^11; the words leave 2^-264 of ln 2, 2^-254 absolute,
//       against |log x| >= 0.34 where k != 0.
//     - log c in five words: the four of qd_log_rows and power_log_tail
//       (tools/gen_power_tables.cpp), within 2^-264 |log c|, and |log c| <=
//       2 |log x|.
//     - s = sigma + rho: sigma the 26-bit head of RN(d0 / n0), |s - sigma|
//       <= 2^-25 |s|; R = d - sigma n from the products sigma n_i by
//       two_prod (exact; sigma n4 plainly, 2^-265 |d|), d0 - RN(sigma n0)
//       exact (Sterbenz), the other terms summed by qd_core::add, every
//       operand at most 2^-24 |d|: R within 2^-232 |d|.  rho = R / n by
//       qd_div on n rounded to four words (2^-207 of |rho| <= 2^-24 |s|).
//       So s is known to 2^-230 |s|.
//     - 2s q from s = sigma + rho in quad-double, as in the logarithm: a
//       few units of 2^-209 of a term of at most 2^-16.5 |2s|.  The series
//       is cut after s^27/27: the first omitted term is below |s|^28 / 29
//       of s, that is 2^-228.9 where c >= 1 (n >= 2, |s| <= 2^-8) and
//       2^-214.9 where c < 1 (|s| <= 2^-7.5); there |log x| >= 2^-7 and
//       |2s| <= 2^-6.5 where j = -1 (|s| <= 2^-8 then too), |log x| >=
//       2^-5.6 where j <= -2, so the cut costs at most 2^-215.8 |log x|.
//     - The head: h1 + l1 = k L0 + log c's leading word and h2 + l2 = h1 +
//       2 sigma by two_sum (exact), A the 26-bit head of h2 (h2 - A exact),
//       and D = (h2 - A) + l2 + l1 + k L1 + ... + k L5 + the four lower
//       words of log c + 2 rho + 2s q by qd_core::add.  Each of these terms
//       is at most 2^-15.5 |log x| (|h2| <= 3 |log x|, |2s| <= 2^0.5
//       |log x|), so the sums add a few units of 2^-209 of that: below
//       2^-222 |log x|.
//     Next to 1, |x| = 1 + u with |u| < 2^-300, u exact as x's lower
//     words: log |x| = u - u^2/2 within 2^-600 |u|.  Scaled by 2^600 (and y
//     by 2^-600, so that no product leaves the range): U = u 2^600 exactly,
//     A the 26-bit head of U0, D = (U0 - A) + U1 + U2 - U^2 2^-601 (U^2 by
//     qd_core::mul, 2^-209 of a term 2^-300 of U).
//     Lq = A + D in quad-double (2^-209).  log |x| = A + D within 2^-215.7
//     |log x| in all.
//  3. t = Yh A + (Yh D + (Y - Yh) Lq), Y = y (times 2^-600 next to 1), Yh
//     the 26-bit head of Y0: Yh A is exact (26 by 26 bits; should it fall
//     below 2^-1022, |t| < 2^-990 and e^t is 1 within that); Y - Yh by
//     qd_add_d of the exact Y0 - Yh to the lower words, |Y - Yh| <= 2^-26
//     |Y|; Yh D by qd_mul_d (2^-211 of a term <= 2^-15.5 |t|) and
//     (Y - Yh) Lq by qd_core::mul (2^-208 of a term <= 2^-26 |t|).  So t is
//     known to 2^-215.7 |t| + 2^-224 |t|, at most 2^-206.1 for |t| <= 745.
//     A word of y lost to the scaling by 2^-600 is below 2^-422 and moves t
//     by less than 2^-722.  A |Y0 Lq0| beyond 1500 (or an overflowing
//     product) saturates t to +-1500: +inf or +0.
//  4. t = H + l: H = Yh A + Q by qd_core::add (Q the bracket above), l =
//     ((Yh A - H0) + Q) - (H1 + H2 + H3) by qd_core::add (Yh A - H0 exact
//     by Sterbenz, |Q| <= 2^-15 |t|; every operand at most 2^-14 |t|, so
//     l is known to 2^-222 |t|; |l| <= 2^-208 |t|).  e^t = e^H (1 + l): e^H
//     by the IEEE-grade exponential (core/ieee/exp.hpp, relative error <=
//     2^-206.1 in the normal range, +inf and +0 decided on H), plus e0 l by
//     qd_add_d (2^-211; l^2 below 2^-400).
//  5. Whole exponents n (y's leading word alone) where x^n is a short
//     number of the format take an exact path instead, for a block only
//     where some lane needs it (merged by select; the general path runs
//     only when some lane is left): |x| = M 2^l with M odd, M < 2^b (b from
//     the exponent of x's leading word and the lowest set bit of its last
//     non-zero word).  For n >= 1 with b n <= 200, or M = 1 and n <= -1,
//     x^n = M^n 2^(l n) with M^n < 2^200 an integer: M^n by repeated
//     squaring in quad-double (at most 16 products by qd_core::mul,
//     2^-209 relative each: within 2^-5 of M^n), rounded to the nearest
//     integer (qd_nint, put right by the nearest integer of what it leaves)
//     and scaled by 2^(l n) in two exact factors, where x^n is normal and
//     2^(l n) >= 2^-1074; n = 1 gives |x|.  So 3^100, 10^60, (1 + 2^-52)^3
//     and 2^-1000 come out exactly.
// Error bound of qdpower: 2^-206.1 + 2^-206.1 + 2^-211 < 2^-205 relative
// for results >= 2^-863 (measured worst 2^-210.5 by
// tests/bitetra/test_power.cpp), the exponential's few units of 2^-1074
// below; exact for the whole exponents of step 5.  Every lane runs both
// forms of step 2 and takes its own by select.
//
// Written once for every word type W (core/word.hpp).
#ifndef BINOTETRA_CORE_IEEE_POWER_HPP
#define BINOTETRA_CORE_IEEE_POWER_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/fun/log.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/ieee_exp_tables.hpp"
#include "core/ieee/power_tables.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The cubic start of the cube root on [1, 8] (step 3 of the cube root),
// coefficients of s^0 .. s^3.
constexpr double CBRT_START[4] = {0.716735, 0.328836, -0.0340261, 0.0016275};
// The lower words a cube root sets to +0 (step 5), relative to its leading
// word.
constexpr double CBRT_DD_SNAP = 0x1p-103;
constexpr double CBRT_QD_SNAP = 0x1p-206;
// A smaller leg below this, relative to the larger, is dropped (hypot's
// step 3).
constexpr double HYPOT_DROP = 0x1p-240;
// The power: |y log x| beyond this saturates (e^1500 overflows, e^-1500 is
// +0); x within this of 1 takes log x = x - 1; integer exponents up to this
// magnitude take the exact path.
constexpr double POWER_SATURATE = 1500.0;
constexpr double POWER_NEAR_ONE = 0x1p-400;
constexpr double POWER_INTEGER_MAX = 512.0;
// The quad-double power: x within this of 1 takes the scaled logarithm of
// its step 2.
constexpr double POWER_QD_NEAR_ONE = 0x1p-300;
// Whole exponents n whose power has at most this many significant bits take
// the exact path (step 5).
constexpr double POWER_QD_EXACT_BITS = 200.0;

template <class W>
struct ieee_power_kernels {
    using K = qd_kernels<W>;
    using D = ieee_dd_kernels<W>;
    using Q = ieee_qd_kernels<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;

    // ------------------------------------------------------------------
    // Shared steps
    // ------------------------------------------------------------------

    // |a| of a normalised number: every word negated where the leading
    // word is negative, the lower words +0 where zero.
    static dd dd_abs(dd a) {
        auto const neg = a.hi < 0.0;
        return {word_abs(a.hi), select(neg, -a.lo, a.lo) + 0.0};
    }
    static qd qd_abs(qd a) {
        auto const neg = a.c0 < 0.0;
        return {word_abs(a.c0), select(neg, -a.c1, a.c1) + 0.0, select(neg, -a.c2, a.c2) + 0.0,
                select(neg, -a.c3, a.c3) + 0.0};
    }

    // The factors of 2^n for a whole n in -2046 .. 2046 held in binary64 in
    // every word, as two exact powers of two 2^n1 2^n2 with n1 = trunc(n/2).
    static word_set<W, 2> two_factors(W n) {
        return each_word<2>(n, [](double nj, double *out) {
            int const m = std::fabs(nj) <= 2046.0 ? static_cast<int>(nj) : 0;
            int const m1 = m / 2;
            out[0] = pow2(m1);
            out[1] = pow2(m - m1);
        });
    }

    // floor(log2 |x|) of a finite non-zero word, 0 for zero, inf and NaN.
    static W exponent_of(W x) {
        return each_word<1>(x, [](double xj,
                                  double *out) { out[0] = static_cast<double>(ieee_exponent(xj)); })
            .w[0];
    }

    // r 2^n for a quad-double r of magnitude in [2^-1, 2^3) and a whole n
    // in -1075 .. 1024: each word scaled by two exact factors (exact in the
    // normal range); +inf where the leading word overflows; a result below
    // 2^-900 renormalised (its words rounded to multiples of 2^-1074 and
    // summed exactly); zero lower words +0.
    static qd qd_scale_back(qd r, W n) {
        word_set<W, 2> const f = two_factors(n);
        qd const w = K::qd_scale(K::qd_scale(r, f.w[0]), f.w[1]);
        W const zero = word<W>(0.0);
        qd const low = K::qd_renorm(w.c0, w.c1, w.c2, w.c3, zero);
        qd res = K::qd_select(word_abs(w.c0) < 0x1p-900, low, w);
        res = {res.c0, res.c1 + 0.0, res.c2 + 0.0, res.c3 + 0.0};
        return K::qd_select(I::finite(w.c0), res, qd{w.c0, zero, zero, zero});
    }

    // ------------------------------------------------------------------
    // Cube root
    // ------------------------------------------------------------------

    // Steps 2 and 3: the factors f1, f2 of 2^-3k, 2^k, and the binary64
    // start for s0.
    static word_set<W, 3> cbrt_factors(W x0) {
        return each_word<3>(x0, [](double xj, double *out) {
            int const e = ieee_exponent(xj);
            int const k = e >= 0 ? e / 3 : -((2 - e) / 3);
            int const n = -3 * k;
            int const n1 = n / 2;
            out[0] = pow2(n1);
            out[1] = pow2(n - n1);
            out[2] = pow2(k);
        });
    }
    static W cbrt_start(W s0) {
        W y = ((word<W>(CBRT_START[3]) * s0 + CBRT_START[2]) * s0 + CBRT_START[1]) * s0 +
              CBRT_START[0];
        for (int i = 0; i < 2; ++i) {
            W const y3 = (y * y) * y;
            y = y * (y3 + s0 * 2.0) / (y3 * 2.0 + s0);
        }
        return y;
    }
    // Step 4 in double-double: one Halley step from the binary64 y, and
    // y^3 as a double-double for the quad-double step.
    static dd cbrt_halley_dd(dd s, W y) {
        dd const y3 = K::dd_mul_d(K::two_sqr(y), y);
        dd const r = K::dd_sub(y3, s);
        dd const num = K::dd_mul_d(r, y);
        dd const den = K::dd_add(K::dd_scale(y3, word<W>(2.0)), s);
        dd const c = K::dd_div(num, den);
        return K::d_sub_dd(y, c);
    }

    BT_FLATTEN static dd ieee_dd_cbrt(dd a) {
        W const zero = word<W>(0.0);
        dd const x = D::normalise(a);
        word_set<W, 3> const f = cbrt_factors(x.hi);
        auto const special = either(!I::finite(x.hi), x.hi == 0.0);
        dd const ax = dd_abs(x);
        dd s = K::dd_scale(K::dd_scale(ax, f.w[0]), f.w[1]);
        s = K::dd_select(special, dd{word<W>(1.0), zero}, s);
        dd r = cbrt_halley_dd(s, cbrt_start(s.hi));
        r.lo = select(word_abs(r.lo) <= r.hi * CBRT_DD_SNAP, zero, r.lo);
        r = K::dd_scale(r, f.w[2]);
        r = K::dd_select(x.hi < 0.0, K::dd_neg(r), r);
        r.lo = r.lo + 0.0;
        r = K::dd_select(special, dd{x.hi, zero}, r);
        return K::dd_select(I::is_nan(x.hi), I::dd_nan(), r);
    }

    BT_FLATTEN static qd ieee_qd_cbrt(qd a) {
        W const zero = word<W>(0.0);
        qd const x = ieee_qd_normalise(a);
        word_set<W, 3> const f = cbrt_factors(x.c0);
        auto const special = either(!I::finite(x.c0), x.c0 == 0.0);
        qd s = K::qd_scale(K::qd_scale(qd_abs(x), f.w[0]), f.w[1]);
        s = K::qd_select(special, qd{word<W>(1.0), zero, zero, zero}, s);
        dd const y = cbrt_halley_dd({s.c0, s.c1}, cbrt_start(s.c0));
        // The quad-double Halley step.
        qd const yq = {y.hi, y.lo, zero, zero};
        qd const y3 = qd_core<W>::mul(qd_core<W>::mul(yq, yq), yq);
        qd const r = K::qd_sub(y3, s);
        // r's leading words need not be normalised (qd_sub's leading terms
        // cancel): two_sum of them, the third word added.
        dd rd = K::two_sum(r.c0, r.c1);
        rd = K::quick_two_sum(rd.hi, rd.lo + r.c2);
        dd const num = K::dd_mul(rd, y);
        dd const den = K::dd_add(dd{y3.c0 * 2.0, y3.c1 * 2.0}, dd{s.c0, s.c1});
        dd const c = K::dd_div(num, den);
        qd q = K::qd_sub(yq, qd{c.hi, c.lo, zero, zero});
        W const snap = q.c0 * CBRT_QD_SNAP;
        q = {q.c0, select(word_abs(q.c1) <= snap, zero, q.c1),
             select(word_abs(q.c2) <= snap, zero, q.c2),
             select(word_abs(q.c3) <= snap, zero, q.c3)};
        q = K::qd_scale(q, f.w[2]);
        q = K::qd_select(x.c0 < 0.0, K::qd_neg(q), q);
        q = {q.c0, q.c1 + 0.0, q.c2 + 0.0, q.c3 + 0.0};
        q = K::qd_select(special, qd{x.c0, zero, zero, zero}, q);
        return K::qd_select(I::is_nan(x.c0), I::qd_nan(), q);
    }

    // ------------------------------------------------------------------
    // Power
    // ------------------------------------------------------------------

    // Where exactly one of two masks holds.
    template <class M>
    static M differ(M m, M n) {
        return either(both(m, !n), both(!m, n));
    }

    // Where a word (an integer or not) is odd: v / 2 exact and not whole.
    static auto word_odd(W v) {
        W const h = v * 0.5;
        return word_floor(h) != h;
    }

    // The special cases of pow in the order of their precedence, on the
    // normalised x, y (x = |x| with its sign xs): fixed holds where one of
    // them decides, its answer in answer; neg where the result of |x|^y
    // takes the sign minus (x < 0 and y an odd integer).
    struct power_cases {
        decltype(W() < W()) fixed, neg, integer;
        W answer;
    };
    // The cases on the words of normalised numbers: x0, x1 the two leading
    // words of x (x1 = 0 where x is x0 alone), y0 .. y(KW-1) those of y.
    template <int KW>
    static power_cases power_cases_of(W x0, W x1, W const *yw) {
        W const zero = word<W>(0.0), one = word<W>(1.0), inf = I::inf_word();
        auto const y_zero = yw[0] == 0.0;
        auto const x_one = both(x0 == 1.0, x1 == 0.0);
        auto const nan = either(I::is_nan(x0), I::is_nan(yw[0]));
        auto const y_inf = word_abs(yw[0]) == inf;
        auto const x_inf = word_abs(x0) == inf;
        auto const x_zero = x0 == 0.0;
        auto whole = word_floor(yw[0]) == yw[0];
        auto odd_words = word_odd(yw[0]);
        for (int i = 1; i < KW; ++i) {
            whole = both(whole, word_floor(yw[i]) == yw[i]);
            odd_words = differ(odd_words, word_odd(yw[i]));
        }
        auto const integer = both(whole, !y_inf);
        auto const odd = both(integer, odd_words);
        auto const y_neg = yw[0] < 0.0;
        W const ax = word_abs(x0);
        auto const below_one = either(ax < 1.0, both(ax == 1.0, (select(x0 < 0.0, -x1, x1)) < 0.0));
        auto const abs_one = both(ax == 1.0, x1 == 0.0);
        // y = +-inf: 1 at |x| = 1, else 0 or inf by |x| against 1 and y's sign.
        W const by_inf = select(abs_one, one, select(differ(below_one, y_neg), zero, inf));
        // x = +-0 or +-inf: 0 or inf by y's sign, the sign of x kept for an odd y.
        W const mag = select(differ(x_zero, y_neg), zero, inf);
        auto const x_neg = either(x0 < 0.0, (word<W>(1.0) / x0) < 0.0);  // -0 included
        W const by_x = select(both(odd, x_neg), -mag, mag);
        auto const neg_fraction = both(both(x0 < 0.0, !integer), !either(y_inf, x_inf));
        W r = by_x;
        r = select(y_inf, by_inf, r);
        r = select(nan, I::nan_word(), r);
        r = select(neg_fraction, I::nan_word(), r);
        r = select(either(y_zero, x_one), one, r);
        auto const fixed = either(either(either(y_zero, x_one), either(nan, y_inf)),
                                  either(either(x_zero, x_inf), neg_fraction));
        return {fixed, both(odd, x0 < 0.0), integer, r};
    }
    static power_cases dd_power_cases(dd x, dd y) {
        W const yw[2] = {y.hi, y.lo};
        return power_cases_of<2>(x.hi, x.lo, yw);
    }
    // The answer of a fixed case in every word: NaN in every word, else the
    // lower words +0.
    static dd dd_answer(W r) { return {r, select(I::is_nan(r), r, word<W>(0.0))}; }
    static qd qd_answer(W r) {
        W const lo = select(I::is_nan(r), r, word<W>(0.0));
        return {r, lo, lo, lo};
    }

    // x^n for the normalised |x| != 0 finite and a whole n, 1 <= |n| <= 512:
    // m = |x| 2^-e in [1, 2) exactly, m^|n| by repeated squaring in
    // quad-double (qd_core::mul: m^|n| < 2^512, relative error <= 20
    // 2^-209; the loop runs while some lane has bits of |n| left, and a
    // lane without keeps its product), its reciprocal for n < 0 (qd_div,
    // 2^-206), rounded to the nearest double-double and scaled by 2^(e n)
    // in two exact factors.  ok holds where |e n| <= 1100 (the factors are
    // exact powers of two) and the result is normal and finite.
    struct integer_power_t {
        dd r;
        decltype(W() < W()) ok;
    };
    static integer_power_t dd_integer_power(dd ax, W n) {
        W const zero = word<W>(0.0);
        W const e = exponent_of(ax.hi);
        word_set<W, 2> const f = two_factors(-e);
        dd const m = K::dd_scale(K::dd_scale(ax, f.w[0]), f.w[1]);
        qd b = {m.hi, m.lo, zero, zero};
        qd acc = {word<W>(1.0), zero, zero, zero};
        W left = word_abs(n);
        while (any(left > 0.0)) {
            W const half = word_floor(left * 0.5);
            auto const bit = left != half * 2.0;
            acc = K::qd_select(bit, qd_core<W>::mul(acc, b), acc);
            b = qd_core<W>::mul(b, b);
            left = half;
        }
        acc = K::qd_select(n < 0.0, K::qd_div(qd{word<W>(1.0), zero, zero, zero}, acc), acc);
        dd r = K::quick_two_sum(acc.c0, acc.c1 + (acc.c2 + acc.c3));
        W const en = e * n;
        auto const in_range = word_abs(en) <= 1100.0;
        word_set<W, 2> const g = two_factors(select(in_range, en, zero));
        r = K::dd_scale(K::dd_scale(r, g.w[0]), g.w[1]);
        auto const ok = both(in_range, both(r.hi >= 0x1p-1022, I::finite(r.hi)));
        return {{r.hi, r.lo + 0.0}, ok};
    }

    // |x|^y for the normalised |x| and y of no special case (steps 2, 3).
    static dd dd_general_power(dd ax, dd yy) {
        W const zero = word<W>(0.0);
        // t = y log |x|: log |x| in quad-double (relative error <= 2^-204),
        // or u = |x| - 1 itself where |u| < 2^-400 (|x|'s leading word is 1,
        // u its lower word: log(1 + u) = u (1 - u/2 + ...)).
        auto const near_one = both(ax.hi == 1.0, word_abs(ax.lo) < POWER_NEAR_ONE);
        qd const l = ieee_log_kernels<W>::qd_log(qd{ax.hi, ax.lo, zero, zero});
        W const u = ax.lo;
        W const t0 = select(near_one, yy.hi * u, yy.hi * l.c0);
        auto const saturate = !(word_abs(t0) <= POWER_SATURATE);
        dd const ys = K::dd_select(saturate, dd{zero, zero}, yy);
        qd const tl = qd_core<W>::mul(qd{ys.hi, ys.lo, zero, zero}, l);
        dd const tu = K::dd_mul_d(K::dd_scale(ys, word<W>(0x1p-600)), u * 0x1p600);
        qd t = K::qd_select(near_one, qd{tu.hi, tu.lo, zero, zero}, tl);
        W const big = select(t0 > 0.0, word<W>(POWER_SATURATE), word<W>(-POWER_SATURATE));
        t = K::qd_select(saturate, qd{big, zero, zero, zero}, t);
        // e^t = e^h (1 + l) for h = (t0, t1), l = t2 + t3 (|l| <= 2^-96 |t|).
        dd const eh = ieee_exp_kernels<W>::ieee_dd_exp(dd{t.c0, t.c1});
        W const corr = eh.hi * (t.c2 + t.c3);
        return K::dd_select(I::finite(eh.hi), D::canonical(K::dd_add_d(eh, corr)), eh);
    }

    BT_FLATTEN static dd ieee_dd_power(dd a, dd b) {
        W const zero = word<W>(0.0), one = word<W>(1.0);
        dd const x = D::normalise(a);
        dd const y = D::normalise(b);
        power_cases const c = dd_power_cases(x, y);
        dd ax = dd_abs(x);
        ax = K::dd_select(c.fixed, dd{one, zero}, ax);
        dd const yy = K::dd_select(c.fixed, dd{zero, zero}, y);
        // Whole exponents 1 <= |n| <= 512 with a result in the normal range
        // take the exact path, every other lane the general one; each path
        // runs for a block only where some lane takes it.
        auto const whole = both(both(c.integer, !c.fixed), word_abs(yy.hi) <= POWER_INTEGER_MAX);
        auto exact = both(whole, !whole);
        dd r = {one, zero};
        if (any(whole)) {
            integer_power_t const ip =
                dd_integer_power(K::dd_select(whole, ax, dd{one, zero}), select(whole, yy.hi, one));
            exact = both(whole, ip.ok);
            r = ip.r;
        }
        if (!all(exact)) {
            r = K::dd_select(exact, r, dd_general_power(ax, yy));
        }
        r = K::dd_select(c.neg, K::dd_neg(r), r);
        r.lo = r.lo + 0.0;
        return K::dd_select(c.fixed, dd_answer(c.answer), r);
    }

    // The quad-double power (qd steps 2 to 5 of the header comment).
    // Three pieces of t = y log |x| held apart: a short head A of log |x|
    // (26 significant bits), the rest D = log |x| - A (|D| <= 2^-14 |log x|)
    // and the quad-double Lq = A + D; y scaled by 2^-p and log |x| by 2^p
    // (p = 600 next to 1, else 0).
    struct power_log_t {
        W a;
        qd d, lq;
    };

    // Step 2 away from 1: log |x| = k ln2 + log c + 2s + 2s q.
    static power_log_t qd_power_log(qd ax) {
        using L = ieee_log_kernels<W>;
        using C = qd_core<W>;
        W const zero = word<W>(0.0);
        W w[4] = {ax.c0, ax.c1, ax.c2, ax.c3};
        typename L::mask special;
        W answer[4];
        W const k = L::template log_reduce<4>(w, special, answer);
        qd const y = {w[0], w[1], w[2], w[3]};
        W const j = L::log_row(y.c0);
        W const c = L::log_point(j);
        // d = y - c exact; n = y + c exact in five words.
        qd const d = K::qd_add_d(y, -c);
        dd const n0 = K::two_sum(y.c0, c);
        dd const n1 = K::two_sum(y.c1, n0.lo);
        dd const n2 = K::two_sum(y.c2, n1.lo);
        dd const n3 = K::two_sum(y.c3, n2.lo);
        W const nw[5] = {n0.hi, n1.hi, n2.hi, n3.hi, n3.lo};
        // s = sigma + rho: sigma the 26-bit head of d0 / n0, rho = (d -
        // sigma n) / n with d - sigma n formed exactly but for its
        // roundings far below it.
        W const sigma = K::split(d.c0 / nw[0]).hi;
        dd p[4];
        for (int i = 0; i < 4; ++i) {
            p[i] = K::two_prod(sigma, nw[i]);
        }
        W const p4 = sigma * nw[4];
        qd rem = C::add(qd{d.c0 - p[0].hi, zero, zero, zero}, qd{d.c1, d.c2, d.c3, zero});
        rem = C::add(rem, qd{-p[1].hi, -p[2].hi, -p[3].hi, -p4});
        rem = C::add(rem, qd{-p[0].lo, -p[1].lo, -p[2].lo, -p[3].lo});
        qd const nq = C::renorm(nw[0], nw[1], nw[2], nw[3], nw[4]);
        qd const rho = K::qd_div(rem, nq);
        // The series' tail 2s q, q = s^2 (1/3 + s^2/5 + ...), from s in
        // quad-double.
        qd const sq = K::qd_add_d(rho, sigma);
        qd const s_sq = K::qd_sqr(sq);
        qd pp = L::constant(qd_inv_odd[QD_INV_ODD_LAST - 1]);
        for (int i = QD_INV_ODD_LAST - 2; i >= 0; --i) {
            pp = K::qd_add(K::qd_mul(pp, s_sq), L::constant(qd_inv_odd[i]));
        }
        qd const tail = K::qd_mul(K::qd_scale(sq, word<W>(2.0)), K::qd_mul(s_sq, pp));
        // k ln2 in 42-bit words (exact products), log c in five words.
        W kl[IEEE_EXP_LN2_WORDS];
        for (int i = 0; i < IEEE_EXP_LN2_WORDS; ++i) {
            kl[i] = k * word<W>(ieee_exp_ln2[i]);
        }
        word_set<W, 4> const row = L::template log_table_row<4>(j);
        W const row4 = each_word<1>(j, [](double jj, double *out) {
                           double const r = jj - static_cast<double>(LOG_ROW_FIRST);
                           int const i = r >= 0.0 && r <= static_cast<double>(POWER_LOG_ROWS - 1)
                                             ? static_cast<int>(r)
                                             : 0;
                           out[0] = power_log_tail[i];
                       }).w[0];
        // The head: k L0 + log c's leading word + 2 sigma, exactly h2 + l2 +
        // l1, and A its leading 26 bits.
        dd const h1 = K::two_sum(kl[0], row.w[0]);
        dd const h2 = K::two_sum(h1.hi, sigma * 2.0);
        W const a = K::split(h2.hi).hi;
        qd dsum = C::add(K::qd_scale(rho, word<W>(2.0)), tail);
        dsum = C::add(dsum, qd{kl[1], kl[2], kl[3], kl[4]});
        dsum = C::add(dsum, qd{row.w[1], row.w[2], row.w[3], row4});
        W const rest[4] = {h2.hi - a, h2.lo, h1.lo, kl[5]};
        for (W const v : rest) {
            dsum = C::add(dsum, qd{v, zero, zero, zero});
        }
        qd const lq = C::add(qd{a, zero, zero, zero}, dsum);
        return {a, dsum, lq};
    }

    // Step 2 next to 1, |x| = 1 + u with |u| < 2^-300: log |x| 2^600 =
    // U - U^2 2^-601 for U = u 2^600 (the term u^3/3 is below 2^-600 of u).
    static power_log_t qd_power_log_near_one(qd ax) {
        using C = qd_core<W>;
        W const zero = word<W>(0.0);
        qd const big = K::qd_scale(qd{ax.c1, ax.c2, ax.c3, zero}, word<W>(0x1p600));
        W const a = K::split(big.c0).hi;
        qd dsum = K::qd_add_d(qd{big.c1, big.c2, big.c3, zero}, big.c0 - a);
        qd const sq = K::qd_scale(C::mul(big, big), word<W>(-0x1p-601));
        dsum = C::add(dsum, sq);
        qd const lq = C::add(qd{a, zero, zero, zero}, dsum);
        return {a, dsum, lq};
    }

    // |x|^y for the normalised |x| and y of no special case (qd steps 2 to
    // 4).
    static qd qd_general_power(qd ax, qd yy) {
        using C = qd_core<W>;
        W const zero = word<W>(0.0);
        auto const near_one = both(ax.c0 == 1.0, word_abs(ax.c1) < POWER_QD_NEAR_ONE);
        qd const axf = K::qd_select(near_one, qd{word<W>(2.0), zero, zero, zero}, ax);
        power_log_t const far = qd_power_log(axf);
        power_log_t const near = qd_power_log_near_one(ax);
        W const a = select(near_one, near.a, far.a);
        qd const d = K::qd_select(near_one, near.d, far.d);
        qd const lq = K::qd_select(near_one, near.lq, far.lq);
        qd ys = K::qd_select(near_one, K::qd_scale(yy, word<W>(0x1p-600)), yy);
        // Saturation on an estimate of t (an overflowing product included).
        W const t0 = ys.c0 * lq.c0;
        auto const saturate = !(word_abs(t0) <= POWER_SATURATE);
        ys = K::qd_select(saturate, qd{zero, zero, zero, zero}, ys);
        // t = Yh A + (Yh D + (ys - Yh) Lq), Yh the 26-bit head of ys: Yh A
        // exact, the rest below 2^-13 |t|.
        W const yh = K::split(ys.c0).hi;
        qd const yl = K::qd_add_d(qd{ys.c1, ys.c2, ys.c3, zero}, ys.c0 - yh);
        W const head = yh * a;
        qd const q = C::add(K::qd_mul_d(d, yh), C::mul(yl, lq));
        // t = H + l, H the nearest quad-double, l = head + q - H formed from
        // the cancelled parts (head - H0 exact).
        qd h = C::add(qd{head, zero, zero, zero}, q);
        qd lrest = C::add(qd{head - h.c0, zero, zero, zero}, q);
        lrest = C::add(lrest, qd{-h.c1, -h.c2, -h.c3, zero});
        W l = lrest.c0;
        W const big = select(t0 > 0.0, word<W>(POWER_SATURATE), word<W>(-POWER_SATURATE));
        h = K::qd_select(saturate, qd{big, zero, zero, zero}, h);
        l = select(saturate, zero, l);
        // e^t = e^H (1 + l).
        qd const eh = ieee_exp_kernels<W>::ieee_qd_exp(h);
        qd r = K::qd_add_d(eh, eh.c0 * l);
        r = {r.c0, r.c1 + 0.0, r.c2 + 0.0, r.c3 + 0.0};
        return K::qd_select(I::finite(eh.c0), r, eh);
    }

    // The exponent of the lowest set bit of a finite non-zero word, 0 for
    // zero.
    static W low_bit_of(W x) {
        return each_word<1>(x,
                            [](double xj, double *out) {
                                std::uint64_t u;
                                std::memcpy(&u, &xj, sizeof u);
                                std::uint64_t const frac = u & 0xFFFFFFFFFFFFFu;
                                int const biased = static_cast<int>((u >> 52) & 0x7FF);
                                std::uint64_t const m =
                                    biased == 0 ? frac : (frac | (std::uint64_t{1} << 52));
                                int const tz = m == 0 ? 0 : __builtin_ctzll(m);
                                int const e = biased == 0 ? -1074 : biased - 1075;
                                out[0] = m == 0 ? 0.0 : static_cast<double>(e + tz);
                            })
            .w[0];
    }

    // Step 5 of the quad-double power: the exact power of a whole exponent
    // n where x^n is a number of the format.  |x| = M 2^l with M odd, M <
    // 2^b (b from the exponents of the leading word and of the lowest set
    // bit of the last non-zero word).  Where n >= 1 and b n <= 200 (or M =
    // 1 and n <= -1), x^n = M^n 2^(l n) with M^n < 2^200 an integer: M^n by
    // repeated squaring in quad-double (qd_core::mul, at most 16 products
    // of relative error <= 2^-209 each: below 2^-5 absolute), rounded to
    // the nearest integer and scaled by 2^(l n) exactly, provided x^n is
    // normal.  n = 1 gives |x| itself.  ok tells where the result is exact.
    struct short_power_t {
        qd r;
        decltype(W() < W()) ok;
    };
    static short_power_t qd_short_power(qd ax, qd yy) {
        W const zero = word<W>(0.0), one = word<W>(1.0);
        W const n = yy.c0;
        W const last = select(ax.c3 != 0.0, ax.c3,
                              select(ax.c2 != 0.0, ax.c2, select(ax.c1 != 0.0, ax.c1, ax.c0)));
        W const low = low_bit_of(last);
        W const top = exponent_of(ax.c0);
        W const bits = top - low + 1.0;
        W const g = low * n;
        auto const up = both(n >= 1.0, bits * n <= POWER_QD_EXACT_BITS);
        auto const up_range =
            both(both(top * n >= -1021.0, (top + 1.0) * n <= 1024.0), g >= -1074.0);
        auto const down = both(n <= -1.0, bits == 1.0);
        auto const down_range = both(g >= -1022.0, g <= 1023.0);
        auto const ok = both(either(both(up, up_range), both(down, down_range)), yy.c1 == 0.0);
        // M exactly (|x| 2^-l, two exact factors), M^n for the lanes that
        // go up, 1 for the others.
        word_set<W, 2> const f = two_factors(select(ok, -low, zero));
        qd b = K::qd_scale(K::qd_scale(ax, f.w[0]), f.w[1]);
        b = K::qd_select(both(ok, up), b, qd{one, zero, zero, zero});
        qd acc = {one, zero, zero, zero};
        W left = select(both(ok, up), n, zero);
        while (any(left > 0.0)) {
            W const half = word_floor(left * 0.5);
            auto const bit = left != half * 2.0;
            acc = K::qd_select(bit, qd_core<W>::mul(acc, b), acc);
            b = qd_core<W>::mul(b, b);
            left = half;
        }
        // The nearest integer: qd_nint decides on the first word that is
        // not whole alone; what the words below leave moves it by at most
        // one, put right from the remainder.
        qd q = K::qd_nint(acc);
        q = K::qd_add_d(q, K::nint_d(K::qd_sub(acc, q).c0));
        word_set<W, 2> const s = two_factors(select(ok, g, zero));
        q = K::qd_scale(K::qd_scale(q, s.w[0]), s.w[1]);
        q = {q.c0, q.c1 + 0.0, q.c2 + 0.0, q.c3 + 0.0};
        auto const self = both(n == 1.0, yy.c1 == 0.0);
        return {K::qd_select(self, ax, q), either(ok, self)};
    }

    BT_FLATTEN static qd ieee_qd_power(qd a, qd b) {
        W const zero = word<W>(0.0), one = word<W>(1.0);
        qd const x = ieee_qd_normalise(a);
        qd const y = ieee_qd_normalise(b);
        W const yw[4] = {y.c0, y.c1, y.c2, y.c3};
        power_cases const c = power_cases_of<4>(x.c0, x.c1, yw);
        qd ax = qd_abs(x);
        ax = K::qd_select(c.fixed, qd{one, zero, zero, zero}, ax);
        qd const yy = K::qd_select(c.fixed, qd{zero, zero, zero, zero}, y);
        // Whole exponents whose power is a short number of the format take
        // the exact path, every other lane the general one; each runs for a
        // block only where some lane takes it.
        auto const whole = both(c.integer, !c.fixed);
        auto exact = both(whole, !whole);
        qd r = {one, zero, zero, zero};
        if (any(whole)) {
            short_power_t const sp =
                qd_short_power(K::qd_select(whole, ax, qd{one, zero, zero, zero}),
                               K::qd_select(whole, yy, qd{one, zero, zero, zero}));
            exact = both(whole, sp.ok);
            r = sp.r;
        }
        if (!all(exact)) {
            r = K::qd_select(exact, r, qd_general_power(ax, yy));
        }
        r = K::qd_select(c.neg, K::qd_neg(r), r);
        r = {r.c0, r.c1 + 0.0, r.c2 + 0.0, r.c3 + 0.0};
        return K::qd_select(c.fixed, qd_answer(c.answer), r);
    }

    // ------------------------------------------------------------------
    // Hypotenuse
    // ------------------------------------------------------------------

    BT_FLATTEN static dd ieee_dd_hypot(dd a, dd b) {
        W const zero = word<W>(0.0);
        dd const x = dd_abs(D::normalise(a));
        dd const y = dd_abs(D::normalise(b));
        auto const inf = either(x.hi == I::inf_word(), y.hi == I::inf_word());
        auto const nan = either(I::is_nan(x.hi), I::is_nan(y.hi));
        auto const swap = y.hi > x.hi;
        dd u = K::dd_select(swap, y, x);
        dd v = K::dd_select(swap, x, y);
        auto const fixed = either(inf, nan);
        u = K::dd_select(fixed, dd{word<W>(1.0), zero}, u);
        v = K::dd_select(fixed, dd{zero, zero}, v);
        auto const exact = v.hi == 0.0;
        W const e = exponent_of(u.hi);
        word_set<W, 2> const f = two_factors(-e);
        dd const us = K::dd_scale(K::dd_scale(u, f.w[0]), f.w[1]);
        dd vs = K::dd_scale(K::dd_scale(v, f.w[0]), f.w[1]);
        vs = K::dd_select(vs.hi < HYPOT_DROP, dd{zero, zero}, vs);
        dd const t = K::dd_add(K::dd_sqr(us), K::dd_sqr(vs));
        dd r = D::canonical(D::scale_back(D::sqrt(t), e));
        r = K::dd_select(exact, u, r);
        r = K::dd_select(inf, dd{I::inf_word(), zero}, r);
        return K::dd_select(both(nan, !inf), I::dd_nan(), r);
    }

    BT_FLATTEN static qd ieee_qd_hypot(qd a, qd b) {
        W const zero = word<W>(0.0);
        qd const qzero = {zero, zero, zero, zero};
        qd const x = qd_abs(ieee_qd_normalise(a));
        qd const y = qd_abs(ieee_qd_normalise(b));
        auto const inf = either(x.c0 == I::inf_word(), y.c0 == I::inf_word());
        auto const nan = either(I::is_nan(x.c0), I::is_nan(y.c0));
        auto const swap = y.c0 > x.c0;
        qd u = K::qd_select(swap, y, x);
        qd v = K::qd_select(swap, x, y);
        auto const fixed = either(inf, nan);
        u = K::qd_select(fixed, qd{word<W>(1.0), zero, zero, zero}, u);
        v = K::qd_select(fixed, qzero, v);
        auto const exact = v.c0 == 0.0;
        W const e = exponent_of(u.c0);
        word_set<W, 2> const f = two_factors(-e);
        qd const us = K::qd_scale(K::qd_scale(u, f.w[0]), f.w[1]);
        qd vs = K::qd_scale(K::qd_scale(v, f.w[0]), f.w[1]);
        vs = K::qd_select(vs.c0 < HYPOT_DROP, qzero, vs);
        qd const t = qd_core<W>::add(qd_core<W>::mul(us, us), qd_core<W>::mul(vs, vs));
        qd r = qd_scale_back(Q::sqrt(t), e);
        r = K::qd_select(exact, u, r);
        r = K::qd_select(inf, qd{I::inf_word(), zero, zero, zero}, r);
        return K::qd_select(both(nan, !inf), I::qd_nan(), r);
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_POWER_HPP
