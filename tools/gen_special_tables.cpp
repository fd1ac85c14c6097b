// gen_special_tables: prints core/ieee/special_tables.cpp, the tables of
// bitetra's error function and gamma (core/ieee/special.hpp), computed
// with MPFR at 480 bits.
//
//  - erf near 0: F(w) = erf(sqrt w) / sqrt w on w in [0, 1/4] as a
//    polynomial in t = 8 (w - 1/8), from Chebyshev interpolation.
//  - erfc in its tail: erfcx(a) = e^(a^2) erfc(a) on [1/2, 32) in pieces,
//    SPECIAL_ERFC_PIECES per binade [2^e, 2^(e+1)), e = -1 .. 4, each a
//    polynomial in t = (a - c) / h (c the centre, h the half-width), from
//    Chebyshev interpolation.
//  - e^-n = m_n 2^-E_n, n = 0 .. SPECIAL_EXPNEG_LAST, m_n in [1/2, 1)
//    the words of m_n and E_n.
//  - log gamma near its zeros: G(x) = lgamma(x) / ((x - 1)(x - 2)) on
//    [1/2, 7/2) in pieces of width 1/32 below 1 and 1/16 above, each a
//    polynomial in t = (x - c) / h, from Chebyshev interpolation.
//  - Stirling's coefficients B_2k / (2k (2k - 1)), k = 1 .. SPECIAL_STIRLING.
//  - the factorials (n - 1)! for n = 1 .. 171, and log(2 pi) / 2, pi, log pi.
// Every number is given as words, each the binary64 nearest to what the
// words before it leave.  Each polynomial's relative error against the
// function at 64 points per piece is checked here: the generator fails if
// one exceeds the bound its table promises (2^-106 for the double-double
// tables, 2^-212 for the quad-double ones).
//
// Usage: gen_special_tables > core/ieee/special_tables.cpp
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "core/ieee/special_tables.hpp"

