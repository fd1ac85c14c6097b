# binotetra.R: double-double and quad-double arithmetic for R, calling the
# binotetra shared libraries through .C().  The code of the R package
# binotetra, and a script to source() as it is:
#
#   source("bindings/r/binotetra.R")   # or library(binotetra)
#   bt_load()                          # the package does this when loaded
#   x <- as.dd(1) / 3                  # the classes dd and qd (at the end)
#   r <- ddsqrt(2)                     # list(hi =, lo =)
#   sprintf("%a", unlist(r))           # "0x1.6a09e667f3bcdp+0" "-0x1.bdd3413b26455p-54"
#
# Numbers are component vectors, exactly as the C functions take them: a
# double-double vector is two double vectors (hi, lo), a quad-double vector
# four (c0 .. c3).  Lower components default to zero and a scalar lower
# component applies to every element, so plain doubles can be passed alone.
# R matrices are column-major, like the libraries' matrices: a[i, j] of an
# n-by-n matrix is element (i-1) + (j-1)*n of the C arrays, and outputs keep
# the dimensions of the inputs.
#
# Every wrapper checks that the component vectors have the lengths the C
# function will read, so that no call reads or writes beyond an R vector;
# the C functions themselves check nothing.  NaN and infinite values are
# passed through unchanged (.C(NAOK = TRUE)); R's NA is a NaN to the
# libraries.  Results are bit for bit those of the C interface.
#
# The exponential and trigonometric functions answer some arguments with a
# fixed failure answer that is not a value of the function (ddexp(710) is
# (0.0, 1.0)); the wrappers warn about them (see bt_failed()).

.bt <- new.env(parent = emptyenv())
.bt$dll <- list()
.bt$load_error <- NULL

# The library folder recorded when this code is installed: the package
# evaluates this line at R CMD INSTALL time (BINOTETRA_LIBDIR then), and
# cmake --install replaces it by the libdir of its prefix.
.bt_configured_libdir <- Sys.getenv("BINOTETRA_LIBDIR")

.bt_libraries <- c(binofun = "binofun", binolin = "binolin", tetrafun = "tetrafun",
                   tetralin = "tetralin", bitetra = "bitetra")

.bt_owner <- c(ddsqrt = "binofun", ddexp = "binofun", ddsin = "binofun", ddcos = "binofun",
               ddtan = "binofun", ddsum = "binolin", ddip = "binolin", ddnorm_two = "binolin",
               ddgauss = "binolin", ddlu = "binolin", ddinv = "binolin", qdsqrt = "tetrafun",
               qdexp = "tetrafun", qdpow = "tetrafun", qdsin = "tetrafun", qdcos = "tetrafun",
               qdtan = "tetrafun", qdsum = "tetralin", qdip = "tetralin",
               qdnorm_two = "tetralin", qdgauss = "tetralin", qdlu = "tetralin",
               qdinv = "tetralin", ddadd = "bitetra", ddsub = "bitetra", ddmul = "bitetra",
               dddiv = "bitetra", qdadd = "bitetra", qdsub = "bitetra", qdmul = "bitetra",
               qddiv = "bitetra", ddexpv = "bitetra", ddsinv = "bitetra", ddcosv = "bitetra",
               ddtanv = "bitetra", qdexpv = "bitetra", qdsinv = "bitetra", qdcosv = "bitetra",
               qdtanv = "bitetra", ddlog = "bitetra", qdlog = "bitetra", ddtostr = "bitetra",
               qdtostr = "bitetra", ddfromstr = "bitetra", qdfromstr = "bitetra")

# The folders searched when no folder is named: the one recorded at install
# time, those of LD_LIBRARY_PATH (of PATH on Windows), the libdir of an
# installed binotetra.pc (when pkg-config is there), and the usual system
# library folders.
.bt_windows <- .Platform$OS.type == "windows"
.bt_search_path <- function() {
  path <- Sys.getenv(if (.bt_windows) "PATH" else "LD_LIBRARY_PATH")
  dirs <- c(.bt_configured_libdir, strsplit(path, .Platform$path.sep, fixed = TRUE)[[1]])
  pc <- tryCatch(suppressWarnings(system2("pkg-config", c("--variable=libdir", "binotetra"),
                                          stdout = TRUE, stderr = FALSE)),
                 error = function(e) character(0))
  dirs <- c(dirs, pc, "/usr/local/lib", Sys.glob("/usr/local/lib/*-linux-gnu"), "/usr/lib",
            Sys.glob("/usr/lib/*-linux-gnu"), "/usr/lib64")
  unique(dirs[nzchar(dirs)])
}

# Loads every binotetra library found in libdir, or, with libdir = "", in
# the first folder of the search path that holds it (the development link
# lib<name>.so or the SONAME lib<name>.so.0; <name>.dll on Windows).  Returns the names of the
# libraries loaded; stops, naming the folders searched, when none is found.
bt_load <- function(libdir = Sys.getenv("BINOTETRA_LIBDIR")) {
  dirs <- if (nzchar(libdir)) libdir else .bt_search_path()
  ext <- .Platform$dynlib.ext
  found <- list()
  for (lib in .bt_libraries) {
    names <- if (.bt_windows) paste0(lib, ext) else paste0("lib", lib, c(ext, paste0(ext, ".0")))
    files <- as.vector(t(outer(dirs, names, file.path)))
    file <- files[file.exists(files)][1]
    if (!is.na(file)) found[[lib]] <- file
  }
  if (length(found) == 0) {
    stop("no binotetra library (libbinofun", ext, ", ...) in ", paste(dirs, collapse = ", "),
         ": set BINOTETRA_LIBDIR or call bt_load(\"/path/to/lib\")", call. = FALSE)
  }
  for (lib in names(found)) .bt$dll[[lib]] <- dyn.load(found[[lib]])[["name"]]
  .bt$load_error <- NULL
  names(found)
}

# TRUE when the loaded libraries export the function `name`.
bt_has <- function(name) {
  lib <- .bt_owner[[name]]
  dll <- .bt$dll[[lib]]
  !is.null(dll) && is.loaded(name, PACKAGE = dll)
}

.bt_c <- function(name, ...) {
  dll <- .bt$dll[[.bt_owner[[name]]]]
  if (is.null(dll)) {
    stop("lib", .bt_owner[[name]], " is not loaded: call bt_load()",
         if (!is.null(.bt$load_error)) paste0(" (", .bt$load_error, ")"), call. = FALSE)
  }
  .C(name, ..., NAOK = TRUE, PACKAGE = dll)
}

# ---------------------------------------------------------------------------
# Arguments
# ---------------------------------------------------------------------------

.bt_stop <- function(fn, ...) stop(fn, ": ", ..., call. = FALSE)

.bt_numeric <- function(x, fn, what) {
  if (is.list(x)) {
    .bt_stop(fn, what, " is a list: pass the components of a result one by one, ",
             "as in ", fn, "(r$hi, r$lo)")
  }
  if (!is.numeric(x) && !is.logical(x)) .bt_stop(fn, what, " must be numeric")
  storage.mode(x) <- "double"
  x
}

# A leading component as doubles, keeping its dimensions.
.bt_lead <- function(x, fn, what) {
  x <- .bt_numeric(x, fn, what)
  if (length(x) > .Machine$integer.max && length(dim(x)) != 2) {
    .bt_stop(fn, what, " is longer than a 32-bit size; pass it as a matrix")
  }
  x
}

