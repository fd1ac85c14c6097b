// The 23 exports as weak references, for the programs that exercise every
// export of every library (the accuracy report, the bad-input tables, the
// concurrency test, the fuzz targets).  A program built against a library
// that lacks an export, or against no library at all, still links: the
// address of the missing function is null and the program skips it, saying
// so, instead of failing to build.
#ifndef BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
#define BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP

#include "binofun.h"
#include "binolin.h"
#include "tetrafun.h"
#include "tetralin.h"

#pragma weak ddsqrt
#pragma weak ddexp
#pragma weak ddsin
#pragma weak ddcos
#pragma weak ddtan
#pragma weak ddsum
#pragma weak ddip
#pragma weak ddnorm_two
#pragma weak ddgauss
#pragma weak ddlu
#pragma weak ddinv
#pragma weak qdsqrt
#pragma weak qdexp
#pragma weak qdpow
#pragma weak qdsin
#pragma weak qdcos
#pragma weak qdtan
#pragma weak qdsum
#pragma weak qdip
#pragma weak qdnorm_two
#pragma weak qdgauss
#pragma weak qdlu
#pragma weak qdinv

namespace bt_test {

// True when the export f is present in the program.
template <class F>
inline bool available(F *f) {
    return f != nullptr;
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_EXPORTS_HPP
