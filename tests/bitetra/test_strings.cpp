// Decimal strings: ddtostr, qdtostr, ddfromstr, qdfromstr through the public
// header, against MPFR.
//
// The oracle of the parsers reads the text with mpfr_strtofr at 3000 bits,
// truncated, with one more bit set when that was inexact (a value strictly
// between the same two 3000-bit neighbours as the text's value, which every
// rounding to binary64 below treats as the text's value), and splits it
// into words with exact MPFR subtractions, each word mpfr_get_d of the
// remainder to nearest under the binary64 exponent range.  The oracle of the
// printer is mpfr_get_str on the exact sum of the words.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bitetra.h"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

namespace {

using bt_test::bits;
using bt_test::from_bits;
using bt_test::H;
using mp_number = bt_mp::number;

constexpr mpfr_prec_t oracle_bits = 3000;

template <std::size_t K>
using words = std::array<double, K>;

template <std::size_t K>
std::string hex(words<K> const &w) {
    std::string s;
    char buf[24];
    for (double x : w) {
        std::snprintf(buf, sizeof buf, " %016llx", static_cast<unsigned long long>(bits(x)));
        s += buf;
    }
    return s;
}

template <std::size_t K>
bool same_bits(words<K> const &a, words<K> const &b) {
    for (std::size_t i = 0; i < K; ++i) {
        if (bits(a[i]) != bits(b[i])) {
            return false;
        }
    }
    return true;
}

// ---- calls --------------------------------------------------------------

template <std::size_t K>
std::int32_t tostr(char *text, std::int32_t size, words<K> const &w, std::int32_t digits) {
    std::int32_t status = 12345;
    if constexpr (K == 2) {
        EXPECT_EQ(0, ddtostr(text, &status, &size, &w[0], &w[1], &digits));
    } else {
        EXPECT_EQ(0, qdtostr(text, &status, &size, &w[0], &w[1], &w[2], &w[3], &digits));
    }
    return status;
}

template <std::size_t K>
std::string print(words<K> const &w, std::int32_t digits) {
    char buf[1200];
    std::int32_t const status = tostr<K>(buf, sizeof buf, w, digits);
    EXPECT_EQ(0, status) << hex<K>(w) << " digits " << digits;
    return status == 0 ? std::string(buf) : std::string("<status>");
}

template <std::size_t K>
words<K> parse(char const *text, std::int32_t *status) {
    words<K> w;
    w.fill(H(0x7FF4DEADBEEF0001));
    *status = 12345;
    if constexpr (K == 2) {
        EXPECT_EQ(0, ddfromstr(&w[0], &w[1], status, text));
    } else {
        EXPECT_EQ(0, qdfromstr(&w[0], &w[1], &w[2], &w[3], status, text));
    }
    return w;
}

template <std::size_t K>
words<K> parse_ok(std::string const &text) {
    std::int32_t status = 0;
    words<K> const w = parse<K>(text.c_str(), &status);
    EXPECT_EQ(0, status) << text;
    return w;
}

// ---- the oracle -----------------------------------------------------------

// The nearest decomposition of x (>= 0, at most 3000 bits, exact) into K
// words, each mpfr_get_d of the remainder in the binary64 range.
template <std::size_t K>
words<K> oracle_split(mpfr_t x) {
    words<K> w{};
    mp_number r(oracle_bits + 8);
    mpfr_set(r.v, x, MPFR_RNDN);
    for (std::size_t i = 0; i < K; ++i) {
        // Round to the binary64 format, subnormals included.
        mpfr_exp_t const emin = mpfr_get_emin(), emax = mpfr_get_emax();
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
        mp_number d(53);
        int t = mpfr_set(d.v, r.v, MPFR_RNDN);
        t = mpfr_check_range(d.v, t, MPFR_RNDN);
        mpfr_subnormalize(d.v, t, MPFR_RNDN);
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
        w[i] = mpfr_get_d(d.v, MPFR_RNDN);
        if (w[i] == 0.0) {
            w[i] = 0.0;  // a zero word is +0
        }
        if (std::isinf(w[i])) {
            return w;
        }
        EXPECT_EQ(0, mpfr_sub_d(r.v, r.v, w[i], MPFR_RNDN)) << "inexact oracle subtraction";
        if (mpfr_zero_p(r.v)) {
            return w;
        }
    }
    return w;
}

// The words the parsers must give for decimal or hexadecimal text (without
// blanks) of a finite value.
template <std::size_t K>
words<K> oracle_parse(std::string text) {
    bool const neg = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text = text.substr(1);
    }
    mp_number x(oracle_bits);
    char *end = nullptr;
    int const t = mpfr_strtofr(x.v, text.c_str(), &end, 0, MPFR_RNDZ);
    EXPECT_EQ('\0', *end) << text;
    if (t != 0) {  // strictly between x and its next neighbour away from zero
        mpfr_prec_round(x.v, oracle_bits + 1, MPFR_RNDN);
        mpfr_nextabove(x.v);
    }
    words<K> w = oracle_split<K>(x.v);
    if (neg) {
        w[0] = -w[0];
        for (std::size_t i = 1; i < K; ++i) {
            w[i] = w[i] == 0.0 ? 0.0 : -w[i];
        }
    }
    return w;
}

