// Reuse of arrays: every export whose arrays may be shared, called with an
// output array over an input array, generated from the export table
// (tests/support/shape_calls.h) and called through the public headers.
//
// The element-wise exports (and the binary, dual and power ones) read
// element i of every input in full before they write element i of the
// outputs, in increasing i (docs/conventions.md, include/bitetra.h,
// binofun.h, tetrafun.h), a dual export its first results before its
// second, and a power reads its exponent again for every element; a scalar
// export reads its one number before it writes (so it may run in place); a
// reduction writes its result once, after it has read its inputs
// (binolin.h, tetralin.h).  So the oracle is that rule run as a loop:
// element i read from the memory as the earlier elements left it, the same
// export called on that element alone with arrays of its own, its results
// stored at element i of the outputs; for a reduction the result of
// separate arrays stored at `result`.  With an output exactly over an input this is what separate
// arrays give; with the output one element ahead of the input, or behind
// it, element i reads what element i - 1 wrote, or an element not written
// yet.  The matrix routines (their arrays overwritten, no sharing
// documented) and the string exports are not called here.
//
// The calls, for sizes that cross the lane widths (0, 1, 7, 8, 9, 33, 403):
//   - each output array over each input array, exactly and shifted by one
//     element either way;
//   - all the outputs over the components of one operand, exactly and
//     shifted (a dual export: each of its two results, both, and the
//     second over the first);
//   - a power with its exponent inside an output array (at elements 0, 1,
//     n/2 and n - 1), the outputs apart from the inputs or over them;
//   - a reduction with its result over the start of each input array, and
//     one word before or after it.
// Every word of the memory is compared (two NaNs agree), the words between
// the arrays included, which must keep their guard patterns.  The inputs
// are special words (signed zeros, infinities, NaNs, subnormals, the
// extremes) and random numbers, from a fixed seed (printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/random.hpp"
#include "tests/support/weak_exports.h"
#define BT_SHAPE_LINKED
#include "tests/support/shape_calls.h"

namespace {

using bt_acc::rng;

constexpr std::uint64_t kSeed = 0x7265757365617272ull;  // "reusearr"
constexpr std::size_t kSizes[] = {0, 1, 7, 8, 9, 33, 403};
constexpr std::ptrdiff_t kPad = 8;  // words around every array

// ---- the exports ----------------------------------------------------------

bool elementwise_like(bt_export const &x) {
    return bt_is_shape(&x, "elementwise") || bt_is_shape(&x, "binary") || bt_is_shape(&x, "dual") ||
           bt_is_shape(&x, "power") || bt_is_shape(&x, "scalar") || bt_is_shape(&x, "convert");
}

bool reduction(bt_export const &x) {
    return bt_is_shape(&x, "sum") || bt_is_shape(&x, "ip") || bt_is_shape(&x, "norm");
}

// The shapes whose arrays may not be shared: the matrix routines overwrite
// theirs, the string exports take text, the comparisons write int32_t codes
// that must not overlap their operands.  The linear-algebra routines (an
// info cell last) each say in their header which of their arrays may
// overlap, and their own tests (tests/bitetralin) call them so.  The
// scalings (scale, split) take an int32_t exponent array beside their
// numbers, which this memory of binary64 words does not hold: their results
// over their arguments, in place and in lanes, are checked by
// tests/bitetra/test_scale.cpp and the isa test.
bool sharing_undocumented(bt_export const &x) {
    return (x.nparams > 0 && x.kinds[x.nparams - 1] == 'N') || bt_is_shape(&x, "gauss") ||
           bt_is_shape(&x, "lu") || bt_is_shape(&x, "inv") || bt_is_shape(&x, "tostr") ||
           bt_is_shape(&x, "fromstr") || bt_is_shape(&x, "compare") || bt_is_shape(&x, "scale") ||
           bt_is_shape(&x, "split");
}

std::vector<std::string> reuse_exports() {
    std::vector<std::string> names;
    for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
        bt_export const &x = bt_exports[i];
        if (bt_export_regular(&x) && (elementwise_like(x) || reduction(x))) {
            names.emplace_back(x.name);
        }
    }
    return names;
}

// The parameters of x of one kind, in order.
std::vector<int> params_of(bt_export const &x, char kind) {
    std::vector<int> p;
    for (int i = 0; i < x.nparams; ++i) {
        if (x.kinds[i] == kind) p.push_back(i);
    }
    return p;
}

// The input arrays of numbers (a power's exponent left out) and the
// exponent parameter, or -1.
std::vector<int> number_inputs(bt_export const &x) {
    std::vector<int> p = params_of(x, 'I');
    if (bt_is_shape(&x, "power")) p.pop_back();
    return p;
}

int exponent_param(bt_export const &x) {
    return bt_is_shape(&x, "power") ? params_of(x, 'I').back() : -1;
}

