// The lane kernels of a library's BT_LANES and BT_VALUE exports and the
// library's lane table, for one instruction set: compiled once per line of
// core/simd/isa.def (cmake/Isa.cmake) with the library's definitions
// (core/exports/library.hpp).  kernel::f<L> of core/fun/kernels.hpp on N
// elements at a time, the tail in a block padded to N (sweep,
// core/simd/lanes.hpp), every element with the bits of kernel::f<double>;
// for a BT_VALUE export kernel::f<double> itself, one element at a time,
// compiled for the instruction set (its exact products fused where the
// instruction set has a fused multiply-add).
// The table's hand-written members, where the library has them, are
// defined by its sources in <library>/isa/ as <library>::<member>_lanes.
#include <cstddef>
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/fun/kernels.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {

namespace {

using L = native_lanes;

// The number of K words in lanes (number_traits, core/word.hpp).
template <std::size_t K>
using lane_numbers = number_traits<number_of_words<K, L>>;

// r[i] = f(a[i]), a block read before its results are written.
template <std::size_t K, class F>
void elementwise_lanes(double *const *r, double const *const *a, std::int64_t n, F f) {
    using V = number_of_words<K, L>;
    sweep_numbers<V>(n, a, r, [f](double const *const *x, double *const *y, std::int64_t i) {
        lane_numbers<K>::store(y, i, f(lane_numbers<K>::load(x, i)));
    });
}

// r[i] = f(a[i], b[i]), a block of both operands read before its results
// are written.
template <std::size_t K, class F>
void binary_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n,
                  F f) {
    using V = number_of_words<K, L>;
    sweep_numbers<V>(n, a, b, r, [f](double const *const *x, double *const *y, std::int64_t i) {
        auto const u = lane_numbers<K>::load(x, i);
        auto const v = lane_numbers<K>::load(x + K, i);
        lane_numbers<K>::store(y, i, f(u, v));
    });
}

// (r[i], s[i]) = f(a[i]), a block of a read before the results are
// written, the block of r before that of s.
template <std::size_t K, class F>
void dual_lanes(double *const *r, double *const *s, double const *const *a, std::int64_t n, F f) {
    using V = number_of_words<K, L>;
    sweep_numbers_dual<V>(n, a, r, s,
                          [f](double const *const *x, double *const *y, std::int64_t i) {
                              auto const v = f(lane_numbers<K>::load(x, i));
                              lane_numbers<K>::store(y, i, v.first);
                              lane_numbers<K>::store(y + K, i, v.second);
                          });
}

#define BT_LANES_elementwise(f, name, k)                                          \
    void name##_lanes(double *const *r, double const *const *a, std::int64_t n) { \
        elementwise_lanes<k>(r, a, n, [](auto x) { return kernel::f<L>(x); });    \
    }
#define BT_LANES_binary(f, name, k)                                                     \
    void name##_lanes(double *const *r, double const *const *a, double const *const *b, \
                      std::int64_t n) {                                                 \
        binary_lanes<k>(r, a, b, n, [](auto x, auto y) { return kernel::f<L>(x, y); }); \
    }
#define BT_LANES_dual(f, name, k)                                                 \
    void name##_lanes(double *const *r, double *const *s, double const *const *a, \
                      std::int64_t n) {                                           \
        dual_lanes<k>(r, s, a, n, [](auto x) { return kernel::f<L>(x); });        \
    }
// A BT_VALUE export: the loop of one element at a time on the kernel's
// double instantiation, compiled here with the instruction set's flags.
// Element i is read in full before its results are written (of a dual
// kernel the first, then the second), as in the loops of core/frame.hpp.
template <std::size_t K>
using one_number = number_traits<number_of_words<K, double>>;
template <std::size_t K, class F>
void elementwise_one(double *const *r, double const *const *a, std::int64_t n, F f) {
    for (std::int64_t i = 0; i < n; ++i) {
        one_number<K>::store(r, i, f(one_number<K>::load(a, i)));
    }
}
template <std::size_t K, class F>
void binary_one(double *const *r, double const *const *a, double const *const *b, std::int64_t n,
                F f) {
    for (std::int64_t i = 0; i < n; ++i) {
        auto const u = one_number<K>::load(a, i);
        auto const v = one_number<K>::load(b, i);
        one_number<K>::store(r, i, f(u, v));
    }
}
template <std::size_t K, class F>
void dual_one(double *const *r, double *const *s, double const *const *a, std::int64_t n, F f) {
    for (std::int64_t i = 0; i < n; ++i) {
        auto const v = f(one_number<K>::load(a, i));
        one_number<K>::store(r, i, v.first);
        one_number<K>::store(s, i, v.second);
    }
}
#define BT_ONE_elementwise(f, name, k)                                            \
    void name##_lanes(double *const *r, double const *const *a, std::int64_t n) { \
        elementwise_one<k>(r, a, n, [](auto x) { return kernel::f<double>(x); }); \
    }
#define BT_ONE_scalar(f, name, k) BT_ONE_elementwise(f, name, k)
#define BT_ONE_binary(f, name, k)                                                          \
    void name##_lanes(double *const *r, double const *const *a, double const *const *b,    \
                      std::int64_t n) {                                                    \
        binary_one<k>(r, a, b, n, [](auto x, auto y) { return kernel::f<double>(x, y); }); \
    }
#define BT_ONE_dual(f, name, k)                                                   \
    void name##_lanes(double *const *r, double *const *s, double const *const *a, \
                      std::int64_t n) {                                           \
        dual_one<k>(r, s, a, n, [](auto x) { return kernel::f<double>(x); });     \
    }

#define BT_KERNEL_LANES(f, name, shape, k) BT_LANES_##shape(f, name, k)
#define BT_KERNEL_VALUE(f, name, shape, k) BT_ONE_##shape(f, name, k)
#define BT_KERNEL_HAND(f, name, shape, k)
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_BUILT_AS(kernel, BT_KERNEL, name, shape, k)
#include BT_THIS_EXPORTS
#undef BT_EXPORT

// The table, filled member by member.
constexpr BT_THIS_LANES make_table() {
    BT_THIS_LANES t{};
    t.isa = BT_ISA_NAME;
    t.width = BT_ISA_WIDTH;
#define BT_ENTRY_LANES(f, name, shape, k) t.name = name##_lanes;
#define BT_ENTRY_VALUE(f, name, shape, k) t.name = name##_lanes;
#define BT_ENTRY_HAND(f, name, shape, k)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_BUILT_AS(kernel, BT_ENTRY, name, shape, k)
#include BT_THIS_EXPORTS
#undef BT_EXPORT
#ifdef BT_THIS_HAND_LANES
#define BT_HAND_LANES(name, type) t.name = BT_THIS_LIBRARY::name##_lanes;
#include BT_THIS_HAND_LANES
#undef BT_HAND_LANES
#endif
    return t;
}

}  // namespace

extern BT_THIS_LANES const BT_THIS_TABLE = make_table();

}  // namespace BT_ISA_NS
}  // namespace binotetra
