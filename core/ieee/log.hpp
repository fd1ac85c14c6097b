// IEEE-grade logarithms of bitetra beside the natural logarithm
// (core/fun/log.hpp): log1p, log2, log10, asinh, acosh and atanh of a
// double-double and a quad-double (the kernels ieee_dd_log1p ..
// ieee_qd_atanh), following the conventions of core/ieee/ieee.hpp.  The
// value of an argument is the exact sum of its words; relative error at
// most 2^-100 (double-double) and 2^-204 (quad-double) for results of
// magnitude >= 2^-969 / 2^-863, a few units of 2^-1074 below.
//
// Written once for both number types (the operations of a type through
// log_ops<W, KW>, the kernel operations of dd_kernels / qd_kernels) and
// for every word type W: special arguments are masks, every word runs the
// same sequence on a harmless argument and takes its answer by select; a
// branch no word of a block needs is skipped as a whole (any), and where
// the words of a block need both branches each word takes its own by
// select, so each word has the scalar bits on every instruction set.
//
// Methods.  L(x) is the natural logarithm of core/fun/log.hpp, relative
// error about 2^-102 (dd) / 2^-208 (qd), with its parts x = 2^k y,
// log x = k ln 2 + log c + t.  The series S(s) = s + s q(s) is atanh(s) of
// its step 6 (N = 6 / 13 terms), relative error about 2^-104 / 2^-210 for
// |s| <= 2^-7.5 (the first omitted term below 2^-108.8 / 2^-214.6).
//
//  log1p(x).  Near 0, |x0| < 2^-6.5: log1p(x) = 2 S(s), s = x / (2 + x),
//    |s| < 2^-7.49; 2 + x has a relative error of 2^-105 (2^-211), the
//    quotient a few units more, so 2 S(s) is within about 2^-102 (2^-208)
//    relative.  For |x0| < 2^-500 the quotient is formed on x 2^500 (exact)
//    with q = 0 (its true value is below 2^-1000) and the result scaled
//    back word by word, then renormalised: exact scaling in the normal
//    range, at most 2^-1074 absolute for subnormal results.  Elsewhere:
//    u = 1 + x as K words plus the exact remainder r of the last rounding
//    (the sequence of dd_add_d / qd_add_d with its last sum a two_sum, so
//    1 + x = u + r exactly), and log1p(x) = L(u) + r / u0: r / u is at
//    most 2^-104 (2^-210) and its square is far below the bound.  Here
//    |log1p(x)| > 2^-6.6, so the relative error is that of L plus 2^-104
//    (2^-210) for the last sum.
//  log2(x) = k + (log c + t) / ln 2 and log10(x) = k log10(2) + (log c +
//    t) / ln 10 from the parts of L: exactly k for x = 2^k (then log c = t =
//    0); for k = 0 the result is relative to log c + t; for k != 0 the part
//    in k is at least twice the rest.  Next to 1, log x = t has a gap
//    between its words (t = -u - u^2/2 ... for x = 1 - u), so the product
//    by the constant is the quad-double product that keeps every term of
//    words with gaps (core/ieee/qd_arith.hpp).  Relative error: that of L plus two
//    products and a sum, about 2^-102 (2^-208).
//  atanh(x), odd: for |x0| < 2^-7.5 S(x) directly (no reduction, exact
//    for tiny x, subnormal results included); else (log1p(|x|) -
//    log1p(-|x|)) / 2, two terms of the same sign (no cancellation), 1 - |x|
//    formed exactly by log1p.
//  asinh(x), odd: for |x0| < 2^55 (2^108) log1p(z), z = |x| + x^2 / (1 +
//    sqrt(1 + x^2)), every term positive (relative error of z a few units
//    of 2^-104 / 2^-210, which log1p does not enlarge for z > 0); above,
//    asinh x = log 2|x| + 1/(4x^2) - ... with the correction below 2^-112
//    (2^-218) of the result: the parts of L(|x|) summed with k + 1, no
//    overflow.
//  acosh(x): for x0 < 2^55 (2^108) log1p(z), z = d + sqrt(d (2 + d)),
//    d = x - 1 (exact for x <= 2, Sterbenz), every term positive; for
//    d < 2^-500 the root is formed on d 2^600 and scaled by 2^-300 (exact),
//    so that d (2 + d) keeps its bits.  Above: L(x) summed with k + 1.
//  Every result with a NaN word (only arguments whose words are not
//  normalised and overflow when summed) is NaN in every word; a zero lower
//  word of a result is +0.
//
// Special values (C99 Annex F for binary64): NaN in any word, or
// infinities of both signs, gives 0x7FF8000000000000 in every word; a zero
// value (sign -0 only when every word is -0) gives that zero for log1p,
// asinh, atanh; log1p(-1) = -inf, log1p(x < -1) = NaN, log1p(+inf) = +inf;
// log2 and log10 as log (0 -> -inf, x < 0 -> NaN, 1 -> +0, +inf -> +inf);
// asinh(+-inf) = +-inf; acosh(1) = +0, acosh(x < 1) = NaN, acosh(+inf) =
// +inf; atanh(+-1) = +-inf, atanh(|x| > 1) = NaN, atanh(+-inf) = NaN.
#ifndef BINOTETRA_CORE_IEEE_LOG_HPP
#define BINOTETRA_CORE_IEEE_LOG_HPP

