// ddexp through the public header, as a host calls it: one-element component
// arrays passed by address.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "binofun.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using bt_test::H;
using bt_test::Inf;
using bt_test::NaN;

namespace {

struct dd_case {
    double a_hi, a_lo, r_hi, r_lo;
};

void call_ddexp(double a_hi, double a_lo, double *r_hi, double *r_lo) {
    double const ah[1] = {a_hi}, al[1] = {a_lo};
    EXPECT_EQ(0, ddexp(r_hi, r_lo, ah, al));
}

// The relative error bound checked against MPFR: a few units of 2^-104 from
// the series and the squarings, plus |a| units of 2^-103 from the reduction
// by m ln 2 (the error of dd_ln2 and the rounding of m ln 2, both scaled by
// |m| < 1024).  Below the normal range each word can lose up to half a
// subnormal ulp.
double exp_bound(double a, double value) {
    return std::ldexp(4.0 + std::fabs(a), -103) * std::fabs(value) + std::ldexp(1.0, -1074);
}

}  // namespace

TEST(Ddexp, KnownValues) {
    dd_case const cases[] = {
        // exp(2), exp(0.5), exp(-0.3) (m = 0), exp(-1) (m = -1), exp(ln 2)
        {2.0, 0.0, H(0x401D8E64B8D4DDAE), H(0xBCA9E62E22EFCA4E)},
        {0.5, 0.0, H(0x3FFA61298E1E069C), H(0xBC8B4690082A4907)},
        {H(0xBFD3333333333333), 0.0, H(0x3FE7B4C869C37C05), H(0xBC40A730392F0D94)},
        {-1.0, 0.0, H(0x3FD78B56362CEF38), H(0xBC6CA8A4270FADF6)},
        {H(0x3FE62E42FEFA39EF), 0.0, 2.0, H(0xBC8ABC9E3B39803F)},
        // Large m: 2^1010 and 2^1023 scale the words exactly.
        {700.0, 0.0, H(0x7F0D945DF4F8EC8E), H(0x7B9183392684A59E)},
        {H(0x4086273333333333), 0.0, H(0x7FDA796454E90694), H(0x7C51A714DD75A540)},  // 708.9
        // The two answers given without computation: exp(0) and e.
        {0.0, 0.0, 1.0, 0.0},
        {-0.0, 0.0, 1.0, 0.0},
        {0.0, -0.0, 1.0, 0.0},
        {1.0, 0.0, H(0x4005BF0A8B145769), H(0x3CA4D57EE2B1013A)},
        {1.0, -0.0, H(0x4005BF0A8B145769), H(0x3CA4D57EE2B1013A)},
    };
    for (auto const &c : cases) {
        double r_hi, r_lo;
        call_ddexp(c.a_hi, c.a_lo, &r_hi, &r_lo);
        EXPECT_BITS(c.r_hi, r_hi) << "a = " << bt_test::show(c.a_hi);
        EXPECT_BITS(c.r_lo, r_lo) << "a = " << bt_test::show(c.a_hi);
    }
}

// Only the high word is compared with the bounds: the fixed overflow answer
// (0.0, 1.0) for a_hi >= 709 and +inf, zero for a_hi <= -709 and -inf, NaN
// for a NaN in either word.
TEST(Ddexp, BoundsNaNAndInfinities) {
    double const below709 = std::nextafter(709.0, 0.0);
    dd_case const cases[] = {
        {709.0, 0.0, 0.0, 1.0},  {709.0, -1.0, 0.0, 1.0}, {1e300, 0.0, 0.0, 1.0},
        {Inf, 0.0, 0.0, 1.0},    {Inf, NaN, 0.0, 1.0},    {-709.0, 0.0, 0.0, 0.0},
        {-709.0, 1.0, 0.0, 0.0}, {-Inf, 0.0, 0.0, 0.0},   {NaN, 0.0, NaN, NaN},
        {1.0, NaN, NaN, NaN},    {0.0, NaN, NaN, NaN},    {-below709, NaN, NaN, NaN},
    };
    for (auto const &c : cases) {
        double r_hi, r_lo;
        call_ddexp(c.a_hi, c.a_lo, &r_hi, &r_lo);
        EXPECT_BITS(c.r_hi, r_hi) << "a = " << bt_test::show(c.a_hi) << ", " << c.a_lo;
        EXPECT_BITS(c.r_lo, r_lo) << "a = " << bt_test::show(c.a_hi) << ", " << c.a_lo;
    }

    // Just inside the bounds the result is a value, not an answer of the
    // bounds (m = 1023 and m = -1023, the smallest power being subnormal).
    double const inside[] = {below709, -below709};
    for (double a : inside) {
        double r_hi, r_lo;
        call_ddexp(a, 0.0, &r_hi, &r_lo);
        EXPECT_NE(0.0, r_hi) << a;
        bt_mp::dd_error const e = bt_mp::dd_error_of(mpfr_exp, a, 0.0, r_hi, r_lo);
        EXPECT_LE(e.err, exp_bound(a, e.value)) << "a = " << bt_test::show(a);
    }
}

