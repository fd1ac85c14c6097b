// The logarithms beside log (ddlog1p .. qdatanh) through the public header:
// the error against MPFR at 450 bits on random arguments over every binade
// of each function's domain and at its hard places (next to 0 for log1p,
// asinh, atanh; next to 1 for acosh, log2, log10; next to +-1 for atanh;
// next to -1 for log1p; huge arguments; subnormal results), with the
// bounds 2^-100 (dd) and 2^-204 (qd) asserted relative for results of
// magnitude >= 2^-969 / 2^-863 and 4 2^-1074 absolute below; properties
// (log2 exact at powers of two, the odd functions odd); the special
// answers bit for bit; a call in place.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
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

using mp_fn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// A function of the family: its exports, its MPFR function, and the
// arguments of its domain about 2^e (sign chosen by the generator).
struct function {
    char const *name;
    dd_unary_fn dd;
    qd_unary_fn qd;
    mp_fn mp;
    bool odd;
};

function const kFunctions[] = {
    {"log1p", ddlog1p, qdlog1p, mpfr_log1p, false}, {"log2", ddlog2, qdlog2, mpfr_log2, false},
    {"log10", ddlog10, qdlog10, mpfr_log10, false}, {"asinh", ddasinh, qdasinh, mpfr_asinh, true},
    {"acosh", ddacosh, qdacosh, mpfr_acosh, false}, {"atanh", ddatanh, qdatanh, mpfr_atanh, true},
};

