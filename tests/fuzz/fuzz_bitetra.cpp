// Fuzz target of bitetra: every element-wise, binary, conversion and
// comparison export of the library (the IEEE-grade arithmetic, square
// roots, exponentials and trigonometric functions, the logarithms, the
// conversions and comparisons), in the order of the export table
// (tests/fuzz/fuzz_picks.h).
//
// The first byte picks the export; the rest gives the sizes and the words
// of the arguments, over the whole binary64 range (raw bit patterns, special
// values, any exponent, words that are not normalised).  Each call must pass
// the checks of its shape (fuzz_shapes.hpp: return 0, stay inside its
// arrays, leave its inputs alone, give the same bits in place as out of
// place and element by element as for the whole array); then element i must
// be:
//   - for an IEEE-grade export (ddadd ... qdatan2, the table ieee_exports
//     below): the exact result of the operation on the values of the
//     operands, computed by MPFR, within the bound of docs/bitetra.md under
//     the accuracy rule (relative for results of magnitude >= 2^-969
//     double-double, 2^-863 quad-double; below, 8 units of 2^-1074 plus the
//     relative part), normalised; a NaN result 0x7FF8000000000000 in every
//     word, an infinite or zero result with +0 lower words and the sign of
//     the exact result, an infinity exactly where the exact result reaches
//     2^1024 - 2^970; the answers of C99 Annex F at special arguments; and
//     on the identity domain of a function the bits of the defined export
//     it names;
//   - the bits of the sine and cosine exports (ddsincos, qdsincos);
//   - the fixed answer of a special argument (logarithm);
//   - the nearest double-double or the exact value of the argument's words
//     (conversions, against MPFR);
//   - the exact order of the operands' values (comparisons).
//   - for the rounding functions, copysign, fmod and remainder (the table
//     exact_exports): the exact result on the operands' values from MPFR,
//     normalised (fmod and remainder: its canonical words), the signs of
//     zeros and the special values of C.
// Every check finds its reference on the first input or fails: an
// IEEE-grade export of the table without an entry below, an entry without
// its export, or a defined export of an identity domain that is not linked.
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "tests/fuzz/fuzz_shapes.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using namespace bt_fuzz;

