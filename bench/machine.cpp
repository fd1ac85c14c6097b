// The machine's bounds.  Each measuring function is compiled for its lane
// width with a per-function target attribute (SSE2 is the x86-64 baseline;
// AVX2 and AVX-512F are used only when __builtin_cpu_supports says so), with
// intrinsics of exactly one operation each and no fused multiply-add.
//
// Throughput: eight independent operations per step, each on a register
// that an empty asm statement declares changed (no instruction, so no
// dependence), each result consumed by another empty asm: every operation
// must be executed and none waits for another.  The figure is the best of
// several runs (a peak).  Latency: one dependent chain, x = x + c, x = x * c,
// x = c / x (which alternates between two values of full precision), and
// x = sqrt(x + c) less the latency of the addition.
#include "bench/machine.hpp"

#include <immintrin.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace bench_machine {

namespace {

double now_ns() {
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A value the compiler cannot see.
double opaque(double x) {
    asm volatile("" : "+x"(x));
    return x;
}

constexpr long kSteps = 1L << 15;  // steps of 8 operations per run
constexpr int kRuns = 15;

// One run of kSteps steps of 8 independent operations of the width; the
// body is instantiated for every operation and width by the macros below.
#define BENCH_OPERAND(V, K, TYPE, SET1) TYPE V = SET1(opaque(1.5 + 0.0625 * (K)))
#define BENCH_STEP(V, TYPE, EXPR, CONSTRAINT) \
    do {                                      \
        asm volatile("" : "+" CONSTRAINT(V)); \
        TYPE const x = V;                     \
        TYPE const r = EXPR;                  \
        asm volatile("" : : CONSTRAINT(r));   \
    } while (false)
#define BENCH_THROUGHPUT_BODY(TYPE, SET1, EXPR, CONSTRAINT) \
    TYPE const c = SET1(opaque(1.0000001));                 \
    static_cast<void>(c);                                   \
    BENCH_OPERAND(v0, 0, TYPE, SET1);                       \
    BENCH_OPERAND(v1, 1, TYPE, SET1);                       \
    BENCH_OPERAND(v2, 2, TYPE, SET1);                       \
    BENCH_OPERAND(v3, 3, TYPE, SET1);                       \
    BENCH_OPERAND(v4, 4, TYPE, SET1);                       \
    BENCH_OPERAND(v5, 5, TYPE, SET1);                       \
    BENCH_OPERAND(v6, 6, TYPE, SET1);                       \
    BENCH_OPERAND(v7, 7, TYPE, SET1);                       \
    double const t0 = now_ns();                             \
    for (long i = 0; i < kSteps; ++i) {                     \
        BENCH_STEP(v0, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v1, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v2, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v3, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v4, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v5, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v6, TYPE, EXPR, CONSTRAINT);             \
        BENCH_STEP(v7, TYPE, EXPR, CONSTRAINT);             \
    }                                                       \
    return now_ns() - t0;

// Independent adds and muls, 1:1.
#define BENCH_MIX_BODY(TYPE, SET1, ADD, MUL, CONSTRAINT) \
    TYPE const c = SET1(opaque(1.0000001));              \
    BENCH_OPERAND(v0, 0, TYPE, SET1);                    \
    BENCH_OPERAND(v1, 1, TYPE, SET1);                    \
    BENCH_OPERAND(v2, 2, TYPE, SET1);                    \
    BENCH_OPERAND(v3, 3, TYPE, SET1);                    \
    BENCH_OPERAND(v4, 4, TYPE, SET1);                    \
    BENCH_OPERAND(v5, 5, TYPE, SET1);                    \
    BENCH_OPERAND(v6, 6, TYPE, SET1);                    \
    BENCH_OPERAND(v7, 7, TYPE, SET1);                    \
    double const t0 = now_ns();                          \
    for (long i = 0; i < kSteps; ++i) {                  \
        BENCH_STEP(v0, TYPE, ADD(x, c), CONSTRAINT);     \
        BENCH_STEP(v1, TYPE, MUL(x, c), CONSTRAINT);     \
        BENCH_STEP(v2, TYPE, ADD(x, c), CONSTRAINT);     \
        BENCH_STEP(v3, TYPE, MUL(x, c), CONSTRAINT);     \
        BENCH_STEP(v4, TYPE, ADD(x, c), CONSTRAINT);     \
        BENCH_STEP(v5, TYPE, MUL(x, c), CONSTRAINT);     \
        BENCH_STEP(v6, TYPE, ADD(x, c), CONSTRAINT);     \
        BENCH_STEP(v7, TYPE, MUL(x, c), CONSTRAINT);     \
    }                                                    \
    return now_ns() - t0;

double set1_1(double x) {
    return x;
}

#define BENCH_DEFINE(NAME, TARGET, TYPE, SET1, CONSTRAINT, ADD, MUL, DIV, SQRT)                \
    TARGET double NAME##_add(){                                                                \
        BENCH_THROUGHPUT_BODY(TYPE, SET1, ADD(x, c), CONSTRAINT)} TARGET double NAME##_mul(){  \
        BENCH_THROUGHPUT_BODY(TYPE, SET1, MUL(x, c), CONSTRAINT)} TARGET double NAME##_div(){  \
        BENCH_THROUGHPUT_BODY(TYPE, SET1, DIV(c, x), CONSTRAINT)} TARGET double NAME##_sqrt(){ \
        BENCH_THROUGHPUT_BODY(TYPE, SET1, SQRT(x), CONSTRAINT)} TARGET double NAME##_mix() {   \
        BENCH_MIX_BODY(TYPE, SET1, ADD, MUL, CONSTRAINT)                                       \
    }

