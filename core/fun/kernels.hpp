// The value kernels by the names the export table gives them
// (BT_LANES(f), BT_VALUE(f) in exports/exports.def): kernel::f<W> is the
// function on numbers of words W, double for one element and lanes<N>
// (core/simd/lanes.hpp) for N elements at a time, every word with the bits
// of the double instantiation.  A BT_VALUE kernel need only exist for
// double.  A new kernel is a function template here, its algorithm in a
// header of core/fun/.
#ifndef BINOTETRA_CORE_FUN_KERNELS_HPP
#define BINOTETRA_CORE_FUN_KERNELS_HPP

#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/dd_trig.hpp"
#include "core/fun/log.hpp"
#include "core/fun/qd_exp.hpp"
#include "core/fun/qd_trig.hpp"
#include "core/ieee/atrig.hpp"
#include "core/ieee/convert.hpp"
#include "core/ieee/dd_arith.hpp"
#include "core/ieee/exp.hpp"
#include "core/ieee/exp_family.hpp"
#include "core/ieee/log.hpp"
#include "core/ieee/power.hpp"
#include "core/ieee/qd_arith.hpp"
#include "core/ieee/round.hpp"
#include "core/ieee/scale.hpp"
#include "core/ieee/special.hpp"
#include "core/ieee/trig.hpp"
#include "core/qd/qd.hpp"

