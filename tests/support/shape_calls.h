/*
 * shape_calls.h: every export of the export table (exports/exports.def) as
 * an entry that a test program can call by its call shape, for C and C++.
 *
 * For each export the header makes, from the table's parameter list alone:
 *   - bt_fn_<name>, its function type (the C types of exports/parameters.h);
 *   - a thunk that calls a function of that type with the arguments in an
 *     array of bt_arg, one per parameter, in parameter order;
 *   - an entry of bt_exports[] (table order): library, name, shape, K, how
 *     it is built, its kernel, its parameter kinds and names, the thunk and,
 *     where the program links the exports, the export's address.
 * and, for every shape of the table, a caller that takes the component
 * arrays and size cells of that shape and calls an export of it:
 *
 *   bt_call_elementwise(x, f, r, a, m, n)     bt_call_sum(x, f, result, a, m, n)
 *   bt_call_binary(x, f, r, a, b, m, n)       bt_call_ip(x, f, result, xv, yv, n)
 *   bt_call_dual(x, f, r, s, a, m, n)
 *   bt_call_power(x, f, r, a, e, m, n)        bt_call_norm(x, f, result, xv, n)
 *   bt_call_scalar(x, f, r, a)                bt_call_gauss(x, f, xv, a, b, n)
 *   bt_call_convert(x, f, r, a, m, n)         bt_call_compare(x, f, codes, a, b, m, n)
 *   bt_call_scale(x, f, r, a, e, m, n)        bt_call_split(x, f, r, e, a, m, n)
 *   bt_call_fromstr(x, f, r, status, text)    bt_call_lu(x, f, l, u, a, n)
 *   bt_call_tostr(x, f, text, status, size, a, digits)
 *                                             bt_call_inv(x, f, ainv, a, y, n)
 *   bt_call_dot(x, f, n, xv, yv, result, info)
 *   bt_call_reduce(x, f, n, xv, result, info)
 *
 * (bt_call_matrix for any of the three matrix shapes), where x is the
 * entry, f the function (bt_export_fn(x), or a symbol a program looked up
 * itself) and r, a, b, ... arrays of K component arrays (the r of a
 * conversion of bt_other_k(K)).
 * bt_call_params calls any export with one array or cell per parameter.
 * A caller may be used only on an export whose parameters are those of its
 * shape (bt_export_regular: the table's parameter kinds against
 * bt_shape_layout), which every program checks before it calls.
 *
 * A program that links the exports (directly, or weakly through
 * tests/support/weak_exports.h) includes the public headers first and
 * defines BT_SHAPE_LINKED: bt_export_fn then gives the export's address,
 * checked against the public prototype by the compiler (null for a weak
 * export that is absent).  Without BT_SHAPE_LINKED bt_export_fn gives null
 * and the program passes the functions it found (tools/compare_builds.c,
 * which loads two builds with dlopen).
 */
#ifndef BINOTETRA_TESTS_SUPPORT_SHAPE_CALLS_H
#define BINOTETRA_TESTS_SUPPORT_SHAPE_CALLS_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "exports/parameters.h"

/* The calling convention of the exports: that of the public headers where
 * they are included (they must be with BT_SHAPE_LINKED), else the C one of
 * the POSIX platforms, for the programs that load the libraries themselves. */
#if defined(BINOTETRA_CALL)
#define BT_SHAPE_CALL BINOTETRA_CALL
#elif defined(BT_SHAPE_LINKED)
#error "include the public headers before tests/support/shape_calls.h"
#else
#define BT_SHAPE_CALL
#endif

/* The most parameters an export has, and components a number. */
#define BT_SHAPE_MAXP 32
#define BT_SHAPE_MAXK 4

/* Conversions that C++ names. */
#if defined(__cplusplus)
#define BT_SHAPE_CAST(type, value) reinterpret_cast<type>(value)
#define BT_SHAPE_TO(type, value) static_cast<type>(value)
#else
#define BT_SHAPE_CAST(type, value) ((type)(value))
#define BT_SHAPE_TO(type, value) ((type)(value))
#endif

