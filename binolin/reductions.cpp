// ddsum, ddip, ddnorm_two: double-double reductions of vectors,
// core/linalg/exports.hpp instantiated for dd_value with binolin's lane
// table.  The norm squares by dd_mul(x_i, x_i).
#include <cstdint>

#include "binolin.h"
#include "core/dd/dd.hpp"
#include "core/exports/library.hpp"
#include "core/linalg/exports.hpp"

using namespace binotetra;

// Takes both dimensions m and n and, unlike the two reductions below, hands lin_sum no lane table.
// The status is 0 whatever the data, so a caller learns nothing about the values from it.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsum(double *result, double const *a_hi,
                                                      double const *a_lo, int32_t const *m,
                                                      int32_t const *n) {
    lin_sum<dd_value>(result, {{a_hi, a_lo}}, m, n);
    return 0;
}

// Each operand's high and low arrays are paired in braces, high first; all four pointers have one
// type, so a swapped pair would still compile.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddip(double *result, double const *x_hi,
                                                     double const *x_lo, double const *y_hi,
                                                     double const *y_lo, int32_t const *n) {
    lin_ip<dd_value>(result, {{x_hi, x_lo}}, {{y_hi, y_lo}}, n, BT_CHOSEN_LANES());
    return 0;
}

// One vector of length n, with the lane table taken at the call as in ddip.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddnorm_two(double *result, double const *x_hi,
                                                           double const *x_lo, int32_t const *n) {
    lin_norm_two<dd_value>(result, {{x_hi, x_lo}}, n, BT_CHOSEN_LANES());
    return 0;
}
