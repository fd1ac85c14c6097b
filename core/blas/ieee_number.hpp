// The IEEE-grade arithmetic of bitetra (core/ieee/dd_arith.hpp,
// core/ieee/qd_arith.hpp) in the vocabulary of the drivers of bitetralin,
// which are written once for both number types: ieee_number<dd_t<W>> and
// ieee_number<qd_t<W>> name the kernels ieee_dd_kernels<W> and
// ieee_qd_kernels<W> and the few exact word operations the drivers need.
// Every operation here is one of those kernels or exact (negation, the
// absolute value, loads and stores), so a driver's bits are those of its
// sequence of kernel calls.
#ifndef BINOTETRA_CORE_BLAS_IEEE_NUMBER_HPP
#define BINOTETRA_CORE_BLAS_IEEE_NUMBER_HPP

#include <cstddef>
#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <class T>
struct ieee_number;

template <class W>
struct ieee_number<dd_t<W>> {
    using word_type = W;
    using value = dd_t<W>;
    using kernels = ieee_dd_kernels<W>;
    static constexpr std::size_t words = 2;

    static value load(double const *const *a, std::int64_t i) {
        return {load_word<W>(a[0] + i), load_word<W>(a[1] + i)};
    }
    static void store(double *const *r, std::int64_t i, value v) {
        store_word(r[0] + i, v.hi);
        store_word(r[1] + i, v.lo);
    }
    // The number of the words d[0], d[1] in every word.
    static value constant_words(double const *d) { return {word<W>(d[0]), word<W>(d[1])}; }
    static value zero() { return {word<W>(0.0), word<W>(0.0)}; }
    static value one() { return {word<W>(1.0), word<W>(0.0)}; }
    static value nan() { return ieee_words<W>::dd_nan(); }
    static value inf() { return {ieee_words<W>::inf_word(), word<W>(0.0)}; }
    static W lead(value a) { return a.hi; }

    static value add(value a, value b) { return kernels::add(a, b); }
    static value sub(value a, value b) { return kernels::sub(a, b); }
    static value mul(value a, value b) { return kernels::mul(a, b); }
    static value div(value a, value b) { return kernels::div(a, b); }
    static value sqrt(value a) { return kernels::sqrt(a); }
    // The normalised words of a's value (exact; NaN and infinities in the
    // leading word, +0 below).
    static value normalise(value a) { return kernels::normalise(a); }
    // -a word by word, and |a| of the normalised words of a (exact): the
    // words negated where the leading one is negative, then x + 0 on every
    // word, which turns -0 into +0 and keeps every other word.
    static value neg(value a) { return {-a.hi, -a.lo}; }
    static value abs(value a) {
        value const n = normalise(a);
        auto const negative = n.hi < 0.0;
        return {select(negative, -n.hi, n.hi) + 0.0, select(negative, -n.lo, n.lo) + 0.0};
    }
};

template <class W>
struct ieee_number<qd_t<W>> {
    using word_type = W;
    using value = qd_t<W>;
    using kernels = ieee_qd_kernels<W>;
    static constexpr std::size_t words = 4;

    static value load(double const *const *a, std::int64_t i) {
        return {load_word<W>(a[0] + i), load_word<W>(a[1] + i), load_word<W>(a[2] + i),
                load_word<W>(a[3] + i)};
    }
    static void store(double *const *r, std::int64_t i, value v) {
        store_word(r[0] + i, v.c0);
        store_word(r[1] + i, v.c1);
        store_word(r[2] + i, v.c2);
        store_word(r[3] + i, v.c3);
    }
    static value constant_words(double const *d) {
        return {word<W>(d[0]), word<W>(d[1]), word<W>(d[2]), word<W>(d[3])};
    }
    static value zero() { return {word<W>(0.0), word<W>(0.0), word<W>(0.0), word<W>(0.0)}; }
    static value one() { return {word<W>(1.0), word<W>(0.0), word<W>(0.0), word<W>(0.0)}; }
    static value nan() { return ieee_words<W>::qd_nan(); }
    static value inf() {
        return {ieee_words<W>::inf_word(), word<W>(0.0), word<W>(0.0), word<W>(0.0)};
    }
    static W lead(value a) { return a.c0; }

    static value add(value a, value b) { return kernels::add(a, b); }
    static value sub(value a, value b) { return kernels::sub(a, b); }
    static value mul(value a, value b) { return kernels::mul(a, b); }
    static value div(value a, value b) { return kernels::div(a, b); }
    static value sqrt(value a) { return kernels::sqrt(a); }
    static value normalise(value a) { return kernels::normalise(a); }
    static value neg(value a) { return {-a.c0, -a.c1, -a.c2, -a.c3}; }
    static value abs(value a) {
        value const n = normalise(a);
        auto const negative = n.c0 < 0.0;
        return {select(negative, -n.c0, n.c0) + 0.0, select(negative, -n.c1, n.c1) + 0.0,
                select(negative, -n.c2, n.c2) + 0.0, select(negative, -n.c3, n.c3) + 0.0};
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_IEEE_NUMBER_HPP
