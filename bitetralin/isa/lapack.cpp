// The update of bitetralin's factorisations and solves in lanes, for one
// instruction set (compiled once per instruction set): core/lapack/update.hpp
// on the instruction set's lanes, for double-double and quad-double, and
// the loops of the mixed-precision solve (core/lapack/mixed_lanes.hpp):
// members of the library's lane table (bitetralin/isa.def).
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/lapack/mixed_lanes.hpp"
#include "core/lapack/update.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace BT_THIS_LIBRARY {

void lapack_update_dd_lanes(double *const *c, std::int64_t ldc, double const *const *a,
                            std::int64_t lda, double const *const *b, std::int64_t bk,
                            std::int64_t bj, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                            std::int64_t j1, std::int64_t k0, std::int64_t k1) {
    lapack_update<2, native_lanes>(c, ldc, a, lda, b, bk, bj, i0, i1, j0, j1, k0, k1);
}

void lapack_update_qd_lanes(double *const *c, std::int64_t ldc, double const *const *a,
                            std::int64_t lda, double const *const *b, std::int64_t bk,
                            std::int64_t bj, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                            std::int64_t j1, std::int64_t k0, std::int64_t k1) {
    lapack_update<4, native_lanes>(c, ldc, a, lda, b, bk, bj, i0, i1, j0, j1, k0, k1);
}

void d_update_lanes(double *c, std::int64_t ldc, double const *a, std::int64_t lda, double const *b,
                    std::int64_t ldb, std::int64_t i0, std::int64_t i1, std::int64_t j0,
                    std::int64_t j1, std::int64_t k0, std::int64_t k1) {
    d_update<native_lanes>(c, ldc, a, lda, b, ldb, i0, i1, j0, j1, k0, k1);
}

void d_residual_lanes(double *const *r, double const *a, std::int64_t lda, double const *xh,
                      double const *xl, std::int64_t n, std::int64_t i0, std::int64_t i1) {
    d_residual<native_lanes>(r, a, lda, xh, xl, n, i0, i1);
}

}  // namespace BT_THIS_LIBRARY
}  // namespace BT_ISA_NS
}  // namespace binotetra
