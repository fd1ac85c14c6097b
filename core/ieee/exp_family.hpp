// IEEE-grade e^x - 1, 2^x, sinh, cosh and tanh of bitetra (the kernels
// ieee_dd_expm1 .. ieee_qd_tanh of ddexpm1 .. qdtanh), following the
// conventions of core/ieee/ieee.hpp: the function of the exact sum of the
// argument's words, relative error at most 2^-100 (double-double) and
// 2^-204 (quad-double) for results of magnitude >= 2^-969 / 2^-863 (a few
// units of 2^-1074 absolute below), NaN (in any word, or infinities of both
// signs) -> 0x7FF8000000000000 in every word, lower words +0 when zero, a
// zero argument -0 only when every word is -0 (the binary64 sum of zero
// words; words that cancel give +0), and
//
//     expm1(+-0) = +-0, expm1(+inf) = +inf, expm1(-inf) = -1,
//     exp2(+-0) = 1,    exp2(+inf) = +inf,  exp2(-inf) = +0,
//     sinh(+-0) = +-0,  sinh(+-inf) = +-inf,
//     cosh(+-0) = 1,    cosh(+-inf) = +inf,
//     tanh(+-0) = +-0,  tanh(+-inf) = +-1.
//
// Overflow is decided exactly, on the argument against the words of the
// threshold (core/ieee/ieee_exp_tables.hpp, in lexicographic order as in
// core/ieee/exp.hpp): +inf from ln(2^1024 - 2^970) up for expm1, from
// log2(2^1024 - 2^970) for exp2, +-inf from |x| >= asinh(2^1024 - 2^970)
// for sinh and cosh; below each threshold the result is finite.
//
// Method.  Every function is built on one step, run on every lane:
//
//   the reduction  y = m ln2 + r, m = floor(y / ln2 + 1/2), |r| <= ln2/2 +
//     2^-40, for a normalised finite y (|y| < 711), by step 3 of
//     core/ieee/exp.hpp: ln2 in 42-bit words, every m Lk exact, so r is
//     exact to 2^-106 (dd) / 2^-211 (qd) absolute and exact for m = 0;
//   e^r - 1 = s  by the series and the squarings of the defined kernels
//     (core/fun/dd_exp.hpp, core/fun/qd_exp.hpp) without their final 1 + s:
//     the Taylor series of e^t - 1 for t = r / 2^9 (dd) or r / 2^16 (qd),
//     its terms added while one of some lane is above the series' end (the
//     lanes that have stopped keep their sum), then nine (sixteen) times
//     s <- 2s + s^2.  Each squaring keeps s, never 1 + s, so s is relative
//     to r: a rounding of 2s + s^2 is at most 2^-105 |2s + s^2| (dd), and an
//     error d of s becomes d (2 + 2s) in 2s + s^2 = s (2 + s), the relative
//     error times (2 + 2s)/(2 + s) < 1 + |s|/2: over the squarings (|s| <=
//     2^-k |r| before the k-th last) the relative error of s stays below
//     about (1.1 + 2 (9 + 1)) 2^-106 = 2^-101.6 for |r| <= 0.35 (dd) and
//     about 2^-207 for the quad-double (sixteen squarings at 2^-211 each).
//     The quad-double series forms its products and sums by qd_core
//     (core/ieee/qd_arith.hpp), whose bounds hold on words with gaps: r has
//     the argument's own gaps where m = 0, and so have its powers and the
//     first sum; from r + r^2/2 on the sum has none (r^2/2 fills every rank
//     below 2^-18 |r|), and the squarings take the kernels of qd_exp.  A
//     product of words below 2^-484 (a tiny r) takes the splitting form on
//     every instruction set (core/word.hpp), so its bits are the same
//     everywhere; such terms lie far below the result's last word.
//
// and e^y = 2^m (1 + s).  From it:
//
//   expm1(x)  |x| < 2^-110 (dd) / 2^-215 (qd): x itself (e^x - 1 - x is
//     below x^2 < 2^-110 |x|).  |x| <= 80 (dd) / 160 (qd): 2^m s + (2^m -
//     1), 2^m s exact (|m| <= 231), 2^m - 1 exact in two words, the sum
//     the correctly normalised sum of core/ieee/dd_arith.hpp (qd_core's for
//     the quad-double), relative 2^-105 (2^-210) of the result however it
//     cancels; the error of s enters times 2^m |s| / |e^x - 1| <= 1.5
//     (the worst is m = 1, x next to ln2/2).  x > 80 (160): 2^m (1 + s),
//     the e^x of core/ieee/exp.hpp's step 5 (scale_once), off from e^x - 1
//     by e^-x < 2^-115 (2^-230) relative.  x < -80 (-160): -1 + e^x as (-1,
//     e^x) with e^x in the lower words (their leading word rounded once,
//     the nearest double-double / quad-double to -1 + e^x within the
//     bound); x <= -746: (-1, 0).
//   exp2(x)   x = k + f with k the whole number nearest x0 (exp2_whole),
//     f = x0 - k exact, F = f
//     plus the lower words exactly (two_sum; exp_qd_normalise for the
//     quad-double), |F| <= 1/2 + 2^-53; r = F ln2 (ln2 as a double-double /
//     quad-double, the quad-double product by qd_core for F with gaps:
//     relative 2^-103 (2^-206) of r, at most 2^-104.5 (2^-207.5) absolute), s =
//     e^r - 1 and 2^k (1 + s) scaled once.  At integers F = 0, s = 0 and the
//     result is 2^k exactly, the subnormal ones included; x <= -1077 gives
//     +0.
//   sinh, cosh  on y = |x|.  y < 2^-110 (2^-215): sinh x = x, cosh x = 1.
//     y <= 40 (dd) / 80 (qd): E = e^y - 1 as for expm1 (no cancellation,
//     E >= 0), sinh y = (E + E / (E + 1)) / 2 and cosh y = 1 + E^2 / (2 (E
//     + 1)): sums of positive terms, each a few roundings of the format
//     (division, product and sums: below 2^-102 in all with E's error), and
//     cosh >= 1 by construction.  y above: e^y / 2 = 2^(m - 1) (1 + s) by
//     scale_once (finite up to the threshold: for m = 1025 the scaling is
//     by 2^1024 through the two factors of scale_once), off by e^-2y <
//     2^-115 (2^-230).  sinh takes the sign of x.
//   tanh  on y = |x|.  y < 2^-110 (2^-215): x.  y <= 20 (dd) / 40 (qd):
//     E = e^(2y) - 1, tanh y = E / (E + 2), relative (no cancellation).
//     y above: 1 - 2 e^-2y + 2 e^-4y - ..., whose last terms are below
//     2^-110 (2^-215): (1, -D) with D = 2 e^-2y = 2^(m + 1) (1 + s) from the
//     reduction of -2y, its words below the leading 1 (D < 2^-54, so the
//     words are normalised; the leading word of D rounded once, the lower
//     word of a double-double result).  y > 373: D < 2^-1076, tanh = +-1.
//
// Measured against MPFR (tests/bitetra/test_exp_family.cpp and the accuracy
// report, 2000 arguments a range): at least 103.7 bits (dd) and 212.3 (qd).
//
// Same bits on every CPU path: every lane takes every step, choices are
// masks and selects, 2^m is built word by word (each_word), the series
// stops as in the defined kernels (iterations do not change a lane that
// has stopped), and scale_once is the IEEE-grade exponential's.
//
// Written once for every word type W (core/word.hpp); the double-double
// and quad-double forms share each function's sequence through the small
// operation sets dd_ops and qd_ops below.
#ifndef BINOTETRA_CORE_IEEE_EXP_FAMILY_HPP
#define BINOTETRA_CORE_IEEE_EXP_FAMILY_HPP

