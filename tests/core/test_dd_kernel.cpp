// The double-double kernel, tested directly through its header (the
// operations that no export reaches on its own: split, two_sum, nint_d,
// dd_nint, dd_div and the asymmetry of dd_mul).
#include <cmath>
#include <cstdint>
#include <random>

#include "core/dd/dd.hpp"
#include "tests/support/bits.hpp"

using namespace binotetra;
using bt_test::H;

namespace {

void expect_dd(dd_value expected, dd_value actual) {
    EXPECT_BITS(expected.hi, actual.hi);
    EXPECT_BITS(expected.lo, actual.lo);
}

}  // namespace

TEST(DdKernel, SplitGivesTwoHalvesOfAtMost26Bits) {
    expect_dd({1.0, 0.0}, split(1.0));
    dd_value const s = split(0.1);
    EXPECT_BITS(0.1, s.hi + s.lo);
    EXPECT_EQ(bt_test::bits(s.hi) & ((std::uint64_t{1} << 27) - 1), 0u);
    EXPECT_NE(s.lo, 0.0);
}

TEST(DdKernel, TwoSumIsExactInEitherOrder) {
    double const tiny = std::ldexp(1.0, -60);
    expect_dd({1.0, tiny}, two_sum(1.0, tiny));
    expect_dd({1.0, tiny}, two_sum(tiny, 1.0));
    expect_dd({1.0, tiny}, quick_two_sum(1.0, tiny));
}

// two_prod must be exact without a fused multiply-add: the error term is
// checked against fma(a, b, -p), which the C library computes exactly.  A
// build that contracts a*b - c inside split() or two_prod() breaks this.
TEST(DdKernel, TwoProdErrorIsExact) {
    dd_value const p = two_prod(0.1, 0.1);
    EXPECT_BITS(H(0x3F847AE147AE147C), p.hi);  // 0.010000000000000002
    EXPECT_BITS(std::fma(0.1, 0.1, -p.hi), p.lo);

    std::mt19937_64 rng(0x2143FEDC);
    std::uniform_real_distribution<double> mant(1.0, 2.0);
    std::uniform_int_distribution<int> expo(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        double const a = std::ldexp(mant(rng), expo(rng)) * (i % 2 ? -1.0 : 1.0);
        double const b = std::ldexp(mant(rng), expo(rng) / 2);
        dd_value const r = two_prod(a, b);
        ASSERT_TRUE(bt_test::same(a * b, r.hi)) << a << " " << b;
        ASSERT_TRUE(bt_test::same(std::fma(a, b, -r.hi), r.lo)) << a << " " << b;
        dd_value const q = two_sqr(a);
        ASSERT_TRUE(bt_test::same(std::fma(a, a, -q.hi), q.lo)) << a;
    }
}

TEST(DdKernel, AdditionKeepsLowWords) {
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    expect_dd({1.0, e20}, dd_add({1.0, 0.0}, {e20, 0.0}));
    dd_value const a = {H(0x3FF6A09E667F3BCD), H(0xBC9BDD3413B26455)};
    expect_dd({0.0, 0.0}, dd_sub(a, a));
}

// dd_mul adds the cross terms a0*b1, then a1*b0: swapping the operands can
// change the last bit of the low word, never the high word.
TEST(DdKernel, ProductIsNotSymmetricInTheLowWord) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(1.0, 2.0);
    int differ = 0;
    for (int i = 0; i < 1000; ++i) {
        dd_value const a = quick_two_sum(u(rng), u(rng) * 1e-17);
        dd_value const b = quick_two_sum(u(rng), u(rng) * 1e-17);
        dd_value const ab = dd_mul(a, b);
        dd_value const ba = dd_mul(b, a);
        ASSERT_TRUE(bt_test::same(ab.hi, ba.hi));
        differ += bt_test::bits(ab.lo) != bt_test::bits(ba.lo);
    }
    EXPECT_GT(differ, 0);
}

TEST(DdKernel, DivisionOfOneByThree) {
    expect_dd({H(0x3FD5555555555555), H(0x3C75555555555555)}, dd_div({1.0, 0.0}, {3.0, 0.0}));
    dd_value const z = dd_div({1.0, 0.0}, {0.0, 0.0});
    EXPECT_TRUE(std::isinf(z.hi) || std::isnan(z.hi));
}

TEST(DdKernel, SquareRoot) {
    double const inf = bt_test::Inf;
    struct {
        dd_value a, r;
    } const cases[] = {
        {{4.0, 0.0}, {2.0, 0.0}},
        {{2.0, 0.0}, {H(0x3FF6A09E667F3BCD), H(0xBC9BDD3413B26455)}},
        {{-1.0, 0.0}, {bt_test::NaN, bt_test::NaN}},
        // The root of a zero is that zero, sign kept.
        {{0.0, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {-0.0, 0.0}},
        {{-0.0, -0.0}, {-0.0, 0.0}},
        // A zero high word with a non-zero low word divides by 2x = 0.
        {{0.0, H(0x3BC79CA10C924223)}, {inf, bt_test::NaN}},
        {{0.0, -H(0x3BC79CA10C924223)}, {-inf, bt_test::NaN}},
    };
    for (auto const &c : cases) {
        SCOPED_TRACE(bt_test::show(c.a.hi) + " " + bt_test::show(c.a.lo));
        expect_dd(c.r, dd_sqrt(c.a));
    }
}

TEST(DdKernel, NearestIntegerOfABinary64) {
    struct {
        double d, r;
    } const cases[] = {
        {2.5, 3.0},
        {-2.5, -3.0},
        {0.5, 1.0},
        {-0.5, -1.0},
        {-1.5, -2.0},
        {0.0, -0.0},
        {-0.0, -0.0},
        {H(0x3FDFFFFFFFFFFFFF), 1.0},
        {2.7, 3.0},
        {4503599627370497.0, 4503599627370498.0},
        {bt_test::NaN, bt_test::NaN},
    };
    for (auto const &c : cases) {
        EXPECT_BITS(c.r, nint_d(c.d)) << bt_test::show(c.d);
    }
}

TEST(DdKernel, NearestIntegerOfADoubleDouble) {
    double const e17 = H(0x3C670EF54646D497);          // 1e-17
    double const almost_half = H(0x3FDFFFFFFFFFFFFF);  // 0.49999999999999994
    struct {
        dd_value a, r;
    } const cases[] = {
        {{2.5, -e17}, {2.0, 0.0}},
        {{2.5, 0.0}, {3.0, 0.0}},
        {{2.5, e17}, {3.0, 0.0}},
        {{-2.5, e17}, {-2.0, 0.0}},
        {{-2.5, -e17}, {-3.0, 0.0}},
        {{-2.5, 0.0}, {-3.0, 0.0}},
        {{3.0, 0.5}, {4.0, 0.0}},
        {{3.0, -0.5}, {2.0, 0.0}},
        {{2.7, 0.3}, {3.0, 0.0}},
        // |h - a0| rounds to 0.5 although a0 is no half-integer: the
        // neighbour is h -+ 1, an integer.
        {{almost_half, -e17}, {0.0, 0.0}},
        {{almost_half, e17}, {1.0, 0.0}},
        {{-almost_half, e17}, {0.0, 0.0}},
        {{bt_test::NaN, 1.0}, {bt_test::NaN, 0.0}},
    };
    for (auto const &c : cases) {
        SCOPED_TRACE(bt_test::show(c.a.hi) + " " + bt_test::show(c.a.lo));
        expect_dd(c.r, dd_nint(c.a));
    }
}
