// The regular exports of a library, generated from its part of the export
// table (entries built as BT_LANES or BT_VALUE, core/exports/table.hpp).
// Compiled into every library with the
// library's definitions (core/exports/library.hpp) and BT_THIS_HEADER,
// its public header, whose declarations the definitions below must match.
//
// The frame (core/frame.hpp) gives each shape the semantics of
// docs/conventions.md.  A BT_LANES export runs the lanes of the chosen
// instruction set when blocks_keep_order holds, and otherwise the loop of
// one element at a time through the double instantiation of the same
// kernel; a BT_VALUE export always runs that loop, on the double
// instantiation compiled for the chosen instruction set (its lane table's
// member, in_order of core/frame.hpp).
#include <cstdint>

#include BT_THIS_HEADER
#include "core/exports/library.hpp"
#include "core/frame.hpp"
#include "core/fun/kernels.hpp"

// One definition per call shape and number of components; VALUE is the
// kernel on one element, LANES the lane kernel (of the type lanes_<shape>),
// or the chosen instruction set's loop of one element (in_order).
#define BT_DEFINE_elementwise_2(name, VALUE, LANES)                                                \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(double *r0, double *r1, double const *a0, \
                                                         double const *a1, int32_t const *m,       \
                                                         int32_t const *n) {                       \
        ::binotetra::map_elements_lanes<::binotetra::dd_value>({{r0, r1}}, {{a0, a1}}, m, n,       \
                                                               VALUE, LANES);                      \
        return 0;                                                                                  \
    }
// The signature has to match the public header's declaration. C linkage allows one function per
// name, so a different parameter type is a compile error, but two swapped pointers of the same
// type go unnoticed. What ties a pointer to its word is its place in the braces: a2 is word 2 of
// the operand because it stands third.
#define BT_DEFINE_elementwise_4(name, VALUE, LANES)                                         \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                   \
        double *r0, double *r1, double *r2, double *r3, double const *a0, double const *a1, \
        double const *a2, double const *a3, int32_t const *m, int32_t const *n) {           \
        ::binotetra::map_elements_lanes<::binotetra::qd_value>(                             \
            {{r0, r1, r2, r3}}, {{a0, a1, a2, a3}}, m, n, VALUE, LANES);                    \
        return 0;                                                                           \
    }
// Both operands and the result share one pair of size cells, so a, b and r have the same element
// count. The cells go on as pointers and are not read here. The a group is passed before the b
// group, and that order has to stay: a subtraction depends on it, and even dd_mul(a, b) can differ
// from dd_mul(b, a) in the last bit of lo.
#define BT_DEFINE_binary_2(name, VALUE, LANES)                                                   \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                        \
        double *r0, double *r1, double const *a0, double const *a1, double const *b0,            \
        double const *b1, int32_t const *m, int32_t const *n) {                                  \
        ::binotetra::map_binary_lanes<::binotetra::dd_value>({{r0, r1}}, {{a0, a1}}, {{b0, b1}}, \
                                                             m, n, VALUE, LANES);                \
        return 0;                                                                                \
    }
// The eight operand pointers have one type, so exchanging a3 and b3, say, would compile and mix
// the words of two different numbers. Const gives a partial check: an operand pointer cannot be
// put in the result group, whose pointers are writable.
#define BT_DEFINE_binary_4(name, VALUE, LANES)                                                    \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                         \
        double *r0, double *r1, double *r2, double *r3, double const *a0, double const *a1,       \
        double const *a2, double const *a3, double const *b0, double const *b1, double const *b2, \
        double const *b3, int32_t const *m, int32_t const *n) {                                   \
        ::binotetra::map_binary_lanes<::binotetra::qd_value>(                                     \
            {{r0, r1, r2, r3}}, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n, VALUE, LANES);      \
        return 0;                                                                                 \
    }
// Two complete numbers come out for each operand element, the first in r0, r1 and the second in
// s0, s1. One call to the frame receives both groups, so the kernel can form the two results
// together instead of repeating shared work in two exports.
#define BT_DEFINE_dual_2(name, VALUE, LANES)                                                      \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                         \
        double *r0, double *r1, double *s0, double *s1, double const *a0, double const *a1,       \
        int32_t const *m, int32_t const *n) {                                                     \
        ::binotetra::map_dual_lanes<::binotetra::dd_value>({{r0, r1}}, {{s0, s1}}, {{a0, a1}}, m, \
                                                           n, VALUE, LANES);                      \
        return 0;                                                                                 \
    }
