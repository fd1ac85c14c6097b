// accuracy: measures every export of the libraries against MPFR (the array
// forms and the arithmetic of bitetra, which give the bits of other
// exports and of the kernels, are listed in `unmeasured` instead).
//
// For each export and each of its argument ranges (tests/accuracy/
// ranges.hpp) it draws random arguments, calls the export through its
// public header as a host would, evaluates the exact answer with MPFR at 448
// bits and reports the fewest and the median bits of the error (-log2 of
// the error measure of the range) and the argument with the fewest bits.
//
//   accuracy [--samples N] [--seed S] [--threads T] [--only NAME]
//            [--check] [--markdown FILE] [--plot DIR]
//
// N is the number of arguments per range of an elementary function (the
// reductions use N/5 vectors, the matrix routines max(4, N/500) matrices).
// The seed defaults to a fixed value; the environment variable
// BINOTETRA_ACCURACY_SEED overrides it and --seed overrides both.  The seed
// in use is printed: a failing run is repeated with it.  --check makes the
// exit status 1 when a range keeps fewer bits than its bound.  An export
// missing from its library is reported as skipped.
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/accuracy/ranges.hpp"
#include "tests/support/exports.hpp"
#include "tests/support/mpfr.hpp"
#include "tests/support/random.hpp"

using namespace bt_acc;
using namespace bt_mp;

