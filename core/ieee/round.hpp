// bitetra's rounding functions to integers, the sign transfer and the
// remainders, for double-double and quad-double, exact: floor, ceil, trunc,
// round (halves away from zero), rint (halves to even) of the exact sum x
// of the words, normalised or not; copysign; fmod and remainder (below,
// before their code: long division of the exact integers).
//
// Conventions (core/ieee/ieee.hpp): a NaN result is 0x7FF8000000000000 in
// every word, an infinite or zero result has +0 lower words, results are
// normalised.  A number with a word that is not finite has the value of the
// binary64 sum of its words (NaN, or the infinity), which passes through.  A
// zero result has the sign of x (floor(-0) = -0, ceil(-0.5) = -0,
// rint(-0.5) = -0); x itself zero is -0 only when its leading word is -0
// and its lower words are zeros (the sign rule of normalisation).
//
// Method.  Words c0 .. c(K-1) that pass the normalisation check
// (fl(ck + c(k+1)) = ck, core/ieee/qd_arith.hpp) or, in general, any
// expansion whose words after a word c have a sum below the lowest set bit
// of c in magnitude, are rounded word by word from the top:
//   - every word up to the first one that is not an integer, cj, is an
//     integer and stays;
//   - cj is not an integer, so its fraction t = cj - floor(cj) (exact) is a
//     multiple of its lowest set bit b, b <= t <= 1 - b, and the words after
//     it add less than b: the fraction of x is t + (the words after cj),
//     strictly inside (0, 1), and floor(x) = c0 + .. + c(j-1) + floor(cj);
//   - the integer chosen is floor(x) + delta, delta in {0, 1} added to
//     floor(cj) (|cj| < 2^52, so the sum is exact): ceil 1; trunc 1 for
//     x < 0 (the sign of c0); round and rint by the sign of
//     f - 1/2 = (t - 1/2) + (the words after cj), an exact sign of a sum of
//     K words (t - 1/2 is exact for t >= 1/4 by Sterbenz's lemma, and
//     below 1/4 the fraction is below 1/2), at f = 1/2 round by the sign of
//     x and rint by the parity of floor(x): the parities of the integer
//     words before cj (a word of 2^53 or more is even) and of floor(cj);
//   - the words after cj become 0.
// The integer words are renormalised exactly: double-double by quick_two_sum;
// quad-double by one pass of two_sum from the bottom, and a lane whose
// result fails the normalisation check takes the careful path.
//
// Careful path (words that fail the check, or a quad-double result that
// does): plain binary64 code per element (each_lane of
// core/ieee/convert.hpp).  The words of 2^52 or more are integers and pass
// to the result as they are; the others, each below 2^52, are summed into a
// nonoverlapping expansion by Shewchuk's growing with two_sum (exact, no
// overflow), and that expansion is rounded by the sequence above with the
// sign of x and the parity of the large words given from outside.  The
// integer words of both parts are summed exactly (exact_sum) and cut into
// their canonical words (each the nearest binary64 to what is left).  The
// integer result is the sum of at most K binary64 words (the large words
// and, past the first non-integer one, one or two words below 2^54), so the
// double-double result is always exact; the quad-double result is exact
// whenever its canonical words hold it, as the tests check, and a result
// at or beyond 2^1024 - 2^970 becomes an infinity, as for normalisation.
//
// Every lane runs the same sequence: the choices are masks and selects,
// the careful path runs for a block only when any() lane needs it and is
// merged lane by lane.
//
// copysign(x, y): the nearest normalised number of x, negated where the
// sign bit of its leading word differs from that of y's leading word
// (binary64's copysign on the words: -0 counts as negative, and so does a
// NaN with its sign bit set).  A NaN x gives the NaN pattern (its sign is
// not transferred).
#ifndef BINOTETRA_CORE_IEEE_ROUND_HPP
#define BINOTETRA_CORE_IEEE_ROUND_HPP

#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/ieee/convert.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exact_sum.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The integer a rounding function chooses.
enum class round_mode { floor, ceil, trunc, away, even };

