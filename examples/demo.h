/* Shared printing helpers of the demonstration program. */
#ifndef BINOTETRA_DEMO_H
#define BINOTETRA_DEMO_H

#include <stdio.h>

/* Print a title line for one demonstration. */
static inline void demo_title(const char *title) {
    printf("\n%s\n", title);
}

/* Print a binary64 result and the double-double hi + lo beside it. */
static inline void demo_dd(const char *what, double binary64, double hi, double lo) {
    printf("  %-28s binary64      %.17g\n", what, binary64);
    printf("  %-28s double-double %.17g %+.17g\n", "", hi, lo);
}

/* Print a binary64 result and the quad-double c0 + c1 + c2 + c3 beside it. */
static inline void demo_qd(const char *what, double binary64, const double c[4]) {
    printf("  %-28s binary64      %.17g\n", what, binary64);
    printf("  %-28s quad-double   %.17g %+.17g\n", "", c[0], c[1]);
    printf("  %-28s               %+.17g %+.17g\n", "", c[2], c[3]);
}

/* Print a failure answer as what it is: a fixed answer of the function that
 * is not one of its values, and why it was given (no binary64 value beside
 * it). */
static inline void demo_failure(const char *what, const char *answer, const char *reason) {
    printf("  %-28s failure answer %s: %s\n", what, answer, reason);
}

void demo_binofun(void);
void demo_binolin(void);
void demo_tetrafun(void);
void demo_tetralin(void);

#endif
