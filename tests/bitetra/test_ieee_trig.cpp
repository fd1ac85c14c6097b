// ddsinv, ddcosv, ddtanv, qdsinv, qdcosv, qdtanv through the public header,
// as a host calls them: the special values (hex, NaN words exactly
// 0x7FF8000000000000), the bound against MPFR (relative 2^-100 for
// double-double, 2^-204 for quad-double, for results of magnitude >=
// 2^-969 resp. 2^-863; below, absolute 2^-1074 times a few units) on random
// arguments over every binade and on the arguments nearest to multiples of
// pi/2 and pi/4, and the bits of ddsin ... qdtan on the identity domain.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "binofun.h"
#include "bitetra.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"
#include "tetrafun.h"

namespace {

using bt_test::bits;
using bt_test::H;

using dd_array_fn = std::int32_t (*)(double *, double *, double const *, double const *,
                                     std::int32_t const *, std::int32_t const *);
using qd_array_fn = std::int32_t (*)(double *, double *, double *, double *, double const *,
                                     double const *, double const *, double const *,
                                     std::int32_t const *, std::int32_t const *);
using dd_scalar_fn = std::int32_t (*)(double *, double *, double const *, double const *);
using qd_scalar_fn = std::int32_t (*)(double *, double *, double *, double *, double const *,
                                      double const *, double const *, double const *);

struct function {
    char const *name;
    bt_mp::fn f;
    dd_array_fn dd;
    qd_array_fn qd;
    dd_scalar_fn dd_defined;
    qd_scalar_fn qd_defined;
};
function const functions[] = {
    {"sin", bt_mp::fn::sin, ddsinv, qdsinv, ddsin, qdsin},
    {"cos", bt_mp::fn::cos, ddcosv, qdcosv, ddcos, qdcos},
    {"tan", bt_mp::fn::tan, ddtanv, qdtanv, ddtan, qdtan},
};

template <std::size_t K>
std::array<double, K> call(function const &f, std::array<double, K> const &a) {
    std::array<double, K> r{};
    std::int32_t const one = 1;
    if constexpr (K == 2) {
        f.dd(&r[0], &r[1], &a[0], &a[1], &one, &one);
    } else {
        f.qd(&r[0], &r[1], &r[2], &r[3], &a[0], &a[1], &a[2], &a[3], &one, &one);
    }
    return r;
}

// The accuracy rule: bits of the relative error for |f| >= 2^-969 (dd) or
// 2^-863 (qd), else of the error against 2^-1074 * 2^bound (so that an
// absolute error of a unit of 2^-1074 passes the same bound).
template <std::size_t K>
double error_bits(bt_mp::fn f, std::array<double, K> const &a, std::array<double, K> const &r) {
    bt_mp::number x, y, s;
    bt_mp::set_sum(x, a.data(), static_cast<int>(K));
    bt_mp::reference(f, y, x);
    int const floor_exp = K == 2 ? -969 : -863;
    int const bound = K == 2 ? 100 : 204;
    if (mpfr_zero_p(y) || mpfr_get_exp(y) <= floor_exp) {
        mpfr_set_d(s, std::ldexp(1.0, -1074 + bound), MPFR_RNDN);
        return bt_mp::scaled_bits(r.data(), static_cast<int>(K), y, s);
    }
    return bt_mp::rel_bits(r.data(), static_cast<int>(K), y);
}

template <std::size_t K>
constexpr double BOUND = K == 2 ? 100.0 : 204.0;

template <std::size_t K>
std::string show(std::array<double, K> const &a) {
    std::string s;
    for (double w : a) {
        s += bt_test::show(w) + " ";
    }
    return s;
}

// Checks the bound for one argument in both formats (the double-double
// argument is the first two words) and records the worst.
struct worst {
    double bits[2][3] = {{999, 999, 999}, {999, 999, 999}};
};
void check_bound(std::array<double, 4> const &x, worst &w, char const *where) {
    for (std::size_t i = 0; i < 3; ++i) {
        function const &f = functions[i];
        std::array<double, 2> const d = {x[0], x[1]};
        double const bd = error_bits<2>(f.f, d, call<2>(f, d));
        EXPECT_GE(bd, BOUND<2>) << "dd" << f.name << " " << where << " " << show<2>(d);
        w.bits[0][i] = std::min(w.bits[0][i], bd);
        double const bq = error_bits<4>(f.f, x, call<4>(f, x));
        EXPECT_GE(bq, BOUND<4>) << "qd" << f.name << " " << where << " " << show<4>(x);
        w.bits[1][i] = std::min(w.bits[1][i], bq);
    }
}
void print_worst(worst const &w, char const *what) {
    std::printf("%s: fewest bits dd sin %.1f cos %.1f tan %.1f; qd sin %.1f cos %.1f tan %.1f\n",
                what, w.bits[0][0], w.bits[0][1], w.bits[0][2], w.bits[1][0], w.bits[1][1],
                w.bits[1][2]);
}

// The words of v rounded one after the other (each the binary64 nearest to
// what the words before leave).
std::array<double, 4> words_of(mpfr_srcptr v) {
    std::array<double, 4> w{};
    bt_mp::number rem;
    mpfr_set(rem, v, MPFR_RNDN);
    for (double &x : w) {
        x = mpfr_get_d(rem, MPFR_RNDN);
        mpfr_sub_d(rem, rem, x, MPFR_RNDN);
    }
    return w;
}

std::mt19937_64 seeded(char const *name, std::uint64_t seed) {
    std::printf("%s: seed 0x%016llX\n", name, static_cast<unsigned long long>(seed));
    return std::mt19937_64(seed);
}

}  // namespace

