#!/usr/bin/env bash
# r_package.sh SOURCE WORK R LIBDIR: the R package binotetra from SOURCE
# (bindings/r), built by packaging/build_package.sh (R CMD build of a copy
# carrying the export table) in the fresh folder WORK, installed
# with R CMD INSTALL into WORK/library with BINOTETRA_LIBDIR=LIBDIR (which
# the package records), loaded from there with BINOTETRA_LIBDIR unset, and
# checked with R CMD check --no-manual.  Fails on any ERROR or WARNING of
# the check.  Offline: no CRAN incoming checks, no remote look-ups.
set -euo pipefail
src=$1 work=$2 r=$3 libdir=$4
rm -rf "$work"
mkdir -p "$work/library"
cd "$work"
export R_LIBS="$work/library" R_LIBS_USER="$work/library" R_LIBS_SITE=
export _R_CHECK_FORCE_SUGGESTS_=false _R_CHECK_CRAN_INCOMING_=false
export _R_CHECK_CRAN_INCOMING_REMOTE_=false _R_CHECK_FUTURE_FILE_TIMESTAMPS_=false
export _R_CHECK_SYSTEM_CLOCK_=false _R_CHECK_RD_XREFS_=false
export _R_CHECK_CRAN_INCOMING_USE_ASPELL_=false
export BINOTETRA_LIBDIR=$libdir
# An empty local package repository instead of the site profile's CRAN
# mirror, whose index the dependency check would download.
mkdir -p "$work/repository/src/contrib"
: >"$work/repository/src/contrib/PACKAGES"
printf 'options(repos = c(CRAN = "file://%s/repository"))\n' "$work" >"$work/Rprofile"
export R_PROFILE="$work/Rprofile" R_PROFILE_USER="$work/Rprofile"

start=$(date +%s)
bash "$src/packaging/build_package.sh" "$src" "$work" "$r" >build.log 2>&1 ||
  { cat build.log; exit 1; }
tarball=$(ls binotetra_*.tar.gz)
"$r" CMD INSTALL --library="$work/library" "$tarball" >install.log 2>&1 ||
  { cat install.log; exit 1; }
echo "built and installed $tarball"

# The installed package finds the libraries recorded at install time.
BINOTETRA_LIBDIR= "$r" --vanilla --slave -e '
  library(binotetra, lib.loc = commandArgs(TRUE)[1])
  r <- ddsqrt(2)
  stopifnot(identical(bt_bits(c(r$hi, r$lo)), c("3ff6a09e667f3bcd", "bc9bdd3413b26455")))
  dll <- getLoadedDLLs()[["libbinofun"]][["path"]]
  stopifnot(startsWith(normalizePath(dll), normalizePath(commandArgs(TRUE)[2])))
  cat("library(binotetra) loaded", dll, "\n")' --args "$work/library" "$libdir"

# The help pages the build writes for an export without one of its own,
# written for every export: each is a valid page.
"$r" --vanilla --slave -f "$src/packaging/man_pages.R" --args "$src" "$work/pages" >/dev/null
"$r" --vanilla --slave -e '
  pages <- list.files(commandArgs(TRUE)[1], pattern = "[.]Rd$", full.names = TRUE)
  stopifnot(length(pages) > 0)
  for (p in pages) {
    problems <- tools::checkRd(p)
    if (length(problems)) stop(p, ": ", paste(problems, collapse = "; "))
  }
  cat("help pages written for", length(pages), "exports: valid\n")' --args "$work/pages"

"$r" CMD check --no-manual --no-build-vignettes --ignore-vignettes "$tarball" >check.log 2>&1 ||
  true
end=$(date +%s)
grep -E '^\* checking|^Status|NOTE|WARNING|ERROR' check.log | grep -vE '\.\.\. OK$' || true
echo "R CMD build, INSTALL and check: $((end - start)) s"
status=$(grep -E '^Status:' check.log || true)
[ -n "$status" ] || { cat check.log; exit 1; }
if grep -qE 'ERROR|WARNING' <<<"$status"; then
  cat check.log
  for f in binotetra.Rcheck/00install.out binotetra.Rcheck/tests/*.Rout.fail; do
    [ -f "$f" ] && { echo "--- $f"; cat "$f"; }
  done
  exit 1
fi
