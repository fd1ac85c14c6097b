/*
 * reference: the C side of the host tests.  Calls every export of the built
 * libraries through the public headers on a fixed set of inputs and prints
 * one line per call, "name: " followed by the bit patterns (16 hex digits)
 * of every output array, in parameter order.  The Fortran and R hosts build
 * the same inputs in their own language and print the same lines; the test
 * compares the two outputs, so a binding that swaps, drops, truncates or
 * converts any argument shows up as a difference in the bits.
 *
 * The inputs (element i, counted from 0; k = i + j*n for matrices):
 *   dd vector  (s + i/4, (2i+1) 2^-60)
 *   qd vector  (s + i/4, (2i+1) 2^-60, (2i+3) 2^-120, (2i+5) 2^-180)
 *   matrix     leading word 4 + i on the diagonal, (i + 2j + 1)/8 off it
 *              (not symmetric, so a transposed layout changes the result);
 *              lower words (2k+1) 2^-64, (2k+1) 2^-124, (2k+1) 2^-184
 *   scalars    (1.25, 3 2^-60, 5 2^-120, 7 2^-180) for exp,
 *              (0.625, ...) with the same lower words for sin, cos, tan
 * Every value is a small dyadic rational, exact in binary64 in any language.
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "bt_exports.h"
#include "tetrafun.h"
#include "tetralin.h"

/* MAXV bounds one output line. The longest is that of qdlu, twelve 3 x 3 arrays or 108 values; a
   larger N or a new export must keep its line within 256, as add does not check. */
enum { MAXV = 256, N = 3 };

/* Input builders stay unused while a library lacks the functions using them. */
#if defined(__GNUC__)
#define INPUT static __attribute__((unused))
#else
#define INPUT static
#endif

/* The output line under construction. */
static double out[MAXV];
/* Number of values waiting in out. Every run of add calls must end in put, or its values would
   appear at the front of the next line. */
static int nout = 0;

/* Appends an array to the pending line, so the order of the add calls is the order of the printed
   values. */
static void add(const double *v, int count) {
    for (int i = 0; i < count; ++i) out[nout++] = v[i];
}

/* Prints the pending line and empties it. Bit patterns avoid decimal rounding and keep -0.0 apart
   from 0.0 and one NaN from another; 1.0 prints as 3ff0000000000000. */
static void put(const char *name) {
    printf("%s:", name);
    for (int i = 0; i < nout; ++i) {
        uint64_t bits;
        /* Copying the bytes is the defined way in C to see a double's bits; a cast pointer would
           break the aliasing rules. */
        memcpy(&bits, &out[i], sizeof bits);
        printf(" %016llx", (unsigned long long)bits);
    }
    printf("\n");
    nout = 0;
}

/* Stands in for all the lines of an export: without ddsqrt, for example, this one line replaces
   the three that its block prints. The pending line is not touched. */
static void skipped(const char *name) {
    printf("%s: skipped (not in the built library)\n", name);
}

/* Gives a NaN with exactly the wanted bits, which the NAN macro does not promise. */
INPUT double from_bits(uint64_t bits) {
    double x;
    memcpy(&x, &bits, sizeof x);
    return x;
}

/* The divisor 4.0 keeps the fraction that an integer division would drop: with s = 0.5, element 3
   is (1.25, 7 2^-60). */
INPUT void ddvec(int n, double s, double *hi, double *lo) {
    for (int i = 0; i < n; ++i) {
        hi[i] = s + i / 4.0;
        lo[i] = (2 * i + 1) * 0x1p-60;
    }
}

/* For i = 0 the lower words are 1 2^-60, 3 2^-120 and 5 2^-180. They are positive even when s
   makes the leading word negative, so such numbers have words of mixed sign. */
INPUT void qdvec(int n, double s, double *c0, double *c1, double *c2, double *c3) {
    for (int i = 0; i < n; ++i) {
        c0[i] = s + i / 4.0;
        c1[i] = (2 * i + 1) * 0x1p-60;
        c2[i] = (2 * i + 3) * 0x1p-120;
        c3[i] = (2 * i + 5) * 0x1p-180;
    }
}

