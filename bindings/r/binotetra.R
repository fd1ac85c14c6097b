# binotetra.R: the R functions of binotetra as a script to source(), for use
# without installing the package:
#
#   source("bindings/r/binotetra.R")
#   bt_load("/path/to/lib")         # or BINOTETRA_LIBDIR, see R/binotetra.R
#
# It sources the package's code, R/binotetra.R, into the environment that
# source() evaluates this file in.  (cmake --install installs that code
# itself as share/binotetra/R/binotetra.R.)
.bt_sourced <- Filter(Negate(is.null), lapply(sys.frames(), function(f) f$ofile))
if (length(.bt_sourced) == 0) stop("source() this file: binotetra.R finds R/ beside itself")
source(file.path(dirname(.bt_sourced[[length(.bt_sourced)]]), "R", "binotetra.R"),
       local = environment())
source(file.path(dirname(.bt_sourced[[length(.bt_sourced)]]), "R", "linalg.R"),
       local = environment())
rm(.bt_sourced)
