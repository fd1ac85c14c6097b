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

/*
 * ddasum, qdasum: sum of |x_i|, i = 0 .. *n - 1, as s = 0, then s = s + |x_i|
 * in increasing i (|x_i| exact).  Error: (n - 1) 2^-104 sum |x_i| (1 +
 * O(n 2^-104)) for dd, 2^-208 for qd.  info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddasum(int32_t const *n, double const *x_hi,
                                            double const *x_lo, double *result, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdasum(int32_t const *n, double const *x0, double const *x1,
                                            double const *x2, double const *x3, double *result,
                                            int32_t *info);

/*
 * ddnrm2, qdnrm2: the Euclidean norm of x, i = 0 .. *n - 1, without
 * overflow or underflow of the squares, in LAPACK's scaled form: scale = 0,
 * ssq = 1; for each non-zero x_i in order, a = |x_i|: where scale < a,
 * ssq = 1 + ssq (scale/a)^2 and scale = a, otherwise ssq = ssq +
 * (a/scale)^2; the norm is scale sqrt(ssq) (IEEE-grade operations, r^2 =
 * r*r).  A NaN element gives NaN, otherwise an infinite one +inf; no
 * element or all zeros +0.  Error: (1.5 n + 2) 2^-103 of the norm (1 +
 * O(n 2^-104)) for dd, 2^-207 for qd, for elements of any magnitude.
 * info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddnrm2(int32_t const *n, double const *x_hi,
                                            double const *x_lo, double *result, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdnrm2(int32_t const *n, double const *x0, double const *x1,
                                            double const *x2, double const *x3, double *result,
                                            int32_t *info);

/*
 * ddaxpy, qdaxpy: y = alpha x + y, i = 0 .. *n - 1, each y_i = y_i +
 * alpha * x_i (one product, one sum), element by element: y may be x
 * itself.  Error: 2^-103 (|alpha x_i| + |y_i|) per element (1 + 2^-103)
 * for dd, 2^-207 for qd.  info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddaxpy(int32_t const *n, double const *alpha,
                                            double const *x_hi, double const *x_lo, double *y_hi,
                                            double *y_lo, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdaxpy(int32_t const *n, double const *alpha, double const *x0,
                                            double const *x1, double const *x2, double const *x3,
                                            double *y0, double *y1, double *y2, double *y3,
                                            int32_t *info);

/*
 * ddscal, qdscal: x = alpha x, each x_i = alpha * x_i (one product); error
 * 2^-103 (dd), 2^-207 (qd) relative.  info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddscal(int32_t const *n, double const *alpha, double *x_hi,
                                            double *x_lo, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdscal(int32_t const *n, double const *alpha, double *x0,
                                            double *x1, double *x2, double *x3, int32_t *info);

/*
 * ddgemv, qdgemv: y = alpha op(A) x + beta y, A m by n, op(A) = A for
 * *trans 0 (y of m elements, x of n), A^T for 1 (y of n, x of m).  Every
 * element has the sequence of ddgemm/qdgemm with op(B) = x:
 *   t = beta * y_i (t = +0 when beta is zero: y not read);
 *   t = t + (alpha * op(A)_ip) * x_p for p in order; y_i = t.
 * Error: (n + 2) 2^-103 (|alpha| sum_p |a_ip x_p| + |beta y_i|) (1 + O(n
 * 2^-104)) for dd, 2^-207 for qd.  y may overlap neither A nor x.
 * lda >= max(1, m).  Threads and working memory as ddgemm.  info: -1 for a
 * code other than 0, 1; -2, -3 for m, n < 0; lda too small: dd -7, qd -9.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgemv(int32_t const *trans, int32_t const *m,
                                            int32_t const *n, double const *alpha,
                                            double const *a_hi, double const *a_lo,
                                            int32_t const *lda, double const *x_hi,
                                            double const *x_lo, double const *beta, double *y_hi,
                                            double *y_lo, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgemv(int32_t const *trans, int32_t const *m,
                                            int32_t const *n, double const *alpha, double const *a0,
                                            double const *a1, double const *a2, double const *a3,
                                            int32_t const *lda, double const *x0, double const *x1,
                                            double const *x2, double const *x3, double const *beta,
                                            double *y0, double *y1, double *y2, double *y3,
                                            int32_t *info);

/*
 * ddsyrk, qdsyrk: C = alpha op(A) op(A)^T + beta C on the triangle *uplo of
 * C (0: the lower, i >= j; 1: the upper), C n by n; op(A) = A (n by k) for
 * *trans 0, A^T (A k by n) for 1.  Every element of the triangle has the
 * sequence of ddgemm/qdgemm with op(B) = op(A)^T; the other triangle is
 * neither read nor written.  Error as ddgemm.  lda >= max(1, n) for trans
 * 0, max(1, k) for 1; ldc >= max(1, n).  C may not overlap A.  info: -1,
 * -2 for a code other than 0, 1; -3, -4 for n, k < 0; then lda, ldc too
 * small: dd -8, -12; qd -10, -16.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddsyrk(int32_t const *uplo, int32_t const *trans,
                                            int32_t const *n, int32_t const *k, double const *alpha,
                                            double const *a_hi, double const *a_lo,
                                            int32_t const *lda, double const *beta, double *c_hi,
                                            double *c_lo, int32_t const *ldc, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdsyrk(int32_t const *uplo, int32_t const *trans,
                                            int32_t const *n, int32_t const *k, double const *alpha,
                                            double const *a0, double const *a1, double const *a2,
                                            double const *a3, int32_t const *lda,
                                            double const *beta, double *c0, double *c1, double *c2,
                                            double *c3, int32_t const *ldc, int32_t *info);

/*
 * ddtrsm, qdtrsm: the triangular solve op(A) X = alpha B (*side 0) or
 * X op(A) = alpha B (*side 1), B m by n overwritten by X; A triangular of
 * order m (side 0) or n (side 1), *uplo 0 lower, 1 upper; *trans 0
 * op(A) = A, 1 A^T; *diag 0 its diagonal, 1 a unit diagonal, not read.
 * The sequence, side 0, for each column of B: the rows i in the order of
 * the substitution (ascending where op(A) is lower, descending where
 * upper), t = alpha * b_i, then t = t - op(A)_ip * x_p over the rows p
 * already solved in ascending p, x_i = t / op(A)_ii (t for a unit
 * diagonal); side 1, for each row of B, the columns j likewise (ascending
 * where op(A) is upper), t = t - x_p * op(A)_pj.  A zero diagonal gives
 * the IEEE quotients.  Error: X solves (op(A) + E) X = alpha B with |E| <=
 * (n + 2) 2^-103 |op(A)| (1 + O(n 2^-104)) for dd, 2^-207 for qd.  B may
 * not overlap A.  Threads: the columns (side 0) or rows (side 1) of B in
 * groups of 16 as tasks.  info: -1 .. -4 for a code other than 0, 1; -5,
 * -6 for m, n < 0; then lda, ldb too small: dd -10, -13; qd -12, -17.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddtrsm(int32_t const *side, int32_t const *uplo,
                                            int32_t const *trans, int32_t const *diag,
                                            int32_t const *m, int32_t const *n, double const *alpha,
                                            double const *a_hi, double const *a_lo,
                                            int32_t const *lda, double *b_hi, double *b_lo,
                                            int32_t const *ldb, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdtrsm(int32_t const *side, int32_t const *uplo,
                                            int32_t const *trans, int32_t const *diag,
                                            int32_t const *m, int32_t const *n, double const *alpha,
                                            double const *a0, double const *a1, double const *a2,
                                            double const *a3, int32_t const *lda, double *b0,
                                            double *b1, double *b2, double *b3, int32_t const *ldb,
                                            int32_t *info);

/*
 * dddot_d: the inner product of binary64 vectors x, y accumulated in
 * double-double: s = 0, then s = s + x_i * y_i in increasing i, each
 * product the exact double-double of ddmul on (x_i, 0), (y_i, 0), each sum
 * one ddadd.  Error: (n - 1) 2^-104 sum |x_i y_i| (1 + O(n 2^-104)) barring
 * underflow.  info: -1 for *n < 0.
 */
