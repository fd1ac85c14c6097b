// Double-double trigonometric kernels: argument reduction, the Taylor series
// of sine and cosine on the remainder, the combination with the tables of
// sin and cos of k pi/16, and the values of ddsin, ddcos and ddtan.
// tetrafun/qdtrig.hpp is its quad-double sibling, function for function.
//
// An argument a is written as a = 2 pi z + j pi/2 + k pi/16 + t with whole
// numbers z, j (quadrant, -2 .. 2), k (table step, -4 .. 4) and a remainder
// |t| <= pi/32 up to rounding.  Then sin a = sin(j pi/2 + k pi/16 + t) is a
// row of the tables combined with sin t and cos t by the addition theorems,
// and cos a is the sine of the next quadrant.
//
// Accuracy: the reduction subtracts 2 pi z with an error of about |a| 1e-32
// absolute (the error of dd_2pi times z), which every result inherits; the
// series and the combination add a few units of 2^-104.  Beyond about 1e31
// the reduction is meaningless and the range checks of j and k usually
// catch it.
//
// The value kernels are flattened (every kernel they call inlined into
// them), and each factor that enters several products, and each constant
// and table row (split by the table generator), is split once.
#ifndef BINOTETRA_BINOFUN_DDTRIG_HPP
#define BINOTETRA_BINOFUN_DDTRIG_HPP

#include <cmath>
#include <cstdlib>

#include "binofun/tables.hpp"
#include "core/dd/dd.hpp"

namespace binotetra {

// The double-double epsilon as used by the series thresholds: the binary64
// nearest to 4.93038065763132e-32, a few units below 2^-104, and its half.
constexpr double DD_EPS = 0x1.ffffffffffff9p-105;       // 0x396FFFFFFFFFFFF9
constexpr double DD_EPS_HALF = 0x1.ffffffffffff9p-106;  // 0x395FFFFFFFFFFFF9

// a = 2 pi z + j pi/2 + k pi/16 + t.  j and k are whole numbers held in
// binary64 (NaN for a NaN or infinite a); nothing is checked here.
struct dd_trig_reduced {
    double j;    // multiple of pi/2
    double k;    // multiple of pi/16
    dd_value t;  // remainder, |t| <= pi/32 up to rounding
};

struct dd_sin_cos {
    dd_value s;
    dd_value c;
};

// z is the nearest integer to a/(2 pi), so |r| <= pi and j is in -2 .. 2;
// then |t| <= pi/4 before the last step and k is in -4 .. 4.  j and k are
// chosen from the high words alone (a tie goes upward); the low words only
// enter the subtractions.  For large |a| the product 2 pi z carries an error
// of about |a| 1e-32 and j, k can leave their ranges; infinite or NaN
// arguments, and arguments whose quotient by 2 pi overflows in split (above
// about 8.4e300), give NaN j and k.
inline dd_trig_reduced dd_trig_reduce(dd_value a) {
    dd_value const z = dd_nint(dd_div_bs(a, dd_2pi, dd_2pi_split));
    dd_value const r = dd_sub(a, dd_mul_as(dd_2pi, dd_2pi_split, z));
    double const j = std::floor(r.hi / dd_pi2.hi + 0.5);
    dd_value t = dd_sub(r, dd_mul_d_as(dd_pi2, dd_pi2_split, j));
    double const k = std::floor(t.hi / dd_pi16.hi + 0.5);
    t = dd_sub(t, dd_mul_d_as(dd_pi16, dd_pi16_split, k));
    return {j, k, t};
}

// Fixed answers of a failed reduction (not values of the functions).
constexpr dd_value DD_TRIG_QUADRANT_MARKER = {0.0, 10.0};  // j outside -2 .. 2
constexpr dd_value DD_TRIG_STEP_MARKER = {0.0, 20.0};      // |k| above 4

// The reduction and its checks.  Returns false with *failure set to NaN (a
// NaN j or k), the quadrant marker, or the table-step marker; the table-step
// test comes second, so it wins when both fail.
inline bool dd_trig_reduce_checked(dd_value a, dd_trig_reduced *r, dd_value *failure) {
    *r = dd_trig_reduce(a);
    if (std::isnan(r->j) || std::isnan(r->k)) {
        *failure = dd_nan();
        return false;
    }
    bool ok = true;
    if (r->j < -2.0 || r->j > 2.0) {
        *failure = DD_TRIG_QUADRANT_MARKER;
        ok = false;
    }
    if (std::fabs(r->k) > 4.0) {
        *failure = DD_TRIG_STEP_MARKER;
        ok = false;
    }
    return ok;
}

// The terms of the sine and cosine series from a^k/k! on, added to s: the
// running power r (a^k with the sign of its term) times 1/k!, with r = r y
// and k = k + 2 for each further term, while the last term added has a high
// word above thresh and k < k_last.  ys = split(y.hi); each power is split
// once for its two products.
inline dd_value dd_taylor_terms(dd_value s, dd_value r, dd_value y, dd_value ys, int k, int k_last,
                                double thresh) {
    dd_value rs = split(r.hi);
    dd_value t = dd_mul_ss(r, rs, dd_inv_fact_k(k), dd_inv_fact_split_k(k));
    s = dd_add(s, t);
    while (std::fabs(t.hi) > thresh && k < k_last) {
        r = dd_mul_ss(r, rs, y, ys);
        rs = split(r.hi);
        k = k + 2;
        t = dd_mul_ss(r, rs, dd_inv_fact_k(k), dd_inv_fact_split_k(k));
        s = dd_add(s, t);
    }
    return s;
}

// sin a = a - a^3/3! + a^5/5! - ... for small a, with y = -a^2 formed as the
// product (-a) a.  Terms a^3/3! .. a^17/17! are added until one has a high
// word at most |a| eps / 2 (eight terms at |a| = 0.1, one below about
// 3.8e-16).  A zero a (both words) gives +0.
inline dd_value dd_sin_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {0.0, 0.0};
    }
    double const thresh = (std::fabs(a.hi) * 0.5) * DD_EPS;
    dd_value const y = dd_mul(dd_neg(a), a);
    dd_value const ys = split(y.hi);
    dd_value const r = dd_mul_bs(a, y, ys);  // -a^3
    return dd_taylor_terms(a, r, y, ys, 3, 17, thresh);
}

