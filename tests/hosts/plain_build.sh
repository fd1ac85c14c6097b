#!/usr/bin/env bash
# plain_build.sh SOURCE_DIR WORK_DIR GENERATOR MAKE_PROGRAM CXX
# The libraries need only a compiler and CMake: configured as on a machine
# without GoogleTest, the project leaves its tests out, says so in one line
# naming what it skips and how to get it, and builds the libraries.
set -euo pipefail
source=$1 work=$2 generator=$3 make_program=$4 cxx=$5

fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work"
cmake -S "$source" -B "$work" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DBINOTETRA_BUILD_EXAMPLES=OFF >"$work.log" 2>&1 ||
  { cat "$work.log"; fail "configuring without GoogleTest"; }
grep -q "binotetra: tests skipped (GoogleTest or MPFR not found); tools/install-deps.sh installs them, -DBINOTETRA_BUILD_TESTS=ON insists" "$work.log" ||
  { cat "$work.log"; fail "no line saying that the tests are skipped and how to get them"; }
grep -q '^BINOTETRA_BUILD_TESTS:BOOL=OFF' "$work/CMakeCache.txt" || fail "tests not off"
cmake --build "$work" >"$work.build.log" 2>&1 || { cat "$work.build.log"; fail "building the libraries"; }
ls "$work"/lib*.so >/dev/null || fail "no library built"
echo "configured and built without GoogleTest: $(ls "$work"/lib*.so | wc -l) libraries"
