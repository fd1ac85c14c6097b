// ddadd, ddsub, ddmul, dddiv and ddsqrtv through the public header, as a
// host calls them: against MPFR (448 bits) with their bounds asserted on
// cancelling sums, products and quotients at both ends of the range,
// subnormal results, the square root over the whole range and operands whose
// words are not normalised; IEEE special values compared in hex; the
// examples of plain misbehaviour that these exports must not show; and each
// element of an array the bits of its own one-element call, whatever shares
// its block of lanes.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "binofun.h"
#include "bitetra.h"
#include "core/dd/dd.hpp"
#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using bt_test::H;

namespace {

using dd = std::array<double, 2>;

enum class op { add, sub, mul, div, sqrt };

char const *name_of(op o) {
    switch (o) {
        case op::add:
            return "ddadd";
        case op::sub:
            return "ddsub";
        case op::mul:
            return "ddmul";
        case op::div:
            return "dddiv";
        case op::sqrt:
            return "ddsqrtv";
    }
    return "?";
}

dd_binary_fn binary_of(op o) {
    switch (o) {
        case op::add:
            return ddadd;
        case op::sub:
            return ddsub;
        case op::mul:
            return ddmul;
        case op::div:
            return dddiv;
        case op::sqrt:
            break;
    }
    return nullptr;
}

// The proven bounds, as -log2 of the relative error.
double bound_bits(op o) {
    return (o == op::add || o == op::sub) ? 104.0 : 103.0;
}

// The accuracy rule's threshold and the absolute error allowed below it.
double const RULE = 0x1p-969;
double const ABS_UNITS = 8.0;  // units of 2^-1074

// Count elements of r = f(a, b) (or f(a)).
void run(op o, std::vector<dd> const &a, std::vector<dd> const &b, std::vector<dd> &r) {
    std::size_t const count = a.size();
    std::vector<double> ah(count), al(count), bh(count), bl(count), rh(count), rl(count);
    for (std::size_t i = 0; i < count; ++i) {
        ah[i] = a[i][0];
        al[i] = a[i][1];
        if (o != op::sqrt) {
            bh[i] = b[i][0];
            bl[i] = b[i][1];
        }
    }
    std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
    if (o == op::sqrt) {
        ddsqrtv(rh.data(), rl.data(), ah.data(), al.data(), &m, &n);
    } else {
        binary_of(o)(rh.data(), rl.data(), ah.data(), al.data(), bh.data(), bl.data(), &m, &n);
    }
    r.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        r[i] = {rh[i], rl[i]};
    }
}

dd one(op o, dd a, dd b = {0.0, 0.0}) {
    std::vector<dd> r;
    run(o, {a}, {b}, r);
    return r[0];
}

std::string hex(dd x) {
    char s[64];
    std::snprintf(s, sizeof s, "(%016llx, %016llx)",
                  static_cast<unsigned long long>(bt_test::bits(x[0])),
                  static_cast<unsigned long long>(bt_test::bits(x[1])));
    return s;
}

// The exact result of o on the values of a and b, at 448 bits.
void exact(op o, dd a, dd b, bt_mp::number &f) {
    bt_mp::number x, y;
    bt_mp::set_dd(x, a[0], a[1]);
    bt_mp::set_dd(y, b[0], b[1]);
    switch (o) {
        case op::add:
            mpfr_add(f, x, y, MPFR_RNDN);
            break;
        case op::sub:
            mpfr_sub(f, x, y, MPFR_RNDN);
            break;
        case op::mul:
            mpfr_mul(f, x, y, MPFR_RNDN);
            break;
        case op::div:
            mpfr_div(f, x, y, MPFR_RNDN);
            break;
        case op::sqrt:
            mpfr_sqrt(f, x, MPFR_RNDN);
            break;
    }
}

// The largest relative error seen, in units of 2^-106, and where.
struct worst {
    double units = 0.0;
    dd a{}, b{};
};

