// Every CPU path gives, word for word, the bits of the scalar kernels of
// core/dd/dd.hpp: random arrays with special values mixed in, every tail
// length up to 15 words past the last full lane and a long array, with the
// inputs and outputs at different misalignments.  Each path the CPU
// supports is called directly; the dispatched path must be one of them.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "core/dd/dd.hpp"
#include "core/simd/dispatch.hpp"
#include "core/simd/kernels.hpp"
#include "support/bits.hpp"

namespace {

using binotetra::dd_value;
using binotetra::simd::array_kernels;
using binotetra::simd::cpu_path;
using bt_test::same;

std::uint64_t const kSeed = 0x5EED0CB7ull;

struct path_entry {
    cpu_path path;
    array_kernels const *kernels;
};

// The paths this build contains.
std::vector<path_entry> built_paths() {
    std::vector<path_entry> v;
    v.push_back({cpu_path::portable, &binotetra::path_portable::array_kernels});
#ifdef BT_HAVE_PATH_SSE2
    v.push_back({cpu_path::sse2, &binotetra::path_sse2::array_kernels});
#endif
#ifdef BT_HAVE_PATH_AVX2
    v.push_back({cpu_path::avx2, &binotetra::path_avx2::array_kernels});
#endif
#ifdef BT_HAVE_PATH_AVX512
    v.push_back({cpu_path::avx512, &binotetra::path_avx512::array_kernels});
#endif
    return v;
}

// Words that take the special branches: zeros, infinities, NaN, the largest
// and smallest magnitudes, integers at and beyond 2^52, half-integers and
// their neighbours.
std::vector<double> const kSpecial = {0.0,
                                      -0.0,
                                      bt_test::Inf,
                                      -bt_test::Inf,
                                      bt_test::NaN,
                                      -bt_test::NaN,
                                      1.0,
                                      -1.0,
                                      0.5,
                                      -0.5,
                                      1.5,
                                      -1.5,
                                      2.5,
                                      -2.5,
                                      0.49999999999999994,
                                      -0.49999999999999994,
                                      0.3,
                                      -0.3,
                                      0.7,
                                      -0.7,
                                      4503599627370495.5,
                                      -4503599627370495.5,
                                      4503599627370496.0,
                                      -4503599627370497.0,
                                      9007199254740993.0,
                                      1e300,
                                      -1e300,
                                      1.7976931348623157e308,
                                      4.9406564584124654e-324,
                                      -2.2250738585072014e-308,
                                      3.0,
                                      1e-17,
                                      134217729.0,
                                      1e16};

double draw(std::mt19937_64 &rng) {
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(rng) == 0) {
        std::uniform_int_distribution<std::size_t> s(0, kSpecial.size() - 1);
        return kSpecial[s(rng)];
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> e(-60, 60);
    return std::ldexp(u(rng), e(rng));
}

// Input arrays of n words each (a0, a1, b0, b1 as double-doubles with a
// low word below half an ulp of the high one, or special), at offset off.
struct inputs {
    std::vector<double> buf[4];
    double const *p[4];
    inputs(std::mt19937_64 &rng, std::int64_t n, std::size_t off) {
        std::uniform_real_distribution<double> u(-0.5, 0.5);
        for (auto &b : buf) {
            b.assign(static_cast<std::size_t>(n) + off + 8, 0.0);
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            for (int k = 0; k < 4; k += 2) {
                double const hi = draw(rng);
                double lo = hi * u(rng) * 0x1p-52;
                if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
                    lo = draw(rng);
                }
                buf[k][off + i] = hi;
                buf[k + 1][off + i] = lo;
            }
        }
        for (int k = 0; k < 4; ++k) {
            p[k] = buf[k].data() + off;
        }
    }
};

struct outputs {
    std::vector<double> buf[2];
    double *p[2];
    outputs(std::int64_t n, std::size_t off) {
        for (int k = 0; k < 2; ++k) {
            buf[k].assign(static_cast<std::size_t>(n) + off + 8, 12345.0);
            p[k] = buf[k].data() + off;
        }
    }
};

