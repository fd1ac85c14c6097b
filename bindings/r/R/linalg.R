# Linear algebra of dd and qd matrices through bitetralin's exports: the
# products %*% and crossprod (one ddgemm/qdgemm call), solve (gesv; the
# inverse by getrf and getri), chol (potrf, upper: R's convention), kappa
# (1 / the rcond estimate of gecon), and the thread count of the library
# (bt_threads, the option binotetra.threads).  Operands are converted as
# the arithmetic converts them: numbers get zero low words, a dd meeting a
# qd is widened exactly and the qd export is called.
#
# %*% and crossprod do not dispatch S3 methods in base R, so the package
# masks them by functions of the same arguments that take dd and qd
# operands and call base::`%*%` and base::crossprod for everything else;
# solve, chol and kappa are S3 generics and get methods for bt_number.

.bt_lin_k <- function(...) {
  max(vapply(list(...), function(x) if (inherits(x, "bt_number")) .bt_k(x) else 2L, 1L))
}

# The words of x as a matrix: a vector is a column (or, with row = TRUE, a
# row), as %*% takes it.
.bt_lin_matrix <- function(x, k, fn, row = FALSE) {
  w <- .bt_words(x, k, fn)
  d <- dim(w[[1]])
  if (is.null(d)) d <- if (row) c(1L, length(w[[1]])) else c(length(w[[1]]), 1L)
  if (length(d) != 2) .bt_stop(fn, "a matrix or a vector is needed")
  lapply(w, function(v) {
    dim(v) <- d
    v
  })
}

.bt_lin_one <- function(k, v) c(v, double(k - 1))

.bt_lin_check <- function(fn, r) {
  if (r$info < 0) .bt_stop(fn, "illegal argument ", -r$info, " (info ", r$info, ")")
  r
}

# The option binotetra.threads, applied before each call when it is set
# and differs from the count last applied.
.bt_lin_threads <- function() {
  n <- getOption("binotetra.threads")
  if (!is.null(n) && !identical(as.integer(n), .bt$threads_applied)) {
    bt_threads(n)
    .bt$threads_applied <- as.integer(n)
  }
}

.bt_gemm <- function(k, transa, a, b, fn) {
  .bt_lin_threads()
  m <- if (transa == 1) ncol(a[[1]]) else nrow(a[[1]])
  inner <- if (transa == 1) nrow(a[[1]]) else ncol(a[[1]])
  if (inner != nrow(b[[1]])) .bt_stop(fn, "non-conformable arguments")
  n <- ncol(b[[1]])
  zero <- matrix(0, m, n)
  r <- do.call(.bt_fun(paste0(.bt_type(k), "gemm")),
               c(list(transa, 0L, m, n, inner, .bt_lin_one(k, 1)), a, list(max(1L, nrow(a[[1]]))),
                 b, list(max(1L, inner), .bt_lin_one(k, 0)), rep(list(zero), k),
                 list(max(1L, m))))
  .bt_lin_check(fn, r)
  .bt_new(r[seq_len(k)])
}

# x %*% y: one ddgemm (qdgemm) call, alpha 1, beta 0, for dd or qd operands
# (vectors as base R takes them: a row on the left where its length is the
# rows of y, a column on the right); base::`%*%` for everything else.
`%*%` <- function(x, y) {
  if (!inherits(x, "bt_number") && !inherits(y, "bt_number")) return(base::`%*%`(x, y))
  k <- .bt_lin_k(x, y)
  fn <- paste0(.bt_type(k), " %*%")
  xv <- is.null(dim(x))
  yv <- is.null(dim(y))
  ny <- if (yv) length(y) else dim(y)[1]
  a <- .bt_lin_matrix(x, k, fn, row = xv && (!yv || length(x) == ny))
  b <- .bt_lin_matrix(y, k, fn, row = yv && !xv && ncol(a[[1]]) != length(y))
  .bt_gemm(k, 0L, a, b, fn)
}

# crossprod(x, y) = t(x) %*% y (y = x when missing or NULL): one gemm call
# with A transposed; base::crossprod for everything else.
crossprod <- function(x, y = NULL, ...) {
  if (!inherits(x, "bt_number") && !inherits(y, "bt_number")) return(base::crossprod(x, y, ...))
  if (is.null(y)) y <- x
  k <- .bt_lin_k(x, y)
  fn <- paste0(.bt_type(k), " crossprod")
  .bt_gemm(k, 1L, .bt_lin_matrix(x, k, fn), .bt_lin_matrix(y, k, fn), fn)
}

