// bitetra's IEEE-grade sine, cosine and tangent (ddsinv, ddcosv, ddtanv,
// qdsinv, qdcosv, qdtanv): accurate for every finite argument, with the
// special values of C99 Annex F, and the bits of the defined kernels of
// core/fun/dd_trig.hpp and core/fun/qd_trig.hpp (ddsin ... qdtan) on the
// identity domain below.
//
// Identity domain.  For a normalised argument (each word is the binary64
// sum of itself and the next: hi + lo == hi; c0 + c1 == c0, c1 + c2 == c1,
// c2 + c3 == c2) with a non-zero leading word and |x| <= 3, the defined
// reduction takes no multiple of 2 pi (x / 2 pi < 1/2 rounds to 0, so the
// remainder before the quadrant step is x itself, exactly) and subtracts
// j pi/2 + k pi/16 (pi/1024 for a quad-double), |j| <= 2, |k| <= 4 (256):
// each product j pi/2, k pi/16 is exact or rounded far below the last word,
// the constants carry at most 2^-107 (2^-213) absolute, and each
// subtraction rounds its low words once, so the remainder t is off by at
// most 2^-104.5 (2^-209) absolute, and by nothing when j = k = 0 (|x| <
// pi/32, resp. pi/2048).  The result f(x) then carries the relative error
// E |f'(x) / f(x)| + e_k, E that absolute error and e_k the error of the
// series and the table combination (measured at most 2^-103.3, resp.
// 2^-208.4, over [-pi/4, pi/4]; see docs/accuracy.md).  On |x| <= 3:
//   sin: |cot x| <= cot(pi/32) < 10.2 where t is not exact, and |cot 3| < 7.1;
//   cos: |tan x| <= 16 for |x -+ pi/2| >= 1/16;
//   tan: |f'/f| = 2 / |sin 2x| <= 16.1 for |x -+ pi/2| >= 1/16 and
//        |x| >= pi/32 (below, t is exact);
// so the result is within 2^-104.5 * 16.1 + 2^-102.5 < 2^-100.4 relative
// (double-double) and 2^-209 * 16.1 + 2^-207.5 < 2^-204.4 (quad-double).
// The identity domain is therefore: normalised, x != 0, |x| <= 3, and for
// cos and tan also |x -+ pi/2| >= 1/16.  The kernels test it on the words
// (|hi| <= 3, ||hi| - pi/2| >= 0.0624 for the binary64 pi/2, which contains
// the domain), compute the defined kernel, and only where some lane lies
// outside run the careful kernel and select lane by lane.
//
// Careful kernel.  The reduction x = N pi/2 + r of core/ieee/reduce.hpp,
// run once per lane through its scalar code (exact integer arithmetic; r a
// quad-double within 2^-209 relative of the true remainder, |r| <= pi/4),
// then in lanes: r (rounded to a double-double for the double-double
// functions, error 2^-106) goes through the defined reduction again (no
// multiple of 2 pi, j in {0, 1}) and the defined evaluation
// dd_sin_reduced / qd_sin_reduced in the quadrant N + j (cos: one more).
// On |r| <= pi/4 this is the identity-domain case with f'/f bounded by the
// table step, so sin and cos are within about 2^-102 (2^-206) relative,
// tan = sin / cos within about 2^-101 (2^-205): inside the bounds 2^-100
// and 2^-204, also next to the zeros (r small is relative) and the poles.
// A remainder below 2^-500 (tiny) gives sin r = tan r = r, cos r = 1 to
// far beyond the format; r is then held 2^600 times larger, scaled back
// word by word at the end (below 2^-1022 each word rounds once: the
// absolute error of a few units of 2^-1074 that the accuracy rule allows),
// and -cot r = -2^600 / (r 2^600), which is infinite when the quotient's
// leading word rounds beyond DBL_MAX.
//
// Special values: sin(+-0) = +-0, tan(+-0) = +-0 (the sign of the zero the
// words sum to), cos(+-0) = 1, an infinite or NaN word gives NaN
// (0x7FF8000000000000 in every word); lower words of a zero or infinite
// result are +0.
//
// Written once for the word type W (core/word.hpp); every lane gets the
// bits of the scalar instantiation: the identity test and the selections
// are lane by lane, the reduction runs per lane in scalar code, and the
// evaluation is the defined lane-exact kernel.
#ifndef BINOTETRA_CORE_IEEE_TRIG_HPP
#define BINOTETRA_CORE_IEEE_TRIG_HPP

