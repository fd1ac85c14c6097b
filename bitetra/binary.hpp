// The element-wise loop of the two-operand exports of bitetra (ddadd ...
// qddiv), on the frame of core/frame.hpp.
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

}  // namespace binotetra

#endif  // BINOTETRA_BITETRA_BINARY_HPP
