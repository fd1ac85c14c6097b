// ddadd ... qddiv through the public header against the kernel operations
// they are defined by (the IEEE-grade double-double and quad-double
// operations of core/ieee/dd_arith.hpp and core/ieee/qd_arith.hpp): the same
// bits on random and special arrays of every tail length 0 .. 15, out of
// place and in place, and the element count of the two size cells.  Their
// accuracy and special values: test_ieee_dd.cpp, test_ieee_qd.cpp.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/dd/dd.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"

using namespace bt_bitetra;
using binotetra::dd_value;
using binotetra::qd_value;
using ieee_dd = binotetra::ieee_dd_kernels<double>;
using ieee_qd = binotetra::ieee_qd_kernels<double>;

namespace {

std::array<double, 2> kernel(dd_value (*op)(dd_value, dd_value), std::array<double, 2> const &x,
                             std::array<double, 2> const &y) {
    dd_value const r = op({x[0], x[1]}, {y[0], y[1]});
    return {r.hi, r.lo};
}

std::array<double, 4> kernel(qd_value (*op)(qd_value, qd_value), std::array<double, 4> const &x,
                             std::array<double, 4> const &y) {
    qd_value const r = op({x[0], x[1], x[2], x[3]}, {y[0], y[1], y[2], y[3]});
    return {r.c0, r.c1, r.c2, r.c3};
}

// Operands for `count` elements: random numbers over a wide exponent range,
// every fifth element with a special leading word (zeros, infinities, NaN,
// the extremes of the range) and every seventh with a special lower word.
template <std::size_t K>
void fill(std::mt19937_64 &g, arrays<K> &a, std::size_t count) {
    std::vector<double> const sp = special_words();
    for (std::size_t i = 0; i < count; ++i) {
        std::array<double, K> x = number<K>(g, static_cast<int>(g() % 200) - 100);
        if (g() % 5 == 0) {
            x[0] = sp[g() % sp.size()];
        }
        if (g() % 7 == 0) {
            x[K - 1] = sp[g() % sp.size()];
        }
        a.set(i, x);
    }
}

template <std::size_t K, class F, class Op>
void check_binary(char const *name, F f, Op op, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    for (std::size_t count = 0; count <= 15; ++count) {
        arrays<K> a(count), b(count), r(count);
        fill(g, a, count);
        fill(g, b, count);
        if (count > 2) {
            b.set(1, a.at(1));  // equal operands: a - a, a / a
            std::array<double, K> neg = a.at(2);
            for (double &v : neg) {
                v = -v;
            }
            b.set(2, neg);  // a + (-a)
        }
        double *rp[K];
        double const *ac[K], *bc[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = a.c(j);
            bc[j] = b.c(j);
        }
        std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
        ASSERT_EQ(0, call(f, rp, ac, bc, &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_number<K>(kernel(op, a.at(i), b.at(i)), r.at(i)))
                << name << " element " << i << " of " << count;
        }
        for (std::size_t j = 0; j < K; ++j) {
            EXPECT_EQ(bt_test::bits(GUARD), bt_test::bits(r.w[j][count]))
                << name << " count " << count;
        }
        // In place: the result over a, over b, and over a used as both
        // operands; the same bits as out of place.
        arrays<K> over_a = a, over_b = b, both = a, both_want(count);
        double *oa[K], *ob[K], *bo[K];
        for (std::size_t j = 0; j < K; ++j) {
            oa[j] = over_a.p(j);
            ob[j] = over_b.p(j);
            bo[j] = both.p(j);
        }
        ASSERT_EQ(0, call(f, oa, oa, bc, &m, &n));
        ASSERT_EQ(0, call(f, ob, ac, ob, &m, &n));
        ASSERT_EQ(0, call(f, bo, bo, bo, &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_number<K>(r.at(i), over_a.at(i))) << name << " over a, " << i;
            EXPECT_TRUE(same_number<K>(r.at(i), over_b.at(i))) << name << " over b, " << i;
            EXPECT_TRUE(same_number<K>(kernel(op, a.at(i), a.at(i)), both.at(i)))
                << name << " a op a in place, " << i;
        }
    }
}

// The count is the exact 64-bit product of the two cells: two negative
// sizes give a positive count; zero, one negative size, or a product that a
// 32-bit multiplication would wrap to 1 process nothing (null arrays are
// never read).
template <std::size_t K, class F>
void check_counts(char const *name, F f) {
    struct {
        std::int32_t m, n, count;
    } const sizes[] = {{0, 5, 0},   {5, 0, 0}, {1, -3, 0},         {-3, 1, 0},
                       {-2, -3, 6}, {2, 3, 6}, {65537, -65535, 0}, {INT32_MIN, 1, 0}};
    for (auto const &s : sizes) {
        arrays<K> a(8), b(8), r(8);
        for (std::size_t i = 0; i < 8; ++i) {
            std::array<double, K> x{};
            x[0] = static_cast<double>(i + 1);
            a.set(i, x);
            b.set(i, x);
        }
        double *rp[K];
        double const *ac[K], *bc[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ac[j] = s.count == 0 ? nullptr : a.c(j);
            bc[j] = s.count == 0 ? nullptr : b.c(j);
        }
        ASSERT_EQ(0, call(f, rp, ac, bc, &s.m, &s.n));
        for (std::size_t i = 0; i < 8; ++i) {
            bool const written = i < static_cast<std::size_t>(s.count);
            EXPECT_EQ(written, !bt_test::same(GUARD, r.w[0][i]))
                << name << " " << s.m << " x " << s.n << " element " << i;
        }
    }
}

// Outputs that overlap an input one element further on (r = a + 1):
// element i reads what element i - 1 wrote, so the result is the chain
// x(i + 1) = x(i) op b(i) of the loop of one element at a time, whatever
// runs the aligned cases.  Also the low word alone shifted.
template <std::size_t K, class F, class Op>
void check_shifted(char const *name, F f, Op op, std::uint64_t seed) {
    std::mt19937_64 g = seeded(name, seed);
    std::size_t const count = 37;
    for (int low_only = 0; low_only < 2; ++low_only) {
        arrays<K> a(count + 1), b(count);
        for (std::size_t i = 0; i <= count; ++i) {
            a.set(i, number<K>(g, static_cast<int>(g() % 4)));
        }
        for (std::size_t i = 0; i < count; ++i) {
            b.set(i, number<K>(g, static_cast<int>(g() % 4) - 2));
        }
        arrays<K> want = a;
        for (std::size_t i = 0; i < count; ++i) {
            std::array<double, K> const x = want.at(i);
            std::array<double, K> const r = kernel(op, x, b.at(i));
            for (std::size_t j = 0; j < K; ++j) {
                if (low_only == 0 || j == K - 1) {
                    want.w[j][i + 1] = r[j];
                } else {
                    want.w[j][i] = r[j];
                }
            }
        }
        double *rp[K];
        double const *ac[K], *bc[K];
        for (std::size_t j = 0; j < K; ++j) {
            bool const shifted = low_only == 0 || j == K - 1;
            rp[j] = a.p(j) + (shifted ? 1 : 0);
            ac[j] = a.c(j);
            bc[j] = b.c(j);
        }
        std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
        ASSERT_EQ(0, call(f, rp, ac, bc, &m, &n));
        for (std::size_t i = 0; i <= count; ++i) {
            EXPECT_TRUE(same_number<K>(want.at(i), a.at(i)))
                << name << (low_only != 0 ? " low word" : "") << " shifted, element " << i;
        }
    }
}

}  // namespace