#include "core/dd/dd.hpp"
#include "core/fun/dd_trig.hpp"
#include "core/fun/qd_trig.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/reduce.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// Which of the three functions a kernel computes.
enum class ieee_trig_fn { sin, cos, tan };

template <class W>
struct ieee_trig_kernels {
    using DK = dd_kernels<W>;
    using QK = qd_kernels<W>;
    using DT = dd_trig_kernels<W>;
    using QT = qd_trig_kernels<W>;
    using I = ieee_words<W>;
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using M = decltype(word<W>(0.0) == 0.0);

    // The binary64 pi/2 and the bound of the words' distance from it that
    // contains |x -+ pi/2| >= 1/16.
    static constexpr double PI2_HI = 0x1.921fb54442d18p+0;
    static constexpr double POLE_GAP = 0.0624;
    static constexpr double PI1024_HI = 0x1.921fb54442d18p-9;

    // The reduction of each lane (core/ieee/reduce.hpp): kind 0 a value, 1 a
    // zero (the zero's sign in zero), 2 a NaN or infinite word.
    struct reduced {
        W kind;
        W quadrant;  // N mod 4, 0 .. 3
        M tiny;      // r holds r 2^600
        qd r;
        W zero;
    };

    // Lanes outside live are not reduced (kind 0, r = 0).
    template <int K>
    static reduced reduce_lanes(W const *x, M live) {
        constexpr unsigned width = word_width<W>::value;
        double in[static_cast<std::size_t>(K)][width];
        double take[width];
        double out[8][width];
        for (int i = 0; i < K; ++i) {
            store_word(in[i], x[i]);
        }
        store_word(take, select(live, word<W>(1.0), word<W>(0.0)));
        for (unsigned j = 0; j < width; ++j) {
            if (take[j] == 0.0) {
                for (auto &o : out) {
                    o[j] = 0.0;
                }
                continue;
            }
            double w[static_cast<std::size_t>(K)];
            for (int i = 0; i < K; ++i) {
                w[i] = in[i][j];
            }
            ieee_reduction const r = ieee_reduce<K>(w);
            out[0][j] = static_cast<double>(r.kind);
            out[1][j] = static_cast<double>(r.quadrant);
            out[2][j] = r.tiny ? 1.0 : 0.0;
            out[3][j] = r.r.c0;
            out[4][j] = r.r.c1;
            out[5][j] = r.r.c2;
            out[6][j] = r.r.c3;
            out[7][j] = r.zero;
        }
        return {load_word<W>(out[0]),
                load_word<W>(out[1]),
                load_word<W>(out[2]) == 1.0,
                {load_word<W>(out[3]), load_word<W>(out[4]), load_word<W>(out[5]),
                 load_word<W>(out[6])},
                load_word<W>(out[7])};
    }

    // The quadrant q + j (q in 0 .. 3, j in {0, 1}) as the defined kernels
    // take it: 0, 1, 2 or -1.
    static W total_quadrant(W q, W j) {
        W const s = q + j;
        W const m = select(s == 4.0, word<W>(0.0), s);
        return select(m == 3.0, word<W>(-1.0), m);
    }

    // The identity masks: normalised, non-zero, |x| <= 3, and for cos and
    // tan away from +-pi/2.
    static M dd_identity(dd a, ieee_trig_fn f) {
        W const h = word_abs(a.hi);
        M ok = both(both(a.hi + a.lo == a.hi, a.hi != 0.0), h <= 3.0);
        if (f != ieee_trig_fn::sin) {
            ok = both(ok, word_abs(h - PI2_HI) >= POLE_GAP);
        }
        return ok;
    }
    static M qd_identity(qd a, ieee_trig_fn f) {
        W const h = word_abs(a.c0);
        M ok = both(both(a.c0 + a.c1 == a.c0, a.c1 + a.c2 == a.c1), a.c2 + a.c3 == a.c2);
        ok = both(ok, both(a.c0 != 0.0, h <= 3.0));
        if (f != ieee_trig_fn::sin) {
            ok = both(ok, word_abs(h - PI2_HI) >= POLE_GAP);
        }
        // The defined kernels form cos t = sqrt(1 - sin^2 t), which loses
        // about 50 bits where 1 - t^2 rounds next to 1 - 2^-52 (|t| near
        // 2^-26): the remainder t = x - j pi/2 - k pi/1024, estimated in
        // binary64 as the kernels choose j and k (error below 2^-48), must
        // stay outside [2^-28, 2^-24].
        W const j = word_floor(a.c0 / PI2_HI + 0.5);
        W const r = a.c0 - j * PI2_HI;
        W const k = word_floor(r / PI1024_HI + 0.5);
        W const t = word_abs(r - k * PI1024_HI);
        return both(ok, either(t<0x1p-28, t> 0x1p-24));
    }