// C99 Annex F on the value the words sum to; lower words of a zero result
// +0, NaN words 0x7FF8000000000000.
TEST(IeeeTrig, SpecialValues) {
    constexpr std::uint64_t NAN_WORD = 0x7FF8000000000000u;
    double const inf = bt_test::Inf, nan = bt_test::NaN;
    struct row {
        double hi, lo;
        std::uint64_t sin, cos, tan;  // the leading word; the lower words are +0
    } const rows[] = {
        {0.0, 0.0, 0x0000000000000000u, 0x3FF0000000000000u, 0x0000000000000000u},
        {-0.0, -0.0, 0x8000000000000000u, 0x3FF0000000000000u, 0x8000000000000000u},
        {-0.0, 0.0, 0x0000000000000000u, 0x3FF0000000000000u, 0x0000000000000000u},
        {1.0, -1.0, 0x0000000000000000u, 0x3FF0000000000000u, 0x0000000000000000u},
        {0x1p1000, -0x1p1000, 0x0000000000000000u, 0x3FF0000000000000u, 0x0000000000000000u},
        {inf, 0.0, NAN_WORD, NAN_WORD, NAN_WORD},
        {-inf, 0.0, NAN_WORD, NAN_WORD, NAN_WORD},
        {1.0, inf, NAN_WORD, NAN_WORD, NAN_WORD},
        {inf, -inf, NAN_WORD, NAN_WORD, NAN_WORD},
        {nan, 0.0, NAN_WORD, NAN_WORD, NAN_WORD},
        {-nan, 1.0, NAN_WORD, NAN_WORD, NAN_WORD},
        {0.5, nan, NAN_WORD, NAN_WORD, NAN_WORD},
    };
    for (row const &r : rows) {
        std::uint64_t const want[3] = {r.sin, r.cos, r.tan};
        for (std::size_t i = 0; i < 3; ++i) {
            function const &f = functions[i];
            std::array<double, 2> const d = call<2>(f, {r.hi, r.lo});
            std::uint64_t const lower = want[i] == NAN_WORD ? NAN_WORD : 0;
            EXPECT_EQ(want[i], bits(d[0])) << "dd" << f.name << " " << show<2>({r.hi, r.lo});
            EXPECT_EQ(lower, bits(d[1])) << "dd" << f.name << " " << show<2>({r.hi, r.lo});
            // The same value as four words, with zeros between them (-0 when
            // both words are -0, so that the sum keeps its sign).
            double const z =
                r.hi == 0.0 && r.lo == 0.0 && std::signbit(r.hi) && std::signbit(r.lo) ? -0.0 : 0.0;
            std::array<double, 4> const q = call<4>(f, {r.hi, z, r.lo, z});
            EXPECT_EQ(want[i], bits(q[0])) << "qd" << f.name;
            for (std::size_t j = 1; j < 4; ++j) {
                EXPECT_EQ(lower, bits(q[j])) << "qd" << f.name << " word " << j;
            }
        }
    }
}

