\name{ddtostr}
\alias{ddtostr}
\title{Double-double numbers as decimal text}
\description{
Every element as decimal text, by one call of the export \code{ddtostr} per element: the exact value (the sum of the words) with \code{digits} significant digits, correctly rounded, ties to even, or, with \code{digits = 0}, the shortest text that \code{\link{ddfromstr}} reads back to the same words.
}
\usage{
ddtostr(a_hi, a_lo = 0, digits = 0L, size = NULL)
}
\arguments{
  \item{a_hi}{high components of the numbers (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
  \item{digits}{one number: the significant digits, 1 to 1100, or 0 for the shortest text}
  \item{size}{the buffer's size in bytes passed to the export; NULL (the default) makes it large enough}
}
\details{
The format is \code{-1.2345678901234567890123456789012e-05}: a sign only when negative, one digit, a point when more digits follow, \code{e}, the exponent's sign and at least two exponent digits, no locale.  Zeros are \code{0e+00} or \code{-0e+00}, non-finite numbers \code{nan}, \code{inf} and \code{-inf}.  The text travels through \code{.C} as a raw byte buffer and the status through an integer cell.
}
\value{
list(text, status), each shaped like the leading argument: status 0 with the text; -1 when \code{digits} is outside 0 to 1100, or the size needed (the terminating NUL included) when \code{size} is too small, both with text "".
}
\examples{
ddtostr(1/3, digits = 20)
ddtostr(0.1)$text
ddtostr(1/3, size = 10)$status
}