namespace binotetra {
// Gives each value kernel one public name and passes the work on to a static member of a struct
// template from the included algorithm headers, instantiated for the same word type W. Operands go
// in by value and in the order given, and nothing is stored between calls, so no call depends on
// an earlier one. No operand is tested here: NaN, zero, infinity and range handling belong to the
// struct that is called. Most functions are a single call; the sincos kernels join two results in
// a number_pair, the frexp kernels repack a fraction and its exponent, and the rounding kernels
// choose a mode. As the namespace is inline, callers can write binotetra::kernel::f without naming
// BT_KERNEL_NS.
inline namespace BT_KERNEL_NS {
namespace kernel {

// The two results of a kernel of the shape dual (exports/exports.def).
template <class T>
struct number_pair {
    // Braces fill this aggregate in declaration order. Both members have the type T, so exchanging
    // two results in a return statement still compiles; the sincos kernels put the sine here.
    T first;
    // The cosine for the sincos kernels.
    T second;
};

// The arithmetic of core/dd/dd.hpp and core/qd/qd.hpp, operands in this
// order (dd_mul, qd_mul and the divisions are not symmetric).
template <class W>
inline dd_t<W> dd_add(dd_t<W> a, dd_t<W> b) {
    // The qualified name selects the member of dd_kernels<W>; an unqualified dd_add would find
    // this wrapper itself and recurse.
    return dd_kernels<W>::dd_add(a, b);
}
template <class W>
inline dd_t<W> dd_sub(dd_t<W> a, dd_t<W> b) {
    return dd_kernels<W>::dd_sub(a, b);
}
template <class W>
inline dd_t<W> dd_mul(dd_t<W> a, dd_t<W> b) {
    return dd_kernels<W>::dd_mul(a, b);
}
template <class W>
inline dd_t<W> dd_div(dd_t<W> a, dd_t<W> b) {
    return dd_kernels<W>::dd_div(a, b);
}
template <class W>
inline dd_t<W> dd_sqrt(dd_t<W> a) {
    return dd_kernels<W>::dd_sqrt(a);
}
template <class W>
inline qd_t<W> qd_add(qd_t<W> a, qd_t<W> b) {
    // Same scheme with four words to a number (c0 to c3) instead of two. The structs differ by
    // width, so W alone does not pick the algorithm: the dd or qd in the name does.
    return qd_kernels<W>::qd_add(a, b);
}
template <class W>
inline qd_t<W> qd_sub(qd_t<W> a, qd_t<W> b) {
    return qd_kernels<W>::qd_sub(a, b);
}
template <class W>
inline qd_t<W> qd_mul(qd_t<W> a, qd_t<W> b) {
    return qd_kernels<W>::qd_mul(a, b);
}
template <class W>
inline qd_t<W> qd_div(qd_t<W> a, qd_t<W> b) {
    return qd_kernels<W>::qd_div(a, b);
}
template <class W>
inline qd_t<W> qd_sqrt(qd_t<W> a) {
    return qd_kernels<W>::qd_sqrt(a);
}

// bitetra's IEEE-grade double-double arithmetic (core/ieee/dd_arith.hpp).
template <class W>
inline dd_t<W> ieee_dd_add(dd_t<W> a, dd_t<W> b) {
    // The member is plain add, since the struct already fixes the width and the grade.
    // kernel::dd_add has the same signature, so calling one in place of the other compiles without
    // a warning although a different algorithm runs.
    return ieee_dd_kernels<W>::add(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_sub(dd_t<W> a, dd_t<W> b) {
    return ieee_dd_kernels<W>::sub(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_mul(dd_t<W> a, dd_t<W> b) {
    return ieee_dd_kernels<W>::mul(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_div(dd_t<W> a, dd_t<W> b) {
    return ieee_dd_kernels<W>::div(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_sqrt(dd_t<W> a) {
    return ieee_dd_kernels<W>::sqrt(a);
}

// bitetra's IEEE-grade quad-double arithmetic (core/ieee/qd_arith.hpp).
template <class W>
[[gnu::always_inline]] inline qd_t<W> ieee_qd_add(qd_t<W> a, qd_t<W> b) {
    // The always_inline attribute on these five makes GCC and Clang expand the wrapper even where
    // their own cost estimate would keep a call; the dd wrappers leave that choice to the
    // compiler.
    return ieee_qd_kernels<W>::add(a, b);
}
template <class W>
[[gnu::always_inline]] inline qd_t<W> ieee_qd_sub(qd_t<W> a, qd_t<W> b) {
    return ieee_qd_kernels<W>::sub(a, b);
}
template <class W>
[[gnu::always_inline]] inline qd_t<W> ieee_qd_mul(qd_t<W> a, qd_t<W> b) {
    return ieee_qd_kernels<W>::mul(a, b);
}
template <class W>
[[gnu::always_inline]] inline qd_t<W> ieee_qd_div(qd_t<W> a, qd_t<W> b) {
    return ieee_qd_kernels<W>::div(a, b);
}
template <class W>
[[gnu::always_inline]] inline qd_t<W> ieee_qd_sqrt(qd_t<W> a) {
    return ieee_qd_kernels<W>::sqrt(a);
}

// bitetra's IEEE-grade cube roots, hypotenuses and powers
// (core/ieee/power.hpp).
template <class W>
inline dd_t<W> ieee_dd_cbrt(dd_t<W> a) {
    // Unlike the arithmetic structs, ieee_power_kernels serves both widths, so its members carry
    // the full exported name.
    return ieee_power_kernels<W>::ieee_dd_cbrt(a);
}
template <class W>
inline qd_t<W> ieee_qd_cbrt(qd_t<W> a) {
    return ieee_power_kernels<W>::ieee_qd_cbrt(a);
}
template <class W>
inline dd_t<W> ieee_dd_hypot(dd_t<W> a, dd_t<W> b) {
    return ieee_power_kernels<W>::ieee_dd_hypot(a, b);
}
template <class W>
inline qd_t<W> ieee_qd_hypot(qd_t<W> a, qd_t<W> b) {
    return ieee_power_kernels<W>::ieee_qd_hypot(a, b);
}
// The two operands have the same type but are not interchangeable: 2 and 3 give 8 one way round
// and 9 the other.
template <class W>
inline dd_t<W> ieee_dd_power(dd_t<W> a, dd_t<W> b) {
    return ieee_power_kernels<W>::ieee_dd_power(a, b);
}
template <class W>
inline qd_t<W> ieee_qd_power(qd_t<W> a, qd_t<W> b) {
    return ieee_power_kernels<W>::ieee_qd_power(a, b);
}

// The elementary functions of core/fun/.
template <class W>
inline dd_t<W> dd_exp(dd_t<W> a) {
    // The kernels without the ieee_ prefix have one struct for each width, here dd_exp_kernels and
    // further down qd_exp_kernels, while ieee_exp_kernels holds both widths.
    return dd_exp_kernels<W>::dd_exp(a);
}
template <class W>
inline dd_t<W> dd_sin(dd_t<W> a) {
    return dd_trig_kernels<W>::dd_sin(a);
}
template <class W>
inline dd_t<W> dd_cos(dd_t<W> a) {
    return dd_trig_kernels<W>::dd_cos(a);
}
template <class W>
inline dd_t<W> dd_tan(dd_t<W> a) {
    return dd_trig_kernels<W>::dd_tan(a);
}
template <class W>
inline qd_t<W> qd_exp(qd_t<W> a) {
    return qd_exp_kernels<W>::qd_exp(a);
}
template <class W>
inline qd_t<W> qd_sin(qd_t<W> a) {
    return qd_trig_kernels<W>::qd_sin(a);
}
template <class W>
inline qd_t<W> qd_cos(qd_t<W> a) {
    return qd_trig_kernels<W>::qd_cos(a);
}
template <class W>
inline qd_t<W> qd_tan(qd_t<W> a) {
    return qd_trig_kernels<W>::qd_tan(a);
}

// The IEEE-grade exponentials of bitetra (core/ieee/exp.hpp).
template <class W>
inline dd_t<W> ieee_dd_exp(dd_t<W> a) {
    return ieee_exp_kernels<W>::ieee_dd_exp(a);
}
template <class W>
inline qd_t<W> ieee_qd_exp(qd_t<W> a) {
    return ieee_exp_kernels<W>::ieee_qd_exp(a);
}

// bitetra's IEEE-grade e^x - 1, 2^x and hyperbolic functions
// (core/ieee/exp_family.hpp).
template <class W>
inline dd_t<W> ieee_dd_expm1(dd_t<W> a) {
    // Not to be replaced by ieee_dd_exp(a) minus 1. Near zero e^x is close to 1, so a relative
    // error of 2^-100 in it is also an absolute error of about 2^-100, which is larger than the
    // whole answer for x = 2^-120.
    return exp_family_kernels<W>::ieee_dd_expm1(a);
}
template <class W>
inline qd_t<W> ieee_qd_expm1(qd_t<W> a) {
    return exp_family_kernels<W>::ieee_qd_expm1(a);
}
template <class W>
inline dd_t<W> ieee_dd_exp2(dd_t<W> a) {
    return exp_family_kernels<W>::ieee_dd_exp2(a);
}
template <class W>
inline qd_t<W> ieee_qd_exp2(qd_t<W> a) {
    return exp_family_kernels<W>::ieee_qd_exp2(a);
}
// The same cancellation threatens sinh near zero if it is built as half the difference of e^x and
// e^-x, so it has a kernel of its own rather than a formula over ieee_dd_exp here.
template <class W>
inline dd_t<W> ieee_dd_sinh(dd_t<W> a) {
    return exp_family_kernels<W>::ieee_dd_sinh(a);
}
template <class W>
inline qd_t<W> ieee_qd_sinh(qd_t<W> a) {
    return exp_family_kernels<W>::ieee_qd_sinh(a);
}
template <class W>
inline dd_t<W> ieee_dd_cosh(dd_t<W> a) {
    return exp_family_kernels<W>::ieee_dd_cosh(a);
}
template <class W>
inline qd_t<W> ieee_qd_cosh(qd_t<W> a) {
    return exp_family_kernels<W>::ieee_qd_cosh(a);
}
template <class W>
inline dd_t<W> ieee_dd_tanh(dd_t<W> a) {
    return exp_family_kernels<W>::ieee_dd_tanh(a);
}
template <class W>
inline qd_t<W> ieee_qd_tanh(qd_t<W> a) {
    return exp_family_kernels<W>::ieee_qd_tanh(a);
}

// bitetra's IEEE-grade trigonometric functions of core/ieee/trig.hpp.
template <class W>
inline dd_t<W> ieee_dd_sin(dd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_dd_sin(a);
}
template <class W>
inline dd_t<W> ieee_dd_cos(dd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_dd_cos(a);
}
template <class W>
inline dd_t<W> ieee_dd_tan(dd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_dd_tan(a);
}
template <class W>
inline qd_t<W> ieee_qd_sin(qd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_qd_sin(a);
}
template <class W>
inline qd_t<W> ieee_qd_cos(qd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_qd_cos(a);
}
template <class W>
inline qd_t<W> ieee_qd_tan(qd_t<W> a) {
    return ieee_trig_kernels<W>::ieee_qd_tan(a);
}

// The logarithm of core/fun/log.hpp.
// bitetra's inverse trigonometric functions (core/ieee/atrig.hpp; atan2
// takes y first, then x) and sin and cos from one reduction
// (core/ieee/trig.hpp: the bits of ieee_dd_sin and ieee_dd_cos).
template <class W>
inline dd_t<W> ieee_dd_atan(dd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_dd_atan(a);
}
template <class W>
inline dd_t<W> ieee_dd_asin(dd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_dd_asin(a);
}
template <class W>
inline dd_t<W> ieee_dd_acos(dd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_dd_acos(a);
}
// Two operands are needed because the quotient y/x loses the quadrant: (1, 1) and (-1, -1) both
// have quotient 1, but their angles are pi/4 and -3pi/4. Exchanging the operands compiles and
// gives another angle: y = 1, x = 0 is pi/2, while y = 0, x = 1 is 0.
template <class W>
inline dd_t<W> ieee_dd_atan2(dd_t<W> y, dd_t<W> x) {
    return ieee_atrig_kernels<W>::ieee_dd_atan2(y, x);
}
template <class W>
inline number_pair<dd_t<W>> ieee_dd_sincos(dd_t<W> a) {
    // These are the same members that ieee_dd_sin and ieee_dd_cos call, which is what keeps the
    // results equal to theirs. Replacing one of the calls by another formula, such as the cosine
    // from the square root of 1 - sin^2, would break that equality.
    return {ieee_trig_kernels<W>::ieee_dd_sin(a), ieee_trig_kernels<W>::ieee_dd_cos(a)};
}
template <class W>
inline qd_t<W> ieee_qd_atan(qd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_qd_atan(a);
}
template <class W>
inline qd_t<W> ieee_qd_asin(qd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_qd_asin(a);
}
template <class W>
inline qd_t<W> ieee_qd_acos(qd_t<W> a) {
    return ieee_atrig_kernels<W>::ieee_qd_acos(a);
}
template <class W>
inline qd_t<W> ieee_qd_atan2(qd_t<W> y, qd_t<W> x) {
    return ieee_atrig_kernels<W>::ieee_qd_atan2(y, x);
}
template <class W>
inline number_pair<qd_t<W>> ieee_qd_sincos(qd_t<W> a) {
    return {ieee_trig_kernels<W>::ieee_qd_sin(a), ieee_trig_kernels<W>::ieee_qd_cos(a)};
}

// The logarithm of core/fun/log.hpp, one element at a time.
template <class W>
inline dd_t<W> dd_log(dd_t<W> a) {
    // The struct is ieee_log_kernels although this name has no ieee_ prefix. It splits x into k ln
    // 2, a table row log c and a series t, then adds them. For x = 8 the exponent gives k = 3 and
    // y = 1, so j = 0, c = 1 and t = 0, and the result is 3 ln 2. Zero gives -inf and a negative
    // argument NaN, by select at the end, so one special lane does not disturb the others.
    return ieee_log_kernels<W>::dd_log(a);
}
// The same steps on four words. For x = 3 the leading word scales to 1.5, which is above sqrt(2),
// so the exponent is raised to k = 2 and y = 0.75. Then j = -16, c = 48/64 = 0.75, y - c is 0, and
// the result is 2 ln 2 + log 0.75.
template <class W>
inline qd_t<W> qd_log(qd_t<W> a) {
    return ieee_log_kernels<W>::qd_log(a);
}

// The logarithms beside log (core/ieee/log.hpp).
template <class W>
inline dd_t<W> ieee_dd_log1p(dd_t<W> a) {
    // Adding 1 first and calling dd_log would lose low bits of a small argument. For a = (2^-60,
    // 2^-120) the sum needs three words, and two words keep only (1, 2^-60).
    return ieee_log_family<W>::ieee_dd_log1p(a);
}
template <class W>
inline qd_t<W> ieee_qd_log1p(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_log1p(a);
}
// ieee_log_family is a different struct from ieee_log_kernels, but log2 and log10 are built from
// the parts that core/fun/log.hpp computes, so a change to its reduction, tables or series can
// alter these results too.
template <class W>
inline dd_t<W> ieee_dd_log2(dd_t<W> a) {
    return ieee_log_family<W>::ieee_dd_log2(a);
}
template <class W>
inline qd_t<W> ieee_qd_log2(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_log2(a);
}
template <class W>
inline dd_t<W> ieee_dd_log10(dd_t<W> a) {
    return ieee_log_family<W>::ieee_dd_log10(a);
}
template <class W>
inline qd_t<W> ieee_qd_log10(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_log10(a);
}
template <class W>
inline dd_t<W> ieee_dd_asinh(dd_t<W> a) {
    return ieee_log_family<W>::ieee_dd_asinh(a);
}
template <class W>
inline qd_t<W> ieee_qd_asinh(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_asinh(a);
}
template <class W>
inline dd_t<W> ieee_dd_acosh(dd_t<W> a) {
    return ieee_log_family<W>::ieee_dd_acosh(a);
}
template <class W>
inline qd_t<W> ieee_qd_acosh(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_acosh(a);
}
template <class W>
inline dd_t<W> ieee_dd_atanh(dd_t<W> a) {
    return ieee_log_family<W>::ieee_dd_atanh(a);
}
template <class W>
inline qd_t<W> ieee_qd_atanh(qd_t<W> a) {
    return ieee_log_family<W>::ieee_qd_atanh(a);
}

// bitetra's conversions and comparisons (core/ieee/convert.hpp); a code
// of a comparison is a small integer held in a binary64 word.
template <class W>
inline dd_t<W> ieee_qd_todd(qd_t<W> a) {
    // Four words become two, so a value that needs more than two words has to be rounded. The
    // opposite direction, ieee_dd_toqd, has room to spare.
    return convert_kernels<W>::qd_to_dd(a);
}
template <class W>
inline qd_t<W> ieee_dd_toqd(dd_t<W> a) {
    return convert_kernels<W>::dd_to_qd(a);
}
// The result is a word W and not a bool, so with lanes each element carries its own code and the
// result is stored like any other word.
template <class W>
inline W ieee_dd_cmp(dd_t<W> a, dd_t<W> b) {
    return convert_kernels<W>::dd_cmp(a, b);
}
template <class W>
inline W ieee_qd_cmp(qd_t<W> a, qd_t<W> b) {
    return convert_kernels<W>::qd_cmp(a, b);
}

// bitetra's rounding functions, sign transfer and remainders
// (core/ieee/round.hpp), exact.
template <class W>
inline dd_t<W> ieee_dd_floor(dd_t<W> a) {
    // All five rounding kernels of a width share one routine, and the mode is the only difference
    // between them. The words cannot be rounded separately: (3, -2^-60) is just below 3, so its
    // floor is 2 although the leading word is already an integer.
    return ieee_round_kernels<W>::dd_round(a, round_mode::floor);
}
template <class W>
inline dd_t<W> ieee_dd_ceil(dd_t<W> a) {
    return ieee_round_kernels<W>::dd_round(a, round_mode::ceil);
}
template <class W>
inline dd_t<W> ieee_dd_trunc(dd_t<W> a) {
    return ieee_round_kernels<W>::dd_round(a, round_mode::trunc);
}
// As with C's round and rint, this one and ieee_dd_rint differ only on ties: 2.5 goes to 3 here,
// away from zero, and to the even 2 there.
template <class W>
inline dd_t<W> ieee_dd_round(dd_t<W> a) {
    return ieee_round_kernels<W>::dd_round(a, round_mode::away);
}
template <class W>
inline dd_t<W> ieee_dd_rint(dd_t<W> a) {
    return ieee_round_kernels<W>::dd_round(a, round_mode::even);
}
// By the C convention the magnitude comes from a and the sign from b: 3 and -1 give -3, while the
// exchanged operands give 1.
template <class W>
inline dd_t<W> ieee_dd_copysign(dd_t<W> a, dd_t<W> b) {
    return ieee_round_kernels<W>::dd_copysign(a, b);
}
template <class W>
inline qd_t<W> ieee_qd_floor(qd_t<W> a) {
    return ieee_round_kernels<W>::qd_round(a, round_mode::floor);
}
template <class W>
inline qd_t<W> ieee_qd_ceil(qd_t<W> a) {
    return ieee_round_kernels<W>::qd_round(a, round_mode::ceil);
}
template <class W>
inline qd_t<W> ieee_qd_trunc(qd_t<W> a) {
    return ieee_round_kernels<W>::qd_round(a, round_mode::trunc);
}
template <class W>
inline qd_t<W> ieee_qd_round(qd_t<W> a) {
    return ieee_round_kernels<W>::qd_round(a, round_mode::away);
}
template <class W>
inline qd_t<W> ieee_qd_rint(qd_t<W> a) {
    return ieee_round_kernels<W>::qd_round(a, round_mode::even);
}
template <class W>
inline qd_t<W> ieee_qd_copysign(qd_t<W> a, qd_t<W> b) {
    return ieee_round_kernels<W>::qd_copysign(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_fmod(dd_t<W> a, dd_t<W> b) {
    // The remainders have a struct of their own, apart from the rounding one. fmod uses the
    // quotient cut towards zero, so 5 and 3 give 5 - 1*3 = 2.
    return ieee_remainder_kernels<W>::dd_fmod(a, b);
}
template <class W>
inline dd_t<W> ieee_dd_remainder(dd_t<W> a, dd_t<W> b) {
    // Here the quotient is the nearest integer, so 5 and 3 give 5 - 2*3 = -1. The sign can
    // therefore differ from that of a, which matters to a caller expecting fmod.
    return ieee_remainder_kernels<W>::dd_remainder(a, b);
}
template <class W>
inline qd_t<W> ieee_qd_fmod(qd_t<W> a, qd_t<W> b) {
    return ieee_remainder_kernels<W>::qd_fmod(a, b);
}
template <class W>
inline qd_t<W> ieee_qd_remainder(qd_t<W> a, qd_t<W> b) {
    return ieee_remainder_kernels<W>::qd_remainder(a, b);
}
// bitetra's error function and gamma (core/ieee/special.hpp).
template <class W>
inline dd_t<W> ieee_dd_erf(dd_t<W> a) {
    return ieee_special_kernels<W>::ieee_dd_erf(a);
}
// Kept apart from 1 - erf for the sake of large arguments: erfc(10) is about 2e-45, far below a
// relative error of 2^-100, about 8e-31, in an erf close to 1.
template <class W>
inline dd_t<W> ieee_dd_erfc(dd_t<W> a) {
    return ieee_special_kernels<W>::ieee_dd_erfc(a);
}
template <class W>
inline dd_t<W> ieee_dd_tgamma(dd_t<W> a) {
    return ieee_special_kernels<W>::ieee_dd_tgamma(a);
}
// The logarithm of the absolute value of gamma: for 5, log 24, about 3.178. It stays finite where
// gamma itself leaves the binary64 range, just above 171. Only the number is returned, so a caller
// who needs the sign of gamma must find it separately.
template <class W>
inline dd_t<W> ieee_dd_lgamma(dd_t<W> a) {
    return ieee_special_kernels<W>::ieee_dd_lgamma(a);
}
template <class W>
inline qd_t<W> ieee_qd_erf(qd_t<W> a) {
    return ieee_special_kernels<W>::ieee_qd_erf(a);
}
template <class W>
inline qd_t<W> ieee_qd_erfc(qd_t<W> a) {
    return ieee_special_kernels<W>::ieee_qd_erfc(a);
}
template <class W>
inline qd_t<W> ieee_qd_tgamma(qd_t<W> a) {
    return ieee_special_kernels<W>::ieee_qd_tgamma(a);
}
template <class W>
inline qd_t<W> ieee_qd_lgamma(qd_t<W> a) {
    return ieee_special_kernels<W>::ieee_qd_lgamma(a);
}

// bitetra's scaling by powers of two (core/ieee/scale.hpp): ldexp (the
// shape scale, the exponent held in binary64) and frexp (the shape split:
// the fraction and the exponent held in binary64).
template <class T, class W>
struct number_exponent {
    // The two types are separate because the fraction has two or four words and the exponent just
    // one; number_pair would force both to the same type.
    T first;
    W second;
};
template <class W>
inline dd_t<W> ieee_dd_ldexp(dd_t<W> a, W e) {
    // The exponent is a W and not an int, so every lane can be scaled by its own power: a = 1.5
    // with e = 3 gives 12.
    return ieee_scale_kernels<W>::dd_ldexp(a, e);
}
template <class W>
inline qd_t<W> ieee_qd_ldexp(qd_t<W> a, W e) {
    return ieee_scale_kernels<W>::qd_ldexp(a, e);
}
template <class W>
inline number_exponent<dd_t<W>, W> ieee_dd_frexp(dd_t<W> a) {
    // One call, held in v, supplies both parts, so the fraction and the exponent come from the
    // same split. The members are copied by name because the type returned by the scale kernels
    // need not be number_exponent.
    auto const v = ieee_scale_kernels<W>::dd_frexp(a);
    return {v.first, v.second};
}
template <class W>
inline number_exponent<qd_t<W>, W> ieee_qd_frexp(qd_t<W> a) {
    // Same repacking for four words; ieee_qd_ldexp takes the fraction and the exponent in this
    // same order.
    auto const v = ieee_scale_kernels<W>::qd_frexp(a);
    return {v.first, v.second};
}

}  // namespace kernel
}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_FUN_KERNELS_HPP
