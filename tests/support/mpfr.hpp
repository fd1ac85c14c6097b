// MPFR helpers shared by the accuracy tests: a number that clears itself,
// and the exact value of a double-double or quad-double given by its
// binary64 components.
#ifndef BINOTETRA_TESTS_SUPPORT_MPFR_HPP
#define BINOTETRA_TESTS_SUPPORT_MPFR_HPP

#include <mpfr.h>

#include <cstddef>

#include "core/qd/qd.hpp"

namespace bt_test {

// One MPFR number of `bits` bits that clears itself.
struct mp_number {
    mpfr_t v;
    explicit mp_number(mpfr_prec_t bits) { mpfr_init2(v, bits); }
    ~mp_number() { mpfr_clear(v); }
    mp_number(mp_number const &) = delete;
    mp_number &operator=(mp_number const &) = delete;
};

// r = c[0] + c[1] + ... + c[count - 1], added in that order, each step
// rounded to nearest at the precision of r.  Returns zero when every step
// was exact (the sum then is the exact value), non-zero otherwise.
inline int set_sum(mpfr_ptr r, double const *c, std::size_t count) {
    int inexact = mpfr_set_d(r, c[0], MPFR_RNDN);
    for (std::size_t i = 1; i < count; ++i) {
        inexact |= mpfr_add_d(r, r, c[i], MPFR_RNDN);
    }
    return inexact;
}

// r = hi + lo.
inline int set_dd(mpfr_ptr r, double hi, double lo) {
    double const c[2] = {hi, lo};
    return set_sum(r, c, 2);
}

// r = c0 + c1 + c2 + c3.
inline int set_qd(mpfr_ptr r, binotetra::qd_value const &q) {
    double const c[4] = {q.c0, q.c1, q.c2, q.c3};
    return set_sum(r, c, 4);
}

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_MPFR_HPP
