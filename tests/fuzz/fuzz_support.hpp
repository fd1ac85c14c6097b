// Shared machinery of the fuzz targets: turning the fuzzer's bytes into
// numbers, sizes and exponents; arrays sized exactly to the counts chosen,
// with guard cells on both sides; and the checks every call must pass.
//
// Every array handed to an export is a block of its exact length with GUARD
// cells before and after it.  Under AddressSanitizer the guard cells are
// poisoned during the call, so that any read or write outside the array
// stops the program; without it their contents are checked afterwards.  The
// cells of an input array, and the size cells, must come back unchanged.
#ifndef BINOTETRA_TESTS_FUZZ_FUZZ_SUPPORT_HPP
#define BINOTETRA_TESTS_FUZZ_FUZZ_SUPPORT_HPP

#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/accuracy/ranges.hpp"
#include "tests/support/exports.hpp"
#include "tests/support/guarded.hpp"
#include "tests/support/mpfr.hpp"
#include "tests/support/random.hpp"

namespace bt_fuzz {

using namespace bt_guard;

// ---------------------------------------------------------------------------
// Reading the input
// ---------------------------------------------------------------------------

// `clean` asks for numbers that are normalised and of moderate size only,
// so that the accuracy checks see long vectors and whole matrices of them.
struct input {
    std::uint8_t const *p;
    std::size_t n;
    bool clean;
};

// Bytes past the end read as zero, so every input is a complete test.
inline std::uint8_t u8(input &in) {
    if (in.n == 0) {
        return 0;
    }
    --in.n;
    return *in.p++;
}

inline std::uint64_t u64(input &in) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
        v = (v << 8) | u8(in);
    }
    return v;
}

// An integer in [lo, hi].
inline std::int32_t int_in(input &in, std::int32_t lo, std::int32_t hi) {
    std::uint32_t const span = static_cast<std::uint32_t>(hi - lo) + 1u;
    std::uint32_t const v = static_cast<std::uint32_t>(u8(in)) << 8 | u8(in);
    return lo + static_cast<std::int32_t>(v % span);
}

// Values worth trying in any position.
inline double special(std::uint8_t i) {
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const table[] = {
        0.0,
        -0.0,
        inf,
        -inf,
        nan,
        -nan,
        0x1p-1074,
        -0x1p-1074,
        0x1p-1022,
        0x1.fffffffffffffp-1023,
        0x1.fffffffffffffp+1023,
        -0x1.fffffffffffffp+1023,
        0x1p997,
        0x1p996,
        0x1.2p997,
        1.0,
        -1.0,
        0.5,
        2.0,
        0.7853981633974483,
        1.5707963267948966,
        3.141592653589793,
        6.283185307179586,
        709.0,
        -709.0,
        708.9,
        -708.4,
        1e300,
        1e301,
        4.403536344177765e31,
        3.4709783805843574e272,
        1e-300,
        2147483648.0,
        -2147483649.0,
        0x1p63,
        -0x1p63,
        0x1p53,
        9007199254740991.0,
        2.5,
        -2.5,
    };
    return table[i % (sizeof table / sizeof table[0])];
}

// A binary64 from the input: a raw bit pattern, a special value, or (most
// often) a number of moderate size, to reach the paths of ordinary input.
inline double value(input &in) {
    std::uint8_t const mode = in.clean ? 7 : u8(in);
    std::uint64_t const r = u64(in);
    switch (mode % 8) {
        case 0:
            return from_bits(r);
        case 1:
            return special(static_cast<std::uint8_t>(r));
        case 2: {  // anywhere in the exponent range, either sign
            int const e = static_cast<int>(r >> 53 & 0x7FF) - 1074;
            return std::ldexp(static_cast<double>(r & 0x1FFFFFFFFFFFFF) * 0x1p-53 + 0.5, e) *
                   ((r >> 52 & 1) ? -1.0 : 1.0);
        }
        default: {  // |x| in [2^-40, 2^40], either sign
            int const e = static_cast<int>(r >> 53 & 0x7F) % 81 - 40;
            return std::ldexp(static_cast<double>(r & 0x1FFFFFFFFFFFFF) * 0x1p-53 + 0.5, e) *
                   ((r >> 52 & 1) ? -1.0 : 1.0);
        }
    }
}

// A lower word behind `prev`: usually a normalised one (at most half an ulp
// of prev), sometimes any value at all (a non-normalised number).
inline double lower(input &in, double prev) {
    std::uint8_t const mode = in.clean ? 7 : u8(in);
    if (mode % 8 == 0) {
        return value(in);
    }
    std::uint64_t const r = u64(in);
    if (mode % 8 == 1) {
        return 0.0;
    }
    return (static_cast<double>(r >> 11) * 0x1p-53 - 0.5) * bt_acc::ulp(prev);
}

