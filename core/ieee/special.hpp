// bitetra's error function and gamma (dderf, dderfc, ddtgamma, ddlgamma and
// the quad-double qderf ... qdlgamma), following the conventions of
// core/ieee/ieee.hpp: the argument is the exact sum of its words, results
// are normalised, a NaN result is 0x7FF8000000000000 in every word, the
// lower words of a zero or infinite result are +0.  The special values are
// those of C99 Annex F:
//
//     erf(+-0) = +-0, erf(+-inf) = +-1, erfc(+inf) = +0, erfc(-inf) = 2,
//     tgamma(+-0) = +-inf, tgamma(-n) = NaN (n = 1, 2, ...),
//     tgamma(-inf) = NaN, tgamma(+inf) = +inf,
//     lgamma(1) = lgamma(2) = +0, lgamma(-n) = lgamma(+-0) = +inf,
//     lgamma(+-inf) = +inf; NaN -> NaN.
//
// Every step is a fixed sequence on every lane: the region of an argument
// is a mask, a region's sequence runs for a block when any() lane lies in
// it and its result is chosen lane by lane with select, the pieces of a
// piecewise polynomial are table rows read word by word (each_word).  So
// every lane gets the scalar bits on every instruction set.
//
// The error function (double-double in double-double arithmetic,
// quad-double in quad-double arithmetic, one sequence written for both).
// x normalised (two_sum of the words; ieee_qd_normalise), a = |x|, the
// sign put back at the end (erf is odd, bit for bit).
//  - a < 1/2 (by the leading word): erf(a) = a F(a^2), F a polynomial in
//    t = 8 a^2 - 1 fitted by Chebyshev interpolation on [0, 1/4]
//    (special_tables.hpp: its own error below 2^-106 / 2^-212 relative).
//    a^2 carries a relative error of a few units of 2^-106 (2^-212), t an
//    absolute one, and |t F'(t) / F| <= 0.05 on the interval, so the error
//    of t costs less than one unit; Horner's rule on decreasing terms
//    (|p_k| <= 0.02 2^-k... for k >= 1 against p_0 ~ 1.07) adds about two
//    units, the product a F one more: erf(a) within about 5 u relative
//    (u = 2^-106, 2^-212), whatever the size of a (no cancellation; a
//    subnormal a gives a product rounded to the multiples of 2^-1074).
//    erfc(x) = 1 - erf(x) there: erf(x) <= 0.53 in magnitude, so the sum
//    keeps the relative error of erf(x) within a factor 2.
//  - a >= 1/2: erfc(a) = e^(-a^2) erfcx(a).  erfcx(a) is a polynomial in
//    t = (a - c) / h on pieces of [1/2, 32), SPECIAL_ERFC_PIECES per binade
//    (the row from the leading word's exponent and top mantissa bits;
//    a - c is exact by Sterbenz's lemma for the leading words, t an exact
//    scaling by the power of two 1/h), error below 2^-106 (2^-212) for the
//    polynomial, a few units of Horner's rule.  e^(-a^2) without
//    amplifying any error: a^2 is formed as an unevaluated sum of exact
//    products (two_sqr, two_prod of the words; for the quad-double the
//    products of the words down to a1 a3 and a2^2, which leave out less than
//    2^-262 a^2), N = nint of the leading product (exact, 0 .. 757) is taken
//    off exactly, and f = a^2 - N, |f| <= 1/2 + 2^-40, is summed from the
//    remaining words (error below 2^-106 (2^-212) absolute).  Then
//        e^(-a^2) = e^-N e^-f = m_N 2^-E_N e^-f
//    with m_N from the table (rounded to the format: half a unit) and e^-f
//    by the defined exponential on its identity domain (core/ieee/exp.hpp:
//    at most 15.6 2^-106 relative for the double-double, 2^-207.5 for the
//    quad-double).  The result m_N e^-f erfcx(a), in [2^-6, 2], is scaled by
//    2^-E_N once at the end: exact in the normal range, and for a subnormal
//    result each word rounded once to the multiples of 2^-1074, then
//    renormalised (absolute error below 2^-1073).  The relative error in
//    the normal range: 15.6 + 0.5 + 3 + 2 (products) units of 2^-106, below
//    2^-101.6 (double-double); about 2^-207 (quad-double).  a >= 27.5 (and
//    +inf) gives erfc(a) = +0: e^(-27.5^2) < 2^-1091.
//    erf(a) = 1 - erfc(a) for a >= 1/2: erfc(a) <= 0.48, so the sum keeps
//    one unit; where erfc(a) is below half an ulp of 1's last word the sum
//    is 1 and its lower words: erf saturates to 1 exactly where the nearest
//    normalised number is 1 (a >= 27.5, erfc = 0, gives exactly 1).
//    erfc(-a) = 2 - erfc(a) (at least 1.52: no cancellation).
//
// Gamma and its logarithm, in quad-double arithmetic for both formats (the
// double-double ones take their argument exactly as a quad-double; ddlgamma
// rounds the quad-double result once, convert_kernels: at most 2^-105.9;
// ddtgamma is formed from the exponent below by the double-double
// exponential).
//  - Specials and |x| < 2^-216: tgamma(x) = 1 / x (the IEEE-grade quotient:
//    overflow to +-inf), lgamma(x) = -log|x|; both within |x| (1 + gamma_E)
//    < 2^-215 relative of the exact values.
//  - z >= 1/2 (the region of log gamma on the positive side):
//    * z < 7/2: lgamma(z) = (z - 1)(z - 2) G(z), G a polynomial in
//      t = (z - c) / h on 56 pieces (special_tables.hpp: error below 2^-212
//      relative).  z - 1 and z - 2 are formed with one binary64 added
//      (relative error 2^-211 at most, none for their leading words, which
//      are exact by Sterbenz's lemma), so the result keeps a relative error
//      of a few units of 2^-212 right next to the zeros at 1 and 2, and is
//      exactly +0 at them.
//    * z >= 7/2: shift to zs = z + n >= 40 (n fixed per lane by the mask
//      z + k < 40 over k = 0 .. 36: the loop runs 37 times on every lane,
//      a finished lane multiplying by 1), P = z (z + 1) ... (z + n - 1), and
//      Stirling's series with SPECIAL_STIRLING terms,
//         lgamma(zs) = (zs - 1/2) log zs - zs + log(2 pi) / 2
//                      + sum_k B_2k / (2k (2k - 1) zs^(2k - 1)),
//      whose first omitted term is below 2^-214 at zs = 40; then
//      lgamma(z) = lgamma(zs) - log P.  The logarithms are those of
//      core/fun/log.hpp (about 2^-208 relative), in lanes.
//      Below z = 2048 (SPECIAL_EXTENDED_END) the result is carried as a
//      head word plus a quad-double rest (stirling_ext): log zs = A + D, A
//      the 26-bit head, from the reduction of the quad-double power
//      (core/ieee/power.hpp, qd_power_log: within 2^-222 |log zs| for
//      zs >= 1, 2^-215.7 below), Yh the 26-bit head of zs, and
//          (zs - 1/2) log zs - zs = Yh (A - 1)
//              + [Yh D + (zs - Yh)(Lq - 1) - Lq / 2],  Lq = A + D,
//      where Yh (A - 1) is exact (A - 1 of at most 27 bits) and the
//      bracket is at most 2^-13 of the term; log P likewise as a head and
//      a rest, the two heads summed by two_sum.  So lgamma(z) = head +
//      rest within a few units of 2^-212 of the rest's size (at most 2^-13
//      of the largest term) plus 2^-222 of the terms: a few units of
//      2^-212 absolute for z < 40, and relative (2^-212 of lgamma) beyond.
//      For z >= 2048 the plain sequence above (lgamma > 13500: its
//      relative error is a few units of 2^-212).
//  - x < 1/2: reflection, with z = 1 - x (one rounding, 2^-212 |z|) and
//    d = x - nint(x) (x0 - nint(x0) by two_sum, exact; relative error 2^-212):
//        lgamma(x) = log pi - log|sin(pi d)| - lgamma(z),
//        sign gamma(x) = sign sin(pi d) (-1)^nint(x),
//    sin(pi d) by the IEEE-grade sine (core/ieee/trig.hpp, relative), its
//    logarithm as a head and a rest as above (2^-215.7 relative), the heads
//    summed by two_sum.  The error is absolute, a few units of 2^-212 of
//    the terms: relative to lgamma(x) it grows next to the zeros of lgamma
//    on the negative side (-2.457..., -2.747..., ...), where the bound is
//    absolute, about 2^-208 (1 + log|x|).  For a double-double argument
//    the nearest double-double to such a zero lies about 2^-107 from it,
//    where |lgamma| >= 2^-107, so the double-double keeps 2^-100 relative.
//    d = 0 is a pole: tgamma NaN, lgamma +inf.
//  - head + rest rounded (round_ext): h = the nearest quad-double, l the
//    binary64 left (head - h0 by two_sum, exact, then the small sums, whose
//    operands are at most 2^-13 of the terms): lgamma = h + l within a few
//    units of 2^-212 absolute (relative beyond z = 40), |l| <= 2^-200;
//    lgamma is returned as h + l rounded (2^-212 relative more).
//    tgamma(x) = sign e^h (1 + l) by the IEEE-grade exponential (relative
//    error 2^-206.1; overflow to +inf exactly where h passes ln(2^1024 -
//    2^970), the subnormal results for x below about -171 rounded once),
//    plus e0 l by qd_add_d (2^-253; l^2 below 2^-400): at most 2^-206.1 +
//    a few units of 2^-212 (the exponent's absolute error, |lgamma| up to
//    750 where tgamma is a normal number) < 2^-205 relative, within
//    2^-204.  The double-double tgamma: e^(h0 + h1) by the double-double
//    exponential (2^-101.1), times 1 + (h2 + h3 + l) by dd_add_d
//    (|h2 + h3 + l| <= 2^-96, its roundings 2^-149): within 2^-101.  The whole
//    arguments 1 .. 171 take (n - 1)! from the table, rounded once: exact
//    wherever (n - 1)! is a number of the format.
//
// The measured worst errors are in docs/bitetra.md ("The error function
// and gamma"); tests/bitetra/test_special.cpp asserts the bounds.
//
// Written once for every word type W (core/word.hpp).
#ifndef BINOTETRA_CORE_IEEE_SPECIAL_HPP
#define BINOTETRA_CORE_IEEE_SPECIAL_HPP

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/log.hpp"
#include "core/fun/qd_exp.hpp"
#include "core/ieee/convert.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/log.hpp"
#include "core/ieee/power.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/ieee/special_tables.hpp"
#include "core/ieee/trig.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// From this magnitude on erfc(a) is +0 (e^(-27.5^2) < 2^-1091).
constexpr double SPECIAL_ERFC_ZERO = 27.5;
// Below this magnitude tgamma(x) = 1 / x and lgamma(x) = -log|x|.
constexpr double SPECIAL_GAMMA_TINY = 0x1p-216;
// The start of Stirling's series and the end of the table of log gamma.
constexpr double SPECIAL_STIRLING_FROM = 40.0;
constexpr double SPECIAL_LGAMMA_TABLE_END = 3.5;
constexpr int SPECIAL_SHIFTS = 37;  // 40 - 7/2, rounded up
// Below this z the exponent of gamma is carried with an extra word (beyond
// it lgamma(z) > 13500 and every tgamma result is +inf or +-0).
constexpr double SPECIAL_EXTENDED_END = 2048.0;

