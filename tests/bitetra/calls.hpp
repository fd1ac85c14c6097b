// The exports of bitetra called uniformly on component arrays (K words a
// number), for the table-driven tests: a binary export r = f(a, b), a unary
// one r = f(a), and the scalar exports of binofun and tetrafun they are
// compared with.
#ifndef BINOTETRA_TESTS_BITETRA_CALLS_HPP
#define BINOTETRA_TESTS_BITETRA_CALLS_HPP

#include <array>
#include <cstdint>

#include "binofun.h"
#include "bitetra.h"
#include "tetrafun.h"

namespace bt_bitetra {

using dd_binary_fn = int32_t (*)(double *, double *, double const *, double const *, double const *,
                                 double const *, int32_t const *, int32_t const *);
using qd_binary_fn = int32_t (*)(double *, double *, double *, double *, double const *,
                                 double const *, double const *, double const *, double const *,
                                 double const *, double const *, double const *, int32_t const *,
                                 int32_t const *);
using dd_unary_fn = int32_t (*)(double *, double *, double const *, double const *, int32_t const *,
                                int32_t const *);
using qd_unary_fn = int32_t (*)(double *, double *, double *, double *, double const *,
                                double const *, double const *, double const *, int32_t const *,
                                int32_t const *);
using dd_scalar_fn = int32_t (*)(double *, double *, double const *, double const *);
using qd_scalar_fn = int32_t (*)(double *, double *, double *, double *, double const *,
                                 double const *, double const *, double const *);

// r = f(a, b) on the arrays r[0..K-1], a[0..K-1], b[0..K-1].
inline int32_t call(dd_binary_fn f, double *const *r, double const *const *a,
                    double const *const *b, int32_t const *m, int32_t const *n) {
    return f(r[0], r[1], a[0], a[1], b[0], b[1], m, n);
}
inline int32_t call(qd_binary_fn f, double *const *r, double const *const *a,
                    double const *const *b, int32_t const *m, int32_t const *n) {
    return f(r[0], r[1], r[2], r[3], a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], m, n);
}

// r = f(a).
inline int32_t call(dd_unary_fn f, double *const *r, double const *const *a, int32_t const *m,
                    int32_t const *n) {
    return f(r[0], r[1], a[0], a[1], m, n);
}
inline int32_t call(qd_unary_fn f, double *const *r, double const *const *a, int32_t const *m,
                    int32_t const *n) {
    return f(r[0], r[1], r[2], r[3], a[0], a[1], a[2], a[3], m, n);
}

// One number through a scalar export.
inline std::array<double, 2> scalar(dd_scalar_fn f, std::array<double, 2> const &x) {
    std::array<double, 2> r{};
    f(&r[0], &r[1], &x[0], &x[1]);
    return r;
}
inline std::array<double, 4> scalar(qd_scalar_fn f, std::array<double, 4> const &x) {
    std::array<double, 4> r{};
    f(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3]);
    return r;
}

// One number through a unary array export (count 1).
template <class F, std::size_t K>
std::array<double, K> one(F f, std::array<double, K> const &x) {
    std::array<double, K> r{};
    double *rp[K];
    double const *ap[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = &r[j];
        ap[j] = &x[j];
    }
    int32_t const n1 = 1;
    call(f, rp, ap, &n1, &n1);
    return r;
}

}  // namespace bt_bitetra

#endif  // BINOTETRA_TESTS_BITETRA_CALLS_HPP