// -log2 of the error of r as f(x): relative where |f(x)| >= the format's
// smallest relative result, else the absolute error in units of 2^-1074
// turned into the same scale (4 units or fewer pass as 1000 bits).
template <std::size_t K>
double correct_bits(mp_fn f, std::array<double, K> const &x, std::array<double, K> const &r) {
    mp_number ex(EXACT_BITS), want(REF_BITS), got(EXACT_BITS), err(REF_BITS);
    EXPECT_EQ(0, bt_mp::set_sum(ex.v, x.data(), K));
    f(want.v, ex.v, MPFR_RNDN);
    EXPECT_EQ(0, bt_mp::set_sum(got.v, r.data(), K));
    if (mpfr_zero_p(want.v)) {
        return mpfr_zero_p(got.v) ? 1000.0 : 0.0;
    }
    mpfr_sub(err.v, got.v, want.v, MPFR_RNDN);
    if (mpfr_zero_p(err.v)) {
        return 1000.0;
    }
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mp_number least(64);
    mpfr_set_ui_2exp(least.v, 1, K == 2 ? -969 : -863, MPFR_RNDN);
    if (mpfr_cmpabs(want.v, least.v) < 0) {
        return mpfr_cmp_ui_2exp(err.v, 4, -1074) <= 0 ? 1000.0 : 0.0;
    }
    mpfr_div(err.v, err.v, want.v, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_log2(err.v, err.v, MPFR_RNDN);
    return -mpfr_get_d(err.v, MPFR_RNDN);
}

template <std::size_t K>
using args = std::vector<std::array<double, K>>;

// 1 + d (above) or 1 - d (below) for a positive K-word d about 2^-e:
// the leading word 1 +- d0 rounded for e <= 52, else 1 and the words of d.
template <std::size_t K>
std::array<double, K> next_to_one(std::mt19937_64 &g, int e, bool above) {
    std::array<double, K> const d = number<K>(g, -e, true);
    double const s = above ? 1.0 : -1.0;
    std::array<double, K> z{};
    if (e <= 52) {
        z = number<K>(g, -56);
        z[0] = 1.0 + s * d[0];
    } else {
        z[0] = 1.0;
        for (std::size_t j = 1; j < K; ++j) {
            z[j] = s * d[j - 1];
        }
    }
    return z;
}

template <std::size_t K>
std::array<double, K> negated(std::array<double, K> x) {
    for (double &w : x) {
        w = -w;
    }
    return x;
}

// The arguments of a function: every binade of its domain and its hard
// places.
template <std::size_t K>
args<K> arguments(std::string const &f, std::mt19937_64 &g) {
    args<K> out;
    int const words = static_cast<int>(53 * K);
    auto binades = [&](int lo, int hi, bool positive, int each) {
        for (int e = lo; e <= hi; ++e) {
            for (int i = 0; i < each; ++i) {
                out.push_back(number<K>(g, e, positive));
            }
        }
    };
    if (f == "log2" || f == "log10") {
        binades(-1022, 1023, true, 2);
        for (int e = 1; e <= words + 20; ++e) {  // next to 1
            out.push_back(next_to_one<K>(g, e, true));
            out.push_back(next_to_one<K>(g, e, false));
        }
        for (int i = 0; i < 100; ++i) {  // subnormal arguments
            std::array<double, K> x{};
            x[0] = std::ldexp(static_cast<double>(g() >> 12 | 1), -1074);
            out.push_back(x);
        }
    } else if (f == "log1p") {
        binades(-1074, 1023, false, 2);  // the negative ones at or below -1 moved above
        for (auto &x : out) {
            if (x[0] <= -1.0) {
                x = number<K>(g, -1 - static_cast<int>(g() % 60));
            }
        }
        for (int e = 1; e <= words + 20; ++e) {  // next to -1
            out.push_back(negated<K>(next_to_one<K>(g, e, false)));
        }
    } else if (f == "asinh") {
        binades(-1074, 1023, false, 2);
    } else if (f == "acosh") {
        binades(0, 1023, true, 3);
        for (int e = 1; e <= words + 20; ++e) {  // next to 1
            out.push_back(next_to_one<K>(g, e, true));
        }
    } else if (f == "atanh") {
        binades(-1074, -1, false, 3);
        for (int e = 1; e <= words + 20; ++e) {  // next to +-1
            std::array<double, K> const x = next_to_one<K>(g, e, false);
            out.push_back((g() & 1u) != 0 ? negated<K>(x) : x);
        }
    }
    return out;
}

template <std::size_t K, class F>
void check_accuracy(function const &fn, F f, double bound, std::uint64_t seed) {
    std::string const name = std::string(K == 2 ? "dd" : "qd") + fn.name;
    std::mt19937_64 g = seeded(name.c_str(), seed);
    args<K> const xs = arguments<K>(fn.name, g);
    std::size_t const count = xs.size();
    arrays<K> a(count), r(count);
    for (std::size_t i = 0; i < count; ++i) {
        a.set(i, xs[i]);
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
        double const b = correct_bits<K>(fn.mp, xs[i], r.at(i));
        if (b < worst) {
            worst = b;
            at = i;
        }
        EXPECT_GE(b, bound) << name << ": argument " << bt_test::show(xs[i][0]) << " lower "
                            << bt_test::show(xs[i][1]);
        EXPECT_TRUE(bt_test::same(GUARD, r.w[0][count]));
    }
    std::printf("[ accuracy ] %s %6zu arguments, least %.1f correct bits (at %s)\n", name.c_str(),
                count, worst, bt_test::show(xs[at][0]).c_str());
}

TEST(BitetraLogFamily, DoubleDoubleAgainstMpfr) {
    std::uint64_t seed = 0x10F0DD00;
    for (function const &f : kFunctions) {
        check_accuracy<2>(f, f.dd, 100.0, ++seed);
    }
}

TEST(BitetraLogFamily, QuadDoubleAgainstMpfr) {
    std::uint64_t seed = 0x10F0DE00;
    for (function const &f : kFunctions) {
        check_accuracy<4>(f, f.qd, 204.0, ++seed);
    }
}

// log2(2^k) = k exactly (lower words +0); log2, log10 of 1 are +0.
TEST(BitetraLogFamily, Log2OfPowersOfTwo) {
    for (int k = -1074; k <= 1023; ++k) {
        std::array<double, 2> const x2 = {std::ldexp(1.0, k), 0.0};
        std::array<double, 4> const x4 = {std::ldexp(1.0, k), 0.0, 0.0, 0.0};
        std::array<double, 2> const want2 = {static_cast<double>(k), 0.0};
        std::array<double, 4> const want4 = {static_cast<double>(k), 0.0, 0.0, 0.0};
        ASSERT_TRUE(same_number<2>(want2, one<dd_unary_fn, 2>(ddlog2, x2))) << k;
        ASSERT_TRUE(same_number<4>(want4, one<qd_unary_fn, 4>(qdlog2, x4))) << k;
    }
}

// The odd functions: f(-x) = -f(x) word for word.
TEST(BitetraLogFamily, OddFunctionsAreOdd) {
    std::mt19937_64 g = seeded("odd", 0x10F0DF00);
    for (function const &f : kFunctions) {
        if (!f.odd) {
            continue;
        }
        for (int i = 0; i < 400; ++i) {
            int const e = f.name[1] == 't' ? -static_cast<int>(g() % 1074) - 1
                                           : static_cast<int>(g() % 2000) - 1000;
            std::array<double, 4> const x = number<4>(g, e, true);
            std::array<double, 4> const nx = {-x[0], -x[1], -x[2], -x[3]};
            std::array<double, 4> const p = one<qd_unary_fn, 4>(f.qd, x);
            std::array<double, 4> const q = one<qd_unary_fn, 4>(f.qd, nx);
            std::array<double, 2> const p2 = one<dd_unary_fn, 2>(f.dd, {x[0], x[1]});
            std::array<double, 2> const q2 = one<dd_unary_fn, 2>(f.dd, {nx[0], nx[1]});
            for (std::size_t j = 0; j < 4; ++j) {
                EXPECT_EQ(bt_test::bits(-p[j] + 0.0), bt_test::bits(q[j] + 0.0))
                    << f.name << " word " << j << " of " << bt_test::show(x[0]);
            }
            for (std::size_t j = 0; j < 2; ++j) {
                EXPECT_EQ(bt_test::bits(-p2[j] + 0.0), bt_test::bits(q2[j] + 0.0))
                    << f.name << " word " << j << " of " << bt_test::show(x[0]);
            }
        }
    }
}

// The special answers, bit for bit, dd and qd: the NaN every function
// creates is 0x7FF8000000000000 in every word.
TEST(BitetraLogFamily, SpecialArguments) {
    double const inf = bt_test::Inf, nan = bt_test::NaN, qnan = H(0x7FF8000000000000);
    double const ninf = -inf, z = 0.0, nz = -0.0;
    using w4 = std::array<double, 4>;
    w4 const N = {qnan, qnan, qnan, qnan};
    struct {
        char const *f;
        w4 x, want;
    } const cases[] = {
        // log1p
        {"log1p", {z, z, z, z}, {z, z, z, z}},
        {"log1p", {nz, nz, nz, nz}, {nz, z, z, z}},
        {"log1p", {nz, z, z, z}, {z, z, z, z}},
        {"log1p", {-1.0, z, z, z}, {ninf, z, z, z}},
        {"log1p", {-1.0, nz, nz, nz}, {ninf, z, z, z}},
        {"log1p", {-1.0, -0x1p-80, z, z}, N},
        {"log1p", {-2.0, z, z, z}, N},
        {"log1p", {inf, z, z, z}, {inf, z, z, z}},
        {"log1p", {ninf, z, z, z}, N},
        {"log1p", {nan, z, z, z}, N},
        {"log1p", {1.0, nan, z, z}, N},
        {"log1p", {inf, ninf, z, z}, N},
        {"log1p", {1.0, inf, z, z}, {inf, z, z, z}},
        // log2, log10: as log
        {"log2", {1.0, z, z, z}, {z, z, z, z}},
        {"log2", {z, z, z, z}, {ninf, z, z, z}},
        {"log2", {nz, z, z, z}, {ninf, z, z, z}},
        {"log2", {inf, z, z, z}, {inf, z, z, z}},
        {"log2", {-1.0, z, z, z}, N},
        {"log2", {ninf, z, z, z}, N},
        {"log2", {nan, z, z, z}, N},
        {"log2", {8.0, z, z, z}, {3.0, z, z, z}},
        {"log2", {0x1p-1074, z, z, z}, {-1074.0, z, z, z}},
        {"log10", {1.0, z, z, z}, {z, z, z, z}},
        {"log10", {z, z, z, z}, {ninf, z, z, z}},
        {"log10", {inf, z, z, z}, {inf, z, z, z}},
        {"log10", {-0x1p-1074, z, z, z}, N},
        {"log10", {2.0, nan, z, z}, N},
        // asinh
        {"asinh", {z, z, z, z}, {z, z, z, z}},
        {"asinh", {nz, nz, nz, nz}, {nz, z, z, z}},
        {"asinh", {inf, z, z, z}, {inf, z, z, z}},
        {"asinh", {ninf, z, z, z}, {ninf, z, z, z}},
        {"asinh", {nan, z, z, z}, N},
        {"asinh", {inf, ninf, z, z}, N},
        // acosh
        {"acosh", {1.0, z, z, z}, {z, z, z, z}},
        {"acosh", {1.0, nz, nz, nz}, {z, z, z, z}},
        {"acosh", {1.0, -0x1p-80, z, z}, N},
        {"acosh", {0.5, z, z, z}, N},
        {"acosh", {z, z, z, z}, N},
        {"acosh", {-1.0, z, z, z}, N},
        {"acosh", {inf, z, z, z}, {inf, z, z, z}},
        {"acosh", {ninf, z, z, z}, N},
        {"acosh", {nan, z, z, z}, N},
        // atanh
        {"atanh", {z, z, z, z}, {z, z, z, z}},
        {"atanh", {nz, nz, nz, nz}, {nz, z, z, z}},
        {"atanh", {1.0, z, z, z}, {inf, z, z, z}},
        {"atanh", {-1.0, z, z, z}, {ninf, z, z, z}},
        {"atanh", {1.0, 0x1p-80, z, z}, N},
        {"atanh", {-1.0, -0x1p-80, z, z}, N},
        {"atanh", {2.0, z, z, z}, N},
        {"atanh", {inf, z, z, z}, N},
        {"atanh", {ninf, z, z, z}, N},
        {"atanh", {nan, z, z, z}, N},
    };
    for (auto const &t : cases) {
        function const *fn = nullptr;
        for (function const &f : kFunctions) {
            if (std::string(f.name) == t.f) {
                fn = &f;
            }
        }
        ASSERT_NE(fn, nullptr);
        bool const dd_case = t.x[2] == 0.0 && t.x[3] == 0.0;
        if (dd_case) {
            std::array<double, 2> const got = one<dd_unary_fn, 2>(fn->dd, {t.x[0], t.x[1]});
            for (std::size_t j = 0; j < 2; ++j) {
                EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                    << "dd" << t.f << " of " << bt_test::show(t.x[0]) << ", "
                    << bt_test::show(t.x[1]) << " word " << j;
            }
        }
        w4 const got = one<qd_unary_fn, 4>(fn->qd, t.x);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                << "qd" << t.f << " of " << bt_test::show(t.x[0]) << ", " << bt_test::show(t.x[1])
                << " word " << j;
        }
    }
}

