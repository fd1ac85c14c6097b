// gen_qd_tables: prints core/fun/qd_tables.cpp, the constants and tables
// of the quad-double elementary functions, to standard output.
//
//   build/gcc/tests/gen_qd_tables > core/fun/qd_tables.cpp
//
// Every quad-double (c0, c1, c2, c3) is rounded component by component from
// its exact value v: c0 is the binary64 nearest to v, c1 the binary64 nearest
// to v - c0, c2 nearest to v - c0 - c1, c3 nearest to v - c0 - c1 - c2, the
// differences being exact and every rounding to nearest, ties to even.  v is
// computed with MPFR at WORK_BITS and again at CHECK_BITS; the program stops
// with an error, printing nothing, if the two give different words (which
// would mean that some remainder lies too close to a tie to be trusted).
//
// The one word that does not follow the rule is c3 of e, kept at its
// established value (see E_C3_KEPT below).
#include <mpfr.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/qd/qd.hpp"

namespace {

constexpr mpfr_prec_t WORK_BITS = 640;
constexpr mpfr_prec_t CHECK_BITS = 1024;
constexpr int TABLE_ROWS = 256;  // rows k = 1 .. 256 of sin and cos of k*pi/1024
constexpr int FACT_FIRST = 3;    // inverse factorials 1/k!, k = 3 .. 17
constexpr int FACT_LAST = 17;

// c3 of e as qdexp's defined result for the argument 1 has it: one unit in
// the last place below the binary64 nearest to the remainder.
constexpr std::uint64_t E_C3_KEPT = 0x35CC5A6D2B53C26CULL;

struct words {
    double c[4];
};

std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

double from_bits(std::uint64_t u) {
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

[[noreturn]] void fail(char const *what) {
    std::fprintf(stderr, "gen_qd_tables: %s\n", what);
    std::exit(1);
}

// The component-wise nearest expansion of v (v is consumed).
words expand(mpfr_t v) {
    words w{};
    for (double &c : w.c) {
        c = mpfr_get_d(v, MPFR_RNDN);
        // The remainder v - c has no bit outside the precision of v.
        if (mpfr_sub_d(v, v, c, MPFR_RNDN) != 0) {
            fail("inexact remainder");
        }
    }
    return w;
}

// One constant or table row, evaluated at a given precision.
using evaluator = void (*)(mpfr_t out, long k);

void eval_ln2(mpfr_t out, long) {
    mpfr_const_log2(out, MPFR_RNDN);
}

void eval_e(mpfr_t out, long) {
    mpfr_set_ui(out, 1, MPFR_RNDN);
    mpfr_exp(out, out, MPFR_RNDN);
}

// pi * 2^scale
void eval_pi_scaled(mpfr_t out, long scale) {
    mpfr_const_pi(out, MPFR_RNDN);
    mpfr_mul_2si(out, out, scale, MPFR_RNDN);
}

void eval_inv_fact(mpfr_t out, long k) {
    mpfr_fac_ui(out, static_cast<unsigned long>(k), MPFR_RNDN);  // exact at these precisions
    mpfr_ui_div(out, 1, out, MPFR_RNDN);
}

// k * pi / 1024, the table angle of row k, at the precision of out.
void table_angle(mpfr_t out, long k) {
    mpfr_const_pi(out, MPFR_RNDN);
    mpfr_mul_si(out, out, k, MPFR_RNDN);
    mpfr_div_2ui(out, out, 10, MPFR_RNDN);
}

void eval_sin_row(mpfr_t out, long k) {
    table_angle(out, k);
    mpfr_sin(out, out, MPFR_RNDN);
}

void eval_cos_row(mpfr_t out, long k) {
    table_angle(out, k);
    mpfr_cos(out, out, MPFR_RNDN);
}

// The expansion of f(k), the same at both precisions.
words generate(evaluator f, long k) {
    words w[2];
    mpfr_prec_t const precisions[2] = {WORK_BITS, CHECK_BITS};
    for (int i = 0; i < 2; ++i) {
        mpfr_t v;
        mpfr_init2(v, precisions[i]);
        f(v, k);
        w[i] = expand(v);
        mpfr_clear(v);
    }
    for (int j = 0; j < 4; ++j) {
        if (bits(w[0].c[j]) != bits(w[1].c[j])) {
            fail("a component differs between the working and the check precision");
        }
    }
    return w[0];
}

std::string hex(double x) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016" PRIX64, bits(x));
    return buf;
}

// One word as written in the tables of both libraries: the exact hex-float
// literal, then its bit pattern and a decimal that reads back to it.
void print_word(double w, char const *close) {
    std::printf("%a%s,  // 0x%016" PRIX64 " %.17g\n", w, close, bits(w), w);
}

// A named quad-double constant: one component a line.
void print_constant(char const *comment, char const *name, words const &w,
                    char const *c3_note = nullptr) {
    std::printf("\n%s\nqd_value const %s = {\n", comment, name);
    for (int j = 0; j < 4; ++j) {
        if (j == 3 && c3_note) {
            std::printf("%s", c3_note);
        }
        std::printf("    ");
        print_word(w.c[j], "");
    }
    std::printf("};\n");
}

// A table of quad-doubles: a line naming the index, then the row, one
// component a line.
void print_table(char const *comment, char const *name, evaluator f, long first, long last,
                 char const *index_name, words *out = nullptr) {
    std::printf("\n%s\nqd_value const %s[%ld] = {\n", comment, name, last - first + 1);
    for (long k = first; k <= last; ++k) {
        words const w = generate(f, k);
        if (out != nullptr) {
            out[k - first] = w;
        }
        std::printf("    // %s = %ld\n", index_name, k);
        for (int j = 0; j < 4; ++j) {
            std::printf(j == 0 ? "    {" : "     ");
            print_word(w.c[j], j == 3 ? "}" : "");
        }
    }
    std::printf("};\n");
}

// The table of qd_split (core/qd/qd.hpp) of the rows w[0 .. count-1]: the
// splits of c0, c1 and c2, one pair a line.
void print_split_table(char const *comment, char const *name, words const *w, long count,
                       long first, char const *index_name) {
    std::printf("\n%s\nqd_splits const %s[%ld] = {\n", comment, name, count);
    for (long i = 0; i < count; ++i) {
        binotetra::qd_splits const s =
            binotetra::qd_split({w[i].c[0], w[i].c[1], w[i].c[2], w[i].c[3]});
        binotetra::dd_value const p[3] = {s.s0, s.s1, s.s2};
        std::printf("    // %s = %ld\n", index_name, first + i);
        for (int j = 0; j < 3; ++j) {
            std::printf(j == 0 ? "    {{" : "     {");
            print_word(p[j].hi, "");
            std::printf("      ");
            print_word(p[j].lo, j == 2 ? "}}" : "}");
        }
    }
    std::printf("};\n");
}

}  // namespace

