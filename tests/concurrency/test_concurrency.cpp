// Every export called from many threads at once, on disjoint arrays, and
// every result compared bit for bit with the same call made on one thread.
//
// The libraries keep no state and only read their constant tables, so any
// difference here means shared mutable state, a data race, or a result that
// depends on something other than the arguments (an uninitialised read).
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/exports.hpp"
#include "tests/support/random.hpp"

namespace {

using bt_acc::rng;
using words = std::vector<std::uint64_t>;

// k component arrays of n random normalised numbers of moderate size.
struct arrays {
    std::vector<double> c[4];
};

arrays random_arrays(rng &g, int k, std::size_t n, double lo = -2.0, double hi = 2.0) {
    arrays a;
    for (int j = 0; j < k; ++j) a.c[j].assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        double w[4] = {bt_acc::uniform(g, lo, hi), 0, 0, 0};
        bt_acc::random_tail(g, w, k);
        for (int j = 0; j < k; ++j) a.c[j][i] = w[j];
    }
    return a;
}

// Appends the bits of every value of the arrays to out.
void append(words &out, arrays const &a, int k) {
    for (int j = 0; j < k; ++j)
        for (double v : a.c[j]) out.push_back(bt_test::bits(v));
}

void append(words &out, double const *v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(bt_test::bits(v[i]));
}

// One call of an export on inputs drawn from the seed; the result is every
// value the call wrote (outputs and the arrays it works in).
struct job {
    char const *name;
    bool present;
    words (*run)(std::uint64_t seed);
};

double scalar_arg(rng &g) {
    // Mostly moderate arguments, some large (the long reductions).
    return bt_acc::uniform(g) < 0.8 ? bt_acc::uniform(g, -20.0, 20.0)
                                    : bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e3, 1e15);
}

template <class F>
words dd_scalar(std::uint64_t seed, F f) {
    rng g = {seed};
    double a[2] = {scalar_arg(g), 0.0}, r[2];
    bt_acc::random_tail(g, a, 2);
    f(&r[0], &r[1], &a[0], &a[1]);
    words out;
    append(out, r, 2);
    return out;
}

template <class F>
words qd_scalar(std::uint64_t seed, F f) {
    rng g = {seed};
    double a[4] = {scalar_arg(g), 0, 0, 0}, r[4];
    bt_acc::random_tail(g, a, 4);
    f(&r[0], &r[1], &r[2], &r[3], &a[0], &a[1], &a[2], &a[3]);
    words out;
    append(out, r, 4);
    return out;
}

std::size_t length(rng &g) {
    return static_cast<std::size_t>(bt_acc::uniform_int(g, 1, 64));
}

std::size_t order(rng &g) {
    return static_cast<std::size_t>(bt_acc::uniform_int(g, 1, 10));
}

// bitetra's element-wise exports: r = f(a, b) and r = f(a) on arrays of a
// random length; the arguments of the logarithms are positive.
template <int K, class F>
words array_binary(std::uint64_t seed, F f) {
    rng g = {seed};
    std::size_t const n = length(g);
    arrays a = random_arrays(g, K, n), b = random_arrays(g, K, n), r = random_arrays(g, K, n);
    std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
    if constexpr (K == 2) {
        f(r.c[0].data(), r.c[1].data(), a.c[0].data(), a.c[1].data(), b.c[0].data(), b.c[1].data(),
          &m, &one);
    } else {
        f(r.c[0].data(), r.c[1].data(), r.c[2].data(), r.c[3].data(), a.c[0].data(), a.c[1].data(),
          a.c[2].data(), a.c[3].data(), b.c[0].data(), b.c[1].data(), b.c[2].data(), b.c[3].data(),
          &m, &one);
    }
    words out;
    append(out, r, K);
    return out;
}

template <int K, class F>
words array_unary(std::uint64_t seed, F f, double lo = -20.0, double hi = 20.0) {
    rng g = {seed};
    std::size_t const n = length(g);
    arrays a = random_arrays(g, K, n, lo, hi), r = random_arrays(g, K, n);
    std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
    if constexpr (K == 2) {
        f(r.c[0].data(), r.c[1].data(), a.c[0].data(), a.c[1].data(), &one, &m);
    } else {
        f(r.c[0].data(), r.c[1].data(), r.c[2].data(), r.c[3].data(), a.c[0].data(), a.c[1].data(),
          a.c[2].data(), a.c[3].data(), &one, &m);
    }
    words out;
    append(out, r, K);
    return out;
}

