// qdexpv, qdsinv, qdcosv, qdtanv: the array forms of qdexp, qdsin, qdcos
// and qdtan, each element through the value kernel of tetrafun
// (tetrafun/qdexp.hpp, tetrafun/qdtrig.hpp), so that element i is bit for bit
// what the scalar export gives for it, failure answers included, in lanes on
// the chosen CPU path (bitetra/qdpaths.hpp); and qdlog, the element-wise
// natural logarithm (bitetra/log.hpp).
#include "bitetra.h"
#include "bitetra/log.hpp"
#include "bitetra/qdpaths.hpp"
#include "core/frame.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun/qdexp.hpp"
#include "tetrafun/qdtrig.hpp"

using namespace binotetra;

// Each element is read in full before its result is written, so the output
// arrays may be the input arrays.  The lanes read a block of elements before
// writing it, which gives the same bits as long as every output array is an
// input array or apart from it; any other overlap keeps the loop of one
// element at a time, which re-forms the count before every element.

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdexpv(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_exp,
                                 bitetra_qd_chosen_lanes().qdexpv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsinv(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_sin,
                                 bitetra_qd_chosen_lanes().qdsinv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdcosv(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_cos,
                                 bitetra_qd_chosen_lanes().qdcosv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdtanv(double *c0, double *c1, double *c2,
                                                       double *c3, double const *a0,
                                                       double const *a1, double const *a2,
                                                       double const *a3, int32_t const *m,
                                                       int32_t const *n) {
    map_elements_lanes<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_tan,
                                 bitetra_qd_chosen_lanes().qdtanv);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdlog(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3, int32_t const *m,
                                                      int32_t const *n) {
    map_elements<qd_value>({{c0, c1, c2, c3}}, {{a0, a1, a2, a3}}, m, n, qd_log);
    return 0;
}