// In place: the results over the arguments give what separate arrays give.
TEST(BitetraLogFamily, InPlace) {
    std::mt19937_64 g = seeded("in place", 0x10F0E000);
    constexpr std::size_t count = 37;
    for (function const &f : kFunctions) {
        arrays<4> a(count), r(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::array<double, 4> x = number<4>(g, -static_cast<int>(g() % 8) - 1, true);
            if (std::string(f.name) == "acosh") {
                x[0] += 1.0;
            }
            a.set(i, x);
        }
        arrays<4> b = a;
        std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
        double *rp[4] = {r.p(0), r.p(1), r.p(2), r.p(3)};
        double const *ac[4] = {a.c(0), a.c(1), a.c(2), a.c(3)};
        double *bp[4] = {b.p(0), b.p(1), b.p(2), b.p(3)};
        double const *bc[4] = {b.p(0), b.p(1), b.p(2), b.p(3)};
        ASSERT_EQ(0, call(f.qd, rp, ac, &m, &n));
        ASSERT_EQ(0, call(f.qd, bp, bc, &m, &n));
        arrays<2> a2(count), r2(count);
        for (std::size_t i = 0; i < count; ++i) {
            a2.set(i, {a.at(i)[0], a.at(i)[1]});
        }
        arrays<2> b2 = a2;
        double *rp2[2] = {r2.p(0), r2.p(1)};
        double const *ac2[2] = {a2.c(0), a2.c(1)};
        double *bp2[2] = {b2.p(0), b2.p(1)};
        double const *bc2[2] = {b2.p(0), b2.p(1)};
        ASSERT_EQ(0, call(f.dd, rp2, ac2, &m, &n));
        ASSERT_EQ(0, call(f.dd, bp2, bc2, &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_number<4>(r.at(i), b.at(i))) << f.name << " element " << i;
            EXPECT_TRUE(same_number<2>(r2.at(i), b2.at(i))) << f.name << " element " << i;
        }
    }
}

}  // namespace

