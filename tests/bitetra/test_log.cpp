// ddlog and qdlog through the public header: the relative error against
// MPFR at 450 bits, measured on random arguments over every binade, densely
// near 1 (where log x is small and only a relative bound means anything),
// at the edges of the reduction, at the extremes of the range and on
// subnormal arguments, with the bounds 2^-100 (ddlog) and 2^-204 (qdlog)
// asserted; and the special answers, bit for bit.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using mp_number = bt_mp::number;

namespace {

constexpr mpfr_prec_t REF_BITS = 450;
constexpr mpfr_prec_t EXACT_BITS = 2200;  // any sum of binary64 words exactly

// -log2 of the relative error of the words r as log x, at REF_BITS.
template <std::size_t K>
double correct_bits(std::array<double, K> const &x, std::array<double, K> const &r) {
    mp_number ex(EXACT_BITS), want(REF_BITS), got(EXACT_BITS), err(REF_BITS);
    EXPECT_EQ(0, bt_mp::set_sum(ex.v, x.data(), K));
    mpfr_log(want.v, ex.v, MPFR_RNDN);
    EXPECT_EQ(0, bt_mp::set_sum(got.v, r.data(), K));
    if (mpfr_zero_p(want.v)) {
        return mpfr_zero_p(got.v) ? 1000.0 : 0.0;
    }
    mpfr_sub(err.v, got.v, want.v, MPFR_RNDN);
    mpfr_div(err.v, err.v, want.v, MPFR_RNDN);
    if (mpfr_zero_p(err.v)) {
        return 1000.0;
    }
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_log2(err.v, err.v, MPFR_RNDN);
    return -mpfr_get_d(err.v, MPFR_RNDN);
}

// A range of arguments and the least number of correct bits seen in it.
template <std::size_t K>
struct range {
    std::string name;
    std::vector<std::array<double, K>> xs;
};

template <std::size_t K>
std::vector<range<K>> ranges(std::mt19937_64 &g) {
    std::vector<range<K>> out;
    auto add = [&out](char const *name) -> std::vector<std::array<double, K>> & {
        out.push_back({name, {}});
        return out.back().xs;
    };
    // Every binade of the normal range, a few numbers each.
    auto &all = add("all binades");
    for (int e = -1022; e <= 1023; ++e) {
        for (int i = 0; i < 3; ++i) {
            all.push_back(number<K>(g, e, true));
        }
    }
    // Near 1: 1 + k 2^-52 and 1 - k 2^-53, 1 +- 2^-e with and without lower
    // words, and random numbers within 2^-e of 1.
    auto &near1 = add("near 1");
    for (int k = 1; k <= 300; ++k) {
        std::array<double, K> a{}, b{};
        a[0] = 1.0 + k * 0x1p-52;
        b[0] = 1.0 - k * 0x1p-53;
        near1.push_back(a);
        near1.push_back(b);
    }
    for (int e = 1; e <= static_cast<int>(53 * K); ++e) {
        for (double sign : {1.0, -1.0}) {
            // 1 +- 2^-e exactly, in the leading word while it holds it.
            std::array<double, K> x{};
            x[0] = 1.0;
            if (e <= 52) {
                x[0] = 1.0 + sign * std::ldexp(1.0, -e);
            } else {
                x[1] = sign * std::ldexp(1.0, -e);
            }
            near1.push_back(x);
            // 1 + d with a random d of about 2^-e and full lower words.
            std::array<double, K> const d = number<K>(g, -e - 1);
            std::array<double, K> z{};
            if (e <= 52) {
                z = number<K>(g, -54);
                z[0] = 1.0 + d[0];  // rounded: an ordinary number near 1
            } else {
                z[0] = 1.0;
                for (std::size_t j = 1; j < K; ++j) {
                    z[j] = d[j - 1];
                }
            }
            near1.push_back(z);
        }
    }
    // The edges of the reduction: sqrt(2), sqrt(1/2) and the midpoints
    // 1 + (j + 1/2)/64 between the reduction points, with neighbours.
    auto &edges = add("reduction edges");
    for (double c : {0x1.6a09e667f3bcdp+0, 0x1.6a09e667f3bccp+0, 0x1.6a09e667f3bcdp-1,
                     0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp+100, 0x1.6a09e667f3bcdp-900}) {
        std::array<double, K> x{};
        x[0] = c;
        edges.push_back(x);
        x[1] = c * 0x1p-54;
        edges.push_back(x);
        x[1] = -c * 0x1p-54;
        edges.push_back(x);
    }
    for (int j = -19; j <= 27; ++j) {
        double const mid = 1.0 + (j + 0.5) / 64.0;
        for (double d : {-0x1p-52, 0.0, 0x1p-52}) {
            std::array<double, K> x = number<K>(g, 0, true);
            x[0] = mid + d;
            x[1] = std::fabs(x[1]) * (d < 0 ? -1.0 : 1.0) * 0.5;
            edges.push_back(x);
        }
    }
    // The extremes: DBL_MIN, the subnormals, DBL_MAX and powers of two.
    auto &extremes = add("extremes");
    for (double v :
         {0x1p-1022, 0x1.0000000000001p-1022, 0x1.fffffffffffffp-1022, 0x1p-1074, 0x3p-1074,
          0x1.fffffffffffffp-1023, 0x1p-1060, 0x1.23456789abcdep-1030, H(0x7FEFFFFFFFFFFFFF),
          0x1p1023, 0x1.6a09e667f3bcep+1023, 0.5, 2.0, 0x1p-1000, 0x1p1000}) {
        std::array<double, K> x{};
        x[0] = v;
        extremes.push_back(x);
    }
    for (double lo : {0x1p970, -0x1p970, 0x1.8p969}) {
        std::array<double, K> x{};
        x[0] = H(0x7FEFFFFFFFFFFFFF);
        x[1] = lo;
        extremes.push_back(x);
    }
    for (int i = 0; i < 200; ++i) {
        std::array<double, K> x{};
        x[0] = std::ldexp(static_cast<double>(g() >> 12 | 1), -1074);  // subnormal
        extremes.push_back(x);
        extremes.push_back(number<K>(g, 1023 - static_cast<int>(g() % 4), true));
        extremes.push_back(number<K>(g, -1022 + static_cast<int>(g() % 4), true));
    }
    // Random moderate arguments.
    auto &moderate = add("0.01 .. 100");
    for (int i = 0; i < 3000; ++i) {
        std::array<double, K> x = number<K>(g, static_cast<int>(g() % 14) - 7, true);
        moderate.push_back(x);
    }
    return out;
}

template <std::size_t K, class F>
void check_accuracy(char const *name, F f, double bound, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    double worst_all = 1000.0;
    for (range<K> const &rg : ranges<K>(g)) {
        // The whole range in one call, as a host passes an array.
        std::size_t const count = rg.xs.size();
        arrays<K> a(count), r(count);
        for (std::size_t i = 0; i < count; ++i) {
            a.set(i, rg.xs[i]);
        }
        double *rp[K];
        double const *ac[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = a.c(j);
        }
        std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
        ASSERT_EQ(0, call(f, rp, ac, &m, &n));
        double worst = 1000.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < count; ++i) {
            double const b = correct_bits<K>(rg.xs[i], r.at(i));
            if (b < worst) {
                worst = b;
                at = i;
            }
            EXPECT_GE(b, bound) << name << " " << rg.name << ": argument "
                                << bt_test::show(rg.xs[i][0]) << " lower "
                                << bt_test::show(rg.xs[i][1]);
        }
        std::printf("[ accuracy ] %s %-16s %6zu arguments, least %.1f correct bits (at %s)\n", name,
                    rg.name.c_str(), count, worst, bt_test::show(rg.xs[at][0]).c_str());
        worst_all = worst < worst_all ? worst : worst_all;
    }
    std::printf("[ accuracy ] %s overall: least %.1f correct bits, bound %.0f\n", name, worst_all,
                bound);
}

}  // namespace

