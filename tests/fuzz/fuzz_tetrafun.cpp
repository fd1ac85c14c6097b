// Fuzz target of tetrafun: qdsqrt, qdpow, qdexp, qdsin, qdcos, qdtan, then
// every other export of the library of a regular shape
// (tests/fuzz/fuzz_picks.h), which is fuzzed by its shape (fuzz_shapes.hpp).
//
// The first byte picks the export; the rest gives the sizes, the exponent
// and the words of the arguments.  Each call must return 0, stay inside its
// arrays, leave its inputs alone, give the same bits in place as out of
// place and, for the element-wise exports, element by element as for the
// whole array; the fixed answers must hold; and a normalised argument inside
// one of the function's accuracy ranges must give a result within the
// range's bound.
#include <algorithm>
#include <string>

#include "tests/fuzz/fuzz_shapes.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using namespace bt_fuzz;

namespace {

// qdsqrt (pow = false) or qdpow (pow = true).
void fuzz_elementwise(input &in, bool pow) {
    char const *const name = pow ? "qdpow" : "qdsqrt";
    // The two dimensions are read in turn, two bytes each, and zero and negative values are kept
    // as test cases.
    std::int32_t const sz[2] = {int_in(in, -6, 6), int_in(in, -6, 6)};
    // For qdsqrt no exponent is read from the input; the cell then holds 0.0 and is still guarded
    // and compared like any other input.
    cells e = make_cells(1, pow ? exponent(in) : 0.0);
    // The product is taken in 64 bits and clamped at 0, so -2 by 3 gives empty arrays. Two
    // negative sizes multiply to a positive count: -2 by -3 gives n = 6, and the checks below then
    // expect six computed elements.
    std::size_t const n =
        static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{sz[0]} * sz[1]));
    cells a[4] = {make_cells(n), make_cells(n), make_cells(n), make_cells(n)};
    cells c[4] = {make_cells(n), make_cells(n), make_cells(n), make_cells(n)};
    for (std::size_t i = 0; i < n; ++i) {
        double w[4];
        number(in, w, 4);
        for (int j = 0; j < 4; ++j) a[j][i] = w[j];
    }
    // The whole-array, in-place and one-element runs all go through this lambda and share the
    // exponent cell e, so their results are comparable bit for bit.
    auto call = [&](cells *out, cells *arg, std::int32_t const *m, std::int32_t const *k) {
        if (pow) {
            return qdpow(out[0].data(), out[1].data(), out[2].data(), out[3].data(), arg[0].data(),
                         arg[1].data(), arg[2].data(), arg[3].data(), e.data(), m, k);
        }
        return qdsqrt(out[0].data(), out[1].data(), out[2].data(), out[3].data(), arg[0].data(),
                      arg[1].data(), arg[2].data(), arg[3].data(), m, k);
    };
    watched(name, {&a[0], &a[1], &a[2], &a[3], &c[0], &c[1], &c[2], &c[3], &e},
            {&a[0], &a[1], &a[2], &a[3], &e}, {sz[0], sz[1]}, sz,
            [&] { return call(c, a, &sz[0], &sz[1]); });
    // The copies serve as both argument and result, so a keeps the original words for the later
    // checks and only e can be listed as an unchanged input.
    cells p[4] = {a[0], a[1], a[2], a[3]};
    watched(name, {&p[0], &p[1], &p[2], &p[3], &e}, {&e}, {sz[0], sz[1]}, sz,
            [&] { return call(p, p, &sz[0], &sz[1]); });
    double const ev = e[0];
    // Each element is computed again as a 1 by 1 array: its result must not depend on its position
    // or its neighbours.
    for (std::size_t i = 0; i < n; ++i) {
        std::int32_t const one[2] = {1, 1};
        cells a1[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        cells c1[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
        for (int j = 0; j < 4; ++j) a1[j][0] = a[j][i];
        watched(name, {&a1[0], &a1[1], &a1[2], &a1[3], &c1[0], &c1[1], &c1[2], &c1[3], &e},
                {&a1[0], &a1[1], &a1[2], &a1[3], &e}, {1, 1}, one,
                [&] { return call(c1, a1, &one[0], &one[1]); });
        double x[4], y[4];
        for (int j = 0; j < 4; ++j) {
            expect(same(c1[j][0], c[j][i]), "an element differs from the same element alone", name);
            expect(same(p[j][i], c[j][i]), "in place differs", name);
            x[j] = a[j][i];
            y[j] = c[j][i];
        }
        if (!pow) {
            // The comparison with 0.0 accepts -0.0 too, and the leading word of the root is
            // compared with x[0] itself rather than with a constant.
            if (x[0] == 0.0 && x[1] == 0.0 && x[2] == 0.0 && x[3] == 0.0) {
                expect(same(y[0], x[0]) && same(y[1], 0.0) && same(y[2], 0.0) && same(y[3], 0.0),
                       "the root of a zero is not that zero", name);
            } else if (x[0] == 0.0 || std::isnan(x[0]) || x[0] < 0.0 || std::isinf(x[0])) {
                // A leading zero that gets here has a lower word that is not zero, since the
                // branch above took the plain zeros.
                for (double v : y) expect(std::isnan(v), "expected NaN", name);
            }
            check_elementary(name, bt_mp::fn::sqrt, x, y, 4);
            continue;
        }
        // This holds for every base, NaN and infinity included, and an exponent of -0.0 also lands
        // here.
        if (ev == 0.0) {
            expect(same(y[0], 1.0) && same(y[1], 0.0) && same(y[2], 0.0) && same(y[3], 0.0),
                   "x^0 is not (1, 0, 0, 0)", name);
            continue;
        }
        // The negated comparison also catches a NaN exponent, and it keeps the cast below defined:
        // a double of magnitude 2^63 or more may not fit an int64.
        if (!(std::fabs(ev) < 0x1p63)) {
            for (double v : y) expect(std::isnan(v), "an exponent without integer part", name);
            continue;
        }
        // Truncation is toward zero, so 2.9 acts as 2 and -2.9 as -2. An exponent of 0.5 becomes
        // power 0 but has passed the exact x^0 check above, so only the accuracy bound applies to
        // it.
        std::int64_t const pw = static_cast<std::int64_t>(std::trunc(ev));
        // Exponents from 1 up to, but not including, 2 get here. The words must come back
        // unchanged even when x is not normalised, which is why this precedes the tightness test.
        if (pw == 1 && ev > 0.0) {
            for (int j = 0; j < 4; ++j) expect(same(y[j], x[j]), "x^1 is not x as stored", name);
        }
        // Only the accuracy check is skipped here; a zero base offers no relative error to
        // measure.
        if (!bt_acc::tight(x, 4) || x[0] == 0.0) continue;
        double const bound = bt_acc::bound_pow(pw, x[0]);
        if (bound <= 0.0) continue;
        bt_mp::number ax, exact;
        bt_mp::set_sum(ax, x, 4);
        bt_mp::reference(bt_mp::fn::pow, exact, ax, static_cast<long>(pw));
        double const bits = bt_mp::rel_bits(y, 4, exact);
        if (bits < bound) {
            std::fprintf(stderr, "fuzz: qdpow: %.1f bits, power %" PRId64 ", bound %.0f\n", bits,
                         pw, bound);
            fail("result below its accuracy bound", name);
        }
    }
}

using scalar = int32_t (*)(double *, double *, double *, double *, double const *, double const *,
                           double const *, double const *);

// Runs one four-word function out of place and in place, requires equal results, then checks the
// fixed answers and the accuracy. There are no size cells, so watched() gets an empty list and
// never reads the null pointer.
void fuzz_scalar(input &in, char const *name, scalar f, bt_mp::fn which) {
    double x[4];
    number(in, x, 4);
    cells a[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
    cells c[4] = {make_cells(1), make_cells(1), make_cells(1), make_cells(1)};
    for (int j = 0; j < 4; ++j) a[j][0] = x[j];
    watched(name, {&a[0], &a[1], &a[2], &a[3], &c[0], &c[1], &c[2], &c[3]},
            {&a[0], &a[1], &a[2], &a[3]}, {}, nullptr, [&] {
                return f(c[0].data(), c[1].data(), c[2].data(), c[3].data(), a[0].data(),
                         a[1].data(), a[2].data(), a[3].data());
            });
    cells p[4] = {a[0], a[1], a[2], a[3]};
    watched(name, {&p[0], &p[1], &p[2], &p[3]}, {}, {}, nullptr, [&] {
        return f(p[0].data(), p[1].data(), p[2].data(), p[3].data(), p[0].data(), p[1].data(),
                 p[2].data(), p[3].data());
    });
    double y[4];
    for (int j = 0; j < 4; ++j) {
        y[j] = c[j][0];
        expect(same(p[j][0], y[j]), "in place differs", name);
    }
    if (which == bt_mp::fn::exp) {
        // Only the leading word decides, and both limits are inclusive. Infinities fall under
        // these two branches, while NaN fails both comparisons and needs its own.
        if (x[0] >= 709.0) {
            expect(same(y[0], 0.0) && same(y[1], 1.0) && same(y[2], 2.0) && same(y[3], 3.0),
                   "overflow answer is not (0, 1, 2, 3)", name);
        } else if (x[0] <= -709.0) {
            for (double v : y) expect(same(v, 0.0), "underflow answer is not zero", name);
        } else if (std::isnan(x[0])) {
            for (double v : y) expect(std::isnan(v), "expected NaN", name);
        }
    } else if (x[0] == 0.0) {
        // The lower words are not looked at: with a leading zero of either sign the answer is
        // exactly 1 for the cosine and 0 for the others, even if x[1] is not zero.
        double const z = which == bt_mp::fn::cos ? 1.0 : 0.0;
        expect(same(y[0], z) && same(y[1], 0.0) && same(y[2], 0.0) && same(y[3], 0.0),
               "wrong answer for a zero leading word", name);
    } else if (!std::isfinite(x[0])) {
        for (double v : y) expect(std::isnan(v), "expected NaN", name);
    } else if (std::isfinite(x[1]) && std::isfinite(x[2]) && std::isfinite(x[3]) &&
               std::fabs(x[0]) >= 0x1p212) {
        // From |x[0]| = 2^212 on, with finite lower words, the tangent must give four NaNs, while
        // sine and cosine give (0, 0, 0, 1).
        if (which == bt_mp::fn::tan) {
            for (double v : y) expect(std::isnan(v), "beyond the range qdtan is not NaN", name);
        } else {
            expect(same(y[0], 0.0) && same(y[1], 0.0) && same(y[2], 0.0) && same(y[3], 1.0),
                   "beyond the reduction's range the answer is not the marker", name);
        }
    }
    // Called for every argument; it returns at once when the words are not normalised.
    check_elementary(name, which, x, y, 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    // Must be set before any number is read, because value() and lower() then take no mode byte
    // and the same bytes decode differently. Clean leading words are finite and nonzero, so the
    // answers for NaN, infinite or zero leading words are reached only with a pick below 128.
    in.clean = pick >= 128;
    bt_export const &x = picked("tetrafun", pick);
    if (bt_export_fn(&x) == nullptr) return 0;  // an export that is not built is skipped
    std::string const name = x.name;
    if (name == "qdsqrt") {
        fuzz_elementwise(in, false);
    } else if (name == "qdpow") {
        fuzz_elementwise(in, true);
    } else if (name == "qdexp") {
        fuzz_scalar(in, "qdexp", qdexp, bt_mp::fn::exp);
    } else if (name == "qdsin") {
        fuzz_scalar(in, "qdsin", qdsin, bt_mp::fn::sin);
    } else if (name == "qdcos") {
        fuzz_scalar(in, "qdcos", qdcos, bt_mp::fn::cos);
    } else if (name == "qdtan") {
        fuzz_scalar(in, "qdtan", qdtan, bt_mp::fn::tan);
    } else {
        fuzz_shape(in, x);
    }
    // A failed check has already aborted the process in fail(), so returning means that the input
    // passed.
    return 0;
}
