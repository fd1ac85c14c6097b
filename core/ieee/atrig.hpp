// bitetra's inverse trigonometric functions (ddatan, ddasin, ddacos,
// ddatan2, qdatan, qdasin, qdacos, qdatan2), following the conventions of
// core/ieee/ieee.hpp: the value of an argument is the exact sum of its
// words, the results are normalised, a NaN result is 0x7FF8000000000000 in
// every word, and the lower words of a zero result are +0.
//
// One kernel, the angle.  All four functions are atan2(y, x) of two
// non-negative magnitudes followed by a fixed quadrant step:
//     atan x      = atan2(|x|, 1)                           signed as x
//     asin x      = atan2(|x|, r), r = sqrt((1 - |x|)(1 + |x|)), signed as x
//     acos x      = atan2(r, x)
//     atan2(y, x) = atan2(|y|, x)                           signed as y
// and atan2(Y, X) for Y, X >= 0 is theta = angle(S, B) with S = min(Y, X),
// B = max(Y, X), then pi/2 - theta where Y > X, then pi - that where x is
// negative (its sign bit, so -0 too).  The larger is chosen on the leading
// words (S <= B (1 + 2^-52)).
//
// angle(S, B) = atan(S/B) for 0 <= S <= B (1 + 2^-52), B in [1/2, 2^301]:
//  - j = floor(256 S0/B0 + 1/2) in binary64 (0 .. 256), c = j/256 (exact),
//    so that |S/B - c| <= 2^-9 (1 + 2^-40);
//  - u = (S - c B) / (B + c S) = tan(atan(S/B) - atan c), |u| <= 2^-9
//    (1 + 2^-40): the products c B, c S and the sums in the format
//    (double-double: dd_mul_d, dd_sub, dd_add, dd_div; quad-double:
//    qd_mul_d, qd_div and the sums and products of qd_core, the IEEE-grade
//    sequences with an exact renormalisation, which keep their bound on
//    words with gaps or at ties), no division by S/B first;
//  - atan u = u + u z q(z), z = u^2, q(z) = sum_{k=1}^{n-1} (-1)^k z^(k-1)
//    / (2k + 1) with n = 6 (double-double) and 12 (quad-double) terms: the
//    first neglected term is at most 2^-108 / 13 = 2^-111.7 (2^-216 / 25 =
//    2^-220.6) relative to u.  Horner from the top; since |z| <= 2^-18
//    (1 + 2^-39), the inner coefficients need fewer bits: double-double
//    q = c1 + z (c2 + z R), R = c3 + z0 (c4 + z0 c5) in binary64 (its error,
//    2^-52 |R|, enters at z^2 R <= 2^-36 / 7 relative to q: 2^-90.8 of q,
//    2^-108.8 of u); quad-double q = c1 + z (c2 + ... + z (c6 + z R)) with
//    R = c7 + z' (c8 + ... + z' c11) in double-double on z' = (z0, z1)
//    (error 2^-104 |R| at z^6 R <= 2^-108 / 15: 2^-215.9 of q);
//  - theta = atan c + atan u with atan c from the table (core/ieee/
//    atrig_tables.hpp, the nearest double-double / quad-double of
//    atan(j/256), relative error 2^-106 / 2^-212).
//
// Error of angle (double-double; u = 2^-53 throughout, every operation of
// dd_kernels relative 2^-104 or better on normalised operands, a sum
// absolutely 2^-105 (|a| + |b|) under cancellation).  Write t = S/B.
//  - S - c B: c B carries 2^-105 c |B| (dd_mul_d), the difference
//    2^-105 (|S| + c |B|) absolutely, so the numerator is off by at most
//    2^-104 (t + c) |B| and u by at most 2^-104 (t + c) / (1 + c t) +
//    2^-103 |u| (the denominator and the quotient).
//  - j = 0: c = 0, the numerator is S and the denominator B exactly, so
//    u = t (1 + 2^-103) and theta = u + u z q: relative error below 2^-102.5
//    (2^-103 from u, 2^-104 from the last sum, 2^-18 2^-102 from the
//    tail).  This holds down to the subnormal results: the products of the
//    quotient stay exact while the exponent sum is at least -970 (that is
//    S/B >= 2^-969), below which their error is absolute, a few units of
//    2^-1074 (with B >= 1/2).
//  - j >= 1: t >= 2^-9 (1 - 2^-40) and atan t >= (pi/4) t, so the error of
//    u above is at most 2^-104 (t + c) / ((pi/4) t) <= 2^-104 * 3.9 =
//    2^-102.0 relative to theta; the series 2^-108.8 of u and the table
//    2^-106 of atan c; the final sum atan c + atan u (both of the same sign
//    or |atan u| <= atan c / 2) at most 2^-104 * 3 relative.  In all below
//    2^-101.1 relative.
// The quad-double repeats the count with 2^-208 for 2^-104 (qd_core's sums
// 2^-210, its products and qd_div 2^-208 or better): below 2^-205.
// Measured (tools/accuracy.sh ranges, MPFR at 448 bits): at least 2^-103.9
// (double-double) and 2^-209.2 (quad-double).
// The quadrant steps: pi/2 - theta for theta <= pi/4 (1 + 2^-40) is at
// least pi/4 and pi - theta for theta <= pi/2 at least pi/2, so each adds
// its constant's 2^-107 (2^-213), its rounding 2^-105 (2^-211) and at most
// doubles the relative error of theta: below 2^-100.05 (2^-204.05) in all.
//
// The arguments of angle:
//  - atan: |x| <= 1 gives S = |x|, B = 1; 1 < |x| <= 2^300 gives S = 1,
//    B = |x|; beyond, atan x is pi/2 within 2^-300 and the result is the
//    constant pi/2.  Tiny |x| (subnormal included): j = 0 and u = x / 1
//    exactly, z u q underflows, atan x = x.
//  - asin, acos: 1 - |x| is exact for normalised |x| >= 1/2 (Sterbenz for
//    the leading word, the lower words carried; below 1/2 it is relative
//    2^-105), 1 + |x| and the product relative 2^-104, the square root
//    2^-104: r within 2^-102.5 relative.  atan2 is well conditioned in the
//    relative errors e_y, e_x of its arguments: d theta = (e_y - e_x)
//    x y / (x^2 + y^2), at most |e_y - e_x| theta (sin theta cos theta <=
//    theta), so the error of r costs 2^-102.5 relative and the bounds above
//    stay below 2^-100 (2^-204); here B >= 1/sqrt(2).  |x| > 1 (1 - |x|
//    negative) gives NaN; asin(+-1) = +-pi/2 and acos(1) = +0, acos(-1) =
//    pi exactly (the nearest double-double / quad-double).
//  - atan2: the arguments are scaled by one common power of two (the angle
//    does not change): first by 2^-4 where a word is at least 2^1020 (so no
//    normalisation overflows), then by 2^-e, e the exponent of the larger
//    leading word, in two exact factors, so that B lies in [1, 2).  The
//    smaller argument may fall below the normal range there: its words are
//    rounded to multiples of 2^-1074, an absolute error of S/B below
//    2^-1073, which matters only for results below 2^-969 (accuracy rule).
//
// Special values (C99 Annex F): atan(+-0) = +-0 (for atan and asin the
// zero the words sum to, -0 only when every word is -0, as sin gives it;
// atan2 takes the sign of a zero from its leading word, as the arithmetic
// does), atan(+-inf) = +-pi/2;
// asin(+-0) = +-0, asin(+-1) = +-pi/2, acos(1) = +0, |x| > 1 NaN; atan2:
// (+-0, +0 or x > 0) = +-0, (+-0, -0 or x < 0) = +-pi, (y, +-0) = +-pi/2
// for y != 0, (+-y, +inf) = +-0 and (+-y, -inf) = +-pi for finite y > 0,
// (+-inf, finite x) = +-pi/2, (+-inf, +inf) = +-pi/4, (+-inf, -inf) =
// +-3 pi/4; a NaN (a NaN word, or infinities of both signs in one number)
// gives NaN.  The constants are the table's nearest double-double /
// quad-double of pi, pi/2, pi/4, 3 pi/4.
//
// Written once for the word type W (core/word.hpp): every data-dependent
// choice is a mask and a select, the table rows and powers of two are read
// word by word (each_word), and the sequence is the same for every lane, so
// every lane gets the bits of the scalar instantiation.
#ifndef BINOTETRA_CORE_IEEE_ATRIG_HPP
#define BINOTETRA_CORE_IEEE_ATRIG_HPP