#include <cmath>

#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/fun/qd_exp.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/ieee_exp_tables.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <class W>
struct exp_family_kernels {
    using E = ieee_exp_kernels<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;

    // 2^m for a whole m in -1074 .. 1023 in every word (1 elsewhere).
    static W pow2_word(W m) {
        return each_word<1>(m,
                            [](double v, double *out) {
                                out[0] = std::fabs(v) <= 1023.0 ? pow2(static_cast<int>(v)) : 1.0;
                            })
            .w[0];
    }

    // The whole number k nearest x0 for exp2's x0 - k (ties either way):
    // floor(x0 + 1/2), which is exact for |x0| >= 1/2 but for |x0| < 1/2 can
    // round up to 1 (x0 = 1/2 - 2^-54), where k = 0.  Then x0 - k is exact:
    // a multiple of ulp(x0) of magnitude at most 1/2, with ulp(x0) >= 2^-53
    // where k is not 0.
    static W exp2_whole(W x0) {
        return select(word_abs(x0) < 0.5, word<W>(0.0), word_floor(x0 + 0.5));
    }

    // e^y = 2^m (1 + s): m and s.
    template <class V>
    struct reduced {
        W m;
        V s;
    };

    // The double-double operations of the shared sequences.
    struct dd_ops {
        using V = dd;
        using K = qd_kernels<W>;
        using N = number_traits<dd>;
        using D = ieee_dd_kernels<W>;
        static constexpr double tiny = 0x1p-110;
        static constexpr double expm1_mid = 80.0;
        static constexpr double hyp_mid = 40.0;
        static constexpr double tanh_mid = 20.0;

