// LU factorisation with partial pivoting and the solves through it, written
// once for both number types (lapack_ops<K>, core/lapack/number.hpp), in
// bitetralin's IEEE-grade arithmetic.
//
// The sequence of getrf (m x n matrix A, min(m, n) = r steps), which fixes
// every bit of the factors:
//   for k = 0 .. r-1:
//     p = the first row i in k .. m-1 whose a_ik is largest in the pivot
//         order (lapack_ops::abs_greater: exact magnitudes, a NaN above
//         every number), ipiv[k] = p + 1, rows k and p exchanged in every
//         column;
//     a_kk zero: info = k + 1 if no earlier step set it, the column below
//         left as it is (all zeros: the pivot is its largest magnitude);
//     otherwise a_ik = a_ik / a_kk for i > k;
//     a_ij = a_ij - a_ik * a_kj for i > k, j > k (a_ik the first operand).
// So element (i, j) receives its updates for k = 0, 1, .. min(i, j) - 1 in
// that order, each one IEEE-grade product and one difference, and then
// (below the diagonal) one quotient.  The blocked form below (panels of
// columns, each column of a panel updated by the panel's earlier steps just
// before its pivot is chosen, then the rows of the panel's U block, then
// the trailing block, each update in lanes and shared among the threads)
// applies exactly these operations to every element in exactly this order:
// the block size, the lanes and the threads change the order in which
// elements are visited, never the operations on one element, so no bit
// depends on them.  Row exchanges move
// whole rows and every update reads only its own row's multiplier, so
// deferring an update past an exchange changes nothing.
//
// Error bound (the standard analysis of Gaussian elimination, with the
// unit roundoff of the arithmetic: eps = 2^-104 for double-double, from the
// product and difference bounds of core/ieee/dd_arith.hpp, 2^-208 for
// quad-double): the computed factors satisfy P A + E = L U with
// |E| <= gamma_r |L| |U|, gamma_r = r eps / (1 - r eps), elementwise.
//
// A NaN in A spreads through the quotients and updates it reaches; every
// loop runs a count fixed by m and n, so nothing waits on a value.
#ifndef BINOTETRA_CORE_LAPACK_LU_HPP
#define BINOTETRA_CORE_LAPACK_LU_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/lapack/exec.hpp"
#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The columns of one block step of getrf.
constexpr std::int64_t lapack_lu_block = 32;

// The LU factorisation in place; ipiv receives the 1-based pivot rows.
// Returns info: 0, or the first k + 1 with a zero pivot.
template <std::size_t K>
std::int32_t lapack_getrf(std::int64_t m, std::int64_t n, lapack_matrix<K> const &a,
                          std::int32_t *ipiv, lapack_exec<K> const &x = {}) {
    using O = lapack_ops<K>;
    std::int32_t info = 0;
    std::int64_t const r = std::min(m, n);
    for (std::int64_t k0 = 0; k0 < r; k0 += lapack_lu_block) {
        std::int64_t const k1 = std::min(r, k0 + lapack_lu_block);
        // The panel, columns k0 .. k1-1 in order: column k receives the
        // panel's earlier steps k0 .. k-1 (its rows above k each only the
        // steps above it), then its pivot, exchange and quotients.
        for (std::int64_t k = k0; k < k1; ++k) {
            for (std::int64_t s = k0; s < k; ++s) {
                x.update_block(a, a, a, 1, a.ld, s + 1, k, k, k + 1, s, s + 1);
            }
            x.update_block(a, a, a, 1, a.ld, k, m, k, k + 1, k0, k);
            std::int64_t p = k;
            typename O::value best = a.get(k, k);
            for (std::int64_t i = k + 1; i < m; ++i) {
                typename O::value const v = a.get(i, k);
                if (O::abs_greater(v, best)) {
                    best = v;
                    p = i;
                }
            }
            ipiv[k] = static_cast<std::int32_t>(p + 1);
            a.swap_rows(k, p, k0, k1);
            typename O::value const d = a.get(k, k);
            if (O::is_zero(d)) {
                if (info == 0) {
                    info = static_cast<std::int32_t>(k + 1);
                }
            } else {
                for (std::int64_t i = k + 1; i < m; ++i) {
                    a.set(i, k, O::div(a.get(i, k), d));
                }
            }
        }
        // The panel's exchanges in the other columns, column by column.
        auto const exchange = [&](std::int64_t j) {
            for (std::int64_t k = k0; k < k1; ++k) {
                a.swap_rows(k, ipiv[k] - 1, j, j + 1);
            }
        };
        for (std::int64_t j = 0; j < k0; ++j) {
            exchange(j);
        }
        for (std::int64_t j = k1; j < n; ++j) {
            exchange(j);
        }
        // The panel's rows of U right of it: a_ij for rows k0 .. k1-1, each
        // updated by the multipliers of the panel rows above it, in order;
        // the columns independent.
        std::int64_t const w = k1 - k0;
        x.columns(n - k1, (n - k1) * w * w / 2, [&](std::int64_t c0, std::int64_t c1) {
            for (std::int64_t s = k0; s < k1; ++s) {
                x.update_block(a, a, a, 1, a.ld, s + 1, k1, k1 + c0, k1 + c1, s, s + 1);
            }
        });
        // The trailing block: the panel's steps k0 .. k1-1 in order.
        x.update(a, a, a, 1, a.ld, k1, m, k1, n, k0, k1);
    }
    return info;
}

