# r_host.R BINOTETRA_R TABLE < LISTING: the R side of the host tests.  Checks
# the wrapper table of BINOTETRA_R against the export table TABLE
# (exports/exports.def): the libraries, every export and its library, one
# wrapper function and one help page (man/NAME.Rd) per export.  Reads the
# listing of tests/listing/reference_cases (every export called directly
# from C on fixed inputs, inputs and results as bit patterns) from standard
# input, calls every export through binotetra.R (.C with NAOK = TRUE) on
# the same inputs and requires the same bits in every output, the arrays the
# matrix routines overwrite included, the text and status of the string
# exports, and the same bits and text from the native forms (the classes
# dd and qd: x + y, sqrt(x), sum(x), dd_solve(A, b), format(x), as.dd(text)
# ...) on the listed inputs.  It also checks the fixed answers that
# do not depend on rounding, that R's matrices are the libraries' matrices,
# and that the wrappers refuse arguments the C functions would read beyond.
# Run with BINOTETRA_LIBDIR set to the folder of the libraries.
args <- commandArgs(trailingOnly = TRUE)
source(args[1])
loaded <- bt_load()
cat("# R host: loaded", paste0("lib", loaded), "from", Sys.getenv("BINOTETRA_LIBDIR"), "\n")
if (length(loaded) == 0) stop("no binotetra library loaded")

# The bits of every word, a NaN as "nan": the sign and payload of a NaN are
# not defined (an array form, which the native functions call, and its
# scalar export may give different ones), every other word's bits are.
bt_bits <- local({
  exact <- bt_bits
  function(x) {
    x <- as.double(x)
    b <- exact(x)
    b[is.nan(x)] <- "nan"
    b
  }
})

failures <- 0
fail <- function(...) {
  cat("# FAIL", ..., "\n")
  failures <<- failures + 1
}

# The export table: BT_LIBRARY(library, K, "description") and
# BT_EXPORT(library, name, shape, K, (parameters)) lines.
table <- readLines(args[2])
# The call shapes the wrappers bind; an export of another shape (a kind of
# call added to the table later) is not bound yet and is left out, in the
# table checks and in the listing, until it is.
bound_shapes <- c("elementwise", "binary", "power", "scalar", "sum", "ip", "norm", "gauss", "lu",
                  "inv", "tostr", "fromstr")
lib_lines <- grep("^BT_LIBRARY\\(", table, value = TRUE)
all_exports <- grep("^BT_EXPORT\\(", table, value = TRUE)
shape_of <- setNames(sub("^BT_EXPORT\\([a-z]+, [a-z_0-9]+, ([a-z_0-9]+), .*$", "\\1", all_exports),
                     sub("^BT_EXPORT\\([a-z]+, ([a-z_0-9]+), .*$", "\\1", all_exports))
unbound <- names(shape_of)[!shape_of %in% bound_shapes]
export_lines <- all_exports[shape_of %in% bound_shapes]
if (length(unbound)) cat("# R host: not bound yet (their shapes):", unbound, "\n")
table_libraries <- sub("^BT_LIBRARY\\(([a-z]+), .*$", "\\1", lib_lines)
table_owner <- setNames(sub("^BT_EXPORT\\(([a-z]+), .*$", "\\1", export_lines),
                        sub("^BT_EXPORT\\([a-z]+, ([a-z_0-9]+), .*$", "\\1", export_lines))
if (length(table_libraries) == 0 || length(table_owner) == 0) stop(args[2], " lists nothing")
table_failures <- failures
if (!identical(unname(.bt_libraries), table_libraries) ||
    !identical(names(.bt_libraries), table_libraries)) {
  fail(".bt_libraries", paste(.bt_libraries, collapse = " "), "but the export table lists",
       paste(table_libraries, collapse = " "))
}
if (!identical(.bt_owner, table_owner)) {
  differ <- union(setdiff(names(.bt_owner), names(table_owner)),
                  setdiff(names(table_owner), names(.bt_owner)))
  both <- intersect(names(.bt_owner), names(table_owner))
  differ <- c(differ, both[.bt_owner[both] != table_owner[both]])
  fail(".bt_owner differs from the export table", if (length(differ)) "in" else "in order:",
       differ)
}
man <- file.path(dirname(args[1]), "man")
for (name in names(table_owner)) {
  if (!exists(name, mode = "function")) fail(name, ": no R function for this export")
  if (!file.exists(file.path(man, paste0(name, ".Rd")))) fail(name, ": no help page in", man)
}
if (failures == table_failures) {
  cat("# R host: the wrapper table matches the", length(table_owner), "exports of the table\n")
}
expect <- function(what, got, want) {
  bits <- bt_bits(unlist(got))
  if (!identical(bits, want)) fail(what, ":", bits, "expected", want)
}
expect_nan <- function(what, got) {
  if (!all(is.nan(unlist(got)))) fail(what, ": expected NaN everywhere")
}
zero <- "0000000000000000"
nan <- bt_from_bits("7ff8000000000000")

