// bitetralin's factorisations, solves, norms, condition estimates and the
// mixed-precision solve: core/lapack/exports.hpp instantiated for
// double-double (K = 2) and quad-double (K = 4), each export handing its
// component arrays to the driver.
#include <cstdint>

#include "bitetralin.h"
#include "bitetralin/pool.hpp"
#include "core/exports/library.hpp"
#include "core/lapack/exports.hpp"

using namespace binotetra;

namespace {

// The chosen instruction set's update and the library's pool.
template <std::size_t K>
lapack_exec<K> exec() {
    // Built anew for each export call, so pool_threads() is read at that moment and a changed
    // setting applies from the next call on.
    lapack_exec<K> x;
    // The choice is made at compile time. Every K other than 2 takes the quad-double update, and
    // both update functions have the same signature, so the compiler would not notice a wrong
    // pairing; the exports below ask for 2 and 4 only.
    if constexpr (K == 2) {
        x.lanes = BT_CHOSEN_LANES().lapack_update_dd;
    } else {
        x.lanes = BT_CHOSEN_LANES().lapack_update_qd;
    }
    // The drivers get the pool as a plain member to call, pool_run, rather than through the
    // on_pool adapter that the BLAS templates use.
    x.run = pool_run;
    x.threads = pool_threads();
    return x;
}

// The same for the mixed-precision solve's binary64 loops.
d_exec d_exec_chosen() {
    // Two loops are needed here. The update works on plain double matrices, while the residual
    // takes a in double but x as a high and a low part and writes r as component arrays, so it
    // keeps digits that a binary64 residual would lose.
    d_exec x;
    x.update_lanes = BT_CHOSEN_LANES().d_update;
    x.residual_lanes = BT_CHOSEN_LANES().d_residual;
    x.run = pool_run;
    x.threads = pool_threads();
    return x;
}

}  // namespace

// The factors L and U overwrite a, and ipiv records the row interchanges. ddgetrs, ddgetri and
// ddgecon expect this factored a, so a caller that still needs the matrix has to copy it first.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgetrf(int32_t const *m, int32_t const *n,
                                                        double *a_hi, double *a_lo,
                                                        int32_t const *lda, int32_t *ipiv,
                                                        int32_t *info) {
    double *const a[2] = {a_hi, a_lo};
    // The count appears twice, for the driver and for exec; both must be the length of the array
    // a.
    lapack_getrf_export<2>(m, n, a, lda, ipiv, info, exec<2>());
    return 0;
}

// Solves with the factors and pivots that ddgetrf left; a and ipiv can be used again for further
// right-hand sides, while b is replaced by the solutions.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgetrs(int32_t const *trans, int32_t const *n,
                                                        int32_t const *nrhs, double const *a_hi,
                                                        double const *a_lo, int32_t const *lda,
                                                        int32_t const *ipiv, double *b_hi,
                                                        double *b_lo, int32_t const *ldb,
                                                        int32_t *info) {
    // The driver's parameter is an array of writable pointers, so const has to be cast away. This
    // holds only while the solve never stores into a, since a caller may pass memory that is
    // really constant.
    double *const a[2] = {const_cast<double *>(a_hi), const_cast<double *>(a_lo)};  // read only
    double *const b[2] = {b_hi, b_lo};
    lapack_getrs_export<2>(trans, n, nrhs, a, lda, ipiv, b, ldb, info, exec<2>());
    return 0;
}

// Factorisation and solve in one call: a ends as its factors, ipiv as the pivots and b as the
// solutions. The factors can then be passed to ddgetrs for more right-hand sides.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgesv(int32_t const *n, int32_t const *nrhs,
                                                       double *a_hi, double *a_lo,
                                                       int32_t const *lda, int32_t *ipiv,
                                                       double *b_hi, double *b_lo,
                                                       int32_t const *ldb, int32_t *info) {
    double *const a[2] = {a_hi, a_lo};
    double *const b[2] = {b_hi, b_lo};
    lapack_gesv_export<2>(n, nrhs, a, lda, ipiv, b, ldb, info, exec<2>());
    return 0;
}

// Works on the output of ddgetrf, not on the matrix itself, and overwrites those factors with the
// inverse. After it, a no longer fits ddgetrs or ddgecon.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgetri(int32_t const *n, double *a_hi,
                                                        double *a_lo, int32_t const *lda,
                                                        int32_t const *ipiv, int32_t *info) {
    double *const a[2] = {a_hi, a_lo};
    lapack_getri_export<2>(n, a, lda, ipiv, info, exec<2>());
    return 0;
}

