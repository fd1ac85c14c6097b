// Every instruction set gives, word for word, the bits of the scalar
// kernels.  Each instruction set the processor has is run in turn through
// the dispatcher's test-only setter, and each library's chosen lane table
// must then be that instruction set's.  On it:
//   - every lane kernel generated from the export table (the entries built
//     as BT_LANES(f) in exports/exports.def) against kernel::f<double> of
//     core/fun/kernels.hpp, element by element: the cases are generated
//     from the table, so a new BT_LANES export is tested here as it is
//     added, with the inputs of its kernel's family (lane_family below);
//     so is each BT_VALUE export's member, the loop of one element on
//     kernel::f<double> compiled for the instruction set (its exact
//     products fused where the instruction set has a fused multiply-add);
//   - the hand-written lane kernels (<library>/isa.def: the products and
//     squares of the inner products and norms, the column updates and the
//     inverse's row sums of the matrix routines, qdpow) against the scalar
//     operations they stand for; each one listed must have its test here.
// The arrays are random with special words mixed in, of every length up to
// 15 elements past the widest block of lanes and a long one, at every
// offset from a 64-byte boundary, out of place and in place, and surrounded
// by guard words that must stay untouched (under AddressSanitizer they are
// poisoned during each call, so that reading them stops the program).  The seeds
// are fixed and printed.  The dispatcher, left to itself, must choose the
// widest instruction set the processor has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/dd/dd.hpp"
#include "core/exports/table.hpp"
#include "core/fun/kernels.hpp"
#include "core/fun/qd_pow.hpp"
#include "core/qd/qd.hpp"
#include "core/simd/dispatch.hpp"
#include "lanes_all.hpp"
#include "tests/support/bits.hpp"
#include "tests/support/chosen_tables.hpp"
#include "tests/support/random.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BT_ISA_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BT_ISA_TEST_ASAN 1
#endif
#if defined(BT_ISA_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using binotetra::dd_value;
using binotetra::qd_value;
using binotetra::simd::isa;

// ---------------------------------------------------------------------------
// The instruction sets, and running one of them
// ---------------------------------------------------------------------------

struct isa_line {
    isa which;
    char const *name;
    int width;
};

