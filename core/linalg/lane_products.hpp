// The products of the reductions and the column updates of the matrix routines
// in lanes, for the sources compiled once per instruction set
// (core/linalg/lane_products.cpp, for binolin and for tetralin), written once over
// the number type V = dd_t<L> or qd_t<L> of the instruction set's lanes L,
// whose operations number_traits<V> (core/word.hpp) gives: N elements at a
// time, the tail in a block padded to N (core/simd/numbers.hpp), every one with
// the scalar bits.  The sums stay in the exports, one dependent chain
// (core/linalg/reductions.hpp).  The row sums of the inverse's substitutions are
// in core/linalg/row_update.hpp.
#ifndef BINOTETRA_CORE_LINALG_LANE_PRODUCTS_HPP
#define BINOTETRA_CORE_LINALG_LANE_PRODUCTS_HPP

#include <cstdint>

#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// Internal linkage, so that the bodies inline into each library's kernel
// (core/simd/numbers.hpp).
namespace {

// p[i] = mul(x[i], y[i]), the terms of the inner product.
template <class V>
[[gnu::always_inline]] inline void ip_products(double *const *p, double const *const *x,
                                               double const *const *y, std::int64_t n) {
    using Ops = number_traits<V>;
    sweep_numbers<V>(n, x, y, p, [](double const *const *in, double *const *out, std::int64_t i) {
        Ops::store(out, i, Ops::mul(Ops::load(in, i), Ops::load(in + Ops::words, i)));
    });
}

// p[i] = norm_square(x[i]), the terms of the Euclidean norm's sum.
template <class V>
[[gnu::always_inline]] inline void norm_squares(double *const *p, double const *const *x,
                                                std::int64_t n) {
    using Ops = number_traits<V>;
    sweep_numbers<V>(n, x, p, [](double const *const *in, double *const *out, std::int64_t i) {
        auto const xi = Ops::load(in, i);
        Ops::store(out, i, Ops::norm_square(xi));
    });
}

// a[i] = sub(a[i], mul(x[i], u)), u the number of the words u[0] ..
// u[K-1], N rows at a time: a and x are separate arrays, so a block of a
// is read in full, updated and written back without changing what any
// other row reads; u is the same number in every lane, prepared once as
// the second factor of every product (as_second), and each lane runs the
// scalar sequence on its row.
template <class V>
[[gnu::always_inline]] inline void column_update(double *const *a, double const *const *x,
                                                 double const *u, std::int64_t n) {
    using Ops = number_traits<V>;
    auto const uf = Ops::as_second(Ops::constant_words(u));
    sweep_numbers<V>(n, a, x, a, [uf](double const *const *in, double *const *out, std::int64_t i) {
        auto const ai = Ops::load(in, i);
        auto const p = Ops::mul_second(Ops::load(in + Ops::words, i), uf);
        Ops::store(out, i, Ops::sub(ai, p));
    });
}

}  // namespace

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_LANE_PRODUCTS_HPP
