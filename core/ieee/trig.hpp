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
// Careful kernel.  A reduction x = N pi/2 + r, then in lanes the defined
// reduction of r (no multiple of 2 pi, j in {-1, 0, 1}) and the defined
// evaluation dd_sin_reduced / qd_sin_reduced in the quadrant N + j (cos:
// one more; the double-double tan: the sequence of the defined ddtan after
// its reduction, sin and cos of k pi/16 + t and their quotient).  The
// reduction is one of two:
//  - the moderate-range reduction in lanes (double-double; below), where it
//    holds: r as a double-double within 2^-106 + 2^-119.5 relative;
//  - otherwise the exact reduction of core/ieee/reduce.hpp, run once per
//    lane through its scalar code (exact integer arithmetic; r a
//    quad-double within 2^-209 relative of the true remainder, rounded to
//    a double-double for the double-double functions, error 2^-106).
// With |r| <= pi/4 + 2^-20 this is the identity-domain case with f'/f
// bounded by the table step, so sin and cos are within about 2^-102
// (2^-206) relative, tan = sin / cos within about 2^-101 (2^-205): inside
// the bounds 2^-100 and 2^-204, also next to the zeros (r small is
// relative) and the poles.  A double-double block that has lanes in the
// identity domain evaluates them in the same pass with remainder x and
// quadrant 0: the operations of the defined kernel after its checks, so
// their bits.
//
// Moderate-range reduction (double-double).  For a normalised x = h + l
// with 0 < |h| <= 2^30: N = floor(h C + 1/2), C the binary64 nearest to
// 2/pi, so |N| <= 2^29.35 and |x 2/pi - N| <= 1/2 + 2^-21.5, |r| <= pi/4 +
// 2^-20.  With the words P0 .. P3 of pi/2 (ieee_pi2; |P1| < 2^-53.8, |P2|
// < 2^-109, |P3| < 2^-163.7, |pi/2 - sum| <= 2^-217), the products
// N Pk = ak + bk (k < 3) are exact (two_prod; N Pk far inside the range
// of exact products) and a3 = RN(N P3) is off by at most 2^-187.  Then
//     r = (h - a0) + (l - b0 - a1) + (-b1 - a2) + (-b2 - a3) + e,
// |e| <= 2^-187.6 (N times the rest of pi/2).  d = h - a0 is exact (N = 0:
// d = h; |N| = 1: a0 = +-P0 and d, a multiple of 2^-53, is below 1; |N| >=
// 2: |d| < 1 < min(|h|, |a0|) / 2).  The terms up to 2^-21 (l, b0, a1, d)
// are added exactly with two_sum into A + B + t1 + t2 (A = RN of their sum,
// |B| <= 2^-53 |A|, |t1|, |t2| <= 2^-74), the terms up to 2^-72 (t1, t2,
// b1, a2) exactly into k + three words up to 2^-126, and those words with
// b2 and a3 (all below 2^-124.9 together) by plain roundings: at most
// 2^-175.8.  A + B + k + rest is then rounded to a double-double by exact
// two_sums and two last roundings, at most 2^-106 |r| (1 + 2^-16) +
// 2^-158 |A|.  So |r~ - r| <= 2^-106 |r| (1 + 2^-16) + 2^-175.6, and the
// lanes with |A| >= 2^-56 (then |r| >= |A| (1 - 2^-17)) have r~ within
// 2^-106 + 2^-119.5 relative.  The others (x within about 2^-56 of a
// multiple of pi/2, x not normalised, |h| beyond 2^30) take the exact
// reduction.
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
// bits of the scalar instantiation: the identity test, the acceptance of
// the moderate-range reduction and the selections are lane by lane, the
// exact reduction runs per lane in scalar code, and the evaluation is the
// defined lane-exact kernel.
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

