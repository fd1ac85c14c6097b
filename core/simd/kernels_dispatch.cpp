// The array kernels of the chosen CPU path.
#include "core/simd/dispatch.hpp"
#include "core/simd/kernels.hpp"

namespace binotetra {
namespace simd {

array_kernels const &chosen_array_kernels() {
    switch (chosen_cpu_path()) {
#ifdef BT_HAVE_PATH_AVX512
        case cpu_path::avx512:
            return path_avx512::array_kernels;
#endif
#ifdef BT_HAVE_PATH_AVX2
        case cpu_path::avx2:
            return path_avx2::array_kernels;
#endif
#ifdef BT_HAVE_PATH_SSE2
        case cpu_path::sse2:
            return path_sse2::array_kernels;
#endif
        default:
            return path_portable::array_kernels;
    }
}

}  // namespace simd
}  // namespace binotetra
