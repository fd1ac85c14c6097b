// Exact conversions between a sum of binary64 words and decimal (or
// hexadecimal) text, on the natural numbers of bitetra/bigint.hpp.  Every
// decision is taken on integers, and every binary64 word is assembled from
// its sign, exponent and significand bits, so the results are the same on
// every platform and with any floating-point flags.
//
// Exact values.  A finite word is ±m·2^e with m < 2^53 and e >= -1074, so a
// sum of K words is an integer X times 2^E, E the smallest exponent of its
// non-zero words; X < 2^(1026 + 1074) (four words below 2^1024 each).
//
// Nearest decomposition.  The words of a number "as the parser gives them"
// are c_0 = RN(v), c_1 = RN(v - c_0), ..., each the binary64 nearest (ties
// to even) to what the words before it leave of v.  decompose() forms them
// from X·2^E exactly: round_word() rounds the leading bits of the remainder
// and leaves the new remainder, whose magnitude is the bits below the
// rounding position, or their complement when the word was rounded up (the
// remainder then changes sign).
//
// Printing d significant digits.  With b = floor(log2 v) and
// k0 = floor(b·log10 2), the decimal exponent k of v is k0 or k0 + 1, so
// Y = floor(v·10^(d - k0)) has d + 1 or d + 2 digits.  Y is exact integer
// arithmetic: X·5^s shifted by E + s (s >= 0), or X shifted and divided by
// 5^-s (s < 0), with a flag for a non-zero remainder.  The first d digits
// of Y are the digits of v; the digits after them and the flag decide the
// rounding, ties to even.  Digits past the exact expansion come out as
// zeros because the arithmetic is exact.
//
// Printing the shortest string (digits = 0).  The reals x whose nearest
// decomposition is (c_0 .. c_{K-1}) are those with
// RN(x - S_{i-1}) = c_i for every i, S_i = c_0 + ... + c_i; RN(y) = c
// exactly when y lies within half the gap to each neighbour of c (a
// quarter of the ulp on the side of zero at a power of two; 2^-1075 around
// zero; the bound at DBL_MAX is the overflow threshold), the bounds
// included when c is even.  Each condition is an interval around v and
// their intersection [L, U] contains v.  The shortest decimal in [L, U] is
// a multiple of 10^q for the largest q that has one there (all such
// multiples then have the same number of digits, and no coarser grid
// reaches the interval); of those the one nearest to v is printed (ties to
// even).  The search works on the integers T(L), T(U), T(v) with T(x) =
// x·10^s, s chosen so that T(U) - T(L) >= 2: then the smallest integer in
// T([L, U]) and the largest one bound every candidate, and dividing both by
// 10 (rounding the lower one up) while they stay in order finds q.  The
// interval is that of the nearest decomposition of v itself, so for a
// number whose words are not already that decomposition the result is the
// shortest string that parses to it (the words of the exact sum, each
// nearest to what the ones before it leave).
//
// Parsing.  Every decision of the nearest decomposition compares the exact
// value with a threshold that is a multiple of 2^-1075: a word, its
// neighbours' midpoints and their partial sums all are (words are multiples
// of 2^-1074), the overflow threshold 2^1024 - 2^970 too.  So the
// decomposition depends on v only through n = floor(v·2^1075) and whether
// v·2^1075 is an integer; the parser forms N = 2n + (1 if not), the value
// in units of 2^-1076 with a sticky last bit, and decomposes N·2^-1076,
// whose thresholds (even multiples of 2^-1076) compare with it exactly as
// with v.  For decimal text: 2^-1075 = 5^1075·10^-1075 is a multiple of
// 10^-1075, so every threshold is too, and v truncated after the decimal
// place 10^-1075 with a flag for any non-zero digit dropped gives the same
// n and the same flag.  A value of 10^309 or more is beyond the overflow
// threshold (about 1.798e308) and one below 10^-1075 is below 2^-1075 and
// rounds to zero, so the digits that matter are those of the places 10^308
// .. 10^-1075: at most 1384 digits, whatever the length of the text, and
// one flag for the rest.  Hexadecimal text is placed bit by bit, the bits
// below 2^-1076 folded into the sticky bit.
#ifndef BINOTETRA_BITETRA_DECIMAL_HPP
#define BINOTETRA_BITETRA_DECIMAL_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "bitetra/bigint.hpp"

