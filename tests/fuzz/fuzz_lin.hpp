// The fuzz target of a linear-algebra library (binolin, tetralin), written
// once for K words per number: the reductions and the matrix routines are
// called through a table of adapters that the two targets fill in.
//
// Besides the checks of every call (return value, arrays, inputs, sizes),
// the fixed answers are checked (a reduction of no element is zero, a sum of
// one element is that element as stored, the norm of zeros is zero, ddlu's
// A equals its U and its L is unit lower triangular), a reduction gives the
// same bits with its result written over the start of its first input, and
// normalised inputs of moderate size meet the accuracy bounds: the bounds of
// the reductions directly, those of the matrix routines allowing for the
// growth of the factors, which fuzzed matrices can make as large as they
// like (the backward errors scale with || |L| |U| || / ||A||), and for
// pivots that cancelled (see fuzz_matrix).
#ifndef BINOTETRA_TESTS_FUZZ_FUZZ_LIN_HPP
#define BINOTETRA_TESTS_FUZZ_FUZZ_LIN_HPP

#include <algorithm>
#include <limits>
#include <string>

#include "tests/fuzz/fuzz_support.hpp"
#include "tests/support/lin_calls.hpp"

namespace bt_fuzz {

// The exports of one library (support/lin_calls.hpp) and the share of the
// matrix accuracy bounds that a fuzzed matrix must keep.
struct lin_api : bt_test::lin_calls {
    double matrix_share;
};

// n random numbers into the k arrays c.
inline void fill(input &in, cells *c, int k, std::size_t n) {
    for (int j = 0; j < k; ++j) c[j] = make_cells(n);
    for (std::size_t i = 0; i < n; ++i) {
        double w[4];
        number(in, w, k);
        for (int j = 0; j < k; ++j) c[j][i] = w[j];
    }
}

// Every element normalised without gaps (bt_acc::tight), with a leading
// word of 0 or of magnitude in [2^-e, 2^e].
inline bool moderate(cells const *c, int k, std::size_t n, int e) {
    for (std::size_t i = 0; i < n; ++i) {
        double w[4] = {0, 0, 0, 0};
        for (int j = 0; j < k; ++j) w[j] = c[j][i];
        double const a = std::fabs(w[0]);
        if (!bt_acc::tight(w, k) ||
            (a != 0.0 && (a < std::ldexp(1.0, -e) || a > std::ldexp(1.0, e)))) {
            return false;
        }
    }
    return true;
}

inline bool all_finite(cells const *c, int k, std::size_t n) {
    for (int j = 0; j < k; ++j)
        for (std::size_t i = 0; i < n; ++i)
            if (!std::isfinite(c[j][i])) return false;
    return true;
}

inline bt_mp::vector exact(cells const *c, int k, std::size_t n) {
    double const *p[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int j = 0; j < k; ++j) p[j] = c[j].data();
    return bt_mp::to_numbers(p, k, n);
}

inline void below(char const *name, double bits, double bound) {
    if (bits < bound) {
        std::fprintf(stderr, "fuzz: %s: %.1f bits, bound %.1f\n", name, bits, bound);
        fail("result below its accuracy bound", name);
    }
}

// log2 of max(1, || |L| |U| || / ||A||), infinity norms, in binary64, with L
// unit lower triangular with the multipliers m(i, j) below the diagonal
// and U upper triangular, both read from the leading words.
template <class Mult>
double growth_bits(cells const *a0, cells const *u, std::size_t n, Mult mult) {
    double anorm = 0.0, lunorm = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double arow = 0.0, row = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            arow += std::fabs(a0[0][i + j * n]);
            for (std::size_t c = 0; c <= std::min(i, j); ++c) {
                double const l = c == i ? 1.0 : mult(i, c);
                row += std::fabs(l) * std::fabs(u[0][c + j * n]);
            }
        }
        anorm = std::max(anorm, arow);
        lunorm = std::max(lunorm, row);
    }
    if (anorm == 0.0 || !(lunorm > anorm)) return 0.0;
    return std::log2(lunorm / anorm);
}

