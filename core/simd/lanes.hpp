// Lanes of binary64 words for one instruction set, with exactly one rounding
// per arithmetic operation: lanes<W> holds W words (1, 2, 4 or 8) and every
// operation on it computes, in each word, what the same binary64 operation
// computes on a single double, rounded to nearest-even.  There is no
// multiply-add: a product and a sum stay two roundings on every instruction
// set, except the exact products of core/word.hpp (product_error).
// Data-dependent choices are made with masks (comparisons) and select(),
// which give each word the result of the branch its own operands take.
//
// The build compiles this header once per instruction set, each time with that
// instruction set's flags and with BT_ISA_NS naming its
// namespace (binotetra::BT_ISA_NS) and BT_ISA_WIDTH its widest lane
// (1 portable; on x86-64 2 SSE2, 4 AVX2, 8 AVX-512F; on AArch64 2 NEON).
// Every function here is inline and lives in that namespace, so no inline
// function compiled with one path's instructions can be chosen by the
// linker for another path.
#ifndef BINOTETRA_CORE_SIMD_LANES_HPP
#define BINOTETRA_CORE_SIMD_LANES_HPP

#if !defined(BT_ISA_NS) || !defined(BT_ISA_WIDTH)
#error "lanes.hpp is compiled per instruction set: BT_ISA_NS and BT_ISA_WIDTH come from the build"
#endif
#if defined(__FAST_MATH__)
#error "binary64 lanes need IEEE arithmetic"
#endif
#if defined(__aarch64__)
// AArch64: the portable path and NEON, both with the fused multiply-add of
// the architecture's baseline (the exact products of core/word.hpp).
#define BT_LANES_NEON (BT_ISA_WIDTH == 2)
#if !defined(__ARM_FEATURE_FMA)
#error "every AArch64 path has the baseline's fused multiply-add"
#endif
#if BT_ISA_WIDTH == 2 && !defined(__ARM_NEON)
#error "the NEON path is compiled for Advanced SIMD"
#endif
#if BT_ISA_WIDTH != 1 && BT_ISA_WIDTH != 2
#error "BT_ISA_WIDTH is 1 or 2 on AArch64"
#endif
#else
#define BT_LANES_NEON 0
#if BT_ISA_WIDTH == 2 && (!defined(__SSE2__) || defined(__AVX__))
#error "the SSE2 path is compiled for SSE2 and nothing beyond it"
#endif
#if BT_ISA_WIDTH == 4 && (!defined(__AVX2__) || !defined(__FMA__) || defined(__AVX512F__))
#error "the AVX2 path is compiled for AVX2 and FMA, without AVX-512"
#endif
#if BT_ISA_WIDTH == 8 && (!defined(__AVX512F__) || !defined(__FMA__))
#error "the AVX-512 path is compiled for AVX-512F (with FMA)"
#endif
#if BT_ISA_WIDTH != 1 && BT_ISA_WIDTH != 2 && BT_ISA_WIDTH != 4 && BT_ISA_WIDTH != 8
#error "BT_ISA_WIDTH is 1, 2, 4 or 8"
#endif
#endif

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/word.hpp"

#if BT_LANES_NEON
#include <arm_neon.h>
#elif BT_ISA_WIDTH > 1
#include <immintrin.h>
#endif

