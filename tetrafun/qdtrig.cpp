// qdsin, qdcos, qdtan: quad-double sine, cosine and tangent of one number.
//
// The argument is reduced to a quadrant j, a table step k and a remainder t
// (tetrafun/qdtrig.hpp).  For k = 0 the result is a separate Taylor series
// of t; otherwise a row of the sine and cosine tables is combined with sin t
// and cos t from the joint kernel.  The cosine is the sine of the shifted
// quadrant.  All three read the whole argument before writing, so they may
// run in place.
#include "tetrafun/qdtrig.hpp"

#include "core/qd/qd.hpp"
#include "tetrafun.h"

using namespace binotetra;

namespace {

// sin a (shift = false) or cos a (shift = true).
qd_value qd_sin_or_cos(qd_value a, bool shift) {
    if (a.c0 == 0.0) {  // either sign; the other components are not looked at
        return shift ? qd_value{1.0, 0.0, 0.0, 0.0} : qd_value{0.0, 0.0, 0.0, 0.0};
    }
    qd_trig_reduced const r = qd_trig_reduce(a);
    switch (qd_trig_classify(r)) {
        case qd_trig_case::nan:
            return qd_nan4();
        case qd_trig_case::out_of_range:
            return qd_trig_marker;
        case qd_trig_case::in_range:
            break;
    }
    int const j = static_cast<int>(r.j);
    int const q = shift ? qd_shift_quadrant(j) : j;
    if (r.k == 0.0) {
        switch (q) {
            case 0:
                return qd_sin_taylor(r.t);
            case 1:
                return qd_cos_taylor(r.t);
            case -1:
                return qd_neg(qd_cos_taylor(r.t));
            default:  // 2 or -2
                return qd_neg(qd_sin_taylor(r.t));
        }
    }
    int const row = static_cast<int>(std::fabs(r.k));
    qd_value const C = qd_cos_table(row);
    qd_value const S = qd_sin_table(row);
    qd_sin_cos const u = qd_sincos_taylor(r.t);
    return qd_sin_combine(q, r.k, C, S, u.s, u.c);
}

inline void store(double *c0, double *c1, double *c2, double *c3, qd_value r) {
    c0[0] = r.c0;
    c1[0] = r.c1;
    c2[0] = r.c2;
    c3[0] = r.c3;
}

}  // namespace

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdsin(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    store(c0, c1, c2, c3, qd_sin_or_cos({a0[0], a1[0], a2[0], a3[0]}, false));
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdcos(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    store(c0, c1, c2, c3, qd_sin_or_cos({a0[0], a1[0], a2[0], a3[0]}, true));
    return 0;
}

// tan a = sin a / cos a from one reduction.  Beyond the reduction's range
// both parts are the marker and the quotient is NaN (0 / 0 first).
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL qdtan(double *c0, double *c1, double *c2,
                                                      double *c3, double const *a0,
                                                      double const *a1, double const *a2,
                                                      double const *a3) {
    qd_sin_cos const sc = qd_sincos({a0[0], a1[0], a2[0], a3[0]});
    store(c0, c1, c2, c3, qd_div(sc.s, sc.c));
    return 0;
}
