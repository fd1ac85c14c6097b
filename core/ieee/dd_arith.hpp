// bitetra's IEEE-grade double-double arithmetic: a + b, a - b, a * b, a / b
// and the square root, over the whole binary64 range, with IEEE special
// values and relative error bounds proven below (u = 2^-53 throughout).
//
// Conventions (core/ieee/ieee.hpp): the value of an operand is the exact
// sum hi + lo of its words, normalised or not; every result is normalised
// (hi = fl(hi + lo), a zero lo is +0); a NaN result is 0x7FF8000000000000 in
// both words; an infinite or zero result has lo = +0; the bounds hold for
// results of magnitude >= 2^-969, below which the error is a few units of
// 2^-1074.  The sign of a zero number is the sign of its high word.
//
// Structure.  Each operation has a core: a short sequence of binary64
// operations, correct for normalised finite operands inside a range where
// no intermediate overflows and every exact product of dd_kernels<W> is
// exact.  The fast path runs the core on the operands as they are and tests
// per lane whether that lane was inside those conditions (operands
// normalised, fl(hi + lo) == hi; the result finite; for the quotient and
// the root the ranges of the operands).  Only when some lane was not
// (any()) the careful path runs for the whole block: it normalises the
// operands exactly (two_sum of the words), gives the IEEE special values,
// and runs the core on operands scaled by exact powers of two, scaling the
// result back; its lanes replace the fast ones by select, lane by lane.  So
// every lane gets the bits of the scalar sequence on its own words, on every
// instruction set, whatever lanes share its block.  The careful paths are
// out of line (cold, their words as separate arguments), so that a lane
// kernel whose calls are all inlined keeps the fast path in registers.
//
// Normalised operands.  a is normalised when fl(a.hi + a.lo) == a.hi; then
// |a.lo| <= ulp(a.hi)/2 <= u |a.hi|, a zero a.hi has a zero a.lo, and the
// normalised words of a value are unique (a.hi = fl(value)).  Normalising
// (hi, lo) is two_sum(hi, lo), which is exact; a sum that rounds beyond
// DBL_MAX is +-inf (the nearest normalised number), and a zero lo keeps hi
// as it is (so (-0, 0) stays -0).
//
// Overflow.  A result whose computed leading word, at the scale the careful
// path computes it, rounds to 2^1024 or beyond gives +-inf: for exact
// results that is the magnitude 2^1024 - 2^970 (the leading word rounds
// beyond DBL_MAX) up, decided on the computed value, so only results within
// the error bound of that threshold can fall on either side.
#ifndef BINOTETRA_CORE_IEEE_DD_ARITH_HPP
#define BINOTETRA_CORE_IEEE_DD_ARITH_HPP

#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/ieee/ieee.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// floor(log2 |x|) of a finite non-zero binary64, subnormals included, from
// its bits (0 for zero, infinity and NaN, whose lanes the callers discard).
inline int ieee_exponent(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    int const biased = static_cast<int>((u >> 52) & 0x7FFu);
    std::uint64_t const m = u & 0x000FFFFFFFFFFFFFu;
    if (biased == 0x7FF || (biased == 0 && m == 0)) {
        return 0;
    }
    if (biased != 0) {
        return biased - 1023;
    }
    int e = -1023;  // subnormal: the leading significand bit gives it
    for (std::uint64_t b = std::uint64_t{1} << 51; (m & b) == 0; b >>= 1) {
        --e;
    }
    return e;
}

template <class W>
struct ieee_dd_kernels {
    using dd = dd_t<W>;
    using K = dd_kernels<W>;
    using I = ieee_words<W>;

    static W dbl_max() { return word<W>(word_of_bits(0x7FEFFFFFFFFFFFFFu)); }

    // Where the words of a form a normalised number.
    static auto normalised(dd a) { return a.hi + a.lo == a.hi; }

    // The normalised number of a's value (see the header comment); NaN words
    // and infinities come out in hi (fl(hi + lo) gives the IEEE sum of
    // them), with lo = +0.
    static dd normalise(dd a) {
        dd const s = K::two_sum(a.hi, a.lo);
        auto const keep = a.lo == 0.0;
        W const hi = select(keep, a.hi, s.hi);
        W const lo = select(either(keep, !I::finite(s.hi)), word<W>(0.0), s.lo);
        return {hi, lo + 0.0};
    }

