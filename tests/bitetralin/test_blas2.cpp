// bitetralin's vector and matrix routines beside the product, for K = 2
// and K = 4: against MPFR with the bounds of the header (asum, nrm2 with
// huge and tiny elements, axpy, trsm by its backward error, the binary64
// forms accumulated in double-double), by their relation to the product
// (gemv is gemm with one column, syrk gemm's triangle), the same bits for
// every thread count, and every illegal argument.  Fixed, printed seeds.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/bitetralin/blas_calls.hpp"
#include "tests/support/mpfr.hpp"

namespace {

using bt_blas::blas;
using bt_blas::numbers;

// The suite needs a name of its own, since two fixtures cannot share a suite name within one test
// program.
template <class P>
class Blas2 : public ::testing::Test {};
// The unnamed namespace keeps this type and the helpers below local to their source file, so the
// equal names in test_blas.cpp cannot clash with them at link time.
template <int K>
struct words {
    static constexpr int value = K;
};
using Types = ::testing::Types<words<2>, words<4>>;
struct names {
    template <class T>
    static std::string GetName(int) {
        return T::value == 2 ? "dd" : "qd";
    }
};
TYPED_TEST_SUITE(Blas2, Types, names);

bt_acc::rng seeded(char const *what, std::uint64_t seed) {
    std::printf("%s: seed 0x%016" PRIx64 "\n", what, seed);
    return bt_acc::rng{seed};
}

template <int K>
void exact(mpfr_ptr r, numbers<K> const &x, std::size_t i) {
    // Gathers one number from its K arrays into the contiguous form that set_sum takes.
    double w[std::size_t{K}];
    for (int j = 0; j < K; ++j) w[j] = x.c[j][i];
    bt_mp::set_sum(r, w, K);
}

template <int K>
double unit() {
    // The bounds below are small multiples of this value, with factors that grow with the length
    // of the sums.
    return K == 2 ? 0x1p-103 : 0x1p-207;
}

// |got - truth| <= bound.
template <int K>
bool within(double const *got, mpfr_srcptr truth, mpfr_srcptr bound) {
    bt_mp::number e;
    bt_mp::set_sum(e, got, K);
    mpfr_sub(e, e, truth, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    return mpfr_cmp(e, bound) <= 0;
}

TYPED_TEST(Blas2, Nrm2AndAsumOverTheWholeRange) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("nrm2 and asum", 0x2A2u + K);
    // Squares of elements near 2^700 lie near 2^1400, beyond the binary64 limit of about 2^1024,
    // and those near 2^-700 fall below the least subnormal 2^-1074. A norm that simply adds
    // squares would return infinity or 0 for these scales.
    for (int e : {0, 700, -700, 1000, -1020}) {
        for (std::int32_t n : {1, 5, 100}) {
            auto x = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(n), e);
            // The asum of this data still fits: the other 99 elements add about 1e303 at most to
            // 1.7e308, and the limit is near 1.797e308.
            if (n > 2 && e == 1000) x.c[0][1] = 1.7e308;  // its square is far beyond DBL_MAX
            // This value is subnormal, so its leading word already has fewer than 53 bits.
            if (n > 2 && e == -1020) x.c[0][2] = 0x1p-1070;
            double r[std::size_t{K}], s[std::size_t{K}];
            ASSERT_EQ(0, blas<K>::nrm2(n, x, r));
            ASSERT_EQ(0, blas<K>::asum(n, x, s));
            bt_mp::number sq, ab, u, bound;
            for (std::int32_t i = 0; i < n; ++i) {
                exact<K>(u, x, static_cast<std::size_t>(i));
                // One pass serves both results: the magnitude goes into ab first and is then
                // squared in place for sq.
                mpfr_abs(u, u, MPFR_RNDN);
                mpfr_add(ab, ab, u, MPFR_RNDN);
                mpfr_sqr(u, u, MPFR_RNDN);
                mpfr_add(sq, sq, u, MPFR_RNDN);
            }
            mpfr_sqrt(sq, sq, MPFR_RNDN);
            // For n = 1 the norm may be off by 3.5 units and asum by half a unit; for n = 100 the
            // factors are 152 and 50.
            mpfr_mul_d(bound, sq, (1.5 * n + 2) * unit<K>(), MPFR_RNDU);
            if (e > -1000) {  // the bounds are relative down to 2^-969
                EXPECT_TRUE(within<K>(r, sq, bound)) << "nrm2, n = " << n << ", 2^" << e;
                mpfr_mul_d(bound, ab, n * unit<K>() / 2, MPFR_RNDU);
                EXPECT_TRUE(within<K>(s, ab, bound)) << "asum, n = " << n << ", 2^" << e;
            } else {
                // Near 2^-1020 an error of one unit for dd would need bits near 2^-1123, below
                // 2^-1074, so the lower words cannot carry the full precision. What remains to
                // check is that the result neither vanishes nor overflows.
                EXPECT_GT(r[0], 0.0);
                EXPECT_TRUE(std::isfinite(r[0]));
            }
        }
    }
    // The special values: NaN wins, then infinity; zeros and no element +0.
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    numbers<K> x(4, 0.0);
    double r[std::size_t{K}];
    ASSERT_EQ(0, blas<K>::nrm2(4, x, r));
    EXPECT_EQ(0.0, r[0]);
    EXPECT_FALSE(std::signbit(r[0]));
    ASSERT_EQ(0, blas<K>::nrm2(0, x, r));
    EXPECT_EQ(0.0, r[0]);
    // Infinities of both signs give +infinity, because the norm depends on magnitudes only.
    x.c[0] = {1.0, -inf, 2.0, inf};
    ASSERT_EQ(0, blas<K>::nrm2(4, x, r));
    EXPECT_EQ(inf, r[0]);
    // The NaN replaces the 2.0 and both infinities stay, so this call checks which of the special
    // values has precedence.
    x.c[0][2] = nan;
    ASSERT_EQ(0, blas<K>::nrm2(4, x, r));
    std::uint64_t u;
    std::memcpy(&u, &r[0], sizeof u);
    // Comparing bits also fixes the sign and payload of the NaN, which a test with isnan would
    // leave open.
    EXPECT_EQ(0x7FF8000000000000u, u);
}