// exp(-700) has a normal high word; its low word is subnormal.  Below about
// -708.4 the high word itself is subnormal: each word is scaled and rounded
// on its own, so the low word vanishes (to a zero of its sign) and the
// result is within one subnormal ulp of the true value, though not always
// its correctly rounded subnormal.
TEST(Ddexp, SubnormalResults) {
    double r_hi, r_lo;
    call_ddexp(-700.0, 0.0, &r_hi, &r_lo);
    EXPECT_BITS(H(0x00D14F2B0FB9307F), r_hi);  // 9.85967654375977e-305
    EXPECT_LT(std::fabs(r_lo), 0x1p-1022);
    EXPECT_NE(0.0, r_lo);

    double const args[] = {-700.0, -708.4, -708.5, -708.9, -708.99, std::nextafter(-709.0, 0.0)};
    for (double a : args) {
        call_ddexp(a, 0.0, &r_hi, &r_lo);
        bt_mp::dd_error const e = bt_mp::dd_error_of(mpfr_exp, a, 0.0, r_hi, r_lo);
        EXPECT_LE(e.err, exp_bound(a, e.value)) << "a = " << bt_test::show(a);
        if (a < -708.39) {
            EXPECT_LT(std::fabs(r_hi), 0x1p-1022) << a;
            EXPECT_EQ(0.0, r_lo) << "a = " << bt_test::show(a);
        }
    }
}

// A non-zero low word takes the series even for a high word of 1.
TEST(Ddexp, LowWordOfOneTakesTheSeries) {
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    double r_hi, r_lo;
    call_ddexp(1.0, e20, &r_hi, &r_lo);
    EXPECT_BITS(H(0x4005BF0A8B145769), r_hi);
    EXPECT_NE(bt_test::bits(H(0x3CA4D57EE2B1013A)), bt_test::bits(r_lo));
    bt_mp::dd_error const e = bt_mp::dd_error_of(mpfr_exp, 1.0, e20, r_hi, r_lo);
    EXPECT_LE(e.err, exp_bound(1.0, e.value));
}

TEST(Ddexp, InPlaceEqualsSeparateArrays) {
    std::vector<double> const args = {0.0, 1.0, -0.3, 2.5, 700.0, -708.9, 709.0, NaN};
    for (double a : args) {
        double const lo = a * 0x1p-60;
        double r_hi, r_lo;
        call_ddexp(a, lo, &r_hi, &r_lo);
        double x_hi[1] = {a}, x_lo[1] = {lo};
        EXPECT_EQ(0, ddexp(x_hi, x_lo, x_hi, x_lo));
        EXPECT_BITS(r_hi, x_hi[0]) << a;
        EXPECT_BITS(r_lo, x_lo[0]) << a;
    }
}

// Accuracy over the whole domain against MPFR: 400 arguments spread
// uniformly over (-708, 708) and 200 of small magnitude, with low words of
// both signs, each within exp_bound of the true value.
TEST(Ddexp, AccurateAgainstMpfr) {
    std::mt19937_64 rng(0x2143FEDC);
    std::uniform_real_distribution<double> wide(-708.0, 708.0), unit(-1.0, 1.0), dec(-16.0, 0.0);
    double worst = 0.0;
    for (int i = 0; i < 600; ++i) {
        double const hi = i < 400 ? wide(rng) : unit(rng) * std::pow(10.0, dec(rng));
        double const lo = i % 3 == 0 ? 0.0 : hi * 0x1p-54 * unit(rng);
        double r_hi, r_lo;
        call_ddexp(hi, lo, &r_hi, &r_lo);
        bt_mp::dd_error const e = bt_mp::dd_error_of(mpfr_exp, hi, lo, r_hi, r_lo);
        double const bound = exp_bound(hi, e.value);
        ASSERT_LE(e.err, bound) << "a = " << bt_test::show(hi) << " + " << bt_test::show(lo);
        worst = std::fmax(worst, e.err / bound);
    }
    RecordProperty("worst_error_over_bound", std::to_string(worst));
}
