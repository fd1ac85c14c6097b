// Each library's chosen lane table (core/exports/lanes_table.hpp), for the
// test programs that check which instruction set the dispatcher gave them.
#ifndef BINOTETRA_TESTS_SUPPORT_CHOSEN_TABLES_HPP
#define BINOTETRA_TESTS_SUPPORT_CHOSEN_TABLES_HPP

#include <vector>

#include "lanes_all.hpp"

namespace bt_test {

struct chosen_table {
    char const *library;
    char const *isa;
    int width;
};

inline std::vector<chosen_table> chosen_lane_tables() {
    return {
#define BT_LIBRARY(library, k, description) \
    {#library, binotetra::library##_chosen_lanes().isa, binotetra::library##_chosen_lanes().width},
#define BT_EXPORT(library, name, shape, k, kernel, params)
#include "exports/exports.def"
#undef BT_EXPORT
#undef BT_LIBRARY
    };
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_CHOSEN_TABLES_HPP
