\name{qdlu}
\alias{qdlu}
\title{Quad-double LU factorisation}
\description{
A = L U without pivoting.
}
\usage{
qdlu(a0, a1 = 0, a2 = 0, a3 = 0)
}
\arguments{
  \item{a0}{leading components of the square matrix A (numeric; any shape)}
  \item{a1, a2, a3}{lower components: zero when left out, a scalar applies to every element, otherwise as many elements as the leading one}
}
\value{
\code{list(l_c0, l_c1, l_c2, l_c3, u_c0, u_c1, u_c2, u_c3, a_c0, a_c1, a_c2, a_c3)}: the factors and A as the factorisation leaves it.
}
\examples{
qdlu(diag(2) + 1)$u_c0
}
