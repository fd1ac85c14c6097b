// Quad-double arithmetic: operations on qd_value, the unevaluated sum
// c0 + c1 + c2 + c3 of four binary64 numbers (about 212 significant bits),
// built on the error-free transformations of core/dd/dd.hpp.
//
// Every function is a fixed, branch-free sequence of IEEE-754 binary64
// operations rounded to nearest-even, in exactly the order written (qd_sqrt
// selects the root of a zero, qd_nint the words it rounds).  The order is the definition of the
// result: qd_mul(a, b) and qd_mul(b, a) agree in c0, c1, c2 and differ in c3
// for about half of all pairs, and qd_sqr(a) is its own scheme, not
// qd_mul(a, a).  Callers name the first operand of every product.
//
// Every result comes out of qd_renorm.  No operation tests its inputs: any
// four binary64 values go through the same steps.  Since every error term
// subtracts a sum from its own operands, an infinite or NaN component in any
// operand gives NaN in all four result components, and a zero divisor b0
// gives NaN in all four components of a quotient.  (One exception: an
// infinite c3 of a factor of qd_mul enters only through a plain product and
// comes out as c0 = that infinity, c1 .. c3 NaN.)
//
// Accuracy, for normalised operands (|c(k+1)| <= ulp(ck)/2) away from over-
// and underflow: qd_add, qd_sub and qd_add_d are within a few units of
// 2^-212 relative when the operands do not cancel; qd_mul, qd_mul_d and
// qd_sqr leave out only the terms of order 2^-212 and beyond; the worst
// relative errors seen against MPFR on random operands are about 2^-210 for
// qd_mul, d_div_qd and qd_sqrt and 2^-212 to 2^-215 for the others (the
// tests check 2^-200).
//
// Range: split() overflows for magnitudes above about 2^996 (1.34e300), so
// products and quotients involving such operands come out NaN.  Nothing is
// rescaled.
//
// As in core/dd/dd.hpp, the operations are written once as the static
// members of qd_kernels<W> for a word type W (core/word.hpp), and the
// scalar kernels under their usual names are the W = double members.
#ifndef BINOTETRA_CORE_QD_QD_HPP
#define BINOTETRA_CORE_QD_QD_HPP

#include <cstdint>
#include <cstring>
#include <limits>

#include "core/dd/dd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// A quad-W number: the exact sum c0 + c1 + c2 + c3, components in
// decreasing magnitude, each at most half an ulp of the one before after
// every kernel operation.  A binary64 x stands for (x, 0, 0, 0).  As with
// dd_t, qd_t<lanes<N>> holds N numbers.
template <class W>
struct qd_t {
    W c0;
    W c1;
    W c2;
    W c3;
};

// The three words of three_sum: s + u + v equals the sum of its operands.
template <class W>
struct three_sum_t {
    W s;
    W u;
    W v;
};

// The splits of c0, c1 and c2 of a quad-W, the operands of the exact
// products in qd_mul (c3 enters only plain products).
template <class W>
struct qd_splits_t {
    dd_t<W> s0;
    dd_t<W> s1;
    dd_t<W> s2;
};

using qd_value = qd_t<double>;
using three_sum_value = three_sum_t<double>;
using qd_splits = qd_splits_t<double>;

template <class W>
struct qd_kernels : dd_kernels<W> {
    using dd = dd_t<W>;
    using qd = qd_t<W>;
    using ts = three_sum_t<W>;
    using dd_kernels<W>::two_sum;
    using dd_kernels<W>::quick_two_sum;
    using dd_kernels<W>::two_prod;
    using dd_kernels<W>::two_sqr;
    using dd_kernels<W>::nint_d;
    using dd_kernels<W>::split;
    using dd_kernels<W>::two_prod_ss;
    using dd_kernels<W>::fused_where;
    using base = dd_kernels<W>;
    using splits = qd_splits_t<W>;

    // Quiet NaN in all four components.
    static qd qd_nan() {
        W const nan = word<W>(std::numeric_limits<double>::quiet_NaN());
        return {nan, nan, nan, nan};
    }

