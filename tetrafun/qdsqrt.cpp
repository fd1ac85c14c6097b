// qdsqrt: element-wise quad-double square root.
#include "core/dd/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

// All four components of an element are read before any of its outputs is
// written, so the output arrays may be the input arrays.  The count is
// re-formed from the size cells before every element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsqrt(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        qd_value const r = qd_sqrt({a0[i], a1[i], a2[i], a3[i]});
        c0[i] = r.c0;
        c1[i] = r.c1;
        c2[i] = r.c2;
        c3[i] = r.c3;
    }
    return 0;
}
