\name{qdlog}
\alias{qdlog}
\title{Quad-double natural logarithm}
\description{
The quad-double natural logarithm of every element, by one call of the export \code{qdlog}.
}
\usage{
qdlog(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the argument (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\details{
A zero leading word (of either sign) gives (-Inf, 0); a negative leading word, -Inf included, gives NaN; +Inf gives (+Inf, 0); a NaN component or an infinite lower component gives NaN in every word; log(1) is +0 in every word.  For positive arguments with normal components the relative error is at most 2^-204.
}
\value{
list(c0, c1, c2, c3), each component shaped like the leading argument.
}
\examples{
r <- qdlog(2)
bt_bits(unlist(r))
}
