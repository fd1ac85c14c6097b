// The factorisations, solves, norms and condition estimates of bitetralin,
// written once over the number of components K: each export of
// bitetralin/lapack.cpp is a thin extern "C" function that hands its
// component arrays and cells to one of these.
//
// Every function reads its size, option and leading-dimension cells once,
// checks them in the order of the C declaration and, at the first illegal
// one, writes info = -i (i its position in the declaration, each component
// array counted as one parameter) and nothing else.  Index arithmetic is in
// 64 bits.  Working memory is allocated with malloc and freed before the
// return; where it cannot be had, info = lapack_no_memory and
// nothing else is written.
#ifndef BINOTETRA_CORE_LAPACK_EXPORTS_HPP
#define BINOTETRA_CORE_LAPACK_EXPORTS_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/lapack/chol.hpp"
#include "core/lapack/lu.hpp"
#include "core/lapack/mixed.hpp"
#include "core/lapack/norms.hpp"
#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The info of a failed allocation of working memory.
constexpr std::int32_t lapack_no_memory = -1000;

// Working memory of count elements of type E from malloc (the library
// links no C++ run-time), freed when it goes out of scope; null where it
// cannot be had.
template <class E>
struct lapack_memory {
    E *p = nullptr;
    explicit lapack_memory(std::int64_t count) {
        if (count >= 0 &&
            static_cast<std::uint64_t>(count) <= (std::uint64_t{1} << 60) / sizeof(E)) {
            p = static_cast<E *>(std::malloc(
                static_cast<std::size_t>(std::max<std::int64_t>(count, 1)) * sizeof(E)));
        }
    }
    ~lapack_memory() { std::free(p); }
    lapack_memory(lapack_memory const &) = delete;
    lapack_memory &operator=(lapack_memory const &) = delete;
    explicit operator bool() const { return p != nullptr; }
    E *get() const { return p; }
};
using lapack_words = lapack_memory<double>;

// A matrix of K component arrays in one block of working memory: rows x
// cols, leading dimension rows.
template <std::size_t K>
lapack_matrix<K> lapack_work_matrix(lapack_words const &memory, std::int64_t offset,
                                    std::int64_t rows, std::int64_t cols) {
    lapack_matrix<K> m{};
    for (std::size_t k = 0; k < K; ++k) {
        m.c[k] = memory.get() + offset + static_cast<std::int64_t>(k) * rows * cols;
    }
    m.ld = std::max<std::int64_t>(rows, 1);
    return m;
}

template <std::size_t K>
lapack_matrix<K> lapack_view(double *const *c, std::int64_t ld) {
    lapack_matrix<K> m{};
    for (std::size_t k = 0; k < K; ++k) {
        m.c[k] = c[k];
    }
    m.ld = ld;
    return m;
}

// Whether every pivot lies in 1 .. n.
inline bool lapack_pivots_legal(std::int64_t n, std::int32_t const *ipiv) {
    for (std::int64_t k = 0; k < n; ++k) {
        if (ipiv[k] < 1 || ipiv[k] > n) {
            return false;
        }
    }
    return true;
}

constexpr std::int32_t lapack_arg(std::size_t position) {
    return -static_cast<std::int32_t>(position);
}

// getrf (m, n, a[K], lda, ipiv, info).
template <std::size_t K>
void lapack_getrf_export(std::int32_t const *m, std::int32_t const *n, double *const *a,
                         std::int32_t const *lda, std::int32_t *ipiv, std::int32_t *info,
                         lapack_exec<K> const &x) {
    std::int64_t const rows = *m, cols = *n, ld = *lda;
    if (rows < 0) {
        *info = lapack_arg(1);
    } else if (cols < 0) {
        *info = lapack_arg(2);
    } else if (ld < std::max<std::int64_t>(1, rows)) {
        *info = lapack_arg(3 + K);
    } else {
        *info = lapack_getrf<K>(rows, cols, lapack_view<K>(a, ld), ipiv, x);
    }
}

// getrs (trans, n, nrhs, a[K], lda, ipiv, b[K], ldb, info).
template <std::size_t K>
void lapack_getrs_export(std::int32_t const *trans, std::int32_t const *n, std::int32_t const *nrhs,
                         double *const *a, std::int32_t const *lda, std::int32_t const *ipiv,
                         double *const *b, std::int32_t const *ldb, std::int32_t *info,
                         lapack_exec<K> const &x) {
    std::int32_t const t = *trans;
    std::int64_t const order = *n, cols = *nrhs, la = *lda, lb = *ldb;
    if (t != 0 && t != 1) {
        *info = lapack_arg(1);
    } else if (order < 0) {
        *info = lapack_arg(2);
    } else if (cols < 0) {
        *info = lapack_arg(3);
    } else if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(4 + K);
    } else if (!lapack_pivots_legal(order, ipiv)) {
        *info = lapack_arg(5 + K);
    } else if (lb < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(6 + 2 * K);
    } else {
        lapack_getrs<K>(t, order, cols, lapack_view<K>(a, la), ipiv, lapack_view<K>(b, lb), x);
        *info = 0;
    }
}