// bitetra's string exports: a random number of any size printed with a
// random digit count (0: the shortest), the status and the bytes of the
// text the result; and a random decimal text parsed, the status and the
// words the result.
template <int K, class F>
words to_text(std::uint64_t seed, F f) {
    rng g = {seed};
    double a[4] = {bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e-300, 1e300), 0, 0, 0};
    bt_acc::random_tail(g, a, K);
    char text[1200];
    std::int32_t status = 0, size = sizeof text;
    std::int32_t const digits = static_cast<std::int32_t>(bt_acc::uniform_int(g, 0, 80));
    if constexpr (K == 2) {
        f(text, &status, &size, &a[0], &a[1], &digits);
    } else {
        f(text, &status, &size, &a[0], &a[1], &a[2], &a[3], &digits);
    }
    words out = {static_cast<std::uint64_t>(status)};
    for (char const *p = text; status == 0 && *p != '\0'; ++p)
        out.push_back(static_cast<std::uint8_t>(*p));
    return out;
}

template <int K, class F>
words from_text(std::uint64_t seed, F f) {
    rng g = {seed};
    char text[128];
    std::snprintf(text, sizeof text, "%.60e",
                  bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e-300, 1e300));
    double r[4];
    std::int32_t status = 0;
    if constexpr (K == 2) {
        f(&r[0], &r[1], &status, text);
    } else {
        f(&r[0], &r[1], &r[2], &r[3], &status, text);
    }
    words out = {static_cast<std::uint64_t>(status)};
    append(out, r, K);
    return out;
}

// A diagonally dominant matrix, so that elimination without pivoting works.
arrays matrix(rng &g, int k, std::size_t n) {
    arrays a = random_arrays(g, k, n * n, -1.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) a.c[0][i + i * n] += static_cast<double>(n) + 1.0;
    return a;
}