namespace binotetra {
inline namespace BT_ISA_NS {

template <int W>
struct lanes;
template <int W>
struct mask;

// ---------------------------------------------------------------------------
// One word: the scalar reference, and the tail of every wider loop
// ---------------------------------------------------------------------------

template <>
struct lanes<1> {
    static constexpr int width = 1;
    double v;
    static lanes load(double const *p) { return {*p}; }
    static lanes splat(double x) { return {x}; }
    static lanes splat_bits(std::uint64_t u) {
        double x;
        std::memcpy(&x, &u, sizeof x);
        return {x};
    }
};
template <>
struct mask<1> {
    bool v;
};

inline void store(double *p, lanes<1> a) {
    *p = a.v;
}
inline lanes<1> add(lanes<1> a, lanes<1> b) {
    return {a.v + b.v};
}
inline lanes<1> sub(lanes<1> a, lanes<1> b) {
    return {a.v - b.v};
}
inline lanes<1> mul(lanes<1> a, lanes<1> b) {
    return {a.v * b.v};
}
inline lanes<1> div(lanes<1> a, lanes<1> b) {
    return {a.v / b.v};
}
inline lanes<1> sqrt(lanes<1> a) {
    return {std::sqrt(a.v)};
}
inline lanes<1> neg(lanes<1> a) {
    return {-a.v};
}
inline lanes<1> abs(lanes<1> a) {
    return {std::fabs(a.v)};
}
inline lanes<1> floor(lanes<1> a) {
    return {std::floor(a.v)};
}
inline std::uint64_t bits_of(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}
inline lanes<1> bit_and(lanes<1> a, lanes<1> b) {
    return lanes<1>::splat_bits(bits_of(a.v) & bits_of(b.v));
}
inline lanes<1> bit_or(lanes<1> a, lanes<1> b) {
    return lanes<1>::splat_bits(bits_of(a.v) | bits_of(b.v));
}
inline lanes<1> bit_xor(lanes<1> a, lanes<1> b) {
    return lanes<1>::splat_bits(bits_of(a.v) ^ bits_of(b.v));
}
// Comparisons as the C operators give them: ordered, so false with a NaN,
// except ne, which is true with a NaN.
inline mask<1> lt(lanes<1> a, lanes<1> b) {
    return {a.v < b.v};
}
inline mask<1> le(lanes<1> a, lanes<1> b) {
    return {a.v <= b.v};
}
inline mask<1> gt(lanes<1> a, lanes<1> b) {
    return {a.v > b.v};
}
inline mask<1> ge(lanes<1> a, lanes<1> b) {
    return {a.v >= b.v};
}
inline mask<1> eq(lanes<1> a, lanes<1> b) {
    return {a.v == b.v};
}
inline mask<1> ne(lanes<1> a, lanes<1> b) {
    return {a.v != b.v};
}
inline mask<1> operator&(mask<1> a, mask<1> b) {
    return {a.v && b.v};
}
inline mask<1> operator|(mask<1> a, mask<1> b) {
    return {a.v || b.v};
}
inline mask<1> operator!(mask<1> a) {
    return {!a.v};
}
inline lanes<1> select(mask<1> m, lanes<1> a, lanes<1> b) {
    return m.v ? a : b;
}
inline bool any(mask<1> m) {
    return m.v;
}
inline bool all(mask<1> m) {
    return m.v;
}

#if BT_FUSED_PRODUCTS
// The exact a * b - p of core/word.hpp's exact products, one fused
// multiply-add per word (only where both operands lie in the exact range).
BT_PRODUCT_ERROR lanes<1> product_error(lanes<1> a, lanes<1> b, lanes<1> p) {
    return {__builtin_fma(a.v, b.v, -p.v)};
}
#endif

#if BT_LANES_NEON
// ---------------------------------------------------------------------------
// Two words: NEON (Advanced SIMD of AArch64).  Each arithmetic instruction
// is the IEEE operation of its scalar form on each word, rounded as the
// FPCR says (to nearest-even: the state every C program starts in, as on
// x86-64); flush-to-zero and the default-NaN mode are off there, as the
// scalar code assumes too.
// ---------------------------------------------------------------------------

template <>
struct lanes<2> {
    static constexpr int width = 2;
    float64x2_t v;
    static lanes load(double const *p) { return {vld1q_f64(p)}; }
    static lanes splat(double x) { return {vdupq_n_f64(x)}; }
    static lanes splat_bits(std::uint64_t u) { return {vreinterpretq_f64_u64(vdupq_n_u64(u))}; }
};
template <>
struct mask<2> {
    uint64x2_t v;  // all ones or all zeros in each word
};

// vld1q_f64 and vst1q_f64 need no alignment beyond that of a double.
inline void store(double *p, lanes<2> a) {
    vst1q_f64(p, a.v);
}
inline lanes<2> add(lanes<2> a, lanes<2> b) {
    return {vaddq_f64(a.v, b.v)};
}
inline lanes<2> sub(lanes<2> a, lanes<2> b) {
    return {vsubq_f64(a.v, b.v)};
}
inline lanes<2> mul(lanes<2> a, lanes<2> b) {
    return {vmulq_f64(a.v, b.v)};
}
inline lanes<2> div(lanes<2> a, lanes<2> b) {
    return {vdivq_f64(a.v, b.v)};
}
inline lanes<2> sqrt(lanes<2> a) {
    return {vsqrtq_f64(a.v)};
}
// FRINTM: rounding toward minus infinity, which is floor: integers, the
// infinities and zeros (floor(-0) = -0) are returned as they are, a word in
// (-1, 0) gives -1.
inline lanes<2> floor(lanes<2> a) {
    return {vrndmq_f64(a.v)};
}
inline uint64x2_t neon_bits(lanes<2> a) {
    return vreinterpretq_u64_f64(a.v);
}
inline lanes<2> neon_from_bits(uint64x2_t u) {
    return {vreinterpretq_f64_u64(u)};
}
inline lanes<2> bit_and(lanes<2> a, lanes<2> b) {
    return neon_from_bits(vandq_u64(neon_bits(a), neon_bits(b)));
}
inline lanes<2> bit_or(lanes<2> a, lanes<2> b) {
    return neon_from_bits(vorrq_u64(neon_bits(a), neon_bits(b)));
}
inline lanes<2> bit_xor(lanes<2> a, lanes<2> b) {
    return neon_from_bits(veorq_u64(neon_bits(a), neon_bits(b)));
}
// -a flips the sign bit (as the scalar negation does, NaN included); |a|
// clears it.  Both are operations on the bits, as on x86-64.
inline lanes<2> neg(lanes<2> a) {
    return neon_from_bits(veorq_u64(neon_bits(a), vdupq_n_u64(0x8000000000000000u)));
}
inline lanes<2> abs(lanes<2> a) {
    return neon_from_bits(vandq_u64(neon_bits(a), vdupq_n_u64(0x7FFFFFFFFFFFFFFFu)));
}
// The ordered comparisons (false where a word is NaN); ne is the negation
// of eq, true where a word is NaN, as the C operator !=.
inline uint64x2_t neon_not(uint64x2_t m) {
    return vreinterpretq_u64_u32(vmvnq_u32(vreinterpretq_u32_u64(m)));
}
inline mask<2> lt(lanes<2> a, lanes<2> b) {
    return {vcltq_f64(a.v, b.v)};
}
inline mask<2> le(lanes<2> a, lanes<2> b) {
    return {vcleq_f64(a.v, b.v)};
}
inline mask<2> gt(lanes<2> a, lanes<2> b) {
    return {vcgtq_f64(a.v, b.v)};
}
inline mask<2> ge(lanes<2> a, lanes<2> b) {
    return {vcgeq_f64(a.v, b.v)};
}
inline mask<2> eq(lanes<2> a, lanes<2> b) {
    return {vceqq_f64(a.v, b.v)};
}
inline mask<2> ne(lanes<2> a, lanes<2> b) {
    return {neon_not(vceqq_f64(a.v, b.v))};
}
inline mask<2> operator&(mask<2> a, mask<2> b) {
    return {vandq_u64(a.v, b.v)};
}
inline mask<2> operator|(mask<2> a, mask<2> b) {
    return {vorrq_u64(a.v, b.v)};
}
inline mask<2> operator!(mask<2> a) {
    return {neon_not(a.v)};
}
// BSL: the bits of a where the mask's are set, of b elsewhere.
inline lanes<2> select(mask<2> m, lanes<2> a, lanes<2> b) {
    return {vbslq_f64(m.v, a.v, b.v)};
}
// Each word of a mask is all ones or all zeros, so the largest and the
// smallest of its four 32-bit halves tell whether some, every word holds.
inline bool any(mask<2> m) {
    return vmaxvq_u32(vreinterpretq_u32_u64(m.v)) != 0;
}
inline bool all(mask<2> m) {
    return vminvq_u32(vreinterpretq_u32_u64(m.v)) != 0;
}

#if BT_FUSED_PRODUCTS
// vfmaq_f64(c, a, b) is FMLA: c + a * b in each word with one rounding,
// IEEE's fusedMultiplyAdd(a, b, c), the signs of zero sums included.  With
// c = -p (the sign bit flipped, exact) that is fma(a, b, -p), the word the
// scalar product_error gives: a * b - p, rounded once.  The FMLS form
// -(p - a * b) would differ: where a * b - p is an exact zero it gives -0
// instead of +0.
BT_PRODUCT_ERROR lanes<2> product_error(lanes<2> a, lanes<2> b, lanes<2> p) {
    return {vfmaq_f64(neg(p).v, a.v, b.v)};
}
#endif
#endif  // BT_LANES_NEON

#if BT_ISA_WIDTH >= 2 && !BT_LANES_NEON
// ---------------------------------------------------------------------------
// Two words: SSE2 (and the same instructions, VEX-encoded, on wider instruction
// sets)
// ---------------------------------------------------------------------------

template <>
struct lanes<2> {
    static constexpr int width = 2;
    __m128d v;
    static lanes load(double const *p) { return {_mm_loadu_pd(p)}; }
    static lanes splat(double x) { return {_mm_set1_pd(x)}; }
    static lanes splat_bits(std::uint64_t u) {
        return {_mm_castsi128_pd(_mm_set1_epi64x(static_cast<long long>(u)))};
    }
};
template <>
struct mask<2> {
    __m128d v;  // all ones or all zeros in each word
};

inline void store(double *p, lanes<2> a) {
    _mm_storeu_pd(p, a.v);
}
inline lanes<2> add(lanes<2> a, lanes<2> b) {
    return {_mm_add_pd(a.v, b.v)};
}
inline lanes<2> sub(lanes<2> a, lanes<2> b) {
    return {_mm_sub_pd(a.v, b.v)};
}
inline lanes<2> mul(lanes<2> a, lanes<2> b) {
    return {_mm_mul_pd(a.v, b.v)};
}
inline lanes<2> div(lanes<2> a, lanes<2> b) {
    return {_mm_div_pd(a.v, b.v)};
}
inline lanes<2> sqrt(lanes<2> a) {
    return {_mm_sqrt_pd(a.v)};
}
inline lanes<2> bit_and(lanes<2> a, lanes<2> b) {
    return {_mm_and_pd(a.v, b.v)};
}
inline lanes<2> bit_or(lanes<2> a, lanes<2> b) {
    return {_mm_or_pd(a.v, b.v)};
}
inline lanes<2> bit_xor(lanes<2> a, lanes<2> b) {
    return {_mm_xor_pd(a.v, b.v)};
}
// -a flips the sign bit (as the scalar negation does, NaN included); |a|
// clears it.
inline lanes<2> neg(lanes<2> a) {
    return {_mm_xor_pd(a.v, _mm_set1_pd(-0.0))};
}
inline lanes<2> abs(lanes<2> a) {
    return {_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)};
}
inline mask<2> lt(lanes<2> a, lanes<2> b) {
    return {_mm_cmplt_pd(a.v, b.v)};
}
inline mask<2> le(lanes<2> a, lanes<2> b) {
    return {_mm_cmple_pd(a.v, b.v)};
}
inline mask<2> gt(lanes<2> a, lanes<2> b) {
    return {_mm_cmpgt_pd(a.v, b.v)};
}
inline mask<2> ge(lanes<2> a, lanes<2> b) {
    return {_mm_cmpge_pd(a.v, b.v)};
}
inline mask<2> eq(lanes<2> a, lanes<2> b) {
    return {_mm_cmpeq_pd(a.v, b.v)};
}
inline mask<2> ne(lanes<2> a, lanes<2> b) {
    return {_mm_cmpneq_pd(a.v, b.v)};
}
inline mask<2> operator&(mask<2> a, mask<2> b) {
    return {_mm_and_pd(a.v, b.v)};
}
inline mask<2> operator|(mask<2> a, mask<2> b) {
    return {_mm_or_pd(a.v, b.v)};
}
inline mask<2> operator!(mask<2> a) {
    return {_mm_xor_pd(a.v, _mm_castsi128_pd(_mm_set1_epi64x(-1)))};
}
inline lanes<2> select(mask<2> m, lanes<2> a, lanes<2> b) {
    return {_mm_or_pd(_mm_and_pd(m.v, a.v), _mm_andnot_pd(m.v, b.v))};
}
inline bool any(mask<2> m) {
    return _mm_movemask_pd(m.v) != 0;
}
inline bool all(mask<2> m) {
    return _mm_movemask_pd(m.v) == 3;
}

#if BT_FUSED_PRODUCTS
BT_PRODUCT_ERROR lanes<2> product_error(lanes<2> a, lanes<2> b, lanes<2> p) {
    return {_mm_fmsub_pd(a.v, b.v, p.v)};
}
#endif

#if BT_ISA_WIDTH == 2
// SSE2 has no rounding instruction.  For |a| < 2^52, (|a| + 2^52) - 2^52 is
// |a| rounded to the nearest integer (the sum lies in [2^52, 2^53), where the
// spacing is 1, and the difference is exact); with a's sign restored, one is
// taken off where that rounded up.  Words of magnitude 2^52 or more (integers
// already, and the infinities) and NaNs are returned as they are, which is
// what floor gives for them; the sign of a zero is kept: floor(-0) = -0, and
// a word in (-1, 0) gives -0 - 1 = -1.
inline lanes<2> floor(lanes<2> a) {
    __m128d const sign = _mm_set1_pd(-0.0);
    __m128d const big = _mm_set1_pd(4503599627370496.0);  // 2^52
    __m128d const m = _mm_andnot_pd(sign, a.v);
    __m128d const small = _mm_cmplt_pd(m, big);
    __m128d r = _mm_sub_pd(_mm_add_pd(m, big), big);
    r = _mm_or_pd(r, _mm_and_pd(a.v, sign));
    __m128d const up = _mm_cmpgt_pd(r, a.v);
    r = _mm_sub_pd(r, _mm_and_pd(up, _mm_set1_pd(1.0)));
    return {_mm_or_pd(_mm_and_pd(small, r), _mm_andnot_pd(small, a.v))};
}
#else
inline lanes<2> floor(lanes<2> a) {
    return {_mm_round_pd(a.v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
}
#endif
#endif  // BT_ISA_WIDTH >= 2 && !BT_LANES_NEON

#if BT_ISA_WIDTH >= 4
// ---------------------------------------------------------------------------
// Four words: AVX (the path is compiled for AVX2)
// ---------------------------------------------------------------------------

template <>
struct lanes<4> {
    static constexpr int width = 4;
    __m256d v;
    static lanes load(double const *p) { return {_mm256_loadu_pd(p)}; }
    static lanes splat(double x) { return {_mm256_set1_pd(x)}; }
    static lanes splat_bits(std::uint64_t u) {
        return {_mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(u)))};
    }
};
template <>
struct mask<4> {
    __m256d v;
};

inline void store(double *p, lanes<4> a) {
    _mm256_storeu_pd(p, a.v);
}
inline lanes<4> add(lanes<4> a, lanes<4> b) {
    return {_mm256_add_pd(a.v, b.v)};
}
inline lanes<4> sub(lanes<4> a, lanes<4> b) {
    return {_mm256_sub_pd(a.v, b.v)};
}
inline lanes<4> mul(lanes<4> a, lanes<4> b) {
    return {_mm256_mul_pd(a.v, b.v)};
}
inline lanes<4> div(lanes<4> a, lanes<4> b) {
    return {_mm256_div_pd(a.v, b.v)};
}
inline lanes<4> sqrt(lanes<4> a) {
    return {_mm256_sqrt_pd(a.v)};
}
inline lanes<4> floor(lanes<4> a) {
    return {_mm256_round_pd(a.v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
}
inline lanes<4> bit_and(lanes<4> a, lanes<4> b) {
    return {_mm256_and_pd(a.v, b.v)};
}
inline lanes<4> bit_or(lanes<4> a, lanes<4> b) {
    return {_mm256_or_pd(a.v, b.v)};
}
inline lanes<4> bit_xor(lanes<4> a, lanes<4> b) {
    return {_mm256_xor_pd(a.v, b.v)};
}
inline lanes<4> neg(lanes<4> a) {
    return {_mm256_xor_pd(a.v, _mm256_set1_pd(-0.0))};
}
inline lanes<4> abs(lanes<4> a) {
    return {_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)};
}
inline mask<4> lt(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ)};
}
inline mask<4> le(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_LE_OQ)};
}
inline mask<4> gt(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_GT_OQ)};
}
inline mask<4> ge(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_GE_OQ)};
}
inline mask<4> eq(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)};
}
inline mask<4> ne(lanes<4> a, lanes<4> b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_NEQ_UQ)};
}
inline mask<4> operator&(mask<4> a, mask<4> b) {
    return {_mm256_and_pd(a.v, b.v)};
}
inline mask<4> operator|(mask<4> a, mask<4> b) {
    return {_mm256_or_pd(a.v, b.v)};
}
inline mask<4> operator!(mask<4> a) {
    return {_mm256_xor_pd(a.v, _mm256_castsi256_pd(_mm256_set1_epi64x(-1)))};
}
inline lanes<4> select(mask<4> m, lanes<4> a, lanes<4> b) {
    return {_mm256_blendv_pd(b.v, a.v, m.v)};
}
inline bool any(mask<4> m) {
    return _mm256_movemask_pd(m.v) != 0;
}
inline bool all(mask<4> m) {
    return _mm256_movemask_pd(m.v) == 15;
}
#if BT_FUSED_PRODUCTS
BT_PRODUCT_ERROR lanes<4> product_error(lanes<4> a, lanes<4> b, lanes<4> p) {
    return {_mm256_fmsub_pd(a.v, b.v, p.v)};
}
#endif
#endif  // BT_ISA_WIDTH >= 4

