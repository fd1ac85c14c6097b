// Conversions between double-double and quad-double, and the exact
// comparison of two numbers, for bitetra (core/ieee/ieee.hpp gives the
// conventions: the value of a number is the exact sum of its words,
// normalised or not; NaN results are 0x7FF8000000000000 in every word;
// infinite and zero results have +0 lower words).
//
//   dd_to_qd(a)   the exact value of a as a normalised quad-double
//   qd_to_dd(a)   the nearest double-double of the exact value of a:
//                 hi = RN(x), lo = RN(x - hi), each rounded to nearest,
//                 ties to even (so |x - hi - lo| <= ulp(lo)/2, and the
//                 double-double of a normalised double-double's exact
//                 value is that double-double)
//   dd_cmp(a, b), qd_cmp(a, b)
//                 -1, 0, 1 as the value of a is below, equal to or above
//                 that of b, exactly; 2 (unordered) when either value is
//                 NaN (a NaN word, or +inf and -inf in one number)
//
// A value at or beyond 2^1024 - 2^970 in magnitude (only unnormalised
// words reach it) rounds to an infinity in both conversions, as a binary64
// sum would; every other finite value converts without overflow.  A zero
// value is -0 only when every word is -0 (the sign binary64 addition gives),
// and any zero lower word of a result is +0.
//
// The main path uses error-free sums only.  Where it cannot certify its
// result (words at 2^1019 and above, where partial sums could overflow;
// words that the two passes below do not bring into the certified form;
// results near the subnormal range), the element takes the careful path:
// the exact sum in a fixed-point integer of 2^-1074 units, rounded in
// integer arithmetic.  Each lane runs its own scalar careful path
// (each_lane below), selected lane by lane after any() of the mask, so
// every lane gets the bits of the scalar code on every instruction set.
#ifndef BINOTETRA_CORE_IEEE_CONVERT_HPP
#define BINOTETRA_CORE_IEEE_CONVERT_HPP

#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/ieee/exact_sum.hpp"
#include "core/ieee/ieee.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The careful paths, one element of plain binary64 words (all finite).

// The nearest double-double of c[0] + .. + c[k-1]: r[0] = RN(x),
// r[1] = RN(x - r[0]).  An infinite r[0] has r[1] = 0.
inline void careful_to_dd(double const *c, int k, double *r) {
    exact_sum x;
    for (int j = 0; j < k; ++j) {
        x.add(c[j]);
    }
    double const hi = x.nearest();
    double lo = 0.0;
    if (hi - hi == 0.0) {
        x.add(-hi);
        lo = x.nearest();
    }
    r[0] = hi;
    r[1] = lo;
}

// The sign of x[0] + .. + x[n-1], as -1.0, 0.0 or 1.0.
inline double careful_sign(double const *x, int n) {
    exact_sum s;
    for (int j = 0; j < n; ++j) {
        s.add(x[j]);
    }
    return static_cast<double>(s.sign());
}

// f(in, out) on each lane of the K words x[0 .. K-1], one element of plain
// binary64 words at a time: out[0 .. R-1] come back as R words, word j of
// result i being out[i] of lane j.  For W = double, f on the one element.
template <unsigned R, unsigned K, class W, class F>
inline word_set<W, R> each_lane(W const (&x)[K], F f) {
    constexpr unsigned width = word_width<W>::value;
    double in[K][width];
    double out[R][width];
    for (unsigned i = 0; i < K; ++i) {
        store_word(in[i], x[i]);
    }
    for (unsigned j = 0; j < width; ++j) {
        double a[K], r[R];
        for (unsigned i = 0; i < K; ++i) {
            a[i] = in[i][j];
        }
        f(a, r);
        for (unsigned i = 0; i < R; ++i) {
            out[i][j] = r[i];
        }
    }
    word_set<W, R> s;
    for (unsigned i = 0; i < R; ++i) {
        s.w[i] = load_word<W>(out[i]);
    }
    return s;
}

template <class W>
struct convert_kernels {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using E = dd_kernels<W>;
    using I = ieee_words<W>;

    // Words below this magnitude keep every partial sum of up to eight of
    // them (and every intermediate of its error-free sum) below 2^1022.
    static constexpr double main_limit = 0x1p1019;
    // From this magnitude on, b 2^-53 is exact and the gaps of the
    // certificate below are normal.
    static constexpr double certified_floor = 0x1p-968;

