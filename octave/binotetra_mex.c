/*
 * binotetra_mex: MEX gateway to the 23 exports of binofun, binolin,
 * tetrafun and tetralin, for GNU Octave and MATLAB.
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
 * Built with only the documented MEX API:
 *   mkoctfile --mex -I../include binotetra_mex.c -L<libdir> -lbinofun -lbinolin -ltetrafun
 * -ltetralin mex -I../include binotetra_mex.c -L<libdir> -lbinofun -lbinolin -ltetrafun -ltetralin
 * Defining BINOTETRA_MEX_OPTIONAL_EXPORTS (GCC and Clang on ELF platforms)
 * makes the exports weak references, so that the gateway loads even when a
 * library lacks some of them; those report "not available".
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "mex.h"
#include "tetrafun.h"
#include "tetralin.h"

#if defined(BINOTETRA_MEX_OPTIONAL_EXPORTS) && (defined(__GNUC__) || defined(__clang__))
#pragma weak ddsqrt
#pragma weak ddexp
#pragma weak ddsin
#pragma weak ddcos
#pragma weak ddtan
#pragma weak ddsum
#pragma weak ddip
#pragma weak ddnorm_two
#pragma weak ddgauss
#pragma weak ddlu
#pragma weak ddinv
#pragma weak qdsqrt
#pragma weak qdexp
#pragma weak qdpow
#pragma weak qdsin
#pragma weak qdcos
#pragma weak qdtan
#pragma weak qdsum
#pragma weak qdip
#pragma weak qdnorm_two
#pragma weak qdgauss
#pragma weak qdlu
#pragma weak qdinv
#define PRESENT(f) ((f) != NULL)
#else
#define PRESENT(f) 1
#endif

#define MAXK 4 /* components of a quad-double */
#define SIZE_MAX32 2147483647.0

typedef int32_t(BINOTETRA_CALL *scalar2)(double *, double *, double const *, double const *);
typedef int32_t(BINOTETRA_CALL *scalar4)(double *, double *, double *, double *, double const *,
                                         double const *, double const *, double const *);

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

/* Element-wise exports and scalar exports applied to every element.  In
 * p[0 .. k-1]: the components; p[k]: the exponent of qdpow. */
static void elementwise(const char *name, int k, const mxArray *const *p, mxArray **r) {
    const mxArray *a = p[0];
    double *c[MAXK], *x[MAXK];
    size_t i, count = mxGetNumberOfElements(a);
    int j;
    check_number(p, k, "the argument");
    for (j = 0; j < k; j++) {
        r[j] = like(a);
        c[j] = data(r[j]);
        x[j] = data(p[j]);
    }
    if (count == 0) return;
    if (strcmp(name, "ddsqrt") == 0 || strcmp(name, "qdsqrt") == 0 || strcmp(name, "qdpow") == 0) {
        /* m = rows, n = all further dimensions; the libraries multiply the
         * two sizes exactly. */
        int32_t m = size32((double)mxGetM(a), "the number of rows");
        int32_t n = size32((double)mxGetN(a), "the number of columns");
        if (name[0] == 'd') {
            ddsqrt(c[0], c[1], x[0], x[1], &m, &n);
        } else if (name[2] == 's') {
            qdsqrt(c[0], c[1], c[2], c[3], x[0], x[1], x[2], x[3], &m, &n);
        } else {
            double e = mxGetScalar(p[4]);
            qdpow(c[0], c[1], c[2], c[3], x[0], x[1], x[2], x[3], &e, &m, &n);
        }
        return;
    }
    {
        scalar2 f2 = NULL;
        scalar4 f4 = NULL;
        if (strcmp(name, "ddexp") == 0) f2 = ddexp;
        if (strcmp(name, "ddsin") == 0) f2 = ddsin;
        if (strcmp(name, "ddcos") == 0) f2 = ddcos;
        if (strcmp(name, "ddtan") == 0) f2 = ddtan;
        if (strcmp(name, "qdexp") == 0) f4 = qdexp;
        if (strcmp(name, "qdsin") == 0) f4 = qdsin;
        if (strcmp(name, "qdcos") == 0) f4 = qdcos;
        if (strcmp(name, "qdtan") == 0) f4 = qdtan;
        for (i = 0; i < count; i++) {
            if (f2)
                f2(c[0] + i, c[1] + i, x[0] + i, x[1] + i);
            else
                f4(c[0] + i, c[1] + i, c[2] + i, c[3] + i, x[0] + i, x[1] + i, x[2] + i, x[3] + i);
        }
    }
}

