// Accuracy against MPFR: the argument ranges of every export and the bound,
// in bits, that each export keeps on each range (the oracle and the error
// measures are tests/support/mpfr.hpp).
//
// The accuracy report (tests/accuracy/accuracy.cpp) samples every range and checks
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
#ifndef BINOTETRA_TESTS_ACCURACY_RANGES_HPP
#define BINOTETRA_TESTS_ACCURACY_RANGES_HPP

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bt_acc {

// ---------------------------------------------------------------------------
// Ranges and bounds
// ---------------------------------------------------------------------------

enum class metric { rel, mixed, sum, forward, backward, residual, lu };

// The strings are literals with static storage, so a caller may keep the pointer and must not free
// it. They spell the measures exactly as the header comment lists them, which lets a printed
// result be looked up there.
inline char const *metric_name(metric m) {
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when a measure is added to the enum without a name. A default would silence that
    // warning.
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
    // Reached only when m holds a value that is none of the enumerators, for instance after a cast
    // from an integer. The fallback is a printable string instead of a null pointer, so a caller
    // that formats the result needs no check of its own.
    return "?";
}

// How a range draws its arguments.
//   uniform    x uniform in [lo, hi]
//   log_sym    |x| log-uniform in [lo, hi], either sign
//   log_pos    x log-uniform in [lo, hi]
//   bits       x uniform among the binary64 numbers in [lo, hi] (0 <= lo),
//              for a few ulps around an edge, or every binade alike
// For qdpow, [lo, hi] is the exponent (uniform: an integer in [lo, hi];
// log_sym: |N| log-uniform in [lo, hi], either sign) and the argument x is
// drawn uniformly from +-[xlo, xhi], or for kind::near_one next to 1.  For
// the reductions [lo, hi] is the element count and `kind` says how the
// elements are drawn; for the matrix routines [lo, hi] is the order and
// `kind` the class of matrix.
enum class sampling { uniform, log_sym, log_pos, bits };

// The kind also fixes what xlo and xhi of a row mean, so a row has to be read with its kind in
// mind. Four kinds steer the lookups below: one_plus changes the test in inside(), near_one the
// test of the base in bound_pow(), gapped selects rows in bound_at(), and tiny drops rows in
// least_bound(). A new kind that gives lo and hi another meaning needs a branch in inside() too.
enum class kind {
    // The plain case: the argument comes straight from lo, hi and the sampling. xlo and xhi are
    // then 0 in the table, except for qdpow, where they still carry the limits of |x| for the
    // base.
    none,
    // With no negative terms the sum of |t_i| equals |s|, so the measure `sum` is the plain
    // relative error on these rows. The same holds for an inner product, whose products are
    // positive as well.
    positive,    // elements uniform in (0, 1)
    // The norms use this kind with the measure `rel` instead of `sum`: their terms are squares,
    // which cannot cancel whatever the signs of the elements.
    mixed_sign,  // elements uniform in (-1, 1)
    // Elements come in pairs, which is why these rows start at lo = 2 and not at 1. The true sum
    // can be close to zero here, so a relative error would say little; dividing by the sum of
    // |t_i| keeps the measure meaningful.
    cancelling,  // pairs t, -t (1 + tiny), shuffled: the sum nearly cancels
    // The exponent span is stored in xlo and xhi stays 0. The sums use 500, the inner products and
    // norms 250, because a product doubles the exponent: 2^-250 times 2^-250 is 2^-500, so the
    // terms then cover the same 2^-500 .. 2^500 as those of the sums.
    wide,        // random signs, magnitudes log-uniform over [2^-wlo, 2^wlo]
    // xlo and xhi are negated exponents, so xlo is the larger number although it stands for the
    // smaller magnitude: 1074 and 900 mean 2^-1074 .. 2^-900. The product rows start at 537
    // because 2^-537 squared is 2^-1074, the smallest positive binary64 number. Almost no bits
    // survive there (2 for ddip), which is why least_bound() leaves this kind out.
    tiny,        // random signs, magnitudes log-uniform over [2^-xlo, 2^-xhi]
    // Only the order of the matrix is set by the row (lo, hi); xlo and xhi are 0. The condition
    // number is whatever the draw gives, so forward errors vary more than backward errors.
    random_mat,  // entries uniform in (-1, 1)
    // The condition number is taken from xhi, with xlo left at 0. A forward error grows with the
    // condition while a backward error does not: for ddgauss the forward bound falls from 91 bits
    // on random matrices to 69 at cond 1e10, while the backward bound is 102 and 103.
    cond_mat,    // U diag(s) V^T, s geometric from 1 to 1/cond
    // These rows are kept apart from the others because gaps can cost an export many bits: qdsqrt
    // on [1/4, 4] keeps 207 bits for ordinary words and 156 with gaps. bound_at() never mixes the
    // two groups, so a low bound here does not loosen the check of ordinary arguments.
    gapped,      // elementary functions: each lower word 2^-g times a normalised
                 // one, g up to 60, so that the words leave gaps (see tight())
    near_one,    // qdpow: x = 1 - j 2^-53 or 1 + j 2^-52, j = 1 .. xhi (the
                 // binary64 neighbours of 1), lower words of either sign,
                 // often within 2^-20 of half an ulp of the word before
    one_plus,    // x = 1 + t, t drawn by the range's sampling (words rounded
                 // from the exact sum); xhi = 1: t = +-2^-e exactly, its
                 // lower words zero half the time
};

// One row of the table: an export, a region of its arguments and what is demanded there. The rows
// are written as positional initialisers, so the order of the fields is part of the format.
// Several neighbouring fields are double, and swapping two of them or inserting a new one between
// them would compile and silently shift the numbers of every row.
struct range {
    // Matched with strcmp, so it has to be the exact spelling that the callers pass. A misspelt
    // name raises no error: the lookups find no row, return 0 and thereby demand nothing. An
    // export usually has several rows, and their ranges may overlap.
    char const *fn;  // export name
    // A label for people; the lookups below do not read it. It may be rounder than the numbers, as
    // in "[700, 709)", whose hi is 708.9, so the limits that count are lo and hi. When a limit is
    // changed the label has to be changed by hand.
    char const *name;
    // Besides the drawing, this decides how inside() compares: log_sym rows test |x|, the other
    // three test x with its sign. Changing it therefore also changes which arguments the row is
    // held responsible for.
    sampling how;
    // Both ends belong to the range. The unit depends on the row: the argument itself for most
    // elementary functions, |x - 1| for kind::one_plus, the exponent for qdpow, and the number of
    // elements or the matrix order for the linear algebra routines.
    double lo, hi;
    // An export can have rows with different measures over the same arguments, such as ddsin with
    // `rel` near zero and `mixed` on [-10, 10]. Bounds of different measures are not comparable,
    // so bound_at() and least_bound() look at one measure at a time.
    metric m;
    // A larger number is a stricter demand: 102 bits means an error of at most 2^-102, about
    // 2e-31. The value may exceed the 106 bits of two 53-bit words, because the words can leave a
    // gap; ddcos below 2^-60, where the result is next to 1, is held to 173. A bound of 0 appears
    // in the rows where every result is allowed to fail.
    double bound;  // bits every result keeps on this range (see below)
    // Read together with xlo and xhi. For rows of an elementary function it is `none`, `gapped`,
    // `one_plus` or, for qdpow alone, `near_one`; the remaining kinds describe vectors and
    // matrices.
    kind k;
    // Two more cases: for kind::near_one xhi is the largest j (64 in the table) and not a limit of
    // the base, and for kind::one_plus xhi = 1 selects the exact powers of two. Where a row has no
    // use for them they are 0.
    double xlo, xhi;  // qdpow: the base; wide: the exponent span; cond_mat: cond
    // A fraction between 0 and 1, not a percentage. The 0.54 of the double-double trigonometric
    // rows from 2.83e16 to 5.66e16 fits a measured share of about 0.44, since 1.2 * 0.44 + 0.01 =
    // 0.538. failure_allowed() only asks whether it is above 0, because a single argument cannot
    // be checked against a share.
    double failures;  // the fraction of failed results allowed (see failed())
};

// A result that is no value: a NaN or infinite word, or one of the fixed
// answers of the trigonometric functions for a failed argument reduction,
// (0, 10) and (0, 20) in double-double, (0, 0, 0, 1) in quad-double.
inline bool failed(double const *y, int k) {
    // k is the number of words of the result and has to be 2 or 4. Any value other than 2 goes on
    // to the quad-double test at the end, which reads y[0] to y[3] whatever k says.
    for (int i = 0; i < k; ++i) {
        // All words are looked at, not just the leading one, because a NaN or an infinity can sit
        // in a lower word behind a finite first word. An overflow to infinity counts as a failure
        // in the same way as a NaN. Compiler options that assume finite arithmetic may fold this
        // test away, so code that includes this header should be built without them.
        if (!std::isfinite(y[i])) {
            return true;
        }
    }
    // The fixed answers cannot be mistaken for a real value. In a normalised double-double the
    // first word is the rounded sum of both, so the number 10 is held as (10, 0) and never as (0,
    // 10). Exact comparison is right because the words are constants, not computed values. A true
    // zero, (0, 0), is not a failure.
    if (k == 2) {
        return y[0] == 0.0 && (y[1] == 10.0 || y[1] == 20.0);
    }
    // The same reasoning for four words: the value 1 is normalised as (1, 0, 0, 0), so a 1 behind
    // three zeros can only be the failure mark. The comparisons with 0.0 hold for -0.0 too.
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
    // The table is built on the first call and not changed afterwards; since C++11 that first
    // initialisation is safe when several threads arrive together. As the function is inline, all
    // translation units of a program share this one object. The order of the rows does not affect
    // the lookups, which take a minimum or ask whether some row qualifies, so rows can be grouped
    // by library.
    static std::vector<range> const table = {
        // clang-format off
        // ---- binofun
        {"ddsqrtv", "[1/4, 4]", sampling::uniform, 0.25, 4.0, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddsqrtv", "2^-900 .. 2^996 (the bits of ddsqrt)", sampling::log_pos, 0x1p-900, 0x1p996, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddsqrtv", "2^996 .. DBL_MAX", sampling::log_pos, 0x1p996, 0x1.fffffffffffffp1023, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddsqrtv", "2^-1022 .. 2^-900", sampling::log_pos, 0x1p-1022, 0x1p-900, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddsqrtv", "2^-1074 .. 2^-1022 (subnormal arguments)", sampling::log_pos, 0x1p-1074, 0x1p-1022, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddsqrt", "[1/4, 4]", sampling::uniform, 0.25, 4.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "2^-100 .. 2^100", sampling::log_pos, 0x1p-100, 0x1p100, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "1e-290 .. 1e-200", sampling::log_pos, 1e-290, 1e-200, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "1e200 .. 1e308", sampling::log_pos, 1e200, 1e308, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsqrt", "2^-1000 .. 1e-290 (the lower word of the iterate underflows)", sampling::log_pos, 0x1p-1000, 1e-290, metric::rel, 73, kind::none, 0, 0, 0},
        {"ddsqrt", "2^-1074 .. 2^-1000 (down to the subnormals)", sampling::log_pos, 0x1p-1074, 0x1p-1000, metric::rel, 50, kind::none, 0, 0, 0},
        {"ddsqrt", "0x1.ffffff7ffffffp+1023 .. DBL_MAX (the steps on a/4)", sampling::bits, 0x1.ffffff7ffffffp+1023, 0x1.fffffffffffffp+1023, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddexp", "2^-60 .. 2^-20", sampling::log_sym, 0x1p-60, 0x1p-20, metric::rel, 105, kind::none, 0, 0, 0},
        {"ddexp", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 112, kind::none, 0, 0, 0},
        {"ddexp", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddexp", "[-100, 100]", sampling::uniform, -100.0, 100.0, metric::rel, 97, kind::none, 0, 0, 0},
        {"ddexp", "[700, 709)", sampling::uniform, 700.0, 708.9, metric::rel, 94, kind::none, 0, 0, 0},
        {"ddexp", "[-670, -100]", sampling::uniform, -670.0, -100.0, metric::rel, 94, kind::none, 0, 0, 0},
        {"ddexp", "[-708, -670] (subnormal low word)", sampling::uniform, -708.0, -670.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"ddsin", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddsin", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 120, kind::none, 0, 0, 0},
        {"ddsin", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddsin", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddsin", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddsin", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddsin", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 101, kind::none, 0, 0, 0},
        {"ddsin", "1e30 .. 2^106 (to the end of the reduction's range)", sampling::log_sym, 1e30, 0x1.fffffffffffffp105, metric::mixed, 91, kind::none, 0, 0, 0.02},
        {"ddsin", "2^106 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p106, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        {"ddcos", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddcos", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 173, kind::none, 0, 0, 0},
        {"ddcos", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddcos", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddcos", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddcos", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddcos", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 98, kind::none, 0, 0, 0},
        {"ddcos", "1e30 .. 2^106 (to the end of the reduction's range)", sampling::log_sym, 1e30, 0x1.fffffffffffffp105, metric::mixed, 93, kind::none, 0, 0, 0.02},
        {"ddcos", "2^106 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p106, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        {"ddtan", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddtan", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 119, kind::none, 0, 0, 0},
        {"ddtan", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddtan", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 102, kind::none, 0, 0, 0},
        {"ddtan", "10 .. 2.8e16", sampling::log_sym, 10.0, 2.8e16, metric::mixed, 103, kind::none, 0, 0, 0},
        {"ddtan", "2.83e16 .. 5.66e16 (x / 2 pi in [2^52, 2^53))", sampling::log_sym, 2.83e16, 5.66e16, metric::mixed, 103, kind::none, 0, 0, 0.54},
        {"ddtan", "5.7e16 .. 1e30", sampling::log_sym, 5.7e16, 1e30, metric::mixed, 101, kind::none, 0, 0, 0},
        {"ddtan", "1e30 .. 2^106 (to the end of the reduction's range)", sampling::log_sym, 1e30, 0x1.fffffffffffffp105, metric::mixed, 99, kind::none, 0, 0, 0.02},
        {"ddtan", "2^106 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p106, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        // ---- binolin
        {"ddsum", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 99, kind::positive, 0, 0, 0},
        {"ddsum", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 102, kind::mixed_sign, 0, 0, 0},
        {"ddsum", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 103, kind::cancelling, 0, 0, 0},
        {"ddsum", "magnitudes 2^-500 .. 2^500, n <= 64", sampling::uniform, 1, 64, metric::sum, 102, kind::wide, 500, 0, 0},
        {"ddsum", "magnitudes 2^-1074 .. 2^-900, n <= 64 (near underflow)", sampling::uniform, 1, 64, metric::sum, 101, kind::tiny, 1074, 900, 0},
        {"ddip", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 99, kind::positive, 0, 0, 0},
        {"ddip", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 102, kind::mixed_sign, 0, 0, 0},
        {"ddip", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 103, kind::cancelling, 0, 0, 0},
        {"ddip", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::sum, 102, kind::wide, 250, 0, 0},
        {"ddip", "magnitudes 2^-537 .. 2^-450, n <= 64 (products near underflow)", sampling::uniform, 1, 64, metric::sum, 2, kind::tiny, 537, 450, 0},
        {"ddnorm_two", "n <= 1000", sampling::uniform, 1, 1000, metric::rel, 100, kind::mixed_sign, 0, 0, 0},
        {"ddnorm_two", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::rel, 102, kind::wide, 250, 0, 0},
        {"ddnorm_two", "magnitudes 2^-537 .. 2^-450, n <= 64 (squares near underflow)", sampling::uniform, 1, 64, metric::rel, 1, kind::tiny, 537, 450, 0},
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
        {"qdsqrt", "2^-900 .. 1e-250 (the lower words of the iterate underflow)", sampling::log_pos, 0x1p-900, 1e-250, metric::rel, 173, kind::none, 0, 0, 0},
        {"qdsqrt", "7.47e-301 .. 2^-900 (the lower words of the iterate underflow)", sampling::log_pos, 0x1.000001p-997, 0x1p-900, metric::rel, 76, kind::none, 0, 0, 0},
        {"qdsqrt", "2^-1074 .. 7.46e-301 (NaN: the iterate squared underflows)", sampling::log_pos, 0x1p-1074, 0x1p-997, metric::rel, 0, kind::none, 0, 0, 1.0},
        {"qdsqrt", "1e200 .. 1e255", sampling::log_pos, 1e200, 1e255, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdsqrt", "1e255 .. 1.3e300 (the iterate squared underflows)", sampling::log_pos, 1e255, 1.3e300, metric::rel, 75, kind::none, 0, 0, 0},
        {"qdsqrt", "2^997 .. 2^1024 (NaN: above the splitting limit)", sampling::log_pos, 0x1p997, 0x1.fffffffffffffp1023, metric::rel, 0, kind::none, 0, 0, 1.0},
        {"qdsqrt", "[1/4, 4] (words with gaps)", sampling::uniform, 0.25, 4.0, metric::rel, 156, kind::gapped, 0, 0, 0},
        {"qdsqrtv", "[1/4, 4]", sampling::uniform, 0.25, 4.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "2^-1074 .. 2^1024, every binade alike", sampling::bits, 0x1p-1074, 0x1.fffffffffffffp1023, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "2^-620 .. 2^-580 (the edges of the fast path)", sampling::log_pos, 0x1p-620, 0x1p-580, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "2^580 .. 2^620 (the edges of the fast path)", sampling::log_pos, 0x1p580, 0x1p620, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "2^-1074 .. 2^-1022, subnormals", sampling::bits, 0x1p-1074, 0x1p-1022, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "DBL_MAX - 256 ulps .. DBL_MAX", sampling::bits, 0x1.fffffffffff00p+1023, 0x1.fffffffffffffp+1023, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdsqrtv", "[1/4, 4] (words with gaps)", sampling::uniform, 0.25, 4.0, metric::rel, 206, kind::gapped, 0, 0, 0},
        {"qdsqrtv", "2^-1000 .. 2^1000 (words with gaps)", sampling::log_pos, 0x1p-1000, 0x1p1000, metric::rel, 206, kind::gapped, 0, 0, 0},
        {"ddcbrt", "[-8, 8]", sampling::uniform, -8.0, 8.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddcbrt", "2^-1074 .. 2^1024, every binade alike", sampling::bits, 0x1p-1074, 0x1.fffffffffffffp1023, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddcbrt", "2^-1074 .. 2^-1022, subnormals", sampling::bits, 0x1p-1074, 0x1p-1022, metric::rel, 102, kind::none, 0, 0, 0},
        {"qdcbrt", "[-8, 8]", sampling::uniform, -8.0, 8.0, metric::rel, 205, kind::none, 0, 0, 0},
        {"qdcbrt", "2^-1074 .. 2^1024, every binade alike", sampling::bits, 0x1p-1074, 0x1.fffffffffffffp1023, metric::rel, 205, kind::none, 0, 0, 0},
        {"qdcbrt", "2^-1074 .. 2^-1022, subnormals", sampling::bits, 0x1p-1074, 0x1p-1022, metric::rel, 205, kind::none, 0, 0, 0},
        {"qdcbrt", "2^-1000 .. 2^1000 (words with gaps)", sampling::log_pos, 0x1p-1000, 0x1p1000, metric::rel, 205, kind::gapped, 0, 0, 0},
        {"qdexp", "2^-60 .. 2^-20", sampling::log_sym, 0x1p-60, 0x1p-20, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdexp", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 220, kind::none, 0, 0, 0},
        {"qdexp", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 208, kind::none, 0, 0, 0},
        {"qdexp", "[-100, 100]", sampling::uniform, -100.0, 100.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexp", "[700, 709)", sampling::uniform, 700.0, 708.9, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdexp", "[-590, -100]", sampling::uniform, -590.0, -100.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdexp", "[-708, -590] (subnormal lower words)", sampling::uniform, -708.0, -590.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"qdexp", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 161, kind::gapped, 0, 0, 0},
        {"qdpow", "N = 2..16, x in +-[1/2, 2]", sampling::uniform, 2, 16, metric::rel, 158, kind::none, 0.5, 2.0, 0},
        {"qdpow", "N = 17..1000, x in +-[0.9, 1.1]", sampling::uniform, 17, 1000, metric::rel, 158, kind::none, 0.9, 1.1, 0},
        {"qdpow", "N = -1000..-1, x in +-[0.9, 1.1]", sampling::uniform, -1000, -1, metric::rel, 158, kind::none, 0.9, 1.1, 0},
        {"qdpow", "N = 2, x in +-[2^-449, 2^-430] (squares near underflow)", sampling::uniform, 2, 2, metric::rel, 172, kind::none, 0x1p-449, 0x1p-430, 0},
        {"qdpow", "N = 2, x in +-[2^-500, 2^-449] (lower words of the square subnormal)", sampling::uniform, 2, 2, metric::rel, 72, kind::none, 0x1p-500, 0x1p-449, 0},
        {"qdpow", "N in +-[1, 2^40], x in +-[1 - 2^-40, 1 + 2^-40]", sampling::uniform, -0x1p40, 0x1p40, metric::rel, 158, kind::none, 1.0 - 0x1p-40, 1.0 + 0x1p-40, 0},
        {"qdpow", "N in +-[2, 2^31 - 1], x = 1 - j 2^-53 or 1 + j 2^-52, j <= 64", sampling::log_sym, 2, 0x1p31 - 1, metric::rel, 158, kind::near_one, 0, 64, 0},
        {"qdsin", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 180, kind::none, 0, 0, 0},
        {"qdsin", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdsin", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 180, kind::none, 0, 0, 0},
        {"qdsin", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 180, kind::none, 0, 0, 0},
        {"qdsin", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 208, kind::none, 0, 0, 0},
        {"qdsin", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.36},
        {"qdsin", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0.02},
        {"qdsin", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdsin", "1e60 .. 2^212 (to the end of the reduction's range)", sampling::log_sym, 1e60, 0x1.fffffffffffffp211, metric::mixed, 202, kind::none, 0, 0, 0.02},
        {"qdsin", "2^212 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p212, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        {"qdsin", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 159, kind::gapped, 0, 0, 0},
        {"qdcos", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdcos", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 280, kind::none, 0, 0, 0},
        {"qdcos", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdcos", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 207, kind::none, 0, 0, 0},
        {"qdcos", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 208, kind::none, 0, 0, 0},
        {"qdcos", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.35},
        {"qdcos", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0.02},
        {"qdcos", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdcos", "1e60 .. 2^212 (to the end of the reduction's range)", sampling::log_sym, 1e60, 0x1.fffffffffffffp211, metric::mixed, 201, kind::none, 0, 0, 0.02},
        {"qdcos", "2^212 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p212, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        {"qdcos", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 160, kind::gapped, 0, 0, 0},
        {"qdtan", "2^-60 .. 2^-10", sampling::log_sym, 0x1p-60, 0x1p-10, metric::rel, 158, kind::none, 0, 0, 0},
        {"qdtan", "2^-1074 .. 2^-60", sampling::log_sym, 0x1p-1074, 0x1p-60, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdtan", "[-pi/4, pi/4]", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 158, kind::none, 0, 0, 0},
        {"qdtan", "[-10, 10]", sampling::uniform, -10.0, 10.0, metric::mixed, 158, kind::none, 0, 0, 0},
        {"qdtan", "10 .. 1.4e16", sampling::log_sym, 10.0, 1.4e16, metric::mixed, 209, kind::none, 0, 0, 0},
        {"qdtan", "1.42e16 .. 5.66e16 (x / 2 pi in [2^51, 2^53))", sampling::log_sym, 1.42e16, 5.66e16, metric::mixed, 209, kind::none, 0, 0, 0.35},
        {"qdtan", "5.7e16 .. 1.4e32", sampling::log_sym, 5.7e16, 1.4e32, metric::mixed, 207, kind::none, 0, 0, 0.02},
        {"qdtan", "1.4e32 .. 1e60", sampling::log_sym, 1.4e32, 1e60, metric::mixed, 207, kind::none, 0, 0, 0.03},
        {"qdtan", "1e60 .. 2^212 (to the end of the reduction's range)", sampling::log_sym, 1e60, 0x1.fffffffffffffp211, metric::mixed, 201, kind::none, 0, 0, 0.02},
        {"qdtan", "2^212 .. 2^1024 (beyond the reduction's range: the failure answer)", sampling::log_sym, 0x1p212, 0x1.fffffffffffffp1023, metric::mixed, 0, kind::none, 0, 0, 1.0},
        {"qdtan", "[-pi/4, pi/4] (words with gaps)", sampling::uniform, -0.7853981633974483, 0.7853981633974483, metric::rel, 158, kind::gapped, 0, 0, 0},
        // ---- tetralin
        {"qdsum", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 209, kind::positive, 0, 0, 0},
        {"qdsum", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 212, kind::mixed_sign, 0, 0, 0},
        {"qdsum", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 213, kind::cancelling, 0, 0, 0},
        {"qdsum", "magnitudes 2^-500 .. 2^500, n <= 64", sampling::uniform, 1, 64, metric::sum, 211, kind::wide, 500, 0, 0},
        {"qdsum", "magnitudes 2^-1074 .. 2^-900, n <= 64 (near underflow)", sampling::uniform, 1, 64, metric::sum, 211, kind::tiny, 1074, 900, 0},
        {"qdip", "positive, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 209, kind::positive, 0, 0, 0},
        {"qdip", "mixed signs, n <= 1000", sampling::uniform, 1, 1000, metric::sum, 210, kind::mixed_sign, 0, 0, 0},
        {"qdip", "cancelling, n <= 1000", sampling::uniform, 2, 1000, metric::sum, 210, kind::cancelling, 0, 0, 0},
        {"qdip", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::sum, 207, kind::wide, 250, 0, 0},
        {"qdip", "magnitudes 2^-537 .. 2^-450, n <= 64 (products near underflow)", sampling::uniform, 1, 64, metric::sum, 3, kind::tiny, 537, 450, 0},
        {"qdnorm_two", "n <= 1000", sampling::uniform, 1, 1000, metric::rel, 158, kind::mixed_sign, 0, 0, 0},
        {"qdnorm_two", "magnitudes 2^-250 .. 2^250, n <= 64", sampling::uniform, 1, 64, metric::rel, 158, kind::wide, 250, 0, 0},
        {"qdnorm_two", "magnitudes 2^-537 .. 2^-450, n <= 64 (squares near underflow)", sampling::uniform, 1, 64, metric::rel, 75, kind::tiny, 537, 450, 0.025},
        {"qdgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::backward, 209, kind::random_mat, 0, 0, 0},
        {"qdgauss", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 197, kind::random_mat, 0, 0, 0},
        {"qdgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::backward, 210, kind::cond_mat, 0, 1e10, 0},
        {"qdgauss", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 174, kind::cond_mat, 0, 1e10, 0},
        {"qdlu", "order 3..30, random", sampling::uniform, 3, 30, metric::lu, 206, kind::random_mat, 0, 0, 0},
        {"qdlu", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::lu, 206, kind::cond_mat, 0, 1e10, 0},
        {"qdinv", "order 3..30, random", sampling::uniform, 3, 30, metric::residual, 195, kind::random_mat, 0, 0, 0},
        {"qdinv", "order 3..30, random", sampling::uniform, 3, 30, metric::forward, 193, kind::random_mat, 0, 0, 0},
        {"qdinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::residual, 201, kind::cond_mat, 0, 1e10, 0},
        {"qdinv", "order 3..30, cond 1e10", sampling::uniform, 3, 30, metric::forward, 172, kind::cond_mat, 0, 1e10, 0},
        // ---- bitetra (the logarithm, whose bounds stay at or above the
        // 2^-100 and 2^-204 that bitetra.h states; its other exports give
        // the bits of exports and kernels measured above: see `unmeasured`
        // in accuracy.cpp)
        {"ddexpv", "[-8, 8] (the bits of ddexp)", sampling::uniform, -8.0, 8.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddexpv", "[8, 709.78) to the overflow threshold", sampling::uniform, 8.0, 709.782712893383, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddexpv", "[-671.7, -8]", sampling::uniform, -671.7, -8.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddexpv", "709.78 - 2^-30 .. the overflow threshold", sampling::uniform, 709.782712893383 - 0x1p-30, 709.782712893383, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddexpv", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 101, kind::gapped, 0, 0, 0},
        {"ddexpv", "[-708.3, -671.7] (results below 2^-969, absolute 2^-1074)", sampling::uniform, -708.3, -671.7, metric::rel, 51, kind::none, 0, 0, 0},
        {"qdexpv", "[-32, 32] (the bits of qdexp)", sampling::uniform, -32.0, 32.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexpv", "[32, 709.78) to the overflow threshold", sampling::uniform, 32.0, 709.782712893383, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexpv", "[-598, -32]", sampling::uniform, -598.0, -32.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexpv", "709.78 - 2^-30 .. the overflow threshold", sampling::uniform, 709.782712893383 - 0x1p-30, 709.782712893383, metric::rel, 206, kind::none, 0, 0, 0},
        {"qdexpv", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 161, kind::gapped, 0, 0, 0},
        {"qdexpv", "[-708.3, -598] (results below 2^-863, absolute 2^-1074)", sampling::uniform, -708.3, -598.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"ddlog", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddlog", "0.01 .. 100", sampling::log_pos, 0.01, 100.0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddlog", "[1/2, 2]", sampling::uniform, 0.5, 2.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddlog", "1 - 64 2^-53 .. 1 + 64 2^-52, 1 +- k ulp", sampling::bits, 1.0 - 64 * 0x1p-53, 1.0 + 64 * 0x1p-52, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddlog", "1 +- 2^-e, e = 1 .. 106", sampling::log_sym, 0x1p-106, 0x1p-1, metric::rel, 101, kind::one_plus, 0, 1, 0},
        {"ddlog", "1 + t, 2^-130 <= |t| <= 2^-1", sampling::log_sym, 0x1p-130, 0x1p-1, metric::rel, 101, kind::one_plus, 0, 0, 0},
        {"ddlog", "sqrt 2 +- 64 ulps, the reduction edge", sampling::bits, 0x1.6a09e667f3b8dp+0, 0x1.6a09e667f3c0dp+0, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddlog", "sqrt 1/2 +- 64 ulps, the reduction edge", sampling::bits, 0x1.6a09e667f3b8dp-1, 0x1.6a09e667f3c0dp-1, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddlog", "1 + 1.5/64 +- 64 ulps, between two reduction points", sampling::bits, 0x1.05fffffffffc0p+0, 0x1.0600000000040p+0, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddlog", "DBL_MIN +- 256 ulps", sampling::bits, 0x0.fffffffffff00p-1022, 0x1.0000000000100p-1022, metric::rel, 104, kind::none, 0, 0, 0},
        {"ddlog", "2^-1074 .. 2^-1022, subnormals", sampling::bits, 0x1p-1074, 0x1p-1022, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddlog", "DBL_MAX - 256 ulps .. DBL_MAX", sampling::bits, 0x1.fffffffffff00p+1023, 0x1.fffffffffffffp+1023, metric::rel, 105, kind::none, 0, 0, 0},
        {"qdlog", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 211, kind::none, 0, 0, 0},
        {"qdlog", "0.01 .. 100", sampling::log_pos, 0.01, 100.0, metric::rel, 211, kind::none, 0, 0, 0},
        {"qdlog", "[1/2, 2]", sampling::uniform, 0.5, 2.0, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdlog", "1 - 64 2^-53 .. 1 + 64 2^-52, 1 +- k ulp", sampling::bits, 1.0 - 64 * 0x1p-53, 1.0 + 64 * 0x1p-52, metric::rel, 211, kind::none, 0, 0, 0},
        {"qdlog", "1 +- 2^-e, e = 1 .. 212", sampling::log_sym, 0x1p-212, 0x1p-1, metric::rel, 212, kind::one_plus, 0, 1, 0},
        {"qdlog", "1 + t, 2^-250 <= |t| <= 2^-1", sampling::log_sym, 0x1p-250, 0x1p-1, metric::rel, 211, kind::one_plus, 0, 0, 0},
        {"qdlog", "sqrt 2 +- 64 ulps, the reduction edge", sampling::bits, 0x1.6a09e667f3b8dp+0, 0x1.6a09e667f3c0dp+0, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdlog", "sqrt 1/2 +- 64 ulps, the reduction edge", sampling::bits, 0x1.6a09e667f3b8dp-1, 0x1.6a09e667f3c0dp-1, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdlog", "1 + 1.5/64 +- 64 ulps, between two reduction points", sampling::bits, 0x1.05fffffffffc0p+0, 0x1.0600000000040p+0, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdlog", "DBL_MIN +- 256 ulps", sampling::bits, 0x0.fffffffffff00p-1022, 0x1.0000000000100p-1022, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdlog", "2^-1074 .. 2^-1022, subnormals", sampling::bits, 0x1p-1074, 0x1p-1022, metric::rel, 211, kind::none, 0, 0, 0},
        {"qdlog", "DBL_MAX - 256 ulps .. DBL_MAX", sampling::bits, 0x1.fffffffffff00p+1023, 0x1.fffffffffffffp+1023, metric::rel, 214, kind::none, 0, 0, 0},
        {"ddlog1p", "2^-960 .. 2^-7, next to 0", sampling::log_sym, 0x1p-960, 0x1p-7, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlog1p", "0.01 .. 1e300", sampling::log_pos, 0.01, 1e300, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlog1p", "-0.999 .. -0.01, toward -1", sampling::uniform, -0.999, -0.01, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlog2", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlog2", "1 + t, 2^-130 <= |t| <= 2^-1", sampling::log_sym, 0x1p-130, 0x1p-1, metric::rel, 100, kind::one_plus, 0, 0, 0},
        {"ddlog10", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlog10", "1 + t, 2^-130 <= |t| <= 2^-1", sampling::log_sym, 0x1p-130, 0x1p-1, metric::rel, 100, kind::one_plus, 0, 0, 0},
        {"ddasinh", "2^-960 .. 2^1000, either sign", sampling::log_sym, 0x1p-960, 0x1p1000, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddasinh", "0.01 .. 100, either sign", sampling::log_sym, 0.01, 100.0, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddacosh", "1 + 2^-40 .. 2^1000", sampling::log_pos, 0x1.0000000001p0, 0x1p1000, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddacosh", "1 + t, 2^-130 <= t <= 2^-1", sampling::log_pos, 0x1p-130, 0x1p-1, metric::rel, 100, kind::one_plus, 0, 0, 0},
        {"ddatanh", "2^-960 .. 0.5, either sign", sampling::log_sym, 0x1p-960, 0.5, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddatanh", "0.5 .. 1 - 2^-40", sampling::uniform, 0.5, 0x1.fffffffffp-1, metric::rel, 100, kind::none, 0, 0, 0},
        {"qdlog1p", "2^-960 .. 2^-7, next to 0", sampling::log_sym, 0x1p-960, 0x1p-7, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlog1p", "0.01 .. 1e300", sampling::log_pos, 0.01, 1e300, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlog1p", "-0.999 .. -0.01, toward -1", sampling::uniform, -0.999, -0.01, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlog2", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlog2", "1 + t, 2^-250 <= |t| <= 2^-1", sampling::log_sym, 0x1p-250, 0x1p-1, metric::rel, 204, kind::one_plus, 0, 0, 0},
        {"qdlog10", "2^-1022 .. 2^1024, every binade alike", sampling::bits, 0x1p-1022, 0x1.fffffffffffffp1023, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlog10", "1 + t, 2^-250 <= |t| <= 2^-1", sampling::log_sym, 0x1p-250, 0x1p-1, metric::rel, 204, kind::one_plus, 0, 0, 0},
        {"qdasinh", "2^-960 .. 2^1000, either sign", sampling::log_sym, 0x1p-960, 0x1p1000, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdasinh", "0.01 .. 100, either sign", sampling::log_sym, 0.01, 100.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdacosh", "1 + 2^-40 .. 2^1000", sampling::log_pos, 0x1.0000000001p0, 0x1p1000, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdacosh", "1 + t, 2^-250 <= t <= 2^-1", sampling::log_pos, 0x1p-250, 0x1p-1, metric::rel, 204, kind::one_plus, 0, 0, 0},
        {"qdatanh", "2^-960 .. 0.5, either sign", sampling::log_sym, 0x1p-960, 0.5, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdatanh", "0.5 .. 1 - 2^-40", sampling::uniform, 0.5, 0x1.fffffffffp-1, metric::rel, 204, kind::none, 0, 0, 0},
        {"ddexpm1", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexpm1", "2^-100 .. 1, both signs", sampling::log_sym, 0x1p-100, 1.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "2^-100 .. 1, both signs", sampling::log_sym, 0x1p-100, 1.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexpm1", "[-80, 80]", sampling::uniform, -80.0, 80.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "[-80, 80]", sampling::uniform, -80.0, 80.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexpm1", "[80, 709.78) to the overflow threshold", sampling::uniform, 80.0, 709.782712893383, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "[80, 709.78) to the overflow threshold", sampling::uniform, 80.0, 709.782712893383, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexpm1", "709.78 - 2^-30 .. the overflow threshold", sampling::uniform, 709.782712893383 - 0x1p-30, 709.782712893383, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "709.78 - 2^-30 .. the overflow threshold", sampling::uniform, 709.782712893383 - 0x1p-30, 709.782712893383, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexpm1", "[-746, -80] (-1 + e^x)", sampling::uniform, -746.0, -80.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexpm1", "[-746, -80] (-1 + e^x)", sampling::uniform, -746.0, -80.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexp2", "2^-1074 .. 1, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 1.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexp2", "2^-1074 .. 1, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 1.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexp2", "[-969, 1024) to the overflow threshold", sampling::uniform, -969.0, 1023.9999999999999, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdexp2", "[-863, 1024) to the overflow threshold", sampling::uniform, -863.0, 1023.9999999999999, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddexp2", "[-1022, -969] (results below 2^-969, absolute 2^-1074)", sampling::uniform, -1022.0, -969.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"qdexp2", "[-1022, -863] (results below 2^-863, absolute 2^-1074)", sampling::uniform, -1022.0, -863.0, metric::rel, 51, kind::none, 0, 0, 0},
        {"ddsinh", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdsinh", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddsinh", "2^-100 .. 2^5, both signs", sampling::log_sym, 0x1p-100, 32.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdsinh", "2^-100 .. 2^5, both signs", sampling::log_sym, 0x1p-100, 32.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddsinh", "[-710.47, 710.47] to the overflow thresholds", sampling::uniform, -710.475860073943, 710.475860073943, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdsinh", "[-710.47, 710.47] to the overflow thresholds", sampling::uniform, -710.475860073943, 710.475860073943, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddsinh", "710.47 - 2^-30 .. the overflow threshold", sampling::uniform, 710.475860073943 - 0x1p-30, 710.475860073943, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdsinh", "710.47 - 2^-30 .. the overflow threshold", sampling::uniform, 710.475860073943 - 0x1p-30, 710.475860073943, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddcosh", "2^-1074 .. 2^5, both signs", sampling::log_sym, 0x1p-1074, 32.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdcosh", "2^-1074 .. 2^5, both signs", sampling::log_sym, 0x1p-1074, 32.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddcosh", "[-710.47, 710.47] to the overflow thresholds", sampling::uniform, -710.475860073943, 710.475860073943, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdcosh", "[-710.47, 710.47] to the overflow thresholds", sampling::uniform, -710.475860073943, 710.475860073943, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddcosh", "710.47 - 2^-30 .. the overflow threshold", sampling::uniform, 710.475860073943 - 0x1p-30, 710.475860073943, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdcosh", "710.47 - 2^-30 .. the overflow threshold", sampling::uniform, 710.475860073943 - 0x1p-30, 710.475860073943, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddtanh", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdtanh", "2^-1074 .. 2^-100, both signs (next to 0)", sampling::log_sym, 0x1p-1074, 0x1p-100, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddtanh", "2^-100 .. 2^4, both signs", sampling::log_sym, 0x1p-100, 16.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdtanh", "2^-100 .. 2^4, both signs", sampling::log_sym, 0x1p-100, 16.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddtanh", "[-41, 41] (the saturation from 20 / 40)", sampling::uniform, -41.0, 41.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdtanh", "[-41, 41] (the saturation from 20 / 40)", sampling::uniform, -41.0, 41.0, metric::rel, 206, kind::none, 0, 0, 0},
        {"ddtanh", "[41, 400] (1 - 2 e^-2x)", sampling::uniform, 41.0, 400.0, metric::rel, 101, kind::none, 0, 0, 0},
        {"qdtanh", "[41, 400] (1 - 2 e^-2x)", sampling::uniform, 41.0, 400.0, metric::rel, 206, kind::none, 0, 0, 0},
        // ---- bitetra: the inverse trigonometric functions (bounds at or
        // above the 2^-100 and 2^-204 that bitetra.h states)
        {"ddatan", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddatan", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 103, kind::none, 0, 0, 0},
        {"ddatan", "1 .. 2^300", sampling::log_sym, 1.0, 0x1p300, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddatan", "2^300 .. DBL_MAX (pi/2)", sampling::log_sym, 0x1p300, 0x1.fffffffffffffp1023, metric::rel, 107, kind::none, 0, 0, 0},
        {"ddatan", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 102, kind::gapped, 0, 0, 0},
        {"ddasin", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddasin", "[-1 + 2^-20, 1 - 2^-20]", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddasin", "1 - 2^-20 .. 1 - 2^-53, next to 1", sampling::bits, 1.0 - 0x1p-20, 1.0 - 0x1p-53, metric::rel, 104, kind::none, 0, 0, 0},
        {"ddasin", "[-1 + 2^-20, 1 - 2^-20] (words with gaps)", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 102, kind::gapped, 0, 0, 0},
        {"ddacos", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddacos", "[-1 + 2^-20, 1 - 2^-20]", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 102, kind::none, 0, 0, 0},
        {"ddacos", "1 - 2^-20 .. 1 - 2^-53, next to 1", sampling::bits, 1.0 - 0x1p-20, 1.0 - 0x1p-53, metric::rel, 101, kind::none, 0, 0, 0},
        {"ddacos", "[-1 + 2^-20, 1 - 2^-20] (words with gaps)", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 102, kind::gapped, 0, 0, 0},
        {"qdatan", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdatan", "[-1, 1]", sampling::uniform, -1.0, 1.0, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdatan", "1 .. 2^300", sampling::log_sym, 1.0, 0x1p300, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdatan", "2^300 .. DBL_MAX (pi/2)", sampling::log_sym, 0x1p300, 0x1.fffffffffffffp1023, metric::rel, 216, kind::none, 0, 0, 0},
        {"qdatan", "[-1, 1] (words with gaps)", sampling::uniform, -1.0, 1.0, metric::rel, 212, kind::gapped, 0, 0, 0},
        {"qdasin", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 208, kind::none, 0, 0, 0},
        {"qdasin", "[-1 + 2^-20, 1 - 2^-20]", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdasin", "1 - 2^-20 .. 1 - 2^-53, next to 1", sampling::bits, 1.0 - 0x1p-20, 1.0 - 0x1p-53, metric::rel, 213, kind::none, 0, 0, 0},
        {"qdasin", "[-1 + 2^-20, 1 - 2^-20] (words with gaps)", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 207, kind::gapped, 0, 0, 0},
        {"qdacos", "2^-1074 .. 2^-20, next to 0", sampling::log_sym, 0x1p-1074, 0x1p-20, metric::rel, 212, kind::none, 0, 0, 0},
        {"qdacos", "[-1 + 2^-20, 1 - 2^-20]", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdacos", "1 - 2^-20 .. 1 - 2^-53, next to 1", sampling::bits, 1.0 - 0x1p-20, 1.0 - 0x1p-53, metric::rel, 207, kind::none, 0, 0, 0},
        {"qdacos", "[-1 + 2^-20, 1 - 2^-20] (words with gaps)", sampling::uniform, -1.0 + 0x1p-20, 1.0 - 0x1p-20, metric::rel, 207, kind::gapped, 0, 0, 0},
        {"dderf", "2^-960 .. 1/2, the series", sampling::log_sym, 0x1p-960, 0.5, metric::rel, 100, kind::none, 0, 0, 0},
        {"dderf", "-6 .. 6", sampling::uniform, -6.0, 6.0, metric::rel, 100, kind::none, 0, 0, 0},
        {"dderfc", "-6 .. 6", sampling::uniform, -6.0, 6.0, metric::rel, 100, kind::none, 0, 0, 0},
        {"dderfc", "1/2 .. 25, the tail", sampling::uniform, 0.5, 25.0, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddtgamma", "-160 .. 171.6 (a pole drawn: NaN)", sampling::uniform, -160.0, 171.6, metric::rel, 100, kind::none, 0, 0, 0.0105},
        {"ddtgamma", "2^-200 .. 1/2", sampling::log_sym, 0x1p-200, 0.5, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlgamma", "1/2 .. 3.5, the zeros at 1 and 2", sampling::uniform, 0.5, 3.5, metric::rel, 100, kind::none, 0, 0, 0},
        {"ddlgamma", "2^-1000 .. 2^1000", sampling::log_pos, 0x1p-1000, 0x1p1000, metric::rel, 100, kind::none, 0, 0, 0},
        {"qderf", "2^-860 .. 1/2, the series", sampling::log_sym, 0x1p-860, 0.5, metric::rel, 204, kind::none, 0, 0, 0},
        {"qderf", "-6 .. 6", sampling::uniform, -6.0, 6.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qderfc", "-6 .. 6", sampling::uniform, -6.0, 6.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qderfc", "1/2 .. 24, the tail", sampling::uniform, 0.5, 24.0, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdtgamma", "-140 .. 171.6 (a pole drawn: NaN)", sampling::uniform, -140.0, 171.6, metric::rel, 204, kind::none, 0, 0, 0.0105},
        {"qdtgamma", "2^-200 .. 1/2", sampling::log_sym, 0x1p-200, 0.5, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlgamma", "1/2 .. 3.5, the zeros at 1 and 2", sampling::uniform, 0.5, 3.5, metric::rel, 204, kind::none, 0, 0, 0},
        {"qdlgamma", "2^-1000 .. 2^1000", sampling::log_pos, 0x1p-1000, 0x1p1000, metric::rel, 204, kind::none, 0, 0, 0},
        // clang-format on
    };
    // Returned by reference, so the lookups below can loop over the table on each call without
    // copying it. The reference stays valid until static objects are destroyed at program exit.
    return table;
}

// Membership of one number in one row, shared by the lookups that take an argument. x has to be in
// the unit of lo and hi of that row: bound_pow() passes the exponent, the other callers the
// argument itself. A NaN is in no range, because each comparison with it is false.
inline bool inside(range const &r, double x) {
    // This has to come before the switch, because for one_plus rows the sampling describes t and
    // not x. With the row 2^-130 <= |t| <= 2^-1, x = 1.25 belongs to the range as t = 0.25; the
    // log_sym test below would compare 1.25 with 0.5 and reject it.
    if (r.k == kind::one_plus) {
        // For x from 1/2 to 2 the subtraction is exact, so t is not blurred by rounding. x is a
        // single double, which limits how small t can get: the nearest neighbours of 1 give 2^-53
        // below and 2^-52 above. An argument such as 1 + 2^-100, passed by its leading word,
        // arrives as x = 1 and gives t = 0.
        double const t = std::fabs(x - 1.0);
        // x = 1 itself is outside: t is then 0, and lo is positive in every one_plus row of the
        // table. At that point only the other rows of the function, such as [1/2, 2] for ddlog,
        // make a claim.
        return r.lo <= t && t <= r.hi;
    }
    // The switch covers the four samplings without a default, so that a compiler can warn here
    // when one is added. The choice follows the sign convention of the sampling and not how
    // densely it draws.
    switch (r.how) {
        case sampling::uniform:
        case sampling::log_pos:
        case sampling::bits:
            // The sign counts here. The rows of ddcbrt show the effect: x = 20 lies in the `bits`
            // row over every binade and is held to 102 bits, while x = -20 lies in no row, because
            // only [-8, 8] reaches below zero.
            return r.lo <= x && x <= r.hi;
        case sampling::log_sym:
            // Both signs are accepted, so -0.5 falls in a range 2^-100 .. 1. Zero does not: lo is
            // positive in every log_sym row, since a logarithmic scale cannot start at 0. For the
            // qdpow row with this sampling the same test takes exponents of either sign, such as
            // -5 in [2, 2^31 - 1].
            return r.lo <= std::fabs(x) && std::fabs(x) <= r.hi;
    }
    // Reached only if r.how holds a value outside the enum. Answering false means the row claims
    // nothing, and it gives the function a return value on every path.
    return false;
}

// The bound that the fuzz targets apply to an elementary function at the
// argument x for the error measure m: the smallest bound of all ranges of
// `name` with measure m that contain x, or 0 (no claim) outside them.  An
// argument whose words leave gaps is held to the ranges of kind::gapped
// only, one without gaps to the others.
inline double bound_at(char const *name, metric m, double x, bool gapped = false) {
    // x is one double, so the caller decides which word or rounding of a multi-word argument
    // stands for it. For ddsin and x = 0.0005, the measure `rel` matches the rows 2^-60 .. 2^-10
    // (102 bits) and [-pi/4, pi/4] (101 bits), so the result is 101; the measure `mixed` matches
    // only [-10, 10] and gives 102.
    double b = 0.0;
    // Kept apart from b because 0 is also a genuine bound, that of the rows where every result
    // fails. If b == 0 stood for "nothing found yet", a later row with a higher bound would
    // overwrite such a 0 and the minimum would be lost.
    bool found = false;
    // The search cannot stop at the first match, since ranges overlap and also share end points.
    // At exactly 2^-60 ddexp lies in two rows with 105 and 112 bits, and the weaker 105 is what
    // applies. The cost is one pass over the whole table for each call.
    for (range const &r : ranges()) {
        // The comparison of the two booleans picks one group of rows and excludes the other. For
        // qdsqrt at x = 1 the result is 207 without gaps and 156 with gaps; taking the minimum
        // over both would weaken the check of ordinary arguments to 156. A function with no gapped
        // rows, such as ddsin, gives 0 when gapped is true, which means no claim. The name is
        // tested first, so the rows of other functions are passed over quickly.
        if (std::strcmp(r.fn, name) == 0 && r.m == m && inside(r, x) &&
            (r.k == kind::gapped) == gapped && (!found || r.bound < b)) {
            // b and found have to change together: from the first match on, the test above
            // compares against b. Equal bounds leave b as it is, so repeated or touching rows with
            // the same value do no harm.
            b = r.bound;
            found = true;
        }
    }
    // A 0 can mean that no row matched or that a matching row has the bound 0. A caller cannot
    // tell the two apart, and need not: in both cases no accuracy is demanded. Whether a failed
    // result is acceptable is a separate question, answered by failure_allowed().
    return found ? b : 0.0;
}

// Whether x lies in a range of `name` where results may fail (failed()), or
// outside all its ranges (where nothing is claimed).
inline bool failure_allowed(char const *name, double x) {
    // Tells the two ways of answering true apart: a row that permits failures returns at once,
    // while an argument without any row is recognised only after the loop, by this flag still
    // being false.
    bool in_some = false;
    for (range const &r : ranges()) {
        // Unlike bound_at(), this looks at neither the measure nor the kind, so a row counts for
        // every caller that asks about the function. x is compared with lo and hi, which makes the
        // function fit exports whose rows are ranges of the argument; for qdpow those fields hold
        // the exponent.
        if (std::strcmp(r.fn, name) == 0 && inside(r, x)) {
            // Set before the failures are looked at, so that a row with failures = 0 still counts
            // as a claim. Such rows are what makes the final answer false.
            in_some = true;
            // One permissive row is enough, even when a stricter row covers the same x. For
            // ddtgamma, x = 0.25 lies in 2^-200 .. 1/2 with no failures allowed and in -160 ..
            // 171.6 with 0.0105, so the answer is true. The size of the fraction plays no part:
            // 0.02 and 1.0 have the same effect on a single argument.
            if (r.failures > 0.0) {
                return true;
            }
        }
    }
    // For ddsin this gives false at x = 20, where the only matching row allows no failures, and
    // true at x = 2.82e16, which falls in the small gap between the rows ending at 2.8e16 and
    // starting at 2.83e16. A NaN argument or a name without rows also ends here with true.
    return !in_some;
}

// qdpow: the smallest bound of the ranges that hold the power n and the
// base x, or 0.
inline double bound_pow(std::int64_t n, double x) {
    // The same search for a minimum as in bound_at(), but a row has to match in two dimensions,
    // power and base. b is 0 until the first match and found records that match, for the reason
    // given there.
    double b = 0.0;
    bool found = false;
    for (range const &r : ranges()) {
        // Only qdpow rows may go further, because in the others lo, hi, xlo and xhi mean something
        // else, for example an element count or a condition number. The measure is not compared:
        // every qdpow row uses `rel`, and a row with another measure would need a test for it
        // here.
        if (std::strcmp(r.fn, "qdpow") != 0) {
            continue;
        }
        // The exponent becomes a double so that inside() can compare it. Integers above 2^53 may
        // be rounded, but the widest qdpow range ends at 2^40, so rounding cannot move an exponent
        // into a range. The base is compared by magnitude because the rows describe it as +-[xlo,
        // xhi].
        double const nd = static_cast<double>(n), ax = std::fabs(x);
        // For near_one the row holds a count of steps, so the limits are computed: with xhi = 64
        // they are 1 - 64 * 2^-53 = 1 - 2^-47 and 1 + 64 * 2^-52 = 1 + 2^-46. The two factors
        // differ because doubles just below 1 are half as far apart as those just above. Without
        // this branch the row, with xlo = 0 and xhi = 64, would accept any base up to 64.
        bool const base = r.k == kind::near_one
                              ? 1.0 - r.xhi * 0x1p-53 <= ax && ax <= 1.0 + r.xhi * 0x1p-52
                              : r.xlo <= ax && ax <= r.xhi;
        // Power and base have to lie in the same row. The sign of the power is kept where the
        // sampling is uniform, so n = -5 with x = 1 matches the row -1000 .. -1. Touching rows
        // again give the smaller bound: for n = 2 and x = 2^-449 the rows with 172 and 72 bits
        // both match, and 72 is returned.
        if (inside(r, nd) && base && (!found || r.bound < b)) {
            b = r.bound;
            found = true;
        }
    }
    // Many pairs have no claim. n = 20 with x = 2 gives 0, since the row for 17 .. 1000 takes
    // bases from 0.9 to 1.1 only; n = 3 with x = 1.5 falls in the first row and gives 158.
    return found ? b : 0.0;
}

// The smallest bound of any range of `name` with measure m (0 when there is
// none), the ranges of elements near underflow (kind::tiny) left out: what
// the fuzz targets require of a reduction of elements of moderate size or
// of a matrix routine.
inline double least_bound(char const *name, metric m) {
    // There is no argument to place in a range, so the weakest row of the export decides for all
    // inputs. Vector length, matrix order and condition number are not considered; a caller has to
    // stay within what the rows cover for the result to apply.
    double b = 0.0;
    bool found = false;
    // Here every row of the export and measure takes part, so adding one difficult range to the
    // table lowers what this function demands everywhere. bound_at() is affected by such a row
    // only for arguments inside it.
    for (range const &r : ranges()) {
        // Without the exclusion of tiny the answer for ddip would be 2 bits instead of 99. Nothing
        // else is left out: for ddgauss with `forward` the ill-conditioned row counts and the
        // result is 69, not 91. A row with bound 0 counts as well, so ddsin with `mixed` gives 0
        // because of its range beyond the reduction.
        if (std::strcmp(r.fn, name) == 0 && r.m == m && r.k != kind::tiny &&
            (!found || r.bound < b)) {
            // As in the other searches, the flag and not the value of b marks the first match, so
            // a bound of 0 found early stays the minimum.
            b = r.bound;
            found = true;
        }
    }
    // A misspelt name, or a measure that the export has no rows for, gives 0 too. A check against
    // that value passes for any error, so a new caller should make sure that its pair of name and
    // measure is in the table.
    return found ? b : 0.0;
}

}  // namespace bt_acc

#endif  // BINOTETRA_TESTS_ACCURACY_RANGES_HPP
