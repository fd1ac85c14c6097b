// qd_value as an element of the templates of core/linalg/matrix.hpp and
// core/linalg/reductions.hpp: the quad-double kernel operations under the
// names the templates use.  core/linalg/dd_element.hpp is its double-double
// sibling, function for function.  With these, gauss_solve, lu_factor,
// lu_invert and the reductions run on qd_value with the same loops, the
// same operand order of every product and the same writes as on dd_value.
#ifndef BINOTETRA_CORE_LINALG_QD_ELEMENT_HPP
#define BINOTETRA_CORE_LINALG_QD_ELEMENT_HPP

#include "core/linalg/matrix.hpp"
#include "core/qd/qd.hpp"

namespace binotetra {

inline qd_value add(qd_value a, qd_value b) {
    return qd_add(a, b);
}
inline qd_value sub(qd_value a, qd_value b) {
    return qd_sub(a, b);
}
// Not bitwise symmetric (c3 depends on which operand comes first).
inline qd_value mul(qd_value a, qd_value b) {
    return qd_mul(a, b);
}
inline qd_value div(qd_value a, qd_value b) {
    return qd_div(a, b);
}
// Pivots are chosen on the leading word alone.
inline double lead(qd_value a) {
    return a.c0;
}
template <>
inline qd_value zero<qd_value>() {
    return {0.0, 0.0, 0.0, 0.0};
}
template <>
inline qd_value one<qd_value>() {
    return {1.0, 0.0, 0.0, 0.0};
}

// The square of the Euclidean norm's sum: qd_sqr, not the general product
// qd_mul(x, x), whose c3 differs.  (The double-double norm squares by
// dd_mul(x, x): each library keeps the square it has always used.)
inline qd_value norm_square(qd_value x) {
    return qd_sqr(x);
}
inline qd_value root(qd_value a) {
    return qd_sqrt(a);
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_QD_ELEMENT_HPP
