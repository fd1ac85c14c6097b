// Every export called from many threads at once, on disjoint arrays, and
// every result compared bit for bit with the same call made on one thread.
//
// The libraries keep no state and only read their constant tables, so any
// difference here means shared mutable state, a data race, or a result that
// depends on something other than the arguments (an uninitialised read).
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/exports.hpp"
#include "tests/support/random.hpp"
#define BT_SHAPE_LINKED
#include "tests/support/lin_samples.h"
#include "tests/support/shape_calls.h"

namespace {

using bt_acc::rng;
using words = std::vector<std::uint64_t>;

// k component arrays of numbers.
struct arrays {
    std::vector<double> c[4];
};

// k component arrays of n numbers with leading words from lead(g).
template <class Lead>
arrays drawn_arrays(rng &g, int k, std::size_t n, Lead lead) {
    arrays a;
    for (int j = 0; j < k; ++j) a.c[j].assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        double w[4] = {lead(g), 0, 0, 0};
        bt_acc::random_tail(g, w, k);
        for (int j = 0; j < k; ++j) a.c[j][i] = w[j];
    }
    return a;
}

// k component arrays of n random normalised numbers of moderate size.
arrays random_arrays(rng &g, int k, std::size_t n, double lo = -2.0, double hi = 2.0) {
    return drawn_arrays(g, k, n, [lo, hi](rng &r) { return bt_acc::uniform(r, lo, hi); });
}

// Appends the bits of every value of the arrays to out.
void append(words &out, arrays const &a, int k) {
    for (int j = 0; j < k; ++j)
        for (double v : a.c[j]) out.push_back(bt_test::bits(v));
}

void append(words &out, double const *v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(bt_test::bits(v[i]));
}

double scalar_arg(rng &g) {
    // Mostly moderate arguments, some large (the long reductions).
    return bt_acc::uniform(g) < 0.8 ? bt_acc::uniform(g, -20.0, 20.0)
                                    : bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e3, 1e15);
}

// An argument of an element-wise export: moderate sizes and large ones,
// mostly positive (the square roots and logarithms).
double element_arg(rng &g) {
    double const m = bt_acc::uniform(g) < 0.5 ? bt_acc::uniform(g, 0.0, 20.0)
                                              : bt_acc::log_uniform(g, 1e-3, 1e6);
    return bt_acc::uniform(g) < 0.25 ? -m : m;
}

std::size_t length(rng &g) {
    return static_cast<std::size_t>(bt_acc::uniform_int(g, 1, 64));
}

std::size_t order(rng &g) {
    return static_cast<std::size_t>(bt_acc::uniform_int(g, 1, 10));
}

// A diagonally dominant matrix, so that elimination without pivoting works.
arrays matrix(rng &g, int k, std::size_t n) {
    arrays a = random_arrays(g, k, n * n, -1.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) a.c[0][i + i * n] += static_cast<double>(n) + 1.0;
    return a;
}

// The component arrays of a, as the callers of tests/support/shape_calls.h
// take them.
struct views {
    double *out[4] = {};
    double const *in[4] = {};
};

views view(arrays &a, int k) {
    views v;
    for (int j = 0; j < k; ++j) {
        v.out[j] = a.c[j].data();
        v.in[j] = a.c[j].data();
    }
    return v;
}

// The sample call of a linear-algebra export (tests/support/lin_samples.h)
// on numbers drawn from the seed: every word and cell it leaves.
words run_lin(bt_export const &x, std::uint64_t seed) {
    rng g = {seed};
    auto c = std::make_unique<bt_lin_call>();
    bt_lin_prepare(
        c.get(), &x,
        [](void *ctx, double *w, int n) {
            rng &r = *static_cast<rng *>(ctx);
            w[0] = bt_acc::uniform(r, -2.0, 2.0);
            for (int j = 1; j < n; ++j) w[j] = 0.0;
            bt_acc::random_tail(r, w, n);
        },
        &g);
    bt_lin_invoke(c.get(), bt_export_fn(&x));
    for (int t = 0; t < c->ntok; ++t) {
        if (c->tok[t].what == 'x') c->ints[t][0] = 0;  // the thread count: no result
    }
    words out;
    for (int t = 0; t < c->ntok; ++t) {
        append(out, &c->num[t][0][0], sizeof c->num[t] / sizeof(double));
        for (std::int32_t v : c->ints[t]) out.push_back(static_cast<std::uint32_t>(v));
    }
    return out;
}