// The k words of row `row` (a word holding a whole number, any word read
// as row 0 when outside 0 .. rows - 1) at offset off of a table of rows of
// `stride` doubles.
template <unsigned Kw, class W>
inline word_set<W, Kw> special_row(double const *table, int rows, int stride, int off, W row) {
    return each_word<Kw>(row, [table, rows, stride, off](double v, double *out) {
        int const i = (v >= 0.0 && v < static_cast<double>(rows)) ? static_cast<int>(v) : 0;
        for (unsigned j = 0; j < Kw; ++j) {
            out[j] = table[i * stride + off + static_cast<int>(j)];
        }
    });
}

// The arithmetic of the error function on the double-double, with its
// tables.
template <class W>
struct special_dd_format {
    using num = dd_t<W>;
    using K = dd_kernels<W>;
    static constexpr unsigned words = 2;
    static constexpr int small_degree = SPECIAL_ERF_SMALL_DD;
    static constexpr int tail_degree = SPECIAL_ERFC_DD;
    static double const *small() { return special_erf_small_dd; }
    static double const *tail() { return special_erfcx_dd; }
    static double const *expneg() { return special_expneg_dd; }

    static num of(word_set<W, 2> s) { return {s.w[0], s.w[1]}; }
    static num constant(double const *c) { return {word<W>(c[0]), word<W>(c[1])}; }
    static num from(W x) { return {x, word<W>(0.0)}; }
    static num add(num a, num b) { return K::dd_add(a, b); }
    static num add_d(num a, W b) { return K::dd_add_d(a, b); }
    static num mul(num a, num b) { return K::dd_mul(a, b); }
    static num sqr(num a) { return K::dd_sqr(a); }
    static num scale(num a, W f) { return K::dd_scale(a, f); }
    static num neg(num a) { return K::dd_neg(a); }
    template <class M>
    static num pick(M m, num a, num b) {
        return K::dd_select(m, a, b);
    }
    static W lead(num a) { return a.hi; }
    static num exp_small(num f) { return dd_exp_kernels<W>::dd_exp(f); }
    static num nan() { return ieee_words<W>::dd_nan(); }
    static num tidy(num a) { return {a.hi, a.lo + 0.0}; }

