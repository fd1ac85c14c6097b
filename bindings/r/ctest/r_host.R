# r_host.R BINOTETRA_R TABLE < LISTING: the R side of the host tests.  Checks
# what BINOTETRA_R read from the export table TABLE (exports/exports.def)
# against the table: the libraries, every export with its library, shape,
# kernel and parameters, one function per export made from its line, help
# pages that name only what the code defines, the native functions of the
# kernels, and a made-up line with every parameter kind bound by its kinds
# (on a stand-in for .C).  Reads the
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
# BT_EXPORT(library, name, shape, K, kernel, (parameters)) lines, read here
# again, independently of the code under test.
table <- readLines(args[2])
# The call shapes whose calls the listing comparison below knows how to
# make (dual through the call by the kinds of its parameters, as the code
# binds it); an export of another shape (bound by kinds too) is compared
# with the listing by a test of its own, and left out here.
listed_shapes <- c("elementwise", "binary", "dual", "power", "scalar", "sum", "ip", "norm", "gauss",
                   "lu", "inv", "tostr", "fromstr")
lib_lines <- grep("^BT_LIBRARY\\(", table, value = TRUE)
export_lines <- grep("^BT_EXPORT\\(", table, value = TRUE)
field <- function(i) sub("^BT_EXPORT\\(([^,]+), ([^,]+), ([^,]+), ([^,]+), ([^,]+), \\((.*)\\)\\)$",
                         paste0("\\", i), export_lines)
export_names <- field(2)
shape_of <- setNames(field(3), export_names)
params_of <- setNames(strsplit(field(6), ", ", fixed = TRUE), export_names)
unbound <- names(shape_of)[!shape_of %in% listed_shapes]
if (length(unbound)) cat("# R host: not in the listing comparison (their shapes):", unbound, "\n")
table_libraries <- sub("^BT_LIBRARY\\(([a-z]+), .*$", "\\1", lib_lines)
table_owner <- setNames(field(1), export_names)
if (length(table_libraries) == 0 || length(table_owner) == 0) stop(args[2], " lists nothing")
table_failures <- failures
# The table as the code read it: the file, the libraries, every export's
# library, shape, K, kernel and parameters (kinds and names, in order).
if (!identical(normalizePath(.bt$file), normalizePath(args[2]))) {
  fail("the code read", .bt$file, "not the table", args[2])
}
if (!identical(unname(.bt_libraries), table_libraries) ||
    !identical(names(.bt_libraries), table_libraries)) {
  fail(".bt_libraries", paste(.bt_libraries, collapse = " "), "but the export table lists",
       paste(table_libraries, collapse = " "))
}
if (!identical(.bt_owner, table_owner)) fail(".bt_owner differs from the export table")
for (i in seq_along(export_lines)) {
  name <- export_names[i]
  e <- .bt$table$exports[[name]]
  params <- strsplit(field(6)[i], ", ", fixed = TRUE)[[1]]
  kernel <- sub("^BT_(LANES|VALUE)\\((.*)\\)$", "\\2", field(5)[i])
  want <- list(library = field(1)[i], shape = field(3)[i], k = as.integer(field(4)[i]),
               kernel = if (kernel == "BT_HAND") NA_character_ else kernel,
               kinds = tolower(sub("^BT_([A-Z]+)\\(.*$", "\\1", params)),
               params = sub("^.*\\((.*)\\)$", "\\1", params))
  if (is.null(e) || !identical(e[names(want)], want)) {
    fail(name, ": the code read", deparse(e[names(want)]), "\n#   the table says", deparse(want))
  }
  f <- get0(name, mode = "function")
  if (is.null(f) || !identical(environment(f)$.bt_entry, e)) {
    fail(name, ": no R function made from its table line")
  }
}
if (!identical(names(.bt$table$exports), export_names)) fail("the exports or their order differ")
# Help pages are optional for an export (the package build writes one for
# an export without its own); those there name only what the code defines.
man <- file.path(dirname(args[1]), "man")
for (page in list.files(man, pattern = "[.]Rd$", full.names = TRUE)) {
  aliases <- sub("^\\\\alias\\{(.*)\\}$", "\\1", grep("^\\\\alias\\{", readLines(page), value = TRUE))
  aliases <- gsub("\\\\%", "%", aliases)  # Rd escapes the % of %*%
  for (a in aliases) if (!exists(a) && !a %in% names(.bt_classes)) fail(basename(page), "documents", a, "which the code lacks")
}
if (failures == table_failures) {
  cat("# R host: the code read the", length(table_owner), "exports of the table and made their",
      "functions\n")
}

