# binotetra.R: double-double and quad-double arithmetic for R, calling the
# binotetra shared libraries through .C().
#
#   source("R/binotetra.R")
#   bt_load()                      # libraries from $BINOTETRA_LIBDIR, or from
#                                  # LD_LIBRARY_PATH, pkg-config and the
#                                  # system's library folders
#   r <- ddsqrt(2)                 # list(hi =, lo =)
#   sprintf("%a", unlist(r))       # "0x1.6a09e667f3bcdp+0" "-0x1.bdd3413b26455p-54"
#
# Numbers are component vectors, exactly as the C functions take them: a
# double-double vector is two double vectors (hi, lo), a quad-double vector
# four (c0 .. c3).  Lower components default to zero, so plain doubles can be
# passed alone.  R matrices are column-major, like the libraries' matrices:
# a[i, j] of an n-by-n matrix is element (i-1) + (j-1)*n of the C arrays, and
# outputs keep the dimensions of the inputs.
#
# Every wrapper checks that the component vectors have the lengths the C
# function will read, so that no call reads or writes beyond an R vector;
# the C functions themselves check nothing.  NaN and infinite values are
# passed through unchanged (.C(NAOK = TRUE)); R's NA is a NaN to the
# libraries.  Results are bit for bit those of the C interface.

.bt <- new.env(parent = emptyenv())
.bt$dll <- list()

.bt_libraries <- c(binofun = "binofun", binolin = "binolin", tetrafun = "tetrafun",
                   tetralin = "tetralin")

.bt_owner <- c(ddsqrt = "binofun", ddexp = "binofun", ddsin = "binofun", ddcos = "binofun",
               ddtan = "binofun", ddsum = "binolin", ddip = "binolin", ddnorm_two = "binolin",
               ddgauss = "binolin", ddlu = "binolin", ddinv = "binolin", qdsqrt = "tetrafun",
               qdexp = "tetrafun", qdpow = "tetrafun", qdsin = "tetrafun", qdcos = "tetrafun",
               qdtan = "tetrafun", qdsum = "tetralin", qdip = "tetralin",
               qdnorm_two = "tetralin", qdgauss = "tetralin", qdlu = "tetralin",
               qdinv = "tetralin")

# The folders searched when no folder is named: those of LD_LIBRARY_PATH
# (of PATH on Windows), the libdir of an installed binotetra.pc (when
# pkg-config is there), and the usual system library folders.
.bt_windows <- .Platform$OS.type == "windows"
.bt_search_path <- function() {
  path <- Sys.getenv(if (.bt_windows) "PATH" else "LD_LIBRARY_PATH")
  dirs <- strsplit(path, .Platform$path.sep, fixed = TRUE)[[1]]
  pc <- tryCatch(suppressWarnings(system2("pkg-config", c("--variable=libdir", "binotetra"),
                                          stdout = TRUE, stderr = FALSE)),
                 error = function(e) character(0))
  dirs <- c(dirs, pc, "/usr/local/lib", Sys.glob("/usr/local/lib/*-linux-gnu"), "/usr/lib",
            Sys.glob("/usr/lib/*-linux-gnu"), "/usr/lib64")
  unique(dirs[nzchar(dirs)])
}

# Loads every binotetra library found in libdir, or, with libdir = "", in
# the first folder of .bt_search_path() that holds it (the development link
# lib<name>.so or the SONAME lib<name>.so.0; <name>.dll on Windows).  Returns
# the names of the libraries loaded.
bt_load <- function(libdir = Sys.getenv("BINOTETRA_LIBDIR")) {
  dirs <- if (nzchar(libdir)) libdir else .bt_search_path()
  ext <- .Platform$dynlib.ext
  for (lib in .bt_libraries) {
    names <- if (.bt_windows) paste0(lib, ext) else paste0("lib", lib, c(ext, paste0(ext, ".0")))
    files <- as.vector(t(outer(dirs, names, file.path)))
    file <- files[file.exists(files)][1]
    if (is.na(file)) next
    info <- tryCatch(dyn.load(file), error = function(e) NULL)
    if (!is.null(info)) .bt$dll[[lib]] <- info[["name"]]
  }
  names(.bt$dll)
}

# TRUE when the loaded libraries export the function `name`.
bt_has <- function(name) {
  lib <- .bt_owner[[name]]
  dll <- .bt$dll[[lib]]
  !is.null(dll) && is.loaded(name, PACKAGE = dll)
}

.bt_c <- function(name, ...) {
  dll <- .bt$dll[[.bt_owner[[name]]]]
  if (is.null(dll)) stop("lib", .bt_owner[[name]], " is not loaded: call bt_load()")
  .C(name, ..., NAOK = TRUE, PACKAGE = dll)
}

