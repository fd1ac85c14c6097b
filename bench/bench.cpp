// bench: speed of the binotetra exports next to MPFR and GCC's __float128.
//
// For every export the program writes one file of random inputs (a fixed
// seed, so the same file on every run and machine), reads it back and runs
// on exactly those inputs:
//
//   binotetra   the export, called as a host calls it: component arrays
//               and size cells through the public headers;
//   MPFR        at 106 bits for the double-double exports and 212 bits for
//               the quad-double ones, on the same values (exact at that
//               precision), every result correctly rounded;
//   __float128  libquadmath (113 bits), on the same values rounded to 113
//               bits.
//
// Throughput is the time per element of a run over the whole input,
// latency the time per call when the next call's input address depends on
// the previous result (so the calls cannot overlap), both the minimum over
// repeated runs.  Beside each time the program prints the worst relative
// error of that peer's results, as bits, against MPFR at 448 bits (the
// oracle of the tests, tests/support/mpfr.hpp) on the
// peer's own inputs.
//
// Usage:
//   bench [--dir DIR] [--time SECONDS] [--only NAME,NAME...]
//   bench --run NAME [--count C]    (one short run of one export, for
//                                    bench/callgrind.sh)
#include <mpfr.h>
#include <quadmath.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "bench/machine.hpp"
#include "bench/opcount.hpp"
#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tests/support/mpfr.hpp"
#include "tetrafun.h"
#include "tetralin.h"
#define BT_SHAPE_LINKED
#include "tests/support/shape_calls.h"

#ifndef BINOTETRA_BENCH_INPUTS
#define BINOTETRA_BENCH_INPUTS "bench-inputs"
#endif

namespace {

using f128 = __float128;

constexpr std::uint64_t kSeed = 0x62696e6f74657472;  // "binotetr"
constexpr std::size_t kCount = 4096;                 // elements per run (one-argument functions)
constexpr std::size_t kReduce = 100000;              // elements of the reductions
constexpr std::size_t kRunOrder = 32;                // order of the matrices for --run
constexpr long kPowExponent = 17;                    // qdpow: 4 squarings, 2 products
constexpr mpfr_prec_t kRefPrec = bt_mp::PREC;        // reference precision
constexpr mpfr_prec_t kWorkPrec = 640;               // exact sums of binary64 words

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

std::uint64_t bits(f128 x) {
    std::uint64_t u[2];
    std::memcpy(u, &x, sizeof u);
    return u[0] ^ u[1];
}

std::uint64_t bits(mpfr_srcptr x) {
    mp_limb_t l;
    std::memcpy(&l, mpfr_custom_get_significand(x), sizeof l);
    return static_cast<std::uint64_t>(l);
}

// Zero, but the compiler cannot know it: index + (result & mask) makes the
// next call's input address depend on the previous result.
std::uint64_t opaque_zero() {
    std::uint64_t z = 0;
    asm volatile("" : "+r"(z));
    return z;
}

double now_ns() {
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double g_budget_ns = 0.25e9;  // measuring time per figure
volatile double g_sink;       // keeps inline results alive

// The figures of one table row are measured together, in rounds: each
// round runs every job once (its setup untimed, then its run timed), and
// rounds go on until they have taken the budget of all the jobs (at least 10
// rounds, or 3 when they are long; at most 2000); each job keeps the 10th
// percentile of its times, which discards the runs another process on the
// same core disturbed without relying on the single luckiest one.
// Interleaving gives every peer the same share of whatever else the machine
// is doing.
struct job {
    std::function<void()> setup, run;
    double *out;   // receives the 10th percentile * scale
    double scale;  // 1 / elements (or work units)
    std::vector<double> times;
};

// The 10th percentile of the times (the minimum for fewer than 10).
double percentile10(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 10];
}

struct timing {
    std::vector<job> jobs;
    void add(
        double *out, double scale, std::function<void()> run, std::function<void()> setup = [] {}) {
        jobs.push_back({std::move(setup), std::move(run), out, scale, {}});
    }
    void measure() {
        for (job &j : jobs) {  // warm caches and branch predictors
            j.setup();
            j.run();
        }
        double spent = 0.0;
        double const budget = g_budget_ns * static_cast<double>(jobs.size());
        // At least 10 rounds (3 when the rounds are long: the large
        // matrices), then on until the budget is spent.
        for (int round = 0;
             round < 2000 && (round < 3 || (round < 10 && spent < 8.0 * budget) || spent < budget);
             ++round) {
            for (job &j : jobs) {
                j.setup();
                double const t0 = now_ns();
                j.run();
                double const dt = now_ns() - t0;
                j.times.push_back(dt);
                spent += dt;
            }
        }
        for (job const &j : jobs) {
            *j.out = percentile10(j.times) * j.scale;
        }
    }
};

// splitmix64: a fixed, portable stream of 64-bit words.
struct rng {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
};

// An owned array of MPFR numbers of one precision (the oracle's).
using mp_array = bt_mp::vector;

// ---------------------------------------------------------------------------
// Inputs: generation, the file, and each peer's view of them
// ---------------------------------------------------------------------------

// Binary64 words of the inputs, one array per component (component-array
// layout, as the exports take them).
struct words {
    int k = 0;  // 2 or 4
    std::size_t count = 0;
    std::vector<double> c[4];
};

// u uniform in [0, 1) with 424 random bits, exact at kWorkPrec.
void uniform(mpfr_ptr u, rng &g) {
    mpfr_set_zero(u, 1);
    for (int i = 1; i <= 8; ++i) {
        double const d = std::ldexp(static_cast<double>(g.next() >> 11), -53 * i);
        mpfr_add_d(u, u, d, MPFR_RNDN);
    }
}

// Splits x (of at most 53*k bits) into k binary64 words by successive
// rounding; the words add up to x exactly.
void split_words(mpfr_srcptr x, int k, double *out) {
    mpfr_t r;
    mpfr_init2(r, kWorkPrec);
    mpfr_set(r, x, MPFR_RNDN);
    for (int i = 0; i < k; ++i) {
        out[i] = mpfr_get_d(r, MPFR_RNDN);
        mpfr_sub_d(r, r, out[i], MPFR_RNDN);
    }
    if (!mpfr_zero_p(r)) {
        std::fprintf(stderr, "bench: an input does not split into %d words\n", k);
        std::exit(1);
    }
    mpfr_clear(r);
}

// The exact value of k words (exact at kWorkPrec).
void join_words(mpfr_ptr r, double const *w, int k) {
    bt_mp::set_sum(r, w, k);
}

// x rounded to 113 bits, as a __float128: three binary64 words of the
// rounded value add up to it exactly in __float128 arithmetic.
f128 to_f128(mpfr_srcptr x) {
    mpfr_t r;
    mpfr_init2(r, 113);
    mpfr_set(r, x, MPFR_RNDN);
    double w[3] = {};
    split_words(r, 3, w);
    mpfr_clear(r);
    return (static_cast<f128>(w[0]) + static_cast<f128>(w[1])) + static_cast<f128>(w[2]);
}

// The exact value of a __float128 (at kWorkPrec).
void from_f128(mpfr_ptr r, f128 q) {
    double const w0 = static_cast<double>(q);
    f128 const q1 = q - static_cast<f128>(w0);
    double const w1 = static_cast<double>(q1);
    double const w2 = static_cast<double>(q1 - static_cast<f128>(w1));
    double const w[3] = {w0, w1, w2};
    join_words(r, w, 3);
}

// The inputs of one function: `count` values drawn at random, rounded to
// 53*k bits and split into k words.  Values are uniform in [lo, hi), or
// 2^u with u uniform in [lo, hi) when log_scale is set; a matrix adds
// `diag` to its diagonal (so that elimination without pivoting is stable).
struct draw {
    double lo, hi;
    bool log_scale = false;
    std::size_t matrix_order = 0;  // entries of an n*n matrix come first
    double diag = 0.0;
    bool whole = false;  // every value rounded to an integer
};

words generate(int k, std::size_t count, draw const &d, std::uint64_t seed) {
    rng g{seed};
    words w;
    w.k = k;
    w.count = count;
    for (int i = 0; i < k; ++i) {
        w.c[i].resize(count);
    }
    mpfr_t u, x;
    mpfr_init2(u, kWorkPrec);
    mpfr_init2(x, 53 * k);
    for (std::size_t i = 0; i < count; ++i) {
        uniform(u, g);
        mpfr_mul_d(u, u, d.hi - d.lo, MPFR_RNDN);
        mpfr_add_d(u, u, d.lo, MPFR_RNDN);
        if (d.log_scale) {
            mpfr_exp2(u, u, MPFR_RNDN);
        }
        std::size_t const n = d.matrix_order;
        if (n != 0 && i < n * n && i % n == i / n) {
            mpfr_add_d(u, u, d.diag, MPFR_RNDN);
        }
        if (d.whole) {
            mpfr_round(u, u);
        }
        mpfr_set(x, u, MPFR_RNDN);
        double out[4] = {};
        split_words(x, k, out);
        for (int j = 0; j < k; ++j) {
            w.c[j][i] = out[j];
        }
    }
    mpfr_clear(u);
    mpfr_clear(x);
    return w;
}

// File: one text line "binotetra-bench NAME words=K count=N seed=S", then
// the K component arrays of N little-endian binary64 values each.
void write_file(std::string const &path, std::string const &name, words const &w,
                std::uint64_t seed) {
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fprintf(f, "binotetra-bench %s words=%d count=%zu seed=%llu\n", name.c_str(), w.k, w.count,
                 static_cast<unsigned long long>(seed));
    for (int i = 0; i < w.k; ++i) {
        std::fwrite(w.c[i].data(), sizeof(double), w.count, f);
    }
    std::fclose(f);
}

words read_file(std::string const &path) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    char name[64];
    int k = 0;
    std::size_t count = 0;
    unsigned long long seed = 0;
    words w;
    if (std::fscanf(f, "binotetra-bench %63s words=%d count=%zu seed=%llu", name, &k, &count,
                    &seed) != 4 ||
        std::fgetc(f) != '\n' || (k != 2 && k != 4)) {
        std::fprintf(stderr, "bench: %s is not an input file\n", path.c_str());
        std::exit(1);
    }
    w.k = k;
    w.count = count;
    for (int i = 0; i < k; ++i) {
        w.c[i].resize(count);
        if (std::fread(w.c[i].data(), sizeof(double), count, f) != count) {
            std::fprintf(stderr, "bench: %s is truncated\n", path.c_str());
            std::exit(1);
        }
    }
    std::fclose(f);
    return w;
}

// The values of words [first, first + n) as MPFR numbers of the array's
// precision (exact) and as __float128 (rounded to 113 bits).
void to_mpfr(mp_array &out, words const &w, std::size_t first, std::size_t n) {
    mpfr_t x;
    mpfr_init2(x, kWorkPrec);
    for (std::size_t i = 0; i < n; ++i) {
        double c[4] = {};
        for (int j = 0; j < w.k; ++j) {
            c[j] = w.c[j][first + i];
        }
        join_words(x, c, w.k);
        if (mpfr_set(out[i], x, MPFR_RNDN) != 0) {
            std::fprintf(stderr, "bench: an input is not exact at %ld bits\n",
                         static_cast<long>(mpfr_get_prec(out[i])));
            std::exit(1);
        }
    }
    mpfr_clear(x);
}

std::vector<f128> to_f128(words const &w, std::size_t first, std::size_t n) {
    std::vector<f128> q(n);
    mpfr_t x;
    mpfr_init2(x, kWorkPrec);
    for (std::size_t i = 0; i < n; ++i) {
        double c[4] = {};
        for (int j = 0; j < w.k; ++j) {
            c[j] = w.c[j][first + i];
        }
        join_words(x, c, w.k);
        q[i] = to_f128(x);
    }
    mpfr_clear(x);
    return q;
}

// The __float128 values as MPFR numbers (exact).
void f128_to_mpfr(mp_array &out, std::vector<f128> const &q) {
    mpfr_t x;
    mpfr_init2(x, kWorkPrec);
    for (std::size_t i = 0; i < q.size(); ++i) {
        from_f128(x, q[i]);
        mpfr_set(out[i], x, MPFR_RNDN);
    }
    mpfr_clear(x);
}

// ---------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------

// Accumulates the worst relative error of results against references, as
// bits: -log2(max |r - ref| / scale), scale = |ref| elementwise or the
// largest |ref| of the set (normwise, for matrices).
struct error_bits {
    double worst = 0.0;  // largest relative error seen
    void add(mpfr_srcptr r, mpfr_srcptr ref, mpfr_srcptr scale) {
        mpfr_t d;
        mpfr_init2(d, kWorkPrec);
        mpfr_sub(d, r, ref, MPFR_RNDN);
        mpfr_div(d, d, scale, MPFR_RNDN);
        double const e = std::fabs(mpfr_get_d(d, MPFR_RNDN));
        worst = std::isnan(e) || std::isnan(worst) ? kNaN : std::max(worst, e);
        mpfr_clear(d);
    }
    double value() const { return worst == 0.0 ? 999.0 : -std::log2(worst); }
};

// Relative error of the results in `res` (any precision) against `ref`.
double elementwise_bits(mp_array &res, mp_array &ref, std::size_t n) {
    error_bits e;
    mpfr_t s;
    mpfr_init2(s, kRefPrec);
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_abs(s, ref[i], MPFR_RNDN);
        e.add(res[i], ref[i], s);
    }
    mpfr_clear(s);
    return e.value();
}

double normwise_bits(mp_array &res, mp_array &ref, std::vector<std::size_t> const &which) {
    mpfr_t s;
    mpfr_init2(s, kRefPrec);
    mpfr_set_zero(s, 1);
    for (std::size_t i : which) {
        if (mpfr_cmpabs(ref[i], s) > 0) {
            mpfr_abs(s, ref[i], MPFR_RNDN);
        }
    }
    error_bits e;
    for (std::size_t i : which) {
        e.add(res[i], ref[i], s);
    }
    mpfr_clear(s);
    return e.value();
}

// Results given as k component arrays, as exact MPFR numbers.
void words_to_mpfr(mp_array &out, double const *const *c, int k, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        double w[4] = {};
        for (int j = 0; j < k; ++j) {
            w[j] = c[j][i];
        }
        join_words(out[i], w, k);
    }
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

struct figure {
    double thr = kNaN;   // ns per element (matrices: per work unit, n^3/3 or 4n^3/3)
    double lat = kNaN;   // ns per call
    double bits = kNaN;  // worst relative error, as bits
};

// What a row is to reach: a ratio MPFR time / binotetra time of at least
// `value`, or a binotetra time within `value` times the row's bound.
struct goal {
    enum { none, ratio, bound } kind = none;
    double value = 0.0;
};

struct line {
    std::string name;      // the export
    std::string workload;  // what one row measures, and per what
    int k = 2;             // 2: double-double, 4: quad-double
    figure peer[3];        // binotetra, MPFR, __float128
    goal target;
    // Bounds of this machine, ns per element (or work unit): arithmetic
    // throughput at the best lane width, the chain of dependent operations
    // (scalar functions: the whole call; reductions: through the
    // accumulator), and memory (bytes per element over the copy bandwidth
    // at the row's footprint).  NaN where it does not apply.
    double arith = kNaN, chain = kNaN, mem = kNaN;
    int arith_width = 1;
    double adds = 0.0, muls = 0.0, fmas = 0.0, divs = 0.0, sqrts = 0.0;  // per element
    double bytes = 0.0, footprint = 0.0;                                 // per element, in all
    std::string step;                                                    // the counted step
};

std::vector<line> g_lines;
std::vector<std::string> g_notes;

std::string fmt_time(double t) {
    char buf[32];
    if (std::isnan(t)) {
        return "-";
    }
    std::snprintf(buf, sizeof buf, t < 100.0 ? "%.1f" : "%.0f", t);
    return buf;
}

std::string fmt_bits(double b) {
    char buf[32];
    if (std::isnan(b)) {
        return "-";
    }
    if (b >= 999.0) {
        return "exact";
    }
    std::snprintf(buf, sizeof buf, "%.1f", b);
    return buf;
}

void print_detail() {
    std::printf(
        "\n| function | binotetra thr | lat | bits | MPFR thr | lat | bits | __float128 thr | lat "
        "| bits |\n");
    std::printf("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (line const &l : g_lines) {
        std::printf("| %s %s |", l.name.c_str(), l.workload.c_str());
        for (figure const &f : l.peer) {
            std::printf(" %s | %s | %s |", fmt_time(f.thr).c_str(), fmt_time(f.lat).c_str(),
                        fmt_bits(f.bits).c_str());
        }
        std::printf("\n");
    }
    for (std::string const &n : g_notes) {
        std::printf("\n%s", n.c_str());
    }
    std::printf("\n");
}

