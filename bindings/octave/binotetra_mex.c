/*
 * binotetra_mex: MEX gateway to every export of binofun, binolin, tetrafun,
 * tetralin and bitetra, for GNU Octave and MATLAB.
 *
 *   [out1, out2, ...] = binotetra_mex ('name', in1, in2, ...)
 *
 * The first argument names the export; the others are its input component
 * arrays (real double arrays) in the export's parameter order, and the
 * outputs are its output component arrays followed by the arrays it
 * overwrites (the reduced matrix, the reduced right-hand side, the work
 * vector), as the routine leaves them.  Inputs are never modified: the
 * routines work on copies.  The .m files beside this source (ddsqrt.m, ...)
 * call the gateway and carry the help text.
 *
 * Element-wise functions accept arrays of any size; the arithmetic (ddadd,
 * ..., qddiv) takes two numbers of one size; the scalar exports
 * (ddexp, ddsin, ..., qdtan) are applied to every element.  A lower
 * component given as a scalar applies to every element.  The exponent of
 * qdpow is a scalar or has the size of the argument (one exponent per
 * element: the export is called once per distinct exponent).
 *
 * Failure answers: ddexp and qdexp answer an overflow, the trigonometric
 * functions a failed argument reduction (and so do their array forms
 * ddexpv, ..., qdtanv), with fixed answers that are not
 * values of the function; a call that gives any raises the warning
 * binotetra:failure naming the function and the count, and
 *   binotetra_mex ('failed', 'name', out1, ..., outK [, in1, ..., inK])
 * tells which elements hold one (qdtan, whose failure answer is NaN, needs
 * the argument to tell a NaN of a NaN apart).  Reductions run
 * over all elements in storage (column-major) order.  Matrices are square,
 * in the native column-major layout, which is the libraries' layout.
 *
 * The decimal printers ddtostr and qdtostr take the components, the digit
 * count and the buffer size (empty: a buffer that holds every text) and
 * give a char matrix, one row per element padded with blanks, and the
 * status of every element; the parsers ddfromstr and qdfromstr take a char
 * row (one text), a char matrix (one text per row) or a cell array of char
 * rows and give the components and the status of every text.
 *
 * binotetra_mex ('available', 'name') tells whether an export can be called.
 *
 * An export of a shape without handling of its own here (the matrix
 * routines to come) is called by the kinds of its parameters: one argument
 * for every parameter but the status and info cells, in order (an input
 * array; a copy of an in-and-out array, given back; a count, or an array
 * whose size it takes, for an output or pivot array; one number of at most
 * K words for a factor; an integer for a size, option or leading-dimension
 * cell; integers for a pivot array read; the buffer size of a text; a char
 * row), and one result for every parameter it writes, in order (arrays,
 * pivots as int32, the text up to its NUL, the status and info cells).
 * The sizes are the caller's: the export writes what its cells say.
 *   binotetra_mex ('bykinds', 'name', arguments...)  any export so
 *   binotetra_mex ('signature', 'name')              its arguments and
 *   binotetra_mex ('signature', k, '(BT_IN(a), ...)') results, a struct array
 *   binotetra_mex ('table')        the exports: name, library, shape, k,
 *                                  kernel, parameters, available
 *   binotetra_mex ('native', 'op', k [, 'shape', ...])  the export of the
 *       kernel ieee_dd_op, else dd_op (k = 2; qd_ for k = 4) of the first of
 *       the shapes that has one (element-wise, then scalar, when none is
 *       named), or
 *       with op '' the first export of the shape; '' when none.  The
 *       methods of dd and qd find their exports so.
 *
 * The list of exports, their libraries, shapes, numbers of components,
 * kernels and parameters come from the export table exports/exports.def,
 * included below as an X-macro; an export of a shape bound here whose
 * declaration does not have the parameters of its shape does not compile,
 * and an export of any other shape (BT_BOUND_<shape> below) is called by
 * kinds.  Built with only the documented MEX API,
 * from the top of the source tree (the one -I makes include/ and exports/ visible): mkoctfile --mex
 * -I. bindings/octave/binotetra_mex.c -L<libdir> -lbinofun -lbinolin -ltetrafun -ltetralin
 * -lbitetra mex -I. bindings/octave/binotetra_mex.c -L<libdir> -lbinofun -lbinolin -ltetrafun
 * -ltetralin -lbitetra Defining BINOTETRA_MEX_OPTIONAL_EXPORTS (GCC and Clang on ELF platforms)
 * makes the exports weak references, so that the gateway loads even when a
 * library lacks some of them; those report "not available".
 */
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "include/binofun.h"
#include "include/binolin.h"
#include "include/bitetra.h"
#include "include/bitetralin.h"
#include "include/tetrafun.h"
#include "include/tetralin.h"
#include "mex.h"

#ifdef BINOTETRA_MEX_MADE_UP
#include "bindings/octave/tests/made_up.h"
#endif

#if defined(BINOTETRA_MEX_OPTIONAL_EXPORTS) && (defined(__GNUC__) || defined(__clang__))
#include "exports/weak.h"
#ifdef BINOTETRA_MEX_MADE_UP
#pragma weak ddzzmade
#endif
#define PRESENT(f) ((f) != NULL)
#else
#define PRESENT(f) 1
#endif

#define MAXK 4 /* components of a quad-double */
#define SIZE_MAX32 2147483647.0

/* An export whose parameters differ from those of its shape must not
 * compile, whatever the flags. */
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wincompatible-pointer-types"
#endif

/* The C type of each shape of the export table, for k = 2 and k = 4
 * components: outputs (O), inputs (I), the exponent (E), size cells (S), a
 * printer's text buffer and status (T) and a parser's status and text (CT). */
#define O2 double *, double *
#define O4 double *, double *, double *, double *
#define I2 double const *, double const *
#define I4 double const *, double const *, double const *, double const *
#define E double const *
#define S int32_t const *
#define T char *, int32_t *
#define CT int32_t *, char const *
#define BT_SHAPES(X)                 \
    X(elementwise_2, (O2, I2, S, S)) \
    X(elementwise_4, (O4, I4, S, S)) \
    X(binary_2, (O2, I2, I2, S, S))  \
    X(binary_4, (O4, I4, I4, S, S))  \
    X(power_2, (O2, I2, E, S, S))    \
    X(power_4, (O4, I4, E, S, S))    \
    X(scalar_2, (O2, I2))            \
    X(scalar_4, (O4, I4))            \
    X(sum_2, (double *, I2, S, S))   \
    X(sum_4, (double *, I4, S, S))   \
    X(ip_2, (double *, I2, I2, S))   \
    X(ip_4, (double *, I4, I4, S))   \
    X(norm_2, (double *, I2, S))     \
    X(norm_4, (double *, I4, S))     \
    X(gauss_2, (O2, O2, O2, S))      \
    X(gauss_4, (O4, O4, O4, S))      \
    X(lu_2, (O2, O2, O2, S))         \
    X(lu_4, (O4, O4, O4, S))         \
    X(inv_2, (O2, O2, O2, S))        \
    X(inv_4, (O4, O4, O4, S))        \
    X(tostr_2, (T, S, I2, S))        \
    X(tostr_4, (T, S, I4, S))        \
    X(fromstr_2, (O2, CT))           \
    X(fromstr_4, (O4, CT))
