// opcount: the binary64 operations of the library's own value kernels,
// counted by running them on a counting number type.
//
// The kernels (core/dd/dd.hpp, core/qd/qd.hpp and the value kernels of the
// function libraries) are plain inline functions on double.  This file
// compiles them once more with `double` standing for `counted`, a binary64
// that carries, beside its exact value, the time at which an out-of-order
// core could have it ready: inputs are ready at 0 and every operation's
// result is ready at max(operand times) + the measured latency of that
// operation.  Running a kernel on counted values therefore gives
//
//   - the number of additions (and subtractions), multiplications,
//     divisions and square roots it executes on those inputs (branches and
//     loop exits follow the real values, which are computed exactly), and
//   - its critical path: the latest ready time of its result words, the
//     length of the longest chain of dependent operations weighted by the
//     latencies of the machine.
//
// Negation and absolute value are counted as free (a sign-bit operation off
// the floating-point pipes); floor and comparisons are counted as additions
// (they run on the add pipes).  Loads, stores, address arithmetic and
// branches are not counted: the bound is that of the arithmetic alone.
//
// The file is compiled twice (bench/CMakeLists.txt): with BENCH_COUNT_FUSED
// 0 the exact products are the splitting sequence, as on the paths without
// a fused multiply-add; with 1 the kernels see a fused multiply-add (the
// macro BT_FUSED_PRODUCTS of core/word.hpp is made 1 by __FMA__), so each
// exact product whose operands lie in the exact range is one fused
// operation, counted as one (fma), as on the AVX2 and AVX-512 paths.  The
// copies compiled here live in namespace binotetra_count_split or
// binotetra_count_fused (the name `binotetra` is redefined while the
// headers are read), and the counting type in bench_count::split or
// bench_count::fused, so they share no definition with each other, the
// libraries or the rest of the benchmark.
#include "bench/opcount.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#ifndef BENCH_COUNT_FUSED
#define BENCH_COUNT_FUSED 0
#endif
#if BENCH_COUNT_FUSED
#define BENCH_COUNT_FORM fused
#else
#define BENCH_COUNT_FORM split
#endif

namespace bench_count {
namespace BENCH_COUNT_FORM {

op_latencies g_lat;
op_tally g_tally;

struct counted {
    double v;
    double t;
    // NOLINTNEXTLINE(google-explicit-constructor): stands for double
    constexpr counted(double x = 0.0) : v(x), t(0.0) {}
    constexpr counted(double x, double ready) : v(x), t(ready) {}
    explicit operator int() const { return static_cast<int>(v); }
    explicit operator long() const { return static_cast<long>(v); }
    explicit operator long long() const { return static_cast<long long>(v); }
};

inline double ready(double a, double b) {
    return a > b ? a : b;
}
inline counted add_op(double v, counted a, counted b) {
    g_tally.add += 1;
    return {v, ready(a.t, b.t) + g_lat.add};
}
inline counted operator+(counted a, counted b) {
    return add_op(a.v + b.v, a, b);
}
inline counted operator-(counted a, counted b) {
    return add_op(a.v - b.v, a, b);
}
inline counted operator-(counted a) {
    return {-a.v, a.t};
}
inline counted operator*(counted a, counted b) {
    g_tally.mul += 1;
    return {a.v * b.v, ready(a.t, b.t) + g_lat.mul};
}
inline counted operator/(counted a, counted b) {
    g_tally.div += 1;
    return {a.v / b.v, ready(a.t, b.t) + g_lat.div};
}
inline counted &operator+=(counted &a, counted b) {
    a = a + b;
    return a;
}
inline counted &operator-=(counted &a, counted b) {
    a = a - b;
    return a;
}
inline counted &operator*=(counted &a, counted b) {
    a = a * b;
    return a;
}
// Comparisons steer branches, which are predicted: not on the data path.
inline bool operator==(counted a, counted b) {
    return a.v == b.v;
}
inline bool operator!=(counted a, counted b) {
    return a.v != b.v;
}
inline bool operator<(counted a, counted b) {
    return a.v < b.v;
}
inline bool operator<=(counted a, counted b) {
    return a.v <= b.v;
}
inline bool operator>(counted a, counted b) {
    return a.v > b.v;
}
inline bool operator>=(counted a, counted b) {
    return a.v >= b.v;
}

// The fused multiply-add of the exact products' fused form: one operation,
// its result ready one fused latency after its last operand.
inline counted fused_multiply_add(counted a, counted b, counted c) {
    g_tally.fma += 1;
    return {std::fma(a.v, b.v, c.v), ready(ready(a.t, b.t), c.t) + g_lat.fma};
}

}  // namespace BENCH_COUNT_FORM
}  // namespace bench_count

