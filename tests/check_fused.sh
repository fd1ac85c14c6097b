#!/usr/bin/env bash
# check_fused.sh none|inside FILE...
# No contraction in the code of any FILE: a fused multiply-add instruction
# (vfmadd, vfmsub, vfnmadd, vfnmsub in every form: scalar, packed,
# 132/213/231, FMA4's vfmaddpd ...; AArch64's fmadd, fmsub, fnmadd, fnmsub,
# fmla, fmls) appears
#   none    nowhere (a build with the splitting products, BINOTETRA_PRODUCTS
#           split);
#   inside  only inside the functions product_error (a build whose exact
#           products are kept out of line, BINOTETRA_PRODUCTS outline:
#           every other fused instruction would be a contraction).
# objdump is $OBJDUMP or objdump.
set -euo pipefail
objdump=${OBJDUMP:-objdump}
mode=$1
shift
case $mode in none|inside) ;; *) echo "usage: $0 none|inside FILE..." >&2; exit 2 ;; esac
fused=$'[ \t](vfn?m(add|sub)[0-9a-z]*|vfmaddsub[0-9a-z]*|vfmsubadd[0-9a-z]*|fn?madd|fn?msub|fmla|fmls)[ \t]'
status=0
for f in "$@"; do
  # Each fused instruction with the function it lies in.
  hits=$("$objdump" -d --no-show-raw-insn -C "$f" | awk -v re="$fused" '
    /^[0-9a-f]+ <.*>:$/ { fn = $0; next }
    $0 ~ re { print fn "\t" $0 }')
  total=$(printf '%s' "$hits" | grep -c . || true)
  outside=$(printf '%s' "$hits" | grep -v 'product_error' | grep -c . || true)
  if [ "$mode" = none ] && [ "$total" -ne 0 ]; then
    echo "$f: $total fused multiply-add instructions:"
    printf '%s\n' "$hits" | head -n 10
    status=1
  elif [ "$mode" = inside ] && [ "$outside" -ne 0 ]; then
    echo "$f: $outside fused multiply-add instructions outside product_error:"
    printf '%s\n' "$hits" | grep -v 'product_error' | head -n 10
    status=1
  elif [ "$mode" = inside ]; then
    echo "$f: $total fused multiply-add instructions, all inside product_error"
  else
    echo "$f: no fused multiply-add"
  fi
done
exit $status
