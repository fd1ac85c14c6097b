#!/usr/bin/env bash
# isa.sh [--native-done] [BUILD_DIR]
# Every instruction set (core/simd/isa.def) the dispatcher can choose.
#
# Natively: the CTest label isa of BUILD_DIR (tests/isa/CMakeLists.txt)
# runs each instruction set this processor has: test_isa (every lane kernel
# of every library against the scalar kernels) and, with the instruction
# set forced through a test-only build of the libraries, the test program
# of each library, tests/lin, the reference listing (word for word that of
# the shipped libraries) and the replay of each library's fuzz corpus, as
# the tests isa.<isa>.*.  This script runs that label first, unless
# --native-done says that BUILD_DIR's ctest has just run it (tools/test.sh).
#
# Emulated, under QEMU's user-mode emulation of two processors:
#   Nehalem (SSE2 to SSE4.2, no AVX)  must choose sse2
#   Haswell (AVX2, no AVX-512)        must choose avx2
# On each, the dispatcher is left to itself: test_isa's dispatch tests
# must find it choosing that instruction set from what the processor
# reports (CPUID, XGETBV), and the reference listing of the shipped
# libraries, every export run on that processor, must equal the native
# one word for word, a NaN matching any NaN.  The rest of an emulated run
# (test_isa's lane kernels, the library test programs, tests/lin and the
# fuzz replays through the shipped libraries) is what the native
# isa.<isa>.* tests already run on an instruction set this processor has;
# it is run emulated only for one it lacks.  On a processor with AVX-512,
# which has all four, the native tests replace the emulated reruns on both
# processors, and only the choice and the listing run under emulation.
#
# Builds BUILD_DIR (default build/gcc) first; needs qemu-user, which it
# installs when missing.  Ends with the line "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
native_done=false
if [ "${1:-}" = --native-done ]; then
  native_done=true
  shift
fi
build=${1:-build/gcc}
bash tools/install-deps.sh qemu-user
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DBINOTETRA_WERROR=ON -DBINOTETRA_BUILD_TESTS=ON >/dev/null
fi
mapfile -t isas < <(sed -n 's/^BT_ISA(\([a-z0-9_]*\), .*/\1/p' core/simd/isa.def)
mapfile -t libraries < <(bash tools/libraries.sh)
programs=(tests/test_lin)
for lib in "${libraries[@]}"; do
  if compgen -G "tests/$lib/*.cpp" >/dev/null; then
    programs+=("tests/test_$lib")
  fi
  if [ -f "tests/fuzz/fuzz_$lib.cpp" ]; then
    programs+=("tests/fuzz/replay_$lib tests/fuzz/corpus/$lib")
  fi
done
cmake --build "$build" >/dev/null
paths=$build/tests/isa/test_isa
listing=$build/tests/listing/reference_cases

passed=0
failed=0

if ! $native_done; then
  if ctest --test-dir "$build" -L isa -j "$(nproc)" --output-on-failure >"$build/isa_native.log" 2>&1; then
    echo "ok   native: the label isa, $(grep -E 'tests passed' "$build/isa_native.log")"
    passed=$((passed + 1))
  else
    echo "FAIL native: the label isa"
    grep -E 'Failed|\*\*\*' "$build/isa_native.log" | tail -n 30
    failed=$((failed + 1))
  fi
fi

# The instruction sets up to the one this processor has: the native
# isa.<isa>.* tests run them.
detected=$("$paths" --gtest_filter='Dispatch.*' | sed -n 's/.*detected isa: \([a-z0-9_]*\).*/\1/p')
native=()
for i in "${isas[@]}"; do
  native+=("$i")
  [ "$i" = "$detected" ] && break
done
echo "this processor has ${native[*]} (run natively by the label isa)"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/isa.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

emulated() {
  local label=$1 want=$2
  shift 2
  local out
  if ! out=$("$@" "$paths" --gtest_filter='Dispatch.*' 2>&1); then
    echo "FAIL $label: the dispatch tests"
    echo "$out" | grep -v '^qemu-x86_64: warning' | tail -n 30
    failed=$((failed + 1))
    return
  fi
  chosen=$(sed -n 's/.*chosen isa: \([a-z0-9_]*\).*/\1/p' <<<"$out")
  if [ "$chosen" != "$want" ]; then
    echo "FAIL $label: chose $chosen, expected $want"
    failed=$((failed + 1))
    return
  fi
  if ! out=$(bash tests/isa/compare_listing.sh "$listing" "$@" "$listing" 2>&1); then
    echo "FAIL $label: the listing of the shipped libraries"
    echo "$out" | grep -v '^qemu-x86_64: warning' | tail -n 30
    failed=$((failed + 1))
    return
  fi
  echo "ok   $label: chose $chosen; $(grep -E '^listing' <<<"$out")"
  if [[ " ${native[*]} " == *" $want "* ]]; then
    echo "       the rest of the run is isa.$want.*, run natively"
    passed=$((passed + 1))
    return
  fi
  if ! out=$("$@" "$paths" --gtest_filter="*/${want}_*:*/${want}" 2>&1); then
    echo "FAIL $label: test_isa on $want"
    echo "$out" | grep -v '^qemu-x86_64: warning' | tail -n 30
    failed=$((failed + 1))
    return
  fi
  echo "       test_isa on $want: $(grep -c 'words compared' <<<"$out") lane kernel tests passed"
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
emulated "qemu Nehalem" sse2 qemu-x86_64 -cpu Nehalem
emulated "qemu Haswell" avx2 qemu-x86_64 -cpu Haswell
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
