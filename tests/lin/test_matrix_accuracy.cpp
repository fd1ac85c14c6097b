// Accuracy of the solver, the inverse and the factorisation (ddgauss, ddinv,
// ddlu and qdgauss, qdinv, qdlu) on random systems of order 20, against an
// MPFR solution of the same inputs.
//
// Bounds.  Each operation is accurate to a few units of u relative to its
// operands (u = 2^-104 for a double-double, 2^-209 for a quad-double), so
// elimination has a backward error of about n u |L| |U|, and the forward
// error of the solution and of each column of the inverse is about
// n * cond(A) * u:
//
//   max_i |x_i - x*_i| / max_i |x*_i|          <= n * cond_inf(A) * u
//   max_ij |V_ij - V*_ij| / max_ij |V*_ij|     <= n * cond_inf(A) * u
//   |(L U - A)_ij|                             <= n * u * (|L| |U|)_ij
//
// with cond_inf(A) = ||A||_inf ||A^-1||_inf from the MPFR inverse.  These
// are worst-case forms; the errors seen are orders of magnitude smaller.
// Any mistake in a loop bound, a loop direction, the pivoting or the
// substitutions, or a step done at a lower precision, leaves errors of
// order 1 or at best the unit of the next smaller type, far above them.
#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "tests/lin/lin_traits.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

namespace {

constexpr std::int32_t N = 20;
constexpr std::size_t SN = static_cast<std::size_t>(N);

// Uniform in [-1, 1) from 53 random bits; both steps are exact.
double uniform(std::mt19937_64 &g) {
    return std::ldexp(static_cast<double>(g() >> 11), -53) * 2.0 - 1.0;
}

// A random number whose every word is at most half an ulp of the one
// before: w(k+1) = w(k) * 2^-54 * uniform, exactly.
template <std::size_t K>
void random_number(std::mt19937_64 &g, double shift, bt_lin::arrays<K> &a, std::size_t i) {
    double c = uniform(g) + shift;
    for (std::size_t w = 0; w < K; ++w) {
        a.c[w][i] = c;
        if (w + 1 < K) c = std::ldexp(c * uniform(g), -54);
    }
}

// The exact entries; the test fails if the oracle cannot hold one exactly.
template <std::size_t K>
bt_mp::vector exact(bt_lin::arrays<K> const &a) {
    bt_mp::vector m(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(0, bt_mp::set_element(m[i], a.cp(), static_cast<int>(K), i))
            << "entry " << i << " is not exact";
    }
    return m;
}

template <class T>
class MatrixAccuracy : public ::testing::Test {};
TYPED_TEST_SUITE(MatrixAccuracy, bt_lin::both, bt_lin::names);

// ddinv, ddlu, qdinv and qdlu do not pivot: a matrix with a heavy diagonal,
// so that elimination in the given order is stable.
template <std::size_t K>
bt_lin::arrays<K> dominant_matrix() {
    std::mt19937_64 g(7013);
    bt_lin::arrays<K> a(SN * SN);
    for (std::size_t j = 0; j < SN; ++j) {
        for (std::size_t i = 0; i < SN; ++i) {
            random_number(g, i == j ? (j % 2 == 0 ? 10.0 : -10.0) : 0.0, a, i + j * SN);
        }
    }
    return a;
}

// A general random matrix (pivoting is needed) and a random right-hand
// side, every word of every entry random.
TYPED_TEST(MatrixAccuracy, GaussRandomSystemAgainstMpfr) {
    constexpr std::size_t K = TypeParam::k;
    std::mt19937_64 g(20240917);
    bt_lin::arrays<K> a(SN * SN), b(SN), x(SN);
    for (std::size_t i = 0; i < SN * SN; ++i) random_number(g, 0.0, a, i);
    for (std::size_t i = 0; i < SN; ++i) random_number(g, 0.0, b, i);

    bt_mp::vector m = exact(a), m0 = exact(a), ref = exact(b);
    bt_mp::vector const inv = bt_mp::inverse(m0, SN);
    double const cond = bt_mp::norm_inf(m, SN) * bt_mp::norm_inf(inv, SN);
    bt_mp::solve(m, ref, SN, 1);

    TypeParam::gauss(x.p(), a.p(), b.p(), &N);
    double const bound = N * cond * TypeParam::unit;
    double const err = bt_mp::forward_error(exact(x), ref);
    this->RecordProperty("cond", std::to_string(cond));
    this->RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LT(cond, 1e5);  // the system is well conditioned
    EXPECT_LE(err, bound) << "cond " << cond;
}

TYPED_TEST(MatrixAccuracy, InvRandomInverseAgainstMpfr) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> a = dominant_matrix<K>();
    bt_mp::vector m = exact(a);
    bt_mp::vector const m0 = exact(a);
    bt_mp::vector const inv = bt_mp::inverse(m, SN);
    double const cond = bt_mp::norm_inf(m0, SN) * bt_mp::norm_inf(inv, SN);

    bt_lin::arrays<K> v(SN * SN), y(SN);
    TypeParam::inv(v.p(), a.p(), y.p(), &N);
    double const bound = N * cond * TypeParam::unit;
    double const err = bt_mp::forward_error(exact(v), inv);
    this->RecordProperty("cond", std::to_string(cond));
    this->RecordProperty("error_over_bound", std::to_string(err / bound));
    EXPECT_LE(err, bound) << "cond " << cond;

    // The forward substitution of the last column of the identity through
    // a unit lower triangular factor is that column itself.
    for (std::size_t i = 0; i < SN; ++i) {
        EXPECT_BITS(i + 1 == SN ? 1.0 : 0.0, y.c[0][i]) << i;
        for (std::size_t w = 1; w < K; ++w) {
            EXPECT_BITS(0.0, y.c[w][i]) << i;
        }
    }
}

TYPED_TEST(MatrixAccuracy, LuFactorsReproduceTheMatrix) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> a = dominant_matrix<K>();
    bt_lin::arrays<K> const in = a;
    bt_lin::arrays<K> l(SN * SN), u(SN * SN);
    TypeParam::lu(l.p(), u.p(), a.p(), &N);

    // A equals U, L is unit lower triangular, and what elimination leaves
    // below the diagonal is rounding residue, far below the entries of the
    // row.
    for (std::size_t i = 0; i < SN; ++i) {
        for (std::size_t j = 0; j < SN; ++j) {
            std::size_t const ij = i + j * SN;
            for (std::size_t w = 0; w < K; ++w) {
                EXPECT_BITS(u.c[w][ij], a.c[w][ij]);
                if (i <= j) {
                    EXPECT_BITS(i == j && w == 0 ? 1.0 : 0.0, l.c[w][ij]);
                }
            }
            if (i > j) {
                EXPECT_LE(std::fabs(u.c[0][ij]), TypeParam::lu_residue) << i << ", " << j;
            }
        }
    }
    // max |L U - A| / (n u |L| |U|) over the entries
    double const worst =
        bt_mp::lu_error_over_bound(exact(in), exact(l), exact(u), SN, TypeParam::unit);
    this->RecordProperty("error_over_bound", std::to_string(worst));
    EXPECT_LE(worst, 1.0);
}

}  // namespace
