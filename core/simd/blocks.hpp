// Several blocks of lanes in flight: lane_blocks<L, B> is a word type of
// B * L::width binary64 words, B blocks of the lanes L (core/simd/lanes.hpp)
// side by side, and every operation of the word vocabulary (core/word.hpp)
// on it is that operation on each block in turn.  A kernel instantiated on
// it therefore runs B independent chains of the same instructions, which an
// out-of-order core overlaps where one chain alone would leave its pipes
// idle; each word still gets exactly the operation the scalar code does,
// rounded once, so every word has the bits of the scalar kernel.
//
// The only operations that look at more than one word are any() and all():
// here they look at every word of every block.  The kernels use them only
// where the choice cannot change a word's bits (a loop run while any word
// still needs it, the finished words kept by select; a part no word needs
// skipped; the exact products' fused form taken where all their operands
// lie in the exact range, which gives the splitting sequence's bits), so a
// block computed beside another gives the same words as on its own.
//
// Compiled per instruction set like lanes.hpp (everything in its namespace).
#ifndef BINOTETRA_CORE_SIMD_BLOCKS_HPP
#define BINOTETRA_CORE_SIMD_BLOCKS_HPP

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/simd/lanes.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {

template <class L, int B>
struct lane_blocks {
    static_assert(B >= 2, "one block is the lanes themselves");
    static constexpr int width = B * L::width;
    L b[static_cast<std::size_t>(B)];
    static lane_blocks load(double const *p) {
        lane_blocks r;
        for (int j = 0; j < B; ++j) {
            r.b[j] = L::load(p + j * L::width);
        }
        return r;
    }
    static lane_blocks splat(double x) {
        lane_blocks r;
        for (int j = 0; j < B; ++j) {
            r.b[j] = L::splat(x);
        }
        return r;
    }
    static lane_blocks splat_bits(std::uint64_t u) {
        lane_blocks r;
        for (int j = 0; j < B; ++j) {
            r.b[j] = L::splat_bits(u);
        }
        return r;
    }
};

// The masks of B blocks, M the mask of one.
template <class M, int B>
struct block_masks {
    M b[static_cast<std::size_t>(B)];
};

// The word type of B blocks of L: L itself for one block.
template <class L, int B>
struct blocks_of {
    using type = lane_blocks<L, B>;
};
template <class L>
struct blocks_of<L, 1> {
    using type = L;
};
template <class L, int B>
using blocks_t = typename blocks_of<L, B>::type;

// The mask type of the lanes L.
template <class L>
using mask_of = decltype(std::declval<L>() == std::declval<L>());

template <class L, int B>
inline void store(double *p, lane_blocks<L, B> a) {
    for (int j = 0; j < B; ++j) {
        store(p + j * L::width, a.b[j]);
    }
}

// Each operation of the vocabulary on each block: op(a.b[j], ...) for
// j = 0 .. B-1, in that order.
#define BT_BLOCKS_UNARY(result, name, expr)   \
    template <class L, int B>                 \
    inline result name(lane_blocks<L, B> a) { \
        result r;                             \
        for (int j = 0; j < B; ++j) {         \
            r.b[j] = expr;                    \
        }                                     \
        return r;                             \
    }
#define BT_BLOCKS_BINARY(result, name, expr)                       \
    template <class L, int B>                                      \
    inline result name(lane_blocks<L, B> a, lane_blocks<L, B> c) { \
        result r;                                                  \
        for (int j = 0; j < B; ++j) {                              \
            r.b[j] = expr;                                         \
        }                                                          \
        return r;                                                  \
    }                                                              \
    template <class L, int B>                                      \
    inline result name(lane_blocks<L, B> a, double d) {            \
        return name(a, lane_blocks<L, B>::splat(d));               \
    }                                                              \
    template <class L, int B>                                      \
    inline result name(double d, lane_blocks<L, B> c) {            \
        return name(lane_blocks<L, B>::splat(d), c);               \
    }

#define BT_BLOCK_WORDS lane_blocks<L, B>
#define BT_BLOCK_MASKS block_masks<mask_of<L>, B>
BT_BLOCKS_UNARY(BT_BLOCK_WORDS, operator-, -a.b[j])
BT_BLOCKS_UNARY(BT_BLOCK_WORDS, word_sqrt, word_sqrt(a.b[j]))
BT_BLOCKS_UNARY(BT_BLOCK_WORDS, word_floor, word_floor(a.b[j]))
BT_BLOCKS_UNARY(BT_BLOCK_WORDS, word_abs, word_abs(a.b[j]))
BT_BLOCKS_UNARY(BT_BLOCK_MASKS, exact_range, exact_range(a.b[j]))
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, operator+, a.b[j] + c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, operator-, a.b[j] - c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, operator*, a.b[j] * c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, operator/, a.b[j] / c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, bit_and, bit_and(a.b[j], c.b[j]))
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, bit_or, bit_or(a.b[j], c.b[j]))
BT_BLOCKS_BINARY(BT_BLOCK_WORDS, bit_xor, bit_xor(a.b[j], c.b[j]))
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator==, a.b[j] == c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator!=, a.b[j] != c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator<, a.b[j] < c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator<=, a.b[j] <= c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator>, a.b[j] > c.b[j])
BT_BLOCKS_BINARY(BT_BLOCK_MASKS, operator>=, a.b[j] >= c.b[j])
#undef BT_BLOCK_MASKS
#undef BT_BLOCK_WORDS
#undef BT_BLOCKS_BINARY
#undef BT_BLOCKS_UNARY

#if BT_FUSED_PRODUCTS
template <class L, int B>
inline lane_blocks<L, B> product_error(lane_blocks<L, B> a, lane_blocks<L, B> c,
                                       lane_blocks<L, B> p) {
    lane_blocks<L, B> r;
    for (int j = 0; j < B; ++j) {
        r.b[j] = product_error(a.b[j], c.b[j], p.b[j]);
    }
    return r;
}
#endif

template <class M, int B>
inline block_masks<M, B> both(block_masks<M, B> m, block_masks<M, B> n) {
    block_masks<M, B> r;
    for (int j = 0; j < B; ++j) {
        r.b[j] = both(m.b[j], n.b[j]);
    }
    return r;
}
template <class M, int B>
inline block_masks<M, B> either(block_masks<M, B> m, block_masks<M, B> n) {
    block_masks<M, B> r;
    for (int j = 0; j < B; ++j) {
        r.b[j] = either(m.b[j], n.b[j]);
    }
    return r;
}
template <class M, int B>
inline block_masks<M, B> operator!(block_masks<M, B> m) {
    block_masks<M, B> r;
    for (int j = 0; j < B; ++j) {
        r.b[j] = !m.b[j];
    }
    return r;
}
template <class M, class L, int B>
inline lane_blocks<L, B> select(block_masks<M, B> m, lane_blocks<L, B> a, lane_blocks<L, B> c) {
    lane_blocks<L, B> r;
    for (int j = 0; j < B; ++j) {
        r.b[j] = select(m.b[j], a.b[j], c.b[j]);
    }
    return r;
}
template <class M, int B>
inline bool any(block_masks<M, B> m) {
    bool r = false;
    for (int j = 0; j < B; ++j) {
        r = r || any(m.b[j]);
    }
    return r;
}
template <class M, int B>
inline bool all(block_masks<M, B> m) {
    bool r = true;
    for (int j = 0; j < B; ++j) {
        r = r && all(m.b[j]);
    }
    return r;
}

}  // namespace BT_ISA_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_BLOCKS_HPP
