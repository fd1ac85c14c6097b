// tetrafun's lane kernels for one CPU path (compiled once per path): the
// quad-double square root of core/qd/qd.hpp and the integer power of
// tetrafun/qdpow.hpp on N elements at a time, the tail in a block padded to
// N (sweep, core/simd/lanes.hpp), every element with the scalar bits.
#include <cstdint>

#include "core/simd/numbers.hpp"
#include "tetrafun/paths.hpp"
#include "tetrafun/qdpow.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

void qdsqrt_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_kernels<L>::qd_sqrt(load_qd<L>(in, i)));
             });
}

// A zero exponent gives 1 without reading the elements.
void qdpow_lanes(double *const *r, double const *const *a, double e, std::int64_t n) {
    if (e == 0.0) {
        for (std::int64_t i = 0; i < n; ++i) {
            store_qd(r, i, qd_power<double>::one());
        }
        return;
    }
    sweep<L>(n, {a[0], a[1], a[2], a[3]}, {r[0], r[1], r[2], r[3]},
             [e](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_power<L>::qd_pow(load_qd<L>(in, i), e));
             });
}

}  // namespace

extern tetrafun_lanes const tetrafun_paths = {BT_PATH_NAME, BT_PATH_WIDTH, qdsqrt_lanes,
                                              qdpow_lanes};

}  // namespace BT_PATH_NS
}  // namespace binotetra
