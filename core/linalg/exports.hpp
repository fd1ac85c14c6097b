// The exports of binolin and tetralin written once over the number type T
// (dd_value, qd_value): each library's matrix.cpp and reductions.cpp are
// thin extern "C" functions that hand their component arrays, the size
// cells and the library's chosen lane table (core/exports/library.hpp) to
// these.  The table has the members of core/linalg/isa.def; the drivers
// are core/linalg/matrix.hpp and core/linalg/reductions.hpp.
#ifndef BINOTETRA_CORE_LINALG_EXPORTS_HPP
#define BINOTETRA_CORE_LINALG_EXPORTS_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/frame.hpp"
#include "core/linalg/matrix.hpp"
#include "core/linalg/reductions.hpp"

namespace binotetra {

// The column and row operations of the drivers (scalar_columns,
// core/linalg/matrix.hpp) on the lanes of a lane table, one table call
// each.
template <class T, class Lanes>
struct lane_columns {
    static constexpr std::size_t K = word_count<T>;
    Lanes const &t;

    void sub_products(component_arrays<T> a, component_arrays<T> x, T u, std::int64_t count) const {
        double w[K];
        std::memcpy(w, &u, sizeof u);
        t.column_update(a.c, x.c, w, count);
    }
    void sub_row_sums(component_arrays<T> row, component_arrays<T> w, std::int64_t ld,
                      component_arrays<T> c, std::int64_t cs, std::int64_t count, T const *d,
                      std::int64_t m) const {
        double dw[K];
        if (d != nullptr) {
            std::memcpy(dw, d, sizeof *d);
        }
        double const *cw[K];
        double const *ww[K];
        for (std::size_t j = 0; j < K; ++j) {
            cw[j] = c.c[j];
            ww[j] = w.c[j];
        }
        t.row_update(row.c, ww, ld, cw, cs, count, d != nullptr ? dw : nullptr, m);
    }
};

// The matrix exports: the order n is read once through its address, and an
// order of zero or less reads and writes nothing.

// Gaussian elimination with partial pivoting on the leading words, then
// back substitution; A and b are left reduced.
template <class T, class Lanes>
void lin_gauss(component_arrays<T> x, component_arrays<T> a, component_arrays<T> b,
               std::int32_t const *n, Lanes const &lanes) {
    std::int64_t const order = *n;
    if (order > 0) {
        gauss_solve<T>({x, order}, {a, order}, {b, order}, lane_columns<T, Lanes>{lanes});
    }
}

// A = L U without pivoting; A is left equal to U.
template <class T, class Lanes>
void lin_lu(component_arrays<T> l, component_arrays<T> u, component_arrays<T> a,
            std::int32_t const *n, Lanes const &lanes) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_factor<T>({l, order}, {u, order}, {a, order}, lane_columns<T, Lanes>{lanes});
    }
}

// The inverse through L U without pivoting; A is left holding its factors,
// y the forward substitution of the last column.
template <class T, class Lanes>
void lin_inv(component_arrays<T> ainv, component_arrays<T> a, component_arrays<T> y,
             std::int32_t const *n, Lanes const &lanes) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_invert<T>({ainv, order}, {a, order}, {y, order}, lane_columns<T, Lanes>{lanes});
    }
}

// The reductions, each accumulated in a local and written once, after the
// last read, so that result may overlap an input.

// Sum of the m*n elements.  One element is returned exactly as stored (not
// renormalised); an empty sum is zero.
template <class T>
void lin_sum(double *result, const_component_arrays<T> a, std::int32_t const *m,
             std::int32_t const *n) {
    store_result(result, sum_elements<T>(a, m, n));
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand of the
// (asymmetric) product; the products are formed in lanes (the table's
// ip_products), the sum is the one chain of additions in index order.
template <class T, class Lanes>
void lin_ip(double *result, const_component_arrays<T> x, const_component_arrays<T> y,
            std::int32_t const *n, Lanes const &lanes) {
    store_result(result, inner_product_by_blocks<T>(x, y, n, lanes.ip_products));
}

// Euclidean norm: the squares norm_square(x_i) formed in lanes (the
// table's norm_squares); the first square starts the sum.  An all-zero
// vector gives +0 through the zero rule of the square root, no element
// gives zero.
template <class T, class Lanes>
void lin_norm_two(double *result, const_component_arrays<T> x, std::int32_t const *n,
                  Lanes const &lanes) {
    store_result(result, norm_two_by_blocks<T>(x, n, lanes.norm_squares));
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_EXPORTS_HPP
