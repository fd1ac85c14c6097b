#!/usr/bin/env bash
# check_tidy.sh CLANG_TIDY BUILD_DIR SOURCE_DIR
# clang-tidy (configured by .clang-tidy) on every library source, with the
# kernel headers they include, and on the C++ host test with the header
# include/binotetra.hpp; any finding fails.
set -euo pipefail
clang_tidy=$1
build=$2
cd "$3"
# Every library of the export table, with the sources of its instruction
# sets, and the sources every library is built from.
shopt -s nullglob
files=(core/exports/*.cpp core/simd/*.cpp core/linalg/*.cpp)
for lib in $(bash tools/libraries.sh); do
  files+=("$lib"/*.cpp "$lib"/isa/*.cpp)
done
files+=(tests/cpp/*.cpp)
# One clang-tidy per file, as many at once as there are processors.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" "$clang_tidy" -p "$build" --quiet
echo "${#files[@]} sources clang-tidy clean"