// The examples of a plain wrong answer from the defined reductions: sin of
// 1e300 and 1e30 (double-double) and of 1e100 (quad-double), and the zeros
// and the pole next to the double-double of pi, pi/2.
TEST(IeeeTrig, ExamplesAtTheEdges) {
    struct row {
        function const &f;
        std::array<double, 4> x;
        std::uint64_t hi;  // the leading word of the true value
    } const rows[] = {
        {functions[0], {1e300, 0, 0, 0}, 0xBFEA2C16B010E385u},                    // -0.81788...
        {functions[0], {1e30, 0, 0, 0}, 0x3F831C608F107767u},                     // 0.0093314...
        {functions[0], {1e100, 0, 0, 0}, 0xBFD85C5E5B929359u},                    // -0.38063...
        {functions[0], {H(0x400921FB54442D18), H(0x3CA1A62633145C07), 0, 0}, 0},  // -2.9948e-33
        {functions[1], {H(0x3FF921FB54442D18), H(0x3C91A62633145C07), 0, 0}, 0},  // -1.4974e-33
        {functions[2], {H(0x3FF921FB54442D18), H(0x3C91A62633145C07), 0, 0}, 0},  // -6.6783e32
    };
    for (row const &r : rows) {
        std::array<double, 2> const d = {r.x[0], r.x[1]};
        std::array<double, 2> const y = call<2>(r.f, d);
        EXPECT_GE(error_bits<2>(r.f.f, d, y), BOUND<2>) << "dd" << r.f.name << " " << show<2>(d);
        std::array<double, 4> const q = call<4>(r.f, r.x);
        EXPECT_GE(error_bits<4>(r.f.f, r.x, q), BOUND<4>) << "qd" << r.f.name;
        if (r.hi != 0) {
            EXPECT_EQ(r.hi, bits(y[0])) << r.f.name << " " << show<2>(d);
        }
    }
}

// Random arguments in every binade 2^-1074 .. 2^1023, both signs, with
// lower words of every size (normalised, or with gaps).
TEST(IeeeTrig, EveryBinadeAgainstMpfr) {
    std::mt19937_64 g = seeded("IeeeTrig.EveryBinadeAgainstMpfr", 0x7A16E0B1u);
    worst w;
    for (int e = -1074; e <= 1023; e += 3) {
        double const m = 1.0 + static_cast<double>(g() >> 11) * 0x1p-53;
        double const hi = std::ldexp(e >= -1022 ? m : 1.0, e) * (g() % 2 == 0 ? 1.0 : -1.0);
        int const gap = static_cast<int>(g() % 4) == 0 ? static_cast<int>(g() % 60) : 0;
        double const u = std::ldexp(1.0, std::ilogb(hi) - 53 - gap);
        auto lower = [&](double scale) {
            return std::ldexp(static_cast<double>(g() >> 11) * 0x1p-53 - 0.5, 0) * scale;
        };
        double const lo = lower(u);
        double const c2 = lower(std::ldexp(u, -53));
        double const c3 = lower(std::ldexp(u, -106));
        check_bound({hi, lo, c2, c3}, w, "binade");
    }
    print_worst(w, "every binade");
}

