// Quad-double trigonometric kernels: argument reduction, the Taylor series
// of sine and cosine on the remainder, the combination with the tables of
// sin and cos of k pi/1024, and the values of qdsin, qdcos and qdtan.
// core/fun/dd_trig.hpp is its double-double sibling, function for function.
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
// for each doubling of |x| beyond.  From |x| = 2^212 on that error reaches
// the size of the result, so no bit of it would be right: every finite
// argument with |x0| >= 2^212 gives the out-of-range marker (0, 0, 0, 1)
// without being reduced (QD_TRIG_LIMIT), and the tangent the marker over
// itself.  Below, from about 2^203, the results are plain values or zeros
// within the absolute error |x| 2^-212.
//
// The value kernels are flattened (every kernel they call inlined into
// them, so no quad-double passes through memory between them), and each
// factor of several products and each coefficient (split by the table
// generator) is split once.
//
// Written once for a word type W (core/word.hpp): double for qdsin, qdcos
// and qdtan, lanes of N arguments for their array forms.  The quadrant j
// and the step k stay binary64 words; the cases they pick become masks, the
// combination of a row with the series selects its operands word by word
// (the same operations on the same operands as the scalar case), each part
// is computed when at least one word needs it, and the rows of the tables
// are read word by word from a clamped index (core/word_each.hpp), the
// failure answers selected afterwards.
#ifndef BINOTETRA_CORE_FUN_QD_TRIG_HPP
#define BINOTETRA_CORE_FUN_QD_TRIG_HPP

#include <cmath>
#include <limits>

#include "core/dd/dd.hpp"
#include "core/fun/qd_tables.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// x = 2 pi n + j pi/2 + k pi/1024 + t.  j and k are whole numbers held in
// binary64 (NaN for a NaN or infinite x); nothing is checked here (see
// qd_trig_kernels::qd_trig_reduce_checked).
template <class W>
struct qd_trig_reduced_t {
    W j;        // multiple of pi/2
    W k;        // multiple of pi/1024
    qd_t<W> t;  // remainder, |t| <= about pi/2048
};

template <class W>
struct qd_sin_cos_t {
    qd_t<W> s;
    qd_t<W> c;
};

using qd_trig_reduced = qd_trig_reduced_t<double>;
using qd_sin_cos = qd_sin_cos_t<double>;

// The fixed answer of a failed reduction (not a value of the functions): a
// zero c0 with c3 = 1.
constexpr qd_value QD_TRIG_MARKER = {0.0, 0.0, 0.0, 1.0};

// The end of the reduction's range: a finite argument (every component
// finite) whose leading component has a magnitude of at least 2^212 gives
// the marker.  The absolute error of the reduction, about |x| 2^-212, is
// there at least 1, as large as any value of sin and cos.
constexpr double QD_TRIG_LIMIT = 0x1p212;  // 0x4D30000000000000

template <class W>
struct qd_trig_kernels {
    using K = qd_kernels<W>;
    using N = number_traits<qd_t<W>>;
    using qd = qd_t<W>;
    using splits = qd_splits_t<W>;
    using reduced = qd_trig_reduced_t<W>;
    using sin_cos = qd_sin_cos_t<W>;
    using M = decltype(word<W>(0.0) == 0.0);  // a mask of W

    static reduced qd_trig_reduce(qd x) {
        qd const twopi = N::constant(qd_2pi);
        qd const n = K::qd_nint(K::qd_div(x, twopi));
        qd r = K::qd_sub(x, K::qd_mul(twopi, n));  // |r| <= about pi
        // Halfway quotients go up here, unlike nint_d.
        W const j = word_floor(r.c0 / word<W>(qd_pi2.c0) + 0.5);
        r = K::qd_sub(r, K::qd_mul_d(N::constant(qd_pi2), j));  // |r| <= about pi/4
        W const k = word_floor(r.c0 / word<W>(qd_pi1024.c0) + 0.5);
        qd const t = K::qd_sub(r, K::qd_mul_d(N::constant(qd_pi1024), k));
        return {j, k, t};
    }

    // Where a lies beyond the reduction's range: every component finite and
    // |a0| >= QD_TRIG_LIMIT.  NaN and infinite components compare false.
    static M qd_trig_beyond(qd a) {
        W const top = word<W>(0x1.fffffffffffffp+1023);
        M const finite = both(both(word_abs(a.c0) <= top, word_abs(a.c1) <= top),
                              both(word_abs(a.c2) <= top, word_abs(a.c3) <= top));
        return both(finite, word_abs(a.c0) >= QD_TRIG_LIMIT);
    }

