/* Demonstrations of tetrafun: quad-double elementary functions. */
#include <math.h>
#include <stdint.h>

#include "demo.h"
#include "tetrafun.h"

void demo_tetrafun(void) {
    double a0[3] = {2.0, 3.0, 1e-300}, a1[3] = {0.0, 0.0, 0.0};
    double a2[3] = {0.0, 0.0, 0.0}, a3[3] = {0.0, 0.0, 0.0};
    double c0[3], c1[3], c2[3], c3[3], c[4];
    int32_t m = 1, n = 3, i;
    const char *what[3] = {"sqrt(2)", "sqrt(3)", "sqrt(1e-300)"};

    demo_title("tetrafun: qdsqrt, element-wise square root");
    qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &m, &n);
    for (i = 0; i < n; ++i) {
        c[0] = c0[i];
        c[1] = c1[i];
        c[2] = c2[i];
        c[3] = c3[i];
        demo_qd(what[i], sqrt(a0[i]), c);
    }
}
