// bitetralin's factorisations, solves, norms, condition estimates and the
// mixed-precision solve, through the public header as a host calls them:
// backward errors of the factors and forward errors of the solutions
// against MPFR with their bounds, the special matrices (permutations,
// Hilbert, Kahan, singular, not positive definite, NaN), every illegal
// argument, and the mixed-precision solve from kappa 10^4 to 10^20.  Typed
// tests run each case for double-double (K = 2) and quad-double (K = 4).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bitetra.h"
#include "bitetralin.h"
#include "tests/support/mpfr.hpp"

namespace {

// The seed of every random matrix here, printed once.
constexpr std::uint64_t SEED = 0x5EED1A7AC0DEull;

// The generator is a function-local static, so its initialiser runs on the first call and prints
// the seed then. All tests draw from this one stream: running a subset of them, or adding a draw
// in an early test, changes the matrices of the tests after it.
std::mt19937_64 &rng() {
    static std::mt19937_64 g = [] {
        std::printf("test_lapack: random matrices from seed 0x%llx\n",
                    static_cast<unsigned long long>(SEED));
        return std::mt19937_64(SEED);
    }();
    return g;
}

// Takes one value from the shared generator, in [lo, hi). The C++ standard does not fix the
// algorithm of uniform_real_distribution, so the same seed may give other matrices with another
// standard library.
double uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng());
}

// Comparing the representation instead of using == tells -0.0 from 0.0 and lets a NaN equal a NaN
// of the same payload. The checks for untouched or identical results rest on both.
std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// A column-major matrix of K component arrays with leading dimension ld.
template <int K>
struct matrix {
    // ld is passed to the exports by address, and one test overwrites it to give an illegal value.
    // at() computes with it too, so elements may be addressed only while ld is the value the
    // arrays were allocated with.
    std::int32_t rows, cols, ld;
    // w[k] holds word k of all elements. Element (i, j) is the unevaluated sum of w[0][p] ..
    // w[K-1][p] at the same index p.
    std::vector<double> w[static_cast<std::size_t>(K)];

