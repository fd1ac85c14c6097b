// qdsum, qdip, qdnorm_two: quad-double reductions of vectors,
// core/linalg/exports.hpp instantiated for qd_value with tetralin's lane
// table.  The norm squares by qd_sqr(x_i).
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/linalg/exports.hpp"
#include "core/qd/qd.hpp"
#include "tetralin.h"

using namespace binotetra;

// Exports three reductions with C linkage, each taking a quad-double vector as four separate
// component arrays and its sizes through pointers. Each bundles the component pointers into one
// braced argument, hands it to the shared template, which gets result to write to, and then
// returns 0 whatever the data was. No state is kept here between calls.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsum(double *result, double const *a_c0,
                                                      double const *a_c1, double const *a_c2,
                                                      double const *a_c3, int32_t const *m,
                                                      int32_t const *n) {
    // The element count is the product of *m and *n, so 2 and 3 cover six consecutive elements of
    // each component array. Unlike the other two reductions, this call passes no lane choice.
    lin_sum<qd_value>(result, {{a_c0, a_c1, a_c2, a_c3}}, m, n);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdip(double *result, double const *x_c0,
                                                     double const *x_c1, double const *x_c2,
                                                     double const *x_c3, double const *y_c0,
                                                     double const *y_c1, double const *y_c2,
                                                     double const *y_c3, int32_t const *n) {
    // Component order matters within each group: x_c0[i] to x_c3[i] together form one number, so
    // swapping two pointers changes the values without any compile error.
    lin_ip<qd_value>(result, {{x_c0, x_c1, x_c2, x_c3}}, {{y_c0, y_c1, y_c2, y_c3}}, n,
                     BT_CHOSEN_LANES());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdnorm_two(double *result, double const *x_c0,
                                                           double const *x_c1, double const *x_c2,
                                                           double const *x_c3, int32_t const *n) {
    // One vector and one length suffice here, and the lane choice is evaluated anew on each call,
    // as in qdip.
    lin_norm_two<qd_value>(result, {{x_c0, x_c1, x_c2, x_c3}}, n, BT_CHOSEN_LANES());
    return 0;
}
