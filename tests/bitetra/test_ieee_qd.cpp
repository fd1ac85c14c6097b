// qdadd, qdsub, qdmul, qddiv and qdsqrtv through the public header against
// MPFR at 448 bits, with the error bounds of bitetra's IEEE-grade
// arithmetic asserted (2^-208 relative for sums and differences, 2^-206 for
// products, quotients and roots, for results of magnitude >= 2^-863; below,
// a few units of 2^-1074 absolute): cancellation, the ends of the range,
// subnormal results, words with gaps, words that are not normalised, the
// root over the whole range.  Every result must be normalised
// (|c(k+1)| <= ulp(ck)/2, zeros below a zero).  Then a table of special
// values in hex (NaN words exactly 0x7FF8000000000000), and exactness of the
// normalisation of any four words whose sum four normalised words hold.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bitetra.h"
#include "tests/bitetra/calls.hpp"
#include "tests/bitetra/numbers.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_bitetra;
using bt_test::H;

namespace {

using qd4 = std::array<double, 4>;

enum class op { add, sub, mul, div, sqrt };

char const *name_of(op o) {
    switch (o) {
        case op::add:
            return "qdadd";
        case op::sub:
            return "qdsub";
        case op::mul:
            return "qdmul";
        case op::div:
            return "qddiv";
        case op::sqrt:
            return "qdsqrtv";
    }
    return "";
}

// One element through the export.
qd4 run(op o, qd4 const &a, qd4 const &b) {
    if (o == op::sqrt) {
        return one(qdsqrtv, a);
    }
    qd_binary_fn const f = o == op::add   ? qdadd
                           : o == op::sub ? qdsub
                           : o == op::mul ? qdmul
                                          : qddiv;
    qd4 r{};
    double *rp[4] = {&r[0], &r[1], &r[2], &r[3]};
    double const *ap[4] = {&a[0], &a[1], &a[2], &a[3]};
    double const *bp[4] = {&b[0], &b[1], &b[2], &b[3]};
    std::int32_t const n1 = 1;
    call(f, rp, ap, bp, &n1, &n1);
    return r;
}

// The exact result of the operation on the values of a and b, at 448 bits.
void exact(op o, mpfr_ptr y, qd4 const &a, qd4 const &b) {
    bt_mp::number x, z;
    bt_mp::set_sum(x, a.data(), 4);
    bt_mp::set_sum(z, b.data(), 4);
    switch (o) {
        case op::add:
            mpfr_add(y, x, z, MPFR_RNDN);
            break;
        case op::sub:
            mpfr_sub(y, x, z, MPFR_RNDN);
            break;
        case op::mul:
            mpfr_mul(y, x, z, MPFR_RNDN);
            break;
        case op::div:
            mpfr_div(y, x, z, MPFR_RNDN);
            break;
        case op::sqrt:
            mpfr_sqrt(y, x, MPFR_RNDN);
            break;
    }
}

double bound_bits(op o) {
    return o == op::add || o == op::sub ? 208.0 : 206.0;
}

std::string show(qd4 const &w) {
    std::string s = "(";
    for (std::size_t j = 0; j < 4; ++j) {
        s += bt_test::show(w[j]);
        s += j < 3 ? ", " : ")";
    }
    return s;
}

// Half an ulp of x: 2^(e - 54) for x in [2^(e-1), 2^e); for a subnormal or
// zero x 0, since no binary64 lies strictly between 0 and 2^-1075.
double half_ulp(double x) {
    if (x == 0.0 || std::fabs(x) < 0x1p-1022) {
        return 0.0;
    }
    int e = 0;
    (void)std::frexp(x, &e);
    return std::ldexp(1.0, e - 54);
}

// Whether the words are normalised: |c(k+1)| <= ulp(ck)/2, finite.
bool normalised(qd4 const &r) {
    for (std::size_t j = 0; j + 1 < 4; ++j) {
        if (!std::isfinite(r[j + 1]) || std::fabs(r[j + 1]) > half_ulp(r[j])) {
            return false;
        }
    }
    return true;
}

// The worst error seen, in bits, and the number of results measured.
struct tally {
    double worst = bt_mp::EXACT_BITS;
    long count = 0;
};

// Checks one result against MPFR: the bound (relative when the exact result
// is >= 2^-863, else an absolute error of at most 8 units of 2^-1074),
// normalisation, and that a finite exact result below the overflow
// threshold is finite and one at or above it infinite.
void check(op o, qd4 const &a, qd4 const &b, tally &t, char const *what) {
    qd4 const r = run(o, a, b);
    bt_mp::number y;
    exact(o, y, a, b);
    std::string const where = std::string(name_of(o)) + " " + what + ": a = " + show(a) +
                              (o == op::sqrt ? std::string() : ", b = " + show(b)) + " gives " +
                              show(r);
    bt_mp::number limit;
    mpfr_set_ui_2exp(limit, 1, 1024, MPFR_RNDN);
    mpfr_sub_ui(limit, limit, 0, MPFR_RNDN);
    {
        bt_mp::number d;
        mpfr_set_ui_2exp(d, 1, 970, MPFR_RNDN);
        mpfr_sub(limit, limit, d, MPFR_RNDN);  // 2^1024 - 2^970
    }
    if (mpfr_nan_p(y)) {
        for (double x : r) {
            EXPECT_EQ(0x7FF8000000000000u, bt_test::bits(x)) << where << ": expected NaN";
        }
        return;
    }
    bt_mp::number mag;
    mpfr_abs(mag, y, MPFR_RNDN);
    if (mpfr_cmp(mag, limit) >= 0) {
        EXPECT_TRUE(std::isinf(r[0]) && std::signbit(r[0]) == (mpfr_sgn(y.v) < 0) && r[1] == 0.0 &&
                    r[2] == 0.0 && r[3] == 0.0)
            << where << ": expected an infinity";
        return;
    }
    ASSERT_TRUE(std::isfinite(r[0]) && normalised(r)) << where << ": not normalised";
    ++t.count;
    if (mpfr_cmp_d(mag, 0x1p-863) >= 0) {
        double const got = bt_mp::rel_bits(r.data(), 4, y);
        t.worst = std::min(t.worst, got);
        EXPECT_GE(got, bound_bits(o)) << where;
    } else {
        bt_mp::number scale;
        mpfr_set_d(scale, 0x1p-1074, MPFR_RNDN);
        double const got = bt_mp::scaled_bits(r.data(), 4, y, scale);
        EXPECT_GE(got, -3.0) << where << ": more than 8 units of 2^-1074";
    }
}

void report(op o, char const *what, tally const &t) {
    std::printf("[ measured ] %s %s: %ld results, worst %.1f bits\n", name_of(o), what, t.count,
                t.worst);
}

// A normalised number about 2^e (numbers.hpp), its lower words pushed down
// by up to 2^-60 each when gapped, the words below the normal range
// rounded into it (a subnormal lower word keeps the number normalised).
qd4 draw(std::mt19937_64 &g, int e, bool gapped = false, bool positive = false) {
    qd4 x = number<4>(g, e, positive);
    if (gapped) {
        for (std::size_t j = 1; j < 4; ++j) {
            x[j] = std::ldexp(x[j], -static_cast<int>(g() % 61));
        }
    }
    return x;
}

// The worst-case words: each lower word just below half an ulp of the one
// before, all of one sign, with full significands.
qd4 extreme(double c0) {
    qd4 x{c0, 0, 0, 0};
    for (std::size_t j = 1; j < 4; ++j) {
        x[j] = half_ulp(x[j - 1]) * (1.0 - 0x1p-53) * (c0 < 0 ? -1.0 : 1.0);
    }
    return x;
}

}  // namespace