    // -a, component by component (exact).
    static qd qd_neg(qd a) { return {-a.c0, -a.c1, -a.c2, -a.c3}; }

    // a where m holds, b elsewhere (m a mask of W, core/word.hpp).
    template <class M>
    static qd qd_select(M m, qd a, qd b) {
        return {select(m, a.c0, b.c0), select(m, a.c1, b.c1), select(m, a.c2, b.c2),
                select(m, a.c3, b.c3)};
    }

    // Components multiplied one by one by f, a power of two: exact unless a
    // component overflows or falls below the normal range.
    static qd qd_scale(qd a, W f) { return {a.c0 * f, a.c1 * f, a.c2 * f, a.c3 * f}; }

    // ---------------------------------------------------------------------------
    // Three-term sums and renormalisation
    // ---------------------------------------------------------------------------

    // s + u + v = a + b + c exactly: a + b first, then c, then the two errors.
    static ts three_sum(W a, W b, W c) {
        dd const t = two_sum(a, b);        // (t1, t2)
        dd const s = two_sum(t.hi, c);     // (s, t3)
        dd const e = two_sum(t.lo, s.lo);  // (u, v) = t2 + t3
        return {s.hi, e.hi, e.lo};
    }

    // As three_sum, but the two errors are added with one rounding: (s, w) with
    // s = fl(fl(a + b) + c) and w = fl(t2 + t3), for terms whose next error is
    // below the precision still needed.
    static dd three_sum2(W a, W b, W c) {
        dd const t = two_sum(a, b);     // (t1, t2)
        dd const s = two_sum(t.hi, c);  // (s, t3)
        return {s.hi, t.lo + s.lo};
    }

    // Renormalise the five-term expansion x0 + x1 + x2 + x3 + x4, whose terms
    // decrease in magnitude (each quick_two_sum is exact when its first operand
    // is the larger), into a qd.  Three passes of quick_two_sum, each from
    // the small end towards the large end, settle c0, c1 and c2 in turn; the two
    // words left are added with one rounding into c3, an error of at most
    // ulp(c3)/2.  No component is tested against zero, so when the leading
    // terms cancel inside the passes c0 can be 0 while c1 .. c3 are not.
    static qd qd_renorm(W x0, W x1, W x2, W x3, W x4) {
        // Pass 1: c0.
        dd r = quick_two_sum(x3, x4);
        x4 = r.lo;
        r = quick_two_sum(x2, r.hi);
        x3 = r.lo;
        r = quick_two_sum(x1, r.hi);
        x2 = r.lo;
        r = quick_two_sum(x0, r.hi);
        W const c0 = r.hi;
        x1 = r.lo;
        // Pass 2: c1.
        r = quick_two_sum(x3, x4);
        x4 = r.lo;
        r = quick_two_sum(x2, r.hi);
        x3 = r.lo;
        r = quick_two_sum(x1, r.hi);
        W const c1 = r.hi;
        x2 = r.lo;
        // Pass 3: c2, then c3 from the two last words.
        r = quick_two_sum(x3, x4);
        x4 = r.lo;
        r = quick_two_sum(x2, r.hi);
        W const c2 = r.hi;
        x3 = r.lo;
        W const c3 = x3 + x4;
        return {c0, c1, c2, c3};
    }

    // ---------------------------------------------------------------------------
    // Addition and subtraction
    // ---------------------------------------------------------------------------

    // a + b for a binary64 b: b enters at the top and its error is carried down
    // through a1, a2, a3; the last error is the fifth term of the expansion.
    static qd qd_add_d(qd a, W b) {
        dd const s0 = two_sum(a.c0, b);
        dd const s1 = two_sum(a.c1, s0.lo);
        dd const s2 = two_sum(a.c2, s1.lo);
        dd const s3 = two_sum(a.c3, s2.lo);
        return qd_renorm(s0.hi, s1.hi, s2.hi, s3.hi, s3.lo);
    }