// ---------------------------------------------------------------------------
// Functions of one argument: sqrt, exp, pow, sin, cos, tan
// ---------------------------------------------------------------------------

using mp_fn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using q_fn = f128 (*)(f128);

int mp_pow(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) {
    return mpfr_pow_si(r, a, kPowExponent, rnd);
}

// The same square-and-multiply from the lowest bit as qdpow.
f128 q_pow(f128 x) {
    f128 y = 1;
    f128 b = x;
    for (long n = kPowExponent;;) {
        if (n % 2 != 0) {
            y = y * b;
        }
        n /= 2;
        if (n == 0) {
            break;
        }
        b = b * b;
    }
    return y;
}

// bt_many(r, a, n): the export over elements 0 .. n-1 (one call of an
// element-wise export, n calls of a scalar one); bt_one(r, a): one call on
// element 0 of r and a.
template <class Many, class One>
void unary(std::string const &name, words const &w, Many bt_many, One bt_one, mp_fn mp, q_fn q) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = w.count;
    double const per = 1.0 / static_cast<double>(n);
    std::uint64_t const mask = opaque_zero();
    line l;
    l.name = name;
    timing t;

    // binotetra
    std::vector<double> out[4];
    double *r[4] = {};
    double const *a[4] = {};
    for (int j = 0; j < k; ++j) {
        out[j].assign(n, 0.0);
        r[j] = out[j].data();
        a[j] = w.c[j].data();
    }
    t.add(&l.peer[0].thr, per, [&] { bt_many(r, a, n); });
    t.add(&l.peer[0].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            double *ri[4] = {};
            double const *aj[4] = {};
            for (int c = 0; c < k; ++c) {
                ri[c] = r[c] + i;
                aj[c] = a[c] + j;
            }
            bt_one(ri, aj);
            dep = bits(r[0][i]) ^ bits(r[k - 1][i]);
        }
    });

    // MPFR and __float128, where the row has them
    mp_array in(n, prec), mo(n, prec);
    to_mpfr(in, w, 0, n);
    std::vector<f128> qi = to_f128(w, 0, n), qo(n);
    if (mp != nullptr && q != nullptr) {
        t.add(&l.peer[1].thr, per, [&] {
            for (std::size_t i = 0; i < n; ++i) {
                mp(mo[i], in[i], MPFR_RNDN);
            }
        });
        t.add(&l.peer[1].lat, per, [&] {
            std::uint64_t dep = 0;
            for (std::size_t i = 0; i < n; ++i) {
                mp(mo[i], in[i + (dep & mask)], MPFR_RNDN);
                dep = bits(mo[i]);
            }
        });
        t.add(&l.peer[2].thr, per, [&] {
            for (std::size_t i = 0; i < n; ++i) {
                qo[i] = q(qi[i]);
            }
        });
        t.add(&l.peer[2].lat, per, [&] {
            std::uint64_t dep = 0;
            for (std::size_t i = 0; i < n; ++i) {
                qo[i] = q(qi[i + (dep & mask)]);
                dep = bits(qo[i]);
            }
        });
    }

    t.measure();
    if (mp == nullptr || q == nullptr) {
        g_lines.push_back(l);  // no reference: the times alone
        return;
    }

    // Errors: binotetra and MPFR against the reference on the exact inputs,
    // __float128 against the reference on its own (rounded) inputs.
    mp_array in_ref(n, kRefPrec), ref(n, kRefPrec), res(n, kWorkPrec);
    to_mpfr(in_ref, w, 0, n);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], in_ref[i], MPFR_RNDN);
    }
    words_to_mpfr(res, r, k, n);
    l.peer[0].bits = elementwise_bits(res, ref, n);
    l.peer[1].bits = elementwise_bits(mo, ref, n);
    f128_to_mpfr(in_ref, qi);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], in_ref[i], MPFR_RNDN);
    }
    f128_to_mpfr(res, qo);
    l.peer[2].bits = elementwise_bits(res, ref, n);

    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Element-wise arithmetic of two arguments: add, sub, mul, div
// ---------------------------------------------------------------------------

using mp_fn2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using q_fn2 = f128 (*)(f128, f128);

// bt(r, a, b, n): the export over elements 0 .. n-1 of r, a and b.  The
// first w.count/2 values of the file are a, the others b.
template <class Bt>
void binary(std::string const &name, words const &w, Bt bt, mp_fn2 mp, q_fn2 q) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = w.count / 2;
    double const per = 1.0 / static_cast<double>(n);
    std::uint64_t const mask = opaque_zero();
    line l;
    l.name = name;
    timing t;

    std::vector<double> out[4];
    double *r[4] = {};
    double const *a[4] = {}, *b[4] = {};
    for (int j = 0; j < k; ++j) {
        out[j].assign(n, 0.0);
        r[j] = out[j].data();
        a[j] = w.c[j].data();
        b[j] = w.c[j].data() + n;
    }
    t.add(&l.peer[0].thr, per, [&] { bt(r, a, b, n); });
    t.add(&l.peer[0].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            double *ri[4] = {};
            double const *aj[4] = {}, *bj[4] = {};
            for (int c = 0; c < k; ++c) {
                ri[c] = r[c] + i;
                aj[c] = a[c] + j;
                bj[c] = b[c] + i;
            }
            bt(ri, aj, bj, 1);
            dep = bits(r[0][i]) ^ bits(r[k - 1][i]);
        }
    });

    mp_array am(n, prec), bm(n, prec), mo(n, prec);
    to_mpfr(am, w, 0, n);
    to_mpfr(bm, w, n, n);
    std::vector<f128> const qa = to_f128(w, 0, n), qb = to_f128(w, n, n);
    std::vector<f128> qo(n);
    if (mp != nullptr && q != nullptr) {
        t.add(&l.peer[1].thr, per, [&] {
            for (std::size_t i = 0; i < n; ++i) {
                mp(mo[i], am[i], bm[i], MPFR_RNDN);
            }
        });
        t.add(&l.peer[1].lat, per, [&] {
            std::uint64_t dep = 0;
            for (std::size_t i = 0; i < n; ++i) {
                mp(mo[i], am[i + (dep & mask)], bm[i], MPFR_RNDN);
                dep = bits(mo[i]);
            }
        });
        t.add(&l.peer[2].thr, per, [&] {
            for (std::size_t i = 0; i < n; ++i) {
                qo[i] = q(qa[i], qb[i]);
            }
        });
        t.add(&l.peer[2].lat, per, [&] {
            std::uint64_t dep = 0;
            for (std::size_t i = 0; i < n; ++i) {
                qo[i] = q(qa[i + (dep & mask)], qb[i]);
                dep = bits(qo[i]);
            }
        });
    }

    t.measure();
    if (mp == nullptr || q == nullptr) {
        g_lines.push_back(l);  // no reference: the times alone
        return;
    }

    mp_array ar(n, kRefPrec), br(n, kRefPrec), ref(n, kRefPrec), res(n, kWorkPrec);
    to_mpfr(ar, w, 0, n);
    to_mpfr(br, w, n, n);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], ar[i], br[i], MPFR_RNDN);
    }
    words_to_mpfr(res, r, k, n);
    l.peer[0].bits = elementwise_bits(res, ref, n);
    l.peer[1].bits = elementwise_bits(mo, ref, n);
    f128_to_mpfr(ar, qa);
    f128_to_mpfr(br, qb);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], ar[i], br[i], MPFR_RNDN);
    }
    f128_to_mpfr(res, qo);
    l.peer[2].bits = elementwise_bits(res, ref, n);

    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Two results per element (the shape dual): binotetra alone
// ---------------------------------------------------------------------------

// The peers of a dual export: MPFR's and __float128's function of two
// results (sin and cos: mpfr_sin_cos, sincosq).
using mp_dual = int (*)(mpfr_ptr, mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using q_dual = void (*)(f128, f128 *, f128 *);

// bt(r, s, a, n): the export over elements 0 .. n-1, results r and s; with
// peers mp and q (or the times of binotetra alone), the errors the fewer
// bits of the two results.
template <class Bt>
void dual_row(std::string const &name, words const &w, Bt bt, mp_dual mp = nullptr,
              q_dual q = nullptr) {
    int const k = w.k;
    std::size_t const n = w.count;
    double const per = 1.0 / static_cast<double>(n);
    std::uint64_t const mask = opaque_zero();
    line l;
    l.name = name;
    timing t;
    std::vector<double> out[8];
    double *r[4] = {}, *s[4] = {};
    double const *a[4] = {};
    for (int j = 0; j < k; ++j) {
        out[j].assign(n, 0.0);
        out[4 + j].assign(n, 0.0);
        r[j] = out[j].data();
        s[j] = out[4 + j].data();
        a[j] = w.c[j].data();
    }
    t.add(&l.peer[0].thr, per, [&] { bt(r, s, a, n); });
    t.add(&l.peer[0].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            double *ri[4] = {}, *si[4] = {};
            double const *aj[4] = {};
            for (int c = 0; c < k; ++c) {
                ri[c] = r[c] + i;
                si[c] = s[c] + i;
                aj[c] = a[c] + j;
            }
            bt(ri, si, aj, 1);
            dep = bits(r[0][i]) ^ bits(s[k - 1][i]);
        }
    });
    if (mp == nullptr || q == nullptr) {
        t.measure();
        g_lines.push_back(l);
        return;
    }
    mpfr_prec_t const prec = 53 * k;
    mp_array in(n, prec), mo(n, prec), mo2(n, prec);
    to_mpfr(in, w, 0, n);
    std::vector<f128> qi = to_f128(w, 0, n), qo(n), qo2(n);
    t.add(&l.peer[1].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            mp(mo[i], mo2[i], in[i], MPFR_RNDN);
        }
    });
    t.add(&l.peer[1].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            mp(mo[i], mo2[i], in[i + (dep & mask)], MPFR_RNDN);
            dep = bits(mo[i]) ^ bits(mo2[i]);
        }
    });
    t.add(&l.peer[2].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            q(qi[i], &qo[i], &qo2[i]);
        }
    });
    t.add(&l.peer[2].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            q(qi[i + (dep & mask)], &qo[i], &qo2[i]);
            dep = bits(qo[i]) ^ bits(qo2[i]);
        }
    });
    t.measure();
    mp_array in_ref(n, kRefPrec), ref(n, kRefPrec), ref2(n, kRefPrec), res(n, kWorkPrec);
    to_mpfr(in_ref, w, 0, n);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], ref2[i], in_ref[i], MPFR_RNDN);
    }
    words_to_mpfr(res, r, k, n);
    double const b0 = elementwise_bits(res, ref, n);
    words_to_mpfr(res, s, k, n);
    l.peer[0].bits = std::min(b0, elementwise_bits(res, ref2, n));
    l.peer[1].bits = std::min(elementwise_bits(mo, ref, n), elementwise_bits(mo2, ref2, n));
    f128_to_mpfr(in_ref, qi);
    for (std::size_t i = 0; i < n; ++i) {
        mp(ref[i], ref2[i], in_ref[i], MPFR_RNDN);
    }
    f128_to_mpfr(res, qo);
    double const q0 = elementwise_bits(res, ref, n);
    f128_to_mpfr(res, qo2);
    l.peer[2].bits = std::min(q0, elementwise_bits(res, ref2, n));
    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Scaling by powers of two (the shapes scale and split)
// ---------------------------------------------------------------------------

// The exponents of the scaling rows: whole numbers in [-60, 60].
std::vector<std::int32_t> scale_exponents(std::size_t n) {
    std::vector<std::int32_t> e(n);
    std::uint64_t x = 0x5CA1E5EEDull;
    for (std::int32_t &v : e) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        v = static_cast<std::int32_t>((x >> 33) % 121) - 60;
    }
    return e;
}

// bt(r, e, a, n): ldexp (split false: e read) or frexp (split true: e
// written) over elements 0 .. n-1; MPFR's mpfr_mul_2si / mpfr_frexp and
// __float128's ldexpq / frexpq beside it.  Exact functions: no error
// columns.
template <class Bt>
void scaling_row(std::string const &name, words const &w, bool split, Bt bt) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = w.count;
    double const per = 1.0 / static_cast<double>(n);
    std::uint64_t const mask = opaque_zero();
    line l;
    l.name = name;
    timing t;
    std::vector<double> out[4];
    double *r[4] = {};
    double const *a[4] = {};
    for (int j = 0; j < k; ++j) {
        out[j].assign(n, 0.0);
        r[j] = out[j].data();
        a[j] = w.c[j].data();
    }
    std::vector<std::int32_t> e = scale_exponents(n);
    t.add(&l.peer[0].thr, per, [&] { bt(r, e.data(), a, n); });
    t.add(&l.peer[0].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            double *ri[4] = {};
            double const *aj[4] = {};
            for (int c = 0; c < k; ++c) {
                ri[c] = r[c] + i;
                aj[c] = a[c] + j;
            }
            bt(ri, e.data() + i, aj, 1);
            dep = bits(r[0][i]) ^ bits(r[k - 1][i]);
        }
    });
    mp_array am(n, prec), mo(n, prec);
    to_mpfr(am, w, 0, n);
    std::vector<f128> const qa = to_f128(w, 0, n);
    std::vector<f128> qo(n);
    std::vector<mpfr_exp_t> me(n);
    std::vector<int> qe(n);
    t.add(&l.peer[1].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            if (split) {
                mpfr_frexp(&me[i], mo[i], am[i], MPFR_RNDN);
            } else {
                mpfr_mul_2si(mo[i], am[i], e[i], MPFR_RNDN);
            }
        }
    });
    t.add(&l.peer[1].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            if (split) {
                mpfr_frexp(&me[i], mo[i], am[j], MPFR_RNDN);
            } else {
                mpfr_mul_2si(mo[i], am[j], e[i], MPFR_RNDN);
            }
            dep = bits(mo[i]);
        }
    });
    t.add(&l.peer[2].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            qo[i] = split ? frexpq(qa[i], &qe[i]) : ldexpq(qa[i], e[i]);
        }
    });
    t.add(&l.peer[2].lat, per, [&] {
        std::uint64_t dep = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t const j = i + (dep & mask);
            qo[i] = split ? frexpq(qa[j], &qe[i]) : ldexpq(qa[j], e[i]);
            dep = bits(qo[i]);
        }
    });
    t.measure();
    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Decimal strings: printing and parsing, one number per call
// ---------------------------------------------------------------------------

constexpr std::size_t kTextStride = 128;  // bytes per printed number (at most 64 digits)

// The value of a decimal text, at the precision of r.
void parse_text(mpfr_ptr r, char const *text) {
    if (mpfr_set_str(r, text, 10, MPFR_RNDN) != 0) {
        std::fprintf(stderr, "bench: cannot read back the text %s\n", text);
        std::exit(1);
    }
}

// MPFR's digit string and exponent (value 0.DIGITS * 10^exp) as a text.
std::string mpfr_text(char const *digits, mpfr_exp_t exp) {
    std::string s = digits;
    std::string sign;
    if (!s.empty() && s[0] == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    return sign + "0." + s + "e" + std::to_string(static_cast<long>(exp));
}

// bt(text, size, x, digits): the export writing the value of element i of x.
// The peers: mpfr_get_str with the same number of digits (for 0, MPFR's
// choice: enough digits to read back the same number) and, for a fixed
// number of digits, quadmath_snprintf's %.*Qe.  bits: the error of the
// printed value against the exact input.
template <class Bt>
void to_text(std::string const &name, words const &w, int32_t digits, Bt bt) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = w.count;
    double const per = 1.0 / static_cast<double>(n);
    line l;
    l.name = name;
    timing t;

    std::vector<char> bt_text(n * kTextStride), mp_text(n * kTextStride), q_text(n * kTextStride);
    double const *a[4] = {};
    for (int j = 0; j < k; ++j) {
        a[j] = w.c[j].data();
    }
    t.add(&l.peer[0].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            bt(bt_text.data() + i * kTextStride, a, i, digits);
        }
    });

    mp_array in(n, prec);
    to_mpfr(in, w, 0, n);
    std::vector<mpfr_exp_t> mp_exp(n);
    auto const mp_digits = static_cast<std::size_t>(digits);
    t.add(&l.peer[1].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_get_str(mp_text.data() + i * kTextStride, &mp_exp[i], 10, mp_digits, in[i],
                         MPFR_RNDN);
        }
    });

    std::vector<f128> const qi = to_f128(w, 0, n);
    if (digits > 0) {
        t.add(&l.peer[2].thr, per, [&] {
            for (std::size_t i = 0; i < n; ++i) {
                quadmath_snprintf(q_text.data() + i * kTextStride, kTextStride, "%.*Qe",
                                  static_cast<int>(digits - 1), qi[i]);
            }
        });
    }

    t.measure();

    mp_array ref(n, kRefPrec), res(n, kWorkPrec);
    to_mpfr(ref, w, 0, n);
    for (std::size_t i = 0; i < n; ++i) {
        parse_text(res[i], bt_text.data() + i * kTextStride);
    }
    l.peer[0].bits = elementwise_bits(res, ref, n);
    for (std::size_t i = 0; i < n; ++i) {
        parse_text(res[i], mpfr_text(mp_text.data() + i * kTextStride, mp_exp[i]).c_str());
    }
    l.peer[1].bits = elementwise_bits(res, ref, n);
    if (digits > 0) {
        f128_to_mpfr(ref, qi);
        for (std::size_t i = 0; i < n; ++i) {
            parse_text(res[i], q_text.data() + i * kTextStride);
        }
        l.peer[2].bits = elementwise_bits(res, ref, n);
    }
    g_lines.push_back(l);
}

