// ldexp and frexp of double-double and quad-double numbers through the
// public header.  ldexp is compared with MPFR's exact product x 2^e: the
// exact product wherever the words' products are normal, the binary64
// nearest to it below 2^-1022, within half a unit of 2^-1074 in between,
// an infinity beyond the range; normalised, zero lower words +0, zeros of
// the sign of x.  frexp against MPFR's exponent of the exact sum and the
// exact fraction; the round trip ldexp(frexp(x)) = x; arrays of several
// elements in place and out of place; the special values in hex.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using bt_test::bits;
using bt_test::Inf;
using bt_test::NaN;

namespace {

constexpr mpfr_prec_t EXACT = 2400;  // any sum of binary64 words, scaled, exactly
double const PNAN = H(0x7FF8000000000000);

// The sign of |v| - 2^e.
int cmpabs_2exp(mpfr_srcptr v, long e) {
    bt_mp::number a(EXACT);
    mpfr_abs(a.v, v, MPFR_RNDN);
    return mpfr_cmp_ui_2exp(a.v, 1, e);
}

template <std::size_t K>
std::array<double, K> ldexp_one(std::array<double, K> const &x, int32_t e) {
    std::array<double, K> r{};
    int32_t const n1 = 1;
    if constexpr (K == 2) {
        ddldexp(&r[0], &r[1], &x[0], &x[1], &e, &n1, &n1);
    } else {
        qdldexp(&r[0], &r[1], &r[2], &r[3], &x[0], &x[1], &x[2], &x[3], &e, &n1, &n1);
    }
    return r;
}

template <std::size_t K>
std::array<double, K> frexp_one(std::array<double, K> const &x, int32_t *e) {
    std::array<double, K> r{};
    int32_t const n1 = 1;
    if constexpr (K == 2) {
        ddfrexp(&r[0], &r[1], e, &x[0], &x[1], &n1, &n1);
    } else {
        qdfrexp(&r[0], &r[1], &r[2], &r[3], e, &x[0], &x[1], &x[2], &x[3], &n1, &n1);
    }
    return r;
}

template <std::size_t K>
std::string show(std::array<double, K> const &w) {
    std::string s = "(";
    for (std::size_t i = 0; i < K; ++i) {
        s += bt_test::show(w[i]);
        s += i + 1 < K ? ", " : ")";
    }
    return s;
}

// Whether r is ldexp(x, e) for a normalised x as the header defines it; a
// message otherwise.
template <std::size_t K>
std::string check_ldexp(std::array<double, K> const &x, int32_t e, std::array<double, K> const &r) {
    std::string const where =
        "ldexp(" + show(x) + ", " + std::to_string(e) + ") = " + show(r) + ": ";
    bt_mp::number v(EXACT), got(EXACT), d(EXACT);
    bt_mp::set_sum(v.v, x.data(), K);
    mpfr_mul_2si(v.v, v.v, e, MPFR_RNDN);
    // The leading word's product beyond DBL_MAX: an infinity.
    if (std::fabs(x[0]) > 0.0 && std::ilogb(x[0]) + static_cast<long>(e) >= 1024) {
        bool const ok = std::isinf(r[0]) && (r[0] < 0) == (x[0] < 0);
        for (std::size_t i = 1; i < K; ++i) {
            if (bits(r[i]) != 0) {
                return where + "lower words of an infinity not +0";
            }
        }
        return ok ? "" : where + "expected an infinity";
    }
    for (double w : r) {
        if (!std::isfinite(w)) {
            return where + "not finite";
        }
    }
    bt_mp::set_sum(got.v, r.data(), K);
    // Exact where every word's product is normal or zero.
    bool exact = true;
    for (double w : x) {
        exact = exact && (w == 0.0 || std::ilogb(w) + static_cast<long>(e) >= -1022);
    }
    mpfr_sub(d.v, got.v, v.v, MPFR_RNDN);
    if (exact && !mpfr_zero_p(d.v)) {
        return where + "not the exact product";
    }
    if (cmpabs_2exp(d.v, -1075) > 0) {
        return where + "more than half a unit of 2^-1074 away";
    }
    if (cmpabs_2exp(v.v, -1022) < 0) {  // one word, the nearest binary64
        if (r[0] != mpfr_get_d(v.v, MPFR_RNDN)) {
            return where + "not the nearest binary64";
        }
        for (std::size_t i = 1; i < K; ++i) {
            if (bits(r[i]) != 0) {
                return where + "lower words not +0";
            }
        }
    }
    for (std::size_t i = 0; i + 1 < K; ++i) {
        if (r[i] + r[i + 1] != r[i]) {
            return where + "not normalised";
        }
    }
    for (std::size_t i = 1; i < K; ++i) {
        if (r[i] == 0.0 && bits(r[i]) != 0) {
            return where + "a lower zero word is -0";
        }
    }
    if (r[0] == 0.0 && std::signbit(r[0]) != std::signbit(x[0])) {
        return where + "zero of the wrong sign";
    }
    return "";
}

// Whether (f, ef) is frexp(x) of a normalised x; a message otherwise.
template <std::size_t K>
std::string check_frexp(std::array<double, K> const &x, std::array<double, K> const &f,
                        int32_t ef) {
    std::string const where =
        "frexp" + show(x) + " = " + show(f) + ", " + std::to_string(ef) + ": ";
    bt_mp::number v(EXACT), got(EXACT);
    bt_mp::set_sum(v.v, x.data(), K);
    if (mpfr_zero_p(v.v)) {
        return ef == 0 && bits(f[0]) == bits(x[0]) ? "" : where + "expected (x, 0)";
    }
    long const want_e = static_cast<long>(mpfr_get_exp(v.v));
    if (ef != want_e) {
        return where + "exponent, expected " + std::to_string(want_e);
    }
    bool exact = true;
    for (double w : x) {
        exact = exact && (w == 0.0 || std::ilogb(w) - want_e >= -1022);
    }
    mpfr_mul_2si(v.v, v.v, -ef, MPFR_RNDN);
    bt_mp::set_sum(got.v, f.data(), K);
    if (exact && mpfr_cmp(v.v, got.v) != 0) {
        return where + "not the exact fraction";
    }
    if (!(std::fabs(f[0]) >= 0.5 && std::fabs(f[0]) <= 1.0) || cmpabs_2exp(got.v, -1) < 0 ||
        cmpabs_2exp(got.v, 0) >= 0) {
        return where + "|f| not in [1/2, 1)";
    }
    std::string const n = check_ldexp<K>(x, -ef, f);
    return n.empty() ? "" : where + n;
}

// Random normalised numbers over every binade with exponents that carry
// them over the whole range: products near the overflow threshold, in the
// subnormal range (leading word subnormal, lower words lost, halfway
// cases), to zero, and small exponents.
template <std::size_t K>
void random_checks(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd ldexp/frexp" : "qd ldexp/frexp", seed);
    int failures = 0;
    auto fail = [&failures](std::string const &m) {
        if (!m.empty() && ++failures <= 10) {
            ADD_FAILURE() << m;
        }
    };
    for (int ex = -1074; ex <= 1023; ex += 3) {
        std::array<double, K> const x = number<K>(g, ex);
        int32_t const es[] = {0,
                              static_cast<int32_t>(g() % 64) - 32,
                              1023 - ex,
                              1024 - ex,
                              -1022 - ex,
                              -1022 - ex - 1 - static_cast<int32_t>(g() % 60),
                              -1074 - ex - static_cast<int32_t>(g() % 3),
                              -1022 - ex + 40 + static_cast<int32_t>(g() % 120),
                              static_cast<int32_t>(g() % 4400) - 2200,
                              INT32_MAX,
                              INT32_MIN};
        for (int32_t e : es) {
            fail(check_ldexp<K>(x, e, ldexp_one<K>(x, e)));
        }
        int32_t ef = -7;
        std::array<double, K> const f = frexp_one<K>(x, &ef);
        fail(check_frexp<K>(x, f, ef));
    }
    // Halfway cases in the subnormal range: a leading word of a few bits
    // and a lower word that decides the tie, of either sign.
    for (int i = 0; i < 400; ++i) {
        std::array<double, K> x{};
        double const m = static_cast<double>(g() % 64) + 0.5;  // halfway in units
        int const s = static_cast<int>(g() % 400);
        x[0] = std::ldexp(m, s);
        double const t = std::ldexp(1.0, s - 60 - static_cast<int>(g() % 200));
        x[1] = (g() & 1u) != 0 ? t : -t;
        if ((g() & 1u) != 0) {
            x[1] = 0.0;
        }
        if ((g() & 1u) != 0) {
            x[0] = -x[0];
            x[1] = -x[1];
        }
        int32_t const e = -1074 - s;
        fail(check_ldexp<K>(x, e, ldexp_one<K>(x, e)));
    }
    // Powers of two with lower words of the other sign: frexp's exponent is
    // one less.
    for (int ex = -1000; ex <= 1000; ex += 37) {
        std::array<double, K> x = number<K>(g, ex);
        x[0] = std::ldexp(x[0] < 0 ? -1.0 : 1.0, ex);
        x[1] = x[0] < 0 ? std::fabs(x[1]) : -std::fabs(x[1]);
        for (int side = 0; side < 2; ++side) {
            int32_t ef = 0;
            std::array<double, K> const f = frexp_one<K>(x, &ef);
            fail(check_frexp<K>(x, f, ef));
            x[1] = -x[1];
        }
    }
    EXPECT_EQ(0, failures);
}

TEST(Scale, DoubleDoubleAgainstMpfr) {
    random_checks<2>(0x5CA1E0D2u);
}

TEST(Scale, QuadDoubleAgainstMpfr) {
    random_checks<4>(0x5CA1E0D4u);
}

// ldexp(frexp(x)) gives the normalised x back, bit for bit.
template <std::size_t K>
void round_trip(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd round trip" : "qd round trip", seed);
    for (int ex = -1020; ex <= 1023; ex += 5) {
        std::array<double, K> const x = number<K>(g, ex);
        int32_t e = 0;
        std::array<double, K> const f = frexp_one<K>(x, &e);
        std::array<double, K> y = ldexp_one<K>(f, e);
        for (std::size_t j = 1; j < K; ++j) {
            if (x[j] == 0.0 && y[j] == 0.0) {
                y[j] = x[j];
            }
        }
        EXPECT_TRUE(same_number<K>(x, y)) << show(x);
    }
}

TEST(Scale, RoundTrip) {
    round_trip<2>(0x0D0Bu);
    round_trip<4>(0x0D0Du);
}

// The special values and the places the definition names, in hex.
TEST(Scale, DoubleDoubleTable) {
    struct row {
        std::array<double, 2> x;
        int32_t e;
        std::array<std::uint64_t, 2> want;
    };
    double const dmax = H(0x7FEFFFFFFFFFFFFF);
    row const rows[] = {
        {{0.0, 0.0}, 5, {0x0000000000000000, 0}},
        {{-0.0, 0.0}, 5, {0x8000000000000000, 0}},
        {{Inf, 0.0}, -3000, {0x7FF0000000000000, 0}},
        {{-Inf, 0.0}, 7, {0xFFF0000000000000, 0}},
        {{NaN, 1.0}, 1, {0x7FF8000000000000, 0x7FF8000000000000}},
        {{1.0, NaN}, 1, {0x7FF8000000000000, 0x7FF8000000000000}},
        {{1.0, 0x1p-60}, 1, {0x4000000000000000, 0x3C40000000000000}},
        {{dmax, 0.0}, 1, {0x7FF0000000000000, 0}},
        {{-1.0, 0.0}, 1024, {0xFFF0000000000000, 0}},
        {{1.0, -0x1p-54}, 1023, {0x7FE0000000000000, 0xFC80000000000000}},
        {{1.0, 0.0}, -1074, {0x0000000000000001, 0}},
        {{1.0, 0.0}, -1075, {0x0000000000000000, 0}},      // halfway: to even, 0
        {{1.0, 0x1p-80}, -1075, {0x0000000000000001, 0}},  // above halfway
        {{-1.0, -0x1p-80}, -1075, {0x8000000000000001, 0}},
        {{-1.0, 0x1p-80}, -1075, {0x8000000000000000, 0}},  // below halfway: -0
        {{3.0, 0.0}, -1075, {0x0000000000000002, 0}},       // 1.5 units: to even, 2
        {{3.0, -0x1p-100}, -1075, {0x0000000000000001, 0}},
        {{1.0, 0x1p-53}, -1022, {0x0010000000000000, 0}},         // lower word below a unit
        {{1.0, 0x1p-52 * 0.75}, -1022, {0x0010000000000001, 0}},  // not normalised
        {{0x1p52, 1.0}, -1074, {0x0010000000000001, 0}},
        {{1.0, 0x1p-100}, -1000, {0x0170000000000000, 0}},  // lower word rounds to 0
        {{1.0, 0x1p-100}, -960, {0x03F0000000000000, 0x0000000000004000}},
        {{1.0, 0x1p-80}, -950, {0x0490000000000000, 0x0000100000000000}},
        {{0x1p-1074, 0.0}, 2000, {0x79D0000000000000, 0}},
        {{1.0, 1.0}, 3, {0x4030000000000000, 0}},  // not normalised: 2 * 8
        {{5.0, 0.0}, INT32_MIN, {0x0000000000000000, 0}},
        {{-5.0, 0.0}, INT32_MAX, {0xFFF0000000000000, 0}},
    };
    for (row const &t : rows) {
        std::array<double, 2> const r = ldexp_one<2>(t.x, t.e);
        std::array<double, 2> const w = {H(t.want[0]), H(t.want[1])};
        EXPECT_TRUE(same_number<2>(w, r)) << "ldexp" << show(t.x) << ", " << t.e;
        EXPECT_EQ(t.want[0], bits(r[0])) << show(t.x) << ", " << t.e;
        EXPECT_EQ(t.want[1], bits(r[1])) << show(t.x) << ", " << t.e;
    }
    struct frow {
        std::array<double, 2> x;
        std::array<std::uint64_t, 2> want;
        int32_t e;
    };
    frow const frows[] = {
        {{0.0, 0.0}, {0x0000000000000000, 0}, 0},
        {{-0.0, 0.0}, {0x8000000000000000, 0}, 0},
        {{Inf, 0.0}, {0x7FF0000000000000, 0}, 0},
        {{-Inf, 0.0}, {0xFFF0000000000000, 0}, 0},
        {{NaN, 0.0}, {0x7FF8000000000000, 0x7FF8000000000000}, 0},
        {{1.0, 0.0}, {0x3FE0000000000000, 0}, 1},
        {{1.0, -0x1p-60}, {0x3FF0000000000000, 0xBC30000000000000}, 0},
        {{-1.0, 0x1p-60}, {0xBFF0000000000000, 0x3C30000000000000}, 0},
        {{1.0, 0x1p-60}, {0x3FE0000000000000, 0x3C20000000000000}, 1},
        {{0x1p-1074, 0.0}, {0x3FE0000000000000, 0}, -1073},
        {{dmax, 0.0}, {0x3FEFFFFFFFFFFFFF, 0}, 1024},
        {{0.5, 0.5}, {0x3FE0000000000000, 0}, 1},               // not normalised: 1
        {{0x1p-1074, -0x1p-1074}, {0x0000000000000000, 0}, 0},  // zero sum: +0
    };
    for (frow const &t : frows) {
        int32_t e = 99;
        std::array<double, 2> const r = frexp_one<2>(t.x, &e);
        EXPECT_EQ(t.want[0], bits(r[0])) << "frexp" << show(t.x);
        EXPECT_EQ(t.want[1], bits(r[1])) << "frexp" << show(t.x);
        EXPECT_EQ(t.e, e) << "frexp" << show(t.x);
    }
}

TEST(Scale, QuadDoubleTable) {
    struct row {
        std::array<double, 4> x;
        int32_t e;
        std::array<std::uint64_t, 4> want;
    };
    row const rows[] = {
        {{-0.0, 0.0, 0.0, 0.0}, 9, {0x8000000000000000, 0, 0, 0}},
        {{Inf, 0.0, 0.0, 0.0}, -9, {0x7FF0000000000000, 0, 0, 0}},
        {{NaN, 0.0, 0.0, 0.0},
         0,
         {0x7FF8000000000000, 0x7FF8000000000000, 0x7FF8000000000000, 0x7FF8000000000000}},
        {{1.0, 0x1p-60, 0x1p-120, 0x1p-180},
         1,
         {0x4000000000000000, 0x3C40000000000000, 0x3880000000000000, 0x34C0000000000000}},
        {{1.0, 0x1p-60, 0x1p-120, 0x1p-180},
         -900,  // the last word rounds to 0
         {0x07B0000000000000, 0x03F0000000000000, 0x0030000000000000, 0}},
        {{1.0, 0x1p-60, 0x1p-120, -0x1p-180},
         -1070,  // one word: 16 units, the rest below
         {0x0000000000000010, 0, 0, 0}},
        {{1.0, 0.0, 0.0, 0x1p-200}, -1075, {0x0000000000000001, 0, 0, 0}},  // the tie decided
        {{1.0, 0.0, 0.0, -0x1p-200}, -1075, {0x0000000000000000, 0, 0, 0}},
        {{1.0, 0.0, 0.0, 0.0}, 1024, {0x7FF0000000000000, 0, 0, 0}},
    };
    for (row const &t : rows) {
        std::array<double, 4> const r = ldexp_one<4>(t.x, t.e);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(t.want[j], bits(r[j]))
                << "ldexp" << show(t.x) << ", " << t.e << " word " << j;
        }
    }
    int32_t e = 5;
    std::array<double, 4> const f = frexp_one<4>({NaN, 1.0, 0.0, 0.0}, &e);
    for (double w : f) {
        EXPECT_EQ(0x7FF8000000000000u, bits(w));
    }
    EXPECT_EQ(0, e);
    std::array<double, 4> const g = frexp_one<4>({-4.0, 0x1p-60, 0.0, 0.0}, &e);
    EXPECT_EQ(bits(-1.0), bits(g[0]));
    EXPECT_EQ(bits(0x1p-62), bits(g[1]));
    EXPECT_EQ(2, e);
}

