\name{qdsinv}
\alias{qdsinv}
\title{Quad-double sine, array form}
\description{
The quad-double sine of every element, by one call of the export \code{qdsinv}: bit for bit what \code{\link{qdsin}} gives element by element.
}
\usage{
qdsinv(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the argument (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
The special values and failure answers are those of \code{\link{qdsin}}: (0, 0, 0, 1.0) where the argument reduction leaves its range.  These failure answers are reported as the option \code{binotetra.failure} asks: a warning naming the function and the count (the default, "warn"; \code{suppressWarnings()} silences it), an error ("error"), nothing ("ignore"), or NaN in every component of the failed elements ("nan").  \code{\link{bt_failed}} tells which elements hold one.
}
\value{
list(c0, c1, c2, c3), each component shaped like the leading argument.
}
\seealso{
\code{\link{bt_failed}}
}
\examples{
qdsinv(c(0.5, 1))
}