    // The canonical form of a result: a NaN leading word gives the NaN
    // pattern in both words, an infinite one +0 below it.
    static dd canonical(dd r) {
        auto const nan = I::is_nan(r.hi);
        W const lo = select(I::finite(r.hi), r.lo + 0.0, word<W>(0.0));
        return {select(nan, I::nan_word(), r.hi), select(nan, I::nan_word(), lo)};
    }

    // r * 2^k for an integer k in -2046 .. 2046 held in binary64 in every
    // word, as two exact factors 2^k1 2^k2 (k1 = trunc(k/2), both of the sign
    // of k): exact unless the result leaves the normal range, where each word
    // is rounded at the second factor (or overflows to +-inf), and the words
    // renormalised by fast_two_sum (an infinite leading word takes a zero
    // lower word, and the NaN that fast_two_sum leaves below it is cleared by
    // canonical(); a result that underflows to zero keeps its sign).
    static dd scale_back(dd r, W k) {
        word_set<W, 2> const f = each_word<2>(k, [](double kj, double *out) {
            int const n = static_cast<int>(kj);
            int const n1 = n / 2;
            out[0] = pow2(n1);
            out[1] = pow2(n - n1);
        });
        W const hi = (r.hi * f.w[0]) * f.w[1];
        W const lo = (r.lo * f.w[0]) * f.w[1];
        dd const s = K::quick_two_sum(hi, select(I::finite(hi), lo, word<W>(0.0)));
        return {select(s.hi == 0.0, hi, s.hi), s.lo};
    }

    // The scaling of a finite non-zero operand into the core's range: s =
    // 2^-e and e as a binary64, e = floor(log2 |x|) clamped to
    // -1000 .. 1000, so that x s lies in [2^-74, 2^24).  x s is exact for
    // the leading word; a lower word below 2^-1074 2^e after scaling is
    // rounded, an error below 2^-1074 relative to the operand.
    static word_set<W, 2> unit_scale(W x) {
        return each_word<2>(x, [](double xj, double *out) {
            int e = ieee_exponent(xj);
            e = e < -1000 ? -1000 : (e > 1000 ? 1000 : e);
            out[0] = pow2(-e);
            out[1] = static_cast<double>(e);
        });
    }

    // -----------------------------------------------------------------------
    // Addition
    // -----------------------------------------------------------------------

    // The core: both words added exactly, then renormalised twice.
    //   (sh, sl) = two_sum(ah, bh), (th, tl) = two_sum(al, bl)   exact
    //   c = fl(sl + th);  (vh, vl) = fast_two_sum(sh, c)
    //   w = fl(tl + vl);  (zh, zl) = fast_two_sum(vh, w)
    // Both fast_two_sums are exact (|sh| >= |c| up to the cases where sh is
    // a multiple of ulp(c), and |w| <= u |vh| + u |th|), so zh + zl =
    // a + b + e1 + e2 with e1, e2 the roundings of c and w.
    //
    // Bound: |zh + zl - (a + b)| <= 3u^2/(1 - 4u) |a + b| < 2^-104 |a + b|
    // for normalised finite operands, cancellation included (the analysis
    // of this sequence by Joldes, Muller and Popescu, ACM TOMS 44(2), 2017,
    // Theorem 3.3).  In outline, with |al| <= u|ah|, |bl| <= u|bh|:
    //   same signs: |sl| <= u|sh|, |th| <= u(1+u)(|ah| + |bh|) <=
    //     u(1+u)^2 |sh|, so |e1| <= u|sl + th| <= 2u^2 |a + b| (1 + O(u)), and
    //     |e2| <= u(|tl| + |vl|) <= u^2 |a + b| (1 + O(u));
    //   opposite signs, |bh| in [|ah|/2, 2|ah|]: sh is exact (Sterbenz), so
    //     sl = 0 and e1 = 0; either sh + th is one binary64 (vl = 0, w = tl
    //     exactly, e2 = 0: the result is exact) or |th| <= 2|vh|(1+u), and
    //     |e2| <= u(|tl| + |vl|) <= 3u^2 |a + b| (1 + O(u));
    //   opposite signs otherwise: |sh| >= max(|ah|, |bh|)/2, and bounding
    //     the roundings by half an ulp of their binades, |e1| <= 2u^2 |sh|
    //     and |e2| <= u^2 |a + b| (1 + O(u)).
    // Underflow costs nothing: two_sum and fast_two_sum are exact for every
    // finite sum, and a rounded sum in the subnormal range is exact, so the
    // bound holds for every finite result.  The result is zero only when
    // a + b is (the relative bound is below 1); then the words of the
    // normalised operands are opposite (or both zeros), and sh = fl(ah + bh)
    // is that zero with the sign binary64 gives it: -0 + -0 = -0, x - x = +0.
    static dd add_core(dd a, dd b) {
        dd const s = K::two_sum(a.hi, b.hi);
        dd const t = K::two_sum(a.lo, b.lo);
        W const c = s.lo + t.hi;
        dd const v = K::quick_two_sum(s.hi, c);
        W const w = t.lo + v.lo;
        dd const z = K::quick_two_sum(v.hi, w);
        return {select(z.hi == 0.0, s.hi, z.hi), z.lo + 0.0};
    }

