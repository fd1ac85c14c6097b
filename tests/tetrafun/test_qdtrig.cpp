// qdsin, qdcos and qdtan through the public header, as a host calls them,
// and the reduction and Taylor kernels through core/fun/qd_trig.hpp.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/fun/qd_trig.hpp"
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

using export_fn = int32_t (*)(double *, double *, double *, double *, double const *,
                              double const *, double const *, double const *);

struct function {
    char const *name;
    export_fn f;
    int (*mpfr_f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
};
function const SIN = {"qdsin", qdsin, mpfr_sin};
function const COS = {"qdcos", qdcos, mpfr_cos};
function const TAN = {"qdtan", qdtan, mpfr_tan};

qd4 call(function const &fn, qd4 const &a) {
    qd4 c;
    EXPECT_EQ(0, fn.f(&c[0], &c[1], &c[2], &c[3], &a[0], &a[1], &a[2], &a[3]));
    return c;
}

void expect_qd(qd4 const &want, binotetra::qd_value const &got, std::string const &what) {
    expect_qd4(want, {got.c0, got.c1, got.c2, got.c3}, what);
}

qd4 neg(qd4 const &a) {
    return {-a[0], -a[1], -a[2], -a[3]};
}

qd4 const ZERO = {0.0, 0.0, 0.0, 0.0};
qd4 const ONE = {1.0, 0.0, 0.0, 0.0};
qd4 const MARKER = {0.0, 0.0, 0.0, 1.0};
qd4 const NAN4 = {NaN, NaN, NaN, NaN};
double const PI_2 = H(0x3FF921FB54442D18);  // 1.5707963267948966
// 3.141592653589793, just below pi: its quotient by 2 pi rounds to 0.5 in c0,
// so one turn is taken off and the quadrant is -2.
double const PI = H(0x400921FB54442D18);
double const E5 = H(0x3EE4F8B588E368F1);  // 1e-5

// log2 of the error of fn(a) against MPFR: absolute for sin and cos, and
// for the tangent relative to max(1, |tan a|) / |cos a| (the quotient
// amplifies the error of a small cosine).
double log2_error(function const &fn, qd4 const &a, qd4 const &r) {
    bt_mp::number x, truth;
    bt_mp::set_sum(x.v, a.data(), 4);
    fn.mpfr_f(truth.v, x.v, MPFR_RNDN);
    double err = bt_mp::log2_error(r.data(), 4, truth.v);
    if (fn.f == qdtan) {
        err -= std::max(0.0, bt_mp::log2_abs(truth.v));
        mpfr_cos(truth.v, x.v, MPFR_RNDN);
        err += std::min(0.0, bt_mp::log2_abs(truth.v));
    }
    return err;
}

}  // namespace

TEST(QdTrigKernels, NearestIntegerOfAQuadDouble) {
    double const e17 = H(0x3C670EF54646D497);  // 1e-17
    struct {
        qd4 a, want;
    } const cases[] = {
        // The components after the first non-whole one are dropped unseen.
        {{2.5, -e17, 0.0, 0.0}, {3.0, 0.0, 0.0, 0.0}},
        {{-2.5, e17, 0.0, 0.0}, {-3.0, 0.0, 0.0, 0.0}},
        // (3, 1, 0, 0) renormalised.
        {{3.0, 0.5, 0.0, 0.0}, {4.0, 0.0, 0.0, 0.0}},
        {{2.7, 0.5, 0.25, 0.0}, {3.0, 0.0, 0.0, 0.0}},
        {{4503599627370496.0, 3.0, -0.5, 0.0}, {4503599627370498.0, 0.0, 0.0, 0.0}},
    };
    for (auto const &c : cases) {
        expect_qd(c.want, binotetra::qd_nint({c.a[0], c.a[1], c.a[2], c.a[3]}),
                  "qd_nint of " + bt_test::show(c.a[0]));
    }
}

