// The array kernels of bitetra that run in lanes, one table per CPU path
// (bitetra/paths/*.cpp, compiled once per path), and the chosen one: the
// element-wise arithmetic of both number types and the double-double array
// functions.  Arrays are given as their component arrays (hi, lo or
// c0 .. c3), n elements each; every output array is, against every other
// array, the same array or apart from it.
#ifndef BINOTETRA_BITETRA_PATHS_HPP
#define BINOTETRA_BITETRA_PATHS_HPP

#include <cstdint>

namespace binotetra {

// r[i] = a[i] op b[i].
using lanes_binary = void (*)(double *const *r, double const *const *a, double const *const *b,
                              std::int64_t n);
// r[i] = f(a[i]).
using lanes_unary = void (*)(double *const *r, double const *const *a, std::int64_t n);

struct bitetra_lanes {
    char const *path;
    int width;
    // dd_add, dd_sub, dd_mul(a, b), dd_div(a, b) of core/dd/dd.hpp.
    lanes_binary ddadd;
    lanes_binary ddsub;
    lanes_binary ddmul;
    lanes_binary dddiv;
    // qd_add, qd_sub, qd_mul(a, b), qd_div(a, b) of core/qd/qd.hpp.
    lanes_binary qdadd;
    lanes_binary qdsub;
    lanes_binary qdmul;
    lanes_binary qddiv;
    // dd_exp, dd_sin, dd_cos, dd_tan of binofun/ddexp.hpp, binofun/ddtrig.hpp.
    lanes_unary ddexpv;
    lanes_unary ddsinv;
    lanes_unary ddcosv;
    lanes_unary ddtanv;
};

}  // namespace binotetra

#ifdef BT_PATH_NS
// The kernels of bitetra/paths/ddfun.cpp, for the table in
// bitetra/paths/arith.cpp.
namespace binotetra {
inline namespace BT_PATH_NS {
void ddexpv_lanes(double *const *r, double const *const *a, std::int64_t n);
void ddsinv_lanes(double *const *r, double const *const *a, std::int64_t n);
void ddcosv_lanes(double *const *r, double const *const *a, std::int64_t n);
void ddtanv_lanes(double *const *r, double const *const *a, std::int64_t n);
}  // namespace BT_PATH_NS
}  // namespace binotetra
#else
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(bitetra_lanes, bitetra_paths)
bitetra_lanes const &bitetra_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_BITETRA_PATHS_HPP
