// MPFR as the oracle of every test program (the unit tests, the accuracy
// report, the bad-input tables, the fuzz targets) and of the benchmark: the
// exact value of K binary64 words (K = 2 for a double-double, 4 for a
// quad-double), the reference functions, the error measures, and the
// reference linear algebra (elimination with partial pivoting, norms, the
// residuals of solutions, inverses and factorisations).
//
// Every number is held at one working precision, PREC bits, unless a caller
// asks for another.  448 bits is twice the 212 bits of a quad-double and
// some: every reference value carries an error far below the one measured.
#ifndef BINOTETRA_TESTS_SUPPORT_MPFR_HPP
#define BINOTETRA_TESTS_SUPPORT_MPFR_HPP

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace bt_mp {

// Working precision of the oracle.
constexpr mpfr_prec_t PREC = 448;

// One MPFR number that clears itself, +0 at first.
struct number {
    mpfr_t v;
    explicit number(mpfr_prec_t bits = PREC) {
        mpfr_init2(v, bits);
        mpfr_set_zero(v, 1);
    }
    ~number() { mpfr_clear(v); }
    number(number const &) = delete;
    number &operator=(number const &) = delete;
    operator mpfr_ptr() { return v; }
    operator mpfr_srcptr() const { return v; }
};

// `count` MPFR numbers of one precision, all +0 at first; entry (i, j) of a
// column-major matrix of order n is at i + j n, as in the exports.
class vector {
  public:
    explicit vector(std::size_t count = 0, mpfr_prec_t bits = PREC) : prec_(bits), v_(count) {
        for (auto &x : v_) {
            mpfr_init2(&x, prec_);
            mpfr_set_zero(&x, 1);
        }
    }
    ~vector() {
        for (auto &x : v_) {
            mpfr_clear(&x);
        }
    }
    vector(vector &&) = default;
    vector(vector const &) = delete;
    vector &operator=(vector const &) = delete;
    vector &operator=(vector &&) = delete;
    mpfr_ptr operator[](std::size_t i) { return &v_[i]; }
    mpfr_srcptr operator[](std::size_t i) const { return &v_[i]; }
    std::size_t size() const { return v_.size(); }
    mpfr_prec_t prec() const { return prec_; }

  private:
    mpfr_prec_t prec_;
    std::vector<__mpfr_struct> v_;
};

// ---------------------------------------------------------------------------
// Exact values of binary64 words
// ---------------------------------------------------------------------------

// r = w[0] + ... + w[k-1] (k <= 4), correctly rounded to the precision of r
// whatever the spread of the exponents.  Returns MPFR's ternary value: zero
// exactly when r holds the sum exactly.
inline int set_sum(mpfr_ptr r, double const *w, int k) {
    mpfr_t t[4];
    mpfr_ptr p[4] = {};
    for (int i = 0; i < k; ++i) {
        mpfr_init2(t[i], 53);
        mpfr_set_d(t[i], w[i], MPFR_RNDN);  // exact
        p[i] = t[i];
    }
    int const inexact = mpfr_sum(r, p, static_cast<unsigned long>(k), MPFR_RNDN);
    for (int i = 0; i < k; ++i) {
        mpfr_clear(t[i]);
    }
    return inexact;
}

// r = hi + lo.
inline int set_dd(mpfr_ptr r, double hi, double lo) {
    double const w[2] = {hi, lo};
    return set_sum(r, w, 2);
}

// r = c0 + c1 + c2 + c3 of a quad-double value q (any type with members
// c0 .. c3).
template <class Q>
int set_qd(mpfr_ptr r, Q const &q) {
    double const w[4] = {q.c0, q.c1, q.c2, q.c3};
    return set_sum(r, w, 4);
}

// r = element i of k component arrays c[0] .. c[k-1].
inline int set_element(mpfr_ptr r, double const *const *c, int k, std::size_t i) {
    double w[4];
    for (int j = 0; j < k; ++j) {
        w[j] = c[j][i];
    }
    return set_sum(r, w, k);
}

// The `count` numbers held in the k component arrays c[0] .. c[k-1].
inline vector to_numbers(double const *const *c, int k, std::size_t count,
                         mpfr_prec_t bits = PREC) {
    vector m(count, bits);
    for (std::size_t i = 0; i < count; ++i) {
        set_element(m[i], c, k, i);
    }
    return m;
}

// ---------------------------------------------------------------------------
// Error measures
// ---------------------------------------------------------------------------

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
    number q(64);
    mpfr_div(q, err, scale, MPFR_RNDN);
    mpfr_abs(q, q, MPFR_RNDN);
    mpfr_log2(q, q, MPFR_RNDN);
    double const b = -mpfr_get_d(q, MPFR_RNDN);
    return std::min(b, EXACT_BITS);
}

