// Dense linear algebra on component arrays, written once for every number
// type: Gaussian elimination with partial pivoting, LU factorisation without
// pivoting and the inverse through LU.
//
// A number type T (dd_value, qd_value) is used through number_traits<T>
// (core/word.hpp, given by core/dd/dd.hpp and core/qd/qd.hpp):
//
//   add(a, b), sub(a, b), mul(a, b), div(a, b)   the kernel operations
//   lead(a)                                      the leading word
//   zero(), one()                                the constants 0 and 1
//
// Elements are loaded and stored through the frame of core/frame.hpp.  The
// inner loops that run down a column, each element of it updated from its
// own words, the same column position of another array and one number read
// before the loop, and the row sums of the inverse's substitutions, one
// independent sum per column, go through a hook (scalar_columns below, or
// the instruction sets' lane versions of the same operations, which the exports
// pass): their elements do not depend on each other, so forming several at
// once leaves every bit as it is.
//
// The product of the kernel is not bitwise symmetric, so every mul below
// names its first operand deliberately; the loops run in the directions
// written, and each sum is formed in the order written.  These orders fix
// every bit of the results.
//
// Matrices are column-major: row i, column j (from 0) is element i + j*n of
// each component array.  That index is formed in one place, component_view,
// in 64-bit arithmetic, so orders whose n*n exceeds 2^31 index correctly.
#ifndef BINOTETRA_CORE_LINALG_MATRIX_HPP
#define BINOTETRA_CORE_LINALG_MATRIX_HPP

#include <cmath>
#include <cstdint>

#include "core/frame.hpp"
#include "core/word.hpp"

namespace binotetra {

// K component arrays seen as a matrix with leading dimension n (a vector is
// the view of its single column, j = 0).  Nothing but the index arithmetic
// on top of the frame's element loads and stores.
template <class T>
struct component_view {
    component_arrays<T> a;
    std::int64_t n;