        // The normalised value; a zero is -0 only when both words are -0
        // (the binary64 sum of zero words), as the trigonometric forms take it.
        static V normalise(V a) {
            V const x = D::normalise(a);
            auto const zeros = both(a.hi == 0.0, a.lo == 0.0);
            return {select(zeros, a.hi + a.lo, x.hi), x.lo};
        }
        static W lead(V a) { return a.hi; }
        static V zero() { return N::zero(); }
        static V from(W x) { return {x, word<W>(0.0)}; }
        static V nan() { return I::dd_nan(); }
        template <class M>
        static V sel(M m, V a, V b) {
            return K::dd_select(m, a, b);
        }
        static V neg(V a) { return {-a.hi, -a.lo + 0.0}; }
        static V scale(V a, W f) { return K::dd_scale(a, f); }
        static V add_exact(V a, V b) { return D::add_core(a, b); }  // relative, any cancellation
        static V add(V a, V b) { return K::dd_add(a, b); }          // for operands of one sign
        static V add_d(V a, W b) { return K::dd_add_d(a, b); }
        static V div(V a, V b) { return K::dd_div(a, b); }
        static V sqr(V a) { return K::dd_sqr(a); }
        // (1, -d0): 1 - d for 0 <= d < 2^-54, its leading word below the one.
        static V one_minus(V d) { return {word<W>(1.0), -d.hi + 0.0}; }
        static V minus_one_plus(V e) { return {word<W>(-1.0), e.hi + 0.0}; }
        // 2^m - 1 exactly (|m| <= 231).
        static V pow2_minus_one(W p) {
            dd const t = K::two_sum(p, word<W>(-1.0));
            return {t.hi, t.lo + 0.0};
        }

        // x >= T for the threshold words t (the signs rest2 of what two of
        // them leave): the comparison of core/ieee/exp.hpp.
        static auto at_least(V x, double const *t, double rest2, double rest4) {
            static_cast<void>(rest4);  // the two words decide with rest2
            W const t0 = word<W>(t[0]), t1 = word<W>(t[1]);
            auto const below = word<W>(rest2) < 0.0;
            return either(x.hi > t0, both(x.hi == t0, either(x.lo > t1, both(x.lo == t1, below))));
        }

