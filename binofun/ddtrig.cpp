// ddsin, ddcos, ddtan: sine, cosine and tangent of one double-double.
//
// Method: a = 2 pi z + j pi/2 + k pi/16 + t with integers z, j in -2 .. 2,
// k in -4 .. 4 and |t| <= pi/32 (dd_trig_reduce); the sine and cosine of t
// come from their Taylor series, and sin/cos(k pi/16) from dd_sin_table and
// dd_cos_table; the addition theorems join the two, and the quadrant j picks
// the signs and which function lands where.
//
// Accuracy: the reduction subtracts 2 pi z with an error of about |a| 1e-32
// absolute (the error of dd_2pi times z), which every result inherits; the
// series and the combination add a few units of 2^-104.  Beyond about 1e31 the
// reduction is meaningless and the range checks of j and k usually catch it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "binofun.h"
#include "binofun/tables.hpp"
#include "binofun/trig_kernels.hpp"
#include "core/dd/dd.hpp"

using namespace binotetra;

namespace {

// Fixed answers of a failed reduction (not values of the functions).
constexpr dd_value QUADRANT_MARKER = {0.0, 10.0};    // j outside -2 .. 2
constexpr dd_value TABLE_STEP_MARKER = {0.0, 20.0};  // |k| above 4

// The reduction and its checks.  Returns false with *failure set to NaN (a
// NaN j or k), the quadrant marker, or the table-step marker; the table-step
// test comes second, so it wins when both fail.
inline bool reduce_checked(dd_value a, dd_reduced *red, dd_value *failure) {
    *red = dd_trig_reduce(a);
    if (std::isnan(red->j) || std::isnan(red->k)) {
        double const nan = std::numeric_limits<double>::quiet_NaN();
        *failure = {nan, nan};
        return false;
    }
    bool ok = true;
    if (red->j < -2.0 || red->j > 2.0) {
        *failure = QUADRANT_MARKER;
        ok = false;
    }
    if (std::fabs(red->k) > 4.0) {
        *failure = TABLE_STEP_MARKER;
        ok = false;
    }
    return ok;
}

// sin(j pi/2 + t) for a quadrant j in -2 .. 2, from the separate series of
// sin t and cos t (the table step k is 0).
dd_value dd_sin_quadrant(int j, dd_value t) {
    switch (j) {
        case 0:
            return dd_sin_taylor(t);
        case 1:
            return dd_cos_taylor(t);
        case -1:
            return dd_neg(dd_cos_taylor(t));
        default:
            return dd_neg(dd_sin_taylor(t));
    }
}

// The quadrant of x + pi/2 for a quadrant j of x, so that cos x is
// sin(x + pi/2): 2 + 1 wraps to -1.
inline int dd_shift_quadrant(int j) {
    return j == 2 ? -1 : j + 1;
}

// Below, with x = j pi/2 + k pi/16 + t, u = cos(|k| pi/16), v = sin(|k| pi/16),
// s = sin t and c = cos t; every product has the table entry as its first
// operand.  j = 2 and j = -2 are the same quadrant.

dd_value dd_sin_value(dd_value a) {
    if (a.hi == 0.0) {
        return {0.0, 0.0};
    }
    dd_reduced red;
    dd_value failure;
    if (!reduce_checked(a, &red, &failure)) {
        return failure;
    }
    int const j = static_cast<int>(red.j);
    int const k = static_cast<int>(red.k);
    if (k == 0) {
        return dd_sin_quadrant(j, red.t);
    }
    dd_value const u = dd_cos_table[std::abs(k) - 1];
    dd_value const v = dd_sin_table[std::abs(k) - 1];
    dd_sincos const sc = dd_sincos_taylor(red.t);
    dd_value const s = sc.s;
    dd_value const c = sc.c;
    if (k > 0) {
        switch (j) {
            case 0:  // sin(kpi/16 + t) = u s + v c
                return dd_add(dd_mul(u, s), dd_mul(v, c));
            case 1:  // cos(kpi/16 + t) = u c - v s
                return dd_sub(dd_mul(u, c), dd_mul(v, s));
            case -1:  // -cos(kpi/16 + t)
                return dd_sub(dd_mul(v, s), dd_mul(u, c));
            default:  // -sin(kpi/16 + t)
                return dd_sub(dd_neg(dd_mul(u, s)), dd_mul(v, c));
        }
    }
    switch (j) {
        case 0:  // sin(t - |k|pi/16) = u s - v c
            return dd_sub(dd_mul(u, s), dd_mul(v, c));
        case 1:  // cos(t - |k|pi/16) = u c + v s
            return dd_add(dd_mul(u, c), dd_mul(v, s));
        case -1:  // -cos(t - |k|pi/16)
            return dd_sub(dd_neg(dd_mul(u, c)), dd_mul(v, s));
        default:  // -sin(t - |k|pi/16)
            return dd_sub(dd_mul(v, c), dd_mul(u, s));
    }
}

dd_value dd_cos_value(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {1.0, 0.0};
    }
    dd_reduced red;
    dd_value failure;
    if (!reduce_checked(a, &red, &failure)) {
        return failure;
    }
    int const j = static_cast<int>(red.j);
    int const k = static_cast<int>(red.k);
    if (k == 0) {
        return dd_sin_quadrant(dd_shift_quadrant(j), red.t);
    }
    dd_value const u = dd_cos_table[std::abs(k) - 1];
    dd_value const v = dd_sin_table[std::abs(k) - 1];
    dd_sincos const sc = dd_sincos_taylor(red.t);
    dd_value const s = sc.s;
    dd_value const c = sc.c;
    if (k > 0) {
        switch (j) {
            case 0:  // cos(kpi/16 + t) = u c - v s
                return dd_sub(dd_mul(u, c), dd_mul(v, s));
            case 1:  // -sin(kpi/16 + t)
                return dd_sub(dd_neg(dd_mul(u, s)), dd_mul(v, c));
            case -1:  // sin(kpi/16 + t) = u s + v c
                return dd_add(dd_mul(u, s), dd_mul(v, c));
            default:  // -cos(kpi/16 + t)
                return dd_add(dd_neg(dd_mul(u, c)), dd_mul(v, s));
        }
    }
    switch (j) {
        case 0:  // cos(t - |k|pi/16) = v s + u c
            return dd_add(dd_mul(v, s), dd_mul(u, c));
        case 1:  // -sin(t - |k|pi/16)
            return dd_add(dd_neg(dd_mul(u, s)), dd_mul(v, c));
        case -1:  // sin(t - |k|pi/16) = u s - v c
            return dd_sub(dd_mul(u, s), dd_mul(v, c));
        default:  // -cos(t - |k|pi/16)
            return dd_sub(dd_neg(dd_mul(u, c)), dd_mul(v, s));
    }
}

