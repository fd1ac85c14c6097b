/*
 * tetralin: quad-double vector and matrix routines.
 *
 * Vectors and matrices are component arrays: four binary64 arrays c0 .. c3.
 * A matrix of order n is stored column-major: row i, column j (counted from
 * 0) is at index i + j*n.  Sizes are 32-bit signed integers read through
 * their address and never written.  A reduction writes its one result as
 * four consecutive binary64 values at `result`, leading component first,
 * once, after it has read its inputs.  Every function returns 0; nothing is
 * validated and failures show as IEEE infinities and NaNs.  Accumulation is
 * strictly sequential in increasing index order, so every result is defined
 * bit for bit.
 */
#ifndef TETRALIN_H
#define TETRALIN_H

#include <stdint.h>

#include "binotetra_export.h"

BINOTETRA_BEGIN_DECLS

/*
 * Sum of the (*m)*(*n) elements.  A count of 1 returns element 0 exactly as
 * stored; a count of zero or less returns four +0 and reads no element.  A
 * sum above the largest binary64 gives NaN, not inf.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdsum(double *result, double const *a_c0, double const *a_c1,
                                           double const *a_c2, double const *a_c3, int32_t const *m,
                                           int32_t const *n);

/*
 * Inner product sum of x_i * y_i, i = 0 .. *n - 1; n <= 0 gives four +0.
 * Unscaled: a product above the largest binary64, or an element from 2^997
 * on, gives NaN (docs/tetralin.md, Limits).
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdip(double *result, double const *x_c0, double const *x_c1,
                                          double const *x_c2, double const *x_c3,
                                          double const *y_c0, double const *y_c1,
                                          double const *y_c2, double const *y_c3, int32_t const *n);

/*
 * Euclidean norm sqrt(sum of x_i^2), i = 0 .. *n - 1, without scaling.
 * n <= 0 gives four +0 and reads no element; an all-zero vector gives zero.
 * NaN when the sum of squares is from 2^997 on, or not zero and below 2^-997
 * (the limits of the square root, docs/tetralin.md).
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdnorm_two(double *result, double const *x_c0,
                                                double const *x_c1, double const *x_c2,
                                                double const *x_c3, int32_t const *n);

/*
 * Solve A x = b by Gaussian elimination with partial pivoting (on the
 * leading components) and back substitution; A and b are overwritten by the
 * reduced system, as for ddgauss.  n <= 0 touches nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdgauss(double *x_c0, double *x_c1, double *x_c2, double *x_c3,
                                             double *a_c0, double *a_c1, double *a_c2, double *a_c3,
                                             double *b_c0, double *b_c1, double *b_c2, double *b_c3,
                                             int32_t const *n);

/*
 * LU factorisation without pivoting; A is reduced in place and equals U
 * afterwards, as for ddlu.  n <= 0 touches nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdlu(double *l_c0, double *l_c1, double *l_c2, double *l_c3,
                                          double *u_c0, double *u_c1, double *u_c2, double *u_c3,
                                          double *a_c0, double *a_c1, double *a_c2, double *a_c3,
                                          int32_t const *n);

/*
 * Inverse of A by LU factorisation without pivoting; A is overwritten by its
 * factors and y (n elements) is a work vector, as for ddinv.  n <= 0 touches
 * nothing.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdinv(double *ainv_c0, double *ainv_c1, double *ainv_c2,
                                           double *ainv_c3, double *a_c0, double *a_c1,
                                           double *a_c2, double *a_c3, double *y_c0, double *y_c1,
                                           double *y_c2, double *y_c3, int32_t const *n);

BINOTETRA_END_DECLS

#endif /* TETRALIN_H */
