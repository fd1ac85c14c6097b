\name{ddexp}
\alias{ddexp}
\title{Double-double exponential}
\description{
The double-double exponential of every element, one call of the export \code{ddexp} per element.
}
\usage{
ddexp(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the argument (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
A high component >= 709 (and +Inf) gives the overflow answer (0.0, 1.0), a fixed failure answer, not an approximation of the exponential; <= -709 (and -Inf) gives (0.0, 0.0); NaN gives NaN.  These failure answers are reported as the option \code{binotetra.failure} asks: a warning naming the function and the count (the default, "warn"; \code{suppressWarnings()} silences it), an error ("error"), nothing ("ignore"), or NaN in every component of the failed elements ("nan").  \code{\link{bt_failed}} tells which elements hold one.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\seealso{
\code{\link{bt_failed}}
}
\examples{
ddexp(1)
suppressWarnings(bt_failed(ddexp(800), "ddexp"))
}