# A lower component: a scalar applies to every element of the leading
# component `like`; otherwise it must have as many elements.
.bt_lower <- function(x, like, fn, what, lead) {
  x <- .bt_numeric(x, fn, what)
  if (length(x) == 1) {
    x <- rep(x, length(like))
  } else if (length(x) != length(like)) {
    .bt_stop(fn, what, " has ", length(x), " elements but ", lead, " has ", length(like),
             ": a lower component is a scalar or has as many elements as its leading one")
  }
  dim(x) <- dim(like)
  x
}

# The components of one number: `args` the values in order, `names` their
# argument names; the leading one must be given.
.bt_number <- function(fn, args, names) {
  lead <- .bt_lead(args[[1]], fn, names[1])
  c(list(lead), lapply(2:length(names), function(j) .bt_lower(args[[j]], lead, fn, names[j],
                                                                names[1])))
}

# The second number of a two-number function (y of ddip, b of ddgauss) is
# missing: with ddip(x, y) the y went into x's lower component.
.bt_second_missing <- function(fn, first, second, lower_given) {
  hint <- ""
  if (lower_given) {
    hint <- paste0("; ", fn, "(", first, ", ", second, ") passes ", second,
                   " as a lower component of ", first, ": name it, ", fn, "(", first, ", ",
                   second, "_hi = ", second, ")")
  }
  .bt_stop(fn, "argument ", second, "_hi is missing", hint)
}

# The two size cells of an element-wise call: the extents of a matrix, or
# the length and 1.
.bt_mn <- function(x) {
  d <- dim(x)
  if (length(d) == 2) as.integer(d) else c(length(x), 1L)
}

.bt_order <- function(a, fn, what) {
  d <- dim(a)
  if (length(d) != 2 || d[1] != d[2]) .bt_stop(fn, what, " must be a square matrix")
  as.integer(d[1])
}

.bt_vec <- function(x, n, fn, what) {
  if (length(x) != n) .bt_stop(fn, what, " must have ", n, " elements")
  x
}

.bt_shape <- function(v, like) {
  dim(v) <- dim(like)
  v
}

# Zeros shaped like x (0 * x would turn infinities into NaN).
.bt_zeros <- function(x) {
  z <- double(length(x))
  dim(z) <- dim(x)
  z
}

# ---------------------------------------------------------------------------
# Failure answers
# ---------------------------------------------------------------------------

.bt_is <- function(x, v) !is.na(x) & x == v

# For each function that has them: its failure answers in words, and the
# test of a result r (list of components) of the argument a (list of
# components).  A NaN result of a NaN or infinite argument is no failure.
.bt_failures <- list(
  ddexp = list(c("(0.0, 1.0)", "exp overflow"),
               function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 1)),
  ddsin = list(c("(0.0, 10.0) or (0.0, 20.0)", "argument reduction failed"),
               function(r, a) .bt_is(r[[1]], 0) & (.bt_is(r[[2]], 10) | .bt_is(r[[2]], 20))),
  qdexp = list(c("(0, 1, 2, 3)", "exp overflow"),
               function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 1) & .bt_is(r[[3]], 2) &
                 .bt_is(r[[4]], 3)),
  qdsin = list(c("(0, 0, 0, 1.0)", "argument reduction out of range"),
               function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 0) & .bt_is(r[[3]], 0) &
                 .bt_is(r[[4]], 1)),
  qdtan = list(c("NaN of a finite argument", "argument reduction out of range"),
               function(r, a) is.nan(r[[1]]) & Reduce(`&`, lapply(a, is.finite)))
)
.bt_failures$ddcos <- .bt_failures$ddsin
.bt_failures$ddtan <- .bt_failures$ddsin
.bt_failures$qdcos <- .bt_failures$qdsin
# The array forms give the failure answers of their scalar functions.
for (.bt_f in names(.bt_failures)) .bt_failures[[paste0(.bt_f, "v")]] <- .bt_failures[[.bt_f]]
rm(.bt_f)

# Which elements of `result`, a result of the function `name` (a list of
# its components, as the function returns it), hold one of its failure
# answers: a logical array shaped like the result.  qdtan's failure answer
# is NaN, so it needs the argument `a` (the leading component or the list
# of components) to tell a NaN of a NaN argument apart.  Functions without
# failure answers give FALSE everywhere.
bt_failed <- function(result, name, a = NULL) {
  r <- unname(as.list(unclass(result)))
  f <- .bt_failures[[name]]
  if (is.null(f)) return(.bt_is(.bt_zeros(r[[1]]), 1))
  if (name %in% c("qdtan", "qdtanv")) {
    if (is.null(a)) {
      .bt_stop("bt_failed", name, " needs the argument: bt_failed(r, \"", name, "\", a)")
    }
    a <- if (is.list(a)) unname(unclass(a)) else list(a)
  }
  out <- f[[2]](r, a)
  dim(out) <- dim(r[[1]])
  out
}

# What the option binotetra.failure asks for: "warn" (the default), "error",
# "ignore" or "nan" (the failed elements become NaN in every component).
.bt_on_failure <- function(name, r, a) {
  mode <- getOption("binotetra.failure", "warn")
  if (!(is.character(mode) && length(mode) == 1 && mode %in% c("warn", "error", "ignore", "nan"))) {
    .bt_stop(name, "options(binotetra.failure =) must be \"warn\", \"error\", \"ignore\" or \"nan\"")
  }
  if (mode == "ignore") return(r)
  failed <- .bt_failures[[name]][[2]](unname(r), unname(a))
  count <- sum(failed)
  if (count == 0) return(r)
  text <- paste0(name, ": ", count, if (count == 1) " element holds" else " elements hold",
                 " the failure answer ", .bt_failures[[name]][[1]][1], " (",
                 .bt_failures[[name]][[1]][2], "), not a value of ",
                 sub("v$", "", sub("^[dq]d", "", name)),
                 "; bt_failed(result, \"", name, "\") tells which")
  if (mode == "warn") {
    warning(structure(class = c("binotetra_failure", "warning", "condition"),
                      list(message = text, call = NULL)))
  } else if (mode == "error") {
    stop(structure(class = c("binotetra_failure", "error", "condition"),
                   list(message = text, call = NULL)))
  } else {
    for (j in seq_along(r)) r[[j]][failed] <- NaN
  }
  r
}

# ---------------------------------------------------------------------------
# binofun: double-double elementary functions
# ---------------------------------------------------------------------------

# Square root of every element; list(hi, lo) shaped like a_hi.
ddsqrt <- function(a_hi, a_lo = 0) {
  a <- .bt_number("ddsqrt", list(a_hi, a_lo), c("a_hi", "a_lo"))
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_c("ddsqrt", r_hi = double(k), r_lo = double(k), a[[1]], a[[2]], mn[1], mn[2])
  list(hi = .bt_shape(r$r_hi, a[[1]]), lo = .bt_shape(r$r_lo, a[[1]]))
}

# A scalar export applied to every element, one call per element.
.bt_dd_scalar <- function(name, a_hi, a_lo) {
  a <- .bt_number(name, list(a_hi, a_lo), c("a_hi", "a_lo"))
  r <- list(hi = .bt_zeros(a[[1]]), lo = .bt_zeros(a[[1]]))
  for (i in seq_along(a[[1]])) {
    out <- .bt_c(name, r_hi = double(1), r_lo = double(1), a[[1]][i], a[[2]][i])
    r$hi[i] <- out$r_hi
    r$lo[i] <- out$r_lo
  }
  .bt_on_failure(name, r, a)
}

