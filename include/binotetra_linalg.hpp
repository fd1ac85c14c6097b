/*
 * binotetra_linalg.hpp: bitetralin's products, solves and factorisations on
 * the component arrays of binotetra.hpp (bt::dd_array, bt::qd_array), as
 * column-major matrices: element (i, j) of an m x n matrix at i + j*m.
 * Each function is one export call (or the sequence it names), so its bits
 * are the export's; sizes are checked here (a size that does not match, or
 * beyond the 32-bit sizes of the exports, gives an empty array and info
 * -1), and info receives the export's info otherwise.
 *
 *   matmul(a, b, m, k, n)   C = A B (A m x k, B k x n): ddgemm / qdgemm with
 *                           alpha 1, beta 0
 *   solve(a, b, n)          X with A X = B (A n x n, B n x nrhs, nrhs =
 *                           b.size() / n): gesv; empty for a zero pivot
 *   inv(a, n)               getrf then getri; empty for a zero pivot
 *   cholesky(a, n)          L with A = L L^T: potrf on the lower triangle,
 *                           zeros above the diagonal; empty when A is not
 *                           positive definite
 *   (n = 0 gives an empty array and info 0)
 *   set_threads(n), get_threads()   bitetralin's thread count (0: the
 *                           default, the CPUs the process may run on)
 */
#ifndef BINOTETRA_LINALG_HPP
#define BINOTETRA_LINALG_HPP

#include <cstddef>
#include <cstdint>
#include <vector>

#include "binotetra.hpp"
#include "bitetralin.h"

namespace bt::linalg {

namespace detail {

inline constexpr std::size_t max32 = 0x7FFFFFFF;

inline bool fits(std::size_t v) {
    return v <= max32;
}

inline std::int32_t i32(std::size_t v) {
    return static_cast<std::int32_t>(v);
}

inline std::int32_t ld(std::size_t v) {
    return v == 0 ? 1 : i32(v);
}

inline void put(std::int32_t *info, std::int32_t v) {
    if (info != nullptr) {
        *info = v;
    }
}

/* Zero the words above the diagonal of an n x n column-major matrix. */
inline void lower_only(std::vector<double> &w, std::size_t n) {
    for (std::size_t j = 1; j < n; ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            w[i + j * n] = 0.0;
        }
    }
}

/* Whether a square routine of order n on a matrix of `size` numbers (and
 * right-hand sides of `rhs` numbers, a multiple of n) goes on: n = 0 gives
 * info 0 and nothing to do, a size that does not match or exceeds the
 * int32_t cells info -1. */
inline bool square_call(std::size_t n, std::size_t size, std::int32_t *info, std::size_t rhs = 0) {
    if (n == 0) {
        put(info, 0);
        return false;
    }
    if (!fits(n) || size != n * n || rhs % n != 0 || !fits(rhs / n)) {
        put(info, -1);
        return false;
    }
    return true;
}

}  // namespace detail

inline dd_array matmul(dd_array const &a, dd_array const &b, std::size_t m, std::size_t k,
                       std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::fits(m) || !detail::fits(k) || !detail::fits(n) || a.size() != m * k ||
        b.size() != k * n) {
        detail::put(info, -1);
        return {};
    }
    dd_array c(m * n);
    std::int32_t const no = 0, mm = detail::i32(m), kk = detail::i32(k), nn = detail::i32(n);
    std::int32_t const lda = detail::ld(m), ldb = detail::ld(k), ldc = detail::ld(m);
    double const one[2] = {1.0, 0.0}, zero[2] = {0.0, 0.0};
    std::int32_t r = 0;
    ::ddgemm(&no, &no, &mm, &nn, &kk, one, a.hi.data(), a.lo.data(), &lda, b.hi.data(), b.lo.data(),
             &ldb, zero, c.hi.data(), c.lo.data(), &ldc, &r);
    detail::put(info, r);
    return c;
}

