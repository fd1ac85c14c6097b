// The tetrafun kernels of the CPU path chosen for this processor.
#include "tetrafun/paths.hpp"

namespace binotetra {

tetrafun_lanes const &tetrafun_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(tetrafun_paths);
}

}  // namespace binotetra