#include "core/dd/dd.hpp"
#include "core/ieee/atrig_tables.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// Beyond this |x|, atan x is pi/2 to far below the last word.
constexpr double IEEE_ATAN_FLAT = 0x1p300;
// Words from this magnitude on are scaled by 2^-4 before atan2 normalises.
constexpr double IEEE_ATAN2_TOP = 0x1p1020;

template <class W>
struct ieee_atrig_kernels {
    using DK = dd_kernels<W>;
    using QK = qd_kernels<W>;
    using QC = qd_core<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using M = decltype(word<W>(0.0) == 0.0);

    // Rows of the constants.
    enum : int { PI = 0, PI2 = 1, PI4 = 2, PI34 = 3 };

    static dd dd_const(int i) {
        return {word<W>(ieee_atrig_dd_const[i][0]), word<W>(ieee_atrig_dd_const[i][1])};
    }
    static qd qd_const(int i) {
        double const *c = ieee_atrig_qd_const[i];
        return {word<W>(c[0]), word<W>(c[1]), word<W>(c[2]), word<W>(c[3])};
    }
    static dd dd_coef(int k) {
        return {word<W>(ieee_atrig_dd_coef[k - 1][0]), word<W>(ieee_atrig_dd_coef[k - 1][1])};
    }
    static qd qd_coef(int k) {
        double const *c = ieee_atrig_qd_coef[k - 1];
        return {word<W>(c[0]), word<W>(c[1]), word<W>(c[2]), word<W>(c[3])};
    }
    static dd dd_zero() { return {word<W>(0.0), word<W>(0.0)}; }
    static qd qd_zero() {
        W const z = word<W>(0.0);
        return {z, z, z, z};
    }