// Counts per path: words compared, words that differ.
struct tally {
    long long words = 0;
    long long bad = 0;
};

void expect_word(tally &t, char const *what, char const *path, std::int64_t n, std::int64_t i,
                 double want, double got) {
    ++t.words;
    if (!same(want, got)) {
        if (++t.bad <= 20) {
            ADD_FAILURE() << path << " " << what << " n=" << n << " i=" << i << ": got "
                          << bt_test::show(got) << ", scalar " << bt_test::show(want);
        }
    }
}

void check_path(array_kernels const &k, tally &t, std::mt19937_64 &rng, std::int64_t n,
                std::size_t in_off, std::size_t out_off) {
    inputs const in(rng, n, in_off);
    outputs out(n, out_off);
    double const *a0 = in.p[0];
    double const *a1 = in.p[1];
    double const *b0 = in.p[2];
    double const *b1 = in.p[3];
    auto const at = [](double const *p, std::int64_t i) { return p[i]; };

    k.two_sum(out.p[0], out.p[1], a0, b0, n);
    for (std::int64_t i = 0; i < n; ++i) {
        dd_value const r = binotetra::two_sum(at(a0, i), at(b0, i));
        expect_word(t, "two_sum hi", k.path, n, i, r.hi, out.p[0][i]);
        expect_word(t, "two_sum lo", k.path, n, i, r.lo, out.p[1][i]);
    }
    k.two_prod(out.p[0], out.p[1], a0, b0, n);
    for (std::int64_t i = 0; i < n; ++i) {
        dd_value const r = binotetra::two_prod(at(a0, i), at(b0, i));
        expect_word(t, "two_prod hi", k.path, n, i, r.hi, out.p[0][i]);
        expect_word(t, "two_prod lo", k.path, n, i, r.lo, out.p[1][i]);
    }
    k.dd_add(out.p[0], out.p[1], a0, a1, b0, b1, n);
    for (std::int64_t i = 0; i < n; ++i) {
        dd_value const r = binotetra::dd_add({at(a0, i), at(a1, i)}, {at(b0, i), at(b1, i)});
        expect_word(t, "dd_add hi", k.path, n, i, r.hi, out.p[0][i]);
        expect_word(t, "dd_add lo", k.path, n, i, r.lo, out.p[1][i]);
    }
    k.dd_div(out.p[0], out.p[1], a0, a1, b0, b1, n);
    for (std::int64_t i = 0; i < n; ++i) {
        dd_value const r = binotetra::dd_div({at(a0, i), at(a1, i)}, {at(b0, i), at(b1, i)});
        expect_word(t, "dd_div hi", k.path, n, i, r.hi, out.p[0][i]);
        expect_word(t, "dd_div lo", k.path, n, i, r.lo, out.p[1][i]);
    }
    // The root also of |a| so that most words take the Newton step; zeros of
    // both signs come from the special words.
    std::vector<double> m0(static_cast<std::size_t>(n) + 1);
    std::vector<double> m1(static_cast<std::size_t>(n) + 1);
    for (std::int64_t i = 0; i < n; ++i) {
        bool const pos = (i % 3) != 0;
        m0[static_cast<std::size_t>(i)] = pos ? std::fabs(at(a0, i)) : at(a0, i);
        m1[static_cast<std::size_t>(i)] = (i % 5) == 0 ? 0.0 : at(a1, i);
    }
    k.dd_sqrt(out.p[0], out.p[1], m0.data(), m1.data(), n);
    for (std::int64_t i = 0; i < n; ++i) {
        auto const j = static_cast<std::size_t>(i);
        dd_value const r = binotetra::dd_sqrt({m0[j], m1[j]});
        expect_word(t, "dd_sqrt hi", k.path, n, i, r.hi, out.p[0][i]);
        expect_word(t, "dd_sqrt lo", k.path, n, i, r.lo, out.p[1][i]);
    }
    k.nint(out.p[0], a0, n);
    k.floor(out.p[1], a0, n);
    for (std::int64_t i = 0; i < n; ++i) {
        expect_word(t, "nint", k.path, n, i, binotetra::nint_d(at(a0, i)), out.p[0][i]);
        expect_word(t, "floor", k.path, n, i, std::floor(at(a0, i)), out.p[1][i]);
    }
    // Nothing written outside the n words.
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < out.buf[c].size(); ++i) {
            bool const inside = i >= out_off && i < out_off + static_cast<std::size_t>(n);
            if (!inside && bt_test::bits(out.buf[c][i]) != bt_test::bits(12345.0)) {
                ADD_FAILURE() << k.path << " wrote outside its output, n=" << n;
            }
        }
    }
}

