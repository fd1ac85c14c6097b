\name{ddlog}
\alias{ddlog}
\title{Double-double natural logarithm}
\description{
The double-double natural logarithm of every element, by one call of the export \code{ddlog}.
}
\usage{
ddlog(a_hi, a_lo = 0)
}
\arguments{
  \item{a_hi}{high components of the argument (numeric; any shape)}
  \item{a_lo}{low components: zero when left out, a scalar applies to every element, otherwise as many elements as the high ones}
}
\details{
A zero leading word (of either sign) gives (-Inf, 0); a negative leading word, -Inf included, gives NaN; +Inf gives (+Inf, 0); a NaN component or an infinite lower component gives NaN in every word; log(1) is +0 in every word.  For positive arguments with normal components the relative error is at most 2^-100.
}
\value{
list(hi, lo), each component shaped like the leading argument.
}
\examples{
r <- ddlog(2)
bt_bits(unlist(r))
}