    // x - b = qd_add_d(-b, x), bit for bit: the chain starts with
    // two_sum(-b0, x) and carries the error through -b1, -b2, -b3.
    static qd d_sub_qd(W x, qd b) { return qd_add_d(qd_neg(b), x); }

    // a + b: the components of equal rank are added with two_sum and the errors
    // of each rank carried into the next.  At rank 2 the error of a1 + b1 is
    // paired first and the error of the rank-1 carry last; only the three
    // smallest words (v, w, t3), of order 2^-212 |a + b|, are summed with plain
    // roundings.  qd_add(a, b) and qd_add(b, a) are the same bits, since each
    // two_sum is symmetric in its operands.
    static qd qd_add(qd a, qd b) {
        dd const s0 = two_sum(a.c0, b.c0);               // (s0, t0)
        dd const s1 = two_sum(a.c1, b.c1);               // (s1, t1)
        dd const s1c = two_sum(s1.hi, s0.lo);            // (s1, t0)
        dd const s2 = two_sum(a.c2, b.c2);               // (s2, t2)
        ts const s2c = three_sum(s2.hi, s1.lo, s1c.lo);  // (s2, u, v)
        dd const s3 = two_sum(a.c3, b.c3);               // (s3, t3)
        dd const s3c = three_sum2(s3.hi, s2.lo, s2c.u);  // (s3, w)
        W const e = (s2c.v + s3c.lo) + s3.lo;
        return qd_renorm(s0.hi, s1c.hi, s2c.s, s3c.hi, e);
    }

    // a - b = qd_add(a, -b), bit for bit.
    static qd qd_sub(qd a, qd b) { return qd_add(a, qd_neg(b)); }

    // ---------------------------------------------------------------------------
    // Products
    // ---------------------------------------------------------------------------

    // a * b for a binary64 b: the products of a0, a1, a2 with their exact
    // errors, a3 * b plainly (its rounding error is of order 2^-212 relative).
    static qd qd_mul_d(qd a, W b) {
        // One test of the four operands for the three exact products.
        if (fused_where(both(both(exact_range(a.c0), exact_range(a.c1)),
                             both(exact_range(a.c2), exact_range(b))))) {
            return qd_mul_d_form<true>(a, b);
        }
        return qd_mul_d_form<false>(a, b);
    }
    template <bool Fused>
    static qd qd_mul_d_form(qd a, W b) {
        dd const bs = split(b);
        dd const p0 = base::template two_prod_form<Fused>(a.c0, split(a.c0), b, bs);  // (p0, q0)
        dd const p1 = base::template two_prod_form<Fused>(a.c1, split(a.c1), b, bs);  // (p1, q1)
        dd const p2 = base::template two_prod_form<Fused>(a.c2, split(a.c2), b, bs);  // (p2, q2)
        W const p3 = a.c3 * b;
        dd const s1 = two_sum(p1.hi, p0.lo);           // (s1, q0)
        ts const s2 = three_sum(p2.hi, p1.lo, s1.lo);  // (s2, u, v)
        dd const s3 = three_sum2(p3, p2.lo, s2.u);     // (s3, w)
        return qd_renorm(p0.hi, s1.hi, s2.s, s3.hi, s2.v + s3.lo);
    }

    // a * b: the six products of order up to 2^-106 (a0b0; a0b1, a1b0; a0b2,
    // a1b1, a2b0) with their exact errors, the four of order 2^-159 (a0b3, a1b2,
    // a2b1, a3b0) plainly, nothing smaller.  Terms are collected by order; the
    // orders a0*b(k) before a(k)*b0 fix the low bits, so the product is not
    // symmetric in c3.
    static qd qd_mul(qd a, qd b) { return qd_mul_ss(a, qd_split(a), b, qd_split(b)); }

    // The splits of b for qd_mul_ss.
    static splits qd_split(qd b) { return {split(b.c0), split(b.c1), split(b.c2)}; }