// The exact sum of the words, in x (2200 bits hold it).
template <std::size_t K>
void exact(mpfr_t x, words<K> const &w) {
    mpfr_set_prec(x, oracle_bits);
    EXPECT_EQ(0, bt_mp::set_sum(x, w.data(), K));
}

// mpfr_get_str of x with d digits (d = 0: the exact expansion) in our
// format; *count receives the number of digits.
std::string mpfr_text(mpfr_t x, int d, mpfr_rnd_t rnd = MPFR_RNDN, int *count = nullptr) {
    mpfr_exp_t e = 0;
    std::vector<char> buf(4000);
    if (d == 0) {
        // The exact expansion: enough digits, then the trailing zeros cut.
        mpfr_get_str(buf.data(), &e, 10, 3000, x, MPFR_RNDN);
    } else {
        mpfr_get_str(buf.data(), &e, 10, static_cast<std::size_t>(d), x, rnd);
    }
    std::string s(buf.data());
    std::string sign;
    if (s[0] == '-') {
        sign = "-";
        s = s.substr(1);
    }
    if (d == 0) {
        while (s.size() > 1 && s.back() == '0') {
            s.pop_back();
        }
    }
    if (count != nullptr) {
        *count = static_cast<int>(s.size());
    }
    std::string out = sign + s.substr(0, 1);
    if (s.size() > 1) {
        out += "." + s.substr(1);
    }
    long const k = static_cast<long>(e) - 1;
    char ex[32];
    std::snprintf(ex, sizeof ex, "e%c%02ld", k < 0 ? '-' : '+', k < 0 ? -k : k);
    return out + ex;
}

// ---- random numbers -------------------------------------------------------

// A random normalised number over all binades, subnormal words included:
// random words, then the nearest decomposition of their exact sum.
template <std::size_t K>
words<K> random_normalised(std::mt19937_64 &g) {
    for (;;) {
        words<K> w{};
        int e = static_cast<int>(g() % 2098) - 1074;
        for (std::size_t i = 0; i < K; ++i) {
            if (e < -1074) {
                break;
            }
            if (e >= -1022) {
                w[i] = bt_bitetra::full(g, e);
            } else {  // a subnormal word
                std::uint64_t const u = g();
                w[i] = from_bits((u & ((std::uint64_t{1} << 52) - 1)) |
                                 (u & (std::uint64_t{1} << 63)));
            }
            e -= 53 + static_cast<int>(g() % 8 == 0 ? g() % 400 : g() % 3);
        }
        mp_number x(oracle_bits);
        exact<K>(x.v, w);
        mpfr_abs(x.v, x.v, MPFR_RNDN);
        if (mpfr_zero_p(x.v)) {
            continue;
        }
        words<K> n = oracle_split<K>(x.v);
        if (std::isinf(n[0])) {
            continue;
        }
        if (w[0] < 0) {
            for (double &c : n) {
                c = c == 0.0 ? 0.0 : -c;
            }
        }
        return n;
    }
}

// ---- round trips ----------------------------------------------------------