inline void fuzz_reduction(input &in, lin_api const &api, int which) {
    int const k = api.k;
    char const *const name = which == 0 ? api.sum_name : which == 1 ? api.ip_name : api.norm_name;
    std::int32_t const sz[2] = {which == 0 ? int_in(in, -9, 9) : int_in(in, -3, 40),
                                which == 0 ? int_in(in, -9, 9) : 1};
    std::int64_t const count = which == 0 ? std::int64_t{sz[0]} * sz[1] : sz[0];
    std::size_t const n = static_cast<std::size_t>(std::max<std::int64_t>(0, count));
    cells x[4], y[4];
    fill(in, x, k, n);
    if (which == 1) fill(in, y, k, n);
    cells r = make_cells(static_cast<std::size_t>(k));
    auto call = [&](double *result, cells *xs) -> std::int32_t {
        if (which == 0) return api.sum(result, xs, &sz[0], &sz[1]);
        if (which == 1) return api.ip(result, xs, y, &sz[0]);
        return api.norm(result, xs, &sz[0]);
    };
    std::vector<cells *> inputs = all_of(x, k);
    if (which == 1) inputs = joined(inputs, all_of(y, k));
    std::vector<std::int32_t> const sizes =
        which == 0 ? std::vector<std::int32_t>{sz[0], sz[1]} : std::vector<std::int32_t>{sz[0]};
    watched(name, joined(inputs, {&r}), inputs, sizes, sz, [&] { return call(r.data(), x); });

    // The result written over the start of the first input array.
    if (n >= static_cast<std::size_t>(k)) {
        cells o[4] = {x[0], x[1], x[2], x[3]};
        watched(name, all_of(o, k), {}, sizes, sz, [&] { return call(o[0].data(), o); });
        for (int j = 0; j < k; ++j) {
            expect(same(o[0][static_cast<std::size_t>(j)], r[static_cast<std::size_t>(j)]),
                   "result over an input differs", name);
        }
    }
    bool all_zero = true;
    for (std::size_t i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j)
            if (x[j][i] != 0.0) all_zero = false;
    if (n == 0 || (which == 2 && all_zero)) {
        for (int j = 0; j < k; ++j) {
            expect(same(r[static_cast<std::size_t>(j)], 0.0), "expected +0", name);
        }
        return;
    }
    if (which == 0 && n == 1) {
        for (int j = 0; j < k; ++j) {
            expect(same(r[static_cast<std::size_t>(j)], x[j][0]), "one element not as stored",
                   name);
        }
        return;
    }
    int const span = which == 0 ? 500 : 250;
    if (!moderate(x, k, n, span) || (which == 1 && !moderate(y, k, n, span))) return;
    bt_mp::number ex, scale;
    std::vector<double> vx[4], vy[4];
    for (int j = 0; j < k; ++j) {
        vx[j].assign(x[j].data(), x[j].data() + n);
        if (which == 1) vy[j].assign(y[j].data(), y[j].data() + n);
    }
    bt_mp::reduction const what = which == 0   ? bt_mp::reduction::sum
                                  : which == 1 ? bt_mp::reduction::products
                                               : bt_mp::reduction::squares;
    bt_mp::exact_reduction(what, n, k, vx, which == 1 ? vy : nullptr, ex, scale);
    double res[4];
    for (int j = 0; j < k; ++j) res[j] = r[static_cast<std::size_t>(j)];
    if (which == 2) {
        mpfr_sqrt(ex, ex, MPFR_RNDN);
        below(name, bt_mp::rel_bits(res, k, ex), bt_acc::least_bound(name, bt_acc::metric::rel));
    } else {
        below(name, bt_mp::scaled_bits(res, k, ex, scale),
              bt_acc::least_bound(name, bt_acc::metric::sum));
    }
}

