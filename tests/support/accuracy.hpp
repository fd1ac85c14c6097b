// Accuracy against MPFR: the oracle, the argument ranges of every export and
// the bound, in bits, that each export keeps on each range.
//
// The accuracy report (tools/accuracy.cpp) samples every range and checks
// the bounds; the fuzz targets (tests/fuzz) check the same bounds for every
// normalised finite argument they generate that falls inside a range.
//
// Error measures, all given as bits, -log2 of the error:
//   rel       |y - f| / |f|, the relative error of the result y.
//   mixed     |y - f| / max(|f|, |x f'(x)|): the relative error, or, near a
//             zero or a pole of f, the error that a relative change of the
//             argument of that size makes.  A result with b bits is
//             f(x (1 + d)) (1 + e) with |d|, |e| of about 2^-b; the
//             trigonometric functions inherit the relative error of their
//             reduction constant 2 pi this way.
//   sum       |y - s| / sum |t_i| for a sum s of terms t_i (the elements,
//             the products x_i y_i): what a sum of cancelling terms keeps.
//   forward   max |y_i - x_i| / max |x_i| for a solution or an inverse.
//   backward  max |b - A y|_i / (max-row |A| |y| + max |b|), the normwise
//             backward error of a computed solution y of A x = b.
//   residual  ||A Y - I|| / (||A|| ||Y||) in the infinity norm, for an
//             inverse Y.
//   lu        max over i, j of |A - L U|_ij / (|L| |U|)_ij, the componentwise
//             backward error of a factorisation (U taken on and above the
//             diagonal).
#ifndef BINOTETRA_TESTS_SUPPORT_ACCURACY_HPP
#define BINOTETRA_TESTS_SUPPORT_ACCURACY_HPP

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace bt_acc {

// Working precision of the oracle: twice the 212 bits of a quad-double and
// some; every reference value carries an error far below the one measured.
constexpr mpfr_prec_t PREC = 448;

// An MPFR number that clears itself; the oracle's only resource.
struct big {
    mpfr_t v;
    big() {
        mpfr_init2(v, PREC);
        mpfr_set_zero(v, 1);
    }
    explicit big(mpfr_prec_t p) {
        mpfr_init2(v, p);
        mpfr_set_zero(v, 1);
    }
    big(big const &) = delete;
    big &operator=(big const &) = delete;
    ~big() { mpfr_clear(v); }
    operator mpfr_ptr() { return v; }
    operator mpfr_srcptr() const { return v; }
};

// ---------------------------------------------------------------------------
// Random numbers: splitmix64, so that a seed gives the same samples with any
// compiler and standard library.
// ---------------------------------------------------------------------------

struct rng {
    std::uint64_t s;
};

inline std::uint64_t next(rng &r) {
    std::uint64_t z = (r.s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1), 53 random bits.
inline double uniform(rng &r) {
    return static_cast<double>(next(r) >> 11) * 0x1p-53;
}

inline double uniform(rng &r, double lo, double hi) {
    return lo + (hi - lo) * uniform(r);
}

// Log-uniform magnitude in [lo, hi], lo > 0.
inline double log_uniform(rng &r, double lo, double hi) {
    return std::exp2(uniform(r, std::log2(lo), std::log2(hi)));
}

inline double random_sign(rng &r) {
    return (next(r) >> 63) != 0 ? -1.0 : 1.0;
}

// A uniformly random integer in [lo, hi].
inline std::int64_t uniform_int(rng &r, std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(next(r) % static_cast<std::uint64_t>(hi - lo + 1));
}

// The spacing of the binary64 numbers at x (0 for 0 and non-finite x).
inline double ulp(double x) {
    x = std::fabs(x);
    if (x == 0.0 || !std::isfinite(x)) {
        return 0.0;
    }
    return std::nextafter(x, std::numeric_limits<double>::infinity()) - x;
}

// Fills w[1 .. k-1] behind a given leading word w[0] with random lower
// words, each at most half an ulp of the one before: a random normalised
// double-double (k = 2) or quad-double (k = 4) near w[0].
inline void random_tail(rng &r, double *w, int k) {
    for (int i = 1; i < k; ++i) {
        w[i] = (uniform(r) - 0.5) * ulp(w[i - 1]);
        // Below a power of two the spacing is half the ulp above it.
        while (w[i - 1] + w[i] != w[i - 1]) {
            w[i] *= 0.5;
        }
    }
}

// True when the k words are finite and each is at most half an ulp of the
// one before (a zero word ends the number: all words after it are zero).
inline bool normalised(double const *w, int k) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(w[i])) {
            return false;
        }
    }
    for (int i = 1; i < k; ++i) {
        if (w[i - 1] == 0.0) {
            if (w[i] != 0.0) {
                return false;
            }
        } else if (w[i - 1] + w[i] != w[i - 1] || std::fabs(w[i]) > 0.5 * ulp(w[i - 1])) {
            return false;
        }
    }
    return true;
}