// The moderate range of the reduction in lanes (|x_hi| up to 2^30), the
// least |A| it accepts there, and the binary64 nearest to 2/pi.
constexpr double IEEE_TRIG_MODERATE = 0x1p30;
constexpr double IEEE_TRIG_MODERATE_LEAST = 0x1p-56;
constexpr double IEEE_TWO_OVER_PI_HI = 0x1.45f306dc9c883p-1;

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

    // The lower words of a zero or infinite leading word are +0, and so is
    // a zero lower word (a NaN keeps its NaN words).
    static dd dd_tidy(dd v) {
        M const clear = either(either(v.hi == 0.0, word_abs(v.hi) == I::inf_word()), v.lo == 0.0);
        return {v.hi, select(clear, word<W>(0.0), v.lo)};
    }
    static qd qd_tidy(qd v) {
        M const clear = either(v.c0 == 0.0, word_abs(v.c0) == I::inf_word());
        W const z = word<W>(0.0);
        return {v.c0, select(clear, z, v.c1), select(clear, z, v.c2), select(clear, z, v.c3)};
    }

    // The moderate-range reduction of a double-double in lanes (see the
    // header comment): ok where it holds, the quadrant N mod 4 and r.
    struct dd_moderate {
        M ok;
        W quadrant;
        dd r;
    };
    static dd_moderate dd_reduce_moderate(dd a) {
        M const in = both(both(a.hi + a.lo == a.hi, a.hi != 0.0),
                          word_abs(a.hi) <= word<W>(IEEE_TRIG_MODERATE));
        W const z = word<W>(0.0);
        W const h = select(in, a.hi, z);
        W const l = select(in, a.lo, z);
        W const n = word_floor(h * IEEE_TWO_OVER_PI_HI + 0.5);
        dd const p0 = DK::two_prod(n, word<W>(ieee_pi2.c0));
        dd const p1 = DK::two_prod(n, word<W>(ieee_pi2.c1));
        dd const p2 = DK::two_prod(n, word<W>(ieee_pi2.c2));
        W const a3 = n * word<W>(ieee_pi2.c3);
        W const d = h - p0.hi;  // exact
        // The terms of weight up to 2^-21, added exactly: A + B + t2.lo + t1.lo.
        dd const t1 = DK::two_sum(l, -p0.lo);
        dd const t2 = DK::two_sum(t1.hi, -p1.hi);
        dd const t3 = DK::two_sum(d, t2.hi);  // (A, B)
        // Those up to 2^-72, exactly: k.hi + k.lo + g.lo + h2.lo.
        dd const g = DK::two_sum(t2.lo, t1.lo);
        dd const h2 = DK::two_sum(-p1.lo, -p2.hi);
        dd const k = DK::two_sum(g.hi, h2.hi);
        // The rest (up to 2^-124) with plain roundings.
        W const rest = ((g.lo + h2.lo) + k.lo) + (-p2.lo - a3);
        dd const c = DK::two_sum(k.hi, rest);
        dd const b = DK::two_sum(t3.lo, c.hi);
        dd const top = DK::two_sum(t3.hi, b.hi);
        dd const r = DK::quick_two_sum(top.hi, top.lo + (b.lo + c.lo));
        W const q = n - 4.0 * word_floor(n * 0.25);
        return {both(in, word_abs(t3.hi) >= word<W>(IEEE_TRIG_MODERATE_LEAST)), q, r};
    }

    // tan of a reduction t in the quadrant j, the sequence of the defined
    // dd_tan after its reduction: sin and cos of k pi/16 + t from the joint
    // series and the table rows, then the quotient in quadrant j.
    static dd dd_tan_reduced(W j, dd_trig_reduced_t<W> const &t, M live) {
        auto const k0 = t.k == 0.0;
        typename DT::sin_cos const u = DT::dd_sincos_taylor(t.t);
        dd sx = u.s;
        dd cx = u.c;
        if (any(both(live, !k0))) {
            typename DT::rows const rw = DT::dd_trig_rows(t.k);
            sx = DK::dd_select(
                k0, u.s, DT::dd_sin_combine(word<W>(0.0), t.k, rw.C, rw.Cs, rw.S, rw.Ss, u.s, u.c));
            cx = DK::dd_select(
                k0, u.c, DT::dd_sin_combine(word<W>(1.0), t.k, rw.C, rw.Cs, rw.S, rw.Ss, u.s, u.c));
        }
        auto const odd = either(j == 1.0, j == -1.0);
        dd const num = DK::dd_select(odd, cx, sx);
        dd const den = DK::dd_select(odd, sx, cx);
        return DK::dd_div(DK::dd_select(either(j == 0.0, j == 1.0), num, DK::dd_neg(num)),
                          DK::dd_select(either(j == 0.0, j == -1.0), den, DK::dd_neg(den)));
    }

    // f(x) in every lane: the lanes where same holds (the identity domain)
    // are evaluated as the defined kernel evaluates them (remainder x,
    // quadrant 0), the others after the moderate-range reduction or, where
    // that does not hold, the exact one.
    [[gnu::noinline]] static dd dd_careful(dd a, ieee_trig_fn f, M same) {
        dd_moderate const mo = dd_reduce_moderate(a);
        M const exact = both(!same, !mo.ok);
        W const zw = word<W>(0.0);
        reduced c = {zw, zw, zw != zw, {zw, zw, zw, zw}, zw};
        if (any(exact)) {
            W const x[2] = {a.hi, a.lo};
            c = reduce_lanes<2>(x, exact);
        }
        M const plain = both(c.kind == 0.0, !c.tiny);
        M const tiny = both(exact, c.tiny);
        W const q = select(exact, c.quadrant, select(same, zw, mo.quadrant));
        dd const one = {word<W>(1.0), word<W>(0.0)};
        dd result = one;
        if (any(plain)) {
            dd const rx = DK::quick_two_sum(c.r.c0, c.r.c1 + c.r.c2);
            dd const r = DK::dd_select(same, a, DK::dd_select(exact, rx, mo.r));
            dd_trig_reduced_t<W> const t = DT::dd_trig_reduce(r);
            W const j = total_quadrant(q, t.j);
            if (f == ieee_trig_fn::sin) {
                result = DT::dd_sin_reduced(j, t, plain);
            } else if (f == ieee_trig_fn::cos) {
                result = DT::dd_sin_reduced(DT::dd_shift_quadrant(j), t, plain);
            } else {
                result = dd_tan_reduced(j, t, plain);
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

    [[gnu::noinline]] static qd qd_careful(qd a, ieee_trig_fn f, M live) {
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
        if (all(ok)) {
            return dd_defined(a, f);
        }
        return dd_careful(a, f, ok);
    }
    static qd ieee_qd(qd a, ieee_trig_fn f) {
        M const ok = qd_identity(a, f);
        if (all(ok)) {
            return qd_defined(a, f);
        }
        if (!any(ok)) {
            return qd_careful(a, f, !ok);
        }
        return QK::qd_select(ok, qd_defined(a, f), qd_careful(a, f, !ok));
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