// Arrays of several elements (lanes and their tail), out of place and in
// place, against the same calls one element at a time.
template <std::size_t K>
void arrays_and_in_place(std::uint64_t seed) {
    std::mt19937_64 g = seeded(K == 2 ? "dd ldexp arrays" : "qd ldexp arrays", seed);
    int32_t const count = 37;
    arrays<K> a(count), r(count), f(count);
    std::vector<int32_t> e(count + 1, 0x7EADBEEF), ef(count + 1, 0x7EADBEEF);
    std::vector<double> const sp = special_words();
    for (int32_t i = 0; i < count; ++i) {
        std::array<double, K> x = number<K>(g, static_cast<int>(g() % 2000) - 1000);
        if (i % 5 == 0) {
            x[0] = sp[static_cast<std::size_t>(i) % sp.size()];
        }
        a.set(static_cast<std::size_t>(i), x);
        e[static_cast<std::size_t>(i)] = static_cast<int32_t>(g() % 2400) - 1200;
    }
    double *rp[K];
    double *fp[K];
    double const *ap[K];
    for (std::size_t j = 0; j < K; ++j) {
        rp[j] = r.p(j);
        fp[j] = f.p(j);
        ap[j] = a.c(j);
    }
    int32_t const one = 1;
    if constexpr (K == 2) {
        ddldexp(rp[0], rp[1], ap[0], ap[1], e.data(), &one, &count);
        ddfrexp(fp[0], fp[1], ef.data(), ap[0], ap[1], &count, &one);
    } else {
        qdldexp(rp[0], rp[1], rp[2], rp[3], ap[0], ap[1], ap[2], ap[3], e.data(), &count, &one);
        qdfrexp(fp[0], fp[1], fp[2], fp[3], ef.data(), ap[0], ap[1], ap[2], ap[3], &one, &count);
    }
    for (int32_t i = 0; i < count; ++i) {
        auto const u = static_cast<std::size_t>(i);
        EXPECT_TRUE(same_number<K>(ldexp_one<K>(a.at(u), e[u]), r.at(u))) << i;
        int32_t e1 = 0;
        EXPECT_TRUE(same_number<K>(frexp_one<K>(a.at(u), &e1), f.at(u))) << i;
        EXPECT_EQ(e1, ef[u]) << i;
    }
    EXPECT_EQ(bits(GUARD), bits(r.w[0][count]));
    EXPECT_EQ(0x7EADBEEF, ef[static_cast<std::size_t>(count)]);
    // In place: the result over the argument.
    arrays<K> b = a;
    arrays<K> c = a;
    double *bp[K];
    double *cp[K];
    for (std::size_t j = 0; j < K; ++j) {
        bp[j] = b.p(j);
        cp[j] = c.p(j);
    }
    if constexpr (K == 2) {
        ddldexp(bp[0], bp[1], bp[0], bp[1], e.data(), &count, &one);
        ddfrexp(cp[0], cp[1], ef.data(), cp[0], cp[1], &count, &one);
    } else {
        qdldexp(bp[0], bp[1], bp[2], bp[3], bp[0], bp[1], bp[2], bp[3], e.data(), &count, &one);
        qdfrexp(cp[0], cp[1], cp[2], cp[3], ef.data(), cp[0], cp[1], cp[2], cp[3], &count, &one);
    }
    for (int32_t i = 0; i < count; ++i) {
        auto const u = static_cast<std::size_t>(i);
        EXPECT_TRUE(same_number<K>(r.at(u), b.at(u))) << "in place " << i;
        EXPECT_TRUE(same_number<K>(f.at(u), c.at(u))) << "in place " << i;
    }
}

TEST(Scale, ArraysAndInPlace) {
    arrays_and_in_place<2>(0xA77A2u);
    arrays_and_in_place<4>(0xA77A4u);
}

}  // namespace
