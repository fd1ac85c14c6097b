// The quad-double array functions of bitetra of the CPU path chosen for
// this processor.
#include "bitetra/qdpaths.hpp"

namespace binotetra {

bitetra_qd_lanes const &bitetra_qd_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(bitetra_qd_paths);
}

}  // namespace binotetra
