// The extra-precise BLAS of bitetralin: binary64 data accumulated in
// double-double (IEEE-grade), for a binary64 problem that needs more than
// binary64 in its sums.
#ifndef BINOTETRA_CORE_BLAS_EXTRA_HPP
#define BINOTETRA_CORE_BLAS_EXTRA_HPP

#include <cstdint>
#include <cstring>

#include "core/blas/checks.hpp"
#include "core/blas/ieee_number.hpp"

namespace binotetra {

// The product of two binary64 numbers as a double-double: ddmul of (x, 0)
// and (y, 0), the exact product where it neither underflows nor
// overflows, IEEE special values otherwise.
inline dd_value product_d(double x, double y) {
    return ieee_number<dd_value>::mul({x, 0.0}, {y, 0.0});
}

// s = 0; s = add(s, product_d(x_i, y_i)) in order.  Error: every product
// exact (no underflow), so |s - sum x_i y_i| <= (n - 1) 2^-104 sum |x_i y_i|
// (1 + O(n 2^-104)).
inline dd_value blas_dot_d(double const *x, double const *y, std::int64_t n) {
    using N = ieee_number<dd_value>;
    dd_value s = N::zero();
    for (std::int64_t i = 0; i < n; ++i) {
        s = N::add(s, product_d(x[i], y[i]));
    }
    return s;
}

// y = alpha op(A) x + beta y for binary64 A and x and double-double alpha,
// beta and y: for each element i, s = 0; s = add(s, product_d(op(A)_ip,
// x_p)) for p in order; then t = alpha * s, and y_i = beta * y_i + t (y_i =
// t when beta is zero: y not read).  Error: |y_i - exact| <= (n + 2)
// 2^-103 (|alpha| sum_p |a_ip x_p| + |beta y_i|) (1 + O(n 2^-104)).
// Parameters: trans, m, n, alpha (2), A, lda, x, beta (2), y (2), info.
inline void blas_gemv_d(std::int32_t const *trans, std::int32_t const *m, std::int32_t const *n,
                        double const *alpha, double const *a, std::int32_t const *lda,
                        double const *x, double const *beta, double *y_hi, double *y_lo,
                        std::int32_t *info) {
    using N = ieee_number<dd_value>;
    std::int32_t const t = *trans;
    std::int64_t const rows = *m, cols = *n, la = *lda;
    std::int32_t const bad = first_bad({
        {!is_option(t, 1), 1},
        {rows < 0, 2},
        {cols < 0, 3},
        {la < at_least_one(rows), 6},
    });
    if (bad != 0) {
        *info = -bad;
        return;
    }
    std::int64_t const out = t != 0 ? cols : rows, depth = t != 0 ? rows : cols;
    dd_value const al = {alpha[0], alpha[1]}, be = {beta[0], beta[1]};
    bool const zero = beta[0] == 0.0 && beta[1] == 0.0;
    for (std::int64_t i = 0; i < out; ++i) {
        dd_value s = N::zero();
        for (std::int64_t p = 0; p < depth; ++p) {
            double const aip = t != 0 ? a[p + i * la] : a[i + p * la];
            s = N::add(s, product_d(aip, x[p]));
        }
        dd_value r = N::mul(al, s);
        if (!zero) {
            r = N::add(N::mul(be, {y_hi[i], y_lo[i]}), r);
        }
        y_hi[i] = r.hi;
        y_lo[i] = r.lo;
    }
    *info = 0;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_EXTRA_HPP
