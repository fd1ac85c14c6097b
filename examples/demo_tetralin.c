/* Demonstrations of tetralin: quad-double vector and matrix routines. */
#include <math.h>
#include <stdint.h>

#include "demo.h"
#include "tetralin.h"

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
}
