/*
 * binolin: double-double vector and matrix routines.
 *
 * Vectors and matrices are component arrays: one binary64 array of high
 * words and one of low words.  A matrix of order n is stored column-major:
 * row i, column j (counted from 0) is at index i + j*n.  Sizes are 32-bit
 * signed integers read through their address and never written.  A reduction
 * writes its one result as two consecutive binary64 values at `result`, high
 * word first, once, after it has read its inputs.  Every function returns 0;
 * nothing is validated and failures show as IEEE infinities and NaNs.
 * Accumulation is strictly sequential in increasing index order, so every
 * result is defined bit for bit.
 */
#ifndef BINOLIN_H
#define BINOLIN_H

#include <stdint.h>

#include "binotetra_export.h"

BINOTETRA_BEGIN_DECLS

/*
 * Sum of the (*m)*(*n) elements (a_hi[i], a_lo[i]).  A count of 1 returns
 * element 0 exactly as stored; a count of zero or less returns (+0, +0) and
 * reads no element.  A sum above the largest binary64 gives NaN, not inf.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddsum(double *result, double const *a_hi, double const *a_lo,
                                           int32_t const *m, int32_t const *n);

/*
 * Inner product sum of x_i * y_i, i = 0 .. *n - 1; n <= 0 gives (+0, +0).
 * Unscaled: a product above the largest binary64, or an element from 2^997
 * on, gives NaN (docs/binolin.md, Limits).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddip(double *result, double const *x_hi, double const *x_lo,
                                          double const *y_hi, double const *y_lo, int32_t const *n);

/*
 * Euclidean norm sqrt(sum of x_i^2), i = 0 .. *n - 1, without scaling: an
 * element from 2^512 (1.34e154) on gives NaN, elements all below 2^-537 give
 * (+0, +0).  n <= 0 gives (+0, +0) and reads no element; an all-zero vector
 * gives (+0, +0).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddnorm_two(double *result, double const *x_hi,
                                                double const *x_lo, int32_t const *n);

/*
 * Solve A x = b by Gaussian elimination with partial pivoting (on the high
 * words) and back substitution.  A (n*n, column-major) and b (n) are
 * overwritten by the reduced system: U on and above the diagonal, the
 * pivot-time entries below it, and the reduced right-hand side.  A zero
 * pivot gives NaN in the dependent solution elements.  n <= 0 touches
 * nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgauss(double *x_hi, double *x_lo, double *a_hi, double *a_lo,
                                             double *b_hi, double *b_lo, int32_t const *n);

/*
 * LU factorisation without pivoting (Doolittle): L unit lower triangular,
 * U upper, A = L U.  A is reduced in place and equals U afterwards (below
 * the diagonal both hold the tiny residuals of the elimination).  n <= 0
 * touches nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddlu(double *l_hi, double *l_lo, double *u_hi, double *u_lo,
                                          double *a_hi, double *a_lo, int32_t const *n);

/*
 * Inverse of A by LU factorisation without pivoting and one forward and back
 * substitution per column.  A is overwritten by its factors (multipliers of
 * L below the diagonal, U on and above it); y is a work vector of n elements
 * that ends holding the forward substitution of the last column.  n <= 0
 * touches nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddinv(double *ainv_hi, double *ainv_lo, double *a_hi,
                                           double *a_lo, double *y_hi, double *y_lo,
                                           int32_t const *n);

BINOTETRA_END_DECLS

#endif /* BINOLIN_H */
