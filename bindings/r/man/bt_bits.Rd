\name{bt_bits}
\alias{bt_bits}
\alias{bt_from_bits}
\title{The bits of binary64 values}
\description{
bt_bits gives the 64 bits of every value as 16 hexadecimal digits (exact, unlike decimals); bt_from_bits turns them back.
}
\usage{
bt_bits(x)
bt_from_bits(hex)
}
\arguments{
  \item{x}{numeric values}
  \item{hex}{strings of 16 hexadecimal digits}
}
\value{
A character vector for bt_bits, a numeric vector for bt_from_bits.
}
\examples{
bt_bits(unlist(ddsqrt(2)))
bt_from_bits("3ff0000000000000")
}
