// What the probe tests of the instruction sets share (the exact products
// and the lane primitives, each comparing every path's probe with the
// scalar operations): a word's bits in hex, and xorshift64*, a generator
// whose fixed, printed seed gives the same samples everywhere.
#ifndef BINOTETRA_TESTS_ISA_PROBE_WORDS_HPP
#define BINOTETRA_TESTS_ISA_PROBE_WORDS_HPP

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/bits.hpp"

namespace bt_probe {

using bt_test::bits;
using bt_test::from_bits;

inline std::string hex(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%016" PRIx64, bits(x));
    return buf;
}

struct rng {
    std::uint64_t s;
    std::uint64_t next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
};

}  // namespace bt_probe

#endif  // BINOTETRA_TESTS_ISA_PROBE_WORDS_HPP
