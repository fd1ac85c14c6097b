// bitetralin's BLAS routines through the public header, for K = 2 and
// K = 4: against MPFR with the bounds of the header, the same bits for
// every thread count, the k-split identity of the matrix product, the
// special cases (beta zero, k = 0, empty sizes, NaN) and every illegal
// argument.  Random data from fixed, printed seeds.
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

// The fixture is empty: it exists because typed tests need a class template to instantiate once
// for each entry of Types.
template <class P>
class Blas : public ::testing::Test {};
// Typed tests range over types, not integers, so K is wrapped in a type here and read back as
// TypeParam::value.
template <int K>
struct words {
    static constexpr int value = K;
};
using Types = ::testing::Types<words<2>, words<4>>;
// GoogleTest calls GetName for each type and puts the result into the test name, so a failure
// reads Blas/dd or Blas/qd instead of Blas/0 or Blas/1.
struct names {
    template <class T>
    static std::string GetName(int) {
        return T::value == 2 ? "dd" : "qd";
    }
};
TYPED_TEST_SUITE(Blas, Types, names);

// Printing happens before the first draw, so the log of a failed run holds the seed even when the
// test stops halfway.
bt_acc::rng seeded(char const *what, std::uint64_t seed) {
    std::printf("%s: seed 0x%016" PRIx64 "\n", what, seed);
    return bt_acc::rng{seed};
}

// The exact value of number i of x.
template <int K>
void exact(mpfr_ptr r, numbers<K> const &x, std::size_t i) {
    // The words of one number lie in K separate arrays, while set_sum wants them side by side,
    // hence the local copy.
    double w[std::size_t{K}];
    for (int j = 0; j < K; ++j) w[j] = x.c[j][i];
    bt_mp::set_sum(r, w, K);
}

// The unit of the bounds: 2^-103 for dd, 2^-207 for qd.
template <int K>
double unit() {
    return K == 2 ? 0x1p-103 : 0x1p-207;
}