// cos a = 1 - a^2/2 + a^4/4! - ... for small a.  Terms a^4/4! .. a^16/16!
// are added until one has a high word at most eps / 2 (all seven at
// |a| = 0.1, only a^4/4! at 1e-9).  A zero a gives exactly 1.
inline dd_value dd_cos_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {1.0, 0.0};
    }
    double const thresh = DD_EPS_HALF;
    dd_value const y = dd_mul(dd_neg(a), a);
    dd_value const h = dd_scale(y, 0.5);
    dd_value const s = dd_add_d(h, 1.0);
    dd_value const ys = split(y.hi);
    dd_value const r = dd_mul_bs({h.hi + h.hi, h.lo + h.lo}, y, ys);  // a^4
    return dd_taylor_terms(s, r, y, ys, 4, 16, thresh);
}

// sin a by its series and cos a = sqrt(1 - sin^2 a), which is never
// negative: the callers pass |a| <= about pi/32, where cos a > 0.99 and the
// square root loses nothing.
inline dd_sin_cos dd_sincos_taylor(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {{0.0, 0.0}, {1.0, 0.0}};
    }
    dd_value const s = dd_sin_taylor(a);
    dd_value const ss = split(s.hi);
    dd_value const c = dd_sqrt(d_sub_dd(1.0, dd_mul_ss(s, ss, s, ss)));
    return {s, c};
}

// The quadrant of x + pi/2 for a quadrant j of x: cos x = sin(x + pi/2).
// 2 + 1 wraps to -1; -2 and 2 are the same quadrant.
inline int dd_shift_quadrant(int j) {
    return j == 2 ? -1 : j + 1;
}

// sin(q pi/2 + t) for a quadrant q in -2 .. 2 (table step 0), from the
// separate series of sin t and cos t.
inline dd_value dd_sin_quadrant(int q, dd_value t) {
    switch (q) {
        case 0:
            return dd_sin_taylor(t);
        case 1:
            return dd_cos_taylor(t);
        case -1:
            return dd_neg(dd_cos_taylor(t));
        default:  // 2 or -2
            return dd_neg(dd_sin_taylor(t));
    }
}

// sin(q pi/2 + k pi/16 + t) for a quadrant q in -2 .. 2 and a table step
// k != 0, from C = cos(|k| pi/16), S = sin(|k| pi/16), s = sin t and
// c = cos t.  With A = |k| pi/16, the rows give sin(t + A) and sin(t - A),
// cos(t + A) and cos(t - A), and their negatives.  The table value is the
// first operand of every product.
//
// ddcos calls this for the shifted quadrant.  It used to spell out its own
// eight rows, three of them in another form: -cos(t + A) as
// dd_add(-(C c), S s), cos(t - A) as dd_add(S s, C c) and -sin(t - A) as
// dd_add(-(C s), S c), where the rows here are dd_sub(S s, C c),
// dd_add(C c, S s) and dd_sub(S c, C s).  They are the same bits for all
// finite operands: dd_add(-P, Q) and dd_sub(Q, P) form two_sum(-P.hi, Q.hi)
// against two_sum(Q.hi, -P.hi) and the same low-word sum (-P.lo) + Q.lo,
// and dd_add(P, Q), dd_add(Q, P) differ only in the order of the operands of
// one two_sum and one addition.  A binary64 addition is commutative, and so
// is two_sum: its sum is, and its error term is the exact error of that
// sum, whose sign when zero is -0 only if both operands are -0 (each of
// its two differences is -0 only for a -0 minuend and a +0 subtrahend).
inline dd_value dd_sin_combine(int q, double k, dd_value C, dd_value Cs, dd_value S, dd_value Ss,
                               dd_value s, dd_value c) {
    bool const up = k > 0.0;
    dd_value const ss = split(s.hi);
    dd_value const cs = split(c.hi);
    switch (q) {
        case 0:
            return up ? dd_add(dd_mul_ss(C, Cs, s, ss), dd_mul_ss(S, Ss, c, cs))
                      : dd_sub(dd_mul_ss(C, Cs, s, ss), dd_mul_ss(S, Ss, c, cs));
        case 1:
            return up ? dd_sub(dd_mul_ss(C, Cs, c, cs), dd_mul_ss(S, Ss, s, ss))
                      : dd_add(dd_mul_ss(C, Cs, c, cs), dd_mul_ss(S, Ss, s, ss));
        case -1:
            return up ? dd_sub(dd_mul_ss(S, Ss, s, ss), dd_mul_ss(C, Cs, c, cs))
                      : dd_sub(dd_neg(dd_mul_ss(C, Cs, c, cs)), dd_mul_ss(S, Ss, s, ss));
        default:  // 2 or -2
            return up ? dd_sub(dd_neg(dd_mul_ss(C, Cs, s, ss)), dd_mul_ss(S, Ss, c, cs))
                      : dd_sub(dd_mul_ss(S, Ss, c, cs), dd_mul_ss(C, Cs, s, ss));
    }
}

