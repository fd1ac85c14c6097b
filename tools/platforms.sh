#!/usr/bin/env bash
# platforms.sh [BUILD_DIR...]: the same bits on Windows and on AArch64.
#
# Builds the libraries, the demonstration program and the listing programs
# (tests/listing/cross: no test suite) three times, under build/platforms:
#   native   x86-64 Linux, the host compiler
#   mingw    64-bit Windows DLLs with mingw-w64 (cmake/toolchains/mingw-w64-x86_64.cmake),
#            run under wine
#   aarch64  AArch64 Linux with g++-aarch64-linux-gnu (cmake/toolchains/aarch64-linux-gnu.cmake),
#            run under qemu-aarch64
# and checks
#   - the DLLs: NAME.dll with its import library libNAME.dll.a, exporting
#     exactly the table's names of the library, unmangled, and importing only
#     Windows system DLLs and the C runtime (no libstdc++-6.dll,
#     libgcc_s_seh-1.dll, libwinpthread-1.dll);
#   - a host including every library header, as C and as C++, reaches every export
#     through the import table, links against the import libraries and runs;
#   - the AArch64 libraries: the table's exports, only libc and libm needed,
#     and no contraction: built with the exact products out of line, every
#     fused multiply-add instruction in them and in the programs lies inside
#     the exact products (the compiler emits one for a*b+c when not told
#     otherwise: checked too);
#   - reference_cases, wide_listing and the demo under wine and qemu give the
#     native listing byte for byte, once every NaN is written as one word
#     (7ff8000000000000: IEEE 754 leaves open the sign and payload of a NaN an
#     operation creates, and which NaN operand an operation passes on); the
#     demo, a text-mode program, ends its lines in \r\n on Windows;
#   - each AArch64 instruction set (portable, neon) under qemu-aarch64: the
#     dispatcher chooses neon, every lane kernel gives the scalar kernels'
#     bits on each path (test_isa), the exact products give the splitting
#     sequence's (test_exact_products), every lane primitive gives the C
#     operators' bits (test_lane_primitives), and reference_cases and
#     wide_listing with the path forced (isa_reference_cases,
#     isa_wide_listing, BINOTETRA_TEST_ISA) give the native listings.  The
#     tests that need MPFR run natively only (the cross sysroot has none);
#     GoogleTest is built from its sources by the cross compiler.
# The wide listing of each BUILD_DIR named (a configuration of tools/test.sh,
# whose test listing.wide writes BUILD_DIR/tests/listing/wide_listing.txt) is
# compared with the native one too.  Ends with the line "N passed, N failed";
# the exit status is 1 when a check failed.
#
# wine runs in its own prefix, build/platforms/wineprefix (created on the
# first run, which takes about half a minute), with no network look-ups
# (no Mono or Gecko download) and no debug output.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash tools/install-deps.sh --platforms

out=$root/build/platforms
mkdir -p "$out"
jobs=$(nproc)
logs=$out/logs
rm -rf "$logs"
mkdir -p "$logs"
passed=0
failed=0
n_log=0

# check DESCRIPTION COMMAND...: runs COMMAND, its output to a log, and counts
# it as passed or failed.
check() {
  local what=$1
  shift
  n_log=$((n_log + 1))
  local log=$logs/$n_log.log
  if "$@" >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "PASS $what"
  else
    failed=$((failed + 1))
    echo "FAIL $what (log: ${log#"$root"/})"
    sed 's/^/    /' "$log" | head -n 20
  fi
}

stage_start=$SECONDS
stage() {
  echo "--- $1 ($((SECONDS - stage_start)) s so far)"
}

# Every NaN as one word.
normalise() {
  perl -pe 's/\b[7f]ff(?!0{13}\b)[0-9a-f]{13}\b/7ff8000000000000/g' "$1"
}

