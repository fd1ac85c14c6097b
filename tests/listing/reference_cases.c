/*
 * reference_cases: calls every export of the libraries directly from C
 * on a fixed set of inputs and prints inputs and results as binary64 bit
 * patterns.  The host bindings (Python, Octave, Fortran, R) read this
 * listing, call the same export through their own interface on the same
 * inputs and must give the same bits: any mix-up of argument order,
 * component order, matrix layout or in/out roles in a binding shows up as a
 * mismatch.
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
 * 1x1 output per component.
 *
 * A comparison's int32_t codes are listed as one output of the codes held
 * in binary64 (-1, 0, 1 and 2 as 0xbff0000000000000 .. 0x4000000000000000).
 *
 * The string exports have records of their own: the number printed is one
 * "in 1 1 HEX" line per component, then "digits D" and "size S" (the
 * arguments), "status S" and the text written, "text "..."" (between the
 * quotes exactly the bytes up to the NUL, empty when status is -1 and
 * nothing was written; no listed text holds a quote);
 * a parse lists "text "..."" (the argument), one "out 1 1 HEX" line per
 * component and "status S".
 *
 * Every export is called through its caller in tests/support/shape_calls.h.
 * An element-wise, binary, dual, power or scalar export without a case of
 * its own gets the default case of its shape (default_cases), after all the
 * others, so that every export of the table is listed; an export of another
 * shape without a case makes the program fail.
 *
 * The inputs are built from a fixed pseudo-random integer sequence by exact
 * scaling only, so they are the same bits on every platform; so are the
 * results, and the listing is the same bytes everywhere (standard output is
 * put in binary mode on Windows, so lines end in \n there too), except that
 * the sign and payload of a NaN the arithmetic creates are left open by IEEE
 * 754 (x86-64 creates 0xfff8000000000000, AArch64 0x7ff8000000000000).
 */
#include <inttypes.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tetrafun.h"
#include "tetralin.h"
#define BT_SHAPE_LINKED
#include "tests/support/lin_samples.h"
#include "tests/support/shape_calls.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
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
        printf(" %016" PRIx64, u);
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

/* The exports that have a case so far, by their index in bt_exports. */
static int listed[BT_SHAPE_COUNT];

/* The entry of the export `name` of the table. */
static const bt_export *export_of(const char *name) {
    const bt_export *x = bt_export_named(name);
    if (x == NULL) {
        fprintf(stderr, "reference_cases: no export %s in the table\n", name);
        exit(EXIT_FAILURE);
    }
    listed[x - bt_exports] = 1;
    return x;
}

static void record(const char *name, const comp *in, int nin, const comp *out, int nout) {
    printf("case %s\n", name);
    for (int i = 0; i < nin; i++) put("in", &in[i]);
    for (int i = 0; i < nout; i++) put("out", &out[i]);
    printf("end\n");
}

/* A reduction's result as k outputs of one element each. */
static comp result(int k, const double *r) {
    comp x = make(k, 1, 1);
    for (int j = 0; j < k; j++) x.c[j][0] = r[j];
    return x;
}

/* The component arrays of x, as the callers of tests/support/shape_calls.h
 * take them: outputs (or arrays a call overwrites) and inputs. */
typedef struct {
    double *out[4];
    const double *in[4];
} arrays;

static arrays arrays_of(comp *x) {
    arrays a;
    for (int j = 0; j < 4; j++) {
        a.out[j] = x->c[j];
        a.in[j] = x->c[j];
    }
    return a;
}

/* Element i of the component arrays of x. */
static arrays element_of(comp *x, int i) {
    arrays a;
    for (int j = 0; j < 4; j++) {
        a.out[j] = &x->c[j][i];
        a.in[j] = &x->c[j][i];
    }
    return a;
}

/* Both types of the exports that exist for double-double (k = 2) and
 * quad-double (k = 4) alike. */
#define NAME(k, f) ((k) == 2 ? "dd" #f : "qd" #f)

/* ---- element-wise and scalar exports ------------------------------------ */

/* The special values, the largest binary64 and 0x1.ffffff8p+1023 (the top
 * binade, where the double-double root takes its steps on a/4). */
static const double specials[] = {2.0,
                                  0.0,
                                  -0.0,
                                  -1.0,
                                  INFINITY,
                                  -INFINITY,
                                  NAN,
                                  1e-300,
                                  4.0,
                                  0x1.fffffffffffffp+1023,
                                  0x1.ffffff8p+1023};
enum { SPECIALS = (int)(sizeof specials / sizeof specials[0]) };

/* Square roots of an m-by-n array: m and n are its two dimensions.  The
 * special values come first, random values of magnitude 2^e fill the rest. */