// The k words of one number.
inline void number(input &in, double *w, int k) {
    w[0] = value(in);
    for (int j = 1; j < k; ++j) {
        w[j] = lower(in, w[j - 1]);
    }
}

// ---------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------

[[noreturn]] inline void fail(char const *what, char const *name) {
    std::fprintf(stderr, "fuzz: %s: %s\n", name, what);
    std::fflush(stderr);
    std::abort();
}

inline void expect(bool ok, char const *what, char const *name) {
    if (!ok) {
        fail(what, name);
    }
}

// The target of `library` picks among exactly the exports of the export
// table (exports/exports.def): checked on the first input, so that adding an
// export to the table without fuzzing it fails the replay of the corpus.
inline void expect_covers(char const *library, std::vector<std::string> const &names) {
    bt_test::coverage const c = bt_test::covers(names, library);
    if (!c.exact()) {
        std::fprintf(stderr, "fuzz: the target of %s misses %s and picks unknown %s\n", library,
                     bt_test::join(c.missing).c_str(), bt_test::join(c.unknown).c_str());
        fail("the target does not cover the export table", library);
    }
}

// The k component arrays c as a list, and two lists as one.
inline std::vector<cells *> all_of(cells *c, int k) {
    std::vector<cells *> v;
    for (int j = 0; j < k; ++j) v.push_back(&c[j]);
    return v;
}

inline std::vector<cells *> joined(std::vector<cells *> a, std::vector<cells *> const &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One call under watch: the guards of every array are poisoned while `call`
// runs; afterwards every guard must be intact, every input array (and the
// size cells, copied into `sizes`) unchanged, and the return value 0.
template <class Call>
void watched(char const *name, std::vector<cells *> const &arrays,
             std::vector<cells *> const &inputs, std::vector<std::int32_t> const &sizes,
             std::int32_t const *size_cells, Call call) {
    std::vector<cells> before;
    for (cells *c : inputs) {
        before.push_back(*c);
    }
    for (cells *c : arrays) {
        poison(*c, true);
    }
    std::int32_t const rc = call();
    for (cells *c : arrays) {
        poison(*c, false);
    }
    expect(rc == 0, "returned non-zero", name);
    for (cells *c : arrays) {
        expect(guards_intact(*c), "wrote outside an array", name);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        expect(same_cells(before[i], *inputs[i]), "changed an input array", name);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        expect(size_cells[i] == sizes[i], "changed a size cell", name);
    }
}

// ---------------------------------------------------------------------------
// Accuracy
// ---------------------------------------------------------------------------

// The argument of an elementary function is "in range" when it is a
// normalised finite number inside one of the function's ranges (of the
// ranges with gapped words when its words leave gaps, bt_acc::tight); then
// the result must keep the bits that bt_acc::ranges() promises, and may be a
// failed result only where the range allows failures.
inline void check_elementary(char const *name, bt_mp::fn f, double const *x, double const *y,
                             int k) {
    if (!bt_acc::normalised(x, k)) {
        return;
    }
    bool const gapped = !bt_acc::tight(x, k);
    if (bt_acc::failed(y, k)) {
        expect(gapped || bt_acc::failure_allowed(name, x[0]), "no value for an argument in range",
               name);
        return;
    }
    bt_mp::number ax;
    bt_mp::set_sum(ax, x, k);
    for (bt_acc::metric m : {bt_acc::metric::rel, bt_acc::metric::mixed}) {
        double const bound = bt_acc::bound_at(name, m, x[0], gapped);
        if (bound <= 0.0) {
            continue;
        }
        bt_mp::number exact;
        bt_mp::reference(f, exact, ax);
        double bits;
        if (m == bt_acc::metric::mixed) {
            bt_mp::number scale;
            bt_mp::mixed_scale(f, scale, ax, exact);
            bits = bt_mp::scaled_bits(y, k, exact, scale);
        } else {
            bits = bt_mp::rel_bits(y, k, exact);
        }
        if (bits < bound) {
            std::fprintf(stderr, "fuzz: %s: %.1f bits (%s) at", name, bits, bt_acc::metric_name(m));
            for (int j = 0; j < k; ++j) {
                std::fprintf(stderr, " 0x%016" PRIX64, to_bits(x[j]));
            }
            std::fprintf(stderr, ", bound %.0f\n", bound);
            fail("result below its accuracy bound", name);
        }
    }
}

}  // namespace bt_fuzz

#endif  // BINOTETRA_TESTS_FUZZ_FUZZ_SUPPORT_HPP
