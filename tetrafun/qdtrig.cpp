// qdsin, qdcos, qdtan: sine, cosine and tangent of one quad-double
// (tetrafun/qdtrig.hpp).
#include "tetrafun/qdtrig.hpp"

#include "core/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

// The scalar exports read the whole argument before writing, so they may
// run in place.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsin(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    // A failed reduction shows only in the stored words, NaN for a NaN or infinite argument and 0,
    // 0, 0, 1 for one out of range, since the return value is 0 either way.
    map_scalar<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, qd_sin);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdcos(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    // Runs the sine path one quadrant further on, so quadrant 2 becomes -1; a zero a0 stores
    // exactly 1 whatever a1 to a3 hold.
    map_scalar<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, qd_cos);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdtan(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    // Sine and cosine share one reduction here, and at table step 0 the cosine comes from a square
    // root, so the last bits may differ from qdsin divided by qdcos. Out of range, the quotient is
    // NaN, not the marker.
    map_scalar<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, qd_tan);
    return 0;
}