/* Fills the matrix column by column: row 0, column 1 is element 3 and holds 0.375, while row 1,
   column 0 is element 1 and holds 0.25. The diagonal 4, 5, 6 outweighs the other entries of each
   row, which add up to 1, so the matrix is not singular. */
INPUT void qdmat(double *c0, double *c1, double *c2, double *c3) {
    for (int j = 0; j < N; ++j) {
        for (int i = 0; i < N; ++i) {
            int k = i + j * N;
            c0[k] = i == j ? 4.0 + i : (i + 2 * j + 1) / 8.0;
            c1[k] = (2 * k + 1) * 0x1p-64;
            c2[k] = (2 * k + 1) * 0x1p-124;
            c3[k] = (2 * k + 1) * 0x1p-184;
        }
    }
}

/* Takes the upper two words from qdmat and drops the rest, so the double-double and quad-double
   tests work on the same leading words. */
INPUT void ddmat(double *hi, double *lo) {
    double c2[N * N], c3[N * N];
    qdmat(hi, lo, c2, c3);
}

/* binofun */

static void run_binofun(void) {
#ifdef BT_HAVE_ddsqrt
    {
        double a_hi[4], a_lo[4], r_hi[4], r_lo[4];
        int32_t m = 2, n = 2;
        ddvec(4, 0.5, a_hi, a_lo);
        ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n);
        /* The comma operator runs its operands from left to right, so both arrays are in the line
           before put prints it. */
        add(r_hi, 4), add(r_lo, 4), put("ddsqrt");
    }
    {
        /* The root of 2 is irrational, so the low word of the result has real content although the
           argument's low word is zero. */
        double a_hi[1] = {2.0}, a_lo[1] = {0.0}, r_hi[1], r_lo[1];
        int32_t m = 1, n = 1;
        ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n);
        add(r_hi, 1), add(r_lo, 1), put("ddsqrt.two");
    }
    {
        double a_hi[5] = {-0.0, -1.0, INFINITY, 0, 0.0}, a_lo[5] = {0}, r_hi[5], r_lo[5];
        int32_t m = 1, n = 5;
        /* The fourth element was only a placeholder; the NaN is set here to have the same bits in
           every host. */
        a_hi[3] = from_bits(0x7FF8000000000000ull);
        ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n);
        add(r_hi, 5), add(r_lo, 5), put("ddsqrt.special");
    }
#else
    skipped("ddsqrt");
#endif
#ifdef BT_HAVE_ddexp
    {
        double a_hi[1] = {1.25}, a_lo[1] = {0x3p-60}, r_hi[1], r_lo[1];
        ddexp(r_hi, r_lo, a_hi, a_lo);
        add(r_hi, 1), add(r_lo, 1), put("ddexp");
        /* e^710 is beyond the largest binary64 number, as overflow starts near 709.78. The call
           therefore shows the overflow answer. */
        a_hi[0] = 710.0, a_lo[0] = 0.0;
        ddexp(r_hi, r_lo, a_hi, a_lo);
        add(r_hi, 1), add(r_lo, 1), put("ddexp.overflow");
    }
#else
    skipped("ddexp");
#endif
    {
        /* The pointers start null and are set only under the export's own macro, because naming an
           export the library lacks would fail to link. A null pointer later turns into a skipped
           line, so the order sine, cosine, tangent is kept either way. */
        typedef int32_t (*fn)(double *, double *, double const *, double const *);
        struct {
            const char *name;
            fn f;
        } trig[3] = {{"ddsin", 0}, {"ddcos", 0}, {"ddtan", 0}};
#ifdef BT_HAVE_ddsin
        trig[0].f = ddsin;
#endif
#ifdef BT_HAVE_ddcos
        trig[1].f = ddcos;
#endif
#ifdef BT_HAVE_ddtan
        trig[2].f = ddtan;
#endif
        for (int t = 0; t < 3; ++t) {
            /* The arguments are set afresh in each round, so no function sees what an earlier one
               left behind. */
            double a_hi[1] = {0.625}, a_lo[1] = {0x3p-60}, r_hi[1], r_lo[1];
            if (!trig[t].f) {
                skipped(trig[t].name);
                continue;
            }
            trig[t].f(r_hi, r_lo, a_hi, a_lo);
            add(r_hi, 1), add(r_lo, 1), put(trig[t].name);
        }
    }
}