// The hard cases of a reduction: the binary64 arguments nearest to a
// multiple of pi/2 (found by continued fractions: the known worst case
// 6381956970095103 * 2^797, and its neighbours), the double-double and
// quad-double values nearest to k pi/2 and k pi/4 for k of every size,
// built from pi at high precision, and offsets of a few units of the last
// word from them.
TEST(IeeeTrig, NearestToMultiplesOfPiOverTwo) {
    worst w;
    // Binary64 arguments within about 2^-60 of a multiple of pi/2.
    for (double x : {0x1.6ac5b262ca1ffp+849, -0x1.6ac5b262ca1ffp+849, 0x1.6ac5b262ca1fep+849,
                     0x1.6ac5b262ca200p+849, 0x1.8a33e1d70ab76p+1020, 0x1.d4c5a9dbbc64bp+959}) {
        check_bound({x, 0.0, 0.0, 0.0}, w, "binary64 near k pi/2");
    }
    std::mt19937_64 g = seeded("IeeeTrig.NearestToMultiplesOfPiOverTwo", 0x51A7C0DEu);
    std::vector<double> ks = {1, 2, 3, 4, 5, 7, 100, 1e6, 0x1p40, 0x1p52 + 1, 1e20, 1e50};
    for (int i = 0; i < 24; ++i) {
        ks.push_back(std::ldexp(1.0 + static_cast<double>(g() >> 11) * 0x1p-53,
                                static_cast<int>(g() % 1000)));
    }
    for (double k : ks) {
        for (int quarter : {2, 1}) {  // k pi/2, k pi/4
            bt_mp::number v(4096);
            mpfr_const_pi(v, MPFR_RNDN);
            mpfr_mul_d(v, v, std::floor(k), MPFR_RNDN);
            mpfr_div_ui(v, v, quarter == 2 ? 2u : 4u, MPFR_RNDN);
            std::array<double, 4> x = words_of(v);
            check_bound(x, w, "nearest to k pi/2 or k pi/4");
            for (double units : {1.0, -1.0, 3.0}) {  // the neighbours in the last word
                std::array<double, 4> y = x;
                y[1] = y[1] + units * std::ldexp(1.0, std::ilogb(y[1]) - 52);
                check_bound(y, w, "next to k pi/2");
                std::array<double, 4> z = x;
                z[3] = z[3] + units * std::ldexp(1.0, std::ilogb(z[3]) - 52);
                check_bound(z, w, "next to k pi/2 (qd)");
            }
        }
    }
    // The remainder against the quad-double table step k pi/1024 at +-2^-26,
    // where 1 + (cos t - 1) in four words has a gap of 50 bits.
    for (long k : {1L, 6L, 148L, 255L, 700L, 1500L}) {
        for (double e : {0x1p-26, -0x1p-26, 0x1.6a09e667f3bcdp-27}) {
            bt_mp::number v(4096), d;
            mpfr_const_pi(v, MPFR_RNDN);
            mpfr_mul_si(v, v, k, MPFR_RNDN);
            mpfr_div_ui(v, v, 1024u, MPFR_RNDN);
            mpfr_set_d(d, e, MPFR_RNDN);
            mpfr_add(v, v, d, MPFR_RNDN);
            check_bound(words_of(v), w, "k pi/1024 + 2^-26");
        }
    }
    print_worst(w, "near multiples of pi/2");
}

