// qdpow through the public header: component arrays, the exponent and the
// two size cells by address, as a host calls it.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/qd/qd.hpp"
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

double const SENTINEL = H(0x7FF4DEADBEEF0001);  // a signalling-NaN pattern

// Component arrays for a list of elements, and the call.
struct arrays {
    std::vector<double> c[4];
    explicit arrays(std::vector<qd4> const &elements) {
        for (auto &v : c) {
            v.resize(elements.size());
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            for (int j = 0; j < 4; ++j) {
                c[j][i] = elements[i][static_cast<std::size_t>(j)];
            }
        }
    }
    qd4 element(std::size_t i) const { return {c[0][i], c[1][i], c[2][i], c[3][i]}; }
};

std::vector<qd4> call_pow(std::vector<qd4> const &x, double e) {
    arrays const a(x);
    arrays r(std::vector<qd4>(x.size(), qd4{SENTINEL, SENTINEL, SENTINEL, SENTINEL}));
    std::int32_t const m = 1, n = static_cast<std::int32_t>(x.size());
    EXPECT_EQ(0, qdpow(r.c[0].data(), r.c[1].data(), r.c[2].data(), r.c[3].data(), a.c[0].data(),
                       a.c[1].data(), a.c[2].data(), a.c[3].data(), &e, &m, &n));
    std::vector<qd4> out;
    for (std::size_t i = 0; i < x.size(); ++i) {
        out.push_back(r.element(i));
    }
    return out;
}

qd4 pow1(qd4 const &x, double e) {
    return call_pow({x}, e)[0];
}

qd4 const ONE = {1.0, 0.0, 0.0, 0.0};
qd4 const NAN4 = {NaN, NaN, NaN, NaN};
double const V1_1 = H(0x3FF199999999999A);  // 1.1

}  // namespace

TEST(Qdpow, EdgeCasesBitForBit) {
    qd4 const third = {H(0x3FD5555555555555), H(0x3C75555555555555), H(0x3915555555555555),
                       H(0x35B5555555555555)};
    struct {
        char const *what;
        qd4 x;
        double e;
        qd4 want;
    } const cases[] = {
        {"2^10", {2.0, 0.0, 0.0, 0.0}, 10.0, {1024.0, 0.0, 0.0, 0.0}},
        {"(-2)^3", {-2.0, 0.0, 0.0, 0.0}, 3.0, {-8.0, 0.0, 0.0, 0.0}},
        // (1.3310000000000004, -8.260059303211162e-17, 7.888609052210125e-34, 0)
        {"1.1^3",
         {V1_1, 0.0, 0.0, 0.0},
         3.0,
         {H(0x3FF54BC6A7EF9DB4), H(0xBC97CED916872B00), H(0x3910624DD2F1AA00), 0.0}},
        {"3^-1", {3.0, 0.0, 0.0, 0.0}, -1.0, third},
        {"2^-1", {2.0, 0.0, 0.0, 0.0}, -1.0, {0.5, 0.0, 0.0, 0.0}},
        {"e = 0.5 gives 1", {3.0, 0.0, 0.0, 0.0}, 0.5, ONE},
        {"e = -0.5 gives 1 / 1", {3.0, 0.0, 0.0, 0.0}, -0.5, ONE},
        {"0^-2", {0.0, 0.0, 0.0, 0.0}, -2.0, NAN4},
        {"(-0)^-1", {-0.0, 0.0, 0.0, 0.0}, -1.0, NAN4},
        {"NaN^2", {NaN, 0.0, 0.0, 0.0}, 2.0, NAN4},
        // N = 1 copies the element as it is, normalised or not.
        {"non-normalised ^1", {1.0, 1.0, 3.0, -0.0}, 1.0, {1.0, 1.0, 3.0, -0.0}},
        {"non-normalised ^1.9", {1.0, 1.0, 3.0, -0.0}, 1.9, {1.0, 1.0, 3.0, -0.0}},
    };
    for (auto const &c : cases) {
        expect_qd4(c.want, pow1(c.x, c.e), c.what);
    }
}