// True when the words are normalised and leave no gap: every non-zero lower
// word is at least 2^-20 of half an ulp of the word before (as the words of
// a number rounded to double-double or quad-double precision are, barring
// a rare run of zero bits).  A number such as 1 + 2^-150, stored as
// (1, 2^-150, 0, 0), has a gap; the kernels can lose accuracy on such
// numbers (the renormalisation's fast two-sums then meet terms out of
// order), and the bounds here are claimed for numbers without gaps.
inline bool tight(double const *w, int k) {
    if (!normalised(w, k)) {
        return false;
    }
    for (int i = 1; i < k; ++i) {
        if (w[i] != 0.0 && std::fabs(w[i]) < 0x1p-21 * ulp(w[i - 1])) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Oracle helpers
// ---------------------------------------------------------------------------

// r = the k words w[0] + ... + w[k-1], correctly rounded to r's precision
// (exact for any normalised value; mpfr_sum is exact whatever the spread of
// exponents before its final rounding).
inline void set_sum(mpfr_ptr r, double const *w, int k) {
    big t[4];
    mpfr_ptr p[4];
    for (int i = 0; i < k; ++i) {
        mpfr_set_d(t[i], w[i], MPFR_RNDN);
        p[i] = t[i];
    }
    mpfr_sum(r, p, static_cast<unsigned long>(k), MPFR_RNDN);
}

// Words of element i of a component array set: c[j][i].
inline void set_elem(mpfr_ptr r, double const *const *c, int k, std::size_t i) {
    double w[4];
    for (int j = 0; j < k; ++j) {
        w[j] = c[j][i];
    }
    set_sum(r, w, k);
}

// An error ratio in bits: -log2(err / scale).  An exact result (err = 0)
// is capped at 999 bits; an error against a zero scale is 0 bits, as is NaN.
constexpr double EXACT_BITS = 999.0;

inline double bits_of(mpfr_srcptr err, mpfr_srcptr scale) {
    if (mpfr_nan_p(err) || mpfr_nan_p(scale)) {
        return 0.0;
    }
    if (mpfr_zero_p(err)) {
        return EXACT_BITS;
    }
    if (mpfr_zero_p(scale) || mpfr_inf_p(err)) {
        return 0.0;
    }
    big q(64);
    mpfr_div(q, err, scale, MPFR_RNDN);
    mpfr_abs(q, q, MPFR_RNDN);
    mpfr_log2(q, q, MPFR_RNDN);
    double const b = -mpfr_get_d(q, MPFR_RNDN);
    return std::min(b, EXACT_BITS);
}

// Bits of the relative error of the k words y against the exact value f
// (which must not be zero).  Non-finite words give 0 bits.
inline double rel_bits(double const *y, int k, mpfr_srcptr f) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(y[i])) {
            return 0.0;
        }
    }
    big v, e;
    set_sum(v, y, k);
    mpfr_sub(e, v, f, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    big s;
    mpfr_abs(s, f, MPFR_RNDN);
    return bits_of(e, s);
}