static void case_sqrt(int k, int32_t m, int32_t n, int e) {
    comp a = listed_comp(k, specials, SPECIALS, m * n - SPECIALS, e);
    a.rows = m;
    a.cols = n;
    comp r = make(k, m, n);
    const bt_export *x = export_of(NAME(k, sqrt));
    bt_call_elementwise(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&a).in, &m, &n);
    record(x->name, &a, 1, &r, 1);
}

/* A power of the elements `lead` (lower components zero) and four random
 * elements of magnitude 1, all in one call of m = 1 and n = their number. */
static void case_power(const char *name, const double *lead, int count, double e) {
    const bt_export *x = export_of(name);
    comp in[2] = {listed_comp(x->k, lead, count, 4, 0), make(1, 1, 1)};
    comp r = make(x->k, 1, in[0].cols);
    int32_t m = 1, n = in[0].cols;
    in[1].c[0][0] = e;
    bt_call_power(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&in[0]).in, &e, &m, &n);
    record(x->name, in, 2, &r, 1);
}

static void case_qdpow(double e) {
    static const double lead[] = {2.0, -2.0, 0.0, 1.0};
    case_power("qdpow", lead, 4, e);
}

/* A scalar export applied to every element: the leading words `lead` and
 * four random elements of magnitude 1/2. */
static void case_scalar(const char *name, const double *lead, int count) {
    const bt_export *x = export_of(name);
    comp a = listed_comp(x->k, lead, count, 4, -1);
    comp r = make(x->k, 1, a.cols);
    for (int i = 0; i < a.cols; i++)
        bt_call_scalar(x, bt_export_fn(x), element_of(&r, i).out, element_of(&a, i).in);
    record(x->name, &a, 1, &r, 1);
}

static const double exp_args[] = {0.0,   1.0,   -1.0,   0.5,      2.0,       700.0, 708.9,
                                  709.0, 710.0, -709.0, INFINITY, -INFINITY, NAN};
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
                                   NAN,
                                   0x1.fffffffffffffp+105,
                                   0x1p+106,
                                   0x1.fffffffffffffp+211,
                                   -0x1p+212,
                                   1e301};

static void case_scalars(int k) {
    const int ne = (int)(sizeof exp_args / sizeof exp_args[0]);
    const int nt = (int)(sizeof trig_args / sizeof trig_args[0]);
    case_scalar(NAME(k, exp), exp_args, ne);
    case_scalar(NAME(k, sin), trig_args, nt);
    case_scalar(NAME(k, cos), trig_args, nt);
    case_scalar(NAME(k, tan), trig_args, nt);
}

/* ---- reductions ---------------------------------------------------------- */

static void sum(int k, double *r, comp *a) {
    int32_t m = a->rows, n = a->cols;
    const bt_export *x = export_of(NAME(k, sum));
    bt_call_sum(x, bt_export_fn(x), r, arrays_of(a).in, &m, &n);
}

/* Whether the sum r of a changes when any two components trade places in
 * every element. */
static int swaps_change_sum(int k, comp *a, const double *r) {
    for (int i = 0; i < k; i++) {
        for (int j = i + 1; j < k; j++) {
            comp b = *a;
            double s[4];
            memcpy(b.c[i], a->c[j], sizeof b.c[i]);
            memcpy(b.c[j], a->c[i], sizeof b.c[j]);
            sum(k, s, &b);
            if (memcmp(r, s, (size_t)k * sizeof r[0]) == 0) return 0;
        }
    }
    return 1;
}

/* The sum of a random m-by-n array of magnitude 2^e (its dimensions are the
 * two sizes).  The value of an element does not depend on the order of its
 * components, and the rounded sum often does not either: the array is drawn
 * until trading any two components changes the sum, so that a binding that
 * swaps components is caught. */
static void case_sum(int k, int32_t m, int32_t n, int e) {
    comp a;
    double r[4];
    int tries = 0;
    do {
        a = random_comp(k, m, n, e);
        sum(k, r, &a);
    } while (m * n > 0 && !swaps_change_sum(k, &a, r) && ++tries < 100);
    comp s = result(k, r);
    record(NAME(k, sum), &a, 1, &s, 1);
}

static void ip(int k, double *r, comp *x, comp *y) {
    int32_t n = x->rows * x->cols;
    const bt_export *f = export_of(NAME(k, ip));
    bt_call_ip(f, bt_export_fn(f), r, arrays_of(x).in, arrays_of(y).in, &n);
}