/* binolin */

static void run_binolin(void) {
#ifdef BT_HAVE_ddsum
    {
        /* Both words of the sum come back in the single array r, unlike the element-wise exports,
           which have one array per word. The shape 2 x 3 is not square. */
        double a_hi[6], a_lo[6], r[2];
        int32_t m = 2, n = 3, zero = 0;
        ddvec(6, 0.5, a_hi, a_lo);
        ddsum(r, a_hi, a_lo, &m, &n);
        add(r, 2), put("ddsum");
        /* With no rows the sum is empty. r still holds the sum of the call before, so an export
           that wrote nothing would print that old sum again. */
        ddsum(r, a_hi, a_lo, &zero, &n);
        add(r, 2), put("ddsum.empty");
    }
#else
    skipped("ddsum");
#endif
#ifdef BT_HAVE_ddip
    {
        double x_hi[5], x_lo[5], y_hi[5], y_lo[5], r[2];
        int32_t n = 5;
        ddvec(5, 0.5, x_hi, x_lo);
        /* The second vector runs from -1.5 to -0.5 against 0.5 to 1.5 in the first, so the leading
           words alone give -4.375. */
        ddvec(5, -1.5, y_hi, y_lo);
        ddip(r, x_hi, x_lo, y_hi, y_lo, &n);
        add(r, 2), put("ddip");
    }
#else
    skipped("ddip");
#endif
#ifdef BT_HAVE_ddnorm_two
    {
        double x_hi[5], x_lo[5], r[2];
        int32_t n = 5;
        /* All leading words are negative, from -1.625 to -0.625, so a norm that lost the squaring
           would show; their squares add up to 6.953125. */
        ddvec(5, -1.625, x_hi, x_lo);
        ddnorm_two(r, x_hi, x_lo, &n);
        add(r, 2), put("ddnorm_two");
    }
#else
    skipped("ddnorm_two");
#endif
#ifdef BT_HAVE_ddgauss
    {
        /* x starts at zero so that an element the export leaves unwritten prints the same bits in
           each run instead of stack contents. */
        double x_hi[N] = {0}, x_lo[N] = {0}, a_hi[N * N], a_lo[N * N], b_hi[N], b_lo[N];
        int32_t n = N;
        ddmat(a_hi, a_lo);
        ddvec(N, 1.0, b_hi, b_lo);
        ddgauss(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo, &n);
        /* The matrix and the right-hand side are printed as they stand after the call, so changes
           made to them in place are compared too. */
        add(x_hi, N), add(x_lo, N), add(a_hi, N * N), add(a_lo, N * N);
        add(b_hi, N), add(b_lo, N), put("ddgauss");
    }
#else
    skipped("ddgauss");
#endif
#ifdef BT_HAVE_ddlu
    {
        /* Both factors start at zero, which gives fixed bits to any entries that the export does
           not write. */
        double l_hi[N * N] = {0}, l_lo[N * N] = {0}, u_hi[N * N] = {0}, u_lo[N * N] = {0};
        double a_hi[N * N], a_lo[N * N];
        int32_t n = N;
        ddmat(a_hi, a_lo);
        ddlu(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo, &n);
        add(l_hi, N * N), add(l_lo, N * N), add(u_hi, N * N), add(u_lo, N * N);
        add(a_hi, N * N), add(a_lo, N * N), put("ddlu");
    }
#else
    skipped("ddlu");
#endif
#ifdef BT_HAVE_ddinv
    {
        double ainv_hi[N * N] = {0}, ainv_lo[N * N] = {0}, a_hi[N * N], a_lo[N * N];
        /* y is one more array argument, of N numbers; it follows the matrix in the call and so is
           printed last. */
        double y_hi[N] = {0}, y_lo[N] = {0};
        int32_t n = N;
        ddmat(a_hi, a_lo);
        ddinv(ainv_hi, ainv_lo, a_hi, a_lo, y_hi, y_lo, &n);
        add(ainv_hi, N * N), add(ainv_lo, N * N), add(a_hi, N * N), add(a_lo, N * N);
        add(y_hi, N), add(y_lo, N), put("ddinv");
    }
#else
    skipped("ddinv");
#endif
}

/* tetrafun */