/* Any function; the thunk of an export turns it back into the export's
 * type (void (*)(void) converts to and from every function pointer type). */
typedef void (*bt_any_fn)(void);

/* One argument, by the C type of its parameter kind. */
typedef union bt_arg {
    double *out;         /* BT_OUT, BT_IO */
    double const *in;    /* BT_IN, BT_SCALAR */
    int32_t const *cell; /* BT_SIZE, BT_OPTION, BT_LD, BT_CPIVOTS */
    int32_t *status;     /* BT_STATUS, BT_PIVOTS, BT_INFO */
    char *text;          /* BT_TEXT */
    char const *ctext;   /* BT_CTEXT */
} bt_arg;

typedef int32_t (*bt_thunk)(bt_any_fn f, bt_arg const *v);

typedef struct bt_export {
    char const *library;
    char const *name;
    char const *shape;
    int k;
    char how;           /* 'L' BT_LANES, 'V' BT_VALUE, 'H' BT_HAND */
    char const *kernel; /* the value kernel of BT_LANES and BT_VALUE, else "" */
    int nparams;
    char const *kinds; /* one letter per parameter, see bt_kind_letter */
    char const *const *names;
    bt_thunk call;
    bt_any_fn (*address)(void); /* null without BT_SHAPE_LINKED */
} bt_export;

/* ---- the table ----------------------------------------------------------- */

#define BT_SHAPE_LIST(...) __VA_ARGS__
#define BT_SHAPE_CAT(a, b) BT_SHAPE_CAT_(a, b)
#define BT_SHAPE_CAT_(a, b) a##b
#define BT_SHAPE_NARGS(...)                                                                      \
    BT_SHAPE_NARGS_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, \
                    16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define BT_SHAPE_NARGS_(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16,     \
                        a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, \
                        a32, n, ...)                                                               \
    n

/* BT_SHAPE_ARGS(p1, ..., pn) is v[0] p1, ..., v[n-1] pn: each parameter
 * kind below expands to the member of bt_arg it reads. */
#define BT_SHAPE_ARGS(...) BT_SHAPE_CAT(BT_SHAPE_A, BT_SHAPE_NARGS(__VA_ARGS__))(__VA_ARGS__)
#define BT_SHAPE_A1(p1) v[0] p1
#define BT_SHAPE_A2(p1, p2) BT_SHAPE_A1(p1), v[1] p2
#define BT_SHAPE_A3(p1, p2, p3) BT_SHAPE_A2(p1, p2), v[2] p3
#define BT_SHAPE_A4(p1, p2, p3, p4) BT_SHAPE_A3(p1, p2, p3), v[3] p4
#define BT_SHAPE_A5(p1, p2, p3, p4, p5) BT_SHAPE_A4(p1, p2, p3, p4), v[4] p5
#define BT_SHAPE_A6(p1, p2, p3, p4, p5, p6) BT_SHAPE_A5(p1, p2, p3, p4, p5), v[5] p6
#define BT_SHAPE_A7(p1, p2, p3, p4, p5, p6, p7) BT_SHAPE_A6(p1, p2, p3, p4, p5, p6), v[6] p7
#define BT_SHAPE_A8(p1, p2, p3, p4, p5, p6, p7, p8) BT_SHAPE_A7(p1, p2, p3, p4, p5, p6, p7), v[7] p8
#define BT_SHAPE_A9(p1, p2, p3, p4, p5, p6, p7, p8, p9) \
    BT_SHAPE_A8(p1, p2, p3, p4, p5, p6, p7, p8), v[8] p9
#define BT_SHAPE_A10(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10) \
    BT_SHAPE_A9(p1, p2, p3, p4, p5, p6, p7, p8, p9), v[9] p10
#define BT_SHAPE_A11(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11) \
    BT_SHAPE_A10(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10), v[10] p11
