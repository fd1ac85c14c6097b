// Numbers in lanes for the sources compiled once per instruction set: the loop
// over the elements of component arrays, N at a time, for a number type V =
// dd_t<L> or qd_t<L> of the instruction set's lanes L (core/simd/lanes.hpp),
// whose blocks number_traits<V> (core/word.hpp) loads and stores word array by
// word array.  Every block is loaded in full before anything of it is stored,
// and the tail goes through sweep's padded block, so every element runs the
// same instructions.
#ifndef BINOTETRA_CORE_SIMD_NUMBERS_HPP
#define BINOTETRA_CORE_SIMD_NUMBERS_HPP

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/simd/lanes.hpp"

#define BT_ISA_STR2(x) #x
#define BT_ISA_STR(x) BT_ISA_STR2(x)
// The instruction set's name as the build gives it ("isa_avx2").
#define BT_ISA_NAME BT_ISA_STR(BT_ISA_NS)

namespace binotetra {
inline namespace BT_ISA_NS {

// sweep (core/simd/lanes.hpp) over numbers of type V, K words each: the
// input arrays are the K component arrays of a (then those of b), the
// output arrays the K of r (then those of s), so that body(in, out, i) reads its operands
// with number_traits<V>::load(in, i) (and load(in + K, i)) and writes its
// result with number_traits<V>::store(out, i, ...).  The kernel passes a
// body of its own, defined in a function of internal linkage (an unnamed
// namespace, or a source's plain function): g++ then inlines sweep and the
// body into the kernel and keeps the component pointers in registers, where
// with the vague linkage of a template it keeps sweep apart.
namespace {

template <class V, class Body, std::size_t... J>
[[gnu::always_inline]] inline void sweep_numbers(std::int64_t n, double const *const *a,
                                                 double *const *r, Body body,
                                                 std::index_sequence<J...> /*words*/) {
    sweep<typename number_traits<V>::word_type>(n, {a[J]...}, {r[J]...}, body);
}
template <class V, class Body, std::size_t... J>
[[gnu::always_inline]] inline void sweep_numbers(std::int64_t n, double const *const *a,
                                                 double const *const *b, double *const *r,
                                                 Body body, std::index_sequence<J...> /*words*/) {
    sweep<typename number_traits<V>::word_type>(n, {a[J]..., b[J]...}, {r[J]...}, body);
}
template <class V, class Body, std::size_t... J>
[[gnu::always_inline]] inline void sweep_numbers(std::int64_t n, double const *const *a,
                                                 double *const *r, double *const *s, Body body,
                                                 std::index_sequence<J...> /*words*/) {
    sweep<typename number_traits<V>::word_type>(n, {a[J]...}, {r[J]..., s[J]...}, body);
}
template <class V, class Body>
[[gnu::always_inline]] inline void sweep_numbers(std::int64_t n, double const *const *a,
                                                 double *const *r, Body body) {
    sweep_numbers<V>(n, a, r, body, std::make_index_sequence<number_traits<V>::words>{});
}
template <class V, class Body>
[[gnu::always_inline]] inline void sweep_numbers(std::int64_t n, double const *const *a,
                                                 double const *const *b, double *const *r,
                                                 Body body) {
    sweep_numbers<V>(n, a, b, r, body, std::make_index_sequence<number_traits<V>::words>{});
}
// A conversion: the input arrays the words of a number of type V, the
// output arrays those of a number of type R.
template <class V, class R, class Body, std::size_t... J, std::size_t... I>
[[gnu::always_inline]] inline void sweep_numbers_convert(std::int64_t n, double const *const *a,
                                                         double *const *r, Body body,
                                                         std::index_sequence<J...> /*in*/,
                                                         std::index_sequence<I...> /*out*/) {
    sweep<typename number_traits<V>::word_type>(n, {a[J]...}, {r[I]...}, body);
}
template <class V, class R, class Body>
[[gnu::always_inline]] inline void sweep_numbers_convert(std::int64_t n, double const *const *a,
                                                         double *const *r, Body body) {
    sweep_numbers_convert<V, R>(n, a, r, body, std::make_index_sequence<number_traits<V>::words>{},
                                std::make_index_sequence<number_traits<R>::words>{});
}
// Two results: the output arrays the K of r, then the K of s.
template <class V, class Body>
[[gnu::always_inline]] inline void sweep_numbers_dual(std::int64_t n, double const *const *a,
                                                      double *const *r, double *const *s,
                                                      Body body) {
    sweep_numbers<V>(n, a, r, s, body, std::make_index_sequence<number_traits<V>::words>{});
}

}  // namespace

}  // namespace BT_ISA_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_NUMBERS_HPP
