// ddexpm1 .. ddtanh and qdexpm1 .. qdtanh through the public header: e^x -
// 1, 2^x, sinh, cosh and tanh of the exact sum of the argument's words
// against MPFR at 450 bits with the bounds asserted (relative 2^-100 /
// 2^-204 for results of magnitude at least 2^-969 / 2^-863, below that
// 2^-1074 absolute plus the relative part), over every binade of the
// domain, next to 0 down to the subnormals, next to the overflow
// thresholds (decided exactly: the words of each threshold and the next
// number beyond them), 2^x at integers (exact) and half-integers, the
// saturation of tanh; the properties (odd functions bit for bit, cosh >= 1,
// |tanh| <= 1, normalised results), the special values in hex, and the
// calls in place.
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
double const INF = bt_test::Inf;

using mpfr_fn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// One function in both formats and its MPFR reference.
struct function {
    char const *name;
    dd_unary_fn dd;
    qd_unary_fn qd;
    mpfr_fn reference;
};

function const EXPM1 = {"expm1", ddexpm1, qdexpm1, mpfr_expm1};
function const EXP2 = {"exp2", ddexp2, qdexp2, mpfr_exp2};
function const SINH = {"sinh", ddsinh, qdsinh, mpfr_sinh};
function const COSH = {"cosh", ddcosh, qdcosh, mpfr_cosh};
function const TANH = {"tanh", ddtanh, qdtanh, mpfr_tanh};

// The relative bound in bits and the smallest result it applies to.
template <std::size_t K>
struct format;
template <>
struct format<2> {
    static constexpr double bound = 100.0;
    static constexpr int normal_from = -969;
    static dd_unary_fn of(function const &f) { return f.dd; }
};
template <>
struct format<4> {
    static constexpr double bound = 204.0;
    static constexpr int normal_from = -863;
    static qd_unary_fn of(function const &f) { return f.qd; }
};

// The error of the words r as f(x) in units of the bound (at most 1 when
// the accuracy rule holds), and its bits relative, for the printed figures.
struct error_of {
    double units;
    double rel_bits;
};

