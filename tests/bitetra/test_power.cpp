// ddcbrt, qdcbrt, ddhypot, qdhypot through the public header: against MPFR
// at 450 bits with the bounds asserted (relative 2^-102 / 2^-205 for
// results of magnitude at least 2^-969 / 2^-863, below that a few units of
// 2^-1074 absolute), the cube root over every binade (subnormal arguments
// included) and exact on perfect cubes, odd; the hypotenuse with legs
// 2^+-1000 apart, next to overflow, on subnormals, symmetric in its
// operands and their signs; the special values bit for bit; calls in place.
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

// Checks the double-double and quad-double cube root and hypotenuse and the double-double power
// against MPFR and against tables of exact words. Random arguments are built in named ranges from
// a seeded generator, a whole range goes through the export in one array call, and each result is
// then measured in units of its allowed error, where 1 is the limit. Perfect cubes, integer powers
// and special values skip the measuring and are compared with exact expected words. The power has
// its own checking loop, because its results may overflow with either sign and the decision at the
// threshold needs a tolerance of its own.
constexpr mpfr_prec_t REF_BITS = 450;
// Binary64 bits run from 2^-1074 up to 2^1023, which is 2098 positions, so 2200 bits hold a sum of
// a few words with room for carries and no rounding.
constexpr mpfr_prec_t EXACT_BITS = 2200;  // any sum of binary64 words exactly

// The NaN that the tables expect in each word of a NaN result. They compare bit patterns, so a NaN
// with another sign or payload counts as a failure.
double const QNAN = H(0x7FF8000000000000);
double const DBL_MAX_ = H(0x7FEFFFFFFFFFFFFF);
double const inf = bt_test::Inf;

// The bound of a format in bits and the smallest result it applies to.
template <std::size_t K>
struct format;
template <>
struct format<2> {
    // Serves the cube root and the hypotenuse alike; the power is measured with POWER_BOUND
    // instead.
    static constexpr double root_bound = 102.0;
    // A number of 2 * 53 = 106 bits that starts at 2^-969 ends at 2^-969-105 = 2^-1074, the last
    // bit binary64 has. Below this a purely relative bound cannot be met, and measure adds an
    // absolute part.
    static constexpr int normal_from = -969;
};
template <>
struct format<4> {
    static constexpr double root_bound = 205.0;
    // The same reckoning with 4 * 53 = 212 bits: -863 - 211 = -1074.
    static constexpr int normal_from = -863;
};

// The exact value of K words.
template <std::size_t K>
void exact(mpfr_ptr v, std::array<double, K> const &x) {
    bt_mp::set_sum(v, x.data(), K);
}

// The error of the words r against want, in units of the bound (at most 1
// where the accuracy rule holds: 2^-bits relative, plus `absolute` units of
// 2^-1074 below the smallest normal result), and its relative size in bits.
struct error_of {
    double units;
    // The correct bits, -log2(error / |want|): 999 stands for no error at all and 0 for a result
    // that is not finite. It is only printed, while units decides the test.
    double rel_bits;
};

template <std::size_t K>
error_of measure(mpfr_srcptr want, std::array<double, K> const &r, double bits,
                 double absolute = 4.0) {
    // An infinity or NaN in whichever word ends the measuring here, before the exact sum is
    // formed. The 1e9 units lie far above the limit of 1, so the caller's comparison fails.
    for (double w : r) {
        if (!std::isfinite(w)) {
            return {1e9, 0.0};
        }
    }
    // got is wide enough to hold the sum of the words unrounded, so the subtraction below is the
    // only place where the difference is rounded, to 450 bits.
    mp_number got(EXACT_BITS), err(REF_BITS), allow(REF_BITS);
    exact<K>(got.v, r);
    mpfr_sub(err.v, got.v, want, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_abs(allow.v, want, MPFR_RNDN);
    // Scales |want| by 2^-bits, for example want = 8 with bits = 102 allows 2^3 * 2^-102 = 2^-99.
    // The cast drops a fractional part of bits, so only whole numbers of bits take effect.
    mpfr_mul_2si(allow.v, allow.v, -static_cast<long>(bits), MPFR_RNDN);
    mp_number mag(64);
    mpfr_abs(mag.v, want, MPFR_RNDN);
    // The default adds 4 * 2^-1074 = 2^-1072. This also covers want = 0, where the relative part
    // is zero: without the absolute part an exact zero result would end in 0 / 0 at the last
    // division.
    if (mpfr_cmp_d(mag.v, std::ldexp(1.0, format<K>::normal_from)) < 0) {
        mpfr_add_d(allow.v, allow.v, absolute * 0x1p-1074, MPFR_RNDN);
    }
    double rel = 999.0;
    // log2 of a zero error would be minus infinity, so an exact result keeps the 999. An error of
    // 2^-104 relative to want gives rel = 104.
    if (!mpfr_zero_p(err.v)) {
        mp_number q(64);
        mpfr_div(q.v, err.v, mag.v, MPFR_RNDN);
        mpfr_log2(q.v, q.v, MPFR_RNDN);
        rel = -mpfr_get_d(q.v, MPFR_RNDN);
    }
    mpfr_div(err.v, err.v, allow.v, MPFR_RNDN);
    return {mpfr_get_d(err.v, MPFR_RNDN), rel};
}

double uniform(std::mt19937_64 &g, double lo, double hi) {
    // The shift keeps the upper 53 bits of the draw, as many as a double holds, so the conversion
    // is exact and u lies in [0, 1).
    double const u = static_cast<double>(g() >> 11) * 0x1p-53;
    return lo + (hi - lo) * u;
}

// A number of K words about 2^e, random sign, including subnormal leading
// words (e below -1022: a leading word with e + 1075 significant bits and
// zero lower words).
template <std::size_t K>
std::array<double, K> anywhere(std::mt19937_64 &g, int e) {
    if (e >= -1022) {
        return number<K>(g, e);
    }
    std::array<double, K> w{};
    // A subnormal is a count of units of 2^-1074, so bit e + 1074 is the one worth 2^e; it is set,
    // and the bits under it are random. For e = -1074 the mask is 0 and the result is 1, the
    // smallest subnormal; for e = -1023 bit 51 is set, still below the exponent field. An e under
    // -1074 would make the shift count negative.
    std::uint64_t const bits =
        (g() & ((std::uint64_t{1} << (e + 1074)) - 1)) | (std::uint64_t{1} << (e + 1074));
    w[0] = bt_test::from_bits(bits);
    if ((g() & 1u) != 0) {
        w[0] = -w[0];
    }
    return w;
}

// The arrays of a unary export called once on xs (m = count, n = 1), the
// results in order.
template <std::size_t K, class F>
std::vector<std::array<double, K>> call_all(F f, std::vector<std::array<double, K>> const &xs) {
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
    // The dimensions go by address, and the status returned must be 0. The n arguments form one
    // column, so the routine sees them as a single array rather than as n separate calls.
    EXPECT_EQ(0, call(f, rp, ac, &m, &one_col));
    std::vector<std::array<double, K>> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = r.at(i);
    }
    // Cell n lies just past the last result. It must still hold the GUARD bits, which shows that
    // the routine wrote no element beyond the count it was given.
    for (std::size_t j = 0; j < K; ++j) {
        EXPECT_TRUE(bt_test::same(GUARD, r.w[j][n])) << "guard cell of word " << j;
    }
    return out;
}

