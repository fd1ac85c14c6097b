// Quad-double integer power (the value kernel of qdpow).
//
// x^N by square-and-multiply from the lowest bit of N upwards, N being the
// integer part of |e|; a negative e takes 1 / x^N with d_div_qd.  Each
// product and square is within about 2^-208 relative, and the error of a
// square doubles with every further squaring, so x^N is within about
// N * 2^-207 relative (2^-201 for N = 40), plus 2^-206 for the reciprocal.
//
// Written once for a word type W (core/word.hpp): the exponent is one
// binary64 for all words, so every branch here is the same for every lane.
#ifndef BINOTETRA_CORE_FUN_QD_POW_HPP
#define BINOTETRA_CORE_FUN_QD_POW_HPP

#include <cmath>
#include <cstdint>

#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// 2^63: exponents of this magnitude or more (and infinities, NaN) have no
// integer part in int64_t.
constexpr double QD_POW_EXPONENT_LIMIT = 0x1p63;

template <class W>
struct qd_pow_kernels {
    using K = qd_kernels<W>;
    using N = number_traits<qd_t<W>>;
    using qd = qd_t<W>;

    // x^n for n >= 0.  n = 1 returns x as it is, without renormalisation.
    static qd qd_pow_n(qd x, std::int64_t n) {
        if (n == 0) {
            return N::one();
        }
        if (n == 1) {
            return x;
        }
        qd y = N::one();
        qd b = x;
        for (;;) {
            if (n % 2 != 0) {
                y = K::qd_mul(y, b);  // y first: the first product is 1 * x
            }
            n /= 2;
            if (n == 0) {
                break;
            }
            b = K::qd_sqr(b);
        }
        return y;
    }

    // x^e for a binary64 exponent e, of which the integer part counts: e = 0
    // gives 1 (whatever x holds), |e| >= 2^63, infinite or NaN gives NaN.
    static qd qd_pow(qd x, double e) {
        if (e == 0.0) {
            return N::one();
        }
        if (!(std::fabs(e) < QD_POW_EXPONENT_LIMIT)) {
            return K::qd_nan();
        }
        qd y = qd_pow_n(x, static_cast<std::int64_t>(std::fabs(e)));  // truncates
        if (e < 0.0) {
            y = K::d_div_qd(word<W>(1.0), y);
        }
        return y;
    }
};

inline qd_value qd_pow(qd_value x, double e) {
    return qd_pow_kernels<double>::qd_pow(x, e);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_QD_POW_HPP
