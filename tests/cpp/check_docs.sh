#!/usr/bin/env bash
# check_docs.sh DOC EXAMPLE EXPECTED
# The example at the top of the C++ page DOC is the program EXAMPLE: every
# line of its cpp block is a line of EXAMPLE (indentation aside; the include
# is written as an installed consumer writes it), and its text block is the
# start of EXAMPLE's output EXPECTED.
set -euo pipefail
doc=$1 example=$2 expected=$3
block() { awk -v lang="$1" '$0 == "```" lang { on = 1; next } on && /^```/ { exit } on' "$doc"; }
strip() { sed -E 's/^[[:space:]]+//; s/[[:space:]]+$//'; }
code=$(block cpp | strip | sed 's|^#include <binotetra.hpp>$|#include "binotetra.hpp"|')
[ -n "$code" ] || { echo "no cpp block in $doc"; exit 1; }
status=0
while IFS= read -r line; do
  [ -z "$line" ] && continue
  strip <"$example" | grep -qxF -- "$line" || { echo "not in $example: $line"; status=1; }
done <<<"$code"
text=$(block text)
[ "$text" = "$(head -n "$(printf '%s\n' "$text" | wc -l)" "$expected")" ] ||
  { echo "the output shown in $doc is not the start of $expected"; status=1; }
[ $status -eq 0 ] && echo "the example of $doc is $example, its output that of $expected"
exit $status