#define BT_FUNCTION_TYPE(type, params) typedef int32_t(BINOTETRA_CALL *type##_fn) params;
BT_SHAPES(BT_FUNCTION_TYPE)
#undef BT_FUNCTION_TYPE

/* The export, called through the member of its shape and size. */
union function {
#define BT_MEMBER(type, params) type##_fn type;
    BT_SHAPES(BT_MEMBER)
#undef BT_MEMBER
};
#undef O2
#undef O4
#undef I2
#undef I4
#undef E
#undef S
#undef T
#undef CT

/* The shapes of the export table; SHAPE_kinds an export of any other shape,
 * called by the kinds of its parameters. */
enum shape {
    SHAPE_kinds,
    SHAPE_elementwise,
    SHAPE_binary,
    SHAPE_power,
    SHAPE_scalar,
    SHAPE_sum,
    SHAPE_ip,
    SHAPE_norm,
    SHAPE_gauss,
    SHAPE_lu,
    SHAPE_inv,
    SHAPE_tostr,
    SHAPE_fromstr
};

struct entry {
    const char *name;
    int present; /* the export can be called */
    enum shape shape;
    int k; /* components of a number */
    union function f;
    const char *library, *shape_name;
    const char *kernel; /* the value kernel of a generated export, NULL for one by hand */
    const char *params; /* the parameters as the table writes them: "(BT_OUT(r_hi), ...)" */
    int32_t (*call)(void *const *); /* the export on its arguments in order */
};

static const char *current; /* the export being called, for messages */

static void warn_failures(const struct entry *e, double *const *c, double *const *x, size_t count);

/* Errors end the call (the interpreter frees every array made so far). */
static void fail(const char *id, const char *problem, const char *what) {
    mexErrMsgIdAndTxt(id, "%s: %s %s", current, what, problem);
}

/* ---- argument checks ----------------------------------------------------- */
static void check_double(const mxArray *a, const char *what) {
    if (!mxIsDouble(a) || mxIsComplex(a) || mxIsSparse(a))
        fail("binotetra:type", "must be a real full double array", what);
}

static int same_size(const mxArray *a, const mxArray *b) {
    mwSize na = mxGetNumberOfDimensions(a), nb = mxGetNumberOfDimensions(b);
    const mwSize *da = mxGetDimensions(a), *db = mxGetDimensions(b);
    mwSize i;
    if (na != nb) return 0;
    for (i = 0; i < na; i++)
        if (da[i] != db[i]) return 0;
    return 1;
}

/* The k component arrays of one number array: real doubles of one size
 * (scalar lower components have been expanded by expand_lower). */
static void check_number(const mxArray *const *p, int k, const char *what) {
    int i;
    for (i = 0; i < k; i++) {
        check_double(p[i], what);
        if (!same_size(p[i], p[0]))
            fail("binotetra:size", "has components of different sizes", what);
    }
}

static int32_t size32(double v, const char *what) {
    if (v > SIZE_MAX32) fail("binotetra:size", "exceeds the 32-bit size limit", what);
    return (int32_t)v;
}

/* Order of a square matrix. */
static int32_t order(const mxArray *a, const char *what) {
    if (mxGetNumberOfDimensions(a) != 2 || mxGetM(a) != mxGetN(a))
        fail("binotetra:size", "must be a square matrix", what);
    return size32((double)mxGetM(a), what);
}

static double *data(const mxArray *a) {
    return (double *)mxGetData(a);
}

/* New arrays of the size of `like`, all zero. */
static mxArray *like(const mxArray *a) {
    return mxCreateNumericArray(mxGetNumberOfDimensions(a), mxGetDimensions(a), mxDOUBLE_CLASS,
                                mxREAL);
}

/* Hand the first nlhs (at least one) of the `count` results to the caller
 * and free the rest. */
static void give(int nlhs, mxArray *plhs[], mxArray **res, int count) {
    int i, n = nlhs < 1 ? 1 : nlhs;
    for (i = 0; i < count; i++) {
        if (i < n)
            plhs[i] = res[i];
        else
            mxDestroyArray(res[i]);
    }
}

/* ---- the shapes of the exports ------------------------------------------- */

/* The bits of a binary64, to group equal exponents. */
static uint64_t bits_of(double v) {
    uint64_t b;
    memcpy(&b, &v, sizeof b);
    return b;
}

static const double *sort_key; /* the exponents, for compare_exponents */

static int compare_exponents(const void *a, const void *b) {
    uint64_t x = bits_of(sort_key[*(const size_t *)a]), y = bits_of(sort_key[*(const size_t *)b]);
    size_t i = *(const size_t *)a, j = *(const size_t *)b;
    if (x != y) return x < y ? -1 : 1;
    return i < j ? -1 : (i > j ? 1 : 0);
}

/* The power export with one exponent per element: one call per distinct
 * exponent (by its bits), on the elements that have it, gathered into
 * contiguous arrays and scattered back. */
static void power_each(const struct entry *e, double *const *c, double *const *x, const double *ex,
                       size_t count) {
    size_t *order = (size_t *)mxMalloc(count * sizeof *order);
    double *buf = (double *)mxMalloc(2 * MAXK * count * sizeof *buf);
    double *in[MAXK], *out[MAXK];
    size_t i, start, run, t;
    int j, k = e->k;
    for (i = 0; i < count; i++) order[i] = i;
    sort_key = ex;
    qsort(order, count, sizeof *order, compare_exponents);
    for (j = 0; j < k; j++) {
        in[j] = buf + (size_t)j * count;
        out[j] = buf + (size_t)(MAXK + j) * count;
    }
    for (start = 0; start < count; start += run) {
        double v = ex[order[start]];
        int32_t m, one = 1;
        for (run = 1; start + run < count && bits_of(ex[order[start + run]]) == bits_of(v); run++) {
        }
        m = (int32_t)run;
        for (t = 0; t < run; t++)
            for (j = 0; j < k; j++) in[j][t] = x[j][order[start + t]];
        if (k == 2)
            e->f.power_2(out[0], out[1], in[0], in[1], &v, &m, &one);
        else
            e->f.power_4(out[0], out[1], out[2], out[3], in[0], in[1], in[2], in[3], &v, &m, &one);
        for (t = 0; t < run; t++)
            for (j = 0; j < k; j++) c[j][order[start + t]] = out[j][t];
    }
    mxFree(buf);
    mxFree(order);
}

/* The scalar lower components of the numbers among the inputs `in`
 * replaced by arrays of the size of their leading component, filled with
 * that value. */
static void expand_lower(const mxArray **in, int numbers, int k) {
    int g, j;
    for (g = 0; g < numbers; g++) {
        const mxArray *lead = in[g * k];
        size_t count = mxGetNumberOfElements(lead), i;
        for (j = 1; j < k; j++) {
            const mxArray *a = in[g * k + j];
            mxArray *wide;
            double v, *w;
            if (mxGetNumberOfElements(a) != 1 || same_size(a, lead)) continue;
            check_double(a, "a lower component");
            v = mxGetScalar(a);
            wide = like(lead);
            w = data(wide);
            for (i = 0; i < count; i++) w[i] = v;
            in[g * k + j] = wide;
        }
    }
}

/* Element-wise exports, qdpow (the exponent in p[k]) and the scalar exports
 * applied to every element.  In p[0 .. k-1]: the components. */