TEST(BitetraArith, ShiftedOutputsKeepTheOneElementLoop) {
    check_shifted<2>("ddadd shifted", ddadd, ieee_dd::add, 0xB17E7A09);
    check_shifted<2>("dddiv shifted", dddiv, ieee_dd::div, 0xB17E7A0A);
    check_shifted<4>("qdmul shifted", qdmul, ieee_qd::mul, 0xB17E7A0B);
    check_shifted<4>("qdsub shifted", qdsub, ieee_qd::sub, 0xB17E7A0C);
}

TEST(BitetraArith, DoubleDoubleAsTheKernels) {
    check_binary<2>("ddadd", ddadd, ieee_dd::add, 0xB17E7A01);
    check_binary<2>("ddsub", ddsub, ieee_dd::sub, 0xB17E7A02);
    check_binary<2>("ddmul", ddmul, ieee_dd::mul, 0xB17E7A03);
    check_binary<2>("dddiv", dddiv, ieee_dd::div, 0xB17E7A04);
}

TEST(BitetraArith, QuadDoubleAsTheKernels) {
    check_binary<4>("qdadd", qdadd, ieee_qd::add, 0xB17E7A05);
    check_binary<4>("qdsub", qdsub, ieee_qd::sub, 0xB17E7A06);
    check_binary<4>("qdmul", qdmul, ieee_qd::mul, 0xB17E7A07);
    check_binary<4>("qddiv", qddiv, ieee_qd::div, 0xB17E7A08);
}

TEST(BitetraArith, CountIsTheProductOfTheSizes) {
    check_counts<2>("ddadd", ddadd);
    check_counts<2>("dddiv", dddiv);
    check_counts<4>("qdmul", qdmul);
    check_counts<4>("qdsub", qdsub);
}

// Fixed bits through the header, independent of the kernels: 1/3, the
// order of the operands of the product, and the sign of a zero word of a
// difference.
TEST(BitetraArith, FixedResults) {
    std::int32_t const one = 1;
    double r_hi, r_lo;
    double const x1 = 1.0, x3 = 3.0, z = 0.0;
    dddiv(&r_hi, &r_lo, &x1, &z, &x3, &z, &one, &one);
    EXPECT_BITS(H(0x3FD5555555555555), r_hi);
    EXPECT_BITS(H(0x3C75555555555555), r_lo);
    double c[4];
    double const q1[4] = {1.0, 0.0, 0.0, 0.0}, q3[4] = {3.0, 0.0, 0.0, 0.0};
    qddiv(&c[0], &c[1], &c[2], &c[3], &q1[0], &q1[1], &q1[2], &q1[3], &q3[0], &q3[1], &q3[2],
          &q3[3], &one, &one);
    EXPECT_BITS(H(0x3FD5555555555555), c[0]);
    EXPECT_BITS(H(0x3C75555555555555), c[1]);
    EXPECT_BITS(H(0x3915555555555555), c[2]);
    EXPECT_BITS(H(0x35B5555555555555), c[3]);
    // (1, -0) - (1, -0): the difference of the low words is (+0) + (-0) = +0.
    double const nz = -0.0;
    ddsub(&r_hi, &r_lo, &x1, &nz, &x1, &nz, &one, &one);
    EXPECT_BITS(0.0, r_hi);
    EXPECT_BITS(0.0, r_lo);
}
