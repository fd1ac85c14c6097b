// One block of C of the matrix product of bitetralin, C = alpha op(A) op(B)
// + beta C, on lanes of W (compiled once per instruction set in
// bitetralin/isa/gemm.cpp), for double-double and quad-double numbers.
//
// The sequence of every element (i, j), fixed whatever the blocking, the
// lanes or the threads:
//   t = beta * c_ij       (ieee mul; t = +0 when beta is zero, C not read)
//   t = t + aa_ip * b_pj  for p = 0, 1, ..., k-1 in order, where
//                         aa_ip = alpha * op(A)_ip (ieee mul) and each step
//                         is the ieee product aa_ip * b_pj, then the ieee sum
//   c_ij = t.
// The block is computed in k-panels of at most KC steps; between panels t
// waits in C, so panels, like the blocks over i and j, change no operation.
// alpha * op(A) is formed once per panel and row block (packed with the
// splits of its leading words), op(B) packed once per panel (with its
// splits): a split is a function of its word alone, so every product keeps
// its bits.  Lanes run along i: each lane is one element's sequence.
//
// Double-double, the fast form.  The ieee sum and product
// (core/ieee/dd_arith.hpp) are their cores (add_core, mul_core) wherever
// their operands are normalised and their results finite; otherwise the
// careful path.  In the k-loop t and aa_ip * b_pj are normalised whenever
// finite (both are results of the cores or of ieee operations), aa_ip is
// an ieee product (normalised or NaN), and a panel of B is checked once:
// every b_pj normalised and, where the instruction set fuses the exact
// products, every leading word of aa and b in the exact range R (the fused
// form is then the one mul would choose, core/word.hpp).  A result that is
// not finite makes t.hi non-finite for the rest of the panel (a NaN or an
// infinity in two_sum gives NaN in every later core), so a tile of a panel
// whose every t.hi is finite at the end took the cores' fast path in every
// step and every lane, and the cores alone give the ieee bits.  Where the
// panel check fails or some t.hi is not finite, the tile's panel is
// computed again from its starting t with the full ieee operations, lane by
// lane the same scalar sequence.
//
// Quad-double: every step is the full ieee product and sum
// (core/ieee/qd_arith.hpp), which choose their careful path lane by lane.
#ifndef BINOTETRA_CORE_BLAS_GEMM_BLOCK_HPP
#define BINOTETRA_CORE_BLAS_GEMM_BLOCK_HPP

#include <cstdint>
#include <cstring>

#include "core/blas/ieee_number.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The arguments of one block: C rows i0 .. i0+m-1, columns j0 .. j0+n-1.
struct gemm_args {
    double *const *c;
    std::int64_t ldc;
    double const *const *a;
    std::int64_t lda;
    bool ta;  // op(A) = A^T
    double const *const *b;
    std::int64_t ldb;
    bool tb;
    double const *alpha;  // K words
    double const *beta;   // K words
    bool beta_zero;
    std::int64_t k;
    // The row and column of C that c[.][0] holds (0, 0 but for a copy of
    // a block): element (i, j) of C is at (i - c_row) + (j - c_col) ldc.
    std::int64_t c_row, c_col;
};

// The panel depth and the largest block of rows and columns a task gives
// one call; the scratch of a call, in doubles.
constexpr std::int64_t gemm_kc = 256;
constexpr std::int64_t gemm_mc = 128;
constexpr std::int64_t gemm_nc = 192;
constexpr std::int64_t gemm_pad = 32;  // room for rounding m, n up to a tile
constexpr std::int64_t gemm_pack_words = 4;
constexpr std::int64_t gemm_scratch = (gemm_mc + gemm_pad) * gemm_kc * gemm_pack_words +
                                      (gemm_nc + gemm_pad) * gemm_kc * gemm_pack_words;