/* The inner product of two random vectors of n elements, of magnitudes 2^ex
 * and 2^ey.  The products of the number types are not symmetric, so ip(x, y)
 * and ip(y, x) may differ in the last bit: the vectors are drawn until they
 * do, so that a binding that swaps x and y is caught. */
static void case_ip(int k, int n, int ex, int ey) {
    comp xy[2];
    double r[4], s[4];
    int tries = 0;
    do {
        xy[0] = random_comp(k, 1, n, ex);
        xy[1] = random_comp(k, 1, n, ey);
        ip(k, r, &xy[0], &xy[1]);
        ip(k, s, &xy[1], &xy[0]);
    } while (memcmp(r, s, (size_t)k * sizeof r[0]) == 0 && ++tries < 100);
    comp v = result(k, r);
    record(NAME(k, ip), xy, 2, &v, 1);
}

/* The norm of a random rows-by-cols array of magnitude 2^e. */
static void case_norm(int k, int rows, int cols, int e) {
    comp x = random_comp(k, rows, cols, e);
    double r[4];
    int32_t n = rows * cols;
    const bt_export *f = export_of(NAME(k, norm_two));
    bt_call_norm(f, bt_export_fn(f), r, arrays_of(&x).in, &n);
    comp v = result(k, r);
    record(f->name, &x, 1, &v, 1);
}

/* ---- matrix routines ----------------------------------------------------- */

/* Runs one matrix routine (three groups of k arrays, its results first,
 * then the arrays it overwrites, and the order) on the groups g[0..2], the
 * arrays it overwrites holding its inputs, and lists the inputs
 * in[0..nin-1] (copies made before the call) and the three groups as they
 * are after. */
static void matrix_case(const char *name, const comp *in, int nin, comp *g, int32_t n) {
    const bt_export *x = export_of(name);
    bt_call_matrix(x, bt_export_fn(x), arrays_of(&g[0]).out, arrays_of(&g[1]).out,
                   arrays_of(&g[2]).out, &n);
    record(name, in, nin, g, 3);
}

static void case_matrices(int k, int32_t n) {
    {
        /* A random matrix: the pivot search interchanges rows.  Results x,
         * then the reduced A and b. */
        comp in[2] = {random_comp(k, n, n, 0), random_comp(k, n, 1, 0)};
        comp g[3] = {make(k, n, 1), in[0], in[1]};
        matrix_case(NAME(k, gauss), in, 2, g, n);
    }
    {
        /* Results L and U, then the reduced A. */
        comp a = dominant_matrix(k, n);
        comp g[3] = {make(k, n, n), make(k, n, n), a};
        matrix_case(NAME(k, lu), &a, 1, g, n);
    }
    {
        /* The inverse, then the factors of A and the work vector. */
        comp a = dominant_matrix(k, n);
        comp g[3] = {make(k, n, n), a, make(k, n, 1)};
        matrix_case(NAME(k, inv), &a, 1, g, n);
    }
}

/* ---- bitetra: arithmetic, array forms, logarithm ------------------------ */

static void binary(const bt_export *x, comp *r, comp *a, comp *b) {
    int32_t m = a->rows, n = a->cols;
    bt_call_binary(x, bt_export_fn(x), arrays_of(r).out, arrays_of(a).in, arrays_of(b).in, &m, &n);
}

/* Operand pairs (a, b) of the special elements: signed zeros, infinities
 * (inf - inf), NaN, a division by zero and 0/0, and a product whose splitting
 * of a word overflows. */
static const double binary_a[] = {0.0, -0.0, 1.0, INFINITY, INFINITY, NAN, 2.0, 0.0, 1.5e300, -0.0};
static const double binary_b[] = {-0.0, -0.0, -1.0, 1.0, -INFINITY, 2.0, 0.0, 0.0, 2.0, 3.0};

/* Whether r and s differ in some element from `from` on. */
static int swap_changes(const comp *r, const comp *s, int from) {
    int n = r->rows * r->cols;
    for (int j = 0; j < r->k; j++)
        if (memcmp(&r->c[j][from], &s->c[j][from], (size_t)(n - from) * sizeof r->c[j][0]) != 0)
            return 1;
    return 0;
}

/* r = a op b on a 2-by-8 array: the special pairs, then six random pairs of
 * magnitudes 2^ea and 2^eb.  The operations are not symmetric in their last
 * bits (and subtraction not at all): the random pairs are drawn until
 * swapping a and b changes one of their results, so that a binding that
 * swaps the operands is caught. */
