\name{ddsub}
\alias{ddsub}
\title{Double-double difference}
\description{
The double-double a - b of every pair of elements, by one call of the export \code{ddsub}.
}
\usage{
ddsub(a_hi, a_lo = 0, b_hi, b_lo = 0)
}
\arguments{
  \item{a_hi, b_hi}{high components of the operands (numeric); b has as many elements as a, or is one number}
  \item{a_lo, b_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
The same operations as the double-double arithmetic inside the other libraries, so the same bits.  Subtraction is its own sequence: a - b and a + (-b) can differ in the sign of a zero word.  Name b when a has no low component given: \code{ddsub(x, b_hi = y)}.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\examples{
r <- ddsub(1, 2^-60, b_hi = 3)
bt_bits(unlist(r))
}
