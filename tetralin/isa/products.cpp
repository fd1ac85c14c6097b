// tetralin's lane kernels for one CPU path (compiled once per path): the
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
namespace tetralin {
using L = native_lanes;

void ip_products_lanes(double *const *p, double const *const *x, double const *const *y,
                       std::int64_t n) {
    sweep<L>(n, {x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3]}, {p[0], p[1], p[2], p[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 store_qd(out, i, qd_kernels<L>::qd_mul(load_qd<L>(in, i), load_qd<L>(in + 4, i)));
             });
}

void norm_squares_lanes(double *const *p, double const *const *x, std::int64_t n) {
    sweep<L>(n, {x[0], x[1], x[2], x[3]}, {p[0], p[1], p[2], p[3]},
             [](double const *const *in, double *const *out, std::int64_t i) {
                 auto const xi = load_qd<L>(in, i);
                 store_qd(out, i, qd_kernels<L>::qd_sqr(xi));
             });
}

// a[i] = qd_sub(a[i], qd_mul(x[i], u)).  (The splits of u are not hoisted
// here: held across the loop they cost more registers than they save.)
void column_update_lanes(double *const *a, double const *const *x, double const *u,
                         std::int64_t n) {
    qd_t<L> const uu = {L::splat(u[0]), L::splat(u[1]), L::splat(u[2]), L::splat(u[3])};
    sweep<L>(n, {a[0], a[1], a[2], a[3], x[0], x[1], x[2], x[3]}, {a[0], a[1], a[2], a[3]},
             [uu](double const *const *in, double *const *out, std::int64_t i) {
                 auto const ai = load_qd<L>(in, i);
                 auto const p = qd_kernels<L>::qd_mul(load_qd<L>(in + 4, i), uu);
                 store_qd(out, i, qd_kernels<L>::qd_sub(ai, p));
             });
}

}  // namespace tetralin
}  // namespace BT_ISA_NS
}  // namespace binotetra
