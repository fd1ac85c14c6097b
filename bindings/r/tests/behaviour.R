# behaviour.R: what the R functions add to the C calls, with the libraries
# of BINOTETRA_LIBDIR: failure answers reported (warning, option
# binotetra.failure, bt_failed), one exponent per element in qdpow, lower
# components that default to zero or expand from a scalar, argument errors
# that name what the caller passed, and bt_load() refusing a folder without
# libraries.  Run by R CMD check on the installed package, and by the test
# host.r.behaviour on the sourced script (which defines ddsqrt first).
if (!exists("ddsqrt")) library(binotetra)

failures <- 0
fail <- function(...) {
  cat("# FAIL", ..., "\n")
  failures <<- failures + 1
}
expect <- function(what, got, want) {
  bits <- bt_bits(unlist(got))
  if (!identical(bits, want)) fail(what, ":", bits, "expected", want)
}
# The warnings of expr (their messages) and its value.
warnings_of <- function(expr) {
  msgs <- character(0)
  value <- withCallingHandlers(expr, warning = function(w) {
    msgs <<- c(msgs, conditionMessage(w))
    invokeRestart("muffleWarning")
  })
  list(value = value, warnings = msgs)
}
error_of <- function(expr) {
  tryCatch({
    expr
    ""
  }, error = function(e) conditionMessage(e))
}
expect_error <- function(what, expr, pattern) {
  msg <- error_of(expr)
  if (!grepl(pattern, msg, fixed = TRUE)) {
    fail(what, ": error", shQuote(msg), "does not contain", shQuote(pattern))
  }
}
zero <- "0000000000000000"
one <- "3ff0000000000000"

# 1. Failure answers of binofun and tetrafun: a warning naming the function
# and the count, bt_failed() telling which elements, NaN results of NaN
# arguments not counted.
x <- seq(2.9e16, 3.0e16, length.out = 8)
cases <- list(
  list("ddexp", function() ddexp(c(1, 800, NaN)), c(FALSE, TRUE, FALSE), c(zero, one)),
  list("qdexp", function() qdexp(c(709, -1)), c(TRUE, FALSE),
       c(zero, one, "4000000000000000", "4008000000000000")),
  list("ddsin", function() ddsin(x), c(TRUE, FALSE, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE),
       c(zero, "4024000000000000")),
  list("ddcos", function() ddcos(4.403536344177765e31), TRUE, c(zero, "4024000000000000")),
  # A low word far above its high word takes the table step out of range.
  list("ddtan", function() ddtan(c(1, 3.4709783805843574e272), c(2^120, 0)), c(TRUE, TRUE),
       c(zero, "4034000000000000")),
  # Beyond the reduction's range (finite, |x| >= 2^106) the quadrant answer.
  list("ddsin", function() ddsin(c(2^106, 1, -1e301)), c(TRUE, FALSE, TRUE),
       c(zero, "4024000000000000")),
  list("qdsin", function() qdsin(c(1e300, 0.5, 1e302)), c(TRUE, FALSE, TRUE),
       c(zero, zero, zero, one)),
  list("qdcos", function() qdcos(1e300), TRUE, c(zero, zero, zero, one))
)
# bitetra's forms of the same functions on the same arguments give values
# (or +Inf, NaN as IEEE 754 says), no failure answer and no warning, even
# under binotetra.failure = "error".
old <- options(binotetra.failure = "error")
for (case in cases) {
  name <- paste0(case[[1]], "v")
  if (!exists(name)) next
  call <- body(case[[2]])
  call[[1]] <- as.name(name)
  got <- warnings_of(eval(call))
  if (length(got$warnings) != 0 || any(bt_failed(got$value, name))) {
    fail(name, ": warned or gave a failure answer:", got$warnings)
  }
}
options(old)
for (case in cases) {
  name <- case[[1]]
  got <- warnings_of(case[[2]]())
  failed <- bt_failed(got$value, name)
  count <- sum(case[[3]])
  if (!identical(as.vector(failed), case[[3]])) {
    fail(name, ": bt_failed gives", failed, "expected", case[[3]])
  }
  first <- which(case[[3]])[1]
  expect(paste(name, "failure answer"), lapply(got$value, `[`, first), case[[4]])
  want <- paste0(name, ": ", count, if (count == 1) " element holds" else " elements hold",
                 " the failure answer")
  if (length(got$warnings) != 1 || !startsWith(got$warnings, want)) {
    fail(name, ": warnings", shQuote(got$warnings), "expected one starting", shQuote(want))
  }
}
# qdtan's failure answer is NaN: told apart from the NaN of a NaN argument.
a <- c(1e300, NaN, 0.5)
got <- warnings_of(qdtan(a))
if (!identical(bt_failed(got$value, "qdtan", a), c(TRUE, FALSE, FALSE)) ||
    length(got$warnings) != 1 || !startsWith(got$warnings, "qdtan: 1 element holds")) {
  fail("qdtan: failure answers", got$warnings)
}
expect_error("bt_failed of qdtan without the argument", bt_failed(got$value, "qdtan"),
             "bt_failed(r, \"qdtan\", a)")
