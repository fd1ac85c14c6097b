// The binolin kernels of the CPU path chosen for this processor.
#include "binolin/paths.hpp"

namespace binotetra {

binolin_lanes const &binolin_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(binolin_paths);
}

}  // namespace binotetra
