// ddexp: exponential of one double-double (binofun/ddexp.hpp).
#include "binofun/ddexp.hpp"

#include "binofun.h"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// The argument is read in full before the result is written, so the export
// may run in place.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddexp(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    map_scalar<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, dd_exp);
    return 0;
}
