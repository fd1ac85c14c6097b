// The vector routines of bitetralin, written once over the number type T
// (dd_value, qd_value) in the IEEE-grade arithmetic (ieee_number<T>,
// core/blas/ieee_number.hpp): bitetralin/blas1.cpp's extern "C" functions
// hand their component arrays and cells to these.
//
// Every routine reads its size cell once, checks its arguments before it
// reads or writes anything else, and gives an illegal argument as
// *info = -(its position in the C declaration), writing nothing else.  A
// reduction accumulates in a local and writes its K result words once,
// after its last read, so that the result may lie over an input.
#ifndef BINOTETRA_CORE_BLAS_BLAS1_HPP
#define BINOTETRA_CORE_BLAS_BLAS1_HPP

#include <cstdint>
#include <cstring>

#include "core/blas/ieee_number.hpp"
#include "core/frame.hpp"

namespace binotetra {

// The sum s = 0; s = add(s, x_i) for i = 0 .. n-1, in that order: one chain
// of IEEE-grade additions, which fixes every bit.  Error: each addition
// errs by at most 2^-104 (dd) or 2^-208 (qd) relative to its own sum, so
// |s - sum x_i| <= (n-1) u sum |x_i| (1 + O(nu)) with u that unit, the
// classic bound of recursive summation.
template <class T>
T blas_sum(const_component_arrays<T> x, std::int64_t n) {
    using N = ieee_number<T>;
    T s = N::zero();
    for (std::int64_t i = 0; i < n; ++i) {
        s = N::add(s, N::load(x.c, i));
    }
    return s;
}

// The inner product s = 0; s = add(s, mul(x_i, y_i)) for i = 0 .. n-1, in
// that order (x_i the first factor of the product, which is not bitwise
// symmetric).  Error: |s - sum x_i y_i| <= (n u + u_m) sum |x_i y_i|
// (1 + O(nu)), u the unit of the additions (2^-104, 2^-208) and u_m that of
// the products (2^-103 for dd, 2^-208 for qd).
template <class T>
T blas_dot(const_component_arrays<T> x, const_component_arrays<T> y, std::int64_t n) {
    using N = ieee_number<T>;
    T s = N::zero();
    for (std::int64_t i = 0; i < n; ++i) {
        s = N::add(s, N::mul(N::load(x.c, i), N::load(y.c, i)));
    }
    return s;
}

// The sum of magnitudes s = 0; s = add(s, |x_i|) in order, |x_i| the
// exact absolute value of x_i's normalised words.  Error: (n - 1) u sum
// |x_i| (1 + O(nu)).
template <class T>
T blas_asum(const_component_arrays<T> x, std::int64_t n) {
    using N = ieee_number<T>;
    T s = N::zero();
    for (std::int64_t i = 0; i < n; ++i) {
        s = N::add(s, N::abs(N::load(x.c, i)));
    }
    return s;
}

// a < b for normalised numbers (leading words first; NaN compares false).
template <class T>
bool blas_less(T a, T b) {
    double wa[word_count<T>], wb[word_count<T>];
    std::memcpy(wa, &a, sizeof a);
    std::memcpy(wb, &b, sizeof b);
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        if (wa[j] != wb[j]) {
            return wa[j] < wb[j];
        }
    }
    return false;
}

// The Euclidean norm without overflow or underflow of the squares, in
// LAPACK's scaled form: scale = 0, ssq = 1; for each x_i in order with
// a = |x_i| non-zero: where scale < a, ssq = 1 + ssq (scale/a)^2 and
// scale = a, otherwise ssq = ssq + (a/scale)^2; the norm scale sqrt(ssq)
// (each operation IEEE-grade, r^2 = mul(r, r)).  A NaN element gives NaN,
// otherwise an infinite one +inf.  Error: ssq gathers about 3n roundings of
// at most 2^-103 (dd; 2^-207 qd) relative, so the norm is within
// (1.5 n + 2) u of the exact one, u = 2^-103 or 2^-207 (1 + O(nu)), for
// elements whose ratios stay above the underflow of the squares.
template <class T>
T blas_nrm2(const_component_arrays<T> x, std::int64_t n) {
    using N = ieee_number<T>;
    T scale = N::zero(), ssq = N::one();
    bool nan = false, inf = false;
    for (std::int64_t i = 0; i < n; ++i) {
        T const a = N::abs(N::load(x.c, i));
        double lead;
        std::memcpy(&lead, &a, sizeof lead);
        if (lead != lead) {
            nan = true;
            continue;
        }
        if (lead == __builtin_inf()) {
            inf = true;
            continue;
        }
        if (lead == 0.0) {
            continue;
        }
        if (blas_less(scale, a)) {
            T const r = N::div(scale, a);
            ssq = N::add(N::one(), N::mul(ssq, N::mul(r, r)));
            scale = a;
        } else {
            T const r = N::div(a, scale);
            ssq = N::add(ssq, N::mul(r, r));
        }
    }
    if (nan) {
        return N::nan();
    }
    if (inf) {
        return N::inf();
    }
    return N::mul(scale, N::sqrt(ssq));
}

// The reductions' frame: n read once from its cell; n < 0 is argument 1
// (nothing written but info); otherwise the K words of f(n) at result, then
// *info = 0.
template <class T, class F>
void blas_reduction(std::int32_t const *n, double *result, std::int32_t *info, F f) {
    std::int64_t const count = *n;
    if (count < 0) {
        *info = -1;
        return;
    }
    T const r = f(count);
    std::memcpy(result, &r, sizeof r);
    *info = 0;
}

// y = alpha x + y (y_i = add(y_i, mul(alpha, x_i))) and x = alpha x
// (x_i = mul(alpha, x_i)), element by element: each element is read before
// it is written, so y may be x itself.  n < 0: info -1.
template <class T>
void blas_axpy(std::int32_t const *n, double const *alpha, const_component_arrays<T> x,
               component_arrays<T> y, std::int32_t *info) {
    using N = ieee_number<T>;
    std::int64_t const count = *n;
    if (count < 0) {
        *info = -1;
        return;
    }
    T const a = N::constant_words(alpha);
    for (std::int64_t i = 0; i < count; ++i) {
        N::store(y.c, i, N::add(N::load(y.c, i), N::mul(a, N::load(x.c, i))));
    }
    *info = 0;
}

template <class T>
void blas_scal(std::int32_t const *n, double const *alpha, component_arrays<T> x,
               std::int32_t *info) {
    using N = ieee_number<T>;
    std::int64_t const count = *n;
    if (count < 0) {
        *info = -1;
        return;
    }
    T const a = N::constant_words(alpha);
    for (std::int64_t i = 0; i < count; ++i) {
        N::store(x.c, i, N::mul(a, N::load(x.c, i)));
    }
    *info = 0;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_BLAS1_HPP
