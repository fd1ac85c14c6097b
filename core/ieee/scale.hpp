// bitetra's scaling by powers of two, for double-double and quad-double:
// ldexp(x, e) = x 2^e for an int32_t e, and frexp(x) = (f, E) with
// x = f 2^E, |f| in [1/2, 1).
//
// Conventions (core/ieee/ieee.hpp): the value of x is the exact sum of its
// words, normalised or not; results are normalised; a NaN result is
// 0x7FF8000000000000 in every word, an infinite or zero result has +0 lower
// words.
//
// ldexp.  x is normalised first (ieee_dd_kernels / ieee_qd_kernels
// normalise: the words c0 .. c(K-1) then pass the normalisation check, so
// every word after a word c is at most half a unit of c and the words after
// cj sum to less than a unit of cj).  Then, word by word from the top:
//   - a word whose product cj 2^e is at least 2^-1022 in magnitude is that
//     product, exact (an infinity where the leading word's product
//     overflows, as binary64's ldexp gives);
//   - the first word whose product is below 2^-1022 and every word after it
//     become one word: the multiple of 2^-1074 nearest (ties to even) to
//     the exact sum of their products, and zeros below it.
// The result is renormalised (exact).  So ldexp is exact wherever the
// product is a double-double / quad-double whose words are all normal or
// zero, and in the subnormal range it gives the nearest multiple of 2^-1074
// to the exact product past the normal words: for a product below 2^-1022
// the binary64 nearest to it (lower words +0), which is also the nearest
// double-double and quad-double, since every number of the format in that
// range is one binary64.  Error: none above the subnormal range; below, at
// most half a unit of 2^-1074 (absolute).  A zero x keeps its sign; a
// non-zero product that rounds to zero has the sign of x; NaN and
// infinities pass through (NaN as the NaN pattern).
//
// The nearest multiple.  With u = the words' products in units of 2^-1074
// (cj 2^(e + 1074), exact unless below 2^-1022 units, i.e. far below half a
// unit), the first word below 2^52 units is the first whose product is
// below 2^-1022, and the nearest multiple is rint of the sum of the u from
// there (ieee_round_kernels: rint of an expansion, exact).  A u below
// 2^-1022 units can be inexact or zero; it can change that rint only by its
// sign (the words above it are exact multiples of their lowest set bit,
// which is far above it), so it is replaced by 2^-1074 with the sign of its
// word and the words after it by zeros: the sign of the words from it on is
// that of its word, by the normalisation check.  The sum is below 2^52 + 1
// units, so rint gives one word R, and R 2^-1074 is exact.
//
// Scaling factors.  e is clamped to -2300 .. 2300 (beyond, a non-zero
// finite product is below 2^-1075 or above 2^1024 either way) and 2^k is
// applied as three exact factors 2^k1 2^k2 2^k3 of the sign of k, |ki| <=
// 767 (the units' scale e + 1074 capped at 1200): the magnitudes then move one way, so every
// product on the way is exact where the final one is at least 2^-1022 (or overflows where it does).
//
// frexp.  E = floor(log2 |x|) + 1 of the exact value of the normalised x:
// floor(log2 |c0|) + 1, less one where |c0| is a power of two and the lower
// words are of the other sign (their sum has the sign of c1, and c1 = 0
// makes them all zero); f = ldexp(x, -E), exact unless a lower word of x
// lies more than 1074 binades below |x| (f's words then round as ldexp's
// do).  frexp(+-0) = (+-0, 0), frexp(+-inf) = (+-inf, 0) and a NaN gives
// the NaN pattern and the exponent 0.
//
// Every lane runs the same sequence; the choices are masks and selects,
// and the factors and exponents are read word by word (each_word).  A
// block whose products are all zero or above 2^-1022 takes the products
// alone, which is what the sequence gives for them: the units, the rint
// and the selects run only for a block with a lane that needs them.
#ifndef BINOTETRA_CORE_IEEE_SCALE_HPP
#define BINOTETRA_CORE_IEEE_SCALE_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/dd/dd.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/ieee.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/ieee/round.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"
#include "core/word_each.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

template <class W>
struct ieee_scale_kernels {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using E = dd_kernels<W>;
    using I = ieee_words<W>;
    using R = ieee_round_kernels<W>;

    // The three factors 2^k1, 2^k2, 2^k3 of 2^k, k an integer held in
    // binary64 in -2300 .. 2300 (k1 = trunc(k/3), k2 = trunc((k - k1)/2),
    // k3 the rest: all of the sign of k, each |ki| <= 767).
    static word_set<W, 3> factors(W k) {
        return each_word<3>(k, [](double kj, double *out) {
            int const n = static_cast<int>(kj);
            int const n1 = n / 3;
            int const n2 = (n - n1) / 2;
            out[0] = pow2(n1);
            out[1] = pow2(n2);
            out[2] = pow2(n - n1 - n2);
        });
    }

    static W apply(W x, word_set<W, 3> const &f) { return ((x * f.w[0]) * f.w[1]) * f.w[2]; }