#if BT_ISA_WIDTH >= 8
// ---------------------------------------------------------------------------
// Eight words: AVX-512F (bitwise operations on the integer view: the
// floating-point forms need AVX-512DQ)
// ---------------------------------------------------------------------------

template <>
struct lanes<8> {
    static constexpr int width = 8;
    __m512d v;
    static lanes load(double const *p) { return {_mm512_loadu_pd(p)}; }
    static lanes splat(double x) { return {_mm512_set1_pd(x)}; }
    static lanes splat_bits(std::uint64_t u) {
        return {_mm512_castsi512_pd(_mm512_set1_epi64(static_cast<long long>(u)))};
    }
};
template <>
struct mask<8> {
    __mmask8 v;
};

inline void store(double *p, lanes<8> a) {
    _mm512_storeu_pd(p, a.v);
}
inline lanes<8> add(lanes<8> a, lanes<8> b) {
    return {_mm512_add_pd(a.v, b.v)};
}
inline lanes<8> sub(lanes<8> a, lanes<8> b) {
    return {_mm512_sub_pd(a.v, b.v)};
}
inline lanes<8> mul(lanes<8> a, lanes<8> b) {
    return {_mm512_mul_pd(a.v, b.v)};
}
inline lanes<8> div(lanes<8> a, lanes<8> b) {
    return {_mm512_div_pd(a.v, b.v)};
}
// The merge-masked forms with every lane selected: g++ 12 warns about the
// undefined source operand of the unmasked ones.
inline lanes<8> sqrt(lanes<8> a) {
    return {_mm512_mask_sqrt_pd(a.v, 0xFF, a.v)};
}
inline lanes<8> floor(lanes<8> a) {
    return {_mm512_mask_roundscale_pd(a.v, 0xFF, a.v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
}
inline lanes<8> bit_and(lanes<8> a, lanes<8> b) {
    return {
        _mm512_castsi512_pd(_mm512_and_epi64(_mm512_castpd_si512(a.v), _mm512_castpd_si512(b.v)))};
}
inline lanes<8> bit_or(lanes<8> a, lanes<8> b) {
    return {
        _mm512_castsi512_pd(_mm512_or_epi64(_mm512_castpd_si512(a.v), _mm512_castpd_si512(b.v)))};
}
inline lanes<8> bit_xor(lanes<8> a, lanes<8> b) {
    return {
        _mm512_castsi512_pd(_mm512_xor_epi64(_mm512_castpd_si512(a.v), _mm512_castpd_si512(b.v)))};
}
inline lanes<8> neg(lanes<8> a) {
    return bit_xor(a, lanes<8>::splat(-0.0));
}
inline lanes<8> abs(lanes<8> a) {
    return bit_and(a, lanes<8>::splat_bits(0x7FFFFFFFFFFFFFFFu));
}
inline mask<8> lt(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ)};
}
inline mask<8> le(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LE_OQ)};
}
inline mask<8> gt(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_GT_OQ)};
}
inline mask<8> ge(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_GE_OQ)};
}
inline mask<8> eq(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_EQ_OQ)};
}
inline mask<8> ne(lanes<8> a, lanes<8> b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_NEQ_UQ)};
}
inline mask<8> operator&(mask<8> a, mask<8> b) {
    return {static_cast<__mmask8>(a.v & b.v)};
}
inline mask<8> operator|(mask<8> a, mask<8> b) {
    return {static_cast<__mmask8>(a.v | b.v)};
}
inline mask<8> operator!(mask<8> a) {
    return {static_cast<__mmask8>(~a.v)};
}
// The blend takes its second operand where the mask bit is set.
inline lanes<8> select(mask<8> m, lanes<8> a, lanes<8> b) {
    return {_mm512_mask_blend_pd(m.v, b.v, a.v)};
}
inline bool any(mask<8> m) {
    return m.v != 0;
}
inline bool all(mask<8> m) {
    return m.v == 0xFF;
}
#if BT_FUSED_PRODUCTS
BT_PRODUCT_ERROR lanes<8> product_error(lanes<8> a, lanes<8> b, lanes<8> p) {
    return {_mm512_fmsub_pd(a.v, b.v, p.v)};
}
#endif
#endif  // BT_ISA_WIDTH >= 8

