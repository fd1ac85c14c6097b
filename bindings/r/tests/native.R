# native.R: the classes dd and qd against the component-array functions
# (the raw calls) they stand on: arithmetic with recycling, widening and
# operand order, comparisons by exact value, the elementary functions and
# their failure answers, sums, solving, text in and out, and the vector
# methods.  Run by R CMD check on the installed package, and by the test
# host.r.native on the sourced script.
if (!exists("as.dd")) library(binotetra)

failures <- 0
fail <- function(...) {
  cat("# FAIL", ..., "\n")
  failures <<- failures + 1
}
bits <- function(x) bt_bits(unlist(unclass(x)))
same <- function(what, got, want) {
  if (!identical(bits(got), bits(want))) fail(what, ":", bits(got), "\n#   expected", bits(want))
}
check <- function(what, ok) if (!isTRUE(ok)) fail(what)
error_of <- function(expr) tryCatch({
  expr
  ""
}, error = conditionMessage)
warning_of <- function(expr) {
  msg <- ""
  withCallingHandlers(expr, warning = function(w) {
    msg <<- conditionMessage(w)
    invokeRestart("muffleWarning")
  })
  msg
}
expect_error <- function(what, expr, pattern) {
  msg <- error_of(expr)
  if (!grepl(pattern, msg, fixed = TRUE)) fail(what, ": error", shQuote(msg), "lacks", shQuote(pattern))
}
seed <- 20261221
cat("# R native: seed", seed, "\n")
set.seed(seed)

# Operands with non-zero low words: results of the library.
x <- as.dd(runif(6, 1, 2)) / 3
y <- as.dd(runif(6, -2, 2)) / 7
q <- as.qd(runif(6, 1, 2)) / 3
w <- unclass(x)
v <- unclass(y)
u <- unclass(q)

# 1. Arithmetic: the raw exports with the operands in order, numbers as
# (x, 0), recycling and dimensions as in R, dd with qd widened exactly.
ops <- list(`+` = c("ddadd", "qdadd"), `-` = c("ddsub", "qdsub"), `*` = c("ddmul", "qdmul"),
            `/` = c("dddiv", "qddiv"))
for (op in names(ops)) {
  f <- get(op)
  dd <- get(ops[[op]][1])
  qd <- get(ops[[op]][2])
  same(paste("x", op, "y"), f(x, y), as.dd(dd(w$hi, w$lo, v$hi, v$lo)))
  same(paste("y", op, "x"), f(y, x), as.dd(dd(v$hi, v$lo, w$hi, w$lo)))
  same(paste("x", op, "2.5"), f(x, 2.5), as.dd(dd(w$hi, w$lo, b_hi = 2.5)))
  same(paste("2.5", op, "x"), f(2.5, x), as.dd(dd(rep(2.5, 6), 0, w$hi, w$lo)))
  same(paste("x", op, "q"), f(x, q), as.qd(qd(w$hi, w$lo, 0, 0, u$c0, u$c1, u$c2, u$c3)))
  same(paste("q", op, "x[1]"), f(q, x[1]),
       as.qd(qd(u$c0, u$c1, u$c2, u$c3, b0 = w$hi[1], b1 = w$lo[1])))
}
# dd_mul is not symmetric in its last bit: the order of the operands shows.
x200 <- as.dd(runif(200, 1, 2)) / 3
y200 <- as.dd(runif(200, 1, 2)) / 7
check("x * y differs from y * x somewhere", !identical(bits(x200 * y200), bits(y200 * x200)))
same("x * y is ddmul(x, y)", x200 * y200,
     as.dd(ddmul(unclass(x200)$hi, unclass(x200)$lo, unclass(y200)$hi, unclass(y200)$lo)))
check("dd + qd is a qd", is.qd(x + q) && is.qd(q + x) && is.dd(x + 1) && is.dd(1L + x))
m <- as.dd(matrix(1:6, 2, 3)) / 3
check("a matrix keeps its dimensions", identical(dim(m * 2), c(2L, 3L)) &&
        identical(dim(1:6 + m), c(2L, 3L)))
same("recycling a shorter operand", x[1:4] + y[1:2], x[1:4] + y[c(1, 2, 1, 2)])
check("recycling warns as R does",
      grepl("multiple", warning_of(x[1:3] + y[1:2])) && length(suppressWarnings(x[1:3] + y[1:2])) == 3)
check("a zero-length operand gives a zero-length result", length(x + double(0)) == 0)
expect_error("non-conformable arrays", m + as.dd(matrix(1:6, 3, 2)), "non-conformable")
expect_error("a character operand", x + "1", "character operand")
same("unary minus flips every word", -x, as.dd(list(-w$hi, -w$lo)))
same("qd ^ integer is qdpow", q^3L, as.qd(qdpow(u$c0, u$c1, u$c2, u$c3, e = 3)))
same("qd ^ one exponent per element", q^(1:6),
     as.qd(qdpow(u$c0, u$c1, u$c2, u$c3, e = 1:6)))