    // A negative l means a leading dimension of max(m, 1). Rows and columns are counted as at
    // least one in the allocation, so an empty matrix still has storage: matrix(0, 3) gets ld 1
    // and three doubles per word. fill goes into all K words and into the gap rows, so a fill
    // other than zero is a pattern to compare against, not an element of that value.
    matrix(std::int32_t m, std::int32_t n, std::int32_t l = -1, double fill = 0.0)
        : rows(m), cols(n), ld(l < 0 ? (m > 0 ? m : 1) : l) {
        for (auto &c : w)
            c.assign(static_cast<std::size_t>(ld) * static_cast<std::size_t>(n > 0 ? n : 1), fill);
    }
    // The indices are 64-bit, so j * ld is not computed in 32 bits. With ld 36, element (2, 3) is
    // at 2 + 3 * 36 = 110.
    std::size_t at(std::int64_t i, std::int64_t j) const {
        return static_cast<std::size_t>(i + j * ld);
    }
    // The pointer goes straight to an export, which may write through it. It is good until the
    // vector is reassigned.
    double *c(int k) { return w[k].data(); }
    // Element (i, j) as an exact MPFR number.
    void get(mpfr_ptr r, std::int64_t i, std::int64_t j) const {
        double v[static_cast<std::size_t>(K)];
        for (int k = 0; k < K; ++k) v[k] = w[k][at(i, j)];
        bt_mp::set_sum(r, v, K);
    }
    // Element (i, j) = the nearest K words of x (each word the nearest
    // binary64 of what the words before it leave).
    void set(std::int64_t i, std::int64_t j, mpfr_srcptr x) {
        // Peels the number off word by word: round to binary64, store, subtract, and go on with
        // what is left. For x = 1/3 word 0 is the double nearest 1/3 and word 1 the remainder,
        // about 1.85e-17. Each word is thus at most half a unit in the last place of the one
        // before it.
        bt_mp::number rest;
        mpfr_set(rest, x, MPFR_RNDN);
        for (int k = 0; k < K; ++k) {
            double const d = mpfr_get_d(rest, MPFR_RNDN);
            w[k][at(i, j)] = d;
            mpfr_sub_d(rest, rest, d, MPFR_RNDN);
        }
    }
    // Clearing the lower words matters when an element of a randomised matrix is replaced: left in
    // place, they would add to x.
    void set_double(std::int64_t i, std::int64_t j, double x) {
        w[0][at(i, j)] = x;
        for (int k = 1; k < K; ++k) w[k][at(i, j)] = 0.0;
    }
    // Elements with every word random: x in (-1, 1) spread over all K words.
    void randomise() {
        // Walks rows and cols, not ld, so the gap rows keep the fill of the constructor.
        for (std::int64_t j = 0; j < cols; ++j) {
            for (std::int64_t i = 0; i < rows; ++i) {
                double v = uniform(-1.0, 1.0);
                for (int k = 0; k < K; ++k) {
                    w[k][at(i, j)] = v;
                    // The next word is at most 2^-54 |v|, below half a unit in the last place of
                    // v, so the words do not overlap and v stays the rounded sum. For v = 0.75 the
                    // next word is at most 0.75 * 2^-54, and half a unit is 2^-54.
                    v = std::ldexp(uniform(-0.5, 0.5) * std::fabs(v), -53);
                }
            }
        }
    }
    // The exact m x n values, column-major with leading dimension rows.
    bt_mp::vector exact() const {
        // The gap rows are dropped here, so an index into the result is i + j * rows. It agrees
        // with at() only when ld equals rows.
        bt_mp::vector v(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
        for (std::int64_t j = 0; j < cols; ++j) {
            for (std::int64_t i = 0; i < rows; ++i)
                get(v[static_cast<std::size_t>(i + j * rows)], i, j);
        }
        return v;
    }
    // Compares the whole arrays, gap rows included, and so also catches a write outside the m x n
    // block. The fields rows, cols and ld are not compared; arrays of different length count as
    // different.
    bool same_bits(matrix const &o) const {
        for (int k = 0; k < K; ++k) {
            if (w[k].size() != o.w[k].size()) return false;
            for (std::size_t i = 0; i < w[k].size(); ++i) {
                if (bits(w[k][i]) != bits(o.w[k][i])) return false;
            }
        }
        return true;
    }
};

// The exports of one number type, called as a host calls them.
template <int K>
struct api;

// The wrappers take scalars by value and pass their addresses, since the exports take each
// argument by pointer. A matrix becomes K word pointers followed by its ld, which is why argument
// positions, and with them the negative info values, depend on K.
template <>
struct api<2> {
    // The unit in which the error bounds are expressed, about 4.9e-32.
    static constexpr double eps = 0x1p-104;
    using M = matrix<2>;
    // Overwrites a with both factors: the multipliers of L below the diagonal, U on and above it,
    // the unit diagonal of L not stored. ipiv receives min(m, n) one-based row numbers.
    static void getrf(std::int32_t m, std::int32_t n, M &a, std::int32_t *ipiv,
                      std::int32_t *info) {
        ddgetrf(&m, &n, a.c(0), a.c(1), &a.ld, ipiv, info);
    }
    // a must hold the factors from getrf and ipiv the pivots of the same call. t = 0 solves A X =
    // B and t = 1 the transposed system; b is replaced by X.
    static void getrs(std::int32_t t, std::int32_t n, std::int32_t nrhs, M &a,
                      std::int32_t const *ipiv, M &b, std::int32_t *info) {
        ddgetrs(&t, &n, &nrhs, a.c(0), a.c(1), &a.ld, ipiv, b.c(0), b.c(1), &b.ld, info);
    }
    static void gesv(std::int32_t n, std::int32_t nrhs, M &a, std::int32_t *ipiv, M &b,
                     std::int32_t *info) {
        ddgesv(&n, &nrhs, a.c(0), a.c(1), &a.ld, ipiv, b.c(0), b.c(1), &b.ld, info);
    }
    // Takes the factors of getrf, not the matrix itself, and puts the inverse in their place.
    static void getri(std::int32_t n, M &a, std::int32_t const *ipiv, std::int32_t *info) {
        ddgetri(&n, a.c(0), a.c(1), &a.ld, ipiv, info);
    }
    // uplo 0 works on the lower triangle and 1 on the upper; the other triangle is left as it was.
    static void potrf(std::int32_t uplo, std::int32_t n, M &a, std::int32_t *info) {
        ddpotrf(&uplo, &n, a.c(0), a.c(1), &a.ld, info);
    }
    static void potrs(std::int32_t uplo, std::int32_t n, std::int32_t nrhs, M &a, M &b,
                      std::int32_t *info) {
        ddpotrs(&uplo, &n, &nrhs, a.c(0), a.c(1), &a.ld, b.c(0), b.c(1), &b.ld, info);
    }
    static void posv(std::int32_t uplo, std::int32_t n, std::int32_t nrhs, M &a, M &b,
                     std::int32_t *info) {
        ddposv(&uplo, &n, &nrhs, a.c(0), a.c(1), &a.ld, b.c(0), b.c(1), &b.ld, info);
    }
    // norm selects the largest element (0), the one-norm (1), the infinity-norm (2) or the
    // Frobenius norm (3). r receives the K words of the result, so it needs room for K doubles.
    static void lange(std::int32_t norm, std::int32_t m, std::int32_t n, M &a, double *r,
                      std::int32_t *info) {
        ddlange(&norm, &m, &n, a.c(0), a.c(1), &a.ld, r, info);
    }
    // a holds the factors of getrf, while anorm is the norm of the matrix before it was
    // factorised. So lange has to run on a copy that getrf did not overwrite, with the same norm
    // code. Codes 1 and 2 are accepted here, 0 and 3 refused.
    static void gecon(std::int32_t norm, std::int32_t n, M &a, double const *anorm, double *r,
                      std::int32_t *info) {
        ddgecon(&norm, &n, a.c(0), a.c(1), &a.ld, anorm, r, info);
    }
    // Like gecon, but on the factor of potrf, and with uplo in place of a norm code. The norm
    // handed in by the tests is the one-norm, which equals the infinity-norm for a symmetric
    // matrix.
    static void pocon(std::int32_t uplo, std::int32_t n, M &a, double const *anorm, double *r,
                      std::int32_t *info) {
        ddpocon(&uplo, &n, a.c(0), a.c(1), &a.ld, anorm, r, info);
    }
};

// The same names and signatures as for K = 2, so that one typed test body compiles for both; an
// operation added to one specialisation is needed in the other as soon as a typed test calls it.
template <>
struct api<4> {
    // About 2.4e-63, the square of the double-double unit.
    static constexpr double eps = 0x1p-208;
    using M = matrix<4>;
    static void getrf(std::int32_t m, std::int32_t n, M &a, std::int32_t *ipiv,
                      std::int32_t *info) {
        qdgetrf(&m, &n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, ipiv, info);
    }
    static void getrs(std::int32_t t, std::int32_t n, std::int32_t nrhs, M &a,
                      std::int32_t const *ipiv, M &b, std::int32_t *info) {
        qdgetrs(&t, &n, &nrhs, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, ipiv, b.c(0), b.c(1), b.c(2),
                b.c(3), &b.ld, info);
    }
    static void gesv(std::int32_t n, std::int32_t nrhs, M &a, std::int32_t *ipiv, M &b,
                     std::int32_t *info) {
        qdgesv(&n, &nrhs, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, ipiv, b.c(0), b.c(1), b.c(2),
               b.c(3), &b.ld, info);
    }
    static void getri(std::int32_t n, M &a, std::int32_t const *ipiv, std::int32_t *info) {
        qdgetri(&n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, ipiv, info);
    }
    static void potrf(std::int32_t uplo, std::int32_t n, M &a, std::int32_t *info) {
        qdpotrf(&uplo, &n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, info);
    }
    static void potrs(std::int32_t uplo, std::int32_t n, std::int32_t nrhs, M &a, M &b,
                      std::int32_t *info) {
        qdpotrs(&uplo, &n, &nrhs, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, b.c(0), b.c(1), b.c(2),
                b.c(3), &b.ld, info);
    }
    static void posv(std::int32_t uplo, std::int32_t n, std::int32_t nrhs, M &a, M &b,
                     std::int32_t *info) {
        qdposv(&uplo, &n, &nrhs, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, b.c(0), b.c(1), b.c(2),
               b.c(3), &b.ld, info);
    }
    static void lange(std::int32_t norm, std::int32_t m, std::int32_t n, M &a, double *r,
                      std::int32_t *info) {
        qdlange(&norm, &m, &n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, r, info);
    }
    static void gecon(std::int32_t norm, std::int32_t n, M &a, double const *anorm, double *r,
                      std::int32_t *info) {
        qdgecon(&norm, &n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, anorm, r, info);
    }
    static void pocon(std::int32_t uplo, std::int32_t n, M &a, double const *anorm, double *r,
                      std::int32_t *info) {
        qdpocon(&uplo, &n, a.c(0), a.c(1), a.c(2), a.c(3), &a.ld, anorm, r, info);
    }
};

// The fixture keeps no state. A test learns its number type from TypeParam::value alone.
template <class P>
class Lapack : public ::testing::Test {};
// googletest's type lists take types, so the word count is wrapped in one.
template <int K>
struct words {
    static constexpr int value = K;
};
using Types = ::testing::Types<words<2>, words<4>>;
// The suites' names: dd and qd.
struct type_names {
    template <class T>
    static std::string GetName(int) {
        return T::value == 2 ? "dd" : "qd";
    }
};
TYPED_TEST_SUITE(Lapack, Types, type_names);

// The sum of K words as a double (for bounds).
double lead_value(double const *w, int k) {
    // The words are summed in MPFR and rounded once, so the double is the nearest to the whole
    // value and not just word 0.
    bt_mp::number r;
    bt_mp::set_sum(r, w, k);
    return mpfr_get_d(r, MPFR_RNDN);
}

// max_ij |(P A - L U)_ij| / ((|L| |U|)_ij (r + 2) eps) for the factors of
// getrf held in f (m x n), A the original, ipiv its pivots.
template <int K>
double lu_error_over_bound(matrix<K> const &a, matrix<K> const &f, std::int32_t const *ipiv) {
    std::int64_t const m = a.rows, n = a.cols, r = std::min(m, n);
    // P A: the rows exchanged as getrf did.
    std::vector<std::int64_t> row(static_cast<std::size_t>(m));
    for (std::int64_t i = 0; i < m; ++i) row[static_cast<std::size_t>(i)] = i;
    // ipiv is a list of exchanges and not a permutation, so the swaps must be applied in order of
    // k. With ipiv = {3, 3, 3} the rows 0, 1, 2 become 2, 1, 0, then 2, 0, 1, and the last swap
    // does nothing. The -1 turns the one-based entry into an index.
    for (std::int64_t k = 0; k < r; ++k) {
        std::swap(row[static_cast<std::size_t>(k)], row[static_cast<std::size_t>(ipiv[k] - 1)]);
    }
    bt_mp::number s, t, l, u, sc, x;
    double worst = 0.0;
    for (std::int64_t i = 0; i < m; ++i) {
        for (std::int64_t j = 0; j < n; ++j) {
            // s starts as the element of P A and loses one product l_ik u_kj per step, ending as
            // the residual. sc gathers the absolute values of the same products for the bound.
            a.get(s, row[static_cast<std::size_t>(i)], j);
            mpfr_set_zero(sc, 1);
            // L is zero right of its diagonal and U below its own, so products with k above min(i,
            // j) vanish. Reading them from f would mix elements of the other factor into the sum.
            for (std::int64_t k = 0; k <= std::min({i, j, r - 1}); ++k) {
                // On the diagonal f holds u_ii. The 1 of L is implied and has to be supplied here.
                if (k == i) {
                    mpfr_set_ui(l, 1, MPFR_RNDN);
                } else {
                    f.get(l, i, k);
                }
                f.get(u, k, j);
                mpfr_mul(t, l, u, MPFR_RNDN);
                mpfr_sub(s, s, t, MPFR_RNDN);
                mpfr_abs(t, t, MPFR_RNDN);
                mpfr_add(sc, sc, t, MPFR_RNDN);
            }
            // The bound is converted toward zero and the error away from zero, so neither
            // conversion can hide an error that lies just above its bound.
            double const bound =
                mpfr_get_d(sc, MPFR_RNDZ) * static_cast<double>(r + 2) * api<K>::eps;
            double const e = std::fabs(mpfr_get_d(s, MPFR_RNDA));
            // A zero error is passed over, which avoids 0 / 0 where the bound vanishes as well. An
            // error against a zero bound counts as infinite and fails the test.
            if (e > 0.0) worst = std::max(worst, bound > 0.0 ? e / bound : HUGE_VAL);
        }
    }
    return worst;
}

TYPED_TEST(Lapack, LuFactorsMeetTheBackwardBound) {
    constexpr int K = TypeParam::value;
    struct shape {
        // Rows added to m for the leading dimension: shape {33, 33, 3} is stored with ld 36.
        std::int32_t m, n, extra_ld;
    };
    // Orders across the panel width (32), rectangular both ways, a leading
    // dimension with a gap.
    for (shape const s : {shape{1, 1, 0}, shape{7, 7, 0}, shape{33, 33, 3}, shape{60, 60, 0},
                          shape{40, 25, 0}, shape{25, 40, 1}}) {
        SCOPED_TRACE(::testing::Message() << s.m << " x " << s.n);
        matrix<K> a(s.m, s.n, s.m + s.extra_ld);
        a.randomise();
        // getrf overwrites its matrix, and the residual needs the original, so the factorisation
        // runs on a copy.
        matrix<K> f = a;
        // Pivots and info start at -7, a value no successful call returns, so a routine that
        // leaves them unwritten cannot pass.
        std::vector<std::int32_t> ipiv(static_cast<std::size_t>(std::min(s.m, s.n)), -7);
        std::int32_t info = -7;
        api<K>::getrf(s.m, s.n, f, ipiv.data(), &info);
        ASSERT_EQ(info, 0);
        EXPECT_LE(lu_error_over_bound<K>(a, f, ipiv.data()), 1.0);
        // Partial pivoting divides by the largest candidate of the column, so no multiplier may
        // exceed 1 in magnitude. The test is made on the exact sum of the words, because word 0
        // could be 1 with a positive word after it.
        bt_mp::number l;
        for (std::int64_t j = 0; j < std::min(s.m, s.n); ++j) {
            for (std::int64_t i = j + 1; i < s.m; ++i) {
                f.get(l, i, j);
                EXPECT_LE(mpfr_cmpabs_ui(l, 1), 0) << "multiplier above 1 at " << i << ", " << j;
            }
        }
        // The gap between the columns is not touched.
        for (std::int64_t j = 0; j < s.n; ++j) {
            for (std::int64_t i = s.m; i < a.ld; ++i) {
                EXPECT_EQ(bits(f.w[0][a.at(i, j)]), bits(a.w[0][a.at(i, j)]));
            }
        }
    }
}

// The matrices of the solve tests, each filled as the nearest K words of
// its exact elements.
enum class kind { random, hilbert, kahan };

template <int K>
matrix<K> test_matrix(kind what, std::int32_t n) {
    matrix<K> a(n, n);
    if (what == kind::random) {
        // Random elements are written word by word and need no MPFR value, hence the early return.
        // The other two kinds are computed as MPFR numbers first and then cut into K words.
        a.randomise();
        return a;
    }
    bt_mp::number x, s, c;
    // The angle of Kahan's matrix; its sine is about 0.932 and its cosine about 0.362. x is free
    // again after these two lines and serves as the current element in the loops.
    mpfr_set_d(x, 1.2, MPFR_RNDN);
    mpfr_sin(s, x, MPFR_RNDN);
    mpfr_cos(c, x, MPFR_RNDN);
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            if (what == kind::hilbert) {
                mpfr_set_ui(x, 1, MPFR_RNDN);
                // With zero-based indices the element is 1 / (i + j + 1): 1 at (0, 0) and 1/6 at
                // (2, 3).
                mpfr_div_ui(x, x, static_cast<unsigned long>(i + j + 1), MPFR_RNDN);
            } else {
                // Kahan's matrix: diag(1, s, s^2, ..) (I - c (ones above the
                // diagonal)), upper triangular.
                mpfr_pow_ui(x, s, static_cast<unsigned long>(i), MPFR_RNDN);
                // Row i carries the factor s^i, which stands alone on the diagonal and is
                // multiplied by -c to its right. Element (1, 3) is -0.362 * 0.932, about -0.338.
                if (j > i) {
                    mpfr_mul(x, x, c, MPFR_RNDN);
                    mpfr_neg(x, x, MPFR_RNDN);
                } else if (j < i) {
                    mpfr_set_zero(x, 1);
                }
            }
            a.set(i, j, x);
        }
    }
    return a;
}