// digits = 0 parses back to the same words; no string of one digit fewer
// does (neither neighbour of the value at that length); of the shortest
// strings it is the one nearest to the value.
template <std::size_t K>
void check_shortest(words<K> const &w, words<K> const &target) {
    std::string const s = print<K>(w, 0);
    ASSERT_TRUE(same_bits<K>(target, parse_ok<K>(s))) << hex<K>(w) << " -> " << s;
    ASSERT_TRUE(same_bits<K>(target, oracle_parse<K>(s)))
        << s << "\n want" << hex<K>(target) << "\n oracle" << hex<K>(oracle_parse<K>(s));
    std::size_t const mant = s.find('e');
    int digits = 0;
    for (std::size_t i = 0; i < mant; ++i) {
        digits += (s[i] >= '0' && s[i] <= '9') ? 1 : 0;
    }
    mp_number x(oracle_bits), y(oracle_bits), z(oracle_bits);
    exact<K>(x.v, w);
    if (digits > 1) {
        for (mpfr_rnd_t rnd : {MPFR_RNDD, MPFR_RNDU}) {
            std::string const shorter = mpfr_text(x.v, digits - 1, rnd);
            EXPECT_FALSE(same_bits<K>(target, oracle_parse<K>(shorter)))
                << hex<K>(w) << ": " << shorter << " is shorter than " << s;
        }
    }
    // The other candidate of the same length, if it parses back, is not nearer.
    for (mpfr_rnd_t rnd : {MPFR_RNDD, MPFR_RNDU}) {
        std::string const other = mpfr_text(x.v, digits, rnd);
        if (other == s || !same_bits<K>(target, oracle_parse<K>(other))) {
            continue;
        }
        mpfr_strtofr(y.v, s.c_str(), nullptr, 10, MPFR_RNDN);
        mpfr_strtofr(z.v, other.c_str(), nullptr, 10, MPFR_RNDN);
        mpfr_sub(y.v, y.v, x.v, MPFR_RNDN);
        mpfr_sub(z.v, z.v, x.v, MPFR_RNDN);
        EXPECT_LE(mpfr_cmpabs(y.v, z.v), 0)
            << hex<K>(w) << ": " << other << " is nearer than " << s;
    }
}

template <std::size_t K>
void round_trips(char const *name, std::uint64_t seed, int count) {
    std::mt19937_64 g = bt_bitetra::seeded(name, seed);
    mp_number x(oracle_bits);
    for (int c = 0; c < count; ++c) {
        words<K> const w = random_normalised<K>(g);
        check_shortest<K>(w, w);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // The exact expansion, and every length from 1 to 40, and one digit
        // short of the exact expansion (whose last digit is a 5: a tie).
        exact<K>(x.v, w);
        int n = 0;
        std::string const full = mpfr_text(x.v, 0, MPFR_RNDN, &n);
        if (n <= 1100) {
            ASSERT_EQ(full, print<K>(w, n)) << hex<K>(w);
            EXPECT_TRUE(same_bits<K>(w, parse_ok<K>(full))) << full;
            if (n > 1) {
                EXPECT_EQ(mpfr_text(x.v, n - 1), print<K>(w, n - 1)) << hex<K>(w);
            }
        }
        int const d = 1 + static_cast<int>(g() % 40);
        EXPECT_EQ(mpfr_text(x.v, d), print<K>(w, d)) << hex<K>(w);
        int const big = 41 + static_cast<int>(g() % 1060);
        if (c % 8 == 0) {
            EXPECT_EQ(mpfr_text(x.v, big), print<K>(w, big)) << hex<K>(w);
        }
    }
}

TEST(Strings, DoubleDoubleRoundTripsShortestExactAndRounded) {
    round_trips<2>("dd round trips", 20240611, 3000);
}

TEST(Strings, QuadDoubleRoundTripsShortestExactAndRounded) {
    round_trips<4>("qd round trips", 20240612, 2000);
}

