#!/usr/bin/env bash
# callgrind.sh [COUNT]: instructions executed inside each export, counted by
# valgrind's callgrind on a short run (COUNT elements or calls, default 64;
# the matrix routines: one call of order 32) over the benchmark's input
# files.  Instruction counts do not depend on the clock, the load of the
# machine or the CPU model, so they compare across runs and machines.
# Installs valgrind when missing and builds the benchmark into build/bench
# first.  BENCH_BIN=PATH runs another build of the program instead (to
# compare two versions of the libraries).
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-64}
bash tools/install-deps.sh valgrind

cmake -S . -B build/bench -G Ninja -DBINOTETRA_BUILD_BENCH=ON -DBINOTETRA_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench --target bench >/dev/null
bin=${BENCH_BIN:-build/bench/bench/bench}
out=build/bench/callgrind
mkdir -p "$out"

# Every export of the export table, in its order.
mapfile -t exports < <(sed -n 's/^BT_EXPORT([a-z]*, \([a-z_0-9]*\),.*/\1/p' exports/exports.def)

printf '| export | calls | elements | instructions | per call | per element |\n'
printf '|---|--:|--:|--:|--:|--:|\n'
for f in "${exports[@]}"; do
  # Collect only while inside the export (and what it calls); bind every
  # symbol at load time so that no lazy binding is counted.
  LD_BIND_NOW=1 valgrind --tool=callgrind --toggle-collect="$f" \
    --callgrind-out-file="$out/$f.out" "$bin" --run "$f" --count "$count" \
    >"$out/$f.log" 2>&1
  read -r calls elements < <(sed -n "s/^$f calls=\([0-9]*\) elements=\([0-9]*\)$/\1 \2/p" "$out/$f.log")
  total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out/$f.out")
  if [ -z "$total" ]; then total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/$f.out"); fi
  awk -v f="$f" -v c="$calls" -v e="$elements" -v t="$total" 'BEGIN {
    if (e == 0) printf "| %s (order 32) | %d | - | %d | %.0f | - |\n", f, c, t, t / c
    else printf "| %s | %d | %d | %d | %.0f | %.0f |\n", f, c, e, t, t / c, t / e }'
done
