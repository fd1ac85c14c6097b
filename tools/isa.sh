#!/usr/bin/env bash
# cpu_paths.sh [BUILD_DIR]
# Every CPU path the dispatcher can choose, natively and under QEMU's
# user-mode emulation of two processors: Nehalem (SSE2 to SSE4.2, no AVX:
# the sse2 path) and Haswell (AVX2, no AVX-512: the avx2 path).  Each run
#   - runs the paths test (tests/isa), which must choose the widest path
#     the CPU has and find every path it can run giving the scalar bits, and
#   - lists the shipped libraries' results as a host loads them
#     (tests/listing/reference_cases, every export on fixed inputs), which
#     must equal the native listing word for word, a NaN matching any NaN,
#   - and runs, through the shipped libraries, the test program of each
#     library (golden values, bad input), the tests shared by the number
#     types (tests/lin) and the replay of each library's fuzz corpus.
# Builds BUILD_DIR (default build/gcc) first; needs qemu-user, which it
# installs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/gcc}
bash tools/install-deps.sh qemu-user
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DBINOTETRA_WERROR=ON -DBINOTETRA_BUILD_TESTS=ON >/dev/null
fi
mapfile -t libraries < <(bash tools/libraries.sh)
programs=(tests/test_lin)
targets=(test_isa reference_cases test_lin)
for lib in "${libraries[@]}"; do
  if compgen -G "tests/$lib/*.cpp" >/dev/null; then
    programs+=("tests/test_$lib")
    targets+=("test_$lib")
  fi
  if [ -f "tests/fuzz/fuzz_$lib.cpp" ]; then
    programs+=("tests/fuzz/replay_$lib tests/fuzz/corpus/$lib")
    targets+=("replay_$lib")
  fi
done
cmake --build "$build" --target "${targets[@]}" >/dev/null
paths=$build/tests/isa/test_isa
listing=$build/tests/listing/reference_cases

# Every NaN word of a listing (exponent all ones, significand not zero) as
# the word NaN: the sign and payload of a NaN are not part of any result.
normalise() {
  perl -pe 's/\b([0-9a-fA-F]{16})\b/ my $w = hex($1); (($w >> 52) & 0x7ff) == 0x7ff && ($w & 0xfffffffffffff) ? "NaN" : $1 /ge'
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/cpu_paths.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$listing" | normalise >"$tmp/native.txt"

passed=0
failed=0
run() {
  local label=$1 want=$2
  shift 2
  local out
  if ! out=$("$@" "$paths" 2>&1); then
    echo "FAIL $label: paths test"
    echo "$out" | grep -v '^qemu-x86_64: warning' | tail -n 30
    failed=$((failed + 1))
    return
  fi
  chosen=$(sed -n 's/.*chosen isa: \([a-z0-9]*\).*/\1/p' <<<"$out")
  if [ -n "$want" ] && [ "$chosen" != "$want" ]; then
    echo "FAIL $label: chose $chosen, expected $want"
    failed=$((failed + 1))
    return
  fi
  echo "ok   $label: chose $chosen"
  grep -E '^path ' <<<"$out" | sed 's/^/       /'
  if ! "$@" "$listing" 2>/dev/null | normalise >"$tmp/run.txt"; then
    echo "FAIL $label: reference_cases did not run"
    failed=$((failed + 1))
    return
  fi
  if ! diff -q "$tmp/native.txt" "$tmp/run.txt" >/dev/null; then
    echo "FAIL $label: the listing differs from the native one"
    diff "$tmp/native.txt" "$tmp/run.txt" | head -n 20
    failed=$((failed + 1))
    return
  fi
  echo "       listing of the shipped libraries: $(wc -l <"$tmp/run.txt") lines, the native ones"
  local p
  for p in "${programs[@]}"; do
    read -r -a cmd <<<"$p"
    if ! "$@" "$build/${cmd[0]}" "${cmd[@]:1}" >"$tmp/prog.txt" 2>&1; then
      echo "FAIL $label: ${cmd[0]}"
      grep -v '^qemu-x86_64: warning' "$tmp/prog.txt" | tail -n 20
      failed=$((failed + 1))
      return
    fi
  done
  echo "       ${#programs[@]} test programs on the shipped libraries passed"
  passed=$((passed + 1))
}
run native "" env
run "qemu Nehalem" sse2 qemu-x86_64 -cpu Nehalem
run "qemu Haswell" avx2 qemu-x86_64 -cpu Haswell
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
