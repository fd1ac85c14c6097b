// ddsin, ddcos and ddtan through the public header, as a host calls them:
// one-element component arrays passed by address.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "binofun.h"
#include "tests/binofun/trig_cases.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using bt_test::H;
using bt_test::Inf;
using bt_test::NaN;

namespace {

using dd_export = int32_t (*)(double *, double *, double const *, double const *);

struct trig_function {
    char const *name;
    dd_export f;
    bt_mp::function oracle;
};

trig_function const SIN = {"ddsin", ddsin, mpfr_sin};
trig_function const COS = {"ddcos", ddcos, mpfr_cos};
trig_function const TAN = {"ddtan", ddtan, mpfr_tan};
trig_function const ALL[] = {SIN, COS, TAN};

struct dd_result {
    double hi, lo;
};

dd_result call(trig_function const &fn, double a_hi, double a_lo) {
    double const ah[1] = {a_hi}, al[1] = {a_lo};
    double r_hi[1], r_lo[1];
    EXPECT_EQ(0, fn.f(r_hi, r_lo, ah, al)) << fn.name;
    return {r_hi[0], r_lo[0]};
}

// The error bound checked against MPFR: the reduction subtracts 2 pi z with
// an absolute error below about 2^-104 |a|, the series and the combination
// add a few units of 2^-104 of the result, and the function amplifies an
// error in its argument by its derivative (at most 1 for sin and cos,
// 1 + tan^2 for tan).
double trig_bound(trig_function const &fn, double a, double value) {
    double const slope = fn.f == ddtan ? 1.0 + value * value : 1.0;
    return std::ldexp(std::fabs(value) + std::fabs(a) * slope, -102);
}

void expect_accurate(trig_function const &fn, double a_hi, double a_lo, dd_result r) {
    bt_mp::dd_error const e = bt_mp::dd_error_of(fn.oracle, a_hi, a_lo, r.hi, r.lo);
    EXPECT_LE(e.err, trig_bound(fn, a_hi, e.value))
        << fn.name << "(" << bt_test::show(a_hi) << " + " << bt_test::show(a_lo) << ")";
}

}  // namespace

TEST(Ddtrig, KnownValues) {
    double const pi4_hi = H(0x3FE921FB54442D18), pi4_lo = H(0x3C81A62633145C07);
    double const pi2_hi = H(0x3FF921FB54442D18), pi2_lo = H(0x3C91A62633145C07);
    double const sqrt_half_hi = H(0x3FE6A09E667F3BCD), sqrt_half_lo = H(0xBC8BDD3413B26456);
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    struct {
        trig_function fn;
        double a_hi, a_lo, r_hi, r_lo;
    } const cases[] = {
        {SIN, 1.0, 0.0, H(0x3FEAED548F090CEE), H(0x3C406374F484E28C)},
        {COS, 1.0, 0.0, H(0x3FE14A280FB5068C), H(0xBC8B71EDCC9344BD)},
        {TAN, 1.0, 0.0, H(0x3FF8EB245CBEE3A6), H(0xBC91D4CE0AFB373C)},
        {SIN, -2.0, 0.0, H(0xBFED18F6EAD1B446), H(0x3C702A3DBF3BFFB1)},
        {COS, 10.0, 0.0, H(0xBFEAD9AC890C6B1F), H(0xBC704F7E2A0B9995)},
        {TAN, 0.5, 0.0, H(0x3FE17B4F5BF3474A), H(0x3C80C5E59201E209)},
        // Zero high words: ddsin looks at the high word only.
        {SIN, 0.0, e20, 0.0, 0.0},
        {COS, 0.0, e20, 1.0, H(0xB7916C262777579C)},  // -5e-41
        {TAN, 0.0, e20, e20, H(0x336124031C73196E)},  // 3.333333333333333e-61
        {SIN, -0.0, 0.0, 0.0, 0.0},
        {COS, -0.0, 0.0, 1.0, 0.0},
        {TAN, -0.0, 0.0, 0.0, 0.0},
        // pi/4 (j = 0, k = 4, t = 0): the table row itself.
        {SIN, pi4_hi, pi4_lo, sqrt_half_hi, sqrt_half_lo},
        {COS, pi4_hi, pi4_lo, sqrt_half_hi, sqrt_half_lo},
        {TAN, pi4_hi, pi4_lo, 1.0, 0.0},
        // pi/2 (j = 1, k = 0, t = 0): tan divides by a zero sine.
        {SIN, pi2_hi, pi2_lo, 1.0, 0.0},
        {COS, pi2_hi, pi2_lo, -0.0, -0.0},
        {TAN, pi2_hi, pi2_lo, NaN, NaN},
        // -5 pi - 1e-15: a/(2 pi) has the high word -2.5 and a negative low
        // word, so z = -3.
        {SIN, H(0xC02F6A7A2955385E), H(0xBCD203AF9EE75616), H(0x3CBBEF5EFBEA7247),
         H(0x395FFFFFFFFFFFFC)},
        {COS, H(0xC02F6A7A2955385E), H(0xBCD203AF9EE75616), -1.0, H(0x397862EEDD088EA4)},
    };
    for (auto const &c : cases) {
        dd_result const r = call(c.fn, c.a_hi, c.a_lo);
        EXPECT_BITS(c.r_hi, r.hi) << c.fn.name << "(" << bt_test::show(c.a_hi) << ")";
        EXPECT_BITS(c.r_lo, r.lo) << c.fn.name << "(" << bt_test::show(c.a_hi) << ")";
    }
}