// The functions the kernels call through std::, for counted arguments.
namespace std {
inline bench_count::BENCH_COUNT_FORM::counted sqrt(bench_count::BENCH_COUNT_FORM::counted a) {
    bench_count::BENCH_COUNT_FORM::g_tally.sqrt += 1;
    return {std::sqrt(a.v), a.t + bench_count::BENCH_COUNT_FORM::g_lat.sqrt};
}
inline bench_count::BENCH_COUNT_FORM::counted floor(bench_count::BENCH_COUNT_FORM::counted a) {
    bench_count::BENCH_COUNT_FORM::g_tally.add += 1;
    return {std::floor(a.v), a.t + bench_count::BENCH_COUNT_FORM::g_lat.add};
}
inline bench_count::BENCH_COUNT_FORM::counted fabs(bench_count::BENCH_COUNT_FORM::counted a) {
    return {std::fabs(a.v), a.t};
}
inline bool isnan(bench_count::BENCH_COUNT_FORM::counted a) {
    return std::isnan(a.v);
}
// pow2() builds 2^m from its bits: a constant, ready at once.
inline void *memcpy(bench_count::BENCH_COUNT_FORM::counted *d, std::uint64_t const *u,
                    std::size_t /*n*/) {
    double x;
    std::memcpy(&x, u, sizeof x);
    *d = bench_count::BENCH_COUNT_FORM::counted(x);
    return d;
}
template <>
class numeric_limits<bench_count::BENCH_COUNT_FORM::counted> {
  public:
    static constexpr bool is_specialized = true;
    static constexpr bench_count::BENCH_COUNT_FORM::counted quiet_NaN() {
        return {std::numeric_limits<double>::quiet_NaN()};
    }
    static constexpr bench_count::BENCH_COUNT_FORM::counted infinity() {
        return {std::numeric_limits<double>::infinity()};
    }
};
}  // namespace std

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
using bench_counted_type = bench_count::BENCH_COUNT_FORM::counted;
// NOLINTBEGIN
#if BENCH_COUNT_FUSED
// The kernels' fused form: core/word.hpp takes it where __FMA__ is defined,
// and its product_error calls __builtin_fma, here the counted operation.
#ifndef __FMA__
#define __FMA__ 1
#endif
#define __builtin_fma bench_count::fused::fused_multiply_add
#define binotetra binotetra_count_fused
#else
#define BT_SPLIT_PRODUCTS 1
#define binotetra binotetra_count_split
#endif
#define double bench_counted_type
#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/dd_tables.cpp"
#include "core/fun/dd_trig.hpp"
#include "core/fun/qd_exp.hpp"
#include "core/fun/qd_pow.hpp"
#include "core/fun/qd_tables.cpp"
#include "core/fun/qd_trig.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/qd/qd.hpp"
#undef double
#undef binotetra
#if BENCH_COUNT_FUSED
#undef __builtin_fma
#endif
// NOLINTEND
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace bench_count {
namespace BENCH_COUNT_FORM {

#if BENCH_COUNT_FUSED
namespace k = binotetra_count_fused;
#else
namespace k = binotetra_count_split;
#endif

namespace {

k::dd_value dd_in(double const *w) {
    return {w[0], w[1]};
}
k::qd_value qd_in(double const *w) {
    return {w[0], w[1], w[2], w[3]};
}
double done(k::dd_value r) {
    return ready(r.hi.t, r.lo.t);
}
double done(k::qd_value r) {
    return ready(ready(r.c0.t, r.c1.t), ready(r.c2.t, r.c3.t));
}

// The accumulator of a step starts late: the operands of the step (the
// products of an inner product, a matrix entry) and the constants of the
// kernels are ready at 0, long before, so that only the chain through the
// accumulator counts.
constexpr double kLate = 1e9;

k::dd_value dd_late(double a, double b) {
    return {counted(a, kLate), counted(b, kLate)};
}
k::qd_value qd_late(double a, double b, double c, double d) {
    return {counted(a, kLate), counted(b, kLate), counted(c, kLate), counted(d, kLate)};
}

}  // namespace

bool count_call(std::string const &name, double const *w, op_latencies const &lat, op_tally *out) {
    g_lat = lat;
    g_tally = op_tally{};
    double chain = 0.0;
    if (name == "ddsqrt") {
        chain = done(k::dd_sqrt(dd_in(w)));
    } else if (name == "ddexp") {
        chain = done(k::dd_exp(dd_in(w)));
    } else if (name == "ddsin") {
        chain = done(k::dd_sin(dd_in(w)));
    } else if (name == "ddcos") {
        chain = done(k::dd_cos(dd_in(w)));
    } else if (name == "ddtan") {
        chain = done(k::dd_tan(dd_in(w)));
    } else if (name == "ddsqrtv") {  // bitetra's square root, its fast path
        chain = done(k::ieee_dd_kernels<counted>::sqrt(dd_in(w)));
    } else if (name == "qdsqrt") {
        chain = done(k::qd_sqrt(qd_in(w)));
    } else if (name == "qdpow") {
        chain = done(k::qd_pow(qd_in(w), w[4]));
    } else if (name == "qdexp") {
        chain = done(k::qd_exp(qd_in(w)));
    } else if (name == "qdsin") {
        chain = done(k::qd_sin(qd_in(w)));
    } else if (name == "qdcos") {
        chain = done(k::qd_cos(qd_in(w)));
    } else if (name == "qdtan") {
        chain = done(k::qd_tan(qd_in(w)));
    } else {
        return false;
    }
    *out = g_tally;
    out->chain = chain;
    return true;
}

// The step that every element of a reduction or matrix routine repeats.
// The operations are those of one step; the chain is the time per step of
// the accumulator's chain in the steady state (the step repeated on its own
// result: a word that comes out late may enter the next step late too), all
// other operands ready beforehand.
bool count_step(std::string const &step, op_latencies const &lat, op_tally *out) {
    g_lat = lat;
    constexpr int kRepeat = 17;
    // Ordinary operand values; these kernels have no data-dependent branch.
    k::dd_value const dx = {0.7853981633974483, 3.0616169978683830e-17};
    k::dd_value const dy = {-0.4142135623730950, 1.2e-17};
    k::qd_value const qx = {0.7853981633974483, 3.0616169978683830e-17, -1.9e-33, 7.1e-50};
    k::qd_value const qy = {-0.4142135623730950, 1.2e-17, 3.3e-34, -1.0e-50};
    k::dd_value ds = dd_late(1.4142135623730951, -9.6672e-17);
    k::qd_value qs = qd_late(1.4142135623730951, -9.6672e-17, 4.1e-33, -2.2e-49);
    double first = 0.0, last = 0.0;
    for (int i = 0; i < kRepeat; ++i) {
        g_tally = op_tally{};
        if (step == "dd_add") {  // s = s + x_i
            ds = k::dd_add(ds, dx);
        } else if (step == "dd_mul+dd_add") {  // s = s + x_i y_i
            ds = k::dd_add(ds, k::dd_mul(dx, dy));
        } else if (step == "dd_mul(x,x)+dd_add") {  // s = s + x_i x_i
            ds = k::dd_add(ds, k::dd_mul(dx, dx));
        } else if (step == "dd_sub(a,dd_mul)") {  // a = a - l u
            ds = k::dd_sub(ds, k::dd_mul(dx, dy));
        } else if (step == "dd_sub") {  // the element-wise operations, a op b
            ds = k::dd_sub(ds, dx);
        } else if (step == "dd_mul") {
            ds = k::dd_mul(ds, dx);
        } else if (step == "dd_div") {
            ds = k::dd_div(ds, dx);
        } else if (step == "ieee_dd_add") {  // bitetra's arithmetic, its fast paths
            ds = k::ieee_dd_kernels<counted>::add(ds, dx);
        } else if (step == "ieee_dd_sub") {
            ds = k::ieee_dd_kernels<counted>::sub(ds, dx);
        } else if (step == "ieee_dd_mul") {
            ds = k::ieee_dd_kernels<counted>::mul(ds, dx);
        } else if (step == "ieee_dd_div") {
            ds = k::ieee_dd_kernels<counted>::div(ds, dx);
        } else if (step == "qd_sub") {
            qs = k::qd_sub(qs, qx);
        } else if (step == "qd_mul") {
            qs = k::qd_mul(qs, qx);
        } else if (step == "qd_div") {
            qs = k::qd_div(qs, qx);
        } else if (step == "qd_add") {
            qs = k::qd_add(qs, qx);
        } else if (step == "qd_mul+qd_add") {
            qs = k::qd_add(qs, k::qd_mul(qx, qy));
        } else if (step == "qd_sqr+qd_add") {
            qs = k::qd_add(qs, k::qd_sqr(qx));
        } else if (step == "qd_sub(a,qd_mul)") {
            qs = k::qd_sub(qs, k::qd_mul(qx, qy));
        } else {
            return false;
        }
        double const t = step[0] == 'd' ? done(ds) : done(qs);
        if (i == 0) {
            first = t;
        }
        last = t;
    }
    *out = g_tally;
    out->chain = (last - first) / (kRepeat - 1);
    return true;
}

}  // namespace BENCH_COUNT_FORM

#if !BENCH_COUNT_FUSED
// The choice of form, compiled once (with the split form).
bool count_call(std::string const &name, double const *w, op_latencies const &lat, op_tally *out,
                products form) {
    return form == products::fused ? fused::count_call(name, w, lat, out)
                                   : split::count_call(name, w, lat, out);
}
bool count_step(std::string const &step, op_latencies const &lat, op_tally *out, products form) {
    return form == products::fused ? fused::count_step(step, lat, out)
                                   : split::count_step(step, lat, out);
}
#endif

}  // namespace bench_count
