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
// instruction set, whatever lanes share its block.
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
    static dd add_careful(dd a, dd b) {
        dd const na = normalise(a), nb = normalise(b);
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
        if (all(fast)) {
            return r;
        }
        return K::dd_select(fast, r, add_careful(a, b));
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
    static dd mul_careful(dd a, dd b) {
        dd const na = normalise(a), nb = normalise(b);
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
        if (all(fast)) {
            return r;
        }
        return K::dd_select(fast, r, mul_careful(a, b));
    }

    // -----------------------------------------------------------------------
    // Division
    // -----------------------------------------------------------------------

    // The core: three quotient words from one reciprocal y = fl(1/bh), each
    // the remainder so far times y, the remainders formed exactly enough:
    //   q1 = fl(ah y);  (p1h, p1l) = two_prod(q1, bh)
    //   R1 = a - q1 b = (ah - p1h) + al - p1l - q1 bl     as r1h + r1l
    //   q2 = fl(r1h y);  (p2h, p2l) = two_prod(q2, bh)
    //   R2 = R1 - q2 b = (r1h - p2h) - p2l + r1l - q2 bl  as r2
    //   q3 = fl(r2 y);   q1 + q2 + q3 renormalised by fast_two_sums.
    //
    // Bound: |result - a/b| <= 2u^2 (1 + 2^-40) |a/b| < 2^-104.9 |a/b| for
    // normalised operands with 2^-915 <= |ah| <= 2^995, 2^-1021 <= |bh| <=
    // 2^995 and a quotient of at least 2^-969.  y = (1 + ey)/bh, |ey| <= u,
    // so q1 = (ah/bh)(1 + d1), |d1| <= 2u + u^2, and |q1 - a/b| <= 4.1u |q|
    // (q = a/b).  ah - p1h is exact (Sterbenz: p1h is within 3u of ah);
    // (ah - p1h) + al and p1l + fl(q1 bl) are formed by two_sum and their
    // difference by two_sum, exactly, so r1h + r1l = R1 + e1 + g1 with e1 =
    // fl(q1 bl) - q1 bl, |e1| <= u |q1 bl| <= u^2 |q| |b| (1 + 5u), and g1 the
    // two roundings of the last lower sum, words below u |R1| each, |g1| <=
    // 24u^3 |a|.  |R1| <= 4.2u |a|, so |q2| <= 4.3u |q|, and q2 = (R1/b)
    // (1 + d2) with |d2| <= 4.1u: |R2| <= 18u^2 |a|; r1h - p2h is exact
    // (Sterbenz) and the other roundings of r2 are below u 30u^2 |a| in all.
    // q3 = (r2/b)(1 + d3), |d3| <= 4.1u: q3 misses R2/b by less than 80u^3 |q|
    // plus what r2 misses (below 40u^3 |q|).  fast_two_sum(q1, q2) is exact
    // (|q2| < |q1|), l = fl(lo + q3) rounds by at most u (u |q| + 18u^2 |q|),
    // and the last fast_two_sum is exact.  In all |e1| + |l - lo - q3| +
    // 150u^3 |q| <= 2u^2 (1 + 2^-40) |q|.  A quotient between 2^-969 and the
    // normal range's u^-2 multiple has q3, l below 2^-1022: their roundings,
    // at most 2^-1075 each, add at most 2u^2 |q| (a bound of 2^-103.4).
    // Below 2^-969 the result is off by a few units of 2^-1074.
    static dd div_core(dd a, dd b) {
        W const y = 1.0 / b.hi;
        dd const bs = K::split(b.hi);
        W const q1 = a.hi * y;
        dd const p1 = K::two_prod_ss(q1, K::split(q1), b.hi, bs);
        dd const s1 = K::two_sum(a.hi - p1.hi, a.lo);
        dd const t1 = K::two_sum(p1.lo, q1 * b.lo);
        dd const c1 = K::two_sum(s1.hi, -t1.hi);
        W const r1l = (c1.lo + s1.lo) - t1.lo;
        W const q2 = c1.hi * y;
        dd const p2 = K::two_prod_ss(q2, K::split(q2), b.hi, bs);
        W const r2 = (((c1.hi - p2.hi) - p2.lo) + r1l) - q2 * b.lo;
        W const q3 = r2 * y;
        dd const h = K::quick_two_sum(q1, q2);
        dd const r = K::quick_two_sum(h.hi, h.lo + q3);
        return {select(r.hi == 0.0, q1 * 0.0, r.hi), r.lo + 0.0};
    }

    // Where the core's conditions hold for normalised operands (the ranges
    // of the bound above, and a first quotient word inside the range of the
    // exact products).
    static auto div_in_range(dd a, dd b, W q1) {
        W const ah = word_abs(a.hi), bh = word_abs(b.hi), q = word_abs(q1);
        W const top = word<W>(0x1p995);
        return both(both(both(ah >= 0x1p-915, ah <= top), both(bh >= 0x1p-1021, bh <= top)),
                    q <= top);
    }

    // The careful path of a / b: normalised operands; a zero, infinite or
    // NaN one gives the IEEE quotient of the leading words (x/0 = +-inf by
    // the signs, 0/0 and inf/inf NaN, x/inf = +-0); otherwise the core on
    // the operands scaled to [2^-74, 2^24) and the quotient scaled back
    // (exact, or rounded once into the subnormal range: at most 2^-1075 per
    // word, the accuracy rule's absolute error, and for quotients of 2^-969
    // and more at most u^2 relative in addition to the bound).
    static dd div_careful(dd a, dd b) {
        dd const na = normalise(a), nb = normalise(b);
        auto const special =
            !both(both(I::finite(na.hi), I::finite(nb.hi)), both(na.hi != 0.0, nb.hi != 0.0));
        word_set<W, 2> const sa = unit_scale(na.hi), sb = unit_scale(nb.hi);
        dd const q = div_core(K::dd_scale(na, sa.w[0]), K::dd_scale(nb, sb.w[0]));
        dd const r = K::dd_select(special, dd{na.hi / nb.hi, word<W>(0.0)},
                                  scale_back(q, sa.w[1] - sb.w[1]));
        return canonical(r);
    }

    static dd div(dd a, dd b) {
        dd const r = div_core(a, b);
        auto const fast =
            both(both(normalised(a), normalised(b)),
                 both(div_in_range(a, b, a.hi * (1.0 / b.hi)), word_abs(r.hi) <= dbl_max()));
        if (all(fast)) {
            return r;
        }
        return K::dd_select(fast, r, div_careful(a, b));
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
    static dd sqrt_careful(dd a) {
        dd const na = normalise(a);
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
        if (all(fast)) {
            return K::dd_select(special, s, r);
        }
        return K::dd_select(fast, K::dd_select(special, s, r), sqrt_careful(a));
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_DD_ARITH_HPP
