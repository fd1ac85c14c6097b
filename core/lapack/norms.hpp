// Matrix norms and condition estimates, written once for both number types
// (lapack_ops<K>, core/lapack/number.hpp), in bitetralin's IEEE-grade
// arithmetic.
//
// lange, the norm of an m x n matrix, by its code:
//   0  max |a_ij|: the largest magnitude in the pivot order (a NaN element
//      gives NaN), exact;
//   1  the one-norm, max over j of s_j, s_j = |a_0j| + |a_1j| + .. summed
//      from 0 in increasing i;
//   2  the infinity-norm, max over i of t_i, t_i = |a_i0| + |a_i1| + ..
//      summed from 0 in increasing j;
//   3  the Frobenius norm, without overflow or underflow of the squares: M
//      the max-norm (a zero, infinite or NaN M is the result), e =
//      floor(log2 M) clamped to -1021 .. 1023, the elements scaled by the
//      exact 2^-e, q = q + x*x from q = 0 in column-major order, the result
//      sqrt(q) * 2^e.
// The maxima keep the first largest; a NaN sum is above every number.
// Error bounds: the sums are within (m-1) eps of the exact ones (eps = 2^-104
// double-double, 2^-208 quad-double) relative, the Frobenius norm within
// (mn + 2) eps relative (scaled elements smaller than 2^-1022 lose bits:
// below 2^-1022 M each, negligible against M).  An empty matrix has norm 0.
//
// gecon and pocon estimate the reciprocal condition number
// rcond = 1 / (||A|| ||A^-1||) from the factors, ||A|| given, ||A^-1||
// estimated by Hager's method as Higham refined it (a lower bound on the
// one-norm of B = A^-1, or of B^T for the infinity-norm, with the solves
// through the factors):
//   x = (1/n, .., 1/n); y = B x; est = sum |y_i|; (n = 1: est = |y_0|)
//   s = sign(y) (+1 where the leading word is >= 0 or NaN, else -1);
//   z = B^T s;
//   for step = 2 .. 5 (at most four more solves pairs):
//     j = the first index of the largest |z_i|;
//     y = B e_j; old = est; est = sum |y_i|;
//     s' = sign(y); s' equal to s, or est <= old: stop;
//     s = s'; z = B^T s;
//     the largest |z_i| at index j again: stop;
//   x_i = (-1)^i (1 + i/(n-1)); y = B x; t = 2 sum |y_i| / (3n);
//   est = t where t > est.
// rcond = (1 / est) / ||A||; rcond = 0 when ||A|| is zero or infinite, est
// is zero, or a diagonal element of the factor is zero; 1 for n = 0; NaN for
// a NaN ||A||.  The estimate is a lower bound on ||A^-1|| (almost always
// within a factor 3 of it), so rcond is an upper bound on the reciprocal
// condition number, up to the rounding of the solves.
#ifndef BINOTETRA_CORE_LAPACK_NORMS_HPP
#define BINOTETRA_CORE_LAPACK_NORMS_HPP

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/lapack/number.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The larger in the pivot order, the first one at a tie.
template <std::size_t K>
typename lapack_number<K>::value lapack_max(typename lapack_number<K>::value a,
                                            typename lapack_number<K>::value b) {
    return lapack_ops<K>::abs_greater(b, a) ? b : a;
}

// The norms of codes 0, 1 and 3 (2 needs a work vector: lapack_norm_inf).
template <std::size_t K>
typename lapack_number<K>::value lapack_lange(std::int32_t code, std::int64_t m, std::int64_t n,
                                              lapack_matrix<K> const &a) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    V r = O::zero();
    if (m <= 0 || n <= 0) {
        return r;
    }
    if (code == 1) {
        for (std::int64_t j = 0; j < n; ++j) {
            V s = O::zero();
            for (std::int64_t i = 0; i < m; ++i) {
                s = O::add(s, O::abs(a.get(i, j)));
            }
            r = j == 0 ? O::abs(s) : lapack_max<K>(r, s);
        }
        return r;
    }
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < m; ++i) {
            r = lapack_max<K>(r, O::abs(a.get(i, j)));
        }
    }
    r = O::abs(r);
    if (code == 0) {
        return r;
    }
    double const lead = O::lead(r);
    if (lead == 0.0 || !std::isfinite(lead)) {
        return r;
    }
    int e = std::ilogb(lead);
    e = e < -1021 ? -1021 : (e > 1023 ? 1023 : e);
    V q = O::zero();
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < m; ++i) {
            V const x = O::scale2(O::abs(a.get(i, j)), -e);
            q = O::add(q, O::mul(x, x));
        }
    }
    return O::scale2(O::sqrt(q), e);
}

