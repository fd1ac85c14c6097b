# binotetra.R: double-double and quad-double arithmetic for R, calling the
# binotetra shared libraries through .C().  The code of the R package
# binotetra, and a script to source() as it is:
#
#   source("bindings/r/binotetra.R")   # or library(binotetra)
#   bt_load()                          # the package does this when loaded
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
  r <- unname(as.list(result))
  f <- .bt_failures[[name]]
  if (is.null(f)) return(.bt_is(.bt_zeros(r[[1]]), 1))
  if (name %in% c("qdtan", "qdtanv")) {
    if (is.null(a)) {
      .bt_stop("bt_failed", name, " needs the argument: bt_failed(r, \"", name, "\", a)")
    }
    a <- if (is.list(a)) unname(a) else list(a)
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