    // The careful path of a + b: normalised operands; a NaN or infinite one
    // gives the IEEE sum of the leading words (x + inf = inf, inf - inf =
    // NaN); where the core overflows (only a sum of magnitude about 2^1023
    // or more: opposite signs cannot overflow), the core on a/4, b/4 times 4.
    // The quarters round only words below 2^-1072, an error below 2^-2000
    // relative to such a sum.
    [[gnu::noinline, gnu::cold]] static dd add_careful(W ah, W al, W bh, W bl) {
        dd const na = normalise({ah, al}), nb = normalise({bh, bl});
        auto const special = !both(I::finite(na.hi), I::finite(nb.hi));
        dd r = add_core(na, nb);
        auto const over = both(!special, !I::finite(r.hi));
        if (any(over)) {
            dd const q = add_core(K::dd_scale(na, word<W>(0.25)), K::dd_scale(nb, word<W>(0.25)));
            r = K::dd_select(over, K::dd_scale(q, word<W>(4.0)), r);
        }
        r = K::dd_select(special, dd{na.hi + nb.hi, word<W>(0.0)}, r);
        return canonical(r);
    }

    static dd add(dd a, dd b) {
        dd const r = add_core(a, b);
        auto const fast = both(both(normalised(a), normalised(b)), word_abs(r.hi) <= dbl_max());
        if (__builtin_expect(all(fast), 1)) {
            return r;
        }
        return K::dd_select(fast, r, add_careful(a.hi, a.lo, b.hi, b.lo));
    }

    // a - b = a + (-b): the words of b negated (exact), so x - x = +0 and
    // -0 - 0 = -0 as binary64 gives them.
    static dd sub(dd a, dd b) { return add(a, K::dd_neg(b)); }

    // -----------------------------------------------------------------------
    // Multiplication
    // -----------------------------------------------------------------------