// The rounding sequence of the header comment on K words c, for any word
// type.  negative: where x < 0 (its sign, given by the caller); parity: 0 or
// 1 added to the parity of floor(x) (the careful path's large words).  The
// words r are the integers before the first non-integer word, that word
// rounded, zeros after it; not yet renormalised, a zero not yet signed.
template <class W, unsigned K>
struct round_sequence {
    template <class M>
    static void run(W const (&c)[K], round_mode mode, M negative, W parity, W (&r)[K]) {
        W const zero = word<W>(0.0);
        W const one = word<W>(1.0);
        auto before = zero == zero;  // every word so far an integer
        auto seen = zero != zero;    // a non-integer word met (cj, at position j)
        W n[K];
        W x[K];
        decltype(before) at_j[K];
        W nj = zero;
        W small = zero;  // 1 where the fraction t of cj is below 1/4
        for (unsigned i = 0; i < K; ++i) {
            n[i] = word_floor(c[i]);
            auto const integer = n[i] == c[i];
            auto const at = both(before, !integer);
            at_j[i] = at;
            W const t = c[i] - n[i];
            x[i] = select(at, t - 0.5, select(seen, c[i], zero));
            nj = select(at, n[i], nj);
            small = select(at, select(t < 0.25, one, zero), small);
            // The parity of an integer word: n - 2 floor(n/2), 0 or 1.
            W const half = word_floor(n[i] * 0.5);
            W const p = n[i] - half * 2.0;
            parity = select(both(before, integer), parity + p, parity);
            r[i] = select(before, n[i], zero);
            seen = either(seen, at);
            before = both(before, integer);
        }
        W const pj = nj - word_floor(nj * 0.5) * 2.0;
        W const odd = (parity + pj) - word_floor((parity + pj) * 0.5) * 2.0;
        W const h = select(small == 1.0, -one, convert_kernels<W>::sign_of_sum(x));
        W delta = zero;
        switch (mode) {
            case round_mode::floor:
                break;
            case round_mode::ceil:
                delta = one;
                break;
            case round_mode::trunc:
                delta = select(negative, one, zero);
                break;
            case round_mode::away:
                delta = select(h > 0.0, one, select(h < 0.0, zero, select(negative, zero, one)));
                break;
            case round_mode::even:
                delta = select(h > 0.0, one, select(h < 0.0, zero, odd));
                break;
        }
        if (mode != round_mode::floor) {
            for (unsigned i = 0; i < K; ++i) {
                r[i] = select(at_j[i], n[i] + delta, r[i]);
            }
        }
    }
};

// Whether words whose sum is zero stand for -0: the leading word -0 and
// every lower word a zero (the sign rule of normalisation).
inline bool negative_zero(double const *c, unsigned k) {
    bool z = std::signbit(c[0]) && c[0] == 0.0;
    for (unsigned i = 1; i < k; ++i) {
        z = z && c[i] == 0.0;
    }
    return z;
}

// The careful path on one element of K finite words c (see the header).
template <unsigned K>
inline void careful_round(double const *c, round_mode mode, double *out) {
    using E = dd_kernels<double>;
    exact_sum all;
    for (unsigned i = 0; i < K; ++i) {
        all.add(c[i]);
    }
    int const s = all.sign();
    bool const negative = s < 0 || (s == 0 && negative_zero(c, K));
    // The large words (integers) and the expansion of the others.
    exact_sum result;
    double parity = 0.0;
    double h[K];
    unsigned count = 0;
    for (unsigned i = 0; i < K; ++i) {
        if (std::fabs(c[i]) >= 0x1p52) {
            result.add(c[i]);
            double const half = std::floor(c[i] * 0.5);
            parity += c[i] - half * 2.0;
            continue;
        }
        double q = c[i];
        for (unsigned k = 0; k < count; ++k) {
            dd_value const t = E::two_sum(q, h[k]);
            q = t.hi;
            h[k] = t.lo;
        }
        h[count++] = q;
    }
    // The expansion from its largest word down, zeros dropped.
    double e[K];
    unsigned m = 0;
    for (unsigned k = count; k > 0; --k) {
        if (h[k - 1] != 0.0) {
            e[m++] = h[k - 1];
        }
    }
    for (unsigned k = m; k < K; ++k) {
        e[k] = 0.0;
    }
    double r[K];
    round_sequence<double, K>::run(e, mode, negative, parity, r);
    for (unsigned i = 0; i < K; ++i) {
        result.add(r[i]);
    }
    qd_value const w = result.round_words();
    double const words[4] = {w.c0, w.c1, w.c2, w.c3};
    for (unsigned i = 0; i < K; ++i) {
        out[i] = words[i];
    }
    if (out[0] == 0.0) {
        out[0] = negative ? -0.0 : 0.0;
    }
}

