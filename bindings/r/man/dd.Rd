\name{dd}
\alias{dd}
\alias{qd}
\alias{as.dd}
\alias{as.qd}
\alias{is.dd}
\alias{is.qd}
\title{Double-double and quad-double numbers}
\description{
The classes \code{dd} (double-double, about 106 bits) and \code{qd} (quad-double, about 212 bits): vectors, matrices and arrays of numbers that R's operators, elementary functions, sums and printing handle through the libraries' exports, bit for bit as the C interface gives them.
}
\usage{
as.dd(x)
as.qd(x)
is.dd(x)
is.qd(x)
}
\arguments{
  \item{x}{numbers (numeric or logical, exact), decimal or hexadecimal text (read by \code{\link{ddfromstr}} / \code{\link{qdfromstr}}), a \code{dd} or \code{qd}, or the list of components a component-array function returns (such as \code{ddsqrt(2)})}
}
\details{
A \code{dd} is the list \code{(hi, lo)} the component-array functions return, a \code{qd} the list \code{(c0, c1, c2, c3)}, with the class \code{c("dd", "bt_number")} or \code{c("qd", "bt_number")}; every component has the dimensions of the number array, and \code{x$hi} gives the high words.  A binary64 number \code{v} is the dd \code{(v, 0)}, a dd \code{(hi, lo)} the qd \code{(hi, lo, 0, 0)}: both exact.  \code{as.dd} of a qd rounds it (\code{ddadd} of \code{(c0, c1)} and \code{(c2, c3)}).  Text that is not a number gives NaN and a warning, NA gives NaN.

Methods (for the common class \code{bt_number}):
\itemize{
  \item \code{+ - * /} through \code{ddadd} .. \code{qddiv}, element by element with recycling as in R; a dd with a qd is a qd; numeric operands are exact; unary minus flips the sign of every word.  \code{x^y} through the power export (\code{ddpower}, \code{qdpower}; a qd to an integer power through \code{qdpow} where the table has no \code{qdpower}), exact for integer powers that are numbers of the type.  \code{\%/\%} and \code{\%\%} as R's (the floor of the exact quotient, the modulo with the sign of the divisor), from \code{ddfmod}, \code{ddrint} and the arithmetic, exact while the quotient is below 2^100 (dd) or 2^200 (qd).
  \item \code{== != < <= > >=} by the exact value (the sign of the exact difference of the word sums, formed by exact two-sums); a NaN gives NA, as in R.
  \item \code{sqrt}, \code{exp}, \code{sin}, \code{cos}, \code{tan}, \code{log} through \code{ddsqrt}, \code{ddexpv}, \code{ddsinv}, \code{ddcosv}, \code{ddtanv}, \code{ddlog} and their qd twins, one call per array, and every other member of the Math group the table has an export for (\code{atan}, \code{sinh}, \code{log1p}, \code{log2}, \code{floor}, \code{trunc} ...; \code{ceiling} is \code{ddceil}, \code{gamma} \code{ddtgamma}, \code{round} with \code{digits = 0} \code{ddrint}, halves to even); \code{log(x, base)} through \code{ddlog2}, \code{ddlog10} or a quotient of logarithms; the failure answers of exp, sin, cos and tan are reported as the option \code{binotetra.failure} asks (see \code{\link{bt_failed}}).  Other members of the Math group are errors.
  \item \code{sum} through \code{ddsum}/\code{qdsum}; \code{max}, \code{min}, \code{range} by exact comparison; \code{mean} is the sum divided by the count; \code{prod}, \code{any} and \code{all} are errors.
  \item \code{format}, \code{as.character} and \code{print} through \code{ddtostr}/\code{qdtostr}, with \code{digits} significant digits, correctly rounded, or (\code{digits = 0}) the shortest text that reads back to the same words; the default is \code{getOption("binotetra.digits", 0)}.
  \item \code{order}, \code{sort} and \code{rank} by the exact values (\code{xtfrm}); NaN sorts last.
  \item \code{length}, \code{dim}, \code{is.na}, \code{[}, \code{[[}, \code{[<-}, \code{c}, \code{rep}; \code{as.numeric} gives the leading words (the values rounded to binary64).
}
}
\value{
\code{as.dd}, \code{as.qd}: a \code{dd} or \code{qd} with the dimensions of \code{x}.  \code{is.dd}, \code{is.qd}: TRUE or FALSE.
}
\examples{
x <- as.dd(1) / 3
x
format(x, digits = 10)
y <- as.qd("0.1") * 1:3
sum(y) == as.qd("0.6")
x < y
sqrt(as.qd(2))
}