// The solves through the factors of getrf (order n), each column c of the
// n x nrhs block B on its own, in this sequence:
//   trans = 0 (A X = B): b exchanged by ipiv[0], ipiv[1], .. in order;
//     L y = b: for k = 0 .. n-1: b_i = b_i - l_ik * b_k for i > k;
//     U x = y: for k = n-1 .. 0: b_k = b_k / u_kk, then
//              b_i = b_i - u_ik * b_k for i < k;
//   trans = 1 (A^T X = B):
//     U^T y = b: for i = 0 .. n-1: t = b_i; t = t - u_ki * b_k for
//              k = 0 .. i-1; b_i = t / u_ii;
//     L^T x = y: for i = n-1 .. 0: t = b_i; t = t - l_ki * b_k for
//              k = i+1 .. n-1; b_i = t;
//     then b exchanged by ipiv[n-1], .. ipiv[0] in that order.
// Each element's terms come in the order written; the matrix element is the
// first operand of every product.  Error bound: each computed column is the
// exact solution of (A + dA) x = b with |dA| <= gamma_3n |P^T| |L| |U|
// (with gamma_k as in getrf).  A null ipiv leaves out the exchanges (the
// solves with L U alone, which the condition estimates use).
template <std::size_t K>
void lapack_getrs(std::int32_t trans, std::int64_t n, std::int64_t nrhs, lapack_matrix<K> const &a,
                  std::int32_t const *ipiv, lapack_matrix<K> const &b,
                  lapack_exec<K> const &x = {}) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    if (trans == 0) {
        for (std::int64_t k = 0; ipiv != nullptr && k < n; ++k) {
            b.swap_rows(k, ipiv[k] - 1, 0, nrhs);
        }
        for (std::int64_t k = 0; k < n; ++k) {
            x.update(b, a, b, 1, b.ld, k + 1, n, 0, nrhs, k, k + 1);
        }
        for (std::int64_t k = n - 1; k >= 0; --k) {
            V const d = a.get(k, k);
            for (std::int64_t c = 0; c < nrhs; ++c) {
                b.set(k, c, O::div(b.get(k, c), d));
            }
            x.update(b, a, b, 1, b.ld, 0, k, 0, nrhs, k, k + 1);
        }
        return;
    }
    x.columns(nrhs, nrhs * n * n, [&](std::int64_t c0, std::int64_t c1) {
        for (std::int64_t c = c0; c < c1; ++c) {
            for (std::int64_t i = 0; i < n; ++i) {
                V t = b.get(i, c);
                for (std::int64_t k = 0; k < i; ++k) {
                    t = O::sub(t, O::mul(a.get(k, i), b.get(k, c)));
                }
                b.set(i, c, O::div(t, a.get(i, i)));
            }
            for (std::int64_t i = n - 1; i >= 0; --i) {
                V t = b.get(i, c);
                for (std::int64_t k = i + 1; k < n; ++k) {
                    t = O::sub(t, O::mul(a.get(k, i), b.get(k, c)));
                }
                b.set(i, c, t);
            }
            for (std::int64_t k = n - 1; ipiv != nullptr && k >= 0; --k) {
                b.swap_rows(k, ipiv[k] - 1, c, c + 1);
            }
        }
    });
}

// The first i + 1 with u_ii zero, or 0.
template <std::size_t K>
std::int32_t lapack_first_zero_diagonal(std::int64_t n, lapack_matrix<K> const &a) {
    for (std::int64_t i = 0; i < n; ++i) {
        if (lapack_ops<K>::is_zero(a.get(i, i))) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return 0;
}

// The inverse from the factors of getrf: the columns of the identity solved
// by getrs (trans = 0) into the work matrix w (n x n, leading dimension n),
// then copied over A.  The caller has checked that no u_ii is zero.
template <std::size_t K>
void lapack_getri(std::int64_t n, lapack_matrix<K> const &a, std::int32_t const *ipiv,
                  lapack_matrix<K> const &w, lapack_exec<K> const &x = {}) {
    using O = lapack_ops<K>;
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            w.set(i, j, i == j ? O::one() : O::zero());
        }
    }
    lapack_getrs<K>(0, n, n, a, ipiv, w, x);
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            a.set(i, j, w.get(i, j));
        }
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_LU_HPP