// bt(r, i, text): the export reading text into element i of r.  The texts
// are those the library prints for the values of the file at `digits`
// (print(text, x, i, digits)); the peers read the same texts with
// mpfr_strtofr and strtoflt128.  bits: against the text's value.
template <class Print, class Bt>
void from_text(std::string const &name, words const &w, int32_t digits, Print print, Bt bt) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = w.count;
    double const per = 1.0 / static_cast<double>(n);
    line l;
    l.name = name;
    timing t;

    std::vector<char> text(n * kTextStride);
    double const *a[4] = {};
    for (int j = 0; j < k; ++j) {
        a[j] = w.c[j].data();
    }
    std::vector<char const *> texts(n);
    for (std::size_t i = 0; i < n; ++i) {
        print(text.data() + i * kTextStride, a, i, digits);
        texts[i] = text.data() + i * kTextStride;
    }

    std::vector<double> out[4];
    double *r[4] = {};
    for (int j = 0; j < k; ++j) {
        out[j].assign(n, 0.0);
        r[j] = out[j].data();
    }
    t.add(&l.peer[0].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            bt(r, i, texts[i]);
        }
    });

    mp_array mo(n, prec);
    t.add(&l.peer[1].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_strtofr(mo[i], texts[i], nullptr, 10, MPFR_RNDN);
        }
    });

    std::vector<f128> qo(n);
    t.add(&l.peer[2].thr, per, [&] {
        for (std::size_t i = 0; i < n; ++i) {
            qo[i] = strtoflt128(texts[i], nullptr);
        }
    });

    t.measure();

    mp_array ref(n, kRefPrec), res(n, kWorkPrec);
    for (std::size_t i = 0; i < n; ++i) {
        parse_text(ref[i], texts[i]);
    }
    words_to_mpfr(res, r, k, n);
    l.peer[0].bits = elementwise_bits(res, ref, n);
    l.peer[1].bits = elementwise_bits(mo, ref, n);
    f128_to_mpfr(res, qo);
    l.peer[2].bits = elementwise_bits(res, ref, n);
    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Reductions: sum, inner product, norm
// ---------------------------------------------------------------------------

enum class reduction { sum, dot, norm };

// The reference (MPFR at kRefPrec) and the MPFR and __float128 peers.
void mp_reduce(reduction kind, mpfr_ptr acc, mp_array &x, mp_array &y, std::size_t n, bool fma) {
    mpfr_set_zero(acc, 1);
    if (kind == reduction::sum) {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_add(acc, acc, x[i], MPFR_RNDN);
        }
        return;
    }
    mp_array &z = kind == reduction::dot ? y : x;
    if (fma) {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_fma(acc, x[i], z[i], acc, MPFR_RNDN);
        }
    } else {
        mpfr_t p;
        mpfr_init2(p, mpfr_get_prec(acc));
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_mul(p, x[i], z[i], MPFR_RNDN);
            mpfr_add(acc, acc, p, MPFR_RNDN);
        }
        mpfr_clear(p);
    }
    if (kind == reduction::norm) {
        mpfr_sqrt(acc, acc, MPFR_RNDN);
    }
}

f128 q_reduce(reduction kind, f128 const *x, f128 const *y, std::size_t n) {
    f128 acc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        acc += kind == reduction::sum ? x[i] : kind == reduction::dot ? x[i] * y[i] : x[i] * x[i];
    }
    return kind == reduction::norm ? sqrtq(acc) : acc;
}

// bt(result, x, y, n) calls the export; x and y are component arrays of the
// first and second n values of the file (y only for the inner product).
template <class Bt>
void reduce(std::string const &name, reduction kind, words const &w, Bt bt) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    std::size_t const n = kind == reduction::dot ? w.count / 2 : w.count;
    std::size_t const y_first = kind == reduction::dot ? n : 0;
    double const per = 1.0 / static_cast<double>(n);
    line l;
    l.name = name;
    timing t;

    double const *x[4] = {}, *y[4] = {};
    for (int j = 0; j < k; ++j) {
        x[j] = w.c[j].data();
        y[j] = w.c[j].data() + y_first;
    }
    double result[4] = {};
    t.add(&l.peer[0].thr, per, [&] { bt(result, x, y, static_cast<int32_t>(n)); });

    mp_array xm(n, prec), ym(n, prec), acc(1, prec);
    to_mpfr(xm, w, 0, n);
    to_mpfr(ym, w, y_first, n);
    t.add(&l.peer[1].thr, per, [&] { mp_reduce(kind, acc[0], xm, ym, n, true); });
    double muladd = kNaN;
    if (kind != reduction::sum) {
        t.add(&muladd, per, [&] { mp_reduce(kind, acc[0], xm, ym, n, false); });
    }

    std::vector<f128> xq = to_f128(w, 0, n), yq = to_f128(w, y_first, n);
    f128 qr = 0;
    t.add(&l.peer[2].thr, per, [&] {
        qr = q_reduce(kind, xq.data(), yq.data(), n);
        g_sink = static_cast<double>(qr);
    });

    t.measure();
    if (kind != reduction::sum) {
        g_notes.push_back(name + ": MPFR with mpfr_mul and mpfr_add instead of mpfr_fma: " +
                          fmt_time(muladd) + " ns per element.");
    }

    mp_array xr(n, kRefPrec), yr(n, kRefPrec), ref(1, kRefPrec), res(1, kWorkPrec);
    to_mpfr(xr, w, 0, n);
    to_mpfr(yr, w, y_first, n);
    mp_reduce(kind, ref[0], xr, yr, n, true);
    join_words(res[0], result, k);
    l.peer[0].bits = elementwise_bits(res, ref, 1);
    mp_reduce(kind, acc[0], xm, ym, n, true);  // the fma result, whichever ran last
    l.peer[1].bits = elementwise_bits(acc, ref, 1);
    f128_to_mpfr(xr, xq);
    f128_to_mpfr(yr, yq);
    mp_reduce(kind, ref[0], xr, yr, n, true);
    from_f128(res[0], qr);
    l.peer[2].bits = elementwise_bits(res, ref, 1);

    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// Matrices: Gaussian elimination, LU, inverse
// ---------------------------------------------------------------------------

// The MPFR and __float128 peers run the algorithms of the exports: the same
// loops, pivot choice and order of operations, each binotetra operation
// replaced by one rounded MPFR or __float128 operation (a product and a
// difference stay two operations).  Matrices are column-major, i + j*n.

enum class matrix_op { gauss, lu, inv };

// Gaussian elimination with partial pivoting on |a|, rows exchanged in full,
// then back substitution.
void mp_gauss(mp_array &a, mp_array &b, mp_array &x, std::size_t n, mpfr_ptr r, mpfr_ptr t) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
        std::size_t p = j;
        for (std::size_t i = j + 1; i < n; ++i) {
            if (mpfr_cmpabs(a[i + j * n], a[p + j * n]) > 0) {
                p = i;
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            mpfr_swap(a[j + k * n], a[p + k * n]);
        }
        mpfr_swap(b[j], b[p]);
        for (std::size_t k = j + 1; k < n; ++k) {
            mpfr_div(r, a[k + j * n], a[j + j * n], MPFR_RNDN);
            for (std::size_t l = j + 1; l < n; ++l) {
                mpfr_mul(t, r, a[j + l * n], MPFR_RNDN);
                mpfr_sub(a[k + l * n], a[k + l * n], t, MPFR_RNDN);
            }
            mpfr_mul(t, r, b[j], MPFR_RNDN);
            mpfr_sub(b[k], b[k], t, MPFR_RNDN);
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        mpfr_set(r, b[i], MPFR_RNDN);
        for (std::size_t k = i + 1; k < n; ++k) {
            mpfr_mul(t, a[i + k * n], x[k], MPFR_RNDN);
            mpfr_sub(r, r, t, MPFR_RNDN);
        }
        mpfr_div(x[i], r, a[i + i * n], MPFR_RNDN);
    }
}

void q_gauss(f128 *a, f128 *b, f128 *x, std::size_t n) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
        std::size_t p = j;
        for (std::size_t i = j + 1; i < n; ++i) {
            if (fabsq(a[i + j * n]) > fabsq(a[p + j * n])) {
                p = i;
            }
        }
        for (std::size_t k = 0; k < n; ++k) {
            std::swap(a[j + k * n], a[p + k * n]);
        }
        std::swap(b[j], b[p]);
        for (std::size_t k = j + 1; k < n; ++k) {
            f128 const r = a[k + j * n] / a[j + j * n];
            for (std::size_t l = j + 1; l < n; ++l) {
                a[k + l * n] = a[k + l * n] - r * a[j + l * n];
            }
            b[k] = b[k] - r * b[j];
        }
    }
    for (std::size_t i = n; i-- > 0;) {
        f128 s = b[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            s = s - a[i + k * n] * x[k];
        }
        x[i] = s / a[i + i * n];
    }
}

// LU without pivoting: A reduced in place (row j updated from the pivot
// column on), then L (unit lower) and U (upper) copied out of it.
void mp_lu(mp_array &a, mp_array &lo, mp_array &up, std::size_t n, mpfr_ptr r, mpfr_ptr t) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            mpfr_div(r, a[j + i * n], a[i + i * n], MPFR_RNDN);
            mpfr_set(lo[j + i * n], r, MPFR_RNDN);
            for (std::size_t k = i; k < n; ++k) {
                mpfr_mul(t, r, a[i + k * n], MPFR_RNDN);
                mpfr_sub(a[j + k * n], a[j + k * n], t, MPFR_RNDN);
            }
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i <= j) {
                mpfr_set(up[i + j * n], a[i + j * n], MPFR_RNDN);
                mpfr_set_si(lo[i + j * n], i == j ? 1 : 0, MPFR_RNDN);
            } else {
                mpfr_set_zero(up[i + j * n], 1);
            }
        }
    }
}

void q_lu(f128 *a, f128 *lo, f128 *up, std::size_t n) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            f128 const r = a[j + i * n] / a[i + i * n];
            lo[j + i * n] = r;
            for (std::size_t k = i; k < n; ++k) {
                a[j + k * n] = a[j + k * n] - r * a[i + k * n];
            }
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            up[i + j * n] = i <= j ? a[i + j * n] : 0;
            if (i <= j) {
                lo[i + j * n] = i == j ? 1 : 0;
            }
        }
    }
}

// Inverse through LU without pivoting: multipliers stored below the
// diagonal, then per column a forward and a back substitution, each sum of
// products accumulated from zero and subtracted once.
void mp_inv(mp_array &a, mp_array &v, mp_array &y, std::size_t n, mpfr_ptr s, mpfr_ptr t) {
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_set_si(v[i + j * n], i == j ? 1 : 0, MPFR_RNDN);
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            mpfr_div(a[j + i * n], a[j + i * n], a[i + i * n], MPFR_RNDN);
            for (std::size_t k = i + 1; k < n; ++k) {
                mpfr_mul(t, a[j + i * n], a[i + k * n], MPFR_RNDN);
                mpfr_sub(a[j + k * n], a[j + k * n], t, MPFR_RNDN);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set(y[0], v[0 + i * n], MPFR_RNDN);
        for (std::size_t j = 1; j < n; ++j) {
            mpfr_set_zero(s, 1);
            for (std::size_t k = 0; k < j; ++k) {
                mpfr_mul(t, a[j + k * n], y[k], MPFR_RNDN);
                mpfr_add(s, s, t, MPFR_RNDN);
            }
            mpfr_sub(y[j], v[j + i * n], s, MPFR_RNDN);
        }
        for (std::size_t r = n; r-- > 0;) {
            mpfr_set_zero(s, 1);
            for (std::size_t k = r + 1; k < n; ++k) {
                mpfr_mul(t, a[r + k * n], v[k + i * n], MPFR_RNDN);
                mpfr_add(s, s, t, MPFR_RNDN);
            }
            mpfr_sub(s, y[r], s, MPFR_RNDN);
            mpfr_div(v[r + i * n], s, a[r + r * n], MPFR_RNDN);
        }
    }
}

void q_inv(f128 *a, f128 *v, f128 *y, std::size_t n) {
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            v[i + j * n] = i == j ? 1 : 0;
        }
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            a[j + i * n] = a[j + i * n] / a[i + i * n];
            for (std::size_t k = i + 1; k < n; ++k) {
                a[j + k * n] = a[j + k * n] - a[j + i * n] * a[i + k * n];
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        y[0] = v[0 + i * n];
        for (std::size_t j = 1; j < n; ++j) {
            f128 s = 0;
            for (std::size_t k = 0; k < j; ++k) {
                s = s + a[j + k * n] * y[k];
            }
            y[j] = v[j + i * n] - s;
        }
        for (std::size_t r = n; r-- > 0;) {
            f128 s = 0;
            for (std::size_t k = r + 1; k < n; ++k) {
                s = s + a[r + k * n] * v[k + i * n];
            }
            v[r + i * n] = (y[r] - s) / a[r + r * n];
        }
    }
}

// Runs one MPFR matrix routine; the outputs land in out (n*n, or n for
// gauss).  For LU, out holds U on and above the diagonal and L below it.
void mp_matrix(matrix_op op, mp_array &a, mp_array &b, mp_array &out, mp_array &aux, std::size_t n,
               mpfr_ptr s, mpfr_ptr t) {
    switch (op) {
        case matrix_op::gauss:
            mp_gauss(a, b, out, n, s, t);
            break;
        case matrix_op::lu:
            mp_lu(a, aux, out, n, s, t);
            break;
        case matrix_op::inv:
            mp_inv(a, out, aux, n, s, t);
            break;
    }
}

// The reference answer at kRefPrec: the solution and the inverse by the
// oracle's elimination with partial pivoting (tests/support/mpfr.hpp), the
// factors by the export's elimination without pivoting (the factors of a
// matrix depend on the pivot order).  a and b are overwritten.
void reference_matrix(matrix_op op, mp_array &a, mp_array &b, mp_array &out, mp_array &aux,
                      std::size_t n, mpfr_ptr s, mpfr_ptr t) {
    switch (op) {
        case matrix_op::gauss:
            bt_mp::solve(a, b, n, 1);
            for (std::size_t i = 0; i < n; ++i) {
                mpfr_set(out[i], b[i], MPFR_RNDN);
            }
            break;
        case matrix_op::lu:
            mp_lu(a, aux, out, n, s, t);
            break;
        case matrix_op::inv:
            for (std::size_t i = 0; i < n * n; ++i) {
                mpfr_set_ui(out[i], i % (n + 1) == 0 ? 1 : 0, MPFR_RNDN);
            }
            bt_mp::solve(a, out, n, n);
            break;
    }
}

// Indices whose error is measured: x for gauss; the upper triangle of U and
// the strict lower triangle of L for LU (the rest are fixed zeros and ones
// or elimination residuals); every entry of the inverse.
std::vector<std::size_t> measured(matrix_op op, std::size_t n) {
    std::vector<std::size_t> idx;
    std::size_t const m = op == matrix_op::gauss ? n : n * n;
    for (std::size_t i = 0; i < m; ++i) {
        idx.push_back(i);
    }
    return idx;
}

// For LU the U and L entries are merged into one array (U on and above the
// diagonal, L below) before they are compared.
void merge_lu(mp_array &u, mp_array &l, std::size_t n) {
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = j + 1; i < n; ++i) {
            mpfr_set(u[i + j * n], l[i + j * n], MPFR_RNDN);
        }
    }
}

// bt(a, b, p1, p2): one call of the export on the work arrays: the system
// a (restored before every call) and b, the outputs p1 (x, L or the
// inverse) and p2 (U or y).
// Work units of a matrix routine of order n: n^3/3 products and
// differences for elimination and LU, 4n^3/3 for the inverse (n^3/3 of the
// factorisation, n^3/2 in each substitution).
double matrix_units(matrix_op op, std::size_t n) {
    double const c = static_cast<double>(n) * static_cast<double>(n) * static_cast<double>(n);
    return op == matrix_op::inv ? 4.0 * c / 3.0 : c / 3.0;
}

