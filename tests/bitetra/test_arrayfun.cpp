// ddexpv ... qdtanv through the public header: element i is bit for bit
// what the scalar export of binofun or tetrafun (ddexp ... qdtan) gives for
// element i, on random arguments, special words and the arguments of the
// failure answers (exp overflow and underflow, the trigonometric markers),
// for every tail length 0 .. 15 and in place.  The array forms keep the
// scalar exports' bits on their identity domains (`domain` below); outside
// them element i is what the array form gives for that element alone.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"

using namespace bt_bitetra;

namespace {

// Leading words of the arguments: ordinary sizes, the special words, and
// the edges where the scalar functions answer with a fixed value (exp at
// +-709, the trigonometric reductions failing above about 1e31 and between
// 2^52 and 2^53 times 2 pi).
std::vector<double> leading_words() {
    std::vector<double> v = special_words();
    for (double x : {708.9, 709.0, 709.5, -708.9, -709.0, -745.2, 1e31, -3e32, 2.83e16, 3.5e16,
                     5.6e16, 1e22, 0.785398163397448, 1.5707963267948966, 3.141592653589793,
                     -2.356194490192345, 1e-300, 1e-17}) {
        v.push_back(x);
    }
    return v;
}

// Where an array form keeps the bits of its scalar export (its identity
// domain, docs/bitetra.md): normalised arguments with |x0| below `below`,
// for the trigonometric forms also a non-zero x0, and for cos and tan
// |x0 -+ pi/2| >= 1/16 (`pole`).
struct domain {
    double below;
    bool nonzero;
    bool pole;
};
domain const EXP_DD{8.0, false, false};
domain const EXP_QD{32.0, false, false};
domain const SIN{0x1.8000000000001p+1, true, false};  // |x| <= 3
domain const POLE{0x1.8000000000001p+1, true, true};

template <std::size_t K>
bool in_domain(std::array<double, K> const &x, domain const &d) {
    for (std::size_t j = 0; j + 1 < K; ++j) {
        if (!(x[j] + x[j + 1] == x[j])) {
            return false;
        }
    }
    double const h = std::fabs(x[0]);
    bool ok = h < d.below && (!d.nonzero || x[0] != 0.0);
    if (d.pole) {
        ok = ok && std::fabs(h - 1.5707963267948966) >= 0.0625;
    }
    return ok;
}

// The bits element x must get from the array form vf: the scalar export's
// on the domain, elsewhere what the array form gives for x alone.
template <std::size_t K, class V, class S>
std::array<double, K> expected(V vf, S sf, domain const &d, std::array<double, K> const &x) {
    return in_domain<K>(x, d) ? scalar(sf, x) : one(vf, x);
}

template <std::size_t K, class V, class S>
void check_array_form(char const *name, V vf, S sf, std::uint64_t seed, domain const &d) {
    std::mt19937_64 g = seeded(name, seed);
    std::vector<double> const lead = leading_words();
    for (std::size_t count = 0; count <= 15; ++count) {
        arrays<K> a(count), r(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::array<double, K> x = number<K>(g, static_cast<int>(g() % 12) - 6);
            if (g() % 3 == 0) {
                x[0] = lead[g() % lead.size()];
                for (std::size_t j = 1; j < K; ++j) {
                    x[j] = g() % 2 == 0 ? 0.0 : x[0] * 0x1p-60;
                }
            }
            a.set(i, x);
        }
        double *rp[K], *ap[K];
        double const *ac[K];
        for (std::size_t j = 0; j < K; ++j) {
            rp[j] = r.p(j);
            ap[j] = a.p(j);
            ac[j] = a.c(j);
        }
        std::int32_t const m = 1, n = static_cast<std::int32_t>(count);
        ASSERT_EQ(0, call(vf, rp, ac, &m, &n));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_number<K>(expected<K>(vf, sf, d, a.at(i)), r.at(i)))
                << name << " element " << i << " of " << count << ", argument "
                << bt_test::show(a.at(i)[0]);
        }
        for (std::size_t j = 0; j < K; ++j) {
            EXPECT_EQ(bt_test::bits(GUARD), bt_test::bits(r.w[j][count])) << name;
        }
        ASSERT_EQ(0, call(vf, ap, ac, &m, &n));  // in place
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(same_number<K>(r.at(i), a.at(i))) << name << " in place, " << i;
        }
    }
}

}  // namespace