// |got - exact| <= bound (all MPFR, exact within its precision).
template <int K>
bool within(double const *got, mpfr_srcptr truth, mpfr_srcptr bound) {
    bt_mp::number e;
    bt_mp::set_sum(e, got, K);
    mpfr_sub(e, e, truth, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    return mpfr_cmp(e, bound) <= 0;
}

TYPED_TEST(Blas, GemmMeetsItsBoundAgainstMpfr) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("gemm bound", 0x6A5E11u + K);
    for (int round = 0; round < 12; ++round) {
        // The two lowest bits of round choose the transpositions, so four consecutive rounds cover
        // the four pairs and twelve rounds cover each pair three times. Round 6, for instance,
        // gives ta = 0 and tb = 1.
        std::int32_t const ta = round % 2, tb = (round / 2) % 2;
        std::int32_t const m = static_cast<std::int32_t>(bt_acc::uniform_int(g, 1, 23));
        std::int32_t const n = static_cast<std::int32_t>(bt_acc::uniform_int(g, 1, 17));
        // k may come out as 0, which leaves C = beta C. The last two rounds allow much longer
        // inner sums than the first ten.
        std::int32_t const k =
            static_cast<std::int32_t>(bt_acc::uniform_int(g, 0, round < 10 ? 40 : 280));
        // The stored A has m rows, or k when it is transposed, and B has k rows or n. The extra 2,
        // 1 and 3 rows keep each leading dimension different from the row count, so a routine that
        // mixes the two up reads or writes the wrong elements.
        std::int32_t const lda = (ta ? k : m) + 2, ldb = (tb ? n : k) + 1, ldc = m + 3;
        // The one number beyond the matrix keeps the arrays from being empty when k = 0 and A is
        // not transposed.
        auto const a =
            bt_blas::random_numbers<K>(g, static_cast<std::size_t>(lda * (ta ? m : k) + 1), 3);
        auto const b =
            bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ldb * (tb ? k : n) + 1), -2);
        auto c = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(ldc * n));
        // C is overwritten by the call, so the reference value and the check of the padding rows
        // both need this copy.
        auto const c0 = c;
        double alpha[std::size_t{K}], beta[std::size_t{K}];
        bt_blas::draw<K>(g, alpha, 1);
        bt_blas::draw<K>(g, beta);
        ASSERT_EQ(0, blas<K>::gemm(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc));
        bt_mp::number al, be, t, s, x, y, bound, err;
        bt_mp::set_sum(al, alpha, K);
        bt_mp::set_sum(be, beta, K);
        for (std::int32_t j = 0; j < n; ++j) {
            for (std::int32_t i = 0; i < m; ++i) {
                std::size_t const ij = static_cast<std::size_t>(i + j * ldc);
                exact<K>(x, c0, ij);
                mpfr_mul(t, be, x, MPFR_RNDN);
                // t gathers the signed value and s the sum of magnitudes |beta c| + sum |alpha a
                // b|. The bound scales with s and not with t, since cancellation can make t tiny
                // while the rounding errors keep the size of the terms.
                mpfr_abs(s, t, MPFR_RNDN);
                for (std::int32_t p = 0; p < k; ++p) {
                    // Element (i, p) of op(A) is stored at (p, i) when A is transposed, so the
                    // index becomes p + i * lda. B follows the same pattern on the next line.
                    exact<K>(x, a, static_cast<std::size_t>(ta ? p + i * lda : i + p * lda));
                    exact<K>(y, b, static_cast<std::size_t>(tb ? j + p * ldb : p + j * ldb));
                    mpfr_mul(x, x, y, MPFR_RNDN);
                    mpfr_mul(x, x, al, MPFR_RNDN);
                    mpfr_add(t, t, x, MPFR_RNDN);
                    // The magnitude is taken only after the signed term has gone into t; the other
                    // way round t would become a sum of absolute values.
                    mpfr_abs(x, x, MPFR_RNDN);
                    mpfr_add(s, s, x, MPFR_RNDN);
                }
                // For k = 40 the allowance is 42 units times s, for k = 0 it is 2 units times
                // |beta c|. Rounding up keeps the bound from falling below its exact value.
                mpfr_mul_d(bound, s, (k + 2) * unit<K>(), MPFR_RNDU);
                double got[std::size_t{K}];
                for (int w = 0; w < K; ++w) got[w] = c.c[w][ij];
                ASSERT_TRUE(within<K>(got, t, bound))
                    << "element (" << i << ", " << j << ") of " << m << "x" << n << "x" << k
                    << " ta " << ta << " tb " << tb;
            }
        }
        // Nothing outside the m rows of C is written.
        for (std::int32_t j = 0; j < n; ++j)
            for (std::int32_t i = m; i < ldc; ++i)
                for (int w = 0; w < K; ++w)
                    ASSERT_EQ(c0.c[w][static_cast<std::size_t>(i + j * ldc)],
                              c.c[w][static_cast<std::size_t>(i + j * ldc)]);
    }
}

// A product large enough for the pool (more than 2^18 multiply-adds), with
// a NaN, an infinity, a huge and a tiny entry and a lower word that is not
// normalised among the data.
template <int K>
struct big_case {
    // The sizes stay just large enough where the arithmetic is dearer: 71 x 67 x 61 is 290177
    // multiply-adds for K = 4, against 262144 = 2^18. Shrinking one of them can drop the product
    // below the limit, and the thread tests would then no longer exercise the pool.
    std::int32_t m = K == 2 ? 157 : 71, n = K == 2 ? 211 : 67, k = 143;
    numbers<K> a, b, c;
    double alpha[std::size_t{K}] = {}, beta[std::size_t{K}] = {};
    explicit big_case(std::uint64_t seed, std::int32_t kk = K == 2 ? 143 : 61) : k(kk) {
        bt_acc::rng g = seeded("big product", seed);
        a = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(m * k));
        b = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(k * n));
        c = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(m * n));
        bt_blas::draw<K>(g, alpha);
        bt_blas::draw<K>(g, beta);
        // Index 5 is row 5 of column 0 of A, as m is above 5 for both K. The NaN therefore enters
        // row 5 of C.
        a.c[0][5] = std::numeric_limits<double>::quiet_NaN();
        // Row 7, column 3 of B, since B has k rows; the infinity enters column 3 of C.
        b.c[0][static_cast<std::size_t>(7 + 3 * k)] = std::numeric_limits<double>::infinity();
        a.c[0][100] = 1e300;
        b.c[0][50] = 1e-300;
        // A second word of 0.75 times the first overlaps it completely. The tests ask for equal
        // words on such input too, not only on normalised numbers.
        b.c[1][60] = b.c[0][60] * 0.75;
    }
    numbers<K> run() const {
        // The product goes into a copy, so each run starts from the same C and the object can stay
        // const.
        numbers<K> r = c;
        EXPECT_EQ(0, blas<K>::gemm(0, 0, m, n, k, alpha, a, m, b, k, beta, r, m));
        return r;
    }
};

