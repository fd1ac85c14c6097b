// Quad-double trigonometric kernels: argument reduction, the Taylor series
// of sine and cosine on the remainder, and the combination with the tables
// of sin and cos of k pi/1024.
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
#ifndef BINOTETRA_TETRAFUN_QDTRIG_HPP
#define BINOTETRA_TETRAFUN_QDTRIG_HPP

#include <cmath>
#include <limits>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun/tables.hpp"

namespace binotetra {

// Nearest whole number of a quad-double.  The first component that is not
// whole is rounded by nint_d (ties away from zero) and the components after
// it are dropped unseen, even when the rounded one lies halfway: (2.5,
// -1e-17, 0, 0) gives 3.  The reduction only needs a nearby whole number.
inline qd_value qd_nint(qd_value a) {
    double const w0 = nint_d(a.c0);
    double w1 = 0.0, w2 = 0.0, w3 = 0.0;
    if (w0 == a.c0) {
        w1 = nint_d(a.c1);
        if (w1 == a.c1) {
            w2 = nint_d(a.c2);
            if (w2 == a.c2) {
                w3 = nint_d(a.c3);
            }
        }
    }
    return qd_renorm(w0, w1, w2, w3, 0.0);
}

// x = 2 pi n + j pi/2 + k pi/1024 + t.  j and k are whole numbers held in
// binary64 (NaN for a NaN or infinite x); nothing is checked here.
struct qd_trig_reduced {
    double j;
    double k;
    qd_value t;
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

// 1/n! for n = 3 .. 17.
inline qd_value qd_inv_fact_of(int n) {
    return qd_inv_fact[n - qd_inv_fact_first];
}

// sin x = x - x^3/3! + x^5/5! - ... + x^17/17!: eight terms, no convergence
// test.  The square is qd_mul(x, x); the running power is the first operand
// of every product and the running sum the first operand of every sum.
inline qd_value qd_sin_series(qd_value x) {
    qd_value const m = qd_neg(qd_mul(x, x));  // -x^2
    qd_value s = x;
    qd_value p = qd_mul(x, m);
    s = qd_add(s, qd_mul(p, qd_inv_fact_of(3)));
    for (int n = 5; n <= 17; n += 2) {
        p = qd_mul(p, m);
        s = qd_add(s, qd_mul(p, qd_inv_fact_of(n)));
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
    qd_value const m = qd_neg(qd_mul(x, x));  // -x^2
    qd_value s = qd_add_d(qd_mul_d(m, 0.5), 1.0);
    qd_value p = qd_mul(m, m);  // x^4
    s = qd_add(s, qd_mul(p, qd_inv_fact_of(4)));
    for (int n = 6; n <= 16; n += 2) {
        p = qd_mul(p, m);
        s = qd_add(s, qd_mul(p, qd_inv_fact_of(n)));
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
    qd_value const c = qd_sqrt(d_sub_qd(1.0, qd_mul(s, s)));
    return {s, c};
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

// The quadrant of x + pi/2 for a quadrant j of x: cos x = sin(x + pi/2).
// 2 + 1 wraps to -1; -2 and 2 are the same quadrant.
inline int qd_shift_quadrant(int j) {
    return j == 2 ? -1 : j + 1;
}

// The out-of-range marker (0, 0, 0, 1): not a number anyone computes, a zero
// c0 with c3 = 1.
constexpr qd_value qd_trig_marker = {0.0, 0.0, 0.0, 1.0};

inline qd_value qd_nan4() {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan, nan};
}

// Where a reduced argument leads: NaN (a NaN or infinite argument), out of
// range (the marker), or a quadrant in -2 .. 2 with a step in -256 .. 256.
enum class qd_trig_case { nan, out_of_range, in_range };

inline qd_trig_case qd_trig_classify(qd_trig_reduced const &r) {
    if (std::isnan(r.j) || std::isnan(r.k)) {
        return qd_trig_case::nan;
    }
    if (r.j < -2.0 || r.j > 2.0 || std::fabs(r.k) > 256.0) {
        return qd_trig_case::out_of_range;
    }
    return qd_trig_case::in_range;
}

// sin a and cos a from one reduction, for the tangent.  Unlike the sine and
// cosine exports, the joint kernel serves also for k = 0, so its cosine may
// differ in the last bits from that of qdcos there.  A zero a0 gives (0, 1),
// a NaN or infinite argument NaN in both, an argument beyond the reduction's
// range the marker in both.
inline qd_sin_cos qd_sincos(qd_value a) {
    if (a.c0 == 0.0) {
        return {{0.0, 0.0, 0.0, 0.0}, {1.0, 0.0, 0.0, 0.0}};
    }
    qd_trig_reduced const r = qd_trig_reduce(a);
    switch (qd_trig_classify(r)) {
        case qd_trig_case::nan:
            return {qd_nan4(), qd_nan4()};
        case qd_trig_case::out_of_range:
            return {qd_trig_marker, qd_trig_marker};
        case qd_trig_case::in_range:
            break;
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

}  // namespace binotetra

#endif  // BINOTETRA_TETRAFUN_QDTRIG_HPP
