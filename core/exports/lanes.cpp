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
#include "core/simd/blocks.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {

namespace {

using L = native_lanes;

[[maybe_unused]] constexpr bool same_name(char const *a, char const *b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The blocks of lanes a kernel runs side by side (lane_blocks,
// core/simd/blocks.hpp): one, or for the long kernels, whose one dependent
// chain per block leaves the pipes idle, two or three independent blocks
// interleaved, as measured fastest on each instruction set (the bench on
// AMD Zen 5, the AVX2 path forced; docs/performance.md).  More blocks than
// that spill registers; the short kernels, the trigonometric ones (whose
// flattened code on blocks takes minutes to compile) and the paths of one
// and two words keep one; of bitetra's IEEE-grade kernels only the
// double-double exponential gains (the others' careful paths, out of line,
// take their blocks through memory).  Every word gets the scalar bits
// either way.
[[maybe_unused]] constexpr int kernel_blocks(char const *kernel) {
    struct choice {
        char const *kernel;
        int avx2;
        int avx512;
    };
    constexpr choice kChoices[] = {
        {"qd_sqrt", 3, 2}, {"qd_div", 2, 2},      {"qd_exp", 2, 2},
        {"dd_exp", 2, 2},  {"ieee_dd_exp", 2, 2},
    };
    for (choice const &c : kChoices) {
        if (same_name(kernel, c.kernel)) {
            return BT_ISA_WIDTH == 4 ? c.avx2 : BT_ISA_WIDTH == 8 ? c.avx512 : 1;
        }
    }
    return 1;
}

// The word type of a kernel on this instruction set.
#define BT_WORD_OF(f) blocks_t<L, kernel_blocks(#f)>

// f(x...) with the whole call tree of f (a lambda) inlined (BT_FLATTEN,
// core/word.hpp): on blocks of lanes the compiler would otherwise keep the
// larger kernel operations out of line and pass the blocks through memory.
template <class F, class... X>
BT_FLATTEN inline auto flat_call(F f, X... x) {
    return f(x...);
}

// The numbers of K words of the word type W (number_traits, core/word.hpp).
template <std::size_t K, class W>
using lane_numbers = number_traits<number_of_words<K, W>>;

// r[i] = f(a[i]), a block read before its results are written.
template <std::size_t K, class W, class F>
void elementwise_lanes(double *const *r, double const *const *a, std::int64_t n, F f) {
    using V = number_of_words<K, W>;
    sweep_numbers<V>(n, a, r, [f](double const *const *x, double *const *y, std::int64_t i) {
        lane_numbers<K, W>::store(y, i, flat_call(f, lane_numbers<K, W>::load(x, i)));
    });
}

// r[i] = f(a[i], b[i]), a block of both operands read before its results
// are written.
template <std::size_t K, class W, class F>
void binary_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n,
                  F f) {
    using V = number_of_words<K, W>;
    sweep_numbers<V>(n, a, b, r, [f](double const *const *x, double *const *y, std::int64_t i) {
        auto const u = lane_numbers<K, W>::load(x, i);
        auto const v = lane_numbers<K, W>::load(x + K, i);
        lane_numbers<K, W>::store(y, i, flat_call(f, u, v));
    });
}

// (r[i], s[i]) = f(a[i]), a block of a read before the results are
// written, the block of r before that of s.
template <std::size_t K, class W, class F>
void dual_lanes(double *const *r, double *const *s, double const *const *a, std::int64_t n, F f) {
    using V = number_of_words<K, W>;
    sweep_numbers_dual<V>(n, a, r, s,
                          [f](double const *const *x, double *const *y, std::int64_t i) {
                              auto const v = flat_call(f, lane_numbers<K, W>::load(x, i));
                              lane_numbers<K, W>::store(y, i, v.first);
                              lane_numbers<K, W>::store(y + K, i, v.second);
                          });
}

// r[i] = f(a[i]), a of K words, r of the other type's count (a
// conversion), a block read before its results are written.
template <std::size_t K, class F>
void convert_lanes(double *const *r, double const *const *a, std::int64_t n, F f) {
    constexpr std::size_t R = K == 2 ? 4 : 2;
    using V = number_of_words<K, L>;
    using Rv = number_of_words<R, L>;
    sweep_numbers_convert<V, Rv>(
        n, a, r, [f](double const *const *x, double *const *y, std::int64_t i) {
            lane_numbers<R, L>::store(y, i, flat_call(f, lane_numbers<K, L>::load(x, i)));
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
        store_word(codes,
                   flat_call(f, lane_numbers<K, L>::load(a, i), lane_numbers<K, L>::load(b, i)));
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
        store_word(codes,
                   flat_call(f, lane_numbers<K, L>::load(x, 0), lane_numbers<K, L>::load(y, 0)));
        for (std::int64_t e = 0; e < rest; ++e) {
            r[i + e] = static_cast<std::int32_t>(codes[static_cast<std::size_t>(e)]);
        }
    }
}

// r[i] = f(a[i], e[i]), e an int32_t array given to f held in binary64: N
// elements at a time, the tail in a block padded with zeros.
template <std::size_t K, class F>
void scale_lanes(double *const *r, double const *const *a, std::int32_t const *e, std::int64_t n,
                 F f) {
    constexpr std::size_t width = L::width;
    double exps[width] = {};
    double block[2 * K][width] = {};
    double const *x[K];
    double *y[K];
    for (std::size_t j = 0; j < K; ++j) {
        x[j] = block[j];
        y[j] = block[K + j];
    }
    for (std::int64_t i = 0; i < n; i += static_cast<std::int64_t>(width)) {
        std::int64_t const rest =
            n - i < static_cast<std::int64_t>(width) ? n - i : static_cast<std::int64_t>(width);
        for (std::int64_t t = 0; t < rest; ++t) {
            exps[static_cast<std::size_t>(t)] = static_cast<double>(e[i + t]);
        }
        if (rest == static_cast<std::int64_t>(width)) {
            lane_numbers<K, L>::store(
                r, i, flat_call(f, lane_numbers<K, L>::load(a, i), load_word<L>(exps)));
        } else {
            for (std::size_t j = 0; j < K; ++j) {
                for (std::int64_t t = 0; t < rest; ++t) {
                    block[j][static_cast<std::size_t>(t)] = a[j][i + t];
                }
            }
            lane_numbers<K, L>::store(
                y, 0, flat_call(f, lane_numbers<K, L>::load(x, 0), load_word<L>(exps)));
            for (std::size_t j = 0; j < K; ++j) {
                for (std::int64_t t = 0; t < rest; ++t) {
                    r[j][i + t] = block[K + j][static_cast<std::size_t>(t)];
                }
            }
        }
    }
}

// (r[i], e[i]) = f(a[i]), f giving a number (.first) and an integer held
// in binary64 (.second) stored as int32_t: N elements at a time, the tail
// in a block padded with zeros.
template <std::size_t K, class F>
void split_lanes(double *const *r, std::int32_t *e, double const *const *a, std::int64_t n, F f) {
    constexpr std::size_t width = L::width;
    double exps[width];
    double block[2 * K][width] = {};
    double const *x[K];
    double *y[K];
    for (std::size_t j = 0; j < K; ++j) {
        x[j] = block[j];
        y[j] = block[K + j];
    }
    for (std::int64_t i = 0; i < n; i += static_cast<std::int64_t>(width)) {
        std::int64_t const rest =
            n - i < static_cast<std::int64_t>(width) ? n - i : static_cast<std::int64_t>(width);
        if (rest == static_cast<std::int64_t>(width)) {
            auto const v = flat_call(f, lane_numbers<K, L>::load(a, i));
            lane_numbers<K, L>::store(r, i, v.first);
            store_word(exps, v.second);
        } else {
            for (std::size_t j = 0; j < K; ++j) {
                for (std::int64_t t = 0; t < rest; ++t) {
                    block[j][static_cast<std::size_t>(t)] = a[j][i + t];
                }
            }
            auto const v = flat_call(f, lane_numbers<K, L>::load(x, 0));
            lane_numbers<K, L>::store(y, 0, v.first);
            store_word(exps, v.second);
            for (std::size_t j = 0; j < K; ++j) {
                for (std::int64_t t = 0; t < rest; ++t) {
                    r[j][i + t] = block[K + j][static_cast<std::size_t>(t)];
                }
            }
        }
        for (std::int64_t t = 0; t < rest; ++t) {
            e[i + t] = static_cast<std::int32_t>(exps[static_cast<std::size_t>(t)]);
        }
    }
}

#define BT_LANES_scale(f, name, k)                                                     \
    void name##_lanes(double *const *r, double const *const *a, std::int32_t const *e, \
                      std::int64_t n) {                                                \
        scale_lanes<k>(r, a, e, n, [](auto x, auto y) { return kernel::f<L>(x, y); }); \
    }
#define BT_LANES_split(f, name, k)                                                                 \
    void name##_lanes(double *const *r, std::int32_t *e, double const *const *a, std::int64_t n) { \
        split_lanes<k>(r, e, a, n, [](auto x) { return kernel::f<L>(x); });                        \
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
#define BT_LANES_elementwise(f, name, k)                                                         \
    void name##_lanes(double *const *r, double const *const *a, std::int64_t n) {                \
        elementwise_lanes<k, BT_WORD_OF(f)>(r, a, n,                                             \
                                            [](auto x) { return kernel::f<BT_WORD_OF(f)>(x); }); \
    }
#define BT_LANES_binary(f, name, k)                                                     \
    void name##_lanes(double *const *r, double const *const *a, double const *const *b, \
                      std::int64_t n) {                                                 \
        binary_lanes<k, BT_WORD_OF(f)>(                                                 \
            r, a, b, n, [](auto x, auto y) { return kernel::f<BT_WORD_OF(f)>(x, y); }); \
    }
#define BT_LANES_dual(f, name, k)                                                         \
    void name##_lanes(double *const *r, double *const *s, double const *const *a,         \
                      std::int64_t n) {                                                   \
        dual_lanes<k, BT_WORD_OF(f)>(r, s, a, n,                                          \
                                     [](auto x) { return kernel::f<BT_WORD_OF(f)>(x); }); \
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