static void case_binary(const char *name, int ea, int eb) {
    const bt_export *x = export_of(name);
    const int k = x->k, count = 10, extra = 6;
    comp in[2], r, s;
    int tries = 0;
    do {
        in[0] = listed_comp(k, binary_a, count, extra, ea);
        in[1] = listed_comp(k, binary_b, count, extra, eb);
        for (int i = 0; i < 2; i++) {
            in[i].rows = 2;
            in[i].cols = (count + extra) / 2;
        }
        r = in[0];
        s = in[0];
        binary(x, &r, &in[0], &in[1]);
        binary(x, &s, &in[1], &in[0]);
    } while (!swap_changes(&r, &s, count) && ++tries < 100);
    record(name, in, 2, &r, 1);
}

/* An array form on the leading words `lead` and four random elements of
 * magnitude 1/2, all elements in one call of m = 1 and n = their number. */
static void case_array(const char *name, const double *lead, int count) {
    const bt_export *x = export_of(name);
    comp a = listed_comp(x->k, lead, count, 4, -1);
    comp r = make(x->k, 1, a.cols);
    int32_t m = 1, n = a.cols;
    bt_call_elementwise(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&a).in, &m, &n);
    record(x->name, &a, 1, &r, 1);
}

/* A dual export (two results per element) on the leading words `lead` and
 * four random elements of magnitude 1/2, in one call of m = 1 and n = their
 * number: both results listed, the first, then the second. */
static void case_dual(const char *name, const double *lead, int count) {
    const bt_export *x = export_of(name);
    comp a = listed_comp(x->k, lead, count, 4, -1);
    comp rs[2] = {make(x->k, 1, a.cols), make(x->k, 1, a.cols)};
    int32_t m = 1, n = a.cols;
    bt_call_dual(x, bt_export_fn(x), arrays_of(&rs[0]).out, arrays_of(&rs[1]).out, arrays_of(&a).in,
                 &m, &n);
    record(x->name, &a, 1, rs, 2);
}

/* The words of the conversions and comparisons: not normalised (1 + 3,
 * overlapping, cancelling), ties at either word, the ends of the range,
 * signed zeros and the special values, by leading word and one lower word
 * (the k-th word below it), then random normalised numbers. */
static const double convert_lead[] = {1.0,      1.0,       0x1p1000, 0x1.fffffffffffffp+1023,
                                      2.0,      -0.0,      0.0,      1.0,
                                      INFINITY, -INFINITY, NAN,      0x1p-1074,
                                      -1.0,     0x1p-1022, 1e300,    -0x1.fffffffffffffp+1023};
static const double convert_low[] = {
    3.0, 0x1p-53,  -0x1p1000, 0x1p970,   -0x1p-53,  -0.0,       -0.0,      -1.0,
    1.0, INFINITY, 0.0,       0x1p-1074, 0x1p-1074, -0x1p-1074, 0x1p-1074, -0x1p970};

static comp convert_args(int k) {
    const int count = (int)(sizeof convert_lead / sizeof convert_lead[0]);
    comp a = listed_comp(k, convert_lead, count, 4, 3);
    for (int i = 0; i < count; i++) a.c[k - 1][i] = convert_low[i];
    return a;
}

/* qdtodd and ddtoqd on the conversion words, in one call. */
static void case_convert(const char *name) {
    const bt_export *x = export_of(name);
    comp a = convert_args(x->k);
    comp r = make(bt_other_k(x->k), 1, a.cols);
    int32_t m = 1, n = a.cols;
    bt_call_convert(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&a).in, &m, &n);
    record(x->name, &a, 1, &r, 1);
}

/* ddcmp and qdcmp of the conversion words against themselves, against the
 * words shifted by one element and against their last word moved by its
 * last bit, in one call of three rows. */
static void case_compare(const char *name) {
    const bt_export *x = export_of(name);
    const int k = x->k;
    comp a0 = convert_args(k);
    const int count = a0.cols;
    comp in[2] = {make(k, 3, count), make(k, 3, count)};
    for (int i = 0; i < count; i++) {
        for (int j = 0; j < k; j++) {
            double const w = a0.c[j][i];
            for (int row = 0; row < 3; row++) in[0].c[j][row + 3 * i] = w;
            in[1].c[j][3 * i] = w;
            in[1].c[j][1 + 3 * i] = a0.c[j][(i + 1) % count];
            in[1].c[j][2 + 3 * i] = j == k - 1 ? nextafter(w, INFINITY) : w;
        }
    }
    int32_t codes[3 * MAXN];
    int32_t m = 3, n = count;
    bt_call_compare(x, bt_export_fn(x), codes, arrays_of(&in[0]).in, arrays_of(&in[1]).in, &m, &n);
    comp r = make(1, 3, count);
    for (int i = 0; i < 3 * count; i++) r.c[0][i] = (double)codes[i];
    record(x->name, in, 2, &r, 1);
}

