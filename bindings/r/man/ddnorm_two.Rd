\name{ddnorm_two}
\alias{ddnorm_two}
\title{Double-double Euclidean norm}
\description{
The Euclidean norm sqrt(sum(x^2)) of all elements, without scaling (squares beyond about 1e300 overflow to NaN).
}
\usage{
ddnorm_two(x_hi, x_lo = 0)
}
\arguments{
  \item{x_hi}{high components of the vector (numeric; any shape)}
  \item{x_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\value{
A numeric vector of the 2 components.
}
\examples{
ddnorm_two(c(3, 4))
}
