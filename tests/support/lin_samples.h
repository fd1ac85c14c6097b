/*
 * lin_samples.h: a legal call of every linear-algebra shape of the export
 * table (the shapes whose last parameter is the info cell), for the test
 * programs that call every export (the reference listing, the wide listing,
 * the concurrency test), in C and C++.
 *
 * A sample is one token per parameter of the shape, in parameter order:
 *   an integer     a cell (size, option, leading dimension) of that value
 *   f              a factor (alpha, beta): K words, an input
 *   aRxC           an input number array of R rows and C columns (K
 *                  component arrays), bRxC one read and overwritten, oRxC
 *                  one written only
 *   dRxC           an input binary64 array (one component)
 *   r              a reduction's result, K consecutive words, written
 *   vN, wN         a pivot array of N cells, written (v) or read (w: the
 *                  identity permutation, counted from 1)
 *   n              the info cell
 *   x              a status cell the call writes with a value that is no
 *                  function of its arguments (the thread count): the
 *                  programs neither list nor compare it
 * Sizes and leading dimensions are the smallest legal ones unless a sample
 * says otherwise; the options are the first codes of the header.  A shape
 * without a sample here is one the programs cannot call: they fail until it
 * has one.
 */
#ifndef BINOTETRA_TESTS_SUPPORT_LIN_SAMPLES_H
#define BINOTETRA_TESTS_SUPPORT_LIN_SAMPLES_H

#include <stdlib.h>
#include <string.h>

#include "tests/support/shape_calls.h"

static struct {
    char const *shape;
    char const *sample;
} const bt_lin_samples[] = {
    {"dot", "6 a6x1 a6x1 r n"},
    {"reduce", "7 a7x1 r n"},
    {"setthreads", "3 n"},
    {"getthreads", "x n"},
    {"gemm", "0 1 3 2 4 f a3x4 3 a2x4 2 f b3x2 3 n"},
    {"axpy", "5 f a5x1 b5x1 n"},
    {"scal", "4 f b4x1 n"},
    {"gemv", "0 3 4 f a3x4 3 a4x1 f b3x1 n"},
    {"syrk", "0 1 3 2 f a2x3 2 f b3x3 3 n"},
    {"trsm", "0 0 0 0 3 2 f a3x3 3 b3x2 3 n"},
    {"dotd", "5 d5x1 d5x1 r n"},
    {"gemvd", "1 3 2 f d3x2 3 d3x1 f b2x1 n"},
    {"getrf", "4 4 b4x4 4 v4 n"},
    {"getrs", "0 4 2 a4x4 4 w4 b4x2 4 n"},
    {"gesv", "4 2 b4x4 4 v4 b4x2 4 n"},
    {"getri", "4 b4x4 4 w4 n"},
    {"potrf", "0 4 b4x4 4 n"},
    {"potrs", "0 4 2 a4x4 4 b4x2 4 n"},
    {"posv", "1 4 2 b4x4 4 b4x2 4 n"},
    {"lange", "3 4 3 a4x3 4 r n"},
    {"gecon", "1 4 a4x4 4 f r n"},
    {"refine", "4 1 d4x4 4 d4x1 4 o4x1 4 v1 n"},
};

/* Whether x is a linear-algebra routine: its last parameter is the info
 * cell. */
static inline int bt_is_lin(bt_export const *x) {
    return x->nparams > 0 && x->kinds[x->nparams - 1] == 'N';
}

/* The sample of x's shape, or null. */
static inline char const *bt_lin_sample(bt_export const *x) {
    size_t i;
    for (i = 0; i < sizeof bt_lin_samples / sizeof bt_lin_samples[0]; ++i)
        if (strcmp(bt_lin_samples[i].shape, x->shape) == 0) return bt_lin_samples[i].sample;
    return NULL;
}

/* One parameter of a sample. */
typedef struct bt_lin_param {
    char what; /* '#' a cell, or the token's letter */
    int value; /* a cell's value */
    int rows, cols;
} bt_lin_param;

/* The parameters of sample s into p (x->nparams entries): the number of
 * tokens read, which is x->nparams for a sample of x's shape. */
static inline int bt_lin_params(char const *s, bt_lin_param *p, int max) {
    int n = 0;
    while (*s != '\0' && n < max) {
        char *end;
        bt_lin_param q;
        memset(&q, 0, sizeof q);
        while (*s == ' ') ++s;
        if (*s == '\0') break;
        if (*s == '-' || (*s >= '0' && *s <= '9')) {
            q.what = '#';
            q.value = BT_SHAPE_TO(int, strtol(s, &end, 10));
            s = end;
        } else {
            q.what = *s++;
            if (q.what == 'a' || q.what == 'b' || q.what == 'o' || q.what == 'd') {
                q.rows = BT_SHAPE_TO(int, strtol(s, &end, 10));
                s = end + 1; /* the x */
                q.cols = BT_SHAPE_TO(int, strtol(s, &end, 10));
                s = end;
            } else if (q.what == 'v' || q.what == 'w') {
                q.rows = BT_SHAPE_TO(int, strtol(s, &end, 10));
                q.cols = 1;
                s = end;
            }
        }
        p[n++] = q;
    }
    return n;
}

