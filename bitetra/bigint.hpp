// Natural numbers of fixed capacity for the exact decimal conversions of
// bitetra/decimal.hpp: little-endian 32-bit limbs in an array on the stack,
// with the count of limbs in use (the top one non-zero, or none for zero).
// Only integer arithmetic, so every result is the same on every platform; no
// allocation.  Limbs at or above `size` are never read.
//
// The capacity, 160 limbs = 5120 bits, holds every number the conversions
// form; decimal.hpp derives each bound and checks it against `capacity_bits`
// with static_assert.  An operation whose result would not fit is a bug of
// the caller; the operations themselves do not check.
#ifndef BINOTETRA_BITETRA_BIGINT_HPP
#define BINOTETRA_BITETRA_BIGINT_HPP

#include <cstdint>

namespace binotetra {
namespace decimal {

struct natural {
    static constexpr int capacity = 160;
    std::uint32_t w[capacity];
    int size;
};

constexpr int capacity_bits = natural::capacity * 32;

inline void set_zero(natural &a) {
    a.size = 0;
}

inline void set_u64(natural &a, std::uint64_t x) {
    a.w[0] = static_cast<std::uint32_t>(x);
    a.w[1] = static_cast<std::uint32_t>(x >> 32);
    a.size = (x >> 32) != 0 ? 2 : (x != 0 ? 1 : 0);
}

inline bool is_zero(natural const &a) {
    return a.size == 0;
}

inline void trim(natural &a) {
    while (a.size > 0 && a.w[a.size - 1] == 0) {
        --a.size;
    }
}

inline int bit_length_32(std::uint32_t x) {
    int n = 0;
    while (x != 0) {
        x >>= 1;
        ++n;
    }
    return n;
}

// Number of bits of a (0 for zero).
inline int bit_length(natural const &a) {
    return a.size == 0 ? 0 : 32 * (a.size - 1) + bit_length_32(a.w[a.size - 1]);
}

// Bit i of a.
inline unsigned bit(natural const &a, int i) {
    int const limb = i >> 5;
    return limb < a.size ? (a.w[limb] >> (i & 31)) & 1u : 0u;
}

// Bits [p, p + 64) of a as an integer (p >= 0).
inline std::uint64_t bits_at(natural const &a, int p) {
    int const limb = p >> 5, shift = p & 31;
    auto at = [&a](int i) -> std::uint64_t { return i < a.size ? a.w[i] : 0u; };
    std::uint64_t r = (at(limb) >> shift) | (at(limb + 1) << (32 - shift));
    if (shift != 0) {
        r |= at(limb + 2) << (64 - shift);
    }
    return r;
}

// dst = src.
inline void copy(natural &dst, natural const &src) {
    for (int i = 0; i < src.size; ++i) {
        dst.w[i] = src.w[i];
    }
    dst.size = src.size;
}

// True when some bit below bit p of a is set.
inline bool any_below(natural const &a, int p) {
    int const limb = p >> 5;
    for (int i = 0; i < limb && i < a.size; ++i) {
        if (a.w[i] != 0) {
            return true;
        }
    }
    return limb < a.size && (p & 31) != 0 && (a.w[limb] & ((1u << (p & 31)) - 1u)) != 0;
}

// a = a mod 2^p: keeps the bits below p.
inline void keep_below(natural &a, int p) {
    int const limb = p >> 5;
    if (limb < a.size) {
        a.w[limb] &= (1u << (p & 31)) - 1u;
        a.size = limb + 1;
        trim(a);
    }
}

// a = 2^p - a, for 0 < a <= 2^p.
inline void complement(natural &a, int p) {
    int const limbs = (p >> 5) + 1;
    std::uint64_t borrow = 0;
    for (int i = 0; i < limbs; ++i) {
        std::uint64_t const x = i < a.size ? a.w[i] : 0u;
        std::uint64_t const top = i == (p >> 5) ? (std::uint64_t{1} << (p & 31)) : 0u;
        std::uint64_t const d = top - x - borrow;
        a.w[i] = static_cast<std::uint32_t>(d);
        borrow = (d >> 32) != 0 ? 1u : 0u;
    }
    a.size = limbs;
    trim(a);
}

// a = a * m + c.
inline void mul_add_small(natural &a, std::uint32_t m, std::uint32_t c) {
    std::uint64_t carry = c;
    for (int i = 0; i < a.size; ++i) {
        std::uint64_t const t = std::uint64_t{a.w[i]} * m + carry;
        a.w[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) {
        a.w[a.size++] = static_cast<std::uint32_t>(carry);
    }
}

// a = floor(a / D); returns a mod D.  D is a constant, so that the compiler
// divides by multiplying.
template <std::uint32_t D>
std::uint32_t div_small(natural &a) {
    std::uint64_t r = 0;
    for (int i = a.size - 1; i >= 0; --i) {
        std::uint64_t const t = (r << 32) | a.w[i];
        a.w[i] = static_cast<std::uint32_t>(t / D);
        r = t % D;
    }
    trim(a);
    return static_cast<std::uint32_t>(r);
}

// The same with a divisor known only at run time (below 2^32).
inline std::uint32_t div_small(natural &a, std::uint32_t d) {
    std::uint64_t r = 0;
    for (int i = a.size - 1; i >= 0; --i) {
        std::uint64_t const t = (r << 32) | a.w[i];
        a.w[i] = static_cast<std::uint32_t>(t / d);
        r = t % d;
    }
    trim(a);
    return static_cast<std::uint32_t>(r);
}

constexpr std::uint32_t pow5_13 = 1220703125u;  // 5^13, the largest power of 5 below 2^32
constexpr std::uint32_t pow10_9 = 1000000000u;  // 10^9

inline std::uint32_t pow_small(std::uint32_t b, int e) {
    std::uint32_t r = 1;
    for (int i = 0; i < e; ++i) {
        r *= b;
    }
    return r;
}

// a = a * 5^s (s >= 0).
inline void mul_pow5(natural &a, int s) {
    for (; s >= 13; s -= 13) {
        mul_add_small(a, pow5_13, 0);
    }
    if (s > 0) {
        mul_add_small(a, pow_small(5, s), 0);
    }
}

// a = floor(a / 5^s) (s >= 0); returns true when the division was inexact.
inline bool div_pow5(natural &a, int s) {
    bool inexact = false;
    for (; s >= 13 && a.size > 0; s -= 13) {
        inexact |= div_small<pow5_13>(a) != 0;
    }
    if (s > 0 && a.size > 0) {
        inexact |= div_small(a, pow_small(5, s)) != 0;
    }
    return inexact;
}

// a = floor(a / 10^s) (s >= 0); returns true when the division was inexact.
inline bool div_pow10(natural &a, int s) {
    bool inexact = false;
    for (; s >= 9 && a.size > 0; s -= 9) {
        inexact |= div_small<pow10_9>(a) != 0;
    }
    if (s > 0 && a.size > 0) {
        inexact |= div_small(a, pow_small(10, s)) != 0;
    }
    return inexact;
}

// a = a * 2^s (s >= 0).
inline void shift_left(natural &a, int s) {
    if (a.size == 0 || s == 0) {
        return;
    }
    int const limbs = s >> 5, bits = s & 31;
    int const n = a.size;
    if (bits == 0) {
        for (int i = n - 1; i >= 0; --i) {
            a.w[i + limbs] = a.w[i];
        }
        a.size = n + limbs;
    } else {
        a.w[n + limbs] = 0;
        for (int i = n - 1; i >= 0; --i) {
            a.w[i + limbs + 1] |= a.w[i] >> (32 - bits);
            a.w[i + limbs] = a.w[i] << bits;
        }
        a.size = n + limbs + 1;
    }
    for (int i = 0; i < limbs; ++i) {
        a.w[i] = 0;
    }
    trim(a);
}

// a = floor(a / 2^s) (s >= 0); returns true when a bit shifted out was set.
inline bool shift_right(natural &a, int s) {
    if (a.size == 0 || s == 0) {
        return false;
    }
    bool const inexact = any_below(a, s);
    int const limbs = s >> 5, bits = s & 31;
    if (limbs >= a.size) {
        a.size = 0;
        return inexact;
    }
    int const n = a.size - limbs;
    for (int i = 0; i < n; ++i) {
        std::uint32_t lo = a.w[i + limbs] >> bits;
        if (bits != 0 && i + limbs + 1 < a.size) {
            lo |= a.w[i + limbs + 1] << (32 - bits);
        }
        a.w[i] = lo;
    }
    a.size = n;
    trim(a);
    return inexact;
}

// -1, 0 or 1 as a < b, a = b, a > b.
inline int compare(natural const &a, natural const &b) {
    if (a.size != b.size) {
        return a.size < b.size ? -1 : 1;
    }
    for (int i = a.size - 1; i >= 0; --i) {
        if (a.w[i] != b.w[i]) {
            return a.w[i] < b.w[i] ? -1 : 1;
        }
    }
    return 0;
}

// a = a + b.
inline void add(natural &a, natural const &b) {
    int const n = a.size > b.size ? a.size : b.size;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t const t =
            std::uint64_t{i < a.size ? a.w[i] : 0u} + (i < b.size ? b.w[i] : 0u) + carry;
        a.w[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    a.size = n;
    if (carry != 0) {
        a.w[a.size++] = 1;
    }
}

// a = a - b, for a >= b.
inline void sub(natural &a, natural const &b) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
        std::uint64_t const d = std::uint64_t{a.w[i]} - (i < b.size ? b.w[i] : 0u) - borrow;
        a.w[i] = static_cast<std::uint32_t>(d);
        borrow = (d >> 32) != 0 ? 1u : 0u;
    }
    trim(a);
}

// a = b - a, for b >= a.
inline void sub_from(natural &a, natural const &b) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < b.size; ++i) {
        std::uint64_t const d = std::uint64_t{b.w[i]} - (i < a.size ? a.w[i] : 0u) - borrow;
        a.w[i] = static_cast<std::uint32_t>(d);
        borrow = (d >> 32) != 0 ? 1u : 0u;
    }
    a.size = b.size;
    trim(a);
}

