// IEEE-grade quad-double arithmetic: a + b, a - b, a * b, a / b and sqrt(a)
// over the whole binary64 range, with bitetra's conventions (core/ieee/ieee.hpp).
//
// The value of an operand is the exact sum of its four words.  Each kernel
// has two paths, chosen lane by lane:
//
//   fast     operands whose words pass the normalisation check (below),
//            finite and in the middle of the range, where every exact
//            product of core/dd/dd.hpp is exact: the sequences of qd_core
//            (a sum: qd_add's expansion with an exact renormalisation; a
//            product: qd_mul's terms, one more of them kept for words with
//            gaps; a root: qd_sqrt's Newton steps with that product) and
//            qd_div of core/qd/qd.hpp, the signs of zeros and the zero lower
//            words set by the binary64 rules.  A fast result counts only
//            where it passes the normalisation check too (and a sum where
//            it does not cancel beyond 2^-48 of the larger operand);
//   careful  every other lane, one element at a time in plain binary64
//            code (qd_careful_lanes, qd_careful): the operands first rounded
//            to their canonical form (below), the special values decided on
//            the values, a sum formed exactly in fixed point and rounded
//            once per word (exact_sum), a product, quotient or root
//            formed by the fast sequence on operands scaled by exact powers
//            of two to [1/2, 1) and the result scaled back.
//
// A block of lanes runs the fast sequence, tests its mask with all() and
// runs the careful path only then, merging lane by lane: every lane gets
// exactly the bits of the scalar (double) instantiation, whatever the width
// of the block.
//
// The normalisation check.  Words c0 .. c3 pass when fl(ck + c(k+1)) = ck
// for k = 0, 1, 2.  Then |c(k+1)| <= ulp(ck)/2 (at a tie, and in the binade
// below a power of two, only on one side), a zero word has only zeros below
// it, and a NaN fails.  Words that pass are used as they are (the nearest
// normalised number of a normalised number is itself).
//
// The canonical form of a value S (exact_sum::round_words): c0 the
// binary64 nearest to S (ties to even), c1 the binary64 nearest to S - c0,
// c2 nearest to S - c0 - c1, c3 nearest to S - c0 - c1 - c2, each remainder
// exact in fixed point; the form the decimal parser gives, normalised by
// construction.  The remainders of a sum of binary64 words are multiples of
// 2^-1074 and a remainder below 2^-1022 is a binary64 number itself, so the
// form is exact when S is the sum of its first four canonical words (as for
// every value whose bits span at most 212 places, such as that of
// (1, 3, 0, 0): each word takes the top 53 of what is left, and the rest
// starts below half its ulp; and, as the tests check, for the words of any
// normalised number rewritten by exact two_sum steps and exchanges, gaps
// between its words included); otherwise it errs by at most ulp(c3)/2
// <= 2^-212 |S| (for |S| >= 2^-863).  Four words spread over more bits
// (1 + 2^-100 + 2^-200 + 2^-300, each with a full significand) do not fit
// in four canonical words and are rounded so.  A value at or beyond
// 2^1024 - 2^970 (where c0 rounds past DBL_MAX) becomes an infinity.
//
// Error bounds, relative, for every pair of finite operands (their values
// after the rounding above) and results of magnitude >= 2^-863; below, the
// error is a few units of 2^-1074.  M = max(|a|, |b|).
//   a + b, a - b   <= 2^-208.  Fast: the five terms of qd_add's expansion
//                  equal a + b but for the plain roundings of terms of order
//                  2^-208 M and below (three_sum2's error word, the sum e),
//                  at most about 2^-258.5 M with the quick_two_sum steps left
//                  on such terms in the renormalisation; the renormalisation
//                  is otherwise exact and adds ulp(c3)/2 <= 2^-213 |a + b|.
//                  With |a + b| >= 2^-48 M this is below 2^-210 |a + b|.
//                  Careful: the canonical form of the exact sum, <= 2^-212.
//   a * b          <= 2^-206 (argued to about that, measured 2^-209.7).
//                  The terms left out (a1 b3, a2 b2, a3 b1 and smaller) are
//                  <= 3.01 * 2^-212 |a0 b0|; the four plain products of order
//                  2^-159 round within 2^-213 |a0 b0| each; the eight
//                  roundings of the fourth-rank sum are each within 2^-54 of
//                  a partial sum of at most about 2^-154.6 |a0 b0|, which
//                  sums to about 2^-205.6 if every term took its largest
//                  value at once (they cannot: the largest lower words give
//                  211.2 bits); the renormalisation adds ulp(c3)/2.
//   a / b          <= 2^-206 (measured 2^-213.3): qd_div's five quotient
//                  terms, each remainder formed within a few units of
//                  2^-212 of the dividend, the fifth term not subtracted.
//   sqrt(a)        <= 2^-206 (measured 2^-208.5): three Newton steps from
//                  53 bits on the reciprocal root (53 -> 106 -> 212 bits),
//                  each within the product and sum errors above, and the
//                  final product a x.
// Measured against MPFR at 448 bits by tests/bitetra/test_ieee_qd.cpp and
// the accuracy program (docs/accuracy.md).
//
// Range.  The fast path of a product needs |a0|, |b0| <= 2^990 and
// 2^-900 <= |a0 b0| <= 2^1000 (or a zero or underflowing product a0 b0);
// of a quotient 2^-600 <= |b0|, |a0|, |a0 / b0| <= 2^600 (or a zero
// dividend); of a root 2^-600 <= a0 <= 2^600 (beyond, the iterate's lower
// words fall out of the range); of a sum |a0|, |b0| < 2^1020.  There split()
// and the exact products are exact and no intermediate overflows.  Outside,
// the careful path scales by exact powers of two, so no intermediate
// overflows and no NaN arises from a finite exact result; a result is
// ±inf exactly when its canonical leading word rounds past DBL_MAX
// (magnitude >= 2^1024 - 2^970), and a subnormal result is rounded word by
// word (twice at most, an error of a few units of 2^-1074) and put into the
// canonical form.
//
// Special values, on the values: NaN in any word of an operand gives NaN;
// an operand with infinite words of one sign is that infinity, of both
// signs NaN; x + inf = inf, inf - inf = NaN, 0 * inf = NaN, x / ±0 = ±inf
// by the sign rule, 0/0 and inf/inf NaN, x/inf = ±0; sqrt(+inf) = +inf,
// sqrt(±0) = ±0, a negative value NaN.  Zero results carry the binary64
// sign: -0 + -0 = -0, x - x = +0, -0 * 5 = -0.  The lower words of a zero
// or infinite result are +0; a NaN result is 0x7FF8000000000000 in every
// word.  The sign of a zero operand is the sign of its leading word when
// its lower words are zeros, +0 when non-zero words cancel.
#ifndef BINOTETRA_CORE_IEEE_QD_ARITH_HPP
#define BINOTETRA_CORE_IEEE_QD_ARITH_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/ieee/exact_sum.hpp"
#include "core/ieee/ieee.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// ---------------------------------------------------------------------------
// The product and the root on normalised operands
// ---------------------------------------------------------------------------

