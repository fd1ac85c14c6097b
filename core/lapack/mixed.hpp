// A binary64 system solved to double-double accuracy: a binary64 LU
// factorisation, residuals in double-double, iterative refinement.
//
// The binary64 factorisation (d_getrf) is getrf's sequence
// (core/lapack/lu.hpp) in binary64 arithmetic: the pivot the first largest
// |a_ik| (a NaN above every number), a_ik = a_ik / a_kk, a_ij = a_ij -
// a_ik * a_kj for k = 0, 1, .. in order, each product and difference one
// rounding (no fused multiply-add anywhere: the build contracts nothing),
// blocked in panels as getrf, which changes no bit.  Its solves (d_getrs)
// are getrs's sequence with trans = 0 in binary64.
//
// The refinement of each right-hand side b (column c), from x = the binary64
// solution as a double-double (x_i, 0), at most lapack_refine_steps steps:
//   the residual r_i = b_i - sum_j a_ij x_j, every product exact
//     (a_ij xh_j = p + e and a_ij xl_j = p' + e' by two_prod) and the sum
//     in quad-double: r_i = (b_i, 0, 0, 0), then r_i = r_i - (p, e, 0, 0),
//     r_i = r_i - (p', e', 0, 0) for j = 0 .. n-1 in order (IEEE-grade
//     qdsub), so the residual carries no error beyond 2^-208 |A| |x|: the
//     double-double x reaches its own accuracy whatever kappa(A) (up to
//     the convergence limit), and the products are exact for |a_ij|,
//     |x_j| below 2^995 (beyond, the splits overflow and the refinement
//     gives up);
//   d = the binary64 solution of A d = c0(r) (d_getrs);
//   x_i = x_i + (d_i, 0) for every i (ddadd); one step counted;
//   then, with dmax = max |d_i| and xmax = max |hi(x_i)|:
//     dmax or xmax not finite: no convergence;
//     no word of x changed, or dmax <= 2^-104 xmax: converged;
//     (after the first step) dmax above half the previous step's: the
//       corrections no longer contract; converged when dmax <= 2^-48 xmax
//       (they are the roundings of x itself), no convergence otherwise;
//   no convergence after the last step allowed.
// Each step contracts the error by about kappa(A) 2^-53, so a system with
// kappa(A) up to about 10^14 converges in a handful of steps, to a forward
// error of a few units of 2^-104 (ddgesv's is about kappa(A) 2^-104); one that does not converge
// (or whose binary64 factorisation meets a zero or non-finite pivot) is
// solved by ddgetrf and ddgetrs on A and B as double-doubles, the bits of
// ddgesv.
#ifndef BINOTETRA_CORE_LAPACK_MIXED_HPP
#define BINOTETRA_CORE_LAPACK_MIXED_HPP

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/lapack/lu.hpp"
#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The most refinement steps of one right-hand side.
constexpr int lapack_refine_steps = 30;

// Whether the words x and y differ in a bit.
inline bool bits_differ(double x, double y) {
    return std::memcmp(&x, &y, sizeof x) != 0;
}

// Whether |x| > |y| in binary64, a NaN above every number.
inline bool d_abs_greater(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::isnan(x) && !std::isnan(y);
    }
    return std::fabs(x) > std::fabs(y);
}

// a_ij = a_ij - a_ik * a_kj for rows i0 .. i1-1, columns j0 .. j1-1 and
// k = k0 .. k1-1 in increasing k for each element (the column-major matrix a
// of leading dimension ld).  Four columns at a time share the loads of the
// multipliers; each element still sees exactly its own terms in order.
inline void d_update_block(double *a, std::int64_t ld, std::int64_t i0, std::int64_t i1,
                           std::int64_t j0, std::int64_t j1, std::int64_t k0, std::int64_t k1) {
    std::int64_t j = j0;
    for (; j + 4 <= j1; j += 4) {
        double *c0 = a + j * ld, *c1 = c0 + ld, *c2 = c1 + ld, *c3 = c2 + ld;
        for (std::int64_t k = k0; k < k1; ++k) {
            double const *l = a + k * ld;
            double const u0 = c0[k], u1 = c1[k], u2 = c2[k], u3 = c3[k];
            for (std::int64_t i = i0; i < i1; ++i) {
                double const x = l[i];
                c0[i] = c0[i] - x * u0;
                c1[i] = c1[i] - x * u1;
                c2[i] = c2[i] - x * u2;
                c3[i] = c3[i] - x * u3;
            }
        }
    }
    for (; j < j1; ++j) {
        double *c = a + j * ld;
        for (std::int64_t k = k0; k < k1; ++k) {
            double const *l = a + k * ld;
            double const u = c[k];
            for (std::int64_t i = i0; i < i1; ++i) {
                c[i] = c[i] - l[i] * u;
            }
        }
    }
}