// Whether r is the accurate, normalised result of o at (a, b) for finite
// operands whose exact result is finite and below the overflow threshold:
// relative error within the bound at 2^-969 and above, absolute error
// within ABS_UNITS units of 2^-1074 below.
::testing::AssertionResult accurate(op o, dd a, dd b, dd r, worst *w = nullptr) {
    bt_mp::number f, v, e, lim;
    exact(o, a, b, f);
    // Beyond the overflow threshold 2^1024 - 2^970 (within the bound of it
    // either answer): +-inf with a +0 lower word.
    mpfr_abs(lim, f, MPFR_RNDN);
    bt_mp::number t;
    mpfr_set_ui_2exp(t, 1, 1024, MPFR_RNDN);
    mpfr_sub_d(t, t, 0x1p970, MPFR_RNDN);
    mpfr_sub(e, lim, t, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    bool const beyond = mpfr_cmp(lim, t) >= 0;
    mpfr_mul_2si(t, t, -100, MPFR_RNDN);
    bool const near = mpfr_cmp(e, t) <= 0;
    if ((beyond || near) && std::isinf(r[0])) {
        if (std::signbit(r[0]) != (mpfr_sgn(static_cast<mpfr_srcptr>(f)) < 0) ||
            bt_test::bits(r[1]) != 0) {
            return ::testing::AssertionFailure() << name_of(o) << " " << hex(a) << ", " << hex(b)
                                                 << " gave " << hex(r) << " (overflow)";
        }
        return ::testing::AssertionSuccess();
    }
    if (beyond && !near) {
        return ::testing::AssertionFailure() << name_of(o) << " " << hex(a) << ", " << hex(b)
                                             << " gave " << hex(r) << " (should overflow)";
    }
    if (!std::isfinite(r[0]) || !std::isfinite(r[1])) {
        return ::testing::AssertionFailure() << name_of(o) << " " << hex(a) << ", " << hex(b)
                                             << " gave " << hex(r) << " (not finite)";
    }
    if (r[0] + r[1] != r[0] || (r[1] == 0.0 && std::signbit(r[1]))) {
        return ::testing::AssertionFailure() << name_of(o) << " " << hex(a) << ", " << hex(b)
                                             << " gave " << hex(r) << " (not normalised)";
    }
    bt_mp::set_dd(v, r[0], r[1]);
    mpfr_sub(e, v, f, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    mpfr_abs(lim, f, MPFR_RNDN);
    bool const relative = mpfr_cmp_d(lim, RULE) >= 0;
    if (relative) {
        if (w != nullptr && !mpfr_zero_p(e)) {
            bt_mp::number q(64);
            mpfr_div(q, e, lim, MPFR_RNDN);
            double const units = mpfr_get_d(q, MPFR_RNDN) * 0x1p106;
            if (units > w->units) {
                *w = {units, a, b};
            }
        }
        mpfr_mul_2si(lim, lim, -static_cast<long>(bound_bits(o)), MPFR_RNDN);
    } else {
        mpfr_set_d(lim, ABS_UNITS * 0x1p-1074, MPFR_RNDN);
    }
    if (mpfr_cmp(e, lim) > 0) {
        bt_mp::number q(64);
        if (relative) {
            mpfr_abs(q, f, MPFR_RNDN);
            mpfr_div(q, e, q, MPFR_RNDN);
        } else {
            mpfr_mul_2si(q, e, 1074, MPFR_RNDN);
        }
        return ::testing::AssertionFailure()
               << name_of(o) << " " << hex(a) << ", " << hex(b) << " gave " << hex(r)
               << (relative ? ": relative error " : ": absolute error (units of 2^-1074) ")
               << mpfr_get_d(q, MPFR_RNDN);
    }
    return ::testing::AssertionSuccess();
}

// A normalised double-double about 2^e (full random significands, a lower
// word below half an ulp, or zero when it would leave the range).
dd number_at(std::mt19937_64 &g, int e, bool positive = false) {
    double const hi = full(g, e, positive);
    int const el = e - 53 - static_cast<int>(g() % 3);
    double lo = el < -1074 ? 0.0 : std::ldexp(static_cast<double>(g() >> 11), el - 52);
    if ((g() & 1u) != 0) {
        lo = -lo;
    }
    double const s = hi + lo;  // normalise exactly (two_sum of the words)
    double const v = s - hi;
    double const t = (hi - (s - v)) + (lo - v);
    return {s, t + 0.0};
}

// Checks o on `count` operand pairs from make(g, a, b), asserting the bound;
// returns the worst relative error seen.
template <class Make>
worst sweep(op o, char const *what, std::uint64_t seed, int count, Make make) {
    std::string const label = std::string(name_of(o)) + " " + what;
    std::mt19937_64 g = seeded(label.c_str(), seed);
    std::vector<dd> a(static_cast<std::size_t>(count)), b(a.size()), r;
    for (std::size_t i = 0; i < a.size(); ++i) {
        make(g, a[i], b[i]);
    }
    run(o, a, b, r);
    worst w;
    int failures = 0;
    for (std::size_t i = 0; i < a.size() && failures < 10; ++i) {
        ::testing::AssertionResult const ok = accurate(o, a[i], b[i], r[i], &w);
        EXPECT_TRUE(ok) << label;
        failures += ok ? 0 : 1;
    }
    std::printf("[ worst    ] %s: %.3f units of 2^-106 at %s, %s\n", label.c_str(), w.units,
                hex(w.a).c_str(), hex(w.b).c_str());
    return w;
}

int uniform_int(std::mt19937_64 &g, int lo, int hi) {
    return lo + static_cast<int>(g() % static_cast<std::uint64_t>(hi - lo + 1));
}

}  // namespace

// Random operands over the whole range for each operation, kept where the
// exact result is finite.
TEST(IeeeDd, RandomOperandsOverTheRange) {
    for (op o : {op::add, op::sub, op::mul, op::div}) {
        sweep(o, "wide", 0x1EEE0001u + static_cast<unsigned>(o), 4000,
              [o](std::mt19937_64 &g, dd &a, dd &b) {
                  int const ea = uniform_int(g, -1022, 1022);
                  int eb = uniform_int(g, -1022, 1022);
                  if (o == op::mul) {
                      eb = uniform_int(g, std::max(-1022, -1060 - ea), std::min(1022, 1022 - ea));
                  } else if (o == op::div) {
                      eb = uniform_int(g, std::max(-1022, ea - 1022), std::min(1022, ea + 1060));
                  }
                  a = number_at(g, ea);
                  b = number_at(g, eb);
              });
    }
    sweep(op::sqrt, "wide", 0x1EEE0005u, 4000, [](std::mt19937_64 &g, dd &a, dd &) {
        a = number_at(g, uniform_int(g, -1022, 1023), true);
    });
}

// Sums that cancel: b within a few ulps of -a (the high words cancel
// exactly, the lower words decide) or within a factor 4 of -a (they cancel
// in part), the lower words random.  The kernels' own addition, which adds
// the lower words with one rounding, loses bits on many of them.
TEST(IeeeDd, CancellationKeepsTheRelativeBound) {
    for (op o : {op::add, op::sub}) {
        int weak = 0;
        worst const w = sweep(
            o, "cancelling", 0x1EEE0010u + static_cast<unsigned>(o), 20000,
            [o, &weak](std::mt19937_64 &g, dd &a, dd &b) {
                int const e = uniform_int(g, -960, 1000);
                a = number_at(g, e);
                dd t = number_at(g, e + uniform_int(g, -2, 1));
                if (g() % 2 == 0) {
                    double const step = std::ldexp(1.0, e - 52);
                    t[0] = a[0] + static_cast<double>(uniform_int(g, -3, 3)) * step;
                    t[1] = std::ldexp(static_cast<double>(g() >> 11), e - 52 - 54) *
                           ((g() & 1u) != 0 ? 1.0 : -1.0);
                    double const s = t[0] + t[1], v = s - t[0];
                    t = {s, ((t[0] - (s - v)) + (t[1] - v)) + 0.0};
                } else if ((t[0] < 0.0) != (a[0] < 0.0)) {
                    t = {-t[0], -t[1] + 0.0};
                }
                b = o == op::add ? dd{-t[0], -t[1] + 0.0} : t;
                binotetra::dd_value const y = {b[0], b[1]};
                binotetra::dd_value const old = o == op::add ? binotetra::dd_add({a[0], a[1]}, y)
                                                             : binotetra::dd_sub({a[0], a[1]}, y);
                bt_mp::number f, v, err;
                exact(o, a, b, f);
                if (!mpfr_zero_p(f)) {
                    bt_mp::set_dd(v, old.hi, old.lo);
                    mpfr_sub(err, v, f, MPFR_RNDN);
                    weak += bt_mp::bits_of(err, f) < 100.0 ? 1 : 0;
                }
            });
        std::printf("[ weak     ] %s: the kernel's own sequence keeps fewer than 100 bits on %d\n",
                    name_of(o), weak);
        EXPECT_GT(weak, 100) << "the cancelling pairs should be hard for a one-rounding sum";
        EXPECT_LT(w.units, 4.0);
    }
}

// Products and quotients whose operands or results lie at the ends of the
// range: operands above 2^996 (where a splitting overflows), results near
// the overflow threshold and down in the subnormals.
TEST(IeeeDd, ProductsAndQuotientsAtTheEnds) {
    sweep(op::mul, "large operands", 0x1EEE0020u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const ea = uniform_int(g, 990, 1023);
        a = number_at(g, ea);
        b = number_at(g, uniform_int(g, -1074 + 60, 1023 - ea - 1));
    });
    sweep(op::mul, "near overflow", 0x1EEE0021u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const ea = uniform_int(g, 0, 1023);
        a = number_at(g, ea, true);
        b = number_at(g, 1022 - ea, true);
        if (std::fabs(a[0] * b[0]) >= 0x1p1023) {
            b = {b[0] * 0.5, b[1] * 0.5};
        }
    });
    sweep(op::mul, "subnormal results", 0x1EEE0022u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const ea = uniform_int(g, -1000, 1000);
        a = number_at(g, ea);
        b = number_at(g, std::max(-1022, uniform_int(g, -1100, -960) - ea));
    });
    sweep(op::div, "large operands", 0x1EEE0023u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const ea = uniform_int(g, 990, 1023);
        a = number_at(g, ea);
        b = number_at(g, uniform_int(g, -1022, 1023));
        if ((g() & 1u) != 0) {
            std::swap(a, b);
        }
        if (std::fabs(a[0] / b[0]) >= 0x1p1023 || std::fabs(a[0] / b[0]) < 0x1p-1060) {
            b = {1.0, 0.0};
        }
    });
    sweep(op::div, "near overflow", 0x1EEE0024u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const eb = uniform_int(g, -1022, 0);
        b = number_at(g, eb, true);
        a = number_at(g, 1022 + eb, true);
    });
    sweep(op::div, "subnormal results", 0x1EEE0025u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        int const ea = uniform_int(g, -1022, 60);
        a = number_at(g, ea);
        b = number_at(g, std::min(1023, ea + uniform_int(g, 960, 1100)));
    });
    sweep(op::add, "near overflow", 0x1EEE0026u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        a = number_at(g, 1022, true);
        b = number_at(g, uniform_int(g, 1000, 1021), true);
        if (a[0] + b[0] >= 0x1.fffffffffffffp1023) {
            a = {a[0] * 0.5, a[1] * 0.5};
        }
    });
    sweep(op::add, "subnormal words", 0x1EEE0027u, 3000, [](std::mt19937_64 &g, dd &a, dd &b) {
        a = number_at(g, uniform_int(g, -1074, -1000));
        b = number_at(g, uniform_int(g, -1074, -1000));
    });
}