#define BT_SHAPE_A12(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12) \
    BT_SHAPE_A11(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11), v[11] p12
#define BT_SHAPE_A13(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13) \
    BT_SHAPE_A12(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12), v[12] p13
#define BT_SHAPE_A14(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14) \
    BT_SHAPE_A13(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13), v[13] p14
#define BT_SHAPE_A15(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15) \
    BT_SHAPE_A14(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14), v[14] p15
#define BT_SHAPE_A16(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16) \
    BT_SHAPE_A15(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15), v[15] p16
#define BT_SHAPE_A17(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17) \
    BT_SHAPE_A16(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16), v[16] p17
#define BT_SHAPE_A18(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, \
                     p18)                                                                        \
    BT_SHAPE_A17(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17),    \
        v[17] p18
#define BT_SHAPE_A19(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,   \
                     p18, p19)                                                                     \
    BT_SHAPE_A18(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18), \
        v[18] p19
#define BT_SHAPE_A20(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20)                                                               \
    BT_SHAPE_A19(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19),                                                                            \
        v[19] p20
#define BT_SHAPE_A21(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21)                                                          \
    BT_SHAPE_A20(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20),                                                                       \
        v[20] p21
#define BT_SHAPE_A22(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22)                                                     \
    BT_SHAPE_A21(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21),                                                                  \
        v[21] p22
#define BT_SHAPE_A23(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23)                                                \
    BT_SHAPE_A22(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22),                                                             \
        v[22] p23
#define BT_SHAPE_A24(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24)                                           \
    BT_SHAPE_A23(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23),                                                        \
        v[23] p24
#define BT_SHAPE_A25(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25)                                      \
    BT_SHAPE_A24(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24),                                                   \
        v[24] p25
#define BT_SHAPE_A26(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26)                                 \
    BT_SHAPE_A25(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25),                                              \
        v[25] p26
#define BT_SHAPE_A27(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27)                            \
    BT_SHAPE_A26(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26),                                         \
        v[26] p27
#define BT_SHAPE_A28(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28)                       \
    BT_SHAPE_A27(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26, p27),                                    \
        v[27] p28
#define BT_SHAPE_A29(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29)                  \
    BT_SHAPE_A28(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26, p27, p28),                               \
        v[28] p29
#define BT_SHAPE_A30(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30)             \
    BT_SHAPE_A29(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29),                          \
        v[29] p30
#define BT_SHAPE_A31(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31)        \
    BT_SHAPE_A30(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30),                     \
        v[30] p31
#define BT_SHAPE_A32(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17,  \
                     p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32)   \
    BT_SHAPE_A31(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, \
                 p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31),                \
        v[31] p32

#define BT_LIBRARY(library, k, description)