namespace {

// The fixed answers of the logarithm.
void check_log(char const *name, int k, double const *x, double const *r) {
    // Negative infinity counts as bad here because it is below zero, while -0.0 is not and falls
    // to the zero case. A NaN or infinity in a lower word spoils the argument whatever the leading
    // word is.
    bool bad = std::isnan(x[0]) || x[0] < 0.0;
    for (int j = 1; j < k; ++j) bad = bad || !std::isfinite(x[j]);
    if (bad) {
        for (int j = 0; j < k; ++j) {
            // Compared as bits because isnan would also accept another sign or payload.
            expect(to_bits(r[j]) == 0x7FF8000000000000ull, "not the NaN 0x7FF8000000000000", name);
        }
    } else if (x[0] == 0.0 || std::isinf(x[0])) {
        // Both zeros compare equal to 0.0, so +0 and -0 must each give minus infinity; only plus
        // infinity can reach this branch otherwise.
        double const inf = std::numeric_limits<double>::infinity();
        expect(same(r[0], x[0] == 0.0 ? -inf : inf), "wrong infinity", name);
        for (int j = 1; j < k; ++j) expect(same(r[j], 0.0), "lower word not +0", name);
    } else if (bt_acc::normalised(x, k)) {
        // Only finiteness is asked of an ordinary argument, not accuracy. One that is not
        // normalised gets no check here beyond the NaN rule below.
        for (int j = 0; j < k; ++j) expect(std::isfinite(r[j]), "non-finite logarithm", name);
    }
    // Covers the arguments that no branch above settles: once one word of the result is NaN, all k
    // words must be that same NaN.
    bool any_nan = false;
    for (int j = 0; j < k; ++j) any_nan = any_nan || std::isnan(r[j]);
    for (int j = 0; any_nan && j < k; ++j) {
        expect(to_bits(r[j]) == 0x7FF8000000000000ull, "a NaN other than 0x7FF8000000000000", name);
    }
}

// x rounded to the nearest binary64 as IEEE 754 rounds (subnormals,
// overflow).
double nearest_double(mpfr_srcptr x) {
    mpfr_exp_t const emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    bt_mp::number t(53);
    int inex = mpfr_set(t.v, x, MPFR_RNDN);
    inex = mpfr_check_range(t.v, inex, MPFR_RNDN);
    mpfr_subnormalize(t.v, inex, MPFR_RNDN);
    double const d = mpfr_get_d(t.v, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

constexpr mpfr_prec_t exact_bits = 2200;  // any sum of binary64 words exactly

bool all_finite(double const *w, int k) {
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(w[j])) return false;
    }
    return true;
}

// A conversion of the k words x into got (the other type's words).
void check_convert(char const *name, int k, double const *x, double const *got) {
    int const kr = bt_other_k(k);
    double want[4] = {0.0, 0.0, 0.0, 0.0};
    if (!all_finite(x, k)) {
        double v = x[0];
        for (int j = 1; j < k; ++j) v += x[j];
        bool const nan = std::isnan(v);
        for (int j = 0; j < kr; ++j) {
            want[j] = nan ? bt_guard::from_bits(0x7FF8000000000000ull) : j == 0 ? v : 0.0;
        }
    } else {
        bt_mp::number v(exact_bits);
        bt_mp::set_sum(v.v, x, k);
        want[0] = nearest_double(v.v);
        if (std::isfinite(want[0])) {
            mpfr_sub_d(v.v, v.v, want[0], MPFR_RNDN);
            want[1] = nearest_double(v.v) + 0.0;
        }
        if (want[0] == 0.0) {
            bool negative_zeros = true;
            for (int j = 0; j < k; ++j)
                negative_zeros = negative_zeros && to_bits(x[j]) == to_bits(-0.0);
            want[0] = negative_zeros ? -0.0 : 0.0;
        }
    }
    for (int j = 0; j < kr; ++j) {
        expect(to_bits(got[j]) == to_bits(want[j]),
               kr == 2 ? "not the nearest double-double" : "not the exact value", name);
    }
}

// A comparison of the k words of x with those of y.
void check_compare(char const *name, int k, double const *x, double const *y, std::int32_t got) {
    if (!all_finite(x, k) || !all_finite(y, k)) {
        double u = x[0], v = y[0];
        for (int j = 1; j < k; ++j) {
            u += x[j];
            v += y[j];
        }
        if (std::isnan(u) || std::isnan(v)) expect(got == 2, "not unordered", name);
        return;
    }
    bt_mp::number u(exact_bits), v(exact_bits);
    bt_mp::set_sum(u.v, x, k);
    bt_mp::set_sum(v.v, y, k);
    int const c = mpfr_cmp(u.v, v.v);
    expect(got == (c < 0 ? -1 : c > 0 ? 1 : 0), "not the exact order", name);
}

// ---------------------------------------------------------------------------
// The IEEE-grade exports
// ---------------------------------------------------------------------------

enum class ieee_op {
    add,
    sub,
    mul,
    div,
    sqrt,
    exp,
    sin,
    cos,
    tan,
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
    atan2,
    cbrt,
    hypot,
    pow,
    erf,
    erfc,
    tgamma,
    lgamma
};

// An IEEE-grade export: its operation, the relative bound of docs/bitetra.md
// in bits, the bound for an argument whose words leave gaps (bt_acc::tight
// fails on its canonical form) where the docs claim less, and the defined
// export whose bits it gives on its identity domain (none for the
// arithmetic and qdsqrtv, which claim no such domain).  qdexpv, qdsinv,
// qdcosv, qdtanv: arguments whose words leave gaps keep about 200 bits on the
// identity domain, as the defined kernels do on such words (docs/bitetra.md;
// the accuracy report measures 198.8 for qdexpv, fuzzing found 199.4 for
// qdsinv), held to 196.
struct ieee_export {
    char const *name;
    ieee_op op;
    double bound;
    double gapped_bound;
    char const *peer;
};

ieee_export const ieee_exports[] = {
    {"ddadd", ieee_op::add, 104, 104, nullptr},
    {"ddsub", ieee_op::sub, 104, 104, nullptr},
    {"ddmul", ieee_op::mul, 103, 103, nullptr},
    {"dddiv", ieee_op::div, 103, 103, nullptr},
    {"qdadd", ieee_op::add, 208, 208, nullptr},
    {"qdsub", ieee_op::sub, 208, 208, nullptr},
    {"qdmul", ieee_op::mul, 206, 206, nullptr},
    {"qddiv", ieee_op::div, 206, 206, nullptr},
    {"ddsqrtv", ieee_op::sqrt, 103, 103, "ddsqrt"},
    {"qdsqrtv", ieee_op::sqrt, 206, 206, nullptr},
    {"ddexpv", ieee_op::exp, 100, 100, "ddexp"},
    {"qdexpv", ieee_op::exp, 204, 196, "qdexp"},
    {"ddsinv", ieee_op::sin, 100, 100, "ddsin"},
    {"ddcosv", ieee_op::cos, 100, 100, "ddcos"},
    {"ddtanv", ieee_op::tan, 100, 100, "ddtan"},
    {"qdsinv", ieee_op::sin, 204, 196, "qdsin"},
    {"qdcosv", ieee_op::cos, 204, 196, "qdcos"},
    {"qdtanv", ieee_op::tan, 204, 196, "qdtan"},
    {"ddlog1p", ieee_op::log1p, 100, 100, nullptr},
    {"qdlog1p", ieee_op::log1p, 204, 204, nullptr},
    {"ddlog2", ieee_op::log2, 100, 100, nullptr},
    {"qdlog2", ieee_op::log2, 204, 204, nullptr},
    {"ddlog10", ieee_op::log10, 100, 100, nullptr},
    {"qdlog10", ieee_op::log10, 204, 204, nullptr},
    {"ddasinh", ieee_op::asinh, 100, 100, nullptr},
    {"qdasinh", ieee_op::asinh, 204, 204, nullptr},
    {"ddacosh", ieee_op::acosh, 100, 100, nullptr},
    {"qdacosh", ieee_op::acosh, 204, 204, nullptr},
    {"ddatanh", ieee_op::atanh, 100, 100, nullptr},
    {"qdatanh", ieee_op::atanh, 204, 204, nullptr},
    {"ddexpm1", ieee_op::expm1, 100, 100, nullptr},
    {"qdexpm1", ieee_op::expm1, 204, 204, nullptr},
    {"ddexp2", ieee_op::exp2, 100, 100, nullptr},
    {"qdexp2", ieee_op::exp2, 204, 204, nullptr},
    {"ddsinh", ieee_op::sinh, 100, 100, nullptr},
    {"qdsinh", ieee_op::sinh, 204, 204, nullptr},
    {"ddcosh", ieee_op::cosh, 100, 100, nullptr},
    {"qdcosh", ieee_op::cosh, 204, 204, nullptr},
    {"ddtanh", ieee_op::tanh, 100, 100, nullptr},
    {"qdtanh", ieee_op::tanh, 204, 204, nullptr},
    {"ddatan", ieee_op::atan, 100, 100, nullptr},
    {"ddasin", ieee_op::asin, 100, 100, nullptr},
    {"ddacos", ieee_op::acos, 100, 100, nullptr},
    {"ddatan2", ieee_op::atan2, 100, 100, nullptr},
    {"qdatan", ieee_op::atan, 204, 196, nullptr},
    {"qdasin", ieee_op::asin, 204, 196, nullptr},
    {"qdacos", ieee_op::acos, 204, 196, nullptr},
    {"qdatan2", ieee_op::atan2, 204, 196, nullptr},
    {"ddcbrt", ieee_op::cbrt, 102, 102, nullptr},
    {"qdcbrt", ieee_op::cbrt, 205, 205, nullptr},
    {"ddhypot", ieee_op::hypot, 102, 102, nullptr},
    {"qdhypot", ieee_op::hypot, 205, 205, nullptr},
    {"ddpower", ieee_op::pow, 100, 100, nullptr},
    {"ddadd", ieee_op::add, 104, 104, nullptr},
    {"ddsub", ieee_op::sub, 104, 104, nullptr},
    {"ddmul", ieee_op::mul, 103, 103, nullptr},
    {"dddiv", ieee_op::div, 103, 103, nullptr},
    {"qdadd", ieee_op::add, 208, 208, nullptr},
    {"qdsub", ieee_op::sub, 208, 208, nullptr},
    {"qdmul", ieee_op::mul, 206, 206, nullptr},
    {"qddiv", ieee_op::div, 206, 206, nullptr},
    {"ddsqrtv", ieee_op::sqrt, 103, 103, "ddsqrt"},
    {"qdsqrtv", ieee_op::sqrt, 206, 206, nullptr},
    {"ddexpv", ieee_op::exp, 100, 100, "ddexp"},
    {"qdexpv", ieee_op::exp, 204, 196, "qdexp"},
    {"ddsinv", ieee_op::sin, 100, 100, "ddsin"},
    {"ddcosv", ieee_op::cos, 100, 100, "ddcos"},
    {"ddtanv", ieee_op::tan, 100, 100, "ddtan"},
    {"qdsinv", ieee_op::sin, 204, 196, "qdsin"},
    {"qdcosv", ieee_op::cos, 204, 196, "qdcos"},
    {"qdtanv", ieee_op::tan, 204, 196, "qdtan"},
    {"ddlog1p", ieee_op::log1p, 100, 100, nullptr},
    {"qdlog1p", ieee_op::log1p, 204, 204, nullptr},
    {"ddlog2", ieee_op::log2, 100, 100, nullptr},
    {"qdlog2", ieee_op::log2, 204, 204, nullptr},
    {"ddlog10", ieee_op::log10, 100, 100, nullptr},
    {"qdlog10", ieee_op::log10, 204, 204, nullptr},
    {"ddasinh", ieee_op::asinh, 100, 100, nullptr},
    {"qdasinh", ieee_op::asinh, 204, 204, nullptr},
    {"ddacosh", ieee_op::acosh, 100, 100, nullptr},
    {"qdacosh", ieee_op::acosh, 204, 204, nullptr},
    {"ddatanh", ieee_op::atanh, 100, 100, nullptr},
    {"qdatanh", ieee_op::atanh, 204, 204, nullptr},
    {"dderf", ieee_op::erf, 100, 100, nullptr},
    {"dderfc", ieee_op::erfc, 100, 100, nullptr},
    {"ddtgamma", ieee_op::tgamma, 100, 100, nullptr},
    {"ddlgamma", ieee_op::lgamma, 100, 100, nullptr},
    {"qderf", ieee_op::erf, 204, 196, nullptr},
    {"qderfc", ieee_op::erfc, 204, 196, nullptr},
    {"qdtgamma", ieee_op::tgamma, 200, 196, nullptr},
    {"qdlgamma", ieee_op::lgamma, 200, 196, nullptr},
};

bool is_ieee_kernel(bt_export const &x) {
    return std::strncmp(x.kernel, "ieee_", 5) == 0 &&
           (bt_is_shape(&x, "binary") || bt_is_shape(&x, "elementwise"));
}

bool is_arith(ieee_op o) {
    return o == ieee_op::add || o == ieee_op::sub || o == ieee_op::mul || o == ieee_op::div;
}

// The operations of two operands: the arithmetic, atan2, the hypotenuse and
// the power (their operands' values taken as the arithmetic takes them).
bool is_binary(ieee_op o) {
    return is_arith(o) || o == ieee_op::atan2 || o == ieee_op::hypot || o == ieee_op::pow;
}
// The entry of an exact export (rounding, copysign, remainders; below).
struct exact_export;
exact_export const *exact_entry(char const *name);

// The entry of x, checked against the export table on the first input: every
// bitetra export of an IEEE-grade kernel (binary or element-wise) has an
// entry, every entry an export of such a kernel that is linked, and every
// defined export an entry names is linked with the same number of words.
ieee_export const *ieee_entry(bt_export const &x) {
    static bool const checked = [] {
        for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
            bt_export const &e = bt_exports[i];
            if (std::strcmp(e.library, "bitetra") != 0 || !is_ieee_kernel(e)) continue;
            bool found = exact_entry(e.name) != nullptr;
            for (ieee_export const &t : ieee_exports)
                found = found || std::strcmp(t.name, e.name) == 0;
            expect(found, "an IEEE-grade export without checks in the fuzz target", e.name);
        }
        for (ieee_export const &t : ieee_exports) {
            bt_export const *const e = bt_export_named(t.name);
            expect(e != nullptr && std::strcmp(e->library, "bitetra") == 0 && is_ieee_kernel(*e),
                   "not an IEEE-grade export of bitetra", t.name);
            expect(bt_export_fn(e) != nullptr, "an IEEE-grade export is not linked", t.name);
            expect(bt_is_shape(e, "binary") == is_binary(t.op), "of the wrong shape", t.name);
            if (t.peer != nullptr) {
                bt_export const *const p = bt_export_named(t.peer);
                expect(p != nullptr && bt_export_regular(p) && p->k == e->k &&
                           (bt_is_shape(p, "scalar") || bt_is_shape(p, "elementwise")),
                       "the defined export of an identity domain is not in the table", t.peer);
                expect(bt_export_fn(p) != nullptr,
                       "the defined export of an identity domain is not linked", t.peer);
            }
        }
        return true;
    }();
    (void)checked;
    for (ieee_export const &t : ieee_exports) {
        if (std::strcmp(t.name, x.name) == 0) return &t;
    }
    return nullptr;
}

