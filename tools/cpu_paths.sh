#!/usr/bin/env bash
# cpu_paths.sh [BUILD_DIR]
# Runs the CPU-path test (tests/paths) natively and under QEMU's user-mode
# emulation of two processors: Nehalem (SSE2 to SSE4.2, no AVX) and Haswell
# (AVX2, no AVX-512).  Each run must choose a path the emulated CPU has, and
# every path it can run must give the scalar bits.  Builds BUILD_DIR
# (default build/gcc) first; needs qemu-user, which it installs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/gcc}
bash tools/install-deps.sh qemu-user
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DBINOTETRA_WERROR=ON >/dev/null
fi
cmake --build "$build" --target test_paths >/dev/null
prog=$build/tests/paths/test_paths

passed=0
failed=0
run() {
  local label=$1 want=$2
  shift 2
  local out
  if out=$("$@" "$prog" 2>&1); then
    chosen=$(sed -n 's/.*chosen path: \([a-z0-9]*\).*/\1/p' <<<"$out")
    if [ -n "$want" ] && [ "$chosen" != "$want" ]; then
      echo "FAIL $label: chose $chosen, expected $want"
      failed=$((failed + 1))
      return
    fi
    echo "ok   $label: chose $chosen"
    grep -E '^path ' <<<"$out" | sed 's/^/       /'
    passed=$((passed + 1))
  else
    echo "FAIL $label"
    echo "$out" | tail -n 30
    failed=$((failed + 1))
  fi
}
run native "" env
run "qemu Nehalem" sse2 qemu-x86_64 -cpu Nehalem
run "qemu Haswell" avx2 qemu-x86_64 -cpu Haswell
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
