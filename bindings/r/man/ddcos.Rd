\name{ddcos}
\alias{ddcos}
\title{Double-double cosine}
\description{
The double-double cosine of every element, one call of the export \code{ddcos} per element.
}
\usage{
ddcos(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the argument (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
NaN and infinities give NaN.  When the argument reduction fails the answer is the failure answer (0.0, 10.0) or (0.0, 20.0): for every finite argument from 2^106 (8.1e31, beyond the reduction's range), for some from about 1e31 and for about 44 percent of the arguments between 2.83e16 and 5.66e16.  These failure answers are reported as the option \code{binotetra.failure} asks: a warning naming the function and the count (the default, "warn"; \code{suppressWarnings()} silences it), an error ("error"), nothing ("ignore"), or NaN in every component of the failed elements ("nan").  \code{\link{bt_failed}} tells which elements hold one.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\seealso{
\code{\link{bt_failed}}
}
\examples{
ddcos(c(0.5, 1))
}
