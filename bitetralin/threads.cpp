// bitetralin_set_threads, bitetralin_get_threads: the thread count of the
// library's routines (bitetralin/pool.hpp).
#include <cstdint>

#include "bitetralin.h"
#include "bitetralin/pool.hpp"

using namespace binotetra;

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL bitetralin_set_threads(int32_t const *threads,
                                                                       int32_t *info) {
    std::int32_t const n = *threads;
    if (n < 0) {
        *info = -1;
        // The return value is 0 here too: only info tells of the refusal, and the earlier setting
        // stays in force.
        return 0;
    }
    pool_set_threads(n);
    *info = 0;
    return 0;
}

// Gives the resolved count: after a set of 0, the CPU count; after 5000, 5000, although pool_run
// starts at most 1023 workers.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL bitetralin_get_threads(int32_t *threads,
                                                                       int32_t *info) {
    *threads = pool_threads();
    *info = 0;
    return 0;
}
