/*
 * reference_cases: calls every export of the four libraries directly from C
 * on a fixed set of inputs and prints inputs and results as binary64 bit
 * patterns.  The host bindings (Python, Octave) read this listing, call the
 * same export through their own interface on the same inputs and must give
 * the same bits: any mix-up of argument order, component order, matrix
 * layout or in/out roles in a binding shows up as a mismatch.
 *
 * Listing format, one record per case:
 *
 *   case NAME
 *   in ROWS COLS HEX...      one line per host input, in the host's order
 *   out ROWS COLS HEX...     one line per host output, in the host's order
 *   end
 *
 * Values are listed column-major (row i, column j at position i + j*ROWS).
 * Host inputs are the export's input arrays in parameter order (the
 * exponent of qdpow last); host outputs are the export's output arrays,
 * then its in-and-out arrays (the reduced matrix, right-hand side or work
 * vector), each as it stands after the call.  A reduction's result is one
 * 1x1 output per component.  An export that the built library lacks is
 * listed as "skip NAME REASON".
 *
 * The inputs are built from a fixed pseudo-random integer sequence by exact
 * scaling only, so they are the same bits on every platform.
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "tetrafun.h"
#include "tetralin.h"

/* While the libraries are being completed an export may be missing from the
 * built library; weak references let this program start anyway and report
 * the export as skipped. */
#if defined(BT_OPTIONAL_EXPORTS) && (defined(__GNUC__) || defined(__clang__))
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

#define MAXN 64

/* ---- deterministic inputs ------------------------------------------------ */

static uint64_t rng_state = 0x9E3779B97F4A7C15ull;

static uint64_t next_u64(void) {
    /* xorshift64* */
    rng_state ^= rng_state >> 12;
    rng_state ^= rng_state << 25;
    rng_state ^= rng_state >> 27;
    return rng_state * 0x2545F4914F6CDD1Dull;
}

/* A binary64 with a full 53-bit significand in [2^e, 2^(e+1)) and a random
 * sign: an integer scaled by a power of two, so exact. */
static double full(int e) {
    uint64_t u = next_u64();
    double s = ldexp((double)((u >> 11) | (1ull << 52)), e - 52);
    return (u & 1u) ? -s : s;
}

/* Random value about 2^e in magnitude with its lower components, each below
 * half an ulp of the one before, so the value is a normalised double-double
 * (k = 2) or quad-double (k = 4). */
static void value(double *c, int k, int e) {
    c[0] = full(e);
    for (int i = 1; i < k; i++) c[i] = full(e - 55 * i);
}

/* ---- listing ------------------------------------------------------------- */

static void put_array(const char *tag, int rows, int cols, const double *v) {
    printf("%s %d %d", tag, rows, cols);
    for (int i = 0; i < rows * cols; i++) {
        uint64_t u;
        memcpy(&u, &v[i], sizeof u);
        printf(" %016llx", (unsigned long long)u);
    }
    printf("\n");
}

/* k component arrays of rows*cols values each, stored one after another. */
typedef struct {
    int k, rows, cols;
    double c[4][MAXN];
} comp;

static void put(const char *tag, const comp *x) {
    for (int i = 0; i < x->k; i++) put_array(tag, x->rows, x->cols, x->c[i]);
}

static void put_result(const double *r, int k) {
    for (int i = 0; i < k; i++) put_array("out", 1, 1, &r[i]);
}

static comp make(int k, int rows, int cols) {
    comp x;
    memset(&x, 0, sizeof x);
    x.k = k;
    x.rows = rows;
    x.cols = cols;
    return x;
}

/* Random values of magnitude about 2^e, element by element. */
static comp random_comp(int k, int rows, int cols, int e) {
    comp x = make(k, rows, cols);
    for (int i = 0; i < rows * cols; i++) {
        double v[4];
        value(v, k, e);
        for (int j = 0; j < k; j++) x.c[j][i] = v[j];
    }
    return x;
}

/* Elements given by their leading components, lower components zero, and a
 * few random normalised elements after them. */
static comp listed_comp(int k, const double *lead, int count, int extra, int e) {
    comp x = make(k, 1, count + extra);
    for (int i = 0; i < count; i++) x.c[0][i] = lead[i];
    for (int i = count; i < count + extra; i++) {
        double v[4];
        value(v, k, e);
        for (int j = 0; j < k; j++) x.c[j][i] = v[j];
    }
    return x;
}