/* ddldexp and qdldexp of the conversion words, each with an exponent of
 * its own: none, small ones, to the top and past it, into the subnormal
 * range (halfway cases included) and past it, the extremes of int32_t.
 * The exponents are listed as an input row of binary64 values. */
static const int32_t scale_exps[] = {0,  1,     -1, 1023, -1074, -1075, 2000,      -2000,
                                     52, -1022, 5,  -60,  -1100, 100,   INT32_MAX, INT32_MIN};

static void case_scale(const char *name) {
    const bt_export *x = export_of(name);
    comp a = convert_args(x->k);
    const int count = a.cols;
    comp in[2] = {a, make(1, 1, count)};
    int32_t e[MAXN];
    for (int i = 0; i < count; i++) {
        e[i] = scale_exps[i % (int)(sizeof scale_exps / sizeof scale_exps[0])];
        in[1].c[0][i] = (double)e[i];
    }
    comp r = make(x->k, 1, count);
    int32_t m = 1, n = count;
    bt_call_scale(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&in[0]).in, e, &m, &n);
    record(x->name, in, 2, &r, 1);
}

/* ddfrexp and qdfrexp of the conversion words: the fractions, then the
 * exponents listed as an output row of binary64 values. */
static void case_split(const char *name) {
    const bt_export *x = export_of(name);
    comp a = convert_args(x->k);
    const int count = a.cols;
    comp out[2] = {make(x->k, 1, count), make(1, 1, count)};
    int32_t e[MAXN];
    int32_t m = 1, n = count;
    bt_call_split(x, bt_export_fn(x), arrays_of(&out[0]).out, e, arrays_of(&a).in, &m, &n);
    for (int i = 0; i < count; i++) out[1].c[0][i] = (double)e[i];
    record(x->name, &a, 1, out, 2);
}

/* The arguments of the scalar functions, and the ones where quad-double
 * argument reduction fails (1e300, beyond 2^212). */
static const double trigv_args[] = {0.0,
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
                                    NAN,
                                    0x1.fffffffffffffp+105,
                                    0x1p+106,
                                    0x1.fffffffffffffp+211,
                                    -0x1p+212,
                                    1e301,
                                    1e300,
                                    -1e300};

static void case_arrays(int k) {
    const int ne = (int)(sizeof exp_args / sizeof exp_args[0]);
    const int nt = (int)(sizeof trigv_args / sizeof trigv_args[0]);
    case_array(NAME(k, expv), exp_args, ne);
    case_array(NAME(k, sinv), trigv_args, nt);
    case_array(NAME(k, cosv), trigv_args, nt);
    case_array(NAME(k, tanv), trigv_args, nt);
}

/* The logarithm's special elements: signed zeros, negative numbers, NaN,
 * the infinities, 1, numbers next to 1, subnormal leading words. */
static const double log_args[] = {0.0,
                                  -0.0,
                                  -1.0,
                                  NAN,
                                  INFINITY,
                                  -INFINITY,
                                  1.0,
                                  0.5,
                                  0x1.0000001p+0,
                                  0x1.fffffffffffffp-1,
                                  0x1p-1074,
                                  0x1.8p-1030};

/* ddlog and qdlog on a 3-by-8 array: the special elements, two that are not
 * normalised (a NaN and an infinite lower word), and positive random
 * elements of magnitudes from 2^-800 to 2^1000 (every word normal). */
static void case_log(int k) {
    static const int exps[] = {-1, 0, 1, 30, -30, 500, -800, 1000, -3, 7};
    const int count = (int)(sizeof log_args / sizeof log_args[0]);
    comp a = listed_comp(k, log_args, count, 0, 0);
    a.rows = 3;
    a.cols = 8;
    a.c[0][count] = 1.0;
    a.c[1][count] = NAN;
    a.c[0][count + 1] = 2.0;
    a.c[1][count + 1] = INFINITY;
    for (int i = count + 2; i < 24; i++) {
        double v[4];
        value(v, k, exps[i - count - 2]);
        for (int j = 0; j < k; j++) a.c[j][i] = v[0] < 0 ? -v[j] : v[j];
    }
    comp r = make(k, 3, 8);
    int32_t m = 3, n = 8;
    const bt_export *x = export_of(NAME(k, log));
    bt_call_elementwise(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&a).in, &m, &n);
    record(x->name, &a, 1, &r, 1);
}

/* ---- bitetra: the edges of the range ----------------------------------- */

/* An array form on elements given in full: count elements of k words each,
 * element after element, in one call of m = 1 and n = count. */
