/* Demonstrations of binofun: double-double elementary functions. */
#include <math.h>
#include <stdint.h>

#include "binofun.h"
#include "demo.h"

typedef int32_t (*dd_scalar_fn)(double *, double *, const double *, const double *);

/* One scalar call: the result of f at (a_hi, a_lo), printed beside the
 * binary64 value, or as the failure answer it is: (0.0, 1.0) of ddexp for
 * an overflow, (0.0, 10.0) or (0.0, 20.0) of the trigonometric functions
 * for a failed argument reduction. */
static void demo_scalar(const char *what, dd_scalar_fn f, double a_hi, double a_lo,
                        double binary64) {
    double ah[1], al[1], r_hi[1], r_lo[1];
    ah[0] = a_hi;
    al[0] = a_lo;
    f(r_hi, r_lo, ah, al);
    if (f == ddexp && r_hi[0] == 0.0 && r_lo[0] == 1.0)
        demo_failure(what, "(0.0, 1.0)", "exp overflow");
    else if (f != ddexp && r_hi[0] == 0.0 && (r_lo[0] == 10.0 || r_lo[0] == 20.0))
        demo_failure(what, r_lo[0] == 10.0 ? "(0.0, 10.0)" : "(0.0, 20.0)",
                     "argument reduction failed");
    else
        demo_dd(what, binary64, r_hi[0], r_lo[0]);
}

void demo_binofun(void) {
    double a_hi[3] = {2.0, 3.0, 1e-300}, a_lo[3] = {0.0, 0.0, 0.0};
    double r_hi[3], r_lo[3];
    int32_t m = 1, n = 3;
    /* pi and pi/2 as double-doubles: the binary64 nearest plus the binary64
     * nearest to the rest. */
    const double pi_hi = 3.141592653589793, pi_lo = 1.2246467991473532e-16;
    const double pi2_hi = 1.5707963267948966, pi2_lo = 6.123233995736766e-17;

    demo_title("binofun: ddsqrt, element-wise square root");
    ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n);
    demo_dd("sqrt(2)", sqrt(2.0), r_hi[0], r_lo[0]);
    demo_dd("sqrt(3)", sqrt(3.0), r_hi[1], r_lo[1]);
    demo_dd("sqrt(1e-300)", sqrt(1e-300), r_hi[2], r_lo[2]);

    demo_title("binofun: ddexp");
    demo_scalar("exp(1)", ddexp, 1.0, 0.0, exp(1.0));
    demo_scalar("exp(-0.3)", ddexp, -0.3, 0.0, exp(-0.3));
    demo_scalar("exp(700)", ddexp, 700.0, 0.0, exp(700.0));
    demo_scalar("exp(709)", ddexp, 709.0, 0.0, exp(709.0));

    demo_title("binofun: ddsin, ddcos, ddtan");
    demo_scalar("sin(1)", ddsin, 1.0, 0.0, sin(1.0));
    demo_scalar("cos(10)", ddcos, 10.0, 0.0, cos(10.0));
    demo_scalar("tan(0.5)", ddtan, 0.5, 0.0, tan(0.5));
    /* Near a zero the binary64 pi is off by 1.2e-16 and so is its sine; the
     * double-double pi is off by about 3e-33, and its reduction by the same
     * constant cancels exactly, leaving a zero. */
    demo_scalar("sin(pi)", ddsin, pi_hi, pi_lo, sin(pi_hi));
    demo_scalar("cos(pi/2)", ddcos, pi2_hi, pi2_lo, cos(pi2_hi));
    demo_scalar("cos(1e-8) = 1 - 5e-17 ...", ddcos, 1e-8, 0.0, cos(1e-8));
    demo_scalar("sin(4.4e31)", ddsin, 4.403536344177765e+31, 0.0, sin(4.403536344177765e+31));
}
