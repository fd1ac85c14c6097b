// Run-time choice of the instruction set.  The sources of a library's lane
// kernels are compiled once per instruction set of core/simd/isa.def; which
// one runs is decided on the first call from what the processor and the
// operating system support, and is then kept for the life of the process.
// Every instruction set gives the same bits, so the choice changes speed
// only.  Compiled without any instruction set's flags.
#ifndef BINOTETRA_CORE_SIMD_DISPATCH_HPP
#define BINOTETRA_CORE_SIMD_DISPATCH_HPP

// The target's architecture as core/simd/isa.def names it: an instruction
// set of another architecture is not built.
#define BT_ARCH_any true
#if defined(__x86_64__) || defined(_M_X64)
#define BT_ARCH_x86_64 true
#else
#define BT_ARCH_x86_64 false
#endif
#if defined(__aarch64__) || defined(_M_ARM64)
#define BT_ARCH_aarch64 true
#else
#define BT_ARCH_aarch64 false
#endif

namespace binotetra {
namespace simd {

// The instruction sets in the order of core/simd/isa.def.
enum class isa : int {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) name,
#include "core/simd/isa.def"
#undef BT_ISA
};

// Whether the build contains the instruction set (its architecture is the
// target's).
constexpr bool isa_built(isa p) {
    constexpr bool built[] = {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) BT_ARCH_##arch,
#include "core/simd/isa.def"
#undef BT_ISA
    };
    return built[static_cast<int>(p)];
}

char const *isa_name(isa p);

// Whether this processor and its operating system support p (CPUID and
// XGETBV on x86-64; every AArch64 processor has Advanced SIMD).  Queries the processor on each
// call.
bool isa_supported(isa p);

// The last instruction set of the list this processor supports, built or
// not.
isa detected_isa();

// The last instruction set of the list that is built and supported,
// computed on the first call and cached; safe to call from any number of
// threads.
isa chosen_isa();

#ifdef BT_ISA_SETTER
// Test builds only (never in a shipped library): run p from now on, or the
// last built and supported instruction set before it where the processor
// lacks p.  Returns what is chosen.
isa force_isa(isa p);
#endif

}  // namespace simd
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_DISPATCH_HPP
