\name{qdtostr}
\alias{qdtostr}
\title{Quad-double numbers as decimal text}
\description{
Every element as decimal text, by one call of the export \code{qdtostr} per element: the exact value (the sum of the words) with \code{digits} significant digits, correctly rounded, ties to even, or, with \code{digits = 0}, the shortest text that \code{\link{qdfromstr}} reads back to the same words.
}
\usage{
qdtostr(a0, a1 = 0, a2 = 0, a3 = 0, digits = 0L, size = NULL)
}
\arguments{
  \item{a0}{leading components of the numbers (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading ones}
  \item{digits}{one number: the significant digits, 1 to 1100, or 0 for the shortest text}
  \item{size}{the buffer's size in bytes passed to the export; NULL (the default) makes it large enough}
}
\details{
The format is that of \code{\link{ddtostr}}.  The text travels through \code{.C} as a raw byte buffer and the status through an integer cell.
}
\value{
list(text, status), each shaped like the leading argument: status 0 with the text; -1 when \code{digits} is outside 0 to 1100, or the size needed (the terminating NUL included) when \code{size} is too small, both with text "".
}
\examples{
qdtostr(2, digits = 70)$text
}
