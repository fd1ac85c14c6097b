// MPFR as the oracle of the binofun accuracy tests: the exact error of a
// double-double result against the true function value of a double-double
// argument, both formed at 320 bits.
#ifndef BINOTETRA_TESTS_BINOFUN_ORACLE_HPP
#define BINOTETRA_TESTS_BINOFUN_ORACLE_HPP

#include <mpfr.h>

#include <cmath>

#include "tests/support/mpfr.hpp"

namespace bt_test {

using mpfr_fn = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct oracle_error {
    double err;    // |(r_hi + r_lo) - f(a_hi + a_lo)|, rounded to binary64
    double value;  // f(a_hi + a_lo), rounded to binary64
};

// f is an MPFR function (mpfr_exp, mpfr_sin, ...).  The sums hi + lo are
// exact at 320 bits for any two binary64 words closer than 2^260 in
// magnitude, which holds for every result and argument the tests use.
inline oracle_error oracle(mpfr_fn f, double a_hi, double a_lo, double r_hi, double r_lo) {
    mpfr_t a, v, r;
    mpfr_inits2(320, a, v, r, static_cast<mpfr_ptr>(nullptr));
    set_dd(a, a_hi, a_lo);
    f(v, a, MPFR_RNDN);
    set_dd(r, r_hi, r_lo);
    mpfr_sub(r, r, v, MPFR_RNDN);
    oracle_error const e = {std::fabs(mpfr_get_d(r, MPFR_RNDN)), mpfr_get_d(v, MPFR_RNDN)};
    mpfr_clears(a, v, r, static_cast<mpfr_ptr>(nullptr));
    return e;
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_BINOFUN_ORACLE_HPP
