// ddtostr, qdtostr, ddfromstr, qdfromstr: one number to decimal text and
// decimal or hexadecimal text to one number, exactly (the algorithms and
// their correctness are in bitetra/decimal.hpp).  No allocation and no
// locale: the text is built in a buffer on the stack and copied out whole
// when it fits.
#include <cstring>

#include "bitetra.h"
#include "bitetra/decimal.hpp"

using namespace binotetra::decimal;

namespace {

// The longest text: a sign, 1100 digits, the point, "e", the exponent's
// sign and three digits, the NUL.
constexpr int text_capacity = 1 + max_digits + 1 + 1 + 1 + 3 + 1;

// The text of the number c[0] + ... + c[K-1] with `digits` significant
// digits (0: the shortest that parses back); returns its length.
int format(double const *c, int K, int digits, char *out) {
    bool nan = false, plus_inf = false, minus_inf = false, all_zero = true;
    for (int i = 0; i < K; ++i) {
        std::uint64_t const u = bits_of(c[i]);
        std::uint64_t const mag = u & ~sign_bit;
        nan |= mag > infinity_bits;
        plus_inf |= mag == infinity_bits && (u >> 63) == 0;
        minus_inf |= mag == infinity_bits && (u >> 63) != 0;
        all_zero &= mag == 0;
    }
    char const *special = nullptr;
    if (nan || (plus_inf && minus_inf)) {
        special = "nan";
    } else if (plus_inf) {
        special = "inf";
    } else if (minus_inf) {
        special = "-inf";
    }
    if (special != nullptr) {
        int n = 0;
        for (; special[n] != '\0'; ++n) {
            out[n] = special[n];
        }
        return n;
    }

    natural x;
    int E = 0;
    bool neg = false;
    exact_sum(c, K, x, &E, &neg);
    char digit[max_digits + 24];
    int count = 0, k = 0;
    if (is_zero(x)) {
        // A zero keeps the sign of its leading word when every word is a
        // zero; words that cancel give +0.
        neg = all_zero && (bits_of(c[0]) >> 63) != 0;
        count = digits > 1 ? digits : 1;
        std::memset(digit, '0', static_cast<std::size_t>(count));
    } else if (digits == 0) {
        k = shortest_digits(x, E, K, digit, &count);
    } else {
        count = digits;
        k = fixed_digits(x, E, digits, digit);
    }

    int n = 0;
    if (neg) {
        out[n++] = '-';
    }
    out[n++] = digit[0];
    if (count > 1) {
        out[n++] = '.';
        std::memcpy(out + n, digit + 1, static_cast<std::size_t>(count - 1));
        n += count - 1;
    }
    out[n++] = 'e';
    out[n++] = k < 0 ? '-' : '+';
    int const a = k < 0 ? -k : k;
    if (a >= 100) {
        out[n++] = static_cast<char>('0' + a / 100);
    }
    out[n++] = static_cast<char>('0' + a / 10 % 10);
    out[n++] = static_cast<char>('0' + a % 10);
    return n;
}

// The size protocol: the text and its NUL go to `text` when they fit in
// *size bytes (status 0); otherwise status is the size they need and the
// buffer, when it has a byte, holds an empty string.
void to_text(char *text, std::int32_t *status, std::int32_t const *size, double const *c, int K,
             std::int32_t const *digits) {
    std::int32_t const d = *digits;
    std::int32_t const room = *size;
    if (d < 0 || d > max_digits) {
        *status = -1;
        return;
    }
    char buf[text_capacity];
    int const n = format(c, K, d, buf);
    if (n + 1 <= room) {
        buf[n] = '\0';
        std::memcpy(text, buf, static_cast<std::size_t>(n) + 1);
        *status = 0;
    } else {
        if (room >= 1) {
            text[0] = '\0';
        }
        *status = n + 1;
    }
}

}  // namespace

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddtostr(char *text, int32_t *status,
                                                        int32_t const *size, double const *a_hi,
                                                        double const *a_lo, int32_t const *digits) {
    double const c[2] = {*a_hi, *a_lo};
    to_text(text, status, size, c, 2, digits);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdtostr(char *text, int32_t *status,
                                                        int32_t const *size, double const *a0,
                                                        double const *a1, double const *a2,
                                                        double const *a3, int32_t const *digits) {
    double const c[4] = {*a0, *a1, *a2, *a3};
    to_text(text, status, size, c, 4, digits);
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddfromstr(double *r_hi, double *r_lo,
                                                          int32_t *status, char const *text) {
    std::uint64_t w[2];
    std::int32_t const st = parse(text, 2, w);
    *r_hi = from_bits(w[0]);
    *r_lo = from_bits(w[1]);
    *status = st;
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdfromstr(double *c0, double *c1, double *c2,
                                                          double *c3, int32_t *status,
                                                          char const *text) {
    std::uint64_t w[4];
    std::int32_t const st = parse(text, 4, w);
    *c0 = from_bits(w[0]);
    *c1 = from_bits(w[1]);
    *c2 = from_bits(w[2]);
    *c3 = from_bits(w[3]);
    *status = st;
    return 0;
}