constexpr std::uint64_t NAN_BITS = 0x7FF8000000000000ull;

// Whether the words pass the normalisation check of the IEEE-grade kernels,
// fl(w[j] + w[j+1]) = w[j] for every j (false for a NaN or infinite word).
bool passes(double const *w, int k) {
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(w[j])) return false;
    }
    for (int j = 0; j + 1 < k; ++j) {
        if (w[j] + w[j + 1] != w[j]) return false;
    }
    return true;
}

// The canonical form c of the finite words w: w itself when the words pass
// the normalisation check, else each word the binary64 nearest to what the
// words before it leave of their exact sum (exact for two words; a leading
// word beyond DBL_MAX is an infinity, with +0 below it).
void canonical_words(double const *w, int k, double *c) {
    if (passes(w, k)) {
        std::copy(w, w + k, c);
        return;
    }
    bt_mp::number s(exact_bits);
    bt_mp::set_sum(s.v, w, k);
    c[0] = nearest_double(s.v) + 0.0;
    for (int j = 1; j < k; ++j) {
        mpfr_sub_d(s.v, s.v, c[j - 1], MPFR_RNDN);  // exact
        c[j] = std::isinf(c[0]) ? 0.0 : nearest_double(s.v) + 0.0;
    }
}

// v = the value of the k words w as the arithmetic and the square roots
// take it: a NaN word, or infinite words of both signs, NaN; other infinite
// words that infinity; finite words the value of their canonical form.  A
// zero value has the sign of the leading word when every lower word is a
// zero, +0 when non-zero words cancel.
void arith_value(mpfr_ptr v, double const *w, int k) {
    if (!all_finite(w, k)) {
        bt_mp::set_sum(v, w, k);
        return;
    }
    double c[4];
    canonical_words(w, k, c);
    bt_mp::set_sum(v, c, k);
    if (mpfr_zero_p(v)) {
        bool lower_zero = true;
        for (int j = 1; j < k; ++j) lower_zero = lower_zero && w[j] == 0.0;
        mpfr_set_zero(v, lower_zero && std::signbit(w[0]) ? -1 : 1);
    }
}

