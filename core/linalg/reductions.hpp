// Reductions of vectors on component arrays, written once for every number
// type: the sum of the elements, the inner product and the Euclidean norm.
// T (dd_value, qd_value) is used through number_traits<T> (core/word.hpp):
// add, mul, zero(), and for the norm norm_square and sqrt.  The norm's
// square is each type's own, dd_mul(x, x) for double-double and qd_sqr(x)
// for quad-double (the two differ in their low words from dd_sqr(x) and
// qd_mul(x, x)).
//
// Accumulation is strictly sequential in increasing index order, with no
// blocking, pairing or scaling, so the result is a fixed function of the
// inputs.  Each reduction accumulates in a local and returns it; the
// exports write it once with store_result (core/frame.hpp), after the last
// read, so the result may overlap an input.
#ifndef BINOTETRA_CORE_LINALG_REDUCTIONS_HPP
#define BINOTETRA_CORE_LINALG_REDUCTIONS_HPP

#include <algorithm>
#include <cstdint>

#include "core/frame.hpp"
#include "core/word.hpp"

namespace binotetra {

// Sum of the m*n elements of a, by add from element 0.  One element is
// returned exactly as stored (not renormalised); an empty sum is zero.
// The count is re-formed from the size cells before every element.
template <class T>
T sum_elements(const_component_arrays<T> a, std::int32_t const *m, std::int32_t const *n) {
    using N = number_traits<T>;
    T s = N::zero();
    if (element_count(m, n) > 0) {
        s = a.load(0);
        for (std::int64_t i = 1; i < element_count(m, n); ++i) {
            s = N::add(s, a.load(i));
        }
    }
    return s;
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand
// of the (asymmetric) product.
template <class T>
T inner_product(const_component_arrays<T> x, const_component_arrays<T> y, std::int32_t const *n) {
    using N = number_traits<T>;
    T s = N::zero();
    for (std::int32_t i = 0; i < *n; ++i) {
        T const xi = x.load(i);
        T const yi = y.load(i);
        s = N::add(s, N::mul(xi, yi));
    }
    return s;
}

// Euclidean norm: the root of the sum of norm_square(x_i); the first square
// starts the sum.  An all-zero vector gives +0 through the zero rule of the
// root; no element gives zero.
template <class T>
T norm_two(const_component_arrays<T> x, std::int32_t const *n) {
    using N = number_traits<T>;
    T s = N::zero();
    if (*n > 0) {
        s = N::norm_square(x.load(0));
        for (std::int32_t i = 1; i < *n; ++i) {
            s = N::add(s, N::norm_square(x.load(i)));
        }
        s = N::sqrt(s);
    }
    return s;
}

// The same inner product and norm with their terms formed ahead, a block at
// a time: terms(p, x, y, b) (or terms(p, x, b) for the norm) writes to the
// K arrays p the b terms mul(x_i, y_i) (norm_square(x_i)) of the block's
// elements, as the element functions would; the instruction sets form them in
// lanes.  The terms do not depend on each other, so forming them first
// leaves every bit as it is; the sum then takes them in index order, the
// same chain of add as above.  The block lives on the stack.
constexpr std::int64_t reduction_block = 128;

// The inner product of count elements (count >= 0), terms formed by blocks.
template <class T, class Terms>
T sum_of_products_by_blocks(const_component_arrays<T> x, const_component_arrays<T> y,
                            std::int64_t count, Terms terms) {
    using N = number_traits<T>;
    constexpr std::size_t K = word_count<T>;
    double words[K][reduction_block];
    double *p[K];
    for (std::size_t k = 0; k < K; ++k) {
        p[k] = words[k];
    }
    T s = N::zero();
    for (std::int64_t i0 = 0; i0 < count; i0 += reduction_block) {
        std::int64_t const b = std::min(reduction_block, count - i0);
        double const *xb[K];
        double const *yb[K];
        for (std::size_t k = 0; k < K; ++k) {
            xb[k] = x.c[k] + i0;
            yb[k] = y.c[k] + i0;
        }
        terms(p, xb, yb, b);
        for (std::int64_t j = 0; j < b; ++j) {
            s = N::add(s, load_element<T>(p, j));
        }
    }
    return s;
}

template <class T, class Terms>
T inner_product_by_blocks(const_component_arrays<T> x, const_component_arrays<T> y,
                          std::int32_t const *n, Terms terms) {
    return sum_of_products_by_blocks(x, y, std::int64_t{*n}, terms);
}

template <class T, class Terms>
T norm_two_by_blocks(const_component_arrays<T> x, std::int32_t const *n, Terms terms) {
    using N = number_traits<T>;
    constexpr std::size_t K = word_count<T>;
    double words[K][reduction_block];
    double *p[K];
    for (std::size_t k = 0; k < K; ++k) {
        p[k] = words[k];
    }
    T s = N::zero();
    std::int64_t const count = *n;
    if (count > 0) {
        for (std::int64_t i0 = 0; i0 < count; i0 += reduction_block) {
            std::int64_t const b = std::min(reduction_block, count - i0);
            double const *xb[K];
            for (std::size_t k = 0; k < K; ++k) {
                xb[k] = x.c[k] + i0;
            }
            terms(p, xb, b);
            for (std::int64_t j = 0; j < b; ++j) {
                T const t = load_element<T>(p, j);
                s = i0 == 0 && j == 0 ? t : N::add(s, t);
            }
        }
        s = N::sqrt(s);
    }
    return s;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_REDUCTIONS_HPP