// gesv (n, nrhs, a[K], lda, ipiv, b[K], ldb, info): getrf, then getrs
// (trans = 0) when no pivot was zero; otherwise B is left as it was.
template <std::size_t K>
void lapack_gesv_export(std::int32_t const *n, std::int32_t const *nrhs, double *const *a,
                        std::int32_t const *lda, std::int32_t *ipiv, double *const *b,
                        std::int32_t const *ldb, std::int32_t *info, lapack_exec<K> const &x) {
    std::int64_t const order = *n, cols = *nrhs, la = *lda, lb = *ldb;
    if (order < 0) {
        *info = lapack_arg(1);
    } else if (cols < 0) {
        *info = lapack_arg(2);
    } else if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(3 + K);
    } else if (lb < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(5 + 2 * K);
    } else {
        lapack_matrix<K> const av = lapack_view<K>(a, la);
        std::int32_t const f = lapack_getrf<K>(order, order, av, ipiv, x);
        if (f == 0) {
            lapack_getrs<K>(0, order, cols, av, ipiv, lapack_view<K>(b, lb), x);
        }
        *info = f;
    }
}

// getri (n, a[K], lda, ipiv, info).
template <std::size_t K>
void lapack_getri_export(std::int32_t const *n, double *const *a, std::int32_t const *lda,
                         std::int32_t const *ipiv, std::int32_t *info, lapack_exec<K> const &x) {
    std::int64_t const order = *n, la = *lda;
    if (order < 0) {
        *info = lapack_arg(1);
    } else if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(2 + K);
    } else if (!lapack_pivots_legal(order, ipiv)) {
        *info = lapack_arg(3 + K);
    } else {
        lapack_matrix<K> const av = lapack_view<K>(a, la);
        std::int32_t const z = lapack_first_zero_diagonal<K>(order, av);
        if (z != 0) {
            *info = z;
            return;
        }
        lapack_words const w(static_cast<std::int64_t>(K) * order * order);
        if (!w) {
            *info = lapack_no_memory;
            return;
        }
        lapack_getri<K>(order, av, ipiv, lapack_work_matrix<K>(w, 0, order, order), x);
        *info = 0;
    }
}

// The Cholesky factorisation: the lower one by blocks of columns where
// their saved copy can be had (core/lapack/chol.hpp), otherwise column by
// column; both give the same bits.
template <std::size_t K>
std::int32_t lapack_potrf_any(std::int32_t uplo, std::int64_t n, lapack_matrix<K> const &a,
                              lapack_exec<K> const &x) {
    if (uplo == 0) {
        lapack_words const save(static_cast<std::int64_t>(K) * lapack_chol_block * n);
        if (save) {
            return lapack_potrf_lower_blocked<K>(n, a, x, save.get());
        }
    }
    return lapack_potrf<K>(uplo, n, a, x);
}

// potrf (uplo, n, a[K], lda, info).
template <std::size_t K>
void lapack_potrf_export(std::int32_t const *uplo, std::int32_t const *n, double *const *a,
                         std::int32_t const *lda, std::int32_t *info, lapack_exec<K> const &x) {
    std::int32_t const u = *uplo;
    std::int64_t const order = *n, la = *lda;
    if (u != 0 && u != 1) {
        *info = lapack_arg(1);
    } else if (order < 0) {
        *info = lapack_arg(2);
    } else if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(3 + K);
    } else {
        *info = lapack_potrf_any<K>(u, order, lapack_view<K>(a, la), x);
    }
}