// ||X - X_exact||_max / ||X_exact||_max of one n x nrhs block.
template <int K>
double forward_error(matrix<K> const &x, bt_mp::vector const &exact) {
    // exact() packs the block without its gap, the same layout as the reference solution, so a
    // solution with a larger leading dimension can be compared too.
    bt_mp::vector y = x.exact();
    return bt_mp::forward_error(y, exact);
}

TYPED_TEST(Lapack, SolutionsLieWithinTheConditionEstimate) {
    constexpr int K = TypeParam::value;
    struct sample {
        kind what;
        std::int32_t n;
    };
    // The condition number of a Hilbert matrix grows exponentially with its order and is about
    // 1.6e13 at order 10. The bound below is proportional to it times eps, so quad-double can take
    // twice the order and still have digits to check.
    std::int32_t const hilbert = K == 2 ? 10 : 20;
    for (sample const s : {sample{kind::random, 5}, sample{kind::random, 45},
                           sample{kind::hilbert, hilbert}, sample{kind::kahan, 40}}) {
        SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(s.what) << " n " << s.n);
        std::int32_t const n = s.n, nrhs = 3;
        matrix<K> a = test_matrix<K>(s.what, n);
        matrix<K> b(n, nrhs);
        b.randomise();
        // The reference works from the stored K-word elements, not from the ideal 1 / (i + j + 1)
        // or sines. Both sides then solve the same system, and the rounding of the matrix does not
        // count as an error of the solver.
        bt_mp::vector ae = a.exact();
        for (std::int32_t trans = 0; trans <= 1; ++trans) {
            SCOPED_TRACE(trans ? "transposed" : "as it is");
            // The exact solution of op(A) X = B, from MPFR.
            bt_mp::vector ar(ae.size()), xr = b.exact();
            // op(A) is formed explicitly: for the transposed case element (i, j) is taken from
            // position (j, i). Everything computed from ar below, the solution and the inverse,
            // belongs to op(A).
            for (std::int64_t j = 0; j < n; ++j) {
                for (std::int64_t i = 0; i < n; ++i) {
                    mpfr_set(ar[static_cast<std::size_t>(i + j * n)],
                             ae[static_cast<std::size_t>(trans ? j + i * n : i + j * n)],
                             MPFR_RNDN);
                }
            }
            bt_mp::vector inv_src(ae.size());
            // Copied before ar is given to bt_mp::solve, so the inverse taken later does not
            // depend on what solve leaves in ar.
            for (std::size_t i = 0; i < ae.size(); ++i) mpfr_set(inv_src[i], ar[i], MPFR_RNDN);
            // xr goes in as B and comes out as the exact solution.
            bt_mp::solve(ar, xr, static_cast<std::size_t>(n), nrhs);

            matrix<K> f = a;
            std::vector<std::int32_t> ipiv(static_cast<std::size_t>(n));
            std::int32_t info = -7;
            matrix<K> x = b;
            // The two cases take different routes: gesv factorises and solves in one call, the
            // transposed system goes through getrf and getrs. Either way f ends up holding the
            // factors of A, which gecon needs below.
            if (trans == 0) {
                api<K>::gesv(n, nrhs, f, ipiv.data(), x, &info);
            } else {
                api<K>::getrf(n, n, f, ipiv.data(), &info);
                ASSERT_EQ(info, 0);
                api<K>::getrs(1, n, nrhs, f, ipiv.data(), x, &info);
            }
            ASSERT_EQ(info, 0);
            // The condition estimate in the one-norm of op(A) (the
            // infinity-norm of A for the transposed system).
            std::int32_t const code = trans ? 2 : 1;
            // Both are K-word numbers, so they are brought to one double by lead_value before they
            // enter a bound.
            double anorm[static_cast<std::size_t>(K)], rcond[static_cast<std::size_t>(K)];
            // The norm is taken from a, since f has been overwritten by its factors.
            api<K>::lange(code, n, n, a, anorm, &info);
            ASSERT_EQ(info, 0);
            api<K>::gecon(code, n, f, anorm, rcond, &info);
            ASSERT_EQ(info, 0);
            double const rc = lead_value(rcond, K);
            ASSERT_GT(rc, 0.0);
            ASSERT_LE(rc, 1.0);
            // Against the true ||op(A)^-1||_1: the estimate is a lower bound,
            // within the factor 3 that Hager's method almost always keeps.
            bt_mp::vector inv = bt_mp::inverse(inv_src, static_cast<std::size_t>(n));
            // The largest column sum of |op(A)^-1|. As inv already belongs to op(A), column sums
            // are right for both cases.
            double inv_norm1 = 0.0;
            for (std::int64_t j = 0; j < n; ++j) {
                // col is declared inside the loop to begin anew for each column. The sum relies on
                // a new bt_mp::number holding zero.
                bt_mp::number col, t;
                for (std::int64_t i = 0; i < n; ++i) {
                    mpfr_abs(t, inv[static_cast<std::size_t>(i + j * n)], MPFR_RNDN);
                    mpfr_add(col, col, t, MPFR_RNDN);
                }
                inv_norm1 = std::max(inv_norm1, mpfr_get_d(col, MPFR_RNDN));
            }
            // rcond is 1 / (norm of the matrix * estimated norm of its inverse), solved here for
            // the estimate: anorm 4 and rcond 0.05 give 5.
            double const est = 1.0 / (rc * lead_value(anorm, K));
            // The small factor allows for the rounding of the conversions to double. Without it an
            // estimate that is exactly right could come out a little above the true norm.
            EXPECT_LE(est, inv_norm1 * (1.0 + 1e-12));
            EXPECT_GE(est, inv_norm1 / 3.0);
            // Forward error within n eps kappa (kappa <= 3 / rcond).
            double const err = forward_error<K>(x, xr);
            // The 3 covers an estimate that is too low by the factor accepted above, the 4 is the
            // allowance for the solver. For double-double with n = 45 and rcond 1e-3 the bound is
            // 540 * 4.9e-32 / 1e-3, about 2.7e-26.
            EXPECT_LE(err, 3.0 * 4.0 * n * api<K>::eps / rc) << "rcond " << rc;
        }
    }
}

TYPED_TEST(Lapack, PermutationsAreSolvedAndInvertedExactly) {
    constexpr int K = TypeParam::value;
    std::int32_t const n = 9, nrhs = 2;
    std::int32_t const perm[n] = {4, 0, 7, 2, 8, 1, 3, 6, 5};  // row i has its 1 in column perm[i]
    matrix<K> a(n, n);
    // The lower words are zero, so the pivots are exactly 1 and the elimination has nothing to
    // round: it divides by 1 and subtracts products with 0.
    for (std::int64_t i = 0; i < n; ++i) a.set_double(i, perm[i], 1.0);
    matrix<K> b(n, nrhs);
    b.randomise();
    matrix<K> f = a, x = b;
    std::vector<std::int32_t> ipiv(n);
    std::int32_t info = -7;
    api<K>::gesv(n, nrhs, f, ipiv.data(), x, &info);
    ASSERT_EQ(info, 0);
    // x_perm[i] = b_i, word for word.
    for (std::int64_t c = 0; c < nrhs; ++c) {
        // Row i of A x = b reads x[perm[i]] = b[i]; with perm[0] = 4 the first row of B must turn
        // up as row 4 of X.
        for (std::int64_t i = 0; i < n; ++i) {
            for (int k = 0; k < K; ++k) {
                EXPECT_EQ(bits(x.w[k][x.at(perm[i], c)]), bits(b.w[k][b.at(i, c)]))
                    << "row " << i << " word " << k;
            }
        }
    }
    api<K>::getri(n, f, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
    // The inverse of a permutation is its transpose, exactly.
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Element (i, j) of the transpose is element (j, i) of A, so column j has its 1 in row
            // perm[j]: perm[2] = 7 puts it at (7, 2). The zeros are compared by their bits, so a
            // -0.0 fails.
            double const want = perm[j] == i ? 1.0 : 0.0;
            EXPECT_EQ(bits(f.w[0][f.at(i, j)]), bits(want)) << i << ", " << j;
            for (int k = 1; k < K; ++k) EXPECT_EQ(bits(f.w[k][f.at(i, j)]), bits(0.0));
        }
    }
}