    // The core: the product of dd_kernels<W>::dd_mul,
    //   (ch, c1) = two_prod(ah, bh)                 exact
    //   a1 = fl(c1 + fl(ah bl));  a2 = fl(a1 + fl(al bh));  fast_two_sum(ch, a2)
    // (al bl omitted), with a zero result given the sign of ch, the sign of
    // the exact product.
    //
    // Bound: |result - a b| <= 7u^2 (1 + 3u) |a b| < 2^-103 |a b| for
    // normalised operands whose product is at least 2^-969.  Write
    // ah = mx 2^ex, bh = my 2^ey with mx, my in [1, 2), E = 2^(ex + ey),
    // M = mx my E = |ah bh|; |al| <= u 2^ex, |bl| <= u 2^ey.  Each rounding
    // is at most half an ulp of the binade of its value:
    //   fl(ah bl), fl(al bh): values below 2uE, errors <= u^2 E each;
    //   al bl (omitted): <= u^2 E;
    //   c1: |c1| <= uE if M < 2E, <= 2uE otherwise;
    //   M < 2E: |c1 + ah bl| < 3uE, error <= 2u^2 E; mx + my < 3 (else
    //     mx my >= 2), so |a1 + al bh| < 4uE, error <= 2u^2 E: in all
    //     7u^2 E <= 7u^2 M;
    //   M >= 2E: |c1 + ah bl| < 4uE, error <= 2u^2 E; |a1 + al bh| < 6uE,
    //     error <= 4u^2 E: in all 9u^2 E <= 4.5u^2 M;
    // and |a b| >= M (1 - u)^2.  fast_two_sum(ch, a2) is exact (|a2| < 6uE).
    // Below the normal range each rounding is at most 2^-1075 instead, which
    // for a product of at least 2^-969 is at most u^2 |a b|, within the same
    // sums; c1 is exact for ex + ey >= -970 and otherwise (M >= 2E there) off
    // by at most 2^-1075.  A smaller product is off by a few units of
    // 2^-1074 (the roundings of the splitting products included).
    static dd mul_core(dd a, dd b) {
        dd const p = K::dd_mul(a, b);
        W const ch = a.hi * b.hi;
        return {select(p.hi == 0.0, ch * 0.0, p.hi), p.lo + 0.0};
    }

    // The careful path of a * b: normalised operands; a zero, infinite or NaN
    // one gives the IEEE product of the leading words (0 inf = NaN, -0 5 =
    // -0); where the core is not finite (an operand above about 2^996, or a
    // product near the top of the range), the core on the operands scaled
    // to [2^-74, 2^24) and the product scaled back: then |a b| >= 2^-78, so
    // the scaling back is exact or overflows.
    [[gnu::noinline, gnu::cold]] static dd mul_careful(W ah, W al, W bh, W bl) {
        dd const na = normalise({ah, al}), nb = normalise({bh, bl});
        auto const special =
            !both(both(I::finite(na.hi), I::finite(nb.hi)), both(na.hi != 0.0, nb.hi != 0.0));
        dd r = mul_core(na, nb);
        auto const far = both(!special, !I::finite(r.hi));
        if (any(far)) {
            word_set<W, 2> const sa = unit_scale(na.hi), sb = unit_scale(nb.hi);
            dd const q = mul_core(K::dd_scale(na, sa.w[0]), K::dd_scale(nb, sb.w[0]));
            r = K::dd_select(far, scale_back(q, sa.w[1] + sb.w[1]), r);
        }
        r = K::dd_select(special, dd{na.hi * nb.hi, word<W>(0.0)}, r);
        return canonical(r);
    }

    static dd mul(dd a, dd b) {
        dd const r = mul_core(a, b);
        auto const fast = both(both(normalised(a), normalised(b)), word_abs(r.hi) <= dbl_max());
        if (__builtin_expect(all(fast), 1)) {
            return r;
        }
        return K::dd_select(fast, r, mul_careful(a.hi, a.lo, b.hi, b.lo));
    }

    // -----------------------------------------------------------------------
    // Division
    // -----------------------------------------------------------------------

    // The exact product of dd_kernels<W> in its fused form wherever the
    // instruction set has one (the splitting sequence elsewhere).  The two
    // forms give the same word whenever the splits do not overflow (both
    // operands below 2^995), the partial products stay below 2^1023 and the
    // exponents of the operands sum to at least -970: those are the facts
    // the proof in core/word.hpp rests on (its range R only ensures them),
    // and a zero operand gives +0 in both forms when the other is finite and
    // below 2^995.  The callers below use it only where those conditions
    // hold, so every lane gets the same bits on every instruction set.
    static dd exact_product(W x, W z) {
#if BT_FUSED_PRODUCTS
        W const p = x * z;
        return {p, product_error(x, z, p)};
#else
        return K::two_prod_split(x, K::split(x), z, K::split(z));
#endif
    }

    // The steps of the quotient and the two words the fast path tests.
    struct quotient {
        dd r;
        W q1;  // fl(ah / bh)
        W y;   // fl(1 / bh)
    };

