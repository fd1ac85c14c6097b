\name{qdip}
\alias{qdip}
\title{Quad-double inner product}
\description{
The inner product sum(x * y) over all elements.
}
\usage{
qdip(x0, x1 = 0, x2 = 0, x3 = 0, y0, y1 = 0, y2 = 0, y3 = 0)
}
\arguments{
  \item{x0}{leading components of x (numeric; any shape)}
  \item{x1, x2, x3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
  \item{y0}{leading components of y (numeric; any shape)}
  \item{y1, y2, y3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
y must have as many elements as x.  Pass y by name when x has no lower components given: \code{qdip(x, y0 = y)}.
}
\value{
A numeric vector of the 4 components.
}
\examples{
qdip(c(1, 2), y0 = c(3, 4))
}
