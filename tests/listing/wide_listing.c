/*
 * wide_listing: calls every export of the export table (exports/exports.def)
 * on a few thousand inputs each and lists every call, arguments and results
 * as binary64 bit patterns.  Two builds that give the same bits give the
 * same listing, byte for byte, except for the sign and payload of a NaN
 * (IEEE 754 leaves them open for a NaN the arithmetic creates, and which of
 * two NaN operands propagates); tools/platforms.sh compares the listings of
 * the Windows and AArch64 builds with the native one after writing every NaN
 * as one word.
 *
 * The inputs, all made from bit patterns so that they are the same on every
 * platform:
 *   - the leading words of interest (signed zeros, subnormals, the extremes,
 *     infinities, NaNs, the thresholds of exp near +-709, the trigonometric
 *     arguments around pi 2^53 and pi 2^54 and beyond 1e31) with zero lower
 *     words and with random ones;
 *   - random numbers of every kind: any bit pattern, any exponent, moderate
 *     sizes, lower words normalised, at exactly half an ulp, zero or
 *     arbitrary (a number that is not normalised);
 *   - qdpow's exponents integral, fractional, zero, NaN, infinite and beyond
 *     2^63; sizes negative, zero and positive; vectors that cancel or
 *     overflow; matrices random, dominant, singular (a zero row, equal rows,
 *     all zero), ill-conditioned (rows one ulp apart), badly scaled and with
 *     special entries;
 *   - every input of the fuzz corpus (the files of tests/fuzz/corpus/<library>, built
 *     into the program), decoded into export calls exactly as the fuzz
 *     targets decode them (tests/fuzz/fuzz_picks.h, fuzz_support.hpp,
 *     fuzz_shapes.hpp, fuzz_<library>.cpp).
 * Every export is called through its caller in tests/support/shape_calls.h.
 * The random inputs come from a fixed seed, printed in the first line; a
 * seed given as the one argument replaces it.
 *
 * Listing format: the header line "wide_listing seed 0x... exports N", then
 * one line per call:
 *
 *   NAME PARAM... where each parameter, in the export's order, is
 *     SIZE=VALUE            a size cell (decimal)
 *     ARRAY< HEX...         an input array, or an in-and-out array before
 *     ARRAY> HEX...         an output array, or an in-and-out array after
 *
 * Each fuzz corpus input is preceded by a line "corpus LIBRARY FILE".  The
 * program ends with "calls N".
 */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tetrafun.h"
#include "tetralin.h"
#define BT_SHAPE_LINKED
#include "tests/fuzz/fuzz_picks.h"
#include "tests/support/lin_samples.h"
#include "tests/support/shape_calls.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#define MAXP 16  /* parameters of one export */
#define MAXE 100 /* elements of one array: 9 x 9 sizes of the corpus, order 6 */

/* ---- bits ---------------------------------------------------------------- */

static double from_bits(uint64_t u) {
    double d;
    memcpy(&d, &u, sizeof d);
    return d;
}

static uint64_t to_bits(double d) {
    uint64_t u;
    memcpy(&u, &d, sizeof u);
    return u;
}

/* 2^e for e in -1074 .. 1023, exactly. */
static double pow2(int e) {
    if (e < -1022) return from_bits(1ull << (e + 1074));
    return from_bits((uint64_t)(e + 1023) << 52);
}

/* x 2^e in one rounding, for e in -1074 .. 1023: what a correct ldexp gives,
 * whatever the C library's ldexp does. */
static double scale2(double x, int e) {
    return x * pow2(e);
}

/* The gap from |x| to the next binary64 above it (0 for 0, inf and NaN). */
static double ulp(double x) {
    uint64_t const a = to_bits(x) & 0x7FFFFFFFFFFFFFFFull;
    if (a == 0 || a >= 0x7FF0000000000000ull) return 0.0;
    return from_bits(a + 1) - from_bits(a);
}

/* ---- the export table ---------------------------------------------------- */

/* The arguments of one call: the arrays and size cells of the parameters,
 * in parameter order. */
typedef struct {
    const char *const *names;
    int nparams;
    double v[MAXP][MAXE];
    int32_t size[MAXP];
    int32_t codes[MAXE]; /* the codes of a comparison, the exponents of a split */
    int32_t exps[MAXE];  /* the exponents of a scaling */
} frame;

/* The exports of the table (tests/support/shape_calls.h). */
typedef bt_export export_entry;
#define NEXPORTS BT_SHAPE_COUNT

/* ---- shapes -------------------------------------------------------------- */

/* The array parameters of a shape come in groups: K arrays (one per
 * component), the other number type's count (a conversion's result) or one
 * array, each of a length given by the sizes. */
enum length { L_ONE, L_K, L_MN, L_N, L_NN };

typedef struct {
    int per_component;
    enum length length;
} group;

typedef struct {
    const char *shape;
    int ngroups;
    group g[3];
    int nsizes; /* 2: m and n, 1: n */
} shape_entry;

static const shape_entry shapes[] = {
    {"elementwise", 2, {{1, L_MN}, {1, L_MN}}, 2},
    {"power", 3, {{1, L_MN}, {1, L_MN}, {0, L_ONE}}, 2},
    {"scalar", 2, {{1, L_ONE}, {1, L_ONE}}, 0},
    {"sum", 2, {{0, L_K}, {1, L_MN}}, 2},
    {"ip", 3, {{0, L_K}, {1, L_N}, {1, L_N}}, 1},
    {"norm", 2, {{0, L_K}, {1, L_N}}, 1},
    {"gauss", 3, {{1, L_N}, {1, L_NN}, {1, L_N}}, 1},
    {"lu", 3, {{1, L_NN}, {1, L_NN}, {1, L_NN}}, 1},
    {"inv", 3, {{1, L_NN}, {1, L_NN}, {1, L_N}}, 1},
    {"binary", 3, {{1, L_MN}, {1, L_MN}, {1, L_MN}}, 2},
    {"dual", 3, {{1, L_MN}, {1, L_MN}, {1, L_MN}}, 2},
    {"convert", 2, {{2, L_MN}, {1, L_MN}}, 2},
    {"compare", 3, {{0, L_MN}, {1, L_MN}, {1, L_MN}}, 2},
    {"scale", 3, {{1, L_MN}, {1, L_MN}, {0, L_MN}}, 2},
    {"split", 3, {{1, L_MN}, {0, L_MN}, {1, L_MN}}, 2},
};

