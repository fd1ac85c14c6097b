#!/usr/bin/env bash
# compare_builds.sh REV [BUILD_DIR] [--count N] [--seed S] [--any-nan] [--within-ranges]
#
# Proves that the libraries of the working tree give the same bits as those
# of git revision REV (a restructuring or a speed-up must change no result
# bit).  Builds the libraries of REV (git archive into a temporary
# directory, Release, tests and examples off) and of the working tree, or
# takes the working tree's libraries from BUILD_DIR (brought up to date
# first when it is a CMake build tree), builds tools/compare_builds.c and
# runs it: A = REV, B = the working tree; the options are passed on.
#
# The export table of the working tree drives the calls.  An export that
# REV does not have yet (not in its export table or, before the table, not
# defined in its library's sources) is reported and skipped;
# every other export missing from either build is a failure.  Exports that
# REV has and the working tree no longer has are listed, not compared.
#
#   bash tools/compare_builds.sh main               # working tree against main
#   bash tools/compare_builds.sh HEAD build/gcc     # build/gcc against HEAD
#   bash tools/compare_builds.sh a29ae29 build/gcc-native --count 1000000
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

[ $# -ge 1 ] || { echo "usage: $0 REV [BUILD_DIR] [--count N] [--seed S] [--any-nan] [--within-ranges]" >&2; exit 2; }
rev=$1
shift
build=
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$(cd "$1" && pwd)
  shift
fi
commit=$(git -C "$root" rev-parse --verify --quiet "$rev^{commit}") ||
  { echo "compare_builds.sh: $rev is not a revision" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/compare_builds.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
jobs=$(nproc 2>/dev/null || echo 4)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

libraries=$(bash "$root/tools/libraries.sh")
exports=$(sed -nE 's/^BT_EXPORT\([a-z]+, ([a-z_0-9]+),.*/\1/p' "$root/exports/exports.def")

# build_libraries SOURCE BUILD: configure and build the libraries only.
build_libraries() {
  cmake -S "$1" -B "$2" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DBINOTETRA_BUILD_TESTS=OFF -DBINOTETRA_BUILD_EXAMPLES=OFF >"$2.log" 2>&1 &&
    cmake --build "$2" -j "$jobs" >>"$2.log" 2>&1 ||
    { cat "$2.log" >&2; echo "compare_builds.sh: building $1 failed" >&2; exit 1; }
}

# library_dir BUILD: the directory under BUILD holding most of the libraries.
library_dir() {
  local lib
  for lib in $libraries; do
    find "$1" -maxdepth 3 -name "lib$lib.so" -printf '%h\n'
  done | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }'
}

echo "=== $rev ($commit)"
mkdir "$tmp/rev-src"
git -C "$root" archive "$commit" | tar -x -C "$tmp/rev-src"
build_libraries "$tmp/rev-src" "$tmp/rev"
dir_a=$(library_dir "$tmp/rev")

if [ -n "$build" ]; then
  echo "=== $build"
  if [ -f "$build/CMakeCache.txt" ]; then
    known=$(cmake --build "$build" --target help 2>/dev/null || true)
    targets=()
    for lib in $libraries; do
      grep -qE "(^|[ .])$lib(:|$)" <<<"$known" && targets+=(--target "$lib")
    done
    [ ${#targets[@]} -eq 0 ] || cmake --build "$build" "${targets[@]}" -j "$jobs" >/dev/null
  fi
  dir_b=$(library_dir "$build")
else
  echo "=== working tree $root"
  build_libraries "$root" "$tmp/tree"
  dir_b=$(library_dir "$tmp/tree")
fi
[ -n "$dir_a" ] || { echo "compare_builds.sh: no libraries built from $rev" >&2; exit 1; }
[ -n "$dir_b" ] || { echo "compare_builds.sh: no libraries in the working tree's build" >&2; exit 1; }

# The exports REV does not have yet: those its export table does not list
# or, before the table, that its library's sources do not define.  And
# those it declares that are gone now.
absent=()
rev_table=$(git -C "$root" show "$commit:exports/exports.def" 2>/dev/null || true)
while read -r lib name; do
  if [ -n "$rev_table" ]; then
    grep -qE "^BT_EXPORT\($lib, $name," <<<"$rev_table" || absent+=("$name")
  else
    git -C "$root" grep -qw -e "$name" "$commit" -- "$lib/" || absent+=("$name")
  fi
done < <(sed -nE 's/^BT_EXPORT\(([a-z]+), ([a-z_0-9]+),.*/\1 \2/p' "$root/exports/exports.def")
[ ${#absent[@]} -eq 0 ] || echo "not in $rev yet (skipped): ${absent[*]}"
gone=$(git -C "$root" grep -hoE 'BINOTETRA_CALL [a-z_0-9]+\(' "$commit" -- include |
       sed -E 's/^BINOTETRA_CALL ([a-z_0-9]+)\($/\1/' | sort -u |
       grep -vxF -f <(printf '%s\n' $exports) || true)
[ -z "$gone" ] || echo "in $rev but no longer exported (not compared): $(echo $gone)"

${CC:-cc} -std=c99 -O2 -ffp-contract=off -I"$root" "$root/tools/compare_builds.c" \
  -o "$tmp/compare_builds" -ldl -lm
absent_list=$(IFS=,; echo "${absent[*]}")
"$tmp/compare_builds" "$dir_a" "$dir_b" --absent-in-a "$absent_list" "$@"
