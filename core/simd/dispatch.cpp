// CPUID and XGETBV to the CPU path, once per process.
#include "core/simd/dispatch.hpp"

#include <atomic>

#if defined(__x86_64__) || defined(_M_X64)
#include <cpuid.h>
#define BT_X86_64 1
#endif

namespace binotetra {
namespace simd {

char const *cpu_path_name(cpu_path p) {
    switch (p) {
        case cpu_path::portable:
            return "portable";
        case cpu_path::sse2:
            return "sse2";
        case cpu_path::avx2:
            return "avx2";
        case cpu_path::avx512:
            return "avx512";
    }
    return "?";
}

#ifdef BT_X86_64
namespace {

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

}  // namespace

// Each path needs every instruction-set extension its flags in
// cmake/CpuPaths.cmake enable: the AVX2 path SSE3 to SSE4.2 and AVX, the
// AVX-512 path also FMA and F16C (which clang enables with -mavx512f; no
// fused operation is ever generated, the path is compiled without
// contraction), and both the OS support for their registers.
cpu_path detected_cpu_path() {
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    unsigned d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || !bit(d, 26)) {
        return cpu_path::portable;
    }
    bool const sse42 = bit(c, 0) && bit(c, 9) && bit(c, 19) && bit(c, 20);
    bool const fma_f16c = bit(c, 12) && bit(c, 29);
    bool const osxsave_avx = bit(c, 27) && bit(c, 28);
    if (!sse42 || !osxsave_avx || (xcr0() & 0x6u) != 0x6u) {
        return cpu_path::sse2;
    }
    unsigned b7 = 0;
    if (__get_cpuid_count(7, 0, &a, &b7, &c, &d) == 0 || !bit(b7, 5)) {
        return cpu_path::sse2;
    }
    if (bit(b7, 16) && fma_f16c && (xcr0() & 0xE6u) == 0xE6u) {
        return cpu_path::avx512;
    }
    return cpu_path::avx2;
}
#else
cpu_path detected_cpu_path() {
    return cpu_path::portable;
}
#endif

namespace {

bool built(cpu_path p) {
    switch (p) {
        case cpu_path::portable:
            return true;
        case cpu_path::sse2:
#ifdef BT_HAVE_PATH_SSE2
            return true;
#else
            return false;
#endif
        case cpu_path::avx2:
#ifdef BT_HAVE_PATH_AVX2
            return true;
#else
            return false;
#endif
        case cpu_path::avx512:
#ifdef BT_HAVE_PATH_AVX512
            return true;
#else
            return false;
#endif
    }
    return false;
}

// -1 until the first call.  Threads that race on the first call all compute
// the same path and store the same value.
std::atomic<int> chosen{-1};

}  // namespace

cpu_path chosen_cpu_path() {
    int p = chosen.load(std::memory_order_acquire);
    if (p < 0) {
        cpu_path q = detected_cpu_path();
        while (!built(q)) {
            q = static_cast<cpu_path>(static_cast<int>(q) - 1);
        }
        p = static_cast<int>(q);
        chosen.store(p, std::memory_order_release);
    }
    return static_cast<cpu_path>(p);
}

}  // namespace simd
}  // namespace binotetra