/* The function types, from the C types of exports/parameters.h. */
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    typedef int32_t(BT_SHAPE_CALL bt_fn_##name) params;
#include "exports/exports.def"
#undef BT_EXPORT

/* The parameter names. */
#include "exports/undef_kinds.h"
#define BT_OUT(p) #p
#define BT_IN(p) #p
#define BT_IO(p) #p
#define BT_SIZE(p) #p
#define BT_TEXT(p) #p
#define BT_CTEXT(p) #p
#define BT_STATUS(p) #p
#define BT_SCALAR(p) #p
#define BT_OPTION(p) #p
#define BT_LD(p) #p
#define BT_PIVOTS(p) #p
#define BT_CPIVOTS(p) #p
#define BT_INFO(p) #p
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    static char const *const bt_names_##name[] = {BT_SHAPE_LIST params};
#include "exports/exports.def"
#undef BT_EXPORT

/*
 * The parameter kinds, one letter each: O out, I in, B in and out (BT_IO),
 * S size, T text, C constant text, X status; F factor (BT_SCALAR), P option,
 * L leading dimension, V pivots, W constant pivots, N info.
 */
#include "exports/undef_kinds.h"
#define BT_OUT(p) 'O'
#define BT_IN(p) 'I'
#define BT_IO(p) 'B'
#define BT_SIZE(p) 'S'
#define BT_TEXT(p) 'T'
#define BT_CTEXT(p) 'C'
#define BT_STATUS(p) 'X'
#define BT_SCALAR(p) 'F'
#define BT_OPTION(p) 'P'
#define BT_LD(p) 'L'
#define BT_PIVOTS(p) 'V'
#define BT_CPIVOTS(p) 'W'
#define BT_INFO(p) 'N'
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    static char const bt_kinds_##name[] = {BT_SHAPE_LIST params, '\0'};
#include "exports/exports.def"
#undef BT_EXPORT

/* The thunks: the member of bt_arg that each kind reads. */
#include "exports/undef_kinds.h"
#define BT_OUT(p) .out
#define BT_IN(p) .in
#define BT_IO(p) .out
#define BT_SIZE(p) .cell
#define BT_TEXT(p) .text
#define BT_CTEXT(p) .ctext
#define BT_STATUS(p) .status
#define BT_SCALAR(p) .in
#define BT_OPTION(p) .cell
#define BT_LD(p) .cell
#define BT_PIVOTS(p) .status
#define BT_CPIVOTS(p) .cell
#define BT_INFO(p) .status
#define BT_EXPORT(library, name, shape, k, kernel, params)         \
    static int32_t bt_thunk_##name(bt_any_fn f, bt_arg const *v) { \
        bt_fn_##name *const g = BT_SHAPE_CAST(bt_fn_##name *, f);  \
        return g(BT_SHAPE_ARGS params);                            \
    }
#include "exports/exports.def"
#undef BT_EXPORT
#include "exports/undef_kinds.h"
/* The kinds as exports/parameters.h has them, for the programs that use
 * them after this header. */
#undef BINOTETRA_EXPORTS_PARAMETERS_H
#include "exports/parameters.h"

/* The address of every export, checked against its public prototype. */
#if defined(BT_SHAPE_LINKED)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    static bt_any_fn bt_address_##name(void) {             \
        bt_fn_##name *const f = name;                      \
        return BT_SHAPE_CAST(bt_any_fn, f);                \
    }
#include "exports/exports.def"
#undef BT_EXPORT
#define BT_SHAPE_ADDRESS(name) bt_address_##name
#else
#define BT_SHAPE_ADDRESS(name) NULL
#endif

