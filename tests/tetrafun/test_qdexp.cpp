// qdexp through the public header, as a host calls it: four input and four
// output component arrays, element 0 only.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"
#include "tests/tetrafun/qd4.hpp"
#include "tetrafun.h"

using bt_test::expect_qd4;
using bt_test::H;
using bt_test::Inf;
using bt_test::NaN;
using bt_test::qd4;

namespace {

qd4 call_exp(qd4 const &a) {
    qd4 c;
    EXPECT_EQ(0, qdexp(&c[0], &c[1], &c[2], &c[3], &a[0], &a[1], &a[2], &a[3]));
    return c;
}

double const E20 = H(0x3BC79CA10C924223);  // 1e-20
qd4 const E_CONSTANT = {H(0x4005BF0A8B145769), H(0x3CA4D57EE2B1013A), H(0xB92618713A31D3E2),
                        H(0x35CC5A6D2B53C26C)};
qd4 const ONE = {1.0, 0.0, 0.0, 0.0};
qd4 const ZERO = {0.0, 0.0, 0.0, 0.0};
qd4 const OVERFLOW_ANSWER = {0.0, 1.0, 2.0, 3.0};

}  // namespace

// Arguments answered before any arithmetic, and values of the main path.
TEST(Qdexp, EdgeCasesBitForBit) {
    struct {
        char const *what;
        qd4 a, want;
    } const cases[] = {
        {"+0", {0.0, 0.0, 0.0, 0.0}, ONE},
        {"-0", {-0.0, -0.0, 0.0, -0.0}, ONE},
        {"1 gives the e constant", {1.0, 0.0, 0.0, 0.0}, E_CONSTANT},
        {"1 with a -0 tail", {1.0, -0.0, -0.0, -0.0}, E_CONSTANT},
        {"2",
         {2.0, 0.0, 0.0, 0.0},
         {H(0x401D8E64B8D4DDAE), H(0xBCA9E62E22EFCA4C), H(0x394577508F5CF5ED),
          H(0xB5E86EF0294C2513)}},
        {"0.5",
         {0.5, 0.0, 0.0, 0.0},
         {H(0x3FFA61298E1E069C), H(0xBC8B4690082A4906), H(0xB9280C9C135C1D28),
          H(0x35B30B4759C44BFD)}},
        // d = -1: the final scaling by 2^d for a negative d.
        {"-1",
         {-1.0, 0.0, 0.0, 0.0},
         {H(0x3FD78B56362CEF38), H(0xBC6CA8A4270FADF5), H(0xB90837912B3FD2AA),
          H(0xB5A52711999FB68C)}},
        // (1, 1e-20, 5e-41, -1.9491501579063832e-57)
        {"1e-20", {E20, 0.0, 0.0, 0.0}, {1.0, E20, H(0x37916C262777579C), H(0xB4287853BBDED943)}},
        // Not normalised: the tests see a zero a0 but not a zero argument,
        // and the reduction's subtraction renormalises it to (1e-20, 0, 0, 0).
        {"(0, 1e-20, 0, 0)",
         {0.0, E20, 0.0, 0.0},
         {1.0, E20, H(0x37916C262777579C), H(0xB4287853BBDED943)}},
        {"-709", {-709.0, 0.0, 0.0, 0.0}, ZERO},
        {"-inf", {-Inf, 0.0, 0.0, 0.0}, ZERO},
        {"a0 = -709 with a positive tail", {-709.0, 1.0, 0.0, 0.0}, ZERO},
        {"709", {709.0, 0.0, 0.0, 0.0}, OVERFLOW_ANSWER},
        {"+inf", {Inf, 0.0, 0.0, 0.0}, OVERFLOW_ANSWER},
        {"a0 = 709 with a negative tail", {709.0, -1.0, 0.0, 0.0}, OVERFLOW_ANSWER},
        {"NaN a0", {NaN, 0.0, 0.0, 0.0}, {NaN, NaN, NaN, NaN}},
        {"NaN a2", {0.5, 0.0, NaN, 0.0}, {NaN, NaN, NaN, NaN}},
    };
    for (auto const &c : cases) {
        expect_qd4(c.want, call_exp(c.a), c.what);
    }
}

TEST(Qdexp, MainPathNearTheConstants) {
    // (1, 1e-20) leaves the e shortcut: c0 = 2.718281828459045,
    // c1 = 1.445918719912096e-16.
    qd4 const e_plus = call_exp({1.0, E20, 0.0, 0.0});
    EXPECT_BITS(H(0x4005BF0A8B145769), e_plus[0]);
    EXPECT_BITS(H(0x3CA4D67F9EB69285), e_plus[1]);
    // 708.9, just below the overflow limit: c0 = 7.436322587880697e+307.
    qd4 const big_result = call_exp({H(0x4086273333333333), 0.0, 0.0, 0.0});
    EXPECT_BITS(H(0x7FDA796454E90694), big_result[0]);
    EXPECT_TRUE(std::isfinite(big_result[3]));
}

TEST(Qdexp, InPlaceEqualsSeparateArrays) {
    qd4 const args[] = {{0.5, 0.0, 0.0, 0.0},
                        {1.0, 0.0, 0.0, 0.0},
                        {-3.25, H(0x3C9CD2B297D889BC), 0.0, 0.0},
                        {709.0, 0.0, 0.0, 0.0}};
    for (qd4 const &a : args) {
        qd4 const want = call_exp(a);
        qd4 x = a;
        EXPECT_EQ(0, qdexp(&x[0], &x[1], &x[2], &x[3], &x[0], &x[1], &x[2], &x[3]));
        expect_qd4(want, x, "in place");
    }
}

// Against MPFR: full quad-double arguments over (-708, 708) give results
// within 2^-200 relative of e^a (plus the last subnormal bits, where the
// lower components of a result near e^-708 underflow).
TEST(Qdexp, WithinTwoToTheMinus200OfMpfr) {
    std::mt19937_64 rng(20240607);
    std::uniform_real_distribution<double> lead(-708.0, 708.0), tail(-1.0, 1.0);
    double worst = -1e9;
    for (int i = 0; i < 400; ++i) {
        double const a0 = i < 200 ? lead(rng) : lead(rng) / 708.0 * (i % 7 == 0 ? 1e-3 : 4.0);
        qd4 a = {a0, 0.0, 0.0, 0.0};
        a[1] = std::ldexp(tail(rng), std::ilogb(a0) - 54);
        a[2] = std::ldexp(tail(rng), std::ilogb(a0) - 108);
        a[3] = std::ldexp(tail(rng), std::ilogb(a0) - 162);
        qd4 const r = call_exp(a);

        bt_mp::number truth;
        bt_mp::set_sum(truth.v, a.data(), 4);
        mpfr_exp(truth.v, truth.v, MPFR_RNDN);
        double const err = bt_mp::log2_error(r.data(), 4, truth.v);
        double const rel = err - bt_mp::log2_abs(truth.v);
        bool const ok = rel <= -200.0 || err <= -1072.0;
        EXPECT_TRUE(ok) << "exp of " << bt_test::show(a0) << ": error 2^" << rel << " relative";
        if (err > -1072.0 && rel > worst) {
            worst = rel;
        }
    }
    RecordProperty("worst_log2_relative_error", std::to_string(worst));
}