BINOTETRA_API int32_t BINOTETRA_CALL dddot_d(int32_t const *n, double const *x, double const *y,
                                             double *result, int32_t *info);

/*
 * ddgemv_d: y = alpha op(A) x + beta y for a binary64 matrix A (m by n;
 * op(A) = A for *trans 0, A^T for 1) and vector x, double-double alpha,
 * beta and y: for each element, s = 0, then s = s + op(A)_ip * x_p for p in
 * order (exact products, as dddot_d), t = alpha * s, and y_i = beta * y_i +
 * t (y_i = t when beta is zero: y not read).  Error: (n + 2) 2^-103
 * (|alpha| sum_p |a_ip x_p| + |beta y_i|) (1 + O(n 2^-104)).  y may overlap
 * neither A nor x.  lda >= max(1, m).  info: -1 for a code other than 0, 1;
 * -2, -3 for m, n < 0; -6 for lda too small.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgemv_d(int32_t const *trans, int32_t const *m,
                                              int32_t const *n, double const *alpha,
                                              double const *a, int32_t const *lda, double const *x,
                                              double const *beta, double *y_hi, double *y_lo,
                                              int32_t *info);

/*
 * The factorisations, solves, norms and condition estimates (LAPACK's
 * names with the prefix dd or qd).  Matrices are column-major with their
 * leading dimension; pivots are 1-based int32_t arrays as in LAPACK; every
 * routine checks its cells in the order of its parameters and, at the
 * first illegal one, writes only info = -i.  Working memory is allocated
 * by the call where a routine says so, and freed before it returns.
 */

