// How the drivers of core/lapack/ run their one update (core/lapack/update.hpp)
// and their independent columns: the lane kernel of the chosen instruction
// set (or the scalar loop) and the library's thread pool (or the caller's
// thread alone), given by the export.  Both only group independent
// elements differently: every element gets the operations of its fixed
// sequence in its fixed order, so neither the instruction set nor the
// thread count nor the split changes a bit.
#ifndef BINOTETRA_CORE_LAPACK_EXEC_HPP
#define BINOTETRA_CORE_LAPACK_EXEC_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/lapack/number.hpp"
#include "core/lapack/update.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <std::size_t K>
struct lapack_exec {
    using update_fn = void (*)(double *const *c, std::int64_t ldc, double const *const *a,
                               std::int64_t lda, double const *const *b, std::int64_t bk,
                               std::int64_t bj, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                               std::int64_t j1, std::int64_t k0, std::int64_t k1);
    using run_fn = void (*)(std::int64_t count, std::int32_t threads,
                            void (*task)(void *, std::int64_t, std::int32_t), void *context);

    update_fn lanes = nullptr;  // null: the scalar loop
    run_fn run = nullptr;       // null: every task on the caller's thread, in order
    std::int64_t threads = 1;

    // f(t) for t = 0 .. count-1, on the pool when there is one.
    template <class F>
    void tasks(std::int64_t count, F const &f) const {
        if (run == nullptr || threads <= 1 || count <= 1) {
            for (std::int64_t t = 0; t < count; ++t) {
                f(t);
            }
            return;
        }
        run(
            count, static_cast<std::int32_t>(threads),
            [](void *context, std::int64_t t, std::int32_t) {
                (*static_cast<F const *>(context))(t);
            },
            const_cast<void *>(static_cast<void const *>(&f)));
    }

    // Whether an update of this many products is worth sharing.
    bool shared(std::int64_t work) const {
        return run != nullptr && threads > 1 && work >= (K == 2 ? (1 << 16) : (1 << 14));
    }

    // f(c0, c1) on consecutive ranges covering 0 .. count-1 (independent
    // columns), one range per task when work (the products of all of them)
    // is worth sharing.
    template <class F>
    void columns(std::int64_t count, std::int64_t work, F const &f) const {
        std::int64_t const parts =
            shared(work) ? std::max<std::int64_t>(1, std::min(count, 4 * threads)) : 1;
        tasks(parts, [&](std::int64_t t) { f(count * t / parts, count * (t + 1) / parts); });
    }

    // The update below on the caller's thread alone.
    void update_block(lapack_matrix<K> const &c, lapack_matrix<K> const &a,
                      lapack_matrix<K> const &b, std::int64_t bk, std::int64_t bj, std::int64_t i0,
                      std::int64_t i1, std::int64_t j0, std::int64_t j1, std::int64_t k0,
                      std::int64_t k1) const {
        if (i1 <= i0 || j1 <= j0 || k1 <= k0) {
            return;
        }
        if (lanes != nullptr) {
            lanes(c.c, c.ld, a.c, a.ld, b.c, bk, bj, i0, i1, j0, j1, k0, k1);
        } else {
            lapack_update<K, double>(c.c, c.ld, a.c, a.ld, b.c, bk, bj, i0, i1, j0, j1, k0, k1);
        }
    }

    // c(i, j) = c(i, j) - a(i, k) * b(k, j) for i0 <= i < i1, j0 <= j < j1,
    // k = k0 .. k1-1 in order, b(k, j) the element k*bk + j*bj of b's arrays:
    // split into blocks of columns (or of rows, for few columns), one task
    // each, when the update is large enough to share.
    void update(lapack_matrix<K> const &c, lapack_matrix<K> const &a, lapack_matrix<K> const &b,
                std::int64_t bk, std::int64_t bj, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                std::int64_t j1, std::int64_t k0, std::int64_t k1) const {
        std::int64_t const rows = i1 - i0, cols = j1 - j0, steps = k1 - k0;
        if (rows <= 0 || cols <= 0 || steps <= 0) {
            return;
        }
        auto const block = [&](std::int64_t r0, std::int64_t r1, std::int64_t s0, std::int64_t s1) {
            if (lanes != nullptr) {
                lanes(c.c, c.ld, a.c, a.ld, b.c, bk, bj, r0, r1, s0, s1, k0, k1);
            } else {
                lapack_update<K, double>(c.c, c.ld, a.c, a.ld, b.c, bk, bj, r0, r1, s0, s1, k0, k1);
            }
        };
        std::int64_t const work = rows * cols * steps;
        if (run == nullptr || threads <= 1 || work < (K == 2 ? (1 << 19) : (1 << 17))) {
            block(i0, i1, j0, j1);
            return;
        }
        if (cols >= 2 * threads) {
            std::int64_t const parts = std::min(cols, 4 * threads);
            tasks(parts, [&](std::int64_t t) {
                block(i0, i1, j0 + cols * t / parts, j0 + cols * (t + 1) / parts);
            });
        } else {
            std::int64_t const parts =
                std::max<std::int64_t>(1, std::min((rows + 63) / 64, 4 * threads));
            tasks(parts, [&](std::int64_t t) {
                block(i0 + rows * t / parts, i0 + rows * (t + 1) / parts, j0, j1);
            });
        }
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LAPACK_EXEC_HPP