TEST(QdTrigKernels, ReductionAndSeries) {
    binotetra::qd_trig_reduced const half = binotetra::qd_trig_reduce({0.5, 0.0, 0.0, 0.0});
    EXPECT_BITS(0.0, half.j);
    EXPECT_BITS(163.0, half.k);
    // (-7.773685071904088e-05, -5.355428188152319e-21, -2.620653442516259e-37,
    //  -9.453191478476153e-55)
    expect_qd({H(0xBF1460D4ED16CE9E), H(0xBBB94A50BED30C26), H(0xB8564B471DEBDC08),
               H(0xB4B72DDD4D7A0000)},
              half.t, "remainder of 0.5");
    binotetra::qd_trig_reduced const three = binotetra::qd_trig_reduce({3.0, 0.0, 0.0, 0.0});
    EXPECT_BITS(2.0, three.j);
    EXPECT_BITS(-46.0, three.k);
    binotetra::qd_trig_reduced const minus3 = binotetra::qd_trig_reduce({-3.0, 0.0, 0.0, 0.0});
    EXPECT_BITS(-2.0, minus3.j);
    EXPECT_BITS(46.0, minus3.k);

    // (9.999999999833334e-06, 6.182336062862823e-22, -1.5862846761915296e-38,
    //  -4.104821366557711e-55)
    qd4 const sin_e5 = {H(0x3EE4F8B588E1E8A2), H(0x3B875B30450B875E), H(0xB8159765370D12DC),
                        H(0xB4A42146B9487342)};
    expect_qd(sin_e5, binotetra::qd_sin_taylor({E5, 0.0, 0.0, 0.0}), "qd_sin_taylor(1e-5)");
    expect_qd(sin_e5, binotetra::qd_sincos_taylor({E5, 0.0, 0.0, 0.0}).s,
              "sine of qd_sincos_taylor(1e-5)");
    expect_qd(ZERO, binotetra::qd_sin_taylor({-0.0, 0.0, 0.0, 0.0}), "qd_sin_taylor(-0)");
    expect_qd(ONE, binotetra::qd_cos_taylor({0.0, 1.0, 2.0, 3.0}), "qd_cos_taylor(0, 1, 2, 3)");
}

// Values of the three exports, each reaching a different part of the
// combination tables.
TEST(QdTrig, EdgeCasesBitForBit) {
    struct {
        function const &fn;
        double a;
        qd4 want;
    } const cases[] = {
        // j = 0, k = 163
        {SIN,
         0.5,
         {H(0x3FDEAEE8744B05F0), H(0xBC5789B43C9B027D), H(0x38FED9992F45B4FD),
          H(0xB5943B0CA9D33F22)}},
        {COS,
         0.5,
         {H(0x3FEC1528065B7D50), H(0xBC8892111312E828), H(0xB91499EAA6A65316),
          H(0x35A3E87D57AE46A8)}},
        {TAN,
         0.5,
         {H(0x3FE17B4F5BF3474A), H(0x3C80C5E59201E209), H(0x39013322999DFA8C),
          H(0xB590A81906FD6F31)}},
        // j = 2, k = -46
        {SIN,
         3.0,
         {H(0x3FC210386DB6D55B), H(0x3C63C7205D08D063), H(0xB907CB4D28748215),
          H(0x359678F73900049F)}},
        {COS,
         3.0,
         {H(0xBFEFAE04BE85E5D2), H(0xBC883EFFC17EFB54), H(0x392F582942B6B8F2),
          H(0xB5C03577E1B3231E)}},
        {TAN,
         3.0,
         {H(0xBFC23EF71254B86F), H(0xBC3996164FBFF0A8), H(0xB8D54A7853FDA380),
          H(0x3567854FF38B267A)}},
        // j = 0, k = -173 after one turn
        {SIN,
         100.0,
         {H(0xBFE03425B78C4DB8), H(0xBC4C23D8557420FB), H(0x38DBC72A1DB6ABCC),
          H(0x3575EA8BDFB261D9)}},
        {TAN,
         100.0,
         {H(0xBFE2CA74D62B5D38), H(0x3C841BCCBB510DEE), H(0x3905401DBC6B559F),
          H(0x35A4E284E6DC3764)}},
        // k = 0: the separate series for sine and cosine, the joint kernel
        // (cosine through a square root) for the tangent.
        {SIN,
         E5,
         {H(0x3EE4F8B588E1E8A2), H(0x3B875B30450B875E), H(0xB8159765370D12DC),
          H(0xB4A42146B9487342)}},
        {COS,
         E5,
         {H(0x3FEFFFFFFFF920C8), H(0x3C53149F1007A5F5), H(0xB8E00B7D7ECF29C6),
          H(0x3588692BA7CB8CB5)}},
        {TAN,
         E5,
         {H(0x3EE4F8B588E6698E), H(0x3B8149C4994A1850), H(0x381CACE9583839BC),
          H(0x3481FBDC304959D4)}},
        // j = 1, k = 0
        {SIN, PI_2, {1.0, H(0xB92377CE858A5D48), H(0x3598AC58C5EC6756), H(0xB215E9399AE76946)}},
        {COS,
         PI_2,
         {H(0x3C91A62633145C07), H(0xB91F1976B7ED8FBC), H(0x3599FA81376BFE6F),
          H(0xB2214BA23B34B239)}},
        {TAN,
         PI_2,
         {H(0x434D02967C31CDB5), H(0xBFCF3C72FE49AA2A), H(0xBC4F550E0FC9F7DB),
          H(0xB8D8D814EF502C41)}},
    };
    for (auto const &c : cases) {
        expect_qd4(c.want, call(c.fn, {c.a, 0.0, 0.0, 0.0}),
                   std::string(c.fn.name) + " of " + bt_test::show(c.a));
    }
}