// The same for a binary export on the pairs (xs[i], ys[i]).
template <std::size_t K, class F>
std::vector<std::array<double, K>> call_all(F f, std::vector<std::array<double, K>> const &xs,
                                            std::vector<std::array<double, K>> const &ys) {
    std::size_t const n = xs.size();
    arrays<K> a(n), b(n), r(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.set(i, xs[i]);
        // ys is read at the same index as xs without a check of its length, so it needs at least
        // as many entries.
        b.set(i, ys[i]);
    }
    double *rp[K];
    double const *ac[K];
    double const *bc[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = r.p(j);
        ac[j] = a.c(j);
        bc[j] = b.c(j);
    }
    std::int32_t const m = static_cast<std::int32_t>(n), one_col = 1;
    EXPECT_EQ(0, call(f, rp, ac, bc, &m, &one_col));
    std::vector<std::array<double, K>> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = r.at(i);
    }
    for (std::size_t j = 0; j < K; ++j) {
        EXPECT_TRUE(bt_test::same(GUARD, r.w[j][n])) << "guard cell of word " << j;
    }
    return out;
}

// One named range of arguments (y unused by a unary function).
template <std::size_t K>
struct cases {
    std::string name;
    // Arguments pair up by index. An empty ys marks the range as unary, and check_ranges then
    // neither converts nor prints a y.
    std::vector<std::array<double, K>> xs, ys;
};

// Every case of every range against the reference f(want, x, y), with the
// bound asserted and the figures printed.
template <std::size_t K, class Call>
void check_ranges(char const *name, std::vector<cases<K>> const &rs, Call run,
                  std::function<void(mpfr_ptr, mpfr_srcptr, mpfr_srcptr)> const &f, double bits) {
    for (cases<K> const &c : rs) {
        // The whole range is computed before anything is measured. run may also replace results,
        // as check_hypot does for overflowed ones, so got is what the measuring should see and not
        // always what the export returned.
        std::vector<std::array<double, K>> const got = run(c);
        double worst = 0.0, fewest = 999.0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            mp_number x(EXACT_BITS), y(EXACT_BITS), want(REF_BITS);
            exact<K>(x.v, c.xs[i]);
            if (!c.ys.empty()) {
                exact<K>(y.v, c.ys[i]);
            }
            // x and y are exact here, so the reference is rounded once, to 450 bits, far finer
            // than the tightest bound of 2^-205. For a unary range y is passed as constructed, and
            // the reference function must ignore it.
            f(want.v, x.v, y.v);
            error_of const e = measure<K>(want.v, got[i], bits);
            worst = e.units > worst ? e.units : worst;
            fewest = e.rel_bits < fewest ? e.rel_bits : fewest;
            EXPECT_LE(e.units, 1.0) << name << " " << c.name << ": x " << bt_test::show(c.xs[i][0])
                                    << " " << bt_test::show(c.xs[i][1]) << " y "
                                    << (c.ys.empty() ? "" : bt_test::show(c.ys[i][0])) << " result "
                                    << bt_test::show(got[i][0]) << " " << bt_test::show(got[i][1]);
        }
        // The figures are printed whether or not the range passed. A least value of 999.0 means
        // that every result in the range was exact.
        std::printf("[ accuracy ] %s %-34s %5zu cases, least %.1f bits, worst %.3f of the bound\n",
                    name, c.name.c_str(), got.size(), fewest, worst);
    }
}

// ---------------------------------------------------------------------------
// Cube root
// ---------------------------------------------------------------------------

template <std::size_t K>
std::vector<cases<K>> cbrt_cases(std::mt19937_64 &g, int count) {
    std::vector<cases<K>> out;
    {
        cases<K> c{"every binade, 2^-1074 .. 2^1024", {}, {}};
        // The exponent moves up by 1 to 3 at a time, about 2098 / 2 = 1049 arguments in a run,
        // whatever count is. The subnormal exponents up to -1023 are part of the walk.
        for (int e = -1074; e <= 1023; e += 1 + static_cast<int>(g() % 3)) {
            c.xs.push_back(anywhere<K>(g, e));
        }
        out.push_back(c);
    }
    {
        cases<K> c{"[1, 8) and (-8, -1]", {}, {}};
        for (int i = 0; i < count; ++i) {
            // The exponents 0, 1 and 2 form one full period of the cube root, since cbrt(8x) = 2
            // cbrt(x); other exponents repeat these mantissas at another scale.
            c.xs.push_back(number<K>(g, static_cast<int>(g() % 3)));
        }
        out.push_back(c);
    }
    {
        cases<K> c{"next to cubes of small integers", {}, {}};
        for (int i = 0; i < count; ++i) {
            double const q = static_cast<double>(1 + g() % 100000);
            std::array<double, K> x{};
            // q is at most 100000, so the cube is at most 10^15, under 2^53 = 9.007 * 10^15, and
            // neither product rounds.
            x[0] = q * q * q;  // exact below 2^53
            // The second word is 2^-60 to 2^-159 of the first, with either sign. By cbrt(q^3 (1 +
            // d)) = q (1 + d/3 - ...), a d of 2^-60 moves the root by about 2^-61.6 relative: the
            // leading word of the root remains q, and the lower words must carry the rest.
            x[1] = std::ldexp(x[0], -60 - static_cast<int>(g() % 100)) * ((g() & 1u) ? 1 : -1);
            c.xs.push_back(x);
        }
        out.push_back(c);
    }
    {
        cases<K> c{"words not normalised", {}, {}};
        for (int i = 0; i < count; ++i) {
            double const x = uniform(g, -1e6, 1e6);
            std::array<double, K> w{};
            w[0] = x * 0.75;
            w[1] = x * 0.25;
            w[K - 1] = (g() & 1u) ? 1e-3 : 0.0;
            c.xs.push_back(w);
        }
        out.push_back(c);
    }
    return out;
}

