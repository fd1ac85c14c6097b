// ddexpv and qdexpv through the public header: e^x of the exact sum of the
// argument's words against MPFR at 450 bits, with the bounds asserted (a
// relative error of at most 2^-100 / 2^-204 for results of magnitude at
// least 2^-969 / 2^-863, below that an absolute error of at most 2^-1074
// plus that relative error), next to the overflow threshold 709.78, where
// the results leave the normal range (-708.4), next to the smallest result
// (-745.1), over the whole range and on arguments whose words are not
// normalised; the bits of ddexp and qdexp on the identity domain; the
// overflow threshold decided exactly; and the special values, bit for bit.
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

double const QNAN = H(0x7FF8000000000000);
double const DBL_MAX_ = H(0x7FEFFFFFFFFFFFFF);

// The format's constants: the relative bound in bits and the smallest
// result it applies to.
template <std::size_t K>
struct format;
template <>
struct format<2> {
    static constexpr double bound = 100.0;
    static constexpr int normal_from = -969;
    static constexpr double same_below = 8.0;  // the identity domain |x0| < 8
};
template <>
struct format<4> {
    static constexpr double bound = 204.0;
    static constexpr int normal_from = -863;
    static constexpr double same_below = 32.0;
};

// The error of the words r as e^x, in units of the bound: at most 1 when
// the result keeps the accuracy rule (relative 2^-bound, or below the
// smallest normal result 2^-1074 plus the relative part).  Also the bits of
// the relative error, for the printed figures.
struct error_of {
    double units;
    double rel_bits;
};

