// The two loops of the mixed-precision solve (core/lapack/mixed.hpp) in
// lanes, compiled once per instruction set:
//
//   d_update    c(i, j) = c(i, j) - a(i, k) * b(k, j) in binary64 (one
//               product and one difference, no fused multiply-add), for
//               i0 <= i < i1, j0 <= j < j1 and k = k0 .. k1-1 in that order
//               for each element; c(i, j) at c[i + j*ldc], a(i, k) at
//               a[i + k*lda], b(k, j) at b[k + j*ldb];
//   d_residual  r_i = r_i - (p + e) - (p' + e') for j = 0 .. n-1 in order,
//               p + e = a_ij xh_j and p' + e' = a_ij xl_j exactly
//               (two_prod), each difference an IEEE-grade quad-double one,
//               for the rows i0 <= i < i1 (r the four words of each row's
//               quad-double).
//
// Rows side by side in lanes (two blocks of lanes and four columns at a
// time in d_update, so the chains of the elements overlap), the rows left
// over one at a time: every element gets the scalar sequence, so the bits
// are those of the scalar loops on every instruction set.
#ifndef BINOTETRA_CORE_LAPACK_MIXED_LANES_HPP
#define BINOTETRA_CORE_LAPACK_MIXED_LANES_HPP

#include <cstddef>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// R blocks of rows of the words W from row i, G columns from column j.
template <class W, std::size_t R, std::size_t G>
void d_update_tile(double *c, std::int64_t ldc, double const *a, std::int64_t lda, double const *b,
                   std::int64_t ldb, std::int64_t i, std::int64_t j, std::int64_t k0,
                   std::int64_t k1) {
    constexpr std::int64_t width = static_cast<std::int64_t>(word_width<W>::value);
    W t[R][G];
    for (std::size_t g = 0; g < G; ++g) {
        for (std::size_t q = 0; q < R; ++q) {
            t[q][g] = load_word<W>(c + i + static_cast<std::int64_t>(q) * width +
                                   (j + static_cast<std::int64_t>(g)) * ldc);
        }
    }
    for (std::int64_t k = k0; k < k1; ++k) {
        W x[R];
        for (std::size_t q = 0; q < R; ++q) {
            x[q] = load_word<W>(a + i + static_cast<std::int64_t>(q) * width + k * lda);
        }
        for (std::size_t g = 0; g < G; ++g) {
            W const u = word<W>(b[k + (j + static_cast<std::int64_t>(g)) * ldb]);
            for (std::size_t q = 0; q < R; ++q) {
                t[q][g] = t[q][g] - x[q] * u;
            }
        }
    }
    for (std::size_t g = 0; g < G; ++g) {
        for (std::size_t q = 0; q < R; ++q) {
            store_word(c + i + static_cast<std::int64_t>(q) * width +
                           (j + static_cast<std::int64_t>(g)) * ldc,
                       t[q][g]);
        }
    }
}

template <class W, std::size_t R>
void d_update_rows(double *c, std::int64_t ldc, double const *a, std::int64_t lda, double const *b,
                   std::int64_t ldb, std::int64_t i, std::int64_t j0, std::int64_t j1,
                   std::int64_t k0, std::int64_t k1) {
    std::int64_t j = j0;
    for (; j + 4 <= j1; j += 4) {
        d_update_tile<W, R, 4>(c, ldc, a, lda, b, ldb, i, j, k0, k1);
    }
    for (; j < j1; ++j) {
        d_update_tile<W, R, 1>(c, ldc, a, lda, b, ldb, i, j, k0, k1);
    }
}

template <class L>
void d_update(double *c, std::int64_t ldc, double const *a, std::int64_t lda, double const *b,
              std::int64_t ldb, std::int64_t i0, std::int64_t i1, std::int64_t j0, std::int64_t j1,
              std::int64_t k0, std::int64_t k1) {
    constexpr std::int64_t width = static_cast<std::int64_t>(word_width<L>::value);
    std::int64_t i = i0;
    if (width > 1) {
        for (; i + 2 * width <= i1; i += 2 * width) {
            d_update_rows<L, 2>(c, ldc, a, lda, b, ldb, i, j0, j1, k0, k1);
        }
        for (; i + width <= i1; i += width) {
            d_update_rows<L, 1>(c, ldc, a, lda, b, ldb, i, j0, j1, k0, k1);
        }
    }
    for (; i < i1; ++i) {
        d_update_rows<double, 1>(c, ldc, a, lda, b, ldb, i, j0, j1, k0, k1);
    }
}

template <class W>
void d_residual_rows(double *const *r, double const *a, std::int64_t lda, double const *xh,
                     double const *xl, std::int64_t n, std::int64_t i) {
    using E = dd_kernels<W>;
    using Q = ieee_qd_kernels<W>;
    W const z = word<W>(0.0);
    qd_t<W> t{load_word<W>(r[0] + i), load_word<W>(r[1] + i), load_word<W>(r[2] + i),
              load_word<W>(r[3] + i)};
    for (std::int64_t j = 0; j < n; ++j) {
        W const aij = load_word<W>(a + i + j * lda);
        dd_t<W> const p = E::two_prod(aij, word<W>(xh[j]));
        dd_t<W> const q = E::two_prod(aij, word<W>(xl[j]));
        t = Q::sub(t, qd_t<W>{p.hi, p.lo, z, z});
        t = Q::sub(t, qd_t<W>{q.hi, q.lo, z, z});
    }
    store_word(r[0] + i, t.c0);
    store_word(r[1] + i, t.c1);
    store_word(r[2] + i, t.c2);
    store_word(r[3] + i, t.c3);
}

template <class L>
void d_residual(double *const *r, double const *a, std::int64_t lda, double const *xh,
                double const *xl, std::int64_t n, std::int64_t i0, std::int64_t i1) {
    constexpr std::int64_t width = static_cast<std::int64_t>(word_width<L>::value);
    std::int64_t i = i0;
    if (width > 1) {
        for (; i + width <= i1; i += width) {
            d_residual_rows<L>(r, a, lda, xh, xl, n, i);
        }
    }
    for (; i < i1; ++i) {
        d_residual_rows<double>(r, a, lda, xh, xl, n, i);
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_MIXED_LANES_HPP