namespace {

// ---------------------------------------------------------------------------
// Samples and results
// ---------------------------------------------------------------------------

struct outcome {
    range const *r = nullptr;
    bool skipped = false;
    std::vector<double> bits;  // one per sample that did not fail
    long failures = 0;         // samples whose result is no value (failed())
    double worst_bits = EXACT_BITS;
    std::string worst;  // the argument that gave worst_bits
    std::vector<std::pair<double, double>> plot;
};

struct settings {
    long samples = 2000;
    std::uint64_t seed = 0x2143FEDCull;
    unsigned threads = 0;
    char const *only = nullptr;
    bool check = false;
    char const *markdown = nullptr;
    char const *plot = nullptr;
};

std::string hex_words(double const *w, int k) {
    std::string s;
    for (int i = 0; i < k; ++i) {
        std::uint64_t u;
        std::memcpy(&u, &w[i], sizeof u);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s0x%016" PRIX64, i ? " " : "", u);
        s += buf;
    }
    return s;
}

void record(outcome &o, double b, std::string const &arg, bool fail = false) {
    if (fail) {
        ++o.failures;
        return;
    }
    o.bits.push_back(b);
    if (o.worst.empty() || b < o.worst_bits) {
        o.worst_bits = b;
        o.worst = arg;
    }
}

int words_of(char const *name) {
    return name[0] == 'q' ? 4 : 2;
}

// Lower words at the extremes of a normalised number behind w[0]: each one
// (chosen afresh) random, or half an ulp of the word before, or one or two
// of its own ulps less, of either sign (halved where a half ulp would not be
// normalised), or zero from there on.
void extreme_tail(rng &g, double *w, int k) {
    random_tail(g, w, k);
    for (int i = 1; i < k; ++i) {
        std::int64_t const c = uniform_int(g, 0, 3);
        if (c == 0 || w[i - 1] == 0.0) {
            for (int j = i; j < k; ++j) w[j] = 0.0;
            return;
        }
        if (c < 3) {
            double const less[3] = {0.0, 0x1p-53, 0x1p-52};
            w[i] = random_sign(g) * (0.5 - less[uniform_int(g, 0, 2)]) * ulp(w[i - 1]);
            while (w[i - 1] + w[i] != w[i - 1]) w[i] *= 0.5;
            random_tail(g, w + i, k - i);
        }
    }
}

// A leading word at an extreme of [lo, hi] (magnitudes for a symmetric
// range, either sign): an end, or a few ulps inside it, or a power of two
// inside the range (for a range reaching zero, of the top 64 binades), or
// a few ulps next to one.
double extreme_lead(rng &g, double lo, double hi, bool symmetric) {
    double const top = std::fmax(std::fabs(lo), std::fabs(hi));
    double x;
    if (uniform(g) < 0.5) {
        bool const low = uniform(g) < 0.5;
        x = low ? lo : hi;
        for (std::int64_t n = uniform_int(g, 0, 3); n > 0; --n) {
            x = std::nextafter(x, low ? hi : lo);
        }
    } else {
        double const bottom =
            lo > 0.0 || (symmetric && lo != 0.0) ? std::fabs(lo) : std::ldexp(top, -64);
        int const e0 = std::ilogb(bottom), e1 = std::ilogb(top);
        x = std::ldexp(1.0, static_cast<int>(uniform_int(g, e0, e1)));
        std::int64_t const n = uniform_int(g, -2, 2);
        for (std::int64_t i = 0; i < n; ++i) x = std::nextafter(x, 2.0 * x);
        for (std::int64_t i = 0; i > n; --i) x = std::nextafter(x, 0.0);
        if (!symmetric && lo < 0.0 && uniform(g) < 0.5) x = -x;
        if (!symmetric && (x < lo || x > hi)) x = std::fmin(std::fmax(x, lo), hi);
        if (symmetric && (x < std::fabs(lo) || x > std::fabs(hi))) {
            x = std::fmin(std::fmax(x, std::fabs(lo)), std::fabs(hi));
        }
    }
    return symmetric ? random_sign(g) * x : x;
}

// A random argument of an elementary-function range: the leading word by the
// range's sampling, the lower words random and normalised.  One argument in
// eight has a leading word at an extreme of the range (extreme_lead), and
// one in four lower words at the extremes of a normalised number
// (extreme_tail): the ends of a range and its powers of two are where a
// sequence meets exact zeros, ties and words that leave gaps.
void draw(rng &g, range const &r, double *w, int k) {
    bool const lead_extreme = uniform(g) < 0.125, tail_extreme = uniform(g) < 0.25;
    if (lead_extreme && r.how != sampling::bits) {
        w[0] = extreme_lead(g, r.lo, r.hi, r.how == sampling::log_sym);
        if (tail_extreme) {
            extreme_tail(g, w, k);
        } else {
            random_tail(g, w, k);
        }
        return;
    }
    switch (r.how) {
        case sampling::uniform:
            w[0] = uniform(g, r.lo, r.hi);
            break;
        case sampling::log_sym:
            w[0] = random_sign(g) * log_uniform(g, r.lo, r.hi);
            break;
        case sampling::log_pos:
            w[0] = log_uniform(g, r.lo, r.hi);
            break;
        case sampling::bits: {
            std::uint64_t lo, hi;
            std::memcpy(&lo, &r.lo, sizeof lo);
            std::memcpy(&hi, &r.hi, sizeof hi);
            std::uint64_t const u = lo + next(g) % (hi - lo + 1);
            std::memcpy(&w[0], &u, sizeof u);
            if (w[0] > 0x1p1000) {
                // The ulp of DBL_MAX is infinite: the tail is drawn at half
                // the scale and doubled (exact).
                w[0] *= 0.5;
                random_tail(g, w, k);
                for (int i = 0; i < k; ++i) w[i] *= 2.0;
                return;
            }
            break;
        }
    }
    if (tail_extreme && std::fabs(w[0]) <= 0x1p1000) {
        extreme_tail(g, w, k);
    } else {
        random_tail(g, w, k);
    }
}

// kind::one_plus: the k words nearest 1 + t, t drawn by the range's
// sampling (for xhi = 1 a power of two of either sign, its lower words zero
// half the time), each word the nearest binary64 to what the ones before
// leave of the exact sum.
void one_plus(rng &g, range const &r, double *w, int k) {
    double t[4] = {0, 0, 0, 0};
    draw(g, r, t, k);
    if (r.xhi == 1.0) {
        t[0] = std::copysign(std::exp2(std::round(std::log2(std::fabs(t[0])))), t[0]);
        random_tail(g, t, k);
        if (uniform(g) < 0.5) {
            for (int i = 1; i < k; ++i) t[i] = 0.0;
        }
    }
    number x, word;
    set_sum(x, t, k);
    mpfr_add_ui(x, x, 1, MPFR_RNDN);  // exact: the words of t span < 448 bits
    for (int i = 0; i < k; ++i) {
        w[i] = mpfr_get_d(x, MPFR_RNDN);
        mpfr_sub_d(x, x, w[i], MPFR_RNDN);
    }
}

// A quad-double next to 1 (kind::near_one), of either sign: the leading
// word one of the xhi binary64 numbers on either side of 1 (j drawn
// log-uniformly, so that the nearest ones come often), and each lower word
// either random or, where the products of the repeated squaring carry the
// most, half an ulp of the word before or one or two of its own ulps less
// (either sign; halved where a half ulp would not be normalised).
void near_one(rng &g, range const &r, double *w) {
    double const j = std::floor(log_uniform(g, 1.0, r.xhi + 1.0));
    w[0] = uniform(g) < 0.5 ? 1.0 - j * 0x1p-53 : 1.0 + j * 0x1p-52;
    random_tail(g, w, 4);
    for (int i = 1; i < 4; ++i) {
        if (uniform(g) < 0.5) {
            double const less[3] = {0.0, 0x1p-53, 0x1p-52};
            w[i] = random_sign(g) * (0.5 - less[uniform_int(g, 0, 2)]) * ulp(w[i - 1]);
            while (w[i - 1] + w[i] != w[i - 1]) w[i] *= 0.5;
            random_tail(g, w + i, 4 - i);
        }
    }
    if (uniform(g) < 0.5) {
        for (int i = 0; i < 4; ++i) w[i] = -w[i];
    }
}

fn function_of(char const *name) {
    std::string const s = name + 2;
    if (s == "sqrt" || s == "sqrtv") return fn::sqrt;
    if (s == "exp" || s == "expv") return fn::exp;
    if (s == "sin") return fn::sin;
    if (s == "cos") return fn::cos;
    if (s == "tan") return fn::tan;
    if (s == "log") return fn::log;
    if (s == "log1p") return fn::log1p;
    if (s == "log2") return fn::log2;
    if (s == "log10") return fn::log10;
    if (s == "asinh") return fn::asinh;
    if (s == "acosh") return fn::acosh;
    if (s == "atanh") return fn::atanh;
    if (s == "expm1") return fn::expm1;
    if (s == "exp2") return fn::exp2;
    if (s == "sinh") return fn::sinh;
    if (s == "cosh") return fn::cosh;
    if (s == "tanh") return fn::tanh;
    if (s == "atan") return fn::atan;
    if (s == "asin") return fn::asin;
    if (s == "acos") return fn::acos;
    if (s == "cbrt") return fn::cbrt;
    if (s == "erf") return fn::erf;
    if (s == "erfc") return fn::erfc;
    if (s == "tgamma") return fn::tgamma;
    if (s == "lgamma") return fn::lgamma;
    return fn::pow;
}

// Error of the k result words y for the argument x (already in MPFR) under
// the range's measure.
double scalar_bits(range const &r, fn f, mpfr_srcptr x, double const *y, int k, long n = 0) {
    number exact;
    reference(f, exact, x, n);
    if (r.m == metric::mixed) {
        number scale;
        mixed_scale(f, scale, x, exact);
        return scaled_bits(y, k, exact, scale);
    }
    return rel_bits(y, k, exact);
}

// ---------------------------------------------------------------------------
// Elementary functions
// ---------------------------------------------------------------------------

using dd_scalar = int32_t (*)(double *, double *, double const *, double const *);
using qd_scalar = int32_t (*)(double *, double *, double *, double *, double const *,
                              double const *, double const *, double const *);

dd_scalar dd_scalar_export(std::string const &s) {
    if (s == "ddexp") return ddexp;
    if (s == "ddsin") return ddsin;
    if (s == "ddcos") return ddcos;
    if (s == "ddtan") return ddtan;
    return nullptr;
}

qd_scalar qd_scalar_export(std::string const &s) {
    if (s == "qdexp") return qdexp;
    if (s == "qdsin") return qdsin;
    if (s == "qdcos") return qdcos;
    if (s == "qdtan") return qdtan;
    return nullptr;
}

// The element-wise exports measured through their array form (they have no
// scalar form): nullptr for the others.
using dd_array = int32_t (*)(double *, double *, double const *, double const *, int32_t const *,
                             int32_t const *);
using qd_array = int32_t (*)(double *, double *, double *, double *, double const *, double const *,
                             double const *, double const *, int32_t const *, int32_t const *);

dd_array dd_array_export(std::string const &s) {
    if (s == "ddsqrt") return ddsqrt;
    if (s == "ddsqrtv") return ddsqrtv;
    if (s == "ddlog") return ddlog;
    if (s == "ddexpv") return ddexpv;
    if (s == "ddlog1p") return ddlog1p;
    if (s == "ddlog2") return ddlog2;
    if (s == "ddlog10") return ddlog10;
    if (s == "ddasinh") return ddasinh;
    if (s == "ddacosh") return ddacosh;
    if (s == "ddatanh") return ddatanh;
    if (s == "ddexpm1") return ddexpm1;
    if (s == "ddexp2") return ddexp2;
    if (s == "ddsinh") return ddsinh;
    if (s == "ddcosh") return ddcosh;
    if (s == "ddtanh") return ddtanh;
    if (s == "ddatan") return ddatan;
    if (s == "ddasin") return ddasin;
    if (s == "ddacos") return ddacos;
    if (s == "ddcbrt") return ddcbrt;
    if (s == "dderf") return dderf;
    if (s == "dderfc") return dderfc;
    if (s == "ddtgamma") return ddtgamma;
    if (s == "ddlgamma") return ddlgamma;
    return nullptr;
}

qd_array qd_array_export(std::string const &s) {
    if (s == "qdsqrt") return qdsqrt;
    if (s == "qdsqrtv") return qdsqrtv;
    if (s == "qdlog") return qdlog;
    if (s == "qdexpv") return qdexpv;
    if (s == "qdlog1p") return qdlog1p;
    if (s == "qdlog2") return qdlog2;
    if (s == "qdlog10") return qdlog10;
    if (s == "qdasinh") return qdasinh;
    if (s == "qdacosh") return qdacosh;
    if (s == "qdatanh") return qdatanh;
    if (s == "qdexpm1") return qdexpm1;
    if (s == "qdexp2") return qdexp2;
    if (s == "qdsinh") return qdsinh;
    if (s == "qdcosh") return qdcosh;
    if (s == "qdtanh") return qdtanh;
    if (s == "qdatan") return qdatan;
    if (s == "qdasin") return qdasin;
    if (s == "qdacos") return qdacos;
    if (s == "qdcbrt") return qdcbrt;
    if (s == "qderf") return qderf;
    if (s == "qderfc") return qderfc;
    if (s == "qdtgamma") return qdtgamma;
    if (s == "qdlgamma") return qdlgamma;
    return nullptr;
}

bool is_array(std::string const &s) {
    return dd_array_export(s) || qd_array_export(s);
}

// The array export s on cnt elements of k words, element i at in[4 i],
// results at out[4 i]: one call on the whole array, which exercises the
// element loop.
void call_array(std::string const &s, int k, std::size_t cnt, double const *in, double *out) {
    std::size_t const kk = static_cast<std::size_t>(k);
    std::vector<double> a[4], c[4];
    for (std::size_t j = 0; j < 4; ++j) {
        a[j].assign(cnt, 0.0);
        c[j].assign(cnt, 0.0);
        for (std::size_t i = 0; j < kk && i < cnt; ++i) a[j][i] = in[i * 4 + j];
    }
    std::int32_t const m = static_cast<std::int32_t>(cnt), n = 1;
    if (k == 2) {
        dd_array_export(s)(c[0].data(), c[1].data(), a[0].data(), a[1].data(), &m, &n);
    } else {
        qd_array_export(s)(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(),
                           a[1].data(), a[2].data(), a[3].data(), &m, &n);
    }
    for (std::size_t j = 0; j < kk; ++j) {
        for (std::size_t i = 0; i < cnt; ++i) out[i * 4 + j] = c[j][i];
    }
}

// Whether the export named s is in its library (every export of the table).
bool present(std::string const &s) {
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) \
    if (s == #name) return bt_test::available(name);
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    return false;
}

// One call of an elementary function on the k words x, result in y.
// Element-wise exports are called on one element here; run_elementary
// calls them on whole arrays.
void call_elementary(std::string const &s, double const *x, double *y, double e = 0.0) {
    if (s[0] == 'd') {
        dd_scalar_export(s)(&y[0], &y[1], &x[0], &x[1]);
    } else if (s == "qdpow") {
        std::int32_t const one = 1;
        qdpow(&y[0], &y[1], &y[2], &y[3], &x[0], &x[1], &x[2], &x[3], &e, &one, &one);
    } else {
        qd_scalar_export(s)(&y[0], &y[1], &y[2], &y[3], &x[0], &x[1], &x[2], &x[3]);
    }
}

// Arguments found hard (by the extremes of the ranges, the fuzz targets or
// users), as words: each range of the functions named measures those that
// lie inside it besides its samples, so that a bound holds at an argument
// found on one range in every range that holds it (a trigonometric argument
// serves sine, cosine and tangent; e != 0 is qdpow's exponent).
struct hard_argument {
    char const *fns;  // the exports, separated by spaces
    std::uint64_t w[4];
    double e;
};

std::vector<hard_argument> const &hard_arguments() {
    static std::vector<hard_argument> const table = {
        // qdtan of a leading word of exactly +-2^-26 with a short tail.
        {"qdsin qdcos qdtan", {0x3E50000000000000, 0x3AE1EB851EB851EC, 0, 0}, 0},
        {"qdsin qdcos qdtan",
         {0xBE50000000000000, 0xBAE06A3B2F19F374, 0x377960D9192E65B4, 0xB40CD5CEBD10D3F8},
         0},
        // Just below a power of two, lower words of half an ulp.
        {"qdsin qdcos qdtan",
         {0x3F4FFFFFFFFFFFFE, 0x3BEFFFFFFFFFFFFE, 0xB88FFFFFFFFFFFFC, 0x352FFFFFFFFFFFFC},
         0},
        {"qdsin qdcos qdtan",
         {0x3F0FFFFFFFFFFFFE, 0x3BAFFFFFFFFFFFFE, 0xB84FFFFFFFFFFFFE, 0x34EFFFFFFFFFFFFC},
         0},
        {"qdexp", {0x3F9FFFFFFFFFFFFE, 0x3C3FFFFFFFFFFFFE, 0xB8DFFFFFFFFFFFFE, 0}, 0},
        // The reduction failing between 5.7e16 and 1.4e32.
        {"qdsin qdcos qdtan",
         {0xC53A5B33F237FDDE, 0xC122C6B9F731D000, 0xBDCAB694CBEA9362, 0x3A6999B2F32A6654},
         0},
        {"qdsin qdcos qdtan", {0xC396273321101A9B, 0, 0, 0}, 0},
        {"qdsin qdcos qdtan",
         {0x4633F0EA1FF9F48A, 0xC2CD6BDCAB3F7044, 0x3F53251511F7D954, 0xBBFFBB7443E708D6},
         0},
        // Powers next to 2 and 1, and of a base near 2^-449.
        {"qdpow",
         {0xBFFFFFFFFFFFFFFE, 0xBC9FFFFFFFFFFFFE, 0x393FFFFFFFFFFFFE, 0xB5DFFFFFFFFFFFFC},
         7.67},
        {"qdpow",
         {0x3FEFFFFFFFFFFFFE, 0x3C8FFFFFFFFFFFFE, 0xB926DBCB30C3EE76, 0xB5CFFFFFFFFFFFFE},
         251.5},
        {"qdpow",
         {0x3FEFFFFFFFFFFFFE, 0x3C8FFFFFFFFFFFFE, 0xB92FFFFFFFFFFFFC, 0x35CFFFFFFFFFFFFC},
         -839.1},
        {"qdpow",
         {0xA3E0000000000001, 0xA045E0625650C760, 0x9CDCF8736A889CE8, 0x9906D07DE43AE300},
         2.9},
    };
    return table;
}

// Whether hard argument h is one of range r: its function, inside the
// range (for qdpow the power and the base), words with gaps exactly on the
// ranges of gapped words.
bool hard_in(range const &r, hard_argument const &h, double const *x, int k) {
    std::string const fns = std::string(" ") + h.fns + " ";
    if (fns.find(std::string(" ") + r.fn + " ") == std::string::npos) return false;
    if ((r.k == kind::gapped) == tight(x, k)) return false;
    if (function_of(r.fn) == fn::pow) {
        return inside(r, std::trunc(h.e)) &&
               (r.k == kind::near_one ? 1.0 - r.xhi * 0x1p-53 <= std::fabs(x[0]) &&
                                            std::fabs(x[0]) <= 1.0 + r.xhi * 0x1p-52
                                      : r.xlo <= std::fabs(x[0]) && std::fabs(x[0]) <= r.xhi);
    }
    return r.k != kind::one_plus && inside(r, x[0]);
}

void run_elementary(range const &r, long samples, rng &g, outcome &o) {
    std::string const s = r.fn;
    int const k = words_of(r.fn);
    fn const f = function_of(r.fn);
    std::vector<hard_argument const *> hard;
    for (hard_argument const &h : hard_arguments()) {
        double x[4];
        std::memcpy(x, h.w, sizeof x);
        if (hard_in(r, h, x, k)) hard.push_back(&h);
    }
    long const count = samples + static_cast<long>(hard.size());
    std::vector<double> in(static_cast<std::size_t>(count) * 4), out(in.size());
    std::vector<double> expo(static_cast<std::size_t>(count));
    for (long i = samples; i < count; ++i) {
        hard_argument const &h = *hard[static_cast<std::size_t>(i - samples)];
        std::memcpy(&in[static_cast<std::size_t>(i) * 4], h.w, sizeof h.w);
        expo[static_cast<std::size_t>(i)] = h.e;
    }
    for (long i = 0; i < samples; ++i) {
        double *x = &in[static_cast<std::size_t>(i) * 4];
        if (f == fn::pow) {
            // A non-integral exponent: its integer part is the power.
            std::int64_t const n =
                r.how == sampling::log_sym
                    ? static_cast<std::int64_t>(random_sign(g) *
                                                std::floor(log_uniform(g, r.lo, r.hi + 1.0)))
                    : uniform_int(g, static_cast<std::int64_t>(r.lo),
                                  static_cast<std::int64_t>(r.hi));
            double const frac = 0.999 * uniform(g);
            expo[static_cast<std::size_t>(i)] =
                n < 0 ? static_cast<double>(n) - frac : static_cast<double>(n) + frac;
            if (r.k == kind::near_one) {
                near_one(g, r, x);
            } else if (uniform(g) < 0.125) {
                x[0] = extreme_lead(g, r.xlo, r.xhi, true);
                extreme_tail(g, x, k);
            } else {
                x[0] = random_sign(g) * uniform(g, r.xlo, r.xhi);
                random_tail(g, x, k);
            }
        } else if (r.k == kind::one_plus) {
            one_plus(g, r, x, k);
        } else {
            draw(g, r, x, k);
            if (r.k == kind::gapped) {
                for (int j = 1; j < k; ++j) {
                    x[j] = std::ldexp(x[j], -static_cast<int>(uniform_int(g, 0, 60)));
                }
            }
        }
    }
    if (is_array(s)) {
        call_array(s, k, static_cast<std::size_t>(count), in.data(), out.data());
    } else {
        for (long i = 0; i < count; ++i) {
            std::size_t const at = static_cast<std::size_t>(i) * 4;
            call_elementary(s, &in[at], &out[at], expo[static_cast<std::size_t>(i)]);
        }
    }
    number x;
    for (long i = 0; i < count; ++i) {
        std::size_t const at = static_cast<std::size_t>(i) * 4;
        set_sum(x, &in[at], k);
        long const n = static_cast<long>(std::trunc(expo[static_cast<std::size_t>(i)]));
        double const b = scalar_bits(r, f, x, &out[at], k, n);
        std::string arg = hex_words(&in[at], k);
        if (f == fn::pow) {
            arg += " ^ " + hex_words(&expo[static_cast<std::size_t>(i)], 1);
        }
        record(o, b, arg, failed(&out[at], k));
    }
}

// ---------------------------------------------------------------------------
// Reductions
// ---------------------------------------------------------------------------

// n random elements of the given kind as k component arrays; for an inner
// product, y receives the second vector.
void draw_vectors(rng &g, range const &r, std::size_t n, int k, std::vector<double> *x,
                  std::vector<double> *y) {
    for (int j = 0; j < k; ++j) {
        x[j].assign(n, 0.0);
        if (y) y[j].assign(n, 0.0);
    }
    // One element in eight has a leading word that is a power of two (of
    // the magnitude drawn) and lower words at the extremes of a normalised
    // number (extreme_tail).
    auto element = [&](std::vector<double> *v, std::size_t i, double lead) {
        double w[4] = {lead, 0, 0, 0};
        if (lead != 0.0 && uniform(g) < 0.125) {
            w[0] = std::copysign(std::ldexp(1.0, std::ilogb(lead)), lead);
            extreme_tail(g, w, k);
        } else {
            random_tail(g, w, k);
        }
        for (int j = 0; j < k; ++j) v[j][i] = w[j];
    };
    auto lead_of = [&]() -> double {
        switch (r.k) {
            case kind::positive:
                return 1.0 - uniform(g);
            case kind::wide:
                return random_sign(g) * std::exp2(uniform(g, -r.xlo, r.xlo));
            case kind::tiny:
                return random_sign(g) * std::exp2(uniform(g, -r.xlo, -r.xhi));
            default:
                return uniform(g, -1.0, 1.0);
        }
    };
    if (r.k != kind::cancelling) {
        for (std::size_t i = 0; i < n; ++i) {
            element(x, i, lead_of());
            if (y) element(y, i, lead_of());
        }
        return;
    }
    // Pairs whose sums (or products) nearly cancel: t and -t (1 + d), d tiny;
    // then shuffled, so that the cancelling partners lie far apart.
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        double const t = uniform(g, -1.0, 1.0);
        double const d =
            std::ldexp(uniform(g, -1.0, 1.0), -static_cast<int>(uniform_int(g, 20, 60)));
        if (y) {
            double const u = uniform(g, -1.0, 1.0);
            element(x, i, t);
            element(y, i, u);
            element(x, i + 1, t * (1.0 + d));
            element(y, i + 1, -u);
        } else {
            element(x, i, t);
            element(x, i + 1, -t * (1.0 + d));
        }
    }
    if (n % 2) {
        element(x, n - 1, ldexp(uniform(g, -1.0, 1.0), -40));
        if (y) element(y, n - 1, uniform(g, -1.0, 1.0));
    }
    for (std::size_t i = n; i > 1; --i) {
        std::size_t const j = static_cast<std::size_t>(next(g) % i);
        for (int c = 0; c < k; ++c) {
            std::swap(x[c][i - 1], x[c][j]);
            if (y) std::swap(y[c][i - 1], y[c][j]);
        }
    }
}

