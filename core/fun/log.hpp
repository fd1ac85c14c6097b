// Natural logarithm of a double-double (dd_log) and of a quad-double
// (qd_log), the value kernels of ddlog and qdlog, and the logarithm the
// other kernels of bitetra build on (ieee_log_kernels<W>::dd_log, qd_log).
// Written once for every word type W (core/word.hpp): the special arguments
// are masks, every word runs the same sequence (a special one on the
// argument 1) and takes its fixed answer by select; the scaling of the
// subnormal arguments is a select of the factor; the exponent and the table
// row are read word by word (each_word, core/word_each.hpp).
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
//  1. Special arguments (below; such a word goes on with the argument 1
//     and takes its answer at the end), then, for a leading word below
//     2^-1022, every word multiplied by 2^108 (exact) and k started at -108.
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
//     word; this happens only for arguments that are not normalised.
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
// Special arguments, classified first: a NaN word, or an infinite lower word,
// gives NaN (0x7FF8000000000000) in every word; a zero leading word gives
// (-inf, +0 ...), whatever its sign and the lower words; a negative leading
// word (-inf included) gives NaN; +inf gives (+inf, +0 ...).  log(1) is +0
// in every word.  An argument that is not normalised (a lower word as large
// as the leading one) goes through the same steps; should a word of its
// result come out NaN, every word is 0x7FF8000000000000 (step 8).
#ifndef BINOTETRA_CORE_FUN_LOG_HPP
#define BINOTETRA_CORE_FUN_LOG_HPP

#include <cstdint>
#include <cstring>
#include <utility>

#include "core/dd/dd.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/fun/log_tables.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/ieee/ieee.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The binary64 just above sqrt(2): leading words m of the scaled argument
// at or above it are halved once more.
constexpr double LOG_SQRT2_UP = 0x1.6a09e667f3bcdp+0;  // 0x3FF6A09E667F3BCD

template <class W>
struct ieee_log_kernels {
    using K = qd_kernels<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using mask = decltype(std::declval<W>() < std::declval<W>());

    // Steps 1 and 2 on the KW words w of an argument, in place: w becomes
    // y = x 2^-k and the result is k.  special holds where the argument is
    // special (its answer in answer[0 .. KW-1]); such a word goes on with
    // the argument 1.
    template <int KW>
    static W log_reduce(W *w, mask &special, W *answer) {
        W const zero = word<W>(0.0);
        W const inf = I::inf_word();
        auto bad = I::is_nan(w[0]);
        for (int i = 1; i < KW; ++i) {
            bad = either(bad, !I::finite(w[i]));
        }
        auto const nan = either(bad, w[0] < 0.0);
        auto const zero_lead = both(!nan, w[0] == 0.0);
        auto const inf_lead = both(!nan, w[0] == inf);
        special = either(nan, either(zero_lead, inf_lead));
        answer[0] = select(nan, I::nan_word(), select(zero_lead, -inf, inf));
        for (int i = 1; i < KW; ++i) {
            answer[i] = select(nan, I::nan_word(), zero);
        }
        w[0] = select(special, word<W>(1.0), w[0]);
        for (int i = 1; i < KW; ++i) {
            w[i] = select(special, zero, w[i]);
        }
        // A subnormal leading word: every word times 2^108 (exact).
        auto const sub = w[0] < 0x1p-1022;
        W const up = select(sub, word<W>(0x1p108), word<W>(1.0));
        for (int i = 0; i < KW; ++i) {
            w[i] = w[i] * up;
        }
        W const k = select(sub, word<W>(-108.0), zero);
        // e from the bits of the leading word, and 2^-e.
        word_set<W, 2> const e = each_word<2>(w[0], [](double x, double *out) {
            std::uint64_t u;
            std::memcpy(&u, &x, sizeof u);
            int n = static_cast<int>((u >> 52) & 0x7FF) - 1023;
            if (x * pow2(-n) >= LOG_SQRT2_UP) {
                n = n + 1;
            }
            out[0] = static_cast<double>(n);
            out[1] = pow2(-n);
        });
        for (int i = 0; i < KW; ++i) {
            w[i] = w[i] * e.w[1];
        }
        return k + e.w[0];
    }

    // Step 3: the row j of the reduction point nearest to the leading word
    // y0, and c_j = 1 + j/64 (exact).
    static W log_row(W y0) { return K::nint_d((y0 - 1.0) * 64.0); }
    static W log_point(W j) { return (j + 64.0) * 0.015625; }

    // The table row log(c_j) of a row j, word by word; a j outside the
    // table (no word reaches it) reads row 0.
    template <unsigned KW>
    static word_set<W, KW> log_table_row(W j) {
        return each_word<KW>(j, [](double jj, double *out) {
            double const r = jj - static_cast<double>(LOG_ROW_FIRST);
            int const row =
                r >= 0.0 && r <= static_cast<double>(LOG_ROWS - 1) ? static_cast<int>(r) : 0;
            if (KW == 2) {
                out[0] = dd_log_rows[row].hi;
                out[KW - 1] = dd_log_rows[row].lo;
            } else {
                qd_value const &v = qd_log_rows[row];
                double const q[4] = {v.c0, v.c1, v.c2, v.c3};
                for (unsigned i = 0; i < KW; ++i) {
                    out[i] = q[i];
                }
            }
        });
    }

