// ddatan, ddasin, ddacos, ddatan2, qdatan ... qdatan2 and ddsincos,
// qdsincos through the public header, as a host calls them: against MPFR
// at 450 bits with the bounds asserted (relative 2^-100 / 2^-204 for
// results of magnitude >= 2^-969 / 2^-863, below that a few units of
// 2^-1074 absolute) on random arguments over every binade, next to 0, next
// to +-1 (asin, acos: 1 - 2^-k and numbers a few units of the last place
// from 1), at the table steps of atan, atan2 on both axes and with |y/x|
// from 2^-1100 to 2^1100, on words that are not normalised; the special
// values bit for bit (NaN words exactly 0x7FF8000000000000); the constants
// against MPFR; the bits of ddsinv/ddcosv (qdsinv/qdcosv) from the sincos
// exports; and calls in place.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bitetra.h"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

namespace {

using bt_bitetra::number;
using bt_bitetra::seeded;
using bt_test::bits;
using bt_test::H;
using mp = bt_mp::number;

// Precision of the reference values. The tighter of the two bounds is 2^-204 relative, so rounding
// the reference at 450 bits adds nothing that units() could notice.
constexpr mpfr_prec_t REF_BITS = 450;
// Binary64 bits run from 2^1023 down to 2^-1074, which is 2098 positions; 2200 leaves room for the
// carries of a few words added together.
constexpr mpfr_prec_t EXACT_BITS = 2200;  // any sum of binary64 words exactly
constexpr double TINY_UNITS = 4.0;        // units of 2^-1074 below the normal results

// The general template stays undefined, so a width other than 2 or 4 fails to compile instead of
// running with no bound.
template <std::size_t K>
struct format;
template <>
struct format<2> {
    // The allowed relative error is 2^-bound.
    static constexpr long bound = 100;
    // A 106-bit number that starts at 2^-969 has its last bit at 2^-1074. Below that, low bits
    // drop out of binary64 and a purely relative bound could not be met.
    static constexpr int normal_from = -969;
};
template <>
struct format<4> {
    // The same pair for four words: 212 bits starting at 2^-863 end at 2^-1074.
    static constexpr long bound = 204;
    static constexpr int normal_from = -863;
};

// A number as the unevaluated sum of its K words, leading word first. Braces with fewer than K
// values leave the remaining words at +0, which the tables below rely on.
template <std::size_t K>
using words = std::array<double, K>;

using dd_unary = std::int32_t (*)(double *, double *, double const *, double const *,
                                  std::int32_t const *, std::int32_t const *);
using qd_unary = std::int32_t (*)(double *, double *, double *, double *, double const *,
                                  double const *, double const *, double const *,
                                  std::int32_t const *, std::int32_t const *);
using dd_binary = std::int32_t (*)(double *, double *, double const *, double const *,
                                   double const *, double const *, std::int32_t const *,
                                   std::int32_t const *);
using qd_binary = std::int32_t (*)(double *, double *, double *, double *, double const *,
                                   double const *, double const *, double const *, double const *,
                                   double const *, double const *, double const *,
                                   std::int32_t const *, std::int32_t const *);

// Ties one MPFR reference function to the two exports that compute it, so a test can loop over
// functions and choose the width with K.
struct unary {
    char const *name;
    bt_mp::fn f;
    dd_unary dd;
    qd_unary qd;
};
// The order is fixed by its users: unary_rows stores indices into this array, properties() takes
// entry 0 as atan, and the tiny-argument loop takes entries 0 and 1 as atan and asin.
unary const unaries[] = {
    {"atan", bt_mp::fn::atan, ddatan, qdatan},
    {"asin", bt_mp::fn::asin, ddasin, qdasin},
    {"acos", bt_mp::fn::acos, ddacos, qdacos},
};

// K component arrays of n numbers.
template <std::size_t K>
struct columns {
    // w[j][i] is word j of number i. The exports take a separate pointer for each word, so numbers
    // are stored by word and not side by side.
    std::array<std::vector<double>, K> w;
    explicit columns(std::size_t n) {
        for (auto &v : w) {
            v.assign(n, 0.0);
        }
    }
    // Transposes from one array per number to one array per word; at() is the way back.
    explicit columns(std::vector<words<K>> const &xs) : columns(xs.size()) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            for (std::size_t j = 0; j < K; ++j) {
                w[j][i] = xs[i][j];
            }
        }
    }
    words<K> at(std::size_t i) const {
        words<K> x{};
        for (std::size_t j = 0; j < K; ++j) {
            x[j] = w[j][i];
        }
        return x;
    }
};

// f on every element of xs (one call on the whole array: the lanes).
template <std::size_t K>
std::vector<words<K>> apply(unary const &f, std::vector<words<K>> const &xs) {
    // Argument and result have their own storage here, so this is the out-of-place answer that the
    // in-place tests compare with.
    columns<K> const a(xs);
    columns<K> r(xs.size());
    std::int32_t const m = static_cast<std::int32_t>(xs.size());
    std::int32_t const one = 1;
    // The branch not taken is discarded at compile time, so w[2] and w[3] are never formed for a
    // two-word number.
    if constexpr (K == 2) {
        f.dd(r.w[0].data(), r.w[1].data(), a.w[0].data(), a.w[1].data(), &m, &one);
    } else {
        f.qd(r.w[0].data(), r.w[1].data(), r.w[2].data(), r.w[3].data(), a.w[0].data(),
             a.w[1].data(), a.w[2].data(), a.w[3].data(), &m, &one);
    }
    std::vector<words<K>> out(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        out[i] = r.at(i);
    }
    return out;
}