// a * b and sqrt(a) in the middle of the range, for words with gaps too.
template <class W>
struct qd_core {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using k = qd_kernels<W>;

    // The normalised form of the expansion x0 + .. + x4, |xk| of about
    // 2^-53k M, whose leading term is not cancelled (|x0 + .. + x4| >=
    // 2^-48 M): the three passes of qd_renorm, each from the small end, with
    // two_sum instead of quick_two_sum wherever the first operand is a term
    // of order 2^-159 M or more.  A term of the expansion, or an error of a
    // pass, can be far smaller than its rank (cancellation of a1 + b1, gaps
    // between words), and quick_two_sum(x, y) with |x| < |y| loses up to
    // 2^-53 |y|; two_sum is exact in any order.  A quick_two_sum left on
    // terms of order 2^-212 M loses at most 2^-265 M.  Where qd_renorm's
    // steps are exact the two give the same words.
    [[gnu::always_inline]] static qd renorm(W x0, W x1, W x2, W x3, W x4) {
        dd r = k::quick_two_sum(x3, x4);
        x4 = r.lo;
        r = k::two_sum(x2, r.hi);
        x3 = r.lo;
        r = k::two_sum(x1, r.hi);
        x2 = r.lo;
        r = k::two_sum(x0, r.hi);
        W const c0 = r.hi;
        x1 = r.lo;
        r = k::quick_two_sum(x3, x4);
        x4 = r.lo;
        r = k::two_sum(x2, r.hi);
        x3 = r.lo;
        r = k::two_sum(x1, r.hi);
        W const c1 = r.hi;
        x2 = r.lo;
        r = k::quick_two_sum(x3, x4);
        x4 = r.lo;
        r = k::two_sum(x2, r.hi);
        W const c2 = r.hi;
        x3 = r.lo;
        W const c3 = x3 + x4;
        return {c0, c1, c2, c3};
    }

