// bench_lapack: speed of bitetralin's factorisations and the mixed-precision
// solve, beside MPFR (106 bits for dd, 212 for qd) and GCC's __float128
// running the same right-looking LU on the same matrix, and beside ddgemm
// and qdgemm of the same run (GFLOPS = 2 per multiply-add; LU counts
// 2n^3/3, Cholesky n^3/3, the matrix product 2n^3).  The goals:
//   ddgetrf, ddpotrf at n = 1000 >= 0.7x the ddgemm rate (one thread);
//   ddgetrf speed-up >= 0.75 T on T threads up to 8;
//   ddgesv_refine at n = 1000, kappa <= 1e12: >= 10x faster than ddgesv,
//   its forward error (against MPFR) within 2x of ddgesv's.
// The MPFR and __float128 LU rows run at a smaller order (their time grows
// as n^3; the rate is what the row compares).  Usage: bench_lapack [n]
// (default 1000); BENCH_LAPACK_THREADS caps the thread sweep.
#include <mpfr.h>
#include <quadmath.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "bitetralin.h"
#include "tests/support/mpfr.hpp"

namespace {

// Seconds on the steady clock, which never runs backwards. The epoch is arbitrary, so only the
// difference of two calls means anything.
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The best of `reps` runs of f (seconds), prepare() before each.
double best_of(int reps, std::function<void()> const &prepare, std::function<void()> const &f) {
    // A start value above every real timing, so the first run replaces it. With reps of zero it
    // would be returned unchanged.
    double best = 1e300;
    for (int r = 0; r < reps; ++r) {
        // Runs before the clock starts, so copying a fresh matrix into the work arrays is not
        // charged to the routine being timed.
        prepare();
        double const t0 = now();
        f();
        best = std::min(best, now() - t0);
    }
    return best;
}

constexpr std::uint64_t kSeed = 0xBE7C4A11ull;

// Draws `count` values uniformly from [-1, 1), times scale. Each call advances g, so the contents
// depend on every draw made before it.
std::vector<double> random_words(std::size_t count, double scale, std::mt19937_64 &g) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> v(count);
    for (double &x : v) x = u(g) * scale;
    return v;
}

// The library takes its arguments by pointer, hence the local info. main relies on the count
// holding until the next call, and sets it ahead of each group of timings.
void set_threads(std::int32_t t) {
    std::int32_t info = 0;
    bitetralin_set_threads(&t, &info);
}

// A binary64 matrix of order n with condition number about kappa (H1 diag(s)
// H2 with Householder reflections, s geometric from 1 to 1/kappa).
std::vector<double> conditioned(std::int32_t n, double kappa, std::mt19937_64 &g) {
    // The n by n result is stored by columns, entry (i, j) at i + j * nn, like every other matrix
    // here.
    std::size_t const nn = static_cast<std::size_t>(n);
    std::vector<double> v1 = random_words(nn, 1.0, g), v2 = random_words(nn, 1.0, g);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < nn; ++i) {
        s1 += v1[i] * v1[i];
        s2 += v2[i] * v2[i];
    }
    std::vector<double> sig(nn);
    for (std::size_t k = 0; k < nn; ++k) {
        // Equal ratios between neighbours: for n = 5 and kappa = 1e4 the values are 1, 0.1, 0.01,
        // 0.001 and 0.0001. The reflections are orthogonal, so these stay the singular values of
        // the result, and first over last is kappa. The order must be at least 2 for the division
        // by n - 1.
        sig[k] = std::pow(kappa, -static_cast<double>(k) / static_cast<double>(n - 1));
    }
    // (I - 2 v1 v1^T/s1) diag(sig) (I - 2 v2 v2^T/s2), formed as D - 2 v1 (v1^T D)/s1
    // - 2 (D v2) v2^T/s2 + 4 v1 (v1^T D v2) v2^T/(s1 s2).
    double w = 0.0;
    // w is the scalar v1^T D v2 of the last term. Computing it once keeps the cost per entry
    // constant, so the whole matrix takes n^2 work instead of two matrix products.
    for (std::size_t k = 0; k < nn; ++k) w += v1[k] * sig[k] * v2[k];
    std::vector<double> a(nn * nn);
    for (std::size_t j = 0; j < nn; ++j) {
        for (std::size_t i = 0; i < nn; ++i) {
            double x = i == j ? sig[i] : 0.0;
            x -= 2.0 * v1[i] * v1[j] * sig[j] / s1;
            x -= 2.0 * sig[i] * v2[i] * v2[j] / s2;
            x += 4.0 * v1[i] * w * v2[j] / (s1 * s2);
            a[i + j * nn] = x;
        }
    }
    return a;
}