// ---- inputs ---------------------------------------------------------------

double const kSpecials[] = {
    0.0,
    -0.0,
    bt_test::Inf,
    -bt_test::Inf,
    bt_test::NaN,
    bt_test::H(0xFFF8000000000000),  // NaN, sign set
    bt_test::H(0x7FF0000000000001),  // signalling NaN
    bt_test::H(0x0000000000000001),  // the least subnormal
    bt_test::H(0x800FFFFFFFFFFFFF),  // the largest subnormal, negative
    bt_test::H(0x0010000000000000),  // the least normal
    bt_test::H(0x7FEFFFFFFFFFFFFF),  // the largest finite
    bt_test::H(0xFFEFFFFFFFFFFFFF),
    1e300,
    -1e300,
    1e-300,
    1.0,
    -1.0,
    0.5,
};

double special(rng &g) {
    return kSpecials[bt_acc::next(g) % (sizeof kSpecials / sizeof kSpecials[0])];
}

// A number of k words: a special leading word (with zero, random or
// special lower words), all words special, or a random normalised number
// of moderate size, now and then huge or tiny.
void number(rng &g, double *w, int k) {
    double const u = bt_acc::uniform(g);
    for (int j = 0; j < k; ++j) w[j] = 0.0;
    if (u < 0.15) {
        w[0] = special(g);
        if (std::isfinite(w[0]) && bt_acc::uniform(g) < 0.5) bt_acc::random_tail(g, w, k);
    } else if (u < 0.2) {
        for (int j = 0; j < k; ++j) w[j] = special(g);
    } else {
        double const e = bt_acc::uniform(g) < 0.9 ? bt_acc::uniform(g, -20.0, 10.0)
                                                  : bt_acc::uniform(g, -1070.0, 1020.0);
        w[0] = bt_acc::random_sign(g) * std::ldexp(1.0 + bt_acc::uniform(g), static_cast<int>(e));
        bt_acc::random_tail(g, w, k);
    }
}

// An exponent of a power: integers of either sign, a fraction, zero.
double exponent(rng &g) {
    static double const e[] = {3.0, -2.0, 2.5, 0.0, 17.0, -1.0, 1.0, 5.75};
    return e[bt_acc::next(g) % (sizeof e / sizeof e[0])];
}

std::uint64_t stream(char const *name) {
    std::uint64_t h = kSeed;
    for (char const *c = name; *c != '\0'; ++c) {
        h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001B3ull;
    }
    return h;
}

// ---- calls ----------------------------------------------------------------

// Word w of the memory m.
double &word(std::vector<double> &m, std::ptrdiff_t w) {
    return m[static_cast<std::size_t>(w)];
}

// Where the arrays of one call lie: the word of the memory at which the
// element 0 of each array parameter is, and what the layout shows.
struct layout {
    std::string what;
    std::vector<std::ptrdiff_t> at;  // per parameter (size cells: unused)
    std::size_t words = 0;           // the memory
    double e = 0.0;                  // a power's exponent
};

// The length of each array parameter's array for n elements.
std::ptrdiff_t length_of(bt_export const &x, int p, std::size_t n) {
    if (reduction(x) && p == 0) return x.k;  // the result
    if (p == exponent_param(x) || bt_is_shape(&x, "scalar")) return 1;
    return static_cast<std::ptrdiff_t>(n);
}

// Every array apart, kPad words around each.
layout apart(bt_export const &x, std::size_t n) {
    layout l;
    l.at.assign(static_cast<std::size_t>(x.nparams), 0);
    std::ptrdiff_t w = 0;
    for (int p = 0; p < x.nparams; ++p) {
        if (x.kinds[p] == 'S') continue;
        l.at[static_cast<std::size_t>(p)] = w + kPad;
        w += length_of(x, p, n) + 2 * kPad;
    }
    l.words = static_cast<std::size_t>(w);
    l.what = "apart";
    return l;
}

std::string shift_text(int s) {
    return s == 0 ? "" : s > 0 ? " + 1" : " - 1";
}

