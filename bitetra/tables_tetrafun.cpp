// The constants and tables of tetrafun (tetrafun/tables.cpp, generated),
// compiled into bitetra for its array forms of qdexp, qdsin, qdcos and
// qdtan and for ln 2 in qdlog: one source, built into both libraries.
#include "tetrafun/tables.cpp"  // NOLINT(bugprone-suspicious-include): one source, two libraries
