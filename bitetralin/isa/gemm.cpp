// bitetralin's lane kernels of the matrix product for one instruction set:
// core/blas/gemm_block.hpp on the instruction set's lanes, every element
// with the scalar sequence.
#include <cstdint>

#include "core/blas/gemm_block.hpp"
#include "core/exports/library.hpp"
#include "core/simd/lanes.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace bitetralin {

void ddgemm_block_lanes(void const *args, std::int64_t i0, std::int64_t m, std::int64_t j0,
                        std::int64_t n, double *scratch) {
    gemm_block_kernel<native_lanes, 2>::block(*static_cast<gemm_args const *>(args), i0, m, j0, n,
                                              scratch);
}

void qdgemm_block_lanes(void const *args, std::int64_t i0, std::int64_t m, std::int64_t j0,
                        std::int64_t n, double *scratch) {
    gemm_block_kernel<native_lanes, 4>::block(*static_cast<gemm_args const *>(args), i0, m, j0, n,
                                              scratch);
}

}  // namespace bitetralin
}  // namespace BT_ISA_NS
}  // namespace binotetra
