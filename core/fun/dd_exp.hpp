// Double-double exponential (the value kernel of ddexp).
//
// Method: a = m ln2 + r with m the nearest integer to a/ln2 (|r| <= ln2/2),
// then x = r / 512, exp(x) - 1 by its Taylor series, nine squarings in the
// form (1 + s)^2 - 1 = 2s + s^2 (which keep the small quantity s instead of
// 1 + s and so lose no bits to the leading 1), then 1 + s and the exact
// scaling by 2^m.
//
// Accuracy: the series and the squarings are good to a few units of 2^-104
// relative; the reduction adds |m| times the error of dd_ln2 (below 2^-107),
// so the relative error stays under about 2^-97 up to |a| = 708.
//
// dd_exp is flattened (every kernel it calls is inlined into it), and the
// splits of r, of each power and of the table constants are formed once,
// the latter by the table generator: the same operations on the same
// values, without the repeated splits and calls.
//
// Written once for a word type W (core/word.hpp): double for ddexp,
// lanes<N> for N arguments at a time in bitetra's ddexpv.  The tests of the
// argument become masks, and the fixed answers are selected at the end (a
// double returns them at once: all() of a bool is the bool).  Every word
// takes the same steps, so every lane gets the scalar bits: the series runs
// while a term of some lane is above the end, with the sum of a lane that
// has stopped kept as it is, and all lanes share the index k of the term.
#ifndef BINOTETRA_CORE_FUN_DD_EXP_HPP
#define BINOTETRA_CORE_FUN_DD_EXP_HPP

#include <cmath>

#include "core/dd/dd.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The series stops once a term's high word is at most 2^-9 eps, the binary64
// just below 2^-113 (9.629649721936172e-35).
constexpr double DD_EXP_SERIES_END = 0x1.ffffffffffff9p-114;  // 0x38DFFFFFFFFFFFF9

template <class W>
struct dd_exp_kernels {
    using K = dd_kernels<W>;
    using N = number_traits<dd_t<W>>;
    using dd = dd_t<W>;

    // e^a.  The four tests look at the words as written, in this order.
    // a_hi >= 709 (and +inf) gives the fixed overflow answer (0.0, 1.0),
    // which is no approximation of e^a; a_hi <= -709 (and -inf) gives (0.0,
    // 0.0).  Between about -709 and -708.4 the result is subnormal: each
    // word is rounded once by the final scaling.
    BT_FLATTEN static dd dd_exp(dd a) {
        W const zero = word<W>(0.0);
        W const one = word<W>(1.0);
        auto const is_zero = both(a.hi == 0.0, a.lo == 0.0);
        auto const is_one = both(a.hi == 1.0, a.lo == 0.0);
        auto const under = a.hi <= -709.0;
        auto const over = a.hi >= 709.0;
        auto const fixed = either(either(is_zero, is_one), either(under, over));
        dd const e = N::constant(dd_e);
        dd const answer = {select(is_zero, one, select(is_one, e.hi, zero)),
                           select(is_one, e.lo, select(over, one, zero))};
        if (all(fixed)) {
            return answer;
        }
        // The words with a fixed answer go on from 0.
        dd const x = K::dd_select(fixed, dd{zero, zero}, a);

        // m in -1023 .. 1023 here (|a_hi| < 709 < 1023.5 ln 2), or NaN for a
        // NaN high word (a tie of a/ln2 goes upward).
        W const m = word_floor(x.hi / dd_ln2.hi + 0.5);
        dd r =
            K::dd_sub(x, K::dd_mul_d_as(N::constant(dd_ln2), N::constant_splits(dd_ln2_split), m));
        r = K::dd_scale(r, word<W>(0x1p-9));  // x = r / 512, exact

        // s = x + x^2/2 + x^3/3! + ...: the terms are added while they are
        // above the end of the series (|x| <= 6.8e-4 stops the loop by
        // k = 9); the last term is always added, and NaN ends the loop.
        // The splits of r and of each power p are formed once for the
        // products they enter (split(r.hi) for all of them).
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

        // exp(512 x) - 1 from exp(x) - 1: nine times s = 2s + s^2.
        for (int i = 0; i < 9; ++i) {
            s = K::dd_add(K::dd_scale(s, word<W>(2.0)), K::dd_sqr(s));
        }
        s = K::dd_add_d(s, one);

        // Times 2^m, word by word: one binary64 product each, exact unless
        // the word falls below the normal range.  A NaN m gives NaN.
        W const scale = each_word<1>(m, [](double v, double *out) {
                            out[0] = std::isnan(v) ? v : pow2(static_cast<int>(v));
                        }).w[0];
        return K::dd_select(fixed, answer, K::dd_scale(s, scale));
    }
};

// e^a (ddexp).
BT_FLATTEN inline dd_value dd_exp(dd_value a) {
    return dd_exp_kernels<double>::dd_exp(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_DD_EXP_HPP
