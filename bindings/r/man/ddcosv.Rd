\name{ddcosv}
\alias{ddcosv}
\title{Double-double cosine, array form}
\description{
The double-double cosine of every element, by one call of the export \code{ddcosv}: bit for bit what \code{\link{ddcos}} gives element by element.
}
\usage{
ddcosv(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the argument (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
The special values and failure answers are those of \code{\link{ddcos}}: (0.0, 10.0) or (0.0, 20.0) where the argument reduction fails.  These failure answers are reported as the option \code{binotetra.failure} asks: a warning naming the function and the count (the default, "warn"; \code{suppressWarnings()} silences it), an error ("error"), nothing ("ignore"), or NaN in every component of the failed elements ("nan").  \code{\link{bt_failed}} tells which elements hold one.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\seealso{
\code{\link{bt_failed}}
}
\examples{
ddcosv(c(0.5, 1))
}
