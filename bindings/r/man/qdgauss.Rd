\name{qdgauss}
\alias{qdgauss}
\title{Solve a linear system in quad-double arithmetic}
\description{
Solves A x = b by Gaussian elimination with partial pivoting on the leading components, then back substitution.  R matrices are column-major, the libraries' layout.
}
\usage{
qdgauss(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0)
}
\arguments{
  \item{a0}{leading components of the square matrix A (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
  \item{b0}{leading components of the right-hand side b (numeric; any shape)}
  \item{b1, b2, b3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
b must have as many elements as A has rows.  Pass b by name when A has no lower components given: \code{qdgauss(a, b0 = b)}.
}
\value{
\code{list(x_c0, x_c1, x_c2, x_c3, a_c0, a_c1, a_c2, a_c3, b_c0, b_c1, b_c2, b_c3)}: the solution, then A and b as the elimination leaves them.  A zero pivot gives NaN in the dependent elements of x.
}
\examples{
qdgauss(diag(2) + 1, b0 = c(3, 3))$x_c0
}
