/*
 * binotetra_mex: MEX gateway to every export of binofun, binolin, tetrafun
 * and tetralin, for GNU Octave and MATLAB.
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
 * Element-wise functions accept arrays of any size; the scalar exports
 * (ddexp, ddsin, ..., qdtan) are applied to every element.  Reductions run
 * over all elements in storage (column-major) order.  Matrices are square,
 * in the native column-major layout, which is the libraries' layout.
 *
 * binotetra_mex ('available', 'name') tells whether an export can be called.
 *
 * The list of exports, their libraries, shapes and numbers of components
 * come from the export table exports/exports.def, included below as an
 * X-macro; an export whose declaration does not have the parameters of its
 * shape does not compile.  Built with only the documented MEX API, from the
 * top of the source tree (the one -I makes include/ and exports/ visible):
 *   mkoctfile --mex -I. bindings/octave/binotetra_mex.c -L<libdir> -lbinofun -lbinolin
 *     -ltetrafun -ltetralin
 *   mex -I. bindings/octave/binotetra_mex.c -L<libdir> -lbinofun -lbinolin -ltetrafun -ltetralin
 * Defining BINOTETRA_MEX_OPTIONAL_EXPORTS (GCC and Clang on ELF platforms)
 * makes the exports weak references, so that the gateway loads even when a
 * library lacks some of them; those report "not available".
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "include/binofun.h"
#include "include/binolin.h"
#include "include/tetrafun.h"
#include "include/tetralin.h"
#include "mex.h"

#if defined(BINOTETRA_MEX_OPTIONAL_EXPORTS) && (defined(__GNUC__) || defined(__clang__))
#define BT_WEAK_PRAGMA(text) _Pragma(#text)
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, params) BT_WEAK_PRAGMA(weak name)
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
#undef BT_WEAK_PRAGMA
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
 * components: outputs (O), inputs (I), the exponent (E) and size cells (S). */
#define O2 double *, double *
#define O4 double *, double *, double *, double *
#define I2 double const *, double const *
#define I4 double const *, double const *, double const *, double const *
#define E double const *
#define S int32_t const *
#define BT_SHAPES(X)                 \
    X(elementwise_2, (O2, I2, S, S)) \
    X(elementwise_4, (O4, I4, S, S)) \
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
    X(inv_4, (O4, O4, O4, S))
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

/* The shapes of the export table. */
enum shape {
    SHAPE_elementwise,
    SHAPE_power,
    SHAPE_scalar,
    SHAPE_sum,
    SHAPE_ip,
    SHAPE_norm,
    SHAPE_gauss,
    SHAPE_lu,
    SHAPE_inv
};

struct entry {
    const char *name;
    int present; /* the export can be called */
    enum shape shape;
    int k; /* components of a number */
    union function f;
};

static const char *current; /* the export being called, for messages */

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

/* The k component arrays of one number array: real doubles of one size. */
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
        return;
    }
    {
        /* m = rows, n = all further dimensions; the libraries multiply the
         * two sizes exactly. */
        int32_t m = size32((double)mxGetM(a), "the number of rows");
        int32_t n = size32((double)mxGetN(a), "the number of columns");
        if (e->shape == SHAPE_power) {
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

/* ---- dispatch ------------------------------------------------------------ */

/* The entry of the export `name` in *e; 0 when there is none. */
static int lookup(const char *name, struct entry *e) {
    /* An automatic table: the weak addresses are not constant expressions. */
    const struct entry table[] = {
/* The libraries the gateway binds; the exports of bitetra are not bound
 * yet (the export table's other checks skip them too). */
#define BT_BOUND_binofun(...) __VA_ARGS__
#define BT_BOUND_binolin(...) __VA_ARGS__
#define BT_BOUND_tetrafun(...) __VA_ARGS__
#define BT_BOUND_tetralin(...) __VA_ARGS__
#define BT_BOUND_bitetra(...)
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, params) \
    BT_BOUND_##library({#name, PRESENT(name), SHAPE_##shape, k, {.shape##_##k = name}}, )
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    };
    size_t i;
    for (i = 0; i < sizeof table / sizeof table[0]; i++) {
        if (strcmp(table[i].name, name) == 0) {
            *e = table[i];
            return 1;
        }
    }
    return 0;
}

/* Inputs and results of each shape, for a number of k components. */
static int inputs(enum shape s, int k) {
    switch (s) {
        case SHAPE_elementwise:
        case SHAPE_scalar:
        case SHAPE_sum:
        case SHAPE_norm:
        case SHAPE_lu:
        case SHAPE_inv:
            return k;
        case SHAPE_power:
            return k + 1;
        case SHAPE_ip:
        case SHAPE_gauss:
            return 2 * k;
    }
    return 0;
}

static int results(enum shape s, int k) {
    switch (s) {
        case SHAPE_elementwise:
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
    }
    return 0;
}

static char *name_of(const mxArray *a) {
    if (!mxIsChar(a)) return NULL;
    return mxArrayToString(a);
}

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    struct entry entry, *e = &entry;
    mxArray *res[3 * MAXK];
    char *name;
    int k, nin, nout;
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
    if (!lookup(name, e))
        mexErrMsgIdAndTxt("binotetra:unknown", "binotetra_mex: no export named '%s'", name);
    mxFree(name);
    current = e->name;
    if (!e->present)
        mexErrMsgIdAndTxt("binotetra:missing", "%s is not available in the loaded library",
                          e->name);
    k = e->k;
    nin = inputs(e->shape, k);
    nout = results(e->shape, k);
    if (nrhs - 1 != nin)
        mexErrMsgIdAndTxt("binotetra:usage", "%s takes %d input arrays, not %d", e->name, nin,
                          nrhs - 1);
    if (nlhs > nout)
        mexErrMsgIdAndTxt("binotetra:usage", "%s gives at most %d outputs", e->name, nout);
    prhs++;
    switch (e->shape) {
        case SHAPE_power:
            check_double(prhs[k], "the exponent");
            if (mxGetNumberOfElements(prhs[k]) != 1)
                fail("binotetra:size", "must be a scalar", "the exponent");
            elementwise(e, prhs, res);
            break;
        case SHAPE_elementwise:
        case SHAPE_scalar:
            elementwise(e, prhs, res);
            break;
        case SHAPE_sum:
        case SHAPE_ip:
        case SHAPE_norm:
            reduction(e, prhs, res);
            break;
        case SHAPE_gauss:
            gauss(e, prhs, res);
            break;
        case SHAPE_lu:
            lu(e, prhs, res);
            break;
        case SHAPE_inv:
            inv(e, prhs, res);
            break;
    }
    give(nlhs, plhs, res, nout);
}
