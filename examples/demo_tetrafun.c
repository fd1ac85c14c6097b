/* Demonstrations of tetrafun: quad-double elementary functions. */
#include <math.h>
#include <stdint.h>

#include "demo.h"
#include "tetrafun.h"

/* Run one scalar export on (x, 0, 0, 0) and print it next to binary64, or
 * as the failure answer it is: (0, 1, 2, 3) of qdexp for an overflow,
 * (0, 0, 0, 1.0) of qdsin and qdcos and NaN of qdtan (of a finite x) when
 * the argument reduction leaves its range. */
typedef int32_t (*demo_scalar_fn)(double *, double *, double *, double *, const double *,
                                  const double *, const double *, const double *);

/* The chosen function decides which failure pattern is looked for, because the exports signal
   failure differently. A NaN from qdtan counts as a failed reduction only for finite x; for an
   infinite or NaN input it is printed as an ordinary result. */
static void demo_scalar(const char *what, demo_scalar_fn f, double x, double binary64) {
    double a0 = x, zero = 0.0, c[4];
    f(&c[0], &c[1], &c[2], &c[3], &a0, &zero, &zero, &zero);
    /* A leading word of zero with nonzero words after it is not a normalized quad-double, so this
       pattern cannot be mistaken for a real exponential. */
    if (f == qdexp && c[0] == 0.0 && c[1] == 1.0 && c[2] == 2.0 && c[3] == 3.0)
        demo_failure(what, "(0, 1, 2, 3)", "exp overflow");
    else if ((f == qdsin || f == qdcos) && c[0] == 0.0 && c[1] == 0.0 && c[2] == 0.0 && c[3] == 1.0)
        demo_failure(what, "(0, 0, 0, 1.0)", "argument reduction out of range");
    else if (f == qdtan && isnan(c[0]) && isfinite(x))
        demo_failure(what, "NaN", "argument reduction out of range");
    else
        demo_qd(what, binary64, c);
}

static void demo_qdexp_qdpow(void) {
    double a0[2] = {1.1, 3.0}, a1[2] = {0.0, 0.0}, a2[2] = {0.0, 0.0}, a3[2] = {0.0, 0.0};
    double c0[2], c1[2], c2[2], c3[2], c[4], e;
    int32_t m = 1, n = 2;

    demo_title("tetrafun: qdexp, exponential");
    demo_scalar("exp(1)", qdexp, 1.0, exp(1.0));
    demo_scalar("exp(-1)", qdexp, -1.0, exp(-1.0));
    demo_scalar("exp(100)", qdexp, 100.0, exp(100.0));
    /* Near the top of the binary64 range: exp(709) is about 8.2e307, still finite there, so the
       comparison value stays meaningful. */
    demo_scalar("exp(709)", qdexp, 709.0, exp(709.0));

    demo_title("tetrafun: qdpow, element-wise integer power");
    e = 3.0;
    /* The exponent goes by address as a double and applies to both bases, 1.1 and 3.0, in one
       call. */
    qdpow(c0, c1, c2, c3, a0, a1, a2, a3, &e, &m, &n);
    /* Gathers element 0 from the four word arrays, since demo_qd wants the words of one number
       side by side. */
    c[0] = c0[0], c[1] = c1[0], c[2] = c2[0], c[3] = c3[0];
    demo_qd("1.1^3", pow(1.1, 3.0), c);
    e = -1.0;
    /* Overwrites c0 to c3, so the cube has to be printed before this call. Element 1, the base
       3.0, is shown this time. */
    qdpow(c0, c1, c2, c3, a0, a1, a2, a3, &e, &m, &n);
    c[0] = c0[1], c[1] = c1[1], c[2] = c2[1], c[3] = c3[1];
    demo_qd("3^-1", pow(3.0, -1.0), c);
}

static void demo_qdtrig(void) {
    demo_title("tetrafun: qdsin, qdcos, qdtan");
    demo_scalar("sin(0.5)", qdsin, 0.5, sin(0.5));
    demo_scalar("cos(0.5)", qdcos, 0.5, cos(0.5));
    demo_scalar("tan(0.5)", qdtan, 0.5, tan(0.5));
    demo_scalar("sin(100)", qdsin, 100.0, sin(100.0));
    /* This argument is the binary64 nearest pi/2, about 6.1e-17 below it, so the tangent is large
       but finite, about 1.6e16. */
    demo_scalar("tan(1.5707963267948966)", qdtan, 1.5707963267948966, tan(1.5707963267948966));
    demo_scalar("sin(1e300)", qdsin, 1e300, sin(1e300));
    demo_scalar("tan(1e300)", qdtan, 1e300, tan(1e300));
}

void demo_tetrafun(void) {
    double a0[3] = {2.0, 3.0, 1e-300}, a1[3] = {0.0, 0.0, 0.0};
    double a2[3] = {0.0, 0.0, 0.0}, a3[3] = {0.0, 0.0, 0.0};
    double c0[3], c1[3], c2[3], c3[3], c[4];
    int32_t m = 1, n = 3, i;
    const char *what[3] = {"sqrt(2)", "sqrt(3)", "sqrt(1e-300)"};

    demo_title("tetrafun: qdsqrt, element-wise square root");
    /* Processes 1 * 3 elements into separate output arrays, which leaves a0 intact for the
       binary64 roots computed in the loop below. */
    qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &m, &n);
    for (i = 0; i < n; ++i) {
        c[0] = c0[i];
        c[1] = c1[i];
        c[2] = c2[i];
        c[3] = c3[i];
        demo_qd(what[i], sqrt(a0[i]), c);
    }
    demo_qdexp_qdpow();
    demo_qdtrig();
}
