// Every primitive of core/simd/lanes.hpp on every instruction set the
// processor has, lanes and one word, against the C operators and <cmath>
// on the same operands: the arithmetic rounds as binary64 does, floor,
// |a|, -a and the bitwise operations give the same bits (a NaN's sign
// included: -a and |a| work on the sign bit), the comparisons are the C
// operators (ordered, != true with a NaN), select copies its operand's
// bits, and any/all see every lane of their block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/simd/dispatch.hpp"
#include "tests/isa/lane_primitives.hpp"
#include "tests/isa/probe_words.hpp"

// The probes' declarations, one per instruction set built.
#include "lane_probes.inc"

namespace {

using binotetra::simd::isa;

struct probe_line {
    isa which;
    char const *name;
    void (*run)(std::int64_t, double const *, double const *, bool, double *const *);
    int (*width)(bool);
};

std::vector<probe_line> probes() {
    std::vector<probe_line> v;
#define BT_PROBE_LINE(name)                                                 \
    v.push_back({isa::name, #name, &binotetra::isa_##name::lane_primitives, \
                 &binotetra::isa_##name::lane_primitives_width});
#include "exact_probe_lines.inc"
#undef BT_PROBE_LINE
    return v;
}

using bt_probe::bits;
using bt_probe::from_bits;
using bt_probe::hex;
using bt_probe::rng;

// Signed zeros, NaNs of both signs (one with a payload), the infinities,
// subnormals, the largest number, and the edges of floor: halves, words
// just below and at 2^52 (where every word is an integer) and a negative
// subnormal (floor -1).
double const kSpecial[] = {0.0,
                           -0.0,
                           from_bits(0x7FF8000000000000u),
                           from_bits(0xFFF8000000000000u),
                           from_bits(0x7FF80000DEADBEEFu),
                           HUGE_VAL,
                           -HUGE_VAL,
                           0x1p-1074,
                           -0x1p-1074,
                           0x1p-1022,
                           -0x1.fffffffffffffp-1023,
                           0x1.fffffffffffffp1023,
                           -0x1.fffffffffffffp1023,
                           0.5,
                           -0.5,
                           1.0,
                           -1.0,
                           1.5,
                           -2.5,
                           0x1.fffffffffffffp51,
                           -0x1.fffffffffffffp51,
                           0x1p52,
                           -0x1p52,
                           0x1.0000000000001p52,
                           -0x1.0000000000001p52,
                           0x1p53,
                           3.0,
                           -7.75};
constexpr std::size_t kSpecials = sizeof kSpecial / sizeof kSpecial[0];

// Whether two results agree: the same bits, or both NaN where the
// operation may pass on either NaN operand or create one (arithmetic).
bool same(double want, double got, bool any_nan) {
    if (any_nan && std::isnan(want) && std::isnan(got)) {
        return true;
    }
    return bits(want) == bits(got);
}

TEST(LanePrimitives, GiveTheCOperatorsBitsOnEveryInstructionSet) {
    std::uint64_t const seed = 0x1A9E5B175ull;
    std::printf("seed 0x%llx\n", static_cast<unsigned long long>(seed));
    rng r{seed};
    std::vector<double> a;
    std::vector<double> b;
    for (double x : kSpecial) {
        for (double y : kSpecial) {
            a.push_back(x);
            b.push_back(y);
        }
    }
    // Random words: any exponent and sign, one operand special now and then,
    // and equal pairs (which tell <= from <).
    while (a.size() < (1u << 14)) {
        double x = from_bits(r.next());
        double y = from_bits(r.next());
        std::uint64_t const c = r.next() % 8;
        if (c == 0) {
            x = kSpecial[r.next() % kSpecials];
        } else if (c == 1) {
            y = kSpecial[r.next() % kSpecials];
        } else if (c == 2) {
            y = x;
        }
        a.push_back(x);
        b.push_back(y);
    }
    while (a.size() % 8 != 0) {
        a.push_back(1.0);
        b.push_back(2.0);
    }
    std::size_t const n = a.size();

    std::size_t ran = 0;
    for (probe_line const &line : probes()) {
        if (!binotetra::simd::isa_supported(line.which)) {
            continue;
        }
        ++ran;
        for (bool one_word : {false, true}) {
            std::vector<std::vector<double>> w(lane_results, std::vector<double>(n));
            std::vector<double *> out;
            for (std::vector<double> &v : w) {
                out.push_back(v.data());
            }
            line.run(static_cast<std::int64_t>(n), a.data(), b.data(), one_word, out.data());
            auto const width = static_cast<std::size_t>(line.width(one_word));
            std::string const where = std::string(line.name) + (one_word ? " one word" : " lanes");
            std::size_t bad = 0;
            for (std::size_t i = 0; i < n && bad < 10; ++i) {
                double const x = a[i];
                double const y = b[i];
                unsigned const m = (x < y ? 1u : 0u) | (x <= y ? 2u : 0u) | (x > y ? 4u : 0u) |
                                   (x >= y ? 8u : 0u) | (x == y ? 16u : 0u) | (x != y ? 32u : 0u) |
                                   (!(x < y) ? 64u : 0u) | (x < y || x == y ? 128u : 0u) |
                                   (x <= y && x != y ? 256u : 0u);
                bool any_lt = false;
                bool all_le = true;
                std::size_t const block = i - i % width;
                for (std::size_t k = block; k < block + width; ++k) {
                    any_lt = any_lt || a[k] < b[k];
                    all_le = all_le && a[k] <= b[k];
                }
                struct expected {
                    char const *what;
                    int result;
                    double want;
                    bool any_nan;
                };
                expected const cases[] = {
                    {"a + b", r_add, x + y, true},
                    {"a - b", r_sub, x - y, true},
                    {"a * b", r_mul, x * y, true},
                    {"a / b", r_div, x / y, true},
                    {"sqrt", r_sqrt, std::sqrt(x), true},
                    {"floor", r_floor, std::floor(x), true},
                    {"abs", r_abs, from_bits(bits(x) & 0x7FFFFFFFFFFFFFFFu), false},
                    {"neg", r_neg, from_bits(bits(x) ^ 0x8000000000000000u), false},
                    {"and", r_and, from_bits(bits(x) & bits(y)), false},
                    {"or", r_or, from_bits(bits(x) | bits(y)), false},
                    {"xor", r_xor, from_bits(bits(x) ^ bits(y)), false},
                    {"select", r_select, x < y ? x : y, false},
                    {"comparisons", r_masks, static_cast<double>(m), false},
                    {"any", r_any, any_lt ? 1.0 : 0.0, false},
                    {"all", r_all, all_le ? 1.0 : 0.0, false},
                };
                for (expected const &c : cases) {
                    double const got = w[static_cast<std::size_t>(c.result)][i];
                    if (!same(c.want, got, c.any_nan)) {
                        ++bad;
                        ADD_FAILURE() << where << " " << c.what << ": a " << hex(x) << " b "
                                      << hex(y) << ": " << hex(got) << ", expected " << hex(c.want);
                    }
                }
            }
            std::printf("%s: %zu operand pairs, every primitive as the C operators\n",
                        where.c_str(), n);
        }
    }
    EXPECT_GT(ran, 0u);
}

}  // namespace