    // The argument as a normalised number, and whether it is NaN.
    static num normalise(num a) { return K::two_sum(a.hi, a.lo); }

    // a^2 = N + f, N whole (the nearest to the leading product), f as a
    // number (a >= 0 finite, a < 28).
    static num square_rest(num a, W &n) {
        num const p1 = K::two_sqr(a.hi);
        num const p2 = K::two_prod(a.hi, a.lo * 2.0);
        W const q = a.lo * a.lo;
        n = word_floor(p1.hi + 0.5);
        num f = K::two_sum(p1.hi - n, p2.hi);
        f = K::dd_add_d(f, p1.lo);
        f = K::dd_add_d(f, p2.lo);
        return K::dd_add_d(f, q);
    }
    // The words scaled by s1 then s2 (one rounding each below the normal
    // range), renormalised.
    static num scale_twice(num a, W s1, W s2) {
        W const h = (a.hi * s1) * s2;
        W const l = (a.lo * s1) * s2;
        return K::quick_two_sum(h, l);
    }
};

// The same on the quad-double.
template <class W>
struct special_qd_format {
    using num = qd_t<W>;
    using K = qd_kernels<W>;
    using dd = dd_t<W>;
    static constexpr unsigned words = 4;
    static constexpr int small_degree = SPECIAL_ERF_SMALL_QD;
    static constexpr int tail_degree = SPECIAL_ERFC_QD;
    static double const *small() { return special_erf_small_qd; }
    static double const *tail() { return special_erfcx_qd; }
    static double const *expneg() { return special_expneg_qd; }