    // dd_to_qd: (s, e) = two_sum(hi, lo), the exact value as s + e with
    // s = RN(hi + lo) and |e| <= ulp(s)/2, so (s, e, 0, 0) is normalised.
    // two_sum does not overflow unless s does (binary64, round to nearest);
    // s overflows exactly when |hi + lo| >= 2^1024 - 2^970.
    static qd dd_to_qd(dd a) {
        dd const s = E::two_sum(a.hi, a.lo);
        W const zero = word<W>(0.0);
        auto const nan = I::is_nan(s.hi);
        auto const inf = both(!I::finite(s.hi), !nan);
        W const n = I::nan_word();
        W const c1 = select(inf, zero, s.lo + 0.0);
        return {select(nan, n, s.hi), select(nan, n, c1), select(nan, n, zero),
                select(nan, n, zero)};
    }

    // Whether a + b lies on a midpoint of the binary64 numbers around a,
    // given a = RN(a + b) and b != 0: exactly when a + 2b is a binary64
    // number (|b| = half the gap on b's side), tested as the error of
    // two_sum(a, 2b) being zero.
    static auto midpoint(W a, W b) {
        dd const t = E::two_sum(a, b * 2.0);
        return t.lo == 0.0;
    }

    // Whether RN(a + b + t) = a for a = RN(a + b), given |t| <= tail in
    // binary64: t = 0; or b != 0, a + b no midpoint, and |t| < ulp(b),
    // certified by tail <= |b| 2^-53 (then |t| <= |b| 2^-53 (1 + 2^-53),
    // below ulp(b) > |b| 2^-53).  The midpoints around a lie at least
    // ulp(b) from a + b (both ends of |b - m| are binary64 numbers, m a
    // power of two at most ulp(a)/2 with |b| <= |m|), so a + b + t rounds as
    // a + b does.
    static auto rounds_to(W a, W b, W t_zero, W tail) {
        auto const b_ok = both(word_abs(b) >= certified_floor, !midpoint(a, b));
        return either(t_zero == 0.0, both(b_ok, tail <= word_abs(b) * 0x1p-53));
    }

    // qd_to_dd, main path.  Two passes of error-free sums from the bottom
    // (exact):
    //   (y2, z3) = two_sum(c2, c3), (y1, z2) = two_sum(c1, y2),
    //   (a0, z1) = two_sum(c0, y1);
    //   (w2, v3) = two_sum(z2, z3), (w1, v2) = two_sum(z1, w2);
    //   (hi, b) = two_sum(a0, w1),
    // so x = hi + b + v2 + v3 and hi = RN(hi + b); rounds_to certifies
    // hi = RN(x) with t = v2 + v3 (tail |v2| + |v3|).  Then
    //   (g, k3) = two_sum(v2, v3), (lo, k2) = two_sum(b, g),
    // so x - hi = lo + k2 + k3 with lo = RN(lo + k2), certified as
    // RN(x - hi) with t = k3.  For a normalised quad-double the passes give
    // hi = c0, b = c1, v2 = c2, v3 = c3 and the certificates hold but where
    // c2 or c3 is close to half an ulp of the word above it.
    static dd qd_to_dd(qd a) {
        W const zero = word<W>(0.0);
        dd const p2 = E::two_sum(a.c2, a.c3);
        dd const p1 = E::two_sum(a.c1, p2.hi);
        dd const p0 = E::two_sum(a.c0, p1.hi);
        dd const q2 = E::two_sum(p1.lo, p2.lo);
        dd const q1 = E::two_sum(p0.lo, q2.hi);
        dd const h = E::two_sum(p0.hi, q1.hi);
        W const v2 = q1.lo;
        W const v3 = q2.lo;
        auto const hi_ok =
            rounds_to(h.hi, h.lo, word_abs(v2) + word_abs(v3), word_abs(v2) + word_abs(v3));
        dd const g = E::two_sum(v2, v3);
        dd const l = E::two_sum(h.lo, g.hi);
        auto const lo_ok = rounds_to(l.hi, l.lo, g.lo, word_abs(g.lo));

        auto const finite =
            both(both(I::finite(a.c0), I::finite(a.c1)), both(I::finite(a.c2), I::finite(a.c3)));
        W const big = word<W>(main_limit);
        auto const small = both(both(word_abs(a.c0) < big, word_abs(a.c1) < big),
                                both(word_abs(a.c2) < big, word_abs(a.c3) < big));
        auto const careful = both(finite, !both(small, both(hi_ok, lo_ok)));
        W hi = h.hi;
        W lo = l.hi;
        if (any(careful)) {
            W const words[4] = {a.c0, a.c1, a.c2, a.c3};
            word_set<W, 2> const c = each_lane<2>(words, [](double const *x, double *r) {
                bool const fine = (x[0] - x[0] == 0.0) && (x[1] - x[1] == 0.0) &&
                                  (x[2] - x[2] == 0.0) && (x[3] - x[3] == 0.0);
                if (fine) {
                    careful_to_dd(x, 4, r);
                } else {
                    r[0] = r[1] = 0.0;
                }
            });
            hi = select(careful, c.w[0], hi);
            lo = select(careful, c.w[1], lo);
        }
        // Special values: the binary64 sum of the words is NaN or the
        // infinity of the value.
        W const sum = ((a.c0 + a.c1) + a.c2) + a.c3;
        auto const all_zero = both(both(a.c0 == 0.0, a.c1 == 0.0), both(a.c2 == 0.0, a.c3 == 0.0));
        hi = select(hi == 0.0, select(all_zero, sum, zero), hi);
        hi = select(finite, hi, sum);
        lo = select(either(!finite, !I::finite(hi)), zero, lo + 0.0);
        auto const nan = I::is_nan(hi);
        return {select(nan, I::nan_word(), hi), select(nan, I::nan_word(), lo)};
    }