    T load(std::int64_t i, std::int64_t j = 0) const { return a.load(i + j * n); }
    void store(std::int64_t i, std::int64_t j, T v) const { a.store(i + j * n, v); }
    void store(std::int64_t i, T v) const { a.store(i, v); }
    // Column j from row i down, as component arrays.
    component_arrays<T> from(std::int64_t i, std::int64_t j = 0) const {
        component_arrays<T> c;
        for (std::size_t w = 0; w < word_count<T>; ++w) {
            c.c[w] = a.c[w] + (i + j * n);
        }
        return c;
    }
};

// The column and row operations of the drivers, one element at a time; a
// hook with these two members may form the elements in any grouping (they
// are independent), but each one exactly as written here, with x[k] and
// c[k*cs] the first operand of the product.  The arrays a and x do not
// overlap.
struct scalar_columns {
    // a[k] = a[k] - x[k] * u for k = 0 .. count - 1.
    template <class T>
    void sub_products(component_arrays<T> a, component_arrays<T> x, T u, std::int64_t count) const {
        using N = number_traits<T>;
        for (std::int64_t k = 0; k < count; ++k) {
            a.store(k, N::sub(a.load(k), N::mul(x.load(k), u)));
        }
    }
    // For i = 0 .. m - 1: s = 0; s = s + c[k*cs] * w[k*ld + i] for k = 0 ..
    // count - 1, in increasing k; t[i] = t[i] - s, then t[i] = t[i] / *d when
    // d is given.  t overlaps neither w nor c.
    template <class T>
    void sub_row_sums(component_arrays<T> t, component_arrays<T> w, std::int64_t ld,
                      component_arrays<T> c, std::int64_t cs, std::int64_t count, T const *d,
                      std::int64_t m) const {
        using N = number_traits<T>;
        for (std::int64_t i = 0; i < m; ++i) {
            T s = N::zero();
            for (std::int64_t k = 0; k < count; ++k) {
                s = N::add(s, N::mul(c.load(k * cs), w.load(k * ld + i)));
            }
            T r = N::sub(t.load(i), s);
            if (d != nullptr) {
                r = N::div(r, *d);
            }
            t.store(i, r);
        }
    }
};

// ---------------------------------------------------------------------------
// Gaussian elimination with partial pivoting and back substitution
// ---------------------------------------------------------------------------

// Solves A x = b.  Afterwards A holds, on and above the diagonal, U of the
// row-interchanged matrix; below the diagonal each entry keeps the value it
// had when its column was the pivot column (the numerator of its multiplier)
// and has moved with its row through the later interchanges.  b holds the
// interchanged, reduced right-hand side of U x = b.
//
// The pivot is the first row of largest |leading component| on or below the
// diagonal: the comparison is strict, so of equal magnitudes the upper row
// stays, and a NaN never compares greater.  Whole rows are exchanged, also
// the columns left of the pivot and also when the pivot row is the diagonal
// row.  A zero pivot is not detected: the quotient then is infinite or NaN,
// its product with the zero divisor NaN, and so is every solution element
// that depends on it.
//
// Each step of the elimination updates entry (k, l) once, from itself, the
// multiplier of row k and the pivot row's entry (j, l), neither of which the
// step changes.  So the step forms all multipliers first and then sweeps
// the trailing matrix column by column, which is contiguous in memory; every
// entry sees the same operations on the same operands as in a row-by-row
// sweep.  The multipliers are kept in x, which is free until the back
// substitution writes every element of it.
template <class T, class Columns = scalar_columns>
void gauss_solve(component_view<T> x, component_view<T> a, component_view<T> b,
                 Columns const &columns = {}) {
    using N = number_traits<T>;
    std::int64_t const n = a.n;
    for (std::int64_t i = 0; i < n; ++i) {
        x.store(i, N::zero());
    }
    for (std::int64_t j = 0; j + 1 < n; ++j) {
        std::int64_t p = j;
        double m = std::fabs(N::lead(a.load(j, j)));
        for (std::int64_t i = j + 1; i < n; ++i) {
            double const v = std::fabs(N::lead(a.load(i, j)));
            if (v > m) {
                p = i;
                m = v;
            }
        }
        for (std::int64_t k = 0; k < n; ++k) {
            T const t = a.load(j, k);
            a.store(j, k, a.load(p, k));
            a.store(p, k, t);
        }
        T const t = b.load(j);
        b.store(j, b.load(p));
        b.store(p, t);

        T const pivot = a.load(j, j);
        for (std::int64_t k = j + 1; k < n; ++k) {
            x.store(k, N::div(a.load(k, j), pivot));
        }
        // a(k, l) = a(k, l) - x(k) * a(j, l), and b(k) = b(k) - x(k) * b(j),
        // for k = j + 1 .. n - 1.
        for (std::int64_t l = j + 1; l < n; ++l) {
            columns.sub_products(a.from(j + 1, l), x.from(j + 1), a.load(j, l), n - j - 1);
        }
        columns.sub_products(b.from(j + 1), x.from(j + 1), b.load(j), n - j - 1);
    }
    // Each product is subtracted from the running right-hand side at once.
    for (std::int64_t i = n - 1; i >= 0; --i) {
        T s = b.load(i);
        for (std::int64_t k = i + 1; k < n; ++k) {
            s = N::sub(s, N::mul(a.load(i, k), x.load(k)));
        }
        x.store(i, N::div(s, a.load(i, i)));
    }
}

// ---------------------------------------------------------------------------
// LU factorisation without pivoting (Doolittle)
// ---------------------------------------------------------------------------

// A = L U with L unit lower triangular.  L is written in full (ones on the
// diagonal, zeros above).  The update of row j at step i starts at the
// pivot column itself, so that A(j, i) and U(j, i) receive the residual
// A(j, i) - L(j, i) A(i, i) of the elimination, zero or tiny, instead of
// being cleared; U equals A afterwards.  Row 0 of A is never changed.  A
// zero pivot is not avoided and makes that step's multipliers, and the rows
// below, NaN.
//
// Memory order.  Entry (j, k) receives the updates of steps 0 .. min(j - 1,
// k) in increasing order, each from the multiplier L(j, i) and entry (i, k)
// as the steps before i left it, and the multipliers of step i are formed
// from column i once every earlier step has updated it.  So the columns are
// factored in panels of lu_panel_width, which stay in cache: a panel first
// receives, column by column, every step left of it (their multipliers are
// in L already), then its own steps, each forming its multipliers before it
// sweeps the panel's columns from the pivot column on; the residual in
// column i is written only after every multiplier has read the entry it
// replaces.  Every entry sees the operations, operands and order of a sweep
// of the whole trailing matrix per step.
//
// The updates go into A only, and U is copied from A at the end: every
// entry below row 0 is written into U at step 0 and again whenever it
// changes, so its last value is A's final one, and row 0 of U is row 0 of A,
// which never changes.  A, L and U are distinct arrays, so the copy gives U
// the bits of writing each new value to both.
constexpr std::int64_t lu_panel_width = 32;

template <class T, class Columns = scalar_columns>
void lu_factor(component_view<T> l, component_view<T> u, component_view<T> a,
               Columns const &columns = {}) {
    using N = number_traits<T>;
    std::int64_t const n = a.n;
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            l.store(i, j, i == j ? N::one() : N::zero());
        }
    }
    for (std::int64_t k0 = 0; k0 < n; k0 += lu_panel_width) {
        std::int64_t const k1 = n - k0 < lu_panel_width ? n : k0 + lu_panel_width;
        // The steps left of the panel: a(j, k) = a(j, k) - l(j, i) * a(i, k)
        // for j = i + 1 .. n - 1.
        for (std::int64_t i = 0; i < k0; ++i) {
            for (std::int64_t k = k0; k < k1; ++k) {
                columns.sub_products(a.from(i + 1, k), l.from(i + 1, i), a.load(i, k), n - i - 1);
            }
        }
        // The panel's own steps.
        for (std::int64_t i = k0; i < k1 && i + 1 < n; ++i) {
            T const pivot = a.load(i, i);
            for (std::int64_t j = i + 1; j < n; ++j) {
                l.store(j, i, N::div(a.load(j, i), pivot));
            }
            for (std::int64_t k = i; k < k1; ++k) {
                columns.sub_products(a.from(i + 1, k), l.from(i + 1, i), a.load(i, k), n - i - 1);
            }
        }
    }
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            u.store(i, j, a.load(i, j));
        }
    }
}