// Every length 1 .. 40 on numbers that are not normalised (overlapping,
// cancelling, mixed signs), against MPFR on the exact sum; digits = 0 gives
// the shortest string of the nearest decomposition of the sum.
template <std::size_t K>
void unnormalised(char const *name, std::uint64_t seed) {
    std::mt19937_64 g = bt_bitetra::seeded(name, seed);
    mp_number x(oracle_bits), a(oracle_bits);
    for (int c = 0; c < 400; ++c) {
        words<K> w{};
        int const e = static_cast<int>(g() % 1200) - 600;
        for (std::size_t i = 0; i < K; ++i) {
            w[i] = bt_bitetra::full(g, e - static_cast<int>(g() % 60));
        }
        exact<K>(x.v, w);
        if (mpfr_zero_p(x.v)) {
            continue;
        }
        for (int d = 1; d <= 40; ++d) {
            ASSERT_EQ(mpfr_text(x.v, d), print<K>(w, d)) << hex<K>(w) << " digits " << d;
        }
        mpfr_abs(a.v, x.v, MPFR_RNDN);
        words<K> n = oracle_split<K>(a.v);
        if (mpfr_sgn(x.v) < 0) {
            for (double &v : n) {
                v = v == 0.0 ? 0.0 : -v;
            }
        }
        check_shortest<K>(w, n);
    }
}

TEST(Strings, UnnormalisedNumbersPrintTheirExactSum) {
    unnormalised<2>("dd unnormalised", 7001);
    unnormalised<4>("qd unnormalised", 7002);
}

// ---- fixed cases of the printer --------------------------------------------

TEST(Strings, PrinterSpecialValuesAndFormat) {
    double const inf = bt_test::Inf, nan = bt_test::NaN;
    struct row {
        words<4> w;
        int digits;
        char const *text;
    };
    row const rows[] = {
        {{0.0, 0.0, 0.0, 0.0}, 0, "0e+00"},
        {{0.0, 0.0, 0.0, 0.0}, 1, "0e+00"},
        {{0.0, 0.0, 0.0, 0.0}, 4, "0.000e+00"},
        {{-0.0, 0.0, 0.0, 0.0}, 0, "-0e+00"},
        {{-0.0, -0.0, 0.0, 0.0}, 3, "-0.00e+00"},
        {{0.0, -0.0, 0.0, 0.0}, 0, "0e+00"},
        {{1.0, -1.0, 0.0, 0.0}, 0, "0e+00"},
        {{-1.0, 1.0, 0.0, 0.0}, 2, "0.0e+00"},
        {{nan, 0.0, 0.0, 0.0}, 0, "nan"},
        {{1.0, 0.0, 0.0, -nan}, 5, "nan"},
        {{inf, -inf, 0.0, 0.0}, 0, "nan"},
        {{1.0, 0.0, inf, 0.0}, 0, "inf"},
        {{-inf, 1.0, 0.0, 0.0}, 0, "-inf"},
        {{1.0, 0.0, 0.0, 0.0}, 0, "1e+00"},
        {{1.0, 0.0, 0.0, 0.0}, 3, "1.00e+00"},
        {{-2.5, 0.0, 0.0, 0.0}, 1, "-2e+00"},
        {{3.5, 0.0, 0.0, 0.0}, 1, "4e+00"},
        {{9.5, 0.0, 0.0, 0.0}, 1, "1e+01"},
        {{0.125, 0.0, 0.0, 0.0}, 2, "1.2e-01"},
        {{0.375, 0.0, 0.0, 0.0}, 2, "3.8e-01"},
        {{1e100, 0.0, 0.0, 0.0}, 1, "1e+100"},
        {{H(0x0000000000000001), 0.0, 0.0, 0.0}, 0, "5e-324"},
        {{H(0x0000000000000001), 0.0, 0.0, 0.0}, 3, "4.94e-324"},
        {{H(0x7FEFFFFFFFFFFFFF), 0.0, 0.0, 0.0}, 2, "1.8e+308"},
        // Sums at the overflow threshold and beyond print their exact value;
        // digits = 0 gives a string that parses to infinity.
        {{H(0x7FEFFFFFFFFFFFFF), H(0x7C9FFFFFFFFFFFFF), 0.0, 0.0}, 3, "1.80e+308"},
        {{H(0x7FEFFFFFFFFFFFFF), H(0x7FEFFFFFFFFFFFFF), 0.0, 0.0}, 0, "4e+308"},
    };
    for (row const &r : rows) {
        EXPECT_EQ(std::string(r.text), print<4>(r.w, r.digits)) << hex<4>(r.w);
        if (bits(r.w[2]) == 0 && bits(r.w[3]) == 0 && !std::isnan(r.w[3])) {
            words<2> const w2{r.w[0], r.w[1]};
            EXPECT_EQ(std::string(r.text), print<2>(w2, r.digits)) << hex<2>(w2);
        }
    }
    // 1 + 2^-1074: the lower word's interval (2^-1075, 3·2^-1075) is first
    // reached by 325 digits.
    words<2> const tiny{1.0, H(0x0000000000000001)};
    std::string const s = print<2>(tiny, 0);
    EXPECT_EQ("1." + std::string(323, '0') + "5e+00", s);
    EXPECT_TRUE(same_bits<2>(tiny, parse_ok<2>(s)));
}

