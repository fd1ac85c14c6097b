/*
 * The parameter kinds of exports/exports.def as C parameter declarations,
 * for programs that build declarations or function-pointer types from the
 * export table:
 *
 *   #include "exports/parameters.h"
 *   #define BT_LIBRARY(library, k, description)
 *   #define BT_EXPORT(library, name, shape, k, kernel, params) typedef int32_t name##_fn params;
 *   #include "exports/exports.def"
 */
#ifndef BINOTETRA_EXPORTS_PARAMETERS_H
#define BINOTETRA_EXPORTS_PARAMETERS_H

#include <stdint.h>

#define BT_OUT(p) double *p
#define BT_IN(p) double const *p
#define BT_IO(p) double *p
#define BT_SIZE(p) int32_t const *p
#define BT_TEXT(p) char *p
#define BT_CTEXT(p) char const *p
#define BT_STATUS(p) int32_t *p
#define BT_SCALAR(p) double const *p
#define BT_OPTION(p) int32_t const *p
#define BT_LD(p) int32_t const *p
#define BT_PIVOTS(p) int32_t *p
#define BT_CPIVOTS(p) int32_t const *p
#define BT_INFO(p) int32_t *p

#endif /* BINOTETRA_EXPORTS_PARAMETERS_H */
