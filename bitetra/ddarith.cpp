// ddadd, ddsub, ddmul, dddiv: element-wise double-double arithmetic with
// the kernel operations dd_add, dd_sub, dd_mul and dd_div of
// core/dd/dd.hpp, operands in this order.
#include "bitetra.h"
#include "bitetra/binary.hpp"
#include "bitetra/paths.hpp"
#include "core/dd/dd.hpp"
#include "core/frame.hpp"

using namespace binotetra;

// Each element of a and b is read in full before its result is written, so
// the outputs may be either input or both.  The lanes of the chosen CPU path
// (bitetra/paths.hpp) take the arrays when every output array is an input
// array or apart from it; any other overlap keeps the loop of one element at
// a time, with the count re-formed before every element.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddadd(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo,
                                                      double const *b_hi, double const *b_lo,
                                                      int32_t const *m, int32_t const *n) {
    map_binary_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, {{b_hi, b_lo}}, m, n, dd_add,
                               bitetra_chosen_lanes().ddadd);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsub(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo,
                                                      double const *b_hi, double const *b_lo,
                                                      int32_t const *m, int32_t const *n) {
    map_binary_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, {{b_hi, b_lo}}, m, n, dd_sub,
                               bitetra_chosen_lanes().ddsub);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddmul(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo,
                                                      double const *b_hi, double const *b_lo,
                                                      int32_t const *m, int32_t const *n) {
    map_binary_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, {{b_hi, b_lo}}, m, n, dd_mul,
                               bitetra_chosen_lanes().ddmul);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL dddiv(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo,
                                                      double const *b_hi, double const *b_lo,
                                                      int32_t const *m, int32_t const *n) {
    map_binary_lanes<dd_value>({{r_hi, r_lo}}, {{a_hi, a_lo}}, {{b_hi, b_lo}}, m, n, dd_div,
                               bitetra_chosen_lanes().dddiv);
    return 0;
}
