/*
 * bitetralin: double-double and quad-double linear algebra, BLAS and
 * LAPACK routines in bitetra's IEEE-grade arithmetic, on all cores with the
 * same bits for every thread count.
 *
 * Conventions (those of BLAS and LAPACK, in the form of every binotetra
 * export):
 *   - numbers are component arrays: element i of a double-double vector x
 *     is (x_hi[i], x_lo[i]), of a quad-double one (x0[i], x1[i], x2[i],
 *     x3[i]); matrices are column-major with a leading dimension (row i,
 *     column j of A at i + j*lda, counted from 0), index arithmetic in 64
 *     bits; vectors have unit stride;
 *   - every size, option and leading dimension is an int32_t cell read
 *     through its address and never written; the factors alpha and beta
 *     are K consecutive words (dd: hi, lo; qd: c0 .. c3); a reduction
 *     writes its result as K consecutive words at `result`, once, after its
 *     last read, so it may lie over an input;
 *   - info, the last parameter, is written on every call: 0 for success;
 *     -i when the i-th parameter of the declaration (each component array
 *     counted as one parameter) is illegal, and then nothing else is
 *     written; > 0 a numerical failure, as each routine says; -1000 when
 *     the routine's working memory (allocated with malloc, the amount said
 *     beside it) could not be had, and then nothing else is written;
 *   - the arithmetic is bitetra's IEEE-grade one (ddadd, ddmul, ... and
 *     qdadd, qdmul, ... of bitetra.h): the whole binary64 range, IEEE
 *     special values, a NaN result 0x7FF8000000000000 in every word; a NaN
 *     in the data never hangs or crashes a routine, it gives NaN where it
 *     reaches;
 *   - each routine's operation sequence is fixed and written below, so its
 *     bits do not depend on the processor, the instruction set, the thread
 *     count or any block size.
 * Every function returns 0.
 */
#ifndef BITETRALIN_H
#define BITETRALIN_H

#include <stdint.h>

#include "binotetra_export.h"

BINOTETRA_BEGIN_DECLS

/*
 * The thread count of the routines: bitetralin_set_threads sets it to
 * *threads (>= 1), or to the default with 0: the CPUs the process may run on
 * (its affinity mask; on Windows the process affinity mask).  info: -1 for
 * *threads < 0.  bitetralin_get_threads writes the count in force to
 * *threads.  The count counts the calling thread, which works too; the
 * pool of worker threads starts on the first call that can use it and
 * takes a new size at the next call.  Results are the same bits for every
 * thread count.  Calls from several host threads at once are safe: one call
 * at a time uses the pool, the others run on their own thread.  A child
 * process made by fork starts without workers and starts its own pool on
 * its first call that can use one.  Unloading the library leaves it mapped
 * while workers exist (linked -z nodelete; pinned on Windows).  To avoid
 * oversubscription under process pools (Dask workers, multiprocessing),
 * set 1 in each worker process, or the share of the CPUs each may use.
 */
BINOTETRA_API int32_t BINOTETRA_CALL bitetralin_set_threads(int32_t const *threads, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL bitetralin_get_threads(int32_t *threads, int32_t *info);

/*
 * dddot, qddot: the inner product s = sum of x_i * y_i, i = 0 .. *n - 1,
 * as s = 0, then s = s + x_i * y_i in increasing i, each product and sum
 * one IEEE-grade operation (ddmul then ddadd; qdmul then qdadd), x_i the
 * first factor.  Error: |s - sum x_i y_i| <= (n 2^-104 + 2^-103) sum
 * |x_i y_i| (1 + O(n 2^-104)) for dd, (n + 1) 2^-208 sum |x_i y_i| (...)
 * for qd, barring underflow.  *n = 0 gives +0.  info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL dddot(int32_t const *n, double const *x_hi, double const *x_lo,
                                           double const *y_hi, double const *y_lo, double *result,
                                           int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qddot(int32_t const *n, double const *x0, double const *x1,
                                           double const *x2, double const *x3, double const *y0,
                                           double const *y1, double const *y2, double const *y3,
                                           double *result, int32_t *info);

/*
 * ddsumv, qdsumv: the sum s = sum of x_i, i = 0 .. *n - 1, as s = 0, then
 * s = s + x_i in increasing i (ddadd, qdadd): the IEEE-grade counterpart of
 * binolin's ddsum and tetralin's qdsum.  Error: |s - sum x_i| <=
 * (n - 1) 2^-104 sum |x_i| (1 + O(n 2^-104)) for dd, with 2^-208 for qd.
 * *n = 0 gives +0, and a sum of zeros -0 only when every term is -0.
 * info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddsumv(int32_t const *n, double const *x_hi,
                                            double const *x_lo, double *result, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdsumv(int32_t const *n, double const *x0, double const *x1,
                                            double const *x2, double const *x3, double *result,
                                            int32_t *info);

/*
 * ddgemm, qdgemm: C = alpha op(A) op(B) + beta C, C m by n, op(A) m by k,
 * op(B) k by n; op(X) = X for the code 0, X^T for 1 (*transa, *transb).
 * Every element c_ij is the sequence
 *   t = beta * c_ij               (t = +0 when beta is zero: C not read)
 *   t = t + (alpha * a_ip) * b_pj  for p = 0, 1, ..., k-1 in order
 *   c_ij = t
 * in the IEEE-grade arithmetic (each * one ddmul or qdmul, each + one
 * ddadd or qdadd; a_ip, b_pj the elements of op(A), op(B)), whatever the
 * blocking, the instruction set or the thread count.  So a product split
 * into consecutive blocks of k, with beta = 1 from the second call on,
 * gives the words of one call.  Error, elementwise, for normalised data
 * and no underflow or overflow: |c_ij - exact| <= (k + 2) 2^-103
 * (|alpha| sum_p |a_ip b_pj| + |beta c_ij|) (1 + O(k 2^-104)) for dd, with
 * 2^-207 for qd.  Beta is zero when every word is zero; NaN and infinities
 * propagate as the operations give them.  m = 0 or n = 0 returns at once;
 * k = 0 gives C = beta C.  Minimal leading dimensions: lda >= max(1, m)
 * for transa 0, max(1, k) for 1; ldb >= max(1, k) for transb 0,
 * max(1, n) for 1; ldc >= max(1, m).  C may overlap neither A nor B.
 * Working memory: T * 1.4 MB for T threads.  Threads: products of at least
 * 2^18 multiply-adds run on the pool, over blocks of 128 rows by 192
 * columns of C.
 * info: -1, -2 for a code other than 0, 1; -3, -4, -5 for m, n, k < 0;
 * then lda, ldb, ldc too small: dd -9, -12, -16; qd -11, -16, -22.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgemm(int32_t const *transa, int32_t const *transb,
                                            int32_t const *m, int32_t const *n, int32_t const *k,
                                            double const *alpha, double const *a_hi,
                                            double const *a_lo, int32_t const *lda,
                                            double const *b_hi, double const *b_lo,
                                            int32_t const *ldb, double const *beta, double *c_hi,
                                            double *c_lo, int32_t const *ldc, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgemm(int32_t const *transa, int32_t const *transb,
                                            int32_t const *m, int32_t const *n, int32_t const *k,
                                            double const *alpha, double const *a0, double const *a1,
                                            double const *a2, double const *a3, int32_t const *lda,
                                            double const *b0, double const *b1, double const *b2,
                                            double const *b3, int32_t const *ldb,
                                            double const *beta, double *c0, double *c1, double *c2,
                                            double *c3, int32_t const *ldc, int32_t *info);

BINOTETRA_END_DECLS

#endif /* BITETRALIN_H */
