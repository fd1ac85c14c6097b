\name{qdsum}
\alias{qdsum}
\title{Quad-double sum}
\description{
The sum of all elements, in storage (column-major) order.
}
\usage{
qdsum(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the summands (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\value{
A numeric vector of the 4 components of the sum; no element gives zero.
}
\examples{
qdsum(c(1, 1e-20, -1))
}
