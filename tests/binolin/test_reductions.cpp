// ddsum, ddip and ddnorm_two through the public header.
#include <cmath>
#include <cstdint>
#include <vector>

#include "binolin.h"
#include "tests/support/bits.hpp"

using bt_test::H;

namespace {

void expect_result(double hi, double lo, double const *result) {
    EXPECT_BITS(hi, result[0]);
    EXPECT_BITS(lo, result[1]);
}

double const SENTINEL = H(0x7FF4DEADBEEF0001);

}  // namespace

TEST(Ddsum, OneElementIsReturnedAsStored) {
    double const a_hi[] = {1.0, 0.0}, a_lo[] = {1.0, 0.0};
    double r[2];
    std::int32_t m = 1, n = 1;
    ddsum(r, a_hi, a_lo, &m, &n);
    expect_result(1.0, 1.0, r);
    n = 2;  // adding (0, 0) renormalises
    ddsum(r, a_hi, a_lo, &m, &n);
    expect_result(2.0, 0.0, r);
}

TEST(Ddsum, LowWordsSurviveCancellation) {
    double const e30 = H(0x39B4484BFEEBC2A0);  // 1e-30
    double const a_hi[] = {1.0, -1.0}, a_lo[] = {e30, 0.0};
    double r[2];
    std::int32_t const m = -2, n = -1;  // two negative sizes: count 2
    EXPECT_EQ(0, ddsum(r, a_hi, a_lo, &m, &n));
    expect_result(e30, 0.0, r);
}

// A sum of no element is zero and reads nothing (the arrays are null here).
TEST(Ddsum, EmptyCountGivesZeroAndReadsNothing) {
    struct {
        std::int32_t m, n;
    } const sizes[] = {{0, 3}, {3, 0}, {-1, 4}, {65537, -65535}};
    for (auto const &s : sizes) {
        double r[2] = {SENTINEL, SENTINEL};
        EXPECT_EQ(0, ddsum(r, nullptr, nullptr, &s.m, &s.n));
        expect_result(0.0, 0.0, r);
    }
}

TEST(Ddsum, ResultMayOverlapTheInput) {
    std::vector<double> hi, lo;
    for (int i = 0; i < 50; ++i) {
        hi.push_back(1.0 / (i + 1));
        lo.push_back(hi.back() * 3e-18);
    }
    std::int32_t const m = 10, n = 5;
    double r[2];
    ddsum(r, hi.data(), lo.data(), &m, &n);
    ddsum(hi.data(), hi.data(), lo.data(), &m, &n);
    expect_result(r[0], r[1], hi.data());
}

TEST(Ddip, ExactProductOfTenthAndTen) {
    double const x_hi[] = {0.1}, x_lo[] = {0.0}, y_hi[] = {10.0}, y_lo[] = {0.0};
    double r[2];
    std::int32_t n = 1;
    EXPECT_EQ(0, ddip(r, x_hi, x_lo, y_hi, y_lo, &n));
    expect_result(1.0, std::ldexp(1.0, -54), r);
    n = 0;
    double z[2] = {SENTINEL, SENTINEL};
    EXPECT_EQ(0, ddip(z, nullptr, nullptr, nullptr, nullptr, &n));
    expect_result(0.0, 0.0, z);
}

TEST(DdnormTwo, Pythagoras) {
    double const x_hi[] = {3.0, 4.0}, x_lo[] = {0.0, 0.0};
    double r[2];
    std::int32_t const n = 2;
    EXPECT_EQ(0, ddnorm_two(r, x_hi, x_lo, &n));
    expect_result(5.0, 0.0, r);
}

TEST(DdnormTwo, OneElementWithALowWord) {
    double const x_hi[] = {-3.0}, x_lo[] = {H(0x3C670EF54646D497)};  // 1e-17
    double r[2];
    std::int32_t const n = 1;
    ddnorm_two(r, x_hi, x_lo, &n);
    expect_result(3.0, H(0xBC670EF54646D497), r);
}

// The norm of zeros and of no element is zero, not the NaN of 0/0.
TEST(DdnormTwo, ZeroVectorAndEmptyVectorGiveZero) {
    double const x_hi[] = {0.0, -0.0, 0.0}, x_lo[] = {0.0, 0.0, -0.0};
    double r[2];
    std::int32_t n = 3;
    ddnorm_two(r, x_hi, x_lo, &n);
    expect_result(0.0, 0.0, r);
    for (std::int32_t empty : {0, -5}) {
        double z[2] = {SENTINEL, SENTINEL};
        ddnorm_two(z, nullptr, nullptr, &empty);
        expect_result(0.0, 0.0, z);
    }
}

TEST(Reductions, InfinityAndNanPropagate) {
    double const x_hi[] = {1.0, bt_test::NaN, 2.0}, x_lo[] = {0.0, 0.0, 0.0};
    double const i_hi[] = {1.0, bt_test::Inf}, i_lo[] = {0.0, 0.0};
    double r[2];
    std::int32_t const one = 1, three = 3, two = 2;
    ddsum(r, x_hi, x_lo, &one, &three);
    EXPECT_TRUE(std::isnan(r[0]));
    ddip(r, x_hi, x_lo, x_hi, x_lo, &three);
    EXPECT_TRUE(std::isnan(r[0]));
    ddnorm_two(r, i_hi, i_lo, &two);
    EXPECT_TRUE(std::isnan(r[0]) || std::isinf(r[0]));
}