    // The reduction and its checks: failed holds where the reduction gives
    // no usable j and k, failure is then NaN (a NaN j or k, from a NaN or
    // infinite argument) or the marker (an argument beyond the range, whose
    // words are reduced as zeros so that nothing of their reduction reaches
    // a result; j outside -2 .. 2 or |k| above 256).
    struct checked {
        reduced r;
        M failed;
        qd failure;
    };
    static checked qd_trig_reduce_checked(qd a) {
        M const beyond = qd_trig_beyond(a);
        qd const marker = N::constant(QD_TRIG_MARKER);
        if (all(beyond)) {
            qd const z = N::zero();
            return {{z.c0, z.c0, z}, beyond, marker};
        }
        reduced const r = qd_trig_reduce(K::qd_select(beyond, N::zero(), a));
        M const nan = either(!(r.j == r.j), !(r.k == r.k));
        M const out = either(word_abs(r.j) > 2.0, word_abs(r.k) > 256.0);
        return {r, either(beyond, either(nan, out)), K::qd_select(nan, K::qd_nan(), marker)};
    }

    // sin x = x - x^3/3! + x^5/5! - ... + x^17/17!: eight terms, no
    // convergence test.  The square is qd_mul(x, x); the running power is
    // the first operand of every product and the running sum the first
    // operand of every sum.
    //
    // x, m and each power p are split once for the products they enter.
    static qd qd_sin_series(qd x) {
        splits const xs = K::qd_split(x);
        qd const m = K::qd_neg(K::qd_mul_ss(x, xs, x, xs));  // -x^2
        splits const ms = K::qd_split(m);
        qd s = x;
        qd p = K::qd_mul_ss(x, xs, m, ms);
        splits ps = K::qd_split(p);
        s = K::qd_add(s, K::qd_mul_ss(p, ps, N::constant(qd_inv_fact_k(3)),
                                      N::constant_splits(qd_inv_fact_splits_k(3))));
        for (int n = 5; n <= 17; n += 2) {
            p = K::qd_mul_ss(p, ps, m, ms);
            ps = K::qd_split(p);
            s = K::qd_add(s, K::qd_mul_ss(p, ps, N::constant(qd_inv_fact_k(n)),
                                          N::constant_splits(qd_inv_fact_splits_k(n))));
        }
        return s;
    }

    // sin x for |x| <= about pi/2048; a zero x0 (either sign) gives +0.
    static qd qd_sin_taylor(qd x) { return K::qd_select(x.c0 == 0.0, N::zero(), qd_sin_series(x)); }

    // cos x = 1 - x^2/2! + x^4/4! - ... + x^16/16!: nine terms.  A zero x0
    // gives exactly 1 whatever the other components hold.
    static qd qd_cos_taylor(qd x) {
        splits const xs = K::qd_split(x);
        qd const m = K::qd_neg(K::qd_mul_ss(x, xs, x, xs));  // -x^2
        splits const ms = K::qd_split(m);
        qd s = K::qd_add_d(K::qd_mul_d(m, word<W>(0.5)), word<W>(1.0));
        qd p = K::qd_mul_ss(m, ms, m, ms);  // x^4
        splits ps = K::qd_split(p);
        s = K::qd_add(s, K::qd_mul_ss(p, ps, N::constant(qd_inv_fact_k(4)),
                                      N::constant_splits(qd_inv_fact_splits_k(4))));
        for (int n = 6; n <= 16; n += 2) {
            p = K::qd_mul_ss(p, ps, m, ms);
            ps = K::qd_split(p);
            s = K::qd_add(s, K::qd_mul_ss(p, ps, N::constant(qd_inv_fact_k(n)),
                                          N::constant_splits(qd_inv_fact_splits_k(n))));
        }
        return K::qd_select(x.c0 == 0.0, N::one(), s);
    }

    // sin x by the series of qd_sin_taylor (series = qd_sin_series(x), formed by
    // the caller) and cos x = sqrt(1 - sin^2 x), which is never negative and
    // costs one root instead of a second series.  A zero x0 gives (0, 1).
    static sin_cos qd_sincos_taylor(qd x, qd series) {
        splits const ss = K::qd_split(series);
        qd const c = K::qd_sqrt(K::d_sub_qd(word<W>(1.0), K::qd_mul_ss(series, ss, series, ss)));
        M const z = x.c0 == 0.0;
        return {K::qd_select(z, N::zero(), series), K::qd_select(z, N::one(), c)};
    }

    // The quadrant of x + pi/2 for a quadrant j of x: cos x = sin(x + pi/2).
    // 2 + 1 wraps to -1; -2 and 2 are the same quadrant.
    static W qd_shift_quadrant(W j) { return select(j == 2.0, word<W>(-1.0), j + 1.0); }

