// The lane kernels of a library's BT_LANES exports and the library's lane
// table, for one instruction set: compiled once per line of
// core/simd/isa.def (cmake/Isa.cmake) with the library's definitions
// (core/exports/library.hpp).  kernel::f<L> of core/fun/kernels.hpp on N
// elements at a time, the tail in a block padded to N (sweep,
// core/simd/lanes.hpp), every element with the bits of kernel::f<double>.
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

// r[i] = f(a[i]), a of K words, r of the other type's count (a
// conversion), a block read before its results are written.
template <std::size_t K, class F>
void convert_lanes(double *const *r, double const *const *a, std::int64_t n, F f) {
    constexpr std::size_t R = K == 2 ? 4 : 2;
    using V = number_of_words<K, L>;
    using Rv = number_of_words<R, L>;
    sweep_numbers_convert<V, Rv>(n, a, r,
                                 [f](double const *const *x, double *const *y, std::int64_t i) {
                                     lane_numbers<R>::store(y, i, f(lane_numbers<K>::load(x, i)));
                                 });
}

// r[i] = the code f(a[i], b[i]) (a small integer held in binary64), stored
// as int32_t: N elements at a time, the tail in a block padded with zeros.
template <std::size_t K, class F>
void compare_lanes(std::int32_t *r, double const *const *a, double const *const *b, std::int64_t n,
                   F f) {
    constexpr std::size_t width = L::width;
    constexpr auto step = static_cast<std::int64_t>(width);
    double codes[width];
    std::int64_t i = 0;
    for (; i + step <= n; i += step) {
        store_word(codes, f(lane_numbers<K>::load(a, i), lane_numbers<K>::load(b, i)));
        for (std::size_t j = 0; j < width; ++j) {
            r[i + static_cast<std::int64_t>(j)] = static_cast<std::int32_t>(codes[j]);
        }
    }
    std::int64_t const rest = n - i;
    if (rest > 0) {
        double block[2 * K][width] = {};
        double const *x[K];
        double const *y[K];
        for (std::size_t j = 0; j < K; ++j) {
            for (std::int64_t e = 0; e < rest; ++e) {
                block[j][static_cast<std::size_t>(e)] = a[j][i + e];
                block[K + j][static_cast<std::size_t>(e)] = b[j][i + e];
            }
            x[j] = block[j];
            y[j] = block[K + j];
        }
        store_word(codes, f(lane_numbers<K>::load(x, 0), lane_numbers<K>::load(y, 0)));
        for (std::int64_t e = 0; e < rest; ++e) {
            r[i + e] = static_cast<std::int32_t>(codes[static_cast<std::size_t>(e)]);
        }
    }
}

#define BT_LANES_convert(f, name, k)                                              \
    void name##_lanes(double *const *r, double const *const *a, std::int64_t n) { \
        convert_lanes<k>(r, a, n, [](auto x) { return kernel::f<L>(x); });        \
    }
#define BT_LANES_compare(f, name, k)                                                     \
    void name##_lanes(std::int32_t *r, double const *const *a, double const *const *b,   \
                      std::int64_t n) {                                                  \
        compare_lanes<k>(r, a, b, n, [](auto x, auto y) { return kernel::f<L>(x, y); }); \
    }
#define BT_LANES_elementwise(f, name, k)                                          \
    void name##_lanes(double *const *r, double const *const *a, std::int64_t n) { \
        elementwise_lanes<k>(r, a, n, [](auto x) { return kernel::f<L>(x); });    \
    }
#define BT_LANES_binary(f, name, k)                                                            \
    void name##_lanes(double *const *r, double const *const *a, double const *const *b,        \
                      std::int64_t n) {                                                        \
        binary_lanes<k>(                                                                       \
            r, a, b, n,                                                                        \
            [](auto x, auto y) __attribute__((always_inline)) { return kernel::f<L>(x, y); }); \
    }
#define BT_LANES_dual(f, name, k)                                                 \
    void name##_lanes(double *const *r, double *const *s, double const *const *a, \
                      std::int64_t n) {                                           \
        dual_lanes<k>(r, s, a, n, [](auto x) { return kernel::f<L>(x); });        \
    }
#define BT_KERNEL_LANES(f, name, shape, k) BT_LANES_##shape(f, name, k)
#define BT_KERNEL_VALUE(f, name, shape, k)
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
#define BT_ENTRY_VALUE(f, name, shape, k)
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
