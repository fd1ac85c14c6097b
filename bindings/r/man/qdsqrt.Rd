\name{qdsqrt}
\alias{qdsqrt}
\title{Quad-double square root}
\description{
The quad-double square root of every element, by one call of the export \code{qdsqrt}.
}
\usage{
qdsqrt(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the argument (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
A zero element gives that zero; a negative, NaN or +Inf element gives NaN.
}
\value{
list(c0, c1, c2, c3), each component shaped like the leading argument.
}
\examples{
r <- qdsqrt(2)
bt_bits(unlist(r))
}