#define BT_LANES(f) 'L', #f
#define BT_VALUE(f) 'V', #f
#define BT_HAND 'H', ""
#define BT_EXPORT(library, name, shape, k, kernel, params)          \
    {#library,        #name,                                        \
     #shape,          k,                                            \
     kernel,          BT_SHAPE_TO(int, sizeof bt_kinds_##name - 1), \
     bt_kinds_##name, bt_names_##name,                              \
     bt_thunk_##name, BT_SHAPE_ADDRESS(name)},
static bt_export const bt_exports[] = {
#include "exports/exports.def"
};
#undef BT_EXPORT
#undef BT_LANES
#undef BT_VALUE
#undef BT_HAND
#undef BT_LIBRARY
#undef BT_SHAPE_ADDRESS

#define BT_SHAPE_COUNT BT_SHAPE_TO(int, sizeof bt_exports / sizeof bt_exports[0])

/* ---- looking exports up -------------------------------------------------- */

/* The entry of the export `name`, or null. */
static inline bt_export const *bt_export_named(char const *name) {
    int i;
    for (i = 0; i < BT_SHAPE_COUNT; ++i)
        if (strcmp(bt_exports[i].name, name) == 0) return &bt_exports[i];
    return NULL;
}

/* The export's address in this program: null without BT_SHAPE_LINKED and
 * for a weak export that is absent. */
static inline bt_any_fn bt_export_fn(bt_export const *x) {
    return x->address != NULL ? x->address() : NULL;
}

static inline int bt_is_shape(bt_export const *x, char const *shape) {
    return strcmp(x->shape, shape) == 0;
}

/* The components of the other number type: a conversion of k-component
 * numbers writes numbers of bt_other_k(k). */
static inline int bt_other_k(int k) {
    return k == 2 ? 4 : 2;
}

/*
 * The parameter kinds of a shape for numbers of k components, into out
 * (at least BT_SHAPE_MAXP + 1 bytes): 1, or 0 for a shape this header has
 * no caller for.
 */
static inline int bt_shape_layout(char const *shape, int k, char *out) {
    /* Upper case: k parameters of that kind (one per component); lower
     * case: one; R: the other number type's count of outputs (a
     * conversion's result). */
    static struct {
        char const *shape, *groups;
    } const layouts[] = {{"elementwise", "OIss"},  {"binary", "OIIss"},
                         {"dual", "OOIss"},        {"power", "OIiss"},
                         {"scalar", "OI"},         {"sum", "oIss"},
                         {"ip", "oIIs"},           {"norm", "oIs"},
                         {"gauss", "OBBs"},        {"lu", "OOBs"},
                         {"inv", "OBBs"},          {"tostr", "txsIs"},
                         {"fromstr", "Oxc"},       {"convert", "RIss"},
                         {"compare", "vIIss"},     {"dot", "sIIon"},
                         {"reduce", "sIon"},       {"setthreads", "sn"},
                         {"getthreads", "xn"},     {"gemm", "ppsssfIlIlfBln"},
                         {"axpy", "sfIBn"},        {"scal", "sfBn"},
                         {"gemv", "pssfIlIfBn"},   {"syrk", "ppssfIlfBln"},
                         {"trsm", "ppppssfIlBln"}, {"dotd", "siion"},
                         {"gemvd", "pssfilifBn"},  {"scale", "OIwss"},
                         {"split", "OvIss"}};
    size_t i;
    if (k < 1 || k > BT_SHAPE_MAXK) return 0;
    for (i = 0; i < sizeof layouts / sizeof layouts[0]; ++i) {
        if (strcmp(layouts[i].shape, shape) == 0) {
            char const *g;
            for (g = layouts[i].groups; *g != '\0'; ++g) {
                int const upper = *g >= 'A' && *g <= 'Z';
                int const count = *g == 'R' ? bt_other_k(k) : upper ? k : 1;
                char const kind = *g == 'R' ? 'O' : upper ? *g : BT_SHAPE_TO(char, *g - 'a' + 'A');
                int j;
                for (j = 0; j < count; ++j) *out++ = kind;
            }
            *out = '\0';
            return 1;
        }
    }
    return 0;
}

/* Whether the parameters of x are those of its shape, so that the caller
 * of the shape can call it. */
static inline int bt_export_regular(bt_export const *x) {
    char want[BT_SHAPE_MAXP + 1];
    return bt_shape_layout(x->shape, x->k, want) && strcmp(want, x->kinds) == 0;
}

/* ---- the callers --------------------------------------------------------- */

/*
 * Any export, with the array (words[p]) or cell (cells[p], status[p],
 * texts[p]) of each parameter p chosen by its kind; the lists a program
 * does not need may be null.
 */
static inline int32_t bt_call_params(bt_export const *x, bt_any_fn f, double *const *words,
                                     int32_t const *const *cells, int32_t *const *status,
                                     char *const *texts) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    memset(v, 0, sizeof v);
    for (p = 0; p < x->nparams; ++p) {
        switch (x->kinds[p]) {
            case 'O':
            case 'B':
                v[p].out = words[p];
                break;
            case 'I':
            case 'F':
                v[p].in = words[p];
                break;
            case 'S':
            case 'P':
            case 'L':
            case 'W':
                v[p].cell = cells[p];
                break;
            case 'X':
            case 'V':
            case 'N':
                v[p].status = status[p];
                break;
            case 'T':
                v[p].text = texts[p];
                break;
            default: /* 'C' */
                v[p].ctext = texts[p];
                break;
        }
    }
    return x->call(f, v);
}

/* Appends k component arrays, as outputs or as inputs. */
static inline int bt_put_out(bt_arg *v, int at, int k, double *const *c) {
    int j;
    for (j = 0; j < k; ++j) v[at + j].out = c[j];
    return at + k;
}

static inline int bt_put_in(bt_arg *v, int at, int k, double const *const *c) {
    int j;
    for (j = 0; j < k; ++j) v[at + j].in = c[j];
    return at + k;
}

/* r[i] = f(a[i]), i < m*n. */
static inline int32_t bt_call_elementwise(bt_export const *x, bt_any_fn f, double *const *r,
                                          double const *const *a, int32_t const *m,
                                          int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_out(v, 0, x->k, r), x->k, a);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* r[i] = a[i] op b[i], i < m*n. */
static inline int32_t bt_call_binary(bt_export const *x, bt_any_fn f, double *const *r,
                                     double const *const *a, double const *const *b,
                                     int32_t const *m, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_in(v, bt_put_out(v, 0, x->k, r), x->k, a), x->k, b);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* (r[i], s[i]) = f(a[i]), i < m*n. */
static inline int32_t bt_call_dual(bt_export const *x, bt_any_fn f, double *const *r,
                                   double *const *s, double const *const *a, int32_t const *m,
                                   int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_out(v, bt_put_out(v, 0, x->k, r), x->k, s), x->k, a);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* r[i] = a[i]^e, i < m*n. */
static inline int32_t bt_call_power(bt_export const *x, bt_any_fn f, double *const *r,
                                    double const *const *a, double const *e, int32_t const *m,
                                    int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_out(v, 0, x->k, r), x->k, a);
    v[p++].in = e;
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* r[i] = a[i] as the other number type (r of bt_other_k(k) arrays). */
static inline int32_t bt_call_convert(bt_export const *x, bt_any_fn f, double *const *r,
                                      double const *const *a, int32_t const *m, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_out(v, 0, bt_other_k(x->k), r), x->k, a);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* codes[i] = the comparison of a[i] with b[i]. */
static inline int32_t bt_call_compare(bt_export const *x, bt_any_fn f, int32_t *codes,
                                      double const *const *a, double const *const *b,
                                      int32_t const *m, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].status = codes;
    p = bt_put_in(v, bt_put_in(v, 1, x->k, a), x->k, b);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* r[i] = a[i] 2^e[i], e an int32_t array. */
static inline int32_t bt_call_scale(bt_export const *x, bt_any_fn f, double *const *r,
                                    double const *const *a, int32_t const *e, int32_t const *m,
                                    int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_in(v, bt_put_out(v, 0, x->k, r), x->k, a);
    v[p++].cell = e;
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* (r[i], e[i]) = the fraction and the exponent of a[i]. */
static inline int32_t bt_call_split(bt_export const *x, bt_any_fn f, double *const *r, int32_t *e,
                                    double const *const *a, int32_t const *m, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_out(v, 0, x->k, r);
    v[p++].status = e;
    p = bt_put_in(v, p, x->k, a);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* r[0] = f(a[0]). */
static inline int32_t bt_call_scalar(bt_export const *x, bt_any_fn f, double *const *r,
                                     double const *const *a) {
    bt_arg v[BT_SHAPE_MAXP];
    bt_put_in(v, bt_put_out(v, 0, x->k, r), x->k, a);
    return x->call(f, v);
}

/* result[0 .. k-1] = the sum of a[i], i < m*n. */
static inline int32_t bt_call_sum(bt_export const *x, bt_any_fn f, double *result,
                                  double const *const *a, int32_t const *m, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].out = result;
    p = bt_put_in(v, 1, x->k, a);
    v[p++].cell = m;
    v[p].cell = n;
    return x->call(f, v);
}

/* result = the sum of xv[i] * yv[i], i < n. */
static inline int32_t bt_call_ip(bt_export const *x, bt_any_fn f, double *result,
                                 double const *const *xv, double const *const *yv,
                                 int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].out = result;
    p = bt_put_in(v, bt_put_in(v, 1, x->k, xv), x->k, yv);
    v[p].cell = n;
    return x->call(f, v);
}

/* result = sqrt(sum of xv[i]^2), i < n. */
static inline int32_t bt_call_norm(bt_export const *x, bt_any_fn f, double *result,
                                   double const *const *xv, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].out = result;
    p = bt_put_in(v, 1, x->k, xv);
    v[p].cell = n;
    return x->call(f, v);
}

