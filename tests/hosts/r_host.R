# r_host.R BINOTETRA_R: the R side of the host tests.  Builds the inputs of
# reference.c in R, calls every export through R/binotetra.R (.C with
# NAOK = TRUE) and prints the same lines: "name: " and the bit patterns of
# every output array in parameter order; the test compares them with the C
# program's lines.  It also checks the fixed answers that do not depend on
# rounding.  Run with BINOTETRA_LIBDIR set to the folder of the libraries.
args <- commandArgs(trailingOnly = TRUE)
source(args[1])
loaded <- bt_load()
cat("# R host: loaded", paste0("lib", loaded), "from", Sys.getenv("BINOTETRA_LIBDIR"), "\n")
if (length(loaded) == 0) stop("no binotetra library loaded")

failures <- 0
put <- function(name, ...) cat(name, ":", paste0(" ", bt_bits(unlist(list(...)))), "\n", sep = "")
skipped <- function(name) cat(name, ": skipped (not in the built library)\n", sep = "")
expect <- function(what, got, want) {
  bits <- bt_bits(got)
  if (!identical(bits, want)) {
    cat("# FAIL", what, ":", bits, "expected", want, "\n")
    failures <<- failures + 1
  }
}
expect_nan <- function(what, got) {
  if (!all(is.nan(unlist(got)))) {
    cat("# FAIL", what, ": expected NaN everywhere\n")
    failures <<- failures + 1
  }
}
zero <- "0000000000000000"
nan <- bt_from_bits("7ff8000000000000")

# Inputs (as in reference.c): element i counted from 0.
ddvec <- function(n, s) {
  i <- seq_len(n) - 1
  list(hi = s + i / 4, lo = (2 * i + 1) * 2^-60)
}
qdvec <- function(n, s) {
  i <- seq_len(n) - 1
  list(c0 = s + i / 4, c1 = (2 * i + 1) * 2^-60, c2 = (2 * i + 3) * 2^-120,
       c3 = (2 * i + 5) * 2^-180)
}
nm <- 3
qdmat <- function() {
  i <- row(matrix(0, nm, nm)) - 1
  j <- col(matrix(0, nm, nm)) - 1
  k <- i + j * nm
  list(c0 = ifelse(i == j, 4 + i, (i + 2 * j + 1) / 8), c1 = (2 * k + 1) * 2^-64,
       c2 = (2 * k + 1) * 2^-124, c3 = (2 * k + 1) * 2^-184)
}

# binofun
if (bt_has("ddsqrt")) {
  a <- ddvec(4, 0.5)
  r <- ddsqrt(matrix(a$hi, 2, 2), matrix(a$lo, 2, 2))
  put("ddsqrt", r$hi, r$lo)
  r <- ddsqrt(2)
  put("ddsqrt.two", r$hi, r$lo)
  expect("ddsqrt(2)", c(r$hi, r$lo), c("3ff6a09e667f3bcd", "bc9bdd3413b26455"))
  r <- ddsqrt(c(-0, -1, Inf, nan, 0), c(0, 0, 0, 0, 0))
  put("ddsqrt.special", r$hi, r$lo)
  expect("ddsqrt(-0), ddsqrt(+0)", c(r$hi[c(1, 5)], r$lo[c(1, 5)]),
         c("8000000000000000", zero, zero, zero))
  expect_nan("ddsqrt(-1), ddsqrt(inf), ddsqrt(nan)", c(r$hi[2:4], r$lo[2:4]))
} else skipped("ddsqrt")
if (bt_has("ddexp")) {
  r <- ddexp(1.25, 3 * 2^-60)
  put("ddexp", r$hi, r$lo)
  r <- ddexp(710)
  put("ddexp.overflow", r$hi, r$lo)
  expect("ddexp(710)", c(r$hi, r$lo), c(zero, "3ff0000000000000"))
} else skipped("ddexp")
for (f in c("ddsin", "ddcos", "ddtan")) {
  if (bt_has(f)) {
    r <- get(f)(0.625, 3 * 2^-60)
    put(f, r$hi, r$lo)
  } else skipped(f)
}

