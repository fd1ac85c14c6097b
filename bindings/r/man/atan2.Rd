\name{atan2}
\alias{atan2}
\alias{hypot}
\alias{cbrt}
\alias{erf}
\alias{erfc}
\alias{bt_const}
\title{Functions of dd and qd numbers outside R's groups, and constants}
\description{
\code{atan2} masks base R's (which is \code{.Internal} and does not dispatch on classes): for dd and qd arguments it is the export of the atan2 kernel (\code{ddatan2}, \code{qdatan2}), for anything else base R's \code{atan2}.  \code{hypot}, \code{cbrt}, \code{erf} and \code{erfc}, which base R lacks, are the exports \code{ddhypot}, \code{ddcbrt}, \code{dderf}, \code{dderfc} and their qd twins; plain numbers become dd.  \code{bt_const} gives pi, e and log(2) as the nearest dd or qd.
}
\usage{
atan2(y, x)
hypot(x, y)
cbrt(x)
erf(x)
erfc(x)
bt_const(name = c("pi", "e", "ln2"), type = c("dd", "qd"))
}
\arguments{
  \item{y, x}{dd or qd numbers, or numbers (recycled and converted as the arithmetic does: a dd with a qd is a qd)}
  \item{name}{the constant}
  \item{type}{\code{"dd"} or \code{"qd"}}
}
\details{
The package follows one rule for base functions that do not dispatch S3 methods for its classes (\code{atan2}; \code{\%*\%}, \code{crossprod} and the matrix functions alike): a function of the same name and arguments in the package namespace that takes dd and qd numbers and calls the base function for everything else.  Attaching the package masks the base function (R reports it); \code{base::atan2} stays reachable.
}
\value{
A \code{dd} or \code{qd}; \code{atan2} of numbers alone is base R's numeric result.
}
\examples{
atan2(as.dd(1), -1)
hypot(as.qd(3), 4)
bt_const("pi", "qd")
}