void run_reduction(range const &r, long count, rng &g, outcome &o) {
    std::string const s = r.fn;
    int const k = words_of(r.fn);
    std::vector<double> x[4], y[4];
    for (long sample = 0; sample < count; ++sample) {
        std::size_t const n = static_cast<std::size_t>(
            uniform_int(g, static_cast<std::int64_t>(r.lo), static_cast<std::int64_t>(r.hi)));
        bool const ip = s == "ddip" || s == "qdip";
        draw_vectors(g, r, n, k, x, ip ? y : nullptr);
        double res[4] = {0, 0, 0, 0};
        std::int32_t const cnt = static_cast<std::int32_t>(n), one = 1;
        if (s == "ddsum") ddsum(res, x[0].data(), x[1].data(), &one, &cnt);
        if (s == "ddip") ddip(res, x[0].data(), x[1].data(), y[0].data(), y[1].data(), &cnt);
        if (s == "ddnorm_two") ddnorm_two(res, x[0].data(), x[1].data(), &cnt);
        if (s == "qdsum")
            qdsum(res, x[0].data(), x[1].data(), x[2].data(), x[3].data(), &cnt, &one);
        if (s == "qdip")
            qdip(res, x[0].data(), x[1].data(), x[2].data(), x[3].data(), y[0].data(), y[1].data(),
                 y[2].data(), y[3].data(), &cnt);
        if (s == "qdnorm_two")
            qdnorm_two(res, x[0].data(), x[1].data(), x[2].data(), x[3].data(), &cnt);
        number exact, scale;
        bool const norm = s == "ddnorm_two" || s == "qdnorm_two";
        exact_reduction(norm ? reduction::squares
                        : ip ? reduction::products
                             : reduction::sum,
                        n, k, x, y, exact, scale);
        double b;
        if (norm) {
            mpfr_sqrt(exact, exact, MPFR_RNDN);
            b = rel_bits(res, k, exact);
        } else {
            b = scaled_bits(res, k, exact, scale);
        }
        char arg[96];
        std::snprintf(arg, sizeof arg, "n = %zu, vector %ld", n, sample);
        record(o, b, arg, failed(res, k));
    }
}