// One call of export x on inputs drawn from the seed, by its shape; the
// result is every value the call wrote (outputs and the arrays it works
// in), and for the string exports the status and the text or the words.
words run_export(bt_export const &x, std::uint64_t seed) {
    rng g = {seed};
    int const k = x.k;
    bt_any_fn const f = bt_export_fn(&x);
    words out;
    std::string const shape = x.shape;
    if (shape == "elementwise" || shape == "binary" || shape == "power" || shape == "dual") {
        std::size_t const n = length(g);
        arrays a = shape == "elementwise" || shape == "dual" ? drawn_arrays(g, k, n, element_arg)
                   : shape == "power"                        ? random_arrays(g, k, n, 0.5, 1.5)
                                                             : random_arrays(g, k, n);
        arrays b = shape == "binary" ? random_arrays(g, k, n) : arrays{};
        arrays r = random_arrays(g, k, n);
        arrays s = shape == "dual" ? random_arrays(g, k, n) : arrays{};
        double const e = static_cast<double>(bt_acc::uniform_int(g, -60, 60)) + 0.5;
        std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
        views const av = view(a, k), bv = view(b, k), rv = view(r, k), sv = view(s, k);
        if (shape == "binary") {
            bt_call_binary(&x, f, rv.out, av.in, bv.in, &m, &one);
        } else if (shape == "dual") {
            bt_call_dual(&x, f, rv.out, sv.out, av.in, &one, &m);
        } else if (shape == "power") {
            bt_call_power(&x, f, rv.out, av.in, &e, &m, &one);
        } else {
            bt_call_elementwise(&x, f, rv.out, av.in, &one, &m);
        }
        append(out, r, k);
        append(out, s, shape == "dual" ? k : 0);
    } else if (shape == "convert") {
        std::size_t const n = length(g);
        int const kr = bt_other_k(k);
        arrays a = random_arrays(g, k, n);
        arrays r = random_arrays(g, kr, n);
        std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
        views const av = view(a, k), rv = view(r, kr);
        bt_call_convert(&x, f, rv.out, av.in, &m, &one);
        append(out, r, kr);
    } else if (shape == "compare") {
        std::size_t const n = length(g);
        arrays a = random_arrays(g, k, n);
        arrays b = random_arrays(g, k, n);
        for (std::size_t i = 0; i < n; i += 3) {
            for (int j = 0; j < k; ++j) b.c[j][i] = a.c[j][i];
        }
        std::vector<std::int32_t> codes(n, -9);
        std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
        views const av = view(a, k), bv = view(b, k);
        bt_call_compare(&x, f, codes.data(), av.in, bv.in, &one, &m);
        for (std::int32_t c : codes)
            out.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(c)));
    } else if (shape == "scale" || shape == "split") {
        std::size_t const n = length(g);
        arrays a = drawn_arrays(g, k, n, element_arg);
        arrays r = random_arrays(g, k, n);
        std::vector<std::int32_t> e(n, -9);
        if (shape == "scale") {
            for (std::int32_t &c : e)
                c = static_cast<std::int32_t>(bt_acc::uniform_int(g, -1100, 1100));
        }
        std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
        views const av = view(a, k), rv = view(r, k);
        if (shape == "scale") {
            bt_call_scale(&x, f, rv.out, av.in, e.data(), &m, &one);
        } else {
            bt_call_split(&x, f, rv.out, e.data(), av.in, &one, &m);
        }
        append(out, r, k);
        for (std::int32_t c : e)
            out.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(c)));
    } else if (shape == "scalar") {
        double a[4] = {scalar_arg(g), 0, 0, 0}, r[4];
        bt_acc::random_tail(g, a, k);
        double *rp[4] = {&r[0], &r[1], &r[2], &r[3]};
        double const *ap[4] = {&a[0], &a[1], &a[2], &a[3]};
        bt_call_scalar(&x, f, rp, ap);
        append(out, r, static_cast<std::size_t>(k));
    } else if (shape == "sum" || shape == "ip" || shape == "norm") {
        std::size_t const n = length(g);
        arrays a = random_arrays(g, k, n);
        arrays b = shape == "ip" ? random_arrays(g, k, n) : arrays{};
        std::int32_t const m = static_cast<std::int32_t>(n), one = 1;
        views const av = view(a, k), bv = view(b, k);
        double r[4];
        if (shape == "sum") {
            bt_call_sum(&x, f, r, av.in, &one, &m);
        } else if (shape == "ip") {
            bt_call_ip(&x, f, r, av.in, bv.in, &m);
        } else {
            bt_call_norm(&x, f, r, av.in, &m);
        }
        append(out, r, static_cast<std::size_t>(k));
    } else if (shape == "gauss" || shape == "lu" || shape == "inv") {
        // gauss: x, A, b; lu: L, U, A; inv: the inverse, A, y.
        std::size_t const n = order(g);
        arrays g0, g1, g2;
        if (shape == "gauss") {
            g1 = random_arrays(g, k, n * n);
            g2 = random_arrays(g, k, n);
            g0 = random_arrays(g, k, n);
        } else if (shape == "lu") {
            g2 = matrix(g, k, n);
            g0 = random_arrays(g, k, n * n);
            g1 = random_arrays(g, k, n * n);
        } else {
            g1 = matrix(g, k, n);
            g0 = random_arrays(g, k, n * n);
            g2 = random_arrays(g, k, n);
        }
        std::int32_t const ni = static_cast<std::int32_t>(n);
        views const v0 = view(g0, k), v1 = view(g1, k), v2 = view(g2, k);
        bt_call_matrix(&x, f, v0.out, v1.out, v2.out, &ni);
        append(out, g0, k);
        append(out, g1, k);
        append(out, g2, k);
    } else if (shape == "tostr") {
        // A random number of any size printed with a random digit count
        // (0: the shortest).
        double a[4] = {bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e-300, 1e300), 0, 0, 0};
        bt_acc::random_tail(g, a, k);
        double const *ap[4] = {&a[0], &a[1], &a[2], &a[3]};
        char text[1200];
        std::int32_t status = 0, size = sizeof text;
        std::int32_t const digits = static_cast<std::int32_t>(bt_acc::uniform_int(g, 0, 80));
        bt_call_tostr(&x, f, text, &status, &size, ap, &digits);
        out.push_back(static_cast<std::uint64_t>(status));
        for (char const *p = text; status == 0 && *p != '\0'; ++p)
            out.push_back(static_cast<std::uint8_t>(*p));
    } else if (shape == "fromstr") {
        // A random decimal text parsed.
        char text[128];
        std::snprintf(text, sizeof text, "%.60e",
                      bt_acc::random_sign(g) * bt_acc::log_uniform(g, 1e-300, 1e300));
        double r[4];
        double *rp[4] = {&r[0], &r[1], &r[2], &r[3]};
        std::int32_t status = 0;
        bt_call_fromstr(&x, f, rp, &status, text);
        out.push_back(static_cast<std::uint64_t>(status));
        append(out, r, static_cast<std::size_t>(k));
    }
    return out;
}

