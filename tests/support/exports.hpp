// Every export as a weak reference (tests/support/weak_exports.h), for the
// C++ programs that exercise every export of every library (the accuracy
// report, the bad-input tables, the concurrency test, the fuzz targets), the
// test of whether one is present, and the export table itself, against which
// each of those programs checks that it covers every export.
#ifndef BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
#define BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/weak_exports.h"

namespace bt_test {

// One entry of exports/exports.def.
struct table_entry {
    char const *library;
    char const *name;
    char const *shape;
    int k;
};

inline std::vector<table_entry> const &export_table() {
    static std::vector<table_entry> const table = {
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) {#library, #name, #shape, k},
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    };
    return table;
}

// The names of the exports of `library` (of every library when null), in
// the order of the table.
inline std::vector<std::string> export_names(char const *library = nullptr) {
    std::vector<std::string> names;
    for (table_entry const &e : export_table()) {
        if (!library || std::string(library) == e.library) names.emplace_back(e.name);
    }
    return names;
}

// The exports of `library` (every library when null) that `covered` leaves
// out, and the names in `covered` that are no export of it, each list
// sorted: both empty when a program covers exactly the exports of the table.
struct coverage {
    std::vector<std::string> missing, unknown;
    bool exact() const { return missing.empty() && unknown.empty(); }
};

inline coverage covers(std::vector<std::string> covered, char const *library = nullptr) {
    std::vector<std::string> want = export_names(library);
    std::sort(want.begin(), want.end());
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    coverage c;
    std::set_difference(want.begin(), want.end(), covered.begin(), covered.end(),
                        std::back_inserter(c.missing));
    std::set_difference(covered.begin(), covered.end(), want.begin(), want.end(),
                        std::back_inserter(c.unknown));
    return c;
}

inline std::string join(std::vector<std::string> const &names) {
    std::string s;
    for (std::string const &n : names) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "none" : s;
}

// True when the export f is present in the program.
template <class F>
inline bool available(F *f) {
    return f != nullptr;
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