// Quotients where the division's own bound is tightest and where its fast
// path ends: high words near 1 with lower words of half an ulp (the largest
// remainders), the borders of the fast path's conditions (|q1| = 2^-430 and
// 2^480, |bh| = 2^-484 and 2^480, on both sides), and exact quotients whose
// dividend carries a tiny lower word, so that the second remainder is far
// below the first.
TEST(IeeeDd, QuotientsAtTheEdgesOfTheirSteps) {
    auto half_ulp = [](std::mt19937_64 &g, double hi) {
        int e = 0;
        std::frexp(hi, &e);
        double const lo = std::ldexp(1.0 - std::ldexp(static_cast<double>(g() % 64), -52), e - 54);
        return (g() & 1u) != 0 ? lo : -lo;
    };
    worst const w = sweep(
        op::div, "largest remainders", 0x1EEE0070u, 6000,
        [&half_ulp](std::mt19937_64 &g, dd &a, dd &b) {
            int const ea = uniform_int(g, -400, 400), eb = uniform_int(g, -400, 400);
            double const ah = std::ldexp(1.0 + std::ldexp(static_cast<double>(g() >> 44), -30), ea);
            double const bh = std::ldexp(1.0 + std::ldexp(static_cast<double>(g() >> 44), -30), eb);
            a = {(g() & 1u) != 0 ? ah : -ah, 0.0};
            b = {bh, 0.0};
            a[1] = half_ulp(g, a[0]);
            b[1] = half_ulp(g, b[0]);
        });
    EXPECT_LT(w.units, 6.0) << "the fast path's proven bound is 6u^2";
    struct border {
        int eq, eb;  // log2 of the quotient and of the divisor
    };
    border const borders[] = {{-430, 0}, {-431, 0}, {479, 0},  {480, -1},   {0, -484},
                              {0, -485}, {0, 479},  {-1, 480}, {-100, 479}, {400, -483}};
    unsigned k = 0;
    for (border const &c : borders) {
        sweep(op::div, ("border " + std::to_string(c.eq) + " " + std::to_string(c.eb)).c_str(),
              0x1EEE0100u + k++, 400, [c](std::mt19937_64 &g, dd &a, dd &b) {
                  b = number_at(g, c.eb);
                  dd const q = number_at(g, c.eq);
                  a = {q[0] * b[0], 0.0};  // within a rounding of q b
                  a[1] = std::fma(q[0], b[0], -a[0]);
              });
    }
    sweep(op::div, "tiny second remainders", 0x1EEE0072u, 3000,
          [](std::mt19937_64 &g, dd &a, dd &b) {
              int const eb = uniform_int(g, -400, 400);
              b = {std::ldexp(static_cast<double>((g() >> 40) | 1u), eb - 23), 0.0};
              double const q =
                  std::ldexp(static_cast<double>((g() >> 40) | 1u), uniform_int(g, -30, 30));
              a = {q * b[0], 0.0};  // exact: 24-bit factors
              int const el = std::max(-1074, std::ilogb(a[0]) - 53 - uniform_int(g, 1, 900));
              a[1] = std::ldexp(static_cast<double>(g() % 1000 + 1), el);
              if (a[0] + a[1] != a[0]) {
                  a[1] = 0.0;
              }
          });
}

