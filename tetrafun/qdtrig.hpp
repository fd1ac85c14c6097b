// Quad-double trigonometric kernels: argument reduction, the Taylor series
// of sine and cosine on the remainder, the combination with the tables of
// sin and cos of k pi/1024, and the values of qdsin, qdcos and qdtan.
// binofun/ddtrig.hpp is its double-double sibling, function for function.
//
// An argument x is written as x = 2 pi n + j pi/2 + k pi/1024 + t with whole
// numbers n, j (quadrant, -2 .. 2), k (table step, -256 .. 256) and a
// remainder |t| <= about pi/2048.  Then sin x = sin(j pi/2 + k pi/1024 + t)
// is a row of the tables combined with sin t and cos t.  Over |t| <= pi/2048
// the first term the series leave out is below 2^-200 of the result (the
// sine stops at t^17/17!, the cosine at t^16/16!).
//
// The reduction subtracts 2 pi n with the 212-bit 2 pi, so the remainder
// carries an absolute error of about |x| 2^-212: results are within a few
// units of 2^-205 absolute for |x| up to a few hundred, and lose one bit
// for each doubling of |x| beyond.  For |x| around 1e300 the remainder is
// no longer small, j or k leaves its range and the callers answer with the
// out-of-range marker (0, 0, 0, 1).
//
// The value kernels are flattened (every kernel they call inlined into
// them, so no quad-double passes through memory between them), and each
// factor of several products and each coefficient (split by the table
// generator) is split once.
#ifndef BINOTETRA_TETRAFUN_QDTRIG_HPP
#define BINOTETRA_TETRAFUN_QDTRIG_HPP

#include <cmath>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun/tables.hpp"

