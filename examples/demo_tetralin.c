/* Demonstrations of tetralin: quad-double vector and matrix routines. */
#include "demo.h"

void demo_tetralin(void) {}
