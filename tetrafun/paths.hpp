// The array kernels of tetrafun that run in lanes, one table per CPU path
// (tetrafun/paths/*.cpp, compiled once per path), and the chosen one.
// Arrays are given as their component arrays (c0 .. c3), n elements each.
#ifndef BINOTETRA_TETRAFUN_PATHS_HPP
#define BINOTETRA_TETRAFUN_PATHS_HPP

#include <cstdint>

namespace binotetra {

struct tetrafun_lanes {
    char const *path;
    int width;
    // r[i] = qd_sqrt(a[i]); the arrays are the same or disjoint.
    void (*qdsqrt)(double *const *r, double const *const *a, std::int64_t n);
    // r[i] = qd_pow(a[i], e), and 1 without reading a when e = 0.
    void (*qdpow)(double *const *r, double const *const *a, double e, std::int64_t n);
};

}  // namespace binotetra

#ifndef BT_PATH_NS
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(tetrafun_lanes, tetrafun_paths)
tetrafun_lanes const &tetrafun_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_TETRAFUN_PATHS_HPP
