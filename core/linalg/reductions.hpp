// Reductions of vectors on component arrays, written once for every number
// type: the sum of the elements, the inner product and the Euclidean norm.
// T is used through the functions of its element file
// (core/linalg/dd_element.hpp, core/linalg/qd_element.hpp): add, mul,
// zero<T>(), and for the norm norm_square and root.
//
// Accumulation is strictly sequential in increasing index order, with no
// blocking, pairing or scaling, so the result is a fixed function of the
// inputs.  Each reduction accumulates in a local and returns it; the
// exports write it once with store_result (core/frame.hpp), after the last
// read, so the result may overlap an input.
#ifndef BINOTETRA_CORE_LINALG_REDUCTIONS_HPP
#define BINOTETRA_CORE_LINALG_REDUCTIONS_HPP

#include <cstdint>

#include "core/frame.hpp"
#include "core/linalg/matrix.hpp"

namespace binotetra {

// Sum of the m*n elements of a, by add from element 0.  One element is
// returned exactly as stored (not renormalised); an empty sum is zero<T>().
// The count is re-formed from the size cells before every element.
template <class T>
T sum_elements(const_component_arrays<T> a, std::int32_t const *m, std::int32_t const *n) {
    T s = zero<T>();
    if (element_count(m, n) > 0) {
        s = a.load(0);
        for (std::int64_t i = 1; i < element_count(m, n); ++i) {
            s = add(s, a.load(i));
        }
    }
    return s;
}

// Inner product: s = s + x_i * y_i from s = zero<T>(), x_i the first operand
// of the (asymmetric) product.
template <class T>
T inner_product(const_component_arrays<T> x, const_component_arrays<T> y, std::int32_t const *n) {
    T s = zero<T>();
    for (std::int32_t i = 0; i < *n; ++i) {
        T const xi = x.load(i);
        T const yi = y.load(i);
        s = add(s, mul(xi, yi));
    }
    return s;
}

// Euclidean norm: the root of the sum of norm_square(x_i); the first square
// starts the sum.  An all-zero vector gives +0 through the zero rule of the
// root; no element gives zero<T>().
template <class T>
T norm_two(const_component_arrays<T> x, std::int32_t const *n) {
    T s = zero<T>();
    if (*n > 0) {
        s = norm_square(x.load(0));
        for (std::int32_t i = 1; i < *n; ++i) {
            s = add(s, norm_square(x.load(i)));
        }
        s = root(s);
    }
    return s;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_REDUCTIONS_HPP