    // The row j (a whole number 0 .. 256 in binary64; anything else reads
    // row 0) of the arctangent table.
    static int atan_row(double j) { return j >= 0.0 && j <= 256.0 ? static_cast<int>(j) : 0; }
    static dd dd_atan_row(W j) {
        word_set<W, 2> const r = each_word<2>(j, [](double jj, double *out) {
            int const i = atan_row(jj);
            out[0] = ieee_atrig_dd_atan[i][0];
            out[1] = ieee_atrig_dd_atan[i][1];
        });
        return {r.w[0], r.w[1]};
    }
    static qd qd_atan_row(W j) {
        word_set<W, 4> const r = each_word<4>(j, [](double jj, double *out) {
            int const i = atan_row(jj);
            for (int k = 0; k < 4; ++k) {
                out[k] = ieee_atrig_qd_atan[i][k];
            }
        });
        return {r.w[0], r.w[1], r.w[2], r.w[3]};
    }

    // The table step of S/B (header comment): j and c = j/256.
    static W table_step(W s0, W b0) { return word_floor((s0 / b0) * 256.0 + 0.5); }

    // atan(S/B) (header comment), double-double.
    static dd dd_angle(dd s, dd b) {
        W const j = table_step(s.hi, b.hi);
        W const c = j * 0x1p-8;
        dd const num = DK::dd_sub(s, DK::dd_mul_d(b, c));
        dd const den = DK::dd_add(b, DK::dd_mul_d(s, c));
        dd const u = DK::dd_div(num, den);
        dd const z = DK::dd_sqr(u);
        W const r =
            word<W>(ieee_atrig_dd_coef[2][0]) +
            z.hi * (word<W>(ieee_atrig_dd_coef[3][0]) + z.hi * word<W>(ieee_atrig_dd_coef[4][0]));
        dd q = DK::dd_add(dd_coef(2), DK::dd_mul_d(z, r));
        q = DK::dd_add(dd_coef(1), DK::dd_mul(z, q));
        dd const at = DK::dd_add(u, DK::dd_mul(DK::dd_mul(u, z), q));
        return DK::dd_add(dd_atan_row(j), at);
    }

