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
#include "bitetralin.h"
#include "exports/weak.h"
#include "tetrafun.h"
#include "tetralin.h"

#endif /* BINOTETRA_TESTS_SUPPORT_WEAK_EXPORTS_H */