// The square root over every binade, subnormals included, and DBL_MAX.
TEST(IeeeDd, SquareRootOverTheWholeRange) {
    sweep(op::sqrt, "every binade", 0x1EEE0030u, 6000, [](std::mt19937_64 &g, dd &a, dd &) {
        int const e = uniform_int(g, -1074, 1023);
        if (e < -1022) {  // a subnormal: its significand bits from 2^e down
            a = {std::ldexp(static_cast<double>((g() >> 11) | (std::uint64_t{1} << 52)), e - 52),
                 0.0};
        } else {
            a = number_at(g, e, true);
        }
    });
    double const top = H(0x7FEFFFFFFFFFFFFF);
    for (dd a : {dd{top, 0.0}, dd{top, 0x1p969}, dd{top, -0x1p969}, dd{0x1p-1074, 0.0},
                 dd{H(0x000FFFFFFFFFFFFF), 0.0}, dd{0x1p-1022, 0x1p-1074},
                 dd{H(0x7FEFFFFFF7FFFFFF), 0.0}, dd{0x1.ffffff8p+1023, 0.0}}) {
        EXPECT_TRUE(accurate(op::sqrt, a, {}, one(op::sqrt, a)));
    }
}

// Words that are not normalised: the value is their exact sum, whatever
// their order or overlap, and the results are normalised.
TEST(IeeeDd, UnnormalisedWordsAreTheirExactSum) {
    auto loose = [](std::mt19937_64 &g, bool positive) {
        int const e = uniform_int(g, -600, 600);
        double const x = full(g, e, positive);
        double const y = full(g, e + uniform_int(g, -60, 60), positive);
        return (g() & 1u) != 0 ? dd{x, y} : dd{y, x};
    };
    for (op o : {op::add, op::sub, op::mul, op::div}) {
        sweep(o, "unnormalised", 0x1EEE0040u + static_cast<unsigned>(o), 3000,
              [&loose](std::mt19937_64 &g, dd &a, dd &b) {
                  a = loose(g, false);
                  b = loose(g, false);
              });
    }
    sweep(op::sqrt, "unnormalised", 0x1EEE0045u, 3000,
          [&loose](std::mt19937_64 &g, dd &a, dd &) { a = loose(g, true); });
    // The two words of a number that overlap completely, and words that
    // cancel to zero.
    EXPECT_TRUE(accurate(op::sqrt, {1.0, 1.0}, {}, one(op::sqrt, {1.0, 1.0})));
    EXPECT_EQ(hex(one(op::sqrt, {2.0, 0.0})), hex(one(op::sqrt, {1.0, 1.0})));
    EXPECT_EQ(hex(one(op::div, {1.0, 0.0}, {3.0, 0.0})),
              hex(one(op::div, {0.25, 0.75}, {0.5, 2.5})));
    EXPECT_EQ(hex({0.0, 0.0}), hex(one(op::mul, {1.0, -1.0}, {5.0, 0.0})));
}