// The layouts of the calls of x on n elements (see the top of the file).
std::vector<layout> layouts(bt_export const &x, std::size_t n, rng &g) {
    std::vector<layout> v;
    std::vector<int> const outs = params_of(x, 'O'), ins = number_inputs(x);
    int const e = exponent_param(x);
    auto at = [](layout &l, int p) -> std::ptrdiff_t & {
        return l.at[static_cast<std::size_t>(p)];
    };
    layout const base = apart(x, n);
    for (int o : outs) {
        for (int p : ins) {
            for (int s : {0, 1, -1}) {
                layout l = base;
                at(l, o) = at(l, p) + s;
                l.what = std::string(x.names[o]) + " = " + x.names[p] + shift_text(s);
                v.push_back(l);
            }
        }
    }
    if (elementwise_like(x)) {
        // Each group of K outputs (a dual export has two) over each operand;
        // a conversion's outputs over the first of its operand's words (or
        // all of them over the first of its outputs).
        std::size_t const k = static_cast<std::size_t>(x.k);
        bool const convert = bt_is_shape(&x, "convert");
        std::size_t const ko = convert ? outs.size() : k, ki = convert ? ins.size() : k;
        for (std::size_t go = 0; go < outs.size(); go += ko) {
            for (std::size_t gi = 0; gi < ins.size(); gi += ki) {
                for (int s : {0, 1, -1}) {
                    layout l = base;
                    l.what = "";
                    for (std::size_t j = 0; j < std::min(ko, ki); ++j) {
                        at(l, outs[go + j]) = at(l, ins[gi + j]) + s;
                        l.what += std::string(j > 0 ? ", " : "") + x.names[outs[go + j]] + " = " +
                                  x.names[ins[gi + j]] + shift_text(s);
                    }
                    v.push_back(l);
                }
            }
        }
        if (!convert && outs.size() == 2 * k) {
            // Both results over the argument, the second written last; the
            // second results over the first, apart from the argument.
            layout both = base, same = base;
            both.what = "both results over the argument";
            same.what = "the second results over the first";
            for (std::size_t j = 0; j < k; ++j) {
                at(both, outs[j]) = at(both, ins[j]);
                at(both, outs[k + j]) = at(both, ins[j]);
                at(same, outs[k + j]) = at(same, outs[j]);
            }
            v.push_back(both);
            v.push_back(same);
        }
    }
    if (e >= 0 && n > 0) {
        std::set<std::size_t> const places = {0, 1 % n, n / 2, n - 1};
        for (bool over : {false, true}) {
            for (int o : outs) {
                for (std::size_t t : places) {
                    layout l = base;
                    if (over) {
                        for (std::size_t j = 0; j < outs.size(); ++j)
                            at(l, outs[j]) = at(l, ins[j]);
                    }
                    at(l, e) = at(l, o) + static_cast<std::ptrdiff_t>(t);
                    l.what = std::string(over ? "outputs over the operand, " : "") + x.names[e] +
                             " = &" + x.names[o] + "[" + std::to_string(t) + "]";
                    v.push_back(l);
                }
            }
        }
    }
    for (layout &l : v) l.e = exponent(g);
    return v;
}

// Every word a guard pattern, then the inputs (and the exponent) in place.
std::vector<double> memory(bt_export const &x, layout const &l, std::size_t n, rng &g) {
    std::vector<double> m(l.words);
    for (std::size_t w = 0; w < m.size(); ++w) {
        m[w] = bt_test::from_bits(0x7FF4000000000000ull | w);
    }
    std::vector<int> const ins = number_inputs(x);
    std::size_t const count = bt_is_shape(&x, "scalar") ? 1 : n;
    int const k = x.k;
    for (std::size_t g0 = 0; g0 < ins.size(); g0 += static_cast<std::size_t>(k)) {
        for (std::size_t i = 0; i < count; ++i) {
            double w[4];
            number(g, w, k);
            for (int j = 0; j < k; ++j) {
                std::ptrdiff_t const at =
                    l.at[static_cast<std::size_t>(ins[g0 + static_cast<std::size_t>(j)])];
                word(m, at + static_cast<std::ptrdiff_t>(i)) = w[j];
            }
        }
    }
    int const e = exponent_param(x);
    if (e >= 0) word(m, l.at[static_cast<std::size_t>(e)]) = l.e;
    return m;
}

// x on the arrays of l in the memory m, with m*n = n elements.
std::int32_t call(bt_export const &x, layout const &l, std::vector<double> &m, std::size_t n) {
    double *words[BT_SHAPE_MAXP] = {};
    std::int32_t const *cells[BT_SHAPE_MAXP] = {};
    std::vector<int> const sizes = params_of(x, 'S');
    std::int32_t const mn[2] = {static_cast<std::int32_t>(n), 1};
    for (int p = 0; p < x.nparams; ++p) {
        if (x.kinds[p] != 'S') words[p] = m.data() + l.at[static_cast<std::size_t>(p)];
    }
    // sum (m, n) and the element-wise shapes: m = n elements, n = 1; ip and
    // norm: n.
    for (std::size_t j = 0; j < sizes.size(); ++j) cells[sizes[j]] = &mn[j];
    return bt_call_params(&x, bt_export_fn(&x), words, cells, nullptr, nullptr);
}

