// Accuracy of ddgauss, ddinv and ddlu on random systems of order 20,
// against a 400-bit MPFR solution of the same double-double inputs.
//
// Bounds.  The double-double operations are accurate to a few units of
// u = 2^-104 relative to their operands, so elimination has a backward
// error of about n u |L| |U| and the forward error of the solution and of
// each column of the inverse is about n * cond(A) * u:
//
//   max_i |x_i - x*_i| / max_i |x*_i|          <= n * cond_inf(A) * 2^-104
//   max_ij |V_ij - V*_ij| / max_ij |V*_ij|     <= n * cond_inf(A) * 2^-104
//   |(L U - A)_ij|                             <= n * 2^-104 * (|L| |U|)_ij
//
// with cond_inf(A) = ||A||_inf ||A^-1||_inf from the MPFR inverse.  Any
// mistake in a loop bound, a loop direction, the pivoting or the
// substitutions leaves errors of order 1 or at best 2^-53, far above these.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "binolin.h"
#include "support/bits.hpp"

namespace {

constexpr mpfr_prec_t PREC = 400;
constexpr std::int32_t N = 20;
constexpr std::size_t SN = static_cast<std::size_t>(N);

// A vector of MPFR numbers at PREC bits.
struct mp_vector {
    std::vector<__mpfr_struct> v;
    explicit mp_vector(std::size_t count) : v(count) {
        for (auto &x : v) {
            mpfr_init2(&x, PREC);
            mpfr_set_zero(&x, 1);
        }
    }
    ~mp_vector() {
        for (auto &x : v) {
            mpfr_clear(&x);
        }
    }
    mp_vector(mp_vector const &) = delete;
    mp_vector &operator=(mp_vector const &) = delete;
    mpfr_ptr operator[](std::size_t k) { return &v[k]; }
};

// Uniform in [-1, 1) from 53 random bits; both steps are exact.
double uniform(std::mt19937_64 &g) {
    return std::ldexp(static_cast<double>(g() >> 11), -53) * 2.0 - 1.0;
}

// A double-double with a random low word, |lo| < ulp(hi)/2.
void random_dd(std::mt19937_64 &g, double scale, double shift, double &hi, double &lo) {
    hi = uniform(g) * scale + shift;
    lo = std::ldexp(hi * uniform(g), -54);
}

void set_dd(mpfr_ptr r, double hi, double lo) {
    mpfr_set_d(r, hi, MPFR_RNDN);
    mpfr_add_d(r, r, lo, MPFR_RNDN);  // exact at PREC bits
}

// Solves A X = B for m right-hand sides by elimination with partial
// pivoting at PREC bits; A (n*n) and B (n*m) are column-major and
// overwritten; X replaces B.
void mp_solve(mp_vector &a, mp_vector &b, std::size_t n, std::size_t m) {
    mpfr_t r, t;
    mpfr_inits2(PREC, r, t, static_cast<mpfr_ptr>(nullptr));
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t p = j;
        for (std::size_t i = j + 1; i < n; ++i) {
            if (mpfr_cmpabs(a[i + j * n], a[p + j * n]) > 0) {
                p = i;
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            mpfr_swap(a[j + k * n], a[p + k * n]);
        }
        for (std::size_t k = 0; k < m; ++k) {
            mpfr_swap(b[j + k * n], b[p + k * n]);
        }
        for (std::size_t i = j + 1; i < n; ++i) {
            mpfr_div(r, a[i + j * n], a[j + j * n], MPFR_RNDN);
            for (std::size_t k = j; k < n; ++k) {
                mpfr_mul(t, r, a[j + k * n], MPFR_RNDN);
                mpfr_sub(a[i + k * n], a[i + k * n], t, MPFR_RNDN);
            }
            for (std::size_t k = 0; k < m; ++k) {
                mpfr_mul(t, r, b[j + k * n], MPFR_RNDN);
                mpfr_sub(b[i + k * n], b[i + k * n], t, MPFR_RNDN);
            }
        }
    }
    for (std::size_t k = 0; k < m; ++k) {
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t l = i + 1; l < n; ++l) {
                mpfr_mul(t, a[i + l * n], b[l + k * n], MPFR_RNDN);
                mpfr_sub(b[i + k * n], b[i + k * n], t, MPFR_RNDN);
            }
            mpfr_div(b[i + k * n], b[i + k * n], a[i + i * n], MPFR_RNDN);
        }
    }
    mpfr_clears(r, t, static_cast<mpfr_ptr>(nullptr));
}