// The first calls in the process, from many threads at once.
TEST(CpuPaths, FirstCallsFromManyThreadsAgree) {
    std::vector<std::thread> threads;
    std::vector<int> seen(16, -1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back(
            [&seen, i] { seen[i] = static_cast<int>(binotetra::simd::chosen_cpu_path()); });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (int s : seen) {
        EXPECT_EQ(s, static_cast<int>(binotetra::simd::chosen_cpu_path()));
    }
}

TEST(CpuPaths, DispatchChoosesAPathThisCpuSupports) {
    cpu_path const detected = binotetra::simd::detected_cpu_path();
    cpu_path const chosen = binotetra::simd::chosen_cpu_path();
    std::printf("detected path: %s; chosen path: %s (%s, %d words)\n",
                binotetra::simd::cpu_path_name(detected), binotetra::simd::cpu_path_name(chosen),
                binotetra::simd::chosen_array_kernels().path,
                binotetra::simd::chosen_array_kernels().width);
    EXPECT_LE(static_cast<int>(chosen), static_cast<int>(detected));
    bool found = false;
    for (path_entry const &p : built_paths()) {
        if (p.path == chosen) {
            found = true;
            EXPECT_EQ(p.kernels, &binotetra::simd::chosen_array_kernels());
        }
    }
    EXPECT_TRUE(found) << "the chosen path is not built";
    // The widest path built that the CPU supports.
    cpu_path widest = cpu_path::portable;
    for (path_entry const &p : built_paths()) {
        if (static_cast<int>(p.path) <= static_cast<int>(detected)) {
            widest = p.path;
        }
    }
    EXPECT_EQ(chosen, widest);
}

TEST(CpuPaths, EveryPathGivesTheScalarBits) {
    std::printf("seed 0x%016" PRIX64 "\n", kSeed);
    cpu_path const detected = binotetra::simd::detected_cpu_path();
    int tested = 0;
    for (path_entry const &p : built_paths()) {
        if (static_cast<int>(p.path) > static_cast<int>(detected)) {
            std::printf("path %-8s skipped: this CPU lacks it\n", p.kernels->path);
            continue;
        }
        std::mt19937_64 rng(kSeed);
        tally t;
        std::vector<std::int64_t> lengths;
        for (std::int64_t n = 0; n <= 15; ++n) {
            lengths.push_back(n);
        }
        lengths.push_back(1021);
        for (std::int64_t n : lengths) {
            for (std::size_t in_off = 0; in_off < 4; ++in_off) {
                for (std::size_t out_off : {std::size_t{0}, std::size_t{3}}) {
                    check_path(*p.kernels, t, rng, n, in_off, (in_off + out_off) % 4);
                }
            }
        }
        std::printf("path %-8s %d words per lane: %lld words compared, %lld differ\n",
                    p.kernels->path, p.kernels->width, t.words, t.bad);
        EXPECT_EQ(t.bad, 0);
        ++tested;
    }
    EXPECT_GE(tested, 1);
}

}  // namespace
