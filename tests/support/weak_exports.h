/*
 * Every export of the export table (exports/exports.def) as a weak
 * reference, for the test programs (C and C++) that exercise every export
 * of every library.  A
 * program built against a library that lacks an export, or against no
 * library at all, still links: the address of the missing function is null
 * and the program skips that export, saying so, instead of failing to build.
 */
#ifndef BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H
#define BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "tetrafun.h"
#include "tetralin.h"

#define BT_WEAK_PRAGMA(text) _Pragma(#text)
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, params) BT_WEAK_PRAGMA(weak name)
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
#undef BT_WEAK_PRAGMA

#endif /* BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H */