/* The number of binary64 words of parameter q per component array: an
 * array's elements, a factor's or result's 1 (the k words of those lie in
 * one array: see bt_lin_words). */
static inline int bt_lin_length(bt_lin_param const *q) {
    return q->rows * q->cols;
}

/* Whether parameter q is number data that the program fills (inputs and
 * in-and-out arrays). */
static inline int bt_lin_filled(bt_lin_param const *q) {
    return q->what == 'a' || q->what == 'b' || q->what == 'd' || q->what == 'f';
}

/* The most tokens of a sample and elements of one of its arrays. */
#define BT_LIN_MAXT 16
#define BT_LIN_MAXE 64

/* A sample call: its tokens and their storage (num[t][j]: component j of
 * token t's numbers, a factor's or result's K words in num[t][0]; ints[t]:
 * a cell, pivots or info). */
typedef struct bt_lin_call {
    bt_export const *x;
    int ntok;
    bt_lin_param tok[BT_LIN_MAXT];
    double num[BT_LIN_MAXT][BT_SHAPE_MAXK][BT_LIN_MAXE];
    int32_t ints[BT_LIN_MAXT][BT_LIN_MAXE];
} bt_lin_call;

/* The sentinel of an info cell before the call. */
#define BT_LIN_UNWRITTEN 0x5A5A5A5A

/* Parameters of token q for numbers of k components. */
static inline int bt_lin_span(bt_lin_param const *q, int k) {
    return q->what == 'a' || q->what == 'b' || q->what == 'o' ? k : 1;
}

/*
 * Prepares the sample call of x: the cells, the identity constant pivots,
 * the info sentinel, and every number of the filled tokens from fill(ctx,
 * w, words), which writes the words of one number (k words, or 1 for a
 * binary64 array).  0 when x's shape has no sample or the sample does not
 * match its parameters.
 */
static inline int bt_lin_prepare(bt_lin_call *c, bt_export const *x,
                                 void (*fill)(void *ctx, double *w, int words), void *ctx) {
    char const *const s = bt_lin_sample(x);
    int t, p = 0;
    memset(c, 0, sizeof *c);
    c->x = x;
    if (s == NULL) return 0;
    c->ntok = bt_lin_params(s, c->tok, BT_LIN_MAXT);
    for (t = 0; t < c->ntok; ++t) {
        bt_lin_param const *q = &c->tok[t];
        int const k = x->k, len = bt_lin_length(q);
        int i, j;
        if (len > BT_LIN_MAXE) return 0;
        p += bt_lin_span(q, k);
        if (q->what == '#') {
            c->ints[t][0] = q->value;
        } else if (q->what == 'w') {
            for (i = 0; i < len; ++i) c->ints[t][i] = i + 1;
        } else if (q->what == 'n') {
            c->ints[t][0] = BT_LIN_UNWRITTEN;
        } else if (q->what == 'f') {
            fill(ctx, c->num[t][0], k);
        } else if (q->what == 'd') {
            for (i = 0; i < len; ++i) fill(ctx, &c->num[t][0][i], 1);
        } else if (q->what == 'a' || q->what == 'b') {
            for (i = 0; i < len; ++i) {
                double w[BT_SHAPE_MAXK] = {0.0, 0.0, 0.0, 0.0};
                fill(ctx, w, k);
                for (j = 0; j < k; ++j) c->num[t][j][i] = w[j];
            }
        }
    }
    return p == x->nparams;
}

/* Calls f, the export of the prepared call c. */
static inline int32_t bt_lin_invoke(bt_lin_call *c, bt_any_fn f) {
    double *words[BT_SHAPE_MAXP];
    int32_t const *cells[BT_SHAPE_MAXP];
    int32_t *status[BT_SHAPE_MAXP];
    char *texts[BT_SHAPE_MAXP];
    int t, p = 0;
    memset(words, 0, sizeof words);
    memset(cells, 0, sizeof cells);
    memset(status, 0, sizeof status);
    memset(texts, 0, sizeof texts);
    for (t = 0; t < c->ntok; ++t) {
        int const span = bt_lin_span(&c->tok[t], c->x->k);
        int j;
        for (j = 0; j < span; ++j, ++p) {
            words[p] = c->num[t][j];
            cells[p] = c->ints[t];
            status[p] = c->ints[t];
        }
    }
    return bt_call_params(c->x, f, words, cells, status, texts);
}

#endif /* BINOTETRA_TESTS_SUPPORT_LIN_SAMPLES_H */
