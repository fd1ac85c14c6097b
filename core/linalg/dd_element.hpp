// dd_value as an element of the templates of core/linalg/matrix.hpp and
// core/linalg/reductions.hpp: the double-double kernel operations under the
// names the templates use.  core/linalg/qd_element.hpp is its quad-double
// sibling, function for function.
#ifndef BINOTETRA_CORE_LINALG_DD_ELEMENT_HPP
#define BINOTETRA_CORE_LINALG_DD_ELEMENT_HPP

#include "core/dd/dd.hpp"
#include "core/linalg/matrix.hpp"

namespace binotetra {

inline dd_value add(dd_value a, dd_value b) {
    return dd_add(a, b);
}
inline dd_value sub(dd_value a, dd_value b) {
    return dd_sub(a, b);
}
// Not bitwise symmetric (lo depends on which operand comes first).
inline dd_value mul(dd_value a, dd_value b) {
    return dd_mul(a, b);
}
inline dd_value div(dd_value a, dd_value b) {
    return dd_div(a, b);
}
// Pivots are chosen on the high word alone.
inline double lead(dd_value a) {
    return a.hi;
}
template <>
inline dd_value zero<dd_value>() {
    return {0.0, 0.0};
}
template <>
inline dd_value one<dd_value>() {
    return {1.0, 0.0};
}

// The square of the Euclidean norm's sum: the general product dd_mul(x, x),
// not dd_sqr, whose low word differs.  (The quad-double norm squares by
// qd_sqr: each library keeps the square it has always used.)
inline dd_value norm_square(dd_value x) {
    return dd_mul(x, x);
}
inline dd_value root(dd_value a) {
    return dd_sqrt(a);
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_DD_ELEMENT_HPP