    // The core: the correctly rounded quotient q1 of the high words, its
    // exact remainder, and two more quotient words from the reciprocal
    // y = fl(1/bh):
    //   q1 = fl(ah / bh);  (p1, e1) = two_prod(q1, bh)          exact
    //   t = (ah - p1) - e1 = ah - q1 bh                          exact
    //   s = fl(fl(t + al) - fl(q1 bl))        the remainder a - q1 b
    //   q2 = fl(s y);  S = 2^110:  (p2, e2) = two_prod(q2 S, bh)  exact
    //   r2 = fl(fl(fl(s S - p2) - e2) - fl((q2 S) bl))   (s - q2 b) S
    //   q3 = fl(r2 fl(y 2^-110))
    //   (h, l) = fast_two_sum(q1, q2);  m = fl(l + q3);
    //   zh = fl(h + m);  zl = fl(m + (h - zh))          (fast_two_sum)
    // The second remainder is formed at the scale S, so that its product is
    // exact whatever the size of s (the exponents of q2 S and bh sum to at
    // least E(s) - 3 + 110 >= -967); its words stay far below the overflow
    // for |ah| <= 2^960.  zl is m - (zh - h), formed so that a zero lower
    // word is +0.
    //
    // Bound: |zh + zl - a/b| <= 6u^2 (1 + 2^-40) |a/b| < 2^-103.4 |a/b| for
    // normalised operands with |bh| in (2^-484, 2^480), |q1| in
    // [2^-430, 2^480) (the fast path's conditions; then 2^-915 <= |ah| <=
    // 2^960, every product is exact, no word overflows and no rounding that
    // matters falls below the normal range).  By the symmetry of rounding,
    // take ah, bh > 0, and by exact scaling ah = A 2^k, bh = B 2^j with A, B
    // in [1, 2); in these units |al|, |bl| <= u, Q = a/b, q = q1 2^(j-k).
    //   t: q1 is the rounded quotient, so |ah/bh - q1| <= ulp(q1)/2 and
    //     t = ah - q1 bh is a multiple of ulp(q1) ulp(bh) below ulp(q1) bh/2
    //     in magnitude, a binary64; ah - p1 is exact (Sterbenz), and so is
    //     the subtraction of e1.  R = a - q1 b = t + al - q1 bl exactly.
    //   s = R + eta, eta the roundings e1, e2, e3 of v = t + al, f = q1 bl
    //     and v - f.  A rounding of a value of magnitude at most X is at most
    //     u 2^floor(log2 X).  q >= 1: |t| <= uB, |t + al| < 3u (e1 <= 2u^2),
    //     |q1 bl| <= 2u (e2 <= u^2); |v - f| < 4u gives e3 <= 2u^2, 5u^2 in
    //     all against |a| >= A(1 - u) >= 1 - u; |v - f| >= 4u needs
    //     B + q >= 3 - 3u, so Bq >= B + q - 1 >= 2 - 3u and A >= 2 - 5u,
    //     while e3 <= 4u^2: 7u^2 against |a| > 2 - 6u.  q < 1: |t| <= uB/2,
    //     |t + al| < 2u, |q1 bl| < u, |v - f| < 4u: at most 3.5u^2.  So
    //     |eta| <= 5u^2 (1 + 4u) |a|, and |eta/b| <= 5u^2 (1 + 6u) |Q|.
    //   q2 + q3 = s/b up to the roundings of the second level: with
    //     rho = s - q2 b exactly, |rho| <= 3u(1 + 2u) |s| (q2 = s y within
    //     2u + u^2 of s/bh, and |q2 bl| <= u |q2|); r2 = rho S up to
    //     roundings of at most 6u^2 |s| S (s S - p2 is exact by Sterbenz when
    //     q2 is normal); q3 = r2 y 2^-110 (1 + d), |d| <= 2u + u^2, and
    //     1/bh - 1/b = (bl/bh)/b: |q3 - rho/b| <= 15u^2 |s|/bh (1 + O(u)),
    //     with |s| <= 5u bh |Q| (1 + O(u)): below 80u^3 |Q|.
    //   m: |l| <= ulp(h)/2 = u 2^E(h) and |q3| < 16u^2 |Q|, so the rounding
    //     e4 of l + q3 is at most u^2 2^E(h) <= u^2 |Q| (1 + 7u).
    //   Z = zh + zl = q1 + q2 + q3 + e4 (both fast_two_sums exact), so
    //     Z - Q = (q2 + q3 - s/b) + eta/b + e4: 6u^2 |Q| (1 + 2^-40).
    // A value of the remainder's scale (|t|, |al|, |f|, |s|, the second
    // level) that falls below the normal range is rounded by at most 2^-1075
    // instead of the relative bound: against |a| >= 2^-915 that is below
    // 2^-160 relative each, within the 2^-40 above.  The quotient |Q| >=
    // 2^-431 keeps q3 and m normal unless they are negligible.
    static quotient div_steps(dd a, dd b) {
        W const y = 1.0 / b.hi;
        W const q1 = a.hi / b.hi;
        dd const p1 = exact_product(q1, b.hi);
        W const s = (((a.hi - p1.hi) - p1.lo) + a.lo) - q1 * b.lo;
        W const q2 = s * y;
        W const q2s = q2 * 0x1p110;
        dd const p2 = exact_product(q2s, b.hi);
        W const r2 = (((s * 0x1p110) - p2.hi) - p2.lo) - q2s * b.lo;
        W const q3 = r2 * (y * 0x1p-110);
        dd const h = K::quick_two_sum(q1, q2);
        W const m = h.lo + q3;
        W const zh = h.hi + m;
        return {{zh, m + (h.hi - zh)}, q1, y};
    }
    static dd div_core(dd a, dd b) {
        return div_steps(a, b).r;
    }

