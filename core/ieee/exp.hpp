// IEEE-grade exponentials of bitetra (the kernels ieee_dd_exp and
// ieee_qd_exp of ddexpv and qdexpv), following the conventions of
// core/ieee/ieee.hpp: e^x of the exact sum of the argument's words, +inf
// exactly where e^x >= 2^1024 - 2^970 (the leading word would round beyond
// DBL_MAX), relative error at most 2^-100 (double-double) and 2^-204
// (quad-double) for results of magnitude >= 2^-969 / 2^-863, a few units
// of 2^-1074 below, +0 where e^x is below 2^-1075, and
//
//     exp(-inf) = +0,  exp(+inf) = +inf,  exp(+-0) = 1,
//     NaN (in any word, or infinities of both signs) -> 0x7FF8000000000000
//     in every word; the lower words of every result are +0 when zero.
//
// Each kernel computes the defined kernel (core/fun/dd_exp.hpp,
// core/fun/qd_exp.hpp) and keeps its bits on the identity domain, where
// the error analysis below shows them within the bound:
//
//     double-double: |a_hi| < 8 and a_hi + a_lo == a_hi (normalised);
//     quad-double:   |a0| < 32 and a(k) + a(k+1) == a(k) for k = 0, 1, 2.
//
// A block of lanes runs the defined kernel alone when every lane is inside
// it (all() of the mask), the careful kernel alone when none is, and both
// otherwise, the result chosen lane by lane: each lane gets the bits of
// its own kernel, so the scalar bits on every instruction set.
//
// Why the domain is narrow.  The defined double-double kernel reduces by
// r = a - m ln2 with ln2 in two words: the product m ln2 is a double-double
// (representation error up to 2^-106 |m ln2|), and the low words a_lo -
// (m ln2)_lo are added with one rounding (up to 2^-105 2^E for a_hi in
// [2^E, 2^(E+1))), plus |m| 2^-110.4 from the two-word ln2.  An absolute
// error in r is a relative error in e^a, so the reduction alone costs
// about 1.75 2^(E-105): 2^-102.2 for E = 2, 2^-100.2 for E = 4 (the
// measured worst of the defined kernel on [-100, 100] is 2^-99.6).  The
// evaluation on the reduced argument (below) adds at most 15.6 2^-106 =
// 2^-102.0, so |a_hi| < 8 gives at most 2^-101.1 (2^-100.5 would still
// hold for |a_hi| < 16; the domain keeps a bit).  The quad-double kernel
// forms m ln2 as a quad-double (error up to about 2^(E-212) from its last
// word, 2^-212 from the rounded product of the last word of ln2 by m,
// |m| 2^-218 from the four-word ln2; its subtraction cancels exactly at
// the top ranks and adds only 2^-213 |r| and 2^-265 |a|) and evaluates to
// about 2^-207.5: |a0| < 32 gives at most 2^-206.1.
//
// The careful kernel.  Steps, each on every lane (data-dependent choices
// are masks and selects):
//  1. The exact value as a normalised number: two_sum of the words
//     (double-double: exact, and hi = RN(hi + lo)); for a quad-double the
//     words grown into an exact non-overlapping expansion and renormalised
//     (exp_qd_normalise), on words scaled by 2^-3 when one of them is
//     above 2^1019 (so no partial sum overflows).  Infinite and NaN words
//     are classified first.
//  2. Overflow, decided exactly: the argument against the words of
//     T = ln(2^1024 - 2^970) in lexicographic order (for a normalised
//     number, each word nearest to what the words before it leave, the
//     first differing word decides; equal words leave the sign of what the
//     table's words leave of T).  A leading word <= -746 gives +0
//     (e^x < 2^-1076).
//  3. m = floor(x0 / ln2 + 1/2), |m| <= 1077, and r = x - m ln2 with ln2 in
//     42-bit words (core/ieee/ieee_exp_tables.hpp): every m Lk is exact and
//     x0 - m L0 is exact (Sterbenz), so the reduction adds only the
//     roundings of a few sums of magnitude <= 0.35: below 2^-106 (dd) and
//     2^-211 (qd) absolute, plus 2^-116 / 2^-253 from the words of ln2.
//     |r| <= ln2/2 + 2^-40.
//  4. s = e^r by the defined kernel itself (|r| < 0.35: its own reduction
//     takes m = 0 or +-1 and is exact to 2^-107 / 2^-213 there).  Its
//     relative error on [-0.35, 0.35]: the series for r / 512 (r / 2^16)
//     contributes about 1.1 2^-106 after the squarings, each squaring
//     s <- 2s + s^2 at most 4 2^-106 |2s + s^2| from the sum and 6 2^-106
//     s^2 from the square, which the later squarings double; summed over
//     the nine squarings that is 36 2^-106 |r| <= 12.5 2^-106, and the
//     final 1 + s adds 2 2^-106: 15.6 2^-106 in all for the double-double
//     (measured worst 2^-104.8).  The quad-double has sixteen squarings
//     and gives about 2^-207.5 by the same count (measured 2^-214).
//  5. e^x = s 2^m in two factors, f1 = 2^(m - m2), exact (the result stays
//     normal), then f2 = 2^m2 with m2 = 1 for m >= 0 and -600 for m < 0,
//     rounded once: word 0 is w0 = RN(u0 f2) (at most DBL_MAX, below), the
//     remainder u0 - w0 / f2 is exact and carried into word 1 before it is
//     scaled, and so on; a subnormal result is then renormalised (sums of
//     subnormal words are exact).  So a result in the normal range is the
//     exact scaling of s, and a result below it is s 2^m rounded once to
//     the multiples of 2^-1074 but for the tiny rounding of the carries:
//     at most 2^-1075 + 2^-1120 absolute besides the relative error of s.
//     Above: for x < T the result is finite even where s 2^m rounds to
//     2^1024 (s within the error of 1 - 2^-54): w0 = DBL_MAX and the carry
//     2^969 moves into the next word, which stays at most 2^970.
//
// Error of the careful kernel: reduction + evaluation <= 2^-105.9 +
// 2^-102.0 (dd), below 2^-204 for the quad-double; the result in the normal
// range is the exact scaling, below it the absolute error of step 5.
//
// Written once for every word type W (core/word.hpp).
#ifndef BINOTETRA_CORE_IEEE_EXP_HPP
#define BINOTETRA_CORE_IEEE_EXP_HPP