# The listing, one record per call: "case NAME", one line "in ROWS COLS
# BITS..." per input array and "out ROWS COLS BITS..." per output array
# (column-major, as R stores matrices), "end"; "skip NAME REASON" for an
# export the built libraries lack.  The string exports list "digits D",
# "size S", "status S" and "text "..."" lines beside their words: the
# printer must give the status and the text, the parser the words and the
# status.
# The scalar exports take the whole listed vector: the wrapper applies them
# to every element.
call_export <- function(name, ins) suppressWarnings(do.call(get(name), ins))
listed <- character(0)
cases <- 0
stdin <- file("stdin")
listing <- readLines(stdin)
close(stdin)
strings <- 0
records <- list()
string_case <- function(name, ins, outs, fields) {
  if (grepl("tostr$", name)) {
    got <- do.call(get(name), c(ins, list(digits = as.integer(fields$digits),
                                          size = as.integer(fields$size))))
    got <- list(status = as.character(got$status), text = as.vector(got$text))
    want <- list(status = fields$status, text = fields$text)
  } else {
    r <- get(name)(fields$text)
    got <- list(words = bt_bits(unlist(r[names(r) != "status"])), status = as.character(r$status))
    want <- list(words = bt_bits(unlist(outs)), status = fields$status)
  }
  if (!identical(got, want)) {
    fail(name, "of", shQuote(fields$text), ":", deparse(got), "\n#   expected", deparse(want))
  }
}
for (line in listing) {
  if (startsWith(line, "text \"")) {
    fields$text <- sub("^text \"(.*)\"$", "\\1", line)
    next
  }
  tok <- strsplit(line, " ", fixed = TRUE)[[1]]
  if (tok[1] == "case") {
    name <- tok[2]
    ins <- list()
    outs <- list()
    fields <- list()
  } else if (tok[1] %in% c("digits", "size", "status")) {
    fields[[tok[1]]] <- tok[2]
  } else if (tok[1] %in% c("in", "out")) {
    v <- matrix(bt_from_bits(tok[-(1:3)]), as.integer(tok[2]), as.integer(tok[3]))
    if (tok[1] == "in") ins[[length(ins) + 1]] <- v else outs[[length(outs) + 1]] <- v
  } else if (tok[1] == "end") {
    listed <- c(listed, name)
    records[[length(records) + 1]] <- list(name = name, ins = ins, outs = outs, fields = fields)
    cases <- cases + 1
    if (name %in% unbound) {
      cases <- cases - 1
    } else if (!bt_has(name)) {
      fail(name, ": listed by the C program but not callable from R")
    } else if (length(fields)) {
      string_case(name, ins, outs, fields)
      strings <- strings + 1
    } else {
      got <- bt_bits(unlist(call_export(name, ins)))
      want <- bt_bits(unlist(outs))
      if (!identical(got, want)) fail(name, ":", got, "\n#   expected", want)
    }
  } else if (tok[1] == "skip") {
    listed <- c(listed, tok[2])
    cat("# R host: skipped", tok[-1], "\n")
    if (bt_has(tok[2])) fail(tok[2], ": skipped by the C program but callable from R")
  } else {
    stop("bad listing line: ", line)
  }
}
if (!setequal(setdiff(listed, unbound), names(.bt_owner))) {
  fail("the listing does not cover every export")
}
# The native forms (the classes dd and qd) on the listed inputs must give
# the listed bits too: each export's native form, given the listed words.
n2 <- function(w) as.dd(w)
n4 <- function(w) as.qd(w)
native <- list(
  add = function(x, y) x + y, sub = function(x, y) x - y, mul = function(x, y) x * y,
  div = function(x, y) x / y, sqrt = sqrt, exp = exp, expv = exp, sin = sin, sinv = sin,
  cos = cos, cosv = cos, tan = tan, tanv = tan, log = log, sum = sum,
  gauss = function(a, b) dd_solve(a, b))
