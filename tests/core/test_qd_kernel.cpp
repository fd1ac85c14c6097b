// The quad-double kernel through its header: the operations and properties
// that no export reaches on its own (renormalisation, the quotients, x - b,
// the asymmetry of qd_mul, qd_sqr against qd_mul(a, a), propagation of
// infinities and NaNs), and the accuracy of the products, quotients and the
// square root against MPFR.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/qd/qd.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace binotetra;
using bt_mp::set_qd;
using bt_test::H;

namespace {

double const THIRD[4] = {H(0x3FD5555555555555), H(0x3C75555555555555), H(0x3915555555555555),
                         H(0x35B5555555555555)};

std::string show(qd_value v) {
    return bt_test::show(v.c0) + " " + bt_test::show(v.c1) + " " + bt_test::show(v.c2) + " " +
           bt_test::show(v.c3);
}

void expect_qd(qd_value expected, qd_value actual) {
    EXPECT_BITS(expected.c0, actual.c0);
    EXPECT_BITS(expected.c1, actual.c1);
    EXPECT_BITS(expected.c2, actual.c2);
    EXPECT_BITS(expected.c3, actual.c3);
}

bool same_qd(qd_value a, qd_value b) {
    return bt_test::same(a.c0, b.c0) && bt_test::same(a.c1, b.c1) && bt_test::same(a.c2, b.c2) &&
           bt_test::same(a.c3, b.c3);
}

bool all_nan(qd_value v) {
    return std::isnan(v.c0) && std::isnan(v.c1) && std::isnan(v.c2) && std::isnan(v.c3);
}

// A random normalised quad-double: a 260-bit random number of magnitude
// [1, 2) * 2^e, rounded greedily into four binary64 words (each the nearest
// binary64 to what the words before it leave).
class random_qd {
  public:
    explicit random_qd(std::uint64_t seed) : rng_(seed) { mpfr_inits2(260, x_, nullptr); }
    ~random_qd() { mpfr_clears(x_, nullptr); }
    random_qd(random_qd const &) = delete;
    random_qd &operator=(random_qd const &) = delete;

    qd_value next(int emin, int emax) {
        std::uniform_int_distribution<int> expo(emin, emax);
        mpfr_set_ui(x_, 1, MPFR_RNDN);
        for (int k = 1; k <= 4; ++k) {  // 4 x 64 random bits below the leading 1
            mpfr_t w;
            mpfr_init2(w, 64);
            std::uint64_t const r = rng_();
            mpfr_set_ui(w, static_cast<unsigned long>(r >> 32), MPFR_RNDN);
            mpfr_mul_2ui(w, w, 32, MPFR_RNDN);
            mpfr_add_ui(w, w, static_cast<unsigned long>(r & 0xFFFFFFFFu), MPFR_RNDN);
            mpfr_div_2ui(w, w, static_cast<unsigned long>(64 * k), MPFR_RNDN);
            mpfr_add(x_, x_, w, MPFR_RNDN);
            mpfr_clear(w);
        }
        mpfr_mul_2si(x_, x_, expo(rng_), MPFR_RNDN);
        if (rng_() & 1) {
            mpfr_neg(x_, x_, MPFR_RNDN);
        }
        double c[4];
        for (double &ck : c) {
            ck = mpfr_get_d(x_, MPFR_RNDN);
            mpfr_sub_d(x_, x_, ck, MPFR_RNDN);  // exact: the precision covers the rest
        }
        return {c[0], c[1], c[2], c[3]};
    }