namespace {

constexpr mpfr_prec_t PREC = 480;

using namespace binotetra;

std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

struct mp {
    mpfr_t v;
    mp() {
        mpfr_init2(v, PREC);
        mpfr_set_zero(v, 1);
    }
    mp(mp const &o) {
        mpfr_init2(v, PREC);
        mpfr_set(v, o.v, MPFR_RNDN);
    }
    mp &operator=(mp const &o) {
        mpfr_set(v, o.v, MPFR_RNDN);
        return *this;
    }
    ~mp() { mpfr_clear(v); }
};

// The k words of x, each the binary64 nearest to what the words before it
// leave.
void to_words(mpfr_srcptr x, double *w, int k) {
    mp rem;
    mpfr_set(rem.v, x, MPFR_RNDN);
    for (int i = 0; i < k; ++i) {
        w[i] = mpfr_get_d(rem.v, MPFR_RNDN);
        mpfr_sub_d(rem.v, rem.v, w[i], MPFR_RNDN);
    }
}

void print_word(double w) {
    std::printf("%a,  // 0x%016" PRIX64 " %.17g\n", w, bits(w), w);
}

// The value of k words.
void from_words(mpfr_ptr r, double const *w, int k) {
    mpfr_set_d(r, 0.0, MPFR_RNDN);
    for (int i = 0; i < k; ++i) {
        mpfr_add_d(r, r, w[i], MPFR_RNDN);
    }
}

using function = std::function<void(mpfr_ptr, mpfr_srcptr)>;

// The monomial coefficients in t of the Chebyshev interpolant of f(c + h t)
// at the n + 1 Chebyshev points of [-1, 1].
std::vector<mp> chebyshev_fit(function const &f, double c, double h, int n) {
    int const m = n + 1;
    std::vector<mp> fv(static_cast<std::size_t>(m));
    std::vector<mp> node(static_cast<std::size_t>(m));
    mp pi, t, x;
    mpfr_const_pi(pi.v, MPFR_RNDN);
    for (int j = 0; j < m; ++j) {
        // t_j = cos(pi (j + 1/2) / m)
        mpfr_mul_ui(t.v, pi.v, static_cast<unsigned long>(2 * j + 1), MPFR_RNDN);
        mpfr_div_ui(t.v, t.v, static_cast<unsigned long>(2 * m), MPFR_RNDN);
        mpfr_cos(node[static_cast<std::size_t>(j)].v, t.v, MPFR_RNDN);
        mpfr_mul_d(x.v, node[static_cast<std::size_t>(j)].v, h, MPFR_RNDN);
        mpfr_add_d(x.v, x.v, c, MPFR_RNDN);
        f(fv[static_cast<std::size_t>(j)].v, x.v);
    }
    // Chebyshev coefficients a_k = (2 / m) sum_j f_j T_k(t_j) (a_0 halved).
    std::vector<mp> a(static_cast<std::size_t>(m));
    for (int j = 0; j < m; ++j) {
        mp tkm1, tk, tkp1, term;
        mpfr_set_ui(tkm1.v, 1, MPFR_RNDN);
        mpfr_set(tk.v, node[static_cast<std::size_t>(j)].v, MPFR_RNDN);
        for (int k = 0; k < m; ++k) {
            mp const &tv = k == 0 ? tkm1 : tk;
            mpfr_mul(term.v, fv[static_cast<std::size_t>(j)].v, tv.v, MPFR_RNDN);
            mpfr_add(a[static_cast<std::size_t>(k)].v, a[static_cast<std::size_t>(k)].v, term.v,
                     MPFR_RNDN);
            if (k >= 1) {
                mpfr_mul(tkp1.v, node[static_cast<std::size_t>(j)].v, tk.v, MPFR_RNDN);
                mpfr_mul_2ui(tkp1.v, tkp1.v, 1, MPFR_RNDN);
                mpfr_sub(tkp1.v, tkp1.v, tkm1.v, MPFR_RNDN);
                tkm1 = tk;
                tk = tkp1;
            }
        }
    }
    for (int k = 0; k < m; ++k) {
        mpfr_mul_d(a[static_cast<std::size_t>(k)].v, a[static_cast<std::size_t>(k)].v,
                   (k == 0 ? 1.0 : 2.0), MPFR_RNDN);
        mpfr_div_ui(a[static_cast<std::size_t>(k)].v, a[static_cast<std::size_t>(k)].v,
                    static_cast<unsigned long>(m), MPFR_RNDN);
    }
    // Monomial coefficients: p = sum_k a_k T_k, T_k from the recurrence.
    std::vector<mp> p(static_cast<std::size_t>(m));
    std::vector<mp> tprev(static_cast<std::size_t>(m)), tcur(static_cast<std::size_t>(m)),
        tnext(static_cast<std::size_t>(m));
    mpfr_set_ui(tprev[0].v, 1, MPFR_RNDN);  // T_0
    if (m > 1) {
        mpfr_set_ui(tcur[1].v, 1, MPFR_RNDN);  // T_1
    }
    mp term;
    for (int k = 0; k < m; ++k) {
        std::vector<mp> const &tk = k == 0 ? tprev : tcur;
        for (int i = 0; i <= k; ++i) {
            mpfr_mul(term.v, a[static_cast<std::size_t>(k)].v, tk[static_cast<std::size_t>(i)].v,
                     MPFR_RNDN);
            mpfr_add(p[static_cast<std::size_t>(i)].v, p[static_cast<std::size_t>(i)].v, term.v,
                     MPFR_RNDN);
        }
        if (k >= 1 && k + 1 < m) {
            for (int i = 0; i < m; ++i) {
                mpfr_set_ui(tnext[static_cast<std::size_t>(i)].v, 0, MPFR_RNDN);
            }
            for (int i = 0; i <= k; ++i) {
                mpfr_mul_2ui(term.v, tcur[static_cast<std::size_t>(i)].v, 1, MPFR_RNDN);
                mpfr_add(tnext[static_cast<std::size_t>(i + 1)].v,
                         tnext[static_cast<std::size_t>(i + 1)].v, term.v, MPFR_RNDN);
            }
            for (int i = 0; i < k; ++i) {
                mpfr_sub(tnext[static_cast<std::size_t>(i)].v, tnext[static_cast<std::size_t>(i)].v,
                         tprev[static_cast<std::size_t>(i)].v, MPFR_RNDN);
            }
            tprev = tcur;
            tcur = tnext;
        }
    }
    return p;
}

// A fitted piece rounded to k words per coefficient, its worst relative
// error (in bits) checked at 64 points of [-1, 1].
double piece(function const &f, double c, double h, int n, int k, std::vector<double> &out) {
    std::vector<mp> const p = chebyshev_fit(f, c, h, n);
    std::vector<mp> q(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        double w[4];
        to_words(p[i].v, w, k);
        for (int j = 0; j < k; ++j) {
            out.push_back(w[j]);
        }
        from_words(q[i].v, w, k);
    }
    double worst = -1e9;
    mp t, x, y, s, e;
    for (int j = 0; j <= 64; ++j) {
        double const tj = -1.0 + j / 32.0;
        mpfr_set_d(t.v, tj, MPFR_RNDN);
        mpfr_set_d(x.v, c + h * tj, MPFR_RNDN);  // c + h t exact (dyadic)
        f(y.v, x.v);
        mpfr_set_ui(s.v, 0, MPFR_RNDN);
        for (std::size_t i = q.size(); i-- > 0;) {
            mpfr_mul(s.v, s.v, t.v, MPFR_RNDN);
            mpfr_add(s.v, s.v, q[i].v, MPFR_RNDN);
        }
        mpfr_sub(e.v, s.v, y.v, MPFR_RNDN);
        mpfr_div(e.v, e.v, y.v, MPFR_RNDN);
        double const r = std::fabs(mpfr_get_d(e.v, MPFR_RNDN));
        double const b = r > 0.0 ? std::log2(r) : -1e9;
        worst = b > worst ? b : worst;
    }
    return worst;
}

bool failed = false;

void check(char const *what, double worst, double bound) {
    std::fprintf(stderr, "gen_special_tables: %s: worst relative error 2^%.1f\n", what, worst);
    if (worst > -bound) {
        std::fprintf(stderr, "gen_special_tables: %s exceeds 2^-%.0f\n", what, bound);
        failed = true;
    }
}

void erf_small(mpfr_ptr r, mpfr_srcptr w) {
    mp a;
    mpfr_sqrt(a.v, w, MPFR_RNDN);
    mpfr_erf(r, a.v, MPFR_RNDN);
    mpfr_div(r, r, a.v, MPFR_RNDN);
}

void erfcx(mpfr_ptr r, mpfr_srcptr a) {
    mp e;
    mpfr_sqr(e.v, a, MPFR_RNDN);
    mpfr_exp(e.v, e.v, MPFR_RNDN);
    mpfr_erfc(r, a, MPFR_RNDN);
    mpfr_mul(r, r, e.v, MPFR_RNDN);
}

void lgamma_over(mpfr_ptr r, mpfr_srcptr x) {
    mp d1, d2;
    int sign = 0;
    mpfr_lgamma(r, &sign, x, MPFR_RNDN);
    mpfr_sub_ui(d1.v, x, 1, MPFR_RNDN);
    mpfr_sub_ui(d2.v, x, 2, MPFR_RNDN);
    mpfr_mul(d1.v, d1.v, d2.v, MPFR_RNDN);
    mpfr_div(r, r, d1.v, MPFR_RNDN);
}

void print_table(char const *decl, std::vector<double> const &w) {
    std::printf("%s = {\n", decl);
    for (double x : w) {
        std::printf("    ");
        print_word(x);
    }
    std::printf("};\n\n");
}

void print_number(char const *decl, mpfr_srcptr x, int k) {
    double w[4];
    to_words(x, w, k);
    std::printf("%s = {\n", decl);
    for (int i = 0; i < k; ++i) {
        std::printf("    ");
        print_word(w[i]);
    }
    std::printf("};\n\n");
}

// The erf and erfc tables of one format (k words).
void erf_tables(int k, int small_degree, int tail_degree, double bound, char const *name) {
    std::vector<double> small;
    char what[128];
    std::snprintf(what, sizeof what, "erf near 0 (%s)", name);
    check(what, piece(erf_small, 0.125, 0.125, small_degree, k, small), bound);
    char decl[160];
    std::snprintf(decl, sizeof decl, "double const special_erf_small_%s[%d]", name,
                  (small_degree + 1) * k);
    print_table(decl, small);
    std::vector<double> tail;
    double worst = -1e9;
    for (int e = SPECIAL_ERFC_FIRST_BINADE; e <= SPECIAL_ERFC_LAST_BINADE; ++e) {
        for (int i = 0; i < SPECIAL_ERFC_PIECES; ++i) {
            double const h = std::ldexp(1.0, e) / (2.0 * SPECIAL_ERFC_PIECES);
            double const c = std::ldexp(1.0, e) + (2 * i + 1) * h;
            double const b = piece(erfcx, c, h, tail_degree, k, tail);
            worst = b > worst ? b : worst;
        }
    }
    std::snprintf(what, sizeof what, "erfcx (%s)", name);
    check(what, worst, bound);
    std::snprintf(decl, sizeof decl, "double const special_erfcx_%s[%d]", name,
                  SPECIAL_ERFC_ROWS * (tail_degree + 1) * k);
    print_table(decl, tail);
    // e^-n = m 2^-E.
    std::vector<double> en;
    mp x;
    for (int n = 0; n <= SPECIAL_EXPNEG_LAST; ++n) {
        mpfr_set_si(x.v, -n, MPFR_RNDN);
        mpfr_exp(x.v, x.v, MPFR_RNDN);
        long ex = 0;
        mpfr_get_d_2exp(&ex, x.v, MPFR_RNDN);  // x = d 2^ex, d in [1/2, 1)
        // E = floor(n log2 e): m = x 2^E in (1/2, 1].
        long const big_e = -ex + 0;
        mpfr_mul_2si(x.v, x.v, big_e, MPFR_RNDN);
        double w[4];
        to_words(x.v, w, k);
        for (int j = 0; j < k; ++j) {
            en.push_back(w[j]);
        }
        en.push_back(static_cast<double>(big_e));
    }
    std::snprintf(decl, sizeof decl, "double const special_expneg_%s[%d]", name,
                  (SPECIAL_EXPNEG_LAST + 1) * (k + 1));
    print_table(decl, en);
}

}  // namespace

