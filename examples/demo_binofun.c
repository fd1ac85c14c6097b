/* Demonstrations of binofun: double-double elementary functions. */
#include <math.h>
#include <stdint.h>

#include "binofun.h"
#include "demo.h"

void demo_binofun(void) {
    double a_hi[3] = {2.0, 3.0, 1e-300}, a_lo[3] = {0.0, 0.0, 0.0};
    double r_hi[3], r_lo[3];
    int32_t m = 1, n = 3;
    demo_title("binofun: ddsqrt, element-wise square root");
    ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n);
    demo_dd("sqrt(2)", sqrt(2.0), r_hi[0], r_lo[0]);
    demo_dd("sqrt(3)", sqrt(3.0), r_hi[1], r_lo[1]);
    demo_dd("sqrt(1e-300)", sqrt(1e-300), r_hi[2], r_lo[2]);
}