/* A random matrix of order n with entries below 1 off the diagonal and
 * between 4 and 8 in magnitude on it, so that the routines without pivoting
 * meet no small pivot. */
static comp dominant_matrix(int k, int n) {
    comp a = random_comp(k, n, n, -1);
    for (int i = 0; i < n; i++) {
        double v[4];
        value(v, k, 2);
        for (int j = 0; j < k; j++) a.c[j][i + i * n] = v[j];
    }
    return a;
}

static void skip(const char *name, const char *lib) {
    printf("skip %s not exported by the built lib%s\n", name, lib);
}

/* ---- double-double cases ------------------------------------------------- */

static const double specials[] = {2.0, 0.0, -0.0, -1.0, INFINITY, -INFINITY, NAN, 1e-300, 4.0};

static void case_ddsqrt(void) {
    if (!PRESENT(ddsqrt)) {
        skip("ddsqrt", "binofun");
        return;
    }
    /* A 3x5 array: m and n are its two dimensions. */
    comp a = listed_comp(2, specials, 9, 6, 3);
    a.rows = 3;
    a.cols = 5;
    comp r = make(2, 3, 5);
    int32_t m = 3, n = 5;
    ddsqrt(r.c[0], r.c[1], a.c[0], a.c[1], &m, &n);
    printf("case ddsqrt\n");
    put("in", &a);
    put("out", &r);
    printf("end\n");
}

typedef int32_t(BINOTETRA_CALL *dd_scalar_fn)(double *, double *, double const *, double const *);

static void case_dd_scalar(const char *name, dd_scalar_fn f, const double *lead, int count) {
    comp a = listed_comp(2, lead, count, 4, -1);
    comp r = make(2, 1, a.cols);
    for (int i = 0; i < a.cols; i++) f(&r.c[0][i], &r.c[1][i], &a.c[0][i], &a.c[1][i]);
    printf("case %s\n", name);
    put("in", &a);
    put("out", &r);
    printf("end\n");
}

static const double exp_args[] = {0.0,   1.0,   -1.0,   0.5,      2.0,       700.0,
                                  708.9, 709.0, -709.0, INFINITY, -INFINITY, NAN};
static const double trig_args[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -2.0,
                                   0.5,
                                   10.0,
                                   3.0,
                                   1.5707963267948966,
                                   4.403536344177765e+31,
                                   3.4709783805843574e+272,
                                   INFINITY,
                                   NAN};

static void case_dd_reductions(void) {
    if (PRESENT(ddsum)) {
        comp a = random_comp(2, 1, 7, 2);
        double r[2];
        int32_t m = 1, n = 7;
        ddsum(r, a.c[0], a.c[1], &m, &n);
        printf("case ddsum\n");
        put("in", &a);
        put_result(r, 2);
        printf("end\n");
        /* An empty array: the zero result, no element read. */
        comp e = make(2, 1, 0);
        m = 1;
        n = 0;
        ddsum(r, e.c[0], e.c[1], &m, &n);
        printf("case ddsum\n");
        put("in", &e);
        put_result(r, 2);
        printf("end\n");
    } else {
        skip("ddsum", "binolin");
    }
    if (PRESENT(ddip)) {
        /* dd_mul(x, y) and dd_mul(y, x) may differ in the last bit: draw
         * vectors until the two inner products differ, so that a binding
         * that swaps x and y is caught. */
        comp x, y;
        double r[2], s[2];
        int32_t n = 6;
        int tries = 0;
        do {
            x = random_comp(2, 1, 6, 0);
            y = random_comp(2, 1, 6, 1);
            ddip(r, x.c[0], x.c[1], y.c[0], y.c[1], &n);
            ddip(s, y.c[0], y.c[1], x.c[0], x.c[1], &n);
        } while (memcmp(r, s, sizeof r) == 0 && ++tries < 100);
        printf("case ddip\n");
        put("in", &x);
        put("in", &y);
        put_result(r, 2);
        printf("end\n");
    } else {
        skip("ddip", "binolin");
    }
    if (PRESENT(ddnorm_two)) {
        comp x = random_comp(2, 5, 1, -3);
        double r[2];
        int32_t n = 5;
        ddnorm_two(r, x.c[0], x.c[1], &n);
        printf("case ddnorm_two\n");
        put("in", &x);
        put_result(r, 2);
        printf("end\n");
    } else {
        skip("ddnorm_two", "binolin");
    }
}