TEST(BitetraArrayForms, DoubleDoubleAsTheScalarExports) {
    check_array_form<2>("ddexpv", ddexpv, ddexp, 0xA4A70001, EXP_DD);
    check_array_form<2>("ddsinv", ddsinv, ddsin, 0xA4A70002, SIN);
    check_array_form<2>("ddcosv", ddcosv, ddcos, 0xA4A70003, POLE);
    check_array_form<2>("ddtanv", ddtanv, ddtan, 0xA4A70004, POLE);
}

TEST(BitetraArrayForms, QuadDoubleAsTheScalarExports) {
    check_array_form<4>("qdexpv", qdexpv, qdexp, 0xA4A70005, EXP_QD);
    check_array_form<4>("qdsinv", qdsinv, qdsin, 0xA4A70006, SIN);
    check_array_form<4>("qdcosv", qdcosv, qdcos, 0xA4A70007, POLE);
    check_array_form<4>("qdtanv", qdtanv, qdtan, 0xA4A70008, POLE);
}

// Where the scalar exports give a failure answer the array forms give the
// value: e^709.5 = 1.35e308 for the exponentials, sin(5e16) where ddsin
// gives the quadrant marker (tests/bitetra/test_ieee_trig.cpp measures
// both).
TEST(BitetraArrayForms, FailureAnswers) {
    std::int32_t const one = 1;
    double const big = 709.5, z = 0.0;
    double r_hi, r_lo;
    ddexpv(&r_hi, &r_lo, &big, &z, &one, &one);
    EXPECT_TRUE(r_hi > 1.35e308 && r_hi < 1.36e308) << bt_test::show(r_hi);
    double c[4];
    qdexpv(&c[0], &c[1], &c[2], &c[3], &big, &z, &z, &z, &one, &one);
    EXPECT_TRUE(c[0] > 1.35e308 && c[0] < 1.36e308) << bt_test::show(c[0]);
    double const far = 5e16;  // a / 2 pi between 2^52 and 2^53: the quadrant marker
    ddsin(&r_hi, &r_lo, &far, &z);
    EXPECT_BITS(0.0, r_hi);
    EXPECT_BITS(10.0, r_lo);
    ddsinv(&r_hi, &r_lo, &far, &z, &one, &one);
    EXPECT_BITS(-0x1.f122b465c36f2p-1, r_hi);  // sin(5e16) = -0.97096790067891293...
}

// Outputs one element further on than the arguments (r = a + 1): element i
// reads what element i - 1 wrote, x(i + 1) = f(x(i)), as the loop of one
// element at a time gives it.
TEST(BitetraArrayForms, ShiftedOutputsKeepTheOneElementLoop) {
    struct {
        char const *name;
        dd_unary_fn vf;
        dd_scalar_fn sf;
        domain d;
    } const fns[] = {{"ddexpv", ddexpv, ddexp, EXP_DD},
                     {"ddsinv", ddsinv, ddsin, SIN},
                     {"ddcosv", ddcosv, ddcos, POLE},
                     {"ddtanv", ddtanv, ddtan, POLE}};
    std::size_t const count = 21;
    for (auto const &f : fns) {
        arrays<2> a(count + 1);
        a.set(0, {0.3, 1e-17});
        for (std::size_t i = 1; i <= count; ++i) {
            a.set(i, {static_cast<double>(i), 0.0});
        }
        arrays<2> want = a;
        for (std::size_t i = 0; i < count; ++i) {
            want.set(i + 1, expected<2>(f.vf, f.sf, f.d, want.at(i)));
        }
        double *rp[2] = {a.p(0) + 1, a.p(1) + 1};
        double const *ac[2] = {a.c(0), a.c(1)};
        std::int32_t const m = 1, n = static_cast<std::int32_t>(count);
        ASSERT_EQ(0, call(f.vf, rp, ac, &m, &n));
        for (std::size_t i = 0; i <= count; ++i) {
            EXPECT_TRUE(same_number<2>(want.at(i), a.at(i))) << f.name << " shifted, " << i;
        }
    }
}