    // The lower words of a zero or infinite leading word are +0 (a NaN keeps
    // its NaN words).
    static dd dd_tidy(dd v) {
        M const clear = either(v.hi == 0.0, word_abs(v.hi) == I::inf_word());
        return {v.hi, select(clear, word<W>(0.0), v.lo)};
    }
    static qd qd_tidy(qd v) {
        M const clear = either(v.c0 == 0.0, word_abs(v.c0) == I::inf_word());
        W const z = word<W>(0.0);
        return {v.c0, select(clear, z, v.c1), select(clear, z, v.c2), select(clear, z, v.c3)};
    }

    // f(x) for the reductions of the lanes where live holds.
    static dd dd_careful(dd a, ieee_trig_fn f, M live) {
        W const x[2] = {a.hi, a.lo};
        reduced const c = reduce_lanes<2>(x, live);
        M const value = both(live, c.kind == 0.0);
        M const plain = both(value, !c.tiny);
        M const tiny = both(value, c.tiny);
        W const q = c.quadrant;
        dd const one = {word<W>(1.0), word<W>(0.0)};
        dd result = one;
        if (any(plain)) {
            dd const r = DK::quick_two_sum(c.r.c0, c.r.c1 + c.r.c2);
            dd_trig_reduced_t<W> const t = DT::dd_trig_reduce(r);
            W const j = total_quadrant(q, t.j);
            if (f == ieee_trig_fn::sin) {
                result = DT::dd_sin_reduced(j, t, plain);
            } else if (f == ieee_trig_fn::cos) {
                result = DT::dd_sin_reduced(DT::dd_shift_quadrant(j), t, plain);
            } else {
                dd const s = DT::dd_sin_reduced(j, t, plain);
                dd const co = DT::dd_sin_reduced(DT::dd_shift_quadrant(j), t, plain);
                result = DK::dd_div(s, co);
            }
        }
        if (any(tiny)) {
            W const down = word<W>(pow2(-IEEE_TINY_SCALE));
            dd const v = DK::quick_two_sum(c.r.c0 * down, c.r.c1 * down);
            M const odd = either(q == 1.0, q == 3.0);
            dd small;
            if (f == ieee_trig_fn::sin) {  // q: v, 1, -v, -1
                dd const even = DK::dd_select(q == 0.0, v, DK::dd_neg(v));
                dd const unit = DK::dd_select(q == 1.0, one, DK::dd_neg(one));
                small = DK::dd_select(odd, unit, even);
            } else if (f == ieee_trig_fn::cos) {  // q: 1, -v, -1, v
                dd const unit = DK::dd_select(q == 0.0, one, DK::dd_neg(one));
                dd const part = DK::dd_select(q == 3.0, v, DK::dd_neg(v));
                small = DK::dd_select(odd, part, unit);
            } else {  // even q: v; odd q: -1 / r = -2^600 / (r 2^600)
                W const up = word<W>(pow2(IEEE_TINY_SCALE));
                dd const rs = DK::quick_two_sum(c.r.c0, c.r.c1 + c.r.c2);
                dd const inv = DK::dd_div({word<W>(-1.0), word<W>(0.0)}, rs);
                small = DK::dd_select(odd, dd{inv.hi * up, inv.lo * up}, v);
            }
            result = DK::dd_select(tiny, small, result);
        }
        dd const zero = f == ieee_trig_fn::cos ? one : dd{c.zero, word<W>(0.0)};
        result = DK::dd_select(c.kind == 1.0, zero, result);
        result = DK::dd_select(c.kind == 2.0, I::dd_nan(), result);
        return dd_tidy(result);
    }

