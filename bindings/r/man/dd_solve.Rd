\name{dd_solve}
\alias{dd_solve}
\alias{qd_solve}
\title{Solve a linear system in double-double or quad-double}
\description{
The solution of A x = b by Gaussian elimination with partial pivoting, through \code{\link{ddgauss}} / \code{\link{qdgauss}}, one call per right-hand side.
}
\usage{
dd_solve(A, b)
qd_solve(A, b)
}
\arguments{
  \item{A}{a square matrix: numeric or \code{dd} (\code{qd_solve}: also \code{qd})}
  \item{b}{a vector of as many elements as A has rows, or a matrix of right-hand sides with as many rows}
}
\details{
A singular matrix is not detected: the solution elements that depend on a zero pivot are NaN.
}
\value{
A \code{dd} or \code{qd} shaped like \code{b}.
}
\examples{
A <- matrix(c(4, 1, 2, 3), 2, 2)
dd_solve(A, c(1, 2))
qd_solve(as.qd(A) / 3, as.qd(c(1, 2)))
}