TYPED_TEST(Blas2, AxpyAndScal) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("axpy and scal", 0xA8u + K);
    std::int32_t const n = 37;
    auto const x = bt_blas::random_numbers<K>(g, n, 2);
    auto const y0 = bt_blas::random_numbers<K>(g, n, -1);
    double alpha[std::size_t{K}];
    bt_blas::draw<K>(g, alpha, 1);
    // axpy and scal overwrite their vector, so each works on a copy while x and y0 stay available
    // for the reference.
    numbers<K> y = y0;
    ASSERT_EQ(0, blas<K>::axpy(n, alpha, x, y));
    numbers<K> s = x;
    ASSERT_EQ(0, blas<K>::scal(n, alpha, s));
    bt_mp::number al, u, v, t, bound;
    bt_mp::set_sum(al, alpha, K);
    for (std::int32_t i = 0; i < n; ++i) {
        std::size_t const q = static_cast<std::size_t>(i);
        exact<K>(u, x, q);
        // u becomes alpha x and v becomes y. Their signed sum has to be taken before both are
        // replaced by their magnitudes for the bound.
        mpfr_mul(u, u, al, MPFR_RNDN);
        exact<K>(v, y0, q);
        mpfr_add(t, u, v, MPFR_RNDN);
        mpfr_abs(u, u, MPFR_RNDN);
        mpfr_abs(v, v, MPFR_RNDN);
        mpfr_add(bound, u, v, MPFR_RNDN);
        // axpy may err by 2 units of |alpha x| + |y|, so cancellation between the two terms does
        // not tighten the bound. scal has one rounded product per element and gets 1 unit of
        // |alpha x|.
        mpfr_mul_d(bound, bound, 2 * unit<K>(), MPFR_RNDU);
        double got[std::size_t{K}], sc[std::size_t{K}];
        for (int w = 0; w < K; ++w) {
            got[w] = y.c[w][q];
            sc[w] = s.c[w][q];
        }
        EXPECT_TRUE(within<K>(got, t, bound)) << "axpy element " << i;
        // u holds a magnitude by now, so the signed product is formed again for scal.
        exact<K>(u, x, q);
        mpfr_mul(u, u, al, MPFR_RNDN);
        mpfr_abs(v, u, MPFR_RNDN);
        mpfr_mul_d(bound, v, unit<K>(), MPFR_RNDU);
        EXPECT_TRUE(within<K>(sc, u, bound)) << "scal element " << i;
    }
    // y may be x itself: y = alpha y + y.
    numbers<K> z = y0;
    std::int32_t info = 9;
    // The wrapper could not express this call cleanly, as it takes x as const and y as a separate
    // object, so the export gets the same arrays for both directly.
    if constexpr (K == 2) {
        std::int32_t const nn = n;
        ddaxpy(&nn, alpha, z.in(0), z.in(1), z.out(0), z.out(1), &info);
    } else {
        std::int32_t const nn = n;
        qdaxpy(&nn, alpha, z.in(0), z.in(1), z.in(2), z.in(3), z.out(0), z.out(1), z.out(2),
               z.out(3), &info);
    }
    EXPECT_EQ(0, info);
    // The reference has the same input values in two distinct arrays. Equal bits show that writing
    // y never disturbs an element of x that is still to be read.
    numbers<K> w = y0;
    ASSERT_EQ(0, blas<K>::axpy(n, alpha, y0, w));
    EXPECT_TRUE(w == z);
    numbers<K> untouched = y0;
    // n is the first parameter of both routines, so either negative length gives -1.
    EXPECT_EQ(-1, blas<K>::axpy(-1, alpha, x, untouched));
    EXPECT_EQ(-1, blas<K>::scal(-2, alpha, untouched));
    EXPECT_TRUE(untouched == y0);
}

