# linalg.R: %*%, crossprod, solve, chol and kappa on dd and qd matrices
# against the raw bitetralin calls they stand on (bits in hex), exact
# cases, errors, and the thread setting.  Run by R CMD check on the
# installed package, and by the test host.r.linalg on the sourced script.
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
expect_error <- function(what, expr, pattern) {
  msg <- tryCatch({
    expr
    ""
  }, error = conditionMessage)
  if (!grepl(pattern, msg, fixed = TRUE)) fail(what, ": error", shQuote(msg), "lacks", shQuote(pattern))
}
seed <- 20270104
cat("# R linalg: seed", seed, "\n")
set.seed(seed)

# Matrices with non-zero low words.
rnd <- function(type, r, c) {
  x <- (if (type == "dd") as.dd else as.qd)(matrix(runif(r * c, -1, 1), r, c)) / 3
  x
}
w <- function(x) unname(unclass(x))
one <- function(k, v) c(v, double(k - 1))
raw_gemm <- function(type, transa, a, b) {
  k <- if (type == "dd") 2L else 4L
  conv <- if (type == "dd") as.dd else as.qd
  a <- conv(a)
  b <- conv(b)
  da <- dim(w(a)[[1]])
  m <- if (transa == 1) da[2] else da[1]
  inner <- if (transa == 1) da[1] else da[2]
  n <- dim(w(b)[[1]])[2]
  f <- get(paste0(type, "gemm"))
  r <- do.call(f, c(list(transa, 0, m, n, inner, one(k, 1)), w(a), list(da[1]), w(b),
                    list(inner, one(k, 0)), rep(list(matrix(0, m, n)), k), list(m)))
  check(paste(type, "gemm info"), r$info == 0)
  r[seq_len(k)]
}

for (type in c("dd", "qd")) {
  k <- if (type == "dd") 2L else 4L
  a <- rnd(type, 3, 4)
  b <- rnd(type, 4, 2)
  # (what, the product, the raw call's words)
  cases <- list(
    list("A %*% B", a %*% b, raw_gemm(type, 0, a, b)),
    list("crossprod(B, B)", crossprod(b, b), raw_gemm(type, 1, b, b)),
    list("crossprod(B)", crossprod(b), raw_gemm(type, 1, b, b)),
    list("A %*% numeric", a %*% matrix(1:4, 4, 1), raw_gemm(type, 0, a, matrix(1:4, 4, 1))),
    list("numeric %*% B", matrix(1:4, 1, 4) %*% b, raw_gemm(type, 0, matrix(1:4, 1, 4), b)))
  for (cs in cases) same(paste(type, cs[[1]]), cs[[2]], cs[[3]])
  # Vectors as base R takes them: a row on the left, a column on the right.
  v <- rnd(type, 4, 1)
  vd <- v
  dim(vd) <- NULL
  same(paste(type, "vector %*% vector"), vd %*% vd, raw_gemm(type, 1, v, v))
  same(paste(type, "matrix %*% vector"), a %*% vd, raw_gemm(type, 0, a, v))
  same(paste(type, "vector %*% matrix"), vd %*% b, raw_gemm(type, 1, v, b))
  check(paste(type, "dims"), identical(dim(a %*% b), c(3L, 2L)))

  n <- 4L
  s <- rnd(type, n, n)
  rhs <- rnd(type, n, 2)
  r <- do.call(get(paste0(type, "gesv")), c(list(n, 2, w(s)[[1]]), w(s)[-1], list(n, n), w(rhs), list(n)))
  same(paste(type, "solve(A, B)"), solve(s, rhs), r[k + 1 + seq_len(k)])
  same(paste(type, "solve(A, b)"), solve(s, as.vector(w(rhs)[[1]][, 1])),
       lapply(do.call(get(paste0(type, "gesv")),
                      c(list(n, 1), w(s), list(n, n, w(rhs)[[1]][, 1]),
                        rep(list(double(n)), k - 1), list(n)))[k + 1 + seq_len(k)], as.vector))
  f <- do.call(get(paste0(type, "getrf")), c(list(n, n), w(s), list(n, n)))
  inv <- do.call(get(paste0(type, "getri")), c(list(n), f[seq_len(k)], list(n, f$ipiv)))
  same(paste(type, "solve(A)"), solve(s), inv[seq_len(k)])

  spd <- crossprod(s) + diag(n)
  u <- do.call(get(paste0(type, "potrf")), c(list(1, n), w(spd), list(n)))
  check(paste(type, "potrf info"), u$info == 0)
  same(paste(type, "chol"), chol(spd), lapply(u[seq_len(k)], function(m) {
    m[lower.tri(m)] <- 0
    m
  }))
}

# Exact cases: a dd inner product that binary64 loses, a permutation's
# inverse (pivoting), a Cholesky factor and a condition number known exactly.
same("cancelling dot", as.dd(c(1e16, 1, -1e16)) %*% c(1, 1, 1), list(matrix(1), matrix(0)))
p <- matrix(c(0, 0, 1, 1, 0, 0, 0, 1, 0), 3, 3)
same("inverse of a permutation", solve(as.dd(p)), list(t(p), matrix(0, 3, 3)))
same("chol exact", chol(as.qd(matrix(c(4, 2, 2, 10), 2, 2))),
     list(matrix(c(2, 0, 1, 3), 2, 2), matrix(0, 2, 2), matrix(0, 2, 2), matrix(0, 2, 2)))
dg <- as.dd(diag(c(1, 2^-40, 3)))
same("kappa O", kappa(dg), list(3 * 2^40, 0))
same("kappa I", kappa(dg, norm = "I"), list(3 * 2^40, 0))
check("kappa singular", is.infinite(as.double(kappa(as.dd(matrix(c(1, 2, 2, 4), 2, 2))))))

expect_error("singular solve", solve(as.dd(matrix(c(1, 2, 2, 4), 2, 2)), c(1, 1)), "exactly singular")
expect_error("singular inverse", solve(as.dd(matrix(c(1, 2, 2, 4), 2, 2))), "exactly singular")
expect_error("not positive definite", chol(as.dd(matrix(c(1, 2, 2, 1), 2, 2))),
             "leading minor of order 2")
expect_error("non-conformable", as.dd(matrix(1, 2, 3)) %*% matrix(1, 2, 3), "non-conformable")
expect_error("not square", solve(as.dd(matrix(1, 2, 3)), c(1, 1)), "must be square")

# Other classes reach base R's functions.
check("base %*%", identical(matrix(1:4, 2) %*% matrix(1:4, 2), base::`%*%`(matrix(1:4, 2), matrix(1:4, 2))))
check("base crossprod", identical(crossprod(matrix(1:4, 2)), base::crossprod(matrix(1:4, 2))))

# The thread count: set and read back, the option applied by the next
# call, the same bits for 1 and 3 threads on a product the pool takes.
before <- bt_threads()
check("threads default", before >= 1)
for (n in c(1, 3, 7)) check(paste("threads", n), bt_threads(n) == n)
expect_error("negative threads", bt_threads(-1), "thread count")
big <- rnd("dd", 70, 70)
bt_threads(1)
p1 <- big %*% big
options(binotetra.threads = 3)
p3 <- big %*% big
check("option applied", bt_threads() == 3)
same("3 threads against 1", p3, p1)
options(binotetra.threads = NULL)
bt_threads(before)

if (failures > 0) stop(failures, " failure(s)")
cat("# R linalg: all passed\n")