// Cholesky factorisation needs no interchanges, so there is no ipiv. uplo names the triangle that
// is read and replaced by the factor; the same value must be given to the solve afterwards.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddpotrf(int32_t const *uplo, int32_t const *n,
                                                        double *a_hi, double *a_lo,
                                                        int32_t const *lda, int32_t *info) {
    double *const a[2] = {a_hi, a_lo};
    lapack_potrf_export<2>(uplo, n, a, lda, info, exec<2>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddpotrs(int32_t const *uplo, int32_t const *n,
                                                        int32_t const *nrhs, double const *a_hi,
                                                        double const *a_lo, int32_t const *lda,
                                                        double *b_hi, double *b_lo,
                                                        int32_t const *ldb, int32_t *info) {
    double *const a[2] = {const_cast<double *>(a_hi), const_cast<double *>(a_lo)};  // read only
    double *const b[2] = {b_hi, b_lo};
    // ddpotrs and ddposv share this driver. The leading false means that a already holds the
    // factor of ddpotrf, so only the two triangular solves remain and a is left unchanged.
    lapack_potrs_export<2>(false, uplo, n, nrhs, a, lda, b, ldb, info, exec<2>());
    return 0;
}

// Takes the matrix itself rather than its factor and leaves the factor in a, hence the non-const
// pointers and no const_cast.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddposv(int32_t const *uplo, int32_t const *n,
                                                       int32_t const *nrhs, double *a_hi,
                                                       double *a_lo, int32_t const *lda,
                                                       double *b_hi, double *b_lo,
                                                       int32_t const *ldb, int32_t *info) {
    double *const a[2] = {a_hi, a_lo};
    double *const b[2] = {b_hi, b_lo};
    // With true the driver factors a before solving. Passing true for an a that is already
    // factored would factor the factor.
    lapack_potrs_export<2>(true, uplo, n, nrhs, a, lda, b, ldb, info, exec<2>());
    return 0;
}

// The norm is what the condition estimates take as anorm. It has to be computed before the
// factorisation, because that overwrites a.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddlange(int32_t const *norm, int32_t const *m,
                                                        int32_t const *n, double const *a_hi,
                                                        double const *a_lo, int32_t const *lda,
                                                        double *result, int32_t *info) {
    // This driver accepts pointers to const, so the cast used in ddgetrs is not needed here.
    double const *const a[2] = {a_hi, a_lo};
    lapack_lange_export<2>(norm, m, n, a, lda, result, info, exec<2>());
    return 0;
}

// Estimates the reciprocal condition number from the factors in a and the norm of the matrix
// before factoring. The order of calls is therefore ddlange, ddgetrf, ddgecon, with the same norm
// selector in the first and the last.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgecon(int32_t const *norm, int32_t const *n,
                                                        double const *a_hi, double const *a_lo,
                                                        int32_t const *lda, double const *anorm,
                                                        double *rcond, int32_t *info) {
    double const *const a[2] = {a_hi, a_lo};
    // false selects the general matrix, for which the next argument is the norm selector. No
    // pivots are passed, as row interchanges do not enter the estimate.
    lapack_con_export<2>(false, norm, n, a, lda, anorm, rcond, info, exec<2>());
    return 0;
}

// The counterpart for a matrix factored by ddpotrf; uplo must be the value used there.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddpocon(int32_t const *uplo, int32_t const *n,
                                                        double const *a_hi, double const *a_lo,
                                                        int32_t const *lda, double const *anorm,
                                                        double *rcond, int32_t *info) {
    double const *const a[2] = {a_hi, a_lo};
    // With true the same argument position carries uplo instead of norm. Both are int32_t
    // pointers, so the flag alone tells the driver how to read it.
    lapack_con_export<2>(true, uplo, n, a, lda, anorm, rcond, info, exec<2>());
    return 0;
}