static void case_words(const char *name, const double *w, int count) {
    const bt_export *x = export_of(name);
    comp a = make(x->k, 1, count);
    for (int i = 0; i < count; i++)
        for (int j = 0; j < x->k; j++) a.c[j][i] = w[i * x->k + j];
    comp r = make(x->k, 1, count);
    int32_t m = 1, n = count;
    bt_call_elementwise(x, bt_export_fn(x), arrays_of(&r).out, arrays_of(&a).in, &m, &n);
    record(x->name, &a, 1, &r, 1);
}

/* A binary export on pairs given in full: count pairs of k-word elements
 * (a's words, then b's, pair after pair), in one call of m = 1. */
static void case_pairs(const char *name, const double *w, int count) {
    const bt_export *x = export_of(name);
    const int k = x->k;
    comp in[2] = {make(k, 1, count), make(k, 1, count)};
    for (int i = 0; i < count; i++)
        for (int j = 0; j < k; j++) {
            in[0].c[j][i] = w[i * 2 * k + j];
            in[1].c[j][i] = w[i * 2 * k + k + j];
        }
    comp r = make(k, 1, count);
    binary(x, &r, &in[0], &in[1]);
    record(name, in, 2, &r, 1);
}

/* The words of the double-double nearest to
 * 3.14159265358979323846264338327950288419716939937510 (pi to 51 digits),
 * and of its half: their sine, cosine and tangent lie next to a zero or a
 * pole of the function. */
#define DD_PI51 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-54
#define DD_PI51_HALF 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-55

/* Where the numbers of every host meet the ends of their range: arguments
 * far beyond the reach of a reduction by a double-double pi, next to the
 * zeros and poles of the trigonometric functions, at the ends of the
 * exponential's range; sums, products and quotients with infinities, zeros
 * of either sign, overflowing sums and operands next to the largest binary64;
 * a difference that cancels all but its last bits; square roots of the
 * extremes.  bitetra's forms give the true value (or +-inf, NaN and signed
 * zeros as IEEE 754 gives them) for each. */
static void case_edges(void) {
    static const double dd_trig[] = {1e300, 0.0, 1e30, 0.0, 1e22, 0.0, DD_PI51, DD_PI51_HALF};
    static const double qd_trig[] = {1e100, 0.0, 0.0, 0.0, 1e300, 0.0, 0.0, 0.0};
    static const double dd_exp[] = {709.5, 0.0, -709.5, 0.0, 709.78, 0.0, -745.1, 0.0};
    static const double qd_sqrt[] = {INFINITY, 0.0, 0.0, 0.0, 1e-301, 0.0, 0.0, 0.0,
                                     1e301,    0.0, 0.0, 0.0, 1e299,  0.0, 0.0, 0.0};
    static const double dd_div[] = {1.0, 0.0, 0.0,  0.0, -1.0, 0.0, 0.0,   0.0,
                                    1.0, 0.0, -0.0, 0.0, 3.0,  0.0, 1e305, 0.0};
    static const double dd_add[] = {INFINITY, 0.0, 1.0,  0.0, 1e308, 0.0,
                                    1e308,    0.0, -0.0, 0.0, -0.0,  0.0};
    static const double dd_mul[] = {INFINITY, 0.0, 2.0,  0.0, 1.4e300, 0.0, 1.0, 0.0, 1e301, 0.0,
                                    1e-10,    0.0, -0.0, 0.0, 5.0,     0.0, 0.0, 0.0, -1.0,  0.0};
    static const double dd_sub[] = {0x1.27457fa579b6bp+0, 0x1.ff79316a52c70p-54,
                                    0x1.27457fa579b6cp+0, -0x1.fed5d2960e845p-54};
    for (int j = 0; j < 3; j++) {
        static const char *const dd_names[] = {"ddsinv", "ddcosv", "ddtanv"};
        static const char *const qd_names[] = {"qdsinv", "qdcosv", "qdtanv"};
        case_words(dd_names[j], dd_trig, 5);
        case_words(qd_names[j], qd_trig, 2);
    }
    case_words("ddexpv", dd_exp, 4);
    case_words("qdsqrtv", qd_sqrt, 4);
    case_pairs("dddiv", dd_div, 4);
    case_pairs("ddadd", dd_add, 3);
    case_pairs("ddmul", dd_mul, 5);
    case_pairs("ddsub", dd_sub, 1);
}

/* ---- bitetra: decimal strings -------------------------------------------- */

