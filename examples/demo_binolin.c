/* Demonstrations of binolin: double-double vector and matrix routines. */
#include <math.h>
#include <stdint.h>

#include "binolin.h"
#include "demo.h"

enum { COUNT = 1000000 };

static double tenth_hi[COUNT], tenth_lo[COUNT];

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
}