TEST(BitetraLog, DoubleDoubleAgainstMpfr) {
    check_accuracy<2>("ddlog", ddlog, 100.0, 0x10C0DD01);
}

TEST(BitetraLog, QuadDoubleAgainstMpfr) {
    check_accuracy<4>("qdlog", qdlog, 204.0, 0x10C0DD02);
}

// The special answers, bit for bit: the NaN the function creates is
// 0x7FF8000000000000 in every word.
TEST(BitetraLog, SpecialArguments) {
    double const inf = bt_test::Inf, nan = bt_test::NaN, qnan = H(0x7FF8000000000000);
    double const ninf = -inf;
    struct {
        std::array<double, 4> x, want;
    } const cases[] = {
        {{1.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{1.0, -0.0, -0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{0.0, 0.0, 0.0, 0.0}, {ninf, 0.0, 0.0, 0.0}},
        {{-0.0, -0.0, 0.0, 0.0}, {ninf, 0.0, 0.0, 0.0}},
        {{0.0, 1e-300, 0.0, 0.0}, {ninf, 0.0, 0.0, 0.0}},
        {{inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{ninf, 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{-1.0, 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{-0x1p-1074, 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{nan, 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{-nan, 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{H(0x7FF4000000000001), 0.0, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{2.0, nan, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{2.0, inf, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{inf, ninf, 0.0, 0.0}, {qnan, qnan, qnan, qnan}},
        {{2.0, 0.0, 0.0, nan}, {qnan, qnan, qnan, qnan}},
    };
    for (auto const &t : cases) {
        bool const dd_case = t.x[2] == 0.0 && t.x[3] == 0.0;
        if (dd_case) {
            std::array<double, 2> const want = {t.want[0], t.want[1]};
            std::array<double, 2> const got = one<dd_unary_fn, 2>(ddlog, {t.x[0], t.x[1]});
            for (std::size_t j = 0; j < 2; ++j) {
                EXPECT_EQ(bt_test::bits(want[j]), bt_test::bits(got[j]))
                    << "ddlog of " << bt_test::show(t.x[0]) << ", " << bt_test::show(t.x[1])
                    << " word " << j;
            }
        }
        std::array<double, 4> const got = one<qd_unary_fn, 4>(qdlog, t.x);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                << "qdlog of " << bt_test::show(t.x[0]) << " word " << j;
        }
    }
}

// log(2^k) is k ln 2 to the bound for every k of the range; e and its
// powers give their exponents.
TEST(BitetraLog, PowersOfTwo) {
    for (int k = -1074; k <= 1023; ++k) {
        std::array<double, 2> const x2 = {std::ldexp(1.0, k), 0.0};
        std::array<double, 4> const x4 = {std::ldexp(1.0, k), 0.0, 0.0, 0.0};
        ASSERT_GE(correct_bits<2>(x2, one<dd_unary_fn, 2>(ddlog, x2)), 100.0) << k;
        ASSERT_GE(correct_bits<4>(x4, one<qd_unary_fn, 4>(qdlog, x4)), 204.0) << k;
    }
}