# A component vector as doubles, keeping its dimensions.
.bt_dbl <- function(x, like, what) {
  if (missing(x) || is.null(x)) return(.bt_zeros(like))
  if (!is.numeric(x) && !is.logical(x)) stop(what, " must be numeric")
  storage.mode(x) <- "double"
  if (length(x) != length(like)) stop(what, " must have as many elements as the leading component")
  x
}

# Zeros shaped like x (0 * x would turn infinities into NaN).
.bt_zeros <- function(x) {
  z <- double(length(x))
  dim(z) <- dim(x)
  z
}

.bt_lead <- function(x, what) {
  if (!is.numeric(x) && !is.logical(x)) stop(what, " must be numeric")
  storage.mode(x) <- "double"
  if (length(x) > .Machine$integer.max && length(dim(x)) != 2) {
    stop(what, " is longer than a 32-bit size; pass it as a matrix")
  }
  x
}

# The two size cells of an element-wise call: the extents of a matrix, or
# the length and 1.
.bt_mn <- function(x) {
  d <- dim(x)
  if (length(d) == 2) as.integer(d) else c(length(x), 1L)
}

.bt_order <- function(a, what) {
  d <- dim(a)
  if (length(d) != 2 || d[1] != d[2]) stop(what, " must be a square matrix")
  as.integer(d[1])
}

.bt_vec <- function(x, n, what) {
  if (length(x) != n) stop(what, " must have ", n, " elements")
  x
}

.bt_shape <- function(v, like) {
  dim(v) <- dim(like)
  v
}

.bt_scalar <- function(x, what) {
  if (length(x) < 1) stop(what, " is empty")
  as.double(x[1])
}

# ---------------------------------------------------------------------------
# binofun: double-double elementary functions
# ---------------------------------------------------------------------------

# Square root of every element; list(hi, lo) shaped like a_hi.
ddsqrt <- function(a_hi, a_lo) {
  a_hi <- .bt_lead(a_hi, "a_hi")
  a_lo <- .bt_dbl(a_lo, a_hi, "a_lo")
  mn <- .bt_mn(a_hi)
  k <- length(a_hi)
  r <- .bt_c("ddsqrt", r_hi = double(k), r_lo = double(k), a_hi, a_lo, mn[1], mn[2])
  list(hi = .bt_shape(r$r_hi, a_hi), lo = .bt_shape(r$r_lo, a_hi))
}

.bt_dd_scalar <- function(name, a_hi, a_lo) {
  a_hi <- .bt_scalar(a_hi, "a_hi")
  a_lo <- if (missing(a_lo)) 0 else .bt_scalar(a_lo, "a_lo")
  r <- .bt_c(name, r_hi = double(1), r_lo = double(1), a_hi, a_lo)
  list(hi = r$r_hi, lo = r$r_lo)
}

# exp, sin, cos, tan of one double-double (element 1 of a_hi, a_lo).
ddexp <- function(a_hi, a_lo) .bt_dd_scalar("ddexp", a_hi, a_lo)
ddsin <- function(a_hi, a_lo) .bt_dd_scalar("ddsin", a_hi, a_lo)
ddcos <- function(a_hi, a_lo) .bt_dd_scalar("ddcos", a_hi, a_lo)
ddtan <- function(a_hi, a_lo) .bt_dd_scalar("ddtan", a_hi, a_lo)

# ---------------------------------------------------------------------------
# binolin: double-double vector and matrix routines
# ---------------------------------------------------------------------------

# Sum of all elements: c(hi, lo).
ddsum <- function(a_hi, a_lo) {
  a_hi <- .bt_lead(a_hi, "a_hi")
  a_lo <- .bt_dbl(a_lo, a_hi, "a_lo")
  mn <- .bt_mn(a_hi)
  .bt_c("ddsum", result = double(2), a_hi, a_lo, mn[1], mn[2])$result
}

# Inner product sum(x * y): c(hi, lo).
ddip <- function(x_hi, x_lo, y_hi, y_lo) {
  x_hi <- .bt_lead(x_hi, "x_hi")
  x_lo <- .bt_dbl(x_lo, x_hi, "x_lo")
  y_hi <- .bt_vec(.bt_lead(y_hi, "y_hi"), length(x_hi), "y_hi")
  y_lo <- .bt_dbl(y_lo, y_hi, "y_lo")
  n <- length(x_hi)
  .bt_c("ddip", result = double(2), x_hi, x_lo, y_hi, y_lo, as.integer(n))$result
}

# Euclidean norm: c(hi, lo).
ddnorm_two <- function(x_hi, x_lo) {
  x_hi <- .bt_lead(x_hi, "x_hi")
  x_lo <- .bt_dbl(x_lo, x_hi, "x_lo")
  .bt_c("ddnorm_two", result = double(2), x_hi, x_lo, as.integer(length(x_hi)))$result
}