/* The matrix routines: three groups of k arrays, then the order. */
static inline int32_t bt_call_matrix(bt_export const *x, bt_any_fn f, double *const *g0,
                                     double *const *g1, double *const *g2, int32_t const *n) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_out(v, bt_put_out(v, bt_put_out(v, 0, x->k, g0), x->k, g1), x->k, g2);
    v[p].cell = n;
    return x->call(f, v);
}

/* Solve A x = b (xv written, a and b overwritten). */
static inline int32_t bt_call_gauss(bt_export const *x, bt_any_fn f, double *const *xv,
                                    double *const *a, double *const *b, int32_t const *n) {
    return bt_call_matrix(x, f, xv, a, b, n);
}

/* A = L U (l and u written, a overwritten). */
static inline int32_t bt_call_lu(bt_export const *x, bt_any_fn f, double *const *l,
                                 double *const *u, double *const *a, int32_t const *n) {
    return bt_call_matrix(x, f, l, u, a, n);
}

/* The inverse of A (ainv written, a and the work vector y overwritten). */
static inline int32_t bt_call_inv(bt_export const *x, bt_any_fn f, double *const *ainv,
                                  double *const *a, double *const *y, int32_t const *n) {
    return bt_call_matrix(x, f, ainv, a, y, n);
}

