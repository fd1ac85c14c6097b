// Every CPU path gives, word for word, the bits of the scalar kernels: the
// lane kernels of the four libraries (ddsqrt, qdsqrt, qdpow, and the
// products and squares of ddip, ddnorm_two, qdip, qdnorm_two, the column
// updates and the inverse's row sums of the matrix routines of binolin and
// tetralin) on random
// arrays with special values mixed in, every tail length up to 15 elements
// past the last full lane and a long array, with the inputs and outputs at
// different misalignments, and in place.  Each path the CPU supports is
// called directly; the dispatched path must be the widest of them.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "binofun/paths.hpp"
#include "binolin/paths.hpp"
#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/simd/dispatch.hpp"
#include "tests/support/bits.hpp"
#include "tetrafun/paths.hpp"
#include "tetrafun/qdpow.hpp"
#include "tetralin/paths.hpp"

namespace {

using binotetra::dd_value;
using binotetra::qd_value;
using binotetra::simd::cpu_path;
using bt_test::same;

// The seed is fixed so that a failing run can be repeated. The standard fixes the output of
// mt19937_64 but not that of the distributions, so another standard library may draw other test
// numbers from the same seed.
std::uint64_t const kSeed = 0x5EED0CB7ull;

// One path of the build with its four kernel tables. The pointers refer to the library's own
// tables and own nothing; the dispatch test compares them by address, so an entry must hold the
// table itself and not a copy.
struct path_entry {
    cpu_path path;
    binotetra::binofun_lanes const *binofun;
    binotetra::tetrafun_lanes const *tetrafun;
    binotetra::binolin_lanes const *binolin;
    binotetra::tetralin_lanes const *tetralin;
};

// Pastes the path's name into both the enumerator and the namespace path_<name>, so the tag and
// the four tables of an entry cannot come from different paths.
#define BT_ENTRY(p)                                                                             \
    path_entry {                                                                                \
        cpu_path::p, &binotetra::path_##p::binofun_paths, &binotetra::path_##p::tetrafun_paths, \
            &binotetra::path_##p::binolin_paths, &binotetra::path_##p::tetralin_paths           \
    }

// The paths this build contains.
std::vector<path_entry> built_paths() {
    // Keep the entries in the order narrow to wide: the dispatch test takes the last entry that
    // the CPU supports as the widest one.
    std::vector<path_entry> v;
    v.push_back(BT_ENTRY(portable));
#ifdef BT_HAVE_PATH_SSE2
    v.push_back(BT_ENTRY(sse2));
#endif
#ifdef BT_HAVE_PATH_AVX2
    v.push_back(BT_ENTRY(avx2));
#endif
#ifdef BT_HAVE_PATH_AVX512
    v.push_back(BT_ENTRY(avx512));
#endif
    return v;
}

// Words that take the special branches: zeros, infinities, NaN, the largest
// and smallest magnitudes, integers and half-integers, the split's limit.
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

// One draw in ten is a special word. The others are a number from [-1, 1) scaled by a power of two
// from 2^-60 to 2^60, for example 0.75 with exponent 3 gives 6.0, so that operands of very
// different magnitudes meet in one operation.
double draw(std::mt19937_64 &rng) {
    if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
        return kSpecial[std::uniform_int_distribution<std::size_t>(0, kSpecial.size() - 1)(rng)];
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    return std::ldexp(u(rng), std::uniform_int_distribution<int>(-60, 60)(rng));
}

// K component arrays of n numbers at offset off: each word below half an
// ulp of the one before (or, now and then, a special word).  positive:
// mostly non-negative leading words, so that roots take the Newton steps.
struct arrays {
    // The number 12345.0 fills the words before the offset and the eight after the last element;
    // untouched() later looks for changes there. The pointers p lead into this object's buffers,
    // but the implicit copy takes them over unchanged, so a copy still points into its source
    // until each p[j] is set again.
    std::vector<double> buf[4];
    double *p[4] = {};
    arrays(std::mt19937_64 &rng, int k, std::int64_t n, std::size_t off, bool positive) {
        std::uniform_real_distribution<double> u(-0.5, 0.5);
        for (int j = 0; j < k; ++j) {
            buf[j].assign(static_cast<std::size_t>(n) + off + 8, 12345.0);
            p[j] = buf[j].data() + off;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            double w = draw(rng);
            // Every third element keeps its drawn sign, so negative leading words still reach the
            // root kernels.
            if (positive && i % 3 != 0) {
                w = std::fabs(w);
            }
            for (int j = 0; j < k; ++j) {
                p[j][i] = w;
                // The factor is at most 2^-53 in magnitude: a word of 1.0 with u = 0.25 is
                // followed by 2^-54. A zero stays zero, and an infinity or NaN carries on into the
                // lower words.
                w = w * u(rng) * 0x1p-52;
                // With a chance of one in sixteen the next word breaks this pattern: it becomes
                // zero where i is a multiple of 5, else a fresh draw that may be larger than the
                // word before it. The kernels must match the scalar code on such unnormalised
                // input too.
                if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
                    w = i % 5 == 0 ? 0.0 : draw(rng);
                }
            }
        }
    }
    double const *const *in() const { return p; }
    // Both accessors read through p, so i counts from the first element after the offset, and
    // after a copy they give the copy's values only once p has been set again.
    dd_value dd(std::int64_t i) const { return {p[0][i], p[1][i]}; }
    qd_value qd(std::int64_t i) const { return {p[0][i], p[1][i], p[2][i], p[3][i]}; }
};