    // The series of step 6: q = w P(w), w = s^2, so that atanh(s) = s + s q.
    static dd dd_series(dd s) {
        dd const s_sq = K::dd_sqr(s);
        dd p = constant(dd_inv_odd[DD_INV_ODD_LAST - 1]);
        for (int i = DD_INV_ODD_LAST - 2; i >= 0; --i) {
            p = K::dd_add(K::dd_mul(p, s_sq), constant(dd_inv_odd[i]));
        }
        return K::dd_mul(s_sq, p);
    }
    static qd qd_series(qd s) {
        qd const s_sq = K::qd_sqr(s);
        qd p = constant(qd_inv_odd[QD_INV_ODD_LAST - 1]);
        for (int i = QD_INV_ODD_LAST - 2; i >= 0; --i) {
            p = K::qd_add(K::qd_mul(p, s_sq), constant(qd_inv_odd[i]));
        }
        return K::qd_mul(s_sq, p);
    }

    // The parts of the logarithm before its last sums: log x = k ln 2 +
    // row + t, row = log(c_j) from the table and t = 2 atanh(s) (steps 1 to
    // 6); special holds where the argument is special, its answer beside.
    // The other logarithms of bitetra (log2, log10, asinh and acosh of huge
    // arguments) combine the same parts in their own way.
    template <class T>
    struct parts {
        mask special;
        T answer;
        W k;
        T row;
        T t;
    };

    static parts<dd> dd_log_parts(dd x) {
        W w[2] = {x.hi, x.lo};
        parts<dd> r;
        W answer[2];
        r.k = log_reduce<2>(w, r.special, answer);
        r.answer = {answer[0], answer[1]};
        dd const y = {w[0], w[1]};
        W const j = log_row(y.hi);
        W const c = log_point(j);
        dd const d = K::dd_add_d(y, -c);
        dd const n = K::dd_add_d(y, c);
        dd const s = K::dd_div(d, n);
        dd const q = dd_series(s);
        dd const s2 = K::dd_scale(s, word<W>(2.0));
        r.t = K::dd_add(s2, K::dd_mul(s2, q));
        word_set<W, 2> const row = log_table_row<2>(j);
        r.row = {row.w[0], row.w[1]};
        return r;
    }

    static parts<qd> qd_log_parts(qd x) {
        W w[4] = {x.c0, x.c1, x.c2, x.c3};
        parts<qd> r;
        W answer[4];
        r.k = log_reduce<4>(w, r.special, answer);
        r.answer = {answer[0], answer[1], answer[2], answer[3]};
        qd const y = {w[0], w[1], w[2], w[3]};
        W const j = log_row(y.c0);
        W const c = log_point(j);
        qd const d = K::qd_add_d(y, -c);
        qd const n = K::qd_add_d(y, c);
        qd const s = K::qd_div(d, n);
        qd const q = qd_series(s);
        qd const s2 = K::qd_scale(s, word<W>(2.0));
        r.t = K::qd_add(s2, K::qd_mul(s2, q));
        word_set<W, 4> const row = log_table_row<4>(j);
        r.row = {row.w[0], row.w[1], row.w[2], row.w[3]};
        return r;
    }

    // Step 8, then the special answers.
    static dd dd_finish(mask special, dd answer, dd r) {
        auto const nan = either(I::is_nan(r.hi), I::is_nan(r.lo));
        dd const f = K::dd_select(nan, I::dd_nan(), r);
        return K::dd_select(special, answer, f);
    }
    static qd qd_finish(mask special, qd answer, qd r) {
        auto const nan = either(either(I::is_nan(r.c0), I::is_nan(r.c1)),
                                either(I::is_nan(r.c2), I::is_nan(r.c3)));
        qd const f = K::qd_select(nan, I::qd_nan(), r);
        return K::qd_select(special, answer, f);
    }

    // Step 7: (k ln 2 + row) + t, with the k given (k + 1 gives log 2x).
    static dd dd_log_sum(parts<dd> const &p, W k) {
        dd const b = K::dd_add(K::dd_mul_d(constant(dd_ln2), k), p.row);
        return K::dd_add(b, p.t);
    }
    static qd qd_log_sum(parts<qd> const &p, W k) {
        qd const b = K::qd_add(K::qd_mul_d(constant(qd_ln2), k), p.row);
        return K::qd_add(b, p.t);
    }

    // Natural logarithm of a double-double.
    BT_FLATTEN static dd dd_log(dd x) {
        parts<dd> const p = dd_log_parts(x);
        return dd_finish(p.special, p.answer, dd_log_sum(p, p.k));
    }

    // Natural logarithm of a quad-double.
    BT_FLATTEN static qd qd_log(qd x) {
        parts<qd> const p = qd_log_parts(x);
        return qd_finish(p.special, p.answer, qd_log_sum(p, p.k));
    }

    // A constant in every word.
    static dd constant(dd_value const &v) { return {word<W>(v.hi), word<W>(v.lo)}; }
    static qd constant(qd_value const &v) {
        return {word<W>(v.c0), word<W>(v.c1), word<W>(v.c2), word<W>(v.c3)};
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_LOG_HPP
