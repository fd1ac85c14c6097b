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
# The libraries, the exports and their parameters come from the export
# table exports/exports.def, which the code reads when it is loaded (see
# "The export table" below): the function of every export (ddsqrt, ...,
# qdfromstr) is made from its line by its call shape.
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
  for (lib in .bt$table$libraries) {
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

# TRUE when `name` is an export of the table that the loaded libraries
# export.
bt_has <- function(name) {
  e <- .bt$table$exports[[name]]
  dll <- if (is.null(e)) NULL else .bt$dll[[e$library]]
  !is.null(dll) && is.loaded(name, PACKAGE = dll)
}

.bt_c <- function(.export, ...) {
  lib <- .bt$table$exports[[.export]]$library
  dll <- .bt$dll[[lib]]
  if (is.null(dll)) {
    stop("lib", lib, " is not loaded: call bt_load()",
         if (!is.null(.bt$load_error)) paste0(" (", .bt$load_error, ")"), call. = FALSE)
  }
  .C(.export, ..., NAOK = TRUE, PACKAGE = dll)
}

# The function of the export `name` (made from the table).
.bt_fun <- function(name) get(name, envir = .bt$env)

# The first export of the table of the given shape and number of
# components, and of the operation `op` (its kernel's name without the
# prefix) when given: an export of an IEEE-grade kernel (ieee_dd_exp)
# before one of the four libraries' kernel (dd_exp), and the shapes in
# order of preference.  NULL if none.
.bt_export_of <- function(shapes, k, op = NULL) {
  for (ieee in if (is.null(op)) FALSE else c(TRUE, FALSE)) {
    for (shape in shapes) {
      for (e in .bt$table$exports) {
        if (e$shape == shape && e$k == k &&
            (is.null(op) || (identical(.bt_operation(e), op) && .bt_is_ieee(e) == ieee))) {
          return(e$name)
        }
      }
    }
  }
  NULL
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
# missing: with ddip(x, y) the y went into x's lower component.  `first`
# and `second` are the argument names of the two numbers (x_hi, x_lo or
# x0 .. x3).
.bt_second_missing <- function(fn, first, second, lower_given) {
  letter <- function(names) sub("(_hi|[0-9])$", "", names[1])
  hint <- ""
  if (lower_given) {
    hint <- paste0("; ", fn, "(", letter(first), ", ", letter(second), ") passes ",
                   letter(second), " as a lower component of ", letter(first), ": name it, ",
                   fn, "(", letter(first), ", ", second[1], " = ", letter(second), ")")
  }
  .bt_stop(fn, "argument ", second[1], " is missing", hint)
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

# For each value kernel that has them: its failure answers in words, the
# test of a result r (list of components) of the argument a (list of
# components), and whether the test needs the argument (an answer of NaN).
# A NaN result of a NaN or infinite argument is no failure.  Every export
# generated from one of these kernels (ddexp and its array form ddexpv
# alike) gives them.
.bt_kernel_failures <- list(
  dd_exp = list(c("(0.0, 1.0)", "exp overflow"),
                function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 1), FALSE),
  dd_sin = list(c("(0.0, 10.0) or (0.0, 20.0)", "argument reduction failed"),
                function(r, a) .bt_is(r[[1]], 0) & (.bt_is(r[[2]], 10) | .bt_is(r[[2]], 20)),
                FALSE),
  qd_exp = list(c("(0, 1, 2, 3)", "exp overflow"),
                function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 1) & .bt_is(r[[3]], 2) &
                  .bt_is(r[[4]], 3), FALSE),
  qd_sin = list(c("(0, 0, 0, 1.0)", "argument reduction out of range"),
                function(r, a) .bt_is(r[[1]], 0) & .bt_is(r[[2]], 0) & .bt_is(r[[3]], 0) &
                  .bt_is(r[[4]], 1), FALSE),
  qd_tan = list(c("NaN of a finite argument", "argument reduction out of range"),
                function(r, a) is.nan(r[[1]]) & Reduce(`&`, lapply(a, is.finite)), TRUE)
)
.bt_kernel_failures$dd_cos <- .bt_kernel_failures$dd_sin
.bt_kernel_failures$dd_tan <- .bt_kernel_failures$dd_sin
.bt_kernel_failures$qd_cos <- .bt_kernel_failures$qd_sin

# Which elements of `result`, a result of the function `name` (a list of
# its components, as the function returns it), hold one of its failure
# answers: a logical array shaped like the result.  qdtan's failure answer
# is NaN, so it needs the argument `a` (the leading component or the list
# of components) to tell a NaN of a NaN argument apart.  Functions without
# failure answers give FALSE everywhere.
bt_failed <- function(result, name, a = NULL) {
  r <- unname(as.list(unclass(result)))
  f <- .bt$failures[[name]]
  if (is.null(f)) return(.bt_is(.bt_zeros(r[[1]]), 1))
  if (f[[3]]) {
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
  f <- .bt$failures[[name]]
  failed <- f[[2]](unname(r), unname(a))
  count <- sum(failed)
  if (count == 0) return(r)
  text <- paste0(name, ": ", count, if (count == 1) " element holds" else " elements hold",
                 " the failure answer ", f[[1]][1], " (", f[[1]][2], "), not a value of ",
                 f$op,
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
# The export table
# ---------------------------------------------------------------------------
#
# Every library, export and parameter comes from the export table
# exports/exports.def, read once when the code is loaded: the package reads
# its copy (inst/exports.def, installed as exports.def in the package
# folder) in .onLoad; the script, sourced, reads exports.def beside it (the
# installed share/binotetra/R/exports.def) or the table of the source tree
# it sits in (bindings/r/R/binotetra.R: ../../../exports/exports.def).  The
# functions of the exports (ddsqrt, ..., one per export) are made from it
# by their call shapes, and the native methods find their exports by the
# exports' kernels; an export added to the table is bound with no change
# here.

# The parameter kinds of the table and the storage mode .C passes each in:
# binary64 arrays (out, in, io, and scalar: one number as K words) as
# double, the int32_t cells and arrays (size, status, option, ld, pivots,
# cpivots, info) as integer, texts (text, ctext) as raw bytes.
.bt_kinds <- c(out = "double", "in" = "double", io = "double", size = "integer",
               text = "raw", ctext = "raw", status = "integer", scalar = "double",
               option = "integer", ld = "integer", pivots = "integer", cpivots = "integer",
               info = "integer")
# The kinds the export writes, which .C gives back.
.bt_written <- c("out", "io", "text", "status", "pivots", "info")

# x with the names n (stats::setNames, without the stats package).
.bt_named <- function(x, n) {
  names(x) <- n
  x
}

# One BT_EXPORT(library, name, shape, K, kernel, (parameters)) line as a
# list(name, library, shape, k, build, kernel, kinds, params).
.bt_parse_export <- function(line) {
  re <- paste0("^BT_EXPORT\\(([a-z0-9_]+), ([a-z0-9_]+), ([a-z0-9_]+), ([0-9]+), ",
               "(BT_HAND|BT_LANES\\(([a-z0-9_]+)\\)|BT_VALUE\\(([a-z0-9_]+)\\)), \\((.*)\\)\\)$")
  m <- regmatches(line, regexec(re, line))[[1]]
  if (length(m) == 0) stop("cannot read the table line ", line, call. = FALSE)
  items <- strsplit(m[9], ", ", fixed = TRUE)[[1]]
  kinds <- tolower(sub("^BT_([A-Z]+)\\(.*$", "\\1", items))
  params <- sub("^BT_[A-Z]+\\(([a-z0-9_]+)\\)$", "\\1", items)
  if (!all(grepl("^BT_[A-Z]+\\([a-z0-9_]+\\)$", items)) || !all(kinds %in% names(.bt_kinds))) {
    stop(m[3], ": cannot read the parameters ", m[9], call. = FALSE)
  }
  kernel <- if (nzchar(m[7])) m[7] else if (nzchar(m[8])) m[8] else NA_character_
  list(name = m[3], library = m[2], shape = m[4], k = as.integer(m[5]),
       build = if (m[6] == "BT_HAND") "hand" else if (nzchar(m[7])) "lanes" else "value",
       kernel = kernel, kinds = kinds, params = params)
}

# The lines of a table as list(libraries = c(name = name ...), exports =
# list(name = entry ...)), in the table's order.
.bt_parse_table <- function(lines) {
  libs <- sub("^BT_LIBRARY\\(([a-z0-9_]+), .*$", "\\1", grep("^BT_LIBRARY\\(", lines, value = TRUE))
  exports <- lapply(grep("^BT_EXPORT\\(", lines, value = TRUE), .bt_parse_export)
  names(exports) <- vapply(exports, `[[`, "", "name")
  if (length(libs) == 0 || length(exports) == 0) stop("the export table lists nothing", call. = FALSE)
  list(libraries = .bt_named(libs, libs), exports = exports)
}

# The table file of the script sourced from `dir`: exports.def beside it
# (an installed script), the package source's copy (R/../inst/exports.def)
# or the source tree's.
.bt_table_beside <- function(dir) {
  files <- c(file.path(dir, "exports.def"), file.path(dir, "..", "inst", "exports.def"),
             file.path(dir, "..", "..", "..", "exports", "exports.def"))
  file <- files[file.exists(files)][1]
  if (is.na(file)) stop("no export table: neither ", paste(files, collapse = " nor "), call. = FALSE)
  normalizePath(file)
}

# Reads the table `file` and makes the function of every export in `env`
# (the namespace of the package, or the environment the script is sourced
# into), with .bt_libraries, .bt_owner and the failure answers by export.
.bt_setup <- function(file, env) {
  t <- .bt_parse_table(readLines(file))
  .bt$file <- file
  .bt$table <- t
  .bt$env <- env
  .bt$failures <- Filter(Negate(is.null), lapply(t$exports, function(e) {
    f <- if (is.na(e$kernel)) NULL else .bt_kernel_failures[[e$kernel]]
    if (is.null(f)) NULL else c(f, list(op = .bt_operation(e)))
  }))
  assign(".bt_libraries", t$libraries, envir = env)
  assign(".bt_owner", vapply(t$exports, `[[`, "", "library"), envir = env)
  for (e in t$exports) assign(e$name, .bt_make(e, env), envir = env)
  invisible(names(t$exports))
}

# The function of an export: formals and body by its call shape (by the
# kinds of its parameters for a shape without a function of its own).
.bt_prefix <- function(k) if (k == 2) "dd" else "qd"
# The operation of a generated export: its kernel's name without the
# number type's prefix (exp of dd_exp, and of bitetra's IEEE-grade
# ieee_dd_exp), NA for one written by hand.
.bt_operation <- function(e) {
  p <- paste0(.bt_prefix(e$k), "_")
  kernel <- if (is.na(e$kernel)) NA_character_ else sub("^ieee_", "", e$kernel)
  if (is.na(kernel) || !startsWith(kernel, p)) NA_character_ else substring(kernel, nchar(p) + 1)
}
# Whether an export is generated from an IEEE-grade kernel (ieee_dd_add).
.bt_is_ieee <- function(e) !is.na(e$kernel) && startsWith(e$kernel, "ieee_")
# The R names of the parameters: the table's, with a_c0 written a0.
.bt_arg_names <- function(params) sub("_c([0-9])$", "\\1", params)
# Formals of numbers: the leading component required, the lower ones 0.
.bt_formals_of <- function(names) {
  f <- rep(list(0), length(names))
  f[[1]] <- quote(expr = )
  names(f) <- names
  f
}
.bt_numbers_of <- function(e, kinds) {
  p <- e$params[e$kinds %in% kinds]
  split(.bt_arg_names(p), ceiling(seq_along(p) / e$k))
}

.bt_make <- function(e, env, caller = NULL) {
  k <- e$k
  ins <- .bt_numbers_of(e, "in")
  ios <- .bt_numbers_of(e, "io")
  num <- function(groups) do.call(c, unname(lapply(groups, .bt_formals_of)))
  regular <- k %in% c(2L, 4L)
  args <- if (!regular) NULL else switch(e$shape,
    elementwise = , scalar = , sum = , norm = num(ins[1]),
    binary = , ip = num(ins[1:2]),
    power = c(num(ins[1]), .bt_named(list(quote(expr = )), e$params[e$kinds == "in"][k + 1])),
    gauss = num(ios[1:2]),
    lu = , inv = num(ios[1]),
    tostr = c(num(ins[1]), list(digits = 0L, size = NULL)),
    fromstr = alist(text = ),
    NULL)
  run <- quote(.bt_run(.bt_entry, environment()))
  if (is.null(args)) {
    # By kinds: every parameter but the status and info cells, in order.
    keep <- !e$kinds %in% c("status", "info")
    args <- .bt_named(rep(list(quote(expr = )), sum(keep)), e$params[keep])
    run <- quote(.bt_run_kinds(.bt_entry, environment(), .bt_caller))
  }
  f <- function() NULL
  formals(f) <- args
  body(f) <- run
  environment(f) <- list2env(list(.bt_entry = e, .bt_caller = caller), parent = env)
  f
}

# The call of a regular shape: the arguments of the frame of the export's
# function read as its shape has them, the export called through .C, the
# results as the function gives them.
.bt_run <- function(e, frame) {
  name <- e$name
  k <- e$k
  given <- function(a) !eval(call("missing", as.name(a)), frame)
  value <- function(a) get(a, envir = frame)
  ins <- .bt_numbers_of(e, "in")
  ios <- .bt_numbers_of(e, "io")
  outs <- e$params[e$kinds == "out"]
  word_names <- .bt_word_names[[.bt_prefix(k)]]
  number <- function(names) .bt_number(name, lapply(names, value), names)
  # The second number is missing: with ddip(x, y) the y went into x's
  # lower component.
  second <- function(first, other) {
    if (!given(other[1])) .bt_second_missing(name, first, other, any(vapply(first[-1], given, TRUE)))
  }
  invoke <- function(values) do.call(.bt_c, c(list(name), values[e$params]))
  cells <- function(n) .bt_named(lapply(seq_along(outs), function(j) double(n)), outs)
  words <- function(r, like) .bt_named(lapply(r[outs], .bt_shape, like), word_names)
  failures <- function(r, a) if (is.null(.bt$failures[[name]])) r else .bt_on_failure(name, r, a)
  sizes <- function(v) .bt_named(as.list(as.integer(v)), e$params[e$kinds == "size"])
  group <- function(names, w) .bt_named(w, e$params[match(names, .bt_arg_names(e$params))])
  switch(e$shape,
    elementwise = {
      a <- number(ins[[1]])
      r <- invoke(c(cells(length(a[[1]])), group(ins[[1]], a), sizes(.bt_mn(a[[1]]))))
      failures(words(r, a[[1]]), a)
    },
    scalar = {
      a <- number(ins[[1]])
      r <- .bt_named(lapply(seq_len(k), function(j) .bt_zeros(a[[1]])), word_names)
      for (i in seq_along(a[[1]])) {
        out <- invoke(c(cells(1), group(ins[[1]], lapply(a, `[`, i))))
        for (j in seq_len(k)) r[[j]][i] <- out[[outs[j]]]
      }
      failures(r, a)
    },
    binary = {
      second(ins[[1]], ins[[2]])
      a <- number(ins[[1]])
      b <- .bt_operand(number(ins[[2]]), a[[1]], name, ins[[2]][1])
      r <- invoke(c(cells(length(a[[1]])), group(ins[[1]], a), group(ins[[2]], b),
                  sizes(.bt_mn(a[[1]]))))
      words(r, a[[1]])
    },
    power = {
      exponent <- e$params[e$kinds == "in"][k + 1]
      if (!given(exponent)) {
        .bt_stop(name, "argument ", exponent, " is missing: ", name, "(x, ", exponent, " = 3)")
      }
      .bt_power(e, number(ins[[1]]), value(exponent), invoke, cells, group(ins[[1]], seq_len(k)),
                sizes, word_names)
    },
    sum = {
      a <- number(ins[[1]])
      invoke(c(.bt_named(list(double(k)), outs), group(ins[[1]], a), sizes(.bt_mn(a[[1]]))))[[outs]]
    },
    ip = {
      second(ins[[1]], ins[[2]])
      x <- number(ins[[1]])
      y <- number(ins[[2]])
      n <- length(.bt_vec(y[[1]], length(x[[1]]), name, ins[[2]][1]))
      invoke(c(.bt_named(list(double(k)), outs), group(ins[[1]], x), group(ins[[2]], y),
             sizes(n)))[[outs]]
    },
    norm = {
      x <- number(ins[[1]])
      invoke(c(.bt_named(list(double(k)), outs), group(ins[[1]], x), sizes(length(x[[1]]))))[[outs]]
    },
    gauss = {
      second(ios[[1]], ios[[2]])
      a <- number(ios[[1]])
      n <- .bt_order(a[[1]], name, ios[[1]][1])
      b <- number(ios[[2]])
      .bt_vec(b[[1]], n, name, ios[[2]][1])
      r <- invoke(c(cells(n), group(ios[[1]], a), group(ios[[2]], b), sizes(n)))
      r[c(outs, e$params[e$kinds == "io"])]
    },
    lu = , inv = {
      a <- number(ios[[1]])
      n <- .bt_order(a[[1]], name, ios[[1]][1])
      z <- .bt_zeros(a[[1]])
      io <- e$params[e$kinds == "io"]
      work <- .bt_named(lapply(io[-seq_len(k)], function(p) double(n)), io[-seq_len(k)])
      r <- invoke(c(.bt_named(lapply(outs, function(p) z), outs), group(ios[[1]], a), work, sizes(n)))
      r[c(outs, io)]
    },
    tostr = .bt_tostr(name, number(ins[[1]]), value("digits"), value("size")),
    fromstr = {
      r <- .bt_fromstr(name, value("text"), k)
      names(r) <- c(word_names, "status")
      r
    })
}

# The power shape: every element to the power trunc(e); e one number for
# every element or one per element (the export called once per distinct
# exponent).
.bt_power <- function(e, a, ex, invoke, cells, slots, sizes, word_names) {
  name <- e$name
  k <- e$k
  exponent <- e$params[e$kinds == "in"][k + 1]
  lead <- .bt_arg_names(e$params[e$kinds == "in"][1])
  ex <- .bt_numeric(ex, name, exponent)
  x <- a[[1]]
  if (length(ex) != 1 && !(length(ex) == length(x) && identical(dim(ex), dim(x)))) {
    .bt_stop(name, exponent, " has ", length(ex), " elements",
             if (!is.null(dim(ex)) || !is.null(dim(x))) " or another shape",
             ": the exponent is one number or has the shape of ", lead, " (", length(x),
             " elements)")
  }
  number <- function(w) .bt_named(w, names(slots))
  r <- .bt_named(lapply(seq_len(k), function(j) .bt_zeros(x)), word_names)
  if (length(x) == 0) return(r)
  outs <- e$params[e$kinds == "out"]
  one <- function(w, v, n) {
    invoke(c(cells(n), number(w), .bt_named(list(v), exponent), sizes(c(n, 1L))))[outs]
  }
  if (length(ex) == 1) {
    out <- invoke(c(.bt_named(r, outs), number(a), .bt_named(list(ex), exponent), sizes(.bt_mn(x))))
    return(.bt_named(lapply(out[outs], .bt_shape, x), word_names))
  }
  distinct <- unique(as.vector(ex))
  which_e <- match(ex, distinct)
  for (j in seq_along(distinct)) {
    sel <- which(which_e == j)
    out <- one(lapply(a, `[`, sel), distinct[j], length(sel))
    for (c in seq_len(k)) r[[c]][sel] <- out[[c]]
  }
  r
}

# The .C arguments of a call by kinds, from the values of the function's
# arguments (a list by parameter name): in, io and scalar as doubles (a
# scalar one number of K words, lower words zero when left out); out and
# pivots the number of elements to make, or an array whose dimensions they
# take; cpivots as integers; size, option and ld one integer; text the
# size of the buffer in bytes; ctext a character string, NUL-terminated;
# the status and info cells made here.
.bt_kinds_args <- function(e, values) {
  name <- e$name
  args <- list()
  for (j in seq_along(e$params)) {
    p <- e$params[j]
    kind <- e$kinds[j]
    v <- values[[p]]
    what <- paste0(p, " (", kind, ")")
    room <- function(mode) {
      if (length(v) == 1 && is.null(dim(v))) {
        n <- .bt_numeric(v, name, what)
        if (!is.finite(n) || n < 0 || n != trunc(n)) .bt_stop(name, what, " must be a count")
        vector(mode, n)
      } else {
        w <- vector(mode, length(v))
        dim(w) <- dim(v)
        w
      }
    }
    args[[p]] <- switch(kind,
      "in" = , io = .bt_numeric(v, name, what),
      scalar = {
        w <- as.vector(.bt_numeric(if (inherits(v, "bt_number")) unlist(unclass(v)) else v,
                                   name, what))
        if (length(w) > e$k) .bt_stop(name, what, " is one number of ", e$k, " words")
        c(w, double(e$k - length(w)))
      },
      out = room("double"),
      pivots = room("integer"),
      cpivots = {
        w <- .bt_numeric(v, name, what)
        if (any(!is.finite(w) | w != trunc(w) | abs(w) > .Machine$integer.max)) {
          .bt_stop(name, what, " must hold 32-bit integers")
        }
        d <- dim(w)
        w <- as.integer(w)
        dim(w) <- d
        w
      },
      size = , option = , ld = {
        w <- .bt_numeric(v, name, what)
        if (length(w) != 1 || !is.finite(w) || w != trunc(w) || abs(w) > .Machine$integer.max) {
          .bt_stop(name, what, " must be one 32-bit integer")
        }
        as.integer(w)
      },
      status = , info = integer(1),
      text = raw(as.integer(.bt_numeric(v, name, what))),
      ctext = {
        if (!is.character(v) || length(v) != 1 || is.na(v)) .bt_stop(name, what, " must be one text")
        c(charToRaw(v), as.raw(0))
      })
  }
  args
}

# A call by kinds: what the export writes, by parameter name (texts up to
# their NUL, arrays with the dimensions of their arguments).
.bt_run_kinds <- function(e, frame, caller = NULL) {
  keep <- e$params[!e$kinds %in% c("status", "info")]
  for (p in keep) if (eval(call("missing", as.name(p)), frame)) .bt_stop(e$name, "argument ", p, " is missing")
  args <- .bt_kinds_args(e, mget(keep, envir = frame))
  r <- do.call(if (is.null(caller)) .bt_c else caller, c(list(e$name), args))
  written <- e$params[e$kinds %in% .bt_written]
  out <- lapply(written, function(p) {
    v <- r[[p]]
    if (e$kinds[match(p, e$params)] == "text") .bt_text(v) else {
      dim(v) <- dim(args[[p]])
      v
    }
  })
  .bt_named(out, written)
}

# ---------------------------------------------------------------------------
# Arguments of the shapes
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
  name <- .bt_export_of("binary", k, .bt_arith_names[[op]])
  if (is.null(name)) {
    .bt_stop(fn, "no binary export of ", .bt_type(k), "_", .bt_arith_names[[op]], " in the table")
  }
  .bt_new(do.call(.bt_fun(name), unname(c(a, b))))
}

# Exact two-sums through the export ddadd on words with zero low words:
# dd_add((x, 0), (y, 0)) is two_sum(x, y) = (s, e) followed by
# quick_two_sum(s, e + 0), which gives (s, e) back unchanged because |e| is
# at most half an ulp of s (a tie leaving s even); so s + e = x + y exactly
# unless x + y overflows.
.bt_two_sum <- function(x, y) {
  n <- length(x)
  z <- double(n)
  r <- unname(.bt_c(.bt_export_of("binary", 2L, "add"), z, z, x, z, y, z, n, 1L))
  list(r[[1]], r[[2]])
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

# The words of the binary export of `op` (its kernel's operation) for
# numbers of k words, on word lists a and b of one shape.
.bt_words2 <- function(op, a, b, k, fn) {
  name <- .bt_export_of("binary", k, op)
  if (is.null(name)) .bt_stop(fn, "no binary export of ", .bt_type(k), "_", op, " in the table")
  unname(do.call(.bt_fun(name), unname(c(a, b))))[seq_len(k)]
}

# The words of the element-wise (or scalar) export of `op`.
.bt_words1 <- function(op, a, k, fn) {
  name <- .bt_export_of(c("elementwise", "scalar"), k, op)
  if (is.null(name)) .bt_stop(fn, "no export of ", .bt_type(k), "_", op, " in the table")
  unname(do.call(.bt_fun(name), unname(a)))[seq_len(k)]
}

# e1 and e2 (dd, qd or numbers) as word lists of the wider type, recycled.
.bt_operands <- function(e1, e2, fn) {
  k <- max(.bt_k(e1), .bt_k(e2))
  fn <- paste0(.bt_type(k), " ", fn)
  ab <- .bt_recycle(.bt_words(e1, k, fn), .bt_words(e2, k, fn), fn)
  list(a = ab[[1]], b = ab[[2]], k = k, fn = fn)
}

# The binary export of `op` on two operands as the arithmetic takes them.
.bt_binary <- function(op, e1, e2, fn = op) {
  o <- .bt_operands(e1, e2, fn)
  if (length(o$a[[1]]) == 0) return(.bt_new(o$a))
  .bt_new(.bt_words2(op, o$a, o$b, o$k, o$fn))
}

# The element-wise export of `op` on x (numbers become dd).
.bt_unary <- function(op, x, fn = op) {
  if (!inherits(x, "bt_number")) x <- as.dd(x)
  k <- .bt_k(x)
  .bt_new(.bt_words1(op, unname(unclass(x)), k, paste0(.bt_type(k), " ", fn)))
}

# Words x where mask, else y (one shape).
.bt_select <- function(mask, x, y) {
  lapply(seq_along(y), function(j) {
    v <- y[[j]]
    v[mask] <- x[[j]][mask]
    v
  })
}

# R's %/% and %% of dd or qd numbers: q = floor(a / b) and r = a - q b,
# the sign of b, from the exports.  r = fmod(a, b) is exact (the sign of
# a); where it is not zero and its sign differs from b's, the modulo is
# r + b (one addition, rounded as R's double modulo is there) and the
# quotient one less.  The quotient is rint((a - r) / b): a - r is an exact
# multiple of b, so the quotient is exact while its magnitude is below 2^100
# (dd) or 2^200 (qd).  A zero modulo takes the sign of b, a zero quotient
# the sign of a / b; b = 0 gives a / b and NaN, as R's doubles do.
.bt_divmod <- function(e1, e2, fn) {
  o <- .bt_operands(e1, e2, fn)
  a <- o$a
  b <- o$b
  k <- o$k
  fn <- o$fn
  if (length(a[[1]]) == 0) return(list(.bt_new(a), .bt_new(a)))
  sgn <- function(w) .bt_sign_of_difference(w, lapply(w, .bt_zeros))
  neg <- function(w) {
    s <- sgn(w)
    !is.na(s) & (s < 0 | (s == 0 & 1 / w[[1]] < 0))
  }
  zero_like <- function(w, negative) {
    z <- lapply(w, .bt_zeros)
    z[[1]][negative] <- -0
    z
  }
  r <- .bt_words2("fmod", a, b, k, fn)
  sr <- sgn(r)
  fix <- !is.na(sr) & sr != 0 & neg(r) != neg(b)
  q <- .bt_words1("rint", .bt_words2("div", .bt_words2("sub", a, r, k, fn), b, k, fn), k, fn)
  sb <- sgn(b)
  by_zero <- !is.na(sb) & sb == 0
  if (any(by_zero)) q <- .bt_select(by_zero, .bt_words2("div", a, b, k, fn), q)
  if (any(fix)) {
    one <- lapply(a, .bt_zeros)
    one[[1]][] <- 1
    r <- .bt_select(fix, .bt_words2("add", r, b, k, fn), r)
    q <- .bt_select(fix, .bt_words2("sub", q, one, k, fn), q)
  }
  zr <- sgn(r)
  zr <- !is.na(zr) & zr == 0
  if (any(zr)) r <- .bt_select(zr, zero_like(r, neg(b)), r)
  zq <- sgn(q)
  zq <- !is.na(zq) & zq == 0
  if (any(zq)) q <- .bt_select(zq, zero_like(q, neg(a) != neg(b)), q)
  list(.bt_new(q), .bt_new(r))
}

# Arithmetic and comparisons.  x ^ y through the power export (ddpower,
# qdpower: real exponents, exact integer powers); a qd to an integer power
# through qdpow where the table has no qd power of two operands.
Ops.bt_number <- function(e1, e2) {
  op <- .Generic
  if (missing(e2)) {
    if (op == "+") return(e1)
    if (op == "-") return(.bt_new(lapply(unname(unclass(e1)), function(w) -w)))
    .bt_stop(paste0(class(e1)[1], " ", op), "not defined for dd and qd numbers")
  }
  if (op %in% names(.bt_arith_names)) return(.bt_arith(op, e1, e2))
  if (op %in% c("==", "!=", "<", "<=", ">", ">=")) return(.bt_compare(op, e1, e2))
  if (op == "%/%") return(.bt_divmod(e1, e2, op)[[1]])
  if (op == "%%") return(.bt_divmod(e1, e2, op)[[2]])
  k <- max(.bt_k(e1), .bt_k(e2))
  if (op == "^" && !is.null(.bt_export_of("binary", k, "power"))) {
    return(.bt_binary("power", e1, e2, "^"))
  }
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
    return(.bt_new(do.call(.bt_fun(.bt_export_of("power", 4L)), c(unname(a), list(e)))))
  }
  if (op == "^") {
    .bt_stop("^", "no power export of ", .bt_type(k), " numbers in the table")
  }
  .bt_stop(op, "not defined for dd and qd numbers (they have + - * / ^ %% %/% and comparisons)")
}

# Functions of base R that do not dispatch on S3 classes (atan2 is
# .Internal; %*%, crossprod, matrix, eigen and svd alike), and helpers R
# lacks: the package masks them in its namespace by functions of the same
# name and arguments that take dd and qd numbers and call base R's
# function for everything else (see docs/hosts/r.md).  Numbers meeting a
# dd or qd are converted as the arithmetic converts them; the helpers
# (hypot, cbrt, erf, erfc) make plain numbers dd.
atan2 <- function(y, x) {
  if (!inherits(y, "bt_number") && !inherits(x, "bt_number")) return(base::atan2(y, x))
  .bt_binary("atan2", y, x)
}
hypot <- function(x, y) {
  if (!inherits(x, "bt_number") && !inherits(y, "bt_number")) x <- as.dd(x)
  .bt_binary("hypot", x, y)
}
cbrt <- function(x) .bt_unary("cbrt", x)
erf <- function(x) .bt_unary("erf", x)
erfc <- function(x) .bt_unary("erfc", x)

# The constants pi, e and ln2 as the nearest dd or qd (the nearest rule of
# the decimal parser on 130 digits, far more than a qd holds).
.bt_constants <- c(
  pi = paste0("3.14159265358979323846264338327950288419716939937510582097494459230781640628",
              "6208998628034825342117067982148086513282306647093844610"),
  e = paste0("2.71828182845904523536028747135266249775724709369995957496696762772407663035",
             "35475945713821785251664274274663919320030599218174135970"),
  ln2 = paste0("0.6931471805599453094172321214581765680755001343602552541206800094933936219",
               "69694715605863326996418687542001481020570685733685520235800"))
bt_const <- function(name = c("pi", "e", "ln2"), type = c("dd", "qd")) {
  name <- match.arg(name)
  type <- match.arg(type)
  if (type == "dd") as.dd(.bt_constants[[name]]) else as.qd(.bt_constants[[name]])
}

# R's Math group (?Math): the functions a dd or qd method can stand for
# (log2 and log10 dispatch through it too).
.bt_math_group <- c("abs", "sign", "sqrt", "floor", "ceiling", "trunc", "round", "signif",
                    "exp", "log", "expm1", "log1p", "log2", "log10", "cos", "sin", "tan",
                    "cospi", "sinpi", "tanpi", "acos", "asin", "atan", "cosh", "sinh", "tanh",
                    "acosh", "asinh", "atanh", "lgamma", "gamma", "digamma", "trigamma",
                    "cumsum", "cumprod", "cummax", "cummin")

# R's names of operations of the table that R names otherwise: R's round
# halves to even (IEC 60559), the table's rint; the table's round (halves
# away from zero) is reached as ddround / qdround.
.bt_r_names <- c(ceil = "ceiling", tgamma = "gamma", rint = "round")

# R's name of the operation op: NA for an operation whose name R gives to
# another (round).
.bt_r_name <- function(op) {
  if (op %in% names(.bt_r_names)) return(.bt_r_names[[op]])
  if (op %in% .bt_r_names) return(NA_character_)
  op
}

# The functions of the Math group that the table has for numbers of k
# words: R's names of the operations of its generated element-wise and
# scalar exports that R's Math group has (an export of another operation
# is reached by its own name).
.bt_math <- function(k) {
  ops <- vapply(Filter(function(e) e$k == k && e$shape %in% c("elementwise", "scalar"),
                       .bt$table$exports), .bt_operation, "")
  ops <- unique(ops[!is.na(ops)])
  r <- vapply(ops, .bt_r_name, "", USE.NAMES = FALSE)
  r[!is.na(r) & r %in% .bt_math_group]
}

# A member of the Math group (sqrt, exp, sin, cos, tan, log, atan, floor,
# ceiling, round, gamma ...) of every element: the export generated from the
# kernel of that operation (dd_exp for exp of a dd; bitetra's IEEE-grade
# ieee_dd_exp before it; ceiling is ceil, gamma tgamma, round rint), the
# element-wise one (one call for the whole array) rather than a scalar one.
# round takes digits = 0 only; log(x, base) is log(x) / log(base), log2 and
# log10 for the bases 2 and 10.  bitetra's forms give no failure answers:
# the value, or +-Inf, NaN and signed zeros as IEEE 754 gives them.
Math.bt_number <- function(x, ...) {
  f <- .Generic
  w <- unname(unclass(x))
  k <- length(w)
  args <- list(...)
  if (f == "round" && length(args) > 0) {
    if (!identical(as.numeric(args[[1]]), 0)) {
      .bt_stop("round", "dd and qd numbers round to whole numbers only (digits = 0)")
    }
    args <- list()
  }
  if (f == "log" && length(args) > 0) {
    base <- args[[1]]
    if (!inherits(base, "bt_number") && identical(as.numeric(base), 2)) return(log2(x))
    if (!inherits(base, "bt_number") && identical(as.numeric(base), 10)) return(log10(x))
    return(log(x) / log(if (inherits(base, "bt_number")) base else .bt_new(.bt_words(base, k, "log"))))
  }
  op <- if (f %in% .bt_r_names) names(.bt_r_names)[match(f, .bt_r_names)] else f
  name <- .bt_export_of(c("elementwise", "scalar"), k, op)
  if (is.null(name)) {
    .bt_stop(f, "not provided for ", .bt_type(k), " numbers (they have ",
             paste(.bt_math(k), collapse = ", "), ")")
  }
  if (length(args) > 0) .bt_stop(f, "takes one argument for dd and qd numbers")
  .bt_new(do.call(.bt_fun(name), w))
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
  if (f == "sum") return(.bt_new(as.list(do.call(.bt_fun(.bt_export_of("sum", length(w))), w))))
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
  r <- do.call(.bt_fun(.bt_export_of("tostr", length(w))), c(w, list(digits = digits)))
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
  parsed <- do.call(.bt_fun(.bt_export_of("fromstr", k)), list(ifelse(is.na(x), "nan", x)))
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
      return(.bt_new(do.call(.bt_fun(.bt_export_of("binary", 2L, "add")), w)))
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
    r <- do.call(.bt_fun(.bt_export_of("gauss", k)), c(aw, lapply(bw, `[`, rows)))
    for (j in seq_len(k)) x[[j]][rows] <- r[[j]]
  }
  .bt_new(x)
}

# The solution of A x = b (A square; b a vector or a matrix of right-hand
# sides) by Gaussian elimination with partial pivoting, through
# ddgauss/qdgauss (one call per right-hand side).
dd_solve <- function(A, b) .bt_solve(2L, A, b, "dd_solve")
qd_solve <- function(A, b) .bt_solve(4L, A, b, "qd_solve")

# Sourced as a script, the code reads the table beside it (or the source
# tree's) now and makes the functions of the exports in the environment it
# is sourced into.  The package reads its copy in .onLoad instead
# (R/zzz.R): its code is evaluated when it is installed.
.bt_script <- Filter(Negate(is.null), lapply(sys.frames(), function(f) f$ofile))
if (length(.bt_script) > 0) {
  .bt_setup(.bt_table_beside(dirname(.bt_script[[length(.bt_script)]])), environment())
}
rm(.bt_script)