expect_error("dd ^", x^2, "as.qd(x)^k")
expect_error("qd ^ a fraction", q^0.5, "integer")
expect_error("%%", x %% 2, "not defined")

# 2. Comparisons by exact value: each case a, b and the sign of a - b.
# (0.0, 1.0) is the unnormalised failure answer of ddexp; (1, 2^-53, 2^-106)
# is a qd whose second word is a tie the third one breaks.
tiny <- 2^-1074
cmp <- list(
  list(as.dd(list(0, 1)), 1, 0), list(as.dd(list(0, 1)), as.dd(list(1, -tiny)), 1),
  list(as.dd(list(1, 2^-60)), 1, 1), list(as.dd(list(1, -2^-60)), 1, -1),
  list(as.dd(list(1, tiny)), as.dd(list(1, 0)), 1),
  list(as.qd(list(1, 2^-53, 2^-106, 0)), as.qd(list(1 + 2^-52, -2^-53, 2^-107, 0)), 1),
  list(as.qd(list(1, 2^-53, 2^-106, 0)), as.qd(list(1 + 2^-52, -2^-53, 2^-106, 0)), 0),
  list(as.dd("0.1"), as.qd("0.1"), -1), list(as.dd("0.1"), 0.1, -1),
  list(as.dd(-0), 0, 0), list(as.dd(Inf), .Machine$double.xmax, 1), list(as.dd(-Inf), -Inf, 0),
  list(as.dd(list(Inf, 1)), Inf, 0), list(as.dd(list(Inf, -Inf)), 0, NA),
  list(as.dd(NaN), NaN, NA), list(as.dd(.Machine$double.xmax), -.Machine$double.xmax, 1),
  list(x[1], x[1], 0), list(1 / as.qd(3), 1 / as.dd(3), 1))
for (i in seq_along(cmp)) {
  a <- cmp[[i]][[1]]
  b <- cmp[[i]][[2]]
  s <- cmp[[i]][[3]]
  got <- c(a == b, a != b, a < b, a <= b, a > b, a >= b, b < a, b == a)
  want <- c(s == 0, s != 0, s < 0, s <= 0, s > 0, s >= 0, s > 0, s == 0)
  if (!identical(got, want)) fail("comparison case", i, ":", got, "expected", want)
}
check("comparisons are element-wise and keep dimensions",
      identical(m > 1, matrix(c(FALSE, FALSE, FALSE, TRUE, TRUE, TRUE), 2, 3)))
check("a NaN element compares as NA", identical(as.dd(c(1, NaN)) == 1, c(TRUE, NA)))

# 3. Elementary functions through the array exports, failure answers
# reported as the option asks.
for (f in c("sqrt", "exp", "sin", "cos", "tan", "log")) {
  raw <- c(sqrt = "sqrt", exp = "expv", sin = "sinv", cos = "cosv", tan = "tanv", log = "log")[[f]]
  same(paste0(f, "(dd)"), get(f)(m), as.dd(get(paste0("dd", raw))(unclass(m)$hi, unclass(m)$lo)))
  same(paste0(f, "(qd)"), get(f)(q), as.qd(do.call(get(paste0("qd", raw)), unname(u))))
}
expect_error("abs", abs(x), "not provided")
expect_error("log with a base", log(x, 2), "one argument")
check("exp overflow warns", startsWith(warning_of(exp(as.dd(c(1, 800)))), "ddexpv: 1 element"))
check("qd tan out of range warns", startsWith(warning_of(tan(as.qd(1e300))), "qdtanv: 1 element"))
old <- options(binotetra.failure = "nan")
check("binotetra.failure = nan", identical(is.na(exp(as.dd(c(1, 800)))), c(FALSE, TRUE)))
options(binotetra.failure = "error")
expect_error("binotetra.failure = error", sin(as.qd(1e300)), "qdsinv: 1 element")
options(old)

# 4. Sums and the other Summary members.
same("sum(dd)", sum(x), as.dd(as.list(ddsum(w$hi, w$lo))))
same("sum of several, widened", sum(x, q, 1),
     as.qd(as.list(qdsum(c(w$hi, u$c0, 1), c(w$lo, u$c1, 0), c(0 * w$hi, u$c2, 0),
                         c(0 * w$hi, u$c3, 0)))))
same("sum(na.rm = TRUE)", sum(c(x, NaN), na.rm = TRUE), sum(x))
same("sum of nothing", sum(x[0]), as.dd(0))
same("max", max(x), x[which.max(w$hi)])
same("min of dd and qd", min(x, q), as.qd(c(x, q)[which.min(c(w$hi, u$c0))]))
same("range", range(y), c(y[which.min(v$hi)], y[which.max(v$hi)]))
check("max with a NaN", is.na(max(c(x, NaN))))
same("mean", mean(x), sum(x) / 6)
expect_error("prod", prod(x), "not provided")

