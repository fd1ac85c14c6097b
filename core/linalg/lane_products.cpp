// The lane kernels of the reductions and matrix routines of a library of one
// number type (binolin, tetralin), for one instruction set (compiled once
// per instruction set, with the library's definitions): the products of the
// inner product and the Euclidean norm and the column updates of the
// eliminations, core/linalg/lane_products.hpp on lanes of the library's
// number type (BT_THIS_K words), members of its lane table
// (core/linalg/isa.def).  The row sums of the inverse's substitutions are
// in lane_rows.cpp.
#include "core/linalg/lane_products.hpp"

#include <cstdint>

#include "core/exports/library.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace BT_THIS_LIBRARY {
using V = number_of_words<BT_THIS_K, native_lanes>;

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

}  // namespace BT_THIS_LIBRARY
}  // namespace BT_ISA_NS
}  // namespace binotetra