# exp, sin, cos, tan of every element; list(hi, lo) shaped like a_hi.
ddexp <- function(a_hi, a_lo = 0) .bt_dd_scalar("ddexp", a_hi, a_lo)
ddsin <- function(a_hi, a_lo = 0) .bt_dd_scalar("ddsin", a_hi, a_lo)
ddcos <- function(a_hi, a_lo = 0) .bt_dd_scalar("ddcos", a_hi, a_lo)
ddtan <- function(a_hi, a_lo = 0) .bt_dd_scalar("ddtan", a_hi, a_lo)

# ---------------------------------------------------------------------------
# binolin: double-double vector and matrix routines
# ---------------------------------------------------------------------------

# Sum of all elements: c(hi, lo).
ddsum <- function(a_hi, a_lo = 0) {
  a <- .bt_number("ddsum", list(a_hi, a_lo), c("a_hi", "a_lo"))
  mn <- .bt_mn(a[[1]])
  .bt_c("ddsum", result = double(2), a[[1]], a[[2]], mn[1], mn[2])$result
}

# Inner product sum(x * y): c(hi, lo).
ddip <- function(x_hi, x_lo = 0, y_hi, y_lo = 0) {
  if (missing(y_hi)) .bt_second_missing("ddip", "x", "y", !missing(x_lo))
  x <- .bt_number("ddip", list(x_hi, x_lo), c("x_hi", "x_lo"))
  y <- .bt_number("ddip", list(y_hi, y_lo), c("y_hi", "y_lo"))
  n <- length(.bt_vec(y[[1]], length(x[[1]]), "ddip", "y_hi"))
  .bt_c("ddip", result = double(2), x[[1]], x[[2]], y[[1]], y[[2]], as.integer(n))$result
}

# Euclidean norm: c(hi, lo).
ddnorm_two <- function(x_hi, x_lo = 0) {
  x <- .bt_number("ddnorm_two", list(x_hi, x_lo), c("x_hi", "x_lo"))
  .bt_c("ddnorm_two", result = double(2), x[[1]], x[[2]], as.integer(length(x[[1]])))$result
}

# Solves a x = b (a square).  Returns the solution and the reduced system:
# list(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo).
ddgauss <- function(a_hi, a_lo = 0, b_hi, b_lo = 0) {
  if (missing(b_hi)) .bt_second_missing("ddgauss", "a", "b", !missing(a_lo))
  a <- .bt_number("ddgauss", list(a_hi, a_lo), c("a_hi", "a_lo"))
  n <- .bt_order(a[[1]], "ddgauss", "a_hi")
  b <- .bt_number("ddgauss", list(b_hi, b_lo), c("b_hi", "b_lo"))
  .bt_vec(b[[1]], n, "ddgauss", "b_hi")
  r <- .bt_c("ddgauss", x_hi = double(n), x_lo = double(n), a_hi = a[[1]], a_lo = a[[2]],
             b_hi = b[[1]], b_lo = b[[2]], n)
  r[c("x_hi", "x_lo", "a_hi", "a_lo", "b_hi", "b_lo")]
}

# a = l u without pivoting: list(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo), where
# a is the matrix as the factorisation leaves it.
ddlu <- function(a_hi, a_lo = 0) {
  a <- .bt_number("ddlu", list(a_hi, a_lo), c("a_hi", "a_lo"))
  n <- .bt_order(a[[1]], "ddlu", "a_hi")
  z <- .bt_zeros(a[[1]])
  r <- .bt_c("ddlu", l_hi = z, l_lo = z, u_hi = z, u_lo = z, a_hi = a[[1]], a_lo = a[[2]], n)
  r[c("l_hi", "l_lo", "u_hi", "u_lo", "a_hi", "a_lo")]
}

# Inverse of a: list(ainv_hi, ainv_lo, a_hi, a_lo, y_hi, y_lo), with a
# overwritten by its factors and y the work vector.
ddinv <- function(a_hi, a_lo = 0) {
  a <- .bt_number("ddinv", list(a_hi, a_lo), c("a_hi", "a_lo"))
  n <- .bt_order(a[[1]], "ddinv", "a_hi")
  z <- .bt_zeros(a[[1]])
  r <- .bt_c("ddinv", ainv_hi = z, ainv_lo = z, a_hi = a[[1]], a_lo = a[[2]],
             y_hi = double(n), y_lo = double(n), n)
  r[c("ainv_hi", "ainv_lo", "a_hi", "a_lo", "y_hi", "y_lo")]
}

# ---------------------------------------------------------------------------
# tetrafun: quad-double elementary functions
# ---------------------------------------------------------------------------

.bt_qd <- function(fn, args, prefix) {
  .bt_number(fn, args, paste0(prefix, 0:3))
}

.bt_qd_out <- function(r, like) {
  list(c0 = .bt_shape(r$c0, like), c1 = .bt_shape(r$c1, like), c2 = .bt_shape(r$c2, like),
       c3 = .bt_shape(r$c3, like))
}

# Square root of every element: list(c0, c1, c2, c3) shaped like a0.
qdsqrt <- function(a0, a1 = 0, a2 = 0, a3 = 0) {
  a <- .bt_qd("qdsqrt", list(a0, a1, a2, a3), "a")
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_c("qdsqrt", c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k),
             a[[1]], a[[2]], a[[3]], a[[4]], mn[1], mn[2])
  .bt_qd_out(r, a[[1]])
}

# Every element to the integer power trunc(e): list(c0, c1, c2, c3).  e is
# one number for every element, or has the shape of a0 (one exponent per
# element: the export is called once per distinct exponent).
qdpow <- function(a0, a1 = 0, a2 = 0, a3 = 0, e) {
  if (missing(e)) .bt_stop("qdpow", "argument e is missing: qdpow(x, e = 3)")
  a <- .bt_qd("qdpow", list(a0, a1, a2, a3), "a")
  e <- .bt_numeric(e, "qdpow", "e")
  x <- a[[1]]
  if (length(e) != 1 && !(length(e) == length(x) && identical(dim(e), dim(x)))) {
    .bt_stop("qdpow", "e has ", length(e), " elements",
             if (!is.null(dim(e)) || !is.null(dim(x))) " or another shape",
             ": the exponent is one number or has the shape of a0 (", length(x), " elements)")
  }
  r <- lapply(1:4, function(j) .bt_zeros(x))
  names(r) <- c("c0", "c1", "c2", "c3")
  if (length(x) == 0) return(r)
  if (length(e) == 1) {
    mn <- .bt_mn(x)
    out <- .bt_c("qdpow", c0 = r$c0, c1 = r$c1, c2 = r$c2, c3 = r$c3,
                 a[[1]], a[[2]], a[[3]], a[[4]], e, mn[1], mn[2])
    return(.bt_qd_out(out, x))
  }
  distinct <- unique(as.vector(e))
  which_e <- match(e, distinct)
  for (j in seq_along(distinct)) {
    sel <- which(which_e == j)
    k <- length(sel)
    out <- .bt_c("qdpow", c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k),
                 a[[1]][sel], a[[2]][sel], a[[3]][sel], a[[4]][sel], distinct[j],
                 as.integer(k), 1L)
    for (c in 1:4) r[[c]][sel] <- out[[c]]
  }
  r
}

.bt_qd_scalar <- function(name, a0, a1, a2, a3) {
  a <- .bt_qd(name, list(a0, a1, a2, a3), "a")
  r <- lapply(1:4, function(j) .bt_zeros(a[[1]]))
  for (i in seq_along(a[[1]])) {
    out <- .bt_c(name, c0 = double(1), c1 = double(1), c2 = double(1), c3 = double(1),
                 a[[1]][i], a[[2]][i], a[[3]][i], a[[4]][i])
    for (j in 1:4) r[[j]][i] <- out[[j]]
  }
  names(r) <- c("c0", "c1", "c2", "c3")
  .bt_on_failure(name, r, a)
}

