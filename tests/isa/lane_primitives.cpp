// Compiled once per instruction set (cmake/Isa.cmake): every primitive of
// core/simd/lanes.hpp on lanes of this instruction set's width and on one
// word, for the comparison with the C operators in
// tests/isa/test_lane_primitives.cpp.
#include "tests/isa/lane_primitives.hpp"

#include <cstdint>

#include "core/simd/lanes.hpp"

namespace binotetra {
// Runs the lane operations block by block over two operand arrays and stores each result in its
// own array of `out`, indexed by lane_result. lane_primitives picks the lane width and probe does
// the work; the namespace named per instruction set keeps the separately compiled copies apart at
// link time.
inline namespace BT_ISA_NS {
namespace {

template <class L>
void probe(std::int64_t n, double const *a, double const *b, double *const *out) {
    // A partial last block is skipped and its outputs stay unwritten: n = 10 at width 4 fills
    // elements 0 to 7 only.
    for (std::int64_t i = 0; i + L::width <= n; i += L::width) {
        L const x = L::load(a + i);
        L const y = L::load(b + i);
        L const one = L::splat(1.0);
        L const zero = L::splat(0.0);
        store(out[r_add] + i, add(x, y));
        store(out[r_sub] + i, sub(x, y));
        store(out[r_mul] + i, mul(x, y));
        store(out[r_div] + i, div(x, y));
        store(out[r_sqrt] + i, sqrt(x));
        store(out[r_floor] + i, floor(x));
        store(out[r_abs] + i, abs(x));
        store(out[r_neg] + i, neg(x));
        store(out[r_and] + i, bit_and(x, y));
        store(out[r_or] + i, bit_or(x, y));
        store(out[r_xor] + i, bit_xor(x, y));
        store(out[r_select] + i, select(lt(x, y), x, y));
        // The position in this array is the bit number in r_masks, so the order must match
        // lane_result's description.
        mask<L::width> const m[] = {lt(x, y),           le(x, y), gt(x, y),  ge(x, y),
                                    eq(x, y),           ne(x, y), !lt(x, y), lt(x, y) | eq(x, y),
                                    le(x, y) & ne(x, y)};
        L bits = zero;
        double weight = 1.0;
        // Distinct powers of two keep the sum exact: a = 1, b = 2 gives 1 + 2 + 32 + 128 + 256 =
        // 419.
        for (mask<L::width> const &k : m) {
            bits = add(bits, select(k, L::splat(weight), zero));
            weight *= 2.0;
        }
        store(out[r_masks] + i, bits);
        // One answer per block goes to all its lanes, so these two results depend on the width.
        store(out[r_any] + i, any(lt(x, y)) ? one : zero);
        store(out[r_all] + i, all(le(x, y)) ? one : zero);
    }
}

}  // namespace

void lane_primitives(std::int64_t n, double const *a, double const *b, bool one_word,
                     double *const *out) {
    if (one_word) {
        probe<lanes<1>>(n, a, b, out);
    } else {
        probe<native_lanes>(n, a, b, out);
    }
}
int lane_primitives_width(bool one_word) {
    return one_word ? 1 : native_lanes::width;
}

}  // namespace BT_ISA_NS
}  // namespace binotetra
