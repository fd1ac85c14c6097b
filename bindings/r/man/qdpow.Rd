\name{qdpow}
\alias{qdpow}
\title{Quad-double integer power}
\description{
Every element raised to the integer power N = trunc(e) by square-and-multiply; a negative e gives 1 / x^N.
}
\usage{
qdpow(a0, a1 = 0, a2 = 0, a3 = 0, e)
}
\arguments{
  \item{a0}{leading components of the base (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
  \item{e}{the exponents: one number for every element, or an array of the shape of a0, one per element; each is truncated toward zero}
}
\details{
e = 0 gives (1, 0, 0, 0); a NaN or infinite e, or |e| >= 2^63, gives NaN.  With one exponent per element the export is called once per distinct exponent, on the elements that have it; any other length or shape of e is an error.  Pass e by name.
}
\value{
list(c0, c1, c2, c3), each component shaped like a0.
}
\examples{
qdpow(c(2, 2), e = c(3, 5))$c0
}