// op(A)_ip and op(B)_pj, element (i, p) and (p, j) of the K arrays.
inline std::int64_t gemm_index(bool transposed, std::int64_t row, std::int64_t col,
                               std::int64_t ld) {
    return transposed ? col + row * ld : row + col * ld;
}

template <class W, std::size_t K>
struct gemm_block_kernel;

// ---------------------------------------------------------------------------
// Double-double
// ---------------------------------------------------------------------------

template <class W>
struct gemm_block_kernel<W, 2> {
    using D = dd_t<W>;
    using KS = dd_kernels<double>;
    using KW = dd_kernels<W>;
    using IS = ieee_dd_kernels<double>;
    using IW = ieee_dd_kernels<W>;
    static constexpr int N = static_cast<int>(sizeof(W) / sizeof(double));
    static constexpr int RV = N >= 4 ? 1 : 2;  // vectors per tile
    static constexpr int MR = RV * N;
    static constexpr int NR = 4;
    static constexpr std::size_t rv = RV, mr = MR, nr = NR;  // array extents

    // The product aa * b of mul_core in the form Fused (the splits of the
    // leading words given), the word for word sequence of dd_mul and of
    // mul_core's zero rule.  NonZero: the leading words of both operands
    // are non-zero and in R = {0} u [2^-484, 2^511), so |aa.hi b.hi| >=
    // 2^-968: fl(aa.hi b.hi) is a non-zero normal number, the lower terms
    // are below 3 2^-53 of it, the leading word of the sum is not zero and
    // the zero rule keeps it, so the rule is left out.
    template <bool Fused, bool NonZero>
    [[gnu::always_inline]] static D product(D a, D as, D b, D bs) {
        D p = KW::template two_prod_form<Fused>(a.hi, as, b.hi, bs);
        p.lo = p.lo + a.hi * b.lo;
        p.lo = p.lo + a.lo * b.hi;
        D const q = KW::quick_two_sum(p.hi, p.lo);
        if constexpr (NonZero) {
            return {q.hi, q.lo + 0.0};
        }
        return {select(q.hi == 0.0, p.hi * 0.0, q.hi), q.lo + 0.0};
    }

    // One tile (MR rows, NR columns) through a panel of kc steps on the
    // packed panels ap (tile rows, words hi, lo, split hi, split lo: MR
    // words each per step) and bp (NR words each per step), t in and out.
    template <bool Fused, bool NonZero>
    [[gnu::always_inline]] static bool tile_fast(D (&t)[nr][rv], double const *ap, double const *bp,
                                                 std::int64_t kc) {
        for (std::int64_t p = 0; p < kc; ++p) {
            double const *const ak = ap + p * 4 * MR;
            double const *const bk = bp + p * 4 * NR;
            D a[rv], as[rv];
            for (int r = 0; r < RV; ++r) {
                std::int64_t const o = std::int64_t{r} * N;
                a[r] = {load_word<W>(ak + o), load_word<W>(ak + MR + o)};
                as[r] = {load_word<W>(ak + std::int64_t{2} * MR + o),
                         load_word<W>(ak + std::int64_t{3} * MR + o)};
            }
            for (int c = 0; c < NR; ++c) {
                D const b = {word<W>(bk[c]), word<W>(bk[NR + c])};
                D const bs = {word<W>(bk[2 * NR + c]), word<W>(bk[3 * NR + c])};
                for (int r = 0; r < RV; ++r) {
                    t[c][r] = IW::add_core(t[c][r], product<Fused, NonZero>(a[r], as[r], b, bs));
                }
            }
        }
        auto ok = ieee_words<W>::finite(t[0][0].hi);
        for (int c = 0; c < NR; ++c) {
            for (int r = 0; r < RV; ++r) {
                ok = both(ok, ieee_words<W>::finite(t[c][r].hi));
            }
        }
        return all(ok);
    }

