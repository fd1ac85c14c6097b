/*
 * compare_builds: do two builds of the libraries give the same bits?
 *
 *   compare_builds DIR_A DIR_B [--count N] [--seed S] [--any-nan] [--within-ranges]
 *                  [--absent-in-a NAME,...]
 *
 * Loads lib<library>.so of every library of the export table
 * (exports/exports.def) from DIR_A and from DIR_B, calls every export of
 * the table (through its entry in tests/support/shape_calls.h, on the
 * symbol found in each build) in both builds on the same inputs and
 * compares the results bit for bit: every output word, every overwritten
 * matrix, right-hand side and work vector, the inputs (which must stay as
 * they were), the guard words around every array (which must not be
 * written) and the return value.
 * Two NaNs agree only when their bit patterns do (sign and payload); with
 * --any-nan any two NaNs agree, and the NaN words that differ are counted
 * apart (builds by different compilers can propagate different NaN
 * operands, which IEEE 754 leaves open).
 *
 * N (default 100000) inputs per export: N elements for the element-wise
 * exports, in arrays of lengths 0 .. N, in place and not, at several
 * offsets from a 64-byte boundary; N calls for the scalar exports; vectors
 * of lengths 0 .. ~64 (a few longer) totalling at least N elements for the
 * reductions; matrices of orders 0 .. 8 and a few of 20 and 50 totalling at
 * least N elements for the matrix routines.  The inputs are random numbers
 * over the whole exponent range and, mixed in, signed zeros in every
 * component, subnormals, infinities, NaNs with and without payloads,
 * unnormalised component sets, the arguments where the functions give their
 * failure answers (exp near +-709, trigonometric arguments from 1.4e16 up
 * and near multiples of pi/1024 and pi/2, power exponents that are
 * fractional, huge, infinite or NaN) and singular, ill-conditioned and
 * zero-pivot matrices.  With --within-ranges no argument of a
 * trigonometric function or square root lies beyond the ends of the
 * defined sequences' ranges (within_ranges): the comparison of a change
 * that gives those arguments answers of their own and must keep every
 * other bit.  The seed (fixed by default) is printed; each export
 * draws from its own stream, so an export's inputs do not depend on which
 * other exports run.
 *
 * One line per export (calls, output words compared, mismatches), then
 * "P passed, F failed"; the exit status is 1 on any mismatch or missing
 * library or export, and the first mismatching calls are printed with their
 * inputs in hex.  An export named in --absent-in-a may be missing from
 * DIR_A (it is then reported and skipped): tools/compare_builds.sh passes
 * the exports that an older revision does not have yet.
 */
#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <inttypes.h>
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tests/support/lin_samples.h"
#include "tests/support/shape_calls.h"

struct library {
    char const *name;
    int k;
    void *handle[2];
};

/* The libraries of the export table; its exports are bt_exports
 * (tests/support/shape_calls.h). */
static struct library libraries[] = {
#define BT_LIBRARY(library, k, description) {#library, k, {NULL, NULL}},
#define BT_EXPORT(library, name, shape, k, kernel, params)
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
};

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
enum { MAXP = BT_SHAPE_MAXP, GUARD = 4, MAXK = BT_SHAPE_MAXK, SHOWN = 3 };

/* ---- Random numbers: xoshiro256**, seeded by splitmix64 ---- */

struct rng {
    uint64_t s[4];
};