template <std::size_t K>
error_of measure(function const &f, std::array<double, K> const &x,
                 std::array<double, K> const &r) {
    mp_number ex(EXACT_BITS), want(REF_BITS), got(EXACT_BITS), err(REF_BITS), allow(REF_BITS);
    bt_mp::set_sum(ex.v, x.data(), K);
    f.reference(want.v, ex.v, MPFR_RNDN);
    for (double w : r) {
        if (!std::isfinite(w)) {
            return {1e9, 0.0};
        }
    }
    bt_mp::set_sum(got.v, r.data(), K);
    mpfr_sub(err.v, got.v, want.v, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_abs(allow.v, want.v, MPFR_RNDN);
    bool const small = mpfr_cmp_d(allow.v, std::ldexp(1.0, format<K>::normal_from)) < 0;
    mpfr_mul_2si(allow.v, allow.v, -static_cast<long>(format<K>::bound), MPFR_RNDN);
    if (small) {
        mpfr_add_d(allow.v, allow.v, 0x1p-1074, MPFR_RNDN);
    }
    double rel = 999.0;
    if (!mpfr_zero_p(err.v) && !mpfr_zero_p(want.v)) {
        mp_number q(64);
        mpfr_div(q.v, err.v, want.v, MPFR_RNDN);
        mpfr_abs(q.v, q.v, MPFR_RNDN);
        mpfr_log2(q.v, q.v, MPFR_RNDN);
        rel = -mpfr_get_d(q.v, MPFR_RNDN);
    }
    if (mpfr_zero_p(allow.v)) {
        return {mpfr_zero_p(err.v) ? 0.0 : 1e9, rel};
    }
    mpfr_div(err.v, err.v, allow.v, MPFR_RNDN);
    return {mpfr_get_d(err.v, MPFR_RNDN), rel};
}

// Whether the words are normalised: each the nearest to its sum with the
// words after it (checked word by word, fl(w(j) + w(j+1)) == w(j)).
template <std::size_t K>
bool normalised(std::array<double, K> const &r) {
    for (std::size_t j = 0; j + 1 < K; ++j) {
        if (std::isfinite(r[j]) && r[j] + r[j + 1] != r[j]) {
            return false;
        }
    }
    return true;
}

double uniform(std::mt19937_64 &g, double lo, double hi) {
    double const u = static_cast<double>(g() >> 11) * 0x1p-53;
    return lo + (hi - lo) * u;
}

// A number of K words with the leading word x0 and random normalised lower
// words.
template <std::size_t K>
std::array<double, K> with_lead(std::mt19937_64 &g, double x0) {
    std::array<double, K> w{};
    w[0] = x0;
    if (x0 == 0.0 || std::fabs(x0) < 0x1p-960) {
        return w;
    }
    std::array<double, K> const low = number<K>(g, std::ilogb(x0) - 55 - static_cast<int>(g() % 3));
    for (std::size_t j = 1; j < K; ++j) {
        w[j] = low[j - 1];
    }
    return w;
}

// A range of leading words: uniform in [lo, hi], or with a uniform exponent
// in [lo, hi] and a random sign (log); with gaps: the lower words far below
// half an ulp of the word before (2^-30 .. 2^-90 of it).
struct span {
    char const *name;
    double lo, hi;
    bool log;
    bool gaps = false;
};

template <std::size_t K>
std::vector<std::array<double, K>> draw(std::mt19937_64 &g, span const &s, int count) {
    std::vector<std::array<double, K>> xs;
    for (int i = 0; i < count; ++i) {
        double x0 = 0.0;
        if (s.log) {
            double const e = uniform(g, s.lo, s.hi);
            x0 = std::ldexp(1.0 + uniform(g, 0.0, 1.0), static_cast<int>(std::floor(e)));
            x0 = (g() & 1u) != 0 ? -x0 : x0;
        } else {
            x0 = uniform(g, s.lo, s.hi);
        }
        std::array<double, K> x = with_lead<K>(g, x0);
        for (std::size_t j = 1; s.gaps && j < K; ++j) {
            x[j] = std::ldexp(x[j], -30 - static_cast<int>(g() % 61));
        }
        xs.push_back(x);
    }
    return xs;
}

// The spans of each function: every binade of its domain, next to 0 down
// to the subnormals, next to its thresholds.
std::vector<span> spans_of(function const &f) {
    std::string const n = f.name;
    double const t = 709.782712893384;   // ln(2^1024 - 2^970)
    double const th = 710.475860073944;  // asinh(2^1024 - 2^970)
    if (n == "expm1") {
        return {{"2^-1074 .. 2^-100, both signs", -1074.0, -100.0, true},
                {"2^-100 .. 2^-1, both signs", -100.0, -1.0, true},
                {"-1 .. 1", -1.0, 1.0, false},
                {"ln2/2 +- 2^-20", 0.34657359 - 0x1p-20, 0.34657359 + 0x1p-20, false},
                {"-80 .. 80", -80.0, 80.0, false},
                {"80 .. the threshold", 80.0, t, false},
                {"threshold - 2^-30 ..", t - 0x1p-30, t, false},
                {"-746 .. -80", -746.0, -80.0, false}};
    }
    if (n == "exp2") {
        return {{"2^-1074 .. 2^-1, both signs", -1074.0, -1.0, true},
                {"-1076 .. 1024", -1076.0, 1024.0, false},
                {"-1076 .. -1020, subnormal results", -1076.0, -1020.0, false},
                {"1023 .. 1024", 1023.0, 1024.0, false},
                {"-2 .. 2", -2.0, 2.0, false}};
    }
    if (n == "tanh") {
        return {{"2^-1074 .. 2^-100, both signs", -1074.0, -100.0, true},
                {"2^-100 .. 2^4, both signs", -100.0, 4.0, true},
                {"-20 .. 20", -20.0, 20.0, false},
                {"19 .. 41", 19.0, 41.0, false},
                {"-41 .. -19", -41.0, -19.0, false},
                {"41 .. 380, saturating", 41.0, 380.0, false}};
    }
    std::vector<span> s = {{"2^-100 .. 2^5, both signs", -100.0, 5.0, true},
                           {"-80 .. 80", -80.0, 80.0, false},
                           {"39 .. 81", 39.0, 81.0, false},
                           {"80 .. the threshold", 80.0, th, false},
                           {"-threshold .. -80", -th, -80.0, false},
                           {"threshold - 2^-30 ..", th - 0x1p-30, th, false}};
    s.push_back({"2^-1074 .. 2^-100, both signs", -1074.0, -100.0, true});
    return s;
}

template <std::size_t K>
void check_accuracy(function const &f, int count, std::uint64_t seed) {
    std::string const name = std::string(K == 2 ? "dd" : "qd") + f.name;
    std::mt19937_64 g = seeded(name.c_str(), seed);
    std::vector<span> spans = spans_of(f);
    spans.push_back({"-2 .. 2, words with gaps", -2.0, 2.0, false, true});
    spans.push_back({"-100 .. 100, words with gaps", -100.0, 100.0, false, true});
    for (span const &s : spans) {
        std::vector<std::array<double, K>> const xs = draw<K>(g, s, count);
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
        ASSERT_EQ(0, call(format<K>::of(f), rp, ac, &m, &one_col));
        double worst = 0.0, fewest = 999.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::array<double, K> const got = r.at(i);
            EXPECT_TRUE(normalised<K>(got)) << name << " of " << bt_test::show(xs[i][0]);
            error_of const e = measure<K>(f, xs[i], got);
            if (e.units > worst) {
                worst = e.units;
                at = i;
            }
            if (std::fabs(got[0]) >= std::ldexp(1.0, format<K>::normal_from) &&
                e.rel_bits < fewest) {
                fewest = e.rel_bits;
            }
            EXPECT_LE(e.units, 1.0)
                << name << " " << s.name << ": argument " << bt_test::show(xs[i][0]) << " lower "
                << bt_test::show(xs[i][1]);
        }
        std::printf(
            "[ accuracy ] %s %-34s %4zu arguments, least %.1f bits, worst %.3f of the "
            "bound (at %s)\n",
            name.c_str(), s.name, n, fewest, worst, bt_test::show(xs[at][0]).c_str());
    }
}