  private:
    std::mt19937_64 rng_;
    mpfr_t x_;
};

// log2 of |got - want| / |want|, at 600 bits (-inf when exact).
double log2_relative_error(qd_value got, mpfr_t const want) {
    mpfr_t g;
    mpfr_init2(g, 600);
    set_qd(g, got);
    mpfr_sub(g, g, want, MPFR_RNDN);
    mpfr_div(g, g, want, MPFR_RNDN);
    mpfr_abs(g, g, MPFR_RNDN);
    double const e = mpfr_zero_p(g) ? -bt_test::Inf : std::log2(mpfr_get_d(g, MPFR_RNDN));
    mpfr_clear(g);
    return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// Renormalisation and the three-term sums
// ---------------------------------------------------------------------------

TEST(QdKernel, ThreeSumIsExactAndThreeSum2RoundsTheErrors) {
    double const u = std::ldexp(1.0, -53), w = std::ldexp(1.0, -106);
    // 1 + 2^-53 rounds to 1 (tie to even), then + 2^-106: the errors
    // 2^-53 and 2^-106 come out separately ...
    three_sum_value const t = three_sum(1.0, u, w);
    EXPECT_BITS(1.0, t.s);
    EXPECT_BITS(u, t.u);
    EXPECT_BITS(w, t.v);
    // ... and three_sum2 adds them with one rounding.
    dd_value const t2 = three_sum2(1.0, u, w);
    EXPECT_BITS(1.0, t2.hi);
    EXPECT_BITS(u + w, t2.lo);
}

TEST(QdKernel, RenormalisationOfFiveTerms) {
    double const p60 = std::ldexp(1.0, -60), p120 = std::ldexp(1.0, -120),
                 p180 = std::ldexp(1.0, -180), p240 = std::ldexp(1.0, -240);
    double const x = H(0x3FB999999999999A);  // 0.1
    struct {
        double x[5];
        qd_value r;
    } const cases[] = {
        {{x, 0.0, 0.0, 0.0, 0.0}, {x, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        // Already normalised: the fifth term is folded into c3 with one
        // rounding (2^-180 + 2^-240 needs 61 bits).
        {{1.0, p60, p120, p180, p240}, {1.0, p60, p120, p180}},
        // Words that overlap are carried up: 1 + 1 + 1 + 1 = 4.
        {{1.0, 1.0, 1.0, 1.0, 0.0}, {4.0, 0.0, 0.0, 0.0}},
        // Cancellation inside the passes: 1 + (-1 + 2^-60) cancels in the
        // last quick_two_sum of pass 1, and the branch-free passes do not
        // move the lower words up, so c0 is 0 while c1 .. c3 are not.
        {{1.0, -1.0, p60, p120, p180}, {0.0, p60, p120, p180}},
        // A zero leading word: quick_two_sum(0, s) is exact as well.
        {{0.0, 1.0, p60, 0.0, 0.0}, {1.0, p60, 0.0, 0.0}},
    };
    for (auto const &c : cases) {
        qd_value const r = qd_renorm(c.x[0], c.x[1], c.x[2], c.x[3], c.x[4]);
        SCOPED_TRACE(show(r));
        expect_qd(c.r, r);
    }
}

// ---------------------------------------------------------------------------
// Sums
// ---------------------------------------------------------------------------

TEST(QdKernel, SumsWithAndWithoutCancellation) {
    qd_value const third = {THIRD[0], THIRD[1], THIRD[2], THIRD[3]};
    qd_value const zero = {0.0, 0.0, 0.0, 0.0};
    expect_qd(zero, qd_add(third, qd_neg(third)));
    expect_qd(zero, qd_sub(third, third));
    // 1 - third: the words nearest to the exact difference, each to what
    // the words before it leave (worked out at 600 bits).
    qd_value const two_thirds = d_sub_qd(1.0, third);
    expect_qd({H(0x3FE5555555555555), H(0x3C85555555555555), H(0x3925555555555555),
               H(0x35C5555555555556)},
              two_thirds);
    // 1 - 2^-300 keeps 2^-300 only when the lower words can hold it.
    double const p300 = std::ldexp(1.0, -300);
    expect_qd({1.0, -p300, 0.0, 0.0}, d_sub_qd(1.0, {p300, 0.0, 0.0, 0.0}));
    expect_qd({1.0, p300, 0.0, 0.0}, qd_add_d({p300, 0.0, 0.0, 0.0}, 1.0));
}

// qd_add(a, b) is the same bits as qd_add(b, a): every two_sum is symmetric.
TEST(QdKernel, AdditionIsSymmetric) {
    random_qd gen(0x2143FEDC);
    for (int i = 0; i < 2000; ++i) {
        qd_value const a = gen.next(-20, 20);
        qd_value const b = gen.next(-20, 20);
        ASSERT_TRUE(same_qd(qd_add(a, b), qd_add(b, a))) << show(a) << " + " << show(b);
    }
}

// ---------------------------------------------------------------------------
// Products
// ---------------------------------------------------------------------------

// qd_mul(a, b) and qd_mul(b, a) agree in c0, c1, c2; the plain products of
// order 2^-159 are added in the order a0b3, a1b2, a2b1, a3b0, so c3 differs
// for some pairs (about half).
TEST(QdKernel, ProductIsNotSymmetricInC3) {
    random_qd gen(7);
    int differ = 0;
    int const trials = 1000;
    for (int i = 0; i < trials; ++i) {
        qd_value const a = gen.next(-10, 10);
        qd_value const b = gen.next(-10, 10);
        qd_value const ab = qd_mul(a, b);
        qd_value const ba = qd_mul(b, a);
        ASSERT_TRUE(bt_test::same(ab.c0, ba.c0) && bt_test::same(ab.c1, ba.c1) &&
                    bt_test::same(ab.c2, ba.c2))
            << show(a) << " * " << show(b);
        differ += bt_test::bits(ab.c3) != bt_test::bits(ba.c3);
    }
    EXPECT_GT(differ, trials / 10);
    EXPECT_LT(differ, trials - trials / 10);
}

// One as either factor returns a normalised a unchanged.
TEST(QdKernel, ProductWithOne) {
    random_qd gen(11);
    qd_value const one = {1.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 200; ++i) {
        qd_value const a = gen.next(-300, 300);
        ASSERT_TRUE(same_qd(a, qd_mul(a, one))) << show(a);
        ASSERT_TRUE(same_qd(a, qd_mul(one, a))) << show(a);
        ASSERT_TRUE(same_qd(a, qd_mul_d(a, 1.0))) << show(a);
    }
}

// qd_sqr is its own scheme: it agrees with qd_mul(a, a) in c0, c1, c2 and
// differs in c3 for most operands.
TEST(QdKernel, SquareIsNotTheGeneralProduct) {
    random_qd gen(13);
    int differ = 0;
    int const trials = 1000;
    for (int i = 0; i < trials; ++i) {
        qd_value const a = gen.next(-10, 10);
        qd_value const s = qd_sqr(a);
        qd_value const m = qd_mul(a, a);
        ASSERT_TRUE(bt_test::same(s.c0, m.c0) && bt_test::same(s.c1, m.c1) &&
                    bt_test::same(s.c2, m.c2))
            << show(a);
        differ += bt_test::bits(s.c3) != bt_test::bits(m.c3);
    }
    EXPECT_GT(differ, trials / 2);
}

// ---------------------------------------------------------------------------
// Quotients
// ---------------------------------------------------------------------------

TEST(QdKernel, Quotients) {
    qd_value const third = {THIRD[0], THIRD[1], THIRD[2], THIRD[3]};
    expect_qd(third, qd_div({1.0, 0.0, 0.0, 0.0}, {3.0, 0.0, 0.0, 0.0}));
    expect_qd(third, d_div_qd(1.0, {3.0, 0.0, 0.0, 0.0}));
    expect_qd({0.5, 0.0, 0.0, 0.0}, d_div_qd(1.0, {2.0, 0.0, 0.0, 0.0}));
    // a / a is exactly 1.  The remainders are +0, so the lower quotient
    // words are +0 / b0: +0 for a positive a, -0 for a negative one.
    random_qd gen(17);
    for (int i = 0; i < 500; ++i) {
        qd_value const a = gen.next(-300, 300);
        double const z = a.c0 > 0.0 ? 0.0 : -0.0;
        ASSERT_TRUE(same_qd({1.0, z, z, z}, qd_div(a, a))) << show(a);
    }
}

TEST(QdKernel, DivisionByAZeroLeadingWordIsNan) {
    qd_value const zeros[] = {{0.0, 0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0}, {0.0, 1e-20, 0.0, 0.0}};
    for (qd_value const &z : zeros) {
        EXPECT_TRUE(all_nan(qd_div({1.0, 0.0, 0.0, 0.0}, z))) << show(z);
        EXPECT_TRUE(all_nan(qd_div({0.0, 0.0, 0.0, 0.0}, z))) << show(z);
        EXPECT_TRUE(all_nan(d_div_qd(1.0, z))) << show(z);
        EXPECT_TRUE(all_nan(d_div_qd(0.0, z))) << show(z);
    }
}

// ---------------------------------------------------------------------------
// Zeros, infinities and NaNs
// ---------------------------------------------------------------------------

// Zeros of either sign give +0 components, except in a quotient by a
// negative divisor: its lower words are +0 / b0 = -0, and a +0 dividend
// gives -0 throughout, the IEEE sign of +0 / b0.
TEST(QdKernel, SignsOfZeroResults) {
    qd_value const nz = {-0.0, -0.0, -0.0, -0.0};
    qd_value const pz = {0.0, 0.0, 0.0, 0.0};
    qd_value const x = {-3.0, 0.0, 0.0, 0.0};
    qd_value const results[] = {
        qd_add(nz, nz),     qd_add(nz, pz),        qd_sub(nz, pz),    qd_add_d(nz, -0.0),
        d_sub_qd(-0.0, pz), qd_mul(nz, x),         qd_mul(x, nz),     qd_mul_d(x, -0.0),
        qd_sqr(nz),         qd_div(nz, qd_neg(x)), d_div_qd(-0.0, x),
    };
    for (qd_value const &r : results) {
        expect_qd(pz, r);
    }
    expect_qd({0.0, -0.0, -0.0, -0.0}, qd_div(nz, x));
    expect_qd({-0.0, -0.0, -0.0, -0.0}, qd_div(pz, x));
}

// An infinite or NaN component in any position of any operand, or an
// infinite or NaN binary64 operand, gives NaN in all four result components,
// with one exception: an infinite c3 of either factor of qd_mul enters only
// through the plain product a3*b0 (or a0*b3), which the renormalisation
// carries up to c0 as that infinity, the lower words NaN.
TEST(QdKernel, InfinityAndNanPropagateToAllComponents) {
    qd_value const n = {1.5, H(0x3C80000000000000), 0.0, 0.0};  // 1.5 + 2^-55
    struct {
        char const *name;
        qd_value (*f)(qd_value, qd_value);
    } const qd_operand[] = {
        {"qd_add(b, n)", [](qd_value b, qd_value x) { return qd_add(b, x); }},
        {"qd_add(n, b)", [](qd_value b, qd_value x) { return qd_add(x, b); }},
        {"qd_sub(b, n)", [](qd_value b, qd_value x) { return qd_sub(b, x); }},
        {"qd_sub(n, b)", [](qd_value b, qd_value x) { return qd_sub(x, b); }},
        {"qd_mul(b, n)", [](qd_value b, qd_value x) { return qd_mul(b, x); }},
        {"qd_mul(n, b)", [](qd_value b, qd_value x) { return qd_mul(x, b); }},
        {"qd_div(b, n)", [](qd_value b, qd_value x) { return qd_div(b, x); }},
        {"qd_div(n, b)", [](qd_value b, qd_value x) { return qd_div(x, b); }},
        {"qd_add_d(b, n0)", [](qd_value b, qd_value x) { return qd_add_d(b, x.c0); }},
        {"qd_mul_d(b, n0)", [](qd_value b, qd_value x) { return qd_mul_d(b, x.c0); }},
        {"d_sub_qd(n0, b)", [](qd_value b, qd_value x) { return d_sub_qd(x.c0, b); }},
        {"d_div_qd(n0, b)", [](qd_value b, qd_value x) { return d_div_qd(x.c0, b); }},
        {"qd_sqr(b)", [](qd_value b, qd_value) { return qd_sqr(b); }},
        {"qd_sqrt(b)", [](qd_value b, qd_value) { return qd_sqrt(b); }},
    };
    struct {
        char const *name;
        qd_value (*f)(double, qd_value);
    } const d_operand[] = {
        {"qd_add_d(n, d)", [](double d, qd_value x) { return qd_add_d(x, d); }},
        {"qd_mul_d(n, d)", [](double d, qd_value x) { return qd_mul_d(x, d); }},
        {"d_sub_qd(d, n)", [](double d, qd_value x) { return d_sub_qd(d, x); }},
        {"d_div_qd(d, n)", [](double d, qd_value x) { return d_div_qd(d, x); }},
    };
    for (double bad : {bt_test::Inf, -bt_test::Inf, bt_test::NaN}) {
        for (auto const &op : d_operand) {
            qd_value const r = op.f(bad, n);
            EXPECT_TRUE(all_nan(r)) << op.name << " with d = " << bad << ": " << show(r);
        }
        for (int k = 0; k < 4; ++k) {
            double c[4] = {2.0, 0.0, 0.0, 0.0};
            c[k] = bad;
            qd_value const b = {c[0], c[1], c[2], c[3]};
            for (auto const &op : qd_operand) {
                qd_value const r = op.f(b, n);
                bool const infinite_c3_of_a_factor =
                    k == 3 && std::isinf(bad) && std::string(op.name).rfind("qd_mul(", 0) == 0;
                qd_value const want = {infinite_c3_of_a_factor ? bad : bt_test::NaN, bt_test::NaN,
                                       bt_test::NaN, bt_test::NaN};
                EXPECT_TRUE(same_qd(want, r))
                    << op.name << " with b = " << show(b) << ": " << show(r);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Square root
// ---------------------------------------------------------------------------

TEST(QdKernel, SquareRootOfZerosAndOfNonPositiveLeadingWords) {
    double const e20 = H(0x3BC79CA10C924223);  // 1e-20
    struct {
        qd_value a, r;
    } const cases[] = {
        // The root of a zero is that zero, sign kept.
        {{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
        {{-0.0, 0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {{-0.0, -0.0, 0.0, -0.0}, {-0.0, 0.0, 0.0, 0.0}},
        {{0.0, -0.0, -0.0, -0.0}, {0.0, 0.0, 0.0, 0.0}},
        // A zero leading word with a lower word that is not zero: the start
        // value 1/sqrt(0) is infinite and everything NaN.
        {{0.0, e20, 0.0, 0.0}, {bt_test::NaN, bt_test::NaN, bt_test::NaN, bt_test::NaN}},
        {{-0.0, 0.0, 0.0, -e20}, {bt_test::NaN, bt_test::NaN, bt_test::NaN, bt_test::NaN}},
        {{-4.0, 0.0, 0.0, 0.0}, {bt_test::NaN, bt_test::NaN, bt_test::NaN, bt_test::NaN}},
        {{4.0, 0.0, 0.0, 0.0}, {2.0, 0.0, 0.0, 0.0}},
    };
    for (auto const &c : cases) {
        SCOPED_TRACE(show(c.a));
        expect_qd(c.r, qd_sqrt(c.a));
    }
}

// ---------------------------------------------------------------------------
// Accuracy against MPFR
// ---------------------------------------------------------------------------

// Relative error of each operation on random normalised operands (sums of
// equal signs), measured at 600 bits.  The worst cases seen are about
// 2^-210 (qd_mul, d_div_qd, qd_sqrt) to 2^-215 (the sums); the bound 2^-200
// leaves room for the worst operands that random ones miss.
TEST(QdKernel, AccuracyAgainstMpfr) {
    double const bound = -200.0;
    mpfr_t x, y, z;
    mpfr_inits2(600, x, y, z, nullptr);
    random_qd gen(0x5EED);
    struct {
        char const *name;
        double e;
    } worst[] = {{"qd_add", -bt_test::Inf},   {"qd_mul", -bt_test::Inf},
                 {"qd_mul_d", -bt_test::Inf}, {"qd_sqr", -bt_test::Inf},
                 {"qd_div", -bt_test::Inf},   {"d_div_qd", -bt_test::Inf},
                 {"d_sub_qd", -bt_test::Inf}, {"qd_sqrt", -bt_test::Inf}};
    auto check = [&](int op, qd_value got, qd_value a, qd_value b) {
        double const e = log2_relative_error(got, z);
        if (e > worst[op].e) {
            worst[op].e = e;
        }
        EXPECT_LT(e, bound) << worst[op].name << " of " << show(a) << " and " << show(b)
                            << " gives " << show(got);
    };
    for (int i = 0; i < 400; ++i) {
        qd_value const a = gen.next(-60, 60);
        qd_value b = gen.next(-60, 60);
        if ((a.c0 > 0.0) != (b.c0 > 0.0)) {
            b = qd_neg(b);  // a sum of equal signs: no cancellation
        }
        set_qd(x, a);
        set_qd(y, b);
        mpfr_add(z, x, y, MPFR_RNDN);
        check(0, qd_add(a, b), a, b);
        mpfr_mul(z, x, y, MPFR_RNDN);
        check(1, qd_mul(a, b), a, b);
        mpfr_mul_d(z, x, b.c0, MPFR_RNDN);
        check(2, qd_mul_d(a, b.c0), a, b);
        mpfr_sqr(z, x, MPFR_RNDN);
        check(3, qd_sqr(a), a, a);
        mpfr_div(z, x, y, MPFR_RNDN);
        check(4, qd_div(a, b), a, b);
        mpfr_d_div(z, a.c0, y, MPFR_RNDN);
        check(5, d_div_qd(a.c0, b), a, b);
        mpfr_neg(y, y, MPFR_RNDN);  // a0 - (-b): no cancellation either
        mpfr_d_sub(z, a.c0, y, MPFR_RNDN);
        check(6, d_sub_qd(a.c0, qd_neg(b)), a, b);
        mpfr_abs(x, x, MPFR_RNDN);
        mpfr_sqrt(z, x, MPFR_RNDN);
        qd_value const pa = a.c0 < 0.0 ? qd_neg(a) : a;
        check(7, qd_sqrt(pa), pa, pa);
    }
    for (auto const &w : worst) {
        std::printf("  %-9s worst relative error 2^%.1f\n", w.name, w.e);
    }
    mpfr_clears(x, y, z, nullptr);
}
