\name{bt_load}
\alias{bt_load}
\title{Load the binotetra libraries}
\description{
Loads every binotetra library found in libdir, or, with libdir = "", in the first folder that holds it among: the folder recorded when the package was installed (BINOTETRA_LIBDIR at R CMD INSTALL time; the install prefix's libdir for the script that cmake --install installs), the folders of LD_LIBRARY_PATH, the libdir of an installed binotetra.pc (pkg-config) and the usual system library folders.  Loading the package calls it with the default.
}
\usage{
bt_load(libdir = Sys.getenv("BINOTETRA_LIBDIR"))
}
\arguments{
  \item{libdir}{the folder holding libbinofun.so, ...; "" searches}
}
\value{
The names of the libraries loaded.  An error naming the folders searched when none is found.
}
\examples{
\dontrun{bt_load("/opt/binotetra/lib")}
}