// Random normalised operands over the exponents of the middle of the range
// and with words that have gaps, for every operation.
TEST(IeeeQd, RandomOperandsWithinTheBounds) {
    std::mt19937_64 g = seeded("IeeeQd.RandomOperandsWithinTheBounds", 0x1EEE0001);
    for (op o : {op::add, op::sub, op::mul, op::div, op::sqrt}) {
        for (bool gapped : {false, true}) {
            tally t;
            for (int i = 0; i < 1500; ++i) {
                int const ea = static_cast<int>(g() % 400) - 200;
                int const eb = static_cast<int>(g() % 400) - 200;
                qd4 const a = draw(g, ea, gapped, o == op::sqrt);
                qd4 const b = draw(
                    g, o == op::add || o == op::sub ? ea - static_cast<int>(g() % 8) : eb, gapped);
                check(o, a, b, t, gapped ? "gapped" : "random");
            }
            report(o, gapped ? "gapped words" : "random", t);
        }
        tally t;
        for (double c0 : {1.0, -1.0, 0x1.fffffffffffffp0, 0x1.6a09e667f3bcdp0, 3.0}) {
            for (double d0 : {1.0, 0x1.fffffffffffffp0, -0x1.5555555555555p-1, 7.0}) {
                check(o, extreme(o == op::sqrt ? std::fabs(c0) : c0), extreme(d0), t,
                      "largest lower words");
            }
        }
        report(o, "largest lower words", t);
    }
}

