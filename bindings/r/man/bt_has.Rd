\name{bt_has}
\alias{bt_has}
\title{Whether an export can be called}
\description{
TRUE when the loaded libraries export the function \code{name}.
}
\usage{
bt_has(name)
}
\arguments{
  \item{name}{the name of an export, such as "ddexp"}
}
\value{
TRUE or FALSE.
}
\examples{
bt_has("ddexp")
}