// ---------------------------------------------------------------------------
// Matrix routines
// ---------------------------------------------------------------------------

// A matrix of order n in k component arrays, column-major.
struct matrix {
    std::size_t n = 0;
    int k = 2;
    std::vector<double> c[4];
    double *p(int j) { return c[j].data(); }
};

matrix make_matrix(std::size_t n, int k) {
    matrix a;
    a.n = n;
    a.k = k;
    for (int j = 0; j < k; ++j) a.c[j].assign(n * n, 0.0);
    return a;
}

// A random orthogonal matrix in binary64: a product of n Householder
// reflections with random vectors.
std::vector<double> random_orthogonal(rng &g, std::size_t n) {
    std::vector<double> q(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) q[i + i * n] = 1.0;
    std::vector<double> v(n);
    for (std::size_t h = 0; h < n; ++h) {
        double nn = 0.0;
        for (double &e : v) {
            e = uniform(g, -1.0, 1.0);
            nn += e * e;
        }
        // q = q (I - 2 v v^T / v^T v)
        for (std::size_t i = 0; i < n; ++i) {
            double d = 0.0;
            for (std::size_t j = 0; j < n; ++j) d += q[i + j * n] * v[j];
            d = 2.0 * d / nn;
            for (std::size_t j = 0; j < n; ++j) q[i + j * n] -= d * v[j];
        }
    }
    return q;
}

