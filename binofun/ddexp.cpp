// ddexp: exponential of one double-double.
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
#include <cmath>
#include <cstdint>
#include <cstring>

#include "binofun.h"
#include "binofun/tables.hpp"
#include "core/dd/dd.hpp"

using namespace binotetra;

namespace {

// 2^m for an integer m in -1074 .. 1023, built from its bit pattern: normal
// for m >= -1022, subnormal below (2^-1023 is 0x0008000000000000).
double pow2(int m) {
    std::uint64_t const u =
        m >= -1022 ? static_cast<std::uint64_t>(m + 1023) << 52 : std::uint64_t{1} << (m + 1074);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

}  // namespace

// The four tests look at the words as written, in this order.  a_hi >= 709
// (and +inf) gives the fixed overflow answer (0.0, 1.0), which is no
// approximation of e^a; a_hi <= -709 (and -inf) gives (0.0, 0.0).  Between
// about -709 and -708.4 the result is subnormal: each word is rounded once
// by the final scaling.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddexp(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    dd_value const a = {a_hi[0], a_lo[0]};
    dd_value res;
    if (a.hi == 0.0 && a.lo == 0.0) {
        res = {1.0, 0.0};
    } else if (a.hi == 1.0 && a.lo == 0.0) {
        res = dd_e;
    } else if (a.hi <= -709.0) {
        res = {0.0, 0.0};
    } else if (a.hi >= 709.0) {
        res = {0.0, 1.0};
    } else {
        // m in -1023 .. 1023 here, or NaN for a NaN high word (a tie of
        // a/ln2 goes upward).
        double const m = std::floor(a.hi / dd_ln2.hi + 0.5);
        dd_value r = dd_sub(a, dd_mul_d(dd_ln2, m));
        r = {r.hi * 0.001953125, r.lo * 0.001953125};  // x = r / 512, exact

        // s = x + x^2/2 + x^3/3! + ...: the terms are added while they are
        // above 2^-9 eps (|x| <= 6.8e-4 stops the loop by k = 9); the last
        // term is always added, and NaN ends the loop.
        dd_value p = dd_mul(r, r);
        dd_value s = dd_add(r, dd_mul_d(p, 0.5));
        p = dd_mul(p, r);
        dd_value t = dd_mul(p, dd_inv_fact_k(3));
        int k = 3;
        while (std::fabs(t.hi) > 0x1.ffffffffffff9p-114 && k < 17) {  // 9.629649721936172e-35
            s = dd_add(s, t);
            p = dd_mul(p, r);
            k = k + 1;
            t = dd_mul(p, dd_inv_fact_k(k));
        }
        s = dd_add(s, t);

        // exp(512 x) - 1 from exp(x) - 1: nine times s = 2s + s^2.
        for (int i = 0; i < 9; ++i) {
            s = dd_add({s.hi * 2.0, s.lo * 2.0}, dd_sqr(s));
        }
        s = dd_add_d(s, 1.0);

        // Times 2^m, word by word: one binary64 product each, exact unless
        // the word falls below the normal range.  A NaN m gives NaN.
        double const scale = std::isnan(m) ? m : pow2(static_cast<int>(m));
        res = {s.hi * scale, s.lo * scale};
    }
    r_hi[0] = res.hi;
    r_lo[0] = res.lo;
    return 0;
}
