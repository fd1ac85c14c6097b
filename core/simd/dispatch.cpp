// The instruction set from what the processor supports, once per process:
// CPUID and XGETBV on x86-64; on AArch64, Advanced SIMD is always there.
#include "core/simd/dispatch.hpp"

#include <atomic>

#if defined(__x86_64__) || defined(_M_X64)
#include <cpuid.h>
#define BT_X86_64 1
#endif

namespace binotetra {
namespace simd {

char const *isa_name(isa p) {
    switch (p) {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) \
    case isa::name:                                        \
        return #name;
#include "core/simd/isa.def"
#undef BT_ISA
    }
    return "?";
}

namespace {

// What an x86-64 processor offers, read once per query.
struct x86_features {
    bool sse2 = false;
    bool avx2 = false;
    bool avx512 = false;
};

#ifdef BT_X86_64
bool bit(unsigned word, int k) {
    return ((word >> k) & 1u) != 0;
}

// The state components the operating system saves and restores (XCR0):
// only then may a program use the registers of AVX or AVX-512.
unsigned long long xcr0() {
    unsigned lo = 0;
    unsigned hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    return (static_cast<unsigned long long>(hi) << 32) | lo;
}

// Each instruction set needs every extension its flags in core/simd/isa.def
// enable: AVX2 needs SSE3 to SSE4.2, AVX and FMA (the exact products of
// core/word.hpp), AVX-512F also F16C (which clang enables with -mavx512f),
// and both the operating system's support for their registers.  A
// processor with AVX2 but without FMA takes the SSE2 path.
x86_features x86_query() {
    x86_features f;
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    unsigned d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || !bit(d, 26)) {
        return f;
    }
    f.sse2 = true;
    bool const sse42 = bit(c, 0) && bit(c, 9) && bit(c, 19) && bit(c, 20);
    unsigned const c1 = c;  // FMA is bit 12, F16C bit 29
    bool const f16c = bit(c, 29);
    bool const osxsave_avx = bit(c, 27) && bit(c, 28);
    if (!sse42 || !osxsave_avx || (xcr0() & 0x6u) != 0x6u) {
        return f;
    }
    unsigned b7 = 0;
    if (__get_cpuid_count(7, 0, &a, &b7, &c, &d) == 0 || !bit(b7, 5)) {
        return f;
    }
    if (!bit(c1, 12)) {
        return f;
    }
    f.avx2 = true;
    f.avx512 = bit(b7, 16) && f16c && (xcr0() & 0xE6u) == 0xE6u;
    return f;
}
#else
x86_features x86_query() {
    return {};
}
#endif

// Whether the processor supports each instruction set: one function per
// line of core/simd/isa.def (a new line needs its own), asked only on its
// own architecture (isa_supported), yet compiled on every target.
bool supported_portable() {
    return true;
}
bool supported_sse2() {
    return x86_query().sse2;
}
bool supported_avx2() {
    return x86_query().avx2;
}
bool supported_avx512() {
    return x86_query().avx512;
}
// Advanced SIMD (with its fused multiply-add) is part of AArch64: every
// AArch64 processor has it, and the operating system saves its registers.
bool supported_neon() {
    return BT_ARCH_aarch64;
}

}  // namespace

bool isa_supported(isa p) {
    switch (p) {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) \
    case isa::name:                                        \
        return BT_ARCH_##arch && supported_##name();
#include "core/simd/isa.def"
#undef BT_ISA
    }
    return false;
}

namespace {

// The last built and supported instruction set not after `limit`.
isa best_up_to(isa limit) {
    isa best = isa::portable;
#define BT_ISA(name, arch, width, flags, gnu_flags, needs)                        \
    if (isa::name <= limit && isa_built(isa::name) && isa_supported(isa::name)) { \
        best = isa::name;                                                         \
    }
#include "core/simd/isa.def"
#undef BT_ISA
    return best;
}

// The last instruction set of the list.
constexpr isa last_isa() {
    isa last = isa::portable;
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) last = isa::name;
#include "core/simd/isa.def"
#undef BT_ISA
    return last;
}

// -1 until the first call.  Threads that race on the first call all compute
// the same instruction set and store the same value.
std::atomic<int> chosen{-1};

}  // namespace

isa detected_isa() {
    isa best = isa::portable;
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) \
    if (isa_supported(isa::name)) {                        \
        best = isa::name;                                  \
    }
#include "core/simd/isa.def"
#undef BT_ISA
    return best;
}

isa chosen_isa() {
    int p = chosen.load(std::memory_order_acquire);
    if (p < 0) {
        p = static_cast<int>(best_up_to(last_isa()));
        chosen.store(p, std::memory_order_release);
    }
    return static_cast<isa>(p);
}

#ifdef BT_ISA_SETTER
isa force_isa(isa p) {
    isa const q = best_up_to(p);
    chosen.store(static_cast<int>(q), std::memory_order_release);
    return q;
}
#endif

}  // namespace simd
}  // namespace binotetra
