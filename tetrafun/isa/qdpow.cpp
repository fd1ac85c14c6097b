// tetrafun's hand-written lane kernel for one instruction set: the integer
// power of core/fun/qd_pow.hpp on N elements at a time, the tail in a block
// padded to N (core/simd/numbers.hpp), every element with the scalar bits.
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
    using N = number_traits<qd_t<L>>;
    if (e == 0.0) {
        for (std::int64_t i = 0; i < n; ++i) {
            number_traits<qd_value>::store(r, i, number_traits<qd_value>::one());
        }
        return;
    }
    sweep_numbers<qd_t<L>>(n, a, r,
                           [e](double const *const *in, double *const *out, std::int64_t i) {
                               N::store(out, i, qd_pow_kernels<L>::qd_pow(N::load(in, i), e));
                           });
}

}  // namespace tetrafun
}  // namespace BT_ISA_NS
}  // namespace binotetra