// Bits of |y - f| / scale for the k words y.  Non-finite words give 0 bits.
inline double scaled_bits(double const *y, int k, mpfr_srcptr f, mpfr_srcptr scale) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(y[i])) {
            return 0.0;
        }
    }
    number v, e;
    set_sum(v, y, k);
    mpfr_sub(e, v, f, MPFR_RNDN);
    mpfr_abs(e, e, MPFR_RNDN);
    return bits_of(e, scale);
}

// Bits of the relative error of the k words y against the exact value f
// (which must not be zero).
inline double rel_bits(double const *y, int k, mpfr_srcptr f) {
    number s;
    mpfr_abs(s, f, MPFR_RNDN);
    return scaled_bits(y, k, f, s);
}

// |y_hi + y_lo - f| and f, both rounded to binary64.
struct dd_error {
    double err;
    double value;
};

using function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The error of the double-double result (r_hi, r_lo) of an MPFR function f
// (mpfr_exp, mpfr_sin, ...) at the double-double argument (a_hi, a_lo).
inline dd_error dd_error_of(function f, double a_hi, double a_lo, double r_hi, double r_lo) {
    number a, v, r;
    set_dd(a, a_hi, a_lo);
    f(v, a, MPFR_RNDN);
    set_dd(r, r_hi, r_lo);
    mpfr_sub(r, r, v, MPFR_RNDN);
    return {std::fabs(mpfr_get_d(r, MPFR_RNDN)), mpfr_get_d(v, MPFR_RNDN)};
}

// log2 |w[0] + ... + w[k-1] - truth|, or -inf when they are equal.
inline double log2_error(double const *w, int k, mpfr_srcptr truth) {
    number d;
    set_sum(d, w, k);
    mpfr_sub(d, d, truth, MPFR_RNDN);
    if (mpfr_zero_p(d)) {
        return -std::numeric_limits<double>::infinity();
    }
    mpfr_abs(d, d, MPFR_RNDN);
    mpfr_log2(d, d, MPFR_RNDN);
    return mpfr_get_d(d, MPFR_RNDN);
}

// log2 |truth| (truth non-zero).
inline double log2_abs(mpfr_srcptr truth) {
    number d;
    mpfr_abs(d, truth, MPFR_RNDN);
    mpfr_log2(d, d, MPFR_RNDN);
    return mpfr_get_d(d, MPFR_RNDN);
}

// ---------------------------------------------------------------------------
// Reference functions
// ---------------------------------------------------------------------------

enum class fn {
    sqrt,
    exp,
    sin,
    cos,
    tan,
    pow,
    log,
    log1p,
    log2,
    log10,
    asinh,
    acosh,
    atanh,
    expm1,
    exp2,
    sinh,
    cosh,
    tanh,
    atan,
    asin,
    acos,
    cbrt,
    erf,
    erfc,
    tgamma,
    lgamma
};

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
        case fn::log:  // zero at x = 1 only: measured by its relative error
            mpfr_log(y, x, MPFR_RNDN);
            break;
        case fn::log1p:
            mpfr_log1p(y, x, MPFR_RNDN);
            break;
        case fn::log2:
            mpfr_log2(y, x, MPFR_RNDN);
            break;
        case fn::log10:
            mpfr_log10(y, x, MPFR_RNDN);
            break;
        case fn::asinh:
            mpfr_asinh(y, x, MPFR_RNDN);
            break;
        case fn::acosh:
            mpfr_acosh(y, x, MPFR_RNDN);
            break;
        case fn::atanh:
            mpfr_atanh(y, x, MPFR_RNDN);
            break;
        case fn::expm1:
            mpfr_expm1(y, x, MPFR_RNDN);
            break;
        case fn::exp2:
            mpfr_exp2(y, x, MPFR_RNDN);
            break;
        case fn::sinh:
            mpfr_sinh(y, x, MPFR_RNDN);
            break;
        case fn::cosh:
            mpfr_cosh(y, x, MPFR_RNDN);
            break;
        case fn::tanh:
            mpfr_tanh(y, x, MPFR_RNDN);
            break;
        case fn::atan:
            mpfr_atan(y, x, MPFR_RNDN);
            break;
        case fn::asin:
            mpfr_asin(y, x, MPFR_RNDN);
            break;
        case fn::acos:
            mpfr_acos(y, x, MPFR_RNDN);
            break;
        case fn::cbrt:
            mpfr_cbrt(y, x, MPFR_RNDN);
            break;
        case fn::erf:
            mpfr_erf(y, x, MPFR_RNDN);
            break;
        case fn::erfc:
            mpfr_erfc(y, x, MPFR_RNDN);
            break;
        case fn::tgamma:
            mpfr_gamma(y, x, MPFR_RNDN);
            break;
        case fn::lgamma: {  // log |gamma(x)|
            int sign = 0;
            mpfr_lgamma(y, &sign, x, MPFR_RNDN);
            break;
        }
    }
}