template <std::size_t K>
error_of measure(std::array<double, K> const &x, std::array<double, K> const &r) {
    mp_number ex(EXACT_BITS), want(REF_BITS), got(EXACT_BITS), err(REF_BITS), allow(REF_BITS);
    bt_mp::set_sum(ex.v, x.data(), K);
    mpfr_exp(want.v, ex.v, MPFR_RNDN);
    for (double w : r) {
        if (!std::isfinite(w)) {
            return {1e9, 0.0};
        }
    }
    bt_mp::set_sum(got.v, r.data(), K);
    mpfr_sub(err.v, got.v, want.v, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    // allow = 2^-bound e^x, plus 2^-1074 below the smallest normal result.
    mpfr_mul_2si(allow.v, want.v, -static_cast<long>(format<K>::bound), MPFR_RNDN);
    if (mpfr_cmp_d(want.v, std::ldexp(1.0, format<K>::normal_from)) < 0) {
        mpfr_add_d(allow.v, allow.v, 0x1p-1074, MPFR_RNDN);
    }
    double rel = 999.0;
    if (!mpfr_zero_p(err.v)) {
        mp_number q(64);
        mpfr_div(q.v, err.v, want.v, MPFR_RNDN);
        mpfr_log2(q.v, q.v, MPFR_RNDN);
        rel = -mpfr_get_d(q.v, MPFR_RNDN);
    }
    mpfr_div(err.v, err.v, allow.v, MPFR_RNDN);
    return {mpfr_get_d(err.v, MPFR_RNDN), rel};
}

// A range of arguments.
template <std::size_t K>
struct range {
    std::string name;
    std::vector<std::array<double, K>> xs;
};

// A number of K words with the leading word x0 and random normalised lower
// words.
template <std::size_t K>
std::array<double, K> with_lead(std::mt19937_64 &g, double x0) {
    std::array<double, K> w = number<K>(g, std::ilogb(x0) - 53 - static_cast<int>(g() % 3));
    for (std::size_t j = K - 1; j >= 1; --j) {
        w[j] = w[j - 1];
    }
    w[0] = x0;
    if (std::fabs(w[1]) > std::ldexp(1.0, std::ilogb(x0) - 54)) {
        for (std::size_t j = 1; j < K; ++j) {
            w[j] = std::ldexp(w[j], -2);  // below half an ulp of x0
        }
    }
    return w;
}

double uniform(std::mt19937_64 &g, double lo, double hi) {
    double const u = static_cast<double>(g() >> 11) * 0x1p-53;
    return lo + (hi - lo) * u;
}

template <std::size_t K>
std::vector<range<K>> ranges(std::mt19937_64 &g, int count) {
    std::vector<range<K>> out;
    auto add = [&out](char const *name) -> std::vector<std::array<double, K>> & {
        out.push_back({name, {}});
        return out.back().xs;
    };
    auto uniform_range = [&](char const *name, double lo, double hi) {
        auto &v = add(name);
        for (int i = 0; i < count; ++i) {
            v.push_back(with_lead<K>(g, uniform(g, lo, hi)));
        }
    };
    // ln(2^1024 - 2^970) = 709.782712893384: up to it and just beyond.
    uniform_range("709 .. 709.7827", 709.0, 709.782712893383);
    {
        auto &v = add("threshold +- 2^-40");
        double const t = 709.78271289338397;
        for (int i = 0; i < count; ++i) {
            v.push_back(with_lead<K>(g, t + std::ldexp(uniform(g, -1.0, 1.0), -40)));
        }
    }
    uniform_range("-709.2 .. -707.5", -709.2, -707.5);  // results cross 2^-1022 at -708.4
    uniform_range("-745.2 .. -744", -745.2, -744.0);    // the smallest result, -745.13
    uniform_range("-744 .. -671.7", -744.0, -671.7);    // results below 2^-969
    uniform_range("-746 .. 709.8", -746.0, 709.8);      // the whole range
    uniform_range("edge of the domain", format<K>::same_below * 0.99, format<K>::same_below * 1.01);
    uniform_range("-edge of the domain", -format<K>::same_below * 1.01,
                  -format<K>::same_below * 0.99);
    {
        // Words that are not normalised: the value split unevenly, words
        // out of order, a zero leading word, words that cancel.
        auto &v = add("words not normalised");
        for (int i = 0; i < count; ++i) {
            double const x = uniform(g, -740.0, 709.0);
            std::array<double, K> w{};
            switch (g() % 4) {
                case 0:
                    w[0] = x * 0.75;
                    w[1] = x * 0.25;
                    break;
                case 1:
                    w[0] = std::ldexp(x, -30);
                    w[1] = x - w[0];
                    break;
                case 2:
                    w[0] = 0.0;
                    w[K - 1] = x;
                    break;
                default:
                    w[0] = 1e300;
                    w[1] = x;
                    w[K - 1] = -1e300;
                    break;
            }
            v.push_back(w);
        }
    }
    return out;
}

template <std::size_t K, class F>
void check_accuracy(char const *name, F f, int count, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    for (range<K> const &rg : ranges<K>(g, count)) {
        std::size_t const n = rg.xs.size();
        arrays<K> a(n), r(n);
        for (std::size_t i = 0; i < n; ++i) {
            a.set(i, rg.xs[i]);
        }
        double *rp[K];
        double const *ac[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = a.c(j);
        }
        std::int32_t const m = static_cast<std::int32_t>(n), one_col = 1;
        ASSERT_EQ(0, call(f, rp, ac, &m, &one_col));
        double worst = 0.0, fewest = 999.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::array<double, K> const got = r.at(i);
            bool const inf = got[0] == bt_test::Inf;
            if (inf) {
                // Only at or beyond the threshold: checked exactly below.
                continue;
            }
            error_of const e = measure<K>(rg.xs[i], got);
            if (e.units > worst) {
                worst = e.units;
                at = i;
            }
            fewest = e.rel_bits < fewest && got[0] >= std::ldexp(1.0, format<K>::normal_from)
                         ? e.rel_bits
                         : fewest;
            EXPECT_LE(e.units, 1.0)
                << name << " " << rg.name << ": argument " << bt_test::show(rg.xs[i][0])
                << " lower " << bt_test::show(rg.xs[i][1]);
        }
        std::printf(
            "[ accuracy ] %s %-22s %5zu arguments, least %.1f bits relative (normal "
            "results), worst %.3f of the bound (at %s)\n",
            name, rg.name.c_str(), n, fewest, worst, bt_test::show(rg.xs[at][0]).c_str());
    }
}

}  // namespace