    static num of(word_set<W, 4> s) { return {s.w[0], s.w[1], s.w[2], s.w[3]}; }
    static num constant(double const *c) {
        return {word<W>(c[0]), word<W>(c[1]), word<W>(c[2]), word<W>(c[3])};
    }
    static num from(W x) {
        W const z = word<W>(0.0);
        return {x, z, z, z};
    }
    static num add(num a, num b) { return ieee_qd_kernels<W>::add(a, b); }
    static num add_d(num a, W b) { return ieee_qd_kernels<W>::add(a, from(b)); }
    static num mul(num a, num b) { return ieee_qd_kernels<W>::mul(a, b); }
    static num sqr(num a) { return ieee_qd_kernels<W>::mul(a, a); }
    static num scale(num a, W f) { return K::qd_scale(a, f); }
    static num neg(num a) { return K::qd_neg(a); }
    template <class M>
    static num pick(M m, num a, num b) {
        return K::qd_select(m, a, b);
    }
    static W lead(num a) { return a.c0; }
    static num exp_small(num f) { return qd_exp_kernels<W>::qd_exp(f); }
    static num nan() { return ieee_words<W>::qd_nan(); }
    static num tidy(num a) { return {a.c0, a.c1 + 0.0, a.c2 + 0.0, a.c3 + 0.0}; }

    static num normalise(num a) { return ieee_qd_normalise(a); }

    static num square_rest(num a, W &n) {
        dd const p00 = K::two_sqr(a.c0);
        dd const p01 = K::two_prod(a.c0, a.c1 * 2.0);
        dd const p11 = K::two_sqr(a.c1);
        dd const p02 = K::two_prod(a.c0, a.c2 * 2.0);
        dd const p03 = K::two_prod(a.c0, a.c3 * 2.0);
        dd const p12 = K::two_prod(a.c1, a.c2 * 2.0);
        W const q13 = a.c1 * (a.c3 * 2.0);
        W const q22 = a.c2 * a.c2;
        n = word_floor(p00.hi + 0.5);
        num f = from(p00.hi - n);
        W const rest[] = {p01.hi, p00.lo, p01.lo, p11.hi, p02.hi, p11.lo, p02.lo,
                          p03.hi, p12.hi, p03.lo, p12.lo, q13,    q22};
        for (W const r : rest) {
            f = ieee_qd_kernels<W>::add(f, from(r));
        }
        return f;
    }
    static num scale_twice(num a, W s1, W s2) {
        return K::qd_renorm((a.c0 * s1) * s2, (a.c1 * s1) * s2, (a.c2 * s1) * s2, (a.c3 * s1) * s2,
                            word<W>(0.0));
    }
};

// erf and erfc on one format F.
template <class W, class F>
struct special_erf {
    using num = typename F::num;
    using I = ieee_words<W>;
    static constexpr unsigned Kw = F::words;

    // erf(a) for 0 <= a < 1/2 (and any a: the lanes outside are dropped).
    static num small(num a) {
        num const w = F::sqr(a);
        num const t = F::add_d(F::scale(w, word<W>(8.0)), word<W>(-1.0));
        double const *c = F::small();
        num p = F::constant(c + F::small_degree * Kw);
        for (int k = F::small_degree - 1; k >= 0; --k) {
            p = F::add(F::mul(p, t), F::constant(c + static_cast<std::ptrdiff_t>(k) * Kw));
        }
        return F::mul(a, p);
    }

    // erfc(a) for 1/2 <= a < 27.5 (and any finite a: the lanes outside are
    // dropped).
    static num tail(num a) {
        // The piece: its row, centre and 1 / h from the leading word.
        word_set<W, 3> const piece = each_word<3>(F::lead(a), [](double v, double *out) {
            int const e = ieee_exponent(v);
            bool const inside = v >= 0.5 && v < 32.0;
            int const eb = inside ? e : SPECIAL_ERFC_FIRST_BINADE;
            double const base = std::ldexp(1.0, eb);
            int const i = inside ? static_cast<int>((v / base - 1.0) * SPECIAL_ERFC_PIECES) : 0;
            double const h = base / (2.0 * SPECIAL_ERFC_PIECES);
            out[0] =
                static_cast<double>((eb - SPECIAL_ERFC_FIRST_BINADE) * SPECIAL_ERFC_PIECES + i);
            out[1] = base + (2 * i + 1) * h;
            out[2] = 1.0 / h;
        });
        num const t = F::scale(F::add_d(a, -piece.w[1]), piece.w[2]);
        int const stride = (F::tail_degree + 1) * static_cast<int>(Kw);
        num p = F::of(special_row<Kw>(F::tail(), SPECIAL_ERFC_ROWS, stride,
                                      F::tail_degree * static_cast<int>(Kw), piece.w[0]));
        for (int k = F::tail_degree - 1; k >= 0; --k) {
            num const ck = F::of(special_row<Kw>(F::tail(), SPECIAL_ERFC_ROWS, stride,
                                                 k * static_cast<int>(Kw), piece.w[0]));
            p = F::add(F::mul(p, t), ck);
        }
        // e^(-a^2) = m_N 2^-E_N e^-f.
        W n;
        num const f = F::square_rest(a, n);
        num const ef = F::exp_small(F::neg(f));
        int const rstride = static_cast<int>(Kw) + 1;
        num const m = F::of(special_row<Kw>(F::expneg(), SPECIAL_EXPNEG_LAST + 1, rstride, 0, n));
        W const big_e =
            special_row<1>(F::expneg(), SPECIAL_EXPNEG_LAST + 1, rstride, static_cast<int>(Kw), n)
                .w[0];
        num const v = F::mul(F::mul(m, ef), p);
        word_set<W, 2> const s = each_word<2>(big_e, [](double e, double *out) {
            double const e1 = e > 600.0 ? 600.0 : e;
            out[0] = std::ldexp(1.0, -static_cast<int>(e1));
            out[1] = std::ldexp(1.0, -static_cast<int>(e - e1));
        });
        return F::scale_twice(v, s.w[0], s.w[1]);
    }

