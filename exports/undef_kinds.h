/*
 * Takes back the parameter-kind macros of exports/exports.def (those of
 * exports/parameters.h, or a program's own), so that a program can define
 * them again for its next pass over the table.  Included any number of
 * times.
 */
#undef BT_OUT
#undef BT_IN
#undef BT_IO
#undef BT_SIZE
#undef BT_TEXT
#undef BT_CTEXT
#undef BT_STATUS
#undef BT_SCALAR
#undef BT_OPTION
#undef BT_LD
#undef BT_PIVOTS
#undef BT_CPIVOTS
#undef BT_INFO
