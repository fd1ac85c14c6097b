/*
 * tetrafun: quad-double elementary functions.
 *
 * A quad-double is the unevaluated sum c0 + c1 + c2 + c3 of four binary64
 * numbers (about 212 significant bits), each component at most half an ulp
 * of the one before.  Numbers cross this interface as component arrays: four
 * binary64 arrays, element i being (x0[i], x1[i], x2[i], x3[i]).  Outputs are
 * c0 .. c3, inputs a0 .. a3.  Every parameter is an address; sizes are 32-bit
 * signed integers read through their address and never written.  Every
 * function returns 0; failures show only as IEEE infinities and NaNs or as
 * the fixed answers documented below.  Results are defined bit for bit.
 *
 * The scalar functions (qdexp, qdsin, qdcos, qdtan) read element 0 of the
 * inputs in full before they write element 0 of the outputs, so they may be
 * called in place.  The element-wise functions (qdsqrt, qdpow) read each
 * element before they write its result, so they may run in place too.
 */
#ifndef TETRAFUN_H
#define TETRAFUN_H

#include <stdint.h>

#include "binotetra_export.h"

BINOTETRA_BEGIN_DECLS

/*
 * Square root of every element i = 0 .. (*m)*(*n) - 1 (exact 64-bit count;
 * zero or negative processes nothing).  A zero element gives that zero,
 * (a0[i], +0, +0, +0); a negative, infinite or NaN leading component gives
 * NaN in all four components.  About 212 bits from 2^-860 to 1e255, fewer
 * outside (78 at 7.5e-301); NaN below 7.47e-301 (2^-997) and above 1.34e300
 * (2^997) (docs/tetrafun.md, Limits).
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdsqrt(double *c0, double *c1, double *c2, double *c3,
                                            double const *a0, double const *a1, double const *a2,
                                            double const *a3, int32_t const *m, int32_t const *n);

/*
 * Exponential of one number.  a0[0] >= 709 (and +inf) gives the overflow
 * answer (0, 1, 2, 3); a0[0] <= -709 (and -inf) gives (0, 0, 0, 0); NaN gives
 * NaN in all four components.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdexp(double *c0, double *c1, double *c2, double *c3,
                                           double const *a0, double const *a1, double const *a2,
                                           double const *a3);

/*
 * Integer power of every element: x^N with N the integer part of *e
 * (truncated toward zero), by square-and-multiply; a negative *e gives
 * 1 / x^N.  *e equal to zero gives (1, 0, 0, 0) for every element.  A NaN
 * or infinite *e, or |*e| >= 2^63, gives NaN in all four components of every
 * element.  Count and in-place rules as for qdsqrt.  Next to 1 (x = 1 - 2^-53
 * with a second word near half an ulp) and next to 2 a product of the
 * sequence keeps only 160 bits; for N = 2 and |x| below 2^-449 the square's
 * lower words are subnormal (about 1074 - 2 |log2 x| bits); a square above
 * 2^997 on the way gives NaN (docs/tetrafun.md).
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdpow(double *c0, double *c1, double *c2, double *c3,
                                           double const *a0, double const *a1, double const *a2,
                                           double const *a3, double const *e, int32_t const *m,
                                           int32_t const *n);

/*
 * Sine, cosine and tangent of one number.  NaN and infinities give NaN in
 * all four components.  The reduction carries an absolute error of about
 * |a| * 2^-212: every argument with all components finite and |a0| >= 2^212
 * (6.6e63), where that error would leave no right bit, gives the marker
 * (0, 0, 0, 1.0) from qdsin and qdcos and NaN from qdtan (the marker over
 * itself).  Below, the same answers come where the argument reduction
 * leaves its range (about 28 % of the arguments between 1.42e16 and
 * 5.66e16, about 1 % from 1.4e32), and from about 2^200 on some results are
 * exact zeros and ones, within the absolute error.
 */
BINOTETRA_API int32_t BINOTETRA_CALL qdsin(double *c0, double *c1, double *c2, double *c3,
                                           double const *a0, double const *a1, double const *a2,
                                           double const *a3);
BINOTETRA_API int32_t BINOTETRA_CALL qdcos(double *c0, double *c1, double *c2, double *c3,
                                           double const *a0, double const *a1, double const *a2,
                                           double const *a3);
BINOTETRA_API int32_t BINOTETRA_CALL qdtan(double *c0, double *c1, double *c2, double *c3,
                                           double const *a0, double const *a1, double const *a2,
                                           double const *a3);

BINOTETRA_END_DECLS

#endif /* TETRAFUN_H */