#include <cmath>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/fun/qd_exp.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/ieee_exp_tables.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The identity domains (above): the largest leading word, exclusive.
constexpr double IEEE_DD_EXP_SAME = 8.0;
constexpr double IEEE_QD_EXP_SAME = 32.0;
// A leading word at or below this gives +0 (e^(-746 + 2^-43) < 2^-1076).
constexpr double IEEE_EXP_ZERO = -746.0;

template <class W>
struct ieee_exp_kernels {
    using K = qd_kernels<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;

    // e^a for a double-double.
    BT_FLATTEN static dd ieee_dd_exp(dd a) {
        auto const same = both(word_abs(a.hi) < word<W>(IEEE_DD_EXP_SAME), (a.hi + a.lo) == a.hi);
        if (all(same)) {
            return dd_exp_kernels<W>::dd_exp(a);
        }
        if (!any(same)) {
            return dd_exp_careful(a);
        }
        return K::dd_select(same, dd_exp_kernels<W>::dd_exp(a), dd_exp_careful(a));
    }

    // e^a for a quad-double.
    BT_FLATTEN static qd ieee_qd_exp(qd a) {
        auto const same =
            both(both(word_abs(a.c0) < word<W>(IEEE_QD_EXP_SAME), (a.c0 + a.c1) == a.c0),
                 both((a.c1 + a.c2) == a.c1, (a.c2 + a.c3) == a.c2));
        if (all(same)) {
            return qd_exp_kernels<W>::qd_exp(a);
        }
        if (!any(same)) {
            return qd_exp_careful(a);
        }
        return K::qd_select(same, qd_exp_kernels<W>::qd_exp(a), qd_exp_careful(a));
    }