.bt_square <- function(a, k, fn) {
  w <- .bt_lin_matrix(a, k, fn)
  if (nrow(w[[1]]) != ncol(w[[1]])) .bt_stop(fn, "'a' (", nrow(w[[1]]), " x ", ncol(w[[1]]),
                                               ") must be square")
  w
}

# solve(a, b): gesv (LU with partial pivoting, then the solves); without b
# the inverse, by getrf and getri.  A zero pivot is an error, as for base
# R's solve of a singular matrix.
solve.bt_number <- function(a, b, ...) {
  .bt_lin_threads()
  k <- if (missing(b)) .bt_lin_k(a) else .bt_lin_k(a, b)
  p <- .bt_type(k)
  fn <- paste0(p, " solve")
  aw <- .bt_square(a, k, fn)
  n <- nrow(aw[[1]])
  lda <- max(1L, n)
  if (missing(b)) {
    f <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "getrf")), c(list(n, n), aw, list(lda, n))))
    if (f$info > 0) .bt_stop(fn, "the matrix is exactly singular: U[", f$info, ",", f$info, "] = 0")
    r <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "getri")),
                                   c(list(n), f[seq_len(k)], list(lda, f$ipiv))))
    return(.bt_new(r[seq_len(k)]))
  }
  bv <- is.null(dim(b))
  bw <- .bt_lin_matrix(b, k, fn)
  if (nrow(bw[[1]]) != n) .bt_stop(fn, "'b' must have ", n, " rows")
  r <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "gesv")),
                                 c(list(n, ncol(bw[[1]])), aw, list(lda, n), bw, list(lda))))
  if (r$info > 0) .bt_stop(fn, "the matrix is exactly singular: U[", r$info, ",", r$info, "] = 0")
  x <- r[k + 1 + seq_len(k)]
  if (bv) x <- lapply(x, as.vector)
  .bt_new(x)
}

# chol(x): the upper factor R with t(R) %*% R = x (potrf on the upper
# triangle, the lower one not read and returned as zeros), as base R's.
chol.bt_number <- function(x, ...) {
  .bt_lin_threads()
  k <- .bt_lin_k(x)
  p <- .bt_type(k)
  fn <- paste0(p, " chol")
  w <- .bt_square(x, k, fn)
  n <- nrow(w[[1]])
  r <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "potrf")), c(list(1L, n), w, list(max(1L, n)))))
  if (r$info > 0) .bt_stop(fn, "the leading minor of order ", r$info, " is not positive")
  .bt_new(lapply(r[seq_len(k)], function(v) {
    v[lower.tri(v)] <- 0
    v
  }))
}

# kappa(z, norm = "O"): the estimated condition number 1 / rcond, rcond the
# estimate of gecon from the LU factors of z and its norm (lange), in the
# one-norm ("O", "1") or the infinity-norm ("I"); Inf for a singular z.  A
# lower bound, almost always within a factor 3 (base R's kappa estimates the
# 2-norm's instead).
kappa.bt_number <- function(z, norm = "O", ...) {
  .bt_lin_threads()
  k <- .bt_lin_k(z)
  p <- .bt_type(k)
  fn <- paste0(p, " kappa")
  code <- switch(norm, O = , "1" = 1L, I = 2L, .bt_stop(fn, "norm must be \"O\", \"1\" or \"I\""))
  w <- .bt_square(z, k, fn)
  n <- nrow(w[[1]])
  lda <- max(1L, n)
  anorm <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "lange")),
                                     c(list(code, n, n), w, list(lda, k))))$result
  f <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "getrf")), c(list(n, n), w, list(lda, n))))
  r <- .bt_lin_check(fn, do.call(.bt_fun(paste0(p, "gecon")),
                                 c(list(code, n), f[seq_len(k)], list(lda, anorm, k))))
  1 / .bt_new(as.list(r$rcond))
}

# bt_threads(): the thread count of bitetralin's routines in force;
# bt_threads(n) sets it (n >= 1, or 0 for the default: the CPUs the process
# may run on) for the whole process and returns the count in force.  The
# option binotetra.threads, when set, is applied by the next linear-algebra
# call of the package.
bt_threads <- function(n = NULL) {
  if (!is.null(n)) {
    if (length(n) != 1 || !is.finite(n) || n != trunc(n) || n < 0) {
      .bt_stop("bt_threads", "a thread count >= 0, not ", format(n))
    }
    .bt_lin_check("bt_threads", .bt_fun("bitetralin_set_threads")(as.integer(n)))
  }
  .bt_fun("bitetralin_get_threads")()$threads
}
