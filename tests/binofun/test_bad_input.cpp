// binofun on bad input: NaN and infinities in each word, zeros of both
// signs, subnormals, values beyond the splitting limit 2^997, words that do
// not form a normalised double-double, and sizes of zero, of mixed sign and
// of both signs negative.  Every call goes through guarded arrays: it must
// return 0, write nothing outside its output arrays and change no input.
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/bad_input.hpp"

using bt_bad::cells;
using bt_bad::make_cells;
using bt_test::H;

namespace {

double const NaN = bt_test::NaN, Inf = bt_test::Inf;
double const Z = bt_bad::any_zero();
double const MAX = std::numeric_limits<double>::max();
double const TINY = H(0x0000000000000001);     // 2^-1074, the least subnormal
double const E20 = H(0x3BC79CA10C924223);      // 1e-20
double const E300 = H(0x01A56E1FC2F8F359);     // 1e-300
double const BIG = H(0x7E6DDD4BAA009303);      // 1e301, beyond 2^997
double const P2_1000 = H(0x7E70000000000000);  // 2^1000

// A row: the argument words, and either the expected result words (NaN
// meaning any NaN, Z a zero of either sign) or, with near > 0, a result
// within 2^-near of f of the sum of the words.
struct row {
    char const *what;
    double a[2];
    double want[2];
    double near;
};

using scalar = int32_t (*)(double *, double *, double const *, double const *);

void check_scalar(char const *name, scalar f, bt_mp::fn which, std::vector<row> const &rows) {
    if (!bt_test::available(f)) GTEST_SKIP() << name << " is not built";
    for (row const &r : rows) {
        cells a[2] = {make_cells(1), make_cells(1)}, out[2] = {make_cells(1), make_cells(1)};
        a[0][0] = r.a[0];
        a[1][0] = r.a[1];
        EXPECT_TRUE(bt_bad::guarded_call(
            {&a[0], &a[1], &out[0], &out[1]}, {&a[0], &a[1]}, {}, nullptr,
            [&] { return f(out[0].data(), out[1].data(), a[0].data(), a[1].data()); }))
            << name << ": " << r.what;
        double const y[2] = {out[0][0], out[1][0]};
        if (r.near > 0.0) {
            EXPECT_TRUE(bt_bad::expect_near(which, r.a, y, 2, r.near)) << name << ": " << r.what;
        } else {
            EXPECT_TRUE(bt_bad::expect_words(r.want, y, 2)) << name << ": " << r.what;
        }
    }
}

// Rows that every trigonometric function answers alike.
std::vector<row> trig_common() {
    return {
        {"NaN", {NaN, 0.0}, {NaN, NaN}, 0},
        {"NaN and a NaN low word", {NaN, NaN}, {NaN, NaN}, 0},
        {"+inf", {Inf, 0.0}, {NaN, NaN}, 0},
        {"-inf", {-Inf, 0.0}, {NaN, NaN}, 0},
        {"NaN low word", {1.0, NaN}, {NaN, NaN}, 0},
        {"infinite low word", {1.0, Inf}, {NaN, NaN}, 0},
        {"quadrant out of range", {H(0x46815E6F773F01A3), 0.0}, {0.0, 10.0}, 0},  // 4.4e31
        {"not normalised: a low word of 2^120 takes the table step out of range",
         {1.0, H(0x4770000000000000)},
         {0.0, 20.0},
         0},
        {"2^106, beyond the reduction's range", {H(0x4690000000000000), 0.0}, {0.0, 10.0}, 0},
        {"3.5e272, beyond the range", {H(0x788488204BEB8AAB), 0.0}, {0.0, 10.0}, 0},
        {"1e301, beyond the range", {BIG, 0.0}, {0.0, 10.0}, 0},
        {"largest binary64, beyond the range", {-MAX, 0.0}, {0.0, 10.0}, 0},
        {"beyond the range with a NaN low word", {BIG, NaN}, {NaN, NaN}, 0},
        {"beyond the range with an infinite low word", {BIG, -Inf}, {NaN, NaN}, 0},
        {"not normalised: (1, 1) is about f(2)", {1.0, 1.0}, {0, 0}, 100},
    };
}

}  // namespace

