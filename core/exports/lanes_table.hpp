// The lane table of one library: the kernels of its exports that run in
// lanes, one table per instruction set (core/simd/isa.def), compiled from
// the same sources in each instruction set's namespace, and the chosen one.
//
// Included once per library with
//   BT_TABLE_LIBRARY          the library's name (binofun, ...)
//   BT_TABLE_EXPORTS          its part of the export table (a file the build
//                             writes: the library's BT_EXPORT lines)
//   BT_TABLE_HAND_LANES       optional: <library>/isa.def, its hand-written
//                             lane kernels, each a line
//                               BT_HAND_LANES(name, function type)
// it defines binotetra::<library>_lanes (its members: the instruction set's
// name and width, then one member per BT_LANES or BT_VALUE export of the
// library, named as the export, then one per hand-written kernel) and
// declares the
// tables binotetra::isa_<isa>::<library>_table and the chooser
// binotetra::<library>_chosen_lanes().  A source of the library sees its
// own through core/exports/library.hpp; programs that see several (the
// tests) include generated/lanes_all.hpp.
//
// Arrays are given as their component arrays (K of them, K = 2 for a
// double-double and 4 for a quad-double), n elements each.  A BT_LANES
// member reads a block of elements before it writes their results, so
// every output array must be, against every other array, the same array or
// apart from it (blocks_keep_order of core/frame.hpp decides that before a
// call).  A BT_VALUE member is the loop of one element at a time of the
// frame (element i read in full, then its results written), with the
// kernel's double instantiation compiled for the instruction set (the
// exact products fused where it has a fused multiply-add), so it serves
// every overlap.
#include <cstdint>

#include "core/exports/table.hpp"
#include "core/simd/dispatch.hpp"

namespace binotetra {

#ifndef BINOTETRA_CORE_EXPORTS_LANE_TYPES
#define BINOTETRA_CORE_EXPORTS_LANE_TYPES
// The type T itself (a function type given as a macro argument).
template <class T>
using lane_kernel_type = T;
// r[i] = f(a[i]).
using lanes_elementwise = void (*)(double *const *r, double const *const *a, std::int64_t n);
// r[i] = f(a[i], b[i]).
using lanes_binary = void (*)(double *const *r, double const *const *a, double const *const *b,
                              std::int64_t n);
// (r[i], s[i]) = f(a[i]).
using lanes_dual = void (*)(double *const *r, double *const *s, double const *const *a,
                            std::int64_t n);
// r[i] = a[i] as the other number type (K words in, the other count out).
using lanes_convert = void (*)(double *const *r, double const *const *a, std::int64_t n);
// r[i] = the int32_t code comparing a[i] with b[i].
using lanes_compare = void (*)(std::int32_t *r, double const *const *a, double const *const *b,
                               std::int64_t n);
// r[i] = a[i] 2^e[i], e an int32_t array.
using lanes_scale = void (*)(double *const *r, double const *const *a, std::int32_t const *e,
                             std::int64_t n);
// (r[i], e[i]) = f(a[i]): a number and an int32_t exponent.
using lanes_split = void (*)(double *const *r, std::int32_t *e, double const *const *a,
                             std::int64_t n);
// r[0] = f(a[0]), a scalar export (called with n = 1).
using lanes_scalar = lanes_elementwise;
#endif

struct BT_CAT(BT_TABLE_LIBRARY, _lanes) {
    char const *isa;
    int width;
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    BT_BUILT_AS(kernel, BT_LANE_MEMBER, name, shape, k)
#define BT_LANE_MEMBER_LANES(f, name, shape, k) lanes_##shape name;
#define BT_LANE_MEMBER_VALUE(f, name, shape, k) lanes_##shape name;
#define BT_LANE_MEMBER_HAND(f, name, shape, k)
#include BT_TABLE_EXPORTS
#undef BT_LANE_MEMBER_LANES
#undef BT_LANE_MEMBER_VALUE
#undef BT_LANE_MEMBER_HAND
#undef BT_EXPORT
#undef BT_LIBRARY
#ifdef BT_TABLE_HAND_LANES
#define BT_HAND_LANES(name, type) lane_kernel_type<type> *name;
#include BT_TABLE_HAND_LANES
#undef BT_HAND_LANES
#endif
};

#if defined(BT_ISA_NS) && defined(BT_TABLE_HAND_LANES)
// The hand-written kernels, defined in the library's sources of the
// instruction set in namespace binotetra::isa_<isa>::<library>.
inline namespace BT_ISA_NS {
namespace BT_TABLE_LIBRARY {
#define BT_HAND_LANES(name, type) lane_kernel_type<type> name##_lanes;
#include BT_TABLE_HAND_LANES
#undef BT_HAND_LANES
}  // namespace BT_TABLE_LIBRARY
}  // namespace BT_ISA_NS
#endif

#ifndef BT_ISA_NS
// (A source compiled per instruction set defines its own table and sees
// no other.)
#define BT_ISA(name, arch, width, flags, gnu_flags, needs)                              \
    namespace isa_##name {                                                              \
        extern BT_CAT(BT_TABLE_LIBRARY, _lanes) const BT_CAT(BT_TABLE_LIBRARY, _table); \
    }
#include "core/simd/isa.def"
#undef BT_ISA

// The table of the chosen instruction set (core/simd/dispatch.hpp).
inline BT_CAT(BT_TABLE_LIBRARY, _lanes) const &BT_CAT(BT_TABLE_LIBRARY, _chosen_lanes)() {
    switch (simd::chosen_isa()) {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs)       \
    case simd::isa::name:                                        \
        if constexpr (BT_ARCH_##arch) {                          \
            return isa_##name::BT_CAT(BT_TABLE_LIBRARY, _table); \
        }                                                        \
        break;
#include "core/simd/isa.def"
#undef BT_ISA
    }
    return isa_portable::BT_CAT(BT_TABLE_LIBRARY, _table);
}
#endif

}  // namespace binotetra