/* Reductions: one 1x1 result per component. */
static void reduction(const char *name, int k, int nvec, const mxArray *const *p, mxArray **r) {
    double res[MAXK];
    double *x[2 * MAXK];
    int j;
    check_number(p, k, "x");
    if (nvec == 2) {
        check_number(p + k, k, "y");
        if (mxGetNumberOfElements(p[k]) != mxGetNumberOfElements(p[0]))
            fail("binotetra:size", "must have as many elements as x", "y");
    }
    for (j = 0; j < nvec * k; j++) x[j] = data(p[j]);
    if (strstr(name, "sum")) {
        int32_t m = size32((double)mxGetM(p[0]), "the number of rows");
        int32_t n = size32((double)mxGetN(p[0]), "the number of columns");
        if (k == 2)
            ddsum(res, x[0], x[1], &m, &n);
        else
            qdsum(res, x[0], x[1], x[2], x[3], &m, &n);
    } else {
        int32_t n = size32((double)mxGetNumberOfElements(p[0]), "the length");
        if (strcmp(name, "ddip") == 0) ddip(res, x[0], x[1], x[2], x[3], &n);
        if (strcmp(name, "qdip") == 0)
            qdip(res, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], &n);
        if (strcmp(name, "ddnorm_two") == 0) ddnorm_two(res, x[0], x[1], &n);
        if (strcmp(name, "qdnorm_two") == 0) qdnorm_two(res, x[0], x[1], x[2], x[3], &n);
    }
    for (j = 0; j < k; j++) r[j] = mxCreateDoubleScalar(res[j]);
}

/* Gaussian elimination: outputs x, then the reduced A and b. */
static void gauss(int k, const mxArray *const *p, mxArray **r) {
    double *x[MAXK], *a[MAXK], *b[MAXK];
    int32_t n;
    int j;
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
        ddgauss(x[0], x[1], a[0], a[1], b[0], b[1], &n);
    else
        qdgauss(x[0], x[1], x[2], x[3], a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &n);
}

/* LU factorisation: outputs L, U, then the reduced A. */
static void lu(int k, const mxArray *const *p, mxArray **r) {
    double *l[MAXK], *u[MAXK], *a[MAXK];
    int32_t n;
    int j;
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
        ddlu(l[0], l[1], u[0], u[1], a[0], a[1], &n);
    else
        qdlu(l[0], l[1], l[2], l[3], u[0], u[1], u[2], u[3], a[0], a[1], a[2], a[3], &n);
}

/* Inverse: outputs the inverse, then the factors of A and the work vector. */
static void inv(int k, const mxArray *const *p, mxArray **r) {
    double *v[MAXK], *a[MAXK], *y[MAXK];
    int32_t n;
    int j;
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
        ddinv(v[0], v[1], a[0], a[1], y[0], y[1], &n);
    else
        qdinv(v[0], v[1], v[2], v[3], a[0], a[1], a[2], a[3], y[0], y[1], y[2], y[3], &n);
}

/* ---- dispatch ------------------------------------------------------------ */

enum shape { ELEMENTWISE, POWER, REDUCE1, REDUCE2, GAUSS, LU, INV };

struct entry {
    const char *name;
    int present; /* the export can be called */
    enum shape shape;
};