TEST(BadInput, Ddsqrt) {
    if (!bt_test::available(ddsqrt)) GTEST_SKIP() << "ddsqrt is not built";
    std::vector<row> const rows = {
        {"NaN", {NaN, 0.0}, {NaN, NaN}, 0},
        {"NaN low word", {4.0, NaN}, {NaN, NaN}, 0},
        {"NaN low word of a zero", {0.0, NaN}, {NaN, NaN}, 0},
        {"+inf", {Inf, 0.0}, {NaN, NaN}, 0},
        {"-inf", {-Inf, 0.0}, {NaN, NaN}, 0},
        {"infinite low word", {4.0, Inf}, {Inf, NaN}, 0},
        {"negative infinite low word", {4.0, -Inf}, {-Inf, NaN}, 0},
        {"negative", {-4.0, 0.0}, {NaN, NaN}, 0},
        {"+0", {0.0, 0.0}, {0.0, 0.0}, 0},
        {"-0 gives -0", {-0.0, 0.0}, {-0.0, 0.0}, 0},
        {"-0 with a -0 low word", {-0.0, -0.0}, {-0.0, 0.0}, 0},
        {"zero high word, positive low word", {0.0, E20}, {Inf, NaN}, 0},
        {"zero high word, negative low word", {0.0, -E20}, {-Inf, NaN}, 0},
        {"least subnormal: an exact root", {TINY, 0.0}, {H(0x1E60000000000000), 0.0}, 0},
        {"2^1000, beyond the splitting limit", {P2_1000, 0.0}, {H(0x5F30000000000000), 0.0}, 0},
        {"1e301", {BIG, 0.0}, {0, 0}, 102},
        // The high half of the root rounds to 2^512, whose square overflows:
        // the steps on a/4, doubled.
        {"largest binary64", {MAX, 0.0}, {0, 0}, 104},
        {"largest binary64 and a low word", {MAX, H(0x7C8FFFFFFFFFFFFF)}, {0, 0}, 104},
        {"0x1.ffffff8p+1023", {H(0x7FEFFFFF80000000), 0.0}, {0, 0}, 104},
        {"not normalised: (1, 1) gives (1.5, 0)", {1.0, 1.0}, {1.5, 0.0}, 0},
    };
    check_scalar(
        "ddsqrt",
        [](double *r_hi, double *r_lo, double const *a_hi, double const *a_lo) {
            std::int32_t const one = 1;
            return ddsqrt(r_hi, r_lo, a_hi, a_lo, &one, &one);
        },
        bt_mp::fn::sqrt, rows);

    // All rows as one array: no element affects another.
    std::size_t const n = rows.size();
    cells a[2] = {make_cells(n), make_cells(n)}, r[2] = {make_cells(n), make_cells(n)};
    for (std::size_t i = 0; i < n; ++i) {
        a[0][i] = rows[i].a[0];
        a[1][i] = rows[i].a[1];
    }
    std::int32_t const sz[2] = {static_cast<std::int32_t>(n), 1};
    ASSERT_TRUE(
        bt_bad::guarded_call({&a[0], &a[1], &r[0], &r[1]}, {&a[0], &a[1]}, {sz[0], sz[1]}, sz, [&] {
            return ddsqrt(r[0].data(), r[1].data(), a[0].data(), a[1].data(), &sz[0], &sz[1]);
        }));
    for (std::size_t i = 0; i < n; ++i) {
        double const y[2] = {r[0][i], r[1][i]};
        if (rows[i].near > 0.0) {
            EXPECT_TRUE(bt_bad::expect_near(bt_mp::fn::sqrt, rows[i].a, y, 2, rows[i].near));
        } else {
            EXPECT_TRUE(bt_bad::expect_words(rows[i].want, y, 2)) << rows[i].what;
        }
    }
}

// The count is the exact 64-bit product of the two size cells.  The arrays
// hold exactly that many elements (none for a count of zero or less), so a
// read or write of any other element touches a guard cell.
TEST(BadInput, DdsqrtSizes) {
    if (!bt_test::available(ddsqrt)) GTEST_SKIP() << "ddsqrt is not built";
    struct {
        std::int32_t m, n;
        std::size_t count;
    } const sizes[] = {
        {0, 0, 0},
        {0, 7, 0},
        {7, 0, 0},
        {1, -3, 0},
        {-3, 1, 0},
        {-1, -3, 3},
        {-2, -2, 4},
        {65537, -65535, 0},
        {-65537, 65535, 0},
        {std::numeric_limits<std::int32_t>::min(), 1, 0},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0},
    };
    for (auto const &s : sizes) {
        cells a[2] = {make_cells(s.count), make_cells(s.count)};
        cells r[2] = {make_cells(s.count), make_cells(s.count)};
        for (std::size_t i = 0; i < s.count; ++i) {
            a[0][i] = static_cast<double>((i + 1) * (i + 1));
            a[1][i] = 0.0;
        }
        std::int32_t const sz[2] = {s.m, s.n};
        EXPECT_TRUE(bt_bad::guarded_call(
            {&a[0], &a[1], &r[0], &r[1]}, {&a[0], &a[1]}, {s.m, s.n}, sz,
            [&] {
                return ddsqrt(r[0].data(), r[1].data(), a[0].data(), a[1].data(), &sz[0], &sz[1]);
            }))
            << s.m << " x " << s.n;
        for (std::size_t i = 0; i < s.count; ++i) {
            EXPECT_BITS(static_cast<double>(i + 1), r[0][i]) << s.m << " x " << s.n;
            EXPECT_BITS(0.0, r[1][i]) << s.m << " x " << s.n;
        }
    }
}