TEST(Ddtrig, EveryQuadrantAndTableStep) {
    for (auto const &c : bt_test::TRIG_BRANCH_CASES) {
        dd_result const want[3] = {
            {c.sin_hi, c.sin_lo}, {c.cos_hi, c.cos_lo}, {c.tan_hi, c.tan_lo}};
        for (int i = 0; i < 3; ++i) {
            dd_result const r = call(ALL[i], c.a_hi, c.a_lo);
            EXPECT_BITS(want[i].hi, r.hi) << ALL[i].name << " j = " << c.j << ", k = " << c.k;
            EXPECT_BITS(want[i].lo, r.lo) << ALL[i].name << " j = " << c.j << ", k = " << c.k;
            expect_accurate(ALL[i], c.a_hi, c.a_lo, r);
        }
    }
}

// The reduction failures give fixed answers, not values: (0.0, 10.0) for a
// finite argument beyond the reduction's range (|a_hi| >= 2^106) and when
// the quadrant leaves -2 .. 2, (0.0, 20.0) when the table step leaves
// -4 .. 4 (tested second, so it wins when both fail), (NaN, NaN) for NaN
// and infinite words, also beyond the range.
TEST(Ddtrig, FailedReductionsAndNaN) {
    double const below_limit = H(0x468FFFFFFFFFFFFF);  // 2^106 (1 - 2^-53)
    struct {
        double a_hi, a_lo, r_hi, r_lo;
    } const cases[] = {
        {H(0x46815E6F773F01A3), 0.0, 0.0, 10.0},  // 4.403536344177765e+31: j = -3
        // Unnormalised: the low word 2^120 takes j and k out of range.
        {1.0, H(0x4770000000000000), 0.0, 20.0},
        // Beyond the range, whatever the reduction would give: 2^106 and
        // above, with low words of both signs, 3.4709783805843574e+272
        // (whose reduction fails both tests), 1e301 (whose quotient by 2 pi
        // overflows in split) and the largest binary64.
        {H(0x4690000000000000), 0.0, 0.0, 10.0},
        {-H(0x4690000000000000), 0.0, 0.0, 10.0},
        {H(0x4690000000000000), -H(0x4330000000000000), 0.0, 10.0},  // 2^106 - 2^52
        {H(0x4690000000000001), H(0x4330000000000000), 0.0, 10.0},
        {H(0x788488204BEB8AAB), 0.0, 0.0, 10.0},
        {1e301, 0.0, 0.0, 10.0},
        {-1e301, 0.0, 0.0, 10.0},
        {H(0x7FEFFFFFFFFFFFFF), 0.0, 0.0, 10.0},
        {-H(0x7FEFFFFFFFFFFFFF), -H(0x7C80000000000000), 0.0, 10.0},
        {NaN, 0.0, NaN, NaN},
        {1.0, NaN, NaN, NaN},
        {Inf, 0.0, NaN, NaN},
        {-Inf, 0.0, NaN, NaN},
        {H(0x46D0000000000000), NaN, NaN, NaN},  // 2^110 with a NaN low word
        {H(0x46D0000000000000), Inf, NaN, NaN},
    };
    // Just below the range the reduction runs and gives a value.
    for (auto const &fn : ALL) {
        for (double a : {below_limit, -below_limit}) {
            dd_result const r = call(fn, a, 0.0);
            EXPECT_FALSE(r.hi == 0.0 && (r.lo == 10.0 || r.lo == 20.0))
                << fn.name << "(" << bt_test::show(a) << ")";
            EXPECT_TRUE(std::isfinite(r.hi) && std::isfinite(r.lo))
                << fn.name << "(" << bt_test::show(a) << ")";
        }
    }
    for (auto const &fn : ALL) {
        for (auto const &c : cases) {
            dd_result const r = call(fn, c.a_hi, c.a_lo);
            EXPECT_BITS(c.r_hi, r.hi) << fn.name << "(" << bt_test::show(c.a_hi) << ")";
            EXPECT_BITS(c.r_lo, r.lo) << fn.name << "(" << bt_test::show(c.a_hi) << ")";
        }
    }
}

