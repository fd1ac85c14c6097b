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

// The table of the chosen path among a library's per-path tables (plain
// structs of function pointers, one defined by each path's sources in its
// namespace; see BT_DECLARE_PATH_TABLES).  The paths not built are null and
// never chosen.
template <class T>
struct path_table_of {
    using type = T;
};
template <class T>
T const &chosen_path_table(T const &portable, typename path_table_of<T>::type const *sse2,
                           typename path_table_of<T>::type const *avx2,
                           typename path_table_of<T>::type const *avx512) {
    switch (chosen_cpu_path()) {
        case cpu_path::avx512:
            return *avx512;
        case cpu_path::avx2:
            return *avx2;
        case cpu_path::sse2:
            return *sse2;
        case cpu_path::portable:
            break;
    }
    return portable;
}

}  // namespace simd
}  // namespace binotetra

// Declares (inside namespace binotetra) the table NAME of type TYPE that
// each path defines in its namespace binotetra::path_<path>.
#define BT_DECLARE_PATH_TABLES(TYPE, NAME) \
    namespace path_portable {              \
    extern TYPE const NAME;                \
    }                                      \
    namespace path_sse2 {                  \
    extern TYPE const NAME;                \
    }                                      \
    namespace path_avx2 {                  \
    extern TYPE const NAME;                \
    }                                      \
    namespace path_avx512 {                \
    extern TYPE const NAME;                \
    }

#ifdef BT_HAVE_PATH_SSE2
#define BT_PATH_TABLE_SSE2(NAME) (&::binotetra::path_sse2::NAME)
#else
#define BT_PATH_TABLE_SSE2(NAME) nullptr
#endif
#ifdef BT_HAVE_PATH_AVX2
#define BT_PATH_TABLE_AVX2(NAME) (&::binotetra::path_avx2::NAME)
#else
#define BT_PATH_TABLE_AVX2(NAME) nullptr
#endif
#ifdef BT_HAVE_PATH_AVX512
#define BT_PATH_TABLE_AVX512(NAME) (&::binotetra::path_avx512::NAME)
#else
#define BT_PATH_TABLE_AVX512(NAME) nullptr
#endif

// The chosen path's table NAME (declared with BT_DECLARE_PATH_TABLES), in a
// source compiled with the BT_HAVE_PATH_<PATH> definitions of the paths.
#define BT_CHOSEN_PATH_TABLE(NAME)                                                           \
    ::binotetra::simd::chosen_path_table(::binotetra::path_portable::NAME,                   \
                                         BT_PATH_TABLE_SSE2(NAME), BT_PATH_TABLE_AVX2(NAME), \
                                         BT_PATH_TABLE_AVX512(NAME))

#endif  // BINOTETRA_CORE_SIMD_DISPATCH_HPP