TYPED_TEST(Lapack, InverseResidualIsSmall) {
    constexpr int K = TypeParam::value;
    for (std::int32_t const n : {1, 6, 37}) {
        SCOPED_TRACE(n);
        matrix<K> a(n, n);
        a.randomise();
        // getrf and then getri work in f, so it holds the factors first and the inverse at the
        // end, while a remains for the residual.
        matrix<K> f = a;
        std::vector<std::int32_t> ipiv(static_cast<std::size_t>(n));
        std::int32_t info = -7;
        api<K>::getrf(n, n, f, ipiv.data(), &info);
        ASSERT_EQ(info, 0);
        api<K>::getri(n, f, ipiv.data(), &info);
        ASSERT_EQ(info, 0);
        bt_mp::vector ae = a.exact(), ve = f.exact();
        // The base-2 logarithm of the condition number in the infinity-norm, from the matrix and
        // the computed inverse.
        double const kappa_bits = std::log2(bt_mp::norm_inf(ae, static_cast<std::size_t>(n)) *
                                            bt_mp::norm_inf(ve, static_cast<std::size_t>(n)));
        // The bits that must survive: the full precision less 4 n^2 for accumulated rounding and
        // less the condition number. For double-double, n = 6 and a condition number of 2^5 that
        // is 104 - 7.2 - 5, about 91.8 bits.
        double const want = -std::log2(api<K>::eps) - std::log2(4.0 * n * n) - kappa_bits;
        EXPECT_GE(bt_mp::residual_bits(ae, ve, static_cast<std::size_t>(n)), want);
    }
}

// A symmetric positive definite matrix B^T B + n I, both triangles set.
template <int K>
matrix<K> spd(std::int32_t n) {
    matrix<K> b(n, n);
    b.randomise();
    bt_mp::vector be = b.exact();
    matrix<K> a(n, n);
    bt_mp::number s, t;
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            mpfr_set_si(s, i == j ? n : 0, MPFR_RNDN);
            for (std::int64_t k = 0; k < n; ++k) {
                mpfr_mul(t, be[static_cast<std::size_t>(k + i * n)],
                         be[static_cast<std::size_t>(k + j * n)], MPFR_RNDN);
                mpfr_add(s, s, t, MPFR_RNDN);
            }
            a.set(i, j, s);
        }
    }
    // Exactly symmetric words.
    for (std::int64_t j = 0; j < n; ++j) {
        // The lower triangle is copied onto the upper, so uplo 0 and uplo 1 start from the same
        // words.
        for (std::int64_t i = j + 1; i < n; ++i) {
            for (int k = 0; k < K; ++k) a.w[k][a.at(j, i)] = a.w[k][a.at(i, j)];
        }
    }
    return a;
}

TYPED_TEST(Lapack, CholeskyMeetsTheBackwardBoundAndSolves) {
    constexpr int K = TypeParam::value;
    for (std::int32_t const n : {1, 9, 33, 50}) {
        for (std::int32_t uplo = 0; uplo <= 1; ++uplo) {
            SCOPED_TRACE(::testing::Message() << "n " << n << " uplo " << uplo);
            matrix<K> a = spd<K>(n);
            matrix<K> f = a;
            std::int32_t info = -7;
            api<K>::potrf(uplo, n, f, &info);
            ASSERT_EQ(info, 0);
            // The other triangle is not touched; the factor's (i, j) is
            // l_ij (lower) or u_ji (upper).
            bt_mp::number s, t, x, y, sc;
            double worst = 0.0;
            for (std::int64_t j = 0; j < n; ++j) {
                for (std::int64_t i = 0; i < n; ++i) {
                    // The strict triangle that potrf must not use. It has to be skipped below as
                    // well, because it still holds elements of A and not of the factor.
                    bool const other = uplo == 0 ? i < j : i > j;
                    if (other) {
                        for (int k = 0; k < K; ++k) {
                            EXPECT_EQ(bits(f.w[k][f.at(i, j)]), bits(a.w[k][a.at(i, j)]));
                        }
                        continue;
                    }
                    a.get(s, i, j);
                    mpfr_set_zero(sc, 1);
                    // Element (i, j) of L L^T is the sum of l_ik l_jk, and both factors are
                    // non-zero only up to k = min(i, j).
                    for (std::int64_t k = 0; k <= std::min(i, j); ++k) {
                        if (uplo == 0) {
                            f.get(x, i, k);
                            f.get(y, j, k);
                        } else {
                            // With the upper factor l_ik is stored as u_ki, so the indices trade
                            // places and the rest of the check is shared.
                            f.get(x, k, i);
                            f.get(y, k, j);
                        }
                        mpfr_mul(t, x, y, MPFR_RNDN);
                        mpfr_sub(s, s, t, MPFR_RNDN);
                        mpfr_abs(t, t, MPFR_RNDN);
                        mpfr_add(sc, sc, t, MPFR_RNDN);
                    }
                    // The same kind of bound as for LU, with |L| |L^T| in place of |L| |U|, and
                    // again with conversions that cannot hide an excess.
                    double const bound = mpfr_get_d(sc, MPFR_RNDZ) * (n + 2) * api<K>::eps;
                    worst = std::max(worst, std::fabs(mpfr_get_d(s, MPFR_RNDA)) / bound);
                }
            }
            EXPECT_LE(worst, 1.0);
            // posv and potrs on the factor: the same bits, and the forward
            // error within the condition estimate.
            matrix<K> b(n, 2);
            b.randomise();
            // posv factorises for itself and so gets the untouched copy g, while potrs gets the
            // factor f. Equal bits in x1 and x2, and in f and g, show that both routes do the same
            // arithmetic.
            matrix<K> x1 = b, x2 = b, g = a;
            api<K>::potrs(uplo, n, 2, f, x1, &info);
            ASSERT_EQ(info, 0);
            api<K>::posv(uplo, n, 2, g, x2, &info);
            ASSERT_EQ(info, 0);
            EXPECT_TRUE(x1.same_bits(x2));
            EXPECT_TRUE(f.same_bits(g));
            double anorm[static_cast<std::size_t>(K)], rcond[static_cast<std::size_t>(K)];
            api<K>::lange(1, n, n, a, anorm, &info);
            api<K>::pocon(uplo, n, f, anorm, rcond, &info);
            ASSERT_EQ(info, 0);
            double const rc = lead_value(rcond, K);
            ASSERT_GT(rc, 0.0);
            bt_mp::vector ae = a.exact(), xr = b.exact();
            bt_mp::solve(ae, xr, static_cast<std::size_t>(n), 2);
            // The same bound as in the LU solves: 3 for an estimate that is too low, 4 n eps for
            // the solver.
            EXPECT_LE(forward_error<K>(x1, xr), 3.0 * 4.0 * n * api<K>::eps / rc);
        }
    }
}

TYPED_TEST(Lapack, NotPositiveDefiniteGivesTheMinor) {
    constexpr int K = TypeParam::value;
    std::int32_t const n = 5;
    struct sample {
        char const *what;
        std::int64_t i, j;
        double value;
        std::int32_t info;
    };
    double const nan = std::nan("");
    // Each sample changes one element, and its mirror image, of 4 I. In the last one a_21 = 50:
    // l_21 is 50 / 2 = 25 and the third pivot 4 - 625 = -621, so info is 3 although the diagonal
    // itself is positive. A NaN is not greater than zero either and is reported at its own column,
    // index 3 and info 4.
    for (sample const s :
         {sample{"negative diagonal", 0, 0, -1.0, 1}, sample{"zero diagonal", 2, 2, 0.0, 0},
          sample{"NaN diagonal", 3, 3, nan, 4}, sample{"indefinite minor", 2, 1, 50.0, 3}}) {
        for (std::int32_t uplo = 0; uplo <= 1; ++uplo) {
            SCOPED_TRACE(::testing::Message() << s.what << " uplo " << uplo);
            matrix<K> a(n, n);
            for (std::int64_t i = 0; i < n; ++i) a.set_double(i, i, 4.0);
            a.set_double(s.i, s.j, s.value);
            // Setting the mirror element keeps the matrix symmetric, so both values of uplo meet
            // the same numbers. For the diagonal samples it writes the same element again.
            a.set_double(s.j, s.i, s.value);
            std::int32_t expected = s.info;
            if (expected == 0) {
                // A zero diagonal: the minor of that order is not positive.
                expected = static_cast<std::int32_t>(s.i + 1);
            }
            matrix<K> f = a;
            std::int32_t info = -7;
            api<K>::potrf(uplo, n, f, &info);
            EXPECT_EQ(info, expected);
            // The columns after the failing one are as they were.
            for (std::int64_t j = expected; j < n; ++j) {
                // info is one-based, so column index expected is the first one after the failure:
                // with info 3 these are columns 3 and 4.
                for (std::int64_t i = 0; i < n; ++i) {
                    EXPECT_EQ(bits(f.w[0][f.at(i, j)]), bits(a.w[0][a.at(i, j)]));
                }
            }
            // posv leaves B alone.
            matrix<K> b(n, 1, -1, 3.0), x = b, g = a;
            // B is filled with the pattern 3.0, and g is a fresh copy because posv overwrites its
            // matrix before it finds the failing minor.
            api<K>::posv(uplo, n, 1, g, x, &info);
            EXPECT_EQ(info, expected);
            EXPECT_TRUE(x.same_bits(b));
        }
    }
}