    [[gnu::noinline]] static void tile_careful(D (&t)[nr][rv], double const *ap, double const *bp,
                                               std::int64_t kc) {
        for (std::int64_t p = 0; p < kc; ++p) {
            double const *const ak = ap + p * 4 * MR;
            double const *const bk = bp + p * 4 * NR;
            for (int c = 0; c < NR; ++c) {
                D const b = {word<W>(bk[c]), word<W>(bk[NR + c])};
                for (int r = 0; r < RV; ++r) {
                    std::int64_t const o = std::int64_t{r} * N;
                    D const a = {load_word<W>(ak + o), load_word<W>(ak + MR + o)};
                    t[c][r] = IW::add(t[c][r], IW::mul(a, b));
                }
            }
        }
    }

    // The words of a number x packed: x, then the split of its leading
    // word; `fits` keeps whether x is normalised and, where the
    // instruction set fuses the exact products, its leading word in R.
    static void pack(double *dst, std::int64_t at, std::int64_t stride, dd_value x, bool &fits,
                     bool &non_zero) {
        dd_value const s = KS::split(x.hi);
        dst[at] = x.hi;
        dst[at + stride] = x.lo;
        dst[at + 2 * stride] = s.hi;
        dst[at + 3 * stride] = s.lo;
        fits = fits && x.hi + x.lo == x.hi && (BT_FUSED_PRODUCTS == 0 || exact_range(x.hi));
        non_zero = non_zero && x.hi != 0.0 && exact_range(x.hi);
    }

    static void block(gemm_args const &g, std::int64_t i0, std::int64_t m, std::int64_t j0,
                      std::int64_t n, double *scratch) {
        std::int64_t const mt = (m + MR - 1) / MR, nt = (n + NR - 1) / NR;
        double *const apack = scratch;
        double *const bpack = scratch + (gemm_mc + gemm_pad) * gemm_kc * 4;
        dd_value const alpha = {g.alpha[0], g.alpha[1]};
        D const beta = {word<W>(g.beta[0]), word<W>(g.beta[1])};
        std::int64_t p0 = 0;
        do {
            std::int64_t const kc = g.k - p0 < gemm_kc ? g.k - p0 : gemm_kc;
            bool fits = true, non_zero = true;
            // op(B) panel: tile jt, step p, word w, column c at
            // ((jt * kc + p) * 4 + w) * NR + c; columns past n are zeros.
            for (std::int64_t jt = 0; jt < nt; ++jt) {
                for (std::int64_t p = 0; p < kc; ++p) {
                    for (int c = 0; c < NR; ++c) {
                        std::int64_t const j = jt * NR + c;
                        dd_value x = {0.0, 0.0};
                        if (j < n) {
                            std::int64_t const at = gemm_index(g.tb, p0 + p, j0 + j, g.ldb);
                            x = {g.b[0][at], g.b[1][at]};
                        }
                        bool pad = true;  // the zeros right of n: columns not stored
                        pack(bpack, (jt * kc + p) * 4 * NR + c, NR, x, fits,
                             j < n ? non_zero : pad);
                    }
                }
            }
            // alpha op(A) panel, rows past m zeros.
            for (std::int64_t it = 0; it < mt; ++it) {
                for (std::int64_t p = 0; p < kc; ++p) {
                    for (int r = 0; r < MR; ++r) {
                        std::int64_t const i = it * MR + r;
                        dd_value x = {0.0, 0.0};
                        if (i < m) {
                            std::int64_t const at = gemm_index(g.ta, i0 + i, p0 + p, g.lda);
                            x = IS::mul(alpha, {g.a[0][at], g.a[1][at]});
                        }
                        bool pad = true;  // the zeros below m: lanes whose t is not stored
                        pack(apack, (it * kc + p) * 4 * MR + r, MR, x, fits,
                             i < m ? non_zero : pad);
                    }
                }
            }
            for (std::int64_t jt = 0; jt < nt; ++jt) {
                for (std::int64_t it = 0; it < mt; ++it) {
                    // The tile's t: from C (times beta on the first panel),
                    // rows and columns outside the block zeros.
                    double th[nr][mr], tl[nr][mr];
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < MR; ++r) {
                            std::int64_t const i = it * MR + r, j = jt * NR + c;
                            bool const inside = i < m && j < n;
                            bool const read = inside && !(p0 == 0 && g.beta_zero);
                            std::int64_t const at = (i0 + i - g.c_row) + (j0 + j - g.c_col) * g.ldc;
                            th[c][r] = read ? g.c[0][at] : 0.0;
                            tl[c][r] = read ? g.c[1][at] : 0.0;
                        }
                    }
                    D t[nr][rv];
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < RV; ++r) {
                            t[c][r] = {load_word<W>(&th[c][r * N]), load_word<W>(&tl[c][r * N])};
                            if (p0 == 0 && !g.beta_zero) {
                                t[c][r] = IW::mul(beta, t[c][r]);
                            }
                        }
                    }
                    D t0[nr][rv];
                    std::memcpy(&t0, &t, sizeof t);
                    double const *const ap = apack + it * kc * 4 * MR;
                    double const *const bp = bpack + jt * kc * 4 * NR;
                    constexpr bool fused = BT_FUSED_PRODUCTS != 0;
                    bool const ok = fits && (non_zero ? tile_fast<fused, true>(t, ap, bp, kc)
                                                      : tile_fast<fused, false>(t, ap, bp, kc));
                    if (!ok) {
                        std::memcpy(&t, &t0, sizeof t);
                        tile_careful(t, ap, bp, kc);
                    }
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < RV; ++r) {
                            store_word(&th[c][r * N], t[c][r].hi);
                            store_word(&tl[c][r * N], t[c][r].lo);
                        }
                    }
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < MR; ++r) {
                            std::int64_t const i = it * MR + r, j = jt * NR + c;
                            if (i < m && j < n) {
                                std::int64_t const at =
                                    (i0 + i - g.c_row) + (j0 + j - g.c_col) * g.ldc;
                                g.c[0][at] = th[c][r];
                                g.c[1][at] = tl[c][r];
                            }
                        }
                    }
                }
            }
            p0 += kc;
        } while (p0 < g.k);
    }
};