template <class Bt>
void matrix(std::string const &name, matrix_op op, words const &w, std::size_t n, Bt bt) {
    int const k = w.k;
    mpfr_prec_t const prec = 53 * k;
    double const per = 1.0 / matrix_units(op, n);
    std::size_t const nn = n * n;
    std::size_t const out_n = op == matrix_op::gauss ? n : nn;
    auto const split_at = static_cast<std::ptrdiff_t>(nn);
    line l;
    l.name = name;
    timing t;

    // binotetra
    std::vector<double> a[4], b[4], o1[4], o2[4];
    double *pa[4] = {}, *pb[4] = {}, *p1[4] = {}, *p2[4] = {};
    for (int j = 0; j < k; ++j) {
        a[j].assign(w.c[j].begin(), w.c[j].begin() + split_at);
        b[j].assign(w.c[j].begin() + split_at, w.c[j].end());
        o1[j].assign(nn, 0.0);
        o2[j].assign(nn, 0.0);
        pa[j] = a[j].data();
        pb[j] = b[j].data();
        p1[j] = o1[j].data();
        p2[j] = o2[j].data();
    }
    t.add(
        &l.peer[0].thr, per, [&] { bt(pa, pb, p1, p2); },
        [&] {
            for (int j = 0; j < k; ++j) {
                std::copy(w.c[j].begin(), w.c[j].begin() + split_at, a[j].begin());
                std::copy(w.c[j].begin() + split_at, w.c[j].end(), b[j].begin());
            }
        });

    // MPFR
    mp_array am(nn, prec), bm(n, prec), om(out_n, prec), xm(nn, prec);
    mp_array a0(nn, prec), b0(n, prec);
    to_mpfr(a0, w, 0, nn);
    to_mpfr(b0, w, nn, n);
    mpfr_t sm, tm;
    mpfr_inits2(prec, sm, tm, static_cast<mpfr_ptr>(nullptr));
    t.add(
        &l.peer[1].thr, per, [&] { mp_matrix(op, am, bm, om, xm, n, sm, tm); },
        [&] {
            for (std::size_t i = 0; i < nn; ++i) {
                mpfr_set(am[i], a0[i], MPFR_RNDN);
            }
            for (std::size_t i = 0; i < n; ++i) {
                mpfr_set(bm[i], b0[i], MPFR_RNDN);
            }
        });

    // __float128
    std::vector<f128> const qa0 = to_f128(w, 0, nn), qb0 = to_f128(w, nn, n);
    std::vector<f128> aq(nn), bq(n), oq(out_n), xq(nn);
    t.add(
        &l.peer[2].thr, per,
        [&] {
            switch (op) {
                case matrix_op::gauss:
                    q_gauss(aq.data(), bq.data(), oq.data(), n);
                    break;
                case matrix_op::lu:
                    q_lu(aq.data(), xq.data(), oq.data(), n);
                    break;
                case matrix_op::inv:
                    q_inv(aq.data(), oq.data(), xq.data(), n);
                    break;
            }
        },
        [&] {
            aq = qa0;
            bq = qb0;
        });

    t.measure();

    // Errors, normwise, against the reference on the exact inputs (binotetra,
    // MPFR) and on the rounded inputs (__float128).
    std::vector<std::size_t> const idx = measured(op, n);
    mp_array ar(nn, kRefPrec), br(n, kRefPrec), outr(out_n, kRefPrec), auxr(nn, kRefPrec);
    mp_array res(out_n, kWorkPrec), aux_res(nn, kWorkPrec);
    mpfr_t s, u;
    mpfr_inits2(kRefPrec, s, u, static_cast<mpfr_ptr>(nullptr));
    to_mpfr(ar, w, 0, nn);
    to_mpfr(br, w, nn, n);
    reference_matrix(op, ar, br, outr, auxr, n, s, u);
    if (op == matrix_op::lu) {
        merge_lu(outr, auxr, n);
        words_to_mpfr(res, p2, k, out_n);   // U
        words_to_mpfr(aux_res, p1, k, nn);  // L
        merge_lu(res, aux_res, n);
        merge_lu(om, xm, n);
    } else {
        words_to_mpfr(res, p1, k, out_n);
    }
    l.peer[0].bits = normwise_bits(res, outr, idx);
    l.peer[1].bits = normwise_bits(om, outr, idx);

    f128_to_mpfr(ar, qa0);
    f128_to_mpfr(br, qb0);
    reference_matrix(op, ar, br, outr, auxr, n, s, u);
    f128_to_mpfr(res, oq);
    if (op == matrix_op::lu) {
        merge_lu(outr, auxr, n);
        f128_to_mpfr(aux_res, xq);
        merge_lu(res, aux_res, n);
    }
    l.peer[2].bits = normwise_bits(res, outr, idx);

    mpfr_clears(sm, tm, s, u, static_cast<mpfr_ptr>(nullptr));
    g_lines.push_back(l);
}

// ---------------------------------------------------------------------------
// The exports
// ---------------------------------------------------------------------------

using ptrs = double *const *;
using cptrs = double const *const *;

int32_t const kOne = 1;

int32_t count32(std::size_t n) {
    return static_cast<int32_t>(n);
}

double const kPowExponentD = static_cast<double>(kPowExponent);

// An element-wise export (a power with the exponent kPowExponent) as one
// call over elements 0 .. n-1, a scalar export as one call per element
// (tests/support/shape_calls.h).
void bt_many(bt_export const &x, ptrs r, cptrs a, std::size_t n) {
    bt_any_fn const f = bt_export_fn(&x);
    int32_t const m = count32(n);
    if (bt_is_shape(&x, "power")) {
        bt_call_power(&x, f, r, a, &kPowExponentD, &m, &kOne);
    } else if (bt_is_shape(&x, "elementwise")) {
        bt_call_elementwise(&x, f, r, a, &m, &kOne);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            double *ri[4] = {};
            double const *ai[4] = {};
            for (int j = 0; j < x.k; ++j) {
                ri[j] = r[j] + i;
                ai[j] = a[j] + i;
            }
            bt_call_scalar(&x, f, ri, ai);
        }
    }
}

// A dual export over elements 0 .. n-1, one call: results r and s.
void bt_dual(bt_export const &x, ptrs r, ptrs s, cptrs a, std::size_t n) {
    int32_t const m = count32(n);
    bt_call_dual(&x, bt_export_fn(&x), r, s, a, &m, &kOne);
}

// A binary export over elements 0 .. n-1, one call.
void bt_binary(bt_export const &x, ptrs r, cptrs a, cptrs b, std::size_t n) {
    int32_t const m = count32(n);
    bt_call_binary(&x, bt_export_fn(&x), r, a, b, &m, &kOne);
}

// The strings: element i printed into text, or text read into element i.
int32_t const kTextSize = static_cast<int32_t>(kTextStride);
void bt_ddtostr(char *text, cptrs a, std::size_t i, int32_t digits) {
    int32_t status = 0;
    ddtostr(text, &status, &kTextSize, a[0] + i, a[1] + i, &digits);
}
void bt_qdtostr(char *text, cptrs a, std::size_t i, int32_t digits) {
    int32_t status = 0;
    qdtostr(text, &status, &kTextSize, a[0] + i, a[1] + i, a[2] + i, a[3] + i, &digits);
}
void bt_ddfromstr(ptrs r, std::size_t i, char const *text) {
    int32_t status = 0;
    ddfromstr(r[0] + i, r[1] + i, &status, text);
}
void bt_qdfromstr(ptrs r, std::size_t i, char const *text) {
    int32_t status = 0;
    qdfromstr(r[0] + i, r[1] + i, r[2] + i, r[3] + i, &status, text);
}

f128 q_add(f128 x, f128 y) {
    return x + y;
}
f128 q_sub(f128 x, f128 y) {
    return x - y;
}
f128 q_mul(f128 x, f128 y) {
    return x * y;
}
f128 q_div(f128 x, f128 y) {
    return x / y;
}

struct entry {
    char const *name;
    int k;
    enum kind_t {
        elementwise,
        scalar,
        binary,
        dual,
        tostr,
        fromstr,
        sum,
        dot,
        norm,
        gauss,
        lu,
        inv,
        scale,
        split
    } kind;
    draw d;
    mp_fn mp;  // element-wise and scalar exports
    q_fn q;
    std::size_t order;  // matrices; the strings: the digits (0: the shortest)
    goal target;
    bool large;                    // only with --large
    mp_fn2 mp2 = nullptr;          // binary exports
    q_fn2 q2 = nullptr;            //
    bt_export const *x = nullptr;  // the export, for the element-wise, binary and scalar rows
    mp_dual mpd = nullptr;         // dual exports
    q_dual qdual = nullptr;        //
};

f128 q_sqrt(f128 x) {
    return sqrtq(x);
}
f128 q_exp(f128 x) {
    return expq(x);
}
f128 q_sin(f128 x) {
    return sinq(x);
}
f128 q_cos(f128 x) {
    return cosq(x);
}
f128 q_tan(f128 x) {
    return tanq(x);
}
f128 q_log(f128 x) {
    return logq(x);
}
f128 q_log1p(f128 x) {
    return log1pq(x);
}
f128 q_log2(f128 x) {
    return log2q(x);
}
f128 q_log10(f128 x) {
    return log10q(x);
}
f128 q_asinh(f128 x) {
    return asinhq(x);
}
f128 q_acosh(f128 x) {
    return acoshq(x);
}
f128 q_atanh(f128 x) {
    return atanhq(x);
}
f128 q_cbrt(f128 x) {
    return cbrtq(x);
}
f128 q_hypot(f128 x, f128 y) {
    return hypotq(x, y);
}
f128 q_power(f128 x, f128 y) {
    return powq(x, y);
}

draw const kPowerDraw{0.5, 2.0};                             // real x and y in [1/2, 2)
draw const kWholePowerDraw{2.0, 30.0, false, 0, 0.0, true};  // whole x and y in [2, 30]

// The peers of the rounding functions and copysign: MPFR's exact roundings
// (the rounding mode argument unused) and libquadmath's.
int mp_floor(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t) {
    return mpfr_floor(r, a);
}
int mp_ceil(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t) {
    return mpfr_ceil(r, a);
}
int mp_trunc(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t) {
    return mpfr_trunc(r, a);
}
int mp_round(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t) {
    return mpfr_round(r, a);
}
int mp_rint(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t) {
    return mpfr_rint(r, a, MPFR_RNDN);
}
int mp_copysign(mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b, mpfr_rnd_t rnd) {
    return mpfr_copysign(r, a, b, rnd);
}
f128 q_floor(f128 x) {
    return floorq(x);
}
f128 q_ceil(f128 x) {
    return ceilq(x);
}
f128 q_trunc(f128 x) {
    return truncq(x);
}
f128 q_round(f128 x) {
    return roundq(x);
}
f128 q_rint(f128 x) {
    return rintq(x);
}
f128 q_copysign(f128 x, f128 y) {
    return copysignq(x, y);
}
f128 q_fmod(f128 x, f128 y) {
    return fmodq(x, y);
}
f128 q_remainder(f128 x, f128 y) {
    return remainderq(x, y);
}
draw const kRoundDraw{-1e6, 1e6};  // integers and fractions side by side
f128 q_expm1(f128 x) {
    return expm1q(x);
}
f128 q_exp2(f128 x) {
    return exp2q(x);
}
f128 q_sinh(f128 x) {
    return sinhq(x);
}
f128 q_cosh(f128 x) {
    return coshq(x);
}
f128 q_tanh(f128 x) {
    return tanhq(x);
}
// The inverse trigonometric functions and sincos.
f128 q_atan(f128 x) {
    return atanq(x);
}
f128 q_asin(f128 x) {
    return asinq(x);
}
f128 q_acos(f128 x) {
    return acosq(x);
}
f128 q_atan2(f128 y, f128 x) {
    return atan2q(y, x);
}
void q_sincos(f128 x, f128 *s, f128 *c) {
    sincosq(x, s, c);
}
// The error function and gamma.
f128 q_erf(f128 x) {
    return erfq(x);
}
f128 q_erfc(f128 x) {
    return erfcq(x);
}
f128 q_tgamma(f128 x) {
    return tgammaq(x);
}
f128 q_lgamma(f128 x) {
    return lgammaq(x);
}
int mp_lgamma(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t rnd) {
    int sign = 0;
    return mpfr_lgamma(y, &sign, x, rnd);
}

constexpr double kTrig = 10.0;  // sin, cos, tan and exp arguments in [-10, 10)

draw const kSqrtDraw{-30.0, 30.0, true};  // 2^-30 .. 2^30
draw const kArgDraw{-kTrig, kTrig};
draw const kPowDraw{0.5, 2.0};
draw const kVecDraw{-1.0, 1.0};
draw const kMatDraw{-1.0, 1.0};     // plus the order on the diagonal
draw const kLog1pDraw{-0.9, 10.0};  // the logarithms beside log
draw const kAcoshDraw{1.0, 10.0};
draw const kAtanhDraw{-0.99, 0.99};
draw const kErfDraw{-6.0, 6.0};      // erf, erfc
draw const kGammaDraw{-20.0, 60.0};  // tgamma, lgamma: reflection, table and Stirling

goal const kNoGoal{};
constexpr goal ratio_goal(double v) {
    return {goal::ratio, v};
}
constexpr goal bound_goal(double v) {
    return {goal::bound, v};
}
goal const kStringGoal = ratio_goal(1.0 / 3.0);  // within 3x of MPFR