static uint64_t splitmix(uint64_t *x) {
    uint64_t z = (*x += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

static void rng_seed(struct rng *r, uint64_t seed, char const *stream) {
    uint64_t x = seed;
    int i;
    for (; *stream; ++stream) x = (x ^ (unsigned char)*stream) * 0x100000001b3u;
    for (i = 0; i < 4; ++i) r->s[i] = splitmix(&x);
}

static uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

static uint64_t next(struct rng *r) {
    uint64_t *s = r->s;
    uint64_t const result = rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

/* Uniform in 0 .. n-1 (n > 0). */
static uint32_t below(struct rng *r, uint32_t n) {
    return (uint32_t)((next(r) >> 32) * n >> 32);
}

/* Uniform integer in lo .. hi. */
static int between(struct rng *r, int lo, int hi) {
    return lo + (int)below(r, (uint32_t)(hi - lo + 1));
}

/* Uniform in [0, 1). */
static double unit(struct rng *r) {
    return (double)(next(r) >> 11) * 0x1p-53;
}

/* Random sign times a significand in [1, 2). */
static double signed_significand(struct rng *r) {
    uint64_t const u = next(r);
    double const s = 1.0 + (double)(u >> 12) * 0x1p-52;
    return (u & 1) ? -s : s;
}

static double from_bits(uint64_t u) {
    double x;
    memcpy(&x, &u, sizeof x);
    return x;
}

static uint64_t bits(double x) {
    uint64_t u;
    memcpy(&u, &x, sizeof u);
    return u;
}

static int is_nan(uint64_t u) {
    return (u & 0x7ff0000000000000u) == 0x7ff0000000000000u && (u & 0x000fffffffffffffu) != 0;
}

/* --any-nan: two NaNs agree whatever their sign and payload. */
static int any_nan = 0;

/* 0: the words agree; 1: they differ only as NaN patterns; 2: they differ. */
static int word_differs(double a, double b) {
    uint64_t const u = bits(a), v = bits(b);
    if (u == v) return 0;
    return is_nan(u) && is_nan(v) ? 1 : 2;
}

/* ---- Numbers ---- */

/* Special binary64 values, as bit patterns. */
static uint64_t const specials[] = {
    0x0000000000000000u, 0x8000000000000000u, /* +0, -0 */
    0x0000000000000001u, 0x8000000000000001u, /* smallest subnormals */
    0x000fffffffffffffu, 0x800fffffffffffffu, /* largest subnormals */
    0x0008000000000003u, 0x8000000000c0ffeeu, /* other subnormals */
    0x0010000000000000u, 0x8010000000000000u, /* smallest normals */
    0x7fefffffffffffffu, 0xffefffffffffffffu, /* largest finite */
    0x7ff0000000000000u, 0xfff0000000000000u, /* infinities */
    0x7ff8000000000000u, 0xfff8000000000000u, /* quiet NaNs */
    0x7ff8000000000001u, 0x7ffc0000deadbeefu, /* NaNs with payloads */
    0x7ff0000000000001u,                      /* a signalling NaN */
    0x3ff0000000000000u, 0xbff0000000000000u, /* +-1 */
    0x7e37e43c8800759cu, 0xfe37e43c8800759cu, /* +-1e300 */
    0x01a56e1fc2f8f359u, 0x81a56e1fc2f8f359u, /* +-1e-300 */
    0x7fe0000000000000u, 0x3fe0000000000000u, /* 2^1023, 0.5 */
};

static double special(struct rng *r) {
    return from_bits(specials[below(r, COUNT(specials))]);
}

/* Error-free sum and product (Dekker), for the inputs near multiples of pi. */
static void two_sum(double a, double b, double *s, double *e) {
    double const t = a + b, bb = t - a;
    *s = t;
    *e = (a - (t - bb)) + (b - bb);
}

static void split(double a, double *hi, double *lo) {
    double const t = 134217729.0 * a;
    *hi = t - (t - a);
    *lo = a - *hi;
}

static void two_prod(double a, double b, double *p, double *e) {
    double ah, al, bh, bl;
    *p = a * b;
    split(a, &ah, &al);
    split(b, &bh, &bl);
    *e = ((ah * bh - *p) + ah * bl + al * bh) + al * bl;
}

/*
 * Fills x[from .. k-1] as the trailing components of a normalised number:
 * each at most half an ulp of the one before, sometimes much smaller, and
 * sometimes the number ends early (zero tail, of either sign).
 */
static void tail(struct rng *r, double *x, int from, int k) {
    int i;
    for (i = from; i < k; ++i) {
        double const prev = x[i - 1];
        uint32_t const c = below(r, 16);
        if (prev == 0.0 || !isfinite(prev) || c == 0) {
            x[i] = below(r, 4) ? 0.0 : -0.0;
        } else {
            int const drop = c < 12 ? 0 : between(r, 1, 60);
            x[i] = ldexp(signed_significand(r), ilogb(prev) - 54 - drop);
        }
    }
}

/* A normalised number with leading component x0. */
static void lead(struct rng *r, double x0, double *x, int k) {
    x[0] = x0;
    tail(r, x, 1, k);
}

/* A random number whose leading binade lies in lo .. hi. */
static void binade(struct rng *r, double *x, int k, int lo, int hi) {
    lead(r, ldexp(signed_significand(r), between(r, lo, hi)), x, k);
}

/*
 * A number with special components: signed zeros in every component,
 * special leading words, specials in the tail, unnormalised sets.
 */
static void odd(struct rng *r, double *x, int k) {
    int i;
    switch (below(r, 7)) {
        case 0: /* signed zeros */
            for (i = 0; i < k; ++i) x[i] = below(r, 2) ? 0.0 : -0.0;
            break;
        case 1: /* a special leading word, zero or random tail */
            lead(r, special(r), x, k);
            break;
        case 2: /* a special anywhere in a normal number */
            binade(r, x, k, -60, 60);
            x[below(r, (uint32_t)k)] = special(r);
            break;
        case 3: /* all components special */
            for (i = 0; i < k; ++i) x[i] = special(r);
            break;
        case 4: /* unnormalised: components of comparable size, or growing */
            for (i = 0; i < k; ++i) x[i] = ldexp(signed_significand(r), between(r, -8, 8));
            break;
        case 5: /* huge or tiny, the tails in the subnormals */
            binade(r, x, k, below(r, 2) ? 990 : -1022, below(r, 2) ? 1023 : -900);
            break;
        default: /* a zero leading word and a nonzero tail */
            binade(r, x, k, -30, 30);
            x[0] = below(r, 2) ? 0.0 : -0.0;
            break;
    }
}

/*
 * A number at the edges of the exact range of the fused products
 * (core/word.hpp: words of magnitude 2^-484 .. 2^511, or zero) and of the
 * splitting sequence: leading words around 2^511, 2^-484 and 2^996, or so
 * placed that a lower word crosses 2^511 or 2^-484; products of two such
 * numbers reach |a b| in [2^1022, 2^1024] and exponent sums -1000 .. -960.
 * The tail is sometimes unnormalised (a lower word as large as the leading
 * one) or subnormal.
 */
static void boundary(struct rng *r, double *x, int k) {
    static int const centre[] = {511, -484, 996, 565, -430, -980, 0};
    int const e = centre[below(r, 7)] + between(r, -3, 3);
    int i;
    lead(r, ldexp(signed_significand(r), e), x, k);
    switch (below(r, 4)) {
        case 0: /* an unnormalised lower word */
            x[below(r, (uint32_t)k)] = ldexp(signed_significand(r), e + between(r, -2, 2));
            break;
        case 1: /* a subnormal or zero lower word */
            i = k > 1 ? 1 + (int)below(r, (uint32_t)(k - 1)) : 0;
            x[i] = below(r, 2) ? ldexp(signed_significand(r), -1074 + between(r, 0, 40))
                               : (below(r, 2) ? 0.0 : -0.0);
            break;
        default:
            break;
    }
}

/* Any number: over all binades, with one in six odd and one in six at the
   edges of the exact products. */
static void any(struct rng *r, double *x, int k) {
    uint32_t const c = below(r, 24);
    if (c >= 20) {
        boundary(r, x, k);
    } else if (c < 4) {
        odd(r, x, k);
    } else if (c < 12) {
        binade(r, x, k, -30, 30);
    } else if (c < 17) {
        binade(r, x, k, -300, 300);
    } else {
        binade(r, x, k, -1074, 1023);
    }
}

/* x0 + x1 + x2 approximates k * pi / 2^j, to about 150 bits. */
static void near_pi_multiple(struct rng *r, double *x, int k, double mult, int j) {
    static double const pi[3] = {0x1.921fb54442d18p1, 0x1.1a62633145c07p-53,
                                 -0x1.f1976b7ed8fbcp-109};
    double p, e, s, t, y[MAXK];
    int i;
    two_prod(mult, ldexp(pi[0], -j), &p, &e);
    two_sum(e, mult * ldexp(pi[1], -j), &s, &t);
    two_sum(p, s, &y[0], &y[1]);
    two_sum(y[1], t + mult * ldexp(pi[2], -j), &y[1], &y[2]);
    y[3] = 0.0;
    for (i = 0; i < k; ++i) x[i] = y[i];
    /* Perturb one component by a few units in its last place. */
    i = (int)below(r, (uint32_t)k);
    if (x[i] != 0.0 && below(r, 2)) {
        int steps = between(r, -3, 3);
        for (; steps > 0; --steps) x[i] = nextafter(x[i], INFINITY);
        for (; steps < 0; ++steps) x[i] = nextafter(x[i], -INFINITY);
    }
    if (below(r, 4) == 0) tail(r, x, i + 1 < k ? i + 1 : k, k);
}

/* Log-uniform magnitude in [lo, hi], random sign. */
static double log_uniform(struct rng *r, double lo, double hi) {
    double const m = exp(log(lo) + unit(r) * (log(hi) - log(lo)));
    return below(r, 2) ? -m : m;
}

enum domain { D_ANY, D_SQRT, D_EXP, D_TRIG, D_POW };

/* --within-ranges: no argument beyond the range ends of the defined
 * sequences (within_ranges below). */
static int within_only = 0;

/*
 * Whether x lies within the range ends of the defined sequences (the
 * arguments beyond them give answers of their own): for the trigonometric
 * functions a leading component below 2^(53 K) in magnitude (2^106 for
 * double-double, 2^212 for quad-double) or a non-finite component; for the
 * square root finite components, none above the leading one in magnitude,
 * and a leading component below 0x1.ffffff8p+1023 (the double-double square
 * root takes scaled steps wherever its plain steps give a non-finite word
 * for a finite positive leading word, which only these exclude).
 */
static int within_ranges(enum domain d, double const *x, int k) {
    int i, finite = 1, ordered = 1;
    for (i = 0; i < k; ++i) {
        finite = finite && isfinite(x[i]);
        ordered = ordered && fabs(x[i]) <= fabs(x[0]);
    }
    if (d == D_TRIG) return !finite || fabs(x[0]) < ldexp(1.0, 53 * k);
    if (d == D_SQRT) return finite && ordered && x[0] < 0x1.ffffff8p+1023;
    return 1;
}

static void argument_drawn(struct rng *r, enum domain d, double *x, int k);

/* An argument of the function of `domain`, stressing its special ranges
 * (with --within-ranges, drawn until it lies within them). */
static void argument(struct rng *r, enum domain d, double *x, int k) {
    do {
        argument_drawn(r, d, x, k);
    } while (within_only && !within_ranges(d, x, k));
}

static void argument_drawn(struct rng *r, enum domain d, double *x, int k) {
    uint32_t const c = below(r, 16);
    double const sgn = below(r, 2) ? 1.0 : -1.0;
    if (c < 2) {
        odd(r, x, k);
        return;
    }
    switch (d) {
        case D_SQRT:
            any(r, x, k);
            if (c < 12 && x[0] < 0.0) {
                int i;
                for (i = 0; i < k; ++i) x[i] = -x[i];
            }
            return;
        case D_EXP:
            if (c < 6) { /* the thresholds +-709, to the ulp */
                double t = sgn * 709.0;
                int steps = between(r, -4, 4);
                for (; steps > 0; --steps) t = nextafter(t, INFINITY);
                for (; steps < 0; ++steps) t = nextafter(t, -INFINITY);
                lead(r, t, x, k);
            } else if (c < 8) { /* around them, and where binary64 overflows and underflows */
                lead(r, sgn * (700.0 + 50.0 * unit(r)), x, k);
            } else if (c < 10) { /* multiples of ln 2 / 2^j */
                lead(r, between(r, -1000, 1000) * ldexp(0x1.62e42fefa39efp-1, -between(r, 0, 10)),
                     x, k);
            } else if (c < 11) { /* far beyond */
                lead(r, log_uniform(r, 750.0, 1e308), x, k);
            } else if (c < 12) {
                binade(r, x, k, -1074, -20);
            } else {
                lead(r, sgn * 64.0 * unit(r), x, k);
            }
            return;
        case D_TRIG:
            if (c < 4) { /* near multiples of pi/1024 and pi/2 */
                int const j = below(r, 2) ? 10 : 1;
                double const m = (double)between(r, -(1 << 20), 1 << 20) *
                                 (below(r, 4) ? 1.0 : ldexp(1.0, between(r, 0, 30)));
                near_pi_multiple(r, x, k, m, j);
            } else if (c < 7) { /* where the reduction can fail: 2^52 .. 2^53 times 2 pi */
                lead(r, sgn * (1.42e16 + unit(r) * (5.66e16 - 1.42e16)), x, k);
            } else if (c < 9) { /* beyond 1e31, around 1.4e32 */
                lead(r, log_uniform(r, 1e31, 1e33), x, k);
            } else if (c < 10) {
                lead(r, log_uniform(r, 1e33, 1e308), x, k);
            } else if (c < 11) {
                lead(r, log_uniform(r, 1e6, 1e16), x, k);
            } else if (c < 12) {
                binade(r, x, k, -1074, -10);
            } else {
                lead(r, sgn * 16.0 * unit(r), x, k);
            }
            return;
        case D_POW:
            if (c < 8) { /* near 1, so that large exponents stay finite */
                double const t = ldexp(signed_significand(r), -between(r, 1, 52));
                lead(r, sgn * (1.0 + t), x, k);
            } else {
                any(r, x, k);
            }
            return;
        default:
            any(r, x, k);
            return;
    }
}

/* The binary64 exponent argument of a power: integers, fractions, huge, NaN, infinities. */
static double exponent(struct rng *r) {
    static double const fixed[] = {0.0,           -0.0,
                                   1.0,           -1.0,
                                   2.0,           0.5,
                                   -0.5,          2147483647.0,
                                   2147483648.0,  -2147483648.0,
                                   -2147483649.0, 0x1p53 + 2.0,
                                   0x1p62,        0x1p63 - 1024.0,
                                   0x1p63,        -0x1p63,
                                   0x1p64,        1e300,
                                   -1e300,        0x1p-1074,
                                   INFINITY,      -INFINITY};
    uint32_t const c = below(r, 16);
    double const sgn = below(r, 2) ? 1.0 : -1.0;
    if (c < 5) return (double)between(r, -40, 40);
    if (c < 8) return sgn * ldexp(unit(r), between(r, 0, 31));
    if (c < 10) return sgn * floor(ldexp(unit(r), between(r, 1, 31)));
    if (c < 12) return (double)between(r, -40, 40) + sgn * unit(r);
    if (c < 13) return sgn * floor(ldexp(unit(r), between(r, 31, 64)));
    if (c < 14) return from_bits(specials[14 + below(r, 5)]); /* NaNs */
    return fixed[below(r, COUNT(fixed))];
}

/* ---- Calls: the arrays of one call, laid out in an arena ---- */

struct arena {
    double *w;
    size_t cap;
};

static void reserve(struct arena *a, size_t words) {
    if (words > a->cap) {
        void *p = NULL;
        size_t cap = a->cap ? a->cap : 1024;
        while (cap < words) cap *= 2;
        if (posix_memalign(&p, 64, cap * sizeof(double)) != 0) {
            fprintf(stderr, "compare_builds: out of memory\n");
            exit(2);
        }
        free(a->w);
        a->w = (double *)p;
        a->cap = cap;
    }
}

/*
 * The arrays of one call: parameter p has `len[p]` words at word `off[p]` of
 * the arena (a size parameter has its value in size[p]).  Outputs and
 * guards start as a NaN pattern that names the word.
 */
struct call {
    bt_export const *e;
    int np;
    size_t off[MAXP], len[MAXP], words;
    int32_t size[MAXP];
    int alias[MAXP]; /* parameter whose array this one shares, or -1 */
    size_t count;    /* elements, or matrix elements, this call counts for */
};

static uint64_t guard_bits(size_t w) {
    return 0xfff4000000000000u | (uint64_t)(w & 0xffffffffu);
}

/* Lays out the arrays (len, alias set) with random misalignments. */
static void layout(struct rng *r, struct call *c, struct arena *orig) {
    size_t w = 0;
    int p;
    for (p = 0; p < c->np; ++p) {
        if (c->e->kinds[p] == 'S' || c->alias[p] >= 0) continue;
        w += GUARD + below(r, 8);
        c->off[p] = w;
        w += c->len[p];
    }
    for (p = 0; p < c->np; ++p)
        if (c->e->kinds[p] != 'S' && c->alias[p] >= 0) c->off[p] = c->off[c->alias[p]];
    c->words = w + GUARD;
    reserve(orig, c->words);
    for (w = 0; w < c->words; ++w) orig->w[w] = from_bits(guard_bits(w));
}

/* Component pointers of the K-component array starting at parameter p. */
static void components(struct call const *c, double *base, int p, double **x) {
    int i;
    for (i = 0; i < c->e->k; ++i) x[i] = base + c->off[p + i];
}

static void put(double *const *a, int k, size_t i, double const *x) {
    int j;
    for (j = 0; j < k; ++j) a[j][i] = x[j];
}

/* A (m, n) pair whose product the export processes: mostly count, sometimes odd. */
static void counts(struct rng *r, size_t count, int32_t *m, int32_t *n) {
    int32_t const c = (int32_t)count;
    switch (below(r, 8)) {
        case 0:
            *m = 1;
            *n = c;
            break;
        case 1:
            *m = -c;
            *n = -1;
            break;
        case 2: {
            int32_t d = between(r, 1, 8);
            while (c % d) --d;
            *m = d;
            *n = c / d;
            break;
        }
        default:
            *m = c;
            *n = 1;
            break;
    }
}

/* Sizes that process nothing. */
static void no_counts(struct rng *r, int32_t *m, int32_t *n) {
    static int32_t const pairs[][2] = {
        {0, 0},         {0, 7},         {7, 0},         {-1, 5},        {5, -1},
        {INT32_MIN, 1}, {1, INT32_MIN}, {INT32_MAX, 0}, {0, INT32_MIN}, {-3, 0}};
    uint32_t const i = below(r, COUNT(pairs));
    *m = pairs[i][0];
    *n = pairs[i][1];
}

/* Element-wise calls (and power, and the binary arithmetic with a second
 * operand b): count elements, in place or not (the result over a, or for a
 * binary call over b). */
static void make_elementwise(struct rng *r, struct call *c, struct arena *orig, size_t count,
                             enum domain d, int power, int binary) {
    int const k = c->e->k;
    double *a[MAXK], x[MAXK];
    int p;
    int const in_place = below(r, 4) == 0;
    int const over = binary && below(r, 2) ? 2 * k : k; /* the input an in-place call overwrites */
    size_t i;
    int32_t *m = &c->size[c->np - 2], *n = &c->size[c->np - 1];
    if (count > 0 && below(r, 16) == 0) {
        no_counts(r, m, n);
        count = 0;
    } else {
        counts(r, count, m, n);
    }
    for (p = 0; p < (binary ? 3 : 2) * k; ++p) {
        c->len[p] = count;
        c->alias[p] = (in_place && p < k) ? p + over : -1;
    }
    if (power) {
        c->len[2 * k] = 1;
        c->alias[2 * k] = -1;
    }
    c->count = count;
    layout(r, c, orig);
    components(c, orig->w, k, a);
    for (i = 0; i < count; ++i) {
        argument(r, d, x, k);
        put(a, k, i, x);
    }
    if (binary) {
        double *b[MAXK];
        components(c, orig->w, 2 * k, b);
        for (i = 0; i < count; ++i) {
            argument(r, d, x, k);
            put(b, k, i, x);
        }
    }
    if (power) orig->w[c->off[2 * k]] = exponent(r);
}

/* Calls of two results per element (dual: r, s = f(a)): count elements,
 * now and then r or s over a. */
/* A conversion: the other type's output arrays, then the k input arrays;
 * in place, the outputs over the first input arrays (or the inputs under
 * the first outputs). */
static void make_convert(struct rng *r, struct call *c, struct arena *orig, size_t count,
                         enum domain d) {
    int const k = c->e->k, kr = bt_other_k(k);
    int const in_place = below(r, 4) == 0;
    double x[MAXK];
    size_t i;
    int p, j;
    int32_t *m = &c->size[c->np - 2], *n = &c->size[c->np - 1];
    if (count > 0 && below(r, 16) == 0) {
        no_counts(r, m, n);
        count = 0;
    } else {
        counts(r, count, m, n);
    }
    for (p = 0; p < kr + k; ++p) {
        c->len[p] = count;
        c->alias[p] = -1;
    }
    for (j = 0; in_place && j < (kr < k ? kr : k); ++j) c->alias[j] = kr + j;
    c->count = count;
    layout(r, c, orig);
    for (i = 0; i < count; ++i) {
        argument(r, d, x, k);
        for (j = 0; j < k; ++j) orig->w[c->off[kr + j] + i] = x[j];
    }
}

/* A comparison: the codes (int32_t, two to a word), then a and b. */
static void make_compare(struct rng *r, struct call *c, struct arena *orig, size_t count,
                         enum domain d) {
    int const k = c->e->k;
    double x[MAXK];
    size_t i;
    int p, j;
    int32_t *m = &c->size[c->np - 2], *n = &c->size[c->np - 1];
    if (count > 0 && below(r, 16) == 0) {
        no_counts(r, m, n);
        count = 0;
    } else {
        counts(r, count, m, n);
    }
    c->len[0] = (count + 1) / 2;
    c->alias[0] = -1;
    for (p = 1; p <= 2 * k; ++p) {
        c->len[p] = count;
        c->alias[p] = -1;
    }
    c->count = count;
    layout(r, c, orig);
    for (i = 0; i < count; ++i) {
        argument(r, d, x, k);
        for (j = 0; j < k; ++j) orig->w[c->off[1 + j] + i] = x[j];
        if (below(r, 3) != 0) argument(r, d, x, k); /* else b = a */
        for (j = 0; j < k; ++j) orig->w[c->off[1 + k + j] + i] = x[j];
    }
}

/* A scaling (r, a, e) or a split (r, e, a): the exponents int32_t, two to
 * a word; the results over a now and then.  A scaling's exponents: small
 * ones, ones into the subnormal range and to the top, any. */
static void make_scaling(struct rng *r, struct call *c, struct arena *orig, size_t count,
                         enum domain d, int split) {
    int const k = c->e->k;
    int const pe = split ? k : 2 * k, pa = split ? k + 1 : k;
    double x[MAXK];
    size_t i;
    int p, j;
    int32_t *m = &c->size[c->np - 2], *n = &c->size[c->np - 1];
    if (count > 0 && below(r, 16) == 0) {
        no_counts(r, m, n);
        count = 0;
    } else {
        counts(r, count, m, n);
    }
    for (p = 0; p < 2 * k + 1; ++p) {
        c->len[p] = p == pe ? (count + 1) / 2 : count;
        c->alias[p] = -1;
    }
    if (below(r, 2) == 0)
        for (j = 0; j < k; ++j) c->alias[j] = pa + j;
    c->count = count;
    layout(r, c, orig);
    for (i = 0; i < count; ++i) {
        argument(r, d, x, k);
        for (j = 0; j < k; ++j) orig->w[c->off[pa + j] + i] = x[j];
        if (!split) {
            uint32_t const s = below(r, 4);
            int32_t const e = s == 0   ? (int32_t)between(r, -60, 60)
                              : s == 1 ? (int32_t)between(r, -1140, -900)
                              : s == 2 ? (int32_t)between(r, 900, 1100)
                                       : (int32_t)between(r, -2400, 2400);
            memcpy((char *)(void *)(orig->w + c->off[pe]) + i * sizeof e, &e, sizeof e);
        }
    }
}

static void make_dual(struct rng *r, struct call *c, struct arena *orig, size_t count,
                      enum domain d) {
    int const k = c->e->k;
    double *a[MAXK], x[MAXK];
    int p;
    uint32_t const over = below(r, 8); /* 0: r over a, 1: s over a, else apart */
    size_t i;
    int32_t *m = &c->size[c->np - 2], *n = &c->size[c->np - 1];
    if (count > 0 && below(r, 16) == 0) {
        no_counts(r, m, n);
        count = 0;
    } else {
        counts(r, count, m, n);
    }
    for (p = 0; p < 3 * k; ++p) {
        c->len[p] = count;
        c->alias[p] = -1;
        if (over == 0 && p < k) c->alias[p] = p + 2 * k;
        if (over == 1 && p >= k && p < 2 * k) c->alias[p] = p + k;
    }
    c->count = count;
    layout(r, c, orig);
    components(c, orig->w, 2 * k, a);
    for (i = 0; i < count; ++i) {
        argument(r, d, x, k);
        put(a, k, i, x);
    }
}

/* Scalar calls: one number, in place or not. */
static void make_scalar(struct rng *r, struct call *c, struct arena *orig, enum domain d) {
    int const k = c->e->k;
    double *a[MAXK], x[MAXK];
    int p;
    int const in_place = below(r, 4) == 0;
    for (p = 0; p < 2 * k; ++p) {
        c->len[p] = 1;
        c->alias[p] = (in_place && p < k) ? p + k : -1;
    }
    c->count = 1;
    layout(r, c, orig);
    components(c, orig->w, k, a);
    argument(r, d, x, k);
    put(a, k, 0, x);
}

/* A vector length for the reductions: mostly 0 .. 64, a few longer. */
static size_t vector_length(struct rng *r) {
    uint32_t const c = below(r, 32);
    if (c == 0) return (size_t)between(r, 65, 1000);
    return (size_t)between(r, 0, 64);
}

/*
 * A vector of one of several kinds: numbers of a few binades with random
 * signs (cancellation), pairs that cancel almost exactly, numbers over all
 * binades, numbers whose squares overflow, and a few vectors with odd
 * elements mixed in (which make most results infinite or NaN).
 */
static void vector(struct rng *r, double *const *a, int k, size_t len) {
    uint32_t const style = below(r, 8);
    double x[MAXK];
    size_t i;
    int j;
    for (i = 0; i < len; ++i) {
        if (style == 0) {
            any(r, x, k);
        } else if (style == 1) {
            binade(r, x, k, 480, 520);
        } else if (style == 2 && below(r, 16) == 0) {
            odd(r, x, k);
        } else if (style == 3 && i % 2 == 1) {
            for (j = 0; j < k; ++j) x[j] = -x[j];          /* the previous element negated, */
            tail(r, x, (int)below(r, (uint32_t)k) + 1, k); /* but for its tail */
        } else {
            binade(r, x, k, -4, 4);
        }
        put(a, k, i, x);
    }
}

/* sum (result, a, m, n), ip (result, x, y, n), norm (result, x, n). */
static void make_reduction(struct rng *r, struct call *c, struct arena *orig, int vectors) {
    int const k = c->e->k;
    double *a[MAXK];
    int p;
    size_t len = vector_length(r);
    int const same = vectors == 2 && below(r, 8) == 0; /* ip(x, x) */
    c->len[0] = (size_t)k;
    c->alias[0] = -1;
    for (p = 1; p <= vectors * k; ++p) {
        c->alias[p] = (same && p > k) ? p - k : -1;
    }
    if (c->e->kinds[c->np - 2] == 'S') { /* (m, n) */
        if (below(r, 16) == 0) {
            no_counts(r, &c->size[c->np - 2], &c->size[c->np - 1]);
            len = 0;
        } else {
            counts(r, len, &c->size[c->np - 2], &c->size[c->np - 1]);
        }
    } else {
        c->size[c->np - 1] = (int32_t)len;
        if (below(r, 32) == 0) {
            c->size[c->np - 1] = below(r, 2) ? -1 : INT32_MIN;
            len = 0;
        }
    }
    for (p = 1; p <= vectors * k; ++p) c->len[p] = len;
    c->count = len;
    layout(r, c, orig);
    for (p = 1; p <= vectors * k; p += k) {
        if (c->alias[p] >= 0) continue;
        components(c, orig->w, p, a);
        vector(r, a, k, len);
    }
}

/* A matrix order: mostly 0 .. 8, a few 20 and 50, now and then negative. */
static int32_t order(struct rng *r) {
    uint32_t const c = below(r, 256);
    if (c == 0) return 50;
    if (c < 5) return 20;
    if (c < 7) return c == 5 ? -1 : INT32_MIN;
    return between(r, 0, 8);
}

/*
 * A matrix of order n (column-major) of one of several kinds: random,
 * diagonally dominant, singular, ill-conditioned, with a zero pivot, with
 * special entries, scaled near the ends of the exponent range, exact small
 * integers with a zero diagonal.
 */
static void matrix(struct rng *r, double *const *a, int k, int n) {
    double x[MAXK];
    int i, j, q;
    size_t const nn = (size_t)n * (size_t)n;
    uint32_t const type = below(r, 9);
    for (q = 0; (size_t)q < nn; ++q) {
        i = q % n;
        j = q / n;
        switch (type) {
            case 1: /* diagonally dominant */
                binade(r, x, k, -2, 0);
                if (i == j) x[0] += x[0] < 0 ? -(double)n : (double)n;
                break;
            case 3: /* Hilbert-like: 1 / (i + j + 1), ill-conditioned */
                lead(r, 1.0 / (double)(i + j + 1), x, k);
                if (below(r, 2)) tail(r, x, 1, k);
                break;
            case 5: /* special entries */
                if (below(r, 8) == 0) {
                    odd(r, x, k);
                } else {
                    binade(r, x, k, -10, 10);
                }
                break;
            case 6: /* scaled near 2^+-500 */
                binade(r, x, k, (i + j) % 2 ? 480 : -520, (i + j) % 2 ? 520 : -480);
                break;
            case 7: { /* small integers, zero diagonal: pivoting needed */
                int t;
                x[0] = i == j ? 0.0 : (double)between(r, -4, 4);
                for (t = 1; t < k; ++t) x[t] = 0.0;
                break;
            }
            default: /* random */
                binade(r, x, k, -8, 8);
                break;
        }
        put(a, k, (size_t)q, x);
    }
    if (n == 0) return;
    if (type == 2) { /* singular: a zero column, two equal columns or rows, or a multiple */
        int const s = (int)below(r, (uint32_t)n), t = (int)below(r, (uint32_t)n);
        uint32_t const how = below(r, 4);
        for (q = 0; q < n; ++q) {
            for (i = 0; i < k; ++i) {
                if (how == 0) {
                    a[i][(size_t)q + (size_t)s * (size_t)n] = 0.0;
                } else if (how == 1) {
                    a[i][(size_t)q + (size_t)s * (size_t)n] =
                        a[i][(size_t)q + (size_t)t * (size_t)n];
                } else if (how == 2) {
                    a[i][(size_t)s + (size_t)q * (size_t)n] =
                        a[i][(size_t)t + (size_t)q * (size_t)n];
                } else {
                    a[i][(size_t)q + (size_t)s * (size_t)n] =
                        2.0 * a[i][(size_t)q + (size_t)t * (size_t)n];
                }
            }
        }
    } else if (type == 4) { /* a zero pivot: zero leading entry or singular leading 2x2 block */
        for (i = 0; i < k; ++i)
            if (i == 0 || below(r, 2)) a[i][0] = 0.0;
        if (n >= 2 && below(r, 2)) {
            double const blk[4] = {1.0, 2.0, 2.0, 4.0}; /* (0,0), (1,0), (0,1), (1,1) */
            size_t const at[4] = {0, 1, (size_t)n, (size_t)n + 1};
            for (q = 0; q < 4; ++q) {
                a[0][at[q]] = blk[q];
                for (i = 1; i < k; ++i) a[i][at[q]] = 0.0;
            }
        }
    }
}

/* gauss (x, a, b, n), lu (l, u, a, n), inv (ainv, a, y, n). */
static void make_matrix(struct rng *r, struct call *c, struct arena *orig, char const *shape) {
    int const k = c->e->k;
    int32_t const n = order(r);
    size_t const un = n > 0 ? (size_t)n : 0, nn = un * un;
    double *a[MAXK];
    int p;
    /* The arrays in parameter order: gauss n, n*n, n; lu n*n, n*n, n*n; inv n*n, n*n, n. */
    size_t const len[3] = {shape[0] == 'g' ? un : nn, nn, shape[0] == 'l' ? nn : un};
    for (p = 0; p < 3 * k; ++p) {
        c->len[p] = len[p / k];
        c->alias[p] = -1;
    }
    c->size[c->np - 1] = n;
    c->count = nn;
    layout(r, c, orig);
    components(c, orig->w, shape[0] == 'l' ? 2 * k : k, a);
    matrix(r, a, k, n > 0 ? n : 0);
    if (shape[0] != 'l') { /* b, or the initial work vector y */
        components(c, orig->w, 2 * k, a);
        if (shape[0] == 'i' && below(r, 2)) return; /* y left as the guard pattern */
        vector(r, a, k, un);
    }
}

/* ---- Comparing ---- */

struct build {
    struct arena mem;
    int32_t size[MAXP];
    double *words[MAXP];
    int32_t const *cells[MAXP];
};

static void arguments(struct call const *c, struct build *b) {
    int p;
    for (p = 0; p < c->np; ++p) {
        if (c->e->kinds[p] == 'S') {
            b->size[p] = c->size[p];
            b->cells[p] = &b->size[p];
            b->words[p] = NULL;
        } else {
            b->words[p] = b->mem.w + c->off[p];
            /* A scaling's exponents, in the words of their array. */
            b->cells[p] = c->e->kinds[p] == 'W' ? (int32_t const *)(void *)b->words[p] : NULL;
        }
    }
}

/* The parameter whose array holds word w, or -1 for a guard word. */
static int owner(struct call const *c, size_t w) {
    int p;
    for (p = 0; p < c->np; ++p) {
        if (c->e->kinds[p] != 'S' && c->alias[p] < 0 && w >= c->off[p] && w < c->off[p] + c->len[p])
            return p;
    }
    return -1;
}

static void print_words(char const *label, double const *w, size_t len) {
    size_t i;
    size_t const shown = len < 64 ? len : 64;
    printf("      %-8s", label);
    for (i = 0; i < shown; ++i)
        printf("%s %016" PRIx64, i > 0 && i % 8 == 0 ? "\n              " : "", bits(w[i]));
    if (len > shown) printf(" ... (%zu words)", len);
    printf("\n");
}

/* Prints a mismatching call: where the builds differ, and the inputs. */
static void report(struct call const *c, size_t index, struct arena const *orig,
                   struct build const *ba, struct build const *bb, int32_t ra, int32_t rb) {
    bt_export const *e = c->e;
    size_t w, first = c->words, differ = 0;
    int p;
    for (w = 0; w < c->words; ++w) {
        if (word_differs(ba->mem.w[w], bb->mem.w[w]) > any_nan) {
            if (first == c->words) first = w;
            ++differ;
        }
    }
    printf("  %s call %zu:", e->name, index);
    for (p = 0; p < c->np; ++p)
        if (e->kinds[p] == 'S') printf(" %s=%" PRId32 ",", e->names[p], c->size[p]);
    printf(" %zu words differ", differ);
    if (ra != rb) printf(", returns %" PRId32 " and %" PRId32, ra, rb);
    printf("\n");
    if (first < c->words) {
        int const q = owner(c, first);
        size_t const at = q >= 0 ? first - c->off[q] : 0;
        if (q >= 0) {
            int out = q;
            for (p = 0; p < c->np; ++p)
                if (c->alias[p] == q) out = p; /* an output written in place */
            printf("      first at %s[%zu]%s: A %016" PRIx64 " B %016" PRIx64 "\n", e->names[out],
                   at, out != q ? " (in place)" : "", bits(ba->mem.w[first]),
                   bits(bb->mem.w[first]));
        } else {
            printf("      first at guard word %zu: A %016" PRIx64 " B %016" PRIx64 "\n", first,
                   bits(ba->mem.w[first]), bits(bb->mem.w[first]));
        }
        /* Element-wise: the inputs of that element; otherwise every input array. */
        if (q >= 0 && (!strcmp(e->shape, "elementwise") || !strcmp(e->shape, "power") ||
                       !strcmp(e->shape, "binary") || !strcmp(e->shape, "dual") ||
                       !strcmp(e->shape, "scalar"))) {
            for (p = 0; p < c->np; ++p) {
                size_t const i = c->len[p] == 1 ? 0 : at;
                if (e->kinds[p] == 'I') print_words(e->names[p], orig->w + c->off[p] + i, 1);
            }
            return;
        }
    }
    for (p = 0; p < c->np; ++p) {
        if ((e->kinds[p] == 'I' || e->kinds[p] == 'B') && c->alias[p] < 0)
            print_words(e->names[p], orig->w + c->off[p], c->len[p]);
    }
}

/* Calls the export at `symbol` (found by dlsym) on the arrays of b. */
static int32_t run(bt_export const *e, void *symbol, struct build *b) {
    bt_any_fn f;
    int32_t *codes[MAXP];
    int p;
    memcpy(&f, &symbol, sizeof f);
    /* A comparison's codes, in the words of their array. */
    for (p = 0; p < e->nparams; ++p) codes[p] = (int32_t *)(void *)b->words[p];
    return bt_call_params(e, f, b->words, b->cells, codes, NULL);
}

static enum domain domain_of(char const *name) {
    if (strstr(name, "ldexp") || strstr(name, "frexp")) return D_ANY;
    if (strstr(name, "sqrt")) return D_SQRT;
    if (strstr(name, "exp")) return D_EXP;
    if (strstr(name, "pow")) return D_POW;
    if (strstr(name, "sin") || strstr(name, "cos") || strstr(name, "tan")) return D_TRIG;
    return D_ANY;
}

/* One random number of `words` words for a linear-algebra sample: a leading
 * word of random sign and magnitude 2^-8 .. 2^8, normalised lower words, and
 * now and then a zero, an infinity or a NaN. */
static void lin_number(void *ctx, double *w, int words) {
    struct rng *r = (struct rng *)ctx;
    uint32_t const pick = below(r, 64);
    int j;
    w[0] = (unit(r) + 0.5) * ldexp(1.0, between(r, -8, 8)) * (next(r) & 1 ? -1.0 : 1.0);
    if (pick == 0) w[0] = 0.0;
    if (pick == 1) w[0] = INFINITY;
    if (pick == 2) w[0] = NAN;
    for (j = 1; j < words; ++j) w[j] = isfinite(w[0]) ? w[j - 1] * (unit(r) - 0.5) * 0x1p-53 : 0.0;
}

/* Compares a linear-algebra export (its sample call, tests/support/
 * lin_samples.h) over `total` calls on random numbers: every word and cell
 * it leaves, but the thread count of bitetralin_get_threads. */
static size_t compare_lin(bt_export const *e, void *const *symbol, uint64_t seed, size_t total,
                          size_t *calls, size_t *words, size_t *mismatch_words) {
    static bt_lin_call c[2];
    struct rng r;
    size_t i, bad = 0;
    rng_seed(&r, seed, e->name);
    *calls = *words = *mismatch_words = 0;
    for (i = 0; i < total || i == 0; ++i) {
        int t, p;
        struct rng again = r;
        if (!bt_lin_prepare(&c[0], e, lin_number, &r) ||
            !bt_lin_prepare(&c[1], e, lin_number, &again))
            return 1;
        for (p = 0; p < 2; ++p) {
            bt_any_fn f;
            memcpy(&f, &symbol[p], sizeof f);
            bt_lin_invoke(&c[p], f);
        }
        for (t = 0; t < c[0].ntok; ++t) {
            if (c[0].tok[t].what == 'x') c[0].ints[t][0] = c[1].ints[t][0] = 0;
        }
        ++*calls;
        *words += sizeof c[0].num / sizeof(double);
        if (memcmp(c[0].ints, c[1].ints, sizeof c[0].ints) != 0) {
            ++bad;
            continue;
        }
        {
            size_t w, differing = 0;
            double const *a = &c[0].num[0][0][0], *b = &c[1].num[0][0][0];
            for (w = 0; w < sizeof c[0].num / sizeof(double); ++w)
                differing += word_differs(a[w], b[w]) == 2;
            *mismatch_words += differing;
            bad += differing > 0;
        }
    }
    return bad;
}

/* Compares one export over `total` inputs; returns the number of mismatching calls. */
static size_t compare(bt_export const *e, void *const *symbol, uint64_t seed, size_t total,
                      size_t *calls, size_t *words, size_t *mismatch_words, size_t *nan_words) {
    static struct arena orig;
    static struct build b[2];
    struct rng r;
    struct call c;
    size_t done = 0, bad = 0;
    enum domain const d = domain_of(e->name);
    /* Lengths 0 .. 65 first: the tails of vector loops. */
    size_t warm = 0;
    size_t const cap = (size_t)1 << 20;
    rng_seed(&r, seed, e->name);
    *calls = *words = *mismatch_words = *nan_words = 0;
    while (done < total || *calls == 0) {
        int p;
        int32_t ra, rb;
        memset(&c, 0, sizeof c);
        c.e = e;
        c.np = e->nparams;
        if (!strcmp(e->shape, "elementwise") || !strcmp(e->shape, "power") ||
            !strcmp(e->shape, "binary") || !strcmp(e->shape, "dual") ||
            !strcmp(e->shape, "convert") || !strcmp(e->shape, "compare") ||
            !strcmp(e->shape, "scale") || !strcmp(e->shape, "split")) {
            size_t len;
            if (warm <= 65) {
                len = warm++;
            } else {
                /* Mostly short arrays (a power has one exponent per call), a few up to N. */
                uint32_t const s = below(&r, e->shape[0] == 'p' ? 256 : 64);
                size_t const left = total - done < cap ? total - done : cap;
                if (s == 0) {
                    len = (size_t)exp(unit(&r) * log((double)total + 1.0));
                } else if (s < 8 && e->shape[0] != 'p') {
                    len = (size_t)between(&r, 0, 1024);
                } else {
                    len = (size_t)between(&r, 0, 64);
                }
                if (len > left) len = left;
            }
            if (!strcmp(e->shape, "convert")) {
                make_convert(&r, &c, &orig, len, d);
            } else if (!strcmp(e->shape, "compare")) {
                make_compare(&r, &c, &orig, len, d);
            } else if (!strcmp(e->shape, "scale") || !strcmp(e->shape, "split")) {
                make_scaling(&r, &c, &orig, len, d, e->shape[1] == 'p');
            } else if (e->shape[0] == 'd') {
                make_dual(&r, &c, &orig, len, d);
            } else {
                make_elementwise(&r, &c, &orig, len, d, e->shape[0] == 'p', e->shape[0] == 'b');
            }
        } else if (!strcmp(e->shape, "scalar")) {
            make_scalar(&r, &c, &orig, d);
        } else if (!strcmp(e->shape, "sum") || !strcmp(e->shape, "norm")) {
            make_reduction(&r, &c, &orig, 1);
        } else if (!strcmp(e->shape, "ip")) {
            make_reduction(&r, &c, &orig, 2);
        } else {
            make_matrix(&r, &c, &orig, e->shape);
        }
        for (p = 0; p < 2; ++p) {
            reserve(&b[p].mem, c.words);
            memcpy(b[p].mem.w, orig.w, c.words * sizeof(double));
            arguments(&c, &b[p]);
        }
        ra = run(e, symbol[0], &b[0]);
        rb = run(e, symbol[1], &b[1]);
        ++*calls;
        done += c.count;
        for (p = 0; p < c.np; ++p)
            if ((e->kinds[p] == 'O' || e->kinds[p] == 'B')) *words += c.len[p];
        if (ra != rb || memcmp(b[0].mem.w, b[1].mem.w, c.words * sizeof(double)) != 0 ||
            memcmp(b[0].size, b[1].size, sizeof b[0].size) != 0) {
            size_t w, value_words = 0;
            for (w = 0; w < c.words; ++w) {
                int const how = word_differs(b[0].mem.w[w], b[1].mem.w[w]);
                value_words += how == 2;
                *nan_words += how == 1;
            }
            *mismatch_words += value_words;
            if (ra != rb || value_words > 0 || !any_nan ||
                memcmp(b[0].size, b[1].size, sizeof b[0].size) != 0) {
                if (bad < SHOWN) report(&c, *calls - 1, &orig, &b[0], &b[1], ra, rb);
                ++bad;
            }
        }
    }
    return bad;
}

static int listed(char const *list, char const *name) {
    size_t const n = strlen(name);
    char const *s = list;
    while (s && *s) {
        char const *end = strchr(s, ',');
        size_t const len = end ? (size_t)(end - s) : strlen(s);
        if (len == n && !strncmp(s, name, n)) return 1;
        s = end ? end + 1 : NULL;
    }
    return 0;
}

static int usage(void) {
    fprintf(stderr,
            "usage: compare_builds DIR_A DIR_B [--count N] [--seed S] [--any-nan] "
            "[--within-ranges] [--absent-in-a NAME,...]\n");
    return 2;
}

int main(int argc, char **argv) {
    char const *dir[2];
    char const *absent = "";
    unsigned long long count = 100000, seed = 0x2143fedcu;
    size_t l, i;
    int a, passed = 0, failed = 0, skipped = 0;
    if (argc < 3) return usage();
    dir[0] = argv[1];
    dir[1] = argv[2];
    for (a = 3; a < argc; ++a) {
        char *end = NULL;
        if (!strcmp(argv[a], "--count") && a + 1 < argc) {
            count = strtoull(argv[++a], &end, 0);
        } else if (!strcmp(argv[a], "--seed") && a + 1 < argc) {
            seed = strtoull(argv[++a], &end, 0);
        } else if (!strcmp(argv[a], "--any-nan")) {
            any_nan = 1;
            continue;
        } else if (!strcmp(argv[a], "--within-ranges")) {
            within_only = 1;
            continue;
        } else if (!strcmp(argv[a], "--absent-in-a") && a + 1 < argc) {
            absent = argv[++a];
            continue;
        } else {
            return usage();
        }
        if (end == NULL || *end != '\0') return usage();
    }
    printf("compare_builds: A = %s, B = %s, seed 0x%llx, count %llu\n", dir[0], dir[1], seed,
           count);

    for (l = 0; l < COUNT(libraries); ++l) {
        for (a = 0; a < 2; ++a) {
            char path[4096];
            snprintf(path, sizeof path, "%s/lib%s.so", dir[a], libraries[l].name);
            libraries[l].handle[a] = dlopen(path, RTLD_NOW | RTLD_LOCAL);
            if (!libraries[l].handle[a])
                printf("%s: not loaded from %s: %s\n", libraries[l].name, dir[a], dlerror());
        }
    }

    for (i = 0; i < (size_t)BT_SHAPE_COUNT; ++i) {
        bt_export const *e = &bt_exports[i];
        void *symbol[2] = {NULL, NULL};
        size_t calls, words, mismatch_words, nan_words, bad;
        for (l = 0; strcmp(libraries[l].name, e->library); ++l) {
        }
        /* The string exports (text in or out) are compared by their own
         * tests against MPFR; this tool calls only number arrays. */
        if (!strcmp(e->shape, "tostr") || !strcmp(e->shape, "fromstr")) {
            printf("%-12s %-9s skipped: a string export\n", e->name, e->library);
            ++skipped;
            continue;
        }
        /* K = 0: a library of both number types, each export with its own K. */
        if ((libraries[l].k != 0 && e->k != libraries[l].k) ||
            (!bt_export_regular(e) && !(bt_is_lin(e) && bt_lin_sample(e) != NULL))) {
            printf("%-12s %-9s unknown to this tool: shape %s, K = %d, parameters %s\n", e->name,
                   e->library, e->shape, e->k, e->kinds);
            ++failed;
            continue;
        }
        for (a = 0; a < 2; ++a) {
            if (libraries[l].handle[a]) symbol[a] = dlsym(libraries[l].handle[a], e->name);
        }
        if (!symbol[0] || !symbol[1]) {
            int const ok = !symbol[0] && symbol[1] && listed(absent, e->name);
            printf("%-12s %-9s %s in %s%s\n", e->name, e->library, ok ? "skipped: not" : "missing",
                   !symbol[0] && !symbol[1] ? "A and B"
                   : !symbol[0]             ? "A"
                                            : "B",
                   ok ? " (newer than A)" : "");
            if (ok) {
                ++skipped;
            } else {
                ++failed;
            }
            continue;
        }
        nan_words = 0;
        bad = bt_is_lin(e) ? compare_lin(e, symbol, seed, (size_t)count / 1000, &calls, &words,
                                         &mismatch_words)
                           : compare(e, symbol, seed, (size_t)count, &calls, &words,
                                     &mismatch_words, &nan_words);
        printf("%-12s %-9s calls %8zu  words %9zu  mismatches %zu", e->name, e->library, calls,
               words, bad);
        if (bad || nan_words) {
            printf(" (words differing: %zu in value, %zu only in NaN sign or payload%s)",
                   mismatch_words, nan_words, any_nan ? ", allowed" : "");
        }
        printf("\n");
        fflush(stdout);
        if (bad) {
            ++failed;
        } else {
            ++passed;
        }
    }
    if (skipped) {
        printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    } else {
        printf("%d passed, %d failed\n", passed, failed);
    }
    return failed ? 1 : 0;
}
