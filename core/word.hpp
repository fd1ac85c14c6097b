// The word type of the kernels.  The double-double and quad-double kernels
// (core/dd/dd.hpp, core/qd/qd.hpp) are written once, as templates on the
// type W of one word: double for the scalar code, lanes<N> of
// core/simd/lanes.hpp (N binary64 words in a register) in the CPU paths.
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
//   per_word(a, f)                    f(x) of each word x of a, f a function
//                                     on one binary64 (built from bits, say)
//   table_word(t, rows, stride, r)    t[stride * r] for a row r held in
//                                     binary64 in each word
//
// There is no multiply-add.  A data-dependent branch of the scalar code is
// written as both sides and a select, so every word of a lanes operand gets
// exactly what the scalar code gives for its operands.
//
// Namespace.  Everything the kernels define lives in binotetra::BT_KERNEL_NS,
// an inline namespace chosen per translation unit: the path's own namespace
// (BT_ISA_NS) in the sources the build compiles once per CPU path, and
// binotetra::scalar everywhere else.  So no inline function or template
// instance is shared between code compiled for different instruction sets,
// and the linker can never give an SSE2 caller a copy compiled for AVX2.
#ifndef BINOTETRA_CORE_WORD_HPP
#define BINOTETRA_CORE_WORD_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

// BT_FLATTEN marks the value kernels whose whole call tree is inlined into
// them (gnu::flatten): the same operations on the same values, without the
// calls.  The sanitizer build defines BT_NO_FLATTEN: instrumenting one
// flattened quad-double kernel takes the compiler 25 times as long (one
// source of the paths from 13 s to 6 min), and that build looks for memory
// errors and undefined behaviour, not for speed.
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

// Each word x of a replaced by f(x), for the steps that have no lane form
// (a power of two built from the bits of its exponent): for lanes one word
// at a time, through memory.
template <class F>
inline double per_word(double a, F f) {
    return f(a);
}
template <class W, class F>
inline W per_word(W a, F f) {
    double x[sizeof(W) / sizeof(double)];
    std::memcpy(x, &a, sizeof x);
    for (double &v : x) {
        v = f(v);
    }
    W r;
    std::memcpy(&r, x, sizeof r);
    return r;
}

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