// The rows: every export at least once, the matrix routines at two orders,
// the strings at two digit counts.  The goals are those the kernels are to
// reach on a machine with AVX2, and at least so on one with AVX-512 (MPFR
// time / binotetra time, or binotetra time / bound); besides, every
// element-wise and matrix row is to come within 1.3x of its bound (the
// column bt/bound).  An element-wise, binary or scalar export is called by its
// shape (tests/support/shape_calls.h): its row here gives only its inputs,
// its peers and its goal, and an export of those shapes that has no row here
// gets one after these, of binotetra alone on values uniform in [-1, 1).
entry const kEntries[] = {
    {"ddsqrt", 2, entry::elementwise, kSqrtDraw, mpfr_sqrt, q_sqrt, 0, ratio_goal(30), false},
    {"ddexp", 2, entry::scalar, kArgDraw, mpfr_exp, q_exp, 0, bound_goal(1.1), false},
    {"ddsin", 2, entry::scalar, kArgDraw, mpfr_sin, q_sin, 0, bound_goal(1.1), false},
    {"ddcos", 2, entry::scalar, kArgDraw, mpfr_cos, q_cos, 0, bound_goal(1.1), false},
    {"ddtan", 2, entry::scalar, kArgDraw, mpfr_tan, q_tan, 0, bound_goal(1.1), false},
    {"ddsum", 2, entry::sum, kVecDraw, nullptr, nullptr, 0, kNoGoal, false},
    {"ddip", 2, entry::dot, kVecDraw, nullptr, nullptr, 0, bound_goal(1.1), false},
    {"ddnorm_two", 2, entry::norm, kVecDraw, nullptr, nullptr, 0, bound_goal(1.1), false},
    {"ddgauss", 2, entry::gauss, kMatDraw, nullptr, nullptr, 100, kNoGoal, false},
    {"ddgauss", 2, entry::gauss, kMatDraw, nullptr, nullptr, 300, ratio_goal(50), false},
    {"ddlu", 2, entry::lu, kMatDraw, nullptr, nullptr, 100, kNoGoal, false},
    {"ddlu", 2, entry::lu, kMatDraw, nullptr, nullptr, 300, ratio_goal(50), false},
    {"ddinv", 2, entry::inv, kMatDraw, nullptr, nullptr, 100, ratio_goal(40), false},
    {"ddinv", 2, entry::inv, kMatDraw, nullptr, nullptr, 300, kNoGoal, true},
    {"qdsqrt", 4, entry::elementwise, kSqrtDraw, mpfr_sqrt, q_sqrt, 0, ratio_goal(2), false},
    {"qdsqrtv", 4, entry::elementwise, kSqrtDraw, mpfr_sqrt, q_sqrt, 0, ratio_goal(2), false},
    {"qdpow", 4, entry::elementwise, kPowDraw, mp_pow, q_pow, 0, ratio_goal(6), false},
    {"qdexp", 4, entry::scalar, kArgDraw, mpfr_exp, q_exp, 0, ratio_goal(1.3), false},
    {"qdsin", 4, entry::scalar, kArgDraw, mpfr_sin, q_sin, 0, ratio_goal(1.3), false},
    {"qdcos", 4, entry::scalar, kArgDraw, mpfr_cos, q_cos, 0, ratio_goal(1.3), false},
    {"qdtan", 4, entry::scalar, kArgDraw, mpfr_tan, q_tan, 0, ratio_goal(1.3), false},
    {"qdsum", 4, entry::sum, kVecDraw, nullptr, nullptr, 0, kNoGoal, false},
    {"qdip", 4, entry::dot, kVecDraw, nullptr, nullptr, 0, ratio_goal(1.5), false},
    {"qdnorm_two", 4, entry::norm, kVecDraw, nullptr, nullptr, 0, ratio_goal(1.5), false},
    {"qdgauss", 4, entry::gauss, kMatDraw, nullptr, nullptr, 100, kNoGoal, false},
    {"qdgauss", 4, entry::gauss, kMatDraw, nullptr, nullptr, 300, ratio_goal(8), false},
    {"qdlu", 4, entry::lu, kMatDraw, nullptr, nullptr, 100, kNoGoal, false},
    {"qdlu", 4, entry::lu, kMatDraw, nullptr, nullptr, 300, ratio_goal(8), false},
    {"qdinv", 4, entry::inv, kMatDraw, nullptr, nullptr, 100, ratio_goal(8), false},
    {"qdinv", 4, entry::inv, kMatDraw, nullptr, nullptr, 300, kNoGoal, true},
    {"ddadd", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, bound_goal(1.5), false, mpfr_add,
     q_add},
    {"ddsub", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, kNoGoal, false, mpfr_sub, q_sub},
    {"ddmul", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, bound_goal(1.5), false, mpfr_mul,
     q_mul},
    {"dddiv", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, bound_goal(1.5), false, mpfr_div,
     q_div},
    {"qdadd", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, kNoGoal, false, mpfr_add, q_add},
    {"qdsub", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, kNoGoal, false, mpfr_sub, q_sub},
    {"qdmul", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_mul,
     q_mul},
    {"qddiv", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_div,
     q_div},
    {"ddexpv", 2, entry::elementwise, kArgDraw, mpfr_exp, q_exp, 0, ratio_goal(20), false},
    {"ddsinv", 2, entry::elementwise, kArgDraw, mpfr_sin, q_sin, 0, ratio_goal(20), false},
    {"ddcosv", 2, entry::elementwise, kArgDraw, mpfr_cos, q_cos, 0, ratio_goal(20), false},
    {"ddtanv", 2, entry::elementwise, kArgDraw, mpfr_tan, q_tan, 0, ratio_goal(20), false},
    {"ddlog", 2, entry::elementwise, kSqrtDraw, mpfr_log, q_log, 0, ratio_goal(10), false},
    {"qdexpv", 4, entry::elementwise, kArgDraw, mpfr_exp, q_exp, 0, ratio_goal(6), false},
    {"qdsinv", 4, entry::elementwise, kArgDraw, mpfr_sin, q_sin, 0, ratio_goal(6), false},
    {"qdcosv", 4, entry::elementwise, kArgDraw, mpfr_cos, q_cos, 0, ratio_goal(6), false},
    {"qdtanv", 4, entry::elementwise, kArgDraw, mpfr_tan, q_tan, 0, ratio_goal(6), false},
    {"qdlog", 4, entry::elementwise, kSqrtDraw, mpfr_log, q_log, 0, ratio_goal(1.5), false},
    {"ddlog1p", 2, entry::elementwise, kLog1pDraw, mpfr_log1p, q_log1p, 0, ratio_goal(15), false},
    {"ddlog2", 2, entry::elementwise, kSqrtDraw, mpfr_log2, q_log2, 0, ratio_goal(15), false},
    {"ddlog10", 2, entry::elementwise, kSqrtDraw, mpfr_log10, q_log10, 0, ratio_goal(15), false},
    {"ddasinh", 2, entry::elementwise, kArgDraw, mpfr_asinh, q_asinh, 0, ratio_goal(15), false},
    {"ddacosh", 2, entry::elementwise, kAcoshDraw, mpfr_acosh, q_acosh, 0, ratio_goal(15), false},
    {"ddatanh", 2, entry::elementwise, kAtanhDraw, mpfr_atanh, q_atanh, 0, ratio_goal(15), false},
    {"qdlog1p", 4, entry::elementwise, kLog1pDraw, mpfr_log1p, q_log1p, 0, ratio_goal(3), false},
    {"qdlog2", 4, entry::elementwise, kSqrtDraw, mpfr_log2, q_log2, 0, ratio_goal(3), false},
    {"qdlog10", 4, entry::elementwise, kSqrtDraw, mpfr_log10, q_log10, 0, ratio_goal(3), false},
    {"qdasinh", 4, entry::elementwise, kArgDraw, mpfr_asinh, q_asinh, 0, ratio_goal(3), false},
    {"qdacosh", 4, entry::elementwise, kAcoshDraw, mpfr_acosh, q_acosh, 0, ratio_goal(3), false},
    {"qdatanh", 4, entry::elementwise, kAtanhDraw, mpfr_atanh, q_atanh, 0, ratio_goal(3), false},
    {"ddcbrt", 2, entry::elementwise, kArgDraw, mpfr_cbrt, q_cbrt, 0, ratio_goal(15), false},
    {"qdcbrt", 4, entry::elementwise, kArgDraw, mpfr_cbrt, q_cbrt, 0, ratio_goal(3), false},
    {"ddhypot", 2, entry::binary, kArgDraw, nullptr, nullptr, 0, ratio_goal(15), false, mpfr_hypot,
     q_hypot},
    {"qdhypot", 4, entry::binary, kArgDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_hypot,
     q_hypot},
    {"ddpower", 2, entry::binary, kPowerDraw, nullptr, nullptr, 0, ratio_goal(15), false, mpfr_pow,
     q_power},
    {"ddpower", 2, entry::binary, kWholePowerDraw, nullptr, nullptr, 0, ratio_goal(15), false,
     mpfr_pow, q_power},
    {"ddfloor", 2, entry::elementwise, kRoundDraw, mp_floor, q_floor, 0, bound_goal(1.5), false},
    {"ddceil", 2, entry::elementwise, kRoundDraw, mp_ceil, q_ceil, 0, bound_goal(1.5), false},
    {"ddtrunc", 2, entry::elementwise, kRoundDraw, mp_trunc, q_trunc, 0, bound_goal(1.5), false},
    {"ddround", 2, entry::elementwise, kRoundDraw, mp_round, q_round, 0, bound_goal(1.5), false},
    {"ddrint", 2, entry::elementwise, kRoundDraw, mp_rint, q_rint, 0, bound_goal(1.5), false},
    {"ddcopysign", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, bound_goal(1.5), false,
     mp_copysign, q_copysign},
    {"qdfloor", 4, entry::elementwise, kRoundDraw, mp_floor, q_floor, 0, bound_goal(1.5), false},
    {"qdceil", 4, entry::elementwise, kRoundDraw, mp_ceil, q_ceil, 0, bound_goal(1.5), false},
    {"qdtrunc", 4, entry::elementwise, kRoundDraw, mp_trunc, q_trunc, 0, bound_goal(1.5), false},
    {"qdround", 4, entry::elementwise, kRoundDraw, mp_round, q_round, 0, bound_goal(1.5), false},
    {"qdrint", 4, entry::elementwise, kRoundDraw, mp_rint, q_rint, 0, bound_goal(1.5), false},
    {"qdcopysign", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, bound_goal(1.5), false,
     mp_copysign, q_copysign},
    {"ddfmod", 2, entry::binary, kRoundDraw, nullptr, nullptr, 0, ratio_goal(15), false, mpfr_fmod,
     q_fmod},
    {"ddremainder", 2, entry::binary, kRoundDraw, nullptr, nullptr, 0, ratio_goal(15), false,
     mpfr_remainder, q_remainder},
    {"qdfmod", 4, entry::binary, kRoundDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_fmod,
     q_fmod},
    {"qdremainder", 4, entry::binary, kRoundDraw, nullptr, nullptr, 0, ratio_goal(3), false,
     mpfr_remainder, q_remainder},
    {"ddexpm1", 2, entry::elementwise, kArgDraw, mpfr_expm1, q_expm1, 0, ratio_goal(15), false},
    {"ddexp2", 2, entry::elementwise, kArgDraw, mpfr_exp2, q_exp2, 0, ratio_goal(15), false},
    {"ddsinh", 2, entry::elementwise, kArgDraw, mpfr_sinh, q_sinh, 0, ratio_goal(15), false},
    {"ddcosh", 2, entry::elementwise, kArgDraw, mpfr_cosh, q_cosh, 0, ratio_goal(15), false},
    {"ddtanh", 2, entry::elementwise, kArgDraw, mpfr_tanh, q_tanh, 0, ratio_goal(15), false},
    {"qdexpm1", 4, entry::elementwise, kArgDraw, mpfr_expm1, q_expm1, 0, ratio_goal(3), false},
    {"qdexp2", 4, entry::elementwise, kArgDraw, mpfr_exp2, q_exp2, 0, ratio_goal(3), false},
    {"qdsinh", 4, entry::elementwise, kArgDraw, mpfr_sinh, q_sinh, 0, ratio_goal(3), false},
    {"qdcosh", 4, entry::elementwise, kArgDraw, mpfr_cosh, q_cosh, 0, ratio_goal(3), false},
    {"qdtanh", 4, entry::elementwise, kArgDraw, mpfr_tanh, q_tanh, 0, ratio_goal(3), false},
    {"ddatan", 2, entry::elementwise, kArgDraw, mpfr_atan, q_atan, 0, ratio_goal(15), false},
    {"ddasin", 2, entry::elementwise, kVecDraw, mpfr_asin, q_asin, 0, ratio_goal(15), false},
    {"ddacos", 2, entry::elementwise, kVecDraw, mpfr_acos, q_acos, 0, ratio_goal(15), false},
    {"ddatan2", 2, entry::binary, kVecDraw, nullptr, nullptr, 0, ratio_goal(15), false, mpfr_atan2,
     q_atan2},
    {"ddsincos", 2, entry::dual, kArgDraw, nullptr, nullptr, 0, ratio_goal(15), false, nullptr,
     nullptr, nullptr, mpfr_sin_cos, q_sincos},
    {"qdatan", 4, entry::elementwise, kArgDraw, mpfr_atan, q_atan, 0, ratio_goal(3), false},
    {"qdasin", 4, entry::elementwise, kVecDraw, mpfr_asin, q_asin, 0, ratio_goal(3), false},
    {"qdacos", 4, entry::elementwise, kVecDraw, mpfr_acos, q_acos, 0, ratio_goal(3), false},
    {"qdatan2", 4, entry::binary, kVecDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_atan2,
     q_atan2},
    {"qdsincos", 4, entry::dual, kArgDraw, nullptr, nullptr, 0, ratio_goal(3), false, nullptr,
     nullptr, nullptr, mpfr_sin_cos, q_sincos},
    {"dderf", 2, entry::elementwise, kErfDraw, mpfr_erf, q_erf, 0, ratio_goal(8), false},
    {"dderfc", 2, entry::elementwise, kErfDraw, mpfr_erfc, q_erfc, 0, ratio_goal(8), false},
    {"ddtgamma", 2, entry::elementwise, kGammaDraw, mpfr_gamma, q_tgamma, 0, ratio_goal(8), false},
    {"ddlgamma", 2, entry::elementwise, kGammaDraw, mp_lgamma, q_lgamma, 0, ratio_goal(8), false},
    {"qderf", 4, entry::elementwise, kErfDraw, mpfr_erf, q_erf, 0, ratio_goal(2), false},
    {"qderfc", 4, entry::elementwise, kErfDraw, mpfr_erfc, q_erfc, 0, ratio_goal(2), false},
    {"qdtgamma", 4, entry::elementwise, kGammaDraw, mpfr_gamma, q_tgamma, 0, ratio_goal(2), false},
    {"qdlgamma", 4, entry::elementwise, kGammaDraw, mp_lgamma, q_lgamma, 0, ratio_goal(2), false},
    {"qdpower", 4, entry::binary, kPowerDraw, nullptr, nullptr, 0, ratio_goal(3), false, mpfr_pow,
     q_power},
    {"qdpower", 4, entry::binary, kWholePowerDraw, nullptr, nullptr, 0, ratio_goal(3), false,
     mpfr_pow, q_power},
    {"ddldexp", 2, entry::scale, kArgDraw, nullptr, nullptr, 0, ratio_goal(15), false},
    {"ddfrexp", 2, entry::split, kArgDraw, nullptr, nullptr, 0, ratio_goal(15), false},
    {"qdldexp", 4, entry::scale, kArgDraw, nullptr, nullptr, 0, ratio_goal(3), false},
    {"qdfrexp", 4, entry::split, kArgDraw, nullptr, nullptr, 0, ratio_goal(3), false},
    {"ddtostr", 2, entry::tostr, kSqrtDraw, nullptr, nullptr, 32, kStringGoal, false},
    {"ddtostr", 2, entry::tostr, kSqrtDraw, nullptr, nullptr, 0, kStringGoal, false},
    {"qdtostr", 4, entry::tostr, kSqrtDraw, nullptr, nullptr, 64, kStringGoal, false},
    {"qdtostr", 4, entry::tostr, kSqrtDraw, nullptr, nullptr, 0, kStringGoal, false},
    {"ddfromstr", 2, entry::fromstr, kSqrtDraw, nullptr, nullptr, 32, kStringGoal, false},
    {"ddfromstr", 2, entry::fromstr, kSqrtDraw, nullptr, nullptr, 0, kStringGoal, false},
    {"qdfromstr", 4, entry::fromstr, kSqrtDraw, nullptr, nullptr, 64, kStringGoal, false},
    {"qdfromstr", 4, entry::fromstr, kSqrtDraw, nullptr, nullptr, 0, kStringGoal, false},
};

// Whether the rows of export x are called by its shape.
bool by_shape(bt_export const &x) {
    return bt_export_regular(&x) &&
           (bt_is_shape(&x, "elementwise") || bt_is_shape(&x, "power") ||
            bt_is_shape(&x, "binary") || bt_is_shape(&x, "dual") || bt_is_shape(&x, "scalar"));
}

entry::kind_t kind_of(bt_export const &x) {
    if (bt_is_shape(&x, "binary")) return entry::binary;
    if (bt_is_shape(&x, "dual")) return entry::dual;
    if (bt_is_shape(&x, "scalar")) return entry::scalar;
    return entry::elementwise;
}

// kEntries, each row called by its shape with its export and kind from the
// table, then a row for each export called by its shape that kEntries
// leaves out.
std::vector<entry> const &entries() {
    static std::vector<entry> const rows = [] {
        std::vector<entry> v;
        std::set<std::string> listed;
        for (entry e : kEntries) {
            bt_export const *const x = bt_export_named(e.name);
            if (x != nullptr && by_shape(*x)) {
                e.x = x;
                e.k = x->k;
                e.kind = kind_of(*x);
            }
            listed.insert(e.name);
            v.push_back(e);
        }
        for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
            bt_export const &x = bt_exports[i];
            if (by_shape(x) && listed.count(x.name) == 0) {
                entry e{x.name, x.k, kind_of(x), kVecDraw, nullptr, nullptr, 0, kNoGoal, false};
                e.x = &x;
                v.push_back(e);
            }
        }
        return v;
    }();
    return rows;
}

bool is_matrix(entry const &e) {
    return e.kind == entry::gauss || e.kind == entry::lu || e.kind == entry::inv;
}

// The input values of an entry: n*n matrix entries and n right-hand side
// values for the matrices, two vectors for the inner products.
std::size_t count_of(entry const &e, std::size_t order) {
    switch (e.kind) {
        case entry::dot:
            return 2 * kReduce;
        case entry::binary:
            return 2 * kCount;
        case entry::sum:
        case entry::norm:
            return kReduce;
        case entry::gauss:
        case entry::lu:
        case entry::inv:
            return order * order + order;
        default:
            return kCount;
    }
}

draw draw_of(entry const &e, std::size_t order) {
    draw d = e.d;
    if (is_matrix(e)) {
        d.matrix_order = order;
        d.diag = static_cast<double>(order);
    }
    return d;
}

// The reduction and matrix exports on component arrays.
void bt_reduce(entry const &e, double *res, cptrs x, cptrs y, int32_t n) {
    std::string const name = e.name;
    if (name == "ddsum") {
        ddsum(res, x[0], x[1], &n, &kOne);
    } else if (name == "ddip") {
        ddip(res, x[0], x[1], y[0], y[1], &n);
    } else if (name == "ddnorm_two") {
        ddnorm_two(res, x[0], x[1], &n);
    } else if (name == "qdsum") {
        qdsum(res, x[0], x[1], x[2], x[3], &n, &kOne);
    } else if (name == "qdip") {
        qdip(res, x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], &n);
    } else {
        qdnorm_two(res, x[0], x[1], x[2], x[3], &n);
    }
}