#include <utility>

#include "core/dd/dd.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/fun/log.hpp"
#include "core/fun/log_tables.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The bounds of the branches (above).
constexpr double IEEE_LOG1P_NEAR = 0x1.6a09e667f3bccp-7;  // 2^-6.5 rounded down
constexpr double IEEE_ATANH_NEAR = 0x1.6a09e667f3bccp-8;  // 2^-7.5 rounded down
constexpr double IEEE_LOG_TINY = 0x1p-500;

// The operations of one number type for the logarithms: dd_t<W> (KW = 2)
// and qd_t<W> (KW = 4).
template <class W, unsigned KW>
struct log_ops;

template <class W>
struct log_ops<W, 2> {
    using K = qd_kernels<W>;
    using L = ieee_log_kernels<W>;
    using T = dd_t<W>;
    using scalar = dd_value;
    static constexpr double big = 0x1p55;
    static T c(scalar const &v) { return L::constant(v); }
    static T nan() { return ieee_words<W>::dd_nan(); }
    static T of(W x) { return {x, word<W>(0.0)}; }
    static W lead(T a) { return a.hi; }
    static W rest_sign(T a) { return a.lo; }  // a word with the sign of the rest
    static auto rest_zero(T a) { return a.lo == 0.0; }
    static T add(T a, T b) { return K::dd_add(a, b); }
    static T sub(T a, T b) { return K::dd_sub(a, b); }
    static T mul(T a, T b) { return K::dd_mul(a, b); }
    static T mul_d(T a, W b) { return K::dd_mul_d(a, b); }
    static T div(T a, T b) { return K::dd_div(a, b); }
    static T sqr(T a) { return K::dd_sqr(a); }
    static T sqrt(T a) { return K::dd_sqrt(a); }
    static T mul_gaps(T a, T b) { return K::dd_mul(a, b); }
    static T add_d(T a, W b) { return K::dd_add_d(a, b); }
    static T scale(T a, W f) { return K::dd_scale(a, f); }
    static T neg(T a) { return K::dd_neg(a); }
    template <class M>
    static T pick(M m, T a, T b) {
        return K::dd_select(m, a, b);
    }
    static T series(T s) { return L::dd_series(s); }
    static T log(T x) { return L::dd_log(x); }
    static typename L::template parts<T> log_parts(T x) { return L::dd_log_parts(x); }
    static T log_sum(typename L::template parts<T> const &p, W k) { return L::dd_log_sum(p, k); }
    template <class M>
    static T finish(M special, T answer, T r) {
        return L::dd_finish(special, answer, r);
    }
    static scalar const &inv_ln2() { return dd_inv_ln2; }
    static scalar const &log10_2() { return dd_log10_2; }
    static scalar const &inv_ln10() { return dd_inv_ln10; }
    // The words as an exact normalised number (two_sum); classification of
    // the raw words first.
    static T normalise(T a) { return K::two_sum(a.hi, a.lo); }
    static auto any_nan(T a) { return either(a.hi != a.hi, a.lo != a.lo); }
    // The rounded sum of the words: for a zero value the zero of its sign
    // (-0 only when every word is -0).
    static W word_sum(T a) { return a.hi + a.lo; }
    static auto any_is(T a, W v) { return either(a.hi == v, a.lo == v); }
    // Lower words +0 where zero.
    static T plus_zero(T a) { return {a.hi, a.lo + 0.0}; }
    // 1 + x = u + r exactly (x normalised, x > -1): dd_add_d(x, 1) with the
    // error of its low sum kept.
    static T one_plus(T x, W &r) {
        T const s = K::two_sum(word<W>(1.0), x.hi);
        T const e = K::two_sum(x.lo, s.lo);
        r = e.lo;
        return K::quick_two_sum(s.hi, e.hi);
    }
    // Every word times g, then renormalised.
    static T scale_back(T a, W g) {
        T const b = K::dd_scale(a, g);
        return K::quick_two_sum(b.hi, b.lo);
    }
};