TYPED_TEST(Blas2, GemvIsTheProductWithOneColumn) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("gemv", 0x6E3u + K);
    for (std::int32_t t : {0, 1}) {
        for (std::int32_t m : {1, 9, 130}) {
            // 130 x 2100 is 273000 multiply-adds, above 2^18 = 262144; the smaller shapes have at
            // most 117.
            std::int32_t const n = m == 130 ? 2100 : 13;  // 130 x 2100: on the pool
            std::int32_t const lda = m + 1;
            auto const a = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(lda * n));
            // A stays m x n whether or not it is transposed. Only the vector lengths swap: x has n
            // elements for t = 0 and m for t = 1, and y has the other length.
            std::int32_t const xs = t ? m : n, ys = t ? n : m;
            auto const x = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(xs));
            auto const y0 = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ys));
            double alpha[std::size_t{K}], beta[std::size_t{K}];
            bt_blas::draw<K>(g, alpha);
            bt_blas::draw<K>(g, beta);
            numbers<K> y = y0, c = y0;
            ASSERT_EQ(0, blas<K>::gemv(t, m, n, alpha, a, lda, x, beta, y));
            // The product sees x as a matrix of xs rows and one column, and y as one of ys rows
            // and one column. Its m is therefore ys and its k is xs, while lda is unchanged. The
            // test asks for equal bits, so gemv may not use another order of summation than gemm.
            ASSERT_EQ(0, blas<K>::gemm(t, 0, ys, 1, xs, alpha, a, lda, x, xs, beta, c, ys));
            EXPECT_TRUE(y == c) << "trans " << t << ", " << m << " x " << n;
        }
    }
    double one[std::size_t{K}] = {1.0};
    numbers<K> const a(16, 1.0), x(8, 1.0);
    numbers<K> y(8, 2.0);
    numbers<K> const y0 = y;
    EXPECT_EQ(-1, blas<K>::gemv(2, 2, 2, one, a, 2, x, one, y));
    EXPECT_EQ(-2, blas<K>::gemv(0, -1, 2, one, a, 2, x, one, y));
    EXPECT_EQ(-3, blas<K>::gemv(0, 2, -1, one, a, 2, x, one, y));
    // lda is parameter 7 of the dd routine and 9 of the qd one. It must be at least the stored row
    // count m, and at least 1 even for m = 0, as the next call shows with a transposed A.
    EXPECT_EQ(K == 2 ? -7 : -9, blas<K>::gemv(0, 3, 2, one, a, 2, x, one, y));
    EXPECT_EQ(K == 2 ? -7 : -9, blas<K>::gemv(1, 0, 2, one, a, 0, x, one, y));
    EXPECT_TRUE(y == y0);
}

