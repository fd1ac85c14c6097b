// The row sums of the inverse's substitutions of a library of one number
// type (binolin, tetralin), for one instruction set (compiled once per
// instruction set, with the library's definitions), N columns at a time,
// every one with the scalar bits: core/linalg/row_update.hpp on lanes of the
// library's number type (BT_THIS_K words).  A translation unit of their
// own: beside the column updates of lane_products.cpp, the compiler inlines
// them less well.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/linalg/row_update.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace BT_THIS_LIBRARY {

void row_update_lanes(double *const *t, double const *const *w, std::int64_t ld,
                      double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                      std::int64_t m) {
    row_update<number_of_words<BT_THIS_K, native_lanes>>(t, w, ld, c, cs, count, d, m);
}

}  // namespace BT_THIS_LIBRARY
}  // namespace BT_ISA_NS
}  // namespace binotetra