    // atan(S/B), quad-double.
    static qd qd_angle(qd s, qd b) {
        W const j = table_step(s.c0, b.c0);
        W const c = j * 0x1p-8;
        qd const num = QC::add(s, QK::qd_neg(QK::qd_mul_d(b, c)));
        qd const den = QC::add(b, QK::qd_mul_d(s, c));
        qd const u = QK::qd_div(num, den);
        qd const z = QC::mul(u, u);
        dd const zd = {z.c0, z.c1};
        dd r = DK::dd_add(dd_coef(10), DK::dd_mul(zd, dd_coef(11)));
        for (int k = 9; k >= 7; --k) {
            r = DK::dd_add(dd_coef(k), DK::dd_mul(zd, r));
        }
        W const zw = word<W>(0.0);
        qd q = QC::add(qd_coef(6), QC::mul(z, qd{r.hi, r.lo, zw, zw}));
        for (int k = 5; k >= 1; --k) {
            q = QC::add(qd_coef(k), QC::mul(z, q));
        }
        qd const at = QC::add(u, QC::mul(QC::mul(u, z), q));
        return QC::add(qd_atan_row(j), at);
    }

    // Where the sign bit of x is set (-0 included; false for NaN).
    static M negative(W x) { return either(x < 0.0, both(x == 0.0, word<W>(1.0) / x < 0.0)); }

    // |a| of a normalised number (sign from the leading word).
    static dd dd_abs(dd a) { return DK::dd_select(a.hi < 0.0, DK::dd_neg(a), a); }
    static qd qd_abs(qd a) { return QK::qd_select(a.c0 < 0.0, QK::qd_neg(a), a); }

    // The zero of a zero argument: the binary64 sum of its words (-0 only
    // when every word is -0), as sin and tan give it.
    static dd dd_signed_zero(dd a) { return {a.hi + a.lo, word<W>(0.0)}; }
    static qd qd_signed_zero(qd a) {
        W const z = word<W>(0.0);
        return {((a.c0 + a.c1) + a.c2) + a.c3, z, z, z};
    }

    // The lower words of a result: +0 for -0, and all +0 where the leading
    // word is zero.
    static dd dd_finish(dd r) {
        M const zero = r.hi == 0.0;
        return {r.hi, select(zero, word<W>(0.0), r.lo + 0.0)};
    }
    static qd qd_finish(qd r) {
        M const zero = r.c0 == 0.0;
        W const z = word<W>(0.0);
        return {r.c0, select(zero, z, r.c1 + 0.0), select(zero, z, r.c2 + 0.0),
                select(zero, z, r.c3 + 0.0)};
    }

    // The quadrant step of atan2(Y, X) for Y, X >= 0 finite, not both zero
    // and B = max in the range of angle: theta, pi/2 - theta where Y is the
    // larger, then pi - that where flip holds.
    static dd dd_atan2_mag(dd y, dd x, M flip) {
        M const swap = y.hi > x.hi;
        dd const s = DK::dd_select(swap, x, y);
        dd const b = DK::dd_select(swap, y, x);
        dd t = dd_angle(s, b);
        t = DK::dd_select(swap, DK::dd_sub(dd_const(PI2), t), t);
        return DK::dd_select(flip, DK::dd_sub(dd_const(PI), t), t);
    }
    static qd qd_atan2_mag(qd y, qd x, M flip) {
        M const swap = y.c0 > x.c0;
        qd const s = QK::qd_select(swap, x, y);
        qd const b = QK::qd_select(swap, y, x);
        qd t = qd_angle(s, b);
        t = QK::qd_select(swap, QC::add(qd_const(PI2), QK::qd_neg(t)), t);
        return QK::qd_select(flip, QC::add(qd_const(PI), QK::qd_neg(t)), t);
    }

