// The fuzzing of an export by its shape alone (elementwise, binary, dual,
// power, scalar, convert, compare, scale, split), through its caller in
// tests/support/shape_calls.h: the targets use it for every export of their library that they have
// no checks of their own for (tests/fuzz/fuzz_picks.h), bitetra's target for all of its exports,
// adding its references.
//
// The input gives the sizes (each in -6 .. 6), a power's exponent, then
// each element of a (and, for a binary export or a comparison, of b right
// after it); a scalar export takes one number.  A conversion writes the
// other number type's words; a comparison's int32_t codes are held in the
// cells of c.codes (two codes a cell), read with code().  A scaling takes
// an exponent after each element (scale_exponent), held as int32_t in the
// cells of c.e; a split's exponents are written into c.codes.  The call must return 0, stay inside
// its arrays, leave its inputs and size cells alone, give the same bits with the results over each
// operand (a dual export's first or second results over its argument) as out of place and, for the
// array shapes, the bits of each element called alone; an element-wise export whose kernel is also
// that of a scalar export of the table must give, element by element, the bits of that scalar
// export.
#ifndef BINOTETRA_TESTS_FUZZ_FUZZ_SHAPES_HPP
#define BINOTETRA_TESTS_FUZZ_FUZZ_SHAPES_HPP

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.hpp"
#define BT_SHAPE_LINKED
#include "tests/fuzz/fuzz_picks.h"
#include "tests/support/shape_calls.h"

namespace bt_fuzz {

// An exponent for a power: a small integer, a non-integral value, a raw
// pattern or a special value (NaN, infinities, 2^63 and its neighbours).
inline double exponent(input &in) {
    std::uint8_t const mode = u8(in);
    switch (mode % 4) {
        case 0:
            return static_cast<double>(int_in(in, -40, 40));
        case 1:
            return static_cast<double>(int_in(in, -2000, 2000)) + 0.25 * (mode >> 2 & 3);
        default:
            return value(in);
    }
}

// An exponent of a scaling: a small one, one that carries a number of
// moderate size into the subnormal range or to the top, or any.
inline std::int32_t scale_exponent(input &in) {
    std::uint8_t const mode = u8(in);
    switch (mode % 4) {
        case 0:
            return int_in(in, -60, 60);
        case 1:
            return int_in(in, -1140, -900);
        case 2:
            return int_in(in, 900, 1100);
        default:
            return int_in(in, -2400, 2400);
    }
}

// The picks of the target of `library` (fuzz_picks.h), checked on the first
// input against the export table: the target covers exactly the exports of
// its library, but for the string exports, which the target `strings`
// fuzzes (fuzz_strings.cpp).
inline std::vector<bt_export const *> const &target_picks(char const *library) {
    static std::map<std::string, std::vector<bt_export const *>> known;
    auto const at = known.find(library);
    if (at != known.end()) return at->second;
    std::vector<bt_export const *> const picks = [library] {
        bt_export const *p[BT_FUZZ_MAXPICKS];
        int const n = bt_fuzz_picks(library, p);
        std::vector<bt_export const *> v(p, p + n);
        std::vector<std::string> names;
        for (bt_export const *x : v) names.emplace_back(x != nullptr ? x->name : "(none)");
        for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
            bt_export const &x = bt_exports[i];
            if (std::strcmp(x.library, library) == 0 &&
                (bt_is_shape(&x, "tostr") || bt_is_shape(&x, "fromstr"))) {
                names.emplace_back(x.name);
            }
        }
        int const t = bt_fuzz_target(library);
        for (int i = 0; t >= 0 && bt_fuzz_targets[t].own[i] != nullptr; ++i) {
            if (bt_export_named(bt_fuzz_targets[t].own[i]) == nullptr) {
                names.emplace_back(bt_fuzz_targets[t].own[i]);
            }
        }
        expect_covers(library, names);
        return v;
    }();
    return known.emplace(library, picks).first->second;
}

