/*
 * all_headers: a host that includes every public header and refers to
 * every export of the export table.  Built as C and as C++ for Windows by
 * tools/platforms.sh: every reference must go through the import table
 * (__imp_NAME, the headers declaring the exports dllimport on the consumer
 * side) under the export's plain name, and the program must link against
 * the import libraries and run.
 */
#include <stdio.h>

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tetrafun.h"
#include "tetralin.h"

typedef void (*any_fn)(void);

int main(void) {
    any_fn volatile f = 0;
    int count = 0;
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    f = (any_fn)name;                                      \
    count += f != 0;
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    printf("%d exports\n", count);
    return 0;
}
