#!/usr/bin/env bash
# check_exports.sh LIBRARY HEADER TABLE NAME
# The export table TABLE (exports/exports.def), the header HEADER and the
# dynamic symbol table of the built LIBRARY agree on the exports of library
# NAME: the same names, and the table's parameter names in the header's
# order.  The library may need only libc and libm at run time.
set -euo pipefail
lib=$1
header=$2
table=$3
name=$4

# name(p1 p2 ...) for every declaration of the header, one a line.
declared=$(tr '\n' ' ' <"$header" |
           grep -oE 'BINOTETRA_CALL[[:space:]]+[a-z_0-9]+\([^)]*\)' |
           sed -E 's/BINOTETRA_CALL[[:space:]]+//; s/(double|int32_t|char|const|\*)//g; s/[[:space:]]+/ /g;
                   s/ ?, ?/ /g; s/\( /(/; s/ \)/)/' | sort)
# The same from the table's entries of this library.
tabled=$(grep -E "^BT_EXPORT\($name, " "$table" |
         sed -E 's/^BT_EXPORT\([a-z]+, ([a-z_0-9]+), [a-z]+, [24], BT_[A-Z]+(\([a-z_0-9]+\))?, \((.*)\)\)$/\1(\3)/;
                 s/BT_(OUT|IN|IO|SIZE|TEXT|CTEXT|STATUS|PIVOTS|CPIVOTS)\(([a-z_0-9]+)\)/\2/g; s/, / /g' | sort)
exported=$(nm -D --defined-only "$lib" | awk '{print $3}' | sort -u)

status=0
if [ "$declared" != "$tabled" ]; then
  echo "the declarations of $header differ from the entries of $name in $table:"
  diff <(echo "$tabled") <(echo "$declared") || true
  status=1
fi
if [ "$(echo "$tabled" | sed 's/(.*//')" != "$exported" ]; then
  echo "the exports of $lib differ from the entries of $name in $table:"
  diff <(echo "$tabled" | sed 's/(.*//') <(echo "$exported") || true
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
  echo "$lib: $(echo "$exported" | wc -l) exports as in the table and the header, needs: $(echo $needed)"
fi
exit $status
