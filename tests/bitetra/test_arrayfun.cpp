// ddexpv ... qdtanv through the public header: element i is bit for bit
// what the scalar export of binofun or tetrafun (ddexp ... qdtan) gives for
// element i, on random arguments, special words and the arguments of the
// failure answers (exp overflow and underflow, the trigonometric markers),
// for every tail length 0 .. 15 and in place.  The exponentials keep the
// scalar exports' bits on their identity domain (normalised, |x0| < 8 for
// ddexpv, < 32 for qdexpv); outside it element i is what the array form
// gives for that element alone.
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

// Where an array form keeps the bits of its scalar export: normalised
// arguments with |x0| below `same_below` (infinite: everywhere).
template <std::size_t K>
bool in_domain(std::array<double, K> const &x, double same_below) {
    if (std::isinf(same_below)) {
        return true;
    }
    for (std::size_t j = 0; j + 1 < K; ++j) {
        if (!(x[j] + x[j + 1] == x[j])) {
            return false;
        }
    }
    return std::fabs(x[0]) < same_below;
}

// The bits element x must get from the array form vf.
template <std::size_t K, class V, class S>
std::array<double, K> expected(V vf, S sf, double same_below, std::array<double, K> const &x) {
    return in_domain<K>(x, same_below) ? scalar(sf, x) : one(vf, x);
}

double const EVERYWHERE = std::numeric_limits<double>::infinity();

template <std::size_t K, class V, class S>
void check_array_form(char const *name, V vf, S sf, std::uint64_t seed,
                      double same_below = EVERYWHERE) {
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
            EXPECT_TRUE(same_number<K>(expected<K>(vf, sf, same_below, a.at(i)), r.at(i)))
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
    check_array_form<2>("ddexpv", ddexpv, ddexp, 0xA4A70001, 8.0);
    check_array_form<2>("ddsinv", ddsinv, ddsin, 0xA4A70002);
    check_array_form<2>("ddcosv", ddcosv, ddcos, 0xA4A70003);
    check_array_form<2>("ddtanv", ddtanv, ddtan, 0xA4A70004);
}

TEST(BitetraArrayForms, QuadDoubleAsTheScalarExports) {
    check_array_form<4>("qdexpv", qdexpv, qdexp, 0xA4A70005, 32.0);
    check_array_form<4>("qdsinv", qdsinv, qdsin, 0xA4A70006);
    check_array_form<4>("qdcosv", qdcosv, qdcos, 0xA4A70007);
    check_array_form<4>("qdtanv", qdtanv, qdtan, 0xA4A70008);
}

// A marker of the trigonometric reduction comes through the array forms as
// it is; the exponentials give e^709.5 = 1.35e308 where the scalar exports
// give their overflow answer.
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
    ddsinv(&r_hi, &r_lo, &far, &z, &one, &one);
    EXPECT_BITS(0.0, r_hi);
    EXPECT_BITS(10.0, r_lo);
}

// Outputs one element further on than the arguments (r = a + 1): element i
// reads what element i - 1 wrote, x(i + 1) = f(x(i)), as the loop of one
// element at a time gives it.
TEST(BitetraArrayForms, ShiftedOutputsKeepTheOneElementLoop) {
    struct {
        char const *name;
        dd_unary_fn vf;
        dd_scalar_fn sf;
        double same_below;
    } const fns[] = {{"ddexpv", ddexpv, ddexp, 8.0},
                     {"ddsinv", ddsinv, ddsin, EVERYWHERE},
                     {"ddcosv", ddcosv, ddcos, EVERYWHERE},
                     {"ddtanv", ddtanv, ddtan, EVERYWHERE}};
    std::size_t const count = 21;
    for (auto const &f : fns) {
        arrays<2> a(count + 1);
        a.set(0, {0.3, 1e-17});
        for (std::size_t i = 1; i <= count; ++i) {
            a.set(i, {static_cast<double>(i), 0.0});
        }
        arrays<2> want = a;
        for (std::size_t i = 0; i < count; ++i) {
            want.set(i + 1, expected<2>(f.vf, f.sf, f.same_below, want.at(i)));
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