// atan2(y, x) on every pair.
template <std::size_t K>
std::vector<words<K>> apply_atan2(std::vector<words<K>> const &ys,
                                  std::vector<words<K>> const &xs) {
    // The length is taken from xs alone, so ys must hold at least as many numbers. The y words go
    // before the x words, as in atan2(y, x).
    columns<K> const a(ys);
    columns<K> const b(xs);
    columns<K> r(xs.size());
    std::int32_t const m = static_cast<std::int32_t>(xs.size());
    std::int32_t const one = 1;
    if constexpr (K == 2) {
        ddatan2(r.w[0].data(), r.w[1].data(), a.w[0].data(), a.w[1].data(), b.w[0].data(),
                b.w[1].data(), &m, &one);
    } else {
        qdatan2(r.w[0].data(), r.w[1].data(), r.w[2].data(), r.w[3].data(), a.w[0].data(),
                a.w[1].data(), a.w[2].data(), a.w[3].data(), b.w[0].data(), b.w[1].data(),
                b.w[2].data(), b.w[3].data(), &m, &one);
    }
    std::vector<words<K>> out(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        out[i] = r.at(i);
    }
    return out;
}

// The error of r as want, in units of the allowed error (at most 1 passes),
// and whether r is normalised and finite.
template <std::size_t K>
double units(mpfr_srcptr want, words<K> const &r) {
    // A NaN reference has no distance to measure, so the words themselves are compared. The 1e9
    // returned for a mismatch is merely far above the passing limit of 1.
    if (mpfr_nan_p(want)) {  // the NaN words exactly
        for (double w : r) {
            if (bits(w) != 0x7FF8000000000000u) {
                return 1e9;
            }
        }
        return 0.0;
    }
    // Adding the next word must not change the current one, so it is at most half a unit in the
    // last place. Writing the test as a negated equality also rejects NaN words, since a
    // comparison with NaN is false.
    for (std::size_t j = 0; j + 1 < K; ++j) {
        if (!(r[j] + r[j + 1] == r[j])) {
            return 1e9;  // not normalised (or not finite)
        }
    }
    // The result is summed exactly, so the measured error belongs to the export and not to this
    // check.
    mp got(EXACT_BITS), err(REF_BITS), allow(REF_BITS);
    bt_mp::set_sum(got.v, r.data(), static_cast<int>(K));
    mpfr_sub(err.v, got.v, want, MPFR_RNDN);
    mpfr_abs(err.v, err.v, MPFR_RNDN);
    mpfr_abs(allow.v, want, MPFR_RNDN);
    // For K = 2 and want = 1 this allows 2^-100; an error of 2^-101 then comes out as 0.5.
    mpfr_mul_2si(allow.v, allow.v, -format<K>::bound, MPFR_RNDN);
    // 64 bits are ample, as the threshold is a power of two.
    mp least(64);
    mpfr_set_d(least.v, std::ldexp(1.0, format<K>::normal_from), MPFR_RNDN);
    // The absolute part is added to the relative one and also covers want = 0, for example acos 1.
    // Without it the division below would be 0/0 for an exact zero, and the NaN would fail the
    // comparison with 1.
    if (mpfr_cmpabs(want, least.v) < 0) {
        mpfr_add_d(allow.v, allow.v, TINY_UNITS * 0x1p-1074, MPFR_RNDN);
    }
    mpfr_div(err.v, err.v, allow.v, MPFR_RNDN);
    return mpfr_get_d(err.v, MPFR_RNDN);
}

// Prints the words in hexadecimal floating point, which loses no bits, so a failing argument can
// be pasted back as a literal. The longest word with its separator takes 26 characters of the 40.
template <std::size_t K>
std::string show(words<K> const &w) {
    std::string s = "(";
    for (std::size_t j = 0; j < K; ++j) {
        char b[40];
        std::snprintf(b, sizeof b, "%s%a", j ? ", " : "", w[j]);
        s += b;
    }
    return s + ")";
}

// Every result of f on xs within the bound; the worst printed.
template <std::size_t K>
void expect_unary(unary const &f, std::vector<words<K>> const &xs, char const *what) {
    // The export sees the whole list in one call, so neighbouring elements of different kinds are
    // computed together.
    std::vector<words<K>> const rs = apply(f, xs);
    double worst = 0.0;
    mp x(EXACT_BITS), want(REF_BITS);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The reference is taken at the exact sum of the words. That gives a definite answer even
        // where the sum overflows binary64, as for {M, M} further down.
        bt_mp::set_sum(x.v, xs[i].data(), static_cast<int>(K));
        bt_mp::reference(f.f, want.v, x.v);
        double const u = units<K>(want.v, rs[i]);
        worst = std::max(worst, u);
        EXPECT_LE(u, 1.0) << f.name << " K=" << K << " " << what << " x=" << show<K>(xs[i])
                          << " r=" << show<K>(rs[i]);
    }
    // Printed on success too, so that a loss of margin shows before a bound is broken: 0.25 means
    // two bits to spare.
    std::printf("[ worst    ] %s K=%zu %s: %.3g of the bound\n", f.name, K, what, worst);
}

