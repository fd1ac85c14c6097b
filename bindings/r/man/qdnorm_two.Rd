\name{qdnorm_two}
\alias{qdnorm_two}
\title{Quad-double Euclidean norm}
\description{
The Euclidean norm sqrt(sum(x^2)) of all elements, without scaling (squares beyond about 1e300 overflow to NaN).
}
\usage{
qdnorm_two(x0, x1 = 0, x2 = 0, x3 = 0)
}
\arguments{
  \item{x0}{leading components of the vector (numeric; any shape)}
  \item{x1, x2, x3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\value{
A numeric vector of the 4 components.
}
\examples{
qdnorm_two(c(3, 4))
}