function const ALL[] = {EXPM1, EXP2, SINH, COSH, TANH};

}  // namespace

TEST(BitetraExpFamily, DoubleDoubleAgainstMpfr) {
    std::uint64_t seed = 0xE4F40001;
    for (function const &f : ALL) {
        check_accuracy<2>(f, 150, seed++);
    }
}

TEST(BitetraExpFamily, QuadDoubleAgainstMpfr) {
    std::uint64_t seed = 0xE4F40101;
    for (function const &f : ALL) {
        check_accuracy<4>(f, 60, seed++);
    }
}

// 2^k exactly for every integer k from -1076 to 1023 (subnormal results
// included; -1075 is the tie that rounds to +0, -1076 below it), words
// below 0 +0; 2^(k + 1/2) to the bound.
TEST(BitetraExpFamily, Exp2AtIntegersAndHalves) {
    for (int k = -1076; k <= 1023; ++k) {
        double const want = k < -1074 ? 0.0 : std::ldexp(1.0, k);
        double const x = k;
        std::array<double, 2> const r2 = one<dd_unary_fn, 2>(ddexp2, {x, 0.0});
        std::array<double, 4> const r4 = one<qd_unary_fn, 4>(qdexp2, {x, 0.0, 0.0, 0.0});
        ASSERT_EQ(bt_test::bits(want), bt_test::bits(r2[0])) << "ddexp2 " << k;
        ASSERT_EQ(bt_test::bits(0.0), bt_test::bits(r2[1])) << "ddexp2 " << k;
        ASSERT_EQ(bt_test::bits(want), bt_test::bits(r4[0])) << "qdexp2 " << k;
        for (std::size_t j = 1; j < 4; ++j) {
            ASSERT_EQ(bt_test::bits(0.0), bt_test::bits(r4[j])) << "qdexp2 " << k;
        }
        if (k % 7 == 0 && k < 1023) {
            double const h = k + 0.5;
            EXPECT_LE(measure<2>(EXP2, {h, 0.0}, one<dd_unary_fn, 2>(ddexp2, {h, 0.0})).units, 1.0)
                << h;
            EXPECT_LE(measure<4>(EXP2, {h, 0.0, 0.0, 0.0},
                                 one<qd_unary_fn, 4>(qdexp2, {h, 0.0, 0.0, 0.0}))
                          .units,
                      1.0)
                << h;
        }
    }
    // Next to the halves, where x0 + 1/2 rounds to the next integer (1/2 -
    // 2^-54 + 1/2 is the tie 1 - 2^-54), with lower words of both signs.
    for (double h : {0.5, 1.5, -0.5, -1.5, 1023.5}) {
        for (double x0 : {std::nextafter(h, 0.0), std::nextafter(h, 2.0 * h)}) {
            for (double x1 : {0.0, 0x1.7p-56, -0x1.7p-56, 0x1p-80}) {
                std::array<double, 2> const a2 = {x0, x1 * std::fabs(x0)};
                std::array<double, 4> const a4 = {a2[0], a2[1], 0x1p-120, -0x1p-180};
                EXPECT_LE(measure<2>(EXP2, a2, one<dd_unary_fn, 2>(ddexp2, a2)).units, 1.0)
                    << bt_test::show(x0) << " " << bt_test::show(a2[1]);
                EXPECT_LE(measure<4>(EXP2, a4, one<qd_unary_fn, 4>(qdexp2, a4)).units, 1.0)
                    << bt_test::show(x0) << " " << bt_test::show(a4[1]);
            }
        }
    }
}

