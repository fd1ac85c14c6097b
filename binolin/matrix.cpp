// ddgauss, ddlu, ddinv: double-double dense linear algebra on component
// arrays.  The algorithms are the shared templates of core/linalg/matrix.hpp
// instantiated for dd_value; the order n is read once through its address,
// and an order of zero or less reads and writes nothing.
#include "core/linalg/matrix.hpp"

#include <cstring>

#include "binolin.h"
#include "core/dd/dd.hpp"
#include "core/exports/library.hpp"
#include "core/linalg/dd_element.hpp"

using namespace binotetra;

namespace {

using dd_view = component_view<dd_value>;

inline dd_view view(double *hi, double *lo, std::int64_t n) {
    return {{{hi, lo}}, n};
}

// The column and row operations of the drivers on the chosen CPU path's
// lanes, one table call each.
struct lane_columns {
    BT_THIS_LANES const &t = BT_CHOSEN_LANES();

    void sub_products(component_arrays<dd_value> a, component_arrays<dd_value> x, dd_value u,
                      std::int64_t count) const {
        double w[2];
        std::memcpy(w, &u, sizeof u);
        t.column_update(a.c, x.c, w, count);
    }
    void sub_row_sums(component_arrays<dd_value> row, component_arrays<dd_value> w, std::int64_t ld,
                      component_arrays<dd_value> c, std::int64_t cs, std::int64_t count,
                      dd_value const *d, std::int64_t m) const {
        double dw[2];
        if (d != nullptr) {
            std::memcpy(dw, d, sizeof *d);
        }
        double const *cw[2];
        double const *ww[2];
        for (std::size_t j = 0; j < 2; ++j) {
            cw[j] = c.c[j];
            ww[j] = w.c[j];
        }
        t.row_update(row.c, ww, ld, cw, cs, count, d != nullptr ? dw : nullptr, m);
    }
};

}  // namespace

// Gaussian elimination with partial pivoting on the high words, then back
// substitution; A and b are left reduced.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddgauss(double *x_hi, double *x_lo, double *a_hi,
                                                        double *a_lo, double *b_hi, double *b_lo,
                                                        int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        gauss_solve(view(x_hi, x_lo, order), view(a_hi, a_lo, order), view(b_hi, b_lo, order),
                    lane_columns{});
    }
    return 0;
}

// A = L U without pivoting; A is left equal to U.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddlu(double *l_hi, double *l_lo, double *u_hi,
                                                     double *u_lo, double *a_hi, double *a_lo,
                                                     int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_factor(view(l_hi, l_lo, order), view(u_hi, u_lo, order), view(a_hi, a_lo, order),
                  lane_columns{});
    }
    return 0;
}

// The inverse through L U without pivoting; A is left holding its factors,
// y the forward substitution of the last column.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddinv(double *ainv_hi, double *ainv_lo,
                                                      double *a_hi, double *a_lo, double *y_hi,
                                                      double *y_lo, int32_t const *n) {
    std::int64_t const order = *n;
    if (order > 0) {
        lu_invert(view(ainv_hi, ainv_lo, order), view(a_hi, a_lo, order), view(y_hi, y_lo, order),
                  lane_columns{});
    }
    return 0;
}
