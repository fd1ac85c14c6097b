// ddasum ... ddtrsm, qdasum ... qdtrsm, dddot_d, ddgemv_d: bitetralin's BLAS
// routines beside the product, core/blas/blas1.hpp, level3.hpp and
// extra.hpp instantiated for dd_value and qd_value, the tasks of the
// threaded ones on the pool.
#include <cstdint>
#include <cstring>

#include "bitetralin.h"
#include "bitetralin/pool.hpp"
#include "core/blas/blas1.hpp"
#include "core/blas/extra.hpp"
#include "core/blas/level3.hpp"
#include "core/exports/library.hpp"

using namespace binotetra;

namespace {

// Stateless adapter from the task-running callable that blas_gemv, blas_syrk and blas_trsm take as
// their last argument to the library's pool. The templates name no pool themselves, so each
// threaded export passes a fresh on_pool{} together with pool_threads().
struct on_pool {
    // F is deduced, so a template can hand over its own closure type without wrapping it in a
    // function pointer. The operator is const because the adapter has no state to change.
    template <class F>
    void operator()(std::int64_t tasks, std::int32_t threads, F const &f) const {
        pool_for(tasks, threads, f);
    }
};

}  // namespace

// The function result is 0 on every path, so a caller learns nothing from it; n, result and info
// go to blas_reduction, and info is the place to look for a refused argument. The other exports
// keep the same convention.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddasum(int32_t const *n, double const *x_hi,
                                                       double const *x_lo, double *result,
                                                       int32_t *info) {
    // The lambda holds only what is particular to this routine. It captures the component pointers
    // by reference, which is sound because they are parameters that outlive the call, and it takes
    // the length as 64 bits although n is 32.
    blas_reduction<dd_value>(n, result, info, [&](std::int64_t count) {
        // The inner braces list the component pointers, leading part first. Both have the same
        // type, so exchanging x_hi and x_lo would compile and silently give wrong sums.
        return blas_asum<dd_value>({{x_hi, x_lo}}, count);
    });
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddnrm2(int32_t const *n, double const *x_hi,
                                                       double const *x_lo, double *result,
                                                       int32_t *info) {
    blas_reduction<dd_value>(n, result, info, [&](std::int64_t count) {
        return blas_nrm2<dd_value>({{x_hi, x_lo}}, count);
    });
    return 0;
}

// x is read and y is both input and output: the result alpha*x + y replaces y_hi and y_lo. alpha
// arrives as one pointer, while the vectors come as one array per component.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddaxpy(int32_t const *n, double const *alpha,
                                                       double const *x_hi, double const *x_lo,
                                                       double *y_hi, double *y_lo, int32_t *info) {
    blas_axpy<dd_value>(n, alpha, {{x_hi, x_lo}}, {{y_hi, y_lo}}, info);
    return 0;
}

// x is updated in place, so its pointers are not const, unlike those of ddaxpy.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddscal(int32_t const *n, double const *alpha,
                                                       double *x_hi, double *x_lo, int32_t *info) {
    blas_scal<dd_value>(n, alpha, {{x_hi, x_lo}}, info);
    return 0;
}

// One lda serves both a_hi and a_lo, so the two arrays must share a layout: an element's high and
// low parts sit at the same index in each.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgemv(int32_t const *trans, int32_t const *m,
                                                       int32_t const *n, double const *alpha,
                                                       double const *a_hi, double const *a_lo,
                                                       int32_t const *lda, double const *x_hi,
                                                       double const *x_lo, double const *beta,
                                                       double *y_hi, double *y_lo, int32_t *info) {
    double const *const av[2] = {a_hi, a_lo};
    double const *const xv[2] = {x_hi, x_lo};
    double *const yv[2] = {y_hi, y_lo};
    // The matrix-vector product runs on the kernel of the matrix product. The template argument 2,
    // the array lengths above and ddgemm_block all have to name the same number of components; a
    // qd kernel here would expect four arrays.
    blas_gemv<2>(trans, m, n, alpha, av, lda, xv, beta, yv, info, BT_CHOSEN_LANES().ddgemm_block,
                 pool_threads(), on_pool{});
    return 0;
}

// A rank-k update has a single input matrix, so only a and c are passed. uplo selects the triangle
// of c that is updated, as in the standard BLAS routine.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
ddsyrk(int32_t const *uplo, int32_t const *trans, int32_t const *n, int32_t const *k,
       double const *alpha, double const *a_hi, double const *a_lo, int32_t const *lda,
       double const *beta, double *c_hi, double *c_lo, int32_t const *ldc, int32_t *info) {
    double const *const av[2] = {a_hi, a_lo};
    double *const cv[2] = {c_hi, c_lo};
    // The same product kernel as in ddgemv does the block work, chosen at run time for the
    // processor, while the pool spreads the tasks.
    blas_syrk<2>(uplo, trans, n, k, alpha, av, lda, beta, cv, ldc, info,
                 BT_CHOSEN_LANES().ddgemm_block, pool_threads(), on_pool{});
    return 0;
}

// The triangular solve has no separate output: b brings the right-hand sides in and carries the
// solutions out, which is why bv is built from non-const pointers while av is const.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddtrsm(
    int32_t const *side, int32_t const *uplo, int32_t const *trans, int32_t const *diag,
    int32_t const *m, int32_t const *n, double const *alpha, double const *a_hi, double const *a_lo,
    int32_t const *lda, double *b_hi, double *b_lo, int32_t const *ldb, int32_t *info) {
    double const *const av[2] = {a_hi, a_lo};
    double *const bv[2] = {b_hi, b_lo};
    // Unlike gemv and syrk, this template is given the number type instead of a component count
    // and receives no lane kernel, only the thread count and the pool adapter.
    blas_trsm<dd_value>(side, uplo, trans, diag, m, n, alpha, av, lda, bv, ldb, info,
                        pool_threads(), on_pool{});
    return 0;
}

