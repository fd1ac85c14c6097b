// A quad-double as the tests of the tetrafun exports hold it: its four
// components c0 .. c3 in an array, compared bit for bit.
#ifndef BINOTETRA_TESTS_TETRAFUN_QD4_HPP
#define BINOTETRA_TESTS_TETRAFUN_QD4_HPP

#include <array>
#include <cstddef>
#include <string>

#include "tests/support/bits.hpp"

namespace bt_test {

using qd4 = std::array<double, 4>;

// Every component of got has the bits of that of want (any NaN matches
// any NaN); a failure names `what` and the component.
inline void expect_qd4(qd4 const &want, qd4 const &got, std::string const &what) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_BITS(want[i], got[i]) << what << ", component " << i;
    }
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_TETRAFUN_QD4_HPP
