// qdsum, qdip, qdnorm_two: quad-double reductions of vectors.
//
// Accumulation is strictly sequential in increasing index order, with no
// blocking, pairing or scaling, so the result is a fixed function of the
// inputs.  Each reduction accumulates in a local and writes `result` once,
// after its last read, so `result` may overlap an input.
#include "core/dd/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetralin.h"

using namespace binotetra;

namespace {

inline void store(double *result, qd_value v) {
    result[0] = v.c0;
    result[1] = v.c1;
    result[2] = v.c2;
    result[3] = v.c3;
}

}  // namespace

// Sum of the m*n elements by qd_add from element 0.  One element is returned
// exactly as stored (not renormalised); an empty sum is four +0.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsum(double *result, double const *a_c0,
                                                      double const *a_c1, double const *a_c2,
                                                      double const *a_c3, int32_t const *m,
                                                      int32_t const *n) {
    qd_value s = {0.0, 0.0, 0.0, 0.0};
    if (element_count(m, n) > 0) {
        s = {a_c0[0], a_c1[0], a_c2[0], a_c3[0]};
        for (std::int64_t i = 1; i < element_count(m, n); ++i) {
            s = qd_add(s, {a_c0[i], a_c1[i], a_c2[i], a_c3[i]});
        }
    }
    store(result, s);
    return 0;
}

// Inner product: s = s + x_i * y_i from s = 0, x_i the first operand of the
// (asymmetric) product.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdip(double *result, double const *x_c0,
                                                     double const *x_c1, double const *x_c2,
                                                     double const *x_c3, double const *y_c0,
                                                     double const *y_c1, double const *y_c2,
                                                     double const *y_c3, int32_t const *n) {
    qd_value s = {0.0, 0.0, 0.0, 0.0};
    for (std::int32_t i = 0; i < *n; ++i) {
        qd_value const x = {x_c0[i], x_c1[i], x_c2[i], x_c3[i]};
        qd_value const y = {y_c0[i], y_c1[i], y_c2[i], y_c3[i]};
        s = qd_add(s, qd_mul(x, y));
    }
    store(result, s);
    return 0;
}

// Euclidean norm.  The squares are formed by qd_sqr, not by the general
// product (whose c3 differs); the first square starts the sum.  An all-zero
// vector gives +0 through the zero rule of qd_sqrt; no element gives four +0.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdnorm_two(double *result, double const *x_c0,
                                                           double const *x_c1, double const *x_c2,
                                                           double const *x_c3, int32_t const *n) {
    qd_value s = {0.0, 0.0, 0.0, 0.0};
    if (*n > 0) {
        s = qd_sqr({x_c0[0], x_c1[0], x_c2[0], x_c3[0]});
        for (std::int32_t i = 1; i < *n; ++i) {
            s = qd_add(s, qd_sqr({x_c0[i], x_c1[i], x_c2[i], x_c3[i]}));
        }
        s = qd_sqrt(s);
    }
    store(result, s);
    return 0;
}
