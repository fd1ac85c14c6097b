#!/usr/bin/env bash
# check_isa_symbols.sh NM NAMESPACE OBJECT... [NAMESPACE OBJECT...]...
# Every weak symbol (an inline function, a template instance, which the
# linker keeps one copy of) that the objects of an instruction set define lies in
# its namespace binotetra::NAMESPACE, so that no copy compiled for
# one instruction set can stand in for another one's.
set -euo pipefail
nm=$1
shift
ns=
status=0
objects=0
for arg in "$@"; do
  case $arg in
    isa_*) ns=$arg; continue ;;
  esac
  objects=$((objects + 1))
  bad=$("$nm" -C --defined-only "$arg" | awk '$2 ~ /^[WVu]$/' | grep -v "binotetra::$ns::" || true)
  if [ -n "$bad" ]; then
    echo "$arg: weak symbols outside binotetra::$ns:"
    echo "$bad" | head -n 20
    status=1
  fi
done
echo "$objects instruction-set objects checked"
[ "$objects" -gt 0 ] || exit 1
exit $status