    struct parts {
        num erf_small;  // erf(x) where |x| < 1/2
        num erfc_tail;  // erfc(|x|) where |x| >= 1/2
        decltype(W() < W()) in_small;
        decltype(W() < W()) negative;
        decltype(W() < W()) nan;
        decltype(W() < W()) saturated;  // |x| >= 27.5 or infinite
    };

    static parts compute(num x0) {
        num const x = F::normalise(x0);
        W const lead = F::lead(x);
        parts r;
        r.nan = I::is_nan(lead);
        r.negative = lead < 0.0;
        num const a = F::pick(r.negative, F::neg(x), x);
        W const al = F::lead(a);
        r.in_small = al < 0.5;
        r.saturated = both(!r.nan, !(al < SPECIAL_ERFC_ZERO));
        W const half = word<W>(0.25);
        auto const use_small = both(r.in_small, !r.nan);
        auto const use_tail = both(both(!r.in_small, !r.nan), !r.saturated);
        num const one = F::from(word<W>(1.0));
        r.erf_small = F::from(word<W>(0.0));
        r.erfc_tail = r.erf_small;
        if (any(use_small)) {
            num const s = small(F::pick(use_small, a, F::from(half)));
            r.erf_small = F::pick(r.negative, F::neg(s), s);
        }
        if (any(use_tail)) {
            r.erfc_tail = tail(F::pick(use_tail, a, one));
        }
        r.erfc_tail = F::pick(r.saturated, F::from(word<W>(0.0)), r.erfc_tail);
        return r;
    }

    static num erf(num x) {
        parts const p = compute(x);
        num const one = F::from(word<W>(1.0));
        num const big = F::add(one, F::neg(p.erfc_tail));
        num const signed_big = F::pick(p.negative, F::neg(big), big);
        num const r = F::tidy(F::pick(p.in_small, p.erf_small, signed_big));
        // erf(+-0) = +-0: the zero argument itself (its lower words +0).
        num const z = F::from(F::lead(x));
        return F::pick(p.nan, F::nan(), F::pick(F::lead(x) == 0.0, z, r));
    }

    static num erfc(num x) {
        parts const p = compute(x);
        num const one = F::from(word<W>(1.0));
        num const mid = F::add(one, F::neg(p.erf_small));
        num const low = F::add(F::from(word<W>(2.0)), F::neg(p.erfc_tail));
        num const big = F::pick(p.negative, low, p.erfc_tail);
        num const r = F::tidy(F::pick(p.in_small, mid, big));
        return F::pick(p.nan, F::nan(), r);
    }
};

// Gamma and log gamma in quad-double arithmetic.
template <class W>
struct special_gamma {
    using qd = qd_t<W>;
    using dd = dd_t<W>;
    using K = qd_kernels<W>;
    using Q = ieee_qd_kernels<W>;
    using I = ieee_words<W>;
    using F = special_qd_format<W>;
    using mask = decltype(W() < W());

    static qd cq(double const *c) { return F::constant(c); }
    static qd from(W x) { return F::from(x); }

    // The logarithm of core/fun/log.hpp, in lanes.
    static qd log_lanes(qd v) { return ieee_log_kernels<W>::qd_log(v); }

    // lgamma(z) for 1/2 <= z < 7/2 (lanes outside dropped).
    static qd table_part(qd z) {
        word_set<W, 3> const piece = each_word<3>(z.c0, [](double v, double *out) {
            int i;
            double c, invh;
            if (v < 1.0) {
                double const j = std::floor((v - 0.5) * 32.0);
                i = (j >= 0.0 && j < SPECIAL_LGAMMA_LOW_ROWS) ? static_cast<int>(j) : 0;
                c = 0.5 + (2 * i + 1) / 64.0;
                invh = 64.0;
            } else {
                double const j = std::floor((v - 1.0) * 16.0);
                int const hi_rows = SPECIAL_LGAMMA_ROWS - SPECIAL_LGAMMA_LOW_ROWS;
                int const jj = (j >= 0.0 && j < hi_rows) ? static_cast<int>(j) : 0;
                i = SPECIAL_LGAMMA_LOW_ROWS + jj;
                c = 1.0 + (2 * jj + 1) / 32.0;
                invh = 32.0;
            }
            out[0] = static_cast<double>(i);
            out[1] = c;
            out[2] = invh;
        });
        qd const t = K::qd_scale(Q::add(z, from(-piece.w[1])), piece.w[2]);
        int const stride = (SPECIAL_LGAMMA_QD + 1) * 4;
        qd g = F::of(special_row<4>(special_lgamma_qd, SPECIAL_LGAMMA_ROWS, stride,
                                    SPECIAL_LGAMMA_QD * 4, piece.w[0]));
        for (int k = SPECIAL_LGAMMA_QD - 1; k >= 0; --k) {
            qd const ck = F::of(
                special_row<4>(special_lgamma_qd, SPECIAL_LGAMMA_ROWS, stride, k * 4, piece.w[0]));
            g = Q::add(Q::mul(g, t), ck);
        }
        qd const z1 = Q::add(z, from(word<W>(-1.0)));
        qd const z2 = Q::add(z, from(word<W>(-2.0)));
        return Q::mul(Q::mul(z1, z2), g);
    }