static void run_tetrafun(void) {
#ifdef BT_HAVE_qdsqrt
    {
        double a0[4], a1[4], a2[4], a3[4], c0[4], c1[4], c2[4], c3[4];
        int32_t m = 2, n = 2;
        qdvec(4, 0.5, a0, a1, a2, a3);
        qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &m, &n);
        add(c0, 4), add(c1, 4), add(c2, 4), add(c3, 4), put("qdsqrt");
    }
#else
    skipped("qdsqrt");
#endif
#ifdef BT_HAVE_qdexp
    {
        double a0[1] = {1.25}, a1[1] = {0x3p-60}, a2[1] = {0x5p-120}, a3[1] = {0x7p-180};
        double c0[1], c1[1], c2[1], c3[1];
        qdexp(c0, c1, c2, c3, a0, a1, a2, a3);
        add(c0, 1), add(c1, 1), add(c2, 1), add(c3, 1), put("qdexp");
        /* The lower words are cleared as well, so that the argument is exactly 710. */
        a0[0] = 710.0, a1[0] = a2[0] = a3[0] = 0.0;
        qdexp(c0, c1, c2, c3, a0, a1, a2, a3);
        add(c0, 1), add(c1, 1), add(c2, 1), add(c3, 1), put("qdexp.overflow");
    }
#else
    skipped("qdexp");
#endif
#ifdef BT_HAVE_qdpow
    {
        static const char *const names[4] = {"qdpow", "qdpow.negative", "qdpow.zero", "qdpow.nan"};
        /* The exponents are a positive integer, a negative non-integer, zero and a NaN, whose
           place is filled on the next line. If -3.5 is cut to -3, the base 0.5 gives a leading
           word near 8. */
        double e[4] = {5.0, -3.5, 0.0, 0.0};
        e[3] = from_bits(0x7FF8000000000000ull);
        for (int t = 0; t < 4; ++t) {
            /* The bases are rebuilt for each exponent, so the four lines differ only by the
               exponent passed. */
            double a0[3], a1[3], a2[3], a3[3], c0[3], c1[3], c2[3], c3[3];
            int32_t m = 3, n = 1;
            qdvec(3, 0.5, a0, a1, a2, a3);
            qdpow(c0, c1, c2, c3, a0, a1, a2, a3, &e[t], &m, &n);
            add(c0, 3), add(c1, 3), add(c2, 3), add(c3, 3), put(names[t]);
        }
    }
#else
    skipped("qdpow");
#endif
    {
        typedef int32_t (*fn)(double *, double *, double *, double *, double const *,
                              double const *, double const *, double const *);
        struct {
            const char *name;
            fn f;
        } trig[3] = {{"qdsin", 0}, {"qdcos", 0}, {"qdtan", 0}};
#ifdef BT_HAVE_qdsin
        trig[0].f = qdsin;
#endif
#ifdef BT_HAVE_qdcos
        trig[1].f = qdcos;
#endif
#ifdef BT_HAVE_qdtan
        trig[2].f = qdtan;
#endif
        /* Same scheme as for the double-double functions: each export gets fresh words, and a null
           pointer yields its skipped line. */
        for (int t = 0; t < 3; ++t) {
            double a0[1] = {0.625}, a1[1] = {0x3p-60}, a2[1] = {0x5p-120}, a3[1] = {0x7p-180};
            double c0[1], c1[1], c2[1], c3[1];
            if (!trig[t].f) {
                skipped(trig[t].name);
                continue;
            }
            trig[t].f(c0, c1, c2, c3, a0, a1, a2, a3);
            add(c0, 1), add(c1, 1), add(c2, 1), add(c3, 1), put(trig[t].name);
        }
    }
}

/* tetralin */