# same_listing A B: the two listings agree byte for byte once normalised.
same_listing() {
  [ -s "$1" ] && [ -s "$2" ] || { echo "missing or empty: $1 $2"; return 1; }
  cmp <(normalise "$1") <(normalise "$2") || {
    diff <(normalise "$1") <(normalise "$2") | head -n 6 | cut -c 1-200
    return 1
  }
  echo "$(wc -l <"$1") lines, $(wc -c <"$1") bytes agree"
}

configure_and_build() {
  local dir=$1
  shift
  cmake -S tests/listing/cross -B "$dir" -G Ninja -DBINOTETRA_WERROR=ON "$@" &&
    cmake --build "$dir" -j "$jobs"
}

mapfile -t libraries < <(bash tools/libraries.sh)
table=$root/exports/exports.def
exports_of() { sed -nE "s/^BT_EXPORT\($1, ([a-z_0-9]+),.*/\1/p" "$table" | sort; }

# ---- builds -----------------------------------------------------------------
stage "builds (-j $jobs)"
check "native build" configure_and_build "$out/native"
check "mingw-w64 build" configure_and_build "$out/mingw" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake"
# Every AArch64 processor has a fused multiply-add, which the exact
# products use (core/word.hpp); this build keeps them out of line, so that
# the check below can tell them from a contraction.
check "aarch64 build" configure_and_build "$out/aarch64" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
  -DBINOTETRA_PRODUCTS=outline -DBINOTETRA_CROSS_ISA_TESTS=ON

native=$out/native
run_native() { "$native/$1" >"$native/$1.txt"; }
check "native reference_cases" run_native reference_cases
check "native wide_listing" run_native wide_listing
check "native demo" bash -c '"$0/binotetra/examples/demo" > "$0/demo.txt"' "$native"

# ---- Windows ----------------------------------------------------------------
stage "Windows DLLs"
mingw=$out/mingw
objdump_pe=x86_64-w64-mingw32-objdump

dll_exports() {
  # The names of the export table's "[Ordinal/Name Pointer] Table".
  $objdump_pe -p "$1" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -nE 's/^\s*\[ *[0-9]+\] ([A-Za-z_0-9@]+)$/\1/p' | sort
}
dll_imports() { $objdump_pe -p "$1" | sed -nE 's/^\s*DLL Name: (.*)$/\1/p' | sort -u; }

check_dll() {
  local lib=$1 dll=$mingw/binotetra/$1.dll
  [ -f "$dll" ] && [ -f "$mingw/binotetra/lib$lib.dll.a" ] || { echo "no $lib.dll or lib$lib.dll.a"; return 1; }
  local want have
  want=$(exports_of "$lib")
  have=$(dll_exports "$dll")
  [ "$want" = "$have" ] || { echo "exports differ from the table:"; diff <(echo "$want") <(echo "$have"); return 1; }
  local bad=0
  for dep in $(dll_imports "$dll"); do
    case ${dep,,} in
      kernel32.dll|msvcrt.dll|ucrtbase.dll|api-ms-win-crt-*.dll) ;;
      *) echo "$lib.dll imports $dep"; bad=1 ;;
    esac
  done
  [ $bad -eq 0 ] || return 1
  echo "$lib.dll: $(echo "$have" | wc -l) exports as in the table; imports $(dll_imports "$dll" | tr '\n' ' ')"
}
for lib in "${libraries[@]}"; do
  check "$lib.dll: exports and imports" check_dll "$lib"
done