template <std::size_t K, class F>
void check_cbrt(char const *name, F f, int count, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    // Only c.xs is handed on, and cbrt_cases leaves ys empty, so the unary call_all is chosen and
    // the third parameter of the reference goes unused.
    check_ranges<K>(
        name, cbrt_cases<K>(g, count), [f](cases<K> const &c) { return call_all<K>(f, c.xs); },
        [](mpfr_ptr w, mpfr_srcptr x, mpfr_srcptr) { mpfr_cbrt(w, x, MPFR_RNDN); },
        format<K>::root_bound);
}

}  // namespace

TEST(BitetraPower, CbrtDoubleDoubleAgainstMpfr) {
    check_cbrt<2>("ddcbrt", ddcbrt, 600, 0xCB47DD01);
}

TEST(BitetraPower, CbrtQuadDoubleAgainstMpfr) {
    check_cbrt<4>("qdcbrt", qdcbrt, 300, 0xCB47DD02);
}

namespace {

// Perfect cubes q^3 with q of few enough bits that q^3 is a number of the
// format, scaled by 2^3j over the whole range: the root is q 2^j exactly,
// lower words +0; and cbrt(-x) = -cbrt(x) bit for bit on random x.
template <std::size_t K, class F>
void check_cubes(char const *name, F f, int qbits, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    std::vector<std::array<double, K>> xs, want;
    // Records one pair of cube and root. The root words are scaled directly with ldexp, while the
    // cube is formed in MPFR, so the expected value does not depend on the function under test.
    auto add = [&](double q_hi, double q_lo, int j) {
        // q = q_hi + q_lo exactly; its cube in K words via MPFR (exact).
        mp_number q(EXACT_BITS), c(EXACT_BITS);
        mpfr_set_d(q.v, q_hi, MPFR_RNDN);
        mpfr_add_d(q.v, q.v, q_lo, MPFR_RNDN);
        mpfr_mul_2si(q.v, q.v, j, MPFR_RNDN);
        mpfr_pow_ui(c.v, q.v, 3, MPFR_RNDN);
        std::array<double, K> x{}, r{};
        for (std::size_t k = 0; k < K; ++k) {
            // Takes the cube apart into words: each is the double nearest to what is left, and is
            // then subtracted exactly. The words come out normalised, and a remainder of zero
            // after K of them proves that the cube fits the format.
            x[k] = mpfr_get_d(c.v, MPFR_RNDN);
            mpfr_sub_d(c.v, c.v, x[k], MPFR_RNDN);
        }
        // A failed assertion leaves only this lambda: the pair is not added, the failure is
        // recorded and the remaining cubes still run.
        ASSERT_TRUE(mpfr_zero_p(c.v)) << "cube not exact in the format";
        r[0] = std::ldexp(q_hi, j);
        // For a negative q with one word the caller passes -1.0 * 0.0 = -0.0, which ldexp would
        // keep; the test turns it into the +0 that is expected.
        r[1] = q_lo == 0.0 ? 0.0 : std::ldexp(q_lo, j);  // a zero lower word is +0
        xs.push_back(x);
        want.push_back(r);
    };
    for (double q : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0, 0.5, 1.5, 1234567.0}) {
        add(q, 0.0, 0);
        add(-q, 0.0, 0);
    }
    add(1.0, 0.0, -358);  // cbrt(2^-1074) = 2^-358
    add(1.0, 0.0, 341);   // cbrt(2^1023) = 2^341
    for (int i = 0; i < 400; ++i) {
        // q an odd integer of b <= qbits significant bits (one word for
        // dd, up to two for qd), its normalised words from MPFR.
        int const b = 1 + static_cast<int>(g() % static_cast<unsigned>(qbits));
        mp_number q(128);
        mpfr_set_ui(q.v, 1, MPFR_RNDN);
        // Each step doubles q and perhaps adds 1, and the last step is sure to add it, so q has
        // exactly b bits and is odd. With b = 3, q goes from 1 to 2 or 3 and ends as 5, 7 or the
        // like; with b = 1 it stays 1.
        for (int bit = 1; bit < b; ++bit) {
            mpfr_mul_2ui(q.v, q.v, 1, MPFR_RNDN);
            if (bit == b - 1 || (g() & 1u) != 0) {
                mpfr_add_ui(q.v, q.v, 1, MPFR_RNDN);
            }
        }
        double const q_hi = mpfr_get_d(q.v, MPFR_RNDN);
        // q has at most 70 bits and the variable 128, so the subtraction is exact and q_lo takes
        // the whole remainder. It is negative where q_hi was rounded up.
        mpfr_sub_d(q.v, q.v, q_hi, MPFR_RNDN);
        double const q_lo = mpfr_get_d(q.v, MPFR_RNDN);
        int const e = static_cast<int>(std::ilogb(q_hi));
        // Puts the leading bit of the root, e + j, between 2^-329 and 2^320, so the cubes spread
        // over most of the exponent range.
        int const j = -e - static_cast<int>(g() % 650) + 320;
        double const sign = (g() & 1u) ? 1.0 : -1.0;
        // q is odd, so the lowest set bit of the cube is 2^(3j), which must not fall under 2^-1074
        // or the cube would lose bits. As e is at most b, j + e - b is at most j and the test is
        // on the strict side: b = 70, e = 69 and e + j = -329 give 3 * -399 = -1197, and the case
        // is left out.
        if (3 * (e + j) > 1020 || 3 * (j + e - b) < -1074) {
            continue;
        }
        add(sign * q_hi, sign * q_lo, j);
    }
    std::vector<std::array<double, K>> const got = call_all<K>(f, xs);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_TRUE(same_number<K>(want[i], got[i]))
            << name << " of the cube of " << bt_test::show(want[i][0]) << " "
            << bt_test::show(want[i][1]);
    }
    // Odd, bit for bit.
    std::vector<std::array<double, K>> ps, ns;
    for (int i = 0; i < 300; ++i) {
        std::array<double, K> x = anywhere<K>(g, static_cast<int>(g() % 2097) - 1074);
        std::array<double, K> mx{};
        for (std::size_t k = 0; k < K; ++k) {
            // Negation also turns zero lower words into -0, so the second call sees negative zeros
            // below the leading word.
            mx[k] = -x[k];
        }
        ps.push_back(x);
        ns.push_back(mx);
    }
    std::vector<std::array<double, K>> const rp = call_all<K>(f, ps), rn = call_all<K>(f, ns);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        std::array<double, K> neg{};
        for (std::size_t k = 0; k < K; ++k) {
            // Zero words are expected as +0 for both signs of x, so they are not negated; only the
            // nonzero words change sign.
            neg[k] = rp[i][k] == 0.0 ? 0.0 : -rp[i][k];
        }
        EXPECT_TRUE(same_number<K>(neg, rn[i])) << name << " odd at " << bt_test::show(ps[i][0]);
    }
}

}  // namespace