    // qd_mul(a, b) with as = qd_split(a) and bs = qd_split(b) formed by the
    // caller (a constant, or a factor of several products): the same
    // operations (a split is a function of its operand alone).
    static qd qd_mul_ss(qd a, splits as, qd b, splits bs) {
        // One test of the six operands for all six exact products.
        if (fused_where(both(both(both(exact_range(a.c0), exact_range(a.c1)),
                                  both(exact_range(a.c2), exact_range(b.c0))),
                             both(exact_range(b.c1), exact_range(b.c2))))) {
            return qd_mul_form<true>(a, as, b, bs);
        }
        return qd_mul_form<false>(a, as, b, bs);
    }
    template <bool Fused>
    static qd qd_mul_form(qd a, splits as, qd b, splits bs) {
        dd const p0 = base::template two_prod_form<Fused>(a.c0, as.s0, b.c0, bs.s0);
        dd const p1 = base::template two_prod_form<Fused>(a.c0, as.s0, b.c1, bs.s1);
        dd const p2 = base::template two_prod_form<Fused>(a.c1, as.s1, b.c0, bs.s0);
        dd const s1 = three_sum2(p2.hi, p1.hi, p0.lo);  // (s1, r)
        dd const p3 = base::template two_prod_form<Fused>(a.c0, as.s0, b.c2, bs.s2);
        dd const p4 = base::template two_prod_form<Fused>(a.c1, as.s1, b.c1, bs.s1);
        dd const p5 = base::template two_prod_form<Fused>(a.c2, as.s2, b.c0, bs.s0);
        ts const abc = three_sum(p1.lo, s1.lo, p2.lo);  // (A, B, C)
        ts const def = three_sum(p4.hi, p3.hi, p5.hi);  // (D, E, F)
        dd const s2 = two_sum(abc.s, def.s);            // (s2, G)
        dd const hi = two_sum(abc.u, def.u);            // (H, I)
        dd const jk = two_sum(hi.hi, s2.lo);            // (J, K)
        W const s4 = jk.lo + ((def.v + abc.v) + hi.lo);
        W s3 = jk.hi + a.c0 * b.c3;
        s3 = s3 + a.c1 * b.c2;
        s3 = s3 + a.c2 * b.c1;
        s3 = s3 + a.c3 * b.c0;
        s3 = s3 + p3.lo;
        s3 = s3 + p4.lo;
        s3 = s3 + p5.lo;
        return qd_renorm(p0.hi, s1.hi, s2.hi, s3, s4);
    }

    // a * a: the doubled cross products 2 a0 a1 and 2 a0 a2 and the square a1^2
    // with their exact errors, the order-2^-159 terms 2 a1 a2 and 2 a0 a3 as
    // plain products.  The collection order differs from qd_mul, so qd_sqr(a)
    // and qd_mul(a, a) agree in c0, c1, c2 and differ in c3 for most a.
    static qd qd_sqr(qd a) {
        // One test of the three operands for the four exact products.
        if (fused_where(both(both(exact_range(a.c0), exact_range(a.c1)), exact_range(a.c2)))) {
            return qd_sqr_form<true>(a);
        }
        return qd_sqr_form<false>(a);
    }
    template <bool Fused>
    static qd qd_sqr_form(qd a) {
        dd const s0 = split(a.c0);
        dd const p0 = base::template two_sqr_form<Fused>(a.c0);  // (p0, q0)
        dd p1 = base::template two_prod_form<Fused>(a.c0, s0, a.c1, split(a.c1));
        p1 = {2.0 * p1.hi, 2.0 * p1.lo};
        dd p2 = base::template two_prod_form<Fused>(a.c0, s0, a.c2, split(a.c2));
        p2 = {2.0 * p2.hi, 2.0 * p2.lo};
        dd const p3 = base::template two_sqr_form<Fused>(a.c1);  // (p3, q3)
        dd const s1 = two_sum(p0.lo, p1.hi);                     // (s1, e1)
        dd const uv = two_sum(p1.lo, s1.lo);                     // (u, v)
        dd const wx = two_sum(p3.hi, p2.hi);                     // (w, x)
        dd const yz = two_sum(wx.hi, uv.hi);                     // (y, z)
        dd const mn = two_sum(wx.lo, uv.lo);                     // (m, n)
        dd const op = two_sum(mn.hi, yz.lo);                     // (o, p)
        W const t = op.lo + mn.lo;
        dd const r12 = quick_two_sum(op.hi, t);       // (r1, r2)
        dd const s2 = quick_two_sum(yz.hi, r12.hi);   // (s2, r3)
        dd const r45 = quick_two_sum(s2.lo, r12.lo);  // (r4, r5)
        W const d1 = (2.0 * a.c1) * a.c2;
        W const d2 = (2.0 * a.c0) * a.c3;
        dd const fg = two_sum(d1, d2);        // (f, g)
        dd const hi = two_sum(p3.lo, p2.lo);  // (h, i)
        dd const jk = two_sum(hi.hi, fg.hi);  // (j, k)
        W const tail = hi.lo + (jk.lo + fg.lo);
        dd const s3 = two_sum(jk.hi, r45.hi);  // (s3, l)
        W const s4 = (r45.lo + s3.lo) + tail;
        return qd_renorm(p0.hi, s1.hi, s2.hi, s3.hi, s4);
    }

