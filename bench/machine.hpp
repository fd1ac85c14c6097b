// The machine's bounds: peak throughput of binary64 add, mul, div and sqrt
// for 1, 2, 4 and 8 lanes, their latencies, and the bandwidth of a plain
// copy loop (bench/machine.cpp).
#ifndef BINOTETRA_BENCH_MACHINE_HPP
#define BINOTETRA_BENCH_MACHINE_HPP

#include <cstddef>

namespace bench_machine {

// op_fma: a fused multiply-add (the exact products' fused form), measured
// on the widths of the paths that use it (4 and 8 lanes, where the
// processor has FMA).
enum op { op_add, op_mul, op_div, op_sqrt, op_fma, op_count };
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
    bool has_fma = false;
};

// Which pipes take the additions, the multiplications and the fused
// multiply-adds, fixed per processor family (the issue tables of the
// vendors' optimisation guides), not judged from a measurement:
//   separate  adds on pipes of their own, multiplies and fused operations
//             on two others (AMD Zen 1 to 5: FP2/FP3 add, FP0/FP1 multiply
//             and fused multiply-add);
//   shared    adds, multiplies and fused operations on the same pipes
//             (Intel since Skylake: ports 0 and 1, and port 5 for 512 bits
//             where it has a second unit; Haswell and Broadwell, whose adds
//             have port 1 alone, are counted so too);
//   unknown   any other processor: judged from the interleaved rate of adds
//             and multiplies, as a fallback (mix above).
struct pipe_model {
    enum kind { shared, separate, unknown } pipes = unknown;
    char const *name = "unknown processor";
    char const *text = "";
};

pipe_model pipes_of_this_cpu();

// Measures everything (a second or so).
machine measure();

// Bytes per ns (read plus written) of a copy loop over src and dst of
// `bytes` together, repeated (so the figure is that of the cache level the
// two arrays fit in).
double copy_bandwidth(std::size_t bytes);

}  // namespace bench_machine

#endif  // BINOTETRA_BENCH_MACHINE_HPP
