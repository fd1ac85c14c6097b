\name{qdfromstr}
\alias{qdfromstr}
\title{Quad-double numbers from decimal or hexadecimal text}
\description{
Every element of a character vector read as a number by the export \code{qdfromstr}, one call per element: each word is the binary64 nearest (ties to even) to what the words before it leave of the exact value.
}
\usage{
qdfromstr(text)
}
\arguments{
  \item{text}{a character vector without NA (any shape)}
}
\details{
The grammar is that of \code{\link{ddfromstr}}.  The text travels through \code{.C} as raw bytes with a terminating NUL and the status through an integer cell.
}
\value{
list(c0, c1, c2, c3, status), each shaped like \code{text}: status 0 for a number, 1 for malformed text, whose words are NaN.
}
\examples{
r <- qdfromstr("0.1")
bt_bits(unlist(r[1:4]))
}
