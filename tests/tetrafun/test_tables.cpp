// The constants and the sine and cosine tables of tetrafun: the telling
// words bit for bit, and the properties every row must have.  (The test
// tables.tetrafun regenerates the whole file with MPFR and compares it.)
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>

#include "core/fun/qd_tables.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace binotetra;
using bt_mp::number;
using bt_test::H;

namespace {

void expect_qd(std::array<std::uint64_t, 4> const &want, qd_value const &got) {
    EXPECT_EQ(want[0], bt_test::bits(got.c0)) << bt_test::show(got.c0);
    EXPECT_EQ(want[1], bt_test::bits(got.c1)) << bt_test::show(got.c1);
    EXPECT_EQ(want[2], bt_test::bits(got.c2)) << bt_test::show(got.c2);
    EXPECT_EQ(want[3], bt_test::bits(got.c3)) << bt_test::show(got.c3);
}

// Each component at most half an ulp of the one before, and the four within
// half an ulp of c3 of the true value v.
void expect_nearest_expansion(qd_value const &q, mpfr_t const v, char const *what, int row) {
    double const c[4] = {q.c0, q.c1, q.c2, q.c3};
    for (int i = 1; i < 4; ++i) {
        double const half_ulp = std::ldexp(1.0, std::ilogb(c[i - 1]) - 53);
        EXPECT_LE(std::fabs(c[i]), half_ulp) << what << " row " << row << " component " << i;
    }
    double const err = bt_mp::log2_error(c, 4, v);
    EXPECT_LE(err, std::ilogb(c[3]) - 53) << what << " row " << row;
}

// -1 if a < b, 0 if equal, 1 if a > b, by exact value.
int compare(qd_value const &a, qd_value const &b) {
    // Exact at 2300 bits whatever the exponents of the eight words.
    number x(2300), y(2300);
    bt_mp::set_qd(x.v, a);
    bt_mp::set_qd(y.v, b);
    return mpfr_cmp(x.v, y.v);
}

}  // namespace

TEST(TetrafunTables, ConstantsBitForBit) {
    // 0.6931471805599453, 2.3190468138462996e-17, 5.707708438416212e-34, -3.5824322106018114e-50
    expect_qd({0x3FE62E42FEFA39EF, 0x3C7ABC9E3B39803F, 0x3907B57A079A1934, 0xB5AACE93A4EBE5D1},
              qd_ln2);
    // c3 is the established 1.515630159841219e-49, one ulp below the
    // nearest binary64 to the remainder (0x35CC5A6D2B53C26D).
    expect_qd({0x4005BF0A8B145769, 0x3CA4D57EE2B1013A, 0xB92618713A31D3E2, 0x35CC5A6D2B53C26C},
              qd_e);
    expect_qd({0x401921FB54442D18, 0x3CB1A62633145C07, 0xB93F1976B7ED8FBC, 0x35D4CF98E804177D},
              qd_2pi);
    expect_qd({0x3FF921FB54442D18, 0x3C91A62633145C07, 0xB91F1976B7ED8FBC, 0x35B4CF98E804177D},
              qd_pi2);
    expect_qd({0x3F6921FB54442D18, 0x3C01A62633145C07, 0xB88F1976B7ED8FBC, 0x3524CF98E804177D},
              qd_pi1024);
    // pi/2 and pi/1024 are 2 pi scaled exactly.
    EXPECT_BITS(qd_2pi.c3 * 0.25, qd_pi2.c3);
    EXPECT_BITS(qd_2pi.c3 / 2048.0, qd_pi1024.c3);
}

