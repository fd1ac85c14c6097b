// The number types of bitetralin's factorisations and solves, on one
// element at a time (binary64 words): the IEEE-grade kernels of bitetra
// (core/ieee/dd_arith.hpp, core/ieee/qd_arith.hpp) and the column-major
// views of K component arrays with a leading dimension.
//
// lapack_number<K> gives, for K = 2 (double-double) and K = 4 (quad-double):
//   add, sub, mul, div, sqrt   the IEEE-grade operations (every result
//                              normalised; a NaN result is
//                              0x7FF8000000000000 in every word)
//   neg                        the words negated (exact)
//   normalise                  the nearest normalised number of the words
//   abs_greater(a, b)          the pivot order: |a| > |b| on the normalised
//                              values, a NaN above every number (below)
//   from(x), zero(), one()     binary64 x, 0 and 1 as numbers
// The products name their first operand on purpose: they are not bitwise
// symmetric in every word.
#ifndef BINOTETRA_CORE_LAPACK_NUMBER_HPP
#define BINOTETRA_CORE_LAPACK_NUMBER_HPP

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <std::size_t K>
struct lapack_number;

template <>
struct lapack_number<2> {
    using value = dd_value;
    using ops = ieee_dd_kernels<double>;
    static constexpr std::size_t K = 2;

    static value add(value a, value b) { return ops::add(a, b); }
    static value sub(value a, value b) { return ops::sub(a, b); }
    static value mul(value a, value b) { return ops::mul(a, b); }
    static value div(value a, value b) { return ops::div(a, b); }
    static value sqrt(value a) { return ops::sqrt(a); }
    static value neg(value a) { return {-a.hi, -a.lo}; }
    static value normalise(value a) { return ops::canonical(ops::normalise(a)); }
    static value from(double x) { return {x, 0.0}; }
    static double lead(value a) { return a.hi; }
    static void words(value a, double *w) {
        w[0] = a.hi;
        w[1] = a.lo;
    }
    static value of_words(double const *w) { return {w[0], w[1]}; }
};

template <>
struct lapack_number<4> {
    using value = qd_value;
    using ops = ieee_qd_kernels<double>;
    static constexpr std::size_t K = 4;

    static value add(value a, value b) { return ops::add(a, b); }
    static value sub(value a, value b) { return ops::sub(a, b); }
    static value mul(value a, value b) { return ops::mul(a, b); }
    static value div(value a, value b) { return ops::div(a, b); }
    static value sqrt(value a) { return ops::sqrt(a); }
    static value neg(value a) { return {-a.c0, -a.c1, -a.c2, -a.c3}; }
    static value normalise(value a) { return ops::normalise(a); }
    static value from(double x) { return {x, 0.0, 0.0, 0.0}; }
    static double lead(value a) { return a.c0; }
    static void words(value a, double *w) {
        w[0] = a.c0;
        w[1] = a.c1;
        w[2] = a.c2;
        w[3] = a.c3;
    }
    static value of_words(double const *w) { return {w[0], w[1], w[2], w[3]}; }
};

// The operations every routine shares, on top of lapack_number<K>.
template <std::size_t K>
struct lapack_ops : lapack_number<K> {
    using N = lapack_number<K>;
    using value = typename N::value;

    static value zero() { return N::from(0.0); }
    // The NaN of the IEEE-grade results: 0x7FF8000000000000 in every word.
    static value nan() {
        double w[K];
        for (std::size_t k = 0; k < K; ++k) {
            w[k] = word_of_bits(0x7FF8000000000000u);
        }
        return N::of_words(w);
    }
    static value one() { return N::from(1.0); }

    // The words of the normalised value with the sign of its leading word
    // removed: for a normalised number the words, compared one after the
    // other, order the magnitudes (each word is the nearest binary64 of
    // what the words before it leave, so a larger leading word is a larger
    // magnitude, and equal leading words leave the comparison to the next).
    static void magnitude_words(value a, double *w) {
        N::words(N::normalise(a), w);
        if (std::signbit(w[0])) {
            for (std::size_t k = 0; k < K; ++k) {
                w[k] = -w[k];
            }
        }
    }

    // The pivot order: whether |a| > |b|, the magnitudes compared on the
    // words of magnitude_words in turn; a NaN lies above every number and
    // two NaNs are equal (so the first NaN of a column is its pivot).
    static bool abs_greater(value a, value b) {
        double x[K], y[K];
        magnitude_words(a, x);
        magnitude_words(b, y);
        bool const xn = std::isnan(x[0]), yn = std::isnan(y[0]);
        if (xn || yn) {
            return xn && !yn;
        }
        for (std::size_t k = 0; k < K; ++k) {
            if (x[k] != y[k]) {
                return x[k] > y[k];
            }
        }
        return false;
    }

    // |a| as a number (the normalised words, negated where the leading word
    // is negative).
    static value abs(value a) {
        double w[K];
        magnitude_words(a, w);
        return N::of_words(w);
    }

    // Whether the value is zero (the leading word of the normalised value).
    static bool is_zero(value a) { return N::lead(N::normalise(a)) == 0.0; }
    static bool is_nan(value a) { return std::isnan(N::lead(N::normalise(a))); }

    // a * 2^e, each word multiplied by exact powers of two (rounded only
    // where a word leaves the normal range); e in -2100 .. 2100.
    static value scale2(value a, int e) {
        double w[K];
        N::words(a, w);
        int const e1 = e / 2, e2 = e - e / 2;
        double const f1 = std::ldexp(1.0, e1), f2 = std::ldexp(1.0, e2);
        for (std::size_t k = 0; k < K; ++k) {
            w[k] = (w[k] * f1) * f2;
        }
        return N::normalise(N::of_words(w));
    }
};

// K component arrays seen as a column-major matrix with leading dimension
// ld: row i, column j is element i + j*ld of each array, the index formed
// in 64 bits.
template <std::size_t K>
struct lapack_matrix {
    using value = typename lapack_number<K>::value;
    double *c[K];
    std::int64_t ld;

    std::int64_t at(std::int64_t i, std::int64_t j) const { return i + j * ld; }
    value get(std::int64_t i, std::int64_t j) const {
        double w[K];
        std::int64_t const x = at(i, j);
        for (std::size_t k = 0; k < K; ++k) {
            w[k] = c[k][x];
        }
        return lapack_number<K>::of_words(w);
    }
    void set(std::int64_t i, std::int64_t j, value v) const {
        double w[K];
        lapack_number<K>::words(v, w);
        std::int64_t const x = at(i, j);
        for (std::size_t k = 0; k < K; ++k) {
            c[k][x] = w[k];
        }
    }
    // Rows r and s exchanged in columns j0 .. j1 - 1.
    void swap_rows(std::int64_t r, std::int64_t s, std::int64_t j0, std::int64_t j1) const {
        if (r == s) {
            return;
        }
        for (std::int64_t j = j0; j < j1; ++j) {
            for (std::size_t k = 0; k < K; ++k) {
                double const t = c[k][at(r, j)];
                c[k][at(r, j)] = c[k][at(s, j)];
                c[k][at(s, j)] = t;
            }
        }
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_NUMBER_HPP