static void case_dd_matrices(void) {
    const int32_t n = 4;
    if (PRESENT(ddgauss)) {
        /* A random matrix: the pivot search interchanges rows. */
        comp a = random_comp(2, n, n, 0), b = random_comp(2, n, 1, 0);
        comp a0 = a, b0 = b, x = make(2, n, 1);
        ddgauss(x.c[0], x.c[1], a.c[0], a.c[1], b.c[0], b.c[1], &n);
        printf("case ddgauss\n");
        put("in", &a0);
        put("in", &b0);
        put("out", &x);
        put("out", &a);
        put("out", &b);
        printf("end\n");
    } else {
        skip("ddgauss", "binolin");
    }
    if (PRESENT(ddlu)) {
        comp a = dominant_matrix(2, n), a0 = a, l = make(2, n, n), u = make(2, n, n);
        ddlu(l.c[0], l.c[1], u.c[0], u.c[1], a.c[0], a.c[1], &n);
        printf("case ddlu\n");
        put("in", &a0);
        put("out", &l);
        put("out", &u);
        put("out", &a);
        printf("end\n");
    } else {
        skip("ddlu", "binolin");
    }
    if (PRESENT(ddinv)) {
        comp a = dominant_matrix(2, n), a0 = a, v = make(2, n, n), y = make(2, n, 1);
        ddinv(v.c[0], v.c[1], a.c[0], a.c[1], y.c[0], y.c[1], &n);
        printf("case ddinv\n");
        put("in", &a0);
        put("out", &v);
        put("out", &a);
        put("out", &y);
        printf("end\n");
    } else {
        skip("ddinv", "binolin");
    }
}

/* ---- quad-double cases --------------------------------------------------- */

static void case_qdsqrt(void) {
    if (!PRESENT(qdsqrt)) {
        skip("qdsqrt", "tetrafun");
        return;
    }
    comp a = listed_comp(4, specials, 9, 3, 5);
    a.rows = 2;
    a.cols = 6;
    comp r = make(4, 2, 6);
    int32_t m = 2, n = 6;
    qdsqrt(r.c[0], r.c[1], r.c[2], r.c[3], a.c[0], a.c[1], a.c[2], a.c[3], &m, &n);
    printf("case qdsqrt\n");
    put("in", &a);
    put("out", &r);
    printf("end\n");
}

static void case_qdpow(double e) {
    if (!PRESENT(qdpow)) {
        skip("qdpow", "tetrafun");
        return;
    }
    static const double lead[] = {2.0, -2.0, 0.0, 1.0};
    comp a = listed_comp(4, lead, 4, 4, 0);
    comp r = make(4, 1, a.cols);
    int32_t m = 1, n = a.cols;
    qdpow(r.c[0], r.c[1], r.c[2], r.c[3], a.c[0], a.c[1], a.c[2], a.c[3], &e, &m, &n);
    printf("case qdpow\n");
    put("in", &a);
    put_array("in", 1, 1, &e);
    put("out", &r);
    printf("end\n");
}

typedef int32_t(BINOTETRA_CALL *qd_scalar_fn)(double *, double *, double *, double *,
                                              double const *, double const *, double const *,
                                              double const *);

static void case_qd_scalar(const char *name, qd_scalar_fn f, const double *lead, int count) {
    comp a = listed_comp(4, lead, count, 4, -1);
    comp r = make(4, 1, a.cols);
    for (int i = 0; i < a.cols; i++)
        f(&r.c[0][i], &r.c[1][i], &r.c[2][i], &r.c[3][i], &a.c[0][i], &a.c[1][i], &a.c[2][i],
          &a.c[3][i]);
    printf("case %s\n", name);
    put("in", &a);
    put("out", &r);
    printf("end\n");
}

