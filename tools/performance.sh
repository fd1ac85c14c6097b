#!/usr/bin/env bash
# performance.sh [CORE] [ISA]: regenerates the figures of docs/performance.md.
# Builds the benchmark (build/bench, the default Release build with
# -DBINOTETRA_BUILD_BENCH=ON), runs it pinned to one core (CORE, default 2)
# and writes, between the markers of docs/performance.md, the machine, the
# date, the table and the bounds; then draws docs/performance.png (the
# ratio MPFR / binotetra and __float128 / binotetra per row) with gnuplot.
# With ISA (a line of core/simd/isa.def, e.g. avx2) it runs bench_forced,
# whose libraries run that instruction set (BINOTETRA_TEST_ISA; the shipped
# libraries choose by the processor alone), and writes between the markers
# of that instruction set (performance.sh <isa>: begin/end) and
# docs/performance-<isa>.png: an AVX2 machine's figures taken on one with
# AVX-512 (the same cores, the narrower path).
# BENCH_ARGS passes options to the bench (e.g. "--large --time 0.5").
# About four minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
core=${1:-2}
isa=${2:-}
bash tools/install-deps.sh gnuplot-nox

cmake -S . -B build/bench -G Ninja -DBINOTETRA_BUILD_BENCH=ON -DBINOTETRA_BUILD_TESTS=OFF >/dev/null
program=bench
marker="performance.sh"
plot=docs/performance.png
out=build/bench/performance
if [ -n "$isa" ]; then
  program=bench_forced
  marker="performance.sh $isa"
  plot=docs/performance-$isa.png
  out=build/bench/performance-$isa
fi
cmake --build build/bench --target "$program" >/dev/null
mkdir -p "$out"
# shellcheck disable=SC2086
BINOTETRA_TEST_ISA=$isa taskset -c "$core" build/bench/bench/$program --tsv "$out/rows.tsv" \
  ${BENCH_ARGS:-} >"$out/bench.md" 2>"$out/bench.log"

cpu=$(sed -n 's/^model name[[:space:]]*: //p;T;q' /proc/cpuinfo)
family=$(sed -n 's/^cpu family[[:space:]]*: //p;T;q' /proc/cpuinfo)
model=$(sed -n 's/^model[[:space:]]*: //p;T;q' /proc/cpuinfo)
flags=$(sed -n 's/^flags[[:space:]]*: //p;T;q' /proc/cpuinfo | tr ' ' '\n' |
  grep -xE 'sse2|avx|avx2|fma|avx512f|avx512dq|avx512vl' | tr '\n' ' ')
cpus=$(nproc)
load=$(cut -d' ' -f1-3 /proc/loadavg)
hyper=""
if grep -qw hypervisor /proc/cpuinfo; then hyper=", virtual machine"; fi
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build/bench/CMakeCache.txt)
compiler_version=$("$compiler" --version | sed -n 1p)
mpfr_version=$(sed -n 's/^#define MPFR_VERSION_STRING "\(.*\)"/\1/p' /usr/include/mpfr.h)

{
  echo "<!-- $marker: begin -->"
  if [ -n "$isa" ]; then
    echo "Figures of $(date -u +%Y-%m-%d) by \`tools/performance.sh $core $isa\` (bench pinned to core"
    echo "$core, every library forced to the $isa path):"
  else
    echo "Figures of $(date -u +%Y-%m-%d) by \`tools/performance.sh\` (bench pinned to core $core):"
  fi
  echo
  echo "- machine: $cpu (family $family, model $model), $cpus CPUs$hyper; flags: ${flags% }"
  echo "- load average while measuring: $load (other jobs share the machine; the 10th"
  echo "  percentiles of interleaved rounds keep most of their noise out, not all of it)"
  echo "- $compiler_version, MPFR $mpfr_version, default Release build (-O3)"
  echo
  echo "![ratio per row]($(basename "$plot"))"
  echo
  cat "$out/bench.md"
  echo "<!-- $marker: end -->"
} >"$out/section.md"

# Replace the section between the markers (or append it).
doc=docs/performance.md
if grep -qF "<!-- $marker: begin -->" "$doc"; then
  awk -v sec="$out/section.md" -v begin="<!-- $marker: begin -->" -v end="<!-- $marker: end -->" '
    $0 == begin { while ((getline l < sec) > 0) print l; skip = 1; next }
    $0 == end { skip = 0; next }
    !skip { print }' "$doc" >"$out/doc.md"
  cp "$out/doc.md" "$doc"
else
  cat "$out/section.md" >>"$doc"
fi

# The plot: one bar pair per row, log scale, the goal ratios marked.
awk -F'\t' 'NR > 1 {
    label = $1; if ($2 ~ /^n = /) { split($2, p, ","); sub(/^n = /, "", p[1]); label = label " " p[1] }
    goal = ($8 ~ /^MPFR\/bt >= /) ? substr($8, 12) : "NaN"
    printf "\"%s\" %g %g %s\n", label, $5 / $4, $6 / $4, goal }' "$out/rows.tsv" >"$out/ratios.dat"
gnuplot <<GP
set terminal pngcairo size 1400,600 font ",10" noenhanced
set output "$plot"
set title "binotetra speed-up: time of the peer / time of binotetra ($cpu${isa:+, $isa path}, $(date -u +%Y-%m-%d))"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set logscale y 10
set yrange [0.1:100]
set ylabel "ratio (> 1: binotetra faster)"
set grid ytics
set xtics rotate by -45 noenhanced
set key top right
set arrow from graph 0, first 1 to graph 1, first 1 nohead dt 2 lc rgb "black"
plot "$out/ratios.dat" using 2:xtic(1) title "MPFR (106 / 212 bits) / binotetra", \
     "" using 3 title "__float128 / binotetra", \
     "" using 0:4 with points pt 7 ps 1.2 lc rgb "red" title "goal (MPFR / binotetra)"
GP
echo "wrote $doc and $plot"