template <class W>
struct log_ops<W, 4> {
    using K = qd_kernels<W>;
    using L = ieee_log_kernels<W>;
    using T = qd_t<W>;
    using scalar = qd_value;
    static constexpr double big = 0x1p108;
    static T c(scalar const &v) { return L::constant(v); }
    static T nan() { return ieee_words<W>::qd_nan(); }
    static T of(W x) {
        W const z = word<W>(0.0);
        return {x, z, z, z};
    }
    static W lead(T a) { return a.c0; }
    static W rest_sign(T a) { return select(a.c1 != 0.0, a.c1, select(a.c2 != 0.0, a.c2, a.c3)); }
    static auto rest_zero(T a) { return both(both(a.c1 == 0.0, a.c2 == 0.0), a.c3 == 0.0); }
    static T add(T a, T b) { return K::qd_add(a, b); }
    static T sub(T a, T b) { return K::qd_sub(a, b); }
    static T mul(T a, T b) { return K::qd_mul(a, b); }
    static T mul_d(T a, W b) { return K::qd_mul_d(a, b); }
    static T div(T a, T b) { return K::qd_div(a, b); }
    static T sqr(T a) { return K::qd_sqr(a); }
    // The root and a product of numbers whose words may have gaps (x - 1
    // has them): the IEEE-grade forms of core/ieee/qd_arith.hpp.
    static T sqrt(T a) { return qd_core<W>::sqrt(a); }
    static T mul_gaps(T a, T b) { return qd_core<W>::mul(a, b); }
    static T add_d(T a, W b) { return K::qd_add_d(a, b); }
    static T scale(T a, W f) { return K::qd_scale(a, f); }
    static T neg(T a) { return K::qd_neg(a); }
    template <class M>
    static T pick(M m, T a, T b) {
        return K::qd_select(m, a, b);
    }
    static T series(T s) { return L::qd_series(s); }
    static T log(T x) { return L::qd_log(x); }
    static typename L::template parts<T> log_parts(T x) { return L::qd_log_parts(x); }
    static T log_sum(typename L::template parts<T> const &p, W k) { return L::qd_log_sum(p, k); }
    template <class M>
    static T finish(M special, T answer, T r) {
        return L::qd_finish(special, answer, r);
    }
    static scalar const &inv_ln2() { return qd_inv_ln2; }
    static scalar const &log10_2() { return qd_log10_2; }
    static scalar const &inv_ln10() { return qd_inv_ln10; }
    static T normalise(T a) { return ieee_qd_kernels<W>::normalise(a); }
    static auto any_nan(T a) {
        return either(either(a.c0 != a.c0, a.c1 != a.c1), either(a.c2 != a.c2, a.c3 != a.c3));
    }
    static W word_sum(T a) { return (a.c0 + a.c1) + (a.c2 + a.c3); }
    static auto any_is(T a, W v) {
        return either(either(a.c0 == v, a.c1 == v), either(a.c2 == v, a.c3 == v));
    }
    static T plus_zero(T a) { return {a.c0, a.c1 + 0.0, a.c2 + 0.0, a.c3 + 0.0}; }
    // 1 + x = u + r exactly: the five-term expansion of qd_add_d(x, 1),
    // renormalised as qd_renorm does, with the last sum a two_sum.
    static T one_plus(T x, W &r) {
        dd_t<W> const s0 = K::two_sum(x.c0, word<W>(1.0));
        dd_t<W> const s1 = K::two_sum(x.c1, s0.lo);
        dd_t<W> const s2 = K::two_sum(x.c2, s1.lo);
        dd_t<W> const s3 = K::two_sum(x.c3, s2.lo);
        W x0 = s0.hi, x1 = s1.hi, x2 = s2.hi, x3 = s3.hi, x4 = s3.lo;
        dd_t<W> q = K::quick_two_sum(x3, x4);
        x4 = q.lo;
        q = K::quick_two_sum(x2, q.hi);
        x3 = q.lo;
        q = K::quick_two_sum(x1, q.hi);
        x2 = q.lo;
        q = K::quick_two_sum(x0, q.hi);
        W const c0 = q.hi;
        x1 = q.lo;
        q = K::quick_two_sum(x3, x4);
        x4 = q.lo;
        q = K::quick_two_sum(x2, q.hi);
        x3 = q.lo;
        q = K::quick_two_sum(x1, q.hi);
        W const c1 = q.hi;
        x2 = q.lo;
        q = K::quick_two_sum(x3, x4);
        x4 = q.lo;
        q = K::quick_two_sum(x2, q.hi);
        W const c2 = q.hi;
        x3 = q.lo;
        q = K::two_sum(x3, x4);
        r = q.lo;
        return {c0, c1, c2, q.hi};
    }
    static T scale_back(T a, W g) {
        T const b = K::qd_scale(a, g);
        return K::qd_renorm(b.c0, b.c1, b.c2, b.c3, word<W>(0.0));
    }
};

