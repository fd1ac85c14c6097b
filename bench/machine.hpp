// The machine's bounds: peak throughput of binary64 add, mul, div and sqrt
// for 1, 2, 4 and 8 lanes, their latencies, and the bandwidth of a plain
// copy loop (bench/machine.cpp).
#ifndef BINOTETRA_BENCH_MACHINE_HPP
#define BINOTETRA_BENCH_MACHINE_HPP

#include <cstddef>

namespace bench_machine {

enum op { op_add, op_mul, op_div, op_sqrt, op_count };
constexpr int kWidths[4] = {1, 2, 4, 8};

struct machine {
    // Peak rate, binary64 results per ns, per operation and lane width
    // (index 0..3 for 1, 2, 4, 8 lanes); 0 where the CPU lacks the width.
    double peak[op_count][4] = {};
    bool has_width[4] = {};
    // Independent adds and muls interleaved 1:1, results per ns, per width.
    double mix[4] = {};
    // Latency of one dependent operation in ns (one lane).
    double lat[op_count] = {};
};

// Measures everything (a second or so).
machine measure();

// Bytes per ns (read plus written) of a copy loop over src and dst of
// `bytes` together, repeated (so the figure is that of the cache level the
// two arrays fit in).
double copy_bandwidth(std::size_t bytes);

}  // namespace bench_machine

#endif  // BINOTETRA_BENCH_MACHINE_HPP