// Zeros, non-numbers and the arguments beyond the reduction's range.
TEST(QdTrig, FixedAnswers) {
    struct {
        qd4 a, sin, cos, tan;
    } const cases[] = {
        {{0.0, 0.0, 0.0, 0.0}, ZERO, ONE, ZERO},
        {{-0.0, 0.0, 0.0, 0.0}, ZERO, ONE, ZERO},
        // A zero c0 decides, whatever the other components hold.
        {{0.0, 1e-300, 0.0, 0.0}, ZERO, ONE, ZERO},
        {{-0.0, 1.0, 2.0, 3.0}, ZERO, ONE, ZERO},
        {{Inf, 0.0, 0.0, 0.0}, NAN4, NAN4, NAN4},
        {{-Inf, 0.0, 0.0, 0.0}, NAN4, NAN4, NAN4},
        {{NaN, 0.0, 0.0, 0.0}, NAN4, NAN4, NAN4},
        {{0.5, 0.0, NaN, 0.0}, NAN4, NAN4, NAN4},
        // Beyond the reduction's range (a finite argument with |c0| >= 2^212)
        // the marker, and for the tangent the marker over itself, NaN:
        // 2^212, 1e300, 1e302 (where the products of the reduction would
        // overflow) and the largest binary64, with lower components.
        {{H(0x4D30000000000000), 0.0, 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{-H(0x4D30000000000000), H(0x49D0000000000000), 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{H(0x4D30000000000000), -H(0x49D0000000000000), H(0x4670000000000000), 0.0},
         MARKER,
         MARKER,
         NAN4},
        {{H(0x7E37E43C8800759C), 0.0, 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{-H(0x7E37E43C8800759C), 0.0, 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{1e302, 0.0, 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{-H(0x7FEFFFFFFFFFFFFF), -H(0x7C80000000000000), 0.0, 0.0}, MARKER, MARKER, NAN4},
        // A NaN or infinite component gives NaN, also beyond the range.
        {{1e302, 0.0, NaN, 0.0}, NAN4, NAN4, NAN4},
        {{1e302, 0.0, 0.0, -Inf}, NAN4, NAN4, NAN4},
    };
    for (auto const &c : cases) {
        std::string const what = " of " + bt_test::show(c.a[0]) + ", " + bt_test::show(c.a[1]);
        expect_qd4(c.sin, call(SIN, c.a), "qdsin" + what);
        expect_qd4(c.cos, call(COS, c.a), "qdcos" + what);
        expect_qd4(c.tan, call(TAN, c.a), "qdtan" + what);
    }
}

// Both sides of the end of the reduction's range, 2^212: below it the
// values of the reduction (bit for bit; the absolute error |a| 2^-212 leaves
// no right bit here, and some arguments give exact zeros and ones), from it
// on the marker, and for the tangent the marker over itself.
TEST(QdTrig, BothSidesOfTheEndOfTheRange) {
    struct {
        qd4 a, sin, cos, tan;
    } const cases[] = {
        {{H(0x4D2FFFFFFFFFFFFF), 0.0, 0.0, 0.0},
         {H(0x3FE326AF0DCFCAB1), H(0xBC8FD42734161659), H(0x3925C960857D18F5),
          H(0x35C14AAAF9564799)},
         {H(0xBFE9A2F7EF858B7D), H(0xBC7587CFAA17E973), H(0x391AE20382CB90C1),
          H(0x35AC46F7D5C60CC8)},
         {H(0xBFE7E79B4E00BB15), H(0x3C84D92DDFF31690), H(0x39255B458A71440D),
          H(0xB5BD453B2E51A86C)}},
        {{H(0xCD2FFFFFFFFFFFFF), H(0x49C0000000000000), H(0xC660000000000000), 0.0},
         {H(0xBFEFEB7A9B2C6D8B), H(0x3C70C8F40129A886), H(0xB91FB2D9BC23994C),
          H(0x35BAB1DFE4D74220)},
         {H(0x3FB21BD54FC5F9A7), H(0x3C50FCB936B1CE7E), H(0xB8FE476591596A26),
          H(0x359370984087B20F)},
         {H(0xC02C33ED50B88777), H(0xBCC697584F023122), H(0xB95F7738390938D2),
          H(0x35F05B738037CCD7)}},
        // The reduction cancels exactly: plain zero and one.
        {{H(0x4D2FFFFFFFFFFFFE), H(0xC9B8000000000000), H(0x4630000000000000),
          H(0xC2E0000000000000)},
         ZERO,
         ONE,
         ZERO},
        {{H(0x4CC5000000000000), H(0x4950000000000000), 0.0, 0.0},
         {H(0xBFED9E7C646DB7E4), H(0x3C640D67D5A9B456), H(0x3904823EDB2C39B5),
          H(0x35A341138A967744)},
         {H(0xBFD83989FB4E2095), H(0x3C62345CFBA062DA), H(0x38E207385D6D1484),
          H(0x35872D2C155692C0)},
         {H(0x40039016E92F4375), H(0xBCA7168983DB3A60), H(0xB932C6E8A15D3B1E),
          H(0xB5D1CB140B9BCB3E)}},
        {{H(0x4D30000000000000), 0.0, 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{H(0x4D30000000000000), -H(0x49D0000000000000), 0.0, 0.0}, MARKER, MARKER, NAN4},
        {{-H(0x4D30000000000001), H(0x49E0000000000000), -H(0x4670000000000000), 0.0},
         MARKER,
         MARKER,
         NAN4},
    };
    for (auto const &c : cases) {
        std::string const what = " of " + bt_test::show(c.a[0]) + ", " + bt_test::show(c.a[1]);
        expect_qd4(c.sin, call(SIN, c.a), "qdsin" + what);
        expect_qd4(c.cos, call(COS, c.a), "qdcos" + what);
        expect_qd4(c.tan, call(TAN, c.a), "qdtan" + what);
    }
}

// One argument for every quadrant j and sign of the table step k that the
// reduction produces (j = 2 comes with k <= 0 and j = -2 with k >= 0, since
// the first remainder lies in [-pi, pi]).  Each result must be the true
// value to 2^-200, so a swapped or mis-signed combination cannot pass.
TEST(QdTrig, EveryBranchOfTheCombination) {
    struct {
        double a;
        int j, k_sign;
    } const branches[] = {
        {0.5, 0, 1},    {-0.5, 0, -1}, {E5, 0, 0},       {2.0, 1, 1},    {1.2, 1, -1},
        {PI_2, 1, 0},   {-1.2, -1, 1}, {-2.0, -1, -1},   {-PI_2, -1, 0}, {3.0, 2, -1},
        {3.1412, 2, 0}, {-3.0, -2, 1}, {-3.1412, -2, 0}, {PI, -2, 0},    {3.5, -2, 1},
        {-3.5, 2, -1},  {6.2, 0, -1},  {-6.2, 0, 1},     {100.0, 0, -1},
    };
    for (auto const &b : branches) {
        binotetra::qd_trig_reduced const r = binotetra::qd_trig_reduce({b.a, 0.0, 0.0, 0.0});
        ASSERT_EQ(b.j, r.j) << bt_test::show(b.a);
        ASSERT_EQ(b.k_sign, (r.k > 0.0) - (r.k < 0.0)) << bt_test::show(b.a);
        qd4 const a = {b.a, 0.0, 0.0, 0.0};
        for (function const &fn : {SIN, COS, TAN}) {
            EXPECT_LE(log2_error(fn, a, call(fn, a)), -200.0)
                << fn.name << " of " << bt_test::show(b.a) << " (j = " << b.j << ", k = " << r.k
                << ")";
        }
    }
}

// sin and tan are odd and cos is even, bit for bit.
TEST(QdTrig, SymmetryBitForBit) {
    std::vector<qd4> args = {{0.5, 0.0, 0.0, 0.0}, {3.0, 0.0, 0.0, 0.0},  {100.0, 0.0, 0.0, 0.0},
                             {E5, 0.0, 0.0, 0.0},  {PI_2, 0.0, 0.0, 0.0}, {PI, 0.0, 0.0, 0.0},
                             {2.0, 0.0, 0.0, 0.0}, {1.2, 0.0, 0.0, 0.0}};
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> lead(-100.0, 100.0), tail(-1.0, 1.0);
    for (int i = 0; i < 100; ++i) {
        double const a0 = lead(rng);
        args.push_back({a0, std::ldexp(tail(rng), std::ilogb(a0) - 54),
                        std::ldexp(tail(rng), std::ilogb(a0) - 108), 0.0});
    }
    for (qd4 const &a : args) {
        std::string const what = " of -" + bt_test::show(a[0]);
        expect_qd4(neg(call(SIN, a)), call(SIN, neg(a)), "qdsin" + what);
        expect_qd4(call(COS, a), call(COS, neg(a)), "qdcos" + what);
        expect_qd4(neg(call(TAN, a)), call(TAN, neg(a)), "qdtan" + what);
    }
}

TEST(QdTrig, InPlaceEqualsSeparateAddresses) {
    qd4 const args[] = {{0.5, 0.0, 0.0, 0.0},
                        {E5, 0.0, 0.0, 0.0},
                        {-7.25, H(0x3C9CD2B297D889BC), H(0x39357D3E3ADEC175), 0.0},
                        {H(0x7E37E43C8800759C), 0.0, 0.0, 0.0}};
    for (function const &fn : {SIN, COS, TAN}) {
        for (qd4 const &a : args) {
            qd4 const want = call(fn, a);
            qd4 x = a;
            EXPECT_EQ(0, fn.f(&x[0], &x[1], &x[2], &x[3], &x[0], &x[1], &x[2], &x[3]));
            expect_qd4(want, x, std::string(fn.name) + " in place of " + bt_test::show(a[0]));
        }
    }
}

// Against MPFR on full quad-double arguments over (-100, 100): sine and
// cosine within 2^-200 absolute, the tangent within 2^-200 relative to
// max(1, |tan a|) times 1 / |cos a| (the quotient amplifies the error of a
// small cosine).  Larger arguments lose one bit per doubling of |a| to the
// reduction: the bound there is 2^-206 |a|.
TEST(QdTrig, WithinTheBoundOfMpfr) {
    std::mt19937_64 rng(314159);
    std::uniform_real_distribution<double> lead(-100.0, 100.0), tail(-1.0, 1.0);
    std::vector<qd4> args;
    for (int i = 0; i < 300; ++i) {
        double const a0 = i % 10 == 0 ? lead(rng) * 1e-3 : lead(rng);
        args.push_back({a0, std::ldexp(tail(rng), std::ilogb(a0) - 54),
                        std::ldexp(tail(rng), std::ilogb(a0) - 108),
                        std::ldexp(tail(rng), std::ilogb(a0) - 162)});
    }
    for (double big : {1e3, -7.5e4, 1e6, 3.3e9, -1e12, 1e15, 1e20}) {
        args.push_back({big, 0.0, 0.0, 0.0});
    }
    double worst[3] = {-1e9, -1e9, -1e9};
    for (qd4 const &a : args) {
        double const allowance = std::max(0.0, std::log2(std::fabs(a[0]) / 64.0));
        int i = 0;
        for (function const &fn : {SIN, COS, TAN}) {
            double const err = log2_error(fn, a, call(fn, a));
            EXPECT_LE(err - allowance, -200.0) << fn.name << " of " << bt_test::show(a[0]);
            worst[i] = std::max(worst[i], err - allowance);
            ++i;
        }
    }
    RecordProperty("worst_log2_error_sin", std::to_string(worst[0]));
    RecordProperty("worst_log2_error_cos", std::to_string(worst[1]));
    RecordProperty("worst_log2_error_tan", std::to_string(worst[2]));
}