// Whether the value of the finite words w, in its canonical form, has words
// with gaps (bt_acc::tight fails: a lower word far below half an ulp of the
// word before).
bool gapped(double const *w, int k) {
    double c[4];
    canonical_words(w, k, c);
    return std::isfinite(c[0]) && !bt_acc::tight(c, k);
}

// v = the value of the words as the exponentials and the trigonometric
// functions take it: their exact sum, normalised or not (a zero sum -0 only
// when every word is -0; NaN and infinities as above).
void function_value(mpfr_ptr v, double const *w, int k) {
    bt_mp::set_sum(v, w, k);
}

// y = o(a, b) (o(a) for a function) on MPFR values, IEEE special values
// included (MPFR gives those of IEEE 754: inf - inf NaN, x / -0 -inf, the
// signs of zeros in round-to-nearest).  A sum or difference is exact.
void ieee_reference(ieee_op o, mpfr_ptr y, mpfr_srcptr a, mpfr_srcptr b) {
    switch (o) {
        case ieee_op::add:
            mpfr_add(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::sub:
            mpfr_sub(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::mul:
            mpfr_mul(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::div:
            mpfr_div(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::sqrt:
            mpfr_sqrt(y, a, MPFR_RNDN);
            break;
        case ieee_op::exp:
            mpfr_exp(y, a, MPFR_RNDN);
            break;
        case ieee_op::sin:
            mpfr_sin(y, a, MPFR_RNDN);
            break;
        case ieee_op::cos:
            mpfr_cos(y, a, MPFR_RNDN);
            break;
        case ieee_op::tan:
            mpfr_tan(y, a, MPFR_RNDN);
            break;
        case ieee_op::log1p:
            mpfr_log1p(y, a, MPFR_RNDN);
            break;
        case ieee_op::log2:
            mpfr_log2(y, a, MPFR_RNDN);
            break;
        case ieee_op::log10:
            mpfr_log10(y, a, MPFR_RNDN);
            break;
        case ieee_op::asinh:
            mpfr_asinh(y, a, MPFR_RNDN);
            break;
        case ieee_op::acosh:
            mpfr_acosh(y, a, MPFR_RNDN);
            break;
        case ieee_op::atanh:
            mpfr_atanh(y, a, MPFR_RNDN);
            break;
        case ieee_op::expm1:
            mpfr_expm1(y, a, MPFR_RNDN);
            break;
        case ieee_op::exp2:
            mpfr_exp2(y, a, MPFR_RNDN);
            break;
        case ieee_op::sinh:
            mpfr_sinh(y, a, MPFR_RNDN);
            break;
        case ieee_op::cosh:
            mpfr_cosh(y, a, MPFR_RNDN);
            break;
        case ieee_op::tanh:
            mpfr_tanh(y, a, MPFR_RNDN);
            break;
        case ieee_op::atan:
            mpfr_atan(y, a, MPFR_RNDN);
            break;
        case ieee_op::asin:
            mpfr_asin(y, a, MPFR_RNDN);
            break;
        case ieee_op::acos:
            mpfr_acos(y, a, MPFR_RNDN);
            break;
        case ieee_op::atan2:  // C99 Annex F's special values, as MPFR gives them
            mpfr_atan2(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::cbrt:
            mpfr_cbrt(y, a, MPFR_RNDN);
            break;
        case ieee_op::hypot:  // +inf when either is infinite, even with a NaN
            mpfr_hypot(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::pow:  // the special cases of C99's pow
            mpfr_pow(y, a, b, MPFR_RNDN);
            break;
        case ieee_op::erf:
            mpfr_erf(y, a, MPFR_RNDN);
            break;
        case ieee_op::erfc:
            mpfr_erfc(y, a, MPFR_RNDN);
            break;
        case ieee_op::tgamma:
            mpfr_gamma(y, a, MPFR_RNDN);
            break;
        case ieee_op::lgamma: {
            int sign = 0;
            mpfr_lgamma(y, &sign, a, MPFR_RNDN);
            break;
        }
    }
}

// The answers of C99 Annex F at the special arguments, leading words (the
// lower words +0; a NaN answer 0x7FF8000000000000 in every word; a NaN
// argument gives NaN).
struct special_row {
    ieee_op op;
    std::uint64_t pos_zero, neg_zero, pos_inf, neg_inf;
};
special_row const special_rows[] = {
    {ieee_op::sqrt, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull, NAN_BITS},
    {ieee_op::exp, 0x3FF0000000000000ull, 0x3FF0000000000000ull, 0x7FF0000000000000ull,
     0x0000000000000000ull},
    {ieee_op::sin, 0x0000000000000000ull, 0x8000000000000000ull, NAN_BITS, NAN_BITS},
    {ieee_op::cos, 0x3FF0000000000000ull, 0x3FF0000000000000ull, NAN_BITS, NAN_BITS},
    {ieee_op::tan, 0x0000000000000000ull, 0x8000000000000000ull, NAN_BITS, NAN_BITS},
    {ieee_op::log1p, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull, NAN_BITS},
    {ieee_op::log2, 0xFFF0000000000000ull, 0xFFF0000000000000ull, 0x7FF0000000000000ull, NAN_BITS},
    {ieee_op::log10, 0xFFF0000000000000ull, 0xFFF0000000000000ull, 0x7FF0000000000000ull, NAN_BITS},
    {ieee_op::asinh, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull,
     0xFFF0000000000000ull},
    {ieee_op::acosh, NAN_BITS, NAN_BITS, 0x7FF0000000000000ull, NAN_BITS},
    {ieee_op::atanh, 0x0000000000000000ull, 0x8000000000000000ull, NAN_BITS, NAN_BITS},
    {ieee_op::expm1, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull,
     0xBFF0000000000000ull},
    {ieee_op::exp2, 0x3FF0000000000000ull, 0x3FF0000000000000ull, 0x7FF0000000000000ull,
     0x0000000000000000ull},
    {ieee_op::sinh, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull,
     0xFFF0000000000000ull},
    {ieee_op::cosh, 0x3FF0000000000000ull, 0x3FF0000000000000ull, 0x7FF0000000000000ull,
     0x7FF0000000000000ull},
    {ieee_op::tanh, 0x0000000000000000ull, 0x8000000000000000ull, 0x3FF0000000000000ull,
     0xBFF0000000000000ull},
    {ieee_op::cbrt, 0x0000000000000000ull, 0x8000000000000000ull, 0x7FF0000000000000ull,
     0xFFF0000000000000ull},
    {ieee_op::erf, 0x0000000000000000ull, 0x8000000000000000ull, 0x3FF0000000000000ull,
     0xBFF0000000000000ull},
    {ieee_op::erfc, 0x3FF0000000000000ull, 0x3FF0000000000000ull, 0x0000000000000000ull,
     0x4000000000000000ull},
    {ieee_op::tgamma, 0x7FF0000000000000ull, 0xFFF0000000000000ull, 0x7FF0000000000000ull,
     NAN_BITS},
    {ieee_op::lgamma, 0x7FF0000000000000ull, 0x7FF0000000000000ull, 0x7FF0000000000000ull,
     0x7FF0000000000000ull},
};

// Prints the operands and the result of a failing element and stops.
[[noreturn]] void ieee_fail(char const *what, char const *name, int k, double const *a,
                            double const *b, bool binary, double const *r, double bits,
                            double bound) {
    auto words = [k](char const *label, double const *w) {
        std::fprintf(stderr, " %s", label);
        for (int j = 0; j < k; ++j) std::fprintf(stderr, " 0x%016" PRIX64, to_bits(w[j]));
    };
    std::fprintf(stderr, "fuzz: %s:", name);
    words("a", a);
    if (binary) words("b", b);
    words("gives", r);
    if (bound > 0.0) std::fprintf(stderr, ": %.1f bits, bound %.0f", bits, bound);
    std::fprintf(stderr, "\n");
    fail(what, name);
}

// 2^1024 - 2^970, where a leading word rounds beyond DBL_MAX.
void overflow_threshold(mpfr_ptr t) {
    mpfr_set_ui_2exp(t, 1, 1024, MPFR_RNDN);
    bt_mp::number d(64);
    mpfr_set_ui_2exp(d, 1, 970, MPFR_RNDN);
    mpfr_sub(t, t, d, MPFR_RNDN);
}

// Whether the argument lies on the identity domain of docs/bitetra.md,
// where the function gives the bits of its defined export: normalised
// words and
//   ddsqrtv  a leading word in [2^-900, 2^996];
//   ddexpv   |a_hi| < 8;  qdexpv |a0| < 32;
//   sin, cos, tan  a non-zero leading word, |x| <= 3, for cos and tan also
//            |x -+ pi/2| >= 1/16, and for a quad-double x farther than
//            2^-24 or nearer than 2^-28 from every multiple of pi/1024 (each
//            limit with a margin of 2^-10 of itself, far above the error of
//            the kernels' binary64 estimate of that distance).
bool on_identity_domain(ieee_op o, int k, double const *a, mpfr_srcptr x) {
    if (!bt_acc::normalised(a, k)) return false;
    switch (o) {
        case ieee_op::sqrt:
            return k == 2 && 0x1p-900 <= a[0] && a[0] <= 0x1p996;
        case ieee_op::exp:
            return std::fabs(a[0]) < (k == 2 ? 8.0 : 32.0);
        case ieee_op::sin:
        case ieee_op::cos:
        case ieee_op::tan:
            break;
        default:
            return false;
    }
    if (a[0] == 0.0 || mpfr_cmpabs_ui(x, 3) > 0) return false;
    bt_mp::number t(bt_mp::PREC), pi(bt_mp::PREC);
    mpfr_const_pi(pi, MPFR_RNDN);
    if (o != ieee_op::sin) {  // ||x| - pi/2| >= 1/16
        mpfr_abs(t, x, MPFR_RNDN);
        bt_mp::number half_pi(bt_mp::PREC);
        mpfr_div_2ui(half_pi, pi, 1, MPFR_RNDN);
        mpfr_sub(t, t, half_pi, MPFR_RNDN);
        mpfr_abs(t, t, MPFR_RNDN);
        if (mpfr_cmp_d(t, 0.0625) < 0) return false;
    }
    if (k == 4) {  // the distance from the nearest multiple of pi/1024
        mpfr_mul_ui(t, x, 1024, MPFR_RNDN);
        mpfr_div(t, t, pi, MPFR_RNDN);
        bt_mp::number n(bt_mp::PREC);
        mpfr_round(n, t);
        mpfr_sub(t, t, n, MPFR_RNDN);
        mpfr_abs(t, t, MPFR_RNDN);
        mpfr_mul(t, t, pi, MPFR_RNDN);
        mpfr_div_ui(t, t, 1024, MPFR_RNDN);
        bool const near = mpfr_cmp_d(t, 0x1p-28 * (1.0 - 0x1p-10)) <= 0;
        bool const far = mpfr_cmp_d(t, 0x1p-24 * (1.0 + 0x1p-10)) >= 0;
        return near || far;
    }
    return true;
}

// The defined export's result for the one argument a.
void peer_result(char const *peer, int k, double const *a, double *r) {
    bt_export const &p = *bt_export_named(peer);
    cells a1[4], r1[4], none[4], e = make_cells(0);
    for (int j = 0; j < 4; ++j) {
        a1[j] = make_cells(j < k ? 1 : 0, j < k ? a[j] : 0.0);
        r1[j] = make_cells(j < k ? 1 : 0);
        none[j] = make_cells(0);
    }
    std::int32_t const one[2] = {1, 1};
    bool const scalar = bt_is_shape(&p, "scalar");
    std::vector<cells *> const ins = all_of(a1, k);
    watched(p.name, joined(ins, all_of(r1, k)), ins,
            scalar ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{1, 1},
            scalar ? nullptr : one, [&] {
                return call_shape(p, r1, none, a1, none, e, scalar ? nullptr : &one[0],
                                  scalar ? nullptr : &one[1]);
            });
    for (int j = 0; j < k; ++j) r[j] = r1[j][0];
}

// Whether the finite words r of a result are normalised as docs/bitetra.md
// says: a double-double hi = fl(hi + lo); a quad-double |c(k+1)| <=
// ulp(ck)/2 (the canonical form of a value may hold a lower word of exactly
// half an ulp, with the rest of the opposite sign, where fl(ck + c(k+1))
// rounds away from ck); a zero word only zeros below it.
bool result_normalised(double const *r, int k) {
    if (k == 2) return bt_acc::normalised(r, k);
    for (int j = 0; j + 1 < k; ++j) {
        double const c = std::fabs(r[j]);
        double const next = std::nextafter(c, std::numeric_limits<double>::infinity());
        double const up = std::isinf(next) ? 0x1p971 : next - c;  // 0 for a zero word
        if (std::fabs(r[j + 1]) > 0.5 * up || (c == 0.0 && r[j + 1] != 0.0)) return false;
    }
    return true;
}

// One element of an IEEE-grade export: operands a (and b), result r.
void check_ieee(ieee_export const &t, int k, double const *a, double const *b, double const *r) {
    char const *const name = t.name;
    bool const binary = is_binary(t.op);
    auto bad = [&](char const *what, double bits = 0.0, double bound = 0.0) {
        ieee_fail(what, name, k, a, b, binary, r, bits, bound);
    };
    bool const arith_rule = binary || t.op == ieee_op::sqrt || t.op == ieee_op::cbrt;
    bt_mp::number x(exact_bits), z(exact_bits);
    (arith_rule ? arith_value : function_value)(x.v, a, k);
    if (binary) arith_value(z.v, b, k);
    bt_mp::number y(binary && (t.op == ieee_op::add || t.op == ieee_op::sub) ? exact_bits + 64
                                                                             : bt_mp::PREC);
    ieee_reference(t.op, y.v, x.v, z.v);

    // Special arguments of a function: the table (the inverse trigonometric
    // functions: MPFR's answers, checked as any other result below).
    bool const tabled = t.op != ieee_op::atan && t.op != ieee_op::asin && t.op != ieee_op::acos;
    if (!binary && tabled && (mpfr_nan_p(x.v) || mpfr_inf_p(x.v) || mpfr_zero_p(x.v))) {
        std::uint64_t want = NAN_BITS;
        for (special_row const &s : special_rows) {
            if (s.op != t.op || mpfr_nan_p(x.v)) continue;
            bool const neg = mpfr_signbit(x.v) != 0;
            want =
                mpfr_zero_p(x.v) ? (neg ? s.neg_zero : s.pos_zero) : (neg ? s.neg_inf : s.pos_inf);
        }
        for (int j = 0; j < k; ++j) {
            std::uint64_t const w = j == 0 || want == NAN_BITS ? want : 0;
            if (to_bits(r[j]) != w) bad("not the answer of C99 Annex F at a special argument");
        }
        return;
    }
    if (mpfr_nan_p(y.v)) {
        for (int j = 0; j < k; ++j) {
            if (to_bits(r[j]) != NAN_BITS) bad("not the NaN 0x7FF8000000000000 in every word");
        }
        return;
    }
    for (int j = 0; j < k; ++j) {
        if (std::isnan(r[j])) bad("a NaN word where the exact result is a number");
    }
    bool const negative = mpfr_signbit(y.v) != 0;
    auto is_signed_zero_or_inf = [&](double lead) {
        if (to_bits(r[0]) != to_bits(negative ? -lead : lead)) return false;
        for (int j = 1; j < k; ++j) {
            if (to_bits(r[j]) != 0) return false;
        }
        return true;
    };
    double const inf = std::numeric_limits<double>::infinity();
    if (mpfr_zero_p(y.v)) {
        if (!is_signed_zero_or_inf(0.0)) bad("not the zero of the exact result, lower words +0");
        return;
    }
    // Infinities: at and beyond 2^1024 - 2^970.  The double-double
    // arithmetic, the tangent, the hypotenuse, the power and gamma decide on
    // their computed value, so there the results within the bound of the
    // threshold may fall either side.
    bt_mp::number limit(64), mag(mpfr_get_prec(y.v));  // |y| exactly
    overflow_threshold(limit.v);
    mpfr_abs(mag, y.v, MPFR_RNDN);
    bool const band = (binary && k == 2) || t.op == ieee_op::tan || t.op == ieee_op::hypot ||
                      t.op == ieee_op::pow || t.op == ieee_op::tgamma || t.op == ieee_op::lgamma;
    if (std::isinf(r[0])) {
        if (!is_signed_zero_or_inf(inf))
            bad("not the infinity of the exact result, lower words +0");
        // limit (1 - 2^-bound) in the band, exactly (1 - 2^-bound is no
        // binary64), else limit.
        bt_mp::number low(bt_mp::PREC), part(bt_mp::PREC);
        mpfr_mul_2si(part, limit, -static_cast<long>(t.bound), MPFR_RNDN);
        mpfr_sub(low, limit, part, MPFR_RNDN);
        if (!band) mpfr_set(low, limit, MPFR_RNDN);
        if (mpfr_cmp(mag, low) < 0) bad("an infinity below the overflow threshold");
        return;
    }
    if (mpfr_inf_p(y.v) || mpfr_cmp(mag, limit) >= 0) {
        bt_mp::number high(bt_mp::PREC), part(bt_mp::PREC);
        mpfr_mul_2si(part, limit, -static_cast<long>(t.bound), MPFR_RNDN);
        mpfr_add(high, limit, part, MPFR_RNDN);
        if (!band) mpfr_set(high, limit, MPFR_RNDN);
        if (mpfr_inf_p(y.v) || mpfr_cmp(mag, high) >= 0)
            bad("not infinite at the overflow threshold");
    }
    // A number: normalised, zero lower words +0, within the bound.
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(r[j])) bad("a non-finite word where the exact result is a number");
    }
    if (!result_normalised(r, k)) bad("the result is not normalised");
    for (int j = 1; j < k; ++j) {
        if (r[j] == 0.0 && to_bits(r[j]) != 0) bad("a zero lower word that is not +0");
    }
    if (r[0] == 0.0 && std::signbit(r[0]) != negative) bad("a zero of the wrong sign");
    bt_mp::number got(exact_bits), err(bt_mp::PREC), allow(bt_mp::PREC);
    bt_mp::set_sum(got.v, r, k);
    mpfr_sub(err, got, y, MPFR_RNDN);
    mpfr_abs(err, err, MPFR_RNDN);
    double const bound = t.gapped_bound < t.bound && gapped(a, k) ? t.gapped_bound : t.bound;
    mpfr_mul_2si(allow, mag, -static_cast<long>(bound), MPFR_RNDN);
    if (mpfr_cmp_d(mag, k == 2 ? 0x1p-969 : 0x1p-863) < 0) {
        mpfr_add_d(allow, allow, 8 * 0x1p-1074, MPFR_RNDN);  // the accuracy rule's floor
    }
    if (mpfr_cmp(err, allow) > 0) {
        bad("result below its accuracy bound", bt_mp::bits_of(err, mag), bound);
    }
    // The bits of the defined export on the identity domain, but for a zero
    // lower word, which bitetra gives as +0 (the defined square root can
    // leave -0 there).
    if (t.peer != nullptr && on_identity_domain(t.op, k, a, x.v)) {
        double p[4];
        peer_result(t.peer, k, a, p);
        for (int j = 1; j < k; ++j) {
            p[j] = p[j] == 0.0 ? 0.0 : p[j];
        }
        for (int j = 0; j < k; ++j) {
            if (to_bits(p[j]) != to_bits(r[j])) {
                bad("not the bits of the defined export on its identity domain");
            }
        }
    }
}

// One element of ddsincos / qdsincos: the bits of ddsinv and ddcosv
// (qdsinv, qdcosv) on the argument a; s the first result, c the second.
void check_sincos(char const *name, int k, double const *a, double const *s, cells const *c,
                  std::size_t i) {
    expect(std::strstr(name, "sincos") != nullptr, "a dual export without checks", name);
    double ps[4], pc[4];
    peer_result(k == 2 ? "ddsinv" : "qdsinv", k, a, ps);
    peer_result(k == 2 ? "ddcosv" : "qdcosv", k, a, pc);
    for (int j = 0; j < k; ++j) {
        expect(to_bits(ps[j]) == to_bits(s[j]), "not the bits of the sine export", name);
        expect(to_bits(pc[j]) == to_bits(c[j][i]), "not the bits of the cosine export", name);
    }
}

// ---------------------------------------------------------------------------
// The exact exports: rounding to integers, copysign, fmod and remainder
// ---------------------------------------------------------------------------

enum class exact_op { floor, ceil, trunc, round, rint, copysign, fmod, remainder };

struct exact_export {
    char const *name;
    exact_op op;
};

exact_export const exact_exports[] = {
    {"ddfloor", exact_op::floor}, {"ddceil", exact_op::ceil},
    {"ddtrunc", exact_op::trunc}, {"ddround", exact_op::round},
    {"ddrint", exact_op::rint},   {"ddcopysign", exact_op::copysign},
    {"ddfmod", exact_op::fmod},   {"ddremainder", exact_op::remainder},
    {"qdfloor", exact_op::floor}, {"qdceil", exact_op::ceil},
    {"qdtrunc", exact_op::trunc}, {"qdround", exact_op::round},
    {"qdrint", exact_op::rint},   {"qdcopysign", exact_op::copysign},
    {"qdfmod", exact_op::fmod},   {"qdremainder", exact_op::remainder},
};

exact_export const *exact_entry(char const *name) {
    for (exact_export const &t : exact_exports) {
        if (std::strcmp(t.name, name) == 0) return &t;
    }
    return nullptr;
}

// Whether zero words stand for -0: a leading -0 and zeros below it.
bool negative_zero_words(double const *w, int k) {
    bool z = to_bits(w[0]) == to_bits(-0.0);
    for (int j = 1; j < k; ++j) z = z && w[j] == 0.0;
    return z;
}

// The canonical words of the exact value v (each the binary64 nearest to
// what the words before it leave; an infinite leading word with +0 below).
void canonical_of(mpfr_srcptr v, int k, double *c) {
    bt_mp::number s(exact_bits);
    mpfr_set(s.v, v, MPFR_RNDN);
    for (int j = 0; j < k; ++j) {
        c[j] = j > 0 && std::isinf(c[0]) ? 0.0 : nearest_double(s.v) + 0.0;
        if (!std::isinf(c[j])) mpfr_sub_d(s.v, s.v, c[j], MPFR_RNDN);
    }
}

void check_exact(exact_export const &t, int k, double const *a, double const *b, double const *r) {
    char const *const name = t.name;
    bool const binary =
        t.op == exact_op::copysign || t.op == exact_op::fmod || t.op == exact_op::remainder;
    auto bad = [&](char const *what) { ieee_fail(what, name, k, a, b, binary, r, 0.0, 0.0); };
    auto words_are = [&](double const *w) {
        for (int j = 0; j < k; ++j) {
            if (to_bits(r[j]) != to_bits(w[j])) return false;
        }
        return true;
    };
    double const nan = bt_guard::from_bits(NAN_BITS);
    double const nans[4] = {nan, nan, nan, nan};
    double sa = a[0], sb = b[0];
    for (int j = 1; j < k; ++j) {
        sa += a[j];
        sb += b[j];
    }
    bool const fa = all_finite(a, k);
    bool const fb = all_finite(b, k);
    bt_mp::number x(exact_bits), y(exact_bits), v(exact_bits);
    bt_mp::set_sum(x.v, a, k);
    bt_mp::set_sum(y.v, b, k);
    bool const xneg = fa && (mpfr_zero_p(x.v) ? negative_zero_words(a, k) : mpfr_sgn(x.v) < 0);
    double want[4] = {0.0, 0.0, 0.0, 0.0};
    if (t.op == exact_op::copysign) {
        bool const flip_to = std::signbit(b[0]);
        if (!fa) {
            if (std::isnan(sa)) {
                if (!words_are(nans)) bad("not the NaN 0x7FF8000000000000 in every word");
                return;
            }
            want[0] = flip_to ? -std::fabs(sa) : std::fabs(sa);
        } else {
            if (passes(a, k)) {
                for (int j = 0; j < k; ++j) want[j] = j == 0 ? a[0] : a[j] + 0.0;
            } else {
                canonical_of(x.v, k, want);
                if (want[0] == 0.0) want[0] = negative_zero_words(a, k) ? -0.0 : 0.0;
            }
            if (std::signbit(want[0]) != flip_to) {
                for (int j = 0; j < k; ++j) want[j] = -want[j];
            }
            for (int j = 1; j < k; ++j) want[j] += 0.0;
        }
        if (!words_are(want)) bad("not the value of a with the sign of b");
        return;
    }
    if (t.op == exact_op::fmod || t.op == exact_op::remainder) {
        if (!fa || std::isnan(sb) || (fb && mpfr_zero_p(y.v))) {
            if (!words_are(nans)) bad("not the NaN 0x7FF8000000000000 in every word");
            return;
        }
        if (!fb) {
            canonical_of(x.v, k, want);
        } else {
            int const inexact = t.op == exact_op::fmod ? mpfr_fmod(v.v, x.v, y.v, MPFR_RNDN)
                                                       : mpfr_remainder(v.v, x.v, y.v, MPFR_RNDN);
            expect(inexact == 0, "MPFR's remainder not exact", name);
            canonical_of(v.v, k, want);
        }
        if (want[0] == 0.0) want[0] = xneg ? -0.0 : 0.0;
        if (!words_are(want)) bad("not the canonical words of the exact remainder");
        return;
    }
    // The rounding functions.
    if (!fa) {
        if (std::isnan(sa)) {
            if (!words_are(nans)) bad("not the NaN 0x7FF8000000000000 in every word");
        } else {
            want[0] = sa;
            if (!words_are(want)) bad("not the infinity, lower words +0");
        }
        return;
    }
    switch (t.op) {
        case exact_op::floor:
            mpfr_floor(v.v, x.v);
            break;
        case exact_op::ceil:
            mpfr_ceil(v.v, x.v);
            break;
        case exact_op::trunc:
            mpfr_trunc(v.v, x.v);
            break;
        case exact_op::round:
            mpfr_round(v.v, x.v);
            break;
        default:
            mpfr_rint(v.v, x.v, MPFR_RNDN);
            break;
    }
    bt_mp::number limit(64), mag(exact_bits);
    overflow_threshold(limit.v);
    mpfr_abs(mag.v, v.v, MPFR_RNDN);
    if (mpfr_cmp(mag.v, limit.v) >= 0) {
        want[0] = mpfr_sgn(v.v) < 0 ? -HUGE_VAL : HUGE_VAL;
        if (!words_are(want)) bad("not the infinity of a value beyond the threshold");
        return;
    }
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(r[j])) bad("a non-finite word where the exact result is a number");
    }
    bt_mp::number got(exact_bits);
    bt_mp::set_sum(got.v, r, k);
    if (mpfr_cmp(got.v, v.v) != 0) {
        double c[4];
        canonical_of(v.v, k, c);
        if (!words_are(c)) bad("neither the exact integer nor its canonical words");
    }
    if (!result_normalised(r, k)) bad("the result is not normalised");
    for (int j = 1; j < k; ++j) {
        if (r[j] == 0.0 && to_bits(r[j]) != 0) bad("a zero lower word that is not +0");
    }
    if (r[0] == 0.0 && std::signbit(r[0]) != xneg) bad("a zero of the wrong sign");
}

void fuzz(input &in, bt_export const &x) {
    shape_call const c = fuzz_shape(in, x);
    bool const is_log =
        std::strcmp(x.kernel, "dd_log") == 0 || std::strcmp(x.kernel, "qd_log") == 0;
    ieee_export const *const ieee = ieee_entry(x);
    exact_export const *const exact = exact_entry(x.name);
    bool const convert = bt_is_shape(&x, "convert");
    bool const compare = bt_is_shape(&x, "compare");
    bool const dual = bt_is_shape(&x, "dual");
    expect(ieee != nullptr || exact != nullptr || is_log || convert || compare || dual,
           "an export without checks", x.name);
    bool const binary = bt_is_shape(&x, "binary") || compare;
    int const k = c.k;
    int const kr = convert ? bt_other_k(k) : compare ? 0 : k;
    for (std::size_t i = 0; i < c.count; ++i) {
        double a[4] = {}, b[4] = {}, got[4] = {};
        for (int j = 0; j < k; ++j) {
            a[j] = c.a[j][i];
            if (binary) b[j] = c.b[j][i];
        }
        for (int j = 0; j < kr; ++j) got[j] = c.r[j][i];
        if (dual) {
            check_sincos(x.name, k, a, got, c.s, i);
        } else if (convert) {
            check_convert(x.name, k, a, got);
        } else if (compare) {
            check_compare(x.name, k, a, b, c.code(i));
        } else if (is_log) {
            check_log(x.name, k, a, got);
        } else if (exact != nullptr) {
            check_exact(*exact, k, a, b, got);
        } else {
            check_ieee(*ieee, k, a, b, got);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    in.clean = pick >= 128;
    bt_export const &x = picked("bitetra", pick);
    expect(bt_export_fn(&x) != nullptr, "a picked export is not linked", x.name);
    fuzz(in, x);
    return 0;
}