    // lgamma(z) for z >= 7/2, finite (lanes outside dropped).
    static qd stirling_part(qd z) {
        qd prod = from(word<W>(1.0));
        W shifts = word<W>(0.0);
        for (int k = 0; k < SPECIAL_SHIFTS; ++k) {
            W const kw = word<W>(static_cast<double>(k));
            auto const use = (z.c0 + kw) < SPECIAL_STIRLING_FROM;
            prod = K::qd_select(use, Q::mul(prod, K::qd_add_d(z, kw)), prod);
            shifts = shifts + select(use, word<W>(1.0), word<W>(0.0));
        }
        qd const zs = K::qd_add_d(z, shifts);
        qd const lz = log_lanes(zs);
        qd const main = Q::mul(Q::add(zs, from(word<W>(-0.5))), lz);
        qd const b = Q::add(Q::sub(main, zs), cq(special_half_log_2pi_qd));
        // The series on zs clamped at 2^100, where it is below 2^-103 against
        // a result above 2^106.
        auto const huge = !(zs.c0 < 0x1p100);
        qd const zc = K::qd_select(huge, from(word<W>(0x1p100)), zs);
        qd const iz = K::qd_div(from(word<W>(1.0)), zc);
        qd const iz2 = Q::mul(iz, iz);
        qd s = cq(special_stirling_qd + static_cast<std::ptrdiff_t>(SPECIAL_STIRLING - 1) * 4);
        for (int k = SPECIAL_STIRLING - 2; k >= 0; --k) {
            s = Q::add(Q::mul(s, iz2),
                       cq(special_stirling_qd + static_cast<std::ptrdiff_t>(k) * 4));
        }
        qd r = Q::add(b, Q::mul(s, iz));
        auto const shifted = shifts > 0.0;
        if (any(shifted)) {
            qd const lp = log_lanes(prod);
            r = K::qd_select(shifted, Q::sub(r, lp), r);
        }
        return r;
    }

    // A value carried as head + rest: one binary64 word and a quad-double
    // (the rest holds everything but the head, so that the head's rounding
    // does not enter).
    struct ext {
        W head;
        qd rest;
    };

    // log v as a short head (26 bits) and the rest, within 2^-215.7 |log v|
    // (the reduction of the quad-double power, core/ieee/power.hpp), v
    // finite and > 0.
    static ext log_ext(qd v) {
        auto const pl = ieee_power_kernels<W>::qd_power_log(v);
        return {pl.a, pl.d};
    }

    // lgamma(z) for 7/2 <= z < SPECIAL_EXTENDED_END (lanes outside dropped),
    // as head + rest: Stirling's series on zs = z + n (n as in
    // stirling_part) with its large parts exact,
    //     (zs - 1/2) log zs - zs = Yh (A - 1) + [Yh D + (zs - Yh)(Lq - 1)
    //                              - Lq / 2],
    // log zs = A + D, Lq = A + D in quad-double, Yh the 26-bit head of zs:
    // A - 1 has at most 27 bits (A in [3.68, 7.7)), so Yh (A - 1) is exact;
    // the bracket is at most 2^-13 of the term.  log P by log_ext, its head
    // summed exactly with two_sum.
    static ext stirling_ext(qd z) {
        using C = qd_core<W>;
        W const zero = word<W>(0.0);
        qd prod = from(word<W>(1.0));
        W shifts = zero;
        for (int k = 0; k < SPECIAL_SHIFTS; ++k) {
            W const kw = word<W>(static_cast<double>(k));
            auto const use = (z.c0 + kw) < SPECIAL_STIRLING_FROM;
            prod = K::qd_select(use, Q::mul(prod, K::qd_add_d(z, kw)), prod);
            shifts = shifts + select(use, word<W>(1.0), zero);
        }
        qd const zs = K::qd_add_d(z, shifts);
        auto const lz = ieee_power_kernels<W>::qd_power_log(zs);
        W const yh = K::split(zs.c0).hi;
        qd const yl = K::qd_add_d(qd{zs.c1, zs.c2, zs.c3, zero}, zs.c0 - yh);
        W const head = yh * (lz.a - 1.0);
        qd q = C::add(K::qd_mul_d(lz.d, yh), C::mul(yl, K::qd_add_d(lz.lq, word<W>(-1.0))));
        q = C::add(q, K::qd_scale(lz.lq, word<W>(-0.5)));
        q = C::add(q, cq(special_half_log_2pi_qd));
        qd const iz = K::qd_div(from(word<W>(1.0)), zs);
        qd const iz2 = Q::mul(iz, iz);
        qd s = cq(special_stirling_qd + static_cast<std::ptrdiff_t>(SPECIAL_STIRLING - 1) * 4);
        for (int k = SPECIAL_STIRLING - 2; k >= 0; --k) {
            s = Q::add(Q::mul(s, iz2),
                       cq(special_stirling_qd + static_cast<std::ptrdiff_t>(k) * 4));
        }
        q = C::add(q, Q::mul(s, iz));
        ext r{head, q};
        auto const shifted = shifts > 0.0;
        if (any(shifted)) {
            ext const lp = log_ext(prod);
            dd const h = K::two_sum(head, -lp.head);
            qd const qs = Q::add(Q::sub(q, lp.rest), from(h.lo));
            r.head = select(shifted, h.hi, head);
            r.rest = K::qd_select(shifted, qs, q);
        }
        return r;
    }