TYPED_TEST(Blas2, SyrkIsTheTriangleOfTheProduct) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("syrk", 0x5C4u + K);
    for (std::int32_t ul : {0, 1}) {
        for (std::int32_t t : {0, 1}) {
            for (std::int32_t n : {1, 7, K == 2 ? 300 : 140}) {  // 300: blocks across the diagonal
                // The stored A has n rows, or k when transposed. The spare rows in A and C make a
                // confusion of size and leading dimension visible.
                std::int32_t const k = n > 100 ? 9 : 5, lda = (t ? k : n) + 1, ldc = n + 2;
                auto const a =
                    bt_blas::random_numbers<K>(g, static_cast<std::size_t>(lda * (t ? n : k)));
                auto const c0 = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ldc * n));
                double alpha[std::size_t{K}], beta[std::size_t{K}];
                bt_blas::draw<K>(g, alpha);
                bt_blas::draw<K>(g, beta);
                // syrk and the product start from equal copies of C, so beta acts on the same
                // values in both.
                numbers<K> c = c0, full = c0;
                ASSERT_EQ(0, blas<K>::syrk(ul, t, n, k, alpha, a, lda, beta, c, ldc));
                // C = alpha op(A) op(A)^T + beta C by the product.
                ASSERT_EQ(0, blas<K>::gemm(t, t ? 0 : 1, n, n, k, alpha, a, lda, a, lda, beta, full,
                                           ldc));
                for (std::int32_t j = 0; j < n; ++j) {
                    for (std::int32_t i = 0; i < ldc; ++i) {
                        std::size_t const q = static_cast<std::size_t>(i + j * ldc);
                        // For ul = 0 the written part is the diagonal and below, for ul = 1 the
                        // diagonal and above. With n = 7 and ul = 0, element (4, 2) must match the
                        // product while (2, 4) must still hold the old C, as must the padding rows
                        // from n on.
                        bool const in = i < n && (ul == 0 ? i >= j : i <= j);
                        numbers<K> const &want = in ? full : c0;
                        for (int w = 0; w < K; ++w) {
                            // Going through the bits tells +0 from -0, which a comparison of
                            // doubles would treat as equal.
                            ASSERT_EQ(bt_blas::numbers<K>::bits_of(want.c[w][q]),
                                      bt_blas::numbers<K>::bits_of(c.c[w][q]))
                                << "uplo " << ul << " trans " << t << " n " << n << " (" << i
                                << ", " << j << ")";
                        }
                    }
                }
            }
        }
    }
    double one[std::size_t{K}] = {1.0};
    numbers<K> const a(16, 1.0);
    numbers<K> c(16, 2.0);
    numbers<K> const c0 = c;
    EXPECT_EQ(-1, blas<K>::syrk(2, 0, 2, 2, one, a, 2, one, c, 2));
    EXPECT_EQ(-2, blas<K>::syrk(0, -1, 2, 2, one, a, 2, one, c, 2));
    EXPECT_EQ(-3, blas<K>::syrk(0, 0, -1, 2, one, a, 2, one, c, 2));
    EXPECT_EQ(-4, blas<K>::syrk(0, 0, 2, -1, one, a, 2, one, c, 2));
    // Positions count the component arrays: lda is 8 for dd and 10 for qd, ldc 12 and 16. The
    // second lda case is transposed, where the limit is k = 3 instead of n = 2.
    EXPECT_EQ(K == 2 ? -8 : -10, blas<K>::syrk(0, 0, 3, 2, one, a, 2, one, c, 3));
    EXPECT_EQ(K == 2 ? -8 : -10, blas<K>::syrk(0, 1, 2, 3, one, a, 2, one, c, 2));
    EXPECT_EQ(K == 2 ? -12 : -16, blas<K>::syrk(0, 0, 3, 2, one, a, 3, one, c, 2));
    EXPECT_TRUE(c == c0);
}

// A triangular matrix of order n with a dominant diagonal (every row of
// op(A) solved is well conditioned), column-major with leading dimension
// ld; the other triangle holds NaN, which the routine must not read.
template <int K>
numbers<K> triangle(bt_acc::rng &g, std::int32_t n, std::int32_t ld, std::int32_t uplo) {
    numbers<K> a = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ld * n));
    for (std::int32_t j = 0; j < n; ++j) {
        for (std::int32_t i = 0; i < n; ++i) {
            std::size_t const q = static_cast<std::size_t>(i + j * ld);
            // Only the leading word becomes NaN, which is enough to spoil the result of any
            // arithmetic that reads the element.
            if (uplo == 0 ? i < j : i > j) a.c[0][q] = std::numeric_limits<double>::quiet_NaN();
            // The shift goes away from zero: 0.3 becomes 4.3 and -0.3 becomes -4.3. Each pivot
            // then has a magnitude of at least 4, while the other elements stay at 1 or below. A
            // fixed +4 would lose this for negative entries.
            if (i == j) a.c[0][q] += a.c[0][q] < 0 ? -4.0 : 4.0;
        }
    }
    return a;
}