namespace binotetra {
namespace decimal {

constexpr int max_digits = 1100;           // the most significant digits printed
constexpr int min_exponent = -1074;        // exponent of the smallest subnormal
constexpr int parse_unit = -1076;          // the parser's unit 2^-1076
constexpr int last_place = -1075;          // the last decimal place that matters
constexpr int first_overflow_place = 309;  // a digit here means overflow
constexpr std::uint64_t sign_bit = std::uint64_t{1} << 63;
constexpr std::uint64_t infinity_bits = 0x7FF0000000000000u;
constexpr std::uint64_t quiet_nan_bits = 0x7FF8000000000000u;

// ceil(n·log2 10) >= the bits of 10^n, and ceil(n·log2 5), for the bounds.
constexpr int bits_of_pow10(int n) {
    return (n * 33220 + 9999) / 10000;
}
constexpr int bits_of_pow5(int n) {
    return (n * 23220 + 9999) / 10000;
}

// Printing d digits: X·5^s < 10^(d+2)·2^1075 before the shift by E + s
// (s >= 0 and E >= -1075); the digits of Y: Y < 10^(d+2).
static_assert(bits_of_pow10(max_digits + 2) + 1075 <= capacity_bits, "printer's scaled value");
// Parsing decimal text: at most 1384 kept digits, and their value times
// 2^(1075 + x) with x >= -1075 the place of the last one, before the
// division by 5^-x: below 10^309·2^1075·5^1075.
static_assert(bits_of_pow10(first_overflow_place - last_place) <= capacity_bits, "parser's digits");
static_assert(bits_of_pow10(first_overflow_place) + 1075 + bits_of_pow5(1075) <= capacity_bits,
              "parser's scaled digits");
// The shortest string: T(U) < 2^(1027 + 1075 + 5) before a shift of at
// most 1075 bits.
static_assert(1027 + 1075 + 5 + 1075 <= capacity_bits, "shortest string's scaled bounds");

inline std::uint64_t bits_of(double x) {
    std::uint64_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

inline double from_bits(std::uint64_t u) {
    double x = 0.0;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// floor(b·log10 2) for |b| <= 1650: 78913/2^18 is close enough to log10 2
// over that range, and b·log10 2 is never an integer for b != 0.
inline int floor_log10_pow2(int b) {
    if (b >= 0) {
        return (b * 78913) >> 18;
    }
    return -(((-b) * 78913) >> 18) - 1;
}

// A finite binary64 as |x| = m·2^e (m = 0 for a zero).
struct word {
    std::uint64_t m;
    int e;
    bool neg;
};

inline word split(std::uint64_t u) {
    int const biased = static_cast<int>((u >> 52) & 0x7FF);
    std::uint64_t const frac = u & ((std::uint64_t{1} << 52) - 1);
    word w{frac, min_exponent, (u >> 63) != 0};
    if (biased != 0) {
        w.m = frac | (std::uint64_t{1} << 52);
        w.e = biased - 1075;
    }
    return w;
}

inline int bit_length_64(std::uint64_t x) {
    int n = 0;
    while (x != 0) {
        x >>= 1;
        ++n;
    }
    return n;
}

// The bits of the binary64 q·2^e (q > 0, exactly representable, below
// 2^1024).
inline std::uint64_t make_bits(std::uint64_t q, int e) {
    int const n = bit_length_64(q);
    if (n > 53) {
        q >>= n - 53;
        e += n - 53;
    } else {
        int shift = 53 - n;
        if (e - shift < min_exponent) {
            shift = e - min_exponent;
        }
        q <<= shift;
        e -= shift;
    }
    if (q < (std::uint64_t{1} << 52)) {
        return q;  // subnormal: e = -1074
    }
    return (static_cast<std::uint64_t>(e + 1075) << 52) | (q - (std::uint64_t{1} << 52));
}

// One word of a decomposition: its bits (sign clear), its sign relative to
// the value, and whether the value overflowed.
struct component {
    std::uint64_t bits;
    bool neg;
};

enum class rounding { done, overflow, unresolved };

// Rounds r·2^E (r > 0) to the nearest binary64, ties to even, and leaves in
// r the magnitude of the remainder; *up tells whether the word is above r
// (the remainder then has the opposite sign).  A word whose ulp would lie
// below bit min_p of r is not rounded (unresolved): the parser's sticky
// last bit needs the ulp at bit 2 or above.
inline rounding round_word(natural &r, int E, int min_p, std::uint64_t *bits, bool *up) {
    int const b = bit_length(r);
    int p = b - 53;  // the position of the ulp in r
    if (p < min_exponent - E) {
        p = min_exponent - E;
    }
    if (p < min_p) {
        return rounding::unresolved;
    }
    std::uint64_t q = 0;
    int e = E;
    *up = false;
    if (p <= 0) {
        q = bits_at(r, 0);  // r has at most 53 bits: exact
        set_zero(r);
    } else {
        q = bits_at(r, p);
        bool const half = bit(r, p - 1) != 0;
        bool const rest = any_below(r, p - 1);
        keep_below(r, p);
        if (half && (rest || (q & 1u) != 0)) {
            *up = true;
            ++q;
            complement(r, p);
        }
        e = E + p;
    }
    if (bit_length_64(q) + e > 1024) {
        return rounding::overflow;
    }
    *bits = make_bits(q, e);
    return rounding::done;
}

// The nearest decomposition of r·2^E (r > 0) into K words.  When rest is
// not null, rest[i] and rest_neg[i] receive the remainder after word i
// (units 2^E, sign relative to the value).  On overflow the leading word is
// infinite and the others zero; see round_word for min_p.
inline rounding decompose(natural &r, int E, int K, int min_p, component *c, natural *rest,
                          bool *rest_neg) {
    bool neg = false;
    for (int i = 0; i < K; ++i) {
        c[i] = {0, false};
        if (!is_zero(r)) {
            bool up = false;
            rounding const how = round_word(r, E, min_p, &c[i].bits, &up);
            if (how != rounding::done) {
                c[i] = {infinity_bits, neg};
                return how;
            }
            c[i].neg = neg;
            neg = neg != up;
        }
        if (rest != nullptr) {
            copy(rest[i], r);
            rest_neg[i] = neg;
        }
    }
    return rounding::done;
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

// x = floor(x·2^E·10^s); returns true when that was inexact.
inline bool scaled_floor(natural &x, int E, int s) {
    bool inexact = false;
    if (s >= 0) {
        mul_pow5(x, s);
    }
    int const t = E + s;
    if (t >= 0) {
        shift_left(x, t);
    } else {
        inexact = shift_right(x, -t);
    }
    if (s < 0) {
        inexact |= div_pow5(x, -s);
    }
    return inexact;
}

// The decimal digits of y (y > 0), most significant first, as characters;
// returns their count.  y is consumed.
inline int to_digits(natural &y, char *out) {
    std::uint32_t chunk[(max_digits + 20) / 9 + 2];
    int n = 0;
    while (y.size > 2) {
        chunk[n++] = div_small<pow10_9>(y);
    }
    std::uint64_t top = bits_at(y, 0);
    while (top != 0) {
        chunk[n++] = static_cast<std::uint32_t>(top % pow10_9);
        top /= pow10_9;
    }
    int len = 0;
    char tmp[10];
    std::uint32_t lead = chunk[n - 1];
    int t = 0;
    while (lead != 0) {
        tmp[t++] = static_cast<char>('0' + lead % 10);
        lead /= 10;
    }
    while (t > 0) {
        out[len++] = tmp[--t];
    }
    for (int i = n - 2; i >= 0; --i) {
        std::uint32_t c = chunk[i];
        for (int j = 8; j >= 0; --j) {
            out[len + j] = static_cast<char>('0' + c % 10);
            c /= 10;
        }
        len += 9;
    }
    return len;
}

// The exact value of K words (finite): X·2^E, with its sign.  X = 0 when
// the words cancel or are zeros.
inline void exact_sum(double const *c, int K, natural &x, int *E, bool *neg) {
    word w[4];
    int e = 0;
    bool any = false;
    for (int i = 0; i < K; ++i) {
        w[i] = split(bits_of(c[i]));
        if (w[i].m != 0 && (!any || w[i].e < e)) {
            e = w[i].e;
            any = true;
        }
    }
    natural neg_part, term;
    set_zero(x);
    set_zero(neg_part);
    for (int i = 0; i < K; ++i) {
        if (w[i].m != 0) {
            set_shifted(term, w[i].m, w[i].e - e);
            add(w[i].neg ? neg_part : x, term);
        }
    }
    *neg = false;
    if (compare(x, neg_part) < 0) {
        sub_from(x, neg_part);
        *neg = true;
    } else {
        sub(x, neg_part);
    }
    *E = e;
}

// The d significant digits (1 <= d <= max_digits) of x·2^E (x > 0),
// correctly rounded, ties to even, into digits[0 .. d-1]; returns the
// decimal exponent of the first.  x is consumed.
inline int fixed_digits(natural &x, int E, int d, char *digits) {
    int const k0 = floor_log10_pow2(bit_length(x) - 1 + E);
    bool const inexact = scaled_floor(x, E, d - k0);
    char buf[max_digits + 24];
    int const n = to_digits(x, buf);  // d + 1 or d + 2 digits
    int k = k0 + (n - (d + 1));
    bool rest = inexact;
    for (int i = d + 1; i < n; ++i) {
        rest |= buf[i] != '0';
    }
    char const next = buf[d];
    bool const up = next > '5' || (next == '5' && (rest || ((buf[d - 1] - '0') & 1) != 0));
    if (up) {
        int i = d - 1;
        while (i >= 0 && buf[i] == '9') {
            buf[i--] = '0';
        }
        if (i >= 0) {
            ++buf[i];
        } else {
            buf[0] = '1';  // 99..9 rounded up to 10..0
            ++k;
        }
    }
    std::memcpy(digits, buf, static_cast<std::size_t>(d));
    return k;
}

// One bound of the interval of a decomposition: a distance from v in units
// 2^F and whether the bound belongs to the interval.
struct bound {
    natural dist;
    bool included;
    bool set;
};

// Narrows b to dist when that is nearer to v (an excluded bound wins a tie).
inline void narrow(bound &b, natural const &dist, bool included) {
    int const c = b.set ? compare(dist, b.dist) : -1;
    if (c < 0) {
        copy(b.dist, dist);
        b.included = included;
        b.set = true;
    } else if (c == 0) {
        b.included = b.included && included;
    }
}

// The shortest digit string that parses to the nearest decomposition into
// K words of x·2^E (x > 0), the nearest to the value of those; writes the
// digits, stores their count in *count and returns the decimal exponent of
// the first.  x is consumed.
inline int shortest_digits(natural &x, int E, int K, char *digits, int *count) {
    component c[4];
    natural rest[4];
    bool rest_neg[4];
    natural v;
    copy(v, x);
    bool const finite = decompose(x, E, K, -capacity_bits, c, rest, rest_neg) == rounding::done;

    // The unit 2^F: fine enough for every half gap.
    int F = E;
    int lo_gap[4], hi_gap[4];  // exponents of the half gaps below and above each word
    for (int i = 0; i < K && finite; ++i) {
        word const w = split(c[i].bits);
        if (w.m == 0) {
            lo_gap[i] = hi_gap[i] = -1075;
        } else {
            int const biased = static_cast<int>(c[i].bits >> 52);
            int const toward_zero =
                (w.m == (std::uint64_t{1} << 52) && biased > 1) ? w.e - 2 : w.e - 1;
            lo_gap[i] = c[i].neg ? w.e - 1 : toward_zero;
            hi_gap[i] = c[i].neg ? toward_zero : w.e - 1;
        }
        F = lo_gap[i] < F ? lo_gap[i] : F;
        F = hi_gap[i] < F ? hi_gap[i] : F;
    }
    if (!finite && F > 970) {
        F = 970;
    }
    shift_left(v, E - F);

    bound lower{}, upper{};
    natural gap, dist;
    if (finite) {
        for (int i = 0; i < K; ++i) {
            bool const even = (c[i].bits & 1u) == 0;
            shift_left(rest[i], E - F);
            // Below: the word's lower bound is v - (remainder + lower half gap).
            set_shifted(gap, 1, lo_gap[i] - F);
            copy(dist, gap);
            if (rest_neg[i]) {
                sub(dist, rest[i]);
            } else {
                add(dist, rest[i]);
            }
            narrow(lower, dist, even);
            // Above: v + (upper half gap - remainder).
            set_shifted(gap, 1, hi_gap[i] - F);
            copy(dist, gap);
            if (rest_neg[i]) {
                add(dist, rest[i]);
            } else {
                sub(dist, rest[i]);
            }
            narrow(upper, dist, even);
        }
    } else {
        // Every x at or above the overflow threshold parses to infinity; the
        // search is bounded above at 2v.
        set_shifted(gap, (std::uint64_t{1} << 54) - 1, 970 - F);  // 2^1024 - 2^970
        copy(lower.dist, v);
        sub(lower.dist, gap);
        lower.included = true;
        copy(upper.dist, v);
        upper.included = false;
    }

    // The scale 10^s with 10^s·(U - L) >= 2.
    natural width;
    copy(width, lower.dist);
    add(width, upper.dist);
    int const s = floor_log10_pow2(1 - (bit_length(width) - 1 + F)) + 1;

    natural lo, hi;
    copy(lo, v);
    sub(lo, lower.dist);
    if (scaled_floor(lo, F, s) || !lower.included) {
        increment(lo);
    }
    copy(hi, v);
    add(hi, upper.dist);
    if (!scaled_floor(hi, F, s) && !upper.included) {
        decrement(hi);
    }

    // The largest q with a multiple of 10^q in [lo, hi].
    int q = 0;
    natural a, b;
    for (int step : {9, 1}) {
        for (;;) {
            copy(a, lo);
            copy(b, hi);
            if (div_pow10(a, step)) {
                increment(a);
            }
            div_pow10(b, step);
            if (compare(a, b) > 0) {
                break;
            }
            copy(lo, a);
            copy(hi, b);
            q += step;
        }
    }

    // The multiple nearest to v, ties to even, kept inside [lo, hi].
    bool const inexact = scaled_floor(v, F, s - q + 1);
    std::uint32_t const next = div_small<10>(v);
    if (next > 5 || (next == 5 && (inexact || (v.size > 0 && (v.w[0] & 1u) != 0)))) {
        increment(v);
    }
    if (compare(v, lo) < 0) {
        copy(v, lo);
    } else if (compare(v, hi) > 0) {
        copy(v, hi);
    }
    *count = to_digits(v, digits);
    return *count - 1 + q - s;
}

// ---------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------

inline bool is_blank(char ch) {
    return ch == ' ' || ch == '\t';
}
inline bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}
inline int hex_value(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}
inline char lower_case(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

// True when p starts with the lower-case word w in any case; advances p.
inline bool take_word(char const *&p, char const *w) {
    char const *t = p;
    for (; *w != '\0'; ++w, ++t) {
        if (lower_case(*t) != *w) {
            return false;
        }
    }
    p = t;
    return true;
}

// Exponents beyond this are clamped; any such exponent means overflow or
// zero, and the clamp keeps every place computation inside 64 bits.
constexpr std::int64_t exponent_clamp = 1000000000000000;

// An optional sign and at least one decimal digit: the exponent of a
// decimal or hexadecimal number.  Returns false when no digit follows.
inline bool take_exponent(char const *&p, std::int64_t *x) {
    bool neg = false;
    if (*p == '+' || *p == '-') {
        neg = *p == '-';
        ++p;
    }
    if (!is_digit(*p)) {
        return false;
    }
    std::int64_t v = 0;
    for (; is_digit(*p); ++p) {
        if (v < exponent_clamp) {
            v = v * 10 + (*p - '0');
        }
    }
    *x = neg ? -v : v;
    return true;
}

enum class parsed_kind { malformed, zero, finite, infinite, nan };

// The digits of the text: the characters [begin, point) and (point, end)
// (point == end when there is no point), and the exponent.
struct number_text {
    char const *begin;
    char const *point;
    char const *end;
    std::int64_t exponent;
    bool hex;
};

// The character of digit j of the number (skipping the point).
inline char digit_at(number_text const &t, std::int64_t j) {
    char const *p = t.begin + j;
    return p < t.point ? *p : p[1];
}

// The place of the first non-zero digit of decimal text, or of the first
// digit when all are zeros (then *first == all).
inline std::int64_t leading_place(number_text const &t, std::int64_t *first, std::int64_t *all) {
    std::int64_t const int_digits = t.point - t.begin;
    *all = int_digits + (t.end > t.point ? t.end - t.point - 1 : 0);
    *first = 0;
    while (*first < *all && digit_at(t, *first) == '0') {
        ++*first;
    }
    return int_digits - 1 - *first + t.exponent;
}

// N = floor(v·2^-u) with a sticky bit appended, the value in units of
// 2^(u - 1), for decimal text whose first non-zero digit has a place from
// -1075 to 308 and a unit u >= -1075.  Multiples of 2^u are multiples of
// 10^min(u, 0), so the digits below that place count only as the sticky
// bit.
inline void decimal_units(number_text const &t, int u, natural &n) {
    std::int64_t first = 0, all = 0;
    std::int64_t const lead = leading_place(t, &first, &all);
    std::int64_t const int_digits = t.point - t.begin;
    std::int64_t const keep = u < 0 ? u : 0;  // the last place kept
    std::int64_t const kept_end = lead >= keep ? first + (lead - keep + 1) : first;
    std::int64_t const stop = kept_end < all ? kept_end : all;
    set_zero(n);
    std::uint32_t chunk = 0, scale = 1;
    for (std::int64_t j = first; j < stop; ++j) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit_at(t, j) - '0');
        scale *= 10;
        if (scale == pow10_9) {
            mul_add_small(n, scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    if (scale != 1) {
        mul_add_small(n, scale, chunk);
    }
    bool sticky = false;
    for (std::int64_t j = stop; j < all && !sticky; ++j) {
        sticky = digit_at(t, j) != '0';
    }
    if (stop > first) {
        // n·10^x with x the place of the last digit kept.
        sticky |= scaled_floor(n, -u, static_cast<int>(int_digits - stop + t.exponent));
    }
    shift_left(n, 1);
    if (sticky) {
        or_at(n, 1, 0);
    }
}

// The same for hexadecimal text.
inline parsed_kind hex_units(number_text const &t, natural &n) {
    std::int64_t const int_digits = t.point - t.begin;
    std::int64_t const all = int_digits + (t.end > t.point ? t.end - t.point - 1 : 0);
    std::int64_t first = 0;
    while (first < all && digit_at(t, first) == '0') {
        ++first;
    }
    if (first == all) {
        return parsed_kind::zero;
    }
    // Digit j has the bits from 4·(int_digits - 1 - j) + exponent, in units
    // of 2^-1076 from that plus 1076.
    auto position = [&t, int_digits](std::int64_t j) {
        return 4 * (int_digits - 1 - j) + t.exponent - parse_unit;
    };
    std::int64_t const top =
        position(first) + bit_length_32(static_cast<std::uint32_t>(hex_value(digit_at(t, first)))) -
        1;
    if (top + parse_unit >= 1024) {
        return parsed_kind::infinite;
    }
    if (top + parse_unit < -1075) {
        return parsed_kind::zero;
    }
    set_zero(n);
    bool sticky = false;
    for (std::int64_t j = first; j < all; ++j) {
        auto const d = static_cast<std::uint32_t>(hex_value(digit_at(t, j)));
        std::int64_t const pos = position(j);
        if (pos >= 0) {
            or_at(n, d, static_cast<int>(pos));
        } else if (pos > -4) {
            or_at(n, d >> (-pos), 0);
            sticky |= (d & ((1u << (-pos)) - 1u)) != 0;
        } else {
            sticky |= d != 0;
        }
    }
    if (sticky && bit(n, 0) == 0) {
        or_at(n, 1, 0);
    }
    return parsed_kind::finite;
}

// Reads the grammar: blanks, a sign, a decimal or hexadecimal number or
// inf, infinity, nan, blanks, the end.
inline parsed_kind scan(char const *p, bool *neg, number_text *t) {
    *neg = false;
    if (p == nullptr) {
        return parsed_kind::malformed;
    }
    while (is_blank(*p)) {
        ++p;
    }
    if (*p == '+' || *p == '-') {
        *neg = *p == '-';
        ++p;
    }
    parsed_kind kind = parsed_kind::finite;
    if (take_word(p, "inf")) {
        take_word(p, "inity");
        kind = parsed_kind::infinite;
    } else if (take_word(p, "nan")) {
        kind = parsed_kind::nan;
    } else {
        t->hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
        if (t->hex) {
            p += 2;
        }
        t->begin = p;
        // Only whether a digit was seen matters here (the positions are
        // pointer differences, 64-bit): no count, so a text of any length
        // reads the same.
        auto is_num = [&t](char ch) { return t->hex ? hex_value(ch) >= 0 : is_digit(ch); };
        while (is_num(*p)) {
            ++p;
        }
        bool any_digit = p != t->begin;
        t->point = p;
        if (*p == '.') {
            char const *const after_point = ++p;
            while (is_num(*p)) {
                ++p;
            }
            any_digit = any_digit || p != after_point;
        }
        t->end = p;
        if (!any_digit) {
            return parsed_kind::malformed;
        }
        t->exponent = 0;
        if (lower_case(*p) == (t->hex ? 'p' : 'e')) {
            ++p;
            if (!take_exponent(p, &t->exponent)) {
                return parsed_kind::malformed;
            }
        }
    }
    while (is_blank(*p)) {
        ++p;
    }
    return *p == '\0' ? kind : parsed_kind::malformed;
}

// Parses text into K words (their bits in out); returns the status: 0, or
// 1 for malformed text.
inline std::int32_t parse(char const *text, int K, std::uint64_t *out) {
    bool neg = false;
    number_text t{};
    parsed_kind kind = scan(text, &neg, &t);
    natural n{};  // zeroed once: hexadecimal digits are placed into it bit by bit
    std::int64_t lead = 0;
    if (kind == parsed_kind::finite) {
        if (t.hex) {
            kind = hex_units(t, n);
        } else {
            std::int64_t first = 0, all = 0;
            lead = leading_place(t, &first, &all);
            if (first == all || lead < last_place) {
                kind = parsed_kind::zero;
            } else if (lead >= first_overflow_place) {
                kind = parsed_kind::infinite;
            }
        }
    }
    std::uint64_t const sign = neg ? sign_bit : 0;
    for (int i = 0; i < K; ++i) {
        out[i] = 0;
    }
    switch (kind) {
        case parsed_kind::malformed:
        case parsed_kind::nan:
            for (int i = 0; i < K; ++i) {
                out[i] = quiet_nan_bits;
            }
            return kind == parsed_kind::malformed ? 1 : 0;
        case parsed_kind::zero:
            out[0] = sign;
            return 0;
        case parsed_kind::infinite:
            out[0] = sign | infinity_bits;
            return 0;
        case parsed_kind::finite:
            break;
    }
    // Decimal text is first tried in a unit about 2^-(53K + 72) of the
    // value, enough for every word unless the remainder after one falls
    // below it, which round_word reports; then in the unit 2^-1075.
    component c[4];
    rounding how = rounding::unresolved;
    if (!t.hex) {
        std::int64_t const u = lead * 3321 / 1000 - std::int64_t{53} * K - 72;
        if (u > last_place) {
            decimal_units(t, static_cast<int>(u), n);
            how = decompose(n, static_cast<int>(u) - 1, K, 2, c, nullptr, nullptr);
        }
        if (how == rounding::unresolved) {
            decimal_units(t, last_place, n);
        }
    }
    if (how == rounding::unresolved) {
        how = decompose(n, parse_unit, K, 2, c, nullptr, nullptr);
    }
    if (how == rounding::overflow) {
        out[0] = sign | infinity_bits;
        return 0;
    }
    // The leading word takes the text's sign even when it rounds to zero (a
    // value below 2^-1075); a zero lower word is +0.
    out[0] = c[0].bits | sign;
    for (int i = 1; i < K; ++i) {
        if (c[i].bits != 0) {
            out[i] = c[i].bits | ((c[i].neg != neg) ? sign_bit : 0);
        }
    }
    return 0;
}

}  // namespace decimal
}  // namespace binotetra

#endif  // BINOTETRA_BITETRA_DECIMAL_HPP
