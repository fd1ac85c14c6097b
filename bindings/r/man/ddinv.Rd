\name{ddinv}
\alias{ddinv}
\title{Double-double matrix inverse}
\description{
The inverse of A, from its LU factors (without pivoting).
}
\usage{
ddinv(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the square matrix A (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\value{
\code{list(ainv_hi, ainv_lo, a_hi, a_lo, y_hi, y_lo)}: the inverse, A overwritten by its factors and the work vector.
}
\examples{
ddinv(diag(2) + 1)$ainv_hi
}
