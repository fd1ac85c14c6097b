#!/usr/bin/env bash
# check_format.sh CLANG_FORMAT SOURCE_DIR
# Every C and C++ source under SOURCE_DIR is clang-format clean, except the
# generated files (those whose first lines say "do not edit").
set -euo pipefail
clang_format=$1
cd "$2"
files=()
while IFS= read -r f; do
  head -n 5 "$f" | grep -qi 'do not edit' || files+=("$f")
done < <(git ls-files -co --exclude-standard -- '*.c' '*.h' '*.cpp' '*.hpp' 2>/dev/null ||
         find . -path ./build -prune -o \( -name '*.[ch]' -o -name '*.[ch]pp' \) -print)
"$clang_format" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files clang-format clean"