// Bits of |y - f| / scale.
inline double scaled_bits(double const *y, int k, mpfr_srcptr f, mpfr_srcptr scale) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(y[i])) {
            return 0.0;
        }
    }
    big v, e;
    set_sum(v, y, k);
    mpfr_sub(e, v, f, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    return bits_of(e, scale);
}

// The exact value of a sum of the n elements of x (k component arrays), of
// the inner product of x and y or of the sum of squares of x, from the
// exact products of their words, rounded once; scale = the sum of the
// magnitudes of the terms (elements or products).
enum class reduction { sum, products, squares };

inline void exact_reduction(reduction what, std::size_t n, int k, std::vector<double> const *x,
                            std::vector<double> const *y, mpfr_ptr exact, mpfr_ptr scale) {
    std::vector<big> parts(what == reduction::sum ? n * static_cast<std::size_t>(k)
                                                  : n * static_cast<std::size_t>(k * k));
    std::vector<mpfr_ptr> ptr;
    std::size_t at = 0;
    big mag, t, u;
    mpfr_set_zero(scale, 1);
    for (std::size_t i = 0; i < n; ++i) {
        double wx[4], wy[4];
        for (int j = 0; j < k; ++j) {
            wx[j] = x[j][i];
            wy[j] = what == reduction::products ? y[j][i] : x[j][i];
        }
        if (what == reduction::sum) {
            for (int j = 0; j < k; ++j) {
                mpfr_set_d(parts[at], wx[j], MPFR_RNDN);
                ptr.push_back(parts[at++]);
            }
            set_sum(t, wx, k);
            mpfr_abs(t, t, MPFR_RNDN);
        } else {
            for (int j = 0; j < k; ++j) {
                for (int l = 0; l < k; ++l) {
                    mpfr_set_d(parts[at], wx[j], MPFR_RNDN);
                    mpfr_mul_d(parts[at], parts[at], wy[l], MPFR_RNDN);  // exact
                    ptr.push_back(parts[at++]);
                }
            }
            set_sum(t, wx, k);
            set_sum(u, wy, k);
            mpfr_mul(t, t, u, MPFR_RNDN);
            mpfr_abs(t, t, MPFR_RNDN);
        }
        mpfr_add(scale, scale, t, MPFR_RNDN);
    }
    mpfr_sum(exact, ptr.data(), static_cast<unsigned long>(ptr.size()), MPFR_RNDN);
}

// ---------------------------------------------------------------------------
// Matrices: exact entries and the error measures of the matrix routines.
// Matrices are column-major, entry (i, j) at i + j n, like the exports'.
// ---------------------------------------------------------------------------

// The `count` numbers held in the k component arrays c[0] .. c[k-1].
inline std::vector<big> to_big(double const *const *c, int k, std::size_t count) {
    std::vector<big> m(count);
    for (std::size_t i = 0; i < count; ++i) {
        set_elem(m[i], c, k, i);
    }
    return m;
}

// Bits of max |b - A y|_i / (max_i sum_j |A_ij| max |y| + max |b|).
inline double backward_bits(std::vector<big> const &a, std::vector<big> const &b,
                            std::vector<big> const &y, std::size_t n) {
    big res, t, row, anorm, ynorm, bnorm, rmax;
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set(res, b[i], MPFR_RNDN);
        mpfr_set_zero(row, 1);
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_mul(t, a[i + j * n], y[j], MPFR_RNDN);
            mpfr_sub(res, res, t, MPFR_RNDN);
            mpfr_abs(t, a[i + j * n], MPFR_RNDN);
            mpfr_add(row, row, t, MPFR_RNDN);
        }
        mpfr_abs(res, res, MPFR_RNDN);
        if (mpfr_cmp(res, rmax) > 0) mpfr_set(rmax, res, MPFR_RNDN);
        if (mpfr_cmp(row, anorm) > 0) mpfr_set(anorm, row, MPFR_RNDN);
        if (mpfr_cmpabs(y[i], ynorm) > 0) mpfr_abs(ynorm, y[i], MPFR_RNDN);
        if (mpfr_cmpabs(b[i], bnorm) > 0) mpfr_abs(bnorm, b[i], MPFR_RNDN);
    }
    mpfr_mul(anorm, anorm, ynorm, MPFR_RNDN);
    mpfr_add(anorm, anorm, bnorm, MPFR_RNDN);
    return bits_of(rmax, anorm);
}