static void elementwise(const struct entry *e, const mxArray *const *p, mxArray **r) {
    const mxArray *a = p[0];
    double *c[MAXK], *x[MAXK];
    size_t i, count = mxGetNumberOfElements(a);
    int j, k = e->k;
    check_number(p, k, "the argument");
    for (j = 0; j < k; j++) {
        r[j] = like(a);
        c[j] = data(r[j]);
        x[j] = data(p[j]);
    }
    if (count == 0) return;
    if (e->shape == SHAPE_scalar) {
        for (i = 0; i < count; i++) {
            if (k == 2)
                e->f.scalar_2(c[0] + i, c[1] + i, x[0] + i, x[1] + i);
            else
                e->f.scalar_4(c[0] + i, c[1] + i, c[2] + i, c[3] + i, x[0] + i, x[1] + i, x[2] + i,
                              x[3] + i);
        }
        warn_failures(e, c, x, count);
        return;
    }
    {
        /* m = rows, n = all further dimensions; the libraries multiply the
         * two sizes exactly. */
        int32_t m = size32((double)mxGetM(a), "the number of rows");
        int32_t n = size32((double)mxGetN(a), "the number of columns");
        if (e->shape == SHAPE_power && mxGetNumberOfElements(p[k]) != 1) {
            power_each(e, c, x, data(p[k]), count);
        } else if (e->shape == SHAPE_power) {
            double ex = mxGetScalar(p[k]);
            if (k == 2)
                e->f.power_2(c[0], c[1], x[0], x[1], &ex, &m, &n);
            else
                e->f.power_4(c[0], c[1], c[2], c[3], x[0], x[1], x[2], x[3], &ex, &m, &n);
        } else if (k == 2) {
            e->f.elementwise_2(c[0], c[1], x[0], x[1], &m, &n);
        } else {
            e->f.elementwise_4(c[0], c[1], c[2], c[3], x[0], x[1], x[2], x[3], &m, &n);
        }
    }
    warn_failures(e, c, x, count); /* the array forms of the scalar functions */
}

/* Arithmetic: a in p[0 .. k-1], b in p[k .. 2k-1], of one size. */
static void binary(const struct entry *e, const mxArray *const *p, mxArray **r) {
    const mxArray *a = p[0];
    double *c[MAXK], *x[MAXK], *y[MAXK];
    int32_t m, n;
    int j, k = e->k;
    check_number(p, k, "a");
    check_number(p + k, k, "b");
    if (!same_size(p[k], a)) fail("binotetra:size", "must have the size of a", "b");
    for (j = 0; j < k; j++) {
        r[j] = like(a);
        c[j] = data(r[j]);
        x[j] = data(p[j]);
        y[j] = data(p[k + j]);
    }
    if (mxGetNumberOfElements(a) == 0) return;
    m = size32((double)mxGetM(a), "the number of rows");
    n = size32((double)mxGetN(a), "the number of columns");
    if (k == 2)
        e->f.binary_2(c[0], c[1], x[0], x[1], y[0], y[1], &m, &n);
    else
        e->f.binary_4(c[0], c[1], c[2], c[3], x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], &m,
                      &n);
}

/* Reductions: one 1x1 result per component. */
static void reduction(const struct entry *e, const mxArray *const *p, mxArray **r) {
    double res[MAXK];
    double *x[2 * MAXK];
    int j, k = e->k, nvec = e->shape == SHAPE_ip ? 2 : 1;
    check_number(p, k, "x");
    if (nvec == 2) {
        check_number(p + k, k, "y");
        if (mxGetNumberOfElements(p[k]) != mxGetNumberOfElements(p[0]))
            fail("binotetra:size", "must have as many elements as x", "y");
    }
    for (j = 0; j < nvec * k; j++) x[j] = data(p[j]);
    if (e->shape == SHAPE_sum) {
        int32_t m = size32((double)mxGetM(p[0]), "the number of rows");
        int32_t n = size32((double)mxGetN(p[0]), "the number of columns");
        if (k == 2)
            e->f.sum_2(res, x[0], x[1], &m, &n);
        else
            e->f.sum_4(res, x[0], x[1], x[2], x[3], &m, &n);
    } else {
        int32_t n = size32((double)mxGetNumberOfElements(p[0]), "the length");
        if (e->shape == SHAPE_ip && k == 2) e->f.ip_2(res, x[0], x[1], x[2], x[3], &n);
        if (e->shape == SHAPE_ip && k == 4)
            e->f.ip_4(res, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], &n);
        if (e->shape == SHAPE_norm && k == 2) e->f.norm_2(res, x[0], x[1], &n);
        if (e->shape == SHAPE_norm && k == 4) e->f.norm_4(res, x[0], x[1], x[2], x[3], &n);
    }
    for (j = 0; j < k; j++) r[j] = mxCreateDoubleScalar(res[j]);
}

/* Gaussian elimination: outputs x, then the reduced A and b. */
static void gauss(const struct entry *e, const mxArray *const *p, mxArray **r) {
    double *x[MAXK], *a[MAXK], *b[MAXK];
    int32_t n;
    int j, k = e->k;
    check_number(p, k, "A");
    check_number(p + k, k, "b");
    n = order(p[0], "A");
    if (mxGetNumberOfElements(p[k]) != (size_t)n)
        fail("binotetra:size", "must have as many elements as A has rows", "b");
    for (j = 0; j < k; j++) {
        r[j] = mxCreateDoubleMatrix((mwSize)n, 1, mxREAL);
        r[k + j] = mxDuplicateArray(p[j]);
        r[2 * k + j] = mxDuplicateArray(p[k + j]);
        x[j] = data(r[j]);
        a[j] = data(r[k + j]);
        b[j] = data(r[2 * k + j]);
    }
    if (k == 2)
        e->f.gauss_2(x[0], x[1], a[0], a[1], b[0], b[1], &n);
    else
        e->f.gauss_4(x[0], x[1], x[2], x[3], a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &n);
}

/* LU factorisation: outputs L, U, then the reduced A. */
static void lu(const struct entry *e, const mxArray *const *p, mxArray **r) {
    double *l[MAXK], *u[MAXK], *a[MAXK];
    int32_t n;
    int j, k = e->k;
    check_number(p, k, "A");
    n = order(p[0], "A");
    for (j = 0; j < k; j++) {
        r[j] = mxCreateDoubleMatrix((mwSize)n, (mwSize)n, mxREAL);
        r[k + j] = mxCreateDoubleMatrix((mwSize)n, (mwSize)n, mxREAL);
        r[2 * k + j] = mxDuplicateArray(p[j]);
        l[j] = data(r[j]);
        u[j] = data(r[k + j]);
        a[j] = data(r[2 * k + j]);
    }
    if (k == 2)
        e->f.lu_2(l[0], l[1], u[0], u[1], a[0], a[1], &n);
    else
        e->f.lu_4(l[0], l[1], l[2], l[3], u[0], u[1], u[2], u[3], a[0], a[1], a[2], a[3], &n);
}

