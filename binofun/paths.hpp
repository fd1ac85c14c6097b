// The array kernels of binofun that run in lanes, one table per CPU path
// (binofun/paths/*.cpp, compiled once per path), and the chosen one.
// Arrays are given as their component arrays (hi, lo), n elements each.
#ifndef BINOTETRA_BINOFUN_PATHS_HPP
#define BINOTETRA_BINOFUN_PATHS_HPP

#include <cstdint>

namespace binotetra {

struct binofun_lanes {
    char const *path;
    int width;
    // r[i] = dd_sqrt(a[i]); the arrays are the same or disjoint.
    void (*ddsqrt)(double *const *r, double const *const *a, std::int64_t n);
};

}  // namespace binotetra

#ifndef BT_PATH_NS
#include "core/simd/dispatch.hpp"

namespace binotetra {
BT_DECLARE_PATH_TABLES(binofun_lanes, binofun_paths)
binofun_lanes const &binofun_chosen_lanes();
}  // namespace binotetra
#endif

#endif  // BINOTETRA_BINOFUN_PATHS_HPP
