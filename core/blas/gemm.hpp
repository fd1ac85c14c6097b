// The matrix product of bitetralin, C = alpha op(A) op(B) + beta C, for
// K = 2 (double-double) and K = 4 (quad-double): the argument checks, the
// blocks of C and their tasks, which the caller runs on its threads
// (bitetralin's pool, bitetralin/pool.hpp).  Each
// task computes one block of C (core/blas/gemm_block.hpp, in lanes of the
// chosen instruction set) with the fixed sequence of every element, so the
// block sizes and the thread count change no bit.
#ifndef BINOTETRA_CORE_BLAS_GEMM_HPP
#define BINOTETRA_CORE_BLAS_GEMM_HPP

#include <cstdint>
#include <cstdlib>

#include "core/blas/checks.hpp"
#include "core/blas/gemm_block.hpp"

namespace binotetra {

// The lane kernel of one block: gemm_block_kernel<W, K>::block behind the
// lane table's member (bitetralin/isa.def).
using gemm_block_fn = void(void const *args, std::int64_t i0, std::int64_t m, std::int64_t j0,
                           std::int64_t n, double *scratch);

// Parameters, in the order of the C declaration: transa, transb, m, n, k,
// alpha, the K arrays of A, lda, the K of B, ldb, beta, the K of C, ldc,
// info; `threads` the thread count to use and run(tasks, threads, f) the
// runner that calls f(t, slot) for every task t, slot < threads naming the
// thread.
template <std::size_t K, class Run>
void blas_gemm(std::int32_t const *transa, std::int32_t const *transb, std::int32_t const *m,
               std::int32_t const *n, std::int32_t const *k, double const *alpha,
               double const *const *a, std::int32_t const *lda, double const *const *b,
               std::int32_t const *ldb, double const *beta, double *const *c,
               std::int32_t const *ldc, std::int32_t *info, gemm_block_fn *block,
               std::int32_t threads, Run const &run) {
    constexpr std::int32_t pk = static_cast<std::int32_t>(K);
    std::int32_t const ta = *transa, tb = *transb;
    std::int64_t const rows = *m, cols = *n, depth = *k;
    std::int64_t const la = *lda, lb = *ldb, lc = *ldc;
    std::int32_t const bad = first_bad({
        {!is_option(ta, 1), 1},
        {!is_option(tb, 1), 2},
        {rows < 0, 3},
        {cols < 0, 4},
        {depth < 0, 5},
        {la < at_least_one(ta != 0 ? depth : rows), 7 + pk},
        {lb < at_least_one(tb != 0 ? cols : depth), 8 + 2 * pk},
        {lc < at_least_one(rows), 10 + 3 * pk},
    });
    if (bad != 0) {
        *info = -bad;
        return;
    }
    if (rows == 0 || cols == 0) {
        *info = 0;
        return;
    }
    bool zero = true;
    for (std::size_t w = 0; w < K; ++w) {
        zero = zero && beta[w] == 0.0;
    }
    gemm_args const args = {c, lc, a, la, ta != 0, b, lb, tb != 0, alpha, beta, zero, depth};
    std::int64_t const mb = (rows + gemm_mc - 1) / gemm_mc, nb = (cols + gemm_nc - 1) / gemm_nc;
    std::int64_t const tasks = mb * nb;
    // Threads only for products of at least 2^18 multiply-adds.
    if (rows * cols * (depth > 0 ? depth : 1) < (std::int64_t{1} << 18)) {
        threads = 1;
    }
    if (threads > tasks) {
        threads = static_cast<std::int32_t>(tasks);
    }
    double *const scratch = static_cast<double *>(
        std::malloc(static_cast<std::size_t>(threads) * gemm_scratch * sizeof(double)));
    if (scratch == nullptr) {
        *info = no_memory;
        return;
    }
    run(tasks, threads, [&](std::int64_t t, std::int32_t slot) {
        std::int64_t const ib = t % mb, jb = t / mb;
        std::int64_t const i0 = ib * gemm_mc, j0 = jb * gemm_nc;
        std::int64_t const mi = rows - i0 < gemm_mc ? rows - i0 : gemm_mc;
        std::int64_t const nj = cols - j0 < gemm_nc ? cols - j0 : gemm_nc;
        block(&args, i0, mi, j0, nj, scratch + static_cast<std::int64_t>(slot) * gemm_scratch);
    });
    std::free(scratch);
    *info = 0;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_GEMM_HPP
