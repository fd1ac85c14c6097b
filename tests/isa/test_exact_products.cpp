// The exact products of the kernels give the bits of the splitting
// sequence on every instruction set, fused or not: dense samples at the
// edges of the exact range of the fused form (core/word.hpp) and of the
// splitting sequence's own range, every special operand, and the pairs
// where the two forms would differ outside the range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/simd/dispatch.hpp"
#include "tests/isa/exact_products.hpp"
#include "tests/isa/probe_words.hpp"

// The probes' declarations, one per instruction set built.
#include "exact_probes.inc"

namespace {

using binotetra::simd::isa;

struct probe_line {
    isa which;
    char const *name;
    void (*run)(std::int64_t, double const *, double const *, bool, exact_product_words const &);
    bool (*fused)();
};

std::vector<probe_line> probes() {
    std::vector<probe_line> v;
#define BT_PROBE_LINE(name)                                                \
    v.push_back({isa::name, #name, &binotetra::isa_##name::exact_products, \
                 &binotetra::isa_##name::exact_products_fused});
#include "exact_probe_lines.inc"
#undef BT_PROBE_LINE
    return v;
}

using bt_probe::bits;
using bt_probe::hex;
using bt_probe::rng;

// A word of exponent e with a random significand and sign (e below -1022:
// a subnormal, or zero below -1074).
double word_at(rng &r, int e) {
    std::uint64_t const m = r.next() >> 12;
    double const x = std::ldexp(1.0 + std::ldexp(static_cast<double>(m), -52), e);
    return (r.next() & 1u) ? -x : x;
}

// The exponents that matter: the exact range's edges 2^-484 and 2^511,
// the split's overflow near 2^996, exponent sums around -970 (operand
// exponents near -485 and pairs such as 2^-1000 times 2^30), products near
// 2^1023 (pairs near 2^511, and 2^636 times 2^387), subnormals, and a
// moderate middle.
int edge_exponent(rng &r) {
    static int const centre[] = {-484, 511, 996, -485, -1000, 30, 636, 387, -1060, 0, 1023, -1022};
    return centre[r.next() % (sizeof centre / sizeof centre[0])] + r.between(-3, 3);
}

double const kInf = std::numeric_limits<double>::infinity();
double const kSpecial[] = {0.0,
                           -0.0,
                           kInf,
                           -kInf,
                           std::numeric_limits<double>::quiet_NaN(),
                           0x1p-1074,
                           -0x1p-1074,
                           0x1.fffffffffffffp1023,
                           0x1p996,
                           -0x1p997,
                           0x1p511,
                           0x1.fffffffffffffp510,
                           0x1p-484,
                           0x1.fffffffffffffp-485,
                           0x1.f11c87d3d5ebp+636,
                           0x1.07aacfcb9f378p+387,
                           1.0};
constexpr std::size_t kSpecials = sizeof kSpecial / sizeof kSpecial[0];

struct sample {
    std::vector<double> a, b;
};

sample make_sample(std::uint64_t seed, std::size_t n) {
    rng r{seed};
    sample s;
    // Every pair of special words first.
    for (double x : kSpecial) {
        for (double y : kSpecial) {
            s.a.push_back(x);
            s.b.push_back(y);
        }
    }
    while (s.a.size() < n) {
        std::uint64_t const c = r.next() % 16;
        double const x = c == 0 ? kSpecial[r.next() % kSpecials] : word_at(r, edge_exponent(r));
        double y = c == 1 ? kSpecial[r.next() % kSpecials] : word_at(r, edge_exponent(r));
        if (c == 2) {  // a product exactly at the overflow edge
            y = word_at(r, 1022 - std::ilogb(x) + r.between(-1, 1));
        }
        s.a.push_back(x);
        s.b.push_back(y);
    }
    return s;
}

// The same word: the same bits, or both NaN (which NaN an operation passes
// on, and its sign, is left open by IEEE 754 and differs with the order in
// which the compiler gives an instruction its operands; the exact products
// do not define it).
bool same_word(double x, double y) {
    return bt_test::same(x, y);
}

// Both operands of a product in the exact range of the fused form.
bool in_range(double x) {
    double const m = std::fabs(x);
    return (m >= 0x1p-484 && m < 0x1p511) || x == 0.0;
}

TEST(ExactProducts, FusedGivesTheSplittingSequencesBits) {
    std::uint64_t const seed = 0xE7AC7F0CE5ull;
    std::size_t const n = 1u << 21;
    std::printf("seed 0x%llx, %zu pairs per instruction set and width\n",
                static_cast<unsigned long long>(seed), n);
    sample const s = make_sample(seed, n);
    std::size_t inside = 0;
    for (std::size_t i = 0; i < n; ++i) {
        inside += in_range(s.a[i]) && in_range(s.b[i]);
    }
    // The sample lies on both sides of the range's edges.
    EXPECT_GT(inside, n / 8);
    EXPECT_GT(n - inside, n / 8);
    std::size_t ran = 0;
    for (probe_line const &line : probes()) {
        if (!binotetra::simd::isa_supported(line.which)) {
            continue;
        }
        ++ran;
        for (bool one_word : {false, true}) {
            std::vector<std::vector<double>> w(7, std::vector<double>(n));
            exact_product_words const out{w[0].data(), w[1].data(), w[2].data(), w[3].data(),
                                          w[4].data(), w[5].data(), w[6].data()};
            line.run(static_cast<std::int64_t>(n), s.a.data(), s.b.data(), one_word, out);
            std::size_t bad = 0;
            for (std::size_t i = 0; i < n && bad < 5; ++i) {
                EXPECT_TRUE(same_word(w[0][i], s.a[i] * s.b[i])) << line.name << " p " << i;
                bool const e = !same_word(w[1][i], w[2][i]);
                bool const sq = !same_word(w[3][i], w[4][i]);
                bool const q = !same_word(w[5][i], w[6][i]);
                if (e || sq || q) {
                    ++bad;
                    ADD_FAILURE() << line.name << (one_word ? " one word" : " lanes") << ": a "
                                  << hex(s.a[i]) << " b " << hex(s.b[i]) << ": e " << hex(w[1][i])
                                  << " / " << hex(w[2][i]) << ", a*a " << hex(w[3][i]) << " / "
                                  << hex(w[4][i]) << ", sqrt square " << hex(w[5][i]) << " / "
                                  << hex(w[6][i]);
                }
            }
        }
    }
    EXPECT_GT(ran, 0u);
}

// The paths with a fused multiply-add use it: the comparison above is not
// of the splitting sequence with itself.
TEST(ExactProducts, FusedWhereTheInstructionSetHasIt) {
    for (probe_line const &line : probes()) {
        std::string const name = line.name;
#ifdef BT_SPLIT_PRODUCTS
        EXPECT_FALSE(line.fused()) << name;
#else
        if (name == "avx2" || name == "avx512" || name == "neon") {
            EXPECT_TRUE(line.fused()) << name;
        }
#if defined(__aarch64__)
        // The portable path too: its AArch64 baseline has the fused form.
        EXPECT_TRUE(line.fused()) << name;
#endif
#endif
        if (name == "sse2") {
            EXPECT_FALSE(line.fused()) << name;
        }
    }
}

// Dekker's error of a * b with Veltkamp's splits, written out.
double split_error(double a, double b) {
    double const ta = 134217729.0 * a;
    double const ah = ta - (ta - a);
    double const al = a - ah;
    double const tb = 134217729.0 * b;
    double const bh = tb - (tb - b);
    double const bl = b - bh;
    double const p = a * b;
    return (((ah * bh - p) + ah * bl) + al * bh) + al * bl;
}

// Outside the range the two forms differ, which is why the range is
// tested: the splitting sequence's infinite error near overflow, and the
// sign of a zero error in the underflow region.
TEST(ExactProducts, OutsideTheRangeTheFormsWouldDiffer) {
    struct pair {
        double a, b, fused, split;
    };
    pair const cases[] = {
        {0x1.f11c87d3d5ebp+636, 0x1.07aacfcb9f378p+387, -0x1.fc95574aa36p+969, kInf},
        {0x1p-1074, -0x1p-1074, -0.0, 0.0},
    };
    for (pair const &c : cases) {
        EXPECT_FALSE(in_range(c.a) && in_range(c.b));
        EXPECT_EQ(hex(std::fma(c.a, c.b, -(c.a * c.b))), hex(c.fused));
        EXPECT_EQ(hex(split_error(c.a, c.b)), hex(c.split));
    }
}

}  // namespace
