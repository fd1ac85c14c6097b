// The product parts of the reductions and the column updates of the matrix
// routines of binolin, in lanes: one table per CPU
// path (binolin/paths/*.cpp, compiled once per path), and the chosen one.
// Arrays are given as their component arrays (hi, lo), n elements each.
#ifndef BINOTETRA_BINOLIN_PATHS_HPP
#define BINOTETRA_BINOLIN_PATHS_HPP

#include <cstdint>

namespace binotetra {

struct binolin_lanes {
    char const *path;
    int width;
    // p[i] = dd_mul(x[i], y[i]), the terms of the inner product.
    void (*ip_products)(double *const *p, double const *const *x, double const *const *y,
                        std::int64_t n);
    // p[i] = dd_mul(x[i], x[i]), the terms of the Euclidean norm's sum.
    void (*norm_squares)(double *const *p, double const *const *x, std::int64_t n);
    // a[i] = dd_sub(a[i], dd_mul(x[i], u)), u = (u[0], u[1]): the column update of
    // the eliminations, in place in a (a and x do not overlap).
    void (*column_update)(double *const *a, double const *const *x, double const *u,
                          std::int64_t n);
    // The row sums of the inverse's substitutions, lanes across columns:
    // for i = 0 .. m-1, s = 0; s = dd_add(s, dd_mul(c_k, w(k, i))) for k = 0 ..
    // count-1, with c_k = (c[0][k*cs], c[1][k*cs]) and w(k, i) the element
    // k*ld + i of w; then t[i] = dd_sub(t[i], s) and, when d is given,
    // t[i] = dd_div(t[i], (d[0], d[1])).  t overlaps neither w nor c.
    void (*row_update)(double *const *t, double const *const *w, std::int64_t ld,
                       double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                       std::int64_t m);
};

}  // namespace binotetra

#ifdef BT_PATH_NS
namespace binotetra {
inline namespace BT_PATH_NS {
// The table's row_update, dd_row_update, defined in binolin/paths/substitution.cpp.
void dd_row_update(double *const *t, double const *const *w, std::int64_t ld,
                   double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                   std::int64_t m);
}  // namespace BT_PATH_NS
}  // namespace binotetra
#else
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(binolin_lanes, binolin_paths)
binolin_lanes const &binolin_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_BINOLIN_PATHS_HPP
