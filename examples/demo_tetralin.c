/* Demonstrations of tetralin: quad-double vector and matrix routines. */
#include <math.h>
#include <stdint.h>

#include "binolin.h"
#include "demo.h"
#include "tetralin.h"

enum { HILBERT_MAX = 18 };

static int64_t gcd64(int64_t a, int64_t b) {
    while (b != 0) {
        int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

/* Binary64 Gaussian elimination with partial pivoting and back
 * substitution, by the same steps as ddgauss and qdgauss. */
static void binary64_gauss(double *x, double *a, double *b, int32_t n) {
    int32_t i, j, k, p;
    for (j = 0; j + 1 < n; ++j) {
        double m = fabs(a[j + j * n]), t;
        for (p = j, i = j + 1; i < n; ++i)
            if (fabs(a[i + j * n]) > m) {
                p = i;
                m = fabs(a[i + j * n]);
            }
        for (k = 0; k < n; ++k) {
            t = a[j + k * n];
            a[j + k * n] = a[p + k * n];
            a[p + k * n] = t;
        }
        t = b[j];
        b[j] = b[p];
        b[p] = t;
        for (k = j + 1; k < n; ++k) {
            double r = a[k + j * n] / a[j + j * n];
            for (i = j + 1; i < n; ++i) a[k + i * n] = a[k + i * n] - r * a[j + i * n];
            b[k] = b[k] - r * b[j];
        }
    }
    for (i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (k = i + 1; k < n; ++k) s = s - a[i + k * n] * x[k];
        x[i] = s / a[i + i * n];
    }
}

/* The Hilbert system H x = H (1, ..., 1) of order n, scaled by
 * L = lcm(1, ..., 2n-1) so that every entry L/(i+j+1) and every row sum is
 * an integer below 2^53: the same exact system goes to all three
 * precisions, and its solution is exactly x = (1, ..., 1).  The condition
 * number grows by a factor of about 33 per order (4.5e19 at 14, 5.8e25 at 18):
 * binary64 keeps no digit, double-double falls short of binary64 accuracy
 * from order 16 on and keeps about 8 of its 32 digits at order 18, and
 * quad-double still delivers some 37 digits there. */
static void demo_hilbert_system(void) {
    static double a[HILBERT_MAX * HILBERT_MAX], a_dd[2][HILBERT_MAX * HILBERT_MAX];
    static double a_qd[4][HILBERT_MAX * HILBERT_MAX];
    double b[HILBERT_MAX], x[HILBERT_MAX], b_dd[2][HILBERT_MAX], x_dd[2][HILBERT_MAX];
    double b_qd[4][HILBERT_MAX], x_qd[4][HILBERT_MAX];
    int32_t n, i, j, w;

    demo_title("tetralin: qdgauss on the scaled Hilbert system H x = H (1, ..., 1)");
    printf("  %-6s %-22s %-22s %s\n", "order", "binary64", "double-double", "quad-double");
    printf("  %-6s %s\n", "", "max |x_i - 1| (the solution is exactly 1)");
    for (n = 14; n <= HILBERT_MAX; n += 2) {
        int64_t l = 1;
        double e64 = 0.0, edd = 0.0, eqd = 0.0;
        for (i = 1; i < 2 * n; ++i) l = l / gcd64(l, i) * i;
        for (i = 0; i < n; ++i) {
            int64_t row = 0;
            for (j = 0; j < n; ++j) {
                int64_t h = l / (i + j + 1);
                row += h;
                a[i + j * n] = a_dd[0][i + j * n] = a_qd[0][i + j * n] = (double)h;
                a_dd[1][i + j * n] = 0.0;
                for (w = 1; w < 4; ++w) a_qd[w][i + j * n] = 0.0;
            }
            b[i] = b_dd[0][i] = b_qd[0][i] = (double)row;
            b_dd[1][i] = 0.0;
            for (w = 1; w < 4; ++w) b_qd[w][i] = 0.0;
        }
        binary64_gauss(x, a, b, n);
        ddgauss(x_dd[0], x_dd[1], a_dd[0], a_dd[1], b_dd[0], b_dd[1], &n);
        qdgauss(x_qd[0], x_qd[1], x_qd[2], x_qd[3], a_qd[0], a_qd[1], a_qd[2], a_qd[3], b_qd[0],
                b_qd[1], b_qd[2], b_qd[3], &n);
        for (i = 0; i < n; ++i) {
            /* x - 1 is exact in the leading word near 1, so the lower
             * words count. */
            double d64 = fabs(x[i] - 1.0), ddd = fabs((x_dd[0][i] - 1.0) + x_dd[1][i]);
            double dqd = fabs((((x_qd[0][i] - 1.0) + x_qd[1][i]) + x_qd[2][i]) + x_qd[3][i]);
            if (!(d64 <= e64)) e64 = d64;
            if (!(ddd <= edd)) edd = ddd;
            if (!(dqd <= eqd)) eqd = dqd;
        }
        printf("  %-6d %-22.3g %-22.3g %.3g\n", (int)n, e64, edd, eqd);
    }
}

void demo_tetralin(void) {
    double r[4];
    {
        /* 1e32 + 1 + 1e-32 - 1e32: binary64 keeps nothing of the small
         * terms, quad-double keeps both. */
        double a0[4] = {1e32, 1.0, 1e-32, -1e32}, z[4] = {0.0, 0.0, 0.0, 0.0};
        int32_t m = 2, n = 2;
        demo_title("tetralin: qdsum, a sum with cancellation");
        qdsum(r, a0, z, z, z, &m, &n);
        demo_qd("1e32 + 1 + 1e-32 - 1e32", ((1e32 + 1.0) + 1e-32) - 1e32, r);
    }
    {
        /* x = (1e16, 1, -1e16), y = (1e16, 1, 1e16): x.y = 1e32 + 1 - 1e32. */
        double x0[3] = {1e16, 1.0, -1e16}, y0[3] = {1e16, 1.0, 1e16};
        double z[3] = {0.0, 0.0, 0.0};
        int32_t k = 3;
        demo_title("tetralin: qdip, an inner product with cancellation");
        qdip(r, x0, z, z, z, y0, z, z, z, &k);
        demo_qd("x.y = 1e32 + 1 - 1e32", (1e16 * 1e16 + 1.0) - 1e16 * 1e16, r);
    }
    {
        double x0[2] = {1.0, 1e-20}, z[2] = {0.0, 0.0};
        int32_t k = 2;
        demo_title("tetralin: qdnorm_two");
        qdnorm_two(r, x0, z, z, z, &k);
        demo_qd("|(1, 1e-20)|", sqrt(1.0 + 1e-40), r);
    }
    demo_hilbert_system();
}
