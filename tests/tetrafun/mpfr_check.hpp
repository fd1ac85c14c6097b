// MPFR as the oracle for the quad-double functions: the distance of a
// result from the true value in powers of two.
#ifndef BINOTETRA_TESTS_TETRAFUN_MPFR_CHECK_HPP
#define BINOTETRA_TESTS_TETRAFUN_MPFR_CHECK_HPP

#include <mpfr.h>

#include <cmath>
#include <limits>

#include "tests/support/mpfr.hpp"

namespace qd_check {

// Enough bits to hold the exact sum of four binary64 numbers of any
// exponents, and far more than the 212 that the results carry.
constexpr mpfr_prec_t EXACT_BITS = 2300;
// Working precision of the reference functions.
constexpr mpfr_prec_t REF_BITS = 600;

// One MPFR number that clears itself, by default wide enough for any exact
// sum of four binary64 numbers.
struct big : bt_test::mp_number {
    explicit big(mpfr_prec_t bits = EXACT_BITS) : mp_number(bits) {}
};

// log2 |c0 + c1 + c2 + c3 - truth|, or -inf when they are equal.
inline double log2_error(double const c[4], mpfr_t const truth) {
    big d;
    bt_test::set_sum(d.v, c, 4);  // exact at EXACT_BITS
    mpfr_sub(d.v, d.v, truth, MPFR_RNDN);
    if (mpfr_zero_p(d.v)) {
        return -std::numeric_limits<double>::infinity();
    }
    mpfr_abs(d.v, d.v, MPFR_RNDN);
    mpfr_log2(d.v, d.v, MPFR_RNDN);
    return mpfr_get_d(d.v, MPFR_RNDN);
}

// log2 |truth| (truth non-zero).
inline double log2_abs(mpfr_t const truth) {
    big d(REF_BITS);
    mpfr_abs(d.v, truth, MPFR_RNDN);
    mpfr_log2(d.v, d.v, MPFR_RNDN);
    return mpfr_get_d(d.v, MPFR_RNDN);
}

}  // namespace qd_check

#endif  // BINOTETRA_TESTS_TETRAFUN_MPFR_CHECK_HPP