template <class W>
struct ieee_log_family {
    using I = ieee_words<W>;
    using mask = decltype(std::declval<W>() < std::declval<W>());

    // The raw words classified and the value normalised: nan (a NaN word,
    // or infinities of both signs), +inf, -inf, finite; x the exact value
    // where finite (0.5 elsewhere, a harmless argument), zero where it is
    // zero (its leading word then the zero of the value's sign).
    template <class T>
    struct input {
        mask nan, pinf, ninf, finite, zero;
        T x;
        W zero_word;  // the value's zero where it is zero
    };

    template <unsigned KW, class T>
    static input<T> classify(T a) {
        using O = log_ops<W, KW>;
        input<T> in;
        W const inf = I::inf_word();
        auto const nan_word = O::any_nan(a);
        auto const p = O::any_is(a, inf);
        auto const n = O::any_is(a, -inf);
        in.nan = either(nan_word, both(p, n));
        in.pinf = both(!in.nan, p);
        in.ninf = both(!in.nan, n);
        in.finite = !either(in.nan, either(p, n));
        in.x = O::normalise(O::pick(in.finite, a, O::of(word<W>(0.5))));
        in.zero = both(in.finite, O::lead(in.x) == 0.0);
        in.zero_word = O::word_sum(a);
        return in;
    }

    // log1p of a finite normalised x > -1 (no special values).
    template <unsigned KW, class T>
    static T log1p_value(T x) {
        using O = log_ops<W, KW>;
        W const zero = word<W>(0.0);
        auto const near = word_abs(O::lead(x)) < IEEE_LOG1P_NEAR;
        T r_near = O::of(zero);
        T r_far = O::of(zero);
        if (any(near)) {
            T const xn = O::pick(near, x, O::of(zero));
            auto const tiny = word_abs(O::lead(xn)) < IEEE_LOG_TINY;
            W const up = select(tiny, word<W>(0x1p500), word<W>(1.0));
            W const down = select(tiny, word<W>(0x1p-500), word<W>(1.0));
            T const n = O::add_d(xn, word<W>(2.0));
            T const s = O::div(O::scale(xn, up), n);
            T const q = O::pick(tiny, O::of(zero), O::series(s));
            T const s2 = O::scale(s, word<W>(2.0));
            r_near = O::scale_back(O::add(s2, O::mul(s2, q)), down);
        }
        if (!all(near)) {
            T const xf = O::pick(near, O::of(word<W>(1.0)), x);
            W r;
            T const u = O::one_plus(xf, r);
            r_far = O::add_d(O::log(u), r / O::lead(u));
        }
        return O::pick(near, r_near, r_far);
    }

    // The last steps of every function: a NaN word makes the result NaN,
    // the special answers, and zero lower words +0.
    template <unsigned KW, class T>
    static T finish(mask special, T answer, T r) {
        using O = log_ops<W, KW>;
        return O::plus_zero(O::finish(special, answer, r));
    }

    template <unsigned KW, class T>
    static T log1p(T a) {
        using O = log_ops<W, KW>;
        input<T> const in = classify<KW>(a);
        W const x0 = O::lead(in.x);
        W const inf = I::inf_word();
        auto const minus_one = both(in.finite, both(x0 == -1.0, O::rest_zero(in.x)));
        auto const below =
            both(in.finite, either(x0 < -1.0, both(x0 == -1.0, O::rest_sign(in.x) < 0.0)));
        auto const nan = either(either(in.nan, in.ninf), below);
        auto const special = either(either(nan, in.pinf), either(in.zero, minus_one));
        T answer = O::of(in.zero_word);  // a zero value
        answer = O::pick(minus_one, O::of(-inf), answer);
        answer = O::pick(in.pinf, O::of(inf), answer);
        answer = O::pick(nan, O::nan(), answer);
        T const x = O::pick(special, O::of(word<W>(0.5)), in.x);
        return finish<KW>(special, answer, log1p_value<KW>(x));
    }

