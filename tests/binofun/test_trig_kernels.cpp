// The tables of binofun and its trigonometric kernels, which no export
// shows on its own.  The library keeps both internal, so this program
// compiles its own copy of the generated tables.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/fun/dd_trig.hpp"
#include "tests/binofun/trig_cases.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace binotetra;
using bt_test::H;

namespace {

// The double-double nearest to the 320-bit value x: hi = x rounded, lo =
// (x - hi) rounded, both to nearest-even.
dd_value nearest_dd(mpfr_t x) {
    mpfr_t rem;
    mpfr_init2(rem, 320);
    double const hi = mpfr_get_d(x, MPFR_RNDN);
    mpfr_sub_d(rem, x, hi, MPFR_RNDN);
    double const lo = mpfr_get_d(rem, MPFR_RNDN);
    mpfr_clear(rem);
    return {hi, lo};
}

void expect_dd(dd_value expected, dd_value actual, char const *what) {
    EXPECT_BITS(expected.hi, actual.hi) << what;
    EXPECT_BITS(expected.lo, actual.lo) << what;
}

}  // namespace

// Every entry recomputed with MPFR at 320 bits.
TEST(BinofunTables, EveryEntryIsTheNearestDoubleDouble) {
    mpfr_t pi, x;
    mpfr_inits2(320, pi, x, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);

    mpfr_const_log2(x, MPFR_RNDN);
    expect_dd(nearest_dd(x), dd_ln2, "ln 2");
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_exp(x, x, MPFR_RNDN);
    expect_dd(nearest_dd(x), dd_e, "e");
    mpfr_mul_ui(x, pi, 2, MPFR_RNDN);
    expect_dd(nearest_dd(x), dd_2pi, "2 pi");
    mpfr_div_ui(x, pi, 2, MPFR_RNDN);
    expect_dd(nearest_dd(x), dd_pi2, "pi/2");
    mpfr_div_ui(x, pi, 16, MPFR_RNDN);
    expect_dd(nearest_dd(x), dd_pi16, "pi/16");

    for (int k = 3; k <= 17; ++k) {
        mpfr_set_ui(x, 1, MPFR_RNDN);
        for (int i = 2; i <= k; ++i) {
            mpfr_div_ui(x, x, static_cast<unsigned long>(i), MPFR_RNDN);
        }
        std::string const what = "1/" + std::to_string(k) + "!";
        expect_dd(nearest_dd(x), dd_inv_fact_k(k), what.c_str());
    }
    for (int k = 1; k <= 4; ++k) {
        std::string const what = std::to_string(k) + " pi/16";
        mpfr_mul_ui(x, pi, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_div_ui(x, x, 16, MPFR_RNDN);
        mpfr_sin(x, x, MPFR_RNDN);
        expect_dd(nearest_dd(x), dd_sin_table(k), ("sin " + what).c_str());
        mpfr_mul_ui(x, pi, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_div_ui(x, x, 16, MPFR_RNDN);
        mpfr_cos(x, x, MPFR_RNDN);
        expect_dd(nearest_dd(x), dd_cos_table(k), ("cos " + what).c_str());
    }
    mpfr_clears(pi, x, static_cast<mpfr_ptr>(nullptr));
}

// Bit patterns published with the tables, and the split halves of the high
// words that the reduction and the first series terms multiply by.
TEST(BinofunTables, KnownBitPatterns) {
    struct {
        dd_value stored;
        std::uint64_t hi, lo;
    } const rows[] = {
        {dd_ln2, 0x3FE62E42FEFA39EF, 0x3C7ABC9E3B39803F},
        {dd_e, 0x4005BF0A8B145769, 0x3CA4D57EE2B1013A},
        {dd_2pi, 0x401921FB54442D18, 0x3CB1A62633145C07},
        {dd_pi2, 0x3FF921FB54442D18, 0x3C91A62633145C07},
        {dd_pi16, 0x3FC921FB54442D18, 0x3C61A62633145C07},
        {dd_inv_fact_k(3), 0x3FC5555555555555, 0x3C65555555555555},
        {dd_inv_fact_k(4), 0x3FA5555555555555, 0x3C45555555555555},
        {dd_inv_fact_k(6), 0x3F56C16C16C16C17, 0xBBEF49F49F49F49F},
        {dd_inv_fact_k(12), 0x3E21EED8EFF8D898, 0xBAC2AEC959E14C06},
        {dd_inv_fact_k(17), 0x3CE952C77030AD4A, 0x398AC981465DDC6C},
        {dd_sin_table(1), 0x3FC8F8B83C69A60B, 0xBC626D19B9FF8D82},
        {dd_sin_table(2), 0x3FD87DE2A6AEA963, 0xBC672CEDD3D5A610},
        {dd_sin_table(3), 0x3FE1C73B39AE68C8, 0x3C8B25DD267F6600},
        {dd_sin_table(4), 0x3FE6A09E667F3BCD, 0xBC8BDD3413B26456},
        {dd_cos_table(1), 0x3FEF6297CFF75CB0, 0x3C7562172A361FD3},
        {dd_cos_table(2), 0x3FED906BCF328D46, 0x3C7457E610231AC2},
        {dd_cos_table(3), 0x3FEA9B66290EA1A3, 0x3C39F630E8B6DAC8},
        {dd_cos_table(4), 0x3FE6A09E667F3BCD, 0xBC8BDD3413B26456},
    };
    for (auto const &r : rows) {
        EXPECT_BITS(H(r.hi), r.stored.hi);
        EXPECT_BITS(H(r.lo), r.stored.lo);
    }

    struct {
        double word;
        std::uint64_t hi, lo;
    } const halves[] = {
        {dd_2pi.hi, 0x401921FB58000000, 0xBE6DDE9740000000},
        {dd_pi2.hi, 0x3FF921FB58000000, 0xBE4DDE9740000000},
        {dd_pi16.hi, 0x3FC921FB58000000, 0xBE1DDE9740000000},
        {dd_inv_fact_k(3).hi, 0x3FC5555558000000, 0xBE15555558000000},
        {dd_inv_fact_k(4).hi, 0x3FA5555558000000, 0xBDF5555558000000},
    };
    for (auto const &h : halves) {
        dd_value const s = split(h.word);
        EXPECT_BITS(H(h.hi), s.hi) << bt_test::show(h.word);
        EXPECT_BITS(H(h.lo), s.lo) << bt_test::show(h.word);
    }
}

TEST(TrigKernels, ReductionQuadrantAndStep) {
    struct {
        double a;
        double j, k;
    } const cases[] = {{1.0, 1.0, -3.0}, {3.0, 2.0, -1.0}, {-3.0, -2.0, 1.0}};
    for (auto const &c : cases) {
        dd_trig_reduced const r = dd_trig_reduce({c.a, 0.0});
        EXPECT_BITS(c.j, r.j) << c.a;
        EXPECT_BITS(c.k, r.k) << c.a;
    }

    // t = 1 - pi/2 + 3 pi/16 to within the error of the constants.
    dd_trig_reduced const r = dd_trig_reduce({1.0, 0.0});
    mpfr_t pi, t, d;
    mpfr_inits2(320, pi, t, d, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul_ui(t, pi, 5, MPFR_RNDN);  // -pi/2 + 3 pi/16 = -5 pi/16
    mpfr_div_ui(t, t, 16, MPFR_RNDN);
    mpfr_ui_sub(t, 1, t, MPFR_RNDN);
    bt_mp::set_dd(d, r.t.hi, r.t.lo);
    mpfr_sub(d, d, t, MPFR_RNDN);
    EXPECT_LE(std::fabs(mpfr_get_d(d, MPFR_RNDN)), 0x1p-106);
    mpfr_clears(pi, t, d, static_cast<mpfr_ptr>(nullptr));

    // The arguments of the combination tests reach the (j, k) they claim,
    // with a remainder of at most pi/32.
    for (auto const &c : bt_test::TRIG_BRANCH_CASES) {
        dd_trig_reduced const b = dd_trig_reduce({c.a_hi, c.a_lo});
        EXPECT_EQ(c.j, b.j) << bt_test::show(c.a_hi);
        EXPECT_EQ(c.k, b.k) << bt_test::show(c.a_hi);
        EXPECT_LE(std::fabs(b.t.hi), dd_pi16.hi / 2.0) << bt_test::show(c.a_hi);
    }
}

TEST(TrigKernels, SeriesAtZeroAndAtTheEdgeOfTheRange) {
    expect_dd({0.0, 0.0}, dd_sin_taylor({0.0, 0.0}), "sin 0");
    expect_dd({1.0, 0.0}, dd_cos_taylor({0.0, 0.0}), "cos 0");
    dd_sin_cos const z = dd_sincos_taylor({0.0, 0.0});
    expect_dd({0.0, 0.0}, z.s, "sincos 0: sin");
    expect_dd({1.0, 0.0}, z.c, "sincos 0: cos");

    // At pi/32, where the series need the most terms, and at small
    // arguments, where they stop early: within 2^-104 of the value.
    dd_value const pi32 = {dd_pi16.hi / 2.0, dd_pi16.lo / 2.0};
    dd_value const args[] = {pi32,           {-pi32.hi, -pi32.lo}, {0.1, 0.0},
                             {0x1p-30, 0.0}, {3e-16, 0.0},         {1e-9, 0.0}};
    for (dd_value const &a : args) {
        dd_sin_cos const sc = dd_sincos_taylor(a);
        dd_value const s = dd_sin_taylor(a);
        dd_value const c = dd_cos_taylor(a);
        EXPECT_BITS(s.hi, sc.s.hi);
        EXPECT_BITS(s.lo, sc.s.lo);
        bt_mp::dd_error e = bt_mp::dd_error_of(mpfr_sin, a.hi, a.lo, s.hi, s.lo);
        EXPECT_LE(e.err, 0x1p-104 * std::fabs(e.value)) << "sin " << bt_test::show(a.hi);
        e = bt_mp::dd_error_of(mpfr_cos, a.hi, a.lo, c.hi, c.lo);
        EXPECT_LE(e.err, 0x1p-104) << "cos " << bt_test::show(a.hi);
        e = bt_mp::dd_error_of(mpfr_cos, a.hi, a.lo, sc.c.hi, sc.c.lo);
        EXPECT_LE(e.err, 0x1p-104) << "sincos " << bt_test::show(a.hi);
    }
}