// Sums whose leading words cancel: b = -a with its lower words perturbed,
// so that the difference lies anywhere from 2^-53 to 2^-300 below a, and
// pairs whose leading words differ by an ulp.
TEST(IeeeQd, CancellationIsAccurate) {
    std::mt19937_64 g = seeded("IeeeQd.CancellationIsAccurate", 0x1EEE0002);
    for (op o : {op::add, op::sub}) {
        tally t;
        for (int i = 0; i < 3000; ++i) {
            int const e = static_cast<int>(g() % 1600) - 800;
            qd4 const a = draw(g, e, g() % 3 == 0);
            qd4 b = a;
            std::size_t const from = 1 + g() % 3;
            for (std::size_t j = from; j < 4; ++j) {
                b[j] = draw(g, e - 53 * static_cast<int>(j) - static_cast<int>(g() % 40))[0];
            }
            if (g() % 4 == 0) {
                b[0] = std::nextafter(a[0], g() % 2 == 0 ? 0.0 : 2 * a[0]);
            }
            if (o == op::add) {
                for (double &w : b) {
                    w = -w;
                }
            }
            check(o, a, b, t, "cancelling");
        }
        // The example of a double-double pair, widened.
        qd4 const x{0x1.27457fa579b6cp+0, -0x1.fed5d2960e845p-54, 0, 0};
        qd4 const y{0x1.27457fa579b6bp+0, 0x1.ff79316a52c70p-54, 0, 0};
        check(o, y, o == op::sub ? x : qd4{-x[0], -x[1], 0, 0}, t, "cancelling pair");
        report(o, "cancelling", t);
    }
}

// Operands and results at both ends of the range: leading words up to
// DBL_MAX and down to the subnormals, products and quotients that overflow
// or underflow or stay just inside, results in the subnormal range.
TEST(IeeeQd, RangeEnds) {
    std::mt19937_64 g = seeded("IeeeQd.RangeEnds", 0x1EEE0003);
    for (op o : {op::add, op::sub, op::mul, op::div}) {
        tally t;
        for (int i = 0; i < 2000; ++i) {
            int ea = 0;
            int eb = 0;
            switch (g() % 4) {
                case 0:  // both large
                    ea = 1023 - static_cast<int>(g() % 60);
                    eb = o == op::div ? static_cast<int>(g() % 1200) - 600
                                      : -static_cast<int>(g() % 60) + (o == op::mul ? 0 : 1023);
                    break;
                case 1:  // large by small
                    ea = 1023 - static_cast<int>(g() % 40);
                    eb = -1020 + static_cast<int>(g() % 60);
                    break;
                case 2:  // small results
                    ea = -1022 + static_cast<int>(g() % 300);
                    eb = o == op::div ? 300 - static_cast<int>(g() % 600)
                                      : -static_cast<int>(g() % 200);
                    break;
                default:  // subnormal operands
                    ea = -1074 + static_cast<int>(g() % 52);
                    eb = o == op::mul ? static_cast<int>(g() % 1000)
                                      : (o == op::div ? -static_cast<int>(g() % 1000) : ea);
                    break;
            }
            qd4 a = draw(g, ea);
            qd4 b = draw(g, eb);
            if (ea < -1022) {
                a = {a[0], 0, 0, 0};
            }
            if (eb < -1022) {
                b = {b[0], 0, 0, 0};
            }
            check(o, a, b, t, "range end");
        }
        double const max = H(0x7FEFFFFFFFFFFFFF);
        qd4 const big{max, 0x1.fffffffffffffp969, 0x1.fffffffffffffp915, 0x1.fffffffffffffp861};
        qd4 const one{1, 0, 0, 0};
        qd4 const half{0.5, 0, 0, 0};
        qd4 const two{2, 0, 0, 0};
        check(o, big, o == op::add || o == op::sub ? qd4{-0x1p970, 0, 0, 0} : one, t, "DBL_MAX");
        check(o, big, o == op::mul ? half : two, t, "DBL_MAX");
        check(o, {0x1p-1074, 0, 0, 0}, o == op::div ? qd4{0x1p-60, 0, 0, 0} : one, t, "2^-1074");
        report(o, "range ends", t);
    }
}

