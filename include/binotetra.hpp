/*
 * binotetra.hpp: double-double and quad-double numbers for C++17.
 *
 * bt::dd is the unevaluated sum hi + lo of two binary64 numbers (about 106
 * bits), bt::qd the sum c0 + c1 + c2 + c3 of four (about 212 bits).  They
 * are plain values with public words, operators, the elementary functions,
 * comparisons, decimal input and output, and functions over whole arrays.
 *
 * This header is a layer over the C exports of the five libraries (binofun,
 * binolin, tetrafun, tetralin, bitetra) and does no floating-point arithmetic
 * of its own: every operator calls bitetra's element-wise export on one
 * element (m = n = 1), every function the export that computes it, printing
 * and parsing the decimal-string exports.  Negation flips sign bits, and the
 * comparisons test bits and call the library's addition where they need an
 * exact sum.  So the bits of every result are the library's, whatever flags
 * the program is compiled with (-O0 or -O3, -march=native, FMA contraction,
 * the value-changing optimisations of -ffast-math): only the program's own
 * binary64 arithmetic follows them.  What the library does need is the
 * floating-point environment at the call: rounding to nearest and gradual
 * underflow (a program linked with -ffast-math or -Ofast turns on
 * flush-to-zero at start-up, which changes results with subnormal words).
 * Link the libraries whose exports the program reaches (all five:
 * pkg-config binotetra, or the CMake targets binotetra::<library>).
 *
 * Conventions (each one documented again where it applies):
 *   - A binary64 x is the number (x, 0) or (x, 0, 0, 0); a dd (hi, lo) used
 *     with a qd is the qd (hi, lo, 0, 0), exactly, and the result is a qd.
 *   - Operands keep their order: x * y calls ddmul(x, y), whose last bits
 *     can differ from ddmul(y, x); x - y calls ddsub (not ddadd of -y).
 *   - The operators and functions give IEEE 754's answers at the edges:
 *     +-inf on overflow and for x / +-0, NaN (0x7FF8000000000000 in every
 *     word) for 0 / 0, inf - inf and invalid arguments, signed zeros as
 *     binary64 gives them; never one of the fixed failure answers of
 *     binofun and tetrafun (is_failure_answer tells those in the results
 *     of their C exports, called directly).
 *   - No function of the header throws, except that the ones returning
 *     std::string or std::vector allocate (std::bad_alloc).
 */
#ifndef BINOTETRA_HPP
#define BINOTETRA_HPP

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "binofun.h"
#include "binolin.h"
#include "bitetra.h"
#include "bitetralin.h"
#include "tetrafun.h"
#include "tetralin.h"

namespace bt {

class qd;

/* A double-double: the exact value hi + lo. */
class dd {
  public:
    double hi = 0.0;
    double lo = 0.0;

    constexpr dd() = default;
    /* The binary64 x as (x, 0). */
    constexpr dd(double x) : hi(x) {}  // NOLINT: implicit on purpose, as for double
    /* The words as given (not normalised: the value is their exact sum). */
    constexpr dd(double h, double l) : hi(h), lo(l) {}
    /* The number ddfromstr reads from the text; malformed text gives NaN in
     * both words (bt::parse reports the status). */
    explicit dd(std::string_view text);

    dd &operator+=(dd const &b);
    dd &operator-=(dd const &b);
    dd &operator*=(dd const &b);
    dd &operator/=(dd const &b);
};

/* A quad-double: the exact value c0 + c1 + c2 + c3. */
class qd {
  public:
    double c0 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;

    constexpr qd() = default;
    /* The binary64 x as (x, 0, 0, 0). */
    constexpr qd(double x) : c0(x) {}  // NOLINT: implicit on purpose, as for double
    /* The dd (hi, lo) as (hi, lo, 0, 0): the same value. */
    constexpr qd(dd const &x) : c0(x.hi), c1(x.lo) {}  // NOLINT: exact widening
    /* The words as given (not normalised: the value is their exact sum). */
    constexpr qd(double w0, double w1, double w2, double w3) : c0(w0), c1(w1), c2(w2), c3(w3) {}
    /* The number qdfromstr reads from the text; malformed text gives NaN in
     * every word (bt::parse reports the status). */
    explicit qd(std::string_view text);

