// ddsqrt: element-wise double-double square root.
#include "binofun.h"
#include "core/dd/dd.hpp"
#include "core/dd/frame.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The count is re-formed from the size cells
// before every element (they are int32 cells, which the double stores cannot
// alias, so the compiler may keep it in a register).
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsqrt(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        dd_value const r = dd_sqrt({a_hi[i], a_lo[i]});
        r_hi[i] = r.hi;
        r_lo[i] = r.lo;
    }
    return 0;
}
