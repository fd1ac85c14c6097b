/* Demonstrations of tetrafun: quad-double elementary functions. */
#include "demo.h"

void demo_tetrafun(void) {}
