// tetralin's row sums of the inverse's substitutions for one CPU path
// (compiled once per path), N columns at a time, every one with the scalar
// bits.  A translation unit of their own: beside the column updates of
// products.cpp, the compiler inlines those less well.
#include <cstddef>
#include <cstdint>

#include "core/simd/numbers.hpp"
#include "tetralin/paths.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;

constexpr std::int64_t N = L::width;

// s[b] = s[b] + c_k * w(k, b*N .. b*N + N-1) for k = 0 .. count-1 in
// increasing k, with c_k = (c[0][k*cs] .. c[3][k*cs]) the first factor, the
// same in every lane (its split formed once per k, which changes no bit),
// and w(k, j) = (w[0][k*ld + j] .. w[3][k*ld + j]).
template <std::size_t B>
void accumulate(qd_t<L> (&s)[B], double const *const *w, std::int64_t ld, double const *const *c,
                std::int64_t cs, std::int64_t count) {
    for (std::int64_t k = 0; k < count; ++k) {
        qd_t<L> const ck = {L::splat(c[0][k * cs]), L::splat(c[1][k * cs]), L::splat(c[2][k * cs]),
                            L::splat(c[3][k * cs])};
        auto const cks = qd_kernels<L>::qd_split(ck);
        double const *const wk[4] = {w[0] + k * ld, w[1] + k * ld, w[2] + k * ld, w[3] + k * ld};
        for (std::size_t b = 0; b < B; ++b) {
            qd_t<L> const x = load_qd<L>(wk, static_cast<std::int64_t>(b) * N);
            s[b] = qd_kernels<L>::qd_add(
                s[b], qd_kernels<L>::qd_mul_ss(ck, cks, x, qd_kernels<L>::qd_split(x)));
        }
    }
}

// r = t - s, then r = r / d when divide is set, for the B blocks of N
// columns of t (read in full before any of them is written).
template <std::size_t B>
void finish(qd_t<L> (&s)[B], double const *const *t, double *const *r, bool divide, qd_t<L> d) {
    for (std::size_t b = 0; b < B; ++b) {
        qd_t<L> v = qd_kernels<L>::qd_sub(load_qd<L>(t, static_cast<std::int64_t>(b) * N), s[b]);
        if (divide) {
            v = qd_kernels<L>::qd_div(v, d);
        }
        store_qd(r, static_cast<std::int64_t>(b) * N, v);
    }
}

// Columns i .. i + B*N - 1 of the row update, each written to r (t itself
// or a block of N words).
template <std::size_t B>
void columns(double *const *t, double *const *r, std::int64_t ro, double const *const *w,
             std::int64_t ld, double const *const *c, std::int64_t cs, std::int64_t count,
             bool divide, qd_t<L> d, std::int64_t i) {
    qd_t<L> s[B];
    for (std::size_t b = 0; b < B; ++b) {
        s[b] = {L::splat(0.0), L::splat(0.0), L::splat(0.0), L::splat(0.0)};
    }
    double const *const wi[4] = {w[0] + i, w[1] + i, w[2] + i, w[3] + i};
    accumulate<B>(s, wi, ld, c, cs, count);
    double const *const ti[4] = {t[0] + i, t[1] + i, t[2] + i, t[3] + i};
    double *const ri[4] = {r[0] + ro, r[1] + ro, r[2] + ro, r[3] + ro};
    finish<B>(s, ti, ri, divide, d);
}

}  // namespace

// t[i] = t[i] - s_i for i = 0 .. m-1, then t[i] = t[i] / d when d is given,
// with s_i = 0; s_i = s_i + c_k * w(k, i) for k = 0 .. count-1: the row
// sums of the inverse's substitutions, lanes across the columns i.  Blocks
// of 2 vectors keep that many independent chains of additions in
// flight.  The last m mod N columns are the last N columns computed again
// (t is read in full before the block is written, and only the columns not
// yet written are copied out of it), and a row shorter than N is copied,
// N rows at a time, into blocks of N words: every column goes through the
// same instructions.  t does not overlap w or c.
void qd_row_update(double *const *t, double const *const *w, std::int64_t ld,
                   double const *const *c, std::int64_t cs, std::int64_t count, double const *d,
                   std::int64_t m) {
    constexpr std::size_t wide = 2;
    bool const divide = d != nullptr;
    qd_t<L> const dv = divide
                           ? qd_t<L>{L::splat(d[0]), L::splat(d[1]), L::splat(d[2]), L::splat(d[3])}
                           : qd_t<L>{L::splat(0.0), L::splat(0.0), L::splat(0.0), L::splat(0.0)};
    std::int64_t i = 0;
    for (; i + static_cast<std::int64_t>(wide) * N <= m; i += static_cast<std::int64_t>(wide) * N) {
        columns<wide>(t, t, i, w, ld, c, cs, count, divide, dv, i);
    }
    for (; i + N <= m; i += N) {
        columns<1>(t, t, i, w, ld, c, cs, count, divide, dv, i);
    }
    std::int64_t const rest = m - i;
    if (rest == 0) {
        return;
    }
    double out[4][N];
    double *const r[4] = {out[0], out[1], out[2], out[3]};
    if (m >= N) {
        columns<1>(t, r, 0, w, ld, c, cs, count, divide, dv, m - N);
        for (int j = 0; j < 4; ++j) {
            for (std::int64_t k = 0; k < rest; ++k) {
                t[j][i + k] = out[j][N - rest + k];
            }
        }
        return;
    }
    // m < N: the whole row in one block of N words.
    qd_t<L> s[1] = {{L::splat(0.0), L::splat(0.0), L::splat(0.0), L::splat(0.0)}};
    double block[4][N * N] = {};
    double const *const bw[4] = {block[0], block[1], block[2], block[3]};
    for (std::int64_t k0 = 0; k0 < count; k0 += N) {
        std::int64_t const rows = count - k0 < N ? count - k0 : N;
        for (int j = 0; j < 4; ++j) {
            for (std::int64_t k = 0; k < rows; ++k) {
                for (std::int64_t l = 0; l < m; ++l) {
                    block[j][k * N + l] = w[j][(k0 + k) * ld + l];
                }
            }
        }
        double const *const ck[4] = {c[0] + k0 * cs, c[1] + k0 * cs, c[2] + k0 * cs,
                                     c[3] + k0 * cs};
        accumulate<1>(s, bw, N, ck, cs, rows);
    }
    double tin[4][N] = {};
    for (int j = 0; j < 4; ++j) {
        for (std::int64_t l = 0; l < m; ++l) {
            tin[j][l] = t[j][l];
        }
    }
    double const *const tb[4] = {tin[0], tin[1], tin[2], tin[3]};
    finish<1>(s, tb, r, divide, dv);
    for (int j = 0; j < 4; ++j) {
        for (std::int64_t l = 0; l < m; ++l) {
            t[j][l] = out[j][l];
        }
    }
}

}  // namespace BT_PATH_NS
}  // namespace binotetra