// ---------------------------------------------------------------------------
// The word vocabulary of the kernels (core/word.hpp) for every width: the
// operators, each one primitive above (a binary64 constant is splat first,
// which is exact), and the named functions.
// ---------------------------------------------------------------------------

template <int W>
inline lanes<W> operator+(lanes<W> a, lanes<W> b) {
    return add(a, b);
}
template <int W>
inline lanes<W> operator-(lanes<W> a, lanes<W> b) {
    return sub(a, b);
}
template <int W>
inline lanes<W> operator*(lanes<W> a, lanes<W> b) {
    return mul(a, b);
}
template <int W>
inline lanes<W> operator/(lanes<W> a, lanes<W> b) {
    return div(a, b);
}
template <int W>
inline lanes<W> operator-(lanes<W> a) {
    return neg(a);
}
template <int W>
inline lanes<W> operator+(lanes<W> a, double b) {
    return add(a, lanes<W>::splat(b));
}
template <int W>
inline lanes<W> operator-(lanes<W> a, double b) {
    return sub(a, lanes<W>::splat(b));
}
template <int W>
inline lanes<W> operator*(lanes<W> a, double b) {
    return mul(a, lanes<W>::splat(b));
}
template <int W>
inline lanes<W> operator*(double a, lanes<W> b) {
    return mul(lanes<W>::splat(a), b);
}
template <int W>
inline lanes<W> operator+(double a, lanes<W> b) {
    return add(lanes<W>::splat(a), b);
}
template <int W>
inline lanes<W> operator-(double a, lanes<W> b) {
    return sub(lanes<W>::splat(a), b);
}
template <int W>
inline lanes<W> operator/(lanes<W> a, double b) {
    return div(a, lanes<W>::splat(b));
}
template <int W>
inline lanes<W> operator/(double a, lanes<W> b) {
    return div(lanes<W>::splat(a), b);
}
template <int W>
inline mask<W> operator==(lanes<W> a, lanes<W> b) {
    return eq(a, b);
}
template <int W>
inline mask<W> operator<(lanes<W> a, lanes<W> b) {
    return lt(a, b);
}
template <int W>
inline mask<W> operator>(lanes<W> a, lanes<W> b) {
    return gt(a, b);
}
template <int W>
inline mask<W> operator<=(lanes<W> a, lanes<W> b) {
    return le(a, b);
}
template <int W>
inline mask<W> operator>=(lanes<W> a, lanes<W> b) {
    return ge(a, b);
}
template <int W>
inline mask<W> operator!=(lanes<W> a, lanes<W> b) {
    return ne(a, b);
}
template <int W>
inline mask<W> operator==(lanes<W> a, double b) {
    return eq(a, lanes<W>::splat(b));
}
template <int W>
inline mask<W> operator<=(lanes<W> a, double b) {
    return le(a, lanes<W>::splat(b));
}
template <int W>
inline mask<W> operator>=(lanes<W> a, double b) {
    return ge(a, lanes<W>::splat(b));
}
template <int W>
inline mask<W> operator!=(lanes<W> a, double b) {
    return ne(a, lanes<W>::splat(b));
}
template <int W>
inline mask<W> operator<(lanes<W> a, double b) {
    return lt(a, lanes<W>::splat(b));
}
template <int W>
inline mask<W> operator>(lanes<W> a, double b) {
    return gt(a, lanes<W>::splat(b));
}
template <int W>
inline lanes<W> word_sqrt(lanes<W> a) {
    return sqrt(a);
}
template <int W>
inline lanes<W> word_floor(lanes<W> a) {
    return floor(a);
}
template <int W>
inline lanes<W> word_abs(lanes<W> a) {
    return abs(a);
}
template <int W>
inline mask<W> both(mask<W> a, mask<W> b) {
    return a & b;
}
template <int W>
inline mask<W> either(mask<W> a, mask<W> b) {
    return a | b;
}