/* The info of a routine that could not allocate its working memory
 * (nothing else written). */
#define BITETRALIN_NO_MEMORY (-1000)

/*
 * ddgetrf, qdgetrf: the LU factorisation with partial pivoting P A = L U of
 * the *m x *n matrix A (leading dimension *lda), in place: L (unit
 * diagonal, not stored) below the diagonal, U on and above it; ipiv[k]
 * (k < min(m, n)) the 1-based row exchanged with row k + 1 at step k.
 * Sequence, which fixes every bit: at step k = 0, 1, .. the pivot is the
 * first row i >= k whose a_ik has the largest magnitude, compared exactly
 * on the normalised words (a NaN counts above every number, so NaN pivots
 * spread NaN instead of hanging); rows k and p are exchanged in every
 * column; a_ik = a_ik / a_kk below the pivot (skipped for a zero pivot);
 * a_ij = a_ij - a_ik * a_kj for i, j > k.  Each element thus receives its
 * updates k = 0, 1, .. in order, one IEEE-grade product (a_ik first) and
 * one difference each; the blocked form (panels of 32 columns) applies
 * exactly these operations, so no block size or thread count changes a
 * bit.  Error: P A + E = L U with |E| <= gamma_r |L| |U|, r = min(m, n),
 * gamma_r = r eps / (1 - r eps), eps = 2^-104 (dd), 2^-208 (qd).
 * info: 0; k + 1 for the first zero pivot u_kk (the factorisation is
 * completed, U is singular); -1 *m < 0, -2 *n < 0, -(3 + K) *lda <
 * max(1, *m) (K the components of a number, 2 or 4).  A and ipiv are
 * distinct arrays.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgetrf(int32_t const *m, int32_t const *n, double *a_hi,
                                             double *a_lo, int32_t const *lda, int32_t *ipiv,
                                             int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgetrf(int32_t const *m, int32_t const *n, double *a0,
                                             double *a1, double *a2, double *a3, int32_t const *lda,
                                             int32_t *ipiv, int32_t *info);

/*
 * ddgetrs, qdgetrs: solve A X = B (*trans = 0) or A^T X = B (*trans = 1)
 * for the *n x *nrhs block B (leading dimension *ldb), overwritten by X,
 * with the factors and pivots of getrf (A read only).  Each column
 * separately: trans = 0: the exchanges ipiv[0], ipiv[1], .. in order;
 * L y = b by b_i = b_i - l_ik b_k for k = 0 .. n-1, i > k; U x = y by
 * b_k = b_k / u_kk, then b_i = b_i - u_ik b_k for i < k, k = n-1 .. 0.
 * trans = 1: U^T y = b by t = b_i - u_ki b_k for k = 0 .. i-1 in order,
 * b_i = t / u_ii, i = 0 .. n-1; L^T x = y by b_i = b_i - l_ki b_k for
 * k = i+1 .. n-1 in order, i = n-1 .. 0; then the exchanges ipiv[n-1],
 * .. ipiv[0].  The matrix element is the first factor of each product.
 * Error: each column solves (A + dA) x = b with |dA| <= gamma_3n |P^T| |L|
 * |U|.  A zero u_kk gives infinities or NaN where it reaches.  info: 0;
 * -1 *trans not 0 or 1, -2 *n < 0, -3 *nrhs < 0, -(4 + K) *lda < max(1,
 * *n), -(5 + K) a pivot outside 1 .. *n, -(6 + 2K) *ldb < max(1, *n).
 * A and B do not overlap.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgetrs(int32_t const *trans, int32_t const *n,
                                             int32_t const *nrhs, double const *a_hi,
                                             double const *a_lo, int32_t const *lda,
                                             int32_t const *ipiv, double *b_hi, double *b_lo,
                                             int32_t const *ldb, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgetrs(int32_t const *trans, int32_t const *n,
                                             int32_t const *nrhs, double const *a0,
                                             double const *a1, double const *a2, double const *a3,
                                             int32_t const *lda, int32_t const *ipiv, double *b0,
                                             double *b1, double *b2, double *b3, int32_t const *ldb,
                                             int32_t *info);

/*
 * ddgesv, qdgesv: solve A X = B: getrf on A (A and ipiv overwritten by the
 * factors), then getrs with trans = 0 on B when no pivot is zero; for a
 * zero pivot B is left as it was.  info: that of getrf; -1 *n < 0, -2
 * *nrhs < 0, -(3 + K) *lda < max(1, *n), -(5 + 2K) *ldb < max(1, *n).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgesv(int32_t const *n, int32_t const *nrhs, double *a_hi,
                                            double *a_lo, int32_t const *lda, int32_t *ipiv,
                                            double *b_hi, double *b_lo, int32_t const *ldb,
                                            int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgesv(int32_t const *n, int32_t const *nrhs, double *a0,
                                            double *a1, double *a2, double *a3, int32_t const *lda,
                                            int32_t *ipiv, double *b0, double *b1, double *b2,
                                            double *b3, int32_t const *ldb, int32_t *info);

/*
 * ddgetri, qdgetri: the inverse of A from the factors and pivots of getrf,
 * over A: the columns of the identity solved by getrs (trans = 0), so its
 * bits are getrs's, into working memory of *n x *n numbers (8 K n^2
 * bytes, allocated and freed by the call), then copied over A.  info: 0;
 * i when u_ii (the first such) is zero, A left as it was; -1 *n < 0,
 * -(2 + K) *lda < max(1, *n), -(3 + K) a pivot outside 1 .. *n;
 * BITETRALIN_NO_MEMORY when the working memory cannot be had (nothing
 * written).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgetri(int32_t const *n, double *a_hi, double *a_lo,
                                             int32_t const *lda, int32_t const *ipiv,
                                             int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgetri(int32_t const *n, double *a0, double *a1, double *a2,
                                             double *a3, int32_t const *lda, int32_t const *ipiv,
                                             int32_t *info);

/*
 * ddpotrf, qdpotrf: the Cholesky factorisation of the symmetric positive
 * definite *n x *n matrix A, in place in the triangle *uplo names (0: A =
 * L L^T, the lower triangle; 1: A = U^T U, the upper one; the other
 * triangle is neither read nor written).  Sequence, for j = 0 .. n-1:
 * lower: d = a_jj - l_jk l_jk for k = 0 .. j-1 in order; l_jj = sqrt(d);
 * l_ij = (a_ij - l_ik l_jk for k = 0 .. j-1 in order) / l_jj for i > j;
 * upper: u_ij = (a_ij - u_ki u_kj for k = 0 .. i-1) / u_ii for i < j, then
 * d = a_jj - u_kj u_kj for k < j, u_jj = sqrt(d).  Error: L L^T = A + E,
 * |E| <= gamma_(n+1) |L| |L^T|.  info: 0; j + 1 when d is not positive
 * (zero, negative or NaN: A is not positive definite, the leading minor of
 * order j + 1 is not), with a_jj = d and the columns after j untouched;
 * -1 *uplo not 0 or 1, -2 *n < 0, -(3 + K) *lda < max(1, *n).  Working
 * memory (lower): 4 *n numbers, the block of columns being factored, put
 * back on a failure; where it cannot be had the columns go one by one, with
 * the same bits.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddpotrf(int32_t const *uplo, int32_t const *n, double *a_hi,
                                             double *a_lo, int32_t const *lda, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdpotrf(int32_t const *uplo, int32_t const *n, double *a0,
                                             double *a1, double *a2, double *a3, int32_t const *lda,
                                             int32_t *info);

/*
 * ddpotrs, qdpotrs: solve A X = B with the factor of potrf (A read only,
 * the triangle *uplo), B (*n x *nrhs, leading dimension *ldb) overwritten
 * by X, each column separately: lower: b_k = b_k / l_kk, then b_i = b_i -
 * l_ik b_k for i > k, k = 0 .. n-1; b_i = (b_i - l_ki b_k for k = i+1 ..
 * n-1 in order) / l_ii, i = n-1 .. 0; upper: b_i = (b_i - u_ki b_k for
 * k = 0 .. i-1 in order) / u_ii, i = 0 .. n-1; b_k = b_k / u_kk, then
 * b_i = b_i - u_ik b_k for i < k, k = n-1 .. 0.  Error: each column solves
 * (A + dA) x = b with |dA| <= gamma_(3n+1) |L| |L^T|.  info: 0; -1 *uplo
 * not 0 or 1, -2 *n < 0, -3 *nrhs < 0, -(4 + K) *lda < max(1, *n),
 * -(5 + 2K) *ldb < max(1, *n).  A and B do not overlap.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddpotrs(int32_t const *uplo, int32_t const *n,
                                             int32_t const *nrhs, double const *a_hi,
                                             double const *a_lo, int32_t const *lda, double *b_hi,
                                             double *b_lo, int32_t const *ldb, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdpotrs(int32_t const *uplo, int32_t const *n,
                                             int32_t const *nrhs, double const *a0,
                                             double const *a1, double const *a2, double const *a3,
                                             int32_t const *lda, double *b0, double *b1, double *b2,
                                             double *b3, int32_t const *ldb, int32_t *info);

/*
 * ddposv, qdposv: solve A X = B for a symmetric positive definite A: potrf
 * (A overwritten by its factor), then potrs when it succeeded; otherwise B
 * is left as it was.  info: that of potrf, and the argument codes of
 * potrs.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddposv(int32_t const *uplo, int32_t const *n,
                                            int32_t const *nrhs, double *a_hi, double *a_lo,
                                            int32_t const *lda, double *b_hi, double *b_lo,
                                            int32_t const *ldb, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdposv(int32_t const *uplo, int32_t const *n,
                                            int32_t const *nrhs, double *a0, double *a1, double *a2,
                                            double *a3, int32_t const *lda, double *b0, double *b1,
                                            double *b2, double *b3, int32_t const *ldb,
                                            int32_t *info);

/*
 * ddlange, qdlange: a norm of the *m x *n matrix A (read only) by the code
 * *norm, written as K consecutive words at result: 0 max |a_ij| (exact);
 * 1 the one-norm, max over j of |a_0j| + |a_1j| + .. (summed in increasing
 * i); 2 the infinity-norm, max over i of |a_i0| + |a_i1| + .. (summed in
 * increasing j, in working memory of *m numbers); 3 the Frobenius norm
 * without overflow or underflow of the squares: the elements scaled by
 * 2^-e, e = floor(log2 max |a_ij|) (clamped to -1021 .. 1023), their
 * squares summed in column-major order, the root scaled back.  A NaN
 * element gives NaN, an empty matrix +0.  Error: the sums within (m - 1)
 * eps (n - 1 for code 2), the Frobenius norm within (mn + 2) eps, relative.
 * info: 0; -1 *norm not 0 .. 3, -2 *m < 0, -3 *n < 0, -(4 + K) *lda <
 * max(1, *m); BITETRALIN_NO_MEMORY for code 2 when the working memory
 * cannot be had.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddlange(int32_t const *norm, int32_t const *m,
                                             int32_t const *n, double const *a_hi,
                                             double const *a_lo, int32_t const *lda, double *result,
                                             int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdlange(int32_t const *norm, int32_t const *m,
                                             int32_t const *n, double const *a0, double const *a1,
                                             double const *a2, double const *a3, int32_t const *lda,
                                             double *result, int32_t *info);

/*
 * ddgecon, qdgecon (from the factors of getrf; *norm 1 the one-norm, 2 the
 * infinity-norm) and ddpocon, qdpocon (from the factor of potrf; *uplo as
 * there): an estimate of the reciprocal condition number rcond = 1 /
 * (||A|| ||A^-1||), written as K words at rcond, anorm (K words) the norm
 * of the original A (lange).  ||A^-1|| is estimated by Hager's method as
 * Higham refined it, with at most five solve pairs through the factors and
 * a fixed alternative vector (the sequence is written in
 * core/lapack/norms.hpp), in working memory of 2 *n numbers; it is a lower
 * bound, almost always within a factor 3, so rcond is an upper bound of
 * the reciprocal condition number up to the roundings of the solves; a
 * solution computed with these factors has about -log10(rcond) fewer
 * correct digits than the arithmetic carries.  rcond = 1 for *n = 0; 0
 * when anorm is zero or infinite or a diagonal element of the factor is
 * zero; NaN for a NaN anorm or NaN in the factors.  info: 0; -1 the option
 * illegal, -2 *n < 0, -(3 + K) *lda < max(1, *n), -(4 + K) anorm < 0;
 * BITETRALIN_NO_MEMORY.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgecon(int32_t const *norm, int32_t const *n,
                                             double const *a_hi, double const *a_lo,
                                             int32_t const *lda, double const *anorm, double *rcond,
                                             int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdgecon(int32_t const *norm, int32_t const *n,
                                             double const *a0, double const *a1, double const *a2,
                                             double const *a3, int32_t const *lda,
                                             double const *anorm, double *rcond, int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL ddpocon(int32_t const *uplo, int32_t const *n,
                                             double const *a_hi, double const *a_lo,
                                             int32_t const *lda, double const *anorm, double *rcond,
                                             int32_t *info);
BINOTETRA_API int32_t BINOTETRA_CALL qdpocon(int32_t const *uplo, int32_t const *n,
                                             double const *a0, double const *a1, double const *a2,
                                             double const *a3, int32_t const *lda,
                                             double const *anorm, double *rcond, int32_t *info);

/*
 * ddgesv_refine: the binary64 system A X = B (A *n x *n, B *n x *nrhs,
 * both read only) solved to double-double accuracy, X = (x_hi, x_lo)
 * (leading dimension *ldx).  A binary64 LU factorisation of a copy of A
 * (getrf's sequence in binary64: no fused multiply-add, blocked, the same
 * bits on every processor), then for each column: x = the binary64
 * solution; at most 30 times: the residual r = b - A x in double-double
 * (r_i = b_i, then r_i = r_i - a_ij x_j for j = 0 .. n-1 in order, ddsub
 * and ddmul), the correction d from the binary64 factors and hi(r), x =
 * x + d (ddadd); the column is done when no word of x changes or max |d_i|
 * <= 2^-104 max |x_i|; it fails when the correction is not finite or does
 * not halve from one step to the next.  Then *iter = the most steps a
 * column took.  Where any column fails, or the binary64 factorisation
 * meets a zero or non-finite pivot (kappa(A) beyond about 10^14), the
 * whole system is solved by ddgetrf and ddgetrs on A and B as
 * double-doubles (the bits of ddgesv) and info = *n + 1.  Forward error:
 * about kappa(A) 2^-104, as ddgesv's.  Working memory: (n + 2 nrhs + 3) n
 * binary64 words and n pivots (with 2 n^2 more words for the fallback).
 * info: 0; *n + 1 (the fallback ran, X is its solution); i in 1 .. *n
 * where the fallback's factorisation met a zero pivot (X not written); -1
 * *n < 0, -2 *nrhs < 0, -4 *lda < max(1, *n), -6 *ldb < max(1, *n), -9
 * *ldx < max(1, *n); BITETRALIN_NO_MEMORY.  X overlaps neither A nor B.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddgesv_refine(int32_t const *n, int32_t const *nrhs,
                                                   double const *a, int32_t const *lda,
                                                   double const *b, int32_t const *ldb,
                                                   double *x_hi, double *x_lo, int32_t const *ldx,
                                                   int32_t *iter, int32_t *info);

BINOTETRA_END_DECLS

#endif /* BITETRALIN_H */