    // ---------------------------------------------------------------------
    // atan
    // ---------------------------------------------------------------------
    BT_FLATTEN static dd ieee_dd_atan(dd a) {
        dd const x = ieee_dd_kernels<W>::normalise(a);
        M const nan = I::is_nan(x.hi);
        M const inf = word_abs(x.hi) == I::inf_word();
        M const flat = either(inf, word_abs(x.hi) > word<W>(IEEE_ATAN_FLAT));
        dd const one = {word<W>(1.0), word<W>(0.0)};
        dd const ax = DK::dd_select(either(flat, nan), one, dd_abs(x));
        M const over = ax.hi > 1.0;
        dd const s = DK::dd_select(over, one, ax);
        dd const b = DK::dd_select(over, ax, one);
        dd t = dd_angle(s, b);
        t = DK::dd_select(over, DK::dd_sub(dd_const(PI2), t), t);
        t = DK::dd_select(flat, dd_const(PI2), t);
        t = DK::dd_select(x.hi < 0.0, DK::dd_neg(t), t);
        t = DK::dd_select(x.hi == 0.0, dd_signed_zero(a), t);
        return dd_finish(DK::dd_select(nan, I::dd_nan(), t));
    }
    BT_FLATTEN static qd ieee_qd_atan(qd a) {
        qd const x = ieee_qd_kernels<W>::normalise(a);
        M const nan = I::is_nan(x.c0);
        M const inf = word_abs(x.c0) == I::inf_word();
        M const flat = either(inf, word_abs(x.c0) > word<W>(IEEE_ATAN_FLAT));
        W const z = word<W>(0.0);
        qd const one = {word<W>(1.0), z, z, z};
        qd const ax = QK::qd_select(either(flat, nan), one, qd_abs(x));
        M const over = ax.c0 > 1.0;
        qd const s = QK::qd_select(over, one, ax);
        qd const b = QK::qd_select(over, ax, one);
        qd t = qd_angle(s, b);
        t = QK::qd_select(over, QC::add(qd_const(PI2), QK::qd_neg(t)), t);
        t = QK::qd_select(flat, qd_const(PI2), t);
        t = QK::qd_select(x.c0 < 0.0, QK::qd_neg(t), t);
        t = QK::qd_select(x.c0 == 0.0, qd_signed_zero(a), t);
        t = QK::qd_select(nan, qd_zero(), t);
        return qd_finish(QK::qd_select(nan, I::qd_nan(), ieee_qd_kernels<W>::normalise(t)));
    }

    // ---------------------------------------------------------------------
    // asin and acos
    // ---------------------------------------------------------------------

    // r = sqrt((1 - |x|)(1 + |x|)) for |x| <= 1, and where |x| > 1 (1 - |x|
    // negative); x normalised and finite.
    struct dd_root {
        dd r;
        M out;
    };
    static dd_root dd_cosine_of(dd ax) {
        dd const w = DK::d_sub_dd(word<W>(1.0), ax);
        dd const v = DK::dd_add_d(ax, word<W>(1.0));
        M const out = w.hi < 0.0;
        dd const p = DK::dd_mul(DK::dd_select(out, dd_zero(), w), v);
        return {DK::dd_sqrt(p), out};
    }
    struct qd_root {
        qd r;
        M out;
    };
    static qd_root qd_cosine_of(qd ax) {
        W const z = word<W>(0.0);
        qd const one = {word<W>(1.0), z, z, z};
        qd const w = QC::add(one, QK::qd_neg(ax));
        qd const v = QC::add(ax, one);
        M const out = w.c0 < 0.0;
        M const zero = w.c0 == 0.0;
        qd const p = QC::mul(QK::qd_select(either(out, zero), one, w), v);
        return {QK::qd_select(zero, qd_zero(), QC::sqrt(p)), out};
    }