    // a + b: the expansion of qd_add (the components of equal rank added
    // with two_sum, the errors carried into the next rank, only terms of
    // order 2^-212 M summed with plain roundings, M = max(|a|, |b|), so the
    // five terms equal a + b within a few units of 2^-264 M), normalised by
    // renorm above instead of qd_renorm, whose quick_two_sum steps lose
    // bits when the leading terms cancel.  Relative error <= 2^-210 while
    // |a + b| >= 2^-48 M.
    [[gnu::always_inline]] static qd add(qd a, qd b) {
        dd const s0 = k::two_sum(a.c0, b.c0);
        dd const s1 = k::two_sum(a.c1, b.c1);
        dd const s1c = k::two_sum(s1.hi, s0.lo);
        dd const s2 = k::two_sum(a.c2, b.c2);
        three_sum_t<W> const s2c = k::three_sum(s2.hi, s1.lo, s1c.lo);
        dd const s3 = k::two_sum(a.c3, b.c3);
        dd const s3c = k::three_sum2(s3.hi, s2.lo, s2c.u);
        W const e = (s2c.v + s3c.lo) + s3.lo;
        return renorm(s0.hi, s1c.hi, s2c.s, s3c.hi, e);
    }

    // a * b: the terms of qd_mul (the six products of order up to 2^-106
    // with their exact errors, the four of order 2^-159 plainly), but the
    // first-order sum p2 + p1 + q0 by three_sum, its third word carried into
    // the fourth: with gaps between the words (a1 far below ulp(a0)) the two
    // errors of that sum no longer add exactly, and qd_mul's one rounding of
    // them loses bits at 2^-159.  Every other rounding is of a term of order
    // 2^-159 or below, gaps or not.
    [[gnu::always_inline]] static qd mul(qd a, qd b) {
        dd const a0 = k::split(a.c0), a1 = k::split(a.c1), a2 = k::split(a.c2);
        dd const b0 = k::split(b.c0), b1 = k::split(b.c1), b2 = k::split(b.c2);
        dd const p0 = k::two_prod_ss(a.c0, a0, b.c0, b0);
        dd const p1 = k::two_prod_ss(a.c0, a0, b.c1, b1);
        dd const p2 = k::two_prod_ss(a.c1, a1, b.c0, b0);
        three_sum_t<W> const s1 = k::three_sum(p2.hi, p1.hi, p0.lo);  // (s1, r, t)
        dd const p3 = k::two_prod_ss(a.c0, a0, b.c2, b2);
        dd const p4 = k::two_prod_ss(a.c1, a1, b.c1, b1);
        dd const p5 = k::two_prod_ss(a.c2, a2, b.c0, b0);
        three_sum_t<W> const abc = k::three_sum(p1.lo, s1.u, p2.lo);
        three_sum_t<W> const def = k::three_sum(p4.hi, p3.hi, p5.hi);
        dd const s2 = k::two_sum(abc.s, def.s);
        dd const hi = k::two_sum(abc.u, def.u);
        dd const jk = k::two_sum(hi.hi, s2.lo);
        W const s4 = jk.lo + ((def.v + abc.v) + hi.lo);
        W s3 = jk.hi + s1.v;
        s3 = s3 + a.c0 * b.c3;
        s3 = s3 + a.c1 * b.c2;
        s3 = s3 + a.c2 * b.c1;
        s3 = s3 + a.c3 * b.c0;
        s3 = s3 + p3.lo;
        s3 = s3 + p4.lo;
        s3 = s3 + p5.lo;
        return k::qd_renorm(p0.hi, s1.s, s2.hi, s3, s4);
    }

    // sqrt(a) for a0 > 0: the Newton steps of qd_sqrt on the reciprocal
    // root x, x <- x + x (1/2 - (a/2) x^2), with the products that take
    // a by mul above (a may have gaps between its words), and the root a x.
    [[gnu::always_inline]] static qd sqrt(qd a) {
        W const zero = word<W>(0.0);
        qd x = {1.0 / word_sqrt(a.c0), zero, zero, zero};
        qd const h = {0.5 * a.c0, 0.5 * a.c1, 0.5 * a.c2, 0.5 * a.c3};
        for (int step = 0; step < 3; ++step) {
            qd t = k::qd_sqr(x);
            t = mul(h, t);
            t = k::qd_add_d(k::qd_neg(t), word<W>(0.5));
            t = k::qd_mul(t, x);
            x = k::qd_add(x, t);
        }
        return mul(a, x);
    }
};