# A made-up line of the table using every parameter kind of the
# linear-algebra routines, with the others beside them; no library has such
# an export.  Its function takes every parameter but the status and info
# cells, passes each to .C in the storage mode of its kind (here to a
# stand-in for .C that checks them and writes what the export would), and
# gives back what the export writes.
made_up <- paste0("BT_EXPORT(binolin, ddzzmade, made_up, 2, BT_HAND, (BT_OPTION(trans), ",
                  "BT_SIZE(n), BT_SCALAR(alpha), BT_IN(a_hi), BT_IN(a_lo), BT_LD(lda), ",
                  "BT_IO(c_hi), BT_IO(c_lo), BT_CPIVOTS(jpvt), BT_PIVOTS(ipiv), BT_OUT(w_hi), ",
                  "BT_OUT(w_lo), BT_TEXT(note), BT_CTEXT(label), BT_STATUS(status), BT_INFO(info)))")
e <- .bt_parse_export(made_up)
modes <- c(trans = "integer", n = "integer", alpha = "double", a_hi = "double", a_lo = "double",
           lda = "integer", c_hi = "double", c_lo = "double", jpvt = "integer", ipiv = "integer",
           w_hi = "double", w_lo = "double", note = "raw", label = "raw", status = "integer",
           info = "integer")
if (!identical(setNames(.bt_kinds[e$kinds], e$params), modes)) {
  fail("made-up line: the storage modes of the kinds", deparse(.bt_kinds[e$kinds]))
}
stand_in <- function(.export, ...) {
  a <- list(...)
  got <- vapply(a, storage.mode, "")
  if (!identical(.export, "ddzzmade") || !identical(got, modes)) {
    fail("made-up line: .C gets", .export, deparse(got))
  }
  if (!identical(a$alpha, c(0.5, 0)) || !identical(a$trans, 1L) || !identical(a$jpvt, c(3L, 1L)) ||
      !identical(length(a$ipiv), 2L) || !identical(dim(a$w_hi), c(1L, 2L)) ||
      !identical(a$label, c(charToRaw("T"), as.raw(0))) || !identical(length(a$note), 8L)) {
    fail("made-up line: the arguments", deparse(a[c("alpha", "trans", "jpvt", "label")]))
  }
  a$c_hi <- 2 * a$c_hi
  a$ipiv <- c(7L, 8L)
  a$w_lo[2] <- -1.5
  a$note[1:2] <- charToRaw("ok")
  a$status <- 5L
  a$info <- -3L
  a
}
f <- .bt_make(e, environment(), stand_in)
want_formals <- setdiff(e$params, c("status", "info"))
if (!identical(names(formals(f)), want_formals)) fail("made-up line: formals", names(formals(f)))
c_hi <- matrix(c(1, 2, 3, 4), 2, 2)
r <- f(trans = 1, n = 2, alpha = 0.5, a_hi = c(1, 2), a_lo = 0, lda = 2, c_hi = c_hi,
       c_lo = 0 * c_hi, jpvt = c(3, 1), ipiv = 2, w_hi = matrix(0, 1, 2), w_lo = 2, note = 8,
       label = "T")
if (!identical(names(r), c("c_hi", "c_lo", "ipiv", "w_hi", "w_lo", "note", "status", "info")) ||
    !identical(r$c_hi, 2 * c_hi) || !identical(r$ipiv, c(7L, 8L)) ||
    !identical(r$w_lo, c(0, -1.5)) || !identical(dim(r$w_hi), c(1L, 2L)) ||
    !identical(r$note, "ok") || !identical(r$status, 5L) || !identical(r$info, -3L)) {
  fail("made-up line: the results", deparse(r))
}
refused_by <- function(expr, pattern) grepl(pattern, tryCatch({
  expr
  ""
}, error = conditionMessage), fixed = TRUE)
if (!refused_by(f(1, 2, c(1, 2, 3), 1, 0, 2, 1, 0, 1, 1, 1, 1, 8, "T"), "one number of 2 words") ||
    !refused_by(f(1.5, 2, 1, 1, 0, 2, 1, 0, 1, 1, 1, 1, 8, "T"), "one 32-bit integer") ||
    !refused_by(f(1, 2, 1, 1, 0, 2, 1, 0, 1, 1, 1, 1, 8), "argument label is missing")) {
  fail("made-up line: arguments of the wrong kind are not refused")
}
if (!refused_by(.bt_parse_export(sub("BT_LD(lda)", "BT_LEADING(lda)", made_up, fixed = TRUE)),
                "cannot read the parameters")) {
  fail("made-up line: an unknown kind is read")
}
cat("# R host: a made-up line with every parameter kind is bound by its kinds\n")