/* One number printed with the given digits into a buffer of size bytes. */
static void case_tostr(int k, const double *w, int32_t digits, int32_t size) {
    char text[200];
    int32_t status = -2;
    memset(text, 'x', sizeof text);
    if (size > (int32_t)sizeof text) size = (int32_t)sizeof text;
    const bt_export *x = export_of(NAME(k, tostr));
    const double *a[4];
    for (int j = 0; j < k; j++) a[j] = &w[j];
    bt_call_tostr(x, bt_export_fn(x), text, &status, &size, a, &digits);
    printf("case %s\n", x->name);
    for (int j = 0; j < k; j++) put_array("in", 1, 1, &w[j]);
    printf("digits %d\nsize %d\nstatus %d\ntext \"%s\"\nend\n", (int)digits, (int)size, (int)status,
           status >= 0 ? text : "");
}

static const char *const fromstr_texts[] = {
    "1",
    "-0",
    "0.1",
    "-1e-400",
    " \t1.5e-3 ",
    ".5",
    "1.",
    "0x1.8p+1",
    "-0X.1P-4",
    "inf",
    "-Infinity",
    "NaN",
    "1e400",
    "abc",
    "",
    "1e",
    "nan(1)",
    "1_000",
    "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899"};

static void case_fromstr(int k, const char *text) {
    double w[4];
    int32_t status = -2;
    const bt_export *x = export_of(NAME(k, fromstr));
    double *r[4];
    for (int j = 0; j < k; j++) r[j] = &w[j];
    bt_call_fromstr(x, bt_export_fn(x), r, &status, text);
    printf("case %s\ntext \"%s\"\n", x->name, text);
    for (int j = 0; j < k; j++) put_array("out", 1, 1, &w[j]);
    printf("status %d\nend\n", (int)status);
}

/* Values to print: a random normalised number, its negative with tiny
 * magnitude, the zeros, a subnormal, the non-finite words and numbers whose
 * words are not normalised; each with the shortest form (0), a few digit
 * counts, a count past the limit (status -1) and a too-small buffer. */
static void case_strings(int k) {
    double w[6][4] = {{0}};
    value(w[0], k, 1);
    value(w[1], k, -200);
    for (int j = 0; j < k; j++) w[1][j] = -w[1][j];
    w[2][0] = -0.0;
    w[3][0] = 0x1p-1074;
    w[4][0] = INFINITY;
    w[4][1] = -INFINITY;
    w[5][0] = 1.0;
    w[5][1] = 1.0;
    static const int32_t digits[] = {0, 1, 5, 17, 40, 70};
    for (int v = 0; v < 6; v++)
        for (int d = 0; d < 6; d++) case_tostr(k, w[v], digits[d], 200);
    case_tostr(k, w[0], 1101, 200);
    case_tostr(k, w[0], -1, 200);
    case_tostr(k, w[0], 30, 10);
    w[4][1] = 0.0;
    case_tostr(k, w[4], 0, 200);
    for (size_t i = 0; i < sizeof fromstr_texts / sizeof fromstr_texts[0]; i++)
        case_fromstr(k, fromstr_texts[i]);
}

/* ---- linear algebra ------------------------------------------------------ */

static void lin_fill(void *ctx, double *w, int words) {
    (void)ctx;
    value(w, words, 0);
}

/* Int32 cells listed as binary64, as the comparison codes. */
static void put_ints(const char *tag, int rows, int cols, const int32_t *v) {
    double d[BT_LIN_MAXE];
    for (int i = 0; i < rows * cols; i++) d[i] = (double)v[i];
    put_array(tag, rows, cols, d);
}

/* The sample call of a linear-algebra export (tests/support/lin_samples.h):
 * its inputs are its input and in-and-out arrays and its factors (one 1x1
 * input per word) in parameter order; its outputs its output and in-and-out
 * arrays after the call, its result (one 1x1 output per word), its pivots
 * and its info, in parameter order.  The cells are those of the sample. */
static int case_lin(const bt_export *x) {
    static bt_lin_call c;
    if (!bt_lin_prepare(&c, x, lin_fill, NULL)) return 0;
    listed[x - bt_exports] = 1;
    printf("case %s\n", x->name);
    for (int t = 0; t < c.ntok; t++) {
        const bt_lin_param *q = &c.tok[t];
        if (q->what == 'a' || q->what == 'b') {
            for (int j = 0; j < x->k; j++) put_array("in", q->rows, q->cols, c.num[t][j]);
        } else if (q->what == 'd') {
            put_array("in", q->rows, q->cols, c.num[t][0]);
        } else if (q->what == 'f') {
            for (int j = 0; j < x->k; j++) put_array("in", 1, 1, &c.num[t][0][j]);
        }
    }
    bt_lin_invoke(&c, bt_export_fn(x));
    for (int t = 0; t < c.ntok; t++) {
        const bt_lin_param *q = &c.tok[t];
        if (q->what == 'o' || q->what == 'b') {
            for (int j = 0; j < x->k; j++) put_array("out", q->rows, q->cols, c.num[t][j]);
        } else if (q->what == 'r') {
            for (int j = 0; j < x->k; j++) put_array("out", 1, 1, &c.num[t][0][j]);
        } else if (q->what == 'v') {
            put_ints("out", q->rows, 1, c.ints[t]);
        } else if (q->what == 'n') {
            put_ints("out", 1, 1, c.ints[t]);
        }
    }
    printf("end\n");
    return 1;
}

