# native.R: the classes dd and qd against the component-array functions
# (the raw calls) they stand on: arithmetic with recycling, widening and
# operand order, comparisons by exact value, the elementary functions (no
# failure answers), the edges of the range, sums, solving, text in and out, and the vector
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
# x ^ y is the power export of two operands (ddpower, qdpower); a qd
# without one raises to integer powers through qdpow.
same("dd ^ is ddpower", x^2, as.dd(ddpower(w$hi, w$lo, rep(2, 6), rep(0, 6))))
same("dd ^ one exponent per element", x^(x / 7),
     as.dd(do.call(ddpower, c(unname(w), unname(unclass(x / 7))))))
same("a number ^ dd", 2^x, as.dd(ddpower(rep(2, 6), rep(0, 6), w$hi, w$lo)))
if (exists("qdpower")) {
  same("qd ^ is qdpower", q^3L, as.qd(qdpower(u$c0, u$c1, u$c2, u$c3, rep(3, 6), 0 * u$c0, 0 * u$c0, 0 * u$c0)))
  same("qd ^ a fraction", q^0.5, as.qd(qdpower(u$c0, u$c1, u$c2, u$c3, rep(0.5, 6), 0 * u$c0, 0 * u$c0, 0 * u$c0)))
} else {
  same("qd ^ integer is qdpow", q^3L, as.qd(qdpow(u$c0, u$c1, u$c2, u$c3, e = 3)))
  same("qd ^ one exponent per element", q^(1:6),
       as.qd(qdpow(u$c0, u$c1, u$c2, u$c3, e = 1:6)))
  expect_error("qd ^ a fraction", q^0.5, "integer")
}

# 1b. Rounding, floor division and modulo: exact, with the cases the lower
# words decide.  Each case: the number, floor, ceiling, trunc, round
# (halves to even), as words.
t60 <- 2^-60
rounding <- list(
  list(list(1, -t60), 0, 1, 0, 1), list(list(1, t60), 1, 2, 1, 1),
  list(list(-1, t60), -1, -0, -0, -1), list(list(2.5, 2^-70), 2, 3, 2, 3),
  list(list(2.5, -2^-70), 2, 3, 2, 2), list(list(2.5, 0), 2, 3, 2, 2),
  list(list(-2.5, 0), -3, -2, -2, -2), list(list(2^60, 0.5), 2^60, list(2^60, 1), 2^60, 2^60),
  list(list(2^60, 1.5), list(2^60, 1), list(2^60, 2), list(2^60, 1), list(2^60, 2)))
for (rc in rounding) {
  for (type in c("dd", "qd")) {
    num <- if (type == "dd") as.dd(rc[[1]]) else as.qd(c(rc[[1]], 0, 0))
    want <- function(y) {
      y <- if (is.list(y)) y else list(y, 0)
      if (type == "dd") as.dd(y) else as.qd(c(y, 0, 0))
    }
    what <- paste(type, paste(unlist(rc[[1]]), collapse = " + "))
    same(paste("floor of", what), floor(num), want(rc[[2]]))
    same(paste("ceiling of", what), ceiling(num), want(rc[[3]]))
    same(paste("trunc of", what), trunc(num), want(rc[[4]]))
    same(paste("round of", what), round(num), want(rc[[5]]))
  }
}
check("round with digits = 0", identical(bits(round(as.dd(2.5), 0)), bits(as.dd(2))))
expect_error("round to decimal places", round(x, 2), "digits = 0")
# a, b, a %/% b, a %% b (R's: floor of the quotient, the sign of b).
divmod <- list(
  list(7, 3, 2, 1), list(-7, 3, -3, 2), list(7, -3, -3, -2), list(-7.5, -2, 3, -1.5),
  list(list(1, -t60), 1, 0, list(1, -t60)), list(list(-1, t60), 1, -1, t60),
  list(list(6, -t60), 3, 1, list(3, -t60)), list(list(6, t60), -3, -3, list(-3, t60)),
  list(list(2^70, 1), 3, list(sum(2^(68 - 2 * (0:26))), 21845), 2), list(-1, Inf, -1, Inf),
  list(5, 0, Inf, NaN))
for (d in divmod) {
  for (type in c("dd", "qd")) {
    mk <- function(y) {
      y <- if (is.list(y)) y else list(y, if (is.nan(y)) NaN else 0)
      rest <- if (is.nan(y[[2]])) NaN else 0
      if (type == "dd") as.dd(y) else as.qd(c(y, rest, rest))
    }
    what <- paste(type, paste(unlist(d[[1]]), collapse = " + "), "by", d[[2]])
    num <- mk(d[[1]])
    same(paste(what, "%/%"), num %/% d[[2]], mk(d[[3]]))
    same(paste(what, "%%"), num %% d[[2]], mk(d[[4]]))
  }
}
check("%/% and %% of numbers and a dd matrix keep the dimensions",
      identical(dim(m %% 2), c(2L, 3L)) && identical(dim(7 %/% m), c(2L, 3L)))

