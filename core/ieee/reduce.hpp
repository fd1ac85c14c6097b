// The large-argument reduction of bitetra's trigonometric functions: an
// argument x, the exact sum of K finite binary64 words (K = 2 for a
// double-double, 4 for a quad-double, in any order and with any gaps), is
// written as x = N pi/2 + r with a whole number N and |r| <= pi/4, and the
// reduction returns N mod 4 and r as a normalised quad-double.
//
// Method (exact integer arithmetic, no binary64 rounding until the end).
// Each word is w = m 2^e with a whole m, |m| < 2^53, and -1074 <= e <= 971.
// Then w 2/pi = m 2^e sum_k b_k 2^-k with the binary digits b_k of 2/pi
// (core/ieee/reduce_tables.hpp), and modulo 4 only the digits of weight
// 2^(e-k) < 2^(64 L - F) matter (the others give multiples of 4 m, since
// 4 divides 2^(64 L - F) = 2^64).  So the sum x 2/pi is accumulated in
// fixed point, modulo 2^64, with F = 64 (L - 1) bits after the point, in L
// unsigned 64-bit words: word by word the product m V, V = floor(2^(e + F)
// 2/pi) mod 2^(64 L), added or subtracted (for a negative word) modulo
// 2^(64 L).  The digits dropped below 2^-F cost less than m < 2^53 units of
// 2^-F per word, so the fixed-point value f~ of x 2/pi mod 4 satisfies
//     |f~ - x 2/pi mod 4| < K 2^53 2^-F.
// Its integer part modulo 4 and the half-way bit give N mod 4 and the
// fraction f = x 2/pi - N in [-1/2, 1/2]; then r = f pi/2.
//
// Precision.  The reduction runs first with L = 5 (F = 256) for a
// double-double and L = 7 (F = 384) for a quad-double, and accepts when
// |f| >= 2^(55 - F + need) with need = 118 (double-double) or 230
// (quad-double) bits: the fixed-point error is then below 2^-need |f|.
// Otherwise (x within about 2^-84 resp. 2^-99 of a multiple of pi/2, and
// every argument whose largest word is below about 2^-84 resp. 2^-99) it
// runs again with L = 22 (F = 1344), where the error is below
// 2^57 2^-1344 = 2^-1287 absolute: at most 2^-need |f| for |f| >= 2^-1055
// (double-double) and 2^-1167 (quad-double).  So r carries a relative error
// below 2^-need wherever |r| >= 2^-1050 (double-double) and 2^-1160
// (quad-double), and an absolute error below 2^-1286 everywhere: enough for
// the accuracy rule of sin and cos (results >= 2^-969 and 2^-863 relative,
// smaller ones absolute) and for the poles of tan (1/r finite needs
// |r| > 2^-1024).  The bits of 2/pi read reach weight 2^-(971 + 1344 + 64):
// the table holds 2560.
//
// Rounding.  The top 260 bits of |f| are taken as five binary64 words of
// 52 bits each (exact), renormalised into a quad-double (error at most
// 2^-212 |f| relative), multiplied by pi/2 (ieee_pi2, rounded to 2^-212
// relative) with qd_mul: r has a relative error below 2^-209.  When
// |f| < 2^-500 the words are formed 2^600 times larger (tiny is set and r
// holds r 2^600), so that no word of r falls below the normal range.
//
// This is scalar code with data-dependent branches and loops (the two
// precisions, the leading bit): the lane kernels run it once per lane
// through its double instantiation (core/ieee/trig.hpp), so every lane gets
// exactly its bits.
#ifndef BINOTETRA_CORE_IEEE_REDUCE_HPP
#define BINOTETRA_CORE_IEEE_REDUCE_HPP

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/ieee/reduce_tables.hpp"
#include "core/qd/qd.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// What the reduction found: kind 0 a value (r, N mod 4), 1 an exact zero
// (the sum of the words is 0; zero holds the binary64 sum of the words,
// whose sign is the sign of that zero), 2 a NaN or infinite word.
struct ieee_reduction {
    int kind;
    int quadrant;  // N mod 4, 0 .. 3
    bool tiny;     // r holds r 2^600
    qd_value r;
    double zero;
};

// The scale of a tiny remainder: r 2^IEEE_TINY_SCALE for |f| < 2^-500.
constexpr int IEEE_TINY_SCALE = 600;

