#!/usr/bin/env bash
# check_tidy.sh CLANG_TIDY BUILD_DIR SOURCE_DIR
# clang-tidy (configured by .clang-tidy) on every library source, with the
# kernel headers they include, and on the C++ host test with the header
# include/binotetra.hpp; any finding fails.
set -euo pipefail
clang_tidy=$1
build=$2
cd "$3"
# Every library of the export table, with the sources of its instruction
# sets, and the sources every library is built from.
shopt -s nullglob
files=(core/exports/*.cpp core/simd/*.cpp core/linalg/*.cpp)
for lib in $(bash tools/libraries.sh); do
  files+=("$lib"/*.cpp "$lib"/isa/*.cpp)
done
files+=(tests/cpp/*.cpp)
# The compile commands clang-tidy reads: a source compiled once per
# library and instruction set (the lane kernels) has a command for each,
# and clang-tidy would analyse it under every one.  The libraries differ in
# the kernels they instantiate, so each keeps its command; the instruction
# sets differ only in the word type and their own section of
# core/simd/lanes.hpp, so one library (the first) keeps every instruction
# set's command and the others the widest one's.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
python3 - "$build/compile_commands.json" "$db/compile_commands.json" <<'PY'
import json, re, sys
entries = json.load(open(sys.argv[1]))
def define(e, name):
    m = re.search(r"-D%s=(\S+)" % name, e.get("command", " ".join(e.get("arguments", []))))
    return m.group(1) if m else None
isas = [define(e, "BT_ISA_NS") for e in entries if define(e, "BT_ISA_NS")]
widest = isas[-1] if isas else None  # the instruction sets in the order of isa.def
first = next((define(e, "BT_THIS_LIBRARY") for e in entries if define(e, "BT_ISA_NS")), None)
keep, seen = [], set()
for e in entries:
    lib, isa = define(e, "BT_THIS_LIBRARY"), define(e, "BT_ISA_NS")
    key = (e["file"], lib, isa)
    if key in seen or (isa is not None and lib != first and isa != widest):
        continue
    seen.add(key)
    keep.append(e)
json.dump(keep, open(sys.argv[2], "w"), indent=1)
PY
# One clang-tidy per file, as many at once as there are processors.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" "$clang_tidy" -p "$db" --quiet
echo "${#files[@]} sources clang-tidy clean"