// From here on the quad-double exports repeat the double-double ones with four arrays per matrix.
// A change to an argument order or a flag above needs its twin below.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgetrf(int32_t const *m, int32_t const *n,
                                                        double *a0, double *a1, double *a2,
                                                        double *a3, int32_t const *lda,
                                                        int32_t *ipiv, int32_t *info) {
    double *const a[4] = {a0, a1, a2, a3};
    lapack_getrf_export<4>(m, n, a, lda, ipiv, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgetrs(
    int32_t const *trans, int32_t const *n, int32_t const *nrhs, double const *a0, double const *a1,
    double const *a2, double const *a3, int32_t const *lda, int32_t const *ipiv, double *b0,
    double *b1, double *b2, double *b3, int32_t const *ldb, int32_t *info) {
    // The same cast as in ddgetrs, for all four arrays, and under the same condition that the
    // solve only reads a.
    double *const a[4] = {const_cast<double *>(a0), const_cast<double *>(a1),
                          const_cast<double *>(a2), const_cast<double *>(a3)};  // read only
    double *const b[4] = {b0, b1, b2, b3};
    lapack_getrs_export<4>(trans, n, nrhs, a, lda, ipiv, b, ldb, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgesv(int32_t const *n, int32_t const *nrhs,
                                                       double *a0, double *a1, double *a2,
                                                       double *a3, int32_t const *lda,
                                                       int32_t *ipiv, double *b0, double *b1,
                                                       double *b2, double *b3, int32_t const *ldb,
                                                       int32_t *info) {
    double *const a[4] = {a0, a1, a2, a3};
    double *const b[4] = {b0, b1, b2, b3};
    // a and b are both writable: the call leaves the factors in one and the solutions in the
    // other.
    lapack_gesv_export<4>(n, nrhs, a, lda, ipiv, b, ldb, info, exec<4>());
    return 0;
}

// ipiv is input here, as written by qdgetrf, and a must still hold the factors from that same
// call.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgetri(int32_t const *n, double *a0, double *a1,
                                                        double *a2, double *a3, int32_t const *lda,
                                                        int32_t const *ipiv, int32_t *info) {
    double *const a[4] = {a0, a1, a2, a3};
    lapack_getri_export<4>(n, a, lda, ipiv, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdpotrf(int32_t const *uplo, int32_t const *n,
                                                        double *a0, double *a1, double *a2,
                                                        double *a3, int32_t const *lda,
                                                        int32_t *info) {
    double *const a[4] = {a0, a1, a2, a3};
    lapack_potrf_export<4>(uplo, n, a, lda, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL
qdpotrs(int32_t const *uplo, int32_t const *n, int32_t const *nrhs, double const *a0,
        double const *a1, double const *a2, double const *a3, int32_t const *lda, double *b0,
        double *b1, double *b2, double *b3, int32_t const *ldb, int32_t *info) {
    double *const a[4] = {const_cast<double *>(a0), const_cast<double *>(a1),
                          const_cast<double *>(a2), const_cast<double *>(a3)};  // read only
    double *const b[4] = {b0, b1, b2, b3};
    // false again means an a factored beforehand, here by qdpotrf.
    lapack_potrs_export<4>(false, uplo, n, nrhs, a, lda, b, ldb, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdposv(int32_t const *uplo, int32_t const *n,
                                                       int32_t const *nrhs, double *a0, double *a1,
                                                       double *a2, double *a3, int32_t const *lda,
                                                       double *b0, double *b1, double *b2,
                                                       double *b3, int32_t const *ldb,
                                                       int32_t *info) {
    double *const a[4] = {a0, a1, a2, a3};
    double *const b[4] = {b0, b1, b2, b3};
    // true makes the driver factor a first, which overwrites it.
    lapack_potrs_export<4>(true, uplo, n, nrhs, a, lda, b, ldb, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdlange(int32_t const *norm, int32_t const *m,
                                                        int32_t const *n, double const *a0,
                                                        double const *a1, double const *a2,
                                                        double const *a3, int32_t const *lda,
                                                        double *result, int32_t *info) {
    double const *const a[4] = {a0, a1, a2, a3};
    lapack_lange_export<4>(norm, m, n, a, lda, result, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgecon(int32_t const *norm, int32_t const *n,
                                                        double const *a0, double const *a1,
                                                        double const *a2, double const *a3,
                                                        int32_t const *lda, double const *anorm,
                                                        double *rcond, int32_t *info) {
    double const *const a[4] = {a0, a1, a2, a3};
    // anorm belongs to the unfactored matrix while a holds the factors from qdgetrf, so the two
    // arguments describe different stages of one computation.
    lapack_con_export<4>(false, norm, n, a, lda, anorm, rcond, info, exec<4>());
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdpocon(int32_t const *uplo, int32_t const *n,
                                                        double const *a0, double const *a1,
                                                        double const *a2, double const *a3,
                                                        int32_t const *lda, double const *anorm,
                                                        double *rcond, int32_t *info) {
    double const *const a[4] = {a0, a1, a2, a3};
    // true marks a Cholesky factor from qdpotrf, and uplo takes the place of the norm selector.
    lapack_con_export<4>(true, uplo, n, a, lda, anorm, rcond, info, exec<4>());
    return 0;
}

// Solves a binary64 system to a double-double solution. Unlike ddgesv, it leaves a and b untouched
// and writes the solution to x, which has its own leading dimension; there is no ipiv, so the
// pivots are not returned to the caller.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgesv_refine(int32_t const *n, int32_t const *nrhs,
                                                              double const *a, int32_t const *lda,
                                                              double const *b, int32_t const *ldb,
                                                              double *x_hi, double *x_lo,
                                                              int32_t const *ldx, int32_t *iter,
                                                              int32_t *info) {
    // Two execution settings are passed: the first for the binary64 loops and the residual, the
    // second for work in double-double. Each reads the chosen lane table and the thread count for
    // itself.
    lapack_gesv_refine_export(n, nrhs, a, lda, b, ldb, x_hi, x_lo, ldx, iter, info, d_exec_chosen(),
                              exec<2>());
    return 0;
}

// The driver reports a failed allocation with its own constant and callers compare info with the
// one in the public header. If the two values ever differ, the build stops here instead of callers
// misreading the code.
static_assert(lapack_no_memory == BITETRALIN_NO_MEMORY, "one code for a failed allocation");