TYPED_TEST(Blas2, TrsmMeetsItsBackwardErrorAgainstMpfr) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("trsm", 0x75Au + K);
    for (int combo = 0; combo < 16; ++combo) {
        // The four bits of combo run through the 16 combinations of side, triangle, transposition
        // and diagonal. combo = 5, for example, is A on the right, uplo 0, transposed, with a
        // stored diagonal.
        std::int32_t const sd = combo & 1, ul = (combo >> 1) & 1, tr = (combo >> 2) & 1,
                           dg = (combo >> 3) & 1;
        // A has order m when it stands on the left and n when it stands on the right, here 11 or
        // 7. B is m x n in both cases, so ldb does not depend on the side.
        std::int32_t const m = 11, n = 7, order = sd == 0 ? m : n, lda = order + 1, ldb = m + 2;
        auto a = triangle<K>(g, order, lda, ul);
        if (dg == 1) {  // the unit diagonal is not read
            for (std::int32_t i = 0; i < order; ++i)
                a.c[0][static_cast<std::size_t>(i + i * lda)] =
                    std::numeric_limits<double>::quiet_NaN();
        }
        auto const b0 = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ldb * n));
        double alpha[std::size_t{K}];
        bt_blas::draw<K>(g, alpha, 1);
        // The solution overwrites the right-hand sides, and b0 is needed again for the residual.
        numbers<K> x = b0;
        ASSERT_EQ(0, blas<K>::trsm(sd, ul, tr, dg, m, n, alpha, a, lda, x, ldb));
        // op(A) element (r, c), exactly; zero outside the triangle, one on a
        // unit diagonal.
        bt_mp::number v, w, r, s, bound;
        // Row and column of op(A) are first mapped to the stored position (i, j), since ul
        // describes the stored triangle and not the transposed one. The unit diagonal and the
        // empty triangle are answered before the array is read, because the test has put NaN
        // there.
        auto opa = [&](mpfr_ptr out, std::int32_t row, std::int32_t col) {
            std::int32_t const i = tr ? col : row, j = tr ? row : col;
            if (i == j && dg == 1) {
                mpfr_set_d(out, 1.0, MPFR_RNDN);
            } else if (ul == 0 ? i < j : i > j) {
                mpfr_set_zero(out, 1);
            } else {
                exact<K>(out, a, static_cast<std::size_t>(i + j * lda));
            }
        };
        bt_mp::number al;
        bt_mp::set_sum(al, alpha, K);
        for (std::int32_t j = 0; j < n; ++j) {
            for (std::int32_t i = 0; i < m; ++i) {
                // residual (op(A) X - alpha B)_ij and sum |op(A)| |X|.
                mpfr_set_zero(r, 1);
                // The residual check needs no exact solution: it asks that X solve a nearby
                // system. r collects op(A) X, or X op(A) for the right side, and s the same sum
                // with magnitudes.
                mpfr_set_zero(s, 1);
                for (std::int32_t p = 0; p < order; ++p) {
                    if (sd == 0) {
                        opa(v, i, p);
                        exact<K>(w, x, static_cast<std::size_t>(p + j * ldb));
                    } else {
                        exact<K>(v, x, static_cast<std::size_t>(i + p * ldb));
                        opa(w, p, j);
                    }
                    mpfr_mul(v, v, w, MPFR_RNDN);
                    mpfr_add(r, r, v, MPFR_RNDN);
                    mpfr_abs(v, v, MPFR_RNDN);
                    mpfr_add(s, s, v, MPFR_RNDN);
                }
                exact<K>(v, b0, static_cast<std::size_t>(i + j * ldb));
                mpfr_mul(v, v, al, MPFR_RNDN);
                // alpha B is subtracted last and is left out of s, so the bound rests on |op(A)|
                // |X| alone.
                mpfr_sub(r, r, v, MPFR_RNDN);
                mpfr_abs(r, r, MPFR_RNDN);
                // The factor is 13 units for the left side, where order is 11, and 9 units for the
                // right side with order 7.
                mpfr_mul_d(bound, s, (order + 2) * unit<K>(), MPFR_RNDU);
                ASSERT_LE(mpfr_cmp(r, bound), 0)
                    << "side " << sd << " uplo " << ul << " trans " << tr << " diag " << dg
                    << " element (" << i << ", " << j << ")";
            }
        }
    }
}

