\name{qdsub}
\alias{qdsub}
\title{Quad-double difference}
\description{
The quad-double a - b of every pair of elements, by one call of the export \code{qdsub}.
}
\usage{
qdsub(a0, a1 = 0, a2 = 0, a3 = 0, b0, b1 = 0, b2 = 0, b3 = 0)
}
\arguments{
  \item{a0, b0}{leading components of the operands (numeric); b has as many elements as a, or is one number}
  \item{a1, a2, a3, b1, b2, b3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
The same operations as the quad-double arithmetic inside the other libraries, so the same bits.  Subtraction is its own sequence: a - b and a + (-b) can differ in the sign of a zero word.  Name b when a has no lower component given: \code{qdsub(x, b0 = y)}.
}
\value{
list(c0, c1, c2, c3), each component shaped like the leading argument.
}
\examples{
r <- qdsub(1, b0 = 3)
bt_bits(unlist(r))
}
