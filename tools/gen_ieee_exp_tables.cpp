// gen_ieee_exp_tables: prints core/ieee/ieee_exp_tables.cpp, the constants
// of bitetra's IEEE-grade exponentials (core/ieee/exp.hpp), computed with
// MPFR at 640 bits and checked at 1280.
//
//  - ln 2 as six words for the reduction x - m ln 2 with |m| < 2^11: the
//    first five rounded to 42 significant bits, so that m times each is an
//    exact binary64 product, the sixth to 53; each word is rounded (to
//    nearest-even) from what the words before it leave of ln 2.
//  - The overflow threshold ln(2^1024 - 2^970), the argument above which
//    e^x rounds beyond DBL_MAX, as four words each the binary64 nearest to
//    what the words before it leave, and the signs of what the first two and
//    the first four leave (the threshold is irrational: never zero).
//  - The same words and signs for the thresholds of exp2, log2(2^1024 -
//    2^970), and of sinh and cosh, asinh(2^1024 - 2^970) (acosh of it
//    differs by about 2^-2050, far below the spacing 2^-1074 of the sums of
//    binary64 words near 710, so the one table serves both).
//
// Usage: gen_ieee_exp_tables > core/ieee/ieee_exp_tables.cpp
#include <mpfr.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mpfr_prec_t PREC = 640;
constexpr mpfr_prec_t CHECK = 1280;
constexpr int LN2_WORDS = 6;
constexpr int LN2_SHORT_BITS = 42;
constexpr int THRESHOLD_WORDS = 4;

std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// The words of x: word i rounded to bits_of(i) significant bits from the
// exact remainder; the remainder left after the last word into rest.
template <class B>
void to_words(mpfr_srcptr x, double *w, int k, B bits_of, mpfr_ptr rest) {
    mpfr_t rem, word;
    mpfr_init2(rem, mpfr_get_prec(x));
    mpfr_set(rem, x, MPFR_RNDN);
    for (int i = 0; i < k; ++i) {
        mpfr_init2(word, bits_of(i));
        mpfr_set(word, rem, MPFR_RNDN);
        w[i] = mpfr_get_d(word, MPFR_RNDN);  // exact: at most 53 bits
        mpfr_clear(word);
        mpfr_sub_d(rem, rem, w[i], MPFR_RNDN);  // exact at this precision
    }
    mpfr_set(rest, rem, MPFR_RNDN);
    mpfr_clear(rem);
}

void print_words(double const *w, int k) {
    for (int i = 0; i < k; ++i) {
        std::printf("    %a,  // 0x%016" PRIX64 " %.17g\n", w[i], bits(w[i]), w[i]);
    }
}

// ln 2 and ln(2^1024 - 2^970) at precision p, their words and the rests.
struct values {
    double ln2[LN2_WORDS];
    double t[THRESHOLD_WORDS];
    int rest2_sign;
    int rest4_sign;
};