// Bits of max_ij |A - L U|_ij / (|L| |U|)_ij, U read on and above its
// diagonal only.
inline double lu_bits(std::vector<big> const &a, std::vector<big> const &l,
                      std::vector<big> const &u, std::size_t n) {
    big d, t, sc(64);
    double b = EXACT_BITS;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_set(d, a[i + j * n], MPFR_RNDN);
            double scale = 0.0;
            for (std::size_t c = 0; c <= std::min(i, j); ++c) {
                mpfr_mul(t, l[i + c * n], u[c + j * n], MPFR_RNDN);
                mpfr_sub(d, d, t, MPFR_RNDN);
                scale += std::fabs(mpfr_get_d(t, MPFR_RNDN));
            }
            mpfr_set_d(sc, scale, MPFR_RNDN);
            b = std::min(b, bits_of(d, sc));
        }
    }
    return b;
}

// Bits of ||A V - I|| / (||A|| ||V||), infinity norms.
inline double residual_bits(std::vector<big> const &a, std::vector<big> const &v, std::size_t n) {
    big t, e, anorm, vnorm, rnorm, row, vrow, rrow;
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_zero(row, 1);
        mpfr_set_zero(vrow, 1);
        mpfr_set_zero(rrow, 1);
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_set_si(e, i == j ? -1 : 0, MPFR_RNDN);
            for (std::size_t c = 0; c < n; ++c) {
                mpfr_mul(t, a[i + c * n], v[c + j * n], MPFR_RNDN);
                mpfr_add(e, e, t, MPFR_RNDN);
            }
            mpfr_abs(e, e, MPFR_RNDN);
            mpfr_add(rrow, rrow, e, MPFR_RNDN);
            mpfr_abs(t, a[i + j * n], MPFR_RNDN);
            mpfr_add(row, row, t, MPFR_RNDN);
            mpfr_abs(t, v[i + j * n], MPFR_RNDN);
            mpfr_add(vrow, vrow, t, MPFR_RNDN);
        }
        if (mpfr_cmp(row, anorm) > 0) mpfr_set(anorm, row, MPFR_RNDN);
        if (mpfr_cmp(vrow, vnorm) > 0) mpfr_set(vnorm, vrow, MPFR_RNDN);
        if (mpfr_cmp(rrow, rnorm) > 0) mpfr_set(rnorm, rrow, MPFR_RNDN);
    }
    mpfr_mul(anorm, anorm, vnorm, MPFR_RNDN);
    return bits_of(rnorm, anorm);
}

// ---------------------------------------------------------------------------
// Elementary functions: the reference value and the scale of the mixed error
// ---------------------------------------------------------------------------

enum class fn { sqrt, exp, sin, cos, tan, pow };

// y = f(x) (for pow, y = x^n).
inline void reference(fn f, mpfr_ptr y, mpfr_srcptr x, long n = 0) {
    switch (f) {
        case fn::sqrt:
            mpfr_sqrt(y, x, MPFR_RNDN);
            break;
        case fn::exp:
            mpfr_exp(y, x, MPFR_RNDN);
            break;
        case fn::sin:
            mpfr_sin(y, x, MPFR_RNDN);
            break;
        case fn::cos:
            mpfr_cos(y, x, MPFR_RNDN);
            break;
        case fn::tan:
            mpfr_tan(y, x, MPFR_RNDN);
            break;
        case fn::pow:
            mpfr_pow_si(y, x, n, MPFR_RNDN);
            break;
    }
}