TEST(BitetraExp, DoubleDoubleAgainstMpfr) {
    check_accuracy<2>("ddexpv", ddexpv, 400, 0xE4B0DD01);
}

TEST(BitetraExp, QuadDoubleAgainstMpfr) {
    check_accuracy<4>("qdexpv", qdexpv, 200, 0xE4B0DD02);
}

// On the identity domain (normalised, |x0| below 8 for double-double, 32
// for quad-double) every element is the bits of ddexp / qdexp, the domain's
// edges and the special arguments inside it included.
template <std::size_t K, class V, class S>
void check_identity(char const *name, V vf, S sf, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    double const edge = format<K>::same_below;
    std::vector<std::array<double, K>> xs;
    for (double x0 : {0.0, -0.0, 1.0, -1.0, 0x1p-1074, -0x1p-1074, 0x1p-1022, 1e-300, 0.5,
                      0.34657359027997264, -0.34657359027997264, std::nextafter(edge, 0.0),
                      -std::nextafter(edge, 0.0), 2.0, 3.0, 5.0}) {
        std::array<double, K> x{};
        x[0] = x0;
        xs.push_back(x);
        if (x0 != 0.0) {
            xs.push_back(with_lead<K>(g, x0));
        }
    }
    for (int i = 0; i < 3000; ++i) {
        xs.push_back(with_lead<K>(g, uniform(g, -edge, edge)));
        xs.push_back(number<K>(g, -static_cast<int>(g() % 60)));
    }
    std::size_t const n = xs.size();
    arrays<K> a(n), r(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.set(i, xs[i]);
    }
    double *rp[K];
    double const *ac[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = r.p(j);
        ac[j] = a.c(j);
    }
    std::int32_t const m = static_cast<std::int32_t>(n), one_col = 1;
    ASSERT_EQ(0, call(vf, rp, ac, &m, &one_col));
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_LT(std::fabs(xs[i][0]), edge);
        EXPECT_TRUE(same_number<K>(scalar(sf, xs[i]), r.at(i)))
            << name << " argument " << bt_test::show(xs[i][0]) << " lower "
            << bt_test::show(xs[i][1]);
    }
}

TEST(BitetraExp, DoubleDoubleKeepsTheBitsOfDdexpOnItsDomain) {
    check_identity<2>("ddexpv", ddexpv, ddexp, 0xE4B0DD03);
}

TEST(BitetraExp, QuadDoubleKeepsTheBitsOfQdexpOnItsDomain) {
    check_identity<4>("qdexpv", qdexpv, qdexp, 0xE4B0DD04);
}

// The overflow threshold T = ln(2^1024 - 2^970) decided exactly: the words
// nearest to T (T lies above their sum) give a finite result whose leading
// word is DBL_MAX, the next number of the format above them +inf.
TEST(BitetraExp, OverflowThresholdIsExact) {
    double const t0 = 0x1.62e42fefa39efp+9, t1 = 0x1.aac9e3b39803fp-46, t2 = 0x1.7a57a079a1934p-101,
                 t3 = -0x1.ad93e4f96907cp-155;
    {
        std::array<double, 2> const below = one<dd_unary_fn, 2>(ddexpv, {t0, t1});
        EXPECT_BITS(DBL_MAX_, below[0]);
        EXPECT_LE(below[1], 0x1p970);
        EXPECT_LE(measure<2>({t0, t1}, below).units, 1.0);
        std::array<double, 2> const above =
            one<dd_unary_fn, 2>(ddexpv, {t0, std::nextafter(t1, 1.0)});
        EXPECT_BITS(bt_test::Inf, above[0]);
        EXPECT_BITS(0.0, above[1]);
    }
    {
        std::array<double, 4> const below = one<qd_unary_fn, 4>(qdexpv, {t0, t1, t2, t3});
        EXPECT_BITS(DBL_MAX_, below[0]);
        EXPECT_LE(below[1], 0x1p970);
        EXPECT_LE(measure<4>({t0, t1, t2, t3}, below).units, 1.0);
        std::array<double, 4> const above =
            one<qd_unary_fn, 4>(qdexpv, {t0, t1, t2, std::nextafter(t3, 1.0)});
        EXPECT_BITS(bt_test::Inf, above[0]);
        for (std::size_t j = 1; j < 4; ++j) {
            EXPECT_BITS(0.0, above[j]);
        }
    }
}