    // The sign of the exact sum x[0] + .. + x[N-1] of finite words below
    // main_limit, as -1.0, 0.0 or 1.0: Shewchuk's growing of an expansion
    // (each word added to the expansion of those before it by two_sum
    // from its smallest component up) gives a nonoverlapping expansion of
    // the sum, components in increasing magnitude but for zeros, whose sign
    // is the sign of its largest nonzero component.
    template <unsigned N>
    static W sign_of_sum(W const (&x)[N]) {
        W h[N];
        h[0] = x[0];
        for (unsigned k = 1; k < N; ++k) {
            W q = x[k];
            for (unsigned i = 0; i < k; ++i) {
                dd const t = E::two_sum(q, h[i]);
                q = t.hi;
                h[i] = t.lo;
            }
            h[k] = q;
        }
        W top = word<W>(0.0);
        for (unsigned i = 0; i < N; ++i) {
            top = select(h[i] != 0.0, h[i], top);
        }
        W const one = word<W>(1.0);
        W const zero = word<W>(0.0);
        return select(top > 0.0, one, select(top < 0.0, -one, zero));
    }

    // The comparison of the K words of a with the K of b (see the top).
    template <unsigned K>
    static W compare(W const (&a)[K], W const (&b)[K]) {
        W x[2 * K];
        auto finite = word<W>(0.0) == 0.0;
        auto small = finite;
        W const big = word<W>(main_limit);
        for (unsigned j = 0; j < K; ++j) {
            x[j] = a[j];
            x[K + j] = -b[j];
            finite = both(finite, both(I::finite(a[j]), I::finite(b[j])));
            small = both(small, both(word_abs(a[j]) < big, word_abs(b[j]) < big));
        }
        W code = sign_of_sum(x);
        auto const careful = both(finite, !small);
        if (any(careful)) {
            word_set<W, 1> const c = each_lane<1>(x, [](double const *y, double *r) {
                bool fine = true;
                for (unsigned j = 0; j < 2 * K; ++j) {
                    fine = fine && (y[j] - y[j] == 0.0);
                }
                r[0] = fine ? careful_sign(y, static_cast<int>(2 * K)) : 0.0;
            });
            code = select(careful, c.w[0], code);
        }
        // Special values: the value of a number with a word that is not
        // finite is the binary64 sum of its words (NaN or an infinity); a
        // finite value stands as 0 against an infinity.
        W va = a[0];
        W vb = b[0];
        for (unsigned j = 1; j < K; ++j) {
            va = va + a[j];
            vb = vb + b[j];
        }
        auto fa = I::finite(a[0]);
        auto fb = I::finite(b[0]);
        for (unsigned j = 1; j < K; ++j) {
            fa = both(fa, I::finite(a[j]));
            fb = both(fb, I::finite(b[j]));
        }
        W const zero = word<W>(0.0);
        W const one = word<W>(1.0);
        W const sa = select(fa, zero, va);
        W const sb = select(fb, zero, vb);
        W const special = select(either(I::is_nan(sa), I::is_nan(sb)), word<W>(2.0),
                                 select(sa < sb, -one, select(sb < sa, one, zero)));
        return select(finite, code, special);
    }

    static W dd_cmp(dd a, dd b) {
        W const x[2] = {a.hi, a.lo};
        W const y[2] = {b.hi, b.lo};
        return compare<2>(x, y);
    }
    static W qd_cmp(qd a, qd b) {
        W const x[4] = {a.c0, a.c1, a.c2, a.c3};
        W const y[4] = {b.c0, b.c1, b.c2, b.c3};
        return compare<4>(x, y);
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_CONVERT_HPP
