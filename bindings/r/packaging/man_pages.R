# man_pages.R PACKAGE [OUT]: a help page for every export of the export
# table that has none among PACKAGE/man, written to OUT (by default
# PACKAGE/man; with OUT given, a page for every export).  PACKAGE is a copy
# of the package source (bindings/r) whose R/binotetra.R reads the table
# (inst/exports.def); the page gives the function's usage and says what its
# call shape takes and gives.  The pages written by hand (man/ddsqrt.Rd
# ...) say more and are kept.
args <- commandArgs(trailingOnly = TRUE)
package <- args[1]
out <- if (length(args) > 1) args[2] else file.path(package, "man")
all <- length(args) > 1
code <- new.env()
source(file.path(package, "R", "binotetra.R"), local = code)
table <- code$.bt$table
takes <- c(elementwise = "the components of one number array (any shape)",
           scalar = "the components of one number array, the export applied to every element",
           binary = "the components of two number arrays of one size (or the second one number)",
           power = "the components of one number array and the exponent",
           sum = "the components of one number array", ip = "the components of two vectors",
           norm = "the components of one vector", gauss = "a square matrix and a right-hand side",
           lu = "a square matrix", inv = "a square matrix",
           tostr = "the components of one number array, the digit count and the buffer size",
           fromstr = "a character vector")
rd <- function(x) gsub("([%{}\\\\])", "\\\\\\1", x)
dir.create(out, showWarnings = FALSE, recursive = TRUE)
written <- 0
for (e in table$exports) {
  file <- file.path(out, paste0(e$name, ".Rd"))
  if (!all && file.exists(file.path(package, "man", paste0(e$name, ".Rd")))) next
  f <- get(e$name, envir = code)
  formal <- formals(f)
  usage <- vapply(names(formal), function(n) {
    if (identical(formal[[n]], quote(expr = ))) n else paste(n, "=", deparse(formal[[n]]))
  }, "")
  shape <- if (e$shape %in% names(takes)) takes[[e$shape]] else
    "one argument per parameter of the export but its status and info cells, as its kind says"
  kernel <- if (is.na(e$kernel)) "" else paste0(" from the value kernel \\code{", e$kernel, "}")
  items <- vapply(names(formal), function(n) {
    j <- match(n, code$.bt_arg_names(e$params))
    what <- if (is.na(j)) "as for every export of this call shape" else
      paste0("the parameter ", rd(e$params[j]), " (", e$kinds[j], ") of the export")
    paste0("  \\item{", rd(n), "}{", what, "}")
  }, "")
  writeLines(c(
    paste0("\\name{", e$name, "}"), paste0("\\alias{", e$name, "}"),
    paste0("\\title{The export ", e$name, " of lib", e$library, "}"),
    "\\description{",
    paste0("The export \\code{", e$name, "} of lib", e$library, kernel, ", of call shape ",
           e$shape, " on numbers of ", e$k, " binary64 components, called through \\code{.C}: ",
           "it takes ", shape, ".  Results are bit for bit those of the C interface."),
    "}",
    "\\usage{", paste0(e$name, "(", paste(usage, collapse = ", "), ")"), "}",
    if (length(items) > 0) c("\\arguments{", items, "}"),
    "\\value{",
    paste0("The components of the result, as the functions of the call shape ", e$shape,
           " give them (see the R page of the documentation)."),
    "}"), file)
  written <- written + 1
}
cat("man_pages.R:", written, "help pages written to", out, "\n")