TEST(Ddtrig, InPlaceEqualsSeparateArrays) {
    double const args[] = {0.0,  1.0,   -2.0, 3.0, 0.4, 1e-9, 100.0, 1e20, 4.403536344177765e+31,
                           1e32, 1e300, NaN};
    for (auto const &fn : ALL) {
        for (double a : args) {
            double const lo = a * 0x1p-60;
            dd_result const r = call(fn, a, lo);
            double x_hi[1] = {a}, x_lo[1] = {lo};
            EXPECT_EQ(0, fn.f(x_hi, x_lo, x_hi, x_lo));
            EXPECT_BITS(r.hi, x_hi[0]) << fn.name << "(" << a << ")";
            EXPECT_BITS(r.lo, x_lo[0]) << fn.name << "(" << a << ")";
        }
    }
}

// Accuracy against MPFR: per function 400 arguments uniform in (-100, 100),
// 100 of magnitude 1e-16 .. 1 and 40 between 1e3 and 1e25, with low words of
// both signs, each within trig_bound of the true value.
TEST(Ddtrig, AccurateAgainstMpfr) {
    std::mt19937_64 rng(0x2143FEDC);
    std::uniform_real_distribution<double> wide(-100.0, 100.0), unit(-1.0, 1.0);
    std::uniform_real_distribution<double> small(-16.0, 0.0), large(3.0, 25.0);
    for (auto const &fn : ALL) {
        double worst = 0.0;
        for (int i = 0; i < 540; ++i) {
            double const hi = i < 400   ? wide(rng)
                              : i < 500 ? unit(rng) * std::pow(10.0, small(rng))
                                        : unit(rng) * std::pow(10.0, large(rng));
            double const lo = i % 3 == 0 ? 0.0 : hi * 0x1p-54 * unit(rng);
            dd_result const r = call(fn, hi, lo);
            bt_mp::dd_error const e = bt_mp::dd_error_of(fn.oracle, hi, lo, r.hi, r.lo);
            double const bound = trig_bound(fn, hi, e.value);
            ASSERT_LE(e.err, bound)
                << fn.name << "(" << bt_test::show(hi) << " + " << bt_test::show(lo) << ")";
            worst = std::fmax(worst, e.err / bound);
        }
        RecordProperty(std::string(fn.name) + "_worst_error_over_bound", std::to_string(worst));
    }
}
