// Natural logarithm of a double-double (dd_log) and of a quad-double
// (qd_log), the value kernels of ddlog and qdlog.
//
// Method.  x = 2^k y with y in [sqrt(1/2), sqrt(2)), then y = c (y / c) with
// c = 1 + j/64 the nearest of 47 reduction points, and
//
//     log x = k ln 2 + log c + 2 atanh(s),   s = (y - c) / (y + c),
//
// since log(y/c) = log((1 + s) / (1 - s)) = 2 atanh(s).  The steps, each a
// fixed sequence of kernel operations (no test on the size of a term, so
// the sequence is the same for every argument):
//
//  1. Special arguments (below), then, for a leading word below 2^-1022,
//     every word multiplied by 2^108 (exact) and k started at -108.
//  2. e = the exponent of the leading word x0 (from its bits), so that
//     m = x0 2^-e lies in [1, 2) exactly; e is raised by one when m is at
//     least 0x1.6a09e667f3bcdp+0, the binary64 just above sqrt(2).  k += e
//     and y = x 2^-e, word by word.  The leading word of y is exact and lies
//     in [0.7071067811865476, 1.4142135623730951); a lower word can lose
//     bits only when x is huge and the word is below 2^-1022 after the
//     scaling, an absolute change of at most 2^-1075 in y, against a result
//     of magnitude >= 0.34 (k != 0 there).
//  3. j = nint_d(64 (y0 - 1)), in -19 .. 27 (y0 - 1 and the product are
//     exact), c = (64 + j) / 64 exact, |y - c| <= 2^-7 + 2^-53.
//  4. d = y - c and n = y + c with one binary64 added to the number
//     (dd_add_d, qd_add_d).  y0 - c is exact (Sterbenz: y0 and c lie within
//     a factor 2 of each other), and it is a multiple of ulp(y0) at least
//     as large as the lower words, so d is exact.  n has a relative error of
//     at most 2^-105 (dd) or 2^-211 (qd).
//  5. s = d / n (dd_div, qd_div), |s| <= 2^-7.5; relative error about
//     2^-103 (dd) and 2^-209 (qd), the error of the division plus that of n.
//  6. w = s^2, P = 1/3 + w/5 + ... + w^(N-1)/(2N+1) by Horner's rule from
//     the last coefficient (N = 6 for dd, 13 for qd), q = w P and
//     t = 2s + 2s q.  The series is cut after the term s^(2N+1)/(2N+1); the
//     first omitted term is below |s|^(2N+2)/(2N+3) relative to s, that is
//     2^-108.8 (dd) and 2^-214.6 (qd) for |s| <= 2^-7.5.  q <= 2^-16.5, so
//     the errors of P and q (a few units of 2^-105 or 2^-211 relative to
//     themselves) enter t scaled by 2^-16.5: t carries the relative error of
//     s plus about 2^-104 (dd) or 2^-210 (qd) from the last product and sum.
//  7. b = k ln 2 + log c (k times the two- or four-word ln 2 with
//     dd_mul_d / qd_mul_d, relative error 2^-105 / 2^-211 including the
//     rounding of ln 2, plus the table row, within 2^-106 / 2^-212 of
//     log c), and the result b + t.
//  8. A result with a NaN word is replaced by 0x7FF8000000000000 in every
//     word (log_finish); this happens only for arguments that are not
//     normalised.
//
// Error.  Near 1 (k = 0, j = 0) b is zero, the result is t exactly, and its
// relative error is that of s plus step 6: about 2^-102 (dd), 2^-208 (qd),
// with no loss however close x is to 1, because y - 1 is formed exactly.
// Elsewhere |log x| >= |b| / 2 and |log x| >= |t| (the reduction keeps
// |log(y/c)| <= 2^-6.5 below |log c| / 2 for j != 0 and |k ln 2| - 0.35 >=
// 0.34 for k != 0), so the absolute errors of b and t, each a few units of
// 2^-105 (2^-211) times their magnitude, give a relative error of at most a
// few units of 2^-104 (2^-210).  The claimed bounds, 2^-100 (dd) and 2^-204
// (qd) relative, leave a margin of two bits and more; tests/bitetra measures
// them against MPFR over every binade, near 1 and near the extremes.
//
// Special arguments, checked first: a NaN word, or an infinite lower word,
// gives NaN (0x7FF8000000000000) in every word; a zero leading word gives
// (-inf, +0 ...), whatever its sign and the lower words; a negative leading
// word (-inf included) gives NaN; +inf gives (+inf, +0 ...).  log(1) is +0
// in every word.  An argument that is not normalised (a lower word as large
// as the leading one) goes through the same steps; should a word of its
// result come out NaN, every word is 0x7FF8000000000000 (step 8).
#ifndef BINOTETRA_CORE_FUN_LOG_HPP
#define BINOTETRA_CORE_FUN_LOG_HPP

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/dd/dd.hpp"
#include "core/frame.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/fun/log_tables.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/qd/qd.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The quiet NaN 0x7FF8000000000000, from its bits: the NaN the logarithm
// creates is the same pattern on every platform.
inline double log_nan_word() {
    std::uint64_t const u = 0x7FF8000000000000u;
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// The binary64 just above sqrt(2): leading words m of the scaled argument
// at or above it are halved once more.
constexpr double LOG_SQRT2_UP = 0x1.6a09e667f3bcdp+0;  // 0x3FF6A09E667F3BCD

// The words of an argument and the outcome of the special cases: either a
// final answer, or the reduced y = x 2^-k with its k.
template <class T>
struct log_reduced {
    bool special;
    T answer;  // when special
    T y;       // otherwise
    double k;
};

// Steps 1 and 2 of the method, for a number of K words.
template <class T>
log_reduced<T> log_reduce(T x) {
    constexpr std::size_t K = word_count<T>;
    double w[K];
    std::memcpy(w, &x, sizeof w);
    log_reduced<T> r{};
    double a[K] = {};  // the answer of a special argument, lower words +0
    bool special = true;
    bool bad = std::isnan(w[0]);
    for (std::size_t i = 1; i < K; ++i) {
        bad = bad || !std::isfinite(w[i]);
    }
    if (bad || w[0] < 0.0) {
        for (double &v : a) {
            v = log_nan_word();
        }
    } else if (w[0] == 0.0) {
        a[0] = -std::numeric_limits<double>::infinity();
    } else if (std::isinf(w[0])) {
        a[0] = w[0];
    } else {
        special = false;
    }
    if (special) {
        r.special = true;
        std::memcpy(&r.answer, a, sizeof a);
        return r;
    }
    int k = 0;
    if (w[0] < 0x1p-1022) {
        double const up = pow2(108);
        for (double &v : w) {
            v = v * up;
        }
        k = -108;
    }
    std::uint64_t u;
    std::memcpy(&u, &w[0], sizeof u);
    int e = static_cast<int>((u >> 52) & 0x7FF) - 1023;
    if (w[0] * pow2(-e) >= LOG_SQRT2_UP) {
        e = e + 1;
    }
    double const down = pow2(-e);
    for (double &v : w) {
        v = v * down;
    }
    r.special = false;
    std::memcpy(&r.y, w, sizeof w);
    r.k = static_cast<double>(k + e);
    return r;
}

// The last step: a result with a NaN word (possible only for arguments
// that are not normalised, whose lower words overflow in the scaling or
// outweigh the leading word) becomes 0x7FF8000000000000 in every word, so
// that every NaN the logarithm gives is that pattern.
template <class T>
T log_finish(T v) {
    constexpr std::size_t K = word_count<T>;
    double w[K];
    std::memcpy(w, &v, sizeof w);
    bool nan = false;
    for (double x : w) {
        nan = nan || std::isnan(x);
    }
    if (nan) {
        for (double &x : w) {
            x = log_nan_word();
        }
        std::memcpy(&v, w, sizeof w);
    }
    return v;
}

// Step 3: the row j of the reduction point nearest to the leading word y0.
inline int log_row(double y0) {
    return static_cast<int>(nint_d((y0 - 1.0) * 64.0));
}

// c_j = 1 + j/64, exact.
inline double log_point(int j) {
    return static_cast<double>(64 + j) * 0.015625;
}

// Natural logarithm of a double-double.
inline dd_value dd_log(dd_value x) {
    log_reduced<dd_value> const r = log_reduce(x);
    if (r.special) {
        return r.answer;
    }
    int const j = log_row(r.y.hi);
    double const c = log_point(j);
    dd_value const d = dd_add_d(r.y, -c);
    dd_value const n = dd_add_d(r.y, c);
    dd_value const s = dd_div(d, n);
    dd_value const w = dd_sqr(s);
    dd_value p = dd_inv_odd[DD_INV_ODD_LAST - 1];
    for (int i = DD_INV_ODD_LAST - 2; i >= 0; --i) {
        p = dd_add(dd_mul(p, w), dd_inv_odd[i]);
    }
    dd_value const q = dd_mul(w, p);
    dd_value const s2 = dd_scale(s, 2.0);
    dd_value const t = dd_add(s2, dd_mul(s2, q));
    dd_value const b = dd_add(dd_mul_d(dd_ln2, r.k), dd_log_rows[j - LOG_ROW_FIRST]);
    return log_finish(dd_add(b, t));
}

// Natural logarithm of a quad-double.
inline qd_value qd_log(qd_value x) {
    log_reduced<qd_value> const r = log_reduce(x);
    if (r.special) {
        return r.answer;
    }
    int const j = log_row(r.y.c0);
    double const c = log_point(j);
    qd_value const d = qd_add_d(r.y, -c);
    qd_value const n = qd_add_d(r.y, c);
    qd_value const s = qd_div(d, n);
    qd_value const w = qd_sqr(s);
    qd_value p = qd_inv_odd[QD_INV_ODD_LAST - 1];
    for (int i = QD_INV_ODD_LAST - 2; i >= 0; --i) {
        p = qd_add(qd_mul(p, w), qd_inv_odd[i]);
    }
    qd_value const q = qd_mul(w, p);
    qd_value const s2 = qd_scale(s, 2.0);
    qd_value const t = qd_add(s2, qd_mul(s2, q));
    qd_value const b = qd_add(qd_mul_d(qd_ln2, r.k), qd_log_rows[j - LOG_ROW_FIRST]);
    return log_finish(qd_add(b, t));
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_LOG_HPP