// The export the target of `library` calls for the pick byte.
inline bt_export const &picked(char const *library, std::uint8_t pick) {
    std::vector<bt_export const *> const &p = target_picks(library);
    bool const modulo_128 = bt_fuzz_targets[bt_fuzz_target(library)].modulo_128 != 0;
    return *p[(modulo_128 ? pick % 128u : pick) % p.size()];
}

// One call of a fuzzed export: its arrays after the call, out of place
// (s: the second results of a dual export).
struct shape_call {
    bt_export const *x = nullptr;
    int k = 0;
    std::size_t count = 0;  // elements
    std::int32_t sz[2] = {1, 1};
    cells a[4], b[4], r[4], s[4], e, codes;

    // Code i of a comparison (the exponent i of a split); exponent i of a
    // scaling.
    std::int32_t exponent_in(std::size_t i) const {
        std::int32_t v;
        std::memcpy(&v, reinterpret_cast<char const *>(e.data()) + i * sizeof v, sizeof v);
        return v;
    }
    // Code i of a comparison.
    std::int32_t code(std::size_t i) const {
        std::int32_t v;
        std::memcpy(&v, reinterpret_cast<char const *>(codes.data()) + i * sizeof v, sizeof v);
        return v;
    }
};

// The codes array of a comparison held in the cells c.
inline std::int32_t *codes_of(cells &c) {
    return reinterpret_cast<std::int32_t *>(c.data());
}

// The component arrays of c, as the callers take them.
struct views {
    double *out[4] = {};
    double const *in[4] = {};
};

inline views outputs(cells *c, int k) {
    views v;
    for (int j = 0; j < k; ++j) v.out[j] = c[j].data();
    return v;
}

inline views inputs(cells const *c, int k) {
    views v;
    for (int j = 0; j < k; ++j) v.in[j] = c[j].data();
    return v;
}

// x on the arrays: results r (and s), operands a and b, exponent e, sizes
// m, n.
inline std::int32_t call_shape(bt_export const &x, cells *r, cells *s, cells const *a,
                               cells const *b, cells const &e, std::int32_t const *m,
                               std::int32_t const *n) {
    bt_any_fn const f = bt_export_fn(&x);
    int const kr = bt_is_shape(&x, "convert") ? bt_other_k(x.k) : x.k;
    views const out = outputs(r, kr), out2 = outputs(s, x.k), av = inputs(a, x.k),
                bv = inputs(b, x.k);
    if (bt_is_shape(&x, "convert")) return bt_call_convert(&x, f, out.out, av.in, m, n);
    // A comparison's codes are in the cells r[0].
    if (bt_is_shape(&x, "compare"))
        return bt_call_compare(&x, f, codes_of(r[0]), av.in, bv.in, m, n);
    // A scaling's exponents are in the cells e, a split's in s[0].
    if (bt_is_shape(&x, "scale"))
        return bt_call_scale(&x, f, out.out, av.in,
                             reinterpret_cast<std::int32_t const *>(e.data()), m, n);
    if (bt_is_shape(&x, "split")) return bt_call_split(&x, f, out.out, codes_of(s[0]), av.in, m, n);
    if (bt_is_shape(&x, "binary")) return bt_call_binary(&x, f, out.out, av.in, bv.in, m, n);
    if (bt_is_shape(&x, "dual")) return bt_call_dual(&x, f, out.out, out2.out, av.in, m, n);
    if (bt_is_shape(&x, "power")) return bt_call_power(&x, f, out.out, av.in, e.data(), m, n);
    if (bt_is_shape(&x, "scalar")) return bt_call_scalar(&x, f, out.out, av.in);
    return bt_call_elementwise(&x, f, out.out, av.in, m, n);
}

// The scalar export of the table with the kernel of x, or null.
inline bt_export const *scalar_peer(bt_export const &x) {
    if (!bt_is_shape(&x, "elementwise") || x.kernel[0] == '\0') return nullptr;
    for (int i = 0; i < BT_SHAPE_COUNT; ++i) {
        bt_export const &p = bt_exports[i];
        if (bt_is_shape(&p, "scalar") && p.k == x.k && std::strcmp(p.kernel, x.kernel) == 0 &&
            bt_export_regular(&p) && bt_export_fn(&p) != nullptr) {
            return &p;
        }
    }
    return nullptr;
}

