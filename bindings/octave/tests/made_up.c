/*
 * A stand-in for the made-up export of made_up.def, linked into the gateway
 * of the tests, so that a call by kinds is checked end to end: it writes
 * into every array and cell it may write what the test can foresee from
 * what it read.
 */
#include "bindings/octave/tests/made_up.h"

#include <string.h>

int32_t ddzzmade(int32_t const *trans, int32_t const *n, double const *alpha, double const *a_hi,
                 double const *a_lo, int32_t const *lda, double *c_hi, double *c_lo,
                 int32_t const *jpvt, int32_t *ipiv, double *w_hi, double *w_lo, char *note,
                 char const *label, int32_t *status, int32_t *info) {
    int32_t i;
    for (i = 0; i < *lda * *n; i++) {
        c_hi[i] = 2 * c_hi[i] + a_hi[i];
        c_lo[i] = a_lo[i];
    }
    for (i = 0; i < *n; i++) ipiv[i] = jpvt[i] + *trans;
    w_hi[0] = alpha[0];
    w_lo[0] = alpha[1];
    strcpy(note, label[0] == 'T' ? "transposed" : "plain");
    *status = 7;
    *info = -*n;
    return 0;
}
