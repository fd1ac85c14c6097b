# Loading the package reads its copy of the export table (inst/exports.def)
# and makes the functions of the exports in the namespace, then loads the
# libraries (bt_load() with its defaults).  A failure to load them is kept
# and reported by the first call, so that the package can be loaded, and
# bt_load() called with a folder, without them.
.onLoad <- function(libname, pkgname) {
  .bt_setup(file.path(libname, pkgname, "exports.def"), topenv())
  .bt$load_error <- tryCatch({
    bt_load()
    NULL
  }, error = conditionMessage)
}