// ---------------------------------------------------------------------------
// Inverse through LU without pivoting
// ---------------------------------------------------------------------------

// V = A^-1, column by column from L U v = e_i.  A is factored in place: the
// multipliers replace the entries below the diagonal (the unit diagonal of
// L is implied) and U is left on and above it.  y is the caller's work
// vector and keeps the forward substitution of the last column.
//
// Both substitutions accumulate their sum of products from zero and
// subtract it once, s = 0; s = s + f_k v_k; result = rhs - s (unlike
// gauss_solve, which subtracts each product in turn; the low-order bits
// differ).  The empty sum of the last row is still subtracted.  A zero
// pivot is not avoided, even for an invertible A such as a permutation,
// and spreads NaN into the inverse.
//
// Memory order.  The factorisation forms a step's multipliers before it
// sweeps the trailing matrix column by column.  The substitutions of the n
// columns are independent of each other, but within a column each row's
// sum needs every row before it (forward) or below it (back).  So they run
// a row at a time for all columns at once, on the transpose W = V^T kept
// in V's own arrays: element (i, j) of W, at i + j*n, is V(j, i), and row
// j of the solutions is contiguous across the columns.  Row j of W starts
// as row j of the identity and receives its forward sum over the rows
// k < j, then (from the last row up) its back sum over the rows k > j and
// the division by the pivot; the coefficients, a row of A, are read one at
// a time and used for every column.  Each element sees the operations of
// the column-by-column solution in the same order.  y is the last column's
// forward substitution, copied out of W before the back substitution, and
// at the end W is transposed in place into V.
template <class T, class Columns = scalar_columns>
void lu_invert(component_view<T> v, component_view<T> a, component_view<T> y,
               Columns const &columns = {}) {
    using N = number_traits<T>;
    std::int64_t const n = a.n;
    for (std::int64_t i = 0; i + 1 < n; ++i) {
        T const pivot = a.load(i, i);
        for (std::int64_t j = i + 1; j < n; ++j) {
            a.store(j, i, N::div(a.load(j, i), pivot));
        }
        // a(j, k) = a(j, k) - a(j, i) * a(i, k) for j = i + 1 .. n - 1: the
        // multipliers in column i, apart from the columns k > i updated.
        for (std::int64_t k = i + 1; k < n; ++k) {
            columns.sub_products(a.from(i + 1, k), a.from(i + 1, i), a.load(i, k), n - i - 1);
        }
    }
    // W(i, j) = V(j, i) in v's arrays; row j of W is v.from(0, j).
    // Forward substitution with L: W(i, j) = e_i(j) - sum_k<j a(j, k) W(i, k).
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            v.store(i, j, i == j ? N::one() : N::zero());
        }
        if (j > 0) {
            columns.sub_row_sums(v.from(0, j), v.from(0, 0), n, a.from(j, 0), n, j,
                                 static_cast<T const *>(nullptr), n);
        }
    }
    for (std::int64_t j = 0; j < n; ++j) {
        y.store(j, v.load(n - 1, j));
    }
    // Back substitution with U, from the last row up:
    // W(i, r) = (W(i, r) - sum_k>r a(r, k) W(i, k)) / a(r, r).
    for (std::int64_t r = n - 1; r >= 0; --r) {
        T const d = a.load(r, r);
        std::int64_t const next = r + 1 < n ? r + 1 : r;
        columns.sub_row_sums(v.from(0, r), v.from(0, next), n, a.from(r, next), n, n - r - 1, &d,
                             n);
    }
    // V = W^T.
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = j + 1; i < n; ++i) {
            T const t = v.load(i, j);
            v.store(i, j, v.load(j, i));
            v.store(j, i, t);
        }
    }
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_MATRIX_HPP