/* Inverse: outputs the inverse, then the factors of A and the work vector. */
static void inv(const struct entry *e, const mxArray *const *p, mxArray **r) {
    double *v[MAXK], *a[MAXK], *y[MAXK];
    int32_t n;
    int j, k = e->k;
    check_number(p, k, "A");
    n = order(p[0], "A");
    for (j = 0; j < k; j++) {
        r[j] = mxCreateDoubleMatrix((mwSize)n, (mwSize)n, mxREAL);
        r[k + j] = mxDuplicateArray(p[j]);
        r[2 * k + j] = mxCreateDoubleMatrix((mwSize)n, 1, mxREAL);
        v[j] = data(r[j]);
        a[j] = data(r[k + j]);
        y[j] = data(r[2 * k + j]);
    }
    if (k == 2)
        e->f.inv_2(v[0], v[1], a[0], a[1], y[0], y[1], &n);
    else
        e->f.inv_4(v[0], v[1], v[2], v[3], a[0], a[1], a[2], a[3], y[0], y[1], y[2], y[3], &n);
}

/* ---- decimal text -------------------------------------------------------- */

/* A buffer that holds every text of the printers: the longest, of 1100
 * digits, is a sign, the digits, a point, 'e', the exponent's sign and
 * three exponent digits, 1108 bytes with the NUL. */
#define TEXT_BUFFER 1200

/* A scalar size cell from a real double that is an integer of int32_t. */
static int32_t int32_arg(const mxArray *a, const char *what) {
    double v;
    check_double(a, what);
    if (mxGetNumberOfElements(a) != 1) fail("binotetra:size", "must be a scalar", what);
    v = mxGetScalar(a);
    if (!(v >= -2147483648.0 && v <= 2147483647.0) || v != floor(v))
        fail("binotetra:type", "must be an integer of the 32-bit range", what);
    return (int32_t)v;
}

/* The printers on every element: in p[0 .. k-1] the components, p[k] the
 * digit count, p[k+1] the buffer size (empty: a buffer that holds every
 * text).  Results: the texts as a char matrix, one row per element in
 * storage order, padded with blanks (one element: one row), and the status
 * of every element, an array of the argument's size. */
static void tostr(const struct entry *e, const mxArray *const *p, mxArray **r) {
    double *x[MAXK], *st;
    char **rows, *buf;
    size_t i, count;
    int32_t digits, size;
    int j, k = e->k, enough = mxIsEmpty(p[k + 1]);
    check_number(p, k, "the argument");
    digits = int32_arg(p[k], "the digit count");
    size = enough ? TEXT_BUFFER : int32_arg(p[k + 1], "the buffer size");
    count = mxGetNumberOfElements(p[0]);
    for (j = 0; j < k; j++) x[j] = data(p[j]);
    r[1] = like(p[0]);
    st = data(r[1]);
    rows = (char **)mxCalloc(count + 1, sizeof *rows);
    buf = (char *)mxMalloc(size > 0 ? (size_t)size : 1);
    for (i = 0; i < count; i++) {
        int32_t status = -2;
        if (k == 2)
            e->f.tostr_2(buf, &status, &size, x[0] + i, x[1] + i, &digits);
        else
            e->f.tostr_4(buf, &status, &size, x[0] + i, x[1] + i, x[2] + i, x[3] + i, &digits);
        if (enough && status > 0) { /* never expected: a text longer than the buffer */
            int32_t need = status;
            char *big = (char *)mxMalloc((size_t)need);
            if (k == 2)
                e->f.tostr_2(big, &status, &need, x[0] + i, x[1] + i, &digits);
            else
                e->f.tostr_4(big, &status, &need, x[0] + i, x[1] + i, x[2] + i, x[3] + i, &digits);
            mxFree(buf);
            buf = big;
        }
        st[i] = (double)status;
        rows[i] = (char *)mxMalloc(status == 0 ? strlen(buf) + 1 : 1);
        if (status == 0)
            strcpy(rows[i], buf);
        else
            rows[i][0] = '\0';
    }
    if (count == 0)
        r[0] = mxCreateString("");
    else
        r[0] = mxCreateCharMatrixFromStrings((mwSize)count, (const char **)rows);
    for (i = 0; i < count; i++) mxFree(rows[i]);
    mxFree(rows);
    mxFree(buf);
}

/* The characters of a char array from `start`, `step` apart, as a C text;
 * a NUL or a character beyond ASCII, which the grammar has no place for,
 * becomes \001, so that the text is malformed rather than cut short. */
static char *text_of(const mxArray *a, size_t start, size_t step, size_t length) {
    const mxChar *c = mxGetChars(a);
    char *t = (char *)mxMalloc(length + 1);
    size_t i;
    for (i = 0; i < length; i++) {
        unsigned v = (unsigned)c[start + i * step];
        t[i] = (char)(v == 0 || v > 127 ? 1 : v);
    }
    t[length] = '\0';
    return t;
}

/* The parsers: p[0] is a char array (at most one row: one text; more: one
 * text per row) or a cell array of char rows (one text per cell).  Results:
 * the k components and the status, arrays with one element per text (a
 * column for the rows of a char matrix, the cell's size for a cell). */
static void fromstr(const struct entry *e, const mxArray *const *p, mxArray **r) {
    const mxArray *a = p[0];
    double *c[MAXK], *st;
    size_t i, count;
    int j, k = e->k, cell = mxIsCell(a);
    if (!cell && !mxIsChar(a))
        fail("binotetra:type", "must be a char array or a cell array of them", "the text");
    if (!cell && mxGetNumberOfDimensions(a) != 2)
        fail("binotetra:size", "must be a char row or a char matrix", "the text");
    count = cell ? mxGetNumberOfElements(a) : (mxGetM(a) <= 1 ? 1 : mxGetM(a));
    for (j = 0; j <= k; j++) {
        r[j] = cell ? like(a) : mxCreateDoubleMatrix((mwSize)count, 1, mxREAL);
        if (j < k) c[j] = data(r[j]);
    }
    st = data(r[k]);
    for (i = 0; i < count; i++) {
        const mxArray *one = cell ? mxGetCell(a, (mwIndex)i) : a;
        char *t;
        double w[MAXK];
        int32_t status = -2;
        if (cell && (one == NULL || !mxIsChar(one) || mxGetM(one) > 1))
            fail("binotetra:type", "must hold char rows only", "the cell array of texts");
        if (cell || mxGetM(a) <= 1)
            t = text_of(one, 0, 1, mxGetNumberOfElements(one));
        else
            t = text_of(a, i, mxGetM(a), mxGetN(a));
        if (k == 2)
            e->f.fromstr_2(&w[0], &w[1], &status, t);
        else
            e->f.fromstr_4(&w[0], &w[1], &w[2], &w[3], &status, t);
        mxFree(t);
        for (j = 0; j < k; j++) c[j][i] = w[j];
        st[i] = (double)status;
    }
}

/* ---- dispatch ------------------------------------------------------------ */

/* Every export as a function of the array of its arguments' addresses, in
 * the order of its parameters: call_NAME(a) is NAME(a[0], a[1], ...), each
 * void * converted to the parameter's type, BT_COUNT counting the
 * parameters of the table line. */
