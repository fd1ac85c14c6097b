#!/usr/bin/env bash
# check_markdown_tables.sh FILE...
# Every table of each markdown FILE has as many cells in its delimiter row
# and in every body row as in its header row: a row with a cell too many
# renders with its cells shifted under the wrong headers (and drops the
# last), a row with too few leaves cells empty.  Cells are split at the
# unescaped '|' (a '\|' is part of a cell, as in GitHub's tables), the
# outer pipes of a row are optional, and fenced code blocks are skipped.
# Prints each bad row with its file and line number; exit status 1 if any.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: check_markdown_tables.sh FILE..." >&2; exit 2; }
status=0
for file in "$@"; do
  [ -r "$file" ] || { echo "$file: cannot read" >&2; status=1; continue; }
  awk -v file="$file" '
    function cells(line,   s, n) {
      s = line
      gsub(/\\\|/, "", s)                 # escaped pipes belong to a cell
      sub(/^[ \t]*\|/, "", s)             # optional leading pipe
      sub(/\|[ \t]*$/, "", s)             # optional trailing pipe
      n = gsub(/\|/, "|", s)
      return n + 1
    }
    /^[ \t]*(```|~~~)/ { fenced = !fenced; header = 0; next }
    fenced { next }
    /^[ \t]*\|/ || (header && /\|/) {
      if (!header) {
        if (!pending) { pending = 1; hline = NR; hcells = cells($0); next }
        # the row after a header candidate must be the delimiter row
        if ($0 ~ /^[ \t]*\|?[ \t]*:?-+:?[ \t]*(\|[ \t]*:?-+:?[ \t]*)*\|?[ \t]*$/) {
          header = 1; pending = 0; tables++
          if (cells($0) != hcells) {
            printf "%s:%d: delimiter row has %d cells, header (line %d) %d\n", file, NR, cells($0), hline, hcells
            bad++
          }
          next
        }
        hline = NR; hcells = cells($0); next
      }
      if (cells($0) != hcells) {
        printf "%s:%d: %d cells, header (line %d) %d\n", file, NR, cells($0), hline, hcells
        bad++
      }
      next
    }
    { header = 0; pending = 0 }
    END {
      if (bad) exit 1
      printf "%s: %d table(s), every row as wide as its header\n", file, tables
    }' "$file" || status=1
done
exit $status
