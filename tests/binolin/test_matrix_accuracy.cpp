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

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "binolin.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr_matrix.hpp"

namespace {

constexpr mpfr_prec_t PREC = 400;
constexpr std::int32_t N = 20;
constexpr std::size_t SN = static_cast<std::size_t>(N);

using dd_arrays = bt_test::component_arrays<2>;
using bt_test::mp_vector;

// Uniform in [-1, 1) from 53 random bits; both steps are exact.
double uniform(std::mt19937_64 &g) {
    return std::ldexp(static_cast<double>(g() >> 11), -53) * 2.0 - 1.0;
}

// A double-double with a random low word, |lo| < ulp(hi)/2.
void random_dd(std::mt19937_64 &g, double scale, double shift, double &hi, double &lo) {
    hi = uniform(g) * scale + shift;
    lo = std::ldexp(hi * uniform(g), -54);
}

// A general random matrix (pivoting is needed) and a random right-hand
// side, both with low words.
TEST(DdgaussAccuracy, RandomSystemAgainstMpfr) {
    std::mt19937_64 g(20240917);
    dd_arrays a(SN * SN), b(SN), x(SN);
    for (std::size_t k = 0; k < SN * SN; ++k) {
        random_dd(g, 1.0, 0.0, a.c[0][k], a.c[1][k]);
    }
    for (std::size_t k = 0; k < SN; ++k) {
        random_dd(g, 1.0, 0.0, b.c[0][k], b.c[1][k]);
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

    ddgauss(x.c[0].data(), x.c[1].data(), a.c[0].data(), a.c[1].data(), b.c[0].data(),
            b.c[1].data(), &N);
    double const bound = N * cond * std::ldexp(1.0, -104);
    double const err = bt_test::relative_error(x, ref);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LT(cond, 1e5);  // the system is well conditioned
    EXPECT_LE(err, bound) << "cond " << cond;
}

// ddinv and ddlu do not pivot: a matrix with a heavy diagonal, so that
// elimination in the given order is stable.
dd_arrays dominant_matrix() {
    std::mt19937_64 g(7013);
    dd_arrays a(SN * SN);
    for (std::size_t j = 0; j < SN; ++j) {
        for (std::size_t i = 0; i < SN; ++i) {
            double const shift = i == j ? (j % 2 == 0 ? 10.0 : -10.0) : 0.0;
            random_dd(g, 1.0, shift, a.c[0][i + j * SN], a.c[1][i + j * SN]);
        }
    }
    return a;
}

TEST(DdinvAccuracy, RandomInverseAgainstMpfr) {
    dd_arrays a = dominant_matrix();
    mp_vector inv(SN * SN, PREC);
    double const cond = bt_test::mp_inverse(a, SN, inv);

    dd_arrays v(SN * SN), y(SN);
    ddinv(v.c[0].data(), v.c[1].data(), a.c[0].data(), a.c[1].data(), y.c[0].data(), y.c[1].data(),
          &N);
    double const bound = N * cond * std::ldexp(1.0, -104);
    double const err = bt_test::relative_error(v, inv);
    RecordProperty("cond", std::to_string(cond));
    RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LE(err, bound) << "cond " << cond;

    // The forward substitution of the last column of the identity through
    // a unit lower triangular factor is that column itself.
    for (std::size_t k = 0; k < SN; ++k) {
        EXPECT_EQ(k + 1 == SN ? 1.0 : 0.0, y.c[0][k]) << k;
        EXPECT_EQ(0.0, y.c[1][k]) << k;
    }
}

TEST(DdluAccuracy, FactorsReproduceTheMatrix) {
    dd_arrays a = dominant_matrix();
    dd_arrays const in = a;
    dd_arrays l(SN * SN), u(SN * SN);
    ddlu(l.c[0].data(), l.c[1].data(), u.c[0].data(), u.c[1].data(), a.c[0].data(), a.c[1].data(),
         &N);

    // A equals U, L is unit lower triangular, and what elimination leaves
    // below the diagonal is rounding residue, far below the entries of the
    // row.
    bt_test::expect_lu_shape(l, u, a, SN, std::ldexp(1.0, -96));
    // max |L U - A| / (n 2^-104 |L| |U|) over the entries
    double const worst = bt_test::lu_residual_over_bound(l, u, in, SN, std::ldexp(1.0, -104), PREC);
    RecordProperty("error_over_bound", std::to_string(worst));
    EXPECT_LE(worst, 1.0);
}

}  // namespace