// The square root over the whole range: every binade from 2^-1074 up to
// DBL_MAX, words with gaps, and the words that are not normalised of
// (1, 3, 0, 0).
TEST(IeeeQd, SqrtOverTheWholeRange) {
    std::mt19937_64 g = seeded("IeeeQd.SqrtOverTheWholeRange", 0x1EEE0004);
    tally t;
    qd4 const none{};
    for (int e = -1074; e <= 1023; e += 3) {
        qd4 a = draw(g, e, g() % 2 == 0, true);
        if (e < -1022) {
            a = {a[0], 0, 0, 0};
        }
        check(op::sqrt, a, none, t, "binade");
    }
    check(op::sqrt, {H(0x7FEFFFFFFFFFFFFF), 0x1.fffffffffffffp969, 0, 0}, none, t, "DBL_MAX");
    check(op::sqrt, {0x1p-1074, 0, 0, 0}, none, t, "2^-1074");
    report(op::sqrt, "whole range", t);
    // sqrt(1 + 3) = 2 exactly.
    qd4 const r = one(qdsqrtv, qd4{1.0, 3.0, 0.0, 0.0});
    EXPECT_BITS(2.0, r[0]);
    EXPECT_BITS(0.0, r[1]);
    EXPECT_BITS(0.0, r[2]);
    EXPECT_BITS(0.0, r[3]);
}

// Words that are not normalised, in every operation: the value is the
// exact sum of the words.  The same values written as normalised words
// (by exact rewritings of the words: two_sum of two of them, exchanges)
// give the same value within the bounds, and through qdadd with zero the
// exact sum itself, as the canonical four words.
TEST(IeeeQd, WordsNotNormalised) {
    std::mt19937_64 g = seeded("IeeeQd.WordsNotNormalised", 0x1EEE0005);
    auto scramble = [&g](qd4 x) {
        for (int step = 0; step < 6; ++step) {
            std::size_t const i = g() % 4;
            std::size_t const j = (i + 1 + g() % 3) % 4;
            double const s = x[i] + x[j];
            double const v = s - x[i];
            double const e = (x[i] - (s - v)) + (x[j] - v);
            x[i] = s;
            x[j] = e;
            if (g() % 2 == 0) {
                std::swap(x[g() % 4], x[g() % 4]);
            }
        }
        return x;
    };
    qd4 const zero{};
    for (op o : {op::add, op::sub, op::mul, op::div, op::sqrt}) {
        tally t;
        for (int i = 0; i < 800; ++i) {
            int const e = static_cast<int>(g() % 600) - 300;
            qd4 const a = scramble(draw(g, e, g() % 2 == 0, o == op::sqrt));
            qd4 const b = scramble(draw(g, e - static_cast<int>(g() % 5)));
            check(o, a, b, t, "scrambled words");
        }
        report(o, "words not normalised", t);
    }
    // The normalisation is exact for these values.
    for (int i = 0; i < 2000; ++i) {
        int const e = static_cast<int>(g() % 1800) - 900;
        qd4 const a = draw(g, e, g() % 2 == 0);
        qd4 const s = scramble(a);
        qd4 const r = run(op::add, s, zero);
        bt_mp::number x, y;
        bt_mp::set_sum(x, s.data(), 4);
        bt_mp::set_sum(y, r.data(), 4);
        ASSERT_TRUE(normalised(r)) << show(s) << " gives " << show(r);
        ASSERT_EQ(0, mpfr_cmp(x, y)) << show(s) << " gives " << show(r);
    }
}