// Counts per path: words compared, words that differ.
struct tally {
    long long words = 0;
    long long bad = 0;
};

// Compares the words of one call of check_path. The tally is held by reference and adds up over
// all lengths and offsets of a path, while n belongs to this call and appears in the messages.
struct checker {
    tally &t;
    std::string path;
    std::int64_t n;

    void word(char const *what, std::int64_t i, double want, double got) {
        ++t.words;
        // The count goes up only on a difference, and only the first 20 of a path are printed.
        // Later ones still count, and the check of the total at the end of the path's run fails on
        // them.
        if (!same(want, got) && ++t.bad <= 20) {
            ADD_FAILURE() << path << " " << what << " n=" << n << " i=" << i << ": got "
                          << bt_test::show(got) << ", scalar " << bt_test::show(want);
        }
    }
    void dd(char const *what, std::int64_t i, dd_value want, arrays const &out) {
        word(what, i, want.hi, out.p[0][i]);
        word(what, i, want.lo, out.p[1][i]);
    }
    void qd(char const *what, std::int64_t i, qd_value want, arrays const &out) {
        word(what, i, want.c0, out.p[0][i]);
        word(what, i, want.c1, out.p[1][i]);
        word(what, i, want.c2, out.p[2][i]);
        word(what, i, want.c3, out.p[3][i]);
    }
    // Nothing written outside the n elements.
    void untouched(char const *what, arrays const &out, int k, std::size_t off) {
        // The compare is on bits, and one report per call is enough, hence the return. For n = 0
        // no index is inside, so the whole buffer must be unchanged.
        for (int j = 0; j < k; ++j) {
            for (std::size_t i = 0; i < out.buf[j].size(); ++i) {
                bool const inside = i >= off && i < off + static_cast<std::size_t>(n);
                if (!inside && bt_test::bits(out.buf[j][i]) != bt_test::bits(12345.0)) {
                    ADD_FAILURE() << path << " " << what << " wrote outside its output, n=" << n;
                    return;
                }
            }
        }
    }
};

// Exponents of qdpow: zero of both signs, small and large powers, negative
// ones, fractions, and those without an integer part.
std::vector<double> const kExponents = {0.0,   -0.0,   1.0,    2.0,          3.5,
                                        17.0,  -1.0,   -5.9,   40.0,         0.25,
                                        1e300, 0x1p63, 0x1p62, bt_test::NaN, -bt_test::Inf};