    // The exact value of the four words of a (all finite) as a normalised
    // quad-double: the words grown into a non-overlapping expansion by
    // two_sum (exact), then qd_renorm of its terms from the largest (exact
    // but for the one rounding of c3).  Words above 2^1019 are scaled by
    // 2^-3 first and the result by 2^3, so that no partial sum overflows;
    // a result beyond the range comes out infinite.
    static qd exp_qd_normalise(qd a) {
        W const big = word_abs(a.c0) + word_abs(a.c1) + word_abs(a.c2) + word_abs(a.c3);
        auto const scaled = !(big < word<W>(0x1p1019));
        W const down = select(scaled, word<W>(0x1p-3), word<W>(1.0));
        W const up = select(scaled, word<W>(0x1p3), word<W>(1.0));
        qd const b = K::qd_scale(a, down);
        // e = [e0, e1, ...] in increasing magnitude, the top term last.
        dd const g1 = K::two_sum(b.c2, b.c3);  // [g1.lo, g1.hi]
        dd const h1 = K::two_sum(b.c1, g1.lo);
        dd const h2 = K::two_sum(h1.hi, g1.hi);  // [h1.lo, h2.lo, h2.hi]
        dd const k1 = K::two_sum(b.c0, h1.lo);
        dd const k2 = K::two_sum(k1.hi, h2.lo);
        dd const k3 = K::two_sum(k2.hi, h2.hi);  // [k1.lo, k2.lo, k3.lo, k3.hi]
        qd const n = K::qd_renorm(k3.hi, k3.lo, k2.lo, k1.lo, word<W>(0.0));
        return K::qd_scale(n, up);
    }

    // s 2^m for s = e^r in [0.7, 1.5] and a whole m in -1077 .. 1024 (step
    // 5 above), the K words w of s in decreasing order, scaled in place.
    template <int KW>
    static void scale_once(W *w, W m) {
        auto const low = m < 0.0;
        W const m2 = select(low, word<W>(-600.0), word<W>(1.0));
        W const f2 = select(low, word<W>(0x1p-600), word<W>(2.0));
        W const g2 = select(low, word<W>(0x1p600), word<W>(0.5));
        W const f1 = each_word<1>(m - m2, [](double v, double *out) {
                         out[0] = std::fabs(v) <= 1023.0 ? pow2(static_cast<int>(v)) : 1.0;
                     }).w[0];
        W const dbl_max = word<W>(word_of_bits(0x7FEFFFFFFFFFFFFFu));
        W carry = word<W>(0.0);
        for (int k = 0; k < KW; ++k) {
            W const u = w[k] * f1 + carry;  // exact product; carry 0 but after a rounding
            W v = u * f2;
            if (k == 0) {
                v = select(v > dbl_max, dbl_max, v);
            }
            carry = u - v * g2;  // exact
            w[k] = v;
        }
    }

    [[gnu::noinline]] static dd dd_exp_careful(dd a) {
        W const zero = word<W>(0.0);
        W const inf = I::inf_word();
        // 1. The exact value, normalised; a non-finite high word classifies.
        dd const x = K::two_sum(a.hi, a.lo);
        auto const nan = I::is_nan(x.hi);
        // 2. Overflow and the zero results.
        W const t0 = word<W>(ieee_exp_over[0]), t1 = word<W>(ieee_exp_over[1]);
        auto const below = word<W>(ieee_exp_over_rest2) < 0.0;  // T below T0 + T1
        auto const over =
            either(x.hi > t0, both(x.hi == t0, either(x.lo > t1, both(x.lo == t1, below))));
        auto const to_zero = x.hi <= IEEE_EXP_ZERO;
        auto const fixed = either(nan, either(over, to_zero));
        dd const xc = K::dd_select(fixed, dd{zero, zero}, x);
        // 3. The reduction.
        W const m = word_floor(xc.hi / dd_ln2.hi + 0.5);
        W const l0 = word<W>(ieee_exp_ln2[0]), l1 = word<W>(ieee_exp_ln2[1]),
                l2 = word<W>(ieee_exp_ln2[2]);
        dd r = K::two_sum(xc.hi - m * l0, -(m * l1));
        r = K::dd_add_d(r, xc.lo);
        r = K::dd_add_d(r, -(m * l2));
        // 4, 5.
        dd const s = dd_exp_kernels<W>::dd_exp(r);
        W w[2] = {s.hi, s.lo};
        scale_once<2>(w, m);
        dd const low = K::quick_two_sum(w[0], w[1]);
        dd res = K::dd_select(m < 0.0, low, dd{w[0], w[1]});
        res.lo = res.lo + 0.0;  // a zero low word is +0
        res = K::dd_select(to_zero, dd{zero, zero}, res);
        res = K::dd_select(over, dd{inf, zero}, res);
        return K::dd_select(nan, I::dd_nan(), res);
    }