TEST(BitetraPower, CbrtExactOnCubesAndOdd) {
    // The bit counts are tied to the formats: a cube has up to three times the bits of its root, 3
    // * 35 = 105 within the 106 of two words and 3 * 70 = 210 within the 212 of four. With larger
    // counts the exactness assertion in check_cubes could fail.
    check_cubes<2>("ddcbrt", ddcbrt, 35, 0xCB47DD03);
    check_cubes<4>("qdcbrt", qdcbrt, 70, 0xCB47DD04);
}

// ---------------------------------------------------------------------------
// Hypotenuse
// ---------------------------------------------------------------------------

namespace {

template <std::size_t K>
std::vector<cases<K>> hypot_cases(std::mt19937_64 &g, int count) {
    std::vector<cases<K>> out;
    // make fills one pair of legs in place from the shared generator. Ranges are drawn in the
    // order written, so adding a draw to one changes the arguments of all that follow.
    auto range = [&](char const *name, auto make) {
        cases<K> c{name, {}, {}};
        for (int i = 0; i < count; ++i) {
            std::array<double, K> x{}, y{};
            make(x, y);
            c.xs.push_back(x);
            c.ys.push_back(y);
        }
        out.push_back(c);
    };
    range("legs of any size, 2^-1074 .. 2^1024", [&](auto &x, auto &y) {
        x = anywhere<K>(g, static_cast<int>(g() % 2098) - 1074);
        y = anywhere<K>(g, static_cast<int>(g() % 2098) - 1074);
    });
    range("legs within 2^+-60 of each other", [&](auto &x, auto &y) {
        // The exponents reach 899, and the square of such a leg is near 2^1798, past the largest
        // double; at the other end the squares vanish. The routine therefore cannot square the
        // legs as they stand.
        int const e = static_cast<int>(g() % 1800) - 900;
        x = number<K>(g, e);
        y = number<K>(g, e + static_cast<int>(g() % 121) - 60);
    });
    range("legs 2^+-1000 apart", [&](auto &x, auto &y) {
        // The exponents differ by exactly 1000, and up decides which operand is the large one. The
        // small leg changes the result by only about 2^-2001 relative, far under either bound, so
        // the answer is in effect the magnitude of the large leg.
        int const e = static_cast<int>(g() % 40) - 20;
        bool const up = (g() & 1u) != 0;
        x = number<K>(g, up ? e + 990 : e - 990);
        y = number<K>(g, up ? e - 10 : e + 10);
    });
    range("next to overflow", [&](auto &x, auto &y) {
        x = number<K>(g, 1023);
        // Both outcomes occur: in units of 2^1023, legs 0.5 and 1 give 1.118, which is finite,
        // while 0.75 and 1.9 give 2.04, beyond the range.
        y = number<K>(g, 1023 - static_cast<int>(g() % 4));
        x[0] = std::ldexp(x[0], -1);  // below DBL_MAX / 2 so that some results stay finite
        x[1] = std::ldexp(x[1], -1);
    });
    range("subnormal legs and results", [&](auto &x, auto &y) {
        x = anywhere<K>(g, -1074 + static_cast<int>(g() % 60));
        y = anywhere<K>(g, -1074 + static_cast<int>(g() % 60));
    });
    range("Pythagorean triples scaled", [&](auto &x, auto &y) {
        // The legs m^2 - n^2 and 2mn have the hypotenuse m^2 + n^2, for example m = 2, n = 1 gives
        // 3, 4 and 5. All are small integers, so the scaled result fits one word. For n > m the
        // first leg is negative and for n = m it is zero; the identity still holds.
        double const m = static_cast<double>(2 + g() % 1000),
                     n = static_cast<double>(1 + g() % 999);
        int const j = static_cast<int>(g() % 1900) - 950;
        x = {};
        y = {};
        x[0] = std::ldexp(m * m - n * n, j);
        y[0] = std::ldexp(2.0 * m * n, j);
    });
    return out;
}

template <std::size_t K, class F>
void check_hypot(char const *name, F f, int count, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    std::vector<cases<K>> const rs = hypot_cases<K>(g, count);
    check_ranges<K>(
        name, rs,
        [f](cases<K> const &c) {
            std::vector<std::array<double, K>> got = call_all<K>(f, c.xs, c.ys);
            // Overflow: +inf only where the result rounds beyond DBL_MAX.
            for (std::size_t i = 0; i < got.size(); ++i) {
                // Works together with the reference below: an infinity is checked against DBL_MAX
                // here and then replaced by zero, and the reference returns zero for the same
                // arguments, so measure compares 0 with 0. Changing only one of the two would make
                // each overflowing case fail.
                if (got[i][0] == inf) {
                    mp_number x(EXACT_BITS), y(EXACT_BITS), h(REF_BITS);
                    exact<K>(x.v, c.xs[i]);
                    exact<K>(y.v, c.ys[i]);
                    mpfr_hypot(h.v, x.v, y.v, MPFR_RNDN);
                    mp_number limit(64);
                    mpfr_set_d(limit.v, DBL_MAX_, MPFR_RNDN);
                    EXPECT_GE(mpfr_cmp(h.v, limit.v), 0) << "hypot overflowed below DBL_MAX";
                    got[i] = {};  // measured against the zero the reference gives
                }
            }
            return got;
        },
        [](mpfr_ptr w, mpfr_srcptr x, mpfr_srcptr y) {
            mpfr_hypot(w, x, y, MPFR_RNDN);
            mp_number limit(64);
            mpfr_set_d(limit.v, DBL_MAX_, MPFR_RNDN);
            // A finite result where the true value is at or above DBL_MAX is measured against this
            // zero, and so fails by a wide margin.
            if (mpfr_cmp(w, limit.v) >= 0) {
                mpfr_set_zero(w, 1);  // an overflowing case, checked above
            }
        },
        format<K>::root_bound);
    // Symmetric in the operands and their signs, bit for bit.
    for (cases<K> const &c : rs) {
        std::vector<std::array<double, K>> nx = c.xs;
        for (auto &x : nx) {
            for (double &w : x) {
                w = -w;
            }
        }
        // Compares f(x, y) with f(y, -x), which covers the exchange of operands and a change of
        // sign in one call. The ranges are kept in rs so that these are the same arguments that
        // were measured above.
        std::vector<std::array<double, K>> const a = call_all<K>(f, c.xs, c.ys),
                                                 b = call_all<K>(f, c.ys, nx);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(same_number<K>(a[i], b[i])) << name << " symmetric, " << c.name;
        }
    }
}

}  // namespace