// Runs each kernel of one path on fresh random input and compares it with the scalar functions
// element by element. The round number selects the exponent, the special words and the row count,
// so that these vary along with lengths and offsets. The draws do not depend on the path, which
// keeps the input the same for all of them.
void check_path(path_entry const &p, tally &t, std::mt19937_64 &rng, std::int64_t n,
                std::size_t in_off, std::size_t out_off, int round) {
    checker c{t, p.binofun->path, n};
    // The element-wise kernels, out of place and in place.
    {
        arrays const a(rng, 2, n, in_off, true);
        // Built with n = 0, which draws nothing from the generator, then sized and filled by hand.
        // The assign may move the buffer, so p is taken again after it.
        arrays r(rng, 2, 0, out_off, false);
        for (int j = 0; j < 2; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.binofun->ddsqrt(r.p, a.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddsqrt", i, binotetra::dd_sqrt(a.dd(i)), r);
        }
        c.untouched("ddsqrt", r, 2, out_off);
        arrays b = a;
        for (int j = 0; j < 2; ++j) {
            // Without this the copy's pointers would still lead into a, and the in-place call
            // would overwrite the very input from which the expected values are computed below.
            b.p[j] = b.buf[j].data() + in_off;
        }
        p.binofun->ddsqrt(b.p, b.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddsqrt in place", i, binotetra::dd_sqrt(a.dd(i)), b);
        }
    }
    {
        arrays const a(rng, 4, n, in_off, true);
        arrays r(rng, 4, 0, out_off, false);
        for (int j = 0; j < 4; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.tetrafun->qdsqrt(r.p, a.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdsqrt", i, binotetra::qd_sqrt(a.qd(i)), r);
        }
        c.untouched("qdsqrt", r, 4, out_off);
        // There are 15 exponents and 8 rounds to each length, so the pairing shifts from one
        // length to the next. The long array has rounds 128 to 135 and gets entries 8 to 14 and
        // then 0.
        double const e = kExponents[static_cast<std::size_t>(round) % kExponents.size()];
        p.tetrafun->qdpow(r.p, a.in(), e, n);
        for (std::int64_t i = 0; i < n; ++i) {
            // Both zeros compare equal to 0.0, so for either one the expected result is exactly
            // one for every base, NaN and infinities included, without a call of qd_pow.
            qd_value const want =
                e == 0.0 ? qd_value{1.0, 0.0, 0.0, 0.0} : binotetra::qd_pow(a.qd(i), e);
            c.qd("qdpow", i, want, r);
        }
        c.untouched("qdpow", r, 4, out_off);
        arrays b = a;
        for (int j = 0; j < 4; ++j) {
            b.p[j] = b.buf[j].data() + in_off;
        }
        p.tetrafun->qdsqrt(b.p, b.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdsqrt in place", i, binotetra::qd_sqrt(a.qd(i)), b);
        }
    }
    // The terms of the reductions.
    {
        arrays const x(rng, 2, n, in_off, false);
        // The second operand starts at another offset than the first, so a kernel cannot rely on
        // both having the same alignment.
        arrays const y(rng, 2, n, (in_off + 1) % 4, false);
        arrays r(rng, 2, 0, out_off, false);
        for (int j = 0; j < 2; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.binolin->ip_products(r.p, x.in(), y.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddip products", i, binotetra::dd_mul(x.dd(i), y.dd(i)), r);
        }
        p.binolin->norm_squares(r.p, x.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddnorm_two squares", i, binotetra::dd_mul(x.dd(i), x.dd(i)), r);
        }
        // The guard words are not refilled between the two calls, so one check covers the products
        // and the squares.
        c.untouched("binolin terms", r, 2, out_off);
    }
    {
        arrays const x(rng, 4, n, in_off, false);
        arrays const y(rng, 4, n, (in_off + 3) % 4, false);
        arrays r(rng, 4, 0, out_off, false);
        for (int j = 0; j < 4; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.tetralin->ip_products(r.p, x.in(), y.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdip products", i, binotetra::qd_mul(x.qd(i), y.qd(i)), r);
        }
        p.tetralin->norm_squares(r.p, x.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            // The reference here is qd_sqr, whereas the double-double squares are compared with
            // dd_mul. Bits are compared, so each reference has to be the scalar operation that the
            // kernel follows, not just one of equal mathematical value.
            c.qd("qdnorm_two squares", i, binotetra::qd_sqr(x.qd(i)), r);
        }
        c.untouched("tetralin terms", r, 4, out_off);
    }
    // The column updates, a[i] = a[i] - x[i] * u in place in a; every third
    // round u leads with a special word.
    for (int k : {2, 4}) {
        arrays const a(rng, k, n, out_off, false);
        arrays const x(rng, k, n, in_off, false);
        arrays uw(rng, k, 1, 0, false);
        if (round % 3 == 0) {
            // Only the leading word is replaced; the lower ones stay as drawn. Dividing the round
            // by 3 before the remainder steps through the list one entry at a time: round 0 takes
            // the first, round 3 the second.
            uw.p[0][0] = kSpecial[static_cast<std::size_t>(round / 3) % kSpecial.size()];
        }
        arrays r = a;
        for (int j = 0; j < k; ++j) {
            r.p[j] = r.buf[j].data() + out_off;
        }
        // The kernel takes the scalar as consecutive words, while arrays keeps each component in
        // its own buffer, so the words are gathered here.
        double u_words[4] = {};
        for (int j = 0; j < k; ++j) {
            u_words[j] = uw.p[j][0];
        }
        if (k == 2) {
            dd_value const u{u_words[0], u_words[1]};
            p.binolin->column_update(r.p, x.in(), u_words, n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.dd("ddgauss/ddlu/ddinv column update", i,
                     binotetra::dd_sub(a.dd(i), binotetra::dd_mul(x.dd(i), u)), r);
            }
        } else {
            qd_value const u{u_words[0], u_words[1], u_words[2], u_words[3]};
            p.tetralin->column_update(r.p, x.in(), u_words, n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.qd("qdgauss/qdlu/qdinv column update", i,
                     binotetra::qd_sub(a.qd(i), binotetra::qd_mul(x.qd(i), u)), r);
            }
        }
        c.untouched("column update", r, k, out_off);
    }
    // The row sums of the inverse's substitutions, t[i] = t[i] - sum of
    // c_k * w(k, i) over count rows of w (then divided by d): up to 17 rows,
    // more than a block of lanes holds, a leading dimension past the row
    // and coefficients three elements apart; every third round d leads with
    // a special word.
    for (int k : {2, 4}) {
        // Gives 0 to 17 rows: round 43 has n = 5, hence 3 * 5 + 2 = 17. With a count of 0 the sum
        // is empty and the expected value is the row minus zero.
        std::int64_t const count = (round % 4) * 5 + n % 3;
        std::int64_t const ld = n + 3;
        std::int64_t const cs = 3;
        arrays const w(rng, k, count * ld, in_off, false);
        arrays const cf(rng, k, count * cs, (in_off + 1) % 4, false);
        arrays const row(rng, k, n, out_off, false);
        arrays dw(rng, k, 1, 0, false);
        if (round % 3 == 0) {
            dw.p[0][0] = kSpecial[static_cast<std::size_t>(round / 3) % kSpecial.size()];
        }
        // Both passes start from the same row, copied anew, since the kernel overwrites it. The
        // first passes a null divisor, which asks for the sums without the division.
        for (bool const divide : {false, true}) {
            arrays r = row;
            for (int j = 0; j < k; ++j) {
                r.p[j] = r.buf[j].data() + out_off;
            }
            double const *const d = divide ? dw.p[0] : nullptr;
            double d_words[4] = {};
            for (int j = 0; j < k; ++j) {
                d_words[j] = dw.p[j][0];
            }
            if (k == 2) {
                p.binolin->row_update(r.p, w.in(), ld, cf.in(), cs, count,
                                      d != nullptr ? d_words : nullptr, n);
                for (std::int64_t i = 0; i < n; ++i) {
                    dd_value s{0.0, 0.0};
                    // The sum starts at zero, takes the rows in rising order and is subtracted
                    // from the row once at the end. Rounded additions are not associative, so
                    // another order could change the last bits and the comparison would fail.
                    for (std::int64_t j = 0; j < count; ++j) {
                        s = binotetra::dd_add(s,
                                              binotetra::dd_mul(cf.dd(j * cs), w.dd(j * ld + i)));
                    }
                    dd_value want = binotetra::dd_sub(row.dd(i), s);
                    if (divide) {
                        want = binotetra::dd_div(want, dw.dd(0));
                    }
                    c.dd(divide ? "ddinv back row sums" : "ddinv forward row sums", i, want, r);
                }
            } else {
                p.tetralin->row_update(r.p, w.in(), ld, cf.in(), cs, count,
                                       d != nullptr ? d_words : nullptr, n);
                for (std::int64_t i = 0; i < n; ++i) {
                    qd_value s{0.0, 0.0, 0.0, 0.0};
                    for (std::int64_t j = 0; j < count; ++j) {
                        s = binotetra::qd_add(s,
                                              binotetra::qd_mul(cf.qd(j * cs), w.qd(j * ld + i)));
                    }
                    qd_value want = binotetra::qd_sub(row.qd(i), s);
                    if (divide) {
                        want = binotetra::qd_div(want, dw.qd(0));
                    }
                    c.qd(divide ? "qdinv back row sums" : "qdinv forward row sums", i, want, r);
                }
            }
            c.untouched("row sums", r, k, out_off);
        }
    }
}

// The first calls in the process, from many threads at once.
TEST(CpuPaths, FirstCallsFromManyThreadsAgree) {
    // By default gtest runs the tests of a suite in the order of definition, so this one must stay
    // first: after an earlier call of chosen_cpu_path() the threads would no longer make the first
    // one.
    std::vector<std::thread> threads;
    std::vector<int> seen(16, -1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own int and the vector is not resized meanwhile, so the
        // writes need no lock. They are read after the joins.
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

TEST(CpuPaths, DispatchChoosesTheWidestPathThisCpuSupports) {
    cpu_path const detected = binotetra::simd::detected_cpu_path();
    cpu_path const chosen = binotetra::simd::chosen_cpu_path();
    binotetra::binofun_lanes const &table = BT_CHOSEN_PATH_TABLE(binofun_paths);
    std::printf("detected path: %s; chosen path: %s (%s, %d words)\n",
                binotetra::simd::cpu_path_name(detected), binotetra::simd::cpu_path_name(chosen),
                table.path, table.width);
    cpu_path widest = cpu_path::portable;
    for (path_entry const &p : built_paths()) {
        // The last entry not above the detected path wins. If the CPU has AVX2 and the build also
        // contains avx512, that entry is passed over and avx2 remains the expected choice.
        if (static_cast<int>(p.path) <= static_cast<int>(detected)) {
            widest = p.path;
        }
        if (p.path == chosen) {
            // Addresses are compared, so the dispatcher must hand out the chosen path's own table.
            EXPECT_EQ(p.binofun, &table);
            EXPECT_EQ(p.tetralin, &BT_CHOSEN_PATH_TABLE(tetralin_paths));
        }
    }
    EXPECT_EQ(chosen, widest);
}

TEST(CpuPaths, EveryPathGivesTheScalarBits) {
    std::printf("seed 0x%016" PRIX64 "\n", kSeed);
    cpu_path const detected = binotetra::simd::detected_cpu_path();
    int tested = 0;
    for (path_entry const &p : built_paths()) {
        // Calling a path above the detected one could execute instructions that the CPU does not
        // have and end the process, so it is skipped before any kernel is touched.
        if (static_cast<int>(p.path) > static_cast<int>(detected)) {
            std::printf("path %-12s skipped: this CPU lacks it\n", p.binofun->path);
            continue;
        }
        // Seeding anew for each path gives all of them the same input, so their results can be
        // compared and a failure does not depend on which paths ran before.
        std::mt19937_64 rng(kSeed);
        tally t;
        std::vector<std::int64_t> lengths;
        for (std::int64_t n = 0; n <= 15; ++n) {
            lengths.push_back(n);
        }
        // 1021 is odd, so it leaves a tail for any even lane width: with 8 words per lane it is
        // 127 full lanes and 5 elements.
        lengths.push_back(1021);
        int round = 0;
        for (std::int64_t n : lengths) {
            for (std::size_t in_off = 0; in_off < 4; ++in_off) {
                for (std::size_t out_off : {std::size_t{0}, std::size_t{3}}) {
                    // The output offset equals the input offset or lies three further modulo 4:
                    // input offset 2 is paired with 2 and with 1. This covers operands aligned
                    // alike and differently.
                    check_path(p, t, rng, n, in_off, (in_off + out_off) % 4, round++);
                }
            }
        }
        std::printf("path %-12s %d words per lane: %lld words compared, %lld differ\n",
                    p.binofun->path, p.binofun->width, t.words, t.bad);
        EXPECT_EQ(t.bad, 0);
        ++tested;
    }
    // If every path were skipped, nothing would be compared and no difference counted; this keeps
    // such a run from passing.
    EXPECT_GE(tested, 1);
}

}  // namespace
