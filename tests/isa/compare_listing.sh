#!/usr/bin/env bash
# compare_listing.sh NORMAL COMMAND...
# The reference listing that COMMAND prints (tests/listing/reference_cases
# on another instruction set: its build against the test-only dispatcher,
# or the program itself on an emulated processor) equals, word for word,
# the one the program NORMAL prints (reference_cases on the shipped
# libraries, the instruction set the processor chooses), once every NaN
# word (exponent all ones, significand not zero) is written as the word
# NaN: the sign and payload of a NaN are not part of any result.  COMMAND's
# standard error is passed on; its exit status 77 (the instruction set is
# missing: a skipped test) is passed on too.
set -euo pipefail
normal=$1
shift

normalise() {
  perl -pe 's/\b([0-9a-fA-F]{16})\b/ my $w = hex($1); (($w >> 52) & 0x7ff) == 0x7ff && ($w & 0xfffffffffffff) ? "NaN" : $1 /ge'
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/listing.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
"$normal" >"$tmp/normal.raw"
status=0
"$@" >"$tmp/run.raw" || status=$?
if [ "$status" -eq 77 ]; then
  exit 77
fi
if [ "$status" -ne 0 ]; then
  echo "the listing program failed (exit status $status)"
  exit 1
fi
normalise <"$tmp/normal.raw" >"$tmp/normal.txt"
normalise <"$tmp/run.raw" >"$tmp/run.txt"
if [ ! -s "$tmp/normal.txt" ]; then
  echo "the normal listing is empty"
  exit 1
fi
if ! diff "$tmp/normal.txt" "$tmp/run.txt" >"$tmp/diff.txt"; then
  echo "the listing differs from the normal one:"
  head -n 20 "$tmp/diff.txt"
  exit 1
fi
echo "listing: $(wc -l <"$tmp/run.txt") lines, word for word the normal ones"