/* The string exports (text in or out) are listed by string_calls below. */
static int is_string_export(const export_entry *x) {
    return strcmp(x->shape, "tostr") == 0 || strcmp(x->shape, "fromstr") == 0;
}

static const shape_entry *shape_of(const export_entry *x) {
    for (size_t i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        if (strcmp(shapes[i].shape, x->shape) == 0) return &shapes[i];
    fprintf(stderr, "wide_listing: %s has the unknown shape %s\n", x->name, x->shape);
    exit(EXIT_FAILURE);
}

static int arrays_of(const shape_entry *s, int k, int g) {
    return s->g[g].per_component == 2 ? bt_other_k(k) : s->g[g].per_component ? k : 1;
}

/* The first parameter of group g. */
static int first_param(const shape_entry *s, int k, int g) {
    int p = 0;
    for (int i = 0; i < g; i++) p += arrays_of(s, k, i);
    return p;
}

/* The sizes of a call: m and n (nsizes 2) or n (nsizes 1). */
typedef struct {
    int32_t m, n;
} sizes;

static int length_of(enum length l, int k, sizes z) {
    int64_t v = 0;
    switch (l) {
        case L_ONE:
            v = 1;
            break;
        case L_K:
            v = k;
            break;
        case L_MN:
            v = (int64_t)z.m * z.n;
            break;
        case L_N:
            v = z.n;
            break;
        case L_NN:
            v = (int64_t)z.n * z.n;
            break;
    }
    if (v < 0) v = 0;
    if (v > MAXE) {
        fprintf(stderr, "wide_listing: an array of %" PRId64 " elements\n", v);
        exit(EXIT_FAILURE);
    }
    return (int)v;
}

/* Every export's parameters must be the groups of its shape followed by its
 * size cells, the K arrays of a group having one role. */
static void check_table(void) {
    for (int i = 0; i < NEXPORTS; i++) {
        const export_entry *x = &bt_exports[i];
        if (is_string_export(x) || bt_is_lin(x)) continue;
        const shape_entry *s = shape_of(x);
        int p = 0, ok = 1;
        for (int g = 0; g < s->ngroups; g++)
            for (int j = 0; j < arrays_of(s, x->k, g); j++, p++)
                ok = ok && x->kinds[p] != 'S' && x->kinds[p] == x->kinds[first_param(s, x->k, g)];
        for (int j = 0; j < s->nsizes; j++, p++) ok = ok && x->kinds[p] == 'S';
        if (!ok || !bt_export_regular(x) || x->kinds[p] != 0 || p > MAXP) {
            fprintf(stderr, "wide_listing: the parameters of %s are not those of a %s export\n",
                    x->name, x->shape);
            exit(EXIT_FAILURE);
        }
    }
}

/* ---- one call ------------------------------------------------------------ */

static long ncalls;

/* The value an output array holds before the call: a signalling-NaN pattern
 * (the fuzz targets' fill), so that a word the export fails to write shows. */
static const uint64_t UNWRITTEN = 0x7FF4DEADBEEF0000ull + 999;

static void put_words(const char *name, char tag, const double *v, int len) {
    printf(" %s%c", name, tag);
    for (int i = 0; i < len; i++) printf(" %016" PRIx64, to_bits(v[i]));
}

/* A frame for export x with sizes z: output arrays unwritten, the rest left
 * for the caller to fill. */
static void start(frame *fr, const export_entry *x, sizes z) {
    const shape_entry *s = shape_of(x);
    fr->names = x->names;
    fr->nparams = x->nparams;
    for (int p = 0; p < MAXP; p++)
        for (int i = 0; i < MAXE; i++) fr->v[p][i] = from_bits(UNWRITTEN);
    for (int i = 0; i < MAXE; i++) fr->codes[i] = -99;
    for (int i = 0; i < MAXE; i++) fr->exps[i] = 0;
    int const p0 = first_param(s, x->k, s->ngroups);
    if (s->nsizes == 2) {
        fr->size[p0] = z.m;
        fr->size[p0 + 1] = z.n;
    } else if (s->nsizes == 1) {
        fr->size[p0] = z.n;
    }
}

/* Calls x on the frame and lists the call. */
static void run(frame *fr, const export_entry *x, sizes z) {
    const shape_entry *s = shape_of(x);
    static double before[MAXP][MAXE];
    memcpy(before, fr->v, sizeof before);
    double *words[MAXP];
    int32_t const *cells[MAXP];
    int32_t *codes[MAXP];
    for (int p = 0; p < fr->nparams; p++) {
        words[p] = fr->v[p];
        cells[p] = x->kinds[p] == 'W' ? fr->exps : &fr->size[p];
        codes[p] = fr->codes;
    }
    int32_t const rc = bt_call_params(x, bt_export_fn(x), words, cells, codes, NULL);
    if (rc != 0) {
        fprintf(stderr, "wide_listing: %s returned %d\n", x->name, (int)rc);
        exit(EXIT_FAILURE);
    }
    printf("%s", x->name);
    int p = 0;
    for (int g = 0; g < s->ngroups; g++) {
        int const len = length_of(s->g[g].length, x->k, z);
        for (int j = 0; j < arrays_of(s, x->k, g); j++, p++) {
            char const kind = x->kinds[p];
            if (kind == 'V') {
                printf(" %s>", x->names[p]);
                for (int i = 0; i < len; i++) printf(" %d", (int)fr->codes[i]);
                continue;
            }
            if (kind == 'W') {
                printf(" %s<", x->names[p]);
                for (int i = 0; i < len; i++) printf(" %d", (int)fr->exps[i]);
                continue;
            }
            if (kind != 'O') put_words(x->names[p], '<', before[p], len);
            if (kind != 'I') put_words(x->names[p], '>', fr->v[p], len);
        }
    }
    for (; p < fr->nparams; p++) printf(" %s=%d", x->names[p], (int)fr->size[p]);
    printf("\n");
    ncalls++;
}

/* ---- deterministic random inputs ----------------------------------------- */

static uint64_t rng_state;

static uint64_t next_u64(void) {
    /* splitmix64 */
    uint64_t z = (rng_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/* An integer in lo .. hi. */
static int32_t int_between(int32_t lo, int32_t hi) {
    return lo + (int32_t)(next_u64() % (uint64_t)((int64_t)hi - lo + 1));
}

/* A binary64 of random sign and significand with the biased exponent b
 * (0: a subnormal or zero). */
static double with_exponent(int b) {
    uint64_t const r = next_u64();
    return from_bits((r & 0x800FFFFFFFFFFFFFull) | ((uint64_t)b << 52));
}

/* A binary64 within d units in the last place of x. */
static double near(double x, int d) {
    return from_bits(to_bits(x) + (uint64_t)(int64_t)int_between(-d, d));
}

/* Leading words of interest, listed as bit patterns. */
static const uint64_t special_bits[] = {
    0x0000000000000000ull, /* +0 */
    0x8000000000000000ull, /* -0 */
    0x0000000000000001ull, /* the least subnormal */
    0x800FFFFFFFFFFFFFull, /* the largest subnormal, negative */
    0x0010000000000000ull, /* the least normal */
    0x7FEFFFFFFFFFFFFFull, /* the largest finite */
    0xFFEFFFFFFFFFFFFFull, /* the largest finite, negative */
    0x7FF0000000000000ull, /* +inf */
    0xFFF0000000000000ull, /* -inf */
    0x7FF8000000000000ull, /* NaN */
    0xFFF8000000000000ull, /* NaN, sign set */
    0x7FF0000000000001ull, /* signalling NaN */
    0x7FF8DEADBEEF0001ull, /* NaN with a payload */
    0x3FF0000000000000ull, /* 1 */
    0xBFF0000000000000ull, /* -1 */
    0x3FE0000000000000ull, /* 0.5 */
    0x4000000000000000ull, /* 2 */
    0x3FF921FB54442D18ull, /* pi/2 */
    0x400921FB54442D18ull, /* pi */
    0x401921FB54442D18ull, /* 2 pi */
    0x3FE921FB54442D18ull, /* pi/4 */
    0x4086280000000000ull, /* 709 */
    0xC086280000000000ull, /* -709 */
    0x40862E42FEFA39EFull, /* log of the largest finite */
    0xC0874910D52D3051ull, /* -745.13, log of the least subnormal */
    0x4086232BDD7ABCD2ull, /* 708.39 */
    0x435921FB54442D18ull, /* pi 2^53 = 2.83e16 */
    0x436921FB54442D18ull, /* pi 2^54 = 5.66e16 */
    0x46815E6F773F01A3ull, /* 4.403536344177765e31 */
    0x788488204BEB8AABull, /* 3.4709783805843574e272 */
    0x4340000000000000ull, /* 2^53 */
    0x43E0000000000000ull, /* 2^63 */
    0xC3E0000000000000ull, /* -2^63 */
    0x41E0000000000000ull, /* 2^31 */
    0x7E37E43C8800759Cull, /* 1e300 */
    0x01A56E1FC2F8F359ull, /* 1e-300 */
};
#define NSPECIAL ((int)(sizeof special_bits / sizeof special_bits[0]))

/* +-709 (where exp gives its fixed answers), the logs of the largest finite
 * and of the least subnormal; pi 2^53 and pi 2^54. */
static const uint64_t exp_edges[] = {0x4086280000000000ull, 0xC086280000000000ull,
                                     0x40862E42FEFA39EFull, 0xC0874910D52D3051ull};
static const uint64_t trig_edges[] = {0x435921FB54442D18ull, 0x436921FB54442D18ull};

/* A leading word: any pattern, a special value or its neighbourhood, any
 * exponent, a moderate size, near the exp thresholds, around the
 * trigonometric arguments where the reduction changes or fails, or large. */
static double lead(void) {
    uint64_t const r = next_u64();
    switch (r % 16) {
        case 0:
            return from_bits(next_u64());
        case 1:
            return from_bits(special_bits[next_u64() % NSPECIAL]);
        case 2:
            return near(from_bits(special_bits[next_u64() % NSPECIAL]), 4);
        case 3:
            return with_exponent(int_between(0, 2046));
        case 4:
            return with_exponent((int)(next_u64() % 2)); /* subnormal or least normal */
        case 5:                                          /* |x| in [2^-1, 2^10): the range of exp */
            return with_exponent(int_between(1022, 1032));
        case 6: /* within a millionth or so of +-709 and of the log of the largest finite */
            return near(from_bits(exp_edges[next_u64() % 4]), 1 << 24);
        case 7: /* [2^54, 2^56): around pi 2^53 and pi 2^54 */
            return with_exponent(int_between(1023 + 54, 1023 + 55));
        case 8:
            return near(from_bits(trig_edges[next_u64() % 2]), 1 << 20);
        case 9: /* beyond 1e31 */
            return with_exponent(int_between(1023 + 103, 2046));
        case 10: /* tiny and huge */
            return with_exponent(next_u64() % 2 ? int_between(1, 60) : int_between(1990, 2046));
        default: /* |x| in [2^-20, 2^20) */
            return with_exponent(int_between(1023 - 20, 1023 + 19));
    }
}

/* A lower word behind prev: normalised (below half an ulp of prev), exactly
 * half an ulp (a tie), zero, or any word at all. */
static double lower(double prev) {
    uint64_t const r = next_u64();
    int const e = (int)(to_bits(prev) >> 52 & 0x7FF);
    switch (r % 8) {
        case 0:
            return lead();
        case 1:
            return 0.0;
        case 2: {
            double const h = e > 53 ? from_bits((uint64_t)(e - 53) << 52) : 0.0;
            return (r >> 8 & 1) ? -h : h;
        }
        default: {
            int const b = e - 54 - int_between(0, 3);
            return with_exponent(b > 0 ? b : 0);
        }
    }
}

static void number(double *w, int k) {
    w[0] = lead();
    for (int j = 1; j < k; j++) w[j] = lower(w[j - 1]);
}

/* A normalised number of magnitude about 2^e (biased b = e + 1023). */
static void moderate_number(double *w, int k, int b) {
    w[0] = with_exponent(b);
    for (int j = 1; j < k; j++) {
        int const e = (int)(to_bits(w[j - 1]) >> 52 & 0x7FF) - 54;
        w[j] = with_exponent(e > 0 ? e : 0);
    }
}

/* An exponent of a scaling: a small one, one that carries a number of
 * moderate size into the subnormal range or to the top, or any. */
static int32_t scale_exponent(void) {
    switch (next_u64() % 4) {
        case 0:
            return int_between(-60, 60);
        case 1:
            return int_between(-1140, -900);
        case 2:
            return int_between(900, 1100);
        default:
            return int_between(-2400, 2400);
    }
}

/* An exponent of qdpow. */
static double exponent(void) {
    uint64_t const r = next_u64();
    switch (r % 8) {
        case 0:
        case 1:
            return (double)int_between(-40, 40);
        case 2:
            return (double)int_between(-2000, 2000);
        case 3: /* a fraction: trunc takes the integer part */
            return (double)int_between(-2000, 2000) + 0.25 * (double)int_between(1, 3);
        case 4: {
            static const uint64_t e[] = {
                0x0000000000000000ull, 0x8000000000000000ull, 0x7FF8000000000000ull,
                0xFFF8000000000000ull, 0x7FF0000000000000ull, 0xFFF0000000000000ull,
                0x43E0000000000000ull, 0xC3E0000000000000ull, 0x43DFFFFFFFFFFFFFull,
                0xC3DFFFFFFFFFFFFFull, 0x41E0000000000000ull, 0xC1E0000000000000ull,
                0x3FE0000000000000ull, 0xBFEFFFFFFFFFFFFFull, 0x3CB0000000000000ull,
                0x7FEFFFFFFFFFFFFFull, 0x3FF0000000000000ull, 0xBFF0000000000000ull,
                0x4000000000000000ull, 0x0000000000000001ull};
            return from_bits(e[next_u64() % (sizeof e / sizeof e[0])]);
        }
        case 5:
            return with_exponent(int_between(1023 + 31, 1023 + 70));
        default:
            return lead();
    }
}

/* ---- filling the groups -------------------------------------------------- */

/* len numbers into the k arrays starting at parameter p. */
static void fill_numbers(frame *fr, int p, int k, int len, int kind) {
    int const b = int_between(1023 - 30, 1023 + 30);
    for (int i = 0; i < len; i++) {
        double w[4];
        switch (kind) {
            case 1:
                moderate_number(w, k, b + int_between(-3, 3));
                break;
            case 2: /* pairs that cancel */
                if (i % 2 == 1) {
                    for (int j = 0; j < k; j++) w[j] = -fr->v[p + j][i - 1];
                    if (next_u64() % 2) w[k - 1] = lower(w[k - 2]);
                } else {
                    moderate_number(w, k, b);
                }
                break;
            case 3: /* sums and squares that overflow */
                moderate_number(w, k, int_between(2020, 2046));
                break;
            default:
                number(w, k);
                break;
        }
        for (int j = 0; j < k; j++) fr->v[p + j][i] = w[j];
    }
}

/* A matrix of order n into the k arrays starting at parameter p. */
static void fill_matrix(frame *fr, int p, int k, int n) {
    int const kind = (int)(next_u64() % 9);
    int const nn = n * n;
    fill_numbers(fr, p, k, nn, kind == 8 ? 0 : 1);
    if (n == 0) return;
    int const r1 = int_between(0, n - 1), r2 = (r1 + 1) % n;
    for (int c = 0; c < n; c++) {
        for (int j = 0; j < k; j++) {
            double *a = fr->v[p + j];
            switch (kind) {
                case 1:
                    a[c + c * n] = scale2(a[c + c * n], 8);
                    break; /* diagonally dominant */
                case 2:
                    a[r1 + c * n] = 0.0;
                    break; /* a zero row */
                case 3:
                    a[r2 + c * n] = a[r1 + c * n];
                    break; /* equal rows */
                case 4:    /* rows one ulp apart: ill-conditioned */
                    a[r2 + c * n] = j == 0 && c == r1 ? near(a[r1 + c * n], 1) : a[r1 + c * n];
                    break;
                case 5:
                    a[r1 + c * n] = 0.0;
                    a[c + r1 * n] = 0.0;
                    break;
                case 6: /* rows scaled far apart */
                    a[r1 + c * n] = scale2(a[r1 + c * n], 480);
                    a[r2 + c * n] = scale2(a[r2 + c * n], -480);
                    break;
                case 7:
                    a[r1 + c * n] = 0.0;
                    break;
                default:
                    break;
            }
        }
    }
    if (kind == 7) /* all zero */
        for (int j = 0; j < k; j++) memset(fr->v[p + j], 0, sizeof fr->v[p + j]);
}

/* Random inputs for every group of x that the export reads. */
static void fill_inputs(frame *fr, const export_entry *x, sizes z) {
    const shape_entry *s = shape_of(x);
    int const kind = (int)(next_u64() % 6);
    for (int g = 0; g < s->ngroups; g++) {
        int const p = first_param(s, x->k, g);
        if (x->kinds[p] == 'O' || x->kinds[p] == 'V') continue;
        int const len = length_of(s->g[g].length, x->k, z);
        if (x->kinds[p] == 'W') {
            for (int i = 0; i < len; i++) fr->exps[i] = scale_exponent();
        } else if (!s->g[g].per_component)
            fr->v[p][0] = exponent();
        else if (s->g[g].length == L_NN)
            fill_matrix(fr, p, x->k, z.n);
        else
            fill_numbers(fr, p, x->k, len, kind < 4 ? kind : 0);
    }
}

static sizes random_sizes(const shape_entry *s) {
    sizes z = {1, 1};
    if (strcmp(s->shape, "elementwise") == 0 || strcmp(s->shape, "power") == 0 ||
        strcmp(s->shape, "binary") == 0 || strcmp(s->shape, "dual") == 0 ||
        strcmp(s->shape, "convert") == 0 || strcmp(s->shape, "compare") == 0 ||
        strcmp(s->shape, "scale") == 0 || strcmp(s->shape, "split") == 0) {
        z.m = int_between(-2, 6);
        z.n = int_between(-2, 6);
    } else if (strcmp(s->shape, "sum") == 0) {
        z.m = int_between(-2, 9);
        z.n = int_between(-2, 9);
    } else if (s->nsizes == 1 && s->g[1].length == L_NN) {
        z.n = int_between(-1, 6);
    } else if (s->nsizes == 1) {
        z.n = int_between(-2, 24);
    }
    return z;
}

/* Random calls of x until about `inputs` numbers have gone in. */
static void random_calls(const export_entry *x, int inputs) {
    static frame fr;
    const shape_entry *s = shape_of(x);
    int done = 0;
    while (done < inputs) {
        sizes z = random_sizes(s);
        start(&fr, x, z);
        fill_inputs(&fr, x, z);
        run(&fr, x, z);
        int const n = s->nsizes == 0 ? 1 : length_of(s->g[1].length, x->k, z);
        done += n > 1 ? n : 1;
    }
}

/* Every special leading word, with zero and with random lower words, and
 * for qdpow with every special exponent: one array for the elementwise
 * exports, one call each for the scalar ones. */
static void special_calls(const export_entry *x) {
    static frame fr;
    const shape_entry *s = shape_of(x);
    if (s->g[1].length != L_MN && s->g[1].length != L_ONE) return;
    /* The power's exponents (and binary's first b word) from es; a dual
     * export's argument is its third group. */
    int const dual = bt_is_shape(x, "dual"), split = bt_is_shape(x, "split");
    int const scale = bt_is_shape(x, "scale");
    int const k = x->k, p = first_param(s, k, dual || split ? 2 : 1);
    int const rounds = s->g[1].length == L_ONE ? NSPECIAL : 1;
    int const ne = s->ngroups == 3 && !dual && !split ? 20 : 1;
    for (int tails = 0; tails < 2; tails++) {
        for (int e = 0; e < ne; e++) {
            for (int r = 0; r < rounds; r++) {
                sizes const z = {1, rounds == 1 ? NSPECIAL : 1};
                start(&fr, x, z);
                for (int i = 0; i < z.n; i++) {
                    double w[4] = {from_bits(special_bits[r + i]), 0.0, 0.0, 0.0};
                    for (int j = 1; tails && j < k; j++) w[j] = lower(w[j - 1]);
                    for (int j = 0; j < k; j++) fr.v[p + j][i] = w[j];
                }
                if (scale) {
                    static const int32_t ss[20] = {0,     1,     -1,   1023,  1024, -1022, -1074,
                                                   -1075, -1100, 2000, -2000, 52,   -52,   5,
                                                   -5,    100,   -100, 970,   -970, -1023};
                    for (int i = 0; i < z.n; i++) fr.exps[i] = ss[e];
                } else if (s->ngroups == 3 && !dual && !split) {
                    static const double es[20] = {0.0,  1.0,  -1.0, 2.0,   -2.0,  3.0,   0.5,
                                                  -0.5, 7.0,  -7.0, 63.0,  1.75,  -1.75, 1e300,
                                                  1e20, 0.25, 10.0, -10.0, 100.0, -100.0};
                    fr.v[p + k][0] = es[e];
                }
                run(&fr, x, z);
            }
        }
    }
}

/* ---- the fuzz corpus ----------------------------------------------------- */

typedef struct {
    const char *library, *file;
    const unsigned char *bytes;
    size_t size;
} corpus_input;

/* corpus.inc, generated from tests/fuzz/corpus by embed_corpus.cmake:
 * static const corpus_input corpus[] = {...}, ended by {NULL, ...}. */
#include "corpus.inc"

/* The decoding of tests/fuzz/fuzz_support.hpp: bytes past the end read as
 * zero; a pick byte of 128 or more asks for moderate numbers only. */
typedef struct {
    const unsigned char *p;
    size_t n;
    int clean;
} input;

static unsigned in_u8(input *in) {
    if (in->n == 0) return 0;
    in->n--;
    return *in->p++;
}

static uint64_t in_u64(input *in) {
    uint64_t v = 0;
    for (int i = 0; i < 8; i++) v = v << 8 | in_u8(in);
    return v;
}

/* The first byte is the high one (as g++ and clang order the two reads). */
static int32_t in_int(input *in, int32_t lo, int32_t hi) {
    uint32_t const span = (uint32_t)(hi - lo) + 1u;
    uint32_t const hi8 = in_u8(in);
    uint32_t const v = hi8 << 8 | in_u8(in);
    return lo + (int32_t)(v % span);
}

static double in_special(unsigned i) {
    /* The values of the fuzz targets' table, as the compilers round them
     * (0x1.fffffffffffffp-1023 rounds to the least normal). */
    static const uint64_t table[] = {
        0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull, 0xFFF0000000000000ull,
        0x7FF8000000000000ull, 0xFFF8000000000000ull, 0x0000000000000001ull, 0x8000000000000001ull,
        0x0010000000000000ull, 0x0010000000000000ull, 0x7FEFFFFFFFFFFFFFull, 0xFFEFFFFFFFFFFFFFull,
        0x7E40000000000000ull, 0x7E30000000000000ull, 0x7E42000000000000ull, 0x3FF0000000000000ull,
        0xBFF0000000000000ull, 0x3FE0000000000000ull, 0x4000000000000000ull, 0x3FE921FB54442D18ull,
        0x3FF921FB54442D18ull, 0x400921FB54442D18ull, 0x401921FB54442D18ull, 0x4086280000000000ull,
        0xC086280000000000ull, 0x4086273333333333ull, 0xC086233333333333ull, 0x7E37E43C8800759Cull,
        0x7E6DDD4BAA009303ull, 0x46815E6F773F01A3ull, 0x788488204BEB8AABull, 0x01A56E1FC2F8F359ull,
        0x41E0000000000000ull, 0xC1E0000000200000ull, 0x43E0000000000000ull, 0xC3E0000000000000ull,
        0x4340000000000000ull, 0x433FFFFFFFFFFFFFull, 0x4004000000000000ull, 0xC004000000000000ull,
    };
    return from_bits(table[i % (sizeof table / sizeof table[0])]);
}

static double in_value(input *in) {
    unsigned const mode = in->clean ? 7 : in_u8(in);
    uint64_t const r = in_u64(in);
    double const sign = (r >> 52 & 1) ? -1.0 : 1.0;
    double const m = (double)(r & 0x1FFFFFFFFFFFFFull) * 0x1p-53 + 0.5;
    switch (mode % 8) {
        case 0:
            return from_bits(r);
        case 1:
            return in_special((unsigned)(r & 0xFF));
        case 2:
            return scale2(m, (int)(r >> 53 & 0x7FF) - 1074) * sign;
        default:
            return scale2(m, (int)(r >> 53 & 0x7F) % 81 - 40) * sign;
    }
}

static double in_lower(input *in, double prev) {
    unsigned const mode = in->clean ? 7 : in_u8(in);
    if (mode % 8 == 0) return in_value(in);
    uint64_t const r = in_u64(in);
    if (mode % 8 == 1) return 0.0;
    return ((double)(r >> 11) * 0x1p-53 - 0.5) * ulp(prev);
}

/* Element i of the k arrays from parameter p on. */
static void frame_number(input *in, frame *fr, int p, int k, int i) {
    fr->v[p][i] = in_value(in);
    for (int j = 1; j < k; j++) fr->v[p + j][i] = in_lower(in, fr->v[p + j - 1][i]);
}

static void in_numbers(input *in, frame *fr, int p, int k, int len) {
    for (int i = 0; i < len; i++) frame_number(in, fr, p, k, i);
}

static double in_exponent(input *in) {
    unsigned const mode = in_u8(in);
    switch (mode % 4) {
        case 0:
            return (double)in_int(in, -40, 40);
        case 1:
            return (double)in_int(in, -2000, 2000) + 0.25 * (double)(mode >> 2 & 3);
        default:
            return in_value(in);
    }
}

/* ---- the string exports ----------------------------------------------- */

/* The string export of `shape` (tostr, fromstr) for numbers of k words. */
static const export_entry *string_export(const char *shape, int k) {
    for (int i = 0; i < NEXPORTS; i++)
        if (bt_is_shape(&bt_exports[i], shape) && bt_exports[i].k == k) return &bt_exports[i];
    fprintf(stderr, "wide_listing: no %s export for %d words\n", shape, k);
    exit(EXIT_FAILURE);
}

/* The k words w printed through the tostr export of k words. */
static void print_number(int k, char *text, int32_t *status, const int32_t *size, const double *w,
                         const int32_t *digits) {
    const export_entry *x = string_export("tostr", k);
    const double *a[4];
    for (int j = 0; j < k; j++) a[j] = &w[j];
    bt_call_tostr(x, bt_export_fn(x), text, status, size, a, digits);
}

/* k words printed with `digits` digits into a buffer of `size` bytes (0 .. 1200):
 * the status and, when it fits, the text. */
static void list_tostr(int k, const double *w, int32_t digits, int32_t size) {
    char text[1200];
    int32_t status = 12345;
    memset(text, 'Z', sizeof text);
    print_number(k, size > 0 ? text : NULL, &status, &size, w, &digits);
    ncalls++;
    printf("tostr %d", k);
    put_words("w", ' ', w, k);
    printf(" digits %d size %d status %d", (int)digits, (int)size, (int)status);
    if (status == 0) printf(" text %s", text);
    printf("\n");
}

/* The text parsed as k words: the status and the words. */
static void list_fromstr(int k, const char *text) {
    double w[4];
    int32_t status = 12345;
    const export_entry *x = string_export("fromstr", k);
    double *r[4];
    for (int j = 0; j < k; j++) r[j] = &w[j];
    bt_call_fromstr(x, bt_export_fn(x), r, &status, text);
    ncalls++;
    printf("fromstr %d text \"%s\" status %d", k, text, (int)status);
    put_words("w", ' ', w, k);
    printf("\n");
}

/* k words printed (shortest and at several digit counts) and parsed back. */
static void string_round_trip(int k, const double *w) {
    static const int32_t digits[] = {0, 1, 17, 32, 65, 1100};
    for (size_t d = 0; d < sizeof digits / sizeof digits[0]; d++) {
        char text[1200];
        int32_t status = 0, size = (int32_t)sizeof text, dg = digits[d];
        list_tostr(k, w, dg, size);
        print_number(k, text, &status, &size, w, &dg);
        if (status == 0) list_fromstr(k, text);
    }
}

static void string_calls(void) {
    static const char *const texts[] = {
        "0",
        "-0",
        "1",
        "+1.",
        ".5",
        "1.5e-3",
        "  -2.5E+10\t",
        "0x1p-3",
        "0X1.8P1",
        "-0x.8",
        "inf",
        "-Infinity",
        "nan",
        "NaN",
        "1e400",
        "-1e-400",
        "1e-320",
        "0.1",
        "3.14159265358979323846264338327950288419716939937510582097494459",
        "",
        " ",
        "1e",
        "e5",
        "0x",
        "1_000",
        "nan(1)",
        "--1",
        "1.2.3",
        "0x1p",
        "infinit",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1e-999999999",
        "1e999999999"};
    for (int k = 2; k <= 4; k += 2) {
        for (size_t i = 0; i < sizeof texts / sizeof texts[0]; i++) list_fromstr(k, texts[i]);
        for (size_t i = 0; i < sizeof special_bits / sizeof special_bits[0]; i++) {
            double w[4] = {from_bits(special_bits[i]), 0.0, 0.0, 0.0};
            string_round_trip(k, w);
        }
        for (int i = 0; i < 200; i++) {
            double w[4];
            number(w, k);
            string_round_trip(k, w);
        }
        /* Buffers too small, bad digit counts, the size query. */
        double const third[4] = {0x1.5555555555555p-2, 0x1.5555555555555p-56,
                                 0x1.5555555555555p-110, 0x1.5555555555555p-164};
        for (int32_t size = 0; size <= 8; size++) list_tostr(k, third, 5, size);
        list_tostr(k, third, -1, 100);
        list_tostr(k, third, 1101, 100);
    }
}

/* A corpus input of the string target: words printed and parsed back, or a
 * text parsed. */
static void corpus_strings(input *in, unsigned pick) {
    int const k = (pick & 1u) != 0 ? 4 : 2;
    if ((pick & 2u) != 0) {
        char text[4096];
        size_t n = 0;
        while (in->n > 0 && n + 1 < sizeof text) {
            unsigned const c = in_u8(in);
            if (c == 0) break;
            text[n++] = (char)c;
        }
        text[n] = '\0';
        list_fromstr(k, text);
        return;
    }
    double w[4];
    for (int j = 0; j < k; j++) w[j] = in->n >= 8 ? from_bits(in_u64(in)) : in_value(in);
    int32_t const digits = in_int(in, -2, 1102);
    int32_t const size = in_int(in, -1, 1200);
    list_tostr(k, w, digits, size < 0 ? 0 : size);
    if (digits >= 0 && digits <= 1100) string_round_trip(k, w);
}

/* A scaling's exponent as the fuzz targets decode it (scale_exponent of
 * tests/fuzz/fuzz_shapes.hpp). */
static int32_t in_scale_exponent(input *in) {
    switch (in_u8(in) % 4) {
        case 0:
            return in_int(in, -60, 60);
        case 1:
            return in_int(in, -1140, -900);
        case 2:
            return in_int(in, 900, 1100);
        default:
            return in_int(in, -2400, 2400);
    }
}

/* A corpus input of an export that the fuzz targets decode by its shape
 * (tests/fuzz/fuzz_shapes.hpp): the sizes, a power's exponent, then each
 * element of a (and of b for a binary export); a scalar export one number;
 * a dual export the sizes and each element of its argument. */
static void corpus_by_shape(input *in, frame *fr, const export_entry *x) {
    const shape_entry *s = shape_of(x);
    int const k = x->k;
    int const a = first_param(s, k, bt_is_shape(x, "dual") || bt_is_shape(x, "split") ? 2 : 1);
    int const scale = bt_is_shape(x, "scale");
    sizes z = {1, 1};
    if (s->nsizes == 2) {
        z.m = in_int(in, -6, 6);
        z.n = in_int(in, -6, 6);
    }
    start(fr, x, z);
    if (bt_is_shape(x, "power")) fr->v[a + k][0] = in_exponent(in);
    int const b = bt_is_shape(x, "binary") || bt_is_shape(x, "compare") ? first_param(s, k, 2) : -1;
    int const len = s->nsizes == 2 ? length_of(L_MN, k, z) : 1;
    for (int i = 0; i < len; i++) {
        frame_number(in, fr, a, k, i);
        if (scale) fr->exps[i] = in_scale_exponent(in);
        if (b >= 0) frame_number(in, fr, b, k, i);
    }
    run(fr, x, z);
}

static void corpus_lin(input *in, unsigned pick);

/* The first call the fuzz target of the library makes on these bytes
 * (the picks of tests/fuzz/fuzz_picks.h). */
static void corpus_call(const corpus_input *c) {
    static frame fr;
    input in = {c->bytes, c->size, 0};
    unsigned const pick = in_u8(&in);
    in.clean = pick >= 128;
    if (strcmp(c->library, "strings") == 0) {
        printf("corpus %s %s\n", c->library, c->file);
        in.clean = 0;
        corpus_strings(&in, pick);
        return;
    }
    if (strcmp(c->library, "bitetralin") == 0) {
        printf("corpus %s %s\n", c->library, c->file);
        corpus_lin(&in, pick);
        return;
    }
    int const target = bt_fuzz_target(c->library);
    const export_entry *x = bt_fuzz_pick(c->library, pick);
    if (x == NULL) {
        fprintf(stderr, "wide_listing: no decoding for the corpus of %s\n", c->library);
        exit(EXIT_FAILURE);
    }
    printf("corpus %s %s\n", c->library, c->file);
    if (!bt_fuzz_own(target, x->name)) {
        corpus_by_shape(&in, &fr, x);
        return;
    }
    const shape_entry *s = shape_of(x);
    int const k = x->k;
    int const fun = strcmp(x->library, "binofun") == 0 || strcmp(x->library, "tetrafun") == 0;
    sizes z = {1, 1};
    if (fun && s->nsizes == 2) { /* sqrt and pow */
        int32_t const r = k == 2 ? 9 : 6;
        z.m = in_int(&in, -r, r);
        z.n = in_int(&in, -r, r);
        start(&fr, x, z);
        int const p = first_param(s, k, 1);
        if (s->ngroups == 3) fr.v[p + k][0] = in_exponent(&in);
        in_numbers(&in, &fr, p, k, length_of(L_MN, k, z));
    } else if (fun) { /* scalar */
        start(&fr, x, z);
        in_numbers(&in, &fr, first_param(s, k, 1), k, 1);
    } else if (s->g[0].length == L_K) { /* reductions */
        int const is_sum = s->nsizes == 2;
        z.m = is_sum ? in_int(&in, -9, 9) : in_int(&in, -3, 40);
        z.n = is_sum ? in_int(&in, -9, 9) : 1;
        if (!is_sum) {
            z.n = z.m;
            z.m = 1;
        }
        start(&fr, x, z);
        int const len = length_of(s->g[1].length, k, z);
        for (int g = 1; g < s->ngroups; g++) in_numbers(&in, &fr, first_param(s, k, g), k, len);
    } else { /* matrices: the matrix A, then gauss's right-hand side b */
        z.n = in_int(&in, -2, 6);
        start(&fr, x, z);
        int const a = strcmp(s->shape, "lu") == 0 ? 2 : 1;
        in_numbers(&in, &fr, first_param(s, k, a), k, length_of(L_NN, k, z));
        if (strcmp(s->shape, "gauss") == 0)
            in_numbers(&in, &fr, first_param(s, k, 2), k, length_of(L_N, k, z));
    }
    run(&fr, x, z);
}

/* ---- linear algebra ------------------------------------------------------ */

/* The arguments of a linear-algebra call, by parameter: the words of an
 * array or factor (len[p] of them), or the cells of a size, option,
 * leading dimension, pivot array or info. */
typedef struct {
    double v[BT_SHAPE_MAXP][BT_LIN_MAXE + 8];
    int32_t cell[BT_SHAPE_MAXP][BT_LIN_MAXE + 8];
    int len[BT_SHAPE_MAXP];
} lin_frame;

/* Calls x on the frame and lists the call: each parameter in order, arrays
 * as ARRAY< (inputs, before) and ARRAY> (outputs, after), cells as
 * NAME=VALUE, pivots as NAME< or NAME> and the values. */
static void lin_run(lin_frame *fr, const export_entry *x) {
    static lin_frame before;
    double *words[BT_SHAPE_MAXP];
    int32_t const *cells[BT_SHAPE_MAXP];
    int32_t *status[BT_SHAPE_MAXP];
    memcpy(&before, fr, sizeof before);
    for (int p = 0; p < x->nparams; p++) {
        words[p] = fr->v[p];
        cells[p] = fr->cell[p];
        status[p] = fr->cell[p];
    }
    int32_t const rc = bt_call_params(x, bt_export_fn(x), words, cells, status, NULL);
    if (rc != 0) {
        fprintf(stderr, "wide_listing: %s returned %d\n", x->name, (int)rc);
        exit(EXIT_FAILURE);
    }
    printf("%s", x->name);
    for (int p = 0; p < x->nparams; p++) {
        char const kind = x->kinds[p];
        char const *const name = x->names[p];
        if (kind == 'S' || kind == 'P' || kind == 'L' || kind == 'N') {
            printf(" %s=%d", name, (int)fr->cell[p][0]);
        } else if (kind == 'X') {
            printf(" %s>", name); /* the thread count: not listed */
        } else if (kind == 'V' || kind == 'W') {
            printf(" %s%c", name, kind == 'V' ? '>' : '<');
            for (int i = 0; i < fr->len[p]; i++) printf(" %d", (int)fr->cell[p][i]);
        } else {
            if (kind != 'O') put_words(name, '<', before.v[p], fr->len[p]);
            if (kind != 'I' && kind != 'F') put_words(name, '>', fr->v[p], fr->len[p]);
        }
    }
    printf("\n");
    ncalls++;
}

static void lin_fill(void *ctx, double *w, int words) {
    (void)ctx;
    w[0] = ((double)(next_u64() >> 11) * 0x1p-53 - 0.5) * 4.0;
    for (int j = 1; j < words; j++) w[j] = lower(w[j - 1]);
}

/* `count` sample calls of a linear-algebra export
 * (tests/support/lin_samples.h) on random moderate numbers. */
static void lin_calls(const export_entry *x, int count) {
    static bt_lin_call c;
    static lin_frame fr;
    for (int r = 0; r < count; r++) {
        if (!bt_lin_prepare(&c, x, lin_fill, NULL)) {
            fprintf(stderr, "wide_listing: no sample call of %s\n", x->name);
            exit(EXIT_FAILURE);
        }
        memset(&fr, 0, sizeof fr);
        int p = 0;
        for (int t = 0; t < c.ntok; t++) {
            const bt_lin_param *q = &c.tok[t];
            int const span = bt_lin_span(q, x->k);
            for (int j = 0; j < span; j++, p++) {
                int const len = q->what == 'f' || q->what == 'r'   ? x->k
                                : q->what == '#' || q->what == 'n' ? 1
                                                                   : bt_lin_length(q);
                fr.len[p] = len;
                memcpy(fr.v[p], c.num[t][j], sizeof c.num[t][j]);
                memcpy(fr.cell[p], c.ints[t], sizeof c.ints[t]);
                for (int i = 0; q->what == 'o' && i < len; i++) fr.v[p][i] = from_bits(UNWRITTEN);
            }
        }
        lin_run(&fr, x);
    }
}

/* A corpus input of bitetralin, decoded as tests/fuzz/fuzz_bitetralin.cpp
 * decodes it: the export of the library picked in table order, a byte
 * for moderate numbers, then each parameter from the input (sizes in
 * -2 .. 6, options in -1 .. 3, leading dimensions in -1 .. 8, constant
 * pivots in -1 .. 8, factors of K words, arrays of 72 numbers). */
static void corpus_lin(input *in, unsigned pick) {
    static lin_frame fr;
    const export_entry *lib[BT_SHAPE_COUNT];
    int n = 0;
    for (int i = 0; i < NEXPORTS; i++)
        if (strcmp(bt_exports[i].library, "bitetralin") == 0) lib[n++] = &bt_exports[i];
    const export_entry *x = lib[pick % (unsigned)n];
    in->clean = in_u8(in) >= 128;
    memset(&fr, 0, sizeof fr);
    for (int p = 0; p < x->nparams; p++) {
        char const kind = x->kinds[p];
        int const len = kind == 'F' ? x->k : BT_LIN_MAXE + 8;
        fr.len[p] =
            kind == 'S' || kind == 'P' || kind == 'L' || kind == 'N' || kind == 'X' ? 1 : len;
        if (kind == 'S' || kind == 'P' || kind == 'L') {
            fr.cell[p][0] = kind == 'S'   ? in_int(in, -2, 6)
                            : kind == 'P' ? in_int(in, -1, 3)
                                          : in_int(in, -1, 8);
        } else if (kind == 'W') {
            for (int i = 0; i < len; i++) fr.cell[p][i] = in_int(in, -1, 8);
        } else if (kind == 'V' || kind == 'N' || kind == 'X') {
            for (int i = 0; i < len; i++) fr.cell[p][i] = 0x5A5A5A5A;
        } else if (kind == 'F') {
            fr.v[p][0] = in_value(in);
            for (int j = 1; j < x->k; j++) fr.v[p][j] = in_lower(in, fr.v[p][j - 1]);
        } else if (kind == 'O') {
            for (int i = 0; i < len; i++) fr.v[p][i] = from_bits(UNWRITTEN);
        } else {
            for (int i = 0; i < len; i++) fr.v[p][i] = in_value(in);
        }
    }
    lin_run(&fr, x);
}

/* ---- main ---------------------------------------------------------------- */

int main(int argc, char **argv) {
#if defined(_WIN32)
    if (_setmode(_fileno(stdout), _O_BINARY) == -1) return EXIT_FAILURE;
#endif
    uint64_t seed = 0x62696E6F74657472ull; /* "binotetr" */
    if (argc > 1) seed = strtoull(argv[1], NULL, 0);
    rng_state = seed;
    check_table();
    printf("wide_listing seed 0x%016" PRIx64 " exports %d\n", seed, NEXPORTS);
    for (int i = 0; i < NEXPORTS; i++) {
        if (is_string_export(&bt_exports[i])) continue;
        if (bt_is_lin(&bt_exports[i])) {
            lin_calls(&bt_exports[i], 20);
            continue;
        }
        special_calls(&bt_exports[i]);
        random_calls(&bt_exports[i], 3000);
    }
    string_calls();
    for (const corpus_input *c = corpus; c->library != NULL; c++) corpus_call(c);
    printf("calls %ld\n", ncalls);
    return fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
