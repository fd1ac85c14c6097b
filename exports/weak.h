/*
 * Every export of the table as a weak reference (GCC and Clang, ELF
 * platforms).  Included after the library headers, it lets a program link
 * and load when a library lacks an export: the export's address is then
 * null, and the program can say so instead of failing to start.
 */
#ifndef BINOTETRA_EXPORTS_WEAK_H
#define BINOTETRA_EXPORTS_WEAK_H

#define BT_WEAK_PRAGMA(text) _Pragma(#text)
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) BT_WEAK_PRAGMA(weak name)
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
#undef BT_WEAK_PRAGMA

#endif /* BINOTETRA_EXPORTS_WEAK_H */
