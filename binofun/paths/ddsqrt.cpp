// binofun's lane kernels for one CPU path (compiled once per path): the
// double-double square root of core/dd/dd.hpp on N elements at a time, the
// tail in a block padded to N (sweep, core/simd/lanes.hpp), every element
// with the scalar bits.
#include <cstdint>

#include "binofun/paths.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

void ddsqrt_lanes(double *const *r, double const *const *a, std::int64_t n) {
    sweep<L>(n, {a[0], a[1]}, {r[0], r[1]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_dd(out, i, dd_kernels<L>::dd_sqrt(load_dd<L>(in, i)));
             });
}

}  // namespace

extern binofun_lanes const binofun_paths = {BT_PATH_NAME, BT_PATH_WIDTH, ddsqrt_lanes};

}  // namespace BT_PATH_NS
}  // namespace binotetra
