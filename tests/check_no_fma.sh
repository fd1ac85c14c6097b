#!/usr/bin/env bash
# check_no_fma.sh FILE...
# No fused multiply-add instruction (vfmadd, vfmsub, vfnmadd, vfnmsub, in
# every form: scalar, packed, 132/213/231, FMA4's vfmaddpd ...) in the code
# of any FILE: every product is rounded before it is added.  objdump is
# $OBJDUMP or objdump.
set -euo pipefail
objdump=${OBJDUMP:-objdump}
status=0
for f in "$@"; do
  hits=$("$objdump" -d --no-show-raw-insn "$f" | grep -E -c $'\t(vfn?m(add|sub)|vfmaddsub|vfmsubadd)[0-9a-z]*' || true)
  if [ "$hits" -ne 0 ]; then
    echo "$f: $hits fused multiply-add instructions:"
    "$objdump" -d --no-show-raw-insn "$f" | grep -E $'\t(vfn?m(add|sub)|vfmaddsub|vfmsubadd)[0-9a-z]*' | head -n 10
    status=1
  else
    echo "$f: no fused multiply-add"
  fi
done
exit $status