matrix draw_matrix(rng &g, range const &r, std::size_t n, int k) {
    matrix a = make_matrix(n, k);
    std::vector<double> lead(n * n);
    if (r.k == kind::cond_mat) {
        std::vector<double> const u = random_orthogonal(g, n), v = random_orthogonal(g, n);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                double s = 0.0;
                for (std::size_t l = 0; l < n; ++l) {
                    double const sigma =
                        std::pow(r.xhi, -static_cast<double>(l) / static_cast<double>(n - 1));
                    s += u[i + l * n] * sigma * v[j + l * n];
                }
                lead[i + j * n] = s;
            }
        }
    } else {
        for (double &e : lead) e = uniform(g, -1.0, 1.0);
    }
    for (std::size_t i = 0; i < n * n; ++i) {
        double w[4] = {lead[i], 0, 0, 0};
        random_tail(g, w, k);
        for (int j = 0; j < k; ++j) a.c[j][i] = w[j];
    }
    return a;
}

// The exact entries of a matrix (or vector, cols = 1) in MPFR.
vector to_numbers(matrix const &a, std::size_t rows, std::size_t cols) {
    double const *c[4] = {a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data()};
    return bt_mp::to_numbers(c, a.k, rows * cols);
}

bool finite(matrix const &a) {
    for (int j = 0; j < a.k; ++j)
        for (double e : a.c[j])
            if (!std::isfinite(e)) return false;
    return true;
}

