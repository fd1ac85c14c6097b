#!/usr/bin/env bash
# test.sh: build everything and run the whole test suite in each
# configuration that must give the same bits: g++ (default flags), g++ with
# -march=native and the exact products out of line (FMA hardware
# everywhere: every fused multiply-add must lie inside the exact products,
# so any contraction shows), clang, and g++ with AddressSanitizer and
# UndefinedBehaviorSanitizer and the splitting products alone (no fused
# multiply-add anywhere), and ThreadSanitizer on bitetralin's tests, the
# one library that starts threads (its portable and SSE2 paths only, run
# forced: ThreadSanitizer does not follow 32-byte vector accesses).
# Warnings are errors.  Build trees go to build/<configuration>.  Each
# configuration's ctest includes the label isa, every instruction set this
# processor has, run natively (tests/isa): the lane kernels against the
# scalar kernels, and the library test programs, the reference listing and
# the fuzz replays on a test-only build whose instruction set is forced.
# After them (or when named as the configuration "platforms"),
# tools/platforms.sh: the Windows and AArch64 cross builds under wine and
# qemu, and the wide listings of the configurations just run, all compared
# with the native bits.  Last, tools/isa.sh: the emulated processors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
configs=(gcc gcc-native clang sanitize tsan platforms)
[ $# -gt 0 ] && configs=("$@")

built=()
for config in "${configs[@]}"; do
  case $config in
    platforms)  echo "=== platforms"; bash tools/platforms.sh "${built[@]}"; continue ;;
    tsan)
      echo "=== tsan: bitetralin's tests under ThreadSanitizer, portable and sse2 paths"
      cmake -S . -B build/tsan -G Ninja -DBINOTETRA_WERROR=ON -DBINOTETRA_BUILD_TESTS=ON \
        -DBINOTETRA_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
      cmake --build build/tsan -j "$jobs" --target isa_test_bitetralin
      TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure \
        -R '^isa\.(portable|sse2)\.test_bitetralin$'
      continue ;;
    gcc)        flags=() ;;
    # gcc-native and sanitize: the same compiler as gcc with other flags, so
    # the plain build (the compiler alone, without this build's flags)
    # would repeat gcc's.
    gcc-native) flags=(-DCMAKE_C_FLAGS=-march=native -DCMAKE_CXX_FLAGS=-march=native
                       -DBINOTETRA_PRODUCTS=outline -DBINOTETRA_TEST_PLAIN_BUILD=OFF) ;;
    clang)      flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    sanitize)   flags=(-DBINOTETRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DBINOTETRA_PRODUCTS=split -DBINOTETRA_TEST_PLAIN_BUILD=OFF) ;;
    *) echo "unknown configuration $config"; exit 2 ;;
  esac
  echo "=== $config: ${flags[*]:-default flags}"
  cmake -S . -B "build/$config" -G Ninja -DBINOTETRA_WERROR=ON -DBINOTETRA_BUILD_TESTS=ON "${flags[@]}" >/dev/null
  grep -E '^CMAKE_(C|CXX)_COMPILER:|^CMAKE_(C|CXX)_FLAGS:' "build/$config/CMakeCache.txt"
  cmake --build "build/$config" -j "$jobs"
  ctest --test-dir "build/$config" --output-on-failure -j "$jobs"
  built+=("build/$config")
done

# The instruction sets on two emulated processors (no AVX, no AVX-512): the
# dispatcher's own choice and the listing of the shipped libraries, and
# the full run only for an instruction set this processor lacks (the label
# isa of build/gcc, just run, covers the others).
if [[ " ${configs[*]} " == *" gcc "* ]]; then bash tools/isa.sh --native-done build/gcc; fi
