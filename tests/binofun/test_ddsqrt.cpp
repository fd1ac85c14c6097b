// ddsqrt through the public header, as a host calls it: component arrays and
// size cells passed by address.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "binofun.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"
#include "tests/support/random.hpp"

using bt_test::H;

namespace {

double const SQRT2_HI = H(0x3FF6A09E667F3BCD);  // 1.4142135623730951
// A NaN compares unequal even to itself, so untouched slots are checked by comparing bt_test::bits
// of both sides rather than the doubles.
double const SENTINEL = H(0x7FF4DEADBEEF0001);  // a signalling-NaN pattern

}  // namespace

TEST(Ddsqrt, ElementsOfATwoByTwoArray) {
    // The count is 2 * 2 = 4, so the trailing infinity lies past the end, and the result arrays
    // have no slot for it.
    double const a_hi[] = {0.0, 4.0, -1.0, 2.0, bt_test::Inf};
    double const a_lo[] = {0.0, 0.0, 0.0, H(0x3C670EF54646D497), 0.0};  // 1e-17
    double const want_hi[] = {0.0, 2.0, bt_test::NaN, SQRT2_HI};
    // The 1e-17 in the low word of 2 moves the root by 1e-17 / (2 * 1.414), about 3.5e-18. That is
    // far below half an ulp of the high word, so only the low word shows it: -9.667e-17 for an
    // exact 2 becomes -9.314e-17.
    double const want_lo[] = {0.0, 0.0, bt_test::NaN,
                              H(0xBC9AD853BACBFC9C)};  // -9.313739922859639e-17
    double r_hi[4], r_lo[4];
    std::int32_t const m = 2, n = 2;
    EXPECT_EQ(0, ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n));
    for (int i = 0; i < 4; ++i) {
        EXPECT_BITS(want_hi[i], r_hi[i]) << "element " << i;
        EXPECT_BITS(want_lo[i], r_lo[i]) << "element " << i;
    }
}

TEST(Ddsqrt, ZeroNegativeAndInfiniteElements) {
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    double const a_hi[] = {-0.0, 0.0, 0.0, -4.0, bt_test::Inf, bt_test::NaN};
    double const a_lo[] = {0.0, e20, -e20, 0.0, 0.0, 0.0};
    // A zero high word gives a zero root, keeping its sign, only when the low word is zero too.
    // With a low word of +-1e-20 the expected high word is an infinity of that sign, not 1e-10,
    // and the low word is NaN.
    double const want_hi[] = {-0.0,         bt_test::Inf, -bt_test::Inf,
                              bt_test::NaN, bt_test::NaN, bt_test::NaN};
    double const want_lo[] = {0.0,          bt_test::NaN, bt_test::NaN,
                              bt_test::NaN, bt_test::NaN, bt_test::NaN};
    double r_hi[6], r_lo[6];
    std::int32_t const m = 1, n = 6;
    EXPECT_EQ(0, ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n));
    for (int i = 0; i < 6; ++i) {
        EXPECT_BITS(want_hi[i], r_hi[i]) << "element " << i;
        EXPECT_BITS(want_lo[i], r_lo[i]) << "element " << i;
    }
}

// The count is the exact product of the two cells.  65537 * -65535 is
// -(2^32 - 1), which a 32-bit product would wrap to 1.
TEST(Ddsqrt, CountsOfZeroOrLessTouchNothing) {
    struct {
        std::int32_t m, n;
    } const sizes[] = {{0, 5}, {5, 0}, {1, -3}, {-3, 1}, {65537, -65535}};
    for (auto const &s : sizes) {
        double r_hi[1] = {SENTINEL}, r_lo[1] = {SENTINEL};
        // The inputs are null, so a count wrongly taken as positive would read through them,
        // besides overwriting the sentinels.
        EXPECT_EQ(0, ddsqrt(r_hi, r_lo, nullptr, nullptr, &s.m, &s.n));
        EXPECT_EQ(bt_test::bits(SENTINEL), bt_test::bits(r_hi[0])) << s.m << " x " << s.n;
        EXPECT_EQ(bt_test::bits(SENTINEL), bt_test::bits(r_lo[0])) << s.m << " x " << s.n;
    }
}

