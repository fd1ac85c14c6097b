#!/usr/bin/env bash
# compare.sh REFERENCE HOST_COMMAND...
# Runs the C reference program and a host program and compares their result
# lines ("name: bits..." or "name: skipped ..."; lines starting with '#' are
# the host's own messages).  The host must exit with status 0 (its own checks
# passed) and print exactly the reference's lines: the same calls, the same
# bits.
set -euo pipefail
reference=$1
shift

ref=$("$reference")
status=0
out=$("$@") || status=$?
echo "$out"
if [ $status -ne 0 ]; then
  echo "FAIL: the host exited with status $status"
  exit 1
fi
if ! diff -u <(echo "$ref") <(echo "$out" | grep -v '^#'); then
  echo "FAIL: the host's results differ from the C reference (- C, + host)"
  exit 1
fi
calls=$(echo "$ref" | grep -vc ': skipped' || true)
skipped=$(echo "$ref" | sed -n 's/: skipped.*//p' | tr '\n' ' ')
echo "same bits as C in $calls calls${skipped:+; skipped: $skipped}"
