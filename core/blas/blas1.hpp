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

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_BLAS1_HPP