native_cases <- 0
for (rec in records) {
  name <- rec$name
  k <- if (startsWith(name, "dd")) 2 else 4
  op <- sub("^(dd|qd)", "", name)
  number <- if (k == 2) n2 else n4
  ins <- rec$ins
  if (op %in% c("tostr", "fromstr")) {
    f <- rec$fields
    if (op == "tostr") {
      if (f$status != "0") next
      got <- as.character(number(ins), digits = as.integer(f$digits))
      want <- f$text
    } else {
      got <- bt_bits(unlist(suppressWarnings(number(f$text))))
      want <- bt_bits(unlist(rec$outs))
    }
  } else if (op == "pow") {
    # qdpow truncates a fractional exponent; x^e refuses one.
    if (is.finite(ins[[5]]) && ins[[5]] != trunc(ins[[5]])) next
    got <- bt_bits(unlist(number(ins[1:4])^as.vector(ins[[5]])))
    want <- bt_bits(unlist(rec$outs))
  } else if (op == "gauss") {
    solve <- if (k == 2) dd_solve else qd_solve
    got <- bt_bits(unlist(solve(number(ins[1:k]), number(ins[k + 1:k]))))
    want <- bt_bits(unlist(rec$outs[1:k]))
  } else if (op %in% names(native)) {
    args <- if (length(ins) == 2 * k) list(number(ins[1:k]), number(ins[k + 1:k])) else
      list(number(ins))
    got <- bt_bits(unlist(suppressWarnings(do.call(native[[op]], args))))
    want <- bt_bits(unlist(rec$outs))
  } else {
    next
  }
  native_cases <- native_cases + 1
  if (!identical(got, want)) fail("native", name, ":", got, "\n#   expected", want)
}
cat("# R host:", native_cases, "listed calls give the same bits and text in the native form\n")
cat("# R host:", cases, "listed calls give the same bits as C (", strings,
    "of them printed or parsed the same text and status)\n")

# Fixed answers.
if (bt_has("ddsqrt")) {
  expect("ddsqrt(2)", ddsqrt(2), c("3ff6a09e667f3bcd", "bc9bdd3413b26455"))
  r <- ddsqrt(c(-0, -1, Inf, nan, 0), c(0, 0, 0, 0, 0))
  expect("ddsqrt(-0), ddsqrt(+0)", c(r$hi[c(1, 5)], r$lo[c(1, 5)]),
         c("8000000000000000", zero, zero, zero))
  expect_nan("ddsqrt(-1), ddsqrt(inf), ddsqrt(nan)", c(r$hi[2:4], r$lo[2:4]))
}
if (bt_has("ddexp")) expect("ddexp(710)", suppressWarnings(ddexp(710)), c(zero, "3ff0000000000000"))
if (bt_has("ddsum")) expect("ddsum of nothing", ddsum(double(0), double(0)), c(zero, zero))
if (bt_has("qdexp")) {
  expect("qdexp(710)", suppressWarnings(qdexp(710)),
         c(zero, "3ff0000000000000", "4000000000000000", "4008000000000000"))
}
# The scalar exports apply to every element, as one call per element does,
# and keep the dimensions of the argument.
x <- matrix(c(0.5, -1, 2, 710), 2, 2)
for (name in c("ddexp", "ddsin", "ddcos", "ddtan", "qdexp", "qdsin", "qdcos", "qdtan")) {
  f <- get(name)
  r <- suppressWarnings(f(x))
  one <- lapply(seq_along(x), function(i) unlist(suppressWarnings(f(x[i]))))
  k <- length(r)
  want <- bt_bits(unlist(lapply(seq_len(k), function(j) vapply(one, `[`, 0, j))))
  if (!identical(bt_bits(unlist(r)), want)) fail(name, ": a matrix argument differs from its elements")
  if (!all(vapply(r, function(v) identical(dim(v), dim(x)), TRUE))) {
    fail(name, ": the results do not keep the dimensions of the argument")
  }
}
# The array forms give the bits of their scalar functions, in the shape of
# the argument.
for (name in c("ddexp", "ddsin", "ddcos", "ddtan", "qdexp", "qdsin", "qdcos", "qdtan")) {
  if (!bt_has(paste0(name, "v"))) next
  r <- suppressWarnings(get(paste0(name, "v"))(x))
  if (!identical(lapply(r, bt_bits), lapply(suppressWarnings(get(name)(x)), bt_bits)) ||
      !all(vapply(r, function(v) identical(dim(v), dim(x)), TRUE))) {
    fail(paste0(name, "v"), ": differs from", name, "on a matrix argument")
  }
}

