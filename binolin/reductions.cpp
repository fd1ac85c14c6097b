// ddsum, ddip, ddnorm_two: double-double reductions of vectors.
//
// Accumulation is strictly sequential in increasing index order, with no
// blocking, pairing or scaling, so the result is a fixed function of the
// inputs.  Each reduction accumulates in a local and writes `result` once,
// after its last read, so `result` may overlap an input.
#include "binolin.h"
#include "core/dd/dd.hpp"
#include "core/dd/frame.hpp"

using namespace binotetra;

namespace {

inline void store(double *result, dd_value v) {
    result[0] = v.hi;
    result[1] = v.lo;
}

}  // namespace

// Sum of the m*n elements.  One element is returned exactly as stored (not
// renormalised); an empty sum is (+0, +0).
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsum(double *result, double const *a_hi,
                                                      double const *a_lo, int32_t const *m,
                                                      int32_t const *n) {
    dd_value s = {0.0, 0.0};
    if (element_count(m, n) > 0) {
        s = {a_hi[0], a_lo[0]};
        for (std::int64_t i = 1; i < element_count(m, n); ++i) {
            s = dd_add(s, {a_hi[i], a_lo[i]});
        }
    }
    store(result, s);
    return 0;
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand of the
// (asymmetric) product.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddip(double *result, double const *x_hi,
                                                     double const *x_lo, double const *y_hi,
                                                     double const *y_lo, int32_t const *n) {
    dd_value s = {0.0, 0.0};
    for (std::int32_t i = 0; i < *n; ++i) {
        s = dd_add(s, dd_mul({x_hi[i], x_lo[i]}, {y_hi[i], y_lo[i]}));
    }
    store(result, s);
    return 0;
}

// Euclidean norm.  The squares are general products dd_mul(x_i, x_i), not
// dd_sqr (whose low bits differ); the first square starts the sum.  An
// all-zero vector gives +0 through the zero rule of dd_sqrt.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddnorm_two(double *result, double const *x_hi,
                                                           double const *x_lo, int32_t const *n) {
    dd_value s = {0.0, 0.0};
    if (*n > 0) {
        dd_value const x0 = {x_hi[0], x_lo[0]};
        s = dd_mul(x0, x0);
        for (std::int32_t i = 1; i < *n; ++i) {
            dd_value const xi = {x_hi[i], x_lo[i]};
            s = dd_add(s, dd_mul(xi, xi));
        }
        s = dd_sqrt(s);
    }
    store(result, s);
    return 0;
}
