// The lane table of the library being compiled (core/exports/lanes_table.hpp),
// for its own sources: the build gives every source of a library
// BT_THIS_LIBRARY (its name), BT_THIS_EXPORTS (its part of the export table)
// and, where the library has hand-written lane kernels, BT_THIS_HAND_LANES.
#ifndef BINOTETRA_CORE_EXPORTS_LIBRARY_HPP
#define BINOTETRA_CORE_EXPORTS_LIBRARY_HPP

#define BT_TABLE_LIBRARY BT_THIS_LIBRARY
#define BT_TABLE_EXPORTS BT_THIS_EXPORTS
#ifdef BT_THIS_HAND_LANES
#define BT_TABLE_HAND_LANES BT_THIS_HAND_LANES
#endif
#include "core/exports/lanes_table.hpp"  // IWYU pragma: export
#undef BT_TABLE_LIBRARY
#undef BT_TABLE_EXPORTS
#undef BT_TABLE_HAND_LANES

// This library's lane table type and its chosen table.
#define BT_THIS_LANES BT_CAT(BT_THIS_LIBRARY, _lanes)
#define BT_THIS_TABLE BT_CAT(BT_THIS_LIBRARY, _table)
#define BT_CHOSEN_LANES() ::binotetra::BT_CAT(BT_THIS_LIBRARY, _chosen_lanes)()

#endif  // BINOTETRA_CORE_EXPORTS_LIBRARY_HPP
