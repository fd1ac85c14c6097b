// The bitetra kernels of the CPU path chosen for this processor.
#include "bitetra/paths.hpp"

namespace binotetra {

bitetra_lanes const &bitetra_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(bitetra_paths);
}

}  // namespace binotetra