std::vector<job> const &jobs() {
    static std::vector<job> const table = {
        {"ddsqrt", bt_test::available(ddsqrt),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays a = random_arrays(g, 2, n, 0.0, 100.0), r = random_arrays(g, 2, n);
             std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
             ddsqrt(r.c[0].data(), r.c[1].data(), a.c[0].data(), a.c[1].data(), &m, &one);
             words out;
             append(out, r, 2);
             return out;
         }},
        {"ddexp", bt_test::available(ddexp),
         [](std::uint64_t seed) { return dd_scalar(seed, ddexp); }},
        {"ddsin", bt_test::available(ddsin),
         [](std::uint64_t seed) { return dd_scalar(seed, ddsin); }},
        {"ddcos", bt_test::available(ddcos),
         [](std::uint64_t seed) { return dd_scalar(seed, ddcos); }},
        {"ddtan", bt_test::available(ddtan),
         [](std::uint64_t seed) { return dd_scalar(seed, ddtan); }},
        {"ddsum", bt_test::available(ddsum),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays a = random_arrays(g, 2, n);
             std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
             double r[2];
             ddsum(r, a.c[0].data(), a.c[1].data(), &one, &m);
             words out;
             append(out, r, 2);
             return out;
         }},
        {"ddip", bt_test::available(ddip),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays x = random_arrays(g, 2, n), y = random_arrays(g, 2, n);
             std::int32_t const m = static_cast<std::int32_t>(n);
             double r[2];
             ddip(r, x.c[0].data(), x.c[1].data(), y.c[0].data(), y.c[1].data(), &m);
             words out;
             append(out, r, 2);
             return out;
         }},
        {"ddnorm_two", bt_test::available(ddnorm_two),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays x = random_arrays(g, 2, n);
             std::int32_t const m = static_cast<std::int32_t>(n);
             double r[2];
             ddnorm_two(r, x.c[0].data(), x.c[1].data(), &m);
             words out;
             append(out, r, 2);
             return out;
         }},
        {"ddgauss", bt_test::available(ddgauss),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = random_arrays(g, 2, n * n), b = random_arrays(g, 2, n),
                    x = random_arrays(g, 2, n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             ddgauss(x.c[0].data(), x.c[1].data(), a.c[0].data(), a.c[1].data(), b.c[0].data(),
                     b.c[1].data(), &ni);
             words out;
             append(out, x, 2);
             append(out, a, 2);
             append(out, b, 2);
             return out;
         }},
        {"ddlu", bt_test::available(ddlu),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = matrix(g, 2, n), l = random_arrays(g, 2, n * n),
                    u = random_arrays(g, 2, n * n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             ddlu(l.c[0].data(), l.c[1].data(), u.c[0].data(), u.c[1].data(), a.c[0].data(),
                  a.c[1].data(), &ni);
             words out;
             append(out, l, 2);
             append(out, u, 2);
             append(out, a, 2);
             return out;
         }},
        {"ddinv", bt_test::available(ddinv),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = matrix(g, 2, n), v = random_arrays(g, 2, n * n), y = random_arrays(g, 2, n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             ddinv(v.c[0].data(), v.c[1].data(), a.c[0].data(), a.c[1].data(), y.c[0].data(),
                   y.c[1].data(), &ni);
             words out;
             append(out, v, 2);
             append(out, a, 2);
             append(out, y, 2);
             return out;
         }},
        {"qdsqrt", bt_test::available(qdsqrt),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays a = random_arrays(g, 4, n, 0.0, 100.0), r = random_arrays(g, 4, n);
             std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
             qdsqrt(r.c[0].data(), r.c[1].data(), r.c[2].data(), r.c[3].data(), a.c[0].data(),
                    a.c[1].data(), a.c[2].data(), a.c[3].data(), &one, &m);
             words out;
             append(out, r, 4);
             return out;
         }},
        {"qdexp", bt_test::available(qdexp),
         [](std::uint64_t seed) { return qd_scalar(seed, qdexp); }},
        {"qdpow", bt_test::available(qdpow),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays a = random_arrays(g, 4, n, 0.5, 1.5), r = random_arrays(g, 4, n);
             double const e = static_cast<double>(bt_acc::uniform_int(g, -60, 60)) + 0.5;
             std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
             qdpow(r.c[0].data(), r.c[1].data(), r.c[2].data(), r.c[3].data(), a.c[0].data(),
                   a.c[1].data(), a.c[2].data(), a.c[3].data(), &e, &m, &one);
             words out;
             append(out, r, 4);
             return out;
         }},
        {"qdsin", bt_test::available(qdsin),
         [](std::uint64_t seed) { return qd_scalar(seed, qdsin); }},
        {"qdcos", bt_test::available(qdcos),
         [](std::uint64_t seed) { return qd_scalar(seed, qdcos); }},
        {"qdtan", bt_test::available(qdtan),
         [](std::uint64_t seed) { return qd_scalar(seed, qdtan); }},
        {"qdsum", bt_test::available(qdsum),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays a = random_arrays(g, 4, n);
             std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
             double r[4];
             qdsum(r, a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(), &m, &one);
             words out;
             append(out, r, 4);
             return out;
         }},
        {"qdip", bt_test::available(qdip),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays x = random_arrays(g, 4, n), y = random_arrays(g, 4, n);
             std::int32_t const m = static_cast<std::int32_t>(n);
             double r[4];
             qdip(r, x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), y.c[0].data(),
                  y.c[1].data(), y.c[2].data(), y.c[3].data(), &m);
             words out;
             append(out, r, 4);
             return out;
         }},
        {"qdnorm_two", bt_test::available(qdnorm_two),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = length(g);
             arrays x = random_arrays(g, 4, n);
             std::int32_t const m = static_cast<std::int32_t>(n);
             double r[4];
             qdnorm_two(r, x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), &m);
             words out;
             append(out, r, 4);
             return out;
         }},
        {"qdgauss", bt_test::available(qdgauss),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = random_arrays(g, 4, n * n), b = random_arrays(g, 4, n),
                    x = random_arrays(g, 4, n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             qdgauss(x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(), a.c[0].data(),
                     a.c[1].data(), a.c[2].data(), a.c[3].data(), b.c[0].data(), b.c[1].data(),
                     b.c[2].data(), b.c[3].data(), &ni);
             words out;
             append(out, x, 4);
             append(out, a, 4);
             append(out, b, 4);
             return out;
         }},
        {"qdlu", bt_test::available(qdlu),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = matrix(g, 4, n), l = random_arrays(g, 4, n * n),
                    u = random_arrays(g, 4, n * n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             qdlu(l.c[0].data(), l.c[1].data(), l.c[2].data(), l.c[3].data(), u.c[0].data(),
                  u.c[1].data(), u.c[2].data(), u.c[3].data(), a.c[0].data(), a.c[1].data(),
                  a.c[2].data(), a.c[3].data(), &ni);
             words out;
             append(out, l, 4);
             append(out, u, 4);
             append(out, a, 4);
             return out;
         }},
        {"qdinv", bt_test::available(qdinv),
         [](std::uint64_t seed) {
             rng g = {seed};
             std::size_t const n = order(g);
             arrays a = matrix(g, 4, n), v = random_arrays(g, 4, n * n), y = random_arrays(g, 4, n);
             std::int32_t const ni = static_cast<std::int32_t>(n);
             qdinv(v.c[0].data(), v.c[1].data(), v.c[2].data(), v.c[3].data(), a.c[0].data(),
                   a.c[1].data(), a.c[2].data(), a.c[3].data(), y.c[0].data(), y.c[1].data(),
                   y.c[2].data(), y.c[3].data(), &ni);
             words out;
             append(out, v, 4);
             append(out, a, 4);
             append(out, y, 4);
             return out;
         }},
        {"ddadd", bt_test::available(ddadd),
         [](std::uint64_t seed) { return array_binary<2>(seed, ddadd); }},
        {"ddsub", bt_test::available(ddsub),
         [](std::uint64_t seed) { return array_binary<2>(seed, ddsub); }},
        {"ddmul", bt_test::available(ddmul),
         [](std::uint64_t seed) { return array_binary<2>(seed, ddmul); }},
        {"dddiv", bt_test::available(dddiv),
         [](std::uint64_t seed) { return array_binary<2>(seed, dddiv); }},
        {"qdadd", bt_test::available(qdadd),
         [](std::uint64_t seed) { return array_binary<4>(seed, qdadd); }},
        {"qdsub", bt_test::available(qdsub),
         [](std::uint64_t seed) { return array_binary<4>(seed, qdsub); }},
        {"qdmul", bt_test::available(qdmul),
         [](std::uint64_t seed) { return array_binary<4>(seed, qdmul); }},
        {"qddiv", bt_test::available(qddiv),
         [](std::uint64_t seed) { return array_binary<4>(seed, qddiv); }},
        {"ddexpv", bt_test::available(ddexpv),
         [](std::uint64_t seed) { return array_unary<2>(seed, ddexpv); }},
        {"ddsinv", bt_test::available(ddsinv),
         [](std::uint64_t seed) { return array_unary<2>(seed, ddsinv); }},
        {"ddcosv", bt_test::available(ddcosv),
         [](std::uint64_t seed) { return array_unary<2>(seed, ddcosv); }},
        {"ddtanv", bt_test::available(ddtanv),
         [](std::uint64_t seed) { return array_unary<2>(seed, ddtanv); }},
        {"qdexpv", bt_test::available(qdexpv),
         [](std::uint64_t seed) { return array_unary<4>(seed, qdexpv); }},
        {"qdsinv", bt_test::available(qdsinv),
         [](std::uint64_t seed) { return array_unary<4>(seed, qdsinv); }},
        {"qdcosv", bt_test::available(qdcosv),
         [](std::uint64_t seed) { return array_unary<4>(seed, qdcosv); }},
        {"qdtanv", bt_test::available(qdtanv),
         [](std::uint64_t seed) { return array_unary<4>(seed, qdtanv); }},
        {"ddlog", bt_test::available(ddlog),
         [](std::uint64_t seed) { return array_unary<2>(seed, ddlog, 0.0, 1e6); }},
        {"qdlog", bt_test::available(qdlog),
         [](std::uint64_t seed) { return array_unary<4>(seed, qdlog, 0.0, 1e6); }},
        {"ddtostr", bt_test::available(ddtostr),
         [](std::uint64_t seed) { return to_text<2>(seed, ddtostr); }},
        {"qdtostr", bt_test::available(qdtostr),
         [](std::uint64_t seed) { return to_text<4>(seed, qdtostr); }},
        {"ddfromstr", bt_test::available(ddfromstr),
         [](std::uint64_t seed) { return from_text<2>(seed, ddfromstr); }},
        {"qdfromstr", bt_test::available(qdfromstr),
         [](std::uint64_t seed) { return from_text<4>(seed, qdfromstr); }},
    };
    return table;
}