# The consumer side: every export referred to through __imp_NAME.
headers_host() {
  local lang=$1 std=$2 compiler=$3 obj=$mingw/all_headers_$1.o
  "$compiler" -x "$lang" -std="$std" -Wall -Wextra -Wpedantic -Werror -I include -I . \
    -c tests/listing/cross/all_headers.c -o "$obj" || return 1
  local want have
  want=$(sed -nE 's/^BT_EXPORT\([a-z]+, ([a-z_0-9]+),.*/__imp_\1/p' "$table" | sort)
  have=$(x86_64-w64-mingw32-nm -u "$obj" | awk '{print $2}' | grep -E '^(__imp_)?([dq]d|bitetralin_)' | sort)
  [ "$want" = "$have" ] || { echo "references differ:"; diff <(echo "$want") <(echo "$have"); return 1; }
  local libs=()
  for lib in "${libraries[@]}"; do libs+=("-l$lib"); done
  "$compiler" -o "$mingw/all_headers_$lang.exe" "$obj" -L "$mingw/binotetra" "${libs[@]}" || return 1
  echo "$(echo "$have" | wc -l) exports through the import table"
}
cc_pe=$(grep -E '^CMAKE_C_COMPILER:' "$mingw/CMakeCache.txt" | cut -d= -f2)
cxx_pe=$(grep -E '^CMAKE_CXX_COMPILER:' "$mingw/CMakeCache.txt" | cut -d= -f2)
check "all headers in a C host: dllimport" headers_host c c99 "$cc_pe"
check "all headers in a C++ host: dllimport" headers_host c++ c++17 "$cxx_pe"

stage "wine"
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="Z:${mingw//\//\\}\\binotetra"
t0=$SECONDS
if [ -d "$WINEPREFIX" ]; then
  check "wine prefix ready" test -f "$WINEPREFIX/system.reg"
else
  check "wine prefix created" bash -c 'wine wineboot --init && wineserver -w'
  echo "    (first wine start, creating the prefix: $((SECONDS - t0)) s)"
fi
run_wine() { wine "$mingw/$1.exe" >"$mingw/$2"; }
check "wine: all headers host runs" bash -c 'wine "$0/all_headers_c.exe" | tr -d "\r" | grep -x "$1 exports"' \
  "$mingw" "$(grep -c '^BT_EXPORT(' "$table")"
check "wine: reference_cases runs" run_wine reference_cases reference_cases.txt
check "wine: reference_cases listing = native" same_listing "$mingw/reference_cases.txt" "$native/reference_cases.txt"
check "wine: wide_listing runs" run_wine wide_listing wide_listing.txt
check "wine: wide_listing listing = native" same_listing "$mingw/wide_listing.txt" "$native/wide_listing.txt"
check "wine: demo runs" run_wine binotetra/examples/demo demo.crlf.txt
check "wine: demo output = native" bash -c 'tr -d "\r" < "$0/demo.crlf.txt" > "$0/demo.txt" && cmp "$0/demo.txt" "$1/demo.txt"' \
  "$mingw" "$native"
wineserver -k 2>/dev/null || true

# ---- AArch64 ----------------------------------------------------------------
stage "AArch64"
aarch64=$out/aarch64
fused='\s(fmadd|fmsub|fnmadd|fnmsub|fmla|fmls)\s'
# Fused instructions only inside the exact products (product_error).
no_fused() {
  OBJDUMP=aarch64-linux-gnu-objdump bash tests/check_fused.sh inside "$@"
}
# The check itself sees a fused instruction where the compiler makes one.
fused_control() {
  printf 'double f(double a, double b, double c) { return a * b + c; }\n' >"$aarch64/fma.c"
  aarch64-linux-gnu-gcc -O2 -c "$aarch64/fma.c" -o "$aarch64/fma.o" &&
    aarch64-linux-gnu-gcc -O2 -ffp-contract=off -c "$aarch64/fma.c" -o "$aarch64/fma_off.o" &&
    aarch64-linux-gnu-objdump -d "$aarch64/fma.o" | grep -E "$fused" &&
    ! aarch64-linux-gnu-objdump -d "$aarch64/fma_off.o" | grep -E "$fused"
}
check "aarch64: a*b+c contracts by default, not with -ffp-contract=off" fused_control
for lib in "${libraries[@]}"; do
  so=$aarch64/binotetra/lib$lib.so
  check "aarch64 lib$lib.so: exports and dependencies" \
    bash tests/check_exports.sh "$so" include/$lib.h "$table" "$lib"
  check "aarch64 lib$lib.so: no contraction" no_fused "$so"
