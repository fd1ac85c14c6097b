// tetrafun's hand-written lane kernel for one instruction set: the integer
// power of core/fun/qd_pow.hpp on N elements at a time, the tail in a block
// padded to N (sweep, core/simd/lanes.hpp), every element with the scalar
// bits.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/fun/qd_pow.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace tetrafun {

// A zero exponent gives 1 without reading the elements.
void qdpow_lanes(double *const *r, double const *const *a, double e, std::int64_t n) {
    using L = native_lanes;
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

}  // namespace tetrafun
}  // namespace BT_ISA_NS
}  // namespace binotetra