        // e^r - 1 for |r| <= 0.35: the series and squarings of dd_exp.
        static V expm1_reduced(V r0) {
            dd const r = K::dd_scale(r0, word<W>(0x1p-9));
            dd const rs = K::split(r.hi);
            dd p = K::dd_mul_ss(r, rs, r, rs);
            dd s = K::dd_add(r, K::dd_mul_d(p, word<W>(0.5)));
            p = K::dd_mul_bs(p, r, rs);
            dd ps = K::split(p.hi);
            dd t = K::dd_mul_ss(p, ps, N::constant(dd_inv_fact_k(3)),
                                N::constant_splits(dd_inv_fact_split_k(3)));
            int k = 3;
            auto more = word_abs(t.hi) > DD_EXP_SERIES_END;
            while (any(more) && k < DD_INV_FACT_LAST) {
                s = K::dd_select(more, K::dd_add(s, t), s);
                p = K::dd_mul_ss(p, ps, r, rs);
                ps = K::split(p.hi);
                k = k + 1;
                t = K::dd_select(more,
                                 K::dd_mul_ss(p, ps, N::constant(dd_inv_fact_k(k)),
                                              N::constant_splits(dd_inv_fact_split_k(k))),
                                 t);
                more = both(more, word_abs(t.hi) > DD_EXP_SERIES_END);
            }
            s = K::dd_add(s, t);
            for (int i = 0; i < 9; ++i) {
                s = K::dd_add(K::dd_scale(s, word<W>(2.0)), K::dd_sqr(s));
            }
            return s;
        }

        // The reduction of a normalised finite y, |y| < 711 (step 3 of
        // core/ieee/exp.hpp).
        static reduced<V> reduce(V y) {
            W const m = word_floor(y.hi / dd_ln2.hi + 0.5);
            W const l0 = word<W>(ieee_exp_ln2[0]), l1 = word<W>(ieee_exp_ln2[1]),
                    l2 = word<W>(ieee_exp_ln2[2]);
            dd r = K::two_sum(y.hi - m * l0, -(m * l1));
            r = K::dd_add_d(r, y.lo);
            r = K::dd_add_d(r, -(m * l2));
            return {m, expm1_reduced(r)};
        }

        // The reduction of 2^x for a normalised finite x, |x0| <= 1024.
        static reduced<V> reduce2(V x) {
            W const k = exp2_whole(x.hi);
            dd const f = K::two_sum(x.hi - k, x.lo);  // exact
            dd const r = K::dd_mul(f, N::constant(dd_ln2));
            return {k, expm1_reduced(r)};
        }

        // 2^m (1 + s), m in -1077 .. 1024, rounded once (step 5 of
        // core/ieee/exp.hpp).
        static V scaled(V s, W m) {
            dd const e = K::dd_add_d(s, word<W>(1.0));
            W w[2] = {e.hi, e.lo};
            E::template scale_once<2>(w, m);
            dd const low = K::quick_two_sum(w[0], w[1]);
            dd const res = K::dd_select(m < 0.0, low, dd{w[0], w[1]});
            return {res.hi, res.lo + 0.0};
        }
    };

    // The quad-double operations of the shared sequences.
    struct qd_ops {
        using V = qd;
        using K = qd_kernels<W>;
        using N = number_traits<qd>;
        static constexpr double tiny = 0x1p-215;
        static constexpr double expm1_mid = 160.0;
        static constexpr double hyp_mid = 80.0;
        static constexpr double tanh_mid = 40.0;