    // ---------------------------------------------------------------------------
    // Quotients
    // ---------------------------------------------------------------------------

    // a / b by long division: each quotient term is the binary64 quotient of the
    // leading word of the running remainder by b0, and the remainder is reduced
    // by the product of b with it.  Five terms, the last one not subtracted.
    static qd qd_div(qd a, qd b) {
        W const q0 = a.c0 / b.c0;
        qd r = qd_add(a, qd_neg(qd_mul_d(b, q0)));
        W const q1 = r.c0 / b.c0;
        r = qd_add(r, qd_neg(qd_mul_d(b, q1)));
        W const q2 = r.c0 / b.c0;
        r = qd_add(r, qd_neg(qd_mul_d(b, q2)));
        W const q3 = r.c0 / b.c0;
        r = qd_add(r, qd_neg(qd_mul_d(b, q3)));
        W const q4 = r.c0 / b.c0;
        return qd_renorm(q0, q1, q2, q3, q4);
    }

    // x / b for a binary64 dividend: the same long division with four quotient
    // terms; the first remainder is x - b q0 formed as qd_add_d(-(b q0), x).
    static qd d_div_qd(W x, qd b) {
        W const q0 = x / b.c0;
        qd r = qd_add_d(qd_neg(qd_mul_d(b, q0)), x);
        W const q1 = r.c0 / b.c0;
        r = qd_add(r, qd_neg(qd_mul_d(b, q1)));
        W const q2 = r.c0 / b.c0;
        r = qd_add(r, qd_neg(qd_mul_d(b, q2)));
        W const q3 = r.c0 / b.c0;
        return qd_renorm(q0, q1, q2, q3, word<W>(0.0));
    }

    // ---------------------------------------------------------------------------
    // Square root
    // ---------------------------------------------------------------------------

    // sqrt(a) = a * x with x the reciprocal square root, refined from the
    // binary64 start 1 / sqrt(a0) by three Newton steps
    //     x <- x + x (1/2 - (a/2) x^2),
    // each of which roughly doubles the correct bits (53 -> 106 -> 212), the
    // halving done component by component (exact).  h is the first operand of
    // h * x^2 and the correction the first operand of its product with x; the
    // final product is a * x.  No convergence test.
    //
    // A zero (all four components equal to zero, of either sign) gives
    // (a0, +0, +0, +0): the root of a zero is that zero, as IEEE sqrt gives it,
    // instead of the 0 * infinity that the start value would form.  A zero a0
    // with non-zero lower words, a negative, infinite or NaN a0 gives NaN in all
    // four components.
    static qd qd_sqrt(qd a) {
        W const zero = word<W>(0.0);
        qd x = {1.0 / word_sqrt(a.c0), zero, zero, zero};
        qd const h = {0.5 * a.c0, 0.5 * a.c1, 0.5 * a.c2, 0.5 * a.c3};
        for (int step = 0; step < 3; ++step) {
            qd t = qd_sqr(x);
            t = qd_mul(h, t);
            t = qd_add_d(qd_neg(t), word<W>(0.5));
            t = qd_mul(t, x);
            x = qd_add(x, t);
        }
        qd const r = qd_mul(a, x);
        auto const z = both(both(a.c0 == 0.0, a.c1 == 0.0), both(a.c2 == 0.0, a.c3 == 0.0));
        return {select(z, a.c0, r.c0), select(z, zero, r.c1), select(z, zero, r.c2),
                select(z, zero, r.c3)};
    }

