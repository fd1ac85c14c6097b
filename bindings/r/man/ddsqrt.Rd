\name{ddsqrt}
\alias{ddsqrt}
\title{Double-double square root}
\description{
The double-double square root of every element, by one call of the export \code{ddsqrt}.
}
\usage{
ddsqrt(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the argument (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
A zero element gives that zero; a negative, NaN or +Inf element gives NaN.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\examples{
r <- ddsqrt(2)
bt_bits(unlist(r))
}
