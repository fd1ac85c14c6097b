# Loading the package loads the libraries (bt_load() with its defaults).  A
# failure is kept and reported by the first call, so that the package can
# be loaded, and bt_load() called with a folder, without them.
.onLoad <- function(libname, pkgname) {
  .bt$load_error <- tryCatch({
    bt_load()
    NULL
  }, error = conditionMessage)
}