TEST(Ddsqrt, TwoNegativeSizesGiveAPositiveCount) {
    double const a_hi[] = {4.0, 2.0, 4.0, 9.0};
    double const a_lo[] = {0.0, 0.0, 0.0, 0.0};
    double r_hi[4] = {SENTINEL, SENTINEL, SENTINEL, SENTINEL};
    double r_lo[4] = {SENTINEL, SENTINEL, SENTINEL, SENTINEL};
    // -1 * -3 = 3, so the fourth input, 9.0, must be left alone; processing it would replace the
    // last sentinel with 3.0.
    std::int32_t const m = -1, n = -3;
    EXPECT_EQ(0, ddsqrt(r_hi, r_lo, a_hi, a_lo, &m, &n));
    EXPECT_BITS(2.0, r_hi[0]);
    EXPECT_BITS(SQRT2_HI, r_hi[1]);
    EXPECT_BITS(H(0xBC9BDD3413B26455), r_lo[1]);  // -9.667293313452912e-17
    EXPECT_BITS(2.0, r_hi[2]);
    EXPECT_EQ(bt_test::bits(SENTINEL), bt_test::bits(r_hi[3]));
}

// In place, the output arrays being the input arrays, gives the bits of
// separate arrays.
TEST(Ddsqrt, InPlaceEqualsSeparateArrays) {
    std::vector<double> hi, lo;
    for (int i = 0; i < 64; ++i) {
        hi.push_back(0.37 * (i + 1) * (i + 1));
        // The factor cycles through -1, 0 and 1, and 1.1e-17 of the high word is under half its
        // ulp, so each pair stays normalized.
        lo.push_back(hi.back() * 1.1e-17 * ((i % 3) - 1));
    }
    // The zero pair brings the length to 65, matching 5 * 13 below.
    hi.push_back(0.0);
    lo.push_back(0.0);
    std::int32_t const m = 5, n = 13;
    std::vector<double> r_hi(hi.size()), r_lo(lo.size());
    ddsqrt(r_hi.data(), r_lo.data(), hi.data(), lo.data(), &m, &n);
    // This call must come second, since it overwrites the inputs that the separate-array call
    // reads.
    ddsqrt(hi.data(), lo.data(), hi.data(), lo.data(), &m, &n);
    for (std::size_t i = 0; i < hi.size(); ++i) {
        EXPECT_BITS(r_hi[i], hi[i]) << "element " << i;
        EXPECT_BITS(r_lo[i], lo[i]) << "element " << i;
    }
}

// The top of the range, from 0x1.ffffff7ffffffp+1023 to the largest
// binary64, where the square of the root's high half overflows and the
// steps are taken on a/4 and doubled: every element finite and within
// 2^-104 relative of the true root, in one array (so the lane paths see
// the scaled and the plain elements side by side).
TEST(Ddsqrt, TopOfTheRangeAgainstMpfr) {
    std::uint64_t const seed = 0x5157A7E0;
    std::printf("ddsqrt at the top of the range: seed 0x%llX\n",
                static_cast<unsigned long long>(seed));
    bt_acc::rng rng{seed};
    double const start = H(0x7FEFFFFF7FFFFFFF), top = H(0x7FEFFFFFFFFFFFFF);
    std::vector<double> hi = {start, H(0x7FEFFFFF80000000), std::nextafter(top, 0.0),
                              top,   H(0x7FE0000000000000), 4.0};
    std::vector<double> lo(hi.size(), 0.0);
    for (int i = 0; i < 2000; ++i) {
        double const h =
            i % 4 == 3 ? bt_acc::uniform(rng, 0x1p1023, start) : bt_acc::uniform(rng, start, top);
        hi.push_back(h);
        lo.push_back(i % 5 == 0 ? 0.0 : bt_acc::uniform(rng, -0.5, 0.5) * bt_acc::ulp(h));
    }
    std::int32_t const m = 1, n = static_cast<std::int32_t>(hi.size());
    std::vector<double> r_hi(hi.size()), r_lo(hi.size());
    EXPECT_EQ(0, ddsqrt(r_hi.data(), r_lo.data(), hi.data(), lo.data(), &m, &n));
    double worst = 1e9;
    for (std::size_t i = 0; i < hi.size(); ++i) {
        bt_mp::number a, root;
        bt_mp::set_dd(a, hi[i], lo[i]);
        mpfr_sqrt(root, a, MPFR_RNDN);
        double const y[2] = {r_hi[i], r_lo[i]};
        double const bits = bt_mp::rel_bits(y, 2, root);
        worst = std::fmin(worst, bits);
        ASSERT_TRUE(std::isfinite(r_hi[i]) && std::isfinite(r_lo[i]))
            << "ddsqrt(" << bt_test::show(hi[i]) << ", " << bt_test::show(lo[i]) << ")";
        EXPECT_GE(bits, 104.0) << "ddsqrt(" << bt_test::show(hi[i]) << ", " << bt_test::show(lo[i])
                               << ")";
    }
    RecordProperty("worst_bits", std::to_string(worst));
}