template <class W>
struct ieee_round_kernels {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using E = dd_kernels<W>;
    using I = ieee_words<W>;

    // The rounding of the K words c, special values and careful lanes
    // included; normalised: the fast words' renormalisation (ok where it
    // passes the check).
    template <unsigned K, class R>
    static word_set<W, K> round(W const (&c)[K], round_mode mode, R renorm) {
        W const zero = word<W>(0.0);
        // Double-double: the words are finite where their binary64 sum is
        // (a sum beyond DBL_MAX is the infinity of a value at or beyond
        // 2^1024 - 2^970, which is the result), normalised where it is the
        // leading word, and the renormalised words pass the check.
        W sum = c[0];
        for (unsigned i = 1; i < K; ++i) {
            sum = sum + c[i];
        }
        auto finite = I::finite(K == 2 ? sum : c[0]);
        auto normal = K == 2 ? sum == c[0] : finite;
        if (K != 2) {
            for (unsigned i = 1; i < K; ++i) {
                finite = both(finite, I::finite(c[i]));
                normal = both(normal, c[i - 1] + c[i] == c[i - 1]);
            }
        }
        W r[K];
        round_sequence<W, K>::run(c, mode, c[0] < 0.0, zero, r);
        word_set<W, K> out = renorm(r);
        // A zero result: the sign of x (of c0 where x is zero and c0 is).
        W const z = select(c[0] < 0.0, word<W>(-0.0), select(c[0] == 0.0, c[0], zero));
        out.w[0] = select(out.w[0] == 0.0, z, out.w[0]);
        auto ok = normal;
        if (K != 2) {
            for (unsigned i = 1; i < K; ++i) {
                ok = both(ok, out.w[i - 1] + out.w[i] == out.w[i - 1]);
            }
        }
        auto const careful = both(finite, !ok);
        if (any(careful)) {
            word_set<W, K> const s = each_lane<K>(c, [mode](double const *x, double *y) {
                bool fine = true;
                for (unsigned i = 0; i < K; ++i) {
                    fine = fine && (x[i] - x[i] == 0.0);
                }
                if (fine) {
                    careful_round<K>(x, mode, y);
                } else {
                    for (unsigned i = 0; i < K; ++i) {
                        y[i] = 0.0;
                    }
                }
            });
            for (unsigned i = 0; i < K; ++i) {
                out.w[i] = select(careful, s.w[i], out.w[i]);
            }
        }
        // Not finite: the binary64 sum of the words, NaN as its pattern.
        auto const nan = I::is_nan(sum);
        out.w[0] = select(finite, out.w[0], select(nan, I::nan_word(), sum));
        for (unsigned i = 1; i < K; ++i) {
            out.w[i] = select(finite, out.w[i], select(nan, I::nan_word(), zero));
        }
        return out;
    }

