// ddsum, ddip, ddnorm_two: double-double reductions of vectors, the shared
// templates of core/linalg/reductions.hpp instantiated for dd_value (the
// same code as qdsum, qdip and qdnorm_two).  Each result is accumulated in a
// local and written once, after the last read, so `result` may overlap an
// input.
#include "core/linalg/reductions.hpp"

#include "binolin.h"
#include "core/dd/dd.hpp"
#include "core/exports/library.hpp"
#include "core/frame.hpp"
#include "core/linalg/dd_element.hpp"

using namespace binotetra;

// Sum of the m*n elements.  One element is returned exactly as stored (not
// renormalised); an empty sum is (+0, +0).
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsum(double *result, double const *a_hi,
                                                      double const *a_lo, int32_t const *m,
                                                      int32_t const *n) {
    store_result(result, sum_elements<dd_value>({{a_hi, a_lo}}, m, n));
    return 0;
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand of the
// (asymmetric) product; the products are formed in lanes on the chosen CPU
// path, the sum is the one chain of additions in index order.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddip(double *result, double const *x_hi,
                                                     double const *x_lo, double const *y_hi,
                                                     double const *y_lo, int32_t const *n) {
    store_result(result, inner_product_by_blocks<dd_value>({{x_hi, x_lo}}, {{y_hi, y_lo}}, n,
                                                           BT_CHOSEN_LANES().ip_products));
    return 0;
}

// Euclidean norm.  The squares are general products dd_mul(x_i, x_i), not
// dd_sqr (whose low bits differ); the first square starts the sum.  An
// all-zero vector gives +0 through the zero rule of dd_sqrt.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddnorm_two(double *result, double const *x_hi,
                                                           double const *x_lo, int32_t const *n) {
    store_result(result,
                 norm_two_by_blocks<dd_value>({{x_hi, x_lo}}, n, BT_CHOSEN_LANES().norm_squares));
    return 0;
}
