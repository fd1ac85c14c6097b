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
#ifndef BINOTETRA_TETRAFUN_QDEXP_HPP
#define BINOTETRA_TETRAFUN_QDEXP_HPP

#include <cmath>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun/tables.hpp"

namespace binotetra {

// The series stops once a term's c0 is at most 2^-16 times the binary64 just
// below 2^-209 (0x32DFFFFFFFFFFFE1), that is below about 2^-225 (2^-208
// relative to r).
constexpr double QD_EXP_SERIES_END = 0x1.fffffffffffe1p-226;  // 0x31DFFFFFFFFFFFE1

// e^a.  The four tests look at a0 alone, apart from the exact zero.
// a0 >= 709 (and +inf) gives the fixed overflow answer (0, 1, 2, 3), which
// is no approximation of e^a; a0 <= -709 (and -inf) gives four +0.
[[gnu::flatten]] inline qd_value qd_exp(qd_value a) {
    if (a.c0 == 0.0 && a.c1 == 0.0 && a.c2 == 0.0 && a.c3 == 0.0) {
        return {1.0, 0.0, 0.0, 0.0};
    }
    if (a.c0 == 1.0 && a.c1 == 0.0 && a.c2 == 0.0 && a.c3 == 0.0) {
        return qd_e;
    }
    if (a.c0 <= -709.0) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    if (a.c0 >= 709.0) {
        return {0.0, 1.0, 2.0, 3.0};
    }

    // d is a whole number in -1023 .. 1023 (NaN for a NaN a0).
    double const d = std::floor(a.c0 / qd_ln2.c0 + 0.5);
    qd_value r = qd_sub(a, qd_mul_d(qd_ln2, d));
    r = qd_scale(r, 0x1p-16);  // exact

    // The series stops at the term r^17/17!, the last table entry, whatever
    // its size (only a non-normalised argument can get that far); a NaN term
    // stops it as well.
    // The splits of r and of each power p are formed once for the products
    // they enter.
    qd_value p = qd_sqr(r);
    qd_value s = qd_add(r, qd_scale(p, 0.5));  // r + r^2/2
    qd_splits const rs = qd_split(r);
    qd_splits ps = qd_split(p);
    for (int k = 3; k <= QD_INV_FACT_LAST; ++k) {
        p = qd_mul_ss(p, ps, r, rs);
        ps = qd_split(p);
        qd_value const t = qd_mul_ss(p, ps, qd_inv_fact_k(k), qd_inv_fact_splits_k(k));
        s = qd_add(s, t);
        if (!(std::fabs(t.c0) > QD_EXP_SERIES_END)) {
            break;
        }
    }

    for (int i = 0; i < 16; ++i) {
        s = qd_add(qd_scale(s, 2.0), qd_sqr(s));
    }
    s = qd_add_d(s, 1.0);

    // Times 2^d, component by component, exact unless a component falls
    // below the normal range; d = 0 leaves s as it is.  2^d is pow2(d), the
    // same bits as ldexp(1.0, d) for every d here (2^-1023 is subnormal but
    // representable).  Only a NaN a0 leaves
    // d outside -1023 .. 1023, and its s is NaN already; the test keeps the
    // conversion to int defined.
    if (d != 0.0 && std::fabs(d) <= 1023.0) {
        s = qd_scale(s, pow2(static_cast<int>(d)));
    }
    return s;
}

}  // namespace binotetra

#endif  // BINOTETRA_TETRAFUN_QDEXP_HPP