// The edges of the double-double reduction in lanes: leading words on both
// sides of its end 2^30 (the exact reduction beyond), the largest quotient
// N there, and arguments at distances from k pi/2 on both sides of its
// acceptance (|remainder| about 2^-56; nearer ones take the exact
// reduction) and next to the half-way points (k + 1/2) pi/2, where the
// binary64 quotient may choose either neighbour.
TEST(IeeeTrig, ModerateRangeReductionAtItsEdges) {
    worst w;
    std::mt19937_64 g = seeded("IeeeTrig.ModerateRangeReductionAtItsEdges", 0x30EDCE5Bu);
    auto lower = [&](double hi) {
        double const u = std::ldexp(1.0, std::ilogb(hi) - 53);
        return (static_cast<double>(g() >> 11) * 0x1p-53 - 0.5) * u;
    };
    for (double hi : {0x1p30, -0x1p30, 0x1.0000000000001p30, 0x1.fffffffffffffp29, 0x1p31,
                      1073741823.5, -1073741822.25}) {
        double const lo = lower(hi);
        check_bound({hi, lo, lower(lo), 0.0}, w, "around 2^30");
        check_bound({hi, 0.0, 0.0, 0.0}, w, "around 2^30 (binary64)");
    }
    std::vector<double> ks = {1, 2, 3, 4, 7, 1000, 683565275, 683565276, -683565276, 1e8};
    for (int i = 0; i < 6; ++i) {
        ks.push_back(std::floor(std::ldexp(static_cast<double>(g() >> 11) * 0x1p-53, 29)) + 1.0);
    }
    for (double k : ks) {
        for (double off : {0x1p-50, 0x1p-55, 0x1.8p-56, 0x1p-56, 0x1.fp-57, 0x1p-57, 0x1p-70,
                           0x1p-20, 0.5, 0.78, 0.785398}) {
            for (double sign : {1.0, -1.0}) {
                bt_mp::number v(4096), d;
                mpfr_const_pi(v, MPFR_RNDN);
                mpfr_mul_d(v, v, k, MPFR_RNDN);
                mpfr_div_ui(v, v, 2u, MPFR_RNDN);
                mpfr_set_d(d, sign * off, MPFR_RNDN);
                mpfr_add(v, v, d, MPFR_RNDN);
                check_bound(words_of(v), w, "k pi/2 + offset");
            }
        }
        for (double units : {-2.0, -1.0, 0.0, 1.0, 2.0}) {  // (k + 1/2) pi/2
            bt_mp::number v(4096);
            mpfr_const_pi(v, MPFR_RNDN);
            mpfr_mul_d(v, v, k + 0.5, MPFR_RNDN);
            mpfr_div_ui(v, v, 2u, MPFR_RNDN);
            std::array<double, 4> x = words_of(v);
            x[0] = x[0] + units * std::ldexp(1.0, std::ilogb(x[0]) - 52);
            check_bound(x, w, "(k + 1/2) pi/2");
        }
    }
    print_worst(w, "moderate range edges");
}

