// qd_value as an element of the dense linear algebra of
// core/linalg/matrix.hpp: the quad-double kernel operations and the
// four-word loads and stores that the shared templates use.  With these,
// gauss_solve, lu_factor and lu_invert run on component_view<qd_value, 4>
// with the same loops, the same operand order of every product and the
// same writes as for double-double.
#ifndef BINOTETRA_CORE_LINALG_QD_MATRIX_HPP
#define BINOTETRA_CORE_LINALG_QD_MATRIX_HPP

#include <cstdint>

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
template <>
inline qd_value gather<qd_value>(double *const *c, std::int64_t k) {
    return {c[0][k], c[1][k], c[2][k], c[3][k]};
}
inline void scatter(double *const *c, std::int64_t k, qd_value v) {
    c[0][k] = v.c0;
    c[1][k] = v.c1;
    c[2][k] = v.c2;
    c[3][k] = v.c3;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_QD_MATRIX_HPP
