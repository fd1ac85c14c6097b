\name{qdinv}
\alias{qdinv}
\title{Quad-double matrix inverse}
\description{
The inverse of A, from its LU factors (without pivoting).
}
\usage{
qdinv(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the square matrix A (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\value{
\code{list(ainv_c0, ainv_c1, ainv_c2, ainv_c3, a_c0, a_c1, a_c2, a_c3, y_c0, y_c1, y_c2, y_c3)}: the inverse, A overwritten by its factors and the work vector.
}
\examples{
qdinv(diag(2) + 1)$ainv_c0
}