    BT_FLATTEN static dd ieee_dd_asin(dd a) {
        dd const x = ieee_dd_kernels<W>::normalise(a);
        M const bad = either(I::is_nan(x.hi), word_abs(x.hi) == I::inf_word());
        dd const ax = DK::dd_select(bad, dd_zero(), dd_abs(x));
        dd_root const c = dd_cosine_of(ax);
        dd t = dd_atan2_mag(ax, c.r, ax.hi != ax.hi);
        t = DK::dd_select(x.hi < 0.0, DK::dd_neg(t), t);
        t = DK::dd_select(x.hi == 0.0, dd_signed_zero(a), t);
        return dd_finish(DK::dd_select(either(bad, c.out), I::dd_nan(), t));
    }
    BT_FLATTEN static qd ieee_qd_asin(qd a) {
        qd const x = ieee_qd_kernels<W>::normalise(a);
        M const bad = either(I::is_nan(x.c0), word_abs(x.c0) == I::inf_word());
        qd const ax = QK::qd_select(bad, qd_zero(), qd_abs(x));
        qd_root const c = qd_cosine_of(ax);
        qd t = qd_atan2_mag(ax, c.r, ax.c0 != ax.c0);
        t = QK::qd_select(x.c0 < 0.0, QK::qd_neg(t), t);
        M const fail = either(bad, c.out);
        t = QK::qd_select(either(fail, x.c0 == 0.0),
                          QK::qd_select(fail, qd_zero(), qd_signed_zero(a)), t);
        return qd_finish(QK::qd_select(fail, I::qd_nan(), ieee_qd_kernels<W>::normalise(t)));
    }

    BT_FLATTEN static dd ieee_dd_acos(dd a) {
        dd const x = ieee_dd_kernels<W>::normalise(a);
        M const bad = either(I::is_nan(x.hi), word_abs(x.hi) == I::inf_word());
        dd const ax = DK::dd_select(bad, dd_zero(), dd_abs(x));
        dd_root const c = dd_cosine_of(ax);
        dd const t = dd_atan2_mag(c.r, ax, x.hi < 0.0);
        return dd_finish(DK::dd_select(either(bad, c.out), I::dd_nan(), t));
    }
    BT_FLATTEN static qd ieee_qd_acos(qd a) {
        qd const x = ieee_qd_kernels<W>::normalise(a);
        M const bad = either(I::is_nan(x.c0), word_abs(x.c0) == I::inf_word());
        qd const ax = QK::qd_select(bad, qd_zero(), qd_abs(x));
        qd_root const c = qd_cosine_of(ax);
        M const fail = either(bad, c.out);
        qd const t = QK::qd_select(fail, qd_zero(), qd_atan2_mag(c.r, ax, x.c0 < 0.0));
        return qd_finish(QK::qd_select(fail, I::qd_nan(), ieee_qd_kernels<W>::normalise(t)));
    }

    // ---------------------------------------------------------------------
    // atan2(y, x)
    // ---------------------------------------------------------------------

    // The two exact factors 2^-e = f0 f1, e the exponent of m (finite,
    // non-zero; anything else gives 1, 1).
    static word_set<W, 2> unit_factors(W m) {
        return each_word<2>(m, [](double v, double *out) {
            int const n = -ieee_exponent(v);
            out[0] = pow2(n / 2);
            out[1] = pow2(n - n / 2);
        });
    }