    // Where the core's conditions hold for normalised operands, from its
    // own words: |q1| >= 2^-430 and the rounded sum |q1| + |bh + y/16| below
    // 2^480.  The sum is at least each of its terms, and bh and y = fl(1/bh)
    // have one sign, so the test gives |q1| < 2^480, |bh| < 2^480 and
    // |y| < 2^484, hence |bh| > 2^-484; NaN and infinite words fail it.
    // These conditions use words that are the same in both forms of the
    // products (the inputs, q1 and y), so the choice is the same on every
    // instruction set.
    static auto div_in_range(W q1, W bh, W y) {
        W const q = word_abs(q1);
        return both(q >= 0x1p-430, q + word_abs(bh + y * 0x1p-4) < 0x1p480);
    }

    // The careful path of a / b: normalised operands; a zero, infinite or
    // NaN one gives the IEEE quotient of the leading words (x/0 = +-inf by
    // the signs, 0/0 and inf/inf NaN, x/inf = +-0); otherwise the core on
    // the operands scaled to [2^-74, 2^24) (inside its conditions: |q1|
    // below 2^98, the second level at least 2^-1074 S) and the quotient
    // scaled back (exact, or rounded once into the subnormal range: at most
    // 2^-1075 per word, the accuracy rule's absolute error, and for
    // quotients of 2^-969 and more at most u^2 relative in addition to the
    // core's 6u^2, below 2^-103.1 in all).
    //
    // Out of line, with the words as separate arguments (each in a register
    // of its own where the calling convention allows), so that the fast
    // path keeps its operands in registers.
    [[gnu::noinline, gnu::cold]] static dd div_careful(W ah, W al, W bh, W bl) {
        dd const na = normalise({ah, al}), nb = normalise({bh, bl});
        auto const special =
            !both(both(I::finite(na.hi), I::finite(nb.hi)), both(na.hi != 0.0, nb.hi != 0.0));
        word_set<W, 2> const sa = unit_scale(na.hi), sb = unit_scale(nb.hi);
        dd const q = div_core(K::dd_scale(na, sa.w[0]), K::dd_scale(nb, sb.w[0]));
        dd const r = K::dd_select(special, dd{na.hi / nb.hi, word<W>(0.0)},
                                  scale_back(q, sa.w[1] - sb.w[1]));
        return canonical(r);
    }