    // lgamma(z) for z >= 1/2, as head + rest (the table and the largest z:
    // head 0).
    static ext positive(qd z) {
        auto const low = z.c0 < SPECIAL_LGAMMA_TABLE_END;
        auto const high = !(z.c0 < SPECIAL_EXTENDED_END);
        qd const safe_low = from(word<W>(1.5));
        qd const safe_mid = from(word<W>(8.0));
        qd const safe_high = from(word<W>(SPECIAL_EXTENDED_END));
        ext r{word<W>(0.0), safe_low};
        if (any(low)) {
            r.rest = table_part(K::qd_select(low, z, safe_low));
        }
        auto const mid = both(!low, !high);
        if (any(mid)) {
            ext const e = stirling_ext(K::qd_select(mid, z, safe_mid));
            r.head = select(mid, e.head, r.head);
            r.rest = K::qd_select(mid, e.rest, r.rest);
        }
        if (any(high)) {
            r.rest = K::qd_select(high, stirling_part(K::qd_select(high, z, safe_high)), r.rest);
        }
        return r;
    }

    // head + rest as its nearest quad-double H and the binary64 l left:
    // head + rest = H + l within a few units of 2^-212 of the larger of
    // |head|, |rest| times 2^-13 (the rounding of H is recovered exactly
    // up to the roundings of the small sums), |l| <= 2^-211 |H|.
    static qd round_ext(ext e, W &l) {
        qd const h = Q::add(from(e.head), e.rest);
        dd const r = K::two_sum(e.head, -h.c0);
        qd left = Q::add(qd{r.hi, r.lo, word<W>(0.0), word<W>(0.0)}, e.rest);
        left = Q::add(left, qd{-h.c1, -h.c2, -h.c3, word<W>(0.0)});
        l = left.c0;
        return h;
    }

    struct result {
        qd lg;  // log |gamma(x)|, or the special value
        qd h;   // log |gamma(x)| = h + l where fixed does not hold
        W l;
        W sign;       // the sign of gamma(x)
        qd tg_fixed;  // tgamma's value where fixed holds
        mask fixed;
    };

    static result compute(qd x0) {
        qd const x = ieee_qd_normalise(x0);
        W const zero = word<W>(0.0);
        W const inf = I::inf_word();
        qd const qnan = I::qd_nan();
        qd const pinf = from(inf);
        auto const nan = I::is_nan(x.c0);
        auto const is_inf = both(!nan, !I::finite(x.c0));
        auto const is_zero = x.c0 == zero;
        auto const tiny = both(!is_zero, word_abs(x.c0) < SPECIAL_GAMMA_TINY);
        auto const special = either(either(nan, is_inf), either(is_zero, tiny));
        qd const xs = K::qd_select(special, from(word<W>(1.5)), x);
        auto const neg = xs.c0 < 0.5;
        // The nearest whole number and the distance to it.
        W const n0 = K::nint_d(xs.c0);
        dd const d0 = K::two_sum(xs.c0, -n0);  // exact: n0 may lie a binade away
        qd const d = Q::add(qd{d0.hi, d0.lo, zero, zero}, qd{xs.c1, xs.c2, xs.c3, zero});
        auto const whole = d.c0 == zero;
        auto const pole = both(neg, whole);
        // z = x, or 1 - x for the reflection (away from the poles).
        qd const xr = K::qd_select(pole, from(word<W>(0.25)), xs);
        qd const z = K::qd_select(neg, Q::add(K::qd_neg(xr), from(word<W>(1.0))), xr);
        ext const lz = positive(z);
        ext lg = lz;
        W sign = word<W>(1.0);
        if (any(neg)) {
            qd const dr = K::qd_select(pole, from(word<W>(0.25)), d);
            qd const sd = ieee_trig_kernels<W>::ieee_qd_sin(Q::mul(cq(special_pi_qd), dr));
            auto const sneg = sd.c0 < 0.0;
            ext const ls = log_ext(K::qd_select(sneg, K::qd_neg(sd), sd));
            dd const h = K::two_sum(-ls.head, -lz.head);
            qd lneg = Q::sub(Q::sub(cq(special_log_pi_qd), ls.rest), lz.rest);
            lneg = Q::add(lneg, from(h.lo));
            lg.head = select(neg, h.hi, lz.head);
            lg.rest = K::qd_select(neg, lneg, lz.rest);
            W const odd = n0 - 2.0 * word_floor(n0 * 0.5);
            auto const is_odd = odd != 0.0;
            auto const flip = either(both(is_odd, !sneg), both(!is_odd, sneg));
            sign = select(both(neg, flip), word<W>(-1.0), word<W>(1.0));
        }
        // Tiny arguments: -log|x| and 1 / x.
        qd const ax = K::qd_select(x.c0 < 0.0, K::qd_neg(x), x);
        if (any(tiny)) {
            qd const lt = K::qd_neg(log_lanes(K::qd_select(tiny, ax, from(word<W>(1.0)))));
            lg.head = select(tiny, zero, lg.head);
            lg.rest = K::qd_select(tiny, lt, lg.rest);
        }
        result r;
        W l;
        qd const hq = round_ext(lg, l);
        // An lgamma beyond the range (+inf) has no l.
        auto const finite_h = I::finite(hq.c0);
        l = select(finite_h, l, zero);
        r.h = hq;
        r.l = l;
        qd lgq = K::qd_select(finite_h, Q::add(hq, from(l)), hq);
        // lgamma: +inf at the poles, zeros and infinities, NaN for NaN.
        lgq = K::qd_select(either(either(pole, is_zero), is_inf), pinf, lgq);
        r.lg = K::qd_select(nan, qnan, lgq);
        r.sign = sign;
        // tgamma's fixed values.
        auto const small_whole = both(both(whole, !neg), xs.c0 <= SPECIAL_FACTORIALS);
        qd fixed_v = F::of(special_row<4>(special_factorial_qd, SPECIAL_FACTORIALS, 4, 0,
                                          select(small_whole, xs.c0 - 1.0, zero)));
        if (any(tiny)) {
            fixed_v = K::qd_select(
                tiny, Q::div(from(word<W>(1.0)), K::qd_select(tiny, x, from(word<W>(1.0)))),
                fixed_v);
        }
        W const inv_zero = word<W>(1.0) / select(is_zero, x.c0, word<W>(1.0));  // +-inf there
        fixed_v = K::qd_select(is_zero, from(inv_zero), fixed_v);
        fixed_v = K::qd_select(both(is_inf, x.c0 > zero), pinf, fixed_v);
        auto const to_nan = either(either(nan, pole), both(is_inf, x.c0 < zero));
        fixed_v = K::qd_select(to_nan, qnan, fixed_v);
        r.tg_fixed = fixed_v;
        r.fixed = either(either(special, pole), small_whole);
        return r;
    }