# 5. Solving: the solution of ddgauss/qdgauss, one call per column of b.
a <- matrix(c(4, 1, 2, 1, 3, 1, 0, 1, 5), 3, 3)
ad <- as.dd(a) / 3
b <- as.dd(c(1, 2, 3)) / 7
r <- ddgauss(unclass(ad)$hi, unclass(ad)$lo, unclass(b)$hi, unclass(b)$lo)
same("dd_solve", dd_solve(ad, b), as.dd(list(r$x_hi, r$x_lo)))
r <- qdgauss(a, b0 = unclass(b)$hi, b1 = unclass(b)$lo)
same("qd_solve of numeric A and dd b", qd_solve(a, b), as.qd(list(r$x_c0, r$x_c1, r$x_c2, r$x_c3)))
bb <- as.dd(matrix(c(1, 2, 3, 4, 5, 6), 3, 2))
same("dd_solve of two right-hand sides", dd_solve(a, bb)[, 2], dd_solve(a, bb[, 2]))
expect_error("dd_solve of a qd", dd_solve(as.qd(a), b), "as.dd()")
expect_error("dd_solve with a short b", dd_solve(a, c(1, 2)), "3 rows")

# 6. Text: as.dd/as.qd through the parsers, format/print through the
# printers, shortest by default.
r <- ddfromstr(c("0.1", "-0x1.8p-3"))
same("as.dd(text)", as.dd(c("0.1", "-0x1.8p-3")), as.dd(r[1:2]))
r <- qdfromstr("1e-310")
same("as.qd(text)", as.qd("1e-310"), as.qd(r[1:4]))
check("malformed text warns and gives NaN",
      grepl("not a number", warning_of(z <- as.dd(c("1", "1_000")))) && identical(is.na(z), c(FALSE, TRUE)))
check("NA text is NaN", is.na(as.qd(NA_character_)))
same("as.qd(dd) is exact", as.qd(x), as.qd(list(w$hi, w$lo, 0, 0)))
same("as.dd(qd) rounds through ddadd", as.dd(q), as.dd(ddadd(u$c0, u$c1, b_hi = u$c2, b_lo = u$c3)))
same("as.dd of the component list", as.dd(ddsqrt(2)), sqrt(as.dd(2)))
# The binary64 0.1 as a dd is (0.1, 0): only its exact expansion reads
# back to a zero low word.
check("format, shortest", identical(format(as.dd(c(0.5, -0.1))),
                                    c("5e-01", "-1.000000000000000055511151231257827021181583404541015625e-01")))
check("format with digits", identical(format(as.dd(1) / 3, digits = 5), "3.3333e-01"))
old <- options(binotetra.digits = 4)
check("options(binotetra.digits =)", identical(capture.output(as.dd(1) / 3)[2], "[1] 3.333e-01"))
options(old)
check("as.character drops dimensions", identical(as.character(m[1, ], digits = 3),
                                                 c("3.33e-01", "1.00e+00", "1.67e+00")))
check("format keeps dimensions", identical(dim(format(m)), c(2L, 3L)))
check("the shortest text reads back to the same words", identical(bits(as.qd(format(q))), bits(q)))
check("print", identical(capture.output(print(as.dd(c(2, 0.5)) / 4)), c("<dd[2]>", "[1]    5e-01 1.25e-01")))
expect_error("format with too many digits", format(x, digits = 1101), "digits")
r <- ddtostr(1, 0, digits = 30, size = 10)
check("a buffer too small: the size needed", identical(r, list(text = "", status = 36L)))
check("a buffer of that size", ddtostr(1, 0, digits = 30, size = 36)$status == 0)
check("digits past the limit", ddtostr(1, digits = -1)$status == -1)

# 7. The vector methods.
check("length", length(x) == 6 && length(m) == 6 && identical(dim(m), c(2L, 3L)))
same("[", x[c(2, 4)], as.dd(list(w$hi[c(2, 4)], w$lo[c(2, 4)])))
same("[ on a matrix", m[2, ], as.dd(lapply(unclass(m), function(c) c[2, ])))
same("[[", x[[3]], x[3])
z <- x
z[2:3] <- c(1, 1)
same("[<- converts the value", z[2:3], as.dd(c(1, 1)))
expect_error("[<- of a qd into a dd", z[1] <- q[1], "as.dd()")
same("c widens", c(x[1], q[1], 2), as.qd(list(c(w$hi[1], u$c0[1], 2), c(w$lo[1], u$c1[1], 0),
                                              c(0, u$c2[1], 0), c(0, u$c3[1], 0))))
same("rep", rep(x[1:2], 2), x[c(1, 2, 1, 2)])
y <- c(as.dd(list(0, 1)), 0.5, NaN, 2, 1)
check("order, with words out of order and a NaN", identical(order(y), c(2L, 1L, 5L, 4L, 3L)))
check("rank", identical(rank(y), c(2.5, 1, 5, 4, 2.5)))
check("sort", identical(bits(sort(x)), bits(x[order(as.numeric(x))])))
check("as.numeric gives the leading words", identical(as.numeric(x), as.vector(w$hi)))

if (failures > 0) stop(failures, " failures")
cat("# R native: arithmetic, comparisons, functions, sums, solving, text and methods checked\n")
