// Double-double arithmetic: the error-free transformations of binary64
// numbers and the operations on dd_value, the unevaluated sum hi + lo.
//
// Every function here is a fixed sequence of IEEE-754 binary64 operations,
// each rounded to nearest-even, in exactly the order written.  The order is
// the definition of the result: dd_mul(a, b) and dd_mul(b, a) can differ in
// the last bit of lo, and dd_sqr(a) is not dd_mul(a, a).  The code must be
// compiled without contraction of a*b+c into a fused multiply-add and without
// extended-precision intermediates (-ffp-contract=off); the build refuses
// flags that would reassociate or assume finite arithmetic.
//
// Accuracy (for normalised operands, |lo| <= ulp(hi)/2, no over- or
// underflow): dd_add and dd_sub are within about 2^-104 relative of the
// exact result when the operands do not cancel (the low words are added with
// one rounding, so heavy cancellation of the high words leaves an absolute
// error of about 2^-53 |a1 + b1|); dd_mul, dd_mul_d, dd_sqr are within about
// 2^-104 relative; dd_div and dd_sqrt use one correction step and are within
// a few units of 2^-104 relative.
//
// Range: split() multiplies by 2^27 + 1, so an operand of magnitude above
// about 2^996 (1.34e300) overflows there; products and quotients that split
// such an operand come out NaN.  Nothing is rescaled, except in dd_sqrt at
// the top of the range (its comment).
//
// One source for every word type (core/word.hpp): the operations are the
// static members of dd_kernels<W>, W = double or lanes<N>, and the scalar
// kernels under their usual names (dd_add, two_prod, ...) are the W = double
// members.  The two data-dependent choices (the zero rule of dd_sqrt, the
// cases of nint_d and dd_nint) form both sides and select.
#ifndef BINOTETRA_CORE_DD_DD_HPP
#define BINOTETRA_CORE_DD_DD_HPP

#include <cstdint>
#include <cstring>
#include <limits>

#include "core/word.hpp"

#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error \
    "binotetra needs IEEE binary64 arithmetic: do not build it with -ffast-math, -Ofast or -ffinite-math-only"
#endif
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error "binotetra needs every binary64 operation rounded to binary64 (FLT_EVAL_METHOD == 0)"
#endif