// a, b: the system; p1: x, l or the inverse; p2: u or y.
void bt_matrix(entry const &e, ptrs a, ptrs b, ptrs p1, ptrs p2, int32_t n) {
    std::string const name = e.name;
    if (name == "ddgauss") {
        ddgauss(p1[0], p1[1], a[0], a[1], b[0], b[1], &n);
    } else if (name == "ddlu") {
        ddlu(p1[0], p1[1], p2[0], p2[1], a[0], a[1], &n);
    } else if (name == "ddinv") {
        ddinv(p1[0], p1[1], a[0], a[1], p2[0], p2[1], &n);
    } else if (name == "qdgauss") {
        qdgauss(p1[0], p1[1], p1[2], p1[3], a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &n);
    } else if (name == "qdlu") {
        qdlu(p1[0], p1[1], p1[2], p1[3], p2[0], p2[1], p2[2], p2[3], a[0], a[1], a[2], a[3], &n);
    } else {
        qdinv(p1[0], p1[1], p1[2], p1[3], a[0], a[1], a[2], a[3], p2[0], p2[1], p2[2], p2[3], &n);
    }
}

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

bench_machine::machine g_machine;
bench_machine::pipe_model g_pipes;
bool g_separate_pipes = false;  // add and mul on pipes of their own
bench_count::op_latencies g_lat;
// The path the libraries run (the widest the processor has, or the one
// BINOTETRA_TEST_ISA names in bench_forced): its lane width, and whether its
// exact products take the fused form (AVX2, AVX-512), so that the kernels
// are counted in that form, a fused operation as one.
char const *g_path = "";
int g_path_width = 1;
bench_count::products g_form = bench_count::products::split;

// The time the arithmetic of one element takes at best: for each lane
// width the path has, the adds, the muls and the fused operations on their
// pipes (g_pipes: adds beside the muls and fused operations where they have
// pipes of their own, all one after the other where they share them), the
// divisions and square roots on the one divider, whichever takes longer;
// the best width.
double arith_bound(bench_count::op_tally const &t, int *width) {
    using namespace bench_machine;
    double best = std::numeric_limits<double>::infinity();
    for (int w = 0; w < 4; ++w) {
        if (!g_machine.has_width[w] || kWidths[w] > g_path_width) {
            continue;
        }
        double const fa = t.add / g_machine.peak[op_add][w];
        double const fm = t.mul / g_machine.peak[op_mul][w];
        double const ff = t.fma > 0.0 ? t.fma / g_machine.peak[op_fma][w] : 0.0;
        double const fp = g_separate_pipes ? std::max(fa, fm + ff) : fa + fm + ff;
        double const dv = t.div / g_machine.peak[op_div][w] + t.sqrt / g_machine.peak[op_sqrt][w];
        double const b = std::max(fp, dv);
        if (b < best * 0.98) {  // a wider width only where it gains
            best = b;
            *width = kWidths[w];
        }
    }
    return best;
}

double g_bw_cache_bytes[64] = {};
double g_bw_cache[64] = {};
int g_bw_n = 0;

double bandwidth_at(double footprint) {
    auto const bytes = static_cast<std::size_t>(footprint);
    for (int i = 0; i < g_bw_n; ++i) {
        if (g_bw_cache_bytes[i] == footprint) {
            return g_bw_cache[i];
        }
    }
    double const bw = bench_machine::copy_bandwidth(bytes);
    if (g_bw_n < 64) {
        g_bw_cache_bytes[g_bw_n] = footprint;
        g_bw_cache[g_bw_n++] = bw;
    }
    return bw;
}

// Fills the bounds of the row just measured.
void bound_row(entry const &e, words const &w, std::size_t order, line &l) {
    bench_count::op_tally sum;
    double const kw = static_cast<double>(w.k);
    if (e.kind == entry::tostr || e.kind == entry::fromstr || e.kind == entry::dual ||
        e.kind == entry::scale || e.kind == entry::split) {
        return;  // no counted kernel
    }
    if (e.kind == entry::binary) {
        // One kernel operation per element, two elements read and one
        // written.
        l.step = e.x->kernel;
        if (!bench_count::count_step(l.step, g_lat, &sum, g_form)) {
            return;
        }
        l.bytes = 24.0 * kw;
        l.footprint = l.bytes * static_cast<double>(kCount);
    } else if (e.kind == entry::elementwise || e.kind == entry::scalar) {
        // The real kernel sequence on every input of the row, averaged (the
        // array functions: the scalar function's kernel).
        std::string name = e.name;
        if (name.size() == 6 && name.back() == 'v') {
            name.pop_back();
        }
        for (std::size_t i = 0; i < w.count; ++i) {
            double in[5] = {};
            for (int j = 0; j < w.k; ++j) {
                in[j] = w.c[j][i];
            }
            in[4] = static_cast<double>(kPowExponent);
            bench_count::op_tally t;
            if (!bench_count::count_call(name, in, g_lat, &t, g_form)) {
                return;
            }
            sum.add += t.add;
            sum.mul += t.mul;
            sum.fma += t.fma;
            sum.div += t.div;
            sum.sqrt += t.sqrt;
            sum.chain += t.chain;
        }
        double const n = static_cast<double>(w.count);
        sum.add /= n;
        sum.mul /= n;
        sum.fma /= n;
        sum.div /= n;
        sum.sqrt /= n;
        sum.chain /= n;
        l.step = "the value kernel";
        if (e.kind == entry::scalar) {
            l.chain = sum.chain;
        } else {
            l.bytes = 16.0 * kw;  // the element read and its result written
            l.footprint = l.bytes * n;
        }
    } else {
        bool const dd = w.k == 2;
        switch (e.kind) {
            case entry::sum:
                l.step = dd ? "dd_add" : "qd_add";
                l.bytes = 8.0 * kw;
                break;
            case entry::dot:
                l.step = dd ? "dd_mul+dd_add" : "qd_mul+qd_add";
                l.bytes = 16.0 * kw;
                break;
            case entry::norm:
                l.step = dd ? "dd_mul(x,x)+dd_add" : "qd_sqr+qd_add";
                l.bytes = 8.0 * kw;
                break;
            case entry::inv:
                l.step = dd ? "dd_mul+dd_add" : "qd_mul+qd_add";
                break;
            default:
                l.step = dd ? "dd_sub(a,dd_mul)" : "qd_sub(a,qd_mul)";
                break;
        }
        if (!bench_count::count_step(l.step, g_lat, &sum, g_form)) {
            return;
        }
        if (is_matrix(e)) {
            // One entry read and written per update, the matrix (and for
            // the inverse the result) in the cache.
            l.bytes = 16.0 * kw;
            double const nn = static_cast<double>(order * order);
            l.footprint = (e.kind == entry::inv ? 2.0 : 1.0) * 8.0 * kw * nn;
        } else {
            l.chain = sum.chain;
            l.footprint = l.bytes * static_cast<double>(kReduce);
        }
    }
    l.adds = sum.add;
    l.muls = sum.mul;
    l.fmas = sum.fma;
    l.divs = sum.div;
    l.sqrts = sum.sqrt;
    l.arith = arith_bound(sum, &l.arith_width);
    if (l.bytes > 0.0) {
        l.mem = l.bytes / bandwidth_at(l.footprint);
    }
}

double bound_of(line const &l) {
    double b = l.arith;
    if (!std::isnan(l.chain)) {
        b = std::max(b, l.chain);
    }
    if (!std::isnan(l.mem)) {
        b = std::max(b, l.mem);
    }
    return b;
}

std::string bound_source(line const &l) {
    double const b = bound_of(l);
    if (std::isnan(b)) {
        return "-";
    }
    if (b == l.chain) {
        return "chain";
    }
    if (b == l.mem) {
        return "memory";
    }
    return "arith, " + std::to_string(l.arith_width) + (l.arith_width == 1 ? " lane" : " lanes");
}

std::string fmt_num(double x, char const *f) {
    char buf[48];
    if (std::isnan(x)) {
        return "-";
    }
    std::snprintf(buf, sizeof buf, f, x);
    return buf;
}

std::string fmt_ratio(double r) {
    if (std::isnan(r)) {
        return "-";
    }
    return fmt_num(r, r < 10.0 ? "%.2f" : "%.1f");
}

std::string goal_text(goal const &g) {
    switch (g.kind) {
        case goal::ratio:
            return g.value < 1.0 ? "bt <= " + fmt_num(1.0 / g.value, "%g") + " x MPFR"
                                 : "MPFR/bt >= " + fmt_num(g.value, "%g");
        case goal::bound:
            return "<= " + fmt_num(g.value, "%g") + " x bound";
        default:
            return "-";
    }
}

std::string goal_met(line const &l) {
    double const t = l.peer[0].thr;
    switch (l.target.kind) {
        case goal::ratio:
            return l.peer[1].thr / t >= l.target.value ? "yes" : "no";
        case goal::bound:
            return t <= l.target.value * bound_of(l) ? "yes" : "no";
        default:
            return "-";
    }
}

void print_main_table() {
    std::printf(
        "\n| export | workload | binotetra ns | MPFR ns | __float128 ns | MPFR/bt | __float128/bt "
        "| bound ns | bound from | bt/bound | goal | met? |\n");
    std::printf("|---|---|--:|--:|--:|--:|--:|--:|---|--:|---|---|\n");
    for (line const &l : g_lines) {
        double const t = l.peer[0].thr;
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
                    l.name.c_str(), l.workload.c_str(), fmt_time(t).c_str(),
                    fmt_time(l.peer[1].thr).c_str(), fmt_time(l.peer[2].thr).c_str(),
                    fmt_ratio(l.peer[1].thr / t).c_str(), fmt_ratio(l.peer[2].thr / t).c_str(),
                    fmt_time(bound_of(l)).c_str(), bound_source(l).c_str(),
                    fmt_num(t / bound_of(l), "%.2f").c_str(), goal_text(l.target).c_str(),
                    goal_met(l).c_str());
    }
    for (int k : {2, 4}) {
        double lm = 0.0, lq = 0.0;
        int n = 0, nq = 0;  // rows, and those with a __float128 figure
        for (line const &l : g_lines) {
            if (l.k == k && !std::isnan(l.peer[1].thr)) {
                lm += std::log(l.peer[1].thr / l.peer[0].thr);
                ++n;
                if (!std::isnan(l.peer[2].thr)) {
                    lq += std::log(l.peer[2].thr / l.peer[0].thr);
                    ++nq;
                }
            }
        }
        if (n > 0) {
            std::printf(
                "\nGeometric mean over the %d %s rows: %.2fx MPFR at %d bits, %.2fx __float128 "
                "(%d rows).",
                n, k == 2 ? "dd" : "qd", std::exp(lm / n), k == 2 ? 106 : 212,
                nq > 0 ? std::exp(lq / nq) : kNaN, nq);
        }
    }
    std::printf("\n");
}

void print_bounds_table() {
    std::printf(
        "\n| export | workload | counted | add | mul | fma | div | sqrt | arith ns | chain ns | "
        "bytes | footprint KiB | memory ns |\n");
    std::printf("|---|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (line const &l : g_lines) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s (%d) | %s | %s | %s | %s |\n",
                    l.name.c_str(), l.workload.c_str(), l.step.c_str(),
                    fmt_num(l.adds, "%.0f").c_str(), fmt_num(l.muls, "%.0f").c_str(),
                    fmt_num(l.fmas, "%.0f").c_str(), fmt_num(l.divs, "%.2g").c_str(),
                    fmt_num(l.sqrts, "%.2g").c_str(), fmt_num(l.arith, "%.2f").c_str(),
                    l.arith_width, fmt_num(l.chain, "%.1f").c_str(),
                    l.bytes > 0.0 ? fmt_num(l.bytes, "%.0f").c_str() : "-",
                    l.footprint > 0.0 ? fmt_num(l.footprint / 1024.0, "%.0f").c_str() : "-",
                    fmt_num(l.mem, "%.2f").c_str());
    }
}

void print_machine() {
    using namespace bench_machine;
    char const *names[op_count] = {"add", "mul", "div", "sqrt", "fma"};
    std::printf(
        "\nMachine: binary64 results per ns at the peak (independent operations) and the "
        "latency of\none dependent operation; '-' where the CPU lacks the width.\n\n"
        "| operation | 1 lane | 2 lanes | 4 lanes | 8 lanes | latency ns |\n"
        "|---|--:|--:|--:|--:|--:|\n");
    for (int o = 0; o < op_count; ++o) {
        std::printf("| %s |", names[o]);
        for (int w = 0; w < 4; ++w) {
            std::printf(" %s |", g_machine.has_width[w] && g_machine.peak[o][w] > 0.0
                                     ? fmt_num(g_machine.peak[o][w], "%.2f").c_str()
                                     : "-");
        }
        std::printf(" %.2f |\n", g_machine.lat[o]);
    }
    std::printf("| add+mul 1:1 |");
    for (int w = 0; w < 4; ++w) {
        std::printf(" %s |",
                    g_machine.has_width[w] ? fmt_num(g_machine.mix[w], "%.2f").c_str() : "-");
    }
    std::printf(" |\n\nPipes (%s): %s; counted as %s pipes.\n", g_pipes.name, g_pipes.text,
                g_separate_pipes ? "separate" : "shared");
    std::printf("Path: %s, %d lanes; the exact products counted %s.\n", g_path, g_path_width,
                g_form == bench_count::products::fused
                    ? "in the fused form (a fused multiply-add is one operation, where the "
                      "operands lie in the exact range)"
                    : "as the splitting sequence");
}

void write_tsv(std::string const &path) {
    FILE *f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        std::fprintf(stderr, "bench: cannot write %s\n", path.c_str());
        return;
    }
    std::fprintf(f,
                 "export\tworkload\tk\tbinotetra_ns\tmpfr_ns\tfloat128_ns\tbound_ns\tgoal\tmet\n");
    for (line const &l : g_lines) {
        std::fprintf(f, "%s\t%s\t%d\t%.6g\t%.6g\t%.6g\t%.6g\t%s\t%s\n", l.name.c_str(),
                     l.workload.c_str(), l.k, l.peer[0].thr, l.peer[1].thr, l.peer[2].thr,
                     bound_of(l), goal_text(l.target).c_str(), goal_met(l).c_str());
    }
    std::fclose(f);
}

std::string workload_of(entry const &e, std::size_t order) {
    switch (e.kind) {
        case entry::elementwise: {
            std::string const name = e.name;
            std::string const what =
                e.mp == nullptr                                              ? "[-1, 1], "
                : name == "qdpow"                                            ? "x^17, "
                : name == "ddlog" || name == "qdlog"                         ? "2^[-30, 30], "
                : name == "qdsqrtv"                                          ? ""
                : name.back() == 'v' || (e.d.lo == -kTrig && !e.d.log_scale) ? "[-10, 10], "
                : name.substr(2) == "atan"                                   ? "[-10, 10], "
                : name.substr(2) == "asin" || name.substr(2) == "acos"       ? "[-1, 1], "
                                                                             : "";
            return what + std::to_string(kCount) + " elements";
        }
        case entry::binary: {
            std::string const name = e.name;
            std::string const what = name == "ddhypot" || name == "qdhypot" ? "[-10, 10], "
                                     : e.d.whole ? "whole x, y in [2, 30], "
                                     : name == "ddpower" || name == "qdpower" ? "x, y in [1/2, 2], "
                                                                              : "[-1, 1], ";
            return what + std::to_string(kCount) + " elements";
        }
        case entry::dual:
            return std::string(e.mpd != nullptr ? "[-10, 10], " : "[-1, 1], ") +
                   std::to_string(kCount) + " elements, two results each";
        case entry::scale:
            return "[-10, 10] times 2^[-60, 60], " + std::to_string(kCount) + " elements";
        case entry::split:
            return "[-10, 10], " + std::to_string(kCount) + " elements";
        case entry::tostr:
            return e.order == 0 ? "one call per number, shortest"
                                : "one call per number, " + std::to_string(e.order) + " digits";
        case entry::fromstr:
            return e.order == 0 ? "one call per text, shortest"
                                : "one call per text, " + std::to_string(e.order) + " digits";
        case entry::scalar:
            return e.mp == nullptr ? "one call per argument in [-1, 1]"
                                   : "one call per argument in [-10, 10]";
        case entry::sum:
        case entry::dot:
        case entry::norm:
            return "10^5 elements";
        case entry::inv:
            return "n = " + std::to_string(order) + ", per 4n^3/3";
        default:
            return "n = " + std::to_string(order) + ", per n^3/3";
    }
}

