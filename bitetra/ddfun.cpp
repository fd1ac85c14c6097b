// ddexpv, ddsinv, ddcosv, ddtanv: the array forms of ddexp, ddsin, ddcos
// and ddtan, each element through the value kernel of binofun
// (binofun/ddexp.hpp, binofun/ddtrig.hpp), so that element i is bit for bit
// what the scalar export gives for it, failure answers included, in vector
// lanes; and ddlog, the element-wise natural logarithm (bitetra/log.hpp).
#include "binofun/ddexp.hpp"
#include "binofun/ddtrig.hpp"
#include "bitetra.h"
#include "bitetra/binary.hpp"
#include "bitetra/log.hpp"
#include "bitetra/paths.hpp"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The array functions run on the lanes of
// the chosen CPU path (bitetra/paths.hpp) when every output array is an
// input array or apart from it; any other overlap, and ddlog, keep the loop
// of one element at a time, with the count re-formed before every element.

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddexpv(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_exp,
                                 bitetra_chosen_lanes().ddexpv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsinv(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_sin,
                                 bitetra_chosen_lanes().ddsinv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddcosv(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_cos,
                                 bitetra_chosen_lanes().ddcosv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddtanv(double *r_hi, double *r_lo,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *m, int32_t const *n) {
    map_elements_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_tan,
                                 bitetra_chosen_lanes().ddtanv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddlog(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo,
                                                      int32_t const *m, int32_t const *n) {
    map_elements<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, m, n, dd_log);
    return 0;
}
