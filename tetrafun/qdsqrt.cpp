// qdsqrt: element-wise quad-double square root (qd_sqrt of core/qd/qd.hpp),
// in lanes on the chosen CPU path (tetrafun/paths.hpp).
#include "core/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"
#include "tetrafun/paths.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The lanes read a block of elements before
// writing it, which gives the same bits as long as every output array is an
// input array or apart from it; any other overlap keeps the loop of one
// element at a time.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsqrt(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_sqrt,
                                 tetrafun_chosen_lanes().qdsqrt);
    return 0;
}
