// The reductions (ddsum, ddip, ddnorm_two and qdsum, qdip, qdnorm_two)
// through the public headers: what they answer alike for two words per
// number and four.  The cases particular to one number type are in
// tests/binolin and tests/tetralin.
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/lin/lin_traits.hpp"
#include "tests/support/bits.hpp"

using bt_test::H;

namespace {

double const SENTINEL = H(0x7FF4DEADBEEF0001);
double const *const NONE[4] = {nullptr, nullptr, nullptr, nullptr};

// The K result words against the expected ones (missing words are +0).
template <std::size_t K>
void expect_result(std::vector<double> want, double const *result) {
    want.resize(K, 0.0);
    for (std::size_t w = 0; w < K; ++w) {
        EXPECT_BITS(want[w], result[w]) << "word " << w;
    }
}

template <class T>
class Reductions : public ::testing::Test {};
TYPED_TEST_SUITE(Reductions, bt_lin::both, bt_lin::names);

// One element is returned as stored, even when its words are not
// normalised; adding a zero element renormalises.
TYPED_TEST(Reductions, SumOfOneElementIsReturnedAsStored) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> const a({std::vector<double>(K, 1.0), {0.0}});
    double r[K];
    std::int32_t const m = 1, one = 1, two = 2;
    EXPECT_EQ(0, TypeParam::sum(r, a.cp(), &m, &one));
    expect_result<K>(std::vector<double>(K, 1.0), r);
    TypeParam::sum(r, a.cp(), &m, &two);
    expect_result<K>({static_cast<double>(K)}, r);
}

// Two negative sizes: the count is 2, and the lower words survive the
// cancellation of the leading ones.
TYPED_TEST(Reductions, SumLowerWordsSurviveCancellation) {
    constexpr std::size_t K = TypeParam::k;
    std::vector<double> first = {1.0}, want;
    for (int w = 1; w < static_cast<int>(K); ++w) {
        first.push_back(std::ldexp(1.0, -60 * w));
        want.push_back(first.back());
    }
    bt_lin::arrays<K> const a({first, {-1.0}, {5.0}});
    double r[K];
    std::int32_t const m = -2, n = -1;
    EXPECT_EQ(0, TypeParam::sum(r, a.cp(), &m, &n));
    expect_result<K>(want, r);
}

// A sum of no element is zero and reads nothing (the arrays are null).
// 65537 * -65535 would wrap to 1 in 32 bits.
TYPED_TEST(Reductions, SumOfNoElementGivesZeroAndReadsNothing) {
    constexpr std::size_t K = TypeParam::k;
    struct {
        std::int32_t m, n;
    } const sizes[] = {{0, 3}, {3, 0}, {-1, 4}, {65537, -65535}};
    for (auto const &s : sizes) {
        double r[K];
        for (double &w : r) w = SENTINEL;
        EXPECT_EQ(0, TypeParam::sum(r, NONE, &s.m, &s.n));
        expect_result<K>({}, r);
    }
}

// The result is written once, at the end, so it may overlap the input.
TYPED_TEST(Reductions, SumResultMayOverlapTheInput) {
    constexpr std::size_t K = TypeParam::k;
    std::vector<std::vector<double>> v;
    for (int i = 0; i < 50; ++i) {
        std::vector<double> x = {1.0 / (i + 1)};
        while (x.size() < K) x.push_back(x.back() * 3e-18);
        v.push_back(x);
    }
    bt_lin::arrays<K> a(v);
    std::int32_t const m = 10, n = 5;
    double r[K];
    TypeParam::sum(r, a.cp(), &m, &n);
    TypeParam::sum(a.c[0].data(), a.cp(), &m, &n);
    expect_result<K>(std::vector<double>(r, r + K), a.c[0].data());
}

TYPED_TEST(Reductions, IpExactProductOfTenthAndTen) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> const x({{H(0x3FB999999999999A), 0.0}}), y({{10.0, 0.0}});  // 0.1, 10
    double r[K];
    std::int32_t const n = 1;
    EXPECT_EQ(0, TypeParam::ip(r, x.cp(), y.cp(), &n));
    expect_result<K>({1.0, std::ldexp(1.0, -54)}, r);
}

TYPED_TEST(Reductions, IpOfNoElementGivesZeroAndReadsNothing) {
    constexpr std::size_t K = TypeParam::k;
    for (std::int32_t const n : {0, -1, -65535}) {
        double r[K];
        for (double &w : r) w = SENTINEL;
        EXPECT_EQ(0, TypeParam::ip(r, NONE, NONE, &n));
        expect_result<K>({}, r);
    }
}

TYPED_TEST(Reductions, NormPythagoras) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> const x({{3.0}, {4.0}});
    double r[K];
    std::int32_t const n = 2;
    EXPECT_EQ(0, TypeParam::norm(r, x.cp(), &n));
    expect_result<K>({5.0}, r);
}

// The norm of zeros is +0, not the NaN of 0/0; no element gives +0 and
// reads nothing.
TYPED_TEST(Reductions, NormOfZerosAndOfNoElementIsZero) {
    constexpr std::size_t K = TypeParam::k;
    std::vector<double> front(K, 0.0), back(K, 0.0);
    for (std::size_t w = 0; w < K / 2; ++w) {
        front[w] = -0.0;
        back[K - 1 - w] = -0.0;
    }
    bt_lin::arrays<K> const x({std::vector<double>(K, 0.0), front, back});
    double r[K];
    std::int32_t const three = 3;
    TypeParam::norm(r, x.cp(), &three);
    expect_result<K>({}, r);
    for (std::int32_t const n : {0, -5}) {
        double z[K];
        for (double &w : z) w = SENTINEL;
        EXPECT_EQ(0, TypeParam::norm(z, NONE, &n));
        expect_result<K>({}, z);
    }
}

TYPED_TEST(Reductions, InfinityAndNanPropagate) {
    constexpr std::size_t K = TypeParam::k;
    bt_lin::arrays<K> const x({{1.0}, {bt_test::NaN}, {2.0}}), i({{1.0}, {bt_test::Inf}});
    double r[K];
    std::int32_t const one = 1, three = 3, two = 2;
    std::vector<double> const nan(K, bt_test::NaN);
    TypeParam::sum(r, x.cp(), &one, &three);
    EXPECT_TRUE(std::isnan(r[0]));
    if (TypeParam::nan_in_every_word) expect_result<K>(nan, r);
    TypeParam::ip(r, x.cp(), x.cp(), &three);
    EXPECT_TRUE(std::isnan(r[0]));
    if (TypeParam::nan_in_every_word) expect_result<K>(nan, r);
    TypeParam::norm(r, i.cp(), &two);
    EXPECT_TRUE(std::isnan(r[0]) || std::isinf(r[0]));
    if (TypeParam::nan_in_every_word) expect_result<K>(nan, r);
}

}  // namespace
