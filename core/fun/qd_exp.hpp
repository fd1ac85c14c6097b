// Quad-double exponential (the value kernel of qdexp).
//
// e^a = 2^d * (1 + s)^(2^16) with d = nint(a / ln 2), r = (a - d ln 2) / 2^16
// and s = e^r - 1 from its Taylor series.  After the reductions |r| <= 2^-17
// for a normalised argument, so the series reaches its threshold by the
// term r^12/12!; sixteen doublings (1 + s)^2 - 1 = 2s + s^2 then undo the
// factor 2^16 while keeping the small quantity e^x - 1 instead of e^x, which
// would lose its low bits to the leading 1.  The scaling by 2^d is exact
// unless the result is subnormal.
//
// Error: the reduction leaves |r| exact to about 2^-207 absolute (d ln 2 with
// |d| <= 1023 and ln 2 rounded to half an ulp of c3); each doubling doubles
// the relative error of 1 + s, adding 16 bits to the 2^-229 of the series,
// so the result is within about 2^-203 relative of e^a.
//
// qd_exp is flattened (every kernel it calls is inlined into it, so no
// quad-double passes through memory between them), and the splits of r, of
// each power and of the coefficients are formed once, those of the
// coefficients by the table generator.
//
// Written once for a word type W (core/word.hpp): double for qdexp, lanes
// of N arguments for the array form.  The tests of the argument become
// masks, every word computing the main path and taking its fixed answer by
// a select; the series runs while any word still needs a term, a finished
// word keeping its sum; 2^d is built word by word (core/word_each.hpp).
#ifndef BINOTETRA_CORE_FUN_QD_EXP_HPP
#define BINOTETRA_CORE_FUN_QD_EXP_HPP

#include <cmath>

#include "core/dd/dd.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The series stops once a term's c0 is at most 2^-16 times the binary64 just
// below 2^-209 (0x32DFFFFFFFFFFFE1), that is below about 2^-225 (2^-208
// relative to r).
constexpr double QD_EXP_SERIES_END = 0x1.fffffffffffe1p-226;  // 0x31DFFFFFFFFFFFE1

template <class W>
struct qd_exp_kernels {
    using K = qd_kernels<W>;
    using N = number_traits<qd_t<W>>;
    using qd = qd_t<W>;

    // e^a.  The four tests look at a0 alone, apart from the exact zero.
    // a0 >= 709 (and +inf) gives the fixed overflow answer (0, 1, 2, 3),
    // which is no approximation of e^a; a0 <= -709 (and -inf) gives four +0.
    BT_FLATTEN static qd qd_exp(qd a) {
        W const zero = word<W>(0.0);
        auto const is_zero = both(both(a.c0 == 0.0, a.c1 == 0.0), both(a.c2 == 0.0, a.c3 == 0.0));
        auto const is_one = both(both(a.c0 == 1.0, a.c1 == 0.0), both(a.c2 == 0.0, a.c3 == 0.0));
        auto const under = either(a.c0 < -709.0, a.c0 == -709.0);
        auto const over = either(a.c0 > 709.0, a.c0 == 709.0);
        auto const fixed = either(either(is_zero, is_one), either(under, over));

        // d is a whole number in -1023 .. 1023 (NaN for a NaN a0) where no
        // fixed answer applies.
        W const d = word_floor(a.c0 / word<W>(qd_ln2.c0) + 0.5);
        qd r = K::qd_sub(a, K::qd_mul_d(N::constant(qd_ln2), d));
        r = K::qd_scale(r, word<W>(0x1p-16));  // exact

        // The series stops at the term r^17/17!, the last table entry,
        // whatever its size (only a non-normalised argument can get that
        // far); a NaN term stops it as well.  A word that has stopped keeps
        // its sum while the others go on; the words with a fixed answer
        // take no term.
        // The splits of r and of each power p are formed once for the
        // products they enter.
        qd p = K::qd_sqr(r);
        qd s = K::qd_add(r, K::qd_scale(p, word<W>(0.5)));  // r + r^2/2
        qd_splits_t<W> const rs = K::qd_split(r);
        qd_splits_t<W> ps = K::qd_split(p);
        auto going = !fixed;
        for (int k = QD_INV_FACT_FIRST; k <= QD_INV_FACT_LAST && any(going); ++k) {
            p = K::qd_mul_ss(p, ps, r, rs);
            ps = K::qd_split(p);
            qd const t = K::qd_mul_ss(p, ps, N::constant(qd_inv_fact_k(k)),
                                      N::constant_splits(qd_inv_fact_splits_k(k)));
            s = K::qd_select(going, K::qd_add(s, t), s);
            going = both(going, word_abs(t.c0) > QD_EXP_SERIES_END);
        }

        for (int i = 0; i < 16; ++i) {
            s = K::qd_add(K::qd_scale(s, word<W>(2.0)), K::qd_sqr(s));
        }
        s = K::qd_add_d(s, word<W>(1.0));

        // Times 2^d, component by component, exact unless a component falls
        // below the normal range; d = 0 leaves s as it is.  2^d is pow2(d),
        // the same bits as ldexp(1.0, d) for every d here (2^-1023 is
        // subnormal but representable).  Only a NaN a0 (or a word with a
        // fixed answer) leaves d outside -1023 .. 1023; the test keeps the
        // conversion to int defined.
        auto const scaled = both(!(d == 0.0), either(word_abs(d) < 1023.0, word_abs(d) == 1023.0));
        if (any(scaled)) {
            W const f = each_word<1>(d, [](double x, double *out) {
                            out[0] = std::fabs(x) <= 1023.0 ? pow2(static_cast<int>(x)) : 1.0;
                        }).w[0];
            s = K::qd_select(scaled, K::qd_scale(s, f), s);
        }

        s = K::qd_select(over, qd{zero, word<W>(1.0), word<W>(2.0), word<W>(3.0)}, s);
        s = K::qd_select(under, N::zero(), s);
        s = K::qd_select(is_one, N::constant(qd_e), s);
        return K::qd_select(is_zero, N::one(), s);
    }
};

inline qd_value qd_exp(qd_value a) {
    return qd_exp_kernels<double>::qd_exp(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_QD_EXP_HPP
