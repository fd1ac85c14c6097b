// The row sums of the inverse's substitutions in lanes across the columns,
// for the sources compiled once per CPU path (binolin/isa/substitution.cpp
// and tetralin/isa/substitution.cpp), written once over the number type:
// row_update<Ops> takes the type's lane operations from Ops (dd_row_ops,
// qd_row_ops below), and every column gets the sequence of the scalar loop.
#ifndef BINOTETRA_CORE_LINALG_ROW_UPDATE_HPP
#define BINOTETRA_CORE_LINALG_ROW_UPDATE_HPP

#include <cstddef>
#include <cstdint>

#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The double-double lane operations of the row sums: value = dd_t<L>, the
// factor c_k's split is that of its high word, the product dd_mul(c_k, x)
// is dd_mul_as with that split.  Four blocks in flight on 8 lanes, two
// otherwise.
template <class L>
struct dd_row_ops {
    using lanes = L;
    using value = dd_t<L>;
    static constexpr std::size_t words = 2;
    static constexpr std::size_t wide = L::width >= 8 ? 4 : 2;
    static value zero() { return {L::splat(0.0), L::splat(0.0)}; }
    static value splat(double const *const *c, std::int64_t i) {
        return {L::splat(c[0][i]), L::splat(c[1][i])};
    }
    static value constant(double const *d) { return {L::splat(d[0]), L::splat(d[1])}; }
    static value load(double const *const *a, std::int64_t i) { return load_dd<L>(a, i); }
    static void store(double *const *r, std::int64_t i, value v) { store_dd(r, i, v); }
    static value split(value c) { return dd_kernels<L>::split(c.hi); }
    static value product(value c, value cs, value x) { return dd_kernels<L>::dd_mul_as(c, cs, x); }
    static value add(value a, value b) { return dd_kernels<L>::dd_add(a, b); }
    static value sub(value a, value b) { return dd_kernels<L>::dd_sub(a, b); }
    static value div(value a, value b) { return dd_kernels<L>::dd_div(a, b); }
};

// The quad-double ones: value = qd_t<L>, the factor's split is qd_split of
// all its words, the product qd_mul(c_k, x) is qd_mul_ss with that split
// and x's.  Two blocks in flight.
template <class L>
struct qd_row_ops {
    using lanes = L;
    using value = qd_t<L>;
    static constexpr std::size_t words = 4;
    static constexpr std::size_t wide = 2;
    static value zero() { return {L::splat(0.0), L::splat(0.0), L::splat(0.0), L::splat(0.0)}; }
    static value splat(double const *const *c, std::int64_t i) {
        return {L::splat(c[0][i]), L::splat(c[1][i]), L::splat(c[2][i]), L::splat(c[3][i])};
    }
    static value constant(double const *d) {
        return {L::splat(d[0]), L::splat(d[1]), L::splat(d[2]), L::splat(d[3])};
    }
    static value load(double const *const *a, std::int64_t i) { return load_qd<L>(a, i); }
    static void store(double *const *r, std::int64_t i, value v) { store_qd(r, i, v); }
    static auto split(value c) { return qd_kernels<L>::qd_split(c); }
    template <class S>
    static value product(value c, S const &cs, value x) {
        return qd_kernels<L>::qd_mul_ss(c, cs, x, qd_kernels<L>::qd_split(x));
    }
    static value add(value a, value b) { return qd_kernels<L>::qd_add(a, b); }
    static value sub(value a, value b) { return qd_kernels<L>::qd_sub(a, b); }
    static value div(value a, value b) { return qd_kernels<L>::qd_div(a, b); }
};