// r = atan2(y, x), the angle of the point (x, y) (the one binary function
// of the oracle besides the arithmetic).
inline void reference_atan2(mpfr_ptr r, mpfr_srcptr y, mpfr_srcptr x) {
    mpfr_atan2(r, y, x, MPFR_RNDN);
}

// scale = max(|f(x)|, |x f'(x)|) for y = f(x): the denominator of the mixed
// error, which near a zero or a pole of f measures the error as a relative
// change of the argument.
inline void mixed_scale(fn f, mpfr_ptr scale, mpfr_srcptr x, mpfr_srcptr y) {
    number d;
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

// The exact value of a sum of the n elements of x (k component arrays), of
// the inner product of x and y or of the sum of squares of x, from the
// exact products of their words, rounded once; scale = the sum of the
// magnitudes of the terms (elements or products).
enum class reduction { sum, products, squares };

inline void exact_reduction(reduction what, std::size_t n, int k, std::vector<double> const *x,
                            std::vector<double> const *y, mpfr_ptr exact, mpfr_ptr scale) {
    std::size_t const kk = static_cast<std::size_t>(k);
    vector parts(what == reduction::sum ? n * kk : n * kk * kk);
    std::vector<mpfr_ptr> ptr;
    std::size_t at = 0;
    number t, u;
    mpfr_set_zero(scale, 1);
    for (std::size_t i = 0; i < n; ++i) {
        double wx[4], wy[4];
        for (std::size_t j = 0; j < kk; ++j) {
            wx[j] = x[j][i];
            wy[j] = what == reduction::products ? y[j][i] : x[j][i];
        }
        if (what == reduction::sum) {
            for (std::size_t j = 0; j < kk; ++j) {
                mpfr_set_d(parts[at], wx[j], MPFR_RNDN);
                ptr.push_back(parts[at++]);
            }
            set_sum(t, wx, k);
            mpfr_abs(t, t, MPFR_RNDN);
        } else {
            for (std::size_t j = 0; j < kk; ++j) {
                for (std::size_t l = 0; l < kk; ++l) {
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
// Reference linear algebra (column-major, entry (i, j) at i + j n)
// ---------------------------------------------------------------------------

// Solves A X = B for `cols` right-hand sides by elimination with partial
// pivoting at the precision of A; A (n x n) and B (n x cols) are
// overwritten, X replaces B.
inline void solve(vector &a, vector &b, std::size_t n, std::size_t cols) {
    number r(a.prec()), t(a.prec());
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t p = j;
        for (std::size_t i = j + 1; i < n; ++i) {
            if (mpfr_cmpabs(a[i + j * n], a[p + j * n]) > 0) {
                p = i;
            }
        }
        for (std::size_t l = 0; l < n; ++l) {
            mpfr_swap(a[j + l * n], a[p + l * n]);
        }
        for (std::size_t l = 0; l < cols; ++l) {
            mpfr_swap(b[j + l * n], b[p + l * n]);
        }
        for (std::size_t i = j + 1; i < n; ++i) {
            mpfr_div(r, a[i + j * n], a[j + j * n], MPFR_RNDN);
            for (std::size_t l = j; l < n; ++l) {
                mpfr_mul(t, r, a[j + l * n], MPFR_RNDN);
                mpfr_sub(a[i + l * n], a[i + l * n], t, MPFR_RNDN);
            }
            for (std::size_t l = 0; l < cols; ++l) {
                mpfr_mul(t, r, b[j + l * n], MPFR_RNDN);
                mpfr_sub(b[i + l * n], b[i + l * n], t, MPFR_RNDN);
            }
        }
    }
    for (std::size_t l = 0; l < cols; ++l) {
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t c = i + 1; c < n; ++c) {
                mpfr_mul(t, a[i + c * n], b[c + l * n], MPFR_RNDN);
                mpfr_sub(b[i + l * n], b[i + l * n], t, MPFR_RNDN);
            }
            mpfr_div(b[i + l * n], b[i + l * n], a[i + i * n], MPFR_RNDN);
        }
    }
}

// The inverse of the n x n matrix a (a is overwritten).
inline vector inverse(vector &a, std::size_t n) {
    vector inv(n * n, a.prec());
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_ui(inv[i + i * n], 1, MPFR_RNDN);
    }
    solve(a, inv, n, n);
    return inv;
}

// max over rows of the sum of |entries| of an n x n matrix, rounded up.
inline double norm_inf(vector const &a, std::size_t n) {
    number s(a.prec()), t(a.prec());
    double best = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        mpfr_set_zero(s, 1);
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_abs(t, a[i + j * n], MPFR_RNDN);
            mpfr_add(s, s, t, MPFR_RNDN);
        }
        best = std::fmax(best, mpfr_get_d(s, MPFR_RNDU));
    }
    return best;
}

