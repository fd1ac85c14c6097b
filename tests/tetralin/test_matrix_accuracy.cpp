// Accuracy of qdgauss, qdinv and qdlu on random systems of order 20,
// against an 800-bit MPFR solution of the same quad-double inputs.
//
// Bounds.  Each quad-double operation is accurate to a small multiple of
// 2^-209 relative to its operands (sums to a few units of 2^-212, products
// and quotients within 2^-208 and 2^-206), so elimination has a backward
// error of about n u |L| |U| with u = 2^-209, and the forward error of the
// solution and of every column of the inverse is about n * cond(A) * u:
//
//   max_i |x_i - x*_i| / max_i |x*_i|          <= n * cond_inf(A) * 2^-209
//   max_ij |V_ij - V*_ij| / max_ij |V*_ij|     <= n * cond_inf(A) * 2^-209
//   |(L U - A)_ij|                             <= n * 2^-209 * (|L| |U|)_ij
//
// with cond_inf(A) = ||A||_inf ||A^-1||_inf from the MPFR inverse.  These
// are worst-case forms; the errors seen are two to four orders of
// magnitude smaller.  Any mistake in a loop bound, a loop direction, the
// pivoting or the substitutions, or a step done in double-double, leaves
// errors of order 1 or at best 2^-106, far above them.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "tetralin.h"

namespace {

constexpr mpfr_prec_t PREC = 800;
constexpr std::int32_t N = 20;
constexpr std::size_t SN = static_cast<std::size_t>(N);

double const U = std::ldexp(1.0, -209);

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

// Four component arrays of `count` values, as the host holds them.
struct qd_arrays {
    std::vector<double> c[4];
    explicit qd_arrays(std::size_t count) {
        for (auto &w : c) {
            w.assign(count, 0.0);
        }
    }
    std::size_t size() const { return c[0].size(); }
};

// Uniform in [-1, 1) from 53 random bits; both steps are exact.
double uniform(std::mt19937_64 &g) {
    return std::ldexp(static_cast<double>(g() >> 11), -53) * 2.0 - 1.0;
}

// A random quad-double whose every word is at most half an ulp of the one
// before: c(k+1) = c(k) * 2^-54 * uniform, exactly.
void random_qd(std::mt19937_64 &g, double shift, qd_arrays &a, std::size_t k) {
    double c = uniform(g) + shift;
    for (std::size_t w = 0; w < 4; ++w) {
        a.c[w][k] = c;
        c = std::ldexp(c * uniform(g), -54);
    }
}

// The exact value of element k.
void set_qd(mpfr_ptr r, qd_arrays const &a, std::size_t k) {
    int inexact = mpfr_set_d(r, a.c[0][k], MPFR_RNDN);
    for (std::size_t w = 1; w < 4; ++w) {
        inexact |= mpfr_add_d(r, r, a.c[w][k], MPFR_RNDN);
    }
    ASSERT_EQ(0, inexact) << "element " << k << " is not exact at " << PREC << " bits";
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

// max_k |x_k - ref_k| / max_k |ref_k|, rounded up.
double relative_error(qd_arrays const &x, mp_vector &ref) {
    mpfr_t d, big;
    mpfr_inits2(PREC, d, big, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_zero(big, 1);
    double worst = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        set_qd(d, x, k);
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

// The MPFR inverse of the quad-double matrix a, and cond_inf(a).
double mp_inverse(qd_arrays const &a, mp_vector &inv) {
    mp_vector m(SN * SN), m0(SN * SN);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        set_qd(m[k], a, k);
        set_qd(m0[k], a, k);
    }
    for (std::size_t i = 0; i < SN; ++i) {
        mpfr_set_ui(inv[i + i * SN], 1, MPFR_RNDN);
    }
    mp_solve(m, inv, SN, SN);
    return mp_norm_inf(m0, SN) * mp_norm_inf(inv, SN);
}

// A general random matrix (pivoting is needed) and a random right-hand
// side, every word of every entry random.
TEST(QdgaussAccuracy, RandomSystemAgainstMpfr) {
    std::mt19937_64 g(20240917);
    qd_arrays a(SN * SN), b(SN), x(SN);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        random_qd(g, 0.0, a, k);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        random_qd(g, 0.0, b, k);
    }

    mp_vector inv(SN * SN), m(SN * SN), ref(SN);
    double const cond = mp_inverse(a, inv);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        set_qd(m[k], a, k);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        set_qd(ref[k], b, k);
    }
    mp_solve(m, ref, SN, 1);

    qdgauss(x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), a.c[0].data(),
            a.c[1].data(), a.c[2].data(), a.c[3].data(), b.c[0].data(), b.c[1].data(),
            b.c[2].data(), b.c[3].data(), &N);
    double const bound = N * cond * U;
    double const err = relative_error(x, ref);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LT(cond, 1e5);  // the system is well conditioned
    EXPECT_LE(err, bound) << "cond " << cond;
}