int main() {
    std::printf(
        "// Generated by tools/gen_qd_tables.cpp; do not edit.\n"
        "// Regenerate: build/gcc/tests/gen_qd_tables > core/fun/qd_tables.cpp\n"
        "// (the test tables.tetrafun compares this file with the generator's output).\n"
        "//\n"
        "// Every quad-double (c0, c1, c2, c3) is its exact value v rounded component\n"
        "// by component: c0 is the binary64 nearest to v, c1 the binary64 nearest to\n"
        "// v - c0, c2 nearest to v - c0 - c1, c3 nearest to v - c0 - c1 - c2 (exact\n"
        "// differences, ties to even), v computed with MPFR at %ld bits and checked\n"
        "// at %ld.  Only c3 of e departs from the rule, as noted there.  Every word\n"
        "// is an exact hex-float literal, followed by its bit pattern and a decimal.\n"
        "#include \"core/fun/qd_tables.hpp\"\n"
        "\n"
        "namespace binotetra {\n",
        static_cast<long>(WORK_BITS), static_cast<long>(CHECK_BITS));

    print_constant("// ln 2", "qd_ln2", generate(eval_ln2, 0));

    words e = generate(eval_e, 0);
    double const e_c3_nearest = e.c[3];
    e.c[3] = from_bits(E_C3_KEPT);
    if (bits(e_c3_nearest) == E_C3_KEPT) {
        fail("c3 of e is the nearest binary64 after all; drop the exception");
    }
    std::string const e_note =
        "    // c3 is the word of qdexp's defined result for the argument 1,\n"
        "    // not the binary64 nearest to the remainder, which is\n"
        "    // " +
        hex(e_c3_nearest) + ".\n";
    print_constant("// e", "qd_e", e, e_note.c_str());

    print_constant("// 2 pi", "qd_2pi", generate(eval_pi_scaled, 1));
    print_constant("// pi / 2", "qd_pi2", generate(eval_pi_scaled, -1));
    print_constant("// pi / 1024", "qd_pi1024", generate(eval_pi_scaled, -10));

    words fact[FACT_LAST - FACT_FIRST + 1];
    print_table("// 1/k! for k = 3 .. 17; entry k - 3 holds 1/k!.", "qd_inv_fact", eval_inv_fact,
                FACT_FIRST, FACT_LAST, "k", fact);
    print_table("// sin(k pi / 1024) for k = 1 .. 256; entry k - 1 holds row k.", "qd_sin_rows",
                eval_sin_row, 1, TABLE_ROWS, "k");
    print_table("// cos(k pi / 1024) for k = 1 .. 256; entry k - 1 holds row k.", "qd_cos_rows",
                eval_cos_row, 1, TABLE_ROWS, "k");
    print_split_table("// qd_split of 1/k! (the splits of c0, c1, c2), entry k - 3.",
                      "qd_inv_fact_splits", fact, FACT_LAST - FACT_FIRST + 1, FACT_FIRST, "k");

    std::printf("\n}  // namespace binotetra\n");
    return 0;
}
