#!/usr/bin/env bash
# test.sh: build everything and run the whole test suite in each
# configuration that must give the same bits: g++ (default flags), g++ with
# -march=native (FMA hardware: catches any fused multiply-add), clang, and
# g++ with AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors.  Build trees go to build/<configuration>.  After them
# (or when named as the configuration "platforms"), tools/platforms.sh: the
# Windows and AArch64 cross builds under wine and qemu, and the wide listings
# of the configurations just run, all compared with the native bits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
configs=(gcc gcc-native clang sanitize platforms)
[ $# -gt 0 ] && configs=("$@")

built=()
for config in "${configs[@]}"; do
  case $config in
    platforms)  echo "=== platforms"; bash tools/platforms.sh "${built[@]}"; continue ;;
    gcc)        flags=() ;;
    gcc-native) flags=(-DCMAKE_C_FLAGS=-march=native -DCMAKE_CXX_FLAGS=-march=native) ;;
    clang)      flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    sanitize)   flags=(-DBINOTETRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    *) echo "unknown configuration $config"; exit 2 ;;
  esac
  echo "=== $config: ${flags[*]:-default flags}"
  cmake -S . -B "build/$config" -G Ninja -DBINOTETRA_WERROR=ON -DBINOTETRA_BUILD_TESTS=ON "${flags[@]}" >/dev/null
  grep -E '^CMAKE_(C|CXX)_COMPILER:|^CMAKE_(C|CXX)_FLAGS:' "build/$config/CMakeCache.txt"
  cmake --build "build/$config" -j "$jobs"
  ctest --test-dir "build/$config" --output-on-failure -j "$jobs"
  built+=("build/$config")
done

# Every CPU path, natively and on two emulated processors (no AVX, no
# AVX-512): the paths test and the listing of the shipped libraries.
if [[ " ${configs[*]} " == *" gcc "* ]]; then bash tools/isa.sh build/gcc; fi