// ---------------------------------------------------------------------------
// The careful path, one element at a time
// ---------------------------------------------------------------------------

struct qd_careful {
    using words = ieee_words<double>;
    using k = qd_kernels<double>;

    static qd_value nan() { return words::qd_nan(); }
    static qd_value infinity(bool negative) {
        double const inf = words::inf_word();
        return {negative ? -inf : inf, 0.0, 0.0, 0.0};
    }
    static qd_value zero(bool negative) { return {negative ? -0.0 : 0.0, 0.0, 0.0, 0.0}; }
    static bool is_zero(qd_value const &a) { return a.c0 == 0.0; }
    static bool is_inf(qd_value const &a) { return std::isinf(a.c0); }
    static bool is_nan(qd_value const &a) { return std::isnan(a.c0); }
    static bool sign(double x) { return std::signbit(x); }

    // The nearest normalised quad-double of the exact sum of the words:
    // words that pass the normalisation check unchanged but for +0 in zero
    // lower words; otherwise the canonical form, ±inf where it overflows; a
    // NaN word, or infinite words of both signs, NaN; infinite words of one
    // sign that infinity.  A zero sum is -0 only when the leading word is
    // -0 and the lower words are zeros.
    static qd_value normalise(qd_value a) {
        double const w[4] = {a.c0, a.c1, a.c2, a.c3};
        bool pos_inf = false;
        bool neg_inf = false;
        for (double x : w) {
            if (std::isnan(x)) {
                return nan();
            }
            pos_inf = pos_inf || x == HUGE_VAL;
            neg_inf = neg_inf || x == -HUGE_VAL;
        }
        if (pos_inf && neg_inf) {
            return nan();
        }
        if (pos_inf || neg_inf) {
            return infinity(neg_inf);
        }
        if (a.c0 + a.c1 == a.c0 && a.c1 + a.c2 == a.c1 && a.c2 + a.c3 == a.c2) {
            return {a.c0, a.c1 + 0.0, a.c2 + 0.0, a.c3 + 0.0};
        }
        exact_sum s;
        for (double x : w) {
            s.add(x);
        }
        qd_value r = s.round_words();
        if (r.c0 == 0.0 && a.c1 == 0.0 && a.c2 == 0.0 && a.c3 == 0.0) {
            r.c0 = a.c0;  // (±0, zeros): the sign of the leading word
        }
        return r;
    }

    static qd_value add(qd_value a, qd_value b) {
        a = normalise(a);
        b = normalise(b);
        if (is_nan(a) || is_nan(b)) {
            return nan();
        }
        if (is_inf(a) || is_inf(b)) {
            if (is_inf(a) && is_inf(b) && a.c0 != b.c0) {
                return nan();
            }
            return is_inf(a) ? a : b;
        }
        if (is_zero(a) && is_zero(b)) {
            return zero(sign(a.c0) && sign(b.c0));
        }
        exact_sum s;
        s.add(a.c0);
        s.add(a.c1);
        s.add(a.c2);
        s.add(a.c3);
        s.add(b.c0);
        s.add(b.c1);
        s.add(b.c2);
        s.add(b.c3);
        return s.round_words();  // an exact zero is +0
    }

    // 2^m for any integer m, applied to x as at most two exact scalings
    // (pow2 covers -1074 .. 1023): x 2^m rounded at most twice.
    static double scale_word(double x, int m) {
        int const m1 = m / 2;
        return (x * pow2(m1)) * pow2(m - m1);
    }
    static qd_value scale(qd_value a, int m) {
        return {scale_word(a.c0, m), scale_word(a.c1, m), scale_word(a.c2, m), scale_word(a.c3, m)};
    }
    // The exponent e of x = f 2^e, f in [1/2, 1), for a finite non-zero x.
    static int exponent(double x) {
        int e = 0;
        (void)std::frexp(x, &e);
        return e;
    }

    // r 2^m for a finite non-zero r near [1/4, 2): canonical, ±inf where the
    // leading word rounds past DBL_MAX, ±0 (the sign of r) where every word
    // vanishes.
    static qd_value scale_out(qd_value r, int m) {
        bool const negative = sign(r.c0);
        r = normalise_always(r);
        if (exponent(r.c0) + m > 1024) {
            return infinity(negative);
        }
        qd_value const s = scale(r, m);
        qd_value const n = normalise_always(s);
        if (n.c0 == 0.0) {
            return zero(negative);
        }
        return n;
    }
    // The canonical form of finite words.
    static qd_value normalise_always(qd_value a) {
        exact_sum s;
        s.add(a.c0);
        s.add(a.c1);
        s.add(a.c2);
        s.add(a.c3);
        return s.round_words();
    }

