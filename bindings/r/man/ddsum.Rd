\name{ddsum}
\alias{ddsum}
\title{Double-double sum}
\description{
The sum of all elements, in storage (column-major) order.
}
\usage{
ddsum(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the summands (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\value{
A numeric vector of the 2 components of the sum; no element gives zero.
}
\examples{
ddsum(c(1, 1e-20, -1))
}
