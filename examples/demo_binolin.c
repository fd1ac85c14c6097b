/* Demonstrations of binolin: double-double vector and matrix routines. */
#include <math.h>
#include <stdint.h>

#include "binolin.h"
#include "demo.h"

enum { COUNT = 1000000 };

static double tenth_hi[COUNT], tenth_lo[COUNT];

enum { HILBERT = 10 };

/* Entry (i, j) of the inverse of the Hilbert matrix of order n, an integer:
 * (-1)^(i+j) (i+j+1) C(n+i, n-j-1) C(n+j, n-i-1) C(i+j, i)^2.  Every factor
 * is a positive integer, so each partial product is at most the result,
 * which is below 2^53 for n <= 10 and exact in binary64. */
static int64_t binomial(int64_t n, int64_t k) {
    int64_t c = 1, i;
    for (i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

static double hilbert_inverse_entry(int32_t n, int32_t i, int32_t j) {
    int64_t c = binomial(i + j, i);
    int64_t v = (int64_t)(i + j + 1) * binomial(n + i, n - j - 1);
    v = v * binomial(n + j, n - i - 1) * c * c;
    return (double)((i + j) % 2 == 0 ? v : -v);
}

/* The binary64 inverse by the same steps as ddinv: LU without pivoting in
 * place, then a forward and a back substitution for every column. */
static void binary64_inverse(double *v, double *a, int32_t n) {
    double y[HILBERT], s;
    int32_t i, j, k;
    for (i = 0; i < n; ++i)
        for (j = 0; j < n; ++j) v[i + j * n] = i == j ? 1.0 : 0.0;
    for (i = 0; i < n - 1; ++i)
        for (j = i + 1; j < n; ++j) {
            a[j + i * n] = a[j + i * n] / a[i + i * n];
            for (k = i + 1; k < n; ++k) a[j + k * n] = a[j + k * n] - a[j + i * n] * a[i + k * n];
        }
    for (i = 0; i < n; ++i) {
        y[0] = v[i * n];
        for (j = 1; j < n; ++j) {
            s = 0.0;
            for (k = 0; k < j; ++k) s = s + a[j + k * n] * y[k];
            y[j] = v[j + i * n] - s;
        }
        for (j = n - 1; j >= 0; --j) {
            s = 0.0;
            for (k = j + 1; k < n; ++k) s = s + a[j + k * n] * v[k + i * n];
            v[j + i * n] = (y[j] - s) / a[j + j * n];
        }
    }
}

/* The inverse of the Hilbert matrix H(i, j) = 1/(i+j+1) of order 10, whose
 * condition number is about 1.6e13.  In binary64 the entries of H are
 * already rounded, and the computed inverse keeps only about four digits;
 * with H given to double-double precision, ddinv gets the integers of the
 * exact inverse to about twenty digits. */
static void demo_hilbert(void) {
    static double h[HILBERT * HILBERT], a_hi[HILBERT * HILBERT], a_lo[HILBERT * HILBERT];
    static double v[HILBERT * HILBERT], v_hi[HILBERT * HILBERT], v_lo[HILBERT * HILBERT];
    double y_hi[HILBERT], y_lo[HILBERT], err64 = 0.0, errdd = 0.0, big = 0.0;
    int32_t n = HILBERT, one = 1, i, j;

    demo_title("binolin: ddinv, the inverse of the Hilbert matrix of order 10 (integer entries)");
    for (i = 0; i < n; ++i)
        for (j = 0; j < n; ++j) {
            /* 1/(i+j+1) to double-double precision: ddgauss on 1 by 1. */
            double k_hi = i + j + 1, k_lo = 0.0, b_hi = 1.0, b_lo = 0.0;
            ddgauss(&a_hi[i + j * n], &a_lo[i + j * n], &k_hi, &k_lo, &b_hi, &b_lo, &one);
            h[i + j * n] = 1.0 / (i + j + 1);
        }
    binary64_inverse(v, h, n);
    ddinv(v_hi, v_lo, a_hi, a_lo, y_hi, y_lo, &n);
    for (i = 0; i < n; ++i)
        for (j = 0; j < n; ++j) {
            double exact = hilbert_inverse_entry(n, i, j);
            /* exact - v_hi is exact here (Sterbenz), so the low word counts */
            double e64 = fabs(v[i + j * n] - exact),
                   edd = fabs((v_hi[i + j * n] - exact) + v_lo[i + j * n]);
            if (e64 > err64) err64 = e64;
            if (edd > errdd) errdd = edd;
            if (fabs(exact) > big) big = fabs(exact);
        }
    demo_dd("entry (9, 9) = 44914183600", v[9 + 9 * n], v_hi[9 + 9 * n], v_lo[9 + 9 * n]);
    printf("  %-28s binary64      %.3g\n", "max error / max entry", err64 / big);
    printf("  %-28s double-double %.3g\n", "", errdd / big);
}

void demo_binolin(void) {
    double r[2], plain = 0.0;
    int32_t m = 1000, n = 1000, i;

    demo_title("binolin: ddsum of one million copies of 0.1 (the binary64 nearest 1/10)");
    for (i = 0; i < COUNT; ++i) {
        tenth_hi[i] = 0.1;
        tenth_lo[i] = 0.0;
        plain += 0.1;
    }
    ddsum(r, tenth_hi, tenth_lo, &m, &n);
    demo_dd("sum (exact: 100000.0000000000055511151231257827)", plain, r[0], r[1]);

    {
        /* (1e16, 1, -1e16) . (1, 1, 1): binary64 loses the 1 entirely. */
        double x_hi[3] = {1e16, 1.0, -1e16}, x_lo[3] = {0.0, 0.0, 0.0};
        double y_hi[3] = {1.0, 1.0, 1.0}, y_lo[3] = {0.0, 0.0, 0.0};
        int32_t k = 3;
        demo_title("binolin: ddip, an inner product with cancellation");
        ddip(r, x_hi, x_lo, y_hi, y_lo, &k);
        demo_dd("(1e16, 1, -1e16) . (1, 1, 1)", (1e16 + 1.0) - 1e16, r[0], r[1]);
    }
    {
        double x_hi[2] = {1.0, 1e-9}, x_lo[2] = {0.0, 0.0};
        int32_t k = 2;
        demo_title("binolin: ddnorm_two");
        ddnorm_two(r, x_hi, x_lo, &k);
        demo_dd("|(1, 1e-9)|", sqrt(1.0 + 1e-18), r[0], r[1]);
    }
    demo_hilbert();
}
