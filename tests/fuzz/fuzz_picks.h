/*
 * fuzz_picks.h: which export the fuzz target of a library calls for the
 * first byte of an input (the pick), for the targets (C++) and for the wide
 * listing (C), which replays the corpus by the same decoding.
 *
 * A target picks among its own exports first, those it decodes and checks
 * in a way of their own (in the order listed here), then every other export
 * of its library of a regular shape (elementwise, binary, dual, power,
 * scalar, convert, compare, scale, split), in the order of the export table, which it decodes and
 * checks as fuzz_shapes.hpp does; the pick is pick % (number of picks), bitetra's (pick % 128) %
 * (number of picks).  A byte of 128 or more asks for moderate numbers only.
 *
 * Include the public headers (and, for the export addresses, define
 * BT_SHAPE_LINKED) before this header.
 */
#ifndef BINOTETRA_TESTS_FUZZ_FUZZ_PICKS_H
#define BINOTETRA_TESTS_FUZZ_FUZZ_PICKS_H

#include <stddef.h>
#include <string.h>

#include "tests/support/shape_calls.h"

/* Room for every export and the own exports of a target. */
#define BT_FUZZ_MAXPICKS (BT_SHAPE_COUNT + 8)

/* Each library's own exports, in pick order, and whether the pick is taken
 * modulo 128 first. */
static struct {
    char const *library;
    int modulo_128;
    char const *own[8];
} const bt_fuzz_targets[] = {
    {"binofun", 0, {"ddsqrt", "ddexp", "ddsin", "ddcos", "ddtan", NULL}},
    {"tetrafun", 0, {"qdsqrt", "qdpow", "qdexp", "qdsin", "qdcos", "qdtan", NULL}},
    {"binolin", 0, {"ddsum", "ddip", "ddnorm_two", "ddgauss", "ddlu", "ddinv", NULL}},
    {"tetralin", 0, {"qdsum", "qdip", "qdnorm_two", "qdgauss", "qdlu", "qdinv", NULL}},
    {"bitetra", 1, {NULL}},
};

/* Whether the targets decode and check x by its shape alone. */
static inline int bt_fuzz_by_shape(bt_export const *x) {
    return bt_export_regular(x) &&
           (bt_is_shape(x, "elementwise") || bt_is_shape(x, "binary") || bt_is_shape(x, "dual") ||
            bt_is_shape(x, "power") || bt_is_shape(x, "scalar") || bt_is_shape(x, "convert") ||
            bt_is_shape(x, "compare") || bt_is_shape(x, "scale") || bt_is_shape(x, "split"));
}

static inline int bt_fuzz_target(char const *library) {
    int t;
    for (t = 0; t < BT_SHAPE_TO(int, sizeof bt_fuzz_targets / sizeof bt_fuzz_targets[0]); ++t)
        if (strcmp(bt_fuzz_targets[t].library, library) == 0) return t;
    return -1;
}

/* Whether name is one of the own exports of target t. */
static inline int bt_fuzz_own(int t, char const *name) {
    int i;
    for (i = 0; bt_fuzz_targets[t].own[i] != NULL; ++i)
        if (strcmp(bt_fuzz_targets[t].own[i], name) == 0) return 1;
    return 0;
}

/* The picks of the target of `library` into out (BT_FUZZ_MAXPICKS
 * entries), their number; an own export missing from the table is a null
 * entry (the target's coverage check names it). */
static inline int bt_fuzz_picks(char const *library, bt_export const **out) {
    int const t = bt_fuzz_target(library);
    int n = 0, i;
    if (t < 0) return 0;
    for (i = 0; bt_fuzz_targets[t].own[i] != NULL; ++i)
        out[n++] = bt_export_named(bt_fuzz_targets[t].own[i]);
    for (i = 0; i < BT_SHAPE_COUNT; ++i) {
        bt_export const *x = &bt_exports[i];
        if (strcmp(x->library, library) == 0 && !bt_fuzz_own(t, x->name) && bt_fuzz_by_shape(x))
            out[n++] = x;
    }
    return n;
}

/* The export the target of `library` calls for the pick byte, or null. */
static inline bt_export const *bt_fuzz_pick(char const *library, unsigned pick) {
    bt_export const *picks[BT_FUZZ_MAXPICKS];
    int const n = bt_fuzz_picks(library, picks);
    int const t = bt_fuzz_target(library);
    if (n == 0) return NULL;
    return picks[(bt_fuzz_targets[t].modulo_128 ? pick % 128u : pick) % BT_SHAPE_TO(unsigned, n)];
}

#endif /* BINOTETRA_TESTS_FUZZ_FUZZ_PICKS_H */
