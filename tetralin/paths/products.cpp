// tetralin's lane kernels for one CPU path (compiled once per path): the
// products of the inner product and the squares of the Euclidean norm on N
// elements at a time, the tail in a block padded to N (sweep,
// core/simd/lanes.hpp), every one with the scalar bits.  The sums stay in
// the exports, one dependent chain.
#include <cstdint>

#include "core/simd/numbers.hpp"
#include "tetralin/paths.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

void ip_products(double *const *p, double const *const *x, double const *const *y, std::int64_t n) {
    sweep<L>(n, {x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3]}, {p[0], p[1], p[2], p[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_kernels<L>::qd_mul(load_qd<L>(in, i), load_qd<L>(in + 4, i)));
             });
}

void norm_squares(double *const *p, double const *const *x, std::int64_t n) {
    sweep<L>(n, {x[0], x[1], x[2], x[3]}, {p[0], p[1], p[2], p[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 auto const xi = load_qd<L>(in, i);
                 store_qd(out, i, qd_kernels<L>::qd_sqr(xi));
             });
}

}  // namespace

extern tetralin_lanes const tetralin_paths = {BT_PATH_NAME, BT_PATH_WIDTH, ip_products,
                                              norm_squares};

}  // namespace BT_PATH_NS
}  // namespace binotetra
