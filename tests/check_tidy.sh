#!/usr/bin/env bash
# check_tidy.sh CLANG_TIDY BUILD_DIR SOURCE_DIR
# clang-tidy (configured by .clang-tidy) on every library source, with the
# kernel headers they include; any finding fails.
set -euo pipefail
clang_tidy=$1
build=$2
cd "$3"
files=(binofun/*.cpp binolin/*.cpp tetrafun/*.cpp tetralin/*.cpp)
"$clang_tidy" -p "$build" --quiet "${files[@]}"
echo "${#files[@]} library sources clang-tidy clean"