// Decodes the arguments of x from the input, calls it and checks what
// every export of its shape must give (see the top of this file).
inline shape_call fuzz_shape(input &in, bt_export const &x) {
    char const *const name = x.name;
    shape_call c;
    c.x = &x;
    c.k = x.k;
    int const k = x.k;
    bool const arrays = !bt_is_shape(&x, "scalar");
    bool const compare = bt_is_shape(&x, "compare");
    bool const binary = bt_is_shape(&x, "binary") || compare;
    bool const dual = bt_is_shape(&x, "dual");
    bool const convert = bt_is_shape(&x, "convert");
    bool const scale = bt_is_shape(&x, "scale");
    bool const split = bt_is_shape(&x, "split");
    int const kr = convert ? bt_other_k(k) : compare ? 1 : k;  // result arrays
    if (arrays) {
        c.sz[0] = int_in(in, -6, 6);
        c.sz[1] = int_in(in, -6, 6);
    }
    c.e = make_cells(1, bt_is_shape(&x, "power") ? exponent(in) : 0.0);
    c.count = static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{c.sz[0]} * c.sz[1]));
    // (A comparison's codes, a split's and a scaling's exponents: two to a
    // cell.)
    std::size_t const half_cells = (c.count + 1) / 2;
    std::size_t const result_cells = compare ? half_cells : c.count;
    if (scale) c.e = make_cells(half_cells);
    for (int j = 0; j < 4; ++j) {
        c.a[j] = make_cells(j < k ? c.count : 0);
        c.b[j] = make_cells(j < k && binary ? c.count : 0);
        c.r[j] = make_cells(j < kr ? result_cells : 0);
        c.s[j] = make_cells(j < k && dual ? c.count : j == 0 && split ? half_cells : 0);
    }
    for (std::size_t i = 0; i < c.count; ++i) {
        double w[4];
        number(in, w, k);
        for (int j = 0; j < k; ++j) c.a[j][i] = w[j];
        if (scale) codes_of(c.e)[i] = scale_exponent(in);
        if (binary) {
            number(in, w, k);
            for (int j = 0; j < k; ++j) c.b[j][i] = w[j];
        }
    }
    std::vector<std::int32_t> const sizes =
        arrays ? std::vector<std::int32_t>{c.sz[0], c.sz[1]} : std::vector<std::int32_t>{};
    std::int32_t const *const cells_of = arrays ? c.sz : nullptr;
    std::vector<cells *> const operands = joined(joined(all_of(c.a, k), all_of(c.b, k)), {&c.e});
    std::vector<cells *> const results = joined(all_of(c.r, kr), all_of(c.s, k));
    watched(name, joined(operands, results), operands, sizes, cells_of,
            [&] { return call_shape(x, c.r, c.s, c.a, c.b, c.e, &c.sz[0], &c.sz[1]); });
    if (compare) {
        c.codes = c.r[0];
    }
    if (split) {
        c.codes = c.s[0];
    }

    // In place: the results over a; then for a binary export over b, for a
    // dual export its second results over a; a conversion's results over
    // the first of a's words, or a's words under the first of them.  (A
    // comparison's codes may not overlap its operands.)
    if (convert) {
        cells p[4], none[4];
        for (int j = 0; j < 4; ++j) {
            p[j] = j < k ? c.a[j] : make_cells(j < kr ? c.count : 0);
            none[j] = make_cells(0);
        }
        std::vector<cells *> const rest = {&c.e};
        watched(name, joined(all_of(p, std::max(k, kr)), rest), rest, sizes, cells_of,
                [&] { return call_shape(x, p, none, p, c.b, c.e, &c.sz[0], &c.sz[1]); });
        for (std::size_t i = 0; i < c.count; ++i) {
            for (int j = 0; j < kr; ++j) {
                expect(same(p[j][i], c.r[j][i]), "in place differs", name);
            }
        }
    }
    for (int over = 0; !convert && !compare && over < (binary || dual ? 2 : 1); ++over) {
        cells p[4], q[4];  // the results of this call
        for (int j = 0; j < k; ++j) {
            p[j] = over == 0 ? c.a[j] : binary ? c.b[j] : make_cells(c.count);
            q[j] = dual && over == 1 ? c.a[j]
                                     : make_cells(dual              ? c.count
                                                  : j == 0 && split ? half_cells
                                                                    : 0);
        }
        std::vector<cells *> const rest =
            joined(binary ? all_of(over == 0 ? c.b : c.a, k) : std::vector<cells *>{}, {&c.e});
        watched(name, joined(joined(all_of(p, k), all_of(q, k)), rest), rest, sizes, cells_of, [&] {
            if (over == 0) return call_shape(x, p, q, p, c.b, c.e, &c.sz[0], &c.sz[1]);
            if (binary) return call_shape(x, p, q, c.a, p, c.e, &c.sz[0], &c.sz[1]);
            return call_shape(x, p, q, q, c.b, c.e, &c.sz[0], &c.sz[1]);
        });
        for (std::size_t i = 0; i < c.count; ++i) {
            for (int j = 0; j < k; ++j) {
                expect(same(p[j][i], c.r[j][i]), "in place differs", name);
                if (dual) expect(same(q[j][i], c.s[j][i]), "in place differs", name);
            }
        }
        if (split) {
            expect(std::memcmp(q[0].data(), c.s[0].data(), c.count * sizeof(std::int32_t)) == 0,
                   "in place differs", name);
        }
    }

    // Each element alone, as an array of one element; and the scalar export
    // of the same kernel.
    bt_export const *const peer = scalar_peer(x);
    for (std::size_t i = 0; arrays && i < c.count; ++i) {
        std::int32_t const one[2] = {1, 1};
        cells a1[4], b1[4], r1[4], s1[4];
        for (int j = 0; j < 4; ++j) {
            a1[j] = make_cells(j < k ? 1 : 0, j < k ? c.a[j][i] : 0.0);
            b1[j] = make_cells(j < k && binary ? 1 : 0, j < k && binary ? c.b[j][i] : 0.0);
            r1[j] = make_cells(j < kr ? 1 : 0);
            s1[j] = make_cells(j < k && dual ? 1 : j == 0 && split ? 1 : 0);
        }
        cells e1 = c.e;
        if (scale) {
            e1 = make_cells(1);
            codes_of(e1)[0] = c.exponent_in(i);
        }
        std::vector<cells *> const ops = joined(joined(all_of(a1, k), all_of(b1, k)), {&e1});
        watched(name, joined(ops, joined(all_of(r1, kr), all_of(s1, k))), ops, {1, 1}, one,
                [&] { return call_shape(x, r1, s1, a1, b1, e1, &one[0], &one[1]); });
        if (split) {
            std::int32_t v;
            std::memcpy(&v, s1[0].data(), sizeof v);
            expect(v == c.code(i), "an element differs from the same element alone", name);
        }
        if (compare) {
            std::int32_t v;
            std::memcpy(&v, r1[0].data(), sizeof v);
            expect(v == c.code(i), "an element differs from the same element alone", name);
        }
        for (int j = 0; !compare && j < kr; ++j) {
            expect(same(r1[j][0], c.r[j][i]), "an element differs from the same element alone",
                   name);
            if (dual) {
                expect(same(s1[j][0], c.s[j][i]), "an element differs from the same element alone",
                       name);
            }
        }
        if (peer != nullptr) {
            cells p1[4];
            for (int j = 0; j < k; ++j) p1[j] = make_cells(1);
            watched(peer->name, joined(all_of(a1, k), all_of(p1, k)), all_of(a1, k), {}, nullptr,
                    [&] { return call_shape(*peer, p1, s1, a1, b1, c.e, nullptr, nullptr); });
            for (int j = 0; j < k; ++j) {
                expect(same(p1[j][0], c.r[j][i]), "an element differs from the scalar export",
                       name);
            }
        }
    }
    return c;
}

}  // namespace bt_fuzz

#endif  // BINOTETRA_TESTS_FUZZ_FUZZ_SHAPES_HPP
