// ddsin, ddcos, ddtan: sine, cosine and tangent of one double-double
// (binofun/ddtrig.hpp).
#include "binofun/ddtrig.hpp"

#include "binofun.h"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// The scalar exports read (a_hi[0], a_lo[0]) before writing (r_hi[0],
// r_lo[0]), so they may run in place.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsin(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    map_scalar<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, dd_sin);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddcos(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    map_scalar<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, dd_cos);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddtan(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    map_scalar<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, dd_tan);
    return 0;
}
