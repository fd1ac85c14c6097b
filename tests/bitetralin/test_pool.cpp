// The thread pool of bitetralin from a host's side: 16 host threads
// calling the matrix product at once while the pool is busy, each with the
// bits of one thread; a fork after the pool started, whose child computes
// with its own pool; and the library unloaded (dlclose) and loaded again
// with the pool running.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "tests/bitetralin/blas_calls.hpp"

#if !defined(_WIN32)
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using bt_blas::blas;
using bt_blas::numbers;

// One product of order n (more than 2^18 multiply-adds for n >= 64) on
// data from the seed; its C.
struct product {
    std::int32_t n;
    numbers<2> a, b, c;
    double alpha[2] = {1.25, 0.0}, beta[2] = {-0.5, 0.0};
    product(std::int32_t order, std::uint64_t seed) : n(order) {
        bt_acc::rng g{seed};
        std::size_t const count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
        a = bt_blas::random_numbers<2>(g, count);
        b = bt_blas::random_numbers<2>(g, count);
        c = bt_blas::random_numbers<2>(g, count);
    }
    numbers<2> run() const {
        numbers<2> r = c;
        EXPECT_EQ(0, blas<2>::gemm(0, 1, n, n, n, alpha, a, n, b, n, beta, r, n));
        return r;
    }
};

TEST(Pool, SixteenHostThreadsWhileThePoolIsBusy) {
    std::printf("pool: seeds 0x1600 .. 0x160f\n");
    std::vector<product> jobs;
    for (std::uint64_t t = 0; t < 16; ++t)
        jobs.emplace_back(static_cast<std::int32_t>(64 + 8 * t), 0x1600 + t);
    std::vector<numbers<2>> want;
    {
        bt_blas::threads one(1);
        for (product const &p : jobs) want.push_back(p.run());
    }
    bt_blas::threads four(4);
    std::vector<numbers<2>> got(jobs.size());
    std::vector<std::thread> hosts;
    for (std::size_t t = 0; t < jobs.size(); ++t) {
        hosts.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) got[t] = jobs[t].run();
        });
    }
    for (std::thread &h : hosts) h.join();
    for (std::size_t t = 0; t < jobs.size(); ++t)
        EXPECT_TRUE(want[t] == got[t]) << "host thread " << t;
}

#if !defined(_WIN32)
TEST(Pool, ForkAfterThePoolStarted) {
    product const p(96, 0xF0F0);
    bt_blas::threads four(4);
    numbers<2> const want = p.run();  // the pool is running now
    std::fflush(stdout);
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child: only this thread exists; the pool starts again.
        bool const same = p.run() == want && p.run() == want;
        _exit(same ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the child's product differs";
    EXPECT_TRUE(p.run() == want);  // and the parent's pool still works
}

TEST(Pool, UnloadedAndLoadedAgainWithThePoolRunning) {
    product const p(80, 0xD1C);
    numbers<2> const want = p.run();
    using gemm_fn = decltype(&ddgemm);
    using set_fn = decltype(&bitetralin_set_threads);
    for (int round = 0; round < 3; ++round) {
        void *const h = dlopen(BT_BITETRALIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, h) << dlerror();
        auto const gemm = reinterpret_cast<gemm_fn>(dlsym(h, "ddgemm"));
        auto const set = reinterpret_cast<set_fn>(dlsym(h, "bitetralin_set_threads"));
        ASSERT_NE(nullptr, gemm);
        ASSERT_NE(nullptr, set);
        std::int32_t const threads = 3 + round, ta = 0, tb = 1;
        std::int32_t info = 9;
        set(&threads, &info);
        numbers<2> r = p.c;
        gemm(&ta, &tb, &p.n, &p.n, &p.n, p.alpha, p.a.in(0), p.a.in(1), &p.n, p.b.in(0), p.b.in(1),
             &p.n, p.beta, r.out(0), r.out(1), &p.n, &info);
        EXPECT_EQ(0, info);
        EXPECT_TRUE(want == r);
        EXPECT_EQ(0, dlclose(h));
    }
    EXPECT_TRUE(p.run() == want);
}
#endif

}  // namespace
