// Fuzz target of bitetra: every element-wise, binary, conversion and
// comparison export of the library (the arithmetic, the array functions,
// the logarithms, the conversions and comparisons), in the order of the
// export table (tests/fuzz/fuzz_picks.h).
//
// The first byte picks the export; the rest gives the sizes and the words
// of the arguments.  Each call must pass the checks of its shape
// (fuzz_shapes.hpp: return 0, stay inside its arrays, leave its inputs
// alone, give the same bits in place as out of place and element by element
// as for the whole array, and the bits of the scalar export of the same
// kernel for an array function); element i must be the kernel operation on
// element i (arithmetic), the fixed answer of a special argument
// (logarithm), the nearest double-double or the exact value of the
// argument's words (conversions, against MPFR) or the exact order of the
// operands' values (comparisons).
#include <algorithm>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "tests/fuzz/fuzz_shapes.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using namespace bt_fuzz;

namespace {

// The arithmetic of a binary export's kernel (the table's kernel column),
// on one element.
struct kernel_op {
    char const *kernel;
    binotetra::dd_value (*dd)(binotetra::dd_value, binotetra::dd_value);
    binotetra::qd_value (*qd)(binotetra::qd_value, binotetra::qd_value);
};

kernel_op const kernel_ops[] = {
    {"dd_add", binotetra::dd_add, nullptr}, {"dd_sub", binotetra::dd_sub, nullptr},
    {"dd_mul", binotetra::dd_mul, nullptr}, {"dd_div", binotetra::dd_div, nullptr},
    {"qd_add", nullptr, binotetra::qd_add}, {"qd_sub", nullptr, binotetra::qd_sub},
    {"qd_mul", nullptr, binotetra::qd_mul}, {"qd_div", nullptr, binotetra::qd_div},
};

kernel_op const *kernel_of(bt_export const &x) {
    for (kernel_op const &o : kernel_ops) {
        if (std::strcmp(o.kernel, x.kernel) == 0) return &o;
    }
    return nullptr;
}

// What element i of the result must be, in want[0 .. k-1].
void expected(kernel_op const &o, double const *x, double const *y, double *want) {
    if (o.dd != nullptr) {
        binotetra::dd_value const v = o.dd({x[0], x[1]}, {y[0], y[1]});
        want[0] = v.hi;
        want[1] = v.lo;
    } else {
        binotetra::qd_value const v = o.qd({x[0], x[1], x[2], x[3]}, {y[0], y[1], y[2], y[3]});
        double const w[4] = {v.c0, v.c1, v.c2, v.c3};
        std::copy(w, w + 4, want);
    }
}

// The fixed answers of the logarithm.
void check_log(char const *name, int k, double const *x, double const *r) {
    bool bad = std::isnan(x[0]) || x[0] < 0.0;
    for (int j = 1; j < k; ++j) bad = bad || !std::isfinite(x[j]);
    if (bad) {
        for (int j = 0; j < k; ++j) {
            expect(to_bits(r[j]) == 0x7FF8000000000000ull, "not the NaN 0x7FF8000000000000", name);
        }
    } else if (x[0] == 0.0 || std::isinf(x[0])) {
        double const inf = std::numeric_limits<double>::infinity();
        expect(same(r[0], x[0] == 0.0 ? -inf : inf), "wrong infinity", name);
        for (int j = 1; j < k; ++j) expect(same(r[j], 0.0), "lower word not +0", name);
    } else if (bt_acc::normalised(x, k)) {
        for (int j = 0; j < k; ++j) expect(std::isfinite(r[j]), "non-finite logarithm", name);
    }
    bool any_nan = false;
    for (int j = 0; j < k; ++j) any_nan = any_nan || std::isnan(r[j]);
    for (int j = 0; any_nan && j < k; ++j) {
        expect(to_bits(r[j]) == 0x7FF8000000000000ull, "a NaN other than 0x7FF8000000000000", name);
    }
}

// x rounded to the nearest binary64 as IEEE 754 rounds (subnormals,
// overflow).
double nearest_double(mpfr_srcptr x) {
    mpfr_exp_t const emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    bt_mp::number t(53);
    int inex = mpfr_set(t.v, x, MPFR_RNDN);
    inex = mpfr_check_range(t.v, inex, MPFR_RNDN);
    mpfr_subnormalize(t.v, inex, MPFR_RNDN);
    double const d = mpfr_get_d(t.v, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

constexpr mpfr_prec_t exact_bits = 2200;  // any sum of binary64 words exactly

bool all_finite(double const *w, int k) {
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(w[j])) return false;
    }
    return true;
}

// A conversion of the k words x into got (the other type's words).
void check_convert(char const *name, int k, double const *x, double const *got) {
    int const kr = bt_other_k(k);
    double want[4] = {0.0, 0.0, 0.0, 0.0};
    if (!all_finite(x, k)) {
        double v = x[0];
        for (int j = 1; j < k; ++j) v += x[j];
        bool const nan = std::isnan(v);
        for (int j = 0; j < kr; ++j) {
            want[j] = nan ? bt_guard::from_bits(0x7FF8000000000000ull) : j == 0 ? v : 0.0;
        }
    } else {
        bt_mp::number v(exact_bits);
        bt_mp::set_sum(v.v, x, k);
        want[0] = nearest_double(v.v);
        if (std::isfinite(want[0])) {
            mpfr_sub_d(v.v, v.v, want[0], MPFR_RNDN);
            want[1] = nearest_double(v.v) + 0.0;
        }
        if (want[0] == 0.0) {
            bool negative_zeros = true;
            for (int j = 0; j < k; ++j)
                negative_zeros = negative_zeros && to_bits(x[j]) == to_bits(-0.0);
            want[0] = negative_zeros ? -0.0 : 0.0;
        }
    }
    for (int j = 0; j < kr; ++j) {
        expect(to_bits(got[j]) == to_bits(want[j]),
               kr == 2 ? "not the nearest double-double" : "not the exact value", name);
    }
}

// A comparison of the k words of x with those of y.
void check_compare(char const *name, int k, double const *x, double const *y, std::int32_t got) {
    if (!all_finite(x, k) || !all_finite(y, k)) {
        double u = x[0], v = y[0];
        for (int j = 1; j < k; ++j) {
            u += x[j];
            v += y[j];
        }
        if (std::isnan(u) || std::isnan(v)) expect(got == 2, "not unordered", name);
        return;
    }
    bt_mp::number u(exact_bits), v(exact_bits);
    bt_mp::set_sum(u.v, x, k);
    bt_mp::set_sum(v.v, y, k);
    int const c = mpfr_cmp(u.v, v.v);
    expect(got == (c < 0 ? -1 : c > 0 ? 1 : 0), "not the exact order", name);
}

void fuzz(input &in, bt_export const &x) {
    shape_call const c = fuzz_shape(in, x);
    bool const is_log =
        std::strcmp(x.kernel, "dd_log") == 0 || std::strcmp(x.kernel, "qd_log") == 0;
    kernel_op const *const op = bt_is_shape(&x, "binary") ? kernel_of(x) : nullptr;
    bool const convert = bt_is_shape(&x, "convert");
    bool const compare = bt_is_shape(&x, "compare");
    int const k = c.k;
    int const kr = convert ? bt_other_k(k) : compare ? 0 : k;
    for (std::size_t i = 0; i < c.count; ++i) {
        double a[4] = {}, b[4] = {}, got[4] = {}, want[4] = {};
        for (int j = 0; j < k; ++j) {
            a[j] = c.a[j][i];
            if (op != nullptr || compare) b[j] = c.b[j][i];
        }
        for (int j = 0; j < kr; ++j) got[j] = c.r[j][i];
        if (convert) {
            check_convert(x.name, k, a, got);
        } else if (compare) {
            check_compare(x.name, k, a, b, c.code(i));
        } else if (is_log) {
            check_log(x.name, k, a, got);
        } else if (op != nullptr) {
            expected(*op, a, b, want);
            for (int j = 0; j < k; ++j) {
                expect(same(got[j], want[j]), "an element differs from its reference", x.name);
            }
        }
    }
}

// The scalar exports that the array functions are compared with (of the
// same kernel, in binofun and tetrafun) are linked: checked on the first
// input, so that a build of the target without them fails instead of
// skipping the comparison.
void expect_peers_linked() {
    static bool const checked = [] {
        for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
            bt_export const &p = bt_exports[i];
            if (!bt_is_shape(&p, "scalar") || p.kernel[0] == '\0') continue;
            for (int j = 0; j < BT_SHAPE_COUNT; ++j) {
                bt_export const &x = bt_exports[j];
                if (std::strcmp(x.library, "bitetra") == 0 && bt_is_shape(&x, "elementwise") &&
                    x.k == p.k && std::strcmp(x.kernel, p.kernel) == 0) {
                    expect(bt_export_fn(&p) != nullptr,
                           "the scalar export an array function is compared with is not linked",
                           p.name);
                }
            }
        }
        return true;
    }();
    (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    in.clean = pick >= 128;
    bt_export const &x = picked("bitetra", pick);
    expect_peers_linked();
    if (bt_export_fn(&x) != nullptr) fuzz(in, x);  // an export that is not built is skipped
    return 0;
}