// ---------------------------------------------------------------------------
// Quad-double
// ---------------------------------------------------------------------------

template <class W>
struct gemm_block_kernel<W, 4> {
    using Q = qd_t<W>;
    using IS = ieee_qd_kernels<double>;
    using IW = ieee_qd_kernels<W>;
    static constexpr int N = static_cast<int>(sizeof(W) / sizeof(double));
    static constexpr int RV = 1;
    static constexpr int MR = N;
    static constexpr int NR = N >= 4 ? 2 : 4;
    static constexpr std::size_t mr = MR, nr = NR;  // array extents

    static void block(gemm_args const &g, std::int64_t i0, std::int64_t m, std::int64_t j0,
                      std::int64_t n, double *scratch) {
        std::int64_t const mt = (m + MR - 1) / MR, nt = (n + NR - 1) / NR;
        double *const apack = scratch;
        double *const bpack = scratch + (gemm_mc + gemm_pad) * gemm_kc * 4;
        qd_value const alpha = {g.alpha[0], g.alpha[1], g.alpha[2], g.alpha[3]};
        Q const beta = {word<W>(g.beta[0]), word<W>(g.beta[1]), word<W>(g.beta[2]),
                        word<W>(g.beta[3])};
        std::int64_t p0 = 0;
        do {
            std::int64_t const kc = g.k - p0 < gemm_kc ? g.k - p0 : gemm_kc;
            for (std::int64_t jt = 0; jt < nt; ++jt) {
                for (std::int64_t p = 0; p < kc; ++p) {
                    for (int c = 0; c < NR; ++c) {
                        std::int64_t const j = jt * NR + c;
                        std::int64_t const at = j < n ? gemm_index(g.tb, p0 + p, j0 + j, g.ldb) : 0;
                        for (int w = 0; w < 4; ++w) {
                            bpack[((jt * kc + p) * 4 + w) * NR + c] = j < n ? g.b[w][at] : 0.0;
                        }
                    }
                }
            }
            for (std::int64_t it = 0; it < mt; ++it) {
                for (std::int64_t p = 0; p < kc; ++p) {
                    for (int r = 0; r < MR; ++r) {
                        std::int64_t const i = it * MR + r;
                        qd_value x = {0.0, 0.0, 0.0, 0.0};
                        if (i < m) {
                            std::int64_t const at = gemm_index(g.ta, i0 + i, p0 + p, g.lda);
                            x = IS::mul(alpha, {g.a[0][at], g.a[1][at], g.a[2][at], g.a[3][at]});
                        }
                        double const w4[4] = {x.c0, x.c1, x.c2, x.c3};
                        for (int w = 0; w < 4; ++w) {
                            apack[((it * kc + p) * 4 + w) * MR + r] = w4[w];
                        }
                    }
                }
            }
            for (std::int64_t jt = 0; jt < nt; ++jt) {
                for (std::int64_t it = 0; it < mt; ++it) {
                    double tw[4][nr][mr];
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < MR; ++r) {
                            std::int64_t const i = it * MR + r, j = jt * NR + c;
                            bool const read = i < m && j < n && !(p0 == 0 && g.beta_zero);
                            std::int64_t const at = (i0 + i - g.c_row) + (j0 + j - g.c_col) * g.ldc;
                            for (int w = 0; w < 4; ++w) {
                                tw[w][c][r] = read ? g.c[w][at] : 0.0;
                            }
                        }
                    }
                    Q t[nr];
                    for (int c = 0; c < NR; ++c) {
                        t[c] = {load_word<W>(tw[0][c]), load_word<W>(tw[1][c]),
                                load_word<W>(tw[2][c]), load_word<W>(tw[3][c])};
                        if (p0 == 0 && !g.beta_zero) {
                            t[c] = IW::mul(beta, t[c]);
                        }
                    }
                    double const *const ap = apack + it * kc * 4 * MR;
                    double const *const bp = bpack + jt * kc * 4 * NR;
                    for (std::int64_t p = 0; p < kc; ++p) {
                        double const *const ak = ap + p * 4 * MR;
                        double const *const bk = bp + p * 4 * NR;
                        Q const a = {load_word<W>(ak), load_word<W>(ak + MR),
                                     load_word<W>(ak + std::int64_t{2} * MR),
                                     load_word<W>(ak + std::int64_t{3} * MR)};
                        for (int c = 0; c < NR; ++c) {
                            Q const b = {word<W>(bk[c]), word<W>(bk[NR + c]),
                                         word<W>(bk[2 * NR + c]), word<W>(bk[3 * NR + c])};
                            t[c] = IW::add(t[c], IW::mul(a, b));
                        }
                    }
                    for (int c = 0; c < NR; ++c) {
                        store_word(tw[0][c], t[c].c0);
                        store_word(tw[1][c], t[c].c1);
                        store_word(tw[2][c], t[c].c2);
                        store_word(tw[3][c], t[c].c3);
                    }
                    for (int c = 0; c < NR; ++c) {
                        for (int r = 0; r < MR; ++r) {
                            std::int64_t const i = it * MR + r, j = jt * NR + c;
                            if (i < m && j < n) {
                                std::int64_t const at =
                                    (i0 + i - g.c_row) + (j0 + j - g.c_col) * g.ldc;
                                for (int w = 0; w < 4; ++w) {
                                    g.c[w][at] = tw[w][c][r];
                                }
                            }
                        }
                    }
                }
            }
            p0 += kc;
        } while (p0 < g.k);
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_GEMM_BLOCK_HPP