    // The value of finite words, normalised (the logarithm's parts decide by
    // the leading word, so an unnormalised x whose lower words outweigh its
    // leading word must be normalised first); words with a NaN or an
    // infinity, and words whose normalised number would overflow (the parts
    // scale those and stay finite), as they are.
    template <unsigned KW, class T>
    static T value_of(T a) {
        using O = log_ops<W, KW>;
        W const inf = I::inf_word();
        auto const finite = !either(O::any_nan(a), either(O::any_is(a, inf), O::any_is(a, -inf)));
        T const n = O::normalise(O::pick(finite, a, O::of(word<W>(0.5))));
        return O::pick(both(finite, I::finite(O::lead(n))), n, a);
    }

    // log2 and log10 from the parts of the logarithm of the value.
    template <unsigned KW, class T>
    static T log2(T a) {
        using O = log_ops<W, KW>;
        auto const p = O::log_parts(value_of<KW>(a));
        T const m = O::add(p.row, p.t);
        T const r = O::add_d(O::mul_gaps(m, O::c(O::inv_ln2())), p.k);
        return finish<KW>(p.special, p.answer, r);
    }

    template <unsigned KW, class T>
    static T log10(T a) {
        using O = log_ops<W, KW>;
        auto const p = O::log_parts(value_of<KW>(a));
        T const m = O::add(p.row, p.t);
        T const r = O::add(O::mul_d(O::c(O::log10_2()), p.k), O::mul_gaps(m, O::c(O::inv_ln10())));
        return finish<KW>(p.special, p.answer, r);
    }

    // log 2x for x >= 2^55 (2^108): the parts of log x with k + 1.
    template <unsigned KW, class T>
    static T log_twice(T x) {
        using O = log_ops<W, KW>;
        auto const p = O::log_parts(x);
        return O::log_sum(p, p.k + 1.0);
    }

    template <unsigned KW, class T>
    static T asinh(T a) {
        using O = log_ops<W, KW>;
        input<T> const in = classify<KW>(a);
        W const x0 = O::lead(in.x);
        W const inf = I::inf_word();
        auto const special = either(either(in.nan, in.zero), either(in.pinf, in.ninf));
        T answer = O::of(in.zero_word);
        answer = O::pick(in.pinf, O::of(inf), answer);
        answer = O::pick(in.ninf, O::of(-inf), answer);
        answer = O::pick(in.nan, O::nan(), answer);
        auto const negative = x0 < 0.0;
        T const ax = O::pick(special, O::of(word<W>(0.5)), O::pick(negative, O::neg(in.x), in.x));
        auto const big = O::lead(ax) >= O::big;
        T r_mid = O::of(word<W>(0.0));
        T r_big = r_mid;
        if (!all(big)) {
            T const xm = O::pick(big, O::of(word<W>(1.0)), ax);
            T const sq = O::sqr(xm);
            T const root = O::sqrt(O::add_d(sq, word<W>(1.0)));
            T const z = O::add(xm, O::div(sq, O::add_d(root, word<W>(1.0))));
            r_mid = log1p_value<KW>(z);
        }
        if (any(big)) {
            r_big = log_twice<KW>(O::pick(big, ax, O::of(word<W>(1.0))));
        }
        T const r = O::pick(big, r_big, r_mid);
        return finish<KW>(special, answer, O::pick(negative, O::neg(r), r));
    }

