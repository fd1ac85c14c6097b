\name{ddgauss}
\alias{ddgauss}
\title{Solve a linear system in double-double arithmetic}
\description{
Solves A x = b by Gaussian elimination with partial pivoting on the leading components, then back substitution.  R matrices are column-major, the libraries' layout.
}
\usage{
ddgauss(a_hi, a_lo = 0, b_hi, b_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the square matrix A (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
  \item{b_hi}{high components of the right-hand side b (numeric; any shape)}
  \item{b_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
b must have as many elements as A has rows.  Pass b by name when A has no lower components given: \code{ddgauss(a, b_hi = b)}.
}
\value{
\code{list(x_hi, x_lo, a_hi, a_lo, b_hi, b_lo)}: the solution, then A and b as the elimination leaves them.  A zero pivot gives NaN in the dependent elements of x.
}
\examples{
ddgauss(diag(2) + 1, b_hi = c(3, 3))$x_hi
}