// qdinv and qdlu do not pivot: a matrix with a heavy diagonal, so that
// elimination in the given order is stable.
qd_arrays dominant_matrix() {
    std::mt19937_64 g(7013);
    qd_arrays a(SN * SN);
    for (std::size_t j = 0; j < SN; ++j) {
        for (std::size_t i = 0; i < SN; ++i) {
            random_qd(g, i == j ? (j % 2 == 0 ? 10.0 : -10.0) : 0.0, a, i + j * SN);
        }
    }
    return a;
}

TEST(QdinvAccuracy, RandomInverseAgainstMpfr) {
    qd_arrays a = dominant_matrix();
    mp_vector inv(SN * SN);
    double const cond = mp_inverse(a, inv);

    qd_arrays v(SN * SN), y(SN);
    qdinv(v.c[0].data(), v.c[1].data(), v.c[2].data(), v.c[3].data(), a.c[0].data(), a.c[1].data(),
          a.c[2].data(), a.c[3].data(), y.c[0].data(), y.c[1].data(), y.c[2].data(), y.c[3].data(),
          &N);
    double const bound = N * cond * U;
    double const err = relative_error(v, inv);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LE(err, bound) << "cond " << cond;

    // The forward substitution of the last column of the identity through
    // a unit lower triangular factor is that column itself.
    for (std::size_t k = 0; k < SN; ++k) {
        EXPECT_BITS(k + 1 == SN ? 1.0 : 0.0, y.c[0][k]) << k;
        for (std::size_t w = 1; w < 4; ++w) {
            EXPECT_BITS(0.0, y.c[w][k]) << k;
        }
    }
}

TEST(QdluAccuracy, FactorsReproduceTheMatrix) {
    qd_arrays a = dominant_matrix();
    qd_arrays const in = a;
    qd_arrays l(SN * SN), u(SN * SN);
    qdlu(l.c[0].data(), l.c[1].data(), l.c[2].data(), l.c[3].data(), u.c[0].data(), u.c[1].data(),
         u.c[2].data(), u.c[3].data(), a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(),
         &N);

    mpfr_t lu, alu, le, ue, t;
    mpfr_inits2(PREC, lu, alu, le, ue, t, static_cast<mpfr_ptr>(nullptr));
    double worst = 0.0;  // max |L U - A| / (n 2^-209 |L| |U|) over the entries
    for (std::size_t i = 0; i < SN; ++i) {
        for (std::size_t j = 0; j < SN; ++j) {
            std::size_t const ij = i + j * SN;
            // A equals U, and L is unit lower triangular.
            for (std::size_t w = 0; w < 4; ++w) {
                EXPECT_BITS(u.c[w][ij], a.c[w][ij]);
                if (i <= j) {
                    EXPECT_BITS(i == j && w == 0 ? 1.0 : 0.0, l.c[w][ij]);
                }
            }
            if (i > j) {
                // What elimination leaves below the diagonal is rounding
                // residue, far below the entries of the row.
                EXPECT_LE(std::fabs(u.c[0][ij]), std::ldexp(1.0, -200)) << i << ", " << j;
            }
            mpfr_set_zero(lu, 1);
            mpfr_set_zero(alu, 1);
            for (std::size_t k = 0; k <= std::min(i, j); ++k) {
                set_qd(le, l, i + k * SN);
                set_qd(ue, u, k + j * SN);
                mpfr_mul(t, le, ue, MPFR_RNDN);
                mpfr_add(lu, lu, t, MPFR_RNDN);
                mpfr_abs(t, t, MPFR_RNDN);
                mpfr_add(alu, alu, t, MPFR_RNDN);
            }
            set_qd(t, in, ij);
            mpfr_sub(lu, lu, t, MPFR_RNDN);
            double const bound = N * mpfr_get_d(alu, MPFR_RNDZ) * U;
            worst = std::fmax(worst, std::fabs(mpfr_get_d(lu, MPFR_RNDA)) / bound);
        }
    }
    mpfr_clears(lu, alu, le, ue, t, static_cast<mpfr_ptr>(nullptr));
    RecordProperty("error_over_bound", std::to_string(worst));
    EXPECT_LE(worst, 1.0);
}

}  // namespace