    BT_FLATTEN static dd ieee_dd_atan2(dd a, dd b) {
        M const top =
            either(either(word_abs(a.hi) >= IEEE_ATAN2_TOP, word_abs(a.lo) >= IEEE_ATAN2_TOP),
                   either(word_abs(b.hi) >= IEEE_ATAN2_TOP, word_abs(b.lo) >= IEEE_ATAN2_TOP));
        W const pre = select(top, word<W>(0x1p-4), word<W>(1.0));
        dd const y = ieee_dd_kernels<W>::normalise(DK::dd_scale(a, pre));
        dd const x = ieee_dd_kernels<W>::normalise(DK::dd_scale(b, pre));
        M const nan = either(I::is_nan(y.hi), I::is_nan(x.hi));
        W const inf = I::inf_word();
        M const yinf = word_abs(y.hi) == inf;
        M const xinf = word_abs(x.hi) == inf;
        M const yzero = y.hi == 0.0;
        M const xzero = x.hi == 0.0;
        M const flip = negative(x.hi);
        M const general = !either(either(nan, either(yinf, xinf)), either(yzero, xzero));
        dd const one = {word<W>(1.0), word<W>(0.0)};
        dd ay = DK::dd_select(general, dd_abs(y), one);
        dd ax = DK::dd_select(general, dd_abs(x), one);
        word_set<W, 2> const f = unit_factors(select(ay.hi > ax.hi, ay.hi, ax.hi));
        ay = DK::dd_scale(DK::dd_scale(ay, f.w[0]), f.w[1]);
        ax = DK::dd_scale(DK::dd_scale(ax, f.w[0]), f.w[1]);
        ay = DK::quick_two_sum(ay.hi, ay.lo);
        ax = DK::quick_two_sum(ax.hi, ax.lo);
        dd t = dd_atan2_mag(ay, ax, flip);
        // The fixed magnitudes.
        dd const pi = dd_const(PI);
        dd const pi2 = dd_const(PI2);
        dd const zero = dd_zero();
        dd const on_x = DK::dd_select(flip, pi, zero);  // y = 0, or x infinite
        t = DK::dd_select(either(yzero, both(xinf, !yinf)), on_x, t);
        t = DK::dd_select(both(!yzero, either(xzero, both(yinf, !xinf))), pi2, t);
        t = DK::dd_select(both(yinf, xinf), DK::dd_select(flip, dd_const(PI34), dd_const(PI4)), t);
        t = DK::dd_select(negative(y.hi), DK::dd_neg(t), t);
        return dd_finish(DK::dd_select(nan, I::dd_nan(), t));
    }

    BT_FLATTEN static qd ieee_qd_atan2(qd a, qd b) {
        W const t0 = word<W>(IEEE_ATAN2_TOP);
        M const ta = either(either(word_abs(a.c0) >= t0, word_abs(a.c1) >= t0),
                            either(word_abs(a.c2) >= t0, word_abs(a.c3) >= t0));
        M const tb = either(either(word_abs(b.c0) >= t0, word_abs(b.c1) >= t0),
                            either(word_abs(b.c2) >= t0, word_abs(b.c3) >= t0));
        W const pre = select(either(ta, tb), word<W>(0x1p-4), word<W>(1.0));
        qd const y = ieee_qd_kernels<W>::normalise(QK::qd_scale(a, pre));
        qd const x = ieee_qd_kernels<W>::normalise(QK::qd_scale(b, pre));
        M const nan = either(I::is_nan(y.c0), I::is_nan(x.c0));
        W const inf = I::inf_word();
        M const yinf = word_abs(y.c0) == inf;
        M const xinf = word_abs(x.c0) == inf;
        M const yzero = y.c0 == 0.0;
        M const xzero = x.c0 == 0.0;
        M const flip = negative(x.c0);
        M const general = !either(either(nan, either(yinf, xinf)), either(yzero, xzero));
        W const z = word<W>(0.0);
        qd const one = {word<W>(1.0), z, z, z};
        qd ay = QK::qd_select(general, qd_abs(y), one);
        qd ax = QK::qd_select(general, qd_abs(x), one);
        word_set<W, 2> const f = unit_factors(select(ay.c0 > ax.c0, ay.c0, ax.c0));
        ay = ieee_qd_kernels<W>::normalise(QK::qd_scale(QK::qd_scale(ay, f.w[0]), f.w[1]));
        ax = ieee_qd_kernels<W>::normalise(QK::qd_scale(QK::qd_scale(ax, f.w[0]), f.w[1]));
        qd t = qd_atan2_mag(ay, ax, flip);
        qd const pi = qd_const(PI);
        qd const pi2 = qd_const(PI2);
        qd const on_x = QK::qd_select(flip, pi, qd_zero());
        t = QK::qd_select(either(yzero, both(xinf, !yinf)), on_x, t);
        t = QK::qd_select(both(!yzero, either(xzero, both(yinf, !xinf))), pi2, t);
        t = QK::qd_select(both(yinf, xinf), QK::qd_select(flip, qd_const(PI34), qd_const(PI4)), t);
        t = QK::qd_select(negative(y.c0), QK::qd_neg(t), t);
        t = QK::qd_select(nan, qd_zero(), t);
        return qd_finish(QK::qd_select(nan, I::qd_nan(), ieee_qd_kernels<W>::normalise(t)));
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_ATRIG_HPP
