// Double-double trigonometric kernels: argument reduction, the Taylor series
// of sine and cosine on the remainder, the combination with the tables of
// sin and cos of k pi/16, and the values of ddsin, ddcos and ddtan.
// core/fun/qd_trig.hpp is its quad-double sibling, function for function.
//
// An argument a is written as a = 2 pi z + j pi/2 + k pi/16 + t with whole
// numbers z, j (quadrant, -2 .. 2), k (table step, -4 .. 4) and a remainder
// |t| <= pi/32 up to rounding.  Then sin a = sin(j pi/2 + k pi/16 + t) is a
// row of the tables combined with sin t and cos t by the addition theorems,
// and cos a is the sine of the next quadrant.
//
// Accuracy: the reduction subtracts 2 pi z with an error of about |a| 1e-32
// absolute (the error of dd_2pi times z), which every result inherits; the
// series and the combination add a few units of 2^-104.  From |a| = 2^106 on
// that error reaches the size of the result, so no bit of it would be right:
// every finite argument with |a_hi| >= 2^106 gives the quadrant marker
// without being reduced (DD_TRIG_LIMIT).  Below, the reduction still runs
// out of bits from about 1e31 on, where the range checks of j and k catch
// many arguments; others (from about 2^92) give plain values or zeros
// within the absolute error |a| 2^-106.
//
// The value kernels are flattened (every kernel they call inlined into
// them), and each factor that enters several products, and each constant
// and table row (split by the table generator), is split once.
//
// Written once for a word type W (core/word.hpp): double for ddsin, ddcos
// and ddtan, lanes<N> for N arguments at a time in bitetra's ddsinv, ddcosv
// and ddtanv.  Each lane has its own quadrant j and table step k: the
// choices between them are masks and selects, the rows of the tables are
// selected by k, and a part of the work that no lane needs (the series of
// cos t for a quadrant of its own, the table rows for k = 0) is left out,
// which for a double is the branch of the one argument.  The series run
// while some lane still adds terms, with the sums of the lanes that have
// stopped kept as they are (all lanes share the index of the term), and the
// fixed answers (zero arguments, failed reductions) are selected at the
// end.  So every lane gets exactly the bits of the scalar code.
#ifndef BINOTETRA_CORE_FUN_DD_TRIG_HPP
#define BINOTETRA_CORE_FUN_DD_TRIG_HPP

#include <limits>

#include "core/dd/dd.hpp"
#include "core/fun/dd_tables.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The double-double epsilon as used by the series thresholds: the binary64
// nearest to 4.93038065763132e-32, a few units below 2^-104, and its half.
constexpr double DD_EPS = 0x1.ffffffffffff9p-105;       // 0x396FFFFFFFFFFFF9
constexpr double DD_EPS_HALF = 0x1.ffffffffffff9p-106;  // 0x395FFFFFFFFFFFF9

// a = 2 pi z + j pi/2 + k pi/16 + t.  j and k are whole numbers held in
// binary64 (NaN for a NaN or infinite a); nothing is checked here.
template <class W>
struct dd_trig_reduced_t {
    W j;        // multiple of pi/2
    W k;        // multiple of pi/16
    dd_t<W> t;  // remainder, |t| <= pi/32 up to rounding
};
using dd_trig_reduced = dd_trig_reduced_t<double>;

template <class W>
struct dd_sin_cos_t {
    dd_t<W> s;
    dd_t<W> c;
};
using dd_sin_cos = dd_sin_cos_t<double>;

// Fixed answers of a failed reduction (not values of the functions).
constexpr dd_value DD_TRIG_QUADRANT_MARKER = {0.0, 10.0};  // j outside -2 .. 2
constexpr dd_value DD_TRIG_STEP_MARKER = {0.0, 20.0};      // |k| above 4

// The end of the reduction's range: a finite argument (both words finite)
// whose high word has a magnitude of at least 2^106 gives the quadrant
// marker.  The absolute error of the reduction, about |a| 2^-106, is there
// at least 1, as large as any value of sin and cos.
constexpr double DD_TRIG_LIMIT = 0x1p106;  // 0x4690000000000000

template <class W>
struct dd_trig_kernels {
    using K = dd_kernels<W>;
    using N = number_traits<dd_t<W>>;
    using dd = dd_t<W>;
    using reduced = dd_trig_reduced_t<W>;
    using sin_cos = dd_sin_cos_t<W>;
    using M = decltype(word<W>(0.0) == 0.0);  // a mask of W

