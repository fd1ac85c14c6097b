// Numbers for the tests of bitetra: random normalised double-doubles and
// quad-doubles from a fixed, printed seed, the special words every array
// test mixes in, and the component arrays a host passes, one std::vector a
// word, with a guard cell after the last element.
#ifndef BINOTETRA_TESTS_BITETRA_NUMBERS_HPP
#define BINOTETRA_TESTS_BITETRA_NUMBERS_HPP

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "tests/support/bits.hpp"

namespace bt_bitetra {

using bt_test::H;

// A guard cell: a signalling-NaN pattern no export writes.
double const GUARD = H(0x7FF4DEADBEEF0001);

// The random source of one test, seeded with a fixed value that the test
// prints (so that a failure can be replayed).
inline std::mt19937_64 seeded(char const *test, std::uint64_t seed) {
    std::printf("[ seed     ] %s: %llu\n", test, static_cast<unsigned long long>(seed));
    return std::mt19937_64(seed);
}

// A binary64 with a full random significand in [2^e, 2^(e+1)), random sign
// unless positive; an exact scaling, so the same bits on every platform.
inline double full(std::mt19937_64 &g, int e, bool positive = false) {
    std::uint64_t const u = g();
    double const m = static_cast<double>((u >> 11) | (std::uint64_t{1} << 52));
    double const v = std::ldexp(m, e - 52);
    return (positive || (u & 1u) == 0) ? v : -v;
}

// A normalised number of K words about 2^e: each lower word a random
// binary64 below half an ulp of the word before it; words that would fall
// below the normal range are 0.
template <std::size_t K>
std::array<double, K> number(std::mt19937_64 &g, int e, bool positive = false) {
    std::array<double, K> w{};
    w[0] = full(g, e, positive);
    int ew = e;
    for (std::size_t j = 1; j < K; ++j) {
        ew -= 54 + static_cast<int>(g() % 4);
        w[j] = ew < -1022 ? 0.0 : full(g, ew);
    }
    return w;
}

// Words that every array test mixes into its arguments.
inline std::vector<double> special_words() {
    double const inf = bt_test::Inf;
    return {0.0,    -0.0,      inf,       -inf,     bt_test::NaN,          1.0,
            -1.0,   0x1p-1074, 0x1p-1022, 0x1p1023, H(0x7FEFFFFFFFFFFFFF), 1e300,
            -1e300, 0.5,       1e-310,    3.0};
}

// The K component arrays of `count` numbers plus one guard cell each.
template <std::size_t K>
struct arrays {
    std::array<std::vector<double>, K> w;

    explicit arrays(std::size_t count) {
        for (auto &v : w) {
            v.assign(count + 1, GUARD);
        }
    }
    std::array<double, K> at(std::size_t i) const {
        std::array<double, K> x{};
        for (std::size_t j = 0; j < K; ++j) {
            x[j] = w[j][i];
        }
        return x;
    }
    void set(std::size_t i, std::array<double, K> const &x) {
        for (std::size_t j = 0; j < K; ++j) {
            w[j][i] = x[j];
        }
    }
    double *p(std::size_t j) { return w[j].data(); }
    double const *c(std::size_t j) const { return w[j].data(); }
};

// Words equal bit for bit (any NaN matching any NaN).
template <std::size_t K>
::testing::AssertionResult same_number(std::array<double, K> const &want,
                                       std::array<double, K> const &got) {
    for (std::size_t j = 0; j < K; ++j) {
        if (!bt_test::same(want[j], got[j])) {
            auto r = ::testing::AssertionFailure();
            r << "word " << j << " is " << bt_test::show(got[j]) << ", expected "
              << bt_test::show(want[j]);
            return r;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bt_bitetra

#endif  // BINOTETRA_TESTS_BITETRA_NUMBERS_HPP