constexpr std::uint64_t CASES = 6;  // argument sets per export

}  // namespace

// The first calls into the libraries, which choose each library's CPU path
// (an atomic written once), made by many threads at the same moment: every
// thread calls every export once as the process's first calls, and every
// result must be the bits the same call gives afterwards on one thread.
// (CTest runs each test in a process of its own, so these are the first
// calls.)
TEST(Concurrency, FirstCallsFromManyThreadsChooseOnePath) {
    std::vector<job> const &table = jobs();
    unsigned const threads = 16;
    std::atomic<unsigned> ready{0};
    std::vector<std::vector<words>> got(threads, std::vector<words>(table.size()));
    auto worker = [&](unsigned t) {
        ready++;
        while (ready.load() < threads) {
        }  // start together
        for (std::size_t k = 0; k < table.size(); ++k) {
            std::size_t const i = (k + t) % table.size();
            if (table[i].present) got[t][i] = table[i].run(7000 + i);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker, t);
    for (std::thread &th : pool) th.join();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].present) continue;
        words const want = table[i].run(7000 + i);
        for (unsigned t = 0; t < threads; ++t) {
            EXPECT_EQ(want, got[t][i]) << table[i].name << " on thread " << t;
        }
    }
}

// The jobs are those of the export table, one per export, in its order.
TEST(Concurrency, JobsAreTheExportTable) {
    std::vector<std::string> names;
    for (job const &j : jobs()) names.emplace_back(j.name);
    EXPECT_EQ(bt_test::export_names(), names);
}

