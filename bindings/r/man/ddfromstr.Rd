\name{ddfromstr}
\alias{ddfromstr}
\title{Double-double numbers from decimal or hexadecimal text}
\description{
Every element of a character vector read as a number by the export \code{ddfromstr}, one call per element: each word is the binary64 nearest (ties to even) to what the words before it leave of the exact value.
}
\usage{
ddfromstr(text)
}
\arguments{
  \item{text}{a character vector without NA (any shape)}
}
\details{
The text is optional blanks (space, tab), an optional sign, then decimal digits with an optional point and exponent (\code{1}, \code{1.}, \code{.5}, \code{1.5e-3}), or \code{0x} and hexadecimal digits with an optional point and binary exponent \code{p}, or \code{inf}, \code{infinity}, \code{nan}; then optional blanks.  Letters in any case, no locale.  A value beyond the binary64 range gives an infinity.  Anything else (an empty text, \code{nan(...)}, digit separators) is malformed.  The text travels through \code{.C} as raw bytes with a terminating NUL and the status through an integer cell.
}
\value{
list(hi, lo, status), each shaped like \code{text}: status 0 for a number, 1 for malformed text, whose words are NaN.
}
\examples{
r <- ddfromstr("0.1")
bt_bits(c(r$hi, r$lo))
ddfromstr(c("0x1.8p+1", "abc"))$status
}