# exp, sin, cos, tan of every element: list(c0, c1, c2, c3) shaped like a0.
qdexp <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_scalar("qdexp", a0, a1, a2, a3)
qdsin <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_scalar("qdsin", a0, a1, a2, a3)
qdcos <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_scalar("qdcos", a0, a1, a2, a3)
qdtan <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_scalar("qdtan", a0, a1, a2, a3)

# ---------------------------------------------------------------------------
# tetralin: quad-double vector and matrix routines
# ---------------------------------------------------------------------------

.bt_qd_second_missing <- function(fn, first, second, lower_given) {
  hint <- ""
  if (lower_given) {
    hint <- paste0("; ", fn, "(", first, ", ", second, ") passes ", second,
                   " as a lower component of ", first, ": name it, ", fn, "(", first, ", ",
                   second, "0 = ", second, ")")
  }
  .bt_stop(fn, "argument ", second, "0 is missing", hint)
}

# Sum of all elements: c(c0, c1, c2, c3).
qdsum <- function(a0, a1 = 0, a2 = 0, a3 = 0) {
  a <- .bt_qd("qdsum", list(a0, a1, a2, a3), "a")
  mn <- .bt_mn(a[[1]])
  .bt_c("qdsum", result = double(4), a[[1]], a[[2]], a[[3]], a[[4]], mn[1], mn[2])$result
}

# Inner product: c(c0, c1, c2, c3).
qdip <- function(x0, x1 = 0, x2 = 0, x3 = 0, y0, y1 = 0, y2 = 0, y3 = 0) {
  if (missing(y0)) {
    .bt_qd_second_missing("qdip", "x", "y", !(missing(x1) && missing(x2) && missing(x3)))
  }
  x <- .bt_qd("qdip", list(x0, x1, x2, x3), "x")
  y <- .bt_qd("qdip", list(y0, y1, y2, y3), "y")
  n <- length(.bt_vec(y[[1]], length(x[[1]]), "qdip", "y0"))
  .bt_c("qdip", result = double(4), x[[1]], x[[2]], x[[3]], x[[4]], y[[1]], y[[2]], y[[3]],
        y[[4]], as.integer(n))$result
}

# Euclidean norm: c(c0, c1, c2, c3).
qdnorm_two <- function(x0, x1 = 0, x2 = 0, x3 = 0) {
  x <- .bt_qd("qdnorm_two", list(x0, x1, x2, x3), "x")
  .bt_c("qdnorm_two", result = double(4), x[[1]], x[[2]], x[[3]], x[[4]],
        as.integer(length(x[[1]])))$result
}

# Solves a x = b: list(x_c0 .. x_c3, a_c0 .. a_c3, b_c0 .. b_c3), with a and
# b the reduced system.
qdgauss <- function(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0) {
  if (missing(b0)) {
    .bt_qd_second_missing("qdgauss", "a", "b", !(missing(a1) && missing(a2) && missing(a3)))
  }
  a <- .bt_qd("qdgauss", list(a0, a1, a2, a3), "a")
  n <- .bt_order(a[[1]], "qdgauss", "a0")
  b <- .bt_qd("qdgauss", list(b0, b1, b2, b3), "b")
  .bt_vec(b[[1]], n, "qdgauss", "b0")
  z <- double(n)
  r <- .bt_c("qdgauss", x_c0 = z, x_c1 = z, x_c2 = z, x_c3 = z, a_c0 = a[[1]], a_c1 = a[[2]],
             a_c2 = a[[3]], a_c3 = a[[4]], b_c0 = b[[1]], b_c1 = b[[2]], b_c2 = b[[3]],
             b_c3 = b[[4]], n)
  r[c(paste0("x_c", 0:3), paste0("a_c", 0:3), paste0("b_c", 0:3))]
}

# a = l u without pivoting: list(l_c0 .. l_c3, u_c0 .. u_c3, a_c0 .. a_c3).
qdlu <- function(a0, a1 = 0, a2 = 0, a3 = 0) {
  a <- .bt_qd("qdlu", list(a0, a1, a2, a3), "a")
  n <- .bt_order(a[[1]], "qdlu", "a0")
  z <- .bt_zeros(a[[1]])
  r <- .bt_c("qdlu", l_c0 = z, l_c1 = z, l_c2 = z, l_c3 = z, u_c0 = z, u_c1 = z, u_c2 = z,
             u_c3 = z, a_c0 = a[[1]], a_c1 = a[[2]], a_c2 = a[[3]], a_c3 = a[[4]], n)
  r[c(paste0("l_c", 0:3), paste0("u_c", 0:3), paste0("a_c", 0:3))]
}

# Inverse: list(ainv_c0 .. ainv_c3, a_c0 .. a_c3, y_c0 .. y_c3).
qdinv <- function(a0, a1 = 0, a2 = 0, a3 = 0) {
  a <- .bt_qd("qdinv", list(a0, a1, a2, a3), "a")
  n <- .bt_order(a[[1]], "qdinv", "a0")
  z <- .bt_zeros(a[[1]])
  y <- double(n)
  r <- .bt_c("qdinv", ainv_c0 = z, ainv_c1 = z, ainv_c2 = z, ainv_c3 = z, a_c0 = a[[1]],
             a_c1 = a[[2]], a_c2 = a[[3]], a_c3 = a[[4]], y_c0 = y, y_c1 = y, y_c2 = y,
             y_c3 = y, n)
  r[c(paste0("ainv_c", 0:3), paste0("a_c", 0:3), paste0("y_c", 0:3))]
}

# ---------------------------------------------------------------------------
# bitetra: arithmetic, array forms of the functions, logarithm
# ---------------------------------------------------------------------------

# The second operand of the arithmetic: as many elements as the first, or
# one number for every element.
.bt_operand <- function(b, like, fn, what) {
  if (length(b[[1]]) == 1 && length(like) != 1) {
    b <- lapply(b, function(v) array(v, dim = if (is.null(dim(like))) length(like) else dim(like)))
  }
  .bt_vec(b[[1]], length(like), fn, paste0(what, " (or one number)"))
  b
}

.bt_dd_binary <- function(name, a_hi, a_lo, b_hi, b_lo, missing_b, lower_given) {
  if (missing_b) .bt_second_missing(name, "a", "b", lower_given)
  a <- .bt_number(name, list(a_hi, a_lo), c("a_hi", "a_lo"))
  b <- .bt_operand(.bt_number(name, list(b_hi, b_lo), c("b_hi", "b_lo")), a[[1]], name, "b_hi")
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_c(name, r_hi = double(k), r_lo = double(k), a[[1]], a[[2]], b[[1]], b[[2]], mn[1],
             mn[2])
  list(hi = .bt_shape(r$r_hi, a[[1]]), lo = .bt_shape(r$r_lo, a[[1]]))
}

# a + b, a - b, a * b, a / b element by element: list(hi, lo) shaped like
# a_hi.  b has as many elements as a, or is one number.
ddadd <- function(a_hi, a_lo = 0, b_hi, b_lo = 0) {
  .bt_dd_binary("ddadd", a_hi, a_lo, b_hi, b_lo, missing(b_hi), !missing(a_lo))
}
ddsub <- function(a_hi, a_lo = 0, b_hi, b_lo = 0) {
  .bt_dd_binary("ddsub", a_hi, a_lo, b_hi, b_lo, missing(b_hi), !missing(a_lo))
}
ddmul <- function(a_hi, a_lo = 0, b_hi, b_lo = 0) {
  .bt_dd_binary("ddmul", a_hi, a_lo, b_hi, b_lo, missing(b_hi), !missing(a_lo))
}
dddiv <- function(a_hi, a_lo = 0, b_hi, b_lo = 0) {
  .bt_dd_binary("dddiv", a_hi, a_lo, b_hi, b_lo, missing(b_hi), !missing(a_lo))
}