// The two-argument counterpart of expect_unary: ys[i] goes with xs[i], and both are summed exactly
// before the reference is taken.
template <std::size_t K>
void expect_atan2(std::vector<words<K>> const &ys, std::vector<words<K>> const &xs,
                  char const *what) {
    std::vector<words<K>> const rs = apply_atan2<K>(ys, xs);
    double worst = 0.0;
    mp y(EXACT_BITS), x(EXACT_BITS), want(REF_BITS);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        bt_mp::set_sum(y.v, ys[i].data(), static_cast<int>(K));
        bt_mp::set_sum(x.v, xs[i].data(), static_cast<int>(K));
        bt_mp::reference_atan2(want.v, y.v, x.v);
        double const u = units<K>(want.v, rs[i]);
        worst = std::max(worst, u);
        EXPECT_LE(u, 1.0) << "atan2 K=" << K << " " << what << " y=" << show<K>(ys[i])
                          << " x=" << show<K>(xs[i]) << " r=" << show<K>(rs[i]);
    }
    std::printf("[ worst    ] atan2 K=%zu %s: %.3g of the bound\n", K, what, worst);
}

// A random binade in [lo, hi].
int binade(std::mt19937_64 &g, int lo, int hi) {
    // Both ends can be drawn, and lo == hi gives lo. hi must not be below lo: with hi = lo - 1 the
    // modulus would be zero.
    return lo + static_cast<int>(g() % static_cast<std::uint64_t>(hi - lo + 1));
}

// 1 - d, d = 2^-k or a few units of the last place, as words.
template <std::size_t K>
words<K> one_minus(double d) {
    words<K> w{};
    // Numbers just below 1 are 2^-53 apart, so 1 - 2^-53 still fits one word. For d = 2^-54 the
    // difference would be a tie that rounds back to 1, so d has to go into the second word.
    if (d >= 0x1p-53) {
        w[0] = 1.0 - d;  // exact
    } else {
        w[0] = 1.0;
        w[1] = -d;
    }
    return w;
}

// Runs the three unary functions over lists aimed at their hard places. atan leaves the loop
// early, because only asin and acos have the ends of their domain at +-1.
template <std::size_t K>
void accuracy_unary() {
    // 53 bits for each of the K words.
    constexpr int bits_of = K == 2 ? 106 : 212;
    std::mt19937_64 g = seeded(K == 2 ? "atrig dd" : "atrig qd", K == 2 ? 20250104u : 20250105u);
    for (unary const &f : unaries) {
        bool const atan = f.f == bt_mp::fn::atan;
        // Every binade of the domain, random signs.
        std::vector<words<K>> xs;
        for (int i = 0; i < 600; ++i) {
            // asin and acos stop at binade -1, that is below 1 in magnitude; larger arguments
            // would only test the NaN answer.
            xs.push_back(number<K>(g, atan ? binade(g, -1074, 1023) : binade(g, -1074, -1)));
        }
        expect_unary<K>(f, xs, "binades");
        // Next to 0 and, for atan, around 1 and at the table steps j/256 and
        // their midpoints.
        xs.clear();
        // Every seventh exponent, from -1074, -1067 up to -24, so the subnormal range is met as
        // well.
        for (int e = -1074; e <= -20; e += 7) {
            xs.push_back(number<K>(g, e));
        }
        if (atan) {
            // The points are j/512: an even j is a multiple of 1/256 and an odd j a midpoint. The
            // stride of 3 alternates between them: 3/512 is a midpoint, 6/512 = 3/256 a step.
            for (int j = 0; j <= 512; j += 3) {
                words<K> w = number<K>(g, -70);
                // The random part is about 2^-130. For j > 0 it is lost in rounding and the word
                // is exactly j/512; for j = 0 it is all that remains and gives a tiny argument.
                w[0] = std::ldexp(static_cast<double>(j), -9) + w[0] * 0x1p-60;
                // For K = 4 the random third and fourth words stay, so the argument is slightly
                // off the step behind a zero word.
                w[1] = 0.0;
                xs.push_back(w);
                words<K> inv = w;
                // The reciprocals reach the arguments above 1. For j = 0 a fixed 1e300 takes the
                // place of the quotient.
                inv[0] = j == 0 ? 1e300 : 1.0 / w[0];
                xs.push_back(inv);
            }
            for (double big : {0x1p299, 0x1p300, 0x1p301, 1e308, 0x1p53, 0x1p106, 0x1p212}) {
                xs.push_back(words<K>{big});
                // The factor keeps the largest entry finite: 1.5e308 is still below the binary64
                // maximum of about 1.797e308.
                xs.push_back(words<K>{-big * 1.5});
            }
        }
        expect_unary<K>(f, xs, "next to 0 and the steps");
        if (atan) {
            continue;
        }
        // Next to +-1: 1 - 2^-k and 1 - j ulp, both signs.
        xs.clear();
        // k runs past the width of the format and crosses the change in one_minus: k = 53 gives
        // one word, k = 54 gives the pair 1 and -2^-54.
        for (int k = 1; k <= bits_of + 2; ++k) {
            words<K> const w = one_minus<K>(std::ldexp(1.0, -k));
            xs.push_back(w);
            words<K> n = w;
            // Negating every word negates the sum exactly. Zero lower words become -0, so those
            // are met as arguments too.
            for (double &v : n) {
                v = -v;
            }
            xs.push_back(n);
        }
        for (int j = 1; j <= 12; ++j) {
            // Here d is at most 12 * 2^-106, well under 2^-53, so the leading word stays 1 and the
            // whole distance from 1 sits in the second word.
            words<K> const w = one_minus<K>(std::ldexp(static_cast<double>(j), -bits_of));
            xs.push_back(w);
            words<K> n = w;
            for (double &v : n) {
                v = -v;
            }
            xs.push_back(n);
            words<K> r = number<K>(g, -bits_of - 2, true);  // random lower words
            // Only the leading word is replaced. The lower words are far smaller than 2^-53, so
            // the argument stays below 1 whatever their signs.
            r[0] = 1.0 - std::ldexp(static_cast<double>(j), -53);
            xs.push_back(r);
        }
        // The ends themselves, where asin gives +-pi/2 and acos gives 0 and pi.
        xs.push_back(words<K>{1.0});
        xs.push_back(words<K>{-1.0});
        expect_unary<K>(f, xs, "next to +-1");
    }
}

