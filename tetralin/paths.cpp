// The tetralin kernels of the CPU path chosen for this processor.
#include "tetralin/paths.hpp"

namespace binotetra {

tetralin_lanes const &tetralin_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(tetralin_paths);
}

}  // namespace binotetra
