// qdexp: quad-double exponential of one number.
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
#include <cmath>

#include "core/qd/qd.hpp"
#include "tetrafun.h"
#include "tetrafun/tables.hpp"

using namespace binotetra;

namespace {

// Components multiplied one by one by f, a power of two.
inline qd_value qd_scale(qd_value a, double f) {
    return {a.c0 * f, a.c1 * f, a.c2 * f, a.c3 * f};
}

// The series stops at the term r^17/17!, the last table entry, whatever its
// size (only a non-normalised argument can get that far).
constexpr int series_last = qd_inv_fact_last;

qd_value qd_exp(qd_value a) {
    // The four tests look at a0 alone, apart from the exact zero.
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
        // Overflow answer: a fixed pattern, not an infinity.
        return {0.0, 1.0, 2.0, 3.0};
    }

    // 2^-16, and the end of the series: 2^-16 times the binary64 just below
    // 2^-209 (0x32DFFFFFFFFFFFE1), so a term below about 2^-225 (2^-208
    // relative to r) stops it.
    double const inv_scale = 1.0 / std::ldexp(1.0, 16);
    double const threshold = inv_scale * 1.21543267145725e-63;

    // d is a whole number in -1023 .. 1023 (NaN for a NaN a0).
    double const d = std::floor(a.c0 / qd_ln2.c0 + 0.5);
    qd_value r = qd_sub(a, qd_mul_d(qd_ln2, d));
    r = qd_scale(r, inv_scale);

    qd_value p = qd_sqr(r);
    qd_value s = qd_add(r, qd_scale(p, 0.5));  // r + r^2/2
    for (int k = 3; k <= series_last; ++k) {
        p = qd_mul(p, r);
        qd_value const t = qd_mul(p, qd_inv_fact[k - qd_inv_fact_first]);
        s = qd_add(s, t);
        if (!(std::fabs(t.c0) > threshold)) {  // a NaN term stops as well
            break;
        }
    }

    for (int i = 0; i < 16; ++i) {
        s = qd_add(qd_scale(s, 2.0), qd_sqr(s));
    }
    s = qd_add_d(s, 1.0);

    // 2^d is exact for every d that reaches here (2^-1023 is subnormal but
    // representable).  Only a NaN a0 leaves d outside the range, and its s
    // is NaN already; the test keeps the conversion to int defined.
    if (d != 0.0 && std::fabs(d) <= 1023.0) {
        s = qd_scale(s, std::ldexp(1.0, static_cast<int>(d)));
    }
    return s;
}

}  // namespace

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdexp(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    qd_value const r = qd_exp({a0[0], a1[0], a2[0], a3[0]});
    c0[0] = r.c0;
    c1[0] = r.c1;
    c2[0] = r.c2;
    c3[0] = r.c3;
    return 0;
}
