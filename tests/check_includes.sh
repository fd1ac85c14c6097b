#!/usr/bin/env bash
# check_includes.sh ROOT LIBRARY...
# The floors of the house keep apart: a library's folder includes nothing
# from another library's folder (what two libraries share lives in core/),
# and core/ includes no library's folder.  Lists every include that breaks
# this and fails.
set -euo pipefail
root=$1
shift
libraries=("$@")
status=0
bad() {
  echo "FAIL $1"
  status=1
}
for lib in "${libraries[@]}"; do
  [ -d "$root/$lib" ] || continue
  for other in "${libraries[@]}"; do
    [ "$other" = "$lib" ] && continue
    while IFS= read -r line; do
      bad "$line: $lib includes from $other/"
    done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$other/" "$root/$lib" || true)
  done
done
for lib in "${libraries[@]}"; do
  while IFS= read -r line; do
    bad "$line: core/ includes from $lib/"
  done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$lib/" "$root/core" || true)
done
[ $status -eq 0 ] && echo "includes: ${#libraries[@]} libraries and core/ keep to their own floors"
exit $status
