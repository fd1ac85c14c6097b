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

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "tests/support/bits.hpp"
#include "tests/support/mpfr_matrix.hpp"
#include "tetralin.h"

namespace {

constexpr mpfr_prec_t PREC = 800;
constexpr std::int32_t N = 20;
constexpr std::size_t SN = static_cast<std::size_t>(N);

double const U = std::ldexp(1.0, -209);

using qd_arrays = bt_test::component_arrays<4>;
using bt_test::mp_vector;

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

    mp_vector inv(SN * SN, PREC), m(SN * SN, PREC), ref(SN, PREC);
    double const cond = bt_test::mp_inverse(a, SN, inv);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        bt_test::set_element(m[k], a, k);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        bt_test::set_element(ref[k], b, k);
    }
    bt_test::mp_solve(m, ref, SN, 1);

    qdgauss(x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), a.c[0].data(),
            a.c[1].data(), a.c[2].data(), a.c[3].data(), b.c[0].data(), b.c[1].data(),
            b.c[2].data(), b.c[3].data(), &N);
    double const bound = N * cond * U;
    double const err = bt_test::relative_error(x, ref);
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
    mp_vector inv(SN * SN, PREC);
    double const cond = bt_test::mp_inverse(a, SN, inv);

    qd_arrays v(SN * SN), y(SN);
    qdinv(v.c[0].data(), v.c[1].data(), v.c[2].data(), v.c[3].data(), a.c[0].data(), a.c[1].data(),
          a.c[2].data(), a.c[3].data(), y.c[0].data(), y.c[1].data(), y.c[2].data(), y.c[3].data(),
          &N);
    double const bound = N * cond * U;
    double const err = bt_test::relative_error(v, inv);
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

    // A equals U, L is unit lower triangular, and what elimination leaves
    // below the diagonal is rounding residue, far below the entries of the
    // row.
    bt_test::expect_lu_shape(l, u, a, SN, std::ldexp(1.0, -200));
    // max |L U - A| / (n 2^-209 |L| |U|) over the entries
    double const worst = bt_test::lu_residual_over_bound(l, u, in, SN, U, PREC);
    RecordProperty("error_over_bound", std::to_string(worst));
    EXPECT_LE(worst, 1.0);
}

}  // namespace
