// The constant macros of bitetra.h (pi, e, ln 2 in both formats) against
// MPFR at 400 bits: each word the binary64 nearest to what the words before
// it leave of the exact value.
#include <mpfr.h>

#include <array>

#include "bitetra.h"
#include "tests/support/bits.hpp"
#include "tests/support/mpfr.hpp"

namespace {

enum class constant { pi, e, ln2 };

// Peels the value into K words: each is the remainder rounded to nearest, then subtracted before
// the next is taken. For pi this gives 3.141592653589793, then about 1.22e-16, then about
// -2.99e-33; a word is negative when the one before was rounded up.
template <std::size_t K>
std::array<double, K> rounded(constant c) {
    // Four 53-bit words span a little over 212 bits, so 400 bits leave ample room for the last
    // word to round correctly.
    bt_mp::number x(400);
    if (c == constant::pi) {
        mpfr_const_pi(x.v, MPFR_RNDN);
    } else if (c == constant::ln2) {
        mpfr_const_log2(x.v, MPFR_RNDN);
    } else {
        // e is computed as exp(1); MPFR allows the result to overwrite its argument.
        mpfr_set_ui(x.v, 1, MPFR_RNDN);
        mpfr_exp(x.v, x.v, MPFR_RNDN);
    }
    std::array<double, K> w{};
    for (std::size_t j = 0; j < K; ++j) {
        w[j] = mpfr_get_d(x.v, MPFR_RNDN);
        // Exact at this precision, because the subtraction only cancels leading bits of x, so no
        // error builds up from word to word.
        mpfr_sub_d(x.v, x.v, w[j], MPFR_RNDN);
    }
    return w;
}

}  // namespace

TEST(BitetraConstants, DoubleDouble) {
    struct {
        constant c;
        double hi, lo;
    } const cases[] = {
        {constant::pi, BITETRA_DD_PI_HI, BITETRA_DD_PI_LO},
        {constant::e, BITETRA_DD_E_HI, BITETRA_DD_E_LO},
        {constant::ln2, BITETRA_DD_LN2_HI, BITETRA_DD_LN2_LO},
    };
    for (auto const &t : cases) {
        std::array<double, 2> const want = rounded<2>(t.c);
        EXPECT_BITS(want[0], t.hi);
        EXPECT_BITS(want[1], t.lo);
    }
}

TEST(BitetraConstants, QuadDouble) {
    struct {
        constant c;
        std::array<double, 4> w;
    } const cases[] = {
        {constant::pi, {BITETRA_QD_PI_C0, BITETRA_QD_PI_C1, BITETRA_QD_PI_C2, BITETRA_QD_PI_C3}},
        {constant::e, {BITETRA_QD_E_C0, BITETRA_QD_E_C1, BITETRA_QD_E_C2, BITETRA_QD_E_C3}},
        {constant::ln2,
         {BITETRA_QD_LN2_C0, BITETRA_QD_LN2_C1, BITETRA_QD_LN2_C2, BITETRA_QD_LN2_C3}},
    };
    for (auto const &t : cases) {
        // The first two words equal those of rounded<2>, since later words never alter earlier
        // ones.
        std::array<double, 4> const want = rounded<4>(t.c);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_BITS(want[j], t.w[j]);
        }
    }
}