    static qd_value mul(qd_value a, qd_value b) {
        a = normalise(a);
        b = normalise(b);
        if (is_nan(a) || is_nan(b)) {
            return nan();
        }
        bool const negative = sign(a.c0) != sign(b.c0);
        if (is_inf(a) || is_inf(b)) {
            return is_zero(a) || is_zero(b) ? nan() : infinity(negative);
        }
        if (is_zero(a) || is_zero(b)) {
            return zero(negative);
        }
        int const ea = exponent(a.c0);
        int const eb = exponent(b.c0);
        qd_value const p = qd_core<double>::mul(scale(a, -ea), scale(b, -eb));
        return scale_out(p, ea + eb);
    }

    static qd_value div(qd_value a, qd_value b) {
        a = normalise(a);
        b = normalise(b);
        if (is_nan(a) || is_nan(b)) {
            return nan();
        }
        bool const negative = sign(a.c0) != sign(b.c0);
        if (is_inf(a)) {
            return is_inf(b) ? nan() : infinity(negative);
        }
        if (is_inf(b)) {
            return zero(negative);
        }
        if (is_zero(b)) {
            return is_zero(a) ? nan() : infinity(negative);
        }
        if (is_zero(a)) {
            return zero(negative);
        }
        int const ea = exponent(a.c0);
        int const eb = exponent(b.c0);
        qd_value const q = k::qd_div(scale(a, -ea), scale(b, -eb));
        return scale_out(q, ea - eb);
    }

    static qd_value sqrt(qd_value a) {
        a = normalise(a);
        if (is_nan(a)) {
            return nan();
        }
        if (is_zero(a)) {
            return a;  // ±0
        }
        if (sign(a.c0)) {
            return nan();
        }
        if (is_inf(a)) {
            return a;
        }
        // a = a' 4^h with a' in [1/4, 2): sqrt(a) = sqrt(a') 2^h.
        int const h = exponent(a.c0) / 2;
        qd_value const r = qd_core<double>::sqrt(scale(a, -2 * h));
        return scale_out(r, h);
    }
};

// The careful path of a block: words[0 .. 3] hold the fast results, [4 ..
// 11] the operands a and b, [12] 1 where the fast result stands and 0
// where it does not, one row of `width` lanes each; f(a_j, b_j), one
// element at a time in binary64 code (the bits of the scalar f), replaces
// the result of every lane j with a 0.  Out of line and on memory, so
// that the lane kernels keep no value alive across a call.
template <unsigned width, class F>
[[gnu::noinline]] void qd_careful_lanes(double (*words)[width], F f) {
    for (unsigned j = 0; j < width; ++j) {
        if (words[12][j] == 0.0) {
            qd_value const r = f(qd_value{words[4][j], words[5][j], words[6][j], words[7][j]},
                                 qd_value{words[8][j], words[9][j], words[10][j], words[11][j]});
            words[0][j] = r.c0;
            words[1][j] = r.c1;
            words[2][j] = r.c2;
            words[3][j] = r.c3;
        }
    }
}

// ---------------------------------------------------------------------------
// The kernels on a word type
// ---------------------------------------------------------------------------

template <class W>
struct ieee_qd_kernels {
    using qd = qd_t<W>;
    using k = qd_kernels<W>;