/* ---- the exports without cases of their own ----------------------------- */

/* The default elements of an element-wise or scalar export: signed zeros,
 * +-1, a few sizes, the extremes, the infinities, NaN, the least
 * subnormal. */
static const double default_args[] = {0.0,   -0.0,   1.0,   -1.0,     0.5,       2.0, 3.0,
                                      -10.0, 1e-300, 1e300, INFINITY, -INFINITY, NAN, 0x1p-1074};

/* Every element-wise, binary, dual, power and scalar export of the table
 * that has no case above gets the default case of its shape: the default
 * elements and four random ones (element-wise, dual, scalar), the special
 * pairs and six random ones of magnitudes 1 and 1/2 (binary), or 2, -2, 0,
 * 1 and four random ones to the power 3.  A linear-algebra export gets the
 * sample call of its shape.  An export of another shape without a case is
 * an error: it needs one written for it. */
static int default_cases(void) {
    static const double power_lead[] = {2.0, -2.0, 0.0, 1.0};
    const int nd = (int)(sizeof default_args / sizeof default_args[0]);
    int missing = 0;
    for (int i = 0; i < BT_SHAPE_COUNT; i++) {
        const bt_export *x = &bt_exports[i];
        if (listed[i]) continue;
        if (bt_is_lin(x)) {
            if (!case_lin(x)) missing++;
        } else if (!bt_export_regular(x)) {
            missing++;
        } else if (bt_is_shape(x, "elementwise")) {
            case_array(x->name, default_args, nd);
        } else if (bt_is_shape(x, "binary")) {
            case_binary(x->name, 0, -1);
        } else if (bt_is_shape(x, "dual")) {
            case_dual(x->name, default_args, nd);
        } else if (bt_is_shape(x, "scalar")) {
            case_scalar(x->name, default_args, nd);
        } else if (bt_is_shape(x, "power")) {
            case_power(x->name, power_lead, 4, 3.0);
        } else {
            missing++;
        }
        if (!listed[i]) fprintf(stderr, "reference_cases: no case for %s\n", x->name);
    }
    return missing == 0;
}

int main(void) {
#if defined(_WIN32)
    if (_setmode(_fileno(stdout), _O_BINARY) == -1) return EXIT_FAILURE;
#endif
    case_sqrt(2, 3, 5, 3);
    case_scalars(2);
    case_sum(2, 1, 7, 2);
    case_sum(2, 1, 0, 0); /* empty: the zero result, no element read */
    case_ip(2, 6, 0, 1);
    case_norm(2, 5, 1, -3);
    case_matrices(2, 4);
    case_sqrt(4, 2, 6, 5);
    case_qdpow(5.0);
    case_qdpow(-3.0);
    case_qdpow(-3.5); /* the integer part of the exponent, -3 */
    case_qdpow(0.0);
    case_qdpow(NAN);
    case_scalars(4);
    case_sum(4, 6, 1, 1);
    case_sum(4, 3, 0, 0); /* empty with a nonzero number of rows */
    case_ip(4, 5, 0, -2);
    case_norm(4, 1, 4, 3);
    case_matrices(4, 3);
    case_binary("ddadd", 0, -2);
    case_binary("ddsub", 1, 1);
    case_binary("ddmul", 3, -4);
    case_binary("dddiv", 2, -1);
    case_arrays(2);
    case_log(2);
    case_strings(2);
    case_binary("qdadd", 0, -2);
    case_binary("qdsub", 1, 1);
    case_binary("qdmul", 3, -4);
    case_binary("qddiv", 2, -1);
    case_arrays(4);
    case_log(4);
    case_strings(4);
    case_convert("qdtodd");
    case_convert("ddtoqd");
    case_compare("ddcmp");
    case_compare("qdcmp");
    case_scale("ddldexp");
    case_scale("qdldexp");
    case_split("ddfrexp");
    case_split("qdfrexp");
    case_edges();
    if (!default_cases()) return EXIT_FAILURE;
    return fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