    // cos t - 1 = -t^2/2! + t^4/4! - ... - t^18/18! by its own series (no 1
    // in front, so its words are dense: 1 + (cos t - 1) rounded to four
    // words can leave a gap of 50 bits below its leading word when |t| is
    // near 2^-26, and qd_add, which pairs the words by rank, loses them).
    // m = -t^2; the terms m^i/(2i)! for i = 1 .. 8, with 1/(2i)! from the
    // defined table (1/2 exact).
    static qd qd_cos_minus_one(qd t) {
        qd const m = QK::qd_neg(QK::qd_mul(t, t));
        qd s = QK::qd_mul_d(m, word<W>(0.5));
        qd p = m;
        for (int n = 4; n <= 16; n += 2) {
            p = QK::qd_mul(p, m);
            s = QK::qd_add(s, QK::qd_mul(p, number_traits<qd>::constant(qd_inv_fact_k(n))));
        }
        return s;
    }

    // sin(q pi/2 + k pi/1024 + t) from s = sin t and cm = cos t - 1: for
    // k = 0 +-s or +-(1 + cm); otherwise, with the rows C = cos(|k| pi/1024)
    // and S = sin(|k| pi/1024), the row Tc that multiplies cos t (S in the
    // even quadrants, C in the odd ones) and the row Ts that multiplies
    // sin t, the sum
    //     sc Tc + (sc Tc cm + ss Ts s)
    // with the signs sc, ss of the addition theorems (q = 0: ss = +, sc = +
    // for k > 0 and - for k < 0; q = 1: sc = +, ss = - for k > 0 and +
    // below; q = -1: sc = -, ss = + for k > 0 and - below; q = +-2: ss = -,
    // sc = - for k > 0 and + below): every operand of the additions has
    // dense words (tabled: some lane has k != 0).
    static qd qd_sin_quadrant(W q, W k, qd s, qd cm, bool tabled) {
        M const odd = QT::qd_odd_quadrant(q);
        qd const c = QK::qd_add_d(cm, word<W>(1.0));
        qd v = QK::qd_select(odd, c, s);
        v = QK::qd_select(either(q == 0.0, q == 1.0), v, QK::qd_neg(v));
        if (tabled) {
            typename QT::rows const t = QT::qd_trig_rows(k);
            M const up = k > 0.0;
            qd const tc = QK::qd_select(odd, t.C, t.S);
            qd const ts = QK::qd_select(odd, t.S, t.C);
            M const c_minus = either(
                q == -1.0, either(both(q == 0.0, !up), both(either(q == 2.0, q == -2.0), up)));
            M const s_minus = either(either(q == 2.0, q == -2.0),
                                     either(both(q == 1.0, up), both(q == -1.0, !up)));
            qd const a = QK::qd_mul(tc, cm);
            qd const b = QK::qd_mul(ts, s);
            qd const inner = QK::qd_add(QK::qd_select(c_minus, QK::qd_neg(a), a),
                                        QK::qd_select(s_minus, QK::qd_neg(b), b));
            qd const row = QK::qd_add(QK::qd_select(c_minus, QK::qd_neg(tc), tc), inner);
            v = QK::qd_select(k == 0.0, v, row);
        }
        return v;
    }

