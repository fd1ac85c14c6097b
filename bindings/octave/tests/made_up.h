/*
 * The declaration of the made-up export of made_up.def, from its table
 * line, for the gateway of the tests.
 */
#ifndef BINOTETRA_OCTAVE_MADE_UP_H
#define BINOTETRA_OCTAVE_MADE_UP_H

#include "exports/parameters.h"

#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) int32_t name params;
#include "bindings/octave/tests/made_up.def"
#undef BT_LIBRARY
#undef BT_EXPORT

#endif /* BINOTETRA_OCTAVE_MADE_UP_H */
