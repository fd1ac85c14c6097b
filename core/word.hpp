// The word type of the kernels.  The double-double and quad-double kernels
// (core/dd/dd.hpp, core/qd/qd.hpp) are written once, as templates on the type W
// of one word: double for the scalar code, lanes<N> of core/simd/lanes.hpp (N
// binary64 words in a register) in the sources compiled per instruction set.
// Both types speak the same vocabulary, each operation one IEEE binary64
// operation rounded to nearest-even in every word:
//
//   a + b, a - b, a * b, a / b, -a   (also with a binary64 constant on
//                                     either side of a lanes operand)
//   word_sqrt, word_floor, word_abs  (sqrt, floor, fabs)
//   a == b, a != b, a < b, ...        a mask: bool for double, mask<N> for
//                                     lanes (ordered comparisons, as in C)
//   both(m, n), either(m, n), !m      the masks combined
//   select(m, a, b)                   a where m holds, b elsewhere
//   any(m), all(m)                    whether m holds in some, in every word
//   word<W>(c)                        the constant c in every word
//   load_word<W>(p), store_word(p, a) the words at p .. p + N-1 (N the width
//                                     of W) and their store
//   table_word(t, rows, stride, r)    t[stride * r] for a row r held in
//                                     binary64 in each word
//   each_word<K>(a, f)                f on each word of a, one binary64 at a
//                                     time (core/word_each.hpp)
//
// The number types on a word type, dd_t<W> (core/dd/dd.hpp) and qd_t<W>
// (core/qd/qd.hpp), are used by the code written once for both through
// number_traits<T> (declared here, given beside each type): the value's
// word count, the loads and stores of a block from component arrays, the
// constants, and the operations of the drivers and the lane loops, each the
// kernel operation of the type (number_traits<dd_t<W>>::add is
// dd_kernels<W>::dd_add).  number_of_words<K, W> is the type of K words.
//
// There is no multiply-add.  A data-dependent branch of the scalar code is
// written as both sides and a select, so every word of a lanes operand gets
// exactly what the scalar code gives for its operands.
//
// Namespace.  Everything the kernels define lives in binotetra::BT_KERNEL_NS, an
// inline namespace chosen per translation unit: the instruction set's own
// namespace (BT_ISA_NS) in the sources the build compiles once per instruction
// set, and binotetra::scalar everywhere else.  So no inline function or template
// instance is shared between code compiled for different instruction sets, and
// the linker can never give an SSE2 caller a copy compiled for AVX2.
#ifndef BINOTETRA_CORE_WORD_HPP
#define BINOTETRA_CORE_WORD_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

// BT_FLATTEN marks the value kernels whose whole call tree is inlined into
// them (gnu::flatten): the same operations on the same values, without the
// calls.  The sanitizer build defines BT_NO_FLATTEN: instrumented, a
// flattened quad-double kernel takes the compiler many times as long to
// compile (docs/performance.md), and that build looks for memory errors and
// undefined behaviour, not for speed.
#ifdef BT_NO_FLATTEN
#define BT_FLATTEN
#else
#define BT_FLATTEN [[gnu::flatten]]
#endif

#ifndef BT_KERNEL_NS
#ifdef BT_ISA_NS
#define BT_KERNEL_NS BT_ISA_NS
#else
#define BT_KERNEL_NS scalar
#endif
#endif

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The constant c in every word of a W.
template <class W>
inline W word(double c) {
    return W::splat(c);
}
template <>
inline double word<double>(double c) {
    return c;
}

inline double word_sqrt(double a) {
    return std::sqrt(a);
}
inline double word_floor(double a) {
    return std::floor(a);
}
inline double word_abs(double a) {
    return std::fabs(a);
}
inline bool both(bool m, bool n) {
    return m && n;
}
inline bool either(bool m, bool n) {
    return m || n;
}
inline double select(bool m, double a, double b) {
    return m ? a : b;
}
inline bool any(bool m) {
    return m;
}
inline bool all(bool m) {
    return m;
}

// The words of a W at p and their store: W::load and store() of
// core/simd/lanes.hpp, found when W is a lanes type.
template <class W>
inline W load_word(double const *p) {
    return W::load(p);
}
template <>
inline double load_word<double>(double const *p) {
    return *p;
}
inline void store_word(double *p, double a) {
    *p = a;
}
template <class W>
inline void store_word(double *p, W a) {
    store(p, a);
}

// The vocabulary of a number type T on a word type (specialised by
// core/dd/dd.hpp and core/qd/qd.hpp).
template <class T>
struct number_traits;

// The number type of K words W: dd_t<W> for K = 2, qd_t<W> for K = 4.
template <std::size_t K, class W>
struct number_of_words_t;
template <std::size_t K, class W>
using number_of_words = typename number_of_words_t<K, W>::type;

// Word i of the result is words[stride * r], r the row in word i of row: a
// whole number 0 .. rows - 1 held in binary64.  A double row must be one of
// them.  For lanes the rows are selected one after another, so no word is
// read from an address the data give, and a row outside 0 .. rows - 1 (or
// NaN) gives row 0: a lane whose row is no row reads nothing outside the
// table.  Either way the words are copied, not computed on.
inline double table_word(double const *words, std::int64_t /*rows*/, std::int64_t stride,
                         double row) {
    return words[stride * static_cast<std::int64_t>(row)];
}
template <class W>
inline W table_word(double const *words, std::int64_t rows, std::int64_t stride, W row) {
    W r = word<W>(words[0]);
    for (std::int64_t i = 1; i < rows; ++i) {
        r = select(row == static_cast<double>(i), word<W>(words[stride * i]), r);
    }
    return r;
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_WORD_HPP
