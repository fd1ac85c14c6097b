#!/usr/bin/env bash
# libraries.sh: prints the libraries of the export table
# (exports/exports.def), one a line, in table order, for the scripts that
# work on every library.
set -euo pipefail
sed -nE 's/^BT_LIBRARY\(([a-z]+),.*/\1/p' "$(dirname "$0")/../exports/exports.def"
