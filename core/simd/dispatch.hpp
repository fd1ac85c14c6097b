// Run-time choice of the CPU path.  The libraries are built once per path
// (core/simd/lanes.hpp); which one runs is decided on the first call from
// what the processor and the operating system support, and is then kept for
// the life of the process.  Every path gives the same bits, so the choice
// changes speed only.  Compiled without any path's instruction-set flags.
#ifndef BINOTETRA_CORE_SIMD_DISPATCH_HPP
#define BINOTETRA_CORE_SIMD_DISPATCH_HPP

namespace binotetra {
namespace simd {

// In increasing order of what they need: a path runs on a CPU whose
// detected path is it or a later one.
enum class cpu_path : int { portable = 0, sse2 = 1, avx2 = 2, avx512 = 3 };

char const *cpu_path_name(cpu_path p);

// The widest path this CPU and its operating system support, from CPUID and
// XGETBV (x86-64); portable elsewhere.  Queries the processor on each call.
cpu_path detected_cpu_path();

// detected_cpu_path() limited to the paths this build contains, computed on
// the first call and cached; safe to call from any number of threads.
cpu_path chosen_cpu_path();

}  // namespace simd
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_DISPATCH_HPP