void run_matrix(range const &r, long count, rng &g, outcome &o) {
    std::string const s = r.fn;
    int const k = words_of(r.fn);
    for (long sample = 0; sample < count; ++sample) {
        std::size_t const n = static_cast<std::size_t>(
            uniform_int(g, static_cast<std::int64_t>(r.lo), static_cast<std::int64_t>(r.hi)));
        std::int32_t const ni = static_cast<std::int32_t>(n);
        matrix a = draw_matrix(g, r, n, k);
        matrix const a0 = a;
        vector ea = to_numbers(a0, n, n);
        double b = 0.0;
        if (s == "ddgauss" || s == "qdgauss") {
            matrix rhs = make_matrix(n, k), x = make_matrix(n, k);
            for (std::size_t i = 0; i < n; ++i) {
                double w[4] = {uniform(g, -1.0, 1.0), 0, 0, 0};
                random_tail(g, w, k);
                for (int j = 0; j < k; ++j) rhs.c[j][i] = w[j];
            }
            matrix const rhs0 = rhs;
            if (k == 2) {
                ddgauss(x.p(0), x.p(1), a.p(0), a.p(1), rhs.p(0), rhs.p(1), &ni);
            } else {
                qdgauss(x.p(0), x.p(1), x.p(2), x.p(3), a.p(0), a.p(1), a.p(2), a.p(3), rhs.p(0),
                        rhs.p(1), rhs.p(2), rhs.p(3), &ni);
            }
            vector ex = to_numbers(rhs0, n, 1), y = to_numbers(x, n, 1);
            if (!finite(x)) {
                b = 0.0;
            } else if (r.m == metric::forward) {
                vector lu = to_numbers(a0, n, n);
                solve(lu, ex, n, 1);
                b = forward_bits(y, ex);
            } else {
                b = backward_bits(ea, ex, y, n);
            }
        } else if (s == "ddlu" || s == "qdlu") {
            matrix l = make_matrix(n, k), u = make_matrix(n, k);
            if (k == 2) {
                ddlu(l.p(0), l.p(1), u.p(0), u.p(1), a.p(0), a.p(1), &ni);
            } else {
                qdlu(l.p(0), l.p(1), l.p(2), l.p(3), u.p(0), u.p(1), u.p(2), u.p(3), a.p(0), a.p(1),
                     a.p(2), a.p(3), &ni);
            }
            if (!finite(l) || !finite(u)) {
                b = 0.0;
            } else {
                b = lu_bits(ea, to_numbers(l, n, n), to_numbers(u, n, n), n);
            }
        } else {
            matrix v = make_matrix(n, k), yv = make_matrix(n, k);
            if (k == 2) {
                ddinv(v.p(0), v.p(1), a.p(0), a.p(1), yv.p(0), yv.p(1), &ni);
            } else {
                qdinv(v.p(0), v.p(1), v.p(2), v.p(3), a.p(0), a.p(1), a.p(2), a.p(3), yv.p(0),
                      yv.p(1), yv.p(2), yv.p(3), &ni);
            }
            if (!finite(v)) {
                b = 0.0;
            } else if (r.m == metric::forward) {
                vector lu = to_numbers(a0, n, n), id(n * n);
                for (std::size_t i = 0; i < n; ++i) mpfr_set_ui(id[i + i * n], 1, MPFR_RNDN);
                solve(lu, id, n, n);
                b = forward_bits(to_numbers(v, n, n), id);
            } else {
                b = residual_bits(ea, to_numbers(v, n, n), n);
            }
        }
        char arg[96];
        std::snprintf(arg, sizeof arg, "n = %zu, matrix %ld", n, sample);
        record(o, b, arg);
    }
}

// ---------------------------------------------------------------------------
// Plot data: the relative error of each elementary function against its
// argument (for qdpow against the power, at bases near 1).
// ---------------------------------------------------------------------------

struct plot_spec {
    char const *fn;
    double lo, hi;
    bool log;
};

plot_spec const plots[] = {
    {"ddsqrt", 1e-300, 1e300, true},
    {"ddsqrtv", 1e-320, 1e308, true},
    {"ddexp", -708.0, 708.9, false},
    {"ddlog", 1e-300, 1e300, true},
    {"ddsin", -10.0, 10.0, false},
    {"ddcos", -10.0, 10.0, false},
    {"ddtan", -10.0, 10.0, false},
    {"qdsqrt", 1e-250, 1e250, true},
    {"qdexp", -708.0, 708.9, false},
    {"qdlog", 1e-300, 1e300, true},
    {"qdpow", -1000.0, 1000.0, false},
    {"qdsin", -10.0, 10.0, false},
    {"qdcos", -10.0, 10.0, false},
    {"qdtan", -10.0, 10.0, false},
    {"ddexpv", -671.0, 709.78, false},
    {"qdexpv", -598.0, 709.78, false},
    {"qdsqrtv", 0x1p-1074, 0x1.fffffffffffffp1023, true},
    {"ddlog1p", -0.99, 1e300, false},
    {"ddlog2", 1e-300, 1e300, true},
    {"ddlog10", 1e-300, 1e300, true},
    {"ddasinh", -1e300, 1e300, false},
    {"ddacosh", 1.0, 1e300, true},
    {"ddatanh", -0.999, 0.999, false},
    {"qdlog1p", -0.99, 1e300, false},
    {"qdlog2", 1e-300, 1e300, true},
    {"qdlog10", 1e-300, 1e300, true},
    {"qdasinh", -1e300, 1e300, false},
    {"qdacosh", 1.0, 1e300, true},
    {"qdatanh", -0.999, 0.999, false},
    {"ddexpm1", -40.0, 709.78, false},
    {"qdexpm1", -40.0, 709.78, false},
    {"ddexp2", -1022.0, 1023.99, false},
    {"qdexp2", -1022.0, 1023.99, false},
    {"ddsinh", -710.47, 710.47, false},
    {"qdsinh", -710.47, 710.47, false},
    {"ddcosh", -710.47, 710.47, false},
    {"qdcosh", -710.47, 710.47, false},
    {"ddtanh", -25.0, 25.0, false},
    {"qdtanh", -45.0, 45.0, false},
    {"ddatan", -10.0, 10.0, false},
    {"ddasin", -1.0, 1.0, false},
    {"ddacos", -1.0, 1.0, false},
    {"qdatan", -10.0, 10.0, false},
    {"qdasin", -1.0, 1.0, false},
    {"qdacos", -1.0, 1.0, false},
    {"ddcbrt", 0x1p-1074, 0x1.fffffffffffffp1023, true},
    {"qdcbrt", 0x1p-1074, 0x1.fffffffffffffp1023, true},
    {"dderf", -6.0, 6.0, false},
    {"dderfc", -6.0, 26.0, false},
    {"ddtgamma", -170.0, 171.6, false},
    {"ddlgamma", 0.5, 100.0, false},
    {"qderf", -6.0, 6.0, false},
    {"qderfc", -6.0, 26.0, false},
    {"qdtgamma", -170.0, 171.6, false},
    {"qdlgamma", 0.5, 100.0, false},
};