        static V normalise(V a) {
            V const x = ieee_qd_normalise(a);
            auto const zeros = both(both(a.c0 == 0.0, a.c1 == 0.0), both(a.c2 == 0.0, a.c3 == 0.0));
            return {select(zeros, ((a.c0 + a.c1) + a.c2) + a.c3, x.c0), x.c1, x.c2, x.c3};
        }
        static W lead(V a) { return a.c0; }
        static V zero() { return N::zero(); }
        static V from(W x) {
            W const z = word<W>(0.0);
            return {x, z, z, z};
        }
        static V nan() { return I::qd_nan(); }
        template <class M>
        static V sel(M m, V a, V b) {
            return K::qd_select(m, a, b);
        }
        static V neg(V a) { return {-a.c0, -a.c1 + 0.0, -a.c2 + 0.0, -a.c3 + 0.0}; }
        static V scale(V a, W f) { return K::qd_scale(a, f); }
        static V add_exact(V a, V b) { return qd_core<W>::add(a, b); }
        static V add(V a, V b) { return K::qd_add(a, b); }
        static V add_d(V a, W b) { return K::qd_add_d(a, b); }
        static V div(V a, V b) { return K::qd_div(a, b); }
        static V sqr(V a) { return K::qd_sqr(a); }
        static V one_minus(V d) { return {word<W>(1.0), -d.c0 + 0.0, -d.c1 + 0.0, -d.c2 + 0.0}; }
        static V minus_one_plus(V e) { return {word<W>(-1.0), e.c0 + 0.0, e.c1 + 0.0, e.c2 + 0.0}; }
        static V pow2_minus_one(W p) {
            dd const t = K::two_sum(p, word<W>(-1.0));
            W const z = word<W>(0.0);
            return {t.hi, t.lo + 0.0, z, z};
        }

        static auto at_least(V x, double const *t, double rest2, double rest4) {
            static_cast<void>(rest2);  // the four words decide with rest4
            W const t0 = word<W>(t[0]), t1 = word<W>(t[1]), t2 = word<W>(t[2]), t3 = word<W>(t[3]);
            auto const below = word<W>(rest4) < 0.0;
            auto const tail = either(x.c3 > t3, both(x.c3 == t3, below));
            return either(x.c0 > t0,
                          both(x.c0 == t0,
                               either(x.c1 > t1, both(x.c1 == t1,
                                                      either(x.c2 > t2, both(x.c2 == t2, tail))))));
        }

        // e^r - 1 for |r| <= 0.35: the series and squarings of qd_exp, the
        // series' products and sums by qd_core (core/ieee/qd_arith.hpp),
        // which keep their bound on words with gaps: r may have them (the
        // argument's own, where m = 0), and with it its powers and the first
        // sums; from r + r^2/2 on the sum has none (r^2/2 fills every rank
        // below 2^-18 r), so the squarings take qd_exp's kernels.
        static V expm1_reduced(V r0) {
            using C = qd_core<W>;
            qd const r = K::qd_scale(r0, word<W>(0x1p-16));
            qd p = C::mul(r, r);
            qd s = C::add(r, K::qd_scale(p, word<W>(0.5)));
            auto going = r.c0 == r.c0;
            for (int k = QD_INV_FACT_FIRST; k <= QD_INV_FACT_LAST && any(going); ++k) {
                p = C::mul(p, r);
                qd const t = C::mul(p, N::constant(qd_inv_fact_k(k)));
                s = K::qd_select(going, C::add(s, t), s);
                going = both(going, word_abs(t.c0) > QD_EXP_SERIES_END);
            }
            for (int i = 0; i < 16; ++i) {
                s = K::qd_add(K::qd_scale(s, word<W>(2.0)), K::qd_sqr(s));
            }
            return s;
        }

        static reduced<V> reduce(V y) {
            W const z = word<W>(0.0);
            W const m = word_floor(y.c0 / dd_ln2.hi + 0.5);
            qd r = {y.c0 - m * word<W>(ieee_exp_ln2[0]), z, z, z};
            r = K::qd_add_d(r, -(m * word<W>(ieee_exp_ln2[1])));
            r = qd_core<W>::add(r, qd{y.c1, y.c2, y.c3, z});
            for (int k = 2; k < IEEE_EXP_LN2_WORDS; ++k) {
                r = K::qd_add_d(r, -(m * word<W>(ieee_exp_ln2[k])));
            }
            return {m, expm1_reduced(r)};
        }

