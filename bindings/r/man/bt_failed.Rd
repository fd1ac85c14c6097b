\name{bt_failed}
\alias{bt_failed}
\title{Which elements hold a failure answer}
\description{
Tells which elements of a result hold one of the function's failure answers, fixed answers that are not values of the function: (0.0, 1.0) of ddexp (overflow), (0, 1, 2, 3) of qdexp (overflow), (0.0, 10.0) and (0.0, 20.0) of ddsin, ddcos and ddtan (the argument reduction failed), (0, 0, 0, 1.0) of qdsin and qdcos, and a NaN of a finite argument of qdtan (the reduction out of range).  A NaN result of a NaN argument is no failure answer.
}
\usage{
bt_failed(result, name, a = NULL)
}
\arguments{
  \item{result}{a result of the function \code{name}: the list of its components, as the function returns it}
  \item{name}{the function's name, such as "ddexp"}
  \item{a}{the argument (its leading component or the list of its components); needed only for qdtan}
}
\details{
The functions with failure answers report them as the option \code{binotetra.failure} asks: "warn" (the default), "error", "ignore" or "nan".
}
\value{
A logical array shaped like the result's components; FALSE everywhere for functions without failure answers.
}
\examples{
r <- suppressWarnings(ddexp(c(1, 800)))
bt_failed(r, "ddexp")
old <- options(binotetra.failure = "nan")
ddexp(800)
options(old)
}