// Special values: each row an operation, two operands and the result, all
// in hex through the public header.  NaN results must be exactly
// 0x7FF8000000000000 in every word.
TEST(IeeeQd, SpecialValues) {
    constexpr std::uint64_t PZ = 0, NZ = 0x8000000000000000u, ONE = 0x3FF0000000000000u,
                            MONE = 0xBFF0000000000000u, TWO = 0x4000000000000000u,
                            FIVE = 0x4014000000000000u, MFIVE = 0xC014000000000000u,
                            PINF = 0x7FF0000000000000u, NINF = 0xFFF0000000000000u,
                            QNAN = 0x7FF8000000000000u, NNAN = 0xFFF8000000000000u,
                            MAX = 0x7FEFFFFFFFFFFFFFu, TINY = 1u;
    struct row {
        op o;
        std::array<std::uint64_t, 4> a, b, r;
    };
    using w = std::array<std::uint64_t, 4>;
    w const pz{PZ, PZ, PZ, PZ}, nz{NZ, PZ, PZ, PZ}, one{ONE, PZ, PZ, PZ}, mone{MONE, PZ, PZ, PZ},
        five{FIVE, PZ, PZ, PZ}, mfive{MFIVE, PZ, PZ, PZ}, pinf{PINF, PZ, PZ, PZ},
        ninf{NINF, PZ, PZ, PZ}, nan{QNAN, QNAN, QNAN, QNAN}, two{TWO, PZ, PZ, PZ},
        max{MAX, PZ, PZ, PZ}, tiny{TINY, PZ, PZ, PZ};
    row const rows[] = {
        {op::add, nz, nz, nz},  // -0 + -0 = -0
        {op::add, pz, nz, pz},
        {op::add, nz, pz, pz},
        {op::sub, nz, pz, nz},      // -0 - +0 = -0
        {op::sub, five, five, pz},  // x - x = +0
        {op::sub, mfive, mfive, pz},
        {op::add, five, mfive, pz},
        {op::add, one, pinf, pinf},
        {op::add, ninf, one, ninf},
        {op::add, pinf, pinf, pinf},
        {op::add, pinf, ninf, nan},  // inf - inf
        {op::sub, pinf, pinf, nan},
        {op::sub, one, pinf, ninf},
        {op::add, max, max, pinf},  // overflow
        {op::add, {NNAN, PZ, PZ, PZ}, one, nan},
        {op::add, {ONE, QNAN, PZ, PZ}, one, nan},   // a NaN lower word
        {op::add, {PINF, NINF, PZ, PZ}, one, nan},  // infinite words of both signs
        {op::add, {ONE, PINF, PZ, PZ}, one, pinf},
        {op::mul, nz, five, nz},  // -0 * 5 = -0
        {op::mul, pz, mone, nz},  // 0 * -1 = -0
        {op::mul, nz, mfive, pz},
        {op::mul, pz, pinf, nan},  // 0 * inf
        {op::mul, ninf, pz, nan},
        {op::mul, pinf, mfive, ninf},
        {op::mul, ninf, ninf, pinf},
        {op::mul, max, two, pinf},
        {op::mul, {0xFFEFFFFFFFFFFFFFu, PZ, PZ, PZ}, two, ninf},
        {op::mul, tiny, {0x3FE0000000000000u, PZ, PZ, PZ}, pz},  // 2^-1075 rounds to +0
        {op::mul, {0x8000000000000001u, PZ, PZ, PZ}, {0x3FE0000000000000u, PZ, PZ, PZ}, nz},
        {op::mul, nan, one, nan},
        {op::div, one, pz, pinf},  // x / +-0 by the sign rule
        {op::div, mone, pz, ninf},
        {op::div, one, nz, ninf},
        {op::div, mone, nz, pinf},
        {op::div, pz, pz, nan},      // 0/0
        {op::div, pinf, ninf, nan},  // inf/inf
        {op::div, pinf, mfive, ninf},
        {op::div, five, ninf, nz},  // x / inf = +-0
        {op::div, pz, mfive, nz},
        {op::div, nz, mfive, pz},
        {op::div, max, {0x3FE0000000000000u, PZ, PZ, PZ}, pinf},
        {op::div, one, nan, nan},
        {op::sqrt, pz, pz, pz},
        {op::sqrt, nz, pz, nz},  // sqrt(-0) = -0
        {op::sqrt, {NZ, NZ, NZ, NZ}, pz, nz},
        {op::sqrt, pinf, pz, pinf},
        {op::sqrt, ninf, pz, nan},
        {op::sqrt, mone, pz, nan},
        {op::sqrt, {PZ, MONE, PZ, PZ}, pz, nan},  // a negative value with a zero leading word
        {op::sqrt, nan, pz, nan},
        {op::sqrt, {TWO, 0xC000000000000000u, PZ, PZ}, pz, pz},  // 2 - 2 = +0
        {op::sqrt, {0x4010000000000000u, PZ, PZ, PZ}, pz, two},
    };
    for (row const &c : rows) {
        qd4 a{}, b{};
        for (std::size_t j = 0; j < 4; ++j) {
            a[j] = H(c.a[j]);
            b[j] = H(c.b[j]);
        }
        qd4 const r = run(c.o, a, b);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(c.r[j], bt_test::bits(r[j]))
                << name_of(c.o) << " of " << show(a) << ", " << show(b) << " gives " << show(r);
        }
    }
}

