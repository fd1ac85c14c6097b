\name{ddadd}
\alias{ddadd}
\title{Double-double sum}
\description{
The double-double a + b of every pair of elements, by one call of the export \code{ddadd}.
}
\usage{
ddadd(a_hi, a_lo = 0, b_hi, b_lo = 0)
}
\arguments{
  \item{a_hi, b_hi}{high components of the operands (numeric); b has as many elements as a, or is one number}
  \item{a_lo, b_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
The same operations as the double-double arithmetic inside the other libraries, so the same bits.  Name b when a has no low component given: \code{ddadd(x, b_hi = y)}.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\examples{
r <- ddadd(1, 2^-60, b_hi = 3)
bt_bits(unlist(r))
}
