// The constants and tables of binofun (binofun/tables.cpp, generated),
// compiled into bitetra for its array forms of ddexp, ddsin, ddcos and
// ddtan and for ln 2 in ddlog: one source, built into both libraries.
#include "binofun/tables.cpp"  // NOLINT(bugprone-suspicious-include): one source, two libraries