// The buffer protocol: a text that does not fit leaves an empty string and
// touches nothing past *size bytes; the status gives the size needed.
TEST(Strings, BufferNeverWrittenPastItsSize) {
    words<4> const w{-BITETRA_QD_PI_C0, -BITETRA_QD_PI_C1, -BITETRA_QD_PI_C2, -BITETRA_QD_PI_C3};
    for (int digits : {0, 1, 7, 65, 1100}) {
        std::string const want = print<4>(w, digits);
        std::int32_t const need = static_cast<std::int32_t>(want.size()) + 1;
        EXPECT_EQ(need, tostr<4>(nullptr, 0, w, digits)) << "size query";
        EXPECT_EQ(need, tostr<4>(nullptr, -5, w, digits)) << "negative size";
        for (std::int32_t size = 1; size <= need + 2; ++size) {
            std::vector<char> buf(static_cast<std::size_t>(size) + 16, '\x5A');
            std::int32_t const status = tostr<4>(buf.data(), size, w, digits);
            if (size >= need) {
                EXPECT_EQ(0, status);
                EXPECT_EQ(want, std::string(buf.data()));
            } else {
                EXPECT_EQ(need, status) << "size " << size;
                EXPECT_EQ('\0', buf[0]);
            }
            for (std::size_t i = static_cast<std::size_t>(size); i < buf.size(); ++i) {
                ASSERT_EQ('\x5A', buf[i]) << "byte " << i << " written, size " << size;
            }
        }
    }
}

TEST(Strings, BadDigitCountWritesNothing) {
    words<2> const w{1.0, 0.0};
    words<4> const q{1.0, 0.0, 0.0, 0.0};
    for (std::int32_t digits : {-1, 1101, -2147483647 - 1, 2147483647}) {
        char buf[64];
        std::memset(buf, 0x5A, sizeof buf);
        EXPECT_EQ(-1, tostr<2>(buf, sizeof buf, w, digits)) << digits;
        EXPECT_EQ(-1, tostr<4>(buf, sizeof buf, q, digits)) << digits;
        for (char c : buf) {
            ASSERT_EQ('\x5A', c);
        }
    }
    char buf[1200];
    EXPECT_EQ(0, tostr<2>(buf, sizeof buf, w, 1100));
    EXPECT_EQ(1105u, std::strlen(buf));  // 1100 digits, the point, e+00
}

// ---- fixed cases of the parser ----------------------------------------------

// The exact decimal expansion of x (finite, at most 3000 bits).
std::string expansion(mpfr_t x) {
    return mpfr_text(x, 0);
}

// Text for the hard cases: the midpoint m = a + b·2^e exactly in decimal, or
// just above or below it in its last place far out.
std::string midpoint_text(words<4> const &w, int e, char const *suffix) {
    mp_number x(oracle_bits);
    EXPECT_EQ(0, bt_mp::set_sum(x.v, w.data(), 4));
    EXPECT_EQ(0, mpfr_add_d(x.v, x.v, std::ldexp(1.0, e), MPFR_RNDN));
    std::string s = expansion(x.v);
    std::size_t const at = s.find('e');
    std::string mant = s.substr(0, at);
    if (mant.find('.') == std::string::npos) {
        mant += ".";
    }
    return mant + suffix + s.substr(at);
}