// On the identity domain (normalised, leading word non-zero, |x| <= 3, for
// cos and tan |x -+ pi/2| >= 1/16, for quad-double the remainder against
// k pi/1024 outside [2^-28, 2^-24]) the bits of ddsin ... qdtan.
TEST(IeeeTrig, DefinedBitsOnTheIdentityDomain) {
    std::mt19937_64 g = seeded("IeeeTrig.DefinedBitsOnTheIdentityDomain", 0x1DE27171u);
    std::vector<double> leads = {
        3.0,       -3.0,   1.5707963267948966 - 0.0625, 1.5707963267948966 + 0.0625,
        0x1p-1074, 1e-300, 0.785398163397448,           0.19634954084936207};
    for (int i = 0; i < 400; ++i) {
        double const u = static_cast<double>(g() >> 11) * 0x1p-53;
        leads.push_back(i % 4 == 0 ? std::ldexp(u + 0.5, -static_cast<int>(g() % 1000))
                                   : (u * 6.0 - 3.0));
    }
    for (double hi : leads) {
        double const lo = hi * 0x1p-54 * (static_cast<double>(g() >> 11) * 0x1p-53 - 0.5);
        double const c2 = lo * 0x1p-54 * (static_cast<double>(g() >> 11) * 0x1p-53 - 0.5);
        double const c3 = c2 * 0x1p-54 * (static_cast<double>(g() >> 11) * 0x1p-53 - 0.5);
        double const h = std::fabs(hi);
        double const j = std::floor(hi / 1.5707963267948966 + 0.5);
        double const r = hi - j * 1.5707963267948966;
        double const t =
            std::fabs(r - std::floor(r / 0x1.921fb54442d18p-9 + 0.5) * 0x1.921fb54442d18p-9);
        bool const qd_band = t >= 0x1p-28 && t <= 0x1p-24;
        for (function const &f : functions) {
            bool const pole_ok =
                f.f == bt_mp::fn::sin || std::fabs(h - 1.5707963267948966) >= 0.0625;
            if (!pole_ok || h > 3.0 || hi == 0.0) {
                continue;
            }
            std::array<double, 2> const d = {hi, lo};
            std::array<double, 2> want{};
            f.dd_defined(&want[0], &want[1], &d[0], &d[1]);
            std::array<double, 2> const got = call<2>(f, d);
            EXPECT_EQ(bits(want[0]), bits(got[0])) << "dd" << f.name << " " << show<2>(d);
            EXPECT_EQ(bits(want[1]), bits(got[1])) << "dd" << f.name << " " << show<2>(d);
            if (qd_band) {
                continue;
            }
            std::array<double, 4> const q = {hi, lo, c2, c3};
            std::array<double, 4> qwant{};
            f.qd_defined(&qwant[0], &qwant[1], &qwant[2], &qwant[3], &q[0], &q[1], &q[2], &q[3]);
            std::array<double, 4> const qgot = call<4>(f, q);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(bits(qwant[i]), bits(qgot[i])) << "qd" << f.name << " " << show<4>(q);
            }
        }
    }
}

// Arrays mixing identity-domain elements and careful ones: every element
// is what it is alone (the choice is lane by lane, whatever block a lane
// falls in).
TEST(IeeeTrig, MixedBlocksLaneByLane) {
    std::vector<double> const hs = {0.5,
                                    1e300,
                                    1.0,
                                    3.141592653589793,
                                    -2.0,
                                    1e22,
                                    0.1,
                                    1e-310,
                                    2.5,
                                    -7.0,
                                    0.0,
                                    1e5,
                                    1.2,
                                    1e100,
                                    -0.3,
                                    1.5707963267948966,
                                    0.7,
                                    0x1p30,
                                    0x1.0000000000001p30,
                                    -6e8,
                                    7.0685834705770345,
                                    1e9};
    std::size_t const n = hs.size();
    for (function const &f : functions) {
        std::vector<double> hi = hs, lo(n, 0.0), c2(n, 0.0), c3(n, 0.0);
        std::vector<double> r0(n), r1(n), r2(n), r3(n);
        std::int32_t const m = 1, count = static_cast<std::int32_t>(n);
        f.dd(r0.data(), r1.data(), hi.data(), lo.data(), &m, &count);
        for (std::size_t i = 0; i < n; ++i) {
            std::array<double, 2> const one = call<2>(f, {hi[i], lo[i]});
            EXPECT_EQ(bits(one[0]), bits(r0[i])) << "dd" << f.name << " element " << i;
            EXPECT_EQ(bits(one[1]), bits(r1[i])) << "dd" << f.name << " element " << i;
        }
        f.qd(r0.data(), r1.data(), r2.data(), r3.data(), hi.data(), lo.data(), c2.data(), c3.data(),
             &m, &count);
        for (std::size_t i = 0; i < n; ++i) {
            std::array<double, 4> const one = call<4>(f, {hi[i], lo[i], c2[i], c3[i]});
            EXPECT_EQ(bits(one[0]), bits(r0[i])) << "qd" << f.name << " element " << i;
            EXPECT_EQ(bits(one[3]), bits(r3[i])) << "qd" << f.name << " element " << i;
        }
    }
}
