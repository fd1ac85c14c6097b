// MPFR reference linear algebra for the accuracy tests of the matrix
// exports: component arrays as a host holds them, vectors and column-major
// matrices of MPFR numbers, elimination with partial pivoting, the infinity
// norm, and the distances of double-double (K = 2) and quad-double (K = 4)
// results from their references.
#ifndef BINOTETRA_TESTS_SUPPORT_MPFR_MATRIX_HPP
#define BINOTETRA_TESTS_SUPPORT_MPFR_MATRIX_HPP

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

namespace bt_test {

// A vector of MPFR numbers of `bits` bits, all +0 at first.
struct mp_vector {
    mpfr_prec_t prec;
    std::vector<__mpfr_struct> v;
    mp_vector(std::size_t count, mpfr_prec_t bits) : prec(bits), v(count) {
        for (auto &x : v) {
            mpfr_init2(&x, prec);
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

// K component arrays of `count` values, as the host holds them.
template <std::size_t K>
struct component_arrays {
    std::vector<double> c[K];
    explicit component_arrays(std::size_t count) {
        for (auto &w : c) {
            w.assign(count, 0.0);
        }
    }
    std::size_t size() const { return c[0].size(); }
};

// r = the exact value of element k, the sum of its K components; the test
// fails if the precision of r cannot hold it.
template <std::size_t K>
void set_element(mpfr_ptr r, component_arrays<K> const &a, std::size_t k) {
    double c[K];
    for (std::size_t w = 0; w < K; ++w) {
        c[w] = a.c[w][k];
    }
    ASSERT_EQ(0, set_sum(r, c, K))
        << "element " << k << " is not exact at " << mpfr_get_prec(r) << " bits";
}

// Solves A X = B for m right-hand sides by elimination with partial
// pivoting at the precision of A; A (n*n) and B (n*m) are column-major and
// overwritten; X replaces B.
inline void mp_solve(mp_vector &a, mp_vector &b, std::size_t n, std::size_t m) {
    mp_number r(a.prec), t(a.prec);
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
            mpfr_div(r.v, a[i + j * n], a[j + j * n], MPFR_RNDN);
            for (std::size_t k = j; k < n; ++k) {
                mpfr_mul(t.v, r.v, a[j + k * n], MPFR_RNDN);
                mpfr_sub(a[i + k * n], a[i + k * n], t.v, MPFR_RNDN);
            }
            for (std::size_t k = 0; k < m; ++k) {
                mpfr_mul(t.v, r.v, b[j + k * n], MPFR_RNDN);
                mpfr_sub(b[i + k * n], b[i + k * n], t.v, MPFR_RNDN);
            }
        }
    }
    for (std::size_t k = 0; k < m; ++k) {
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t l = i + 1; l < n; ++l) {
                mpfr_mul(t.v, a[i + l * n], b[l + k * n], MPFR_RNDN);
                mpfr_sub(b[i + k * n], b[i + k * n], t.v, MPFR_RNDN);
            }
            mpfr_div(b[i + k * n], b[i + k * n], a[i + i * n], MPFR_RNDN);
        }
    }
}

// max over rows of the sum of |entries|, of an n*n column-major matrix,
// rounded up.
inline double mp_norm_inf(mp_vector &a, std::size_t n) {
    mp_number s(a.prec), t(a.prec);
    double best = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_zero(s.v, 1);
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_abs(t.v, a[i + j * n], MPFR_RNDN);
            mpfr_add(s.v, s.v, t.v, MPFR_RNDN);
        }
        best = std::fmax(best, mpfr_get_d(s.v, MPFR_RNDU));
    }
    return best;
}

// max_k |x_k - ref_k| / max_k |ref_k|, rounded up.
template <std::size_t K>
double relative_error(component_arrays<K> const &x, mp_vector &ref) {
    mp_number d(ref.prec), big(ref.prec);
    mpfr_set_zero(big.v, 1);
    double worst = 0.0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        set_element(d.v, x, k);
        mpfr_sub(d.v, d.v, ref[k], MPFR_RNDN);
        worst = std::fmax(worst, std::fabs(mpfr_get_d(d.v, MPFR_RNDA)));
        if (mpfr_cmpabs(ref[k], big.v) > 0) {
            mpfr_abs(big.v, ref[k], MPFR_RNDN);
        }
    }
    double const scale = mpfr_get_d(big.v, MPFR_RNDZ);
    return worst / scale;
}

// inv = the MPFR inverse of the n*n matrix a, at the precision of inv (all
// +0 on entry); returns cond_inf(a) = ||a||_inf ||a^-1||_inf.
template <std::size_t K>
double mp_inverse(component_arrays<K> const &a, std::size_t n, mp_vector &inv) {
    mp_vector m(n * n, inv.prec), m0(n * n, inv.prec);
    for (std::size_t k = 0; k < n * n; ++k) {
        set_element(m[k], a, k);
        set_element(m0[k], a, k);
    }
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_ui(inv[i + i * n], 1, MPFR_RNDN);
    }
    mp_solve(m, inv, n, n);
    return mp_norm_inf(m0, n) * mp_norm_inf(inv, n);
}

// The shape of a factorisation of the n*n matrix a in place without
// pivoting: a, as left by the factorisation, equals u in every bit; l is
// unit lower triangular (exact ones and zeros on and above the diagonal);
// and what elimination leaves below the diagonal of u is rounding residue,
// of leading word at most `residue`.
template <std::size_t K>
void expect_lu_shape(component_arrays<K> const &l, component_arrays<K> const &u,
                     component_arrays<K> const &a, std::size_t n, double residue) {
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            std::size_t const ij = i + j * n;
            for (std::size_t w = 0; w < K; ++w) {
                EXPECT_BITS(u.c[w][ij], a.c[w][ij]);
                if (i <= j) {
                    EXPECT_BITS(i == j && w == 0 ? 1.0 : 0.0, l.c[w][ij]);
                }
            }
            if (i > j) {
                EXPECT_LE(std::fabs(u.c[0][ij]), residue) << i << ", " << j;
            }
        }
    }
}

// max over the entries of |(L U - A)_ij| / (n unit (|L| |U|)_ij), for n*n
// factors l and u of the matrix a, with the products and sums at `bits`
// bits.
template <std::size_t K>
double lu_residual_over_bound(component_arrays<K> const &l, component_arrays<K> const &u,
                              component_arrays<K> const &a, std::size_t n, double unit,
                              mpfr_prec_t bits) {
    mp_number lu(bits), alu(bits), le(bits), ue(bits), t(bits);
    double worst = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_set_zero(lu.v, 1);
            mpfr_set_zero(alu.v, 1);
            for (std::size_t k = 0; k <= std::min(i, j); ++k) {
                set_element(le.v, l, i + k * n);
                set_element(ue.v, u, k + j * n);
                mpfr_mul(t.v, le.v, ue.v, MPFR_RNDN);
                mpfr_add(lu.v, lu.v, t.v, MPFR_RNDN);
                mpfr_abs(t.v, t.v, MPFR_RNDN);
                mpfr_add(alu.v, alu.v, t.v, MPFR_RNDN);
            }
            set_element(t.v, a, i + j * n);
            mpfr_sub(lu.v, lu.v, t.v, MPFR_RNDN);
            double const bound = static_cast<double>(n) * mpfr_get_d(alu.v, MPFR_RNDZ) * unit;
            worst = std::fmax(worst, std::fabs(mpfr_get_d(lu.v, MPFR_RNDA)) / bound);
        }
    }
    return worst;
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_MPFR_MATRIX_HPP