namespace {

double const inf = bt_test::Inf;
double const nan_ = bt_test::NaN;
double const max_ = H(0x7FEFFFFFFFFFFFFF);
std::uint64_t const NAN_BITS = 0x7FF8000000000000u;

struct special_case {
    op o;
    dd a, b;
    std::uint64_t hi, lo;
};

}  // namespace

// IEEE special values on the values of the operands, in hex: the NaN words
// exactly 0x7FF8000000000000, the lower word of an infinite or zero result +0.
TEST(IeeeDd, SpecialValues) {
    std::uint64_t const PINF = 0x7FF0000000000000u, NINF = 0xFFF0000000000000u;
    std::uint64_t const PZ = 0, NZ = 0x8000000000000000u;
    special_case const cases[] = {
        // sums
        {op::add, {inf, 0.0}, {1.0, 0.0}, PINF, PZ},
        {op::add, {1.0, 0.0}, {-inf, 0.0}, NINF, PZ},
        {op::add, {inf, 0.0}, {inf, 0.0}, PINF, PZ},
        {op::add, {inf, 0.0}, {-inf, 0.0}, NAN_BITS, NAN_BITS},
        {op::sub, {inf, 0.0}, {inf, 0.0}, NAN_BITS, NAN_BITS},
        {op::add, {-0.0, 0.0}, {-0.0, 0.0}, NZ, PZ},
        {op::add, {-0.0, -0.0}, {-0.0, -0.0}, NZ, PZ},
        {op::add, {0.0, 0.0}, {-0.0, 0.0}, PZ, PZ},
        {op::sub, {-0.0, 0.0}, {0.0, 0.0}, NZ, PZ},
        {op::sub, {0.0, 0.0}, {0.0, 0.0}, PZ, PZ},
        {op::sub, {3.0, 0x1p-60}, {3.0, 0x1p-60}, PZ, PZ},
        {op::sub, {-3.0, 0x1p-60}, {-3.0, 0x1p-60}, PZ, PZ},
        {op::add, {3.0, 0x1p-60}, {-3.0, -0x1p-60}, PZ, PZ},
        {op::add, {nan_, 0.0}, {1.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::add, {1.0, nan_}, {1.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::add, {1.0, 0.0}, {-nan_, 0.0}, NAN_BITS, NAN_BITS},
        {op::add, {inf, -inf}, {1.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::add, {1.0, inf}, {1.0, 0.0}, PINF, PZ},
        {op::add, {1e308, 0.0}, {1e308, 0.0}, PINF, PZ},
        {op::add, {max_, 0.0}, {0x1p970, 0.0}, PINF, PZ},
        {op::add, {max_, 0.0}, {0x1p969, 0.0}, 0x7FEFFFFFFFFFFFFFu, 0x7C80000000000000u},
        {op::sub, {-max_, 0.0}, {max_, 0.0}, NINF, PZ},
        // products
        {op::mul, {inf, 0.0}, {2.0, 0.0}, PINF, PZ},
        {op::mul, {-inf, 0.0}, {2.0, 0.0}, NINF, PZ},
        {op::mul, {0.0, 0.0}, {inf, 0.0}, NAN_BITS, NAN_BITS},
        {op::mul, {-inf, 0.0}, {-0.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::mul, {-0.0, 0.0}, {5.0, 0.0}, NZ, PZ},
        {op::mul, {0.0, 0.0}, {-1.0, 0.0}, NZ, PZ},
        {op::mul, {-0.0, 0.0}, {-1.0, 0.0}, PZ, PZ},
        {op::mul, {-0.0, 0.0}, {1e300, 1e283}, NZ, PZ},
        {op::mul, {0x1p-600, 0.0}, {-0x1p-600, 0.0}, NZ, PZ},
        {op::mul, {max_, 0.0}, {2.0, 0.0}, PINF, PZ},
        {op::mul, {max_, 0.0}, {-max_, 0.0}, NINF, PZ},
        {op::mul, {nan_, 0.0}, {0.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::mul, {1.4e300, 0.0}, {1.0, 0.0}, bt_test::bits(1.4e300), PZ},
        // quotients
        {op::div, {1.0, 0.0}, {0.0, 0.0}, PINF, PZ},
        {op::div, {-1.0, 0.0}, {0.0, 0.0}, NINF, PZ},
        {op::div, {1.0, 0.0}, {-0.0, 0.0}, NINF, PZ},
        {op::div, {-1.0, 0.0}, {-0.0, 0.0}, PINF, PZ},
        {op::div, {0.0, 0.0}, {0.0, 0.0}, NAN_BITS, NAN_BITS},
        {op::div, {inf, 0.0}, {inf, 0.0}, NAN_BITS, NAN_BITS},
        {op::div, {inf, 0.0}, {-3.0, 0.0}, NINF, PZ},
        {op::div, {3.0, 0.0}, {inf, 0.0}, PZ, PZ},
        {op::div, {-3.0, 0.0}, {inf, 0.0}, NZ, PZ},
        {op::div, {0.0, 0.0}, {-3.0, 0.0}, NZ, PZ},
        {op::div, {-0.0, 0.0}, {-3.0, 0.0}, PZ, PZ},
        {op::div, {max_, 0.0}, {0.5, 0.0}, PINF, PZ},
        {op::div, {0x1p-1074, 0.0}, {-0x1p1000, 0.0}, NZ, PZ},
        {op::div, {1.0, 0.0}, {nan_, 0.0}, NAN_BITS, NAN_BITS},
        {op::div, {1.0, 0.0}, {0.0, nan_}, NAN_BITS, NAN_BITS},
        // square roots
        {op::sqrt, {0.0, 0.0}, {}, PZ, PZ},
        {op::sqrt, {-0.0, 0.0}, {}, NZ, PZ},
        {op::sqrt, {-0.0, -0.0}, {}, NZ, PZ},
        {op::sqrt, {inf, 0.0}, {}, PINF, PZ},
        {op::sqrt, {-inf, 0.0}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {-1.0, 0.0}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {-0x1p-1074, 0.0}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {1.0, -2.0}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {nan_, 0.0}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {4.0, nan_}, {}, NAN_BITS, NAN_BITS},
        {op::sqrt, {4.0, 0.0}, {}, 0x4000000000000000u, PZ},
        {op::sqrt, {0x1p-1074, 0.0}, {}, 0x1E60000000000000u, PZ},
    };
    for (special_case const &c : cases) {
        dd const r = one(c.o, c.a, c.b);
        EXPECT_EQ(hex({H(c.hi), H(c.lo)}), hex(r))
            << name_of(c.o) << " " << hex(c.a) << ", " << hex(c.b);
    }
}

// What a user meets first: the IEEE answers where the defined sequences of
// the kernels give NaN, lose the sign of a zero or cancel bits.
TEST(IeeeDd, PlainExamples) {
    // 1/0, inf + 1, 1e308 + 1e308 (exact and rounded beyond DBL_MAX).
    EXPECT_EQ(hex({inf, 0.0}), hex(one(op::div, {1.0, 0.0}, {0.0, 0.0})));
    EXPECT_EQ(hex({inf, 0.0}), hex(one(op::add, {inf, 0.0}, {1.0, 0.0})));
    EXPECT_EQ(hex({inf, 0.0}), hex(one(op::mul, {inf, 0.0}, {2.0, 0.0})));
    EXPECT_EQ(hex({inf, 0.0}), hex(one(op::add, {1e308, 0.0}, {1e308, 0.0})));
    // Operands above the splitting range.
    dd const cases[][2] = {
        {{1.4e300, 0.0}, {1.0, 0.0}},  {{1e301, 0.0}, {1e-10, 0.0}},    {{3.0, 0.0}, {1e305, 0.0}},
        {{1e308, 0.0}, {1e-308, 0.0}}, {{max_, 0x1p969}, {0.999, 0.0}},
    };
    for (auto const &c : cases) {
        EXPECT_TRUE(accurate(op::mul, c[0], c[1], one(op::mul, c[0], c[1])));
        EXPECT_TRUE(accurate(op::div, c[0], c[1], one(op::div, c[0], c[1])));
    }
    EXPECT_EQ(hex({1.4e300, 0.0}), hex(one(op::mul, {1.4e300, 0.0}, {1.0, 0.0})));
    // 3 / 1e305 = 3e-305.
    EXPECT_TRUE(
        accurate(op::div, {3.0, 0.0}, {1e305, 0.0}, one(op::div, {3.0, 0.0}, {1e305, 0.0})));
    // The cancelling pair: b - a keeps the full double-double accuracy.
    dd const a = {0x1.27457fa579b6cp+0, -0x1.fed5d2960e845p-54};
    dd const b = {0x1.27457fa579b6bp+0, 0x1.ff79316a52c70p-54};
    dd const d = one(op::sub, b, a);
    EXPECT_TRUE(accurate(op::sub, b, a, d));
    bt_mp::number f, v;
    exact(op::sub, b, a, f);
    bt_mp::set_dd(v, d[0], d[1]);
    EXPECT_EQ(0, mpfr_cmp(f, v)) << "b - a is exact here: " << hex(d);
    // Signed zeros.
    EXPECT_EQ(hex({-0.0, 0.0}), hex(one(op::add, {-0.0, 0.0}, {-0.0, 0.0})));
    EXPECT_EQ(hex({-0.0, 0.0}), hex(one(op::mul, {-0.0, 0.0}, {5.0, 0.0})));
    EXPECT_EQ(hex({-0.0, 0.0}), hex(one(op::mul, {0.0, 0.0}, {-1.0, 0.0})));
}

// Each element of an array gets the bits of its own one-element call: the
// careful path of a block is merged lane by lane, so neighbours of every
// kind (special, unnormalised, at the ends of the range) change nothing.
TEST(IeeeDd, EachElementIsItsOwnCall) {
    std::mt19937_64 g = seeded("ieee dd lanes", 0x1EEE0050u);
    std::vector<double> const sp = special_words();
    std::size_t const count = 67;
    for (op o : {op::add, op::sub, op::mul, op::div, op::sqrt}) {
        std::vector<dd> a(count), b(count), r;
        for (std::size_t i = 0; i < count; ++i) {
            a[i] = number_at(g, uniform_int(g, -20, 20), o == op::sqrt);
            b[i] = number_at(g, uniform_int(g, -20, 20));
            switch (g() % 6) {
                case 0:
                    a[i][0] = sp[g() % sp.size()];
                    break;
                case 1:
                    b[i][1] = sp[g() % sp.size()];
                    break;
                case 2:
                    a[i] = {a[i][1], a[i][0]};
                    break;
                default:
                    break;
            }
        }
        run(o, a, b, r);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(hex(one(o, a[i], b[i])), hex(r[i])) << name_of(o) << " element " << i;
        }
    }
}

// Inside the identity domain of the square root (normalised arguments with
// a leading word in [2^-900, 2^996]), ddsqrtv gives the bits of ddsqrt.
TEST(IeeeDd, SquareRootAsTheDefinedSequenceInsideItsDomain) {
    std::mt19937_64 g = seeded("ddsqrtv as ddsqrt", 0x1EEE0060u);
    std::size_t const count = 4000;
    std::vector<dd> a(count), r;
    std::vector<double> ah(count), al(count), rh(count), rl(count);
    for (std::size_t i = 0; i < count; ++i) {
        a[i] = number_at(g, uniform_int(g, -900, 995), true);
        ah[i] = a[i][0];
        al[i] = a[i][1];
    }
    std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
    ddsqrt(rh.data(), rl.data(), ah.data(), al.data(), &m, &n);
    run(op::sqrt, a, {}, r);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(hex({rh[i], rl[i]}), hex(r[i])) << hex(a[i]);
    }
}