    // ---------------------------------------------------------------------------
    // Nearest integer
    // ---------------------------------------------------------------------------

    // Nearest whole number of a quad-W.  The first component that is not
    // whole is rounded by nint_d (ties away from zero) and the components after
    // it are dropped unseen, even when the rounded one lies halfway: (2.5,
    // -1e-17, 0, 0) gives 3.  The trigonometric reduction only needs a nearby
    // whole number.
    static qd qd_nint(qd a) {
        W const zero = word<W>(0.0);
        W const w0 = nint_d(a.c0);
        auto const m0 = w0 == a.c0;
        W const w1 = select(m0, nint_d(a.c1), zero);
        auto const m1 = both(m0, w1 == a.c1);
        W const w2 = select(m1, nint_d(a.c2), zero);
        auto const m2 = both(m1, w2 == a.c2);
        W const w3 = select(m2, nint_d(a.c3), zero);
        return qd_renorm(w0, w1, w2, w3, zero);
    }
};

// qd_t<W> in the vocabulary of the code written once for both number types
// (core/word.hpp), as number_traits<dd_t<W>> of core/dd/dd.hpp gives
// dd_t<W>.  Every operation is the qd_kernels<W> operation named beside
// it; add, sub, mul, div, sqrt, norm_square and mul_second are those
// kernels themselves, as constant pointers (a call through one is the
// direct call).
template <class W>
struct number_traits<qd_t<W>> {
    using word_type = W;
    using value = qd_t<W>;
    using scalar = qd_value;  // the value of one element
    using kernels = qd_kernels<W>;
    // The splits a product forms of a factor: those of c0, c1 and c2.
    using splits = qd_splits_t<W>;
    using scalar_splits = qd_splits;
    static constexpr std::size_t words = 4;

    // Element i of the component arrays a[0] .. a[3] (for lanes of N words,
    // elements i .. i + N-1), and its store.
    static value load(double const *const *a, std::int64_t i) {
        return {load_word<W>(a[0] + i), load_word<W>(a[1] + i), load_word<W>(a[2] + i),
                load_word<W>(a[3] + i)};
    }
    static void store(double *const *r, std::int64_t i, value v) {
        store_word(r[0] + i, v.c0);
        store_word(r[1] + i, v.c1);
        store_word(r[2] + i, v.c2);
        store_word(r[3] + i, v.c3);
    }
    // Element i of the component arrays c in every word.
    static value broadcast(double const *const *c, std::int64_t i) {
        return {word<W>(c[0][i]), word<W>(c[1][i]), word<W>(c[2][i]), word<W>(c[3][i])};
    }
    // The number of the words d[0] .. d[3] in every word.
    static value constant_words(double const *d) {
        return {word<W>(d[0]), word<W>(d[1]), word<W>(d[2]), word<W>(d[3])};
    }
    // A constant in every word, and the splits of one (from a table).
    static value constant(scalar c) {
        return {word<W>(c.c0), word<W>(c.c1), word<W>(c.c2), word<W>(c.c3)};
    }
    static splits constant_splits(scalar_splits const &s) {
        return {{word<W>(s.s0.hi), word<W>(s.s0.lo)},
                {word<W>(s.s1.hi), word<W>(s.s1.lo)},
                {word<W>(s.s2.hi), word<W>(s.s2.lo)}};
    }
    static value zero() { return constant({0.0, 0.0, 0.0, 0.0}); }
    static value one() { return constant({1.0, 0.0, 0.0, 0.0}); }

