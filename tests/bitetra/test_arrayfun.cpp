// ddexpv ... qdtanv through the public header: element i is bit for bit
// what the scalar export of binofun or tetrafun (ddexp ... qdtan) gives for
// element i (for the trigonometric functions on their identity domain, and
// elsewhere what the array form gives for that element alone), on random
// arguments, special words and the arguments of the failure answers (exp
// overflow and underflow, the trigonometric markers), for every tail length
// 0 .. 15 and in place.
#include <array>
#include <cmath>
#include <cstdint>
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

// The identity domain of the trigonometric array forms (docs/bitetra.md):
// normalised words, a non-zero leading word, |x| <= 3, and for cos and tan
// |x -+ pi/2| >= 1/16.
enum class domain { everywhere, sin, pole };
template <std::size_t K>
bool in_domain(domain d, std::array<double, K> const &x) {
    if (d == domain::everywhere) {
        return true;
    }
    for (std::size_t j = 0; j + 1 < K; ++j) {
        if (x[j] + x[j + 1] != x[j]) {
            return false;
        }
    }
    double const h = std::fabs(x[0]);
    bool ok = x[0] != 0.0 && h <= 3.0;
    if (d == domain::pole) {
        ok = ok && std::fabs(h - 1.5707963267948966) >= 0.0625;
    }
    return ok;
}

template <std::size_t K, class V, class S>
void check_array_form(char const *name, V vf, S sf, std::uint64_t seed,
                      domain d = domain::everywhere) {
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
            std::array<double, K> want;
            if (in_domain<K>(d, a.at(i))) {
                want = scalar(sf, a.at(i));
            } else {  // the element alone, through the one-element loop
                arrays<K> one(1), out(1);
                one.set(0, a.at(i));
                double *op[K];
                double const *oc[K];
                for (std::size_t j = 0; j < K; ++j) {
                    op[j] = out.p(j);
                    oc[j] = one.c(j);
                }
                std::int32_t const m1 = 1;
                EXPECT_EQ(0, call(vf, op, oc, &m1, &m1));
                want = out.at(0);
            }
            EXPECT_TRUE(same_number<K>(want, r.at(i)))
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
    check_array_form<2>("ddexpv", ddexpv, ddexp, 0xA4A70001);
    check_array_form<2>("ddsinv", ddsinv, ddsin, 0xA4A70002, domain::sin);
    check_array_form<2>("ddcosv", ddcosv, ddcos, 0xA4A70003, domain::pole);
    check_array_form<2>("ddtanv", ddtanv, ddtan, 0xA4A70004, domain::pole);
}

TEST(BitetraArrayForms, QuadDoubleAsTheScalarExports) {
    check_array_form<4>("qdexpv", qdexpv, qdexp, 0xA4A70005);
    check_array_form<4>("qdsinv", qdsinv, qdsin, 0xA4A70006, domain::sin);
    check_array_form<4>("qdcosv", qdcosv, qdcos, 0xA4A70007, domain::pole);
    check_array_form<4>("qdtanv", qdtanv, qdtan, 0xA4A70008, domain::pole);
}

// The failure answers of exp come through its array forms as they are; the
// trigonometric array forms give the value where the scalar exports give a
// marker (tests/bitetra/test_ieee_trig.cpp measures it).
TEST(BitetraArrayForms, FailureAnswers) {
    std::int32_t const one = 1;
    double const big = 709.5, z = 0.0;
    double r_hi, r_lo;
    ddexpv(&r_hi, &r_lo, &big, &z, &one, &one);
    EXPECT_BITS(0.0, r_hi);
    EXPECT_BITS(1.0, r_lo);
    double c[4];
    qdexpv(&c[0], &c[1], &c[2], &c[3], &big, &z, &z, &z, &one, &one);
    EXPECT_BITS(0.0, c[0]);
    EXPECT_BITS(1.0, c[1]);
    EXPECT_BITS(2.0, c[2]);
    EXPECT_BITS(3.0, c[3]);
    double const far = 5e16;  // a / 2 pi between 2^52 and 2^53: the quadrant marker
    ddsin(&r_hi, &r_lo, &far, &z);
    EXPECT_BITS(0.0, r_hi);
    EXPECT_BITS(10.0, r_lo);
    ddsinv(&r_hi, &r_lo, &far, &z, &one, &one);
    EXPECT_BITS(-0x1.f122b465c36f2p-1, r_hi);  // sin(5e16) = -0.97096790067891293...
}

// Outputs one element further on than the arguments (r = a + 1): element i
// reads what element i - 1 wrote, x(i + 1) = f(x(i)), as the loop of one
// element at a time gives it (each step the scalar export for exp, the
// array form on that element alone for the trigonometric functions, whose
// chains leave the identity domain).
TEST(BitetraArrayForms, ShiftedOutputsKeepTheOneElementLoop) {
    struct {
        char const *name;
        dd_unary_fn vf;
        dd_scalar_fn sf;  // null: the array form on one element
    } const fns[] = {{"ddexpv", ddexpv, ddexp},
                     {"ddsinv", ddsinv, nullptr},
                     {"ddcosv", ddcosv, nullptr},
                     {"ddtanv", ddtanv, nullptr}};
    std::size_t const count = 21;
    for (auto const &f : fns) {
        arrays<2> a(count + 1);
        a.set(0, {0.3, 1e-17});
        for (std::size_t i = 1; i <= count; ++i) {
            a.set(i, {static_cast<double>(i), 0.0});
        }
        arrays<2> want = a;
        for (std::size_t i = 0; i < count; ++i) {
            std::array<double, 2> const x = want.at(i);
            std::array<double, 2> y{};
            if (f.sf != nullptr) {
                y = scalar(f.sf, x);
            } else {
                std::int32_t const one = 1;
                EXPECT_EQ(0, f.vf(&y[0], &y[1], &x[0], &x[1], &one, &one));
            }
            want.set(i + 1, y);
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
