// ddsqrt: element-wise double-double square root (dd_sqrt of core/dd/dd.hpp),
// in lanes on the chosen CPU path (binofun/paths.hpp).
#include "binofun.h"
#include "binofun/paths.hpp"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The lanes read a block of elements before
// writing it, which gives the same bits as long as every output array is an
// input array or apart from it; any other overlap keeps the loop of one
// element at a time.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsqrt(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_sqrt,
                                 binofun_chosen_lanes().ddsqrt);
    return 0;
}