TYPED_TEST(Blas2, TrsmGivesTheSameBitsForEveryThreadCountAndChecksItsArguments) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("trsm threads", 0x7A7u + K);
    std::int32_t const m = 90, n = 200;
    // The upper triangle holds NaN here too, so a thread that touches it would spoil its part of
    // the solution.
    auto const a = triangle<K>(g, m, m, 0);
    auto const b0 = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(m * n));
    double alpha[std::size_t{K}] = {1.0};
    numbers<K> one = b0;
    {
        bt_blas::threads t(1);
        ASSERT_EQ(0, blas<K>::trsm(0, 0, 0, 0, m, n, alpha, a, m, one, m));
    }
    // Each count starts from a fresh copy of b0; solving in place a second time would apply the
    // inverse twice.
    for (std::int32_t threads : {2, 3, 7}) {
        bt_blas::threads t(threads);
        numbers<K> x = b0;
        ASSERT_EQ(0, blas<K>::trsm(0, 0, 0, 0, m, n, alpha, a, m, x, m));
        EXPECT_TRUE(x == one) << threads << " threads";
    }
    struct bad {
        std::int32_t sd, ul, tr, dg, m, n, lda, ldb, dd_info, qd_info;
    };
    // lda is parameter 10 for dd and 12 for qd, ldb 13 and 17. The limit of lda follows the side:
    // with sd = 1, m = 2 and n = 3 a value of 2 is too small, though it would do for sd = 0. The
    // row with m = 0 shows that ldb must still be at least 1.
    bad const table[] = {
        {2, 0, 0, 0, 2, 2, 2, 2, -1, -1},   {0, -1, 0, 0, 2, 2, 2, 2, -2, -2},
        {0, 0, 3, 0, 2, 2, 2, 2, -3, -3},   {0, 0, 0, 2, 2, 2, 2, 2, -4, -4},
        {0, 0, 0, 0, -1, 2, 2, 2, -5, -5},  {0, 0, 0, 0, 2, -1, 2, 2, -6, -6},
        {0, 0, 0, 0, 3, 2, 2, 3, -10, -12}, {1, 0, 0, 0, 2, 3, 2, 2, -10, -12},
        {1, 0, 0, 0, 0, 3, 3, 0, -13, -17}, {0, 0, 0, 0, 3, 2, 3, 2, -13, -17},
    };
    numbers<K> const small(16, 1.0);
    for (bad const &x : table) {
        numbers<K> b(16, 3.0);
        numbers<K> const before = b;
        EXPECT_EQ(K == 2 ? x.dd_info : x.qd_info,
                  blas<K>::trsm(x.sd, x.ul, x.tr, x.dg, x.m, x.n, alpha, small, x.lda, b, x.ldb));
        EXPECT_TRUE(b == before);
    }
}