// 64 binary digits of 2/pi from the digit of weight 2^-s on: bit 63 of the
// result is b_s, bit 0 is b_(s+63), with b_k = 0 for k <= 0.  The callers
// keep s <= 64 IEEE_TWO_OVER_PI_WORDS - 63.
inline std::uint64_t ieee_two_over_pi_bits(int s) {
    int const p = s - 1;  // the index of b_s from b_1 on
    if (p <= -64) {
        return 0;
    }
    if (p < 0) {
        return ieee_two_over_pi[0] >> (-p);
    }
    int const t = p >> 6;
    int const sh = p & 63;
    std::uint64_t v = ieee_two_over_pi[t] << sh;
    if (sh != 0) {
        v |= ieee_two_over_pi[t + 1] >> (64 - sh);
    }
    return v;
}

// x 2/pi modulo 4 in fixed point: L words, little end first, F = 64 (L - 1)
// bits after the point.
template <int L>
struct ieee_fixed {
    std::uint64_t w[static_cast<std::size_t>(L)];
};

// The unsigned 128-bit product of the fixed-point words (a GCC and Clang
// extension on every 64-bit target the build knows).
__extension__ typedef unsigned __int128 ieee_u128;

// acc += w 2^F 2/pi (modulo 2^(64 L)) for a finite non-zero word w.
template <int L>
inline void ieee_accumulate(ieee_fixed<L> &acc, double w) {
    constexpr int F = 64 * (L - 1);
    std::uint64_t u;
    std::memcpy(&u, &w, sizeof u);
    bool const negative = (u >> 63) != 0;
    int const field = static_cast<int>((u >> 52) & 0x7FF);
    std::uint64_t m = u & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (field != 0) {
        m |= std::uint64_t{1} << 52;
        e = field - 1075;
    }
    // p = m V modulo 2^(64 L), word j of V holding the digits of weights
    // 2^(64 j) .. 2^(64 j + 63) of 2^(e + F) 2/pi.
    ieee_fixed<L> p;
    ieee_u128 carry = 0;
    for (int j = 0; j < L; ++j) {
        std::uint64_t const v = ieee_two_over_pi_bits(e + F - 64 * j - 63);
        ieee_u128 const t = static_cast<ieee_u128>(m) * v + carry;
        p.w[j] = static_cast<std::uint64_t>(t);
        carry = t >> 64;
    }
    if (negative) {
        std::uint64_t borrow = 0;
        for (int j = 0; j < L; ++j) {
            std::uint64_t const a = acc.w[j];
            std::uint64_t const d = a - p.w[j] - borrow;
            borrow = (a < p.w[j] || (a == p.w[j] && borrow != 0)) ? 1 : 0;
            acc.w[j] = d;
        }
    } else {
        std::uint64_t c = 0;
        for (int j = 0; j < L; ++j) {
            std::uint64_t const a = acc.w[j];
            std::uint64_t const s = a + p.w[j];
            std::uint64_t const s2 = s + c;
            c = (s < a || s2 < s) ? 1 : 0;
            acc.w[j] = s2;
        }
    }
}

// 52 bits of the magnitude words mag[0 .. n-1] from bit lo up (bits below
// bit 0 are zero).
inline std::uint64_t ieee_bits52(std::uint64_t const *mag, int n, int lo) {
    constexpr std::uint64_t mask = (std::uint64_t{1} << 52) - 1;
    if (lo <= -52) {
        return 0;
    }
    if (lo < 0) {
        return (mag[0] << (-lo)) & mask;
    }
    int const t = lo >> 6;
    int const sh = lo & 63;
    std::uint64_t v = mag[t] >> sh;
    if (sh > 12 && t + 1 < n) {
        v |= mag[t + 1] << (64 - sh);
    }
    return v & mask;
}

// One pass of the reduction with L words; false when |f| is below the pass's
// acceptance (need bits of relative precision, need = 0 accepts every
// non-zero f).
template <int L, int K>
inline bool ieee_reduce_pass(double const *x, int need, ieee_reduction &out) {
    constexpr int F = 64 * (L - 1);
    ieee_fixed<L> acc{};
    for (int i = 0; i < K; ++i) {
        if (x[i] != 0.0) {
            ieee_accumulate<L>(acc, x[i]);
        }
    }
    // f = frac - 1 when the fraction is at least 1/2, with N one more.
    bool const negative = (acc.w[L - 2] >> 63) != 0;
    int const quadrant = static_cast<int>((acc.w[L - 1] + (negative ? 1 : 0)) & 3);
    std::uint64_t mag[static_cast<std::size_t>(L - 1)];
    if (negative) {
        std::uint64_t borrow = 0;
        for (int j = 0; j < L - 1; ++j) {
            std::uint64_t const a = acc.w[j];
            mag[j] = 0 - a - borrow;
            borrow = (a != 0 || borrow != 0) ? 1 : 0;
        }
    } else {
        for (int j = 0; j < L - 1; ++j) {
            mag[j] = acc.w[j];
        }
    }
    int top = L - 2;
    while (top >= 0 && mag[top] == 0) {
        --top;
    }
    if (top < 0) {
        if (need != 0) {
            return false;
        }
        // Not reached for a finite non-zero argument (|f| >= 2^-1287 would
        // need a cancellation far beyond any sum of K binary64 words): r = 0.
        out = {0, quadrant, false, {0.0, 0.0, 0.0, 0.0}, 0.0};
        return true;
    }
    int const lead =
        64 * top + 63 - __builtin_clzll(mag[top]);  // |f| in [2^(lead-F), 2^(lead-F+1))
    if (need != 0 && lead - F < 55 - F + need) {
        return false;
    }
    bool const tiny = lead - F < -500;
    int const scale = tiny ? IEEE_TINY_SCALE : 0;
    double d[5];
    for (int i = 0; i < 5; ++i) {
        int const lo = lead - 51 - 52 * i;
        d[i] = static_cast<double>(ieee_bits52(mag, L - 1, lo)) * pow2(lo - F + scale);
    }
    qd_value f = qd_renorm(d[0], d[1], d[2], d[3], d[4]);
    if (negative) {
        f = qd_neg(f);
    }
    out = {0, quadrant, tiny, qd_mul(f, ieee_pi2), 0.0};
    return true;
}