// The right-looking LU (partial pivoting on |.|) of the peers, on T.
template <class T, class Abs, class Less>
void peer_lu(std::vector<T> &a, std::size_t n, Abs abs, Less less) {
    // Step k picks the largest entry on or below the diagonal of column k, swaps its row up,
    // divides the column by it and subtracts the outer product from the trailing block. The
    // factors overwrite a. The row order is not recorded, since only the time is used. The matrix
    // must be nonsingular because each column is divided by its pivot.
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            // The comparison is strict, so among equal magnitudes the topmost row stays the pivot.
            if (less(abs(a[p + k * n]), abs(a[i + k * n]))) p = i;
        }
        // The swap covers all n columns, including the multipliers already stored to the left, so
        // that they stay with their rows.
        for (std::size_t j = 0; j < n; ++j) std::swap(a[k + j * n], a[p + j * n]);
        for (std::size_t i = k + 1; i < n; ++i) a[i + k * n] = a[i + k * n] / a[k + k * n];
        for (std::size_t j = k + 1; j < n; ++j) {
            T const u = a[k + j * n];
            for (std::size_t i = k + 1; i < n; ++i) a[i + j * n] = a[i + j * n] - a[i + k * n] * u;
        }
    }
}

// The same elimination as peer_lu, written out because MPFR works in place through function calls
// rather than operators. prec is the significand length in bits of every element and of the
// temporary.
double mpfr_lu_seconds(std::size_t n, mpfr_prec_t prec, std::mt19937_64 &g) {
    std::vector<double> w = random_words(n * n, 1.0, g);
    bt_mp::vector a(n * n, prec);
    bt_mp::number t(prec);
    // The random draws and the allocation of the MPFR elements come before this point. The
    // conversion from binary64 is inside the timing, but it is n^2 work against the n^3 of the
    // elimination.
    double const t0 = now();
    for (std::size_t i = 0; i < n * n; ++i) mpfr_set_d(a[i], w[i], MPFR_RNDN);
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            if (mpfr_cmpabs(a[i + k * n], a[p + k * n]) > 0) p = i;
        }
        // mpfr_swap exchanges the two numbers without rounding.
        for (std::size_t j = 0; j < n; ++j) mpfr_swap(a[k + j * n], a[p + j * n]);
        for (std::size_t i = k + 1; i < n; ++i) {
            mpfr_div(a[i + k * n], a[i + k * n], a[k + k * n], MPFR_RNDN);
        }
        for (std::size_t j = k + 1; j < n; ++j) {
            for (std::size_t i = k + 1; i < n; ++i) {
                // Product and difference are rounded separately, so each update costs two MPFR
                // operations through the one temporary t, which is reused to avoid an allocation
                // per update.
                mpfr_mul(t, a[i + k * n], a[k + j * n], MPFR_RNDN);
                mpfr_sub(a[i + j * n], a[i + j * n], t, MPFR_RNDN);
            }
        }
    }
    return now() - t0;
}