// The order of the products is part of the result: lowest bit first, the
// running power y as the first operand of qd_mul (qd_mul is not symmetric
// in its last component).  Written out here for N = 7 (binary 111) and
// N = 13 (binary 1101), and 1 / x^13 for e = -13.
TEST(Qdpow, SquareAndMultiplyFromTheLowestBit) {
    using namespace binotetra;
    std::vector<qd4> const x = {
        {V1_1, H(0x3C8340E5E5E8C8E9), H(0xB91F1976B7ED8FBC), H(0x35B4CF98E804177D)},
        {-0.7, H(0xBC5789B43C9B027D), H(0x38FED9992F45B4FD), H(0xB5943B0CA9D33F22)}};
    std::vector<qd4> const r7 = call_pow(x, 7.0), r13 = call_pow(x, 13.0),
                           rm13 = call_pow(x, -13.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        qd_value const one = {1.0, 0.0, 0.0, 0.0};
        qd_value const x1 = {x[i][0], x[i][1], x[i][2], x[i][3]};
        qd_value const x2 = qd_sqr(x1), x4 = qd_sqr(x2), x8 = qd_sqr(x4);
        qd_value const y7 = qd_mul(qd_mul(qd_mul(one, x1), x2), x4);
        qd_value const y13 = qd_mul(qd_mul(qd_mul(one, x1), x4), x8);
        qd_value const ym13 = d_div_qd(1.0, y13);
        expect_qd4({y7.c0, y7.c1, y7.c2, y7.c3}, r7[i], "x^7");
        expect_qd4({y13.c0, y13.c1, y13.c2, y13.c3}, r13[i], "x^13");
        expect_qd4({ym13.c0, ym13.c1, ym13.c2, ym13.c3}, rm13[i], "x^-13");
    }
}

// An exponent of either zero gives 1 for every element, without reading it.
TEST(Qdpow, ZeroExponentGivesOneForEveryElement) {
    std::vector<qd4> const x = {
        {0.0, 0.0, 0.0, 0.0}, {NaN, NaN, NaN, NaN}, {-Inf, 0.0, 0.0, 0.0}, {2.5, 0.0, 0.0, 0.0}};
    for (double e : {0.0, -0.0}) {
        for (qd4 const &r : call_pow(x, e)) {
            expect_qd4(ONE, r, std::signbit(e) ? "e = -0" : "e = +0");
        }
    }
}

// The exponent is truncated toward zero: 2.7 is 2, -2.5 is -2.
TEST(Qdpow, NonIntegralExponentsAreTruncated) {
    std::vector<qd4> const x = {{V1_1, 0.0, 0.0, 0.0},
                                {-3.0, H(0x3C9CD2B297D889BC), 0.0, 0.0},
                                {H(0x3FE62E42FEFA39EF), H(0x3C7ABC9E3B39803F),
                                 H(0x3907B57A079A1934), H(0xB5AACE93A4EBE5D1)}};
    struct {
        double e, same_as;
    } const pairs[] = {{2.7, 2.0}, {-2.5, -2.0}, {5.999999999999999, 5.0}, {-1.5, -1.0}};
    for (auto const &p : pairs) {
        std::vector<qd4> const got = call_pow(x, p.e), want = call_pow(x, p.same_as);
        for (std::size_t i = 0; i < x.size(); ++i) {
            expect_qd4(want[i], got[i], "e = " + std::to_string(p.e));
        }
    }
}

// The integer part is formed in 64 bits: exponents from 2^31 up to the
// largest binary64 below 2^63 are powers like any other.  From 2^63 on, and
// for infinities and NaN, every element is NaN in all four components.
TEST(Qdpow, ExponentsBeyond32Bits) {
    std::vector<qd4> const x = {{-1.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}};
    double const two31 = 2147483648.0, below63 = H(0x43DFFFFFFFFFFFFF);  // 2^63 - 1024
    struct {
        double e, minus_one_gives;
    } const fine[] = {{two31, 1.0},   {two31 + 1.0, -1.0}, {-(two31 + 1.0), -1.0},
                      {below63, 1.0}, {-below63, 1.0},     {4294967297.0, -1.0}};
    for (auto const &f : fine) {
        std::vector<qd4> const r = call_pow(x, f.e);
        EXPECT_BITS(f.minus_one_gives, r[0][0]) << "e = " << f.e;
        EXPECT_BITS(1.0, r[1][0]) << "e = " << f.e;
        for (std::size_t j = 1; j < 4; ++j) {
            EXPECT_EQ(0.0, r[0][j]) << "e = " << f.e;
            EXPECT_EQ(0.0, r[1][j]) << "e = " << f.e;
        }
    }
    double const two63 = 9223372036854775808.0;
    for (double e : {two63, -two63, 1e300, -1e300, Inf, -Inf, NaN}) {
        for (qd4 const &r : call_pow(x, e)) {
            expect_qd4(NAN4, r, "e = " + std::to_string(e));
        }
    }
}

