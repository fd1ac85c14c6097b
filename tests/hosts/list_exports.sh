#!/usr/bin/env bash
# list_exports.sh OUTPUT LIBRARY...
# Writes a C/Fortran preprocessor header with "#define BT_HAVE_<name> 1" for
# every function the built libraries export, so that the host programs call
# only what exists and report the rest as skipped.
set -euo pipefail
out=$1
shift
{
  echo "/* Functions exported by the built libraries; generated, do not edit. */"
  for lib in "$@"; do
    nm -D --defined-only "$lib" | awk '$2 == "T" {print "#define BT_HAVE_" $3 " 1"}'
  done | sort
} >"$out"
