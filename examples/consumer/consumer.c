/*
 * consumer: a C program built against an installed binotetra, with nothing
 * but the installed headers and the CMake package or pkg-config.  It calls
 * one function of each library and checks the bits of the results; HAVE_<F>
 * says that the installed library provides F (the build defines it).
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#ifdef HAVE_DDSQRT
#include <binofun.h>
#endif
#ifdef HAVE_DDSUM
#include <binolin.h>
#endif
#ifdef HAVE_QDSQRT
#include <tetrafun.h>
#endif
#ifdef HAVE_QDSUM
#include <tetralin.h>
#endif
#ifdef HAVE_DDDIV
#include <bitetra.h>
#endif
#ifdef HAVE_DDDOT
#include <bitetralin.h>
#endif

/* Shared by every block of main: a mismatch is counted and the run goes on, so one run reports all
   failing checks. */
static int failures = 0;

/* Compares bit patterns, not values: -0.0 does not pass for +0.0, and a last-bit difference fails.
   memcpy reads the bits without breaking the aliasing rules. */
static void expect(const char *what, double got, uint64_t want) {
    uint64_t bits;
    memcpy(&bits, &got, sizeof bits);
    if (bits != want) {
        printf("FAIL %s: 0x%016llx, expected 0x%016llx\n", what, (unsigned long long)bits,
               (unsigned long long)want);
        failures++;
    }
}

/* Leaves failures untouched, so an absent function does not fail the run. */
#define skipped(name) printf("%s: skipped (not in the installed library)\n", name)

int main(void) {
    /* The library functions take their integer arguments by address, so even the constant 1 needs
       a variable. */
    int32_t one = 1;
#ifdef HAVE_DDSQRT
    {
        /* sqrt(2) in double-double: 1.4142135623730950488016887242096981 */
        double a_hi[1] = {2.0}, a_lo[1] = {0.0}, r_hi[1], r_lo[1];
        ddsqrt(r_hi, r_lo, a_hi, a_lo, &one, &one);
        printf("ddsqrt(2)       = %a + %a\n", r_hi[0], r_lo[0]);
        expect("ddsqrt hi", r_hi[0], 0x3FF6A09E667F3BCDull);
        /* Negative, because the high word is sqrt(2) rounded up. */
        expect("ddsqrt lo", r_lo[0], 0xBC9BDD3413B26455ull);
    }
#else
    skipped("ddsqrt");
#endif
#ifdef HAVE_DDSUM
    {
        /* 1 + 2^-60 + 2^-100 + 3*2^-110: exact in 106 bits. */
        double a_hi[3] = {1.0, 0x1p-60, 0x1p-100}, a_lo[3] = {0.0, 0.0, 0x3p-110}, r[2];
        int32_t three = 3;
        ddsum(r, a_hi, a_lo, &three, &one);
        printf("ddsum           = %a + %a\n", r[0], r[1]);
        expect("ddsum hi", r[0], 0x3FF0000000000000ull);
        /* Exponent field 0x3C3 is 2^-60, so the last mantissa bit is worth 2^-112: 0x100C = 4096 +
           12 units gives 2^-100 + 3*2^-110. */
        expect("ddsum lo", r[1], 0x3C3000000000100Cull);
    }
#else
    skipped("ddsum");
#endif
#ifdef HAVE_QDSQRT
    {
        double a0[1] = {4.0}, a1[1] = {0.0}, a2[1] = {0.0}, a3[1] = {0.0};
        double c0[1], c1[1], c2[1], c3[1];
        qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &one, &one);
        printf("qdsqrt(4)       = %a + %a + %a + %a\n", c0[0], c1[0], c2[0], c3[0]);
        expect("qdsqrt c0", c0[0], 0x4000000000000000ull);
        /* Unlike expect, this takes a zero of either sign; a NaN still fails, since it compares
           unequal to 0.0. */
        if (c1[0] != 0.0 || c2[0] != 0.0 || c3[0] != 0.0) {
            printf("FAIL qdsqrt(4): nonzero lower components\n");
            failures++;
        }
    }
#else
    skipped("qdsqrt");
#endif
#ifdef HAVE_QDSUM
    {
        /* 1 + 2^-60 + 2^-130 + 2^-200: exact in four words. */
        double x0[2] = {1.0, 0x1p-130}, x1[2] = {0x1p-60, 0.0}, x2[2] = {0.0, 0x1p-200};
        double x3[2] = {0.0, 0.0}, r[4];
        int32_t two = 2;
        qdsum(r, x0, x1, x2, x3, &two, &one);
        printf("qdsum           = %a + %a + %a + %a\n", r[0], r[1], r[2], r[3]);
        /* The result words gather terms from different inputs: c1 is x1[0], c2 is x0[1] and c3 is
           x2[1]. */
        expect("qdsum c0", r[0], 0x3FF0000000000000ull);
        expect("qdsum c1", r[1], 0x3C30000000000000ull);
        expect("qdsum c2", r[2], 0x37D0000000000000ull);
        expect("qdsum c3", r[3], 0x3370000000000000ull);
    }
#else
    skipped("qdsum");
#endif
#ifdef HAVE_DDDIV
    {
        /* 1/3 in double-double, and the constant ln 2 of the header. */
        double a_hi[1] = {1.0}, a_lo[1] = {0.0}, b_hi[1] = {3.0}, b_lo[1] = {0.0};
        double r_hi[1], r_lo[1];
        dddiv(r_hi, r_lo, a_hi, a_lo, b_hi, b_lo, &one, &one);
        printf("dddiv(1, 3)     = %a + %a\n", r_hi[0], r_lo[0]);
        expect("dddiv hi", r_hi[0], 0x3FD5555555555555ull);
        /* The high word falls short of 1/3 by 2^-54/3, so the low word has the same mantissa, 54
           binades down. */
        expect("dddiv lo", r_lo[0], 0x3C75555555555555ull);
        expect("BITETRA_DD_LN2_HI", BITETRA_DD_LN2_HI, 0x3FE62E42FEFA39EFull);
    }
#else
    skipped("dddiv");
#endif
#ifdef HAVE_DDDOT
    {
        /* 1e16 + 1 - 1e16 as an inner product with ones: 1 exactly. */
        double x_hi[3] = {1e16, 1.0, -1e16}, x_lo[3] = {0.0, 0.0, 0.0};
        double y_hi[3] = {1.0, 1.0, 1.0}, y_lo[3] = {0.0, 0.0, 0.0};
        double r[2];
        /* info starts nonzero so that the test for 0 below passes only if dddot writes it. */
        int32_t three = 3, info = -9;
        /* Binary64 numbers near 1e16 are 2 apart, so a plain running sum would round 1e16 + 1 back
           to 1e16 and end in 0. */
        dddot(&three, x_hi, x_lo, y_hi, y_lo, r, &info);
        printf("dddot           = %a + %a, info %d\n", r[0], r[1], (int)info);
        expect("dddot hi", r[0], 0x3FF0000000000000ull);
        expect("dddot lo", r[1], 0x0000000000000000ull);
        if (info != 0) failures++;
    }
#else
    skipped("dddot");
#endif
    if (failures == 0) printf("consumer: all checks passed\n");
    /* Returns 0 or 1, not the count, which an exit status cut to eight bits could turn into 0. */
    return failures != 0;
}