// max_i |y_i - x_i| / max_i |x_i| over the entries, rounded up.
inline double forward_error(vector const &y, vector const &x) {
    number d(x.prec()), big(x.prec());
    double worst = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mpfr_sub(d, y[i], x[i], MPFR_RNDN);
        worst = std::fmax(worst, std::fabs(mpfr_get_d(d, MPFR_RNDA)));
        if (mpfr_cmpabs(x[i], big) > 0) {
            mpfr_abs(big, x[i], MPFR_RNDN);
        }
    }
    return worst / mpfr_get_d(big, MPFR_RNDZ);
}

// The same in bits.
inline double forward_bits(vector const &y, vector const &x) {
    number err, top, t;
    for (std::size_t i = 0; i < x.size(); ++i) {
        mpfr_sub(t, y[i], x[i], MPFR_RNDN);
        mpfr_abs(t, t, MPFR_RNDN);
        if (mpfr_cmp(t, err) > 0) mpfr_set(err, t, MPFR_RNDN);
        if (mpfr_cmpabs(x[i], top) > 0) mpfr_abs(top, x[i], MPFR_RNDN);
    }
    return bits_of(err, top);
}

// Bits of max |b - A y|_i / (max_i sum_j |A_ij| max |y| + max |b|), the
// normwise backward error of a computed solution y of A x = b.
inline double backward_bits(vector const &a, vector const &b, vector const &y, std::size_t n) {
    number res, t, row, anorm, ynorm, bnorm, rmax;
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
// diagonal only: the componentwise backward error of a factorisation.
inline double lu_bits(vector const &a, vector const &l, vector const &u, std::size_t n) {
    number d, t, sc(64);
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

// max over the entries of |(L U - A)_ij| / (n unit (|L| |U|)_ij) for n x n
// factors l and u of the matrix a: the factorisation's error against the
// bound n unit |L| |U|.
inline double lu_error_over_bound(vector const &a, vector const &l, vector const &u, std::size_t n,
                                  double unit) {
    number lu(a.prec()), alu(a.prec()), t(a.prec());
    double worst = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            mpfr_set_zero(lu, 1);
            mpfr_set_zero(alu, 1);
            for (std::size_t k = 0; k <= std::min(i, j); ++k) {
                mpfr_mul(t, l[i + k * n], u[k + j * n], MPFR_RNDN);
                mpfr_add(lu, lu, t, MPFR_RNDN);
                mpfr_abs(t, t, MPFR_RNDN);
                mpfr_add(alu, alu, t, MPFR_RNDN);
            }
            mpfr_sub(lu, lu, a[i + j * n], MPFR_RNDN);
            double const bound = static_cast<double>(n) * mpfr_get_d(alu, MPFR_RNDZ) * unit;
            worst = std::fmax(worst, std::fabs(mpfr_get_d(lu, MPFR_RNDA)) / bound);
        }
    }
    return worst;
}

// Bits of ||A V - I|| / (||A|| ||V||), infinity norms, for an inverse V.
inline double residual_bits(vector const &a, vector const &v, std::size_t n) {
    number t, e, anorm, vnorm, rnorm, row, vrow, rrow;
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

}  // namespace bt_mp

#endif  // BINOTETRA_TESTS_SUPPORT_MPFR_HPP
