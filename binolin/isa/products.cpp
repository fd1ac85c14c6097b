// binolin's lane kernels for one CPU path (compiled once per path): the
// products of the inner product and the squares of the Euclidean norm on N
// elements at a time, the tail in a block padded to N (sweep,
// core/simd/lanes.hpp), every one with the scalar bits.  The sums stay in
// the exports, one dependent chain.  And the column updates of the matrix
// routines, a[i] = a[i] - x[i] * u, N rows at a time: a and x are
// separate arrays, so a block of a is read in full, updated and written
// back without changing what any other row reads; u is the same number in
// every lane, and each lane runs the scalar sequence on its row.  The row
// sums of the inverse's substitutions are in substitution.cpp.
#include <cstdint>

#include "core/exports/library.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace binolin {
using L = native_lanes;

void ip_products_lanes(double *const *p, double const *const *x, double const *const *y,
                       std::int64_t n) {
    sweep<L>(n, {x[0], x[1], y[0], y[1]}, {p[0], p[1]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_dd(out, i, dd_kernels<L>::dd_mul(load_dd<L>(in, i), load_dd<L>(in + 2, i)));
             });
}

void norm_squares_lanes(double *const *p, double const *const *x, std::int64_t n) {
    sweep<L>(n, {x[0], x[1]}, {p[0], p[1]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 auto const xi = load_dd<L>(in, i);
                 store_dd(out, i, dd_kernels<L>::dd_mul(xi, xi));
             });
}

// a[i] = dd_sub(a[i], dd_mul(x[i], u)), the split of u formed once.
void column_update_lanes(double *const *a, double const *const *x, double const *u,
                         std::int64_t n) {
    dd_t<L> const uu = {L::splat(u[0]), L::splat(u[1])};
    dd_t<L> const us = dd_kernels<L>::split(uu.hi);
    sweep<L>(n, {a[0], a[1], x[0], x[1]}, {a[0], a[1]},
             [uu, us](double const *const *in, double *const *out, std::int64_t i) {
                 auto const ai = load_dd<L>(in, i);
                 auto const p = dd_kernels<L>::dd_mul_bs(load_dd<L>(in + 2, i), uu, us);
                 store_dd(out, i, dd_kernels<L>::dd_sub(ai, p));
             });
}

}  // namespace binolin
}  // namespace BT_ISA_NS
}  // namespace binotetra
