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
#ifndef BINOTETRA_BINOFUN_DDEXP_HPP
#define BINOTETRA_BINOFUN_DDEXP_HPP

#include <cmath>

#include "binofun/tables.hpp"
#include "core/dd/dd.hpp"

namespace binotetra {

// The series stops once a term's high word is at most 2^-9 eps, the binary64
// just below 2^-113 (9.629649721936172e-35).
constexpr double DD_EXP_SERIES_END = 0x1.ffffffffffff9p-114;  // 0x38DFFFFFFFFFFFF9

// e^a.  The four tests look at the words as written, in this order.
// a_hi >= 709 (and +inf) gives the fixed overflow answer (0.0, 1.0), which
// is no approximation of e^a; a_hi <= -709 (and -inf) gives (0.0, 0.0).
// Between about -709 and -708.4 the result is subnormal: each word is
// rounded once by the final scaling.
[[gnu::flatten]] inline dd_value dd_exp(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {1.0, 0.0};
    }
    if (a.hi == 1.0 && a.lo == 0.0) {
        return dd_e;
    }
    if (a.hi <= -709.0) {
        return {0.0, 0.0};
    }
    if (a.hi >= 709.0) {
        return {0.0, 1.0};
    }
    // m in -1023 .. 1023 here (|a_hi| < 709 < 1023.5 ln 2), or NaN for a NaN
    // high word (a tie of a/ln2 goes upward).
    double const m = std::floor(a.hi / dd_ln2.hi + 0.5);
    dd_value r = dd_sub(a, dd_mul_d_as(dd_ln2, dd_ln2_split, m));
    r = dd_scale(r, 0x1p-9);  // x = r / 512, exact

    // s = x + x^2/2 + x^3/3! + ...: the terms are added while they are above
    // the end of the series (|x| <= 6.8e-4 stops the loop by k = 9); the last
    // term is always added, and NaN ends the loop.
    // The splits of r and of each power p are formed once for the products
    // they enter (split(r.hi) for all of them).
    dd_value const rs = split(r.hi);
    dd_value p = dd_mul_ss(r, rs, r, rs);
    dd_value s = dd_add(r, dd_mul_d(p, 0.5));
    p = dd_mul_bs(p, r, rs);
    dd_value ps = split(p.hi);
    dd_value t = dd_mul_ss(p, ps, dd_inv_fact_k(3), dd_inv_fact_split_k(3));
    int k = 3;
    while (std::fabs(t.hi) > DD_EXP_SERIES_END && k < DD_INV_FACT_LAST) {
        s = dd_add(s, t);
        p = dd_mul_ss(p, ps, r, rs);
        ps = split(p.hi);
        k = k + 1;
        t = dd_mul_ss(p, ps, dd_inv_fact_k(k), dd_inv_fact_split_k(k));
    }
    s = dd_add(s, t);

    // exp(512 x) - 1 from exp(x) - 1: nine times s = 2s + s^2.
    for (int i = 0; i < 9; ++i) {
        s = dd_add(dd_scale(s, 2.0), dd_sqr(s));
    }
    s = dd_add_d(s, 1.0);

    // Times 2^m, word by word: one binary64 product each, exact unless the
    // word falls below the normal range.  A NaN m gives NaN.
    double const scale = std::isnan(m) ? m : pow2(static_cast<int>(m));
    return dd_scale(s, scale);
}

}  // namespace binotetra

#endif  // BINOTETRA_BINOFUN_DDEXP_HPP
