// The one update of bitetralin's factorisations and solves, in lanes:
//
//   c(i, j) = c(i, j) - a(i, k) * b(k, j)
//
// for rows i0 .. i1-1, columns j0 .. j1-1 and k = k0, k0+1, .. k1-1 in that
// order for each element, each step one IEEE-grade product (a(i, k) the
// first factor) and one difference (core/blas/ieee_number.hpp).  Element
// (i, j) of c is word w at c[w][i + j*ldc], a(i, k) at a[w][i + k*lda],
// b(k, j) at b[w][k*bk + j*bj] (so b may be a matrix read by rows or by
// columns).  The elements are independent, so N rows at a time in lanes
// (every lane the scalar sequence of its own element; the IEEE-grade
// kernels choose their careful paths lane by lane) and the rows left over
// one at a time give the bits of the scalar loop on every instruction set.
// c's block overlaps neither the a nor the b elements read.
#ifndef BINOTETRA_CORE_LAPACK_UPDATE_HPP
#define BINOTETRA_CORE_LAPACK_UPDATE_HPP

#include <cstddef>
#include <cstdint>

#include "core/blas/ieee_number.hpp"
#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// One block of the update on words W (lanes of rows i .. i+width-1, or one
// row for W = double), the G columns j .. j+G-1 side by side: their chains
// of steps are independent, so the processor overlaps them, and each step
// loads a(i, k) once for all G.
template <std::size_t K, class W, std::size_t G>
void lapack_update_columns(double *const *c, std::int64_t ldc, double const *const *a,
                           std::int64_t lda, double const *const *b, std::int64_t bk,
                           std::int64_t bj, std::int64_t i, std::int64_t j, std::int64_t k0,
                           std::int64_t k1) {
    using T = number_of_words<K, W>;
    using N = ieee_number<T>;
    double *cj[G][K];
    T t[G];
    for (std::size_t g = 0; g < G; ++g) {
        for (std::size_t w = 0; w < K; ++w) {
            cj[g][w] = c[w] + (j + static_cast<std::int64_t>(g)) * ldc;
        }
        t[g] = N::load(cj[g], i);
    }
    for (std::int64_t k = k0; k < k1; ++k) {
        double const *ak[K];
        for (std::size_t w = 0; w < K; ++w) {
            ak[w] = a[w] + k * lda;
        }
        T const x = N::load(ak, i);
        for (std::size_t g = 0; g < G; ++g) {
            double u[K];
            for (std::size_t w = 0; w < K; ++w) {
                u[w] = b[w][k * bk + (j + static_cast<std::int64_t>(g)) * bj];
            }
            t[g] = N::sub(t[g], N::mul(x, N::constant_words(u)));
        }
    }
    for (std::size_t g = 0; g < G; ++g) {
        N::store(cj[g], i, t[g]);
    }
}

// Columns j0 .. j1-1 of one block of rows, G at a time and the rest one by
// one.
template <std::size_t K, class W>
void lapack_update_rows(double *const *c, std::int64_t ldc, double const *const *a,
                        std::int64_t lda, double const *const *b, std::int64_t bk, std::int64_t bj,
                        std::int64_t i, std::int64_t j0, std::int64_t j1, std::int64_t k0,
                        std::int64_t k1) {
    constexpr std::size_t G = K == 2 ? 4 : 2;
    std::int64_t j = j0;
    for (; j + static_cast<std::int64_t>(G) <= j1; j += static_cast<std::int64_t>(G)) {
        lapack_update_columns<K, W, G>(c, ldc, a, lda, b, bk, bj, i, j, k0, k1);
    }
    for (; j < j1; ++j) {
        lapack_update_columns<K, W, 1>(c, ldc, a, lda, b, bk, bj, i, j, k0, k1);
    }
}

// The whole update: rows in blocks of the width of L, the rest one by one.
template <std::size_t K, class L>
void lapack_update(double *const *c, std::int64_t ldc, double const *const *a, std::int64_t lda,
                   double const *const *b, std::int64_t bk, std::int64_t bj, std::int64_t i0,
                   std::int64_t i1, std::int64_t j0, std::int64_t j1, std::int64_t k0,
                   std::int64_t k1) {
    constexpr std::int64_t width = static_cast<std::int64_t>(word_width<L>::value);
    std::int64_t i = i0;
    if (width > 1) {
        for (; i + width <= i1; i += width) {
            lapack_update_rows<K, L>(c, ldc, a, lda, b, bk, bj, i, j0, j1, k0, k1);
        }
    }
    for (; i < i1; ++i) {
        lapack_update_rows<K, double>(c, ldc, a, lda, b, bk, bj, i, j0, j1, k0, k1);
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_UPDATE_HPP
