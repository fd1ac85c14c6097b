// tetralin's row sums of the inverse's substitutions for one instruction set
// (compiled once per instruction set), N columns at a time, every one with the
// scalar bits: core/linalg/row_update.hpp on quad-double lanes.  A translation
// unit of their own: beside the column updates of products.cpp, the compiler
// inlines those less well.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/linalg/row_update.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace tetralin {

void row_update_lanes(double *const *t, double const *const *w, std::int64_t ld,
                      double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                      std::int64_t m) {
    row_update<qd_t<native_lanes>>(t, w, ld, c, cs, count, d, m);
}

}  // namespace tetralin
}  // namespace BT_ISA_NS
}  // namespace binotetra