double f128_lu_seconds(std::size_t n, std::mt19937_64 &g) {
    std::vector<double> w = random_words(n * n, 1.0, g);
    // Widening binary64 to __float128 is exact, and it happens before the clock starts.
    std::vector<__float128> a(w.begin(), w.end());
    double const t0 = now();
    peer_lu(
        a, n, [](__float128 x) { return fabsq(x); },
        [](__float128 x, __float128 y) { return x < y; });
    return now() - t0;
}

// Takes a double so that the cube cannot overflow an integer: n = 1000 gives about 6.67e8.
double lu_flops(double n) {
    return 2.0 * n * n * n / 3.0;
}

// Prints one line of the Markdown table whose header main writes first. The rate is flops /
// seconds / 1e9, so 6.67e8 operations in 0.5 s show as 1.333.
void row(char const *name, char const *workload, double seconds, double flops, char const *note) {
    std::printf("| %s | %s | %.4f | %.3f | %s |\n", name, workload, seconds, flops / seconds * 1e-9,
                note);
}

}  // namespace

int main(int argc, char **argv) {
    std::int32_t const n = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::size_t const nn = static_cast<std::size_t>(n);
    std::int32_t max_threads = 0, info = 0;
    bitetralin_get_threads(&max_threads, &info);
    // The variable can only lower the library's own count, and it affects the sweep alone. A cap
    // of 6 leaves runs at 2 and 4 threads; a cap below 2 leaves none.
    if (char const *cap = std::getenv("BENCH_LAPACK_THREADS")) {
        max_threads = std::min(max_threads, std::atoi(cap));
    }
    // One generator feeds every matrix in the program, so adding, removing or reordering a draw
    // changes all the data drawn after it.
    std::mt19937_64 g(kSeed);
    std::printf("bench_lapack: n = %d, seed 0x%llx, up to %d threads, %u CPUs\n\n", n,
                static_cast<unsigned long long>(kSeed), max_threads,
                std::thread::hardware_concurrency());
    std::printf("| routine | workload | seconds | GFLOPS | note |\n|---|---|---|---|---|\n");

    // One thread: the products, the factorisations.
    set_threads(1);
    std::vector<double> const a0 = random_words(nn * nn, 1.0, g);
    // ah, al, a2 and a3 are work copies that the factorisations overwrite. They are refilled
    // before each run, and the sections below share them.
    std::vector<double> ah, al, a2, a3, ch(nn * nn), cl(nn * nn), c2(nn * nn), c3(nn * nn);
    std::vector<double> const zero(nn * nn, 0.0);
    std::vector<std::int32_t> piv(nn);
    // Four words each, so the same two scalars can be passed to both ddgemm and qdgemm.
    double const one[4] = {1.0, 0.0, 0.0, 0.0}, nil[4] = {0.0, 0.0, 0.0, 0.0};
    std::int32_t const t0i = 0;
    double const gemm_dd = best_of(
        2, [] {},
        [&] {
            ddgemm(&t0i, &t0i, &n, &n, &n, one, a0.data(), zero.data(), &n, a0.data(), zero.data(),
                   &n, nil, ch.data(), cl.data(), &n, &info);
        });
    // The leading 2.0 turns the whole product into double arithmetic. In 32-bit integers n^3 would
    // overflow from n = 1291.
    row("ddgemm", "n, 1 thread", gemm_dd, 2.0 * n * n * double(n), "the rate the goals compare");
    // ddgetrf leaves its factors in ah and al, so without this reset the second run would factor
    // the output of the first. The thread sweep uses it again, which gives every run the same
    // matrix.
    auto const reset_dd = [&] {
        ah = a0;
        al = zero;
    };
    double const getrf_dd =
        best_of(2, reset_dd, [&] { ddgetrf(&n, &n, ah.data(), al.data(), &n, piv.data(), &info); });
    double const gemm_rate = 2.0 * n * n * double(n) / gemm_dd;
    double const getrf_rate = lu_flops(n) / getrf_dd;
    char note[160];
    std::snprintf(note, sizeof note, "%.2fx the ddgemm rate (goal 0.7)", getrf_rate / gemm_rate);
    row("ddgetrf", "n, 1 thread", getrf_dd, lu_flops(n), note);

    // A symmetric positive definite matrix: A + A^T + 2n I.
    std::vector<double> s0(nn * nn);
    for (std::size_t j = 0; j < nn; ++j) {
        for (std::size_t i = 0; i < nn; ++i) {
            // The entries of a0 lie in [-1, 1), so each diagonal entry is at least 2n - 2 while
            // the other n - 1 entries of its row add up to at most 2n - 2 in magnitude. This
            // diagonal dominance makes the symmetric matrix positive definite, as Cholesky
            // requires.
            s0[i + j * nn] = a0[i + j * nn] + a0[j + i * nn] + (i == j ? 2.0 * n : 0.0);
        }
    }
    std::int32_t const lower = 0;
    double const potrf_dd = best_of(
        2,
        [&] {
            ah = s0;
            al = zero;
        },
        [&] { ddpotrf(&lower, &n, ah.data(), al.data(), &n, &info); });
    std::snprintf(note, sizeof note, "%.2fx the ddgemm rate (goal 0.7)",
                  lu_flops(n) / 2.0 / potrf_dd / gemm_rate);
    row("ddpotrf", "n, lower, 1 thread", potrf_dd, lu_flops(n) / 2.0, note);

    std::int32_t const nq = std::max(n / 2, 1);
    std::size_t const nnq = static_cast<std::size_t>(nq);
    double const gemm_qd = best_of(
        1, [] {},
        [&] {
            qdgemm(&t0i, &t0i, &nq, &nq, &nq, one, a0.data(), zero.data(), zero.data(), zero.data(),
                   &nq, a0.data(), zero.data(), zero.data(), zero.data(), &nq, nil, ch.data(),
                   cl.data(), c2.data(), c3.data(), &nq, &info);
        });
    row("qdgemm", "n/2, 1 thread", gemm_qd, 2.0 * nq * nq * double(nq), "");
    double const getrf_qd = best_of(
        1,
        [&] {
            // Takes the first nnq * nnq words as a matrix of order nq, not the leading block of
            // a0. For n = 1000 these are 250000 words, the first 250 columns of a0 read as 500
            // columns of 500.
            ah.assign(a0.begin(), a0.begin() + static_cast<std::ptrdiff_t>(nnq * nnq));
            al.assign(nnq * nnq, 0.0);
            a2 = al;
            a3 = al;
        },
        [&] {
            qdgetrf(&nq, &nq, ah.data(), al.data(), a2.data(), a3.data(), &nq, piv.data(), &info);
        });
    std::snprintf(note, sizeof note, "%.2fx the qdgemm rate",
                  lu_flops(nq) / getrf_qd / (2.0 * nq * nq * double(nq) / gemm_qd));
    row("qdgetrf", "n/2, 1 thread", getrf_qd, lu_flops(nq), note);

    // The peers, at a smaller order.
    std::size_t const np = std::min<std::size_t>(nn, 200);
    double const mp106 = mpfr_lu_seconds(np, 106, g);
    double const mp212 = mpfr_lu_seconds(np, 212, g);
    double const f128 = f128_lu_seconds(np, g);
    std::snprintf(
        note, sizeof note, "ddgetrf is %.1fx faster",
        (lu_flops(double(np)) / mp106) > 0 ? getrf_rate / (lu_flops(double(np)) / mp106) : 0.0);
    row("MPFR@106 LU", "200, 1 thread", mp106, lu_flops(double(np)), note);
    std::snprintf(note, sizeof note, "qdgetrf is %.1fx faster",
                  (lu_flops(nq) / getrf_qd) / (lu_flops(double(np)) / mp212));
    row("MPFR@212 LU", "200, 1 thread", mp212, lu_flops(double(np)), note);
    std::snprintf(note, sizeof note, "ddgetrf is %.1fx faster",
                  getrf_rate / (lu_flops(double(np)) / f128));
    row("__float128 LU", "200, 1 thread", f128, lu_flops(double(np)), note);

    // The thread sweep of ddgetrf.
    for (std::int32_t t = 2; t <= std::min(max_threads, 8); t *= 2) {
        set_threads(t);
        double const s = best_of(
            2, reset_dd, [&] { ddgetrf(&n, &n, ah.data(), al.data(), &n, piv.data(), &info); });
        // Both figures use the one-thread time getrf_dd as base. If that is 0.8 s and four threads
        // take 0.25 s, the note says 3.20 = 0.80 T.
        std::snprintf(note, sizeof note, "speed-up %.2f = %.2f T (goal 0.75 T)", getrf_dd / s,
                      getrf_dd / s / t);
        char work[64];
        std::snprintf(work, sizeof work, "n, %d threads", t);
        row("ddgetrf", work, s, lu_flops(n), note);
    }

    // The mixed-precision solve against ddgesv, one thread, kappa 1e4 .. 1e12.
    set_threads(1);
    for (double const kappa : {1e4, 1e8, 1e12}) {
        std::vector<double> const a = conditioned(n, kappa, g);
        std::vector<double> const b = random_words(nn, 1.0, g);
        // bh and bl enter ddgesv as the right-hand side and hold its solution afterwards, so they
        // are refilled before the run and read again for the forward error. ddgesv_refine writes
        // to xh and xl and gets a and b as const, so it needs no reset.
        std::vector<double> xh(nn), xl(nn), bh, bl;
        std::int32_t const nrhs = 1;
        std::int32_t iter = 0;
        double const t_full = best_of(
            1,
            [&] {
                ah = a;
                al = zero;
                bh = b;
                bl.assign(nn, 0.0);
            },
            [&] {
                ddgesv(&n, &nrhs, ah.data(), al.data(), &n, piv.data(), bh.data(), bl.data(), &n,
                       &info);
            });
        double const t_mixed = best_of(
            2, [] {},
            [&] {
                ddgesv_refine(&n, &nrhs, a.data(), &n, b.data(), &n, xh.data(), xl.data(), &n,
                              &iter, &info);
            });
        // Forward errors against MPFR's solution of the binary64 system.
        bt_mp::vector am(nn * nn), xm(nn);
        for (std::size_t i = 0; i < nn * nn; ++i) mpfr_set_d(am[i], a[i], MPFR_RNDN);
        for (std::size_t i = 0; i < nn; ++i) mpfr_set_d(xm[i], b[i], MPFR_RNDN);
        // xm goes in holding b and comes out as the reference solution that both errors are
        // measured against.
        bt_mp::solve(am, xm, nn, 1);
        bt_mp::vector ym(nn), zm(nn);
        for (std::size_t i = 0; i < nn; ++i) {
            bt_mp::set_dd(ym[i], xh[i], xl[i]);
            bt_mp::set_dd(zm[i], bh[i], bl[i]);
        }
        double const e_mixed = bt_mp::forward_error(ym, xm), e_full = bt_mp::forward_error(zm, xm);
        char work[64];
        std::snprintf(work, sizeof work, "n, kappa %.0e, 1 thread", kappa);
        row("ddgesv", work, t_full, lu_flops(n), "");
        // info here is the value left by ddgesv_refine, the last library call to set it. An error
        // ratio below 1 means that the refined solution is the closer one.
        std::snprintf(note, sizeof note,
                      "%.1fx faster (goal 10), %d steps, info %d, forward error %.2e vs %.2e "
                      "(ratio %.2f, goal <= 2)",
                      t_full / t_mixed, iter, info, e_mixed, e_full, e_mixed / e_full);
        // Credited with the same operation count as ddgesv, so the rates of the two rows differ by
        // exactly the ratio of their times. It is an effective rate, not a count of the operations
        // performed.
        row("ddgesv_refine", work, t_mixed, lu_flops(n), note);
    }
    set_threads(0);
    return 0;
}