    // Double-double: (r0, r1) renormalised by quick_two_sum, exact since
    // |r1| <= |r0| on the normalised lanes (r1 is c1, an integer not above
    // c0 in magnitude, or floor(c1) + delta in -1 .. 1 below an integer
    // c0 != 0, or 0); the other lanes take the careful path.
    static dd dd_round(dd a, round_mode mode) {
        W const c[2] = {a.hi, a.lo};
        word_set<W, 2> const r = round<2>(c, mode, [](W const(&w)[2]) {
            dd const s = E::quick_two_sum(w[0], w[1]);
            word_set<W, 2> o;
            o.w[0] = s.hi;
            o.w[1] = s.lo + 0.0;
            return o;
        });
        return {r.w[0], r.w[1]};
    }

    // Quad-double: one pass of two_sum from the bottom; where the lower
    // words are zeros the leading word stays (and its sign).
    static qd qd_round(qd a, round_mode mode) {
        W const c[4] = {a.c0, a.c1, a.c2, a.c3};
        word_set<W, 4> const r = round<4>(c, mode, [](W const(&w)[4]) {
            dd const p2 = E::two_sum(w[2], w[3]);
            dd const p1 = E::two_sum(w[1], p2.hi);
            dd const p0 = E::two_sum(w[0], p1.hi);
            auto const keep = both(both(w[1] == 0.0, w[2] == 0.0), w[3] == 0.0);
            W const z = word<W>(0.0);
            word_set<W, 4> o;
            o.w[0] = select(keep, w[0], p0.hi);
            o.w[1] = select(keep, z, p0.lo + 0.0);
            o.w[2] = select(keep, z, p1.lo + 0.0);
            o.w[3] = select(keep, z, p2.lo + 0.0);
            return o;
        });
        return {r.w[0], r.w[1], r.w[2], r.w[3]};
    }

    // 1 where the sign bit of x is set (-0 and a NaN with its sign bit
    // included), 0 elsewhere: x < 0, or x zero with 1/x = -inf; a NaN's
    // sign bit read word by word, for a block that has one.
    static W sign_bit(W x) {
        W const one = word<W>(1.0);
        W const zero = word<W>(0.0);
        W s = select(either(x < 0.0, both(x == 0.0, one / x < 0.0)), one, zero);
        auto const nan = I::is_nan(x);
        if (any(nan)) {
            W const b = each_word<1>(x, [](double v, double *o) {
                            o[0] = std::signbit(v) ? 1.0 : 0.0;
                        }).w[0];
            s = select(nan, b, s);
        }
        return s;
    }

    static dd dd_copysign(dd a, dd b) {
        using D = ieee_dd_kernels<W>;
        dd const x = D::canonical(D::normalise(a));
        auto const flip = both(sign_bit(x.hi) != sign_bit(b.hi), !I::is_nan(x.hi));
        return {select(flip, -x.hi, x.hi), select(flip, -x.lo, x.lo) + 0.0};
    }

    static qd qd_copysign(qd a, qd b) {
        qd const x = ieee_qd_normalise(a);
        auto const flip = both(sign_bit(x.c0) != sign_bit(b.c0), !I::is_nan(x.c0));
        W const z = word<W>(0.0);
        return {select(flip, -x.c0, x.c0), select(flip, -x.c1, x.c1) + z,
                select(flip, -x.c2, x.c2) + z, select(flip, -x.c3, x.c3) + z};
    }
};

// ---------------------------------------------------------------------------
// Remainders
// ---------------------------------------------------------------------------

// A non-negative integer of 35 limbs of 64 bits (2240 bits), in units of
// 2^-1074: the magnitude of any sum of four finite binary64 words (below
// 2^1026, so below 2^2100 units), and that magnitude doubled.  Plain
// scalar code for the remainders' exact path; no allocation.
class wide_magnitude {
  public:
    static constexpr int limbs = 35;

    // |w[0] + .. + w[k-1]| for finite words; negative tells the sign of the
    // sum (false for a zero sum): the positive and the negative words
    // summed apart, the smaller sum subtracted from the larger.
    static wide_magnitude of_sum(double const *w, int k, bool *negative) {
        wide_magnitude p;
        wide_magnitude n;
        for (int i = 0; i < k; ++i) {
            (std::signbit(w[i]) ? n : p).add_word(w[i]);
        }
        *negative = p.compare(n) < 0;
        if (*negative) {
            n.subtract(p);
            return n;
        }
        p.subtract(n);
        return p;
    }

