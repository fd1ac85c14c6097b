// binolin's lane kernels for one instruction set (compiled once per instruction
// set): the products of ddip and ddnorm_two and the column updates of ddgauss,
// ddlu and ddinv, core/linalg/lane_products.hpp on double-double lanes.  The row
// sums of the inverse's substitutions are in substitution.cpp.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/linalg/lane_products.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace binolin {
using V = dd_t<native_lanes>;

void ip_products_lanes(double *const *p, double const *const *x, double const *const *y,
                       std::int64_t n) {
    ip_products<V>(p, x, y, n);
}

void norm_squares_lanes(double *const *p, double const *const *x, std::int64_t n) {
    norm_squares<V>(p, x, n);
}

void column_update_lanes(double *const *a, double const *const *x, double const *u,
                         std::int64_t n) {
    column_update<V>(a, x, u, n);
}

}  // namespace binolin
}  // namespace BT_ISA_NS
}  // namespace binotetra