static void case_qd_reductions(void) {
    if (PRESENT(qdsum)) {
        comp a = random_comp(4, 6, 1, 1);
        double r[4];
        int32_t m = 6, n = 1;
        qdsum(r, a.c[0], a.c[1], a.c[2], a.c[3], &m, &n);
        printf("case qdsum\n");
        put("in", &a);
        put_result(r, 4);
        printf("end\n");
    } else {
        skip("qdsum", "tetralin");
    }
    if (PRESENT(qdip)) {
        /* As for ddip: inputs for which the order of the factors matters. */
        comp x, y;
        double r[4], s[4];
        int32_t n = 5;
        int tries = 0;
        do {
            x = random_comp(4, 1, 5, 0);
            y = random_comp(4, 1, 5, -2);
            qdip(r, x.c[0], x.c[1], x.c[2], x.c[3], y.c[0], y.c[1], y.c[2], y.c[3], &n);
            qdip(s, y.c[0], y.c[1], y.c[2], y.c[3], x.c[0], x.c[1], x.c[2], x.c[3], &n);
        } while (memcmp(r, s, sizeof r) == 0 && ++tries < 100);
        printf("case qdip\n");
        put("in", &x);
        put("in", &y);
        put_result(r, 4);
        printf("end\n");
    } else {
        skip("qdip", "tetralin");
    }
    if (PRESENT(qdnorm_two)) {
        comp x = random_comp(4, 1, 4, 3);
        double r[4];
        int32_t n = 4;
        qdnorm_two(r, x.c[0], x.c[1], x.c[2], x.c[3], &n);
        printf("case qdnorm_two\n");
        put("in", &x);
        put_result(r, 4);
        printf("end\n");
    } else {
        skip("qdnorm_two", "tetralin");
    }
}

static void case_qd_matrices(void) {
    const int32_t n = 3;
    if (PRESENT(qdgauss)) {
        comp a = random_comp(4, n, n, 0), b = random_comp(4, n, 1, 0);
        comp a0 = a, b0 = b, x = make(4, n, 1);
        qdgauss(x.c[0], x.c[1], x.c[2], x.c[3], a.c[0], a.c[1], a.c[2], a.c[3], b.c[0], b.c[1],
                b.c[2], b.c[3], &n);
        printf("case qdgauss\n");
        put("in", &a0);
        put("in", &b0);
        put("out", &x);
        put("out", &a);
        put("out", &b);
        printf("end\n");
    } else {
        skip("qdgauss", "tetralin");
    }
    if (PRESENT(qdlu)) {
        comp a = dominant_matrix(4, n), a0 = a, l = make(4, n, n), u = make(4, n, n);
        qdlu(l.c[0], l.c[1], l.c[2], l.c[3], u.c[0], u.c[1], u.c[2], u.c[3], a.c[0], a.c[1], a.c[2],
             a.c[3], &n);
        printf("case qdlu\n");
        put("in", &a0);
        put("out", &l);
        put("out", &u);
        put("out", &a);
        printf("end\n");
    } else {
        skip("qdlu", "tetralin");
    }
    if (PRESENT(qdinv)) {
        comp a = dominant_matrix(4, n), a0 = a, v = make(4, n, n), y = make(4, n, 1);
        qdinv(v.c[0], v.c[1], v.c[2], v.c[3], a.c[0], a.c[1], a.c[2], a.c[3], y.c[0], y.c[1],
              y.c[2], y.c[3], &n);
        printf("case qdinv\n");
        put("in", &a0);
        put("out", &v);
        put("out", &a);
        put("out", &y);
        printf("end\n");
    } else {
        skip("qdinv", "tetralin");
    }
}

int main(void) {
    const int ne = (int)(sizeof exp_args / sizeof exp_args[0]);
    const int nt = (int)(sizeof trig_args / sizeof trig_args[0]);
    case_ddsqrt();
    if (PRESENT(ddexp))
        case_dd_scalar("ddexp", ddexp, exp_args, ne);
    else
        skip("ddexp", "binofun");
    if (PRESENT(ddsin))
        case_dd_scalar("ddsin", ddsin, trig_args, nt);
    else
        skip("ddsin", "binofun");
    if (PRESENT(ddcos))
        case_dd_scalar("ddcos", ddcos, trig_args, nt);
    else
        skip("ddcos", "binofun");
    if (PRESENT(ddtan))
        case_dd_scalar("ddtan", ddtan, trig_args, nt);
    else
        skip("ddtan", "binofun");
    case_dd_reductions();
    case_dd_matrices();
    case_qdsqrt();
    case_qdpow(5.0);
    case_qdpow(-3.0);
    if (PRESENT(qdexp))
        case_qd_scalar("qdexp", qdexp, exp_args, ne);
    else
        skip("qdexp", "tetrafun");
    if (PRESENT(qdsin))
        case_qd_scalar("qdsin", qdsin, trig_args, nt);
    else
        skip("qdsin", "tetrafun");
    if (PRESENT(qdcos))
        case_qd_scalar("qdcos", qdcos, trig_args, nt);
    else
        skip("qdcos", "tetrafun");
    if (PRESENT(qdtan))
        case_qd_scalar("qdtan", qdtan, trig_args, nt);
    else
        skip("qdtan", "tetrafun");
    case_qd_reductions();
    case_qd_matrices();
    return fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
