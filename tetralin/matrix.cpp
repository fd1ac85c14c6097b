// qdgauss, qdlu, qdinv: quad-double dense linear algebra on component
// arrays.  The algorithms are the shared templates of core/linalg/matrix.hpp
// (the same code as ddgauss, ddlu and ddinv) instantiated for qd_value; the
// order n is read once through its address, and an order of zero or less
// reads and writes nothing.
#include "core/linalg/matrix.hpp"

#include <cstring>

#include "core/exports/library.hpp"
#include "core/linalg/qd_element.hpp"
#include "core/qd/qd.hpp"
#include "tetralin.h"

using namespace binotetra;

namespace {

using qd_view = component_view<qd_value>;

inline qd_view view(double *c0, double *c1, double *c2, double *c3, std::int64_t n) {
    return {{{c0, c1, c2, c3}}, n};
}

// The column and row operations of the drivers on the chosen CPU path's
// lanes, one table call each.
struct lane_columns {
    BT_THIS_LANES const &t = BT_CHOSEN_LANES();

    void sub_products(component_arrays<qd_value> a, component_arrays<qd_value> x, qd_value u,
                      std::int64_t count) const {
        double w[4];
        std::memcpy(w, &u, sizeof u);
        t.column_update(a.c, x.c, w, count);
    }
    void sub_row_sums(component_arrays<qd_value> row, component_arrays<qd_value> w, std::int64_t ld,
                      component_arrays<qd_value> c, std::int64_t cs, std::int64_t count,
                      qd_value const *d, std::int64_t m) const {
        double dw[4];
        if (d != nullptr) {
            std::memcpy(dw, d, sizeof *d);
        }
        double const *cw[4];
        double const *ww[4];
        for (std::size_t j = 0; j < 4; ++j) {
            cw[j] = c.c[j];
            ww[j] = w.c[j];
        }
        t.row_update(row.c, ww, ld, cw, cs, count, d != nullptr ? dw : nullptr, m);
    }
};

}  // namespace

// Gaussian elimination with partial pivoting on the leading words, then
// back substitution; A and b are left reduced.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdgauss(double *x_c0, double *x_c1, double *x_c2,
                                                        double *x_c3, double *a_c0, double *a_c1,
                                                        double *a_c2, double *a_c3, double *b_c0,
                                                        double *b_c1, double *b_c2, double *b_c3,
                                                        int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        gauss_solve(view(x_c0, x_c1, x_c2, x_c3, order), view(a_c0, a_c1, a_c2, a_c3, order),
                    view(b_c0, b_c1, b_c2, b_c3, order), lane_columns{});
    }
    return 0;
}

// A = L U without pivoting; A is left equal to U.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdlu(double *l_c0, double *l_c1, double *l_c2,
                                                     double *l_c3, double *u_c0, double *u_c1,
                                                     double *u_c2, double *u_c3, double *a_c0,
                                                     double *a_c1, double *a_c2, double *a_c3,
                                                     int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_factor(view(l_c0, l_c1, l_c2, l_c3, order), view(u_c0, u_c1, u_c2, u_c3, order),
                  view(a_c0, a_c1, a_c2, a_c3, order), lane_columns{});
    }
    return 0;
}

// The inverse through L U without pivoting; A is left holding its factors,
// y the forward substitution of the last column.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdinv(double *ainv_c0, double *ainv_c1,
                                                      double *ainv_c2, double *ainv_c3,
                                                      double *a_c0, double *a_c1, double *a_c2,
                                                      double *a_c3, double *y_c0, double *y_c1,
                                                      double *y_c2, double *y_c3,
                                                      int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_invert(view(ainv_c0, ainv_c1, ainv_c2, ainv_c3, order),
                  view(a_c0, a_c1, a_c2, a_c3, order), view(y_c0, y_c1, y_c2, y_c3, order),
                  lane_columns{});
    }
    return 0;
}