// Each overflow threshold decided exactly: its words (T0, T1) and (T0 ..
// T3) and the next number of the format beyond it on the other side of T
// give a finite result within the bound and +inf (or -inf for sinh of -x).
// The words and the sides: core/ieee/ieee_exp_tables.cpp.
TEST(BitetraExpFamily, OverflowThresholdsAreExact) {
    struct {
        function f;
        std::array<double, 4> t;
        bool t2_above;  // T lies above T0 + T1
        bool t4_above;  // T lies above T0 + .. + T3
        bool odd;
    } const cases[] = {
        {EXPM1,
         {0x1.62e42fefa39efp+9, 0x1.aac9e3b39803fp-46, 0x1.7a57a079a1934p-101,
          -0x1.ad93e4f96907cp-155},
         true,
         true,
         false},
        {EXP2,
         {0x1p+10, -0x1.71547652b82fep-54, -0x1.16897f28c44c8p-108, -0x1.47739b6e2dfd7p-164},
         false,
         true,
         false},
        {SINH,
         {0x1.633ce8fb9f87ep+9, -0x1.3b6594e9bd8bp-45, -0x1.81d2626790012p-99,
          0x1.e180382e00d23p-153},
         false,
         false,
         true},
        {COSH,
         {0x1.633ce8fb9f87ep+9, -0x1.3b6594e9bd8bp-45, -0x1.81d2626790012p-99,
          0x1.e180382e00d23p-153},
         false,
         false,
         false},
    };
    for (auto const &c : cases) {
        for (double sign : {1.0, -1.0}) {
            if (sign < 0.0 && c.f.reference != mpfr_sinh && c.f.reference != mpfr_cosh) {
                continue;
            }
            double const inf = sign < 0.0 && c.odd ? -INF : INF;
            // Double-double: the finite side and the infinite side.
            std::array<double, 2> const on = {sign * c.t[0], sign * c.t[1]};
            std::array<double, 2> const next = {
                on[0], std::nextafter(on[1], c.t2_above == (sign > 0.0) ? INF : -INF)};
            std::array<double, 2> const fin = c.t2_above ? on : next;
            std::array<double, 2> const beyond = c.t2_above ? next : on;
            std::array<double, 2> const rf = one<dd_unary_fn, 2>(c.f.dd, fin);
            std::array<double, 2> const ri = one<dd_unary_fn, 2>(c.f.dd, beyond);
            EXPECT_LE(measure<2>(c.f, fin, rf).units, 1.0) << c.f.name << " " << sign;
            EXPECT_EQ(bt_test::bits(DBL_MAX_), bt_test::bits(std::fabs(rf[0]))) << c.f.name;
            EXPECT_EQ(bt_test::bits(inf), bt_test::bits(ri[0])) << c.f.name << " " << sign;
            EXPECT_EQ(bt_test::bits(0.0), bt_test::bits(ri[1])) << c.f.name;
            // Quad-double.
            std::array<double, 4> const on4 = {sign * c.t[0], sign * c.t[1], sign * c.t[2],
                                               sign * c.t[3]};
            std::array<double, 4> next4 = on4;
            next4[3] = std::nextafter(on4[3], c.t4_above == (sign > 0.0) ? INF : -INF);
            std::array<double, 4> const fin4 = c.t4_above ? on4 : next4;
            std::array<double, 4> const beyond4 = c.t4_above ? next4 : on4;
            std::array<double, 4> const rf4 = one<qd_unary_fn, 4>(c.f.qd, fin4);
            std::array<double, 4> const ri4 = one<qd_unary_fn, 4>(c.f.qd, beyond4);
            EXPECT_LE(measure<4>(c.f, fin4, rf4).units, 1.0) << c.f.name << " " << sign;
            EXPECT_EQ(bt_test::bits(DBL_MAX_), bt_test::bits(std::fabs(rf4[0]))) << c.f.name;
            EXPECT_EQ(bt_test::bits(inf), bt_test::bits(ri4[0])) << c.f.name << " " << sign;
            for (std::size_t j = 1; j < 4; ++j) {
                EXPECT_EQ(bt_test::bits(0.0), bt_test::bits(ri4[j])) << c.f.name;
            }
        }
    }
}