.bt_qd_binary <- function(name, a, b, missing_b, lower_given) {
  if (missing_b) .bt_qd_second_missing(name, "a", "b", lower_given)
  a <- .bt_qd(name, a, "a")
  b <- .bt_operand(.bt_qd(name, b, "b"), a[[1]], name, "b0")
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_c(name, c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k), a[[1]],
             a[[2]], a[[3]], a[[4]], b[[1]], b[[2]], b[[3]], b[[4]], mn[1], mn[2])
  .bt_qd_out(r, a[[1]])
}

# The same in quad-double: list(c0, c1, c2, c3) shaped like a0.
qdadd <- function(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0) {
  .bt_qd_binary("qdadd", list(a0, a1, a2, a3), list(b0, b1, b2, b3), missing(b0),
                !(missing(a1) && missing(a2) && missing(a3)))
}
qdsub <- function(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0) {
  .bt_qd_binary("qdsub", list(a0, a1, a2, a3), list(b0, b1, b2, b3), missing(b0),
                !(missing(a1) && missing(a2) && missing(a3)))
}
qdmul <- function(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0) {
  .bt_qd_binary("qdmul", list(a0, a1, a2, a3), list(b0, b1, b2, b3), missing(b0),
                !(missing(a1) && missing(a2) && missing(a3)))
}
qddiv <- function(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0) {
  .bt_qd_binary("qddiv", list(a0, a1, a2, a3), list(b0, b1, b2, b3), missing(b0),
                !(missing(a1) && missing(a2) && missing(a3)))
}

# An element-wise export of bitetra, one call for the whole array, its
# failure answers reported as those of the scalar functions.
.bt_dd_array <- function(name, a_hi, a_lo) {
  a <- .bt_number(name, list(a_hi, a_lo), c("a_hi", "a_lo"))
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_c(name, r_hi = double(k), r_lo = double(k), a[[1]], a[[2]], mn[1], mn[2])
  r <- list(hi = .bt_shape(r$r_hi, a[[1]]), lo = .bt_shape(r$r_lo, a[[1]]))
  if (is.null(.bt_failures[[name]])) r else .bt_on_failure(name, r, a)
}

.bt_qd_array <- function(name, a0, a1, a2, a3) {
  a <- .bt_qd(name, list(a0, a1, a2, a3), "a")
  mn <- .bt_mn(a[[1]])
  k <- length(a[[1]])
  r <- .bt_qd_out(.bt_c(name, c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k),
                        a[[1]], a[[2]], a[[3]], a[[4]], mn[1], mn[2]), a[[1]])
  if (is.null(.bt_failures[[name]])) r else .bt_on_failure(name, r, a)
}

# exp, sin, cos, tan of every element in one call, bit for bit the scalar
# functions; log of every element.
ddexpv <- function(a_hi, a_lo = 0) .bt_dd_array("ddexpv", a_hi, a_lo)
ddsinv <- function(a_hi, a_lo = 0) .bt_dd_array("ddsinv", a_hi, a_lo)
ddcosv <- function(a_hi, a_lo = 0) .bt_dd_array("ddcosv", a_hi, a_lo)
ddtanv <- function(a_hi, a_lo = 0) .bt_dd_array("ddtanv", a_hi, a_lo)
ddlog <- function(a_hi, a_lo = 0) .bt_dd_array("ddlog", a_hi, a_lo)
qdexpv <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_array("qdexpv", a0, a1, a2, a3)
qdsinv <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_array("qdsinv", a0, a1, a2, a3)
qdcosv <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_array("qdcosv", a0, a1, a2, a3)
qdtanv <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_array("qdtanv", a0, a1, a2, a3)
qdlog <- function(a0, a1 = 0, a2 = 0, a3 = 0) .bt_qd_array("qdlog", a0, a1, a2, a3)

# ---------------------------------------------------------------------------
# bitetra: decimal strings
# ---------------------------------------------------------------------------

# .C passes character data only as raw bytes and drops return values: the
# text goes in and out as a raw vector (NUL-terminated), the status through
# an integer cell.

# The text of a raw buffer up to its first NUL.
.bt_text <- function(buffer) {
  end <- match(as.raw(0), buffer, nomatch = length(buffer) + 1L)
  rawToChar(buffer[seq_len(end - 1L)])
}

.bt_tostr <- function(name, a, digits, size) {
  digits <- .bt_numeric(digits, name, "digits")
  if (length(digits) != 1 || !is.finite(digits)) .bt_stop(name, "digits must be one number")
  digits <- as.integer(digits)
  if (!is.null(size)) {
    size <- .bt_numeric(size, name, "size")
    if (length(size) != 1 || !is.finite(size) || size < 0 || size > .Machine$integer.max) {
      .bt_stop(name, "size must be one number from 0 to ", .Machine$integer.max)
    }
    size <- as.integer(size)
  }
  k <- length(a[[1]])
  text <- character(k)
  status <- integer(k)
  # A buffer of `size` bytes, or one that holds the text: 40 bytes more
  # than the digits, enlarged to the size the export asks for.
  guess <- if (digits > 0 && digits <= 1100L) digits + 40L else 100L
  for (i in seq_len(k)) {
    words <- lapply(a, `[`, i)
    bytes <- if (is.null(size)) guess else size
    repeat {
      r <- do.call(.bt_c, c(list(name, text = raw(bytes), status = integer(1), size = bytes),
                            words, list(digits = digits)))
      if (!is.null(size) || r$status <= bytes) break
      bytes <- r$status
    }
    text[i] <- if (r$status == 0L) .bt_text(r$text) else ""
    status[i] <- r$status
  }
  list(text = .bt_shape(text, a[[1]]), status = .bt_shape(status, a[[1]]))
}

# Every element as decimal text: `digits` significant digits, correctly
# rounded, or the shortest text that parses back to the same words (0).
# list(text, status) shaped like a_hi: status 0, -1 for digits outside 0 ..
# 1100 (text ""), or, with a `size` too small for the text, the size needed
# (text "").  Without `size` the buffer is made large enough.
ddtostr <- function(a_hi, a_lo = 0, digits = 0L, size = NULL) {
  .bt_tostr("ddtostr", .bt_number("ddtostr", list(a_hi, a_lo), c("a_hi", "a_lo")), digits, size)
}
qdtostr <- function(a0, a1 = 0, a2 = 0, a3 = 0, digits = 0L, size = NULL) {
  .bt_tostr("qdtostr", .bt_qd("qdtostr", list(a0, a1, a2, a3), "a"), digits, size)
}

.bt_fromstr <- function(name, text, k) {
  if (!is.character(text)) .bt_stop(name, "text must be character")
  if (anyNA(text)) .bt_stop(name, "text holds NA: no text to parse")
  n <- length(text)
  words <- lapply(1:k, function(j) .bt_shape(double(n), text))
  status <- .bt_shape(integer(n), text)
  for (i in seq_len(n)) {
    cells <- lapply(1:k, function(j) double(1))
    names(cells) <- paste0("w", 1:k)
    r <- do.call(.bt_c, c(list(name), cells,
                          list(status = integer(1), text = c(charToRaw(text[i]), as.raw(0)))))
    for (j in 1:k) words[[j]][i] <- r[[paste0("w", j)]]
    status[i] <- r$status
  }
  c(words, list(status = status))
}