    template <unsigned KW, class T>
    static T acosh(T a) {
        using O = log_ops<W, KW>;
        input<T> const in = classify<KW>(a);
        W const x0 = O::lead(in.x);
        W const inf = I::inf_word();
        auto const one = both(in.finite, both(x0 == 1.0, O::rest_zero(in.x)));
        auto const below =
            both(in.finite, either(x0 < 1.0, both(x0 == 1.0, O::rest_sign(in.x) < 0.0)));
        auto const nan = either(either(in.nan, in.ninf), below);
        auto const special = either(either(nan, in.pinf), one);
        T answer = O::of(word<W>(0.0));
        answer = O::pick(in.pinf, O::of(inf), answer);
        answer = O::pick(nan, O::nan(), answer);
        T const x = O::pick(special, O::of(word<W>(2.0)), in.x);
        auto const big = O::lead(x) >= O::big;
        T r_mid = O::of(word<W>(0.0));
        T r_big = r_mid;
        if (!all(big)) {
            T const xm = O::pick(big, O::of(word<W>(2.0)), x);
            T const d = O::add_d(xm, word<W>(-1.0));
            auto const tiny = O::lead(d) < IEEE_LOG_TINY;
            W const up = select(tiny, word<W>(0x1p600), word<W>(1.0));
            W const down = select(tiny, word<W>(0x1p-300), word<W>(1.0));
            T const prod = O::mul_gaps(O::scale(d, up), O::add_d(d, word<W>(2.0)));
            T const z = O::add(d, O::scale(O::sqrt(prod), down));
            r_mid = log1p_value<KW>(z);
        }
        if (any(big)) {
            r_big = log_twice<KW>(O::pick(big, x, O::of(word<W>(2.0))));
        }
        return finish<KW>(special, answer, O::pick(big, r_big, r_mid));
    }

    template <unsigned KW, class T>
    static T atanh(T a) {
        using O = log_ops<W, KW>;
        input<T> const in = classify<KW>(a);
        W const x0 = O::lead(in.x);
        W const inf = I::inf_word();
        W const ax0 = word_abs(x0);
        // The sign of the rest relative to the leading word's.
        W const rest = O::rest_sign(in.x);
        auto const rest_out = either(both(x0 > 0.0, rest > 0.0), both(x0 < 0.0, rest < 0.0));
        auto const unit = both(in.finite, both(ax0 == 1.0, O::rest_zero(in.x)));
        auto const beyond = both(in.finite, either(ax0 > 1.0, both(ax0 == 1.0, rest_out)));
        auto const nan = either(either(in.nan, either(in.pinf, in.ninf)), beyond);
        auto const special = either(either(nan, in.zero), unit);
        T answer = O::of(in.zero_word);
        answer = O::pick(unit, O::of(select(x0 < 0.0, -inf, inf)), answer);
        answer = O::pick(nan, O::nan(), answer);
        auto const negative = x0 < 0.0;
        T const ax = O::pick(special, O::of(word<W>(0.5)), O::pick(negative, O::neg(in.x), in.x));
        auto const near = O::lead(ax) < IEEE_ATANH_NEAR;
        T r_near = O::of(word<W>(0.0));
        T r_far = r_near;
        if (any(near)) {
            T const xn = O::pick(near, ax, O::of(word<W>(0.0)));
            r_near = O::add(xn, O::mul(xn, O::series(xn)));
        }
        if (!all(near)) {
            T const xf = O::pick(near, O::of(word<W>(0.5)), ax);
            T const up = log1p_value<KW>(xf);
            T const down = log1p_value<KW>(O::neg(xf));
            r_far = O::scale(O::sub(up, down), word<W>(0.5));
        }
        T const r = O::pick(near, r_near, r_far);
        return finish<KW>(special, answer, O::pick(negative, O::neg(r), r));
    }

    // The kernels of the exports.
    BT_FLATTEN static dd_t<W> ieee_dd_log1p(dd_t<W> a) { return log1p<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_log1p(qd_t<W> a) { return log1p<4>(a); }
    BT_FLATTEN static dd_t<W> ieee_dd_log2(dd_t<W> a) { return log2<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_log2(qd_t<W> a) { return log2<4>(a); }
    BT_FLATTEN static dd_t<W> ieee_dd_log10(dd_t<W> a) { return log10<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_log10(qd_t<W> a) { return log10<4>(a); }
    BT_FLATTEN static dd_t<W> ieee_dd_asinh(dd_t<W> a) { return asinh<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_asinh(qd_t<W> a) { return asinh<4>(a); }
    BT_FLATTEN static dd_t<W> ieee_dd_acosh(dd_t<W> a) { return acosh<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_acosh(qd_t<W> a) { return acosh<4>(a); }
    BT_FLATTEN static dd_t<W> ieee_dd_atanh(dd_t<W> a) { return atanh<2>(a); }
    BT_FLATTEN static qd_t<W> ieee_qd_atanh(qd_t<W> a) { return atanh<4>(a); }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_LOG_HPP