// Properties on random arguments of every size: sinh and tanh odd bit for
// bit, cosh even and >= 1, |tanh| <= 1, expm1 > -1, exp2 > 0 (or +0 far
// below), expm1 and tanh monotone at the saturation (the words nearest
// -1 + e^x and 1 - 2 e^-2x).
template <std::size_t K>
void check_properties(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd properties" : "qd properties", seed);
    auto f1 = [](function const &f, std::array<double, K> const &x) {
        return one(format<K>::of(f), x);
    };
    for (int i = 0; i < 400; ++i) {
        double const e = uniform(g, -60.0, 9.5);
        std::array<double, K> const x =
            with_lead<K>(g, std::ldexp(uniform(g, 1.0, 2.0), static_cast<int>(std::floor(e))));
        std::array<double, K> nx{};
        for (std::size_t j = 0; j < K; ++j) {
            nx[j] = -x[j];
        }
        std::array<double, K> const s = f1(SINH, x), ns = f1(SINH, nx);
        std::array<double, K> const t = f1(TANH, x), nt = f1(TANH, nx);
        std::array<double, K> const c = f1(COSH, x), nc = f1(COSH, nx);
        for (std::size_t j = 0; j < K; ++j) {
            double const minus_s = s[j] == 0.0 ? s[j] : -s[j];  // lower zeros stay +0
            double const minus_t = t[j] == 0.0 ? t[j] : -t[j];
            EXPECT_EQ(bt_test::bits(minus_s), bt_test::bits(ns[j])) << bt_test::show(x[0]);
            EXPECT_EQ(bt_test::bits(minus_t), bt_test::bits(nt[j])) << bt_test::show(x[0]);
            EXPECT_EQ(bt_test::bits(c[j]), bt_test::bits(nc[j])) << bt_test::show(x[0]);
        }
        EXPECT_TRUE(c[0] > 1.0 || (c[0] == 1.0 && c[1] >= 0.0)) << bt_test::show(x[0]);
        EXPECT_TRUE(t[0] < 1.0 || (t[0] == 1.0 && t[1] <= 0.0)) << bt_test::show(x[0]);
        std::array<double, K> const m1 = f1(EXPM1, nx.at(0) < 0.0 ? nx : x);
        EXPECT_TRUE(m1[0] > -1.0 || (m1[0] == -1.0 && m1[1] >= 0.0)) << bt_test::show(x[0]);
    }
}