// potrs (uplo, n, nrhs, a[K], lda, b[K], ldb, info) and posv, the same
// parameters: posv factors A first and solves when it is positive definite.
template <std::size_t K>
void lapack_potrs_export(bool factor, std::int32_t const *uplo, std::int32_t const *n,
                         std::int32_t const *nrhs, double *const *a, std::int32_t const *lda,
                         double *const *b, std::int32_t const *ldb, std::int32_t *info,
                         lapack_exec<K> const &x) {
    std::int32_t const u = *uplo;
    std::int64_t const order = *n, cols = *nrhs, la = *lda, lb = *ldb;
    if (u != 0 && u != 1) {
        *info = lapack_arg(1);
    } else if (order < 0) {
        *info = lapack_arg(2);
    } else if (cols < 0) {
        *info = lapack_arg(3);
    } else if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(4 + K);
    } else if (lb < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(5 + 2 * K);
    } else {
        lapack_matrix<K> const av = lapack_view<K>(a, la);
        std::int32_t const f = factor ? lapack_potrf_any<K>(u, order, av, x) : 0;
        if (f == 0) {
            lapack_potrs<K>(u, order, cols, av, lapack_view<K>(b, lb), x);
        }
        *info = f;
    }
}

// lange (norm, m, n, a[K], lda, result, info): result K consecutive words.
template <std::size_t K>
void lapack_lange_export(std::int32_t const *norm, std::int32_t const *m, std::int32_t const *n,
                         double const *const *a, std::int32_t const *lda, double *result,
                         std::int32_t *info, lapack_exec<K> const & /*x: the norms run in order*/) {
    using N = lapack_number<K>;
    std::int32_t const code = *norm;
    std::int64_t const rows = *m, cols = *n, la = *lda;
    if (code < 0 || code > 3) {
        *info = lapack_arg(1);
        return;
    }
    if (rows < 0) {
        *info = lapack_arg(2);
        return;
    }
    if (cols < 0) {
        *info = lapack_arg(3);
        return;
    }
    if (la < std::max<std::int64_t>(1, rows)) {
        *info = lapack_arg(4 + K);
        return;
    }
    double *c[K];
    for (std::size_t k = 0; k < K; ++k) {
        c[k] = const_cast<double *>(a[k]);  // read only
    }
    lapack_matrix<K> const av = lapack_view<K>(c, la);
    typename N::value r;
    if (code == 2 && rows > 0 && cols > 0) {
        lapack_words const w(static_cast<std::int64_t>(K) * rows);
        if (!w) {
            *info = lapack_no_memory;
            return;
        }
        r = lapack_norm_inf<K>(rows, cols, av, lapack_work_matrix<K>(w, 0, rows, 1));
    } else {
        r = lapack_lange<K>(code, rows, cols, av);
    }
    N::words(r, result);
    *info = 0;
}

// gecon (norm, n, a[K], lda, anorm, rcond, info) and pocon (uplo, n, a[K],
// lda, anorm, rcond, info): anorm and rcond K consecutive words.
template <std::size_t K>
void lapack_con_export(bool cholesky, std::int32_t const *option, std::int32_t const *n,
                       double const *const *a, std::int32_t const *lda, double const *anorm,
                       double *rcond, std::int32_t *info, lapack_exec<K> const &x) {
    using O = lapack_ops<K>;
    std::int32_t const opt = *option;
    std::int64_t const order = *n, la = *lda;
    typename O::value const an = O::normalise(O::of_words(anorm));
    bool const legal_option = cholesky ? (opt == 0 || opt == 1) : (opt == 1 || opt == 2);
    if (!legal_option) {
        *info = lapack_arg(1);
        return;
    }
    if (order < 0) {
        *info = lapack_arg(2);
        return;
    }
    if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(3 + K);
        return;
    }
    if (O::lead(an) < 0.0) {
        *info = lapack_arg(4 + K);
        return;
    }
    typename O::value r;
    if (order == 0) {
        r = O::one();
    } else {
        double *c[K];
        for (std::size_t k = 0; k < K; ++k) {
            c[k] = const_cast<double *>(a[k]);  // read only
        }
        lapack_matrix<K> const av = lapack_view<K>(c, la);
        if (lapack_first_zero_diagonal<K>(order, av) != 0) {
            r = O::zero();
        } else {
            lapack_words const w(static_cast<std::int64_t>(2 * K) * order);
            if (!w) {
                *info = lapack_no_memory;
                return;
            }
            lapack_matrix<K> const xv = lapack_work_matrix<K>(w, 0, order, 1);
            lapack_matrix<K> const sv =
                lapack_work_matrix<K>(w, static_cast<std::int64_t>(K) * order, order, 1);
            std::int32_t const flip = (!cholesky && opt == 2) ? 1 : 0;
            auto solve = [&](lapack_matrix<K> const &v, std::int32_t t) {
                if (cholesky) {
                    lapack_potrs<K>(opt, order, 1, av, v, x);
                } else {
                    lapack_getrs<K>(t ^ flip, order, 1, av, nullptr, v, x);
                }
            };
            r = lapack_rcond<K>(an, lapack_inverse_norm1<K>(order, xv, sv, solve));
        }
    }
    O::words(r, rcond);
    *info = 0;
}

