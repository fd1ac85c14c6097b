// The quad-double array functions of bitetra that run in lanes, one table
// per CPU path (bitetra/paths/qdfun.cpp, compiled once per path), and the
// chosen one.  Arrays are given as their component arrays (c0 .. c3), n
// elements each.
#ifndef BINOTETRA_BITETRA_QDPATHS_HPP
#define BINOTETRA_BITETRA_QDPATHS_HPP

#include <cstdint>

namespace binotetra {

struct bitetra_qd_lanes {
    char const *path;
    int width;
    // r[i] = qd_exp(a[i]), qd_sin(a[i]), qd_cos(a[i]), qd_tan(a[i]); the
    // arrays are the same or disjoint.
    void (*qdexpv)(double *const *r, double const *const *a, std::int64_t n);
    void (*qdsinv)(double *const *r, double const *const *a, std::int64_t n);
    void (*qdcosv)(double *const *r, double const *const *a, std::int64_t n);
    void (*qdtanv)(double *const *r, double const *const *a, std::int64_t n);
};

}  // namespace binotetra

#ifndef BT_PATH_NS
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(bitetra_qd_lanes, bitetra_qd_paths)
bitetra_qd_lanes const &bitetra_qd_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_BITETRA_QDPATHS_HPP