// Eight output arrays precede the four input arrays. The r group comes before the s group in the
// signature and again in the call; reversing them in one place alone would exchange the two
// results without a type error.
#define BT_DEFINE_dual_4(name, VALUE, LANES)                                                 \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                    \
        double *r0, double *r1, double *r2, double *r3, double *s0, double *s1, double *s2,  \
        double *s3, double const *a0, double const *a1, double const *a2, double const *a3,  \
        int32_t const *m, int32_t const *n) {                                                \
        ::binotetra::map_dual_lanes<::binotetra::qd_value>(                                  \
            {{r0, r1, r2, r3}}, {{s0, s1, s2, s3}}, {{a0, a1, a2, a3}}, m, n, VALUE, LANES); \
        return 0;                                                                            \
    }
// This shape has no size cells, so there is no element count to pass and each pointer stands for
// one word of a single number. The return value is the constant 0, as in the other shapes, so it
// carries nothing about the result.
#define BT_DEFINE_scalar_2(name, VALUE, LANES)                                                     \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(double *r0, double *r1, double const *a0, \
                                                         double const *a1) {                       \
        ::binotetra::map_scalar<::binotetra::dd_value>({{r0, r1}}, {{a0, a1}}, VALUE, LANES);      \
        return 0;                                                                                  \
    }
// The frame function is the one used for two words; the number type in its template argument is
// what changes the word count, here to four words read and four written.
#define BT_DEFINE_scalar_4(name, VALUE, LANES)                                                 \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                      \
        double *r0, double *r1, double *r2, double *r3, double const *a0, double const *a1,    \
        double const *a2, double const *a3) {                                                  \
        ::binotetra::map_scalar<::binotetra::qd_value>({{r0, r1, r2, r3}}, {{a0, a1, a2, a3}}, \
                                                       VALUE, LANES);                          \
        return 0;                                                                              \
    }

// convert: K = 4 reads quad-doubles and writes double-doubles, K = 2 the
// other way.
#define BT_DEFINE_convert_4(name, VALUE, LANES)                                       \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                             \
        double *r0, double *r1, double const *a0, double const *a1, double const *a2, \
        double const *a3, int32_t const *m, int32_t const *n) {                       \
        ::binotetra::map_convert_lanes<::binotetra::dd_value, ::binotetra::qd_value>( \
            {{r0, r1}}, {{a0, a1, a2, a3}}, m, n, VALUE, LANES);                      \
        return 0;                                                                     \
    }
// The template arguments follow the order of the pointers, result type first and operand type
// second. The suffix therefore names the second argument: with k = 2 the operand is a dd_value in
// two arrays and the result a qd_value in four.
#define BT_DEFINE_convert_2(name, VALUE, LANES)                                             \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                   \
        double *r0, double *r1, double *r2, double *r3, double const *a0, double const *a1, \
        int32_t const *m, int32_t const *n) {                                               \
        ::binotetra::map_convert_lanes<::binotetra::qd_value, ::binotetra::dd_value>(       \
            {{r0, r1, r2, r3}}, {{a0, a1}}, m, n, VALUE, LANES);                            \
        return 0;                                                                           \
    }
// The result is a single int32_t array with no component words, so r is passed without braces and
// the suffix counts the words of the operands alone. The outcome of a comparison is found in r,
// not in the returned 0.
#define BT_DEFINE_compare_2(name, VALUE, LANES)                                                \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                      \
        int32_t *r, double const *a0, double const *a1, double const *b0, double const *b1,    \
        int32_t const *m, int32_t const *n) {                                                  \
        ::binotetra::map_compare_lanes<::binotetra::dd_value>(r, {{a0, a1}}, {{b0, b1}}, m, n, \
                                                              VALUE, LANES);                   \
        return 0;                                                                              \
    }
// Nothing about ordering or NaN is settled in this wrapper; that rests with VALUE and LANES. The
// two have to agree on every element, because the same export can take either path depending on
// blocks_keep_order, and a caller would otherwise see the answer change with the arrays passed.
#define BT_DEFINE_compare_4(name, VALUE, LANES)                                                   \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                         \
        int32_t *r, double const *a0, double const *a1, double const *a2, double const *a3,       \
        double const *b0, double const *b1, double const *b2, double const *b3, int32_t const *m, \
        int32_t const *n) {                                                                       \
        ::binotetra::map_compare_lanes<::binotetra::qd_value>(                                    \
            r, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n, VALUE, LANES);                       \
        return 0;                                                                                 \
    }

