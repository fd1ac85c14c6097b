// bitetra's quad-double array functions for one CPU path (compiled once per
// path): the exponential, sine, cosine and tangent of tetrafun/qdexp.hpp and
// tetrafun/qdtrig.hpp on N elements at a time, the tail in a block padded
// to N (sweep, core/simd/lanes.hpp), every element with the scalar bits.
#include <cstdint>

#include "bitetra/qdpaths.hpp"
#include "core/simd/numbers.hpp"
#include "tetrafun/qdexp.hpp"
#include "tetrafun/qdtrig.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

void qdexp_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_exponential<L>::qd_exp(load_qd<L>(in, i)));
             });
}

void qdsin_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_trigonometric<L>::qd_sin(load_qd<L>(in, i)));
             });
}

void qdcos_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_trigonometric<L>::qd_cos(load_qd<L>(in, i)));
             });
}

void qdtan_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_trigonometric<L>::qd_tan(load_qd<L>(in, i)));
             });
}

}  // namespace

extern bitetra_qd_lanes const bitetra_qd_paths = {BT_PATH_NAME, BT_PATH_WIDTH, qdexp_lanes,
                                                  qdsin_lanes,  qdcos_lanes,   qdtan_lanes};

}  // namespace BT_PATH_NS
}  // namespace binotetra