    qd &operator+=(qd const &b);
    qd &operator-=(qd const &b);
    qd &operator*=(qd const &b);
    qd &operator/=(qd const &b);
};

/* The constants of bitetra.h: pi, e and ln 2, each word the binary64
 * nearest to what the words before it leave. */
inline constexpr dd dd_pi{BITETRA_DD_PI_HI, BITETRA_DD_PI_LO};
inline constexpr dd dd_e{BITETRA_DD_E_HI, BITETRA_DD_E_LO};
inline constexpr dd dd_ln2{BITETRA_DD_LN2_HI, BITETRA_DD_LN2_LO};
inline constexpr qd qd_pi{BITETRA_QD_PI_C0, BITETRA_QD_PI_C1, BITETRA_QD_PI_C2, BITETRA_QD_PI_C3};
inline constexpr qd qd_e{BITETRA_QD_E_C0, BITETRA_QD_E_C1, BITETRA_QD_E_C2, BITETRA_QD_E_C3};
inline constexpr qd qd_ln2{BITETRA_QD_LN2_C0, BITETRA_QD_LN2_C1, BITETRA_QD_LN2_C2,
                           BITETRA_QD_LN2_C3};

namespace detail {

inline constexpr std::int32_t one = 1;
inline constexpr std::uint64_t sign_bit = 0x8000000000000000u;
inline constexpr std::uint64_t inf_bits = 0x7FF0000000000000u;

inline std::uint64_t bits(double x) {
    std::uint64_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return u;
}
inline double from_bits(std::uint64_t u) {
    double x = 0.0;
    std::memcpy(&x, &u, sizeof x);
    return x;
}
/* -x by its sign bit: exact, and untouched by any compiler flag. */
inline double negate(double x) {
    return from_bits(bits(x) ^ sign_bit);
}
inline bool is_zero(double x) {
    return (bits(x) & ~sign_bit) == 0;
}
inline bool is_negative(double x) {
    return (bits(x) & sign_bit) != 0;
}
inline bool is_nan(double x) {
    return (bits(x) & ~sign_bit) > inf_bits;
}
inline bool is_finite(double x) {
    return (bits(x) & ~sign_bit) < inf_bits;
}
/* -1, 0 or +1 by the sign of a finite x. */
inline int sign_of(double x) {
    if (is_zero(x)) {
        return 0;
    }
    return is_negative(x) ? -1 : 1;
}

/* The element counts of the exports are 32-bit; longer arrays go in pieces
 * of this many elements (every element-wise result is that of its element
 * alone, so the pieces change no bit). */
inline constexpr std::size_t max_count = 0x7FFFFFFF;

inline std::int32_t count32(std::size_t n) {
    return static_cast<std::int32_t>(n);
}

}  // namespace detail

/* ---- arithmetic ---------------------------------------------------------- */

/* x + y, x - y, x * y, x / y: ddadd, ddsub, ddmul, dddiv (qdadd ... qddiv)
 * on one element.  A binary64 operand is (x, 0 ...); a dd with a qd is
 * widened to the qd (hi, lo, 0, 0) and the qd export is called. */
inline dd operator+(dd const &a, dd const &b) {
    dd r;
    ::ddadd(&r.hi, &r.lo, &a.hi, &a.lo, &b.hi, &b.lo, &detail::one, &detail::one);
    return r;
}
inline dd operator-(dd const &a, dd const &b) {
    dd r;
    ::ddsub(&r.hi, &r.lo, &a.hi, &a.lo, &b.hi, &b.lo, &detail::one, &detail::one);
    return r;
}
inline dd operator*(dd const &a, dd const &b) {
    dd r;
    ::ddmul(&r.hi, &r.lo, &a.hi, &a.lo, &b.hi, &b.lo, &detail::one, &detail::one);
    return r;
}
inline dd operator/(dd const &a, dd const &b) {
    dd r;
    ::dddiv(&r.hi, &r.lo, &a.hi, &a.lo, &b.hi, &b.lo, &detail::one, &detail::one);
    return r;
}
inline qd operator+(qd const &a, qd const &b) {
    qd r;
    ::qdadd(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &b.c0, &b.c1, &b.c2, &b.c3,
            &detail::one, &detail::one);
    return r;
}
inline qd operator-(qd const &a, qd const &b) {
    qd r;
    ::qdsub(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &b.c0, &b.c1, &b.c2, &b.c3,
            &detail::one, &detail::one);
    return r;
}
inline qd operator*(qd const &a, qd const &b) {
    qd r;
    ::qdmul(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &b.c0, &b.c1, &b.c2, &b.c3,
            &detail::one, &detail::one);
    return r;
}
inline qd operator/(qd const &a, qd const &b) {
    qd r;
    ::qddiv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &b.c0, &b.c1, &b.c2, &b.c3,
            &detail::one, &detail::one);
    return r;
}

// The mixed forms: each operand converted exactly, then the export above.
#define BT_MIXED_OPERATOR(op)                         \
    inline dd operator op(dd const &a, double b) {    \
        return a op dd(b);                            \
    }                                                 \
    inline dd operator op(double a, dd const &b) {    \
        return dd(a) op b;                            \
    }                                                 \
    inline qd operator op(qd const &a, double b) {    \
        return a op qd(b);                            \
    }                                                 \
    inline qd operator op(double a, qd const &b) {    \
        return qd(a) op b;                            \
    }                                                 \
    inline qd operator op(dd const &a, qd const &b) { \
        return qd(a) op b;                            \
    }                                                 \
    inline qd operator op(qd const &a, dd const &b) { \
        return a op qd(b);                            \
    }                                                 \
    inline dd &dd::operator op##=(dd const &b) {      \
        return *this = *this op b;                    \
    }                                                 \
    inline qd &qd::operator op##=(qd const &b) {      \
        return *this = *this op b;                    \
    }
BT_MIXED_OPERATOR(+)
BT_MIXED_OPERATOR(-)
BT_MIXED_OPERATOR(*)
BT_MIXED_OPERATOR(/)
#undef BT_MIXED_OPERATOR

/* -x: every word negated by its sign bit, exactly. */
inline dd operator-(dd const &a) {
    return {detail::negate(a.hi), detail::negate(a.lo)};
}
inline qd operator-(qd const &a) {
    return {detail::negate(a.c0), detail::negate(a.c1), detail::negate(a.c2), detail::negate(a.c3)};
}
inline dd operator+(dd const &a) {
    return a;
}
inline qd operator+(qd const &a) {
    return a;
}

/* ---- comparisons by exact value -------------------------------------------
 *
 * x < y, x == y, ... compare the exact values of the two numbers, the sums
 * of their words, whatever the words (normalised or not: (0.0, 1.0) equals
 * 1).  Every number is widened to four words (a binary64 x to (x, 0, 0, 0)),
 * then:
 *   - a NaN word, or infinite words of both signs, make the number NaN: it
 *     compares unequal to everything, itself included (only != is true);
 *   - otherwise an infinite word makes it +inf or -inf;
 *   - two finite numbers are ordered by the sign of the exact difference
 *     a0 + a1 + a2 + a3 - b0 - b1 - b2 - b3.  Equal words, and numbers whose
 *     lower words are all zero, are decided by the words directly.  In
 *     general the eight terms are summed exactly into a non-overlapping
 *     expansion (grow-expansion with zero elimination: each new term is
 *     carried up through the words from the smallest), each error-free sum
 *     done by the library: ddadd((x, 0), (y, 0)) is exactly two_sum(x, y),
 *     the rounded sum s and its error e (the low words add to e + 0, and
 *     quick_two_sum(s, e) gives (s, e) back, s being already the rounded
 *     sum).  The largest word of the expansion has the sign of the exact
 *     sum.  A term of the sign
 *     opposite to the expansion's goes next, so the running sums stay in
 *     range; the summing stops early once every term left has the sign of
 *     the expansion.
 * Each comparison is exact except in one corner: if a partial sum leaves the
 * binary64 range (words of both signs next to 1.8e308), the
 * terms are halved (std::ldexp) and summed again, which drops the last bit
 * of a word below 2^-1021 in magnitude.
 */