static void run_tetralin(void) {
#ifdef BT_HAVE_qdsum
    {
        double a0[6], a1[6], a2[6], a3[6], r[4];
        int32_t m = 3, n = 2, zero = 0;
        qdvec(6, 0.5, a0, a1, a2, a3);
        qdsum(r, a0, a1, a2, a3, &m, &n);
        add(r, 4), put("qdsum");
        /* Here the columns are zero, where the ddsum test has zero rows, so between them the two
           tests cover both ways to an empty matrix. */
        qdsum(r, a0, a1, a2, a3, &m, &zero);
        add(r, 4), put("qdsum.empty");
    }
#else
    skipped("qdsum");
#endif
#ifdef BT_HAVE_qdip
    {
        double x0[5], x1[5], x2[5], x3[5], y0[5], y1[5], y2[5], y3[5], r[4];
        int32_t n = 5;
        qdvec(5, 0.5, x0, x1, x2, x3);
        qdvec(5, -1.5, y0, y1, y2, y3);
        qdip(r, x0, x1, x2, x3, y0, y1, y2, y3, &n);
        add(r, 4), put("qdip");
    }
#else
    skipped("qdip");
#endif
#ifdef BT_HAVE_qdnorm_two
    {
        double x0[5], x1[5], x2[5], x3[5], r[4];
        int32_t n = 5;
        qdvec(5, -1.625, x0, x1, x2, x3);
        qdnorm_two(r, x0, x1, x2, x3, &n);
        add(r, 4), put("qdnorm_two");
    }
#else
    skipped("qdnorm_two");
#endif
#ifdef BT_HAVE_qdgauss
    {
        double x0[N] = {0}, x1[N] = {0}, x2[N] = {0}, x3[N] = {0};
        double a0[N * N], a1[N * N], a2[N * N], a3[N * N], b0[N], b1[N], b2[N], b3[N];
        int32_t n = N;
        qdmat(a0, a1, a2, a3);
        qdvec(N, 1.0, b0, b1, b2, b3);
        qdgauss(x0, x1, x2, x3, a0, a1, a2, a3, b0, b1, b2, b3, &n);
        /* Word arrays are added one after another, all of x0 before x1, which is the parameter
           order and not number by number. */
        add(x0, N), add(x1, N), add(x2, N), add(x3, N);
        add(a0, N * N), add(a1, N * N), add(a2, N * N), add(a3, N * N);
        add(b0, N), add(b1, N), add(b2, N), add(b3, N), put("qdgauss");
    }
#else
    skipped("qdgauss");
#endif
#ifdef BT_HAVE_qdlu
    {
        double l0[N * N] = {0}, l1[N * N] = {0}, l2[N * N] = {0}, l3[N * N] = {0};
        double u0[N * N] = {0}, u1[N * N] = {0}, u2[N * N] = {0}, u3[N * N] = {0};
        double a0[N * N], a1[N * N], a2[N * N], a3[N * N];
        int32_t n = N;
        qdmat(a0, a1, a2, a3);
        qdlu(l0, l1, l2, l3, u0, u1, u2, u3, a0, a1, a2, a3, &n);
        add(l0, N * N), add(l1, N * N), add(l2, N * N), add(l3, N * N);
        add(u0, N * N), add(u1, N * N), add(u2, N * N), add(u3, N * N);
        add(a0, N * N), add(a1, N * N), add(a2, N * N), add(a3, N * N), put("qdlu");
    }
#else
    skipped("qdlu");
#endif
#ifdef BT_HAVE_qdinv
    {
        /* The inverse and y start at zero for the same reason as in ddinv: whatever stays
           unwritten must not vary between runs. */
        double v0[N * N] = {0}, v1[N * N] = {0}, v2[N * N] = {0}, v3[N * N] = {0};
        double a0[N * N], a1[N * N], a2[N * N], a3[N * N];
        double y0[N] = {0}, y1[N] = {0}, y2[N] = {0}, y3[N] = {0};
        int32_t n = N;
        qdmat(a0, a1, a2, a3);
        qdinv(v0, v1, v2, v3, a0, a1, a2, a3, y0, y1, y2, y3, &n);
        add(v0, N * N), add(v1, N * N), add(v2, N * N), add(v3, N * N);
        add(a0, N * N), add(a1, N * N), add(a2, N * N), add(a3, N * N);
        add(y0, N), add(y1, N), add(y2, N), add(y3, N), put("qdinv");
    }
#else
    skipped("qdinv");
#endif
}

/* The order of these calls fixes the order of the lines, and the other hosts must print theirs in
   the same order to compare equal. Nothing is judged here: the exit status is 0 whatever the
   values are. */
int main(void) {
    run_binofun();
    run_binolin();
    run_tetrafun();
    run_tetralin();
    return 0;
}