// max over rows of the sum of |entries|, of an n*n column-major matrix.
double mp_norm_inf(mp_vector &a, std::size_t n) {
    mpfr_t s, t;
    mpfr_inits2(PREC, s, t, static_cast<mpfr_ptr>(nullptr));
    double best = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_zero(s, 1);
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_abs(t, a[i + j * n], MPFR_RNDN);
            mpfr_add(s, s, t, MPFR_RNDN);
        }
        best = std::fmax(best, mpfr_get_d(s, MPFR_RNDU));
    }
    mpfr_clears(s, t, static_cast<mpfr_ptr>(nullptr));
    return best;
}

// max_k |(hi[k] + lo[k]) - ref[k]| / max_k |ref[k]|, rounded up.
double relative_error(std::vector<double> const &hi, std::vector<double> const &lo,
                      mp_vector &ref) {
    mpfr_t d, big;
    mpfr_inits2(PREC, d, big, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_zero(big, 1);
    double worst = 0.0;
    for (std::size_t k = 0; k < hi.size(); ++k) {
        set_dd(d, hi[k], lo[k]);
        mpfr_sub(d, d, ref[k], MPFR_RNDN);
        worst = std::fmax(worst, std::fabs(mpfr_get_d(d, MPFR_RNDA)));
        if (mpfr_cmpabs(ref[k], big) > 0) {
            mpfr_abs(big, ref[k], MPFR_RNDN);
        }
    }
    double const scale = mpfr_get_d(big, MPFR_RNDZ);
    mpfr_clears(d, big, static_cast<mpfr_ptr>(nullptr));
    return worst / scale;
}

// The MPFR inverse of the double-double matrix (hi, lo) and cond_inf.
double mp_inverse(std::vector<double> const &hi, std::vector<double> const &lo, mp_vector &inv) {
    mp_vector a(SN * SN), a0(SN * SN);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        set_dd(a[k], hi[k], lo[k]);
        set_dd(a0[k], hi[k], lo[k]);
    }
    for (std::size_t i = 0; i < SN; ++i) {
        mpfr_set_ui(inv[i + i * SN], 1, MPFR_RNDN);
    }
    mp_solve(a, inv, SN, SN);
    return mp_norm_inf(a0, SN) * mp_norm_inf(inv, SN);
}

// A general random matrix (pivoting is needed) and a random right-hand
// side, both with low words.
TEST(DdgaussAccuracy, RandomSystemAgainstMpfr) {
    std::mt19937_64 g(20240917);
    std::vector<double> a_hi(SN * SN), a_lo(SN * SN), b_hi(SN), b_lo(SN), x_hi(SN), x_lo(SN);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        random_dd(g, 1.0, 0.0, a_hi[k], a_lo[k]);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        random_dd(g, 1.0, 0.0, b_hi[k], b_lo[k]);
    }

    mp_vector inv(SN * SN), a(SN * SN), x(SN);
    double const cond = mp_inverse(a_hi, a_lo, inv);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        set_dd(a[k], a_hi[k], a_lo[k]);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        set_dd(x[k], b_hi[k], b_lo[k]);
    }
    mp_solve(a, x, SN, 1);

    ddgauss(x_hi.data(), x_lo.data(), a_hi.data(), a_lo.data(), b_hi.data(), b_lo.data(), &N);
    double const bound = N * cond * std::ldexp(1.0, -104);
    double const err = relative_error(x_hi, x_lo, x);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LT(cond, 1e5);  // the system is well conditioned
    EXPECT_LE(err, bound) << "cond " << cond;
}