// Fused multiply-adds, 4 and 8 lanes, c * x + c (one rounding, so it is
// the fused instruction whatever the contraction setting).
#define BENCH_DEFINE_FMA(NAME, TARGET, TYPE, SET1, CONSTRAINT, FMA) \
    TARGET double NAME##_fma() {                                    \
        BENCH_THROUGHPUT_BODY(TYPE, SET1, FMA(x, c, c), CONSTRAINT) \
    }

#define BENCH_S_ADD(a, b) ((a) + (b))
#define BENCH_S_MUL(a, b) ((a) * (b))
#define BENCH_S_DIV(a, b) ((a) / (b))
#define BENCH_S_SQRT(a) std::sqrt(a)

// GCC 12's _mm512_sqrt_pd passes a deliberately undefined vector as the
// unused merge source, which -Wuninitialized reports once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define BENCH_NO_TARGET
BENCH_DEFINE(w1, BENCH_NO_TARGET, double, set1_1, "x", BENCH_S_ADD, BENCH_S_MUL, BENCH_S_DIV,
             BENCH_S_SQRT)
BENCH_DEFINE(w2, __attribute__((target("sse2"))), __m128d, _mm_set1_pd, "x", _mm_add_pd, _mm_mul_pd,
             _mm_div_pd, _mm_sqrt_pd)
BENCH_DEFINE(w4, __attribute__((target("avx2"))), __m256d, _mm256_set1_pd, "x", _mm256_add_pd,
             _mm256_mul_pd, _mm256_div_pd, _mm256_sqrt_pd)
BENCH_DEFINE(w8, __attribute__((target("avx512f"))), __m512d, _mm512_set1_pd, "v", _mm512_add_pd,
             _mm512_mul_pd, _mm512_div_pd, _mm512_sqrt_pd)

BENCH_DEFINE_FMA(w4, __attribute__((target("avx2,fma"))), __m256d, _mm256_set1_pd, "x",
                 _mm256_fmadd_pd)
BENCH_DEFINE_FMA(w8, __attribute__((target("avx512f"))), __m512d, _mm512_set1_pd, "v",
                 _mm512_fmadd_pd)

using run_fn = double (*)();
// The last column is the interleaved adds and muls; no fused operation is
// measured on 1 and 2 lanes (the paths of those widths have none).
run_fn const kRunsOf[4][op_count + 1] = {
    {w1_add, w1_mul, w1_div, w1_sqrt, nullptr, w1_mix},
    {w2_add, w2_mul, w2_div, w2_sqrt, nullptr, w2_mix},
    {w4_add, w4_mul, w4_div, w4_sqrt, w4_fma, w4_mix},
    {w8_add, w8_mul, w8_div, w8_sqrt, w8_fma, w8_mix},
};

double best_of(run_fn f) {
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < kRuns; ++r) {
        best = std::min(best, f());
    }
    return best;
}

// Latency: ns per operation of one dependent chain.
constexpr long kChain = 1L << 18;

double chain_add() {
    double const c = opaque(1e-30);
    double x = opaque(1.0);
    double const t0 = now_ns();
    for (long i = 0; i < kChain; ++i) {
        x = x + c;
    }
    double const dt = now_ns() - t0;
    opaque(x);
    return dt / kChain;
}
double chain_mul() {
    double const c = opaque(1.0000001);
    double x = opaque(1.0);
    double const t0 = now_ns();
    for (long i = 0; i < kChain; ++i) {
        x = x * c;
    }
    double const dt = now_ns() - t0;
    opaque(x);
    return dt / kChain;
}
double chain_div() {
    double const c = opaque(2.718281828459045);
    double x = opaque(1.4142135623730951);
    double const t0 = now_ns();
    for (long i = 0; i < kChain; ++i) {
        x = c / x;
    }
    double const dt = now_ns() - t0;
    opaque(x);
    return dt / kChain;
}
double chain_sqrt_add() {
    double const c = opaque(0.7);
    double x = opaque(1.3);
    double const t0 = now_ns();
    for (long i = 0; i < kChain; ++i) {
        x = std::sqrt(x + c);
    }
    double const dt = now_ns() - t0;
    opaque(x);
    return dt / kChain;
}

