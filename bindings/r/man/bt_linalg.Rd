\name{bt_linalg}
\alias{\%*\%}
\alias{crossprod}
\alias{solve.bt_number}
\alias{chol.bt_number}
\alias{kappa.bt_number}
\alias{bt_threads}
\title{Matrix products, solves, Cholesky and condition estimates of dd and qd matrices}
\description{
Linear algebra through the library bitetralin: \code{x \%*\% y} and \code{crossprod(x, y)} are one \code{\link{ddgemm}} (\code{qdgemm}) call; \code{solve(a, b)} is \code{ddgesv}, \code{solve(a)} the inverse by \code{ddgetrf} and \code{ddgetri}; \code{chol(x)} the upper factor of \code{ddpotrf}; \code{kappa(z)} the condition number estimated from \code{ddgecon}.  \code{bt_threads} sets and reads the library's thread count.
}
\usage{
x \%*\% y
crossprod(x, y = NULL, ...)
\method{solve}{bt_number}(a, b, ...)
\method{chol}{bt_number}(x, ...)
\method{kappa}{bt_number}(z, norm = "O", ...)
bt_threads(n = NULL)
}
\arguments{
  \item{x, y}{matrices or vectors: dd, qd or numeric (for \code{\%*\%} and \code{crossprod}: of any class; without a dd or qd operand base R's function is called)}
  \item{a}{a square dd or qd matrix}
  \item{b}{a vector or a matrix of right-hand sides, with as many rows as \code{a}; missing for the inverse}
  \item{z}{a square dd or qd matrix}
  \item{norm}{\code{"O"} or \code{"1"}: the one-norm; \code{"I"}: the infinity-norm}
  \item{n}{the thread count to set: \code{>= 1}, or 0 for the default (the CPUs the process may run on); \code{NULL} to read it only}
  \item{...}{passed to base R's function (\code{crossprod}); ignored otherwise}
}
\details{
Base R does not dispatch S3 methods for \code{\%*\%} and \code{crossprod}: the package masks them by functions of the same arguments that take dd and qd operands and call \code{base::`\%*\%`} and \code{base::crossprod} for everything else.  \code{solve}, \code{chol} and \code{kappa} are methods of base R's generics (dispatched on their first argument).  Operands are converted as the arithmetic converts them: numbers get zero low words, a dd meeting a qd is widened exactly and the qd export is called.  Vectors in \code{\%*\%} are taken as base R takes them.

\code{chol} returns the upper factor R with \code{t(R) \%*\% R} equal to \code{x} (the lower triangle of \code{x} is not read); a matrix that is not positive definite is an error naming the leading minor, a zero pivot of \code{solve} an error.  \code{kappa} gives 1 / rcond, a lower bound of the condition number in the norm asked for, almost always within a factor 3 (base R's \code{kappa} estimates the 2-norm's); \code{Inf} for a singular matrix.

The thread count is the library's, for the whole process; results are the same bits for every count.  The option \code{binotetra.threads}, when set, is applied by the next of these calls.  Under process pools (parallel, future) set 1, or the share of the CPUs each process may use, in every worker.
}
\value{
A \code{dd} or \code{qd} (\code{solve(a, b)} shaped like \code{b}); \code{bt_threads} the count in force.
}
\examples{
if (bt_has("ddgemm")) {
  as.dd(c(1e16, 1, -1e16)) \%*\% c(1, 1, 1)   # exactly 1
  A <- as.dd(matrix(c(4, 2, 2, 10), 2, 2))
  solve(A, c(1, 2))
  chol(A)
  kappa(A)
  bt_threads()
}
}