    static qd qd_careful(qd a, ieee_trig_fn f, M live) {
        W const x[4] = {a.c0, a.c1, a.c2, a.c3};
        reduced const c = reduce_lanes<4>(x, live);
        M const value = both(live, c.kind == 0.0);
        M const plain = both(value, !c.tiny);
        M const tiny = both(value, c.tiny);
        W const q = c.quadrant;
        W const z = word<W>(0.0);
        qd const one = {word<W>(1.0), z, z, z};
        qd result = one;
        if (any(plain)) {
            qd_trig_reduced_t<W> const t = QT::qd_trig_reduce(c.r);
            W const j = total_quadrant(q, t.j);
            qd const st = QT::qd_sin_taylor(t.t);
            qd const ct = qd_cos_minus_one(t.t);
            bool const tabled = any(both(plain, t.k != 0.0));
            if (f == ieee_trig_fn::sin) {
                result = qd_sin_quadrant(j, t.k, st, ct, tabled);
            } else if (f == ieee_trig_fn::cos) {
                result = qd_sin_quadrant(QT::qd_shift_quadrant(j), t.k, st, ct, tabled);
            } else {
                qd const s = qd_sin_quadrant(j, t.k, st, ct, tabled);
                qd const co = qd_sin_quadrant(QT::qd_shift_quadrant(j), t.k, st, ct, tabled);
                result = QK::qd_div(s, co);
            }
        }
        if (any(tiny)) {
            W const down = word<W>(pow2(-IEEE_TINY_SCALE));
            qd const v =
                QK::qd_renorm(c.r.c0 * down, c.r.c1 * down, c.r.c2 * down, c.r.c3 * down, z);
            M const odd = either(q == 1.0, q == 3.0);
            qd small;
            if (f == ieee_trig_fn::sin) {
                qd const even = QK::qd_select(q == 0.0, v, QK::qd_neg(v));
                qd const unit = QK::qd_select(q == 1.0, one, QK::qd_neg(one));
                small = QK::qd_select(odd, unit, even);
            } else if (f == ieee_trig_fn::cos) {
                qd const unit = QK::qd_select(q == 0.0, one, QK::qd_neg(one));
                qd const part = QK::qd_select(q == 3.0, v, QK::qd_neg(v));
                small = QK::qd_select(odd, part, unit);
            } else {
                W const up = word<W>(pow2(IEEE_TINY_SCALE));
                qd const inv = QK::qd_div(QK::qd_neg(one), c.r);
                small = QK::qd_select(odd, QK::qd_scale(inv, up), v);
            }
            result = QK::qd_select(tiny, small, result);
        }
        qd const zero = f == ieee_trig_fn::cos ? one : qd{c.zero, z, z, z};
        result = QK::qd_select(c.kind == 1.0, zero, result);
        result = QK::qd_select(c.kind == 2.0, I::qd_nan(), result);
        return qd_tidy(result);
    }

    static dd dd_defined(dd a, ieee_trig_fn f) {
        if (f == ieee_trig_fn::sin) {
            return DT::dd_sin(a);
        }
        if (f == ieee_trig_fn::cos) {
            return DT::dd_cos(a);
        }
        return DT::dd_tan(a);
    }
    static qd qd_defined(qd a, ieee_trig_fn f) {
        if (f == ieee_trig_fn::sin) {
            return QT::qd_sin(a);
        }
        if (f == ieee_trig_fn::cos) {
            return QT::qd_cos(a);
        }
        return QT::qd_tan(a);
    }

    // f(a): the defined kernel on the identity domain, the careful kernel
    // elsewhere, lane by lane.
    static dd ieee_dd(dd a, ieee_trig_fn f) {
        M const ok = dd_identity(a, f);
        dd const y = dd_defined(a, f);
        if (all(ok)) {
            return y;
        }
        return DK::dd_select(ok, y, dd_careful(a, f, !ok));
    }
    static qd ieee_qd(qd a, ieee_trig_fn f) {
        M const ok = qd_identity(a, f);
        qd const y = qd_defined(a, f);
        if (all(ok)) {
            return y;
        }
        return QK::qd_select(ok, y, qd_careful(a, f, !ok));
    }

    BT_FLATTEN static dd ieee_dd_sin(dd a) { return ieee_dd(a, ieee_trig_fn::sin); }
    BT_FLATTEN static dd ieee_dd_cos(dd a) { return ieee_dd(a, ieee_trig_fn::cos); }
    BT_FLATTEN static dd ieee_dd_tan(dd a) { return ieee_dd(a, ieee_trig_fn::tan); }
    BT_FLATTEN static qd ieee_qd_sin(qd a) { return ieee_qd(a, ieee_trig_fn::sin); }
    BT_FLATTEN static qd ieee_qd_cos(qd a) { return ieee_qd(a, ieee_trig_fn::cos); }
    BT_FLATTEN static qd ieee_qd_tan(qd a) { return ieee_qd(a, ieee_trig_fn::tan); }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_TRIG_HPP