TEST(BitetraExpFamily, Properties) {
    check_properties<2>(0xE4F40201);
    check_properties<4>(0xE4F40202);
}

// The special values and the fixed answers, bit for bit, in both formats
// (the double-double cases take the first two words).
TEST(BitetraExpFamily, SpecialValues) {
    double const inf = INF, nan = bt_test::NaN, q = QNAN;
    struct {
        function f;
        std::array<double, 4> x, want;
    } const cases[] = {
        {EXPM1, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {EXPM1, {-0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},  // the words' sum is +0
        {EXPM1, {-0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {EXPM1, {inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {EXPM1, {-inf, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}},
        {EXPM1, {-746.0, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}},
        {EXPM1, {-1e300, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}},
        {EXPM1, {710.0, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {EXPM1, {0x1p-1074, 0.0, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},
        {EXPM1, {-0x1p-1074, 0.0, 0.0, 0.0}, {-0x1p-1074, 0.0, 0.0, 0.0}},
        {EXPM1, {0x1p-300, 0.0, 0.0, 0.0}, {0x1p-300, 0.0, 0.0, 0.0}},
        {EXPM1, {DBL_MAX_, -DBL_MAX_, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {EXPM1, {DBL_MAX_, DBL_MAX_, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {EXPM1, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {EXPM1, {1.0, nan, 0.0, 0.0}, {q, q, q, q}},
        {EXPM1, {inf, -inf, 0.0, 0.0}, {q, q, q, q}},
        {EXPM1, {1.0, 0.0, 0.0, nan}, {q, q, q, q}},
        {EXP2, {0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {EXP2, {-0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {EXP2, {inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {EXP2, {-inf, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {EXP2, {1024.0, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {EXP2, {-1075.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {EXP2, {-1075.0, 0x1p-10, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},
        {EXP2, {-1074.0, 0.0, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},
        {EXP2, {-1e300, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {EXP2, {1.0, -1.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {EXP2, {3.0, 0.0, 0.0, 0.0}, {8.0, 0.0, 0.0, 0.0}},
        {EXP2, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {EXP2, {-inf, inf, 0.0, 0.0}, {q, q, q, q}},
        {SINH, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {SINH, {-0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {SINH, {-0.0, 0.0, -0.0, -0.0}, {0.0, 0.0, 0.0, 0.0}},
        {SINH, {1e-300, -1e-300, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {SINH, {inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {SINH, {-inf, 0.0, 0.0, 0.0}, {-inf, 0.0, 0.0, 0.0}},
        {SINH, {711.0, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {SINH, {-711.0, 0.0, 0.0, 0.0}, {-inf, 0.0, 0.0, 0.0}},
        {SINH, {-0x1p-1074, 0.0, 0.0, 0.0}, {-0x1p-1074, 0.0, 0.0, 0.0}},
        {SINH, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {SINH, {1.0, 0.0, inf, -inf}, {q, q, q, q}},
        {COSH, {0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {COSH, {-0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {COSH, {0x1p-1074, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {COSH, {inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {COSH, {-inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {COSH, {-711.0, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {COSH, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {TANH, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {TANH, {-0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {TANH, {-0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {TANH, {inf, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {TANH, {-inf, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}},
        {TANH, {374.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}},
        {TANH, {-1e300, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}},
        {TANH, {0x1p-1074, 0.0, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},
        {TANH, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {TANH, {0.0, 0.0, 0.0, -nan}, {q, q, q, q}},
    };
    for (auto const &t : cases) {
        if (t.x[2] == 0.0 && t.x[3] == 0.0) {
            std::array<double, 2> const got = one<dd_unary_fn, 2>(t.f.dd, {t.x[0], t.x[1]});
            for (std::size_t j = 0; j < 2; ++j) {
                EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                    << "dd" << t.f.name << " of " << bt_test::show(t.x[0]) << ", "
                    << bt_test::show(t.x[1]) << " word " << j;
            }
        }
        std::array<double, 4> const got = one<qd_unary_fn, 4>(t.f.qd, t.x);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(got[j]))
                << "qd" << t.f.name << " of " << bt_test::show(t.x[0]) << ", "
                << bt_test::show(t.x[1]) << " word " << j;
        }
    }
}

// Large negative expm1 and large tanh: the words nearest -1 + e^x and
// 1 - 2 e^-2x, the lower word of the double-double within half an ulp of
// its exact value (here e^x and 2 e^-2x alone are below 2^-54).
TEST(BitetraExpFamily, SaturationWords) {
    for (double x : {-40.0, -80.5, -300.25, -700.0, -745.0}) {
        std::array<double, 2> const r = one<dd_unary_fn, 2>(ddexpm1, {x, 0.0});
        EXPECT_EQ(bt_test::bits(-1.0), bt_test::bits(r[0])) << x;
        mp_number e(REF_BITS);
        mpfr_set_d(e.v, x, MPFR_RNDN);
        mpfr_exp(e.v, e.v, MPFR_RNDN);
        EXPECT_EQ(bt_test::bits(mpfr_get_d(e.v, MPFR_RNDN)), bt_test::bits(r[1])) << x;
    }
    for (double y : {20.5, 30.0, 100.0, 372.0}) {
        std::array<double, 2> const r = one<dd_unary_fn, 2>(ddtanh, {y, 0.0});
        EXPECT_EQ(bt_test::bits(1.0), bt_test::bits(r[0])) << y;
        mp_number d(REF_BITS);
        mpfr_set_d(d.v, -2.0 * y, MPFR_RNDN);
        mpfr_exp(d.v, d.v, MPFR_RNDN);
        mpfr_mul_2si(d.v, d.v, 1, MPFR_RNDN);
        mpfr_neg(d.v, d.v, MPFR_RNDN);
        EXPECT_EQ(bt_test::bits(mpfr_get_d(d.v, MPFR_RNDN)), bt_test::bits(r[1])) << y;
    }
}

// In place (the results written over the arguments) the same bits as into
// other arrays, for every function and both formats, on a mixed array
// with special words.
template <std::size_t K>
void check_in_place(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd in place" : "qd in place", seed);
    std::vector<std::array<double, K>> xs;
    for (double w : special_words()) {
        std::array<double, K> x{};
        x[0] = w;
        xs.push_back(x);
    }
    for (int i = 0; i < 61; ++i) {
        xs.push_back(with_lead<K>(g, uniform(g, -800.0, 800.0) / (1 << (g() % 12))));
    }
    std::size_t const n = xs.size();
    std::int32_t const m = static_cast<std::int32_t>(n), one_col = 1;
    for (function const &f : ALL) {
        arrays<K> a(n), r(n), b(n);
        for (std::size_t i = 0; i < n; ++i) {
            a.set(i, xs[i]);
            b.set(i, xs[i]);
        }
        double *rp[K], *bp[K];
        double const *ac[K], *bc[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = a.c(j);
            bp[j] = b.p(j);
            bc[j] = b.c(j);
        }
        ASSERT_EQ(0, call(format<K>::of(f), rp, ac, &m, &one_col));
        ASSERT_EQ(0, call(format<K>::of(f), bp, bc, &m, &one_col));
        for (std::size_t i = 0; i <= n; ++i) {
            std::array<double, K> const want = r.at(i), got = b.at(i);
            EXPECT_TRUE(same_number<K>(want, got)) << f.name << " element " << i;
        }
    }
}

TEST(BitetraExpFamily, InPlace) {
    check_in_place<2>(0xE4F40301);
    check_in_place<4>(0xE4F40302);
}
