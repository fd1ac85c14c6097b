// qdadd, qdsub, qdmul, qddiv: element-wise quad-double arithmetic with
// the kernel operations qd_add, qd_sub, qd_mul and qd_div of
// core/qd/qd.hpp, operands in this order.
#include "bitetra.h"
#include "bitetra/binary.hpp"
#include "bitetra/paths.hpp"
#include "core/frame.hpp"
#include "core/qd/qd.hpp"

using namespace binotetra;

// Each element of a and b is read in full before its result is written, so
// the outputs may be either input or both.  The lanes of the chosen CPU path
// (bitetra/paths.hpp) take the arrays when every output array is an input
// array or apart from it; any other overlap keeps the loop of one element at
// a time, with the count re-formed before every element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdadd(double *c0, double *c1, double *c2, double *c3, double const *a0, double const *a1,
      double const *a2, double const *a3, double const *b0, double const *b1, double const *b2,
      double const *b3, int32_t const *m, int32_t const *n) {
    map_binary_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n,
                               qd_add, bitetra_chosen_lanes().qdadd);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdsub(double *c0, double *c1, double *c2, double *c3, double const *a0, double const *a1,
      double const *a2, double const *a3, double const *b0, double const *b1, double const *b2,
      double const *b3, int32_t const *m, int32_t const *n) {
    map_binary_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n,
                               qd_sub, bitetra_chosen_lanes().qdsub);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdmul(double *c0, double *c1, double *c2, double *c3, double const *a0, double const *a1,
      double const *a2, double const *a3, double const *b0, double const *b1, double const *b2,
      double const *b3, int32_t const *m, int32_t const *n) {
    map_binary_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n,
                               qd_mul, bitetra_chosen_lanes().qdmul);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qddiv(double *c0, double *c1, double *c2, double *c3, double const *a0, double const *a1,
      double const *a2, double const *a3, double const *b0, double const *b1, double const *b2,
      double const *b3, int32_t const *m, int32_t const *n) {
    map_binary_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, {{b0, b1, b2, b3}}, m, n,
                               qd_div, bitetra_chosen_lanes().qddiv);
    return 0;
}
