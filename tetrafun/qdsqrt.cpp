// qdsqrt: element-wise quad-double square root (qd_sqrt of core/qd/qd.hpp).
#include "core/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays; the count is re-formed before every
// element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsqrt(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_sqrt);
    return 0;
}