    // Where the words pass the normalisation check (false for NaN).
    [[gnu::always_inline]] static auto normalised(qd a) {
        return both(both(a.c0 + a.c1 == a.c0, a.c1 + a.c2 == a.c1), a.c2 + a.c3 == a.c2);
    }
    // Where |x| lies in [lo, hi].
    [[gnu::always_inline]] static auto within(W x, double lo, double hi) {
        W const m = word_abs(x);
        return both(m >= word<W>(lo), m <= word<W>(hi));
    }
    // The lower words with +0 for -0 (x + 0 = x for every other x).
    [[gnu::always_inline]] static qd plus_zero_lower(qd r) {
        W const z = word<W>(0.0);
        return {r.c0, r.c1 + z, r.c2 + z, r.c3 + z};
    }
    // r, or (z, +0, +0, +0) where r's leading word is zero.
    [[gnu::always_inline]] static qd zero_rule(qd r, W z) {
        auto const zero = r.c0 == word<W>(0.0);
        W const pz = word<W>(0.0);
        return {select(zero, z, r.c0), select(zero, pz, r.c1), select(zero, pz, r.c2),
                select(zero, pz, r.c3)};
    }
    // The fast result where fast holds and the result passes the
    // normalisation check (a renormalisation can leave a word just above
    // half an ulp of the one before at a tie), f lane by lane elsewhere.
    template <class M, class F>
    [[gnu::always_inline]] static qd merge(M fast_operands, qd r, qd a, qd b, F f) {
        auto const fast = both(fast_operands, normalised(r));
        if (all(fast)) {
            return r;
        }
        constexpr unsigned width = word_width<W>::value;
        double words[13][width];
        W const w[13] = {r.c0,
                         r.c1,
                         r.c2,
                         r.c3,
                         a.c0,
                         a.c1,
                         a.c2,
                         a.c3,
                         b.c0,
                         b.c1,
                         b.c2,
                         b.c3,
                         select(fast, word<W>(1.0), word<W>(0.0))};
        for (unsigned i = 0; i < 13; ++i) {
            store_word(words[i], w[i]);
        }
        qd_careful_lanes<width>(words, f);
        return {load_word<W>(words[0]), load_word<W>(words[1]), load_word<W>(words[2]),
                load_word<W>(words[3])};
    }

    // The nearest normalised quad-double of the exact sum of a's words
    // (qd_careful::normalise); words that pass the check stay as they are.
    [[gnu::always_inline]] static qd normalise(qd a) {
        auto const fast = both(normalised(a), ieee_words<W>::finite(a.c0));
        qd const r = zero_rule(plus_zero_lower(a), a.c0);
        return merge(fast, r, a, a, [](qd_value x, qd_value) { return qd_careful::normalise(x); });
    }

    [[gnu::always_inline]] static qd add(qd a, qd b) {
        W const big = word_abs(a.c0);
        W const bb = word_abs(b.c0);
        W const larger = select(big > bb, big, bb);
        qd const s = qd_core<W>::add(a, b);
        // Where the sum is zero, both operands are zeros or it cancels
        // exactly: the binary64 sum of the leading words gives the sign.
        auto const fast = both(both(both(normalised(a), normalised(b)),
                                    both(big < word<W>(0x1p1020), bb < word<W>(0x1p1020))),
                               either(word_abs(s.c0) >= larger * 0x1p-48, s.c0 == word<W>(0.0)));
        qd const r = zero_rule(plus_zero_lower(s), a.c0 + b.c0);
        return merge(fast, r, a, b, qd_careful::add);
    }

    [[gnu::always_inline]] static qd sub(qd a, qd b) { return add(a, k::qd_neg(b)); }

    [[gnu::always_inline]] static qd mul(qd a, qd b) {
        W const p = a.c0 * b.c0;
        auto const fast =
            both(both(both(normalised(a), normalised(b)),
                      both(word_abs(a.c0) <= word<W>(0x1p990), word_abs(b.c0) <= word<W>(0x1p990))),
                 either(within(p, 0x1p-900, 0x1p1000), p == word<W>(0.0)));
        qd const r = zero_rule(plus_zero_lower(qd_core<W>::mul(a, b)), p);
        return merge(fast, r, a, b, qd_careful::mul);
    }

    [[gnu::always_inline]] static qd div(qd a, qd b) {
        W const q = a.c0 / b.c0;
        auto const fast =
            both(both(both(normalised(a), normalised(b)), within(b.c0, 0x1p-600, 0x1p600)),
                 either(both(within(a.c0, 0x1p-600, 0x1p600), within(q, 0x1p-600, 0x1p600)),
                        a.c0 == word<W>(0.0)));
        qd const r = zero_rule(plus_zero_lower(k::qd_div(a, b)), q);
        return merge(fast, r, a, b, qd_careful::div);
    }

    [[gnu::always_inline]] static qd sqrt(qd a) {
        auto const fast =
            both(both(normalised(a), a.c0 >= word<W>(0x1p-600)), a.c0 <= word<W>(0x1p600));
        qd const r = plus_zero_lower(qd_core<W>::sqrt(a));
        return merge(fast, r, a, a, [](qd_value x, qd_value) { return qd_careful::sqrt(x); });
    }
};

// The nearest normalised quad-double of the exact sum of a's words, for the
// quad-double inputs of the other IEEE-grade kernels.
template <class W>
inline qd_t<W> ieee_qd_normalise(qd_t<W> a) {
    return ieee_qd_kernels<W>::normalise(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_QD_ARITH_HPP
