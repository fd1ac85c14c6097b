// ddsqrt: element-wise double-double square root (dd_sqrt of core/dd/dd.hpp).
#include "binofun.h"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays; the count is re-formed before every
// element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsqrt(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_sqrt);
    return 0;
}