    // Quadrants 1 and -1, where the sine of q pi/2 + y is +-cos y.
    static M qd_odd_quadrant(W q) { return either(q == 1.0, q == -1.0); }

    // Row |k| of the tables, C = cos(|k| pi/1024) and S = sin(|k| pi/1024),
    // for 1 <= |k| <= 256; any other k (a word whose answer is 0, 1 or a
    // failure) reads row 1.
    struct rows {
        qd C;
        qd S;
    };
    static rows qd_trig_rows(W k) {
        word_set<W, 8> const w = each_word<8>(k, [](double kj, double *out) {
            double const a = std::fabs(kj);
            int const row = a >= 1.0 && a <= 256.0 ? static_cast<int>(a) : 1;
            qd_value const &c = qd_cos_rows[row - 1];
            qd_value const &s = qd_sin_rows[row - 1];
            out[0] = c.c0;
            out[1] = c.c1;
            out[2] = c.c2;
            out[3] = c.c3;
            out[4] = s.c0;
            out[5] = s.c1;
            out[6] = s.c2;
            out[7] = s.c3;
        });
        return {{w.w[0], w.w[1], w.w[2], w.w[3]}, {w.w[4], w.w[5], w.w[6], w.w[7]}};
    }

    // sin(q pi/2 + k pi/1024 + t) for a quadrant q in -2 .. 2 and a table
    // step k != 0, from C = cos(|k| pi/1024), S = sin(|k| pi/1024),
    // s = sin t and c = cos t.  With A = |k| pi/1024 the result is
    //   q = 0:   C s + S c   (k > 0)   C s - S c   (k < 0)
    //   q = 1:   C c - S s             C c + S s
    //   q = -1:  S s - C c             -(C c) - S s
    //   q = +-2: -(C s) - S c          S c - C s
    // with every difference x - y formed as qd_add(x, -y) and the table
    // value the first operand of every product.  So the result is always
    // qd_add(u, v) of two products or their negatives, P1 = C f and
    // P2 = S g with (f, g) = (s, c) in the even quadrants and (c, s) in the
    // odd ones:
    //   (P1, P2)    q = 0, k > 0;  q = 1, k < 0
    //   (P1, -P2)   q = 0, k < 0;  q = 1, k > 0
    //   (-P1, -P2)  q = -1, k < 0; q = +-2, k > 0
    //   (P2, -P1)   q = -1, k > 0; q = +-2, k < 0
    // and each word selects its factors and operands: the same products and
    // the same sum of the same operands as the case it takes.
    static qd qd_sin_combine(W q, W k, rows const &t, qd s, qd c) {
        M const odd = qd_odd_quadrant(q);
        M const up = k > 0.0;
        M const low = either(q == 0.0, q == 1.0);  // the first two lines
        M const agree = either(both(!odd, up), both(odd, !up));
        qd const p1 = K::qd_mul(t.C, K::qd_select(odd, c, s));
        qd const p2 = K::qd_mul(t.S, K::qd_select(odd, s, c));
        M const swap = both(!low, !agree);
        qd u = K::qd_select(swap, p2, p1);
        qd v = K::qd_select(swap, p1, p2);
        u = K::qd_select(both(!low, agree), K::qd_neg(u), u);
        v = K::qd_select(both(low, agree), v, K::qd_neg(v));
        return K::qd_add(u, v);
    }

    // sin(q pi/2 + k pi/1024 + t) for a reduction r and a quadrant q (r.j
    // for the sine, its shift for the cosine), in the words where live
    // holds: the separate series of sin t and cos t for k = 0 (+-sin t in
    // the even quadrants, +-cos t in the odd ones), the tables and the
    // joint kernel otherwise.
    static qd qd_sin_reduced(W q, reduced const &r, M live) {
        M const flat = r.k == 0.0;
        M const odd = qd_odd_quadrant(q);
        M const tabled = both(live, !flat);
        qd series = N::zero();
        if (any(either(tabled, both(both(live, flat), !odd)))) {
            series = qd_sin_series(r.t);
        }
        qd v = K::qd_select(r.t.c0 == 0.0, N::zero(), series);  // qd_sin_taylor(t)
        if (any(both(both(live, flat), odd))) {
            v = K::qd_select(odd, qd_cos_taylor(r.t), v);
        }
        // Quadrants -1, 2 and -2 negate.
        v = K::qd_select(either(q == 0.0, q == 1.0), v, K::qd_neg(v));
        if (any(tabled)) {
            sin_cos const u = qd_sincos_taylor(r.t, series);
            v = K::qd_select(flat, v, qd_sin_combine(q, r.k, qd_trig_rows(r.k), u.s, u.c));
        }
        return v;
    }

