// Fuzz target of binofun: ddsqrt, ddexp, ddsin, ddcos, ddtan, then every
// other export of the library of a regular shape (tests/fuzz/fuzz_picks.h),
// which is fuzzed by its shape (fuzz_shapes.hpp).
//
// The first byte picks the export; the rest gives the sizes and the words
// of the arguments.  Each call must return 0, stay inside its arrays, leave
// its inputs alone, give the same bits in place as out of place and, for
// ddsqrt, element by element as for the whole array; the fixed answers must
// hold; and a normalised argument inside one of the function's accuracy
// ranges must give a result within the range's bound.
#include <algorithm>
#include <string>

#include "tests/fuzz/fuzz_shapes.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using namespace bt_fuzz;

namespace {

void fuzz_ddsqrt(input &in) {
    char const *const name = "ddsqrt";
    std::int32_t const sz[2] = {int_in(in, -9, 9), int_in(in, -9, 9)};
    std::size_t const n =
        static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{sz[0]} * sz[1]));
    cells a[2] = {make_cells(n), make_cells(n)}, r[2] = {make_cells(n), make_cells(n)};
    for (std::size_t i = 0; i < n; ++i) {
        double w[2];
        number(in, w, 2);
        a[0][i] = w[0];
        a[1][i] = w[1];
    }
    watched(name, {&a[0], &a[1], &r[0], &r[1]}, {&a[0], &a[1]}, {sz[0], sz[1]}, sz, [&] {
        return ddsqrt(r[0].data(), r[1].data(), a[0].data(), a[1].data(), &sz[0], &sz[1]);
    });
    // In place, the outputs being the inputs.
    cells p[2] = {a[0], a[1]};
    watched(name, {&p[0], &p[1]}, {}, {sz[0], sz[1]}, sz, [&] {
        return ddsqrt(p[0].data(), p[1].data(), p[0].data(), p[1].data(), &sz[0], &sz[1]);
    });
    for (std::size_t i = 0; i < n; ++i) {
        // Each element alone, as one array of one element.
        std::int32_t const one[2] = {1, 1};
        cells a1[2] = {make_cells(1), make_cells(1)}, r1[2] = {make_cells(1), make_cells(1)};
        a1[0][0] = a[0][i];
        a1[1][0] = a[1][i];
        watched(name, {&a1[0], &a1[1], &r1[0], &r1[1]}, {&a1[0], &a1[1]}, {1, 1}, one, [&] {
            return ddsqrt(r1[0].data(), r1[1].data(), a1[0].data(), a1[1].data(), &one[0], &one[1]);
        });
        for (int j = 0; j < 2; ++j) {
            expect(same(r1[j][0], r[j][i]), "an element differs from the same element alone", name);
            expect(same(p[j][i], r[j][i]), "in place differs", name);
        }
        double const x[2] = {a[0][i], a[1][i]}, y[2] = {r[0][i], r[1][i]};
        if (x[0] == 0.0 && x[1] == 0.0) {
            expect(same(y[0], x[0]) && same(y[1], 0.0), "the root of a zero is not that zero",
                   name);
        }
        if (std::isnan(x[0]) || x[0] < 0.0) {
            expect(std::isnan(y[0]) && std::isnan(y[1]), "expected NaN", name);
        }
        check_elementary(name, bt_mp::fn::sqrt, x, y, 2);
    }
}

using scalar = int32_t (*)(double *, double *, double const *, double const *);

void fuzz_scalar(input &in, char const *name, scalar f, bt_mp::fn which) {
    double x[2];
    number(in, x, 2);
    cells a[2] = {make_cells(1), make_cells(1)}, r[2] = {make_cells(1), make_cells(1)};
    a[0][0] = x[0];
    a[1][0] = x[1];
    watched(name, {&a[0], &a[1], &r[0], &r[1]}, {&a[0], &a[1]}, {}, nullptr,
            [&] { return f(r[0].data(), r[1].data(), a[0].data(), a[1].data()); });
    cells p[2] = {a[0], a[1]};
    watched(name, {&p[0], &p[1]}, {}, {}, nullptr,
            [&] { return f(p[0].data(), p[1].data(), p[0].data(), p[1].data()); });
    double const y[2] = {r[0][0], r[1][0]};
    expect(same(p[0][0], y[0]) && same(p[1][0], y[1]), "in place differs", name);

    bool const nan_in = std::isnan(x[0]) || std::isnan(x[1]);
    if (which == bt_mp::fn::exp) {
        if (x[0] >= 709.0) {
            expect(same(y[0], 0.0) && same(y[1], 1.0), "overflow answer is not (0, 1)", name);
        } else if (x[0] <= -709.0) {
            expect(same(y[0], 0.0) && same(y[1], 0.0), "underflow answer is not (0, 0)", name);
        } else if (nan_in) {
            expect(std::isnan(y[0]) && std::isnan(y[1]), "expected NaN", name);
        }
    } else if (std::isnan(x[0]) || std::isinf(x[0])) {
        expect(std::isnan(y[0]) && std::isnan(y[1]), "expected NaN", name);
    } else if (std::isfinite(x[1]) && std::fabs(x[0]) >= 0x1p106) {
        expect(same(y[0], 0.0) && same(y[1], 10.0),
               "beyond the reduction's range the answer is not (0, 10)", name);
    }
    check_elementary(name, which, x, y, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    in.clean = pick >= 128;
    bt_export const &x = picked("binofun", pick);
    if (bt_export_fn(&x) == nullptr) return 0;  // an export that is not built is skipped
    std::string const name = x.name;
    if (name == "ddsqrt") {
        fuzz_ddsqrt(in);
    } else if (name == "ddexp") {
        fuzz_scalar(in, "ddexp", ddexp, bt_mp::fn::exp);
    } else if (name == "ddsin") {
        fuzz_scalar(in, "ddsin", ddsin, bt_mp::fn::sin);
    } else if (name == "ddcos") {
        fuzz_scalar(in, "ddcos", ddcos, bt_mp::fn::cos);
    } else if (name == "ddtan") {
        fuzz_scalar(in, "ddtan", ddtan, bt_mp::fn::tan);
    } else {
        fuzz_shape(in, x);
    }
    return 0;
}
