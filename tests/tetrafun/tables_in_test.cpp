// The constants and tables, compiled into the test program as well: the
// library keeps them hidden, and the table tests and the kernel tests
// through tetrafun/qdtrig.hpp read them directly.
#include "tetrafun/tables.cpp"