        static reduced<V> reduce2(V x) {
            W const k = exp2_whole(x.c0);
            qd const f = E::exp_qd_normalise(qd{x.c0 - k, x.c1, x.c2, x.c3});
            qd const r = qd_core<W>::mul(f, N::constant(qd_ln2));
            return {k, expm1_reduced(r)};
        }

        static V scaled(V s, W m) {
            qd const e = K::qd_add_d(s, word<W>(1.0));
            W w[4] = {e.c0, e.c1, e.c2, e.c3};
            E::template scale_once<4>(w, m);
            qd const low = K::qd_renorm(w[0], w[1], w[2], w[3], word<W>(0.0));
            qd const res = K::qd_select(m < 0.0, low, qd{w[0], w[1], w[2], w[3]});
            return {res.c0, res.c1 + 0.0, res.c2 + 0.0, res.c3 + 0.0};
        }
    };

    // e^y - 1 = 2^m s + (2^m - 1) for |m| <= 231 (the caller's lanes
    // outside take m = 0 here).
    template <class O>
    static typename O::V expm1_mid(reduced<typename O::V> const &e, W m) {
        W const p = pow2_word(m);
        return O::add_exact(O::scale(e.s, p), O::pow2_minus_one(p));
    }

    template <class O>
    static typename O::V expm1(typename O::V a) {
        using V = typename O::V;
        V const x = O::normalise(a);
        W const x0 = O::lead(x);
        auto const nan = I::is_nan(x0);
        auto const over = O::at_least(x, ieee_exp_over, ieee_exp_over_rest2, ieee_exp_over_rest4);
        auto const minus_one = x0 <= IEEE_EXP_ZERO;
        auto const tiny = word_abs(x0) < word<W>(O::tiny);
        auto const fixed = either(either(nan, over), either(minus_one, tiny));
        V const xc = O::sel(fixed, O::zero(), x);
        W const c0 = O::lead(xc);
        reduced<V> const e = O::reduce(xc);
        auto const mid = word_abs(c0) <= word<W>(O::expm1_mid);
        V res = expm1_mid<O>(e, select(mid, e.m, word<W>(0.0)));
        if (!all(mid)) {
            V const big = O::scaled(e.s, e.m);
            res = O::sel(mid, res, O::sel(c0 > 0.0, big, O::minus_one_plus(big)));
        }
        res = O::sel(tiny, x, res);
        res = O::sel(minus_one, O::from(word<W>(-1.0)), res);
        res = O::sel(over, O::from(I::inf_word()), res);
        return O::sel(nan, O::nan(), res);
    }

    template <class O>
    static typename O::V exp2(typename O::V a) {
        using V = typename O::V;
        V const x = O::normalise(a);
        W const x0 = O::lead(x);
        auto const nan = I::is_nan(x0);
        auto const over =
            O::at_least(x, ieee_exp2_over, ieee_exp2_over_rest2, ieee_exp2_over_rest4);
        auto const to_zero = x0 <= -1077.0;
        auto const fixed = either(nan, either(over, to_zero));
        V const xc = O::sel(fixed, O::zero(), x);
        reduced<V> const e = O::reduce2(xc);
        V res = O::scaled(e.s, e.m);
        res = O::sel(to_zero, O::zero(), res);
        res = O::sel(over, O::from(I::inf_word()), res);
        return O::sel(nan, O::nan(), res);
    }

