// qdpow: integer power of every element of a quad-double array.
//
// x^N by square-and-multiply from the lowest bit of N upwards, N being the
// integer part of |e|; a negative e takes 1 / x^N with d_div_qd.  Each
// product and square is within about 2^-208 relative, and the error of a
// square doubles with every further squaring, so x^N is within about
// N * 2^-207 relative (2^-201 for N = 40), plus 2^-206 for the reciprocal.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/dd/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

namespace {

// 2^63: exponents of this magnitude or more (and infinities, NaN) have no
// integer part in int64_t.
constexpr double int64_limit = 9223372036854775808.0;

// x^n for n >= 0.  n = 1 returns x as it is, without renormalisation.
qd_value qd_pow_n(qd_value x, std::int64_t n) {
    if (n == 0) {
        return {1.0, 0.0, 0.0, 0.0};
    }
    if (n == 1) {
        return x;
    }
    qd_value y = {1.0, 0.0, 0.0, 0.0};
    qd_value b = x;
    for (;;) {
        if (n % 2 != 0) {
            y = qd_mul(y, b);  // y first: the first product is 1 * x
        }
        n /= 2;
        if (n == 0) {
            break;
        }
        b = qd_sqr(b);
    }
    return y;
}

}  // namespace

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The exponent is read again for every
// element and the count re-formed from the size cells before every element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdpow(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3, double const *e,
                                                      int32_t const *m, int32_t const *n) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        double const ex = *e;
        qd_value y;
        if (ex == 0.0) {
            y = {1.0, 0.0, 0.0, 0.0};  // the element is not read
        } else if (!(std::fabs(ex) < int64_limit)) {
            double const nan = std::numeric_limits<double>::quiet_NaN();
            y = {nan, nan, nan, nan};
        } else {
            qd_value const x = {a0[i], a1[i], a2[i], a3[i]};
            y = qd_pow_n(x, static_cast<std::int64_t>(std::fabs(ex)));  // truncates
            if (ex < 0.0) {
                y = d_div_qd(1.0, y);
            }
        }
        c0[i] = y.c0;
        c1[i] = y.c1;
        c2[i] = y.c2;
        c3[i] = y.c3;
    }
    return 0;
}