TEST(Atrig, DoubleDoubleAgainstMpfr) {
    accuracy_unary<2>();
}
TEST(Atrig, QuadDoubleAgainstMpfr) {
    accuracy_unary<4>();
}

// Compares atan2 with MPFR for independent random pairs, for chosen ratios and for words that
// overlap or overflow when added.
template <std::size_t K>
void accuracy_atan2() {
    std::mt19937_64 g = seeded(K == 2 ? "atan2 dd" : "atan2 qd", K == 2 ? 20250106u : 20250107u);
    std::vector<words<K>> ys, xs;
    for (int i = 0; i < 600; ++i) {
        // The two exponents are drawn independently, so many quotients y/x lie outside the
        // binary64 range although both arguments are finite.
        ys.push_back(number<K>(g, binade(g, -1074, 1023)));
        xs.push_back(number<K>(g, binade(g, -1074, 1023)));
    }
    expect_atan2<K>(ys, xs, "binades");
    // |y/x| = 2^k about, k from -1100 to 1100, both signs of x and y.
    ys.clear();
    xs.clear();
    for (int k = -1100; k <= 1100; k += 11) {
        // Limits the exponent of x so that the exponent of y, ex + k, also stays in -1074 .. 1023.
        // For k = 1100, ex is drawn from -1074 .. -77 and y lands in 26 .. 1023.
        int const lo = std::max(-1074, -1074 - k);
        int const hi = std::min(1023, 1023 - k);
        int const ex = binade(g, lo, hi);
        xs.push_back(number<K>(g, ex));
        ys.push_back(number<K>(g, ex + k));
    }
    // Next to the axes and the diagonals: y/x next to 0, +-1 and +-inf.
    for (int e : {-1074, -1000, -600, -1, 0, 1, 600, 1000, 1023}) {
        words<K> const x = number<K>(g, e);
        words<K> y = x;
        // y is x with its last word halved, so y/x differs from 1 by no more than the size of that
        // word. The pair is used both ways round, which puts the quotient on either side of 1.
        y[K - 1] = y[K - 1] * 0.5;
        xs.push_back(x);
        ys.push_back(y);
        xs.push_back(y);
        ys.push_back(x);
    }
    expect_atan2<K>(ys, xs, "ratios 2^-1100 .. 2^1100");
    // Words that are not normalised, also at the top of the range.
    double const M = H(0x7FEFFFFFFFFFFFFF);
    // Pairs of y and x. {M, M} overflows if added in binary64, yet its angle with M is simply atan
    // 2. {-M, M} is an x of exactly zero behind a huge leading word. With y near 1e-300 and x = M
    // the angle is about 1e-608, below the smallest subnormal, so only the absolute allowance
    // applies.
    std::vector<std::pair<words<K>, words<K>>> rows = {
        {{1.0, 1.0}, {3.0, 0.0}},     {{M, M}, {M, 0.0}},       {{0.0, 0.5}, {0.0, -2.0}},
        {{M, -M * 0x1p-60}, {-M, M}}, {{-1e-310, 1e-300}, {M}}, {{0x1p-1074, 0x1p-1074}, {1.0}},
    };
    ys.clear();
    xs.clear();
    for (auto const &r : rows) {
        ys.push_back(r.first);
        xs.push_back(r.second);
    }
    expect_atan2<K>(ys, xs, "words not normalised");
}

TEST(Atrig, Atan2DoubleDoubleAgainstMpfr) {
    accuracy_atan2<2>();
}
TEST(Atrig, Atan2QuadDoubleAgainstMpfr) {
    accuracy_atan2<4>();
}

// Unnormalised arguments of the unary functions: the value is the exact sum.
TEST(Atrig, UnaryWordsNotNormalised) {
    double const M = H(0x7FEFFFFFFFFFFFFF);
    // The leading word alone would mislead: {0.0, 0.25} starts with zero, {0.75, -0.5} is 0.25,
    // and {0.5, 0.5} is exactly 1, the end of the domain of asin and acos.
    std::vector<words<2>> const dd = {{0.0, 0.25}, {0.75, -0.5}, {-1.0, 0x1p-80}, {0.5, 0.5}};
    std::vector<words<4>> const qd = {{0.0, 0.0, 0.25, 0.0},
                                      {0.75, -0.5, 0x1p-60, 0.0},
                                      {-1.0, 0x1p-80, 0.0, 0x1p-300},
                                      {0.5, 0.25, 0.25, -0x1p-200}};
    // {M, M} overflows when added, though atan of it is an ordinary value near pi/2. In {-M,
    // 0x1p970} the second word is half a unit of the first; the last bit of M is odd, so the tie
    // rounds away from -M and the pair is not normalised.
    std::vector<words<2>> const dd_big = {{1.0, 1.0}, {M, M}, {-M, 0x1p970}};
    // In the last entry the first two words cancel completely, which leaves -M + 2^970.
    std::vector<words<4>> const qd_big = {{1.0, 1.0, 0.0, 0.0}, {M, M, M, M}, {-M, M, -M, 0x1p970}};
    for (unary const &f : unaries) {
        expect_unary<2>(f, dd, "not normalised");
        expect_unary<4>(f, qd, "not normalised");
        expect_unary<2>(f, dd_big, "not normalised, large");  // NaN for asin, acos
        expect_unary<4>(f, qd_big, "not normalised, large");
    }
}