// Each element is read in full before its result is written: in place
// gives the bits of separate arrays.
TEST(Qdpow, InPlaceEqualsSeparateArrays) {
    std::vector<qd4> const x = {{V1_1, 0.0, 0.0, 0.0},
                                {-3.0, H(0x3C9CD2B297D889BC), H(0x39357D3E3ADEC175), 0.0},
                                {0.0, 0.0, 0.0, 0.0},
                                {H(0x3FE6A09E667F3BCD), H(0xBC8BDD3413B26456),
                                 H(0x39257D3E3ADEC175), H(0x35A2775099DA2F59)}};
    for (double e : {0.0, 1.0, 7.0, -3.0, 2.5}) {
        std::vector<qd4> const want = call_pow(x, e);
        arrays a(x);
        std::int32_t const m = 2, n = 2;
        EXPECT_EQ(0, qdpow(a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(),
                           a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(), &e, &m, &n));
        for (std::size_t i = 0; i < x.size(); ++i) {
            expect_qd4(want[i], a.element(i), "in place, e = " + std::to_string(e));
        }
    }
}

// The count is the exact 64-bit product of the cells: 65537 * -65535 is
// -(2^32 - 1), which a 32-bit product would wrap to 1.  Two negative cells
// give a positive count.
TEST(Qdpow, CountsFromTheSizeCells) {
    struct {
        std::int32_t m, n;
        int written;
    } const sizes[] = {{0, 5, 0},          {5, 0, 0},   {1, -3, 0},
                       {65537, -65535, 0}, {-1, -2, 2}, {-3, 1, 0}};
    for (auto const &s : sizes) {
        double x0[3] = {2.0, 3.0, 4.0}, x1[3] = {}, x2[3] = {}, x3[3] = {};
        double r[4][3];
        for (auto &c : r) {
            c[0] = c[1] = c[2] = SENTINEL;
        }
        double const e = 2.0;
        EXPECT_EQ(0, qdpow(r[0], r[1], r[2], r[3], x0, x1, x2, x3, &e, &s.m, &s.n));
        for (int i = 0; i < 3; ++i) {
            double const want = i < s.written ? x0[i] * x0[i] : SENTINEL;
            EXPECT_EQ(bt_test::bits(want), bt_test::bits(r[0][i]))
                << s.m << " x " << s.n << ", element " << i;
        }
    }
}

// Against MPFR: x^N for N = -40 .. 40 and full quad-double x with
// 0.5 <= |x| <= 2 lies within 2^-200 relative of the true power.
TEST(Qdpow, WithinTwoToTheMinus200OfMpfr) {
    std::mt19937_64 rng(7031);
    std::uniform_real_distribution<double> lead(0.5, 2.0), tail(-1.0, 1.0);
    std::vector<qd4> x;
    for (int i = 0; i < 6; ++i) {
        double const x0 = (i % 2 ? -1.0 : 1.0) * lead(rng);
        x.push_back({x0, std::ldexp(tail(rng), std::ilogb(x0) - 54),
                     std::ldexp(tail(rng), std::ilogb(x0) - 108),
                     std::ldexp(tail(rng), std::ilogb(x0) - 162)});
    }
    double worst = -1e9;
    for (int e = -40; e <= 40; ++e) {
        std::vector<qd4> const r = call_pow(x, e);
        for (std::size_t i = 0; i < x.size(); ++i) {
            bt_mp::number truth;
            bt_mp::set_sum(truth.v, x[i].data(), 4);
            mpfr_pow_si(truth.v, truth.v, e, MPFR_RNDN);
            double const rel =
                bt_mp::log2_error(r[i].data(), 4, truth.v) - bt_mp::log2_abs(truth.v);
            EXPECT_LE(rel, -200.0) << "x = " << bt_test::show(x[i][0]) << ", e = " << e;
            worst = std::max(worst, rel);
        }
    }
    RecordProperty("worst_log2_relative_error", std::to_string(worst));
}
