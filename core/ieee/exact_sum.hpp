// An exact sum of binary64 words, for the careful paths of bitetra's
// IEEE-grade kernels (core/ieee/): plain scalar code, no allocation, the
// sum held exactly whatever the words' magnitudes and signs, then rounded
// once (nearest, ties to even) or cut into normalised words.
#ifndef BINOTETRA_CORE_IEEE_EXACT_SUM_HPP
#define BINOTETRA_CORE_IEEE_EXACT_SUM_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// A signed fixed-point number in units of 2^-1074, two's complement over
// 34 limbs of 64 bits (2176 bits): the exact sum of any number of finite
// binary64 words a kernel adds (each an integer multiple of 2^-1074 below
// 2^2098 units, so 2^77 of them fit).  No allocation; plain scalar code.
class exact_sum {
  public:
    static constexpr int limbs = 34;

    // Adds the finite word x exactly.
    void add(double x) {
        std::uint64_t u;
        std::memcpy(&u, &x, sizeof u);
        int const e = static_cast<int>((u >> 52) & 0x7FF);
        std::uint64_t m = u & 0x000FFFFFFFFFFFFFu;
        int shift = 0;
        if (e != 0) {
            m |= std::uint64_t{1} << 52;
            shift = e - 1;
        }
        if (m == 0) {
            return;
        }
        bool const negative = (u >> 63) != 0;
        // m * 2^shift units, spread over two limbs.
        int const limb = shift / 64;
        int const bit = shift % 64;
        std::uint64_t const lo = m << bit;
        std::uint64_t const hi = bit == 0 ? 0 : m >> (64 - bit);
        lo_ = limb < lo_ ? limb : lo_;
        int const last = negative ? sub_at(limb, lo, hi) : add_at(limb, lo, hi);
        hi_ = last > hi_ ? last : hi_;
    }

    // The canonical words of the sum: each the binary64 nearest (ties to
    // even) to what the words before it leave, each remainder exact.  A sum
    // whose nearest binary64 is beyond DBL_MAX gives (±inf, +0, +0, +0); a
    // zero sum (+0, +0, +0, +0); zero remainders +0.
    qd_value round_words() {
        double w[4];
        for (double &c : w) {
            c = nearest();
            if (std::isinf(c)) {
                return {c, 0.0, 0.0, 0.0};
            }
            add(-c);
        }
        return {w[0], w[1], w[2], w[3]};
    }

  private:
    // Limbs below lo_ are zero; limbs above hi_ repeat the sign (all zeros
    // or all ones).
    std::uint64_t v_[limbs] = {};
    int lo_ = limbs;
    int hi_ = -1;

    // Adds (hi:lo) at limb; returns the highest limb written.
    int add_at(int limb, std::uint64_t lo, std::uint64_t hi) {
        std::uint64_t carry = 0;
        int i = limb;
        for (; i < limbs; ++i) {
            std::uint64_t const add_word = i == limb ? lo : (i == limb + 1 ? hi : 0);
            std::uint64_t const s = v_[i] + add_word;
            std::uint64_t const c1 = s < add_word ? 1 : 0;
            std::uint64_t const t = s + carry;
            std::uint64_t const c2 = t < carry ? 1 : 0;
            v_[i] = t;
            carry = c1 + c2;
            if (carry == 0 && i > limb) {
                break;
            }
        }
        return i < limbs ? i : limbs - 1;
    }
    int sub_at(int limb, std::uint64_t lo, std::uint64_t hi) {
        std::uint64_t borrow = 0;
        int i = limb;
        for (; i < limbs; ++i) {
            std::uint64_t const sub_word = i == limb ? lo : (i == limb + 1 ? hi : 0);
            std::uint64_t const d = v_[i] - sub_word;
            std::uint64_t const b1 = v_[i] < sub_word ? 1 : 0;
            std::uint64_t const t = d - borrow;
            std::uint64_t const b2 = d < borrow ? 1 : 0;
            v_[i] = t;
            borrow = b1 + b2;
            if (borrow == 0 && i > limb) {
                break;
            }
        }
        return i < limbs ? i : limbs - 1;
    }