// The constants pi, pi/2, pi/4, 3 pi/4 as the exports give them, each the
// nearest double-double / quad-double (every word the nearest binary64 to
// what the words before it leave), checked against MPFR.
double const INF = bt_test::Inf;
// The one NaN pattern accepted as a result, with the sign bit clear. Arguments may carry other
// NaNs, as the -NaN row of atan2_rows does.
double const QNAN = H(0x7FF8000000000000);
words<2> const PI_DD = {H(0x400921FB54442D18), H(0x3CA1A62633145C07)};
// Halving is exact, so pi/2 and pi/4 have the digits of pi with the exponent of each word lowered
// by one and by two.
words<2> const PI2_DD = {H(0x3FF921FB54442D18), H(0x3C91A62633145C07)};
words<2> const PI4_DD = {H(0x3FE921FB54442D18), H(0x3C81A62633145C07)};
// Three quarters of pi needs a rounding of its own, so its words share no digits with the others.
words<2> const PI34_DD = {H(0x4002D97C7F3321D2), H(0x3C9A79394C9E8A0A)};
words<4> const PI_QD = {H(0x400921FB54442D18), H(0x3CA1A62633145C07), H(0xB92F1976B7ED8FBC),
                        H(0x35C4CF98E804177D)};
words<4> const PI2_QD = {H(0x3FF921FB54442D18), H(0x3C91A62633145C07), H(0xB91F1976B7ED8FBC),
                         H(0x35B4CF98E804177D)};
words<4> const PI4_QD = {H(0x3FE921FB54442D18), H(0x3C81A62633145C07), H(0xB90F1976B7ED8FBC),
                         H(0x35A4CF98E804177D)};
words<4> const PI34_QD = {H(0x4002D97C7F3321D2), H(0x3C9A79394C9E8A0A), H(0x393456737B06EA1A),
                          H(0xB5D83226A8FE7731)};

// Peels the words off one by one: the nearest binary64 to the remainder must be word j, which is
// then subtracted. At 1000 bits the cancellation still leaves far more digits than the last word
// needs.
template <std::size_t K>
void expect_nearest(words<K> const &w, unsigned long num, unsigned long den) {
    mp rem(1000);
    mpfr_const_pi(rem.v, MPFR_RNDN);
    mpfr_mul_ui(rem.v, rem.v, num, MPFR_RNDN);
    mpfr_div_ui(rem.v, rem.v, den, MPFR_RNDN);
    for (std::size_t j = 0; j < K; ++j) {
        EXPECT_EQ(bits(mpfr_get_d(rem.v, MPFR_RNDN)), bits(w[j])) << num << " pi/" << den;
        mpfr_sub_d(rem.v, rem.v, w[j], MPFR_RNDN);
    }
}

// value_of() hands these constants out as expected bits, so a wrong digit shows here and is not
// mistaken for an error of an export.
TEST(Atrig, ConstantsAreTheNearest) {
    expect_nearest<2>(PI_DD, 1, 1);
    expect_nearest<2>(PI2_DD, 1, 2);
    expect_nearest<2>(PI4_DD, 1, 4);
    expect_nearest<2>(PI34_DD, 3, 4);
    expect_nearest<4>(PI_QD, 1, 1);
    expect_nearest<4>(PI2_QD, 1, 2);
    expect_nearest<4>(PI4_QD, 1, 4);
    expect_nearest<4>(PI34_QD, 3, 4);
}

// A special value: a sign and a constant (zero, pi, pi/2, pi/4, 3 pi/4,
// NaN), compared in hex, lower words +0.
enum class c { zero, pi, pi2, pi4, pi34, nan };

// Builds the expected words for the table rows. The NaN case returns before the sign is applied,
// so `negative` has no effect on it.
template <std::size_t K>
words<K> value_of(c v, bool negative) {
    words<K> w{};
    if (v == c::nan) {
        w.fill(QNAN);
        return w;
    }
    if constexpr (K == 2) {
        w = v == c::pi     ? PI_DD
            : v == c::pi2  ? PI2_DD
            : v == c::pi4  ? PI4_DD
            : v == c::pi34 ? PI34_DD
                           : w;
    } else {
        w = v == c::pi     ? PI_QD
            : v == c::pi2  ? PI2_QD
            : v == c::pi4  ? PI4_QD
            : v == c::pi34 ? PI34_QD
                           : w;
    }
    if (negative) {
        // The leading word changes sign even when it is zero, which is how the expected -0 arises.
        w[0] = -w[0];
        for (std::size_t j = 1; j < K; ++j) {
            // Zero lower words stay +0: a negative zero is expected as (-0, +0), not (-0, -0).
            w[j] = w[j] == 0.0 ? 0.0 : -w[j];
        }
    }
    return w;
}

// Compares bit patterns because == cannot: it takes -0 and +0 as equal, and a NaN as different
// from itself.
template <std::size_t K>
void expect_words(words<K> const &want, words<K> const &got, std::string const &what) {
    for (std::size_t j = 0; j < K; ++j) {
        EXPECT_EQ(bits(want[j]), bits(got[j])) << what << " word " << j << ": " << std::hex
                                               << bits(got[j]) << " expected " << bits(want[j]);
    }
}

