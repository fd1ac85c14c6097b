/*
 * A C99 host: includes every public header, calls each library once through
 * them and checks one result bit for bit.  It proves that the headers are C,
 * that the libraries load into a program with no C++ runtime, and that the
 * arithmetic of this translation unit is binary64 (FLT_EVAL_METHOD == 0),
 * and that the export table declares every export as its header does.
 */
#include <float.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tetrafun.h"
#include "tetralin.h"

/*
 * Every export of the table declared again from its table entry: an entry
 * that disagrees with its header in the number or the type of a parameter
 * makes this translation unit fail to compile.
 */
#include "exports/parameters.h"
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BINOTETRA_API int32_t BINOTETRA_CALL name params;
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT

#if FLT_EVAL_METHOD != 0
#error "binary64 expressions must be evaluated in binary64"
#endif

static int failures = 0;

static void expect_bits(const char *what, uint64_t want, double got) {
    uint64_t u;
    memcpy(&u, &got, sizeof u);
    if (u != want) {
        printf("FAIL %s: got 0x%016llx, expected 0x%016llx\n", what, (unsigned long long)u,
               (unsigned long long)want);
        failures++;
    }
}

int main(void) {
    /* The platform's sqrt must be correctly rounded: sqrt(2) and a hard case
     * whose root lies very close to a rounding boundary. */
    volatile double two = 2.0, hard = 0x1.fffffffffffffp+1023;
    expect_bits("sqrt(2)", 0x3FF6A09E667F3BCDull, sqrt(two));
    expect_bits("sqrt(max)", 0x5FEFFFFFFFFFFFFFull, sqrt(hard));
#ifdef HAVE_BINOFUN
    {
        double a_hi[1] = {2.0}, a_lo[1] = {0.0}, r_hi[1], r_lo[1];
        int32_t m = 1, n = 1;
        if (ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n) != 0) failures++;
        expect_bits("ddsqrt hi", 0x3FF6A09E667F3BCDull, r_hi[0]);
        expect_bits("ddsqrt lo", 0xBC9BDD3413B26455ull, r_lo[0]);
    }
#endif
#ifdef HAVE_BINOLIN
    {
        double x_hi[2] = {3.0, 4.0}, x_lo[2] = {0.0, 0.0}, r[2];
        int32_t n = 2;
        if (ddnorm_two(r, x_hi, x_lo, &n) != 0) failures++;
        expect_bits("ddnorm_two", 0x4014000000000000ull, r[0]);
    }
#endif
#ifdef HAVE_TETRAFUN
    {
        double a0[1] = {4.0}, a1[1] = {0.0}, a2[1] = {0.0}, a3[1] = {0.0};
        double c0[1], c1[1], c2[1], c3[1];
        int32_t m = 1, n = 1;
        if (qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &m, &n) != 0) failures++;
        expect_bits("qdsqrt", 0x4000000000000000ull, c0[0]);
    }
#endif
#ifdef HAVE_BITETRA
    {
        /* 1/3 in double-double, and the constant pi. */
        double a_hi[1] = {1.0}, a_lo[1] = {0.0}, b_hi[1] = {3.0}, b_lo[1] = {0.0};
        double r_hi[1], r_lo[1];
        int32_t m = 1, n = 1;
        if (dddiv(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, &m, &n) != 0) failures++;
        expect_bits("dddiv hi", 0x3FD5555555555555ull, r_hi[0]);
        expect_bits("dddiv lo", 0x3C75555555555555ull, r_lo[0]);
        expect_bits("BITETRA_DD_PI_HI", 0x400921FB54442D18ull, BITETRA_DD_PI_HI);
    }
#endif
#ifdef HAVE_TETRALIN
    {
        double x0[2] = {3.0, 4.0}, x1[2] = {0, 0}, x2[2] = {0, 0}, x3[2] = {0, 0}, r[4];
        int32_t n = 2;
        if (qdnorm_two(r, x0, x1, x2, x3, &n) != 0) failures++;
        expect_bits("qdnorm_two", 0x4014000000000000ull, r[0]);
    }
#endif
    if (failures == 0) printf("C host: all checks passed\n");
    return failures != 0;
}