# 1c. The functions base R does not dispatch (masked by the package's), the
# helpers and the Math group members under R's names.
same("atan2 is ddatan2", atan2(x, x / 3), as.dd(do.call(ddatan2, c(unname(w), unname(unclass(x / 3))))))
check("atan2 of numbers is base R's", identical(atan2(1, -1), base::atan2(1, -1)))
same("hypot is ddhypot", hypot(x, 2), as.dd(ddhypot(w$hi, w$lo, rep(2, 6), rep(0, 6))))
same("hypot of numbers is a dd", hypot(3, 4), as.dd(5))
same("cbrt of a number is a dd", cbrt(27), as.dd(3))
same("gamma is ddtgamma", gamma(x), as.dd(ddtgamma(w$hi, w$lo)))
same("ceiling is ddceil", ceiling(q), as.qd(qdceil(u$c0, u$c1, u$c2, u$c3)))
same("round is ddrint", round(x * 7), as.dd(do.call(ddrint, unname(unclass(x * 7)))))
same("log2 is ddlog2", log2(x), as.dd(ddlog2(w$hi, w$lo)))
same("log with base 10 is qdlog10", log(q, 10), as.qd(qdlog10(u$c0, u$c1, u$c2, u$c3)))
constants <- list(
  list("pi", "dd", "400921fb54442d18 3ca1a62633145c07"),
  list("pi", "qd", "400921fb54442d18 3ca1a62633145c07 b92f1976b7ed8fbc 35c4cf98e804177d"),
  list("e", "dd", "4005bf0a8b145769 3ca4d57ee2b1013a"),
  list("e", "qd", "4005bf0a8b145769 3ca4d57ee2b1013a b92618713a31d3e2 35cc5a6d2b53c26d"),
  list("ln2", "dd", "3fe62e42fefa39ef 3c7abc9e3b39803f"),
  list("ln2", "qd", "3fe62e42fefa39ef 3c7abc9e3b39803f 3907b57a079a1934 b5aace93a4ebe5d1"))
for (cst in constants) {
  got <- paste(bits(bt_const(cst[[1]], cst[[2]])), collapse = " ")
  if (!identical(got, cst[[3]])) fail("bt_const", cst[[1]], cst[[2]], ":", got)
}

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

# 3. Elementary functions through the array exports, which give no failure
# answers.
for (f in c("sqrt", "exp", "sin", "cos", "tan", "log")) {
  raw <- c(sqrt = "sqrt", exp = "expv", sin = "sinv", cos = "cosv", tan = "tanv", log = "log")[[f]]
  same(paste0(f, "(dd)"), get(f)(m), as.dd(get(paste0("dd", raw))(unclass(m)$hi, unclass(m)$lo)))
  same(paste0(f, "(qd)"), get(f)(q), as.qd(do.call(get(paste0("qd", raw)), unname(u))))
}
expect_error("abs", abs(x), "not provided")
same("log with base 2 is log2", log(x, 2), log2(x))
same("log with another base", log(x, 3), log(x) / log(as.dd(3)))
# The natives give no failure answers (bitetra's forms): no warning, and
# under binotetra.failure = "error" no error; the raw calls keep theirs.
old <- options(binotetra.failure = "error")
check("exp(dd(800)) is +Inf, no warning", warning_of(r <- exp(as.dd(c(1, 800)))) == "" &&
        identical(bits(r)[c(2, 4)], c("7ff0000000000000", "0000000000000000")))
check("tan(qd(1e300)) is a value", warning_of(r <- tan(as.qd(1e300))) == "" &&
        bits(r)[1] == "3ff6be411f37ac77")
expect_error("the raw ddexp still reports", ddexp(800), "ddexp: 1 element")
options(old)