// Whether each word of x lies in the exact range R of core/word.hpp.
template <int W>
inline mask<W> exact_range(lanes<W> x) {
    lanes<W> const m = abs(x);
    return (ge(m, lanes<W>::splat(0x1p-484)) & lt(m, lanes<W>::splat(0x1p511))) |
           eq(x, lanes<W>::splat(0.0));
}

// The widest lanes of this instruction set.
using native_lanes = lanes<BT_ISA_WIDTH>;

// An element-wise loop on lanes: body(in, out, i) reads words i .. i+N-1 of
// the input arrays in[0 .. NI-1] as lanes L (N = L::width) and writes the
// same words of the output arrays out[0 .. NO-1], for i = 0, N, 2N, ...
// while N elements remain.  The last n mod N elements are copied into a
// block of N words per array (the rest of it zero), run through the same
// body and copied back: every element, wherever it lies, goes through the
// same instructions, so even the NaN an operation passes on (which IEEE
// leaves open, and which scalar and vector code may choose differently) is
// the same for the same input at every position.
template <class L, std::size_t NI, std::size_t NO, class Body>
void sweep(std::int64_t n, double const *const (&in)[NI], double *const (&out)[NO], Body body) {
    constexpr std::size_t width = L::width;
    constexpr auto step = static_cast<std::int64_t>(width);
    std::int64_t i = 0;
    for (; i + step <= n; i += step) {
        body(in, out, i);
    }
    std::int64_t const rest = n - i;
    if (rest > 0) {
        double in_block[NI][width] = {};
        double out_block[NO][width] = {};
        double const *in_tail[NI];
        double *out_tail[NO];
        for (std::size_t j = 0; j < NI; ++j) {
            for (std::int64_t k = 0; k < rest; ++k) {
                in_block[j][static_cast<std::size_t>(k)] = in[j][i + k];
            }
            in_tail[j] = in_block[j];
        }
        for (std::size_t j = 0; j < NO; ++j) {
            out_tail[j] = out_block[j];
        }
        body(in_tail, out_tail, 0);
        for (std::size_t j = 0; j < NO; ++j) {
            for (std::int64_t k = 0; k < rest; ++k) {
                out[j][i + k] = out_block[j][static_cast<std::size_t>(k)];
            }
        }
    }
}

}  // namespace BT_ISA_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_SIMD_LANES_HPP