/* One number a[0] as text of *digits digits in a buffer of *size bytes. */
static inline int32_t bt_call_tostr(bt_export const *x, bt_any_fn f, char *text, int32_t *status,
                                    int32_t const *size, double const *const *a,
                                    int32_t const *digits) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].text = text;
    v[1].status = status;
    v[2].cell = size;
    p = bt_put_in(v, 3, x->k, a);
    v[p].cell = digits;
    return x->call(f, v);
}

/* One number r[0] from a text. */
static inline int32_t bt_call_fromstr(bt_export const *x, bt_any_fn f, double *const *r,
                                      int32_t *status, char const *text) {
    bt_arg v[BT_SHAPE_MAXP];
    int p = bt_put_out(v, 0, x->k, r);
    v[p++].status = status;
    v[p].ctext = text;
    return x->call(f, v);
}

/* The linear-algebra reductions: result = sum of xv[i] * yv[i], i < *n
 * (dot), or a reduction of xv (reduce: a sum, a norm); info written. */
static inline int32_t bt_call_dot(bt_export const *x, bt_any_fn f, int32_t const *n,
                                  double const *const *xv, double const *const *yv, double *result,
                                  int32_t *info) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].cell = n;
    p = bt_put_in(v, bt_put_in(v, 1, x->k, xv), x->k, yv);
    v[p++].out = result;
    v[p].status = info;
    return x->call(f, v);
}

static inline int32_t bt_call_reduce(bt_export const *x, bt_any_fn f, int32_t const *n,
                                     double const *const *xv, double *result, int32_t *info) {
    bt_arg v[BT_SHAPE_MAXP];
    int p;
    v[0].cell = n;
    p = bt_put_in(v, 1, x->k, xv);
    v[p++].out = result;
    v[p].status = info;
    return x->call(f, v);
}

#endif /* BINOTETRA_TESTS_SUPPORT_SHAPE_CALLS_H */
