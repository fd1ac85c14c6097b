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

// Runs the product of args on C's rows 0 .. rows-1 and columns 0 ..
// cols-1 in blocks of gemm_mc by gemm_nc, one task each; with triangle 1
// (2) only the elements i >= j (i <= j) of C are written: a block across
// the diagonal is computed in a copy and its triangle copied back, a block
// outside it skipped (every element written has its whole sequence either
// way).  The info: 0, or no_memory (nothing written).
template <std::size_t K, class Run>
std::int32_t gemm_run(gemm_args const &args, std::int64_t rows, std::int64_t cols, int triangle,
                      gemm_block_fn *block, std::int32_t threads, Run const &run) {
    std::int64_t const depth = args.k;
    std::int64_t const mb = (rows + gemm_mc - 1) / gemm_mc, nb = (cols + gemm_nc - 1) / gemm_nc;
    std::int64_t const tasks = mb * nb;
    // Threads only for products of at least 2^18 multiply-adds.
    if (rows * cols * (depth > 0 ? depth : 1) < (std::int64_t{1} << 18)) {
        threads = 1;
    }
    if (threads > tasks) {
        threads = static_cast<std::int32_t>(tasks);
    }
    if (threads < 1) {
        threads = 1;
    }
    std::int64_t const copy = triangle != 0 ? gemm_mc * gemm_nc * static_cast<std::int64_t>(K) : 0;
    std::int64_t const per_slot = gemm_scratch + copy;
    double *const scratch = static_cast<double *>(
        std::malloc(static_cast<std::size_t>(threads * per_slot) * sizeof(double)));
    if (scratch == nullptr) {
        return no_memory;
    }
    run(tasks, threads, [&](std::int64_t t, std::int32_t slot) {
        std::int64_t const ib = t % mb, jb = t / mb;
        std::int64_t const i0 = ib * gemm_mc, j0 = jb * gemm_nc;
        std::int64_t const mi = rows - i0 < gemm_mc ? rows - i0 : gemm_mc;
        std::int64_t const nj = cols - j0 < gemm_nc ? cols - j0 : gemm_nc;
        double *const mine = scratch + static_cast<std::int64_t>(slot) * per_slot;
        // The block's place against the triangle: inside (all its elements
        // kept), outside (none) or across.
        bool const inside =
            triangle == 0 || (triangle == 1 ? i0 >= j0 + nj - 1 : i0 + mi - 1 <= j0);
        bool const outside = triangle == 1 ? i0 + mi - 1 < j0 : triangle == 2 && i0 > j0 + nj - 1;
        if (outside) {
            return;
        }
        if (inside) {
            block(&args, i0, mi, j0, nj, mine);
            return;
        }
        double *const tmp = mine + gemm_scratch;
        double *tc[K];
        for (std::size_t w = 0; w < K; ++w) {
            tc[w] = tmp + static_cast<std::int64_t>(w) * gemm_mc * gemm_nc;
            for (std::int64_t j = 0; j < nj; ++j) {
                for (std::int64_t i = 0; i < mi; ++i) {
                    tc[w][i + j * gemm_mc] = args.c[w][(i0 + i) + (j0 + j) * args.ldc];
                }
            }
        }
        // The copy holds C from row i0, column j0 on.
        gemm_args local = args;
        local.c = tc;
        local.ldc = gemm_mc;
        local.c_row = i0;
        local.c_col = j0;
        block(&local, i0, mi, j0, nj, mine);
        for (std::size_t w = 0; w < K; ++w) {
            for (std::int64_t j = 0; j < nj; ++j) {
                for (std::int64_t i = 0; i < mi; ++i) {
                    if (triangle == 1 ? i0 + i >= j0 + j : i0 + i <= j0 + j) {
                        args.c[w][(i0 + i) + (j0 + j) * args.ldc] = tc[w][i + j * gemm_mc];
                    }
                }
            }
        }
    });
    std::free(scratch);
    return 0;
}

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
    gemm_args const args = {c, lc, a, la, ta != 0, b, lb, tb != 0, alpha, beta, zero, depth, 0, 0};
    *info = gemm_run<K>(args, rows, cols, 0, block, threads, run);
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_GEMM_HPP