// One leading word for each argument, the expected constant and its sign. Ordinary rows such as
// 1.5 over 1.5 also demand the exact words of the constant, not just a small error.
struct atan2_row {
    double y;
    double x;
    c want;
    bool negative;
};
// C99 Annex F (y finite > 0 written 1.5, x finite > 0 written 2.5).
atan2_row const atan2_rows[] = {
    {0.0, 0.0, c::zero, false},  {-0.0, 0.0, c::zero, true},  {0.0, -0.0, c::pi, false},
    {-0.0, -0.0, c::pi, true},   {0.0, 2.5, c::zero, false},  {-0.0, 2.5, c::zero, true},
    {0.0, -2.5, c::pi, false},   {-0.0, -2.5, c::pi, true},   {1.5, 0.0, c::pi2, false},
    {1.5, -0.0, c::pi2, false},  {-1.5, 0.0, c::pi2, true},   {-1.5, -0.0, c::pi2, true},
    {1.5, INF, c::zero, false},  {-1.5, INF, c::zero, true},  {1.5, -INF, c::pi, false},
    {-1.5, -INF, c::pi, true},   {INF, 2.5, c::pi2, false},   {-INF, 2.5, c::pi2, true},
    {INF, -2.5, c::pi2, false},  {-INF, -2.5, c::pi2, true},  {INF, 0.0, c::pi2, false},
    {-INF, -0.0, c::pi2, true},  {INF, INF, c::pi4, false},   {-INF, INF, c::pi4, true},
    {INF, -INF, c::pi34, false}, {-INF, -INF, c::pi34, true}, {0.0, INF, c::zero, false},
    {-0.0, -INF, c::pi, true},   {1.5, 1.5, c::pi4, false},   {-2.5, -2.5, c::pi34, true},
    {QNAN, 2.5, c::nan, false},  {1.5, QNAN, c::nan, false},  {QNAN, QNAN, c::nan, false},
    {INF, QNAN, c::nan, false},  {QNAN, -0.0, c::nan, false}, {-bt_test::NaN, INF, c::nan, false},
};

template <std::size_t K>
void special_atan2() {
    std::vector<words<K>> ys, xs;
    for (atan2_row const &r : atan2_rows) {
        // The lower words are +0 even when the leading word is -0, and the table still expects
        // such a y to count as -0. This differs from atan in unary_rows, where -0 followed by +0
        // gives +0.
        ys.push_back(words<K>{r.y});
        xs.push_back(words<K>{r.x});
    }
    // A number with infinities of both signs is NaN.
    ys.push_back(words<K>{INF, -INF});
    xs.push_back(words<K>{1.0});
    std::vector<words<K>> const rs = apply_atan2<K>(ys, xs);
    // Runs over the table and not over rs, which has one more element for the pair of infinities
    // appended above.
    for (std::size_t i = 0; i < std::size(atan2_rows); ++i) {
        atan2_row const &r = atan2_rows[i];
        char what[80];
        std::snprintf(what, sizeof what, "atan2(%a, %a) K=%zu", r.y, r.x, K);
        expect_words<K>(value_of<K>(r.want, r.negative), rs[i], what);
    }
    expect_words<K>(value_of<K>(c::nan, false), rs.back(), "atan2(inf - inf, 1)");
}

TEST(Atrig, Atan2SpecialValues) {
    special_atan2<2>();
    special_atan2<4>();
}

// The zero of a zero argument is the binary64 sum of its words (-0 only
// when every word is -0), as for sin and tan.
struct unary_row {
    int f;  // 0 atan, 1 asin, 2 acos
    double x0;
    double x1;
    c want;
    bool negative;
};
// Several rows are decided by the second word alone: 1 + 2^-100 is already outside the domain of
// asin, -0.5 + 0.5 is a zero argument, and -0 + -1 gives acos the value pi.
unary_row const unary_rows[] = {
    {0, 0.0, 0.0, c::zero, false},      {0, -0.0, -0.0, c::zero, true},
    {0, -0.0, 0.0, c::zero, false},     {0, 1.0, -1.0, c::zero, false},
    {0, INF, 0.0, c::pi2, false},       {0, -INF, 0.0, c::pi2, true},
    {0, 1.0, 0.0, c::pi4, false},       {0, -1.0, 0.0, c::pi4, true},
    {0, QNAN, 0.0, c::nan, false},      {0, 1.0, QNAN, c::nan, false},
    {0, INF, -INF, c::nan, false},      {0, 1e308, 0.0, c::pi2, false},
    {1, 0.0, 0.0, c::zero, false},      {1, -0.0, -0.0, c::zero, true},
    {1, -0.0, 0.0, c::zero, false},     {1, -0.5, 0.5, c::zero, false},
    {1, 1.0, 0.0, c::pi2, false},       {1, -1.0, 0.0, c::pi2, true},
    {1, 1.0, 0x1p-100, c::nan, false},  {1, -1.0, -0x1p-1074, c::nan, false},
    {1, 2.0, 0.0, c::nan, false},       {1, INF, 0.0, c::nan, false},
    {1, -INF, 0.0, c::nan, false},      {1, QNAN, 0.0, c::nan, false},
    {2, 1.0, 0.0, c::zero, false},      {2, -1.0, 0.0, c::pi, false},
    {2, 0.0, 0.0, c::pi2, false},       {2, -0.0, 0.0, c::pi2, false},
    {2, 1.0, 0x1p-1074, c::nan, false}, {2, -1.5, 0.0, c::nan, false},
    {2, INF, 0.0, c::nan, false},       {2, -INF, 0.0, c::nan, false},
    {2, 0.5, QNAN, c::nan, false},      {2, -0.0, -1.0, c::pi, false},
};