// Words that do not form a normalised number: the value is their exact sum
// whatever the leading word says (a zero leading word over a positive
// lower word is no zero, lower words that outweigh a positive leading word
// make the value negative).  Within the bound of MPFR's answer on the sum,
// or the NaN pattern in every word where the sum lies outside the domain.
template <std::size_t K>
void check_unnormalised(function const &f, std::array<double, K> const &x) {
    auto const fn = [&f](std::array<double, K> const &a) {
        if constexpr (K == 2) {
            return one<dd_unary_fn, 2>(f.dd, a);
        } else {
            return one<qd_unary_fn, 4>(f.qd, a);
        }
    };
    std::array<double, K> const r = fn(x);
    mp_number ex(EXACT_BITS), want(REF_BITS);
    ASSERT_EQ(0, bt_mp::set_sum(ex.v, x.data(), K));
    f.mp(want.v, ex.v, MPFR_RNDN);
    if (mpfr_nan_p(want.v)) {
        for (double w : r) {
            EXPECT_EQ(bt_test::bits(w), 0x7FF8000000000000u) << f.name << " K=" << K;
        }
        return;
    }
    EXPECT_GE(correct_bits<K>(f.mp, x, r), K == 2 ? 100.0 : 204.0)
        << f.name << " K=" << K << " of " << bt_test::show(x[0]) << " " << bt_test::show(x[1]);
}

TEST(BitetraLogFamily, UnnormalisedWordsAreTheirSum) {
    using bt_test::H;
    std::array<double, 4> const q[] = {
        {0.0, H(0x1E60000000000000), H(0x1A716461989B8FFF), H(0x000000001E600000)},
        {H(0x3EE31FA5CE0CC576), H(0x3B87FA269054F504), H(0x3807489E29EA5388),
         H(0xC052D28A9B36E0AB)},
        {0.0, 0.0, 0.0, 0.75},
    };
    std::array<double, 2> const d[] = {{0.0, 0.5}, {1e-300, -2.0}, {0x1p-60, 3.0}};
    for (function const &f : kFunctions) {
        for (auto const &x : q) check_unnormalised<4>(f, x);
        for (auto const &x : d) check_unnormalised<2>(f, x);
    }
}
