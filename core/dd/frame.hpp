// The calling frame shared by the exports of all four libraries.
#ifndef BINOTETRA_CORE_DD_FRAME_HPP
#define BINOTETRA_CORE_DD_FRAME_HPP

#include <cstdint>

namespace binotetra {

// Element count of an element-wise export or a sum: the product of the two
// 32-bit size cells, formed exactly in 64-bit arithmetic (it cannot
// overflow), so that any two factors of the count may be passed.  Zero or a
// negative product means "no element".
inline std::int64_t element_count(std::int32_t const *m, std::int32_t const *n) {
    return static_cast<std::int64_t>(*m) * static_cast<std::int64_t>(*n);
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_DD_FRAME_HPP
