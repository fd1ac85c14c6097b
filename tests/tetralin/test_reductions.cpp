// qdsum, qdip and qdnorm_two through the public header: the cases
// particular to four words per number, checked against the quad-double
// kernels (the cases of both number types are tests/lin/test_reductions.cpp).
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "core/qd/qd.hpp"
#include "tests/support/bits.hpp"
#include "tetralin.h"

using bt_test::H;
using bt_test::NaN;

namespace {

double const SENTINEL = H(0x7FF4DEADBEEF0001);

void expect_result(binotetra::qd_value want, double const *result) {
    EXPECT_BITS(want.c0, result[0]);
    EXPECT_BITS(want.c1, result[1]);
    EXPECT_BITS(want.c2, result[2]);
    EXPECT_BITS(want.c3, result[3]);
}

// A vector of n quad-doubles as four component arrays.
struct vec {
    std::vector<double> c[4];
    explicit vec(std::vector<binotetra::qd_value> const &v) {
        for (auto const &x : v) {
            c[0].push_back(x.c0);
            c[1].push_back(x.c1);
            c[2].push_back(x.c2);
            c[3].push_back(x.c3);
        }
    }
};

std::vector<binotetra::qd_value> random_vector(std::uint64_t seed, int n) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<binotetra::qd_value> v;
    for (int i = 0; i < n; ++i) {
        double const x = u(rng) * 8.0;
        v.push_back(binotetra::qd_renorm(x, x * 0x1p-54 * u(rng), x * 0x1p-108 * u(rng),
                                         x * 0x1p-162 * u(rng), 0.0));
    }
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------
// qdsum
// ---------------------------------------------------------------------------

// The sum is accumulated in order: the same elements as qd_add from
// element 0.  The result is written once, at the end, so it may overlap the
// input.
TEST(Qdsum, SequentialAndMayOverlapTheInput) {
    std::vector<binotetra::qd_value> const v = random_vector(3, 60);
    binotetra::qd_value want = v[0];
    for (std::size_t i = 1; i < v.size(); ++i) {
        want = binotetra::qd_add(want, v[i]);
    }
    vec a(v);
    std::int32_t const m = 12, n = 5;
    double r[4];
    qdsum(r, a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(), &m, &n);
    expect_result(want, r);
    // result = a_c0, the four words at a_c0[0 .. 3].
    qdsum(a.c[0].data(), a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(), &m, &n);
    expect_result(want, a.c[0].data());
}

// x is the first factor of every product: pick elements whose two products
// qd_mul(x, y) and qd_mul(y, x) differ in c3, and check the sum of the
// first kind.
TEST(Qdip, XIsTheFirstFactor) {
    std::vector<binotetra::qd_value> const xs = random_vector(5, 200), ys = random_vector(6, 200);
    std::vector<binotetra::qd_value> x, y;
    for (std::size_t i = 0; i < xs.size() && x.size() < 3; ++i) {
        if (bt_test::bits(binotetra::qd_mul(xs[i], ys[i]).c3) !=
            bt_test::bits(binotetra::qd_mul(ys[i], xs[i]).c3)) {
            x.push_back(xs[i]);
            y.push_back(ys[i]);
        }
    }
    ASSERT_EQ(3u, x.size());
    for (std::int32_t n = 1; n <= 3; ++n) {
        binotetra::qd_value want = {0.0, 0.0, 0.0, 0.0}, swapped = want;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            want = binotetra::qd_add(want, binotetra::qd_mul(x[i], y[i]));
            swapped = binotetra::qd_add(swapped, binotetra::qd_mul(y[i], x[i]));
        }
        vec const vx(x), vy(y);
        double r[4];
        qdip(r, vx.c[0].data(), vx.c[1].data(), vx.c[2].data(), vx.c[3].data(), vy.c[0].data(),
             vy.c[1].data(), vy.c[2].data(), vy.c[3].data(), &n);
        expect_result(want, r);
        if (n == 1) {
            EXPECT_NE(bt_test::bits(swapped.c3), bt_test::bits(r[3]));
        }
    }
}

// The squares are qd_sqr(x_i), not qd_mul(x_i, x_i): a vector for which the
// two differ in the norm gives the bits of the first.
TEST(QdnormTwo, SquaresAreFormedByTheSquaringOperation) {
    std::vector<binotetra::qd_value> const v = random_vector(9, 400);
    bool found = false;
    for (std::size_t i = 0; i + 2 <= v.size() && !found; i += 2) {
        using namespace binotetra;
        qd_value const by_sqr = qd_sqrt(qd_add(qd_sqr(v[i]), qd_sqr(v[i + 1])));
        qd_value const by_mul = qd_sqrt(qd_add(qd_mul(v[i], v[i]), qd_mul(v[i + 1], v[i + 1])));
        if (bt_test::bits(by_sqr.c3) == bt_test::bits(by_mul.c3)) {
            continue;
        }
        found = true;
        vec const x({v[i], v[i + 1]});
        double r[4];
        std::int32_t const n = 2;
        qdnorm_two(r, x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), &n);
        expect_result(by_sqr, r);
    }
    EXPECT_TRUE(found);
}

TEST(QdnormTwo, ResultMayOverlapTheInput) {
    vec x(random_vector(11, 40));
    std::int32_t const n = 40;
    double r[4];
    qdnorm_two(r, x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), &n);
    qdnorm_two(x.c[1].data(), x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), &n);
    for (int k = 0; k < 4; ++k) {
        EXPECT_BITS(r[k], x.c[1][static_cast<std::size_t>(k)]);
    }
}