void run_plot(plot_spec const &p, long count, rng &g, outcome &o) {
    std::string const s = p.fn;
    int const k = words_of(p.fn);
    fn const f = function_of(p.fn);
    range const r = {p.fn, "plot", sampling::uniform, 0, 0, metric::rel, 0, kind::none, 0, 0, 0};
    number x;
    for (long i = 0; i < count; ++i) {
        double w[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0}, e = 0.0;
        double const t = (static_cast<double>(i) + uniform(g)) / static_cast<double>(count);
        double at;
        if (f == fn::pow) {
            e = std::trunc(p.lo + (p.hi - p.lo) * t);
            at = e;
            w[0] = uniform(g, 0.9, 1.1);
        } else {
            w[0] = p.log ? std::exp2(std::log2(p.lo) + (std::log2(p.hi) - std::log2(p.lo)) * t)
                         : p.lo + (p.hi - p.lo) * t;
            at = w[0];
        }
        random_tail(g, w, k);
        if (is_array(s)) {
            call_array(s, k, 1, w, y);
        } else {
            call_elementary(s, w, y, e);
        }
        set_sum(x, w, k);
        o.plot.emplace_back(at, scalar_bits(r, f, x, y, k, static_cast<long>(e)));
    }
}

// ---------------------------------------------------------------------------
// Driver
// ---------------------------------------------------------------------------

// The exports not measured here, each with the reason: they give the bits
// of an export or a kernel measured elsewhere (tests/bitetra proves it bit
// for bit), or they convert to and from decimal text, correctly rounded by
// definition (tests/bitetra/test_strings.cpp checks every case against
// MPFR).  An export neither here nor in the ranges fails the coverage check.
struct unmeasured_export {
    char const *name;
    char const *why;
};