__attribute__((target("fma"))) double chain_fma() {
    double const c = opaque(1.0000001);
    double const d = opaque(1e-30);
    double x = opaque(1.0);
    double const t0 = now_ns();
    for (long i = 0; i < kChain; ++i) {
        x = __builtin_fma(x, c, d);
    }
    double const dt = now_ns() - t0;
    opaque(x);
    return dt / kChain;
}

double best_chain(double (*f)()) {
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < kRuns; ++r) {
        best = std::min(best, f());
    }
    return best;
}

}  // namespace

machine measure() {
    machine m;
    __builtin_cpu_init();
    m.has_width[0] = true;
    m.has_width[1] = true;  // SSE2: the x86-64 baseline
    m.has_width[2] = __builtin_cpu_supports("avx2") != 0;
    m.has_width[3] = __builtin_cpu_supports("avx512f") != 0;
    m.has_fma = __builtin_cpu_supports("fma") != 0;
    double const ops = 8.0 * static_cast<double>(kSteps);
    for (int w = 0; w < 4; ++w) {
        if (!m.has_width[w]) {
            continue;
        }
        double const words = ops * kWidths[w];
        for (int o = 0; o < op_count; ++o) {
            if (kRunsOf[w][o] != nullptr && (o != op_fma || m.has_fma)) {
                m.peak[o][w] = words / best_of(kRunsOf[w][o]);
            }
        }
        m.mix[w] = words / best_of(kRunsOf[w][op_count]);
    }
    m.lat[op_add] = best_chain(chain_add);
    m.lat[op_mul] = best_chain(chain_mul);
    m.lat[op_div] = best_chain(chain_div);
    m.lat[op_sqrt] = std::max(0.0, best_chain(chain_sqrt_add) - m.lat[op_add]);
    if (m.has_fma) {
        m.lat[op_fma] = best_chain(chain_fma);
    }
    return m;
}

pipe_model pipes_of_this_cpu() {
    pipe_model p;
    __builtin_cpu_init();
    unsigned a = 0, b = 0, c = 0, d = 0;
    __asm__("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0), "c"(0));
    char vendor[13] = {};
    std::memcpy(vendor, &b, 4);
    std::memcpy(vendor + 4, &d, 4);
    std::memcpy(vendor + 8, &c, 4);
    __asm__("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(1), "c"(0));
    unsigned const family = ((a >> 8) & 0xFu) + ((a >> 8 & 0xFu) == 0xFu ? (a >> 20) & 0xFFu : 0u);
    if (std::strcmp(vendor, "AuthenticAMD") == 0 && family >= 0x17 && family <= 0x1A) {
        p.pipes = pipe_model::separate;
        p.name = family == 0x17 ? "AMD Zen 1/2" : family == 0x19 ? "AMD Zen 3/4" : "AMD Zen 5";
        p.text =
            "adds on two pipes of their own (FP2, FP3); multiplies and fused multiply-adds "
            "on two others (FP0, FP1)";
    } else if (std::strcmp(vendor, "GenuineIntel") == 0 && family == 6) {
        p.pipes = pipe_model::shared;
        p.name = "Intel family 6";
        p.text =
            "adds, multiplies and fused multiply-adds on the same pipes (ports 0 and 1, "
            "port 5 for 512 bits where it has a second unit)";
    } else {
        p.text = "pipes judged from the interleaved rate of adds and multiplies";
    }
    return p;
}

double copy_bandwidth(std::size_t bytes) {
    std::size_t const n = std::max<std::size_t>(bytes / 16, 64);
    std::vector<double> src(n, 1.0), dst(n, 0.0);
    // About 64 MB moved per run, at least 3 passes.
    std::size_t const passes = std::max<std::size_t>(3, (std::size_t{64} << 20) / (16 * n));
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < 7; ++r) {
        double const t0 = now_ns();
        for (std::size_t p = 0; p < passes; ++p) {
            double *d = dst.data();
            double const *s = src.data();
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = s[i];
            }
            asm volatile("" : : "r"(d) : "memory");
        }
        best = std::min(best, now_ns() - t0);
    }
    return static_cast<double>(16 * n * passes) / best;
}

}  // namespace bench_machine
