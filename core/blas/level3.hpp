// The matrix-vector product, the symmetric rank-k update and the
// triangular solve of bitetralin, for K = 2 and K = 4.  gemv and syrk are
// matrix products (core/blas/gemm.hpp) with their own checks: every
// element has the element sequence of gemm.  trsm is a substitution with
// the sequence written below, its columns (left) or rows (right) as tasks.
#ifndef BINOTETRA_CORE_BLAS_LEVEL3_HPP
#define BINOTETRA_CORE_BLAS_LEVEL3_HPP

#include <cstdint>
#include <cstring>

#include "core/blas/checks.hpp"
#include "core/blas/gemm.hpp"
#include "core/blas/ieee_number.hpp"
#include "core/frame.hpp"

namespace binotetra {

template <std::size_t K>
bool factor_is_zero(double const *f) {
    bool zero = true;
    for (std::size_t w = 0; w < K; ++w) {
        zero = zero && f[w] == 0.0;
    }
    return zero;
}

// y = alpha op(A) x + beta y: gemm with op(B) = x, one column.
// Parameters: trans, m, n, alpha, A (K), lda, x (K), beta, y (K), info.
template <std::size_t K, class Run>
void blas_gemv(std::int32_t const *trans, std::int32_t const *m, std::int32_t const *n,
               double const *alpha, double const *const *a, std::int32_t const *lda,
               double const *const *x, double const *beta, double *const *y, std::int32_t *info,
               gemm_block_fn *block, std::int32_t threads, Run const &run) {
    constexpr std::int32_t pk = static_cast<std::int32_t>(K);
    std::int32_t const t = *trans;
    std::int64_t const rows = *m, cols = *n, la = *lda;
    std::int32_t const bad = first_bad({
        {!is_option(t, 1), 1},
        {rows < 0, 2},
        {cols < 0, 3},
        {la < at_least_one(rows), 5 + pk},
    });
    if (bad != 0) {
        *info = -bad;
        return;
    }
    std::int64_t const out = t != 0 ? cols : rows, depth = t != 0 ? rows : cols;
    if (out == 0) {
        *info = 0;
        return;
    }
    gemm_args const args = {
        y,    at_least_one(out),       a,     la, t != 0, x, at_least_one(depth), false, alpha,
        beta, factor_is_zero<K>(beta), depth, 0,  0};
    *info = gemm_run<K>(args, out, 1, 0, block, threads, run);
}

// C = alpha op(A) op(A)^T + beta C on the triangle uplo of C (0 lower:
// i >= j; 1 upper), op(A) = A (n by k) for trans 0, A^T (A k by n) for 1:
// gemm's sequence with op(B) = op(A)^T on the elements of the triangle.
// Parameters: uplo, trans, n, k, alpha, A (K), lda, beta, C (K), ldc, info.
template <std::size_t K, class Run>
void blas_syrk(std::int32_t const *uplo, std::int32_t const *trans, std::int32_t const *n,
               std::int32_t const *k, double const *alpha, double const *const *a,
               std::int32_t const *lda, double const *beta, double *const *c,
               std::int32_t const *ldc, std::int32_t *info, gemm_block_fn *block,
               std::int32_t threads, Run const &run) {
    constexpr std::int32_t pk = static_cast<std::int32_t>(K);
    std::int32_t const ul = *uplo, t = *trans;
    std::int64_t const order = *n, depth = *k, la = *lda, lc = *ldc;
    std::int32_t const bad = first_bad({
        {!is_option(ul, 1), 1},
        {!is_option(t, 1), 2},
        {order < 0, 3},
        {depth < 0, 4},
        {la < at_least_one(t != 0 ? depth : order), 6 + pk},
        {lc < at_least_one(order), 8 + 2 * pk},
    });
    if (bad != 0) {
        *info = -bad;
        return;
    }
    if (order == 0) {
        *info = 0;
        return;
    }
    gemm_args const args = {
        c, lc, a, la, t != 0, a, la, t == 0, alpha, beta, factor_is_zero<K>(beta), depth, 0, 0};
    *info = gemm_run<K>(args, order, order, ul == 0 ? 1 : 2, block, threads, run);
}

// op(A) X = alpha B (side 0) or X op(A) = alpha B (side 1), A triangular
// (uplo 0 lower, 1 upper; trans 0 op(A) = A, 1 A^T; diag 0 its diagonal,
// 1 a unit diagonal not read), X over B.  The sequence, left side, for each
// column of B: the rows i of X in the order of the substitution (ascending
// where op(A) is lower, descending where upper), each
//   t = alpha * b_i; t = t - op(A)_ip * x_p for the p already solved, in
//   ascending p; x_i = t / op(A)_ii (x_i = t for a unit diagonal);
// right side, for each row of B, the columns j likewise (ascending where
// op(A) is upper, descending where lower), t = t - x_p * op(A)_pj.  A zero
// diagonal gives the IEEE quotients (infinities, NaN).  Error: the
// backward error of substitution, |op(A) + E| X = alpha B with |E| <=
// (n + 2) u |op(A)| (1 + O(nu)), u = 2^-103 (dd) or 2^-207 (qd).
// Parameters: side, uplo, trans, diag, m, n, alpha, A (K), lda, B (K), ldb,
// info.
template <class T, class Run>
void blas_trsm(std::int32_t const *side, std::int32_t const *uplo, std::int32_t const *trans,
               std::int32_t const *diag, std::int32_t const *m, std::int32_t const *n,
               double const *alpha, double const *const *a, std::int32_t const *lda,
               double *const *b, std::int32_t const *ldb, std::int32_t *info, std::int32_t threads,
               Run const &run) {
    using N = ieee_number<T>;
    constexpr std::int32_t pk = static_cast<std::int32_t>(word_count<T>);
    std::int32_t const sd = *side, ul = *uplo, tr = *trans, dg = *diag;
    std::int64_t const rows = *m, cols = *n, la = *lda, lb = *ldb;
    std::int64_t const order = sd == 0 ? rows : cols;
    std::int32_t const bad = first_bad({
        {!is_option(sd, 1), 1},
        {!is_option(ul, 1), 2},
        {!is_option(tr, 1), 3},
        {!is_option(dg, 1), 4},
        {rows < 0, 5},
        {cols < 0, 6},
        {la < at_least_one(order), 8 + pk},
        {lb < at_least_one(rows), 9 + 2 * pk},
    });
    if (bad != 0) {
        *info = -bad;
        return;
    }
    *info = 0;
    if (rows == 0 || cols == 0) {
        return;
    }
    T const al = N::constant_words(alpha);
    // op(A)_rc, and whether op(A) is lower triangular.
    auto opa = [&](std::int64_t r, std::int64_t c) {
        std::int64_t const at = tr != 0 ? c + r * la : r + c * la;
        return load_element<T>(a, at);
    };
    bool const lower = (ul == 0) != (tr != 0);
    bool const unit = dg != 0;
    std::int64_t const lines = sd == 0 ? cols : rows;  // independent columns or rows
    if (rows * cols * order < (std::int64_t{1} << 16)) {
        threads = 1;
    }
    std::int64_t const per_task = 16;
    std::int64_t const tasks = (lines + per_task - 1) / per_task;
    run(tasks, threads, [&](std::int64_t task, std::int32_t) {
        std::int64_t const l1 = (task + 1) * per_task < lines ? (task + 1) * per_task : lines;
        for (std::int64_t l = task * per_task; l < l1; ++l) {
            // Element q of this column (left) or row (right) of B.
            auto at = [&](std::int64_t q) { return sd == 0 ? q + l * lb : l + q * lb; };
            // Ascending order for a lower op(A) on the left and an upper
            // one on the right.
            bool const ascending = sd == 0 ? lower : !lower;
            for (std::int64_t s = 0; s < order; ++s) {
                std::int64_t const i = ascending ? s : order - 1 - s;
                T t = N::mul(al, load_element<T>(b, at(i)));
                std::int64_t const p0 = ascending ? 0 : i + 1;
                std::int64_t const p1 = ascending ? i : order;
                for (std::int64_t p = p0; p < p1; ++p) {
                    T const x = load_element<T>(b, at(p));
                    t = N::sub(t, sd == 0 ? N::mul(opa(i, p), x) : N::mul(x, opa(p, i)));
                }
                if (!unit) {
                    t = N::div(t, opa(i, i));
                }
                store_element(b, at(i), t);
            }
        }
    });
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_LEVEL3_HPP