    // The words c[0 .. K-1] of a normalised number times 2^e, as the header
    // comment says (before the renormalisation).
    template <std::size_t K>
    static void scale_words(W (&c)[K], W e) {
        W const lim = word<W>(2300.0);
        W const k = select(e > lim, lim, select(e < -lim, -lim, e));
        word_set<W, 3> const f = factors(k);
        // A block whose products are all zero or above 2^-1022 (a product
        // that rounds to 2^-1022 counts as below) takes the products alone:
        // the sequence below gives them there too.
        W s[K];
        auto low = e != e;  // false in every lane
        for (std::size_t j = 0; j < K; ++j) {
            s[j] = apply(c[j], f);
            low = either(low, both(word_abs(s[j]) <= 0x1p-1022, c[j] != 0.0));
        }
        if (!any(low)) {
            auto const finite = I::finite(s[0]);
            c[0] = s[0];
            for (std::size_t j = 1; j < K; ++j) {
                c[j] = select(finite, s[j], word<W>(0.0));
            }
            return;
        }
        tail_words(c, k, f);
    }

    // The sequence of the header comment on the words c of a normalised
    // number, k the clamped exponent and f its factors.
    template <std::size_t K>
    static void tail_words(W (&c)[K], W k, word_set<W, 3> const &f) {
        // The units' scale, capped at 2^1200: from e = 126 on every non-zero
        // word's product is at least 2^126 units either way.
        W const ku = k + 1074.0;
        word_set<W, 3> const g = factors(select(ku > 1200.0, word<W>(1200.0), ku));
        W const tiny = word<W>(0x1p-1074);
        W const zero = word<W>(0.0);
        W s[K];
        W u[K];
        decltype(k < zero) sub[K];
        decltype(k < zero) lost = k != k;  // false in every lane
        for (std::size_t j = 0; j < K; ++j) {
            s[j] = apply(c[j], f);
            W const uj = apply(c[j], g);
            sub[j] = word_abs(uj) < 0x1p52;
            auto const small = both(word_abs(uj) < 0x1p-1022, c[j] != 0.0);
            W const sticky = select(c[j] < 0.0, -tiny, tiny);
            u[j] = select(lost, zero, select(small, sticky, uj));
            lost = either(lost, small);
        }
        // The words from the first one below 2^52 units, moved to the top.
        W t[K];
        for (std::size_t i = 0; i < K; ++i) {
            t[i] = zero;
        }
        for (std::size_t j = 0; j < K; ++j) {
            auto const first = j == 0 ? sub[0] : both(sub[j], !sub[j - 1]);
            for (std::size_t i = 0; j + i < K; ++i) {
                t[i] = select(first, u[j + i], t[i]);
            }
        }
        W r0;
        if constexpr (K == 2) {
            r0 = R::dd_round(dd{t[0], t[1]}, round_mode::even).hi;
        } else {
            r0 = R::qd_round(qd{t[0], t[1], t[2], t[3]}, round_mode::even).c0;
        }
        W const one = r0 * tiny;
        // An infinite (or NaN) leading word takes +0 lower words: the lower
        // products may overflow with either sign.
        auto const finite = I::finite(s[0]);
        for (std::size_t j = 0; j < K; ++j) {
            auto const first = j == 0 ? sub[0] : both(sub[j], !sub[j - 1]);
            W const w = select(sub[j], select(first, one, zero), s[j]);
            c[j] = j == 0 ? w : select(finite, w, zero);
        }
    }

    static dd dd_ldexp(dd a, W e) {
        using D = ieee_dd_kernels<W>;
        dd const n = D::normalise(a);
        W c[2] = {n.hi, n.lo};
        scale_words(c, e);
        return D::canonical(D::normalise(dd{c[0], c[1]}));
    }

    static qd qd_ldexp(qd a, W e) {
        using Q = ieee_qd_kernels<W>;
        qd const n = Q::normalise(a);
        W c[4] = {n.c0, n.c1, n.c2, n.c3};
        scale_words(c, e);
        return Q::normalise(qd{c[0], c[1], c[2], c[3]});
    }

    // The exponent E of frexp from the normalised leading word c0 and the
    // next word c1 (header comment); 0 for a zero, infinite or NaN c0.
    static W exponent(W c0, W c1) {
        word_set<W, 2> const x = each_word<2>(c0, [](double v, double *out) {
            int const b = ieee_exponent(v);
            bool const special = !(std::fabs(v) <= 0x1.fffffffffffffp1023) || v == 0.0;
            out[0] = special ? 0.0 : static_cast<double>(b + 1);
            out[1] = !special && std::fabs(v) == pow2(b) ? 1.0 : 0.0;
        });
        auto const below =
            both(x.w[1] == 1.0, either(both(c0 > 0.0, c1 < 0.0), both(c0<0.0, c1> 0.0)));
        return select(below, x.w[0] - 1.0, x.w[0]);
    }

    static std::pair<dd, W> dd_frexp(dd a) {
        using D = ieee_dd_kernels<W>;
        dd const n = D::normalise(a);
        W const ex = exponent(n.hi, n.lo);
        return {dd_ldexp(n, -ex), ex};
    }

    static std::pair<qd, W> qd_frexp(qd a) {
        using Q = ieee_qd_kernels<W>;
        qd const n = Q::normalise(a);
        W const ex = exponent(n.c0, n.c1);
        return {qd_ldexp(n, -ex), ex};
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_SCALE_HPP