// One job per export of a shape run_export knows, whose parameters are
// those of its shape: the export is called on inputs drawn from a seed.
struct job {
    bt_export const *x;
    char const *name;
    bool present;
    words run(std::uint64_t seed) const {
        return bt_is_lin(x) ? run_lin(*x, seed) : run_export(*x, seed);
    }
};

bool known_shape(bt_export const &x) {
    if (bt_is_lin(&x)) return bt_lin_sample(&x) != nullptr;
    static char const *const shapes[] = {
        "elementwise", "binary", "dual",  "power",   "scalar",  "sum",     "ip",    "norm", "gauss",
        "lu",          "inv",    "tostr", "fromstr", "convert", "compare", "scale", "split"};
    for (char const *s : shapes) {
        if (bt_is_shape(&x, s)) return bt_export_regular(&x) != 0;
    }
    return false;
}

std::vector<job> const &jobs() {
    static std::vector<job> const table = [] {
        std::vector<job> v;
        for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
            bt_export const &x = bt_exports[i];
            if (known_shape(x)) v.push_back({&x, x.name, bt_export_fn(&x) != nullptr});
        }
        return v;
    }();
    return table;
}

constexpr std::uint64_t CASES = 6;  // argument sets per export

}  // namespace

// The first calls into the libraries, which choose each library's instruction
// set (an atomic written once), made by many threads at the same moment: every
// thread calls every export once as the process's first calls, and every result
// must be the bits the same call gives afterwards on one thread. (CTest runs
// each test in a process of its own, so these are the first calls.)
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

// The jobs are those of the export table, one per export, in its order: an
// export of a shape that run_export does not know has none.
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
