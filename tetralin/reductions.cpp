// qdsum, qdip, qdnorm_two: quad-double reductions of vectors, the shared
// templates of core/linalg/reductions.hpp instantiated for qd_value (the
// same code as ddsum, ddip and ddnorm_two).  Each result is accumulated in
// a local and written once, after the last read, so `result` may overlap
// an input.
#include "core/linalg/reductions.hpp"

#include "core/exports/library.hpp"
#include "core/frame.hpp"
#include "core/linalg/qd_element.hpp"
#include "core/qd/qd.hpp"
#include "tetralin.h"

using namespace binotetra;

// Sum of the m*n elements by qd_add from element 0.  One element is returned
// exactly as stored (not renormalised); an empty sum is four +0.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsum(double *result, double const *a_c0,
                                                      double const *a_c1, double const *a_c2,
                                                      double const *a_c3, int32_t const *m,
                                                      int32_t const *n) {
    store_result(result, sum_elements<qd_value>({{a_c0, a_c1, a_c2, a_c3}}, m, n));
    return 0;
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand of the
// (asymmetric) product; the products are formed in lanes on the chosen CPU
// path, the sum is the one chain of additions in index order.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdip(double *result, double const *x_c0,
                                                     double const *x_c1, double const *x_c2,
                                                     double const *x_c3, double const *y_c0,
                                                     double const *y_c1, double const *y_c2,
                                                     double const *y_c3, int32_t const *n) {
    store_result(result, inner_product_by_blocks<qd_value>({{x_c0, x_c1, x_c2, x_c3}},
                                                           {{y_c0, y_c1, y_c2, y_c3}}, n,
                                                           BT_CHOSEN_LANES().ip_products));
    return 0;
}

// Euclidean norm.  The squares are formed by qd_sqr, not by the general
// product (whose c3 differs); the first square starts the sum.  An all-zero
// vector gives +0 through the zero rule of qd_sqrt; no element gives four +0.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdnorm_two(double *result, double const *x_c0,
                                                           double const *x_c1, double const *x_c2,
                                                           double const *x_c3, int32_t const *n) {
    store_result(result, norm_two_by_blocks<qd_value>({{x_c0, x_c1, x_c2, x_c3}}, n,
                                                      BT_CHOSEN_LANES().norm_squares));
    return 0;
}