inline qd_array matmul(qd_array const &a, qd_array const &b, std::size_t m, std::size_t k,
                       std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::fits(m) || !detail::fits(k) || !detail::fits(n) || a.size() != m * k ||
        b.size() != k * n) {
        detail::put(info, -1);
        return {};
    }
    qd_array c(m * n);
    std::int32_t const no = 0, mm = detail::i32(m), kk = detail::i32(k), nn = detail::i32(n);
    std::int32_t const lda = detail::ld(m), ldb = detail::ld(k), ldc = detail::ld(m);
    double const one[4] = {1.0, 0.0, 0.0, 0.0}, zero[4] = {0.0, 0.0, 0.0, 0.0};
    std::int32_t r = 0;
    ::qdgemm(&no, &no, &mm, &nn, &kk, one, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &lda,
             b.c0.data(), b.c1.data(), b.c2.data(), b.c3.data(), &ldb, zero, c.c0.data(),
             c.c1.data(), c.c2.data(), c.c3.data(), &ldc, &r);
    detail::put(info, r);
    return c;
}

inline dd_array solve(dd_array a, dd_array b, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info, b.size())) {
        return {};
    }
    std::int32_t const nn = detail::i32(n), nrhs = detail::i32(b.size() / n), lda = nn;
    std::vector<std::int32_t> ipiv(n);
    std::int32_t r = 0;
    ::ddgesv(&nn, &nrhs, a.hi.data(), a.lo.data(), &lda, ipiv.data(), b.hi.data(), b.lo.data(),
             &lda, &r);
    detail::put(info, r);
    return r == 0 ? b : dd_array{};
}

inline qd_array solve(qd_array a, qd_array b, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info, b.size())) {
        return {};
    }
    std::int32_t const nn = detail::i32(n), nrhs = detail::i32(b.size() / n), lda = nn;
    std::vector<std::int32_t> ipiv(n);
    std::int32_t r = 0;
    ::qdgesv(&nn, &nrhs, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &lda, ipiv.data(),
             b.c0.data(), b.c1.data(), b.c2.data(), b.c3.data(), &lda, &r);
    detail::put(info, r);
    return r == 0 ? b : qd_array{};
}

inline dd_array inv(dd_array a, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info)) {
        return {};
    }
    std::int32_t const nn = detail::i32(n);
    std::vector<std::int32_t> ipiv(n);
    std::int32_t r = 0;
    ::ddgetrf(&nn, &nn, a.hi.data(), a.lo.data(), &nn, ipiv.data(), &r);
    if (r == 0) {
        ::ddgetri(&nn, a.hi.data(), a.lo.data(), &nn, ipiv.data(), &r);
    }
    detail::put(info, r);
    return r == 0 ? a : dd_array{};
}

inline qd_array inv(qd_array a, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info)) {
        return {};
    }
    std::int32_t const nn = detail::i32(n);
    std::vector<std::int32_t> ipiv(n);
    std::int32_t r = 0;
    ::qdgetrf(&nn, &nn, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &nn, ipiv.data(), &r);
    if (r == 0) {
        ::qdgetri(&nn, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &nn, ipiv.data(), &r);
    }
    detail::put(info, r);
    return r == 0 ? a : qd_array{};
}

inline dd_array cholesky(dd_array a, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info)) {
        return {};
    }
    std::int32_t const lower = 0, nn = detail::i32(n);
    std::int32_t r = 0;
    ::ddpotrf(&lower, &nn, a.hi.data(), a.lo.data(), &nn, &r);
    detail::put(info, r);
    if (r != 0) {
        return {};
    }
    detail::lower_only(a.hi, n);
    detail::lower_only(a.lo, n);
    return a;
}

inline qd_array cholesky(qd_array a, std::size_t n, std::int32_t *info = nullptr) {
    if (!detail::square_call(n, a.size(), info)) {
        return {};
    }
    std::int32_t const lower = 0, nn = detail::i32(n);
    std::int32_t r = 0;
    ::qdpotrf(&lower, &nn, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &nn, &r);
    detail::put(info, r);
    if (r != 0) {
        return {};
    }
    for (std::vector<double> *w : {&a.c0, &a.c1, &a.c2, &a.c3}) {
        detail::lower_only(*w, n);
    }
    return a;
}

/* bitetralin's thread count for the process: n >= 1, or 0 for the default.
 * False (nothing changed) for n < 0. */
inline bool set_threads(std::int32_t n) {
    std::int32_t info = 0;
    ::bitetralin_set_threads(&n, &info);
    return info == 0;
}

inline std::int32_t get_threads() {
    std::int32_t n = 0, info = 0;
    ::bitetralin_get_threads(&n, &info);
    return n;
}

}  // namespace bt::linalg

#endif /* BINOTETRA_LINALG_HPP */
