# r_installed.R BINOTETRA_R LIBDIR LIBRARY...: an installed binotetra.R,
# asked to search (bt_load("")), must load exactly the installed libraries
# LIBRARY... from LIBDIR and compute with them.
args <- commandArgs(trailingOnly = TRUE)
source(args[1])
libdir <- normalizePath(args[2])
want <- args[-(1:2)]
loaded <- bt_load("")
cat("loaded:", paste0("lib", loaded), "\n")
stopifnot(identical(sort(loaded), sort(want)))
dlls <- getLoadedDLLs()
paths <- vapply(dlls[names(dlls) %in% paste0("lib", .bt_libraries)], function(d) d[["path"]], "")
cat("from:", paths, "\n")
stopifnot(length(paths) == length(want), all(startsWith(normalizePath(paths), libdir)))
r <- ddsqrt(2)
stopifnot(identical(bt_bits(c(r$hi, r$lo)), c("3ff6a09e667f3bcd", "bc9bdd3413b26455")))
