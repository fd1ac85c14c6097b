#!/usr/bin/env bash
# fuzz.sh [SECONDS] [LIBRARY...]
# Fuzzes the libFuzzer target of each library (default: every library of the export table) for
# SECONDS seconds (default 600), using all cores, starting from the
# regression corpus tests/fuzz/corpus/<library>.  Afterwards the inputs that
# reached new code are merged into that corpus (commit them).  A failing
# check leaves its input as build/fuzz/crash-<library>-*: fix the fault, then
# copy the input into the corpus, where every test run replays it.
# Each run takes a new random seed, printed at the start; BINOTETRA_FUZZ_SEED=N
# repeats one.  The test suite itself (tools/test.sh, clang configuration)
# runs each target for BINOTETRA_FUZZ_SECONDS (20) seconds with a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

seconds=${1:-600}
[ $# -gt 0 ] && shift
libs=("$@")
[ ${#libs[@]} -eq 0 ] && mapfile -t libs < <(bash tools/libraries.sh)

cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz --target "${libs[@]/#/fuzz_}"

seed=${BINOTETRA_FUZZ_SEED:-$(( (RANDOM << 15 | RANDOM) + 1 ))}
echo "fuzz.sh: seed $seed (BINOTETRA_FUZZ_SEED=$seed repeats this run)"
workers=$(( $(nproc) / ${#libs[@]} ))
[ "$workers" -lt 1 ] && workers=1
for lib in "${libs[@]}"; do
  work=build/fuzz/work/$lib
  mkdir -p "$work"
  echo "=== fuzzing $lib for $seconds s with $workers workers"
  build/fuzz/tests/fuzz/fuzz_"$lib" -seed="$seed" -fork="$workers" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -artifact_prefix="build/fuzz/crash-$lib-" \
    "$work" tests/fuzz/corpus/"$lib" >"build/fuzz/$lib.log" 2>&1 &
done
status=0
wait || status=$?
for lib in "${libs[@]}"; do
  tail -n 3 "build/fuzz/$lib.log"
  build/fuzz/tests/fuzz/fuzz_"$lib" -merge=1 tests/fuzz/corpus/"$lib" build/fuzz/work/"$lib" \
    2>&1 | grep -E 'MERGE-OUTER: [0-9]+ new files' || true
done
ls build/fuzz/crash-* 2>/dev/null && { echo "fuzz.sh: failing inputs above"; exit 1; }
exit $status
