// Fuzz target of bitetralin: the argument checks of every export of the
// library, decoded from the export table's parameter kinds alone, so that
// each export of the table is fuzzed as soon as it is listed.
//
// The first byte picks the export (in table order); then each parameter in
// order takes from the input: a size cell in -2 .. 6, an option code in
// -1 .. 3, a leading dimension in -1 .. 8, a factor (alpha, beta) as K
// words, a constant pivot array of values in -1 .. 8, and every number
// array LEN = 72 numbers (enough for every matrix of those sizes: the
// largest index is 8 * 5 + 6).  The call must return 0, stay inside its
// arrays (guard cells, poisoned under AddressSanitizer), leave its input
// arrays and cells alone and write its info cell; an info of -i must name
// a parameter (1 <= i <= the parameter count) and come with nothing else
// written: every output array, in-and-out array and pivot array as before.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.hpp"
#define BT_SHAPE_LINKED
#include "tests/support/shape_calls.h"

using namespace bt_fuzz;

namespace {

constexpr std::size_t LEN = 72;

std::vector<bt_export const *> library_exports() {
    std::vector<bt_export const *> v;
    for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
        if (std::strcmp(bt_exports[i].library, "bitetralin") == 0) v.push_back(&bt_exports[i]);
    }
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    static std::vector<bt_export const *> const exports = library_exports();
    static bool checked = false;
    if (!checked) {
        std::vector<std::string> names;
        for (bt_export const *x : exports) names.emplace_back(x->name);
        expect_covers("bitetralin", names);
        checked = true;
    }
    input in = {data, size, false};
    bt_export const *const x = exports[u8(in) % exports.size()];
    in.clean = u8(in) >= 128;
    int const np = x->nparams;
    std::vector<cells> words(static_cast<std::size_t>(np));
    std::vector<std::vector<std::int32_t>> ints(static_cast<std::size_t>(np));
    std::vector<double *> wp(static_cast<std::size_t>(np), nullptr);
    std::vector<std::int32_t const *> cp(static_cast<std::size_t>(np), nullptr);
    std::vector<std::int32_t *> sp(static_cast<std::size_t>(np), nullptr);
    std::vector<cells *> arrays, inputs, written;
    std::vector<std::int32_t> sizes;
    std::vector<std::int32_t> size_cells;
    std::int32_t const unwritten = 0x5A5A5A5A;
    int info_at = -1;
    for (int p = 0; p < np; ++p) {
        std::size_t const q = static_cast<std::size_t>(p);
        char const kind = x->kinds[p];
        switch (kind) {
            case 'S':
            case 'P':
            case 'L': {
                std::int32_t const v = kind == 'S'   ? int_in(in, -2, 6)
                                       : kind == 'P' ? int_in(in, -1, 3)
                                                     : int_in(in, -1, 8);
                ints[q].assign(1, v);
                cp[q] = ints[q].data();
                break;
            }
            case 'W':
                ints[q].resize(LEN);
                for (std::int32_t &v : ints[q]) v = int_in(in, -1, 8);
                cp[q] = ints[q].data();
                break;
            case 'V':
            case 'X':
                ints[q].assign(LEN, unwritten);
                sp[q] = ints[q].data();
                break;
            case 'N':
                ints[q].assign(1, unwritten);
                sp[q] = ints[q].data();
                info_at = p;
                break;
            default: {  // number arrays, and the factors (K words)
                std::size_t const n = kind == 'F' ? static_cast<std::size_t>(x->k) : LEN;
                words[q] = make_cells(n);
                if (kind == 'F') {
                    double w[4];
                    number(in, w, x->k);
                    for (int j = 0; j < x->k; ++j) words[q][static_cast<std::size_t>(j)] = w[j];
                } else if (kind != 'O') {
                    for (std::size_t i = 0; i < n; ++i) {
                        double w[1];
                        number(in, w, 1);
                        words[q][i] = w[0];
                    }
                }
                wp[q] = words[q].data();
                arrays.push_back(&words[q]);
                if (kind == 'I' || kind == 'F') inputs.push_back(&words[q]);
                if (kind == 'O' || kind == 'B') written.push_back(&words[q]);
                break;
            }
        }
    }
    expect(info_at == np - 1, "the info cell is not the last parameter", x->name);
    std::vector<cells> before;
    for (cells *c : written) before.push_back(*c);
    std::vector<std::vector<std::int32_t>> const ints_before = ints;
    bt_any_fn const f = bt_export_fn(x);
    expect(f != nullptr, "not linked", x->name);
    watched(x->name, arrays, inputs, sizes, size_cells.data(),
            [&] { return bt_call_params(x, f, wp.data(), cp.data(), sp.data(), nullptr); });
    for (int p = 0; p < np; ++p) {
        char const kind = x->kinds[p];
        if (kind == 'S' || kind == 'P' || kind == 'L' || kind == 'W') {
            expect(ints[static_cast<std::size_t>(p)] == ints_before[static_cast<std::size_t>(p)],
                   "changed a cell it only reads", x->name);
        }
    }
    std::int32_t const info = ints[static_cast<std::size_t>(info_at)][0];
    expect(info != unwritten, "did not write info", x->name);
    if (info < 0) {
        expect(-info <= np, "info names no parameter", x->name);
        for (std::size_t i = 0; i < written.size(); ++i) {
            expect(same_cells(before[i], *written[i]), "wrote an array on an illegal argument",
                   x->name);
        }
        for (int p = 0; p < np; ++p) {
            if (x->kinds[p] == 'V' || x->kinds[p] == 'X') {
                expect(
                    ints[static_cast<std::size_t>(p)] == ints_before[static_cast<std::size_t>(p)],
                    "wrote pivots on an illegal argument", x->name);
            }
        }
    }
    return 0;
}
