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
//   exact_range(x)                    a mask: where x may enter an exact
//                                     product in the fused form (below)
//   product_error(a, b, p)            the exact a * b - p by one fused
//                                     multiply-add (only where
//                                     BT_FUSED_PRODUCTS is 1)
//
// There is no other multiply-add: the compiler never contracts a * b + c.
// A data-dependent branch of the scalar code is written as both sides and a
// select, so every word of a lanes operand gets exactly what the scalar code
// gives for its operands.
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

// ---------------------------------------------------------------------------
// Exact products
//
// two_prod (core/dd/dd.hpp) defines p = fl(a * b) and the error e of the
// product by Dekker's sequence: Veltkamp's splits a = ah + al, b = bh + bl
// (constant 2^27 + 1) and e = (((ah bh - p) + ah bl) + al bh) + al bl.  On a
// machine with a fused multiply-add, e is one operation, fma(a, b, -p): the
// exact a b - p rounded once.  The two give the same bits wherever both
// are the exact a b - p, and the kernels take the fused form exactly there:
// where both operands lie in the exact range
//
//     R = {0} u { x : 2^-484 <= |x| < 2^511 }.
//
// Proof that for a, b in R the two sequences give the same word (value and
// sign):
//  1. Nonzero a, b.  Write E(x) for the exponent of x (2^E(x) <= |x| <
//     2^(E(x)+1)).  Then -968 <= E(a) + E(b) <= 1020 and 2^-968 <= |a b| <
//     2^1022.  The splits do not overflow ((2^27 + 1) |x| < 2^539), every
//     partial product is below 2^1023 in magnitude, and E(a) + E(b) >= -970
//     is the condition under which Dekker's product is exact in binary64
//     with gradual underflow (E(a) + E(b) >= emin + precision - 1 = -1022 +
//     52): every partial product and partial sum of the sequence is exact and
//     e = a b - p.  The same condition makes a b - p a binary64 number
//     (it is a multiple of 2^(E(a) + E(b) - 104) >= 2^-1072 of magnitude
//     at most ulp(p)/2), so fma(a, b, -p), one rounding of it, is exactly
//     a b - p as well.  Signs: when a b - p = 0, the fused form gives +0
//     (an exact zero sum rounds to +0); Dekker's sequence starts from
//     ah bh - p, which is +0 or nonzero (ah bh is not zero), and a sum
//     whose running value is +0 or nonzero stays so when a zero term of
//     either sign or a cancelling term is added, so it ends in +0 too.
//  2. a = 0 or b = 0 (the other finite and below 2^511, so its split is
//     exact).  Then p = +-0 with the sign of the product, ah bh is a zero of
//     the same sign, ah bh - p = +0, and every later term is a zero, so
//     Dekker's e is +0; the fused form adds the exact zero a b to -p, a zero
//     of the opposite sign: +0.
// Outside R the splitting sequence stays (a split overflows from about
// 2^996 and gives NaN; partial products overflow near 2^1023; below the
// exponent sum -970 the partial products underflow, and with them the sign
// of a zero error), as does every non-finite operand (the comparisons are
// false for NaN and infinities).  R is a condition on each operand alone, so
// a kernel tests each word once, however many products it enters.
//
// two_sqr's e = ((ah ah - p) + (ah al) 2) + al al is a a - p exactly for a
// in R too: ah ah - p is exact as in Dekker's product; the next sum is
// a a - p - al al, a multiple of ulp(al al) = 2^(2 E(a) - 104) of magnitude
// below 2^(2 E(a) - 51), hence a binary64 number; and the last sum is the
// representable a a - p.
//
// BT_FUSED_PRODUCTS is 1 where the translation unit's instruction set has a
// fused multiply-add (x86 FMA, the AVX2 and AVX-512 paths; every AArch64
// processor) and 0 elsewhere, and 0 everywhere in a build with
// BT_SPLIT_PRODUCTS (the check that the splitting sequence alone gives the
// same bits).  A build with BT_FUSED_OUT_OF_LINE keeps each product_error
// out of line, so that its object code shows every fused instruction of the
// libraries inside product_error (tests/check_no_fma.sh).
// ---------------------------------------------------------------------------
#if !defined(BT_SPLIT_PRODUCTS) && (defined(__FMA__) || defined(__ARM_FEATURE_FMA))
#define BT_FUSED_PRODUCTS 1
#else
#define BT_FUSED_PRODUCTS 0
#endif
#ifdef BT_FUSED_OUT_OF_LINE
#define BT_PRODUCT_ERROR [[gnu::noinline]] inline
#else
#define BT_PRODUCT_ERROR inline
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

// Whether x lies in the exact range R of the fused products (above).
inline bool exact_range(double x) {
    double const m = std::fabs(x);
    return (m >= 0x1p-484 && m < 0x1p511) || x == 0.0;
}
#if BT_FUSED_PRODUCTS
// The exact a * b - p for a, b in R and p = fl(a * b): one fused
// multiply-add.
BT_PRODUCT_ERROR double product_error(double a, double b, double p) {
    return __builtin_fma(a, b, -p);
}
#endif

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