TEST(Strings, ParserHardCases) {
    std::vector<std::string> texts = {
        "0.1",
        "-0.1",
        "1e23",
        "8.98846567431158e307",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "4.9406564584124654e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "3.14159265358979323846264338327950288419716939937510582097494459",
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
        "0",
        "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "1e-320",
        "-1e-310",
        "9.999999999999999999999999999999999999999999999999999999999e-1",
        "0x1p-1074",
        "0x1p-1075",
        "0x1.0000000000001p-1075",
        "0x3p-1076",
        "-0x1.8p-1074",
        "0x1.fffffffffffff7ffffffffffffp1023",
        "0x1.fffffffffffff8p1023",
        "0x123456789abcdef0123456789abcdef0123456789abcdefp-200",
        "0x.8p1",
        "0X1P+0",
        "0x1.8",
        "0xABCDEFp-10",
        "0x0.0000000000000000000000000001p100",
        "1e308",
        "1e-308",
        "5e-324",
        "7e-324",
        "2e-324",
        "3e-324",
    };
    // Ties between binary64 neighbours decided far out: the exact midpoint
    // (to even), a 1 after 1000 zeros (up) or a 9 string cut (down).
    std::string const zeros(1000, '0');
    std::vector<std::pair<words<4>, int>> const mids = {
        {{1.0, 0.0, 0.0, 0.0}, -53},
        {{1.0, 0.0, 0.0, 0.0}, -54},
        {{0.0, 0.0, 0.0, 0.0}, -1075},
        {{H(0x3FF0000000000001), 0.0, 0.0, 0.0}, -53},
        {{1.0, std::ldexp(1.0, -60), 0.0, 0.0}, -113},
        {{1.0, std::ldexp(1.0, -60), std::ldexp(1.0, -120), std::ldexp(3.0, -180)}, -233},
        {{1e-300, std::ldexp(1.0, -1060), 0.0, 0.0}, -1075},
        {{H(0x7FEFFFFFFFFFFFFF), 0.0, 0.0, 0.0}, 970},
        {{H(0x7FEFFFFFFFFFFFFF), std::ldexp(1.0, 969), 0.0, 0.0}, 916},
    };
    for (auto const &m : mids) {
        texts.push_back(midpoint_text(m.first, m.second, ""));
        texts.push_back(midpoint_text(m.first, m.second, (zeros + "1").c_str()));
        texts.push_back("-" + midpoint_text(m.first, m.second, (zeros + "1").c_str()));
    }
    // Long texts: thousands of digits whose value is simple.
    texts.push_back("0." + std::string(5000, '0') + "1e5001");
    texts.push_back("1" + std::string(3000, '0') + "e-3000");
    texts.push_back("1" + std::string(3000, '0') + ".000" + std::string(2000, '0') + "1e-3000");
    texts.push_back(std::string(2000, '9') + "e-2000");
    texts.push_back("0x" + std::string(600, 'f') + "p-2400");
    for (std::string const &t : texts) {
        words<2> const want2 = oracle_parse<2>(t);
        words<4> const want4 = oracle_parse<4>(t);
        words<2> const got2 = parse_ok<2>(t);
        words<4> const got4 = parse_ok<4>(t);
        std::string const shown =
            t.size() > 80 ? t.substr(0, 40) + "..." + t.substr(t.size() - 30) : t;
        EXPECT_TRUE(same_bits<2>(want2, got2))
            << shown << "\n want" << hex<2>(want2) << "\n got " << hex<2>(got2);
        EXPECT_TRUE(same_bits<4>(want4, got4))
            << shown << "\n want" << hex<4>(want4) << "\n got " << hex<4>(got4);
    }
}

