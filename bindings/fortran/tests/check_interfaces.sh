#!/usr/bin/env bash
# check_interfaces.sh MODULE TABLE: the bind(C) interfaces of the Fortran
# module MODULE (binotetra.f90) against the export table TABLE
# (exports/exports.def).  Every export of the table must have exactly one
# public interface, bound to its C name, with the table's parameters in
# order, whatever the export's call shape: the same names, real(c_double)
# arrays or scalars for the binary64 parameters, integer(c_int32_t) for the
# size cells (read) and the status cells (written), character(kind=c_char)
# arrays for the texts, intent(in) for what the export only reads,
# intent(inout) for what it reads and overwrites, and intent(out) or
# intent(inout) for what it writes (a text buffer is inout: the export
# writes only its first bytes); for the kinds of the linear-algebra
# routines a real(c_double), intent(in) array for a factor (its K words),
# integer(c_int32_t), intent(in) scalars for the option and
# leading-dimension cells, integer(c_int32_t) arrays for the pivots
# (intent(out) or intent(inout) when written, intent(in) when read) and an
# integer(c_int32_t), intent(out) scalar for the info cell; and the module
# may bind nothing else.
set -euo pipefail
module=$1 table=$2

# One line per export of the table: "name param:kind ...", the kinds of the
# table in lower case.
want=$(sed -nE "s/^BT_EXPORT\\(([a-z]+), ([a-z_0-9]+), ([a-z_0-9]+), [24], BT_[A-Z]+(\\([a-z_0-9]+\\))?, \\((.*)\\)\\)\$/\\2 \\5/p" "$table" |
       sed -E 's/BT_(OUT|IN|IO|SIZE|TEXT|CTEXT|STATUS|SCALAR|OPTION|LD|PIVOTS|CPIVOTS|INFO)\(([a-z_0-9]+)\),? ?/\2:\L\1 /g; s/ +$//')
[ -n "$want" ] || { echo "FAIL: $table lists no export"; exit 1; }

# The same from the module: continuation lines joined, then each
# "function f(args) result(status) bind(c, name="f")" with the declarations
# of its arguments up to "end function".
got=$(sed -E 's/!.*$//' "$module" | awk '
  { line = line $0 }
  /&[[:space:]]*$/ { sub(/&[[:space:]]*$/, "", line); next }
  { gsub(/[[:space:]]*&[[:space:]]*/, " ", line); print tolower(line); line = "" }' |
  awk '
  /^[[:space:]]*public[[:space:]]*::/ {
    sub(/^[^:]*::/, ""); gsub(/[[:space:],]+/, " "); n = split($0, p, " ")
    for (i = 1; i <= n; i++) public[p[i]] = 1
    next
  }
  /^[[:space:]]*function .*bind\(c, *name *= *"/ {
    match($0, /name *= *"[^"]*"/); bound = substr($0, RSTART, RLENGTH)
    sub(/^name *= *"/, "", bound); sub(/"$/, "", bound)
    head = $0; sub(/^[[:space:]]*function[[:space:]]+/, "", head)
    fname = head; sub(/\(.*/, "", fname)
    args = head; sub(/^[^(]*\(/, "", args); sub(/\).*/, "", args); gsub(/[[:space:]]/, "", args)
    nargs = split(args, arg, ",")
    delete kind
    inside = 1
    if (fname != bound) printf "MISMATCH %s is bound to the C name %s\n", fname, bound
    next
  }
  inside && /^[[:space:]]*end function/ {
    out = bound
    for (i = 1; i <= nargs; i++) out = out " " arg[i] ":" (arg[i] in kind ? kind[arg[i]] : "undeclared")
    print out
    if (!(bound in public)) printf "MISMATCH %s is not public\n", bound
    inside = 0
    next
  }
  inside && /::/ {
    decl = $0; sub(/::.*/, "", decl); gsub(/[[:space:]]/, "", decl)
    names = $0; sub(/^[^:]*::/, "", names); gsub(/\([^)]*\)/, "()", names); gsub(/[[:space:]]/, "", names)
    type = decl ~ /^real\(c_double\)/ ? "real" : decl ~ /^integer\(c_int32_t\)/ ? "int" : \
           decl ~ /^character\(kind=c_char\)/ ? "char" : "other"
    intent = decl ~ /intent\(inout\)/ ? "inout" : decl ~ /intent\(out\)/ ? "out" : \
             decl ~ /intent\(in\)/ ? "in" : "none"
    array = decl ~ /dimension\(/ ? "array" : "scalar"
    n = split(names, v, ",")
    for (i = 1; i <= n; i++) {
      shape = v[i] ~ /\(\)$/ ? "array" : array
      sub(/\(\)$/, "", v[i])
      kind[v[i]] = type "/" intent "/" shape
    }
  }')

# Compare: each kind of the table accepts the declarations type/intent/shape
# listed in ok[] (shape "array" for a declaration with a dimension, "scalar"
# without; "any" either): out real/out or real/inout, in real/in, io
# real/inout, size int/in, text char/out and char/inout, ctext char/in,
# status int/out, whatever the shape; scalar real/in arrays, option and ld
# int/in scalars, pivots int/out or int/inout arrays, cpivots int/in arrays,
# info an int/out scalar.
status=0
report=$(awk -v want="$want" -v got="$got" '
  BEGIN {
    ok["out"] = "real/out/any real/inout/any"; ok["in"] = "real/in/any"
    ok["io"] = "real/inout/any"; ok["size"] = "int/in/any"
    ok["text"] = "char/out/any char/inout/any"; ok["ctext"] = "char/in/any"
    ok["status"] = "int/out/any"; ok["scalar"] = "real/in/array"
    ok["option"] = "int/in/scalar"; ok["ld"] = "int/in/scalar"
    ok["pivots"] = "int/out/array int/inout/array"; ok["cpivots"] = "int/in/array"
    ok["info"] = "int/out/scalar"
    n = split(got, g, "\n")
    for (i = 1; i <= n; i++) {
      if (g[i] ~ /^MISMATCH /) { print "FAIL " substr(g[i], 10); bad = 1; continue }
      split(g[i], f, " ")
      if (f[1] in fortran) { print "FAIL " f[1] " is bound twice"; bad = 1 }
      fortran[f[1]] = g[i]
    }
    n = split(want, w, "\n")
    for (i = 1; i <= n; i++) {
      k = split(w[i], t, " "); name = t[1]; table[name] = 1
      if (!(name in fortran)) { print "FAIL " name ": no interface in the module"; bad = 1; continue }
      m = split(fortran[name], f, " ")
      if (m != k) {
        printf "FAIL %s: %d arguments in the module, %d in the table\n", name, m - 1, k - 1
        bad = 1
        continue
      }
      for (j = 2; j <= k; j++) {
        split(t[j], tp, ":"); split(f[j], fp, ":")
        decl = fp[2]; any = decl; sub(/\/[a-z]+$/, "/any", any)
        if (tp[1] != fp[1] || !(tp[2] in ok) ||
            (index(" " ok[tp[2]] " ", " " decl " ") == 0 && index(" " ok[tp[2]] " ", " " any " ") == 0)) {
          printf "FAIL %s argument %d: %s (%s) in the module, %s (%s) in the table\n",
                 name, j - 1, fp[1], fp[2], tp[1], tp[2]
          bad = 1
        }
      }
    }
    for (name in fortran)
      if (!(name in table)) { print "FAIL " name ": bound in the module, not in the table"; bad = 1 }
    if (!bad) printf "the module binds the %d exports of the table\n", n
    exit bad
  }') || status=$?
echo "$report"
exit "$status"