TYPED_TEST(Blas, GemmGivesTheSameBitsForEveryThreadCount) {
    constexpr int K = TypeParam::value;
    big_case<K> const x(0x7123u + K);
    numbers<K> one;
    {
        // The block ends the single-thread setting before the loop begins, and the result is kept
        // outside as the reference.
        bt_blas::threads t(1);
        one = x.run();
    }
    for (std::int32_t threads : {2, 3, 7}) {
        bt_blas::threads t(threads);
        // This comparison works although the data holds NaN and infinity because it looks at bits.
        // A sum split differently among threads would usually change a last bit and show up here.
        EXPECT_TRUE(one == x.run()) << threads << " threads";
    }
}

TYPED_TEST(Blas, GemmSplitIntoConsecutiveKBlocksGivesTheWordsOfOneCall) {
    constexpr int K = TypeParam::value;
    big_case<K> const x(0x5117u + K, K == 2 ? 300 : 270);
    numbers<K> const whole = x.run();
    // With k = 300 the second parts have 299, 183, 44 and 1 columns, with k = 270 they have 269,
    // 153, 14 and 1. Both ends of the range and uneven middles are covered.
    for (std::int32_t first : {1, 117, 256, x.k - 1}) {
        // A split into the columns 0 .. first-1 and first .. k-1 of A (rows
        // of B), beta = 1 on the second call.
        std::int32_t const rest = x.k - first;
        numbers<K> a2(static_cast<std::size_t>(x.m * rest)),
            b2(static_cast<std::size_t>(rest * x.n));
        // Column first + p of A becomes column p of a2, and row first + p of B becomes row p of
        // b2. b2 is packed, so its leading dimension is rest and no longer x.k.
        for (int w = 0; w < K; ++w) {
            for (std::int32_t p = 0; p < rest; ++p)
                for (std::int32_t i = 0; i < x.m; ++i)
                    a2.c[w][static_cast<std::size_t>(i + p * x.m)] =
                        x.a.c[w][static_cast<std::size_t>(i + (first + p) * x.m)];
            for (std::int32_t j = 0; j < x.n; ++j)
                for (std::int32_t p = 0; p < rest; ++p)
                    b2.c[w][static_cast<std::size_t>(p + j * rest)] =
                        x.b.c[w][static_cast<std::size_t>(first + p + j * x.k)];
        }
        numbers<K> c = x.c;
        double one[std::size_t{K}] = {1.0};
        // The first part needs no copy: its columns are the front of A, and its rows of B are
        // reached with the full leading dimension. beta belongs to this call alone; applying it
        // again in the second would scale C twice.
        ASSERT_EQ(
            0, blas<K>::gemm(0, 0, x.m, x.n, first, x.alpha, x.a, x.m, x.b, x.k, x.beta, c, x.m));
        ASSERT_EQ(0, blas<K>::gemm(0, 0, x.m, x.n, rest, x.alpha, a2, x.m, b2, rest, one, c, x.m));
        EXPECT_TRUE(whole == c) << "split after " << first;
    }
}