namespace binotetra {
inline namespace BT_KERNEL_NS {

// A double-double number: the exact sum hi + lo.  After every kernel
// operation |lo| <= ulp(hi)/2 (when the final quick_two_sum was exact).  The
// same two-word type carries the (s, e) pairs of the error-free
// transformations, which are values of this kind too.  dd_t<lanes<N>> holds
// N such numbers, word j of each lane forming number j.
template <class W>
struct dd_t {
    W hi;
    W lo;
};
using dd_value = dd_t<double>;

// 2^m for an integer m in -1074 .. 1023, built from its bit pattern: the
// biased exponent m + 1023 for m >= -1022 (normal), a single significand bit
// below (subnormal; 2^-1023 is 0x0008000000000000, 2^-1074 is 0x1).
//
// Every such 2^m is a binary64 number, so a correct ldexp(1.0, m) returns
// exactly this value for the same m: the two are the same bits over the
// whole range.  A product x * 2^m is then one rounding of the exact x 2^m,
// which is exact (and equal to ldexp(x, m)) whenever x 2^m neither
// overflows nor falls below the normal range.
inline double pow2(int m) {
    std::uint64_t const u =
        m >= -1022 ? static_cast<std::uint64_t>(m + 1023) << 52 : std::uint64_t{1} << (m + 1074);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

template <class W>
struct dd_kernels {
    using dd = dd_t<W>;

    // -----------------------------------------------------------------------
    // Error-free transformations
    // -----------------------------------------------------------------------

    // Veltkamp's splitting with the constant 2^27 + 1: a = ah + al exactly,
    // each half holding at most 26 significant bits, so that products of
    // halves are exact in binary64.
    static dd split(W a) {
        W const t = 134217729.0 * a;  // 2^27 + 1, 0x41A0000002000000
        W const ah = t - (t - a);
        W const al = a - ah;
        return {ah, al};
    }

    // Knuth's two-sum: s = fl(a + b) and s + e = a + b exactly, for any a, b.
    static dd two_sum(W a, W b) {
        W const s = a + b;
        W const v = s - a;
        W const e = (a - (s - v)) + (b - v);
        return {s, e};
    }

    // Dekker's fast two-sum: s = fl(a + b), and s + e = a + b exactly when
    // |a| >= |b| (or a = 0).  The caller passes the larger expected term
    // first.
    static dd quick_two_sum(W a, W b) {
        W const s = a + b;
        W const e = b - (s - a);
        return {s, e};
    }

    // Dekker's product: p = fl(a * b) and p + e = a * b exactly (barring
    // overflow in split and underflow of e), the same on every IEEE machine.
    // two_prod_ss takes the splits as = split(a), bs = split(b) from its
    // caller, for an operand that is a constant (its split taken from a
    // table) or a factor of many products (split once); two_prod splits
    // both.  A split is a function of its operand alone, so both give the
    // same bits.
    //
    // Where both operands lie in the exact range (core/word.hpp) and the
    // instruction set has a fused multiply-add, e is formed as fma(a, b, -p)
    // instead, which is the same word there (the proof is in core/word.hpp);
    // the splits are then not used.  fused tells whether a whole block may
    // take that form: product_fused(a, b) for one product; a kernel with
    // several products tests all their operands once (fused_where).
    static dd two_prod_split(W a, dd as, W b, dd bs) {
        W const p = a * b;
        W const e = (((as.hi * bs.hi - p) + as.hi * bs.lo) + as.lo * bs.hi) + as.lo * bs.lo;
        return {p, e};
    }
    template <class M>
    static bool fused_where(M in_range) {
#if BT_FUSED_PRODUCTS
        return all(in_range);
#else
        static_cast<void>(in_range);
        return false;
#endif
    }
    static bool product_fused(W a, W b) {
        return fused_where(both(exact_range(a), exact_range(b)));
    }
    // The product in the form Fused names (the fused form only where the
    // instruction set has one): a kernel with several products tests their
    // operands once and runs its whole sequence with one form or the other,
    // so each is straight-line code.
    template <bool Fused>
    static dd two_prod_form(W a, dd as, W b, dd bs) {
#if BT_FUSED_PRODUCTS
        if constexpr (Fused) {
            W const p = a * b;
            return {p, product_error(a, b, p)};
        }
#endif
        return two_prod_split(a, as, b, bs);
    }
    static dd two_prod_ss(W a, dd as, W b, dd bs) {
        if (product_fused(a, b)) {
            return two_prod_form<true>(a, as, b, bs);
        }
        return two_prod_form<false>(a, as, b, bs);
    }
    static dd two_prod(W a, W b) {
        return two_prod_ss(a, split(a), b, split(b));
    }

    // p = fl(a * a) and p + e = a * a exactly; the cross term is formed once
    // and doubled, (ah * al) * 2 (or, fused, fma(a, a, -p): the same word
    // for a in the exact range, core/word.hpp).
    template <bool Fused>
    static dd two_sqr_form(W a) {
        W const p = a * a;
#if BT_FUSED_PRODUCTS
        if constexpr (Fused) {
            return {p, product_error(a, a, p)};
        }
#endif
        dd const as = split(a);
        W const e = ((as.hi * as.hi - p) + (as.hi * as.lo) * 2.0) + as.lo * as.lo;
        return {p, e};
    }
    static dd two_sqr(W a) {
        if (fused_where(exact_range(a))) {
            return two_sqr_form<true>(a);
        }
        return two_sqr_form<false>(a);
    }

    // Nearest integer of a binary64, ties away from zero.  The sum d + 0.5 is
    // rounded before the floor, so 0.49999999999999994 gives 1 and an odd
    // integer between 2^52 and 2^53 gives the next even one; +0 and -0 both
    // give -0.  A NaN gives NaN.
    static W nint_d(W d) {
        W const above = word_floor(d + 0.5);
        W const other = word_floor(word_abs(d) + 0.5) * -1.0;
        return select(d > 0.0, above, other);
    }

    // -----------------------------------------------------------------------
    // Double-double operations
    // -----------------------------------------------------------------------

    // Quiet NaN in both words.
    static dd dd_nan() {
        W const nan = word<W>(std::numeric_limits<double>::quiet_NaN());
        return {nan, nan};
    }

    // -a, word by word (exact).
    static dd dd_neg(dd a) {
        return {-a.hi, -a.lo};
    }

    // a where m holds, b elsewhere (m a mask of W, core/word.hpp).
    template <class M>
    static dd dd_select(M m, dd a, dd b) {
        return {select(m, a.hi, b.hi), select(m, a.lo, b.lo)};
    }

    // Both words multiplied by f, a power of two: exact unless a word
    // overflows or falls below the normal range, where each word is rounded
    // once.
    static dd dd_scale(dd a, W f) {
        return {a.hi * f, a.lo * f};
    }

    // a + b: one two_sum on the high words, the low words added with one
    // rounding.
    static dd dd_add(dd a, dd b) {
        dd s = two_sum(a.hi, b.hi);
        s.lo = s.lo + (a.lo + b.lo);
        return quick_two_sum(s.hi, s.lo);
    }

    // a - b: the steps of dd_add on -b; the low words are summed as
    // (-b1) + a1.
    static dd dd_sub(dd a, dd b) {
        dd s = two_sum(a.hi, -b.hi);
        s.lo = s.lo + ((-b.lo) + a.lo);
        return quick_two_sum(s.hi, s.lo);
    }

    // a + b for a binary64 b; b is the first operand of the two_sum.
    static dd dd_add_d(dd a, W b) {
        dd s = two_sum(b, a.hi);
        s.lo = a.lo + s.lo;
        return quick_two_sum(s.hi, s.lo);
    }

    // x - b = dd_add_d(-b, x), bit for bit: the two_sum starts with x.
    static dd d_sub_dd(W x, dd b) {
        return dd_add_d(dd_neg(b), x);
    }

    // a * b: exact product of the high words, then the cross terms a0*b1 and
    // a1*b0 added in this order (which fixes the last bit: not symmetric).
    // dd_mul_ss (_as, _bs) take the splits as = split(a.hi) and
    // bs = split(b.hi) (both, or one of them) from the caller: the same
    // operations.
    static dd dd_mul_ss(dd a, dd as, dd b, dd bs) {
        dd p = two_prod_ss(a.hi, as, b.hi, bs);
        p.lo = p.lo + a.hi * b.lo;
        p.lo = p.lo + a.lo * b.hi;
        return quick_two_sum(p.hi, p.lo);
    }
    static dd dd_mul(dd a, dd b) {
        return dd_mul_ss(a, split(a.hi), b, split(b.hi));
    }
    static dd dd_mul_bs(dd a, dd b, dd bs) {
        return dd_mul_ss(a, split(a.hi), b, bs);
    }
    static dd dd_mul_as(dd a, dd as, dd b) {
        return dd_mul_ss(a, as, b, split(b.hi));
    }

    // dd_mul_d(a, b) with as = split(a.hi) given.
    static dd dd_mul_d_as(dd a, dd as, W b) {
        dd p = two_prod_ss(a.hi, as, b, split(b));
        p.lo = p.lo + a.lo * b;
        return quick_two_sum(p.hi, p.lo);
    }

    // a * b for a binary64 b.
    static dd dd_mul_d(dd a, W b) {
        return dd_mul_d_as(a, split(a.hi), b);
    }

    // a * a with the cross term formed once: (a0 * a1) * 2.
    static dd dd_sqr(dd a) {
        dd p = two_sqr(a.hi);
        p.lo = p.lo + (a.hi * a.lo) * 2.0;
        return quick_two_sum(p.hi, p.lo);
    }

    // a / b: the quotient of the high words with one correction from the
    // exact remainder a - q1 * b0 (Dekker).  A zero b0 gives infinities or
    // NaN.
    // dd_div_bs takes bs = split(b.hi) from its caller.
    static dd dd_div_bs(dd a, dd b, dd bs) {
        W const q1 = a.hi / b.hi;
        dd const p = two_prod_ss(q1, split(q1), b.hi, bs);
        W const s = (((a.hi - p.hi) - p.lo) + a.lo) - q1 * b.lo;
        W const q2 = s / b.hi;
        return quick_two_sum(q1, q2);
    }
    static dd dd_div(dd a, dd b) {
        return dd_div_bs(a, b, split(b.hi));
    }

    // x * x and its exact error for dd_sqrt: the splitting sequence with the
    // cross term (xh * 2) * xl, which is the same word as two_sqr's
    // (xh * xl) * 2 (a product by 2 is exact), so the fused form gives it
    // too for x in the exact range.
    static dd sqrt_square(W x) {
        W const p = x * x;
#if BT_FUSED_PRODUCTS
        if (fused_where(exact_range(x))) {
            return {p, product_error(x, x, p)};
        }
#endif
        dd const xs = split(x);
        W const e = ((xs.hi * xs.hi - p) + (xs.hi * 2.0) * xs.lo) + xs.lo * xs.lo;
        return {p, e};
    }

    // Square root: one Newton correction of the correctly rounded binary64
    // square root x of the high word, c = (a - x^2) / (2x) with x^2 formed
    // exactly.  Note the order (xh * 2) * xl of the cross term, which differs
    // from two_sqr.
    static dd dd_sqrt_steps(dd a) {
        W const x = word_sqrt(a.hi);
        dd const pe = sqrt_square(x);
        W const p = pe.hi;
        W const e = pe.lo;
        W const c = (((a.hi - p) - e) + a.lo) / (2.0 * x);
        return quick_two_sum(x, c);
    }

    // The square root by dd_sqrt_steps, with two rules on top.
    //
    // The top of the range: for a0 from 0x1.ffffff8p+1023 up to DBL_MAX the
    // square x^2 of the binary64 root, or the square xh^2 of its high half,
    // rounds beyond DBL_MAX and the steps give a non-finite word.  Where a0
    // is finite and positive and the steps give a non-finite word, the
    // result is the same steps on (a0/4, a1/4) with both words multiplied
    // by 2.  For a normalised a this happens only at the top of the range,
    // where a0/4 and a1/4 are exact (a1 is there far above the subnormals)
    // and the root of a0/4 is x/2 exactly: every intermediate is the plain
    // one times an exact power of two, the steps of a0/4 (near 2^1022) stay
    // finite, and the doubling is exact, so the result has the accuracy of
    // the steps anywhere else (a few units of 2^-104 relative).  Wherever
    // the plain steps are finite and a1/4 is exact, the scaled ones give the
    // same bits; only the words that need it take the scaled form, by a
    // select.  (Other operands that reach the rule, such as a non-finite a1
    // or an unnormalised a1 far above a0, give a non-finite word either
    // way.)
    //
    // Zero (both words equal to zero, of either sign) gives (a0, +0): the
    // root of a zero is that zero, as IEEE sqrt gives it, instead of the 0/0
    // that the correction forms (and the select discards).  A zero high word
    // with a non-zero low word still divides by 2x = 0 and gives an infinite
    // high word and a NaN low word; a negative high word gives NaN in both
    // words.
    static dd dd_sqrt(dd a) {
        dd r = dd_sqrt_steps(a);
        W const top = word<W>(0x1.fffffffffffffp+1023);
        auto const finite_positive = both(a.hi > 0.0, a.hi <= top);
        auto const lost = either(!(word_abs(r.hi) <= top), !(word_abs(r.lo) <= top));
        auto const rescale = both(finite_positive, lost);
        if (any(rescale)) {
            dd const q = dd_sqrt_steps({a.hi * 0.25, a.lo * 0.25});
            r = dd_select(rescale, dd{q.hi * 2.0, q.lo * 2.0}, r);
        }
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        return {select(zero, a.hi, r.hi), select(zero, word<W>(0.0), r.lo)};
    }

    // Nearest integer of a0 + a1.  When a0 is an integer the low word is
    // rounded by nint_d (ties away from zero) and added back with
    // quick_two_sum.  Otherwise the result is (h, 0) with h = nint_d(a0),
    // except when a0 lies halfway between two integers in binary64
    // (|h - a0| = 0.5): then the sign of a1 decides, a1 < 0 giving the
    // integer below a0 and a1 > 0 the integer above.  The neighbour is formed
    // as h - 1 or h + 1, never as a0 -+ 0.5: for a0 = +-0.49999999999999994
    // the binary64 difference |h - a0| rounds to 0.5 although a0 is no
    // half-integer, and a0 - 0.5 would not be an integer.  A NaN a0 gives
    // (NaN, 0).
    static dd dd_nint(dd a) {
        W const h = nint_d(a.hi);
        dd const whole = quick_two_sum(a.hi, nint_d(a.lo));
        auto const half = word_abs(h - a.hi) == 0.5;
        auto const below = both(half, both((a.lo < 0.0), (h > a.hi)));
        auto const above = both(half, both(a.lo > 0.0, h < a.hi));
        W const k = select(below, h - 1.0, select(above, h + 1.0, h));
        auto const is_whole = h == a.hi;
        return {select(is_whole, whole.hi, k), select(is_whole, whole.lo, word<W>(0.0))};
    }
};

// dd_t<W> in the vocabulary of the code written once for both number types
// (core/word.hpp): the drivers and lane kernels of core/linalg/, the lane
// loops of core/simd/numbers.hpp and the constants of the value kernels.
// Every operation is the dd_kernels<W> operation named beside it; add, sub,
// mul, div and sqrt are those kernels themselves, as constant pointers: a
// call through one is the direct call, so code written on the traits
// compiles (and inlines) as the same code written on the kernels.
template <class W>
struct number_traits<dd_t<W>> {
    using word_type = W;
    using value = dd_t<W>;
    using scalar = dd_value;  // the value of one element
    using kernels = dd_kernels<W>;
    // The splits a product forms of a factor: those of its high word.
    using splits = dd_t<W>;
    using scalar_splits = dd_value;
    static constexpr std::size_t words = 2;

    // Element i of the component arrays a[0], a[1] (for lanes of N words,
    // elements i .. i + N-1), and its store.
    static value load(double const *const *a, std::int64_t i) {
        return {load_word<W>(a[0] + i), load_word<W>(a[1] + i)};
    }
    static void store(double *const *r, std::int64_t i, value v) {
        store_word(r[0] + i, v.hi);
        store_word(r[1] + i, v.lo);
    }
    // Element i of the component arrays c in every word.
    static value broadcast(double const *const *c, std::int64_t i) {
        return {word<W>(c[0][i]), word<W>(c[1][i])};
    }
    // The number of the words d[0], d[1] in every word.
    static value constant_words(double const *d) { return {word<W>(d[0]), word<W>(d[1])}; }
    // A constant in every word, and the splits of one (from a table).
    static value constant(scalar c) { return {word<W>(c.hi), word<W>(c.lo)}; }
    static splits constant_splits(scalar_splits s) { return constant(s); }
    static value zero() { return constant({0.0, 0.0}); }
    static value one() { return constant({1.0, 0.0}); }

    // The word the pivots are chosen on: the high word.
    static W lead(value a) { return a.hi; }

    static constexpr value (*add)(value, value) = kernels::dd_add;
    static constexpr value (*sub)(value, value) = kernels::dd_sub;
    // Not bitwise symmetric (lo depends on which operand comes first).
    static constexpr value (*mul)(value, value) = kernels::dd_mul;
    static constexpr value (*div)(value, value) = kernels::dd_div;
    static constexpr value (*sqrt)(value) = kernels::dd_sqrt;
    // The square of the Euclidean norm's sum: the general product
    // dd_mul(x, x), not dd_sqr, whose low word differs (the quad-double
    // norm squares by qd_sqr; core/linalg/reductions.hpp).
    static value norm_square(value x) { return kernels::dd_mul(x, x); }

    // A factor of many products, split once (a split is a function of its
    // operand alone, so every product keeps its bits): c as the first
    // factor, mul_first(as_first(c), x) = dd_mul_as(c, split(c.hi), x) =
    // dd_mul(c, x), and u as the second, mul_second(x, as_second(u)) =
    // dd_mul_bs(x, u, split(u.hi)) = dd_mul(x, u).
    struct first_factor {
        value c;
        splits cs;
    };
    struct second_factor {
        value u;
        splits us;
    };
    static first_factor as_first(value c) { return {c, kernels::split(c.hi)}; }
    static second_factor as_second(value u) { return {u, kernels::split(u.hi)}; }
    static value mul_first(first_factor const &c, value x) {
        return kernels::dd_mul_as(c.c, c.cs, x);
    }
    static value mul_second(value x, second_factor const &u) {
        return kernels::dd_mul_bs(x, u.u, u.us);
    }
};

template <class W>
struct number_of_words_t<2, W> {
    using type = dd_t<W>;
};

// ---------------------------------------------------------------------------
// The scalar kernels under their names: dd_kernels<double>.  Plain
// functions, so that they take braced operands and can be passed by name.
// ---------------------------------------------------------------------------

using dd_scalar = dd_kernels<double>;

inline dd_value split(double a) {
    return dd_scalar::split(a);
}
inline dd_value two_sum(double a, double b) {
    return dd_scalar::two_sum(a, b);
}
inline dd_value quick_two_sum(double a, double b) {
    return dd_scalar::quick_two_sum(a, b);
}
inline dd_value two_prod(double a, double b) {
    return dd_scalar::two_prod(a, b);
}
inline dd_value two_sqr(double a) {
    return dd_scalar::two_sqr(a);
}
inline double nint_d(double d) {
    return dd_scalar::nint_d(d);
}
inline dd_value dd_scale(dd_value a, double f) {
    return dd_scalar::dd_scale(a, f);
}
inline dd_value dd_add(dd_value a, dd_value b) {
    return dd_scalar::dd_add(a, b);
}
inline dd_value dd_sub(dd_value a, dd_value b) {
    return dd_scalar::dd_sub(a, b);
}
inline dd_value dd_add_d(dd_value a, double b) {
    return dd_scalar::dd_add_d(a, b);
}
inline dd_value dd_mul(dd_value a, dd_value b) {
    return dd_scalar::dd_mul(a, b);
}
inline dd_value dd_mul_d(dd_value a, double b) {
    return dd_scalar::dd_mul_d(a, b);
}
inline dd_value dd_sqr(dd_value a) {
    return dd_scalar::dd_sqr(a);
}
inline dd_value dd_div(dd_value a, dd_value b) {
    return dd_scalar::dd_div(a, b);
}
inline dd_value dd_sqrt(dd_value a) {
    return dd_scalar::dd_sqrt(a);
}
inline dd_value dd_nint(dd_value a) {
    return dd_scalar::dd_nint(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_DD_DD_HPP
