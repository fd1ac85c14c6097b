// IEEE-grade cube roots, hypotenuses and powers of bitetra (the kernels
// ieee_dd_cbrt, ieee_qd_cbrt of ddcbrt, qdcbrt, ieee_dd_hypot,
// ieee_qd_hypot of ddhypot, qdhypot and ieee_dd_power of ddpower),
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
// Written once for every word type W (core/word.hpp).
#ifndef BINOTETRA_CORE_IEEE_POWER_HPP
#define BINOTETRA_CORE_IEEE_POWER_HPP

#include <cmath>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/fun/log.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/ieee.hpp"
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
        dd answer;
    };
    static power_cases dd_power_cases(dd x, dd y) {
        W const zero = word<W>(0.0), one = word<W>(1.0), inf = I::inf_word();
        auto const y_zero = y.hi == 0.0;
        auto const x_one = both(x.hi == 1.0, x.lo == 0.0);
        auto const nan = either(I::is_nan(x.hi), I::is_nan(y.hi));
        auto const y_inf = word_abs(y.hi) == inf;
        auto const x_inf = word_abs(x.hi) == inf;
        auto const x_zero = x.hi == 0.0;
        auto const integer = both(both(word_floor(y.hi) == y.hi, word_floor(y.lo) == y.lo), !y_inf);
        auto const odd = both(integer, differ(word_odd(y.hi), word_odd(y.lo)));
        auto const y_neg = y.hi < 0.0;
        W const ax = word_abs(x.hi);
        auto const below_one =
            either(ax < 1.0, both(ax == 1.0, (select(x.hi < 0.0, -x.lo, x.lo)) < 0.0));
        auto const abs_one = both(ax == 1.0, x.lo == 0.0);
        // y = +-inf: 1 at |x| = 1, else 0 or inf by |x| against 1 and y's sign.
        W const by_inf = select(abs_one, one, select(differ(below_one, y_neg), zero, inf));
        // x = +-0 or +-inf: 0 or inf by y's sign, the sign of x kept for an odd y.
        W const mag = select(differ(x_zero, y_neg), zero, inf);
        auto const x_neg = either(x.hi < 0.0, (word<W>(1.0) / x.hi) < 0.0);  // -0 included
        W const by_x = select(both(odd, x_neg), -mag, mag);
        auto const neg_fraction = both(both(x.hi < 0.0, !integer), !either(y_inf, x_inf));
        W r = by_x;
        r = select(y_inf, by_inf, r);
        r = select(nan, I::nan_word(), r);
        r = select(neg_fraction, I::nan_word(), r);
        r = select(either(y_zero, x_one), one, r);
        auto const fixed = either(either(either(y_zero, x_one), either(nan, y_inf)),
                                  either(either(x_zero, x_inf), neg_fraction));
        return {fixed, both(odd, x.hi < 0.0), integer, {r, select(I::is_nan(r), r, zero)}};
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
        return K::dd_select(c.fixed, c.answer, r);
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