# Every element of a character vector read as a decimal or hexadecimal
# number: list(hi, lo, status) / list(c0, c1, c2, c3, status) shaped like
# text, status 0 for a number (inf and nan included) and 1 for malformed
# text (NaN in every word).
ddfromstr <- function(text) {
  r <- .bt_fromstr("ddfromstr", text, 2)
  names(r) <- c("hi", "lo", "status")
  r
}
qdfromstr <- function(text) {
  r <- .bt_fromstr("qdfromstr", text, 4)
  names(r) <- c("c0", "c1", "c2", "c3", "status")
  r
}

# ---------------------------------------------------------------------------
# Bits: binary64 values as 16 hex digits and back (exact, unlike decimals).
# ---------------------------------------------------------------------------

bt_bits <- function(x) {
  raw <- writeBin(as.double(x), raw(), endian = "big")
  vapply(seq_along(x), function(i) paste(raw[(8 * i - 7):(8 * i)], collapse = ""), "")
}

bt_from_bits <- function(hex) {
  vapply(hex, function(h) {
    bytes <- as.raw(strtoi(substring(h, seq(1, 15, 2), seq(2, 16, 2)), 16L))
    readBin(bytes, "double", n = 1, endian = "big")
  }, 0, USE.NAMES = FALSE)
}

# ---------------------------------------------------------------------------
# Native numbers: the classes dd and qd
# ---------------------------------------------------------------------------
#
#   x <- as.dd(1) / 3             # a dd vector of length 1
#   y <- as.qd("0.1") * 1:3       # a qd vector of length 3
#   sqrt(x); exp(y); sum(y); x < y; format(x, digits = 10)
#
# A dd is the list(hi, lo) the component-array functions return, a qd the
# list(c0, c1, c2, c3), with the class c("dd", "bt_number") or c("qd",
# "bt_number"): the words of element i are x$hi[i], x$lo[i] (the low-level
# layer stays at hand), every word has the dimensions of the number array.
# The methods belong to the common class bt_number, so that R dispatches
# mixed dd and qd operands to one method.  Every operation calls the C
# exports (ddadd .. qddiv, ddsqrt, ddexpv .., ddlog, ddsum, ddgauss,
# ddtostr, ddfromstr and their qd twins), so the bits are theirs.  A dd
# mixed with a qd becomes the qd (hi, lo, 0, 0), a binary64 number x the dd
# (x, 0) or the qd (x, 0, 0, 0): both exact.  Negation flips the sign of
# every word, which is exact (it is the libraries' own negation).

.bt_classes <- list(dd = c("dd", "bt_number"), qd = c("qd", "bt_number"))
.bt_word_names <- list(dd = c("hi", "lo"), qd = c("c0", "c1", "c2", "c3"))

.bt_type <- function(k) if (k == 2) "dd" else "qd"

# A number array from its k words (numeric, one shape).
.bt_new <- function(words) {
  type <- .bt_type(length(words))
  words <- lapply(unname(words), function(w) {
    storage.mode(w) <- "double"
    w
  })
  names(words) <- .bt_word_names[[type]]
  structure(words, class = .bt_classes[[type]])
}

.bt_k <- function(x) if (inherits(x, "qd")) 4L else 2L

# The k words of x, a dd, a qd (k = 4 only: no operation narrows a qd
# silently) or a numeric or logical array (x, 0, ..); dimensions kept.
.bt_words <- function(x, k, fn) {
  if (inherits(x, "bt_number")) {
    w <- unname(unclass(x))
    if (length(w) > k) {
      .bt_stop(fn, "a qd operand where a dd is needed: as.dd() rounds a qd to a dd")
    }
    if (length(w) < k) w <- c(w, lapply(seq_len(k - length(w)), function(j) .bt_zeros(w[[1]])))
    return(w)
  }
  if (is.object(x) && !is.numeric(x) || !(is.numeric(x) || is.logical(x)) || is.complex(x)) {
    .bt_stop(fn, "a ", class(x)[1], " operand: dd and qd numbers combine with numeric ",
             "vectors and with each other")
  }
  x <- .bt_numeric(unclass(x), fn, "an operand")
  attributes(x) <- if (is.null(dim(x))) NULL else list(dim = dim(x))
  c(list(x), lapply(seq_len(k - 1), function(j) .bt_zeros(x)))
}

# Two word lists recycled to a common length as R's arithmetic recycles,
# with its dimension rules: equal dimensions when both have them, else
# those of the one that has them, whose length must be the result's.
.bt_recycle <- function(a, b, fn) {
  la <- length(a[[1]])
  lb <- length(b[[1]])
  n <- if (la == 0 || lb == 0) 0L else max(la, lb)
  da <- dim(a[[1]])
  db <- dim(b[[1]])
  if (!is.null(da) && !is.null(db) && !identical(da, db)) .bt_stop(fn, "non-conformable arrays")
  d <- if (is.null(da)) db else da
  if (!is.null(d) && prod(d) != n) {
    .bt_stop(fn, "dims [product ", prod(d), "] do not match the length of object [", n, "]")
  }
  if (n > 0 && (n %% la != 0 || n %% lb != 0)) {
    warning("longer object length is not a multiple of shorter object length", call. = FALSE)
  }
  grow <- function(w) lapply(w, function(v) {
    v <- rep_len(as.vector(v), n)
    dim(v) <- d
    v
  })
  list(grow(a), grow(b))
}

.bt_arith_names <- c("+" = "add", "-" = "sub", "*" = "mul", "/" = "div")

.bt_arith <- function(op, e1, e2) {
  k <- max(.bt_k(e1), .bt_k(e2))
  fn <- paste0(.bt_type(k), " ", op)
  ab <- .bt_recycle(.bt_words(e1, k, fn), .bt_words(e2, k, fn), fn)
  a <- ab[[1]]
  b <- ab[[2]]
  if (length(a[[1]]) == 0) return(.bt_new(a))
  name <- paste0(.bt_type(k), .bt_arith_names[[op]])
  r <- if (k == 2) {
    get(name)(a[[1]], a[[2]], b_hi = b[[1]], b_lo = b[[2]])
  } else {
    get(name)(a[[1]], a[[2]], a[[3]], a[[4]], b0 = b[[1]], b1 = b[[2]], b2 = b[[3]], b3 = b[[4]])
  }
  .bt_new(r)
}

# Exact two-sums through the export ddadd on words with zero low words:
# dd_add((x, 0), (y, 0)) is two_sum(x, y) = (s, e) followed by
# quick_two_sum(s, e + 0), which gives (s, e) back unchanged because |e| is
# at most half an ulp of s (a tie leaving s even); so s + e = x + y exactly
# unless x + y overflows.
.bt_two_sum <- function(x, y) {
  n <- length(x)
  z <- double(n)
  r <- .bt_c("ddadd", r_hi = z, r_lo = z, x, z, y, z, n, 1L)
  list(r$r_hi, r$r_lo)
}

