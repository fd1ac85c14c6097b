// dddot, qddot, ddsumv, qdsumv: bitetralin's vector routines,
// core/blas/blas1.hpp instantiated for dd_value and qd_value.
#include "core/blas/blas1.hpp"

#include <cstdint>

#include "bitetralin.h"

using namespace binotetra;

// Both vectors are double-double here, in contrast to dddot_d, which takes plain double vectors.
// One n covers all four arrays, so each must hold at least n elements.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL dddot(int32_t const *n, double const *x_hi,
                                                      double const *x_lo, double const *y_hi,
                                                      double const *y_lo, double *result,
                                                      int32_t *info) {
    blas_reduction<dd_value>(n, result, info, [&](std::int64_t count) {
        // x and y are passed as two separate component lists; mixing a part of one into the other
        // would still compile, since all the pointers have one type.
        return blas_dot<dd_value>({{x_hi, x_lo}}, {{y_hi, y_lo}}, count);
    });
    return 0;
}

// Eight input arrays give one qd_value; result receives that whole value, not a single double.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qddot(int32_t const *n, double const *x0,
                                                      double const *x1, double const *x2,
                                                      double const *x3, double const *y0,
                                                      double const *y1, double const *y2,
                                                      double const *y3, double *result,
                                                      int32_t *info) {
    blas_reduction<qd_value>(n, result, info, [&](std::int64_t count) {
        return blas_dot<qd_value>({{x0, x1, x2, x3}}, {{y0, y1, y2, y3}}, count);
    });
    return 0;
}

// A plain signed sum of the elements, where ddasum adds absolute values, so terms of opposite sign
// can cancel.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsumv(int32_t const *n, double const *x_hi,
                                                       double const *x_lo, double *result,
                                                       int32_t *info) {
    blas_reduction<dd_value>(n, result, info, [&](std::int64_t count) {
        return blas_sum<dd_value>({{x_hi, x_lo}}, count);
    });
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsumv(int32_t const *n, double const *x0,
                                                       double const *x1, double const *x2,
                                                       double const *x3, double *result,
                                                       int32_t *info) {
    // Length handling and the reporting through info stay in blas_reduction, so the four routines
    // here treat n alike.
    blas_reduction<qd_value>(n, result, info, [&](std::int64_t count) {
        return blas_sum<qd_value>({{x0, x1, x2, x3}}, count);
    });
    return 0;
}
