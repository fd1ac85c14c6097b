// ddnorm_two through the public header: the case particular to two words
// per number (the cases of both number types are tests/lin/test_reductions.cpp).
#include <cstdint>

#include "binolin.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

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

// A sum of squares at the top of the range, between 0x1.ffffff8p+1023 and
// the largest binary64, where the square root takes its steps on a/4 and
// doubles them: the norm of (y, y) with y^2 just below 2^1023 is y sqrt 2,
// finite and within 2^-100 relative.
TEST(DdnormTwo, SumOfSquaresAtTheTopOfTheRange) {
    double const ys[] = {H(0x5FE6A09E667E0000), H(0x5FE6A09E66000000), H(0x5FE6A09E60000000)};
    for (double y : ys) {
        double const x_hi[] = {y, -y}, x_lo[] = {0.0, 0.0};
        double r[2];
        std::int32_t const n = 2;
        ddnorm_two(r, x_hi, x_lo, &n);
        bt_mp::number norm;
        bt_mp::set_dd(norm, y, 0.0);
        mpfr_mul_ui(norm, norm, 2, MPFR_RNDN);
        mpfr_mul_d(norm, norm, y, MPFR_RNDN);
        mpfr_sqrt(norm, norm, MPFR_RNDN);
        EXPECT_GE(bt_mp::rel_bits(r, 2, norm), 100.0) << bt_test::show(y);
    }
}