TYPED_TEST(Blas, GemmSpecialCases) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("gemm special cases", 0x5bec1a1u);
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // Words not listed in the braces are zero, so these are exactly 2, 0, -0 in the leading word,
    // and 1.
    double alpha[std::size_t{K}] = {2.0}, beta0[std::size_t{K}] = {0.0},
           beta_neg0[std::size_t{K}] = {-0.0}, beta1[std::size_t{K}] = {1.0};
    auto const a = bt_blas::random_numbers<K>(g, 12), b = bt_blas::random_numbers<K>(g, 12);
    // beta = 0 (either sign) does not read C: NaN there gives the words of
    // C = 0.
    numbers<K> zero_c(9, 0.0), nan_c(9, nan), neg_c(9, nan);
    ASSERT_EQ(0, blas<K>::gemm(0, 0, 3, 3, 4, alpha, a, 3, b, 4, beta0, zero_c, 3));
    ASSERT_EQ(0, blas<K>::gemm(0, 0, 3, 3, 4, alpha, a, 3, b, 4, beta0, nan_c, 3));
    ASSERT_EQ(0, blas<K>::gemm(0, 0, 3, 3, 4, alpha, a, 3, b, 4, beta_neg0, neg_c, 3));
    EXPECT_TRUE(zero_c == nan_c);
    EXPECT_TRUE(zero_c == neg_c);
    // k = 0: C = beta C, and +0 for beta = 0; beta = 1 keeps normalised C.
    numbers<K> c = bt_blas::random_numbers<K>(g, 9);
    numbers<K> const c0 = c;
    // ldb may be 1 here because B has no rows when k = 0. In the transposed call below, lda may be
    // 1 for the same reason while ldb must cover the 3 rows of the stored B.
    ASSERT_EQ(0, blas<K>::gemm(0, 0, 3, 3, 0, alpha, a, 3, b, 1, beta1, c, 3));
    EXPECT_TRUE(c0 == c);
    ASSERT_EQ(0, blas<K>::gemm(1, 1, 3, 3, 0, alpha, a, 1, b, 3, beta0, c, 3));
    EXPECT_TRUE(numbers<K>(9, 0.0) == c);
    // m = 0 or n = 0 with the least leading dimensions: nothing written.
    numbers<K> untouched(9, nan);
    numbers<K> const before = untouched;
    EXPECT_EQ(0, blas<K>::gemm(0, 0, 0, 3, 2, alpha, a, 1, b, 2, beta1, untouched, 1));
    EXPECT_EQ(0, blas<K>::gemm(0, 1, 3, 0, 2, alpha, a, 3, b, 1, beta1, untouched, 3));
    EXPECT_TRUE(before == untouched);
    // A NaN in A reaches its row of C only, and is the NaN word.
    numbers<K> an = a;
    an.c[0][1] = nan;  // row 1, column 0 of a 3 x 4 A
    numbers<K> cn(9, 0.0);
    ASSERT_EQ(0, blas<K>::gemm(0, 0, 3, 3, 4, alpha, an, 3, b, 4, beta0, cn, 3));
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            double const w = cn.c[0][static_cast<std::size_t>(i + 3 * j)];
            if (i == 1) {
                std::uint64_t u;
                std::memcpy(&u, &w, sizeof u);
                // These are the bits of the positive quiet NaN with an empty payload. isnan alone
                // would also accept a NaN with another sign or payload, which could vary with the
                // order of operations.
                EXPECT_EQ(0x7FF8000000000000u, u);
            } else {
                EXPECT_TRUE(std::isfinite(w));
            }
        }
    }
}