// Arrays that mix lanes of the fast path and of the careful path (specials,
// words not normalised, the ends of the range, cancellation) in every
// block: each element as the same element alone, for every length 0 .. 17.
TEST(IeeeQd, MixedBlocksAsOneElement) {
    std::mt19937_64 g = seeded("IeeeQd.MixedBlocksAsOneElement", 0x1EEE0006);
    std::vector<double> const sp = special_words();
    auto pick = [&](bool positive) {
        qd4 x = draw(g, static_cast<int>(g() % 2000) - 1000, g() % 4 == 0, positive);
        switch (g() % 5) {
            case 0:
                x[g() % 4] = sp[g() % sp.size()];
                break;
            case 1:
                std::swap(x[0], x[1 + g() % 3]);
                break;
            case 2:
                x = draw(g, static_cast<int>(g() % 20) - 10, false, positive);
                break;
            default:
                break;
        }
        return x;
    };
    for (op o : {op::add, op::sub, op::mul, op::div, op::sqrt}) {
        for (std::size_t count = 0; count <= 17; ++count) {
            arrays<4> a(count), b(count), r(count);
            for (std::size_t i = 0; i < count; ++i) {
                a.set(i, pick(o == op::sqrt));
                qd4 y = pick(false);
                if (g() % 4 == 0) {  // a near-cancelling partner
                    y = a.at(i);
                    y[3] = -y[3];
                    for (double &w : y) {
                        w = o == op::add ? -w : w;
                    }
                }
                b.set(i, y);
            }
            double *rp[4];
            double const *ap[4], *bp[4];
            for (std::size_t j = 0; j < 4; ++j) {
                rp[j] = r.p(j);
                ap[j] = a.c(j);
                bp[j] = b.c(j);
            }
            std::int32_t const m = static_cast<std::int32_t>(count), n = 1;
            if (o == op::sqrt) {
                qdsqrtv(rp[0], rp[1], rp[2], rp[3], ap[0], ap[1], ap[2], ap[3], &m, &n);
            } else {
                qd_binary_fn const f = o == op::add   ? qdadd
                                       : o == op::sub ? qdsub
                                       : o == op::mul ? qdmul
                                                      : qddiv;
                call(f, rp, ap, bp, &m, &n);
            }
            for (std::size_t i = 0; i < count; ++i) {
                qd4 const want = run(o, a.at(i), b.at(i));
                qd4 const got = r.at(i);
                for (std::size_t j = 0; j < 4; ++j) {
                    EXPECT_EQ(bt_test::bits(want[j]), bt_test::bits(got[j]))
                        << name_of(o) << " element " << i << " of " << count << ": "
                        << show(a.at(i)) << ", " << show(b.at(i));
                }
            }
        }
    }
}