# binolin
if (bt_has("ddsum")) {
  a <- ddvec(6, 0.5)
  put("ddsum", ddsum(matrix(a$hi, 2, 3), matrix(a$lo, 2, 3)))
  r <- ddsum(double(0), double(0))
  put("ddsum.empty", r)
  expect("ddsum of nothing", r, c(zero, zero))
} else skipped("ddsum")
if (bt_has("ddip")) {
  x <- ddvec(5, 0.5)
  y <- ddvec(5, -1.5)
  put("ddip", ddip(x$hi, x$lo, y$hi, y$lo))
} else skipped("ddip")
if (bt_has("ddnorm_two")) {
  x <- ddvec(5, -1.625)
  put("ddnorm_two", ddnorm_two(x$hi, x$lo))
} else skipped("ddnorm_two")
# R matrices are the libraries' column-major matrices: the solution and the
# inverse must fit the matrix as R multiplies it (to binary64 accuracy).
solves <- function(what, a, x, b) {
  if (max(abs(a %*% x - b)) > 1e-14) {
    cat("# FAIL", what, ": the result does not fit the R matrix\n")
    failures <<- failures + 1
  }
}
a <- qdmat()
if (bt_has("ddgauss")) {
  b <- ddvec(nm, 1)
  r <- ddgauss(a$c0, a$c1, b$hi, b$lo)
  put("ddgauss", r)
  solves("ddgauss", a$c0, r$x_hi, b$hi)
} else skipped("ddgauss")
if (bt_has("ddlu")) put("ddlu", ddlu(a$c0, a$c1)) else skipped("ddlu")
if (bt_has("ddinv")) {
  r <- ddinv(a$c0, a$c1)
  put("ddinv", r)
  solves("ddinv", a$c0, r$ainv_hi, diag(nm))
} else skipped("ddinv")

# tetrafun
scalar <- function(lead) list(lead, 3 * 2^-60, 5 * 2^-120, 7 * 2^-180)
if (bt_has("qdsqrt")) {
  a <- lapply(qdvec(4, 0.5), matrix, 2, 2)
  put("qdsqrt", qdsqrt(a$c0, a$c1, a$c2, a$c3))
} else skipped("qdsqrt")
if (bt_has("qdexp")) {
  put("qdexp", do.call(qdexp, scalar(1.25)))
  r <- qdexp(710)
  put("qdexp.overflow", r)
  expect("qdexp(710)", unlist(r),
         c(zero, "3ff0000000000000", "4000000000000000", "4008000000000000"))
} else skipped("qdexp")
if (bt_has("qdpow")) {
  a <- qdvec(3, 0.5)
  p <- function(e) qdpow(a$c0, a$c1, a$c2, a$c3, e)
  put("qdpow", p(5))
  put("qdpow.negative", p(-3.5))
  r <- p(0)
  put("qdpow.zero", r)
  expect("qdpow(x, 0)", unlist(r), c(rep("3ff0000000000000", 3), rep(zero, 9)))
  r <- p(nan)
  put("qdpow.nan", r)
  expect_nan("qdpow(x, NaN)", r)
} else skipped("qdpow")
for (f in c("qdsin", "qdcos", "qdtan")) {
  if (bt_has(f)) put(f, do.call(get(f), scalar(0.625))) else skipped(f)
}

# tetralin
if (bt_has("qdsum")) {
  a <- lapply(qdvec(6, 0.5), matrix, 3, 2)
  put("qdsum", qdsum(a$c0, a$c1, a$c2, a$c3))
  r <- qdsum(double(0), double(0), double(0), double(0))
  put("qdsum.empty", r)
  expect("qdsum of nothing", r, rep(zero, 4))
} else skipped("qdsum")
if (bt_has("qdip")) {
  x <- qdvec(5, 0.5)
  y <- qdvec(5, -1.5)
  put("qdip", qdip(x$c0, x$c1, x$c2, x$c3, y$c0, y$c1, y$c2, y$c3))
} else skipped("qdip")
if (bt_has("qdnorm_two")) {
  x <- qdvec(5, -1.625)
  put("qdnorm_two", qdnorm_two(x$c0, x$c1, x$c2, x$c3))
} else skipped("qdnorm_two")
a <- qdmat()
if (bt_has("qdgauss")) {
  b <- qdvec(nm, 1)
  r <- qdgauss(a$c0, a$c1, a$c2, a$c3, b$c0, b$c1, b$c2, b$c3)
  put("qdgauss", r)
  solves("qdgauss", a$c0, r$x_c0, b$c0)
} else skipped("qdgauss")
if (bt_has("qdlu")) put("qdlu", qdlu(a$c0, a$c1, a$c2, a$c3)) else skipped("qdlu")
if (bt_has("qdinv")) {
  r <- qdinv(a$c0, a$c1, a$c2, a$c3)
  put("qdinv", r)
  solves("qdinv", a$c0, r$ainv_c0, diag(nm))
} else skipped("qdinv")

# The wrappers refuse arguments the C functions would read beyond.
refused <- function(expr) inherits(tryCatch(expr, error = function(e) e), "error")
if (bt_has("ddsqrt") && !refused(ddsqrt(c(1, 2), 0))) {
  cat("# FAIL ddsqrt accepted a low-word vector shorter than the high words\n")
  failures <- failures + 1
}
if (bt_has("ddip") && !refused(ddip(c(1, 2), c(0, 0), 1, 0))) {
  cat("# FAIL ddip accepted vectors of different lengths\n")
  failures <- failures + 1
}
if (bt_has("ddgauss") && !refused(ddgauss(matrix(1, 2, 3), matrix(0, 2, 3), c(1, 1), c(0, 0)))) {
  cat("# FAIL ddgauss accepted a matrix that is not square\n")
  failures <- failures + 1
}

if (failures > 0) quit(status = 1)
cat("# R host: fixed answers checked\n")
