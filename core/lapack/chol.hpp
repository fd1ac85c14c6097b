// Cholesky factorisation and the solves through it, written once for both
// number types (lapack_ops<K>, core/lapack/number.hpp), in bitetralin's
// IEEE-grade arithmetic.
//
// The sequence of potrf, which fixes every bit of the factor (only the
// triangle uplo names is read or written):
//   uplo = 0 (A = L L^T), for j = 0 .. n-1:
//     d = a_jj; d = d - l_jk * l_jk for k = 0 .. j-1;
//     d not > 0 (zero, negative or NaN): a_jj = d, info = j + 1, stop;
//     (the sums of each column formed by the update of core/lapack/update.hpp,
//     the same operations in the same order)
//     l_jj = sqrt(d);
//     for i = j+1 .. n-1: t = a_ij; t = t - l_ik * l_jk for k = 0 .. j-1;
//       l_ij = t / l_jj;
//   uplo = 1 (A = U^T U), for j = 0 .. n-1:
//     for i = 0 .. j-1: t = a_ij; t = t - u_ki * u_kj for k = 0 .. i-1;
//       u_ij = t / u_ii;
//     d = a_jj; d = d - u_kj * u_kj for k = 0 .. j-1; as above, u_jj.
// Each element's terms in increasing k; the first factor of each product is
// the one written first.  On failure the columns before j hold the factor,
// a_jj the value that was not positive, and the rest of the triangle is as
// it was.
//
// Error bound (the standard analysis, eps = 2^-104 for double-double, 2^-208
// for quad-double): L L^T = A + E with |E| <= gamma_(n+1) |L| |L^T|,
// gamma_k = k eps / (1 - k eps).
#ifndef BINOTETRA_CORE_LAPACK_CHOL_HPP
#define BINOTETRA_CORE_LAPACK_CHOL_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/lapack/exec.hpp"
#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <std::size_t K>
bool lapack_positive(typename lapack_number<K>::value d) {
    return lapack_number<K>::lead(lapack_number<K>::normalise(d)) > 0.0;
}

// The columns the lower factorisation takes together.
constexpr std::int64_t lapack_chol_block = 4;

// The lower factorisation by blocks of lapack_chol_block columns, the same
// operations on every element in the same order as lapack_potrf: the block's
// columns first receive the steps k before the block together (their chains
// side by side), then each column its steps inside the block, its root and
// its quotients.  save holds K * lapack_chol_block * n words: the block's
// columns as they were, put back where a column of the block fails, so
// that the columns after the failing one are as they were (written through
// the matrix kept, which is why save is not const).
template <std::size_t K>
std::int32_t lapack_potrf_lower_blocked(std::int64_t n, lapack_matrix<K> const &a,
                                        lapack_exec<K> const &x,
                                        double *save) {  // NOLINT(readability-non-const-parameter)
    using O = lapack_ops<K>;
    using V = typename O::value;
    lapack_matrix<K> kept{};
    for (std::size_t w = 0; w < K; ++w) {
        kept.c[w] = save + static_cast<std::int64_t>(w) * lapack_chol_block * n;
    }
    kept.ld = std::max<std::int64_t>(n, 1);
    for (std::int64_t j0 = 0; j0 < n; j0 += lapack_chol_block) {
        std::int64_t const j1 = std::min(n, j0 + lapack_chol_block);
        for (std::int64_t j = j0; j < j1; ++j) {
            for (std::int64_t i = j; i < n; ++i) {
                kept.set(i, j - j0, a.get(i, j));
            }
        }
        // The steps before the block: the rows below it for all its columns
        // at once, the block's own triangle column by column.
        x.update(a, a, a, a.ld, 1, j1, n, j0, j1, 0, j0);
        for (std::int64_t j = j0; j < j1; ++j) {
            x.update(a, a, a, a.ld, 1, j, j1, j, j + 1, 0, j0);
        }
        for (std::int64_t j = j0; j < j1; ++j) {
            x.update(a, a, a, a.ld, 1, j, j + 1, j, j + 1, j0, j);
            V const d = a.get(j, j);
            if (!lapack_positive<K>(d)) {
                for (std::int64_t c = j; c < j1; ++c) {
                    for (std::int64_t i = c == j ? j + 1 : c; i < n; ++i) {
                        a.set(i, c, kept.get(i, c - j0));
                    }
                }
                return static_cast<std::int32_t>(j + 1);
            }
            V const r = O::sqrt(d);
            a.set(j, j, r);
            x.update(a, a, a, a.ld, 1, j + 1, n, j, j + 1, j0, j);
            for (std::int64_t i = j + 1; i < n; ++i) {
                a.set(i, j, O::div(a.get(i, j), r));
            }
        }
    }
    return 0;
}