    static dd div(dd a, dd b) {
        quotient const q = div_steps(a, b);
        auto const fast = both(both(normalised(a), normalised(b)), div_in_range(q.q1, b.hi, q.y));
        if (__builtin_expect(all(fast), 1)) {
            return q.r;
        }
        return K::dd_select(fast, q.r, div_careful(a.hi, a.lo, b.hi, b.lo));
    }

    // -----------------------------------------------------------------------
    // Square root
    // -----------------------------------------------------------------------

    // The core: dd_kernels<W>::dd_sqrt, one Newton correction of
    // x = fl(sqrt(ah)):  c = (((ah - x^2) - e) + al) / (2x) with
    // x^2 = p + e exact, the result fast_two_sum(x, c).
    //
    // Bound: |result - sqrt(a)| <= 3.8u^2 |sqrt(a)| (1 + O(u)) < 2^-103 for
    // normalised a with 2^-968 <= ah <= 2^996.  ah - x^2 is a binary64
    // (x = fl(sqrt(ah))), so (ah - p) - e is exact and at most 2u ah
    // (1 + u); adding al (|al| <= u ah) rounds by at most 3u^2 ah; the
    // quotient by 2x rounds by at most u |c| <= 1.5u^2 x (1 + O(u)); and
    // (a - x^2)/(2x) exceeds sqrt(a) - x = (a - x^2)/(sqrt(a) + x) by
    // (sqrt(a) - x)^2/(2x) <= 0.75u^2 x.  With 3u^2 ah/(2x) = 1.5u^2 x:
    // 3.75u^2 x (1 + O(u)).  fast_two_sum(x, c) is exact.
    static dd sqrt_core(dd a) {
        dd const r = K::dd_sqrt(a);
        return {r.hi, r.lo + 0.0};
    }

    // The careful path of sqrt(a): normalised a; +-0 gives itself (lo +0),
    // +inf +inf, a negative value, -inf and NaN give NaN; otherwise the core
    // on a 2^-128 (ah above 2^996) or a 2^256 (ah below 2^-900), the root
    // scaled back by 2^64 or 2^-128: exact, since the scaled roots lie
    // within [2^-538, 2^513) and keep their lower word in the normal range
    // (a lower word below 2^-1022 that the scaling down of a rounds is
    // below 2^-1074 relative to a).
    [[gnu::noinline, gnu::cold]] static dd sqrt_careful(W ah, W al) {
        dd const na = normalise({ah, al});
        auto const big = na.hi > 0x1p996;
        auto const small = na.hi < 0x1p-900;
        W const down =
            select(big, word<W>(0x1p-128), select(small, word<W>(0x1p256), word<W>(1.0)));
        W const back = select(big, word<W>(0x1p64), select(small, word<W>(0x1p-128), word<W>(1.0)));
        dd r = K::dd_scale(sqrt_core(K::dd_scale(na, down)), back);
        auto const special = !both(I::finite(na.hi), na.hi > 0.0);
        // sqrt(+-0) = +-0, sqrt(+inf) = +inf, sqrt(x < 0) and sqrt(NaN) NaN.
        r = K::dd_select(special, dd{word_sqrt(na.hi), word<W>(0.0)}, r);
        return canonical(r);
    }

    // Zeros and +inf with a zero lower word, and normalised negative values,
    // are special values on the fast path too (an array of mixed signs stays
    // there): (fl(sqrt(ah)), +0), NaN words for a negative value.
    static dd sqrt(dd a) {
        dd const r = sqrt_core(a);
        auto const inside = both(a.hi >= 0x1p-900, a.hi <= 0x1p996);
        auto const special = either(both(a.lo == 0.0, either(a.hi == 0.0, a.hi == I::inf_word())),
                                    both(normalised(a), a.hi < 0.0));
        dd const s = canonical({word_sqrt(a.hi), word<W>(0.0)});
        auto const fast = either(both(normalised(a), inside), special);
        if (__builtin_expect(all(fast), 1)) {
            return K::dd_select(special, s, r);
        }
        return K::dd_select(fast, K::dd_select(special, s, r), sqrt_careful(a.hi, a.lo));
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_DD_ARITH_HPP
