// ddgauss, ddlu, ddinv: double-double dense linear algebra on component
// arrays, core/linalg/exports.hpp instantiated for dd_value with binolin's
// lane table.
#include <cstdint>

#include "binolin.h"
#include "core/dd/dd.hpp"
#include "core/exports/library.hpp"
#include "core/linalg/exports.hpp"

using namespace binotetra;

// Each export here pairs the caller's high-word and low-word arrays into one double-double operand
// and passes it to a shared template with the lane table; n goes on as a pointer, and no size or
// element is read here.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgauss(double *x_hi, double *x_lo, double *a_hi,
                                                        double *a_lo, double *b_hi, double *b_lo,
                                                        int32_t const *n) {
    lin_gauss<dd_value>({{x_hi, x_lo}}, {{a_hi, a_lo}}, {{b_hi, b_lo}}, n, BT_CHOSEN_LANES());
    // A constant status: it tells the caller nothing about how the elimination went.
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddlu(double *l_hi, double *l_lo, double *u_hi,
                                                     double *u_lo, double *a_hi, double *a_lo,
                                                     int32_t const *n) {
    // a is passed writable, so callers cannot count on its contents surviving.
    lin_lu<dd_value>({{l_hi, l_lo}}, {{u_hi, u_lo}}, {{a_hi, a_lo}}, n, BT_CHOSEN_LANES());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddinv(double *ainv_hi, double *ainv_lo,
                                                      double *a_hi, double *a_lo, double *y_hi,
                                                      double *y_lo, int32_t const *n) {
    // All three operands are built from the same pointer type, so swapping two pairs would still
    // compile; keep the order ainv, a, y.
    lin_inv<dd_value>({{ainv_hi, ainv_lo}}, {{a_hi, a_lo}}, {{y_hi, y_lo}}, n, BT_CHOSEN_LANES());
    return 0;
}
