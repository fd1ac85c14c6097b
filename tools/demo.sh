#!/usr/bin/env bash
# demo.sh: build the libraries and run the demonstration program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/demo -DBINOTETRA_BUILD_TESTS=OFF >/dev/null
cmake --build build/demo -j "$(nproc)" >/dev/null
build/demo/examples/demo