values compute(mpfr_prec_t p) {
    values v{};
    mpfr_t x, rest, t2;
    mpfr_inits2(p, x, rest, t2, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_log2(x, MPFR_RNDN);
    to_words(
        x, v.ln2, LN2_WORDS,
        [](int i) { return static_cast<mpfr_prec_t>(i < LN2_WORDS - 1 ? LN2_SHORT_BITS : 53); },
        rest);
    // 2^1024 - 2^970 = 2^970 (2^54 - 1), exact.
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_mul_2ui(x, x, 54, MPFR_RNDN);
    mpfr_sub_ui(x, x, 1, MPFR_RNDN);
    mpfr_mul_2ui(x, x, 970, MPFR_RNDN);
    mpfr_log(x, x, MPFR_RNDN);
    auto full = [](int) { return static_cast<mpfr_prec_t>(53); };
    double w2[2];
    to_words(x, w2, 2, full, t2);
    v.rest2_sign = mpfr_sgn(t2);
    to_words(x, v.t, THRESHOLD_WORDS, full, rest);
    v.rest4_sign = mpfr_sgn(rest);
    mpfr_clears(x, rest, t2, static_cast<mpfr_ptr>(nullptr));
    return v;
}

bool same(values const &a, values const &b) {
    return std::memcmp(a.ln2, b.ln2, sizeof a.ln2) == 0 && std::memcmp(a.t, b.t, sizeof a.t) == 0 &&
           a.rest2_sign == b.rest2_sign && a.rest4_sign == b.rest4_sign;
}

// The threshold words of exp2, sinh and cosh: x at precision p, its four
// words (each the binary64 nearest to what the words before it leave) and
// the signs of what the first two and the first four leave.
struct threshold {
    double t[THRESHOLD_WORDS];
    int rest2_sign;
    int rest4_sign;
};

threshold threshold_of(mpfr_srcptr x) {
    threshold v{};
    mpfr_t rest;
    mpfr_init2(rest, mpfr_get_prec(x));
    auto full = [](int) { return static_cast<mpfr_prec_t>(53); };
    double w2[2];
    to_words(x, w2, 2, full, rest);
    v.rest2_sign = mpfr_sgn(rest);
    to_words(x, v.t, THRESHOLD_WORDS, full, rest);
    v.rest4_sign = mpfr_sgn(rest);
    mpfr_clear(rest);
    return v;
}

struct family_values {
    threshold exp2;
    threshold sinh;
};

family_values compute_family(mpfr_prec_t p) {
    family_values v{};
    mpfr_t big, x;
    mpfr_inits2(p, big, x, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ui(big, 1, MPFR_RNDN);  // 2^1024 - 2^970 = 2^970 (2^54 - 1), exact
    mpfr_mul_2ui(big, big, 54, MPFR_RNDN);
    mpfr_sub_ui(big, big, 1, MPFR_RNDN);
    mpfr_mul_2ui(big, big, 970, MPFR_RNDN);
    mpfr_log2(x, big, MPFR_RNDN);
    v.exp2 = threshold_of(x);
    mpfr_asinh(x, big, MPFR_RNDN);
    v.sinh = threshold_of(x);
    mpfr_clears(big, x, static_cast<mpfr_ptr>(nullptr));
    return v;
}

bool same_threshold(threshold const &a, threshold const &b) {
    return std::memcmp(a.t, b.t, sizeof a.t) == 0 && a.rest2_sign == b.rest2_sign &&
           a.rest4_sign == b.rest4_sign && a.rest2_sign != 0 && a.rest4_sign != 0;
}

void print_threshold(char const *name, threshold const &v) {
    std::printf("double const %s[IEEE_EXP_OVER_WORDS] = {\n", name);
    print_words(v.t, THRESHOLD_WORDS);
    std::printf("};\ndouble const %s_rest2 = %.1f;\ndouble const %s_rest4 = %.1f;\n", name,
                static_cast<double>(v.rest2_sign), name, static_cast<double>(v.rest4_sign));
}

// The thresholds of exp2, sinh and cosh, printed after the constants of e^x.
bool print_family() {
    family_values const v = compute_family(PREC);
    family_values const w = compute_family(CHECK);
    if (!same_threshold(v.exp2, w.exp2) || !same_threshold(v.sinh, w.sinh)) {
        return false;
    }
    std::printf(
        "\n"
        "// log2(2^1024 - 2^970), the argument from which 2^x rounds beyond DBL_MAX,\n"
        "// and asinh(2^1024 - 2^970), that of sinh x and cosh x, as the words of\n"
        "// ieee_exp_over with the signs of what two and four of them leave.\n");
    print_threshold("ieee_exp2_over", v.exp2);
    print_threshold("ieee_sinh_over", v.sinh);
    return true;
}

}  // namespace

int main() {
    values const v = compute(PREC);
    if (!same(v, compute(CHECK)) || v.rest2_sign == 0 || v.rest4_sign == 0) {
        std::fprintf(stderr, "gen_ieee_exp_tables: the words change with the precision\n");
        return EXIT_FAILURE;
    }
    std::printf(
        "// Generated by tools/gen_ieee_exp_tables.cpp; do not edit.\n"
        "// Regenerate: build/gcc/tests/gen_ieee_exp_tables > core/ieee/ieee_exp_tables.cpp\n"
        "// (the test tables.ieee_exp compares this file with the generator's output).\n"
        "//\n"
        "// Computed with MPFR at %d bits and checked at %d.  Every word is an exact\n"
        "// hex-float literal, followed by its bit pattern and a decimal.\n"
        "#include \"core/ieee/ieee_exp_tables.hpp\"\n"
        "\n"
        "namespace binotetra {\n"
        "\n"
        "// ln 2: five words of %d significant bits and one of 53, each rounded\n"
        "// from what the words before it leave.\n"
        "double const ieee_exp_ln2[IEEE_EXP_LN2_WORDS] = {\n",
        static_cast<int>(PREC), static_cast<int>(CHECK), LN2_SHORT_BITS);
    print_words(v.ln2, LN2_WORDS);
    std::printf(
        "};\n"
        "\n"
        "// ln(2^1024 - 2^970), each word the binary64 nearest to what the words\n"
        "// before it leave.\n"
        "double const ieee_exp_over[IEEE_EXP_OVER_WORDS] = {\n");
    print_words(v.t, THRESHOLD_WORDS);
    std::printf(
        "};\n"
        "\n"
        "// The signs of ln(2^1024 - 2^970) minus its first two words and minus\n"
        "// all four.\n"
        "double const ieee_exp_over_rest2 = %.1f;\n"
        "double const ieee_exp_over_rest4 = %.1f;\n",
        static_cast<double>(v.rest2_sign), static_cast<double>(v.rest4_sign));
    if (!print_family()) {
        std::fprintf(stderr,
                     "gen_ieee_exp_tables: the threshold words change with the precision\n");
        return EXIT_FAILURE;
    }
    std::printf("\n}  // namespace binotetra\n");
    mpfr_free_cache();
    return 0;
}