// Whether the exact sum of the finite words x[0 .. K-1] is zero: the words
// are whole multiples of 2^-1074 below 2^1024, added exactly as a signed
// fixed-point integer of 34 64-bit words.
template <int K>
inline bool ieee_sum_is_zero(double const *x) {
    constexpr int L = 34;
    ieee_fixed<L> acc{};
    for (int i = 0; i < K; ++i) {
        std::uint64_t u;
        std::memcpy(&u, &x[i], sizeof u);
        int const field = static_cast<int>((u >> 52) & 0x7FF);
        std::uint64_t m = u & ((std::uint64_t{1} << 52) - 1);
        int shift = 0;  // the word is m 2^(shift - 1074)
        if (field != 0) {
            m |= std::uint64_t{1} << 52;
            shift = field - 1;
        }
        ieee_fixed<L> p{};
        p.w[shift >> 6] = m << (shift & 63);
        if ((shift & 63) != 0) {
            p.w[(shift >> 6) + 1] = m >> (64 - (shift & 63));
        }
        bool const negative = (u >> 63) != 0;
        std::uint64_t c = 0;
        for (int j = 0; j < L; ++j) {
            std::uint64_t const a = acc.w[j];
            std::uint64_t const b = negative ? ~p.w[j] : p.w[j];
            std::uint64_t const s = a + b;
            std::uint64_t const s2 = s + c;
            c = (s < a || s2 < s) ? 1 : 0;
            acc.w[j] = s2;
        }
        if (negative) {  // two's complement: ~p + 1
            std::uint64_t one = 1;
            for (int j = 0; j < L && one != 0; ++j) {
                acc.w[j] += one;
                one = acc.w[j] == 0 ? 1 : 0;
            }
        }
    }
    for (int j = 0; j < L; ++j) {
        if (acc.w[j] != 0) {
            return false;
        }
    }
    return true;
}

// The reduction of the K words x[0 .. K-1] (need: 118 for a double-double,
// 230 for a quad-double; see the header comment).
template <int K>
[[gnu::noinline]] inline ieee_reduction ieee_reduce(double const *x) {
    ieee_reduction out{};
    bool finite = true;
    bool all_zero = true;
    bool all_negative_zero = true;
    for (int i = 0; i < K; ++i) {
        finite = finite && (x[i] - x[i] == 0.0);
        all_zero = all_zero && x[i] == 0.0;
        all_negative_zero = all_negative_zero && x[i] == 0.0 && std::signbit(x[i]);
    }
    if (!finite) {
        out.kind = 2;
        return out;
    }
    // A zero sum is -0 when every word is -0 and +0 otherwise, as IEEE
    // addition gives it (x - x = +0).
    if (all_zero) {
        out.kind = 1;
        out.zero = all_negative_zero ? -0.0 : 0.0;
        return out;
    }
    constexpr int need = K == 2 ? 118 : 230;
    constexpr int first = K == 2 ? 5 : 7;
    if (ieee_reduce_pass<first, K>(x, need, out)) {
        return out;
    }
    // Words that cancel exactly leave |f| below the fixed-point error.
    ieee_reduce_pass<22, K>(x, 0, out);
    bool const small = out.r.c0 == 0.0 || (out.tiny && out.r.c0 < 0x1p-660 && out.r.c0 > -0x1p-660);
    if (small && ieee_sum_is_zero<K>(x)) {
        out = {1, 0, false, {0.0, 0.0, 0.0, 0.0}, 0.0};
    }
    return out;
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_REDUCE_HPP