// ddinv and ddlu do not pivot: a matrix with a heavy diagonal, so that
// elimination in the given order is stable.
void dominant_matrix(std::vector<double> &hi, std::vector<double> &lo) {
    std::mt19937_64 g(7013);
    hi.resize(SN * SN);
    lo.resize(SN * SN);
    for (std::size_t j = 0; j < SN; ++j) {
        for (std::size_t i = 0; i < SN; ++i) {
            double const shift = i == j ? (j % 2 == 0 ? 10.0 : -10.0) : 0.0;
            random_dd(g, 1.0, shift, hi[i + j * SN], lo[i + j * SN]);
        }
    }
}

TEST(DdinvAccuracy, RandomInverseAgainstMpfr) {
    std::vector<double> a_hi, a_lo;
    dominant_matrix(a_hi, a_lo);
    mp_vector inv(SN * SN);
    double const cond = mp_inverse(a_hi, a_lo, inv);

    std::vector<double> v_hi(SN * SN), v_lo(SN * SN), y_hi(SN), y_lo(SN);
    ddinv(v_hi.data(), v_lo.data(), a_hi.data(), a_lo.data(), y_hi.data(), y_lo.data(), &N);
    double const bound = N * cond * std::ldexp(1.0, -104);
    double const err = relative_error(v_hi, v_lo, inv);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LE(err, bound) << "cond " << cond;

    // The forward substitution of the last column of the identity through
    // a unit lower triangular factor is that column itself.
    for (std::size_t k = 0; k < SN; ++k) {
        EXPECT_EQ(k + 1 == SN ? 1.0 : 0.0, y_hi[k]) << k;
        EXPECT_EQ(0.0, y_lo[k]) << k;
    }
}

TEST(DdluAccuracy, FactorsReproduceTheMatrix) {
    std::vector<double> a_hi, a_lo;
    dominant_matrix(a_hi, a_lo);
    std::vector<double> const in_hi = a_hi, in_lo = a_lo;
    std::vector<double> l_hi(SN * SN), l_lo(SN * SN), u_hi(SN * SN), u_lo(SN * SN);
    ddlu(l_hi.data(), l_lo.data(), u_hi.data(), u_lo.data(), a_hi.data(), a_lo.data(), &N);

    mpfr_t lu, alu, l, u, t;
    mpfr_inits2(PREC, lu, alu, l, u, t, static_cast<mpfr_ptr>(nullptr));
    double worst = 0.0;  // max |L U - A| / (n 2^-104 |L| |U|) over the entries
    for (std::size_t i = 0; i < SN; ++i) {
        for (std::size_t j = 0; j < SN; ++j) {
            std::size_t const ij = i + j * SN;
            // A equals U, and L is unit lower triangular.
            EXPECT_BITS(u_hi[ij], a_hi[ij]);
            EXPECT_BITS(u_lo[ij], a_lo[ij]);
            if (i <= j) {
                EXPECT_BITS(i == j ? 1.0 : 0.0, l_hi[ij]);
                EXPECT_BITS(0.0, l_lo[ij]);
            } else {
                // What elimination leaves below the diagonal is rounding
                // residue, far below the entries of the row.
                EXPECT_LE(std::fabs(u_hi[ij]), std::ldexp(1.0, -96)) << i << ", " << j;
            }
            mpfr_set_zero(lu, 1);
            mpfr_set_zero(alu, 1);
            for (std::size_t k = 0; k <= std::min(i, j); ++k) {
                set_dd(l, l_hi[i + k * SN], l_lo[i + k * SN]);
                set_dd(u, u_hi[k + j * SN], u_lo[k + j * SN]);
                mpfr_mul(t, l, u, MPFR_RNDN);
                mpfr_add(lu, lu, t, MPFR_RNDN);
                mpfr_abs(t, t, MPFR_RNDN);
                mpfr_add(alu, alu, t, MPFR_RNDN);
            }
            set_dd(t, in_hi[ij], in_lo[ij]);
            mpfr_sub(lu, lu, t, MPFR_RNDN);
            double const bound = N * std::ldexp(mpfr_get_d(alu, MPFR_RNDZ), -104);
            worst = std::fmax(worst, std::fabs(mpfr_get_d(lu, MPFR_RNDA)) / bound);
        }
    }
    mpfr_clears(lu, alu, l, u, t, static_cast<mpfr_ptr>(nullptr));
    RecordProperty("error_over_bound", std::to_string(worst));
    EXPECT_LE(worst, 1.0);
}

}  // namespace