static int lookup(const char *name, struct entry *e) {
    const struct entry table[] = {
        {"ddsqrt", PRESENT(ddsqrt), ELEMENTWISE}, {"ddexp", PRESENT(ddexp), ELEMENTWISE},
        {"ddsin", PRESENT(ddsin), ELEMENTWISE},   {"ddcos", PRESENT(ddcos), ELEMENTWISE},
        {"ddtan", PRESENT(ddtan), ELEMENTWISE},   {"ddsum", PRESENT(ddsum), REDUCE1},
        {"ddip", PRESENT(ddip), REDUCE2},         {"ddnorm_two", PRESENT(ddnorm_two), REDUCE1},
        {"ddgauss", PRESENT(ddgauss), GAUSS},     {"ddlu", PRESENT(ddlu), LU},
        {"ddinv", PRESENT(ddinv), INV},           {"qdsqrt", PRESENT(qdsqrt), ELEMENTWISE},
        {"qdexp", PRESENT(qdexp), ELEMENTWISE},   {"qdpow", PRESENT(qdpow), POWER},
        {"qdsin", PRESENT(qdsin), ELEMENTWISE},   {"qdcos", PRESENT(qdcos), ELEMENTWISE},
        {"qdtan", PRESENT(qdtan), ELEMENTWISE},   {"qdsum", PRESENT(qdsum), REDUCE1},
        {"qdip", PRESENT(qdip), REDUCE2},         {"qdnorm_two", PRESENT(qdnorm_two), REDUCE1},
        {"qdgauss", PRESENT(qdgauss), GAUSS},     {"qdlu", PRESENT(qdlu), LU},
        {"qdinv", PRESENT(qdinv), INV},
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
        case ELEMENTWISE:
            return k;
        case POWER:
            return k + 1;
        case REDUCE1:
            return k;
        case REDUCE2:
            return 2 * k;
        case GAUSS:
            return 2 * k;
        case LU:
            return k;
        case INV:
            return k;
    }
    return 0;
}

static int results(enum shape s, int k) {
    switch (s) {
        case ELEMENTWISE:
        case POWER:
        case REDUCE1:
        case REDUCE2:
            return k;
        case GAUSS:
        case LU:
        case INV:
            return 3 * k;
    }
    return 0;
}

static char *name_of(const mxArray *a) {
    if (!mxIsChar(a)) return NULL;
    return mxArrayToString(a);
}

void mexFunction(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
    struct entry e;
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
        plhs[0] = mxCreateLogicalScalar(lookup(what, &e) && e.present);
        mxFree(what);
        mxFree(name);
        return;
    }
    if (!lookup(name, &e))
        mexErrMsgIdAndTxt("binotetra:unknown", "binotetra_mex: no export named '%s'", name);
    mxFree(name);
    current = e.name;
    if (!e.present)
        mexErrMsgIdAndTxt("binotetra:missing", "%s is not available in the loaded library", e.name);
    k = e.name[0] == 'd' ? 2 : 4;
    nin = inputs(e.shape, k);
    nout = results(e.shape, k);
    if (nrhs - 1 != nin)
        mexErrMsgIdAndTxt("binotetra:usage", "%s takes %d input arrays, not %d", e.name, nin,
                          nrhs - 1);
    if (nlhs > nout)
        mexErrMsgIdAndTxt("binotetra:usage", "%s gives at most %d outputs", e.name, nout);
    prhs++;
    switch (e.shape) {
        case ELEMENTWISE:
            elementwise(e.name, k, prhs, res);
            break;
        case POWER:
            check_double(prhs[k], "the exponent");
            if (mxGetNumberOfElements(prhs[k]) != 1)
                fail("binotetra:size", "must be a scalar", "the exponent");
            elementwise(e.name, k, prhs, res);
            break;
        case REDUCE1:
            reduction(e.name, k, 1, prhs, res);
            break;
        case REDUCE2:
            reduction(e.name, k, 2, prhs, res);
            break;
        case GAUSS:
            gauss(k, prhs, res);
            break;
        case LU:
            lu(k, prhs, res);
            break;
        case INV:
            inv(k, prhs, res);
            break;
    }
    give(nlhs, plhs, res, nout);
}
