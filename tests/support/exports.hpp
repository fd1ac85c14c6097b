// Every export as a weak reference (support/weak_exports.h), for the C++
// programs that exercise every export of every library (the accuracy
// report, the bad-input tables, the concurrency test, the fuzz targets), and
// the test of whether one is present.
#ifndef BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
#define BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP

#include "tests/support/weak_exports.h"

namespace bt_test {

// True when the export f is present in the program.
template <class F>
inline bool available(F *f) {
    return f != nullptr;
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
