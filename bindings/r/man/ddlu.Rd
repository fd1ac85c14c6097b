\name{ddlu}
\alias{ddlu}
\title{Double-double LU factorisation}
\description{
A = L U without pivoting.
}
\usage{
ddlu(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the square matrix A (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\value{
\code{list(l_hi, l_lo, u_hi, u_lo, a_hi, a_lo)}: the factors and A as the factorisation leaves it.
}
\examples{
ddlu(diag(2) + 1)$u_hi
}