TEST(BitetraPower, HypotDoubleDoubleAgainstMpfr) {
    check_hypot<2>("ddhypot", ddhypot, 300, 0x4790DD01);
}

TEST(BitetraPower, HypotQuadDoubleAgainstMpfr) {
    check_hypot<4>("qdhypot", qdhypot, 150, 0x4790DD02);
}

// The special values, bit for bit, for both formats (a double-double case
// is a quad-double case with zero words 2 and 3).
TEST(BitetraPower, SpecialValuesOfCbrtAndHypot) {
    double const nan = bt_test::NaN, q = QNAN;
    using w4 = std::array<double, 4>;
    struct unary {
        w4 x, want;
    };
    // What a row stands for is the sum of its words: inf and -1 is still infinite, inf and -inf is
    // NaN, and 1 and -1 is a zero whose sign is +, unlike the -0 that comes back for a leading -0.
    unary const roots[] = {
        {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {{-0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {{inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{-inf, 0.0, 0.0, 0.0}, {-inf, 0.0, 0.0, 0.0}},
        {{inf, -1.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{1.0, nan, 0.0, 0.0}, {q, q, q, q}},
        {{inf, -inf, 0.0, 0.0}, {q, q, q, q}},
        {{8.0, 0.0, 0.0, 0.0}, {2.0, 0.0, 0.0, 0.0}},
        {{-27.0, 0.0, 0.0, 0.0}, {-3.0, 0.0, 0.0, 0.0}},
        {{0x1p-1074, 0.0, 0.0, 0.0}, {0x1p-358, 0.0, 0.0, 0.0}},
        {{-0x1p-1074, 0.0, 0.0, 0.0}, {-0x1p-358, 0.0, 0.0, 0.0}},
        {{1.0, -1.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},  // the value +0
        {{6.0, 2.0, 0.0, 0.0}, {2.0, 0.0, 0.0, 0.0}},   // 8 in words not normalised
    };
    // Compares bits because == would take -0 for +0 and would reject a NaN even when it is the
    // right one. Only the first k words count, so the padding zeros of a double-double result are
    // not looked at.
    auto check = [](char const *name, w4 const &want, w4 const &got, std::size_t k) {
        for (std::size_t j = 0; j < k; ++j) {
            EXPECT_EQ(bt_test::bits(want[j]), bt_test::bits(got[j]))
                << name << " word " << j << " is " << bt_test::show(got[j]);
        }
    };
    for (auto const &t : roots) {
        // -0.0 == 0.0 holds, so the row of four negative zeros runs for the double-double function
        // too.
        if (t.x[2] == 0.0 && t.x[3] == 0.0) {
            std::array<double, 2> const r = one<dd_unary_fn, 2>(ddcbrt, {t.x[0], t.x[1]});
            check("ddcbrt", t.want, {r[0], r[1], 0.0, 0.0}, 2);
        }
        check("qdcbrt", t.want, one<qd_unary_fn, 4>(qdcbrt, t.x), 4);
    }
    struct binary {
        w4 x, y, want;
    };
    // An infinite leg outweighs a NaN in either order, whereas a zero leg does not. The last two
    // rows are the 3-4-5 triangle in units of 2^-1073 and of 2^1020, close to both ends of the
    // range; a leg with a zero partner must come back as its magnitude, both words negated
    // together.
    binary const legs[] = {
        {{inf, 0.0, 0.0, 0.0}, {nan, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{-inf, 0.0, 0.0, 0.0}, {nan, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{nan, 0.0, 0.0, 0.0}, {-inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{nan, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{2.0, 0.0, 0.0, 0.0}, {1.0, nan, 0.0, 0.0}, {q, q, q, q}},
        {{0.0, 0.0, 0.0, 0.0}, {nan, 0.0, 0.0, 0.0}, {q, q, q, q}},
        {{-inf, 0.0, 0.0, 0.0}, {-inf, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-3.0, -0x1p-60, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0}, {3.0, 0x1p-60, 0.0, 0.0}},
        {{0.0, 0.0, 0.0, 0.0}, {-0x1p-1074, 0.0, 0.0, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}},
        {{DBL_MAX_, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {DBL_MAX_, 0.0, 0.0, 0.0}},
        {{DBL_MAX_, 0.0, 0.0, 0.0}, {DBL_MAX_, 0.0, 0.0, 0.0}, {inf, 0.0, 0.0, 0.0}},
        {{3.0, 0.0, 0.0, 0.0}, {-4.0, 0.0, 0.0, 0.0}, {5.0, 0.0, 0.0, 0.0}},
        {{0x1.8p-1072, 0.0, 0.0, 0.0}, {0x1p-1071, 0.0, 0.0, 0.0}, {0x1.4p-1071, 0.0, 0.0, 0.0}},
        {{0x1.8p1021, 0.0, 0.0, 0.0}, {0x1p1022, 0.0, 0.0, 0.0}, {0x1.4p1022, 0.0, 0.0, 0.0}},
    };
    std::int32_t const n1 = 1;
    for (auto const &t : legs) {
        bool const dd_case = t.x[2] == 0.0 && t.x[3] == 0.0 && t.y[2] == 0.0 && t.y[3] == 0.0;
        if (dd_case) {
            std::array<double, 2> r{};
            ddhypot(&r[0], &r[1], &t.x[0], &t.x[1], &t.y[0], &t.y[1], &n1, &n1);
            check("ddhypot", t.want, {r[0], r[1], 0.0, 0.0}, 2);
        }
        w4 r{};
        qdhypot(&r[0], &r[1], &r[2], &r[3], &t.x[0], &t.x[1], &t.x[2], &t.x[3], &t.y[0], &t.y[1],
                &t.y[2], &t.y[3], &n1, &n1);
        check("qdhypot", t.want, r, 4);
    }
}

// ---------------------------------------------------------------------------
// Power
// ---------------------------------------------------------------------------

namespace {

// In bits, so a power may be off by 2^-100 relative, plus the absolute part that measure adds to
// small results.
constexpr double POWER_BOUND = 100.0;

// x^y of the exact values against MPFR; a result that MPFR puts at or
// beyond 2^1024 - 2^970 must be +-inf, a result of ours that is infinite
// must lie within the bound of that threshold or beyond.
void check_power_range(char const *name, cases<2> const &c) {
    std::vector<std::array<double, 2>> const got = call_all<2>(ddpower, c.xs, c.ys);
    double worst = 0.0, fewest = 999.0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        mp_number x(EXACT_BITS), y(EXACT_BITS), want(REF_BITS), limit(REF_BITS), mag(REF_BITS);
        exact<2>(x.v, c.xs[i]);
        exact<2>(y.v, c.ys[i]);
        mpfr_pow(want.v, x.v, y.v, MPFR_RNDN);
        // The threshold is the midpoint between DBL_MAX = 2^1024 - 2^971 and 2^1024, from where
        // rounding to nearest gives infinity.
        mpfr_set_ui_2exp(limit.v, 1, 1024, MPFR_RNDN);
        mpfr_sub(limit.v, limit.v, mp_number(64).v, MPFR_RNDN);
        {
            mp_number d(64);
            mpfr_set_ui_2exp(d.v, 1, 970, MPFR_RNDN);
            mpfr_sub(limit.v, limit.v, d.v, MPFR_RNDN);
        }
        mpfr_abs(mag.v, want.v, MPFR_RNDN);
        std::string const where = std::string(name) + " " + c.name + ": x " +
                                  bt_test::show(c.xs[i][0]) + " " + bt_test::show(c.xs[i][1]) +
                                  " y " + bt_test::show(c.ys[i][0]) + " " +
                                  bt_test::show(c.ys[i][1]);
        mp_number band(REF_BITS);
        // The tolerance around the threshold is 2^-99 of it, twice the relative bound. Inside this
        // band the exact value is too close for the bound to settle the outcome, so both an
        // infinity and a finite result are accepted.
        mpfr_mul_2si(band.v, limit.v, -99, MPFR_RNDN);
        if (std::isinf(got[i][0])) {
            mpfr_sub(band.v, limit.v, band.v, MPFR_RNDN);
            EXPECT_GE(mpfr_cmp(mag.v, band.v), 0) << where << ": infinite below the threshold";
            EXPECT_EQ(std::signbit(got[i][0]), mpfr_signbit(want.v) != 0) << where;
            EXPECT_BITS(0.0, got[i][1]) << where;
            continue;
        }
        mpfr_add(band.v, limit.v, band.v, MPFR_RNDN);
        EXPECT_LT(mpfr_cmp(mag.v, band.v), 0) << where << ": finite beyond the threshold";
        // A finite result at or just past the threshold has passed the band test and is not
        // measured. It still counts in the number of cases printed, though not in the worst and
        // least figures.
        if (mpfr_cmp(mag.v, limit.v) >= 0) {
            continue;
        }
        error_of const e = measure<2>(want.v, got[i], POWER_BOUND);
        worst = e.units > worst ? e.units : worst;
        fewest = e.rel_bits < fewest ? e.rel_bits : fewest;
        EXPECT_LE(e.units, 1.0) << where << " result " << bt_test::show(got[i][0]) << " "
                                << bt_test::show(got[i][1]);
    }
    std::printf("[ accuracy ] %s %-40s %5zu cases, least %.1f bits, worst %.3f of the bound\n",
                name, c.name.c_str(), got.size(), fewest, worst);
}

std::array<double, 2> dd_of(double v) {
    return {v, 0.0};
}

}  // namespace

TEST(BitetraPower, PowerDoubleDoubleAgainstMpfr) {
    // One generator feeds the ranges in turn, and each is checked as soon as it is drawn; a change
    // in the draws of one range alters the arguments of the later ones.
    std::mt19937_64 g = seeded("ddpower", 0x90E7DD01);
    int const count = 300;
    auto range = [&](char const *name, auto make) {
        cases<2> c{name, {}, {}};
        for (int i = 0; i < count; ++i) {
            std::array<double, 2> x{}, y{};
            make(x, y);
            c.xs.push_back(x);
            c.ys.push_back(y);
        }
        check_power_range("ddpower", c);
    };
    range("x in [1/2, 2], y in [-60, 60]", [&](auto &x, auto &y) {
        x = number<2>(g, -1 + static_cast<int>(g() % 2), true);
        y = number<2>(g, static_cast<int>(g() % 6));
    });
    range("x over every binade, |y log x| <= 700", [&](auto &x, auto &y) {
        x = anywhere<2>(g, static_cast<int>(g() % 2098) - 1074);
        // A negative x with a y that is not an integer has no real power, so both words are made
        // non-negative.
        x[0] = std::fabs(x[0]);
        x[1] = x[0] < 0x1p-1022 ? 0.0 : std::fabs(x[1]);
        double const l = std::log(x[0]);
        y = number<2>(g, 0);
        // Picks the product y log x first and divides, which keeps the result between e^-700 and
        // e^700 whatever the size of x: for x = 2 and a product of 700, y is about 1010. A leading
        // word of 1 has the logarithm 0, and y then stays as drawn.
        y[0] = l == 0.0 ? y[0] : uniform(g, -700.0, 700.0) / l;
        y[1] = 0.0;
    });
    range("x = 1 +- 2^-k, y = c 2^k, |c| < 700", [&](auto &x, auto &y) {
        int const k = 1 + static_cast<int>(g() % 1000);
        double const d = ((g() & 1u) ? 1.0 : -1.0) * std::ldexp(1.0, -k);
        // Up to k = 52 the sum 1 + d is a double; beyond that d must go into the lower word or it
        // would be lost. For k = 100, d > 0 and y = 3 * 2^100 the power is about e^3 = 20.1, while
        // the leading word of x alone would give 1.
        x = k <= 52 ? std::array<double, 2>{1.0 + d, 0.0} : std::array<double, 2>{1.0, d};
        y = number<2>(g, k + static_cast<int>(g() % 9));
        if (std::fabs(y[0]) > std::ldexp(700.0, k)) {
            y[0] *= 0.5;
            y[1] *= 0.5;
        }
    });
    range("results next to overflow", [&](auto &x, auto &y) {
        x = number<2>(g, static_cast<int>(g() % 8), true);
        // The exponent that would give DBL_MAX is shifted by at most 2^-40 relative. As
        // log(DBL_MAX) is about 709.8, the power moves by a factor within 6.5e-10 of 1, which puts
        // results on both sides of the threshold.
        y = {std::log(0x1.fffffffffffffp1023) / std::log(x[0]) *
                 (1.0 + std::ldexp(uniform(g, -1.0, 1.0), -40)),
             0.0};
    });
    range("results next to and below 2^-1022", [&](auto &x, auto &y) {
        x = number<2>(g, static_cast<int>(g() % 8), true);
        // e^-700 is about 2^-1010 and e^-746 about 2^-1076, so the results run from normal numbers
        // through the subnormals down to those that round to zero.
        y = {uniform(g, -746.0, -700.0) / std::log(x[0]), 0.0};
    });
    range("x < 0, integer y in [-200, 200]", [&](auto &x, auto &y) {
        x = number<2>(g, static_cast<int>(g() % 3) - 1, true);
        x = {-x[0], -x[1]};
        y = dd_of(static_cast<double>(static_cast<int>(g() % 401) - 200));
    });
    range("integer y above 2^53, x next to 1", [&](auto &x, auto &y) {
        int const k = 53 + static_cast<int>(g() % 40);
        // 2^k is even, so the parity of y, and with it the sign for x near -1, rests on the lower
        // word alone. The offset from 1 is at most 2^(-k-2), which keeps |y log|x|| near 1/4 or
        // less and the result close to 1 in magnitude.
        x = {(g() & 1u) ? -1.0 : 1.0, std::ldexp(uniform(g, -1.0, 1.0), -k - 2)};
        y = {std::ldexp(1.0, k), static_cast<double>(static_cast<int>(g() % 1001) - 500)};
    });
}

// Integer exponents whose power is a double-double: exact; the sign of a
// negative x by the parity of y, decided by the lower word above 2^53.
TEST(BitetraPower, PowerExactForIntegerExponents) {
    struct row {
        std::array<double, 2> x, y, want;
    };
    std::vector<row> rows = {
        {{3.0, 0.0}, {20.0, 0.0}, {3486784401.0, 0.0}},
        {{10.0, 0.0}, {22.0, 0.0}, {1e22, 0.0}},
        {{1.0 + 0x1p-52, 0.0}, {2.0, 0.0}, {1.0 + 0x1p-51, 0x1p-104}},
        {{0x1p53, 1.0}, {2.0, 0.0}, {0x1p106 + 0x1p54, 1.0}},
        {{-2.0, 0.0}, {3.0, 0.0}, {-8.0, 0.0}},
        {{-2.0, 0.0}, {-3.0, 0.0}, {-0.125, 0.0}},
        {{0.1, 0.0}, {1.0, 0.0}, {0.1, 0.0}},
        {{-0.1, -0x1p-60}, {1.0, 0.0}, {-0.1, -0x1p-60}},
        {{2.0, 0.0}, {-1074.0, 0.0}, {0x1p-1074, 0.0}},
        {{0.5, 0.0}, {1023.0, 0.0}, {0x1p-1023, 0.0}},
        {{2.0, 0.0}, {512.0, 0.0}, {0x1p512, 0.0}},
        {{0.5, 0.0}, {-512.0, 0.0}, {0x1p512, 0.0}},
        {{-1.0, 0.0}, {0x1p60, 1.0}, {-1.0, 0.0}},
        {{-1.0, 0.0}, {0x1p60, 2.0}, {1.0, 0.0}},
        {{-1.0, 0.0}, {0x1p60, -1.0}, {-1.0, 0.0}},
        {{1.5, 0.0}, {-2.0, 0.0}, {0x1.c71c71c71c71cp-2, 0x1.c71c71c71c71cp-56}},
    };
    // Removes whichever row is last, so new rows belong above the one for 1.5.
    rows.pop_back();  // (1.5)^-2 = 4/9 is no double-double: measured elsewhere
    std::mt19937_64 g = seeded("ddpower exact", 0x90E7DD02);
    for (int i = 0; i < 300; ++i) {
        // q an odd integer of b bits, q^n of at most 106 bits, times 2^j.
        int const n = 2 + static_cast<int>(g() % 19);
        // q^n has at most n * b bits, and b is at most 106 / n: for n = 20 that is 5 bits and at
        // most 100 in the power. With j from -20 to 19 the factor 2^(jn) stays within 2^-400 and
        // 2^380, far from both ends of the range.
        int const b = 1 + static_cast<int>(g() % static_cast<unsigned>(106 / n));
        // b is between 1 and 53, so the shift count is valid and the integer converts to a double
        // exactly. Setting the lowest bit makes q odd and never zero.
        double const q = static_cast<double>((g() >> (64 - b)) | 1u);
        int const j = static_cast<int>(g() % 40) - 20;
        double const sign = (g() & 1u) ? 1.0 : -1.0;
        mp_number p(EXACT_BITS);
        mpfr_set_d(p.v, sign * std::ldexp(q, j), MPFR_RNDN);
        mpfr_pow_ui(p.v, p.v, static_cast<unsigned long>(n), MPFR_RNDN);
        std::array<double, 2> want{};
        want[0] = mpfr_get_d(p.v, MPFR_RNDN);
        mpfr_sub_d(p.v, p.v, want[0], MPFR_RNDN);
        // Adding 0.0 makes a zero lower word +0 and leaves other values as they are.
        want[1] = mpfr_get_d(p.v, MPFR_RNDN) + 0.0;
        mpfr_sub_d(p.v, p.v, want[1], MPFR_RNDN);
        ASSERT_TRUE(mpfr_zero_p(p.v));
        rows.push_back({{sign * std::ldexp(q, j), 0.0}, dd_of(n), want});
    }
    std::vector<std::array<double, 2>> xs, ys;
    for (row const &r : rows) {
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
    std::vector<std::array<double, 2>> const got = call_all<2>(ddpower, xs, ys);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(same_number<2>(rows[i].want, got[i]))
            << "ddpower of " << bt_test::show(rows[i].x[0]) << " " << bt_test::show(rows[i].x[1])
            << " to " << bt_test::show(rows[i].y[0]) << " " << bt_test::show(rows[i].y[1]);
    }
}

// The special cases of C99's pow, bit for bit, and a call in place.
TEST(BitetraPower, PowerSpecialCases) {
    double const nan = bt_test::NaN, q = QNAN, h = 0.5, big = 0x1p60;
    using w2 = std::array<double, 2>;
    struct row {
        w2 x, y, want;
    };
    // Several rows hang on the lower word alone: 1 - 2^-80 to the power inf is 0 but 1 + 2^-80
    // gives inf, 2^60 + 1 is odd, and 2^60 + 0.5 is no integer, so -2 to that power is NaN.
    // 2^-1075 lies halfway between 0 and 2^-1074 and goes to the even neighbour, 0.
    row const rows[] = {
        {{nan, 0.0}, {0.0, 0.0}, {1.0, 0.0}},      {{nan, 0.0}, {-0.0, 0.0}, {1.0, 0.0}},
        {{inf, 0.0}, {0.0, 0.0}, {1.0, 0.0}},      {{1.0, 0.0}, {nan, 0.0}, {1.0, 0.0}},
        {{1.0, 0.0}, {inf, 0.0}, {1.0, 0.0}},      {{1.0, 0.0}, {-inf, 0.0}, {1.0, 0.0}},
        {{nan, 0.0}, {1.0, 0.0}, {q, q}},          {{2.0, 0.0}, {nan, 0.0}, {q, q}},
        {{2.0, nan}, {1.0, 0.0}, {q, q}},          {{-1.0, 0.0}, {inf, 0.0}, {1.0, 0.0}},
        {{-1.0, 0.0}, {-inf, 0.0}, {1.0, 0.0}},    {{h, 0.0}, {-inf, 0.0}, {inf, 0.0}},
        {{-h, 0.0}, {-inf, 0.0}, {inf, 0.0}},      {{2.0, 0.0}, {-inf, 0.0}, {0.0, 0.0}},
        {{h, 0.0}, {inf, 0.0}, {0.0, 0.0}},        {{-2.0, 0.0}, {inf, 0.0}, {inf, 0.0}},
        {{1.0, -0x1p-80}, {inf, 0.0}, {0.0, 0.0}}, {{1.0, 0x1p-80}, {inf, 0.0}, {inf, 0.0}},
        {{0.0, 0.0}, {-3.0, 0.0}, {inf, 0.0}},     {{-0.0, 0.0}, {-3.0, 0.0}, {-inf, 0.0}},
        {{-0.0, 0.0}, {-2.0, 0.0}, {inf, 0.0}},    {{-0.0, 0.0}, {-h, 0.0}, {inf, 0.0}},
        {{-0.0, 0.0}, {-inf, 0.0}, {inf, 0.0}},    {{0.0, 0.0}, {3.0, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {3.0, 0.0}, {-0.0, 0.0}},    {{-0.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {h, 0.0}, {0.0, 0.0}},       {{-0.0, 0.0}, {inf, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {big, 1.0}, {-0.0, 0.0}},    {{-0.0, 0.0}, {-big, 1.0}, {-inf, 0.0}},
        {{-inf, 0.0}, {-3.0, 0.0}, {-0.0, 0.0}},   {{-inf, 0.0}, {-2.0, 0.0}, {0.0, 0.0}},
        {{-inf, 0.0}, {3.0, 0.0}, {-inf, 0.0}},    {{-inf, 0.0}, {h, 0.0}, {inf, 0.0}},
        {{inf, 0.0}, {-h, 0.0}, {0.0, 0.0}},       {{inf, 0.0}, {h, 0.0}, {inf, 0.0}},
        {{-2.0, 0.0}, {h, 0.0}, {q, q}},           {{-2.0, 0.0}, {big, h}, {q, q}},
        {{-2.0, 0.0}, {big, 1.0}, {-inf, 0.0}},    {{-2.0, 0.0}, {-big, 1.0}, {-0.0, 0.0}},
        {{-h, 0.0}, {-big, -1.0}, {-inf, 0.0}},    {{2.0, 0.0}, {1e300, 0.0}, {inf, 0.0}},
        {{2.0, 0.0}, {-1e300, 0.0}, {0.0, 0.0}},   {{2.0, 0.0}, {-1075.0, 0.0}, {0.0, 0.0}},
        {{1.0, 1.0}, {2.0, 0.0}, {4.0, 0.0}},  // 2 in words not normalised
    };
    std::int32_t const n1 = 1;
    for (row const &t : rows) {
        w2 r{};
        ddpower(&r[0], &r[1], &t.x[0], &t.x[1], &t.y[0], &t.y[1], &n1, &n1);
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(bt_test::bits(t.want[j]), bt_test::bits(r[j]))
                << "ddpower of " << bt_test::show(t.x[0]) << " " << bt_test::show(t.x[1]) << " to "
                << bt_test::show(t.y[0]) << " " << bt_test::show(t.y[1]) << " word " << j << " is "
                << bt_test::show(r[j]);
        }
    }
    // In place: r over x, then over y.
    std::vector<double> xh = {3.0, -2.0, 2.0}, xl = {0.0, 0.0, 0.0}, yh = {20.0, 3.0, 0.5},
                        yl = {0.0, 0.0, 0.0};
    std::int32_t const m3 = 3;
    // The outputs are the very arrays of x, so each element has to be read in full before its
    // result is stored. Three elements with different kinds of exponent show that no result
    // disturbs the next argument.
    ddpower(xh.data(), xl.data(), xh.data(), xl.data(), yh.data(), yl.data(), &m3, &n1);
    EXPECT_BITS(3486784401.0, xh[0]);
    EXPECT_BITS(-8.0, xh[1]);
    // The leading word of a normalised result is the double nearest to the value, which is also
    // what the correctly rounded sqrt returns.
    EXPECT_BITS(std::sqrt(2.0), xh[2]);
    std::vector<double> ah = {10.0}, al = {0.0}, bh = {22.0}, bl = {0.0};
    // Now the result replaces y while x stays separate. 10^22 = 2^22 * 5^22 with 5^22 below 2^53
    // is a double, so the lower word must be exactly +0.
    ddpower(bh.data(), bl.data(), ah.data(), al.data(), bh.data(), bl.data(), &n1, &n1);
    EXPECT_BITS(1e22, bh[0]);
    EXPECT_BITS(0.0, bl[0]);
}
