\name{ddip}
\alias{ddip}
\title{Double-double inner product}
\description{
The inner product sum(x * y) over all elements.
}
\usage{
ddip(x_hi, x_lo = 0, y_hi, y_lo = 0)
}
\arguments{
  \item{x_hi}{high components of x (numeric; any shape)}
  \item{x_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
  \item{y_hi}{high components of y (numeric; any shape)}
  \item{y_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
y must have as many elements as x.  Pass y by name when x has no lower components given: \code{ddip(x, y_hi = y)}.
}
\value{
A numeric vector of the 2 components.
}
\examples{
ddip(c(1, 2), y_hi = c(3, 4))
}
