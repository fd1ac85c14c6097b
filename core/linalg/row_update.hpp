// The row sums of the inverse's substitutions in lanes across the columns, for
// the sources compiled once per instruction set (core/linalg/lane_rows.cpp,
// for binolin and for tetralin), written once over the number type:
// row_update<V> for V = dd_t<L> or qd_t<L> takes the type's operations from
// number_traits<V> (core/word.hpp), and every column gets the sequence of the
// scalar loop: the factor c_k is the first operand of its product, split once
// (as_first) as dd_mul and qd_mul split it.
#ifndef BINOTETRA_CORE_LINALG_ROW_UPDATE_HPP
#define BINOTETRA_CORE_LINALG_ROW_UPDATE_HPP

#include <cstddef>
#include <cstdint>

#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The chains of additions in flight: four blocks of double-double on 8
// lanes, two otherwise (a quad-double block holds twice the registers).
template <class V>
constexpr std::size_t row_blocks =
    number_traits<V>::words == 2 && number_traits<V>::word_type::width >= 8 ? 4 : 2;

// Internal linkage and no inline on the blocks, and the row update itself
// inlined into the exported function of its translation unit (the only
// user of this header per library and path): g++ then keeps the blocks
// apart and inlines the kernels into them.  With the vague linkage of a
// template, the implicit inline of a member function, or one call level
// more, it inlines the blocks differently.
namespace {

// s[b] = s[b] + c_k * w(k, b*N .. b*N + N-1) for k = 0 .. count-1 in
// increasing k, with c_k = (c[0][k*cs] .. c[K-1][k*cs]) the first factor,
// the same in every lane (its split formed once per k, which changes no
// bit), and w(k, j) = (w[0][k*ld + j] .. w[K-1][k*ld + j]).
template <class V, std::size_t B>
void row_accumulate(V (&s)[B], double const *const *w, std::int64_t ld, double const *const *c,
                    std::int64_t cs, std::int64_t count) {
    using Ops = number_traits<V>;
    constexpr std::int64_t N = Ops::word_type::width;
    for (std::int64_t k = 0; k < count; ++k) {
        auto const ck = Ops::as_first(Ops::broadcast(c, k * cs));
        double const *wk[Ops::words];
        for (std::size_t j = 0; j < Ops::words; ++j) {
            wk[j] = w[j] + k * ld;
        }
        for (std::size_t b = 0; b < B; ++b) {
            s[b] =
                Ops::add(s[b], Ops::mul_first(ck, Ops::load(wk, static_cast<std::int64_t>(b) * N)));
        }
    }
}

// r = t - s, then r = r / d when divide is set, for the B blocks of N
// columns of t (read in full before any of them is written).
template <class V, std::size_t B>
void row_finish(V (&s)[B], double const *const *t, double *const *r, bool divide, V d) {
    using Ops = number_traits<V>;
    constexpr std::int64_t N = Ops::word_type::width;
    for (std::size_t b = 0; b < B; ++b) {
        V v = Ops::sub(Ops::load(t, static_cast<std::int64_t>(b) * N), s[b]);
        if (divide) {
            v = Ops::div(v, d);
        }
        Ops::store(r, static_cast<std::int64_t>(b) * N, v);
    }
}

// Columns i .. i + B*N - 1 of the row update, each written to r (t itself
// or a block of N words).
template <class V, std::size_t B>
void row_columns(double *const *t, double *const *r, std::int64_t ro, double const *const *w,
                 std::int64_t ld, double const *const *c, std::int64_t cs, std::int64_t count,
                 bool divide, V d, std::int64_t i) {
    using Ops = number_traits<V>;
    V s[B];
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
    row_accumulate<V, B>(s, wi, ld, c, cs, count);
    row_finish<V, B>(s, ti, ri, divide, d);
}

// t[i] = t[i] - s_i for i = 0 .. m-1, then t[i] = t[i] / d when d is given,
// with s_i = 0; s_i = s_i + c_k * w(k, i) for k = 0 .. count-1: the row
// sums of the inverse's substitutions, lanes across the columns i.  Blocks
// of row_blocks<V> vectors keep that many independent chains of additions
// in flight.  The last m mod N columns are the last N columns computed again
// (t is read in full before the block is written, and only the columns not
// yet written are copied out of it), and a row shorter than N is copied,
// N rows at a time, into blocks of N words: every column goes through the
// same instructions.  t does not overlap w or c.
template <class V>
[[gnu::always_inline]] inline void row_update(double *const *t, double const *const *w,
                                              std::int64_t ld, double const *const *c,
                                              std::int64_t cs, std::int64_t count, double const *d,
                                              std::int64_t m) {
    using Ops = number_traits<V>;
    constexpr std::size_t K = Ops::words;
    constexpr std::int64_t N = Ops::word_type::width;
    constexpr std::size_t wide = row_blocks<V>;
    constexpr auto NW = static_cast<std::size_t>(N);
    bool const divide = d != nullptr;
    V const dv = divide ? Ops::constant_words(d) : Ops::zero();
    std::int64_t i = 0;
    for (; i + static_cast<std::int64_t>(wide) * N <= m; i += static_cast<std::int64_t>(wide) * N) {
        row_columns<V, wide>(t, t, i, w, ld, c, cs, count, divide, dv, i);
    }
    for (; i + N <= m; i += N) {
        row_columns<V, 1>(t, t, i, w, ld, c, cs, count, divide, dv, i);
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
        row_columns<V, 1>(t, r, 0, w, ld, c, cs, count, divide, dv, m - N);
        for (std::size_t j = 0; j < K; ++j) {
            for (std::int64_t k = 0; k < rest; ++k) {
                t[j][i + k] = r[j][N - rest + k];
            }
        }
        return;
    }
    // m < N: the whole row in one block of N words.
    V s[1] = {Ops::zero()};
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
        row_accumulate<V, 1>(s, bw, N, ck, cs, rows);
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
    row_finish<V, 1>(s, tb, r, divide, dv);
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