template <std::size_t K>
void special_unary() {
    for (unary_row const &r : unary_rows) {
        // The words below the second: zeros of its sign when it is a zero.
        words<K> x{};
        x[0] = r.x0;
        for (std::size_t j = 1; j < K; ++j) {
            // With K = 4 the row -0, -0 must become four words of -0. A single +0 among them would
            // make the binary64 sum +0, and the expected -0 would be wrong.
            x[j] = j == 1 || r.x1 == 0.0 ? r.x1 : 0.0;
        }
        // Calls with a single number, in contrast to special_atan2, which passes its table as one
        // array.
        std::vector<words<K>> const rs = apply<K>(unaries[r.f], {x});
        char what[80];
        std::snprintf(what, sizeof what, "%s(%a + %a) K=%zu", unaries[r.f].name, r.x0, r.x1, K);
        expect_words<K>(value_of<K>(r.want, r.negative), rs[0], what);
    }
    // Tiny arguments: atan x = asin x = x, bit for bit, subnormals included.
    for (double t : {0x1p-1074, -0x1p-1074, 0x1.8p-1060, -1e-310, 0x1p-1022, 0x1p-600}) {
        // acos is left out, as it tends to pi/2 here. The next term of atan and asin is of order
        // x^3: for 2^-600 that is about 2^-1800, far below 2^-1074, so the lower words must be +0.
        for (int f = 0; f < 2; ++f) {
            words<K> x{};
            x[0] = t;
            std::vector<words<K>> const rs = apply<K>(unaries[f], {x});
            expect_words<K>(x, rs[0], std::string(unaries[f].name) + " of a tiny x");
        }
    }
}

TEST(Atrig, UnarySpecialValues) {
    special_unary<2>();
    special_unary<4>();
}

// Arguments for sincos: every binade, the identity domain and its edges,
// next to multiples of pi/2, words not normalised, special words, mixed so
// that blocks of lanes hold every kind.
template <std::size_t K>
std::vector<words<K>> trig_arguments(std::mt19937_64 &g) {
    std::vector<words<K>> xs;
    for (int i = 0; i < 300; ++i) {
        // The kinds alternate from element to element, so arguments needing different treatment
        // lie next to each other in the arrays.
        switch (i % 5) {
            case 0:
                xs.push_back(number<K>(g, binade(g, -1074, 1023)));
                break;
            case 1:
            case 2:
                // Two fifths of the arguments are of moderate size. Binade 1 covers 2 to 4, so
                // they fall on both sides of |x| = 3.
                xs.push_back(number<K>(g, binade(g, -8, 1)));
                break;
            case 3: {
                words<K> w = number<K>(g, -60);
                // binade() serves here as a plain random integer from -6 to 6, multiplied by the
                // binary64 value of pi/2. The added 2^-60 survives only when the multiple is 0;
                // otherwise the argument is a rounded multiple, where sin or cos comes out tiny.
                w[0] = static_cast<double>(binade(g, -6, 6)) * 0x1.921fb54442d18p+0 + w[0];
                xs.push_back(w);
                break;
            }
            default: {
                // Relies on special_words() having at least 16 entries.
                double const s = bt_bitetra::special_words()[g() % 16];
                words<K> w = number<K>(g, binade(g, -30, 40));
                // The special word may land in any position, so it can also follow an ordinary
                // leading word and leave the number not normalised.
                w[g() % K] = s;
                xs.push_back(w);
                break;
            }
        }
    }
    return xs;
}

template <std::size_t K>
void sincos_bits() {
    std::mt19937_64 g = seeded(K == 2 ? "sincos dd" : "sincos qd", K == 2 ? 20250108u : 20250109u);
    std::vector<words<K>> const xs = trig_arguments<K>(g);
    // Wrapping the sin and cos exports in `unary` lets apply() run them. The expected bits come
    // from these exports, and the MPFR function in the entry is not used by apply().
    unary const sin_f = {"sin", bt_mp::fn::sin, ddsinv, qdsinv};
    unary const cos_f = {"cos", bt_mp::fn::cos, ddcosv, qdcosv};
    std::vector<words<K>> const s = apply<K>(sin_f, xs);
    std::vector<words<K>> const co = apply<K>(cos_f, xs);
    columns<K> a(xs);
    columns<K> rs(xs.size()), rc(xs.size());
    std::int32_t const m = static_cast<std::int32_t>(xs.size());
    std::int32_t const one = 1;
    // Takes its columns by reference, so the same object can be passed as an output and as the
    // argument for the in-place calls.
    auto call = [&](columns<K> &out_s, columns<K> &out_c, columns<K> const &in) {
        if constexpr (K == 2) {
            ddsincos(out_s.w[0].data(), out_s.w[1].data(), out_c.w[0].data(), out_c.w[1].data(),
                     in.w[0].data(), in.w[1].data(), &m, &one);
        } else {
            qdsincos(out_s.w[0].data(), out_s.w[1].data(), out_s.w[2].data(), out_s.w[3].data(),
                     out_c.w[0].data(), out_c.w[1].data(), out_c.w[2].data(), out_c.w[3].data(),
                     in.w[0].data(), in.w[1].data(), in.w[2].data(), in.w[3].data(), &m, &one);
        }
    };
    call(rs, rc, a);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        expect_words<K>(s[i], rs.at(i), "sincos: sin of " + show<K>(xs[i]));
        expect_words<K>(co[i], rc.at(i), "sincos: cos of " + show<K>(xs[i]));
    }
    // In place: sin over the argument, then cos over the argument.
    columns<K> b = a;
    // rc is written again, but its first contents have already been checked above. The argument is
    // a copy, as this call destroys it and the next one needs it whole.
    call(b, rc, b);
    columns<K> d = a;
    // Now the cosine replaces the argument while the sine goes elsewhere, so both outputs are
    // tried as the overlapping one.
    call(rs, d, d);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        expect_words<K>(s[i], b.at(i), "sincos in place: sin of " + show<K>(xs[i]));
        expect_words<K>(co[i], d.at(i), "sincos in place: cos of " + show<K>(xs[i]));
    }
}