// Every illegal argument of the product, in parameter order: its info,
// and C and every other array untouched.
TYPED_TEST(Blas, GemmIllegalArgumentsWriteOnlyInfo) {
    constexpr int K = TypeParam::value;
    struct bad {
        std::int32_t ta, tb, m, n, k, lda, ldb, ldc;
        std::int32_t dd_info, qd_info;
    };
    // A code is minus the position of the argument in the export. Counting ta, tb, m, n, k, alpha
    // and two arrays for A puts lda at 9 for dd; four arrays put it at 11 for qd. Leading
    // dimensions must be at least 1 even when the matrix is empty, as the rows with m = 0 show.
    bad const table[] = {
        {2, 0, 2, 2, 2, 2, 2, 2, -1, -1},   {-1, 0, 2, 2, 2, 2, 2, 2, -1, -1},
        {0, 2, 2, 2, 2, 2, 2, 2, -2, -2},   {0, 0, -1, 2, 2, 2, 2, 2, -3, -3},
        {0, 0, 2, -1, 2, 2, 2, 2, -4, -4},  {0, 0, 2, 2, -1, 2, 2, 2, -5, -5},
        {0, 0, 3, 2, 2, 2, 2, 3, -9, -11},  {1, 0, 2, 2, 3, 2, 3, 2, -9, -11},
        {0, 0, 0, 2, 2, 0, 2, 1, -9, -11},  {0, 0, 2, 2, 3, 2, 2, 2, -12, -16},
        {0, 1, 2, 3, 2, 2, 2, 2, -12, -16}, {0, 0, 3, 2, 2, 3, 2, 2, -16, -22},
        {0, 0, 0, 0, 0, 1, 1, 0, -16, -22},
    };
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double alpha[std::size_t{K}] = {1.0}, beta[std::size_t{K}] = {1.0};
    numbers<K> const a(16, 1.0), b(16, 1.0);
    for (bad const &x : table) {
        numbers<K> c(16, nan);
        numbers<K> const before = c;
        EXPECT_EQ(K == 2 ? x.dd_info : x.qd_info, blas<K>::gemm(x.ta, x.tb, x.m, x.n, x.k, alpha, a,
                                                                x.lda, b, x.ldb, beta, c, x.ldc))
            << x.ta << " " << x.tb << " " << x.m << " " << x.n << " " << x.k << " " << x.lda << " "
            << x.ldb << " " << x.ldc;
        EXPECT_TRUE(before == c);
    }
}

