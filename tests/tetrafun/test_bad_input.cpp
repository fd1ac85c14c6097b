// tetrafun on bad input: NaN and infinities in each word, zeros of both
// signs, subnormals, values beyond the splitting limit 2^997, words that do
// not form a normalised quad-double, exponents without an integer part, and
// sizes of zero, of mixed sign and of both signs negative.  Every call goes
// through guarded arrays: it must return 0, write nothing outside its output
// arrays and change no input.
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/bad_input.hpp"

using bt_bad::cells;
using bt_bad::make_cells;
using bt_test::H;

namespace {

double const NaN = bt_test::NaN, Inf = bt_test::Inf;
double const TINY = H(0x0000000000000001);    // 2^-1074
double const E300 = H(0x01A56E1FC2F8F359);    // 1e-300
// Stays just under the splitting limit: 2^997 is about 1.34e300, so this value can still be split
// into halves, while BIG below cannot.
double const E300P = H(0x7E37E43C8800759C);   // 1e300
double const BIG = H(0x7EA2AA4F4A405BE2);     // 1e302, beyond 2 pi 2^997
// The rows that use this exact value expect the out-of-range answer, so the range stops short of
// 2^212 itself.
double const P2_212 = H(0x4D30000000000000);  // 2^212, the end of the trigonometric range

// A row: the four argument words and either the expected result words (NaN
// meaning any NaN, Z a zero of either sign) or, with near > 0, a result
// within 2^-near of f of the sum of the words.
struct row {
    char const *what;
    double a[4];
    // Read only when near is 0. Rows with a tolerance leave it as {}, which fills it with zeros
    // that nothing compares.
    double want[4];
    // A number of bits, not an error: 200 accepts a result within 2^-200. Zero selects the
    // word-by-word comparison with want.
    double near;
};

// Stands in want where a row accepts +0 and -0 alike. A plain 0.0 or -0.0 there also fixes the
// sign, as the row "-0 gives -0" of qdsqrt needs.
double const Z = bt_bad::any_zero();

// Calls f on one element through guarded arrays of one cell each.
template <class F>
void check_rows(char const *name, bool present, F f, bt_mp::fn which,
                std::vector<row> const &rows) {
    // GTEST_SKIP returns from this helper, not from the test that called it. Each caller therefore
    // makes check_rows its last statement, so that nothing runs after a skip.
    if (!present) GTEST_SKIP() << name << " is not built";
    for (row const &r : rows) {
        // Fresh cells for each row, so that a result left by the previous row cannot pass for the
        // result of this one.
        cells a[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        cells c[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        for (int j = 0; j < 4; ++j) a[j][0] = r.a[j];
        // The first list holds all eight arrays, the second just the four inputs, which must come
        // back unchanged. Sizes and their pointer stay empty because the calls made here take none
        // from the table. The lambda captures by reference, and c and a reach f as pointers to
        // their first cells.
        EXPECT_TRUE(bt_bad::guarded_call({&a[0], &a[1], &a[2], &a[3], &c[0], &c[1], &c[2], &c[3]},
                                         {&a[0], &a[1], &a[2], &a[3]}, {}, nullptr,
                                         [&] { return f(c, a); }))
            << name << ": " << r.what;
        double const y[4] = {c[0][0], c[1][0], c[2][0], c[3][0]};
        if (r.near > 0.0) {
            // The reference is f of the sum of the four argument words, so a row that is not
            // normalised is judged by its value: (1, 1, 0, 0) counts as 2. This is the one use of
            // `which`.
            EXPECT_TRUE(bt_bad::expect_near(which, r.a, y, 4, r.near)) << name << ": " << r.what;
        } else {
            EXPECT_TRUE(bt_bad::expect_words(r.want, y, 4)) << name << ": " << r.what;
        }
    }
}

using scalar = int32_t (*)(double *, double *, double *, double *, double const *, double const *,
                           double const *, double const *);

// Adapts an export without size arguments to the call shape of check_rows. The function pointer is
// captured by value, so the returned lambda outlives the parameter. qdsqrt and qdpow take sizes
// and need their own lambdas.
auto scalar_call(scalar f) {
    return [f](cells *c, cells *a) {
        return f(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(), a[1].data(),
                 a[2].data(), a[3].data());
    };
}

// Rows that the three trigonometric functions answer alike.
std::vector<row> trig_common() {
    // Returned by value, so each test appends its own rows to a private copy. The two rows beyond
    // the range fix a precedence: a NaN or infinite lower word gives NaN, even though BIG with
    // zero lower words gives the marker in qdsin and qdcos.
    return {
        {"NaN", {NaN, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"+inf", {Inf, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"-inf", {-Inf, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"NaN second word", {1.0, NaN, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"NaN last word", {1.0, 0, 0, NaN}, {NaN, NaN, NaN, NaN}, 0},
        {"infinite third word", {1.0, 0, Inf, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"beyond the range with a NaN last word", {BIG, 0, 0, NaN}, {NaN, NaN, NaN, NaN}, 0},
        {"beyond the range with an infinite second word",
         {-BIG, Inf, 0, 0},
         {NaN, NaN, NaN, NaN},
         0},
        {"not normalised: (1, 1, 0, 0) is about f(2)", {1.0, 1.0, 0, 0}, {}, 200},
    };
}

}  // namespace

// A zero leading word does not end the matter here: the lower words are still looked at, and a
// non-zero or NaN one turns the answer into NaN. The steps quoted for (1, 1, 0, 0) follow x +
// x(0.5 - h x^2): 1 - 0.5 = 0.5, then 0.5 + 0.125 = 0.625, then 0.625 + 0.068359375 = 0.693359375.
// That row pins the exact words, not a good root.
TEST(BadInput, Qdsqrt) {
    std::vector<row> const rows = {
        {"NaN", {NaN, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"NaN second word", {4.0, NaN, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"NaN last word", {4.0, 0, 0, NaN}, {NaN, NaN, NaN, NaN}, 0},
        {"infinite third word", {4.0, 0, -Inf, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"+inf", {Inf, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"-inf", {-Inf, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"negative", {-4.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"+0", {0.0, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}, 0},
        {"-0 gives -0", {-0.0, -0.0, 0, -0.0}, {-0.0, 0.0, 0.0, 0.0}, 0},
        {"zero leading word, non-zero lower word", {0.0, E300, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"NaN lower word of a zero", {0.0, NaN, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
        {"4", {4.0, 0, 0, 0}, {2.0, 0.0, 0.0, 0.0}, 0},
        {"1e300, the largest order the kernel's split allows", {E300P, 0, 0, 0}, {}, 75},
        // Three Newton steps of the reciprocal root from 1 / sqrt(1) = 1 with
        // h = 1: 0.5, 0.625, 0.693359375, times 2: far from the root of 2.
        {"not normalised: (1, 1, 0, 0)", {1.0, 1.0, 0, 0}, {1.38671875, 0.0, 0.0, 0.0}, 0},
    };
    // qdsqrt takes its two sizes by address. Both pointers may name the same cell here, and 1 x 1
    // asks for one element.
    auto const call = [](cells *c, cells *a) {
        std::int32_t const one = 1;
        return qdsqrt(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(), a[1].data(),
                      a[2].data(), a[3].data(), &one, &one);
    };
    check_rows("qdsqrt", bt_test::available(qdsqrt), call, bt_mp::fn::sqrt, rows);
}

// The count is the exact 64-bit product of the size cells; the arrays hold
// exactly that many elements, so any other element touched is a guard cell.
TEST(BadInput, QdsqrtAndQdpowSizes) {
    std::int32_t const MIN = std::numeric_limits<std::int32_t>::min();
    struct {
        std::int32_t m, n;
        // The product when it is positive, otherwise 0. The pair 65537 and -65535 shows why 64
        // bits matter: the product is -4294967295, which wraps to 1 in 32 bits and would make the
        // export touch an element that does not exist.
        std::size_t count;
    } const sizes[] = {{0, 0, 0},   {0, 3, 0},
                       {3, 0, 0},   {2, -1, 0},
                       {-1, 2, 0},  {-1, -3, 3},
                       {-2, -1, 2}, {65537, -65535, 0},
                       {MIN, 1, 0}, {MIN, std::numeric_limits<std::int32_t>::max(), 0}};
    double const e = 2.0;
    for (int pow = 0; pow < 2; ++pow) {
        // Moves on instead of skipping the test, so a build with one of the two exports still
        // checks that one.
        if (!(pow ? bt_test::available(qdpow) : bt_test::available(qdsqrt))) continue;
        for (auto const &s : sizes) {
            std::vector<cells> a, c;
            for (int j = 0; j < 4; ++j) {
                // Lower words start at zero, so each argument is exactly its leading word.
                a.push_back(make_cells(s.count, 0.0));
                c.push_back(make_cells(s.count));
            }
            // Perfect squares keep both answers exact: with three elements the inputs are 1, 4, 9,
            // the roots 1, 2, 3 and the squares 1, 16, 81. That is what allows the bitwise
            // comparison below.
            for (std::size_t i = 0; i < s.count; ++i)
                a[0][i] = static_cast<double>((i + 1) * (i + 1));
            // One exponent cell serves all elements, whatever the count. It is guarded as an input
            // in the qdsqrt pass too, where the call does not use it.
            cells ec = make_cells(1, e);
            std::int32_t const sz[2] = {s.m, s.n};
            // The addresses are taken after both vectors are filled. An earlier pointer could
            // dangle, because push_back may move the cells.
            std::vector<cells *> arrays = {&a[0], &a[1], &a[2], &a[3], &c[0],
                                           &c[1], &c[2], &c[3], &ec};
            EXPECT_TRUE(bt_bad::guarded_call(
                arrays, {&a[0], &a[1], &a[2], &a[3], &ec}, {s.m, s.n}, sz,
                [&] {
                    // The lambda has no declared return type, so both branches must return the
                    // same type.
                    if (pow) {
                        return qdpow(c[0].data(), c[1].data(), c[2].data(), c[3].data(),
                                     a[0].data(), a[1].data(), a[2].data(), a[3].data(), ec.data(),
                                     &sz[0], &sz[1]);
                    }
                    return qdsqrt(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(),
                                  a[1].data(), a[2].data(), a[3].data(), &sz[0], &sz[1]);
                }))
                << (pow ? "qdpow " : "qdsqrt ") << s.m << " x " << s.n;
            // For a count of zero this loop does nothing, and the guarded call above is the whole
            // check.
            for (std::size_t i = 0; i < s.count; ++i) {
                double const want = pow ? a[0][i] * a[0][i] : static_cast<double>(i + 1);
                EXPECT_BITS(want, c[0][i]) << (pow ? "qdpow " : "qdsqrt ") << s.m << " x " << s.n;
            }
        }
    }
}

// The leading word decides overflow and underflow before the lower words matter, so NaN there
// counts only within the range. The cut-off lies at or below 709, although e^709, about 8.2e307,
// still fits a binary64. Overflow is reported through the words 0, 1, 2, 3, not through infinity.
// The last row shows a tiny argument surviving in the second word: 1 + 1e-300 is held as (1,
// 1e-300).
TEST(BadInput, Qdexp) {
    check_rows(
        "qdexp", bt_test::available(qdexp), scalar_call(qdexp), bt_mp::fn::exp,
        {
            {"NaN", {NaN, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
            {"NaN second word", {1.0, NaN, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
            {"NaN last word", {0.5, 0, 0, NaN}, {NaN, NaN, NaN, NaN}, 0},
            {"NaN lower word of a zero", {0.0, 0, NaN, 0}, {NaN, NaN, NaN, NaN}, 0},
            {"+inf: the overflow answer", {Inf, 0, 0, 0}, {0.0, 1.0, 2.0, 3.0}, 0},
            {"-inf", {-Inf, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}, 0},
            {"overflow whatever the lower words", {709.0, NaN, Inf, NaN}, {0.0, 1.0, 2.0, 3.0}, 0},
            {"underflow whatever the lower words", {-709.0, NaN, 0, Inf}, {0.0, 0.0, 0.0, 0.0}, 0},
            {"1e302, beyond the splitting limit", {BIG, 0, 0, 0}, {0.0, 1.0, 2.0, 3.0}, 0},
            {"-1e302", {-BIG, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}, 0},
            {"-0", {-0.0, 0, 0, 0}, {1.0, 0.0, 0.0, 0.0}, 0},
            {"zeros of both signs", {0.0, -0.0, 0.0, -0.0}, {1.0, 0.0, 0.0, 0.0}, 0},
            {"least subnormal", {TINY, 0, 0, 0}, {1.0, Z, Z, Z}, 0},
            {"not normalised: (0, 1e-300, 0, 0)", {0.0, E300, 0, 0}, {1.0, E300, Z, Z}, 0},
        });
}

TEST(BadInput, Qdpow) {
    if (!bt_test::available(qdpow)) GTEST_SKIP() << "qdpow is not built";
    struct prow {
        char const *what;
        double e;
        double a[4];
        double want[4];
    };
    // The first power of two past the signed 64-bit range. Its negative would fit that type, yet
    // its row expects NaN as well, so the accepted exponents lie strictly between the two.
    double const big63 = H(0x43E0000000000000);  // 2^63
    // The exponent is truncated towards zero and judged before the base: 0.5 becomes 0 and gives
    // one even for NaN, and 1.9 becomes 1 and copies the words unchanged. Large exponents are
    // paired with a base of 1 or -1, whose powers stay exact, so the sign of the result shows
    // whether the parity of the exponent survived.
    prow const rows[] = {
        {"e = 0 gives one, even for NaN", 0.0, {NaN, 0, 0, 0}, {1.0, 0.0, 0.0, 0.0}},
        {"e = -0 gives one, even for infinity", -0.0, {Inf, 0, 0, 0}, {1.0, 0.0, 0.0, 0.0}},
        {"e = 0.5 truncates to 0", 0.5, {NaN, 0, 0, 0}, {1.0, 0.0, 0.0, 0.0}},
        {"NaN exponent", NaN, {2.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"+inf exponent", Inf, {1.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"-inf exponent", -Inf, {1.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"2^63 has no 64-bit integer part", big63, {1.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"-2^63", -big63, {1.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        // 64-bit integer parts: odd and even powers of -1 beyond 2^31 and
        // up to the largest binary64 below 2^63.
        {"2^31 + 1, odd", 2147483649.0, {-1.0, 0, 0, 0}, {-1.0, Z, Z, Z}},
        {"3e9, even", 3e9, {-1.0, 0, 0, 0}, {1.0, Z, Z, Z}},
        {"2^53 - 1, odd", 9007199254740991.0, {-1.0, 0, 0, 0}, {-1.0, Z, Z, Z}},
        {"2^63 - 1024, even", H(0x43DFFFFFFFFFFFFF), {-1.0, 0, 0, 0}, {1.0, Z, Z, Z}},
        {"-(2^62): one over one", -0x1p62, {1.0, 0, 0, 0}, {1.0, Z, Z, Z}},
        {"zero to a negative power", -2.0, {0.0, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"NaN base", 2.0, {NaN, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"NaN lower word", 3.0, {2.0, 0, NaN, 0}, {NaN, NaN, NaN, NaN}},
        {"infinite base squared", 2.0, {Inf, 0, 0, 0}, {NaN, NaN, NaN, NaN}},
        {"power 1 copies even an infinity", 1.9, {Inf, 0, 0, 0}, {Inf, 0.0, 0.0, 0.0}},
        {"power 1 copies words not normalised", 1.0, {1.0, 1.0, 1.0, 1.0}, {1.0, 1.0, 1.0, 1.0}},
        {"2^998 squared: the split overflows",
         2.0,
         {H(0x7E50000000000000), 0, 0, 0},
         {NaN, NaN, NaN, NaN}},
        {"subnormal squared underflows", 2.0, {TINY, 0, 0, 0}, {0.0, Z, Z, Z}},
    };
    for (prow const &r : rows) {
        cells a[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        cells c[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        cells e = make_cells(1, r.e);
        for (int j = 0; j < 4; ++j) a[j][0] = r.a[j];
        std::int32_t const one[2] = {1, 1};
        // The exponent cell is listed among the inputs, so a change to it fails the row just as a
        // change to the base would.
        EXPECT_TRUE(bt_bad::guarded_call(
            {&a[0], &a[1], &a[2], &a[3], &c[0], &c[1], &c[2], &c[3], &e},
            {&a[0], &a[1], &a[2], &a[3], &e}, {1, 1}, one,
            [&] {
                return qdpow(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(),
                             a[1].data(), a[2].data(), a[3].data(), e.data(), &one[0], &one[1]);
            }))
            << r.what;
        double const y[4] = {c[0][0], c[1][0], c[2][0], c[3][0]};
        EXPECT_TRUE(bt_bad::expect_words(r.want, y, 4)) << r.what;
    }
}

// The rows fix the order of the checks: a zero leading word answers first, with +0 even for -0,
// then NaN and infinities, then the range. The marker (0, 0, 0, 1) cannot be mistaken for a
// normalised result, whose leading word would not be zero beside a non-zero last word.
TEST(BadInput, Qdsin) {
    std::vector<row> rows = trig_common();
    rows.insert(
        rows.end(),
        {
            {"-0", {-0.0, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}, 0},
            {"zero leading word: the rest is not read",
             {0.0, NaN, Inf, 1.0},
             {0.0, 0.0, 0.0, 0.0},
             0},
            {"1e300: the out-of-range marker", {E300P, 0, 0, 0}, {0.0, 0.0, 0.0, 1.0}, 0},
            {"2^212, beyond the reduction's range: the marker",
             {P2_212, 0, 0, 0},
             {0.0, 0.0, 0.0, 1.0},
             0},
            {"1e302, beyond the range: the marker", {BIG, 0, 0, 0}, {0.0, 0.0, 0.0, 1.0}, 0},
            {"least subnormal", {TINY, 0, 0, 0}, {TINY, Z, Z, Z}, 0},
        });
    check_rows("qdsin", bt_test::available(qdsin), scalar_call(qdsin), bt_mp::fn::sin, rows);
}

// The order of checks is that of qdsin, with 1 as the answer for a zero leading word. For the
// least subnormal the square term is far too small to represent, so the leading word is exactly 1.
TEST(BadInput, Qdcos) {
    std::vector<row> rows = trig_common();
    rows.insert(
        rows.end(),
        {
            {"-0", {-0.0, 0, 0, 0}, {1.0, 0.0, 0.0, 0.0}, 0},
            {"zero leading word: the rest is not read",
             {0.0, NaN, Inf, 1.0},
             {1.0, 0.0, 0.0, 0.0},
             0},
            {"1e300: the out-of-range marker", {E300P, 0, 0, 0}, {0.0, 0.0, 0.0, 1.0}, 0},
            {"2^212, beyond the reduction's range: the marker",
             {P2_212, 0, 0, 0},
             {0.0, 0.0, 0.0, 1.0},
             0},
            {"1e302, beyond the range: the marker", {BIG, 0, 0, 0}, {0.0, 0.0, 0.0, 1.0}, 0},
            {"least subnormal", {TINY, 0, 0, 0}, {1.0, Z, Z, Z}, 0},
        });
    check_rows("qdcos", bt_test::available(qdcos), scalar_call(qdcos), bt_mp::fn::cos, rows);
}

// Out of range, the quotient starts from 0 / 0 and gives four NaN words, so unlike qdsin and qdcos
// the result does not distinguish a large argument from a NaN one.
TEST(BadInput, Qdtan) {
    std::vector<row> rows = trig_common();
    rows.insert(
        rows.end(),
        {
            {"-0", {-0.0, 0, 0, 0}, {0.0, 0.0, 0.0, 0.0}, 0},
            {"zero leading word: the rest is not read",
             {0.0, NaN, Inf, 1.0},
             {0.0, 0.0, 0.0, 0.0},
             0},
            // The marker divided by itself.
            {"1e300: the marker over the marker", {E300P, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
            {"2^212, beyond the reduction's range: the marker over the marker",
             {P2_212, 0, 0, 0},
             {NaN, NaN, NaN, NaN},
             0},
            {"1e302: the marker over the marker", {BIG, 0, 0, 0}, {NaN, NaN, NaN, NaN}, 0},
            {"least subnormal", {TINY, 0, 0, 0}, {TINY, Z, Z, Z}, 0},
        });
    check_rows("qdtan", bt_test::available(qdtan), scalar_call(qdtan), bt_mp::fn::tan, rows);
}

// Adding an export to the table without its rows here fails.
TEST(BadInput, EveryExportOfTetrafun) {
    EXPECT_TRUE(bt_bad::every_export_has_a_test("tetrafun"));
}
