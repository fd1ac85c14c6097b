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
// columns, the rows of the panel's U block, then the trailing block) applies
// exactly these operations to every element in exactly this order: a block
// size changes the order in which elements are visited, never the
// operations on one element, so no bit depends on it.  Row exchanges move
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

#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The columns of one block step of getrf.
constexpr std::int64_t lapack_lu_block = 32;

// The trailing update a_ij = a_ij - a_ik * a_kj of rows i0 .. i1-1 and
// columns j0 .. j1-1 for k = k0 .. k1-1 in increasing k, each element's
// terms applied to it in that order.
template <std::size_t K>
void lapack_update_block(lapack_matrix<K> const &a, std::int64_t i0, std::int64_t i1,
                         std::int64_t j0, std::int64_t j1, std::int64_t k0, std::int64_t k1) {
    using O = lapack_ops<K>;
    for (std::int64_t j = j0; j < j1; ++j) {
        for (std::int64_t k = k0; k < k1; ++k) {
            typename O::value const u = a.get(k, j);
            for (std::int64_t i = i0; i < i1; ++i) {
                a.set(i, j, O::sub(a.get(i, j), O::mul(a.get(i, k), u)));
            }
        }
    }
}

// The LU factorisation in place; ipiv receives the 1-based pivot rows.
// Returns info: 0, or the first k + 1 with a zero pivot.
template <std::size_t K>
std::int32_t lapack_getrf(std::int64_t m, std::int64_t n, lapack_matrix<K> const &a,
                          std::int32_t *ipiv) {
    using O = lapack_ops<K>;
    std::int32_t info = 0;
    std::int64_t const r = std::min(m, n);
    for (std::int64_t k0 = 0; k0 < r; k0 += lapack_lu_block) {
        std::int64_t const k1 = std::min(r, k0 + lapack_lu_block);
        // The panel: columns k0 .. k1-1, its steps in order, the updates of
        // the panel's own columns done at once.
        for (std::int64_t k = k0; k < k1; ++k) {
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
            a.swap_rows(k, p, 0, n);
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
            lapack_update_block<K>(a, k + 1, m, k + 1, k1, k, k + 1);
        }
        // The panel's rows of U right of it: a_ij for rows k0 .. k1-1, each
        // updated by the multipliers of the panel rows above it, in order.
        for (std::int64_t j = k1; j < n; ++j) {
            for (std::int64_t k = k0; k < k1; ++k) {
                typename O::value const u = a.get(k, j);
                for (std::int64_t i = k + 1; i < k1; ++i) {
                    a.set(i, j, O::sub(a.get(i, j), O::mul(a.get(i, k), u)));
                }
            }
        }
        // The trailing block: the panel's steps k0 .. k1-1 in order.
        lapack_update_block<K>(a, k1, m, k1, n, k0, k1);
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
                  std::int32_t const *ipiv, lapack_matrix<K> const &b) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    for (std::int64_t c = 0; c < nrhs; ++c) {
        if (trans == 0) {
            for (std::int64_t k = 0; ipiv != nullptr && k < n; ++k) {
                b.swap_rows(k, ipiv[k] - 1, c, c + 1);
            }
            for (std::int64_t k = 0; k < n; ++k) {
                V const x = b.get(k, c);
                for (std::int64_t i = k + 1; i < n; ++i) {
                    b.set(i, c, O::sub(b.get(i, c), O::mul(a.get(i, k), x)));
                }
            }
            for (std::int64_t k = n - 1; k >= 0; --k) {
                V const x = O::div(b.get(k, c), a.get(k, k));
                b.set(k, c, x);
                for (std::int64_t i = 0; i < k; ++i) {
                    b.set(i, c, O::sub(b.get(i, c), O::mul(a.get(i, k), x)));
                }
            }
        } else {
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
    }
}

// One right-hand side b solved with L U alone (no exchanges).
template <std::size_t K>
void lapack_getrs_nopivot(std::int32_t trans, std::int64_t n, lapack_matrix<K> const &a,
                          lapack_matrix<K> const &b) {
    lapack_getrs<K>(trans, n, 1, a, nullptr, b);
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
                  lapack_matrix<K> const &w) {
    using O = lapack_ops<K>;
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            w.set(i, j, i == j ? O::one() : O::zero());
        }
    }
    lapack_getrs<K>(0, n, n, a, ipiv, w);
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            a.set(i, j, w.get(i, j));
        }
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_LU_HPP