// The instruction sets of core/simd/isa.def that this build contains.
std::vector<isa_line> built_isas() {
    std::vector<isa_line> v;
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) \
    if (binotetra::simd::isa_built(isa::name)) {           \
        v.push_back({isa::name, #name, width});            \
    }
#include "core/simd/isa.def"
#undef BT_ISA
    return v;
}

// While alive, every library runs `line` (when the processor has it); the
// choice before is restored after.
class running {
  public:
    explicit running(isa_line const &line) : saved_(binotetra::simd::chosen_isa()) {
        supported_ = binotetra::simd::isa_supported(line.which);
        if (supported_) {
            chosen_ = binotetra::simd::force_isa(line.which) == line.which &&
                      binotetra::simd::chosen_isa() == line.which;
        }
    }
    running(running const &) = delete;
    running &operator=(running const &) = delete;
    ~running() { binotetra::simd::force_isa(saved_); }
    bool supported() const { return supported_; }
    bool chosen() const { return chosen_; }

  private:
    isa saved_;
    bool supported_ = false;
    bool chosen_ = false;
};

// Runs `line`, or says why not: false when the test is to stop (skipped
// or failed).
#define BT_RUN_ISA(guard, line)                                                             \
    running const guard(line);                                                              \
    if (!guard.supported()) {                                                               \
        GTEST_SKIP() << "this processor lacks " << (line).name << " (it has "               \
                     << binotetra::simd::isa_name(binotetra::simd::detected_isa()) << ")";  \
    }                                                                                       \
    ASSERT_TRUE(guard.chosen()) << (line).name << " forced but "                            \
                                << binotetra::simd::isa_name(binotetra::simd::chosen_isa()) \
                                << " chosen";                                               \
    for (bt_test::chosen_table const &t : bt_test::chosen_lane_tables()) {                  \
        ASSERT_EQ(std::string(t.isa), std::string("isa_") + (line).name) << t.library;      \
        ASSERT_EQ(t.width, (line).width) << t.library;                                      \
    }

// ---------------------------------------------------------------------------
// Random words
// ---------------------------------------------------------------------------

std::uint64_t const kSeed = 0x5EED0CB7ull;

// The seed of one test: kSeed and the name of what it tests, so that each
// kernel has inputs of its own, the same on every instruction set.
std::uint64_t seed_for(std::string const &name) {
    std::uint64_t h = kSeed;
    for (char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return h;
}

bool one_in(bt_acc::rng &r, int k) {
    return bt_acc::uniform_int(r, 0, k - 1) == 0;
}

template <class T, std::size_t N>
T pick(bt_acc::rng &r, T const (&list)[N]) {
    return list[bt_acc::uniform_int(r, 0, static_cast<std::int64_t>(N) - 1)];
}

// Words that take the special branches: zeros, infinities, NaN, the largest
// and smallest magnitudes, integers and half-integers, the split's limit.
double const kSpecial[] = {0.0,
                           -0.0,
                           bt_test::Inf,
                           -bt_test::Inf,
                           bt_test::NaN,
                           -bt_test::NaN,
                           1.0,
                           -1.0,
                           0.5,
                           -0.5,
                           2.5,
                           0.49999999999999994,
                           4503599627370496.0,
                           9007199254740993.0,
                           1e300,
                           -1e300,
                           1.7976931348623157e308,
                           4.9406564584124654e-324,
                           -2.2250738585072014e-308,
                           1e-17,
                           134217729.0};

// A special word one time in ten, else a random magnitude 2^-60 .. 2^60.
double draw(bt_acc::rng &r) {
    if (one_in(r, 10)) {
        return pick(r, kSpecial);
    }
    return std::ldexp(bt_acc::uniform(r, -1.0, 1.0),
                      static_cast<int>(bt_acc::uniform_int(r, -60, 60)));
}

// Leading words of the arguments of the elementary functions: the fixed
// answers of exp (zero, one, |a| >= 709, the subnormal results below about
// -708.4, d = +-1023, d = 0, log 2), multiples of pi/2 and pi/16 (t = 0 and
// tan's pole, each quadrant with step 0), arguments below pi/2048, the
// arguments whose reduction fails (quadrant or table-step markers out of
// range from 2.83e16 on, 1e300, infinities, NaN), and tiny words.
double const kFunctionWords[] = {0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 0.3,
                                 -0.3,
                                 709.0,
                                 -709.0,
                                 708.9,
                                 709.5,
                                 -708.9,
                                 708.99999999999989,
                                 -708.99999999999989,
                                 709.78,
                                 -708.5,
                                 -745.0,
                                 -745.2,
                                 -1000.0,
                                 0x1.62e42fefa39efp-1,
                                 0.785398163397448,
                                 1.5707963267948966,
                                 -1.5707963267948966,
                                 3.141592653589793,
                                 -3.141592653589793,
                                 4.71238898038469,
                                 -4.71238898038469,
                                 6.283185307179586,
                                 -2.356194490192345,
                                 0.19634954084936207,
                                 0.39269908169872414,
                                 -0.7853981633974483,
                                 0.0015,
                                 -0.0012,
                                 0x1p-30,
                                 2.83e16,
                                 3.5e16,
                                 5e16,
                                 1e22,
                                 1e31,
                                 -3e32,
                                 8.5e300,
                                 1e300,
                                 -1e300,
                                 1.7976931348623157e308,
                                 bt_test::Inf,
                                 -bt_test::Inf,
                                 bt_test::NaN,
                                 -bt_test::NaN,
                                 1e-300,
                                 1e-17,
                                 3e-16,
                                 4.9406564584124654e-324};

// The leading word of an element, by the family of its kernel.
using leading_word = double (*)(bt_acc::rng &r, std::int64_t i);

// Arithmetic, and the default: draw().
double arithmetic_word(bt_acc::rng &r, std::int64_t) {
    return draw(r);
}

// Roots and logarithms: two elements in three non-negative, so that the
// Newton steps run.
double non_negative_word(bt_acc::rng &r, std::int64_t i) {
    double const w = draw(r);
    return i % 3 != 0 ? std::fabs(w) : w;
}

// Elementary functions: a word of kFunctionWords, one near a multiple of
// pi/2 (step 0 in every quadrant), draw(), or a plain argument in
// [-10, 10] or of magnitude 2^-60 .. 2^10.
double function_word(bt_acc::rng &r, std::int64_t) {
    switch (bt_acc::uniform_int(r, 0, 7)) {
        case 0:
        case 1:
            return pick(r, kFunctionWords);
        case 2:
            return static_cast<double>(bt_acc::uniform_int(r, -4, 4)) * 1.5707963267948966 +
                   bt_acc::uniform(r, -1e-3, 1e-3);
        case 3:
            return draw(r);
        case 4:
        case 5:
            return bt_acc::uniform(r, -10.0, 10.0);
        default:
            return std::ldexp(bt_acc::uniform(r, -1.0, 1.0),
                              static_cast<int>(bt_acc::uniform_int(r, -60, 10)));
    }
}

// asin and acos: mostly arguments in [-1, 1], a tenth next to +-1, some
// of draw() (most of them outside: NaN).
double unit_word(bt_acc::rng &r, std::int64_t) {
    switch (bt_acc::uniform_int(r, 0, 9)) {
        case 0:
            return (one_in(r, 2) ? 1.0 : -1.0) *
                   (1.0 - std::ldexp(1.0, -static_cast<int>(bt_acc::uniform_int(r, 1, 53))));
        case 1:
            return draw(r);
        default:
            return bt_acc::uniform(r, -1.0, 1.0);
    }
}

// The operands of the power, bases and exponents alike: whole numbers
// -40 .. 40 (the exact path of integer exponents), values in +-[1/8, 4)
// (the general path, negative bases with fractions giving NaN) and draw()'s
// words (the special cases), so that every path shares blocks.
double power_word(bt_acc::rng &r, std::int64_t) {
    switch (bt_acc::uniform_int(r, 0, 3)) {
        case 0:
            return static_cast<double>(bt_acc::uniform_int(r, -40, 40));
        case 1:
            return draw(r);
        default:
            return std::ldexp(bt_acc::uniform(r, -1.0, 1.0),
                              static_cast<int>(bt_acc::uniform_int(r, -2, 2)));
    }
}

struct lane_family {
    char const *name;
    char const *functions[6];  // the names of the kernels after dd_ or qd_
    leading_word word;
};

lane_family const kFamilies[] = {
    {"elementary-function inputs", {"exp", "sin", "cos", "tan", "sincos", "atan"}, function_word},
    {"non-negative inputs", {"sqrt", "log"}, non_negative_word},
    {"exponential and hyperbolic inputs", {"expm1", "exp2", "sinh", "cosh", "tanh"}, function_word},
    {"arguments in [-1, 1]", {"asin", "acos"}, unit_word},
    {"power operands", {"dd_power", "qd_power"}, power_word},  // ieee_dd_power, ieee_qd_power
};
lane_family const kDefaultFamily{"arithmetic inputs", {}, arithmetic_word};

// The family of the kernel f (dd_exp, qd_add, ...): found by the name after
// its number type, the default for every other kernel.
lane_family const &family_of(std::string const &kernel) {
    // bitetra's IEEE-grade kernels ieee_dd_f, ieee_qd_f: the family of f.
    std::string const base = kernel.rfind("ieee_", 0) == 0 ? kernel.substr(5) : kernel;
    std::size_t const u = base.find('_');
    std::string const function = u == std::string::npos ? base : base.substr(u + 1);
    for (lane_family const &f : kFamilies) {
        for (char const *name : f.functions) {
            if (name != nullptr && function == name) {
                return f;
            }
        }
    }
    return kDefaultFamily;
}

// The words of one number below a given leading word: each below half an
// ulp of the one before, now and then a zero (so that a zero word with
// nonzero words below it occurs) or a special word (numbers that are not
// normalised).
void lower_words(bt_acc::rng &r, double *w, int k) {
    for (int j = 1; j < k; ++j) {
        w[j] = w[j - 1] * bt_acc::uniform(r, -0.5, 0.5) * 0x1p-52;
        if (one_in(r, 12)) {
            w[j] = 0.0;
        } else if (one_in(r, 12)) {
            w[j] = draw(r);
        }
    }
}

// ---------------------------------------------------------------------------
// Guarded component arrays
// ---------------------------------------------------------------------------

constexpr std::size_t kLine = 8;                         // binary64 words in 64 bytes
constexpr std::uint64_t kGuard = 0x7FF4DEADBEEF0000ull;  // signalling-NaN patterns
constexpr std::uint64_t kFill = 0x4141414141414141ull;   // an output not yet written

// K component arrays of n words each, the first word `off` words past a
// 64-byte boundary, with at least a line of guard words before and after.
class guarded {
  public:
    guarded(int k, std::int64_t n, std::size_t off) : k_(k), n_(static_cast<std::size_t>(n)) {
        for (int j = 0; j < k_; ++j) {
            std::vector<double> &b = block_[j];
            b.resize(n_ + 4 * kLine);
            std::size_t skip = 0;
            while (reinterpret_cast<std::uintptr_t>(b.data() + skip) % (kLine * sizeof(double)) !=
                   0) {
                ++skip;
            }
            start_[j] = skip + kLine + off;
            for (std::size_t i = 0; i < b.size(); ++i) {
                b[i] = bt_test::from_bits(inside(j, i) ? kFill : kGuard + i);
            }
            ptr_[j] = b.data() + start_[j];
        }
    }
    guarded(guarded const &) = delete;
    guarded &operator=(guarded const &) = delete;
    ~guarded() { poison(false); }

    int k() const { return k_; }
    std::int64_t n() const { return static_cast<std::int64_t>(n_); }
    double *const *out() { return ptr_; }
    double const *const *in() const { return ptr_; }
    double &at(int j, std::int64_t i) { return ptr_[j][i]; }
    double at(int j, std::int64_t i) const { return ptr_[j][i]; }

    // Under AddressSanitizer, reading or writing a guard word stops the
    // program while poisoned.
    void poison(bool on) {
#if defined(BT_ISA_TEST_ASAN)
        if (on == poisoned_) {
            return;
        }
        for (int j = 0; j < k_; ++j) {
            double *const lo = block_[j].data();
            double *const hi = ptr_[j] + n_;
            std::size_t const after = block_[j].size() - start_[j] - n_;
            if (on) {
                ASAN_POISON_MEMORY_REGION(lo, start_[j] * sizeof(double));
                ASAN_POISON_MEMORY_REGION(hi, after * sizeof(double));
            } else {
                ASAN_UNPOISON_MEMORY_REGION(lo, start_[j] * sizeof(double));
                ASAN_UNPOISON_MEMORY_REGION(hi, after * sizeof(double));
            }
        }
#endif
        poisoned_ = on;
    }

    // Every guard word as it was made.
    bool guards_intact() const {
        for (int j = 0; j < k_; ++j) {
            for (std::size_t i = 0; i < block_[j].size(); ++i) {
                if (!inside(j, i) && bt_test::bits(block_[j][i]) != kGuard + i) {
                    return false;
                }
            }
        }
        return true;
    }

  private:
    bool inside(int j, std::size_t i) const {
        return i >= start_[j] && i < start_[j] + n_;
    }

    int k_;
    std::size_t n_;
    std::vector<double> block_[4];
    std::size_t start_[4] = {};
    double *ptr_[4] = {};
    bool poisoned_ = false;
};

// n random numbers of k words, leading words from `word`.
void fill(guarded &a, bt_acc::rng &r, leading_word word) {
    for (std::int64_t i = 0; i < a.n(); ++i) {
        double w[4];
        w[0] = word(r, i);
        lower_words(r, w, a.k());
        for (int j = 0; j < a.k(); ++j) {
            a.at(j, i) = w[j];
        }
    }
}

void copy(guarded &to, guarded const &from) {
    for (int j = 0; j < from.k(); ++j) {
        for (std::int64_t i = 0; i < from.n(); ++i) {
            to.at(j, i) = from.at(j, i);
        }
    }
}

// One call with every array poisoned around it.
template <class F>
void poisoned_call(std::vector<guarded *> const &arrays, F call) {
    for (guarded *a : arrays) {
        a->poison(true);
    }
    call();
    for (guarded *a : arrays) {
        a->poison(false);
    }
}

// The numbers of K words.
template <int K>
struct number;
template <>
struct number<2> {
    using type = dd_value;
    static type get(guarded const &a, std::int64_t i) { return {a.at(0, i), a.at(1, i)}; }
    static void put(type v, double *w) {
        w[0] = v.hi;
        w[1] = v.lo;
    }
};
template <>
struct number<4> {
    using type = qd_value;
    static type get(guarded const &a, std::int64_t i) {
        return {a.at(0, i), a.at(1, i), a.at(2, i), a.at(3, i)};
    }
    static void put(type v, double *w) {
        w[0] = v.c0;
        w[1] = v.c1;
        w[2] = v.c2;
        w[3] = v.c3;
    }
};

// ---------------------------------------------------------------------------
// Comparing
// ---------------------------------------------------------------------------

struct checker {
    std::string what;
    long long words = 0;
    long long bad = 0;

    // Element i of `got` (k words) against the scalar words `want`.
    void element(std::string const &how, std::int64_t n, std::int64_t i, double const *want,
                 guarded const &got) {
        for (int j = 0; j < got.k(); ++j) {
            ++words;
            if (!bt_test::same(want[j], got.at(j, i)) && ++bad <= 10) {
                ADD_FAILURE() << what << ", " << how << ", n = " << n << ": element " << i
                              << " word " << j << " is " << bt_test::show(got.at(j, i))
                              << ", the scalar kernel gives " << bt_test::show(want[j]);
            }
        }
    }
    void guards(std::string const &how, std::int64_t n, guarded const &a) {
        if (!a.guards_intact() && ++bad <= 10) {
            ADD_FAILURE() << what << ", " << how << ", n = " << n
                          << ": a word outside the arrays was written";
        }
    }
    void summary() const {
        std::printf("%s: %lld words compared, %lld differ\n", what.c_str(), words, bad);
    }
};

// The lengths: empty, every tail up to 15 elements past the widest block a
// lane kernel steps by (two blocks of eight lanes, core/simd/blocks.hpp),
// and a long array.
std::vector<std::int64_t> lengths() {
    std::vector<std::int64_t> v;
    for (std::int64_t n = 0; n <= 31; ++n) {
        v.push_back(n);
    }
    v.push_back(1021);
    return v;
}

struct offsets {
    std::size_t a;
    std::size_t b;
    std::size_t r;
};

// The offsets from a 64-byte boundary of the operands and the result: every
// offset of the first operand for the short arrays, a few for the long one;
// the second operand and the result apart from it.
std::vector<offsets> offsets_for(std::int64_t n) {
    std::vector<offsets> v;
    for (std::size_t a = 0; a < kLine; ++a) {
        if (n > 15 && a % 3 != 0) {
            continue;
        }
        for (std::size_t d : {std::size_t{0}, std::size_t{3}}) {
            v.push_back({a, (a + 5) % kLine, (a + d) % kLine});
        }
    }
    return v;
}

// ---------------------------------------------------------------------------
// The lane kernels of the export table
// ---------------------------------------------------------------------------

enum class shape { elementwise, binary, dual, convert, compare };

struct lane_case {
    char const *library;
    char const *name;    // the export
    char const *kernel;  // f of BT_LANES(f)
    shape form;
    int k;
    // The export's member of its library's chosen table.
    binotetra::lanes_elementwise (*elementwise)();
    binotetra::lanes_binary (*binary)();
    binotetra::lanes_dual (*dual)();
    binotetra::lanes_convert (*convert)();
    binotetra::lanes_compare (*compare)();
    // The scalar kernel on one element: r = f(a) or f(a, b), k words each;
    // of a dual kernel the first result at r and the second at r + 4; of a
    // conversion the other type's words at r; of a comparison the code at r.
    void (*scalar)(double *r, double const *a, double const *b);
};

template <int K, auto F>
void scalar_elementwise(double *r, double const *a, double const *) {
    using N = number<K>;
    typename N::type x;
    std::memcpy(&x, a, sizeof x);
    N::put(F(x), r);
}

template <int K, auto F>
void scalar_binary(double *r, double const *a, double const *b) {
    using N = number<K>;
    typename N::type x;
    typename N::type y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    N::put(F(x, y), r);
}

template <int K, auto F>
void scalar_dual(double *r, double const *a, double const *) {
    using N = number<K>;
    typename N::type x;
    std::memcpy(&x, a, sizeof x);
    auto const v = F(x);
    N::put(v.first, r);
    N::put(v.second, r + 4);
}

// The words of the other number type than K's.
constexpr int other_k(int k) {
    return k == 2 ? 4 : 2;
}

template <int K, auto F>
void scalar_convert(double *r, double const *a, double const *) {
    typename number<K>::type x;
    std::memcpy(&x, a, sizeof x);
    number<other_k(K)>::put(F(x), r);
}

template <int K, auto F>
void scalar_compare(double *r, double const *a, double const *b) {
    typename number<K>::type x;
    typename number<K>::type y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    r[0] = F(x, y);
}

#define BT_CASE_elementwise(f, library, name, k)              \
    {#library,                                                \
     #name,                                                   \
     #f,                                                      \
     shape::elementwise,                                      \
     k,                                                       \
     [] { return binotetra::library##_chosen_lanes().name; }, \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     &scalar_elementwise<k, &binotetra::kernel::f<double>>},
#define BT_CASE_binary(f, library, name, k)                   \
    {#library,                                                \
     #name,                                                   \
     #f,                                                      \
     shape::binary,                                           \
     k,                                                       \
     nullptr,                                                 \
     [] { return binotetra::library##_chosen_lanes().name; }, \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     &scalar_binary<k, &binotetra::kernel::f<double>>},
#define BT_CASE_dual(f, library, name, k)                     \
    {#library,                                                \
     #name,                                                   \
     #f,                                                      \
     shape::dual,                                             \
     k,                                                       \
     nullptr,                                                 \
     nullptr,                                                 \
     [] { return binotetra::library##_chosen_lanes().name; }, \
     nullptr,                                                 \
     nullptr,                                                 \
     &scalar_dual<k, &binotetra::kernel::f<double>>},
#define BT_CASE_convert(f, library, name, k)                  \
    {#library,                                                \
     #name,                                                   \
     #f,                                                      \
     shape::convert,                                          \
     k,                                                       \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     [] { return binotetra::library##_chosen_lanes().name; }, \
     nullptr,                                                 \
     &scalar_convert<k, &binotetra::kernel::f<double>>},
#define BT_CASE_compare(f, library, name, k)                  \
    {#library,                                                \
     #name,                                                   \
     #f,                                                      \
     shape::compare,                                          \
     k,                                                       \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     nullptr,                                                 \
     [] { return binotetra::library##_chosen_lanes().name; }, \
     &scalar_compare<k, &binotetra::kernel::f<double>>},
#define BT_CASE_LANES(f, library, name, shape, k) BT_CASE_##shape(f, library, name, k)
// A BT_VALUE export's member is the loop of one element on the kernel's
// double instantiation compiled for the instruction set; a scalar export's
// is that of the elementwise shape, called with n = 1.
#define BT_CASE_scalar(f, library, name, k) BT_CASE_elementwise(f, library, name, k)
#define BT_CASE_VALUE(f, library, name, shape, k) BT_CASE_##shape(f, library, name, k)
#define BT_CASE_HAND(f, library, name, shape, k)
#define BT_CASE_FORM(form, f, library, name, shape, k) BT_CASE_##form(f, library, name, shape, k)

// Every BT_LANES and BT_VALUE entry of the export table.
std::vector<lane_case> const &lane_cases() {
    static std::vector<lane_case> const cases = {
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_APPLY(BT_CASE_FORM, (BT_KIND_##kernel, library, name, shape, k))
#include "exports/exports.def"
#undef BT_EXPORT
#undef BT_LIBRARY
    };
    return cases;
}

// One case on one input set: out of place, then in place in each operand
// (of a dual kernel: each result over the operand, and both results in
// one array, which holds the second).
void check_case(lane_case const &c, checker &ck, bt_acc::rng &r, leading_word word, std::int64_t n,
                offsets o) {
    int const k = c.k;
    guarded a(k, n, o.a);
    guarded b(k, n, o.b);
    fill(a, r, word);
    fill(b, r, word);
    if (c.form == shape::compare) {
        // Equal operands now and then, and operands one word apart.
        for (std::int64_t i = 0; i < n; ++i) {
            int const j = static_cast<int>(bt_acc::uniform_int(r, 0, k - 1));
            for (int w = 0; w < k && i % 3 != 2; ++w) {
                b.at(w, i) = a.at(w, i);
            }
            if (i % 3 == 1) {
                b.at(j, i) = std::nextafter(b.at(j, i), 0.0);
            }
        }
    }
    std::vector<double> want(static_cast<std::size_t>(n) * 8);
    for (std::int64_t i = 0; i < n; ++i) {
        double x[4];
        double y[4];
        for (int j = 0; j < k; ++j) {
            x[j] = a.at(j, i);
            y[j] = b.at(j, i);
        }
        c.scalar(&want[static_cast<std::size_t>(i) * 8], x, y);
    }
    // Against the first result (part 0) or the second (part 4).
    auto const compare = [&](std::string const &how, guarded const &got, std::size_t part = 0) {
        for (std::int64_t i = 0; i < n; ++i) {
            ck.element(how, n, i, &want[static_cast<std::size_t>(i) * 8 + part], got);
        }
        ck.guards(how, n, got);
    };
    std::string const at = " (offsets " + std::to_string(o.a) + ", " + std::to_string(o.b) + ", " +
                           std::to_string(o.r) + ")";
    if (c.form == shape::convert) {
        binotetra::lanes_convert const f = c.convert();
        int const kr = other_k(k);
        guarded out(kr, n, o.r);
        poisoned_call({&a, &out}, [&] { f(out.out(), a.in(), n); });
        compare("out of place" + at, out);
        // In place: the result's words over the operand's first ones.
        guarded x(std::max(k, kr), n, o.a);
        copy(x, a);
        poisoned_call({&x}, [&] { f(x.out(), x.in(), n); });
        guarded x_result(kr, n, o.r);
        for (int j = 0; j < kr; ++j) {
            for (std::int64_t i = 0; i < n; ++i) {
                x_result.at(j, i) = x.at(j, i);
            }
        }
        compare("in place" + at, x_result);
        ck.guards("the operand", n, a);
    } else if (c.form == shape::compare) {
        binotetra::lanes_compare const f = c.compare();
        // The codes with a guard code on either side.
        std::vector<std::int32_t> codes(static_cast<std::size_t>(n) + 2, -99);
        poisoned_call({&a, &b}, [&] { f(codes.data() + 1, a.in(), b.in(), n); });
        for (std::int64_t i = 0; i < n; ++i) {
            ++ck.words;
            double const w = want[static_cast<std::size_t>(i) * 8];
            std::int32_t const got = codes[static_cast<std::size_t>(i) + 1];
            if (static_cast<double>(got) != w && ++ck.bad <= 10) {
                ADD_FAILURE() << ck.what << at << ", n = " << n << ": element " << i << " is "
                              << got << ", the scalar kernel gives " << w;
            }
        }
        if ((codes.front() != -99 || codes.back() != -99) && ++ck.bad <= 10) {
            ADD_FAILURE() << ck.what << at << ", n = " << n << ": a code outside the array";
        }
        ck.guards("the first operand", n, a);
        ck.guards("the second operand", n, b);
    } else if (c.form == shape::elementwise) {
        binotetra::lanes_elementwise const f = c.elementwise();
        guarded out(k, n, o.r);
        poisoned_call({&a, &out}, [&] { f(out.out(), a.in(), n); });
        compare("out of place" + at, out);
        guarded x(k, n, o.a);
        copy(x, a);
        poisoned_call({&x}, [&] { f(x.out(), x.in(), n); });
        compare("in place" + at, x);
        ck.guards("the operand", n, a);
    } else if (c.form == shape::dual) {
        binotetra::lanes_dual const f = c.dual();
        guarded out(k, n, o.r);
        guarded out2(k, n, o.b);
        poisoned_call({&a, &out, &out2}, [&] { f(out.out(), out2.out(), a.in(), n); });
        compare("out of place, first result" + at, out);
        compare("out of place, second result" + at, out2, 4);
        guarded x(k, n, o.a);
        copy(x, a);
        poisoned_call({&x, &out2}, [&] { f(x.out(), out2.out(), x.in(), n); });
        compare("first result in place" + at, x);
        compare("second result beside the first in place" + at, out2, 4);
        guarded y(k, n, o.a);
        copy(y, a);
        poisoned_call({&out, &y}, [&] { f(out.out(), y.out(), y.in(), n); });
        compare("first result beside the second in place" + at, out);
        compare("second result in place" + at, y, 4);
        guarded z(k, n, o.a);
        copy(z, a);
        poisoned_call({&z}, [&] { f(z.out(), z.out(), z.in(), n); });
        compare("both results in place" + at, z, 4);
        ck.guards("the operand", n, a);
    } else {
        binotetra::lanes_binary const f = c.binary();
        guarded out(k, n, o.r);
        poisoned_call({&a, &b, &out}, [&] { f(out.out(), a.in(), b.in(), n); });
        compare("out of place" + at, out);
        guarded x(k, n, o.a);
        copy(x, a);
        poisoned_call({&x, &b}, [&] { f(x.out(), x.in(), b.in(), n); });
        compare("in place in the first operand" + at, x);
        guarded y(k, n, o.b);
        copy(y, b);
        poisoned_call({&a, &y}, [&] { f(y.out(), a.in(), y.in(), n); });
        compare("in place in the second operand" + at, y);
        ck.guards("the first operand", n, a);
        ck.guards("the second operand", n, b);
    }
}

struct lane_param {
    isa_line line;
    std::size_t index;  // into lane_cases()
};

std::vector<lane_param> lane_params() {
    std::vector<lane_param> v;
    for (isa_line const &l : built_isas()) {
        for (std::size_t i = 0; i < lane_cases().size(); ++i) {
            v.push_back({l, i});
        }
    }
    return v;
}

class LaneKernel : public ::testing::TestWithParam<lane_param> {};

TEST_P(LaneKernel, GivesTheScalarKernelsBits) {
    isa_line const &line = GetParam().line;
    lane_case const &c = lane_cases()[GetParam().index];
    BT_RUN_ISA(run, line);
    ASSERT_NE(c.form == shape::elementwise ? reinterpret_cast<void const *>(c.elementwise())
              : c.form == shape::binary    ? reinterpret_cast<void const *>(c.binary())
              : c.form == shape::convert   ? reinterpret_cast<void const *>(c.convert())
              : c.form == shape::compare   ? reinterpret_cast<void const *>(c.compare())
                                           : reinterpret_cast<void const *>(c.dual()),
              nullptr)
        << c.library << "'s lane table has no " << c.name;
    lane_family const &family = family_of(c.kernel);
    std::uint64_t const seed = seed_for(c.name);
    std::printf("seed 0x%016" PRIX64 "\n", seed);
    bt_acc::rng r{seed};
    checker ck{std::string("isa_") + line.name + " " + c.library + " " + c.name + " (" + c.kernel +
               ", " + family.name + ")"};
    for (std::int64_t n : lengths()) {
        for (offsets const &o : offsets_for(n)) {
            check_case(c, ck, r, family.word, n, o);
        }
    }
    ck.summary();
    EXPECT_GT(ck.words, 0);
    EXPECT_EQ(ck.bad, 0);
}

INSTANTIATE_TEST_SUITE_P(ExportTable, LaneKernel, ::testing::ValuesIn(lane_params()),
                         [](::testing::TestParamInfo<lane_param> const &p) {
                             lane_case const &c = lane_cases()[p.param.index];
                             return std::string(p.param.line.name) + "_" + c.library + "_" + c.name;
                         });

// Every shape of the table that can be built in lanes has its case above,
// and every kernel family's functions are kernels of the table.
TEST(LaneKernelCases, CoverTheTable) {
    EXPECT_FALSE(lane_cases().empty());
    for (lane_family const &f : kFamilies) {
        for (char const *name : f.functions) {
            if (name != nullptr) {
                EXPECT_EQ(&family_of(std::string("dd_") + name), &f) << name;
            }
        }
    }
    EXPECT_EQ(&family_of("dd_add"), &kDefaultFamily);
    EXPECT_EQ(&family_of("ieee_qd_acos"), &family_of("dd_acos"));
}

// ---------------------------------------------------------------------------
// The hand-written lane kernels
// ---------------------------------------------------------------------------

struct hand_member {
    char const *library;
    char const *name;
};

// The members <library>/isa.def lists, generated by tests/isa/CMakeLists.txt.
std::vector<hand_member> const kHandMembers = {
#include "hand_lanes.inc"
};

// The members the test below covers.
std::vector<hand_member> const kHandTested = {
    {"binolin", "ip_products"},    {"binolin", "norm_squares"}, {"binolin", "column_update"},
    {"binolin", "row_update"},     {"tetralin", "ip_products"}, {"tetralin", "norm_squares"},
    {"tetralin", "column_update"}, {"tetralin", "row_update"},  {"tetrafun", "qdpow"}};

TEST(HandWrittenLanes, EachHasItsTest) {
    auto const key = [](hand_member const &m) { return std::string(m.library) + "." + m.name; };
    std::vector<std::string> listed;
    std::vector<std::string> tested;
    for (hand_member const &m : kHandMembers) {
        listed.push_back(key(m));
    }
    for (hand_member const &m : kHandTested) {
        tested.push_back(key(m));
    }
    std::sort(listed.begin(), listed.end());
    std::sort(tested.begin(), tested.end());
    EXPECT_EQ(listed, tested) << "a hand-written lane kernel of <library>/isa.def needs its test "
                                 "in tests/isa/test_isa.cpp";
}

// Exponents of qdpow: zero of both signs, small and large powers, negative
// ones, fractions, and those without an integer part.
double const kExponents[] = {0.0,  -0.0, 1.0,   2.0,    3.5,    17.0,         -1.0,         -5.9,
                             40.0, 0.25, 1e300, 0x1p63, 0x1p62, bt_test::NaN, -bt_test::Inf};

template <int K>
typename number<K>::type element(guarded const &a, std::int64_t i) {
    return number<K>::get(a, i);
}

template <int K>
void want_words(std::vector<double> &want, std::int64_t i, typename number<K>::type v) {
    number<K>::put(v, &want[static_cast<std::size_t>(i) * 4]);
}

void compare_all(checker &ck, std::string const &how, std::vector<double> const &want,
                 guarded const &got) {
    for (std::int64_t i = 0; i < got.n(); ++i) {
        ck.element(how, got.n(), i, &want[static_cast<std::size_t>(i) * 4], got);
    }
    ck.guards(how, got.n(), got);
}

// qdpow, out of place and in place, on one exponent.
void check_qdpow(checker &ck, bt_acc::rng &r, std::int64_t n, offsets o, double e) {
    auto const f = binotetra::tetrafun_chosen_lanes().qdpow;
    guarded a(4, n, o.a);
    fill(a, r, non_negative_word);
    std::vector<double> want(static_cast<std::size_t>(n) * 4);
    for (std::int64_t i = 0; i < n; ++i) {
        want_words<4>(
            want, i,
            e == 0.0 ? qd_value{1.0, 0.0, 0.0, 0.0} : binotetra::qd_pow(element<4>(a, i), e));
    }
    std::string const how = "qdpow, e = " + bt_test::show(e);
    guarded out(4, n, o.r);
    poisoned_call({&a, &out}, [&] { f(out.out(), a.in(), e, n); });
    compare_all(ck, how + ", out of place", want, out);
    guarded x(4, n, o.a);
    copy(x, a);
    poisoned_call({&x}, [&] { f(x.out(), x.in(), e, n); });
    compare_all(ck, how + ", in place", want, x);
}

// The terms of the inner product and of the norm: p = x * y and x * x.
template <int K, class Lanes>
void check_terms(checker &ck, bt_acc::rng &r, std::int64_t n, offsets o, Lanes const &t) {
    using N = typename number<K>::type;
    guarded x(K, n, o.a);
    guarded y(K, n, o.b);
    fill(x, r, arithmetic_word);
    fill(y, r, arithmetic_word);
    std::vector<double> products(static_cast<std::size_t>(n) * 4);
    std::vector<double> squares(static_cast<std::size_t>(n) * 4);
    for (std::int64_t i = 0; i < n; ++i) {
        N const a = element<K>(x, i);
        N const b = element<K>(y, i);
        if constexpr (K == 2) {
            want_words<K>(products, i, binotetra::dd_mul(a, b));
            want_words<K>(squares, i, binotetra::dd_mul(a, a));
        } else {
            want_words<K>(products, i, binotetra::qd_mul(a, b));
            want_words<K>(squares, i, binotetra::qd_sqr(a));
        }
    }
    std::string const lib = K == 2 ? "binolin " : "tetralin ";
    guarded p(K, n, o.r);
    poisoned_call({&x, &y, &p}, [&] { t.ip_products(p.out(), x.in(), y.in(), n); });
    compare_all(ck, lib + "ip_products", products, p);
    guarded s(K, n, o.r);
    poisoned_call({&x, &s}, [&] { t.norm_squares(s.out(), x.in(), n); });
    compare_all(ck, lib + "norm_squares", squares, s);
}

// The column update a = a - x * u in place in a; every third round u leads
// with a special word.
template <int K, class Lanes>
void check_column_update(checker &ck, bt_acc::rng &r, std::int64_t n, offsets o, int round,
                         Lanes const &t) {
    using N = typename number<K>::type;
    guarded a(K, n, o.r);
    guarded x(K, n, o.a);
    fill(a, r, arithmetic_word);
    fill(x, r, arithmetic_word);
    double u[4];
    u[0] = round % 3 == 0 ? kSpecial[static_cast<std::size_t>(round / 3) % std::size(kSpecial)]
                          : draw(r);
    lower_words(r, u, K);
    N uv;
    std::memcpy(&uv, u, sizeof uv);
    std::vector<double> want(static_cast<std::size_t>(n) * 4);
    for (std::int64_t i = 0; i < n; ++i) {
        if constexpr (K == 2) {
            want_words<K>(
                want, i,
                binotetra::dd_sub(element<K>(a, i), binotetra::dd_mul(element<K>(x, i), uv)));
        } else {
            want_words<K>(
                want, i,
                binotetra::qd_sub(element<K>(a, i), binotetra::qd_mul(element<K>(x, i), uv)));
        }
    }
    poisoned_call({&a, &x}, [&] { t.column_update(a.out(), x.in(), u, n); });
    compare_all(ck, std::string(K == 2 ? "binolin" : "tetralin") + " column_update", want, a);
}

// The row sums of the inverse's substitutions, t = t - sum of c_k * w(k, i)
// over `count` rows of w, then divided by d when given: up to 17 rows, more
// than a block of lanes holds, a leading dimension past the row and
// coefficients three elements apart; every third round d leads with a
// special word.
template <int K, class Lanes>
void check_row_update(checker &ck, bt_acc::rng &r, std::int64_t n, offsets o, int round,
                      Lanes const &t) {
    using N = typename number<K>::type;
    std::int64_t const count = (round % 4) * 5 + n % 3;
    std::int64_t const ld = n + 3;
    std::int64_t const cs = 3;
    guarded w(K, count * ld, o.a);
    guarded c(K, count * cs, o.b);
    guarded row(K, n, o.r);
    fill(w, r, arithmetic_word);
    fill(c, r, arithmetic_word);
    fill(row, r, arithmetic_word);
    double d[4];
    d[0] = round % 3 == 0 ? kSpecial[static_cast<std::size_t>(round / 3) % std::size(kSpecial)]
                          : draw(r);
    lower_words(r, d, K);
    N dv;
    std::memcpy(&dv, d, sizeof dv);
    for (bool const divide : {false, true}) {
        std::vector<double> want(static_cast<std::size_t>(n) * 4);
        for (std::int64_t i = 0; i < n; ++i) {
            N s{};
            N v{};
            for (std::int64_t j = 0; j < count; ++j) {
                if constexpr (K == 2) {
                    s = binotetra::dd_add(
                        s, binotetra::dd_mul(element<K>(c, j * cs), element<K>(w, j * ld + i)));
                } else {
                    s = binotetra::qd_add(
                        s, binotetra::qd_mul(element<K>(c, j * cs), element<K>(w, j * ld + i)));
                }
            }
            if constexpr (K == 2) {
                v = binotetra::dd_sub(element<K>(row, i), s);
                v = divide ? binotetra::dd_div(v, dv) : v;
            } else {
                v = binotetra::qd_sub(element<K>(row, i), s);
                v = divide ? binotetra::qd_div(v, dv) : v;
            }
            want_words<K>(want, i, v);
        }
        guarded x(K, n, o.r);
        copy(x, row);
        poisoned_call({&x, &w, &c}, [&] {
            t.row_update(x.out(), w.in(), ld, c.in(), cs, count, divide ? d : nullptr, n);
        });
        compare_all(ck,
                    std::string(K == 2 ? "binolin" : "tetralin") + " row_update" +
                        (divide ? ", divided" : "") + ", " + std::to_string(count) + " rows",
                    want, x);
    }
}

class HandWrittenLanes : public ::testing::TestWithParam<isa_line> {};

TEST_P(HandWrittenLanes, GiveTheScalarBits) {
    isa_line const &line = GetParam();
    BT_RUN_ISA(run, line);
    std::uint64_t const seed = seed_for("hand-written");
    std::printf("seed 0x%016" PRIX64 "\n", seed);
    bt_acc::rng r{seed};
    checker ck{std::string("isa_") + line.name + " hand-written lane kernels"};
    auto const &binolin = binotetra::binolin_chosen_lanes();
    auto const &tetralin = binotetra::tetralin_chosen_lanes();
    int round = 0;
    for (std::int64_t n : lengths()) {
        for (offsets const &o : offsets_for(n)) {
            check_qdpow(ck, r, n, o,
                        kExponents[static_cast<std::size_t>(round) % std::size(kExponents)]);
            check_terms<2>(ck, r, n, o, binolin);
            check_terms<4>(ck, r, n, o, tetralin);
            check_column_update<2>(ck, r, n, o, round, binolin);
            check_column_update<4>(ck, r, n, o, round, tetralin);
            check_row_update<2>(ck, r, n, o, round, binolin);
            check_row_update<4>(ck, r, n, o, round, tetralin);
            ++round;
        }
    }
    ck.summary();
    EXPECT_EQ(ck.bad, 0);
}

INSTANTIATE_TEST_SUITE_P(IsaDef, HandWrittenLanes, ::testing::ValuesIn(built_isas()),
                         [](::testing::TestParamInfo<isa_line> const &p) {
                             return std::string(p.param.name);
                         });

// ---------------------------------------------------------------------------
// The dispatcher left to itself
// ---------------------------------------------------------------------------

// The first calls in the process, from many threads at once.
TEST(Dispatch, FirstCallsFromManyThreadsAgree) {
    std::vector<std::thread> threads;
    std::vector<int> seen(16, -1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back(
            [&seen, i] { seen[i] = static_cast<int>(binotetra::simd::chosen_isa()); });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (int s : seen) {
        EXPECT_EQ(s, static_cast<int>(binotetra::simd::chosen_isa()));
    }
}

TEST(Dispatch, ChoosesTheWidestInstructionSetThisProcessorHas) {
    isa const detected = binotetra::simd::detected_isa();
    isa const chosen = binotetra::simd::chosen_isa();
    std::printf("detected isa: %s; chosen isa: %s\n", binotetra::simd::isa_name(detected),
                binotetra::simd::isa_name(chosen));
    isa_line widest = built_isas().front();
    for (isa_line const &l : built_isas()) {
        EXPECT_EQ(binotetra::simd::isa_supported(l.which),
                  static_cast<int>(l.which) <= static_cast<int>(detected))
            << l.name;
        if (binotetra::simd::isa_supported(l.which)) {
            widest = l;
        }
    }
    EXPECT_EQ(chosen, widest.which);
    for (bt_test::chosen_table const &t : bt_test::chosen_lane_tables()) {
        EXPECT_EQ(std::string(t.isa), std::string("isa_") + widest.name) << t.library;
        EXPECT_EQ(t.width, widest.width) << t.library;
    }
}

}  // namespace
