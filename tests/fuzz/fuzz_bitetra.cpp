// Fuzz target of bitetra: the arithmetic exports (ddadd ... qddiv), the
// array functions (ddexpv ... qdtanv) and the logarithms (ddlog, qdlog).
//
// The first byte picks the export; the rest gives the sizes and the words
// of the arguments.  Each call must return 0, stay inside its arrays, leave
// its inputs alone and give the same bits in place (the result over the
// first operand) as out of place; element i must be the kernel operation on
// element i (arithmetic), the scalar export of binofun or tetrafun on
// element i (array functions), or the fixed answer of a special argument
// (logarithm).
#include <algorithm>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "tests/fuzz/fuzz_support.hpp"

using namespace bt_fuzz;

namespace {

using dd_binary = int32_t (*)(double *, double *, double const *, double const *, double const *,
                              double const *, int32_t const *, int32_t const *);
using qd_binary = int32_t (*)(double *, double *, double *, double *, double const *,
                              double const *, double const *, double const *, double const *,
                              double const *, double const *, double const *, int32_t const *,
                              int32_t const *);
using dd_unary = int32_t (*)(double *, double *, double const *, double const *, int32_t const *,
                             int32_t const *);
using qd_unary = int32_t (*)(double *, double *, double *, double *, double const *, double const *,
                             double const *, double const *, int32_t const *, int32_t const *);
using dd_scalar = int32_t (*)(double *, double *, double const *, double const *);
using qd_scalar = int32_t (*)(double *, double *, double *, double *, double const *,
                              double const *, double const *, double const *);

// One export of either shape and format, with what element i must be.
struct entry {
    // Names the export in failure messages and also steers the checks: fuzz() sends any name
    // containing "log" to check_log instead of comparing with a reference.
    char const *name;
    // Words per number, 2 for the dd rows and 4 for the qd rows. It bounds every loop over the
    // four-slot arrays below, so it must not exceed 4.
    int k;
    // Each table row sets exactly one of the next four pointers. Which one is set tells call() the
    // signature to use and tells fuzz() whether there is a second operand.
    dd_binary dd2;
    qd_binary qd2;
    dd_unary dd1;
    qd_unary qd1;
    dd_scalar dd_ref;  // the scalar export of an array function
    qd_scalar qd_ref;
    // A row sets at most one of the two scalar references and the two kernel operations. The
    // logarithm rows set none, as their answers are checked by rule.
    binotetra::dd_value (*dd_op)(binotetra::dd_value, binotetra::dd_value);
    binotetra::qd_value (*qd_op)(binotetra::qd_value, binotetra::qd_value);
};

// Runs the one export the entry holds. r and a may be the same arrays, which is how the in-place
// run is made; b is ignored by the one-operand shapes.
int32_t call(entry const &e, cells *r, cells *a, cells *b, int32_t const *m, int32_t const *n) {
    if (e.dd2 != nullptr) {
        return e.dd2(r[0].data(), r[1].data(), a[0].data(), a[1].data(), b[0].data(), b[1].data(),
                     m, n);
    }
    if (e.qd2 != nullptr) {
        return e.qd2(r[0].data(), r[1].data(), r[2].data(), r[3].data(), a[0].data(), a[1].data(),
                     a[2].data(), a[3].data(), b[0].data(), b[1].data(), b[2].data(), b[3].data(),
                     m, n);
    }
    if (e.dd1 != nullptr) {
        return e.dd1(r[0].data(), r[1].data(), a[0].data(), a[1].data(), m, n);
    }
    // Reached without a test of its own, so the caller must already know that the entry has an
    // export.
    return e.qd1(r[0].data(), r[1].data(), r[2].data(), r[3].data(), a[0].data(), a[1].data(),
                 a[2].data(), a[3].data(), m, n);
}

// What element i of the result must be, in want[0 .. k-1].
void expected(entry const &e, double const *x, double const *y, double *want) {
    if (e.dd_op != nullptr) {
        binotetra::dd_value const v = e.dd_op({x[0], x[1]}, {y[0], y[1]});
        want[0] = v.hi;
        want[1] = v.lo;
    } else if (e.qd_op != nullptr) {
        binotetra::qd_value const v = e.qd_op({x[0], x[1], x[2], x[3]}, {y[0], y[1], y[2], y[3]});
        double const w[4] = {v.c0, v.c1, v.c2, v.c3};
        std::copy(w, w + 4, want);
    } else if (e.dd_ref != nullptr) {
        // The scalar export sees element i alone, through pointers to single words, so the array
        // function is held to the result it would give outside any array.
        e.dd_ref(&want[0], &want[1], &x[0], &x[1]);
    } else if (e.qd_ref != nullptr) {
        e.qd_ref(&want[0], &want[1], &want[2], &want[3], &x[0], &x[1], &x[2], &x[3]);
    }
}

// The fixed answers of the logarithm.
void check_log(char const *name, int k, double const *x, double const *r) {
    // Negative infinity counts as bad here because it is below zero, while -0.0 is not and falls
    // to the zero case. A NaN or infinity in a lower word spoils the argument whatever the leading
    // word is.
    bool bad = std::isnan(x[0]) || x[0] < 0.0;
    for (int j = 1; j < k; ++j) bad = bad || !std::isfinite(x[j]);
    if (bad) {
        for (int j = 0; j < k; ++j) {
            // Compared as bits because isnan would also accept another sign or payload.
            expect(to_bits(r[j]) == 0x7FF8000000000000ull, "not the NaN 0x7FF8000000000000", name);
        }
    } else if (x[0] == 0.0 || std::isinf(x[0])) {
        // Both zeros compare equal to 0.0, so +0 and -0 must each give minus infinity; only plus
        // infinity can reach this branch otherwise.
        double const inf = std::numeric_limits<double>::infinity();
        expect(same(r[0], x[0] == 0.0 ? -inf : inf), "wrong infinity", name);
        for (int j = 1; j < k; ++j) expect(same(r[j], 0.0), "lower word not +0", name);
    } else if (bt_acc::normalised(x, k)) {
        // Only finiteness is asked of an ordinary argument, not accuracy. One that is not
        // normalised gets no check here beyond the NaN rule below.
        for (int j = 0; j < k; ++j) expect(std::isfinite(r[j]), "non-finite logarithm", name);
    }
    // Covers the arguments that no branch above settles: once one word of the result is NaN, all k
    // words must be that same NaN.
    bool any_nan = false;
    for (int j = 0; j < k; ++j) any_nan = any_nan || std::isnan(r[j]);
    for (int j = 0; any_nan && j < k; ++j) {
        expect(to_bits(r[j]) == 0x7FF8000000000000ull, "a NaN other than 0x7FF8000000000000", name);
    }
}

void fuzz(input &in, entry const &e) {
    bool const binary = e.dd2 != nullptr || e.qd2 != nullptr;
    // Sizes may be zero or negative. The product is formed in 64 bits and clamped at zero, so -2
    // by 3 gives no elements, whereas -2 by -3 gives 6, which are filled and compared like any
    // others.
    std::int32_t const sz[2] = {int_in(in, -6, 6), int_in(in, -6, 6)};
    std::size_t const count =
        static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{sz[0]} * sz[1]));
    int const k = e.k;
    cells a[4], b[4], r[4];
    for (int j = 0; j < k; ++j) {
        a[j] = make_cells(count);
        // A one-operand export still gets k empty arrays here, so the lists built below need no
        // special case.
        b[j] = make_cells(binary ? count : 0);
        r[j] = make_cells(count);
    }
    // The words are drawn element by element, first operand before second. Changing this order
    // changes what a saved fuzz input means.
    for (std::size_t i = 0; i < count; ++i) {
        double w[4];
        number(in, w, k);
        for (int j = 0; j < k; ++j) a[j][i] = w[j];
        if (binary) {
            number(in, w, k);
            for (int j = 0; j < k; ++j) b[j][i] = w[j];
        }
    }
    std::vector<cells *> all, inputs;
    for (int j = 0; j < k; ++j) {
        all.insert(all.end(), {&a[j], &b[j], &r[j]});
        inputs.insert(inputs.end(), {&a[j], &b[j]});
    }
    watched(e.name, all, inputs, {sz[0], sz[1]}, sz, [&] { return call(e, r, a, b, sz, sz + 1); });
    cells p[4];
    std::vector<cells *> in_place, in_place_inputs;
    for (int j = 0; j < k; ++j) {
        // The in-place run works on copies, since a must keep the original operands for the
        // reference check further down. Only b is listed as an input there, because the first
        // operand is meant to be overwritten.
        p[j] = a[j];
        in_place.insert(in_place.end(), {&p[j], &b[j]});
        in_place_inputs.push_back(&b[j]);
    }
    watched(e.name, in_place, in_place_inputs, {sz[0], sz[1]}, sz,
            [&] { return call(e, p, p, b, sz, sz + 1); });
    for (std::size_t i = 0; i < count; ++i) {
        double x[4], y[4] = {}, got[4], want[4];
        for (int j = 0; j < k; ++j) {
            x[j] = a[j][i];
            if (binary) y[j] = b[j][i];
            got[j] = r[j][i];
            // Done before the branches below, so logarithms and exports without a reference are
            // also compared in place.
            expect(same(p[j][i], got[j]), "in place differs", e.name);
        }
        if (std::strstr(e.name, "log") != nullptr) {
            check_log(e.name, k, x, got);
            continue;
        }
        // With no reference set, expected() would write nothing and want would be compared
        // uninitialised.
        if (e.dd_op == nullptr && e.qd_op == nullptr && e.dd_ref == nullptr &&
            e.qd_ref == nullptr) {
            continue;  // the scalar export is not in this program
        }
        expected(e, x, y, want);
        for (int j = 0; j < k; ++j) {
            // There is no tolerance: the array form must match its reference bit for bit in every
            // word.
            expect(same(got[j], want[j]), "an element differs from its reference", e.name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    using namespace binotetra;
    // The position of a row decides which first bytes select it, so inserting or reordering rows
    // changes the export that saved inputs reach.
    entry const table[] = {
        {"ddadd", 2, ddadd, nullptr, nullptr, nullptr, nullptr, nullptr, dd_add, nullptr},
        {"ddsub", 2, ddsub, nullptr, nullptr, nullptr, nullptr, nullptr, dd_sub, nullptr},
        {"ddmul", 2, ddmul, nullptr, nullptr, nullptr, nullptr, nullptr, dd_mul, nullptr},
        {"dddiv", 2, dddiv, nullptr, nullptr, nullptr, nullptr, nullptr, dd_div, nullptr},
        {"qdadd", 4, nullptr, qdadd, nullptr, nullptr, nullptr, nullptr, nullptr, qd_add},
        {"qdsub", 4, nullptr, qdsub, nullptr, nullptr, nullptr, nullptr, nullptr, qd_sub},
        {"qdmul", 4, nullptr, qdmul, nullptr, nullptr, nullptr, nullptr, nullptr, qd_mul},
        {"qddiv", 4, nullptr, qddiv, nullptr, nullptr, nullptr, nullptr, nullptr, qd_div},
        {"ddexpv", 2, nullptr, nullptr, ddexpv, nullptr, ddexp, nullptr, nullptr, nullptr},
        {"ddsinv", 2, nullptr, nullptr, ddsinv, nullptr, ddsin, nullptr, nullptr, nullptr},
        {"ddcosv", 2, nullptr, nullptr, ddcosv, nullptr, ddcos, nullptr, nullptr, nullptr},
        {"ddtanv", 2, nullptr, nullptr, ddtanv, nullptr, ddtan, nullptr, nullptr, nullptr},
        {"qdexpv", 4, nullptr, nullptr, nullptr, qdexpv, nullptr, qdexp, nullptr, nullptr},
        {"qdsinv", 4, nullptr, nullptr, nullptr, qdsinv, nullptr, qdsin, nullptr, nullptr},
        {"qdcosv", 4, nullptr, nullptr, nullptr, qdcosv, nullptr, qdcos, nullptr, nullptr},
        {"qdtanv", 4, nullptr, nullptr, nullptr, qdtanv, nullptr, qdtan, nullptr, nullptr},
        {"ddlog", 2, nullptr, nullptr, ddlog, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"qdlog", 4, nullptr, nullptr, nullptr, qdlog, nullptr, nullptr, nullptr, nullptr},
    };
    input in = {data, size, false};
    std::uint8_t const pick = u8(in);
    // The top bit of the first byte sets this flag and the low seven bits choose the row. With 18
    // rows, a first byte of 145 sets it and picks row 17, qdlog, since 145 % 128 is 17.
    in.clean = pick >= 128;
    // Taken as a copy because the reference pointers may be cleared below while the table is
    // constant.
    entry e = table[(pick % 128) % (sizeof table / sizeof table[0])];
    // An export that is not built is skipped; a missing scalar reference
    // leaves only the checks that need none.
    if (e.dd_ref != nullptr && !bt_test::available(e.dd_ref)) e.dd_ref = nullptr;
    if (e.qd_ref != nullptr && !bt_test::available(e.qd_ref)) e.qd_ref = nullptr;
    // Gates the whole run, since call() ends in an unconditional call through the last pointer.
    bool const present = bt_test::available(e.dd2) || bt_test::available(e.qd2) ||
                         bt_test::available(e.dd1) || bt_test::available(e.qd1);
    if (present) fuzz(in, e);
    return 0;
}