# Solves a x = b (a square).  Returns the solution and the reduced system:
# list(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo).
ddgauss <- function(a_hi, a_lo, b_hi, b_lo) {
  a_hi <- .bt_lead(a_hi, "a_hi")
  n <- .bt_order(a_hi, "a_hi")
  a_lo <- .bt_dbl(a_lo, a_hi, "a_lo")
  b_hi <- .bt_vec(.bt_lead(b_hi, "b_hi"), n, "b_hi")
  b_lo <- .bt_dbl(b_lo, b_hi, "b_lo")
  r <- .bt_c("ddgauss", x_hi = double(n), x_lo = double(n), a_hi = a_hi, a_lo = a_lo,
             b_hi = b_hi, b_lo = b_lo, n)
  r[c("x_hi", "x_lo", "a_hi", "a_lo", "b_hi", "b_lo")]
}

# a = l u without pivoting: list(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo), where
# a is the matrix as the factorisation leaves it.
ddlu <- function(a_hi, a_lo) {
  a_hi <- .bt_lead(a_hi, "a_hi")
  n <- .bt_order(a_hi, "a_hi")
  a_lo <- .bt_dbl(a_lo, a_hi, "a_lo")
  z <- .bt_zeros(a_hi)
  r <- .bt_c("ddlu", l_hi = z, l_lo = z, u_hi = z, u_lo = z, a_hi = a_hi, a_lo = a_lo, n)
  r[c("l_hi", "l_lo", "u_hi", "u_lo", "a_hi", "a_lo")]
}

# Inverse of a: list(ainv_hi, ainv_lo, a_hi, a_lo, y_hi, y_lo), with a
# overwritten by its factors and y the work vector.
ddinv <- function(a_hi, a_lo) {
  a_hi <- .bt_lead(a_hi, "a_hi")
  n <- .bt_order(a_hi, "a_hi")
  a_lo <- .bt_dbl(a_lo, a_hi, "a_lo")
  z <- .bt_zeros(a_hi)
  r <- .bt_c("ddinv", ainv_hi = z, ainv_lo = z, a_hi = a_hi, a_lo = a_lo, y_hi = double(n),
             y_lo = double(n), n)
  r[c("ainv_hi", "ainv_lo", "a_hi", "a_lo", "y_hi", "y_lo")]
}

# ---------------------------------------------------------------------------
# tetrafun: quad-double elementary functions
# ---------------------------------------------------------------------------

.bt_qd_in <- function(a0, a1, a2, a3) {
  a0 <- .bt_lead(a0, "a0")
  list(a0 = a0, a1 = .bt_dbl(a1, a0, "a1"), a2 = .bt_dbl(a2, a0, "a2"),
       a3 = .bt_dbl(a3, a0, "a3"))
}

.bt_qd_out <- function(r, like) {
  list(c0 = .bt_shape(r$c0, like), c1 = .bt_shape(r$c1, like), c2 = .bt_shape(r$c2, like),
       c3 = .bt_shape(r$c3, like))
}

# Square root of every element: list(c0, c1, c2, c3) shaped like a0.
qdsqrt <- function(a0, a1, a2, a3) {
  a <- .bt_qd_in(a0, a1, a2, a3)
  mn <- .bt_mn(a$a0)
  k <- length(a$a0)
  r <- .bt_c("qdsqrt", c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k),
             a$a0, a$a1, a$a2, a$a3, mn[1], mn[2])
  .bt_qd_out(r, a$a0)
}

# Every element to the integer power trunc(e): list(c0, c1, c2, c3).
qdpow <- function(a0, a1, a2, a3, e) {
  a <- .bt_qd_in(a0, a1, a2, a3)
  e <- .bt_scalar(e, "e")
  mn <- .bt_mn(a$a0)
  k <- length(a$a0)
  r <- .bt_c("qdpow", c0 = double(k), c1 = double(k), c2 = double(k), c3 = double(k),
             a$a0, a$a1, a$a2, a$a3, e, mn[1], mn[2])
  .bt_qd_out(r, a$a0)
}

.bt_qd_scalar <- function(name, a0, a1, a2, a3) {
  a <- lapply(list(a0, a1, a2, a3), function(x) if (is.null(x)) 0 else .bt_scalar(x, name))
  r <- .bt_c(name, c0 = double(1), c1 = double(1), c2 = double(1), c3 = double(1),
             a[[1]], a[[2]], a[[3]], a[[4]])
  list(c0 = r$c0, c1 = r$c1, c2 = r$c2, c3 = r$c3)
}