// The special values and the fixed answers, bit for bit (a NaN result is
// 0x7FF8000000000000 in every word; the lower words of a zero or infinite
// result are +0).
TEST(BitetraExp, SpecialValues) {
    double const inf = bt_test::Inf, nan = bt_test::NaN, q = QNAN;
    struct {
        std::array<double, 4> x, want;
    } const cases[] = {
        {{0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {{-0.0, -0.0, -0.0, -0.0}, {1.0, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {{DBL_MAX_, -DBL_MAX_, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},  // the value 0
        {{inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{inf, -1.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{1.0, inf, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{-inf, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-inf, 1e300, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{710.0, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{709.79, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{1e300, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{DBL_MAX_, DBL_MAX_, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},  // the sum overflows
        {{-DBL_MAX_, -DBL_MAX_, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-746.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-745.2, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},        // e^x = 0.94 2^-1075
        {{-745.0, 0.0, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},  // e^x = 1.14 2^-1075
        {{-1e300, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{-nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{H(0x7FF4000000000001), 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{1.0, nan, 0.0, 0.0}, {q, q, q, q}},
        {{inf, -inf, 0.0, 0.0}, {q, q, q, q}},
        {{-inf, inf, 0.0, 0.0}, {q, q, q, q}},
        {{1.0, 0.0, 0.0, nan}, {q, q, q, q}},
        {{1.0, 0.0, inf, -inf}, {q, q, q, q}},
        {{0.0, 0.0, 0.0, inf}, {inf, 0.0, 0.0, 0.0}},
    };
    for (auto const &t : cases) {
        bool const dd_case = t.x[2] == 0.0 && t.x[3] == 0.0;
        if (dd_case) {
            std::array<double, 2> const want = {t.want[0], t.want[1]};
            std::array<double, 2> const got = one<dd_unary_fn, 2>(ddexpv, {t.x[0], t.x[1]});
            for (std::size_t j = 0; j < 2; ++j) {
                EXPECT_EQ(bt_test::bits(want[j]), bt_test::bits(got[j]))
                    << "ddexpv of " << bt_test::show(t.x[0]) << ", " << bt_test::show(t.x[1])
                    << " word " << j;
            }
        }
        std::array<double, 4> const got = one<qd_unary_fn, 4>(qdexpv, t.x);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                << "qdexpv of " << bt_test::show(t.x[0]) << ", " << bt_test::show(t.x[1])
                << " word " << j;
        }
    }
}

// The examples of a result at the ends of the range: e^709.5 = 1.35e308
// (the defined kernels give their overflow answer) and e^-709.5 = 7.4e-309
// (they give 0), to the bound.
TEST(BitetraExp, EndsOfTheRange) {
    for (double x : {709.5, -709.5, 709.78, -708.4, -745.1, -720.0}) {
        std::array<double, 2> const r2 = one<dd_unary_fn, 2>(ddexpv, {x, 0.0});
        EXPECT_LE(measure<2>({x, 0.0}, r2).units, 1.0) << x;
        EXPECT_GT(r2[0], 0.0) << x;
        std::array<double, 4> const r4 = one<qd_unary_fn, 4>(qdexpv, {x, 0.0, 0.0, 0.0});
        EXPECT_LE(measure<4>({x, 0.0, 0.0, 0.0}, r4).units, 1.0) << x;
        EXPECT_GT(r4[0], 0.0) << x;
    }
}
