// Numbers in lanes for the sources compiled once per CPU path: a
// double-double or quad-double element block of the component arrays,
// loaded as dd_t<L> or qd_t<L> (L = lanes<N> for N elements, or double for
// one) and stored back word array by word array.  A block is loaded in full
// before anything of it is stored.
#ifndef BINOTETRA_CORE_SIMD_NUMBERS_HPP
#define BINOTETRA_CORE_SIMD_NUMBERS_HPP

#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/simd/lanes.hpp"

#define BT_ISA_STR2(x) #x
#define BT_ISA_STR(x) BT_ISA_STR2(x)
// The path's name as the build gives it ("isa_avx2").
#define BT_ISA_NAME BT_ISA_STR(BT_ISA_NS)

namespace binotetra {
inline namespace BT_ISA_NS {

template <class L>
inline dd_t<L> load_dd(double const *const *a, std::int64_t i) {
    return {load_words<L>(a[0] + i), load_words<L>(a[1] + i)};
}
template <class L>
inline void store_dd(double *const *r, std::int64_t i, dd_t<L> v) {
    store_words(r[0] + i, v.hi);
    store_words(r[1] + i, v.lo);
}
template <class L>
inline qd_t<L> load_qd(double const *const *a, std::int64_t i) {
    return {load_words<L>(a[0] + i), load_words<L>(a[1] + i), load_words<L>(a[2] + i),
            load_words<L>(a[3] + i)};
}
template <class L>
inline void store_qd(double *const *r, std::int64_t i, qd_t<L> v) {
    store_words(r[0] + i, v.c0);
    store_words(r[1] + i, v.c1);
    store_words(r[2] + i, v.c2);
    store_words(r[3] + i, v.c3);
}

}  // namespace BT_ISA_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_NUMBERS_HPP