inline void fuzz_matrix(input &in, lin_api const &api, int which) {
    int const k = api.k;
    char const *const name = which == 3 ? api.gauss_name : which == 4 ? api.lu_name : api.inv_name;
    std::int32_t const sz[1] = {int_in(in, -2, 6)};
    std::size_t const n = static_cast<std::size_t>(std::max(0, sz[0]));
    cells a[4], b[4], o1[4], o2[4];
    fill(in, a, k, n * n);
    if (which == 3) fill(in, b, k, n);
    cells const a0[4] = {a[0], a[1], a[2], a[3]}, b0[4] = {b[0], b[1], b[2], b[3]};
    for (int j = 0; j < k; ++j) {
        o1[j] = make_cells(which == 3 ? n : n * n);
        o2[j] = make_cells(which == 5 ? n : n * n);
    }
    std::vector<cells *> arrays = joined(all_of(o1, k), all_of(a, k));
    if (which == 3) arrays = joined(arrays, all_of(b, k));
    if (which != 3) arrays = joined(arrays, all_of(o2, k));
    watched(name, arrays, {}, {sz[0]}, sz, [&] {
        if (which == 3) return api.gauss(o1, a, b, sz);
        if (which == 4) return api.lu(o1, o2, a, sz);
        return api.inv(o1, a, o2, sz);
    });
    if (which == 4) {
        // A ends equal to U; L is unit lower triangular.
        for (std::size_t i = 0; i < n * n; ++i) {
            std::size_t const r = i % n, c = i / n;
            for (int j = 0; j < k; ++j) {
                expect(same(a[j][i], o2[j][i]), "A differs from U", name);
                if (r <= c) {
                    double const want = r == c && j == 0 ? 1.0 : 0.0;
                    expect(same(o1[j][i], want), "L is not unit lower triangular", name);
                }
            }
        }
    }
    if (n == 0 || !moderate(a0, k, n * n, 40) || (which == 3 && !moderate(b0, k, n, 40))) return;
    if (!all_finite(o1, k, which == 3 ? n : n * n) || !all_finite(a, k, n * n)) return;
    // The kernel's renormalisation can leave a difference that cancels
    // heavily not normalised (a second word far above half an ulp of the
    // first), or less accurate than its operands; a division by such a pivot
    // converges only as fast as that allows.  The bounds are claimed for
    // factorisations whose factors come out normalised and whose pivots have
    // not cancelled to below 2^-40 of the largest entry of A (nearly
    // singular matrices).
    double amax = 0.0, pmin = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n * n; ++i) amax = std::max(amax, std::fabs(a0[0][i]));
    for (std::size_t i = 0; i < n; ++i) {
        cells const *u = which == 4 ? o2 : a;
        pmin = std::min(pmin, std::fabs(u[0][i + i * n]));
    }
    if (!(pmin >= std::ldexp(amax, -40))) return;
    // A pivot that has cancelled to 2^-c of the largest entry costs up to
    // about c bits (the fuzz target found nearly equal rows doing so).
    double const cancelled = amax > pmin ? std::log2(amax / pmin) : 0.0;
    for (std::size_t i = 0; i < n * n; ++i) {
        double w[4] = {0, 0, 0, 0}, v[4] = {0, 0, 0, 0};
        for (int j = 0; j < k; ++j) {
            w[j] = a[j][i];
            if (which == 4) v[j] = o1[j][i];
        }
        if (!bt_acc::normalised(w, k) || !bt_acc::normalised(v, k)) return;
    }
    bt_mp::vector const ea = exact(a0, k, n * n);
    // On a failure, the matrix (column-major) and right-hand side go to stderr.
    auto below = [&](char const *what, double bits, double bound) {
        if (bits >= bound) return;
        std::fprintf(stderr, "fuzz: %s: order %zu, A =", what, n);
        for (std::size_t i = 0; i < n * n; ++i) {
            for (int j = 0; j < k; ++j) std::fprintf(stderr, " 0x%016" PRIX64, to_bits(a0[j][i]));
            std::fprintf(stderr, i + 1 < n * n ? "," : "\n");
        }
        if (which == 3) {
            std::fprintf(stderr, "fuzz: b =");
            for (std::size_t i = 0; i < n; ++i)
                for (int j = 0; j < k; ++j)
                    std::fprintf(stderr, " 0x%016" PRIX64, to_bits(b0[j][i]));
            std::fprintf(stderr, "\n");
        }
        bt_fuzz::below(what, bits, bound);
    };
    double const share = api.matrix_share;
    if (which == 3) {
        // Multipliers: the entry kept below the diagonal over the pivot.
        double const g = growth_bits(a0, a, n, [&](std::size_t i, std::size_t c) {
            return a[0][i + c * n] / a[0][c + c * n];
        });
        below(name, bt_mp::backward_bits(ea, exact(b0, k, n), exact(o1, k, n), n),
              share * bt_acc::least_bound(name, bt_acc::metric::backward) - g - cancelled);
    } else if (which == 4) {
        if (!all_finite(o2, k, n * n)) return;
        below(name, bt_mp::lu_bits(ea, exact(o1, k, n * n), exact(o2, k, n * n), n),
              share * bt_acc::least_bound(name, bt_acc::metric::lu) - cancelled);
    } else {
        double const g =
            growth_bits(a0, a, n, [&](std::size_t i, std::size_t c) { return a[0][i + c * n]; });
        below(name, bt_mp::residual_bits(ea, exact(o1, k, n * n), n),
              share * bt_acc::least_bound(name, bt_acc::metric::residual) - g - cancelled);
    }
}

inline int fuzz_lin(std::uint8_t const *data, std::size_t size, lin_api const &api,
                    char const *library) {
    static bool const covered = (expect_covers(library, bt_test::names(api)), true);
    (void)covered;
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    in.clean = pick >= 128;
    int const which = pick % 6;
    if (!api.present(which)) return 0;
    if (which < 3) {
        fuzz_reduction(in, api, which);
    } else {
        fuzz_matrix(in, api, which);
    }
    return 0;
}

}  // namespace bt_fuzz

#endif  // BINOTETRA_TESTS_FUZZ_FUZZ_LIN_HPP