// The binary64 LU factorisation of the n x n matrix a (leading dimension
// ld) in place, 1-based pivots; 0, or k + 1 for the first zero or
// non-finite pivot.
inline std::int32_t d_getrf(std::int64_t n, double *a, std::int64_t ld, std::int32_t *ipiv) {
    std::int32_t info = 0;
    for (std::int64_t k0 = 0; k0 < n; k0 += lapack_lu_block) {
        std::int64_t const k1 = std::min(n, k0 + lapack_lu_block);
        for (std::int64_t k = k0; k < k1; ++k) {
            double *col = a + k * ld;
            std::int64_t p = k;
            for (std::int64_t i = k + 1; i < n; ++i) {
                if (d_abs_greater(col[i], col[p])) {
                    p = i;
                }
            }
            ipiv[k] = static_cast<std::int32_t>(p + 1);
            if (p != k) {
                for (std::int64_t j = 0; j < n; ++j) {
                    std::swap(a[k + j * ld], a[p + j * ld]);
                }
            }
            double const d = col[k];
            if (d == 0.0 || !std::isfinite(d)) {
                if (info == 0) {
                    info = static_cast<std::int32_t>(k + 1);
                }
            }
            if (d != 0.0) {
                for (std::int64_t i = k + 1; i < n; ++i) {
                    col[i] = col[i] / d;
                }
            }
            d_update_block(a, ld, k + 1, n, k + 1, k1, k, k + 1);
        }
        for (std::int64_t j = k1; j < n; ++j) {
            double *c = a + j * ld;
            for (std::int64_t k = k0; k < k1; ++k) {
                double const *l = a + k * ld;
                double const u = c[k];
                for (std::int64_t i = k + 1; i < k1; ++i) {
                    c[i] = c[i] - l[i] * u;
                }
            }
        }
        d_update_block(a, ld, k1, n, k1, n, k0, k1);
    }
    return info;
}

// getrs's sequence (trans = 0) in binary64 on one right-hand side b.
inline void d_getrs(std::int64_t n, double const *a, std::int64_t ld, std::int32_t const *ipiv,
                    double *b) {
    for (std::int64_t k = 0; k < n; ++k) {
        std::swap(b[k], b[ipiv[k] - 1]);
    }
    for (std::int64_t k = 0; k < n; ++k) {
        double const x = b[k];
        double const *l = a + k * ld;
        for (std::int64_t i = k + 1; i < n; ++i) {
            b[i] = b[i] - l[i] * x;
        }
    }
    for (std::int64_t k = n - 1; k >= 0; --k) {
        double const *u = a + k * ld;
        double const x = b[k] / u[k];
        b[k] = x;
        for (std::int64_t i = 0; i < k; ++i) {
            b[i] = b[i] - u[i] * x;
        }
    }
}

// The outcome of the refinement of one column.
struct refine_result {
    bool converged;
    int steps;
};

// The refinement of one right-hand side b (n binary64 numbers) to x (the
// double-double words xh, xl), with the binary64 factors lu, ipiv of A; r
// (four arrays r[0] .. r[3] of n words) holds the residual as
// quad-doubles, d the correction (n binary64).
inline refine_result d_refine(std::int64_t n, double const *a, std::int64_t lda, double const *lu,
                              std::int32_t const *ipiv, double const *b, double *xh, double *xl,
                              double *const *r, double *d) {
    using O = lapack_ops<2>;
    using Q = lapack_ops<4>;
    using E = dd_kernels<double>;
    for (std::int64_t i = 0; i < n; ++i) {
        d[i] = b[i];
    }
    d_getrs(n, lu, n, ipiv, d);
    for (std::int64_t i = 0; i < n; ++i) {
        xh[i] = d[i];
        xl[i] = 0.0;
    }
    double previous = 0.0;
    for (int step = 1; step <= lapack_refine_steps; ++step) {
        for (std::int64_t i = 0; i < n; ++i) {
            r[0][i] = b[i];
            r[1][i] = 0.0;
            r[2][i] = 0.0;
            r[3][i] = 0.0;
        }
        for (std::int64_t j = 0; j < n; ++j) {
            double const *col = a + j * lda;
            for (std::int64_t i = 0; i < n; ++i) {
                dd_value const p = E::two_prod(col[i], xh[j]);
                dd_value const q = E::two_prod(col[i], xl[j]);
                qd_value t{r[0][i], r[1][i], r[2][i], r[3][i]};
                t = Q::sub(t, {p.hi, p.lo, 0.0, 0.0});
                t = Q::sub(t, {q.hi, q.lo, 0.0, 0.0});
                r[0][i] = t.c0;
                r[1][i] = t.c1;
                r[2][i] = t.c2;
                r[3][i] = t.c3;
            }
        }
        for (std::int64_t i = 0; i < n; ++i) {
            d[i] = r[0][i];
        }
        d_getrs(n, lu, n, ipiv, d);
        bool changed = false;
        double dmax = 0.0, xmax = 0.0;
        for (std::int64_t i = 0; i < n; ++i) {
            dd_value const x = O::add({xh[i], xl[i]}, {d[i], 0.0});
            changed = changed || bits_differ(x.hi, xh[i]) || bits_differ(x.lo, xl[i]);
            xh[i] = x.hi;
            xl[i] = x.lo;
            if (d_abs_greater(d[i], dmax)) {
                dmax = std::fabs(d[i]);
            }
            if (d_abs_greater(x.hi, xmax)) {
                xmax = std::fabs(x.hi);
            }
        }
        if (!std::isfinite(dmax) || !std::isfinite(xmax)) {
            return {false, step};
        }
        if (!changed || dmax <= 0x1p-104 * xmax) {
            return {true, step};
        }
        if (step > 1 && dmax > 0.5 * previous) {
            // No more contraction: at the noise of the double-double residual
            // when the corrections are already far below x, else divergence.
            return {dmax <= 0x1p-48 * xmax, step};
        }
        previous = dmax;
    }
    return {false, lapack_refine_steps};
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_MIXED_HPP