void bench_entry(entry const &e, words const &w) {
    std::fprintf(stderr, "bench: %s%s\n", e.name,
                 is_matrix(e) ? (" n=" + std::to_string(e.order)).c_str() : "");
    switch (e.kind) {
        case entry::elementwise:
        case entry::scalar: {
            bt_export const &x = *e.x;
            unary(
                e.name, w, [&x](ptrs r, cptrs a, std::size_t n) { bt_many(x, r, a, n); },
                [&x](ptrs r, cptrs a) { bt_many(x, r, a, 1); }, e.mp, e.q);
            break;
        }
        case entry::binary: {
            bt_export const &x = *e.x;
            binary(
                e.name, w,
                [&x](ptrs r, cptrs a, cptrs b, std::size_t n) { bt_binary(x, r, a, b, n); }, e.mp2,
                e.q2);
            break;
        }
        case entry::dual: {
            bt_export const &x = *e.x;
            dual_row(
                e.name, w, [&x](ptrs r, ptrs s, cptrs a, std::size_t n) { bt_dual(x, r, s, a, n); },
                e.mpd, e.qdual);
            break;
        }
        case entry::scale:
        case entry::split: {
            bt_export const *const x = bt_export_named(e.name);
            bool const split = e.kind == entry::split;
            scaling_row(e.name, w, split,
                        [x, split](ptrs r, std::int32_t *ex, cptrs a, std::size_t n) {
                            int32_t const m = count32(n);
                            if (split) {
                                bt_call_split(x, bt_export_fn(x), r, ex, a, &m, &kOne);
                            } else {
                                bt_call_scale(x, bt_export_fn(x), r, a, ex, &m, &kOne);
                            }
                        });
            break;
        }
        case entry::tostr: {
            int32_t const digits = count32(e.order);
            to_text(e.name, w, digits, e.k == 2 ? bt_ddtostr : bt_qdtostr);
            break;
        }
        case entry::fromstr: {
            int32_t const digits = count32(e.order);
            from_text(e.name, w, digits, e.k == 2 ? bt_ddtostr : bt_qdtostr,
                      e.k == 2 ? bt_ddfromstr : bt_qdfromstr);
            break;
        }
        case entry::sum:
        case entry::dot:
        case entry::norm: {
            reduction const kind = e.kind == entry::sum   ? reduction::sum
                                   : e.kind == entry::dot ? reduction::dot
                                                          : reduction::norm;
            reduce(e.name, kind, w,
                   [&e](double *res, cptrs x, cptrs y, int32_t n) { bt_reduce(e, res, x, y, n); });
            break;
        }
        default: {
            matrix_op const op = e.kind == entry::gauss ? matrix_op::gauss
                                 : e.kind == entry::lu  ? matrix_op::lu
                                                        : matrix_op::inv;
            matrix(e.name, op, w, e.order, [&e](ptrs a, ptrs b, ptrs p1, ptrs p2) {
                bt_matrix(e, a, b, p1, p2, count32(e.order));
            });
            break;
        }
    }
    line &l = g_lines.back();
    l.workload = workload_of(e, e.order);
    l.k = e.k;
    l.target = e.target;
    bound_row(e, w, e.order, l);
}

// One short run of one export on the first `count` inputs, for callgrind
// (which counts the instructions inside the export only); the matrices are
// of order kRunOrder.
void run_once(entry const &e, words const &w, std::size_t count) {
    int const k = w.k;
    std::size_t const n = std::min(count, e.kind == entry::dot ? w.count / 2 : w.count);
    std::vector<double> out[4], out2[4];
    double *r[4] = {}, *r2[4] = {}, *a[4] = {}, *b[4] = {};
    double const *x[4] = {}, *y[4] = {};
    std::vector<double> copy[4];
    for (int j = 0; j < k; ++j) {
        out[j].assign(w.count, 0.0);
        out2[j].assign(w.count, 0.0);
        copy[j] = w.c[j];
        r[j] = out[j].data();
        r2[j] = out2[j].data();
        a[j] = copy[j].data();
        b[j] = copy[j].data() + (is_matrix(e) ? kRunOrder * kRunOrder : 0);
        x[j] = w.c[j].data();
        y[j] = w.c[j].data() + (e.kind == entry::dot ? w.count / 2 : 0);
    }
    double res[4] = {};
    std::size_t calls = 1, elements = n;
    switch (e.kind) {
        case entry::elementwise:
            bt_many(*e.x, r, x, n);
            break;
        case entry::scalar:
            bt_many(*e.x, r, x, n);
            calls = n;
            break;
        case entry::binary: {
            std::size_t const half = std::min(n, w.count / 2);
            double const *xb[4] = {};
            for (int j = 0; j < k; ++j) {
                xb[j] = w.c[j].data() + w.count / 2;
            }
            bt_binary(*e.x, r, x, xb, half);
            elements = half;
            break;
        }
        case entry::dual:
            bt_dual(*e.x, r, r2, x, n);
            break;
        case entry::tostr: {
            std::vector<char> text(kTextStride);
            for (std::size_t i = 0; i < n; ++i) {
                (e.k == 2 ? bt_ddtostr : bt_qdtostr)(text.data(), x, i, count32(e.order));
            }
            calls = n;
            break;
        }
        case entry::fromstr: {
            std::vector<char> text(n * kTextStride);
            for (std::size_t i = 0; i < n; ++i) {
                (e.k == 2 ? bt_ddtostr : bt_qdtostr)(text.data() + i * kTextStride, x, i,
                                                     count32(e.order));
            }
            for (std::size_t i = 0; i < n; ++i) {
                (e.k == 2 ? bt_ddfromstr : bt_qdfromstr)(r, i, text.data() + i * kTextStride);
            }
            calls = n;
            break;
        }
        case entry::sum:
        case entry::dot:
        case entry::norm:
            bt_reduce(e, res, x, y, count32(n));
            break;
        case entry::scale:
        case entry::split: {
            bt_export const *const xe = bt_export_named(e.name);
            std::vector<std::int32_t> ex = scale_exponents(n);
            int32_t const m = count32(n);
            if (e.kind == entry::split) {
                bt_call_split(xe, bt_export_fn(xe), r, ex.data(), x, &m, &kOne);
            } else {
                bt_call_scale(xe, bt_export_fn(xe), r, x, ex.data(), &m, &kOne);
            }
            break;
        }
        default:
            bt_matrix(e, a, b, r, r2, count32(kRunOrder));
            elements = 0;  // one matrix of order kRunOrder
            break;
    }
    std::printf("%s calls=%zu elements=%zu\n", e.name, calls, elements);
}

// ---------------------------------------------------------------------------
// bitetralin: the linear algebra
// ---------------------------------------------------------------------------

// The rows of bitetralin, one table of their own after the others: the
// matrix product at n = 1000 on one thread beside MPFR (106 and 212 bits)
// and __float128, each peer's rate taken on an order of its own (its
// triple loop in the product's order, the same operations per
// multiply-add); the product at n = 2000 on T = 1, 2, 4, 8, 12 threads;
// every other export once, binotetra alone.  GFLOPS = 2 per multiply-add.
// The bound: the fast path's operations per multiply-add (bitetra's
// ieee_dd_mul and ieee_dd_add fast paths; for quad-double the kernels'
// qd_mul + qd_add) at the machine's peak on the path's lanes.
struct lin_row {
    char const *name;
    int k;
    std::int32_t n;
    std::int32_t threads;
};
lin_row const kLinRows[] = {
    {"ddgemm", 2, 1000, 1}, {"qdgemm", 4, 1000, 1}, {"ddgemm", 2, 2000, 1},  {"ddgemm", 2, 2000, 2},
    {"ddgemm", 2, 2000, 4}, {"ddgemm", 2, 2000, 8}, {"ddgemm", 2, 2000, 12},
};
// The exports of bitetralin with a row of their own below, and those timed
// once each by lin_others (which calls exactly these, in this order).
char const *const kLinTimed[] = {"ddgemm", "qdgemm"};
char const *const kLinOthers[] = {"bitetralin_set_threads",
                                  "bitetralin_get_threads",
                                  "dddot",
                                  "qddot",
                                  "ddsumv",
                                  "qdsumv",
                                  "ddasum",
                                  "qdasum",
                                  "ddnrm2",
                                  "qdnrm2",
                                  "ddaxpy",
                                  "qdaxpy",
                                  "ddscal",
                                  "qdscal",
                                  "ddgemv",
                                  "qdgemv",
                                  "ddsyrk",
                                  "qdsyrk",
                                  "ddtrsm",
                                  "qdtrsm",
                                  "dddot_d",
                                  "ddgemv_d",
                                  "ddgetrf",
                                  "qdgetrf",
                                  "ddgetrs",
                                  "qdgetrs",
                                  "ddgesv",
                                  "qdgesv",
                                  "ddgetri",
                                  "qdgetri",
                                  "ddpotrf",
                                  "qdpotrf",
                                  "ddpotrs",
                                  "qdpotrs",
                                  "ddposv",
                                  "qdposv",
                                  "ddlange",
                                  "qdlange",
                                  "ddgecon",
                                  "qdgecon",
                                  "ddpocon",
                                  "qdpocon",
                                  "ddgesv_refine"};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A product of order n on K component arrays: its seconds.
double lin_gemm_seconds(int k, std::int32_t n, std::int32_t threads) {
    std::int32_t info = 0;
    bitetralin_set_threads(&threads, &info);
    std::size_t const count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<double> a[4], b[4], c[4];
    std::uint64_t r = 0x9E3779B97F4A7C15u;
    auto next = [&r] {
        r ^= r << 13;
        r ^= r >> 7;
        r ^= r << 17;
        return static_cast<double>(r >> 11) * 0x1p-53 - 0.5;
    };
    for (int j = 0; j < 4; ++j) {
        a[j].assign(count, 0.0);
        b[j].assign(count, 0.0);
        c[j].assign(count, 0.0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        a[0][i] = next();
        b[0][i] = next();
        c[0][i] = next();
        a[1][i] = a[0][i] * next() * 0x1p-53;
        b[1][i] = b[0][i] * next() * 0x1p-53;
    }
    double const alpha[4] = {1.0, 0.0, 0.0, 0.0}, beta[4] = {0.5, 0.0, 0.0, 0.0};
    std::int32_t const no = 0;
    auto const t0 = std::chrono::steady_clock::now();
    if (k == 2) {
        ddgemm(&no, &no, &n, &n, &n, alpha, a[0].data(), a[1].data(), &n, b[0].data(), b[1].data(),
               &n, beta, c[0].data(), c[1].data(), &n, &info);
    } else {
        qdgemm(&no, &no, &n, &n, &n, alpha, a[0].data(), a[1].data(), a[2].data(), a[3].data(), &n,
               b[0].data(), b[1].data(), b[2].data(), b[3].data(), &n, beta, c[0].data(),
               c[1].data(), c[2].data(), c[3].data(), &n, &info);
    }
    double const t = seconds_since(t0);
    std::int32_t const dflt = 0;
    bitetralin_set_threads(&dflt, &info);
    return t;
}

// The peers' triple loop, c_ij = beta c_ij + sum_p (alpha a_ip) b_pj in
// order: MPFR at prec bits, and __float128; their GFLOPS at order n.
double mpfr_gemm_gflops(mpfr_prec_t prec, std::size_t n) {
    bt_mp::vector a(n * n, prec), b(n * n, prec), c(n * n, prec);
    for (std::size_t i = 0; i < n * n; ++i) {
        mpfr_set_d(a[i], 0.5 + 1.0 / static_cast<double>(i + 3), MPFR_RNDN);
        mpfr_set_d(b[i], 0.25 - 1.0 / static_cast<double>(i + 7), MPFR_RNDN);
        mpfr_set_d(c[i], 0.125, MPFR_RNDN);
    }
    bt_mp::number t(prec), p(prec), alpha(prec), beta(prec);
    mpfr_set_d(alpha, 1.0, MPFR_RNDN);
    mpfr_set_d(beta, 0.5, MPFR_RNDN);
    auto const t0 = std::chrono::steady_clock::now();
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            mpfr_mul(t, beta, c[i + j * n], MPFR_RNDN);
            for (std::size_t q = 0; q < n; ++q) {
                mpfr_mul(p, alpha, a[i + q * n], MPFR_RNDN);
                mpfr_mul(p, p, b[q + j * n], MPFR_RNDN);
                mpfr_add(t, t, p, MPFR_RNDN);
            }
            mpfr_set(c[i + j * n], t, MPFR_RNDN);
        }
    }
    double const nn = static_cast<double>(n);
    return 2.0 * nn * nn * nn / seconds_since(t0) * 1e-9;
}

double f128_gemm_gflops(std::size_t n) {
    std::vector<f128> a(n * n), b(n * n), c(n * n, 0.125);
    for (std::size_t i = 0; i < n * n; ++i) {
        a[i] = 0.5 + 1.0 / static_cast<double>(i + 3);
        b[i] = 0.25 - 1.0 / static_cast<double>(i + 7);
    }
    f128 const alpha = 1.0, beta = 0.5;
    auto const t0 = std::chrono::steady_clock::now();
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            f128 t = beta * c[i + j * n];
            for (std::size_t q = 0; q < n; ++q) t = t + (alpha * a[i + q * n]) * b[q + j * n];
            c[i + j * n] = t;
        }
    }
    double const nn = static_cast<double>(n);
    volatile double sink = static_cast<double>(c[n]);
    static_cast<void>(sink);
    return 2.0 * nn * nn * nn / seconds_since(t0) * 1e-9;
}

// The bound of the product in GFLOPS: the fast path's operations per
// multiply-add on this machine's pipes and the path's lanes.
double lin_gemm_bound(int k) {
    bench_count::op_tally t, u;
    if (k == 2) {
        bench_count::count_step("ieee_dd_mul", g_lat, &t, g_form);
        bench_count::count_step("ieee_dd_add", g_lat, &u, g_form);
        t.add += u.add;
        t.mul += u.mul;
        t.fma += u.fma;
        t.div += u.div;
        t.sqrt += u.sqrt;
    } else {
        bench_count::count_step("qd_mul+qd_add", g_lat, &t, g_form);
    }
    int width = 1;
    double const ns = arith_bound(t, &width);
    return 2.0 / ns;
}