TEST(Atrig, SincosGivesTheBitsOfSinAndCos) {
    sincos_bits<2>();
    sincos_bits<4>();
}

// The unary exports and atan2 in place (r over a, and over b), the same
// bits as out of place.
template <std::size_t K>
void in_place() {
    std::mt19937_64 g = seeded(K == 2 ? "atrig in place dd" : "atrig in place qd", 20250110u);
    std::vector<words<K>> xs, ys;
    for (int i = 0; i < 40; ++i) {
        // Below 1 in magnitude, so asin and acos give numbers and not just NaN. The same list
        // serves as x for atan2.
        xs.push_back(number<K>(g, binade(g, -10, -1)));
        ys.push_back(number<K>(g, binade(g, -10, 10)));
    }
    std::int32_t const m = static_cast<std::int32_t>(xs.size());
    std::int32_t const one = 1;
    for (unary const &f : unaries) {
        std::vector<words<K>> const want = apply<K>(f, xs);
        // A fresh copy for each function, since the call overwrites its argument.
        columns<K> a(xs);
        if constexpr (K == 2) {
            f.dd(a.w[0].data(), a.w[1].data(), a.w[0].data(), a.w[1].data(), &m, &one);
        } else {
            f.qd(a.w[0].data(), a.w[1].data(), a.w[2].data(), a.w[3].data(), a.w[0].data(),
                 a.w[1].data(), a.w[2].data(), a.w[3].data(), &m, &one);
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            expect_words<K>(want[i], a.at(i), std::string(f.name) + " in place");
        }
    }
    std::vector<words<K>> const want = apply_atan2<K>(ys, xs);
    for (int over = 0; over < 2; ++over) {
        // Both arguments are rebuilt on each pass, because the previous one left results in one of
        // them.
        columns<K> a(ys), b(xs);
        // r is a reference, not a copy: the output pointers are those of y in the first pass and
        // of x in the second.
        columns<K> &r = over == 0 ? a : b;
        if constexpr (K == 2) {
            ddatan2(r.w[0].data(), r.w[1].data(), a.w[0].data(), a.w[1].data(), b.w[0].data(),
                    b.w[1].data(), &m, &one);
        } else {
            qdatan2(r.w[0].data(), r.w[1].data(), r.w[2].data(), r.w[3].data(), a.w[0].data(),
                    a.w[1].data(), a.w[2].data(), a.w[3].data(), b.w[0].data(), b.w[1].data(),
                    b.w[2].data(), b.w[3].data(), &m, &one);
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            expect_words<K>(want[i], r.at(i), over == 0 ? "atan2 over y" : "atan2 over x");
        }
    }
}

TEST(Atrig, InPlace) {
    in_place<2>();
    in_place<4>();
}

// Properties: atan is odd (bit for bit) and does not decrease over
// consecutive numbers.
template <std::size_t K>
void properties() {
    std::mt19937_64 g = seeded(K == 2 ? "atrig properties dd" : "atrig properties qd", 20250111u);
    std::vector<words<K>> xs, nx;
    for (int i = 0; i < 200; ++i) {
        xs.push_back(number<K>(g, binade(g, -30, 30), true));
        words<K> n = xs.back();
        for (double &v : n) {
            v = -v;
        }
        nx.push_back(n);
    }
    std::vector<words<K>> const p = apply<K>(unaries[0], xs);
    std::vector<words<K>> const n = apply<K>(unaries[0], nx);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        for (std::size_t j = 0; j < K; ++j) {
            // Adding +0 turns -0 into +0 and changes no other value. A zero lower word becomes -0
            // when negated, while the export may give +0 for the negated argument; that difference
            // is not counted.
            EXPECT_EQ(bits(-p[i][j] + 0.0), bits(n[i][j] + 0.0)) << "atan odd: " << show<K>(xs[i]);
        }
    }
    // Monotone on consecutive numbers of one binade.
    std::vector<words<K>> steps;
    words<K> w = number<K>(g, 0, true);
    for (int i = 0; i < 64; ++i) {
        steps.push_back(w);
        // Raises the number by one step of its last word. A negative last word moves towards zero,
        // which is also an increase, so the list ascends whatever its sign.
        w[K - 1] = std::nextafter(w[K - 1], INF);
    }
    std::vector<words<K>> const r = apply<K>(unaries[0], steps);
    // The sums are compared exactly because neighbouring results usually share their leading word
    // and differ only further down.
    mp a(EXACT_BITS), b(EXACT_BITS);
    for (std::size_t i = 1; i < r.size(); ++i) {
        bt_mp::set_sum(a.v, r[i - 1].data(), static_cast<int>(K));
        bt_mp::set_sum(b.v, r[i].data(), static_cast<int>(K));
        // Equal results are allowed: for 1 <= |x| < 2 the slope of atan is at most 1/2, so
        // neighbouring arguments can round to the same value.
        EXPECT_LE(mpfr_cmp(a.v, b.v), 0) << "atan increasing at " << show<K>(steps[i]);
    }
}

TEST(Atrig, Properties) {
    properties<2>();
    properties<4>();
}

}  // namespace