    // sinh (Cosh false) or cosh (Cosh true).
    template <class O, bool Cosh>
    static typename O::V hyperbolic(typename O::V a) {
        using V = typename O::V;
        V const x = O::normalise(a);
        W const x0 = O::lead(x);
        auto const nan = I::is_nan(x0);
        auto const negative = x0 < 0.0;
        V const y = O::sel(negative, O::neg(x), x);
        auto const over =
            O::at_least(y, ieee_sinh_over, ieee_sinh_over_rest2, ieee_sinh_over_rest4);
        auto const tiny = word_abs(x0) < word<W>(O::tiny);
        auto const fixed = either(either(nan, over), tiny);
        V const yc = O::sel(fixed, O::zero(), y);
        W const c0 = O::lead(yc);
        reduced<V> const e = O::reduce(yc);
        auto const mid = c0 <= word<W>(O::hyp_mid);
        V const em = expm1_mid<O>(e, select(mid, e.m, word<W>(0.0)));
        V res;
        if constexpr (Cosh) {
            V const q = O::div(O::sqr(em), O::add_d(em, word<W>(1.0)));
            res = O::add_d(O::scale(q, word<W>(0.5)), word<W>(1.0));
        } else {
            V const q = O::div(em, O::add_d(em, word<W>(1.0)));
            res = O::scale(O::add(em, q), word<W>(0.5));
        }
        if (!all(mid)) {
            res = O::sel(mid, res, O::scaled(e.s, e.m - 1.0));
        }
        res = O::sel(over, O::from(I::inf_word()), res);
        if constexpr (Cosh) {
            res = O::sel(tiny, O::from(word<W>(1.0)), res);
        } else {
            res = O::sel(negative, O::neg(res), res);
            res = O::sel(tiny, x, res);
        }
        return O::sel(nan, O::nan(), res);
    }

    template <class O>
    static typename O::V tanh(typename O::V a) {
        using V = typename O::V;
        V const x = O::normalise(a);
        W const x0 = O::lead(x);
        auto const nan = I::is_nan(x0);
        auto const negative = x0 < 0.0;
        W const y0 = word_abs(x0);
        auto const tiny = y0 < word<W>(O::tiny);
        auto const one = y0 > 373.0;
        auto const saturated = y0 > word<W>(O::tanh_mid);
        V const y = O::sel(negative, O::neg(x), x);
        // 2y below the saturation, -2y above it (exact).
        V const arg = O::scale(y, select(saturated, word<W>(-2.0), word<W>(2.0)));
        V const yc = O::sel(either(either(nan, tiny), one), O::zero(), arg);
        reduced<V> const e = O::reduce(yc);
        V const em = expm1_mid<O>(e, select(saturated, word<W>(0.0), e.m));
        V res = O::div(em, O::add_d(em, word<W>(2.0)));
        if (any(saturated)) {
            res = O::sel(saturated, O::one_minus(O::scaled(e.s, e.m + 1.0)), res);
        }
        res = O::sel(one, O::from(word<W>(1.0)), res);
        res = O::sel(negative, O::neg(res), res);
        res = O::sel(tiny, x, res);
        return O::sel(nan, O::nan(), res);
    }

    BT_FLATTEN static dd ieee_dd_expm1(dd a) { return expm1<dd_ops>(a); }
    BT_FLATTEN static qd ieee_qd_expm1(qd a) { return expm1<qd_ops>(a); }
    BT_FLATTEN static dd ieee_dd_exp2(dd a) { return exp2<dd_ops>(a); }
    BT_FLATTEN static qd ieee_qd_exp2(qd a) { return exp2<qd_ops>(a); }
    BT_FLATTEN static dd ieee_dd_sinh(dd a) { return hyperbolic<dd_ops, false>(a); }
    BT_FLATTEN static qd ieee_qd_sinh(qd a) { return hyperbolic<qd_ops, false>(a); }
    BT_FLATTEN static dd ieee_dd_cosh(dd a) { return hyperbolic<dd_ops, true>(a); }
    BT_FLATTEN static qd ieee_qd_cosh(qd a) { return hyperbolic<qd_ops, true>(a); }
    BT_FLATTEN static dd ieee_dd_tanh(dd a) { return tanh<dd_ops>(a); }
    BT_FLATTEN static qd ieee_qd_tanh(qd a) { return tanh<qd_ops>(a); }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_EXP_FAMILY_HPP