TYPED_TEST(Blas, DotAndSumMeetTheirBounds) {
    constexpr int K = TypeParam::value;
    bt_acc::rng g = seeded("dot and sum", 0xD07u + K);
    for (std::int32_t n : {0, 1, 2, 7, 64, 1000}) {
        // One number more than n keeps the arrays from being empty when n = 0.
        auto const x = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(n) + 1, 4);
        auto const y = bt_blas::random_numbers<K>(g, static_cast<std::size_t>(n) + 1, -3);
        double d[std::size_t{K}], s[std::size_t{K}];
        ASSERT_EQ(0, blas<K>::dot(n, x, y, d));
        ASSERT_EQ(0, blas<K>::sum(n, x, s));
        bt_mp::number td, ts, ad, as, u, v, bound;
        for (std::int32_t i = 0; i < n; ++i) {
            exact<K>(u, x, static_cast<std::size_t>(i));
            exact<K>(v, y, static_cast<std::size_t>(i));
            mpfr_add(ts, ts, u, MPFR_RNDN);
            mpfr_abs(v, v, MPFR_RNDN);
            mpfr_abs(u, u, MPFR_RNDN);
            mpfr_add(as, as, u, MPFR_RNDN);
            // u and v have lost their signs above, so both are loaded again before the product is
            // formed.
            exact<K>(u, x, static_cast<std::size_t>(i));
            exact<K>(v, y, static_cast<std::size_t>(i));
            mpfr_mul(u, u, v, MPFR_RNDN);
            mpfr_add(td, td, u, MPFR_RNDN);
            mpfr_abs(u, u, MPFR_RNDN);
            mpfr_add(ad, ad, u, MPFR_RNDN);
        }
        // The product allows n + 1 units and the plain sum only n / 2. For n = 0 both sums of
        // magnitudes are empty, the bounds are 0 and the results must be exactly zero.
        mpfr_mul_d(bound, ad, (n + 1) * unit<K>(), MPFR_RNDU);
        EXPECT_TRUE(within<K>(d, td, bound)) << "dot, n = " << n;
        mpfr_mul_d(bound, as, n * unit<K>() / 2, MPFR_RNDU);
        EXPECT_TRUE(within<K>(s, ts, bound)) << "sum, n = " << n;
        if (n == 0) {
            for (int w = 0; w < K; ++w) {
                EXPECT_EQ(0.0, d[w]);
                EXPECT_FALSE(std::signbit(d[w]));
            }
        }
    }
    // The cancellation of the issue: 1e16 + 1 - 1e16 is 1, as a sum and as
    // an inner product with ones.
    numbers<K> x(3, 0.0), ones(3, 0.0);
    // In binary64 the spacing at 1e16 is 2, so 1e16 + 1 rounds back to 1e16 and a plain loop would
    // return 0.
    x.c[0] = {1e16, 1.0, -1e16};
    ones.c[0] = {1.0, 1.0, 1.0};
    double d[std::size_t{K}], s[std::size_t{K}];
    ASSERT_EQ(0, blas<K>::dot(3, x, ones, d));
    ASSERT_EQ(0, blas<K>::sum(3, x, s));
    EXPECT_EQ(1.0, d[0]);
    EXPECT_EQ(1.0, s[0]);
    for (int w = 1; w < K; ++w) {
        EXPECT_EQ(0.0, d[w]);
        EXPECT_EQ(0.0, s[w]);
    }
    // The result may lie over an input.
    numbers<K> z = bt_blas::random_numbers<K>(g, 5);
    double want[std::size_t{K}];
    ASSERT_EQ(0, blas<K>::sum(5, z, want));
    // The K result words are written to the front of the first component array, over its first
    // elements. The exports are called directly because the wrapper takes its input as const and
    // the result as a separate pointer.
    numbers<K> packed(5 * K);
    for (int w = 0; w < K; ++w)
        for (std::size_t i = 0; i < 5; ++i) packed.c[w][i] = z.c[w][i];
    std::int32_t const five = 5;
    std::int32_t info = 9;
    if constexpr (K == 2) {
        ddsumv(&five, packed.in(0), packed.in(1), packed.out(0), &info);
    } else {
        qdsumv(&five, packed.in(0), packed.in(1), packed.in(2), packed.in(3), packed.out(0), &info);
    }
    EXPECT_EQ(0, info);
    for (int w = 0; w < K; ++w) EXPECT_EQ(want[w], packed.c[0][static_cast<std::size_t>(w)]);
    // n < 0: info -1, the result untouched.
    double r[std::size_t{K}] = {std::numeric_limits<double>::quiet_NaN()};
    EXPECT_EQ(-1, blas<K>::dot(-1, x, ones, r));
    EXPECT_TRUE(std::isnan(r[0]));
    EXPECT_EQ(-1, blas<K>::sum(-3, x, r));
    EXPECT_TRUE(std::isnan(r[0]));
}

TEST(Threads, SetAndGet) {
    std::int32_t n = 0, info = 7;
    bitetralin_get_threads(&n, &info);
    EXPECT_EQ(0, info);
    EXPECT_GE(n, 1);
    std::int32_t const three = 3, minus = -1, zero = 0;
    bitetralin_set_threads(&three, &info);
    EXPECT_EQ(0, info);
    bitetralin_get_threads(&n, &info);
    EXPECT_EQ(3, n);
    // info is set to 7 again so that the -1 must come from this call.
    info = 7;
    bitetralin_set_threads(&minus, &info);
    EXPECT_EQ(-1, info);
    // A rejected count must leave the earlier setting of 3 in force.
    bitetralin_get_threads(&n, &info);
    EXPECT_EQ(3, n);
    // Zero, unlike a negative count, leaves a usable setting: the count read back is at least 1.
    bitetralin_set_threads(&zero, &info);
    bitetralin_get_threads(&n, &info);
    EXPECT_GE(n, 1);
}

}  // namespace