# The sign (-1, 0, 1, or NA for a NaN) of the exact value of a - b, for
# word lists a, b of one length.  A value is NaN when a word is NaN or
# infinities of both signs occur, infinite when a word is infinite (with the
# sign of those infinities), otherwise the exact sum of the words.  For
# finite values the words of a and the negated words of b are gathered
# into a nonoverlapping expansion by exact two-sums (Shewchuk's
# grow-expansion: each new word runs up through the components, smallest
# first, leaving the exact error behind); the exact difference is the sum of
# that expansion and its sign is the sign of its largest non-zero component.
# Comparing the leading words alone would not do: the words of a number
# need not be normalised (the failure answer (0.0, 1.0) is not), and even
# normalised quad-double words can leave a tie in one word that the next
# one breaks.  Should a partial sum overflow (values of opposite signs
# near the ends of the binary64 range), the sign of that partial sum
# decides, which is the sign of the difference for normalised numbers.
.bt_sign_of_difference <- function(a, b) {
  classify <- function(w) {
    nan <- Reduce(`|`, lapply(w, is.nan)) | Reduce(`|`, lapply(w, is.na))
    pos <- Reduce(`|`, lapply(w, function(v) !is.na(v) & v == Inf))
    neg <- Reduce(`|`, lapply(w, function(v) !is.na(v) & v == -Inf))
    list(nan = nan | (pos & neg), inf = ifelse(pos, 1, ifelse(neg, -1, 0)))
  }
  ca <- classify(a)
  cb <- classify(b)
  n <- length(a[[1]])
  s <- sign(ca$inf - cb$inf)
  s[ca$nan | cb$nan] <- NA
  finite <- which(!ca$nan & !cb$nan & ca$inf == 0 & cb$inf == 0)
  if (length(finite) == 0) return(s)
  words <- list()
  for (j in seq_along(a)) {
    words <- c(words, list(a[[j]][finite], -b[[j]][finite]))
  }
  expansion <- list()
  overflow <- double(length(finite))
  for (q in words) {
    for (i in seq_along(expansion)) {
      r <- .bt_two_sum(q, expansion[[i]])
      # An overflowing two-sum (NaN or infinite out of finite words) adds
      # two words of one sign: that sign.
      first <- overflow == 0 & !is.finite(r[[1]]) & is.finite(q)
      overflow[first] <- sign(q[first])
      q <- r[[1]]
      expansion[[i]] <- r[[2]]
    }
    expansion[[length(expansion) + 1]] <- q
  }
  sf <- double(length(finite))
  for (e in expansion) sf[e != 0 & !is.na(e)] <- sign(e[e != 0 & !is.na(e)])
  sf[overflow != 0] <- overflow[overflow != 0]
  s[finite] <- sf
  s
}

.bt_compare <- function(op, e1, e2) {
  k <- max(.bt_k(e1), .bt_k(e2))
  fn <- paste0(.bt_type(k), " ", op)
  ab <- .bt_recycle(.bt_words(e1, k, fn), .bt_words(e2, k, fn), fn)
  s <- .bt_sign_of_difference(ab[[1]], ab[[2]])
  r <- switch(op, "==" = s == 0, "!=" = s != 0, "<" = s < 0, "<=" = s <= 0, ">" = s > 0,
              ">=" = s >= 0)
  dim(r) <- dim(ab[[1]][[1]])
  r
}

# Arithmetic and comparisons.  x ^ e for a qd x and integer e through qdpow.
Ops.bt_number <- function(e1, e2) {
  op <- .Generic
  if (missing(e2)) {
    if (op == "+") return(e1)
    if (op == "-") return(.bt_new(lapply(unname(unclass(e1)), function(w) -w)))
    .bt_stop(paste0(class(e1)[1], " ", op), "not defined for dd and qd numbers")
  }
  if (op %in% names(.bt_arith_names)) return(.bt_arith(op, e1, e2))
  if (op %in% c("==", "!=", "<", "<=", ">", ">=")) return(.bt_compare(op, e1, e2))
  if (op == "^" && inherits(e1, "qd") && !inherits(e2, "bt_number")) {
    e <- .bt_words(e2, 1, "qd ^")[[1]]
    if (any(is.finite(e) & e != trunc(e))) {
      .bt_stop("qd ^", "the exponent must be an integer (qdpow raises to integer powers)")
    }
    ab <- .bt_recycle(.bt_words(e1, 4, "qd ^"), list(e), "qd ^")
    a <- ab[[1]]
    if (length(a[[1]]) == 0) return(.bt_new(a))
    e <- ab[[2]][[1]]
    if (length(unique(as.vector(e))) == 1) e <- e[1]
    return(.bt_new(qdpow(a[[1]], a[[2]], a[[3]], a[[4]], e = e)))
  }
  if (op == "^") {
    .bt_stop("^", "only a qd to an integer power (qdpow) is provided: as.qd(x)^k")
  }
  .bt_stop(op, "not defined for dd and qd numbers (they have + - * / ^ and comparisons)")
}

.bt_math <- c(sqrt = "sqrt", exp = "expv", sin = "sinv", cos = "cosv", tan = "tanv", log = "log")

# sqrt, exp, sin, cos, tan and log of every element, one call of the array
# export for the whole array; the failure answers of exp, sin, cos and tan
# are reported as options(binotetra.failure =) asks.
Math.bt_number <- function(x, ...) {
  f <- .Generic
  if (!f %in% names(.bt_math)) {
    .bt_stop(f, "not provided for dd and qd numbers (they have ",
             paste(names(.bt_math), collapse = ", "), ")")
  }
  if (...length() > 0) .bt_stop(f, "takes one argument for dd and qd numbers (log: natural)")
  w <- unname(unclass(x))
  .bt_new(do.call(get(paste0(.bt_type(length(w)), .bt_math[[f]])), w))
}

# The elements of several arguments as one word list, widened to the
# widest type among them.
.bt_gather <- function(args, fn) {
  k <- max(2L, vapply(args, .bt_k, 0L))
  words <- lapply(args, function(a) lapply(.bt_words(a, k, fn), as.vector))
  lapply(seq_len(k), function(j) unlist(lapply(words, `[[`, j)))
}

# Summary: sum through ddsum/qdsum, max, min and range by exact comparison;
# prod, any and all are not provided.
Summary.bt_number <- function(..., na.rm = FALSE) {
  f <- .Generic
  if (!f %in% c("sum", "max", "min", "range")) {
    .bt_stop(f, "not provided for dd and qd numbers (they have sum, max, min and range)")
  }
  w <- .bt_gather(list(...), f)
  x <- .bt_new(w)
  if (na.rm) {
    x <- x[!is.na(x)]
    w <- unname(unclass(x))
  }
  if (f == "sum") return(.bt_new(as.list(do.call(get(paste0(.bt_type(length(w)), "sum")), w))))
  if (f == "range") return(c(min(x), max(x)))
  if (length(x) == 0) {
    warning("no non-missing arguments to ", f, "; returning ", if (f == "max") "-Inf" else "Inf",
            call. = FALSE)
    return(.bt_new(.bt_words(if (f == "max") -Inf else Inf, length(w), f)))
  }
  nan <- which(is.na(x))
  if (length(nan)) return(x[nan[1]])
  # A tournament of exact comparisons, one vectorised comparison per round.
  while (length(x) > 1) {
    odd <- length(x) %% 2 == 1
    last <- if (odd) x[length(x)] else NULL
    m <- length(x) %/% 2
    left <- x[2 * seq_len(m) - 1]
    right <- x[2 * seq_len(m)]
    keep <- if (f == "max") left >= right else left <= right
    x <- left
    x[!keep] <- right[!keep]
    if (odd) x <- c(x, last)
  }
  x
}

