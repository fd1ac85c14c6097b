// qdsqrt through the public header, as a host calls it: four output and four
// input component arrays, size cells passed by address.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/bits.hpp"
#include "tetrafun.h"

using bt_test::H;
using bt_test::NaN;

namespace {

double const SENTINEL = H(0x7FF4DEADBEEF0001);  // a signalling-NaN pattern

struct qd4 {
    double c[4];
};

}  // namespace

// Roots, zeros and failing elements in one call: a failing element leaves
// its neighbours alone.
TEST(Qdsqrt, ElementsOfOneCall) {
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    double const inf = bt_test::Inf;
    struct {
        qd4 a, r;
    } const cases[] = {
        {{{4.0, 0.0, 0.0, 0.0}}, {{2.0, 0.0, 0.0, 0.0}}},
        {{{2.0, 0.0, 0.0, 0.0}},
         {{H(0x3FF6A09E667F3BCD), H(0xBC9BDD3413B26456), H(0x39357D3E3ADEC175),
           H(0x35B2775099DA2F59)}}},
        // 1e-300: c0 = 1e-150, c1 = 6.234187685431415e-168; the whole value
        // is within 2^-219 of the root.
        {{{H(0x01A56E1FC2F8F359), 0.0, 0.0, 0.0}},
         {{H(0x20CA2FE76A3F9475), H(0x1D37871024A1F7D2), H(0x19DB3CCFFC1C5E15),
           H(0x1670402F05EECAAC)}}},
        // The root of a zero is that zero, sign kept, lower words +0.
        {{{0.0, 0.0, 0.0, 0.0}}, {{0.0, 0.0, 0.0, 0.0}}},
        {{{-0.0, -0.0, 0.0, -0.0}}, {{-0.0, 0.0, 0.0, 0.0}}},
        {{{9.0, 0.0, 0.0, 0.0}}, {{3.0, 0.0, 0.0, 0.0}}},
        // A zero leading word with a non-zero lower word, a negative, an
        // infinite or a NaN leading word: NaN in all four components.
        {{{0.0, e20, 0.0, 0.0}}, {{NaN, NaN, NaN, NaN}}},
        {{{-0.0, 0.0, 0.0, -e20}}, {{NaN, NaN, NaN, NaN}}},
        {{{-1.0, 0.0, 0.0, 0.0}}, {{NaN, NaN, NaN, NaN}}},
        {{{inf, 0.0, 0.0, 0.0}}, {{NaN, NaN, NaN, NaN}}},
        {{{-inf, 0.0, 0.0, 0.0}}, {{NaN, NaN, NaN, NaN}}},
        {{{NaN, 0.0, 0.0, 0.0}}, {{NaN, NaN, NaN, NaN}}},
        {{{4.0, 0.0, 0.0, inf}}, {{NaN, NaN, NaN, NaN}}},
        {{{16.0, 0.0, 0.0, 0.0}}, {{4.0, 0.0, 0.0, 0.0}}},
    };
    std::int32_t const count = sizeof cases / sizeof cases[0];
    std::vector<double> a[4], c[4];
    for (int k = 0; k < 4; ++k) {
        for (auto const &t : cases) {
            a[k].push_back(t.a.c[k]);
        }
        c[k].assign(static_cast<std::size_t>(count), SENTINEL);
    }
    std::int32_t const m = 1;
    EXPECT_EQ(0, qdsqrt(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(),
                        a[1].data(), a[2].data(), a[3].data(), &m, &count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_BITS(cases[i].r.c[k], c[k][i]) << "element " << i << ", component " << k;
        }
    }
}

// 1e300: c0 = 1e150.  (The lower words are less accurate, about 2^-81
// relative: the square of the start value 1e-150 has error terms below the
// normal range.)
TEST(Qdsqrt, LargeElement) {
    double const a0[] = {H(0x7E37E43C8800759C)}, a1[] = {0.0}, a2[] = {0.0}, a3[] = {0.0};
    double c0[1], c1[1], c2[1], c3[1];
    std::int32_t const one = 1;
    qdsqrt(c0, c1, c2, c3, a0, a1, a2, a3, &one, &one);
    EXPECT_BITS(H(0x5F138D352E5096AF), c0[0]);
    EXPECT_NE(0.0, c1[0]);
}

// The count is the exact product of the two cells.  65537 * -65535 is
// -(2^32 - 1), which a 32-bit product would wrap to 1.  Nothing is read (the
// inputs are null) and nothing is written.
TEST(Qdsqrt, CountsOfZeroOrLessTouchNothing) {
    struct {
        std::int32_t m, n;
    } const sizes[] = {{0, 5}, {5, 0}, {1, -3}, {-3, 1}, {65537, -65535}};
    for (auto const &s : sizes) {
        double c0[1] = {SENTINEL}, c1[1] = {SENTINEL}, c2[1] = {SENTINEL}, c3[1] = {SENTINEL};
        EXPECT_EQ(0, qdsqrt(c0, c1, c2, c3, nullptr, nullptr, nullptr, nullptr, &s.m, &s.n));
        for (double const *c : {c0, c1, c2, c3}) {
            EXPECT_EQ(bt_test::bits(SENTINEL), bt_test::bits(c[0])) << s.m << " x " << s.n;
        }
    }
}

TEST(Qdsqrt, TwoNegativeSizesGiveAPositiveCount) {
    double const a0[] = {4.0, 9.0, 16.0}, z[] = {0.0, 0.0, 0.0};
    double c0[3] = {SENTINEL, SENTINEL, SENTINEL}, c1[3], c2[3], c3[3];
    std::int32_t const m = -2, n = -1;
    EXPECT_EQ(0, qdsqrt(c0, c1, c2, c3, a0, z, z, z, &m, &n));
    EXPECT_BITS(2.0, c0[0]);
    EXPECT_BITS(3.0, c0[1]);
    EXPECT_EQ(bt_test::bits(SENTINEL), bt_test::bits(c0[2]));
}

// In place, the output arrays being the input arrays, gives the bits of
// separate arrays: every element is read in full before it is written.
TEST(Qdsqrt, InPlaceEqualsSeparateArrays) {
    std::mt19937_64 rng(0x2143FEDC);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> a[4];
    for (int i = 0; i < 64; ++i) {
        double const x = std::ldexp(1.0 + std::fabs(u(rng)), i - 32);
        a[0].push_back(x);
        a[1].push_back(x * 0x1p-54 * u(rng));
        a[2].push_back(x * 0x1p-108 * u(rng));
        a[3].push_back(x * 0x1p-162 * u(rng));
    }
    for (auto &ak : a) {
        ak.push_back(0.0);  // a zero element and a negative one
        ak.push_back(-1.0);
    }
    std::int32_t const m = 6, n = 11;
    std::vector<double> c[4];
    for (int k = 0; k < 4; ++k) {
        c[k].resize(a[k].size());
    }
    qdsqrt(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(), a[1].data(),
           a[2].data(), a[3].data(), &m, &n);
    qdsqrt(a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[0].data(), a[1].data(),
           a[2].data(), a[3].data(), &m, &n);
    for (std::size_t i = 0; i < a[0].size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_BITS(c[k][i], a[k][i]) << "element " << i << ", component " << k;
        }
    }
}