TEST(TetrafunTables, InverseFactorials) {
    ASSERT_EQ(15u, sizeof qd_inv_fact / sizeof qd_inv_fact[0]);
    expect_qd({0x3FC5555555555555, 0x3C65555555555555, 0x3905555555555555, 0x35A5555555555555},
              qd_inv_fact[3 - 3]);
    // 0.041666666666666664, 2.3129646346357427e-18, 1.2839532962581572e-34, 7.127372560245855e-51
    expect_qd({0x3FA5555555555555, 0x3C45555555555555, 0x38E5555555555555, 0x3585555555555555},
              qd_inv_fact[4 - 3]);
    // 4.779477332387385e-14, 4.399205485834081e-31, -4.892212048226615e-49, 1.200866559023689e-65
    expect_qd({0x3D2AE7F3E733B81F, 0x39A1D8656B0EE8CB, 0xB5E6E142A138F825, 0x32743C0C38CCDCC6},
              qd_inv_fact[16 - 3]);
    // 2.8114572543455206e-15, 1.6508842730861433e-31,
    // -2.877771793074479e-50, 4.2711068925629355e-67
    expect_qd({0x3CE952C77030AD4A, 0x398AC981465DDC6C, 0xB5A588B72E53BC5F, 0x3227079E8909271A},
              qd_inv_fact[17 - 3]);
    for (int k = 3; k <= 17; ++k) {
        number v;
        mpfr_fac_ui(v.v, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_ui_div(v.v, 1, v.v, MPFR_RNDN);
        expect_nearest_expansion(qd_inv_fact[k - 3], v.v, "1/k!", k);
    }
}

TEST(TetrafunTables, TellingRows) {
    std::array<std::uint64_t, 4> const sin1 = {0x3F6921F8BECCA4BA, 0x3C02BA407BCAB5B2,
                                               0x389C1D946759135A, 0xB53111887FFA1C11};
    std::array<std::uint64_t, 4> const cos1 = {0x3FEFFFF621621D02, 0xBC76ACFCEBC82813,
                                               0xB90A310BED3C3B2B, 0x35498267FC04D7F8};
    std::array<std::uint64_t, 4> const sin128 = {0x3FD87DE2A6AEA963, 0xBC672CEDD3D5A610,
                                                 0xB8F11E4420E0A4B5, 0xB5930876CF170FAA};
    std::array<std::uint64_t, 4> const cos128 = {0x3FED906BCF328D46, 0x3C7457E610231AC2,
                                                 0xB904F3F87ABE1619, 0xB5AE4A2C9448ED08};
    std::array<std::uint64_t, 4> const half_sqrt2 = {0x3FE6A09E667F3BCD, 0xBC8BDD3413B26456,
                                                     0x39257D3E3ADEC175, 0x35A2775099DA2F59};
    expect_qd(sin1, qd_sin_table(1));
    expect_qd(cos1, qd_cos_table(1));
    expect_qd(sin128, qd_sin_table(128));
    expect_qd(cos128, qd_cos_table(128));
    expect_qd(half_sqrt2, qd_sin_table(256));
    expect_qd(half_sqrt2, qd_cos_table(256));
}

// Every row is the nearest expansion of its value; the sine rows increase
// and the cosine rows decrease strictly; across both tables only the two
// rows 256 are equal.
TEST(TetrafunTables, RowProperties) {
    number angle, v;
    std::set<std::array<std::uint64_t, 4>> seen;
    int duplicates = 0;
    for (int k = 1; k <= 256; ++k) {
        mpfr_const_pi(angle.v, MPFR_RNDN);
        mpfr_mul_si(angle.v, angle.v, k, MPFR_RNDN);
        mpfr_div_2ui(angle.v, angle.v, 10, MPFR_RNDN);
        mpfr_sin(v.v, angle.v, MPFR_RNDN);
        expect_nearest_expansion(qd_sin_table(k), v.v, "sin", k);
        mpfr_cos(v.v, angle.v, MPFR_RNDN);
        expect_nearest_expansion(qd_cos_table(k), v.v, "cos", k);
        if (k > 1) {
            EXPECT_LT(0, compare(qd_sin_table(k), qd_sin_table(k - 1))) << "sin row " << k;
            EXPECT_GT(0, compare(qd_cos_table(k), qd_cos_table(k - 1))) << "cos row " << k;
        }
        for (qd_value const &q : {qd_sin_table(k), qd_cos_table(k)}) {
            std::array<std::uint64_t, 4> const key = {bt_test::bits(q.c0), bt_test::bits(q.c1),
                                                      bt_test::bits(q.c2), bt_test::bits(q.c3)};
            if (!seen.insert(key).second) {
                ++duplicates;
                EXPECT_EQ(256, k) << "a repeated row";
            }
        }
    }
    EXPECT_EQ(1, duplicates);
}

TEST(TetrafunTables, ConstantsAreNearestExpansions) {
    number v;
    mpfr_const_log2(v.v, MPFR_RNDN);
    expect_nearest_expansion(qd_ln2, v.v, "ln 2", 0);
    mpfr_const_pi(v.v, MPFR_RNDN);
    mpfr_mul_2ui(v.v, v.v, 1, MPFR_RNDN);
    expect_nearest_expansion(qd_2pi, v.v, "2 pi", 0);
    // e: the kept c3 is one ulp off the nearest, so within 1.5 ulps.
    mpfr_set_ui(v.v, 1, MPFR_RNDN);
    mpfr_exp(v.v, v.v, MPFR_RNDN);
    double const c[4] = {qd_e.c0, qd_e.c1, qd_e.c2, qd_e.c3};
    double const ulp_c3 = std::ilogb(qd_e.c3) - 52;
    EXPECT_GT(bt_mp::log2_error(c, 4, v.v), ulp_c3 - 1.0);
    EXPECT_LT(bt_mp::log2_error(c, 4, v.v), ulp_c3 + std::log2(1.5));
}