  public:
    // -1, 0 or 1: the sign of the sum.
    int sign() const {
        if ((v_[limbs - 1] >> 63) != 0) {
            return -1;
        }
        for (int i = lo_; i <= hi_; ++i) {
            if (v_[i] != 0) {
                return 1;
            }
        }
        return 0;
    }

    // The binary64 nearest to the sum (ties to even), ±inf beyond DBL_MAX.
    double nearest() const {
        if (hi_ < lo_) {
            return 0.0;
        }
        bool const negative = (v_[limbs - 1] >> 63) != 0;
        // The magnitude, limbs lo_ .. hi_ + 1 (the two's complement negated
        // when negative; below lo_ zeros, above hi_ + 1 zeros).
        // (Only the limbs read below are set: lo_ - 1 .. top_limb + 1.)
        std::uint64_t a[limbs];
        int const top_limb = hi_ + 1 < limbs ? hi_ + 1 : limbs - 1;
        a[lo_ > 0 ? lo_ - 1 : 0] = 0;
        a[top_limb + 1 < limbs ? top_limb + 1 : top_limb] = 0;
        std::uint64_t carry = 1;
        for (int i = lo_; i <= top_limb; ++i) {
            a[i] = negative ? ~v_[i] + carry : v_[i];
            carry = negative && carry != 0 && a[i] == 0 ? 1 : 0;
        }
        int top = -1;  // the position of the highest set bit
        for (int i = top_limb; i >= lo_; --i) {
            if (a[i] != 0) {
                top = i * 64 + 63 - __builtin_clzll(a[i]);
                break;
            }
        }
        if (top < 0) {
            return 0.0;
        }
        // Below 2^-1022 (fewer than 53 bits) the sum is a subnormal binary64.
        if (top < 52) {
            double const d = std::ldexp(static_cast<double>(a[0]), -1074);
            return negative ? -d : d;
        }
        int const low = top - 52;  // the lowest bit kept
        std::uint64_t m = bits_at(a, low, 53);
        bool const round = bit(a, low - 1);
        bool sticky = false;
        for (int i = lo_; i < limbs && !sticky; ++i) {
            int const first = i * 64;
            if (first >= low - 1) {
                break;
            }
            std::uint64_t const w = a[i];
            int const n = low - 1 - first;  // bits of limb i below position low - 1
            std::uint64_t const below = n >= 64 ? w : (w & ((std::uint64_t{1} << n) - 1));
            sticky = below != 0;
        }
        int exp = low;
        if (round && (sticky || (m & 1u) != 0)) {
            ++m;
            if (m == (std::uint64_t{1} << 53)) {
                m >>= 1;
                ++exp;
            }
        }
        // m * 2^(exp - 1074), m of 53 bits: beyond DBL_MAX when the exponent
        // of its leading bit, exp + 52 - 1074, reaches 1024.
        double const d =
            exp + 52 - 1074 >= 1024 ? HUGE_VAL : std::ldexp(static_cast<double>(m), exp - 1074);
        return negative ? -d : d;
    }

  private:
    static bool bit(std::uint64_t const *a, int pos) {
        if (pos < 0) {
            return false;
        }
        return ((a[pos / 64] >> (pos % 64)) & 1u) != 0;
    }
    // The n <= 64 bits of a from position pos up.
    static std::uint64_t bits_at(std::uint64_t const *a, int pos, int n) {
        int const limb = pos / 64;
        int const b = pos % 64;
        std::uint64_t r = a[limb] >> b;
        if (b != 0 && limb + 1 < limbs) {
            r |= a[limb + 1] << (64 - b);
        }
        return n == 64 ? r : (r & ((std::uint64_t{1} << n) - 1));
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_EXACT_SUM_HPP
