#!/usr/bin/env bash
# build_package.sh SOURCE OUT [R]: the source package binotetra_<version>.tar.gz
# of SOURCE (bindings/r) in the folder OUT.  SOURCE is copied first, links
# followed (inst/exports.def is a link to the export table of the source
# tree: the package carries a copy, which it reads when it loads), a help
# page is written for every export without one (man_pages.R), and the copy
# is built with R CMD build.  SOURCE is left as it was.
set -euo pipefail
src=$(cd "$1" && pwd) out=$2 r=${3:-R}
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -RL "$src" "$stage/binotetra"
"$r" --vanilla --slave -f "$src/packaging/man_pages.R" --args "$stage/binotetra"
cd "$out"
"$r" CMD build --no-build-vignettes --no-manual "$stage/binotetra"
