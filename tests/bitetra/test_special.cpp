// dderf, dderfc, ddtgamma, ddlgamma and the quad-double qderf ... qdlgamma
// through the public header: each against MPFR at 450 bits on the exact sum
// of the argument's words, the bound asserted (relative for results of
// magnitude >= 2^-969 / 2^-863, a few units of 2^-1074 below); erf and erfc
// over the binades and far in erfc's tail, erf next to 0; tgamma at the
// whole numbers, half-integers, next to the poles, the overflow threshold
// and the subnormal results; lgamma next to its zeros at 1 and 2 and on the
// negative side, and for large arguments; the special values bit for bit,
// the saturation of erf to 1, and the call in place.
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
using bt_mp::fn;
using mp_number = bt_mp::number;

namespace {

constexpr mpfr_prec_t REF_BITS = 450;
constexpr mpfr_prec_t EXACT_BITS = 2200;

double const QNAN = H(0x7FF8000000000000);
double const INF = H(0x7FF0000000000000);

template <std::size_t K>
struct format;
template <>
struct format<2> {
    static constexpr int normal_from = -969;
};
template <>
struct format<4> {
    static constexpr int normal_from = -863;
};

// The error of the words r as f(x) against the allowance: 2^-bound |f(x)|
// (relative) plus, below the smallest normal result, 4 2^-1074, plus an
// absolute part abs_bits (0 for none).  At most 1 passes.
template <std::size_t K>
double error_units(fn f, std::array<double, K> const &x, std::array<double, K> const &r,
                   double bound, double abs_bits, double &rel_bits) {
    mp_number ex(EXACT_BITS), want(REF_BITS), got(EXACT_BITS), err(REF_BITS), allow(REF_BITS);
    bt_mp::set_sum(ex.v, x.data(), K);
    bt_mp::reference(f, want.v, ex.v);
    for (double w : r) {
        if (!std::isfinite(w)) {
            // An infinite result is right only beyond the overflow threshold
            // 2^1024 - 2^970, within the relative bound.
            mp_number t(REF_BITS);
            mpfr_set_d(t.v, 0x1.fffffffffffffp1023, MPFR_RNDN);
            mpfr_add_d(t.v, t.v, 0x1p970, MPFR_RNDN);
            mpfr_mul_2si(allow.v, t.v, -static_cast<long>(bound), MPFR_RNDN);
            mpfr_sub(t.v, t.v, allow.v, MPFR_RNDN);
            rel_bits = 999.0;
            return std::isinf(r[0]) && mpfr_cmpabs(want.v, t.v) >= 0 &&
                           (r[0] > 0) == (mpfr_sgn(want.v) > 0)
                       ? 0.0
                       : 1e9;
        }
    }
    bt_mp::set_sum(got.v, r.data(), K);
    mpfr_sub(err.v, got.v, want.v, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_abs(allow.v, want.v, MPFR_RNDN);
    mpfr_mul_2si(allow.v, allow.v, -static_cast<long>(bound), MPFR_RNDN);
    mp_number edge(64);
    mpfr_set_d(edge.v, std::ldexp(1.0, format<K>::normal_from), MPFR_RNDN);
    if (mpfr_cmpabs(want.v, edge.v) < 0) {
        mpfr_add_d(allow.v, allow.v, 0x1p-1072, MPFR_RNDN);
    }
    if (abs_bits > 0.0) {
        mpfr_add_d(allow.v, allow.v, std::ldexp(1.0, -static_cast<int>(abs_bits)), MPFR_RNDN);
    }
    rel_bits = 999.0;
    if (!mpfr_zero_p(err.v) && !mpfr_zero_p(want.v)) {
        mp_number q(64);
        mpfr_div(q.v, err.v, want.v, MPFR_RNDN);
        mpfr_abs(q.v, q.v, MPFR_RNDN);
        mpfr_log2(q.v, q.v, MPFR_RNDN);
        rel_bits = -mpfr_get_d(q.v, MPFR_RNDN);
    }
    if (mpfr_zero_p(err.v)) {
        return 0.0;
    }
    mpfr_div(err.v, err.v, allow.v, MPFR_RNDN);
    return mpfr_get_d(err.v, MPFR_RNDN);
}

double uniform(std::mt19937_64 &g, double lo, double hi) {
    double const u = static_cast<double>(g() >> 11) * 0x1p-53;
    return lo + (hi - lo) * u;
}

// A normalised number of K words with the leading word x0 and random lower
// words below half an ulp of the word before.
template <std::size_t K>
std::array<double, K> with_lead(std::mt19937_64 &g, double x0) {
    std::array<double, K> w{};
    w[0] = x0;
    int e = std::ilogb(x0);
    for (std::size_t j = 1; j < K; ++j) {
        e -= 54 + static_cast<int>(g() % 3);
        w[j] = e < -1074 ? 0.0 : full(g, e);
    }
    return w;
}

// The function, its double-double and quad-double exports.
struct function {
    char const *name;
    fn f;
    dd_unary_fn dd;
    qd_unary_fn qd;
};

function const ERF{"erf", fn::erf, dderf, qderf};
function const ERFC{"erfc", fn::erfc, dderfc, qderfc};
function const TGAMMA{"tgamma", fn::tgamma, ddtgamma, qdtgamma};
function const LGAMMA{"lgamma", fn::lgamma, ddlgamma, qdlgamma};

// A region of arguments: leading words uniform in [lo, hi] (or, with
// log_scale, 2^u for u uniform in [lo, hi], of either sign when signed).
struct region {
    char const *name;
    double lo, hi;
    bool log_scale;
    bool signed_;
    double qd_bound;  // the relative bound for the quad-double (bits)
    double qd_abs;    // an absolute part for the quad-double (bits), 0 for none
};

template <std::size_t K>
std::array<double, K> draw(std::mt19937_64 &g, region const &rg) {
    double x0;
    if (rg.log_scale) {
        x0 = std::exp2(uniform(g, rg.lo, rg.hi));
        if (rg.signed_ && (g() & 1u) != 0) {
            x0 = -x0;
        }
    } else {
        x0 = uniform(g, rg.lo, rg.hi);
    }
    return with_lead<K>(g, x0);
}

// Every element of xs through the export at once (lanes), then each against
// MPFR; the worst printed, the bound asserted.
template <std::size_t K, class F>
void check_all(function const &fu, F exported, char const *what,
               std::vector<std::array<double, K>> const &xs, double bound, double abs_bits) {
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
    ASSERT_EQ(0, call(exported, rp, ac, &m, &one_col));
    double worst = 0.0, fewest = 999.0;
    for (std::size_t i = 0; i < n; ++i) {
        double rel = 0.0;
        double const u = error_units<K>(fu.f, xs[i], r.at(i), bound, abs_bits, rel);
        worst = u > worst ? u : worst;
        fewest = rel < fewest ? rel : fewest;
        if (u > 1.0) {
            ADD_FAILURE() << (K == 2 ? "dd" : "qd") << fu.name << " " << what
                          << ": x = " << bt_test::show(xs[i][0]) << " " << bt_test::show(xs[i][1])
                          << " error " << u << " of the allowance (2^-" << rel << " relative)";
            return;
        }
    }
    std::printf("  %s%-7s %-32s worst 2^-%.1f relative, %.3g of the allowance\n",
                K == 2 ? "dd" : "qd", fu.name, what, fewest, worst);
}

template <std::size_t K>
void check_regions(function const &fu, std::vector<region> const &regions, int count,
                   std::uint64_t seed) {
    std::string const label = std::string(K == 2 ? "dd" : "qd") + fu.name;
    std::mt19937_64 g = seeded(label.c_str(), seed);
    for (region const &rg : regions) {
        std::vector<std::array<double, K>> xs;
        for (int i = 0; i < count; ++i) {
            xs.push_back(draw<K>(g, rg));
        }
        if constexpr (K == 2) {
            check_all<2>(fu, fu.dd, rg.name, xs, 100.0, 0.0);
        } else {
            check_all<4>(fu, fu.qd, rg.name, xs, rg.qd_bound, rg.qd_abs);
        }
    }
}

constexpr int COUNT = 64;

std::vector<region> const ERF_REGIONS = {
    {"2^-1074 .. 2^-900 (subnormal results)", -1074.0, -900.0, true, true, 204.0, 0.0},
    {"2^-900 .. 2^-20", -900.0, -20.0, true, true, 204.0, 0.0},
    {"2^-20 .. 1/2 (the series)", -20.0, -1.0, true, true, 204.0, 0.0},
    {"1/2 .. 1 (the edge of the series)", -1.0, 0.0, true, true, 204.0, 0.0},
    {"1 .. 6", 1.0, 6.0, false, false, 204.0, 0.0},
    {"-6 .. -1", -6.0, -1.0, false, false, 204.0, 0.0},
    {"6 .. 28 (next to 1)", 6.0, 28.0, false, true, 204.0, 0.0},
};

std::vector<region> const ERFC_REGIONS = {
    {"-1/2 .. 1/2", -0.5, 0.5, false, false, 204.0, 0.0},
    {"2^-1074 .. 2^-2", -1074.0, -2.0, true, true, 204.0, 0.0},
    {"1/2 .. 4", 0.5, 4.0, false, false, 204.0, 0.0},
    {"4 .. 16", 4.0, 16.0, false, false, 204.0, 0.0},
    {"16 .. 26 (the tail)", 16.0, 26.0, false, false, 204.0, 0.0},
    {"26 .. 27.3 (subnormal results)", 26.0, 27.3, false, false, 204.0, 0.0},
    {"-28 .. -1/2 (next to 2)", -28.0, -0.5, false, false, 204.0, 0.0},
};

std::vector<region> const TGAMMA_REGIONS = {
    {"2^-1074 .. 2^-200 (1 / x)", -1074.0, -200.0, true, true, 204.0, 0.0},
    {"2^-200 .. 1/2", -200.0, -1.0, true, true, 204.0, 0.0},
    {"1/2 .. 3.5 (the table)", 0.5, 3.5, false, false, 204.0, 0.0},
    {"3.5 .. 40 (shifted)", 3.5, 40.0, false, false, 204.0, 0.0},
    {"40 .. 171.62 (Stirling)", 40.0, 171.62, false, false, 204.0, 0.0},
    {"171.6 .. 171.7 (overflow)", 171.6, 171.7, false, false, 204.0, 0.0},
    {"-1/2 .. -40 (reflection)", -40.0, -0.5, false, false, 204.0, 0.0},
    {"-171 .. -186 (subnormal results)", -186.0, -171.0, false, false, 204.0, 0.0},
};

std::vector<region> const LGAMMA_REGIONS = {
    {"2^-1074 .. 2^-200 (-log |x|)", -1074.0, -200.0, true, true, 204.0, 0.0},
    {"2^-200 .. 1/2", -200.0, -1.0, true, true, 204.0, 0.0},
    {"1/2 .. 3.5 (the table)", 0.5, 3.5, false, false, 204.0, 0.0},
    {"3.5 .. 40 (shifted)", 3.5, 40.0, false, false, 204.0, 0.0},
    {"40 .. 2^20", 5.33, 20.0, true, false, 204.0, 0.0},
    {"2^20 .. 2^1000", 20.0, 1000.0, true, false, 204.0, 0.0},
    {"-1/2 .. -40 (reflection)", -40.0, -0.5, false, false, 204.0, 208.0},
    {"-2^1000 .. -2^5.4", 5.4, 1000.0, true, false, 204.0, 0.0},
};

TEST(Special, ErfMatchesMpfr) {
    check_regions<2>(ERF, ERF_REGIONS, COUNT, 0x5EC1A1);
    check_regions<4>(ERF, ERF_REGIONS, COUNT, 0x5EC1A2);
}

TEST(Special, ErfcMatchesMpfr) {
    check_regions<2>(ERFC, ERFC_REGIONS, COUNT, 0x5EC1A3);
    check_regions<4>(ERFC, ERFC_REGIONS, COUNT, 0x5EC1A4);
}

TEST(Special, TgammaMatchesMpfr) {
    check_regions<2>(TGAMMA, TGAMMA_REGIONS, COUNT, 0x5EC1A5);
    check_regions<4>(TGAMMA, TGAMMA_REGIONS, COUNT, 0x5EC1A6);
}

TEST(Special, LgammaMatchesMpfr) {
    check_regions<2>(LGAMMA, LGAMMA_REGIONS, COUNT, 0x5EC1A7);
    check_regions<4>(LGAMMA, LGAMMA_REGIONS, COUNT, 0x5EC1A8);
}

// Arguments built around given points: p + s 2^-k for the listed k.
template <std::size_t K>
std::vector<std::array<double, K>> around(std::vector<double> const &points,
                                          std::vector<int> const &ks) {
    std::vector<std::array<double, K>> xs;
    for (double p : points) {
        for (int k : ks) {
            for (double s : {-1.0, 1.0}) {
                std::array<double, K> w{};
                w[0] = p;
                w[1] = s * std::ldexp(1.0, -k);
                if (k < 53 + std::ilogb(p)) {
                    w[0] = p + w[1];
                    w[1] = 0.0;
                }
                xs.push_back(w);
            }
        }
    }
    return xs;
}

template <std::size_t K>
void hard_places() {
    double const qd_gamma = 204.0;
    double const bound = K == 2 ? 100.0 : 204.0;
    double const gbound = K == 2 ? 100.0 : qd_gamma;
    auto exported = [](function const &f) {
        if constexpr (K == 2) {
            return f.dd;
        } else {
            return f.qd;
        }
    };
    // tgamma at the whole numbers and the half-integers.
    std::vector<std::array<double, K>> whole, halves;
    for (int n = 1; n <= 171; ++n) {
        whole.push_back({static_cast<double>(n)});
        halves.push_back({n - 0.5});
        halves.push_back({0.5 - n});
    }
    check_all<K>(TGAMMA, exported(TGAMMA), "1 .. 171", whole, gbound, 0.0);
    check_all<K>(TGAMMA, exported(TGAMMA), "+-(n - 1/2)", halves, gbound, 0.0);
    check_all<K>(LGAMMA, exported(LGAMMA), "+-(n - 1/2)", halves, gbound, 0.0);
    // Next to the poles.
    std::vector<double> poles;
    for (int n = 0; n <= 40; n += 3) {
        poles.push_back(-static_cast<double>(n));
    }
    poles.push_back(-170.0);
    std::vector<std::array<double, K>> near_poles = around<K>(poles, {3, 10, 30, 60, 100, 150});
    for (auto &w : near_poles) {
        if (w[0] == 0.0) {
            w[0] = w[1];
            w[1] = 0.0;
        }
    }
    check_all<K>(TGAMMA, exported(TGAMMA), "-n +- 2^-k", near_poles, gbound, 0.0);
    check_all<K>(LGAMMA, exported(LGAMMA), "-n +- 2^-k", near_poles, gbound, 0.0);
    // Just beside the half-integers, where the nearest whole number of the
    // leading word lies in the next binade (0.5 - 2^-54 rounds to 1).
    std::vector<std::array<double, K>> beside_halves =
        around<K>({0.5 - 0x1p-54, -0.5 - 0x1p-53, -1.5 + 0x1p-52, -2.5 - 0x1p-51, 1.5 - 0x1p-53},
                  {55, 56, 60, 100, 150});
    check_all<K>(TGAMMA, exported(TGAMMA), "beside the half-integers", beside_halves, gbound, 0.0);
    check_all<K>(LGAMMA, exported(LGAMMA), "beside the half-integers", beside_halves, gbound, 0.0);
    // lgamma next to its zeros at 1 and 2.
    std::vector<std::array<double, K>> near_zeros =
        around<K>({1.0, 2.0}, {2, 8, 30, 52, 60, 80, 100, 200, 500});
    check_all<K>(LGAMMA, exported(LGAMMA), "1 +- 2^-k, 2 +- 2^-k", near_zeros, gbound, 0.0);
    check_all<K>(TGAMMA, exported(TGAMMA), "1 +- 2^-k, 2 +- 2^-k", near_zeros, gbound, 0.0);
    // lgamma next to its zeros on the negative side: 2^-208 absolute for
    // the quad-double (the dd nearest to a zero keeps the relative bound).
    std::vector<std::array<double, K>> negative_zeros =
        around<K>({-2.4570247382208006, -2.7476826467274127, -3.1435808883499800}, {8, 20, 40, 52});
    check_all<K>(LGAMMA, exported(LGAMMA), "next to -2.457, -2.748, -3.144", negative_zeros, gbound,
                 K == 2 ? 0.0 : 208.0);
    // The overflow threshold of tgamma and erfc far in its tail.
    std::vector<std::array<double, K>> over =
        around<K>({171.62437695630271, 26.55, 27.2}, {8, 20, 40, 52});
    check_all<K>(TGAMMA, exported(TGAMMA), "171.6243... +- 2^-k", over, gbound, 0.0);
    check_all<K>(ERFC, exported(ERFC), "26.55, 27.2 +- 2^-k", over, bound, 0.0);
    // erf next to 0 and next to the switch at 1/2.
    std::vector<std::array<double, K>> small =
        around<K>({0.5, -0.5, 0x1p-30, 0x1p-600, -0x1p-1000}, {40, 52, 60, 110, 1060});
    check_all<K>(ERF, exported(ERF), "0, +-1/2", small, bound, 0.0);
    check_all<K>(ERFC, exported(ERFC), "0, +-1/2", small, bound, 0.0);
}

TEST(Special, HardPlaces) {
    hard_places<2>();
    hard_places<4>();
}

// The special values, bit for bit.
template <std::size_t K>
void special_values() {
    struct row {
        function const &f;
        double x;
        double want;
    };
    double const big = H(0x7FEFFFFFFFFFFFFF);
    std::vector<row> const rows = {
        {ERF, 0.0, 0.0},
        {ERF, -0.0, -0.0},
        {ERF, INF, 1.0},
        {ERF, -INF, -1.0},
        {ERF, QNAN, QNAN},
        {ERF, 30.0, 1.0},
        {ERF, -big, -1.0},
        {ERFC, 0.0, 1.0},
        {ERFC, -0.0, 1.0},
        {ERFC, INF, 0.0},
        {ERFC, -INF, 2.0},
        {ERFC, 27.5, 0.0},
        {ERFC, big, 0.0},
        {ERFC, -30.0, 2.0},
        {ERFC, QNAN, QNAN},
        {TGAMMA, 0.0, INF},
        {TGAMMA, -0.0, -INF},
        {TGAMMA, INF, INF},
        {TGAMMA, -INF, QNAN},
        {TGAMMA, -1.0, QNAN},
        {TGAMMA, -170.0, QNAN},
        {TGAMMA, -0x1p60, QNAN},
        {TGAMMA, -big, QNAN},
        {TGAMMA, QNAN, QNAN},
        {TGAMMA, 1.0, 1.0},
        {TGAMMA, 2.0, 1.0},
        {TGAMMA, 5.0, 24.0},
        {TGAMMA, 172.0, INF},
        {TGAMMA, big, INF},
        {TGAMMA, 0x1p-1074, INF},
        {TGAMMA, -0x1p-1074, -INF},
        {TGAMMA, -200.5, -0.0},
        {TGAMMA, -201.5, 0.0},
        {LGAMMA, 1.0, 0.0},
        {LGAMMA, 2.0, 0.0},
        {LGAMMA, 0.0, INF},
        {LGAMMA, -0.0, INF},
        {LGAMMA, -3.0, INF},
        {LGAMMA, INF, INF},
        {LGAMMA, -INF, INF},
        {LGAMMA, QNAN, QNAN},
        {LGAMMA, big, INF},
        {LGAMMA, -0x1p60, INF},
    };
    for (row const &r : rows) {
        std::array<double, K> x{};
        x[0] = r.x;
        std::array<double, K> want{};
        want[0] = r.want;
        if (std::isnan(r.want)) {
            want.fill(QNAN);
        }
        std::array<double, K> got;
        if constexpr (K == 2) {
            got = one(r.f.dd, x);
        } else {
            got = one(r.f.qd, x);
        }
        EXPECT_TRUE(same_number<K>(want, got))
            << (K == 2 ? "dd" : "qd") << r.f.name << "(" << bt_test::show(r.x) << ")";
    }
    // A NaN in a lower word, and infinities of both signs.
    for (function const *f : {&ERF, &ERFC, &TGAMMA, &LGAMMA}) {
        std::array<double, K> x{};
        x[0] = 1.0;
        x[K - 1] = QNAN;
        std::array<double, K> y{};
        y[0] = INF;
        y[1] = -INF;
        std::array<double, K> nan{};
        nan.fill(QNAN);
        for (auto const &arg : {x, y}) {
            std::array<double, K> got;
            if constexpr (K == 2) {
                got = one(f->dd, arg);
            } else {
                got = one(f->qd, arg);
            }
            EXPECT_TRUE(same_number<K>(nan, got)) << (K == 2 ? "dd" : "qd") << f->name;
        }
    }
}

TEST(Special, SpecialValues) {
    special_values<2>();
    special_values<4>();
}

// erf(x) is exactly 1 where the nearest number of the format is 1, and 1
// minus a tiny lower word just below.
TEST(Special, ErfSaturates) {
    std::array<double, 2> const at26 = one(dderf, std::array<double, 2>{26.0, 0.0});
    EXPECT_EQ(1.0, at26[0]);
    EXPECT_LT(at26[1], 0.0);  // erfc(26) ~ 2^-981 is a lower word
    std::array<double, 4> const q = one(qderf, std::array<double, 4>{27.4, 0.0, 0.0, 0.0});
    EXPECT_TRUE(same_number<4>({1.0, 0.0, 0.0, 0.0}, q));
}

// The call in place gives the bits of the call into other arrays, on
// arrays long enough for every lane width, for every function.
template <std::size_t K>
void in_place(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd in place" : "qd in place", seed);
    std::size_t const n = 37;
    arrays<K> a(n), r(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.set(i, with_lead<K>(g, uniform(g, -30.0, 30.0)));
    }
    for (function const *f : {&ERF, &ERFC, &TGAMMA, &LGAMMA}) {
        arrays<K> b = a;
        double *rp[K], *bp[K];
        double const *ac[K], *bc[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = a.c(j);
            bp[j] = b.p(j);
            bc[j] = b.c(j);
        }
        std::int32_t const m = static_cast<std::int32_t>(n), one_col = 1;
        if constexpr (K == 2) {
            ASSERT_EQ(0, call(f->dd, rp, ac, &m, &one_col));
            ASSERT_EQ(0, call(f->dd, bp, bc, &m, &one_col));
        } else {
            ASSERT_EQ(0, call(f->qd, rp, ac, &m, &one_col));
            ASSERT_EQ(0, call(f->qd, bp, bc, &m, &one_col));
        }
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_TRUE(same_number<K>(r.at(i), b.at(i))) << f->name << " element " << i;
        }
    }
}

TEST(Special, InPlace) {
    in_place<2>(0x5EC1B1);
    in_place<4>(0x5EC1B2);
}

}  // namespace