    [[gnu::noinline]] static qd qd_exp_careful(qd a) {
        W const zero = word<W>(0.0);
        W const inf = I::inf_word();
        // 1. Infinite and NaN words, then the exact value, normalised.
        auto const nan_word = either(either(I::is_nan(a.c0), I::is_nan(a.c1)),
                                     either(I::is_nan(a.c2), I::is_nan(a.c3)));
        auto const pinf =
            either(either(a.c0 == inf, a.c1 == inf), either(a.c2 == inf, a.c3 == inf));
        auto const ninf =
            either(either(a.c0 == -inf, a.c1 == -inf), either(a.c2 == -inf, a.c3 == -inf));
        auto const nan = either(nan_word, both(pinf, ninf));
        auto const finite = !either(nan_word, either(pinf, ninf));
        qd const x = exp_qd_normalise(K::qd_select(finite, a, qd{zero, zero, zero, zero}));
        // 2. Overflow and the zero results.
        W const t0 = word<W>(ieee_exp_over[0]), t1 = word<W>(ieee_exp_over[1]),
                t2 = word<W>(ieee_exp_over[2]), t3 = word<W>(ieee_exp_over[3]);
        auto const below = word<W>(ieee_exp_over_rest4) < 0.0;  // T below T0 + .. + T3
        auto const tail = either(x.c3 > t3, both(x.c3 == t3, below));
        auto const over_value = either(
            x.c0 > t0,
            both(x.c0 == t0,
                 either(x.c1 > t1, both(x.c1 == t1, either(x.c2 > t2, both(x.c2 == t2, tail))))));
        auto const over = both(!nan, either(pinf, both(finite, over_value)));
        auto const to_zero = both(!nan, either(ninf, both(finite, x.c0 <= IEEE_EXP_ZERO)));
        auto const fixed = either(nan, either(over, to_zero));
        qd const xc = K::qd_select(fixed, qd{zero, zero, zero, zero}, x);
        // 3. The reduction, the words of m ln2 from the largest.
        W const m = word_floor(xc.c0 / dd_ln2.hi + 0.5);
        qd r = {xc.c0 - m * word<W>(ieee_exp_ln2[0]), zero, zero, zero};
        r = K::qd_add_d(r, -(m * word<W>(ieee_exp_ln2[1])));
        r = K::qd_add(r, qd{xc.c1, xc.c2, xc.c3, zero});
        for (int k = 2; k < IEEE_EXP_LN2_WORDS; ++k) {
            r = K::qd_add_d(r, -(m * word<W>(ieee_exp_ln2[k])));
        }
        // 4, 5.
        qd const s = qd_exp_kernels<W>::qd_exp(r);
        W w[4] = {s.c0, s.c1, s.c2, s.c3};
        scale_once<4>(w, m);
        qd const low = K::qd_renorm(w[0], w[1], w[2], w[3], zero);
        qd res = K::qd_select(m < 0.0, low, qd{w[0], w[1], w[2], w[3]});
        res = {res.c0, res.c1 + 0.0, res.c2 + 0.0, res.c3 + 0.0};  // zero words +0
        res = K::qd_select(to_zero, qd{zero, zero, zero, zero}, res);
        res = K::qd_select(over, qd{inf, zero, zero, zero}, res);
        return K::qd_select(nan, I::qd_nan(), res);
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_EXP_HPP