TYPED_TEST(Lapack, ZeroAndNanPivots) {
    constexpr int K = TypeParam::value;
    std::int32_t const n = 6;
    // Column 2 zero: the updates keep it zero exactly, so the third pivot
    // is zero.
    matrix<K> a(n, n);
    for (std::int64_t j = 0; j < n; ++j) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Small integers, stored exactly: (2, 0) is 14 % 5 = 4 and (1, 1) is 10 % 5 + 1 = 1.
            // Column 2 is the zero one.
            a.set_double(i, j, j == 2 ? 0.0 : static_cast<double>((i * 7 + j * 3) % 5 + (i == j)));
        }
    }
    {
        matrix<K> f = a;
        std::vector<std::int32_t> ipiv(n, -7);
        std::int32_t info = -7;
        api<K>::getrf(n, n, f, ipiv.data(), &info);
        // The zero pivot is at column index 2 and info counts from one. It is a report and not an
        // abort: the factorisation goes on, so the pivots of the later columns must have been
        // written too.
        EXPECT_EQ(info, 3);
        for (std::int32_t p : ipiv) EXPECT_TRUE(p >= 1 && p <= n);  // completed
        // gesv: the same factors, B as it was; getri: info names the
        // diagonal, A as it was.
        matrix<K> g = a, b(n, 1, -1, 1.0), x = b;
        // gesv has to stop between its two halves: the factors are complete, but the solve would
        // divide by the zero on the diagonal.
        api<K>::gesv(n, 1, g, ipiv.data(), x, &info);
        EXPECT_EQ(info, 3);
        EXPECT_TRUE(g.same_bits(f));
        EXPECT_TRUE(x.same_bits(b));
        matrix<K> h = f;
        api<K>::getri(n, h, ipiv.data(), &info);
        EXPECT_EQ(info, 3);
        EXPECT_TRUE(h.same_bits(f));
        // The initialiser sets word 0 and leaves the other words zero. A singular matrix is a
        // valid input of gecon, which answers with rcond = 0 and info 0.
        double anorm[static_cast<std::size_t>(K)] = {1.0}, rcond[static_cast<std::size_t>(K)];
        api<K>::gecon(1, n, f, anorm, rcond, &info);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(bits(rcond[0]), bits(0.0));
    }
    // A NaN spreads where it reaches and stops nothing: its column's
    // pivot, then every element the updates reach, as the NaN of bitetra.
    {
        matrix<K> f = a;
        // Column 0 holds 1, 2, 4, 1, 3, 0, so its pivot is row 2 and the first exchange moves rows
        // 0 and 2. Row 3 stays where it is, and the NaN is met there when column 1 is searched,
        // which gives the one-based pivot 4.
        f.set_double(3, 1, std::nan(""));
        std::vector<std::int32_t> ipiv(n, -7);
        std::int32_t info = -7;
        api<K>::getrf(n, n, f, ipiv.data(), &info);
        EXPECT_GE(info, 0);
        EXPECT_EQ(ipiv[1], 4);  // the NaN is the pivot of column 1
        // Once the NaN is the pivot of column 1, the multipliers below it are quotients by NaN.
        // They enter the update of the whole trailing block, the zero column included, since NaN
        // times zero is NaN. All K words must hold the one quiet NaN pattern, not just word 0.
        for (std::int64_t j = 2; j < n; ++j) {
            for (std::int64_t i = 2; i < n; ++i) {
                for (int k = 0; k < K; ++k) {
                    EXPECT_EQ(bits(f.w[k][f.at(i, j)]), 0x7FF8000000000000u) << i << ", " << j;
                }
            }
        }
    }
}

// Every illegal argument gives its info and writes nothing else.
TYPED_TEST(Lapack, IllegalArgumentsWriteOnlyInfo) {
    constexpr int K = TypeParam::value;
    using A = api<K>;
    std::int32_t const n = 4;
    // The diagonal of 8 outweighs the other three elements of a row, each below 1 in magnitude.
    // Nothing but the argument under test is then wrong with the matrix, and its diagonal is free
    // of zeros when it is passed as a factor.
    matrix<K> const a0 = [&] {
        matrix<K> a(n, n);
        a.randomise();
        for (std::int64_t i = 0; i < n; ++i) a.set_double(i, i, 8.0);
        return a;
    }();
    matrix<K> const b0 = [&] {
        matrix<K> b(n, 2);
        b.randomise();
        return b;
    }();
    // Legal pivots for n = 4: one-based, within 1 .. 4.
    std::vector<std::int32_t> const piv0 = {2, 2, 4, 4};
    // Four words serve both number types; double-double reads the first two.
    double const anorm_ok[4] = {1.0, 0.0, 0.0, 0.0};
    double const anorm_bad[4] = {-1.0, 0.0, 0.0, 0.0};
    // The second entry is 5, beyond the last row of a matrix of order 4.
    std::vector<std::int32_t> const bad_piv = {2, 5, 4, 4};
    // One call per row: which routine, the cells given, the info expected.
    struct call {
        // opt is the first argument of the routines that have one: trans, uplo or the norm code.
        // Cells that a routine does not take are filled in but not passed to it.
        char const *routine;
        std::int32_t opt, m, nn, nrhs, lda, ldb;
        bool bad_pivots, bad_anorm;
        std::int32_t info;
    };
    // info is minus the position of the argument, and each matrix takes K positions. For getrf m
    // and n are 1 and 2, the words 3 to 2 + K, and lda is 3 + K: -5 for double-double and -7 for
    // quad-double. Behind a second matrix K counts twice, so ldb of getrs is argument 6 + 2 K.
    std::int32_t const k = K;
    // Each row spoils one argument and keeps the others legal, so the expected position is
    // unambiguous. The rows with lda 0 show that the limit is max(1, order): zero is refused even
    // for m = 0.
    std::vector<call> const calls = {
        {"getrf", 0, -1, n, 0, n, n, false, false, -1},
        {"getrf", 0, n, -1, 0, n, n, false, false, -2},
        {"getrf", 0, n, n, 0, n - 1, n, false, false, -(3 + k)},
        {"getrf", 0, 0, n, 0, 0, n, false, false, -(3 + k)},
        {"getrs", 2, 0, n, 1, n, n, false, false, -1},
        {"getrs", -1, 0, n, 1, n, n, false, false, -1},
        {"getrs", 0, 0, -1, 1, n, n, false, false, -2},
        {"getrs", 0, 0, n, -1, n, n, false, false, -3},
        {"getrs", 1, 0, n, 1, n - 1, n, false, false, -(4 + k)},
        {"getrs", 0, 0, n, 1, n, n, true, false, -(5 + k)},
        {"getrs", 0, 0, n, 1, n, n - 1, false, false, -(6 + 2 * k)},
        {"gesv", 0, 0, -1, 1, n, n, false, false, -1},
        {"gesv", 0, 0, n, -1, n, n, false, false, -2},
        {"gesv", 0, 0, n, 1, n - 1, n, false, false, -(3 + k)},
        {"gesv", 0, 0, n, 1, n, n - 1, false, false, -(5 + 2 * k)},
        {"getri", 0, 0, -1, 0, n, n, false, false, -1},
        {"getri", 0, 0, n, 0, n - 1, n, false, false, -(2 + k)},
        {"getri", 0, 0, n, 0, n, n, true, false, -(3 + k)},
        {"potrf", 2, 0, n, 0, n, n, false, false, -1},
        {"potrf", 0, 0, -1, 0, n, n, false, false, -2},
        {"potrf", 1, 0, n, 0, n - 1, n, false, false, -(3 + k)},
        {"potrs", -1, 0, n, 1, n, n, false, false, -1},
        {"potrs", 0, 0, -1, 1, n, n, false, false, -2},
        {"potrs", 0, 0, n, -1, n, n, false, false, -3},
        {"potrs", 0, 0, n, 1, n - 1, n, false, false, -(4 + k)},
        {"potrs", 1, 0, n, 1, n, n - 1, false, false, -(5 + 2 * k)},
        {"posv", 3, 0, n, 1, n, n, false, false, -1},
        {"posv", 0, 0, -1, 1, n, n, false, false, -2},
        {"posv", 0, 0, n, -1, n, n, false, false, -3},
        {"posv", 0, 0, n, 1, n - 1, n, false, false, -(4 + k)},
        {"posv", 0, 0, n, 1, n, 0, false, false, -(5 + 2 * k)},
        {"lange", 4, n, n, 0, n, n, false, false, -1},
        {"lange", -1, n, n, 0, n, n, false, false, -1},
        {"lange", 1, -1, n, 0, n, n, false, false, -2},
        {"lange", 1, n, -1, 0, n, n, false, false, -3},
        {"lange", 3, n, n, 0, n - 1, n, false, false, -(4 + k)},
        {"gecon", 0, 0, n, 0, n, n, false, false, -1},
        {"gecon", 3, 0, n, 0, n, n, false, false, -1},
        {"gecon", 1, 0, -1, 0, n, n, false, false, -2},
        {"gecon", 2, 0, n, 0, n - 1, n, false, false, -(3 + k)},
        {"gecon", 1, 0, n, 0, n, n, false, true, -(4 + k)},
        {"pocon", 2, 0, n, 0, n, n, false, false, -1},
        {"pocon", 0, 0, -1, 0, n, n, false, false, -2},
        {"pocon", 1, 0, n, 0, 0, n, false, false, -(3 + k)},
        {"pocon", 0, 0, n, 0, n, n, false, true, -(4 + k)},
    };
    for (call const &c : calls) {
        SCOPED_TRACE(::testing::Message() << c.routine << " expecting " << c.info);
        matrix<K> a = a0, b = b0;
        a.ld = c.lda;  // the arrays stay as they are; only the cell changes
        b.ld = c.ldb;
        std::vector<std::int32_t> piv = c.bad_pivots ? bad_piv : piv0;
        std::vector<std::int32_t> const piv_before = piv;
        // The result words and info start from values the routines would not produce, so a write
        // to out, or a missing write to info, shows up.
        double out[4] = {-3.0, -3.0, -3.0, -3.0};
        std::int32_t info = 12345;
        double const *anorm = c.bad_anorm ? anorm_bad : anorm_ok;
        // Held as a std::string so that == compares the text and not the addresses of the
        // literals.
        std::string const r = c.routine;
        if (r == "getrf") A::getrf(c.m, c.nn, a, piv.data(), &info);
        if (r == "getrs") A::getrs(c.opt, c.nn, c.nrhs, a, piv.data(), b, &info);
        if (r == "gesv") A::gesv(c.nn, c.nrhs, a, piv.data(), b, &info);
        if (r == "getri") A::getri(c.nn, a, piv.data(), &info);
        if (r == "potrf") A::potrf(c.opt, c.nn, a, &info);
        if (r == "potrs") A::potrs(c.opt, c.nn, c.nrhs, a, b, &info);
        if (r == "posv") A::posv(c.opt, c.nn, c.nrhs, a, b, &info);
        if (r == "lange") A::lange(c.opt, c.m, c.nn, a, out, &info);
        if (r == "gecon") A::gecon(c.opt, c.nn, a, anorm, out, &info);
        if (r == "pocon") A::pocon(c.opt, c.nn, a, anorm, out, &info);
        EXPECT_EQ(info, c.info);
        a.ld = a0.ld;
        b.ld = b0.ld;
        EXPECT_TRUE(a.same_bits(a0));
        EXPECT_TRUE(b.same_bits(b0));
        EXPECT_EQ(piv, piv_before);
        // All four words are looked at for double-double as well, so a write past the second one
        // is caught.
        for (double w : out) EXPECT_EQ(bits(w), bits(-3.0));
    }
}