# The code given a table with exports added (as the installed script reads
# the table beside it): a regular element-wise export of each number type
# and a made-up routine get their functions, the Math group member of the
# new kernel calls the element-wise export, and the calls reach .C (which
# reports that the library lacks them); no file of the binding changed.
dir <- tempfile("bt_table")
dir.create(dir)
file.copy(file.path(dirname(args[1]), "R", "binotetra.R"), dir)
added <- c(
  paste0("BT_EXPORT(bitetra, dddigammav, elementwise, 2, BT_LANES(dd_digamma), (BT_OUT(r_hi), ",
         "BT_OUT(r_lo), BT_IN(a_hi), BT_IN(a_lo), BT_SIZE(m), BT_SIZE(n)))"),
  paste0("BT_EXPORT(bitetra, qddigammav, elementwise, 4, BT_LANES(qd_digamma), (BT_OUT(c0), ",
         "BT_OUT(c1), BT_OUT(c2), BT_OUT(c3), BT_IN(a0), BT_IN(a1), BT_IN(a2), BT_IN(a3), ",
         "BT_SIZE(m), BT_SIZE(n)))"),
  made_up)
writeLines(c(table, added), file.path(dir, "exports.def"))
grown <- new.env()
source(file.path(dir, "binotetra.R"), local = grown)
invisible(grown$bt_load())
lacks <- function(expr) grepl("dddigammav|qddigammav", tryCatch({
  expr
  ""
}, error = conditionMessage))
if (!all(c("dddigammav", "qddigammav", "ddzzmade") %in% ls(grown)) ||
    !identical(names(formals(grown$dddigammav)), c("a_hi", "a_lo")) ||
    !"digamma" %in% grown$.bt_math(4L) ||
    !lacks(grown$dddigammav(1)) || !lacks(eval(quote(digamma(as.dd(1))), grown)) ||
    !lacks(eval(quote(digamma(as.qd(1))), grown)) ||
    !identical(bt_bits(unlist(grown$ddsqrt(2))), bt_bits(unlist(ddsqrt(2))))) {
  fail("exports added to the table are not bound")
}
unlink(dir, recursive = TRUE)
cat("# R host: exports added to the table are bound, the new kernel as a Math method\n")