TEST(Concurrency, EveryExportFromManyThreadsGivesTheBitsOfOneThread) {
    std::vector<job> const &table = jobs();
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].present) {
            live.push_back(i);
        } else {
            std::printf("skipped %s: not in its library\n", table[i].name);
        }
    }
    if (live.empty()) GTEST_SKIP() << "no export is built";

    // The reference: every case once, on this thread.
    std::vector<std::vector<words>> want(table.size());
    for (std::size_t i : live) {
        for (std::uint64_t c = 0; c < CASES; ++c) want[i].push_back(table[i].run(1000 * i + c));
    }

    unsigned const threads = std::max(8u, std::min(16u, std::thread::hardware_concurrency()));
    std::size_t const rounds = 40;  // every thread calls every case of every export this often
    std::atomic<unsigned> ready{0};
    std::atomic<long> calls{0}, mismatches{0};
    std::vector<std::string> first(threads);
    auto worker = [&](unsigned t) {
        ready++;
        while (ready.load() < threads) {
        }  // start together
        std::size_t const per_round = live.size() * CASES;
        for (std::size_t step = 0; step < rounds * per_round; ++step) {
            // Each thread walks the cases in its own order, so that different
            // exports and the same export run side by side.
            std::size_t const at = (step * (2 * t + 1) + 7 * t) % per_round;
            std::size_t const i = live[at / CASES];
            std::uint64_t const c = at % CASES;
            words const got = table[i].run(1000 * i + c);
            calls++;
            if (got != want[i][c]) {
                if (mismatches++ == 0 || first[t].empty()) {
                    first[t] = std::string(table[i].name) + " case " + std::to_string(c);
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker, t);
    for (std::thread &th : pool) th.join();

    EXPECT_EQ(static_cast<long>(threads * rounds * live.size() * CASES), calls.load());
    EXPECT_EQ(0, mismatches.load());
    for (unsigned t = 0; t < threads; ++t) {
        EXPECT_TRUE(first[t].empty()) << "thread " << t << ": first difference in " << first[t];
    }
}
