// Golden bits of ddexp, ddsin, ddcos and ddtan over arguments spread across
// their domains, and of ddsin, ddcos, ddtan and ddsqrt on both sides of the
// ends of their ranges (2^106 for the trigonometric functions, the top
// binade for the square root), computed by a separate transcription of the
// algorithms in Python binary64 arithmetic (tools/binofun_reference.py).  The accuracy
// tests cannot see a product taken in the other operand order or a sum
// grouped differently, since both are accurate; these bits do.  They also
// fail on any build that contracts a*b+c into a fused multiply-add.
#include <cstdint>

#include "binofun.h"
#include "tests/binofun/golden_cases.hpp"
#include "tests/support/bits.hpp"

namespace {

using dd_export = int32_t (*)(double *, double *, double const *, double const *);

template <std::size_t N>
void expect_golden(char const *name, dd_export f, bt_test::golden_case const (&cases)[N]) {
    int failures = 0;
    for (auto const &c : cases) {
        double const a_hi[1] = {bt_test::from_bits(c.a_hi)}, a_lo[1] = {bt_test::from_bits(c.a_lo)};
        double r_hi[1], r_lo[1];
        EXPECT_EQ(0, f(r_hi, r_lo, a_hi, a_lo));
        if (!bt_test::same(bt_test::from_bits(c.r_hi), r_hi[0]) ||
            !bt_test::same(bt_test::from_bits(c.r_lo), r_lo[0])) {
            ++failures;
            ADD_FAILURE() << name << "(" << bt_test::show(a_hi[0]) << ", " << bt_test::show(a_lo[0])
                          << ") = (" << bt_test::show(r_hi[0]) << ", " << bt_test::show(r_lo[0])
                          << "), expected (" << bt_test::show(bt_test::from_bits(c.r_hi)) << ", "
                          << bt_test::show(bt_test::from_bits(c.r_lo)) << ")";
            if (failures == 5) {
                return;  // the first few say enough
            }
        }
    }
}

}  // namespace

TEST(Golden, Ddexp) {
    expect_golden("ddexp", ddexp, bt_test::GOLDEN_EXP);
}

TEST(Golden, Ddsin) {
    expect_golden("ddsin", ddsin, bt_test::GOLDEN_SIN);
}

TEST(Golden, Ddcos) {
    expect_golden("ddcos", ddcos, bt_test::GOLDEN_COS);
}

TEST(Golden, Ddtan) {
    expect_golden("ddtan", ddtan, bt_test::GOLDEN_TAN);
}

// Below 2^106 the values of the reduction, from 2^106 on the quadrant
// marker; at the top of the range the square root's scaled steps.
TEST(Golden, EndsOfTheRanges) {
    expect_golden("ddsin", ddsin, bt_test::GOLDEN_SIN_EDGE);
    expect_golden("ddcos", ddcos, bt_test::GOLDEN_COS_EDGE);
    expect_golden("ddtan", ddtan, bt_test::GOLDEN_TAN_EDGE);
    expect_golden(
        "ddsqrt",
        [](double *r_hi, double *r_lo, double const *a_hi, double const *a_lo) {
            std::int32_t const one = 1;
            return ddsqrt(r_hi, r_lo, a_hi, a_lo, &one, &one);
        },
        bt_test::GOLDEN_SQRT_EDGE);
}