// scale = max(|f(x)|, |x f'(x)|), the denominator of the mixed error.
inline void mixed_scale(fn f, mpfr_ptr scale, mpfr_srcptr x, mpfr_srcptr y) {
    big d;
    switch (f) {
        case fn::sin:
            mpfr_cos(d, x, MPFR_RNDN);
            break;
        case fn::cos:
            mpfr_sin(d, x, MPFR_RNDN);
            break;
        case fn::tan:  // 1 + tan^2
            mpfr_sqr(d, y, MPFR_RNDN);
            mpfr_add_ui(d, d, 1, MPFR_RNDN);
            break;
        default:
            mpfr_set_zero(d, 1);
            break;
    }
    mpfr_mul(d, d, x, MPFR_RNDN);
    mpfr_abs(d, d, MPFR_RNDN);
    mpfr_abs(scale, y, MPFR_RNDN);
    if (mpfr_cmp(d, scale) > 0) {
        mpfr_set(scale, d, MPFR_RNDN);
    }
}

// ---------------------------------------------------------------------------
// Ranges and bounds
// ---------------------------------------------------------------------------

enum class metric { rel, mixed, sum, forward, backward, residual, lu };

inline char const *metric_name(metric m) {
    switch (m) {
        case metric::rel:
            return "rel";
        case metric::mixed:
            return "mixed";
        case metric::sum:
            return "sum";
        case metric::forward:
            return "forward";
        case metric::backward:
            return "backward";
        case metric::residual:
            return "residual";
        case metric::lu:
            return "lu";
    }
    return "?";
}

// How a range draws its arguments.
//   uniform    x uniform in [lo, hi]
//   log_sym    |x| log-uniform in [lo, hi], either sign
//   log_pos    x log-uniform in [lo, hi]
// For qdpow, [lo, hi] is the exponent (the argument x is drawn uniformly
// from +-[xlo, xhi]).  For the reductions [lo, hi] is the element count and
// `kind` says how the elements are drawn; for the matrix routines [lo, hi]
// is the order and `kind` the class of matrix.
enum class sampling { uniform, log_sym, log_pos };

enum class kind {
    none,
    positive,    // elements uniform in (0, 1)
    mixed_sign,  // elements uniform in (-1, 1)
    cancelling,  // pairs t, -t (1 + tiny), shuffled: the sum nearly cancels
    wide,        // random signs, magnitudes log-uniform over [2^-wlo, 2^wlo]
    random_mat,  // entries uniform in (-1, 1)
    cond_mat,    // U diag(s) V^T, s geometric from 1 to 1/cond
    gapped,      // elementary functions: each lower word 2^-g times a normalised
                 // one, g up to 60, so that the words leave gaps (see tight())
};

struct range {
    char const *fn;  // export name
    char const *name;
    sampling how;
    double lo, hi;
    metric m;
    double bound;  // bits every result keeps on this range (see below)
    kind k;
    double xlo, xhi;  // qdpow: the base; wide: the exponent span; cond_mat: cond
    double failures;  // the fraction of failed results allowed (see failed())
};

// A result that is no value: a NaN or infinite word, or one of the fixed
// answers of the trigonometric functions for a failed argument reduction,
// (0, 10) and (0, 20) in double-double, (0, 0, 0, 1) in quad-double.
inline bool failed(double const *y, int k) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(y[i])) {
            return true;
        }
    }
    if (k == 2) {
        return y[0] == 0.0 && (y[1] == 10.0 || y[1] == 20.0);
    }
    return y[0] == 0.0 && y[1] == 0.0 && y[2] == 0.0 && y[3] == 1.0;
}