done
check "aarch64 programs: no contraction" no_fused "$aarch64/reference_cases" \
  "$aarch64/wide_listing" "$aarch64/binotetra/examples/demo" "$aarch64/isa/test_isa" \
  "$aarch64/isa/test_lane_primitives" "$aarch64/isa/isa_reference_cases" "$aarch64/isa_wide_listing"

stage "qemu-aarch64"
run_qemu() { qemu-aarch64 -L /usr/aarch64-linux-gnu "$aarch64/$1" >"$aarch64/$2"; }
check "qemu: reference_cases runs" run_qemu reference_cases reference_cases.txt
check "qemu: reference_cases listing = native" same_listing "$aarch64/reference_cases.txt" "$native/reference_cases.txt"
check "qemu: wide_listing runs" run_qemu wide_listing wide_listing.txt
check "qemu: wide_listing listing = native" same_listing "$aarch64/wide_listing.txt" "$native/wide_listing.txt"
check "qemu: demo runs" run_qemu binotetra/examples/demo demo.txt
check "qemu: demo output = native" cmp "$aarch64/demo.txt" "$native/demo.txt"

stage "qemu-aarch64: each instruction set"
mapfile -t aarch64_isas < <(sed -nE 's/^BT_ISA\(([a-z0-9_]+), (any|aarch64),.*/\1/p' core/simd/isa.def)
# test_isa forces each path in turn; its dispatch test prints the choice.
qemu_test_isa() {
  run_qemu isa/test_isa test_isa.txt || { tail -n 30 "$aarch64/test_isa.txt"; return 1; }
  grep -x 'detected isa: neon; chosen isa: neon' "$aarch64/test_isa.txt" || {
    grep 'chosen isa' "$aarch64/test_isa.txt"; return 1; }
  local isa words
  for isa in "${aarch64_isas[@]}"; do
    words=$(awk -v p="isa_$isa " 'index($0, p) == 1 && / words compared, 0 differ$/ {
      s += $(NF - 4) } END { print s + 0 }' "$aarch64/test_isa.txt")
    echo "$isa: $words words of the lane kernels compared with the scalar kernels, all equal"
    [ "$words" -gt 0 ] || return 1
  done
  tail -n 1 "$aarch64/test_isa.txt"
}
check "qemu: test_isa, every lane kernel on ${aarch64_isas[*]}" qemu_test_isa
check "qemu: test_exact_products" run_qemu isa/test_exact_products test_exact_products.txt
check "qemu: test_lane_primitives" run_qemu isa/test_lane_primitives test_lane_primitives.txt
# forced ISA PROGRAM OUTPUT: PROGRAM on the test-only dispatcher, run on ISA.
forced() { BINOTETRA_TEST_ISA=$1 run_qemu "$2" "$3"; }
for isa in "${aarch64_isas[@]}"; do
  check "qemu $isa: reference_cases runs" forced "$isa" isa/isa_reference_cases "reference_cases.$isa.txt"
  check "qemu $isa: reference_cases listing = native" \
    same_listing "$aarch64/reference_cases.$isa.txt" "$native/reference_cases.txt"
  check "qemu $isa: wide_listing runs" forced "$isa" isa_wide_listing "wide_listing.$isa.txt"
  check "qemu $isa: wide_listing listing = native" \
    same_listing "$aarch64/wide_listing.$isa.txt" "$native/wide_listing.txt"
done

# ---- other configurations ---------------------------------------------------
if [ $# -gt 0 ]; then
  stage "configurations"
  for dir in "$@"; do
    check "$(basename "$dir"): wide_listing listing = native" \
      same_listing "$dir/tests/listing/wide_listing.txt" "$native/wide_listing.txt"
  done
fi

echo "--- done in $SECONDS s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
