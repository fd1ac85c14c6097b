// The rounding functions (dd/qd floor, ceil, trunc, round, rint) and
// copysign through the public header.  The rounding functions are exact:
// every result is compared with MPFR's rounding of the exact sum of the
// argument's words (mpfr_floor, mpfr_ceil, mpfr_trunc, mpfr_round,
// mpfr_rint to nearest-even), as an exact value, normalised (double-double:
// the two words of the value, the leading one the nearest binary64;
// quad-double: words passing the normalisation check), zero lower words +0
// and the sign of a zero as C gives it.  Arguments: random normalised
// numbers over every binade, words with gaps and words that are not
// normalised (large integers beside fractions, either order), the cases the
// lower words decide, the halfway cases, and the special values in hex.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using bt_test::bits;
using bt_test::Inf;
using bt_test::NaN;

namespace {

// The bits of a finite binary64 lie between 2^-1074 and 2^1023, which is 2098 positions, and
// adding four words can carry at most two positions higher. 2200 bits therefore hold a sum of K
// words with no rounding, and also its subtractions and remainders, since these stay multiples of
// 2^-1074.
constexpr mpfr_prec_t EXACT = 2200;  // any sum of binary64 words exactly
// The tables compare bit patterns, so a NaN result has to be exactly this positive quiet NaN in
// each word, whatever the sign of the NaN that went in.
double const PNAN = H(0x7FF8000000000000);

// The enumerator values serve as indices into mode_names, into the function lists of dd_export and
// qd_export, and into the five result columns of the tables. A change of order here has to be made
// in all of them, or results would be judged against another rounding.
enum class mode { floor, ceil, trunc, round, rint };
char const *const mode_names[] = {"floor", "ceil", "trunc", "round", "rint"};
mode const modes[] = {mode::floor, mode::ceil, mode::trunc, mode::round, mode::rint};

dd_unary_fn dd_export(mode m) {
    dd_unary_fn const f[] = {ddfloor, ddceil, ddtrunc, ddround, ddrint};
    return f[static_cast<int>(m)];
}
qd_unary_fn qd_export(mode m) {
    qd_unary_fn const f[] = {qdfloor, qdceil, qdtrunc, qdround, qdrint};
    return f[static_cast<int>(m)];
}
// The branch is chosen at compile time, so the quad-double functions are not instantiated with a
// two-word array. K other than 2 is taken as quad-double.
template <std::size_t K>
std::array<double, K> apply(mode m, std::array<double, K> const &x) {
    if constexpr (K == 2) {
        return one(dd_export(m), x);
    } else {
        return one(qd_export(m), x);
    }
}

// Both numbers are expected to have EXACT bits, so that the integer result fits in y without a
// second rounding. The last two modes differ only at halves: mpfr_round takes 2.5 to 3, away from
// zero, while mpfr_rint with MPFR_RNDN takes it to the even 2.
void mp_round(mode m, mpfr_ptr y, mpfr_srcptr x) {
    switch (m) {
        case mode::floor:
            mpfr_floor(y, x);
            break;
        case mode::ceil:
            mpfr_ceil(y, x);
            break;
        case mode::trunc:
            mpfr_trunc(y, x);
            break;
        case mode::round:
            mpfr_round(y, x);
            break;
        case mode::rint:
            mpfr_rint(y, x, MPFR_RNDN);
            break;
    }
}

template <std::size_t K>
std::string show(std::array<double, K> const &w) {
    std::string s = "(";
    for (std::size_t i = 0; i < K; ++i) {
        s += bt_test::show(w[i]);
        s += i + 1 < K ? ", " : ")";
    }
    return s;
}

// Whether zero words stand for -0: a leading -0 and zeros below it.
template <std::size_t K>
bool negative_zero(std::array<double, K> const &x) {
    bool z = std::signbit(x[0]) && x[0] == 0.0;
    // The lower zeros may have either sign: (-0, +0) and (-0, -0) both count as negative zero, but
    // (+0, -0) does not.
    for (std::size_t i = 1; i < K; ++i) {
        z = z && x[i] == 0.0;
    }
    return z;
}

// Whether r is the exact, normalised result of mode m on x; a message
// otherwise.
template <std::size_t K>
std::string check(mode m, std::array<double, K> const &x, std::array<double, K> const &r) {
    // The three numbers are the exact argument, its exact rounding and the exact sum of the result
    // words. Comparing sums first separates a wrong value from a right value that is badly split
    // into words, which the later steps test on the words themselves.
    bt_mp::number ex(EXACT), want(EXACT), got(EXACT);
    bt_mp::set_sum(ex.v, x.data(), K);
    mp_round(m, want.v, ex.v);
    bt_mp::set_sum(got.v, r.data(), K);
    std::string const where =
        std::string(mode_names[static_cast<int>(m)]) + show(x) + " = " + show(r) + ": ";
    // Beyond the largest finite normalised number: an infinity.
    bt_mp::number lim(EXACT);
    // The limit is 2^1024 - 2^970, halfway between the largest finite binary64, 2^1024 - 2^971,
    // and 2^1024. Nearest-even rounding sends that midpoint to infinity, so the comparison below
    // includes equality: the largest finite number plus 2^970 already has no finite leading word.
    mpfr_set_ui_2exp(lim.v, 1, 1024, MPFR_RNDN);
    mpfr_sub_d(lim.v, lim.v, 0x1p970, MPFR_RNDN);
    if (mpfr_cmpabs(want.v, lim.v) >= 0) {
        // Only the leading word and its sign are tested here. The zero lower words of an infinite
        // result are pinned by the tables.
        bool const ok = std::isinf(r[0]) && (r[0] < 0) == (mpfr_sgn(want.v) < 0);
        return ok ? "" : where + "expected an infinity";
    }
    if (mpfr_cmp(want.v, got.v) != 0) {
        return where + "not the exact integer";
    }
    // Normalised: the words pass the check fl(ri + r(i+1)) = ri, or are the
    // canonical words (each the binary64 nearest to what the words before
    // it leave, which at a near-tie can fail the check).
    bool checked = true;
    // The sum is rounded to binary64, so it returns r[i] only if the next word is too small to
    // change it: (2^60, 0.5) passes, while (1, 1) gives 2 and fails. A NaN word fails this test
    // and the canonical one too, as it compares unequal to everything.
    for (std::size_t i = 0; i + 1 < K; ++i) {
        checked = checked && r[i] + r[i + 1] == r[i];
    }
    bool canonical = true;
    bt_mp::number rest(EXACT);
    mpfr_set(rest.v, want.v, MPFR_RNDN);
    // Each pass takes the nearest binary64 of what is left and subtracts it exactly. For 2^53 + 1
    // the first word is 2^53, the even side of a tie, and the rest is 1, which becomes the second
    // word.
    for (std::size_t i = 0; i < K; ++i) {
        double const w = mpfr_get_d(rest.v, MPFR_RNDN);
        canonical = canonical && w == r[i];
        mpfr_sub_d(rest.v, rest.v, w, MPFR_RNDN);
    }
    if (!checked && !canonical) {
        return where + "not normalised";
    }
    for (std::size_t i = 1; i < K; ++i) {
        // A comparison with 0.0 holds for both zeros, so the bit pattern is needed to tell -0 from
        // +0.
        if (r[i] == 0.0 && bits(r[i]) != 0) {
            return where + "a lower zero word is -0";
        }
    }
    if (K == 2) {  // the double-double of an exact value is unique
        if (r[0] != mpfr_get_d(want.v, MPFR_RNDN)) {
            return where + "leading word not the nearest binary64";
        }
    }
    if (r[0] == 0.0) {
        // If the exact argument is not zero, a zero result takes its sign, so trunc of -0.25 is
        // -0. If the argument itself sums to zero, the sign comes from its words: (-0, 0) stays
        // negative, but (1, -1) cancels to +0 in each mode.
        bool const negative = mpfr_zero_p(ex.v) ? negative_zero(x) : mpfr_sgn(ex.v) < 0;
        if (std::signbit(r[0]) != negative) {
            return where + "zero of the wrong sign";
        }
    }
    return "";
}

// Runs each argument through the five roundings. The arguments have to be finite, because check
// builds its expectation from their exact sum; infinities and NaNs belong in the tables.
template <std::size_t K>
void check_all(std::vector<std::array<double, K>> const &xs, char const *what) {
    int failures = 0;
    for (mode m : modes) {
        for (auto const &x : xs) {
            std::string const e = check<K>(m, x, apply<K>(m, x));
            // The increment stands behind the test for a message, so it counts failures only. It
            // goes on counting after the tenth, when messages stop, and the final expectation
            // reports the full number.
            if (!e.empty() && ++failures <= 10) {
                ADD_FAILURE() << what << ": " << e;
            }
        }
    }
    EXPECT_EQ(0, failures) << what;
}

// A random word of up to 53 bits about 2^e, either sign.
double word_about(std::mt19937_64 &g, int e) {
    // The count is 1 to 53, so the shift below is between 11 and 63 and never the undefined 64,
    // and the integer it leaves converts to double exactly.
    int const bitsn = 1 + static_cast<int>(g() % 53);
    double const m = static_cast<double>((g() >> (64 - bitsn)) | 1u);
    // The exponent puts the highest possible bit of m at 2^e. With bitsn = 3 and e = 10, m = 5
    // becomes 5 * 2^8 = 1280. The result stays below 2^(e+1), so e = 1023 is still finite; near e
    // = -1074 the scaling can round, even to zero.
    double const v = std::ldexp(m, e - bitsn + 1);
    return (g() & 1u) != 0 ? -v : v;
}

template <std::size_t K>
std::vector<std::array<double, K>> random_arguments(std::mt19937_64 &g) {
    std::vector<std::array<double, K>> xs;
    // Every binade, normalised.
    for (int e = -1074; e <= 1023; e += 3) {
        xs.push_back(number<K>(g, e));
    }
    // The binades where integers and fractions meet, densely, normalised
    // and with halves and integers placed in the lower words.
    for (int e = -3; e <= 53 * static_cast<int>(K) + 4; ++e) {
        for (int i = 0; i < 6; ++i) {
            std::array<double, K> x = number<K>(g, e);
            xs.push_back(x);
            // The index is 1 to K - 1, so the leading word is kept; for double-double it is always
            // 1.
            std::size_t const j = 1 + g() % (K - 1);
            x[j] = std::ldexp(static_cast<double>(g() % 5) - 2.0, -1);  // -1 .. 1 by halves
            // Words left below the planted half would move the sum off the tie. With zeros there,
            // integers above and ±0.5 at j make an exact halfway case.
            for (std::size_t k = j + 1; k < K; ++k) {
                x[k] = 0.0;
            }
            xs.push_back(x);
        }
    }
    // Words that are not normalised: any order, any gaps, integers of 2^52
    // and more beside fractions.
    for (int i = 0; i < 1500; ++i) {
        std::array<double, K> x{};
        for (std::size_t j = 0; j < K; ++j) {
            // Exponents run from -40 to 99. The cast to int comes before the subtraction, which in
            // unsigned arithmetic would wrap around instead of going negative.
            x[j] = word_about(g, static_cast<int>(g() % 140) - 40);
        }
        xs.push_back(x);
    }
    // Here the exponents cover the whole range, -1074 to 1023. Two large words of equal sign can
    // add up to more than the largest finite number, which is when check expects an infinity.
    for (int i = 0; i < 200; ++i) {
        std::array<double, K> x{};
        for (std::size_t j = 0; j < K; ++j) {
            x[j] = word_about(g, static_cast<int>(g() % 2098) - 1074);
        }
        xs.push_back(x);
    }
    return xs;
}

TEST(Round, DoubleDoubleExactOnRandomArguments) {
    std::mt19937_64 g = seeded("Round.DoubleDoubleExactOnRandomArguments", 20270104);
    check_all<2>(random_arguments<2>(g), "dd");
}

TEST(Round, QuadDoubleExactOnRandomArguments) {
    std::mt19937_64 g = seeded("Round.QuadDoubleExactOnRandomArguments", 20270105);
    check_all<4>(random_arguments<4>(g), "qd");
}

// The cases the lower words decide and the halfway cases, in hex, for every
// rounding: {argument words}, then floor, ceil, trunc, round, rint.
struct dd_case {
    std::array<double, 2> x;
    std::array<std::array<double, 2>, 5> r;
};

// Many rows have a leading word that would mislead if rounded alone. In (2.5, -2^-100) it looks
// like a tie, but the exact value is just below 2.5, so round gives 2 and not 3. In (2^60 + 512,
// 1.5) the tie is between lower words 1 and 2, and rint takes the even 2.
TEST(Round, DoubleDoubleTable) {
    double const p60 = 0x1p60;
    std::vector<dd_case> const cases = {
        {{1.0, -0x1p-60}, {{{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}}},
        {{1.0, 0x1p-60}, {{{1.0, 0.0}, {2.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}}},
        {{-1.0, 0x1p-60}, {{{-1.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-1.0, 0.0}, {-1.0, 0.0}}}},
        {{p60, -0.5}, {{{p60, -1.0}, {p60, 0.0}, {p60, -1.0}, {p60, 0.0}, {p60, 0.0}}}},
        {{p60, 0.5}, {{{p60, 0.0}, {p60, 1.0}, {p60, 0.0}, {p60, 1.0}, {p60, 0.0}}}},
        {{p60 + 512.0, 1.5},
         {{{p60 + 512.0, 1.0},
           {p60 + 512.0, 2.0},
           {p60 + 512.0, 1.0},
           {p60 + 512.0, 2.0},
           {p60 + 512.0, 2.0}}}},
        {{-p60, 0.5}, {{{-p60, 0.0}, {-p60, 1.0}, {-p60, 1.0}, {-p60, 0.0}, {-p60, 0.0}}}},
        {{0x1p53, 0.5},
         {{{0x1p53, 0.0}, {0x1p53, 1.0}, {0x1p53, 0.0}, {0x1p53, 1.0}, {0x1p53, 0.0}}}},
        {{0x1p52 + 1.0, 0.5},
         {{{0x1p52 + 1.0, 0.0},
           {0x1p52 + 2.0, 0.0},
           {0x1p52 + 1.0, 0.0},
           {0x1p52 + 2.0, 0.0},
           {0x1p52 + 2.0, 0.0}}}},
        {{0x1p52 + 1.0, -0.5},
         {{{0x1p52, 0.0}, {0x1p52 + 1.0, 0.0}, {0x1p52, 0.0}, {0x1p52 + 1.0, 0.0}, {0x1p52, 0.0}}}},
        {{0.5, 0.0}, {{{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}}}},
        {{-0.5, 0.0}, {{{-1.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-1.0, 0.0}, {-0.0, 0.0}}}},
        {{2.5, 0.0}, {{{2.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}}}},
        {{-3.5, 0.0}, {{{-4.0, 0.0}, {-3.0, 0.0}, {-3.0, 0.0}, {-4.0, 0.0}, {-4.0, 0.0}}}},
        {{2.5, -0x1p-100}, {{{2.0, 0.0}, {3.0, 0.0}, {2.0, 0.0}, {2.0, 0.0}, {2.0, 0.0}}}},
        {{3.5, 0x1p-100}, {{{3.0, 0.0}, {4.0, 0.0}, {3.0, 0.0}, {4.0, 0.0}, {4.0, 0.0}}}},
        {{0x1.8p-1, -0.25}, {{{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}}}},
        {{0x1p-1074, 0.0}, {{{0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}}},
        {{-0x1p-1074, 0.0}, {{{-1.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}}}},
        {{0.0, 0.0}, {{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}}},
        {{-0.0, 0.0}, {{{-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}}}},
        {{-0.0, -0.0}, {{{-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}}}},
        {{1.0, -1.0}, {{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}}},
        {{5.0, -0.0}, {{{5.0, 0.0}, {5.0, 0.0}, {5.0, 0.0}, {5.0, 0.0}, {5.0, 0.0}}}},
        // Not normalised: a fraction on top of a large integer.
        {{0.5, 0x1p60}, {{{p60, 0.0}, {p60, 1.0}, {p60, 0.0}, {p60, 1.0}, {p60, 0.0}}}},
        {{H(0x7FEFFFFFFFFFFFFF), 0x1p970},
         {{{Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}}}},
        {{H(0x7FEFFFFFFFFFFFFF), 0.5},
         {{{H(0x7FEFFFFFFFFFFFFF), 0.0},
           {H(0x7FEFFFFFFFFFFFFF), 1.0},
           {H(0x7FEFFFFFFFFFFFFF), 0.0},
           {H(0x7FEFFFFFFFFFFFFF), 1.0},
           {H(0x7FEFFFFFFFFFFFFF), 0.0}}}},
        // Special values.
        {{Inf, 0.0}, {{{Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}, {Inf, 0.0}}}},
        {{-Inf, 1.0}, {{{-Inf, 0.0}, {-Inf, 0.0}, {-Inf, 0.0}, {-Inf, 0.0}, {-Inf, 0.0}}}},
        {{Inf, -Inf}, {{{PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}}}},
        {{-NaN, 1.0}, {{{PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}}}},
        {{1.5, NaN}, {{{PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}, {PNAN, PNAN}}}},
    };
    // The words are compared as bits, because == would accept -0 for +0 and would reject even the
    // right NaN.
    for (auto const &c : cases) {
        for (mode m : modes) {
            std::array<double, 2> const r = apply<2>(m, c.x);
            std::array<double, 2> const &w = c.r[static_cast<std::size_t>(m)];
            EXPECT_EQ(bits(w[0]), bits(r[0])) << mode_names[static_cast<int>(m)] << show(c.x);
            EXPECT_EQ(bits(w[1]), bits(r[1])) << mode_names[static_cast<int>(m)] << show(c.x);
        }
    }
}

// Quad-double: each word an integer or not, the lower words deciding.
struct qd_case {
    std::array<double, 4> x;
    std::array<std::array<double, 4>, 5> r;
};

TEST(Round, QuadDoubleTable) {
    // The exponents are 60 apart, more than the 53 bits of a word, so a, b, c are normalised with
    // gaps between them. All three are even integers, which leaves the fraction, and the parity at
    // a tie, to the last word.
    double const a = 0x1p200, b = 0x1p140, c = 0x1p80;
    double const PN[4] = {PNAN, PNAN, PNAN, PNAN};
    auto q = [](double w0, double w1, double w2, double w3) {
        return std::array<double, 4>{w0, w1, w2, w3};
    };
    std::array<double, 4> const nan4 = q(PN[0], PN[1], PN[2], PN[3]);
    // Directions follow the sign of the whole value, not of the word that holds the fraction. For
    // -2^200 + 3.5, floor makes the second word 3 and trunc makes it 4; round goes away from zero,
    // here downwards, to 3, while rint picks the even 4. The row with its words reversed has to
    // come out with 2^200 in front.
    std::vector<qd_case> const cases = {
        {q(a, b, c, -0.5),
         {{q(a, b, c, -1.0), q(a, b, c, 0.0), q(a, b, c, -1.0), q(a, b, c, 0.0), q(a, b, c, 0.0)}}},
        {q(a, b, c, 0x1p-100),
         {{q(a, b, c, 0.0), q(a, b, c, 1.0), q(a, b, c, 0.0), q(a, b, c, 0.0), q(a, b, c, 0.0)}}},
        {q(1.0, -0x1p-60, 0x1p-120, 0.0),
         {{q(0.0, 0.0, 0.0, 0.0), q(1.0, 0.0, 0.0, 0.0), q(0.0, 0.0, 0.0, 0.0),
           q(1.0, 0.0, 0.0, 0.0), q(1.0, 0.0, 0.0, 0.0)}}},
        {q(a, 2.5, -0x1p-60, 0x1p-200),
         {{q(a, 2.0, 0.0, 0.0), q(a, 3.0, 0.0, 0.0), q(a, 2.0, 0.0, 0.0), q(a, 2.0, 0.0, 0.0),
           q(a, 2.0, 0.0, 0.0)}}},
        {q(a, 2.5, 0.0, 0.0),
         {{q(a, 2.0, 0.0, 0.0), q(a, 3.0, 0.0, 0.0), q(a, 2.0, 0.0, 0.0), q(a, 3.0, 0.0, 0.0),
           q(a, 2.0, 0.0, 0.0)}}},
        {q(-a, 3.5, 0.0, 0.0),
         {{q(-a, 3.0, 0.0, 0.0), q(-a, 4.0, 0.0, 0.0), q(-a, 4.0, 0.0, 0.0), q(-a, 3.0, 0.0, 0.0),
           q(-a, 4.0, 0.0, 0.0)}}},
        {q(0x1p60, -0.5, 0x1p-80, -0x1p-140),
         {{q(0x1p60, -1.0, 0.0, 0.0), q(0x1p60, 0.0, 0.0, 0.0), q(0x1p60, -1.0, 0.0, 0.0),
           q(0x1p60, 0.0, 0.0, 0.0), q(0x1p60, 0.0, 0.0, 0.0)}}},
        {q(-0.0, 0.0, 0.0, 0.0),
         {{q(-0.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0),
           q(-0.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0)}}},
        {q(-0.25, 0.0, 0.0, 0.0),
         {{q(-1.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0),
           q(-0.0, 0.0, 0.0, 0.0), q(-0.0, 0.0, 0.0, 0.0)}}},
        // Not normalised: the words in the wrong order.
        {q(-0.5, c, b, a),
         {{q(a, b, c, -1.0), q(a, b, c, 0.0), q(a, b, c, -1.0), q(a, b, c, 0.0), q(a, b, c, 0.0)}}},
        {q(Inf, 1.0, 0.0, 0.0),
         {{q(Inf, 0.0, 0.0, 0.0), q(Inf, 0.0, 0.0, 0.0), q(Inf, 0.0, 0.0, 0.0),
           q(Inf, 0.0, 0.0, 0.0), q(Inf, 0.0, 0.0, 0.0)}}},
        {q(1.0, 2.0, -Inf, Inf), {{nan4, nan4, nan4, nan4, nan4}}},
        {q(1.0, 2.0, 0.0, NaN), {{nan4, nan4, nan4, nan4, nan4}}},
    };
    for (auto const &cs : cases) {
        for (mode m : modes) {
            std::array<double, 4> const r = apply<4>(m, cs.x);
            std::array<double, 4> const &w = cs.r[static_cast<std::size_t>(m)];
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(bits(w[i]), bits(r[i]))
                    << mode_names[static_cast<int>(m)] << show(cs.x) << " word " << i;
            }
        }
    }
}

// Arrays: the lanes give the element's results; in place.
template <std::size_t K, class F>
void arrays_and_in_place(F f, std::mt19937_64 &g) {
    // 53 is odd, so lanes of two, four or eight elements leave a tail, and both the lanes and the
    // tail are compared with single calls.
    std::size_t const count = 53;
    // Each word has an array of its own: a[j][i] is word j of element i.
    std::vector<std::vector<double>> a(K, std::vector<double>(count));
    std::vector<double> const sp = special_words();
    for (std::size_t i = 0; i < count; ++i) {
        std::array<double, K> x = number<K>(g, static_cast<int>(g() % 120) - 10);
        // Eight of the elements get a special word in a random position while their neighbours
        // stay ordinary, so a special case in one lane must not disturb the lanes beside it.
        if (i % 7 == 3) {
            x[g() % K] = sp[g() % sp.size()];
        }
        // Exchanging the first and last words makes these elements unnormalised. Element 31 meets
        // both conditions and can have a special word as well.
        if (i % 5 == 1) {
            std::swap(x[0], x[K - 1]);
        }
        for (std::size_t j = 0; j < K; ++j) {
            a[j][i] = x[j];
        }
    }
    // Each result array has one slot more than the call is told about. It holds GUARD, and the
    // last loop checks that it was not overwritten.
    std::vector<std::vector<double>> r(K, std::vector<double>(count + 1, GUARD));
    std::vector<std::vector<double>> io = a;
    double *rp[K];
    double const *ap[K];
    double *iop[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = r[j].data();
        ap[j] = a[j].data();
        iop[j] = io[j].data();
    }
    int32_t const m = static_cast<int32_t>(count), n = 1;
    call(f, rp, ap, &m, &n);
    // Input and output are the same arrays here. They are a copy of a, so a keeps the original
    // arguments for the single calls below; the cast only adds const for the input parameter.
    call(f, iop, const_cast<double const *const *>(iop), &m, &n);
    for (std::size_t i = 0; i < count; ++i) {
        std::array<double, K> x{};
        for (std::size_t j = 0; j < K; ++j) {
            x[j] = a[j][i];
        }
        // The expected words come from the same function applied to one element, so this test
        // shows agreement between array and single calls. Whether the values are right is settled
        // by the tests above.
        std::array<double, K> const e = one(f, x);
        for (std::size_t j = 0; j < K; ++j) {
            EXPECT_EQ(bits(e[j]), bits(r[j][i])) << "element " << i << " word " << j;
            EXPECT_EQ(bits(e[j]), bits(io[j][i])) << "in place, element " << i;
        }
    }
    for (std::size_t j = 0; j < K; ++j) {
        EXPECT_EQ(bits(GUARD), bits(r[j][count]));
    }
}

TEST(Round, ArraysAndInPlace) {
    std::mt19937_64 g = seeded("Round.ArraysAndInPlace", 20270106);
    for (mode m : modes) {
        // The generator is passed by reference and moves on, so each call works on fresh
        // arguments.
        arrays_and_in_place<2>(dd_export(m), g);
        arrays_and_in_place<4>(qd_export(m), g);
    }
}

// copysign: the sign bit of b's leading word onto a's normalised value.
TEST(Round, CopySign) {
    struct c2 {
        std::array<double, 2> a, b, r;
    };
    // A change of sign negates the whole value, so each nonzero word flips, while zero lower words
    // stay +0. Only the sign bit of b's leading word counts: (0, -1) is a negative value but gives
    // a plus, and the sign of a NaN in b is used like any other. A NaN in a gives PNAN in both
    // words, whatever b is.
    std::vector<c2> const dd = {
        {{1.5, 0x1p-60}, {-0.0, 0.0}, {-1.5, -0x1p-60}},
        {{1.5, 0x1p-60}, {0.0, -1.0}, {1.5, 0x1p-60}},
        {{-1.5, 0x1p-60}, {2.0, 0.0}, {1.5, -0x1p-60}},
        {{-0.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}},
        {{0.0, 0.0}, {-NaN, 0.0}, {-0.0, 0.0}},
        {{0.0, 0.0}, {NaN, 0.0}, {0.0, 0.0}},
        {{Inf, 0.0}, {-1.0, 0.0}, {-Inf, 0.0}},
        {{1.0, 1.0}, {-1.0, 0.0}, {-2.0, 0.0}},  // normalised first
        {{0x1p-1074, -0.0}, {1.0, 0.0}, {0x1p-1074, 0.0}},
        {{NaN, 0.0}, {-1.0, 0.0}, {PNAN, PNAN}},
        {{-NaN, 0.0}, {1.0, 0.0}, {PNAN, PNAN}},
    };
    for (auto const &c : dd) {
        std::array<double, 2> r{};
        int32_t const one_ = 1;
        ddcopysign(&r[0], &r[1], &c.a[0], &c.a[1], &c.b[0], &c.b[1], &one_, &one_);
        EXPECT_EQ(bits(c.r[0]), bits(r[0])) << show(c.a) << show(c.b);
        EXPECT_EQ(bits(c.r[1]), bits(r[1])) << show(c.a) << show(c.b);
    }
    struct c4 {
        std::array<double, 4> a, b, r;
    };
    // Words of mixed sign each flip, so 2^-60, -2^-120, 2^-180 become -2^-60, 2^-120, -2^-180. A
    // NaN below the leading word of a still makes the whole result NaN.
    std::vector<c4> const qd = {
        {{1.5, 0x1p-60, -0x1p-120, 0x1p-180},
         {-0.0, 0, 0, 0},
         {-1.5, -0x1p-60, 0x1p-120, -0x1p-180}},
        {{-2.0, 0.0, 0.0, 0.0}, {0.0, -1.0, -1.0, -1.0}, {2.0, 0.0, 0.0, 0.0}},
        {{0.0, 0.0, 0.0, 0.0}, {-Inf, 0, 0, 0}, {-0.0, 0.0, 0.0, 0.0}},
        {{1.0, 2.0, 0.0, 0.0}, {-1.0, 0, 0, 0}, {-3.0, 0.0, 0.0, 0.0}},
        {{1.0, NaN, 0.0, 0.0}, {-1.0, 0, 0, 0}, {PNAN, PNAN, PNAN, PNAN}},
    };
    for (auto const &c : qd) {
        std::array<double, 4> r{};
        int32_t const one_ = 1;
        qdcopysign(&r[0], &r[1], &r[2], &r[3], &c.a[0], &c.a[1], &c.a[2], &c.a[3], &c.b[0], &c.b[1],
                   &c.b[2], &c.b[3], &one_, &one_);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(bits(c.r[i]), bits(r[i])) << show(c.a) << show(c.b) << " word " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// fmod and remainder
// ---------------------------------------------------------------------------

// The canonical words of the exact value v: each the binary64 nearest to
// what the words before it leave.
template <std::size_t K>
std::array<double, K> canonical(mpfr_srcptr v) {
    bt_mp::number rest(EXACT);
    mpfr_set(rest.v, v, MPFR_RNDN);
    std::array<double, K> w{};
    for (std::size_t i = 0; i < K; ++i) {
        // Adding +0.0 turns -0 into +0 and changes no other value. MPFR can hand over a negative
        // zero, for example for fmod(-4, 2); rem_expected sets the sign of a leading zero itself
        // afterwards.
        w[i] = mpfr_get_d(rest.v, MPFR_RNDN) + 0.0;
        mpfr_sub_d(rest.v, rest.v, w[i], MPFR_RNDN);
    }
    return w;
}

// Computes one remainder through the array interface, as a 1 by 1 array with a pointer to each
// word. nearest selects remainder, whose quotient is rounded to nearest-even, instead of fmod,
// whose quotient is truncated: for 7 and 2 the quotient 3.5 becomes 4 or 3, and the result -1 or
// 1.
template <std::size_t K>
std::array<double, K> rem_call(bool nearest, std::array<double, K> const &x,
                               std::array<double, K> const &y) {
    std::array<double, K> r{};
    double *rp[K];
    double const *xp[K];
    double const *yp[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = &r[j];
        xp[j] = &x[j];
        yp[j] = &y[j];
    }
    int32_t const n1 = 1;
    if constexpr (K == 2) {
        call(nearest ? ddremainder : ddfmod, rp, xp, yp, &n1, &n1);
    } else {
        call(nearest ? qdremainder : qdfmod, rp, xp, yp, &n1, &n1);
    }
    return r;
}

// The words of the exact remainder (MPFR at EXACT bits holds every
// remainder of sums of binary64 words exactly), cut into canonical words,
// a zero with the sign of x.
template <std::size_t K>
std::array<double, K> rem_expected(bool nearest, std::array<double, K> const &x,
                                   std::array<double, K> const &y) {
    bt_mp::number mx(EXACT), my(EXACT), r(EXACT);
    bt_mp::set_sum(mx.v, x.data(), K);
    bt_mp::set_sum(my.v, y.data(), K);
    // MPFR returns zero only if the stored result is exact, so the expectation below confirms that
    // EXACT bits were enough and that the reference itself was not rounded.
    int const inexact = nearest ? mpfr_remainder(r.v, mx.v, my.v, MPFR_RNDN)
                                : mpfr_fmod(r.v, mx.v, my.v, MPFR_RNDN);
    EXPECT_EQ(0, inexact);
    std::array<double, K> w = canonical<K>(r.v);
    // canonical gives zeros as +0, so the sign is put back here. It comes from x alone: from its
    // exact value if that is not zero, otherwise from its words. The sign of y plays no part.
    if (w[0] == 0.0) {
        bool const negative = mpfr_zero_p(mx.v) ? negative_zero(x) : mpfr_sgn(mx.v) < 0;
        w[0] = negative ? -0.0 : 0.0;
    }
    return w;
}

template <std::size_t K>
void check_remainders(std::mt19937_64 &g) {
    std::vector<std::pair<std::array<double, K>, std::array<double, K>>> xy;
    // Every pair of binades, a step apart: quotients from 2^-2000 to 2^2000.
    for (int ex = -1070; ex <= 1020; ex += 61) {
        for (int ey = -1070; ey <= 1020; ey += 67) {
            xy.push_back({number<K>(g, ex), number<K>(g, ey)});
        }
    }
    // Quotients near 1 .. 2^60 (halfway cases of remainder included:
    // x = (2k + 1) y / 2 with y even in its last bit) and words not
    // normalised.
    for (int i = 0; i < 400; ++i) {
        std::array<double, K> y = number<K>(g, static_cast<int>(g() % 40) - 20);
        std::array<double, K> x{};
        int const q = static_cast<int>(g() % 60);
        for (std::size_t j = 0; j < K; ++j) {
            // Scaling by 2^q is exact, and each word gets its own random sign. If all signs agree,
            // x is ±2^q times y and the remainder is a zero whose sign must follow x; otherwise
            // the lower words leave something over.
            x[j] = std::ldexp(y[j], q) * ((g() & 1u) != 0 ? 1.0 : -1.0);
        }
        if (i % 4 == 0) {
            double const k = static_cast<double>(g() % 1000) + 0.5;
            for (std::size_t j = 0; j < K; ++j) {
                x[j] = y[j] * 2.0 * k;  // y (2k') / 2 ... exact: y times an integer + y/2 * 2
            }
            x[0] = x[0] + 0.0;
            std::array<double, K> h = y;
            for (std::size_t j = 0; j < K; ++j) {
                h[j] = y[j] * 0.5;
            }
            for (std::size_t j = 0; j < K; ++j) {
                // With n = floor(k), from 0 to 999, this builds y * 2n + y / 2, a quotient of 2n +
                // 1/2. For n = 3 that is 6.5, which remainder rounds to the even 6, leaving y / 2.
                // The expected result is computed from the words stored in x, so it does not rest
                // on how they were built.
                x[j] = y[j] * (2.0 * std::floor(k)) + h[j];  // exact for these words
            }
        }
        xy.push_back({x, y});
        std::array<double, K> u{}, v{};
        for (std::size_t j = 0; j < K; ++j) {
            // The words of u and v are drawn independently, with exponents from -100 to 99, so
            // they may overlap or stand in any order.
            u[j] = word_about(g, static_cast<int>(g() % 200) - 100);
            v[j] = word_about(g, static_cast<int>(g() % 200) - 100);
        }
        xy.push_back({u, v});
    }
    int failures = 0;
    for (bool nearest : {false, true}) {
        for (auto const &p : xy) {
            std::array<double, K> const r = rem_call<K>(nearest, p.first, p.second);
            std::array<double, K> const e = rem_expected<K>(nearest, p.first, p.second);
            bool same = true;
            for (std::size_t j = 0; j < K; ++j) {
                // Comparing bits requires the canonical split into words and the right sign of a
                // zero, not just the right value.
                same = same && bits(r[j]) == bits(e[j]);
            }
            if (!same && ++failures <= 10) {
                ADD_FAILURE() << (nearest ? "remainder" : "fmod") << show(p.first) << show(p.second)
                              << " = " << show(r) << ", expected " << show(e);
            }
        }
    }
    EXPECT_EQ(0, failures);
}

TEST(Remainder, DoubleDoubleExactOnRandomPairs) {
    std::mt19937_64 g = seeded("Remainder.DoubleDoubleExactOnRandomPairs", 20270107);
    check_remainders<2>(g);
}

TEST(Remainder, QuadDoubleExactOnRandomPairs) {
    std::mt19937_64 g = seeded("Remainder.QuadDoubleExactOnRandomPairs", 20270108);
    check_remainders<4>(g);
}

// Special values, halfway quotients and the cases the lower words decide,
// in hex: {x, y, fmod, remainder}.
TEST(Remainder, DoubleDoubleTable) {
    struct c2 {
        std::array<double, 2> x, y, f, r;
    };
    // The largest finite binary64, (2^53 - 1) * 2^971. Modulo 3 it is 2, and so is 2^969, so the
    // row that adds the two has remainder 4 mod 3 = 1.
    double const M = H(0x7FEFFFFFFFFFFFFF);
    // Ties go to the even quotient: 2/4 = 0.5 becomes 0 and leaves 2, while 6/4 = 1.5 becomes 2
    // and leaves -2. For (1, -2^-60) over 1, fmod returns x unchanged, but remainder uses quotient
    // 1 and leaves -2^-60. An infinite y returns a finite x in normalised form, so (1, 1) becomes
    // (2, 0). A zero y, even one that cancels to zero as (1, -1), gives NaN, as does an infinite
    // x.
    std::vector<c2> const cases = {
        {{5.0, 0.0}, {2.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},
        {{7.0, 0.0}, {2.0, 0.0}, {1.0, 0.0}, {-1.0, 0.0}},
        {{-5.0, 0.0}, {2.0, 0.0}, {-1.0, 0.0}, {-1.0, 0.0}},
        {{5.0, 0.0}, {-2.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},
        {{2.0, 0.0}, {4.0, 0.0}, {2.0, 0.0}, {2.0, 0.0}},
        {{6.0, 0.0}, {4.0, 0.0}, {2.0, 0.0}, {-2.0, 0.0}},
        {{4.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
        {{-4.0, 0.0}, {2.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}},
        {{1.0, -0x1p-60}, {1.0, 0.0}, {1.0, -0x1p-60}, {-0x1p-60, 0.0}},
        {{3.0, 0x1p-70}, {3.0, 0.0}, {0x1p-70, 0.0}, {0x1p-70, 0.0}},
        {{0x1p60, 1.0}, {2.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},
        {{0x1p60, 3.0}, {2.0, 0.0}, {1.0, 0.0}, {-1.0, 0.0}},
        {{M, 0x1p969}, {3.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},
        {{0x1p1000, 0.0}, {0x1p-1074, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
        {{0x1p1000, 0.0}, {3 * 0x1p-1074, 0.0}, {0x1p-1074, 0.0}, {0x1p-1074, 0.0}},
        {{0.0, 0.0}, {3.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}},
        {{-0.0, 0.0}, {3.0, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}},
        {{1.5, 0x1p-60}, {Inf, 0.0}, {1.5, 0x1p-60}, {1.5, 0x1p-60}},
        {{1.0, 1.0}, {-Inf, 0.0}, {2.0, 0.0}, {2.0, 0.0}},
        {{-0.0, 0.0}, {Inf, 0.0}, {-0.0, 0.0}, {-0.0, 0.0}},
        {{1.0, 0.0}, {0.0, 0.0}, {PNAN, PNAN}, {PNAN, PNAN}},
        {{1.0, 0.0}, {1.0, -1.0}, {PNAN, PNAN}, {PNAN, PNAN}},
        {{Inf, 0.0}, {1.0, 0.0}, {PNAN, PNAN}, {PNAN, PNAN}},
        {{1.0, 0.0}, {NaN, 0.0}, {PNAN, PNAN}, {PNAN, PNAN}},
        {{NaN, 0.0}, {1.0, 0.0}, {PNAN, PNAN}, {PNAN, PNAN}},
        {{1.0, 0.0}, {Inf, -Inf}, {PNAN, PNAN}, {PNAN, PNAN}},
    };
    for (auto const &c : cases) {
        std::array<double, 2> const f = rem_call<2>(false, c.x, c.y);
        std::array<double, 2> const r = rem_call<2>(true, c.x, c.y);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(bits(c.f[i]), bits(f[i])) << "fmod" << show(c.x) << show(c.y);
            EXPECT_EQ(bits(c.r[i]), bits(r[i])) << "remainder" << show(c.x) << show(c.y);
        }
    }
}

TEST(Remainder, QuadDoubleTable) {
    struct c4 {
        std::array<double, 4> x, y, f, r;
    };
    double const P = PNAN;
    // In the first two rows the upper words are multiples of 4, so the last word alone decides: 3
    // over 2 is a tie at 1.5, and remainder takes quotient 2 and leaves -1, where fmod leaves 1. A
    // NaN in the last word of x is enough to make all four result words NaN.
    std::vector<c4> const cases = {
        {{0x1p200, 0x1p140, 0x1p80, 1.0}, {2.0, 0, 0, 0}, {1.0, 0, 0, 0}, {1.0, 0, 0, 0}},
        {{0x1p200, 0x1p140, 0x1p80, 3.0}, {2.0, 0, 0, 0}, {1.0, 0, 0, 0}, {-1.0, 0, 0, 0}},
        {{1.0, -0x1p-60, 0x1p-120, 0.0},
         {1.0, 0, 0, 0},
         {1.0, -0x1p-60, 0x1p-120, 0.0},
         {-0x1p-60, 0x1p-120, 0, 0}},
        {{-7.0, 0, 0, 0}, {2.0, 0, 0, 0}, {-1.0, 0, 0, 0}, {1.0, 0, 0, 0}},
        {{-0.0, 0, 0, 0}, {2.0, 0, 0, 0}, {-0.0, 0, 0, 0}, {-0.0, 0, 0, 0}},
        {{1.0, 0x1p-80, 0, 0}, {-Inf, 0, 0, 0}, {1.0, 0x1p-80, 0, 0}, {1.0, 0x1p-80, 0, 0}},
        {{1.0, 0, 0, 0}, {0.0, -0.0, 0, 0}, {P, P, P, P}, {P, P, P, P}},
        {{-Inf, 0, 0, 0}, {1.0, 0, 0, 0}, {P, P, P, P}, {P, P, P, P}},
        {{1.0, 0, 0, NaN}, {1.0, 0, 0, 0}, {P, P, P, P}, {P, P, P, P}},
    };
    for (auto const &c : cases) {
        std::array<double, 4> const f = rem_call<4>(false, c.x, c.y);
        std::array<double, 4> const r = rem_call<4>(true, c.x, c.y);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(bits(c.f[i]), bits(f[i]))
                << "fmod" << show(c.x) << show(c.y) << " word " << i;
            EXPECT_EQ(bits(c.r[i]), bits(r[i]))
                << "remainder" << show(c.x) << show(c.y) << " word " << i;
        }
    }
}

// In place: the result over either operand.
TEST(Remainder, InPlace) {
    std::mt19937_64 g = seeded("Remainder.InPlace", 20270109);
    std::size_t const count = 19;
    std::vector<double> xh(count), xl(count), yh(count), yl(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::array<double, 2> const x = number<2>(g, static_cast<int>(g() % 100));
        std::array<double, 2> const y = number<2>(g, static_cast<int>(g() % 20));
        xh[i] = x[0];
        xl[i] = x[1];
        yh[i] = y[0];
        yl[i] = y[1];
    }
    int32_t const m = static_cast<int32_t>(count), n = 1;
    for (auto f : {ddfmod, ddremainder}) {
        std::vector<double> rh(count), rl(count);
        // This call writes to separate arrays and is the reference for the two in-place calls.
        f(rh.data(), rl.data(), xh.data(), xl.data(), yh.data(), yl.data(), &m, &n);
        // The copies are made anew for each function, because the calls below overwrite them. Each
        // output word lies exactly over the same word of one operand, first x and then y, while
        // the other operand is read from its original arrays.
        std::vector<double> ah = xh, al = xl, bh = yh, bl = yl;
        f(ah.data(), al.data(), ah.data(), al.data(), yh.data(), yl.data(), &m, &n);
        f(bh.data(), bl.data(), xh.data(), xl.data(), bh.data(), bl.data(), &m, &n);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(bits(rh[i]), bits(ah[i]));
            EXPECT_EQ(bits(rl[i]), bits(al[i]));
            EXPECT_EQ(bits(rh[i]), bits(bh[i]));
            EXPECT_EQ(bits(rl[i]), bits(bl[i]));
        }
    }
}

}  // namespace