# The edges of the range: (what, the native result, the raw call of
# bitetra's export, its leading words: every word where IEEE 754's rules
# give them, else the leading word, the nearest binary64 of the true value).
pi51 <- "3.14159265358979323846264338327950288419716939937510"
a <- as.dd(list(0x1.27457fa579b6cp+0, -0x1.fed5d2960e845p-54))
b <- as.dd(list(0x1.27457fa579b6bp+0, 0x1.ff79316a52c70p-54))
p <- as.dd(pi51)
zero <- "0000000000000000"
inf <- "7ff0000000000000"
ninf <- "fff0000000000000"
nzero <- "8000000000000000"
nanw <- "7ff8000000000000"
edges <- list(
  list("sin(dd(1e300))", sin(as.dd(1e300)), ddsinv(1e300), "bfea2c16b010e385"),
  list("cos(dd(1e300))", cos(as.dd(1e300)), ddcosv(1e300), "bfe2699022adc4c1"),
  list("tan(dd(1e300))", tan(as.dd(1e300)), ddtanv(1e300), "3ff6be411f37ac77"),
  list("sin(qd(1e100))", sin(as.qd(1e100)), qdsinv(1e100), "bfd85c5e5b929359"),
  list("sin(dd(1e30))", sin(as.dd(1e30)), ddsinv(1e30), "3f831c608f107767"),
  list("sin(dd(1e22))", sin(as.dd(1e22)), ddsinv(1e22), "bfeb453ab76bf397"),
  list("sin(p)", sin(p), do.call(ddsinv, unname(unclass(p))), "b92f1976b7ed8fbc"),
  list("cos(p/2)", cos(p / 2), do.call(ddcosv, unname(unclass(p / 2))), "b91f1976b7ed8fbc"),
  list("tan(p/2)", tan(p / 2), do.call(ddtanv, unname(unclass(p / 2))), "c6c0769b1bb38249"),
  list("dd(1)/0", as.dd(1) / 0, dddiv(1, 0, 0, 0), c(inf, zero)),
  list("dd(-1)/0", as.dd(-1) / 0, dddiv(-1, 0, 0, 0), c(ninf, zero)),
  list("dd(1)/dd(-0)", as.dd(1) / as.dd(-0), dddiv(1, 0, -0, 0), c(ninf, zero)),
  list("dd(Inf)+1", as.dd(Inf) + 1, ddadd(Inf, 0, 1, 0), c(inf, zero)),
  list("dd(Inf)*2", as.dd(Inf) * 2, ddmul(Inf, 0, 2, 0), c(inf, zero)),
  list("dd(1e308)+dd(1e308)", as.dd(1e308) + as.dd(1e308), ddadd(1e308, 0, 1e308, 0), c(inf, zero)),
  list("dd(0)/0", as.dd(0) / 0, dddiv(0, 0, 0, 0), c(nanw, nanw)),
  list("dd(1.4e300)*1", as.dd(1.4e300) * 1, ddmul(1.4e300, 0, 1, 0), "7e40b95d9266b8ba"),
  list("dd(3)/1e305", as.dd(3) / 1e305, dddiv(3, 0, 1e305, 0), "00b5111453dbe818"),
  list("dd(1e301)*1e-10", as.dd(1e301) * 1e-10, ddmul(1e301, 0, 1e-10, 0), "7c59a742461887f7"),
  list("exp(dd(709.5))", exp(as.dd(709.5)), ddexpv(709.5), "7fe81e9b4b52d0c9"),
  list("exp(dd(-709.5))", exp(as.dd(-709.5)), ddexpv(-709.5), "00054e90c99fb878"),
  list("b - a", b - a, do.call(ddsub, c(unname(unclass(b)), unname(unclass(a)))), "bc1b0fbff9eb4b00"),
  list("dd(-0)+dd(-0)", as.dd(-0) + as.dd(-0), ddadd(-0, 0, -0, 0), c(nzero, zero)),
  list("dd(-0)*5", as.dd(-0) * 5, ddmul(-0, 0, 5, 0), c(nzero, zero)),
  list("dd(0)*-1", as.dd(0) * -1, ddmul(0, 0, -1, 0), c(nzero, zero)))
# The quad-double square roots, once the table's qd sqrt is IEEE-grade.
qdsqrtv_kernel <- Filter(function(e) e$name == "qdsqrtv",
                         get(".bt", envir = environment(as.dd))$table$exports)
if (length(qdsqrtv_kernel) == 1 && startsWith(qdsqrtv_kernel[[1]]$kernel, "ieee_")) {
  edges <- c(edges, list(
    list("sqrt(qd(Inf))", sqrt(as.qd(Inf)), qdsqrtv(Inf), c(inf, zero, zero, zero)),
    list("sqrt(qd(1e-301))", sqrt(as.qd(1e-301)), qdsqrtv(1e-301), "20b08febd069895a"),
    list("sqrt(qd(1e301))", sqrt(as.qd(1e301)), qdsqrtv(1e301), "5f2ee9eda5891d4d"),
    list("sqrt(qd(1e299))", sqrt(as.qd(1e299)), qdsqrtv(1e299), "5ef8bb24846db10b")))
}
for (e in edges) {
  got <- bits(e[[2]])
  if (!identical(got, bt_bits(unlist(e[[3]])))) {
    fail(e[[1]], ": native", got, "\n#   the C export", bt_bits(unlist(e[[3]])))
  }
  if (!identical(got[seq_along(e[[4]])], e[[4]])) fail(e[[1]], ":", got, "\n#   expected", e[[4]])
}
cat("# R native:", length(edges), "cases at the edges of the range\n")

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
