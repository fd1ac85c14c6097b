// bitetra's lane kernels for one CPU path (compiled once per path): the
// element-wise arithmetic of core/dd/dd.hpp and core/qd/qd.hpp on N
// elements at a time, the tail in a block padded to N (sweep,
// core/simd/lanes.hpp), every element with the scalar bits; and the table
// of the path, with the array functions of bitetra/paths/ddfun.cpp.
#include <cstdint>

#include "bitetra/paths.hpp"
#include "core/simd/numbers.hpp"

namespace binotetra {
inline namespace BT_PATH_NS {
namespace {

using L = native_lanes;
using DK = dd_kernels<L>;
using QK = qd_kernels<L>;

// r[i] = f(a[i], b[i]), a block of both operands read before its results
// are written.
template <class F>
void dd_binary(double *const *r, double const *const *a, double const *const *b, std::int64_t n,
               F f) {
    sweep<L>(n, {a[0], a[1], b[0], b[1]}, {r[0], r[1]},
             [f](double const *const *in, double *const *out, std::int64_t i) {
                 dd_t<L> const x = load_dd<L>(in, i);
                 dd_t<L> const y = load_dd<L>(in + 2, i);
                 store_dd(out, i, f(x, y));
             });
}
template <class F>
void qd_binary(double *const *r, double const *const *a, double const *const *b, std::int64_t n,
               F f) {
    sweep<L>(n, {a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]}, {r[0], r[1], r[2], r[3]},
             [f](double const *const *in, double *const *out, std::int64_t i) {
                 qd_t<L> const x = load_qd<L>(in, i);
                 qd_t<L> const y = load_qd<L>(in + 4, i);
                 store_qd(out, i, f(x, y));
             });
}

void ddadd_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    dd_binary(r, a, b, n, [](dd_t<L> x, dd_t<L> y) { return DK::dd_add(x, y); });
}
void ddsub_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    dd_binary(r, a, b, n, [](dd_t<L> x, dd_t<L> y) { return DK::dd_sub(x, y); });
}
void ddmul_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    dd_binary(r, a, b, n, [](dd_t<L> x, dd_t<L> y) { return DK::dd_mul(x, y); });
}
void dddiv_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    dd_binary(r, a, b, n, [](dd_t<L> x, dd_t<L> y) { return DK::dd_div(x, y); });
}
void qdadd_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    qd_binary(r, a, b, n, [](qd_t<L> x, qd_t<L> y) { return QK::qd_add(x, y); });
}
void qdsub_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    qd_binary(r, a, b, n, [](qd_t<L> x, qd_t<L> y) { return QK::qd_sub(x, y); });
}
void qdmul_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    qd_binary(r, a, b, n, [](qd_t<L> x, qd_t<L> y) { return QK::qd_mul(x, y); });
}
void qddiv_lanes(double *const *r, double const *const *a, double const *const *b, std::int64_t n) {
    qd_binary(r, a, b, n, [](qd_t<L> x, qd_t<L> y) { return QK::qd_div(x, y); });
}

}  // namespace

extern bitetra_lanes const bitetra_paths = {BT_PATH_NAME, BT_PATH_WIDTH, ddadd_lanes,  ddsub_lanes,
                                            ddmul_lanes,  dddiv_lanes,   qdadd_lanes,  qdsub_lanes,
                                            qdmul_lanes,  qddiv_lanes,   ddexpv_lanes, ddsinv_lanes,
                                            ddcosv_lanes, ddtanv_lanes};

}  // namespace BT_PATH_NS
}  // namespace binotetra
