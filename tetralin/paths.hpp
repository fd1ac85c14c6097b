// The product parts of the reductions and the column updates of the matrix
// routines of tetralin, in lanes: one table per CPU
// path (tetralin/paths/*.cpp, compiled once per path), and the chosen one.
// Arrays are given as their component arrays (c0 .. c3), n elements each.
#ifndef BINOTETRA_TETRALIN_PATHS_HPP
#define BINOTETRA_TETRALIN_PATHS_HPP

#include <cstdint>

namespace binotetra {

struct tetralin_lanes {
    char const *path;
    int width;
    // p[i] = qd_mul(x[i], y[i]), the terms of the inner product.
    void (*ip_products)(double *const *p, double const *const *x, double const *const *y,
                        std::int64_t n);
    // p[i] = qd_sqr(x[i]), the terms of the Euclidean norm's sum.
    void (*norm_squares)(double *const *p, double const *const *x, std::int64_t n);
    // a[i] = qd_sub(a[i], qd_mul(x[i], u)), u = (u[0] .. u[3]): the column update of
    // the eliminations, in place in a (a and x do not overlap).
    void (*column_update)(double *const *a, double const *const *x, double const *u,
                          std::int64_t n);
    // The row sums of the inverse's substitutions, lanes across columns:
    // for i = 0 .. m-1, s = 0; s = qd_add(s, qd_mul(c_k, w(k, i))) for k = 0 ..
    // count-1, with c_k = (c[0][k*cs] .. c[3][k*cs]) and w(k, i) the element
    // k*ld + i of w; then t[i] = qd_sub(t[i], s) and, when d is given,
    // t[i] = qd_div(t[i], (d[0] .. d[3])).  t overlaps neither w nor c.
    void (*row_update)(double *const *t, double const *const *w, std::int64_t ld,
                       double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                       std::int64_t m);
};

}  // namespace binotetra

#ifdef BT_PATH_NS
namespace binotetra {
inline namespace BT_PATH_NS {
// The table's row_update, qd_row_update, defined in tetralin/paths/substitution.cpp.
void qd_row_update(double *const *t, double const *const *w, std::int64_t ld,
                   double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                   std::int64_t m);
}  // namespace BT_PATH_NS
}  // namespace binotetra
#else
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(tetralin_lanes, tetralin_paths)
tetralin_lanes const &tetralin_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_TETRALIN_PATHS_HPP
