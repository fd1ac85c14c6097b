// The array kernels of core/simd/kernels.hpp for one CPU path, written once
// on lanes: the build compiles this file once per path (BT_PATH_NS,
// BT_PATH_WIDTH and the path's instruction-set flags).  Each formula is the
// scalar one of core/dd/dd.hpp operation for operation; where the scalar
// code branches on its data, both sides are formed and select() keeps, in
// each word, the side that word's branch takes.
#include <cstdint>

#include "core/simd/kernels.hpp"
#include "core/simd/lanes.hpp"

namespace binotetra {
namespace BT_PATH_NS {
namespace {

template <class L>
struct pair {
    L hi, lo;
};

template <class L>
pair<L> two_sum(L a, L b) {
    L const s = add(a, b);
    L const v = sub(s, a);
    L const e = add(sub(a, sub(s, v)), sub(b, v));
    return {s, e};
}

template <class L>
pair<L> quick_two_sum(L a, L b) {
    L const s = add(a, b);
    return {s, sub(b, sub(s, a))};
}

// Veltkamp's split with 2^27 + 1 (0x41A0000002000000).
template <class L>
pair<L> split(L a) {
    L const t = mul(L::splat_bits(0x41A0000002000000u), a);
    L const ah = sub(t, sub(t, a));
    return {ah, sub(a, ah)};
}

template <class L>
pair<L> two_prod(L a, L b) {
    L const p = mul(a, b);
    pair<L> const as = split(a);
    pair<L> const bs = split(b);
    L const e = add(add(add(sub(mul(as.hi, bs.hi), p), mul(as.hi, bs.lo)), mul(as.lo, bs.hi)),
                    mul(as.lo, bs.lo));
    return {p, e};
}

template <class L>
pair<L> dd_add(pair<L> a, pair<L> b) {
    pair<L> s = two_sum(a.hi, b.hi);
    s.lo = add(s.lo, add(a.lo, b.lo));
    return quick_two_sum(s.hi, s.lo);
}

template <class L>
pair<L> dd_div(pair<L> a, pair<L> b) {
    L const q1 = div(a.hi, b.hi);
    pair<L> const p = two_prod(q1, b.hi);
    L const s = sub(add(sub(sub(a.hi, p.hi), p.lo), a.lo), mul(q1, b.lo));
    L const q2 = div(s, b.hi);
    return quick_two_sum(q1, q2);
}

// A zero (both words zero) gives (a0, +0); every other word takes the
// Newton step, which a zero word also forms here and then discards.
template <class L>
pair<L> dd_sqrt(pair<L> a) {
    L const zero = L::splat(0.0);
    L const x = sqrt(a.hi);
    L const p = mul(x, x);
    pair<L> const xs = split(x);
    L const e = add(add(sub(mul(xs.hi, xs.hi), p), mul(mul(xs.hi, L::splat(2.0)), xs.lo)),
                    mul(xs.lo, xs.lo));
    L const c = div(add(sub(sub(a.hi, p), e), a.lo), mul(L::splat(2.0), x));
    pair<L> const r = quick_two_sum(x, c);
    auto const z = eq(a.hi, zero) & eq(a.lo, zero);
    return {select(z, a.hi, r.hi), select(z, zero, r.lo)};
}

template <class L>
L nint(L d) {
    L const half = L::splat(0.5);
    L const up = floor(add(d, half));
    L const down = mul(floor(add(abs(d), half)), L::splat(-1.0));
    return select(gt(d, L::splat(0.0)), up, down);
}

using L = native_lanes;

void two_sum_k(double *s, double *e, double const *a, double const *b, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        pair<V> const r = two_sum(V::load(a + i), V::load(b + i));
        store(s + i, r.hi);
        store(e + i, r.lo);
    });
}

void two_prod_k(double *p, double *e, double const *a, double const *b, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        pair<V> const r = two_prod(V::load(a + i), V::load(b + i));
        store(p + i, r.hi);
        store(e + i, r.lo);
    });
}

void dd_add_k(double *hi, double *lo, double const *a0, double const *a1, double const *b0,
              double const *b1, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        pair<V> const r = dd_add(pair<V>{V::load(a0 + i), V::load(a1 + i)},
                                 pair<V>{V::load(b0 + i), V::load(b1 + i)});
        store(hi + i, r.hi);
        store(lo + i, r.lo);
    });
}

void dd_div_k(double *hi, double *lo, double const *a0, double const *a1, double const *b0,
              double const *b1, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        pair<V> const r = dd_div(pair<V>{V::load(a0 + i), V::load(a1 + i)},
                                 pair<V>{V::load(b0 + i), V::load(b1 + i)});
        store(hi + i, r.hi);
        store(lo + i, r.lo);
    });
}

void dd_sqrt_k(double *hi, double *lo, double const *a0, double const *a1, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        pair<V> const r = dd_sqrt(pair<V>{V::load(a0 + i), V::load(a1 + i)});
        store(hi + i, r.hi);
        store(lo + i, r.lo);
    });
}

void nint_k(double *r, double const *a, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        store(r + i, nint(V::load(a + i)));
    });
}

void floor_k(double *r, double const *a, std::int64_t n) {
    sweep<L>(n, [=](auto tag, std::int64_t i) {
        using V = decltype(tag);
        store(r + i, floor(V::load(a + i)));
    });
}

}  // namespace

#define BT_STR2(x) #x
#define BT_STR(x) BT_STR2(x)

simd::array_kernels const array_kernels = {
    BT_STR(BT_PATH_NS), L::width,  two_sum_k, two_prod_k, dd_add_k,
    dd_div_k,           dd_sqrt_k, nint_k,    floor_k,
};

}  // namespace BT_PATH_NS
}  // namespace binotetra
