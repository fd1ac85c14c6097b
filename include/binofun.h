/*
 * binofun: double-double elementary functions.
 *
 * A double-double is the unevaluated sum hi + lo of two binary64 numbers
 * (about 106 significant bits).  Numbers cross this interface as component
 * arrays: one binary64 array for the high words and one for the low words,
 * element i being (x_hi[i], x_lo[i]).  Every parameter is an address; sizes
 * are 32-bit signed integers read through their address and never written.
 * Every function returns 0; failures show only as IEEE infinities and NaNs
 * or as the fixed answers documented below.  Results are defined bit for
 * bit, identical on every IEEE-754 platform.
 *
 * The scalar functions (ddexp, ddsin, ddcos, ddtan) read element 0 of the
 * inputs in full before they write element 0 of the outputs, so they may be
 * called in place (r_hi == a_hi, r_lo == a_lo).
 */
#ifndef BINOFUN_H
#define BINOFUN_H

#include <stdint.h>

#include "binotetra_export.h"

BINOTETRA_BEGIN_DECLS

/*
 * Square root of every element: (r_hi[i], r_lo[i]) = sqrt((a_hi[i], a_lo[i]))
 * for i = 0 .. (*m)*(*n) - 1.  The count is the exact product of the two
 * sizes; zero or a negative product processes nothing.  Each element is read
 * before its result is written, so the call may run in place.  A zero element
 * gives that zero, (a_hi[i], +0); a negative or NaN element gives NaN; +inf
 * gives NaN (the splitting of the root overflows).  About 106 bits from the
 * largest binary64 (where a finite positive a_hi whose steps give a
 * non-finite word takes the steps on a/4, doubled) down to 1e-291; below,
 * about 1075 + log2(a) bits (82 at 1.7e-300), and 53 bits from 2^-1022 down
 * through the subnormals (docs/binofun.md, Limits).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddsqrt(double *r_hi, double *r_lo, double const *a_hi,
                                            double const *a_lo, int32_t const *m, int32_t const *n);

/*
 * Exponential of one number: (r_hi[0], r_lo[0]) = exp((a_hi[0], a_lo[0])).
 * a_hi[0] >= 709 (and +inf) gives the overflow answer (0.0, 1.0);
 * a_hi[0] <= -709 (and -inf) gives (0.0, 0.0); NaN gives (NaN, NaN).
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddexp(double *r_hi, double *r_lo, double const *a_hi,
                                           double const *a_lo);

/*
 * Sine, cosine and tangent of one number.  NaN and infinities (in either
 * word) give (NaN, NaN).  Every argument with both words finite and
 * |a_hi| >= 2^106 (8.1e31) lies beyond the reduction's range, whose
 * absolute error |a| 2^-106 would leave no right bit: it gives the marker
 * (0.0, 10.0).  When the argument reduction fails below that, the answer is
 * the marker (0.0, 10.0) (quadrant out of range) or (0.0, 20.0) (table step
 * out of range): for about 0.4 % of |a| between 1e30 and 2^106, and for
 * about 44 % of the arguments between 2.83e16 and 5.66e16 (a / 2pi between
 * 2^52 and 2^53, where rounding the quotient to an integer can go one too
 * far).  From 2^92 on some results are plain zeros (0.4 % at 2^100), within
 * the absolute error.
 */
BINOTETRA_API int32_t BINOTETRA_CALL ddsin(double *r_hi, double *r_lo, double const *a_hi,
                                           double const *a_lo);
BINOTETRA_API int32_t BINOTETRA_CALL ddcos(double *r_hi, double *r_lo, double const *a_hi,
                                           double const *a_lo);
BINOTETRA_API int32_t BINOTETRA_CALL ddtan(double *r_hi, double *r_lo, double const *a_hi,
                                           double const *a_lo);

BINOTETRA_END_DECLS

#endif /* BINOFUN_H */