TEST(BadInput, Ddexp) {
    check_scalar("ddexp", ddexp, bt_mp::fn::exp,
                 {
                     {"NaN", {NaN, 0.0}, {NaN, NaN}, 0},
                     {"NaN low word", {1.0, NaN}, {NaN, NaN}, 0},
                     {"NaN low word of a zero", {0.0, NaN}, {NaN, NaN}, 0},
                     {"+inf: the overflow answer", {Inf, 0.0}, {0.0, 1.0}, 0},
                     {"-inf", {-Inf, 0.0}, {0.0, 0.0}, 0},
                     {"overflow whatever the low word", {800.0, NaN}, {0.0, 1.0}, 0},
                     {"+inf with a -inf low word", {Inf, -Inf}, {0.0, 1.0}, 0},
                     {"underflow whatever the low word", {-800.0, NaN}, {0.0, 0.0}, 0},
                     {"709", {709.0, 0.0}, {0.0, 1.0}, 0},
                     {"-709", {-709.0, 0.0}, {0.0, 0.0}, 0},
                     {"1e301, beyond the splitting limit", {BIG, 0.0}, {0.0, 1.0}, 0},
                     {"-1e301", {-BIG, 0.0}, {0.0, 0.0}, 0},
                     {"-0", {-0.0, 0.0}, {1.0, 0.0}, 0},
                     {"zero with a -0 low word", {0.0, -0.0}, {1.0, 0.0}, 0},
                     {"least subnormal", {TINY, 0.0}, {1.0, 0.0}, 0},
                     {"not normalised: (0, 1e-300)", {0.0, E300}, {1.0, E300}, 0},
                     // The fast two-sums of the reduction assume a normalised
                     // argument: (0.5, 0.5) keeps only about 55 bits of e.
                     {"not normalised: (0.5, 0.5) is about e", {0.5, 0.5}, {0, 0}, 50},
                 });
}

TEST(BadInput, Ddsin) {
    std::vector<row> rows = trig_common();
    rows.insert(rows.end(),
                {
                    {"+0", {0.0, 0.0}, {0.0, 0.0}, 0},
                    {"-0", {-0.0, 0.0}, {0.0, 0.0}, 0},
                    {"zero high word: the low word is not read", {0.0, NaN}, {0.0, 0.0}, 0},
                    {"not normalised: (0, 1e-20)", {0.0, E20}, {0.0, 0.0}, 0},
                    {"least subnormal", {TINY, 0.0}, {TINY, Z}, 0},
                });
    check_scalar("ddsin", ddsin, bt_mp::fn::sin, rows);
}

TEST(BadInput, Ddcos) {
    std::vector<row> rows = trig_common();
    rows.insert(rows.end(), {
                                {"+0", {0.0, 0.0}, {1.0, 0.0}, 0},
                                {"-0", {-0.0, -0.0}, {1.0, 0.0}, 0},
                                {"NaN low word of a zero", {0.0, NaN}, {NaN, NaN}, 0},
                                {"not normalised: (0, 1e-20)",
                                 {0.0, E20},
                                 {1.0, H(0xB7916C262777579C)},  // -5e-41
                                 0},
                                {"least subnormal", {TINY, 0.0}, {1.0, Z}, 0},
                            });
    check_scalar("ddcos", ddcos, bt_mp::fn::cos, rows);
}

TEST(BadInput, Ddtan) {
    std::vector<row> rows = trig_common();
    rows.insert(rows.end(), {
                                {"+0", {0.0, 0.0}, {0.0, 0.0}, 0},
                                {"-0", {-0.0, 0.0}, {0.0, 0.0}, 0},
                                {"NaN low word of a zero", {0.0, NaN}, {NaN, NaN}, 0},
                                {"not normalised: (0, 1e-20)",
                                 {0.0, E20},
                                 {E20, H(0x336124031C73196E)},  // 3.333333333333333e-61
                                 0},
                                {"least subnormal", {TINY, 0.0}, {TINY, Z}, 0},
                            });
    check_scalar("ddtan", ddtan, bt_mp::fn::tan, rows);
}

// Adding an export to the table without its rows here fails.
TEST(BadInput, EveryExportOfBinofun) {
    EXPECT_TRUE(bt_bad::every_export_has_a_test("binofun"));
}