# exp, sin, cos, tan of one quad-double.
qdexp <- function(a0, a1 = NULL, a2 = NULL, a3 = NULL) .bt_qd_scalar("qdexp", a0, a1, a2, a3)
qdsin <- function(a0, a1 = NULL, a2 = NULL, a3 = NULL) .bt_qd_scalar("qdsin", a0, a1, a2, a3)
qdcos <- function(a0, a1 = NULL, a2 = NULL, a3 = NULL) .bt_qd_scalar("qdcos", a0, a1, a2, a3)
qdtan <- function(a0, a1 = NULL, a2 = NULL, a3 = NULL) .bt_qd_scalar("qdtan", a0, a1, a2, a3)

# ---------------------------------------------------------------------------
# tetralin: quad-double vector and matrix routines
# ---------------------------------------------------------------------------

# Sum of all elements: c(c0, c1, c2, c3).
qdsum <- function(a0, a1, a2, a3) {
  a <- .bt_qd_in(a0, a1, a2, a3)
  mn <- .bt_mn(a$a0)
  .bt_c("qdsum", result = double(4), a$a0, a$a1, a$a2, a$a3, mn[1], mn[2])$result
}

# Inner product: c(c0, c1, c2, c3).
qdip <- function(x0, x1, x2, x3, y0, y1, y2, y3) {
  x <- .bt_qd_in(x0, x1, x2, x3)
  y <- .bt_qd_in(.bt_vec(y0, length(x$a0), "y0"), y1, y2, y3)
  .bt_c("qdip", result = double(4), x$a0, x$a1, x$a2, x$a3, y$a0, y$a1, y$a2, y$a3,
        as.integer(length(x$a0)))$result
}

# Euclidean norm: c(c0, c1, c2, c3).
qdnorm_two <- function(x0, x1, x2, x3) {
  x <- .bt_qd_in(x0, x1, x2, x3)
  .bt_c("qdnorm_two", result = double(4), x$a0, x$a1, x$a2, x$a3,
        as.integer(length(x$a0)))$result
}

.bt_qd_matrix <- function(a0, a1, a2, a3) {
  a <- .bt_qd_in(a0, a1, a2, a3)
  .bt_order(a$a0, "a0")
  a
}

# Solves a x = b: list(x_c0 .. x_c3, a_c0 .. a_c3, b_c0 .. b_c3), with a and
# b the reduced system.
qdgauss <- function(a0, a1, a2, a3, b0, b1, b2, b3) {
  a <- .bt_qd_matrix(a0, a1, a2, a3)
  n <- .bt_order(a$a0, "a0")
  b <- .bt_qd_in(.bt_vec(b0, n, "b0"), b1, b2, b3)
  z <- double(n)
  r <- .bt_c("qdgauss", x_c0 = z, x_c1 = z, x_c2 = z, x_c3 = z, a_c0 = a$a0, a_c1 = a$a1,
             a_c2 = a$a2, a_c3 = a$a3, b_c0 = b$a0, b_c1 = b$a1, b_c2 = b$a2, b_c3 = b$a3, n)
  r[c(paste0("x_c", 0:3), paste0("a_c", 0:3), paste0("b_c", 0:3))]
}

# a = l u without pivoting: list(l_c0 .. l_c3, u_c0 .. u_c3, a_c0 .. a_c3).
qdlu <- function(a0, a1, a2, a3) {
  a <- .bt_qd_matrix(a0, a1, a2, a3)
  n <- .bt_order(a$a0, "a0")
  z <- .bt_zeros(a$a0)
  r <- .bt_c("qdlu", l_c0 = z, l_c1 = z, l_c2 = z, l_c3 = z, u_c0 = z, u_c1 = z, u_c2 = z,
             u_c3 = z, a_c0 = a$a0, a_c1 = a$a1, a_c2 = a$a2, a_c3 = a$a3, n)
  r[c(paste0("l_c", 0:3), paste0("u_c", 0:3), paste0("a_c", 0:3))]
}

# Inverse: list(ainv_c0 .. ainv_c3, a_c0 .. a_c3, y_c0 .. y_c3).
qdinv <- function(a0, a1, a2, a3) {
  a <- .bt_qd_matrix(a0, a1, a2, a3)
  n <- .bt_order(a$a0, "a0")
  z <- .bt_zeros(a$a0)
  y <- double(n)
  r <- .bt_c("qdinv", ainv_c0 = z, ainv_c1 = z, ainv_c2 = z, ainv_c3 = z, a_c0 = a$a0,
             a_c1 = a$a1, a_c2 = a$a2, a_c3 = a$a3, y_c0 = y, y_c1 = y, y_c2 = y, y_c3 = y, n)
  r[c(paste0("ainv_c", 0:3), paste0("a_c", 0:3), paste0("y_c", 0:3))]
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
