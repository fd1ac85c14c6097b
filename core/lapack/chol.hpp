// Cholesky factorisation and the solves through it, written once for both
// number types (lapack_ops<K>, core/lapack/number.hpp), in bitetralin's
// IEEE-grade arithmetic.
//
// The sequence of potrf, which fixes every bit of the factor (only the
// triangle uplo names is read or written):
//   uplo = 0 (A = L L^T), for j = 0 .. n-1:
//     d = a_jj; d = d - l_jk * l_jk for k = 0 .. j-1;
//     d not > 0 (zero, negative or NaN): a_jj = d, info = j + 1, stop;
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

#include <cstddef>
#include <cstdint>

#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <std::size_t K>
bool lapack_positive(typename lapack_number<K>::value d) {
    return lapack_number<K>::lead(lapack_number<K>::normalise(d)) > 0.0;
}

template <std::size_t K>
std::int32_t lapack_potrf(std::int32_t uplo, std::int64_t n, lapack_matrix<K> const &a) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    for (std::int64_t j = 0; j < n; ++j) {
        if (uplo == 0) {
            V d = a.get(j, j);
            for (std::int64_t k = 0; k < j; ++k) {
                V const l = a.get(j, k);
                d = O::sub(d, O::mul(l, l));
            }
            if (!lapack_positive<K>(d)) {
                a.set(j, j, d);
                return static_cast<std::int32_t>(j + 1);
            }
            V const r = O::sqrt(d);
            a.set(j, j, r);
            for (std::int64_t i = j + 1; i < n; ++i) {
                V t = a.get(i, j);
                for (std::int64_t k = 0; k < j; ++k) {
                    t = O::sub(t, O::mul(a.get(i, k), a.get(j, k)));
                }
                a.set(i, j, O::div(t, r));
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
                  lapack_matrix<K> const &b) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    for (std::int64_t c = 0; c < nrhs; ++c) {
        if (uplo == 0) {
            for (std::int64_t k = 0; k < n; ++k) {
                V const x = O::div(b.get(k, c), a.get(k, k));
                b.set(k, c, x);
                for (std::int64_t i = k + 1; i < n; ++i) {
                    b.set(i, c, O::sub(b.get(i, c), O::mul(a.get(i, k), x)));
                }
            }
            for (std::int64_t i = n - 1; i >= 0; --i) {
                V t = b.get(i, c);
                for (std::int64_t k = i + 1; k < n; ++k) {
                    t = O::sub(t, O::mul(a.get(k, i), b.get(k, c)));
                }
                b.set(i, c, O::div(t, a.get(i, i)));
            }
        } else {
            for (std::int64_t i = 0; i < n; ++i) {
                V t = b.get(i, c);
                for (std::int64_t k = 0; k < i; ++k) {
                    t = O::sub(t, O::mul(a.get(k, i), b.get(k, c)));
                }
                b.set(i, c, O::div(t, a.get(i, i)));
            }
            for (std::int64_t k = n - 1; k >= 0; --k) {
                V const x = O::div(b.get(k, c), a.get(k, k));
                b.set(k, c, x);
                for (std::int64_t i = 0; i < k; ++i) {
                    b.set(i, c, O::sub(b.get(i, c), O::mul(a.get(i, k), x)));
                }
            }
        }
    }
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_CHOL_HPP