unmeasured_export const unmeasured[] = {
    {"ddadd", "a binary operation: measured against MPFR by tests/bitetra/test_ieee_dd.cpp"},
    {"ddsub", "a binary operation: measured against MPFR by tests/bitetra/test_ieee_dd.cpp"},
    {"ddmul", "a binary operation: measured against MPFR by tests/bitetra/test_ieee_dd.cpp"},
    {"dddiv", "a binary operation: measured against MPFR by tests/bitetra/test_ieee_dd.cpp"},
    {"qdadd", "the bits of the quad-double addition kernel"},
    {"qdsub", "the bits of the quad-double subtraction kernel"},
    {"qdmul", "the bits of the quad-double multiplication kernel"},
    {"qddiv", "the bits of the quad-double division kernel"},
    {"qdtodd",
     "exact: the nearest double-double, checked bit for bit against MPFR (tests/bitetra)"},
    {"ddtoqd", "exact: the value itself, checked against MPFR (tests/bitetra)"},
    {"ddcmp", "exact: a comparison code, checked against MPFR (tests/bitetra)"},
    {"qdcmp", "exact: a comparison code, checked against MPFR (tests/bitetra)"},
    {"ddfloor", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddceil", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddtrunc", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddround", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddrint", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddcopysign", "exact: the argument's value with a sign (tests/bitetra/test_round.cpp)"},
    {"qdfloor", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdceil", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdtrunc", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdround", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdrint", "exact: an integer, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdcopysign", "exact: the argument's value with a sign (tests/bitetra/test_round.cpp)"},
    {"ddfmod", "exact: a binary operation, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddremainder",
     "exact: a binary operation, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdfmod", "exact: a binary operation, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"qdremainder",
     "exact: a binary operation, checked against MPFR (tests/bitetra/test_round.cpp)"},
    {"ddsinv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"ddcosv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"ddtanv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"qdsinv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"qdcosv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"qdtanv", "IEEE-grade: measured against MPFR by tests/bitetra/test_ieee_trig.cpp"},
    {"ddatan2", "a binary function: measured against MPFR by tests/bitetra/test_atrig.cpp"},
    {"qdatan2", "a binary function: measured against MPFR by tests/bitetra/test_atrig.cpp"},
    {"ddsincos", "the bits of ddsinv and ddcosv (tests/bitetra/test_atrig.cpp)"},
    {"qdsincos", "the bits of qdsinv and qdcosv (tests/bitetra/test_atrig.cpp)"},
    {"ddhypot", "a binary function: measured against MPFR by tests/bitetra/test_power.cpp"},
    {"qdhypot", "a binary function: measured against MPFR by tests/bitetra/test_power.cpp"},
    {"ddpower", "a binary function: measured against MPFR by tests/bitetra/test_power.cpp"},
    {"ddtostr", "decimal text, correctly rounded"},
    {"qdtostr", "decimal text, correctly rounded"},
    {"ddfromstr", "the nearest words to decimal text"},
    {"qdfromstr", "the nearest words to decimal text"},
};

bool is_unmeasured(char const *name) {
    for (unmeasured_export const &u : unmeasured) {
        if (std::strcmp(u.name, name) == 0) return true;
    }
    return false;
}

// The call shape of an export in the export table ("" for no export).
std::string shape_of(char const *name) {
    for (bt_test::table_entry const &e : bt_test::export_table()) {
        if (std::strcmp(e.name, name) == 0) return e.shape;
    }
    return "";
}

bool is_elementary(char const *name) {
    std::string const s = shape_of(name);
    return s == "elementwise" || s == "scalar" || s == "power";
}

bool is_reduction(char const *name) {
    std::string const s = shape_of(name);
    return s == "sum" || s == "ip" || s == "norm";
}

std::uint64_t mix(std::uint64_t seed, std::size_t job) {
    rng g = {seed ^ (0xA0761D6478BD642Full * (job + 1))};
    return next(g);
}

// FNV-1a over a range's export, name and error measure.
std::size_t range_key(range const &r) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (char const *p : {r.fn, r.name, metric_name(r.m)}) {
        for (; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001B3ull;
        h = (h ^ 0xFFu) * 0x100000001B3ull;
    }
    return static_cast<std::size_t>(h);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void usage() {
    std::fprintf(stderr,
                 "usage: accuracy [--samples N] [--seed S] [--threads T] [--only NAME] [--check]\n"
                 "                [--markdown FILE] [--plot DIR]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char **argv) {
    settings cfg;
    if (char const *env = std::getenv("BINOTETRA_ACCURACY_SEED")) {
        cfg.seed = std::strtoull(env, nullptr, 0);
    }
    for (int i = 1; i < argc; ++i) {
        std::string const a = argv[i];
        auto value = [&]() -> char const * {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (a == "--samples")
            cfg.samples = std::strtol(value(), nullptr, 0);
        else if (a == "--seed")
            cfg.seed = std::strtoull(value(), nullptr, 0);
        else if (a == "--threads")
            cfg.threads = static_cast<unsigned>(std::strtoul(value(), nullptr, 0));
        else if (a == "--only")
            cfg.only = value();
        else if (a == "--check")
            cfg.check = true;
        else if (a == "--markdown")
            cfg.markdown = value();
        else if (a == "--plot")
            cfg.plot = value();
        else
            usage();
    }
    if (cfg.samples < 1) usage();
    std::printf("accuracy: seed 0x%" PRIX64
                " (set BINOTETRA_ACCURACY_SEED to repeat), %ld "
                "arguments per range\n",
                cfg.seed, cfg.samples);

    std::vector<range> const &table = ranges();
    // Every export of the table has its ranges, and every elementary
    // function its plot: adding an export without them fails here.
    // The exports listed in `unmeasured` count as covered (an unknown name
    // there fails as an unknown range).
    std::vector<std::string> ranged, plotted, elementary;
    for (range const &r : table) ranged.emplace_back(r.fn);
    for (unmeasured_export const &u : unmeasured) ranged.emplace_back(u.name);
    for (plot_spec const &p : plots) plotted.emplace_back(p.fn);
    for (bt_test::table_entry const &e : bt_test::export_table()) {
        std::string const shape = e.shape;
        if (!is_unmeasured(e.name) &&
            (shape == "elementwise" || shape == "scalar" || shape == "power")) {
            elementary.emplace_back(e.name);
        }
    }
    bt_test::coverage const cr = bt_test::covers(ranged), cp = bt_test::covers(plotted);
    std::sort(plotted.begin(), plotted.end());
    std::sort(elementary.begin(), elementary.end());
    if (!cr.exact() || !cp.unknown.empty() || plotted != elementary) {
        std::printf(
            "accuracy: exports without ranges: %s; unknown ranges: %s; plots: %s, "
            "elementary functions: %s\n",
            bt_test::join(cr.missing).c_str(), bt_test::join(cr.unknown).c_str(),
            bt_test::join(plotted).c_str(), bt_test::join(elementary).c_str());
        return 1;
    }
    std::vector<outcome> outcomes(table.size());
    std::size_t const nplots = cfg.plot ? sizeof plots / sizeof plots[0] : 0;
    std::vector<outcome> plot_out(nplots);
    std::size_t const jobs = table.size() + nplots;
    std::atomic<std::size_t> next_job{0};
    auto worker = [&]() {
        for (;;) {
            std::size_t const j = next_job++;
            if (j >= jobs) {
                mpfr_free_cache();  // the constants MPFR keeps per thread
                return;
            }
            // A range's stream depends on the seed and the range alone, so
            // that adding a range leaves the samples of the others as they are.
            rng g = {mix(cfg.seed, j < table.size() ? range_key(table[j]) : j)};
            if (j >= table.size()) {
                plot_spec const &p = plots[j - table.size()];
                if (present(p.fn)) run_plot(p, 4000, g, plot_out[j - table.size()]);
                continue;
            }
            range const &r = table[j];
            outcome &o = outcomes[j];
            o.r = &r;
            if ((cfg.only && std::strcmp(cfg.only, r.fn) != 0) || !present(r.fn)) {
                o.skipped = true;
                continue;
            }
            if (is_elementary(r.fn)) {
                run_elementary(r, cfg.samples, g, o);
            } else if (is_reduction(r.fn)) {
                run_reduction(r, std::max(1L, cfg.samples / 5), g, o);
            } else {
                run_matrix(r, std::max(4L, cfg.samples / 500), g, o);
            }
        }
    };
    unsigned threads = cfg.threads ? cfg.threads : std::thread::hardware_concurrency();
    threads = std::max(1u, std::min(threads, static_cast<unsigned>(jobs)));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread &t : pool) t.join();

    int failures = 0;
    std::string last;
    std::FILE *md = cfg.markdown ? std::fopen(cfg.markdown, "w") : nullptr;
    if (cfg.markdown && !md) {
        std::perror(cfg.markdown);
        return 2;
    }
    if (md) {
        std::fprintf(md,
                     "| export | range | error | samples | failed | fewest bits | median bits | "
                     "digits | bound | worst argument |\n"
                     "|---|---|---|---|---|---|---|---|---|---|\n");
    }
    for (outcome const &o : outcomes) {
        range const &r = *o.r;
        if (o.skipped) {
            if (!cfg.only && last != r.fn) {
                std::printf("%-10s skipped: not in its library\n", r.fn);
                if (md) std::fprintf(md, "| `%s` | (not built) | | | | | | | | |\n", r.fn);
            }
            last = r.fn;
            continue;
        }
        last = r.fn;
        long const total = static_cast<long>(o.bits.size()) + o.failures;
        double const med = median(o.bits);
        double const fewest = o.bits.empty() ? 0.0 : o.worst_bits;
        bool const ok = fewest >= r.bound &&
                        static_cast<double>(o.failures) <= r.failures * static_cast<double>(total);
        if (!ok) ++failures;
        std::printf(
            "%-10s %-40s %-8s %7ld  failed %5ld  min %6.1f  median %6.1f  bound %4.0f  %s  "
            "worst %s\n",
            r.fn, r.name, metric_name(r.m), total, o.failures, fewest, med, r.bound,
            ok ? "ok  " : "FAIL", o.worst.c_str());
        if (md) {
            char failed_col[32] = "0";
            if (o.failures) {
                std::snprintf(failed_col, sizeof failed_col, "%.1f %%",
                              100.0 * static_cast<double>(o.failures) / static_cast<double>(total));
            }
            std::string name;  // a '|' in a cell is escaped
            for (char const *c = r.name; *c; ++c) {
                if (*c == '|') name += '\\';
                name += *c;
            }
            std::fprintf(md, "| `%s` | %s | %s | %ld | %s | %.1f | %.1f | %d | %.0f | `%s` |\n",
                         r.fn, name.c_str(), metric_name(r.m), total, failed_col, fewest, med,
                         static_cast<int>(std::floor(fewest * 0.30102999566398120)), r.bound,
                         o.worst.c_str());
        }
    }
    for (unmeasured_export const &u : unmeasured) {
        if (cfg.only) break;
        std::printf("%-10s not measured: %s (tests/bitetra)\n", u.name, u.why);
        if (md) std::fprintf(md, "| `%s` | (not measured: %s) | | | | | | | | |\n", u.name, u.why);
    }
    if (md) std::fclose(md);
    for (std::size_t i = 0; i < nplots; ++i) {
        if (plot_out[i].plot.empty()) continue;
        std::string const path = std::string(cfg.plot) + "/" + plots[i].fn + ".dat";
        std::FILE *f = std::fopen(path.c_str(), "w");
        if (!f) {
            std::perror(path.c_str());
            return 2;
        }
        for (auto const &pt : plot_out[i].plot)
            std::fprintf(f, "%.17g %.3f\n", pt.first, pt.second);
        std::fclose(f);
    }
    if (failures) {
        std::printf("accuracy: %d range(s) below their bound (seed 0x%" PRIX64 ")\n", failures,
                    cfg.seed);
    }
    return cfg.check && failures ? 1 : 0;
}