int main() {
    std::printf(
        "// Generated by tools/gen_special_tables.cpp; do not edit.\n"
        "// Regenerate: build/gcc/tests/gen_special_tables > core/ieee/special_tables.cpp\n"
        "// (the test tables.special compares this file with the generator's output).\n"
        "//\n"
        "// Computed with MPFR at %d bits.  Every word is an exact hex-float\n"
        "// literal, followed by its bit pattern and a decimal.\n"
        "#include \"core/ieee/special_tables.hpp\"\n"
        "\n"
        "namespace binotetra {\n"
        "\n",
        static_cast<int>(PREC));
    erf_tables(2, SPECIAL_ERF_SMALL_DD, SPECIAL_ERFC_DD, 106.0, "dd");
    erf_tables(4, SPECIAL_ERF_SMALL_QD, SPECIAL_ERFC_QD, 212.0, "qd");
    // log gamma near its zeros.
    std::vector<double> g;
    double worst = -1e9;
    for (int i = 0; i < SPECIAL_LGAMMA_ROWS; ++i) {
        double c, h;
        if (i < SPECIAL_LGAMMA_LOW_ROWS) {
            h = 1.0 / 64.0;
            c = 0.5 + (2 * i + 1) * h;
        } else {
            h = 1.0 / 32.0;
            c = 1.0 + (2 * (i - SPECIAL_LGAMMA_LOW_ROWS) + 1) * h;
        }
        double const b = piece(lgamma_over, c, h, SPECIAL_LGAMMA_QD, 4, g);
        worst = b > worst ? b : worst;
    }
    check("lgamma near its zeros (qd)", worst, 212.0);
    char decl[160];
    std::snprintf(decl, sizeof decl, "double const special_lgamma_qd[%d]",
                  SPECIAL_LGAMMA_ROWS * (SPECIAL_LGAMMA_QD + 1) * 4);
    print_table(decl, g);
    // Stirling's coefficients.
    std::vector<double> st;
    mp b, d;
    for (int k = 1; k <= SPECIAL_STIRLING; ++k) {
        // B_2k = (-1)^(k+1) 2 (2k)! zeta(2k) / (2 pi)^(2k).
        mp tp;
        mpfr_zeta_ui(b.v, static_cast<unsigned long>(2 * k), MPFR_RNDN);
        mpfr_fac_ui(tp.v, static_cast<unsigned long>(2 * k), MPFR_RNDN);
        mpfr_mul(b.v, b.v, tp.v, MPFR_RNDN);
        mpfr_mul_2ui(b.v, b.v, 1, MPFR_RNDN);
        mpfr_const_pi(tp.v, MPFR_RNDN);
        mpfr_mul_2ui(tp.v, tp.v, 1, MPFR_RNDN);
        mpfr_pow_ui(tp.v, tp.v, static_cast<unsigned long>(2 * k), MPFR_RNDN);
        mpfr_div(b.v, b.v, tp.v, MPFR_RNDN);
        if (k % 2 == 0) {
            mpfr_neg(b.v, b.v, MPFR_RNDN);
        }
        mpfr_set_ui(d.v, static_cast<unsigned long>(2 * k * (2 * k - 1)), MPFR_RNDN);
        mpfr_div(b.v, b.v, d.v, MPFR_RNDN);
        double w[4];
        to_words(b.v, w, 4);
        for (double x : w) {
            st.push_back(x);
        }
    }
    std::snprintf(decl, sizeof decl, "double const special_stirling_qd[%d]", SPECIAL_STIRLING * 4);
    print_table(decl, st);
    // (n - 1)! for n = 1 .. SPECIAL_FACTORIALS.
    std::vector<double> fa;
    mp f;
    mpfr_set_ui(f.v, 1, MPFR_RNDN);
    for (int n = 1; n <= SPECIAL_FACTORIALS; ++n) {
        if (n > 1) {
            mpfr_mul_ui(f.v, f.v, static_cast<unsigned long>(n - 1), MPFR_RNDN);
        }
        double w[4];
        to_words(f.v, w, 4);
        for (double x : w) {
            fa.push_back(x);
        }
    }
    std::snprintf(decl, sizeof decl, "double const special_factorial_qd[%d]",
                  SPECIAL_FACTORIALS * 4);
    print_table(decl, fa);
    mp c;
    mpfr_const_pi(c.v, MPFR_RNDN);
    print_number("double const special_pi_qd[4]", c.v, 4);
    mpfr_log(c.v, c.v, MPFR_RNDN);
    print_number("double const special_log_pi_qd[4]", c.v, 4);
    mpfr_const_pi(c.v, MPFR_RNDN);
    mpfr_mul_2ui(c.v, c.v, 1, MPFR_RNDN);
    mpfr_log(c.v, c.v, MPFR_RNDN);
    mpfr_div_2ui(c.v, c.v, 1, MPFR_RNDN);
    print_number("double const special_half_log_2pi_qd[4]", c.v, 4);
    std::printf("}  // namespace binotetra\n");
    mpfr_free_cache();
    return failed ? EXIT_FAILURE : 0;
}