TEST(ExtraPrecise, DotAndGemvOfBinary64DataAgainstMpfr) {
    bt_acc::rng g = seeded("dddot_d and ddgemv_d", 0xE47Au);
    std::int32_t const m = 23, n = 31;
    std::vector<double> a(static_cast<std::size_t>(m * n)), x(static_cast<std::size_t>(n)),
        xt(static_cast<std::size_t>(m));
    // Scaling by powers of two from 2^-30 to 2^30 gives each inner product terms of very different
    // size, so low-order parts matter.
    for (double &v : a)
        v = bt_acc::uniform(g, -1.0, 1.0) *
            std::ldexp(1.0, static_cast<int>(bt_acc::uniform_int(g, -30, 30)));
    for (double &v : x) v = bt_acc::uniform(g, -1.0, 1.0);
    for (double &v : xt) v = bt_acc::uniform(g, -1.0, 1.0);
    // The cancellation of binary64: 1e16 + 1 - 1e16.
    double const p[3] = {1e16, 1.0, -1e16}, q[3] = {1.0, 1.0, 1.0};
    double r[2];
    std::int32_t three = 3, info = 9;
    dddot_d(&three, p, q, r, &info);
    EXPECT_EQ(0, info);
    // Plain binary64 would return 0 here, since 1e16 + 1 rounds to 1e16. The second word must be
    // exactly 0, as 1 needs no correction.
    EXPECT_EQ(1.0, r[0]);
    EXPECT_EQ(0.0, r[1]);
    for (std::int32_t t : {0, 1}) {
        std::int32_t const out = t ? n : m, depth = t ? m : n;
        std::vector<double> const &xv = t ? xt : x;
        // The result is kept as a high and a low array. The low one starts at zero, so yh0 alone
        // is the exact initial y in the reference below.
        std::vector<double> yh(static_cast<std::size_t>(out)),
            yl(static_cast<std::size_t>(out), 0.0);
        for (double &v : yh) v = bt_acc::uniform(g, -1.0, 1.0);
        std::vector<double> const yh0 = yh;
        // The low word of alpha matters: dropping it would cause a relative error near 2^-60, far
        // above the allowed few dozen units of 2^-103.
        double const alpha[2] = {0.75, 0x1p-60}, beta[2] = {-1.5, 0.0};
        ddgemv_d(&t, &m, &n, alpha, a.data(), &m, xv.data(), beta, yh.data(), yl.data(), &info);
        ASSERT_EQ(0, info);
        bt_mp::number al, be, s, u, v, abs, bound;
        bt_mp::set_dd(al, alpha[0], alpha[1]);
        bt_mp::set_dd(be, beta[0], beta[1]);
        for (std::int32_t i = 0; i < out; ++i) {
            mpfr_set_zero(s, 1);
            mpfr_set_zero(abs, 1);
            for (std::int32_t k = 0; k < depth; ++k) {
                double const aik = t ? a[static_cast<std::size_t>(k + i * m)]
                                     : a[static_cast<std::size_t>(i + k * m)];
                mpfr_set_d(u, aik, MPFR_RNDN);
                mpfr_mul_d(u, u, xv[static_cast<std::size_t>(k)], MPFR_RNDN);
                mpfr_add(s, s, u, MPFR_RNDN);
                mpfr_abs(u, u, MPFR_RNDN);
                mpfr_add(abs, abs, u, MPFR_RNDN);
            }
            // alpha is a common factor, so it is applied once to the finished sums. The magnitude
            // sum needs an absolute value afterwards, in case alpha is negative.
            mpfr_mul(s, s, al, MPFR_RNDN);
            mpfr_mul(abs, abs, al, MPFR_RNDN);
            mpfr_abs(abs, abs, MPFR_RNDN);
            mpfr_set_d(v, yh0[static_cast<std::size_t>(i)], MPFR_RNDN);
            mpfr_mul(v, v, be, MPFR_RNDN);
            mpfr_add(s, s, v, MPFR_RNDN);
            mpfr_abs(v, v, MPFR_RNDN);
            mpfr_add(abs, abs, v, MPFR_RNDN);
            // depth is the length of the inner sums, 31 for t = 0 and 23 for t = 1, giving factors
            // of 33 and 25.
            mpfr_mul_d(bound, abs, (depth + 2) * 0x1p-103, MPFR_RNDU);
            double const got[2] = {yh[static_cast<std::size_t>(i)],
                                   yl[static_cast<std::size_t>(i)]};
            EXPECT_TRUE(within<2>(got, s, bound)) << "trans " << t << " element " << i;
        }
    }
    std::int32_t const minus = -1, two = 2, zero = 0, bad_t = 2;
    double y1[2] = {5.0, 0.0}, y2[2] = {0.0, 0.0};
    double const one[2] = {1.0, 0.0};
    dddot_d(&minus, p, q, r, &info);
    EXPECT_EQ(-1, info);
    ddgemv_d(&bad_t, &two, &two, one, a.data(), &two, x.data(), one, y1, y2, &info);
    EXPECT_EQ(-1, info);
    ddgemv_d(&zero, &minus, &two, one, a.data(), &two, x.data(), one, y1, y2, &info);
    EXPECT_EQ(-2, info);
    ddgemv_d(&zero, &two, &minus, one, a.data(), &two, x.data(), one, y1, y2, &info);
    EXPECT_EQ(-3, info);
    ddgemv_d(&zero, &three, &two, one, a.data(), &two, x.data(), one, y1, y2, &info);
    // A is a single array here, so lda is parameter 6, one place before its position in ddgemv.
    // The limit broken is m = 3 against lda = 2.
    EXPECT_EQ(-6, info);
    // y1 went through all the rejected calls, so its first element also shows that none of them
    // scaled or overwrote it.
    EXPECT_EQ(5.0, y1[0]);
}

}  // namespace
