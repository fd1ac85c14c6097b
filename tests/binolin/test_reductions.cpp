// ddnorm_two through the public header: the case particular to two words
// per number (the cases of both number types are tests/lin/test_reductions.cpp).
#include <cstdint>

#include "binolin.h"
#include "tests/support/bits.hpp"

using bt_test::H;

namespace {

void expect_result(double hi, double lo, double const *result) {
    EXPECT_BITS(hi, result[0]);
    EXPECT_BITS(lo, result[1]);
}

}  // namespace

TEST(DdnormTwo, OneElementWithALowWord) {
    double const x_hi[] = {-3.0}, x_lo[] = {H(0x3C670EF54646D497)};  // 1e-17
    double r[2];
    std::int32_t const n = 1;
    ddnorm_two(r, x_hi, x_lo, &n);
    expect_result(3.0, H(0xBC670EF54646D497), r);
}
