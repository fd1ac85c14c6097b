// The bad-input tables of the two linear-algebra libraries (binolin with two
// words per number, tetralin with four), written once: each test file fills
// an `api` with adapters to its exports and adds the rows whose answers
// differ between the formats.
//
// Every call goes through guarded arrays of exactly the sizes the call may
// touch (none for a size of zero or less): it must return 0, write nothing
// outside them and change no input array or size cell.
#ifndef BINOTETRA_TESTS_SUPPORT_BAD_INPUT_LIN_HPP
#define BINOTETRA_TESTS_SUPPORT_BAD_INPUT_LIN_HPP

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/bad_input.hpp"
#include "tests/support/lin_calls.hpp"

namespace bt_bad {

using elem = std::vector<double>;  // the words of one number (missing ones 0)

double const NaN = bt_test::NaN, Inf = bt_test::Inf;
double const TINY = bt_test::H(0x0000000000000001);  // 2^-1074
// With the customary splitting factor 2^27 + 1 the first product would be about 2^1025, above the
// largest double (just under 2^1024), although 2^998 itself is finite.
double const P998 = bt_test::H(0x7E50000000000000);  // 2^998, beyond the splitting limit
// Its double, 2e301, is still finite, so a plain sum of two such numbers has an ordinary answer.
double const BIG = bt_test::H(0x7E6DDD4BAA009303);   // 1e301
double const E30 = bt_test::H(0x39B4484BFEEBC2A0);   // 1e-30

using lin_api = bt_test::lin_calls;  // the exports of one library

// Takes its argument by value, so the row in the table stays as written. A row longer than k is
// cut, not rejected: {1.0, NaN} becomes {1.0, NaN, 0, 0} for k = 4 and stays as it is for k = 2.
inline elem widen(elem e, int k) {
    e.resize(static_cast<std::size_t>(k), 0.0);
    return e;
}

// The widening is required, since component_arrays reads k words of each element. Word j of number
// i lands in cell i of array j: {{1.0}, {1.0, NaN}} with k = 2 gives the arrays {1, 1} and {0,
// NaN}. An empty v still gives k arrays, each with guard cells only.
inline std::vector<cells> arrays_of(std::vector<elem> const &v, int k) {
    std::vector<elem> w;
    for (elem const &e : v) w.push_back(widen(e, k));
    return component_arrays(w, k, v.size());
}

// Inverse of arrays_of for one number: gathers cell i of each component array, leading word first.
// The index i must be below the arrays' size, as nothing here checks it.
inline elem element(std::vector<cells> const &c, std::size_t i) {
    elem e;
    for (cells const &x : c) e.push_back(x[i]);
    return e;
}

// A result against its expectation: NaN words mean any NaN, any_zero() a
// zero of either sign; an expectation of all NaN accepts any non-finite word
// only where `nonfinite` is set.
inline ::testing::AssertionResult expect_elem(elem const &want, elem const &got,
                                              bool nonfinite = false) {
    // The number of words comes from the result, so a two-word expectation in a shared table
    // serves both formats.
    int const k = static_cast<int>(got.size());
    // Missing words are 0, or NaN after words that are all NaN.
    bool const all_nan = !want.empty() && std::all_of(want.begin(), want.end(),
                                                      [](double v) { return std::isnan(v); });
    // {NaN, NaN} grows to four NaN words for k = 4, but {NaN, 1.0} grows to {NaN, 1.0, 0, 0}. The
    // test for an empty want is needed because all_of is true on an empty range, which would turn
    // {} into NaN words instead of zeros.
    elem w = want;
    w.resize(static_cast<std::size_t>(k), all_nan ? NaN : 0.0);
    // Here want plays no part, so callers may pass {}. Infinities and NaN are both accepted, in
    // any mixture.
    if (nonfinite) {
        for (double g : got) {
            if (std::isfinite(g)) return ::testing::AssertionFailure() << "finite word " << g;
        }
        return ::testing::AssertionSuccess();
    }
    // Padded zeros are compared by their bits, so a lower word of -0 fails against them. A row
    // that does not care about the sign has to name any_zero() itself.
    return expect_words(w.data(), got.data(), k);
}

// ---------------------------------------------------------------------------
// Reductions
// ---------------------------------------------------------------------------

struct sum_row {
    // Label printed with a failure; it has no effect on the call.
    char const *what;
    std::vector<elem> a;
    // Passed to the sum as they stand, negative values included. Only their product decides how
    // many elements of a are used.
    std::int32_t m, n;
    elem want;
};

// GTEST_SKIP and ASSERT_LE return from this function only, which is why it returns void. Code that
// follows the call in the test body still runs.
inline void check_sums(lin_api const &api, std::vector<sum_row> const &rows) {
    if (!api.present(bt_test::lin_sum)) GTEST_SKIP() << "the sum is not built";
    int const k = api.k;
    for (sum_row const &r : rows) {
        // One operand is widened before multiplying, so the product is exact: 65537 x -65535 is
        // -4294967295 here, where 32 bits would wrap it to 1 and ask for one element.
        std::int64_t const count = std::int64_t{r.m} * r.n;
        std::size_t const n = static_cast<std::size_t>(std::max<std::int64_t>(0, count));
        // Protects the iterator arithmetic below: a row whose sizes ask for more elements than it
        // lists would run past the end of r.a. The failure also ends the loop, so later rows are
        // not run.
        ASSERT_LE(n, r.a.size()) << r.what;
        // Exactly n elements are copied, so that the upper guard cells follow directly after the
        // last one the call may read.
        std::vector<elem> a(r.a.begin(), r.a.begin() + static_cast<std::ptrdiff_t>(n));
        std::vector<cells> c = arrays_of(a, k);
        // make_cells fills the data with a NaN pattern, so a result word the call never writes
        // fails a row that expects a number.
        cells res = make_cells(static_cast<std::size_t>(k));
        // The call gets pointers to these cells, and guarded_call compares the same cells with
        // {r.m, r.n} afterwards.
        std::int32_t const sz[2] = {r.m, r.n};
        // The result is listed among the guarded arrays but not among the inputs, since it is
        // meant to change. The operator+ on vectors belongs to bt_bad and argument lookup does not
        // find it through std::vector<cells *>, so code outside this namespace needs a using
        // declaration for it.
        EXPECT_TRUE(guarded_call(pointers(c) + std::vector<cells *>{&res}, pointers(c), {r.m, r.n},
                                 sz, [&] { return api.sum(res.data(), c.data(), &sz[0], &sz[1]); }))
            << r.what;
        EXPECT_TRUE(expect_elem(r.want, elem(res.data(), res.data() + k))) << r.what;
    }
}

struct ip_row {
    char const *what;
    // Each list needs at least n elements when n is positive. The norm reads x only, so its rows
    // leave y empty.
    std::vector<elem> x, y;
    std::int32_t n;
    elem want;
};

inline void check_ips(lin_api const &api, std::vector<ip_row> const &rows) {
    if (!api.present(bt_test::lin_ip)) GTEST_SKIP() << "the inner product is not built";
    int const k = api.k;
    for (ip_row const &r : rows) {
        // A negative n becomes 0 for the arrays, while the call still receives the original value
        // through sz.
        std::size_t const n = static_cast<std::size_t>(std::max(0, r.n));
        std::vector<elem> xs(r.x.begin(), r.x.begin() + static_cast<std::ptrdiff_t>(n));
        std::vector<elem> ys(r.y.begin(), r.y.begin() + static_cast<std::ptrdiff_t>(n));
        std::vector<cells> x = arrays_of(xs, k), y = arrays_of(ys, k);
        cells res = make_cells(static_cast<std::size_t>(k));
        std::int32_t const sz[1] = {r.n};
        EXPECT_TRUE(guarded_call(pointers(x) + pointers(y) + std::vector<cells *>{&res},
                                 pointers(x) + pointers(y), {r.n}, sz,
                                 [&] { return api.ip(res.data(), x.data(), y.data(), sz); }))
            << r.what;
        EXPECT_TRUE(expect_elem(r.want, elem(res.data(), res.data() + k))) << r.what;
    }
}

// Shares ip_row with the inner product but never looks at r.y.
inline void check_norms(lin_api const &api, std::vector<ip_row> const &rows) {
    if (!api.present(bt_test::lin_norm)) GTEST_SKIP() << "the norm is not built";
    int const k = api.k;
    for (ip_row const &r : rows) {
        std::size_t const n = static_cast<std::size_t>(std::max(0, r.n));
        std::vector<elem> xs(r.x.begin(), r.x.begin() + static_cast<std::ptrdiff_t>(n));
        std::vector<cells> x = arrays_of(xs, k);
        cells res = make_cells(static_cast<std::size_t>(k));
        std::int32_t const sz[1] = {r.n};
        EXPECT_TRUE(guarded_call(pointers(x) + std::vector<cells *>{&res}, pointers(x), {r.n}, sz,
                                 [&] { return api.norm(res.data(), x.data(), sz); }))
            << r.what;
        EXPECT_TRUE(expect_elem(r.want, elem(res.data(), res.data() + k))) << r.what;
    }
}

// Rows that both formats answer alike (lower words of results beyond those
// listed are zero).
inline std::vector<sum_row> common_sums() {
    // INT32_MIN x INT32_MAX is -(2^62 - 2^31), which the 64-bit product in check_sums holds
    // without overflow.
    std::int32_t const MIN = std::numeric_limits<std::int32_t>::min();
    return {
        {"count 0 x 5: zero, nothing read", {}, 0, 5, {0.0, 0.0}},
        {"count 5 x 0", {}, 5, 0, {0.0, 0.0}},
        {"mixed signs 1 x -3", {}, 1, -3, {0.0, 0.0}},
        {"mixed signs -3 x 1", {}, -3, 1, {0.0, 0.0}},
        {"65537 x -65535, which a 32-bit product wraps to 1", {}, 65537, -65535, {0.0, 0.0}},
        {"INT32_MIN x INT32_MAX", {}, MIN, std::numeric_limits<std::int32_t>::max(), {0.0, 0.0}},
        {"both negative: -1 x -2 is two elements", {{1.0, E30}, {-1.0}}, -1, -2, {E30, 0.0}},
        {"NaN leading word", {{1.0}, {NaN}, {2.0}}, 1, 3, {NaN, NaN}},
        {"NaN lower word", {{1.0}, {1.0, NaN}, {2.0}}, 3, 1, {NaN, NaN}},
        {"infinity among finite numbers", {{1.0}, {Inf}}, 1, 2, {NaN, NaN}},
        {"one infinite element, as stored", {{Inf, 0.0}}, 1, 1, {Inf, 0.0}},
        {"one NaN element, as stored", {{NaN, 1.0}}, 1, 1, {NaN, 1.0}},
        {"beyond 2^997: sums split nothing", {{BIG}, {BIG}}, 1, 2, {2 * BIG, 0.0}},
        {"subnormals", {{TINY}, {TINY}}, 2, 1, {2 * TINY, 0.0}},
    };
}

// The square of 2^-1074 would be 2^-2148, far below the smallest subnormal, so that row expects
// exactly +0, while the same number times one must come back unchanged.
inline std::vector<ip_row> common_ips() {
    return {
        {"n = 0: zero, nothing read", {}, {}, 0, {0.0, 0.0}},
        {"n = -4", {}, {}, -4, {0.0, 0.0}},
        {"INT32_MIN", {}, {}, std::numeric_limits<std::int32_t>::min(), {0.0, 0.0}},
        {"NaN in x", {{1.0}, {NaN}}, {{1.0}, {1.0}}, 2, {NaN, NaN}},
        {"NaN in a lower word of x", {{1.0}, {1.0, NaN}}, {{1.0}, {1.0}}, 2, {NaN, NaN}},
        {"NaN in y", {{1.0}, {1.0}}, {{NaN}, {1.0}}, 2, {NaN, NaN}},
        {"NaN in a lower word of y", {{1.0}, {1.0}}, {{1.0}, {1.0, NaN}}, 2, {NaN, NaN}},
        {"infinity in x", {{Inf}}, {{1.0}}, 1, {NaN, NaN}},
        {"infinity in y", {{2.0}}, {{-Inf}}, 1, {NaN, NaN}},
        {"2^998: the product's split overflows", {{P998}}, {{1.0}}, 1, {NaN, NaN}},
        {"subnormal times one", {{TINY}}, {{1.0}}, 1, {TINY, 0.0}},
        {"subnormal squared underflows", {{TINY}}, {{TINY}}, 1, {0.0, 0.0}},
    };
}

// The expected zeros are +0 and are compared by bits, so a norm that returned -0 for the row of
// mixed zeros would fail.
inline std::vector<ip_row> common_norms() {
    return {
        {"n = 0: zero, nothing read", {}, {}, 0, {0.0, 0.0}},
        {"n = -1", {}, {}, -1, {0.0, 0.0}},
        {"zeros of both signs give +0", {{0.0}, {-0.0, -0.0}, {0.0, -0.0}}, {}, 3, {0.0, 0.0}},
        {"NaN", {{3.0}, {NaN}}, {}, 2, {NaN, NaN}},
        {"NaN lower word", {{3.0, NaN}, {4.0}}, {}, 2, {NaN, NaN}},
        {"infinity", {{Inf}}, {}, 1, {NaN, NaN}},
        {"2^998: the square's split overflows", {{P998}}, {}, 1, {NaN, NaN}},
        {"a subnormal's square underflows to a zero norm", {{TINY}}, {}, 1, {0.0, 0.0}},
    };
}

// ---------------------------------------------------------------------------
// Matrix routines
// ---------------------------------------------------------------------------

// A 2 x 2 system that needs a row interchange, [[2, 1], [4, 3]] x = (3, 7),
// whose solution depends on every word of A and b.
inline std::vector<elem> system_a() {
    // Entry (i, j) is at index i + 2 * j. The larger entry of column 0, the 4, is in row 1, hence
    // the interchange. The solution is (1, 1): 2 + 1 = 3 and 4 + 3 = 7.
    return {{2.0}, {4.0}, {1.0}, {3.0}};  // column-major
}

inline std::vector<elem> system_b() {
    return {{3.0}, {7.0}};
}

// Sizes of zero or less: nothing is read or written (the arrays are empty).
inline void check_matrix_sizes(lin_api const &api) {
    int const k = api.k;
    for (std::int32_t n : {0, -1, -7, std::numeric_limits<std::int32_t>::min()}) {
        // With no data cells, data() points at the first upper guard cell, so even a single access
        // at index 0 touches a guard.
        std::vector<cells> a = arrays_of({}, k), b = arrays_of({}, k), x = arrays_of({}, k),
                           u = arrays_of({}, k);
        std::int32_t const sz[1] = {n};
        // Outputs are listed as inputs too, because for these sizes no array may change. The
        // routines are tested one by one without GTEST_SKIP, so one that is absent does not hide
        // the others.
        auto all = pointers(a) + pointers(b) + pointers(x) + pointers(u);
        if (api.present(bt_test::lin_gauss)) {
            EXPECT_TRUE(guarded_call(all, all, {n}, sz,
                                     [&] { return api.gauss(x.data(), a.data(), b.data(), sz); }))
                << "gauss, n = " << n;
        }
        if (api.present(bt_test::lin_lu)) {
            EXPECT_TRUE(guarded_call(all, all, {n}, sz,
                                     [&] { return api.lu(x.data(), u.data(), a.data(), sz); }))
                << "lu, n = " << n;
        }
        if (api.present(bt_test::lin_inv)) {
            EXPECT_TRUE(guarded_call(all, all, {n}, sz,
                                     [&] { return api.inv(x.data(), a.data(), b.data(), sz); }))
                << "inv, n = " << n;
        }
    }
}

// NaN, then infinity, in each word of each entry of A and b of the 2 x 2
// system: every word of the solution is NaN (for NaN) or not finite (for an
// infinity).
inline void check_gauss_poison(lin_api const &api) {
    if (!api.present(bt_test::lin_gauss)) GTEST_SKIP() << "gauss is not built";
    int const k = api.k;
    for (double bad : {NaN, Inf, -Inf}) {
        for (int which = 0; which < 6; ++which) {  // 4 entries of A, 2 of b
            for (int word = 0; word < k; ++word) {
                // Built afresh for each case, because the solver may overwrite A and b, and
                // because the previous case left its bad word in them.
                std::vector<elem> av = system_a(), bv = system_b();
                // A reference into av or bv, so the changes below reach the system itself. Values
                // 0 to 3 of which follow the column-major order of A; 4 and 5 are b(0) and b(1).
                elem &e = which < 4 ? av[static_cast<std::size_t>(which)]
                                    : bv[static_cast<std::size_t>(which - 4)];
                // The entries are listed with one word, so they must be widened before a lower
                // word can be indexed.
                e = widen(e, k);
                e[static_cast<std::size_t>(word)] = bad;
                // The solution starts as finite zeros, so a word of x that is never written fails
                // both expectations below.
                std::vector<cells> a = arrays_of(av, k), b = arrays_of(bv, k),
                                   x = arrays_of({{0.0}, {0.0}}, k);
                std::int32_t const sz[1] = {2};
                // The list of inputs is empty because gauss eliminates in place; the guards and
                // the size cell are still checked.
                EXPECT_TRUE(guarded_call(pointers(x) + pointers(a) + pointers(b), {}, {2}, sz, [&] {
                    return api.gauss(x.data(), a.data(), b.data(), sz);
                }));
                for (std::size_t i = 0; i < 2; ++i) {
                    elem const got = element(x, i);
                    if (std::isnan(bad)) {
                        elem nan(static_cast<std::size_t>(k), NaN);
                        EXPECT_TRUE(expect_elem(nan, got)) << "NaN in word " << word << " of input "
                                                           << which << ", x(" << i << ")";
                    } else {
                        // An infinity may end as an infinity or turn into NaN on the way, so only
                        // finite words are refused.
                        EXPECT_TRUE(expect_elem({}, got, true))
                            << bad << " in word " << word << " of input " << which << ", x(" << i
                            << ")";
                    }
                }
            }
        }
    }
}

// A one-by-one system, matrix a and right-hand side b, against the expected
// solution (NaN words: any NaN).
struct small_row {
    char const *what;
    // For check_inv_lu_1, x is the expected inverse and b is unused.
    elem a, b, x;
};

inline void check_gauss_1(lin_api const &api, std::vector<small_row> const &rows) {
    if (!api.present(bt_test::lin_gauss)) GTEST_SKIP() << "gauss is not built";
    int const k = api.k;
    for (small_row const &r : rows) {
        std::vector<cells> a = arrays_of({r.a}, k), b = arrays_of({r.b}, k),
                           x = arrays_of({{0.0}}, k);
        std::int32_t const sz[1] = {1};
        EXPECT_TRUE(guarded_call(pointers(x) + pointers(a) + pointers(b), {}, {1}, sz, [&] {
            return api.gauss(x.data(), a.data(), b.data(), sz);
        })) << r.what;
        EXPECT_TRUE(expect_elem(r.x, element(x, 0))) << r.what;
    }
}

// The one-by-one inverse (solution of a x = 1) and factorisation (L = 1,
// U = a as stored, whatever a holds).
inline void check_inv_lu_1(lin_api const &api, std::vector<small_row> const &rows) {
    int const k = api.k;
    for (small_row const &r : rows) {
        std::int32_t const sz[1] = {1};
        if (api.present(bt_test::lin_inv)) {
            // The outputs start at 7, which differs from the 1 expected in y, so a leading word
            // left unwritten there is noticed.
            std::vector<cells> a = arrays_of({r.a}, k), v = arrays_of({{7.0}}, k),
                               y = arrays_of({{7.0}}, k);
            EXPECT_TRUE(guarded_call(pointers(v) + pointers(a) + pointers(y), {}, {1}, sz, [&] {
                return api.inv(v.data(), a.data(), y.data(), sz);
            })) << r.what;
            EXPECT_TRUE(expect_elem(r.x, element(v, 0))) << "inverse: " << r.what;
            // The work vector must still hold the right-hand side 1 after the call, even when a is
            // zero or NaN.
            EXPECT_TRUE(expect_elem({1.0}, element(y, 0))) << "work vector: " << r.what;
        }
        if (api.present(bt_test::lin_lu)) {
            // A new copy of a, as the inverse was allowed to overwrite its own.
            std::vector<cells> a = arrays_of({r.a}, k), l = arrays_of({{7.0}}, k),
                               u = arrays_of({{7.0}}, k);
            EXPECT_TRUE(guarded_call(pointers(l) + pointers(u) + pointers(a), {}, {1}, sz, [&] {
                return api.lu(l.data(), u.data(), a.data(), sz);
            })) << r.what;
            EXPECT_TRUE(expect_elem({1.0}, element(l, 0))) << "L: " << r.what;
            // The widening matters for a = {NaN}: stored with four words it is {NaN, 0, 0, 0}, but
            // expect_elem would pad the bare {NaN} with NaN and reject those zeros.
            EXPECT_TRUE(expect_elem(widen(r.a, k), element(u, 0))) << "U: " << r.what;
        }
    }
}

// Zero pivots, which no routine avoids: the singular system [[1, 2], [2, 4]]
// (NaN solution), the factorisation of [[0, 1], [1, 3]] (NaN below row 0,
// row 0 and the rest of L as set), the inverse of [[0, 1], [1, 0]] (all NaN).
inline void check_zero_pivots(lin_api const &api) {
    int const k = api.k;
    elem const nan(static_cast<std::size_t>(k), NaN);
    std::int32_t const sz[1] = {2};
    if (api.present(bt_test::lin_gauss)) {
        // Elimination leaves 4 - 2 * 2 = 0 in the last pivot, or 2 - 0.5 * 4 = 0 if the rows are
        // exchanged first. Dividing by it makes x(1) NaN, and back substitution carries that into
        // x(0).
        std::vector<cells> a = arrays_of({{1.0}, {2.0}, {2.0}, {4.0}}, k),
                           b = arrays_of({{1.0}, {1.0}}, k), x = arrays_of({{0.0}, {0.0}}, k);
        EXPECT_TRUE(guarded_call(pointers(x) + pointers(a) + pointers(b), {}, {2}, sz,
                                 [&] { return api.gauss(x.data(), a.data(), b.data(), sz); }));
        EXPECT_TRUE(expect_elem(nan, element(x, 0)));
        EXPECT_TRUE(expect_elem(nan, element(x, 1)));
        // Leading word of entry (1, 1), at index 1 + 2 * 1. This relies on gauss working in the
        // caller's A, and EXPECT_EQ accepts a zero of either sign.
        EXPECT_EQ(0.0, a[0][3]) << "A(1, 1) after the elimination";
    }
    if (api.present(bt_test::lin_lu)) {
        // The multiplier for row 1 is 1 / 0, and what is computed from it becomes NaN, U(1, 0)
        // included. Starting L and U at 7 shows that the zeros and ones checked below were really
        // stored by the call.
        std::vector<cells> a = arrays_of({{0.0}, {1.0}, {1.0}, {3.0}}, k),
                           l = arrays_of({{7.0}, {7.0}, {7.0}, {7.0}}, k), u = l;
        EXPECT_TRUE(guarded_call(pointers(l) + pointers(u) + pointers(a), {}, {2}, sz,
                                 [&] { return api.lu(l.data(), u.data(), a.data(), sz); }));
        EXPECT_TRUE(expect_elem(nan, element(l, 1)));  // L(1, 0)
        EXPECT_TRUE(expect_elem(nan, element(u, 1)));  // U(1, 0)
        EXPECT_TRUE(expect_elem(nan, element(u, 3)));  // U(1, 1)
        EXPECT_TRUE(expect_elem({0.0}, element(u, 0)));
        EXPECT_TRUE(expect_elem({1.0}, element(u, 2)));
        EXPECT_TRUE(expect_elem({1.0}, element(l, 0)));
        EXPECT_TRUE(expect_elem({0.0}, element(l, 2)));
        EXPECT_TRUE(expect_elem({1.0}, element(l, 3)));
    }
    if (api.present(bt_test::lin_inv)) {
        // This matrix is its own inverse, but its first pivot is 0. The NaN expected in each entry
        // therefore depends on inv taking pivots without a row interchange.
        std::vector<cells> a = arrays_of({{0.0}, {1.0}, {1.0}, {0.0}}, k),
                           v = arrays_of({{7.0}, {7.0}, {7.0}, {7.0}}, k),
                           y = arrays_of({{7.0}, {7.0}}, k);
        EXPECT_TRUE(guarded_call(pointers(v) + pointers(a) + pointers(y), {}, {2}, sz,
                                 [&] { return api.inv(v.data(), a.data(), y.data(), sz); }));
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(expect_elem(nan, element(v, i))) << i;
    }
}

// One-by-one cases both formats answer alike.
inline std::vector<small_row> common_gauss_1() {
    // For one-by-one systems x is simply b / a. Both zero matrices expect NaN even for b = 5,
    // where a plain division would give an infinity.
    return {
        {"zero matrix: NaN whatever b", {0.0}, {5.0}, {NaN, NaN}},
        {"-0 matrix", {-0.0}, {0.0}, {NaN, NaN}},
        {"NaN matrix", {NaN}, {1.0}, {NaN, NaN}},
        {"NaN lower word of b", {2.0}, {1.0, NaN}, {NaN, NaN}},
        {"infinite b", {2.0}, {Inf}, {NaN, NaN}},
        {"2^998: the quotient's split overflows", {P998}, {P998}, {NaN, NaN}},
        {"subnormal over subnormal", {TINY}, {TINY}, {1.0, 0.0}},
    };
}

// The x column is for the inverse only; the factorisation is checked against a itself. So 2^998
// expects a NaN inverse and yet U = 2^998.
inline std::vector<small_row> common_inv_lu_1() {
    return {
        {"zero", {0.0}, {}, {NaN, NaN}},
        {"NaN", {NaN}, {}, {NaN, NaN}},
        {"2^998", {P998}, {}, {NaN, NaN}},
        {"4", {4.0}, {}, {0.25, 0.0}},
    };
}

}  // namespace bt_bad

#endif  // BINOTETRA_TESTS_SUPPORT_BAD_INPUT_LIN_HPP
