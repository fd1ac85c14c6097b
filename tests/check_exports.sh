#!/usr/bin/env bash
# check_exports.sh LIBRARY HEADER
# The dynamic symbol table of LIBRARY must hold exactly the functions that
# HEADER declares, and the library may need only libc and libm at run time.
set -euo pipefail
lib=$1
header=$2

declared=$(grep -oE 'BINOTETRA_CALL[[:space:]]+[a-z_0-9]+\(' "$header" |
           sed -E 's/BINOTETRA_CALL[[:space:]]+//; s/\($//' | sort -u)
exported=$(nm -D --defined-only "$lib" | awk '{print $3}' | sort -u)

status=0
if [ "$declared" != "$exported" ]; then
  echo "exports of $lib differ from the declarations of $header:"
  diff <(echo "$declared") <(echo "$exported") || true
  status=1
fi

needed=$(readelf -d "$lib" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p' | sort -u)
for dep in $needed; do
  case $dep in
    libc.so.*|libm.so.*) ;;
    *) echo "$lib needs $dep at run time; only libc and libm are allowed"; status=1 ;;
  esac
done

if [ $status -eq 0 ]; then
  echo "$lib: $(echo "$exported" | wc -l) exports, needs: $(echo $needed)"
fi
exit $status
