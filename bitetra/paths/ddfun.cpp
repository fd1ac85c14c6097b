// bitetra's lane kernels of the double-double array functions for one CPU
// path (compiled once per path): the value kernels of binofun/ddexp.hpp and
// binofun/ddtrig.hpp on N elements at a time, the tail in a block padded to
// N (sweep, core/simd/lanes.hpp), every element with the bits of the scalar
// export, failure answers included.
#include <cstdint>

#include "binofun/ddexp.hpp"
#include "binofun/ddtrig.hpp"
#include "bitetra/paths.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

// r[i] = f(a[i]), a block read before its results are written.
template <class F>
void dd_unary(double *const *r, double const *const *a, std::int64_t n, F f) {
    sweep<L>(n, {a[0], a[1]}, {r[0], r[1]},
             [f](double const *const *in, double *const *out, std::int64_t i) {
                 store_dd(out, i, f(load_dd<L>(in, i)));
             });
}

}  // namespace

void ddexpv_lanes(double *const *r, double const *const *a, std::int64_t n) {
    dd_unary(r, a, n, [](dd_t<L> x) { return dd_exp_kernels<L>::dd_exp(x); });
}
void ddsinv_lanes(double *const *r, double const *const *a, std::int64_t n) {
    dd_unary(r, a, n, [](dd_t<L> x) { return dd_trig_kernels<L>::dd_sin(x); });
}
void ddcosv_lanes(double *const *r, double const *const *a, std::int64_t n) {
    dd_unary(r, a, n, [](dd_t<L> x) { return dd_trig_kernels<L>::dd_cos(x); });
}
void ddtanv_lanes(double *const *r, double const *const *a, std::int64_t n) {
    dd_unary(r, a, n, [](dd_t<L> x) { return dd_trig_kernels<L>::dd_tan(x); });
}

}  // namespace BT_PATH_NS
}  // namespace binotetra
