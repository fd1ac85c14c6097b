// qdtodd, ddtoqd, ddcmp and qdcmp through the public header, against the
// exact sums of the words in MPFR (2200 bits hold any sum of binary64
// words exactly): qdtodd must give r_hi = the binary64 nearest the value
// and r_lo = the binary64 nearest what r_hi leaves (ties to even, rounded
// into the subnormal range and to infinity as binary64 is), ddtoqd the
// value exactly as a normalised quad-double, the comparisons the sign of
// the exact difference.  On normalised and unnormalised words (overlapping,
// cancelling, mixed signs, words from 2^1023 down to 2^-1074), ties at
// either word, the ends of the range, and a table of special values in hex;
// arrays of every tail length, m x n counts, and in place.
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
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using bt_test::H;
using mp_number = bt_mp::number;

namespace {

constexpr mpfr_prec_t EXACT_BITS = 2200;
double const MAX = H(0x7FEFFFFFFFFFFFFF);
double const INF = bt_test::Inf;
double const NaN = bt_test::NaN;
std::uint64_t const NAN_BITS = 0x7FF8000000000000;

using dd_words = std::array<double, 2>;
using qd_words = std::array<double, 4>;

// x rounded to the nearest binary64, ties to even, subnormals and overflow
// as IEEE 754 has them.
double nearest_double(mpfr_srcptr x) {
    mpfr_exp_t const emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mp_number t(53);
    int inex = mpfr_set(t.v, x, MPFR_RNDN);
    inex = mpfr_check_range(t.v, inex, MPFR_RNDN);
    mpfr_subnormalize(t.v, inex, MPFR_RNDN);
    double const d = mpfr_get_d(t.v, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

// The nearest double-double of the exact sum of the words w (finite).
template <std::size_t K>
dd_words nearest_dd(std::array<double, K> const &w) {
    mp_number x(EXACT_BITS);
    EXPECT_EQ(0, bt_mp::set_sum(x.v, w.data(), K));
    double const hi = nearest_double(x.v);
    if (std::isinf(hi)) {
        return {hi, 0.0};
    }
    mpfr_sub_d(x.v, x.v, hi, MPFR_RNDN);  // exact at EXACT_BITS
    return {hi, nearest_double(x.v) + 0.0};
}

// The sign of the exact sum of a's words less b's.
template <std::size_t K>
int exact_order(std::array<double, K> const &a, std::array<double, K> const &b) {
    mp_number x(EXACT_BITS), y(EXACT_BITS);
    EXPECT_EQ(0, bt_mp::set_sum(x.v, a.data(), K));
    EXPECT_EQ(0, bt_mp::set_sum(y.v, b.data(), K));
    int const c = mpfr_cmp(x.v, y.v);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string hex_words(double const *w, std::size_t k) {
    std::string s;
    for (std::size_t j = 0; j < k; ++j) {
        s += (j ? ", " : "") + bt_test::show(w[j]);
    }
    return s;
}

// Words equal bit for bit, NaN words exactly 0x7FF8000000000000.
template <std::size_t K>
::testing::AssertionResult same_bits(std::array<double, K> const &want,
                                     std::array<double, K> const &got) {
    for (std::size_t j = 0; j < K; ++j) {
        if (bt_test::bits(want[j]) != bt_test::bits(got[j])) {
            return ::testing::AssertionFailure()
                   << "word " << j << ": got " << hex_words(got.data(), K) << ", expected "
                   << hex_words(want.data(), K);
        }
    }
    return ::testing::AssertionSuccess();
}

// One element through each export.
dd_words to_dd(qd_words const &a) {
    dd_words r{-1.0, -1.0};
    std::int32_t const one = 1;
    EXPECT_EQ(0, qdtodd(&r[0], &r[1], &a[0], &a[1], &a[2], &a[3], &one, &one));
    return r;
}
qd_words to_qd(dd_words const &a) {
    qd_words r{-1.0, -1.0, -1.0, -1.0};
    std::int32_t const one = 1;
    EXPECT_EQ(0, ddtoqd(&r[0], &r[1], &r[2], &r[3], &a[0], &a[1], &one, &one));
    return r;
}
std::int32_t order(dd_words const &a, dd_words const &b) {
    std::int32_t r = -7;
    std::int32_t const one = 1;
    EXPECT_EQ(0, ddcmp(&r, &a[0], &a[1], &b[0], &b[1], &one, &one));
    return r;
}
std::int32_t order(qd_words const &a, qd_words const &b) {
    std::int32_t r = -7;
    std::int32_t const one = 1;
    EXPECT_EQ(0, qdcmp(&r, &a[0], &a[1], &a[2], &a[3], &b[0], &b[1], &b[2], &b[3], &one, &one));
    return r;
}

// A random word: random sign, significand of a random length (1, 2 .. 53
// bits: short ones make exact ties and cancellations likely), exponent in
// [lo, hi] (clamped to the binary64 range, subnormals included).
double word_in(std::mt19937_64 &g, int lo, int hi) {
    int const e = lo + static_cast<int>(g() % static_cast<std::uint64_t>(hi - lo + 1));
    int const bits = 1 + static_cast<int>(g() % 53);
    std::uint64_t m = (g() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1));
    double v = std::ldexp(static_cast<double>(m), e - bits + 1);
    if (!std::isfinite(v)) {
        v = MAX;
    }
    return (g() & 1) ? -v : v;
}

// Words of many kinds: normalised numbers, unnormalised words near each
// other (overlapping, cancelling), at the top of the range, near and in the
// subnormal range, with ties, and with zero words.
template <std::size_t K>
std::array<double, K> any_words(std::mt19937_64 &g) {
    std::array<double, K> w{};
    switch (g() % 8) {
        case 0:
            return number<K>(g, static_cast<int>(g() % 2000) - 1000);
        case 1: {  // ties: a word exactly half an ulp of the one before, maybe a tail
            w = number<K>(g, static_cast<int>(g() % 400) - 200);
            int e = std::ilogb(w[0]);
            for (std::size_t j = 1; j < K; ++j) {
                double const t = std::ldexp(1.0, e - 53);
                w[j] = (g() & 1) ? t : -t;
                if (g() % 3 == 0) {
                    w[j] = std::ldexp(w[j], -static_cast<int>(g() % 60));
                }
                e = std::ilogb(w[j]);
            }
            return w;
        }
        case 2: {  // overlapping words around one exponent
            int const e = static_cast<int>(g() % 2000) - 1000;
            for (double &v : w) v = word_in(g, e - 60, e + 3);
            return w;
        }
        case 3: {  // cancelling: the second word undoes most of the first
            int const e = static_cast<int>(g() % 2090) - 1070;
            for (double &v : w) v = word_in(g, e - 110, e);
            w[1] = -w[0] + word_in(g, e - 120, e - 52);
            return w;
        }
        case 4:  // the top of the range
            for (double &v : w) v = word_in(g, 960, 1023);
            if (g() % 2) w[0] = (g() & 1) ? MAX : -MAX;
            return w;
        case 5:  // near and in the subnormal range
            for (double &v : w) v = word_in(g, -1074, -960);
            return w;
        case 6:  // anywhere, with zeros
            for (double &v : w) v = (g() % 3 == 0) ? 0.0 : word_in(g, -1074, 1023);
            return w;
        default: {  // words spread over the whole range: top and bottom
            for (double &v : w) v = word_in(g, -1074, 1023);
            w[0] = word_in(g, 1000, 1023);
            w[K - 1] = word_in(g, -1074, -1050);
            return w;
        }
    }
}

TEST(Convert, QdToDdIsTheNearestDoubleDouble) {
    std::mt19937_64 g = seeded("QdToDdIsTheNearestDoubleDouble", 20240601);
    for (int i = 0; i < 40000; ++i) {
        qd_words const a = any_words<4>(g);
        ASSERT_TRUE(same_bits(nearest_dd(a), to_dd(a))) << "qdtodd of " << hex_words(a.data(), 4);
    }
}

// Cases whose answers are known by hand: ties at the leading and the low
// word, resolved by the words below them or to even; the ends of the
// range; a value that only unnormalised words reach.
TEST(Convert, QdToDdTiesAndRangeEnds) {
    double const t53 = 0x1p-53, t106 = 0x1p-106;
    struct case_t {
        qd_words a;
        dd_words want;
    };
    case_t const cases[] = {
        // 1 + 2^-53 is a tie: to even (1); the low word keeps it.
        {{1.0, t53, 0.0, 0.0}, {1.0, t53}},
        // ... broken upward by a word below: 1 + 2^-52, low word -2^-53 + 2^-200.
        {{1.0, t53, 0x1p-200, 0.0}, {1.0 + 0x1p-52, -t53 + 0x1p-200}},
        {{1.0, t53, -0x1p-200, 0.0}, {1.0, t53 - 0x1p-200}},
        // (1 + 2^-52) + 2^-53 is a tie, to even: 1 + 2^-51... the even one is 1 + 2^-51.
        {{1.0 + 0x1p-52, t53, 0.0, 0.0}, {1.0 + 0x1p-51, -t53}},
        // A tie of the low word: 2^-53 + 2^-106 is one between 2^-53 and its successor.
        {{1.0, 0x1p-54, t106 * 0x1p-1, 0.0}, {1.0, 0x1p-54}},
        {{1.0, 0x1p-54, t106 * 0x1p-1, 0x1p-300}, {1.0, 0x1p-54 + 0x1p-106}},
        // Below a power of two the gap halves: 2 - 2^-53 is 2 - ulp/2 below, a tie.
        {{2.0, -t53, 0.0, 0.0}, {2.0, -t53}},
        {{2.0, -t53, -0x1p-300, 0.0}, {2.0 - 0x1p-52, t53 - 0x1p-300}},
        // Words that cancel to a value far below them.
        {{0x1p1000, 1.0, -0x1p1000, 0x1p-1000}, {1.0, 0x1p-1000}},
        {{MAX, MAX, -MAX, -MAX}, {0.0, 0.0}},
        {{MAX, MAX, -MAX, 0.0}, {MAX, 0.0}},
        {{MAX, -MAX, 0x1p-1074, 0.0}, {0x1p-1074, 0.0}},
        // The top: DBL_MAX + 2^970 is the tie to 2^1024, so infinity.
        {{MAX, 0x1p970, 0.0, 0.0}, {INF, 0.0}},
        {{MAX, 0x1p970, -0x1p-1074, 0.0}, {MAX, 0x1p970}},
        {{-MAX, -0x1p970, 0x1p-1074, 0.0}, {-MAX, -0x1p970}},
        {{MAX, MAX, 0.0, 0.0}, {INF, 0.0}},
        {{-MAX, -MAX, 0.0, 0.0}, {-INF, 0.0}},
        {{0x1p1023, 0x1p1023, -0x1p1023, 0x1p1022}, {0x1.8p1023, 0.0}},
        // The bottom: sums of subnormal words are exact.
        {{0x1p-1074, 0x1p-1074, 0x1p-1074, 0.0}, {0x1.8p-1073, 0.0}},
        {{0x1p-1022, -0x1p-1074, 0.0, 0.0}, {H(0x000FFFFFFFFFFFFF), 0.0}},
        {{1.0, 0x1p-1074, 0.0, 0.0}, {1.0, 0x1p-1074}},
        {{0x1p1023, 0x1p-1074, 0.0, 0.0}, {0x1p1023, 0x1p-1074}},
        // Unnormalised words add up: 1 + 3 = 4.
        {{1.0, 3.0, 0.0, 0.0}, {4.0, 0.0}},
        {{3.0, 1.0, 0.5, 0.25}, {4.75, 0.0}},
    };
    for (case_t const &c : cases) {
        EXPECT_TRUE(same_bits(c.want, nearest_dd(c.a))) << "oracle on " << hex_words(c.a.data(), 4);
        EXPECT_TRUE(same_bits(c.want, to_dd(c.a))) << "qdtodd of " << hex_words(c.a.data(), 4);
    }
}

TEST(Convert, DdToQdIsExactAndNormalised) {
    std::mt19937_64 g = seeded("DdToQdIsExactAndNormalised", 7301);
    for (int i = 0; i < 40000; ++i) {
        dd_words const a = any_words<2>(g);
        qd_words const r = to_qd(a);
        dd_words const near = nearest_dd(a);
        if (std::isinf(near[0])) {
            EXPECT_TRUE(same_bits(qd_words{near[0], 0.0, 0.0, 0.0}, r)) << hex_words(a.data(), 2);
            continue;
        }
        // Exact: (r0, r1) is the nearest double-double of the value, and the
        // value has no more than those two words, so r0 + r1 is the value.
        EXPECT_TRUE(same_bits(qd_words{near[0], near[1], 0.0, 0.0}, r)) << hex_words(a.data(), 2);
        mp_number x(EXACT_BITS), y(EXACT_BITS);
        bt_mp::set_sum(x.v, a.data(), 2);
        bt_mp::set_sum(y.v, r.data(), 4);
        EXPECT_EQ(0, mpfr_cmp(x.v, y.v)) << "ddtoqd is not exact on " << hex_words(a.data(), 2);
        // Back: the nearest double-double of the value, which is (r0, r1).
        EXPECT_TRUE(same_bits(near, to_dd(r))) << "round trip of " << hex_words(a.data(), 2);
    }
}

// Special values of both conversions, word for word.
TEST(Convert, SpecialValues) {
    double const N = NaN;
    qd_words const qnan = {H(NAN_BITS), H(NAN_BITS), H(NAN_BITS), H(NAN_BITS)};
    dd_words const dnan = {H(NAN_BITS), H(NAN_BITS)};
    struct to_dd_case {
        qd_words a;
        dd_words want;
    };
    to_dd_case const qd_cases[] = {
        {{N, 1.0, 0.0, 0.0}, dnan},
        {{1.0, 0.0, 0.0, -N}, dnan},
        {{H(0xFFF8000000000001), 0.0, 0.0, 0.0}, dnan},
        {{INF, -INF, 0.0, 0.0}, dnan},
        {{1.0, INF, 0.0, -INF}, dnan},
        {{INF, 1.0, -MAX, 0x1p-1074}, {INF, 0.0}},
        {{-INF, -INF, 0.0, 0.0}, {-INF, 0.0}},
        {{0.0, 0.0, 0.0, -INF}, {-INF, 0.0}},
        {{-0.0, -0.0, -0.0, -0.0}, {-0.0, 0.0}},
        {{-0.0, 0.0, -0.0, -0.0}, {0.0, 0.0}},
        {{0.0, -0.0, 0.0, 0.0}, {0.0, 0.0}},
        {{1.0, -1.0, 0.0, 0.0}, {0.0, 0.0}},
        {{-1.0, 1.0, -0.0, -0.0}, {0.0, 0.0}},
        {{-1.0, -0.0, -0.0, -0.0}, {-1.0, 0.0}},
        {{-1.0, 0x1p-60, -0x1p-60, -0.0}, {-1.0, 0.0}},
    };
    for (to_dd_case const &c : qd_cases) {
        EXPECT_TRUE(same_bits(c.want, to_dd(c.a))) << "qdtodd of " << hex_words(c.a.data(), 4);
    }
    struct to_qd_case {
        dd_words a;
        qd_words want;
    };
    to_qd_case const dd_cases[] = {
        {{N, 1.0}, qnan},
        {{1.0, N}, qnan},
        {{H(0xFFF8000000000001), H(0x7FF0000000000001)}, qnan},
        {{INF, -INF}, qnan},
        {{INF, 1.0}, {INF, 0.0, 0.0, 0.0}},
        {{-MAX, -INF}, {-INF, 0.0, 0.0, 0.0}},
        {{MAX, 0x1p970}, {INF, 0.0, 0.0, 0.0}},
        {{MAX, MAX}, {INF, 0.0, 0.0, 0.0}},
        {{MAX, 0x1p969}, {MAX, 0x1p969, 0.0, 0.0}},
        {{-0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{5.0, -5.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-5.0, -0.0}, {-5.0, 0.0, 0.0, 0.0}},
        {{1.0, 3.0}, {4.0, 0.0, 0.0, 0.0}},
        {{1.0, 0x1p-53}, {1.0, 0x1p-53, 0.0, 0.0}},
        {{1.0, 0x1.8p-53}, {1.0 + 0x1p-52, -0x1p-54, 0.0, 0.0}},
        {{0x1p-1074, -0x1p-1073}, {-0x1p-1074, 0.0, 0.0, 0.0}},
    };
    for (to_qd_case const &c : dd_cases) {
        EXPECT_TRUE(same_bits(c.want, to_qd(c.a))) << "ddtoqd of " << hex_words(c.a.data(), 2);
    }
}

template <std::size_t K>
void check_order(char const *test, std::uint64_t seed) {
    std::mt19937_64 g = seeded(test, seed);
    for (int i = 0; i < 30000; ++i) {
        std::array<double, K> const a = any_words<K>(g);
        std::array<double, K> b = any_words<K>(g);
        switch (g() % 4) {
            case 0:  // the same value in other words
                if (std::isfinite(a[0])) {
                    dd_words const d = nearest_dd(a);
                    if (std::isfinite(d[0])) {
                        b = {};
                        b[0] = d[0];
                        b[1] = d[1];
                        mp_number x(EXACT_BITS), y(EXACT_BITS);
                        bt_mp::set_sum(x.v, a.data(), K);
                        bt_mp::set_sum(y.v, b.data(), K);
                        mpfr_sub(x.v, x.v, y.v, MPFR_RNDN);
                        b[K - 1] = b[K - 1] + mpfr_get_d(x.v, MPFR_RNDN);  // often exact
                    }
                }
                break;
            case 1:  // a value next to a's: one word changed by its last bit
            {
                b = a;
                std::size_t const j = g() % K;
                b[j] = std::nextafter(b[j], (g() & 1) ? INF : -INF);
            } break;
            default:
                break;
        }
        int const want = exact_order(a, b);
        EXPECT_EQ(want, order(a, b))
            << hex_words(a.data(), K) << " against " << hex_words(b.data(), K);
        EXPECT_EQ(-want, order(b, a))
            << hex_words(b.data(), K) << " against " << hex_words(a.data(), K);
        EXPECT_EQ(0, order(a, a)) << hex_words(a.data(), K);
    }
}

TEST(Compare, DdcmpIsTheExactOrder) {
    check_order<2>("DdcmpIsTheExactOrder", 4411);
}
TEST(Compare, QdcmpIsTheExactOrder) {
    check_order<4>("QdcmpIsTheExactOrder", 4412);
}

// Values that differ far below their leading words, at the ends of the
// range, and the special values.
TEST(Compare, EdgesAndSpecialValues) {
    struct dd_case {
        dd_words a, b;
        std::int32_t want;
    };
    dd_case const dd_cases[] = {
        {{1.0, 1.0}, {2.0, 0.0}, 0},
        {{1e300, 0x1p-1074}, {1e300, 0.0}, 1},
        {{1e300, -0x1p-1074}, {1e300, 0.0}, -1},
        {{MAX, MAX}, {MAX, 0x1p970}, 1},
        {{MAX, 0x1p1023}, {0x1p1023, MAX}, 0},
        {{-MAX, -MAX}, {MAX, MAX}, -1},
        {{MAX, -MAX}, {0x1p-1074, -0x1p-1074}, 0},
        {{MAX, -MAX}, {0x1p-1074, 0.0}, -1},
        {{0.0, -0.0}, {-0.0, -0.0}, 0},
        {{INF, 1.0}, {INF, -MAX}, 0},
        {{INF, 0.0}, {MAX, MAX}, 1},
        {{-INF, 0.0}, {-MAX, -MAX}, -1},
        {{MAX, MAX}, {-INF, 5.0}, 1},
        {{-INF, 0.0}, {INF, 0.0}, -1},
        {{NaN, 0.0}, {1.0, 0.0}, BITETRA_UNORDERED},
        {{1.0, 0.0}, {1.0, NaN}, BITETRA_UNORDERED},
        {{NaN, 0.0}, {NaN, 0.0}, BITETRA_UNORDERED},
        {{INF, -INF}, {1.0, 0.0}, BITETRA_UNORDERED},
        {{INF, 0.0}, {-INF, INF}, BITETRA_UNORDERED},
    };
    for (dd_case const &c : dd_cases) {
        EXPECT_EQ(c.want, order(c.a, c.b))
            << hex_words(c.a.data(), 2) << " against " << hex_words(c.b.data(), 2);
    }
    struct qd_case {
        qd_words a, b;
        std::int32_t want;
    };
    qd_case const qd_cases[] = {
        {{1.0, 3.0, 0.0, 0.0}, {4.0, 0.0, 0.0, 0.0}, 0},
        {{MAX, MAX, MAX, MAX}, {MAX, MAX, MAX, -MAX}, 1},
        {{MAX, MAX, -MAX, -MAX}, {0.0, 0.0, 0.0, 0.0}, 0},
        {{MAX, MAX, -MAX, -MAX}, {0.0, 0.0, 0.0, -0x1p-1074}, 1},
        {{0x1p1023, 0x1p-1074, -0x1p1023, 0.0}, {0x1p-1074, 0.0, 0.0, 0.0}, 0},
        {{1.0, 0x1p-1074, 0.0, 0.0}, {1.0, 0.0, 0x1p-1074, -0x1p-1074}, 1},
        {{-0.0, -0.0, -0.0, -0.0}, {0.0, 0.0, 0.0, 0.0}, 0},
        {{INF, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, INF}, 0},
        {{1.0, 0.0, 0.0, -INF}, {-MAX, 0.0, 0.0, 0.0}, -1},
        {{1.0, 0.0, NaN, 0.0}, {1.0, 0.0, 0.0, 0.0}, BITETRA_UNORDERED},
        {{INF, 0.0, -INF, 0.0}, {INF, 0.0, 0.0, 0.0}, BITETRA_UNORDERED},
    };
    for (qd_case const &c : qd_cases) {
        EXPECT_EQ(c.want, order(c.a, c.b))
            << hex_words(c.a.data(), 4) << " against " << hex_words(c.b.data(), 4);
    }
}

// The arrays: every tail length 0 .. 19 (the lanes' blocks and their
// padded tail), an m x n count, a count of no element, and in place where
// the words line up; each element as it gives alone, and nothing written
// past the last element.
TEST(Convert, ArraysOfEveryLengthAndInPlace) {
    std::mt19937_64 g = seeded("ArraysOfEveryLengthAndInPlace", 99);
    for (std::size_t count = 0; count <= 19; ++count) {
        arrays<4> q(count), r4(count);
        arrays<2> d(count), r2(count);
        std::vector<std::int32_t> codes(count + 1, -9), codes4(count + 1, -9);
        for (std::size_t i = 0; i < count; ++i) {
            q.set(i, any_words<4>(g));
            d.set(i, any_words<2>(g));
        }
        // count = m * n with m = count, n = 1, or 1 x count; 0 x 5 and -2 x 3 write nothing.
        std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
        ASSERT_EQ(0, qdtodd(r2.p(0), r2.p(1), q.c(0), q.c(1), q.c(2), q.c(3), &n, &m));
        ASSERT_EQ(0, ddtoqd(r4.p(0), r4.p(1), r4.p(2), r4.p(3), d.c(0), d.c(1), &m, &n));
        ASSERT_EQ(0, ddcmp(codes.data(), d.c(0), d.c(1), r2.c(0), r2.c(1), &m, &n));
        ASSERT_EQ(0, qdcmp(codes4.data(), q.c(0), q.c(1), q.c(2), q.c(3), r4.c(0), r4.c(1), r4.c(2),
                           r4.c(3), &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            qd_words const a = q.at(i);
            dd_words const b = d.at(i);
            EXPECT_TRUE(same_bits(to_dd(a), r2.at(i))) << count << " elements, element " << i;
            EXPECT_TRUE(same_bits(to_qd(b), r4.at(i))) << count << " elements, element " << i;
            EXPECT_EQ(order(b, r2.at(i)), codes[i]) << count << " elements, element " << i;
            EXPECT_EQ(order(a, r4.at(i)), codes4[i]) << count << " elements, element " << i;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::bits(GUARD), bt_test::bits(r4.w[j][count])) << "past the end";
        }
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(bt_test::bits(GUARD), bt_test::bits(r2.w[j][count])) << "past the end";
        }
        EXPECT_EQ(-9, codes[count]);
        EXPECT_EQ(-9, codes4[count]);

        // In place: r_hi, r_lo over a0, a1; c0, c1 over a_hi, a_lo.
        arrays<4> qi = q;
        ASSERT_EQ(0, qdtodd(qi.p(0), qi.p(1), qi.c(0), qi.c(1), qi.c(2), qi.c(3), &m, &n));
        arrays<2> di = d;
        arrays<4> wi(count);
        ASSERT_EQ(0, ddtoqd(di.p(0), di.p(1), wi.p(2), wi.p(3), di.c(0), di.c(1), &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_bits(r2.at(i), dd_words{qi.w[0][i], qi.w[1][i]})) << "in place " << i;
            qd_words const got = {di.w[0][i], di.w[1][i], wi.w[2][i], wi.w[3][i]};
            EXPECT_TRUE(same_bits(r4.at(i), got)) << "in place " << i;
        }

        // No element: nothing written.
        std::int32_t const zero = 0, five = 5, minus = -2, three = 3;
        arrays<2> untouched(count);
        ASSERT_EQ(0, qdtodd(untouched.p(0), untouched.p(1), q.c(0), q.c(1), q.c(2), q.c(3), &zero,
                            &five));
        ASSERT_EQ(0, ddcmp(codes.data(), d.c(0), d.c(1), d.c(0), d.c(1), &minus, &three));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(bt_test::bits(GUARD), bt_test::bits(untouched.w[0][i]));
        }
    }
}

}  // namespace