// The integer operand e sits between the operand words and the size cells. Since e, m and n are
// all int32_t const *, an exchange among them compiles and would make the frame take an exponent
// for a size, so their order must stay the same here, in the header and in the frame call.
#define BT_DEFINE_scale_2(name, VALUE, LANES)                                                      \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(double *r0, double *r1, double const *a0, \
                                                         double const *a1, int32_t const *e,       \
                                                         int32_t const *m, int32_t const *n) {     \
        ::binotetra::map_scale_lanes<::binotetra::dd_value>({{r0, r1}}, {{a0, a1}}, e, m, n,       \
                                                            VALUE, LANES);                         \
        return 0;                                                                                  \
    }
// One e pointer serves the whole number: the four words have no separate integer operands. It
// keeps the place it has with two words, after the last operand word and before m.
#define BT_DEFINE_scale_4(name, VALUE, LANES)                                               \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                                   \
        double *r0, double *r1, double *r2, double *r3, double const *a0, double const *a1, \
        double const *a2, double const *a3, int32_t const *e, int32_t const *m,             \
        int32_t const *n) {                                                                 \
        ::binotetra::map_scale_lanes<::binotetra::qd_value>(                                \
            {{r0, r1, r2, r3}}, {{a0, a1, a2, a3}}, e, m, n, VALUE, LANES);                 \
        return 0;                                                                           \
    }
// Here e is an output, hence not const and placed with the results ahead of a0, whereas the scale
// shape reads it. The shape is unrelated to the function split in core/dd/dd.hpp, which cuts one
// double into two halves and yields no integer.
#define BT_DEFINE_split_2(name, VALUE, LANES)                                                  \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(double *r0, double *r1, int32_t *e,   \
                                                         double const *a0, double const *a1,   \
                                                         int32_t const *m, int32_t const *n) { \
        ::binotetra::map_split_lanes<::binotetra::dd_value>({{r0, r1}}, e, {{a0, a1}}, m, n,   \
                                                            VALUE, LANES);                     \
        return 0;                                                                              \
    }
// The integer output stays between the result group and the operand group in both the signature
// and the call. There is one e for the four result words, not one per word.
#define BT_DEFINE_split_4(name, VALUE, LANES)                                         \
    extern "C" BINOTETRA_API int32_t BINOTETRA_CALL name(                             \
        double *r0, double *r1, double *r2, double *r3, int32_t *e, double const *a0, \
        double const *a1, double const *a2, double const *a3, int32_t const *m,       \
        int32_t const *n) {                                                           \
        ::binotetra::map_split_lanes<::binotetra::qd_value>(                          \
            {{r0, r1, r2, r3}}, e, {{a0, a1, a2, a3}}, m, n, VALUE, LANES);           \
        return 0;                                                                     \
    }

// Pasting selects the wrapper: shape binary with k = 2 gives BT_DEFINE_binary_2 and the lane type
// lanes_binary, so k must reach this macro as a plain 2 or 4. The name is used twice, as the
// exported symbol and as the member of the lane table, and both must be renamed together. The
// table is looked up inside the function body, at each call. The braces hold one initialiser
// because a comma there, outside parentheses, would split the macro argument.
#define BT_DEFINE_LANES(f, name, shape, k)                        \
    BT_DEFINE_##shape##_##k(name, ::binotetra::kernel::f<double>, \
                            ::binotetra::lanes_##shape{BT_CHOSEN_LANES().name})
// VALUE is the same as for a lane export; the difference is the in_order wrapper around the table
// member, which marks it as a loop of one element at a time. Use this form for a kernel that has
// no lane version. A new shape needs its wrapper macros for the word counts used and a lanes_ type
// of the same name, since both names are pasted from shape.
#define BT_DEFINE_VALUE(f, name, shape, k)    \
    BT_DEFINE_##shape##_##k(                  \
        name, ::binotetra::kernel::f<double>, \
        ::binotetra::in_order<::binotetra::lanes_##shape>{BT_CHOSEN_LANES().name})
// An entry of this kind expands to nothing, so its export needs a definition written by hand. The
// empty macro still has to exist, or the entry would remain as stray text at file scope and fail
// to compile.
#define BT_DEFINE_HAND(f, name, shape, k)
// The table's line describing the library generates no code here, so it is discarded.
#define BT_LIBRARY(library, k, description)
// Each table row becomes one function definition. A row named x with shape binary, k = 2 and a
// kernel f built as BT_LANES ends in BT_DEFINE_LANES(f, x, binary, 2). The library and params
// columns are dropped: the signature comes from shape and k, so editing params alone does not
// change the function. These macros must be defined before the include below, which expands them.
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_BUILT_AS(kernel, BT_DEFINE, name, shape, k)
#include BT_THIS_EXPORTS