template <std::size_t K>
std::int32_t lapack_potrf(std::int32_t uplo, std::int64_t n, lapack_matrix<K> const &a,
                          lapack_exec<K> const &x = {}) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    for (std::int64_t j = 0; j < n; ++j) {
        if (uplo == 0) {
            // The second factor l_jk is a(j, k): element k*ld + j.
            x.update(a, a, a, a.ld, 1, j, j + 1, j, j + 1, 0, j);
            V const d = a.get(j, j);
            if (!lapack_positive<K>(d)) {
                return static_cast<std::int32_t>(j + 1);
            }
            V const r = O::sqrt(d);
            a.set(j, j, r);
            x.update(a, a, a, a.ld, 1, j + 1, n, j, j + 1, 0, j);
            for (std::int64_t i = j + 1; i < n; ++i) {
                a.set(i, j, O::div(a.get(i, j), r));
            }
        } else {
            for (std::int64_t i = 0; i < j; ++i) {
                V t = a.get(i, j);
                for (std::int64_t k = 0; k < i; ++k) {
                    t = O::sub(t, O::mul(a.get(k, i), a.get(k, j)));
                }
                a.set(i, j, O::div(t, a.get(i, i)));
            }
            V d = a.get(j, j);
            for (std::int64_t k = 0; k < j; ++k) {
                V const u = a.get(k, j);
                d = O::sub(d, O::mul(u, u));
            }
            if (!lapack_positive<K>(d)) {
                a.set(j, j, d);
                return static_cast<std::int32_t>(j + 1);
            }
            a.set(j, j, O::sqrt(d));
        }
    }
    return 0;
}

// The solves through the factor of potrf, each column c of B on its own:
//   uplo = 0: L y = b: for k = 0 .. n-1: b_k = b_k / l_kk, then
//               b_i = b_i - l_ik * b_k for i > k;
//             L^T x = y: for i = n-1 .. 0: t = b_i; t = t - l_ki * b_k for
//               k = i+1 .. n-1; b_i = t / l_ii;
//   uplo = 1: U^T y = b: for i = 0 .. n-1: t = b_i; t = t - u_ki * b_k for
//               k = 0 .. i-1; b_i = t / u_ii;
//             U x = y: for k = n-1 .. 0: b_k = b_k / u_kk, then
//               b_i = b_i - u_ik * b_k for i < k.
// Error bound: each column solves (A + dA) x = b exactly with
// |dA| <= gamma_(3n+1) |L| |L^T|.
template <std::size_t K>
void lapack_potrs(std::int32_t uplo, std::int64_t n, std::int64_t nrhs, lapack_matrix<K> const &a,
                  lapack_matrix<K> const &b, lapack_exec<K> const &x = {}) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    // The substitutions by columns of B (b_k divided, then the update of the
    // rows after or before it) and, for the transposed factor, the sums of
    // each column on its own.
    auto const divide_row = [&](std::int64_t k) {
        V const d = a.get(k, k);
        for (std::int64_t c = 0; c < nrhs; ++c) {
            b.set(k, c, O::div(b.get(k, c), d));
        }
    };
    auto const transposed = [&](bool forward) {
        x.columns(nrhs, nrhs * n * n / 2, [&](std::int64_t c0, std::int64_t c1) {
            for (std::int64_t c = c0; c < c1; ++c) {
                for (std::int64_t s = 0; s < n; ++s) {
                    std::int64_t const i = forward ? s : n - 1 - s;
                    V t = b.get(i, c);
                    std::int64_t const k0 = forward ? 0 : i + 1, k1 = forward ? i : n;
                    for (std::int64_t k = k0; k < k1; ++k) {
                        t = O::sub(t, O::mul(a.get(k, i), b.get(k, c)));
                    }
                    b.set(i, c, O::div(t, a.get(i, i)));
                }
            }
        });
    };
    if (uplo == 0) {
        for (std::int64_t k = 0; k < n; ++k) {
            divide_row(k);
            x.update(b, a, b, 1, b.ld, k + 1, n, 0, nrhs, k, k + 1);
        }
        transposed(false);
    } else {
        transposed(true);
        for (std::int64_t k = n - 1; k >= 0; --k) {
            divide_row(k);
            x.update(b, a, b, 1, b.ld, 0, k, 0, nrhs, k, k + 1);
        }
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_CHOL_HPP