    // A reduction and its checks: failed holds where j or k is NaN or out of
    // range, and failure is the answer there.
    struct checked {
        reduced r;
        M failed;
        dd failure;
    };

    // z is the nearest integer to a/(2 pi), so |r| <= pi and j is in -2 .. 2;
    // then |t| <= pi/4 before the last step and k is in -4 .. 4.  j and k
    // are chosen from the high words alone (a tie goes upward); the low
    // words only enter the subtractions.  For large |a| the product 2 pi z
    // carries an error of about |a| 1e-32 and j, k can leave their ranges;
    // infinite or NaN arguments, and arguments whose quotient by 2 pi
    // overflows in split (above about 8.4e300), give NaN j and k.
    static reduced dd_trig_reduce(dd a) {
        dd const z =
            K::dd_nint(K::dd_div_bs(a, N::constant(dd_2pi), N::constant_splits(dd_2pi_split)));
        dd const r =
            K::dd_sub(a, K::dd_mul_as(N::constant(dd_2pi), N::constant_splits(dd_2pi_split), z));
        W const j = word_floor(r.hi / dd_pi2.hi + 0.5);
        dd t =
            K::dd_sub(r, K::dd_mul_d_as(N::constant(dd_pi2), N::constant_splits(dd_pi2_split), j));
        W const k = word_floor(t.hi / dd_pi16.hi + 0.5);
        t = K::dd_sub(t,
                      K::dd_mul_d_as(N::constant(dd_pi16), N::constant_splits(dd_pi16_split), k));
        return {j, k, t};
    }

    // Where a lies beyond the reduction's range: both words finite and
    // |a_hi| >= DD_TRIG_LIMIT.  NaN and infinite words compare false.
    static M dd_trig_beyond(dd a) {
        W const top = word<W>(0x1.fffffffffffffp+1023);
        auto const finite = both(word_abs(a.hi) <= top, word_abs(a.lo) <= top);
        return both(finite, word_abs(a.hi) >= DD_TRIG_LIMIT);
    }

    // The reduction and its checks: the failure is the quadrant marker for
    // an argument beyond the range (dd_trig_beyond; those words are reduced
    // as zeros, so that nothing of their reduction reaches a result), NaN (a
    // NaN j or k), the quadrant marker, or the table-step marker; the
    // table-step test comes after the quadrant test, so it wins when both
    // fail.
    static checked dd_trig_reduce_checked(dd a) {
        auto const beyond = dd_trig_beyond(a);
        dd const quadrant_marker = N::constant(DD_TRIG_QUADRANT_MARKER);
        if (all(beyond)) {
            dd const z = N::zero();
            return {{z.hi, z.hi, z}, beyond, quadrant_marker};
        }
        reduced const r = dd_trig_reduce(K::dd_select(beyond, N::zero(), a));
        auto const nan = either(r.j != r.j, r.k != r.k);
        auto const quadrant = either((r.j < -2.0), (r.j > 2.0));
        auto const step = word_abs(r.k) > 4.0;
        auto const failed = either(beyond, either(nan, either(quadrant, step)));
        dd failure = K::dd_nan();
        if (any(failed)) {
            dd const marker = K::dd_select(step, N::constant(DD_TRIG_STEP_MARKER), quadrant_marker);
            failure = K::dd_select(beyond, quadrant_marker, K::dd_select(nan, failure, marker));
        }
        return {r, failed, failure};
    }

    // The terms of the sine and cosine series from a^k/k! on, added to s:
    // the running power r (a^k with the sign of its term) times 1/k!, with
    // r = r y and k = k + 2 for each further term, while the last term added
    // has a high word above thresh and k < k_last.  ys = split(y.hi); each
    // power is split once for its two products.
    static dd dd_taylor_terms(dd s, dd r, dd y, dd ys, int k, int k_last, W thresh) {
        dd rs = K::split(r.hi);
        dd t = K::dd_mul_ss(r, rs, N::constant(dd_inv_fact_k(k)),
                            N::constant_splits(dd_inv_fact_split_k(k)));
        s = K::dd_add(s, t);
        auto more = word_abs(t.hi) > thresh;
        while (any(more) && k < k_last) {
            r = K::dd_mul_ss(r, rs, y, ys);
            rs = K::split(r.hi);
            k = k + 2;
            t = K::dd_mul_ss(r, rs, N::constant(dd_inv_fact_k(k)),
                             N::constant_splits(dd_inv_fact_split_k(k)));
            s = K::dd_select(more, K::dd_add(s, t), s);
            more = both(more, word_abs(t.hi) > thresh);
        }
        return s;
    }

