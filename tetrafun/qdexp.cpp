// qdexp: exponential of one quad-double (tetrafun/qdexp.hpp).
#include "tetrafun/qdexp.hpp"

#include "core/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

// The argument is read in full before the result is written, so the export
// may run in place.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdexp(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    map_scalar<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, qd_exp);
    return 0;
}