// Every export of bitetralin but the products, once, at a modest size: the
// time of one call (vectors of 90000 numbers, matrices of order 300).
void lin_others() {
    std::printf("\nThe other exports of bitetralin, binotetra alone, one thread:\n");
    std::int32_t one = 1, info = 0;
    bitetralin_set_threads(&one, &info);
    std::int32_t const nm = 300, nv = nm * nm, zero = 0, unit = 1;
    std::vector<double> x(static_cast<std::size_t>(nm * nm), 0.25), y(x.size(), 0.5),
        z(x.size(), 0.0), m(x.size(), 0.125);
    for (std::int32_t i = 0; i < nm; ++i) m[static_cast<std::size_t>(i * (nm + 1))] = 4.0;
    double r[4], f[4] = {1.5, 0.0, 0.0, 0.0};
    double *X = x.data(), *Y = y.data(), *Z = z.data(), *M = m.data();
    double const n3 = double(nm) * nm * nm;
    std::vector<double> ws[4], fs[4], cs[4], bs[4];
    double *w[4], *F[4], *C[4], *b[4];
    std::vector<std::int32_t> pivots(static_cast<std::size_t>(nm)), fpivots(pivots);
    std::int32_t *piv = pivots.data(), *fpiv = fpivots.data(), iter = 0;
    for (int j = 0; j < 4; ++j) {
        ws[j].assign(m.size(), 0.0);
        fs[j].assign(m.size(), 0.0);
        cs[j].assign(m.size(), 0.0);
        bs[j].assign(static_cast<std::size_t>(nm), 0.0);
        w[j] = ws[j].data(), F[j] = fs[j].data(), C[j] = cs[j].data(), b[j] = bs[j].data();
    }
    // W = M and b = ones (K words); the factors of M: F by getrf, C by potrf.
    auto fresh = [&](int k) {
        for (int j = 0; j < k; ++j) {
            std::fill(ws[j].begin(), ws[j].end(), 0.0);
            std::fill(bs[j].begin(), bs[j].end(), j == 0 ? 1.0 : 0.0);
        }
        std::copy(m.begin(), m.end(), ws[0].begin());
    };
    auto copy_factors = [&](int k) {
        for (int j = 0; j < k; ++j) std::copy(fs[j].begin(), fs[j].end(), ws[j].begin());
    };
    std::copy(m.begin(), m.end(), fs[0].begin());
    std::copy(m.begin(), m.end(), cs[0].begin());
    qdgetrf(&nm, &nm, F[0], F[1], F[2], F[3], &nm, fpiv, &info);
    qdpotrf(&zero, &nm, C[0], C[1], C[2], C[3], &nm, &info);
    double anorm[4] = {0.0, 0.0, 0.0, 0.0};
    qdlange(&unit, &nm, &nm, M, Z, Z, Z, &nm, anorm, &info);
    for (std::vector<double> &v : bs) std::fill(v.begin(), v.end(), 0.0);
    std::fill(bs[0].begin(), bs[0].end(), 1.0);
    struct call {
        char const *name;
        double units;  // multiply-adds (or elements) per call
        std::function<void()> run;
    };
    std::vector<call> const calls = {
        {"bitetralin_set_threads", 1, [&] { bitetralin_set_threads(&one, &info); }},
        {"bitetralin_get_threads", 1, [&] { bitetralin_get_threads(&one, &info); }},
        {"dddot", nv, [&] { dddot(&nv, X, Z, Y, Z, r, &info); }},
        {"qddot", nv, [&] { qddot(&nv, X, Z, Z, Z, Y, Z, Z, Z, r, &info); }},
        {"ddsumv", nv, [&] { ddsumv(&nv, X, Z, r, &info); }},
        {"qdsumv", nv, [&] { qdsumv(&nv, X, Z, Z, Z, r, &info); }},
        {"ddasum", nv, [&] { ddasum(&nv, X, Z, r, &info); }},
        {"qdasum", nv, [&] { qdasum(&nv, X, Z, Z, Z, r, &info); }},
        {"ddnrm2", nv, [&] { ddnrm2(&nv, X, Z, r, &info); }},
        {"qdnrm2", nv, [&] { qdnrm2(&nv, X, Z, Z, Z, r, &info); }},
        {"ddaxpy", nv, [&] { ddaxpy(&nv, f, X, Z, Y, Z, &info); }},
        {"qdaxpy", nv, [&] { qdaxpy(&nv, f, X, Z, Z, Z, Y, Z, Z, Z, &info); }},
        {"ddscal", nv, [&] { ddscal(&nv, f, Y, Z, &info); }},
        {"qdscal", nv, [&] { qdscal(&nv, f, Y, Z, Z, Z, &info); }},
        {"ddgemv", double(nm) * nm,
         [&] { ddgemv(&zero, &nm, &nm, f, X, Z, &nm, Y, Z, f, M, Z, &info); }},
        {"qdgemv", double(nm) * nm,
         [&] { qdgemv(&zero, &nm, &nm, f, X, Z, Z, Z, &nm, Y, Z, Z, Z, f, M, Z, Z, Z, &info); }},
        {"ddsyrk", double(nm) * nm * nm / 2,
         [&] { ddsyrk(&zero, &zero, &nm, &nm, f, X, Z, &nm, f, Y, Z, &nm, &info); }},
        {"qdsyrk", double(nm) * nm * nm / 2,
         [&] { qdsyrk(&zero, &zero, &nm, &nm, f, X, Z, Z, Z, &nm, f, Y, Z, Z, Z, &nm, &info); }},
        {"ddtrsm", double(nm) * nm * nm / 2,
         [&] { ddtrsm(&zero, &zero, &zero, &unit, &nm, &nm, f, M, Z, &nm, Y, Z, &nm, &info); }},
        {"qdtrsm", double(nm) * nm * nm / 2,
         [&] {
             qdtrsm(&zero, &zero, &zero, &unit, &nm, &nm, f, M, Z, Z, Z, &nm, Y, Z, Z, Z, &nm,
                    &info);
         }},
        {"dddot_d", nv, [&] { dddot_d(&nv, X, Y, r, &info); }},
        {"ddgemv_d", double(nm) * nm,
         [&] { ddgemv_d(&zero, &nm, &nm, f, X, &nm, Y, f, M, Z, &info); }},
        // The factorisations and solves on the matrix M (0.125 everywhere, 4
        // on the diagonal: positive definite), each call on a fresh copy W
        // of M (its words w[0 .. 3]) and a right-hand side b of ones; the
        // solves from the factors F of one getrf or potrf.
        {"ddgetrf", n3 / 3,
         [&] {
             fresh(2);
             ddgetrf(&nm, &nm, w[0], w[1], &nm, piv, &info);
         }},
        {"qdgetrf", n3 / 3,
         [&] {
             fresh(4);
             qdgetrf(&nm, &nm, w[0], w[1], w[2], w[3], &nm, piv, &info);
         }},
        {"ddgetrs", double(nm) * nm,
         [&] { ddgetrs(&zero, &nm, &unit, F[0], F[1], &nm, fpiv, b[0], b[1], &nm, &info); }},
        {"qdgetrs", double(nm) * nm,
         [&] {
             qdgetrs(&zero, &nm, &unit, F[0], F[1], F[2], F[3], &nm, fpiv, b[0], b[1], b[2], b[3],
                     &nm, &info);
         }},
        {"ddgesv", n3 / 3,
         [&] {
             fresh(2);
             ddgesv(&nm, &unit, w[0], w[1], &nm, piv, b[0], b[1], &nm, &info);
         }},
        {"qdgesv", n3 / 3,
         [&] {
             fresh(4);
             qdgesv(&nm, &unit, w[0], w[1], w[2], w[3], &nm, piv, b[0], b[1], b[2], b[3], &nm,
                    &info);
         }},
        {"ddgetri", n3,
         [&] {
             copy_factors(2);
             ddgetri(&nm, w[0], w[1], &nm, fpiv, &info);
         }},
        {"qdgetri", n3,
         [&] {
             copy_factors(4);
             qdgetri(&nm, w[0], w[1], w[2], w[3], &nm, fpiv, &info);
         }},
        {"ddpotrf", n3 / 6,
         [&] {
             fresh(2);
             ddpotrf(&zero, &nm, w[0], w[1], &nm, &info);
         }},
        {"qdpotrf", n3 / 6,
         [&] {
             fresh(4);
             qdpotrf(&zero, &nm, w[0], w[1], w[2], w[3], &nm, &info);
         }},
        {"ddpotrs", double(nm) * nm,
         [&] { ddpotrs(&zero, &nm, &unit, C[0], C[1], &nm, b[0], b[1], &nm, &info); }},
        {"qdpotrs", double(nm) * nm,
         [&] {
             qdpotrs(&zero, &nm, &unit, C[0], C[1], C[2], C[3], &nm, b[0], b[1], b[2], b[3], &nm,
                     &info);
         }},
        {"ddposv", n3 / 6,
         [&] {
             fresh(2);
             ddposv(&zero, &nm, &unit, w[0], w[1], &nm, b[0], b[1], &nm, &info);
         }},
        {"qdposv", n3 / 6,
         [&] {
             fresh(4);
             qdposv(&zero, &nm, &unit, w[0], w[1], w[2], w[3], &nm, b[0], b[1], b[2], b[3], &nm,
                    &info);
         }},
        {"ddlange", double(nm) * nm, [&] { ddlange(&unit, &nm, &nm, M, Z, &nm, r, &info); }},
        {"qdlange", double(nm) * nm, [&] { qdlange(&unit, &nm, &nm, M, Z, Z, Z, &nm, r, &info); }},
        {"ddgecon", double(nm) * nm,
         [&] { ddgecon(&unit, &nm, F[0], F[1], &nm, anorm, r, &info); }},
        {"qdgecon", double(nm) * nm,
         [&] { qdgecon(&unit, &nm, F[0], F[1], F[2], F[3], &nm, anorm, r, &info); }},
        {"ddpocon", double(nm) * nm,
         [&] { ddpocon(&zero, &nm, C[0], C[1], &nm, anorm, r, &info); }},
        {"qdpocon", double(nm) * nm,
         [&] { qdpocon(&zero, &nm, C[0], C[1], C[2], C[3], &nm, anorm, r, &info); }},
        {"ddgesv_refine", n3 / 3,
         [&] { ddgesv_refine(&nm, &unit, M, &nm, X, &nm, b[0], b[1], &nm, &iter, &info); }},
    };
    std::printf("%-24s %12s %14s\n", "export", "ms per call", "ns per unit");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i >= std::size(kLinOthers) || std::string(calls[i].name) != kLinOthers[i]) {
            std::fprintf(stderr, "bench: lin_others calls %s, kLinOthers lists otherwise\n",
                         calls[i].name);
            std::exit(1);
        }
    }
    for (call const &c : calls) {
        std::fill(z.begin(), z.end(), 0.0);
        auto const t0 = std::chrono::steady_clock::now();
        c.run();
        double const t = seconds_since(t0);
        std::printf("%-24s %12.3f %14.2f\n", c.name, t * 1e3, t * 1e9 / c.units);
    }
    std::int32_t const dflt = 0;
    bitetralin_set_threads(&dflt, &info);
}

void print_lin_table() {
    bool const wide = g_path_width >= 8;
    std::printf(
        "\nbitetralin: the matrix product, GFLOPS (2 per multiply-add) on the path %s; MPFR "
        "and\n__float128 by their triple loop at the order given; bound: the fast path's "
        "operations\nper multiply-add at this machine's peak.\n",
        g_path);
    std::printf("%-8s %5s %3s %9s %9s %8s %9s %9s %8s  %s\n", "export", "n", "T", "GFLOPS", "MPFR",
                "x MPFR", "float128", "bound", "bt/bnd", "goal");
    double mp106 = mpfr_gemm_gflops(106, 120), mp212 = mpfr_gemm_gflops(212, 100);
    double const q = f128_gemm_gflops(200);
    double t1 = 0.0;
    for (lin_row const &row : kLinRows) {
        std::fprintf(stderr, "bench: %s n=%d T=%d\n", row.name, row.n, row.threads);
        double const sec = lin_gemm_seconds(row.k, row.n, row.threads);
        double const nn = static_cast<double>(row.n);
        double const gf = 2.0 * nn * nn * nn / sec * 1e-9;
        double const mp = row.k == 2 ? mp106 : mp212;
        double const bound = lin_gemm_bound(row.k) * row.threads;
        std::string goal;
        if (row.n == 1000) {
            double const want = row.k == 2 ? (wide ? 3.0 : 1.5) : (wide ? 0.3 : 0.15);
            double const ratio = row.k == 2 ? 30.0 : 6.0;
            goal = ">= " + std::to_string(want).substr(0, 4) +
                   " GFLOPS, >= " + std::to_string(static_cast<int>(ratio)) +
                   "x MPFR: " + (gf >= want && gf / mp >= ratio ? "met" : "MISSED");
        } else {
            if (row.threads == 1) t1 = gf;
            double const speed = gf / t1;
            goal = "speed-up " + std::to_string(speed).substr(0, 4) +
                   " >= " + std::to_string(0.75 * row.threads).substr(0, 4) + ": " +
                   (speed >= 0.75 * row.threads ? "met" : "MISSED");
        }
        std::printf("%-8s %5d %3d %9.3f %9.4f %8.1f %9.4f %9.3f %8.2f  %s\n", row.name, row.n,
                    row.threads, gf, mp, gf / mp, q, bound, gf > 0 ? bound / gf : 0.0,
                    goal.c_str());
    }
    std::printf(
        "(MPFR at 106 bits for dd, 212 for qd, orders 120 and 100; __float128 order 200.)\n");
    lin_others();
}

// The rows are the exports of the export table: every row names an export
// and every export has at least one row (the element-wise, binary and
// scalar exports have theirs from entries(); adding an export of another
// shape without its rows in kEntries fails here).  The exact conversions
// and comparisons (shapes convert and compare) have no rows: they have no
// peer computing the same and no goal.
bool covers_the_export_table() {
    std::set<std::string> const table = {
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    std::string(#shape) == "convert" || std::string(#shape) == "compare" ? std::string() : #name,
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    };
    std::set<std::string> named(table);
    named.erase(std::string());
    std::set<std::string> benched;
    for (entry const &e : entries()) {
        benched.insert(e.name);
    }
    // bitetralin's exports: the products in kLinRows, the others in
    // lin_others.
    for (char const *name : kLinTimed) benched.insert(name);
    for (char const *name : kLinOthers) benched.insert(name);
    if (benched == named) {
        return true;
    }
    std::fprintf(stderr, "bench: the entries are not the exports of exports/exports.def\n");
    return false;
}

// The path of the libraries: the widest lanes of the processor, or in
// bench_forced (BENCH_FORCED) those of the instruction set
// BINOTETRA_TEST_ISA names, which its libraries then run
// (tests/support/isa_force.cpp; the shipped libraries do not read it).
void choose_path() {
    struct path {
        char const *name;
        int width;
    };
    constexpr path kPaths[] = {{"portable", 1}, {"sse2", 2}, {"avx2", 4}, {"avx512", 8}};
    int best = 0;
    for (int w = 0; w < 4; ++w) {
        if (g_machine.has_width[w] && (w < 2 || g_machine.has_fma)) {
            best = w;
        }
    }
#ifdef BENCH_FORCED
    char const *const forced = std::getenv("BINOTETRA_TEST_ISA");
    if (forced != nullptr && *forced != '\0') {
        for (int w = 0; w < 4; ++w) {
            if (std::strcmp(forced, kPaths[w].name) == 0 && w < best) {
                best = w;
            }
        }
    }
#endif
    g_path = kPaths[best].name;
    g_path_width = kPaths[best].width;
    g_form = best >= 2 ? bench_count::products::fused : bench_count::products::split;
}

[[noreturn]] void usage() {
    std::fprintf(
        stderr,
        "usage: bench [--dir DIR] [--time SECONDS] [--only NAME,...] [--large] [--tsv FILE]\n"
        "       bench --run NAME [--count C] [--dir DIR]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char **argv) {
    std::string dir = BINOTETRA_BENCH_INPUTS;
    std::string only, run, tsv;
    std::size_t run_count = 64;
    bool large = false;
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--large") {
            large = true;
            continue;
        }
        if (i + 1 >= argc) {
            usage();
        }
        std::string const val = argv[++i];
        if (arg == "--dir") {
            dir = val;
        } else if (arg == "--time") {
            g_budget_ns = std::atof(val.c_str()) * 1e9;
        } else if (arg == "--only") {
            only = "," + val + ",";
        } else if (arg == "--run") {
            run = val;
        } else if (arg == "--count") {
            run_count = static_cast<std::size_t>(std::atol(val.c_str()));
        } else if (arg == "--tsv") {
            tsv = val;
        } else {
            usage();
        }
    }
    std::filesystem::create_directories(dir);
    if (!covers_the_export_table()) {
        return 1;
    }
    if (run.empty()) {
        std::fprintf(stderr, "bench: measuring the machine\n");
        g_machine = bench_machine::measure();
        using namespace bench_machine;
        g_pipes = pipes_of_this_cpu();
        if (g_pipes.pipes == pipe_model::unknown) {
            // Separate pipes when some width's interleaved rate clearly
            // exceeds both single rates (about twice; shared pipes give
            // about once).
            for (int w = 0; w < 4; ++w) {
                if (g_machine.has_width[w] &&
                    g_machine.mix[w] >
                        1.4 * std::max(g_machine.peak[op_add][w], g_machine.peak[op_mul][w])) {
                    g_separate_pipes = true;
                }
            }
        } else {
            g_separate_pipes = g_pipes.pipes == pipe_model::separate;
        }
        choose_path();
        g_lat.add = g_machine.lat[op_add];
        g_lat.mul = g_machine.lat[op_mul];
        g_lat.fma = g_machine.lat[op_fma];
        g_lat.div = g_machine.lat[op_div];
        g_lat.sqrt = g_machine.lat[op_sqrt];
    }

    std::uint64_t seed = kSeed;
    for (entry const &e : entries()) {
        ++seed;  // each row its own stream, fixed
        std::string const name = e.name;
        if (!run.empty() ? name != run
                         : (!only.empty() && only.find("," + name + ",") == std::string::npos) ||
                               (e.large && !large)) {
            continue;
        }
        std::size_t const order = !run.empty() ? kRunOrder : e.order;
        std::string const path =
            dir + "/" + name + (is_matrix(e) ? "-" + std::to_string(order) : "") + ".in";
        write_file(path, name, generate(e.k, count_of(e, order), draw_of(e, order), seed), seed);
        words const w = read_file(path);
        if (!run.empty()) {
            run_once(e, w, run_count);
            return 0;
        }
        bench_entry(e, w);
    }
    if (!run.empty()) {
        std::fprintf(stderr, "bench: no export %s\n", run.c_str());
        return 2;
    }
    std::printf(
        "binotetra ns: per element (matrices: per work unit), 10th percentile of interleaved "
        "rounds;\nMPFR at 106 bits for dd rows, 212 bits for qd rows; __float128 has 113 bits. "
        "bound: the\nlargest of the arithmetic, chain and memory bounds of this machine (table "
        "below).\n");
    print_main_table();
    print_bounds_table();
    print_machine();
    std::printf(
        "\nDetail: thr = per element (matrices: per work unit), lat = per call with each "
        "input address\ndepending on the previous result; bits = -log2 of the worst relative "
        "error (matrices:\nnormwise) against MPFR at %d bits on each peer's own inputs.\n",
        static_cast<int>(kRefPrec));
    print_detail();
    if (only.empty() || only.find(",ddgemm,") != std::string::npos) {
        print_lin_table();
    }
    if (!tsv.empty()) {
        write_tsv(tsv);
    }
    return 0;
}
