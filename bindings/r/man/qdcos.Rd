\name{qdcos}
\alias{qdcos}
\title{Quad-double cosine}
\description{
The quad-double cosine of every element, one call of the export \code{qdcos} per element.
}
\usage{
qdcos(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the argument (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
NaN and infinities give NaN.  Where the argument reduction leaves its range (every finite argument from 2^212, about 6.6e63, about 28 percent between 1.42e16 and 5.66e16, about 1 percent from 1.4e32) qdsin and qdcos give the failure answer (0, 0, 0, 1.0) and qdtan gives NaN.  These failure answers are reported as the option \code{binotetra.failure} asks: a warning naming the function and the count (the default, "warn"; \code{suppressWarnings()} silences it), an error ("error"), nothing ("ignore"), or NaN in every component of the failed elements ("nan").  \code{\link{bt_failed}} tells which elements hold one.
}
\value{
list(c0, c1, c2, c3), each component shaped like the leading argument.
}
\seealso{
\code{\link{bt_failed}}
}
\examples{
qdcos(c(0.5, 1))
}
