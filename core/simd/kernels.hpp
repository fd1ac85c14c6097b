// The table of array kernels that each CPU path provides, shared by the
// paths, the dispatcher and the tests.  A plain struct of function pointers:
// nothing in it is compiled for one path and used by another.
//
// Each kernel applies one double-double step to every index of its arrays
// (n words each, any alignment) with exactly the binary64 operations of
// core/dd/dd.hpp:
//
//   two_sum(s, e, a, b)          s + e = a + b exactly (Knuth)
//   two_prod(p, e, a, b)         p + e = a * b exactly (Dekker, split by 2^27 + 1)
//   dd_add(hi, lo, a, b)         (a0, a1) + (b0, b1), as dd_add
//   dd_div(hi, lo, a, b)         (a0, a1) / (b0, b1), as dd_div
//   dd_sqrt(hi, lo, a)           sqrt of (a0, a1), as dd_sqrt (zeros included)
//   nint(r, a)                   nearest integer, ties away from zero, as nint_d
//   floor(r, a)                  std::floor
#ifndef BINOTETRA_CORE_SIMD_KERNELS_HPP
#define BINOTETRA_CORE_SIMD_KERNELS_HPP

#include <cstdint>

namespace binotetra {
namespace simd {

struct array_kernels {
    char const *path;
    int width;
    void (*two_sum)(double *s, double *e, double const *a, double const *b, std::int64_t n);
    void (*two_prod)(double *p, double *e, double const *a, double const *b, std::int64_t n);
    void (*dd_add)(double *hi, double *lo, double const *a0, double const *a1, double const *b0,
                   double const *b1, std::int64_t n);
    void (*dd_div)(double *hi, double *lo, double const *a0, double const *a1, double const *b0,
                   double const *b1, std::int64_t n);
    void (*dd_sqrt)(double *hi, double *lo, double const *a0, double const *a1, std::int64_t n);
    void (*nint)(double *r, double const *a, std::int64_t n);
    void (*floor)(double *r, double const *a, std::int64_t n);
};

}  // namespace simd

// Each path's table, defined in core/simd/kernels_path.cpp as compiled for
// that path.  Which ones exist is up to the build (BT_HAVE_PATH_<NAME>).
namespace path_portable {
extern simd::array_kernels const array_kernels;
}
namespace path_sse2 {
extern simd::array_kernels const array_kernels;
}
namespace path_avx2 {
extern simd::array_kernels const array_kernels;
}
namespace path_avx512 {
extern simd::array_kernels const array_kernels;
}

namespace simd {
// The table of the path that dispatch chose for this CPU.
array_kernels const &chosen_array_kernels();
}  // namespace simd

}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_KERNELS_HPP