// Empty systems read and write nothing but info (and rcond = 1); the
// smallest leading dimension, 1, is legal for them.
TYPED_TEST(Lapack, EmptySystems) {
    constexpr int K = TypeParam::value;
    using A = api<K>;
    // The constructor gives even these shapes storage, one double per word for a and three for b,
    // so there are valid pointers to pass and something to compare afterwards.
    matrix<K> a(0, 0), b(0, 3);
    ASSERT_EQ(a.ld, 1);
    matrix<K> const a0 = a, b0 = b;
    std::int32_t piv[1] = {-7};
    std::int32_t info = 12345;
    A::getrf(0, 0, a, piv, &info);
    EXPECT_EQ(info, 0);
    A::getrf(0, 5, a, piv, &info);  // m = 0 columns: lda 1 is enough
    EXPECT_EQ(info, 0);
    A::getrs(1, 0, 3, a, piv, b, &info);
    EXPECT_EQ(info, 0);
    A::gesv(0, 3, a, piv, b, &info);
    EXPECT_EQ(info, 0);
    A::getri(0, a, piv, &info);
    EXPECT_EQ(info, 0);
    A::potrf(1, 0, a, &info);
    EXPECT_EQ(info, 0);
    A::posv(0, 0, 3, a, b, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(piv[0], -7);
    EXPECT_TRUE(a.same_bits(a0));
    EXPECT_TRUE(b.same_bits(b0));
    double r[4] = {-3.0, -3.0, -3.0, -3.0};
    for (std::int32_t code = 0; code <= 3; ++code) {
        A::lange(code, 0, 3, a, r, &info);
        EXPECT_EQ(info, 0);
        // All K words must be written as +0.0: r starts at -3.0, and -0.0 would have other bits.
        for (int k = 0; k < K; ++k) EXPECT_EQ(bits(r[k]), bits(0.0));
    }
    double const anorm[4] = {2.0, 0.0, 0.0, 0.0};
    // Although anorm is 2, an empty matrix has rcond exactly 1. r[0] holds the 0.0 of the last
    // lange call before this, so the 1 must come from gecon.
    A::gecon(1, 0, a, anorm, r, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(bits(r[0]), bits(1.0));
}

TYPED_TEST(Lapack, NormsAgainstMpfr) {
    constexpr int K = TypeParam::value;
    using A = api<K>;
    std::int32_t const m = 7, n = 5;
    // Elements of ordinary size, and scaled near the ends of the range: the
    // Frobenius norm neither overflows nor underflows.
    for (double const scale : {1.0, 0x1p1000, 0x1p-1000, 0x1p-1060}) {
        SCOPED_TRACE(scale);
        matrix<K> a(m, n, m + 2);
        a.randomise();
        for (auto &c : a.w) {
            // Scaling by a power of two is exact until words fall below the normal range. With
            // 2^-1060 the lower words are lost and word 0 is rounded as well, which is why the
            // exact values are taken after the scaling.
            for (double &x : c) x *= scale;
        }
        bt_mp::vector e = a.exact();
        bt_mp::number t, s, best, want;
        for (std::int32_t code = 0; code <= 3; ++code) {
            SCOPED_TRACE(code);
            mpfr_set_zero(best, 1);
            mpfr_set_zero(want, 1);
            // One pass serves two norms: best collects the largest element and want the sum of
            // squares. Code 0 then replaces want by best, code 3 takes its root.
            if (code == 0 || code == 3) {
                for (std::size_t i = 0; i < e.size(); ++i) {
                    mpfr_abs(t, e[i], MPFR_RNDN);
                    if (mpfr_cmp(t, best) > 0) mpfr_set(best, t, MPFR_RNDN);
                    mpfr_sqr(t, t, MPFR_RNDN);
                    mpfr_add(want, want, t, MPFR_RNDN);
                }
                if (code == 0) {
                    mpfr_set(want, best, MPFR_RNDN);
                } else {
                    mpfr_sqrt(want, want, MPFR_RNDN);
                }
            } else {
                // Code 1 sums down the m elements of each column, code 2 along the n elements of
                // each row. In both cases want keeps the largest sum.
                std::int64_t const outer = code == 1 ? n : m, inner = code == 1 ? m : n;
                for (std::int64_t o = 0; o < outer; ++o) {
                    mpfr_set_zero(s, 1);
                    for (std::int64_t i = 0; i < inner; ++i) {
                        std::size_t const x =
                            static_cast<std::size_t>(code == 1 ? i + o * m : o + i * m);
                        mpfr_abs(t, e[x], MPFR_RNDN);
                        mpfr_add(s, s, t, MPFR_RNDN);
                    }
                    if (mpfr_cmp(s, want) > 0) mpfr_set(want, s, MPFR_RNDN);
                }
            }
            double r[4];
            std::int32_t info = -7;
            A::lange(code, m, n, a, r, &info);
            ASSERT_EQ(info, 0);
            // The relative bound, and a few units of 2^-1074 where the
            // words of the result reach below the normal range.
            bt_mp::number got;
            bt_mp::set_sum(got, r, K);
            mpfr_sub(t, got, want, MPFR_RNDN);
            double const err = std::fabs(mpfr_get_d(t, MPFR_RNDA));
            double const size = mpfr_get_d(want, MPFR_RNDN);
            // The largest element is picked out and not computed, so it must be exact down to its
            // last word.
            if (code == 0) {
                EXPECT_EQ(err, 0.0);
            } else {
                // m n + 2 is 37 here, which makes the relative part about 1.8e-30 for
                // double-double. The absolute part is four units of 2^-1074.
                EXPECT_LE(err, (m * n + 2) * A::eps * size + 0x1p-1072) << "norm " << size;
            }
        }
    }
    // A NaN element gives NaN for every norm; an infinite one infinity.
    matrix<K> a(3, 3);
    a.randomise();
    // Element (1, 2) lies in column 2 and row 1, so the NaN sits in just one of the sums. A
    // maximum found by plain comparisons would pass over it.
    a.set_double(1, 2, std::nan(""));
    for (std::int32_t code = 0; code <= 3; ++code) {
        double r[4];
        std::int32_t info = -7;
        A::lange(code, 3, 3, a, r, &info);
        EXPECT_EQ(bits(r[0]), 0x7FF8000000000000u) << code;
    }
    // Replaces the NaN. The infinity is negative, so the expected +infinity also shows that
    // absolute values are taken.
    a.set_double(1, 2, -HUGE_VAL);
    for (std::int32_t code = 0; code <= 3; ++code) {
        double r[4];
        std::int32_t info = -7;
        A::lange(code, 3, 3, a, r, &info);
        EXPECT_EQ(bits(r[0]), bits(HUGE_VAL)) << code;
    }
}

// The same bits for every thread count: orders large enough that the
// updates are shared among the threads (the factorisation's trailing
// blocks, the transposed solves' columns), compared word for word.
TYPED_TEST(Lapack, ThreadCountsGiveTheSameBits) {
    constexpr int K = TypeParam::value;
    // Quad-double arithmetic costs more per operation, so its order is smaller. As many right-hand
    // sides as rows give the solves enough columns to share out.
    std::int32_t const n = K == 2 ? 200 : 120, nrhs = n;
    matrix<K> a(n, n), b(n, nrhs);
    a.randomise();
    b.randomise();
    // Everything one run produces. run() fills it in this order, so the members must keep their
    // order.
    struct result {
        matrix<K> f, x, inv;
        std::vector<std::int32_t> ipiv;
    };
    auto const run = [&](std::int32_t threads) {
        std::int32_t info = -7;
        // The setting stays in force for the calls that follow it. That is why the test sets the
        // count once more at its end.
        bitetralin_set_threads(&threads, &info);
        EXPECT_EQ(info, 0);
        result r{a, b, a, std::vector<std::int32_t>(static_cast<std::size_t>(n))};
        api<K>::getrf(n, n, r.f, r.ipiv.data(), &info);
        EXPECT_EQ(info, 0);
        api<K>::getrs(1, n, nrhs, r.f, r.ipiv.data(), r.x, &info);
        EXPECT_EQ(info, 0);
        // The factors are copied, since getri replaces them by the inverse and they are compared
        // themselves.
        r.inv = r.f;
        api<K>::getri(n, r.inv, r.ipiv.data(), &info);
        EXPECT_EQ(info, 0);
        return r;
    };
    // The run with one thread is the reference for the others. a and b are captured by reference
    // and not changed, so all runs start from the same words.
    result const one = run(1);
    for (std::int32_t const threads : {2, 3, 7}) {
        SCOPED_TRACE(threads);
        result const r = run(threads);
        EXPECT_EQ(r.ipiv, one.ipiv);
        EXPECT_TRUE(r.f.same_bits(one.f));
        EXPECT_TRUE(r.x.same_bits(one.x));
        EXPECT_TRUE(r.inv.same_bits(one.inv));
    }
    std::int32_t dflt = 0, info = -7;
    bitetralin_set_threads(&dflt, &info);
}

// The sequences the header writes down, replayed one operation at a time
// through bitetra's IEEE-grade exports (ddsub, ddmul, dddiv, ddsqrtv and
// their qd forms): the blocked, lane and pool forms of the factorisations
// and solves give exactly those bits.
template <int K>
struct scalar_ops {
    using W = std::array<double, 4>;
    // which selects subtraction (0), multiplication (1), division (2) or square root (3). Each
    // call works on a single element. For K = 2 words 2 and 3 of the result keep the zeros they
    // start with.
    static W call(int which, W const &x, W const &y) {
        W r{};
        std::int32_t one = 1;
        if constexpr (K == 2) {
            double *const o[2] = {&r[0], &r[1]};
            if (which == 0) ddsub(o[0], o[1], &x[0], &x[1], &y[0], &y[1], &one, &one);
            if (which == 1) ddmul(o[0], o[1], &x[0], &x[1], &y[0], &y[1], &one, &one);
            if (which == 2) dddiv(o[0], o[1], &x[0], &x[1], &y[0], &y[1], &one, &one);
            if (which == 3) ddsqrtv(o[0], o[1], &x[0], &x[1], &one, &one);
        } else {
            if (which == 0)
                qdsub(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3], &y[0], &y[1], &y[2],
                      &y[3], &one, &one);
            if (which == 1)
                qdmul(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3], &y[0], &y[1], &y[2],
                      &y[3], &one, &one);
            if (which == 2)
                qddiv(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3], &y[0], &y[1], &y[2],
                      &y[3], &one, &one);
            if (which == 3)
                qdsqrtv(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3], &one, &one);
        }
        return r;
    }
    static W sub(W const &x, W const &y) { return call(0, x, y); }
    static W mul(W const &x, W const &y) { return call(1, x, y); }
    static W div(W const &x, W const &y) { return call(2, x, y); }
    // x is passed twice merely to fill the parameter list; the square root does not read y.
    static W sqrt(W const &x) { return call(3, x, x); }
};

