// Double-double constants and tables of binofun (read-only data, defined in
// the generated binofun/tables.cpp).
//
// Rounding rule for every entry: the value x is stored as (hi, lo) with hi
// the binary64 nearest to x and lo the binary64 nearest to x - hi, both
// rounded to nearest-even, so |x - (hi + lo)| <= ulp(lo)/2 <= 2^-106 |x|.
// tools/gen_binofun_tables.cpp computes them with MPFR at 320 bits.
#ifndef BINOTETRA_BINOFUN_TABLES_HPP
#define BINOTETRA_BINOFUN_TABLES_HPP

#include "core/dd/dd.hpp"

namespace binotetra {

// ln 2: (0x3FE62E42FEFA39EF, 0x3C7ABC9E3B39803F).  ddexp reduces its
// argument by multiples of it.
extern dd_value const dd_ln2;

// e = exp(1): (0x4005BF0A8B145769, 0x3CA4D57EE2B1013A), the answer of ddexp
// for the argument (1, 0).
extern dd_value const dd_e;

// 2 pi, pi/2 and pi/16, for the reduction of the trigonometric arguments.
extern dd_value const dd_2pi;   // (0x401921FB54442D18, 0x3CB1A62633145C07)
extern dd_value const dd_pi2;   // (0x3FF921FB54442D18, 0x3C91A62633145C07)
extern dd_value const dd_pi16;  // (0x3FC921FB54442D18, 0x3C61A62633145C07)

// Inverse factorials: row i holds 1/k! for k = i + DD_INV_FACT_FIRST, that is
// k = 3 .. 17.  The exponential series uses every row, the sine series the
// odd k and the cosine series the even k.
constexpr int DD_INV_FACT_FIRST = 3;
constexpr int DD_INV_FACT_COUNT = 15;
extern dd_value const dd_inv_fact[DD_INV_FACT_COUNT];

// 1/k! for k = 3 .. 17.
inline dd_value dd_inv_fact_k(int k) {
    return dd_inv_fact[k - DD_INV_FACT_FIRST];
}

// Sine and cosine of k pi/16: row i holds sin((i + 1) pi/16), respectively
// cos((i + 1) pi/16), for k = i + 1 = 1 .. 4.  Row 3 of both is sqrt(2)/2.
constexpr int DD_TRIG_TABLE_COUNT = 4;
extern dd_value const dd_sin_table[DD_TRIG_TABLE_COUNT];
extern dd_value const dd_cos_table[DD_TRIG_TABLE_COUNT];

}  // namespace binotetra

#endif  // BINOTETRA_BINOFUN_TABLES_HPP