    bool is_zero() const { return top() < 0; }

    // The position of the highest set bit (-1 for zero).
    int top() const {
        for (int i = hi_; i >= lo_; --i) {
            if (v_[i] != 0) {
                return i * 64 + 63 - __builtin_clzll(v_[i]);
            }
        }
        return -1;
    }

    // -1, 0, 1 as this is below, equal to or above b.
    int compare(wide_magnitude const &b) const {
        int const top_limb = hi_ > b.hi_ ? hi_ : b.hi_;
        int const low_limb = lo_ < b.lo_ ? lo_ : b.lo_;
        for (int i = top_limb; i >= low_limb; --i) {
            if (v_[i] != b.v_[i]) {
                return v_[i] < b.v_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // this -= b, for b <= this.
    void subtract(wide_magnitude const &b) {
        if (b.hi_ < b.lo_) {
            return;
        }
        std::uint64_t borrow = 0;
        for (int i = b.lo_; i <= hi_; ++i) {
            std::uint64_t const bi = i <= b.hi_ ? b.v_[i] : 0;
            if (i > b.hi_ && borrow == 0) {
                break;
            }
            std::uint64_t const d = v_[i] - bi;
            std::uint64_t const b1 = v_[i] < bi ? 1 : 0;
            std::uint64_t const t = d - borrow;
            std::uint64_t const b2 = d < borrow ? 1 : 0;
            v_[i] = t;
            borrow = b1 + b2;
        }
        lo_ = lo_ < b.lo_ ? lo_ : b.lo_;
        while (hi_ >= lo_ && v_[hi_] == 0) {
            --hi_;
        }
    }

    // This times 2^s (s >= 0, the result below 2^(64 limbs), which the
    // callers' bounds give).
    wide_magnitude shifted(int s) const {
        wide_magnitude r;
        if (hi_ < lo_) {
            return r;
        }
        int const limb = s / 64;
        int const bit = s % 64;
        int const last = hi_ + limb + 1 < limbs ? hi_ + limb + 1 : limbs - 1;
        for (int i = lo_ + limb; i <= last; ++i) {
            int const j = i - limb;  // the source limb
            std::uint64_t x = j <= hi_ ? v_[j] << bit : 0;
            if (bit != 0 && j - 1 >= lo_) {
                x |= v_[j - 1] >> (64 - bit);
            }
            r.v_[i] = x;
        }
        r.lo_ = lo_ + limb;
        r.hi_ = last;
        return r;
    }

    // Adds the value (negated when negative) to e exactly, as binary64
    // words of 52 bits each.
    void add_to(exact_sum &e, bool negative) const {
        for (int pos = lo_ * 64; pos < (hi_ + 1) * 64; pos += 52) {
            int const limb = pos / 64;
            int const bit = pos % 64;
            std::uint64_t chunk = v_[limb] >> bit;
            if (bit > 12 && limb + 1 < limbs) {
                chunk |= v_[limb + 1] << (64 - bit);
            }
            chunk &= (std::uint64_t{1} << 52) - 1;
            if (chunk != 0) {
                double const d = std::ldexp(static_cast<double>(chunk), pos - 1074);
                e.add(negative ? -d : d);
            }
        }
    }

  private:
    // Limbs outside lo_ .. hi_ are zero.
    std::uint64_t v_[limbs] = {};
    int lo_ = limbs;
    int hi_ = -1;

    // Adds the magnitude of the finite word x.
    void add_word(double x) {
        std::uint64_t u;
        std::memcpy(&u, &x, sizeof u);
        int const e = static_cast<int>((u >> 52) & 0x7FF);
        std::uint64_t m = u & 0x000FFFFFFFFFFFFFu;
        int shift = 0;
        if (e != 0) {
            m |= std::uint64_t{1} << 52;
            shift = e - 1;
        }
        if (m == 0) {
            return;
        }
        int const limb = shift / 64;
        int const bit = shift % 64;
        std::uint64_t const low = m << bit;
        std::uint64_t const high = bit == 0 ? 0 : m >> (64 - bit);
        std::uint64_t carry = 0;
        int i = limb;
        for (; i < limbs; ++i) {
            std::uint64_t const a = i == limb ? low : (i == limb + 1 ? high : 0);
            if (i > limb + 1 && carry == 0) {
                break;
            }
            std::uint64_t const s1 = v_[i] + a;
            std::uint64_t const c1 = s1 < a ? 1 : 0;
            std::uint64_t const s2 = s1 + carry;
            std::uint64_t const c2 = s2 < carry ? 1 : 0;
            v_[i] = s2;
            carry = c1 + c2;
        }
        lo_ = limb < lo_ ? limb : lo_;
        int const written = i - 1;
        hi_ = written > hi_ ? written : hi_;
        while (hi_ >= lo_ && v_[hi_] == 0) {
            --hi_;
        }
    }
};

// The exact remainder of x = x[0] + .. + x[K-1] by y (finite words, y not
// zero) as K words: C's fmod (quotient truncated) or, nearest, C's
// remainder (quotient rounded to nearest, halves to even).  |x| = q |y| +
// R with 0 <= R < |y| by long division of the exact integers (units of
// 2^-1074): for s from top(|x|) - top(|y|) down to 0, |y| 2^s is subtracted
// where it fits, which leaves each quotient bit once and is exact.  fmod
// is sign(x) R; remainder is sign(x) (R - |y|) where 2R > |y|, or 2R = |y|
// with q odd, and sign(x) R otherwise.  The result, exact in fixed point,
// is cut into its canonical words (exact_sum): exact whenever they hold it;
// a zero result has the sign of x.
template <unsigned K>
inline void careful_remainder(double const *x, double const *y, bool nearest, double *out) {
    bool xneg = false;
    bool yneg = false;
    wide_magnitude a = wide_magnitude::of_sum(x, static_cast<int>(K), &xneg);
    wide_magnitude const b = wide_magnitude::of_sum(y, static_cast<int>(K), &yneg);
    static_cast<void>(yneg);
    if (b.is_zero()) {
        for (unsigned i = 0; i < K; ++i) {
            out[i] = word_of_bits(0x7FF8000000000000u);
        }
        return;
    }
    bool const xzero = a.is_zero();
    bool odd = false;
    int const ta = a.top();
    int const tb = b.top();
    for (int sft = ta - tb; sft >= 0; --sft) {
        wide_magnitude const t = b.shifted(sft);
        bool const fits = a.compare(t) >= 0;
        if (fits) {
            a.subtract(t);
        }
        odd = sft == 0 && fits;
    }
    exact_sum e;
    if (nearest) {
        wide_magnitude const twice = a.shifted(1);
        int const c = twice.compare(b);
        if (c > 0 || (c == 0 && odd)) {
            // R - |y| < 0: sign(x) (R - |y|) = -sign(x) (|y| - R).
            wide_magnitude d = b;
            d.subtract(a);
            d.add_to(e, !xneg);
        } else {
            a.add_to(e, xneg);
        }
    } else {
        a.add_to(e, xneg);
    }
    qd_value const w = e.round_words();
    double const words[4] = {w.c0, w.c1, w.c2, w.c3};
    for (unsigned i = 0; i < K; ++i) {
        out[i] = words[i];
    }
    if (out[0] == 0.0) {
        out[0] = (xzero ? negative_zero(x, K) : xneg) ? -0.0 : 0.0;
    }
}

// The remainders on a word type: every finite pair with y != 0 through the
// exact path, element by element; the special values of C's fmod and
// remainder on the values (the binary64 sum of words that are not all
// finite): a NaN, x infinite or y zero give NaN; x finite and y infinite
// give x, normalised; x zero and y finite non-zero give x (a zero x is -0
// where its leading word is -0 and its lower words are zeros).
template <class W>
struct ieee_remainder_kernels {
    using I = ieee_words<W>;

    template <unsigned K>
    static word_set<W, K> remainder(W const (&x)[K], W const (&y)[K], bool nearest) {
        auto fx = I::finite(x[0]);
        auto fy = I::finite(y[0]);
        W sy = y[0];
        for (unsigned i = 1; i < K; ++i) {
            fx = both(fx, I::finite(x[i]));
            fy = both(fy, I::finite(y[i]));
            sy = sy + y[i];
        }
        W both_words[2 * K];
        for (unsigned i = 0; i < K; ++i) {
            both_words[i] = x[i];
            both_words[K + i] = y[i];
        }
        word_set<W, K> out = each_lane<K>(both_words, [nearest](double const *w, double *r) {
            bool fine = true;
            for (unsigned i = 0; i < 2 * K; ++i) {
                fine = fine && (w[i] - w[i] == 0.0);
            }
            if (fine) {
                careful_remainder<K>(w, w + K, nearest, r);
            } else {
                for (unsigned i = 0; i < K; ++i) {
                    r[i] = 0.0;
                }
            }
        });
        // x finite, y infinite: x itself, normalised; a NaN or infinite x,
        // or a NaN y: NaN (a zero y gives NaN on the exact path).
        auto const keep_x = both(fx, both(!fy, !I::is_nan(sy)));
        auto const nan = either(!fx, I::is_nan(sy));
        if (any(keep_x)) {
            word_set<W, K> const n = each_lane<K>(x, [](double const *w, double *r) {
                bool fine = true;
                for (unsigned i = 0; i < K; ++i) {
                    fine = fine && (w[i] - w[i] == 0.0);
                }
                if (fine) {
                    exact_sum e;
                    for (unsigned i = 0; i < K; ++i) {
                        e.add(w[i]);
                    }
                    qd_value const c = e.round_words();
                    double const words[4] = {c.c0, c.c1, c.c2, c.c3};
                    for (unsigned i = 0; i < K; ++i) {
                        r[i] = words[i];
                    }
                    if (r[0] == 0.0) {
                        r[0] = negative_zero(w, K) ? -0.0 : 0.0;
                    }
                } else {
                    for (unsigned i = 0; i < K; ++i) {
                        r[i] = 0.0;
                    }
                }
            });
            for (unsigned i = 0; i < K; ++i) {
                out.w[i] = select(keep_x, n.w[i], out.w[i]);
            }
        }
        for (unsigned i = 0; i < K; ++i) {
            out.w[i] = select(nan, I::nan_word(), out.w[i]);
        }
        return out;
    }

    static dd_t<W> dd_fmod(dd_t<W> a, dd_t<W> b) {
        W const x[2] = {a.hi, a.lo};
        W const y[2] = {b.hi, b.lo};
        word_set<W, 2> const r = remainder<2>(x, y, false);
        return {r.w[0], r.w[1]};
    }
    static dd_t<W> dd_remainder(dd_t<W> a, dd_t<W> b) {
        W const x[2] = {a.hi, a.lo};
        W const y[2] = {b.hi, b.lo};
        word_set<W, 2> const r = remainder<2>(x, y, true);
        return {r.w[0], r.w[1]};
    }
    static qd_t<W> qd_fmod(qd_t<W> a, qd_t<W> b) {
        W const x[4] = {a.c0, a.c1, a.c2, a.c3};
        W const y[4] = {b.c0, b.c1, b.c2, b.c3};
        word_set<W, 4> const r = remainder<4>(x, y, false);
        return {r.w[0], r.w[1], r.w[2], r.w[3]};
    }
    static qd_t<W> qd_remainder(qd_t<W> a, qd_t<W> b) {
        W const x[4] = {a.c0, a.c1, a.c2, a.c3};
        W const y[4] = {b.c0, b.c1, b.c2, b.c3};
        word_set<W, 4> const r = remainder<4>(x, y, true);
        return {r.w[0], r.w[1], r.w[2], r.w[3]};
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_ROUND_HPP