// ddgesv_refine (n, nrhs, a, lda, b, ldb, x_hi, x_lo, ldx, iter, info).
// info = n + 1 where the refinement fell back to ddgetrf (X is then
// ddgesv's solution); info in 1 .. n where that factorisation met a zero
// pivot (X not written).
inline void lapack_gesv_refine_export(std::int32_t const *n, std::int32_t const *nrhs,
                                      double const *a, std::int32_t const *lda, double const *b,
                                      std::int32_t const *ldb, double *x_hi, double *x_lo,
                                      std::int32_t const *ldx, std::int32_t *iter,
                                      std::int32_t *info, d_exec const &dx,
                                      lapack_exec<2> const &x) {
    std::int64_t const order = *n, cols = *nrhs, la = *lda, lb = *ldb, lx = *ldx;
    if (order < 0) {
        *info = lapack_arg(1);
        return;
    }
    if (cols < 0) {
        *info = lapack_arg(2);
        return;
    }
    if (la < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(4);
        return;
    }
    if (lb < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(6);
        return;
    }
    if (lx < std::max<std::int64_t>(1, order)) {
        *info = lapack_arg(9);
        return;
    }
    if (order == 0 || cols == 0) {
        *iter = 0;
        *info = 0;
        return;
    }
    // Working memory: the binary64 factors (n^2), the solution columns as
    // double-doubles (2 n nrhs), the residual as quad-doubles (4n) and the
    // correction (n), and the pivots.
    std::int64_t const words = order * order + 2 * order * cols + 5 * order;
    lapack_words const w(words);
    lapack_memory<std::int32_t> const piv(order);
    if (!w || !piv) {
        *info = lapack_no_memory;
        return;
    }
    double *lu = w.get();
    double *xh = lu + order * order;
    double *xl = xh + order * cols;
    double *const res[4] = {xl + order * cols, xl + order * cols + order,
                            xl + order * cols + 2 * order, xl + order * cols + 3 * order};
    double *d = res[3] + order;
    for (std::int64_t j = 0; j < order; ++j) {
        for (std::int64_t i = 0; i < order; ++i) {
            lu[i + j * order] = a[i + j * la];
        }
    }
    bool ok = d_getrf(order, lu, order, piv.get(), dx) == 0;
    int steps = 0;
    for (std::int64_t c = 0; ok && c < cols; ++c) {
        refine_result const outcome = d_refine(order, a, la, lu, piv.get(), b + c * lb,
                                               xh + c * order, xl + c * order, res, d, dx);
        steps = std::max(steps, outcome.steps);
        ok = outcome.converged;
    }
    if (ok) {
        for (std::int64_t c = 0; c < cols; ++c) {
            for (std::int64_t i = 0; i < order; ++i) {
                x_hi[i + c * lx] = xh[i + c * order];
                x_lo[i + c * lx] = xl[i + c * order];
            }
        }
        *iter = steps;
        *info = 0;
        return;
    }
    // The fallback: A and B as double-doubles (exact), ddgetrf and ddgetrs.
    lapack_words const wa(2 * order * order);
    if (!wa) {
        *info = lapack_no_memory;
        return;
    }
    lapack_matrix<2> const ad = lapack_work_matrix<2>(wa, 0, order, order);
    for (std::int64_t j = 0; j < order; ++j) {
        for (std::int64_t i = 0; i < order; ++i) {
            ad.set(i, j, {a[i + j * la], 0.0});
        }
    }
    std::int32_t const f = lapack_getrf<2>(order, order, ad, piv.get(), x);
    if (f != 0) {
        *iter = steps;
        *info = f;
        return;
    }
    lapack_matrix<2> const xd = lapack_work_matrix<2>(w, order * order, order, cols);
    for (std::int64_t c = 0; c < cols; ++c) {
        for (std::int64_t i = 0; i < order; ++i) {
            xd.set(i, c, {b[i + c * lb], 0.0});
        }
    }
    lapack_getrs<2>(0, order, cols, ad, piv.get(), xd, x);
    for (std::int64_t c = 0; c < cols; ++c) {
        for (std::int64_t i = 0; i < order; ++i) {
            dd_value const v = xd.get(i, c);
            x_hi[i + c * lx] = v.hi;
            x_lo[i + c * lx] = v.lo;
        }
    }
    *iter = steps;
    *info = static_cast<std::int32_t>(order + 1);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_EXPORTS_HPP
