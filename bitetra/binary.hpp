// The two-operand element-wise loop of bitetra's ddadd ... qddiv on the
// frame of core/frame.hpp, and its choice between the lanes of the chosen
// CPU path (bitetra/paths.hpp) and the loop of one element at a time.
#ifndef BINOTETRA_BITETRA_BINARY_HPP
#define BINOTETRA_BITETRA_BINARY_HPP

#include <cstdint>

#include "core/frame.hpp"

namespace binotetra {

// r[i] = f(a[i], b[i]) for i = 0 .. m*n - 1.  Both operands of element i
// are read in full before its result is written, so r may be a, b or both.
template <class T, class F>
void map_binary(component_arrays<T> r, const_component_arrays<T> a, const_component_arrays<T> b,
                std::int32_t const *m, std::int32_t const *n, F f) {
    for_each_element(r, m, n, [a, b, f](std::int64_t i) {
        T const x = a.load(i);
        T const y = b.load(i);
        return f(x, y);
    });
}

// The same loop on the lanes of the chosen CPU path: lanes(r, a, b, count)
// reads a block of elements before writing its results, which gives the
// same bits as long as every output array is, against every other array,
// the same array or apart from it; any other overlap keeps the loop of one
// element at a time.
template <class T, class F, class G>
void map_binary_lanes(component_arrays<T> r, const_component_arrays<T> a,
                      const_component_arrays<T> b, std::int32_t const *m, std::int32_t const *n,
                      F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    if (blocks_keep_order(r, a, count) && blocks_keep_order(r, b, count)) {
        lanes(r.c, a.c, b.c, count);
    } else {
        map_binary<T>(r, a, b, m, n, f);
    }
}

}  // namespace binotetra

#endif  // BINOTETRA_BITETRA_BINARY_HPP