// tan x = sin x / cos x, both from dd_sincos_taylor also for k = 0.  A
// remainder t = 0 with j = +-1 (the double-double nearest to pi/2) divides
// by zero and gives NaN.
dd_value dd_tan_value(dd_value a) {
    if (a.hi == 0.0 && a.lo == 0.0) {
        return {0.0, 0.0};
    }
    dd_reduced red;
    dd_value failure;
    if (!reduce_checked(a, &red, &failure)) {
        return failure;
    }
    int const j = static_cast<int>(red.j);
    int const k = static_cast<int>(red.k);
    dd_sincos const sc = dd_sincos_taylor(red.t);
    dd_value sx = sc.s;  // sin(k pi/16 + t)
    dd_value cx = sc.c;  // cos(k pi/16 + t)
    if (k != 0) {
        dd_value const u = dd_cos_table[std::abs(k) - 1];
        dd_value const v = dd_sin_table[std::abs(k) - 1];
        dd_value const s = sc.s;
        dd_value const c = sc.c;
        if (k > 0) {
            sx = dd_add(dd_mul(u, s), dd_mul(v, c));
            cx = dd_sub(dd_mul(u, c), dd_mul(v, s));
        } else {
            sx = dd_sub(dd_mul(u, s), dd_mul(v, c));
            cx = dd_add(dd_mul(u, c), dd_mul(v, s));
        }
    }
    switch (j) {
        case 0:
            return dd_div(sx, cx);
        case 1:  // tan(x + pi/2) = -cos x / sin x
            return dd_div(cx, dd_neg(sx));
        case -1:
            return dd_div(dd_neg(cx), sx);
        default:  // tan(x + pi) = tan x
            return dd_div(dd_neg(sx), dd_neg(cx));
    }
}

}  // namespace

// The scalar exports read (a_hi[0], a_lo[0]) before writing (r_hi[0],
// r_lo[0]), so they may run in place.  Zero arguments are answered at once:
// ddsin looks at the high word only.
extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddsin(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    dd_value const r = dd_sin_value({a_hi[0], a_lo[0]});
    r_hi[0] = r.hi;
    r_lo[0] = r.lo;
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddcos(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    dd_value const r = dd_cos_value({a_hi[0], a_lo[0]});
    r_hi[0] = r.hi;
    r_lo[0] = r.lo;
    return 0;
}

extern "C" BINOTETRA_API int32_t BINOTETRA_CALL ddtan(double *r_hi, double *r_lo,
                                                      double const *a_hi, double const *a_lo) {
    dd_value const r = dd_tan_value({a_hi[0], a_lo[0]});
    r_hi[0] = r.hi;
    r_lo[0] = r.lo;
    return 0;
}