// One element as four doubles, padded with zeros for double-double, so the replay code has a
// single value type for both K.
template <int K>
std::array<double, 4> word_of(matrix<K> const &m, std::int64_t i, std::int64_t j) {
    std::array<double, 4> v{};
    for (int k = 0; k < K; ++k) v[static_cast<std::size_t>(k)] = m.w[k][m.at(i, j)];
    return v;
}
// The counterpart of word_of: stores the first K words and ignores the padding.
template <int K>
void put_word(matrix<K> &m, std::int64_t i, std::int64_t j, std::array<double, 4> const &v) {
    for (int k = 0; k < K; ++k) m.w[k][m.at(i, j)] = v[static_cast<std::size_t>(k)];
}

TYPED_TEST(Lapack, FactorsAreTheWrittenSequence) {
    constexpr int K = TypeParam::value;
    using S = scalar_ops<K>;
    // LU, rectangular and across a panel boundary, on the pool: the
    // pivots of the factors (the pivot choice is checked by the bounds
    // above), then every element's operations in the written order.
    std::int32_t const m = 45, n = 38;
    matrix<K> a(m, n);
    a.randomise();
    matrix<K> f = a;
    std::vector<std::int32_t> ipiv(static_cast<std::size_t>(n));
    std::int32_t threads = 3, info = -7;
    bitetralin_set_threads(&threads, &info);
    api<K>::getrf(m, n, f, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
    // The replay starts from the original matrix and takes nothing but the pivots from the result
    // under test.
    matrix<K> r = a;
    for (std::int64_t k = 0; k < n; ++k) {
        std::int64_t const p = ipiv[static_cast<std::size_t>(k)] - 1;
        // The whole row is exchanged, including the multipliers already stored left of column k,
        // as in the factor returned by getrf. When p equals k the exchange writes back what it
        // read.
        for (std::int64_t j = 0; j < n; ++j) {
            auto const t = word_of(r, k, j);
            put_word(r, k, j, word_of(r, p, j));
            put_word(r, p, j, t);
        }
        // The multipliers are quotients. Multiplying by a reciprocal of the pivot would round
        // twice and give other bits.
        for (std::int64_t i = k + 1; i < m; ++i)
            put_word(r, i, k, S::div(word_of(r, i, k), word_of(r, k, k)));
        // Product and difference are separate, separately rounded operations. An element collects
        // its updates in ascending k: (5, 3) has the products for k = 0, 1 and 2 subtracted one
        // after the other and is then divided by u_33. Another grouping would change the last
        // bits.
        for (std::int64_t j = k + 1; j < n; ++j) {
            for (std::int64_t i = k + 1; i < m; ++i) {
                put_word(r, i, j,
                         S::sub(word_of(r, i, j), S::mul(word_of(r, i, k), word_of(r, k, j))));
            }
        }
    }
    EXPECT_TRUE(f.same_bits(r));
    // Cholesky, both triangles, across the blocks of columns.
    std::int32_t const c = 37;
    for (std::int32_t uplo = 0; uplo <= 1; ++uplo) {
        SCOPED_TRACE(uplo);
        matrix<K> s = spd<K>(c);
        matrix<K> g = s;
        api<K>::potrf(uplo, c, g, &info);
        ASSERT_EQ(info, 0);
        matrix<K> q = s;
        // at and put speak of l_ij for either triangle. For uplo 1 they exchange the indices and
        // so work on u_ji, which lets one loop replay both forms.
        auto const at = [&](std::int64_t i, std::int64_t j) {
            return uplo == 0 ? word_of(q, i, j) : word_of(q, j, i);
        };
        auto const put = [&](std::int64_t i, std::int64_t j, std::array<double, 4> const &v) {
            if (uplo == 0) {
                put_word(q, i, j, v);
            } else {
                put_word(q, j, i, v);
            }
        };
        // Column by column: the squares of the row to the left are subtracted from the diagonal,
        // the root is taken, and the elements below are reduced and divided by it. For the rows
        // (4, 2) and (2, 5) this gives l_00 = 2, l_10 = 2 / 2 = 1 and l_11 = sqrt(5 - 1) = 2.
        for (std::int64_t j = 0; j < c; ++j) {
            auto d = at(j, j);
            for (std::int64_t k = 0; k < j; ++k) d = S::sub(d, S::mul(at(j, k), at(j, k)));
            put(j, j, S::sqrt(d));
            for (std::int64_t i = j + 1; i < c; ++i) {
                auto t = at(i, j);
                // Lower: l_ik first; upper (u_ji = l_ij): u_kj first.
                for (std::int64_t k = 0; k < j; ++k) {
                    // The order of the factors is followed because a product of multi-word numbers
                    // need not have the same bits when they are exchanged.
                    t = S::sub(t,
                               uplo == 0 ? S::mul(at(i, k), at(j, k)) : S::mul(at(j, k), at(i, k)));
                }
                put(i, j, S::div(t, at(j, j)));
            }
        }
        // q began as a copy of s, so this also compares the triangle that neither side writes.
        EXPECT_TRUE(g.same_bits(q));
    }
    std::int32_t dflt = 0;
    bitetralin_set_threads(&dflt, &info);
}

TYPED_TEST(Lapack, SolvesAreTheWrittenSequence) {
    constexpr int K = TypeParam::value;
    using S = scalar_ops<K>;
    using N = std::array<double, 4>;
    std::int32_t const n = 41, nrhs = 3;
    matrix<K> a(n, n), b(n, nrhs);
    a.randomise();
    b.randomise();
    std::vector<std::int32_t> ipiv(static_cast<std::size_t>(n));
    std::int32_t info = -7;
    matrix<K> f = a;
    api<K>::getrf(n, n, f, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
    // Exchanges rows r and q within the single column c, since the replay treats the right-hand
    // sides one at a time.
    auto const swap_rows = [&](matrix<K> &x, std::int64_t c, std::int64_t r, std::int64_t q) {
        N const t = word_of(x, r, c);
        put_word(x, r, c, word_of(x, q, c));
        put_word(x, q, c, t);
    };
    for (std::int32_t trans = 0; trans <= 1; ++trans) {
        SCOPED_TRACE(trans);
        matrix<K> x = b;
        api<K>::getrs(trans, n, nrhs, f, ipiv.data(), x, &info);
        ASSERT_EQ(info, 0);
        matrix<K> y = b;
        for (std::int64_t c = 0; c < nrhs; ++c) {
            if (trans == 0) {
                // From P A = L U the system becomes L U x = P b. The exchanges therefore come
                // first, in ascending order, as the factorisation made them.
                for (std::int64_t k = 0; k < n; ++k)
                    swap_rows(y, c, k, ipiv[static_cast<std::size_t>(k)] - 1);
                // Forward substitution by columns: once y_k is final, its multiples are taken from
                // the rows below. There is no division, because the diagonal of L is 1 and f holds
                // that of U there.
                for (std::int64_t k = 0; k < n; ++k) {
                    for (std::int64_t i = k + 1; i < n; ++i) {
                        put_word(
                            y, i, c,
                            S::sub(word_of(y, i, c), S::mul(word_of(f, i, k), word_of(y, k, c))));
                    }
                }
                for (std::int64_t k = n - 1; k >= 0; --k) {
                    // y_k must be divided before it is used, as the rows above need the finished
                    // unknown.
                    put_word(y, k, c, S::div(word_of(y, k, c), word_of(f, k, k)));
                    for (std::int64_t i = 0; i < k; ++i) {
                        put_word(
                            y, i, c,
                            S::sub(word_of(y, i, c), S::mul(word_of(f, i, k), word_of(y, k, c))));
                    }
                }
            } else {
                // The transposed system is U^T L^T P x = b, so the factors come in the opposite
                // order. U^T is lower triangular with the stored diagonal: each unknown gathers
                // its products over ascending k in t and is divided at the end.
                for (std::int64_t i = 0; i < n; ++i) {
                    N t = word_of(y, i, c);
                    for (std::int64_t k = 0; k < i; ++k)
                        t = S::sub(t, S::mul(word_of(f, k, i), word_of(y, k, c)));
                    put_word(y, i, c, S::div(t, word_of(f, i, i)));
                }
                // L^T is upper triangular with a unit diagonal, so this goes from the last row up
                // and does not divide. Within a row k still ascends from i + 1.
                for (std::int64_t i = n - 1; i >= 0; --i) {
                    N t = word_of(y, i, c);
                    for (std::int64_t k = i + 1; k < n; ++k)
                        t = S::sub(t, S::mul(word_of(f, k, i), word_of(y, k, c)));
                    put_word(y, i, c, t);
                }
                // The exchanges are undone last and in descending order, since P has to be
                // inverted. Ascending order would give another permutation as soon as two
                // exchanges share a row.
                for (std::int64_t k = n - 1; k >= 0; --k)
                    swap_rows(y, c, k, ipiv[static_cast<std::size_t>(k)] - 1);
            }
        }
        EXPECT_TRUE(x.same_bits(y));
    }
}

// ---------------------------------------------------------------------------
// The mixed-precision solve
// ---------------------------------------------------------------------------

// A binary64 matrix of order n with condition number about kappa: H1 diag(s)
// H2, H1 and H2 Householder reflections of random vectors, s geometric from
// 1 to 1/kappa, every element rounded to binary64.
std::vector<double> conditioned(std::int32_t n, double kappa) {
    // H = I - 2 v v^T / (v^T v) is orthogonal up to rounding. Multiplying diag(s) by such matrices
    // on both sides leaves its singular values as they are, so their ratio, kappa, carries over to
    // the product.
    auto reflection = [n] {
        std::vector<double> v(static_cast<std::size_t>(n));
        double nn = 0.0;
        for (double &x : v) {
            x = uniform(-1.0, 1.0);
            nn += x * x;
        }
        std::vector<double> h(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        for (std::int32_t j = 0; j < n; ++j) {
            for (std::int32_t i = 0; i < n; ++i) {
                h[static_cast<std::size_t>(i + j * n)] =
                    (i == j ? 1.0 : 0.0) -
                    2.0 * v[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(j)] / nn;
            }
        }
        return h;
    };
    std::vector<double> const h1 = reflection(), h2 = reflection();
    std::vector<double> a(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (std::int32_t j = 0; j < n; ++j) {
        for (std::int32_t i = 0; i < n; ++i) {
            double s = 0.0;
            for (std::int32_t k = 0; k < n; ++k) {
                // s_k = kappa^(-k / (n - 1)): for n = 40 and kappa 1e4 it runs from 1 at k = 0 to
                // 1e-4 at k = 39. n must be at least 2, as the exponent divides by n - 1.
                double const sk = std::pow(kappa, -static_cast<double>(k) / (n - 1));
                s += h1[static_cast<std::size_t>(i + k * n)] * sk *
                     h2[static_cast<std::size_t>(k + j * n)];
            }
            a[static_cast<std::size_t>(i + j * n)] = s;
        }
    }
    return a;
}

TEST(MixedPrecision, RefinesToDoubleDoubleAccuracyOrFallsBack) {
    std::int32_t const n = 40, nrhs = 2;
    struct sample {
        double kappa;
        bool falls_back;
    };
    // With kappa 1e20 the smallest s lie far below the rounding of the elements, near 1e-16, so in
    // binary64 the matrix cannot be told from a singular one. That is the sample for which the
    // refinement has to give up.
    for (sample const s :
         {sample{1e4, false}, sample{1e8, false}, sample{1e12, false}, sample{1e20, true}}) {
        SCOPED_TRACE(::testing::Message() << "kappa " << s.kappa);
        std::vector<double> const a = conditioned(n, s.kappa);
        std::vector<double> b(static_cast<std::size_t>(n) * nrhs);
        for (double &x : b) x = uniform(-1.0, 1.0);
        std::vector<double> const a0 = a, b0 = b;
        // X gets one row more than n, filled with -3.0, so that a write outside its n rows can be
        // seen.
        std::vector<double> xh(static_cast<std::size_t>(n + 1) * nrhs, -3.0),
            xl(static_cast<std::size_t>(n + 1) * nrhs, -3.0);
        std::int32_t const ldx = n + 1;
        std::int32_t iter = -7, info = -7;
        ddgesv_refine(&n, &nrhs, a.data(), &n, b.data(), &n, xh.data(), xl.data(), &ldx, &iter,
                      &info);
        EXPECT_EQ(a, a0);
        EXPECT_EQ(b, b0);
        // n + 1, here 41, reports the fallback. It lies above the range 1 .. n of a pivot
        // position, and X still holds a solution, compared below.
        EXPECT_EQ(info, s.falls_back ? n + 1 : 0);
        // The iteration count is checked in the fallback case as well: at least one step is tried
        // before the refinement is abandoned, and 30 is the limit.
        EXPECT_GE(iter, 1);
        EXPECT_LE(iter, 30);
        // ddgesv on the same system as double-doubles.
        matrix<2> ad(n, n), bd(n, nrhs);
        for (std::int64_t j = 0; j < n; ++j) {
            for (std::int64_t i = 0; i < n; ++i)
                ad.set_double(i, j, a[static_cast<std::size_t>(i + j * n)]);
        }
        for (std::int64_t j = 0; j < nrhs; ++j) {
            for (std::int64_t i = 0; i < n; ++i)
                bd.set_double(i, j, b[static_cast<std::size_t>(i + j * n)]);
        }
        // The reference has to be computed before gesv, which overwrites ad with the factors and
        // bd with its solution.
        bt_mp::vector ae = ad.exact(), xr = bd.exact();
        bt_mp::solve(ae, xr, n, nrhs);
        std::vector<std::int32_t> ipiv(n);
        api<2>::gesv(n, nrhs, ad, ipiv.data(), bd, &info);
        ASSERT_EQ(info, 0);
        // Built with ldx so that the two arrays assigned next have the size and the indexing this
        // matrix expects.
        matrix<2> x(n, nrhs, ldx);
        x.w[0] = xh;
        x.w[1] = xl;
        // The gap row of X is not written.
        for (std::int64_t c = 0; c < nrhs; ++c) {
            EXPECT_EQ(bits(xh[static_cast<std::size_t>(n + c * ldx)]), bits(-3.0));
        }
        if (s.falls_back) {
            // The fallback gives ddgesv's bits.
            for (std::int64_t c = 0; c < nrhs; ++c) {
                for (std::int64_t i = 0; i < n; ++i) {
                    EXPECT_EQ(bits(x.w[0][x.at(i, c)]), bits(bd.w[0][bd.at(i, c)]));
                    EXPECT_EQ(bits(x.w[1][x.at(i, c)]), bits(bd.w[1][bd.at(i, c)]));
                }
            }
            continue;
        }
        double const mixed = forward_error<2>(x, xr), full = forward_error<2>(bd, xr);
        std::printf("kappa %.0e: iterations %d, forward error %.2e (ddgesv %.2e)\n", s.kappa, iter,
                    mixed, full);
        // The refined solution may be at most twice as far off as the full double-double solve,
        // plus 4 n eps, about 7.9e-30. The addition keeps the check meaningful when ddgesv happens
        // to be nearly exact.
        EXPECT_LE(mixed, 2.0 * full + 4.0 * n * 0x1p-104);
        // The residual in quad-double: the double-double's own accuracy.
        EXPECT_LE(mixed, 16.0 * 0x1p-104);
    }
}

TEST(MixedPrecision, IllegalArgumentsWriteOnlyInfo) {
    std::int32_t const n = 3;
    std::vector<double> const a = {4, 1, 0, 1, 4, 1, 0, 1, 4}, b = {1, 2, 3};
    struct call {
        std::int32_t n, nrhs, lda, ldb, ldx, info;
    };
    // Here A and B are plain binary64 matrices of one array each, so lda is argument 4 and ldb
    // argument 6. X has two word arrays, which puts ldx at 9. The last sample has n = 0 and shows
    // that lda 0 is illegal even then.
    for (call const c :
         {call{-1, 1, n, n, n, -1}, call{n, -1, n, n, n, -2}, call{n, 1, n - 1, n, n, -4},
          call{n, 1, n, n - 1, n, -6}, call{n, 1, n, n, n - 1, -9}, call{0, 1, 0, 1, 1, -4}}) {
        // Sized by the outer n, since c.n is negative or zero in some samples.
        std::vector<double> xh(n, -3.0), xl(n, -3.0);
        std::int32_t iter = -7, info = 12345;
        ddgesv_refine(&c.n, &c.nrhs, a.data(), &c.lda, b.data(), &c.ldb, xh.data(), xl.data(),
                      &c.ldx, &iter, &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(iter, -7);
        for (double x : xh) EXPECT_EQ(bits(x), bits(-3.0));
        for (double x : xl) EXPECT_EQ(bits(x), bits(-3.0));
    }
    // An empty system: info 0, no step.
    std::int32_t const zero = 0, one = 1;
    std::int32_t iter = -7, info = 12345;
    double xh = -3.0, xl = -3.0;
    // With n = 0 the leading dimensions of 1 are the smallest legal ones. iter is written, as 0,
    // whereas the illegal calls above leave it at -7.
    ddgesv_refine(&zero, &one, a.data(), &one, b.data(), &one, &xh, &xl, &one, &iter, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(bits(xh), bits(-3.0));
}

}  // namespace