    // sin a = a - a^3/3! + a^5/5! - ... for small a, with y = -a^2 formed as
    // the product (-a) a.  Terms a^3/3! .. a^17/17! are added until one has
    // a high word at most |a| eps / 2 (eight terms at |a| = 0.1, one below
    // about 3.8e-16).  A zero a (both words) gives +0.
    static dd dd_sin_taylor(dd a) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        dd const z = N::zero();
        if (all(zero)) {
            return z;
        }
        W const thresh = (word_abs(a.hi) * 0.5) * DD_EPS;
        dd const y = K::dd_mul(K::dd_neg(a), a);
        dd const ys = K::split(y.hi);
        dd const r = K::dd_mul_bs(a, y, ys);  // -a^3
        return K::dd_select(zero, z, dd_taylor_terms(a, r, y, ys, 3, 17, thresh));
    }

    // cos a = 1 - a^2/2 + a^4/4! - ... for small a.  Terms a^4/4! ..
    // a^16/16! are added until one has a high word at most eps / 2 (all
    // seven at |a| = 0.1, only a^4/4! at 1e-9).  A zero a gives exactly 1.
    static dd dd_cos_taylor(dd a) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        dd const one = N::one();
        if (all(zero)) {
            return one;
        }
        W const thresh = word<W>(DD_EPS_HALF);
        dd const y = K::dd_mul(K::dd_neg(a), a);
        dd const h = K::dd_scale(y, word<W>(0.5));
        dd const s = K::dd_add_d(h, word<W>(1.0));
        dd const ys = K::split(y.hi);
        dd const r = K::dd_mul_bs({h.hi + h.hi, h.lo + h.lo}, y, ys);  // a^4
        return K::dd_select(zero, one, dd_taylor_terms(s, r, y, ys, 4, 16, thresh));
    }

    // cos a = sqrt(1 - sin^2 a) from s = dd_sin_taylor(a), which is never
    // negative: the callers pass |a| <= about pi/32, where cos a > 0.99 and
    // the square root loses nothing.  A zero a (both words) gives 1.
    static dd dd_cos_from_sin(dd a, dd s) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        dd const ss = K::split(s.hi);
        dd const c = K::dd_sqrt(K::d_sub_dd(word<W>(1.0), K::dd_mul_ss(s, ss, s, ss)));
        return K::dd_select(zero, N::one(), c);
    }

    // sin a by its series and cos a = sqrt(1 - sin^2 a).
    static sin_cos dd_sincos_taylor(dd a) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        if (all(zero)) {
            return {N::zero(), N::one()};
        }
        dd const s = dd_sin_taylor(a);
        return {s, dd_cos_from_sin(a, s)};
    }

    // The quadrant of x + pi/2 for a quadrant j of x: cos x = sin(x + pi/2).
    // 2 + 1 wraps to -1; -2 and 2 are the same quadrant.
    static W dd_shift_quadrant(W j) { return select(j == 2.0, word<W>(-1.0), j + 1.0); }

    // sin(q pi/2 + t) for a quadrant q in -2 .. 2 (table step 0), from the
    // separate series s = sin t and c = cos t (dd_sin_taylor, dd_cos_taylor;
    // only the one of the quadrant is looked at).
    static dd dd_sin_quadrant(W q, dd s, dd c) {
        dd const even = K::dd_select(q == 0.0, s, K::dd_neg(s));  // 0; 2 or -2
        dd const odd = K::dd_select(q == 1.0, c, K::dd_neg(c));   // 1; -1
        return K::dd_select(either(q == 1.0, q == -1.0), odd, even);
    }

    // dd_add(a, b) where add holds and dd_sub(a, b) elsewhere: the same
    // operations on the same operands, in the same order, for each word.
    static dd dd_add_or_sub(M add, dd a, dd b) {
        dd s = K::two_sum(a.hi, select(add, b.hi, -b.hi));
        s.lo = s.lo + select(add, a.lo + b.lo, (-b.lo) + a.lo);
        return K::quick_two_sum(s.hi, s.lo);
    }

    // sin(q pi/2 + k pi/16 + t) for a quadrant q in -2 .. 2 and a table
    // step k != 0, from C = cos(|k| pi/16), S = sin(|k| pi/16), s = sin t and
    // c = cos t.  With A = |k| pi/16, the rows give sin(t + A) and
    // sin(t - A), cos(t + A) and cos(t - A), and their negatives:
    //
    //   q       k > 0                 k < 0
    //   0       dd_add(C s, S c)      dd_sub(C s, S c)
    //   1       dd_sub(C c, S s)      dd_add(C c, S s)
    //   -1      dd_sub(S s, C c)      dd_sub(-(C c), S s)
    //   2, -2   dd_sub(-(C s), S c)   dd_sub(S c, C s)
    //
    // The table value is the first operand of every product, and each row
    // takes the two products P = C u and Q = S v, (u, v) = (s, c) for an
    // even q and (c, s) for an odd one: the row is dd_add(P, Q), dd_sub(P,
    // Q), dd_sub(Q, P) or dd_sub(-P, Q), chosen word by word.
    //
    // ddcos calls this for the shifted quadrant.  Three of its rows have a
    // second form: -cos(t + A) as dd_add(-(C c), S s), cos(t - A) as
    // dd_add(S s, C c) and -sin(t - A) as dd_add(-(C s), S c), against the
    // rows here, dd_sub(S s, C c), dd_add(C c, S s) and dd_sub(S c, C s).
    // Both forms are the same bits for all finite operands: dd_add(-P, Q) and dd_sub(Q, P) form
    // two_sum(-P.hi, Q.hi) against two_sum(Q.hi, -P.hi) and the same low-word sum (-P.lo) + Q.lo,
    // and dd_add(P, Q), dd_add(Q, P) differ only in the order of the operands of one two_sum and
    // one addition.  A binary64 addition is commutative, and so is two_sum: its sum is, and its
    // error term is the exact error of that sum, whose sign when zero is -0 only if both operands
    // are -0 (each of its two differences is -0 only for a -0 minuend and a +0 subtrahend).
    static dd dd_sin_combine(W q, W k, dd C, dd Cs, dd S, dd Ss, dd s, dd c) {
        auto const up = k > 0.0;
        auto const odd = either(q == 1.0, q == -1.0);
        dd const u = K::dd_select(odd, c, s);
        dd const v = K::dd_select(odd, s, c);
        dd const P = K::dd_mul_ss(C, Cs, u, K::split(u.hi));
        dd const Q = K::dd_mul_ss(S, Ss, v, K::split(v.hi));
        auto const low = either(q == 0.0, q == 1.0);  // P first
        auto const minus_one = q == -1.0;
        auto const q_first = either(both(minus_one, up), both(both(!low, !minus_one), !up));
        auto const add = either(both(q == 0.0, up), both(q == 1.0, !up));
        dd const first = K::dd_select(low, P, K::dd_select(q_first, Q, K::dd_neg(P)));
        return dd_add_or_sub(add, first, K::dd_select(q_first, P, Q));
    }

    // The rows C, Cs, S, Ss of the table step k (1 <= |k| <= 4 where the
    // rows are used; see dd_table_row for the other words).
    struct rows {
        dd C;
        dd Cs;
        dd S;
        dd Ss;
    };
    static rows dd_trig_rows(W k) {
        W const row = word_abs(k);
        return {dd_table_row(dd_cos_rows, row), dd_table_row(dd_cos_rows_split, row),
                dd_table_row(dd_sin_rows, row), dd_table_row(dd_sin_rows_split, row)};
    }

    // sin(q pi/2 + k pi/16 + t) for a reduction r and a quadrant q (r.j for
    // the sine, its shift for the cosine), in the words where live holds:
    // the separate series for k = 0, the tables and the joint kernel
    // otherwise.
    static dd dd_sin_reduced(W q, reduced const &r, M live) {
        auto const k0 = r.k == 0.0;
        auto const odd = either(q == 1.0, q == -1.0);
        dd s = N::zero();
        dd c = s;
        if (any(both(live, either(!k0, !odd)))) {
            s = dd_sin_taylor(r.t);
        }
        if (any(both(live, both(k0, odd)))) {
            c = dd_cos_taylor(r.t);
        }
        dd result = s;
        if (any(both(live, k0))) {
            result = dd_sin_quadrant(q, s, c);
        }
        if (any(both(live, !k0))) {
            rows const t = dd_trig_rows(r.k);
            dd const cs = dd_cos_from_sin(r.t, s);
            result = K::dd_select(k0, result, dd_sin_combine(q, r.k, t.C, t.Cs, t.S, t.Ss, s, cs));
        }
        return result;
    }

    // sin a.  A zero high word (either sign) gives +0; the low word is not
    // looked at.
    BT_FLATTEN static dd dd_sin(dd a) {
        auto const zero = a.hi == 0.0;
        dd const z = N::zero();
        if (all(zero)) {
            return z;
        }
        checked const c = dd_trig_reduce_checked(a);
        auto const fixed = either(zero, c.failed);
        dd const answer = K::dd_select(zero, z, c.failure);
        if (all(fixed)) {
            return answer;
        }
        return K::dd_select(fixed, answer, dd_sin_reduced(c.r.j, c.r, !fixed));
    }

    // cos a = sin(a + pi/2).  A zero a (both words) gives 1.
    BT_FLATTEN static dd dd_cos(dd a) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        dd const one = N::one();
        if (all(zero)) {
            return one;
        }
        checked const c = dd_trig_reduce_checked(a);
        auto const fixed = either(zero, c.failed);
        dd const answer = K::dd_select(zero, one, c.failure);
        if (all(fixed)) {
            return answer;
        }
        return K::dd_select(fixed, answer, dd_sin_reduced(dd_shift_quadrant(c.r.j), c.r, !fixed));
    }

    // tan a = sin a / cos a, both from dd_sincos_taylor also for k = 0.  A
    // remainder t = 0 with j = +-1 (the double-double nearest to pi/2)
    // divides by zero and gives NaN.  A zero a (both words) gives +0.
    //
    // Twinned on purpose with qd_tan: the pair (sin x, cos x) of x = k pi/16
    // + t is turned into quadrant j by negating its members, where qd_tan
    // combines the table rows again for the shifted quadrant.  -dd_add(P, Q)
    // and dd_sub(-P, Q) differ in the sign of a zero low word (the error term
    // of an exact sum is +0 in both), so the two forms are not the same bits.
    BT_FLATTEN static dd dd_tan(dd a) {
        auto const zero = both(a.hi == 0.0, a.lo == 0.0);
        dd const z = N::zero();
        if (all(zero)) {
            return z;
        }
        checked const c = dd_trig_reduce_checked(a);
        auto const fixed = either(zero, c.failed);
        dd const answer = K::dd_select(zero, z, c.failure);
        if (all(fixed)) {
            return answer;
        }
        W const j = c.r.j;
        auto const k0 = c.r.k == 0.0;
        sin_cos const u = dd_sincos_taylor(c.r.t);
        dd sx = u.s;  // sin(k pi/16 + t)
        dd cx = u.c;  // cos(k pi/16 + t)
        if (any(both(!fixed, !k0))) {
            rows const t = dd_trig_rows(c.r.k);
            sx = K::dd_select(k0, u.s,
                              dd_sin_combine(word<W>(0.0), c.r.k, t.C, t.Cs, t.S, t.Ss, u.s, u.c));
            cx = K::dd_select(k0, u.c,
                              dd_sin_combine(word<W>(1.0), c.r.k, t.C, t.Cs, t.S, t.Ss, u.s, u.c));
        }
        // j = 0: sx / cx; 1: tan(x + pi/2) = -cos x / sin x as cx / (-sx);
        // -1: (-cx) / sx; 2 or -2: tan(x + pi) = tan x as (-sx) / (-cx).
        auto const odd = either(j == 1.0, j == -1.0);
        dd const num = K::dd_select(odd, cx, sx);
        dd const den = K::dd_select(odd, sx, cx);
        dd const q = K::dd_div(K::dd_select(either(j == 0.0, j == 1.0), num, K::dd_neg(num)),
                               K::dd_select(either(j == 0.0, j == -1.0), den, K::dd_neg(den)));
        return K::dd_select(fixed, answer, q);
    }
};

// ---------------------------------------------------------------------------
// The scalar kernels under their names: dd_trig_kernels<double>.
// ---------------------------------------------------------------------------

using dd_trig_scalar = dd_trig_kernels<double>;

inline dd_trig_reduced dd_trig_reduce(dd_value a) {
    return dd_trig_scalar::dd_trig_reduce(a);
}
inline dd_value dd_sin_taylor(dd_value a) {
    return dd_trig_scalar::dd_sin_taylor(a);
}
inline dd_value dd_cos_taylor(dd_value a) {
    return dd_trig_scalar::dd_cos_taylor(a);
}
inline dd_sin_cos dd_sincos_taylor(dd_value a) {
    return dd_trig_scalar::dd_sincos_taylor(a);
}
BT_FLATTEN inline dd_value dd_sin(dd_value a) {
    return dd_trig_scalar::dd_sin(a);
}
BT_FLATTEN inline dd_value dd_cos(dd_value a) {
    return dd_trig_scalar::dd_cos(a);
}
BT_FLATTEN inline dd_value dd_tan(dd_value a) {
    return dd_trig_scalar::dd_tan(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_DD_TRIG_HPP
