// Double-double trigonometric kernels of binofun: the argument reduction
// modulo pi/2 and pi/16, and the Taylor series of sin and cos on the small
// remainder.  Internal to the library (ddsin, ddcos and ddtan are built on
// them); the header is separate so that the tests can reach the kernels.
#ifndef BINOTETRA_BINOFUN_TRIG_KERNELS_HPP
#define BINOTETRA_BINOFUN_TRIG_KERNELS_HPP

#include <cmath>

#include "binofun/tables.hpp"
#include "core/dd/dd.hpp"

namespace binotetra {

// The double-double epsilon as used by the series thresholds: the binary64
// nearest to 4.93038065763132e-32, a few units below 2^-104, and its half.
constexpr double DD_EPS = 0x1.ffffffffffff9p-105;       // 0x396FFFFFFFFFFFF9
constexpr double DD_EPS_HALF = 0x1.ffffffffffff9p-106;  // 0x395FFFFFFFFFFFF9

inline dd_value dd_neg(dd_value a) {
    return {-a.hi, -a.lo};
}

struct dd_reduced {
    dd_value t;  // remainder, |t| <= pi/32 up to rounding
    double j;    // multiple of pi/2
    double k;    // multiple of pi/16
};

struct dd_sincos {
    dd_value s;
    dd_value c;
};

// a = 2 pi z + j pi/2 + k pi/16 + t.  z is the nearest integer to a/(2 pi),
// so |r| <= pi and j is in -2 .. 2; then |t| <= pi/4 before the last step
// and k is in -4 .. 4.  j and k are chosen from the high words alone (a tie
// goes upward); the low words only enter the subtractions.  For large |a|
// the product 2 pi z carries an error of about |a| 1e-32 and j, k can leave
// their ranges; infinite or NaN arguments, and arguments whose quotient by
// 2 pi overflows in split (above about 8.4e300), give NaN j and k.
inline dd_reduced dd_trig_reduce(dd_value a) {
    dd_value const z = dd_nint(dd_div(a, dd_2pi));
    dd_value const r = dd_sub(a, dd_mul(dd_2pi, z));
    double const j = std::floor(r.hi / dd_pi2.hi + 0.5);
    dd_value t = dd_sub(r, dd_mul_d(dd_pi2, j));
    double const k = std::floor(t.hi / dd_pi16.hi + 0.5);
    t = dd_sub(t, dd_mul_d(dd_pi16, k));
    return {t, j, k};
}

// The terms of the sine and cosine series from a^k/k! on, added to s: the
// running power r (a^k with the sign of its term) times 1/k!, with r = r y
// and k = k + 2 for each further term, while the last term added has a high
// word above thresh and k < k_last.
inline dd_value dd_taylor_terms(dd_value s, dd_value r, dd_value y, int k, int k_last,
                                double thresh) {
    dd_value t = dd_mul(r, dd_inv_fact_k(k));
    s = dd_add(s, t);
    while (std::fabs(t.hi) > thresh && k < k_last) {
        r = dd_mul(r, y);
        k = k + 2;
        t = dd_mul(r, dd_inv_fact_k(k));
        s = dd_add(s, t);
    }
    return s;
}

// sin a = a - a^3/3! + a^5/5! - ... for small a, with y = -a^2 formed as the
// product (-a) a.  Terms a^3/3! .. a^17/17! are added until one has a high
// word at most |a| eps / 2 (eight terms at |a| = 0.1, one below about
// 3.8e-16).
inline dd_value dd_sin_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {0.0, 0.0};
    }
    double const thresh = (std::fabs(a.hi) * 0.5) * DD_EPS;
    dd_value const y = dd_mul(dd_neg(a), a);
    dd_value const r = dd_mul(a, y);  // -a^3
    return dd_taylor_terms(a, r, y, 3, 17, thresh);
}

// cos a = 1 - a^2/2 + a^4/4! - ... for small a.  Terms a^4/4! .. a^16/16!
// are added until one has a high word at most eps / 2 (all seven at
// |a| = 0.1, only a^4/4! at 1e-9).
inline dd_value dd_cos_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {1.0, 0.0};
    }
    double const thresh = DD_EPS_HALF;
    dd_value const y = dd_mul(dd_neg(a), a);
    dd_value const h = {y.hi * 0.5, y.lo * 0.5};
    dd_value const s = dd_add_d(h, 1.0);
    dd_value const r = dd_mul({h.hi + h.hi, h.lo + h.lo}, y);  // a^4
    return dd_taylor_terms(s, r, y, 4, 16, thresh);
}

// sin a by its series and cos a = sqrt(1 - sin^2 a), which is never
// negative: the callers pass |a| <= about pi/32, where cos a > 0.99 and the
// square root loses nothing.
inline dd_sincos dd_sincos_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {{0.0, 0.0}, {1.0, 0.0}};
    }
    dd_value const s = dd_sin_taylor(a);
    dd_value const q = dd_mul(s, s);
    dd_value const c = dd_sqrt(dd_add_d(dd_neg(q), 1.0));
    return {s, c};
}

}  // namespace binotetra

#endif  // BINOTETRA_BINOFUN_TRIG_KERNELS_HPP
