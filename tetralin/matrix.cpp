// qdgauss, qdlu, qdinv: quad-double dense linear algebra on component
// arrays, core/linalg/exports.hpp instantiated for qd_value with tetralin's
// lane table.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/linalg/exports.hpp"
#include "core/qd/qd.hpp"
#include "tetralin.h"

using namespace binotetra;

// The twelve component pointers are regrouped into three quad-double operands, c0 first in each,
// so a swapped pointer would still compile yet mix up the words of a number. None of them is
// const, so lin_gauss may write to all three operands, and callers cannot count on a or b being
// preserved.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgauss(double *x_c0, double *x_c1, double *x_c2,
                                                        double *x_c3, double *a_c0, double *a_c1,
                                                        double *a_c2, double *a_c3, double *b_c0,
                                                        double *b_c1, double *b_c2, double *b_c3,
                                                        int32_t const *n) {
    lin_gauss<qd_value>({{x_c0, x_c1, x_c2, x_c3}}, {{a_c0, a_c1, a_c2, a_c3}},
                        {{b_c0, b_c1, b_c2, b_c3}}, n, BT_CHOSEN_LANES());
    // The status is the constant 0 and carries nothing about how the elimination went.
    return 0;
}

// Both output groups come before the input group, and lin_lu takes its operands in that same
// order.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdlu(double *l_c0, double *l_c1, double *l_c2,
                                                     double *l_c3, double *u_c0, double *u_c1,
                                                     double *u_c2, double *u_c3, double *a_c0,
                                                     double *a_c1, double *a_c2, double *a_c3,
                                                     int32_t const *n) {
    // n is handed on as a pointer and is not read or checked here.
    lin_lu<qd_value>({{l_c0, l_c1, l_c2, l_c3}}, {{u_c0, u_c1, u_c2, u_c3}},
                     {{a_c0, a_c1, a_c2, a_c3}}, n, BT_CHOSEN_LANES());
    return 0;
}

// The third group, y, is caller-provided writable storage like the other two.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdinv(double *ainv_c0, double *ainv_c1,
                                                      double *ainv_c2, double *ainv_c3,
                                                      double *a_c0, double *a_c1, double *a_c2,
                                                      double *a_c3, double *y_c0, double *y_c1,
                                                      double *y_c2, double *y_c3,
                                                      int32_t const *n) {
    // The lane table supplies the kernels for the chosen instruction set, among them the row sums
    // of the substitutions.
    lin_inv<qd_value>({{ainv_c0, ainv_c1, ainv_c2, ainv_c3}}, {{a_c0, a_c1, a_c2, a_c3}},
                      {{y_c0, y_c1, y_c2, y_c3}}, n, BT_CHOSEN_LANES());
    return 0;
}