# Keys in the order of the exact values, for order(), sort() and rank():
# the elements ordered by their words (leading word first), an order that
# adjacent exact comparisons then confirm (by transitivity the whole order
# is then exact), equal values given equal keys; NaN elements get NA.
# Should a pair come out of order (words that are not normalised), R's
# default keys, built from the comparisons pair by pair, are used instead.
xtfrm.bt_number <- function(x) {
  key <- rep(NA_real_, length(x))
  ok <- which(!is.na(x))
  if (length(ok) == 0) return(key)
  y <- x[ok]
  p <- do.call(order, lapply(unname(unclass(y)), as.vector))
  s <- y[p]
  m <- length(p)
  step <- 1
  if (m > 1) {
    if (!all(s[-m] <= s[-1])) {
      return(as.vector(rank(x, ties.method = "min", na.last = "keep")))
    }
    step <- c(1, as.numeric(s[-1] != s[-m]))
  }
  key[ok[p]] <- cumsum(step)
  key
}

# The mean: the sum (ddsum/qdsum) divided by the count (dddiv/qddiv).
mean.bt_number <- function(x, na.rm = FALSE, ...) {
  if (na.rm) x <- x[!is.na(x)]
  sum(x) / length(x)
}

length.bt_number <- function(x) length(unclass(x)[[1]])
# The elements have no names (the list's names are those of the words).
names.bt_number <- function(x) NULL
dim.bt_number <- function(x) dim(unclass(x)[[1]])
`dim<-.bt_number` <- function(x, value) {
  .bt_new(lapply(unname(unclass(x)), function(w) {
    dim(w) <- value
    w
  }))
}
is.na.bt_number <- function(x) {
  w <- unname(unclass(x))
  pos <- Reduce(`|`, lapply(w, function(v) !is.na(v) & v == Inf))
  neg <- Reduce(`|`, lapply(w, function(v) !is.na(v) & v == -Inf))
  r <- Reduce(`|`, lapply(w, is.na)) | (pos & neg)
  dim(r) <- dim(w[[1]])
  r
}

`[.bt_number` <- function(x, ..., drop = TRUE) {
  .bt_new(lapply(unname(unclass(x)), function(w) w[..., drop = drop]))
}
`[[.bt_number` <- function(x, i, ...) {
  if (length(i) != 1) .bt_stop("[[", "selects one element")
  x[i]
}
`[<-.bt_number` <- function(x, ..., value) {
  w <- unname(unclass(x))
  v <- .bt_words(value, length(w), paste0(class(x)[1], " [<-"))
  for (j in seq_along(w)) w[[j]][...] <- v[[j]]
  .bt_new(w)
}
c.bt_number <- function(...) .bt_new(.bt_gather(list(...), "c"))
rep.bt_number <- function(x, ...) {
  .bt_new(lapply(unname(unclass(x)), function(w) rep(as.vector(w), ...)))
}

# Decimal text through ddtostr/qdtostr: `digits` significant digits,
# correctly rounded, or (0) the shortest text that as.dd() / as.qd() read
# back to the same words; the default is options(binotetra.digits =), 0
# when unset.
.bt_digits <- function() getOption("binotetra.digits", 0L)
format.bt_number <- function(x, digits = .bt_digits(), ...) {
  w <- unname(unclass(x))
  r <- do.call(get(paste0(.bt_type(length(w)), "tostr")), c(w, list(digits = digits)))
  if (any(r$status != 0)) .bt_stop("format", "digits must be from 0 to 1100")
  r$text
}
as.character.bt_number <- function(x, digits = .bt_digits(), ...) as.vector(format(x, digits = digits))
print.bt_number <- function(x, digits = .bt_digits(), ...) {
  d <- dim(x)
  cat("<", class(x)[1], "[", if (is.null(d)) length(x) else paste(d, collapse = " x "), "]>\n",
      sep = "")
  if (length(x) > 0) print(format(x, digits = digits), quote = FALSE, right = TRUE)
  invisible(x)
}
# The leading words: the values rounded to binary64 (exactly so for the
# normalised numbers the operations give).
as.double.bt_number <- function(x, ...) as.vector(unclass(x)[[1]])

.bt_from_text <- function(x, k, fn) {
  parsed <- do.call(get(paste0(.bt_type(k), "fromstr")), list(ifelse(is.na(x), "nan", x)))
  w <- parsed[seq_len(k)]
  bad <- !is.na(x) & parsed$status != 0
  if (any(bad)) {
    warning(fn, ": ", sum(bad), if (sum(bad) == 1) " text is" else " texts are",
            " not a number (NaN given): ", paste(shQuote(x[bad][1:min(3, sum(bad))]),
                                                 collapse = ", "), call. = FALSE)
  }
  # NA is a NaN, as as.numeric(NA_character_) is NA.
  for (j in seq_len(k)) w[[j]][is.na(x)] <- NA_real_
  w
}

.bt_as <- function(x, k, fn) {
  if (inherits(x, "bt_number")) {
    w <- unname(unclass(x))
    if (length(w) == 2 * k) {
      # qd to dd: (c0, c1) + (c2, c3) through ddadd, a rounding.
      return(.bt_new(ddadd(w[[1]], w[[2]], b_hi = w[[3]], b_lo = w[[4]])))
    }
    return(.bt_new(.bt_words(x, k, fn)))
  }
  if (is.character(x)) return(.bt_new(.bt_from_text(x, k, fn)))
  if (is.list(x)) {
    if (length(x) != k) {
      .bt_stop(fn, "a list of components needs ", k, " (", paste(.bt_word_names[[.bt_type(k)]],
                                                                 collapse = ", "), ")")
    }
    w <- .bt_number(fn, unname(x), paste0("component ", seq_len(k)))
    return(.bt_new(w))
  }
  if (is.null(x)) x <- double(0)
  .bt_new(.bt_words(x, k, fn))
}

# dd and qd numbers from numbers (exact), decimal or hexadecimal text
# (ddfromstr/qdfromstr), each other (dd to qd exact, qd to dd rounded) or
# the list of their components as the component-array functions give them.
as.dd <- function(x) .bt_as(x, 2L, "as.dd")
as.qd <- function(x) .bt_as(x, 4L, "as.qd")
is.dd <- function(x) inherits(x, "dd")
is.qd <- function(x) inherits(x, "qd")

.bt_solve <- function(k, a, b, fn) {
  aw <- .bt_words(a, k, fn)
  n <- .bt_order(aw[[1]], fn, "A")
  bw <- .bt_words(b, k, fn)
  cols <- if (length(dim(bw[[1]])) == 2) ncol(bw[[1]]) else 1L
  if (length(bw[[1]]) != n * cols || (cols > 1 && nrow(bw[[1]]) != n)) {
    .bt_stop(fn, "b must have ", n, " rows")
  }
  x <- lapply(seq_len(k), function(j) .bt_zeros(bw[[j]]))
  for (c in seq_len(cols)) {
    rows <- (c - 1) * n + seq_len(n)
    r <- if (k == 2) {
      ddgauss(aw[[1]], aw[[2]], b_hi = bw[[1]][rows], b_lo = bw[[2]][rows])
    } else {
      qdgauss(aw[[1]], aw[[2]], aw[[3]], aw[[4]], b0 = bw[[1]][rows], b1 = bw[[2]][rows],
              b2 = bw[[3]][rows], b3 = bw[[4]][rows])
    }
    for (j in seq_len(k)) x[[j]][rows] <- r[[j]]
  }
  .bt_new(x)
}

# The solution of A x = b (A square; b a vector or a matrix of right-hand
# sides) by Gaussian elimination with partial pivoting, through
# ddgauss/qdgauss (one call per right-hand side).
dd_solve <- function(A, b) .bt_solve(2L, A, b, "dd_solve")
qd_solve <- function(A, b) .bt_solve(4L, A, b, "qd_solve")
