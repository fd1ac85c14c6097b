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
//     (after the first step) dmax (dmax / previous dmax) <= 2^-106 xmax:
//       the next correction, at this contraction, would fall below the
//       words of x: converged;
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

#include "core/lapack/exec.hpp"
#include "core/lapack/lu.hpp"
#include "core/lapack/mixed_lanes.hpp"
#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The most refinement steps of one right-hand side.
constexpr int lapack_refine_steps = 30;

// Whether the words x and y differ in a bit.
inline bool bits_differ(double x, double y) {
    std::uint64_t u, v;
    std::memcpy(&u, &x, sizeof u);
    std::memcpy(&v, &y, sizeof v);
    return u != v;
}

// Whether |x| > |y| in binary64, a NaN above every number.
inline bool d_abs_greater(double x, double y) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::isnan(x) && !std::isnan(y);
    }
    return std::fabs(x) > std::fabs(y);
}

// How the mixed-precision solve runs its two loops: the lane kernels of the
// chosen instruction set (or the scalar loops) and the library's pool (or
// the caller's thread), given by the export; neither changes a bit.
struct d_exec {
    using update_fn = void (*)(double *c, std::int64_t ldc, double const *a, std::int64_t lda,
                               double const *b, std::int64_t ldb, std::int64_t i0, std::int64_t i1,
                               std::int64_t j0, std::int64_t j1, std::int64_t k0, std::int64_t k1);
    using residual_fn = void (*)(double *const *r, double const *a, std::int64_t lda,
                                 double const *xh, double const *xl, std::int64_t n,
                                 std::int64_t i0, std::int64_t i1);
    update_fn update_lanes = nullptr;
    residual_fn residual_lanes = nullptr;
    lapack_exec<2>::run_fn run = nullptr;
    std::int64_t threads = 1;

    template <class F>
    void parts(std::int64_t count, std::int64_t work, F const &f) const {
        lapack_exec<2> x;
        x.run = run;
        x.threads = threads;
        std::int64_t const p = run != nullptr && threads > 1 && work >= (1 << 21)
                                   ? std::max<std::int64_t>(1, std::min(count, 4 * threads))
                                   : 1;
        x.tasks(p, [&](std::int64_t t) { f(count * t / p, count * (t + 1) / p); });
    }
    void update(double *a, std::int64_t ld, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                std::int64_t j1, std::int64_t k0, std::int64_t k1) const {
        if (i1 <= i0 || j1 <= j0 || k1 <= k0) {
            return;
        }
        parts(j1 - j0, (i1 - i0) * (j1 - j0) * (k1 - k0), [&](std::int64_t c0, std::int64_t c1) {
            if (update_lanes != nullptr) {
                update_lanes(a, ld, a, ld, a, ld, i0, i1, j0 + c0, j0 + c1, k0, k1);
            } else {
                d_update<double>(a, ld, a, ld, a, ld, i0, i1, j0 + c0, j0 + c1, k0, k1);
            }
        });
    }
    void residual(double *const *r, double const *a, std::int64_t lda, double const *xh,
                  double const *xl, std::int64_t n) const {
        parts(n, 16 * n * n, [&](std::int64_t r0, std::int64_t r1) {
            if (residual_lanes != nullptr) {
                residual_lanes(r, a, lda, xh, xl, n, r0, r1);
            } else {
                d_residual<double>(r, a, lda, xh, xl, n, r0, r1);
            }
        });
    }
};

// The binary64 LU factorisation of the n x n matrix a (leading dimension
// ld) in place, 1-based pivots; 0, or k + 1 for the first zero or
// non-finite pivot.  The blocked form of getrf (core/lapack/lu.hpp), the
// same operations on every element in the same order.
inline std::int32_t d_getrf(std::int64_t n, double *a, std::int64_t ld, std::int32_t *ipiv,
                            d_exec const &x) {
    std::int32_t info = 0;
    for (std::int64_t k0 = 0; k0 < n; k0 += lapack_lu_block) {
        std::int64_t const k1 = std::min(n, k0 + lapack_lu_block);
        for (std::int64_t k = k0; k < k1; ++k) {
            for (std::int64_t s = k0; s < k; ++s) {
                x.update(a, ld, s + 1, k, k, k + 1, s, s + 1);
            }
            x.update(a, ld, k, n, k, k + 1, k0, k);
            double *col = a + k * ld;
            std::int64_t p = k;
            for (std::int64_t i = k + 1; i < n; ++i) {
                if (d_abs_greater(col[i], col[p])) {
                    p = i;
                }
            }
            ipiv[k] = static_cast<std::int32_t>(p + 1);
            if (p != k) {
                for (std::int64_t j = k0; j < k1; ++j) {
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
        }
        // The panel's exchanges in the other columns, column by column.
        auto const exchange = [&](std::int64_t j) {
            for (std::int64_t k = k0; k < k1; ++k) {
                std::swap(a[k + j * ld], a[ipiv[k] - 1 + j * ld]);
            }
        };
        for (std::int64_t j = 0; j < k0; ++j) {
            exchange(j);
        }
        for (std::int64_t j = k1; j < n; ++j) {
            exchange(j);
        }
        for (std::int64_t s = k0; s < k1; ++s) {
            x.update(a, ld, s + 1, k1, k1, n, s, s + 1);
        }
        x.update(a, ld, k1, n, k1, n, k0, k1);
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
                              double *const *r, double *d, d_exec const &x) {
    using O = lapack_ops<2>;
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
        x.residual(r, a, lda, xh, xl, n);
        for (std::int64_t i = 0; i < n; ++i) {
            d[i] = r[0][i];
        }
        d_getrs(n, lu, n, ipiv, d);
        bool changed = false;
        double dmax = 0.0, xmax = 0.0;
        for (std::int64_t i = 0; i < n; ++i) {
            dd_value const v = O::add({xh[i], xl[i]}, {d[i], 0.0});
            changed = changed || bits_differ(v.hi, xh[i]) || bits_differ(v.lo, xl[i]);
            xh[i] = v.hi;
            xl[i] = v.lo;
            if (d_abs_greater(d[i], dmax)) {
                dmax = std::fabs(d[i]);
            }
            if (d_abs_greater(v.hi, xmax)) {
                xmax = std::fabs(v.hi);
            }
        }
        if (!std::isfinite(dmax) || !std::isfinite(xmax)) {
            return {false, step};
        }
        if (!changed || dmax <= 0x1p-104 * xmax) {
            return {true, step};
        }
        if (step > 1 && dmax > 0.5 * previous) {
            // No more contraction: at the roundings of x when the corrections
            // are already far below x, else divergence.
            return {dmax <= 0x1p-48 * xmax, step};
        }
        if (step > 1 && dmax * (dmax / previous) <= 0x1p-106 * xmax) {
            // The next correction, at this step's contraction, would fall
            // below the double-double words of x.
            return {true, step};
        }
        previous = dmax;
    }
    return {false, lapack_refine_steps};
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_MIXED_HPP