TEST(Strings, ParserGrammarAndStatus) {
    std::uint64_t const nan = 0x7FF8000000000000, inf = 0x7FF0000000000000, neg = 1ull << 63;
    struct row {
        char const *text;
        std::int32_t status;
        std::uint64_t c0, c1;  // the leading word and every lower word (1: not checked)
    };
    row const rows[] = {
        {"1", 0, 0x3FF0000000000000, 0},
        {"1.", 0, 0x3FF0000000000000, 0},
        {".5", 0, 0x3FE0000000000000, 0},
        {"+.5e+1", 0, 0x4014000000000000, 0},
        {"1.5E-3", 0, 0x3F589374BC6A7EFA, 1},
        {" \t-2\t ", 0, 0xC000000000000000, 0},
        {"0", 0, 0, 0},
        {"-0", 0, neg, 0},
        {"-0.000e-5", 0, neg, 0},
        {"-1e-400", 0, neg, 0},
        {"1e-999999999", 0, 0, 0},
        {"-1e-99999999999999999999999999", 0, neg, 0},
        {"0e999999999", 0, 0, 0},
        {"1e999999999", 0, inf, 0},
        {"-1e99999999999999999999999999", 0, neg | inf, 0},
        {"0x1P1024", 0, inf, 0},
        {"-0x0p0", 0, neg, 0},
        {"inf", 0, inf, 0},
        {"-INF", 0, neg | inf, 0},
        {"+Infinity", 0, inf, 0},
        {" infinity ", 0, inf, 0},
        {"nan", 0, nan, nan},
        {"-NaN", 0, nan, nan},
        {" NAN\t", 0, nan, nan},
        {"", 1, nan, nan},
        {" ", 1, nan, nan},
        {"+", 1, nan, nan},
        {"-", 1, nan, nan},
        {".", 1, nan, nan},
        {"e5", 1, nan, nan},
        {".e5", 1, nan, nan},
        {"1e", 1, nan, nan},
        {"1e+", 1, nan, nan},
        {"1e5.5", 1, nan, nan},
        {"1.5.3", 1, nan, nan},
        {"++1", 1, nan, nan},
        {"+-1", 1, nan, nan},
        {"1 2", 1, nan, nan},
        {"1_000", 1, nan, nan},
        {"1,5", 1, nan, nan},
        {"\n1", 1, nan, nan},
        {"1\n", 1, nan, nan},
        {"0x", 1, nan, nan},
        {"0x.", 1, nan, nan},
        {"0xp1", 1, nan, nan},
        {"0x1p", 1, nan, nan},
        {"0x1p+", 1, nan, nan},
        {"0x1e", 0, 0x403E000000000000, 0},
        {"0x1.8p1.5", 1, nan, nan},
        {"0x1g", 1, nan, nan},
        {"x1", 1, nan, nan},
        {"infin", 1, nan, nan},
        {"infinityy", 1, nan, nan},
        {"in", 1, nan, nan},
        {"nan(0)", 1, nan, nan},
        {"nan()", 1, nan, nan},
        {"nana", 1, nan, nan},
        {"1e5x", 1, nan, nan},
        {"\xC2\xA0"
         "1",
         1, nan, nan},
    };
    for (row const &r : rows) {
        std::int32_t s2 = 0, s4 = 0;
        words<2> const w2 = parse<2>(r.text, &s2);
        words<4> const w4 = parse<4>(r.text, &s4);
        EXPECT_EQ(r.status, s2) << '"' << r.text << '"';
        EXPECT_EQ(r.status, s4) << '"' << r.text << '"';
        EXPECT_EQ(r.c0, bits(w2[0])) << '"' << r.text << '"' << hex<2>(w2);
        EXPECT_EQ(r.c0, bits(w4[0])) << '"' << r.text << '"' << hex<4>(w4);
        if (r.c1 == 1) {
            continue;
        }
        for (int i = 1; i < 2; ++i) {
            EXPECT_EQ(r.c1, bits(w2[static_cast<std::size_t>(i)]))
                << '"' << r.text << '"' << hex<2>(w2);
        }
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(r.c1, bits(w4[static_cast<std::size_t>(i)]))
                << '"' << r.text << '"' << hex<4>(w4);
        }
    }
    std::int32_t status = 0;
    words<4> const w = parse<4>(nullptr, &status);
    EXPECT_EQ(1, status);
    EXPECT_EQ(nan, bits(w[0]));
}

}  // namespace
