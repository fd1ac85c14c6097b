// qdpow: integer power of every element of a quad-double array
// (core/fun/qd_pow.hpp), in lanes on the chosen instruction set
// (tetrafun/isa.def).
#include "core/exports/library.hpp"
#include "core/frame.hpp"
#include "core/fun/qd_pow.hpp"
#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

// The one-element loop is the rule of docs/conventions.md: the exponent
// read again for every element, the count re-formed from the size cells
// before every element, and for a zero exponent the element not read.  The
// lanes read the exponent once and a block of elements before writing it:
// the same bits whenever the exponent lies in no output array and every
// output array is an input array or apart from it; any other call keeps
// the loop.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdpow(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3, double const *e,
                                                      int32_t const *m, int32_t const *n) {
    component_arrays<qd_value> r{};  // filled word by word: each array is written
    r.c[0] = c0;
    r.c[1] = c1;
    r.c[2] = c2;
    r.c[3] = c3;
    const_component_arrays<qd_value> const a = {{a0, a1, a2, a3}};
    std::int64_t const count = element_count(m, n);
    if (blocks_keep_order(r, a, count, e)) {
        if (count > 0) {
            BT_CHOSEN_LANES().qdpow(r.c, a.c, *e, count);
        }
        return 0;
    }
    for_each_element<qd_value>(r, m, n, [a, e](std::int64_t i) {
        double const ex = *e;
        if (ex == 0.0) {
            return qd_value{1.0, 0.0, 0.0, 0.0};
        }
        return qd_pow(a.load(i), ex);
    });
    return 0;
}