namespace detail {

enum class order { less, equal, greater, unordered };

/* two_sum(x, y) through the library; false when the sum leaves the range. */
inline bool two_sum(double x, double y, double *s, double *e) {
    double const zero = 0.0;
    ::ddadd(s, e, &x, &zero, &y, &zero, &one, &one);
    return is_finite(*s) && is_finite(*e);
}

/* The sign (-1, 0, 1) of the exact sum of n finite terms (n <= 8); false
 * when a partial sum leaves the range. */
inline bool sum_sign(double const *t, int n, int *sign) {
    bool used[8] = {};
    double h[8] = {};  // non-overlapping, increasing magnitude, no zeros
    int m = 0;
    for (int j = 0; j < n; ++j) {
        used[j] = is_zero(t[j]);
    }
    for (;;) {
        int const top = m > 0 ? sign_of(h[m - 1]) : 0;
        int pick = -1;
        bool opposite = false;
        for (int j = 0; j < n && !opposite; ++j) {
            if (used[j]) {
                continue;
            }
            if (pick < 0 || (top != 0 && sign_of(t[j]) != top)) {
                pick = j;
                opposite = top != 0 && sign_of(t[j]) != top;
            }
        }
        if (pick < 0 || (top != 0 && !opposite)) {
            *sign = top;
            return true;
        }
        used[pick] = true;
        double q = t[pick];
        int k = 0;
        for (int i = 0; i < m; ++i) {
            double s = 0.0, e = 0.0;
            if (!two_sum(q, h[i], &s, &e)) {
                return false;
            }
            if (!is_zero(e)) {
                h[k++] = e;
            }
            q = s;
        }
        if (!is_zero(q)) {
            h[k++] = q;
        }
        m = k;
    }
}

/* Whether two finite words have the same value (+0 and -0 do). */
inline bool same(double x, double y) {
    return !(x < y) && !(y < x);
}

/* NaN, +inf, -inf or finite: the class of the value of four words. */
enum class kind { finite, plus_inf, minus_inf, nan };

inline kind kind_of(qd const &a) {
    double const w[4] = {a.c0, a.c1, a.c2, a.c3};
    bool plus = false, minus = false;
    for (double const x : w) {
        if (is_nan(x)) {
            return kind::nan;
        }
        if (!is_finite(x)) {
            (is_negative(x) ? minus : plus) = true;
        }
    }
    if (plus && minus) {
        return kind::nan;
    }
    if (plus || minus) {
        return plus ? kind::plus_inf : kind::minus_inf;
    }
    return kind::finite;
}

inline order compare(qd const &a, qd const &b) {
    kind const ka = kind_of(a), kb = kind_of(b);
    if (ka == kind::nan || kb == kind::nan) {
        return order::unordered;
    }
    if (ka != kind::finite || kb != kind::finite) {
        if (ka == kb) {
            return order::equal;
        }
        return ka == kind::minus_inf || kb == kind::plus_inf ? order::less : order::greater;
    }
    double t[8] = {a.c0, a.c1, a.c2, a.c3, negate(b.c0), negate(b.c1), negate(b.c2), negate(b.c3)};
    bool const lower_zero = is_zero(a.c1) && is_zero(a.c2) && is_zero(a.c3) && is_zero(b.c1) &&
                            is_zero(b.c2) && is_zero(b.c3);
    if (lower_zero ||
        (same(a.c0, b.c0) && same(a.c1, b.c1) && same(a.c2, b.c2) && same(a.c3, b.c3))) {
        if (a.c0 < b.c0) {
            return order::less;
        }
        return b.c0 < a.c0 ? order::greater : order::equal;
    }
    int sign = 0;
    while (!sum_sign(t, 8, &sign)) {
        for (double &x : t) {
            x = std::ldexp(x, -1);
        }
    }
    if (sign == 0) {
        return order::equal;
    }
    return sign < 0 ? order::less : order::greater;
}

template <class T>
inline constexpr bool is_number = std::is_same_v<T, dd> || std::is_same_v<T, qd>;
/* The operand pairs the comparisons take: dd or qd with dd, qd or any
 * arithmetic type (converted to double, then widened). */
template <class L, class R>
inline constexpr bool comparable = (is_number<L> || is_number<R>)&&(
    is_number<L> || std::is_arithmetic_v<L>)&&(is_number<R> || std::is_arithmetic_v<R>);

template <class T>
inline qd widen(T const &x) {
    if constexpr (is_number<T>) {
        return qd(x);
    } else {
        return qd(static_cast<double>(x));
    }
}

template <class L, class R>
inline order compare_any(L const &a, R const &b) {
    return compare(widen(a), widen(b));
}

}  // namespace detail

template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator==(L const &a, R const &b) {
    return detail::compare_any(a, b) == detail::order::equal;
}
template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator!=(L const &a, R const &b) {
    return detail::compare_any(a, b) != detail::order::equal;
}
template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator<(L const &a, R const &b) {
    return detail::compare_any(a, b) == detail::order::less;
}
template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator>(L const &a, R const &b) {
    return detail::compare_any(a, b) == detail::order::greater;
}
template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator<=(L const &a, R const &b) {
    detail::order const o = detail::compare_any(a, b);
    return o == detail::order::less || o == detail::order::equal;
}
template <class L, class R, class = std::enable_if_t<detail::comparable<L, R>>>
inline bool operator>=(L const &a, R const &b) {
    detail::order const o = detail::compare_any(a, b);
    return o == detail::order::greater || o == detail::order::equal;
}

/* Whether the value is NaN (a NaN word, or infinite words of both signs),
 * and whether it is finite (every word finite), as the comparisons see it. */
inline bool isnan(qd const &x) {
    return detail::kind_of(x) == detail::kind::nan;
}
inline bool isnan(dd const &x) {
    return isnan(qd(x));
}
inline bool isfinite(qd const &x) {
    return detail::kind_of(x) == detail::kind::finite;
}
inline bool isfinite(dd const &x) {
    return isfinite(qd(x));
}