#define BT_COUNT(...)                                                                              \
    BT_COUNT_(__VA_ARGS__, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, \
              30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,  \
              9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define BT_COUNT_(x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, \
                  x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34,  \
                  x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47, x48, n, ...)    \
    n
#define BT_A1 a[0]
#define BT_A2 BT_A1, a[1]
#define BT_A3 BT_A2, a[2]
#define BT_A4 BT_A3, a[3]
#define BT_A5 BT_A4, a[4]
#define BT_A6 BT_A5, a[5]
#define BT_A7 BT_A6, a[6]
#define BT_A8 BT_A7, a[7]
#define BT_A9 BT_A8, a[8]
#define BT_A10 BT_A9, a[9]
#define BT_A11 BT_A10, a[10]
#define BT_A12 BT_A11, a[11]
#define BT_A13 BT_A12, a[12]
#define BT_A14 BT_A13, a[13]
#define BT_A15 BT_A14, a[14]
#define BT_A16 BT_A15, a[15]
#define BT_A17 BT_A16, a[16]
#define BT_A18 BT_A17, a[17]
#define BT_A19 BT_A18, a[18]
#define BT_A20 BT_A19, a[19]
#define BT_A21 BT_A20, a[20]
#define BT_A22 BT_A21, a[21]
#define BT_A23 BT_A22, a[22]
#define BT_A24 BT_A23, a[23]
#define BT_A25 BT_A24, a[24]
#define BT_A26 BT_A25, a[25]
#define BT_A27 BT_A26, a[26]
#define BT_A28 BT_A27, a[27]
#define BT_A29 BT_A28, a[28]
#define BT_A30 BT_A29, a[29]
#define BT_A31 BT_A30, a[30]
#define BT_A32 BT_A31, a[31]
#define BT_A33 BT_A32, a[32]
#define BT_A34 BT_A33, a[33]
#define BT_A35 BT_A34, a[34]
#define BT_A36 BT_A35, a[35]
#define BT_A37 BT_A36, a[36]
#define BT_A38 BT_A37, a[37]
#define BT_A39 BT_A38, a[38]
#define BT_A40 BT_A39, a[39]
#define BT_A41 BT_A40, a[40]
#define BT_A42 BT_A41, a[41]
#define BT_A43 BT_A42, a[42]
#define BT_A44 BT_A43, a[43]
#define BT_A45 BT_A44, a[44]
#define BT_A46 BT_A45, a[45]
#define BT_A47 BT_A46, a[46]
#define BT_A48 BT_A47, a[47]
#define BT_ARGS_(n) BT_A##n
#define BT_ARGS(n) BT_ARGS_(n)
#define MAXP 48 /* parameters of an export at most */
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    static int32_t call_##name(void *const *a) {           \
        return name(BT_ARGS(BT_COUNT params));             \
    }
#include "exports/exports.def"
#ifdef BINOTETRA_MEX_MADE_UP
#include "bindings/octave/tests/made_up.def"
#endif
#undef BT_LIBRARY
#undef BT_EXPORT

/* The entry of the export `name` in *e, or with `name` NULL the entry
 * number `index` of the table; 0 when there is none. */