// The infinity-norm with t, a work vector of m numbers.
template <std::size_t K>
typename lapack_number<K>::value lapack_norm_inf(std::int64_t m, std::int64_t n,
                                                 lapack_matrix<K> const &a,
                                                 lapack_matrix<K> const &t) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    if (m <= 0 || n <= 0) {
        return O::zero();
    }
    for (std::int64_t i = 0; i < m; ++i) {
        t.set(i, 0, O::zero());
    }
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < m; ++i) {
            t.set(i, 0, O::add(t.get(i, 0), O::abs(a.get(i, j))));
        }
    }
    V r = O::abs(t.get(0, 0));
    for (std::int64_t i = 1; i < m; ++i) {
        r = lapack_max<K>(r, t.get(i, 0));
    }
    return O::abs(r);
}

// sum |v_i| from 0 in increasing i.
template <std::size_t K>
typename lapack_number<K>::value lapack_abs_sum(std::int64_t n, lapack_matrix<K> const &v) {
    using O = lapack_ops<K>;
    typename O::value s = O::zero();
    for (std::int64_t i = 0; i < n; ++i) {
        s = O::add(s, O::abs(v.get(i, 0)));
    }
    return s;
}

// The first index of the largest |v_i|.
template <std::size_t K>
std::int64_t lapack_abs_argmax(std::int64_t n, lapack_matrix<K> const &v) {
    std::int64_t j = 0;
    for (std::int64_t i = 1; i < n; ++i) {
        if (lapack_ops<K>::abs_greater(v.get(i, 0), v.get(j, 0))) {
            j = i;
        }
    }
    return j;
}

// The estimate est of ||B||_1 (see the header comment): solve(v, t) puts
// B v (t = 0) or B^T v (t = 1) in place of the vector v; x and s are work
// vectors of n numbers.
template <std::size_t K, class Solve>
typename lapack_number<K>::value lapack_inverse_norm1(std::int64_t n, lapack_matrix<K> const &x,
                                                      lapack_matrix<K> const &s, Solve solve) {
    using O = lapack_ops<K>;
    using V = typename O::value;
    V const nn = O::from(static_cast<double>(n));
    V const inv_n = O::div(O::one(), nn);
    for (std::int64_t i = 0; i < n; ++i) {
        x.set(i, 0, inv_n);
    }
    solve(x, 0);
    if (n == 1) {
        return O::abs(x.get(0, 0));
    }
    V est = lapack_abs_sum<K>(n, x);
    auto sign_of = [](V v) { return O::lead(O::normalise(v)) < 0.0 ? -1.0 : 1.0; };
    for (std::int64_t i = 0; i < n; ++i) {
        s.set(i, 0, O::from(sign_of(x.get(i, 0))));
    }
    for (std::int64_t i = 0; i < n; ++i) {
        x.set(i, 0, s.get(i, 0));
    }
    solve(x, 1);  // z = B^T s, held in x
    for (int step = 2; step <= 5; ++step) {
        std::int64_t const j = lapack_abs_argmax<K>(n, x);
        for (std::int64_t i = 0; i < n; ++i) {
            x.set(i, 0, i == j ? O::one() : O::zero());
        }
        solve(x, 0);
        V const old = est;
        est = lapack_abs_sum<K>(n, x);
        bool same = true;
        for (std::int64_t i = 0; i < n; ++i) {
            if (sign_of(x.get(i, 0)) != O::lead(s.get(i, 0))) {
                same = false;
            }
        }
        if (same || !O::abs_greater(est, old)) {
            break;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            s.set(i, 0, O::from(sign_of(x.get(i, 0))));
            x.set(i, 0, s.get(i, 0));
        }
        solve(x, 1);
        if (lapack_abs_argmax<K>(n, x) == j) {
            break;
        }
    }
    V const nm1 = O::from(static_cast<double>(n - 1));
    for (std::int64_t i = 0; i < n; ++i) {
        V const v = O::add(O::one(), O::div(O::from(static_cast<double>(i)), nm1));
        x.set(i, 0, i % 2 == 0 ? v : O::neg(v));
    }
    solve(x, 0);
    V const t = O::div(O::mul(O::from(2.0), lapack_abs_sum<K>(n, x)), O::mul(O::from(3.0), nn));
    return O::abs_greater(t, est) ? t : est;
}

// rcond = (1 / est) / anorm with the special cases of the header comment
// (for n > 0 and no zero diagonal element; est from lapack_inverse_norm1).
template <std::size_t K>
typename lapack_number<K>::value lapack_rcond(typename lapack_number<K>::value anorm,
                                              typename lapack_number<K>::value est) {
    using O = lapack_ops<K>;
    double const a = O::lead(O::normalise(anorm));
    double const e = O::lead(O::normalise(est));
    if (std::isnan(a) || std::isnan(e)) {
        return O::nan();
    }
    if (a == 0.0 || std::isinf(a) || e == 0.0 || std::isinf(e)) {
        return O::zero();
    }
    return O::div(O::div(O::one(), est), anorm);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_NORMS_HPP