// Internal linkage and no inline on the blocks, as the algorithm had in
// each substitution.cpp, and the row update itself inlined into the
// exported function of that translation unit (the only user of this header
// per library and path): g++ then inlines and keeps apart much the same
// pieces as before.  With the vague linkage of a template, the implicit
// inline of a member function, or one call level more, it inlined the
// blocks differently.
namespace {

// s[b] = s[b] + c_k * w(k, b*N .. b*N + N-1) for k = 0 .. count-1 in
// increasing k, with c_k = (c[0][k*cs] .. c[K-1][k*cs]) the first factor,
// the same in every lane (its split formed once per k, which changes no
// bit), and w(k, j) = (w[0][k*ld + j] .. w[K-1][k*ld + j]).
template <class Ops, std::size_t B>
void row_accumulate(typename Ops::value (&s)[B], double const *const *w, std::int64_t ld,
                    double const *const *c, std::int64_t cs, std::int64_t count) {
    constexpr std::int64_t N = Ops::lanes::width;
    for (std::int64_t k = 0; k < count; ++k) {
        typename Ops::value const ck = Ops::splat(c, k * cs);
        auto const cks = Ops::split(ck);
        double const *wk[Ops::words];
        for (std::size_t j = 0; j < Ops::words; ++j) {
            wk[j] = w[j] + k * ld;
        }
        for (std::size_t b = 0; b < B; ++b) {
            s[b] = Ops::add(s[b],
                            Ops::product(ck, cks, Ops::load(wk, static_cast<std::int64_t>(b) * N)));
        }
    }
}

// r = t - s, then r = r / d when divide is set, for the B blocks of N
// columns of t (read in full before any of them is written).
template <class Ops, std::size_t B>
void row_finish(typename Ops::value (&s)[B], double const *const *t, double *const *r, bool divide,
                typename Ops::value d) {
    constexpr std::int64_t N = Ops::lanes::width;
    for (std::size_t b = 0; b < B; ++b) {
        typename Ops::value v = Ops::sub(Ops::load(t, static_cast<std::int64_t>(b) * N), s[b]);
        if (divide) {
            v = Ops::div(v, d);
        }
        Ops::store(r, static_cast<std::int64_t>(b) * N, v);
    }
}

// Columns i .. i + B*N - 1 of the row update, each written to r (t itself
// or a block of N words).
template <class Ops, std::size_t B>
void row_columns(double *const *t, double *const *r, std::int64_t ro, double const *const *w,
                 std::int64_t ld, double const *const *c, std::int64_t cs, std::int64_t count,
                 bool divide, typename Ops::value d, std::int64_t i) {
    typename Ops::value s[B];
    for (std::size_t b = 0; b < B; ++b) {
        s[b] = Ops::zero();
    }
    double const *wi[Ops::words];
    double const *ti[Ops::words];
    double *ri[Ops::words];
    for (std::size_t j = 0; j < Ops::words; ++j) {
        wi[j] = w[j] + i;
        ti[j] = t[j] + i;
        ri[j] = r[j] + ro;
    }
    row_accumulate<Ops, B>(s, wi, ld, c, cs, count);
    row_finish<Ops, B>(s, ti, ri, divide, d);
}

// t[i] = t[i] - s_i for i = 0 .. m-1, then t[i] = t[i] / d when d is given,
// with s_i = 0; s_i = s_i + c_k * w(k, i) for k = 0 .. count-1: the row
// sums of the inverse's substitutions, lanes across the columns i.  Blocks
// of Ops::wide vectors keep that many independent chains of additions in
// flight.  The last m mod N columns are the last N columns computed again
// (t is read in full before the block is written, and only the columns not
// yet written are copied out of it), and a row shorter than N is copied,
// N rows at a time, into blocks of N words: every column goes through the
// same instructions.  t does not overlap w or c.
template <class Ops>
[[gnu::always_inline]] inline void row_update(double *const *t, double const *const *w,
                                              std::int64_t ld, double const *const *c,
                                              std::int64_t cs, std::int64_t count, double const *d,
                                              std::int64_t m) {
    using T = typename Ops::value;
    constexpr std::size_t K = Ops::words;
    constexpr std::int64_t N = Ops::lanes::width;
    constexpr std::size_t wide = Ops::wide;
    constexpr auto NW = static_cast<std::size_t>(N);
    bool const divide = d != nullptr;
    T const dv = divide ? Ops::constant(d) : Ops::zero();
    std::int64_t i = 0;
    for (; i + static_cast<std::int64_t>(wide) * N <= m; i += static_cast<std::int64_t>(wide) * N) {
        row_columns<Ops, wide>(t, t, i, w, ld, c, cs, count, divide, dv, i);
    }
    for (; i + N <= m; i += N) {
        row_columns<Ops, 1>(t, t, i, w, ld, c, cs, count, divide, dv, i);
    }
    std::int64_t const rest = m - i;
    if (rest == 0) {
        return;
    }
    double out[K][NW];
    double *r[K];
    for (std::size_t j = 0; j < K; ++j) {
        r[j] = out[j];
    }
    if (m >= N) {
        row_columns<Ops, 1>(t, r, 0, w, ld, c, cs, count, divide, dv, m - N);
        for (std::size_t j = 0; j < K; ++j) {
            for (std::int64_t k = 0; k < rest; ++k) {
                t[j][i + k] = r[j][N - rest + k];
            }
        }
        return;
    }
    // m < N: the whole row in one block of N words.
    T s[1] = {Ops::zero()};
    double block[K][NW * NW] = {};
    double const *bw[K];
    for (std::size_t j = 0; j < K; ++j) {
        bw[j] = block[j];
    }
    for (std::int64_t k0 = 0; k0 < count; k0 += N) {
        std::int64_t const rows = count - k0 < N ? count - k0 : N;
        for (std::size_t j = 0; j < K; ++j) {
            double *const bj = block[j];
            for (std::int64_t k = 0; k < rows; ++k) {
                for (std::int64_t l = 0; l < m; ++l) {
                    bj[k * N + l] = w[j][(k0 + k) * ld + l];
                }
            }
        }
        double const *ck[K];
        for (std::size_t j = 0; j < K; ++j) {
            ck[j] = c[j] + k0 * cs;
        }
        row_accumulate<Ops, 1>(s, bw, N, ck, cs, rows);
    }
    double tin[K][NW] = {};
    double const *tb[K];
    for (std::size_t j = 0; j < K; ++j) {
        double *const tj = tin[j];
        for (std::int64_t l = 0; l < m; ++l) {
            tj[l] = t[j][l];
        }
        tb[j] = tj;
    }
    row_finish<Ops, 1>(s, tb, r, divide, dv);
    for (std::size_t j = 0; j < K; ++j) {
        for (std::int64_t l = 0; l < m; ++l) {
            t[j][l] = r[j][l];
        }
    }
}

}  // namespace

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_LINALG_ROW_UPDATE_HPP