/* |x|: -x when x < 0 by exact value, x otherwise (NaN stays). */
inline dd abs(dd const &x) {
    return x < 0.0 ? -x : x;
}
inline qd abs(qd const &x) {
    return x < 0.0 ? -x : x;
}

/* ---- elementary functions -------------------------------------------------
 *
 * The functions of bitetra, whose IEEE-grade forms the native numbers use:
 * sqrt: ddsqrtv, qdsqrtv; exp, sin, cos, tan: the array forms ddexpv ...
 * qdtanv; log: ddlog, qdlog.  None gives a failure answer: each gives the
 * value, or +-inf, NaN and signed zeros as IEEE 754 gives them for binary64
 * (exp(dd(710.0)) is +inf, sin(dd(1e300)) the sine of 1e300);
 * pow(x, e): qdpow, x to the integer part of e (truncated toward zero).
 * Found by argument-dependent lookup: sqrt(x) for a bt::dd x.
 */
inline dd sqrt(dd const &a) {
    dd r;
    ::ddsqrtv(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline dd exp(dd const &a) {
    dd r;
    ::ddexpv(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline dd sin(dd const &a) {
    dd r;
    ::ddsinv(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline dd cos(dd const &a) {
    dd r;
    ::ddcosv(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline dd tan(dd const &a) {
    dd r;
    ::ddtanv(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline dd log(dd const &a) {
    dd r;
    ::ddlog(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);
    return r;
}
inline qd sqrt(qd const &a) {
    qd r;
    ::qdsqrtv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd exp(qd const &a) {
    qd r;
    ::qdexpv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd sin(qd const &a) {
    qd r;
    ::qdsinv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd cos(qd const &a) {
    qd r;
    ::qdcosv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd tan(qd const &a) {
    qd r;
    ::qdtanv(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd log(qd const &a) {
    qd r;
    ::qdlog(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, &detail::one);
    return r;
}
inline qd pow(qd const &a, double e) {
    qd r;
    ::qdpow(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &e, &detail::one, &detail::one);
    return r;
}

/* The other functions of bitetra under their <cmath> names, each the export
 * of that name (atan: ddatan, qdatan; tgamma: ddtgamma ...), IEEE-grade:
 * the value, or +-inf, NaN and signed zeros as C99 Annex F gives them for
 * binary64.  floor, ceil, trunc, round (halves away from zero), rint
 * (halves to even), fmod, remainder and copysign are exact.  The binary
 * ones take two numbers of one type, or one of them a double (exact:
 * (x, 0) or (x, 0, 0, 0)); pow(dd, dd) and its mixed forms are ddpower
 * (real exponents, exact integer powers where the power is a dd). */
#define BT_UNARY_FUNCTION(fn, dd_export, qd_export)                                       \
    inline dd fn(dd const &a) {                                                           \
        dd r;                                                                             \
        ::dd_export(&r.hi, &r.lo, &a.hi, &a.lo, &detail::one, &detail::one);              \
        return r;                                                                         \
    }                                                                                     \
    inline qd fn(qd const &a) {                                                           \
        qd r;                                                                             \
        ::qd_export(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &detail::one, \
                    &detail::one);                                                        \
        return r;                                                                         \
    }
BT_UNARY_FUNCTION(atan, ddatan, qdatan)
BT_UNARY_FUNCTION(asin, ddasin, qdasin)
BT_UNARY_FUNCTION(acos, ddacos, qdacos)
BT_UNARY_FUNCTION(sinh, ddsinh, qdsinh)
BT_UNARY_FUNCTION(cosh, ddcosh, qdcosh)
BT_UNARY_FUNCTION(tanh, ddtanh, qdtanh)
BT_UNARY_FUNCTION(asinh, ddasinh, qdasinh)
BT_UNARY_FUNCTION(acosh, ddacosh, qdacosh)
BT_UNARY_FUNCTION(atanh, ddatanh, qdatanh)
BT_UNARY_FUNCTION(expm1, ddexpm1, qdexpm1)
BT_UNARY_FUNCTION(exp2, ddexp2, qdexp2)
BT_UNARY_FUNCTION(log1p, ddlog1p, qdlog1p)
BT_UNARY_FUNCTION(log2, ddlog2, qdlog2)
BT_UNARY_FUNCTION(log10, ddlog10, qdlog10)
BT_UNARY_FUNCTION(cbrt, ddcbrt, qdcbrt)
BT_UNARY_FUNCTION(floor, ddfloor, qdfloor)
BT_UNARY_FUNCTION(ceil, ddceil, qdceil)
BT_UNARY_FUNCTION(trunc, ddtrunc, qdtrunc)
BT_UNARY_FUNCTION(round, ddround, qdround)
BT_UNARY_FUNCTION(rint, ddrint, qdrint)
BT_UNARY_FUNCTION(erf, dderf, qderf)
BT_UNARY_FUNCTION(erfc, dderfc, qderfc)
BT_UNARY_FUNCTION(tgamma, ddtgamma, qdtgamma)
BT_UNARY_FUNCTION(lgamma, ddlgamma, qdlgamma)
#undef BT_UNARY_FUNCTION

#define BT_BINARY_DD(fn, dd_export)                                                        \
    inline dd fn(dd const &a, dd const &b) {                                               \
        dd r;                                                                              \
        ::dd_export(&r.hi, &r.lo, &a.hi, &a.lo, &b.hi, &b.lo, &detail::one, &detail::one); \
        return r;                                                                          \
    }                                                                                      \
    inline dd fn(dd const &a, double b) {                                                  \
        return fn(a, dd(b));                                                               \
    }                                                                                      \
    inline dd fn(double a, dd const &b) {                                                  \
        return fn(dd(a), b);                                                               \
    }
#define BT_BINARY_QD(fn, qd_export)                                                              \
    inline qd fn(qd const &a, qd const &b) {                                                     \
        qd r;                                                                                    \
        ::qd_export(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3, &b.c0, &b.c1, &b.c2, \
                    &b.c3, &detail::one, &detail::one);                                          \
        return r;                                                                                \
    }                                                                                            \
    inline qd fn(qd const &a, double b) {                                                        \
        return fn(a, qd(b));                                                                     \
    }                                                                                            \
    inline qd fn(double a, qd const &b) {                                                        \
        return fn(qd(a), b);                                                                     \
    }
BT_BINARY_DD(atan2, ddatan2)
BT_BINARY_QD(atan2, qdatan2)
BT_BINARY_DD(hypot, ddhypot)
BT_BINARY_QD(hypot, qdhypot)
BT_BINARY_DD(fmod, ddfmod)
BT_BINARY_QD(fmod, qdfmod)
BT_BINARY_DD(remainder, ddremainder)
BT_BINARY_QD(remainder, qdremainder)
BT_BINARY_DD(copysign, ddcopysign)
BT_BINARY_QD(copysign, qdcopysign)
BT_BINARY_DD(pow, ddpower)
#undef BT_BINARY_DD
#undef BT_BINARY_QD

/* Whether x is one of the fixed answers that binofun's and tetrafun's C
 * exports (ddexp, ddsin ... qdtan, called directly) give for a failure
 * instead of a value; the functions of this header never give one.  For a
 * dd, exp's overflow answer (0.0, 1.0) and the markers
 * (0.0, 10.0) and (0.0, 20.0) of a failed argument reduction of sin, cos
 * and tan; for a qd, exp's overflow answer (0, 1, 2, 3) and the marker
 * (0, 0, 0, 1.0) of sin and cos (qd tan gives NaN).  No normalised number
 * has these words, so the result alone tells. */
inline bool is_failure_answer(dd const &x) {
    std::uint64_t const lo = detail::bits(x.lo);
    return detail::bits(x.hi) == 0 &&
           (lo == detail::bits(1.0) || lo == detail::bits(10.0) || lo == detail::bits(20.0));
}
inline bool is_failure_answer(qd const &x) {
    std::uint64_t const w[4] = {detail::bits(x.c0), detail::bits(x.c1), detail::bits(x.c2),
                                detail::bits(x.c3)};
    bool const exp_overflow = w[0] == 0 && w[1] == detail::bits(1.0) && w[2] == detail::bits(2.0) &&
                              w[3] == detail::bits(3.0);
    bool const marker = w[0] == 0 && w[1] == 0 && w[2] == 0 && w[3] == detail::bits(1.0);
    return exp_overflow || marker;
}

/* ---- decimal text ---------------------------------------------------------
 *
 * to_string(x, digits): ddtostr / qdtostr, the exact value in the form
 * -1.2345678901234567890123456789012e-05; digits > 0 (at most 1100)
 * significant digits correctly rounded, digits = 0 (the default) the
 * shortest text that parses back to the same words (for a normalised
 * number); nan, inf, -inf.  A digit count outside 0 .. 1100 gives "".
 *
 * os << x writes to_string(x, os.precision()), so std::setprecision(40)
 * gives 40 significant digits and std::setprecision(0) the shortest form
 * (the default precision 6 gives 6 digits, as for a double); a precision
 * above 1100 is taken as 1100.  Width, fill and adjustment apply to the
 * text as to a string; fixed, scientific and the other flags are ignored:
 * the form is always the one above.
 *
 * parse<T>(text): ddfromstr / qdfromstr, the number and the parser's status
 * (0: a number was read; 1: the text is not a number, and every word is the
 * NaN 0x7FF8000000000000).  Text with a NUL byte inside is not a number.
 * The constructors dd(text) and qd(text) give the same words.
 */
namespace detail {

inline void tostr(char *text, std::int32_t *status, std::int32_t const *size, dd const &x,
                  std::int32_t const *digits) {
    ::ddtostr(text, status, size, &x.hi, &x.lo, digits);
}
inline void tostr(char *text, std::int32_t *status, std::int32_t const *size, qd const &x,
                  std::int32_t const *digits) {
    ::qdtostr(text, status, size, &x.c0, &x.c1, &x.c2, &x.c3, digits);
}

template <class T>
inline std::string to_string(T const &x, int digits) {
    if (digits < 0 || digits > 1100) {
        return {};
    }
    std::int32_t const d = digits;
    std::string s(48, '\0');
    std::int32_t size = count32(s.size()), status = 0;
    tostr(s.data(), &status, &size, x, &d);
    if (status > 0) {
        s.assign(static_cast<std::size_t>(status), '\0');
        size = status;
        tostr(s.data(), &status, &size, x, &d);
    }
    if (status != 0) {
        return {};
    }
    s.resize(std::strlen(s.c_str()));
    return s;
}

inline std::int32_t fromstr(dd *r, char const *text) {
    std::int32_t status = 0;
    ::ddfromstr(&r->hi, &r->lo, &status, text);
    return status;
}
inline std::int32_t fromstr(qd *r, char const *text) {
    std::int32_t status = 0;
    ::qdfromstr(&r->c0, &r->c1, &r->c2, &r->c3, &status, text);
    return status;
}

template <class T>
inline std::int32_t parse_into(T *r, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return fromstr(r, "");  // the parser's answer to text that is not a number
    }
    std::string const s(text);
    return fromstr(r, s.c_str());
}

template <class T>
inline std::ostream &print(std::ostream &os, T const &x) {
    std::streamsize const p = os.precision();
    int const digits = p <= 0 ? 0 : static_cast<int>(std::min<std::streamsize>(p, 1100));
    return os << to_string(x, digits);
}

}  // namespace detail

inline std::string to_string(dd const &x, int digits = 0) {
    return detail::to_string(x, digits);
}
inline std::string to_string(qd const &x, int digits = 0) {
    return detail::to_string(x, digits);
}

inline std::ostream &operator<<(std::ostream &os, dd const &x) {
    return detail::print(os, x);
}
inline std::ostream &operator<<(std::ostream &os, qd const &x) {
    return detail::print(os, x);
}

template <class T>
struct parse_result {
    T value;
    std::int32_t status;  // 0: a number; 1: not a number (value NaN)
    bool ok() const { return status == 0; }
};

template <class T>
inline parse_result<T> parse(std::string_view text) {
    static_assert(detail::is_number<T>, "bt::parse<bt::dd> or bt::parse<bt::qd>");
    parse_result<T> r{T(), 0};
    r.status = detail::parse_into(&r.value, text);
    return r;
}

inline dd::dd(std::string_view text) {
    detail::parse_into(this, text);
}
inline qd::qd(std::string_view text) {
    detail::parse_into(this, text);
}

/* ---- arrays ---------------------------------------------------------------
 *
 * dd_array and qd_array hold numbers as component arrays, the layout of the
 * C exports (one std::vector<double> per word), so the functions below pass
 * them to the export as they are: one call for the whole array (a piece per
 * 2^31 - 1 elements beyond that).  The element count is that of the shortest
 * component vector.  Element-wise results are those of the scalar forms, bit
 * for bit.
 *
 * The same functions take std::vector<dd> and std::vector<qd> (copied into
 * component arrays and back, one export call all the same), and pointers
 * with a count: f(a, n, r) writes r[0 .. n-1] (r may be a).
 */
struct dd_array {
    std::vector<double> hi, lo;

    dd_array() = default;
    explicit dd_array(std::size_t n) : hi(n), lo(n) {}
    dd_array(dd const *a, std::size_t n) : hi(n), lo(n) {
        for (std::size_t i = 0; i < n; ++i) {
            hi[i] = a[i].hi;
            lo[i] = a[i].lo;
        }
    }
    explicit dd_array(std::vector<dd> const &a) : dd_array(a.data(), a.size()) {}
    std::size_t size() const { return std::min(hi.size(), lo.size()); }
    dd operator[](std::size_t i) const { return {hi[i], lo[i]}; }
    void set(std::size_t i, dd const &x) {
        hi[i] = x.hi;
        lo[i] = x.lo;
    }
    void copy_to(dd *r) const {
        for (std::size_t i = 0, n = size(); i < n; ++i) {
            r[i] = (*this)[i];
        }
    }
    std::vector<dd> to_vector() const {
        std::vector<dd> r(size());
        copy_to(r.data());
        return r;
    }
};

struct qd_array {
    std::vector<double> c0, c1, c2, c3;

    qd_array() = default;
    explicit qd_array(std::size_t n) : c0(n), c1(n), c2(n), c3(n) {}
    qd_array(qd const *a, std::size_t n) : c0(n), c1(n), c2(n), c3(n) {
        for (std::size_t i = 0; i < n; ++i) {
            set(i, a[i]);
        }
    }
    explicit qd_array(std::vector<qd> const &a) : qd_array(a.data(), a.size()) {}
    std::size_t size() const {
        return std::min(std::min(c0.size(), c1.size()), std::min(c2.size(), c3.size()));
    }
    qd operator[](std::size_t i) const { return {c0[i], c1[i], c2[i], c3[i]}; }
    void set(std::size_t i, qd const &x) {
        c0[i] = x.c0;
        c1[i] = x.c1;
        c2[i] = x.c2;
        c3[i] = x.c3;
    }
    void copy_to(qd *r) const {
        for (std::size_t i = 0, n = size(); i < n; ++i) {
            r[i] = (*this)[i];
        }
    }
    std::vector<qd> to_vector() const {
        std::vector<qd> r(size());
        copy_to(r.data());
        return r;
    }
};

namespace detail {

using dd_unary_fn = std::int32_t(BINOTETRA_CALL *)(double *, double *, double const *,
                                                   double const *, std::int32_t const *,
                                                   std::int32_t const *);
using qd_unary_fn = std::int32_t(BINOTETRA_CALL *)(double *, double *, double *, double *,
                                                   double const *, double const *, double const *,
                                                   double const *, std::int32_t const *,
                                                   std::int32_t const *);
using dd_binary_fn = std::int32_t(BINOTETRA_CALL *)(double *, double *, double const *,
                                                    double const *, double const *, double const *,
                                                    std::int32_t const *, std::int32_t const *);
using qd_binary_fn = std::int32_t(BINOTETRA_CALL *)(double *, double *, double *, double *,
                                                    double const *, double const *, double const *,
                                                    double const *, double const *, double const *,
                                                    double const *, double const *,
                                                    std::int32_t const *, std::int32_t const *);

/* f over the elements [at, at + count) of each component, in pieces. */
template <class Call>
inline void pieces(std::size_t n, Call call) {
    for (std::size_t at = 0; at < n; at += max_count) {
        std::int32_t const m = 1, c = count32(std::min(n - at, max_count));
        call(at, &m, &c);
    }
}

inline dd_array apply(dd_unary_fn f, dd_array const &a) {
    dd_array r(a.size());
    pieces(r.size(), [&](std::size_t i, std::int32_t const *m, std::int32_t const *n) {
        f(&r.hi[i], &r.lo[i], &a.hi[i], &a.lo[i], m, n);
    });
    return r;
}
inline qd_array apply(qd_unary_fn f, qd_array const &a) {
    qd_array r(a.size());
    pieces(r.size(), [&](std::size_t i, std::int32_t const *m, std::int32_t const *n) {
        f(&r.c0[i], &r.c1[i], &r.c2[i], &r.c3[i], &a.c0[i], &a.c1[i], &a.c2[i], &a.c3[i], m, n);
    });
    return r;
}
inline dd_array apply(dd_binary_fn f, dd_array const &a, dd_array const &b) {
    dd_array r(std::min(a.size(), b.size()));
    pieces(r.size(), [&](std::size_t i, std::int32_t const *m, std::int32_t const *n) {
        f(&r.hi[i], &r.lo[i], &a.hi[i], &a.lo[i], &b.hi[i], &b.lo[i], m, n);
    });
    return r;
}
inline qd_array apply(qd_binary_fn f, qd_array const &a, qd_array const &b) {
    qd_array r(std::min(a.size(), b.size()));
    pieces(r.size(), [&](std::size_t i, std::int32_t const *m, std::int32_t const *n) {
        f(&r.c0[i], &r.c1[i], &r.c2[i], &r.c3[i], &a.c0[i], &a.c1[i], &a.c2[i], &a.c3[i], &b.c0[i],
          &b.c1[i], &b.c2[i], &b.c3[i], m, n);
    });
    return r;
}

template <class T>
struct array_of;
template <>
struct array_of<dd> {
    using type = dd_array;
};
template <>
struct array_of<qd> {
    using type = qd_array;
};

}  // namespace detail

// Element-wise functions: FN(dd_array), FN(qd_array), FN(std::vector<T>) and
// FN(T const *a, std::size_t n, T *r) for T = dd, qd, each calling EXPORT
// (the dd and the qd one) once.
#define BT_ARRAY_FUNCTION(fn, dd_export, qd_export)       \
    inline dd_array fn(dd_array const &a) {               \
        return detail::apply(::dd_export, a);             \
    }                                                     \
    inline qd_array fn(qd_array const &a) {               \
        return detail::apply(::qd_export, a);             \
    }                                                     \
    inline void fn(dd const *a, std::size_t n, dd *r) {   \
        fn(dd_array(a, n)).copy_to(r);                    \
    }                                                     \
    inline void fn(qd const *a, std::size_t n, qd *r) {   \
        fn(qd_array(a, n)).copy_to(r);                    \
    }                                                     \
    inline std::vector<dd> fn(std::vector<dd> const &a) { \
        return fn(dd_array(a)).to_vector();               \
    }                                                     \
    inline std::vector<qd> fn(std::vector<qd> const &a) { \
        return fn(qd_array(a)).to_vector();               \
    }
BT_ARRAY_FUNCTION(sqrt, ddsqrtv, qdsqrtv)
BT_ARRAY_FUNCTION(exp, ddexpv, qdexpv)
BT_ARRAY_FUNCTION(sin, ddsinv, qdsinv)
BT_ARRAY_FUNCTION(cos, ddcosv, qdcosv)
BT_ARRAY_FUNCTION(tan, ddtanv, qdtanv)
BT_ARRAY_FUNCTION(log, ddlog, qdlog)
#undef BT_ARRAY_FUNCTION

/* pow(a, e) of every element: qdpow, one call. */
inline qd_array pow(qd_array const &a, double e) {
    qd_array r(a.size());
    detail::pieces(r.size(), [&](std::size_t i, std::int32_t const *m, std::int32_t const *n) {
        ::qdpow(&r.c0[i], &r.c1[i], &r.c2[i], &r.c3[i], &a.c0[i], &a.c1[i], &a.c2[i], &a.c3[i], &e,
                m, n);
    });
    return r;
}
inline void pow(qd const *a, std::size_t n, double e, qd *r) {
    pow(qd_array(a, n), e).copy_to(r);
}
inline std::vector<qd> pow(std::vector<qd> const &a, double e) {
    return pow(qd_array(a), e).to_vector();
}

// Element-wise arithmetic of two arrays of the same length (the result has
// the length of the shorter): the operators on dd_array and qd_array, and
// add, sub, mul, div on vectors and pointers, each one export call.
#define BT_ARRAY_ARITHMETIC(op, fn, dd_export, qd_export)                           \
    inline dd_array operator op(dd_array const &a, dd_array const &b) {             \
        return detail::apply(::dd_export, a, b);                                    \
    }                                                                               \
    inline qd_array operator op(qd_array const &a, qd_array const &b) {             \
        return detail::apply(::qd_export, a, b);                                    \
    }                                                                               \
    inline void fn(dd const *a, dd const *b, std::size_t n, dd *r) {                \
        (dd_array(a, n) op dd_array(b, n)).copy_to(r);                              \
    }                                                                               \
    inline void fn(qd const *a, qd const *b, std::size_t n, qd *r) {                \
        (qd_array(a, n) op qd_array(b, n)).copy_to(r);                              \
    }                                                                               \
    inline std::vector<dd> fn(std::vector<dd> const &a, std::vector<dd> const &b) { \
        return (dd_array(a) op dd_array(b)).to_vector();                            \
    }                                                                               \
    inline std::vector<qd> fn(std::vector<qd> const &a, std::vector<qd> const &b) { \
        return (qd_array(a) op qd_array(b)).to_vector();                            \
    }
BT_ARRAY_ARITHMETIC(+, add, ddadd, qdadd)
BT_ARRAY_ARITHMETIC(-, sub, ddsub, qdsub)
BT_ARRAY_ARITHMETIC(*, mul, ddmul, qdmul)
BT_ARRAY_ARITHMETIC(/, div, dddiv, qddiv)
#undef BT_ARRAY_ARITHMETIC

/* ---- reductions and linear systems ----------------------------------------
 *
 * sum(a): ddsum / qdsum of the elements in index order; dot(x, y): ddip /
 * qdip, sum of x[i] * y[i] over the shorter length; norm(x): ddnorm_two /
 * qdnorm_two.  solve(A, b): ddgauss / qdgauss, the solution of A x = b for
 * the matrix A of order n = b.size() stored column-major (row i, column j
 * at i + j*n); inverse(A, n): ddinv / qdinv; lu(A, n): ddlu / qdlu, the
 * factors L and U.  A and b are copied (the exports overwrite their
 * matrix).  A matrix whose size is not n*n gives an empty result; a count
 * or order above 2^31 - 1 gives NaN (reductions) or an empty result.
 */
namespace detail {

inline bool fits(std::size_t n) {
    return n <= max_count;
}
inline double nan_word() {
    return from_bits(0x7FF8000000000000u);
}

}  // namespace detail

inline dd sum(dd_array const &a) {
    std::int32_t const m = 1, n = detail::count32(a.size());
    double r[2] = {detail::nan_word(), detail::nan_word()};
    if (detail::fits(a.size())) {
        ::ddsum(r, a.hi.data(), a.lo.data(), &m, &n);
    }
    return {r[0], r[1]};
}
inline qd sum(qd_array const &a) {
    std::int32_t const m = 1, n = detail::count32(a.size());
    double r[4] = {detail::nan_word(), detail::nan_word(), detail::nan_word(), detail::nan_word()};
    if (detail::fits(a.size())) {
        ::qdsum(r, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &m, &n);
    }
    return {r[0], r[1], r[2], r[3]};
}
inline dd dot(dd_array const &x, dd_array const &y) {
    std::size_t const size = std::min(x.size(), y.size());
    std::int32_t const n = detail::count32(size);
    double r[2] = {detail::nan_word(), detail::nan_word()};
    if (detail::fits(size)) {
        ::ddip(r, x.hi.data(), x.lo.data(), y.hi.data(), y.lo.data(), &n);
    }
    return {r[0], r[1]};
}
inline qd dot(qd_array const &x, qd_array const &y) {
    std::size_t const size = std::min(x.size(), y.size());
    std::int32_t const n = detail::count32(size);
    double r[4] = {detail::nan_word(), detail::nan_word(), detail::nan_word(), detail::nan_word()};
    if (detail::fits(size)) {
        ::qdip(r, x.c0.data(), x.c1.data(), x.c2.data(), x.c3.data(), y.c0.data(), y.c1.data(),
               y.c2.data(), y.c3.data(), &n);
    }
    return {r[0], r[1], r[2], r[3]};
}
inline dd norm(dd_array const &x) {
    std::int32_t const n = detail::count32(x.size());
    double r[2] = {detail::nan_word(), detail::nan_word()};
    if (detail::fits(x.size())) {
        ::ddnorm_two(r, x.hi.data(), x.lo.data(), &n);
    }
    return {r[0], r[1]};
}
inline qd norm(qd_array const &x) {
    std::int32_t const n = detail::count32(x.size());
    double r[4] = {detail::nan_word(), detail::nan_word(), detail::nan_word(), detail::nan_word()};
    if (detail::fits(x.size())) {
        ::qdnorm_two(r, x.c0.data(), x.c1.data(), x.c2.data(), x.c3.data(), &n);
    }
    return {r[0], r[1], r[2], r[3]};
}

namespace detail {

inline bool square(std::size_t size, std::size_t n) {
    return n <= 46340 && size == n * n;  // 46340^2 < 2^31
}

}  // namespace detail

inline dd_array solve(dd_array a, dd_array b) {
    std::size_t const order = b.size();
    if (!detail::square(a.size(), order)) {
        return {};
    }
    dd_array x(order);
    std::int32_t const n = detail::count32(order);
    ::ddgauss(x.hi.data(), x.lo.data(), a.hi.data(), a.lo.data(), b.hi.data(), b.lo.data(), &n);
    return x;
}
inline qd_array solve(qd_array a, qd_array b) {
    std::size_t const order = b.size();
    if (!detail::square(a.size(), order)) {
        return {};
    }
    qd_array x(order);
    std::int32_t const n = detail::count32(order);
    ::qdgauss(x.c0.data(), x.c1.data(), x.c2.data(), x.c3.data(), a.c0.data(), a.c1.data(),
              a.c2.data(), a.c3.data(), b.c0.data(), b.c1.data(), b.c2.data(), b.c3.data(), &n);
    return x;
}
inline dd_array inverse(dd_array a, std::size_t order) {
    if (!detail::square(a.size(), order)) {
        return {};
    }
    dd_array r(a.size()), y(order);
    std::int32_t const n = detail::count32(order);
    ::ddinv(r.hi.data(), r.lo.data(), a.hi.data(), a.lo.data(), y.hi.data(), y.lo.data(), &n);
    return r;
}
inline qd_array inverse(qd_array a, std::size_t order) {
    if (!detail::square(a.size(), order)) {
        return {};
    }
    qd_array r(a.size()), y(order);
    std::int32_t const n = detail::count32(order);
    ::qdinv(r.c0.data(), r.c1.data(), r.c2.data(), r.c3.data(), a.c0.data(), a.c1.data(),
            a.c2.data(), a.c3.data(), y.c0.data(), y.c1.data(), y.c2.data(), y.c3.data(), &n);
    return r;
}

template <class A>
struct lu_factors {
    A l, u;  // L unit lower triangular, U upper, column-major
};

inline lu_factors<dd_array> lu(dd_array a, std::size_t order) {
    if (!detail::square(a.size(), order)) {
        return {};
    }
    lu_factors<dd_array> f{dd_array(a.size()), dd_array(a.size())};
    std::int32_t const n = detail::count32(order);
    ::ddlu(f.l.hi.data(), f.l.lo.data(), f.u.hi.data(), f.u.lo.data(), a.hi.data(), a.lo.data(),
           &n);
    return f;
}
inline lu_factors<qd_array> lu(qd_array a, std::size_t order) {
    if (!detail::square(a.size(), order)) {
        return {};
    }
    lu_factors<qd_array> f{qd_array(a.size()), qd_array(a.size())};
    std::int32_t const n = detail::count32(order);
    ::qdlu(f.l.c0.data(), f.l.c1.data(), f.l.c2.data(), f.l.c3.data(), f.u.c0.data(), f.u.c1.data(),
           f.u.c2.data(), f.u.c3.data(), a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &n);
    return f;
}

// The same on std::vector<dd> and std::vector<qd>.
template <class T, class = std::enable_if_t<detail::is_number<T>>>
inline T sum(std::vector<T> const &a) {
    return sum(typename detail::array_of<T>::type(a));
}
template <class T, class = std::enable_if_t<detail::is_number<T>>>
inline T dot(std::vector<T> const &x, std::vector<T> const &y) {
    using array = typename detail::array_of<T>::type;
    return dot(array(x), array(y));
}
template <class T, class = std::enable_if_t<detail::is_number<T>>>
inline T norm(std::vector<T> const &x) {
    return norm(typename detail::array_of<T>::type(x));
}
template <class T, class = std::enable_if_t<detail::is_number<T>>>
inline std::vector<T> solve(std::vector<T> const &a, std::vector<T> const &b) {
    using array = typename detail::array_of<T>::type;
    return solve(array(a), array(b)).to_vector();
}
template <class T, class = std::enable_if_t<detail::is_number<T>>>
inline std::vector<T> inverse(std::vector<T> const &a, std::size_t order) {
    return inverse(typename detail::array_of<T>::type(a), order).to_vector();
}

}  // namespace bt

#endif /* BINOTETRA_HPP */