    // sin a.  A zero c0 (either sign) gives +0; the other components are
    // not looked at.
    BT_FLATTEN static qd qd_sin(qd a) {
        M const z = a.c0 == 0.0;
        checked const ch = qd_trig_reduce_checked(a);
        qd v = qd_sin_reduced(ch.r.j, ch.r, !either(z, ch.failed));
        v = K::qd_select(ch.failed, ch.failure, v);
        return K::qd_select(z, N::zero(), v);
    }

    // cos a = sin(a + pi/2).  A zero c0 (either sign) gives 1.
    BT_FLATTEN static qd qd_cos(qd a) {
        M const z = a.c0 == 0.0;
        checked const ch = qd_trig_reduce_checked(a);
        qd v = qd_sin_reduced(qd_shift_quadrant(ch.r.j), ch.r, !either(z, ch.failed));
        v = K::qd_select(ch.failed, ch.failure, v);
        return K::qd_select(z, N::one(), v);
    }

    // sin a and cos a from one reduction, for the tangent.  Unlike qd_sin
    // and qd_cos, the joint kernel serves also for k = 0, so its cosine may
    // differ in the last bits from that of qd_cos there: in quadrant j the
    // pair (s, c) of t becomes (s, c), (c, -s), (-c, s) or (-s, -c) for
    // j = 0, 1, -1, +-2.  A zero a0 gives (0, 1), a NaN or infinite
    // argument NaN in both, an argument beyond the reduction's range the
    // marker in both.
    static sin_cos qd_sincos(qd a) {
        if (all(qd_trig_beyond(a))) {
            qd const marker = N::constant(QD_TRIG_MARKER);
            return {marker, marker};
        }
        M const z = a.c0 == 0.0;
        checked const ch = qd_trig_reduce_checked(a);
        W const j = ch.r.j;
        M const live = !either(z, ch.failed);
        sin_cos const u = qd_sincos_taylor(ch.r.t, qd_sin_series(ch.r.t));
        M const odd = qd_odd_quadrant(j);
        qd s = K::qd_select(odd, u.c, u.s);
        qd c = K::qd_select(odd, u.s, u.c);
        s = K::qd_select(either(j == 0.0, j == 1.0), s, K::qd_neg(s));
        c = K::qd_select(either(j == 0.0, j == -1.0), c, K::qd_neg(c));
        M const flat = ch.r.k == 0.0;
        if (any(both(live, !flat))) {
            rows const t = qd_trig_rows(ch.r.k);
            s = K::qd_select(flat, s, qd_sin_combine(j, ch.r.k, t, u.s, u.c));
            c = K::qd_select(flat, c, qd_sin_combine(qd_shift_quadrant(j), ch.r.k, t, u.s, u.c));
        }
        s = K::qd_select(ch.failed, ch.failure, s);
        c = K::qd_select(ch.failed, ch.failure, c);
        return {K::qd_select(z, N::zero(), s), K::qd_select(z, N::one(), c)};
    }

    // tan a = sin a / cos a from one reduction (qd_sincos).  Beyond the
    // reduction's range both parts are the marker and the quotient is NaN
    // (0 / 0 first).
    //
    // Twinned on purpose with dd_tan, which turns the pair of k pi/16 + t
    // into quadrant j by negating its members instead of combining the rows
    // for the shifted quadrant; the two forms differ in the sign of a zero
    // low word.
    BT_FLATTEN static qd qd_tan(qd a) {
        sin_cos const sc = qd_sincos(a);
        return K::qd_div(sc.s, sc.c);
    }
};

// ---------------------------------------------------------------------------
// The scalar kernels under their names: qd_trig_kernels<double>.
// ---------------------------------------------------------------------------

using qd_trig_scalar = qd_trig_kernels<double>;

inline qd_trig_reduced qd_trig_reduce(qd_value x) {
    return qd_trig_scalar::qd_trig_reduce(x);
}
inline qd_value qd_sin_taylor(qd_value x) {
    return qd_trig_scalar::qd_sin_taylor(x);
}
inline qd_value qd_cos_taylor(qd_value x) {
    return qd_trig_scalar::qd_cos_taylor(x);
}
inline qd_sin_cos qd_sincos_taylor(qd_value x) {
    return qd_trig_scalar::qd_sincos_taylor(x, qd_trig_scalar::qd_sin_series(x));
}
inline qd_value qd_sin(qd_value a) {
    return qd_trig_scalar::qd_sin(a);
}
inline qd_value qd_cos(qd_value a) {
    return qd_trig_scalar::qd_cos(a);
}
inline qd_value qd_tan(qd_value a) {
    return qd_trig_scalar::qd_tan(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_QD_TRIG_HPP