    static qd lgamma(qd x) {
        qd const l = compute(x).lg;
        return {l.c0 + 0.0, l.c1 + 0.0, l.c2 + 0.0, l.c3 + 0.0};
    }

    // tgamma rounded to the double-double: e^(h0 + h1) by the double-double
    // exponential (2^-101.1 relative), times 1 + (h2 + h3 + l).
    static dd tgamma_dd(qd x) {
        result const r = compute(x);
        dd const safe = {word<W>(0.0), word<W>(0.0)};
        using DK = dd_kernels<W>;
        dd e = ieee_exp_kernels<W>::ieee_dd_exp(DK::dd_select(r.fixed, safe, dd{r.h.c0, r.h.c1}));
        W const l = select(r.fixed, word<W>(0.0), (r.h.c2 + r.h.c3) + r.l);
        e = DK::dd_select(I::finite(e.hi), DK::dd_add_d(e, e.hi * l), e);
        e = DK::dd_select(r.sign < 0.0, DK::dd_neg(e), e);
        qd const f = r.tg_fixed;
        dd const fixed = convert_kernels<W>::qd_to_dd(f);
        dd const fx = {select(fixed.hi == 0.0, f.c0, fixed.hi), fixed.lo};
        dd const v = DK::dd_select(r.fixed, fx, e);
        return {v.hi, v.lo + 0.0};
    }

    static qd tgamma(qd x) {
        result const r = compute(x);
        qd const safe = from(word<W>(0.0));
        qd e = ieee_exp_kernels<W>::ieee_qd_exp(K::qd_select(r.fixed, safe, r.h));
        // e^(h + l) = e^h (1 + l), l^2 below 2^-400.
        W const l = select(r.fixed, word<W>(0.0), r.l);
        e = K::qd_select(I::finite(e.c0), K::qd_add_d(e, e.c0 * l), e);
        e = K::qd_select(r.sign < 0.0, K::qd_neg(e), e);
        qd const v = K::qd_select(r.fixed, r.tg_fixed, e);
        return {v.c0, v.c1 + 0.0, v.c2 + 0.0, v.c3 + 0.0};
    }
};

template <class W>
struct ieee_special_kernels {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using C = convert_kernels<W>;
    using G = special_gamma<W>;
    using EDD = special_erf<W, special_dd_format<W>>;
    using EQD = special_erf<W, special_qd_format<W>>;

    BT_FLATTEN static dd ieee_dd_erf(dd a) { return EDD::erf(a); }
    BT_FLATTEN static dd ieee_dd_erfc(dd a) { return EDD::erfc(a); }
    BT_FLATTEN static qd ieee_qd_erf(qd a) { return EQD::erf(a); }
    BT_FLATTEN static qd ieee_qd_erfc(qd a) { return EQD::erfc(a); }
    // The argument exactly as a quad-double, a zero with the sign of its
    // leading word; the result rounded once, a zero keeping its sign.
    static qd widen(dd a) {
        qd const q = C::dd_to_qd(a);
        return {select(q.c0 == 0.0, a.hi, q.c0), q.c1, q.c2, q.c3};
    }
    static dd narrow(qd r) {
        dd const d = C::qd_to_dd(r);
        return {select(d.hi == 0.0, r.c0, d.hi), d.lo};
    }
    static dd ieee_dd_tgamma(dd a) { return G::tgamma_dd(widen(a)); }
    static dd ieee_dd_lgamma(dd a) { return narrow(G::lgamma(widen(a))); }
    static qd ieee_qd_tgamma(qd a) { return G::tgamma(a); }
    static qd ieee_qd_lgamma(qd a) { return G::lgamma(a); }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_SPECIAL_HPP