// a = a + 1.
inline void increment(natural &a) {
    for (int i = 0; i < a.size; ++i) {
        if (++a.w[i] != 0) {
            return;
        }
    }
    a.w[a.size++] = 1;
}

// a = a - 1, for a >= 1.
inline void decrement(natural &a) {
    for (int i = 0; i < a.size; ++i) {
        if (a.w[i]-- != 0) {
            break;
        }
    }
    trim(a);
}

// a = x * 2^p (p >= 0).
inline void set_shifted(natural &a, std::uint64_t x, int p) {
    set_u64(a, x);
    shift_left(a, p);
}

// a = a | (x << p), for bits of a that are zero there (p >= 0, x < 2^32).
inline void or_at(natural &a, std::uint32_t x, int p) {
    if (x == 0) {
        return;
    }
    int const limb = p >> 5, bits = p & 31;
    int const top = limb + 2;
    for (int i = a.size; i < top; ++i) {
        a.w[i] = 0;
    }
    if (a.size < top) {
        a.size = top;
    }
    a.w[limb] |= x << bits;
    if (bits != 0) {
        a.w[limb + 1] |= x >> (32 - bits);
    }
    trim(a);
}

}  // namespace decimal
}  // namespace binotetra

#endif  // BINOTETRA_BITETRA_BIGINT_HPP
