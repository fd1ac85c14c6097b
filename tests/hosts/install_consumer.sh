#!/usr/bin/env bash
# install_consumer.sh BUILD_DIR SOURCE_DIR WORK_DIR LIBDIR INCLUDEDIR DATADIR CC GENERATOR
#                     MAKE_PROGRAM CXX [RSCRIPT]
# Installs the build tree BUILD_DIR into a fresh prefix under WORK_DIR, checks
# what landed there, then builds examples/consumer against that prefix twice,
# with find_package(binotetra) and with pkg-config, and runs both programs;
# with every library installed, also the C++ consumer (consumer.cpp, the
# header binotetra.hpp) with pkg-config.
# Every path the consumers see must be inside the prefix.  With RSCRIPT, the
# installed R script must find the installed libraries by itself (neither
# BINOTETRA_LIBDIR nor pkg-config set).  When mkoctfile is there, the Octave
# gateway must be installed with the .m files, and octave-cli, given only
# that folder, must call it and find the installed libraries.
set -euo pipefail
build=$1 source=$2 work=$3 libdir=$4 includedir=$5 datadir=$6 cc=$7 generator=$8
make_program=$9 cxx=${10} rscript=${11:-}

rm -rf "$work"
prefix=$work/prefix
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

fail() { echo "FAIL: $*"; exit 1; }

# The libraries: real file, SONAME link and development link; SONAME set.
libs=()
for lib in $(bash "$source/tools/libraries.sh"); do
  real=$(ls "$prefix/$libdir"/lib$lib.so.*.*.* 2>/dev/null || true)
  [ -n "$real" ] || continue
  libs+=("$lib")
  soname=$(readelf -d "$real" | sed -nE 's/.*\(SONAME\).*\[(.*)\]/\1/p')
  [ -n "$soname" ] || fail "$real has no SONAME"
  [ -L "$prefix/$libdir/$soname" ] || fail "no link $soname"
  [ -L "$prefix/$libdir/lib$lib.so" ] || fail "no link lib$lib.so"
  [ -f "$prefix/$includedir/$lib.h" ] || fail "$lib.h not installed"
  [ -f "$prefix/$libdir/pkgconfig/$lib.pc" ] || fail "$lib.pc not installed"
  echo "installed $lib: $(basename "$real"), SONAME $soname"