if (length(warnings_of(ddexp(c(NaN, 1)))$warnings) != 0) fail("ddexp(NaN) warned")
if (any(bt_failed(ddsqrt(c(1, 2)), "ddsqrt"))) fail("bt_failed of ddsqrt is not all FALSE")
# The option binotetra.failure: ignore, error, nan, and a bad value.
old <- options(binotetra.failure = "ignore")
got <- warnings_of(ddexp(800))
if (length(got$warnings) != 0) fail("binotetra.failure = ignore still warns")
expect("ddexp(800), ignored", got$value, c(zero, one))
options(binotetra.failure = "error")
expect_error("binotetra.failure = error", qdexp(710), "qdexp: 1 element holds")
cond <- tryCatch(qdexp(710), error = function(e) e)
if (!inherits(cond, "binotetra_failure")) fail("the error is no binotetra_failure condition")
options(binotetra.failure = "nan")
got <- warnings_of(ddexp(c(800, 0)))
expect("binotetra.failure = nan", got$value, c("7ff8000000000000", one, "7ff8000000000000", zero))
if (length(got$warnings) != 0) fail("binotetra.failure = nan warns")
options(binotetra.failure = "quiet")
expect_error("a bad binotetra.failure", ddexp(800), "binotetra.failure")
options(old)
seen <- FALSE
withCallingHandlers(suppressWarnings(ddexp(800)), warning = function(w) seen <<- TRUE)
if (seen) fail("suppressWarnings does not silence the warning")

# 2. qdpow: the exponent is one number or has the shape of x.
expect("qdpow(c(2, 2), e = c(3, 5))", qdpow(c(2, 2), e = c(3, 5))$c0,
       c("4020000000000000", "4040000000000000"))
m <- matrix(c(2, 3, 2, 3), 2, 2)
e <- matrix(c(2, 2, 3, -1), 2, 2)
r <- qdpow(m, e = e)
one_by_one <- vapply(1:4, function(i) qdpow(m[i], e = e[i])$c1, 0)
if (!identical(bt_bits(r$c1), bt_bits(one_by_one)) || !identical(dim(r$c0), dim(m))) {
  fail("qdpow with a matrix of exponents differs from its elements")
}
expect_error("qdpow with too many exponents", qdpow(c(2, 2), e = c(1, 2, 3)), "e has 3 elements")
expect_error("qdpow with an exponent vector for a matrix", qdpow(m, e = c(1, 2, 3, 4)),
             "the shape of a0")
expect_error("qdpow without e", qdpow(3), "argument e is missing")

# 3. Lower components: missing ones are zero, a scalar expands; messages
# name the argument the caller passed.
expect("ddsqrt(c(1, 2, 3), 0)", ddsqrt(c(1, 2, 3), 0), bt_bits(unlist(ddsqrt(c(1, 2, 3), c(0, 0, 0)))))
expect("qdsqrt(4)", qdsqrt(4), c("4000000000000000", zero, zero, zero))
expect_error("ddsqrt with a short low word", ddsqrt(c(1, 2, 3), c(0, 0)),
             "a_lo has 2 elements but a_hi has 3")
h <- diag(3) + 1
expect_error("ddgauss(H, b)", ddgauss(h, c(1, 2, 3)), "ddgauss(a, b_hi = b)")
expect_error("ddip(x, y)", ddip(c(1, 2), c(3, 4)), "ddip(x, y_hi = y)")
expect_error("qdip(x, y)", qdip(c(1, 2), c(3, 4)), "qdip(x, y0 = y)")
expect_error("qdgauss(H, b)", qdgauss(h, c(1, 2, 3)), "qdgauss(a, b0 = b)")
expect("ddgauss(H, b_hi = b)", ddgauss(h, b_hi = c(4, 4, 4))$x_hi, rep(one, 3))
expect("ddip(x, y_hi = y)", ddip(c(1, 2), y_hi = c(3, 4)), c("4026000000000000", zero))
expect_error("a list for a component", ddsqrt(ddsqrt(2)), "pass the components")

# 4. bt_load: a folder without libraries is an error naming it.
expect_error("bt_load(\"/nonexistent\")", bt_load("/nonexistent"), "/nonexistent")

if (failures > 0) stop(failures, " failures")
cat("# R behaviour: failure answers, exponents, arguments and bt_load checked\n")