// What the memory must be after the call: the rule of the top of the file.
std::vector<double> oracle(bt_export const &x, layout const &l, std::vector<double> m,
                           std::size_t n) {
    std::vector<int> const outs = params_of(x, 'O'), ins = params_of(x, 'I'),
                           sizes = params_of(x, 'S');
    std::int32_t const one = 1;
    std::int32_t const *cells[BT_SHAPE_MAXP] = {};
    for (int p : sizes) cells[p] = &one;
    double *words[BT_SHAPE_MAXP] = {};
    if (reduction(x)) {
        // The inputs as they are, the result into words of its own, then
        // stored.
        double result[4];
        std::vector<double> copy = m;
        for (int p : ins) words[p] = copy.data() + l.at[static_cast<std::size_t>(p)];
        words[0] = result;
        std::int32_t const mn[2] = {static_cast<std::int32_t>(n), 1};
        for (std::size_t j = 0; j < sizes.size(); ++j) cells[sizes[j]] = &mn[j];
        bt_call_params(&x, bt_export_fn(&x), words, cells, nullptr, nullptr);
        for (int j = 0; j < x.k; ++j) word(m, l.at[0] + j) = result[j];
        return m;
    }
    std::size_t const count = bt_is_shape(&x, "scalar") ? 1 : n;
    for (std::size_t i = 0; i < count; ++i) {
        double in[BT_SHAPE_MAXP], out[BT_SHAPE_MAXP];
        for (int p : ins) {
            std::ptrdiff_t const at = l.at[static_cast<std::size_t>(p)];
            in[p] = word(m, p == exponent_param(x) ? at : at + static_cast<std::ptrdiff_t>(i));
            words[p] = &in[p];
        }
        for (int p : outs) words[p] = &out[p];
        bt_call_params(&x, bt_export_fn(&x), words, cells, nullptr, nullptr);
        for (int p : outs) {
            word(m, l.at[static_cast<std::size_t>(p)] + static_cast<std::ptrdiff_t>(i)) = out[p];
        }
    }
    return m;
}

// The parameter whose array holds word w (outputs first), or null.
char const *owner(bt_export const &x, layout const &l, std::size_t n, std::size_t w) {
    for (char kind : {'O', 'I'}) {
        for (int p : params_of(x, kind)) {
            std::ptrdiff_t const at = l.at[static_cast<std::size_t>(p)];
            std::ptrdiff_t const iw = static_cast<std::ptrdiff_t>(w);
            if (iw >= at && iw < at + length_of(x, p, n)) return x.names[p];
        }
    }
    return nullptr;
}

class Reuse : public ::testing::TestWithParam<std::string> {};

TEST_P(Reuse, OutputsOverInputsGiveTheElementByElementRule) {
    bt_export const *const x = bt_export_named(GetParam().c_str());
    ASSERT_NE(nullptr, x);
    if (bt_export_fn(x) == nullptr) GTEST_SKIP() << x->name << " is not in its library";
    std::printf("reuse: seed 0x%016" PRIx64 ", export %s\n", kSeed, x->name);
    rng g = {stream(x->name)};
    int failures = 0;
    std::size_t calls = 0;
    for (std::size_t n : kSizes) {
        if (bt_is_shape(x, "scalar") && n != 1) continue;
        for (layout const &l : layouts(*x, n, g)) {
            std::vector<double> got = memory(*x, l, n, g);
            std::vector<double> const want = oracle(*x, l, got, n);
            EXPECT_EQ(0, call(*x, l, got, n)) << l.what;
            ++calls;
            for (std::size_t w = 0; w < got.size(); ++w) {
                if (!bt_test::same(want[w], got[w])) {
                    char const *const in = owner(*x, l, n, w);
                    ADD_FAILURE() << x->name << ", " << l.what << ", " << n << " elements"
                                  << (bt_is_shape(x, "power") ? ", e = " + std::to_string(l.e) : "")
                                  << ": word " << w << " (" << (in != nullptr ? in : "a guard")
                                  << ") is " << bt_test::show(got[w]) << ", the rule gives "
                                  << bt_test::show(want[w]);
                    ++failures;
                    break;
                }
            }
            if (failures >= 5) return;
        }
    }
    EXPECT_GT(calls, 0u);
}

INSTANTIATE_TEST_SUITE_P(ExportTable, Reuse, ::testing::ValuesIn(reuse_exports()),
                         [](::testing::TestParamInfo<std::string> const &param) {
                             return param.param;
                         });

// Every export of the table is called here, or has a shape whose arrays may
// not be shared: an export of a new shape needs its rule decided.
TEST(ReuseCoverage, EveryExportIsCalledOrMayNotShareArrays) {
    std::vector<std::string> const called = reuse_exports();
    for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
        bt_export const &x = bt_exports[i];
        bool const in =
            std::find(called.begin(), called.end(), std::string(x.name)) != called.end();
        EXPECT_TRUE(in || sharing_undocumented(x))
            << x.name << " (shape " << x.shape << ") is neither called nor of a shape that may "
            << "not share arrays";
    }
}

}  // namespace