done
[ ${#libs[@]} -gt 0 ] || fail "no library installed"
for f in "$includedir/binotetra_export.h" "$libdir/pkgconfig/binotetra.pc" \
         "$libdir/cmake/binotetra/binotetraConfig.cmake" \
         "$libdir/cmake/binotetra/binotetraConfigVersion.cmake" \
         "$datadir/binotetra/R/binotetra.R" "$datadir/binotetra/fortran/binotetra.f90"; do
  [ -f "$prefix/$f" ] || fail "$f not installed"
done
# Nothing installed may point back into the source or build tree (the prefix
# itself may lie inside the build tree) and the libraries carry no run path.
leaks=$(find "$prefix" -type f \( -name '*.pc' -o -name '*.cmake' -o -name '*.h' \) \
          -exec cat {} + | sed "s|$prefix||g" |
        grep -F -e "$(realpath "$build")" -e "$(realpath "$source")" || true)
[ -z "$leaks" ] || fail "installed files mention the build or source tree: $leaks"
for lib in "${libs[@]}"; do
  if readelf -d "$prefix/$libdir/lib$lib.so" | grep -qE 'RUNPATH|RPATH'; then
    fail "installed lib$lib.so has a run path"
  fi
done

# Each consumer must load the installed libraries, not others.
check_loads() {
  local exe=$1 lib
  for lib in "${libs[@]}"; do
    ldd "$exe" | grep -F "lib$lib.so" | grep -qF "$prefix/$libdir/" ||
      fail "$exe does not load lib$lib from the prefix: $(ldd "$exe" | grep -F "lib$lib" || true)"
  done
}

echo "--- find_package(binotetra)"
cmake -S "$source/examples/consumer" -B "$work/cmake" -G "$generator" \
  -DCMAKE_MAKE_PROGRAM="$make_program" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_C_FLAGS="-Wall -Wextra -Wpedantic -Werror" >"$work/cmake.log" ||
  { cat "$work/cmake.log"; fail "configuring the consumer"; }
grep -F 'binotetra_DIR' "$work/cmake/CMakeCache.txt" | grep -qF "$prefix/" ||
  fail "find_package found another binotetra: $(grep binotetra_DIR "$work/cmake/CMakeCache.txt")"
cmake --build "$work/cmake" >"$work/build.log" || { cat "$work/build.log"; fail "building"; }
check_loads "$work/cmake/consumer"
"$work/cmake/consumer"

echo "--- find_package(binotetra REQUIRED COMPONENTS nosuch) names the component"
mkdir -p "$work/nosuch"
cat >"$work/nosuch/CMakeLists.txt" <<'EOF_CMAKE'
cmake_minimum_required(VERSION 3.20)
project(nosuch LANGUAGES NONE)
find_package(binotetra REQUIRED COMPONENTS nosuch)
EOF_CMAKE
if cmake -S "$work/nosuch" -B "$work/nosuch/build" -DCMAKE_PREFIX_PATH="$prefix" \
     -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/nosuch.log" 2>&1; then
  fail "find_package accepted the component nosuch"
fi
grep -q "binotetra has no component nosuch" "$work/nosuch.log" ||
  { cat "$work/nosuch.log"; fail "the failed find_package does not name the component nosuch"; }

echo "--- pkg-config binotetra"
export PKG_CONFIG_LIBDIR=$prefix/$libdir/pkgconfig PKG_CONFIG_PATH=
pkg-config --exists --print-errors binotetra
[ "$(pkg-config --modversion binotetra)" != "" ] || fail "no version in binotetra.pc"
flags=$(pkg-config --cflags --libs binotetra)
pc_libdir=$(pkg-config --variable=libdir binofun)
# Use each function of the consumer that the installed library provides.
defines=()
for use in binofun:ddsqrt binolin:ddsum tetrafun:qdsqrt tetralin:qdsum bitetra:dddiv bitetralin:dddot; do
  lib=${use%%:*} fn=${use#*:}
  so=$prefix/$libdir/lib$lib.so
  if [ -e "$so" ] && nm -D --defined-only "$so" | awk '{print $3}' | grep -qx "$fn"; then
    defines+=("-DHAVE_${fn^^}")
  fi
done
# shellcheck disable=SC2086
"$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror "${defines[@]}" \
  "$source/examples/consumer/consumer.c" $flags -Wl,-rpath,"$pc_libdir" -o "$work/consumer-pc"
check_loads "$work/consumer-pc"
"$work/consumer-pc"

all_libs=$(bash "$source/tools/libraries.sh" | wc -l)
if [ ${#libs[@]} -eq "$all_libs" ]; then
  echo "--- C++: binotetra.hpp, pkg-config binotetra"
  [ -f "$prefix/$includedir/binotetra.hpp" ] || fail "binotetra.hpp not installed"
  # shellcheck disable=SC2086
  "$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror "$source/examples/consumer/consumer.cpp" \
    $flags -Wl,-rpath,"$pc_libdir" -o "$work/consumer-cpp"
  check_loads "$work/consumer-cpp"
  "$work/consumer-cpp"
else
  echo "--- C++: skipped (binotetra.hpp needs all ${all_libs} libraries, ${#libs[@]} installed)"
fi

if [ -n "$rscript" ]; then
  echo "--- R: the installed binotetra.R finds the installed libraries"
  env -u PKG_CONFIG_LIBDIR -u PKG_CONFIG_PATH BINOTETRA_LIBDIR= LD_LIBRARY_PATH= "$rscript" --vanilla \
    "$source/bindings/r/ctest/r_installed.R" "$prefix/$datadir/binotetra/R/binotetra.R" \
    "$prefix/$libdir" "${libs[@]}"
fi

octave_dir=$prefix/$datadir/binotetra/octave
[ -f "$octave_dir/ddsqrt.m" ] && [ -f "$octave_dir/binotetra_failed.m" ] ||
  fail "the Octave .m files are not installed in $datadir/binotetra/octave"
if command -v mkoctfile >/dev/null 2>&1; then
  echo "--- Octave: the installed gateway, with only $datadir/binotetra/octave on the path"
  gateway=$octave_dir/binotetra_mex.mex
  [ -f "$gateway" ] || fail "binotetra_mex.mex not installed"
  runpath=$(readelf -d "$gateway" | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]/\2/p')
  echo "run path: $runpath"
  case $runpath in
    *"$(realpath "$build")"* | *"$(realpath "$source")"*) fail "the gateway's run path leads into the build or source tree" ;;
    *'$ORIGIN'*) ;;
    *) fail "the gateway's run path does not lead from its own folder: $runpath" ;;
  esac
  (cd "$work" && LD_LIBRARY_PATH= octave-cli --norc --quiet --no-history --no-window-system --eval "
    addpath ('$octave_dir');
    [h, l] = ddsqrt (2);
    got = strjoin (cellstr (num2hex ([h l]))', ' ');
    printf ('ddsqrt (2): %s from %s\n', got, which ('binotetra_mex'));
    [h, l] = components (sqrt (dd (2)));
    native = strjoin (cellstr (num2hex ([h l]))', ' ');
    if (! strcmp (got, '3ff6a09e667f3bcd bc9bdd3413b26455') || ! strcmp (native, got) || ! strncmp (which ('binotetra_mex'), '$octave_dir', numel ('$octave_dir')))
      exit (1);
    end") || fail "octave-cli with the installed path"
  for lib in "${libs[@]}"; do
    found=$(LD_LIBRARY_PATH= ldd "$gateway" | awk -v l="lib$lib.so" 'index($1, l) == 1 {print $3}')
    [ -n "$found" ] && [ "$(dirname "$(realpath "$found")")" = "$(realpath "$prefix/$libdir")" ] ||
      fail "the gateway does not load lib$lib from the prefix: ${found:-not found}"
  done
fi