// The bounds: the fewest bits of any sample in a full run with the default
// seed (tools/accuracy.sh: 100000 arguments per range of an elementary
// function, 20000 vectors per range of a reduction, 200 matrices per range
// of a matrix routine), less a margin of 2 bits; for the matrix routines 3
// bits for the backward errors and 6 for the forward errors and residuals,
// which vary with the condition and the pivots of the matrices drawn.  The allowed fraction of
// failed results is 1.2 times the measured fraction plus 1 %, and zero where none failed.  A range
// whose results fall below its bound, or fail more often, fails the accuracy test and the fuzz
// targets.
inline std::vector<range> const &ranges() {
    static std::vector<range> const table = {
        // clang-format off
        // ---- binofun
        {"ddsqrt", "[1/4, 4]", sampling::uniform, 0.25, 4.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "2^-100 .. 2^100", sampling::log_pos, 0x1p-100, 0x1p100, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "1e-290 .. 1e-200", sampling::log_pos, 1e-290, 1e-200, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "1e200 .. 1e308", sampling::log_pos, 1e200, 1e308, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddexp", "2^-60 .. 2^-20", sampling::log_sym, 0x1p-60, 0x1p-20, metric::rel, 105, kind::none, 0, 0, 0},
        {"ddexp", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddexp", "[-100, 100]", sampling::uniform, -100.0, 100.0, metric::rel, 97, kind::none, 0, 0, 0},
        {"ddexp", "[700, 709)", sampling::uniform, 700.0, 708.9, metric::rel, 94, kind::none, 0, 0, 0},
        {"ddexp", "[-670, -100]", sampling::uniform, -670.0, -100.0, metric::rel, 94, kind::none, 0, 0, 0},
        {"ddexp", "[-708, -670] (subnormal low word)", sampling::uniform, -708.0, -670.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"ddsin", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsin", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddsin", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddsin", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddsin", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddsin", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 101, kind::none, 0, 0, 0},
        {"ddcos", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddcos", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddcos", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddcos", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddcos", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddcos", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 98, kind::none, 0, 0, 0},
        {"ddtan", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddtan", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddtan", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddtan", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddtan", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddtan", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 101, kind::none, 0, 0, 0},
        // ---- binolin
        {"ddsum", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 99, kind::positive, 0, 0, 0},
        {"ddsum", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 102, kind::mixed_sign, 0, 0, 0},
        {"ddsum", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 103, kind::cancelling, 0, 0, 0},
        {"ddsum", "magnitudes 2^-500 .. 2^500, n <= 64", sampling::uniform, 1, 64, metric::sum, 102, kind::wide, 500, 0, 0},
        {"ddip", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 99, kind::positive, 0, 0, 0},
        {"ddip", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 102, kind::mixed_sign, 0, 0, 0},
        {"ddip", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 103, kind::cancelling, 0, 0, 0},
        {"ddip", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::sum, 102, kind::wide, 250, 0, 0},
        {"ddnorm_two", "n <= 1000", sampling::uniform, 1, 1000, metric::rel, 100, kind::mixed_sign, 0, 0, 0},
        {"ddnorm_two", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::rel, 102, kind::wide, 250, 0, 0},
        {"ddgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::backward, 102, kind::random_mat, 0, 0, 0},
        {"ddgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 91, kind::random_mat, 0, 0, 0},
        {"ddgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::backward, 103, kind::cond_mat, 0, 1e10, 0},
        {"ddgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 69, kind::cond_mat, 0, 1e10, 0},
        {"ddlu", "order 3..30, random", sampling::uniform, 3, 30, metric::lu, 100, kind::random_mat, 0, 0, 0},
        {"ddlu", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::lu, 100, kind::cond_mat, 0, 1e10, 0},
        {"ddinv", "order 3..30, random", sampling::uniform, 3, 30, metric::residual, 91, kind::random_mat, 0, 0, 0},
        {"ddinv", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 81, kind::random_mat, 0, 0, 0},
        {"ddinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::residual, 95, kind::cond_mat, 0, 1e10, 0},
        {"ddinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 64, kind::cond_mat, 0, 1e10, 0},
        // ---- tetrafun
        {"qdsqrt", "[1/4, 4]", sampling::uniform, 0.25, 4.0, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdsqrt", "2^-100 .. 2^100", sampling::log_pos, 0x1p-100, 0x1p100, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdsqrt", "1e-250 .. 1e-200", sampling::log_pos, 1e-250, 1e-200, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrt", "1e200 .. 1e255", sampling::log_pos, 1e200, 1e255, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdsqrt", "1e255 .. 1.3e300 (the iterate squared underflows)", sampling::log_pos, 1e255, 1.3e300, metric::rel, 75, kind::none, 0, 0, 0},
        {"qdsqrt", "[1/4, 4] (words with gaps)", sampling::uniform, 0.25, 4.0, metric::rel, 156, kind::gapped, 0, 0, 0},
        {"qdexp", "2^-60 .. 2^-20", sampling::log_sym, 0x1p-60, 0x1p-20, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdexp", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdexp", "[-100, 100]", sampling::uniform, -100.0, 100.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexp", "[700, 709)", sampling::uniform, 700.0, 708.9, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdexp", "[-590, -100]", sampling::uniform, -590.0, -100.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdexp", "[-708, -590] (subnormal lower words)", sampling::uniform, -708.0, -590.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"qdexp", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 161, kind::gapped, 0, 0, 0},
        {"qdpow", "N = 2..16, x in +-[1/2, 2]", sampling::uniform, 2, 16, metric::rel, 206, kind::none, 0.5, 2.0, 0},
        {"qdpow", "N = 17..1000, x in +-[0.9, 1.1]", sampling::uniform, 17, 1000, metric::rel, 200, kind::none, 0.9, 1.1, 0},
        {"qdpow", "N = -1000..-1, x in +-[0.9, 1.1]", sampling::uniform, -1000, -1, metric::rel, 200, kind::none, 0.9, 1.1, 0},
        {"qdpow", "N in +-[1, 2^40], x in +-[1 - 2^-40, 1 + 2^-40]", sampling::uniform, -0x1p40, 0x1p40, metric::rel, 170, kind::none, 1.0 - 0x1p-40, 1.0 + 0x1p-40, 0},
        {"qdsin", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 211, kind::none, 0, 0, 0},
        {"qdsin", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsin", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdsin", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 208, kind::none, 0, 0, 0},
        {"qdsin", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.36},
        {"qdsin", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdsin", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdsin", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 159, kind::gapped, 0, 0, 0},
        {"qdcos", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdcos", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdcos", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdcos", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 208, kind::none, 0, 0, 0},
        {"qdcos", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.35},
        {"qdcos", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdcos", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdcos", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 160, kind::gapped, 0, 0, 0},
        {"qdtan", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdtan", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdtan", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 206, kind::none, 0, 0, 0},
        {"qdtan", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 209, kind::none, 0, 0, 0},
        {"qdtan", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.35},
        {"qdtan", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdtan", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdtan", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 158, kind::gapped, 0, 0, 0},
        // ---- tetralin
        {"qdsum", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 209, kind::positive, 0, 0, 0},
        {"qdsum", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 212, kind::mixed_sign, 0, 0, 0},
        {"qdsum", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 213, kind::cancelling, 0, 0, 0},
        {"qdsum", "magnitudes 2^-500 .. 2^500, n <= 64", sampling::uniform, 1, 64, metric::sum, 211, kind::wide, 500, 0, 0},
        {"qdip", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 209, kind::positive, 0, 0, 0},
        {"qdip", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 210, kind::mixed_sign, 0, 0, 0},
        {"qdip", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 210, kind::cancelling, 0, 0, 0},
        {"qdip", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::sum, 207, kind::wide, 250, 0, 0},
        {"qdnorm_two", "n <= 1000", sampling::uniform, 1, 1000, metric::rel, 207, kind::mixed_sign, 0, 0, 0},
        {"qdnorm_two", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::rel, 207, kind::wide, 250, 0, 0},
        {"qdgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::backward, 209, kind::random_mat, 0, 0, 0},
        {"qdgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 197, kind::random_mat, 0, 0, 0},
        {"qdgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::backward, 210, kind::cond_mat, 0, 1e10, 0},
        {"qdgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 174, kind::cond_mat, 0, 1e10, 0},
        {"qdlu", "order 3..30, random", sampling::uniform, 3, 30, metric::lu, 206, kind::random_mat, 0, 0, 0},
        {"qdlu", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::lu, 206, kind::cond_mat, 0, 1e10, 0},
        {"qdinv", "order 3..30, random", sampling::uniform, 3, 30, metric::residual, 197, kind::random_mat, 0, 0, 0},
        {"qdinv", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 193, kind::random_mat, 0, 0, 0},
        {"qdinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::residual, 201, kind::cond_mat, 0, 1e10, 0},
        {"qdinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 172, kind::cond_mat, 0, 1e10, 0},
        // clang-format on
    };
    return table;
}

inline bool inside(range const &r, double x) {
    switch (r.how) {
        case sampling::uniform:
        case sampling::log_pos:
            return r.lo <= x && x <= r.hi;
        case sampling::log_sym:
            return r.lo <= std::fabs(x) && std::fabs(x) <= r.hi;
    }
    return false;
}

// The bound that the fuzz targets apply to an elementary function at the
// argument x for the error measure m: the smallest bound of all ranges of
// `name` with measure m that contain x, or 0 (no claim) outside them.  An
// argument whose words leave gaps is held to the ranges of kind::gapped
// only, one without gaps to the others.
inline double bound_at(char const *name, metric m, double x, bool gapped = false) {
    double b = 0.0;
    bool found = false;
    for (range const &r : ranges()) {
        if (std::strcmp(r.fn, name) == 0 && r.m == m && inside(r, x) &&
            (r.k == kind::gapped) == gapped && (!found || r.bound < b)) {
            b = r.bound;
            found = true;
        }
    }
    return found ? b : 0.0;
}

// Whether x lies in a range of `name` where results may fail (failed()), or
// outside all its ranges (where nothing is claimed).
inline bool failure_allowed(char const *name, double x) {
    bool in_some = false;
    for (range const &r : ranges()) {
        if (std::strcmp(r.fn, name) == 0 && inside(r, x)) {
            in_some = true;
            if (r.failures > 0.0) {
                return true;
            }
        }
    }
    return !in_some;
}

// qdpow: the smallest bound of the ranges that hold the power n and the
// base x, or 0.
inline double bound_pow(std::int64_t n, double x) {
    double b = 0.0;
    bool found = false;
    for (range const &r : ranges()) {
        if (std::strcmp(r.fn, "qdpow") != 0) {
            continue;
        }
        double const nd = static_cast<double>(n), ax = std::fabs(x);
        if (r.lo <= nd && nd <= r.hi && r.xlo <= ax && ax <= r.xhi && (!found || r.bound < b)) {
            b = r.bound;
            found = true;
        }
    }
    return found ? b : 0.0;
}

// The smallest bound of any range of `name` with measure m (0 when there is
// none): what the fuzz targets require of a reduction or a matrix routine.
inline double least_bound(char const *name, metric m) {
    double b = 0.0;
    bool found = false;
    for (range const &r : ranges()) {
        if (std::strcmp(r.fn, name) == 0 && r.m == m && (!found || r.bound < b)) {
            b = r.bound;
            found = true;
        }
    }
    return found ? b : 0.0;
}

}  // namespace bt_acc

#endif  // BINOTETRA_TESTS_SUPPORT_ACCURACY_HPP