static int lookup_entry(const char *name, size_t index, struct entry *e) {
    /* An automatic table: the weak addresses are not constant expressions. */
    const struct entry table[] = {
/* The shapes the gateway binds by shape, each BT_BOUND_<shape> defined as
 * "~, 1": BT_IS_BOUND(shape) is 1 for those and 0 for any other shape (its
 * BT_BOUND_<shape> stays one token), whose exports are called by the kinds
 * of their parameters. */
#define BT_BOUND_elementwise ~, 1
#define BT_BOUND_binary ~, 1
#define BT_BOUND_power ~, 1
#define BT_BOUND_scalar ~, 1
#define BT_BOUND_sum ~, 1
#define BT_BOUND_ip ~, 1
#define BT_BOUND_norm ~, 1
#define BT_BOUND_gauss ~, 1
#define BT_BOUND_lu ~, 1
#define BT_BOUND_inv ~, 1
#define BT_BOUND_tostr ~, 1
#define BT_BOUND_fromstr ~, 1
#define BT_SECOND(a, b, ...) b
#define BT_IS_BOUND_(...) BT_SECOND(__VA_ARGS__, 0, )
#define BT_IS_BOUND(shape) BT_IS_BOUND_(BT_BOUND_##shape)
#define BT_ENTRY_1(library, name, shape, k, kernel, params)                 \
    {#name,    PRESENT(name), SHAPE_##shape, k,      {.shape##_##k = name}, \
     #library, #shape,        kernel,        params, call_##name},
#define BT_ENTRY_0(library, name, shape, k, kernel, params) \
    {#name, PRESENT(name), SHAPE_kinds, k, {NULL}, #library, #shape, kernel, params, call_##name},
#define BT_ENTRY_(c) BT_ENTRY_##c
#define BT_ENTRY(c) BT_ENTRY_(c)
#define BT_LANES(f) #f
#define BT_VALUE(f) #f
#define BT_HAND NULL
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_ENTRY(BT_IS_BOUND(shape))(library, name, shape, k, kernel, #params)
#include "exports/exports.def"
#ifdef BINOTETRA_MEX_MADE_UP
#include "bindings/octave/tests/made_up.def"
#endif
#undef BT_LIBRARY
#undef BT_EXPORT
    };
    size_t i;
    if (name == NULL) {
        if (index >= sizeof table / sizeof table[0]) return 0;
        *e = table[index];
        return 1;
    }
    for (i = 0; i < sizeof table / sizeof table[0]; i++) {
        if (strcmp(table[i].name, name) == 0) {
            *e = table[i];
            return 1;
        }
    }
    return 0;
}

static int lookup(const char *name, struct entry *e) {
    return lookup_entry(name, 0, e);
}

/* ---- calls by the kinds of the parameters ------------------------------- */

/* The parameter kinds of the table.  A call by kinds takes one argument for
 * every parameter but the status and info cells, in order, and gives one
 * result for every parameter the export writes (out, io, text, status,
 * pivots, info), in order. */
enum kind {
    K_OUT,
    K_IN,
    K_IO,
    K_SIZE,
    K_TEXT,
    K_CTEXT,
    K_STATUS,
    K_SCALAR,
    K_OPTION,
    K_LD,
    K_PIVOTS,
    K_CPIVOTS,
    K_INFO,
    K_COUNT
};
static const char *const kind_names[K_COUNT] = {"OUT",    "IN",      "IO",     "SIZE",   "TEXT",
                                                "CTEXT",  "STATUS",  "SCALAR", "OPTION", "LD",
                                                "PIVOTS", "CPIVOTS", "INFO"};

struct param {
    enum kind kind;
    char name[32];
    int argument; /* 1, 2, ...: the argument that gives it; 0 none */
    int result;   /* 1, 2, ...: the result that gives it back; 0 none */
};

/* The parameters of a table line's parameter text, "(BT_OUT(r_hi), ...)",
 * with the arguments and results of a call by kinds; their number, or -1
 * when the text is no list of known kinds. */
static int parse_params(const char *text, struct param *p) {
    const char *c = text;
    int n = 0, arguments = 0, results = 0;
    while (*c == ' ' || *c == '(') c++;
    while (*c != '\0' && *c != ')') {
        size_t len = 0;
        int kind;
        if (n == MAXP || strncmp(c, "BT_", 3) != 0) return -1;
        c += 3;
        while (c[len] >= 'A' && c[len] <= 'Z') len++;
        for (kind = 0; kind < K_COUNT; kind++)
            if (strlen(kind_names[kind]) == len && strncmp(c, kind_names[kind], len) == 0) break;
        if (kind == K_COUNT || c[len] != '(') return -1;
        c += len + 1;
        for (len = 0; c[len] != ')' && c[len] != '\0'; len++)
            if (len + 1 == sizeof p[n].name) return -1;
        if (c[len] != ')' || len == 0) return -1;
        memcpy(p[n].name, c, len);
        p[n].name[len] = '\0';
        p[n].kind = (enum kind)kind;
        p[n].argument = kind == K_STATUS || kind == K_INFO ? 0 : ++arguments;
        p[n].result = kind == K_OUT || kind == K_IO || kind == K_TEXT || kind == K_STATUS ||
                              kind == K_PIVOTS || kind == K_INFO
                          ? ++results
                          : 0;
        c += len + 1;
        while (*c == ',' || *c == ' ') c++;
        n++;
    }
    return n;
}

static int count_of(const struct param *p, int n, int result) {
    int i, count = 0;
    for (i = 0; i < n; i++) count += (result ? p[i].result : p[i].argument) > 0;
    return count;
}

/* A count or a size: a scalar n makes an n-by-1 array, any other array an
 * array of its size. */
static mxArray *room(const mxArray *a, mxClassID type, const char *what) {
    check_double(a, what);
    if (mxGetNumberOfElements(a) == 1) {
        double v = mxGetScalar(a);
        if (!(v >= 0 && v <= SIZE_MAX32) || v != floor(v))
            fail("binotetra:size", "must be a count of elements or an array", what);
        return mxCreateNumericMatrix((mwSize)v, 1, type, mxREAL);
    }
    return mxCreateNumericArray(mxGetNumberOfDimensions(a), mxGetDimensions(a), type, mxREAL);
}

/* The export e called with the arguments `in` by the kinds of its
 * parameters: in a real double array (read), io one too (copied, and
 * given back as the export leaves it), out and pivots a count or an
 * array whose size the result has (pivots as int32), cpivots an array of
 * integers, scalar one number of at most k words (lower words zero), size,
 * option and ld an integer scalar, text the size of the buffer in bytes,
 * ctext a char row; the status and info cells are made here and given
 * back as doubles, a text buffer as a char row up to its NUL. */
static void call_by_kinds(const struct entry *e, const mxArray *const *in, mxArray **r) {
    struct param p[MAXP];
    void *args[MAXP];
    int32_t cells[MAXP];
    double words[MAXP][MAXK];
    int i, j, n = parse_params(e->params, p);
    if (n < 0) fail("binotetra:table", "has parameters the gateway cannot read", "the export");
    for (i = 0; i < n; i++) {
        const mxArray *a = p[i].argument ? in[p[i].argument - 1] : NULL;
        mxArray *made = NULL;
        const char *what = p[i].name;
        current = e->name;
        switch (p[i].kind) {
            case K_IN:
                check_double(a, what);
                args[i] = data(a);
                break;
            case K_IO:
                check_double(a, what);
                made = mxDuplicateArray(a);
                break;
            case K_OUT:
                made = room(a, mxDOUBLE_CLASS, what);
                break;
            case K_PIVOTS:
                made = room(a, mxINT32_CLASS, what);
                break;
            case K_CPIVOTS: {
                size_t t, count;
                int32_t *v;
                check_double(a, what);
                count = mxGetNumberOfElements(a);
                v = (int32_t *)mxMalloc((count > 0 ? count : 1) * sizeof *v);
                for (t = 0; t < count; t++) {
                    double d = data(a)[t];
                    if (!(d >= -2147483648.0 && d <= 2147483647.0) || d != floor(d))
                        fail("binotetra:type", "must hold integers of the 32-bit range", what);
                    v[t] = (int32_t)d;
                }
                args[i] = v;
                break;
            }
            case K_SCALAR:
                check_double(a, what);
                if (mxGetNumberOfElements(a) > (size_t)e->k)
                    fail("binotetra:size", "must be one number, at most its k words", what);
                for (j = 0; j < e->k; j++)
                    words[i][j] = (size_t)j < mxGetNumberOfElements(a) ? data(a)[j] : 0.0;
                args[i] = words[i];
                break;
            case K_SIZE:
            case K_OPTION:
            case K_LD:
                cells[i] = int32_arg(a, what);
                args[i] = &cells[i];
                break;
            case K_STATUS:
            case K_INFO:
                cells[i] = 0;
                args[i] = &cells[i];
                break;
            case K_TEXT: {
                int32_t size = int32_arg(a, what);
                if (size < 0) fail("binotetra:size", "must be a size in bytes", what);
                args[i] = mxCalloc(size > 0 ? (size_t)size : 1, 1);
                cells[i] = size;
                break;
            }
            case K_CTEXT:
                if (!mxIsChar(a) || mxGetM(a) > 1)
                    fail("binotetra:type", "must be a char row", what);
                args[i] = text_of(a, 0, 1, mxGetNumberOfElements(a));
                break;
            case K_COUNT:
                break;
        }
        if (made != NULL) {
            args[i] = mxGetData(made);
            r[p[i].result - 1] = made;
        }
    }
    e->call(args);
    for (i = 0; i < n; i++) {
        if (p[i].kind == K_STATUS || p[i].kind == K_INFO)
            r[p[i].result - 1] = mxCreateDoubleScalar((double)cells[i]);
        else if (p[i].kind == K_TEXT)
            r[p[i].result - 1] =
                mxCreateString(cells[i] > 0 ? (const char *)args[i] : ""); /* NUL-terminated */
    }
}

/* The signature of a call by kinds: a struct array, one element per
 * parameter, with its kind, name, argument and result numbers (0: none). */
static mxArray *signature(const char *params) {
    static const char *fields[] = {"kind", "name", "argument", "result"};
    struct param p[MAXP];
    mxArray *s;
    int i, n = parse_params(params, p);
    if (n < 0)
        mexErrMsgIdAndTxt("binotetra:usage", "binotetra_mex: cannot read the parameters %s",
                          params);
    s = mxCreateStructMatrix(1, (mwSize)n, 4, fields);
    for (i = 0; i < n; i++) {
        mxSetField(s, (mwIndex)i, "kind", mxCreateString(kind_names[p[i].kind]));
        mxSetField(s, (mwIndex)i, "name", mxCreateString(p[i].name));
        mxSetField(s, (mwIndex)i, "argument", mxCreateDoubleScalar(p[i].argument));
        mxSetField(s, (mwIndex)i, "result", mxCreateDoubleScalar(p[i].result));
    }
    return s;
}

/* The table as the gateway has it: a struct array, one element per export,
 * with its name, library, shape, k, kernel ('' for one by hand), the text
 * of its parameters and whether it can be called. */
static mxArray *table_of_exports(void) {
    static const char *fields[] = {"name",   "library",    "shape",    "k",
                                   "kernel", "parameters", "available"};
    struct entry e;
    size_t i, n = 0;
    mxArray *s;
    while (lookup_entry(NULL, n, &e)) n++;
    s = mxCreateStructMatrix(1, (mwSize)n, 7, fields);
    for (i = 0; i < n; i++) {
        lookup_entry(NULL, i, &e);
        mxSetField(s, (mwIndex)i, "name", mxCreateString(e.name));
        mxSetField(s, (mwIndex)i, "library", mxCreateString(e.library));
        mxSetField(s, (mwIndex)i, "shape", mxCreateString(e.shape_name));
        mxSetField(s, (mwIndex)i, "k", mxCreateDoubleScalar(e.k));
        mxSetField(s, (mwIndex)i, "kernel", mxCreateString(e.kernel ? e.kernel : ""));
        mxSetField(s, (mwIndex)i, "parameters", mxCreateString(e.params));
        mxSetField(s, (mwIndex)i, "available", mxCreateLogicalScalar(e.present));
    }
    return s;
}

/* Whether `kernel` computes the native function `op` for numbers of k
 * words: the kernel ieee_dd_op (ieee 1) or dd_op (ieee 0), qd_ for k = 4. */
static int kernel_is(const char *kernel, int k, const char *op, int ieee) {
    const char *prefix = k == 2 ? "dd_" : "qd_";
    if (kernel == NULL) return 0;
    if (ieee) {
        if (strncmp(kernel, "ieee_", 5) != 0) return 0;
        kernel += 5;
    }
    return strncmp(kernel, prefix, 3) == 0 && strcmp(kernel + 3, op) == 0;
}

/* The export of the native function `op` for numbers of k words: the
 * first export of the first of the shapes whose kernel is bitetra's
 * IEEE-grade one, ieee_dd_op (ieee_qd_op), else the first whose kernel is
 * dd_op (qd_op) (dd_exp for exp of a dd), or with op "" the first export of
 * the shape (ddgauss of gauss); "" when none. */
static const char *native(const char *op, int k, const char *const *shapes, int nshapes) {
    struct entry e;
    size_t i;
    int s, ieee;
    for (ieee = 1; ieee >= 0; ieee--)
        for (s = 0; s < nshapes; s++)
            for (i = 0; lookup_entry(NULL, i, &e); i++)
                if (e.k == k && strcmp(e.shape_name, shapes[s]) == 0 &&
                    (op[0] == '\0' ? ieee == 0 : kernel_is(e.kernel, k, op, ieee)))
                    return e.name;
    return "";
}

/* Inputs and results of each shape, for a number of k components. */
static int inputs(enum shape s, int k) {
    switch (s) {
        case SHAPE_kinds:
            return 0;
        case SHAPE_elementwise:
        case SHAPE_scalar:
        case SHAPE_sum:
        case SHAPE_norm:
        case SHAPE_lu:
        case SHAPE_inv:
            return k;
        case SHAPE_power:
            return k + 1;
        case SHAPE_tostr:
            return k + 2;
        case SHAPE_fromstr:
            return 1;
        case SHAPE_binary:
        case SHAPE_ip:
        case SHAPE_gauss:
            return 2 * k;
    }
    return 0;
}

static int results(enum shape s, int k) {
    switch (s) {
        case SHAPE_kinds:
            return 0;
        case SHAPE_elementwise:
        case SHAPE_binary:
        case SHAPE_power:
        case SHAPE_scalar:
        case SHAPE_sum:
        case SHAPE_ip:
        case SHAPE_norm:
            return k;
        case SHAPE_gauss:
        case SHAPE_lu:
        case SHAPE_inv:
            return 3 * k;
        case SHAPE_tostr:
            return 2;
        case SHAPE_fromstr:
            return k + 1;
    }
    return 0;
}

static char *name_of(const mxArray *a) {
    if (!mxIsChar(a)) return NULL;
    return mxArrayToString(a);
}

/* ---- failure answers ----------------------------------------------------- */

/* The failure answers of the scalar exports that have them. */
enum failure { FAIL_NONE, FAIL_DDEXP, FAIL_DDTRIG, FAIL_QDEXP, FAIL_QDTRIG, FAIL_QDTAN };

/* By value kernel: every export generated from one of these (ddexp and
 * its array form ddexpv alike) gives its answers. */
static const struct {
    const char *kernel;
    enum failure kind;
} failures[] = {{"dd_exp", FAIL_DDEXP},  {"dd_sin", FAIL_DDTRIG}, {"dd_cos", FAIL_DDTRIG},
                {"dd_tan", FAIL_DDTRIG}, {"qd_exp", FAIL_QDEXP},  {"qd_sin", FAIL_QDTRIG},
                {"qd_cos", FAIL_QDTRIG}, {"qd_tan", FAIL_QDTAN}};

static const char *const failure_text[] = {
    "",
    "(0.0, 1.0) (exp overflow)",
    "(0.0, 10.0) or (0.0, 20.0) (argument reduction failed)",
    "(0, 1, 2, 3) (exp overflow)",
    "(0, 0, 0, 1.0) (argument reduction out of range)",
    "NaN of a finite argument (argument reduction out of range)"};

static enum failure failure_of(const struct entry *e) {
    size_t i;
    if (e->kernel == NULL) return FAIL_NONE;
    for (i = 0; i < sizeof failures / sizeof failures[0]; i++)
        if (strcmp(failures[i].kernel, e->kernel) == 0) return failures[i].kind;
    return FAIL_NONE;
}

/* Whether element i of the result c (of the argument x, NULL when not
 * known) holds a failure answer. */
static int failed(enum failure kind, double *const *c, double *const *x, int k, size_t i) {
    int j;
    switch (kind) {
        case FAIL_NONE:
            return 0;
        case FAIL_DDEXP:
            return c[0][i] == 0.0 && c[1][i] == 1.0;
        case FAIL_DDTRIG:
            return c[0][i] == 0.0 && (c[1][i] == 10.0 || c[1][i] == 20.0);
        case FAIL_QDEXP:
            return c[0][i] == 0.0 && c[1][i] == 1.0 && c[2][i] == 2.0 && c[3][i] == 3.0;
        case FAIL_QDTRIG:
            return c[0][i] == 0.0 && c[1][i] == 0.0 && c[2][i] == 0.0 && c[3][i] == 1.0;
        case FAIL_QDTAN:
            if (!isnan(c[0][i])) return 0;
            for (j = 0; j < k; j++)
                if (!isfinite(x[j][i])) return 0;
            return 1;
    }
    return 0;
}

/* The warning binotetra:failure when any element of the result failed. */
static void warn_failures(const struct entry *e, double *const *c, double *const *x, size_t count) {
    enum failure kind = failure_of(e);
    size_t i, n = 0;
    if (kind == FAIL_NONE) return;
    for (i = 0; i < count; i++) n += (size_t)failed(kind, c, x, e->k, i);
    if (n == 0) return;
    mexWarnMsgIdAndTxt("binotetra:failure",
                       "%s: %lu %s the failure answer %s, not a value of the function; "
                       "binotetra_failed tells which",
                       e->name, (unsigned long)n, n == 1 ? "element holds" : "elements hold",
                       failure_text[kind]);
}

/* binotetra_mex ('failed', 'name', results... [, arguments...]): a logical
 * array, true where the result holds a failure answer. */
static void failed_verb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    struct entry entry;
    double *c[MAXK], *x[MAXK] = {NULL, NULL, NULL, NULL};
    char *name = nrhs >= 2 ? name_of(prhs[1]) : NULL;
    enum failure kind;
    mxLogical *out;
    size_t i, count;
    int j, k;
    (void)nlhs;
    if (name == NULL || !lookup(name, &entry))
        mexErrMsgIdAndTxt("binotetra:usage",
                          "usage: binotetra_mex ('failed', 'name', results... [, arguments...])");
    mxFree(name);
    current = entry.name;
    k = entry.k;
    kind = failure_of(&entry);
    if (nrhs - 2 != k && nrhs - 2 != 2 * k)
        fail("binotetra:usage",
             "must be followed by the components of a result (and of its argument)", "the name");
    if (kind == FAIL_QDTAN && nrhs - 2 != 2 * k)
        fail("binotetra:usage", "needs the argument too: a NaN of a NaN argument is no failure",
             entry.name);
    check_number(prhs + 2, k, "the result");
    count = mxGetNumberOfElements(prhs[2]);
    for (j = 0; j < k; j++) c[j] = data(prhs[2 + j]);
    if (nrhs - 2 == 2 * k) {
        check_number(prhs + 2 + k, k, "the argument");
        if (mxGetNumberOfElements(prhs[2 + k]) != count)
            fail("binotetra:size", "must have as many elements as the result", "the argument");
        for (j = 0; j < k; j++) x[j] = data(prhs[2 + k + j]);
    }
    plhs[0] = mxCreateLogicalArray(mxGetNumberOfDimensions(prhs[2]), mxGetDimensions(prhs[2]));
    out = mxGetLogicals(plhs[0]);
    for (i = 0; i < count; i++) out[i] = (mxLogical)failed(kind, c, x, k, i);
}

/* binotetra_mex ('table'), ('signature', 'name') or ('signature', k,
 * 'parameters'), ('native', 'op', k [, 'shape', ...]): see the top of this
 * file.  1 when `verb` is one of them (and answered). */
static int table_verb(const char *verb, int nlhs, mxArray *plhs[], int nrhs,
                      const mxArray *prhs[]) {
    struct entry e;
    (void)nlhs;
    if (strcmp(verb, "table") == 0) {
        plhs[0] = table_of_exports();
        return 1;
    }
    if (strcmp(verb, "signature") == 0) {
        char *what = nrhs >= 2 ? name_of(prhs[nrhs - 1]) : NULL;
        if (what == NULL || nrhs > 3 || (nrhs == 2 && !lookup(what, &e)))
            mexErrMsgIdAndTxt("binotetra:usage",
                              "usage: binotetra_mex ('signature', 'name') or ('signature', k, "
                              "'(BT_OUT(r), ...)')");
        plhs[0] = signature(nrhs == 2 ? e.params : what);
        mxFree(what);
        return 1;
    }
    if (strcmp(verb, "native") == 0) {
        const char *shapes[8] = {"elementwise", "scalar"};
        char *op = nrhs >= 3 && nrhs <= 10 ? name_of(prhs[1]) : NULL;
        int i, nshapes = nrhs > 3 ? nrhs - 3 : 2;
        if (op == NULL || !mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1)
            mexErrMsgIdAndTxt("binotetra:usage",
                              "usage: binotetra_mex ('native', 'op', k [, 'shape', ...])");
        for (i = 3; i < nrhs; i++)
            if ((shapes[i - 3] = name_of(prhs[i])) == NULL)
                mexErrMsgIdAndTxt("binotetra:usage",
                                  "binotetra_mex ('native'): a shape is a char row");
        plhs[0] = mxCreateString(native(op, (int)mxGetScalar(prhs[2]), shapes, nshapes));
        mxFree(op);
        return 1;
    }
    return 0;
}

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    struct entry entry, *e = &entry;
    struct param params[MAXP];
    mxArray *res[MAXP];
    const mxArray *in[MAXP];
    char *name;
    int j, k, nin, nout, by_kinds = 0;
    current = "binotetra_mex";
    if (nrhs < 1 || (name = name_of(prhs[0])) == NULL)
        mexErrMsgIdAndTxt("binotetra:usage", "binotetra_mex: the first argument names an export");

    if (strcmp(name, "available") == 0) {
        char *what = nrhs == 2 ? name_of(prhs[1]) : NULL;
        if (what == NULL)
            mexErrMsgIdAndTxt("binotetra:usage", "usage: binotetra_mex ('available', 'name')");
        plhs[0] = mxCreateLogicalScalar(lookup(what, e) && e->present);
        mxFree(what);
        mxFree(name);
        return;
    }
    if (strcmp(name, "failed") == 0) {
        mxFree(name);
        failed_verb(nlhs, plhs, nrhs, prhs);
        return;
    }
    if (table_verb(name, nlhs, plhs, nrhs, prhs)) {
        mxFree(name);
        return;
    }
    if (strcmp(name, "bykinds") == 0) { /* ('bykinds', 'name', arguments...) */
        mxFree(name);
        if (nrhs < 2 || (name = name_of(prhs[1])) == NULL)
            mexErrMsgIdAndTxt("binotetra:usage", "usage: binotetra_mex ('bykinds', 'name', ...)");
        by_kinds = 1;
        prhs++;
        nrhs--;
    }
    if (!lookup(name, e))
        mexErrMsgIdAndTxt("binotetra:unknown", "binotetra_mex: no export named '%s'", name);
    mxFree(name);
    current = e->name;
    if (!e->present)
        mexErrMsgIdAndTxt("binotetra:missing", "%s is not available in the loaded library",
                          e->name);
    k = e->k;
    if (e->shape == SHAPE_kinds || by_kinds) {
        int n = parse_params(e->params, params);
        if (n < 0)
            mexErrMsgIdAndTxt("binotetra:table", "%s: parameters the gateway cannot read", e->name);
        nin = count_of(params, n, 0);
        nout = count_of(params, n, 1);
        by_kinds = 1;
    } else {
        nin = inputs(e->shape, k);
        nout = results(e->shape, k);
    }
    if (nrhs - 1 != nin)
        mexErrMsgIdAndTxt("binotetra:usage", "%s takes %d input arrays, not %d", e->name, nin,
                          nrhs - 1);
    if (nlhs > nout)
        mexErrMsgIdAndTxt("binotetra:usage", "%s gives at most %d outputs", e->name, nout);
    for (j = 0; j < nin; j++) in[j] = prhs[1 + j];
    if (by_kinds) {
        call_by_kinds(e, in, res);
        give(nlhs, plhs, res, nout);
        return;
    }
    expand_lower(in,
                 e->shape == SHAPE_ip || e->shape == SHAPE_gauss || e->shape == SHAPE_binary ? 2
                 : e->shape == SHAPE_fromstr                                                 ? 0
                                                                                             : 1,
                 k);
    switch (e->shape) {
        case SHAPE_kinds:
            break;
        case SHAPE_power:
            check_double(in[k], "the exponent");
            if (mxGetNumberOfElements(in[k]) != 1 && !same_size(in[k], in[0]))
                fail("binotetra:size", "must be a scalar or have the size of the argument",
                     "the exponent");
            elementwise(e, in, res);
            break;
        case SHAPE_elementwise:
        case SHAPE_scalar:
            elementwise(e, in, res);
            break;
        case SHAPE_binary:
            binary(e, in, res);
            break;
        case SHAPE_sum:
        case SHAPE_ip:
        case SHAPE_norm:
            reduction(e, in, res);
            break;
        case SHAPE_gauss:
            gauss(e, in, res);
            break;
        case SHAPE_lu:
            lu(e, in, res);
            break;
        case SHAPE_inv:
            inv(e, in, res);
            break;
        case SHAPE_tostr:
            tostr(e, in, res);
            break;
        case SHAPE_fromstr:
            fromstr(e, in, res);
            break;
    }
    give(nlhs, plhs, res, nout);
}