# Inputs: element i counted from 0.
ddvec <- function(n, s) {
  i <- seq_len(n) - 1
  list(hi = s + i / 4, lo = (2 * i + 1) * 2^-60)
}
qdvec <- function(n, s) {
  i <- seq_len(n) - 1
  list(c0 = s + i / 4, c1 = (2 * i + 1) * 2^-60, c2 = (2 * i + 3) * 2^-120,
       c3 = (2 * i + 5) * 2^-180)
}
if (bt_has("qdpow")) {
  a <- qdvec(3, 0.5)
  p <- function(e) qdpow(a$c0, a$c1, a$c2, a$c3, e)
  expect("qdpow(x, 0)", p(0), c(rep("3ff0000000000000", 3), rep(zero, 9)))
  expect_nan("qdpow(x, NaN)", p(nan))
}
if (bt_has("qdsum")) {
  expect("qdsum of nothing", qdsum(double(0), double(0), double(0), double(0)), rep(zero, 4))
}

# R matrices are the libraries' column-major matrices: the solution and the
# inverse must fit the matrix as R multiplies it (to binary64 accuracy).
# The matrix is not symmetric, so a transposed layout would not fit.
nm <- 3
qdmat <- function() {
  i <- row(matrix(0, nm, nm)) - 1
  j <- col(matrix(0, nm, nm)) - 1
  k <- i + j * nm
  list(c0 = ifelse(i == j, 4 + i, (i + 2 * j + 1) / 8), c1 = (2 * k + 1) * 2^-64,
       c2 = (2 * k + 1) * 2^-124, c3 = (2 * k + 1) * 2^-184)
}
solves <- function(what, a, x, b) {
  if (max(abs(a %*% x - b)) > 1e-14) fail(what, ": the result does not fit the R matrix")
}
a <- qdmat()
if (bt_has("ddgauss")) {
  b <- ddvec(nm, 1)
  solves("ddgauss", a$c0, ddgauss(a$c0, a$c1, b$hi, b$lo)$x_hi, b$hi)
}
if (bt_has("ddinv")) solves("ddinv", a$c0, ddinv(a$c0, a$c1)$ainv_hi, diag(nm))
if (bt_has("qdgauss")) {
  b <- qdvec(nm, 1)
  solves("qdgauss", a$c0, qdgauss(a$c0, a$c1, a$c2, a$c3, b$c0, b$c1, b$c2, b$c3)$x_c0, b$c0)
}
if (bt_has("qdinv")) solves("qdinv", a$c0, qdinv(a$c0, a$c1, a$c2, a$c3)$ainv_c0, diag(nm))

# The wrappers refuse arguments the C functions would read beyond.
refused <- function(expr) inherits(tryCatch(expr, error = function(e) e), "error")
if (bt_has("ddsqrt") && !refused(ddsqrt(c(1, 2, 3), c(0, 0)))) {
  fail("ddsqrt accepted a low-word vector shorter than the high words")
}
if (bt_has("ddip") && !refused(ddip(c(1, 2), c(0, 0), 1, 0))) {
  fail("ddip accepted vectors of different lengths")
}
if (bt_has("ddgauss") && !refused(ddgauss(matrix(1, 2, 3), matrix(0, 2, 3), c(1, 1), c(0, 0)))) {
  fail("ddgauss accepted a matrix that is not square")
}

# The arithmetic takes one number as its second operand.
if (bt_has("ddmul")) {
  a <- ddvec(3, 0.5)
  expect("ddmul(a, 3)", ddmul(a$hi, a$lo, 3), bt_bits(unlist(ddmul(a$hi, a$lo, rep(3, 3), 0))))
  if (!refused(ddmul(a$hi, a$lo, c(1, 2)))) fail("ddmul accepted operands of different lengths")
}

if (failures > 0) quit(status = 1)
cat("# R host: fixed answers checked\n")