// The quad-double forms differ from the double-double ones in the value type and in taking four
// component arrays, x0 the leading one.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdasum(int32_t const *n, double const *x0,
                                                       double const *x1, double const *x2,
                                                       double const *x3, double *result,
                                                       int32_t *info) {
    blas_reduction<qd_value>(n, result, info, [&](std::int64_t count) {
        return blas_asum<qd_value>({{x0, x1, x2, x3}}, count);
    });
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdnrm2(int32_t const *n, double const *x0,
                                                       double const *x1, double const *x2,
                                                       double const *x3, double *result,
                                                       int32_t *info) {
    blas_reduction<qd_value>(n, result, info, [&](std::int64_t count) {
        return blas_nrm2<qd_value>({{x0, x1, x2, x3}}, count);
    });
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdaxpy(int32_t const *n, double const *alpha,
                                                       double const *x0, double const *x1,
                                                       double const *x2, double const *x3,
                                                       double *y0, double *y1, double *y2,
                                                       double *y3, int32_t *info) {
    // The component lists of x and y must run in the same order, 0 to 3, since the template pairs
    // them by position.
    blas_axpy<qd_value>(n, alpha, {{x0, x1, x2, x3}}, {{y0, y1, y2, y3}}, info);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdscal(int32_t const *n, double const *alpha,
                                                       double *x0, double *x1, double *x2,
                                                       double *x3, int32_t *info) {
    blas_scal<qd_value>(n, alpha, {{x0, x1, x2, x3}}, info);
    return 0;
}

// As in ddgemv, with four arrays for each operand; the single lda applies to all four arrays of a.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdgemv(int32_t const *trans, int32_t const *m, int32_t const *n, double const *alpha,
       double const *a0, double const *a1, double const *a2, double const *a3, int32_t const *lda,
       double const *x0, double const *x1, double const *x2, double const *x3, double const *beta,
       double *y0, double *y1, double *y2, double *y3, int32_t *info) {
    double const *const av[4] = {a0, a1, a2, a3};
    double const *const xv[4] = {x0, x1, x2, x3};
    double *const yv[4] = {y0, y1, y2, y3};
    // The count 4 goes with qdgemm_block; it has to change together with the kernel and the
    // arrays.
    blas_gemv<4>(trans, m, n, alpha, av, lda, xv, beta, yv, info, BT_CHOSEN_LANES().qdgemm_block,
                 pool_threads(), on_pool{});
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdsyrk(int32_t const *uplo, int32_t const *trans, int32_t const *n, int32_t const *k,
       double const *alpha, double const *a0, double const *a1, double const *a2, double const *a3,
       int32_t const *lda, double const *beta, double *c0, double *c1, double *c2, double *c3,
       int32_t const *ldc, int32_t *info) {
    double const *const av[4] = {a0, a1, a2, a3};
    double *const cv[4] = {c0, c1, c2, c3};
    blas_syrk<4>(uplo, trans, n, k, alpha, av, lda, beta, cv, ldc, info,
                 BT_CHOSEN_LANES().qdgemm_block, pool_threads(), on_pool{});
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdtrsm(int32_t const *side, int32_t const *uplo, int32_t const *trans, int32_t const *diag,
       int32_t const *m, int32_t const *n, double const *alpha, double const *a0, double const *a1,
       double const *a2, double const *a3, int32_t const *lda, double *b0, double *b1, double *b2,
       double *b3, int32_t const *ldb, int32_t *info) {
    // Only b is writable here; the triangular matrix stays as the caller passed it.
    double const *const av[4] = {a0, a1, a2, a3};
    double *const bv[4] = {b0, b1, b2, b3};
    blas_trsm<qd_value>(side, uplo, trans, diag, m, n, alpha, av, lda, bv, ldb, info,
                        pool_threads(), on_pool{});
    return 0;
}

// Dot product of two plain double vectors with a double-double result. It does not go through
// blas_reduction, so it checks n and sets info itself.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL dddot_d(int32_t const *n, double const *x,
                                                        double const *y, double *result,
                                                        int32_t *info) {
    std::int64_t const count = *n;
    // A negative length, say n = -3, sets info to -1, for the first argument, and leaves result
    // unwritten. n = 0 is accepted and goes on to blas_dot_d with a count of 0.
    if (count < 0) {
        *info = -1;
        return 0;
    }
    dd_value const r = blas_dot_d(x, y, count);
    // The whole dd_value is copied out, so result must have room for sizeof r bytes, not for one
    // double. memcpy moves the bytes without treating the caller's array as a dd_value object.
    std::memcpy(result, &r, sizeof r);
    *info = 0;
    return 0;
}

// The matrix and x are plain double, and only y has two components. The call hands over neither a
// lane kernel nor the pool, so nothing here depends on the chosen instruction set table or the
// thread count.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgemv_d(int32_t const *trans, int32_t const *m,
                                                         int32_t const *n, double const *alpha,
                                                         double const *a, int32_t const *lda,
                                                         double const *x, double const *beta,
                                                         double *y_hi, double *y_lo,
                                                         int32_t *info) {
    blas_gemv_d(trans, m, n, alpha, a, lda, x, beta, y_hi, y_lo, info);
    return 0;
}
