// ddgemm, qdgemm: the matrix product, core/blas/gemm.hpp with the chosen
// lane kernels of bitetralin's lane table.
#include "core/blas/gemm.hpp"

#include <cstdint>

#include "bitetralin.h"
#include "bitetralin/pool.hpp"
#include "core/exports/library.hpp"

using namespace binotetra;

namespace {

// The tasks of a call on the pool.
struct on_pool {
    // Each call of blas_gemm decides the number of tasks; the adapter only forwards that, the
    // thread limit and the task body.
    template <class F>
    void operator()(std::int64_t tasks, std::int32_t threads, F const &f) const {
        pool_for(tasks, threads, f);
    }
};

}  // namespace

// transa and transb choose independently whether a and b are used transposed, so the shape each
// array needs depends on its flag as well as on m, n and k.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
ddgemm(int32_t const *transa, int32_t const *transb, int32_t const *m, int32_t const *n,
       int32_t const *k, double const *alpha, double const *a_hi, double const *a_lo,
       int32_t const *lda, double const *b_hi, double const *b_lo, int32_t const *ldb,
       double const *beta, double *c_hi, double *c_lo, int32_t const *ldc, int32_t *info) {
    double const *const a[2] = {a_hi, a_lo};
    double const *const b[2] = {b_hi, b_lo};
    // c is read as well as written when beta is not zero, because the result is alpha*op(a)*op(b)
    // + beta*c.
    double *const c[2] = {c_hi, c_lo};
    // Kernel and thread count are looked up on each call, so the template keeps no choice of its
    // own.
    blas_gemm<2>(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, info,
                 BT_CHOSEN_LANES().ddgemm_block, pool_threads(), on_pool{});
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdgemm(int32_t const *transa, int32_t const *transb, int32_t const *m, int32_t const *n,
       int32_t const *k, double const *alpha, double const *a0, double const *a1, double const *a2,
       double const *a3, int32_t const *lda, double const *b0, double const *b1, double const *b2,
       double const *b3, int32_t const *ldb, double const *beta, double *c0, double *c1, double *c2,
       double *c3, int32_t const *ldc, int32_t *info) {
    double const *const a[4] = {a0, a1, a2, a3};
    double const *const b[4] = {b0, b1, b2, b3};
    double *const c[4] = {c0, c1, c2, c3};
    // The kernel receives its arguments as an untyped pointer, so pairing the count 4 with
    // ddgemm_block would pass the compiler.
    blas_gemm<4>(transa, transb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, info,
                 BT_CHOSEN_LANES().qdgemm_block, pool_threads(), on_pool{});
    return 0;
}
