// The binofun kernels of the CPU path chosen for this processor.
#include "binofun/paths.hpp"

namespace binotetra {

binofun_lanes const &binofun_chosen_lanes() {
    return BT_CHOSEN_PATH_TABLE(binofun_paths);
}

}  // namespace binotetra