namespace binotetra {

// x = 2 pi n + j pi/2 + k pi/1024 + t.  j and k are whole numbers held in
// binary64 (NaN for a NaN or infinite x); nothing is checked here (see
// qd_trig_reduce_checked).
struct qd_trig_reduced {
    double j;    // multiple of pi/2
    double k;    // multiple of pi/1024
    qd_value t;  // remainder, |t| <= about pi/2048
};

inline qd_trig_reduced qd_trig_reduce(qd_value x) {
    qd_value const n = qd_nint(qd_div(x, qd_2pi));
    qd_value r = qd_sub(x, qd_mul(qd_2pi, n));  // |r| <= about pi
    // Halfway quotients go up here, unlike nint_d.
    double const j = std::floor(r.c0 / qd_pi2.c0 + 0.5);
    r = qd_sub(r, qd_mul_d(qd_pi2, j));  // |r| <= about pi/4
    double const k = std::floor(r.c0 / qd_pi1024.c0 + 0.5);
    qd_value const t = qd_sub(r, qd_mul_d(qd_pi1024, k));
    return {j, k, t};
}

// The fixed answer of a failed reduction (not a value of the functions): a
// zero c0 with c3 = 1.
constexpr qd_value QD_TRIG_MARKER = {0.0, 0.0, 0.0, 1.0};

// The reduction and its checks.  Returns false with *failure set to NaN (a
// NaN j or k, from a NaN or infinite argument) or the marker (j outside
// -2 .. 2 or |k| above 256).
inline bool qd_trig_reduce_checked(qd_value a, qd_trig_reduced *r, qd_value *failure) {
    *r = qd_trig_reduce(a);
    if (std::isnan(r->j) || std::isnan(r->k)) {
        *failure = qd_nan();
        return false;
    }
    if (r->j < -2.0 || r->j > 2.0 || std::fabs(r->k) > 256.0) {
        *failure = QD_TRIG_MARKER;
        return false;
    }
    return true;
}

// sin x = x - x^3/3! + x^5/5! - ... + x^17/17!: eight terms, no convergence
// test.  The square is qd_mul(x, x); the running power is the first operand
// of every product and the running sum the first operand of every sum.
//
// x, m and each power p are split once for the products they enter.
inline qd_value qd_sin_series(qd_value x) {
    qd_splits const xs = qd_split(x);
    qd_value const m = qd_neg(qd_mul_ss(x, xs, x, xs));  // -x^2
    qd_splits const ms = qd_split(m);
    qd_value s = x;
    qd_value p = qd_mul_ss(x, xs, m, ms);
    qd_splits ps = qd_split(p);
    s = qd_add(s, qd_mul_ss(p, ps, qd_inv_fact_k(3), qd_inv_fact_splits_k(3)));
    for (int n = 5; n <= 17; n += 2) {
        p = qd_mul_ss(p, ps, m, ms);
        ps = qd_split(p);
        s = qd_add(s, qd_mul_ss(p, ps, qd_inv_fact_k(n), qd_inv_fact_splits_k(n)));
    }
    return s;
}

// sin x for |x| <= about pi/2048; a zero x0 (either sign) gives +0.
inline qd_value qd_sin_taylor(qd_value x) {
    if (x.c0 == 0.0) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    return qd_sin_series(x);
}

// cos x = 1 - x^2/2! + x^4/4! - ... + x^16/16!: nine terms.  A zero x0 gives
// exactly 1 whatever the other components hold.
inline qd_value qd_cos_taylor(qd_value x) {
    if (x.c0 == 0.0) {
        return {1.0, 0.0, 0.0, 0.0};
    }
    qd_splits const xs = qd_split(x);
    qd_value const m = qd_neg(qd_mul_ss(x, xs, x, xs));  // -x^2
    qd_splits const ms = qd_split(m);
    qd_value s = qd_add_d(qd_mul_d(m, 0.5), 1.0);
    qd_value p = qd_mul_ss(m, ms, m, ms);  // x^4
    qd_splits ps = qd_split(p);
    s = qd_add(s, qd_mul_ss(p, ps, qd_inv_fact_k(4), qd_inv_fact_splits_k(4)));
    for (int n = 6; n <= 16; n += 2) {
        p = qd_mul_ss(p, ps, m, ms);
        ps = qd_split(p);
        s = qd_add(s, qd_mul_ss(p, ps, qd_inv_fact_k(n), qd_inv_fact_splits_k(n)));
    }
    return s;
}

struct qd_sin_cos {
    qd_value s;
    qd_value c;
};

// sin x by the series of qd_sin_taylor and cos x = sqrt(1 - sin^2 x), which
// is never negative and costs one root instead of a second series.
inline qd_sin_cos qd_sincos_taylor(qd_value x) {
    if (x.c0 == 0.0) {
        return {{0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}};
    }
    qd_value const s = qd_sin_series(x);
    qd_splits const ss = qd_split(s);
    qd_value const c = qd_sqrt(d_sub_qd(1.0, qd_mul_ss(s, ss, s, ss)));
    return {s, c};
}

// The quadrant of x + pi/2 for a quadrant j of x: cos x = sin(x + pi/2).
// 2 + 1 wraps to -1; -2 and 2 are the same quadrant.
inline int qd_shift_quadrant(int j) {
    return j == 2 ? -1 : j + 1;
}

// sin(q pi/2 + t) for a quadrant q in -2 .. 2 (table step 0), from the
// separate series of sin t and cos t.
inline qd_value qd_sin_quadrant(int q, qd_value t) {
    switch (q) {
        case 0:
            return qd_sin_taylor(t);
        case 1:
            return qd_cos_taylor(t);
        case -1:
            return qd_neg(qd_cos_taylor(t));
        default:  // 2 or -2
            return qd_neg(qd_sin_taylor(t));
    }
}

// sin(q pi/2 + k pi/1024 + t) for a quadrant q in -2 .. 2 and a table step
// k != 0, from C = cos(|k| pi/1024), S = sin(|k| pi/1024), s = sin t and
// c = cos t.  With A = |k| pi/1024, the rows give sin(t + A) and sin(t - A),
// cos(t + A) and cos(t - A), and their negatives.  The table value is the
// first operand of every product.
inline qd_value qd_sin_combine(int q, double k, qd_value C, qd_value S, qd_value s, qd_value c) {
    bool const up = k > 0.0;
    switch (q) {
        case 0:
            return up ? qd_add(qd_mul(C, s), qd_mul(S, c)) : qd_sub(qd_mul(C, s), qd_mul(S, c));
        case 1:
            return up ? qd_sub(qd_mul(C, c), qd_mul(S, s)) : qd_add(qd_mul(C, c), qd_mul(S, s));
        case -1:
            return up ? qd_sub(qd_mul(S, s), qd_mul(C, c))
                      : qd_sub(qd_neg(qd_mul(C, c)), qd_mul(S, s));
        default:  // 2 or -2
            return up ? qd_sub(qd_neg(qd_mul(C, s)), qd_mul(S, c))
                      : qd_sub(qd_mul(S, c), qd_mul(C, s));
    }
}

// sin(q pi/2 + k pi/1024 + t) for a checked reduction r and a quadrant q
// (r.j for the sine, its shift for the cosine): the separate series for
// k = 0, the tables and the joint kernel otherwise.
inline qd_value qd_sin_reduced(int q, qd_trig_reduced const &r) {
    if (r.k == 0.0) {
        return qd_sin_quadrant(q, r.t);
    }
    int const row = static_cast<int>(std::fabs(r.k));
    qd_value const C = qd_cos_table(row);
    qd_value const S = qd_sin_table(row);
    qd_sin_cos const u = qd_sincos_taylor(r.t);
    return qd_sin_combine(q, r.k, C, S, u.s, u.c);
}

// sin a.  A zero c0 (either sign) gives +0; the other components are not
// looked at.
[[gnu::flatten]] inline qd_value qd_sin(qd_value a) {
    if (a.c0 == 0.0) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    qd_trig_reduced r;
    qd_value failure;
    if (!qd_trig_reduce_checked(a, &r, &failure)) {
        return failure;
    }
    return qd_sin_reduced(static_cast<int>(r.j), r);
}

// cos a = sin(a + pi/2).  A zero c0 (either sign) gives 1.
[[gnu::flatten]] inline qd_value qd_cos(qd_value a) {
    if (a.c0 == 0.0) {
        return {1.0, 0.0, 0.0, 0.0};
    }
    qd_trig_reduced r;
    qd_value failure;
    if (!qd_trig_reduce_checked(a, &r, &failure)) {
        return failure;
    }
    return qd_sin_reduced(qd_shift_quadrant(static_cast<int>(r.j)), r);
}

// sin a and cos a from one reduction, for the tangent.  Unlike qd_sin and
// qd_cos, the joint kernel serves also for k = 0, so its cosine may differ
// in the last bits from that of qd_cos there.  A zero a0 gives (0, 1), a NaN
// or infinite argument NaN in both, an argument beyond the reduction's
// range the marker in both.
inline qd_sin_cos qd_sincos(qd_value a) {
    if (a.c0 == 0.0) {
        return {{0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}};
    }
    qd_trig_reduced r;
    qd_value failure;
    if (!qd_trig_reduce_checked(a, &r, &failure)) {
        return {failure, failure};
    }
    qd_sin_cos const u = qd_sincos_taylor(r.t);
    int const j = static_cast<int>(r.j);
    if (r.k == 0.0) {
        switch (j) {
            case 0:
                return {u.s, u.c};
            case 1:
                return {u.c, qd_neg(u.s)};
            case -1:
                return {qd_neg(u.c), u.s};
            default:  // 2 or -2
                return {qd_neg(u.s), qd_neg(u.c)};
        }
    }
    int const row = static_cast<int>(std::fabs(r.k));
    qd_value const C = qd_cos_table(row);
    qd_value const S = qd_sin_table(row);
    qd_value const s = qd_sin_combine(j, r.k, C, S, u.s, u.c);
    qd_value const c = qd_sin_combine(qd_shift_quadrant(j), r.k, C, S, u.s, u.c);
    return {s, c};
}

// tan a = sin a / cos a from one reduction (qd_sincos).  Beyond the
// reduction's range both parts are the marker and the quotient is NaN
// (0 / 0 first).
//
// Twinned on purpose with dd_tan, which turns the pair of k pi/16 + t into
// quadrant j by negating its members instead of combining the rows for the
// shifted quadrant; the two forms differ in the sign of a zero low word.
[[gnu::flatten]] inline qd_value qd_tan(qd_value a) {
    qd_sin_cos const sc = qd_sincos(a);
    return qd_div(sc.s, sc.c);
}

}  // namespace binotetra

#endif  // BINOTETRA_TETRAFUN_QDTRIG_HPP