# The native functions come from the kernels: exp of a dd is the
# element-wise export of dd_exp (ddexpv), not the scalar ddexp, sqrt the
# export of bitetra's IEEE-grade ieee_dd_sqrt (ddsqrtv) before the one of
# dd_sqrt, and so on for every operation of a generated element-wise or
# scalar export.
x4 <- as.qd(c(0.5, 2)) / 3
native_choice <- list()
for (k in c(2L, 4L)) {
  x <- if (k == 2) as.dd(c(0.5, 2)) / 3 else x4
  ops <- character(0)
  for (ieee in c(TRUE, FALSE)) for (shape in c("elementwise", "scalar")) {
    for (name in export_names[shape_of == shape]) {
      kern <- .bt$table$exports[[name]]$kernel
      if (is.na(kern) || startsWith(kern, "ieee_") != ieee) next
      op <- sub("^[dq]d_", "", sub("^ieee_", "", kern))
      if (.bt$table$exports[[name]]$k != k || op %in% ops) next
      ops <- c(ops, op)
      native_choice[[paste(op, k)]] <- name
      rname <- .bt_r_name(op)
      if (is.na(rname) || !rname %in% .bt_math_group) next
      got <- bt_bits(unlist(suppressWarnings(get(rname)(x))))
      want <- bt_bits(unlist(suppressWarnings(do.call(get(name), unname(unclass(x))))))
      if (!identical(got, want)) fail("native", op, "of", .bt_type(k), "is not", name)
    }
  }
  rnames <- vapply(ops, .bt_r_name, "", USE.NAMES = FALSE)
  if (!identical(sort(.bt_math(k)), sort(rnames[!is.na(rnames) & rnames %in% .bt_math_group]))) {
    fail("the Math group of", .bt_type(k), .bt_math(k))
  }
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
# A dual export is bound by the kinds of its parameters (the table's, read
# above): the in parameters the listed inputs in order, each out an array of
# the first input's dimensions, the size cells m and n its rows and columns;
# what it writes, in the table's order, is the listed outputs.
call_by_kinds <- function(name, ins) {
  items <- params_of[[name]]
  kinds <- sub("^BT_([A-Z]+)\\(.*$", "\\1", items)
  args <- list()
  for (j in seq_along(items)) {
    args[[sub("^.*\\((.*)\\)$", "\\1", items[j])]] <- switch(kinds[j],
      IN = ins[[sum(kinds[1:j] == "IN")]],
      OUT = ins[[1]],
      SIZE = dim(ins[[1]])[sum(kinds[1:j] == "SIZE")],
      stop(name, ": a ", kinds[j], " parameter in a call of the element-wise kind"))
  }
  do.call(get(name), args)
}
by_kinds <- character(0)
call_export <- function(name, ins) {
  if (shape_of[[name]] != "dual") return(suppressWarnings(do.call(get(name), ins)))
  by_kinds <<- c(by_kinds, name)
  call_by_kinds(name, ins)
}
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
if (!setequal(setdiff(listed, unbound), setdiff(names(.bt_owner), unbound))) {
  fail("the listing does not cover every export")
}
# The native forms (the classes dd and qd) on the listed inputs must give
# the listed bits too: each export's native form, given the listed words.
n2 <- function(w) as.dd(w)
n4 <- function(w) as.qd(w)
native <- list(
  add = function(x, y) x + y, sub = function(x, y) x - y, mul = function(x, y) x * y,
  div = function(x, y) x / y, sqrt = sqrt, sqrtv = sqrt, exp = exp, expv = exp, sin = sin, sinv = sin,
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
    # qdpow truncates a fractional exponent; x^e refuses one.  Where the
    # library has qdpower, x^e is that real power (its own listing case).
    if (bt_has("qdpower")) next
    if (is.finite(ins[[5]]) && ins[[5]] != trunc(ins[[5]])) next
    got <- bt_bits(unlist(number(ins[1:4])^as.vector(ins[[5]])))
    want <- bt_bits(unlist(rec$outs))
  } else if (op == "gauss") {
    solve <- if (k == 2) dd_solve else qd_solve
    got <- bt_bits(unlist(solve(number(ins[1:k]), number(ins[k + 1:k]))))
    want <- bt_bits(unlist(rec$outs[1:k]))
  } else if (op %in% names(native)) {
    # Only the export that the native function stands for (ddsqrtv, not
    # ddsqrt, for sqrt of a dd).
    base <- sub("v$", "", op)
    chosen <- native_choice[[paste(base, k)]]
    if (!is.null(chosen) && chosen != name) next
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
if (length(by_kinds)) {
  cat("# R host: dual exports called by the kinds of their parameters:", unique(by_kinds), "\n")
}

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
for (name in c("ddexp", "ddsin", "ddcos", "ddtan", "qdexp", "qdsin", "qdcos", "qdtan",
                "ddexpv", "ddsinv", "ddcosv", "ddtanv", "qdexpv", "qdsinv", "qdcosv", "qdtanv")) {
  if (!bt_has(name)) next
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
# bitetra's forms give the bits of the scalar functions on their identity
# domain (0.5, -1 and 2 here), no warning, and for exp(710) +Inf where
# ddexp and qdexp give their overflow answer.
for (name in c("ddexp", "ddsin", "ddcos", "ddtan", "qdexp", "qdsin", "qdcos", "qdtan")) {
  if (!bt_has(paste0(name, "v"))) next
  r <- withCallingHandlers(get(paste0(name, "v"))(x), warning = function(w) {
    fail(paste0(name, "v"), ": warned:", conditionMessage(w))
    invokeRestart("muffleWarning")
  })
  s <- suppressWarnings(get(name)(x))
  if (!identical(lapply(r, function(v) bt_bits(v[1:3])), lapply(s, function(v) bt_bits(v[1:3])))) {
    fail(paste0(name, "v"), ": differs from", name, "on its identity domain")
  }
  if (endsWith(name, "exp") && !identical(bt_bits(vapply(r, `[`, 0, 4)),
                                          c("7ff0000000000000", rep(zero, length(r) - 1)))) {
    fail(paste0(name, "v"), ": exp(710) is not +Inf")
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