// sin(q pi/2 + k pi/16 + t) for a checked reduction r and a quadrant q (r.j
// for the sine, its shift for the cosine): the separate series for k = 0,
// the tables and the joint kernel otherwise.
inline dd_value dd_sin_reduced(int q, dd_trig_reduced const &r) {
    int const k = static_cast<int>(r.k);
    if (k == 0) {
        return dd_sin_quadrant(q, r.t);
    }
    int const row = std::abs(k);
    dd_sin_cos const u = dd_sincos_taylor(r.t);
    return dd_sin_combine(q, r.k, dd_cos_table(row), dd_cos_table_split(row), dd_sin_table(row),
                          dd_sin_table_split(row), u.s, u.c);
}

// sin a.  A zero high word (either sign) gives +0; the low word is not
// looked at.
[[gnu::flatten]] inline dd_value dd_sin(dd_value a) {
    if (a.hi == 0.0) {
        return {0.0, 0.0};
    }
    dd_trig_reduced r;
    dd_value failure;
    if (!dd_trig_reduce_checked(a, &r, &failure)) {
        return failure;
    }
    return dd_sin_reduced(static_cast<int>(r.j), r);
}

// cos a = sin(a + pi/2).  A zero a (both words) gives 1.
[[gnu::flatten]] inline dd_value dd_cos(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {1.0, 0.0};
    }
    dd_trig_reduced r;
    dd_value failure;
    if (!dd_trig_reduce_checked(a, &r, &failure)) {
        return failure;
    }
    return dd_sin_reduced(dd_shift_quadrant(static_cast<int>(r.j)), r);
}

// tan a = sin a / cos a, both from dd_sincos_taylor also for k = 0.  A
// remainder t = 0 with j = +-1 (the double-double nearest to pi/2) divides
// by zero and gives NaN.  A zero a (both words) gives +0.
//
// Twinned on purpose with qd_tan: the pair (sin x, cos x) of x = k pi/16 + t
// is turned into quadrant j by negating its members, where qd_tan combines
// the table rows again for the shifted quadrant.  -dd_add(P, Q) and
// dd_sub(-P, Q) differ in the sign of a zero low word (the error term of an
// exact sum is +0 in both), so the two forms are not the same bits.
[[gnu::flatten]] inline dd_value dd_tan(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {0.0, 0.0};
    }
    dd_trig_reduced r;
    dd_value failure;
    if (!dd_trig_reduce_checked(a, &r, &failure)) {
        return failure;
    }
    int const j = static_cast<int>(r.j);
    int const k = static_cast<int>(r.k);
    dd_sin_cos const u = dd_sincos_taylor(r.t);
    dd_value sx = u.s;  // sin(k pi/16 + t)
    dd_value cx = u.c;  // cos(k pi/16 + t)
    if (k != 0) {
        int const row = std::abs(k);
        dd_value const C = dd_cos_table(row);
        dd_value const Cs = dd_cos_table_split(row);
        dd_value const S = dd_sin_table(row);
        dd_value const Ss = dd_sin_table_split(row);
        sx = dd_sin_combine(0, r.k, C, Cs, S, Ss, u.s, u.c);
        cx = dd_sin_combine(1, r.k, C, Cs, S, Ss, u.s, u.c);
    }
    switch (j) {
        case 0:
            return dd_div(sx, cx);
        case 1:  // tan(x + pi/2) = -cos x / sin x
            return dd_div(cx, dd_neg(sx));
        case -1:
            return dd_div(dd_neg(cx), sx);
        default:  // tan(x + pi) = tan x
            return dd_div(dd_neg(sx), dd_neg(cx));
    }
}

}  // namespace binotetra

#endif  // BINOTETRA_BINOFUN_DDTRIG_HPP