    // The word the pivots are chosen on: the leading word.
    static W lead(value a) { return a.c0; }

    static constexpr value (*add)(value, value) = kernels::qd_add;
    static constexpr value (*sub)(value, value) = kernels::qd_sub;
    // Not bitwise symmetric (c3 depends on which operand comes first).
    static constexpr value (*mul)(value, value) = kernels::qd_mul;
    static constexpr value (*div)(value, value) = kernels::qd_div;
    static constexpr value (*sqrt)(value) = kernels::qd_sqrt;
    // The square of the Euclidean norm's sum: qd_sqr, not the general
    // product qd_mul(x, x), whose c3 differs (the double-double norm squares
    // by dd_mul(x, x); core/linalg/reductions.hpp).
    static constexpr value (*norm_square)(value) = kernels::qd_sqr;

    // A factor of many products: c as the first factor, split once,
    // mul_first(as_first(c), x) = qd_mul_ss(c, qd_split(c), x, qd_split(x))
    // = qd_mul(c, x); u as the second factor, mul_second(x, as_second(u)) =
    // qd_mul(x, u), which splits u again for each product
    // (held across a loop of products in lanes, the three splits of u cost
    // more registers than they save).  A split is a function of its operand
    // alone, so every product keeps its bits.
    struct first_factor {
        value c;
        splits cs;
    };
    using second_factor = value;
    static first_factor as_first(value c) { return {c, kernels::qd_split(c)}; }
    static second_factor as_second(value u) { return u; }
    static value mul_first(first_factor const &c, value x) {
        return kernels::qd_mul_ss(c.c, c.cs, x, kernels::qd_split(x));
    }
    static constexpr value (*mul_second)(value, second_factor) = kernels::qd_mul;
};

template <class W>
struct number_of_words_t<4, W> {
    using type = qd_t<W>;
};

// ---------------------------------------------------------------------------
// The scalar kernels under their names: qd_kernels<double>.
// ---------------------------------------------------------------------------

using qd_scalar = qd_kernels<double>;

inline qd_value qd_neg(qd_value a) {
    return qd_scalar::qd_neg(a);
}
inline qd_value qd_scale(qd_value a, double f) {
    return qd_scalar::qd_scale(a, f);
}
inline three_sum_value three_sum(double a, double b, double c) {
    return qd_scalar::three_sum(a, b, c);
}
inline dd_value three_sum2(double a, double b, double c) {
    return qd_scalar::three_sum2(a, b, c);
}
inline qd_value qd_renorm(double x0, double x1, double x2, double x3, double x4) {
    return qd_scalar::qd_renorm(x0, x1, x2, x3, x4);
}
inline qd_value qd_add_d(qd_value a, double b) {
    return qd_scalar::qd_add_d(a, b);
}
inline qd_value d_sub_qd(double x, qd_value b) {
    return qd_scalar::d_sub_qd(x, b);
}
inline qd_value qd_add(qd_value a, qd_value b) {
    return qd_scalar::qd_add(a, b);
}
inline qd_value qd_sub(qd_value a, qd_value b) {
    return qd_scalar::qd_sub(a, b);
}
inline qd_value qd_mul_d(qd_value a, double b) {
    return qd_scalar::qd_mul_d(a, b);
}
inline qd_value qd_mul(qd_value a, qd_value b) {
    return qd_scalar::qd_mul(a, b);
}
inline qd_splits qd_split(qd_value b) {
    return qd_scalar::qd_split(b);
}
inline qd_value qd_sqr(qd_value a) {
    return qd_scalar::qd_sqr(a);
}
inline qd_value qd_div(qd_value a, qd_value b) {
    return qd_scalar::qd_div(a, b);
}
inline qd_value d_div_qd(double x, qd_value b) {
    return qd_scalar::d_div_qd(x, b);
}
inline qd_value qd_sqrt(qd_value a) {
    return qd_scalar::qd_sqrt(a);
}
inline qd_value qd_nint(qd_value a) {
    return qd_scalar::qd_nint(a);
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_QD_QD_HPP
